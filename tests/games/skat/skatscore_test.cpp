// The value of a Skat game: Spitzen, overbidding, the played games and Ramsch, the scoring
// modes, the Bock and Ramsch queue, the early end after a trick, and whole games and matches
// played headless with their card points.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/netport.h"
#include "games/skat/skat_score.h"
#include "tests/core/turntest.h"
#include "tests/games/skat/skatflow.h"

namespace {

using namespace skatflow;

// A finished game set up by hand: the declarer's dealt cards were all played (tagged with
// their seat), the skat lies in the block, and the tricks went as the test says.
class Score : public skattest::Skat {
 protected:
  // The base fixture runs first, then the twenty stacks are emptied, so a test begins with no
  // cards in a seat's hand. Scoring mode 1 is the starting point: the game value goes to the
  // declarer and the defenders stay at 0. Tests of other modes overwrite it.
  void SetUp() override {
    Skat::SetUp();
    for (int s = 1; s <= 20; ++s) glu::stacks()[s].anz = 0;
    skat_1::makebidtable(24);
    block().skopt.wertung = 1;
  }

  // The declarer `seat` played `cards` (its dealt hand without the skat) and the skat was
  // `skatcards`; its tricks hold `own`, the defenders' `theirs`.
  static void declarer(int seat, const std::string& cards, const std::string& skatcards) {
    // The hand is tagged in a local copy before it goes into the block, so gespielt looks like
    // cards this seat has really laid down. The skat cards stay untagged.
    THand h = hand(cards);
    for (int i = 1; i <= h.anz; ++i) h.k[i].tag = uint16_t(seat);
    block().gespielt = h;
    block().skat = hand(skatcards);
  }
  // Reads the declarer from sk.spieler, so game() has to run before this. The defenders' cards all
  // go to one seat's pile and the third seat's pile is left as it was, which is why loops that
  // move the declarer clear sitzstiche first.
  static void tricks(const std::string& own, const std::string& theirs) {
    block().spielerstiche = hand(own);
    block().gegnerstiche = hand(theirs);
    block().sitzstiche[block().sk.spieler] = hand(own);
    // The seat after the declarer: 1 gives 2, 2 gives 3, 3 gives 1.
    const int defender = block().sk.spieler % 3 + 1;
    block().sitzstiche[defender] = hand(theirs);
  }
  // Sets the type, the declarer and the bid, but not the announcement or the Hand flag; a test
  // that needs those sets them after this call.
  static void game(int type, int seat, int bid) {
    play(type, seat);
    block().sk.reizwert[seat] = bid;
  }
  // The points per seat come back in the result, while score also writes its verdict into the
  // block (spielwert, gewonnen, spielart), so the tests check both.
  static central::TGameResult scored() {
    central::TGameResult r;
    skat::score(r);
    return r;
  }
};

// --- Spitzen and the overbid value -------------------------------------------------------------

TEST_F(Score, SpitzenCountJacksAndInASuitGameTheTrumpsWhileAllOrNoJacksAreHeld) {
  // The hands have twelve cards, because the skat counts for Spitzen. Counting runs down from the
  // clubs jack and stops at the first change: with four jacks, ace and ten but no king it is 6;
  // with the four jacks and the ace missing and the ten held it is 5 without. In Grand the jacks
  // are the whole row, so 4 is the limit.
  struct Case {
    const char* name;
    const char* hand;
    int type, count;
    bool mit;
  } cases[] = {
      {"clubs and spades jacks, no hearts jack", "Jc Js Jd Ad Td Kd Qd 9d 8d 7d Ac Tc", skat::tDiamonds, 2, true},
      {"four jacks, ace and ten but no king", "Jc Js Jh Jd Ad Td Qd 9d Ac Tc As Ts", skat::tDiamonds, 6, true},
      {"no jack, no trump ace, the trump ten", "Td Kd Qd 9d Ac Tc Kc As Ts Ks Ah Th", skat::tDiamonds, 5, false},
      {"Grand without jacks", "Ac Tc Kc As Ts Ks Ah Th Kh Ad Td Kd", skat::tGrand, 4, false},
      {"Grand with all jacks stops at four", "Jc Js Jh Jd Ac Tc Kc Qc 9c 8c 7c As", skat::tGrand, 4, true},
      {"without the clubs jack only", "Js Jh Jd Ac Tc Kc Qc 9c 8c 7c As Ts", skat::tClubs, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const skat_1::TSpitzen s = skat_1::spitzen(hand(c.hand), c.type);
    EXPECT_EQ(s.count, c.count);
    EXPECT_EQ(s.mit, c.mit);
  }
}

TEST_F(Score, AnOverbidGameCostsTheSmallestMultipleOfItsBaseThatReachesTheBidTwice) {
  // Diamonds have base 9. For a bid of 24 the multiples run 18, 27, so 27 is the first to reach it
  // and the loss is 54. Bids of 180 (20 x 9) and 216 (24 x 9) are met exactly and are not raised
  // by another step: 360 and 432.
  struct Case {
    int bid;
    int32_t value;  // the lost game's value
  } cases[] = {{24, -54}, {180, -360}, {216, -432}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bid);
    // Diamonds "mit 1" (clubs jack only): game 2, value 18, below the bid.
    game(skat::tDiamonds, 2, c.bid);
    // Scoring can raise ansage, as the won Clubs game below shows with Schneider, so every pass
    // starts again from 0.
    block().sk.ansage = 0;
    declarer(2, "Jc Ad Td Kd Qd 9d Ac Tc As Ts", "7h 8h");
    // The declarer's pile holds 79 card points, which would be enough to win by tricks. The loss
    // therefore has to come from the bid.
    tricks("Jc Ad Td Kd Qd 9d Ac Tc As Ts 7h 8h Kh Qh 9h", "Jd Js Jh 8d 7d Kc Qc 9c 8c 7c Ks Qs 9s 8s 7s");
    const central::TGameResult r = scored();
    // An overbid game changes its type during scoring. The type that was played moves to
    // altspielart, the place to look for the real game afterwards.
    EXPECT_EQ(block().sk.spielart, skat::tOverbid);
    EXPECT_EQ(block().sk.altspielart, skat::tDiamonds);
    EXPECT_FALSE(block().sk.gewonnen);
    EXPECT_EQ(block().sk.spielwert, c.value);
    EXPECT_EQ(r.points[2], c.value);
    EXPECT_EQ(r.points[1], 0);
  }
}

// --- played games ------------------------------------------------------------------------------

TEST_F(Score, AWonSuitGameIsWorthItsBaseTimesSpitzenGameAndLevels) {
  // Clubs with the clubs and spades jacks, Hand, 96 points: mit 2, game 3, Hand 4,
  // Schneider 5: 5 x 12 = 60.
  game(skat::tClubs, 1, 18);
  block().sk.hand = 1;
  declarer(1, "Jc Js Ac Tc Kc Qc 9c As Ts Ah", "7s 8s");
  // The defenders hold 16 points (Jd 2, Ks 4, Kd 4, Qd 3, Qh 3). That is not above 30, so the
  // declarer gets the level for Schneider.
  tricks("Jc Js Ac Tc Kc Qc 9c As Ts Ah Th Kh Jh Ad Td 7s 8s Qs",
         "Jd 8c 7c Ks 9s Kd Qd 9d 8d 7d Qh 9h");
  const int own = skat_1::trickpoints(block().spielerstiche);
  // Checks the set-up before the result: with fewer than 90 points the Schneider level would be
  // missing and the value below would fail for a misleading reason.
  ASSERT_GE(own, 90);
  const central::TGameResult r = scored();
  EXPECT_TRUE(block().sk.gewonnen);
  // Nothing was announced here; score itself raises the level to 1 because of the points taken.
  EXPECT_EQ(block().sk.ansage, 1) << "Schneider reached";
  EXPECT_EQ(block().sk.spielwert, 60);
  EXPECT_EQ(r.points[1], 60);
  EXPECT_EQ(r.won, 1);
}

TEST_F(Score, NullValuesAndTheirLosses) {
  // Null has fixed values with no Spitzen: 23 plain, 35 Hand, 46 open (ansage 5), 59 open and
  // Hand. A loss counts twice and negative, so 59 becomes -118 and 23 becomes -46.
  struct Case {
    uint8_t hand, ansage, lost;
    int32_t value;
  } cases[] = {{0, 0, 0, 23}, {1, 0, 0, 35}, {0, 5, 0, 46}, {1, 5, 0, 59}, {1, 5, 1, -118}, {0, 0, 1, -46}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hand) + "/" + std::to_string(c.ansage) + "/" + std::to_string(c.lost));
    game(skat::tNull, 3, 23);
    block().sk.hand = c.hand;
    block().sk.ansage = c.ansage;
    // The declarer's pile is empty in all these cases, so this flag alone tells a lost Null from a
    // won one. In play, checkend sets it when the declarer takes a trick.
    block().flow.fruehverloren = c.lost;
    declarer(3, "7c 8c 9c 7s 8s 9s 7h 8h 9h 7d", "Ac Tc");
    tricks("", "Jc Js");
    const central::TGameResult r = scored();
    EXPECT_EQ(block().sk.spielwert, c.value);
    EXPECT_EQ(r.points[3], c.value);
  }
}

