// The seat name plates: which labels show, what each seat's name reads, how strongly it is
// drawn, and the calls into the table view that draw it.
#include <memory>
#include <string>
#include <vector>

#include "core/gtool_seatnames.h"
#include "core/outside.h"
#include "framework/korvex.h"
#include "framework/ui.h"
#include "core/outside.h"
#include "tests/core/coretest.h"
#include "tests/support/outsidefakes.h"

namespace {

using central::cg;

// The table view's drawing of a name, written down call by call.
class DrawnNames final : public central::NoView {
 public:
  explicit DrawnNames(std::vector<std::string>& calls) : calls_(calls) {}
  void transformtoseat(int seat) override { calls_.push_back("seat " + std::to_string(seat)); }
  void draw3dtext(const std::string& text, int kind, bool seatstyle, float alpha) override {
    calls_.push_back("text " + text + " " + std::to_string(kind) + (seatstyle ? " seat " : " plain ") +
                     std::to_string(alpha).substr(0, 4));
  }
  void scaleview(float f) override { calls_.push_back("scale " + std::to_string(f).substr(0, 4)); }

 private:
  std::vector<std::string>& calls_;
};

class SeatNames : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    korvex::reset_for_test();
    app_ = std::make_unique<korvex::TKVXApplication>();
    central::links().app = app_.get();
    table_ = app_->createdialog(0, 0, 800, 600, 0, "h", 0, 0, "", 1.0f);
    app_->tabledialog = table_;
    // The name labels, hidden until the pointer comes onto their seat.
    for (int seat = 1; seat <= 6; ++seat) {
      labels_[seat] = app_->addelement(korvex::et_textline, 0, 0, "", 50, 20, 0, 1);
      app_->setvisibleinstant(table_, labels_[seat], 0);
    }
    central::install(&form_);
    central::install(&display_);
    central::install(&drawn_);
    cg().gameid = central::gidschafkopf;
    cg().players = 4;
    for (int seat = 1; seat <= 6; ++seat) cg().name[seat] = std::string("Spieler") + char('A' + seat - 1);
  }
  void TearDown() override {
    central::links().app = nullptr;
    korvex::reset_for_test();
    Core::TearDown();
  }
  korvex::TKVXElement& label(int seat) { return app_->element(table_, labels_[seat]); }
  // The label of a seat shown and faded to `level`.
  void showlabel(int seat, float level) {
    label(seat).visible = 1;
    label(seat).fade.level = level;
  }

  std::unique_ptr<korvex::TKVXApplication> app_;
  int table_ = 0;
  int labels_[7] = {};
  std::vector<std::string> calls_;
  // The main form's seat names: the labels above, the seat under the pointer, the tutorial's
  // target and the name switch.
  struct Form : central::NoForm {
    explicit Form(const int* labels) : labels(labels) {}
    int labelelement(int seat) override { return labels[seat]; }
    int seatatmouse() override { return under; }
    int tutorialseat() override { return target; }
    int nameswitch() override { return always; }
    const int* labels;
    int under = 0, target = 0, always = 0;
  } form_{labels_};
  // The table seen from the side or not.
  struct Display : central::NoOptions {
    bool issideview() override { return side; }
    bool side = false;
  } display_;
  DrawnNames drawn_{calls_};
};

TEST_F(SeatNames, LabelFadeFollowsTheLabelAndIsFullOutsideTheSeats) {
  EXPECT_FLOAT_EQ(gtool::seatlabelfade(2), 0.0f);
  showlabel(2, 0.6f);
  EXPECT_FLOAT_EQ(gtool::seatlabelfade(2), 0.6f);
  // Still fading out after it was hidden.
  label(2).visible = 0;
  label(2).fade.direction = 2;
  EXPECT_FLOAT_EQ(gtool::seatlabelfade(2), 0.6f);
  EXPECT_FLOAT_EQ(gtool::seatlabelfade(0), 1.0f);
  EXPECT_FLOAT_EQ(gtool::seatlabelfade(7), 1.0f);
}

TEST_F(SeatNames, TheSeatUnderThePointerAndTheTutorialTargetShowTheirLabels) {
  int& under = form_.under;
  under = 3;
  form_.target = 2;
  label(4).visible = 1;
  gtool::hoverseat();
  EXPECT_EQ(label(3).visible, 1);
  EXPECT_EQ(label(2).visible, 0);  // no tutorial runs
  EXPECT_EQ(label(4).visible, 0);
  cg().gs.tutorial = 1;
  under = 0;
  gtool::hoverseat();
  EXPECT_EQ(label(3).visible, 0);
  EXPECT_EQ(label(2).visible, 1);
  // Seats beyond the players are left alone.
  label(5).visible = 1;
  gtool::hoverseat();
  EXPECT_EQ(label(5).visible, 1);
}

