// The framework's own dialogs: their numbers, the elements whose numbers the options keep,
// the pages of the settings dialog and of the graphics and sound dialog, the radio buttons
// of the display mode, the window-size and full-screen lists, and the overlay's handles.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/kvxelementlayout.h"
#include "framework/kvxfwoptions.h"
#include "tests/framework/fwtest.h"
#include "tests/support/dialogboxes.h"

namespace {

using namespace korvex;

class FwDialogs : public fwtest::Framework {
 protected:
  const TKVXOptions& opt() { return app().appopt; }
  int32_t settings() { return opt().di_kvxopt; }
  int32_t graphics() { return opt().di_kvxgrafik; }
  std::vector<std::string> strings(int32_t d, int32_t e) {
    std::vector<std::string> out;
    for (int32_t i = 1; i <= app().element(d, e).Stringscount; ++i) out.push_back(app().getstring(d, e, i));
    return out;
  }
  bool visible(int32_t d, int32_t e) { return app().element(d, e).visible != 0; }
  // The selector's arrows and value text are its children.
  bool childrenvisible(int32_t d, int32_t e) {
    const TKVXElement& el = app().element(d, e);
    for (int i = 1; i <= el.childcount; ++i)
      if (!visible(d, el.child(i))) return false;
    return el.childcount > 0;
  }
  bool childrenenabled(int32_t d, int32_t e) {
    const TKVXElement& el = app().element(d, e);
    for (int i = 1; i <= el.childcount; ++i)
      if (!app().element(d, el.child(i)).enabled) return false;
    return true;
  }
};

TEST_F(FwDialogs, TheFrameworksSevenDialogsComeFirst) {
  EXPECT_EQ(app().errordialog, 1);
  EXPECT_EQ(app().msgdialog, 2);
  EXPECT_EQ(opt().di_firstpanel, 3);
  EXPECT_EQ(app().dialog(3).title, "#firstpanel");
  EXPECT_EQ(opt().di_hint, 4);
  EXPECT_EQ(opt().di_overlay, 5);
  EXPECT_EQ(settings(), 6);
  EXPECT_EQ(graphics(), 7);
  EXPECT_EQ(plaindialog(), 8);  // the application's dialogs follow
  // Modal: error, message, settings, graphics; the panel, hint box and overlay are not.
  for (const int32_t d : {1, 2, 6, 7}) EXPECT_EQ(app().dialog(d).modal, 1) << d;
  for (const int32_t d : {3, 4, 5}) EXPECT_EQ(app().dialog(d).modal, 0) << d;
  // The overlay is shown; the settings dialog is the current one, not shown.
  EXPECT_EQ(app().dialog(opt().di_overlay).visible, 1);
  EXPECT_EQ(app().curdialog, settings());
  EXPECT_EQ(app().dialog(settings()).visible, 0);
  EXPECT_EQ(app().dialog(settings()).title, "Korvex - Einstellungen");
  EXPECT_EQ(app().dialog(graphics()).title, "Grafik/Sound");
  EXPECT_EQ(app().getcaptionraw(1, app().errorok), "!OK");
  EXPECT_EQ(app().getcaptionraw(2, app().msgtext), "Messagetext");
  EXPECT_EQ(app().getcaptionraw(opt().di_hint, app().hinttextelement), "Hilfetext");
  EXPECT_EQ(app().dialog(2).bgstyle, 10);
}

TEST_F(FwDialogs, TheKeptNumbersNameTheirElements) {
  const TKVXOptions& o = opt();
  const int32_t s = settings(), g = graphics();
  const struct {
    int32_t d, e;
    uint8_t type;
    const char* caption;
  } cases[] = {
      {s, o.i_o_tabs, et_tabs, "Schrift/Border"},
      {s, o.i_o_fontname, et_textfield, "DejaVu Sans"},
      {s, o.i_o_textcolour[0], et_textfield, "99999999"},
      {s, o.i_o_textcolour[2], et_textfield, "99999999"},
      {s, o.i_o_bordercolour[0], et_textfield, "00354570"},
      {s, o.i_o_bordercolour[1], et_textfield, "00003380"},
      {s, o.i_o_morecolour[0], et_textfield, "00354570"},
      {s, o.i_o_morecolour[2], et_textfield, "00003380"},
      {s, o.i_o_spacing, et_textfield, "100"},
      {s, o.i_o_rotspeed[0], et_textfield, "550"},
      {s, o.i_o_rotspeed[1], et_textfield, "200"},
      {s, o.i_o_rotspeed[2], et_textfield, "50"},
      {s, o.i_o_update, et_label, "Aktualisieren"},
      {s, o.i_o_grafik, et_label, "Grafikoptionen"},
      {s, o.i_o_glinfo, et_label, "GLInfo"},
      {s, o.i_o_back, et_label, "Zurück"},
      {s, o.i_o_width, et_textline, "640"},
      {s, o.i_o_height, et_textline, "480"},
      {s, o.i_o_posleft, et_textline, ""},
      {s, o.i_o_fontpage, et_button, "Schrift"},
      {s, o.i_o_borderpage, et_button, "Border"},
      {g, 2, et_button, "Zurück"},
      {g, o.i_g_window, et_checkbox, "Fenster"},
      {g, o.i_g_full, et_checkbox, "Vollbild"},
      {g, o.i_g_radio, et_radiogroup, "Bildschirmmodus"},
      {g, o.i_g_tabs, et_tabs, "Grafik/Sound"},
      {g, o.i_g_apply, et_button, "Änderungen übernehmen"},
      {g, o.i_g_shadow, et_checkbox, "Schatteneffekt"},
      {g, o.i_g_reflection, et_checkbox, "Spiegelung"},
      {g, o.i_g_softshadow, et_checkbox, "Weiche Schatten"},
      {o.di_overlay, o.i_fpslabel, et_textline, "FPS:0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(app().element(c.d, c.e).type, c.type) << c.caption;
    EXPECT_EQ(app().getcaptionraw(c.d, c.e), c.caption) << c.d << "/" << c.e;
  }
  const std::vector<std::string> levels{"Aus", "Ein (20%)", "Ein (40%)", "Ein (60%)", "Ein (80%)", "Ein (100%)"};
  for (const int32_t e : {o.i_g_speech, o.i_g_sfx, o.i_g_music}) EXPECT_EQ(strings(g, e), levels);
  EXPECT_EQ(strings(g, o.i_g_musictitle).front(), "Gemischt");
  EXPECT_EQ(strings(g, o.i_g_texdetail),
            (std::vector<std::string>{"Niedriges Detail", "Standard", "Hohes Detail"}));
  EXPECT_EQ(strings(g, o.i_g_detail3d).size(), 6u);
  EXPECT_EQ(strings(g, o.i_g_effects), (std::vector<std::string>{"Keine", "Reflektion", "Schatten", "Alle"}));
  EXPECT_EQ(strings(g, o.i_g_effdetail), (std::vector<std::string>{"Niedrig", "Standard", "Hoch"}));
  EXPECT_EQ(strings(s, o.i_o_winstyle), (std::vector<std::string>{"Default", "Rounded", "Curved", "Texture"}));
  EXPECT_EQ(strings(s, o.i_o_highlight),
            (std::vector<std::string>{"Shining", "Shining+Turning", "Spiegel", "Schatten"}));
  // The GL rows: the material row (eight choices) is made after the blend row.
  EXPECT_EQ(strings(s, o.i_o_gl[TKVXOptions::glc_cull]), (std::vector<std::string>{"Enabled", "Disabled"}));
  EXPECT_EQ(strings(s, o.i_o_gl[TKVXOptions::glc_colormaterial]).size(), 6u);
  EXPECT_EQ(strings(s, o.i_o_gl[TKVXOptions::glc_material]).back(), "GL_COLOR_INDEXES");
  EXPECT_GT(o.i_o_gl[TKVXOptions::glc_material], o.i_o_gl[TKVXOptions::glc_blend]);
  // The rows go down in the order of their labels: blend is the fourth, material the fifth.
  const TKVXOptions::GlChoice rows[] = {TKVXOptions::glc_cull,     TKVXOptions::glc_depth,
                                        TKVXOptions::glc_colormaterial, TKVXOptions::glc_blend,
                                        TKVXOptions::glc_material, TKVXOptions::glc_stencil,
                                        TKVXOptions::glc_16bit};
  for (size_t i = 1; i < std::size(rows); ++i)
    EXPECT_LT(app().element(s, o.i_o_gl[rows[i - 1]]).y, app().element(s, o.i_o_gl[rows[i]]).y) << i;
  // The display lists are one row high: they reach over no other row.
  EXPECT_EQ(app().element(g, o.i_g_lbfull).height, 20);
  EXPECT_EQ(app().element(g, o.i_g_winsize).height, 20);
  // The overlay: close (disabled), minimise, move, resize; the two labels hidden.
  const int32_t ov = o.di_overlay;
  const uint8_t styles[] = {3, 6, 4, 5};
  for (int32_t e = 1; e <= 4; ++e) EXPECT_EQ(app().element(ov, e).style, styles[e - 1]) << e;
  EXPECT_EQ(app().element(ov, 1).enabled, 0);
  EXPECT_FALSE(visible(ov, o.i_fpslabel));
  EXPECT_FALSE(visible(ov, o.i_infolabel));
  EXPECT_FLOAT_EQ(app().element(ov, o.i_infolabel).scale, 0.7f);
}

TEST_F(FwDialogs, TheSettingsDialogShowsThisProgramsVersion) {
  const int32_t s = settings();
  std::string version;
  for (int32_t e = 1; e <= app().dialog(s).count; ++e) {
    const std::string c = app().getcaptionraw(s, e);
    if (c.rfind("Version ", 0) == 0) version = c;
  }
  ASSERT_FALSE(version.empty());
  EXPECT_NE(version, "Version 4.0");
  EXPECT_NE(version.find('.'), std::string::npos) << version;  // major.minor.patch
  EXPECT_EQ(app().appopt.fontname, kDefaultFontName);
}

TEST_F(FwDialogs, TheSettingsPagesShowFontRowsOrBorderRows) {
  const TKVXOptions& o = opt();
  const int32_t s = settings();
  const int32_t speedlabel = o.i_o_rotspeed[0] - 1;  // "Drehgeschw."
  ASSERT_EQ(app().getcaptionraw(s, speedlabel), "Drehgeschw.");
  const std::vector<int32_t> font{o.i_o_fontname, o.i_o_textcolour[0], o.i_o_textcolour[1], o.i_o_textcolour[2],
                                  o.i_o_spacing, 3, 4, 5, 6};
  const std::vector<int32_t> border{o.i_o_bordercolour[0], o.i_o_bordercolour[1], o.i_o_morecolour[0],
                                    o.i_o_morecolour[2], o.i_o_winstyle,         o.i_o_highlight,
                                    speedlabel,          o.i_o_rotspeed[0],      o.i_o_rotspeed[2]};
  // On both pages: the folder row, the GL rows, the information labels.
  const std::vector<int32_t> both{o.i_o_folder, o.i_o_folder - 8, o.i_o_gl[TKVXOptions::glc_cull],
                                  o.i_o_gl[TKVXOptions::glc_16bit], o.i_o_width, o.i_o_update};
  ASSERT_EQ(app().getcaptionraw(s, o.i_o_folder - 8), "Korvex-Ordner:");
  for (const int32_t page : {1, 2, 1}) {
    app().settabpage(s, o.i_o_tabs, page);
    for (const int32_t e : font) EXPECT_EQ(visible(s, e), page == 1) << "page " << page << " element " << e;
    for (const int32_t e : border) EXPECT_EQ(visible(s, e), page == 2) << "page " << page << " element " << e;
    for (const int32_t e : both) EXPECT_TRUE(visible(s, e)) << "page " << page << " element " << e;
    EXPECT_EQ(childrenvisible(s, o.i_o_winstyle), page == 2);
    EXPECT_TRUE(childrenvisible(s, o.i_o_gl[TKVXOptions::glc_16bit]));
  }
}

TEST_F(FwDialogs, TheGraphicsDialogOpensOnItsGraphicsOrItsSoundPage) {
  const TKVXOptions& o = opt();
  const int32_t g = graphics();
  const std::vector<int32_t> display{o.i_g_window, o.i_g_full, o.i_g_winsize, o.i_g_lbfull};
  const std::vector<int32_t> detail{o.i_g_texdetail, o.i_g_detail3d, o.i_g_shadow, o.i_g_reflection,
                                    o.i_g_softshadow};
  // Not offered: the effect boxes stand in their place, and no page shows them.
  const std::vector<int32_t> notoffered{o.i_g_effects, o.i_g_effects - 1, o.i_g_effdetail, o.i_g_effdetail - 1};
  const std::vector<int32_t> sound{o.i_g_speech, o.i_g_sfx, o.i_g_music, o.i_g_musictitle};
  for (const bool graphicspage : {false, true, false}) {
    if (graphicspage)
      app().showgraphicspage();
    else
      app().showsoundpage();
    EXPECT_EQ(app().curdialog, g);
    EXPECT_EQ(app().getcaptionraw(g, 1), graphicspage ? "Grafik" : "Sound");
    EXPECT_EQ(app().element(g, o.i_g_tabs).page, graphicspage ? 1 : 2);
    for (const int32_t e : display) EXPECT_EQ(visible(g, e), graphicspage) << e;
    for (const int32_t e : detail) EXPECT_EQ(visible(g, e), graphicspage) << e;
    for (const int32_t e : sound) EXPECT_EQ(visible(g, e), !graphicspage) << e;
    for (const int32_t e : notoffered) EXPECT_FALSE(visible(g, e)) << e;
    EXPECT_FALSE(childrenvisible(g, o.i_g_effects));
    // The lists with their arrows and value texts.
    EXPECT_EQ(childrenvisible(g, o.i_g_winsize), graphicspage);
    EXPECT_EQ(childrenvisible(g, o.i_g_lbfull), graphicspage);
    EXPECT_EQ(childrenvisible(g, o.i_g_speech), !graphicspage);
    // The title, back and apply belong to both pages.
    EXPECT_TRUE(visible(g, 1));
    EXPECT_TRUE(visible(g, 2));
    EXPECT_TRUE(visible(g, o.i_g_apply));
  }
}

TEST_F(FwDialogs, EachDisplayListIsUsableOnlyWithItsRadioButton) {
  const TKVXOptions& o = opt();
  const int32_t g = graphics();
  // Windowed at the start.
  EXPECT_EQ(app().ischecked(g, o.i_g_window), 1);
  EXPECT_EQ(app().ischecked(g, o.i_g_full), 0);
  EXPECT_TRUE(childrenenabled(g, o.i_g_winsize));
  EXPECT_FALSE(childrenenabled(g, o.i_g_lbfull));
  for (const bool full : {true, false, true}) {
    app().activate(g, full ? o.i_g_full : o.i_g_window);
    EXPECT_EQ(app().ischecked(g, o.i_g_full), full);
    EXPECT_EQ(app().ischecked(g, o.i_g_window), !full);
    EXPECT_EQ(app().isenabled(g, o.i_g_lbfull), full);
    EXPECT_EQ(childrenenabled(g, o.i_g_lbfull), full);
    EXPECT_EQ(app().isenabled(g, o.i_g_winsize), !full);
    EXPECT_EQ(childrenenabled(g, o.i_g_winsize), !full);
    // The effect boxes are no radio buttons: untouched.
    EXPECT_EQ(app().ischecked(g, o.i_g_shadow), 1);
  }
}

TEST_F(FwDialogs, WindowSizesNameWideShapes) {
  const int32_t g = graphics();
  const std::vector<std::string> sizes = strings(g, opt().i_g_winsize);
  ASSERT_EQ(sizes.size(), 27u);
  EXPECT_EQ(sizes[0], "640 x 480");
  EXPECT_EQ(sizes[5], "960 x 600 (16:10)");
  EXPECT_EQ(sizes[6], "1024 x 576 (16:9)");
  EXPECT_EQ(sizes[7], "1024 x 600");
  EXPECT_EQ(sizes[18], "1366 x 768 (16:9)");  // within 0.01 of 16 / 9
  EXPECT_EQ(sizes[26], "1920 x 1200 (16:10)");
  EXPECT_EQ(app().gettopindex(g, opt().i_g_winsize), 9);  // 1024 x 768 to start with
}

TEST_F(FwDialogs, TheFullScreenListHoldsTheDisplaysModes) {
  const int32_t g = graphics(), list = opt().i_g_lbfull;
  EXPECT_TRUE(strings(g, list).empty());  // headless: no modes
  app().fullscr.fill({{1920, 1080, 32}, {1024, 768, 32}, {1024, 768, 32}, {800, 600, 8}, {320, 200, 32}});
  app().listmodes();
  EXPECT_EQ(strings(g, list), (std::vector<std::string>{"1920 x 1080, 32 Bit", "1024 x 768, 32 Bit"}));
  app().settopindex(g, list, 2);
  app().listmodes();  // made again: the choice stays
  EXPECT_EQ(strings(g, list).size(), 2u);
  EXPECT_EQ(app().gettopindex(g, list), 2);
  EXPECT_EQ(app().element(g, list).caption, "1024 x 768, 32 Bit");
}

// A stored state written where the display listed no modes (the shipped defaults are made
// headless) leaves the field empty with nothing chosen: once the modes are listed, ticking
// "Vollbild" shows a mode at once, before any arrow is clicked.
TEST_F(FwDialogs, TickingVollbildShowsAModeEvenAfterAStateWithoutModes) {
  const TKVXOptions& o = opt();
  const int32_t g = graphics(), list = o.i_g_lbfull;
  app().settopindex(g, list, 0);
  app().element(g, list).caption.clear();
  app().fullscr.fill({{1920, 1080, 32}, {1280, 1024, 32}});
  app().listmodes();
  app().activate(g, o.i_g_full);
  ASSERT_EQ(app().isenabled(g, list), 1);
  EXPECT_EQ(app().element(g, list).caption, "1920 x 1080, 32 Bit");
  EXPECT_EQ(app().gettopindex(g, list), 1);
  // Out of range (the display lost modes since): the first one again.
  app().settopindex(g, list, 7);
  app().listmodes();
  EXPECT_EQ(app().element(g, list).caption, "1920 x 1080, 32 Bit");
}

TEST_F(FwDialogs, TheOverlayShowsItsWindowHandlesOnlyInAWindow) {
  const int32_t ov = opt().di_overlay;
  for (const bool windowed : {false, true}) {
    app().setoverlayhandles(windowed);
    EXPECT_EQ(visible(ov, 2), windowed);
    EXPECT_EQ(visible(ov, 3), windowed);
    EXPECT_FALSE(visible(ov, 4));
  }
}

TEST_F(FwDialogs, FrameRateWindowSizeAndTheFirstRunMarkerReachTheirLabels) {
  const TKVXOptions& o = opt();
  app().appinfo.rate = 59.876f;
  app().appinfo.texts[1] = "info";
  app().appopt.showfps = 1;
  app().showframerate();
  EXPECT_EQ(app().getcaptionraw(settings(), app().i_o_fpsvalue), "59.88");
  EXPECT_EQ(app().getcaptionraw(o.di_overlay, o.i_fpslabel), "FPS 59.88 info");
  EXPECT_TRUE(visible(o.di_overlay, o.i_fpslabel));
  EXPECT_EQ(app().element(o.di_overlay, o.i_fpslabel).x, 620);
  app().showwindowsize(1280, 800);
  EXPECT_EQ(app().getcaptionraw(settings(), o.i_o_width), "1280");
  EXPECT_EQ(app().getcaptionraw(settings(), o.i_o_height), "800");
  app().setfolderfieldcaption("second");
  EXPECT_EQ(app().folderfieldcaption(), "second");
  // A failed switch to full screen: windowed at 800 x 600.
  app().activate(graphics(), o.i_g_full);
  app().fallbacktowindow();
  EXPECT_EQ(app().ischecked(graphics(), o.i_g_window), 1);
  EXPECT_EQ(app().ischecked(graphics(), o.i_g_full), 0);
  EXPECT_EQ(app().gettopindex(graphics(), o.i_g_winsize), 4);
  EXPECT_TRUE(childrenenabled(graphics(), o.i_g_winsize));
}

}  // namespace

// --- where the elements of the option dialogs lie ---------------------------------------------

using dialogboxes::Box;

class FwDialogPlaces : public FwDialogs {
 protected:
  void SetUp() override {
    FwDialogs::SetUp();
    app().layoutdialogs(1, -1, 0);
  }
  // Every shown element inside the panel's rim, beside or inside every frame (never across
  // its border), and no two elements on top of each other (a selector holds its arrows and
  // value text). `ontop` are elements meant to sit on a frame's edge (a tab's page buttons).
  void expecttidy(int32_t d, const std::string& page, const std::vector<int32_t>& ontop) {
    const TKVXDialog& dlg = app().dialog(d);
    dialogboxes::expecttidy(app(), d, Box{8, 28, dlg.w - 8.0, dlg.h - 8.0}, page, ontop);
  }
};

TEST_F(FwDialogPlaces, TheSettingsDialogKeepsEveryRowInsideItsFrameAndThePanel) {
  const int32_t s = settings();
  for (const int32_t page : {1, 2}) {
    app().settabpage(s, opt().i_o_tabs, page);
    expecttidy(s, "page " + std::to_string(page), {opt().i_o_fontpage, opt().i_o_borderpage});
  }
}

TEST_F(FwDialogPlaces, TheGraphicsAndSoundPagesKeepTheirRowsInsideTheirFrames) {
  app().detailselectors(app().detailtex);  // as the texture loading leaves the dialog
  app().showgraphicspage();
  expecttidy(graphics(), "graphics", {});
  app().showsoundpage();
  expecttidy(graphics(), "sound", {});
  // The pages are switched from outside: the tab control draws no page of its own.
  EXPECT_TRUE(framerect(app().element(graphics(), opt().i_g_tabs)).empty());
}

TEST_F(FwDialogPlaces, TheFrameRoundADialogFollowsItsBorderStyle) {
  const int32_t s = settings();
  const TKVXDialog& dlg = app().dialog(s);
  const struct {
    int32_t style;
    bool strips;
    float width, height;
  } cases[] = {
      // The rounded panel and the curved page come out a little larger than the strips'
      // units: the frame grows with them.
      {2, true, std::nearbyint(dlg.w * 1.008f) + 6.0f, std::nearbyint(dlg.h * 1.01f)},
      {3, true, std::nearbyint(dlg.w * 1.008f) + 6.0f, std::nearbyint(dlg.h * 1.01f)},
      // The texture surface lies on the dialog's rectangle with a rim of its own: no strips,
      // and the title's gloss keeps to the surface.
      {4, false, float(dlg.w), float(dlg.h)},
  };
  for (const auto& c : cases) {
    app().appopt.borderstyle = c.style;
    const TDialogFrame f = dialogframe(app(), s);
    EXPECT_TRUE(f.drawn);
    EXPECT_TRUE(f.gloss);
    EXPECT_EQ(f.strips, c.strips) << c.style;
    EXPECT_EQ(f.x, dlg.x);
    EXPECT_EQ(f.y, dlg.y);
    EXPECT_FLOAT_EQ(f.width, c.width) << c.style;
    EXPECT_FLOAT_EQ(f.height, c.height) << c.style;
  }
  // No frame without shadow; no gloss over a dialog without title.
  app().dialog(s).shadow = 0;
  EXPECT_FALSE(dialogframe(app(), s).drawn);
  EXPECT_FALSE(dialogframe(app(), opt().di_hint).gloss);
}
