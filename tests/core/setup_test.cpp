// Game set-up: the order of TCG::newgame, variants and poker kinds, network games, seat
// names, the reset before a deal, the screen set-up and the situation help.
#include "core/setup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/gamehooks.h"
#include "core/helpcontainer.h"
#include "core/netport.h"
#include "core/outside.h"
#include "platform/sys/files.h"
#include "tests/core/coretest.h"
#include "tests/support/tempdir.h"
#include "tests/support/outsidefakes.h"

namespace {

using central::cg;

// The main form's options as the tests choose them: the player's voice kind a woman's, the
// seats counter-clockwise, the rest as a test sets it.
class Options : public central::NoOptions {
 public:
  explicit Options(std::vector<std::string>& calls) : calls_(calls) {}
  bool playerfemale(int) override { return true; }
  void setplayerfemale(bool f) override { calls_.push_back(f ? "female" : "male"); }
  void choosevoice1() override { calls_.push_back("voice1"); }
  int seatorder() override { return 1; }
  bool smallcards() override { return small; }
  int dealing() override { return deal; }
  bool inlinehelp() override { return hints; }
  std::string playername(int game) override { return name ? name(game) : NoOptions::playername(game); }
  int strength(int game) override { return level ? level(game) : NoOptions::strength(game); }
  void typedname(int seat, central::TSeatRecord& rec) override {
    if (typed) typed(seat, rec);
  }

  bool small = false, hints = false;
  int deal = 0;
  std::function<std::string(int game)> name;
  std::function<int(int game)> level;
  std::function<void(int seat, central::TSeatRecord& rec)> typed;

 private:
  std::vector<std::string>& calls_;
};

// The main form's menu buttons and help page, as the calls they get.
class Form : public central::NoForm {
 public:
  void placemenubutton(int k, int w, int left) override {
    buttons.push_back(std::to_string(k) + ":" + std::to_string(w) + "," + std::to_string(left));
  }
  void openinlinehelp() override { seen.push_back("open"); }
  void hideinlinehelp() override { seen.push_back("hide"); }
  void showhelpbutton(bool show) override { seen.push_back(show ? "button" : "nobutton"); }

  std::vector<std::string> buttons, seen;
};

class Setup : public coretest::Core {
 protected:
  std::vector<std::string> calls;
  Options options{calls};
  Form form;
  std::optional<central::Installed<central::IOptions>> useoptions;
  std::optional<central::Installed<central::IForm>> useform;
  // The chip stacks note when a new game starts their animation afresh.
  class Chips : public central::NoChips {
   public:
    explicit Chips(std::vector<std::string>& calls) : calls_(calls) {}
    void resetchips() override { calls_.push_back("chips"); }

   private:
    std::vector<std::string>& calls_;
  } chips{calls};
  std::unique_ptr<central::Installed<central::IChips>> installed;

