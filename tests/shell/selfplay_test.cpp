// The headless self-play: its arguments, its summary line and the behaviour signature of
// the computer players.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/setup.h"
#include "core/world.h"
#include "platform/sys/files.h"
#include "shell/selfplay.h"

namespace {

// The games the self-play knows: those whose records are complete.
constexpr const char* kPlayingGames[] = {"doppelkopf", "schafkopf", "crazyeights", "gofish", "schwimmen", "hearts", "oldmaid",
                                         "skat", "poker"};

class SelfPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    central::resetworld();
    selfplay::registergames();
  }
  void TearDown() override { central::resetworld(); }

  static selfplay::TOptions options(int games, uint32_t seed, const std::string& strength = "1") {
    selfplay::TOptions o;
    std::string error;
    EXPECT_TRUE(selfplay::parse({"--selfplay", "schafkopf", "--games", std::to_string(games), "--seed",
                                 std::to_string(seed), "--strength", strength},
                                o, error))
        << error;
    return o;
  }
};

TEST_F(SelfPlay, ArgumentsAreCheckedBeforeAnythingRuns) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  const std::vector<Case> cases = {
      {{"--selfplay", "schafkopf", "--games", "3", "--seed", "7"}, true},
      {{"--selfplay", "Schafkopf", "--games", "3", "--seed", "4294967295", "--strength", "3,1,2,1"}, true},
      {{"--selfplay", "6", "--games", "1", "--seed", "0"}, true},
      {{"--selfplay", "crazyeights", "--games", "1", "--seed", "0"}, true},  // the start-up table's word
      {{"--selfplay", "maumau", "--games", "1", "--seed", "0"}, true},       // its help topic
      {{"--selfplay", "skat", "--games", "3", "--seed", "7"}, true},
      {{"--selfplay", "schafkopf", "--games", "0", "--seed", "7"}, false},
      {{"--selfplay", "schafkopf", "--games", "-2", "--seed", "7"}, false},
      {{"--selfplay", "schafkopf", "--games", "3x", "--seed", "7"}, false},
      {{"--selfplay", "schafkopf", "--games", "3", "--seed", "4294967296"}, false},
      {{"--selfplay", "schafkopf", "--games", "3"}, false},  // no seed
      {{"--selfplay", "schafkopf", "--games", "3", "--seed"}, false},
      {{"--selfplay", "schafkopf", "--games", "3", "--seed", "1", "--strength", "4"}, false},
      {{"--selfplay", "schafkopf", "--games", "3", "--seed", "1", "--strength", "1,2"}, false},
      {{"--selfplay", "schafkopf", "--games", "3", "--seed", "1", "--strength", "1,2,3,"}, false},
      {{"--selfplay", "schafkopf", "--games", "3", "--seed", "1", "--window"}, false},
  };
  for (const Case& c : cases) {
    selfplay::TOptions o;
    std::string error;
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    EXPECT_EQ(selfplay::parse(c.args, o, error), c.ok) << shown << error;
    EXPECT_EQ(error.empty(), c.ok) << shown;
  }
  selfplay::TOptions o;
  std::string error;
  // A game it does not play is named, with the games it knows: those with a complete record.
  for (const char* word : {"quartett", "18", "-1"}) {
    error.clear();
    EXPECT_FALSE(selfplay::parse({"--selfplay", word, "--games", "1", "--seed", "1"}, o, error)) << word;
    EXPECT_NE(error.find(word), std::string::npos) << error;
    EXPECT_NE(error.find("(bekannt: "), std::string::npos) << error;
    for (const char* known : kPlayingGames) EXPECT_NE(error.find(known), std::string::npos) << error;
  }
  error.clear();
  ASSERT_TRUE(selfplay::parse({"--seed", "9", "--strength", "3,1,2,1", "--games", "5", "--selfplay", "schafkopf"}, o,
                              error));
  EXPECT_EQ(o.gameid, central::gidschafkopf);
  EXPECT_EQ(o.games, 5);
  EXPECT_EQ(o.seed, 9u);
  EXPECT_EQ((std::array<int, 4>{o.strength[1], o.strength[2], o.strength[3], o.strength[4]}),
            (std::array<int, 4>{3, 1, 2, 1}));
}

// A game's name finds the same game whatever the world ran before: a running variant lends
// its base game its name in the world's tables, and "ginrummy" after a game of Gin Rummy once
// found Rommé (a second run in one program then played the base game).
TEST_F(SelfPlay, AGameIsFoundByItsNameWhicheverVariantRanBefore) {
  struct Case {
    const char* word;
    int game;
  };
  const Case cases[] = {{"ginrummy", central::gidginrummy}, {"Gin Rummy", central::gidginrummy},
                        {"romme", central::gidromme},       {"66", central::gid66},
                        {"Sechsundsechzig", central::gid66}, {"schnapsen", central::gidschnapsen},
                        {"17und4", central::gid174},         {"blackjack", central::gidblackjack}};
  for (const int variant : {-1, int(central::gidginrummy), int(central::gid66), int(central::gid174)}) {
    if (variant >= 0) {
      central::gamehooks(variant).entervariant();
      central::applyvarianttables();
    }
    for (const Case& c : cases) {
      selfplay::TOptions o;
      std::string error;
      ASSERT_TRUE(selfplay::parse({"--selfplay", c.word, "--games", "1", "--seed", "1"}, o, error)) << error;
      EXPECT_EQ(o.gameid, c.game) << c.word << " after variant " << variant;
    }
  }
}

