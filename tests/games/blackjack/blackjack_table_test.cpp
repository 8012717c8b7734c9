// What Blackjack shows on its table: the human's hidden card tilted up towards him, the hands'
// value labels, and where the chips lie by the seats' cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/blackjack/blackjack_look.h"
#include "games/chips/pokerchips.h"
#include "tableview/tablelayout.h"
#include "tests/games/blackjack/blackjacktest.h"

namespace {

using blackjacktest::Game;
using central::cg;
using namespace typen;

class BlackjackTable : public Game {
 protected:
  // A five-seat match (the bank is seat 3) whose second cards lie face down.
  void SetUp() override {
    Game::SetUp();
    blackjack::block().shown = 3;
    newmatch(5);
    cg().gs.cardscale = 1;
  }
  static central::TCardOnTable resting(int stack, int index) {
    central::TCardOnTable c;
    c.stack = stack;
    c.index = index;
    return c;
  }
  static std::vector<central::TCardLabel> labels(int stack, int index, bool backside) {
    central::TCardOnTable c = resting(stack, index);
    c.backside = backside;
    std::vector<central::TCardLabel> out;
    blackjack::handlabel(c, out);
    return out;
  }
};

TEST_F(BlackjackTable, TheHumansHiddenCardPeeksAtHimAndNoOtherCardMoves) {
  give(1, {r9, r7});
  give(2, {r10, r6});
  const central::TCardNudge n = blackjack::peeknudge(resting(1, 2));
  EXPECT_FLOAT_EQ(n.y, 110);
  EXPECT_FLOAT_EQ(n.z, 155);
  EXPECT_FLOAT_EQ(n.turn1, -38.5f);
  EXPECT_FLOAT_EQ(n.bend, -12);

  // The open first card, another seat's hidden card and a card after it is turned up stay.
  for (const central::TCardOnTable& c : {resting(1, 1), resting(2, 2)}) {
    const central::TCardNudge none = blackjack::peeknudge(c);
    EXPECT_EQ(none.y, 0);
    EXPECT_EQ(none.turn1, 0);
  }
  blackjack::block().faceup[1][2] = 1;
  EXPECT_EQ(blackjack::peeknudge(resting(1, 2)).y, 0) << "an open card does not peek";

  // While it is dealt from the shoe the card rises with its flight.
  blackjack::block().faceup[1][2] = 0;
  central::TCardOnTable dealt = resting(blackjack::shoe, 40);
  dealt.moving = dealt.flight = true;
  dealt.progress = 0.5f;
  dealt.tostack = 1;
  dealt.toindex = 2;
  const central::TCardNudge half = blackjack::peeknudge(dealt);
  EXPECT_FLOAT_EQ(half.y, 55);
  EXPECT_FLOAT_EQ(half.bend, -6.5f);
}

// Another seat's hidden card tilts towards that seat by the hover level of its cards while
// the seats play (or one is settled); the bank's no more once every seat has played.
TEST_F(BlackjackTable, AnotherSeatsHiddenCardPeeksAtItsSeatWhileThePointerRestsOnIt) {
  struct Case {
    const char* what;
    bool small;
    int seat;
    float hover, progress;  // progress 0: the card rests in the hand; else it is dealt
    int substep, stage;
    bool seatsdone;
    float y, z, turn1, bend;
  };
  const int settle = blackjack::stSettle, decide = blackjack::stDecide;
  const Case cases[] = {
      {"hovered while the seats play", false, 2, 1, 0, 3, decide, false, -215, -63, 24, -10.3f},
      {"half hovered", false, 2, 0.5f, 0, 3, decide, false, -158.75f, -31.5f, 12, -5.15f},
      {"not hovered", false, 2, 0, 0, 3, decide, false, 0, 0, 0, 0},
      {"hovered at the showdown", false, 2, 1, 0, 10, decide, false, 0, 0, 0, 0},
      {"hovered while a seat is settled", false, 2, 1, 0, 12, settle, false, -215, -63, 24, -10.3f},
      {"dealt halfway, hovered", false, 2, 1, 0.5f, 3, decide, false, -158.75f, -31.5f, 12, -5.45f},
      {"the bank while the seats play", false, 3, 1, 0, 3, decide, false, -215, -63, 24, -10.3f},
      {"the bank once every seat has played", false, 3, 1, 0, 3, decide, true, 0, 0, 0, 0},
      {"17 und 4, hovered", true, 2, 1, 0, 3, decide, false, -100, -63, 28, -9.6f},
  };
  for (const Case& c : cases) {
    fresh();
    blackjack::block().shown = 3;
    newmatch(5, c.small);
    cg().gs.cardscale = 1;
    give(c.seat, {r10, r6});
    cg().gs.phase = blackjack::phPlay;
    cg().gs.substep = c.substep;
    blackjack::block().stage = c.stage;
    for (int s = 1; s <= 5; ++s) blackjack::block().seat[s].status = c.seatsdone ? 2 : 1;
    central::TCardOnTable card = resting(c.seat, 2);
    if (c.progress > 0) {
      card = resting(blackjack::shoe, 40);
      card.moving = card.flight = true;
      card.progress = c.progress;
      card.tostack = c.seat;
      card.toindex = 2;
    }
    card.seathover = c.hover;
    const central::TCardNudge n = blackjack::peeknudge(card);
    EXPECT_NEAR(n.y, c.y, 1e-3) << c.what;
    EXPECT_NEAR(n.z, c.z, 1e-3) << c.what;
    EXPECT_NEAR(n.turn1, c.turn1, 1e-3) << c.what;
    EXPECT_NEAR(n.bend, c.bend, 1e-3) << c.what;
  }
}

TEST_F(BlackjackTable, AHandShowsItsValueWhereItCanBeSeen) {
  give(1, {r9, r7});
  give(2, {rAce, rKing});
  give(3, {r10, r5});
  give(4, {r10, r6, r4});
  blackjack::block().faceup[2][2] = blackjack::block().faceup[4][2] = 1;

  // The human's second card lies face down: his first card carries his points.
  auto l = labels(1, 1, false);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].text, "!16");
  EXPECT_TRUE(labels(1, 2, true).empty()) << "one label a hand";

  // A natural reads the natural's text; another seat's label turns with its place.
  l = labels(2, 2, false);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].text, "!" + central::linktext("f_blackjack_blackjack"));
  bool turned = false;
  for (const central::TLabelStep& s : l[0].steps) turned = turned || s.turn;
  EXPECT_TRUE(turned);

  // The bank's hidden card keeps its value to itself; a later card carries the label.
  EXPECT_TRUE(labels(3, 1, false).empty());
  EXPECT_TRUE(labels(3, 2, true).empty());
  EXPECT_TRUE(labels(4, 2, false).empty());
  l = labels(4, 3, false);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].text, "!20");

  // A moving card carries none.
  central::TCardOnTable moving = resting(4, 3);
  moving.moving = true;
  std::vector<central::TCardLabel> none;
  blackjack::handlabel(moving, none);
  EXPECT_TRUE(none.empty());
}

