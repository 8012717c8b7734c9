// The action menu of every question: permissions, buttons with their values, the info line.
#include "core/actionmenu.h"

#include "core/central.h"
#include "core/ingamepanel.h"
#include "framework/korvex.h"

namespace central {
namespace {

MenuLinks thelinks;

}  // namespace

MenuLinks& menulinks() { return thelinks; }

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
  if (thelinks.situationhelp) thelinks.situationhelp();
}

void TCG::hideactionmenu() {
  korvex::TKVXApplication* app = links().app;
  const int d = panelids().ingamedialog;
  if (app && app->diags.valid(d)) app->hidedialog(d);
}

}  // namespace central
