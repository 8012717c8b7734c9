// The start of a Schafkopf or Doppelkopf game as the network side sees it: the rules report
// the new game to the core, the program's network object takes it over (it builds the deck
// outside a network game and hands the state over in one), and the first dealer the options
// choose is a network player number that the network object maps to the local seat.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/netport.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/schafkopf/schafkopf.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skat_hooks.h"
#include "games/skat/skat_score.h"
#include "net/netgameinterface.h"
#include "net/netz.h"
#include "tests/core/coretest.h"
#include "tests/support/outsidefakes.h"

namespace {

// The program's network object, noting the ready flag and the state text of each start of a
// game it is handed.
class NotingNetz : public NetzInterface::TNetz {
 public:
  std::vector<bool> starts;
  std::vector<std::string> texts;
  void sendstate(bool ready) override {
    starts.push_back(ready);
    texts.push_back(NetGameInterface::statetext());
    TNetz::sendstate(ready);
  }
};

struct StartedGame {
  const char* name;
  int gameid;
  void (*registergame)();
  int decksize;
  // Sets the first-dealer option: 1 "Zufall", k + 1 "Spieler k".
  void (*dealeroption)(int option);
};

const StartedGame games[] = {
    {"Schafkopf", central::gidschafkopf, schafkopf::registergame, 32,
     [](int option) { central::cgblock<central::TSchafkopfBlock>().options.firstdealer = option; }},
    {"Doppelkopf", central::giddoppelkopf, doppelkopf::registergame, 48,
     [](int option) { central::cgblock<central::TDoppelkopfBlock>().options.dealeroption = option; }},
};

class NetStart : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    session_.emplace();
    for (const StartedGame& game : games) game.registergame();
    skat::registergame();
  }
  void TearDown() override {
    session_.reset();
    Core::TearDown();
  }

  // The game running with four players, the talon empty.
  static void runs(const StartedGame& game) {
    central::cg().gameid = uint8_t(game.gameid);
    central::cg().players = 4;
    glu::playercount() = 4;
    glu::stacks()[11].anz = 0;
  }

  // The program's network object installed; with `net` a network game is on, in which this
  // program is player 3 of 4 (players 3, 4, 1, 2 sit at seats 1..4).
  NotingNetz& install(bool net) {
    central::netport() = std::make_unique<NotingNetz>();
    NotingNetz& n = static_cast<NotingNetz&>(*central::netport());
    n.resetslots();
    session_->host = net;
    if (net) n.setownplayer(3, "Cleo");
    return n;
  }

  static const central::TGameState& gs() { return central::cg().gs; }
  // The network session's flags, installed for the test's life.
  std::optional<testsupport::Net> session_;
};

TEST_F(NetStart, OfflineTheNetworkObjectBuildsTheDeckOfEveryNewGame) {
  for (const StartedGame& game : games) {
    SCOPED_TRACE(game.name);
    // Without a network object, as the self-play runs, the core builds the deck itself.
    central::netport().reset();
    runs(game);
    central::cg().newgame(game.gameid, false);
    EXPECT_EQ(glu::stacks()[11].anz, game.decksize);

    NotingNetz& n = install(false);
    runs(game);
    central::cg().newgame(game.gameid, false);
    EXPECT_EQ(glu::stacks()[11].anz, game.decksize);
    glu::stacks()[11].anz = 0;
    central::cg().newgame(game.gameid, true);
    EXPECT_EQ(glu::stacks()[11].anz, game.decksize);
    EXPECT_EQ(n.starts, (std::vector<bool>{true, false}));
  }
}

TEST_F(NetStart, InANetworkGameTheStateIsHandedOverAndTheDeckLeftToTheHost) {
  for (const StartedGame& game : games) {
    SCOPED_TRACE(game.name);
    NotingNetz& n = install(true);
    runs(game);
    game.dealeroption(2);
    central::cg().newgame(game.gameid, false);
    central::cg().newgame(game.gameid, true);
    EXPECT_EQ(n.starts, (std::vector<bool>{true, false}));
    EXPECT_EQ(glu::stacks()[11].anz, 0);
    // The match's first dealer is player 1, at seat 3; the deal then moves on a seat.
    EXPECT_EQ(gs().dealer, 4);
    EXPECT_EQ(gs().akspieler, 4);
  }
}

TEST_F(NetStart, TheFirstDealerIsANetworkPlayerMappedToItsSeat) {
  struct Case {
    const char* what;
    bool net;
    int option;  // "Spieler k": k + 1
    int seat;
  } cases[] = {
      {"offline player 1", false, 2, 1}, {"offline player 3", false, 4, 3}, {"player 1", true, 2, 3},
      {"player 2", true, 3, 4},          {"player 3", true, 4, 1},          {"player 4", true, 5, 2},
  };
  for (const StartedGame& game : games)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(game.name) + ", " + c.what);
      install(c.net);
      runs(game);
      game.dealeroption(c.option);
      central::cg().newgame(game.gameid, false);
      EXPECT_EQ(gs().dealer, c.seat);
      EXPECT_EQ(gs().akspieler, c.seat);
    }
}

