/*
 * Keeps the chips of the bank, the seats and the pot as one pile per chip type and stack, and
 * answers what they are worth and whether they can pay. initstack empties a stack and can stock
 * the bank, addchips grows piles and turns an overflow into dearer chips, and restcount also
 * allows for moves the animation has queued. savestacks reduces the piles to counts that
 * loadstacks rebuilds, with a byte form for both directions. Apart from that stand the action
 * words, the pre-flop table, which must be loaded before it is asked, and the search for the stack
 * under the mouse.
 */
#include "games/chips/pokerchips.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/gtool.h"
#include "core/gtool_seatnames.h"
#include "platform/sys/binio.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"

namespace pokerchips {

// One byte per chance, where 255 means 1.0. Until parsepfp has filled it, each lookup gives 0.
std::array<uint8_t, pfpbytes> PFPTable{};

namespace {

int seats() { return central::cg().players; }

void checkstack(int stack) { sys::checkrange(stack, 1, stackcount, "chip stack"); }
void checktype(int type) { sys::checkrange(type, 0, 6, "chip type"); }

bool ispoker() { return central::cg().gameid == central::gidpoker; }

int roundhalfeven(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace


// --- chip types -------------------------------------------------------------------------

int chipvalue(int type) {
  // Other types are worth 0, so markers can pass through the sums without changing them.
  static constexpr int v[] = {1, 4, 20, 40, 200};
  return type >= 0 && type <= 4 ? v[type] : 0;
}

// Markers rank 10, apart from the value chips at 1 to 5; ranktype turns the gap between them into
// notype, which ends a downward scan.
int typerank(int type) {
  if (type >= 0 && type <= 4) return type + 1;
  return type == markertype ? 10 : 0;
}

int ranktype(int rank) {
  if (rank >= 1 && rank <= 5) return rank - 1;
  return rank == 10 ? markertype : notype;
}

int valuetype(int value) {
  // Only exact chip values match; an amount such as 5 gives notype and is not split.
  switch (value) {
    case 1: return 0;
    case 4: return 1;
    case 20: return 2;
    case 40: return 3;
    case 200: return 4;
    case markercode: return markertype;
    default: return notype;
  }
}

int nexttype(int type) {
  if (type == markertype) return notype;  // a scan that starts at a marker ends at once
  // Type 2 has rank 3, and rank 2 is type 1. Type 0 leads to rank 0 and so to notype, the end of
  // the scan.
  return ranktype(typerank(type) - 1);
}

// --- columns --------------------------------------------------------------------------

int chipcolumn(int stack, int type, int index) {
  checkstack(stack);
  checktype(type);
  // -1 asks for the top chip. An empty pile keeps the index at -1 and ends up in column 0.
  if (index == -1) index = stacks()[stack].pile[type].count - 1;
  const int per = (stack == bankstack || stack == potstack) ? 33 : 66;
  if (index < per) return 0;
  return index < 2 * per ? 1 : 2;
}

// Takes the index before the stack, the reverse of chipcolumn, and the compiler cannot notice a
// swap. In the bank chip 40 is number 7 of its column; the third column has no upper end, so chip
// 100 is number 34 there.
int columnindex(int index, int stack) {
  const int per = (stack == bankstack || stack == potstack) ? 33 : 66;
  if (index <= 2 * per) return index % per;
  return index - 2 * per;
}

// --- counting -------------------------------------------------------------------------

int32_t stackvalue(int stack) {
  checkstack(stack);
  int32_t sum = 0;
  // Counts each record of a pile, whether its chip rests, flies or is a mere placeholder;
  // restcount is the one that looks at the state.
  for (int t = 0; t <= 4; ++t) sum += chipvalue(t) * stacks()[stack].pile[t].count;
  return sum;
}

// With notype the result is the value of the resting chips, with another type their number.
int32_t restcount(int stack, int type) {
  checkstack(stack);
  sys::checkrange(type, 0, 6, "chip type");
  auto atrest = [&](int t) {
    const tChipPile& p = stacks()[stack].pile[t];
    int32_t n = 0;
    for (int i = 0; i < p.count; ++i)
      if (p.chip[i].state == chiprest) ++n;
    return n;
  };
  // The queued single moves out of the stack take their chips already.
  int32_t out = 0, outvalue = 0;
  // Such chips still lie in the pile at rest, so without this they could be spent twice. Five
  // chips of 4 with two queued leave a count of 3 and a value of 12.
  for (const tChipMove& m : animation.queue)
    if (m.single && m.from == stack) {
      if (valuetype(m.amount) == type) ++out;
      outvalue += chipvalue(valuetype(m.amount));
    }
  if (type != notype) return atrest(type) - out;
  int32_t sum = 0;
  for (int t = 0; t <= 4; ++t) sum += chipvalue(t) * atrest(t);
  return sum - outvalue;
}

bool higherchips(int stack, int type) {
  // For type 4 and above the loop does not run and the answer is false; the test t >= 0 covers a
  // start below type 0.
  for (int t = type + 1; t <= 4; ++t)
    if (t >= 0 && restcount(stack, t) > 0) return true;
  return false;
}

bool potcanpay(const std::array<int32_t, 7>& winnings) {
  int32_t work[6];
  // A working copy, as chips given to one seat are missing for the next while the real pot must
  // stay untouched.
  for (int t = 0; t <= 5; ++t) work[t] = stacks()[potstack].pile[t].count;
  const int n = std::min(seats(), 6);
  for (int s = 1; s <= n; ++s) {
    int32_t w = winnings[s];
    if (w <= 0) continue;
    // From the dearest chip type (4) down to the cheapest (0), as long as one fits.
    for (int t = 4; t >= 0;) {
      // The same type is tried again until it no longer fits or runs out. Each value divides the
      // next dearer one, so dearest first finds an exact payment if the seat has one. For 44 a pot
      // of three 20s pays 40 and fails on the last 4.
      if (chipvalue(t) <= w && work[t] > 0) {
        --work[t];
        w -= chipvalue(t);
      } else {
        --t;
      }
    }
    if (w > 0) return false;
  }
  return true;
}

bool potcanpay() {
  const auto& winnings = central::currenthooks().potwinnings;
  // A game that reports no winnings has nothing to pay, so the answer is yes.
  if (!winnings) return true;
  return potcanpay(winnings());
}

// --- building stacks ---------------------------------------------------------------------

std::array<int32_t, 5> bankstock(bool poker, int p, int32_t s) {
  // The five numbers are chip counts for types 0 to 4. Four seats outside poker give 123, 75, 89,
  // 68 and 53.
  if (!poker) return {14 * p + 67, 7 * p + 47, 6 * p + 65, 6 * p + 44, 5 * p + 33};
  switch (s) {
    // The divisions are whole and run after the product: with three seats 5 * p / 2 is 7, not 7.5.
    case 100: return {15 * p + 27, 15 * p + 26, 5 * p / 2 + 14, 5 * p / 3 + 10, 5};
    case 200: return {12 * p + 40, 12 * p + 33, 12 * p + 15, 2 * p + 5, 6};
    case 400: return {52 * p + 86, 52 * p + 71, 52 * p + 30, 26 * p + 10, 19};
    case 800: return {182 * p + 172, 182 * p + 142, 182 * p + 60, 52 * p + 20, 38};
    default: {
      // For s = 1000 and four seats b is 20, which makes 179, 152, 124, 94 and 13 chips.
      const int b = s / 50;
      return {(b + 2) * 2 * p + 3, (b + 3) * roundhalfeven(1.4 * p) + 14, (b + 3) * p + 32,
              b * p + 14, b / 2 + 3};
    }
  }
}

void initstack(int stack, bool keep) {
  checkstack(stack);
  tChipStack& st = stacks()[stack];
  st.kind = stack == bankstack ? 0 : stack == potstack ? 2 : 1;
  st.landed = 0;
  if (st.kind == 1) setanchor(stack);
  chipplace(0, 0, stack, true, 0, st.base);
  for (int t = 0; t <= 6; ++t) {
    tChipPile& p = st.pile[t];
    // Only the count is reset; old records stay behind it, and bornchip or a placeholder rewrites
    // them when the pile grows again.
    p.count = 0;
    p.arriving = 0;
    tChipPlace foot;
    pileplace(1, t, stack, true, foot);
  }
  // With `keep` the bank stays empty too, which loadstacks needs, as it fills in the saved counts
  // itself.
  if (keep || stack != bankstack) return;

  if (ispoker()) {
    addchips(bankstack, markertype, 3, -1, 0);
    tChipPile& m = st.pile[markertype];
    // Set by hand after addchips, because bornchip leaves the value of a marker alone.
    m.chip[0].value = 0;
    m.chip[1].value = 2;
    m.chip[2].value = 1;
  }
  const auto& start = central::currenthooks().startchips;
  const int32_t s = start ? start() : 100;
  const std::array<int32_t, 5> stock = bankstock(ispoker(), seats(), s);
  // Goes through addchips so that stock above a pile's limit moves up into dearer chips instead of
  // being lost.
  for (int t = 0; t <= 4; ++t) addchips(bankstack, t, stock[t], -1, 0);
  randomfaces(false);
}

namespace {

// Record i of a pile becomes a new chip at rest.
void bornchip(int stack, int type, int i, int face) {
  tChip& c = stacks()[stack].pile[type].chip[i];
  if (type == markertype)
    c.tint = 1.0f;
  else
    c.tint = central::chips().simplechips() ? 0.95f : 0.8f + 0.2f * static_cast<float>(gtool::cosmeticrandom().real());
  c.index = i;
  c.type = c.type2 = static_cast<uint8_t>(type);
  if (type != markertype) c.value = static_cast<int16_t>(chipvalue(type));
  c.stack = stack;
  c.state = chiprest;
  c.slot = -1;
  c.face = face;
  c.offset = chipoffset(stack, type, i, false);
}

// Puts n chips of a type on top of the pile or at `index`, without the batch limit;
// the caller has checked that they fit the records.
void placechips(int stack, int type, int n, int index, int face) {
  tChipPile& p = stacks()[stack].pile[type];
  int first, last;
  if (index < 0) {
    first = p.count;
    last = p.count + n - 1;
    p.count += n;
  } else if (index > p.count - 1) {
    // A landing above the pile leaves a gap that must have valid records. With four chips and one
    // landing at index 7, records 4 to 6 become placeholders and the count rises to 8.
    for (int i = p.count; i <= index - n; ++i) {
      p.chip[i] = tChip{};
      p.chip[i].type = p.chip[i].type2 = static_cast<uint8_t>(type);
      p.chip[i].index = i;
      p.chip[i].stack = stack;
      p.chip[i].state = chipplaceholder;
    }
    first = index - n + 1;
    last = index;
    p.count = index + 1;
  } else {
    // An index inside the pile renews that record alone and leaves the count as it is.
    first = last = index;
  }
  for (int i = first; i <= last; ++i) bornchip(stack, type, i, face);
}

}  // namespace

void addchips(int stack, int type, int n, int index, int face) {
  checkstack(stack);
  checktype(type);
  if (n <= 0) return;
  tChipPile& p = stacks()[stack].pile[type];
  if (index >= 0) {
    // A landing at its reserved index is always taken: the record was kept for it.
    if (index >= chipslots || n > index + 1) return;
    // With five chips, three landing at index 6 would begin at 4, which is taken, so nothing is
    // placed.
    if (index > p.count - 1 && index - n + 1 < p.count) return;  // would overwrite chips
    placechips(stack, type, n, index, face);
    return;
  }
  const int room = std::max(0, pilelimit - 1 - p.count);
  if (n <= room) {
    placechips(stack, type, n, -1, face);
    return;
  }
  // More than the pile takes: the rest comes as larger chips of the same value, so that no
  // value is lost. Odd chips that no larger chip makes stay in this pile, above its limit
  // when they must (a pile has records for a few more).
  const int excess = n - room;
  // These types have no dearer chip to change into. They may fill the pile up to its last record,
  // beyond the usual limit.
  if (type >= 4 || type == markertype) {
    const int fit = std::min(n, chipslots - p.count);
    if (fit > 0) placechips(stack, type, fit, -1, face);
    if (fit < n)
      sys::report("ACHTUNG! pokerchips.addchips: Stapel " + std::to_string(stack) + " voll, " +
                  std::to_string(n - fit) + " Chips zu " + std::to_string(chipvalue(type)) + " verworfen");
    return;
  }
  const int ratio = chipvalue(type + 1) / chipvalue(type);
  // The chips this pile gives up so that the overflow makes whole larger chips. For type 0 with
  // room for 10 and 13 to add, the excess is 3 and odd is 1: 9 stay and 4 become one chip of 4.
  const int odd = (ratio - excess % ratio) % ratio;
  int keep = room - odd, up = excess + odd;
  // Too little room to give chips up. With no room and an excess of 3, all 3 stay here above the
  // limit and nothing moves up.
  if (keep < 0) {
    keep = room + excess % ratio;
    up = excess - excess % ratio;
  }
  if (keep > 0) placechips(stack, type, keep, -1, face);
  // The larger chips may overflow in turn; the type rises with each call, so this ends at type 4
  // at the latest. A count of 0 returns at once.
  addchips(stack, type + 1, up / ratio, -1, face);
}

void bankchipsbelow(int type, int n) {
  checktype(type);
  tChipPile& p = stacks()[bankstack].pile[type];
  // Records reserved for arriving chips are left out, since moving the pile up shifts them as
  // well.
  n = std::min(n, chipslots - p.count - p.arriving);
  if (n <= 0) return;
  // Runs from the top down; upwards, a copy would overwrite records that have yet to be moved.
  for (int i = p.count - 1; i >= 0; --i) {
    p.chip[i + n] = p.chip[i];
    p.chip[i + n].index = i + n;
  }
  // Chips flying out of the pile and records reserved in it move up with it.
  for (int k = 0; k < animation.slotcount; ++k) {
    tChipSlot& sl = animation.slot[k];
    if (sl.source == bankstack && sl.sourcetype == type) sl.sourceindex += n;
    if (sl.target == bankstack && sl.targettype == type) sl.targetindex += n;
  }
  p.count += n;
  for (int i = 0; i < n; ++i) {
    p.chip[i] = tChip{};
    bornchip(bankstack, type, i, gtool::cosmeticrandom().below(2));
  }
  // The offset was worked out for the old index, so the moved chips need a new one.
  for (int i = n; i < p.count; ++i) p.chip[i].offset = chipoffset(bankstack, type, i, false);
}

void randomfaces(bool all) {
  auto faces = [](int stack) {
    for (int t = 0; t <= 6; ++t) {
      tChipPile& p = stacks()[stack].pile[t];
      for (int i = 0; i < p.count; ++i) p.chip[i].face = gtool::cosmeticrandom().below(2);
    }
  };
  faces(bankstack);
  if (!all) return;
  for (int s = 1; s <= std::min(seats(), 6); ++s) faces(s);
  faces(potstack);
}

// --- the chip summary --------------------------------------------------------------------

void savestacks(tChipSummaries& summary) {
  summary = tChipSummaries{};
  for (int s = 1; s <= stackcount; ++s)
    for (int t = 0; t <= 6; ++t) {
      const tChipPile& p = stacks()[s].pile[t];
      for (int i = 0; i < p.count; ++i) {
        const tChip& c = p.chip[i];
        int where = 0;
        if (c.state == chiprest) where = s;
        // A flying chip counts where it will land, so a state saved in mid-flight loads as if the
        // move were over. Placeholders count nowhere.
        if (c.state == chipflying && c.slot >= 0 && c.slot <= 180) where = animation.slot[c.slot].target;
        if (where >= 1 && where <= stackcount) ++summary[where].count[t];
      }
    }
  for (int s = 1; s <= stackcount; ++s) {
    const tChipPile& m = stacks()[s].pile[markertype];
    if (m.count >= 1) summary[s].marker1 = static_cast<int8_t>(m.chip[0].value);
    if (m.count >= 2) summary[s].marker2 = static_cast<int8_t>(m.chip[1].value);
  }
}

void loadstacks(const tChipSummaries& summary) {
  for (int s = 1; s <= stackcount; ++s) {
    // Has to come first, since placechips adds to the count it finds.
    initstack(s, true);
    for (int t = 0; t <= 6; ++t) {
      const int n = summary[s].count[t];
      // placechips and not addchips: a pile saved above its limit comes back as it was, without
      // being changed into larger chips.
      if (n > 0 && n <= chipslots) placechips(s, t, n, -1, -1);
    }
    tChipPile& m = stacks()[s].pile[markertype];
    if (m.count >= 1) m.chip[0].value = summary[s].marker1;
    if (m.count >= 2) m.chip[1].value = summary[s].marker2;
  }
}

void writesummary(sys::ByteWriter& w, size_t off, const tChipSummaries& summary) {
  for (int s = 1; s <= stackcount; ++s) {
    // Each stack takes 16 bytes, seven counts of two bytes and two marker bytes, so stack 3 starts
    // at off + 32. readsummary relies on the same layout.
    const size_t at = off + 16 * static_cast<size_t>(s - 1);
    for (int t = 0; t <= 6; ++t) w.i16(at + 2 * static_cast<size_t>(t), summary[s].count[t]);
    w.u8(at + 14, static_cast<uint8_t>(summary[s].marker1));
    w.u8(at + 15, static_cast<uint8_t>(summary[s].marker2));
  }
}

bool readsummary(const sys::ByteReader& r, size_t off, tChipSummaries& out) {
  // Filled first and copied at the end, so a refused summary leaves `out` unchanged.
  tChipSummaries tmp;
  int markers = 0;
  for (int s = 1; s <= stackcount; ++s) {
    const size_t at = off + 16 * static_cast<size_t>(s - 1);
    for (int t = 0; t <= 6; ++t) {
      const int16_t n = r.i16(at + 2 * static_cast<size_t>(t));
      if (n < 0 || n > chipslots) return false;
      tmp[s].count[t] = n;
    }
    if (tmp[s].count[notype] != 0) return false;
    const int m = tmp[s].count[markertype];
    markers += m;
    tmp[s].marker1 = static_cast<int8_t>(r.u8(at + 14));
    tmp[s].marker2 = static_cast<int8_t>(r.u8(at + 15));
    for (int k = 1; k <= 2; ++k) {
      const int code = k == 1 ? tmp[s].marker1 : tmp[s].marker2;
      if (code < 0 || code > 2) return false;
      // A code without its marker is refused: with one marker the second code has to be 0.
      if (m < k && code != 0) return false;
    }
  }
  // Matches the three markers that initstack lays into the bank for poker.
  if (markers > 3) return false;
  out = tmp;
  return true;
}

// --- chip games, cent mode, labels -----------------------------------------------------

bool ischipgame() { return central::currenthooks().traits.chipgame; }

bool centmode() {
  const central::TGameHooks& h = central::currenthooks();
  // Both hooks are optional parts of a game; a chip game without a centmode hook plays without
  // cents.
  return h.traits.chipgame && h.centmode && h.centmode();
}

std::string actiontext(int code) {
  const central::TGameHooks& game = central::currenthooks();
  // A game without this hook gets the German words, while a missing betmade or mustpay hook counts
  // as no.
  const bool de = !game.germanterms || game.germanterms();
  const bool bet = game.betmade && game.betmade();
  const bool pay = game.mustpay && game.mustpay();
  switch (code) {
    case 0: return de ? (bet ? "Erhöhen " : "Setzen ") : (bet ? "Raise " : "Bet ");
    case 1:
    case 2: return de ? (pay ? "Mitgehen " : "Weiter ") : (pay ? "Call " : "Check");
    case 3: return de ? "Passen" : "Fold";
    case 4: return de ? "Alles setzen" : "All-In";
    case 5: return de ? "Erhöht um" : "Raised";
    case 6: return de ? "Geht mit" : "Called";
    case 7: return de ? "Weiter" : "Checked";
    case 8: return de ? "Passt" : "Folded";
    case 9: return de ? "Alles gesetzt" : "All-In";
    case 10: return de ? "Setzt" : "Bet";
    default: return {};
  }
}

// --- the pre-flop table -----------------------------------------------------------------

int pfprankindex(uint8_t rank) {
  // Puts the ranks in poker order with the ace highest, independent of the values in typen. The 0
  // for other cards must be caught before pfpoffset, which accepts 1 to 13.
  switch (rank) {
    case typen::r2: return 1;
    case typen::r3: return 2;
    case typen::r4: return 3;
    case typen::r5: return 4;
    case typen::r6: return 5;
    case typen::r7: return 6;
    case typen::r8: return 7;
    case typen::r9: return 8;
    case typen::r10: return 9;
    case typen::rJack: return 10;
    case typen::rQueen: return 11;
    case typen::rKing: return 12;
    case typen::rAce: return 13;
    default: return 0;
  }
}

size_t pfpoffset(int i1, int i2, int s, int j) {
  sys::checkrange(i1, 1, 13, "pre-flop rank index");
  sys::checkrange(i2, 1, 13, "pre-flop rank index");
  sys::checkrange(s, 0, 1, "pre-flop suited flag");
  sys::checkrange(j, 1, 6, "pre-flop opponents");
  // Six opponents, two suit cases and 13 second ranks make 156 entries per first rank. Ace and
  // king suited against one opponent give 1872 + 132 + 6 = 2010; king before ace reads another
  // cell, 1866. The highest offset is 2027.
  return static_cast<size_t>(156 * (i1 - 1) + 12 * (i2 - 1) + 6 * s + (j - 1));
}

bool parsepfp(const std::string& bytes) {
  // Too short a text leaves the old table in place; bytes beyond the table's size are ignored.
  if (bytes.size() < pfpbytes) return false;
  for (size_t i = 0; i < pfpbytes; ++i) PFPTable[i] = static_cast<uint8_t>(bytes[i]);
  return true;
}

bool loadpfp(const std::string& folder) {
  const std::optional<std::string> bytes = sys::read_file(folder + "/pfp.txt");
  return bytes && parsepfp(*bytes);
}

float preflopchance(typen::TCard first, typen::TCard second, int players) {
  const int i1 = pfprankindex(first.rank), i2 = pfprankindex(second.rank);
  if (i1 == 0 || i2 == 0) return 0.0f;
  const int s = first.suit == second.suit ? 1 : 0;
  // The count includes the player, so 2 to 7 players become 1 to 6 opponents; nine players are
  // read as seven.
  const int j = std::clamp(players, 2, 7) - 1;
  return static_cast<float>(PFPTable[pfpoffset(i1, i2, s, j)]) / 255.0f;
}

// --- seats under the mouse ----------------------------------------------------------------

// The hit tests of the name plates are the table's (gtool::seatatmouse), shared with every
// game.
void mousegrid(const tMouseView& v, int& gx, int& gy) { gtool::mousegrid(v, gx, gy); }

int seatatmouse(bool stored) { return gtool::seatatmouse(stored); }

namespace {

struct GridPoint {
  int x, y;
};

}  // namespace

int stackatmouse() {
  const tMouseView v = central::chips().mouse();
  int gx = 0, gy = 0;
  mousegrid(v, gx, gy);
  const int n = std::min(seats(), 6);
  const bool blackjack = central::cg().gameid == central::gidblackjack;
  const int dealer = n / 2 + 1;
  int hit = 0;
  // Seat 1 is not tested, and 0 means no stack was hit. Where two circles overlap, the higher seat
  // wins.
  for (int s = 2; s <= n; ++s) {
    GridPoint p{-99, -99};
    if (blackjack) {
      if (s == dealer) {
        p = {35, 8};
      } else {
        // Places around the table from seat 1, negative below the dealer's number.
        const int d = std::min(std::abs(s - 1), n - s + 1);
        // With six seats the dealer is 4: seats 2 and 3 get -1 and -2, seats 5 and 6 get 2 and 1.
        // A combination without a place keeps -99, out of reach of the hit test.
        const int off = s < dealer ? -d : d;
        if (n > 4) {
          if (off == 2) p = {8, 17};
          if (off == 1) p = {15, 26};
          if (off == -1) p = {54, 26};
          if (off == -2) p = {59, 17};
        } else {
          if (off == 1) p = {9, 19};
          if (off == -1) p = {57, 17};
        }
      }
      // Draws the places towards column 35 at half the rate of the scale: at scale 0.5 the factor
      // is 0.75 and column 15 becomes 20, at scale 1 nothing moves.
      p.x = roundhalfeven((0.5 * v.scale + 0.5) * (p.x - 35) + 35);
    } else {
      static constexpr GridPoint six[] = {{12, 15}, {23, 10}, {34, 9}, {44, 11}, {54, 16}};
      static constexpr GridPoint five[] = {{12, 15}, {26, 10}, {41, 10}, {54, 16}};
      static constexpr GridPoint four[] = {{14, 14}, {34, 9}, {52, 15}};
      static constexpr GridPoint three[] = {{16, 13}, {51, 14}};
      const int k = s - 2;
      switch (n) {
        case 2: p = {34, 9}; break;
        case 3: p = three[k]; break;
        case 4: p = four[k]; break;
        case 5: p = five[k]; break;
        default: p = six[k]; break;
      }
    }
    const int dx = gx - p.x, dy = gy - p.y;
    // A circle of about 7.7 grid steps: an offset of 7 and 3 gives 58 and hits, 8 and 0 gives 64
    // and misses.
    if (dx * dx + dy * dy <= 60) hit = s;
  }
  return hit;
}

void reset_for_test() {
  static const tChipPile emptypile{};
  for (int s = 1; s <= stackcount; ++s) {
    tChipStack& st = stacks()[s];
    // Clears the records as well, where initstack resets only the counts, so no chip of an earlier
    // test can show through.
    for (int t = 0; t <= 6; ++t) st.pile[t] = emptypile;
    st.kind = 0;
    st.base = st.anchor = tChipPlace{};
    st.landed = 0;
  }
  PFPTable.fill(0);
  animation = tAnimationHandler{};
}

}  // namespace pokerchips