TEST_F(Score, TheScoringModesShareTheValueBetweenDeclarerAndDefenders) {
  // A lost diamonds game "mit 1" after a bid of 18: 2 x 9 = 18, lost -36 (v).
  struct Case {
    // The value is -36 in every mode and just its distribution changes. Mode 2 takes a further 50
    // from the declarer (-36 - 50 = -86) and gives 40 to each defender; mode 3 leaves the
    // defenders at 0; mode 4 leaves the declarer at 0 and gives each defender the 36.
    int mode, seat;
    int32_t declarer, defender;
  } cases[] = {{1, 1, -36, 0}, {2, 2, -86, 40}, {3, 3, -36, 0}, {3, 1, -36, 0}, {4, 2, 0, 36}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + "@" + std::to_string(c.seat));
    block().skopt.wertung = c.mode;
    // The declarer changes seats between cases and tricks() fills two of the three piles, so cards
    // of the previous case would otherwise stay in the third.
    block().sitzstiche = {};
    game(skat::tDiamonds, c.seat, 18);
    block().sk.ansage = 0;
    declarer(c.seat, "Jc Ad Td Kd Qd 9d Ac Tc As Ts", "7h 8h");
    // The defenders' pile has 62 points, which leaves the declarer at most 58 of 120, short of the
    // 61 needed to win.
    tricks("Jc Ad Kd", "Td Ac Tc As Ts Jd Js Jh 8d 7d Kc");
    const central::TGameResult r = scored();
    EXPECT_FALSE(block().sk.gewonnen);
    EXPECT_EQ(block().sk.spielwert, -36);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(r.points[s], s == c.seat ? c.declarer : c.defender) << s;
  }
}

