// The computer's meld search: its candidates (groups with a joker, runs with one joker), the
// first meld's minimum on the first step only, plans that keep a card to discard, the full
// buffer, a full table, and the chosen plan giving a joker back.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/romme/rommeki.h"
#include "tests/games/romme/rommeflow.h"

namespace rommetest {
namespace {

class RommeSearch : public Flow {
 protected:
  rommeki::TSearch searchfor(const std::string& hand, int depth = 8) {
    fill(1, hand);
    gs().akspieler = 1;
    return rommeki::startsearch(romme::handids(1), depth);
  }
  static bool firststep(const rommeki::TSearch& s, const std::string& cards) {
    for (const auto& p : s.plans)
      if (show(p.step[0].cards) == cards) return true;
    return false;
  }
  static int jokers(const typen::THand& h) {
    int n = 0;
    for (int i = 1; i <= h.anz; ++i) n += romme::isjoker(h.k[i]) ? 1 : 0;
    return n;
  }
};

TEST_F(RommeSearch, AGroupTakesTheJokerAndTheChosenPlanGivesItBack) {
  block().dupsuits = 1;  // a group of five
  rommeki::TSearch s = searchfor("7c 7s 7h 7d *1 Kd 2s");
  EXPECT_TRUE(firststep(s, "7c 7s 7h 7d *1"));
  const auto plan = rommeki::chooseplan(s, 7);
  ASSERT_TRUE(plan);
  EXPECT_EQ(show(plan->step[0].cards), "7c 7s 7h 7d");
  EXPECT_EQ(plan->step[0].points, 20);
}

// A joker goes onto another seat's meld only with few cards left: with positive scoring once
// the seat holds two cards (so that it can go out), with penalty points also under pressure.
TEST_F(RommeSearch, AJokerGoesOntoAnothersMeldOnlyToGoOutOrUnderPressure) {
  struct Case {
    bool plus;
    const char* hand;
    int pressure;
    bool may;
  };
  const Case cases[] = {
      {true, "*1 3h", 0, true},   {true, "*1 3h 2h", 30, false}, {false, "*1 3h", 0, true},
      {false, "*1 3h 2h", 18, false}, {false, "*1 3h 2h", 19, true},
  };
  const typen::TCard joker = card("*1");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + (c.plus ? " plus" : " minus") + " " + std::to_string(c.pressure));
    block().pluspoints = c.plus ? 1 : 0;
    fill(1, c.hand);
    rommeki::TSearch s;
    s.seat = 1;
    s.pressure = c.pressure;
    EXPECT_EQ(rommeki::maylayoffonmeld(s, rommeki::TSnapMeld{cards("Jc Qc Kc"), 2, 21}, joker), c.may);
  }
  block().layoffothers = 0;
  rommeki::TSearch s;
  s.seat = 1;
  EXPECT_FALSE(rommeki::maylayoffonmeld(s, rommeki::TSnapMeld{cards("Jc Qc Kc"), 2, 21}, joker));
}

TEST_F(RommeSearch, ARunHoldsOneJokerAndEndsAtTheNextGap) {
  rommeki::TSearch s = searchfor("5h 7h 9h *1 *2 Kd Qs");
  EXPECT_TRUE(firststep(s, "5h *1 7h"));
  for (const auto& p : s.plans)
    for (int k = 0; k < p.count; ++k) EXPECT_LE(jokers(p.step[size_t(k)].cards), 1) << show(p.step[size_t(k)].cards);
}

TEST_F(RommeSearch, TheFirstMeldsMinimumHoldsForTheFirstStepOnly) {
  block().minmeld = 40;
  rommeki::TSearch s = searchfor("Tc Td Th Js Qs Ks As 4d");
  EXPECT_FALSE(firststep(s, "Tc Td Th"));
  EXPECT_TRUE(firststep(s, "Js Qs Ks As"));
  bool follows = false;
  for (const auto& p : s.plans)
    follows = follows || (p.count >= 2 && show(p.step[0].cards) == "Js Qs Ks As" && show(p.step[1].cards) == "Tc Td Th");
  EXPECT_TRUE(follows);
}

