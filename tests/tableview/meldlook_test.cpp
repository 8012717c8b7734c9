// The meld table's look in whole frames drawn offscreen: Canasta at four seats, Rommé at four
// and Gin Rummy at two, at 1024x600 and 1280x720, with the hands dealt, the talon, the discard
// pile and melds of every seat. The melds lie apart from each other and from the hands, the
// talon counts its last ten cards, a meld of another seat names its owner, the melds the seat
// on turn may not lay off onto fade, and a lay-off glides. Written as
// screenshots/meldlook_<game>_<width>.png for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/envparam.h"
#include "core/gamehooks.h"
#include "core/k12container.h"
#include "core/outside.h"
#include "games/canasta/canasta.h"
#include "games/canasta/canasta_hooks.h"
#include "games/romme/romme.h"
#include "games/romme/romme_hooks.h"
#include "games/romme/romme_options.h"
#include "tableview/carddraw.h"
#include "tableview/meldeffects.h"
#include "tableview/picking.h"
#include "tableview/plates.h"
#include "tableview/tableenv.h"
#include "tableview/tablegeometry.h"
#include "tableview/tablelayout.h"
#include "tableview/viewstate.h"
#include "tests/core/coretest.h"
#include "tests/tableview/cardtable.h"
#include "tests/tableview/meldscene.h"
#include "tests/tableview/tablescene.h"

namespace {

using meldscene::Game;
using meldscene::View;
using meldscene::name;

// The framework's 3-D text calls: the texts drawn.
class OwnerTexts : public glu::TPlateCalls {
 public:
  std::vector<std::string> texts;
  void panel(int, float, int, int) override {}
  void text3d(const std::string& text, float, float) override { texts.push_back(text); }
  void quad(int32_t, int, float) override {}
  float textwidth(const std::string& text) override { return static_cast<float>(text.size()); }
  void bindfont() override {}
  void setfont(int) override {}
  void scale(float, float, float) override {}
  void labelcolour(float rgba[4]) override {
    for (int i = 0; i < 4; ++i) rgba[i] = 1.0f;
  }
};

class MeldLook : public meldscene::MeldScene {
 protected:
  void TearDown() override {
    glu::setplatecalls(nullptr);
    MeldScene::TearDown();
  }
  // A hand in play, seat 1 on turn.
  void start(Game g, int width, int height, View v = View::normal) {
    open(g, v, width, height, g == Game::gin ? 2 : 4);
    auto& cg = central::cg();
    cg.gs.phase = 4;
    cg.gs.substep = 3;
    cg.gs.akspieler = 1;
    // The card size the program gives the normal card size option.
    float factor = 0;
    cg.setcardscale(envrules::cardscale(2, central::currenthooks().display, v != View::side, factor));
    game_ = g;
  }
  static void fill(int stack, int n, int suit0) {
    typen::TSpieler& t = glu::stacks()[stack];
    t.anz = n;
    for (int i = 1; i <= n; ++i) {
      t.slot[i] = typen::TCardSlot{};
      t.slot[i].card.suit = uint8_t((suit0 + i) % 4 + 1);
      t.slot[i].card.rank = uint8_t(i % 8 + 1);
    }
  }
  // Hands, talon and discard pile as in a running hand, laid out anew.
  void deal(int hand, int talon) {
    for (int s = 1; s <= central::cg().players; ++s) fill(s, hand, s);
    fill(11, talon, 0);
    fill(13, 5, 2);
    glu::stacks()[13].slot[3].card.rank = typen::r2;
    glu::stacks()[13].slot[5].card.rank = typen::rJoker;
    glu::layouttable(false);
  }
  // Every seat's melds: three of seat 1's side and two of every other seat.
  void laymelds() {
    laymeld(1, 3, 1, 4);
    laymeld(1, 2, 3, 3);
    laymeld(1, 1, 2, 5);
    for (int s = 2; s <= central::cg().players; ++s) {
      laymeld(s, s % 4 + 1, s, 3);
      laymeld(s, (s + 1) % 4 + 1, s + 2, s == 3 ? 7 : 4);
    }
  }
  // The screen boxes of every card of the melds, per meld: the corners of each card.
  struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void add(float x, float y) {
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  };
  static Box cardbox(int stack, int i) {
    Box b;
    for (const float u : {0.0f, 1.0f})
      for (const float v : {0.0f, 1.0f}) {
        float x = 0, y = 0;
        EXPECT_TRUE(glu::cardscreenpoint(stack, i, u, v, x, y)) << stack << " " << i;
        b.add(x, y);
      }
    return b;
  }
  std::string shot(const std::string& what) {
    const std::string file = "screenshots/meldlook_" + std::string(name(game_)) + "_" + what + ".png";
    scene.draw(5);
    EXPECT_TRUE(testsupport::write_png(file, tabletest::grabframe(scene.width(), scene.height())));
    return file;
  }

