// The screen watch a window test has the program run on its frames: a face the rules hide
// from seat 1 drawn while a deal is played, and a dialog that breaks the layout check once it
// changed, each go into the report once.
#include <gtest/gtest.h>

#include <string>

#include "core/central.h"
#include "core/gamestate.h"
#include "core/glu.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "framework/uigeometry.h"
#include "shell/screenwatch.h"
#include "tableview/viewstate.h"
#include "tests/shell/mainform.h"

namespace {

using namespace korvex;

// Feeds a screen watch by hand on a main form laid out at 1280 by 720. A test sets the game phase
// or moves a dialog element, calls frame, then reads findings and lines. Cards reach the watch
// through the shared face log in glu::tvs().faces, which is on only while a watch lives and is
// emptied by each frame, so entries must be pushed before the frame that should see them.
class ScreenWatch : public mainform::MainForm {
 protected:
  void SetUp() override {
    mainform::MainForm::SetUp();
    app().viewwidth = 1280;
    app().viewheight = 720;
    setaspect(app().appopt, classifyaspect(1280, 720));
    app().layoutdialogs(1, -1, 0);
    // Only the dialog a case shows is on the screen.
    for (int32_t d = 1; d <= app().diags.count; ++d) app().dialog(d).visible = 0;
  }
  void TearDown() override {
    // Undoes the mode 1 that the card tests set, before the base fixture tears down.
    central::screenmode() = 0;
    mainform::MainForm::TearDown();
  }
  // Counts findings that contain the text, not its occurrences: a finding holding it twice adds
  // one.
  size_t count(const Unit1::TScreenWatch& w, const std::string& part) const {
    size_t n = 0;
    for (const std::string& f : w.findings()) n += f.find(part) != std::string::npos;
    return n;
  }
};

struct FaceCase {
  const char* what;
  // In the cases, 1 is seat 1's own cards, 2 and 3 other seats', 12 the middle.
  int stack;
  bool back;
  uint8_t phase;
  bool found;
};

TEST_F(ScreenWatch, HiddenFacesDrawnWhileADealIsPlayedAreFoundOnce) {
  const FaceCase cases[] = {
      {"another seat's card at play", 2, false, central::kPhasePlay, true},
      {"another seat's card's back", 2, true, central::kPhasePlay, false},
      {"seat 1's own card", 1, false, central::kPhasePlay, false},
      {"a trick card in the middle", 12, false, central::kPhasePlay, false},
      {"another seat's card once the game is over", 2, false, central::kPhaseGameOver, false},
      {"a lesson's card of the tutorial", 3, false, central::kPhaseLesson, false},
  };
  central::cg().newgame(central::gidschafkopf, false);
  central::screenmode() = 1;
  for (const FaceCase& c : cases) {
    // A fresh watch for each case, so no finding carries over from the case before.
    Unit1::TScreenWatch watch;
    ASSERT_TRUE(glu::tvs().faces.on) << "the watch switches the face log on";
    central::cg().gs.phase = c.phase;
    // The same card is logged in both frames; a count of 1 instead of 2 shows that a repeat adds
    // nothing.
    for (int frame = 0; frame < 2; ++frame) {
      glu::tvs().faces.faces.push_back({c.stack, 1, 0, 0, c.back});
      watch.frame(app(), form());
      EXPECT_TRUE(glu::tvs().faces.faces.empty()) << c.what << ": the log is read and cleared each frame";
    }
    EXPECT_EQ(count(watch, "fault hiddenface"), c.found ? 1u : 0u) << c.what << "\n" << watch.lines();
  }
  EXPECT_FALSE(glu::tvs().faces.on) << "the log is off again without the watch";
}

TEST_F(ScreenWatch, ADialogIsMeasuredAgainOnceItChanged) {
  const int32_t d = form().di_gamemenu;
  app().dialog(d).visible = 1;
  int32_t a = 0, b = 0;
  // Stops at the second match: a takes the first usable element, b the next, and b stays 0 if
  // there are fewer than two.
  for (int32_t e = 2; e <= app().dialog(d).count && b == 0; ++e) {
    const TKVXElement& x = el(d, e);
    if ((x.type != et_label && x.type != et_button) || !x.visible || !x.enabled) continue;
    (a == 0 ? a : b) = e;
  }
  ASSERT_GT(b, 0) << "the game menu has two enabled buttons";
  Unit1::TScreenWatch watch;
  // Baseline frame: with no layout fault yet, the later overlap can only come from the move.
  watch.frame(app(), form());
  EXPECT_EQ(count(watch, "fault layout"), 0u) << watch.lines();
  // The second button laid on the first, as a game's panel might place it.
  app().element(d, b).x = el(d, a).x;
  app().element(d, b).y = el(d, a).y;
  // The first frame measures the changed dialog, the second must not report it again.
  watch.frame(app(), form());
  watch.frame(app(), form());
  EXPECT_EQ(count(watch, "overlap"), 1u) << watch.lines();
  EXPECT_NE(watch.lines().find("fault layout "), std::string::npos);
}

TEST_F(ScreenWatch, TheReportNamesTheFirstFindingsAndCountsTheRest) {
  central::cg().newgame(central::gidschafkopf, false);
  central::screenmode() = 1;
  central::cg().gs.phase = central::kPhasePlay;
  Unit1::TScreenWatch watch;
  const int cards = int(Unit1::TScreenWatch::kMaxFindings) + 5;
  // Each card gets its own pair of stack and second value, so none counts as a repeat: i = 1, 2, 3
  // give (3,1), (4,1), (2,2).
  for (int i = 1; i <= cards; ++i) glu::tvs().faces.faces.push_back({2 + i % 3, 1 + i / 3, 0, 0, false});
  watch.frame(app(), form());
  EXPECT_EQ(watch.findings().size(), Unit1::TScreenWatch::kMaxFindings);
  EXPECT_NE(watch.lines().find("fault more 5\n"), std::string::npos) << watch.lines();
}

}  // namespace
