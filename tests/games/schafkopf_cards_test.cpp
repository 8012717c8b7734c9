// Schafkopf card rules: deck, contracts, card order, tricks and playable cards.
#include <set>

#include "tests/games/schafkopftest.h"

namespace {

using namespace shktest;

// The full deck sorted by the current priority values, highest first.
std::string order() {
  THand deck = hand(
      "7c 8c 9c Jc Qc Kc Tc Ac 7s 8s 9s Js Qs Ks Ts As 7h 8h 9h Jh Qh Kh Th Ah 7d 8d 9d Jd Qd Kd Td Ad");
  gtool::sorthand(deck, 1, 0, 0);
  return show(deck);
}

TEST_F(Table, CardOrderOfEveryContract) {
  // Ober, Unter and hearts: Sauspiel, Ramsch and no contract yet.
  const char* const hearts =
      "Qc Qs Qh Qd Jc Js Jh Jd Ah Th Kh 9h 8h 7h "
      "Ac Tc Kc 9c 8c 7c As Ts Ks 9s 8s 7s Ad Td Kd 9d 8d 7d";
  struct Case {
    int kind, suit;
    int trumps;
    const char* order;
  } cases[] = {
      {shk::kNone, 0, 14, hearts},
      {shk::kSauspiel, 1, 14, hearts},
      {shk::kRamsch, 0, 14, hearts},
      {shk::kSolo, 2, 14,
       "Qc Qs Qh Qd Jc Js Jh Jd As Ts Ks 9s 8s 7s "
       "Ac Tc Kc 9c 8c 7c Ah Th Kh 9h 8h 7h Ad Td Kd 9d 8d 7d"},
      {shk::kSie, 0, 8,
       "Qc Qs Qh Qd Jc Js Jh Jd "
       "Ac Tc Kc 9c 8c 7c As Ts Ks 9s 8s 7s Ah Th Kh 9h 8h 7h Ad Td Kd 9d 8d 7d"},
      // Wenz and Geier: the Ober or the Unter are plain cards between king and nine.
      {shk::kWenz, 0, 4,
       "Jc Js Jh Jd "
       "Ac Tc Kc Qc 9c 8c 7c As Ts Ks Qs 9s 8s 7s Ah Th Kh Qh 9h 8h 7h Ad Td Kd Qd 9d 8d 7d"},
      {shk::kGeier, 0, 4,
       "Qc Qs Qh Qd "
       "Ac Tc Kc Jc 9c 8c 7c As Ts Ks Js 9s 8s 7s Ah Th Kh Jh 9h 8h 7h Ad Td Kd Jd 9d 8d 7d"},
      {shk::kFarbwenz, 4, 11,
       "Jc Js Jh Jd Ad Td Kd Qd 9d 8d 7d "
       "Ac Tc Kc Qc 9c 8c 7c As Ts Ks Qs 9s 8s 7s Ah Th Kh Qh 9h 8h 7h"},
      {shk::kFarbgeier, 3, 11,
       "Qc Qs Qh Qd Ah Th Kh Jh 9h 8h 7h "
       "Ac Tc Kc Jc 9c 8c 7c As Ts Ks Js 9s 8s 7s Ad Td Kd Jd 9d 8d 7d"},
      // Bettel: no trumps, the ten between Unter and nine.
      {shk::kBettel, 0, 0,
       "Ac Kc Qc Jc Tc 9c 8c 7c As Ks Qs Js Ts 9s 8s 7s Ah Kh Qh Jh Th 9h 8h 7h Ad Kd Qd Jd Td 9d 8d 7d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(shk::kindname(c.kind));
    gtool::valuetab()[1][9] = 77;  // ranks beyond the ace belong to other games
    play(c.kind, c.suit);
    EXPECT_EQ(order(), c.order);
    EXPECT_EQ(block().trumps.anz, c.trumps);
    EXPECT_EQ(gtool::valuetab()[1][9], 77);

    // Every card has its own value 1..32, the first given 32, every trump above every plain.
    std::set<int> values;
    int lowesttrump = 99, highestplain = 0;
    for (int s = 1; s <= 4; ++s)
      for (int r = 1; r <= 8; ++r) {
        const TCard card = skat_1::makecard(r, s);
        const int v = gtool::prlwert(card);
        values.insert(v);
        if (shk::istrump(card))
          lowesttrump = std::min(lowesttrump, v);
        else
          highestplain = std::max(highestplain, v);
      }
    EXPECT_EQ(values.size(), 32u);
    EXPECT_EQ(*values.begin(), 1);
    EXPECT_EQ(*values.rbegin(), 32);
    if (c.trumps > 0) {
      EXPECT_GT(lowesttrump, highestplain);
    }
  }
}

TEST_F(Table, TheCardLibraryFollowsTheSchafkopfTrumps) {
  const THand h = hand("Qc Kc Jc 7h Ac");
  play(shk::kWenz);
  EXPECT_TRUE(skat_1::istrump(C("Jc")));
  EXPECT_FALSE(skat_1::istrump(C("Qc")));
  EXPECT_EQ(skat_1::suitcount(h, typen::sClubs), 3);   // Qc Kc Ac
  EXPECT_EQ(skat_1::suitcount(h, typen::sHearts), 1);
  EXPECT_EQ(skat_1::suitcount(h, typen::sTrumps), 1);  // Jc
  play(shk::kSauspiel, 1);
  EXPECT_EQ(skat_1::suitcount(h, typen::sClubs), 2);   // Kc Ac
  EXPECT_EQ(skat_1::suitcount(h, typen::sTrumps), 3);  // Qc Jc 7h
  EXPECT_EQ(shk::suitclass(C("7h")), typen::sTrumps);
  EXPECT_EQ(shk::suitclass(C("Kc")), typen::sClubs);
}

TEST_F(Table, TrickWinner) {
  struct Case {
    int kind, suit;
    const char* trick;
    int winner;
    const char* best;
  } cases[] = {
      {shk::kSauspiel, 1, "Ac#2 Tc#3 Kc#4 9c#1", 2, "Ac"},  // nobody beats the lead
      {shk::kSauspiel, 1, "9c#3 Ac#4 7h#1 Tc#2", 1, "7h"},  // the smallest trump
      {shk::kSauspiel, 1, "7s#1 Ad#2 Ts#3 Qd#4", 4, "Qd"},
      {shk::kSauspiel, 1, "7s#4 Ad#1 Ts#2 9s#3", 2, "Ts"},  // a discard never wins
      {shk::kSauspiel, 1, "Jd#1 Qd#2 Ah#3 Qc#4", 4, "Qc"},
      {shk::kSolo, 2, "Ac#1 7s#2 Jd#3 Qs#4", 4, "Qs"},
      {shk::kSolo, 2, "Ah#1 7s#2 Th#3 Kh#4", 2, "7s"},
      {shk::kWenz, 0, "Kc#1 Qc#2 9c#3 7c#4", 1, "Kc"},      // the Ober below the king
      {shk::kWenz, 0, "9c#4 Qc#1 7c#2 8c#3", 1, "Qc"},      // and above the nine
      {shk::kWenz, 0, "Ac#1 Qc#2 Jd#3 Kc#4", 3, "Jd"},
      {shk::kWenz, 0, "Kh#1 Qs#2 Qc#3 Qd#4", 1, "Kh"},      // Ober of other suits: discards
      {shk::kGeier, 0, "Jc#1 9c#2 Kc#3 7d#4", 3, "Kc"},
      {shk::kGeier, 0, "Ac#2 Jh#3 Qd#4 Tc#1", 4, "Qd"},
      {shk::kBettel, 0, "Jc#1 Tc#2 Qc#3 Ad#4", 3, "Qc"},    // Ober, Unter, ten
      {shk::kBettel, 0, "Tc#2 9c#3 Ah#4 Qh#1", 2, "Tc"},    // no trumps, discards lose
      {shk::kFarbgeier, 3, "Ac#3 Jh#4 7c#1 Kc#2", 4, "Jh"}, // hearts are trumps
      {shk::kFarbwenz, 4, "Qd#1 Kd#2 Jc#3 Ad#4", 3, "Jc"},
  };
  for (const auto& c : cases) {
    play(c.kind, c.suit);
    const THand t = hand(c.trick);
    EXPECT_EQ(shk::trickwinner(t), c.winner) << shk::kindname(c.kind) << ": " << c.trick;
    EXPECT_EQ(name(shk::trickbestcard(t)), c.best) << shk::kindname(c.kind) << ": " << c.trick;
  }
  const THand empty;
  EXPECT_EQ(shk::trickwinner(empty), 0);
  EXPECT_EQ(shk::trickbestcard(empty).rank, 0);
}

TEST_F(Table, SeatsWrapAroundTheTable) {
  gs().akspieler = 3;
  struct Case {
    int a, b, after, before;
  } cases[] = {
      {1, 1, 2, 4}, {4, 1, 1, 3}, {2, 3, 1, 3}, {3, 4, 3, 3}, {1, 0, 1, 1}, {4, 7, 3, 1},
      {-1, 1, 4, 2},  // the active seat
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shk::seatafter(c.a, c.b), c.after) << c.a << "+" << c.b;
    EXPECT_EQ(shk::seatbefore(c.a, c.b), c.before) << c.a << "-" << c.b;
  }
}

TEST_F(Table, ContractNamesAndRanks) {
  struct Case {
    int kind, suit, tout;
    int rank;
    const char* name;
  } cases[] = {
      {shk::kSie, 0, 0, 13, "Sie"},
      {shk::kSie, 0, 1, 13, "Sie-Tout"},
      {shk::kSolo, 1, 0, 7, "Eichel-Solo"},
      {shk::kSolo, 3, 1, 12, "Herz-Solo-Tout"},
      {shk::kWenz, 0, 0, 6, "Wenz"},
      {shk::kWenz, 0, 1, 11, "Wenz-Tout"},
      {shk::kGeier, 0, 1, 10, "Geier-Tout"},
      {shk::kFarbwenz, 4, 0, 4, "Schellen-Wenz"},
      {shk::kFarbwenz, 4, 1, 9, "Schellen-Wenz-Tout"},
      {shk::kFarbgeier, 2, 0, 3, "Gras-Geier"},
      {shk::kFarbgeier, 2, 1, 8, "Gras-Geier-Tout"},
      {shk::kBettel, 0, 0, 2, "Bettel"},
      {shk::kBettel, 0, 1, 2, "Bettel-Tout"},      // tout does not raise a Bettel
      {shk::kSauspiel, 1, 0, 1, "Sauspiel-Eichel"},
      {shk::kSauspiel, 4, 1, 1, "Sauspiel-Schellen"},  // nor name or raise a Sauspiel
      {shk::kRamsch, 0, 0, 0, "Ramsch"},
      {shk::kNone, 0, 0, 0, "Fehler"},
      {12, 0, 0, 0, "Fehler"},
  };
  for (const auto& c : cases) {
    const shk::TContract k{uint8_t(c.kind), uint8_t(c.suit), 0, uint8_t(c.tout), ""};
    EXPECT_EQ(shk::contractrank(k), c.rank) << c.name;
    EXPECT_EQ(shk::contractname(k), c.name);
  }
  EXPECT_EQ(shk::kindname(shk::kFarbgeier), "Farbgeier");
  EXPECT_EQ(shk::kindname(0), "Fehler");
  EXPECT_EQ(shk::suitname(0), "");

  shk::TContract k{shk::kSolo, 2, 0, 1, "Farbsolo-Tout"};
  shk::clearcontract(k);
  EXPECT_EQ(k.kind + k.suit + k.tout, 0);
  EXPECT_TRUE(k.name.empty());
}

TEST_F(Table, DeckAndPoints) {
  THand deck;
  shk::deckcards(deck);
  EXPECT_EQ(shk::decksize(), 32);
  ASSERT_EQ(deck.anz, 32);
  EXPECT_EQ(name(deck.k[1]), "7c");
  EXPECT_EQ(name(deck.k[(typen::rKing - 1) * 4 + typen::sHearts]), "Kh");
  EXPECT_EQ(shk::handpoints(deck), 120);

  block().options.gamevalue = 104;  // the short deck
  shk::builddeck();
  const THand talon = stackcards(11);
  EXPECT_EQ(shk::decksize(), 24);
  ASSERT_EQ(talon.anz, 24);
  EXPECT_EQ(shk::handpoints(talon), 120);
  EXPECT_EQ(skat_1::countrank(talon, typen::r7) + skat_1::countrank(talon, typen::r8), 0);
  for (int r = typen::r9; r <= typen::rAce; ++r) EXPECT_EQ(skat_1::countrank(talon, r), 4);
  shk::deckcards(deck);
  EXPECT_EQ(show(deck).substr(0, 11), "9c 9s 9h 9d");

  EXPECT_EQ(shk::highestpriority(THand{}), 0);
  EXPECT_EQ(shk::highestpriority(hand("7d Qc 9s")), 32);
  give(1, "Ac Kc");
  give(3, "7d");
  EXPECT_EQ(shk::cardsinhands(), 3);
}

// --- playable cards -----------------------------------------------------------------------

class Playable : public Table {
 protected:
  // A Sauspiel on the ace of Eichel (clubs), declared by seat 2; seat 3 is to play.
  void SetUp() override {
    Table::SetUp();
    play(shk::kSauspiel, typen::sClubs, 2);
    gs().akspieler = 3;
    gs().phase = 4;
  }