TEST_F(Score, WithOnlyMinusPointsALostGameOfSixtyGivesTheDeclarerMinusSixtyOnAnySeat) {
  for (int seat = 1; seat <= 3; ++seat) {
    SCOPED_TRACE(seat);
    block().skopt.wertung = 3;
    block().sitzstiche = {};
    // Hearts "ohne 2", game 3: 30, lost -60.
    game(skat::tHearts, seat, 18);
    declarer(seat, "Jh Jd Ah Th Kh Qh 9h 8h Ac Tc", "7s 8s");
    // 75 points lie with the defenders, so the game is lost on tricks and not through the bid of
    // 18, which the value of 30 covers.
    tricks("Jh Ah Th", "Jc Js Kh Ac Tc As Ts Ad Td Kd");
    const central::TGameResult r = scored();
    EXPECT_EQ(block().sk.spielwert, -60);
    EXPECT_EQ(r.points[seat], -60);
    for (int s = 1; s <= 3; ++s)
      if (s != seat) {
        EXPECT_EQ(r.points[s], 0);
      }
  }
}

TEST_F(Score, KontraAndReDoubleAndABockGameDoublesOnce) {
  block().skopt.kontrare = 1;
  block().skopt.bockramsch = 1;
  // Marks the running game as a Bock game directly; in a match newgame() takes this letter from
  // the queue.
  block().skopt.sonderspiel = 'B';
  game(skat::tGrand, 1, 18);
  // 2 means Kontra answered by Re, so the value is doubled twice.
  block().sk.kontra = 2;
  declarer(1, "Jc Ac Tc Kc As Ts Ks Ah Th Kh", "7s 8s");
  // The defenders reach 34 points, above the Schneider limit of 30. The game therefore stays at 2
  // and the value starts from 2 x 24 = 48.
  tricks("Jc Ac Tc Kc As Ts Ks Ah Th Kh 7s 8s Qc Qs Qh", "Js Jh Jd 9c 8c 7c 9s Qd 9d 8d 7d 9h Ad Td Kd");
  const central::TGameResult r = scored();
  // Grand mit 1, game 2: 48; Bock 96; Kontra 192; Re 384.
  EXPECT_TRUE(block().sk.gewonnen);
  EXPECT_EQ(block().sk.spielwert, 384);
  EXPECT_TRUE(block().sk.bockspiel);
  EXPECT_EQ(r.points[1], 384);
}

