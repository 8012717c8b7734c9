// The Doppelkopf card model: the double deck, the trump orders of the normal game and the
// solos, the Schweine, the second Dulle, trick winners and the cards a seat may play.
#include <map>

#include "core/gamehooks.h"
#include "tests/games/doppelkopftest.h"

namespace doktest {
namespace {

class DoppelkopfCards : public Table {};

TEST_F(DoppelkopfCards, TheDeckHoldsEveryCardTwiceAndWithoutNinesFortyCardsThatStillRankTheNines) {
  for (const bool withoutnines : {false, true}) {
    block().options.withoutnines = withoutnines;
    THand deck;
    dok::deckcards(deck);
    ASSERT_EQ(deck.anz, withoutnines ? 40 : 48);
    EXPECT_EQ(dok::decksize(), deck.anz);
    EXPECT_EQ(dok::handsize(), withoutnines ? 10 : 12);
    EXPECT_EQ(dok::handpoints(deck), 240);
    std::map<std::string, int> copies;
    for (int i = 1; i <= deck.anz; ++i) ++copies[name(deck.k[i])];
    EXPECT_EQ(copies.size(), size_t(deck.anz / 2));
    for (const auto& [card, n] : copies) EXPECT_EQ(n, 2) << card;
    EXPECT_EQ(copies.count("9c"), withoutnines ? 0u : 1u);
    // Laid rank by rank from the lowest, suits in order, and the second copy after the first.
    EXPECT_EQ(name(deck.k[1]), withoutnines ? "Jc" : "9c");
    EXPECT_EQ(name(deck.k[deck.anz / 2]), "Ad");
    EXPECT_EQ(name(deck.k[deck.anz / 2 + 1]), name(deck.k[1]));

    dok::settrumps();
    // The nines keep their places in the card order even when they are not dealt.
    EXPECT_EQ(gtool::prlwert(C("9d")), 12);
    EXPECT_GT(gtool::prlwert(C("9c")), 0);
  }
}

TEST_F(DoppelkopfCards, TheDealPileHoldsTheShuffledDeck) {
  gs().gamecount = 7;
  dok::builddeck();
  THand pile = stackcards(11);
  ASSERT_EQ(pile.anz, 48);
  THand deck;
  dok::deckcards(deck);
  EXPECT_NE(show(pile), show(deck)) << "the pile is shuffled";
  // The same cards: sorted the same way, both sets read alike.
  gtool::sorthand(pile, 1, 0, 0);
  gtool::sorthand(deck, 1, 0, 0);
  EXPECT_EQ(show(pile), show(deck));
  block().options.withoutnines = 1;
  dok::builddeck();
  EXPECT_EQ(glu::stacks()[11].anz, 40);
}

TEST_F(DoppelkopfCards, TheNormalGameRunsFromTheDulleDownToTheNineOfDiamonds) {
  EXPECT_EQ(trumporder(), "Th Qc Qs Qh Qd Jc Js Jh Jd Ad Td Kd 9d");
  int value = 24;
  THand t = block().trumps;
  gtool::sorthand(t, 1, 0, 0);
  for (int i = 1; i <= t.anz; ++i) EXPECT_EQ(gtool::prlwert(t.k[i]), value--) << name(t.k[i]);
  // Every trump ranks above every plain card.
  for (int suit = 1; suit <= 4; ++suit)
    for (const char r : std::string("9JQKTA")) {
      const TCard c = C(std::string(1, r) + suits[suit]);
      if (!dok::istrump(c)) {
        EXPECT_LT(gtool::prlwert(c), 12) << name(c);
      }
    }
  EXPECT_EQ(plainorder(typen::sClubs), "Ac Tc Kc 9c");
  EXPECT_EQ(plainorder(typen::sHearts), "Ah Kh 9h");
  EXPECT_EQ(dok::suitclass(C("Qh")), int(typen::sTrumps));
  EXPECT_EQ(dok::suitclass(C("Ah")), int(typen::sHearts));
  EXPECT_EQ(dok::trumpcount(hand("Th Ah Qc 9d Kc")), 3);
}

// The trump test reads a mask of the trump set: it follows the set however the set changes
// (a new contract, a direct edit of the same length, a card out of range), and the class
// count and the class test agree with the card-by-card classes.
TEST_F(DoppelkopfCards, TrumpTestAndClassCountFollowTheTrumpSetItself) {
  THand h = hand("Qc Th 9c Ac Kd Js 9h As");
  auto bycard = [&](int cls) {
    int n = 0;
    for (int i = 1; i <= h.anz; ++i) n += dok::suitclass(h.k[i]) == cls;
    return n;
  };
  auto agree = [&] {
    for (const int cls : {1, 2, 3, 4, 6}) {
      EXPECT_EQ(dok::countsuitclass(h, cls), bycard(cls)) << cls;
      EXPECT_EQ(dok::holdssuitclass(h, cls), bycard(cls) > 0) << cls;
    }
  };
  EXPECT_TRUE(dok::istrump(C("Qc")));
  EXPECT_EQ(dok::countsuitclass(h, typen::sTrumps), 4);
  agree();
  // The queen of clubs replaced by the ace of clubs, the count unchanged.
  THand& t = block().trumps;
  for (int i = 1; i <= t.anz; ++i)
    if (t.k[i].sameas(C("Qc"))) t.k[i] = C("Ac");
  EXPECT_FALSE(dok::istrump(C("Qc")));
  EXPECT_TRUE(dok::istrump(C("Ac")));
  agree();
  play(dok::kFleischlos);
  EXPECT_FALSE(dok::istrump(C("Th")));
  EXPECT_EQ(dok::countsuitclass(h, typen::sTrumps), 0);
  EXPECT_FALSE(dok::holdssuitclass(h, typen::sTrumps));
  TCard odd = C("Qc");
  odd.rank = 40;
  EXPECT_FALSE(dok::istrump(odd));
  t.k[t.anz + 1] = odd;
  ++t.anz;
  EXPECT_TRUE(dok::istrump(odd));
  // A card out of the mask's range in the hand, first and last: the count and the test
  // take the long way and still agree.
  h.k[h.anz + 1] = odd;
  ++h.anz;
  agree();
  EXPECT_TRUE(dok::holdssuitclass(h, typen::sTrumps));
  h.k[h.anz] = h.k[1];
  h.k[1] = odd;
  agree();
}

TEST_F(DoppelkopfCards, EverySoloHasItsTrumpsAndItsPlainOrders) {
  struct Case {
    int kind;
    const char* trumps;
    const char* clubs;
    const char* diamonds;
  };
  const Case cases[] = {
      {dok::kKreuzsolo, "Th Qc Qs Qh Qd Jc Js Jh Jd Ac Tc Kc 9c", "", "Ad Td Kd 9d"},
      {dok::kPiksolo, "Th Qc Qs Qh Qd Jc Js Jh Jd As Ts Ks 9s", "Ac Tc Kc 9c", "Ad Td Kd 9d"},
      {dok::kHerzsolo, "Th Qc Qs Qh Qd Jc Js Jh Jd Ah Kh 9h", "Ac Tc Kc 9c", "Ad Td Kd 9d"},
      {dok::kKarosolo, "Th Qc Qs Qh Qd Jc Js Jh Jd Ad Td Kd 9d", "Ac Tc Kc 9c", ""},
      // Jacks only: the queens are plain cards between king and jack's place.
      {dok::kBubensolo, "Jc Js Jh Jd", "Ac Tc Kc Qc 9c", "Ad Td Kd Qd 9d"},
      // Queens only: the jacks are plain cards below the king.
      {dok::kDamensolo, "Qc Qs Qh Qd", "Ac Tc Kc Jc 9c", "Ad Td Kd Jd 9d"},
      {dok::kFleischlos, "", "Ac Tc Kc Qc Jc 9c", "Ad Td Kd Qd Jd 9d"},
      {dok::kBubenDamensolo, "Qc Qs Qh Qd Jc Js Jh Jd", "Ac Tc Kc 9c", "Ad Td Kd 9d"},
  };
  for (const Case& c : cases) {
    play(c.kind, 2);
    EXPECT_EQ(trumporder(), c.trumps) << c.kind;
    EXPECT_EQ(plainorder(typen::sClubs), c.clubs) << c.kind;
    EXPECT_EQ(plainorder(typen::sDiamonds), c.diamonds) << c.kind;
  }
  play(dok::kBubensolo, 2);
  EXPECT_EQ(plainorder(typen::sHearts), "Ah Th Kh Qh 9h") << "no Dulle in a Bubensolo";
}

TEST_F(DoppelkopfCards, SchweineAreTheHighestTrumpsInTheNormalGameAndInASuitOrJackSolo) {
  block().schweine = 1;
  play(dok::kNormal);
  EXPECT_EQ(trumporder(), "Ad Th Qc Qs Qh Qd Jc Js Jh Jd Td Kd 9d");
  EXPECT_EQ(gtool::prlwert(C("Ad")), 100);
  play(dok::kPiksolo, 1);
  EXPECT_EQ(trumporder(), "Ad Th Qc Qs Qh Qd Jc Js Jh Jd As Ts Ks 9s");
  play(dok::kBubensolo, 1);
  EXPECT_EQ(trumporder(), "Ad Jc Js Jh Jd");
  EXPECT_EQ(plainorder(typen::sDiamonds), "Td Kd Qd 9d") << "the rest of diamonds stays plain";
  // A Fleischloses Solo withdraws them.
  block().solokind = dok::kFleischlos;
  dok::cancelschweine();
  EXPECT_EQ(trumporder(), "");
  EXPECT_EQ(block().schweineseat, 0);
}

TEST_F(DoppelkopfCards, TheSecondDulleTakesTheFirstOnlyWithTheOption) {
  for (const bool option : {false, true}) {
    block().options.seconddulle = option;
    EXPECT_EQ(dok::beats(C("Th"), C("Th")), option);
    EXPECT_FALSE(dok::beatsplain(C("Th"), C("Th")));
    // Seat 2 leads, seat 4 plays the second Dulle.
    const THand t = hand("Th#2 Qc#3 Th#4 Jd#1");
    EXPECT_EQ(dok::trickwinner(t), option ? 4 : 2) << option;
    EXPECT_EQ(dok::winningcard(t).tag, 2) << "the computer player's comparison lets the first stand";
  }
  // Other equal trumps never take each other.
  block().options.seconddulle = 1;
  EXPECT_FALSE(dok::beats(C("Qc"), C("Qc")));
}

TEST_F(DoppelkopfCards, TheTrickGoesToTheHighestTrumpOrTheHighestCardOfTheLedSuit) {
  struct Case {
    const char* trick;
    int winner;
  };
  const Case cases[] = {
      {"Ac#1 Tc#2 Kc#3 9c#4", 1},
      // Another plain suit never wins, even with a higher value.
      {"9c#3 Ah#4 As#1 Kc#2", 2},
      {"9c#1 Ah#2 As#3 9d#4", 4},
      // Found at place 4: the leader plus three.
      {"Ac#3 Kc#4 9c#1 Jd#2", 2},
      {"Jd#4 Qd#1 Jc#2 Ad#3", 1},
      {"Ah#2", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(dok::trickwinner(hand(c.trick)), c.winner) << c.trick;
  EXPECT_EQ(dok::trickwinner(THand{}), 0);
  EXPECT_EQ(dok::winningcard(THand{}).rank, 0);
}

TEST_F(DoppelkopfCards, SeatsWrapRoundTheTable) {
  EXPECT_EQ(dok::seatafter(4, 1), 1);
  EXPECT_EQ(dok::seatafter(2, 7), 1);
  EXPECT_EQ(dok::seatbefore(1, 1), 4);
  EXPECT_EQ(dok::seatbefore(1, 6), 3);
  gs().akspieler = 4;
  EXPECT_EQ(dok::seatafter(-1, 2), 2);
  dok::tonextseat();
  EXPECT_EQ(gs().akspieler, 1);
  dok::toprevseat();
  dok::toprevseat();
  EXPECT_EQ(gs().akspieler, 3);
}

TEST_F(DoppelkopfCards, ASeatFollowsTheLedSuitOrTrumpsAndPlaysAnythingWhenItCannot) {
  give(1, "Ac Kc Qc Th Ah 9d Js");
  struct Case {
    const char* trick;
    const char* playable;
  };
  const Case cases[] = {
      {"", "Th Qc Js 9d Ac Kc Ah"},  // leading: the whole hand, sorted
      {"Tc#4", "Ac Kc"},             // the queen of clubs is a trump, not a club
      {"Jd#4", "Th Qc Js 9d"},       // trump led
      {"9h#4", "Ah"},                // the Dulle is no heart
      {"As#4", "Th Qc Js 9d Ac Kc Ah"},  // void in spades: anything, trumps included
  };
  for (const Case& c : cases) {
    trick(c.trick);
    THand out;
    dok::playablecards(out);
    EXPECT_EQ(show(out), c.playable) << c.trick;
    // The hand lies sorted, and each playable card's tag is its place there.
    for (int i = 1; i <= out.anz; ++i) EXPECT_TRUE(glu::stacks()[1].slot[out.k[i].tag].card.sameas(out.k[i]));
  }
  EXPECT_EQ(show(stackcards(1)), "Th Qc Js 9d Ac Kc Ah");
}

TEST_F(DoppelkopfCards, TheArmutPlayerHandsOverTrumpsWhileHeHoldsAny) {
  gs().phase = dok::phArmut;
  gs().substep = -1;
  block().armutplayer = 1;
  give(1, "Ac Ah 9d Jh Kc");
  THand out;
  dok::playablecards(out);
  EXPECT_EQ(show(out), "Jh 9d");
  give(1, "Ac Ah Kc");
  dok::playablecards(out);
  EXPECT_EQ(show(out), "Ac Kc Ah");
  block().armuttaker = 3;
  give(1, "Ac 9d");
  dok::playablecards(out);
  EXPECT_EQ(show(out), "9d Ac") << "once taken, any card";
}

TEST_F(DoppelkopfCards, OnlyPlayableCardsOfTheHandAreAcceptedAndOnlyWhileCardsAreDue) {
  give(1, "Ac Kc Jd");
  trick("Tc#4");
  dok::showplayable(false);
  gs().phase = dok::phReservation;
  EXPECT_FALSE(dok::canplaycard(C("Ac")));
  EXPECT_FALSE(dok::canfollow(C("Ac"), C("Tc")));
  gs().phase = dok::phTricks;
  EXPECT_TRUE(dok::canplaycard(C("Ac")));
  EXPECT_FALSE(dok::canplaycard(C("Jd")));
  EXPECT_TRUE(dok::canfollow(C("Ac"), C("Tc")));
  EXPECT_FALSE(dok::canfollow(C("Jd"), C("Tc")));
  // Slots as a click or another program names them: the sorted hand is Jd Ac Kc.
  EXPECT_FALSE(dok::acceptscard(1));
  EXPECT_TRUE(dok::acceptscard(2));
  EXPECT_TRUE(dok::acceptscard(3));
  EXPECT_FALSE(dok::acceptscard(0));
  EXPECT_FALSE(dok::acceptscard(4));
  gs().akspieler = 0;
  EXPECT_FALSE(dok::acceptscard(2));
}

TEST_F(DoppelkopfCards, TheGameRecordReachesTheseRules) {
  central::resetgamehooks();
  dok::registergame();
  const central::TGameHooks& r = central::gamehooks(central::giddoppelkopf);
  EXPECT_EQ(r.name, "Doppelkopf");
  EXPECT_TRUE(r.traits.trickgame);
  EXPECT_EQ(r.traits.minseats, 4);
  ASSERT_TRUE(r.builddeck && r.canplaycard && r.canfollow && r.tricknumber);
  gs().gamecount = 3;
  r.builddeck();
  EXPECT_EQ(glu::stacks()[11].anz, 48);
  give(1, "Ac Jd");
  trick("Tc#4");
  dok::showplayable(false);
  gs().phase = dok::phTricks;
  typen::TCardSlot slot;
  slot.card = C("Ac");
  EXPECT_TRUE(r.canplaycard(slot));
  slot.card = C("Jd");
  EXPECT_FALSE(r.canplaycard(slot));
  EXPECT_TRUE(r.canfollow(C("Jc"), C("Th"), 0));
  EXPECT_EQ(r.tricknumber(), 2);
}

}  // namespace
}  // namespace doktest