  Game game_ = Game::canasta;
};

// The melds of every seat lie inside the window, on the table above the human's hand, and the
// first cards of two melds never lie on each other.
TEST_F(MeldLook, MeldsLieApartInsideTheWindowAtBothSizes) {
  struct Case {
    Game game;
    int width, height;
    View view = View::normal;
  };
  for (const Case c : {Case{Game::canasta, 1024, 600}, Case{Game::canasta, 1280, 720}, Case{Game::romme, 1024, 600},
                       Case{Game::romme, 1280, 720}, Case{Game::gin, 1024, 600}, Case{Game::gin, 1280, 720},
                       Case{Game::canasta, 1024, 600, View::top}, Case{Game::romme, 1024, 600, View::top}}) {
    const std::string what = std::to_string(c.width) + (c.view == View::top ? "_top" : "");
    SCOPED_TRACE(std::string(name(c.game)) + " " + what);
    start(c.game, c.width, c.height, c.view);
    deal(c.game == Game::canasta ? 11 : 10, 8);
    laymelds();
    shot(what);
    const typen::TSpieler& t = glu::stacks()[12];
    // The discard pile's top card lies clear of the first cards of the melds.
    const Box pile = cardbox(13, glu::stacks()[13].anz);
    std::vector<std::pair<int, Box>> firsts;
    for (int i = 1; i <= t.anz; ++i) {
      const Box b = cardbox(12, i);
      EXPECT_GE(b.x0, 0) << i;
      EXPECT_LE(b.x1, c.width) << i;
      EXPECT_GE(b.y0, 0) << i;
      if (t.slot[i].pos.meldplace == 1) firsts.emplace_back(i, b);
      const float w = b.x1 - b.x0;
      EXPECT_FALSE(pile.x1 > b.x0 + w / 3 && pile.x0 < b.x1 - w / 3 && pile.y1 > b.y0 + 4 && pile.y0 < b.y1 - 4)
          << "the discard pile lies on meld card " << i;
    }
    // A meld's first card shows at least a third of its width beside any other meld's.
    for (size_t a = 0; a < firsts.size(); ++a)
      for (size_t b = a + 1; b < firsts.size(); ++b) {
        const Box &p = firsts[a].second, &q = firsts[b].second;
        const float w = std::min(p.x1 - p.x0, q.x1 - q.x0), h = std::min(p.y1 - p.y0, q.y1 - q.y0);
        const float dx = std::abs(p.x0 - q.x0), dy = std::abs(p.y0 - q.y0);
        EXPECT_TRUE(dx > w / 3 || dy > h / 3)
            << "melds at slots " << firsts[a].first << " and " << firsts[b].first << " lie on each other";
      }
    // The melds lie above the human's hand.
    const Box hand = cardbox(1, 1);
    for (const auto& [i, b] : firsts) EXPECT_LT(b.y0, hand.y0) << i;
  }
}

}  // namespace

