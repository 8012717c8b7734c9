// Schwimmen's rules: hand values, the deal and the dealer's choice, the turns after a knock,
// the middle renewed after a round of passes, and who loses or wins a point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/games/schwimmen/schwimmentest.h"

namespace {

using namespace schwimmentest;
using schwimmen::handvalue;

// Values are counted in tenths of a point, which keeps the half point of three of a kind in an
// int: 305 stands for 30.5 and valuetext writes it as "30,5".
struct ValueCase {
  const char* name;
  THand hand;
  int plain;   // without three of a kind
  int threes;  // with three of a kind
  const char* text;  // valuetext of the value with three of a kind
};

TEST(SchwimmenValues, HandsAreWorthTheirBestSuitAndThreeOfAKindCountsByOption) {
  // A hand counts only its best suit, so cards of other suits add nothing: an ace of Kreuz beside
  // the 9 and 10 of Pik gives max(11, 19) = 19, stored as 190. With the option on, three aces
  // count 310 and the other threes shown 305; with it off, they are worth one card, as three
  // sevens are 70.
  const std::vector<ValueCase> cases = {
      {"Knack: ace, king, 10 of one suit", cards({{rAce, herz}, {rKing, herz}, {r10, herz}}), 310, 310, "31"},
      {"three aces", cards({{rAce, herz}, {rAce, pik}, {rAce, karo}}), 110, 310, "31"},
      {"three queens", cards({{rQueen, herz}, {rQueen, pik}, {rQueen, karo}}), 100, 305, "30,5"},
      {"three sevens", cards({{r7, herz}, {r7, pik}, {r7, karo}}), 70, 305, "30,5"},
      {"30 in one suit", cards({{rJack, kreuz}, {rQueen, kreuz}, {rKing, kreuz}}), 300, 300, "30"},
      {"two of a suit beat a single ace", cards({{rAce, kreuz}, {r9, pik}, {r10, pik}}), 190, 190, "19"},
      {"the lowest hand", cards({{r7, kreuz}, {r8, pik}, {r7, herz}}), 80, 80, "8"},
      {"24 with 7 of the suit", cards({{r7, karo}, {rAce, karo}, {rAce, pik}}), 180, 180, "18"},
      {"a pair is no three of a kind", cards({{rAce, karo}, {rAce, pik}, {r9, pik}}), 200, 200, "20"},
  };
  for (const ValueCase& c : cases) {
    // Each hand is valued under both settings, so a row whose two numbers agree also proves that
    // the option leaves ordinary hands alone.
    EXPECT_EQ(handvalue(c.hand, false), c.plain) << c.name;
    EXPECT_EQ(handvalue(c.hand, true), c.threes) << c.name;
    EXPECT_EQ(schwimmen::valuetext(c.threes), c.text) << c.name;
  }
  // Three queens beat 30 and lose to 31.
  EXPECT_GT(handvalue(cards({{rQueen, herz}, {rQueen, pik}, {rQueen, karo}}), true), 300);
  // The 305 has to fall strictly between 300 and knack, since the two comparisons rank it above
  // three cards worth 30 and below a 31.
  EXPECT_LT(handvalue(cards({{rQueen, herz}, {rQueen, pik}, {rQueen, karo}}), true), schwimmen::knack);
}

TEST(SchwimmenValues, CardValuesAndLimitTexts) {
  // The table is indexed by rank, with r7 at index 1, so the leading 0 is only a filler. Jack,
  // queen, king and 10 all count 10, and the ace 11.
  const int expect[9] = {0, 7, 8, 9, 10, 10, 10, 10, 11};
  for (int rank = r7; rank <= rAce; ++rank) EXPECT_EQ(schwimmen::cardvalue(card(rank, herz)), expect[rank]) << rank;
  // The limit is the number at the start of the text; a text without one, the empty text included,
  // gives 99999, which the match treats as no limit.
  EXPECT_EQ(schwimmen::parselimit("10 Runden"), 10);
  EXPECT_EQ(schwimmen::parselimit("5"), 5);
  EXPECT_EQ(schwimmen::parselimit("Keine Grenze"), 99999);
  EXPECT_EQ(schwimmen::parselimit(""), 99999);
}

// The tests let a match run to a question, then overwrite hands and the seat on turn in the shared
// game state, and from there post moves as a player would. Each drive call runs the game on until
// its condition holds, so a move has to be followed by a drive before its effect is checked.
class SchwimmenRules : public Game {
 protected:
  // Seats 1..n (up to four) hold low hands of no two cards of a suit; the middle as given.
  static void lowtable(const THand& mid) {
    // Each hand has three different suits and so is worth 9. Together the four hands use up the 7,
    // 8 and 9 of all suits once each, so a middle handed in by a test must be made of higher cards
    // to avoid a card lying twice.
    const THand lows[] = {cards({{r7, kreuz}, {r8, pik}, {r9, herz}}), cards({{r7, pik}, {r8, kreuz}, {r9, karo}}),
                          cards({{r7, herz}, {r8, karo}, {r9, kreuz}}), cards({{r7, karo}, {r8, herz}, {r9, pik}})};
    // With fewer than four seats the surplus hands are left out; seats 5 and 6 would keep the
    // cards they were dealt.
    for (int seat = 1; seat <= schwimmen::players() && seat <= 4; ++seat) give(seat, lows[seat - 1]);
    give(schwimmen::middle, mid);
  }
};

TEST_F(SchwimmenRules, TheDealGivesThreeCardsEachAndTheMiddleThreeOpenCards) {
  // One seat a step, and every seat at once (also in falling seat order).
  struct Setting {
    int16_t dealmode, direction;
  };
  for (const Setting set : {Setting{2, 0}, Setting{1, 0}, Setting{1, 1}}) {
    int twoseats = 0;  // the steps of the deal to the dealer's question with two seats
    for (int players = 2; players <= 6; ++players) {
    SCOPED_TRACE("deal setting " + std::to_string(set.dealmode) + ", order " + std::to_string(set.direction));
    newmatch(players);
    cg().gs.dealmode = set.dealmode;
    cg().gs.direction = set.direction;
    int steps = 0;
    // The condition itself does the counting: every time drive asks it, one more step has passed.
    ASSERT_TRUE(drive([&steps] {
      ++steps;
      return asks(schwimmen::qDealer);
    })) << players;
    // The two-seat deal serves as the baseline, so the check doesn't depend on how many steps
    // surround the dealing. With five seats, dealmode 2 must take 3 steps more than it, and
    // dealmode 1 exactly as many. The loop has to start at two players for this.
    if (players == 2) twoseats = steps;
    // One step a seat, or one step for all.
    EXPECT_EQ(steps, twoseats + (set.dealmode == 1 ? 0 : players - 2)) << players;
    button(schwimmen::aKeep);
    // A dealt 31 ends the game at once: the hands stay as dealt.
    ASSERT_TRUE(drive([] { return asksturn() || over(); })) << players;
    // Whether the deal produced a 31 depends on the cards, so both outcomes are accepted; the card
    // counts hold either way, and only the check of the seat on turn is skipped.
    const bool knack = over();
    for (int seat = 1; seat <= players; ++seat) EXPECT_EQ(glu::stacks()[seat].anz, 3) << players << " " << seat;
    EXPECT_EQ(glu::stacks()[schwimmen::middle].anz, 3);
    // The pack has 32 cards: six seats leave 32 - 18 - 3 = 11 in the talon, two seats leave 23.
    EXPECT_EQ(glu::stacks()[schwimmen::talon].anz, 32 - 3 * players - 3);
    EXPECT_TRUE(allcardsonce()) << players;
    // The seat after the dealer begins.
    if (!knack) {
      EXPECT_EQ(cg().gs.akspieler, schwimmen::nextseat(cg().gs.dealer));
    }
    }
  }
}

TEST_F(SchwimmenRules, TheDealersNewCardsPutHisFirstThreeFaceUpInTheMiddle) {
  newmatch(4);
  ASSERT_TRUE(drive([] { return asks(schwimmen::qDealer); }));
  const int dealer = cg().gs.dealer;
  // The hand and the talon's top cards are copied before the button is pressed, because the
  // exchange moves them.
  const THand own = schwimmen::stackhand(dealer);
  THand top;
  const typen::TSpieler& t = glu::stacks()[schwimmen::talon];
  // The top of the talon is its highest slot, so the three cards the dealer will receive are read
  // downwards from anz.
  for (int i = t.anz; i > t.anz - 3; --i) skat_1::handaddk(top, t.slot[i].card);
  button(schwimmen::aNewCards);
  ASSERT_TRUE(drive([] { return asksturn(); }));
  const THand mid = schwimmen::stackhand(schwimmen::middle);
  const THand now = schwimmen::stackhand(dealer);
  ASSERT_EQ(mid.anz, 3);
  ASSERT_EQ(now.anz, 3);
  // Membership is compared and not position, so the order in which the cards arrive is free.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(skat_1::contains(mid, own.k[i])) << i;
    EXPECT_TRUE(skat_1::contains(now, top.k[i])) << i;
  }
  EXPECT_TRUE(allcardsonce());
}