// --- Ramsch ------------------------------------------------------------------------------------

TEST_F(Score, InARamschTieTheLowerSeatLosesAndDurchmarschNeedsItsOption) {
  play(skat::tRamsch, 1);
  block().sk.ramsch = 1;
  block().skopt.skatmeisteaugen = 1;
  // No seat counts as Jungfrau here, so the loser's points are not doubled.
  block().sk.jungfrau = {};
  // Seats 2 and 3 take 44 each, seat 1 10; the skat holds nothing.
  block().sitzstiche[1] = hand("Tc 7c");
  block().sitzstiche[2] = hand("Ac Ts As Ks Kc Kh");
  block().sitzstiche[3] = hand("Ah Th Ad Td Jc");
  block().skat = hand("7h 8h");
  // The test says something about a tie only if the piles really are equal, so this stops it when
  // they are not.
  ASSERT_EQ(skat::ramschpoints(2), skat::ramschpoints(3));
  central::TGameResult r = scored();
  // play() named seat 1, but a Ramsch has no declarer: score finds the loser and writes that seat
  // into sk.spieler.
  EXPECT_EQ(block().sk.spieler, 2);
  EXPECT_EQ(r.points[2], -skat::ramschpoints(2));
  EXPECT_EQ(r.points[3], 0);

  for (const uint8_t option : {0, 1}) {
    SCOPED_TRACE(int(option));
    // The scoring above left seat 2 in sk.spieler, so the game is set up anew with seat 1. Finding
    // seat 2 again is then the work of score.
    play(skat::tRamsch, 1);
    block().skopt.durchmarsch = option;
    block().sitzstiche = {};
    block().sk.jungfrau = {};
    block().sk.jungfrau[1] = block().sk.jungfrau[3] = 1;
    // Thirty cards with all 120 points; the two sevens in the skat add nothing. Without the option
    // the loss is 120 x 2 x 2 = 480, with it the same pile wins 120.
    block().sitzstiche[2] = hand("Jc Js Jh Jd Ac Tc Kc Qc As Ts Ks Qs Ah Th Kh Qh Ad Td Kd Qd 9c 8c 7c 9s 8s 7s 9h 8h 9d 8d");
    block().skat = hand("7h 7d");
    r = scored();
    EXPECT_EQ(block().sk.spieler, 2);
    // Without the option seat 2 loses 120, doubled for each of the two Jungfrau seats.
    EXPECT_EQ(r.points[2], option ? 120 : -480);
    EXPECT_EQ(block().sk.gewonnen, option);
  }
}