namespace {

// Seat 1 lays a card off onto meld `m` (its cards at places 1..n) from hand slot `slot`, the
// card taking place `place` of the new meld; the meld's old cards take the places `moved`.
void pendinglayoff(int m, int slot, int place, const std::vector<int>& moved, float progress) {
  central::Tk12Container& t = central::k12();
  typen::THand sel, in, old;
  sel.anz = in.anz = 1;
  sel.k[1].tag = uint16_t(slot);
  in.k[1].tag = uint16_t(place);
  old.anz = static_cast<int>(moved.size());
  for (int q = 1; q <= old.anz; ++q) old.k[q].tag = uint16_t(moved[q - 1]);
  t.pendmeld = m;
  t.work[central::workhandslots] = sel;
  t.work[central::worklayoff] = in;
  t.work[central::workoldmeld] = old;
  t.layoffsrc = 1;
  t.layoffslot = slot;
  t.layoffpending = 1;
  t.layoffprogress = progress;
  t.jokerswap = 0;
}

}  // namespace

// The talon counts its last ten cards on its top card's back; while the top card flies off,
// the card below it carries the count. A meld of another seat names its owner. Drawn in whole
// frames, the texts as the table view hands them to the 3-D text.
TEST_F(MeldLook, TheTalonCountsDownAndMeldsNameTheirOwners) {
  start(Game::canasta, 1024, 600);
  OwnerTexts texts;
  glu::setplatecalls(&texts);
  glu::tableenv().text3d = true;
  deal(11, 12);
  laymelds();
  const auto drawn = [&](const std::string& what) {
    texts.texts.clear();
    shot(what);
    std::vector<std::string> out = texts.texts;
    std::sort(out.begin(), out.end());
    return out;
  };
  using Texts = std::vector<std::string>;
  // Seats 2 to 4 own two melds each; twelve cards in the talon show no count.
  EXPECT_EQ(drawn("count12"), (Texts{"2", "2", "3", "3", "4", "4"}));
  struct Case {
    int cards;
    bool topflies;
    std::string count;
  };
  for (const Case& c : {Case{11, false, ""}, Case{10, false, "10"}, Case{10, true, "9"}, Case{3, false, "3"},
                       Case{1, false, "1"}}) {
    SCOPED_TRACE(std::to_string(c.cards) + (c.topflies ? " flying" : ""));
    glu::stacks()[11].anz = c.cards;
    for (int i = 1; i <= c.cards; ++i) glu::stacks()[11].slot[i].motion = typen::TCardMotion{};
    if (c.topflies) {
      typen::TCardMotion& top = glu::stacks()[11].slot[c.cards].motion;
      top.active = 1;
      top.kind = glu::mkFlight;
      top.progress = 0.5f;
      top.tostack = 1;
      top.toindex = 12;
    }
    Texts expected{"2", "2", "3", "3", "4", "4"};
    if (!c.count.empty()) expected.push_back(c.count);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(drawn("count" + std::to_string(c.cards) + (c.topflies ? "flying" : "")), expected);
  }
  glu::tableenv().text3d = false;
}