TEST_F(RommeSearch, RommeKeepsACardToDiscardGinRummyMaySpendThemAll) {
  for (const bool gin : {false, true}) {
    SCOPED_TRACE(gin);
    start(gin, 2);
    rommeki::TSearch s = searchfor("7c 8c 9c Kd Ks Kh");
    int most = 0;
    for (const auto& p : s.plans) most = std::max(most, int(p.cards));
    EXPECT_EQ(most, gin ? 6 : 3);
    const auto plan = rommeki::chooseplan(s, 6);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->cards, gin ? 6 : 3);
  }
}

TEST_F(RommeSearch, TheBeginnersSearchFindsTheFirstStepsOnly) {
  fill(1, "Tc Td Th Js Qs Ks As 4d 5c");
  laymeld(1, "7h 8h 9h");  // a seat lays off only once it has a meld
  laymeld(2, "2c 3c 4c");
  gs().akspieler = 1;
  const rommeki::TSearch deep = rommeki::startsearch(romme::handids(1), 8);
  const rommeki::TSearch simple = rommeki::simplesearch(romme::handids(1));
  std::set<std::string> first, once;
  for (const auto& p : deep.plans)
    if (p.count == 1) first.insert(std::to_string(p.step[0].kind) + show(p.step[0].cards));
  for (const auto& p : simple.plans) {
    EXPECT_EQ(p.count, 1);
    once.insert(std::to_string(p.step[0].kind) + show(p.step[0].cards));
  }
  EXPECT_EQ(once, first);
  EXPECT_TRUE(once.count("1" + std::string("5c")));  // laid off onto the other seat's run
}

TEST_F(RommeSearch, TheBufferEndsAtTwoHundredPlans) {
  block().dupsuits = 1;
  rommeki::TSearch s = searchfor("2c 3c 4c 5c 6c 7c 8c 9c 2d 3d 4d 5d 6d 7d *1");
  EXPECT_EQ(int(s.plans.size()), rommeki::maxplans);
  for (const auto& p : s.plans) {
    EXPECT_LE(p.count, rommeki::maxsteps);
    EXPECT_GE(p.count, 1);
  }
}

