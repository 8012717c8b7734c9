// The start of a game on the network side: outside a network game it builds the deck of the
// running game.
#include "net/netgameinterface.h"

#include <gtest/gtest.h>

#include "core/central.h"
#include "core/netport.h"
#include "net/netz.h"
#include "platform/sys/errors.h"
#include "platform/sys/log.h"
#include "tests/core/turntest.h"
#include "tests/support/outsidefakes.h"

namespace {

int built = 0;
void countbuild() { ++built; }

class NetStart : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    central::resetworld();
    sys::clear_reports();
    built = 0;
  }
};

TEST_F(NetStart, OfflineStartBuildsTheRunningGamesDeck) {
  NetGameInterface::setdeckbuilder(central::gidschafkopf, countbuild);
  central::cg().gameid = central::gidschafkopf;
  NetGameInterface::sendstate(true);
  NetGameInterface::sendstate(false);
  EXPECT_EQ(built, 2);

  // In a network game the deck comes from the host.
  central::netport() = std::make_unique<turntest::FakeNet>();
  testsupport::Net online;
  online.host = true;
  NetGameInterface::sendstate(true);
  EXPECT_EQ(built, 2);
}

TEST_F(NetStart, TheRulesReportOfANewGameReachesTheNetworkObject) {
  NetGameInterface::setdeckbuilder(central::gidschafkopf, countbuild);
  central::cg().gameid = central::gidschafkopf;
  // Without a network object the core builds the deck itself.
  central::dealready(true);
  EXPECT_EQ(built, 1);

  // The program's network object builds it outside a network game, and leaves it to the
  // host in one.
  NetzInterface::makenetz();
  central::dealready(false);
  EXPECT_EQ(built, 2);
  testsupport::Net session;
  session.host = true;
  central::dealready(true);
  EXPECT_EQ(built, 2);
  NetzInterface::dropnetz();
}

TEST_F(NetStart, GameWithoutDeckBuilderIsReported) {
  NetGameInterface::setdeckbuilder(central::gidschafkopf, countbuild);
  central::cg().gameid = central::giddoppelkopf;
  NetGameInterface::sendstate(true);
  EXPECT_EQ(built, 0);
  ASSERT_FALSE(sys::recent_reports().empty());
  EXPECT_NE(sys::recent_reports().back().find("kein Kartenstapel für Spiel 5"), std::string::npos);
  EXPECT_THROW(NetGameInterface::setdeckbuilder(central::gidnone, countbuild), sys::RangeError);
}

}  // namespace
