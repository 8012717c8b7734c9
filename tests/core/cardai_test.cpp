// Object-style computer players: the card-AI list of Hearts, Go Fish and Old Maid, its
// objects' base behaviour and the seat players.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/controller.h"
#include "core/icardai.h"
#include "core/outside.h"
#include "tests/core/coretest.h"

namespace {

using central::cg;
using icardai::TAbstractCardAIImpl;

// What the test objects did, in order.
std::vector<std::string> events;

class TestAI : public TAbstractCardAIImpl {
 public:
  // The seat count is read while the object is being built, which lets a test see the value
  // createai sets just for the factory.
  TestAI(std::string name, uint8_t game) : TAbstractCardAIImpl(std::move(name), game), seats(glu::playercount()) {}
  void cleanup() override { events.push_back("cleanup " + ainame); }
  // The target stack comes first in the call, but the text puts the source first: target 3 and
  // source 11 give "moved 11->3".
  void karte_bewegt(int tostack, int fromstack, typen::TCard card) override {
    events.push_back("moved " + std::to_string(fromstack) + "->" + std::to_string(tostack) + " rank " +
                     std::to_string(card.rank));
  }
  int seats;  // the seats it prepared
};

class CardAI : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    registerall();
  }

  // Separate from SetUp because a test that calls resetall must register the factories again. It
  // also empties events, so each round starts with a blank record.
  static void registerall() {
    events.clear();
    for (auto [game, name] : {std::pair{13, "Hearts KI"}, {16, "Go Fish KI"}, {17, "Old Maid KI"}}) {
      // The factory runs long after the loop has moved on, so it holds its own copies of the id
      // and the name.
      central::registercardai(game, [game = game, name = std::string(name)] {
        events.push_back("create " + name);
        return std::make_unique<TestAI>(name, uint8_t(game));
      });
    }
  }

  // Only switches the running game and its player count; an object appears when createai is
  // called.
  static void start(int game, int players) {
    cg().gameid = uint8_t(game);
    glu::playercount() = players;
  }

  // The cast holds because the factories registered here build nothing but TestAI. A game without
  // an object gives null.
  static TestAI* object(int game) { return static_cast<TestAI*>(central::getCardAIByType(game)); }
};

TEST_F(CardAI, CreateAiBuildsTheGamesObjectForItsLargestSeatCount) {
  struct Case {
    int game, players, seats;
  };
  // Go Fish with 3 players builds its object for 6 seats, yet the count is 3 again afterwards.
  // Hearts has 4 in both roles.
  for (const Case c : {Case{13, 4, 4}, Case{16, 3, 6}, Case{17, 2, 6}}) {
    // Without the reset the objects of earlier cases would stay in the list and the count of 1
    // below would fail.
    resetall();
    registerall();
    start(c.game, c.players);
    central::createai();
    EXPECT_EQ(glu::playercount(), c.players) << c.game;
    ASSERT_NE(object(c.game), nullptr) << c.game;
    EXPECT_EQ(object(c.game)->seats, c.seats) << c.game;
    EXPECT_TRUE(object(c.game)->isgametype(c.game));
    EXPECT_EQ(central::cardaicount(), 1);
  }
}

