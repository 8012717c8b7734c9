// The Jass computer player in fixed positions: the random card of a beginner, the search
// that only plays with a points target, the random lead, smearing into the partner's trick,
// the cheapest winner, pushing, and the one-trick search's values.
#include <gtest/gtest.h>

#include "games/jass/jass.h"
#include "games/jass/jassski.h"
#include "tests/games/jass/jasstest.h"

namespace {

using jass::block;
using jasstest::card;
using jasstest::cards;
using jasstest::cg;
using namespace typen;

class JassAI : public jasstest::Game {
 protected:
  // Hearts trumps; the seat on turn with this trick on the table and these hands.
  void position(int seat, const THand& t, const THand (&hands)[5], int mode = sHearts) {
    newgame(false, true);
    central::TJassBlock& b = block();
    b.mode = mode;
    b.completed = 1;
    b.trick = t;
    b.tricknumber = t.anz + 1;
    for (int s = 1; s <= 4; ++s) give(s, hands[s]);
    cg().gs.phase = jass::phPlay;
    cg().gs.akspieler = seat;
    jass::buildorder(gtool::valuetab(), mode, b.completed);
    b.legal = jass::legalcardsof(seat);
    b.question = jass::qCard;
    b.answerdue = 1;
    cg().gs.situation = jass::qCard;
    cg().clearmoves();
  }
  // The card the seat on turn posts.
  static TCard posted() {
    jassski::aiturn();
    if (cg().queuedmoves().empty()) return TCard{};
    const central::TMove m = cg().queuedmoves().back();
    cg().clearmoves();
    return glu::stacks()[cg().gs.akspieler].slot[m.res_ii].card;
  }
  static void strength(int seat, int level) { cg().gs.seatopt[seat][central::optstrength] = level; }
};

TEST_F(JassAI, ABeginnerPlaysAtRandomInAboutAThirdOfItsTurnsAndSeatThreeNever) {
  // Seat 2 follows a club led by seat 3 in Obenabe with four clubs, where its rules of thumb
  // always give the same card.
  const THand hands[5] = {{},
                          cards({card(r6, sSpades)}),
                          cards({card(r6, sClubs), card(r7, sClubs), card(r8, sClubs), card(rAce, sClubs)}),
                          cards({card(r7, sSpades)}),
                          cards({card(r8, sSpades)})};
  int random = 0;
  const int turns = 600;
  position(2, jasstest::trick(3, {card(r9, sClubs)}), hands, jass::mObenabe);
  strength(2, 1);
  const TCard usual = [&] {
    strength(2, 2);
    const TCard c = posted();
    strength(2, 1);
    return c;
  }();
  for (int i = 0; i < turns; ++i)
    if (!posted().sameas(usual)) ++random;
  // A random card is the usual one in a quarter of the cases: 30 % x 3/4 differ.
  EXPECT_GT(random, turns * 15 / 100);
  EXPECT_LT(random, turns * 30 / 100);
  // Seat 3 at strength 1 never plays at random.
  const THand three[5] = {{}, cards({card(r6, sSpades)}), cards({card(r7, sSpades)}),
                          cards({card(r6, sClubs), card(r7, sClubs), card(r8, sClubs), card(rAce, sClubs)}),
                          cards({card(r8, sSpades)})};
  position(3, jasstest::trick(4, {card(r9, sClubs)}), three, jass::mObenabe);
  strength(3, 1);
  const TCard first = posted();
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(posted().sameas(first));
}

TEST_F(JassAI, TheSearchPlaysOnlyForAPointsTargetAndThenFindsTheWinningCard) {
  // Seat 2, last in the trick, brings its team 25 points with the ace, 14 with the six.
  const THand hands[5] = {{}, {}, cards({card(r6, sClubs), card(rAce, sClubs)}), {}, {}};
  position(2, jasstest::trick(1, {card(r10, sClubs), card(rKing, sClubs), card(r7, sClubs)}), hands, jass::mObenabe);
  block().targetpoints = 0;
  EXPECT_EQ(jassski::findwinningcard(), 0);
  block().targetpoints = 1000;
  cg().gs.score[2] = cg().gs.score[4] = 990;
  const int place = jassski::findwinningcard();
  ASSERT_GE(place, 1);
  EXPECT_TRUE(glu::stacks()[2].slot[place].card.sameas(card(rAce, sClubs)));
  // Short of the target by a point more than the trick brings: no card.
  cg().gs.score[2] = cg().gs.score[4] = 970;
  EXPECT_EQ(jassski::findwinningcard(), 0);
}

TEST_F(JassAI, TheOneTrickSearchValuesTheTrickForTheOwnTeamAndRestoresIt) {
  // Seat 4 led the king of clubs; seat 3 (hearts trumps) and seats 2 and 1 still play.
  const THand hands[5] = {{},
                          cards({card(rAce, sClubs), card(r6, sClubs)}),
                          cards({card(rQueen, sSpades), card(r7, sClubs)}),
                          cards({card(r10, sClubs), card(r8, sClubs)}),
                          {}};
  position(3, jasstest::trick(4, {card(rKing, sClubs)}), hands);
  const THand before = block().trick;
  int calls = 0;
  // Seat 3 plays the ten: seat 2 follows low, seat 1 (the partner of 3) takes with the ace:
  // 4 + 10 + 0 + 11 = 25 for seat 3's team.
  TCard ten = card(r10, sClubs);
  ten.tag = 3;
  skat_1::handaddk(block().trick, ten);
  EXPECT_EQ(jassski::searchtrick(3, 3, calls), 25);
  block().trick = before;
  // Seen from seat 4's team, the same trick brings nothing.
  skat_1::handaddk(block().trick, ten);
  EXPECT_EQ(jassski::searchtrick(3, 4, calls), 0);
  block().trick = before;
  EXPECT_GT(calls, 2);
  // Seat 2, void in clubs, holds the queen whose king it played before: the Stöck counts 20
  // though seat 1 then takes the trick with the ace.
  block().stoeckstate[2][sSpades] = 1;
  block().trick = jasstest::trick(4, {card(rKing, sClubs), card(r8, sClubs)});
  const THand t = block().trick;
  give(2, cards({card(rQueen, sSpades)}));
  EXPECT_EQ(jassski::searchtrick(3, 2, calls), 20);
  EXPECT_EQ(block().trick.anz, t.anz);
  EXPECT_TRUE(block().trick.k[2].sameas(t.k[2]));
}

TEST_F(JassAI, LeadingIsRandomAndFollowingSmearsOrTakesCheaply) {
  // Leading: the strong seat plays a legal card at random, not always the same.
  const THand lead[5] = {{}, {}, cards({card(r6, sClubs), card(r7, sSpades), card(r8, sHearts), card(r9, sDiamonds)}), {}, {}};
  position(2, THand{}, lead, jass::mObenabe);
  bool differs = false;
  const TCard first = posted();
  for (int i = 0; i < 40; ++i) differs = differs || !posted().sameas(first);
  EXPECT_TRUE(differs);

  // Seat 4's partner seat 2 leads and wins with the ace of diamonds; seat 3, the last
  // opponent, holds only a low diamond: seat 4, void in diamonds, smears its fattest
  // non-trump, the ace of spades (not the trump ten).
  const THand smear[5] = {{},
                          {},
                          {},
                          cards({card(r7, sDiamonds)}),
                          cards({card(rAce, sSpades), card(r6, sSpades), card(r10, sHearts)})};
  position(4, jasstest::trick(2, {card(rAce, sDiamonds), card(r6, sDiamonds)}), smear);
  EXPECT_TRUE(posted().sameas(card(rAce, sSpades)));

  // Last to play with points in the trick: the cheapest winning non-trump, the king (the
  // trump six would win for nothing, but non-trumps come first).
  const THand take[5] = {{},
                         cards({card(rAce, sClubs), card(rKing, sClubs), card(r6, sClubs), card(r6, sHearts)}),
                         {},
                         {},
                         {}};
  position(1, jasstest::trick(4, {card(r10, sClubs), card(r8, sClubs), card(r7, sClubs)}), take);
  EXPECT_TRUE(posted().sameas(card(rKing, sClubs)));
  const THand cheap[5] = {{}, cards({card(rAce, sClubs), card(rQueen, sClubs), card(r6, sHearts)}), {}, {}, {}};
  position(1, jasstest::trick(4, {card(rJack, sClubs), card(r8, sClubs), card(r7, sClubs)}), cheap);
  EXPECT_TRUE(posted().sameas(card(rQueen, sClubs)));
}

TEST_F(JassAI, AFiveCardSuitPushesToAPartnerWithSix) {
  newgame(false, true);
  give(1, cards({card(r6, sClubs), card(r7, sClubs), card(r8, sClubs), card(rKing, sClubs), card(rAce, sClubs),
                 card(r6, sSpades), card(r7, sSpades), card(r6, sHearts), card(r7, sHearts)}));
  give(3, cards({card(r9, sDiamonds), card(rJack, sDiamonds), card(r6, sDiamonds), card(r7, sDiamonds),
                 card(r8, sDiamonds), card(rAce, sDiamonds), card(r8, sSpades), card(r9, sSpades), card(r8, sHearts)}));
  EXPECT_EQ(jassski::choosetrump(1, true), 255);
  EXPECT_EQ(jassski::choosetrump(1, false), sClubs);
  // The partner chooses his six diamonds, the jack and nine among them.
  EXPECT_EQ(jassski::choosetrump(3, false), sDiamonds);
  // Of two long suits the one with the jack or nine.
  give(2, cards({card(r6, sClubs), card(r7, sClubs), card(r8, sClubs), card(rJack, sHearts), card(r7, sHearts),
                 card(r6, sHearts), card(rAce, sSpades), card(rKing, sSpades), card(r6, sDiamonds)}));
  EXPECT_EQ(jassski::choosetrump(2, false), sHearts);
}

}  // namespace
