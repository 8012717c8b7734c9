// How the game core, the table view and the network side reach the Schafkopf rules: the
// game's one record.
#include "core/actionmenu.h"
#include "core/central.h"
#include "core/gamehooks.h"
#include "core/tutorialscript.h"
#include "core/gsimage.h"
#include "core/ingamepanel.h"
#include "core/outside.h"
#include "core/results.h"
#include "framework/korvex.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_look.h"
#include "games/schafkopf/schafkopf_table.h"
#include "games/schafkopf/schafkopfki.h"
#include "games/schafkopf/schafkopfki_knowledge.h"
#include "games/trickrules/trickplay.h"

namespace schafkopf {

void gaincells(std::vector<std::string>& cells, std::string& label, bool) {
  auto& gs = central::cg().gs;
  const int32_t cents = central::gameblock<central::TSchafkopfBlock>(gs).options.centsperpoint;
  for (size_t s = 1; s < cells.size() && s <= 6; ++s) {
    gs.hsvalue[s] = gs.score[s];
    cells[s] = "!" + central::moneycell(gs.hsvalue[s], cents);
  }
  label = central::linktext("f_dialog_gewinn") + " [" + std::to_string(cents) + " ct/Pkt]";
}

void resultlayout() {
  const bool tariff = table::block().options.centsperpoint > 0;
  central::placeresultrows(357, tariff ? 58 : 40, tariff ? 407 : 401);
}

// The badges after a seat's status picture: the declarer's contract suit (a Solo's over the
// picture, another kind's beside it; a Sauspiel's called suit is no badge) and tout. While
// the auction runs, its best bid stands for the contract.
void platebadges(int seat, central::TPlateBadgeRow& row) {
  const central::TSchafkopfBlock& b = table::block();
  const int phase = central::cg().gs.phase;
  const bool auction = phase == phAuction || phase == phChoice;
  const TContract& c = auction ? b.bestbid : b.contract;
  const int declarer = auction ? b.auctiondeclarer : b.declarer;
  if (seat != declarer || c.kind == kNone) return;
  if (c.suit >= 1 && c.suit <= 4 && c.kind != kSauspiel) {
    if (c.kind != kSolo) row.count += seat == 1 ? 2 : 1;
    row.items.push_back({central::panelids().gametypetexture[c.suit], c.kind == kSolo, false});
  }
  if (c.tout != 0) {
    ++row.count;
    row.items.push_back({central::form().picture("f_tout.jpg"), false, false});
  }
}

void registergame() {
  central::TGameHooks hooks;
  hooks.name = "Schafkopf";
  hooks.highscorelists = {"Unter 12 Spiele", "12 bis 25 Spiele", "Über 25 Spiele"};
  // A trick game of four seats with its trumps; the first deal of a match pauses before the
  // auction. The table: the open trick's cards one height step apart, laid out again when
  // the card size, quality or view changes; the view of a loaded game; the table view's rule
  // questions.
  trickrules::fourseatrecord(hooks, istrump, {layouttrick, restoreview, trickcardstep, canplaycard, canfollow});
  // A computer player has one of two voices of its sex.
  hooks.traits.twovoices = true;
  // The panel: two markers beside the contract picture, then the game's status pictures.
  hooks.traits.statuslayout = central::TGameTraits::statusmarkers;
  // Three card-face styles: Französisch, Bayerisch, Deutsch; the status pictures of a
  // running game follow the style.
  hooks.display.threefacestyles = true;
  hooks.display.envloaded = [] {
    if (central::cg().gs.phase == central::kPhasePlay) showstatus();
  };

  // The rules.
  hooks.step = step;
  hooks.newgame = newgame;
  // The computer player: its turn, and the observer every accepted move passes through.
  hooks.aiturn = schafkopfki::aiturn;
  hooks.observemove = schafkopfki::observemove;
  hooks.resultlist1 = resultlist1;
  hooks.matchover = matchover;
  hooks.resultlist2 = resultlist2;
  hooks.highscoretext = highscoretext;
  // The match list shows each seat's gain while a tariff is played.
  hooks.gainrow = [] { return table::block().options.centsperpoint != 0; };
  hooks.gaincells = gaincells;
  // The result dialog: the totals' height with a tariff row.
  hooks.widelayout = resultlayout;
  hooks.builddeck = builddeck;
  hooks.tricknumber = [] { return int(table::block().tricknumber); };

  // The action menu, the panel's status pictures and the spoken call of the ace.
  hooks.menurows = central::menurows::schafkopf;
  hooks.menuhover = menuhover;
  hooks.contractrank = [](int kind, bool tout) {
    return contractrank(TContract{uint8_t(kind), 0, 0, uint8_t(tout), ""});
  };
  hooks.menubuttons = [](central::TMenuButtons& b) { b = {{{105, -80}, {105, 30}, {105, 140}, {105, 250}}}; };
  hooks.statuspictures = showstatus;
  // The plates: the forehand note while the auction has not passed its first bidder, the
  // contract's badges.
  hooks.forehandnow = isforehandnow;
  hooks.announcementstate = [] { return int(table::block().biddercount); };
  hooks.platebadges = platebadges;
  hooks.spokenkey = [](std::string& key, const std::string& path) {
    const std::string sauspiel = kindname(kSauspiel) + "-";
    if (key.compare(0, sauspiel.size(), sauspiel) == 0) callvoice(key, path, key.substr(sauspiel.size()));
  };
  hooks.table = tablelook();
  // The tutorial's scripts wait for the contract's stage as well (the round's third value).
  tutorial::TTutorialFacts facts;
  facts.statecode = [] { return 100 * central::cg().gs.roundval[3]; };
  facts.cards = tutorial::TCardsFamily::schafkopf;
  tutorial::registerfacts(central::gidschafkopf, facts);
  // The main window: the option dialog with the computer players' page, the self-play's
  // table, the voices' sample, the developer's probes, the last-trick button and the game
  // menu's title.
  hooks.optionpage = optionpage;
  hooks.optiondialoggroup = central::TOptionDialogGroup::afterlist;
  hooks.optiondialogplace = 5;
  hooks.netrows = netrows();
  hooks.netlabelrise = 15;
  hooks.applynetrules = applynetrules;
  hooks.netoptionline = netoptionline;
  hooks.computerpage = true;
  hooks.selfplaytable = selfplaytable;
  hooks.voicephrase = "Weiter";
  hooks.developerword = developerword;
  hooks.testposition = testposition;
  hooks.lasttrickbutton = true;
  hooks.owntitle = true;
  hooks.aspectrelayout = true;
  central::registergame(central::gidschafkopf, hooks);
  // The block travels in saved games.
  central::registergsblock(central::gidschafkopf, {writeblock, readblock});
}

}  // namespace schafkopf