// The chips lie by the cards: each seat's own chips and bet area near its hand, the bet area
// further into the table than the seat's chips, the bank beside the bank's cards.
TEST_F(BlackjackTable, TheChipsLieByTheSeatsCards) {
  // The seats' cards on an arc round the table, the human nearest, the bank furthest.
  const float places[][2] = {{470, 345}, {-300, -900}, {560, -1300}, {1500, -900}, {1700, -300}};
  for (int seat = 1; seat <= 5; ++seat) {
    float* r = glu::stacks()[seat].restplace;
    r[0] = places[seat - 1][0];
    r[2] = places[seat - 1][1];
    r[4] = 180;
  }
  pokerchips::relayoutstacks();
  const auto card = [](int seat) {
    const float* r = glu::stacks()[seat].restplace;
    return std::pair<float, float>(r[0] - 580, -r[2] - 428);
  };
  const auto distance = [&](int stack, int seat) {
    const pokerchips::tChipPlace& b = pokerchips::stacks()[stack].base;
    const auto [x, y] = card(seat);
    return std::hypot(b.x - x, b.y - y);
  };
  const int dealer = blackjack::block().dealer;
  ASSERT_EQ(dealer, 3);
  for (int seat = 1; seat <= 5; ++seat) {
    if (seat == dealer) continue;
    SCOPED_TRACE("seat " + std::to_string(seat));
    // Nearer its own cards than any other seat's.
    for (int other = 1; other <= 5; ++other)
      if (other != seat) {
        EXPECT_LT(distance(seat, seat), distance(seat, other));
      }
    EXPECT_LT(distance(seat, seat), 600.0f);
    EXPECT_LT(distance(blackjack::betstack(seat), seat), 700.0f);
  }
  EXPECT_GT(pokerchips::stacks()[blackjack::betstack(1)].base.y, card(1).second + 200)
      << "the human's bet lies in front of his hand, towards the bank";
  for (int other = 1; other <= 5; ++other)
    if (other != dealer) {
      EXPECT_LT(distance(pokerchips::bankstack, dealer), distance(pokerchips::bankstack, other));
    }
}

