#include "core/gamehooks.h"
#include "core/gameplayable.h"

#include "core/central.h"
#include "platform/sys/errors.h"

namespace central {
namespace {

typen::Arr<TGameHooks, 0, gidnone> table;

}  // namespace

void registergame(int gameid, const TGameHooks& hooks) {
  sys::checkrange(gameid, 0, int(gidnone), "game id of registergame");
  TGameHooks& record = table[gameid];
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

namespace {

// The record is complete and brings computer players; with `window` the game plays in the
// window as well.
bool complete(int gameid, bool window) {
  if (gameid < 0 || gameid >= int(gidnone)) return false;
  const TGameHooks& r = table[gameid];
  const int base = r.traits.variantof;
  if (base >= 0 && base != gameid)
    return base < int(gidnone) && table[base].traits.variantof < 0 && !r.name.empty() && bool(r.entervariant) &&
           complete(base, window);
  if (window && r.traits.headlessonly) return false;
  return missinghooks(r).empty() && (r.aiturn || r.cardai || r.traits.randomplayers);
}

}  // namespace

bool playable(int gameid) { return complete(gameid, true); }

bool playsheadless(int gameid) { return complete(gameid, false); }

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

void resetgamehooks() {
  for (int g = 0; g <= gidnone; ++g) table[g] = TGameHooks{};
}

}  // namespace central
