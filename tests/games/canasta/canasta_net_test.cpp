// Canasta in a network game: the option block from every value of the host's rule rows, the
// team row that follows the player count, the turn time a seat's meld answers renew, and the
// seats that remark on a pile taken.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/netport.h"
#include "games/canasta/canasta_net.h"
#include "net/netz.h"
#include "tests/games/canasta/canastatest.h"
#include "tests/support/outsidefakes.h"

namespace {

using canastatest::Table;
using central::cg;

// The block's fields by the names of the network's option line.
std::map<std::string, int> fields() {
  std::map<std::string, int> out;
  std::string line = canasta::netoptionline() + " ";
  for (size_t at = 0, blank; (blank = line.find(' ', at)) != std::string::npos; at = blank + 1) {
    const std::string field = line.substr(at, blank - at);
    const size_t eq = field.find('=');
    out[field.substr(0, eq)] = std::stoi(field.substr(eq + 1));
  }
  return out;
}

class CanastaNet : public Table {};

TEST_F(CanastaNet, TheOptionBlockFollowsEveryValueOfTheRuleRows) {
  struct Case {
    int row, value;
    std::map<std::string, int> expect;
  };
  const std::vector<Case> cases = {
      {3, 1, {{"Punkte", 2500}}}, {3, 2, {{"Punkte", 4000}}}, {3, 3, {{"Punkte", 5000}}},
      {3, 4, {{"Punkte", 6000}}}, {3, 5, {{"Punkte", 7500}}}, {3, 6, {{"Punkte", 10000}}},
      {3, 7, {{"Punkte", 15000}}}, {3, 0, {{"Punkte", 5000}}},
      {4, 1, {{"Teams", 0}}}, {4, 2, {{"Teams", 1}}},
      {5, 1, {{"Wild", 0}, {"Rot3", 0}, {"Negativ", 0}, {"Eingefroren", 0}}},
      {5, 2, {{"Wild", 1}, {"Rot3", 0}, {"Negativ", 0}, {"Eingefroren", 0}}},
      {5, 3, {{"Wild", 0}, {"Rot3", 1}, {"Negativ", 0}, {"Eingefroren", 0}}},
      {5, 4, {{"Wild", 0}, {"Rot3", 0}, {"Negativ", 1}, {"Eingefroren", 0}}},
      {5, 5, {{"Wild", 0}, {"Rot3", 0}, {"Negativ", 0}, {"Eingefroren", 1}}},
      {6, 1, {{"Saetze", 2}}}, {6, 2, {{"Saetze", 3}}},
      {7, 1, {{"Naechster", 2}}}, {7, 2, {{"Naechster", 3}}}, {7, 3, {{"Naechster", 4}}},
      {7, 4, {{"Naechster", 5}}}, {7, 5, {{"Naechster", 6}}}, {7, 6, {{"Naechster", 7}}},
  };
  const auto& apply = central::gamehooks(central::gidcanasta).applynetrules;
  ASSERT_TRUE(apply);
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " value " + std::to_string(c.value));
    canasta::block() = central::TCanastaBlock{};
    // Offline choices the network's rules must overwrite.
    canasta::block().firstdealer = 4;
    canasta::block().drawcount = 2;
    canasta::block().startcards = 9;
    central::tUniRegelStruktur r;
    r.maxplayers = 4;
    for (int n = 1; n <= 7; ++n) r.rules[size_t(n)] = 1;
    r.rules[1] = 3;
    r.rules[size_t(c.row)] = c.value;
    apply(r);
    const std::map<std::string, int> got = fields();
    for (const auto& [name, value] : c.expect) EXPECT_EQ(got.at(name), value) << name;
    // What no row sets.
    EXPECT_EQ(got.at("Geber"), 1);
    EXPECT_EQ(got.at("Spiele"), 99999);
    EXPECT_EQ(got.at("Karten"), 11);
    EXPECT_EQ(got.at("Ziehen"), 1);
    const central::TCanastaBlock& b = canasta::block();
    EXPECT_EQ(b.startcards, 0);
    EXPECT_EQ(b.reserved, 0);
    EXPECT_EQ(b.outbonus + b.concealedbonus + b.mixedbonus + b.naturalbonus, 100 + 200 + 300 + 500);
    EXPECT_EQ(b.wildbonus + b.redthreebonus + b.fourredbonus + b.jokervalue, 1000 + 100 + 800 + 50);
  }
}

