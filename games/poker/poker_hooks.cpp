// How the game core, the table view and the main window reach the rules of Poker.
#include "games/poker/poker_hooks.h"

#include <string>

#include "core/central.h"
#include "core/outside.h"
#include "core/tutorialscript.h"
#include "games/poker/poker.h"
#include "games/poker/poker_look.h"
#include "games/poker/poker_menu.h"
#include "games/poker/pokerblock.h"
#include "games/poker/pokerdecide.h"
#include "games/poker/pokerflow.h"
#include "games/poker/pokermatch.h"

namespace poker {

void recordslots(central::TGameHooks& h) {
  // Each limit kind has its highscore table: a reset asked for in a game clears only that one.
  h.hstable = limitkind;
  h.traits.ownseatlabels = true;
  h.leastbet = [] { return block().bigblind; };
  // The terms option: the action texts, the hand names and the filtered texts follow it.
  h.germanterms = [] { return block().germanterms != 0; };
  moneyslots(h, false);
  h.matchline = [](int count, std::string& line) {
    const central::TPokerBlock& b = block();
    if (count <= 0 || b.blindinterval <= 0 || count % b.blindinterval != 0) return;
    line += "Blinds wurden erh\xF6ht auf " + central::linkmoney(b.bigblind) + " (B), " +
            central::linkmoney(b.bigblind / 2) + " (S).";
  };
  h.inhand = [](int s) { return s < 1 || s > players() || seat(s).status == 1; };
  // While seat 1 is out of the hand the play hurries by the speed option.
  h.stepspeed = [] { return playerisout() ? float(speedfactor()) : 1.0f; };
  h.outspeed = [] { return playerisout() ? float(speedfactor()) : 0.0f; };
  h.potwinnings = potwinnings;
  h.raisepanel = raisepanel;
  h.eachframe = refreshplates;
  h.panellines = panellines;
  h.traits.platesshown = true;
  h.amountbutton = raisebutton;
  h.amountclick = raiseclick;
  h.answeramount = answeramount;
  h.betmade = [] { return block().betexists != 0; };
  h.mustpay = [] {
    const int s = central::cg().gs.akspieler;
    return s >= 1 && s <= players() && tocall(s) > 0;
  };
}

void recordtraits(central::TGameHooks& h) {
  using central::TGameTraits;
  h.name = "Poker";
  h.look.panelnudge = korvex::TGameLook::Nudge::none;
  h.traits.chipgame = true;
  h.traits.handbuttons = true;
  h.traits.chipmoves = true;
  h.traits.seathotspots = true;
  h.cardrules.notrumps = true;
  h.cardrules.acebelowtwo = true;
  h.traits.namewidth = 120;
  // The far seats' plates stand below their cards: a hint that keeps clear of the cards
  // keeps clear of the plates too.
  h.traits.hintplateroom = 50;
  h.startscore = [] { return int32_t(150); };
  h.entries = [](std::string& title, std::string& topic, std::string& code) {
    const central::TPokerBlock& p = block();
    title = p.splitlimit ? "Split Limit Poker" : p.potlimit ? "Pot Limit Poker" : "No Limit Poker";
    topic = p.splitlimit ? "slpoker" : p.potlimit ? "plpoker" : "nlpoker";
    code = p.splitlimit ? "slp" : p.potlimit ? "plp" : "nlp";
  };
  // The main menu offers the three limit kinds, each a button of its own.
  h.menuentry = [](int entry) -> std::string {
    static const char* const titles[] = {"No Limit Poker", "Pot Limit Poker", "Split Limit Poker"};
    return entry >= 0 && entry <= 2 ? titles[entry] : "";
  };
  h.chooseentry = [](int entry) {
    central::TPokerBlock& p = block();
    p.potlimit = entry == 1 ? 1 : 0;
    p.splitlimit = entry == 2 ? 1 : 0;
  };
  h.menubuttons = [](central::TMenuButtons& b) {
    if (central::options().germanpoker())
      b = {{{80, 20}, {140, 110}, {130, 260}, {100, 438}}};
    else
      b = {{{80, 20}, {110, 110}, {110, 230}, {80, 390}}};
  };
  h.look.panelshift = 200;
  h.traits.ownpanel = true;
  // The raise panel's lower arrows stand under the row: room for them above the screen's foot.
  h.traits.answerup = 14;
  h.display.cardscalefactor = 0.95f;
  h.display.showtime4factor = 1.65;
  h.display.aidelayfactor = h.display.longdelayfactor = 1.45;
  h.display.pokerterms = true;
  h.table = tablelook();
  h.voicephrase = "All in";
  h.highscorecolumns = central::TGameHooks::HighscoreColumns::money;
  h.earlylist = true;
  h.seathover = false;
  h.menusubheading = "Texas Hold'em Poker";
  recordslots(h);
}

void registergame() {
  central::TGameHooks h;
  recordtraits(h);
  // The rules of the hand.
  h.step = [](central::TGameState& g, const central::TMove* move) { step(g, move); };
  h.menurows = menurows;
  h.resultlist1 = resultlist1;
  h.logline = logline;
  h.stackvalue = [](int s) { return s >= 1 && s <= 6 ? seatchips(s) : 0; };
  // The table view's questions at showdown.
  h.showhandopen = showholecards;
  h.showdownlabel = showdownlabel;
  // The match around the hands and the computer player.
  h.traits.minseats = 2;
  h.traits.maxseats = 6;
  h.newgame = newgame;
  h.builddeck = dealdeck;
  // A tutorial script's poker rounds start at the lessons' dealer and blinds.
  tutorial::TTutorialFacts facts;
  facts.lessonround = lessonround;
  tutorial::registerfacts(central::gidpoker, facts);
  h.aiturn = pokerki::aiturn;
  h.matchover = matchover;
  h.resultlist2 = resultlist2;
  h.highscoretext = highscoretext;
  h.highscorecell = highscoreentry;
  h.eliminatebroke = [] { eliminatebroke(true); };
  h.playablecount = playablecount;
  h.minaistrength = minaistrength;
  h.startchips = startchips;
  h.traits.selfplaymatches = true;
  h.selfplaytable = selfplaytable;
  h.selfplaycheck = selfplaycheck;
  h.selfplaylearning = selfplaylearning;
  h.selfplayshipped = selfplayshipped;
  h.restoreview = [](int) { restoreview(); };
  h.optionpage = optionpage;
  h.optiondialoggroup = central::TOptionDialogGroup::afterlist;
  h.optiondialogplace = 6;
  h.optionschanged = optionschanged;
  h.developerstats = developerstats;
  h.developerbutton = developerbutton;
  h.testposition = testposition;
  central::registergame(central::gidpoker, h);
  registerblock();
}

}  // namespace poker
