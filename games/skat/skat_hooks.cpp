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
#include "games/skat/skat_net.h"
#include "games/skat/skat_optionpage.h"
#include "games/skat/skat_save.h"
#include "games/skat/skat_options.h"
#include "games/skat/skat_score.h"
#include "games/skat/skat_view.h"
#include "games/skat/skatki.h"
#include "core/glu.h"
#include "core/gsimage.h"
#include "core/gtool.h"
#include "core/skat_1.h"
#include "games/skat/skatblock.h"

namespace skat {

namespace {

// The developer panel's fixed test position, before the first trick: the three hands pooled
// and sorted by value from the highest, seat 1 takes the ten lowest, the other twenty are
// shuffled and go ten each to seats 2 and 3. The cards change; the slots keep their ids.
void testposition() {
  constexpr int hand = 10;
  typen::THand pool;
  for (int seat = 1; seat <= 3; ++seat) {
    const typen::TSpieler& s = glu::stacks()[seat];
    if (s.anz != hand) return;
    for (int i = 1; i <= hand; ++i) pool.k[++pool.anz] = typen::TCard{s.slot[i].card.rank, s.slot[i].card.suit, 0};
  }
  gtool::sorthand(pool, 1, 0, 0);
  typen::THand rest;
  for (int i = 1; i <= 2 * hand; ++i) rest.k[++rest.anz] = pool.k[i];
  skat_1::shufflehand(rest);
  const auto deal = [](int seat, const typen::THand& from, int first) {
    typen::TSpieler& s = glu::stacks()[seat];
    for (int i = 1; i <= hand; ++i) {
      s.slot[i].card.rank = from.k[first + i - 1].rank;
      s.slot[i].card.suit = from.k[first + i - 1].suit;
    }
  };
  deal(1, pool, 2 * hand + 1);
  deal(2, rest, 1);
  deal(3, rest, hand + 1);
}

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

// The self-play's table: every rule on (Rum, Spitze, Kontra up to Hirsch after the game is
// announced, Bock and Ramsch with all their triggers, Schieberamsch with Grand Hand, Jungfrau
// and jacks pushed), standard scoring, and a match that does not end.
void selfplaytable() {
  central::TSkatOptions& o = block().skopt;
  o.mitrum = o.mitspitze = o.bockramsch = o.ramschkeiner = o.grandhand = o.jungfrau = o.bubenschieben = 1;
  o.kontrare = 1;
  o.kontrastufen = 3;
  o.kontrawann = 1;
  o.bockeingepasst = o.bockkontra = o.bockgrandgewonnen = o.bockgrandverloren = 1;
  o.bock6060 = o.bockueber100 = o.bockschneider = o.bockabschluss = 1;
  o.durchmarsch = o.skatmeisteaugen = 1;
  o.wertung = 1;
  o.eigenedauer = 1;
  o.spiele = 1000000;
}

// A game played out keeps the deck's 120 card points: the tricks of both parties and the
// skat, or in Ramsch the seats' tricks and the skat.
std::string selfplaycheck(const central::TGameResult&) {
  const central::TSkatBlock& b = block();
  if (b.sk.spielart == tOverbid || b.sk.spielart == tPassedIn || b.flow.fruehverloren) return {};
  int cards = 0;
  for (int s = 1; s <= 3; ++s) {
    const typen::TSpieler& pile = glu::stacks()[s + 6];
    for (int i = 1; i <= pile.anz; ++i) cards += kartenwert(pile.slot[i].card.rank);
    const typen::TSpieler& hand = glu::stacks()[s];
    for (int i = 1; i <= hand.anz; ++i) cards += kartenwert(hand.slot[i].card.rank);
  }
  for (int stack : {int(talonstack), int(tablestack)}) {
    const typen::TSpieler& st = glu::stacks()[stack];
    for (int i = 1; i <= st.anz; ++i) cards += kartenwert(st.slot[i].card.rank);
  }
  if (cards != 120) return "die Karten z\xe4hlen " + std::to_string(cards) + " Augen";
  return {};
}

}  // namespace

void recordslots(central::TGameHooks& h) {
  h.cardrules.gametype = [] { return int(block().skspiel.spielart); };
}

void recordtraits(central::TGameHooks& h) {
  using Traits = central::TGameTraits;
  h.name = "Skat";
  h.highscorelists = {"f_highscore_skat_isko", "f_highscore_skat_nichtisko", "f_highscore_skat_über"};
  h.menurows = central::menurows::skat;
  h.look.panelnudge = korvex::TGameLook::Nudge::skat;
  h.look.scaledpanelshift = true;
  h.look.tabledialogunsaved = true;
  h.look.skatsymbols = true;
  h.traits.trickgame = true;
  // The answer row and its info line stand above the hand, whose cards reach down to the
  // screen's foot.
  h.traits.answerup = 225;
  // The sort column stands at the right end beside the hand: the answer row ends left of it.
  h.traits.answerrightroom = 60;
  h.traits.nocardcoin = true;
  h.traits.timeoutdropsdrag = true;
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
  h.traits.minseats = h.traits.maxseats = 3;
  h.display.cardscalefactor = 0.96f;
  h.display.largerfromabove = h.display.dimsunplayable = h.display.shortdeck = true;
  h.display.nochips = true;
  h.table = tablelook();
  h.voicephrase = "18";
  h.keepsstrength = true;
  h.sortpanel = central::TGameHooks::SortPanel::suits;
  h.sortbygame = sortownhand;
  // The developer panel's statistics: the Null games and the other games won and lost.
  h.testposition = testposition;
  h.developerstats = [] {
    const central::TGameState& g = central::cg().gs;
    const std::string br = "\n\r", n = std::to_string(g.gamecount);
    const auto c = [&g](int k) { return std::to_string(g.matchstat[k]); };
    return n + br + "stat0(nullwin): " + c(3) + ", stat1(nullloose): " + c(4) + br + "stat2(won): " + c(1) +
           ", stat3(lost): " + c(2) + br + ">>" + n + "<<";
  };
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
  // The computer player, and the self-play's table and check.
  record.aiturn = skatki::aiturn;
  // A card played to the trick lies half a unit above the one before it (as a loaded game
  // lays the trick out again).
  record.tricknumber = [] { return int(block().stichfolge.anz); };
  record.trickstep = [] { return 0.5f; };
  record.selfplaytable = selfplaytable;
  record.selfplaycheck = selfplaycheck;
  // The end of a game: its result, the match line and end, the highscores.
  record.resultlist1 = resultlist1;
  record.resultlist2 = resultlist2;
  record.matchover = matchover;
  record.highscoretext = highscoretext;
  // The option dialog's events.
  record.optionschanged = optionschanged;
  record.optiondialoggroup = central::TOptionDialogGroup::firstmenus;
  record.optiondialogplace = 1;
  // The table: the open game's hand, the panel after a phase, the view of a loaded game.
  record.showhandopen = [](int stack) { return showhandopen(stack, false); };
  record.statuspictures = [] {
    showgametype();
    updatehud();
  };
  record.restoreview = [](int) { restoreview(); };
  // Network play: the rows of the network dialog, the block from the host's rules, and the
  // dealer in the state text the programs compare.
  record.netrows = netrows();
  record.applynetrules = applynetrules;
  record.netoptionline = netoptionline;
  record.statedealer = [] { return int(block().skreiz.geber); };
  // Skat's option dialog is built in this edition too (its number is part of the dialog-state
  // files): its page stands in Skat's record.
  registeroptionpage();
  // The block travels in saved games.
  central::registergsblock(central::gidskat, {writeblock, readblock});
}

}  // namespace skat
