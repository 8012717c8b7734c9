#include "games/skat/skat_hooks.h"

#include <string>
#include <vector>

#include "core/actionmenu.h"
#include "core/central.h"
#include "core/results.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skat_flow.h"
#include "games/skat/skat_look.h"
#include "games/skat/skat_menu.h"
#include "games/skat/skat_optionpage.h"
#include "games/skat/skat_save.h"
#include "games/skat/skat_options.h"
#include "games/skat/skat_score.h"
#include "games/skat/skat_view.h"
#include "core/gsimage.h"
#include "games/skat/skatblock.h"

namespace skat {

namespace {

// The money row at the Skat rate 1..4 (1/10, 1/4, 1/2, 1 cent per point; another rate as 1).
void gaincells(std::vector<std::string>& cells, std::string& label, bool scoretable) {
  if (!block().money) return;
  static constexpr const char* rates[] = {"[1/10 ct pro Punkt]", "[1/4 ct pro Punkt]", "[1/2 ct pro Punkt]",
                                          "[1 ct pro Punkt]"};
  const int r = block().moneyrate;
  const int rate = r >= 1 && r <= 4 ? r : 1;
  for (size_t s = 1; s < cells.size(); ++s) {
    const std::string lead = scoretable || s == 1 ? "!" : s == 2 ? "! " : "!  ";
    cells[s] = lead + central::skatmoneycell(central::cg().gs.hsvalue[s], rate);
  }
  label = central::linktext("f_dialog_gewinn") + " " + rates[rate - 1];
}

}  // namespace

void recordslots(central::TGameHooks& h) {
  h.cardrules.gametype = [] { return int(block().skspiel.spielart); };
}

void recordtraits(central::TGameHooks& h) {
  using Traits = central::TGameTraits;
  h.name = "Skat";
  h.menurows = central::menurows::skat;
  h.look.panelnudge = korvex::TGameLook::Nudge::skat;
  h.look.scaledpanelshift = true;
  h.look.tabledialogunsaved = true;
  h.look.skatsymbols = true;
  h.traits.trickgame = true;
  h.traits.nocardcoin = true;
  h.traits.keepsbubbles = true;
  h.traits.scoretableline = Traits::ScoreTableLine::none;
  h.traits.ownstackcopy = true;
  h.traits.trickflight = Traits::TrickFlight::talondive;
  h.traits.eightranks = true;
  h.timeoutfirstbutton = [](int sit) {
    return sit == '2' || sit == '7' || sit == '8' || sit == '9' || sit == '<' || sit == 'B' || sit == 'C';
  };
  h.gainrow = [] { return true; };
  h.gaincells = gaincells;
  // The winner's sound only for a won game of the declarer's in game types 0 and 14.
  h.winsound = [](const central::TGameResult&) {
    const central::TSkatBlock& b = block();
    return b.declarerwon && (b.sk.spielart == tOverbid || b.sk.spielart == tNoGame);
  };
  h.display.cardscalefactor = 0.96f;
  h.display.largerfromabove = h.display.dimsunplayable = h.display.shortdeck = true;
  h.display.nochips = true;
  h.table = tablelook();
  h.voicephrase = "18";
  h.keepsstrength = true;
  h.sortpanel = central::TGameHooks::SortPanel::suits;
  recordslots(h);
}

void registergame() {
  central::TGameHooks& record = central::gamerecord(central::gidskat);
  recordtraits(record);
  record.builddeck = builddeck;
  record.canplaycard = [](const typen::TCardSlot& slot) { return canplaycard(slot.card); };
  record.canfollow = [](typen::TCard a, typen::TCard b, int) { return canfollow(a, b); };
  record.anycard = allcardsenabled;
  // The rules: the step from the deal to the last trick, and a new game.
  record.step = step;
  record.newgame = newgame;
  // The end of a game: its result, the match line and end, the highscores.
  record.resultlist1 = resultlist1;
  record.resultlist2 = resultlist2;
  record.matchover = matchover;
  record.highscoretext = highscoretext;
  // The option dialog's events.
  record.optionschanged = optionschanged;
  // The table: the open game's hand, the panel after a phase, the view of a loaded game.
  record.showhandopen = [](int stack) { return showhandopen(stack, false); };
  record.statuspictures = [] {
    showgametype();
    updatehud();
  };
  record.restoreview = [](int) { restoreview(); };
  // Skat's option dialog is built in this edition too (its number is part of the dialog-state
  // files): its page stands in Skat's record.
  registeroptionpage();
  // The block travels in saved games.
  central::registergsblock(central::gidskat, {writeblock, readblock});
}

}  // namespace skat