// On the game's own arc the other seats' cards lie flat on the felt: a pile stands clear of
// them only behind them as the viewer sees it, and clear of the neighbours' cards, at every
// table size; the bet beside the seat's chips, not under them.
TEST_F(BlackjackTable, TheOtherSeatsPilesLieBehindTheirCardsAtEveryTableSize) {
  const bool wide = central::form().iswidescreen();
  for (int n = 2; n <= 6; ++n) {
    SCOPED_TRACE(std::to_string(n) + " seats");
    newmatch(n);
    const float human[6] = {470, 250, 345, -20, 10, 1};
    std::copy(human, human + 6, glu::stacks()[1].restplace);
    for (int seat = 2; seat <= n; ++seat) blackjack::seatposition(glu::stacks()[seat], wide);
    pokerchips::relayoutstacks();
    const auto card = [](int seat) {
      const float* r = glu::stacks()[seat].restplace;
      return std::pair<float, float>(r[0] - 580, -r[2] - 428);
    };
    const int dealer = blackjack::dealerseat(n);
    for (int seat = 2; seat <= n; ++seat) {
      if (seat == dealer) continue;
      SCOPED_TRACE("seat " + std::to_string(seat));
      const pokerchips::tChipPlace& chips = pokerchips::stacks()[seat].base;
      const pokerchips::tChipPlace& bet = pokerchips::stacks()[blackjack::betstack(seat)].base;
      EXPECT_GT(bet.y, card(seat).second + 100) << "the bet behind the cards";
      EXPECT_GT(chips.y, card(seat).second + 50) << "the chips behind the cards";
      EXPECT_GT(std::hypot(chips.x - card(seat).first, chips.y - card(seat).second), 300.0f) << "the chips off the cards";
      EXPECT_GT(std::hypot(chips.x - bet.x, chips.y - bet.y), 150.0f) << "the bet beside the chips, not under them";
      for (int other = 1; other <= n; ++other) {
        if (other == seat || other == dealer) continue;
        for (const pokerchips::tChipPlace* p : {&chips, &bet}) {
          const auto [x, y] = card(other);
          EXPECT_GT(std::hypot(p->x - x, p->y - y), 300.0f) << "a pile on seat " << other << "'s cards";
        }
      }
    }
  }
}

