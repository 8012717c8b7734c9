#include "games/schwimmen/schwimmen_hooks.h"

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/results.h"
#include "games/schwimmen/schwimmen.h"
#include "games/schwimmen/schwimmen_look.h"
#include "games/schwimmen/schwimmen_menu.h"
#include "games/schwimmen/schwimmenblock.h"
#include "games/schwimmen/schwimmenki.h"

namespace schwimmen {

namespace {

// The winner's sound is seat 1's: with positive scoring when it won a point, else when it
// lost none.
bool seatonewins(const central::TGameResult& r) {
  return block().options.positive ? r.points[1] > 0 : r.points[1] == 0;
}

// The self-play's table: four seats, every rule allowed, one short match.
void selfplaytable() {
  central::TSchwimmenOptions& o = block().options;
  o = central::TSchwimmenOptions{};
  o.players = 4;
  o.threeofakind = 1;
  o.swapall = 1;
}

}  // namespace

void recordslots(central::TGameHooks& h) {
  h.rowplace = [](int place) { block().rowplace = place; };
}

void recordtraits(central::TGameHooks& h) {
  h.name = "Schwimmen";
  h.highscorelists = {"Unter 10 Runden", "Über 10 Runden"};
  h.menurows = central::menurows::schwimmen;
  h.look.panelnudge = korvex::TGameLook::Nudge::rowone;
  h.gainrow = [] { return true; };
  h.look.narrowgrid = true;
  h.traits.eightranks = true;
  h.traits.lowtablecards = true;
  h.traits.minseats = 2;
  h.traits.maxseats = 6;
  h.layingopen = [] { return central::cg().gs.phase == central::kPhasePlay && central::cg().gs.substep == 4; };
  h.display.cardscalefactor = 0.99f;
  h.display.longdelayfactor = 0.5;
  h.table = tablelook();
  recordslots(h);
}

void registergame() {
  central::TGameHooks& record = central::gamerecord(central::gidschwimmen);
  recordtraits(record);
  record.builddeck = builddeck;
  record.step = step;
  record.newgame = newgame;
  record.aiturn = schwimmenki::aiturn;
  record.observemove = schwimmenki::observemove;
  record.resultlist1 = resultlist1;
  record.resultlist2 = resultlist2;
  record.matchover = matchover;
  record.highscoretext = highscoretext;
  record.restoreview = restoreview;
  record.optionschanged = pageoptionschanged;
  record.optionpage = optionpage;
  record.optiondialoggroup = central::TOptionDialogGroup::afterlist;
  record.optiondialogplace = 1;
  record.winsound = seatonewins;
  record.showhandopen = showhandopen;
  // The middle's cards lie face up on their own stack while a seat swaps all three: seen as
  // they were in the middle.
  record.seatonesees = [](int stack, int index) {
    return stack == holding || central::seatoneseescommon(stack, index);
  };
  record.canplaycard = [](const typen::TCardSlot&) { return true; };
  record.canfollow = [](typen::TCard, typen::TCard, int) { return true; };
  record.negativepoints = [] { return block().options.positive == 0; };
  record.selfplaytable = selfplaytable;
  registerblock();
}

}  // namespace schwimmen
