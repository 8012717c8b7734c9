/*
 * Keeps the table of game records and answers questions about them. Registration fills a record;
 * the controller and views then read it by id or through the running game's id. The checks for
 * completeness decide whether a game can be played, and the sight questions combine a game's hook
 * with a common answer. The table has no lock.
 */
#include "core/gamehooks.h"
#include "core/seatsight.h"

#include <cstdlib>
#include "core/gameplayable.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/tablelook.h"
#include "platform/sys/errors.h"

namespace central {
namespace {

typen::Arr<TGameHooks, 0, gidnone> table;

}  // namespace

void registergame(int gameid, const TGameHooks& hooks) {
  sys::checkrange(gameid, 0, int(gidnone), "game id of registergame");
  TGameHooks& record = table[gameid];
  // Both slots may have been set through gamerecord before this call. They are moved out first
  // because the assignment below overwrites the whole record.
  auto cardai = std::move(record.cardai);
  auto builddeck = std::move(record.builddeck);
  record = hooks;
  if (!record.cardai) record.cardai = std::move(cardai);
  if (!record.builddeck) record.builddeck = std::move(builddeck);
}

TGameHooks& gamerecord(int gameid) {
  sys::checkrange(gameid, 0, int(gidnone), "game id of gamerecord");
  return table[gameid];
}

const TGameHooks& gamehooks(int gameid) {
  sys::checkrange(gameid, 0, int(gidnone), "game id of gamehooks");
  return table[gameid];
}

const TGameHooks& currenthooks() {
  // With no game running, callers get this empty record and can test its hooks as usual.
  static const TGameHooks none;
  return cg().gameid <= decltype(table)::hi ? table[cg().gameid] : none;
}

std::vector<std::string> missinghooks(const TGameHooks& r) {
  std::vector<std::string> out;
  const auto need = [&](bool present, const char* name) {
    if (!present) out.emplace_back(name);
  };
  const TGameTraits& t = r.traits;
  need(!r.name.empty(), "name");
  // Seat counts left at their default 0 fail here and are reported as "seats".
  need(t.minseats >= 1 && t.maxseats >= t.minseats, "seats");
  need(bool(r.step), "step");
  need(bool(r.newgame), "newgame");
  need(bool(r.menurows), "menurows");
  need(bool(r.builddeck), "builddeck");
  need(bool(r.resultlist1), "resultlist1");
  need(bool(r.matchover), "matchover");
  if (t.trickgame) {
    need(bool(r.canplaycard), "canplaycard");
    need(bool(r.canfollow), "canfollow");
    need(bool(r.tricknumber), "tricknumber");
  }
  if (t.meldgame) need(bool(r.canfollow), "canfollow");
  if (t.cardaiobjects) need(bool(r.cardai), "cardai");
  return out;
}

bool selfplayable(int gameid) {
  if (gameid < 0 || gameid >= int(gidnone)) return false;
  const TGameHooks& r = table[gameid];
  const int base = r.traits.variantof;
  // A variant needs only a name and entervariant of its own; the rest comes from its base. The
  // base must not name a variantof itself, so the recursion goes one level: id 5 with variantof 3
  // asks about 3, which ends in the missinghooks check.
  if (base >= 0 && base != gameid)
    return base < int(gidnone) && table[base].traits.variantof < 0 && !r.name.empty() && bool(r.entervariant) &&
           selfplayable(base);
  return missinghooks(r).empty() && (r.aiturn || r.cardai || r.traits.randomplayers);
}

bool playable(int gameid) {
  if (!selfplayable(gameid)) return false;
  const int base = table[gameid].traits.variantof;
  // Indexing with base is in range here because selfplayable has already refused a larger one.
  return !table[gameid].traits.windowpending && (base < 0 || base == gameid || !table[base].traits.windowpending);
}

bool variantrunning() {
  const auto& running = currenthooks().variantrunning;
  return running && running();
}

int bankseat() {
  const auto& seat = currenthooks().bankseat;
  return seat ? seat() : 0;
}

void leavevariants() {
  for (int g = table.lo; g <= table.hi; ++g)
    if (const auto& leave = table[g].leavevariant) leave();
}

bool seatonesees(int stack, int index) {
  const TGameHooks& record = currenthooks();
  if (record.seatonesees) return record.seatonesees(stack, index);
  return seatoneseescommon(stack, index);
}

// Does not ask the seatonesees hook, so that hook can call this without recursing.
bool seatoneseescommon(int stack, int index) {
  const TGameHooks& record = currenthooks();
  if (stack == 1 || stack == 12 || stack == 13 || stack == 14 || stack == 17) return true;
  if (record.showhandopen && record.showhandopen(stack)) return true;
  const auto& shown = tablelook().cards.faceshown;
  return shown && shown(stack, index);
}

bool seatoneseescard(int stack, int index) {
  if (seatonesees(stack, index)) return true;
  if (stack < 1 || stack > typen::maxstacks || index < 1 || index > typen::maxslots) return false;
  const typen::TCardMotion& m = glu::stacks()[stack].slot[index].motion;
  // A resting card has only its own place to be judged by.
  if (!m.active) return false;
  const int from = std::abs(m.fromstack), to = std::abs(m.tostack);
  // A flying card counts as seen if either end of its flight is open to seat 1. Flying from stack
  // 1 to a hidden stack 5, it is seen by the common answer until the motion ends. An end on the
  // card's own stack is not asked again.
  return (from >= 1 && from != stack && seatonesees(from, m.fromindex)) ||
         (to >= 1 && to != stack && seatonesees(to, m.toindex));
}

void resetgamehooks() {
  // Clears the separately registered factories and deck builders too, so a later registergame
  // finds none to keep.
  for (int g = 0; g <= gidnone; ++g) table[g] = TGameHooks{};
}

}  // namespace central