// The seats stand on the game's own arc facing the bank, lying flat on the felt, the human's
// hand before him; the shoe stands behind the table at the bank's right, the used cards
// under it. Narrow and wide windows alike.
TEST_F(BlackjackTable, TheSeatsStandOnAnArcRoundTheBankAndTheShoeBehindIt) {
  constexpr float degree = 3.14159265358979f / 180;
  const int dealer = blackjack::block().dealer;
  ASSERT_EQ(dealer, 3);
  for (const bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "wide" : "narrow");
    float place[6][6] = {};
    // The human's hand keeps the table's own place before him (standing, large).
    const float before[6] = {470, 250, 345, -20, 10, 1};
    for (int seat = 1; seat <= 5; ++seat) {
      TSpieler st;
      st.place = seat;
      std::copy(before, before + 6, st.restplace);
      blackjack::seatposition(st, wide);
      for (int k = 0; k < 6; ++k) place[seat][k] = st.restplace[k];
      if (seat == 1) continue;
      EXPECT_FLOAT_EQ(st.restplace[1], 273) << "seat " << seat;
      EXPECT_FLOAT_EQ(st.restplace[3], -80) << "seat " << seat;
      EXPECT_FLOAT_EQ(st.restplace[4], -6) << "seat " << seat;
    }
    for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(place[1][k], before[k]) << "the human's place, field " << k;
    // The bank behind the table in the middle, the human nearest the viewer in front of it.
    EXPECT_NEAR(place[3][0], std::cos(97 * degree) * 950 + 560, 0.01);
    EXPECT_NEAR(place[3][2], -std::sin(97 * degree) * 1000 - 60, 0.01);
    const float radius = wide ? 1100 : 880;
    for (int seat : {2, 4, 5}) {
      const float a = blackjack::seatangle(seat, wide);
      EXPECT_NEAR(place[seat][0], 1.07f * std::cos(a * degree) * radius + 540, 0.01) << "seat " << seat;
      EXPECT_NEAR(place[seat][2], 1.08f * std::sin(a * degree) * 1450 - 1880, 0.01) << "seat " << seat;
      EXPECT_LT(place[seat][2], place[1][2]) << "seat " << seat << " lies behind the human";
      EXPECT_GT(place[seat][2], place[3][2]) << "seat " << seat << " lies before the bank";
      EXPECT_FLOAT_EQ(place[seat][5], 95 - blackjack::seatangle(seat, wide) - 180) << "seat " << seat;
    }
    // Round the arc: seat 2 at the human's right, seats 5 and then 4 at his left.
    EXPECT_GT(place[2][0], place[1][0]);
    EXPECT_LT(place[5][0], place[1][0]);
    EXPECT_LT(place[4][0], place[5][0]);
    EXPECT_LT(place[4][2], place[5][2]);

    TSpieler shoe;
    shoe.place = blackjack::shoe;
    shoe.restplace[1] = 280;
    blackjack::seatposition(shoe, wide);
    EXPECT_FLOAT_EQ(shoe.restplace[0], 1000);
    EXPECT_FLOAT_EQ(shoe.restplace[1], 280) << "the shoe keeps the table's height";
    EXPECT_FLOAT_EQ(shoe.restplace[2], -1510);
    EXPECT_FLOAT_EQ(shoe.restplace[5], -80);
    TSpieler pile;
    pile.place = 12;
    pile.restplace[0] = 5;
    blackjack::seatposition(pile, wide);
    EXPECT_FLOAT_EQ(pile.restplace[0], 5) << "the other piles keep their places";
  }
  // The game's record hands the table view both places.
  const central::TGameHooks& record = central::gamehooks(central::gidblackjack);
  ASSERT_TRUE(record.handfan);
  ASSERT_TRUE(record.ownstacks);
  glu::layouttable(false);
  EXPECT_FLOAT_EQ(glu::stacks()[blackjack::shoe].restplace[2], -1510);
  // The used cards gather under the shoe: the holding stack at its place, each card face
  // down below the shoe's lowest one.
  for (int k = 0; k < 6; ++k)
    EXPECT_FLOAT_EQ(glu::stacks()[blackjack::holding].restplace[k], glu::stacks()[blackjack::shoe].restplace[k]) << k;
  for (const int i : {1, 40}) {
    const TCardPlace& p = glu::stacks()[blackjack::holding].slot[i].pos;
    EXPECT_LT(p.z, glu::stacks()[blackjack::shoe].slot[1].pos.z) << i;
    EXPECT_FLOAT_EQ(p.turnx, 180) << i;
    EXPECT_FLOAT_EQ(p.turnz, glu::stacks()[blackjack::shoe].slot[1].pos.turnz) << i;
  }
}

