// Schafkopf scoring: who won, the value with Schneider, Schwarz, Laufende, tout, Sie, Kontra
// and Re, the seat that plays alone paying or taking triple, Ramsch and the game nobody
// played; counting a game into the match; the highscore entry.
#include <filesystem>
#include <optional>

#include "core/gamehooks.h"
#include "core/hsfile.h"
#include "platform/sys/files.h"
#include "platform/sys/appshare.h"
#include "tests/games/schafkopftest.h"

namespace {

using namespace shktest;

constexpr const char* CL = "Ac Tc Kc Qc Jc 9c 8c 7c";  // 30 points a suit
constexpr const char* SP = "As Ts Ks Qs Js 9s 8s 7s";
constexpr const char* HE = "Ah Th Kh Qh Jh 9h 8h 7h";

std::string cat(std::initializer_list<const char*> parts) {
  std::string s;
  for (const char* p : parts) s += (s.empty() ? "" : " ") + std::string(p);
  return s;
}

class Score : public Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    const char* names[] = {"", "Anna", "Bert", "Cleo", "Dora"};
    for (int s = 1; s <= 4; ++s) central::cg().name[s] = names[s];
    block().options.gamevalue = 4;
    shk::registergame();
  }

  // The public sides, seat by seat: "R" Re, "K" Kontra, "0" no party.
  static void sides(const std::string& s) {
    for (int seat = 1; seat <= 4; ++seat)
      block().parties[0].known[seat] = s[seat - 1] == 'R' ? shk::pRe : s[seat - 1] == 'K' ? shk::pKontra : shk::pNone;
  }
  // The tricks: `cards` to the pile of `seat`, the rest of the deck to the pile of `other`.
  static void tricks(int seat, const std::string& cards, int other) {
    THand rest;
    shk::deckcards(rest);
    skat_1::removeeachof(rest, hand(cards));
    give(seat + 6, cards);
    give(other + 6, show(rest));
  }
  static std::string points(const central::TGameResult& r) {
    std::string s;
    for (int seat = 1; seat <= 4; ++seat) s += (seat > 1 ? " " : "") + std::to_string(r.points[seat]);
    return s;
  }
};

// --- the sides' points, Schneider and Schwarz ------------------------------------------------