// The melds the seat on turn may not lay off onto are marked while the hand is in play and
// the player's fade option is on; Rommé lets them shine while cards may go onto others' melds.
// How strongly a meld fades follows the pointer over the hand (the hover level h of the seat
// on turn): the melds it may lay off onto rise from 0.7 to full with h, the marked melds of the
// side of the seat before it (seat 4) sink from full to 0.7, every other marked meld stays at
// 0.7. Checked per slot and, for a card of seat 1's and of seat 2's first meld, in the frame
// against the same frame without fading.
TEST_F(MeldLook, TheMeldsFadeByThePointerOverTheHand) {
  int n = 0;
  struct Case {
    Game game;
    int fade;
    bool othersallowed;
    int substep;
    bool teams;
    std::vector<int> dimmedowners, beforeside;
  };
  for (const Case& c :
       {Case{Game::romme, 2, false, 3, false, {2, 3, 4}, {4}}, Case{Game::romme, 1, false, 3, false, {}, {}},
        Case{Game::romme, 2, true, 3, false, {}, {}}, Case{Game::romme, 2, false, 10, false, {}, {}},
        Case{Game::canasta, 4, false, 3, false, {2, 3, 4}, {4}}, Case{Game::canasta, 4, false, 3, true, {2, 4}, {2, 4}},
        Case{Game::canasta, 4, false, 9, true, {}, {}}}) {
    for (const float h : {0.0f, 1.0f}) {
      SCOPED_TRACE(std::string(name(c.game)) + " fade " + std::to_string(c.fade) + " substep " +
                   std::to_string(c.substep) + (c.teams ? " teams" : "") + (c.othersallowed ? " others" : "") +
                   " hover " + std::to_string(h));
      start(c.game, 1024, 600);
      central::screenmode() = 1;
      options_.fadeoption = c.fade;
      if (c.game == Game::romme) romme::block().layoffothers = c.othersallowed ? 1 : 0;
      if (c.game == Game::canasta) {
        canasta::block().teamplay = c.teams ? 1 : 0;
        for (int s = 1; s <= 6; ++s) canasta::block().team[s] = c.teams ? (s - 1) % 2 + 1 : s;
      }
      central::cg().gs.substep = c.substep;
      deal(10, 8);
      laymelds();
      // The pointer on hand card 3 (its hover level h).
      glu::tvs().hoverlevels[3] = h;
      const typen::TSpieler& t = glu::stacks()[12];
      const auto in = [](const std::vector<int>& v, int owner) { return std::find(v.begin(), v.end(), owner) != v.end(); };
      const bool fading = !c.dimmedowners.empty();
      std::vector<float> alpha(size_t(t.anz) + 1, 1.0f);
      for (int i = 1; i <= t.anz; ++i) {
        const int owner = central::k12().melds[t.slot[i].pos.meldid].owner;
        const bool dimmed = in(c.dimmedowners, owner);
        EXPECT_EQ(glu::melddimmed(i), dimmed) << "slot " << i << " of seat " << owner;
        if (fading) alpha[size_t(i)] = !dimmed ? 0.7f + 0.3f * h : in(c.beforeside, owner) ? 1 - 0.3f * h : 0.7f;
        EXPECT_FLOAT_EQ(glu::meldfadealpha(i, dimmed), alpha[size_t(i)]) << "slot " << i << " of seat " << owner;
      }
      shot("dim" + std::to_string(++n));
      const auto faded = tabletest::grabframe(scene.width(), scene.height());
      options_.fadeoption = 1;
      scene.draw(5);
      const auto plain = tabletest::grabframe(scene.width(), scene.height());
      options_.fadeoption = c.fade;
      // Slot 1: seat 1's first meld; slot 13: seat 2's first meld (its first card, uncovered).
      for (const int slot : {1, 13}) {
        float cx = 0, cy = 0;
        ASSERT_TRUE(glu::cardscreenpoint(12, slot, 0.3f, 0.5f, cx, cy));
        const auto brightness = [&](const testsupport::Picture& pic) {
          const uint8_t* px = pic.at(int(cx), int(cy));
          return px[0] + px[1] + px[2];
        };
        if (alpha[size_t(slot)] < 1)
          EXPECT_LT(brightness(faded) + 60, brightness(plain)) << "slot " << slot << ": a fading meld is drawn darker";
        else
          EXPECT_EQ(brightness(faded), brightness(plain)) << "slot " << slot;
      }
    }
  }
}

