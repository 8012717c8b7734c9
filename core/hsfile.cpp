#include "core/hsfile.h"

#include <cmath>
#include <cstdlib>

#include "platform/sys/binio.h"
#include "platform/sys/checksum.h"
#include "platform/sys/errors.h"

namespace central {

namespace {

// Field offsets within an entry.
constexpr size_t offplace = 0, offscore = 4, offname = 8, offempty = 109;

// Where the check lies: the padding of the last two entries of the unused slot.
size_t markoffset() { return hsoffset(18, 3, 19) + 1; }
size_t crcoffsets(int i) {
  const size_t e = hsoffset(18, 3, 20);
  return i < 3 ? e + 1 + size_t(i) : e + 110;
}
constexpr char kMark[] = "RVC";

uint32_t imagecrc(std::string image) {
  for (int i = 0; i < 4; ++i) image[crcoffsets(i)] = 0;
  return sys::crc32(image);
}

// An image without the check has zeros where the check lies (the program wrote its padding
// as zero): a damaged mark is no older file.
bool checkclear(const sys::ByteReader& r) {
  for (size_t i = 0; i < 3; ++i)
    if (r.u8(markoffset() + i) != 0) return false;
  for (int i = 0; i < 4; ++i)
    if (r.u8(crcoffsets(i)) != 0) return false;
  return true;
}

// An image without the check: every entry as the program writes one.
bool plausible(const sys::ByteReader& r) {
  for (int q = 0; q <= 18; ++q)
    for (int t = 1; t <= 3; ++t)
      for (int i = 1; i <= 20; ++i) {
        const size_t off = hsoffset(q, t, i);
        const uint8_t place = r.u8(off + offplace);
        if (place < 1 || place > 20 || r.u8(off + offempty) > 1 || r.u8(off + offname) > hsnamelength) return false;
      }
  return true;
}

struct Range {
  int32_t hi, lo;
};

// The default tables of the file's slots: the top and bottom score of each of the three
// tables, and whether the scores of tables 1 and 2 are divided down (the games scored in
// points per game, where a table-3 figure would be far out of reach). The slots the house
// rules leave open (Schwimmen, Schnapsen, Poker, Sechsundsechzig, 17 und 4, Jass) get ranges
// of the size their highscore values usually reach. Slot 18 has none.
struct SlotDefaults {
  Range table[3];
  bool scaled;
};
constexpr SlotDefaults slotdefaults[18] = {
    {{{400, 50}, {1000, 100}, {400, 50}}, false},  // 0 Mau Mau
    {{{500, 10}, {500, 10}, {1000, 100}}, false},  // 1 Skat
    {{{40, 4}, {40, 4}, {40, 4}}, false},  // 2 Schwimmen
    {{{500, 100}, {1000, 200}, {500, 100}}, false},  // 3 Romme
    {{{6000, 2500}, {6000, 2500}, {9000, 5000}}, false},  // 4 Canasta
    {{{99, 2}, {99, 2}, {99, 2}}, true},  // 5 Doppelkopf
    {{{99, 2}, {99, 2}, {99, 2}}, true},  // 6 Schafkopf
    {{{21, 3}, {21, 3}, {21, 3}}, false},  // 7 Schnapsen
    {{{63500, 52000}, {63500, 52000}, {63500, 52000}}, false},  // 8 Poker
    {{{15000, 3000}, {25000, 4000}, {30000, 5000}}, false},  // 9 Blackjack
    {{{21, 3}, {21, 3}, {21, 3}}, false},  // 10 Sechsundsechzig
    {{{15000, 3000}, {25000, 4000}, {30000, 5000}}, false},  // 11 17 und 4
    {{{2500, 500}, {2500, 500}, {2500, 500}}, false},  // 12 Jass
    {{{40, 100}, {40, 100}, {40, 100}}, false},  // 13 Hearts
    {{{110, 20}, {110, 20}, {110, 20}}, false},  // 14 Gin Rummy
    {{{25, 1}, {25, 1}, {25, 1}}, false},  // 15 War
    {{{50, 3}, {50, 3}, {50, 3}}, false},  // 16 Go Fish
    {{{11, 2}, {11, 2}, {11, 2}}, false},  // 17 Old Maid
};

Range defaultrange(int slot, int table) {
  if (slot < 0 || slot >= 18) return {0, 0};
  return slotdefaults[slot].table[table - 1];
}

bool scaleddefaults(int slot) { return slot >= 0 && slot < 18 && slotdefaults[slot].scaled; }

int32_t roundeven(double x) { return int32_t(std::nearbyint(x)); }

}  // namespace

size_t hsoffset(int slot, int table, int entry) {
  sys::checkrange(slot, 0, 18, "highscore slot");
  sys::checkrange(table, 1, 3, "highscore table");
  sys::checkrange(entry, 1, 20, "highscore entry");
  return size_t(slot) * hsslotbytes + size_t(table - 1) * hstablebytes + size_t(entry - 1) * hsentrybytes;
}

std::string encodehighscores(const THighscores& hs) {
  sys::ByteWriter w(hsfilebytes);
  for (int q = 0; q <= 18; ++q)
    for (int t = 1; t <= 3; ++t)
      for (int i = 1; i <= 20; ++i) {
        const THSEntry& e = hs[q][t][i];
        const size_t off = hsoffset(q, t, i);
        w.u8(off + offplace, e.hsplace);
        w.i32(off + offscore, e.hsscore);
        w.shortstr(off + offname, e.hsname, hsnamelength);
        w.u8(off + offempty, e.hsempty);
      }
  w.bytes(markoffset(), kMark);
  std::string image = w.data();
  const uint32_t crc = imagecrc(image);
  for (int i = 0; i < 4; ++i) image[crcoffsets(i)] = static_cast<char>((crc >> (8 * i)) & 0xFF);
  return image;
}

bool decodehighscores(const std::string& bytes, THighscores& out) {
  if (bytes.size() != hsfilebytes) return false;
  const sys::ByteReader r(bytes);
  if (r.bytes(markoffset(), 3) == kMark) {
    uint32_t stored = 0;
    for (int i = 3; i >= 0; --i) stored = (stored << 8) | r.u8(crcoffsets(i));
    if (stored != imagecrc(bytes)) return false;
  } else if (!checkclear(r) || !plausible(r)) {
    return false;
  }
  THighscores hs;
  for (int q = 0; q <= 18; ++q)
    for (int t = 1; t <= 3; ++t)
      for (int i = 1; i <= 20; ++i) {
        THSEntry& e = hs[q][t][i];
        const size_t off = hsoffset(q, t, i);
        const uint8_t place = r.u8(off + offplace);
        e.hsplace = place < 1 ? 1 : place > 20 ? 20 : place;
        e.hsscore = r.i32(off + offscore);
        e.hsname = r.shortstr(off + offname, hsnamelength);
        e.hsempty = r.u8(off + offempty) ? 1 : 0;
      }
  out = hs;
  return true;
}

int32_t defaulthsscore(int slot, int table, int place) {
  sys::checkrange(place, 1, 10, "highscore default place");
  sys::checkrange(table, 1, 3, "highscore table");
  const Range r = defaultrange(slot, table);
  const int32_t k3 = table == 3 ? 1 : 0;
  const int i = place;
  int32_t base = roundeven(double(i - 1) / 9 * r.lo + double(10 - i) / 9 * r.hi);
  const int32_t d = std::abs(r.hi - r.lo);
  if (d > 1000)
    base = roundeven(double(base + 123987 % (23 * i + 3 * k3)) / 10) * 10;
  else if (d > 100)
    base = roundeven(double(base + 123987 % (7 * i + k3)) / 5) * 5;
  else if (d > 50)
    base += 123987 % ((7 * i % 13) + 1);
  else if (d >= 25)
    base += 123987 % ((3 * i % 7) + 1);
  else if (d >= 15)
    base += 123987 % ((3 * i % 2) + 1);
  if (scaleddefaults(slot)) {
    if (table == 1) base /= 5;
    if (table == 2) base /= 3;
  }
  return base;
}

const std::string& defaulthsname(int place) {
  static const std::string names[10] = {"Theresa", "Korbinian", "Walburga", "Quirin",  "Kreszenz",
                                        "Vitus",   "Notburga",  "Leonhard", "Hildegard", "Wastl"};
  sys::checkrange(place, 1, 10, "highscore default name");
  return names[place - 1];
}

void resethstable(THighscores& hs, int slot, int table, const std::string& emptyname) {
  hsoffset(slot, table, 1);  // checks slot and table
  for (int i = 1; i <= 20; ++i) {
    THSEntry& e = hs[slot][table][i];
    e.hsempty = 1;
    e.hsplace = uint8_t(i);
    e.hsname = emptyname.substr(0, hsnamelength);
    e.hsscore = 0;
  }
  for (int i = 1; i <= 10; ++i) {
    THSEntry& e = hs[slot][table][i];
    e.hsempty = 0;
    e.hsname = defaulthsname(i);
    e.hsscore = defaulthsscore(slot, table, i);
  }
}

void resetallhighscores(THighscores& hs, const std::string& emptyname) {
  for (int q = 0; q <= 18; ++q)
    for (int t = 1; t <= 3; ++t) resethstable(hs, q, t, emptyname);
}

int placehighscore(THighscores& hs, int slot, int table, int32_t value, const std::string& name, bool lowbetter) {
  hsoffset(slot, table, 1);  // checks slot and table
  auto& tab = hs[slot][table];
  int place = 0;
  for (int i = 1; i <= 10 && place == 0; ++i) {
    const THSEntry& e = tab[i];
    if (lowbetter ? (e.hsempty == 1 || e.hsscore >= value) : value >= e.hsscore) place = i;
  }
  if (place == 0 || (lowbetter ? value < 0 : value <= 0)) return 0;
  for (int i = 10; i > place; --i) tab[i] = tab[i - 1];
  THSEntry& e = tab[place];
  e.hsplace = uint8_t(place);
  e.hsscore = value;
  e.hsname = name.substr(0, hsnamelength);
  e.hsempty = 0;
  return place;
}

}  // namespace central