TEST_F(SchwimmenRules, AKnockGivesEveryOtherSeatOneMoreTurnAndNobodyKnocksTwice) {
  newmatch(4);
  ASSERT_TRUE(tofirstturn());
  // Nobody holds 31; seat 2 is on turn.
  lowtable(cards({{rJack, kreuz}, {rJack, pik}, {rJack, herz}}));
  // The turn is moved to seat 2 by hand, so the expected order 3, 4, 1 also has to wrap round from
  // the last seat to the first.
  cg().gs.akspieler = 2;
  ASSERT_TRUE(asksturn());
  EXPECT_TRUE(central::buttonoffered(schwimmen::aKnock));
  button(schwimmen::aKnock);
  std::vector<int> turns;
  // The loop ends at the end of the game, but also if drive gives up; the check of over() after it
  // tells the two apart.
  while (drive([] { return asksturn() || over(); }) && !over()) {
    turns.push_back(cg().gs.akspieler);
    EXPECT_FALSE(central::buttonoffered(schwimmen::aKnock)) << "seat " << cg().gs.akspieler;
    // The panel shows the knock (no passes) and the seat on turn.
    EXPECT_TRUE(schwimmen::panelmarks().knocked);
    EXPECT_EQ(schwimmen::panelmarks().passes, 0);
    EXPECT_EQ(schwimmen::panelmarks().seat, cg().gs.akspieler);
    // A knock now is refused; the seat passes.
    button(schwimmen::aPass);
    // This stops the test if the knock never ends the game, which would otherwise keep the loop
    // going round the table.
    ASSERT_LE(turns.size(), 4u);
  }
  // The knocker gets no further turn: when play would come back to seat 2, the game is over.
  EXPECT_EQ(turns, (std::vector<int>{3, 4, 1}));
  EXPECT_TRUE(over());
  EXPECT_EQ(schwimmen::panelmarks().seat, 0) << "the game is over: the panel shows nothing";
}

