// The Mau Mau page of the option dialog: its preset read at a new match, the role rows kept
// apart and the dealer kept among the seats while the player edits the page, the match
// limits and the fixed rules of the hidden page.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "core/gtool_cardnames.h"
#include "tests/games/maumau/maumautest.h"
#include "tests/support/optionpagehost.h"

namespace maumautest {
namespace {

class MaumauOptionPage : public Game {
 protected:
  void SetUp() override {
    Game::SetUp();
    host.emplace(central::gidmaumau, "Mau Mau", maumau::optionpage);
    app = host->app.get();
    d = host->d;
  }
  void TearDown() override {
    host.reset();
    maumau::optionelements() = {};
    Game::TearDown();
  }
  const maumau::TOptionElements& e() const { return maumau::optionelements(); }
  int top(int32_t el) { return host->top(el); }
  int entry(int32_t list, const std::string& text) { return host->entry(list, text); }

  std::optional<testsupport::OptionPageHost> host;
  korvex::TKVXApplication* app = nullptr;
  int32_t d = 0;
};

// The preset: ten games, four seats, the 7 draws two, the ace skips, the 9 reverses, the 8
// wishes and may go on an 8, no card plays again; a new match takes it.
TEST_F(MaumauOptionPage, APresetMatchPlaysByTheFixedRulesAndTheRolesOfOurChoice) {
  block().roles = {-1, -1, -1, -1, -1};
  glu::playercount() = 2;
  cg().newgame(central::gidmaumau, false);
  const central::TMaumauBlock& b = block();
  EXPECT_EQ(b.roles[0], c7);
  EXPECT_EQ(b.roles[1], cA);
  EXPECT_EQ(b.roles[2], c8);
  EXPECT_EQ(b.roles[3], c9);
  EXPECT_EQ(b.roles[4], -1);
  EXPECT_EQ(b.wildonwild, 1);
  EXPECT_EQ(b.gamelimit, 10);
  EXPECT_EQ(b.pointlimit, 0);
  EXPECT_EQ(b.handsize, 5);
  EXPECT_EQ(b.sets, 1);
  EXPECT_EQ(b.drawsstack, 1);
  EXPECT_EQ(b.skipsstack, 0);
  EXPECT_EQ(b.rebuild, 1);
  EXPECT_EQ(b.announce, 1);
  EXPECT_EQ(cg().players, 4);
  // The fixed rules lie on page 3, which has no button.
  for (const int32_t fixed : {e().roles[2], e().roles[4], e().wildonwild}) EXPECT_EQ(app->element(d, fixed).page, 3);
  // The role rows list twelve cards and "none" last.
  EXPECT_EQ(app->getstring(d, e().roles[0], 13), central::linktext("*Keine"));
}

// The sort buttons beside the hand: the hand sorts at once by suit or by rank, and the
// option page's sort row follows, so that the page does not sort it back.
TEST_F(MaumauOptionPage, TheSortButtonsSortTheHandAndTheRowFollows) {
  lay(2, {{card(c7, 2), card(cA, 1), card(c7, 1), card(cK, 2), card(c2, 1)}, {card(cJ, 3)}}, card(c10, 1), {});
  maumau::setsortorder(true);
  maumau::setsortorder(false);
  const auto hand = [] {
    std::string s;
    for (int i = 1; i <= stack(1).anz; ++i) {
      const TCard c = stack(1).slot[i].card;
      s += std::to_string(c.rank) + "/" + std::to_string(c.suit) + " ";
    }
    return s;
  };
  const auto& press = central::gamerecord(central::gidmaumau).sortorder;
  ASSERT_TRUE(press);
  const std::string bysuit = hand();
  press(true);
  EXPECT_TRUE(block().sortbyrank);
  EXPECT_EQ(top(e().sortby), 2);
  const auto weight = [](TCard c) { return gtool::valuetab().v[c.suit - 1].v[c.rank - 1]; };
  for (int i = 2; i <= stack(1).anz; ++i) EXPECT_GE(weight(stack(1).slot[i - 1].card), weight(stack(1).slot[i].card));
  EXPECT_NE(hand(), bysuit);
  // A change elsewhere on the page keeps the order the button chose.
  maumau::optionschanged(e().dealer, 0);
  EXPECT_TRUE(block().sortbyrank);
  press(false);
  EXPECT_FALSE(block().sortbyrank);
  EXPECT_EQ(top(e().sortby), 1);
  EXPECT_EQ(hand(), bysuit);
}

// A role row set to another row's card moves on to the next free card in the direction of
// the change; several rows may have none.
TEST_F(MaumauOptionPage, TwoRoleRowsNeverShowTheSameCard) {
  struct Case {
    int row, set, backwards, want;
  };
  // The preset's rows (0 draw: 7 at 7, 1 skip: A at 1, 3 reverse: 9 at 8); below the first
  // card the search turns forward.
  for (const Case c : {Case{1, 7, 0, 9}, Case{1, 7, 1, 6}, Case{3, 1, 1, 2}, Case{0, 8, 0, 9}, Case{1, 13, 0, 13}}) {
    TearDown();
    SetUp();
    app->settopindex(d, e().roles[size_t(c.row)], c.set);
    maumau::optionschanged(e().roles[size_t(c.row)], c.backwards);
    EXPECT_EQ(top(e().roles[size_t(c.row)]), c.want) << c.row << " set to " << c.set;
    for (int r = 0; r < 5; ++r)
      for (int s = r + 1; s < 5; ++s)
        if (top(e().roles[size_t(r)]) < 13) {
          EXPECT_NE(top(e().roles[size_t(r)]), top(e().roles[size_t(s)])) << r << s;
        }
  }
}

// Fewer seats move a dealer beyond them down (or on round to "Zufall"); the limits read as
// their checked box says.
TEST_F(MaumauOptionPage, TheDealerStaysAmongTheSeatsAndTheCheckedLimitCounts) {
  app->settopindex(d, e().dealer, 6);  // seat 5
  ASSERT_GT(entry(e().seats, "3 Spieler"), 0);
  maumau::optionschanged(e().seats, 1);
  EXPECT_EQ(top(e().dealer), 4);
  app->settopindex(d, e().dealer, 6);
  maumau::optionschanged(e().seats, 0);
  EXPECT_EQ(top(e().dealer), 1);

  app->setchecked(d, e().gamesbox, 0);
  app->setchecked(d, e().pointsbox, 1);
  ASSERT_GT(entry(e().points, "250 Punkte"), 0);
  maumau::readoptions();
  EXPECT_EQ(block().gamelimit, 99999);
  EXPECT_EQ(block().pointlimit, 250);
  EXPECT_EQ(cg().players, 3);
}

// The rules page names the wish card beside the other roles' cards: the card the game plays
// as the wish card, on the page of the role rows the player sees.
TEST_F(MaumauOptionPage, TheRulesPageNamesTheWishCardTheGamePlays) {
  cg().newgame(central::gidmaumau, false);
  ASSERT_GT(e().wishcard, 0);
  const std::string eight = gtool::rankname(card(block().roles[2], 1));
  EXPECT_EQ(app->getcaption(d, e().wishcard, false), "Karte \"Farbe wählen\": " + eight + " (immer)");
  EXPECT_EQ(app->element(d, e().wishcard).page, app->element(d, e().roles[0]).page);
  EXPECT_NE(app->element(d, e().wishcard).page, 3);
}

// Each pack of the "Kartenblatt" row is the pack the game deals: a match started with it, six
// seats of seven cards, holds as many cards in the hands, the stock and the pile as the row
// says, 7 to ace once a set and 2 to 6 once.
TEST_F(MaumauOptionPage, TheGameDealsThePackTheRulesPageShows) {
  for (int i = 1; i <= 2; ++i) {
    app->settopindex(d, e().sets, i);
    const std::string shown = app->getitemtext(d, e().sets);
    SCOPED_TRACE(shown);
    const int pack = std::stoi(shown.substr(shown.find_first_of("0123456789")));
    ASSERT_EQ(shown, std::to_string(pack) + " Karten");
    ASSERT_GT(entry(e().seats, "6 Spieler"), 0);
    ASSERT_GT(entry(e().handsize, "7 Karten"), 0);
    cg().newgame(central::gidmaumau, false);
    cg().setmenubutton(1);
    for (int s = 1; s <= 6; ++s) cg().seat[s].kind = 0;
    ASSERT_TRUE(drive([] { return gs().pending == 2; }));
    std::map<int, int> ranks;
    int cards = 0;
    for (int s : {1, 2, 3, 4, 5, 6, maumau::stock, maumau::pile, maumau::asidepile})
      for (int k = 1; k <= stack(s).anz; ++k, ++cards) ++ranks[stack(s).slot[k].card.rank];
    EXPECT_EQ(cards, pack);
    EXPECT_EQ(stack(maumau::stock).anz, pack - 6 * 7 - 1);
    for (const int rank : {c7, c8, c9, cJ, cQ, cK, c10, cA}) EXPECT_EQ(ranks[rank], 4 * i) << "rank " << rank;
    for (const int rank : {c2, c3, int(typen::r6)}) EXPECT_EQ(ranks[rank], 4) << "rank " << rank;
  }
}

}  // namespace
}  // namespace maumautest
