// How the game core, the table view and the main window reach the Old Maid rules: the game's
// one record.
#include "games/oldmaid/oldmaid_hooks.h"

#include "core/central.h"
#include "core/results.h"
#include "games/oldmaid/oldmaid.h"
#include "games/oldmaid/oldmaid_look.h"
#include "games/oldmaid/oldmaid_menu.h"
#include "games/oldmaid/oldmaidki.h"

namespace oldmaid {

void optionpage(central::TOptionPage& page);

void recordslots(central::TGameHooks& h) {
  h.choosesseat = [] { return block().seatchoice != 0; };
  h.nextholder = nextwithcards;
}

void recordtraits(central::TGameHooks& h) {
  h.name = "Old Maid";
  h.menurows = central::menurows::oldmaid;
  h.look.panelnudge = korvex::TGameLook::Nudge::rowone;
  // The computer seats are one object's; the human's seat draws from the others' hands.
  h.traits.cardaiobjects = true;
  h.traits.randomplayers = true;
  h.traits.laysout = true;
  h.traits.minseats = 2;
  h.traits.maxseats = 6;
  h.traits.onebuttonwidth = 185;
  h.traits.nocardcoin = true;
  h.traits.drawsfromseat = true;
  h.traits.otherseatshuman = true;
  h.buttonrowshift = [] { return -3; };
  h.winsound = [](const central::TGameResult&) { return false; };
  // The scores are penalty points: they stay below zero.
  h.negativepoints = [] { return true; };
  h.display.cardscalefactor = 0.9f;
  // Three highscore tables, by the strength of the computer seats.
  h.highscorelists = {"f_highscore_blackjack_anfänger", "f_highscore_blackjack_standard", "f_highscore_blackjack_profi"};
  h.table = tablelook();
  recordslots(h);
}

void registergame() {
  central::TGameHooks& h = central::gamerecord(central::gidoldmaid);
  recordtraits(h);
  h.step = step;
  h.newgame = newgame;
  h.builddeck = builddeck;
  h.cardai = oldmaidki::createai;
  h.resultlist1 = resultlist1;
  h.matchover = matchover;
  h.resultlist2 = resultlist2;
  // A game's line shows a seat's 0 too; the totals and the line under them stay above
  // "Weiter".
  h.traits.plainpoints = true;
  h.widelayout = [] { central::placeresultrows(357, 40, 401); };
  h.highscoretext = highscoretext;
  h.showhandopen = showhandopen;
  // Every seat's discarded pairs lie face up before it.
  h.seatonesees = [](int stack, int index) {
    return (stack >= pairpile(1) && stack <= pairpile(6)) || central::seatoneseescommon(stack, index);
  };
  h.ownstacks = layouttable;
  h.handfan = handfan;
  h.optionpage = optionpage;
  h.optiondialoggroup = central::TOptionDialogGroup::afterpanels;
  h.optiondialogplace = 8;
  h.selfplaytable = selfplaytable;
  registerblock();
}

}  // namespace oldmaid
