// Canasta's melds, the new melds a seat may lay out, and the score of a hand.
#include <string>
#include <vector>

#include "core/skat_1.h"
#include "framework/korvex.h"
#include "platform/sys/log.h"
#include "tests/games/canasta/canastatest.h"

namespace {

using canasta::block;
using canastatest::hand;
using canastatest::Table;
using central::cg;

using Melds = Table;

TEST_F(Melds, ValidMeldsWithAndWithoutWildCanastas) {
  struct Case {
    const char* cards;
    bool plain;  // valid without wild canastas
    bool wild;   // valid with them
  };
  const std::vector<Case> cases = {
      {"2c 2s Xc Kh", false, false},             // three wild cards, one natural
      {"Xc Xs Xc 2c 2s 2h", false, true},        // wild cards only
      {"Xc Xs 2c", false, true},
      {"Xc Xs", false, false},
      {"Kc Kh 2c 2s Xc", true, false},           // 2 naturals + 3 wild
      {"Kc Kh 2c Xc", true, false},              // 2 + 2: half wild
      {"Kc Kh Ks Kd 2c 2s Xc", true, true},      // 4 + 3
      {"Kc Kh Ks 2c 2s 2h Xc", false, false},    // never four wild cards in a mixed meld
      {"Kc Kh Qs", false, false},                // two ranks
      {"Kc Kh", false, false},
      {"Kc Kh Ks", true, true},
      {"3h", true, true},                        // one red three
      {"3h 3d 3h 3d 3h", true, true},            // the red-three stack
      {"3c 3s", false, false},                   // two black threes
      {"3c 3s 3c", true, true},
      {"3c 3s 2c", false, false},                // no wild card with threes
      {"3c 3h 3s", false, false},
  };
  for (const Case& c : cases) {
    block().wildcanastas = 0;
    EXPECT_EQ(canasta::isvalidmeld(hand(c.cards)), c.plain) << c.cards << " without wild canastas";
    block().wildcanastas = 1;
    EXPECT_EQ(canasta::isvalidmeld(hand(c.cards)), c.wild) << c.cards << " with wild canastas";
  }
  // The tests that read a run in place answer as the test of the whole set: a set with its
  // last card behind it, and the set laid out as a meld on the table (its rank, a canasta).
  for (const Case& c : cases) {
    const typen::THand whole = hand(c.cards);
    typen::THand front = whole;
    const typen::TCard last = skat_1::removeat(front, front.anz);
    typen::THand64 front64;
    skat_1::handto64(front, front64);
    fresh(4);
    const int id = laymeld(2, c.cards);
    for (const int wild : {0, 1}) {
      block().wildcanastas = uint8_t(wild);
      const bool valid = wild ? c.wild : c.plain;
      EXPECT_EQ(canasta::validwith(front, last), valid) << c.cards << ", wild canastas " << wild;
      EXPECT_EQ(canasta::validwith(front64, last), valid) << c.cards << ", wild canastas " << wild;
      EXPECT_EQ(canasta::tablemeldrank(id), canasta::meldrank(whole)) << c.cards << ", wild canastas " << wild;
      EXPECT_EQ(canasta::meldiscanasta(id), canasta::iscanasta(whole)) << c.cards << ", wild canastas " << wild;
    }
  }
  // A canasta on the table, natural and of wild cards only.
  fresh(4);
  block().wildcanastas = 1;
  EXPECT_TRUE(canasta::meldiscanasta(laymeld(2, "Kc Kh Ks Kd Kc Kh 2c")));
  EXPECT_EQ(canasta::tablemeldrank(laymeld(2, "Xc Xs 2c 2s 2h 2d Xc")), typen::rJoker);
  EXPECT_FALSE(canasta::meldiscanasta(laymeld(2, "Qc Qh Qs Qd Qc Qh")));
}

TEST_F(Melds, RanksPointsAndCanastas) {
  EXPECT_EQ(canasta::meldrank(hand("2c Kh Ks")), typen::rKing);
  EXPECT_EQ(canasta::meldrank(hand("Kh Qs Ks")), 0);
  block().wildcanastas = 1;
  EXPECT_EQ(canasta::meldrank(hand("2c 2s Xc")), typen::rJoker);
  // 7 5, tens 10, ace and two 20, joker its option, a red three in front zeroes the set.
  EXPECT_EQ(canasta::setpoints(hand("7c 8c Ac 2c 3s 4s Xc")), 5 + 10 + 20 + 20 + 5 + 5 + 50);
  block().jokervalue = 30;
  EXPECT_EQ(canasta::cardpoints(cardtest::C("Xs")), 30);
  EXPECT_EQ(canasta::setpoints(hand("3h Kc Kc")), 0);
  EXPECT_FALSE(canasta::iscanasta(hand("Kc Kh Ks Kd Kc Kh")));
  EXPECT_TRUE(canasta::iscanasta(hand("Kc Kh Ks Kd Kc Kh 2c")));
  // A stop card: wild cards and black threes.
  for (const char* c : {"2c", "Xs", "3c", "3s"}) EXPECT_TRUE(canasta::isstopcard(cardtest::C(c))) << c;
  for (const char* c : {"3h", "3d", "Kc"}) EXPECT_FALSE(canasta::isstopcard(cardtest::C(c))) << c;
}

// The side's meld ids the planners read (canasta::sidemeldids) are those of the meld table's
// own question for every seat, seats of four and six, alone and in teams, and the meld cards
// read into one set for a loop (meldinto) or as a new set (meldhand) are meldtohand's.
TEST_F(Melds, TheSidesMeldsAreTheMeldTablesForEverySeating) {
  const auto list = [](const central::TMeldIds& ids) {
    std::string s;
    for (int i = 0; i < ids.anz; ++i) s += std::to_string(ids.id[i]) + " ";
    return s;
  };
  for (const int players : {4, 6})
    for (const bool team : {false, true}) {
      fresh(players);
      if (team) teams();
      for (int owner = 1; owner <= players; ++owner) laymeld(owner, owner % 2 ? "Kc Kh Ks" : "5c 5h 2s");
      laymeld(2, "9c 9h 9s 9d");
      for (int seat = 0; seat <= players + 1; ++seat) {
        central::TMeldIds table;
        central::k12().meldidsofteam(seat, table);
        EXPECT_EQ(list(canasta::sidemeldids(seat)), list(table))
            << players << " seats, " << (team ? "teams" : "alone") << ", seat " << seat;
      }
      typen::THand into = hand("Ac Ac Ac Ac Ac Ac Ac Ac");
      for (int m = 0; m <= central::maxmelds; ++m) {
        typen::THand want;
        central::k12().meldtohand(m, want);
        central::k12().meldinto(m, into);
        const typen::THand made = central::k12().meldhand(m);
        ASSERT_EQ(into.anz, want.anz) << "meld " << m;
        EXPECT_EQ(into.owner, want.owner) << "meld " << m;
        EXPECT_EQ(made.owner, want.owner) << "meld " << m;
        for (int i = 1; i <= want.anz; ++i) {
          EXPECT_TRUE(into.k[i].exactly(want.k[i])) << "meld " << m << " card " << i;
          EXPECT_TRUE(made.k[i].exactly(want.k[i])) << "meld " << m << " card " << i;
        }
        EXPECT_EQ(made.k[want.anz + 1].rank, 0) << "a new set is empty past its cards";
      }
    }
}

TEST_F(Melds, CanmeldKeepsBlackThreesForGoingOutAndACardToDiscard) {
  cg().gs.akspieler = 2;
  // Black threes only when no more than one card stays.
  sethand(2, "3c 3s 3c Kd Qd");
  EXPECT_FALSE(canasta::canmeld(hand("3c 3s 3c")));
  sethand(2, "3c 3s 3c 4d");
  EXPECT_FALSE(canasta::canmeld(hand("3c 3s 3c"))) << "a computer seat without a canasta keeps two cards";
  sethand(1, "3c 3s 3c 4d");
  EXPECT_TRUE(canasta::canmeld(hand("3c 3s 3c"), 1));

  // A computer seat never goes down to one card or none without a canasta.
  sethand(2, "Kc Kh Ks Qd");
  EXPECT_FALSE(canasta::canmeld(hand("Kc Kh Ks")));
  sethand(2, "Kc Kh Ks Qd Jd");
  EXPECT_TRUE(canasta::canmeld(hand("Kc Kh Ks")));
  sethand(2, "Kc Kh Ks Qd");
  laymeld(2, "Ac Ac Ah As Ad Ac 2c");
  EXPECT_TRUE(canasta::canmeld(hand("Kc Kh Ks"))) << "with a canasta the seat may go down to one card";
  EXPECT_TRUE(canasta::canmeld(hand("Kc Kh Ks"), 1)) << "the local seat decides for itself";

  // No second meld of a rank the side owns; the partner's meld counts in team play.
  laymeld(2, "Qc Qh Qs");
  sethand(4, "Qc Qh Qd 7c 8c 9c");
  EXPECT_TRUE(canasta::canmeld(hand("Qc Qh Qd"), 4));
  teams();
  EXPECT_FALSE(canasta::canmeld(hand("Qc Qh Qd"), 4));
  EXPECT_FALSE(canasta::canmeld(hand("Qc Qh Qd 2c"), 4));
  sethand(3, "Qc Qh Qd 7c 8c 9c");
  EXPECT_TRUE(canasta::canmeld(hand("Qc Qh Qd"), 3));
}

class Scores : public Table {
 protected:
  static int score(int seat) {
    std::string text;
    return canasta::scoreside(seat, text);
  }
};

TEST_F(Scores, RedThreesGiveTheirBonusOrCostIt) {
  // Five red threes: the bonus for four once, nothing for the fifth.
  const int five = laymeld(2, "3h 3d 3h 3d 3h");
  laymeld(2, "Kc Kh Ks");
  EXPECT_EQ(canasta::meldvalue(canasta::meldcards(five), 0), 800);
  EXPECT_EQ(score(2), 800 + 30);

  // Two red threes and nothing melded cost twice the bonus...
  fresh(4);
  laymeld(3, "3h 3d");
  sethand(3, "Kc 7d");
  EXPECT_EQ(score(3), -200 - 15);
  // ...unless red threes always count.
  block().redalwayspositive = 1;
  EXPECT_EQ(score(3), 200 - 15);
}

TEST_F(Scores, NegativeWithoutACanastaAndTheGoingOutBonus) {
  block().negativewithout = 1;
  laymeld(2, "Ac Ah As");        // 60
  laymeld(2, "Kc Kh Ks 2c 2s");  // 30 + 40
  laymeld(2, "7c 7h 7s 7d");     // 20
  const int laid = 60 + 70 + 20;
  ASSERT_EQ(laid, 150);
  EXPECT_EQ(score(2), -150);
  block().negativewithout = 0;
  EXPECT_EQ(score(2), 150);
  // A canasta lifts the rule, and brings its bonus: a mixed one.
  block().negativewithout = 1;
  laymeld(2, "Qc Qh Qs Qd Qc Qh 2h");
  EXPECT_EQ(score(2), 150 + 80 + 300);
  // The seat that went out earns the bonus, concealed the higher one.
  block().outseat = 2;
  EXPECT_EQ(score(2), 530 + 100);
  block().outconcealed = 1;
  EXPECT_EQ(score(2), 530 + 200);
  EXPECT_EQ(canasta::outbonus(3), 0);
}

TEST_F(Scores, PartnersShareOneTotalWithBothHandsCounted) {
  teams();
  laymeld(1, "Kc Kh Ks Kd Kc Kh Ks");  // a natural canasta: 70 + 500
  laymeld(3, "Ac Ah 2c");              // 60
  sethand(1, "7c 8c");                 // 15
  sethand(3, "Xc");                    // 50
  sethand(2, "Qc");
  block().outseat = 3;
  const int total = 70 + 60 + 500 - 65 + 100;
  EXPECT_EQ(score(1), total);
  EXPECT_EQ(score(3), total);
  EXPECT_EQ(score(2), -10);
  EXPECT_EQ(score(4), -10);
}

TEST_F(Scores, TheTextNamesEveryPartThatIsNotZero) {
  korvex::reset_for_test();
  korvex::TKVXApplication app;
  app.loadfragments();
  central::links().app = &app;
  laymeld(2, "3h");
  laymeld(2, "Kc Kh Ks Kd Kc Kh Ks");
  sethand(2, "7c");
  block().outseat = 2;
  std::string text;
  const int total = canasta::scoreside(2, text);
  EXPECT_EQ(total, 70 + 100 + 500 - 5 + 100);
  EXPECT_EQ(text, "765 Punkte (Handkarten -5, Ausgelegt 70, Canastas 500, Rote Dreien 100, Fertig gemacht 100)");
  // A hand played out holds no points: no minus sign before the nought.
  sethand(2, "");
  canasta::scoreside(2, text);
  EXPECT_EQ(text, "770 Punkte (Handkarten 0, Ausgelegt 70, Canastas 500, Rote Dreien 100, Fertig gemacht 100)");
  central::links().app = nullptr;
  korvex::reset_for_test();
}

// The end of a hand: the message has a line for each seat or side, the match history's line
// holds the same parts in one line (the game list draws a line break as nothing, and a name
// glued to the figures before it made a run of letters its cut could not end in the list).
TEST_F(Scores, TheHandsHistoryLineIsOneLineOfEverySeatsParts) {
  korvex::reset_for_test();
  korvex::TKVXApplication app;
  app.loadfragments();
  app.runstate = 3;  // no message box waits
  central::links().app = &app;
  const char* names[] = {"", "Spieler", "Korbinian", "Zacharias", "Liesl"};
  for (int s = 1; s <= 4; ++s) cg().name[s] = names[s];
  laymeld(1, "3h");  // a red three without a meld counts against its side
  laymeld(2, "Kc Kh Ks");
  sethand(1, "7c");
  sethand(2, "");
  sethand(3, "Qc");
  sethand(4, "8c 9c");
  struct Case {
    bool teams;
    const char* line;
  };
  const Case cases[] = {
      {false,
       "Spieler: -105 Punkte (Handkarten -5, Rote Dreien -100); Korbinian: 30 Punkte (Handkarten 0, Ausgelegt 30); "
       "Zacharias: -10 Punkte (Handkarten -10); Liesl: -20 Punkte (Handkarten -20)"},
      {true,
       "Team 1 (Spieler und Zacharias): -115 Punkte (Handkarten -15, Rote Dreien -100); "
       "Team 2 (Korbinian und Liesl): 10 Punkte (Handkarten -20, Ausgelegt 30)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.teams);
    if (c.teams) teams();
    sys::clear_reports();
    canasta::endhand();
    const std::string line = cg().historytext(cg().gs.gamecount);
    EXPECT_EQ(line, std::string(c.line).substr(0, 200));
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    EXPECT_TRUE(sys::recent_reports().empty()) << sys::recent_reports().front();
  }
  central::links().app = nullptr;
  korvex::reset_for_test();
}

}  // namespace
