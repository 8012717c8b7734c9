// The in-game panel: which row of buttons shows with what captions and widths, the hot
// spots over the cards and piles, the keyboard focus, and the status pictures.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/gamehooks.h"
#include "core/helpcontainer.h"
#include "core/outside.h"
#include "core/setup.h"
#include "platform/sys/files.h"
#include "tests/core/menutest.h"
#include "tests/support/tempdir.h"

namespace {

using menutest::Menu;

class Panel : public Menu {
 protected:
  // Buttons with the captions "!1", "!2", ... and values 10, 20, ...
  void ask(int n) {
    std::vector<std::pair<std::string, int>> b;
    for (int k = 1; k <= n; ++k) b.push_back({"!" + std::to_string(k), 10 * k});
    central::set8(b);
    cg().gs.allowcard = cg().gs.allowpick = 0;
  }
  bool visible(int d, int e) { return element(d, e).visible != 0; }
  int spot(int n) { return central::panelids().hotspot[n]; }
  // Every hot spot 1..54 with visible and enabled flags, as "v" / "e" letters.
  std::string shown(int from, int to) {
    std::string s;
    for (int n = from; n <= to; ++n) s += visible(ipanel, spot(n)) ? 'v' : '-';
    return s;
  }
};

TEST_F(Panel, RowOfTheButtonCountShowsTheCaptions) {
  for (int n = 1; n <= 7; ++n) {
    ask(n);
    cg().updatehud(false, false);
    for (int e = 1; e <= 29; ++e) {
      const int first = central::panelids().rowfirst[n];
      const bool inrow = e >= first && e < first + n;
      EXPECT_EQ(visible(ingame, e), inrow) << n << " buttons, element " << e;
      if (inrow) {
        EXPECT_EQ(app->getcaptionraw(ingame, e), "!" + std::to_string(e - first + 1));
      }
    }
    EXPECT_EQ(app->dialog(ingame).visible, 1);
  }
}

TEST_F(Panel, EightButtonsAreNarrowedAndTheLeftmostIsTheEighth) {
  ask(8);
  cg().updatehud(false, false);
  const int front = central::panelids().eighthbutton;
  EXPECT_TRUE(visible(ingame, front));
  EXPECT_EQ(app->getcaptionraw(ingame, front), "!8");
  EXPECT_EQ(central::menubuttonof(front), 8) << "the leftmost posts btnvalue[8]";
  EXPECT_EQ(central::menubuttonof(12), 1);
  EXPECT_EQ(central::menubuttonof(18), 7);
  EXPECT_EQ(central::menubuttonof(1), 0);

  // 400 + 43 + 8 x 115 / 2 + 7 x 6 / 2 reaches 800: a = (800 - 2.8 x 43) / 8, w = a^2 / (a + 5.25).
  const double a = (800 - 2.8 * 43) / 8;
  const double w = a * a / (a + 5.25);
  EXPECT_NEAR(w, 80.0, 0.05);
  int lastx = -10000;
  for (int j = 0; j < 8; ++j) {
    const int e = j == 0 ? front : 11 + j;
    const korvex::TKVXElement& el = element(ingame, e);
    EXPECT_EQ(el.wrapwidth, 80) << j;
    const int basex = int(std::nearbyint((2 * j - 8) * w / 2 + (2 * j - 9) * 3.0 + 43)) - 55;
    EXPECT_EQ(el.refx, basex) << "Schafkopf lowers the row by 55";
    EXPECT_GT(el.refx, lastx) << "left to right";
    lastx = el.refx;
  }
  EXPECT_EQ(app->dialog(ingame).refx, 400);
}

TEST_F(Panel, ButtonWidthsByCountAndGame) {
  struct Case {
    int game, n, width, leftx;
  };
  const Case cases[] = {
      {central::gidoldmaid, 1, 185, int(std::nearbyint(-185 / 2.0 - 6 - 3))},
      {central::gidschafkopf, 1, 200, int(std::nearbyint(-100 - 6 + 43.0)) - 55},
      {central::gidskat, 2, 170, int(std::nearbyint(-170 - 9 + 43.0))},
      {central::gidcanasta, 3, 153, int(std::nearbyint(-1.5 * 153 - 12 + 135.0)) - 130},
      {central::gidhearts, 4, 141, int(std::nearbyint(-2 * 141 - 15 + 81.0))},
  };
  for (const Case& c : cases) {
    cg().gameid = uint8_t(c.game);
    ask(c.n);
    cg().updatehud(false, false);
    const int e = central::menubuttonelement(c.n, 1);
    EXPECT_EQ(element(ingame, e).wrapwidth, c.width) << c.game;
    EXPECT_EQ(element(ingame, e).refx, c.leftx) << c.game;
  }
}

// Every row of one to eight buttons stands inside the screen, left to right without overlap,
// in every window shape and for the games that shift or lower their row: as the panel lays it
// out, and again after the dialog layout's later pass (a resized window).
TEST_F(Panel, EveryButtonRowStaysInsideTheScreen) {
  const struct {
    const char* window;
    double aspect;
  } windows[] = {{"800x600", 800.0 / 600}, {"1024x600", 1024.0 / 600}, {"1280x720", 1280.0 / 720},
                 {"1280x800", 1280.0 / 800}, {"1280x1024", 1280.0 / 1024}, {"2560x1080", 2560.0 / 1080},
                 {"700x700", 1.0}};
  const int games[] = {central::gidschafkopf, central::gidjass, central::gidcanasta, central::gidhearts,
                       central::gidblackjack, central::gidoldmaid};
  app->layoutflag = 1;
  const auto inside = [&](const std::string& what) {
    const korvex::TKVXDialog& dlg = app->dialog(ingame);
    int lastright = -10000;
    for (int j = 0; j < cg().gs.btncount; ++j) {
      const int n = cg().gs.btncount;
      const korvex::TKVXElement& el = element(ingame, central::menubuttonelement(n, n == 8 ? (j == 0 ? 8 : j) : j + 1));
      const int left = dlg.x + el.x, right = left + el.width;
      EXPECT_GE(left, 0) << what << ", button " << j + 1 << " of " << n;
      EXPECT_LE(right, 800) << what << ", button " << j + 1 << " of " << n;
      EXPECT_GE(left, lastright) << what << ", button " << j + 1 << " of " << n << " overlaps the one before";
      EXPECT_GT(el.width, 0) << what << ", button " << j + 1 << " of " << n;
      lastright = right;
    }
  };
  for (const auto& w : windows) {
    korvex::kvx().projaspect = w.aspect;
    for (const int game : games) {
      cg().gameid = uint8_t(game);
      for (int n = 1; n <= 8; ++n) {
        ask(n);
        // The main window's action dialog has no width of its own: the layout centres it.
        app->dialog(ingame).x = 400;
        app->dialog(ingame).refw = 0;
        cg().updatehud(false, false);
        const std::string what = std::string(w.window) + ", game " + std::to_string(game) + ", " + std::to_string(n);
        inside(what + " as laid out");
        app->relayout();
        inside(what + " after a resize");
      }
    }
  }
}

TEST_F(Panel, InfoLineAndTheRaisePanel) {
  ask(2);
  cg().gs.btntext[0] = "!Bert will spielen";
  for (int k = 1; k <= 4; ++k) app->setvisible(ingame, central::panelids().raisepanel[k], 1);
  cg().updatehud(false, false);
  const int info = central::panelids().info;
  EXPECT_TRUE(visible(ingame, info));
  EXPECT_EQ(app->getcaptionraw(ingame, info), "!Bert will spielen");
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(visible(ingame, central::panelids().raisepanel[k]));

  // A betting question lays the amount panel out instead and keeps the buttons the seat may
  // not press disabled.
  cg().gameid = central::gidpoker;
  chips.allowed = [](int, int permission) { return permission != 2; };
  ask(4);
  cg().gs.situation = 98;
  cg().updatehud(false, false);
  EXPECT_EQ(chips.raises, 1);
  EXPECT_EQ(app->isenabled(ingame, central::menubuttonelement(4, 1)), 1);
  EXPECT_EQ(app->isenabled(ingame, central::menubuttonelement(4, 2)), 1);
  EXPECT_EQ(app->isenabled(ingame, central::menubuttonelement(4, 3)), 0);
}

TEST_F(Panel, NoshowKeepsTheDialogHiddenAndAClosedMenuShowsNoRow) {
  ask(3);
  cg().updatehud(true, false);
  EXPECT_EQ(app->dialog(ingame).visible, 0);
  EXPECT_TRUE(visible(ingame, 4));

  cg().actionmenu(47);  // a card question: no menu
  for (int e = 1; e <= 29; ++e) app->setvisible(ingame, e, 1);
  cg().updatehud(false, false);
  EXPECT_TRUE(visible(ingame, 4)) << "the panel leaves a closed menu alone";
}

TEST_F(Panel, RefreshOnlyChangesNoButtonCaptionFocusOrHotSpot) {
  ask(3);
  cg().updatehud(false, false);
  app->kbfocuselement = 77;
  glu::aStatus() = glu::asNone;
  const korvex::TKVXDialog before = app->dialog(ingame);
  const korvex::TKVXDialog panelbefore = app->dialog(ipanel);

  // A new question arrives in gs, but only the layout is refreshed.
  ask(2);
  cg().gs.btntext[0] = "!neu";
  cg().gs.allowpick = 1;
  cg().gs.pickpile1 = 11;
  glu::stacks()[11].anz = 4;
  form.laidout.clear();
  cg().updatehud(false, true);
  EXPECT_EQ(std::count(form.laidout.begin(), form.laidout.end(), ingame), 1) << "the dialog is laid out again";
  const korvex::TKVXDialog& after = app->dialog(ingame);
  for (int e = 1; e <= 34; ++e) {
    EXPECT_EQ(after.element(e).visible, before.element(e).visible) << e;
    EXPECT_EQ(after.element(e).caption, before.element(e).caption) << e;
    EXPECT_EQ(after.element(e).enabled, before.element(e).enabled) << e;
    EXPECT_EQ(after.element(e).refx, before.element(e).refx) << e;
  }
  for (int e = 1; e <= 116; ++e) EXPECT_EQ(app->dialog(ipanel).element(e).visible, panelbefore.element(e).visible) << e;
  EXPECT_EQ(app->kbfocuselement, 77);
  EXPECT_EQ(glu::aStatus(), glu::asNone);
}

TEST_F(Panel, ComputerOnTurnGetsTheQuestionAsACopy) {
  cg().gs.akspieler = 3;
  ask(2);
  cg().gs.situation = 90;
  cg().gs.getBlender.res_ii = 55;
  app->kbfocuselement = 77;
  cg().updatehud(false, false);
  EXPECT_EQ(cg().gs.menuseat, 3);
  EXPECT_EQ(cg().gs.menucopy.btncount, 2);
  EXPECT_EQ(cg().gs.menucopy.btnvalue[2], 20);
  EXPECT_EQ(cg().gs.menucopy.situation, 90);
  EXPECT_EQ(cg().gs.getBlender.res_ii, 0);
  EXPECT_EQ(app->kbfocuselement, 77) << "the focus stays";
  EXPECT_EQ(app->dialog(ingame).visible, 0);
  EXPECT_EQ(central::hudtime(), now) << "the panel time stamp is set";

  // The same while the computer plays seat 1 or the tutorial runs.
  cg().gs.akspieler = 1;
  cg().seat[1].kind = 1;
  cg().gs.menuseat = 0;
  cg().updatehud(false, false);
  EXPECT_EQ(cg().gs.menuseat, 1);
  cg().seat[1].kind = 0;
  cg().gs.tutorial = 1;
  cg().gs.menuseat = 0;
  cg().updatehud(false, false);
  EXPECT_EQ(cg().gs.menuseat, 1);
}

TEST_F(Panel, TakenMoveHidesTheActionDialog) {
  ask(2);
  cg().updatehud(false, false);
  ASSERT_EQ(app->dialog(ingame).visible, 1);
  cg().postmove(central::mtbutton, 1, 10, nullptr, false);
  ASSERT_EQ(cg().queuedmoves().size(), 1u);
  cg().takemove(cg().queuedmoves().front());
  EXPECT_EQ(app->dialog(ingame).visible, 0);
}

TEST_F(Panel, PileHotSpotsFollowThePilesThatMayBePicked) {
  glu::stacks()[11].anz = 3;
  glu::stacks()[12].anz = 2;
  struct Case {
    int seat;
    uint8_t pick;
    int pile1, pile2;
    const char* spots;  // 49..54
  };
  const Case cases[] = {
      {1, 1, 11, 0, "v-----"}, {1, 1, 12, 0, "--vvvv"}, {1, 1, 13, 12, "--vvvv"},
      {1, 1, 11, 12, "v-vvvv"}, {1, 0, 11, 12, "------"}, {2, 1, 11, 12, "------"},
  };
  for (const Case& c : cases) {
    cg().gs.akspieler = c.seat;
    cg().gs.allowpick = c.pick;
    cg().gs.pickpile1 = c.pile1;
    cg().gs.pickpile2 = c.pile2;
    cg().updatecontrols();
    EXPECT_EQ(shown(49, 54), c.spots) << c.seat << " " << c.pile1 << " " << c.pile2;
  }
  // An empty talon or table offers nothing to pick.
  glu::stacks()[11].anz = 0;
  glu::stacks()[12].anz = 0;
  cg().gs.akspieler = 1;
  cg().gs.allowpick = 1;
  cg().updatecontrols();
  EXPECT_EQ(shown(49, 54), "------");
}

TEST_F(Panel, HandHotSpotsShowThePlayableCardsAndTakeTheFocus) {
  hold(1, "7c 8c 9c Jc Qc");
  central::TGameHooks h = central::gamehooks(central::gidschafkopf);
  h.canplaycard = [](const typen::TCardSlot& s) { return s.card.rank != typen::r8 && s.card.rank != typen::rQueen; };
  central::registergame(central::gidschafkopf, h);
  cg().gs.allowcard = 1;
  app->keyboardmode = 1;
  app->kbfocus = 0;
  for (int n = 1; n <= 48; ++n) app->setvisible(ipanel, spot(n), 1);
  cg().updatecontrols();
  EXPECT_EQ(shown(1, 8), "v-vv----");
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(app->isenabled(ipanel, spot(n)), 1);
  EXPECT_EQ(glu::hovercard(), 4) << "the highest playable card is hovered";
  EXPECT_EQ(app->kbfocus, 1);
  EXPECT_EQ(app->kbfocusdialog, ipanel);
  EXPECT_EQ(app->kbfocuselement, spot(1)) << "the first playable card takes the focus";

  // Not on turn: every hot spot disabled but shown, the focus left alone.
  cg().gs.akspieler = 2;
  app->kbfocuselement = 5;
  cg().updatecontrols();
  EXPECT_EQ(shown(1, 48), std::string(48, 'v'));
  EXPECT_EQ(app->isenabled(ipanel, spot(1)), 0);
  EXPECT_EQ(app->kbfocuselement, 5);
}

TEST_F(Panel, FocusGoesToTheMenuWhenNoCardMayBeChosen) {
  ask(2);
  cg().updatehud(false, false);
  cg().gs.allowpick = 1;  // a pile may be picked, no card
  app->kbfocus = 1;
  cg().updatecontrols();
  EXPECT_EQ(app->kbfocusdialog, ingame);
  EXPECT_EQ(app->kbfocuselement, central::menubuttonelement(2, 1));
}

TEST_F(Panel, HotSpotFiftyIsNeverShownAndMeldGamesUseNoHandSpots) {
  hold(1, "7c 8c 9c");
  glu::stacks()[11].anz = 3;
  glu::stacks()[12].anz = 3;
  for (int game : {int(central::gidschafkopf), int(central::gidromme), int(central::gidcanasta)}) {
    cg().gameid = uint8_t(game);
    cg().gs.allowcard = cg().gs.allowpick = 1;
    cg().gs.pickpile1 = 11;
    cg().gs.pickpile2 = 12;
    app->setvisible(ipanel, spot(50), 1);
    cg().updatecontrols();
    EXPECT_FALSE(visible(ipanel, spot(50))) << game;
    if (game == central::gidschafkopf) {
      EXPECT_EQ(shown(1, 48), "vvv" + std::string(45, '-'));
    } else {
      for (int n = 1; n <= 48; ++n) EXPECT_EQ(app->isenabled(ipanel, spot(n)), 0) << game << " " << n;
    }
  }
}

TEST_F(Panel, PokerShowsTheHotSpotsOfTheSeatsStillInTheHand) {
  cg().gameid = central::gidpoker;
  glu::playercount() = 5;
  chips.lastaction = [](int seat) { return seat == 3 ? 7 : 1; };
  cg().updatecontrols();
  EXPECT_EQ(shown(1, 5), "vv-vv");
}

TEST_F(Panel, SchafkopfDoublingMarksStandOverTheContractInTheLowerLeftCorner) {
  central::TPanelIds& p = central::panelids();
  for (int k = 0; k <= 5; ++k) p.statustexture[k] = 200 + k;
  p.markertexture[1] = 91;
  p.gametypetexture[1] = 81;
  int statuscalls = 0;
  {
    central::TGameHooks h = central::gamehooks(central::gidschafkopf);
    h.statuspictures = [&] { ++statuscalls; };
    central::registergame(central::gidschafkopf, h);
  }
  form.wide = false;
  cg().layoutdialogs(false);
  const korvex::TKVXElement& m1 = element(ipanel, p.markerpic[1]);
  const korvex::TKVXElement& m2 = element(ipanel, p.markerpic[2]);
  EXPECT_EQ(m1.texture, 201);
  EXPECT_EQ(m2.texture, 200);
  EXPECT_EQ(m1.x, 21);
  EXPECT_EQ(m1.refx, 21);
  EXPECT_EQ(m2.x, 21);
  EXPECT_EQ(m1.y, 470);
  EXPECT_EQ(m2.y, 415);
  EXPECT_EQ(m1.width, 50);
  EXPECT_EQ(m1.height, 46);
  const korvex::TKVXElement& g1 = element(ipanel, p.gametypepic[1]);
  EXPECT_EQ(g1.texture, 81);
  EXPECT_EQ(g1.y, 525);
  EXPECT_EQ(g1.refx, 10);
  EXPECT_EQ(statuscalls, 1);

  // The same place in a wide window; resizing keeps the widths; in the tutorial it leaves
  // the status pictures alone.
  form.wide = true;
  element(ipanel, p.markerpic[1]).width = 33;
  cg().gs.tutorial = 1;
  cg().layoutdialogs(true);
  EXPECT_EQ(m1.x, 21);
  EXPECT_EQ(m1.width, 33);
  EXPECT_EQ(statuscalls, 1);
}

TEST_F(Panel, DoppelkopfStatusPicturesStandInTwoColumns) {
  cg().gameid = central::giddoppelkopf;
  central::TPanelIds& p = central::panelids();
  for (int k = 0; k <= 5; ++k) p.statustexture[k] = 200 + k;
  cg().layoutdialogs(false);
  const int right[] = {p.markerpic[1], p.markerpic[2], p.gametypepic[10], p.gametypepic[11], p.gametypepic[12]};
  for (int k = 1; k <= 5; ++k) {
    const korvex::TKVXElement& l = element(ipanel, p.gametypepic[k]);
    const korvex::TKVXElement& r = element(ipanel, right[k - 1]);
    EXPECT_EQ(l.y, 535 - 55 * (k - 1));
    EXPECT_EQ(r.y, l.y);
    EXPECT_EQ(l.refx, 15);
    EXPECT_EQ(r.refx, 500);
    EXPECT_EQ(l.texture, 200 + k);
    EXPECT_EQ(l.width, 50);
    EXPECT_EQ(l.height, 50);
    if (k > 1) {
      EXPECT_EQ(r.texture, 200 + k);
    }
  }
  EXPECT_EQ(element(ipanel, p.markerpic[1]).texture, 200) << "marker 1 ends with status texture 0";
  EXPECT_EQ(form.relayouts, 1);
  cg().layoutdialogs(true);
  EXPECT_EQ(form.relayouts, 1);

  // Other games put every picture back in its place with its own texture.
  cg().gameid = central::gidskat;
  p.gametypetexture[10] = 70;
  cg().layoutdialogs(false);
  EXPECT_EQ(element(ipanel, p.gametypepic[10]).texture, 70);
  EXPECT_EQ(element(ipanel, p.gametypepic[10]).x, 16);
  EXPECT_EQ(element(ipanel, p.gametypepic[10]).y, 470);
  EXPECT_EQ(element(ipanel, p.markerpic[2]).y, 530);
  EXPECT_EQ(element(ipanel, p.markerpic[2]).width, 60);
}

// The records the program registers choose the status pictures' layout: the contract
// picture under the two doubling marks in the lower left corner (Schafkopf), five rows on
// both sides (Doppelkopf).
TEST_F(Panel, TheRegisteredGamesLayTheirStatusPicturesOut) {
  central::TPanelIds& p = central::panelids();
  const struct {
    int game;
    void (*registration)();
    int firsty, markery, markerrefx;
  } cases[] = {{central::gidschafkopf, schafkopf::registergame, 525, 470, 21},
               {central::giddoppelkopf, doppelkopf::registergame, 535, 535, 500}};
  for (const auto& c : cases) {
    c.registration();
    cg().gameid = uint8_t(c.game);
    cg().layoutdialogs(false);
    EXPECT_EQ(element(ipanel, p.gametypepic[1]).y, c.firsty) << c.game;
    EXPECT_EQ(element(ipanel, p.markerpic[1]).y, c.markery) << c.game;
    EXPECT_EQ(element(ipanel, p.markerpic[1]).refx, c.markerrefx) << c.game;
    EXPECT_EQ(element(ipanel, p.gametypepic[2]).y, c.game == central::giddoppelkopf ? 480 : 470) << c.game;
  }
}

}  // namespace