TEST_F(CanastaNet, TeamsOnlyForFourAndSixPlayers) {
  // Row 1's value k offers k + 1 players; row 4 asks for teams (2) at first.
  struct Case {
    int players;
    int row4;
    bool changeable;
  } cases[] = {{2, 2, false}, {3, 1, false}, {4, 2, true}, {5, 1, false}, {6, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.players) + " players");
    std::array<int32_t, 10> values{};
    std::array<bool, 10> changeable{};
    values.fill(1);
    changeable.fill(true);
    values[1] = c.players - 1;
    values[4] = 2;
    canasta::checkteamrow(values, changeable);
    EXPECT_EQ(values[4], c.row4);
    EXPECT_EQ(changeable[4], c.changeable);
    for (int n : {1, 3, 5, 6, 7}) EXPECT_TRUE(changeable[size_t(n)]) << "row " << n;
    // A row the lobby server locked stays locked.
    changeable[4] = false;
    canasta::checkteamrow(values, changeable);
    EXPECT_FALSE(changeable[4]);
  }
  // A team choice that reached the rules with an odd player count plays without teams.
  central::tUniRegelStruktur r;
  r.rules = {0, 5, 1, 1, 2, 1, 1, 1, 0, 0};
  r.maxplayers = 5;
  canasta::applynetrules(r);
  EXPECT_FALSE(canasta::block().teamplay);
  EXPECT_EQ(central::gamehooks(central::gidcanasta).netrows.size(), 7u);
  EXPECT_TRUE(central::gamehooks(central::gidcanasta).netrowsfit);
}

// A network game in which this program hosts: the real network object, its clock the test's.
class CanastaTurnTime : public Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    session_.emplace();
    session_->host = true;
    session_->clock = [this] { return now_; };
    central::netport() = std::make_unique<NetzInterface::TNetz>();
    cg().timelimit = 3;  // 10 seconds a turn
    cg().gs.akspieler = 1;
    cg().gs.phase = 4;
  }
  void TearDown() override {
    central::netport().reset();
    session_.reset();
    Table::TearDown();
  }
  static NetzInterface::TNetz& net() { return static_cast<NetzInterface::TNetz&>(*central::netport()); }
  // The turn timer started at 1000 ms with the allowance given; the clock then at `at`.
  void started(int32_t allowance, uint64_t at) {
    now_ = 1000;
    net().stopturntimer();
    net().startturntimer(0);
    net().setactionallowance(allowance);
    now_ = at;
  }
  uint64_t now_ = 1000;
  std::optional<testsupport::Net> session_;
};

