// Every game this build registers fills its one record: each hook its traits require is
// there, and the record says what the core asks of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/gamehooks.h"
#include "core/gameplayable.h"
#include "core/glu.h"
#include "core/skat_1.h"
#include "games/blackjack/blackjackblock.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "games/gamelist.h"
#include "games/romme/rommeblock.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"
#include "games/schnapsen/schnapsenblock.h"
#include "games/skat/skatblock.h"
#include "tests/core/coretest.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/world.h"

namespace {

class Registry : public coretest::Core {};

// The list of games is written by the build from the game folders: every folder with a
// registration is on it, once, in alphabetical order, and registering the list fills the
// records of the games that play and the block slots of the others.
TEST_F(Registry, TheListOfGamesRegistersEveryFolderWithARegistration) {
  const std::vector<std::string> folders = gamelist::folders();
  EXPECT_TRUE(std::is_sorted(folders.begin(), folders.end()));
  EXPECT_EQ(std::adjacent_find(folders.begin(), folders.end()), folders.end());
  for (const char* game : {"schafkopf", "doppelkopf", "skat", "blackjack", "poker", "romme", "schnapsen", "jass",
                           "oldmaid", "maumau", "schwimmen", "canasta"})
    EXPECT_NE(std::find(folders.begin(), folders.end(), game), folders.end()) << game;
  // Folders without a registration of their own (the shared trick player and rules, the chip
  // model) are not on it.
  for (const char* shared : {"trickai", "trickrules", "chips"})
    EXPECT_EQ(std::find(folders.begin(), folders.end(), shared), folders.end()) << shared;

  central::resetgamehooks();
  gamelist::registerall();
  EXPECT_TRUE(central::missinghooks(central::gamehooks(central::gidschafkopf)).empty());
  EXPECT_TRUE(central::missinghooks(central::gamehooks(central::giddoppelkopf)).empty());
  EXPECT_TRUE(central::gamehooks(central::gidskat).optionpage);
  EXPECT_TRUE(central::gamehooks(central::gidskat).cardrules.gametype);
  const central::TGameHooks& bj = central::gamehooks(central::gidblackjack);
  EXPECT_TRUE(bj.bankseat && bj.packs && bj.leastbet && bj.variantrunning && bj.leavevariant);
  // Blackjack, its variant 17 und 4 and War play with their computer players.
  for (int id : {central::gidblackjack, central::gid174, central::gidwar}) EXPECT_TRUE(central::playable(id)) << id;
}

// The block slots of a game answer from that game's block, and a variant's flag is cleared
// through its base game's record.
TEST_F(Registry, BlockSlotsReadTheRunningGamesBlock) {
  central::resetgamehooks();
  gamelist::registerall();
  auto& bj = central::cgblock<central::TBlackjackBlock>();
  bj.dealer = 3;
  bj.packs = 2;
  bj.siebzehnundvier = 1;
  central::cg().gameid = central::gidblackjack;
  EXPECT_EQ(central::bankseat(), 3);
  EXPECT_TRUE(central::variantrunning());
  central::cg().gameid = central::gidpoker;
  EXPECT_EQ(central::bankseat(), 0) << "the Blackjack dealer is no seat of Poker's";
  EXPECT_FALSE(central::variantrunning());

  central::cgblock<central::TRommeBlock>().ginrummy = 1;
  central::cgblock<central::TSchnapsenBlock>().sechsundsechzig = 1;
  central::leavevariants();
  EXPECT_EQ(bj.siebzehnundvier, 0);
  EXPECT_EQ(central::cgblock<central::TRommeBlock>().ginrummy, 0);
  EXPECT_EQ(central::cgblock<central::TSchnapsenBlock>().sechsundsechzig, 0);

  central::cg().gameid = central::gidskat;
  central::cgblock<central::TSkatBlock>().skspiel.spielart = 11;
  EXPECT_TRUE(skat_1::istrump(skat_1::makecard(typen::rJack, typen::sHearts))) << "a grand";
}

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

// The records the program registers reach the card flights and the menu rows: a card played
// to the table in the top view swings in from its seat's side, Doppelkopf's talon moves
// aside while the poor player's cards are handed over, and each game's menu rows are there.
TEST_F(Registry, TheRegisteredRecordsReachTheCardFlightsAndTheirMenuRows) {
  using glu::stacks;
  testsupport::View view;
  view.topview = true;
  const struct {
    int game;
    void (*registration)();
  } games[] = {{central::gidschafkopf, schafkopf::registergame}, {central::giddoppelkopf, doppelkopf::registergame}};
  for (const auto& g : games) {
    central::resetgamehooks();
    g.registration();
    EXPECT_TRUE(central::gamehooks(g.game).menurows) << g.game << " answers its menu rows";
    const struct {
      int seat, target, path;
    } flights[] = {{4, 12, 0xB4B0}, {3, 12, 0x9490}, {2, 12, 0x9490}, {3, 11, 0x8C89}};
    for (const auto& f : flights) {
      testsupport::cleartable();
      central::cg().gameid = uint8_t(g.game);
      central::cg().players = 4;
      glu::playercount() = 4;
      glu::stacks()[f.seat].anz = 8;
      for (int i = 1; i <= 8; ++i) stacks()[f.seat].slot[i].card = skat_1::makecard(i, 1);
      glu::movecard(f.seat, 8, f.target, 1, true, glu::mkFlight, glu::arLay, 0, 0);
      const int path = stacks()[f.seat].slot[8].motion.path;
      EXPECT_TRUE(path == f.path || path == f.path + 0x80 || path == f.path + 1 || path == f.path + 0x81)
          << g.game << ": " << f.seat << "->" << f.target << " " << std::hex << path;
    }
  }

  // The Armut hand-over: the talon stands aside; in another phase it stays.
  for (const int phase : {7, 4}) {
    testsupport::cleartable();
    central::cg().gameid = central::giddoppelkopf;
    central::cg().gs.phase = uint8_t(phase);
    doppelkopf::table::block().armutplayer = 2;
    stacks()[3].anz = 8;
    glu::movecard(3, 8, 11, 1, true, glu::mkFlight, glu::arLay, 0, 0);
    EXPECT_EQ(stacks()[11].restplace[0] == 400.0f, phase == 7) << phase;
  }
}

// Both four-seat trick games answer the table view's rule questions with their own rules,
// only while the tricks are played, and name the dealer of the state.
TEST_F(Registry, TheTrickGamesAnswerTheTableViewsRuleQuestions) {
  const struct {
    int game;
    void (*registration)();
    typen::THand* playable;
    typen::THand* trick;
    int32_t* tricknumber;
  } games[] = {
      {central::gidschafkopf, schafkopf::registergame, &schafkopf::table::block().playable,
       &schafkopf::table::block().trick, &schafkopf::table::block().tricknumber},
      {central::giddoppelkopf, doppelkopf::registergame, &doppelkopf::table::block().playable,
       &doppelkopf::table::block().trick, &doppelkopf::table::block().tricknumber},
  };
  const typen::TCard heart9 = skat_1::makecard(typen::r9, typen::sHearts);
  const typen::TCard heartace = skat_1::makecard(typen::rAce, typen::sHearts);
  const typen::TCard spade9 = skat_1::makecard(typen::r9, typen::sSpades);
  for (const auto& g : games) {
    central::resetgamehooks();
    g.registration();
    const central::TGameHooks& r = central::gamehooks(g.game);
    EXPECT_TRUE(central::missinghooks(r).empty()) << g.game;
    central::cg().gameid = uint8_t(g.game);
    central::cg().gs.dealer = 3;
    EXPECT_EQ(r.statedealer(), 3) << g.game;
    // The heart ace was led; the seat to move may play its nine of hearts.
    *g.playable = typen::THand{};
    skat_1::handaddk(*g.playable, heart9);
    *g.trick = typen::THand{};
    skat_1::handaddk(*g.trick, heartace);
    *g.tricknumber = 2;
    typen::TCardSlot slot;
    for (const int phase : {4, 3}) {
      central::cg().gs.phase = uint8_t(phase);
      const bool tricks = phase == central::kPhasePlay;
      slot.card = heart9;
      EXPECT_EQ(r.canplaycard(slot), tricks) << g.game << " phase " << phase;
      slot.card = spade9;
      EXPECT_FALSE(r.canplaycard(slot)) << g.game;
      EXPECT_EQ(r.canfollow(heart9, heartace, 0), tricks) << g.game << " phase " << phase;
      EXPECT_FALSE(r.canfollow(spade9, heartace, 0)) << g.game;
    }
  }
}

}  // namespace
