// Skat card rules: the deck, the trumps and card order of each game type, the trick's winner,
// the sort keys and the table view's rule questions.
#include <algorithm>
#include <set>
#include <vector>

#include "core/gameplayable.h"
#include "core/gtool.h"
#include "tests/games/skattest.h"

namespace {

using namespace skattest;

// All 32 cards in rising rank order, so a filter that returns them strongest first has really
// sorted them.
const char* const deck =
    "7c 7s 7h 7d 8c 8s 8h 8d 9c 9s 9h 9d Jc Js Jh Jd Qc Qs Qh Qd Kc Ks Kh Kd Tc Ts Th Td Ac As Ah Ad";

// The cards of `cards` that `keep` takes, strongest first by skat_1::beats.
template <class Keep>
std::string strongestfirst(const std::string& cards, Keep keep) {
  // The sort uses beats as its ordering. That holds as long as keep leaves the trumps or one plain
  // suit: two cards of different plain suits do not beat each other, and a mixture would have no
  // defined order.
  const THand all = hand(cards);
  std::vector<TCard> v;
  for (int i = 1; i <= all.anz; ++i)
    if (keep(all.k[i])) v.push_back(all.k[i]);
  std::sort(v.begin(), v.end(), [](TCard a, TCard b) { return skat_1::beats(a, b); });
  // Hands count from 1, so the number of cards is raised before the card is stored.
  THand out;
  for (TCard c : v) out.k[++out.anz] = c;
  return show(out);
}

TEST_F(Skat, TrumpsAndOrderOfEveryGameType) {
  struct Case {
    int type;
    const char* trumps;  // strongest first
    const char* clubs;   // the clubs that are no trumps, strongest first
  } cases[] = {
      {skat::tClubs, "Jc Js Jh Jd Ac Tc Kc Qc 9c 8c 7c", ""},
      {skat::tHearts, "Jc Js Jh Jd Ah Th Kh Qh 9h 8h 7h", "Ac Tc Kc Qc 9c 8c 7c"},
      {skat::tDiamonds, "Jc Js Jh Jd Ad Td Kd Qd 9d 8d 7d", "Ac Tc Kc Qc 9c 8c 7c"},
      {skat::tGrand, "Jc Js Jh Jd", "Ac Tc Kc Qc 9c 8c 7c"},
      {skat::tRamsch, "Jc Js Jh Jd", "Ac Tc Kc Qc 9c 8c 7c"},
      // Null: no trumps, the ten between the nine and the jack.
      {skat::tNull, "", "Ac Kc Qc Jc Tc 9c 8c 7c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // Sets the game type first, since istrump and beats take no type and judge by the game being
    // played.
    play(c.type);
    EXPECT_EQ(strongestfirst(deck, [](TCard k) { return skat_1::istrump(k); }), c.trumps);
    EXPECT_EQ(strongestfirst(deck, [](TCard k) { return k.suit == typen::sClubs && !skat_1::istrump(k); }), c.clubs);
  }
}

TEST_F(Skat, CardsOfAnotherSuitNeverBeatAndTrumpsBeatEveryPlainCard) {
  play(skat::tHearts);
  // The question is not symmetrical: the first card is the one that tries to win, the second the
  // one lying there. A higher rank is no help in another plain suit.
  EXPECT_FALSE(skat_1::beats(C("Ac"), C("7s"))) << "a card of another plain suit never wins";
  EXPECT_FALSE(skat_1::beats(C("As"), C("7h"))) << "nor against a trump";
  EXPECT_TRUE(skat_1::beats(C("7h"), C("As")));
  EXPECT_TRUE(skat_1::beats(C("Jd"), C("Ah"))) << "any jack above the trump ace";
  EXPECT_TRUE(skat_1::beats(C("Ts"), C("Ks"))) << "the ten above the king outside Null";
  play(skat::tNull);
  EXPECT_FALSE(skat_1::beats(C("Ts"), C("Js")));
  EXPECT_TRUE(skat_1::beats(C("Ts"), C("9s")));
}

TEST_F(Skat, TheTricksWinner) {
  struct Case {
    int type;
    // The leader matches the tag of the first card, and the expected winner is a seat, not a
    // position in the trick: in the first case the third card wins and its tag names seat 1.
    int leader;
    const char* trick;  // in playing order, tagged with the seats
    int winner;
  } cases[] = {
      // A trump played last takes the trick.
      {skat::tHearts, 2, "As#2 Ts#3 7h#1", 1},
      // Three suits: the card led wins, whatever the others' ranks.
      {skat::tHearts, 3, "7c#3 Ad#1 As#2", 3},
      {skat::tGrand, 1, "9s#1 Ac#2 Ad#3", 1},
      // The jacks among themselves, and above the trump ace.
      {skat::tDiamonds, 1, "Ad#1 Jd#2 Jh#3", 3},
      {skat::tGrand, 2, "Jd#2 Js#3 Jh#1", 3},
      // The card of the same suit beats the led card; in Null the ten stays under the jack.
      {skat::tClubs, 1, "Ks#1 7s#2 Ts#3", 3},
      {skat::tNull, 3, "Th#3 9h#1 Jh#2", 2},
      {skat::tNull, 1, "Th#1 9h#2 Ah#3", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trick);
    play(c.type);
    trick(c.trick);
    EXPECT_EQ(skat_1::trickwinner(THand{}, c.leader), c.winner);
  }
}

TEST_F(Skat, TheSeatsAfterTheDealer) {
  const struct {
    int dealer, vorhand, mittelhand;
  } cases[] = {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}};
  for (const auto& c : cases) {
    // The other two roles follow from the dealer by going round the table, so after seat 3 comes
    // seat 1.
    block().skreiz.geber = c.dealer;
    EXPECT_EQ(skat_1::dealer(), c.dealer);
    EXPECT_EQ(skat_1::vorhand(), c.vorhand) << c.dealer;
    EXPECT_EQ(skat_1::mittelhand(), c.mittelhand) << c.dealer;
  }
}

TEST_F(Skat, ANewDeckHoldsEveryCardOnceAndTwoDealsDiffer) {
  skat::builddeck();
  // A reference to the talon stack, so after the second builddeck() it shows the new deck. The
  // first order therefore has to be saved as text.
  const auto& talon = glu::stacks()[11];
  ASSERT_EQ(talon.anz, 32);
  std::set<std::pair<int, int>> seen;
  std::string first;
  for (int i = 1; i <= talon.anz; ++i) {
    const TCard c = talon.slot[i].card;
    EXPECT_TRUE(c.rank >= 1 && c.rank <= 8 && c.suit >= 1 && c.suit <= 4) << name(c);
    // The set drops duplicates. With 8 ranks and 4 suits as the permitted range, 32 different
    // entries mean that every card is there exactly once.
    seen.insert({c.rank, c.suit});
    first += name(c);
  }
  EXPECT_EQ(seen.size(), 32u);
  EXPECT_NE(first, "7c7s7h7d8c8s8h8d9c9s9h9d") << "shuffled";
  // Ace 11, ten 10, king 4, queen 3 and jack 2 make 30 in each suit, and four suits make 120.
  EXPECT_EQ(skat_1::trickpoints(talon.hand), 120);
  EXPECT_EQ(skat_1::cardpoints(talon.hand), 120) << "the library counts with Skat's points after a deal";

  skat::builddeck();
  std::string second;
  for (int i = 1; i <= talon.anz; ++i) second += name(talon.slot[i].card);
  EXPECT_NE(first, second);
}

TEST_F(Skat, BaseValuesOfTheGameTypes) {
  // These bases agree with the values in the score tests, for example Clubs 5 x 12 = 60 and Grand
  // 2 x 24 = 48.
  const auto& base = skat::tables().grundwert;
  EXPECT_EQ((std::vector<int>{base[1], base[2], base[3], base[4], base[10], base[11], base[12]}),
            (std::vector<int>{12, 11, 10, 9, 23, 24, 0}));
}

TEST_F(Skat, SortKeysPutTheJacksFirstThenTheSuitsFromClubs) {
  // The keys have to be built before sorthand, which orders the cards by them.
  skat::sortkeys();
  THand h = hand("7d Ah Jd 9c Jc Ts Ac Kc Qs Jh");
  gtool::sorthand(h, 1, 0, 0);
  // The three jacks come first by suit, then clubs Ac Kc 9c, spades Ts Qs, the heart and the
  // diamond. The ten stands above the queen, as in the trick.
  EXPECT_EQ(show(h), "Jc Jh Jd Ac Kc 9c Ts Qs Ah 7d");
}

// --- the table view's rule questions ----------------------------------------------------

TEST_F(Skat, PlayableCardsFollowTheOpenTrick) {
  struct Case {
    const char* what;
    int type;
    const char* hand1;
    const char* trick;
    const char* playable;  // of hand1, in its order
  } cases[] = {
      {"an empty trick: every card", skat::tHearts, "Jc 7s Ah Kd", "", "Jc 7s Ah Kd"},
      {"a jack led asks for trumps", skat::tHearts, "Jc 7s Ah Kd", "Jd#3", "Jc Ah"},
      {"a suit's jack does not follow its suit", skat::tHearts, "Js 7s Ac", "9s#3", "7s"},
      {"only the suit's jack: free", skat::tHearts, "Js Ac Kh", "9s#3", "Js Ac Kh"},
      {"Grand: jacks are trumps only", skat::tGrand, "Jh Ah 7s", "Th#2 9h#3", "Ah"},
      {"Null: the jack follows its suit", skat::tNull, "Js Ac 8s", "9s#3", "Js 8s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The type, seat 1's hand and the open trick are all set before the question, because
    // canplaycard gets just the card and finds the rest in the table's state.
    play(c.type);
    seat(1, c.hand1);
    trick(c.trick);
    const THand h = hand(c.hand1);
    THand ok;
    for (int i = 1; i <= h.anz; ++i)
      if (skat::canplaycard(h.k[i])) ok.k[++ok.anz] = h.k[i];
    EXPECT_EQ(show(ok), c.playable);
  }
}

// Both seats face the same spade lead. Seat 2 must follow with 7s, so Ad is refused, while seat 1
// has no spade and may play Ac. The card itself tells whose hand is examined.
TEST_F(Skat, APlayableCardIsJudgedInItsOwnersHand) {
  seat(1, "Ac Kh");
  seat(2, "7s Ad");
  trick("9s#3");
  EXPECT_FALSE(skat::canplaycard(C("Ad"))) << "seat 2 holds a spade";
  EXPECT_TRUE(skat::canplaycard(C("Ac"))) << "seat 1 holds none";
}

TEST_F(Skat, EveryCardWhileDealingBiddingAndDeclaring) {
  seat(1, "7s Ac");
  trick("9s#3");
  for (uint8_t phase : {skat::phDeal, skat::phBidding, skat::phDeclaring}) {
    // The hand holds 7s against a spade lead, so Ac would be refused in trick play. Outside it the
    // duty to follow suit does not apply, and the last check changes nothing but the phase.
    central::cg().gs.phase = phase;
    EXPECT_TRUE(skat::canplaycard(C("Ac"))) << int(phase);
  }
  central::cg().gs.phase = skat::phTricks;
  EXPECT_FALSE(skat::canplaycard(C("Ac")));
}

TEST_F(Skat, AJackIsPushedInSchieberamschOnlyWhenTheOptionAllowsIt) {
  play(skat::tRamsch);
  // No trick is laid out, so there is no suit to follow and the option alone decides about the
  // jack. The seven shows that plain cards may be pushed without it.
  seat(1, "Jc 7s Ah");
  central::cg().gs.phase = skat::phSchieberamsch;
  block().skopt.bubenschieben = 0;
  EXPECT_FALSE(skat::canplaycard(C("Jc")));
  EXPECT_TRUE(skat::canplaycard(C("7s")));
  block().skopt.bubenschieben = 1;
  EXPECT_TRUE(skat::canplaycard(C("Jc")));
}

TEST_F(Skat, EveryCardMayBePickedWhileBiddingDeclaringOrInTheTutorial) {
  // Trick play appears twice, with and without the tutorial, so that flag alone turns the answer
  // from false to true.
  const struct {
    uint8_t phase, tutorial;
    bool all;
  } cases[] = {{skat::phBidding, 0, true},
               {skat::phDeclaring, 0, true},
               {skat::phTricks, 0, false},
               {skat::phSchieberamsch, 0, false},
               {skat::phTricks, 1, true}};
  for (const auto& c : cases) {
    central::cg().gs.phase = c.phase;
    central::cg().gs.tutorial = c.tutorial;
    EXPECT_EQ(skat::allcardsenabled(), c.all) << int(c.phase) << " " << int(c.tutorial);
  }
  EXPECT_TRUE(skat::canfollow(C("7s"), C("Ac")));
}

// The record the program registers: Skat's traits and card rules, its deck and rule
// questions, its three seats, the rules step and the computer player, so Skat plays.
TEST_F(Skat, TheRecordCarriesTheCardRulesAndSkatPlays) {
  const central::TGameHooks& r = central::gamehooks(central::gidskat);
  EXPECT_EQ(r.name, "Skat");
  EXPECT_TRUE(r.traits.trickgame && r.traits.eightranks);
  // An ASSERT, because canplaycard is called through the record further down and an empty hook
  // must end the test before that.
  ASSERT_TRUE(r.builddeck && r.canplaycard && r.canfollow && r.anycard && r.optionpage);
  play(skat::tGrand);
  EXPECT_TRUE(skat_1::istrump(C("Jh"))) << "the library reads the play record's game type";
  EXPECT_FALSE(skat_1::istrump(C("Ah")));
  seat(1, "7s Ac");
  trick("9s#3");
  // The hook takes a card slot and not a bare card, so the card is wrapped first. The refusal
  // matches skat::canplaycard: 7s is in the hand and spades were led.
  typen::TCardSlot slot;
  slot.card = C("Ac");
  EXPECT_FALSE(r.canplaycard(slot));
  // No required hook is absent, and together with the turn and self-play entries checked below
  // this goes with the game being reported as playable.
  EXPECT_TRUE(central::missinghooks(r).empty());
  EXPECT_EQ(r.traits.minseats, 3);
  EXPECT_EQ(r.traits.maxseats, 3);
  EXPECT_TRUE(r.aiturn && r.selfplaycheck);
  EXPECT_TRUE(central::playable(central::gidskat));
}

}  // namespace
