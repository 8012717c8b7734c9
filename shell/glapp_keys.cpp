// The main form's keys: the chat line of a network game, Escape, the help key, and the
// typed words and keys of developer mode.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/skat.h"
#include "core/skat_1.h"
#include "core/setup.h"
#include "core/soundcontainer.h"
#include "framework/korvex.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "net/netz.h"
#include "platform/sys/appshare.h"
#include "platform/sys/files.h"
#include "platform/sys/keysys.h"
#include "shell/glapp.h"
#include "shell/unit1.h"
#include "tableview/tableenv.h"

namespace Unit1 {

namespace {

constexpr int kReturn = 13, kEscape = 27, kF1 = 112, kRestartKey = 187, kTestSaveKey = 191;

// Keys that type a character into the chat line.
bool typingkey(int k) {
  switch (k) {
    case 13: case 32: case 186: case 187: case 188: case 189: case 190: case 192: case 219: case 220: case 222:
    case 226:
      return true;
    default:
      return k >= 48 && k <= 122;
  }
}

bool endswith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool visible(const korvex::TKVXApplication& app, int32_t d) { return app.diags.valid(d) && app.dialog(d).visible; }

int connectionstate() {
  const NetzInterface::TNetz* net = NetzInterface::netz();
  return net ? net->connstate() : 0;
}

}  // namespace

bool Tglapp::developerrequested(const std::vector<std::string>& params, const std::string& setting) {
  for (const std::string& p : params)
    if (p == "--developer") return true;
  return setting == "1";
}

bool Tglapp::developermode() const { return app.developerswitch(); }

void Tglapp::keydown(int key) {
  // The next frame picks the table again.
  if (formlinks.forgetpick) formlinks.forgetpick();
  // Enter in a chat line sends it (the room's, or the chat line of a running game).
  if (key == kReturn && netchatenter()) {
    app.keyhandled = 1;
    return;
  }
  // During a running network game the first typed character opens the chat line.
  if (typingkey(key) && isnetgame() && connectionstate() == 2 && !visible(app, di_chatpanel) &&
      app.diags.valid(di_chatpanel)) {
    const bool opens = central::screenmode() == 1 || (key == kReturn && app.kbfocus == 0);
    if (opens) {
      // The typed characters go into the chat line, this first one too.
      openchatline();
      app.keyhandled = 1;
    }
  }
  // Escape: the chat line closes first; during a game it opens the game's menu. Outside
  // a running game it takes the current dialog's way back, as its "Zurück" does (on the
  // first screen that ends the program; the close query decides).
  if (key == kEscape) {
    if (central::screenmode() == 1) {
      if (visible(app, di_chatpanel)) {
        closechatline();
      } else if (di_firstpanel > 0) {
        app.hook(di_firstpanel, 1);
      }
      app.keyhandled = 1;
    } else if (goback()) {
      app.keyhandled = 1;
    }
  }
  // The typed words.
  typedword(key);
  // The help key shows the hint of the running question.
  if (key == kF1 && app.haselement(di_firstpanel, i_helpbtn) && app.element(di_firstpanel, i_helpbtn).visible == 1 &&
      visible(app, di_firstpanel)) {
    showinnerhelp();
    app.keyhandled = 1;
  }
  // Developer keys: "+" starts the running game afresh, "#" stores a test save.
  if (developermode()) {
    if (key == kRestartKey) {
      restartgame();
    } else if (key == kTestSaveKey) {
      dotestsave(true);
    }
  }
}

void Tglapp::restartgame() {
  using central::cg;
  cg().setmenubutton(0);
  cg().settutorial(false);
  leavenetgame();
  for (const int32_t d : {di_helppanel, di_tutorialpanel})
    if (app.diags.valid(d)) app.hidedialog(d);
  if (app.diags.valid(di_spielmenu)) app.closedialog(di_spielmenu);
  if (app.diags.valid(di_hauptmenu)) app.showdialog(di_hauptmenu);
  if (formlinks.initflyingcards) formlinks.initflyingcards();
  if (app.diags.valid(di_gamemenu)) app.hidedialog(di_gamemenu);
  if (app.diags.valid(di_hauptmenu)) app.closedialog(di_hauptmenu);
  cg().setmenubutton(1);
  cg().newgame(cg().gameid, false);
}

void Tglapp::typedword(int key) {
  if (typedwords.size() >= kTypedLength) typedwords.erase(0, typedwords.size() - kTypedLength + 1);
  typedwords += static_cast<char>(key & 0xFF);
  // The words belong to a program that runs, or has run, in developer mode.
  if (developermode()) developerwords = true;
  if (!developerwords) return;
  const std::string& w = typedwords;
  const auto message = [this](const std::string& text) {
    if (formlinks.message) {
      formlinks.message(text);
    } else {
      app.messagebox(text, "", korvex::mb_ok);
    }
  };
  const auto chime = [] {
    if (central::soundcontainer()) central::soundcontainer()->playevent(2, 0, 0);
  };
  // The running game's own probes first.
  const central::TGameHooks& hooks = central::currenthooks();
  if (hooks.developerword && hooks.developerword(w, message)) return;
  if (endswith(w, "MOTE")) {
    // The texts of the table scene (seat names, plates) on or off.
    if (!developermode()) return;
    glu::tableenv().text3d = !glu::tableenv().text3d;
    chime();
  } else if (endswith(w, "KORST")) {
    // The display environment is read again (developer mode itself stays as set).
    central::form().reloadenvironment();
    chime();
  } else if (endswith(w, "SPLIV")) {
    switchautoplay();
    chime();
  }
}

void Tglapp::switchautoplay() {
  // The environment is read in the mode it serves (developer mode has its own speeds), and
  // Shift+Q reaches the framework while developer mode is on, where it turns the autoplay.
  central::IForm& f = central::form();
  const auto shiftq = [this] { app.formkeydown('Q', 1); };
  if (developermode()) {
    f.reloadenvironment();
    shiftq();
    app.setdeveloperswitch(false);
    f.reloadenvironment();
  } else {
    app.setdeveloperswitch(true);
    f.reloadenvironment();
    shiftq();
  }
  // The developer panel goes with developer mode.
  if (app.diags.valid(di_infopanel)) app.setdialogvisible(di_infopanel, developermode() ? 1 : 0);
}

void Tglapp::autoplayresults() {
  using central::cg;
  if (!(developerwords || developermode()) || !app.autoplayswitch() || cg().gs.phase != central::kPhaseGameOver) return;
  const int32_t d = di_spielliste;
  if (!app.haselement(d, i_resultweiter)) return;
  const std::string caption = app.getcaption(d, i_resultweiter, false);
  const std::string weiter = app.gettext("f_dialog_weiter"), weiter3 = app.gettext("f_weiter3");
  if (caption != weiter && !(!weiter3.empty() && endswith(caption, weiter3))) return;
  if (visible(app, di_message) && app.haselement(di_message, i_messageweiter)) app.activate(di_message, i_messageweiter);
  if (visible(app, app.msgdialog)) {
    // The box's current button: the one with the focus, else its middle one.
    const int32_t focus = app.dialog(app.msgdialog).focuselement;
    app.activate(app.msgdialog, app.haselement(app.msgdialog, focus) ? focus : app.msgcentre);
  }
  if (visible(app, d)) app.activate(d, i_resultweiter);
}

std::string Tglapp::cardcheck() {
  int expected = 0, found = 0;
  const int seats = std::clamp<int>(central::cg().players, 0, 10);
  for (int rank = 1; rank <= 13; ++rank)
    for (int suit = 1; suit <= 4; ++suit) {
      const typen::TCard card{static_cast<uint8_t>(rank), static_cast<uint8_t>(suit), 0};
      int n = 0;
      for (int stack = 1; stack <= 11; ++stack) {
        if (stack != 11 && stack > seats) continue;
        typen::TSpieler& s = glu::stacks()[stack];
        skat::stacktohand(s);
        n += skat_1::countcardb(s.hand, card);
      }
      expected += 1;
      found += n == 2 ? 100 : n;
    }
  return "Summe soll:" + std::to_string(expected) + ", Summe ist: " + std::to_string(found);
}

bool Tglapp::debugclick(int32_t d, int32_t e) {
  if (d != di_infopanel || d <= 0 || !developermode()) return false;
  glu::TTableEnv& env = glu::tableenv();
  switch (e) {
    case 9:
      // The running game's fixed test position, where it has one.
      if (central::currenthooks().testposition) central::currenthooks().testposition();
      break;
    case 11:
      dotestsave(true);
      break;
    // The table's mirror: its strength and its fading distance, kept in 0..99 as in
    // "param.txt".
    case 12:
    case 13:
      env.reflection = std::clamp(env.reflection + (e == 12 ? 5 : -5), 0, 99);
      break;
    case 14:
    case 15:
      env.ref_weg = std::clamp(env.ref_weg + (e == 14 ? 1 : -1), 0, 99);
      break;
    case 7:
      central::cg().showhighscores(false);
      break;
    case 8: {
      const std::string text = cardcheck();
      if (formlinks.message) {
        formlinks.message(text);
      } else {
        app.messagebox(text, "", korvex::mb_ok);
      }
      break;
    }
    case 17:
      app.timerreport();
      break;
    default: {
      // The games' own test buttons ("X", "TimerStart", "Testfall1", "Testfall2").
      const central::TGameHooks& hooks = central::currenthooks();
      if (hooks.developerbutton)
        hooks.developerbutton(e, [this](const std::string& text) {
          if (formlinks.message) {
            formlinks.message(text);
          } else {
            app.messagebox(text, "", korvex::mb_ok);
          }
        });
      break;
    }
  }
  return true;
}

}  // namespace Unit1
