// How the game core, the table view and the main window reach the Jass rules: the game's
// one record.
#include "games/jass/jass_hooks.h"

#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/gsimage.h"
#include "core/results.h"
#include "framework/korvex.h"
#include "games/jass/jass.h"
#include "games/jass/jass_look.h"
#include "games/jass/jass_menu.h"
#include "games/jass/jass_optionpage.h"
#include "games/jass/jassblock.h"
#include "games/jass/jassski.h"
#include "games/trickrules/trickplay.h"

namespace jass {

namespace {


// What the menu rows need of the rules: the Weis entries of the seat asked (while the winner
// shows further Weis, named by their cards) and the modes the options allow.
TJassMenu menuanswers() {
  const central::TJassBlock& b = block();
  TJassMenu m;
  const bool showing = b.question == qShow;
  for (int i = 0; i < b.weismenucount; ++i) {
    const int value = b.weismenu[i];
    const int seat = std::clamp(int(gs().akspieler), 1, seats);
    const std::string caption =
        showing ? weisname(findweis(b.dealt[seat], value, b.mode), 55, 0) : std::to_string(value);
    m.weis.emplace_back("!" + caption, value);
  }
  m.modes = {b.obenabe != 0, b.undenufe != 0, b.slalom != 0};
  return m;
}

void layouttrick() { trickrules::layouttricks(block().trick, tablepile, laststack, seats, 1.0f); }

}  // namespace

void recordslots(central::TGameHooks& h) {
  h.targetpoints = [] { return block().targetpoints; };
}

void recordtraits(central::TGameHooks& h) {
  h.name = "Jass";
  h.highscorelists = {"f_highscore_blackjack_anfänger", "f_highscore_blackjack_standard", "f_highscore_blackjack_profi"};
  h.look.panelnudge = korvex::TGameLook::Nudge::rowone;
  h.traits.trickgame = true;
  // The answer row and its info line stand above the hand, whose cards reach down to the
  // screen's foot.
  h.traits.answerup = 225;
  h.traits.keepsbubbles = true;
  h.traits.sheetresultline = true;
  h.traits.matchtext = central::TGameTraits::MatchText::partners;
  h.tricknumber = [] { return int(block().tricknumber); };
  h.trickstep = [] { return 1.0f; };
  h.traits.resortsonplay = true;
  h.display.cardscalefactor = 0.92f * 0.95f;
  h.display.aidelayfactor = 1.5;
  h.display.longdelayfactor = 2.0;
  h.table = tablelook();
  h.highscorecolumns = central::TGameHooks::HighscoreColumns::difference;
  recordslots(h);
}

void registergame() {
  central::TGameHooks h;
  // A trick game of four seats with the trumps of its mode: the open trick laid out anew
  // with the card size, the view of a loaded game, the table view's rule questions.
  trickrules::fourseatrecord(h, [](typen::TCard c) { return istrump(c, block().mode); },
                             {layouttrick, restoreview, [] { return 1.0f; }, canplaycard, canfollow});
  recordtraits(h);
  h.traits.dealpause = false;
  h.menurows = [](int kind) { return menurow(kind, menuanswers()); };
  h.step = step;
  h.newgame = newgame;
  h.builddeck = builddeck;
  h.aiturn = jassski::aiturn;
  h.resultlist1 = [](const central::TGameResult& r, std::string& text) { text = r.text2; };
  h.resultlist2 = [](const central::TGameResult&, std::string& text) { resultlist2(text); };
  h.matchover = [](const central::TGameResult&) { return matchover(); };
  h.highscoretext = highscoretext;
  h.scoretable = scoretable;
  // The progress line stands between the totals and the continue button.
  h.widelayout = [] { central::placeresultrows(357, 40, 401); };
  h.optionpage = optionpage;
  h.optiondialoggroup = central::TOptionDialogGroup::afterpanels;
  h.optiondialogplace = 5;
  h.optionschanged = [](int, int) { optionschanged(); };
  // The self-play's table: every rule on; every second game races to a target a little
  // above the leading score, so that the search plays too.
  h.selfplaytable = [] {
    central::TJassBlock& b = block();
    b.withweis = b.withstoeck = b.obenabe = b.undenufe = b.slalom = 1;
    b.scoringorder = gs().gamecount % 3 + 1;
    b.roundlimit = 99999;
    const int32_t lead = std::max({gs().score[1], gs().score[2], gs().score[3], gs().score[4]});
    b.targetpoints = gs().gamecount % 2 == 1 ? lead + 100 : 0;
  };
  central::registergame(central::gidjass, h);
  central::registergsblock(central::gidjass, {writeblock, readblock});
}

}  // namespace jass
