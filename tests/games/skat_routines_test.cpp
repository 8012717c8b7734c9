// The Skat computer player's card routines: the preference of two cards, the picks, the cuts,
// the legal sets of a seat, the neighbours of a card and who holds or has seen which card.
#include "games/skat/skat_cards.h"
#include "tests/games/skattest.h"

namespace {

using namespace skattest;

TEST_F(Skat, WinsuPrefersByTheGameType) {
  struct Case {
    int type;
    const char *a, *b;
    bool winsu, winsu2;
  } cases[] = {
      // Null: the lower card of a suit is preferred.
      {skat::tNull, "7h", "Ah", true, true},
      {skat::tNull, "Ah", "7h", false, false},
      {skat::tNull, "Th", "Jh", true, true},
      // Ramsch: the diamonds jack before the clubs jack (winsu2 keeps clubs first), any jack
      // before a plain card, the lower plain card first.
      {skat::tRamsch, "Jd", "Jc", true, false},
      {skat::tRamsch, "Jc", "Jd", false, true},
      {skat::tRamsch, "Jh", "Ac", true, true},
      {skat::tRamsch, "Ac", "Jh", false, false},
      {skat::tRamsch, "7c", "Ac", true, true},
      // Suit games and Grand: as the trick's order.
      {skat::tHearts, "Ah", "Th", true, true},
      {skat::tHearts, "7h", "As", true, true},
      {skat::tHearts, "Ac", "7s", false, false},
      {skat::tGrand, "Jc", "Jd", true, true},
      {skat::tGrand, "Ts", "Ks", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " " + c.b + " in " + std::to_string(c.type));
    play(c.type);
    EXPECT_EQ(skat_1::winsu(C(c.a), C(c.b)), c.winsu);
    EXPECT_EQ(skat_1::winsu2(C(c.a), C(c.b)), c.winsu2);
  }
  EXPECT_TRUE(sys::recent_reports().empty());
}

TEST_F(Skat, ABadCardIsReportedAndTheComparisonStillRuns) {
  TCard norank = C("Ah");
  norank.rank = 0;
  TCard badsuit = C("Ks");
  badsuit.suit = 5;
  play(skat::tHearts);
  // b bad: "uk1"; the hearts card of rank 0 is a trump below the ace.
  EXPECT_TRUE(skat_1::winsu(C("Ah"), norank));
  EXPECT_NE(lastreport().find("ConstructError, Caller: winsu.uk1"), std::string::npos) << lastreport();
  EXPECT_NE(lastreport().find("Values t: 0 f: 3"), std::string::npos) << lastreport();
  sys::clear_reports();
  EXPECT_FALSE(skat_1::winsu(badsuit, C("7s")));
  EXPECT_NE(lastreport().find("ConstructError, Caller: winsu.uk2"), std::string::npos) << lastreport();
  EXPECT_NE(lastreport().find("Values t: 6 f: 5"), std::string::npos) << lastreport();
  sys::clear_reports();
  THand out;
  skat_1::winhand(hand("7s Ah"), norank, out);
  ASSERT_FALSE(sys::recent_reports().empty());
  EXPECT_NE(sys::recent_reports().front().find("ConstructError, Caller: winhand.kar"), std::string::npos);
  EXPECT_EQ(show(out), "Ah") << "the cut still compares";
}

TEST_F(Skat, APickFromAnEmptySetIsNoCard) {
  // Removing the last card leaves it in the set's first cell.
  THand emptied = hand("Ac");
  skat_1::removeat(emptied, 1);
  ASSERT_EQ(emptied.anz, 0);
  block().sk.schieberamsch = 1;
  for (int type : {skat::tHearts, skat::tNull, skat::tRamsch}) {
    play(type);
    EXPECT_EQ(skat_1::bestcard(emptied).rank, 0) << type;
    EXPECT_EQ(skat_1::weakestcard(emptied).rank, 0) << type;
    EXPECT_EQ(skat_1::lowestrank(emptied).rank, 0) << type;
    EXPECT_EQ(skat_1::mostpoints(emptied).rank, 0) << type;
    EXPECT_EQ(skat_1::answercard(emptied, C("7s")).rank, 0) << type;
  }
}

TEST_F(Skat, ThePicks) {
  struct Case {
    int type;
    bool schieberamsch;
    const char* set;
    const char *best, *weakest, *lowest, *most;
  } cases[] = {
      {skat::tHearts, false, "7c Jd Ah Jc", "Jc", "7c", "7c", "Ah"},
      // The weakest card in a suit game: the lowest of the first plain card's suit; another
      // plain suit never replaces it, a trump only gives way.
      {skat::tHearts, false, "Ac 7s", "Ac", "Ac", "7s", "Ac"},
      {skat::tHearts, false, "Jh Kc 7c As", "Jh", "7c", "7c", "As"},
      {skat::tHearts, false, "Jc 7h Ah", "Jc", "7h", "7h", "Ah"},
      // Null and Ramsch count from the top: the weakest is the highest card.
      {skat::tNull, false, "7s Ac Kd", "7s", "Ac", "7s", "Ac"},
      // Schieberamsch: the highest jack held is pushed first.
      {skat::tRamsch, true, "7c Jh Jc 8d", "Jh", "Jc", "7c", "Jh"},
      {skat::tRamsch, true, "7c Td 8d", "7c", "Td", "7c", "Td"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.set) + " in " + std::to_string(c.type));
    play(c.type);
    block().sk.schieberamsch = c.schieberamsch;
    const THand set = hand(c.set);
    EXPECT_EQ(name(skat_1::bestcard(set)), c.best);
    EXPECT_EQ(name(skat_1::weakestcard(set)), c.weakest);
    EXPECT_EQ(name(skat_1::lowestrank(set)), c.lowest);
    EXPECT_EQ(name(skat_1::mostpoints(set)), c.most);
  }
}

