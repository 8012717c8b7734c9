// How the game core, the table view and the main window reach the Schnapsen rules: the
// game's record, and the record of Sechsundsechzig that runs on it.
#include "games/schnapsen/schnapsen_hooks.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/gsimage.h"
#include "core/results.h"
#include "games/schnapsen/schnapsen.h"
#include "games/schnapsen/schnapsen_look.h"
#include "games/schnapsen/schnapsen_menu.h"
#include "games/schnapsen/schnapsen_save.h"
#include "games/schnapsen/schnapsenblock.h"
#include "games/schnapsen/schnapsenki.h"

namespace schnapsen {

void recordslots(central::TGameHooks& h) {
  h.variantrunning = [] { return block().sechsundsechzig != 0; };
  h.leavevariant = [] { block().sechsundsechzig = 0; };
  h.lostmatches = [](int seat) { return seat == 1 || seat == 2 ? block().bummerl[seat - 1] : 0; };
}

void recordtraits(central::TGameHooks& h) {
  h.name = "Schnapsen";
  h.highscorelists = {"f_highscore_blackjack_anfänger", "f_highscore_blackjack_standard", "f_highscore_blackjack_profi"};
  h.menurows = central::menurows::schnapsen;
  // The game list's first column (the game's number) one step right, clear of the list's
  // frame.
  h.look.panelnudge = korvex::TGameLook::Nudge::rowone;
  h.traits.matchtext = central::TGameTraits::MatchText::bummerl;
  h.traits.plainpoints = true;
  h.cardrules.keepsall = true;
  h.traits.talonarc = true;
  h.traits.betpanel = central::TGameTraits::nobetpanel;
  h.startscore = [] { return int32_t(block().startpoints); };
  h.table = tablelook();
  h.ownstacks = layouttable;
  h.highscorecolumns = central::TGameHooks::HighscoreColumns::difference;
  recordslots(h);
}

// Seat 1 points at a hand card: the computer searches ahead from it, and the marriage
// partner of a queen or king is lifted with it.
int pointedcard(int) {
  if (gs().phase != phPlay || gs().akspieler != 1) return 0;
  return marriagecheck(1, 0) ? block().partner : 0;
}

// The self-play's table: both rules allowed, seven points a Bummerl, no end of the match,
// and the search on its machine-independent clock.
void selfplaytable() {
  central::TSchnapsenOptions& o = block().options;
  o = central::TSchnapsenOptions{};
  o.bummerltarget = 200;
  schnapsenki::virtualclock();
}

// A finished deal is sound when the deck's card points are all still on the table, the
// winner gets 1 to 3 game points and both counts stay within the points of a Bummerl.
std::string selfplaycheck(const central::TGameResult& r) {
  int cards = 0;
  for (int s : {1, 2, pile(1), pile(2), talon, tablepile, trumpstack}) cards += pilepoints(s);
  if (cards != 120) return "die Karten z\xe4hlen " + std::to_string(cards) + " Augen";
  const TDealScore d = dealscore();
  if (d.winner != r.winner || d.gamepoints < 1 || d.gamepoints > 3)
    return "Gewinner " + std::to_string(r.winner) + " mit " + std::to_string(d.gamepoints) + " Punkten";
  const int ppb = block().options.pointsperbummerl, w = r.winner, l = 3 - w;
  if (r.points[w] < 0 || r.points[w] >= ppb || r.points[l] < 1 || r.points[l] > ppb)
    return "Stand " + std::to_string(r.points[1]) + ":" + std::to_string(r.points[2]);
  return {};
}

central::TGameHooks variantrecord() {
  central::TGameHooks v;
  v.name = "Sechsundsechzig";
  v.highscorelists = {"f_highscore_blackjack_anfänger", "f_highscore_blackjack_standard", "f_highscore_blackjack_profi"};
  v.traits.variantof = central::gidschnapsen;
  v.entervariant = [] { block().sechsundsechzig = 1; };
  v.variantactive = [] { return block().sechsundsechzig != 0; };
  v.optionpage = optionpage66;
  v.optiondialoggroup = central::TOptionDialogGroup::afterpanels;
  v.optiondialogplace = 4;
  v.selfplaytable = selfplaytable;
  return v;
}

void registergame() {
  central::TGameHooks h;
  recordtraits(h);
  h.traits.trickgame = true;
  // The answer row and its info line stand above the hand, whose cards reach down to the
  // screen's foot (two seats: the hand stands higher than at four).
  h.traits.answerup = 250;
  h.traits.minseats = h.traits.maxseats = 2;
  h.step = step;
  h.newgame = newgame;
  h.aiturn = schnapsenki::aiturn;
  h.handpointed = pointedcard;
  h.eachframe = schnapsenki::ponder;
  h.menuhover = [](int question, int) {
    if (gs().akspieler == 1 && gs().phase == phPlay) schnapsenki::requestsearch(question, 0);
  };
  h.selfplaytable = selfplaytable;
  h.selfplaycheck = selfplaycheck;
  h.builddeck = builddeck;
  h.canplaycard = [](const typen::TCardSlot& slot) { return canplaycard(slot.card); };
  h.canfollow = [](typen::TCard a, typen::TCard b, int) { return canfollow(a, b); };
  // The number of the trick card about to be played.
  h.tricknumber = [] { return glu::stacks()[tablepile].anz + 1; };
  h.resultlist1 = resultlist1;
  h.matchover = matchover;
  h.scoretable = scoretable;
  h.highscoretext = highscoretext;
  h.optionpage = optionpage;
  h.optiondialoggroup = central::TOptionDialogGroup::afterpanels;
  h.optiondialogplace = 1;
  h.restoreview = [](int) { restoreview(); };
  central::registergame(central::gidschnapsen, h);
  central::registergame(central::gid66, variantrecord());
  central::registergsblock(central::gidschnapsen, {writeblock, readblock});
}

}  // namespace schnapsen