TEST_F(SchwimmenRules, AKnockAfterAPassingRoundStillEndsAtTheKnockersNextTurn) {
  newmatch(3);
  ASSERT_TRUE(tofirstturn());
  lowtable(cards({{rJack, kreuz}, {rJack, pik}, {rJack, herz}}));
  cg().gs.akspieler = 1;
  // Seat 1 swaps a card, seat 2 knocks; seats 3 and 1 may swap once more.
  post(central::mtcard, 1, 1);
  // A swap takes two moves: the seat first gives a hand card, and only then is it asked which
  // middle card it takes. Posting the pick before qMiddle is asked would answer the wrong
  // question.
  ASSERT_TRUE(drive([] { return asks(schwimmen::qMiddle); }));
  post(central::mtpick, schwimmen::middle, 1);
  ASSERT_TRUE(drive([] { return asksturn(); }));
  ASSERT_EQ(cg().gs.akspieler, 2);
  button(schwimmen::aKnock);
  std::vector<int> turns;
  while (drive([] { return asksturn() || over(); }) && !over()) {
    turns.push_back(cg().gs.akspieler);
    post(central::mtcard, cg().gs.akspieler, 2);
    ASSERT_TRUE(drive([] { return asks(schwimmen::qMiddle); }));
    post(central::mtpick, schwimmen::middle, 2);
    ASSERT_LE(turns.size(), 3u);
  }
  // Seat 1 has acted before the knock and still gets its last turn, because the count starts at
  // the knock and not at the start of the round.
  EXPECT_EQ(turns, (std::vector<int>{3, 1}));
  EXPECT_TRUE(allcardsonce());
}