// A network program numbers the seats from its own: player 1 sits at seat 3 here, player 2
// at seat 1, player 3 at seat 2.
class TurnedSeats : public turntest::FakeNet {
 public:
  // The table is indexed by player from 1, so its first cell is a filler. Numbers outside 1 to 3
  // come back unchanged.
  int playertoseat(int player) override {
    static constexpr int seats[] = {0, 3, 1, 2};
    return player >= 1 && player <= 3 ? seats[player] : player;
  }
  int seattoplayer(int seat) override {
    // Searches the table of playertoseat instead of keeping a second one, so both directions
    // agree: seat 3 gives player 1, seat 1 player 2, seat 2 player 3.
    for (int p = 1; p <= 3; ++p)
      if (playertoseat(p) == seat) return p;
    return seat;
  }
};

// Every program of a network game names the same loser of a Ramsch tie, whatever seat its
// own player has: the lower player number loses.
TEST_F(Score, ARamschTieNamesTheSamePlayerOnEveryProgram) {
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "seats turned" : "seats as players");
    if (turned) central::netport() = std::make_unique<TurnedSeats>();
    // The destructor removes the port at the end of each pass, also when a failed ASSERT leaves
    // the test early. Otherwise the turned seats would stay in force for the tests that follow.
    const struct Offline {
      ~Offline() { central::netport().reset(); }
    } offline;
    ASSERT_EQ(central::playertoseat(1), turned ? 3 : 1);
    play(skat::tRamsch, 1);
    block().sk.ramsch = 1;
    block().skopt.skatmeisteaugen = 1;
    block().sk.jungfrau = {};
    // Players 1 and 3 take 44 each, player 2 takes 10.
    block().sitzstiche = {};
    // The piles are placed by player and not by seat. With the seats turned, the tied players 1
    // and 3 sit at seats 3 and 2, so choosing the lower seat would name player 3, while the rule
    // wants player 1.
    block().sitzstiche[central::playertoseat(2)] = hand("Tc 7c");
    block().sitzstiche[central::playertoseat(3)] = hand("Ac Ts As Ks Kc Kh");
    block().sitzstiche[central::playertoseat(1)] = hand("Ah Th Ad Td Jc");
    block().skat = hand("7h 8h");
    const central::TGameResult r = scored();
    EXPECT_EQ(central::seattoplayer(block().sk.spieler), 1);
    EXPECT_EQ(r.points[turned ? 3 : 1], -44);
  }
}

// --- the special-game queue --------------------------------------------------------------------

TEST_F(Score, APassedInBockGameIsNotDoubledButUsesUpItsLetter) {
  block().skopt.bockramsch = 1;
  block().sonderliste = "BB";
  // Starting a game takes the first letter off the queue and makes it the current special game:
  // "BB" becomes 'B' now and "B" still waiting.
  skat::newgame(false);
  EXPECT_EQ(block().skopt.sonderspiel, 'B');
  EXPECT_EQ(block().sonderliste, "B");
  play(skat::tPassedIn, 1);
  const central::TGameResult r = scored();
  EXPECT_EQ(block().sk.spielwert, 0);
  // The flag tells that the doubling was applied, not that a Bock letter was drawn, so it stays
  // off for a passed-in game although sonderspiel is 'B'.
  EXPECT_FALSE(block().sk.bockspiel);
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(r.points[s], 0);
  skat::newgame(false);
  EXPECT_EQ(block().skopt.sonderspiel, 'B');
  EXPECT_EQ(block().sonderliste, "");
  skat::newgame(true);
  EXPECT_EQ(block().skopt.sonderspiel, 0) << "a new match clears the queue";
}

TEST_F(Score, OneTriggerQueuesTheGamesOfTheListChoices) {
  struct Case {
    // The numbers are positions in the option lists, not counts of games. Choice 1 queues nothing;
    // for Bock, 2 stands for one game, 3 for three and 5 for nine; for Ramsch, 2 stands for one
    // and 4 for six. Bock letters come before Ramsch letters.
    int bock, ramsch;
    const char* queue;
  } cases[] = {{3, 1, "BBB"}, {2, 2, "BR"}, {1, 4, "RRRRRR"}, {5, 1, "BBBBBBBBB"}, {1, 1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.queue);
    block().sonderliste.clear();
    block().skopt.bockramsch = 1;
    // Makes a passed-in game a trigger, the cheapest one to stage because it needs no cards.
    block().skopt.bockeingepasst = 1;
    block().skopt.bockrunden = c.bock;
    block().skopt.ramschrunden = c.ramsch;
    play(skat::tPassedIn, 1);
    scored();
    EXPECT_EQ(block().sonderliste, c.queue);
  }
  // Without "Bock/Ramsch" no trigger queues anything.
  block().sonderliste.clear();
  block().skopt.bockramsch = 0;
  play(skat::tPassedIn, 1);
  scored();
  EXPECT_EQ(block().sonderliste, "");
}

