// The main form's highscore screen and saved-game screens: filling the highscore list, the
// player's name, the load and save lists with their buttons, deleting a save, the
// developer's test save, and what the menus' save, load and highscore elements do.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/ingamepanel.h"
#include "core/savegame.h"
#include "core/setup.h"
#include "framework/korvex.h"
#include "platform/sys/appshare.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "shell/appshare_ui.h"
#include "shell/glapp.h"
#include "shell/unit1.h"

namespace Unit1 {

using korvex::TKVXApplication;

namespace {

namespace fs = std::filesystem;

// Numbers handed to showmessage: the question before a save is deleted and the notice after it.
// Only the answer kYes lets a deletion go ahead.
constexpr int kDeleteQuestion = 36;
constexpr int kDeletedNotice = 37;
constexpr int kYes = 6;

const appshare::THighscoreElements& hs() { return appshare::highscoreelements(); }

// Callers that build a path from this add the "/" themselves.
std::string folder() { return appshare::getsavefolder(); }

// The names of a game's highscore lists, from its record; text keys begin with "f_".
const std::vector<std::string>& listnames(int game) { return central::gamehooks(game).highscorelists; }

std::string listname(TKVXApplication& app, const std::string& name) {
  return name.compare(0, 2, "f_") == 0 ? app.gettext(name) : name;
}

// The saves of the folder whose files end in "." + code, in the order the folder lists them.
std::vector<std::string> savesof(const std::string& code) {
  std::vector<std::string> out;
  // An empty code would make the suffix a bare "." and list files of any kind whose name ends in a
  // dot.
  if (code.empty()) return out;
  std::error_code ec;
  const std::string suffix = "." + code;
  // The error_code forms keep a missing or unreadable folder from throwing: the loop ends and the
  // names found so far are returned. An error from is_regular_file only skips its entry, because
  // increment sets ec anew.
  for (fs::directory_iterator it(folder(), ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string file = it->path().filename().string();
    // With code "abc", "anna.abc" gives "anna". A file named just ".abc" has no name left and is
    // passed over, and so is "test._abc", whose last four characters are "_abc".
    if (file.size() > suffix.size() && file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(file.substr(0, file.size() - suffix.size()));
  }
  return out;
}

void fillfilelist(TKVXApplication& app, int32_t dialog, int32_t list) {
  if (!app.haselement(dialog, list)) return;
  app.clearlist(dialog, list, 1);
  // addstring names no dialog and works on the selected one, so the dialog is selected for the
  // filling and the earlier selection put back for the caller.
  const int32_t saved = app.seldialog;
  app.selectdialog(dialog);
  for (const std::string& name : savesof(central::savecode())) app.addstring(list, name, 0);
  app.selectdialog(saved);
}

void error(TKVXApplication& app, const std::string& key, const std::string& arg = {}) {
  app.messagebox(app.gettext(key, arg), app.gettext("f_saves_error"), korvex::mb_ok);
}

}  // namespace

// --- the highscore screen -------------------------------------------------------------------

void Tglapp::buildhighscore(int t) {
  const int32_t d = di_highscore;
  if (!app.diags.valid(d) || !app.haselement(d, hs().reset)) return;
  // A menugame above 18 shows the lists of game 6. The result indexes both gamenames and cg().hs,
  // so a new game needs its entry in each before this limit is raised.
  const int game = central::cg().gs.menugame <= 18 ? central::cg().gs.menugame : 6;
  const std::vector<std::string>& names = listnames(game);
  // Lists count from 1 here and in cg().hs, but from 0 in names, hence the t - 1 below. A t beyond
  // the game's own lists leaves the heading a bare "!".
  t = std::clamp(t, 1, 3);
  app.setcaption(d, 1, gamenames[size_t(game)] + app.gettext("f_highscore_name"));
  app.setcaption(d, hs().label,
                 t <= int(names.size()) ? "!" + listname(app, names[size_t(t - 1)]) : std::string("!"));
  // The buttons switch between lists, so a game with one list or none shows no button. Two names
  // show buttons 1 and 2, three names show them all.
  for (int b = 1; b <= 3; ++b) {
    const bool shown = names.size() >= 2 && b <= int(names.size());
    const int32_t e = hs().buttons[size_t(b - 1)];
    showtree(app, d, e, shown ? 1 : 0);
    if (shown) app.setcaption(d, e, listname(app, names[size_t(b - 1)]));
  }

  const int32_t list = hs().list;
  app.clearlist(d, list, 1);
  // Has to agree with the five strings that row adds for each line of the table.
  app.element(d, list).columns = 5;
  const int32_t saved = app.seldialog;
  app.selectdialog(d);
  const auto row = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& e,
                       const std::string& f) {
    for (const std::string* cell : {&a, &b, &c, &e, &f}) app.addstring(list, *cell, 0);
  };
  // The game's record says what its highscores hold: the points, a difference, or money.
  using Columns = central::TGameHooks::HighscoreColumns;
  // Money lists put the name in the third cell and the result in the fifth; the other two kinds
  // put the score third and the name fifth. A difference changes only the headings, its rows are
  // built like those for points.
  const Columns columns = central::gamehooks(game).highscorecolumns;
  const auto& cell = central::gamehooks(game).highscorecell;
  const bool poker = columns == Columns::money;
  const bool difference = columns == Columns::difference;
  if (poker)
    row("!", app.gettext("f_highscore_platz"), "Name", "!", "Ergebnis");
  else if (difference)
    row("!", app.gettext("f_highscore_platz"), "Differenz", "!", "Name");
  else
    row("!", app.gettext("f_highscore_platz"), app.gettext("f_highscore_punkte"), "!", app.gettext("f_highscore_player"));
  for (int place = 1; place <= 10; ++place) {
    const central::THSEntry& e = central::cg().hs[game][t][place];
    // An empty hsname marks a place nobody holds. It gets the placeholder text, which in the money
    // lists must not pass through playerlabel like a real name.
    const std::string name = e.hsname.empty() ? app.gettext("f_highscore_leer") : e.hsname;
    if (poker)
      row("!", std::to_string(place) + ".", e.hsname.empty() ? name : central::cg().playerlabel(0, false, e.hsname), "!",
          cell ? cell(e.hsscore) : central::linkmoney(e.hsscore));
    else
      row("!", std::to_string(place) + ".", std::to_string(e.hsscore), "!", name);
  }
  row("!", "!", "!", "!", "!");
  app.selectdialog(saved);
}

// --- the player's name -------------------------------------------------------------------------

std::string Tglapp::startname() const {
  return appshare::accountplayername(kNameFieldLength, app.gettext("f_spieler"));
}

void Tglapp::shownamenote() {
  // Without the label nothing happens at all, and namenote keeps its old text too.
  if (!app.haselement(di_toppanel, i_statuslabel)) return;
  namenote = app.gettext("f_firststart_name");
  app.setcaption(di_toppanel, i_statuslabel, namenote);
  app.setvisible(di_toppanel, i_statuslabel, 1);
}

void Tglapp::fillplaceholdernames() {
  const std::string name = startname();
  for (size_t g = 0; g < i_name.size(); ++g) {
    const int32_t d = di_spieloptionen[g], e = i_name[g];
    // Only a field that still reads exactly "Name" is filled, so a name the player has entered
    // stays.
    if (d > 0 && app.haselement(d, e) && app.getcaptionraw(d, e) == "Name") app.setcaption(d, e, name);
  }
}

void Tglapp::setPlayerName(int32_t dialog, int32_t element) {
  if (!app.haselement(dialog, element)) return;
  std::string name = app.getcaptionraw(dialog, element).substr(0, 100);
  // A blank field becomes the word for player plus " 1", and " Anna" becomes "Anna". In both cases
  // the field is rewritten to show the name that is stored.
  if (name.empty() || name == " ") {
    name = app.gettext("f_spieler") + " 1";
    app.setcaption(dialog, element, name);
  } else if (name[0] == ' ') {
    name.erase(0, 1);
    app.setcaption(dialog, element, name);
  }
  central::cg().name[1] = name;
  // For a text field SelIndex is the caret. It goes behind the last character, since the name may
  // now be shorter than the old caret position.
  app.element(dialog, element).SelIndex = korvex::to16(int32_t(name.size()), "caret");
}

// --- the load and save lists -------------------------------------------------------------------

void Tglapp::fillloadlist() { fillfilelist(app, di_laden, i_loadlist); }
void Tglapp::fillsavelist() { fillfilelist(app, di_speichern, i_savelist); }

void Tglapp::showladen(bool keep) {
  fillloadlist();
  if (!keep) app.opendialog(di_laden);
  // Comes last, because it goes by the current dialog and the highlighted row, which the opening
  // and the refilling can change. With keep the dialog is already open, as after a deletion.
  slrefresh();
}

void Tglapp::showspeichern(bool keep) {
  fillsavelist();
  if (!keep) app.opendialog(di_speichern);
  slrefresh();
}

// The highlighted row of a list (0: none).
static std::string chosen(TKVXApplication& app, int32_t d, int32_t e) {
  if (!app.haselement(d, e)) return {};
  // Rows count from 1. An index of 0, or one past the end of a list that has become shorter, gives
  // an empty name.
  const int32_t row = app.element(d, e).SelIndex;
  return row >= 1 && row <= app.element(d, e).Stringscount ? app.getstring(d, e, row) : std::string();
}

std::string Tglapp::chosenload() { return chosen(app, di_laden, i_loadlist); }

void Tglapp::slrefresh() {
  if (app.curdialog == di_laden && di_laden > 0) {
    // Loading and deleting hang on the same test, that the save's file is there.
    const uint8_t on = candeletegame(chosenload()) ? 1 : 0;
    app.setenabled(di_laden, i_loaddelete, on);
    app.setenabled(di_laden, i_loadok, on);
  } else if (app.curdialog == di_speichern && di_speichern > 0) {
    // Deleting goes by the typed name, not by the highlighted row. Saving stays enabled whatever
    // is typed, because a new name has no file yet and savetyped judges the name itself.
    app.setenabled(di_speichern, i_savedelete, candeletegame(app.getcaptionraw(di_speichern, i_savename)) ? 1 : 0);
    app.setenabled(di_speichern, i_saveok, 1);
  }
}

bool Tglapp::candeletegame(const std::string& name) {
  if (!central::validsavename(name)) return false;
  // The file of kind 0 alone decides whether a save exists; deletegame also removes kinds 1 and 2.
  return sys::file_exists(central::savefilename(folder() + "/" + name, 0));
}

bool Tglapp::deletegame(const std::string& name) {
  if (!central::validsavename(name)) return false;
  const std::string path = folder() + "/" + name;
  // Each existing file is tried, also after one failed; the answer is true only when none of
  // the save's files is left.
  bool any = false, left = false;
  for (int kind = 0; kind <= 2; ++kind) {
    const std::string file = central::savefilename(path, kind);
    // A kind that is not there counts as no failure. If kinds 0 and 1 exist and both go, the
    // answer is true; if one of them stays, or none existed, it is false.
    if (!sys::file_exists(file)) continue;
    if (std::remove(file.c_str()) == 0)
      any = true;
    else
      left = true;
  }
  return any && !left;
}

// --- the developer's test save -------------------------------------------------------------------

std::string Tglapp::dotestsave(bool announce) {
  const int players = std::max<int>(glu::playercount(), 1);
  const int s = central::cg().gs.akspieler;
  // Picks the autosave that becomes the test save. With four players, s = 4 gives 2 and s = 3
  // gives 1, while s = 2 and s = 1 fall below 1 and give 4.
  int n = s - 2;
  if (n > players) n = 2;
  if (n < 1) n = players;
  const std::string code = central::savecode();
  const std::string dir = folder() + "/";
  // The old test files go first, because std::rename need not replace an existing target; on
  // Windows it fails.
  for (const char* mark : {"._", "."}) std::remove((dir + "test" + mark + code).c_str());
  // Must run before the new save is written: with one player n can equal s, and the rename would
  // then carry off the fresh autosave. A missing autosave is ignored and leaves no test save.
  for (const char* mark : {"._", "."})
    std::rename((dir + "autosave" + std::to_string(n) + mark + code).c_str(), (dir + "test" + mark + code).c_str());
  const std::string written = dir + "autosave" + std::to_string(s);
  central::cg().savegame(written, "autosave" + std::to_string(s), true);
  // The announcement names the file that was really written.
  const std::string file = central::savefilename(written, 0);
  if (announce) app.messagebox("Spiel gespeichert in " + file, "", korvex::mb_ok);
  return file;
}

// --- the menus' elements ---------------------------------------------------------------------------

bool Tglapp::savesclick(int32_t dialog, int32_t element) {
  // The result says whether the click was dealt with here. The highscore, save and load dialogs
  // claim each click on them, even one without effect; the menus' other elements are left to the
  // caller.
  if (dialog <= 0) return false;
  // The game menu's load button, only while no game runs (its other buttons are the menus').
  if (dialog == di_gamemenu && central::screenmode() == 0) {
    if (element == i_gm_laden) {
      showladen(false);
      return true;
    }
    return false;
  }
  if (dialog == di_extras && element == i_ex_bestenliste) {
    buildhighscore(1);
    app.opendialog(di_highscore);
    return true;
  }
  if (dialog == di_spielmenu && element == i_sm_speichern) {
    // The click counts as handled even when saving is not allowed, and then nothing opens.
    if (cansave()) showspeichern(false);
    return true;
  }
  if (dialog == di_highscore) {
    if (element == hs().back) app.closedialog(di_highscore);
    for (int b = 1; b <= 3; ++b)
      if (element == hs().buttons[size_t(b - 1)]) buildhighscore(b);
    if (element == hs().reset) {
      central::cg().showhighscores(true);
      // The list holds copies of the scores, so it is built again to show what cg().hs holds now.
      buildhighscore(1);
    }
    return true;
  }
  if (dialog == di_speichern) {
    const std::string name = app.getcaptionraw(di_speichern, i_savename);
    if (element == 2) {
      app.closedialog(di_speichern);
    } else if (element == i_savelist) {
      // A click on a row only copies its name into the name field; saving and deleting both read
      // that field.
      app.setcaption(di_speichern, i_savename, chosen(app, di_speichern, i_savelist), 1);
    } else if (element == i_savedelete) {
      // The order matters: the question appears only for a save that exists, files are touched
      // only after a yes, and the notice follows only when none of them is left.
      if (candeletegame(name) && app.showmessage(kDeleteQuestion, name) == kYes && deletegame(name)) {
        showspeichern(true);
        app.showmessage(kDeletedNotice, name);
      }
    } else if (element == i_saveok) {
      savetyped();
    }
    slrefresh();
    return true;
  }
  if (dialog == di_laden) {
    // A copy, taken before showladen refills the list, so that the notice can still name the
    // deleted save.
    const std::string name = chosenload();
    if (element == 2) {
      app.closedialog(di_laden);
    } else if (element == i_loaddelete) {
      if (candeletegame(name) && app.showmessage(kDeleteQuestion, name) == kYes && deletegame(name)) {
        showladen(true);
        app.showmessage(kDeletedNotice, name);
      }
    } else if (element == i_loadok && candeletegame(name)) {
      loadchosen(name);
    }
    slrefresh();
    return true;
  }
  return false;
}

bool Tglapp::cansave() const {
  // Asked when the save dialog is to be opened and again in savetyped, before anything is written.
  return central::screenmode() != 0 && central::cg().gs.tutorial == 0 && !isnetgame();
}

void Tglapp::savetyped() {
  if (!cansave()) return;
  // A blank name becomes the default name, a leading blank goes, as with the player's name.
  std::string name = app.getcaptionraw(di_speichern, i_savename);
  if (name.empty() || name == " ") {
    name = app.gettext("f_spieler") + " 1";
  } else if (name[0] == ' ') {
    name.erase(0, 1);
  }
  // Set before the check, so that the field shows the very name that is refused or saved.
  app.setcaption(di_speichern, i_savename, name);
  if (!central::validsavename(name)) {
    error(app, "f_saves_badname");
    return;
  }
  bool written = false;
  // Two answers come back: a true result is reported as a failure, and written tells whether the
  // save was made. A declined overwrite gives neither, so no error box appears.
  if (central::cg().savegame(folder() + "/" + name, name, false, &written)) error(app, "f_saves_savefailed");
  // Saved and told so: the dialog has done its work and the player is back where he chose
  // "Speichern". A declined overwrite or a failure leaves it open for another name.
  if (written) {
    app.closedialog(di_speichern);
    return;
  }
  showspeichern(false);
}

bool Tglapp::loadchosen(const std::string& name) {
  central::cg().settutorial(false);
  // The computer players are set up before loadgame and released again if it fails. The load
  // dialog is hidden only after success, so a failed load leaves it open for another choice.
  central::createai();
  if (!central::cg().loadgame(folder() + "/" + name)) {
    central::freeai();
    error(app, "f_saves_loadfailed", name);
    return false;
  }
  central::cg().setmenubutton(1);
  central::cg().restoreview();
  app.hidedialog(di_laden);
  // The menus behind the table give way to the game.
  for (const int32_t d : {di_gamemenu, di_hauptmenu, di_extras})
    if (app.diags.valid(d)) app.hidedialog(d);
  return true;
}

}  // namespace Unit1