// Rommé's own answers to whether the unplayable cards dim, in their order.
TEST_F(MeldLook, RommesDimmingAnswers) {
  start(Game::romme, 1024, 600);
  struct Case {
    int fade;
    bool others, gin, knocked, discarded;
    int substep, stack;
    bool dim;
  };
  for (const Case& c : {Case{2, false, false, false, false, 3, 1, true}, Case{1, false, false, false, false, 3, 1, false},
                        Case{2, true, false, false, false, 6, 1, false}, Case{1, false, false, false, false, 6, 1, true},
                        Case{1, false, false, false, false, 6, 12, false}, Case{1, false, true, true, false, 9, 1, true},
                        Case{1, false, true, true, true, 2, 1, false}}) {
    SCOPED_TRACE(::testing::Message() << "fade " << c.fade << " others " << c.others << " gin " << c.gin << " knocked "
                                      << c.knocked << " discarded " << c.discarded << " substep " << c.substep);
    options_.fadeoption = c.fade;
    romme::block().ginrummy = c.gin ? 1 : 0;
    romme::block().layoffothers = c.others ? 1 : 0;
    romme::block().layoffknock = c.others ? 1 : 0;
    romme::block().knocked = c.knocked ? 1 : 0;
    romme::block().knockdiscarded = c.discarded ? 1 : 0;
    central::cg().gs.substep = c.substep;
    EXPECT_EQ(glu::dimunplayable(c.stack), c.dim) << "stack " << c.stack;
  }
}

// While a card is laid off, the receiving meld's cards glide from their old places to their
// new ones: a card that makes room rises on the way, one that keeps its place or moves down
// the meld glides flat. The other melds only move with the row.
TEST_F(MeldLook, ALayOffGlidesTheMeldOpenAndOnlyCardsMovingUpRise) {
  start(Game::romme, 1280, 720);
  deal(10, 8);
  const int other = laymeld(2, 1, 2, 3);
  const int m = laymeld(2, 3, 1, 4);  // slots 4..7
  const float p = 0.5f;
  // The card laid in takes place 2: the old places 1, 2, 3, 4 become 1, 3, 4, 5 — but the
  // table of cases crafts one that moves down the meld as well.
  pendinglayoff(m, 3, 2, {1, 3, 4, 2}, p);
  shot("layoff");
  struct Case {
    int slot, oldplace, newplace;
  };
  for (const Case c : {Case{4, 1, 1}, Case{5, 2, 3}, Case{6, 3, 4}, Case{7, 4, 2}}) {
    SCOPED_TRACE("slot " + std::to_string(c.slot));
    glu::stacks()[12].slot[c.slot].motion.active = 1;
    glu::TMeldGlide g;
    ASSERT_TRUE(glu::meldglide(c.slot, false, g));
    EXPECT_TRUE(g.receiving);
    EXPECT_EQ(glu::stacks()[12].slot[c.slot].motion.active, 0) << "its own motion stops";
    typen::TCardPlace a{}, b{};
    central::k12().meldcardplace(m, c.oldplace, a, false, c.slot);
    central::k12().meldcardplace(m, c.newplace, b, true, c.slot);
    EXPECT_NEAR(g.x, a.x * (1 - p) + b.x * p, 0.01f);
    const float flat = a.z * (1 - p) + b.z * p;
    if (c.newplace > c.oldplace)
      EXPECT_GT(g.z, flat + 100) << "it rises as it makes room";
    else
      EXPECT_NEAR(g.z, flat, 0.01f) << "it glides without rising";
  }
  // Another meld moves with the row only, its cards at their places.
  glu::TMeldGlide g;
  ASSERT_TRUE(glu::meldglide(1, false, g));
  EXPECT_FALSE(g.receiving);
  EXPECT_EQ(central::k12().melds[other].owner, 2);
  // At the start and the end of the glide the meld lies where the meld table puts it.
  for (const float q : {0.0f, 1.0f}) {
    pendinglayoff(m, 3, 2, {1, 3, 4, 5}, q);
    float place[6];
    central::k12().meldcardpos(m, q > 0, place, q > 0 ? 2 : 1);
    ASSERT_TRUE(glu::meldglide(5, false, g));
    EXPECT_NEAR(g.place.x, place[0], 0.01f) << q;
    EXPECT_NEAR(g.place.z, place[2], 0.01f) << q;
  }
  central::k12().layoffpending = 0;
  EXPECT_FALSE(glu::meldglide(5, false, g)) << "no lay-off, no glide";
}

