// Dialogs and texts on a real GL context (offscreen): what a frame draws, pixel probes of
// the markup, the hint bubble's delay, and a picture of a reference dialog written to the
// build folder (screenshots/dialog_800x600.png) for a person to look at.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "framework/gl/uidraw.h"
#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "framework/kvxtextlayout.h"
#include "framework/ui.h"
#include "tests/framework/glscene.h"
#include "tests/support/picture.h"

namespace {

using glscene::grab;
using glscene::kHeight;
using glscene::kWidth;
using korvex::TKVXApplication;
using korvex::TKVXOptions;
using testsupport::Picture;

struct Rgb {
  int r, g, b;
};

Rgb at(const Picture& pic, double x, double y) {
  const uint8_t* p = pic.at(static_cast<int>(x), static_cast<int>(y));
  return {p[0], p[1], p[2]};
}

// Where a point of the dialog background plane lands, in pixels from the top left.
void bgpixel(double gx, double gy, double& px, double& py) {
  GLdouble model[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, proj[16];
  GLint view[4];
  glGetDoublev(GL_PROJECTION_MATRIX, proj);
  glGetIntegerv(GL_VIEWPORT, view);
  GLdouble wx = 0, wy = 0, wz = 0;
  gluProject(-0.803 + gx, 0.605 - gy, -1.9, model, proj, view, &wx, &wy, &wz);
  px = wx;
  py = kHeight - wy;
}
// The middle of a dialog's background quad.
Rgb middle(const Picture& pic, const korvex::TKVXDialog& d) {
  double px = 0, py = 0;
  bgpixel(d.x / 502.0 + d.w / 497.0 / 2, d.y / 502.0 + d.h / 497.0 / 2, px, py);
  return at(pic, px, py);
}

// Pixels that differ by more than `tolerance` in some channel.
int differences(const Picture& a, const Picture& b, int tolerance = 8) {
  int n = 0;
  for (size_t i = 0; i < a.rgba.size(); ++i)
    if (i % 4 != 3 && std::abs(int(a.rgba[i]) - int(b.rgba[i])) > tolerance) ++n;
  return n;
}

class DialogDraw : public glscene::GLScene {
 protected:
  void SetUp() override {
    GLScene::SetUp();
    loadplaindialogs({0.9f, 0.1f, 0.1f, 1.0f});
    app().appopt.colours[TKVXOptions::border1] = {0.1f, 0.1f, 0.9f, 1.0f};
  }
  void clear(float grey = 0.0f) {
    glClearColor(grey, grey, grey, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // A shown dialog with a plain background in border colour 2.
  int32_t plain(int x, int y, const std::string& title = "h") {
    const int32_t d = app().createdialog(x, y, 160, 120, 0, title, 0, 0, "", 1.0f);
    shown(d);
    return d;
  }
  // The dialog's fade has ended its shown state and runs out.
  void fadingout(int32_t d) {
    app().dialog(d).fade.shown = 0;
    app().dialog(d).fade.direction = 2;
    app().dialog(d).fade.level = 1.0f;
  }
  // A frame of every dialog; the colour in the middle of dialog d.
  Rgb frame(int32_t d) {
    clear();
    app().drawdialogs(0);
    return middle(grab(), app().dialog(d));
  }
  // An element drawn by its own method, which records (dialog, element).
  int32_t recorded(int32_t d) {
    app().selectdialog(d);
    const int32_t e = app().addelement(korvex::et_custom, 10, 10, "", 20, 20, 0, 1);
    app().element(d, e).visible = 1;
    app().element(d, e).ondraw = [this](int dialog, int element, int, int) { drawn.push_back(dialog * 100 + element); };
    return e;
  }
  // A text on a cleared screen, as a picture.
  Picture text(const std::string& t, float scale = 1.0f, float x = 100, float y = 200, int32_t width = 0,
               uint8_t kind = 2, int32_t state = 0) {
    clear(0.5f);
    app().drawtext(
        {.text = t, .state = state, .scale = scale, .x = x, .y = y, .kind = kind, .width = width, .left = 0});
    return grab();
  }
  std::vector<int> drawn;
};

// A "#"-titled dialog, and a modal one behind the current dialog (dimmer, in border
// colour 1), are drawn only while their fade runs out.
TEST_F(DialogDraw, HashTitledAndModalDialogsBehindShowOnlyWhileTheyFade) {
  const int32_t hash = plain(300, 200, "#");
  app().dialog(hash).fade.shown = 0;  // in use and visible: not enough for "#"
  const int32_t front = plain(100, 100);
  const int32_t back = app().createdialog(400, 300, 160, 120, 1, "h", 0, 0, "", 1.0f);
  app().dialog(back).visible = 1;
  app().curdialog = front;
  const struct {
    int32_t dialog;
    int lit, dark;  // the colour channel that shows, one that stays dark
  } cases[] = {{hash, 0, 1}, {back, 2, 0}};
  for (const auto& c : cases) {
    const auto channel = [](const Rgb& rgb, int i) { return i == 0 ? rgb.r : i == 1 ? rgb.g : rgb.b; };
    EXPECT_LT(channel(frame(c.dialog), c.lit), 30) << c.dialog;
    fadingout(c.dialog);
    const Rgb on = frame(c.dialog);
    EXPECT_GT(channel(on, c.lit), 200) << c.dialog;
    EXPECT_LT(channel(on, c.dark), 60) << c.dialog;
  }
}

TEST_F(DialogDraw, ADialogNumberDrawsItsBackgroundAndZeroTheTableDialogsElements) {
  const int32_t table = plain(100, 100);
  const int32_t other = plain(400, 300);
  const int32_t te = recorded(table);
  const int32_t oe = recorded(other);
  app().tabledialog = table;

  clear();
  app().drawdialogs(table);
  Picture pic = grab();
  EXPECT_GT(middle(pic, app().dialog(table)).r, 200);
  EXPECT_LT(middle(pic, app().dialog(other)).r, 30);
  EXPECT_TRUE(drawn.empty());

  clear();
  app().drawdialogs(0);
  pic = grab();
  EXPECT_LT(middle(pic, app().dialog(table)).r, 30);  // the table view drew it already
  EXPECT_GT(middle(pic, app().dialog(other)).r, 200);
  EXPECT_EQ(drawn, (std::vector<int>{table * 100 + te, other * 100 + oe}));
}

TEST_F(DialogDraw, TheTableViewsCallLeavesHintsAndCaretToTheFramesPass) {
  const int32_t table = plain(100, 100);
  app().tabledialog = table;
  app().hintstart = 5000;
  app().hintedelement = 3;
  app().caretphase = 1;
  app().carettick = 9000;  // 1000 ms ago: the caret is due to turn off
  app().drawdialogs(table);
  EXPECT_EQ(app().hintstart, 5000);
  EXPECT_EQ(app().hintedelement, 3);
  EXPECT_EQ(app().caretphase, 1);
  app().drawdialogs(0);
  EXPECT_EQ(app().hintedelement, 0);
  EXPECT_EQ(app().caretphase, 0);
}

TEST_F(DialogDraw, TheHintBubbleAppearsAfterOneAndAHalfSeconds) {
  const int32_t d = plain(100, 100);
  app().selectdialog(d);
  // Its caption "_" keeps the button's own look (and hover highlight) out of the frames: the
  // hint alone makes the difference.
  const int32_t button = app().addelement(korvex::et_button, 20, 40, "_", 120, 30, 0, 1);
  app().element(d, button).visible = 1;
  app().element(d, button).enabled = 1;
  app().element(d, button).fade.level = 1.0f;
  app().sethint(d, button, "Zum nächsten Spiel", 1);
  app().element(d, button).mouse = 1;

  // One frame at `now`: fades, dialogs, and the button's hint at its text anchor.
  const auto frame = [&](uint64_t now) {
    korvex::clock::fake(now);
    clear(0.3f);
    app().updatefades();
    app().drawdialogs(0);
    app().drawhint(app().elementstate(d, button, 0), 180, 150, 120);
    return grab();
  };
  app().element(d, button).mouse = 0;
  // The framework's own dialogs (the overlay's frame-rate label) fade in first.
  for (const uint64_t t : {9000, 9400}) frame(t);
  const Picture without = frame(10000);
  app().element(d, button).mouse = 1;
  int shownat = 0;
  for (uint64_t t = 10020; t <= 12500; t += 20) {
    const Picture pic = frame(t);
    const bool hint = differences(pic, without) > 300;
    if (hint && shownat == 0) shownat = static_cast<int>(t - 10000);
    if (t < 11540) {
      EXPECT_FALSE(hint) << t;
    }
  }
  // The bubble fades in over 350 ms from 1.5 s after the pointer came.
  EXPECT_GE(shownat, 1540);
  EXPECT_LE(shownat, 1700);
  EXPECT_EQ(app().hintshown[1], 1);

  // A disabled button shows no hint.
  app().element(d, button).enabled = 0;
  EXPECT_LE(differences(frame(12600), without), 300);
}

TEST_F(DialogDraw, AShadowedDialogGetsAFrameAndATitledOneAGloss) {
  clear();
  app().drawdialogframe(200, 150, 300, 200, 1, 1, 1.0f);
  const Picture pic = grab();
  // Frame strips are drawn in the sprites' plane (x / 637 from its corner).
  const auto probe = [&](double vx, double vy) { return glscene::pixel(pic, vx, vy); };
  const auto lit = [](const picfiles::Rgb& c) { return c[0] + c[1] + c[2] > 60; };
  EXPECT_TRUE(lit(probe(350, 151.5))) << "top";
  EXPECT_TRUE(lit(probe(350, 348.5))) << "bottom";
  EXPECT_TRUE(lit(probe(201.5, 250))) << "left";
  EXPECT_TRUE(lit(probe(498.5, 250))) << "right";
  EXPECT_TRUE(lit(probe(350, 175))) << "gloss";
  EXPECT_FALSE(lit(probe(350, 250))) << "inside";
  EXPECT_FALSE(lit(probe(350, 140))) << "outside";
}

// --- texts ------------------------------------------------------------------------------------

TEST_F(DialogDraw, MarkupDrawsLikeThePlainTextItStandsFor) {
  ui::fonts().curfont = 2;
  const float u = app().uiscale();
  struct Case {
    const char* name;
    std::string markup;
    std::function<void()> plain;
  };
  const auto draw = [&](const std::string& t, float scale, float x, float y, uint8_t kind = 2) {
    app().drawtext({.text = t, .scale = scale, .x = x, .y = y, .kind = kind, .left = 0});
  };
  const std::vector<Case> cases = {
      {"hash", "Punkte#1234", [&] { draw("Punkte", 1, 100, 200); }},
      {"font switch", "\x19" "3Schafkopf", [&] { ui::fonts().curfont = 3; draw("Schafkopf", 1, 100, 200); }},
      {"font not built", "\x19" "7Schafkopf", [&] { draw("Schafkopf", 1, 100, 200); }},
      {"letter after 25", "\x19xSchafkopf", [&] { draw("Schafkopf", 1, 100, 200); }},
      {"bang", "!Titel", [&] { draw("Titel", 1.3f, 100, 210); }},
      {"tail", "Kopf\x1eSchwanz", [&] { draw("Schwanz", 1.1f, 100 + 180 / u, 200); draw("Kopf", 1, 100, 200); }},
      {"rest", ">versteckt", [] {}},
  };
  for (const auto& c : cases) {
    ui::fonts().curfont = 2;
    clear(0.5f);
    draw(c.markup, 1, 100, 200);
    const int fontafter = ui::fonts().curfont;
    const Picture a = grab();
    ui::fonts().curfont = 2;
    clear(0.5f);
    c.plain();
    const Picture b = grab();
    EXPECT_EQ(differences(a, b, 0), 0) << c.name;
    EXPECT_EQ(fontafter, ui::fonts().curfont) << c.name;
  }
  // Something was drawn at all.
  EXPECT_GT(differences(text("Punkte"), text("")), 200);
}

TEST_F(DialogDraw, GlowsDrawNothingUnderTheMirrorHighlight) {
  app().appopt.highlightstyle = 3;
  for (const uint8_t kind : {5, 8}) EXPECT_EQ(differences(text("Schafkopf", 1, 100, 200, 0, kind), text("")), 0);
  app().appopt.highlightstyle = 1;
  EXPECT_GT(differences(text("Schafkopf", 1, 100, 200, 0, 8), text("")), 100);
}

TEST_F(DialogDraw, ACutTextEndsInTwoDotsUnlessThePointerRestsOnIt) {
  ui::fonts().curfont = 2;
  const std::string t = "Eins zwei drei vier fünf sechs";
  const int32_t width = static_cast<int32_t>(app().textwidth("Eins zwei drei", false) * 11.5f) + 20;
  app().mousex = app().mousey = 0;  // far from the text
  clear(0.5f);
  std::string rest = app().drawtext({.text = t, .x = 100, .y = 200, .kind = 2, .width = width, .left = 100});
  const Picture cut = grab();
  EXPECT_EQ(rest, "");
  // The same as the words that fit with "..".
  std::string shown = t;
  korvex::TTextPointer p;
  p.u = app().uiscale();
  korvex::cuttext(shown, 1.0f, 100, 200, width, 100, false, {}, p);
  EXPECT_EQ(shown.substr(shown.size() - 2), "..");
  EXPECT_EQ(differences(cut, text(shown)), 0);
  // Under the pointer: the rest is handed back and no ".." drawn.
  app().mousex = 110 * kWidth / 807;
  app().mousey = 205 * kHeight / 607;
  clear(0.5f);
  rest = app().drawtext({.text = t, .x = 100, .y = 200, .kind = 2, .width = width, .left = 100});
  EXPECT_EQ(rest.substr(0, 1), ">");
  EXPECT_EQ(differences(grab(), text(shown.substr(0, shown.size() - 2))), 0);
}

TEST_F(DialogDraw, AMarkedHalfDiscIsFilledOnItsLeftHalf) {
  const float scale = 4.0f, s = scale / 4.1f, size = 1.08f * s;
  const korvex::TSymbolQuad q = korvex::symbolquad(150, size, 0, app().appopt.letterspacing, app().widthfactor);
  const float w = q.w * app().widthfactor / 1.18f, h = q.h;
  const float dx = 2.0f / 639.0f, dy = 1.5f / 639.0f;  // seat 1 is on turn
  const Picture pic = text("\x18\x96", scale, 300, 300);
  // The text origin of a scale-4 text: moved 5 units left and 10 down per extra scale.
  const float e = scale - 1.0f;
  const double ox = -0.635 + (300 - 5 * e) / 639.0, oy = 0.445 - (300 + 10 * e) / 639.0;
  const auto probe = [&](float fx) {
    GLdouble model[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, proj[16];
    GLint view[4];
    glGetDoublev(GL_PROJECTION_MATRIX, proj);
    glGetIntegerv(GL_VIEWPORT, view);
    GLdouble wx = 0, wy = 0, wz = 0;
    // The disc's left edge stands at the origin: its centre 0.115 w further right.
    gluProject(ox + 0.115 * w + 0.46 * w + dx + fx * w, oy + 0.58 * h + dy, -1.5, model, proj, view, &wx, &wy, &wz);
    return at(pic, wx, kHeight - wy);
  };
  const Rgb left = probe(-0.2f), right = probe(0.2f);
  EXPECT_GT(left.r, 220);   // the white filling
  EXPECT_LT(right.r, 110);  // only the dark shadow on the grey ground
}

TEST_F(DialogDraw, TheDiscTakesItsOwnPlaceSoTheNextLetterStandsBesideIt) {
  // The same text with and without an empty disc (only its dark shadow) before its last
  // letter: the letter moves right by about the disc's width instead of lying on it.
  const auto lastletter = [&](const std::string& t) {
    const Picture pic = text(t, 2.0f, 300, 300);
    int right = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (at(pic, x, y).r > 170) right = std::max(right, x);  // lighter than the grey ground
    return right;
  };
  const int plain = lastletter("AB"), disc = lastletter("A\x18\x64" "B");
  EXPECT_GT(disc, plain + 10) << plain << " " << disc;
}

TEST_F(DialogDraw, OnAWideWindowTheDialogViewCoversTheWindowWithoutStretchingTwice) {
  auto& o = app().appopt;
  korvex::setaspect(o, korvex::classifyaspect(800, 450));
  ASSERT_EQ(o.mode169, 1);
  app().setviewport(800, 450);
  app().begin43view();
  GLint view[4];
  glGetIntegerv(GL_VIEWPORT, view);
  app().end43view();
  // The layout narrows the dialogs by (4/3) / (16/9); the 4:3 projection over exactly the
  // window widens them back, and the pointer's 807 units over the window meet them.
  EXPECT_EQ(view[0], 0);
  EXPECT_EQ(view[2], 800);
  EXPECT_EQ(view[3], 450);
}

TEST_F(DialogDraw, TextsInTheSceneFollowTheDrawDialogsSwitch) {
  const auto scene = [&](const std::string& t) {
    clear(0.5f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(-0.3f, 0.0f, -1.5f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_LIGHTING);
    glColor4f(1, 1, 1, 1);
    ui::fonts().curfont = 2;
    app().drawtext3d(t, 0.3f, 1.0f, 0.3f);
    return grab();
  };
  const Picture blank = scene("");
  const Picture name = scene("Spieler 2");
  EXPECT_GT(differences(name, blank), 200);
  // The markup acts there too: a switch to a font that is not built is left alone, as one
  // to no font at all.
  EXPECT_EQ(differences(scene("\x19" "8Spieler 2"), scene("\x19" "xSpieler 2"), 0), 0);
  EXPECT_EQ(ui::fonts().curfont, 2);
  app().drawdialogsflag = 0;
  EXPECT_EQ(differences(scene("Spieler 2"), blank, 0), 0);
}

// --- the reference dialog ---------------------------------------------------------------------

TEST_F(DialogDraw, PictureOfAReferenceDialog) {
  app().appopt.borderstyle = 4;
  app().appopt.detail3d = 4;
  app().appopt.colours[TKVXOptions::textdisabled] = {0.75f, 0.7f, 0.55f, 0.8f};
  app().appopt.colours[TKVXOptions::textfocus] = {1.0f, 0.9f, 0.5f, 1.0f};
  app().setslot(2, 40);
  const int32_t d = app().createdialog(180, 90, 460, 380, 0, "Spieloptionen", 1, 1, "", 1.2f);
  shown(d);
  app().curdialog = d;
  app().selectdialog(d);
  // The title and the button are drawn by the texts below (the elements' own look has its
  // picture elsewhere): "_" keeps the element drawing away from them.
  app().element(d, 1).caption = "_";
  const int32_t button = app().addelement(korvex::et_button, 160, 320, "_", 140, 36, 0, 1);
  app().element(d, button).visible = 1;
  app().element(d, button).enabled = 1;
  app().element(d, button).fade.level = 1.0f;
  app().element(d, button).mouse = 1;
  app().sethint(d, button, "Zum nächsten Spiel", 1);
  app().hintshown[1] = 1;
  app().hintfades[1].level = 1.0f;
  app().hintstart = 1;

  // One drawn element writes the texts a dialog shows.
  const int32_t texts = app().addelement(korvex::et_custom, 0, 0, "", 10, 10, 0, 1);
  app().element(d, texts).visible = 1;
  app().element(d, texts).ondraw = [&](int, int, int, int) {
    const auto line = [&](const std::string& t, float y, uint8_t kind, int32_t state, int32_t width = 0,
                          const std::string& mask = {}) {
      ui::fonts().curfont = 2;
      app().drawtext({.text = t, .state = state, .x = 220, .y = y, .kind = kind, .width = width, .mask = mask,
                     .left = 220});
    };
    ui::fonts().curfont = 0;
    app().drawtext({.text = "Spieloptionen", .scale = 1.6f, .x = 410, .y = 118, .kind = 2, .align = 1, .left = 0});
    line("Der Spieler links vom Geber spielt aus.", 170, 2, 0);
    line("Unter dem Zeiger: hervorgehoben", 195, 1, 1);
    line("Nicht verfügbar: Ramsch", 220, 2, 3);
    line("Ein zu langer Text wird am Wortende gekürzt", 245, 2, 0, 160);
    line("Fortschritt \x18\x96   halb,  \x18\xAF   drei Viertel", 270, 2, 0);
    line("Geheimzahl 123456", 295, 2, 0, 0, "           ######");
    // Small capitals leave the suits alone.
    app().drawtext({.text = "\x19" "0Trumpf: Herz \x9E  Eichel \x9C  Gras \x9D  Schellen \x9F", .x = 220, .y = 420,
                   .kind = 2, .left = 0});
    ui::fonts().curfont = 3;
    app().drawtext({.text = "\x19" "3Weiter", .state = 1, .scale = 1.3f, .x = 370, .y = 342, .kind = 8, .align = 1,
                   .left = 0});
    app().drawtext({.text = "Weiter", .state = 1, .scale = 1.3f, .x = 370, .y = 342, .kind = 2, .align = 1, .left = 0});
    app().drawhint(app().elementstate(d, button, 0), 370, 342, 140);
  };
  clear(0.0f);
  app().drawsprite({.picture = app().backtex, .x = 0, .y = 0, .width = 810, .height = 610});
  app().drawdialogs(0);
  const Picture pic = grab();
  ASSERT_TRUE(testsupport::write_png("screenshots/dialog_800x600.png", pic));
  // The panel covers the middle of the screen and its text shows bright on it.
  int bright = 0;
  for (int y = 200; y < 420; ++y)
    for (int x = 250; x < 560; ++x)
      if (pic.at(x, y)[0] > 200 && pic.at(x, y)[1] > 200) ++bright;
  EXPECT_GT(bright, 500);
}

}  // namespace