// The draw asks whether the pile's card lets a plan place more cards, counting the plans
// instead of keeping them and stopping once the answer is plain: its answer is the kept
// plans' answer, also where a plan lays a card into a joker's place and lays the joker
// again, and where the buffer is full.
TEST_F(RommeSearch, TheDrawsCountedSearchAgreesWithTheKeptPlans) {
  struct Case {
    const char* hand;
    const char* own;     // seat 1's meld on the table, "" for none
    const char* others;  // seat 2's meld
    const char* extra;
  };
  const Case cases[] = {
      {"7c 8c 2d 5s Qh Jd 4s Kh 3d 8s Ac 6h Th", "", "", "9c"},
      {"7c 8c 2d 5s Qh Jd 4s Kh 3d 8s Ac 6h Th", "", "", "2s"},
      {"8h 5c 6c 2d", "7h *1 9h", "Jc Qc Kc", "Ac"},
      {"8h 5c 6c 2d", "7h *1 9h", "Jc Qc Kc", "9s"},
      {"8h Tc 9c 8c 2d", "7h *1 9h", "Jc Qc Kc", "2s"},
      {"8h Tc 9c 8c 2d", "7h *1 9h", "Jc Qc Kc", "7c"},
      {"8h Tc 9c 2d", "7h *1 9h", "Jc Qc Kc", "8c"},
      {"5c 4d As 9c Kd Qh", "2c 3c 4c", "5d 6d 7d", "Ks"},
      {"2c 3c 4c 5c 6c 7c 8c 9c 2d 3d 4d 5d 6d 7d", "", "", "*1"},
      {"2c 3c 4c 5c 6c 7c 8c 9c 2d 3d 4d 5d 6d", "", "", "7d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + " + " + c.extra);
    start(false, 3);
    block().dupsuits = 1;
    if (*c.own) laymeld(1, c.own);
    if (*c.others) laymeld(2, c.others);
    fill(1, c.hand);
    gs().akspieler = 1;
    const typen::THand hand = romme::handids(1);
    typen::TCard extra = card(c.extra);
    extra.tag = uint16_t(romme::pile * 50 + 1);
    typen::THand with = hand;
    skat_1::handaddk(with, extra);
    for (const int pressure : {0, 20}) {
      const bool more = rommeki::mostcards(rommeki::startsearch(with, 8, pressure)) >
                        rommeki::mostcards(rommeki::startsearch(hand, 8, pressure));
      EXPECT_EQ(rommeki::placesmore(hand, extra, 8, pressure), more) << "pressure " << pressure;
    }
  }
}

// The search keeps the answers of its lay-off questions (how a card fits onto a meld, its best
// way) in the block's store by the meld's cards, from one search to the next. The rules change
// under a store that holds answers (Rommé to Gin Rummy, around the corner, another joker
// value): each search finds the plans, and the draw's counted search its answer, that a store
// that knows nothing finds, never by an answer of the rules before.
TEST_F(RommeSearch, TheLayOffAnswersNeverOutliveTheRules) {
  struct Rules {
    bool gin, corner;
    int joker;
  };
  const Rules rules[] = {{false, false, 15}, {true, false, 15}, {false, true, 15}, {false, false, 25}, {true, false, 15}};
  const char* const hands[] = {"Ac 2c 5d 9s", "8h 2h 6h Ts", "Ac 2h 8h 6h Td *2"};
  start(false, 2);
  laymeld(1, "Jc Qc Kc");  // seat 1 may lay off
  laymeld(2, "3h 4h 5h");
  laymeld(2, "7h *1 9h");
  gs().akspieler = 1;
  // Each plan's steps (kind, cards, meld, slot, points), and whether the pile's 3c lets a
  // plan place more cards, for each hand under each rules.
  const auto plans = [&](bool fresh) {
    std::vector<std::vector<std::string>> out;
    for (const Rules& r : rules) {
      block().ginrummy = r.gin ? 1 : 0;
      block().corner = r.corner ? 1 : 0;
      block().jokervalue = r.joker;
      romme::buildweights();
      for (const char* hand : hands) {
        fill(1, hand);
        if (fresh) block().kistore.clear();
        std::vector<std::string> found;
        for (const auto& p : rommeki::startsearch(romme::handids(1), 8, 20).plans) {
          std::string text;
          for (int k = 0; k < p.count; ++k) {
            const rommeki::TPlanStep& st = p.step[size_t(k)];
            text += std::to_string(st.kind) + ":" + show(st.cards) + "@" + std::to_string(st.meld) + "/" +
                    std::to_string(st.slot) + "=" + std::to_string(st.points) + " ";
          }
          found.push_back(text);
        }
        if (fresh) block().kistore.clear();
        typen::TCard extra = card("3c");
        extra.tag = uint16_t(romme::pile * 50 + 1);
        found.push_back(rommeki::placesmore(romme::handids(1), extra, 8, 20) ? "more" : "not more");
        out.push_back(found);
      }
    }
    return out;
  };
  const std::vector<std::vector<std::string>> fresh = plans(true);
  block().kistore.clear();
  const std::vector<std::vector<std::string>> kept = plans(false);
  EXPECT_EQ(kept, fresh);
  // The store held rows of answers; a copy of the block starts with none.
  EXPECT_FALSE(block().kistore.fits.keys.empty());
  const central::TRommeBlock copy = block();
  EXPECT_TRUE(copy.kistore.fits.keys.empty());
  // The rules give each hand other plans: a stale answer would show.
  const size_t n = std::size(hands);
  for (size_t h = 0; h < n; ++h) {
    bool differ = false;
    for (size_t k = h + n; k < fresh.size(); k += n) differ = differ || fresh[k] != fresh[h];
    EXPECT_TRUE(differ) << hands[h];
  }
}

TEST_F(RommeSearch, AFullTableIsSearched) {
  start(false, 6);
  // As many melds as three decks make: twenty of seat 1's side and thirty-five of the
  // others', three cards each, every card slot of the table in use.
  const char* const runs[] = {"2c 3c 4c", "5d 6d 7d", "8h 9h Th", "Js Qs Ks"};
  for (int m = 0; m < 20; ++m) laymeld(1, runs[m % 4]);
  for (int m = 0; m < 35; ++m) laymeld(2 + m % 5, runs[m % 4]);
  ASSERT_EQ(count(romme::table), 165);
  rommeki::TSearch s = searchfor("5c 4d As 9c Kd Qh");
  EXPECT_FALSE(s.plans.empty());
  EXPECT_LE(int(s.plans.size()), rommeki::maxplans);
  bool layoff = false;
  for (const auto& p : s.plans) layoff = layoff || p.step[0].kind == 1;
  EXPECT_TRUE(layoff);
}

}  // namespace
}  // namespace rommetest