TEST_F(SelfPlay, TheSameSeedPlaysTheSameGamesAndEveryGameSumsToZero) {
  const selfplay::TOptions o = options(200, 4711);
  const selfplay::TResult first = selfplay::play(o);
  ASSERT_TRUE(first.ok()) << first.problems.front();
  EXPECT_EQ(first.games, 200);
  int32_t total = 0;
  for (int s = 1; s <= 4; ++s) total += first.scores[size_t(s)];
  EXPECT_EQ(total, 0);

  const selfplay::TResult second = selfplay::play(o);
  ASSERT_TRUE(second.ok()) << second.problems.front();
  const std::string a = selfplay::line(o, first), b = selfplay::line(o, second);
  EXPECT_EQ(selfplay::signature(a), selfplay::signature(b));
  EXPECT_EQ(a.rfind("selfplay schafkopf games=200 deals/s=", 0), 0u) << a;
  EXPECT_EQ(selfplay::signature(a).find("deals/s"), std::string::npos);

  // Another seed, another signature; the run gives the program's hooks back.
  const selfplay::TResult other = selfplay::play(options(200, 4712));
  EXPECT_NE(other.checksum, first.checksum);
  EXPECT_TRUE(central::gamehooks(central::gidschafkopf).aiturn);
}

TEST_F(SelfPlay, DoppelkopfPlaysWholeGamesWithTheFallbackMove) {
  selfplay::TOptions o;
  std::string error;
  ASSERT_TRUE(selfplay::parse({"--selfplay", "doppelkopf", "--games", "40", "--seed", "5"}, o, error)) << error;
  EXPECT_EQ(o.gameid, central::giddoppelkopf);
  const selfplay::TResult first = selfplay::play(o);
  EXPECT_EQ(first.games, 40);
  // No game stalls and every game sums to zero, or to what a game nobody won left unpaid
  // (reports of data files the run may lack are not the rules' business here).
  for (const std::string& p : first.problems) {
    EXPECT_EQ(p.find(" steht: "), std::string::npos) << p;
    EXPECT_EQ(p.find("die Punkte ergeben"), std::string::npos) << p;
    EXPECT_EQ(p.find("doppelkopf.step"), std::string::npos) << p;
  }
  int32_t total = 0;
  for (int s = 1; s <= 4; ++s) total += first.scores[size_t(s)];
  EXPECT_EQ(total, first.unpaid);
  const selfplay::TResult second = selfplay::play(o);
  EXPECT_EQ(second.checksum, first.checksum);
  EXPECT_EQ(second.scores, first.scores);
}

TEST_F(SelfPlay, DoppelkopfComputerPlayersFinishEveryGameAtEveryStrength) {
  // The game's record brings its computer player: its turn and its observer.
  EXPECT_TRUE(central::gamehooks(central::giddoppelkopf).observemove);
  for (const char* strength : {"1", "2", "3", "3,1,3,1"}) {
    selfplay::TOptions o;
    std::string error;
    ASSERT_TRUE(selfplay::parse({"--selfplay", "doppelkopf", "--games", "30", "--seed", "17", "--strength", strength},
                                o, error))
        << error;
    const selfplay::TResult r = selfplay::play(o);
    EXPECT_EQ(r.games, 30) << strength;
    for (const std::string& p : r.problems)
      if (p.find("Hilfethema") == std::string::npos) ADD_FAILURE() << strength << ": " << p;
    int32_t total = 0;
    for (int s = 1; s <= 4; ++s) total += r.scores[size_t(s)];
    EXPECT_EQ(total, r.unpaid) << strength;
    // The seats' decisions went to the computer players' log with their reasons.
    bool played = false;
    for (int n = 0; n < central::logplaces - 1; ++n)
      played = played || central::cg().logtext[n].rfind("spielt die Karte", 0) == 0;
    EXPECT_TRUE(played) << strength;
  }
}

// The behaviour signature of the computer players, pinned: every accepted move goes into the
// checksum, so a change of any computer move (or of the rules behind it) changes these lines.
// A deliberate change of play writes the new lines here.
const char* const kSchafkopfSignature = "selfplay schafkopf games=100 checksum=edc78a02071c8ffa scores=10,-54,-30,74";
const char* const kDoppelkopfSignature = "selfplay doppelkopf games=60 checksum=48ed4e701e169cce scores=5,-15,23,-13";