namespace {

// The games that show only whose turn it is: the marker picture on the seat on turn, the
// other seats' badges and the first eight pictures hidden; no seat's at the end.
TEST_F(Panel, TheTurnMarkerStandsOnTheSeatOnTurnOnly) {
  const central::TPanelIds& p = central::panelids();
  central::panelids().markertexture[1] = 4711;
  for (int e = 1; e <= 8; ++e) app->setvisible(ipanel, e, 1);
  for (int s = 1; s <= 6; ++s) app->setvisible(ipanel, p.seatbadge[s], 1);
  central::turnmarker(3, 5);
  for (int e = 1; e <= 8; ++e) EXPECT_FALSE(visible(ipanel, e)) << e;
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(visible(ipanel, p.seatbadge[s]), s == 3) << s;
  EXPECT_EQ(element(ipanel, p.seatbadge[3]).texture, 4711);
  // A seat past the game's seats is left alone.
  EXPECT_TRUE(visible(ipanel, p.seatbadge[6]));
  central::turnmarker(0, 5);
  for (int s = 1; s <= 5; ++s) EXPECT_FALSE(visible(ipanel, p.seatbadge[s])) << s;
}

// A new deal's screen starts without any status picture, so a game that shows only whose
// turn it is (or its trump) shows none left by the game played before, e.g. Schafkopf's
// doubling marks and contract; the hot spots and name plates are no status pictures.
TEST_F(Panel, NewDealScreenHidesThePicturesOfTheGameBefore) {
  central::TPanelIds& p = central::panelids();
  std::vector<int> pictures;
  for (int e = 1; e <= 8; ++e) pictures.push_back(e);
  for (const int k : {1, 2, 3, 4, 5, 10, 11, 12}) pictures.push_back(p.gametypepic[k]);
  for (int j = 1; j <= 2; ++j) pictures.push_back(p.markerpic[j]);
  for (int s = 1; s <= 10; ++s) pictures.push_back(p.seatbadge[s]);
  const auto leftover = [&] {
    for (int e = 1; e <= app->dialog(ipanel).count; ++e) app->setvisible(ipanel, e, 1);
  };
  const auto shownpictures = [&] {
    std::string s;
    for (const int e : pictures)
      if (visible(ipanel, e)) s += std::to_string(e) + " ";
    return s;
  };

  leftover();
  central::setupscreen(false);
  EXPECT_EQ(shownpictures(), "");
  EXPECT_TRUE(visible(ipanel, spot(1)));
  EXPECT_TRUE(visible(ipanel, p.seatplate[2]));

  // A turn-marker game's own panel after it: its marker alone.
  leftover();
  central::setupscreen(false);
  central::turnmarker(2, 4);
  EXPECT_EQ(shownpictures(), std::to_string(p.seatbadge[2]) + " ");
  // A trump game's: its marker and its trump.
  leftover();
  central::setupscreen(false);
  central::turnmarker(3, 4);
  central::suitsymbol(4);
  EXPECT_EQ(shownpictures(), std::to_string(p.gametypepic[4]) + " " + std::to_string(p.seatbadge[3]) + " ");
}

// The trump games' panel: the trump suit's picture alone among the game-type and marker
// pictures (none for a mode without a suit), and the score line shown while it has text.
TEST_F(Panel, TheTrumpPictureStandsAloneAndTheScoreLineShowsWhileItHasText) {
  central::TPanelIds& p = central::panelids();
  const int pictures[] = {1, 2, 3, 4, 5, 10, 11, 12};
  const auto showall = [&] {
    for (const int k : pictures) app->setvisible(ipanel, p.gametypepic[k], 1);
    for (int j = 1; j <= 2; ++j) app->setvisible(ipanel, p.markerpic[j], 1);
  };
  p.gametypetexture[3] = 4712;
  showall();
  central::suitsymbol(3);
  for (const int k : pictures) EXPECT_EQ(visible(ipanel, p.gametypepic[k]), k == 3) << k;
  for (int j = 1; j <= 2; ++j) EXPECT_FALSE(visible(ipanel, p.markerpic[j])) << j;
  EXPECT_EQ(element(ipanel, p.gametypepic[3]).texture, 4712);
  for (const int mode : {0, 5, 16, -1}) {
    showall();
    central::suitsymbol(mode);
    for (const int k : pictures) EXPECT_FALSE(visible(ipanel, p.gametypepic[k])) << mode << " " << k;
  }

  // Without a score line nothing happens; with one its caption follows the text.
  central::scoreline("A + C: 12\r");
  p.scoreline = 116;
  central::scoreline("A + C: 12\rB + D: 30\r");
  EXPECT_TRUE(visible(ipanel, 116));
  EXPECT_EQ(app->getcaptionraw(ipanel, 116), "A + C: 12\rB + D: 30\r");
  central::scoreline("");
  EXPECT_FALSE(visible(ipanel, 116));
}

// Every deal lays out its screen with the situation help of the game: the topic's file is read
// at the first deal and kept while it stays the same; a file written anew is read again.
TEST_F(Panel, ANewDealReadsTheSituationHelpOnlyWhenItsFileChanged) {
  const std::string oldfolder = sys::program_folder();
  testsupport::TempDir dir;
  sys::set_program_folder(dir.path());
  ASSERT_TRUE(sys::make_dirs(sys::data_folder() + "help"));
  ASSERT_LE(int(cg().gameid), 17);
  const std::string file = sys::data_folder() + "help/" + central::gametopic()[cg().gameid] + "i.txt";
  ASSERT_TRUE(sys::write_file_atomic(file, "Hinweise#7#Frage#Erster Text"));
  const central::THelpContainer& help = central::situationhelpcontainer();
  const int before = help.filereads;

  central::setupscreen(true);  // the first deal
  EXPECT_EQ(help.filereads, before + 1);
  central::setupscreen(true);  // the next deal
  central::setupscreen(true);
  EXPECT_EQ(help.filereads, before + 1) << "an unchanged file is not read again";
  EXPECT_EQ(help.getchapter(7).text, "Erster Text\r\n");

  ASSERT_TRUE(sys::write_file_atomic(file, "Hinweise#7#Frage#Zweiter Text"));
  central::setupscreen(true);
  EXPECT_EQ(help.filereads, before + 2) << "a changed file is";
  EXPECT_EQ(help.getchapter(7).text, "Zweiter Text\r\n");
  sys::set_program_folder(oldfolder);
}

}  // namespace
