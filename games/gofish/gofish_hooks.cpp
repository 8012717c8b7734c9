// How the game core, the table view and the main window reach the Go Fish rules: the game's
// one record.
#include "core/central.h"
#include "core/gamehooks.h"
#include "core/gsimage.h"
#include "core/optionpage.h"
#include "core/results.h"
#include "framework/korvex.h"
#include "games/gofish/gofish.h"
#include "games/gofish/gofish_look.h"
#include "games/gofish/gofish_menu.h"
#include "games/gofish/gofish_options.h"
#include "games/gofish/gofishki.h"

namespace gofish {

namespace {

using namespace central::optionrows;

// The option dialog: the match length, the player count, the cards dealt, pairs and the
// empty-hand rule.
void optionpage(central::TOptionPage& page) {
  korvex::TKVXApplication& app = *page.app;
  const int32_t d = page.dialog;
  page.resetbutton = page.button(380, 407, 180, 40, "Zur\xfc" "cksetzen");
  label(app, 10, 108, "Rundenzahl");
  const int32_t rounds = selector(app, 155, 113, 160, roundentries());
  label(app, 10, 146, "Bis Punktzahl");
  const int32_t points = selector(app, 155, 151, 160, pointentries());
  label(app, 60, 225, "Spielerzahl");
  const int32_t seats = selector(app, 230, 230, 140, seatentries());
  label(app, 60, 265, "Startkarten");
  const int32_t cards = selector(app, 230, 270, 140, cardentries());
  const int32_t pairs = check(app, 60, 305, "Paare statt Quartette auslegen", 0);
  label(app, 60, 340, "Wenn ein Spieler keine Karten mehr hat:");
  const int32_t empty = selector(app, 230, 375, 220, emptyentries());
  // First values: no game limit, 20 points, four players, seven cards, no refill.
  for (const auto& [e, top] : {std::pair{rounds, 16}, {points, 2}, {seats, 3}, {cards, 3}, {empty, 1}})
    app.settopindex(d, e, top);
  page.maketabs();
  TOptionElements& o = optionelements();
  o.rounds = rounds;
  o.points = points;
  o.cards = cards;
  o.pairs = pairs;
  o.emptyhand = empty;
  o.seats = seats;
}

// The self-play's table: seven cards, quartets, no refill, a match without end.
void selfplaytable() {
  central::TGofishBlock& b = block();
  b.gamelimit = 99999;
  b.pointlimit = 0;
  b.cardsperseat = 7;
  b.pairs = 0;
  b.refill = 0;
  b.endsonempty = 0;
}

}  // namespace

// The traits every record of Go Fish has, the stand-in's of the core tests too.
void recordtraits(central::TGameHooks& hooks) {
  using Nudge = korvex::TGameLook::Nudge;
  hooks.name = "Go Fish";
  hooks.highscorelists = {"f_highscore_blackjack_anfänger", "f_highscore_blackjack_standard", "f_highscore_blackjack_profi"};
  hooks.menurows = central::menurows::gofish;
  hooks.look.panelnudge = Nudge::rowone;
  // Two to six seats; the computer seats are played by one object with a memory of the
  // cards it saw change hands. Cards are handed over and books laid out at once.
  hooks.traits.minseats = 2;
  hooks.traits.maxseats = 6;
  hooks.traits.cardaiobjects = true;
  hooks.traits.randomplayers = true;
  hooks.traits.laysout = true;
  hooks.traits.laysoutatonce = true;
  hooks.traits.scoreishighscore = true;
  hooks.display.cardscalefactor = 0.92f;
  hooks.display.aidelayfactor = 1.5;
  hooks.display.longdelayfactor = 2.0;
  hooks.table = tablelook();
  // A book is laid down face up for every seat to see.
  hooks.seatonesees = [](int stack, int index) {
    return (stack >= bookstack(1) && stack <= bookstack(6)) || central::seatoneseescommon(stack, index);
  };
}

void registergame() {
  central::TGameHooks hooks;
  recordtraits(hooks);
  // The rules and their computer players.
  hooks.step = step;
  hooks.newgame = newgame;
  hooks.builddeck = builddeck;
  hooks.cardai = gofishki::createai;
  hooks.ownstacks = layouttable;
  // The memory file beside a save is the object's; a save without one leaves a cleared memory.
  hooks.readmemory = [](const std::string* bytes) {
    if (!bytes)
      if (auto* ai = dynamic_cast<gofishki::TGoFishAI*>(central::getCardAIByType(central::gidgofish))) ai->clearmemory();
    return true;
  };
  hooks.restoreview = restoreview;
  // Every card of the hand may be chosen.
  hooks.canplaycard = [](const typen::TCardSlot&) { return true; };
  // The end of a game.
  hooks.resultlist1 = resultlist1;
  hooks.resultlist2 = resultlist2;
  // A game's line shows a seat's 0 too; the totals and the line under them stay above
  // "Weiter".
  hooks.traits.plainpoints = true;
  hooks.widelayout = [] { central::placeresultrows(357, 40, 401); };
  hooks.matchover = matchover;
  hooks.highscoretext = highscoretext;
  // The main window: the option dialog and the self-play's table.
  hooks.optionpage = optionpage;
  hooks.optiondialoggroup = central::TOptionDialogGroup::afterpanels;
  hooks.optiondialogplace = 7;
  hooks.optionschanged = optionschanged;
  hooks.selfplaytable = selfplaytable;
  central::registergame(central::gidgofish, hooks);
  central::registergsblock(central::gidgofish, {writeblock, readblock});
}

}  // namespace gofish
