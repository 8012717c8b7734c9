// The turn controller: which posted moves become pending, what goes to the network, the
// computer seats' turns, the wait gates of the rules step and moves from the network.
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/actionmenu.h"
#include "core/icardai.h"
#include "core/k12container.h"
#include "core/outside.h"
#include "core/soundcontainer.h"
#include "framework/korvex.h"
#include "tests/core/soundfixtures.h"
#include "tests/core/turntest.h"
#include "tests/support/outsidefakes.h"

namespace {

using central::mtbutton;
using central::mtcard;
using central::mtchips;
using central::mtpick;
using central::mtrules;
using central::mtselection;
using turntest::FakeNet;
using turntest::Turns;

// A move passes two stages: postmove only queues it, and the rules step run by deliver then takes
// it or turns it away. Each case checks the state after both stages, so a change that applies a
// move at posting fails here even if the end result is right.
TEST_F(Turns, PostedMoveWaitsForTheRulesAndIsSeenOnlyOnceTheyTookIt) {
  struct Case {
    int type;
    uint8_t allowcard, allowpick;
    bool taken;
  };
  // A card needs allowcard and a pick needs allowpick; the other flag does not help. Buttons and
  // chips pass with both flags at 0, while type 5 and mtconsumed are refused even with both at 1.
  const Case cases[] = {
      {mtcard, 1, 0, true},   {mtcard, 0, 1, false}, {mtpick, 0, 1, true}, {mtpick, 1, 0, false},
      {mtbutton, 0, 0, true}, {mtchips, 0, 0, true}, {5, 1, 1, false},     {central::mtconsumed, 1, 1, false},
  };
  for (const Case& c : cases) {
    // Pending 2 means a question is open, and taking a move sets it to 0. The 99 and the emptied
    // getBlender are markers: after a refusal movetype is still 99 and res_ii still 0, where a
    // taken move would have left -7.
    cg().gs.pending = 2;
    cg().gs.movetype = 99;
    cg().gs.getBlender = {};
    cg().gs.allowcard = c.allowcard;
    cg().gs.allowpick = c.allowpick;
    observed.clear();
    refused.clear();
    cg().postmove(c.type, 3, -7, nullptr, false);
    // Posted is not taken: the state and the computer players know nothing of it yet.
    ASSERT_EQ(cg().queuedmoves().size(), 1u) << c.type;
    EXPECT_EQ(cg().gs.pending, 2) << c.type;
    EXPECT_EQ(cg().gs.movetype, 99) << c.type;
    EXPECT_TRUE(observed.empty()) << c.type;

    deliver();
    EXPECT_TRUE(cg().queuedmoves().empty()) << c.type;
    if (c.taken) {
      EXPECT_EQ(cg().gs.pending, 0) << c.type;
      EXPECT_EQ(cg().gs.movetype, c.type);
      EXPECT_EQ(cg().gs.getBlender.res_i, 3);
      EXPECT_EQ(cg().gs.getBlender.res_ii, -7);
      // An entry in observed is the type times 1000 plus res_ii, so a button, type 2, with -7 is
      // recorded as 1993.
      EXPECT_EQ(observed, std::vector<int>{c.type * 1000 - 7}) << "the computer player sees the taken move";
    } else {
      EXPECT_EQ(refused, std::vector<int>{c.type});
      EXPECT_EQ(cg().gs.pending, 2) << c.type;
      EXPECT_EQ(cg().gs.movetype, 99);
      EXPECT_EQ(cg().gs.getBlender.res_ii, 0);
      EXPECT_TRUE(observed.empty()) << "a refused move is never seen";
    }
  }
}

// A move of type mtrules skips the queue: pending falls from 2 to 0 within the postmove call, with
// no deliver in between. The computer player still hears of it, as the bare type times 1000
// because res_ii is 0.
TEST_F(Turns, RulesOwnMoveIsTakenAtOnce) {
  cg().gs.pending = 2;
  cg().postmove(mtrules, 4, 0, nullptr, true);
  EXPECT_TRUE(cg().queuedmoves().empty());
  EXPECT_EQ(cg().gs.pending, 0);
  EXPECT_EQ(cg().gs.movetype, mtrules);
  EXPECT_EQ(cg().gs.getBlender.res_i, 4);
  EXPECT_EQ(observed, std::vector<int>{mtrules * 1000});
}

// A queued move belongs to the question that was open when it was posted. If a leftover second
// click were kept for the next question, it would answer something the player has not yet been
// asked.
TEST_F(Turns, SecondMovePostedForTheSameQuestionIsRefusedWithAReport) {
  cg().gs.akspieler = 1;
  cg().gs.pending = 2;
  cg().postmove(mtbutton, 1, 37, nullptr, false);
  cg().postmove(mtbutton, 2, 38, nullptr, false);  // a second click before the rules ran
  ASSERT_EQ(cg().queuedmoves().size(), 2u);
  // One step takes at most one move: of the two queued, 37 is taken and closes the question, and
  // 38 stays behind.
  deliver();
  EXPECT_EQ(observed, std::vector<int>{mtbutton * 1000 + 37});
  EXPECT_EQ(cg().queuedmoves().size(), 1u);

  // The rules ask again; the second move answered the question already closed.
  sys::clear_reports();
  cg().gs.pending = 2;
  // The question is open again, but 38 was posted for the earlier one, so it is thrown out and
  // pending stays 2. Steps stays at 1, the step that took 37.
  deliver();
  EXPECT_TRUE(cg().queuedmoves().empty());
  EXPECT_EQ(observed.size(), 1u);
  EXPECT_EQ(cg().gs.getBlender.res_ii, 37);
  EXPECT_EQ(cg().gs.pending, 2);
  EXPECT_EQ(steps, 1) << "no rules step while a move is awaited and none is queued";
  ASSERT_FALSE(sys::recent_reports().empty());
  // The report names the type, res_i and res_ii of the dropped move, here 2, 2 and 38.
  EXPECT_NE(lastreport().find("ACHTUNG! TCG.step: Zug verworfen (Art 2, 2, 38)"), std::string::npos) << lastreport();
}

// A refusal leaves the question open, so the move queued behind it is still a valid answer and
// must not be thrown out, unlike one left over after a taken move. Each deliver handles one move,
// hence two calls.
TEST_F(Turns, MoveAfterARefusedOneIsCheckedInItsTurn) {
  cg().gs.akspieler = 1;
  cg().gs.pending = 2;
  cg().gs.allowcard = 0;
  cg().postmove(mtcard, 1, 2, nullptr, false);     // refused: no card may be played
  cg().postmove(mtbutton, 1, 37, nullptr, false);  // still answers the open question
  deliver();
  EXPECT_EQ(refused, std::vector<int>{mtcard});
  EXPECT_TRUE(observed.empty());
  deliver();
  EXPECT_EQ(observed, std::vector<int>{mtbutton * 1000 + 37});
  EXPECT_EQ(cg().gs.pending, 0);
}

TEST_F(Turns, FullQueueRefusesAMoveWithAReport) {
  cg().gs.pending = 2;
  // Each move carries its index as res_ii, so the last one queued holds movequeuesize - 1. Finding
  // that value at the back afterwards shows that the newcomer was turned away and did not replace
  // a queued move.
  for (size_t i = 0; i < central::movequeuesize; ++i) cg().postmove(mtbutton, 0, int(i), nullptr, false);
  // Cleared after the filling, so that the report checked below can only come from the extra move.
  sys::clear_reports();
  cg().postmove(mtbutton, 0, 99, nullptr, false);
  EXPECT_EQ(cg().queuedmoves().size(), central::movequeuesize);
  EXPECT_EQ(cg().queuedmoves().back().res_ii, int(central::movequeuesize) - 1);
  EXPECT_NE(lastreport().find("ACHTUNG! TCG.postmove: Zug verworfen (Art 2, 0, 99)"), std::string::npos) << lastreport();
}

// A move queued for the old deal must not survive into the next one, where it could answer a
// question about other cards.
TEST_F(Turns, NewDealDropsTheQueuedMoves) {
  cg().gs.pending = 2;
  cg().postmove(mtbutton, 0, 37, nullptr, false);
  cg().resetdeal();
  EXPECT_TRUE(cg().queuedmoves().empty());
}

// A selection is data for a later move and no answer in itself: postmove copies it into
// gs.bl.selhand at once and leaves the question open, even with both allow flags set.
TEST_F(Turns, HandedOverSelectionIsStoredButNeverQueued) {
  cg().gs.pending = 2;
  cg().gs.allowcard = cg().gs.allowpick = 1;
  typen::THand sel;
  // Card sets count from 1: the cards are in k[1] to k[anz], and k[0] is not part of the set.
  sel.anz = 2;
  sel.k[1] = skat_1::makecard(typen::rAce, 1);
  sel.k[2] = skat_1::makecard(typen::r10, 3);
  cg().postmove(mtselection, 5, 6, &sel, false);
  EXPECT_TRUE(cg().queuedmoves().empty());
  EXPECT_EQ(cg().gs.pending, 2);
  EXPECT_EQ(cg().gs.bl.selhand.anz, 2);
  EXPECT_EQ(cg().gs.bl.selhand.k[2].suit, 3);
  EXPECT_TRUE(observed.empty());

  // The rules read the selection with the move that follows it.
  cg().postmove(mtpick, 12, 1, nullptr, false);
  deliver();
  EXPECT_EQ(cg().gs.pending, 0);
  // Taking the pick must not clear the selection, because the rules read the two together.
  EXPECT_EQ(cg().gs.bl.selhand.anz, 2);
}

// Values a move cannot hold throw out of postmove itself. This differs from a refused or dropped
// move, which leaves the caller undisturbed and shows up only in the refusals or the reports.
TEST_F(Turns, OutOfRangeValuesAreAFault) {
  EXPECT_THROW(cg().postmove(mtbutton, 0, 40000, nullptr, false), sys::RangeError);
  EXPECT_THROW(cg().postmove(mtbutton, -40000, 1, nullptr, false), sys::RangeError);
}

TEST_F(Turns, ComputerSeatMovesOnceItsDelayHasPassed) {
  form.delay = 300;
  cg().gs.akspieler = 3;
  cg().gs.pending = 2;
  // The delay counts from laststep. A frame advances the clock by 20 ms, so 14 frames give 280 ms,
  // short of 300, and two more give 320.
  cg().gs.laststep = now;
  frames(14);  // 280 ms
  EXPECT_EQ(aiturns, 0);
  frames(2);
  EXPECT_EQ(aiturns, 1);
  EXPECT_EQ(cg().gs.movetype, central::mtbutton);
  EXPECT_EQ(cg().gs.getBlender.res_ii, 37);
  // The move the computer posts is queued like any other, and the rules step later in the same
  // frame takes it, so no extra frame passes between the two.
  EXPECT_EQ(steps, 1) << "the rules take the move in the same frame";
}

// With aimove off the computer's turn runs but posts nothing. The question stays open, so the seat
// is asked once in each of the three frames, and the rules do not step because no move is queued.
TEST_F(Turns, ComputerThatPostsNothingIsAskedAgainNextFrame) {
  aimove = false;
  cg().gs.akspieler = 2;
  cg().gs.pending = 2;
  frames(3);
  EXPECT_EQ(aiturns, 3);
  EXPECT_EQ(steps, 0);
}

// Each part sets a single obstacle and clears it before the next, so that a failure points to one
// condition. Twenty frames are ample, since a seat that is ready is asked in every frame.
TEST_F(Turns, NoComputerMovesWhileTheTutorialRunsOrTheyAreBlocked) {
  cg().gs.akspieler = 2;
  cg().gs.pending = 2;
  cg().gs.tutorial = 1;
  frames(20);
  EXPECT_EQ(aiturns, 0);

  cg().gs.tutorial = 0;
  cg().gs.aiblock = 1;
  frames(20);
  EXPECT_EQ(aiturns, 0);

  // Nor for the local human's seat or while no move is awaited.
  cg().gs.aiblock = 0;
  cg().gs.akspieler = 1;
  frames(5);
  cg().gs.akspieler = 2;
  cg().gs.pending = 0;
  // With pending at 0 the rules step could run and change the state; the card motion holds it
  // back, so only the computer's turn is tested.
  cg().gs.animwait = 3;
  frames(5);
  EXPECT_EQ(aiturns, 0);
}

// A computer in seat 1 waits for twice the panel delay, here 2 x 400 = 800 ms after the panel
// update. After 39 frames 780 ms have passed; the 40th reaches 800 exactly, and that is enough.
TEST_F(Turns, ComputerPlayingSeatOneWaitsTwiceThePanelDelay) {
  form.panel = 400;
  cg().seat[1].kind = 1;
  cg().gs.akspieler = 1;
  cg().gs.pending = 2;
  cg().updatehud(false, false);  // the panel was just updated
  frames(39);                   // 780 ms
  EXPECT_EQ(aiturns, 0);
  frames(1);
  EXPECT_EQ(aiturns, 1);
}

// The computer's turn works on cg().seat, a copy of the stacks. The frame fills the copy before
// the turn and writes it back afterwards, so a change made by the hook reaches the table without
// the hook touching the stacks.
TEST_F(Turns, SeatImagesCarryTheStacksAcrossTheComputerTurn) {
  fill(2, 3);
  cg().gs.akspieler = 2;
  cg().gs.pending = 2;
  // The hooks are changed in a local copy and take effect only once registergame stores them.
  central::TGameHooks h = central::gamehooks(central::gidschafkopf);
  h.aiturn = [] {
    // The computer player works on the image of its seat.
    EXPECT_EQ(central::cg().seat[2].anz, 3);
    central::cg().seat[2].k[1] = skat_1::makecard(typen::rAce, 4);
  };
  central::registergame(central::gidschafkopf, h);
  frames(1);
  EXPECT_EQ(glu::stacks()[2].slot[1].card.rank, typen::rAce) << "written back to the stack";

  // Skat keeps its stacks as they were.
  cg().gameid = central::gidskat;
  // Only the ownstackcopy trait comes from Skat's record; the hooks are still those above. The
  // computer again puts an ace into its image, so the seven set below must survive on the stack.
  h.traits.ownstackcopy = central::gamehooks(central::gidskat).traits.ownstackcopy;
  central::registergame(central::gidskat, h);
  glu::stacks()[2].slot[1].card = skat_1::makecard(typen::r7, 1);
  frames(1);
  EXPECT_EQ(glu::stacks()[2].slot[1].card.rank, typen::r7);
}

// Without an aiturn hook a game falls back to its registered card-AI object, and without such an
// object to a random move. Only Hearts has an object here, so the other three games end in
// rules.random.
TEST_F(Turns, GamesWithoutAComputerHookUseTheirObjectOrARandomMove) {
  std::vector<std::string> calls;
  // Only Hearts has its object in the card-AI list.
  class Object : public icardai::TAbstractCardAIImpl {
   public:
    explicit Object(std::vector<std::string>& calls) : TAbstractCardAIImpl("Hearts KI", 13), calls(calls) {}
    void cleanup() override {}
    void play() override { calls.push_back("object"); }
    std::vector<std::string>& calls;
  };
  // The factory has to be registered before createai runs, since that call builds the object from
  // it. The object keeps a reference to calls and records its turns there.
  central::registercardai(central::gidhearts, [&calls] { return std::make_unique<Object>(calls); });
  cg().gameid = central::gidhearts;
  central::createai();
  // The flag separates the two reasons for a random move: false when a computer seat has no player
  // of its own, true when the turn timer has run out.
  rules.random = [&](bool timeout) { calls.push_back(timeout ? "random timeout" : "random"); };
  cg().gs.akspieler = 2;
  for (int game : {central::gidhearts, central::gidwar, central::gidgofish, central::gidoldmaid}) {
    cg().gameid = uint8_t(game);
    cg().gs.pending = 2;
    frames(1);
  }
  const std::vector<std::string> expected = {"object", "random", "random", "random"};
  EXPECT_EQ(calls, expected);
}

// While meldview is set, a frame rebuilds the meld table from the positions stored with the cards
// on stack 12. The two cards name meld 21, places 1 and 2, so melds[21] goes from no cards to two.
TEST_F(Turns, MeldViewReadsTheMeldTableFromTheTableBeforeTheRulesStep) {
  typen::TSpieler& table = glu::stacks()[12];
  table.anz = 2;
  for (int i = 1; i <= 2; ++i) {
    table.slot[i].pos.meldid = 21;
    table.slot[i].pos.meldplace = i;
  }
  cg().gs.pending = 0;
  frames(1);
  EXPECT_EQ(central::k12().melds[21].anz, 0);
  cg().gs.meldview = 1;
  frames(1);
  // The rules stepped in both frames: the view does not hold up the game.
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(central::k12().melds[21].anz, 2);
  EXPECT_EQ(central::k12().melds[21].k[2].tag, 2);
}

TEST_F(Turns, RulesStepRunsOnlyWhenNothingWaits) {
  cg().gs.pending = 0;
  frames(1);
  EXPECT_EQ(steps, 1);

  struct Gate {
    const char* what;
    // Open must fully undo close, otherwise a gate left shut would hide the result of all the
    // gates after it.
    std::function<void()> close, open;
  };
  // With go false the tutorial's own check holds the game, which the tutorial gate below relies
  // on.
  rules.go = false;
  const Gate gates[] = {
      {"menu pause", [] { central::screenmode() = 2; }, [] { central::screenmode() = 1; }},
      {"framework pause", [&] { form.pause = true; }, [&] { form.pause = false; }},
      {"chips", [&] { chips.moving = true; }, [&] { chips.moving = false; }},
      {"tutorial", [] { central::cg().gs.tutorial = 1; }, [] { central::cg().gs.tutorial = 0; }},
      {"awaited move", [] { central::cg().gs.pending = 2; }, [] { central::cg().gs.pending = 0; }},
      {"card motion", [] { central::cg().gs.animwait = 3; }, [] { central::cg().gs.animwait = 0; }},
  };
  cg().gs.akspieler = 1;  // no computer turn in between
  // Each gate must stop the step on its own. Three frames with it shut add no step, and the first
  // frame after it opens adds exactly one.
  for (const Gate& g : gates) {
    g.close();
    const int before = steps;
    frames(3);
    EXPECT_EQ(steps, before) << g.what;
    g.open();
    frames(1);
    EXPECT_EQ(steps, before + 1) << g.what;
  }
  // The tutorial holds the game only while its own check says so.
  cg().gs.tutorial = 1;
  rules.go = true;
  frames(1);
  // One step at the start, one for each of the six gates and one with the tutorial running but its
  // check letting the game go on: 1 + 6 + 1 = 8.
  EXPECT_EQ(steps, 8);
}

// The wait applies to the first game only, gamecount 0, and its limit is strict: exactly 500 ms
// after the deal nothing runs yet, at 501 ms the step does.
TEST_F(Turns, FirstGameOfATrickMatchWaitsFiveHundredMillisecondsAfterTheDeal) {
  for (int game : {central::gidschafkopf, central::giddoppelkopf, central::gidskat}) {
    cg().gameid = uint8_t(game);
    central::TGameHooks h = central::gamehooks(game);
    h.step = [this](central::TGameState&, const central::TMove* move) {
      ++steps;
      if (move) cg().takemove(*move);  // rules that take every move
    };
    central::registergame(game, h);
    cg().gs.gamecount = 0;
    cg().gs.pending = 0;
    central::dealtime() = now;
    steps = 0;
    // The controller is stepped directly instead of through frames, so that the clock stands
    // exactly where the test puts it.
    cg().step();
    now += 500;
    cg().step();
    if (game == central::gidskat) {
      EXPECT_EQ(steps, 2) << "only Schafkopf and Doppelkopf wait";
      continue;
    }
    EXPECT_EQ(steps, 0) << game;
    now += 1;
    cg().step();
    EXPECT_EQ(steps, 1) << game;

    // Later games of the match do not wait.
    cg().gs.gamecount = 1;
    central::dealtime() = now;
    // The deal is again only just done, yet the step runs at once because gamecount is 1.
    cg().step();
    EXPECT_EQ(steps, 2) << game;
  }
}

// A bubble holds the rules for its duration, counted from its start. With 2000 ms, 50 frames reach
// 1000 and hold; 51 more reach 2020 and the step runs.
TEST_F(Turns, ShowingBubbleHoldsTheStepUntilItExpiresAndFastRunEndsItAtOnce) {
  cg().gs.pending = 0;
  speech::BubbleBoard& board = speech::board();
  board.bubblestate[3] = 3;
  board.bubble[3].start = now;
  board.bubble[3].duration = 2000;
  frames(50);  // 1000 ms
  EXPECT_EQ(steps, 0);
  EXPECT_NE(cg().gs.bubbleactive, 0);
  frames(51);
  EXPECT_EQ(steps, 1) << "the bubble's time is up";

  board.bubblestate[2] = 3;
  board.bubble[2].start = now;
  // A minute is far longer than the test's frames, so when this bubble ends, the fast run must
  // have ended it.
  board.bubble[2].duration = 60000;
  frames(1);
  EXPECT_EQ(steps, 1);
  testsupport::Sound sound;
  sound.on.fastrun = [] { return true; };
  frames(1);
  EXPECT_EQ(board.bubblestate[2], 0);
  EXPECT_EQ(steps, 2);
}

TEST_F(Turns, PlayingSpeechHoldsTheStep) {
  auto fake = soundtest::installfake();
  soundtest::DataFolder data;
  central::soundcontainer() = std::make_unique<central::TSoundContainer>();
  const std::string phrase = data.putwave("phrase.wav", 40000);
  ASSERT_TRUE(central::soundcontainer()->play(phrase, 2, "", 100, 0, true));
  cg().gs.pending = 0;
  frames(3);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(cg().gs.soundbusy, 1);
  // Only the device tells that the phrase is over. Once it stops playing, the next frame clears
  // soundbusy and steps the rules.
  fake->last().playing = false;
  frames(1);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(cg().gs.soundbusy, 0);
  // The sound container and the device factory are global, so they are cleared here for the tests
  // that follow. The container goes first, while the fake factory is still installed.
  central::soundcontainer().reset();
  soundout::setdevicefactory(nullptr);
}

// A step or a computer's turn can itself run frames, for example while a message box is shown.
// Those inner frames must start neither again: the step below runs a frame with nothing pending,
// so without that guard it would call itself without end.
TEST_F(Turns, NestedFrameRunsNeitherTheRulesStepNorAComputerTurn) {
  int depth = 0, deepest = 0;
  central::TGameHooks h = central::gamehooks(central::gidschafkopf);
  h.step = [&](central::TGameState& g, const central::TMove*) {
    ++steps;
    // The depth goes up on entry and down on exit, so deepest stays 1 as long as no step starts
    // inside another.
    ++depth;
    deepest = std::max(deepest, depth);
    // A message box runs frames of its own while the step waits for it.
    g.akspieler = 2;
    // An open question for seat 2 is what normally brings on a computer's turn; the five inner
    // frames must still not start one.
    g.pending = 2;
    frames(5);
    // Now nothing is awaited, which is what normally lets the rules step run, so this frame tests
    // the other half.
    g.pending = 0;
    frames(1);
    --depth;
  };
  h.aiturn = [&] {
    ++aiturns;
    // The question is still open during these frames, so they would ask the same seat again if
    // inner frames were not held back.
    frames(3);  // a wait of the computer player
  };
  central::registergame(central::gidschafkopf, h);
  cg().gs.pending = 0;
  frames(1);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(aiturns, 0) << "no computer turn inside the rules step";

  // After the step the frames go on as usual.
  frames(1);
  EXPECT_EQ(steps, 2);
  // Seat 2 is still to move from the last step. The hook posts no move, so the question stays open
  // and steps remains 2.
  cg().gs.pending = 2;
  frames(1);
  EXPECT_EQ(aiturns, 1);
  EXPECT_EQ(steps, 2);
}

// For an id without a playable game a frame does nothing at all; even the elapsed time stands
// still. The 200 lies beyond the hook table, and the frame must pass over it without throwing,
// although registergame rejects such ids.
TEST_F(Turns, NothingHappensForVariantIdsOrWithoutAGame) {
  for (int id : {int(central::gid66), int(central::gid174), int(central::gidginrummy), int(central::gidnone), 200}) {
    cg().gameid = uint8_t(id);
    cg().gs.pending = 0;
    cg().gs.elapsed = 0;
    frames(2);
    EXPECT_EQ(cg().gs.elapsed, 0) << id;
  }
  EXPECT_EQ(steps, 0);
}

// The idle clock is reset on the change of turn, not on the state. The first frame moves the turn
// from seat 4 to seat 1 and resets it; in the second the turn is already at seat 1, so the count
// stays 1.
TEST_F(Turns, TurnPassingToSeatOneResetsTheIdleClock) {
  central::TGameHooks h = central::gamehooks(central::gidschafkopf);
  h.step = [](central::TGameState& g, const central::TMove*) { g.akspieler = 1; };
  central::registergame(central::gidschafkopf, h);
  cg().gs.akspieler = 4;
  cg().lasthover = 9;
  cg().gs.pending = 0;
  frames(1);
  EXPECT_EQ(form.resets, 1);
  EXPECT_EQ(cg().lasthover, 0);
  frames(1);
  EXPECT_EQ(form.resets, 1) << "only when the turn has just passed to seat 1";
}

TEST_F(Turns, ProfilingSectionsTimeTheGameStepTheComputerAndTheStackCopies) {
  korvex::TKVXApplication app;
  central::links().app = &app;
  app.timerreset(4);
  central::TGameHooks h = central::gamehooks(central::gidschafkopf);
  h.step = [](central::TGameState&, const central::TMove*) { std::this_thread::sleep_for(std::chrono::milliseconds(4)); };
  h.aiturn = [] { std::this_thread::sleep_for(std::chrono::milliseconds(4)); };
  central::registergame(central::gidschafkopf, h);
  cg().gs.pending = 0;
  frames(3);  // the rules step runs
  // Three steps of at least 4 ms each make 12 ms; asking for 8 leaves room for rounding in the
  // timer. Section 2 times the rules step and section 3 the computer's turn, so section 3 must
  // still be 0.
  EXPECT_GE(app.apptimer.totals[2], 8u);
  EXPECT_EQ(app.apptimer.totals[3], 0u);
  cg().gs.akspieler = 2;
  cg().gs.pending = 2;
  frames(3, 2000);  // a computer seat's turn
  EXPECT_GE(app.apptimer.totals[3], 8u);
  // The application is a local object, so the global link to it has to go before the test ends.
  central::links().app = nullptr;
}

TEST_F(Turns, AwaitingAnActionOpensTheQuestion) {
  // Set to 0 first, so that the check at the end shows awaitaction wrote the current time.
  central::hudtime() = 0;
  cg().awaitaction(37);
  EXPECT_EQ(cg().gs.pending, 2);
  EXPECT_EQ(cg().gs.inputkind, 3);
  EXPECT_EQ(cg().gs.situation, 37);
  EXPECT_EQ(central::hudtime(), now);
}

// The caller's text is emptied before the game's hook appends to it. Otherwise the second call
// would give "old3. Platz", and a game without the hook would keep the old text.
TEST_F(Turns, HighscoreTextComesFromTheGame) {
  std::string text = "old";
  cg().highscoretext(text);
  EXPECT_EQ(text, "");
  central::TGameHooks h = central::gamehooks(central::gidschafkopf);
  h.highscoretext = [](std::string& t) { t += "3. Platz"; };
  central::registergame(central::gidschafkopf, h);
  text = "old";
  cg().highscoretext(text);
  EXPECT_EQ(text, "3. Platz");
}

// Ids outside the table throw both on writing and on reading. The id for no game can be read, but
// its record has no step, so callers must test a hook before calling it.
TEST_F(Turns, HookTableChecksItsIds) {
  EXPECT_THROW(central::registergame(19, {}), sys::RangeError);
  EXPECT_THROW(central::gamehooks(-1), sys::RangeError);
  EXPECT_FALSE(central::gamehooks(central::gidnone).step);
}

// --- network play ---------------------------------------------------------------------------

class NetTurns : public Turns {
 protected:
  // The base set-up has to run first, as the lines below change the state it prepares. Each
  // network test then starts with an open question to seat 3, which holds eight cards.
  void SetUp() override {
    Turns::SetUp();
    net = &network();
    fill(3, 8);
    cg().gs.akspieler = 3;
    cg().gs.pending = 2;
    cg().gs.phase = 4;
  }
  // Builds a move as it arrives from another program. Its subkind is numbered differently from the
  // mt types: 1 is a card, 2 a selection, 3 a button and 4 a pick, while a button's own type is 2.
  // The default sender is the seat whose turn it is.
  central::TNetMove move(int subkind, int res_i, int res_ii, int sender = 3) {
    central::TNetMove m;
    m.subkind = subkind;
    m.res_i = res_i;
    m.res_ii = res_ii;
    m.senderseat = sender;
    return m;
  }
  FakeNet* net = nullptr;
};

// Sending belongs to taking a move, not to posting it. Of the moves below, the refused card, the
// rules' own move and the one that came from the network are not sent, which leaves the card and
// the selection.
TEST_F(NetTurns, OnlyMovesTheRulesTookAreSent) {
  cg().gs.akspieler = 1;
  cg().gs.allowcard = 0;
  cg().postmove(mtcard, 1, 2, nullptr, false);
  EXPECT_TRUE(net->sent.empty()) << "posted is not taken";
  deliver();
  EXPECT_TRUE(net->sent.empty()) << "a card the question did not allow";
  cg().gs.allowcard = 1;
  cg().postmove(mtcard, 1, 2, nullptr, false);
  deliver();
  cg().postmove(mtrules, 1, 2, nullptr, false);
  cg().gs.pending = 2;
  cg().postmove(mtbutton, 1, 37, nullptr, true);
  deliver();
  EXPECT_EQ(observed.size(), 3u) << "the card, the rules' move and the move from the network were taken";
  typen::THand sel;
  sel.anz = 3;
  cg().postmove(mtselection, 0, 0, &sel, false);
  // The selection is already sent without a deliver, because it is never queued and its posting is
  // all that happens to it.
  ASSERT_EQ(net->sent.size(), 2u);
  EXPECT_EQ(net->sent[0].type, mtcard);
  EXPECT_EQ(net->sent[0].cards, -1);
  EXPECT_EQ(net->sent[1].type, mtselection);
  EXPECT_EQ(net->sent[1].cards, 3) << "a selection carries its cards";
}

TEST_F(NetTurns, WhoseMovesThisProgramSends) {
  struct Case {
    bool host;
    int seat, kind;
    bool dropped, waitphase, sends;
  };
  // Kind 0 is a person at this program, 1 a computer and 2 a remote player. A client sends for its
  // own seat but not for a computer's; the host sends for computers, and for a remote seat only
  // once that player has dropped out and no wait phase is running.
  const Case cases[] = {
      {false, 1, 0, false, false, true},  {false, 3, 1, false, false, false}, {true, 3, 1, false, false, true},
      {true, 3, 2, false, false, false},  {true, 3, 2, true, false, true},    {true, 3, 2, true, true, false},
  };
  for (const Case& c : cases) {
    net->sent.clear();
    net->host = c.host;
    net->waitphase = c.waitphase;
    net->droppedseats = c.dropped ? std::vector<int>{c.seat} : std::vector<int>{};
    cg().gs.akspieler = c.seat;
    cg().seat[c.seat].kind = uint8_t(c.kind);
    cg().gs.pending = 2;
    cg().postmove(mtbutton, 0, 37, nullptr, false);
    deliver();
    // The move is taken in every case; the table decides only who passes it on.
    EXPECT_EQ(cg().gs.pending, 0);
    EXPECT_EQ(net->sent.size(), c.sends ? 1u : 0u) << c.host << c.seat << c.kind << c.dropped << c.waitphase;
  }
}

// The timer stops at posting, before any rules step, so no deliver is needed. The last argument
// set to true keeps it running.
TEST_F(NetTurns, PostingStopsTheTurnTimerUnlessAskedToKeepIt) {
  net->timer = true;
  cg().postmove(mtbutton, 0, 37, nullptr, false, true);
  EXPECT_TRUE(net->timer);
  cg().postmove(mtbutton, 0, 37, nullptr, false);
  EXPECT_FALSE(net->timer);
  // Canasta's question "R" keeps it running.
  cg().gameid = central::gidcanasta;
  cg().gs.situation = 'R';
  net->timer = true;
  cg().postmove(mtbutton, 0, 37, nullptr, false);
  EXPECT_TRUE(net->timer);
}

// In one frame the move goes from the inbox through the queue to the rules. It is not sent out
// again, which would return it to the network it came from.
TEST_F(NetTurns, MoveOfTheRemoteSeatIsTaken) {
  cg().gs.allowcard = 1;
  net->inbox.push_back(move(1, 3, 8));
  frames(1);
  EXPECT_EQ(cg().gs.pending, 0);
  EXPECT_EQ(cg().gs.movetype, mtcard);
  EXPECT_EQ(cg().gs.getBlender.res_ii, 8);
  EXPECT_EQ(net->sorts, 1);
  EXPECT_TRUE(net->sent.empty());
  EXPECT_EQ(aiturns, 0) << "a client plays no computer seat";
}

// Only one move can answer a question. Were the network move fetched while another is queued, it
// would count as an answer to the same question and be dropped once that closed; left in the
// inbox, it is still there for the next one.
TEST_F(NetTurns, NetworkMoveWaitsInItsInboxWhileAnotherMoveIsQueued) {
  cg().gs.allowcard = 1;
  central::set8({{"!Weiter", 37}});
  cg().postmove(mtbutton, 1, 37, nullptr, false);  // a move made here, not yet taken
  net->inbox.push_back(move(1, 3, 8));
  frames(1);
  EXPECT_EQ(observed, std::vector<int>{mtbutton * 1000 + 37}) << "the queued move is taken first";
  EXPECT_EQ(net->inbox.size(), 1u) << "the network move is not taken from its inbox meanwhile";

  // The rules ask again: the network move comes in its turn.
  cg().gs.pending = 2;
  frames(1);
  EXPECT_TRUE(net->inbox.empty());
  EXPECT_EQ(observed, (std::vector<int>{mtbutton * 1000 + 37, mtcard * 1000 + 8}));
  EXPECT_EQ(cg().gs.getBlender.res_ii, 8);
}

// These moves are stopped before they reach the rules. Each is removed from the inbox with a
// report and the question stays open, so a bad message neither blocks the seat nor uses up its
// turn.
TEST_F(NetTurns, ForgedSendersAndMalformedMovesAreLoggedAndDroppedWhileTheQuestionStaysOpen) {
  cg().gs.allowcard = 1;
  central::set8({{"!Spielen", 93}, {"!Weiter", 37}});
  struct Case {
    const char* what;
    central::TNetMove m;
  };
  const auto from = [&](int sub, int i, int ii, int sender, bool host) {
    central::TNetMove m = move(sub, i, ii, sender);
    m.fromhost = host;
    return m;
  };
  central::TNetMove badhand = move(2, 0, 0);
  badhand.handtext = "81 81";  // one ace of clubs in the hand at most
  const Case cases[] = {
      {"another seat's program", from(3, 1, 37, 4, false)},
      {"cards not in the hand", badhand},
      {"rules move", from(5, 0, 0, 3, false)},
      {"unknown kind", from(9, 0, 0, 3, false)},
      {"out of range", from(3, 70000, 37, 3, false)},
      {"chips of no stack", from(7, 0, 5, 3, false)},
      {"card of stack 21", from(1, 21, 8, 3, false)},
      {"card of a negative stack", from(1, -4, 8, 3, false)},
      {"card beyond the last place", from(1, 3, 167, 3, false)},
  };
  for (const Case& c : cases) {
    sys::clear_reports();
    net->inbox.push_back(c.m);
    frames(1);
    EXPECT_EQ(cg().gs.pending, 2) << c.what;
    EXPECT_NE(lastreport().find("ACHTUNG! TCG.step"), std::string::npos) << c.what;
  }
  EXPECT_TRUE(net->inbox.empty());
  EXPECT_TRUE(observed.empty());

  // The host relays for the seat; a selection from the hand is taken.
  net->inbox.push_back(from(3, 2, 37, 0, true));
  frames(1);
  EXPECT_EQ(cg().gs.pending, 0);
  cg().gs.pending = 2;
  fill(3, 8);
  central::TNetMove good = move(2, 0, 0);
  // Each card is its rank code and suit code: 81 is the ace of clubs and 31 the nine of clubs.
  good.handtext = "81 31";
  net->inbox.push_back(good);
  frames(1);
  EXPECT_EQ(cg().gs.bl.selhand.anz, 2);
  EXPECT_EQ(cg().gs.pending, 2) << "a selection is never pending";
}

// Whether a card, button or pile answers the open question is the rules' check, one for every
// move wherever it came from: the seat's own program hands the values over as they came.
TEST_F(NetTurns, TheSeatsMovesReachTheRulesAsTheyCame) {
  cg().gs.allowcard = 1;
  cg().gs.allowpick = 1;
  cg().gs.pickpile1 = 11;
  fill(11, 4);
  // None of these fits the question: place 9 in a hand of eight, another seat's stack, place 0, a
  // button not offered, the wrong pile, and place 5 in a pile of four. They must still arrive
  // unchanged, because judging them is left to the rules.
  const central::TNetMove cases[] = {move(1, 3, 9), move(1, 2, 1), move(1, 3, 0), move(3, 1, 43), move(4, 13, 1),
                                     move(4, 11, 5)};
  std::vector<int> handed;
  // The registered record is changed in place here. This step only notes the move and does not
  // take it, so the question stays open and the next case can be handed over.
  central::gamerecord(central::gidschafkopf).step = [&](central::TGameState&, const central::TMove* m) {
    if (m) handed.push_back(m->type * 1000 + m->res_ii);
  };
  for (const central::TNetMove& m : cases) {
    net->inbox.push_back(m);
    frames(1);
  }
  const std::vector<int> want = {central::mtcard * 1000 + 9, central::mtcard * 1000 + 1,  central::mtcard * 1000 + 0,
                                 central::mtbutton * 1000 + 43, central::mtpick * 1000 + 1, central::mtpick * 1000 + 5};
  EXPECT_EQ(handed, want);
  EXPECT_TRUE(observed.empty()) << "nobody hears a move the rules did not take";
}

// The host has no host above it, so a message claiming to come from one is not accepted. Button 37
// is offered here, so the button is not what keeps the question open.
TEST_F(NetTurns, NoNetworkMovesForTheLocalSeatOrFromTheHostToItself) {
  net->host = true;
  cg().seat[3].kind = 2;
  net->inbox.push_back(move(3, 1, 37, 0));
  net->inbox.back().fromhost = true;
  cg().gs.btncount = 1;
  cg().gs.btnvalue[1] = 37;
  frames(1);
  EXPECT_EQ(cg().gs.pending, 2);

  cg().gs.akspieler = 1;
  cg().seat[1].kind = 2;
  net->inbox.push_back(move(3, 1, 37, 1));
  frames(1);
  // One message is left, the one for seat 1; the earlier one was removed from the inbox although
  // it was not accepted.
  EXPECT_EQ(net->inbox.size(), 1u) << "seat 1 takes nothing from the queue";
}

// The first frame of the local seat's turn starts the timer. Once the warning reaches 100, a
// random move is requested with the timeout flag set.
TEST_F(NetTurns, TurnTimerStartsForTheLocalSeatAndItsEndMakesARandomMove) {
  int randoms = 0;
  rules.random = [&](bool timeout) {
    EXPECT_TRUE(timeout);
    ++randoms;
  };
  cg().gs.akspieler = 1;
  frames(1);
  EXPECT_EQ(net->timerstarts, 1);
  EXPECT_EQ(randoms, 0);
  net->warning = 100;
  frames(1);
  EXPECT_EQ(randoms, 1);
  // The random hook above posts nothing, so the question is still open; during a wait phase no
  // further random move may be made.
  net->waitphase = true;
  frames(1);
  EXPECT_EQ(randoms, 1);
}

// The host leaves a remote seat alone until its player is listed as dropped, then plays it like a
// computer seat. It must also send that move, since no other program makes it.
TEST_F(NetTurns, HostPlaysTheSeatOfADroppedPlayer) {
  net->host = true;
  cg().seat[3].kind = 2;
  frames(1);
  EXPECT_EQ(aiturns, 0);
  net->droppedseats = {3};
  frames(1);
  EXPECT_EQ(aiturns, 1);
  ASSERT_EQ(net->sent.size(), 1u) << "the host sends the move it made for the seat";
}

TEST_F(NetTurns, DroppedPokerSeatTakesTheFirstButton) {
  cg().gameid = central::gidpoker;
  central::TGameHooks h = central::gamehooks(central::gidschafkopf);
  // Only the chipmoves trait is taken from Poker's record; the other hooks are those of the test's
  // Schafkopf. With it a dropped seat's question is answered with the first button, here 43.
  h.traits.chipmoves = central::gamehooks(central::gidpoker).traits.chipmoves;
  central::registergame(central::gidpoker, h);
  cg().seat[3].kind = 2;
  net->droppedseats = {3};
  cg().gs.btnvalue[1] = 43;
  frames(1);
  EXPECT_EQ(cg().gs.pending, 0);
  EXPECT_EQ(cg().gs.getBlender.res_ii, 43);
}

}  // namespace