TEST_F(CardAI, OtherGamesGetNoObject) {
  for (int game : {central::gidskat, central::gidschafkopf, central::gidcanasta, central::gidnone}) {
    start(game, 3);
    central::createai();
  }
  EXPECT_EQ(central::cardaicount(), 0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(glu::playercount(), 3);
}

TEST_F(CardAI, TheFirstObjectServesTheWholeStayInTheGame) {
  start(16, 4);
  central::createai();
  TestAI* first = object(16);
  central::createai();  // the next deal
  EXPECT_EQ(central::cardaicount(), 1);
  EXPECT_EQ(object(16), first);
  // A single create entry after two calls shows that the second did not even run the factory.
  EXPECT_EQ(events, std::vector<std::string>{"create Go Fish KI"});

  // Another game adds its own object beside it.
  start(13, 4);
  central::createai();
  EXPECT_EQ(central::cardaicount(), 2);
  EXPECT_EQ(object(16), first);
  EXPECT_EQ(object(13)->getname(), "Hearts KI");
  EXPECT_EQ(object(15), nullptr);
}

TEST_F(CardAI, PlayerCountComesBackWhenTheFactoryFails) {
  // Takes the place of the factory registered in SetUp for the same game.
  central::registercardai(17, [] () -> std::unique_ptr<TAbstractCardAIImpl> { throw std::runtime_error("no"); });
  start(17, 3);
  EXPECT_THROW(central::createai(), std::runtime_error);
  // The exception leaves createai while the count is raised for the factory, so it has to be put
  // back on that path too.
  EXPECT_EQ(glu::playercount(), 3);
  EXPECT_EQ(central::cardaicount(), 0);
}

TEST_F(CardAI, FreeAiCleansUpEveryObjectInListOrderAndEmptiesTheList) {
  central::freeai();  // an empty list: nothing
  EXPECT_TRUE(events.empty());

  start(17, 3);
  central::createai();
  start(13, 4);
  central::createai();
  events.clear();
  central::freeai();
  // Old Maid was created first and is cleaned up first, although Hearts has the lower id.
  EXPECT_EQ(events, (std::vector<std::string>{"cleanup Old Maid KI", "cleanup Hearts KI"}));
  EXPECT_EQ(central::cardaicount(), 0);
  EXPECT_EQ(central::getCardAIByType(13), nullptr);
}

TEST_F(CardAI, CardMotionsReachTheRunningGamesObject) {
  start(16, 4);
  central::createai();
  events.clear();
  // The target -3 reaches the object as stack 3, which is also why the next call, from 3 to -3,
  // counts as staying within one stack.
  central::notifycardmove(11, -3, typen::TCard{5, 2, 0});
  central::notifycardmove(3, -3, typen::TCard{6, 2, 0});  // within one stack: no news
  EXPECT_EQ(events, std::vector<std::string>{"moved 11->3 rank 5"});

  start(13, 4);  // Hearts has no object yet
  central::notifycardmove(1, 12, typen::TCard{7, 1, 0});
  // The Go Fish object is still in the list but hears nothing, since only the running game's
  // object is told.
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(CardAI, BasePlayPostsOneRandomMove) {
  class Moves : public central::NoRules {
   public:
    std::vector<bool> seen;
    void randommove(bool timeout) override { seen.push_back(timeout); }
  } moves;
  // moves is declared first and so is destroyed after installed, which was given it.
  const central::Installed<central::IRules> installed(moves);
  EXPECT_FALSE(central::playcardai());  // no object: the controller goes its own way
  start(17, 3);
  central::createai();
  EXPECT_TRUE(central::playcardai());
  // One move was asked for, and not as a timeout.
  EXPECT_EQ(moves.seen, std::vector<bool>{false});

  // The base keeps no memory in a saved game and never fails there.
  EXPECT_TRUE(object(17)->savestate("x"));
  EXPECT_TRUE(object(17)->loadstate("x"));
  EXPECT_FALSE(object(17)->isgametype(16));
}

class Strategy : public icardai::TAIPlayer {
 public:
  Strategy(int seat, int depth) : TAIPlayer(seat), depth(depth) {}
  std::string classlabel() const override { return "Strategy"; }
  int depth;
};

TEST_F(CardAI, SeatPlayersKnowTheirSeat) {
  cg().name[3] = "Greta";
  // create passes both arguments on to the constructor, the seat and the depth that only Strategy
  // knows.
  const auto player = icardai::TAIPlayer::create<Strategy>(3, 2);
  EXPECT_EQ(player->seatno, 3);
  EXPECT_EQ(player->depth, 2);
  // The text joins the name stored for the seat with the seat number.
  EXPECT_EQ(player->describe(), "Greta(3)");
  // Seats count from 1, so 0 is refused just as 7 is, already in the constructor.
  EXPECT_THROW(Strategy(7, 0), sys::RangeError);
  EXPECT_THROW(Strategy(0, 0), sys::RangeError);
}

}  // namespace