  std::string playable(const std::string& cards) {
    give(3, cards);
    THand out;
    shk::playablecards(out);
    return show(out);
  }
};

TEST_F(Playable, LeadingTheCalledSuitWithTheAce) {
  struct Case {
    const char* hand;
    const char* playable;
  } cases[] = {
      // Ace and two more: no small card of the called suit may be led.
      {"Ac Kc 9c Ts As 8d", "Ac As Ts 8d"},
      // With four of the suit it may run away.
      {"Ac Kc 9c 7c As 8d", "Ac Kc 9c 7c As 8d"},
      // Ober and Unter of Eichel are trumps, not of the called suit.
      {"Qc Jc Ac 9c Kc", "Qc Jc Ac"},
      // Without the ace every card may be led.
      {"Kc 9c Ts", "Kc 9c Ts"},
  };
  trick("");
  for (const auto& c : cases) EXPECT_EQ(playable(c.hand), c.playable) << c.hand;
}

TEST_F(Playable, FollowingTheLead) {
  struct Case {
    const char* trick;
    int mark;
    const char* hand;
    const char* playable;
  } cases[] = {
      // When the called suit is led, its ace must fall.
      {"8c#2", 7, "Ac Tc 9c Ah 7s", "Ac"},
      {"8c#2", 7, "Tc 9c 7s", "Tc 9c"},
      // No card of the led suit: anything but the called ace until its suit was led...
      {"8d#2", 0, "Ac Tc 7s", "Tc 7s"},
      {"8d#2", 77, "Ac Tc 7s", "Ac Tc 7s"},
      // ...unless it is the last card.
      {"8d#2", 0, "Ac", "Ac"},
      // Trumps must follow trumps; the Ober of Eichel is a trump, not Eichel.
      {"Qd#2", 0, "Ac Jc Kh 9s", "Jc Kh"},
      {"8c#2", 7, "Qc 9s Ad", "Qc 9s Ad"},
      {"Ts#1 Qs#2", 0, "As 9s Kh", "As 9s"},
  };
  for (const auto& c : cases) {
    trick(c.trick);
    block().calledsuitmark = c.mark;
    EXPECT_EQ(playable(c.hand), c.playable) << c.trick << " / " << c.hand;
  }
}

TEST_F(Playable, SortsTheHandAndTagsCardsWithTheirPlace) {
  trick("Kd#2");
  give(3, "7d Ac Qs Ad");
  THand out;
  shk::playablecards(out);
  EXPECT_EQ(show(stackcards(3), true), "Qs#1 Ac#2 Ad#3 7d#4");
  EXPECT_EQ(show(out, true), "Ad#3 7d#4");
}

TEST_F(Playable, OtherContractsFollowTheirOwnTrumps) {
  play(shk::kWenz, 0, 2);
  trick("Kh#2");
  EXPECT_EQ(playable("Qh Jh 7c"), "Qh");  // the Ober of hearts is a plain heart
  trick("Jd#2");
  EXPECT_EQ(playable("Qh Jh 7c"), "Jh");
  play(shk::kBettel, 0, 2);
  trick("Kh#2");
  EXPECT_EQ(playable("Qh Jh 7c"), "Qh Jh");
}

TEST_F(Playable, TheTableAsksOnlyInTheTrickPhase) {
  trick("8c#2");
  give(3, "Tc 9s");
  shk::playablecards(block().playable);
  for (int phase : {0, 3, 4, 8}) {
    gs().phase = uint8_t(phase);
    const bool tricks = phase == central::kPhasePlay;
    EXPECT_EQ(shk::canplaycard(C("Tc#1")), tricks) << phase;
    EXPECT_FALSE(shk::canplaycard(C("9s#2"))) << phase;
    EXPECT_EQ(shk::canfollow(C("Tc"), C("8c")), tricks) << phase;
    EXPECT_FALSE(shk::canfollow(C("9s"), C("8c"))) << phase;
  }
  // Before the first card of a trick anything follows.
  gs().phase = 4;
  trick("");
  EXPECT_TRUE(shk::canfollow(C("9s"), C("8c")));
  EXPECT_EQ(shk::leadcard().rank, 0);
}

}  // namespace
