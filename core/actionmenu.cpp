// The action menu of every question: permissions, buttons with their values, the info line.
#include "core/actionmenu.h"

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool_cardnames.h"
#include "core/ingamepanel.h"
#include "core/menukit.h"
#include "core/netport.h"
#include "framework/korvex.h"

namespace central {
namespace {
MenuLinks thelinks;
}  // namespace

namespace menukit {

using Buttons = std::vector<std::pair<std::string, int>>;

// The three forms of a caption: "!" and a key's text, "! " and a key's text, "!" and a literal.
std::string keyed(const std::string& key) { return "!" + linktext(key); }
std::string spaced(const std::string& key) { return "! " + linktext(key); }
std::string lit(const std::string& s) { return "!" + s; }
// A value framed by the texts of two keys.
std::string between(const std::string& before, const std::string& value, const std::string& after) {
  return linktext(before) + value + linktext(after);
}

// The suit's name in the card-face style of the display options.
std::string suit(int k) { return thelinks.suitname ? thelinks.suitname(k) : gtool::suitname(k); }
std::string money(int32_t amount) { return links().moneytext ? linkmoney(amount) : std::to_string(amount); }

TGameState& gs() { return cg.gs; }

void inputs(uint8_t pick, uint8_t card, uint8_t menu) {
  gs().allowpick = pick;
  gs().allowcard = card;
  gs().menuopen = menu;
}

// Buttons with their permissions; set8 opens the menu.
void menu(uint8_t pick, uint8_t card, const Buttons& b) {
  set8(b);
  gs().allowpick = pick;
  gs().allowcard = card;
}

int valueindex(int v) {
  for (int k = 1; k <= gs().btncount; ++k)
    if (gs().btnvalue[k] == v) return k;
  return 0;
}
void dropvalue(int v) {
  if (const int k = valueindex(v)) removebutton(k);
}

const typen::TSpieler& seatstack() {
  const int ak = gs().akspieler;
  return glu::stacks[ak >= 1 && ak <= typen::maxstacks ? ak : 1];
}
bool holds(const typen::TSpieler& st, int rank, int suitno) {
  for (int i = 1; i <= st.anz; ++i)
    if (st.slot[i].card.rank == rank && st.slot[i].card.suit == suitno) return true;
  return false;
}

bool autoplay() { return links().autoplay && links().autoplay(); }

// Doubling questions of Skat and Schafkopf.
bool doublingrow(int kind) {
  switch (kind) {
    case 44:
      menu(0, 0, {{spaced("f_skat_kontra"), 1}, {spaced("f_skat_keinkontra"), -1}});
      return true;
    case 63:
      menu(0, 0, {{spaced("f_skat_re"), 2}, {spaced("f_skat_keinre"), -1}});
      return true;
    default:
      return false;
  }
}

// A card drawn from the seat's own pile (Go Fish, War).
bool drawrow(int kind) {
  if (kind != 124) return false;
  menu(1, 1, {{keyed("f_gofish_drawcard"), 124}});
  gs().pickpile1 = gs().akspieler;
  return true;
}

}  // namespace menukit

namespace {

using namespace menukit;

// A card of the suit that is neither Ober nor Unter (nor, then, a trump of a Sauspiel).
bool holdsplain(const typen::TSpieler& st, int suitno) {
  for (int i = 1; i <= st.anz; ++i) {
    const typen::TCard c = st.slot[i].card;
    if (c.suit == suitno && c.rank != typen::rJack && c.rank != typen::rQueen && c.rank >= typen::r7 &&
        c.rank <= typen::rAce)
      return true;
  }
  return false;
}
// May the seat call the ace of this suit in a Sauspiel: it holds a plain card of the suit
// and, unless it may call its own ace, not the ace itself.
bool callable(const typen::TSpieler& st, int suitno, bool ownace) {
  return holdsplain(st, suitno) && (ownace || !holds(st, typen::rAce, suitno));
}

// --- Schafkopf ---------------------------------------------------------------------------------

int rank(int kind, bool tout) {
  const TGameHooks& h = currenthooks();
  return h.contractrank ? h.contractrank(kind, tout) : 0;
}

// The game choice: which contracts the seat may still choose.
void gamechoicefilter(const TShkMenu& a) {
  const schafkopf::TOptions& o = gs().schafkopf.options;
  if (!o.tout)
    for (int k = gs().btncount; k >= 1; --k)
      if (gs().btntext[k].ends_with("out")) removebutton(k);
  if (!o.farbgeier) dropvalue(6);
  if (!o.farbwenz) dropvalue(5);
  if (!o.bettel) dropvalue(7);
  if (!(o.sie && a.hassie)) dropvalue(1);
  const typen::TSpieler& st = seatstack();
  bool ace = false;
  for (int s : {1, 2, 4}) ace = ace || callable(st, s, o.ownace);
  if (!ace || a.nosauspiel == 7) dropvalue(8);
  if (a.bidders >= 2) {
    // Only contracts above the best bid, or their tout form, may follow it.
    const schafkopf::TContract& best = gs().schafkopf.bestbid;
    const int bestrank = rank(best.kind, best.tout != 0);
    for (int k = gs().btncount; k >= 2; --k) {
      const int kind = gs().btnvalue[k];
      if (rank(kind, false) > bestrank) break;
      if (o.tout && rank(kind, true) > bestrank) {
        gs().btntext[k] = (gs().btntext[k] + "-Tout").substr(0, 80);
      } else {
        gs().btntext[k] = "X" + gs().btntext[k];
        removebutton(k);
      }
    }
  }
}

// The suit of a Sauspiel: an ace the seat may call, never hearts.
void suitfilter(const TShkMenu& a) {
  if (a.chosenkind != 8) return;
  const typen::TSpieler& st = seatstack();
  const bool ownace = gs().schafkopf.options.ownace != 0;
  for (int s = 4; s >= 1; --s)
    if (s == typen::sHearts || !callable(st, s, ownace)) dropvalue(s);
}

bool schafkopfrow(int kind) {
  switch (kind) {
    case 97:
      menu(0, 0, {{keyed("f_skat_spielansagen"), 96}, {keyed("f_skat_passen"), 43}});
      return true;
    case 94:
      menu(0, 0, {{lit("Tout"), 94}, {lit("Normal"), 95}});
      return true;
    case 93: {
      const TShkMenu a = ask(thelinks.schafkopf);
      if (a.bidders >= 1) {
        menu(0, 0, {{lit("Auch spielen"), 93}, {keyed("f_dialog_weiter"), 37}});
        std::string info = a.forehand ? "Sie spielen auf. " : "";
        if (a.bidders >= 2)
          info += cg.playerlabel(a.declarer, true) + ": " + a.bestbid;
        else
          info += cg.playerlabel(a.firstbidder, true) + " will spielen";
        gs().btntext[0] = lit(info).substr(0, 80);
      } else {
        menu(0, 0, {{lit("Spielen"), 93}, {keyed("f_dialog_weiter"), 37}});
      }
      return true;
    }
    case 91:
      menu(0, 0, {{lit(suit(1)), 1}, {lit(suit(2)), 2}, {lit(suit(3)), 3}, {lit(suit(4)), 4}});
      suitfilter(ask(thelinks.schafkopf));
      return true;
    case 92: {
      const TShkMenu a = ask(thelinks.schafkopf);
      if (a.raiseround)
        menu(0, 0, {{lit("Passen"), 43}, {lit("Sie"), 1}, {lit("Farbsolo"), 2}, {lit("Wenz"), 3}, {lit("Geier"), 4},
                     {lit("Farbwenz"), 5}, {lit("Farbgeier"), 6}, {lit("Bettel"), 7}});
      else
        menu(0, 0, {{lit("Sie"), 1}, {lit("Farbsolo"), 2}, {lit("Wenz"), 3}, {lit("Geier"), 4}, {lit("Farbwenz"), 5},
                     {lit("Farbgeier"), 6}, {lit("Bettel"), 7}, {lit("Sauspiel"), 8}});
      gamechoicefilter(a);
      return true;
    }
    case 90:
      menu(0, 0, {{lit("Sauspiel"), 90}, {lit("Solo"), 88}, {lit("Passen"), 43}});
      return true;
    case 47:
      inputs(0, 1, 0);
      return true;
    default:
      return false;
  }
}

// --- Doppelkopf --------------------------------------------------------------------------------

bool doppelkopfrow(int kind) {
  const TDokMenu d = ask(thelinks.doppelkopf);
  switch (kind) {
    case 120:
      menu(0, 0, {{lit("Mitnehmen"), 120}, {lit("Nicht mitnehmen"), 0}});
      return true;
    case 118: {
      inputs(0, 1, 0);
      const int talon = glu::stacks[11].anz;
      if (talon > 0) gs().allowpick = 1;
      if (talon == 3) menu(1, 0, {{keyed("f_dialog_fertig"), 37}});
      return true;
    }
    case 47: {
      Buttons b;
      if (d.canannounce) b.push_back({lit(d.announcement), 0});
      if (d.canschweine) b.push_back({lit("Schwein spielen"), 126});
      inputs(0, 1, 0);
      if (!b.empty()) menu(0, 1, b);
      return true;
    }
    case 89:
      menu(0, 0, {{lit(d.announcement), 89}, {lit("Keine Ansage"), 0}});
      return true;
    case 88: {
      Buttons b;
      if (d.solo8) b.push_back({lit(d.name8), 8});
      if (d.solo6) b.push_back({lit(d.name6), 6});
      if (d.solo5) b.push_back({lit(d.name5), 5});
      if (d.suitsolos)
        for (int s = 1; s <= 4; ++s) b.push_back({lit(suit(s)), s});
      if (d.fleischlos) b.push_back({lit("Fleischlos"), 7});
      menu(0, 0, b);
      return true;
    }
    case 66: {
      const typen::TSpieler& st = seatstack();
      int clubqueens = 0;
      for (int i = 1; i <= st.anz; ++i)
        if (st.slot[i].card.rank == typen::rQueen && st.slot[i].card.suit == typen::sClubs) ++clubqueens;
      const bool reservation = !d.plainrules || clubqueens >= 2 || d.canarmut || d.canschmeissen;
      Buttons b = {{keyed("f_skat_gesund"), 66}};
      if (reservation) b.push_back({keyed("f_skat_vorbehalt"), 84});
      if (d.canschweine) b.push_back({lit("Schwein"), 126});
      menu(0, 0, b);
      return true;
    }
    case 84: {
      // The solo first, unless no solo kind is allowed (no button may lead to a question
      // without buttons), then the Hochzeit of a seat with both queens of clubs.
      Buttons b;
      if (!d.plainrules) {
        if (d.soloduty)
          b.push_back(d.firstsolo ? std::make_pair(lit("Pflichtsolo"), 85) : std::make_pair(lit("Lustsolo"), 86));
        else
          b.push_back({lit("Solo"), 86});
      }
      if (d.wedding) b.push_back({lit("Hochzeit"), 87});
      Buttons extra;
      if (d.canarmut) extra.push_back({lit("Armut"), 118});
      if (d.canschmeissen) extra.push_back({lit("Schmeissen"), 119});
      // Passing after announced Schweine, when a solo could be played and the seat is not
      // forced into its compulsory solo.
      if (d.passingrule == 2 && d.passing && !d.plainrules && gs().akspieler != d.namedseat &&
          (!d.soloduty || !d.firstsolo || !d.secondflag))
        extra.push_back({lit("Passen"), 43});
      for (size_t k = 0; k < extra.size() && k < 2; ++k) b.push_back(extra[k]);
      menu(0, 0, b);
      return true;
    }
    default:
      return false;
  }
}

// --- Poker and Blackjack -------------------------------------------------------------------------

// --- Skat ----------------------------------------------------------------------------------------

// --- Jass, Schnapsen, Hearts -----------------------------------------------------------------

// --- Mau Mau -----------------------------------------------------------------------------------

// --- Rummy and Canasta ----------------------------------------------------------------------

// --- Go Fish, Old Maid and War -------------------------------------------------------------

// The row of the running game for the kind; false when the game has none.
bool gamerow(int kind) {
  const TGameHooks& h = currenthooks();
  return h.menurows && h.menurows(kind);
}

}  // namespace

MenuLinks& menulinks() { return thelinks; }

namespace menurows {
bool schafkopf(int kind) { return schafkopfrow(kind) || doublingrow(kind); }
bool doppelkopf(int kind) { return doppelkopfrow(kind); }
}  // namespace menurows

void set8(const std::vector<std::pair<std::string, int>>& buttons) {
  TGameState& g = cg.gs;
  for (int k = 1; k <= 8; ++k) {
    const bool given = k <= int(buttons.size());
    g.btntext[k] = given ? buttons[size_t(k - 1)].first.substr(0, 80) : std::string();
    g.btnvalue[k] = int16_t(given ? buttons[size_t(k - 1)].second : 0);
  }
  g.btntext[0].clear();
  g.menuopen = 1;
  g.btncount = 8;
  for (int k = 2; k <= 8; ++k)
    if (g.btntext[k].empty()) {
      g.btncount = k - 1;
      break;
    }
}

void removebutton(int k) {
  TGameState& g = cg.gs;
  if (k < 1 || k > g.btncount) return;
  for (int m = k; m < g.btncount; ++m) {
    g.btntext[m] = g.btntext[m + 1];
    g.btnvalue[m] = g.btnvalue[m + 1];
  }
  g.btntext[g.btncount].clear();
  g.btnvalue[g.btncount] = 0;
  --g.btncount;
}

void TCG::actionmenu(int kind) {
  TGameState& g = gs;
  g.allowpick = 1;
  g.allowcard = 1;
  g.allowthird = 0;
  g.menuopen = 0;
  g.pickpile1 = 11;
  g.pickpile2 = 0;
  g.selectmode = 0;
  g.situation = kind;
  // A question without buttons offers none: no button of the question before stays behind
  // for the computer players or a move from the network to take.
  set8({});
  g.menuopen = 0;
  g.btncount = 0;
  if (currenthooks().menunote) currenthooks().menunote(kind);

  if (!gamerow(kind) && kind == 37) menu(0, 1, {{keyed("f_dialog_weiter"), 37}});

  if (thelinks.situationhelp) thelinks.situationhelp();
  // A network game asks the local player: the game menu and its neighbours make way for the
  // table.
  if (isnetgame() && g.akspieler == 1 && ask(thelinks.gamemenuvisible) && (g.allowcard || g.allowpick || g.menuopen) &&
      thelinks.clearview)
    thelinks.clearview();
}

void TCG::hideactionmenu() {
  korvex::TKVXApplication* app = links().app;
  const int d = panelids().ingamedialog;
  if (app && app->diags.valid(d)) app->hidedialog(d);
}

}  // namespace central
