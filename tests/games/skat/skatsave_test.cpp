// The Skat block in saved games: a game saved while the bidding runs or in the middle of a
// trick loads and goes on to the same questions, cards and values as the game that was never
// saved; a damaged block is refused and changes nothing.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/trickplaces.h"
#include "core/gsimage.h"
#include "core/savegame.h"
#include "games/skat/skat_save.h"
#include "platform/sys/binio.h"
#include "platform/sys/log.h"
#include "tests/games/skat/skatflow.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/tempdir.h"

namespace {

using namespace skatflow;
using central::cg;

class Saved : public Flow {
 protected:
  // Bidding to 20 by Mittelhand, a game of clubs with the skat; every card the first
  // playable.
  void rules() {
    script.clear();
    asked.clear();
    script[skat::qBid] = {skat::aBid, skat::aBid, skat::aPass, skat::aPass};
    script[skat::qHold] = {skat::aHold, skat::aPass};
    script[skat::qHandOrSkat] = {skat::aTake};
    script[skat::qGame] = {skat::tClubs};
    options().kontrare = 1;
    options().kontrastufen = 3;
    options().wertung = 2;
  }

  // What the rest of the game did: the questions after `from`, the value and the scores.
  std::string rest(size_t from) const {
    std::string s;
    for (size_t i = from; i < asked.size(); ++i)
      s += std::to_string(asked[i].question) + "@" + std::to_string(asked[i].seat) + " ";
    const central::TSkatBlock& b = block();
    s += "| " + std::to_string(b.sk.spielart) + " " + std::to_string(b.sk.spielwert) + " " +
         std::to_string(b.sk.augenspieler);
    for (int seat = 1; seat <= 3; ++seat) s += " " + std::to_string(cg().gs.score[seat]);
    return s;
  }

  testsupport::TempDir dir;
};

TEST_F(Saved, AGameSavedInTheBiddingOrMidTrickGoesOnAsTheUnsavedOne) {
  struct Case {
    const char* name;
    std::function<bool()> stop;
  } cases[] = {
      {"bidding", [] { return block().flow.question == skat::qHold && cg().gs.pending == 2; }},
      {"mid-trick", [] { return block().gespielt.anz == 6 && block().stichfolge.anz == 1 && cg().gs.pending == 2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rules();
    ASSERT_TRUE(dealt(1));
    ASSERT_TRUE(drive(c.stop));
    const size_t at = asked.size();
    const auto script0 = script;
    const std::string path = dir.file(c.name);
    ASSERT_FALSE(cg().savegame(path, c.name, true));
    ASSERT_TRUE(ended());
    const std::string reference = rest(at);

    // Another game runs in between; the saved one comes back.
    rules();
    ASSERT_TRUE(dealt(2));
    ASSERT_TRUE(drive([] { return block().gespielt.anz == 3; }));
    script = script0;
    asked.resize(at);
    ASSERT_TRUE(cg().loadgame(path));
    cg().restoreview();
    EXPECT_EQ(block().skreiz.geber, 1);
    ASSERT_TRUE(ended());
    EXPECT_EQ(rest(at), reference);
  }
}

using testsupport::seatplace;
std::vector<std::string> tablecards() { return testsupport::tablecards(skat::tablestack); }

TEST_F(Saved, AGameLoadedMidTrickLaysTheTrickWhereItWasPlayed) {
  testsupport::View view;
  view.trickplace = seatplace;
  // Laying the table out puts every table card at seat 1's place, as the table view does.
  view.onlayouttable = [](bool) {
    for (int i = 1; i <= typen::maxslots; ++i) glu::stacks()[skat::tablestack].slot[i].pos = seatplace(1);
  };
  rules();
  ASSERT_TRUE(dealt(1));
  // Two cards of the third trick lie on the table, each played by another seat.
  ASSERT_TRUE(drive([] { return block().gespielt.anz == 6 && block().stichfolge.anz == 2 && cg().gs.pending == 2; }));
  const std::vector<std::string> table = tablecards();
  ASSERT_EQ(table.size(), 2u);
  EXPECT_NE(table[0].substr(table[0].find(" at ")), table[1].substr(table[1].find(" at ")));
  const std::string path = dir.file("trick");
  ASSERT_FALSE(cg().savegame(path, "trick", true));
  ASSERT_TRUE(ended());

  // Another game lies on the table when the saved one comes back.
  rules();
  ASSERT_TRUE(dealt(2));
  ASSERT_TRUE(drive([] { return block().gespielt.anz == 3 && block().stichfolge.anz == 1; }));
  ASSERT_TRUE(cg().loadgame(path));
  cg().restoreview();
  EXPECT_EQ(tablecards(), table);
}

TEST_F(Saved, ADamagedBlockIsRefusedAndChangesNothing) {
  rules();
  ASSERT_TRUE(dealt(1));
  ASSERT_TRUE(drive([] { return block().gespielt.anz == 6 && block().stichfolge.anz == 1; }));
  auto g = std::make_unique<central::TGameState>();
  central::gameblock<central::TSkatBlock>(*g) = block();
  sys::ByteWriter w(central::gsblockbytes);
  skat::writeblock(w, *g);
  const std::string good = w.data();
  // The offsets: the declarer after the three bids (12 bytes) and the bound bid; the game
  // type two places further.
  struct Case {
    const char* what;
    size_t offset;
    char byte;
  } cases[] = {{"a declarer of seat 7", 16, 7}, {"game type 200", 24, char(200)}, {"Schneider level 9", 36, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good;
    bytes[c.offset] = c.byte;
    auto target = std::make_unique<central::TGameState>();
    central::TSkatBlock& before = central::gameblock<central::TSkatBlock>(*target);
    before.sonderliste = "BR";
    before.sk.spieler = 3;
    EXPECT_FALSE(skat::readblock(sys::ByteReader(bytes), *target));
    EXPECT_EQ(before.sonderliste, "BR");
    EXPECT_EQ(before.sk.spieler, 3);
  }
  // A card that is no Skat card in the played cards, and a queue letter that is no game.
  {
    auto bad = std::make_unique<central::TGameState>();
    central::TSkatBlock& b = central::gameblock<central::TSkatBlock>(*bad);
    b = block();
    b.gespielt.k[1].rank = 12;
    sys::ByteWriter out(central::gsblockbytes);
    skat::writeblock(out, *bad);
    b.gespielt.k[1].rank = 1;
    b.sonderliste = "BX";
    sys::ByteWriter out2(central::gsblockbytes);
    skat::writeblock(out2, *bad);
    auto target = std::make_unique<central::TGameState>();
    EXPECT_FALSE(skat::readblock(sys::ByteReader(out.data()), *target));
    EXPECT_FALSE(skat::readblock(sys::ByteReader(out2.data()), *target));
  }
  // The good block reads back to the same image.
  auto again = std::make_unique<central::TGameState>();
  ASSERT_TRUE(skat::readblock(sys::ByteReader(good), *again));
  sys::ByteWriter w2(central::gsblockbytes);
  skat::writeblock(w2, *again);
  EXPECT_EQ(w2.data(), good);
  EXPECT_EQ(central::gameblock<central::TSkatBlock>(*again).gespielt.anz, 6);
}

}  // namespace