  void SetUp() override {
    Core::SetUp();
    useoptions.emplace(options);
    useform.emplace(form);
    installed = std::make_unique<central::Installed<central::IChips>>(chips);
    glu::playercount() = 4;
    for (int id : {central::gidschafkopf, central::gidschnapsen, central::gidpoker}) {
      central::TGameHooks h = central::gamehooks(id);
      h.newgame = [this, id](bool newmatch) {
        calls.push_back("hook" + std::to_string(id) + (newmatch ? "new" : "next"));
        cg().gs.phase = 3;
        cg().gs.pending = 2;
        cg().gs.score[2] = 99;
        cg().gs.gamecount = 5;
      };
      central::registergame(id, h);
    }
  }
  void TearDown() override {
    installed.reset();
    useform.reset();
    useoptions.reset();
    Core::TearDown();
  }
};

TEST_F(Setup, NewMatchRunsItsStepsInOrder) {
  cg().gs.seatrec[1].voice = 2;
  statunit::addstat(2, 1, 3);
  cg().newgame(central::gidschafkopf, false);
  EXPECT_EQ(statunit::stat(2, 1), 0);  // a new match counts from nothing
  EXPECT_EQ(calls, (std::vector<std::string>{"hook6new", "chips", "female", "voice1"}));
  EXPECT_EQ(cg().gameid, central::gidschafkopf);
  EXPECT_EQ(cg().gs.menugame, central::gidschafkopf);
  EXPECT_EQ(cg().players, 4);
  EXPECT_EQ(cg().seat[1].kind, 0);
  EXPECT_EQ(cg().seat[2].kind, 1);
  // What the hook left is cleared after it: a new match starts from nothing.
  EXPECT_EQ(cg().gs.phase, 0);
  EXPECT_EQ(cg().gs.pending, 0);
  EXPECT_EQ(cg().gs.score[2], 0);
  EXPECT_EQ(cg().gs.gamecount, 0);
  EXPECT_EQ(cg().voice[1], 2);
  EXPECT_EQ(cg().gs.direction, 1);
  for (int s = 2; s <= 4; ++s) {
    EXPECT_FALSE(cg().name[s].empty());
    EXPECT_GE(cg().voice[s], 1);
    EXPECT_LE(cg().voice[s], 6);
  }

  // The next game keeps scores, count, statistics and the names drawn for the match.
  const std::string name2 = cg().name[2];
  calls.clear();
  statunit::addstat(2, 1, 3);
  cg().newgame(central::gidschafkopf, true);
  EXPECT_EQ(statunit::stat(2, 1), 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"hook6next", "chips", "female"}));
  EXPECT_EQ(cg().gs.score[2], 99);
  EXPECT_EQ(cg().gs.gamecount, 5);
  EXPECT_EQ(cg().name[2], name2);
}

TEST_F(Setup, SechsundsechzigRunsAsSchnapsenWithItsOwnNameAndCode) {
  central::cgblock<central::TSchnapsenBlock>().startpoints = 7;
  cg().newgame(central::gid66, false);
  EXPECT_EQ(cg().gameid, central::gidschnapsen);
  EXPECT_EQ(central::cgblock<central::TSchnapsenBlock>().sechsundsechzig, 1);
  EXPECT_EQ(calls.front(), "hook7new");
  EXPECT_EQ(central::gametitle()[central::gidschnapsen], "Sechsundsechzig");
  EXPECT_EQ(central::gamecode()[central::gidschnapsen], "66_");
  EXPECT_EQ(cg().gs.score[1], 7);  // Schnapsen's start points

  // Once the flag is cleared (the menu starts another game), Schnapsen is itself again.
  central::cgblock<central::TSchnapsenBlock>().sechsundsechzig = 0;
  cg().newgame(central::gidschnapsen, false);
  EXPECT_EQ(central::gametitle()[central::gidschnapsen], "Schnapsen");
  EXPECT_EQ(central::gamecode()[central::gidschnapsen], "snp");
}

TEST_F(Setup, PokerKindsGiveTheirCodes) {
  struct Case {
    int split, pot;
    const char* code;
    const char* title;
  } cases[] = {
      {1, 0, "slp", "Split Limit Poker"},
      {1, 1, "slp", "Split Limit Poker"},
      {0, 1, "plp", "Pot Limit Poker"},
      {0, 0, "nlp", "No Limit Poker"},
  };
  for (const auto& c : cases) {
    central::cgblock<central::TPokerBlock>().splitlimit = uint8_t(c.split);
    central::cgblock<central::TPokerBlock>().potlimit = uint8_t(c.pot);
    cg().newgame(central::gidpoker, false);
    EXPECT_EQ(central::gamecode()[central::gidpoker], c.code);
    EXPECT_EQ(central::gametitle()[central::gidpoker], c.title);
    EXPECT_EQ(cg().gs.score[1], 150);
  }
}

TEST_F(Setup, ANetworkGameKeepsWhatTheNetworkSet) {
  testsupport::Net online;
  online.host = true;
  cg().players = 3;
  cg().gameid = central::gidschafkopf;
  cg().seat[1].kind = 0;
  cg().seat[2].kind = 2;
  cg().seat[3].kind = 1;
  cg().name[2] = "Gast";
  cg().gs.seatrec[2].name = "Gast";
  cg().gs.direction = 0;
  statunit::addstat(2, 1, 3);
  cg().newgame(central::gidschafkopf, false);
  EXPECT_EQ(statunit::stat(2, 1), 3);  // the statistics of a network match stay
  EXPECT_EQ(cg().players, 3);
  EXPECT_EQ(cg().gameid, central::gidschafkopf);
  EXPECT_EQ(cg().gs.menugame, 0);
  EXPECT_EQ(cg().seat[2].kind, 2);
  EXPECT_EQ(cg().seat[3].kind, 1);
  EXPECT_EQ(cg().name[2], "Gast");
  EXPECT_EQ(cg().gs.direction, 0);
  EXPECT_EQ(calls.front(), "hook6new");
}