// Every seat's plate stays shown with its player's name, and the money before it while the
// seat plays; the bank's plate and a seat that dropped out show the name alone.
TEST_F(BlackjackTable, ThePlatesShowNamesAndTheMoneyOfTheSeatsInPlay) {
  const central::TGameHooks& record = central::gamehooks(central::gidblackjack);
  EXPECT_TRUE(record.traits.platesshown);
  EXPECT_TRUE(record.traits.ownseatlabels) << "the plates carry the names: no seat names besides";
  blackjack::block().seat[2].chips = 1234;
  EXPECT_EQ(blackjack::platetext(2), cg().playername(2) + ": " + central::linkmoney(1234));
  EXPECT_EQ(blackjack::platetext(1), cg().playername(1) + ": " + central::linkmoney(blackjack::block().seat[1].chips));
  EXPECT_EQ(blackjack::platetext(3), cg().playername(3)) << "the bank";
  blackjack::block().seat[4].status = 0;
  EXPECT_EQ(blackjack::platetext(4), cg().playername(4)) << "a seat out of the match";
}

// A seat reaching 20,000 breaks the bank: the match ends and the bank's piles leave the table;
// the question alone (asked after every game) changes nothing.
TEST_F(BlackjackTable, ABrokeBankEndsTheMatchAndEmptiesItsPiles) {
  const auto bankvalue = [] { return pokerchips::stackvalue(pokerchips::bankstack); };
  ASSERT_GT(bankvalue(), 0);
  central::TBlackjackBlock& b = blackjack::block();
  b.seat[2].chips = 19999;
  EXPECT_FALSE(blackjack::matchover(central::TGameResult{}));
  EXPECT_GT(bankvalue(), 0);

  b.seat[2].chips = 20000;
  EXPECT_TRUE(blackjack::dealerbroke());
  EXPECT_GT(bankvalue(), 0) << "asking leaves the bank as it is";
  EXPECT_TRUE(blackjack::matchover(central::TGameResult{}));
  EXPECT_EQ(bankvalue(), 0);
}

// A seat's pile of too many small chips is changed with the bank before the game goes on: the
// step only queues the exchange, the seat keeps its money in fewer chips, and meanwhile the
// chips to and from the bank fade rather than fly.
TEST_F(BlackjackTable, AnAwkwardPileIsChangedWithTheBankFirst) {
  ASSERT_TRUE(drive([] { return cg().gs.phase == blackjack::phBets; })) << where();
  const auto& due = central::currenthooks().exchangedue;
  ASSERT_TRUE(due);
  EXPECT_FALSE(due()) << "Blackjack's bank chips fly while no exchange is due";
  pokerchips::addchips(1, 0, 60, -1, 0);
  const int32_t value = pokerchips::stackvalue(1);
  const int32_t small = pokerchips::restcount(1, 0);
  const int phase = cg().gs.phase, question = blackjack::block().question, seat = cg().gs.akspieler;
  frame();
  EXPECT_TRUE(due()) << where();
  EXPECT_EQ(cg().gs.phase, phase);
  EXPECT_EQ(cg().gs.akspieler, seat);
  EXPECT_EQ(blackjack::block().question, question) << "the step waits for the exchange";
  glu::finishmotions();
  EXPECT_EQ(pokerchips::stackvalue(1), value);
  EXPECT_LT(pokerchips::restcount(1, 0), small);
}

}  // namespace
