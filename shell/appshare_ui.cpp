#include "shell/appshare_ui.h"

#include <cmath>
#include <string>
#include <vector>

#include "framework/korvex.h"
#include "shell/glapp.h"

namespace appshare {

using namespace korvex;

THighscoreElements& highscoreelements() {
  static THighscoreElements e;
  return e;
}

int32_t createpanel(TKVXApplication& app, const std::string& name) {
  if (name == "highscore") {
    const int32_t d = app.createstddialog(1, "Highscore");
    app.settitlestyle(d, 10, "Highscore", 1.8f, app.dialog(d).shadow);
    // Room below the list for the row of list buttons.
    TKVXDialog& dlg = app.dialog(d);
    dlg.h = korvex::to16(dlg.h + 30, "dialog height");
    app.selectdialog(d);
    const auto button = [&app](int32_t x, int32_t y, int32_t w, const std::string& caption, float scale) {
      return app.addstyledelement(et_button, x, y, w, 45, 8, caption, "", 5, 20, 40, 45, scale);
    };
    THighscoreElements& e = highscoreelements();
    e.back = button(120, 468, 196, "Zurück", 1.3f);
    e.label = app.addelement(et_textline, 60, 62, "Liste x", 540, 28, 0.0f, 1.2f);
    e.list = app.addelement(et_multilist, 40, 125, "Highscoreliste", 560, 288, 5.0f, 1.0f);
    for (int i = 0; i < 3; ++i)
      e.buttons[size_t(i)] = button(50 + 200 * i, 420, 160, "Liste " + std::to_string(i + 1), 1.0f);
    e.reset = button(380, 468, 196, "Zurücksetzen", 1.28f);
    return d;
  }
  if (name == "tutorial") return app.createdialog(40, 462, 720, 178, 0, "#TutorialPanel", 0, 10, "menu2.jpg", 1.8f);
  return 0;
}

void addcreditline(TKVXApplication& app, int32_t dialog, int32_t element, const std::string& line) {
  const int32_t saved = app.seldialog;
  app.selectdialog(dialog);
  app.addstring(element, line, 0);
  app.selectdialog(saved);
}

void buildcredits(TKVXApplication& app, int32_t dialog, int32_t element, int product) {
  const std::string project = product == 274 ? "Das Schafkopf-Projekt" : "Das Kartenspiel-Projekt";
  const auto add = [&](const std::string& line) { addcreditline(app, dialog, element, line); };
  const auto blanks = [&](int n) {
    for (int i = 0; i < n; ++i) add("");
  };
  blanks(1);
  add("CREDITS");
  blanks(2);
  add("- Produktion -");
  add(project);
  blanks(1);
  add("- Programmierung -");
  add(project + " (C++20, SDL2, OpenGL)");
  blanks(1);
  add("- Kartenbilder -");
  add("vom Programm selbst gezeichnet");
  add("mit cairo, FreeType und DejaVu-Schriften");
  add("DejaVu Fonts: freie Lizenz (Bitstream Vera)");
  blanks(1);
  add("- Musik -");
  add("eigener Synthesizer des Projekts");
  add("kodiert mit oggenc (Ogg Vorbis)");
  blanks(2);
  add("- Grafik -");
  add("eigene Werkzeuge des Projekts");
  blanks(1);
  add("- Betatest -");
  for (const char* tool : {"GoogleTest", "AddressSanitizer", "UndefinedBehaviorSanitizer", "ThreadSanitizer",
                           "Mesa (llvmpipe)", "Xvfb", "xdotool", "CMake", "ccache", "GCC", "Debian"})
    add(tool);
  blanks(2);
  add("Stimmen: espeak-ng (GPL)");
  add("Schriften: DejaVu Fonts");
  blanks(1);
  add("- Werkzeuge -");
  add("artgen, soundgen, voicegen, musicgen");
  add("im Ordner tools/ des Projekts");
  add("aus freien Quellen von Debian");
  add(project);
  blanks(29);
}

void moveelement(TKVXApplication& app, int32_t dialog, int32_t element, int32_t n) {
  TKVXElement& el = app.element(dialog, element);
  el.x = to16(el.x + n, "element x");
  el.refx += n;
}

void widenelement(TKVXApplication& app, int32_t dialog, int32_t element, int32_t n) {
  TKVXElement& el = app.element(dialog, element);
  el.width += n;
  el.wrapwidth += n;
}

namespace {

// The element of a dialog with this caption, 0 when none.
int32_t findcaption(const TKVXApplication& app, int32_t d, const std::string& caption) {
  if (!app.diags.valid(d)) return 0;
  for (int32_t e = 1; e <= app.dialog(d).count; ++e)
    if (app.getcaptionraw(d, e) == caption) return e;
  return 0;
}

// A list moves with its arrows and bar, so that they stay beside it.
void movewithchildren(TKVXApplication& app, int32_t d, int32_t e, int32_t dx, int32_t dy) {
  std::vector<int32_t> all{e};
  const TKVXElement& list = app.element(d, e);
  for (int i = 1; i <= list.childcount; ++i) all.push_back(list.child(i));
  for (const int32_t m : all) {
    moveelement(app, d, m, dx);
    TKVXElement& el = app.element(d, m);
    el.y = to16(el.y + dy, "element y");
  }
}

}  // namespace

void widendialogs(TKVXApplication& app, const Unit1::Tglapp& form) {
  // The help browser: 100 taller; the lower text list grows with its bar, its down arrow and
  // the back button move down.
  if (app.diags.valid(form.di_hilfe) && form.i_helptext1 > 0) {
    const int32_t d = form.di_hilfe;
    app.dialog(d).h = to16(app.dialog(d).h + 100, "dialog height");
    // Taller than the screen's lower rim allows: the layout pass only scales it, so that its
    // lower elements stay inside it instead of being pinned to the screen's bottom.
    app.dialog(d).colour[0] = 77.0f;
    const int32_t list = form.i_helptext1;
    for (const int32_t e : {list, list + 3}) app.element(d, e).height += 90;
    for (const int32_t e : {list + 2, 2}) app.element(d, e).y = to16(app.element(d, e).y + 90, "element y");
  }
  // The result list: 25 wider; the upper list moves right and grows, the lower one moves
  // right and down.
  if (app.diags.valid(form.di_spielliste) && form.i_resultlist > 0) {
    const int32_t d = form.di_spielliste;
    TKVXDialog& dlg = app.dialog(d);
    dlg.w = to16(dlg.w + 25, "dialog width");
    dlg.refw += 25;
    const int32_t shift = 10 + 20;  // this edition's extra room for the Schafkopf columns
    // The lists keep their arrows and bars beside them; the game's result layout sets the
    // upper list's height again, to the places its arrows were made for.
    movewithchildren(app, d, form.i_resultlist, shift, 0);
    app.element(d, form.i_resultlist).height += 70;
    movewithchildren(app, d, form.i_resulttotals, shift, 80);
    // Their arrows and bars stay a little closer: right of the lists they reached the
    // dialog's rim, and past it in a wide window once a long match scrolls the list.
    for (const int32_t e : {form.i_resultlist, form.i_resulttotals}) {
      const TKVXElement& list = app.element(d, e);
      for (int i = 1; i <= list.childcount; ++i) moveelement(app, d, list.child(i), -6);
    }
  }
  // The internet lobby: 60 wider and 30 further left, its list and buttons with it.
  if (app.diags.valid(form.di_internetspiel)) {
    const int32_t d = form.di_internetspiel;
    TKVXDialog& dlg = app.dialog(d);
    dlg.w = to16(dlg.w + 60, "dialog width");
    dlg.refw += 60;
    dlg.x = to16(dlg.x - 30, "dialog x");
    dlg.refx -= 30;
    if (const int32_t e = findcaption(app, d, "InternetLB")) widenelement(app, d, e, 60);
    if (const int32_t e = findcaption(app, d, "Zurück")) moveelement(app, d, e, 30);
    if (const int32_t e = findcaption(app, d, "Button2")) {
      widenelement(app, d, e, 30);
      moveelement(app, d, e, 5);
    }
    if (const int32_t e = findcaption(app, d, "Button3")) {
      moveelement(app, d, e, 40);
      widenelement(app, d, e, 5);
    }
  }
}

void fitdialogtitles(TKVXApplication& app, int32_t netmenu) {
  for (int32_t d = 1; d <= app.diags.count; ++d) {
    const TKVXDialog& dlg = app.dialog(d);
    if (dlg.count < 1) continue;
    TKVXElement& title = app.element(d, 1);
    const std::string caption = app.getcaptionraw(d, 1);
    if (title.type != et_textline || caption.empty() || title.scale <= 1.2f) continue;
    const double x = dlg.refw != 0 ? dlg.refx : dlg.x;
    const double w = dlg.refw != 0 ? dlg.refw : dlg.w;
    const auto near = [](double a, double b, double within) { return std::fabs(a - b) < within; };
    if (near(w, 300, 30) && near(dlg.h, 369, 30) && near(x + w / 2, 405, 20) && near(dlg.y + dlg.h / 2.0, 280, 20)) {
      title.scale = 2.1f;
      title.y = 12;
      const float width = app.textwidth(caption, false);
      while (width * title.scale > 13.0f && title.scale > 0.01f) title.scale -= 0.01f;
    } else if (near(w, 640, 30) && near(dlg.h, 435, 30) && near(x + w / 2, 405, 25) &&
               near(dlg.y + dlg.h / 2.0, 270, 25)) {
      title.y = 15;
    }
  }
  if (app.haselement(netmenu, 1)) app.element(netmenu, 1).scale = 1.7f;
}

}  // namespace appshare