TEST_F(CanastaTurnTime, MeldAnswersRenewTheTurnWhileActionsAreAllowed) {
  struct Case {
    const char* what;
    int answer;
    int32_t allowance;
    uint64_t at;
    bool renewed;
    int32_t left;
  } cases[] = {
      {"a meld uses one action", canasta::ansmeld, 3, 4000, true, 2},
      {"no action left", canasta::ansmeld, 0, 4000, false, 0},
      {"a restart uses six above 10", canasta::ansrestart, 12, 4000, true, 6},
      {"a restart uses one at 10", canasta::ansrestart, 10, 4000, true, 9},
      {"a lay-off uses none", canasta::layoffanswer, 0, 4000, true, 0},
      {"the time is over", canasta::ansmeld, 3, 11001, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    started(c.allowance, c.at);
    ASSERT_TRUE(net().turntimerrunning());
    canasta::renewturn(c.answer, 2);
    EXPECT_EQ(net().turntimeleft() == 1.0, c.renewed) << net().turntimeleft();
    EXPECT_EQ(net().actionallowance(), c.left);
    EXPECT_TRUE(net().turntimerrunning());
  }
}

TEST_F(CanastaTurnTime, FinishingStartsTheDiscardsTimeAndTheTurnsEndRestoresTheActions) {
  // Finished with nothing raised: seat 1's timer starts anew for the discard.
  started(3, 6000);
  canasta::renewturn(canasta::ansfinished, 0);
  EXPECT_TRUE(net().turntimerrunning());
  EXPECT_EQ(net().turntimeleft(), 1.0);
  // With one card raised it is the discard: the timer stops.
  started(3, 6000);
  canasta::renewturn(canasta::ansfinished, 1);
  EXPECT_FALSE(net().turntimerrunning());
  // With more raised the question comes back and the time runs on.
  started(3, 6000);
  canasta::renewturn(canasta::ansfinished, 2);
  EXPECT_TRUE(net().turntimerrunning());
  EXPECT_LT(net().turntimeleft(), 1.0);
  net().setactionallowance(0);
  canasta::turnendnet();
  EXPECT_EQ(net().actionallowance(), 20);
  // Offline nothing of it happens.
  session_->host = false;
  net().setactionallowance(1);
  canasta::turnendnet();
  canasta::renewturn(canasta::ansmeld, 2);
  EXPECT_EQ(net().actionallowance(), 1);
}

TEST_F(CanastaTurnTime, EveryProgramNamesTheSamePlayerAsDealer) {
  // The same talon on two programs: this one player 1, then player 3 of four (players 3, 4,
  // 1, 2 at seats 1..4).
  canasta::builddeck();
  struct Case {
    const char* what;
    int firstdealer, nextdealer;
    bool newmatch;
  } cases[] = {
      {"random first dealer", 1, 5, true}, {"player 2 first", 3, 5, true},
      {"as the first dealer", 1, 7, false}, {"the winner, all equal", 1, 3, false},
      {"the loser, all equal", 1, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> players;
    for (int own : {1, 3}) {
      net().resetslots();
      net().setownplayer(own, "Cleo");
      canasta::block().firstdealer = c.firstdealer;
      canasta::block().nextdealer = c.nextdealer;
      cg().gs.gamecount = 1;
      players.push_back(central::seattoplayer(canasta::choosedealer(c.newmatch)));
    }
    EXPECT_EQ(players[0], players[1]);
    if (c.firstdealer == 3) {
      EXPECT_EQ(players[0], 2);
    }
    if (c.nextdealer == 3 || c.nextdealer == 4) {
      EXPECT_EQ(players[0], 1);  // the lowest player
    }
  }
  // The talon's order picks the player: another shuffle, in the end another player.
  const int first = canasta::netdealer(4);
  bool other = false;
  for (int i = 0; i < 20 && !other; ++i) {
    canasta::builddeck();
    other = canasta::netdealer(4) != first;
  }
  EXPECT_TRUE(other);
}

TEST_F(CanastaNet, RemarksByEventAndTheSeatThatRemarksOnAPile) {
  struct Case {
    int event, value;
    bool melded;
    canasta::TRemark expect;
  } cases[] = {
      {1, 0, false, {0, 3, 0, 90}}, {1, 0, true, {0, 1, 3, 80}}, {2, 0, false, {0, 2, 3, 90}},
      {3, 0, false, {0, 1, 2, 60}}, {4, 3, false, {0, 0, 0, 0}}, {4, 5, false, {0, 1, 0, 80}},
      {4, 6, false, {0, 2, 0, 90}}, {4, 12, false, {0, 3, 0, 95}}, {4, 13, false, {0, 3, 0, 100}},
      {5, 4, false, {0, 0, 0, 0}}, {5, 6, false, {0, -1, 0, 60}}, {5, 7, false, {0, -2, 0, 80}},
      {5, 15, false, {0, -3, 0, 90}}, {5, 16, false, {0, -3, 0, 95}}, {10, 0, false, {1, 0, 0, 92}},
      {7, 0, false, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("event " + std::to_string(c.event) + " value " + std::to_string(c.value));
    const canasta::TRemark r = canasta::remarkfor(c.event, c.value, c.melded);
    EXPECT_EQ(r.kind, c.expect.kind);
    EXPECT_EQ(r.low, c.expect.low);
    EXPECT_EQ(r.high, c.expect.high);
    EXPECT_EQ(r.rating, c.expect.rating);
  }
  // The seat that remarks on a pile never sits on the taker's side.
  for (int players : {2, 3, 4, 6}) {
    for (bool team : {false, true}) {
      if (team && players != 4 && players != 6) continue;
      fresh(players);
      if (team) teams();
      for (int taker = 1; taker <= players; ++taker) {
        cg().gs.akspieler = taker;
        for (int i = 0; i < 40; ++i) {
          const int seat = canasta::pilecommenter();
          EXPECT_GE(seat, 1);
          EXPECT_LE(seat, players);
          EXPECT_FALSE(canasta::sameteam(seat, taker)) << players << " players, taker " << taker;
        }
      }
    }
  }
}

}  // namespace