// --- the early end -----------------------------------------------------------------------------

TEST_F(Score, TheGameEndsEarlyWhenATrickBreaksTheAnnouncement) {
  struct Case {
    const char* name;
    int type, declarer, winner;
    uint8_t ansage, jungfrau;
    bool ends;
  } cases[] = {
      {"Null trick to the declarer", skat::tNull, 1, 1, 0, 0, true},
      {"Null trick to a defender", skat::tNull, 1, 2, 0, 0, false},
      {"Schwarz announced, trick to a defender", skat::tClubs, 1, 3, 4, 0, true},
      {"Schwarz announced, trick to the declarer", skat::tClubs, 1, 1, 4, 0, false},
      {"open game, trick to a defender", skat::tGrand, 2, 1, 5, 0, true},
      {"Schneider announced goes on", skat::tGrand, 2, 1, 2, 0, false},
      {"a Jungfrau seat takes a trick", skat::tRamsch, 1, 3, 0, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh record drops the Jungfrau announcement and loser of the case before. It has to come
    // before play(), which puts the type and declarer into this record.
    block().sk = central::TSkatGame{};
    block().flow.fruehverloren = 0;
    play(c.type, c.declarer);
    block().sk.ansage = c.ansage;
    if (c.jungfrau) block().sk.jungfrauansage[c.jungfrau] = 1;
    block().skspiel.amzug = c.winner;
    // The winner still holds cards, so an end reported here comes from the broken announcement and
    // not from an empty hand.
    glu::stacks()[c.winner].anz = 5;
    EXPECT_EQ(skat::checkend(c.winner), c.ends);
    // The early end is also kept in the flow record, where score later finds the game lost.
    EXPECT_EQ(block().flow.fruehverloren, c.ends);
    if (c.jungfrau) {
      EXPECT_EQ(block().sk.jungfrauverlierer, c.jungfrau);
    }
  }
}

TEST_F(Score, ASpitzeSevenInAnEarlierTrickFailsTheSpitze) {
  play(skat::tHearts, 1);
  block().sk.spitze = 1;
  block().letzterstich = hand("7h Ah Kh");
  block().skreiz.ausspieler = 1;
  // Four cards are left, so this is not the last trick and the trump seven in it came too soon.
  glu::stacks()[1].anz = 4;
  EXPECT_TRUE(skat::checkend(1));
  EXPECT_TRUE(block().sk.spitzefalsch);
  // In the last trick, taken by the declarer, it stands.
  block().sk.spitzefalsch = 0;
  // The same trick again, now with an empty hand and the declarer as its winner. checkend still
  // returns true, but as the normal end, so neither the Spitze nor the game is marked lost.
  glu::stacks()[1].anz = 0;
  block().skspiel.amzug = 1;
  EXPECT_TRUE(skat::checkend(1)) << "the hand is empty";
  EXPECT_FALSE(block().sk.spitzefalsch);
  EXPECT_FALSE(block().flow.fruehverloren);
}

// --- whole games and matches -------------------------------------------------------------------

TEST_F(Flow, EveryGamePlayedToItsLastTrickCountsOneHundredTwentyCardPoints) {
  // With both options on, three passes lead to a Ramsch instead of a passed-in game, which would
  // have no tricks to count.
  options().bockramsch = options().ramschkeiner = 1;
  struct Case {
    const char* name;
    std::vector<int> bids;
    int game;
  } cases[] = {{"clubs", {skat::aPass, skat::aPass, skat::aBid}, skat::tClubs},
               {"Grand", {skat::aPass, skat::aPass, skat::aBid}, skat::tGrand},
               {"Ramsch", {skat::aPass, skat::aPass, skat::aPass}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Answers left over from the previous game would be given to the next one's questions.
    script.clear();
    script[skat::qBid] = std::deque<int>(c.bids.begin(), c.bids.end());
    script[skat::qGame] = {c.game};
    ASSERT_TRUE(dealt(3));
    ASSERT_TRUE(ended());
    const central::TSkatBlock& b = block();
    if (b.sk.spielart == skat::tRamsch) {
      // A Ramsch has no declarer's pile, so the count adds the three seats' piles and the skat,
      // which belongs to none of them.
      int sum = skat_1::trickpoints(b.skat);
      for (int s = 1; s <= 3; ++s) sum += skat_1::trickpoints(b.sitzstiche[s]);
      EXPECT_EQ(sum, 120);
    } else {
      EXPECT_EQ(b.sk.augenspieler + b.sk.augengegner, 120);
      // Thirty cards from ten tricks plus the two of the skat, so the skat has to be in one of
      // these piles by the end.
      EXPECT_EQ(b.spielerstiche.anz + b.gegnerstiche.anz, 32);
    }
    EXPECT_EQ(gs().phase, skat::phFinished);
  }
}

TEST_F(Flow, AHeadlessMatchRunsToItsLength) {
  // Everybody passes: three Ramsch games.
  options().spiele = 3;
  options().bockramsch = options().ramschkeiner = 1;
  ASSERT_TRUE(dealt(3));
  gs().gamecount = 0;
  int games = 0;
  std::set<int> dealers = {3};
  const central::TGameResult none;
  // The limit of ten stops the loop if matchover() should fail to report the end; the check after
  // the loop then shows the wrong count.
  while (!skat::matchover(none) && games < 10) {
    ASSERT_TRUE(ended()) << games;
    ++games;
    if (skat::matchover(none)) break;
    // From here the steps between two games are done by hand. The stacks are emptied before
    // builddeck(), because the new deck goes onto one of them, and phase and substep go back to
    // the start before the deal is released.
    skat::newgame(false);
    dealers.insert(block().skreiz.geber);
    for (int s = 1; s <= 20; ++s) glu::stacks()[s].anz = 0;
    skat::builddeck();
    gs().phase = skat::phStart;
    gs().substep = 0;
    central::cg().setmenubutton(1);
    central::dealready(true);
  }
  EXPECT_EQ(games, 3);
  EXPECT_EQ(gs().gamecount, 3);
  EXPECT_EQ(dealers.size(), 3u) << "the deal passes on";
  int valued = 0;
  // The shuffle decides who loses, so the test asks just for some seat with a score and not for a
  // particular one.
  for (int s = 1; s <= 3; ++s) valued += gs().score[s] != 0;
  EXPECT_GE(valued, 1) << "the games were valued";
}

TEST_F(Score, TheFirstDealerIsTheChosenSeatOrARandomOne) {
  for (const int chosen : {1, 2, 3}) {
    block().skopt.geber1 = chosen;
    skat::newgame(true);
    EXPECT_EQ(block().skreiz.geber, chosen);
  }
  block().skopt.geber1 = 0;
  std::set<int> seen;
  // Fixed seeds make the random choice repeatable, and thirty of them are enough for each of the
  // three seats to come up.
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    gtool::gamerandom().pin(seed);
    skat::newgame(true);
    seen.insert(block().skreiz.geber);
  }
  // Gives the generator back its own course, so later tests do not run on the last pinned seed.
  gtool::gamerandom().unpin();
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(Score, AMatchLengthOfZeroEndsTheMatchAfterEveryGame) {
  const central::TGameResult none;
  block().skopt.spiele = 0;
  // One game has been counted. That ends a match of length 0 but not one of length 3, which goes
  // on until the count reaches 3.
  central::cg().gs.gamecount = 1;
  EXPECT_TRUE(skat::matchover(none));
  block().skopt.spiele = 3;
  EXPECT_FALSE(skat::matchover(none));
  central::cg().gs.gamecount = 3;
  EXPECT_TRUE(skat::matchover(none));
}

}  // namespace
