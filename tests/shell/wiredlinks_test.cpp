// The answers the program's start installs: the main form is started as the program starts
// it; every interface of core/outside.h must be installed then, and taken out at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/glu.h"
#include "core/missinglinks.h"
#include "core/outside.h"
#include "core/setup.h"
#include "core/speechlink.h"
#include "framework/kvxclock.h"
#include "tests/shell/mainform.h"
#include "tests/support/tempdir.h"

namespace {

// The main form as the program makes it, its start-up event run.
class WiredLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::use_home(home_.path());
    program_.start(1000);
  }
  void TearDown() override {
    program_.stop();
    korvex::reset_for_test();
  }
  testsupport::TempDir home_;
  mainform::StartedForm program_;
};

// The main form, its options, the table view, the chip stacks, the rules and the texts each
// answer the core through the one implementation the start installs.
TEST_F(WiredLinks, TheStartInstallsEveryInterface) {
  for (const std::string& name : central::missinglinks()) ADD_FAILURE() << name << " is not installed by the start";
  EXPECT_NE(central::installed<central::IForm>(), nullptr);
  EXPECT_NE(central::installed<central::IOptions>(), nullptr);
  EXPECT_NE(central::installed<central::IView>(), nullptr);
  EXPECT_NE(central::installed<central::IChips>(), nullptr);
  EXPECT_NE(central::installed<central::IRules>(), nullptr);
  EXPECT_NE(central::installed<central::ITexts>(), nullptr);
  EXPECT_NE(central::installed<central::INet>(), nullptr);
  EXPECT_NE(central::installed<central::ISound>(), nullptr);
}

// The end of the program takes its answers out again: nothing asks a freed main form.
TEST_F(WiredLinks, TheEndTakesTheAnswersOut) {
  ASSERT_NE(central::installed<central::IForm>(), nullptr);
  program_.stop();
  EXPECT_EQ(central::installed<central::IForm>(), nullptr);
  EXPECT_EQ(central::installed<central::IOptions>(), nullptr);
  EXPECT_EQ(central::installed<central::IView>(), nullptr);
  EXPECT_EQ(central::installed<central::IChips>(), nullptr);
  EXPECT_EQ(central::installed<central::IRules>(), nullptr);
  EXPECT_EQ(central::installed<central::ITexts>(), nullptr);
  EXPECT_EQ(central::installed<central::INet>(), nullptr);
  EXPECT_EQ(central::installed<central::ISound>(), nullptr);
  EXPECT_EQ(central::form().picture("f_x.jpg"), -1) << "the neutral form answers";
}

// The sound reads the running game from the game object, the options from the main window,
// and offline no seat has dropped out.
TEST_F(WiredLinks, TheSoundReadsTheGameObjectAndTheNetworkIsOffline) {
  using central::cg;
  cg().gameid = central::gidschafkopf;
  cg().players = 4;
  cg().voice[2] = 5;
  cg().gs.akspieler = 3;
  cg().gs.roundval[3] = 11;
  central::ISound& sound = central::sound();
  EXPECT_EQ(sound.gameid(), central::gidschafkopf);
  EXPECT_EQ(sound.players(), 4);
  EXPECT_EQ(sound.voice(2), 5);
  EXPECT_EQ(sound.voice(9), 0) << "no ninth seat";
  EXPECT_EQ(sound.akspieler(), 3);
  EXPECT_EQ(sound.roundvalue(), 11);
  program_.app->appopt.musictitle = 4;
  EXPECT_EQ(sound.musicchoice(), 4);
  EXPECT_FALSE(central::net().isnetgame());
  EXPECT_FALSE(central::net().seatdropped(2));
}

TEST_F(WiredLinks, AnInterfaceTheWiringForgetsIsNamed) {
  const auto named = [](const std::string& slot) {
    const std::vector<std::string> empty = central::missinglinks();
    return std::find(empty.begin(), empty.end(), slot) != empty.end();
  };
  // An interface taken out is named until it is back.
  central::IForm* form = central::installed<central::IForm>();
  ASSERT_NE(form, nullptr);
  ASSERT_FALSE(named("central::IForm"));
  central::install(static_cast<central::IForm*>(nullptr));
  EXPECT_TRUE(named("central::IForm"));
  central::install(form);
  EXPECT_FALSE(named("central::IForm"));
}

}  // namespace