TEST_F(SeatNames, CanastaShowsTheMarkedPartners) {
  // Canasta's rules mark seat 3; a game that marks none shows no plate for it.
  central::gamerecord(central::gidcanasta).markedseat = [](int seat) { return seat == 3; };
  gtool::hoverseat();
  EXPECT_EQ(label(3).visible, 0);
  cg().gameid = central::gidcanasta;
  gtool::hoverseat();
  EXPECT_EQ(label(3).visible, 1);
}

TEST_F(SeatNames, NamesShowWhileTheirLabelTheGameListOrTheSwitchShowsThem) {
  EXPECT_FALSE(gtool::seatname(2));  // nothing shows it
  showlabel(2, 0.5f);
  auto name = gtool::seatname(2);
  ASSERT_TRUE(name);
  EXPECT_EQ(name->text, "!SpielerB");
  EXPECT_FLOAT_EQ(name->strength, 0.5f);

  const int list = app_->createdialog(0, 0, 100, 100, 0, "Spielliste", 0, 0, "", 1.0f);
  app_->gamelistdialog = list;
  app_->dialog(list).fade.level = 0.8f;
  EXPECT_FLOAT_EQ(gtool::seatname(2)->strength, 0.8f);
  EXPECT_FLOAT_EQ(gtool::seatname(3)->strength, 0.8f);

  app_->dialog(list).fade.level = 0.0f;
  form_.always = 1;
  EXPECT_FLOAT_EQ(gtool::seatname(3)->strength, 1.0f);
}

TEST_F(SeatNames, TheResultMessageShowsEveryName) {
  auto& f = app_->fragments[0];
  f.key = "f_dialog_spielergebnis";
  f.text = "Spielergebnis";
  app_->fragmentcount = 1;
  const int msg = app_->createdialog(100, 200, 600, 190, 1, "h", 0, 10, "", 1.0f);
  app_->msgdialog = msg;
  app_->addelement(korvex::et_textline, 0, 0, "Spielstand", 100, 20, 0, 1);
  app_->dialog(msg).fade.level = 0.7f;
  EXPECT_FALSE(gtool::seatname(3));  // another message
  app_->setcaption(msg, 1, "Spielergebnis");
  ASSERT_TRUE(gtool::seatname(3));
  EXPECT_FLOAT_EQ(gtool::seatname(3)->strength, 0.7f);
}

TEST_F(SeatNames, NoNamesInPokerForTheLocalSeatOrBeyondThePlayers) {
  for (int seat = 1; seat <= 6; ++seat) showlabel(seat, 1.0f);
  EXPECT_FALSE(gtool::seatname(1));
  EXPECT_TRUE(gtool::seatname(4));
  EXPECT_FALSE(gtool::seatname(5));
  cg().gameid = central::gidpoker;
  EXPECT_FALSE(gtool::seatname(2));
}

TEST_F(SeatNames, APeerNameWithMarkupIsDrawnPlainAndADroppedPlayerMarked) {
  testsupport::Net online;
  online.host = true;
  online.dropped = [](int seat) { return seat == 3; };
  cg().gs.netname[2] = "!\x19" "5\x18\x96#Evil\x1eTail";
  cg().gs.netname[3] = "Gast";
  showlabel(2, 1.0f);
  showlabel(3, 1.0f);
  EXPECT_EQ(gtool::seatname(2)->text, "!5\x96" "EvilTail");
  EXPECT_EQ(gtool::seatname(3)->text, "!\x01 Gast");
}

TEST_F(SeatNames, DrawingPlacesTheNameBesideTheSeat) {
  showlabel(2, 0.5f);
  gtool::drawseatname(2);
  gtool::drawseatname(3);  // hidden: nothing at all
  EXPECT_EQ(calls_, (std::vector<std::string>{"seat 2", "text !SpielerB 2 seat 0.50"}));

  calls_.clear();
  cg().gameid = central::gidcanasta;
  display_.side = true;
  gtool::drawseatname(2);
  EXPECT_EQ(calls_, (std::vector<std::string>{"seat 2", "scale 1.10", "text !SpielerB 2 seat 0.50", "scale 0.91"}));
}

}  // namespace
