// Every game this build registers fills its one record: each hook its traits require is
// there, and the record says what the core asks of the game.
#include <gtest/gtest.h>

#include "core/gamehooks.h"
#include "games/schafkopf/schafkopf.h"
#include "tests/core/coretest.h"

namespace {

class Registry : public coretest::Core {};

TEST_F(Registry, SchafkopfFillsEveryHookItsTraitsRequire) {
  central::resetgamehooks();
  schafkopf::registergame();
  const central::TGameHooks& r = central::gamehooks(central::gidschafkopf);
  EXPECT_TRUE(central::missinghooks(r).empty()) << ::testing::PrintToString(central::missinghooks(r));
  EXPECT_EQ(r.name, "Schafkopf");
  EXPECT_TRUE(r.traits.trickgame);
  EXPECT_FALSE(r.traits.meldgame || r.traits.chipgame || r.traits.cardaiobjects || r.traits.randomplayers);
  EXPECT_EQ(r.traits.minseats, 4);
  EXPECT_EQ(r.traits.maxseats, 4);
  // It registers under its own id only.
  for (int g = 0; g <= central::gidnone; ++g) {
    if (g == central::gidschafkopf) continue;
    EXPECT_FALSE(central::gamehooks(g).step) << g;
  }
}

TEST_F(Registry, MissingHooksAreNamedByWhatTheTraitsRequire) {
  central::resetgamehooks();
  schafkopf::registergame();
  central::TGameHooks r = central::gamehooks(central::gidschafkopf);
  r.canfollow = nullptr;
  r.tricknumber = nullptr;
  EXPECT_EQ(central::missinghooks(r), (std::vector<std::string>{"canfollow", "tricknumber"}));
  r.traits.trickgame = false;
  EXPECT_TRUE(central::missinghooks(r).empty()) << "a game that is no trick game needs neither";
  r.traits.cardaiobjects = true;
  EXPECT_EQ(central::missinghooks(r), (std::vector<std::string>{"cardai"}));
  EXPECT_EQ(central::missinghooks(central::TGameHooks{}),
            (std::vector<std::string>{"name", "seats", "step", "newgame", "menurows", "builddeck", "resultlist1",
                                      "matchover"}));
}

TEST_F(Registry, ACardAIFactoryOrDeckBuilderRegisteredOnItsOwnSurvivesTheGamesRegistration) {
  central::resetgamehooks();
  central::registercardai(central::gidschafkopf, [] { return std::unique_ptr<icardai::TAbstractCardAIImpl>(); });
  schafkopf::registergame();
  EXPECT_TRUE(central::gamehooks(central::gidschafkopf).cardai);
  central::registercardai(central::gidschafkopf, nullptr);
  EXPECT_FALSE(central::gamehooks(central::gidschafkopf).cardai);
  EXPECT_TRUE(central::gamehooks(central::gidschafkopf).builddeck);
}

}  // namespace
