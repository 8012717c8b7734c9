// The links the program's start leaves empty: the main form is started as the program starts
// it; every interface of core/outside.h must be installed then, and every slot of the core's
// remaining link structs it leaves empty must be one of the slots listed here, each with the
// reason it stays empty. A slot listed here that the start now fills leaves the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/glu.h"
#include "core/missinglinks.h"
#include "core/outside.h"
#include "core/setup.h"
#include "framework/kvxclock.h"
#include "tests/shell/mainform.h"
#include "tests/support/tempdir.h"

namespace {

constexpr const char* kOtherGames =
    "asked only for games whose rules this edition lacks (Poker, Blackjack, War, Canasta, Rommé, Hearts, Old Maid)";
constexpr const char* kTutorial = "no tutorial runs in this edition";
constexpr const char* kDefault = "the empty slot's answer is the one the program wants";
constexpr const char* kNotYet = "not wired yet: the program runs with the empty slot's answer";

struct TEmptySlot {
  const char* slot;
  const char* reason;
};

const std::vector<TEmptySlot>& emptybydesign() {
  static const std::vector<TEmptySlot> slots = {
      {"central::links().autoplay", kNotYet},
      {"central::links().developer", kNotYet},
      {"central::links().debuglabel", kNotYet},
      {"central::links().debugrepaint", kNotYet},
      {"central::links().refreshhighscores", kNotYet},
      {"speech::links().narrating", kTutorial},
      {"speech::links().cardplace", kNotYet},
      {"speech::links().now", kDefault},     // the system clock
      {"speech::links().random", kDefault},  // the cosmetic generator, never the deal's
      {"gtool::seatnamelinks().seatatmouse", kOtherGames},  // the chips' seat test
      {"gtool::seatnamelinks().tutorialseat", kTutorial},
      {"gtool::seatnamelinks().seatdropped", kNotYet},
      {"central::setuplinks().playerfemale", kNotYet},
      {"central::setuplinks().setplayerfemale", kNotYet},
      {"central::setuplinks().cardsize", kNotYet},
      {"central::setuplinks().germanpoker", kOtherGames},
      {"central::setuplinks().showtabledialog", kNotYet},
      {"central::setuplinks().hideseatnames", kNotYet},
      {"central::setuplinks().hidehelparrow", kNotYet},
      {"central::setuplinks().enableactionbuttons", kNotYet},
      {"central::setuplinks().placemenubutton", kNotYet},
      {"central::setuplinks().hidemenudialog", kTutorial},
      {"central::setuplinks().resetslowframes", kNotYet},
      {"gtool::randomlinks().resetdrag", kNotYet},
      // The meld table's links: only the meld games (Rommé, Canasta) lay melds out.
      {"central::meldlinks().issideview", kOtherGames},
      {"central::meldlinks().cardsize", kOtherGames},
  };
  return slots;
}

// The main form as the program makes it, its start-up event run.
class WiredLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::use_home(home_.path());
    program_.start(1000);
  }
  void TearDown() override {
    program_.stop();
    korvex::clock::reset_for_test();
  }
  testsupport::TempDir home_;
  mainform::StartedForm program_;
};

// The main form, the table view, the chip stacks, the rules and the texts each answer the
// core through the one implementation the start installs.
TEST_F(WiredLinks, TheStartInstallsEveryInterface) {
  for (const std::string& slot : central::missinglinks())
    EXPECT_NE(slot.rfind("central::I", 0), 0u) << slot << " is not installed by the start";
  EXPECT_NE(central::installed<central::IForm>(), nullptr);
  EXPECT_NE(central::installed<central::IView>(), nullptr);
  EXPECT_NE(central::installed<central::IChips>(), nullptr);
  EXPECT_NE(central::installed<central::IRules>(), nullptr);
  EXPECT_NE(central::installed<central::ITexts>(), nullptr);
}

// The end of the program takes its answers out again: nothing asks a freed main form.
TEST_F(WiredLinks, TheEndTakesTheAnswersOut) {
  ASSERT_NE(central::installed<central::IForm>(), nullptr);
  program_.stop();
  EXPECT_EQ(central::installed<central::IForm>(), nullptr);
  EXPECT_EQ(central::installed<central::IView>(), nullptr);
  EXPECT_EQ(central::installed<central::IChips>(), nullptr);
  EXPECT_EQ(central::installed<central::IRules>(), nullptr);
  EXPECT_EQ(central::installed<central::ITexts>(), nullptr);
  EXPECT_EQ(central::form().picture("f_x.jpg"), -1) << "the neutral form answers";
}

TEST_F(WiredLinks, TheStartLeavesOnlyTheListedSlotsEmpty) {
  std::set<std::string> listed;
  for (const TEmptySlot& s : emptybydesign()) {
    EXPECT_TRUE(listed.insert(s.slot).second) << s.slot << " is listed twice";
    EXPECT_STRNE(s.reason, "") << s.slot;
  }
  const std::vector<std::string> empty = central::missinglinks();
  for (const std::string& slot : empty) EXPECT_TRUE(listed.count(slot)) << slot << " is left empty by the start";
  const std::set<std::string> found(empty.begin(), empty.end());
  for (const TEmptySlot& s : emptybydesign())
    EXPECT_TRUE(found.count(s.slot)) << s.slot << " is filled now: take it off the list";
}

TEST_F(WiredLinks, ASlotTheWiringForgetsIsNamed) {
  const auto named = [](const std::string& slot) {
    const std::vector<std::string> empty = central::missinglinks();
    return std::find(empty.begin(), empty.end(), slot) != empty.end();
  };
  ASSERT_FALSE(named("glu::links().playevent"));
  glu::links().playevent = nullptr;
  EXPECT_TRUE(named("glu::links().playevent"));
  ASSERT_FALSE(named("central::setuplinks().layouttable"));
  central::setuplinks().layouttable = nullptr;
  EXPECT_TRUE(named("central::setuplinks().layouttable"));
  // An interface taken out is named until it is back.
  central::IForm* form = central::installed<central::IForm>();
  ASSERT_NE(form, nullptr);
  ASSERT_FALSE(named("central::IForm"));
  central::install(static_cast<central::IForm*>(nullptr));
  EXPECT_TRUE(named("central::IForm"));
  central::install(form);
  EXPECT_FALSE(named("central::IForm"));
  // The application pointer is no slot: it never shows up.
  korvex::TKVXApplication* app = central::links().app;
  central::links().app = nullptr;
  for (const std::string& slot : central::missinglinks()) EXPECT_EQ(slot.find(".app"), std::string::npos) << slot;
  central::links().app = app;
}

}  // namespace