TEST_F(SchwimmenRules, ARoundOfPassesRenewsTheMiddleFromTheTalon) {
  newmatch(4);
  ASSERT_TRUE(tofirstturn());
  const THand before = schwimmen::stackhand(schwimmen::middle);
  const int first = cg().gs.akspieler;
  for (int pass = 1; pass <= 4; ++pass) {
    ASSERT_TRUE(drive([] { return asksturn(); })) << pass;
    // The count is read before the pass is posted, so it runs 0, 1, 2, 3 over the four seats; the
    // fourth pass completes the round and sets it back to 0.
    EXPECT_EQ(schwimmen::block().passcount, pass - 1);
    // One pass mark for each pass in a row.
    EXPECT_EQ(schwimmen::panelmarks().passes, pass - 1);
    EXPECT_FALSE(schwimmen::panelmarks().knocked);
    button(schwimmen::aPass);
  }
  ASSERT_TRUE(drive([] { return asksturn(); }));
  EXPECT_EQ(cg().gs.akspieler, first);
  EXPECT_EQ(schwimmen::block().passcount, 0);
  EXPECT_EQ(schwimmen::panelmarks().passes, 0);
  const THand after = schwimmen::stackhand(schwimmen::middle);
  ASSERT_EQ(after.anz, 3);
  // None of the old three cards may come straight back, so they can join the talon only after the
  // new ones have been drawn.
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(skat_1::contains(after, before.k[i])) << i;
  EXPECT_EQ(glu::stacks()[schwimmen::heap].anz, 0);
  // The talon is as large as before: 17 cards, less three for the new middle, plus the three old
  // ones returned to it.
  EXPECT_EQ(glu::stacks()[schwimmen::talon].anz, 32 - 12 - 3);
  EXPECT_TRUE(allcardsonce());
}

TEST_F(SchwimmenRules, ASwapTakesTheChosenMiddleCardAndSwappingAllExchangesTheThree) {
  newmatch(3);
  ASSERT_TRUE(tofirstturn());
  lowtable(cards({{rJack, kreuz}, {rQueen, pik}, {rKing, herz}}));
  cg().gs.akspieler = 1;
  post(central::mtcard, 1, 3);  // the 9 of hearts
  ASSERT_TRUE(drive([] { return asks(schwimmen::qMiddle); }));
  // The given card already lies in the middle while the seat chooses, so four cards are there
  // until the pick.
  ASSERT_EQ(glu::stacks()[schwimmen::middle].anz, 4);
  int king = 0;
  // The king's slot is looked up because the given card has joined the stack and the order is not
  // assumed.
  for (int i = 1; i <= 4; ++i)
    if (glu::stacks()[schwimmen::middle].slot[i].card.sameas(card(rKing, herz))) king = i;
  ASSERT_GT(king, 0);
  post(central::mtpick, schwimmen::middle, king);
  ASSERT_TRUE(drive([] { return asksturn(); }));
  EXPECT_TRUE(skat_1::contains(schwimmen::stackhand(1), card(rKing, herz)));
  EXPECT_TRUE(skat_1::contains(schwimmen::stackhand(schwimmen::middle), card(r9, herz)));
  EXPECT_EQ(schwimmen::stackhand(1).anz, 3);
  ASSERT_EQ(cg().gs.akspieler, 2);
  // Both hands are copied before the button, since afterwards each must be found in the other's
  // place.
  const THand own = schwimmen::stackhand(2), mid = schwimmen::stackhand(schwimmen::middle);
  button(schwimmen::aSwapAll);
  // The middle's cards wait face up on their own stack while the seat's hand goes to the
  // middle: seat 1 sees them there as it saw them in the middle, and still not seat 2's hand.
  ASSERT_TRUE(drive([] { return glu::stacks()[schwimmen::holding].anz == 3; }));
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(central::seatonesees(schwimmen::holding, i)) << i;
  EXPECT_FALSE(central::seatonesees(2, 1));
  ASSERT_TRUE(drive([] { return asksturn(); }));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(skat_1::contains(schwimmen::stackhand(2), mid.k[i])) << i;
    EXPECT_TRUE(skat_1::contains(schwimmen::stackhand(schwimmen::middle), own.k[i])) << i;
  }
  // The holding stack is only a stopover and has to be empty again once the next turn is asked.
  EXPECT_EQ(glu::stacks()[schwimmen::holding].anz, 0);
  EXPECT_TRUE(allcardsonce());
}

