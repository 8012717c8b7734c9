// How the game core, the table view and the network side reach the Doppelkopf rules: the
// game's one record.
#include "core/actionmenu.h"
#include "core/central.h"
#include "core/gamehooks.h"
#include "core/tutorialscript.h"
#include "core/gsimage.h"
#include "core/gtool.h"
#include "core/ingamepanel.h"
#include "core/outside.h"
#include "core/results.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_look.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "games/doppelkopf/doppelkopfki.h"
#include "games/trickrules/trickplay.h"

namespace doppelkopf {

namespace {

// The badges after a seat's status picture: Schweine, Hochzeit, Doppelkopf, fox caught, fox
// in the last trick, Karlchen, Karlchen caught, Dulle caught; the last six with the small
// mark while they are not settled (a hook's answer 2).
void platebadges(int seat, central::TPlateBadgeRow& row) {
  const auto add = [&](int value, const char* file, bool markable) {
    if (value < 1) return;
    ++row.count;
    row.items.push_back({central::form().picture(file), false, markable && value == 2});
  };
  add(plateschweine(seat) ? 1 : 0, "f_sau.jpg", false);
  add(platehochzeit(seat) ? 1 : 0, "f_hochzeit.jpg", false);
  add(platedoppelkopf(seat), "f_dk.jpg", true);
  add(platefox(seat), "f_fox.jpg", true);
  add(platefoxlast(seat), "f_fox.jpg", true);
  add(platekarlchen(seat), "f_karl.jpg", true);
  add(platekarlchencaught(seat), "f_karlx.jpg", true);
  add(platedulle(seat), "f_dullefang.jpg", true);
}

}  // namespace

void registergame() {
  central::TGameHooks hooks;
  hooks.name = "Doppelkopf";
  hooks.highscorelists = {"Unter 12 Spiele", "12 bis 25 Spiele", "Über 25 Spiele"};
  // A trick game of four seats with its trumps; the first deal of a match pauses before the
  // reservations. The table: the trick cards one height step apart, laid out anew with the
  // card size; the view of a loaded game; the table view's rule questions.
  trickrules::fourseatrecord(hooks, istrump, {layouttrick, restoreview, trickcardstep, canplaycard, canfollow});
  // The talon moves aside while the poor player's cards are handed over.
  hooks.talonaside = [] { return central::cg().gs.phase == central::kPhaseChoice && table::block().armutplayer != 0; };
  // An answer through the action menu carries its action code only (first value 0); the
  // button's slot is Schafkopf's business.
  hooks.traits.buttonplace = false;
  // The panel: five status rows on both sides.
  hooks.traits.statuslayout = central::TGameTraits::statusrows;
  // A timed-out turn answers the reservation question with its first button ("Gesund").
  hooks.timeoutfirstbutton = [](int situation) { return situation == 'B'; };
  // The action menu's Doppelkopf rows (their contents come through the menu's link).
  hooks.menurows = central::menurows::doppelkopf;

  // The rules, and the computer player: its turn, the observer every posted move passes
  // through, and its rating of every hand when the reservations begin.
  hooks.step = step;
  hooks.newgame = newgame;
  hooks.aiturn = doppelkopfki::aiturn;
  hooks.observemove = doppelkopfki::observemove;
  doppelkopfki::install();
  hooks.resultlist1 = resultlist1;
  hooks.resultlist2 = resultlist2;
  hooks.resultlist3 = resultlist3;
  // The sum box one row high, the game counter under it and above the continue button.
  hooks.widelayout = [] { central::placeresultrows(357, 40, 401); };
  hooks.matchover = matchover;
  hooks.highscoretext = highscoretext;
  hooks.optionschanged = [](int, int) { updateoptiondialog(); };

  // The table: the hand of a seat that threw in face up, the status pictures.
  hooks.showhandopen = showhandopen;
  hooks.menuhover = menuhover;
  hooks.statuspictures = showstatus;
  hooks.developertraces = developertraces;
  hooks.platebadges = platebadges;

  hooks.builddeck = builddeck;
  // The computer players' memory goes beside the save; without a valid one they forget.
  hooks.writememory = [] { return writememory(central::cg().gs); };
  hooks.readmemory = [](const std::string* bytes) {
    if (bytes && readmemory(*bytes, central::cg().gs)) return true;
    forgetmemory(central::cg().gs);
    return false;
  };
  hooks.tricknumber = [] { return int(table::block().tricknumber); };
  hooks.table = tablelook();
  tutorial::TTutorialFacts facts;
  facts.cards = tutorial::TCardsFamily::doppelkopf;
  tutorial::registerfacts(central::giddoppelkopf, facts);
  // The main window: the option dialog and its copy for the preset rule files, the
  // self-play's table, the voices' sample, the last-trick button, French or German faces with
  // the solo names that follow them, and the game menu's title.
  hooks.optionpage = optionpage;
  hooks.optiondialoggroup = central::TOptionDialogGroup::afterlist;
  hooks.optiondialogplace = 4;
  hooks.netrows = netrows();
  hooks.applynetrules = applynetrules;
  hooks.netrulestext = netrulestext;
  hooks.applynetrulestext = applynetrulestext;
  hooks.netoptionline = netoptionline;
  optionlayout(hooks.optionlayout);
  hooks.rulescopy = true;
  // The main window builds its dialogs while Doppelkopf runs.
  hooks.dialogsgame = true;
  hooks.selfplaytable = selfplaytable;
  hooks.voicephrase = "Gesund";
  hooks.lasttrickbutton = true;
  hooks.twofacestyles = true;
  for (const auto& caption : styledcaptions()) hooks.termcaptions.push_back(caption.first);
  hooks.owntitle = true;
  central::registergame(central::giddoppelkopf, hooks);
  // The block travels in saved games.
  central::registergsblock(central::giddoppelkopf, {writeblock, readblock});
}

}  // namespace doppelkopf