namespace rommetest {
namespace {

// Seats that follow the search's chosen plan step by step through the real step: the plans
// the search finds are moves the rules take, and a hand played so keeps every card in one
// place and only legal melds on the table.
class PlanPlay : public RommeSearch {
 protected:
  // The hand slots of a step's cards (tagged with card ids) as a posted selection.
  static void selectstep(int seat, const typen::THand& cards) {
    typen::THand sel;
    for (int k = 1; k <= cards.anz; ++k)
      for (int i = 1; i <= count(seat); ++i)
        if (romme::cardid(seat, i) == cards.k[k].tag) {
          typen::TCard c = glu::stacks()[seat].slot[i].card;
          c.tag = uint16_t(i);
          skat_1::handaddk(sel, c);
        }
    cg().postmove(central::mtselection, 0, 0, &sel, false);
  }
  void meldphase(int seat) {
    rommeki::TSearch s = rommeki::startsearch(romme::handids(seat), 8);
    const auto plan = rommeki::chooseplan(s, count(seat));
    if (!plan || ++steps > 12) {
      cg().postmove(central::mtselection, 0, 0, nullptr, false);
      press(0);
      return;
    }
    const rommeki::TPlanStep& step = plan->step[0];
    selectstep(seat, step.cards);
    if (step.kind == 1) {
      pick(romme::table, step.slot);
    } else {
      press(79);
    }
  }
  bool playhand(int questions) {
    for (int q = 0; q < questions; ++q) {
      if (!next()) return false;
      if (gs().phase == central::kPhaseGameOver) return true;
      const int seat = gs().akspieler;
      switch (gs().situation) {
        case 78:
          steps = 0;
          pick(romme::talon, count(romme::talon));
          break;
        case 79: meldphase(seat); break;
        case 80: play(seat, romme::discardablecards().k[1].tag); break;
        default: return false;
      }
    }
    return true;
  }
  int steps = 0;
};

TEST_F(PlanPlay, HandsPlayedByThePlansKeepTheirCardsAndLegalMelds) {
  for (const uint32_t seed : {1u, 5u, 9u, 13u}) {
    SCOPED_TRACE(seed);
    start(false, 3);
    gtool::gamerandom().pin(seed);
    romme::newgame(false);
    ASSERT_TRUE(playhand(600)) << state();
    EXPECT_EQ(cardsontable(), 55);
    EXPECT_GT(count(romme::table), 0);
    for (int m = 1; m <= central::maxmelds; ++m) {
      typen::THand meld;
      central::k12().meldtohand(m, meld);
      if (meld.anz == 0) continue;
      std::string raw;
      for (int k = 1; k <= meld.anz; ++k) raw += " " + std::to_string(meld.k[k].rank) + "/" + std::to_string(meld.k[k].suit);
      EXPECT_TRUE(romme::canmeld(meld, central::k12().melds[m].owner, false, true)) << m << ":" << raw;
    }
    EXPECT_EQ(gs().phase, 5) << state();
    if (gs().phase != central::kPhaseGameOver) continue;
    int out = 0;
    for (int s = 1; s <= 3; ++s) out += count(s) == 0 ? 1 : 0;
    EXPECT_EQ(out, 1);
    // Plus points: each seat its melds' points, doubled for a whole hand.
    const int mult = block().drawnsize >= 13 ? 2 : 1;
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(cg().lookup201(1, s), romme::meldpointsofseat(s) * mult) << s;
  }
}

}  // namespace
}  // namespace rommetest
