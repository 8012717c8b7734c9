// Canasta's closed melds at the lowest detail: a meld of seven cards or more lies as one
// squared stack, and the table pass draws only every other card of it. Their mirror image in
// the table top, and that of the meld cards on their way, while the melds fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/k12container.h"
#include "core/outside.h"
#include "games/canasta/canasta_hooks.h"
#include "tableview/cardtextures.h"
#include "tableview/framepasses.h"
#include "tableview/tableenv.h"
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
  // A meld of the owner's side of n cards, ranks 1..n of one suit, at rest on the table stack.
  static void laymeld(int n, int owner = 1) {
    const int id = central::k12().newmeld(owner, n);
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

  // The mirror image of the table stack: per slot, how often it is drawn and the strongest
  // alpha of its reflection.
  struct Mirrored {
    int draws = 0;
    float alpha = 0;
  };
  std::map<int, Mirrored> mirrored() {
    rec.calls.clear();
    glu::tvs().drawlayer = 4;
    glu::drawstacks(12);
    glu::tvs().drawlayer = 0;
    std::map<int, Mirrored> out;
    int slot = 0;
    bool sheet = false;
    for (const std::string& c : rec.calls) {
      if (c.rfind("loadname ", 0) == 0) {
        const int name = std::stoi(c.substr(9));
        slot = name > 2400 && name < 2600 ? name - 2400 : 0;
      } else if (c.rfind("bindtexture ", 0) == 0) {
        // A card's picture is bound once a call, its sheet's pieces each load its name.
        sheet = false;
        if (slot != 0) ++out[slot].draws;
      } else if (c.rfind("begin", 0) == 0) {
        sheet = true;
      } else if (slot != 0 && sheet && c.rfind("color ", 0) == 0) {
        float r = 0, g = 0, b = 0, a = 0;
        std::sscanf(c.c_str(), "color %f %f %f %f", &r, &g, &b, &a);
        out[slot].alpha = std::max(out[slot].alpha, a);
      }
    }
    return out;
  }
  // Seat 1 on turn in a hand in play, the fading option as given, ten cards in its hand.
  void inplay(int fade) {
    struct Fade : central::NoOptions {
      int fade() override { return value; }
      int value = 1;
    };
    static Fade options;
    options.value = fade;
    central::install(&options);
    central::screenmode() = 1;
    auto& g = central::cg().gs;
    g.phase = 4;
    g.substep = 3;
    g.akspieler = 1;
    glu::stacks()[1].anz = 10;
    for (int i = 1; i <= 10; ++i) glu::stacks()[1].slot[i].card = typen::TCard{uint8_t(i), 2, 0};
    glu::tableenv().reflection = 60;
    glu::tableenv().ref_weg = 300;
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

// A closed meld at rest keeps its mirror image (each card's back, once) while it does not fade
// and the detail is not the lowest; an open meld at rest has none. A fading closed meld of the
// seat on turn keeps it too, fainter while the pointer is off the hand (its alpha below 1);
// a marked meld (of a seat the one on turn may not lay off onto) loses it.
TEST_F(ClosedMelds, AClosedMeldIsMirroredWhileItDoesNotFade) {
  struct Case {
    const char* what;
    int fade, owner, detail;
    bool mirrored;
  };
  const Case cases[] = {
      {"no fading", 1, 1, 4, true},
      {"no fading, lowest detail", 1, 1, 1, false},
      {"seat on turn, fading", 4, 1, 4, true},
      {"a seat that may not be laid onto, fading", 4, 2, 4, false},
      {"that seat without fading", 1, 2, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    glu::stacks()[12].anz = 0;
    central::k12().clear();
    laymeld(8, c.owner);
    laymeld(4, 1);
    inplay(c.fade);
    app_->appopt.detail3d = c.detail;
    const std::map<int, Mirrored> m = mirrored();
    for (int slot = 1; slot <= 12; ++slot) {
      const auto it = m.find(slot);
      const int draws = it == m.end() ? 0 : it->second.draws;
      EXPECT_EQ(draws, c.mirrored && slot <= 8 ? 1 : 0) << "slot " << slot;
    }
  }
  // The seat on turn's closed meld fades while the pointer is off the hand: its reflection
  // is fainter than while the pointer is on a hand card.
  glu::stacks()[12].anz = 0;
  central::k12().clear();
  laymeld(8, 1);
  inplay(4);
  app_->appopt.detail3d = 4;
  glu::tvs().hoverlevels[3] = 1;
  const float bright = mirrored()[4].alpha;
  glu::tvs().hoverlevels[3] = 0;
  const float faint = mirrored()[4].alpha;
  EXPECT_GT(bright, 0.3f);
  EXPECT_LT(faint + 0.1f, bright);
}

// A meld card on its way (laid off or taken back) is mirrored by its back, once, unless its
// meld is marked; a card at rest beside it in an open meld is not.
TEST_F(ClosedMelds, AMeldCardOnItsWayIsMirroredUnlessItsMeldIsMarked) {
  for (const int owner : {1, 2}) {
    SCOPED_TRACE("owner " + std::to_string(owner));
    glu::stacks()[12].anz = 0;
    central::k12().clear();
    laymeld(4, owner);
    inplay(4);
    app_->appopt.detail3d = 4;
    typen::TCardMotion& mo = glu::stacks()[12].slot[2].motion;
    mo.active = 1;
    mo.kind = glu::mkFlight;
    mo.progress = 0.5f;
    mo.fromstack = 1;
    mo.tostack = 12;
    mo.toindex = 2;
    const std::map<int, Mirrored> m = mirrored();
    const auto draws = [&](int slot) { return m.count(slot) ? m.at(slot).draws : 0; };
    EXPECT_EQ(draws(2), owner == 1 ? 1 : 0);
    EXPECT_EQ(draws(1), 0);
    EXPECT_EQ(draws(3), 0);
  }
}

}  // namespace
