// The rules of Schnapsen and Sechsundsechzig: the deal of each variant, following, the trick,
// marriages, the exchange, closing the talon, drawing and the moves the rules refuse.
#include <gtest/gtest.h>

#include <set>

#include "core/gameplayable.h"
#include "shell/selfplay.h"
#include "tests/games/schnapsen/schnapsentest.h"

namespace {

using namespace schnapsentest;
using schnapsen::block;

// Suit and rank packed into one number, so that cards compare and sort as ints. The deal test
// takes the rank back with k % 16, which needs ranks below 16.
int key(TCard c) { return c.suit * 16 + c.rank; }

class SchnapsenRules : public Game {};

TEST_F(SchnapsenRules, TheRecordIsCompleteAndBothVariantsPlayable) {
  EXPECT_TRUE(central::missinghooks(central::gamehooks(central::gidschnapsen)).empty());
  EXPECT_TRUE(central::playable(central::gidschnapsen));
  // The hooks above are looked up under gidschnapsen alone; gid66 must count as playable as well.
  EXPECT_TRUE(central::playable(central::gid66));
  // The self-play knows both games by their words and names.
  for (const auto& [name, id] : {std::pair{"schnapsen", central::gidschnapsen}, {"66", central::gid66},
                                 {"Sechsundsechzig", central::gid66}}) {
    // Fresh options on each pass, so that a game id parsed for one name cannot satisfy the check
    // of the next.
    selfplay::TOptions options;
    std::string error;
    EXPECT_TRUE(selfplay::parse({"--selfplay", name, "--games", "1", "--seed", "1"}, options, error)) << error;
    EXPECT_EQ(options.gameid, id) << name;
  }
}

struct DealCase {
  int gameid;
  // The talon count leaves out the turned trump card, which lies on a stack of its own: 2 * 5 + 9
  // + 1 = 20 cards in Schnapsen, 2 * 6 + 11 + 1 = 24 in Sechsundsechzig.
  int handsize, talon, exchangerank;
};

class SchnapsenDeal : public Game, public ::testing::WithParamInterface<DealCase> {};

TEST_P(SchnapsenDeal, EachVariantDealsItsDeckWithTheTrumpCardTurned) {
  const DealCase c = GetParam();
  ASSERT_TRUE(dealt(c.gameid));
  // Both variants run under the id of Schnapsen. A game started as gid66 is told apart by the
  // block's sechsundsechzig, not by gameid.
  EXPECT_EQ(cg().gameid, central::gidschnapsen);
  EXPECT_EQ(cg().players, 2);
  // A set keeps equal keys once, so its size reaches the full deck below only if no card was dealt
  // twice.
  std::set<int> cards;
  for (int s : {1, 2, schnapsen::talon, schnapsen::trumpstack})
    for (int i = 1; i <= glu::stacks()[s].anz; ++i) cards.insert(key(glu::stacks()[s].slot[i].card));
  EXPECT_EQ(glu::stacks()[1].anz, c.handsize);
  EXPECT_EQ(glu::stacks()[2].anz, c.handsize);
  EXPECT_EQ(glu::stacks()[schnapsen::talon].anz, c.talon);
  ASSERT_EQ(glu::stacks()[schnapsen::trumpstack].anz, 1);
  // The turned card decides the trump suit, so block and stack must agree.
  EXPECT_EQ(block().trump, glu::stacks()[schnapsen::trumpstack].slot[1].card.suit);
  EXPECT_EQ(int(cards.size()), 2 * c.handsize + c.talon + 1);
  for (int k : cards) EXPECT_GE(k % 16, schnapsen::lowestrank());
  // With two seats, dealer % 2 + 1 is the other one: dealer 1 gives seat 2, dealer 2 gives seat 1.
  EXPECT_EQ(cg().gs.akspieler, cg().gs.dealer % 2 + 1) << "the seat after the dealer leads";
  // The exchange card is the trump nine or jack.
  put(1, {{block().trump, c.exchangerank}, {block().trump % 4 + 1, ace}});
  // The result is the card's slot, counted from 1. The filler card takes the next suit through
  // trump % 4 + 1, which turns suit 4 into 1 and so never hits the trump suit.
  EXPECT_EQ(schnapsen::exchangecardindex(1), 1);
  // The right rank in a plain suit is no exchange card, and -1 stands for none held.
  put(1, {{block().trump % 4 + 1, c.exchangerank}});
  EXPECT_EQ(schnapsen::exchangecardindex(1), -1);
}

INSTANTIATE_TEST_SUITE_P(Variants, SchnapsenDeal,
                         ::testing::Values(DealCase{central::gidschnapsen, 5, 9, jack},
                                           DealCase{central::gid66, 6, 11, nine}));

// One suit is worth 0 + 2 + 3 + 4 + 10 + 11 = 30 and four suits 120. As the nine counts nothing,
// both decks hold the same total, which the whole-deal tests rely on.
TEST_F(SchnapsenRules, CardPointsAndTheQuickDealAgree) {
  EXPECT_EQ(schnapsen::cardpoints(skat_1::makecard(nine, 1)), 0);
  EXPECT_EQ(schnapsen::cardpoints(skat_1::makecard(jack, 1)), 2);
  EXPECT_EQ(schnapsen::cardpoints(skat_1::makecard(queen, 1)), 3);
  EXPECT_EQ(schnapsen::cardpoints(skat_1::makecard(king, 1)), 4);
  EXPECT_EQ(schnapsen::cardpoints(skat_1::makecard(ten, 1)), 10);
  EXPECT_EQ(schnapsen::cardpoints(skat_1::makecard(ace, 1)), 11);
  cg().gs.dealmode = 1;
  cg().newgame(central::gid66, false);
  // Set once more after newgame, so that the deal run by drive() finds mode 1 whatever newgame did
  // to the game state.
  cg().gs.dealmode = 1;
  ASSERT_TRUE(drive(asking));
  EXPECT_EQ(glu::stacks()[1].anz, 6);
  EXPECT_EQ(glu::stacks()[2].anz, 6);
  EXPECT_EQ(glu::stacks()[schnapsen::talon].anz, 11);
}

// The strict follow rule: a higher card of the led suit, else that suit, else a trump, else
// anything. Hearts are trumps; the lead is the spade queen.
struct FollowCase {
  const char* what;
  Cards hand;
  // Suit first, rank second, as in the hands; makecard wants the rank first, hence the swapped
  // members in the test.
  std::pair<int, int> card;
  bool strict, allowed;
};

class SchnapsenFollow : public Game, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(SchnapsenFollow, TheStrictRuleNarrowsTheCardsAllowed) {
  const FollowCase& c = GetParam();
  // followrule is handed the lead, the hand and the strictness but not the trump suit, so that has
  // to stand in the block before the call.
  block().trump = herz;
  put(1, c.hand);
  const TCard lead = skat_1::makecard(queen, pik);
  EXPECT_EQ(schnapsen::followrule(skat_1::makecard(c.card.second, c.card.first), lead, glu::stacks()[1], c.strict),
            c.allowed)
      << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SchnapsenFollow,
    ::testing::Values(
        FollowCase{"open talon: anything", {{pik, ace}, {kreuz, jack}}, {kreuz, jack}, false, true},
        FollowCase{"must beat", {{pik, ace}, {pik, jack}}, {pik, jack}, true, false},
        FollowCase{"beats", {{pik, ace}, {pik, jack}}, {pik, ace}, true, true},
        FollowCase{"trump while a higher card is held", {{pik, king}, {herz, jack}}, {herz, jack}, true, false},
        FollowCase{"lower card of the suit", {{pik, jack}, {herz, ace}}, {pik, jack}, true, true},
        FollowCase{"trump instead of the suit", {{pik, jack}, {herz, ace}}, {herz, ace}, true, false},
        FollowCase{"must trump", {{kreuz, ace}, {herz, jack}}, {kreuz, ace}, true, false},
        FollowCase{"trumps", {{kreuz, ace}, {herz, jack}}, {herz, jack}, true, true},
        FollowCase{"neither suit nor trump", {{kreuz, ace}, {karo, jack}}, {karo, jack}, true, true}));

TEST_F(SchnapsenRules, TheTrickGoesToTheHigherCardOfTheLedSuitOrToTheTrump) {
  block().trump = herz;
  // Yields 1 when the card led takes the trick and 2 when the second card does. Both cards are
  // given as suit and rank.
  const auto win = [](std::pair<int, int> lead, std::pair<int, int> second) {
    return schnapsen::trickwinnerof(skat_1::makecard(lead.second, lead.first),
                                    skat_1::makecard(second.second, second.first), 2);
  };
  EXPECT_EQ(win({pik, ten}, {pik, ace}), 2);
  EXPECT_EQ(win({pik, ten}, {pik, king}), 1);
  // The suit counts before the rank: the lowest trump here, a jack, beats a plain ace. Only
  // between two trumps, as in the next line, does the rank decide.
  EXPECT_EQ(win({pik, ace}, {herz, jack}), 2);
  EXPECT_EQ(win({herz, jack}, {herz, queen}), 2);
  EXPECT_EQ(win({herz, jack}, {pik, ace}), 1);
  EXPECT_EQ(win({pik, jack}, {kreuz, ace}), 1) << "another plain suit never wins";
}

TEST_F(SchnapsenRules, LeadingTheTrumpKingWithItsQueenAnnouncesFortyThatCountFromTheFirstTrickWithPoints) {
  ASSERT_TRUE(dealt(central::gidschnapsen));
  // The arguments are both hands, the talon, the turned card, which makes hearts trumps, and the
  // seat on turn. These 5 + 5 + 9 + 1 cards are the whole Schnapsen deck.
  position({{herz, king}, {herz, queen}, {kreuz, jack}, {kreuz, ace}, {pik, jack}},
           {{pik, ten}, {pik, ace}, {kreuz, queen}, {karo, jack}, {karo, queen}},
           {{karo, ace}, {karo, ten}, {karo, king}, {kreuz, king}, {kreuz, ten},
            {pik, king}, {pik, queen}, {herz, ace}, {herz, ten}},
           {herz, jack}, 1);
  ASSERT_TRUE(play(herz, king));
  // The announcement is booked as soon as the king is led, but kept apart from points until seat 1
  // has taken a trick with points. The label shows such waiting points in brackets.
  EXPECT_EQ(block().marriagepoints[0], 40);
  EXPECT_EQ(block().points[0], 0) << "no trick with points yet";
  EXPECT_EQ(schnapsen::stacklabel(schnapsen::pile(1)), "(40)");
  // Seat 2 takes nothing: a plain card on the trump king.
  ASSERT_TRUE(play(kreuz, queen));
  // The king's 4 and the queen's 3 from this trick, with the 40 now released, make 47.
  EXPECT_EQ(block().points[0], 4 + 3 + 40);
  EXPECT_EQ(schnapsen::stacklabel(schnapsen::pile(1)), "47");
  EXPECT_EQ(schnapsen::stacklabel(schnapsen::pile(2)), "(0)");
}

TEST_F(SchnapsenRules, AMarriageReachingSixtySixEndsTheDealBeforeItsCardIsPlayed) {
  ASSERT_TRUE(dealt(central::gid66));
  // Clubs are a plain suit here, the turned card being a heart, so king and queen of clubs bring
  // 20 and not 40.
  position({{kreuz, king}, {kreuz, queen}, {pik, nine}, {pik, jack}, {karo, nine}, {karo, jack}},
           {{pik, ten}, {pik, ace}, {herz, queen}, {herz, jack}, {karo, queen}, {karo, ace}},
           {{kreuz, nine}, {kreuz, jack}}, {herz, nine}, 1);
  // Seat 1's pile: 46 points; the marriage of 20 makes 66.
  put(schnapsen::pile(1), {{kreuz, ace}, {kreuz, ten}, {herz, ace}, {herz, ten}, {herz, king}});
  ASSERT_EQ(schnapsen::pilepoints(schnapsen::pile(1)), 46);
  ASSERT_TRUE(play(kreuz, queen));
  EXPECT_EQ(cg().gs.phase, schnapsen::phOver);
  // The deal ends on the announcement, so the queen never reaches the table and seat 1 keeps all
  // six cards.
  EXPECT_EQ(glu::stacks()[schnapsen::tablepile].anz, 0);
  EXPECT_EQ(glu::stacks()[1].anz, 6) << "the queen stays in the hand";
  EXPECT_EQ(block().points[0], 66);
}

TEST_F(SchnapsenRules, ClosingTheTalonAppliesTheStrictRuleAtOnceAndLaysTheTrumpCardOnTheTalon) {
  ASSERT_TRUE(dealt(central::gidschnapsen));
  position({{pik, jack}, {kreuz, jack}, {kreuz, ace}, {karo, ace}, {karo, ten}},
           {{pik, ten}, {pik, ace}, {kreuz, queen}, {herz, jack}, {karo, queen}},
           {{karo, jack}, {karo, king}, {kreuz, king}, {kreuz, ten}, {pik, king},
            {pik, queen}, {herz, ace}, {herz, ten}, {herz, queen}},
           {herz, king}, 1);
  // Menu 107 offers closing alone: the trump jack, which Schnapsen exchanges, is in the hand of
  // seat 2.
  ASSERT_EQ(cg().gs.situation, 107);
  ASSERT_TRUE(press(schnapsen::aClose));
  EXPECT_EQ(block().strict, 1);
  EXPECT_EQ(block().closed, 1);
  EXPECT_EQ(block().closer, 1);
  const typen::TSpieler& talon = glu::stacks()[schnapsen::talon];
  // Nine talon cards and the trump card laid behind them as the tenth, which empties the trump
  // stack.
  ASSERT_EQ(talon.anz, 10);
  EXPECT_EQ(key(talon.slot[10].card), key(skat_1::makecard(king, herz)));
  EXPECT_EQ(glu::stacks()[schnapsen::trumpstack].anz, 0);
  EXPECT_EQ(cg().gs.situation, 103) << "no more closing or exchange";
  ASSERT_TRUE(play(pik, jack));
  // Seat 2 must beat the spade jack: the trump jack is refused, the spade ace taken.
  cg().postmove(central::mtcard, 2, slotof(2, herz, jack), nullptr, false);
  settle();
  EXPECT_EQ(glu::stacks()[2].anz, 5) << "the trump is refused";
  // The ten beats the jack and is accepted although the ace is held too; the strict rule asks for
  // a higher card, not for the highest.
  ASSERT_TRUE(play(pik, ten));
  // Five cards less the one played. With an open talon both seats would have drawn back to five.
  EXPECT_EQ(glu::stacks()[1].anz, 4);
  EXPECT_EQ(glu::stacks()[2].anz, 4);
  EXPECT_EQ(talon.anz, 10) << "nobody draws from a closed talon";
}

TEST_F(SchnapsenRules, WithOneTalonCardLeftTheWinnerTakesItAndTheLoserTheTrumpCard) {
  ASSERT_TRUE(dealt(central::gidschnapsen));
  // Only one card lies in the talon beside the turned king, so this trick's draw uses up both.
  position({{pik, jack}, {kreuz, jack}, {kreuz, ace}, {karo, ace}, {karo, ten}},
           {{pik, ten}, {pik, queen}, {kreuz, queen}, {herz, jack}, {karo, queen}},
           {{karo, jack}}, {herz, king}, 1);
  ASSERT_TRUE(play(pik, jack));
  ASSERT_TRUE(play(pik, ten));
  // Seat 2 took the jack with its ten and therefore leads next.
  EXPECT_EQ(cg().gs.akspieler, 2);
  EXPECT_GT(slotof(2, karo, jack), 0) << "the winner takes the last talon card";
  EXPECT_GT(slotof(1, herz, king), 0) << "the loser takes the trump card";
  EXPECT_EQ(glu::stacks()[schnapsen::talon].anz, 0);
  EXPECT_EQ(glu::stacks()[schnapsen::trumpstack].anz, 0);
  // An empty talon brings in the strict rule just as closing does, and menu 103 has nothing left
  // to offer.
  EXPECT_EQ(block().strict, 1);
  EXPECT_EQ(cg().gs.situation, 103);
}

TEST_F(SchnapsenRules, TheExchangeSwapsTheTrumpCardForTheExchangeCard) {
  ASSERT_TRUE(dealt(central::gid66));
  position({{herz, nine}, {kreuz, jack}, {kreuz, ace}, {karo, ace}, {karo, ten}, {pik, nine}},
           {{pik, ten}, {pik, queen}, {kreuz, queen}, {herz, jack}, {karo, queen}, {kreuz, nine}},
           {{karo, jack}, {karo, king}, {kreuz, king}}, {herz, ace}, 1);
  // Menu 108 offers both the exchange, since seat 1 holds the trump nine, and closing.
  ASSERT_EQ(cg().gs.situation, 108);
  ASSERT_TRUE(press(schnapsen::aExchange));
  EXPECT_GT(slotof(1, herz, ace), 0);
  // slotof gives 0 for a card that is not in the hand.
  EXPECT_EQ(slotof(1, herz, nine), 0);
  EXPECT_EQ(key(glu::stacks()[schnapsen::trumpstack].slot[1].card), key(skat_1::makecard(nine, herz)));
  EXPECT_EQ(cg().gs.situation, 107) << "closing is still offered";
}

// Menu 103 by what it offers: the exchange and closing allowed by the options, an exchange
// card held.
struct MenuCase {
  // The exchange needs both its option and the trump nine in the hand; closing needs its option
  // only.
  bool closing, exchange, holdsnine;
  int situation;
};

class SchnapsenMenu : public Game, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(SchnapsenMenu, TheQuestionNamesTheItemsOffered) {
  const MenuCase& c = GetParam();
  ASSERT_TRUE(dealt(central::gid66));
  // The options must be set before position(), since the question it leaves on the table is the
  // one checked.
  block().options.closing = c.closing;
  block().options.exchange = c.exchange;
  // Without the trump nine the hand gets the club nine instead, so it has six cards in either
  // case.
  position({{c.holdsnine ? herz : kreuz, nine}, {kreuz, ace}, {karo, ace}, {karo, ten}, {pik, nine}, {pik, ace}},
           {{pik, ten}, {pik, queen}, {kreuz, queen}, {herz, jack}, {karo, queen}, {karo, nine}},
           {{karo, jack}, {karo, king}, {kreuz, king}}, {herz, ace}, 1);
  EXPECT_EQ(cg().gs.situation, c.situation);
  // Two buttons for 108, none for 103, and one for 106, the exchange alone, or 107, closing alone.
  EXPECT_EQ(cg().gs.btncount, (c.situation == 108 ? 2 : c.situation == 103 ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(Items, SchnapsenMenu,
                         ::testing::Values(MenuCase{true, true, true, 108}, MenuCase{true, true, false, 107},
                                           MenuCase{true, false, true, 107}, MenuCase{false, true, true, 106},
                                           MenuCase{false, true, false, 103}, MenuCase{false, false, true, 103}));

TEST_F(SchnapsenRules, MovesTheTurnDoesNotOfferAreRefusedAndTheQuestionStays) {
  ASSERT_TRUE(dealt(central::gidschnapsen));
  // This takes closing off the menu. The exchange falls away by itself, because the trump jack is
  // held by seat 2.
  block().options.closing = 0;
  position({{pik, jack}, {kreuz, jack}, {kreuz, ace}, {karo, ace}, {karo, ten}},
           {{pik, ten}, {pik, queen}, {kreuz, queen}, {herz, jack}, {karo, queen}},
           {{karo, jack}, {karo, king}, {kreuz, king}}, {herz, king}, 1);
  ASSERT_EQ(cg().gs.situation, 103);
  // Two buttons that are not on offer and two slots beside the hand's 1 to 5, one past its end and
  // one before its start.
  for (const auto& [type, value] : {std::pair{central::mtbutton, schnapsen::aClose},
                                    std::pair{central::mtbutton, schnapsen::aExchange},
                                    std::pair{central::mtcard, 6}, std::pair{central::mtcard, 0}}) {
    cg().postmove(type, type == central::mtcard ? 1 : 0, value, nullptr, false);
    frame();
    frame();
    // A refused move must leave the turn open; otherwise the game would wait for an answer nobody
    // is asked for.
    EXPECT_TRUE(asking()) << type << " " << value;
    EXPECT_EQ(glu::stacks()[1].anz, 5);
    EXPECT_EQ(block().closed, 0);
    EXPECT_EQ(glu::stacks()[schnapsen::tablepile].anz, 0);
  }
}

}  // namespace
