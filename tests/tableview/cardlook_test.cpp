// The table view draws, flies and sounds the cards as the running game's record describes
// them: the same game id with another card look in its record gets the other behaviour.
#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/gamehooks.h"
#include "core/tablelook.h"
#include "tableview/carddraw.h"
#include "tableview/cardmotion.h"
#include "tableview/cardtextures.h"
#include "tableview/flightpath.h"
#include "tableview/framepasses.h"
#include "tableview/picking.h"
#include "tableview/tableenv.h"
#include "tests/tableview/dealtable.h"
#include "tests/tableview/drawntable.h"
#include "tests/tableview/glrecorder.h"
#include "tests/tableview/tabletest.h"
#include "tests/support/outsidefakes.h"

namespace {

using central::TFlightArc;

// Gives the running game's record a card look changed by `change`.
template <class F>
void recordlook(F change) {
  central::TGameHooks& record = central::gamerecord(central::cg().gameid);
  auto look = std::make_shared<central::TTableLook>(*record.table);
  change(look->cards);
  record.table = look;
}

class CardLook : public tabletest::Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    central::install(&sound);
    game(central::gidmaumau, 4);
    for (int s = 1; s <= 20; ++s) glu::stacks()[s].place = glu::startstacks()[s].place = s;
    sound.on.playevent = [this](int code, int stack, int slot) { sounds.push_back({code, stack, slot}); };
  }
  std::vector<std::array<int, 3>> sounds;
  testsupport::Sound sound;
};

// The height of a card halfway along an arc flight from `src` to place `dstidx` of the table
// stack, both ends at the table's origin.
float archeight(int src, int dstidx) {
  typen::TCardMotion m{};
  glu::TFlight f;
  f.t = 0.5f;
  f.progress = 0.5f;
  f.type = 2;
  f.path = glu::pfArc;
  f.src = src, f.srcidx = 1, f.dst = 12, f.dstidx = dstidx;
  glu::flightpath(m, f);
  return m.offset[2];
}

TEST_F(CardLook, AnArcFlightRisesAsTheRecordsArcSays) {
  struct Case {
    TFlightArc arc;
    int src, dstidx;
    float height;
  };
  const Case cases[] = {
      {TFlightArc::high, 5, 1, 500},       {TFlightArc::low, 5, 1, 140},
      {TFlightArc::plateau, 5, 1, 330},    {TFlightArc::trick, 5, 1, 85},
      {TFlightArc::secondtall, 5, 2, 540}, {TFlightArc::secondtall, 5, 1, 500},
      {TFlightArc::meld, 5, 1, 80},        {TFlightArc::meld, 11, 1, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.arc));
    recordlook([&](central::TCardLook& look) { look.arc = c.arc; });
    EXPECT_NEAR(archeight(c.src, c.dstidx), c.height, 0.01f);
  }
}

// Cards passed across the table swing wide early out of the pile opposite; every other
// sweep drifts sideways in the middle of the flight.
TEST_F(CardLook, PassingAcrossSwingsTheOppositePilesCardsWide) {
  recordlook([&](central::TCardLook& look) { look.arc = TFlightArc::sweep; });
  bool across = false;
  central::gamerecord(central::cg().gameid).passacross = [&across] { return across; };
  const auto x = [](int src, float t) {
    typen::TCardMotion m{};
    glu::TFlight f;
    f.t = f.progress = t;
    f.type = 2;
    f.path = glu::pfArc;
    f.src = src, f.srcidx = 1, f.dst = 2, f.dstidx = 1;
    glu::flightpath(m, f);
    return m.offset[0];
  };
  const float early = x(10, 0.2f), middle = x(10, 0.5f), beside = x(9, 0.5f);
  across = true;
  EXPECT_NEAR(x(10, 0.2f) - early, -240, 0.01f);
  EXPECT_NEAR(x(10, 0.5f) - middle, 80, 0.01f);
  // The other piles sweep as before.
  EXPECT_NEAR(x(9, 0.5f), beside, 0.01f);
  central::gamerecord(central::cg().gameid).passacross = nullptr;
}

TEST_F(CardLook, TheRecordsLandingSoundDecidesWhetherACardClacks) {
  std::vector<std::array<int, 3>> asked;
  recordlook([&](central::TCardLook& look) {
    look.landsound = [&asked](int src, int dst, int dstindex) {
      asked.push_back({src, dst, dstindex});
      return dst != 7;
    };
  });
  fill(1, 4);
  glu::movecard(1, 1, 7, 1, false, glu::mkFlight, glu::arOutAndBack, 0, 0);
  glu::movecard(1, 2, 8, 1, false, glu::mkFlight, glu::arOutAndBack, 0, 0);
  sounds.clear();
  glu::finishmove(1);  // onto pile 7: silent
  glu::finishmove(1);  // onto pile 8: a sound
  EXPECT_EQ(asked, (std::vector<std::array<int, 3>>{{1, 7, 1}, {1, 8, 1}}));
  EXPECT_EQ(sounds, (std::vector<std::array<int, 3>>{{10, 8, 1}}));
}

TEST_F(CardLook, AGameWithoutACardLookGetsTheCommonOne) {
  central::gamerecord(central::cg().gameid).table = nullptr;
  EXPECT_NEAR(archeight(5, 1), 500, 0.01f);
  fill(1, 2);
  glu::movecard(1, 1, 7, 1, false, glu::mkFlight, glu::arOutAndBack, 0, 0);
  sounds.clear();
  glu::finishmove(1);
  EXPECT_EQ(sounds, (std::vector<std::array<int, 3>>{{10, 7, 1}}));
}

// The Schafkopf table dealt, drawn through a recording GL layer.
class CardLookDrawn : public tabletest::DrawnTable {
 protected:
  // The colour calls without any alpha.
  size_t clearcolours() const {
    size_t n = 0;
    for (const auto& c : rec.calls) {
      if (c.rfind("color ", 0) != 0) continue;
      std::istringstream in(c.substr(6));
      float r, g, b, a;
      in >> r >> g >> b >> a;
      if (a == 0.0f) ++n;
    }
    return n;
  }
  bool named(unsigned name) const {
    return std::find(rec.calls.begin(), rec.calls.end(), "loadname " + std::to_string(name)) != rec.calls.end();
  }
};

TEST_F(CardLookDrawn, TheSeatsSweepDrawsTheWonPilesTheRecordNames) {
  auto& pile = glu::stacks()[7];
  pile.anz = 1;
  pile.slot[1].card.suit = 2;
  pile.slot[1].card.rank = 5;
  const unsigned name = glu::selectionnameof(7, 1);
  pass(0);
  EXPECT_TRUE(named(name));
  recordlook([](central::TCardLook& look) { look.seatsweepextra = 0; });
  pass(0);
  EXPECT_FALSE(named(name));
}

TEST_F(CardLookDrawn, TheRecordsMirrorCapLimitsEveryMirroredCard) {
  glu::tableenv().reflection = 60;
  std::set<int> asked;
  recordlook([&asked](central::TCardLook& look) {
    look.mirrorcap = [&asked](const central::TMirrorCard& card, float) {
      asked.insert(card.stack);
      return 0.0f;
    };
  });
  pass(4);
  // The computer seats are mirrored, their corners without any alpha.
  for (int s = 2; s <= 4; ++s) EXPECT_TRUE(asked.count(s)) << s;
  const size_t clear = clearcolours();
  recordlook([](central::TCardLook& look) { look.mirrorcap = nullptr; });
  pass(4);
  EXPECT_GT(clear, clearcolours());
}

}  // namespace