TEST_F(Setup, FirstWordsOfSeatNamesNeverRepeat) {
  struct Case {
    const char* earlier;
    const char* name;
    bool clash;
  } cases[] = {
      {"Sepp Huber", "sepp", true},
      {"Sepp", "SEPPL", true},  // the earlier first word begins the new name
      {"Sepp", "Sep", false},
      {"Anni Maier", "Toni", false},
      {"", "Toni", false},      // a seat without a name blocks no other
  };
  for (const auto& c : cases)
    EXPECT_EQ(central::firstwordclash(c.earlier, c.name), c.clash) << c.earlier << " / " << c.name;

  // The options type "Sepp Huber" for seat 2 and every other draw of seat 3 comes out as
  // "sepp der Zweite": the tries go on until seat 3 has a name of its own.
  int draws3 = 0;
  options.typed = [&](int seat, central::TSeatRecord& rec) {
    if (seat == 2) rec.name = "Sepp Huber";
    if (seat == 3 && ++draws3 % 2 == 1) rec.name = "sepp der Zweite";
  };
  cg().newgame(central::gidschafkopf, false);
  EXPECT_EQ(cg().name[2], "Sepp Huber");
  EXPECT_FALSE(central::firstwordclash(cg().name[2], cg().name[3])) << cg().name[3];
  for (int a = 1; a <= 4; ++a)
    for (int b = a + 1; b <= 4; ++b)
      if (!cg().name[a].empty()) {
        EXPECT_FALSE(central::firstwordclash(cg().name[a], cg().name[b])) << a << " " << b;
      }

  // When every one of the 21 tries clashes, the last one stays.
  options.typed = [](int seat, central::TSeatRecord& rec) {
    if (seat >= 2) rec.name = "Sepp " + std::to_string(seat);
  };
  cg().newgame(central::gidschafkopf, false);
  EXPECT_EQ(cg().name[3], "Sepp 3");
}

TEST_F(Setup, SchafkopfVoicesStayInTheirGroupsAndApart) {
  for (int round = 0; round < 20; ++round) {
    cg().newgame(central::gidschafkopf, false);
    for (int s = 2; s <= 4; ++s) {
      const int v = cg().voice[s];
      EXPECT_TRUE(v == 1 || v == 2 || v == 4 || v == 5) << v;
      EXPECT_EQ(v <= 3, cg().gs.seatrec[s].female == 1);
    }
  }
}

