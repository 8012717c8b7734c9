// The display options' rules: the card speed and the delays of every speed and display class
// with each game's factors (rounded half to even), the debug values, and the card scale with
// its game factors and the meld table's size limits.
#include <cmath>
#include <string>

#include "core/envparam.h"
#include "core/gamehooks.h"
#include "tests/core/coretest.h"

namespace {

using central::gamehooks;

class EnvRules : public coretest::Core {};

struct SpeedCase {
  int game;
  int speed, showtime;
  bool debug;
  int32_t cardspeed, aidelay, longdelay;
};

TEST_F(EnvRules, SpeedsAndDelaysOfEveryClassWithTheGameFactors) {
  using namespace central;
  const SpeedCase cases[] = {
      // The plain tables (Schafkopf has no delay factors): card speed x 1.1, rounded.
      {gidschafkopf, 1, 1, false, 4, 900, 2800},
      {gidschafkopf, 2, 2, false, 10, 600, 1700},  // 9 x 1.1 = 9.9
      {gidschafkopf, 3, 3, false, 18, 420, 950},   // 17.6
      {gidschafkopf, 4, 4, false, 24, 180, 620},   // 24.2
      {gidschafkopf, 5, 5, false, 33, 90, 400},
      {gidschafkopf, 6, 6, false, 55, 20, 50},     // "Blitzschnell" and "Minimal"
      // Debug mode: faster cards at both ends, no pauses at "Minimal".
      {gidschafkopf, 1, 6, true, 2, 0, 0},
      {gidschafkopf, 5, 5, true, 55, 90, 400},
      {gidschafkopf, 6, 3, true, 11000000, 420, 950},
      // Poker: x 1.65 at class 4 first, then x 1.45 always.
      {gidpoker, 3, 4, false, 18, 431, 1483},  // 180 x 1.65 = 297 -> 430.65; 620 x 1.65 = 1023 -> 1483.35
      {gidpoker, 3, 3, false, 18, 609, 1378},  // 420 x 1.45; 950 x 1.45 = 1377.5 -> 1378 (even)
      // Jass and Go Fish: wait x 1.5, pause x 2; Blackjack both x 1.5; Schwimmen pause x 0.5.
      {gidjass, 3, 3, false, 18, 630, 1900},
      {gidgofish, 3, 5, false, 18, 135, 800},
      {gidblackjack, 3, 3, false, 18, 630, 1425},
      {gidschwimmen, 3, 3, false, 18, 420, 475},
      {gidschwimmen, 3, 6, false, 18, 20, 25},
      // Products that need no rounding stay exact.
      {gidblackjack, 3, 5, false, 18, 135, 600},
      {gidschwimmen, 3, 1, false, 18, 900, 1400},
  };
  for (const SpeedCase& c : cases) {
    TEnvParam e;
    e.speed = c.speed;
    e.showtime = c.showtime;
    envrules::derivespeeds(e, gamehooks(c.game).display, c.debug);
    const std::string what = gamehooks(c.game).name + " speed " + std::to_string(c.speed) + " showtime " +
                             std::to_string(c.showtime) + (c.debug ? " debug" : "");
    EXPECT_EQ(e.cardspeed, c.cardspeed) << what;
    EXPECT_EQ(e.aidelay, c.aidelay) << what;
    EXPECT_EQ(e.longdelay, c.longdelay) << what;
  }
}

TEST_F(EnvRules, RoundingIsHalfToEven) {
  for (const auto& [v, r] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {1377.5, 1378}, {1376.5, 1376}, {-0.5, 0}})
    EXPECT_EQ(envrules::roundeven(v), r) << v;
}

TEST_F(EnvRules, CardScaleOfEverySizeWithTheGameFactors) {
  using namespace central;
  struct Case {
    int game, size;
    bool fromabove;
    float scale;
  } const cases[] = {
      {gidskat, 2, true, 0.85f * 0.96f * 1.18f * 1.08f},
      {gidskat, 2, false, 0.85f * 0.96f * 1.18f},
      {gidschafkopf, 3, true, 0.92f * 0.95f * 1.18f * 1.08f},
      {giddoppelkopf, 1, false, 0.7f * 0.92f * 0.95f * 1.18f},
      {gidpoker, 1, true, 0.7f * 0.95f * 1.18f},  // no extra from above
      {gidcanasta, 3, true, 0.7f * 1.18f},
      {gidmaumau, 2, true, 0.85f * 0.98f * 0.9f * 1.18f},
      {gidwar, 3, false, 1.06f * 1.18f},
      {gidoldmaid, 2, false, 0.85f * 0.9f * 1.18f},
  };
  for (const Case& c : cases) {
    float factor = 0;
    const float scale = envrules::cardscale(c.size, gamehooks(c.game).display, c.fromabove, factor);
    EXPECT_NEAR(scale, c.scale, 1e-5f) << gamehooks(c.game).name << " size " << c.size;
    EXPECT_NEAR(factor, envrules::basecardscale(c.size, gamehooks(c.game).display) * 0.46f + 0.46f, 1e-6f);
  }
}

TEST_F(EnvRules, ALargeMeldTableLimitsTheCardSize) {
  struct Case {
    int size;
    bool fromabove;
    int cards, own, others, expect;
  } const cases[] = {
      {3, false, 106, 10, 21, 2},  // side view, more than 105 cards, ten own melds
      {3, false, 105, 10, 21, 3},
      {3, false, 106, 9, 27, 3},   // the meld table is small: no limit
      {3, false, 106, 0, 28, 2},   // the others' melds reach 28
      {3, true, 136, 10, 0, 1},    // from above, more than 135: the small size
      {2, true, 136, 10, 0, 1},
      {1, true, 136, 10, 0, 1},
      {3, true, 101, 10, 0, 2},    // more than 100: large becomes normal
      {2, true, 101, 10, 0, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(envrules::meldlimitedsize(c.size, c.fromabove, c.cards, c.own, c.others), c.expect)
        << c.size << " " << c.fromabove << " " << c.cards << " " << c.own << " " << c.others;
}

}  // namespace
