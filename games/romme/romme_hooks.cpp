#include "games/romme/romme_hooks.h"

#include <iterator>

#include "core/central.h"
#include "core/glu.h"
#include "core/gsimage.h"
#include "core/gtool.h"
#include "core/skat_1.h"
#include "games/romme/romme.h"
#include "games/romme/romme_look.h"
#include "games/romme/romme_menu.h"
#include "games/romme/romme_optionpage.h"
#include "games/romme/romme_save.h"
#include "games/romme/romme_view.h"
#include "games/romme/rommeki.h"
#include "games/romme/rommeblock.h"

namespace romme {

namespace {

// The active seat's hand and a selection of its hand slots, each card tagged with its card id.
bool leavesdiscardofseat(const typen::THand& sel) {
  const int seat = central::cg().gs.akspieler;
  for (int i = 1; i <= sel.anz; ++i)
    if (sel.k[i].tag < 1 || sel.k[i].tag > glu::stacks()[seat].anz) return false;
  return leavesdiscard(handids(seat), idsof(seat, sel));
}

// The self-play turns every option over from game to game, in a match without end.
void selfplaytable() { block().rotateoptions = 1; }

// The developer panel's fixed test position: the human's first eleven cards become the meld
// games' test hand, traded with the other hands and the talon.
void testposition() {
  gtool::givecards(1, gtool::meldtesthand, int(std::size(gtool::meldtesthand)), 2, talon);
}

}  // namespace

void ruleslots(central::TGameHooks& h) {
  h.canmeld = [](const typen::THand& m) { return canmeld(m, 0, false, false); };
  h.meldpoints = [](const typen::THand& m) { return handpoints(m); };
  h.layoffonothers = [] { return layoffonothers(); };
  h.leavesdiscard = [](const typen::THand&, const typen::THand& sel) { return leavesdiscardofseat(sel); };
}

void recordslots(central::TGameHooks& h) {
  h.traits.meldstyle = central::meldsruns;
  h.variantrunning = [] { return block().ginrummy != 0; };
  h.leavevariant = [] { block().ginrummy = 0; };
  h.negativepoints = [] { return block().pluspoints == 0; };
  h.laidcards = [](typen::THand& cards) {
    if (block().ginrummy) skat_1::addall(cards, block().ginlaid);
  };
  h.jokeronsets = [] { return block().jokerrule != 0; };
}

void recordtraits(central::TGameHooks& h) {
  h.name = "Romm\xe9";
  h.highscorelists = {"f_highscore_romme_unter", "f_highscore_romme_über"};
  h.look.panelnudge = korvex::TGameLook::Nudge::rowone;
  h.traits.meldgame = true;
  h.traits.ginvariant = true;
  h.traits.matchtext = central::TGameTraits::MatchText::meldpoints;
  h.gainrow = [] { return true; };
  h.buttonrowshift = [] { return 103; };
  h.look.listgap = 10;
  h.look.meldglyphs = true;
  h.look.narrowgrid = true;
  h.display.cardscalefactor = 0.8f;
  h.table = tablelook();
  h.voicephrase = "Romme";
  h.sortpanel = central::TGameHooks::SortPanel::melds;
  recordslots(h);
}

central::TGameHooks variantrecord() {
  central::TGameHooks v;
  v.name = "Gin Rummy";
  v.traits.variantof = central::gidromme;
  v.traits.ownname = true;
  v.entervariant = [] { block().ginrummy = 1; };
  v.variantactive = [] { return block().ginrummy != 0; };
  v.selfplaytable = selfplaytable;
  v.optionpage = ginoptionpage;
  v.optiondialoggroup = central::TOptionDialogGroup::afterpanels;
  v.optiondialogplace = 10;
  v.optionschanged = [](int element, int direction) { optionschanged(true, element, direction); };
  return v;
}

void registergame() {
  central::TGameHooks h;
  recordtraits(h);
  ruleslots(h);
  h.traits.minseats = 2;
  h.traits.maxseats = 6;
  h.step = step;
  h.newgame = newgame;
  // The computer seats: one decision a call, the search re-planned each time.
  h.aiturn = rommeki::aiturn;
  // A time-out on a meld question: the computer player lays out and ends the turn for the seat.
  h.timeoutasks = [](int situation) { return situation == 79 || situation == 125; };
  h.timeoutact = rommeki::standin;
  h.observemove = rommeki::observemove;
  // Rommé has no following rule: a card goes wherever the rules' own checks let it.
  h.canfollow = [](typen::TCard, typen::TCard, int) { return true; };
  h.selfplaytable = selfplaytable;
  h.testposition = testposition;
  h.selfplaycheck = selfplaycheck;
  // The rows of a question see Gin Rummy's passes on the up card.
  h.menurows = [](int kind) {
    TRommeMenu m;
    m.draws = block().draws;
    return menurow(kind, m);
  };
  h.builddeck = builddeck;
  h.optionpage = optionpage;
  h.optiondialoggroup = central::TOptionDialogGroup::afterlist;
  h.optiondialogplace = 2;
  optionlayout(h.optionlayout);
  h.optionschanged = [](int element, int direction) { optionschanged(false, element, direction); };
  h.canplaycard = [](const typen::TCardSlot& slot) {
    const typen::TSpieler& hand = glu::stacks()[central::cg().gs.akspieler];
    for (int i = 1; i <= hand.anz; ++i)
      if (&hand.slot[i] == &slot) return gin() ? gincachedplay(i) : canplaycard(i);
    return false;
  };
  h.showhandopen = showhandopen;
  // Seat 1 raises hand cards into its selection by clicks; the buttons and the hint line
  // follow it.
  h.selectclick = selectclick;
  h.buttonenabled = buttonenabled;
  h.sortorder = sortbutton;
  h.panelselection = updateselection;
  h.resultlist1 = resultlist1;
  h.matchover = matchover;
  h.resultlist2 = resultlist2;
  h.bonuspoints = bonuspoints;
  h.bonustext = bonustext;
  h.highscoretext = highscoretext;
  // A Gin Rummy hand that ran out of cards, or a Rommé hand nobody could finish, names seat 1
  // as its winner but scores nobody.
  h.winsound = [](const central::TGameResult&) { return !(gin() && !block().knocked) && !deadhand(); };
  // A loaded game orders its cards by the options it was saved with.
  h.restoreview = [](int) {
    central::cg().preparetable();
    buildweights();
    gs().meldview = 1;
  };
  central::registergame(central::gidromme, h);
  central::registergame(central::gidginrummy, variantrecord());
  central::registergsblock(central::gidromme, {writeblock, readblock});
}

}  // namespace romme