// A card laid off onto a meld arcs in: higher the further into the meld it goes, from a little
// way into its flight (Canasta a little later), higher still in Canasta for a natural card
// that goes with wild cards; nothing for a card from elsewhere or to another stack.
TEST_F(MeldLook, ACardLaidOffArcsIntoTheMeld) {
  for (const Game g : {Game::romme, Game::canasta}) {
    SCOPED_TRACE(name(g));
    start(g, 1024, 600);
    const int m = laymeld(1, 3, 1, 3);
    typen::TCard natural;
    natural.suit = 3;
    natural.rank = 5;
    // Laid at the end (place 4, beyond every old card) or the front (place 1).
    pendinglayoff(m, 6, 4, {1, 2, 3}, 0.3f);
    const float end = glu::meldflightrise(1, 6, 12, natural, 0.5f);
    pendinglayoff(m, 6, 1, {2, 3, 4}, 0.3f);
    const float front = glu::meldflightrise(1, 6, 12, natural, 0.5f);
    EXPECT_GT(end, front);
    EXPECT_EQ(front, 0) << "the front place needs no arc over the meld";
    pendinglayoff(m, 6, 4, {1, 2, 3}, 0.3f);
    EXPECT_EQ(glu::meldflightrise(1, 6, 12, natural, 0.0f), 0);
    EXPECT_EQ(glu::meldflightrise(2, 6, 12, natural, 0.5f), 0) << "another stack's card";
    EXPECT_EQ(glu::meldflightrise(1, 6, 13, natural, 0.5f), 0) << "a card to the discard pile";
    EXPECT_EQ(glu::meldflightrise(1, 5, 12, natural, 0.5f), 0) << "a hand card not laid off";
    const float early = glu::meldflightrise(1, 6, 12, natural, 0.08f);
    if (g == Game::romme)
      EXPECT_GT(early, 0);
    else
      EXPECT_EQ(early, 0) << "Canasta's arc starts later";
    if (g == Game::canasta) {
      typen::TCard joker;
      joker.suit = 1;
      joker.rank = typen::rJoker;
      central::cg().gs.bl.selhand.anz = 2;
      central::cg().gs.bl.selhand.k[1] = natural;
      central::cg().gs.bl.selhand.k[2] = joker;
      EXPECT_GT(glu::meldflightrise(1, 6, 12, natural, 0.5f), end) << "a natural card going with a joker";
      EXPECT_EQ(glu::meldflightrise(1, 6, 12, joker, 0.5f), end) << "the joker itself";
      central::cg().gs.bl.selhand.anz = 0;
    }
    central::k12().layoffpending = 0;
  }
}

// In the side view every meld stands on an underlay: the table behind a meld's lower edge
// darkens. Pictures
// of both games for a person to look at.
TEST_F(MeldLook, MeldsStandOnAnUnderlayInTheSideView) {
  for (const Game g : {Game::canasta, Game::romme}) {
    SCOPED_TRACE(name(g));
    start(g, 1280, 720, View::side);
    deal(11, 8);
    laymelds();
    shot("side");
    const auto with = tabletest::grabframe(scene.width(), scene.height());
    // The same frame from a look without the meld effects.
    auto plain = std::make_shared<central::TTableLook>(central::tablelook());
    plain->cards.meldeffects = false;
    const auto saved = central::gamehooks(central::cg().gameid).table;
    central::gamerecord(central::cg().gameid).table = plain;
    scene.draw(5);
    const auto without = tabletest::grabframe(scene.width(), scene.height());
    central::gamerecord(central::cg().gameid).table = saved;
    int darker = 0, lighter = 0;
    for (int y = 0; y < scene.height(); y += 2)
      for (int x = 0; x < scene.width(); x += 2) {
        const uint8_t *a = with.at(x, y), *b = without.at(x, y);
        const int d = (a[0] + a[1] + a[2]) - (b[0] + b[1] + b[2]);
        darker += d < -40 ? 1 : 0;
        lighter += d > 40 ? 1 : 0;
      }
    EXPECT_GT(darker, 400) << "the underlays darken the table";
    EXPECT_LT(lighter, darker / 10) << "and change nothing else";
  }
}
