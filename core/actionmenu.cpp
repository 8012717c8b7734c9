// The action menu of every question: permissions, buttons with their values, the info line.
#include "core/actionmenu.h"

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool_cardnames.h"
#include "core/ingamepanel.h"
#include "core/menukit.h"
#include "core/netport.h"
#include "core/outside.h"
#include "framework/korvex.h"

namespace central {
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
std::string suit(int k) { return texts().suitname(k); }
std::string money(int32_t amount) { return currenthooks().moneytext ? linkmoney(amount) : std::to_string(amount); }

TGameState& gs() { return cg().gs; }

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
  return glu::stacks()[ak >= 1 && ak <= typen::maxstacks ? ak : 1];
}
bool holds(const typen::TSpieler& st, int rank, int suitno) {
  for (int i = 1; i <= st.anz; ++i)
    if (st.slot[i].card.rank == rank && st.slot[i].card.suit == suitno) return true;
  return false;
}

bool autoplay() { return options().autoplay(); }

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

// The row of the running game for the kind; false when the game has none.
bool gamerow(int kind) {
  const TGameHooks& h = currenthooks();
  return h.menurows && h.menurows(kind);
}

}  // namespace


void set8(const std::vector<std::pair<std::string, int>>& buttons) {
  TGameState& g = cg().gs;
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
  TGameState& g = cg().gs;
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

  rules().situationhelp();
  // A network game asks the local player: the game menu and its neighbours make way for the
  // table.
  if (isnetgame() && g.akspieler == 1 && form().gamemenuvisible() && (g.allowcard || g.allowpick || g.menuopen))
    form().clearview();
}

void TCG::hideactionmenu() {
  korvex::TKVXApplication* app = links().app;
  const int d = panelids().ingamedialog;
  if (app && app->diags.valid(d)) app->hidedialog(d);
}

}  // namespace central
