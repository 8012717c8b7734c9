// Canasta's info line above the answer row as the player meets it (SDL_VIDEODRIVER=offscreen),
// in both looks of the window (1024x768, and the slow machine's 1024x600): a refused click
// at the draw shows its reason there, and the meld question shows the first meld's points
// against the minimum ("0 von 50 Mindestpunkten"), and a refused click there its reason; each
// text keeps clear of seat 1's hand and of the stock and the discard pile.
// Where the text is drawn is found from two pictures, with the line shown and hidden. Each
// table is written as screenshots/canastainfo_<what>_<w>x<h>.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/ingamepanel.h"
#include "core/instantmotions.h"
#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "games/canasta/canasta.h"
#include "shell/glapp.h"
#include "tableview/picking.h"
#include "tests/shell/tablewindow.h"
#include "tests/support/picture.h"

namespace {

using central::cg;
using Rect = tablewindow::Rect;

class CanastaInfoLine : public ::testing::TestWithParam<std::pair<int, int>>, protected tablewindow::TableWindow {
 protected:
  void SetUp() override { open(GetParam().first, GetParam().second); }
  void TearDown() override {
    gtool::gamerandom().unpin();
    close();
  }
  std::string name(const std::string& what) const {
    return "screenshots/canastainfo_" + what + "_" + std::to_string(width_) + "x" + std::to_string(height_) + ".png";
  }
  void step() {
    clock_ += 40;
    korvex::clock::advance(40);
    cg().step();
    glu::finishmotions();
  }
  static bool asks(int kind) {
    const auto& g = cg().gs;
    return g.pending == 2 && cg().queuedmoves().empty() && g.akspieler == 1 && g.situation == kind;
  }
  bool until(int kind) {
    for (int i = 0; i < 40000 && !asks(kind); ++i) step();
    return asks(kind);
  }
  // Where the info line is drawn, its picture written.
  Rect infodrawn(const std::string& what) {
    testsupport::Picture with;
    const Rect r = drawnrect(form_->di_ingamedialog, central::panelids().info, &with);
    EXPECT_TRUE(testsupport::write_png(name(what), with));
    return r;
  }
  // The info line shows `text`, drawn clear of seat 1's hand.
  void expectclear(const std::string& what, const std::string& text) {
    const int32_t d = form_->di_ingamedialog, e = central::panelids().info;
    ASSERT_TRUE(app_->dialog(d).visible) << what << ": no answer panel";
    ASSERT_TRUE(app_->element(d, e).visible) << what << ": the info line is hidden";
    EXPECT_EQ(app_->getcaptionraw(d, e), text) << what;
    const Rect drawn = infodrawn(what);
    ASSERT_LT(drawn.x0, drawn.x1) << what << ": the info line is not drawn";
    const Rect hand = tablewindow::stackrect(1);
    ASSERT_LT(hand.x0, hand.x1) << what << ": no hand on the screen";
    EXPECT_FALSE(drawn.meets(hand)) << what << ": the info line \"" << text << "\" at " << drawn.text()
                                    << " lies on seat 1's hand at " << hand.text();
    // Nor does it cover the piles the player draws from.
    for (const int pile : {canasta::stock, canasta::pile}) {
      const Rect cards = tablewindow::stackrect(pile);
      EXPECT_FALSE(drawn.meets(cards)) << what << ": the info line \"" << text << "\" at " << drawn.text()
                                       << " covers pile " << pile << " at " << cards.text();
    }
  }

  uint64_t clock_ = 1000000;
};

TEST_P(CanastaInfoLine, TheRefusalAndTheMinimumKeepClearOfSeatOnesHand) {
  ASSERT_TRUE(form_->built());
  central::clocklink() = [this] { return clock_; };
  app_->closedialog(form_->di_gamemenu);
  gtool::gamerandom().pin(7);
  cg().newgame(central::gidcanasta, false);
  cg().setmenubutton(1);
  cg().seat[1].kind = 0;
  for (int s = 2; s <= cg().players; ++s) cg().seat[s].kind = 1;
  ASSERT_TRUE(until(81)) << "seat 1 was never asked to draw";
  // A hand card clicked at the draw: the reason shows in the info line.
  const uint32_t shown = cg().questionsshown();
  cg().postmove(central::mtcard, 1, 1, nullptr, false);
  for (int i = 0; i < 50 && cg().questionsshown() == shown; ++i) step();
  ASSERT_TRUE(asks(81));
  expectclear("refusal", "!" + central::linktext("f_canasta_nicht_ziehen"));
  // Drawn from the stock: the meld question shows the points of the first meld.
  cg().postmove(central::mtpick, canasta::stock, glu::stacks()[canasta::stock].anz, nullptr, false);
  ASSERT_TRUE(until(82)) << "seat 1 was never asked to meld";
  ASSERT_NE(cg().gs.btntext[0].find(central::linktext("f_canasta_mindestpunkt")), std::string::npos)
      << cg().gs.btntext[0];
  expectclear("minimum", cg().gs.btntext[0]);
  // A click on no meld at the meld question: the reason replaces the note.
  const uint32_t asked = cg().questionsshown();
  cg().postmove(central::mtpick, canasta::table, glu::stacks()[canasta::table].anz + 1, nullptr, false);
  for (int i = 0; i < 50 && cg().questionsshown() == asked; ++i) step();
  ASSERT_TRUE(asks(82));
  expectclear("meldrefusal", "!" + central::linktext("f_canasta_nicht_jetzt"));
}

INSTANTIATE_TEST_SUITE_P(Looks, CanastaInfoLine, ::testing::Values(std::pair{1024, 768}, std::pair{1024, 600}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
