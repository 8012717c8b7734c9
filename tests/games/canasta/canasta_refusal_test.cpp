// Canasta's refused clicks: the local player reads in the hint line why the rules refuse a
// click of the turn, in the program's German words; the same move from another program is
// reported and leaves the hint line alone. The question stays open and the table unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <memory>

#include "core/controller.h"
#include "framework/korvex.h"
#include "platform/sys/log.h"
#include "tests/games/canasta/canastaturn.h"

namespace canastatest {
namespace {

// Where a refused click is made.
enum class Click { handcard, ownmeld, theirmeld, meldbutton };

struct RefusalCase {
  const char* name;
  const char* hand;    // seat 1's hand before the draw
  const char* stock;   // top card last
  int question;        // 81 the draw, 82 the melds after it
  const char* raised;  // the cards raised before the click ("*" the whole hand)
  Click click;
  const char* shown;   // the hint line's text
  const char* report;  // the reason in the report of the same move from elsewhere
};

const RefusalCase refusalcases[] = {
    {"TheirMeld", "9c 9d 5h 6s 7s Kd", "4c 4d 4h 4s", 82, "Kd", Click::theirmeld,
     "An Meldungen der Gegner kann nicht angelegt werden.", "die Meldung gehört nicht zur Seite"},
    {"HandCardAtTheDraw", "9c 9d 5h 6s 7s Kd", "4c 4d 4h 4s", 81, "", Click::handcard,
     "Bitte ziehen Sie vom Talon oder nehmen Sie den Ablagestapel.", "kein Stapel der Frage"},
    {"OwnMeldWithNothingRaised", "9c 9d 5h 6s 7s Kd", "4c 4d 4h 4s", 82, "", Click::ownmeld,
     "Bitte heben Sie zuerst Karten aus der Hand an.", "die Auswahl liegt nicht in der Hand"},
    {"OwnMeldThatDoesNotFit", "9c 9d 5h 6s 7s Kd", "4c 4d 4h 4s", 82, "9c", Click::ownmeld,
     "Diese Karten passen nicht an die Meldung.", "ungültiges Anlegen"},
    {"MeldOfNoMeld", "9c 9d 5h 6s 7s Kd", "4c 4d 4h 4s", 82, "9c 9d 5h", Click::meldbutton,
     "Diese Karten ergeben keine gültige Meldung.", "keine gültige Meldung"},
    {"LastCardsLaidOffWithoutACanasta", "Qd", "4c 4d Qh Qc", 82, "*", Click::ownmeld,
     "Ohne Canasta muss eine Karte zum Ablegen bleiben.", "keine Karte bliebe"},
};

class CanastaRefusal : public CanastaTurn, public ::testing::WithParamInterface<RefusalCase> {
 protected:
  // The program's texts, so that the hint line holds the words the player reads.
  void SetUp() override {
    CanastaTurn::SetUp();
    texts_ = std::make_unique<korvex::TKVXApplication>();
    texts_->loadfragments();
    central::links().app = texts_.get();
  }
  void TearDown() override {
    central::links().app = nullptr;
    texts_.reset();
    CanastaTurn::TearDown();
  }
  // Seat 1 asked the case's question, a meld of its own and one of the other side on the
  // table, the case's cards raised.
  void reach() {
    const RefusalCase& c = GetParam();
    own_ = laymeld(1, "Qc Qh Qs");
    theirs_ = laymeld(2, "Kc Kh Ks");
    sethand(1, c.hand);
    turnof(1, c.stock, "8c");
    ASSERT_TRUE(waitfor(1, 81));
    if (c.question == 82) {
      pick(canasta::stock, count(canasta::stock));
      ASSERT_TRUE(waitfor(1, 82));
    }
    if (std::string(c.raised) == "*") {
      THand all = canasta::handof(1);
      for (int i = 1; i <= all.anz; ++i) all.k[i].tag = uint16_t(i);
      cg().postmove(central::mtselection, 0, 0, &all, false);
    } else if (c.raised[0] != 0) {
      select(1, c.raised);
    }
    frame();
    ASSERT_TRUE(asks(1, c.question)) << state();
  }
  // The case's click, as seat 1's own or as a move from another program.
  void click(bool fromnet) const {
    const auto slot = [](int meld) { return int(central::k12().melds[meld].k[1].tag); };
    switch (GetParam().click) {
      case Click::handcard: cg().postmove(central::mtcard, 1, 2, nullptr, fromnet); break;
      case Click::ownmeld: cg().postmove(central::mtpick, canasta::table, slot(own_), nullptr, fromnet); break;
      case Click::theirmeld: cg().postmove(central::mtpick, canasta::table, slot(theirs_), nullptr, fromnet); break;
      case Click::meldbutton: cg().postmove(central::mtbutton, 0, canasta::ansmeld, nullptr, fromnet); break;
    }
  }
  // The table as the refusal must leave it.
  struct Snapshot {
    int hand, table, own, theirs, situation;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot snapshot() const {
    return {count(1), count(canasta::table), canasta::meldsize(own_), canasta::meldsize(theirs_),
            cg().gs.situation};
  }

  int own_ = 0, theirs_ = 0;
  std::unique_ptr<korvex::TKVXApplication> texts_;
};

TEST_P(CanastaRefusal, SeatOnesClickSaysWhyInTheHintLineAndAnotherProgramsMoveIsReported) {
  const RefusalCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(reach());
  const std::string asked = cg().gs.btntext[0];
  const Snapshot before = snapshot();
  sys::clear_reports();
  // Seat 1's click: the reason in the hint line, nothing reported, the question open, and
  // the text still there some frames on.
  const uint32_t shown = cg().questionsshown();
  click(false);
  frame();
  EXPECT_EQ(cg().gs.btntext[0], "!" + std::string(c.shown));
  EXPECT_GT(cg().questionsshown(), shown) << "the table and the buttons take clicks again";
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_TRUE(asks(1, c.question)) << state();
  EXPECT_EQ(cg().gs.btntext[0], "!" + std::string(c.shown)) << "the hint line was overwritten";
  EXPECT_TRUE(snapshot() == before);
  for (const std::string& r : sys::recent_reports()) ADD_FAILURE() << "reported: " << r;
  // The same move from another program: reported with its reason, the hint line as it was.
  cg().gs.btntext[0] = asked;
  sys::clear_reports();
  click(true);
  frame();
  EXPECT_TRUE(asks(1, c.question)) << state();
  EXPECT_EQ(cg().gs.btntext[0], asked);
  EXPECT_TRUE(snapshot() == before);
  const std::vector<std::string> reports = sys::recent_reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("canasta.step: Zug verworfen"), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find(c.report), std::string::npos) << reports[0];
  sys::clear_reports();
}

INSTANTIATE_TEST_SUITE_P(Reasons, CanastaRefusal, ::testing::ValuesIn(refusalcases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace canastatest
