#include "games/hearts/hearts_hooks.h"

#include "core/central.h"
#include "core/gameblock.h"
#include "core/gsimage.h"
#include "core/results.h"
#include "core/tablelook.h"
#include "games/hearts/hearts.h"
#include "games/hearts/hearts_look.h"
#include "games/hearts/hearts_menu.h"
#include "games/hearts/hearts_optionpage.h"
#include "games/hearts/heartski.h"

namespace hearts {

void recordslots(central::TGameHooks& h) {
  h.tricknumber = [] { return int(block().tricknumber); };
}

void recordtraits(central::TGameHooks& h) {
  h.name = "Hearts";
  h.highscorelists = {"f_highscore_blackjack_anfänger", "f_highscore_blackjack_standard", "f_highscore_blackjack_profi"};
  h.look.panelnudge = korvex::TGameLook::Nudge::rowone;
  h.traits.trickgame = true;
  // The answer row and its info line stand above the hand, whose cards reach down to the
  // screen's foot.
  h.traits.answerup = 225;
  h.traits.cardaiobjects = true;
  h.traits.laysout = true;
  h.traits.laysoutatonce = true;
  h.traits.passesthree = true;
  h.traits.minseats = h.traits.maxseats = seats;
  h.traits.scoreishighscore = true;
  // Penalty points as plain numbers: a deal's line shows a seat's 0 too.
  h.traits.plainpoints = true;
  h.traits.matchtext = central::TGameTraits::MatchText::lowestwins;
  h.cardrules.notrumps = true;
  h.buttonrowshift = [] { return 81; };
  h.trickstep = [] { return 1.0f; };
  h.traits.flatpiles = true;
  h.traits.sortbyvalue0 = true;
  h.display.cardscalefactor = 0.95f;
  h.table = tablelook();
  recordslots(h);
}

void registergame() {
  central::TGameHooks h;
  recordtraits(h);
  h.menurows = [](int kind) {
    THeartsMenu m;
    m.direction = block().schieberichtung == 1 ? 2 : block().schieberichtung == 2 ? 3 : 1;
    m.pile = trickpile(gs().akspieler);
    m.prompt = passprompt();
    return menurow(kind, m);
  };
  h.step = step;
  h.newgame = newgame;
  h.builddeck = builddeck;
  h.cardai = heartski::createai;
  h.canplaycard = [](const typen::TCardSlot& slot) { return canplaycard(slot.card); };
  h.canfollow = [](typen::TCard a, typen::TCard b, int) { return canfollow(a, b); };
  h.showhandopen = showhandopen;
  // Seat 1's own pile: the cards it chose to pass, then the tricks it took, all seen.
  h.seatonesees = [](int stack, int index) {
    return stack == trickpile(1) || central::seatoneseescommon(stack, index);
  };
  h.passingnow = [] { return gs().phase == phPlay && block().stage == stPassing && block().answerdue; };
  h.restoreview = restoreview;
  h.restoretwice = true;
  h.panelselection = passpanel;
  h.buttonenabled = buttonenabled;
  h.passacross = passacross;
  h.resultlist1 = resultlist1;
  // The totals and the line under them stay above the "Weiter" button.
  h.widelayout = [] { central::placeresultrows(357, 40, 401); };
  h.resultlist2 = [](const central::TGameResult&, std::string& text) { resultlist2(text); };
  h.matchover = [](const central::TGameResult&) { return matchover(); };
  h.highscoretext = highscoretext;
  h.negativepoints = [] { return false; };
  h.optionpage = optionpage;
  h.optiondialoggroup = central::TOptionDialogGroup::afterpanels;
  h.optiondialogplace = 6;
  // The self-play's table: ten deals a match, the sun allowed.
  h.selfplaytable = [] {
    block().spielgrenze = 10;
    block().punktgrenze = 0;
    block().sonne = 1;
  };
  central::registergame(central::gidhearts, h);
  central::registergsblock(central::gidhearts, {writeblock, readblock});
}

}  // namespace hearts
