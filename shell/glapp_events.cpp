// What the dialogs' elements do when the player activates them: the menus that lead into a
// game and back out of it, the start button and the preset buttons of the option dialogs, the
// answers of the action menu, the toolbar, and the result list that closes every game and
// leads to the next one or back to the game menu.
//
// The dispatcher (Tglapp::FormMouseWheelDown) hands every element activation to
// Tglapp::dialogevent; the first dialog that matches takes it.
#include <cstdio>
#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/ingamepanel.h"
#include "core/soundcontainer.h"
#include "framework/korvex.h"
#include "platform/sys/appshare.h"
#include "platform/sys/files.h"
#include "shell/appshare_ui.h"
#include "shell/glapp.h"
#include "shell/tableclicks.h"
#include "shell/tutorial.h"
#include "shell/mitspieler.h"
#include "shell/unit1.h"

namespace Unit1 {

using korvex::TKVXApplication;

namespace {

constexpr int kBackButton = 2;  // element 2 of a menu: its back or close button
constexpr int kStartButton = 2; // element 2 of a game option dialog: "Starten"
constexpr int kMatchEndSound = 18;

bool visibledialog(const TKVXApplication& app, int32_t d) { return app.diags.valid(d) && app.dialog(d).visible != 0; }

void closeif(TKVXApplication& app, int32_t d) {
  if (app.diags.valid(d)) app.closedialog(d);
}

void hideif(TKVXApplication& app, int32_t d) {
  if (app.diags.valid(d)) app.hidedialog(d);
}

// The game whose menus are open: the chosen game of the menus, never "none".
int chosengame() {
  const int g = central::cg().gs.menugame;
  return g >= 0 && g <= 17 ? g : central::cg().gameid;
}

}  // namespace

int actionslot(int element) {
  // Elements 1..29 of the action menu and the button slot each stands for.
  static constexpr int kSlots[30] = {0, 1, 1, 2, 1, 2, 3, 1, 2, 3, 4, 8, 1, 2, 3, 4,
                                     5, 6, 7, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 6};
  return element >= 1 && element <= 29 ? kSlots[element] : 0;
}

bool Tglapp::dialogevent(int32_t x, int32_t y) {
  TKVXApplication& a = app;
  if (netdialogevent(x, y)) return true;
  if (x == di_spielliste && resultlistevent(y)) return true;
  if (x == di_ingamedialog) {
    actionanswer(y);
    return true;
  }
  if (x == di_sortiermenu_romme) {
    const auto& sortorder = central::currenthooks().sortorder;
    if (sortorder && (y == i_rommesortsuit || y == i_rommesortrank)) sortorder(y == i_rommesortrank);
    return true;
  }
  if (x == di_farbsortiermenu_skat) {
    // "1".."4" sort for a suit game, "G" for Grand, "N" for Null.
    static constexpr int kTypes[7] = {0, 1, 2, 3, 4, 11, 10};
    const auto& sortbygame = central::currenthooks().sortbygame;
    for (size_t k = 1; k <= 6; ++k)
      if (sortbygame && y == i_skatsort[k]) sortbygame(kTypes[k]);
    return true;
  }
  if (x == di_letzterstich) {
    showlasttrick(!visibledialog(a, di_letzterstich));
    return true;
  }
  if (x == di_firstpanel) {
    toolbarevent(y);
    return true;
  }
  if (x == di_highscore) {
    if (y == kBackButton) closeif(a, di_highscore);
    return true;
  }
  if (x == di_credits) {
    if (y == kBackButton) {
      if (central::soundcontainer()) central::soundcontainer()->playmusic(false);
      closeif(a, di_credits);
    }
    return true;
  }
  if (getga(x) <= 17) {
    optiondialogevent(x, y);
    return true;
  }
  if (x == di_spieloptionen_dk2) {
    rulescopyevent(y);
    return true;
  }
  if (x == di_kontra || x == di_bockramsch || x == di_umgeld) {
    if (y == kBackButton) closeif(a, x);
    return true;
  }
  if (x == di_anzeige) {
    // "Zurück" takes the dialog's values over (the environment loads what changed) and
    // closes; every other element applies its own change at once.
    if (y == kBackButton) {
      loadenv(false, false);
      closeif(a, di_anzeige);
    } else {
      anzactualize(y);
    }
    return true;
  }
  if (x == di_optionsmenu) {
    if (y == kBackButton) closeif(a, di_optionsmenu);
    else if (y == i_om_grafik) a.showgraphicspage();
    else if (y == i_om_sound) a.showsoundpage();
    else if (y == i_om_anzeige && a.diags.valid(di_anzeige)) a.opendialog(di_anzeige);
    return true;
  }
  if (x == di_spielmenu) {
    spielmenuevent(y);
    return true;
  }
  if (x == di_neuesspiel) {
    if (y == kBackButton) closeif(a, di_neuesspiel);
    else if (y == i_ns_einzelspiel) CallEinzelspielDialog();
    return true;
  }
  if (x == di_gamemenu) {
    if (central::screenmode() != 0) return false;
    if (y == i_gm_neuesspiel) a.opendialog(di_neuesspiel);
    else if (y == i_gm_optionen) a.opendialog(di_optionsmenu);
    else if (y == i_gm_extras) {
      a.opendialog(di_extras);
    } else if (y == kBackButton) {
      if (appshare::edition != kAllGames) a.requestquit();
      else closeif(a, di_gamemenu);
    }
    return true;
  }
  if (x == di_extras) {
    if (y == kBackButton) closeif(a, di_extras);
    else if (y == i_ex_credits) opencredits();
    else if (y == i_ex_tutorial) {
      // The tutorial of the game whose menus are open.
      central::cg().gameid = uint8_t(chosengame());
      tutorial::openmenu(*this);
    }
    return true;
  }
  if (x == di_tutorial || x == di_netzmenu) {
    if (y == kBackButton) closeif(a, x);
    for (int c = 1; c <= 5 && x == di_tutorial; ++c)
      if (y == i_tut_chapter[size_t(c - 1)]) tutorial::choosechapter(*this, c);
    return true;
  }
  if (x == di_tutorialpanel) {
    tutorial::panelclick(y);
    return true;
  }
  if (x == di_hauptmenu) {
    for (int g = 0; g < kGames; ++g) {
      const int32_t first = i_spielbutton[size_t(g)];
      if (first > 0 && y >= first && y < first + std::max(1, spielentries[size_t(g)])) {
        selectgame(g, y);
        return true;
      }
    }
    if (y == 1) opencredits();
    else if (y == i_hm_ende) a.requestquit();
    return true;
  }
  return false;
}

int32_t Tglapp::wayback(int32_t d) const {
  const TKVXApplication& a = app;
  if (d <= 0 || !a.diags.valid(d)) return 0;
  const int g = getga(d);
  if (g <= 17) return i_zurueck[size_t(g)];
  if (d == di_highscore) return appshare::highscoreelements().back;
  if (d == di_hauptmenu) return i_hm_ende;
  // The result list leads back only when it was opened from the in-game menu; at the end of
  // a game its button leads on.
  if (d == di_spielliste) {
    const std::string back = app.gettext("*Zurück").substr(0, 26);
    return !back.empty() && app.getcaption(d, i_resultweiter, false) == back ? i_resultweiter : 0;
  }
  if (d == a.appopt.di_kvxopt) return a.appopt.i_o_back;
  // Element 2 of the menus and the large dialogs is their back or close button.
  for (const int32_t m : {di_gamemenu, di_neuesspiel, di_optionsmenu, di_anzeige, di_spielmenu, di_extras, di_tutorial,
                          di_hilfe, di_credits, di_speichern, di_laden, di_kontra, di_bockramsch, di_umgeld,
                          di_netzmenu, a.appopt.di_kvxgrafik})
    if (d == m) return kBackButton;
  return 0;
}

bool Tglapp::goback() {
  TKVXApplication& a = app;
  const int32_t d = a.curdialog, e = wayback(d);
  if (e <= 0 || !a.haselement(d, e) || !visibledialog(a, d)) return false;
  const korvex::TKVXElement& el = a.element(d, e);
  if (el.visible != 1 || el.enabled == 0) return false;
  a.activate(d, e);
  return true;
}

void Tglapp::opencredits() {
  if (!app.diags.valid(di_credits)) return;
  if (app.haselement(di_credits, 3)) app.element(di_credits, 3).offset = -100.0f;
  app.opendialog(di_credits);
}

void Tglapp::CallEinzelspielDialog() {
  using central::cg;
  for (uint8_t& b : cg().netbytes) b = 0;
  const int g = chosengame();
  const int32_t d = di_spieloptionen[size_t(g)];
  if (!app.diags.valid(d)) return;
  // The game refreshes its dialog before it opens (element 0).
  const central::TGameHooks& hooks = central::gamehooks(g);
  if (hooks.optionschanged) hooks.optionschanged(0, 0);
  if (i_tabs[size_t(g)] > 0) app.settabpage(d, i_tabs[size_t(g)], 1);
  app.opendialog(d);
}

void Tglapp::startmatch(int game) {
  using central::cg;
  // The hint of a menu element the pointer last stood on does not stay over the table.
  if (app.hinton) app.leaveelement(app.hintdialog, app.hintelement);
  cg().setmenubutton(1);
  central::leavevariants();
  cg().settutorial(false);
  cg().newgame(game, false);
}

void Tglapp::start_neuesspiel(int kind, bool force) {
  if (central::screenmode() != 0 && !force) return;
  if (kind != 1 && kind != 3) return;
  if (formlinks.loadenv) formlinks.loadenv(0, 1);
  hideif(app, di_spieloptionen[size_t(chosengame())]);
  startmatch(central::cg().gameid);
}

void Tglapp::optiondialogevent(int32_t x, int32_t y) {
  TKVXApplication& a = app;
  // The page buttons, and "Zurück" (which leaves the computer-player page for the general one).
  if (mitspieler::pagebutton(*this, x, y)) return;
  const int g = getga(x);
  if (y == i_zurueck[size_t(g)]) {
    closeif(a, x);
    return;
  }
  if (y == kStartButton) {
    hideif(a, x);
    startmatch(central::cg().gameid);
    return;
  }
  const int cur = central::cg().gameid;
  const bool current = cur <= 17 && x == di_spieloptionen[size_t(cur)];
  const std::string preset = sys::data_folder() + "settings/di_" + std::to_string(x);
  if (current && i_standardregeln2[size_t(cur)] > 0 && y == i_standardregeln2[size_t(cur)]) {
    a.loaddco(x, preset + "_def2.dco", 3);
    return;
  }
  if (current && i_standardregeln[size_t(cur)] > 0 && y == i_standardregeln[size_t(cur)])
    a.loaddco(x, preset + "_def.dco", 2);
  // The game hears which option changed: the element, and whether it is the first entry of
  // its option group.
  const central::TGameHooks& hooks = central::gamehooks(g);
  if (!hooks.optionschanged) return;
  const int parent = a.haselement(x, y) ? a.element(x, y).parent : 0;
  hooks.optionschanged(y, parent > 0 && y - 1 == parent ? 1 : 0);
}

void Tglapp::actionanswer(int32_t element) {
  TKVXApplication& a = app;
  using central::cg;
  if (!a.haselement(di_ingamedialog, element)) return;
  const uint8_t type = a.element(di_ingamedialog, element).type;
  if (type != korvex::et_button && type != korvex::et_label) return;
  // An amount button changes the bet in placement; the question is asked again with it.
  const auto& hooks = central::currenthooks();
  for (int k = 1; k <= 4; ++k)
    if (element == central::panelids().raisepanel[k] && hooks.amountclick) {
      if (hooks.amountbutton && hooks.amountbutton(k)) {
        hooks.amountclick(k);
        cg().actionmenu(cg().gs.situation);
        cg().updatehud(false, false);
      }
      return;
    }
  const int slot = actionslot(element);
  if (slot < 1 || slot > 8) {
    a.messagebox("Error in di_dialog input: i=" + std::to_string(slot), "", korvex::mb_ok);
    return;
  }
  tableclicks::answer(slot);
}

void Tglapp::toolbarevent(int32_t element) {
  TKVXApplication& a = app;
  if (element == i_menubtn) {
    if (central::screenmode() == 0) a.requestquit();
    else openingamemenu();
  } else if (element == i_lasttrickbtn) {
    showlasttrick(!visibledialog(a, di_letzterstich));
  } else if (element == i_chatbtn) {
    if (visibledialog(a, di_chatpanel)) closechatline();
    else openchatline();
  } else if (element == i_namebtn) {
    seatnames = seatnames == 0 ? 1 : 0;
  }
}

void Tglapp::openingamemenu() {
  TKVXApplication& a = app;
  using central::cg;
  if (!isnetgame()) cg().setmenubutton(2);
  const int32_t d = di_spielmenu;
  if (!a.diags.valid(d)) return;
  closechatline();
  const bool tutorial = cg().gs.tutorial != 0;
  if (tutorial && a.diags.valid(di_tutorialpanel)) a.hidedialog(di_tutorialpanel);
  const std::string name = gamenames[size_t(cg().gameid <= 17 ? cg().gameid : 18)];
  const bool poker = name == "Texas Hold'em Poker";
  if (a.haselement(d, i_sm_heading)) a.setcaption(d, i_sm_heading, poker ? "Texas Hold'em" : "");
  a.setcaption(d, 1, poker ? "Poker" : name);
  if (a.haselement(d, i_sm_subheading)) a.setcaption(d, i_sm_subheading, "");
  if (a.haselement(d, i_sm_spielliste)) {
    a.setenabled(d, i_sm_spielliste, cg().gs.gamecount >= 1 || central::currenthooks().earlylist ? 1 : 0);
    a.setvisible(d, i_sm_spielliste, tutorial ? 0 : 1);
  }
  if (a.haselement(d, i_sm_speichern)) a.setenabled(d, i_sm_speichern, cansave() ? 1 : 0);
  const int32_t last = a.dialog(d).count;
  if (a.haselement(d, last)) a.setvisible(d, last, tutorial ? 0 : 1);
  a.opendialog(d);
}

void Tglapp::spielmenuevent(int32_t element) {
  TKVXApplication& a = app;
  using central::cg;
  if (element == kBackButton) {
    if (central::screenmode() == 2) cg().setmenubutton(1);
    closeif(a, di_spielmenu);
    if (cg().gs.tutorial && !visibledialog(a, a.msgdialog) && a.diags.valid(di_tutorialpanel))
      a.showdialog(di_tutorialpanel);
  } else if (element == i_sm_beenden) {
    endgamefrommenu();
  } else if (element == i_sm_einstellungen) {
    a.opendialog(di_optionsmenu);
  } else if (element == i_sm_spielliste) {
    if (cg().gs.phase == central::kPhaseGameOver) {
      closeif(a, di_spielmenu);
      return;
    }
    cg().scoretable(0, nullptr);
    a.setcaption(di_spielliste, i_resultweiter, a.gettext("*Zurück").substr(0, 26));
    a.opendialog(di_spielliste);
  }
}

void Tglapp::cleartable() {
  // The title screen draws over the table: none of the last game's cards may stay on it (its
  // trick piles would show as shadows in the title's reflections). The next game lays its
  // table out afresh.
  for (int s = 1; s <= typen::maxstacks; ++s) {
    typen::TSpieler& st = glu::stacks()[s];
    st.anz = 0;
    st.stackmotion.active = 0;
    for (int k = 1; k <= typen::maxslots; ++k) st.slot[k].motion.active = 0;
  }
  glu::aStatus() = glu::asNone;
}

void Tglapp::backtomenus() {
  TKVXApplication& a = app;
  cleartable();
  a.showdialog(di_hauptmenu);
  a.opendialog(di_gamemenu);
  resetGameNames();
}

void Tglapp::endgamefrommenu() {
  TKVXApplication& a = app;
  central::freeai();
  central::cg().setmenubutton(0);
  const bool lesson = central::cg().gs.tutorial != 0;
  if (lesson) tutorial::finish(*this);
  central::cg().settutorial(false);
  leavenetgame();
  if (a.haselement(di_firstpanel, i_helpbtn)) a.setvisible(di_firstpanel, i_helpbtn, 0);
  hideif(a, di_helppanel);
  hideif(a, di_tutorialpanel);
  closeif(a, di_spielmenu);
  backtomenus();
  // A lesson ends at the chapter list it was chosen from (its "Zurück" leads on to the
  // extras and the game menu), whether a chapter's last "Weiter" or the player ended it.
  if (lesson && a.diags.valid(di_extras)) {
    a.opendialog(di_extras);
    tutorial::openmenu(*this);
  }
}

bool Tglapp::resultlistevent(int32_t element) {
  TKVXApplication& a = app;
  using central::cg;
  const int32_t d = di_spielliste;
  const bool current = a.curdialog == d && visibledialog(a, d);
  if (!current && central::screenmode() != 2) return false;
  if (element != i_resultweiter) return true;
  const std::string caption = a.getcaption(d, element, false);
  const std::string back = a.gettext("*Zurück").substr(0, 26);
  if (!back.empty() && caption == back) {
    closeif(a, d);
    return true;
  }
  const std::string weiter = a.gettext("f_dialog_weiter"), weiter3 = a.gettext("f_weiter3");
  const bool next = caption == weiter ||
                    (!weiter3.empty() && caption.size() >= weiter3.size() &&
                     caption.compare(caption.size() - weiter3.size(), weiter3.size(), weiter3) == 0);
  if (next) {
    if (isnetgame()) {
      // The network side deals the next game once every program is ready.
      hideif(a, d);
      if (formlinks.netcontinue) formlinks.netcontinue();
      return true;
    }
    hideif(a, d);
    cg().setmenubutton(1);
    cg().newgame(cg().gameid, true);
    return true;
  }
  // The match is over.
  const bool net = isnetgameorended();
  hideif(a, d);
  cg().matchresult();
  if (!net) {
    std::string text;
    cg().highscoretext(text);
    if (!text.empty()) {
      if (central::soundcontainer()) central::soundcontainer()->playevent(kMatchEndSound, 0, 0);
      a.messagebox(text, a.gettext("f_dialog_glückwunsch"), korvex::mb_ok, "!" + a.gettext("f_dialog_weiter"));
    }
  }
  cg().setmenubutton(0);
  cg().settutorial(false);
  leavenetgame();
  cleartable();
  if (appshare::edition == kAllGames) a.showdialog(di_hauptmenu);
  else selectgame(appshare::edition, 0);
  resetGameNames();
  return true;
}

void Tglapp::resetGameNames() {
  // A variant running under its base game's id (with the flag in that game's block) is shown
  // by its own name again; every base game takes its own name back.
  using central::cg;
  int id = -1;
  for (int g = 0; g < kGames - 1; ++g) {
    const central::TGameHooks& variant = central::gamehooks(g);
    const int base = variant.traits.variantof;
    if (base < 0 || base >= kGames - 1) continue;
    resetnames(base);
    if (id < 0 && cg().gameid == base && variant.variantactive && variant.variantactive()) id = g;
  }
  if (id >= 0) cg().choosegame(id);
}

}  // namespace Unit1
