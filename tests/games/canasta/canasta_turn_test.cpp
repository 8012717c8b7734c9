// Canasta's turn: the opening pile, taking the pile, melds, lay-offs and restart, the
// discard, going out, forged moves, and the match's dealer, end and highscore table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/controller.h"
#include "core/instantmotions.h"
#include "core/speechlink.h"
#include "games/canasta/canastaki.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/savedrun.h"
#include "tests/support/tempdir.h"
#include "tests/games/canasta/canastaturn.h"
#include "platform/sys/log.h"

namespace canastatest {
namespace {

TEST_F(CanastaTurn, AWholeHandPlaysHeadlessFromTheDealToTheExhaustedStock) {
  for (const int dealmode : {0, 1}) {
    SCOPED_TRACE(dealmode);
    start(4);
    canasta::block().pointlimit = 0;
    canasta::block().gamelimit = 99999;
    cg().gameid = central::gidcanasta;
    canasta::newgame(false);
    cg().gs.dealmode = int16_t(dealmode);
    canasta::builddeck();
    const int decksize = count(canasta::stock);
    ASSERT_EQ(decksize, 108);
    ASSERT_TRUE(drive([] { return cg().gs.pending == 2; })) << state();
    EXPECT_EQ(cg().gs.situation, 81);
    EXPECT_EQ(cg().gs.akspieler, canasta::nextplayer(cg().gs.dealer));
    for (int s = 1; s <= 4; ++s) {
      EXPECT_EQ(count(s), 11) << "seat " << s;
      for (int i = 1; i <= count(s); ++i) EXPECT_FALSE(canasta::isredthree(glu::stacks()[s].slot[i].card));
    }
    const TCard top = canasta::topdiscard();
    EXPECT_FALSE(canasta::iswildcard(top) || canasta::isredthree(top));
    EXPECT_EQ(cardsontable(), decksize);
    ASSERT_TRUE(playplainly(400)) << state();
    ASSERT_EQ(cg().gs.phase, 5) << state();
    EXPECT_EQ(count(canasta::stock), 0);
    EXPECT_EQ(canasta::block().outseat, 0);
    EXPECT_EQ(cardsontable(), decksize);
    EXPECT_EQ(cg().gs.gamecount, 1);
  }
}

// The team notice names the local player's partner once a match, before the first red
// threes; without sides, or with a computer in seat 1, there is none.
TEST_F(CanastaTurn, TheTeamNoticeNamesThePartnerOnceAMatch) {
  struct Case {
    int players;
    bool teams;
    int seat1kind;
    const char* shown;
  } cases[] = {{4, true, 0, "41 Anna"}, {4, false, 0, ""}, {4, true, 1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.players) + (c.teams ? " sides" : "") + " seat 1 kind " + std::to_string(c.seat1kind));
    start(c.players);
    if (c.teams) teams();
    cg().seat[1].kind = c.seat1kind;
    cg().name[3] = "Anna";
    testsupport::Sound sound;
    std::vector<std::string> shown;
    sound.on.showmessage = [&](int id, const std::string& arg) { shown.push_back(std::to_string(id) + " " + arg); };
    central::install(&sound);
    cg().gameid = central::gidcanasta;
    canasta::newgame(true);
    canasta::builddeck();
    for (int deal = 0; deal < 2; ++deal) {
      cg().gs.phase = 0;
      cg().gs.substep = 0;
      ASSERT_TRUE(drive([] { return cg().gs.phase == 3; })) << state();
    }
    central::install(static_cast<central::ISound*>(nullptr));
    ASSERT_EQ(shown.size(), c.shown[0] ? 1u : 0u);
    if (!shown.empty()) {
      EXPECT_EQ(shown[0], c.shown) << "the partner's label";
    }
  }
}

// The plain computer player: four computer seats play a hand to its end, lay melds out and
// keep every card in one place.
TEST_F(CanastaTurn, ComputerSeatsPlayAWholeHand) {
  for (const uint32_t seed : {3u, 11u, 29u}) {
    SCOPED_TRACE(seed);
    start(4);
    gtool::gamerandom().pin(seed);
    cg().gameid = central::gidcanasta;
    canasta::newgame(false);
    canasta::builddeck();
    for (int s = 1; s <= 4; ++s) cg().seat[s].kind = 1;
    ASSERT_TRUE(drive([] { return cg().gs.phase == central::kPhaseGameOver; }, 20000)) << state();
    EXPECT_EQ(cardsontable(), 108);
    EXPECT_GT(count(canasta::table), 0);
    EXPECT_EQ(cg().gs.gamecount, 1);
  }
}

TEST_F(CanastaTurn, SavedMidTurnWithALayOffAndAForcedCardPlaysOnAlike) {
  testsupport::TempDir dir;
  std::string endings[2];
  for (const bool reload : {false, true}) {
    SCOPED_TRACE(reload ? "saved and loaded" : "played through");
    start(4);
    cg().gameid = central::gidcanasta;
    const int meld = laymeld(1, "Qc Qd Qh");
    canasta::block().firstmeld[1] = 1;
    sethand(1, "Xc 8c 8d 5s 6s 7s");
    sethand(2, "4c 4d 9h");
    sethand(3, "4h 4s Jh");
    sethand(4, "5c 5d Jd");
    turnof(1, "Kc Kd Ks Kh Jc Js 9c 9d 9s Tc Td Th Ts", "5h 8h");
    ASSERT_TRUE(waitfor(1, 81));
    ASSERT_EQ(cg().gs.pickpile2, canasta::pile);
    pick(canasta::pile, count(canasta::pile));
    ASSERT_TRUE(waitfor(1, 82));
    EXPECT_EQ(cardtest::name(canasta::block().kartenzwang), "8h");
    select(1, "Xc");
    pick(canasta::table, canasta::meldcards(meld).k[1].tag);
    ASSERT_TRUE(waitfor(1, 82));
    if (reload) {
      const central::TCanastaBlock before = canasta::block();
      ASSERT_TRUE(testsupport::reloadfresh(central::gidcanasta, dir.file("canasta"), clock, [this] { start(4); }));
      cg().setmenubutton(1);
      EXPECT_EQ(canasta::block().historycount, before.historycount);
      EXPECT_TRUE(canasta::block().kartenzwang.sameas(before.kartenzwang));
    }
    // The forced card is still due: the turn cannot end yet.
    EXPECT_FALSE(central::buttonoffered(canasta::ansfinished));
    select(1, "8c 8d 8h");
    press(canasta::ansmeld);
    ASSERT_TRUE(waitfor(1, 82));
    EXPECT_TRUE(central::buttonoffered(canasta::ansfinished));
    ASSERT_TRUE(playplainly(12)) << state();
    endings[reload] = tabletext();
  }
  EXPECT_EQ(endings[0], endings[1]);
}

TEST_F(CanastaTurn, AWildCardOrRedThreeTurnedUpIsCovered) {
  for (const char* top : {"Xc", "2s", "3h"}) {
    SCOPED_TRACE(top);
    start(4);
    const THand h = hand(std::string("5c 9d ") + top);
    typen::TSpieler& st = glu::stacks()[canasta::stock];
    st.anz = h.anz;
    for (int i = 1; i <= h.anz; ++i) st.slot[i].card = h.k[i];
    setpile("");
    cg().gs.phase = 3;
    cg().gs.substep = 0;
    ASSERT_TRUE(drive([] { return cg().gs.phase == central::kPhasePlay; }));
    ASSERT_EQ(count(canasta::pile), 2);
    EXPECT_EQ(cardtest::name(canasta::topdiscard()), "9d");
  }
}

TEST_F(CanastaTurn, ThePileIsRefusedInTheCasesTheRulesName) {
  struct Case {
    const char* what;
    const char* hand;
    const char* pile;
    bool own;
    bool takes;
    int pairplan = -1;  // the points of the turn's plan with the top card's pair
  };
  const Case cases[] = {
      {"one card in hand, one on the pile", "Kc", "Kd", true, false},
      {"a black three on top", "3c 3s 9d 9h", "Kd 3c", true, false},
      {"a wild card on top", "9d 9h 9c", "Kd 2c", true, false},
      {"a pair and enough left", "Kc Ks 5d 6d", "Kd", true, true},
      {"under two cards left without a canasta", "Kc Ks 5d", "Kd", true, false},
      {"frozen, a pair and enough left", "Kc Ks 5d 6d", "2c Kd", true, true, 30},
      // The automatic meld would leave one card and no canasta: the turn could not end.
      {"frozen, one card left without a canasta", "Kc Ks", "2c Kd", true, false, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh(4);
    canasta::block().pairplanpoints = c.pairplan;
    canasta::block().firstmeld[2] = c.own;
    sethand(2, c.hand);
    setpile(c.pile);
    cg().gs.akspieler = 2;
    EXPECT_EQ(canasta::cantakediscard(), c.takes);
  }
}

TEST_F(CanastaTurn, AFrozenPileNeedsANaturalPairAndIsMeldedWithItsTopCard) {
  sethand(1, "Kc Ks 2d 5d 6h 7c 8s");
  turnof(1, "4c 4d 4h 4s 5c 5s", "Jh 2c Kd");
  canasta::block().firstmeld[1] = 1;
  ASSERT_TRUE(waitfor(1, 81));
  EXPECT_TRUE(canasta::block().pilefrozen);
  EXPECT_EQ(canasta::block().pileway, 1);
  pick(canasta::pile, 3);
  ASSERT_TRUE(waitfor(1, 82));
  const THand melds = canasta::sidemelds(1);
  ASSERT_EQ(melds.anz, 1);
  EXPECT_EQ(canasta::meldrank(canasta::meldcards(melds.k[1].tag)), typen::rKing);
  EXPECT_EQ(count(canasta::pile), 0);
  EXPECT_EQ(count(1), 7 - 2 + 2);  // the pair left, the rest of the pile came in

  // Only one king: the frozen pile stays.
  start(4);
  sethand(1, "Kc 2s 2d 5d 6h 7c 8s");
  turnof(1, "4c 4d 4h", "Jh 2c Kd");
  canasta::block().firstmeld[1] = 1;
  ASSERT_TRUE(waitfor(1, 81));
  EXPECT_EQ(cg().gs.pickpile2, 0);
}

// A computer seat that took the pile below the first meld's minimum lays the fewest melds out
// that reach it, one a step, before it may finish; then it discards.
TEST_F(CanastaTurn, AComputerThatTookThePileMeldsTheMinimumStepByStepBeforeItFinishes) {
  std::vector<std::pair<int, int>> moves;
  central::gamerecord(central::gidcanasta).observemove = [&moves](int type, int res_i, int res_ii) {
    if (cg().gs.akspieler == 2) moves.push_back({type, type == central::mtbutton ? res_ii : res_i});
    canastaki::observemove(type, res_i, res_ii);
  };
  cg().seat[2].kind = 1;
  cg().gs.seatopt[2][central::optstrength] = 3;
  sethand(2, "Kc Kh Qc Qh Qs 7d 8d 9s 4c 5h 4d");
  turnof(2, "4s 5c 5d 6c 6d 6h", "7c 5s Kd");
  int finishedat = -1;
  ASSERT_TRUE(drive([&] {
    if (cg().gs.akspieler == 2 && cg().gs.situation == 80 && finishedat < 0) finishedat = canasta::block().turnpoints;
    return cg().gs.akspieler == 3;
  })) << state();
  const std::vector<std::pair<int, int>> want = {{central::mtpick, canasta::pile},
                                                 {central::mtbutton, canasta::ansmeld},
                                                 {central::mtbutton, canasta::ansmeld},
                                                 {central::mtbutton, canasta::ansfinished},
                                                 {central::mtcard, 2}};
  EXPECT_EQ(moves, want);
  EXPECT_EQ(finishedat, 60) << "three kings and three queens";
  const THand melds = canasta::sidemelds(2);
  ASSERT_EQ(melds.anz, 2);
  EXPECT_EQ(canasta::meldrank(canasta::meldcards(melds.k[1].tag)), typen::rKing);
  EXPECT_EQ(canasta::meldrank(canasta::meldcards(melds.k[2].tag)), typen::rQueen);
  EXPECT_FALSE(canasta::firstmelddue(2));
}

TEST_F(CanastaTurn, RestartAfterAJokerLayOffReturnsTheTurnsCardsAndTheForcedCard) {
  const int meld = laymeld(1, "Qc Qd Qh");
  canasta::block().firstmeld[1] = 1;
  sethand(1, "Xc 9c 9d 9h 5s 6s 7s");
  turnof(1, "4c 4d 4h 4s", "8c 5h");
  ASSERT_TRUE(waitfor(1, 81));
  pick(canasta::stock, count(canasta::stock));
  ASSERT_TRUE(waitfor(1, 82));
  select(1, "9c 9d 9h");
  press(canasta::ansmeld);
  ASSERT_TRUE(waitfor(1, 82));
  select(1, "Xc");
  pick(canasta::table, canasta::meldcards(meld).k[1].tag);
  ASSERT_TRUE(waitfor(1, 82));
  EXPECT_EQ(canasta::meldcards(meld).anz, 4);
  EXPECT_EQ(canasta::block().historycount, 4);
  EXPECT_EQ(count(1), 4);
  const TCard forced = cardtest::C("5h");
  canasta::block().forcedcopy = forced;
  press(canasta::ansrestart);
  ASSERT_TRUE(waitfor(1, 82));
  EXPECT_EQ(count(1), 8);
  EXPECT_EQ(canasta::meldcards(meld).anz, 3);
  EXPECT_EQ(canasta::sidemelds(1).anz, 1);
  EXPECT_EQ(canasta::block().turnpoints, 0);
  EXPECT_TRUE(canasta::block().kartenzwang.sameas(forced));
  int jokers = 0;
  for (int i = 1; i <= count(1); ++i) jokers += glu::stacks()[1].slot[i].card.rank == typen::rJoker;
  EXPECT_EQ(jokers, 1);
}

// What the rules laid out by themselves in the turn stays on the table at a restart: the meld
// of a frozen pile's top card, and a red three drawn from the stock.
TEST_F(CanastaTurn, RestartLeavesTheAutomaticMeldsOnTheTable) {
  struct Case {
    const char* name;
    const char* hand;
    const char* stock;
    const char* pile;
    int from;
    int keptrank;  // the rank of the meld that stays
  };
  const Case cases[] = {
      {"the frozen pile's kings", "Kc Ks 9c 9d 9h 5d 6h 7c 8s", "4c 4d 4h", "Jh 2c Kd", canasta::pile, typen::rKing},
      {"a red three", "9c 9d 9h 5d 6h 7c 8s", "4c 4d 3h", "Jh 5c", canasta::stock, typen::r3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(4);
    sethand(1, c.hand);
    turnof(1, c.stock, c.pile);
    canasta::block().firstmeld[1] = 1;
    ASSERT_TRUE(waitfor(1, 81));
    pick(c.from, count(c.from));
    ASSERT_TRUE(waitfor(1, 82));
    const int held = count(1);
    select(1, "9c 9d 9h");
    press(canasta::ansmeld);
    ASSERT_TRUE(waitfor(1, 82));
    ASSERT_EQ(canasta::sidemelds(1).anz, 2);
    press(canasta::ansrestart);
    ASSERT_TRUE(waitfor(1, 82));
    EXPECT_EQ(count(1), held);
    const THand melds = canasta::sidemelds(1);
    ASSERT_EQ(melds.anz, 1);
    EXPECT_EQ(canasta::meldcards(melds.k[1].tag).k[1].rank, c.keptrank);
  }
}

TEST_F(CanastaTurn, ForgedMovesChangeNothing) {
  sethand(1, "9c 9d 5h 6s 7s");
  turnof(1, "4c 4d 4h 4s", "8c Kd");
  ASSERT_TRUE(waitfor(1, 81));
  EXPECT_EQ(cg().gs.pickpile2, 0);
  pick(canasta::pile, 2);  // not offered
  frame();
  EXPECT_TRUE(asks(1, 81));
  EXPECT_EQ(count(1), 5);
  pick(canasta::stock, count(canasta::stock));
  ASSERT_TRUE(waitfor(1, 82));
  select(1, "9c 9d 5h");  // no meld
  press(canasta::ansmeld);
  frame();
  EXPECT_TRUE(asks(1, 82));
  EXPECT_EQ(canasta::sidemelds(1).anz, 0);
  select(1, "");
  press(canasta::ansfinished);
  ASSERT_TRUE(waitfor(1, 80));
  for (int forged : {0, 99, -3}) {
    cg().postmove(central::mtcard, 1, forged, nullptr, false);
    frame();
    EXPECT_TRUE(asks(1, 80)) << forged;
    EXPECT_EQ(count(1), 6);
  }
  cg().postmove(central::mtcard, 1, 1, nullptr, false);
  ASSERT_TRUE(waitfor(2, 81));
  EXPECT_EQ(count(1), 5);
}

// A click the rules refuse is no fault of the program: the local player reads why in the
// hint line, and the table and the buttons take clicks again (the panel is set up anew). The
// same move from a computer seat is a fault of its maker and is reported.
TEST_F(CanastaTurn, ARefusedClickSaysWhyInTheHintLineAndTheQuestionStaysOpen) {
  const int theirs = laymeld(2, "Kc Kh Ks");
  const int theirslot = central::k12().melds[theirs].k[1].tag;
  sethand(1, "9c 9d 5h 6s 7s Kd");
  turnof(1, "4c 4d 4h 4s", "8c");
  ASSERT_TRUE(waitfor(1, 81));
  sys::clear_reports();
  const auto hint = [] { return cg().gs.btntext[0]; };
  // A hand card clicked while the draw is asked.
  uint32_t shown = cg().questionsshown();
  cg().postmove(central::mtcard, 1, 2, nullptr, false);
  frame();
  EXPECT_TRUE(asks(1, 81));
  EXPECT_EQ(hint(), "!" + central::linktext("f_canasta_nicht_ziehen"));
  EXPECT_GT(cg().questionsshown(), shown) << "the table takes clicks again";
  pick(canasta::stock, count(canasta::stock));
  ASSERT_TRUE(waitfor(1, 82));
  // The king raised and laid off onto the opponents' kings.
  select(1, "Kd");
  shown = cg().questionsshown();
  pick(canasta::table, theirslot);
  frame();
  EXPECT_TRUE(asks(1, 82));
  EXPECT_EQ(hint(), "!" + central::linktext("f_canasta_fremde_meldung"));
  EXPECT_GT(cg().questionsshown(), shown);
  EXPECT_EQ(canasta::meldsize(theirs), 3);
  // "Melden" with cards that make no meld.
  select(1, "9c 9d 5h");
  press(canasta::ansmeld);
  frame();
  EXPECT_TRUE(asks(1, 82));
  EXPECT_EQ(hint(), "!" + central::linktext("f_canasta_keine_meldung"));
  for (const std::string& r : sys::recent_reports()) ADD_FAILURE() << r;
  // A computer seat's move onto another side's meld is reported.
  cg().seat[1].kind = 1;
  select(1, "Kd");
  pick(canasta::table, theirslot);
  frame();
  const std::vector<std::string> reports = sys::recent_reports();
  ASSERT_FALSE(reports.empty());
  EXPECT_NE(reports.back().find("ACHTUNG! canasta.step: Zug verworfen"), std::string::npos) << reports.back();
  EXPECT_NE(reports.back().find("die Meldung gehört nicht zur Seite"), std::string::npos) << reports.back();
  sys::clear_reports();
}

// "Zug beenden" pressed with cards raised brings the meld question back; a restart then takes
// the melds back, and the side's first meld is still due: a meld below the minimum does not
// let the turn end, and the next turn asks the minimum again.
TEST_F(CanastaTurn, EndingWithCardsRaisedAndThenRestartingLeavesTheFirstMeldDue) {
  sethand(1, "Kc Kh Ks Ac Ad Ah 5s 6s 7s");
  turnof(1, "4c 4d 4h 4s 9c", "8c");
  ASSERT_TRUE(waitfor(1, 81));
  pick(canasta::stock, count(canasta::stock));
  ASSERT_TRUE(waitfor(1, 82));
  for (const char* meld : {"Kc Kh Ks", "Ac Ad Ah"}) {
    select(1, meld);
    press(canasta::ansmeld);
    ASSERT_TRUE(waitfor(1, 82)) << meld;
  }
  ASSERT_EQ(canasta::block().turnpoints, 90);
  ASSERT_TRUE(central::buttonoffered(canasta::ansfinished));
  select(1, "5s 6s");
  press(canasta::ansfinished);
  ASSERT_TRUE(waitfor(1, 82)) << "two cards raised: the meld question comes back";
  press(canasta::ansrestart);
  ASSERT_TRUE(waitfor(1, 82));
  EXPECT_EQ(canasta::sidemelds(1).anz, 0);
  EXPECT_TRUE(canasta::firstmelddue(1));
  select(1, "Kc Kh Ks");
  press(canasta::ansmeld);
  ASSERT_TRUE(waitfor(1, 82));
  EXPECT_EQ(canasta::block().turnpoints, 30);
  EXPECT_FALSE(central::buttonoffered(canasta::ansfinished)) << "30 of 50 points end no turn";
}

TEST_F(CanastaTurn, AFinishingHumanWithOneCardSelectedDiscardsIt) {
  sethand(1, "9c 9d 5h 6s 7s");
  turnof(1, "4c 4d 4h 4s", "8c");
  ASSERT_TRUE(waitfor(1, 81));
  pick(canasta::stock, count(canasta::stock));
  ASSERT_TRUE(waitfor(1, 82));
  select(1, "6s");
  press(canasta::ansfinished);
  ASSERT_TRUE(waitfor(2, 81));
  EXPECT_EQ(cardtest::name(canasta::topdiscard()), "6s");
}

// "Zug beenden" with one card raised discards it, with two raised brings the meld question
// back, whoever plays the seat on this program: the local player, or another program's player
// whose selection came over the network. The programs of a network game take the same turn:
// the other program once waited for a discard that the clicking program had made without a
// move, and the match stood still.
TEST_F(CanastaTurn, EndingWithCardsRaisedPlaysAlikeWhoeverPlaysTheSeatHere) {
  struct Case {
    int seat, kind;  // 0 the local player, 2 another program's player
    const char* raised;
    bool discards;
  };
  const Case cases[] = {{1, 0, "6s", true},     {2, 2, "6s", true},     {3, 2, "7s", true},
                        {1, 0, "5h 6s", false}, {2, 2, "5h 6s", false}, {4, 2, "9c 9d", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("seat " + std::to_string(c.seat) + " kind " + std::to_string(c.kind) + " raised " + c.raised);
    start(4);
    sethand(c.seat, "9c 9d 5h 6s 7s");
    cg().seat[c.seat].kind = uint8_t(c.kind);
    turnof(c.seat, "4c 4d 4h 4s", "8c");
    ASSERT_TRUE(waitfor(c.seat, 81));
    pick(canasta::stock, count(canasta::stock));
    ASSERT_TRUE(waitfor(c.seat, 82));
    select(c.seat, c.raised);
    press(canasta::ansfinished);
    if (c.discards) {
      ASSERT_TRUE(waitfor(c.seat % 4 + 1, 81));
      EXPECT_EQ(cardtest::name(canasta::topdiscard()), c.raised);
      EXPECT_EQ(count(c.seat), 5);
    } else {
      ASSERT_TRUE(waitfor(c.seat, 82)) << "the meld question comes back";
      EXPECT_EQ(count(c.seat), 6);
    }
  }
}

// The window's clicks on hand cards: each raises or lowers one card while the meld question
// is open, the raised cards are the selection the rules take, and a new question starts with
// none raised.
TEST_F(CanastaTurn, ClicksRaiseAndLowerTheCardsTheMeldQuestionTakes) {
  sethand(1, "9c 9d 9h 5s 6s 7s");
  turnof(1, "4c 4d 4h 4s", "8c");
  ASSERT_TRUE(waitfor(1, 81));
  EXPECT_FALSE(canasta::selectclick(1)) << "no selection while the draw is asked";
  pick(canasta::stock, count(canasta::stock));
  ASSERT_TRUE(waitfor(1, 82));
  const int held = count(1);
  const auto slotof = [](const char* card) {
    const THand h = canasta::handof(1);
    for (int i = 1; i <= h.anz; ++i)
      if (cardtest::name(h.k[i]) == card) return i;
    return 0;
  };
  for (const char* c : {"9c", "9d", "9h", "9d", "9d"}) EXPECT_TRUE(canasta::selectclick(slotof(c))) << c;
  const THand sel = cg().gs.bl.selhand;
  ASSERT_EQ(sel.anz, 3) << show(sel);
  for (int i = 1; i <= sel.anz; ++i) {
    EXPECT_TRUE(canasta::raised(sel.k[i].tag));
    EXPECT_EQ(cardtest::name(glu::stacks()[1].slot[sel.k[i].tag].card), cardtest::name(sel.k[i]));
  }
  EXPECT_FALSE(canasta::raised(slotof("5s")));
  // A selection whose place no longer holds its card is not raised.
  THand stale = sel;
  stale.k[1] = cardtest::C("Kd");
  stale.k[1].tag = sel.k[1].tag;
  cg().gs.bl.selhand = stale;
  EXPECT_EQ(canasta::getselection().anz, 2);
  canasta::updateselection();
  EXPECT_EQ(cg().gs.bl.selhand.anz, 2);
  EXPECT_TRUE(canasta::selectclick(slotof("9c")));
  press(canasta::ansmeld);
  ASSERT_TRUE(waitfor(1, 82));
  EXPECT_EQ(canasta::sidemelds(1).anz, 1);
  EXPECT_EQ(count(1), held - 3);
  EXPECT_EQ(cg().gs.bl.selhand.anz, 0) << "the next meld question starts with nothing raised";
  cg().seat[1].kind = 1;
  EXPECT_FALSE(canasta::selectclick(1)) << "a computer seat's hand takes no clicks";
}

TEST_F(CanastaTurn, GoingOutByTheDiscardIsConcealedWhenNeverLaidOut) {
  start(2);
  laymeld(1, "Ac Ad Ah As Xc 2d 2h");  // a canasta of the side from before
  canasta::block().firstmeld[1] = 1;
  sethand(1, "9c 9d 9h");
  sethand(2, "5c 6c 7c");
  turnof(1, "Kc 4d 4h 4s", "8c");
  ASSERT_TRUE(waitfor(1, 81));
  pick(canasta::stock, count(canasta::stock));
  ASSERT_TRUE(waitfor(1, 82));
  select(1, "9c 9d 9h");
  press(canasta::ansmeld);
  ASSERT_TRUE(waitfor(1, 82));
  select(1, "4s");
  press(canasta::ansfinished);
  ASSERT_TRUE(drive([] { return cg().gs.phase == central::kPhaseGameOver; })) << state();
  EXPECT_EQ(canasta::block().outseat, 1);
  EXPECT_TRUE(canasta::block().outconcealed);
  EXPECT_GT(cg().gs.score[1], 0);
}

TEST_F(CanastaTurn, GoingOutAsTheStockRunsEmptyScoresAsAnExhaustedStock) {
  start(2);
  laymeld(1, "Ac Ad Ah As Xc 2d 2h");
  canasta::block().firstmeld[1] = 1;
  canasta::block().meldedbefore[1] = 1;
  sethand(1, "9c 9d 9h");
  sethand(2, "5c 6c 7c");
  turnof(1, "4s", "8c");
  ASSERT_TRUE(waitfor(1, 81));
  pick(canasta::stock, 1);
  ASSERT_TRUE(waitfor(1, 82));
  select(1, "9c 9d 9h");
  press(canasta::ansmeld);
  ASSERT_TRUE(waitfor(1, 82));
  select(1, "4s");
  press(canasta::ansfinished);
  ASSERT_TRUE(drive([] { return cg().gs.phase == central::kPhaseGameOver; })) << state();
  EXPECT_EQ(canasta::block().outseat, 0);
  EXPECT_FALSE(canasta::block().outconcealed);
}

TEST_F(CanastaTurn, TheDealerRulesAndTheMatchEnd) {
  // "Gewinner" with two seats tied for the best score: the lower seat deals.
  canasta::block().nextdealer = 3;
  cg().gs.gamecount = 1;
  for (int s = 1; s <= 4; ++s) cg().historystore(std::to_string(s == 2 || s == 4 ? 300 : 100), 1, s);
  EXPECT_EQ(canasta::choosedealer(false), 2);
  // "Zufall" never makes seat 1 the dealer.
  canasta::block().firstdealer = 1;
  for (int i = 0; i < 50; ++i) EXPECT_NE(canasta::choosedealer(true), 1);
  // "Keine Grenze" on both limits never ends the match.
  canasta::block().gamelimit = 99999;
  canasta::block().pointlimit = 0;
  cg().gs.gamecount = 500;
  cg().gs.score[1] = 1000000;
  EXPECT_FALSE(canasta::matchover({}));
  std::string text;
  canasta::resultlist2({}, text);
  EXPECT_EQ(text.rfind("500", 0), 0u);
  // From the 16th game on the highscore goes into table 3, whatever the teams.
  for (const bool team : {false, true}) {
    canasta::block().teamplay = team;
    cg().gs.gamecount = 16;
    EXPECT_EQ(canasta::highscoretable(), 3);
    cg().gs.gamecount = 15;
    EXPECT_EQ(canasta::highscoretable(), team ? 1 : 2);
  }
}

TEST_F(CanastaTurn, TheFirstMeldCheckReportsASideBelowItsMinimumAfterTakingThePile) {
  struct Case {
    const char* what;
    const char* meld;
    int source;
    bool reported;
  } cases[] = {
      {"took the pile, 30 of 50", "9c 9d 9h", canasta::pile, true},
      {"took the pile, 60 of 50", "Kc Kd Xc", canasta::pile, false},
      {"drew from the stock", "9c 9d 9h", canasta::stock, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh(4);
    sys::clear_reports();
    cg().gs.akspieler = 2;
    laymeld(2, c.meld);
    central::TCanastaBlock& b = canasta::block();
    b.minpoints = 50;
    b.drawsource = c.source;
    canasta::notemove("autoablauf: 3er-stapel wegen mit2zwang neu auslegen");
    canasta::checkfirstmeld();
    std::string found;
    for (const std::string& r : sys::recent_reports())
      if (r.find("ATTENTION! First melds Spi2") != std::string::npos) found = r;
    EXPECT_EQ(!found.empty(), c.reported);
    if (c.reported) {
      EXPECT_NE(found.find("30 < 50"), std::string::npos) << found;
      EXPECT_NE(found.find("5. autoablauf: 3er-stapel wegen mit2zwang neu auslegen"), std::string::npos) << found;
    }
  }
}

// With the stock used up a seat may only take the pile: the stock is no answer of the draw
// question, and a seat left to its turn time takes the pile instead of asking the stock for
// ever.
TEST_F(CanastaTurn, WithTheStockUsedUpTheDrawIsThePileAndTheRandomMoveTakesIt) {
  sethand(1, "Kc Ks 5d 6d 7h 8c 9s");
  turnof(1, "", "Jh Kd");
  canasta::block().firstmeld[1] = 1;
  ASSERT_TRUE(waitfor(1, 81));
  EXPECT_EQ(cg().gs.pickpile1, canasta::pile);
  EXPECT_EQ(cg().gs.pickpile2, canasta::pile);
  gtool::randommove(true);
  ASSERT_TRUE(waitfor(1, 82));
  EXPECT_EQ(count(canasta::pile), 0);

  // With cards in the stock the draw is the stock's, the pile the second answer.
  start(4);
  sethand(1, "Kc Ks 5d 6d 7h 8c 9s");
  turnof(1, "4c 4d", "Jh Kd");
  canasta::block().firstmeld[1] = 1;
  ASSERT_TRUE(waitfor(1, 81));
  EXPECT_EQ(cg().gs.pickpile1, canasta::stock);
  EXPECT_EQ(cg().gs.pickpile2, canasta::pile);
}

}  // namespace
}  // namespace canastatest