TEST_F(Setup, ResetDealReadsTheOptionsAndAMissingTopicStopsNothing) {
  options.small = true;
  options.deal = 1;
  options.name = [](int game) { return game == central::gidginrummy ? std::string("Rudi") : std::string("Vroni"); };
  options.level = [](int game) { return game == central::gidginrummy ? 1 : 2; };
  cg().gameid = central::gidschafkopf;
  cg().players = 4;
  cg().gs.menugame = central::gidschafkopf;
  glu::movecount() = 3;
  cg().gs.situation = 40;
  cg().gs.seatrec[1].voice = 9;
  cg().resetdeal();
  EXPECT_FLOAT_EQ(cg().gs.cardscale, 0.8f);
  EXPECT_EQ(cg().gs.dealmode, 1);
  EXPECT_EQ(glu::movecount(), 0);
  EXPECT_EQ(cg().gs.situation, 0);
  EXPECT_EQ(cg().gs.seatrec[1].name, "Vroni");
  EXPECT_EQ(cg().gs.seatrec[1].voice, 4);
  EXPECT_EQ(cg().gs.seatopt[1][central::optstrength], 3);
  EXPECT_EQ(cg().gs.seatopt[2][central::optstrength], 2);
  EXPECT_EQ(glu::stacks()[7].place, 7);
  EXPECT_EQ(form.buttons, (std::vector<std::string>{"1:105,-80", "2:105,30", "3:105,140", "4:105,250"}));
  // A game whose computer seats have their own strengths keeps them from deal to deal.
  options.level = [](int) { return 0; };
  cg().gs.seatopt[2][central::optstrength] = 1;
  cg().gs.seatopt[3][central::optstrength] = 0;
  cg().resetdeal();
  EXPECT_EQ(cg().gs.seatopt[2][central::optstrength], 1);
  EXPECT_EQ(cg().gs.seatopt[3][central::optstrength], 2);  // none given: Normal
  // The shipped situation help of Schafkopf is loaded.
  EXPECT_EQ(central::situationhelpcontainer().topic, "schafkopfi");
  EXPECT_EQ(central::situationhelpcontainer().getchapter(93).title, "Willst du spielen?");

  // No topic file in the data folder: the help is empty, the problem logged, the deal goes on.
  {
    const std::string oldfolder = sys::program_folder();
    testsupport::TempDir dir;
    sys::set_program_folder(dir.path());
    cg().gs.situation = 93;
    cg().resetdeal();
    sys::set_program_folder(oldfolder);
  }
  EXPECT_EQ(central::situationhelpcontainer().count, 0);
  EXPECT_EQ(central::situationhelpcontainer().getchapter(93).text, "0");
  EXPECT_NE(lastreport().find("schafkopfi"), std::string::npos);
  EXPECT_EQ(cg().gs.seatrec[1].name, "Vroni");

  // Gin Rummy reads its own option dialog.
  cg().gameid = central::gidromme;
  central::cgblock<central::TRommeBlock>().ginrummy = 1;
  cg().resetdeal();
  EXPECT_EQ(cg().gs.seatrec[1].name, "Rudi");
  EXPECT_EQ(cg().gs.seatopt[2][central::optstrength], 1);
}

TEST_F(Setup, SituationHelpIsOfferedOnlyForAChapterOfTheQuestion) {
  central::situationhelpcontainer().loadtext("schafkopfi", "T#!!1#Kopf#k#40#Spielen?#Text");
  struct Case {
    int seat, situation, tutorial;
    bool inl;
    std::vector<std::string> expect;
  } cases[] = {
      {1, 40, 0, false, {"hide", "button"}},
      {1, 40, 0, true, {"open"}},
      {1, 41, 0, false, {"hide", "nobutton"}},
      {2, 40, 0, false, {"hide", "nobutton"}},
      {1, 40, 1, false, {"hide", "nobutton"}},
  };
  for (const auto& c : cases) {
    form.seen.clear();
    cg().gs.akspieler = c.seat;
    cg().gs.situation = c.situation;
    cg().gs.tutorial = uint8_t(c.tutorial);
    options.hints = c.inl;
    cg().situationhelp();
    EXPECT_EQ(form.seen, c.expect) << c.seat << " " << c.situation;
  }
}

}  // namespace

namespace {

// The first dealer of a match is drawn among the seats; every later game's dealer is the
// seat the game's own turn order gives after the last one, and the dealer is on turn.
TEST(FirstDealer, RandomForANewMatchThenTheNextSeatOfTheGamesOrder) {
  central::TGameState& g = central::cg().gs;
  std::vector<int> seen(5, 0);
  for (int k = 0; k < 200; ++k) {
    g.akspieler = 0;
    central::firstdealer(true, 4, [] { FAIL() << "a new match passes no turn"; });
    ASSERT_GE(g.dealer, 1);
    ASSERT_LE(g.dealer, 4);
    EXPECT_EQ(g.akspieler, g.dealer);
    ++seen[size_t(g.dealer)];
  }
  for (int s = 1; s <= 4; ++s) EXPECT_GT(seen[size_t(s)], 0) << s;
  // The next game: the turn order of the game (here backwards) from the last dealer.
  g.dealer = 2;
  g.akspieler = 4;
  central::firstdealer(false, 4, [&g] { g.akspieler = g.akspieler == 1 ? 4 : g.akspieler - 1; });
  EXPECT_EQ(g.dealer, 1);
  EXPECT_EQ(g.akspieler, 1);
}

}  // namespace
