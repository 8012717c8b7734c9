// Canasta's closed melds at the lowest detail: a meld of seven cards or more lies as one
// squared stack, and the table pass draws only every other card of it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/k12container.h"
#include "games/canasta/canasta_hooks.h"
#include "tableview/cardtextures.h"
#include "tableview/framepasses.h"
#include "tableview/viewstate.h"
#include "tests/tableview/glrecorder.h"
#include "tests/tableview/tabletest.h"

namespace {

class ClosedMelds : public tabletest::Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    window(16.0f / 9);
    canasta::registergame();
    game(central::gidcanasta, 4);
    for (int s = 1; s <= 20; ++s) glu::stacks()[s].anz = 0;
    central::k12().clear();
    central::cg().gs.meldview = 1;
    glu::layouttable(false);
    glu::setglcalls(&rec);
    // Every card of the meld has a picture of its own: 1000 + its place.
    auto& t = glu::cardtextures();
    t = glu::TCardTextures{};
    for (int r = 1; r <= 14; ++r) t.face[1][r] = 1000 + r;
    t.back = t.backs[1] = 7;
    t.plainface = 9;
  }
  void TearDown() override {
    glu::setglcalls(nullptr);
    glu::cardtextures() = glu::TCardTextures{};
    Table::TearDown();
  }
  // A meld of seat 1's side of n cards, ranks 1..n of one suit, at rest on the table stack.
  static void laymeld(int n) {
    const int id = central::k12().newmeld(1, n);
    typen::TSpieler& t = glu::stacks()[12];
    for (int i = 1; i <= n; ++i) {
      typen::TCardSlot& s = t.slot[++t.anz];
      s = typen::TCardSlot{};
      s.card = typen::TCard{uint8_t(i), 1, 0};
      s.pos.meldid = id;
      s.pos.meldplace = i;
      central::k12().melds[id].k[i].tag = uint16_t(t.anz);
    }
  }
  // The places of the meld's cards the table pass draws.
  std::set<int> drawn() {
    rec.calls.clear();
    glu::tvs().drawlayer = 0;
    glu::drawstacks(12);
    std::set<int> out;
    for (const std::string& c : rec.only("bindtexture 10")) out.insert(std::stoi(c.substr(12)) - 1000);
    return out;
  }

  tabletest::GLRecorder rec;
};

TEST_F(ClosedMelds, AClosedMeldAtTheLowestDetailDrawsEveryOtherCard) {
  struct Case {
    const char* what;
    int cards, detail;
    bool layoff;
    std::set<int> places;
  };
  const Case cases[] = {
      {"closed, lowest detail", 8, 1, false, {1, 3, 5, 7}},
      {"closed with seven cards", 7, 1, false, {2, 4, 6}},
      {"open meld", 6, 1, false, {1, 2, 3, 4, 5, 6}},
      {"closed, higher detail", 8, 2, false, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"closed while a card is laid off", 8, 1, true, {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    glu::stacks()[12].anz = 0;
    central::k12().clear();
    laymeld(c.cards);
    app_->appopt.detail3d = c.detail;
    central::k12().layoffpending = c.layoff;
    EXPECT_EQ(drawn(), c.places);
  }
  central::k12().layoffpending = false;
}

}  // namespace