TEST_F(Skat, TheBestCardInRamschIsTheDiamondsJack) {
  play(skat::tRamsch);
  EXPECT_EQ(name(skat_1::bestcard(hand("7c Jh Jc Jd 8d"))), "Jd");
  EXPECT_EQ(name(skat_1::bestcard(hand("Ah 7h"))), "7h");
}

TEST_F(Skat, TheAnswerCard) {
  struct Case {
    int type;
    const char* set;
    const char* c;
    const char* answer;
  } cases[] = {
      // Cards that win: the cheapest of them.
      {skat::tHearts, "Ts As Ks 7c", "9s", "Ks"},
      {skat::tHearts, "7h Jc Qh", "As", "7h"},
      // None wins: the first card stays unless a card under c has a smaller order value.
      {skat::tHearts, "7s Ks 7c", "As", "7s"},
      // Null and Ramsch: the highest card still under c.
      {skat::tRamsch, "7s 8s Ks", "9s", "8s"},
      {skat::tNull, "7d Kd 9d", "Td", "9d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.set) + " to " + c.c);
    play(c.type);
    EXPECT_EQ(name(skat_1::answercard(hand(c.set), C(c.c))), c.answer);
  }
}

TEST_F(Skat, TheCutsByACard) {
  play(skat::tHearts);
  const THand set = hand("7s Ks As Jc 7c");
  THand out;
  out.owner = 2;
  skat_1::winhand(set, C("Ts"), out);
  EXPECT_EQ(show(out), "As Jc");
  EXPECT_EQ(out.owner, 2) << "only the cards and the count are written";
  skat_1::loosehand(set, C("Ts"), out);
  EXPECT_EQ(show(out), "7s Ks 7c");
  skat_1::beatenby(set, C("Ts"), out);
  EXPECT_EQ(show(out), "7s Ks");
  // One set may be input and output.
  THand same = set;
  skat_1::winhand(same, C("Ts"), same);
  EXPECT_EQ(show(same), "As Jc");

  EXPECT_EQ(skat_1::countorder(set, typen::rKing, true), 3);  // both sevens and the jack
  EXPECT_EQ(skat_1::countorder(set, typen::rKing, false), 1);
  play(skat::tNull);
  EXPECT_EQ(skat_1::countorder(set, typen::rKing, true), 1) << "in Null only the ace is above the king";
}

TEST_F(Skat, TheUnionKeepsTheFirstSetsFields) {
  THand a = hand("7s");
  a.owner = 2;
  THand out;
  skat_1::handunion(a, hand("Ac Kd"), out);
  EXPECT_EQ(show(out), "7s Ac Kd");
  EXPECT_EQ(out.owner, 2);
}

TEST_F(Skat, UnseenCardsIncludeTheSkatUnlessTheSeatSawIt) {
  struct Case {
    const char* what;
    int seat;
    bool hand, rum;
    const char* unseen;
  } cases[] = {
      {"a defender", 2, false, false, "7s 8s Tc Td"},
      {"the declarer of a Hand game", 1, true, false, "7s 8s Tc Td"},
      {"the declarer who took the skat", 1, false, false, "7s 8s"},
      {"a defender after Rum", 3, false, true, "7s 8s"},
  };
  play(skat::tHearts, 1);
  block().skat = hand("Tc Td");
  for (const auto& c : cases) {
    block().sk.hand = c.hand;
    block().sk.rum = c.rum;
    THand out;
    skat_1::unseencards(c.seat, hand("7s"), hand("8s"), out);
    EXPECT_EQ(show(out), c.unseen) << c.what;
  }
}

TEST_F(Skat, AnOpponentHoldsTheCard) {
  play(skat::tHearts, 1);
  seat(1, "Ac");
  seat(2, "Ks");
  seat(3, "Td");
  EXPECT_TRUE(skat_1::opponentholds(1, C("Td"))) << "either defender, for the declarer";
  EXPECT_TRUE(skat_1::opponentholds(1, C("Ks")));
  EXPECT_FALSE(skat_1::opponentholds(1, C("Ac")));
  EXPECT_TRUE(skat_1::opponentholds(2, C("Ac"))) << "the declarer, for a defender";
  EXPECT_FALSE(skat_1::opponentholds(2, C("Td"))) << "not the partner";
}

TEST_F(Skat, TheLegalSetsOfASeat) {
  struct Case {
    const char* what;
    int type;
    const char* cards;
    const char* trick;
    const char *legal, *follow;
  } cases[] = {
      {"a jack led asks for trumps", skat::tHearts, "Ah 7s Jc", "Jd#3", "Ah Jc", "Ah Jc"},
      {"the suit's jack is a trump", skat::tHearts, "Js Ah", "7s#3", "Js Ah", ""},
      {"the suit", skat::tHearts, "Js 9s Ah Ks", "7s#3", "9s Ks", "9s Ks"},
      {"an empty trick", skat::tGrand, "Js Ah", "", "Js Ah", "Js Ah"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    play(c.type);
    seat(2, c.cards);
    trick(c.trick);
    THand out;
    skatki::handlegal(hand(c.cards), out);
    EXPECT_EQ(show(out), c.legal);
    skatki::seatlegal(2, out);
    EXPECT_EQ(show(out), c.legal);
    skatki::seatfollow(2, out);
    EXPECT_EQ(show(out), c.follow);
  }
}

TEST_F(Skat, TheNextHigherAndNextLowerCard) {
  struct Case {
    int type;
    const char *card, *higher, *lower;  // "??" no card
  } cases[] = {
      {skat::tHearts, "Jc", "Jc", "Js"},
      {skat::tHearts, "Ah", "Jd", "Th"},
      {skat::tHearts, "Jd", "Jh", "Ah"},
      {skat::tHearts, "9h", "Qh", "8h"},
      {skat::tHearts, "Qh", "Kh", "9h"},
      {skat::tHearts, "7h", "8h", "??"},
      {skat::tHearts, "9s", "Qs", "8s"},
      {skat::tHearts, "As", "As", "Ts"},
      {skat::tHearts, "7s", "8s", "7s"},
      {skat::tGrand, "Jd", "Jh", "Jd"},
      {skat::tGrand, "Qc", "Kc", "9c"},
      // Null follows the rank codes: the jack is a plain card, the ten between king and ace.
      {skat::tNull, "9s", "Js", "8s"},
      {skat::tNull, "Ks", "Ts", "Qs"},
      {skat::tRamsch, "Jd", "Jh", "??"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " in " + std::to_string(c.type));
    play(c.type);
    EXPECT_EQ(name(skatki::nexthigher(C(c.card))), c.higher);
    EXPECT_EQ(name(skatki::nextlower(C(c.card))), c.lower);
  }
}

}  // namespace