TEST_F(SchwimmenRules, AHandOf31EndsTheGameBeforeTheNextSeatActs) {
  newmatch(3);
  ASSERT_TRUE(tofirstturn());
  lowtable(cards({{rJack, kreuz}, {rQueen, pik}, {rKing, herz}}));
  // This must follow lowtable, which would overwrite seat 2's hand. Giving the 9 of Karo for the
  // king of Herz makes 11 + 10 + 10 = 31.
  give(2, cards({{rAce, herz}, {r10, herz}, {r9, karo}}));
  cg().gs.akspieler = 2;
  post(central::mtcard, 2, 3);
  ASSERT_TRUE(drive([] { return asks(schwimmen::qMiddle); }));
  int king = 0;
  for (int i = 1; i <= 4; ++i)
    if (glu::stacks()[schwimmen::middle].slot[i].card.sameas(card(rKing, herz))) king = i;
  post(central::mtpick, schwimmen::middle, king);
  // The condition also accepts another turn, so a game that went on would stop there and fail the
  // check below.
  ASSERT_TRUE(drive([] { return asksturn() || over(); }));
  EXPECT_TRUE(over());
  EXPECT_TRUE(schwimmen::showhandopen(2));
  EXPECT_FALSE(schwimmen::showhandopen(1));
}

// The points are listed by seat, with index 0 for seat 1. An empty text means that the result text
// is not compared.
struct ScoreCase {
  const char* name;
  bool positive;
  std::vector<THand> hands;  // seats 1..n
  std::vector<int> points;   // seats 1..n
  const char* text;
};

TEST_F(SchwimmenRules, TheWorstHandsLoseAPointOrTheBestWinOne) {
  const THand low1 = cards({{r7, kreuz}, {r8, pik}, {r9, herz}});   // 9
  const THand low2 = cards({{r7, pik}, {r8, kreuz}, {r9, karo}});   // 9
  const THand mid = cards({{rAce, kreuz}, {r10, kreuz}, {r7, herz}});  // 21
  const THand top = cards({{rAce, herz}, {rKing, herz}, {rQueen, herz}});  // 31
  const THand top2 = cards({{rAce, pik}, {rKing, pik}, {r10, pik}});  // 31
  // The hands are laid only for scoring, so a row may use the same one twice, as "three tied" does
  // with low1. Ties are shared in full: each tied seat gets its own point, and the names are
  // joined by commas with "und" before the last.
  const std::vector<ScoreCase> cases = {
      {"one loser", false, {mid, low1, top}, {0, -1, 0}, "B verliert mit 9 Augen."},
      {"two tied for the lowest", false, {low1, mid, low2, top}, {-1, 0, -1, 0}, "A und C verlieren mit 9 Augen."},
      {"three tied", false, {low1, low2, mid, low1}, {-1, -1, 0, -1}, "A, B und D verlieren mit 9 Augen."},
      {"positive, two best", true, {top, mid, top2}, {1, 0, 1}, "A und C gewinnen mit 31 Augen."},
      {"positive, one best", true, {low1, top, mid}, {0, 1, 0}, ""},
  };
  for (const ScoreCase& c : cases) {
    central::TSchwimmenOptions o;
    o.positive = c.positive;
    newmatch(int(c.hands.size()), {}, o);
    const char* names[] = {"A", "B", "C", "D", "E", "F"};
    for (size_t s = 0; s < c.hands.size(); ++s) {
      lay(int(s) + 1, c.hands[s]);
      cg().name[int(s) + 1] = names[s];
    }
    const central::TGameResult r = schwimmen::gameresult();
    int sum = 0;
    for (size_t s = 0; s < c.points.size(); ++s) {
      EXPECT_EQ(r.points[int(s) + 1], c.points[s]) << c.name << " seat " << s + 1;
      sum += c.points[s];
    }
    // The points don't cancel out between seats; unpaid carries their sum, -3 when three seats tie
    // for the lowest hand.
    EXPECT_EQ(r.unpaid, sum) << c.name;
    // The winner is 1 in every row, even where seat 1 loses a point, so this field doesn't tell
    // who won; the points do.
    EXPECT_EQ(r.winner, 1) << c.name;
    if (*c.text) {
      EXPECT_EQ(r.text2, c.text) << c.name;
    }
    // The winner's sound: seat 1 won a point, or lost none.
    const bool sound = central::gamehooks(central::gidschwimmen).winsound(r);
    // Without the positive option it is enough for seat 1 to stay at 0, as in "one loser"; with
    // it, 0 points bring no sound.
    EXPECT_EQ(sound, c.positive ? c.points[0] > 0 : c.points[0] == 0) << c.name;
  }
}

