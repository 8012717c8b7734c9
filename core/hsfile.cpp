#include "core/hsfile.h"

#include <cmath>
#include <cstdlib>

#include "platform/sys/binio.h"
#include "platform/sys/errors.h"

namespace central {

namespace {

// Field offsets within an entry.
constexpr size_t offplace = 0, offscore = 4, offname = 8, offempty = 109;

struct Range {
  int32_t hi, lo;
};

// Top and bottom default score of a table. The slots the house rules leave open (Schwimmen,
// Schnapsen, Poker, Sechsundsechzig, 17 und 4, Jass) get ranges of the size their
// highscore values usually reach.
Range defaultrange(int slot, int table) {
  const int32_t k2 = table == 2 ? 1 : 0, k3 = table == 3 ? 1 : 0;
  switch (slot) {
    case gidmaumau: return {400 + 600 * k2, 50 + 50 * k2};
    case gidskat: return {500 + 500 * k3, 10 + 90 * k3};
    case gidschwimmen: return {40, 4};
    case gidromme: return {500 + 500 * k2, 100 + 100 * k2};
    case gidcanasta: return {6000 + 3000 * k3, 2500 + 2500 * k3};
    case giddoppelkopf: return {99, 2};
    case gidschafkopf: return {99, 2};
    case gidschnapsen: return {21, 3};
    case gidpoker: return {63500, 52000};
    case gidblackjack: return {15000 + 10000 * k2 + 15000 * k3, 3000 + 1000 * k2 + 2000 * k3};
    case gid66: return {21, 3};
    case gid174: return {15000 + 10000 * k2 + 15000 * k3, 3000 + 1000 * k2 + 2000 * k3};
    case gidjass: return {2500, 500};
    case gidhearts: return {40, 100};
    case gidginrummy: return {110, 20};
    case gidwar: return {25, 1};
    case gidgofish: return {50, 3};
    case gidoldmaid: return {11, 2};
    default: return {0, 0};
  }
}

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
  return w.data();
}

bool decodehighscores(const std::string& bytes, THighscores& out) {
  if (bytes.size() != hsfilebytes) return false;
  const sys::ByteReader r(bytes);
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
  if (slot == giddoppelkopf || slot == gidschafkopf) {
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
