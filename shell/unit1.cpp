/*
 * Answers small state questions and carries out main-form actions by combining the core's state
 * with the dialogs of the glapp form. The form may be absent: the view questions then answer false
 * and the dialog work is skipped, while network closing and the choice of game still go ahead.
 * Actions look their dialogs or elements up before changing them.
 */
#include "shell/unit1.h"

#include <algorithm>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "framework/korvex.h"
#include "shell/glapp.h"

namespace Unit1 {


namespace {

korvex::TKVXApplication* application() { return glapp ? &glapp->app : nullptr; }

}  // namespace

bool isnetgame() { return central::net().isnetgame(); }
bool isnetgameorended() { return isnetgame() || central::net().ended(); }
bool istopview() { return glapp && glapp->perspective == 1; }
bool issideview() { return glapp && glapp->perspective == 2; }
bool alwaystrue() { return true; }

// Hiding hands the focus back before the view disappears; showing leaves the current dialog alone.
void showlasttrick(bool show) {
  korvex::TKVXApplication* app = application();
  if (!app || !app->diags.valid(glapp->di_letzterstich)) return;
  const int32_t ingame = glapp->di_ingamedialog;
  if (!show && app->diags.valid(ingame) && app->dialog(ingame).visible) {
    // Both the application and its dialog list keep a current dialog, so the two are set together.
    app->curdialog = ingame;
    app->diags.activedialog = ingame;
  }
  app->setdialogvisible(glapp->di_letzterstich, show ? 1 : 0);
  glapp->hintunderlasttrick(show);
}

// The modal loop and panels are dealt with even when no network game is on.
void leavenetgame() {
  korvex::TKVXApplication* app = application();
  if (app) {
    app->modalflag = 0;
    if (app->diags.valid(glapp->di_ipanel)) app->hidedialog(glapp->di_ipanel);
    if (app->diags.valid(glapp->di_textpanel)) app->hidedialog(glapp->di_textpanel);
  }
  if (!isnetgame()) return;
  central::INet& net = central::net();
  // Both roles are read before either is closed, so closing the server cannot change whether the
  // client is closed too.
  const bool host = net.hosting(), client = net.connected();
  if (host) net.closeserver();
  if (client) net.closeclient();
}

void applyperspective() {
  if (central::cg().gs.animwait) return;
  korvex::TKVXApplication* app = application();
  if (!app || !app->haselement(glapp->di_anzeige, glapp->i_perspective)) return;
  int32_t& perspective = glapp->perspective;
  const int32_t before = perspective;
  const int32_t d = glapp->di_anzeige, e = glapp->i_perspective;
  if (central::cg().gs.tutorial) {
    app->setenabled(d, e, 0);
    // The forced index is read back below like a player's choice, so the tutorial shares the path
    // that lays the table out again.
    app->settopindex(d, e, 2);
  } else {
    app->setenabled(d, e, 1);
  }
  perspective = app->gettopindex(d, e);
  // An unchanged value stops here, which spares a new layout on every call.
  if (perspective == before) return;
  central::view().layouttable(false);
  // The trick of the running game is laid out again by the game itself.
  const central::TGameHooks& hooks = central::currenthooks();
  // The hook runs after the general layout, so the game's own placement is the one that stays.
  if (hooks.layouttable) hooks.layouttable();
}

void selectgame(int game, int element) {
  central::cg().choosegame(game);
  korvex::TKVXApplication* app = application();
  if (!app) return;
  Tglapp& g = *glapp;
  // A game with several main-menu buttons learns which one was pressed (the first when none
  // was) and is named after it.
  if (const central::TGameHooks& chosen = central::gamehooks(std::clamp(game, 0, kGames - 1)); chosen.chooseentry) {
    const auto k = static_cast<size_t>(std::clamp(game, 0, kGames - 1));
    const int32_t first = g.i_spielbutton[k];
    // With a first button of 40 and three entries, element 41 gives entry 1; 43 lies past the end
    // and gives 0.
    const int entry = first > 0 && element >= first && element < first + g.spielentries[k] ? element - first : 0;
    chosen.chooseentry(entry);
    if (chosen.entries) {
      // The hook gets copies filled with the current names, which are stored back afterwards with
      // the title cut to 50 characters.
      std::string title = g.gamenames[k], topic = g.gamekeys[k], code = g.gamecodes[k];
      chosen.entries(title, topic, code);
      g.gamenames[k] = title.substr(0, 50);
      g.gamekeys[k] = topic;
      g.gamecodes[k] = code;
    }
  }
  const int32_t a = g.di_anzeige;
  // The card-face selectors of the display options: a game chooses between French and German
  // faces, or among three styles; the other games keep French faces and show neither
  // selector.
  const central::TGameHooks& record = central::gamehooks(std::clamp(game, 0, kGames - 1));
  // The label and both selectors must exist before any of them is changed.
  if (app->haselement(a, g.i_cardfacelabel) && app->haselement(a, g.i_cardface1) &&
      app->haselement(a, g.i_cardface2)) {
    const bool two = record.twofacestyles, three = record.display.threefacestyles;
    app->setenabled(a, g.i_cardfacelabel, 1);
    app->setvisible(a, g.i_cardfacelabel, two || three ? 1 : 0);
    showtree(*app, a, g.i_cardface1, two ? 1 : 0);
    showtree(*app, a, g.i_cardface2, three ? 1 : 0);
  }
  // The game menu is titled with the game's name.
  const int32_t m = g.di_gamemenu;
  if (app->haselement(m, 1)) {
    app->setcaption(m, 1, g.gamenames[static_cast<size_t>(game)]);
    // Both lines are cleared first, so a game without a subheading does not show the previous
    // game's.
    for (const int32_t line : {g.i_gm_heading, g.i_gm_subheading})
      if (app->haselement(m, line)) app->setcaption(m, line, "");
    if (!record.menusubheading.empty() && app->haselement(m, g.i_gm_subheading))
      app->setcaption(m, g.i_gm_subheading, record.menusubheading);
    korvex::TKVXElement& title = app->element(m, 1);
    if (record.owntitle) {
      title.scale = 2.0f;
    } else {
      title.scale = 2.2f;
      title.y = 12;
    }
  }
  // The menu opens last, once its title and lines are set.
  app->opendialog(m);
}

icardai::TAbstractCardAIImpl* getCardAIByType(int game) { return central::getCardAIByType(game); }

}  // namespace Unit1
