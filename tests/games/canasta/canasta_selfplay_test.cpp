// Canasta played by computer seats alone: two, three, four (with and without sides) and six
// seats with the rule options in turn; every hand ends with its cards in one place, its melds
// valid and its points those the table gives; the same seed plays the same games.
#include <gtest/gtest.h>

#include <string>

#include "core/gameplayable.h"
#include "platform/sys/log.h"
#include "shell/selfplay.h"
#include "tests/games/canasta/canastatest.h"
#include "tests/support/selfplayrun.h"

namespace {

class CanastaSelfPlay : public testsupport::SelfPlayTest {
 protected:
  static selfplay::TOptions options(int games, uint32_t seed, const std::string& strength) {
    return SelfPlayTest::options("canasta", games, seed, strength);
  }
};

// The CI's run: 200 games, the same line twice. The line is the computer players' signature:
// a deliberate change of their play writes the new line here.
TEST_F(CanastaSelfPlay, TheSameSeedPlaysTheSameTwoHundredGames) {
  EXPECT_TRUE(central::selfplayable(central::gidcanasta));
  EXPECT_TRUE(central::playable(central::gidcanasta)) << "the main menu starts Canasta";
  const selfplay::TOptions o = options(200, 4711, "3,1,2,1");
  const selfplay::TResult first = playtwice(o);
  EXPECT_EQ(selfplay::signature(selfplay::line(o, first)), "selfplay canasta games=200 checksum=7d742cdce39c10c5 scores=165130,86275,106115,0");
}

TEST_F(CanastaSelfPlay, EveryStrengthPlaysEverySeatingToTheEnd) {
  for (const char* strength : {"1", "2", "3"}) {
    SCOPED_TRACE(strength);
    const selfplay::TResult r = selfplay::play(options(48, 5, strength));
    for (const std::string& p : r.problems) ADD_FAILURE() << p;
    EXPECT_EQ(r.games, 48);
  }
}

// Seat 1 clicked at random through the road of the window's clicks (hand cards raised and
// lowered, the stock, the pile and any meld picked, every button that takes a click pressed,
// refused clicks included), the other seats computer players, over the seatings and rule
// periods the self-play turns through: no report, no stall, no seat that cannot click, and
// every hand passes the table's check.
TEST_F(CanastaSelfPlay, SeatOneClickedAtRandomPlaysTwoHundredGamesWithoutAFault) {
  selfplay::TOptions o;
  std::string error;
  ASSERT_TRUE(selfplay::parse({"--selfplay", "canasta", "--games", "200", "--seed", "116", "--strength", "3,1,2,3",
                               "--player", "random"},
                              o, error))
      << error;
  const selfplay::TResult r = selfplay::play(o);
  for (const std::string& p : r.problems) ADD_FAILURE() << p;
  EXPECT_EQ(r.games, 200);
  EXPECT_GT(r.clicks, 200 * 20) << "seat 1 clicked";
}

// The game's own check of a finished hand finds a card out of place, a wrong score, a meld
// that is none and a second meld of a rank.
class CanastaCheck : public canastatest::Table {};

TEST_F(CanastaCheck, TheHandsCheckFindsWhatIsOutOfPlace) {
  struct Case {
    const char* name;
    const char* melds[2];
    int shortstock;  // cards taken out of the stock beyond the melds'
    int wrongpoints;
    const char* problem;  // the beginning of the problem text, "" none
  };
  const Case cases[] = {
      {"sound", {"Kc Kh Ks", ""}, 0, 0, ""},
      {"a card lost", {"", ""}, 1, 0, "Karten: 107"},
      {"points not the table's", {"", ""}, 0, 10, "Platz 2:"},
      {"no meld", {"Kc Kh Qs", ""}, 0, 0, "ungültige Meldung"},
      {"two melds of kings", {"Kc Kh Ks", "Kd Kc Kh"}, 0, 0, "zwei Meldungen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(4);
    canasta::block().packs = 2;
    canasta::builddeck();
    for (const char* m : c.melds)
      if (*m) {
        const int n = laymeld(2, m);
        glu::stacks()[canasta::stock].anz -= int16_t(canasta::meldcards(n).anz);
      }
    glu::stacks()[canasta::stock].anz -= int16_t(c.shortstock);
    central::TGameResult r;
    for (int s = 1; s <= 4; ++s) {
      std::string text;
      r.points[s] = canasta::scoreside(s, text);
    }
    r.points[2] += c.wrongpoints;
    sys::clear_reports();
    const std::string problem = canasta::selfplaycheck(r);
    EXPECT_EQ(problem.substr(0, std::string(c.problem).size()), c.problem) << problem;
    if (!*c.problem) {
      EXPECT_EQ(problem, "");
    }
  }
  // A planner that found nothing is a problem too.
  fresh(4);
  canasta::block().packs = 2;
  canasta::builddeck();
  sys::report("MINZUG2.Logikfehler: keinen minimalen Zug gefunden");
  central::TGameResult r;
  for (int s = 1; s <= 4; ++s) {
    std::string text;
    r.points[s] = canasta::scoreside(s, text);
  }
  EXPECT_NE(canasta::selfplaycheck(r).find("Logikfehler"), std::string::npos);
  sys::clear_reports();
}

}  // namespace
