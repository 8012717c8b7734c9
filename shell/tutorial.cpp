#include "shell/tutorial.h"

#include <algorithm>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/lessontable.h"
#include "core/savegame.h"
#include "core/setup.h"
#include "core/soundcontainer.h"
#include "framework/korvex.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "shell/glapp.h"

namespace tutorial {

using korvex::TKVXApplication;

namespace {

Unit1::Tglapp* form() { return Unit1::glapp; }

void say(Unit1::Tglapp& f, const std::string& text) {
  if (messagehook()) messagehook()(text);
  else f.app.messagebox(text, f.app.gettext("f_tutorialtitel"), korvex::mb_ok);
}

// The in-game menu's end and back buttons read as the tutorial's (on) or the game's (off).
void ingamemenu(Unit1::Tglapp& f, bool on) {
  TKVXApplication& a = f.app;
  const int32_t d = f.di_spielmenu;
  if (a.haselement(d, f.i_sm_beenden)) a.setcaption(d, f.i_sm_beenden, a.gettext(on ? "f_tutbeenden" : "f_spielbeenden"));
  if (a.haselement(d, 2)) a.setcaption(d, 2, a.gettext(on ? "f_Zurücktut" : "f_Zurück2"));
}

}  // namespace

TTutorialState& state() {
  static TTutorialState s;
  return s;
}

std::string& folder() { return state().folder; }

std::function<void(int)>& capturehook() {
  static std::function<void(int)> hook;
  return hook;
}

std::function<void(const std::string&)>& messagehook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

void setoverride(int seats) {
  state().override = seats;
  central::lessontable().seats = seats;
}

bool running() { return state().running && central::cg().gs.tutorial != 0; }
void setrunning(bool on) { state().running = on; }

std::string helpfolder() { return state().folder.empty() ? sys::data_folder() + "help/" : state().folder; }

std::string gameword() {
  const int g = central::cg().gameid;
  std::string word = g >= 0 && g < Unit1::kGames && form() ? form()->gamekeys[size_t(g)] : std::string();
  // Without the main form's tables (the build's state writer) the help topic is the word.
  if (word.empty() && g >= 0 && g <= 17) word = central::gametopic()[g];
  return word;
}

std::string scriptfile() { return helpfolder() + gameword() + "t.txt"; }

bool hasnarration() {
  const std::string music = sys::data_folder() + "music/" + gameword();
  return sys::file_exists(music + ".ogg") || sys::file_exists(music + ".mp3");
}

bool narrating() { return running() && state().narration && state().sound2 > 0; }

std::string statefile(int index) { return helpfolder() + "tut" + std::to_string(index); }

void buildpanel(Unit1::Tglapp& f) {
  TKVXApplication& a = f.app;
  const int32_t d = f.di_tutorialpanel;
  if (!a.diags.valid(d)) return;
  TTutorialState& s = state();
  const int32_t saved = a.seldialog;
  a.selectdialog(d);
  // The text below the panel's title band, wrapped at 84 characters.
  s.label = a.addelement(korvex::et_textline, 24, 58, "Tutorial Text.", 84, 66, 0.0f, 1.0f);
  s.zurueck = a.addstyledelement(korvex::et_button, 130, 128, 170, 40, 8, a.gettext("*Zurück"), "", 5, 20, 40, 45, 1.2f);
  s.weiter = a.addstyledelement(korvex::et_button, 340, 128, 170, 40, 8, a.gettext("f_dialog_weiter"), "", 5, 20, 40, 45, 1.2f);
  a.selectdialog(saved);
}

int readscriptfile(std::string& error) {
  TTutorialState& s = state();
  const std::string file = scriptfile();
  s.script.steps.clear();
  s.chapters = 1;
  const auto bytes = sys::read_file(file);
  if (!bytes) {
    error = file;
    return 1;
  }
  if (!readscript(*bytes, s.script, error)) {
    sys::report("tutorial.loadscript: " + file + ": " + error);
    return 2;
  }
  s.chapters = chaptercount(s.script);
  return 0;
}

bool loadscript(Unit1::Tglapp& f) {
  std::string error;
  const int rc = readscriptfile(error);
  if (rc == 1) say(f, f.app.gettext("f_tutorial_fehlt", error));
  if (rc == 2) say(f, f.app.gettext("f_tutorial_kaputt", error));
  return rc == 0;
}

namespace {

// The step before a label's text, or before the sound-track step that narrates it: a chapter
// begins with its new game, and its first text is spoken.
int beforelabel(const TScript& sc, int label) {
  int index = label - 1;
  if (index >= 1 && index < sc.count() && sc.steps[size_t(index)].kind == 3 && sc.steps[size_t(index)].a == 7) --index;
  return index;
}

}  // namespace

int chapterstart(int chapter) {
  const TScript& sc = state().script;
  if (chapter < 1 || chapter > 5) return 0;
  const int label = findlabel(sc, kLabels[chapter]);
  int index = label > 0 ? beforelabel(sc, label) : -1;
  if (chapter == 1 && index < 1) index = std::max(0, beforelabel(sc, findlabel(sc, kLabels[0])));
  return std::max(0, index);
}

void openmenu(Unit1::Tglapp& f) {
  TKVXApplication& a = f.app;
  if (!loadscript(f) || !a.diags.valid(f.di_tutorial)) return;
  const TScript& sc = state().script;
  for (int c = 1; c <= 5; ++c) {
    const int32_t e = f.i_tut_chapter[size_t(c - 1)];
    if (!a.haselement(f.di_tutorial, e)) continue;
    std::string caption = labeltext(sc, kLabels[c]);
    if (c == 1 && findlabel(sc, kLabels[1]) == 0) caption = labeltext(sc, kLabels[0]);
    a.setcaption(f.di_tutorial, e, caption);
    a.setvisible(f.di_tutorial, e, c <= state().chapters ? 1 : 0);
  }
  a.opendialog(f.di_tutorial);
}

void choosechapter(Unit1::Tglapp& f, int chapter) {
  if (chapter < 1 || chapter > state().chapters) return;
  TKVXApplication& a = f.app;
  for (const int32_t d : {f.di_tutorial, f.di_extras, f.di_gamemenu})
    if (a.diags.valid(d)) a.hidedialog(d);
  begin(f);
  if (!running()) return;
  openchapter(chapter);
}

void openchapter(int chapter) {
  TTutorialState& s = state();
  s.index = chapterstart(chapter);
  if (chapter < 3) return;
  // Chapters III to V begin from the state stored at their first text, so a deal the lesson
  // plays runs under the rules the script was written for, not the player's own options:
  // from the wait after the label one stop back.
  const int label = findlabel(s.script, kLabels[chapter]);
  if (label < 1 || label + 2 >= s.script.count()) return;
  s.index = label + 2;
  stepback();
}

void startlesson() {
  using central::cg;
  TTutorialState& s = state();
  cg().startlessonround();
  s.sound1 = s.sound2 = -1;
  s.narration = hasnarration();
  s.index = 0;
  setoverride(0);
  s.marked1 = s.marked2 = s.recseat = 0;
  s.buttons = false;
  if (Unit1::Tglapp* f = form()) {
    f->start_neuesspiel(1, true);
  } else {
    cg().setmenubutton(1);
    central::leavevariants();
    cg().newgame(cg().gameid, false);
  }
  // The match starts as the tutorial's: its flag, an empty round, seat 1 on turn.
  cg().settutorial(true);
  state().running = true;
  setplayernames();
  forcedisplayoptions();
  cg().startlessonround();
}

void begin(Unit1::Tglapp& f) {
  TKVXApplication& a = f.app;
  TTutorialState& s = state();
  if (s.script.count() == 0 && !loadscript(f)) return;
  ingamemenu(f, true);
  if (a.diags.valid(f.di_hauptmenu)) a.hidedialog(f.di_hauptmenu);
  startlesson();
  if (a.haselement(f.di_tutorialpanel, s.label)) {
    a.setcaption(f.di_tutorialpanel, s.label, "");
    a.setvisible(f.di_tutorialpanel, s.weiter, 0);
    a.setvisible(f.di_tutorialpanel, s.zurueck, 0);
  }
}

void finish(Unit1::Tglapp& f) {
  ingamemenu(f, false);
  central::cg().settutorial(false);
  state().running = false;
  TTutorialState& s = state();
  s.marked1 = s.marked2 = s.recseat = 0;
  // The game's music again once the narration has spoken.
  const bool narrated = s.narration && s.sound2 > 0;
  s.sound2 = 0;
  if (narrated && central::soundcontainer()) {
    central::soundcontainer()->playmusic(true);
    central::soundcontainer()->setvolumes(true);
  }
  if (f.app.diags.valid(f.di_tutorialpanel)) f.app.hidedialog(f.di_tutorialpanel);
}

void abort(Unit1::Tglapp& f, const std::string& why) {
  sys::report("tutorial: " + why);
  // Ended first, so that the in-game menu's end button takes the player back to the game
  // menu, not to the chapters of a lesson that cannot go on.
  finish(f);
  if (f.app.haselement(f.di_spielmenu, f.i_sm_beenden)) f.app.activate(f.di_spielmenu, f.i_sm_beenden);
  say(f, f.app.gettext("f_tutorial_standfehlt", why));
}

void panelclick(int32_t element) {
  Unit1::Tglapp* f = form();
  if (!running()) return;
  TTutorialState& s = state();
  if (element == 0) {
    if (f) {
      f->app.activate(f->di_spielmenu, f->i_sm_beenden);
    } else {
      central::cg().settutorial(false);
      state().running = false;
    }
    return;
  }
  if (element == s.weiter) pressweiter();
  else if (element == s.zurueck) stepback();
}

void pressweiter() {
  if (!running()) return;
  Unit1::Tglapp* f = form();
  TTutorialState& s = state();
  if (f && f->app.haselement(f->di_tutorialpanel, s.weiter)) {
    f->app.setvisible(f->di_tutorialpanel, s.weiter, 0);
    f->app.setvisible(f->di_tutorialpanel, s.zurueck, 0);
  }
  s.buttons = false;
  advance();
}

// --- the rules' answers ----------------------------------------------------------------

void TutorialRules::randommove(bool timeout) { central::corerules().randommove(timeout); }
void TutorialRules::situationhelp() {
  if (!running()) central::corerules().situationhelp();
}
void TutorialRules::netselection(const typen::THand& selection) { central::corerules().netselection(selection); }

}  // namespace tutorial