TEST_F(SelfPlay, TheComputerPlayersKeepTheirSignature) {
  struct Case {
    std::vector<std::string> args;
    std::string signature;
  };
  const std::vector<Case> cases = {
      {{"--selfplay", "schafkopf", "--games", "100", "--seed", "42"}, kSchafkopfSignature},
      {{"--selfplay", "doppelkopf", "--games", "60", "--seed", "7"}, kDoppelkopfSignature},
      {{"--selfplay", "skat", "--games", "100", "--seed", "42"},
       "selfplay skat games=100 checksum=0cf50c356a15f8fc scores=-8917,-3555,-4184,0"},
  };
  for (const Case& c : cases) {
    selfplay::TOptions o;
    std::string error;
    ASSERT_TRUE(selfplay::parse(c.args, o, error)) << error;
    const selfplay::TResult r = selfplay::play(o);
    EXPECT_EQ(selfplay::signature(selfplay::line(o, r)), c.signature) << "the computer players now play differently";
  }
}

// Two worlds in one process: a Schafkopf run in one and a Doppelkopf run in the other, their
// games taking turns on one thread, keep the signatures each has alone (the pinned ones, which
// the runs alone in the program's world keep above). A unit that kept the running game's
// state outside the world would carry one game's state into the other's deal.
TEST_F(SelfPlay, TwoWorldsPlaySideBySideWithTheirOwnSignatures) {
  auto parsed = [](const std::vector<std::string>& args) {
    selfplay::TOptions o;
    std::string error;
    EXPECT_TRUE(selfplay::parse(args, o, error)) << error;
    return o;
  };
  const selfplay::TOptions schafkopf = parsed({"--selfplay", "schafkopf", "--games", "100", "--seed", "42"});
  const selfplay::TOptions doppelkopf = parsed({"--selfplay", "doppelkopf", "--games", "60", "--seed", "7"});

  // Side by side: one game of each in turn, each in its own world.
  central::TWorld& program = central::world();
  central::TWorld a, b;
  {
    central::useworld(a);
    selfplay::TRun runa(schafkopf);
    central::useworld(b);
    selfplay::TRun runb(doppelkopf);
    bool more = true;
    while (more) {
      central::useworld(a);
      more = runa.playgame();
      central::useworld(b);
      more = runb.playgame() || more;
    }
    central::useworld(a);
    const selfplay::TResult ra = runa.result();
    central::useworld(b);
    const selfplay::TResult rb = runb.result();
    EXPECT_EQ(selfplay::signature(selfplay::line(schafkopf, ra)), kSchafkopfSignature);
    EXPECT_EQ(selfplay::signature(selfplay::line(doppelkopf, rb)), kDoppelkopfSignature);
  }
  // The runs have ended (they gave the hooks and the clock back); the program's world is
  // current again before the two go.
  central::useworld(program);
  EXPECT_EQ(&central::world(), &program);
}

TEST_F(SelfPlay, EveryStrengthFinishesItsGames) {
  for (const char* strength : {"2", "3", "3,1,2,1"}) {
    const selfplay::TResult r = selfplay::play(options(20, 99, strength));
    EXPECT_TRUE(r.ok()) << strength << ": " << (r.problems.empty() ? "" : r.problems.front());
    EXPECT_EQ(r.games, 20) << strength;
  }
}

TEST_F(SelfPlay, TheProgramPrintsOneLineAndLeavesNoFiles) {
  EXPECT_EQ(selfplay::run(1, std::array<char*, 1>{const_cast<char*>("schafkopf")}.data()), -1);
  const std::string program = sys::program_folder() + "schafkopf";
  ASSERT_TRUE(sys::file_exists(program));
  auto start = [&](const std::string& args) {
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=none '" + program + "' " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 256> buf{};
    while (pipe && fgets(buf.data(), buf.size(), pipe)) out += buf.data();
    const int status = pipe ? pclose(pipe) : -1;
    return std::make_pair(status, out);
  };
  const auto [status, out] = start("--selfplay schafkopf --games 10 --seed 3 --strength 2");
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out.rfind("selfplay schafkopf games=10 deals/s=", 0), 0u) << out;
  EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
  const auto again = start("--selfplay schafkopf --games 10 --seed 3 --strength 2");
  EXPECT_EQ(selfplay::signature(again.second), selfplay::signature(out));
  // The program's own user folder stays untouched.
  EXPECT_FALSE(sys::file_exists(std::string(std::getenv("XDG_DATA_HOME")) + "/ROVIVUD274/errors.txt"));

  const auto bad = start("--selfplay schafkopf --games 0 --seed 3");
  EXPECT_EQ(WEXITSTATUS(bad.first), 2) << bad.second;
}

}  // namespace

namespace {

// A game's record may give the frames a game may take: below what a Schafkopf game needs,
// the first game stands.
TEST_F(SelfPlay, TheRecordsFrameLimitDecidesWhenAGameStands) {
  central::gamerecord(central::gidschafkopf).traits.selfplayframes = 5;
  const selfplay::TResult r = selfplay::play(options(2, 7));
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.problems.front().find(" steht: "), std::string::npos) << r.problems.front();
  EXPECT_EQ(r.games, 0);
}

}  // namespace
