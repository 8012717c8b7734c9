// Dialog layout: the title style, the vertical pass at start-up, the horizontal pass for
// each screen aspect, the aspect values and the slide of right-docked panels.
#include <cmath>

#include "tests/framework/fwtest.h"

namespace {

using namespace korvex;

class Layout : public fwtest::Framework {
 protected:
  void SetUp() override {
    Framework::SetUp();
    korvex::reset_for_test();  // kvx().projaspect 4:3
    app().apphook = [this](int x, int y) {
      if (x == kHookRelayout) relayouts_.push_back(y);
    };
  }
  void TearDown() override {
    korvex::reset_for_test();
    Framework::TearDown();
  }
  // An application dialog without a title at (x, y), w x h.
  int32_t dialogat(int x, int y, int w, int h) {
    return app().createdialog(x, y, w, h, 0, "h", 0, 0, "", 1.0f);
  }
  void aspect(double a) { korvex::kvx().projaspect = a; }

  std::vector<int> relayouts_;
};

TEST_F(Layout, ALargerTitleMovesTheTitleOneAndAHalfTimesAsFarAsTheElements) {
  const int32_t d = app().createdialog(100, 100, 400, 300, 1, "Titel", 0, 0, "", 1.0f);
  const int32_t e = app().addelementdefault(et_label, 20, 50, "Knopf");
  const int16_t titley = app().element(d, 1).y;
  app().settitlestyle(d, 3, "Titel", 1.5f, 1);
  EXPECT_EQ(app().element(d, 1).y, titley + 9);
  EXPECT_EQ(app().element(d, e).y, 56);
  EXPECT_FLOAT_EQ(app().element(d, 1).scale, 1.5f);
  EXPECT_EQ(app().dialog(d).bgstyle, 3);
  EXPECT_EQ(app().dialog(d).shadow, 1);
  // Without a title only the background style changes.
  app().settitlestyle(d, 5, "", 2.0f, 0);
  EXPECT_EQ(app().dialog(d).bgstyle, 5);
  EXPECT_EQ(app().element(d, e).y, 56);
  EXPECT_EQ(app().dialog(d).shadow, 1);
}

TEST_F(Layout, TheVerticalPassAnchorsBottomAndMiddleDialogsAndOnlyScalesMarkedOnes) {
  const struct {
    int y, h;
    bool marked;  // red colour 77.0
    int wanty, wanth;
  } cases[] = {
      {400, 200, false, 384, 184},  // bottom: its foot stays near the lower edge
      {245, 120, false, 235, 110},  // centred on 305: the middle
      {100, 200, false, 92, 184},   // anything else is scaled
      {100, 500, false, 92, 460},   // reaching the foot from above 120 is not a bottom dialog
      {400, 200, true, 368, 184},   // marked: only scaled
      {245, 120, true, 225, 110},
  };
  for (const auto& c : cases) {
    const int32_t d = dialogat(50, c.y, 300, c.h);
    if (c.marked) app().dialog(d).colour[0] = 77.0f;
    app().layoutdialogs(1, d, 0);
    EXPECT_EQ(app().dialog(d).y, c.wanty) << c.y << "/" << c.h << "/" << c.marked;
    EXPECT_EQ(app().dialog(d).h, c.wanth) << c.y << "/" << c.h << "/" << c.marked;
  }
}

TEST_F(Layout, LowElementsAreAnchoredAtTheFootUnlessTheDialogIsMarked) {
  for (const bool marked : {false, true}) {
    const int32_t d = dialogat(0, 0, 800, 600);
    if (marked) app().dialog(d).colour[0] = 77.0f;
    const int32_t low = app().addelement(et_label, 10, 560, "unten", 100, 30, 0.0f, 1.0f);
    const int32_t flat = app().addelement(et_label, 10, 580, "flach", 100, 2, 0.0f, 1.0f);
    const int32_t high = app().addelement(et_label, 10, 100, "oben", 100, 30, 0.0f, 1.0f);
    app().layoutdialogs(1, d, 0);
    EXPECT_EQ(app().element(d, low).y, marked ? 515 : 577) << marked;  // 605 - 30 x 0.92
    EXPECT_EQ(app().element(d, flat).y, marked ? 534 : 580) << marked;
    EXPECT_EQ(app().element(d, high).y, 92) << marked;
    EXPECT_EQ(app().element(d, low).height, 28);
    // What the horizontal passes start from.
    EXPECT_EQ(app().element(d, low).refx, 10);
    EXPECT_EQ(app().element(d, low).wrapwidth, 100);
  }
}

TEST_F(Layout, TheHorizontalPassFitsDialogsToTheAspect) {
  const struct {
    double aspect;
    int x, w;  // the dialog before the first layout
    int wantx, wantw;
  } cases[] = {
      {4.0 / 3.0, 150, 500, 168, 460},   // middle
      {16.0 / 9.0, 150, 500, 226, 345},
      {4.0 / 3.0, 10, 400, 9, 405},      // left: a little wider
      {16.0 / 9.0, 10, 400, 9, 304},
      {4.0 / 3.0, 450, 400, 445, 400},   // right: the width stays, x moves by what it would lose
      {16.0 / 9.0, 450, 400, 546, 400},
  };
  for (const auto& c : cases) {
    aspect(c.aspect);
    const int32_t d = dialogat(c.x, 100, c.w, 300);
    app().layoutdialogs(1, d, 0);
    EXPECT_EQ(app().dialog(d).x, c.wantx) << c.aspect << " " << c.x;
    EXPECT_EQ(app().dialog(d).w, c.wantw) << c.aspect << " " << c.x;
  }
  // Centred: a side panel is laid out as a middle dialog.
  aspect(4.0 / 3.0);
  const int32_t d = dialogat(10, 100, 400, 300);
  app().layoutdialogs(1, d, 1);
  EXPECT_EQ(app().dialog(d).w, 368);
  EXPECT_EQ(app().dialog(d).x, 214);
}

TEST_F(Layout, ElementsOfApplicationDialogsScaleTheirPlacesAndWidths) {
  aspect(16.0 / 9.0);  // k = 0.75
  const struct {
    int x;  // the dialog's x: 10 is a left panel, 150 a middle dialog
    int wantbutton, wantlabel, wantlist, listwidth, buttonwidth;
  } cases[] = {
      {10, 145, 70, 72, 145, 138},  // left: places and widths (not buttons') x 1.05
      {150, 138, 66, 69, 138, 138},
  };
  for (const auto& c : cases) {
    const int32_t d = dialogat(c.x, 100, 400, 300);
    const int32_t button = app().addsizedelement(et_button, 200, 50, 200, 30, 2, "Knopf");
    const int32_t line = app().addelement(et_textline, 94, 80, "Zeile", 100, 17, 0.0f, 1.0f);
    const int32_t list = app().addelement(et_selector, 100, 120, "HorList2", 200, 20, 0.02f, 1.0f);
    const int32_t linewidth = app().element(d, line).width;
    app().layoutdialogs(1, d, 0);
    EXPECT_EQ(app().element(d, button).x, c.wantbutton) << c.x;
    EXPECT_EQ(app().element(d, button).width, c.buttonwidth) << c.x;
    EXPECT_EQ(app().element(d, line).x, c.wantlabel) << c.x;
    EXPECT_EQ(app().element(d, line).width, linewidth) << c.x;  // text lines keep their width
    EXPECT_EQ(app().element(d, list).x, c.wantlist) << c.x;
    EXPECT_EQ(app().element(d, list).width, c.listwidth) << c.x;
  }
}

TEST_F(Layout, RepeatedAspectChangesLeaveEveryDialogWhereItWas) {
  const int32_t left = dialogat(10, 100, 300, 300);
  const int32_t right = dialogat(450, 100, 400, 300);
  const int32_t middle = dialogat(150, 100, 500, 300);
  const int32_t e = app().addsizedelement(et_button, 120, 40, 80, 30, 2, "Knopf");
  app().layoutdialogs(1, -1, 0);
  const auto snapshot = [&] {
    std::vector<int> v;
    for (const int32_t d : {left, right, middle})
      v.insert(v.end(), {app().dialog(d).x, app().dialog(d).w, app().dialog(d).y, app().dialog(d).h});
    v.insert(v.end(), {app().element(middle, e).x, app().element(middle, e).width});
    return v;
  };
  const std::vector<int> first = snapshot();
  EXPECT_EQ(app().dialog(left).x, 9);
  for (int round = 0; round < 5; ++round) {
    for (const double a : {16.0 / 9.0, 1.6, 1024.0 / 600.0, 4.0 / 3.0}) {
      aspect(a);
      app().relayout();
      EXPECT_EQ(app().dialog(left).x, 9) << "round " << round << " aspect " << a;
    }
    EXPECT_EQ(snapshot(), first) << "round " << round;
  }
}

TEST_F(Layout, FrameworkDialogsKeepTheirElementsRightEdges) {
  // The overlay's resize handle ends at the right edge of the view in every aspect.
  const int32_t ov = app().appopt.di_overlay;
  for (const double a : {4.0 / 3.0, 16.0 / 9.0}) {
    aspect(a);
    app().layoutdialogs(a == 4.0 / 3.0 ? 1 : 0, -1, 0);
    const TKVXElement& handle = app().element(ov, 4);
    EXPECT_EQ(handle.x + handle.width, 807) << a;
  }
  EXPECT_EQ(app().element(ov, 4).x, 780);
}

TEST_F(Layout, TheSettingsDialogKeepsItsElementsInsideInEveryAspect) {
  const int32_t s = app().appopt.di_kvxopt;
  for (const double a : {4.0 / 3.0, 16.0 / 9.0, 1.6}) {
    aspect(a);
    app().layoutdialogs(a == 4.0 / 3.0 ? 1 : 0, -1, 0);
    const TKVXDialog& dlg = app().dialog(s);
    for (int32_t e = 2; e <= dlg.count; ++e) {  // element 1 is the title, as wide as it needs
      const TKVXElement& el = dlg.element(e);
      EXPECT_GE(el.x, 0) << a << " element " << e;
      if (el.type != et_textline) {
        EXPECT_LE(el.x + el.width, dlg.w) << a << " element " << e;
      }
    }
  }
}

TEST_F(Layout, TheMessageDialogDockedRightEndsAtTheRightEdge) {
  const int32_t m = app().msgdialog;
  app().dialog(m).x = 500;
  app().dialog(m).w = 300;
  aspect(16.0 / 9.0);
  app().layoutdialogs(1, m, 0);
  EXPECT_EQ(app().dialog(m).w, 207);
  EXPECT_EQ(app().dialog(m).x, 600);
}

TEST_F(Layout, OnlyALayoutOfAllDialogsTellsTheApplication) {
  const int32_t d = dialogat(150, 100, 500, 300);
  app().relayout();  // before the first full layout: nothing is placed yet
  EXPECT_EQ(app().dialog(d).x, 150);
  EXPECT_TRUE(relayouts_.empty());
  app().layoutdialogs(1, d, 0);
  app().layoutdialogs(0, d, 0);
  EXPECT_TRUE(relayouts_.empty());
  app().relayout();
  EXPECT_EQ(relayouts_, std::vector<int>{0});
}

TEST_F(Layout, AspectValuesFollowTheAspectMode) {
  TKVXOptions& o = app().appopt;
  const struct {
    Aspect mode;
    bool sub;
    double ratio;
    float want;
  } cases[] = {
      {Aspect::A43, false, 4.0 / 3.0, 1.0f},
      {Aspect::A54, false, 4.0 / 3.0, 1.0f},
      {Aspect::A1610, false, 1.6, 0.85f},
      {Aspect::A169, false, 16.0 / 9.0, 0.78f},
      {Aspect::Free, true, 1024.0 / 600.0, (0.78f + 0.85f) / 2},
      {Aspect::Free, false, 1.7, static_cast<float>((0.78 / (16.0 / 9.0) * 1.7 * 2 - 0.78) / 2)},
  };
  for (const auto& c : cases) {
    setaspect(o, {c.mode, c.ratio});
    o.freesubmode = c.sub;
    aspect(c.ratio);
    EXPECT_NEAR(app().aspectvalue(0.78f, 0.85f, 1.0f), c.want, 1e-6) << static_cast<int>(c.mode) << c.sub;
  }
}

TEST_F(Layout, OnlyPanelsDockedAtTheRightEdgeSlideWhileTheyFade) {
  while (app().diags.count < 43) dialogat(450, 100, 400, 300);  // dialog 43 is one of them
  const int32_t docked = dialogat(450, 100, 400, 300);
  const int32_t middle = dialogat(150, 100, 500, 300);
  app().layoutdialogs(1, -1, 0);
  const struct {
    int32_t dialog;
    uint8_t left;
    float level;
    int want;
  } cases[] = {
      {docked, 0, 0.5f, 351},  // 0.55 GL units
      {docked, 1, 0.5f, -351},
      {docked, 0, 1.0f, 0},
      {docked, 0, 0.0f, 703},
      {middle, 0, 0.5f, 0},
      {43, 0, 0.5f, 0},
      {app().appopt.di_overlay, 0, 0.5f, 0},
      {2, 0, 0.5f, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(app().dialogslide(c.dialog, c.left, c.level), c.want) << c.dialog << " " << c.level;
  }
  EXPECT_NEAR(app().slideoffset(docked, 0, 0.5f), 0.55f, 1e-6);
}

}  // namespace