TEST_F(Score, SauspielSchneiderAndSchwarzGoByTheWinnersPoints) {
  struct Case {
    std::string re;  // the cards the Re side took
    int repoints;
    const char* text;
    const char* points;
  } cases[] = {
      {cat({CL, "As Ts Ks Qs 9s 8s 7s Qh"}), 61,
       "Anna und Cleo gewinnen mit 61 Augen.\r\rSauspiel-Gras (gewonnen) 1", "1 -1 1 -1"},
      {cat({CL, SP}), 60, "Bert und Dora gewinnen mit 60 Augen.\r\rSauspiel-Gras (verloren) 1", "-1 1 -1 1"},
      {cat({CL, SP, HE}), 90, "Anna und Cleo gewinnen mit 90 Augen.\r\rSauspiel-Gras (gewonnen) 1", "1 -1 1 -1"},
      {cat({CL, SP, "Ah Th Kh Qh 9h 8h 7h Qd"}), 91,
       "Anna und Cleo gewinnen mit 91 Augen.\r\rSauspiel-Gras (gewonnen) 1 - Schneider 2", "2 -2 2 -2"},
      {"Ad Td Kd Jd Jh 9d", 29,
       "Bert und Dora gewinnen mit 91 Augen.\r\rSauspiel-Gras (verloren) 1 - Schneider 2", "-2 2 -2 2"},
      {cat({CL, SP, HE, "Ad Td Kd Qd Jd 9d 8d 7d"}), 120,
       "Anna und Cleo gewinnen mit 120 Augen.\r\rSauspiel-Gras (gewonnen) 1 - Schwarz 3", "3 -3 3 -3"},
      {"", 0, "Bert und Dora gewinnen mit 120 Augen.\r\rSauspiel-Gras (verloren) 1 - Schwarz 3", "-3 3 -3 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.repoints);
    ASSERT_EQ(shk::handpoints(hand(c.re)), c.repoints);
    play(shk::kSauspiel, typen::sSpades, 1);
    sides("RKRK");
    // The partner's tricks count for the side as well.
    tricks(3, c.re, 2);
    const central::TGameResult r = shk::gameresult();
    EXPECT_EQ(r.text2, c.text);
    EXPECT_EQ(r.text1, std::string(c.text).substr(std::string(c.text).find("\r\r") + 2));
    EXPECT_EQ(points(r), c.points);
    EXPECT_EQ(r.won, c.repoints >= 61);
    EXPECT_EQ(r.restored, 0);
  }
}

TEST_F(Score, TwoWinnersKeepTheJoiningWordWhenTheFirstNameIsEmpty) {
  central::cg().name[1] = "";
  play(shk::kSauspiel, typen::sSpades, 1);
  sides("RKRK");
  tricks(3, cat({CL, SP, HE, "Ad Td Kd Qd Jd 9d 8d 7d"}), 2);
  EXPECT_EQ(shk::gameresult().text2, " und Cleo gewinnen mit 120 Augen.\r\rSauspiel-Gras (gewonnen) 1 - Schwarz 3");
}

TEST_F(Score, WonSauspielWithSchneiderLaufendeAndKontraAsInTheRules) {
  play(shk::kSauspiel, typen::sSpades, 2);
  sides("KRRK");
  block().options.laufende = 1;
  block().bids[2].laufende = 3;
  block().doubling = 1;
  const std::string re = cat({CL, SP, HE, "Qd Jd"});
  ASSERT_EQ(shk::handpoints(hand(re)), 95);
  tricks(2, re, 4);

  const central::TGameResult r = shk::gameresult();
  EXPECT_EQ(r.text1, "Sauspiel-Gras (gewonnen) 1 - Schneider 2 - Laufende 5 - Kontra 10");
  EXPECT_EQ(r.text2, "Bert und Cleo gewinnen mit 95 Augen.\r\r" + r.text1);
  EXPECT_EQ(points(r), "-10 10 10 -10");
  EXPECT_EQ(r.won, 1);
  // The result list shows the whole text.
  std::string row;
  central::gamehooks(central::gidschafkopf).resultlist1(r, row);
  EXPECT_EQ(row, r.text2);

  // Handed to the game object: counted into the match and its statistics.
  gs().score[1] = 5;
  shk::scoregame();
  EXPECT_EQ(gs().gamecount, 1);
  EXPECT_EQ(gs().score[1], -5);
  EXPECT_EQ(gs().score[2], 10);
  EXPECT_EQ(gs().phase, 5);
  EXPECT_EQ(central::cg().historytext(1), r.text1);
  EXPECT_EQ(gs().matchstat[1], 1);
  EXPECT_EQ(gs().matchstat[3], 0);

  // A lost one counts in the third counter.
  sides("RKKR");
  shk::scoregame();
  EXPECT_EQ(gs().matchstat[1], 1);
  EXPECT_EQ(gs().matchstat[3], 1);
}

// --- playing alone -----------------------------------------------------------------------------

TEST_F(Score, SoloToutBettelAndSieTripleTheLoneSeat) {
  struct Case {
    int kind, suit, declarer;
    bool tout;
    int doubling;
    std::string cards;  // the declarer's tricks; the rest go to the seat after him
    const char* text;
    const char* points;
  } cases[] = {
      // A lost Solo: three winners, the declarer pays each of them.
      {shk::kSolo, typen::sHearts, 2, false, 0, cat({CL, SP}),
       "Bert verliert mit 60 Augen.\r\rHerz-Solo (verloren) 4", "4 -12 4 4"},
      {shk::kSolo, typen::sHearts, 2, false, 0, cat({CL, SP, "Ah"}),
       "Bert gewinnt mit 71 Augen.\r\rHerz-Solo (gewonnen) 4", "-4 12 -4 -4"},
      // Tout: all tricks doubles the value but is no Schwarz; one trick lost loses it.
      {shk::kSolo, typen::sClubs, 1, true, 0, cat({CL, SP, HE, "Ad Td Kd Qd Jd 9d 8d 7d"}),
       "Anna gewinnt mit 120 Augen.\r\rEichel-Solo-Tout (gewonnen) 4 - Tout 8", "24 -8 -8 -8"},
      {shk::kSolo, typen::sClubs, 1, true, 0, cat({CL, SP, HE, "Ad Td Kd Qd"}),
       "Anna verliert mit 118 Augen.\r\rEichel-Solo-Tout (verloren) 4 - Tout 8", "-24 8 8 8"},
      {shk::kWenz, 0, 3, false, 1, cat({CL, SP, "Ah Th"}),
       "Cleo gewinnt mit 81 Augen.\r\rWenz (gewonnen) 4 - Kontra 8", "-8 -8 24 -8"},
      // Bettel: won with no trick; doubling applies to it too.
      {shk::kBettel, 0, 1, false, 0, "", "Anna gewinnt den Bettel.\r\rBettel 3", "9 -3 -3 -3"},
      {shk::kBettel, 0, 1, false, 2, "Ac Kc Qc Jc", "Anna verliert den Bettel.\r\rBettel 3 - Kontra 6 - Re 12",
       "-36 12 12 12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    play(c.kind, c.suit, c.declarer, c.tout);
    std::string s = "KKKK";
    s[c.declarer - 1] = 'R';
    sides(s);
    block().doubling = c.doubling;
    tricks(c.declarer, c.cards, shk::seatafter(c.declarer, 1));
    const central::TGameResult r = shk::gameresult();
    EXPECT_EQ(r.text2, c.text);
    EXPECT_EQ(points(r), c.points);
  }
}

TEST_F(Score, SieWithSchwarzAndLaufendeTimesFour) {
  play(shk::kSie, 0, 4);
  sides("KKKR");
  block().options.laufende = 1;
  block().bids[4].laufende = 8;
  tricks(4, cat({CL, SP, HE, "Ad Td Kd Qd Jd 9d 8d 7d"}), 1);
  const central::TGameResult r = shk::gameresult();
  EXPECT_EQ(r.text1, "Sie (gewonnen) 4 - Schwarz 6 - Laufende 14 - Sie (x4) 56");
  EXPECT_EQ(points(r), "-56 -56 -56 168");
}

TEST_F(Score, SilentSoloScoresLikeASoloWithTheSauspielValue) {
  struct Case {
    std::string cards;
    const char* title;
    const char* points;
  } cases[] = {
      {cat({CL, SP}), "Sauspiel-Gras (verloren) 1", "-3 1 1 1"},
      {cat({CL, SP, "Ah Th Kh Qh 9h 8h 7h Qd"}), "Sauspiel-Gras (gewonnen) 1 - Schneider 2", "6 -2 -2 -2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    play(shk::kSauspiel, typen::sSpades, 1);
    block().ownace = 1;  // the declarer played his own called ace
    block().loneseat = 0;
    sides("RKKK");
    tricks(1, c.cards, 2);
    const central::TGameResult r = shk::gameresult();
    EXPECT_EQ(r.text1, c.title);
    EXPECT_EQ(points(r), c.points);
  }
}

TEST_F(Score, LaufendeCountFromThreeInSoloAndSauspielFromTwoInTheOthers) {
  struct Case {
    int kind, laufende;
    bool option, counted;
  } cases[] = {
      {shk::kSauspiel, 2, true, false}, {shk::kSauspiel, 3, true, true}, {shk::kSolo, 2, true, false},
      {shk::kSolo, 3, true, true},      {shk::kWenz, 1, true, false},    {shk::kWenz, 2, true, true},
      {shk::kGeier, 2, true, true},     {shk::kFarbwenz, 2, true, true}, {shk::kFarbgeier, 2, true, true},
      {shk::kSolo, 5, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(shk::kindname(c.kind) + " " + std::to_string(c.laufende));
    play(c.kind, typen::sSpades, 1);
    sides(c.kind == shk::kSauspiel ? "RRKK" : "RKKK");
    block().options.laufende = c.option;
    block().bids[1].laufende = c.laufende;
    tricks(1, cat({CL, SP, "Ah"}), 3);
    const central::TGameResult r = shk::gameresult();
    const int base = c.kind == shk::kSauspiel ? 1 : 4;
    const int value = base + (c.counted ? c.laufende : 0);
    EXPECT_EQ(r.text1.find("Laufende") != std::string::npos, c.counted) << r.text1;
    EXPECT_EQ(r.points[2], c.kind == shk::kSauspiel ? value : -value);
  }
}

// --- Ramsch and no game ------------------------------------------------------------------------

TEST_F(Score, RamschLoserHasTheHighestRatingTheLaterSeatOnATie) {
  struct Case {
    const char* piles[4];
    const char* text;
    const char* points;
  } cases[] = {
      // The most points lose.
      {{"Ac Tc 7c 8c", "As Ts Ah Th", "Qc Qs Qh Qd", ""}, "Bert verliert beim Ramsch mit 42 Augen.\r\rRamsch 42",
       "2 -6 2 2"},
      // Equal points: more tricks lose.
      {{"Ac 7c 8c 9c 7s 8s 9s 7h", "As 7d 8d 9d", "", ""}, "Anna verliert beim Ramsch mit 11 Augen.\r\rRamsch 11",
       "-6 2 2 2"},
      // Equal points and tricks: more trumps lose.
      {{"Ac 7c 8c 9c", "As 7h 8h 9h", "", ""}, "Bert verliert beim Ramsch mit 11 Augen.\r\rRamsch 11",
       "2 -6 2 2"},
      // Equal points, tricks and trumps: the higher trump loses.
      {{"Ac Jh 8c 9c", "As Jc 8s 9s", "", ""}, "Bert verliert beim Ramsch mit 13 Augen.\r\rRamsch 13",
       "2 -6 2 2"},
      // Nothing taken anywhere: every rating is equal and the last seat loses.
      {{"", "", "", ""}, "Dora verliert beim Ramsch mit 0 Augen.\r\rRamsch 0", "2 2 2 -6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    play(shk::kRamsch);
    sides("0000");
    for (int seat = 1; seat <= 4; ++seat) give(seat + 6, c.piles[seat - 1]);
    const central::TGameResult r = shk::gameresult();
    EXPECT_EQ(r.text2, c.text);
    EXPECT_EQ(points(r), c.points);
    EXPECT_EQ(r.won, 0);
  }
}

TEST_F(Score, NobodyPlayedScoresNothingAndCountsInTheFourthCounter) {
  THand deck;
  shk::deckcards(deck);
  for (int seat = 1; seat <= 4; ++seat) {
    THand h;
    for (int i = 1; i <= 8; ++i) h.k[++h.anz] = deck.k[(seat - 1) * 8 + i];
    give(seat, show(h));
  }
  block().doubling = 1;  // never doubles nothing
  const central::TGameResult r = shk::gameresult();
  EXPECT_EQ(r.text2, "Niemand will spielen.\r\rKein Spiel");
  EXPECT_EQ(points(r), "0 0 0 0");
  EXPECT_EQ(r.won, 0);

  shk::scoregame();
  EXPECT_EQ(gs().matchstat[4], 1);
  EXPECT_EQ(gs().gamecount, 1);
  EXPECT_EQ(gs().score[1], 0);

  // A Ramsch counts there too.
  for (int seat = 1; seat <= 4; ++seat) give(seat, "");
  play(shk::kRamsch);
  give(7, CL);
  shk::scoregame();
  EXPECT_EQ(gs().matchstat[4], 2);
  EXPECT_EQ(gs().matchstat[1] + gs().matchstat[3], 0);
}

// --- highscores ------------------------------------------------------------------------------

class Highscores : public Score {
 protected:
  void SetUp() override {
    Score::SetUp();
    central::resetallhighscores(central::cg().hs, "- frei -");
    sys::make_dirs(appshare::getappdatafolder());
    std::filesystem::remove(userfile());
  }
  static const central::THSEntry& entry(int table, int place) { return central::cg().hs[central::gidschafkopf][table][place]; }
  static std::string userfile() { return appshare::getappdatafolder() + "/hs.dat"; }
};

TEST_F(Highscores, NoScoreOfZeroOrLessEntersEvenAnEmptyTable) {
  // Even against a table of zeros (or below) nothing enters.
  for (int place = 1; place <= 10; ++place) central::cg().hs[central::gidschafkopf][1][place].hsscore = -50;
  for (const int score : {0, -1, -40}) {
    SCOPED_TRACE(score);
    gs().score[1] = score;
    std::string text = "old";
    shk::highscoretext(text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(entry(1, 1).hsscore, -50);
  }
  EXPECT_FALSE(sys::file_exists(userfile()));
}

TEST_F(Highscores, ScoreEntersTheTableOfTheMatchLengthAboveAnEqualScoreAndIsSaved) {
  struct Case {
    int games, table;
  } cases[] = {{11, 1}, {12, 2}, {25, 2}, {26, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.games);
    gs().gamecount = c.games;
    const int32_t third = entry(c.table, 3).hsscore;
    const std::string thirdname = entry(c.table, 3).hsname;
    const std::string ninth = entry(c.table, 9).hsname;
    gs().score[1] = third;  // equal to the third place: goes above it
    std::string text;
    central::cg().highscoretext(text);  // through the game's hook
    EXPECT_EQ(text, "Sie haben den 3. Platz in der Highscoreliste erreicht.");
    EXPECT_EQ(entry(c.table, 3).hsscore, third);
    EXPECT_EQ(entry(c.table, 3).hsname, "Anna");
    EXPECT_EQ(entry(c.table, 3).hsplace, 3);
    EXPECT_EQ(entry(c.table, 3).hsempty, 0);
    EXPECT_EQ(entry(c.table, 4).hsname, thirdname);
    EXPECT_EQ(entry(c.table, 10).hsname, ninth);  // the old tenth is gone
  }
  // The file holds what the tables hold.
  const std::optional<std::string> bytes = sys::read_file(userfile());
  ASSERT_TRUE(bytes.has_value());
  central::THighscores read;
  ASSERT_TRUE(central::decodehighscores(*bytes, read));
  EXPECT_EQ(read[central::gidschafkopf][3][3].hsname, "Anna");
}

TEST_F(Highscores, ScoreBelowTheTenthPlaceEntersNothing) {
  for (int place = 1; place <= 10; ++place) central::cg().hs[central::gidschafkopf][1][place].hsscore = 220 - 20 * place;
  gs().score[1] = 19;
  std::string text;
  shk::highscoretext(text);
  EXPECT_EQ(text, "");
  EXPECT_EQ(entry(1, 10).hsscore, 20);
  EXPECT_FALSE(sys::file_exists(userfile()));
}

}  // namespace