TEST_F(NetStart, DoppelkopfDealsAtRandomInANetworkGameFromThePlayersPresetNumber) {
  const StartedGame& game = games[1];
  NotingNetz& n = install(true);
  runs(game);
  game.dealeroption(1);
  // Every slot free: the preset number 3, player 3 at seat 1.
  central::cg().newgame(game.gameid, false);
  EXPECT_EQ(gs().dealer, 1);
  // The host "Anna" in slot 1 makes it 4 (doppelkopf::presetnumber), player 4 at seat 2.
  n.slot(1).state = 2;
  n.slot(1).name = "Anna";
  central::cg().newgame(game.gameid, false);
  EXPECT_EQ(gs().dealer, 2);
}

// Skat's first dealer is player 1 wherever that player sits (the host's rules set the option
// to 1), and the state text the programs compare names the dealer's player after the one on
// turn. Offline the option is a seat.
TEST_F(NetStart, SkatDealsFirstFromPlayerOnesSeatAndTheStateTextNamesTheDealer) {
  for (const bool net : {false, true}) {
    SCOPED_TRACE(net ? "network" : "offline");
    NotingNetz& n = install(net);
    central::cg().gameid = central::gidskat;
    central::cg().players = 3;
    glu::playercount() = 3;
    skat::block().skopt.geber1 = 1;
    central::cg().newgame(central::gidskat, false);
    EXPECT_EQ(n.starts, (std::vector<bool>{true}));
    // Player 3 of 3 sits at seat 1, so player 1 at seat 2.
    const int dealer = skat::block().skreiz.geber;
    EXPECT_EQ(dealer, net ? 2 : 1);
    if (!net) continue;
    EXPECT_EQ(glu::stacks()[11].anz, 0);
    const std::string text = NetGameInterface::statetext();
    EXPECT_EQ(text, "0_" + std::to_string(central::seattoplayer(gs().akspieler)) + "1_000");
  }
}

// A program whose player presses on from the result list sends the state text of the game
// just played; the start of the next game hands its state text over again, and the host's
// barrier compares whichever of the two it has from each program. So the next game's start
// hands over the text of the game just played (the dealer not moved on yet), whatever the
// game.
TEST_F(NetStart, TheNextGameHandsOverTheStateTextThePlayerPressedOnWith) {
  struct Case {
    const char* name;
    int gameid;
    int players;
  } cases[] = {{"Schafkopf", central::gidschafkopf, 4},
               {"Doppelkopf", central::giddoppelkopf, 4},
               {"Skat", central::gidskat, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NotingNetz& n = install(true);
    central::cg().gameid = uint8_t(c.gameid);
    central::cg().players = c.players;
    glu::playercount() = c.players;
    central::cg().newgame(c.gameid, false);
    // The first game is over: its scores are in, its dealer and the last seat on turn stay.
    central::TGameState& g = central::cg().gs;
    g.gamecount = 1;
    for (int s = 1; s <= c.players; ++s) g.score[s] = 10 * s - 25;
    const std::string pressed = NetGameInterface::statetext();
    const int skatdealer = skat::block().skreiz.geber;
    n.texts.clear();
    central::cg().newgame(c.gameid, true);
    ASSERT_EQ(n.texts.size(), 1u);
    EXPECT_EQ(n.texts[0], pressed);
    // Skat's next dealer takes over once the state is handed over: the seat after the last.
    if (c.gameid == central::gidskat) {
      EXPECT_EQ(skat::block().skreiz.geber, skatdealer % 3 + 1);
    }
  }
}

// In a network game a Bock or Ramsch game follows only the event its row names: with Bock
// "Nach 60:60" and Ramsch "Nach verlor. Kontra" a 60:60 brings a Bock game and a lost Kontra
// a Ramsch game; offline either brings both.
TEST_F(NetStart, SkatSpecialGamesFollowOnlyTheEventTheirRowNames) {
  struct Case {
    const char* what;
    bool net, lostkontra;
    std::string queue;
  } cases[] = {{"60:60 offline", false, false, "BR"}, {"lost Kontra offline", false, true, "BR"},
               {"60:60", true, false, "B"},           {"lost Kontra", true, true, "R"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NotingNetz& n = install(c.net);
    n.rules.rules[6] = 2;
    n.rules.rules[7] = 3;
    central::cg().gameid = central::gidskat;
    central::TSkatBlock& b = skat::block();
    b = central::TSkatBlock{};
    b.skopt.bockramsch = b.skopt.bock6060 = b.skopt.bockkontra = 1;
    b.skopt.bockrunden = b.skopt.ramschrunden = 2;
    b.sk.spielart = b.skspiel.spielart = skat::tClubs;
    b.sk.augenspieler = c.lostkontra ? 50 : 60;
    b.sk.kontra = c.lostkontra ? 1 : 0;
    b.sk.gewonnen = 0;
    EXPECT_FALSE(skat_1::bocktriggers().empty());
    EXPECT_EQ(b.sonderliste, c.queue);
  }
}

}  // namespace
