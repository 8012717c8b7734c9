/*
 * Keeps the computer-player objects of the current world and passes game events to them. A game
 * registers a factory, createai calls it when the list holds no object for the current game, and
 * freeai empties the list again. In between, notifycardmove and playcardai look up the object by
 * the current game id and do nothing when there is none. Log lines go through the application
 * object and are dropped without one.
 */
#include "core/icardai.h"

#include <cstdlib>
#include <vector>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/outside.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "platform/sys/errors.h"

namespace icardai {

namespace {

void frameworklog(const std::string& line) {
  if (const korvex::TKVXApplication* app = central::links().app) app->log(line);
}

}  // namespace

// --- TAbstractCardAIImpl -----------------------------------------------------------------

void TAbstractCardAIImpl::karte_bewegt(int, int, typen::TCard) {}

bool TAbstractCardAIImpl::savestate(const std::string&) { return true; }

bool TAbstractCardAIImpl::loadstate(const std::string&) { return true; }

void TAbstractCardAIImpl::play() {
  log("plays random KI");
  central::rules().randommove(false);
}

void TAbstractCardAIImpl::log(const std::string& text) const { frameworklog(ainame + ": " + text); }

// --- TAIPlayer -----------------------------------------------------------------------------

TAIPlayer::TAIPlayer(int seat) : seatno(seat) { sys::checkrange(seat, 1, 6, "seat of TAIPlayer"); }

std::string TAIPlayer::describe() const {
  return central::cg().playerlabel(seatno, false) + "(" + std::to_string(seatno) + ")";
}

void TAIPlayer::log(const std::string& text) const { frameworklog(describe() + ": " + text); }

}  // namespace icardai

namespace central {

namespace {

// The card-AI objects of the current world's stay in a game.
struct TCardAIList {
  std::vector<std::unique_ptr<icardai::TAbstractCardAIImpl>> objects;
};
std::vector<std::unique_ptr<icardai::TAbstractCardAIImpl>>& cardailist() { return world().part<TCardAIList>().objects; }

void debuglog(const std::string& text) {
  if (const korvex::TKVXApplication* app = links().app) app->debuglog(text);
}

}  // namespace

void registercardai(int gameid, icardai::TCreateAI create) { gamerecord(gameid).cardai = std::move(create); }

void createai() {
  const TGameHooks& h = currenthooks();
  if (!h.traits.cardaiobjects) return;
  // The object made at the first deal serves the whole stay in the game, with its memory.
  if (getCardAIByType(cg().gameid)) return;
  debuglog("Create " + h.name + " AI..");
  if (!h.cardai) return;

  // The object prepares a player for every seat the game can have.
  struct Restore {
    // Reads the count before the line below overwrites it; the destructor puts it back even if the
    // factory throws.
    int32_t count = glu::playercount();
    ~Restore() { glu::playercount() = count; }
  } restore;
  glu::playercount() = h.traits.maxseats;
  // A null result is not stored, so the loops over the list can dereference every entry, and the
  // next createai tries again.
  if (auto object = h.cardai()) cardailist().push_back(std::move(object));
}

void freeai() {
  // The list is empty even when a cleanup throws.
  auto objects = std::move(cardailist());
  // A moved-from vector has no guaranteed content, hence the explicit clear.
  cardailist().clear();
  for (auto& object : objects) object->cleanup();
}

// The list keeps ownership: the pointer is good only until freeai.
icardai::TAbstractCardAIImpl* getCardAIByType(int gameid) {
  for (auto& object : cardailist())
    if (object->isgametype(gameid)) return object.get();
  return nullptr;
}

int cardaicount() { return int(cardailist().size()); }

void notifycardmove(int s, int t, typen::TCard card) {
  // Stacks are compared without their sign, so a move from 3 to -3 is not reported; 11 to -2
  // arrives as karte_bewegt(2, 11, card), target first.
  if (std::abs(s) == std::abs(t)) return;
  if (auto* object = getCardAIByType(cg().gameid)) object->karte_bewegt(std::abs(t), std::abs(s), card);
}

bool playcardai() {
  auto* object = getCardAIByType(cg().gameid);
  // False tells the caller that no object acted for the seat.
  if (!object) return false;
  object->play();
  return true;
}

}  // namespace central