TEST_F(SchwimmenRules, TheMatchEndsAtItsGameOrPointLimit) {
  central::TSchwimmenOptions o;
  o.gamelimit = 3;
  newmatch(3, {}, o);
  std::string text;
  cg().gs.gamecount = 2;
  EXPECT_FALSE(schwimmen::matchover({}));
  schwimmen::resultlist2({}, text);
  // Without a point limit the footer says nothing about points.
  EXPECT_EQ(text, "2 von 3 Runden gespielt");
  cg().gs.gamecount = 3;
  EXPECT_TRUE(schwimmen::matchover({}));
  o.gamelimit = 99999;
  o.pointlimit = 2;
  newmatch(3, {}, o);
  cg().gs.gamecount = 7;
  // The limit applies to a single seat's score and not to the total: two seats at -1 add up to 2
  // lost points, yet the match goes on until seat 2 alone reaches -2.
  cg().gs.score[1] = -1;
  cg().gs.score[2] = -1;
  cg().gs.score[3] = 0;
  EXPECT_FALSE(schwimmen::matchover({}));
  cg().gs.score[2] = -2;
  EXPECT_TRUE(schwimmen::matchover({}));
  schwimmen::resultlist2({}, text);
  // Without a game limit the text drops the "von" part for the rounds; a count of 1 takes the
  // singular "Runde".
  EXPECT_EQ(text, "7 Runden gespielt, 2 von 2 Punkten erreicht");
  cg().gs.gamecount = 1;
  schwimmen::resultlist2({}, text);
  EXPECT_EQ(text, "1 Runde gespielt, 2 von 2 Punkten erreicht");
}

TEST_F(SchwimmenRules, AFirstDealerBeyondTheSeatsMovesToOneThatPlays) {
  struct Case {
    int players, dealer, down, expect;
  };
  // Dealer values: 1 "Zufall", k seat k - 1.
  const Case cases[] = {{4, 7, 1, 5}, {4, 7, 0, 1}, {3, 5, 1, 4}, {6, 7, 0, 7}, {2, 1, 1, 1}, {2, 4, 0, 1}};
  // The highest valid value is players + 1. With four seats 7 is too high: down = 1 takes it to 5,
  // which is seat 4, and down = 0 wraps it to 1, "Zufall". Values in range stay, such as 7 with
  // six seats.
  for (const Case& c : cases) {
    schwimmen::block().options.players = c.players;
    schwimmen::block().options.firstdealer = c.dealer;
    schwimmen::optionschanged(0, c.down);
    EXPECT_EQ(schwimmen::block().options.firstdealer, c.expect) << c.players << " " << c.dealer << " " << c.down;
  }
}

TEST_F(SchwimmenRules, TheFirstDealerFollowsTheOptionAndTheDealPassesOn) {
  central::TSchwimmenOptions o;
  o.firstdealer = 4;  // seat 3
  newmatch(5, {}, o);
  EXPECT_EQ(cg().gs.dealer, 3);
  // The second argument true continues the match, so the deal passes from seat 3 to seat 4 and the
  // option is not applied again.
  cg().newgame(central::gidschwimmen, true);
  EXPECT_EQ(cg().gs.dealer, 4);
  o.firstdealer = 1;
  // A random first dealer is never seat 1. One draw could miss it by luck; if all three seats were
  // equally likely, twenty draws would do so only about 3 times in 10000.
  for (int i = 0; i < 20; ++i) {
    newmatch(3, {}, o);
    EXPECT_GE(cg().gs.dealer, 2);
    EXPECT_LE(cg().gs.dealer, 3);
  }
}

}  // namespace
