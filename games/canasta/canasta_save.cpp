// The Canasta block in saved games: its fields in order, each in its range, and the checks
// of the plans that the ranges cannot make. A damaged block is refused whole.
#include <memory>

#include "core/gameblock.h"
#include "core/gsblockio.h"
#include "games/canasta/canasta.h"
#include "games/canasta/canasta_hooks.h"

namespace canasta {

namespace {

constexpr int32_t most = 99999;
constexpr int32_t bonusmost = 100000;

// Kept apart from the plain ranges because an empty card, rank 0, must pass as well: plans store
// their unused places, and kartenzwang is empty unless a taken card is still owed.
template <class IO, class Card>
void card(IO& io, Card& c) {
  io.card(c, typen::r7, typen::rJoker, plantagforced);
}

// Stores every entry and every card place whatever the counts say, so a plan has the same sequence
// of fields in each block; planvalid judges the unused part afterwards.
template <class IO, class Plan>
void plan(IO& io, Plan& p) {
  io.i32(p.count, 0, central::canastaplanentries);
  for (int e = 1; e <= central::canastaplanentries; ++e) {
    auto& entry = p.entry[e];
    io.i16(entry.cards.anz, 0, typen::maxhand64);
    for (int i = 1; i <= typen::maxhand64; ++i) card(io, entry.cards.k[i]);
    io.i16(entry.target, 0, central::maxmelds);
    io.i16(entry.points, 0, 30000);
    io.i16(entry.value, 0, 30000);
  }
  io.i32(p.total, 0, 1000000);
}

// Writing and reading both run through this one list, so a field added, moved or given another
// range changes both directions at once, and blocks stored before no longer match. The autonotes
// are not listed: after a load they hold what a fresh block holds.
template <class IO, class Block>
void fields(IO& io, Block& b) {
  io.i32(b.firstdealer, 1, 7);
  io.i32(b.nextdealer, 1, 7);
  io.i32(b.gamelimit, 1, most);
  io.i32(b.pointlimit, 0, most);
  io.i32(b.reserved, -most, most);
  io.i32(b.packs, 1, 3);
  io.flags(b.teamplay, b.negativewithout, b.wildcanastas);
  io.i32(b.cardsperhand, 1, 60);
  io.u8(b.redalwayspositive);
  for (auto* v : {&b.outbonus, &b.concealedbonus, &b.mixedbonus, &b.naturalbonus, &b.wildbonus, &b.redthreebonus,
                  &b.fourredbonus, &b.jokervalue})
    io.i32(*v, 0, bonusmost);
  io.i32(b.drawcount, 1, 2);
  // The gap from 1 to 7 passes here and is refused in blockvalid.
  io.i32(b.startcards, 0, 16);
  io.u8(b.alwaysfrozen);
  io.hand(b.selhand);
  io.i32(b.outseat, 0, 6);
  io.flags(b.outconcealed, b.pilefrozen);
  // A team number serves as an index into the per-side arrays, hence 1 to 6.
  for (int s = 1; s <= 6; ++s) io.i32(b.team[s], 1, 6);
  for (int s = 1; s <= 6; ++s) io.flags(b.laidthisturn[s], b.sidecanasta[s], b.meldedbefore[s], b.firstmeld[s]);
  io.u8(b.planactive);
  plan(io, b.aiplan);
  // One past the last entry is accepted too.
  io.i32(b.planstep, 0, central::canastaplanentries + 1);
  for (int i = 1; i <= typen::maxslots; ++i) {
    io.u8(b.history[i].meld, central::maxmelds);
    io.u8(b.history[i].place, 60);
  }
  io.i32(b.historycount, 0, typen::maxslots);
  io.i32(b.minpoints, 0, 10000);
  card(io, b.kartenzwang);
  card(io, b.forcedcopy);
  card(io, b.spielmit2zwang);
  card(io, b.pilecard);
  io.i32(b.pileway, 0, 3);
  io.flags(b.autolegen, b.tookpile);
  io.i32(b.turnpoints, 0, 1000000);
  io.i32(b.maxplanpoints, 0, 1000000);
  plan(io, b.maxplan);
  io.u8(b.haspair);
  // -1 is what prepareturn sets when no plan for the frozen pile exists, distinct from a plan
  // worth 0.
  io.i32(b.pairplanpoints, -1, 1000000);
  io.u8(b.red3pending);
  io.i32(b.red3count, 0, 12);
  io.i32(b.plankind, 0, 9);
  io.i32(b.drawsource, 0, 13);
  io.i32(b.lastseat, 1, 6);
  io.i32(b.turncount, 0, 100000);
  io.i32(b.drawnhand, 0, typen::maxslots);
  io.i32(b.menucount, 0, 100000);
  io.i32(b.partnernotice, 0, 1);
}

// Every card of an entry up to its count is a card, every one past it empty.
bool planvalid(const central::TCanastaPlan& p) {
  for (int e = 1; e <= central::canastaplanentries; ++e) {
    const typen::THand64& h = p.entry[e].cards;
    if (e > p.count && (h.anz != 0 || p.entry[e].target != 0)) return false;
    // With anz 3, places 1 to 3 need a rank and place 4 onwards must have none.
    for (int i = 1; i <= typen::maxhand64; ++i)
      if ((h.k[i].rank != 0) != (i <= h.anz)) return false;
  }
  return true;
}

bool blockvalid(const central::TCanastaBlock& b) {
  // A team's number may not exceed any member's seat: 1, 2, 1, 2 passes for four seats, while seat
  // 2 in team 3 is refused.
  for (int s = 1; s <= 6; ++s)
    if (b.team[s] > s) return false;
  const bool draws = b.drawsource == 0 || b.drawsource == stock || b.drawsource == pile;
  return draws && (b.startcards == 0 || b.startcards >= 8) && planvalid(b.aiplan) && planvalid(b.maxplan) &&
         b.selhand.anz <= typen::maxhand;
}

}  // namespace

void writeblock(sys::ByteWriter& w, const central::TGameState& g) {
  central::writeblockfields(w, central::gameblock<central::TCanastaBlock>(g), [](auto& io, auto& b) { fields(io, b); });
}

bool readblock(const sys::ByteReader& r, central::TGameState& g) {
  // Reading goes into a separate block, so a refusal at either check leaves the game's own block
  // as it was.
  auto read = std::make_unique<central::TCanastaBlock>();
  if (!central::readblockfields(r, *read, [](auto& io, auto& b) { fields(io, b); })) return false;
  if (!blockvalid(*read)) return false;
  central::gameblock<central::TCanastaBlock>(g) = *read;
  return true;
}

}  // namespace canasta
