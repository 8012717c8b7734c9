// The moves of the rules (glu::amove), carried out by the instant driver, and the questions
// which cards may be played.
#include <string>
#include <vector>

#include "core/gamehooks.h"
#include "games/maumau/maumaublock.h"
#include "games/schwimmen/schwimmenblock.h"
#include "tests/core/cardtest.h"
#include "tests/core/coretest.h"
#include "tests/core/instantdriver.h"

namespace {

using central::cg;
using coretest::runmotions;
using glu::stacks;
using glu::startstacks;
using typen::TCard;

// Fixture for the moves: a test lays cards straight onto the numbered stacks, calls glu::amove
// with source stack, slot, target stack, 0, kind of move and number of cards, then checks in two
// stages. The queue and the watched card are looked at before the motions run, the stacks
// afterwards.
class Amove : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    play(central::gidschafkopf, 4);
    // Every card worth its own value, suit by suit.
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 14; ++rank) gtool::valuetab()[suit][rank] = 20 * suit + rank;
  }

  // The player count is kept in two places, and both must agree with the game before a move is
  // made.
  static void play(int game, int players) {
    cg().gameid = uint8_t(game);
    cg().players = players;
    glu::playercount() = players;
  }

  // Stack s holds the cards in the notation of cardtest ("7c 8c Ah").
  static void put(int s, const std::string& cards) {
    const typen::THand h = cardtest::hand(cards);
    stacks()[s].anz = h.anz;
    // Slots count from 1. Only the card is written, so the other fields of a slot keep what an
    // earlier move left there.
    for (int i = 1; i <= h.anz; ++i) stacks()[s].slot[i].card = h.k[i];
    // The start layout gets the same stack because amove changes it too: the layout test sees its
    // count drop before any motion has run.
    startstacks()[s] = stacks()[s];
  }
  // Reads slots 1 to anz back into the notation put takes, so a test can compare order as well as
  // number.
  static std::string cards(int s) {
    typen::THand h;
    h.anz = int16_t(stacks()[s].anz);
    for (int i = 1; i <= h.anz; ++i) h.k[i] = stacks()[s].slot[i].card;
    return cardtest::show(h);
  }
  // Runs the queued motions; then stack a holds na cards and stack b holds nb.
  static void landed(int a, int na, int b, int nb) {
    runmotions();
    EXPECT_EQ(stacks()[a].anz, na) << "stack " << a;
    EXPECT_EQ(stacks()[b].anz, nb) << "stack " << b;
  }
  // Call it between amove and runmotions: the wait is 3 while the watched card is under way and is
  // back at 0 once it has arrived.
  static void expectwatch(int s, int i) {
    EXPECT_EQ(cg().gs.watchsrc, s);
    EXPECT_EQ(cg().gs.watchidx, i);
    EXPECT_EQ(cg().gs.animwait, 3);
  }
};

TEST_F(Amove, DealFromATalonAlwaysTakesTheTopOfStack11) {
  // Naming stack 15 as the source makes no difference: the cards still leave stack 11. Both stacks
  // are filled anew in each pass because the pass before took cards away.
  for (int talon : {11, 15}) {
    put(11, "7c 8c 9c Jc Qc Kc Tc Ac");
    put(15, "7d 8d");
    put(2, "");
    glu::amove(talon, 8, 2, 0, glu::amtMove, 3, 1);
    // Three cards from the top of eight are slots 8, 7 and 6. The watch is on the last of them, 6,
    // and 8 - 3 = 5 cards stay.
    expectwatch(11, 6);
    runmotions();
    EXPECT_EQ(stacks()[11].anz, 5) << talon;
    EXPECT_EQ(cards(15), "7d 8d") << "stack 15 keeps its cards";
    EXPECT_EQ(stacks()[2].anz, 3);
    EXPECT_EQ(cg().gs.animwait, 0) << "the watched card arrived";
  }
}

TEST_F(Amove, OneCardFromAPileToASeatClosesThePilesGap) {
  for (int pile : {12, 16, 8}) {
    put(pile, "7h 8h 9h Jh Qh");
    put(3, "As");
    // Slot 2 of five leaves, so 9h, Jh and Qh must each step down one slot. Without that the pile
    // would keep a hole where 8h lay.
    glu::amove(pile, 2, 3, 0, glu::amtMove, 1, 2);
    expectwatch(pile, 2);
    runmotions();
    EXPECT_EQ(cards(pile), "7h 9h Jh Qh") << pile;
    EXPECT_EQ(stacks()[3].anz, 2);
    EXPECT_EQ(cg().gs.animwait, 0);
  }
  // The top card leaves nothing to close.
  put(12, "7h 8h");
  put(3, "");
  glu::amove(12, 2, 3, 0, glu::amtMove, 1, 1);
  runmotions();
  EXPECT_EQ(cards(12), "7h");
}

TEST_F(Amove, DiscardPileCardsGoToTheSeatOneByOne) {
  put(13, "7h 8h 9h");
  put(2, "Ac");
  glu::amove(13, 2, 2, 0, glu::amtMove, 2, 2);
  // An ASSERT, since the entries read below exist only if two moves were queued. The queue counts
  // from 1.
  ASSERT_EQ(glu::movecount(), 2);
  EXPECT_EQ(glu::movequeue()[1].srcidx, 2);
  // Source slots are those before the move: the second card is still number 3, although the first
  // has left slot 2 by then. Ac fills slot 1 of the hand, so the two cards go to slots 2 and 3.
  EXPECT_EQ(glu::movequeue()[2].srcidx, 3);
  EXPECT_EQ(glu::movequeue()[2].dstidx, 3);
  expectwatch(13, 3);
  runmotions();
  EXPECT_EQ(cards(2), "Ac 8h 9h");
  EXPECT_EQ(stacks()[13].anz, 1);
}

TEST_F(Amove, PlayWatchesTheLastSlotOfTheRange) {
  struct Case {
    int i, n, watched;
  };
  // The watched slot is i + n - 1: 3 + 1 - 1 = 3 and 2 + 3 - 1 = 4.
  for (const Case c : {Case{3, 1, 3}, Case{2, 3, 4}}) {
    put(1, "7c 8c 9c Jc Qc");
    put(12, "");
    glu::amove(1, c.i, 12, 0, glu::amtPlay, c.n, 0);
    expectwatch(1, c.watched);
    // One card lands in both cases and 5 - 1 = 4 stay, even where the count passed was 3. For this
    // kind of move the count shifts the watch, not the number of cards played.
    landed(12, 1, 1, 4);
  }
}

TEST_F(Amove, HandCardsGoOntoThePiles) {
  put(2, "7c 8c 9c");
  put(12, "Ad");
  put(13, "");
  glu::amove(2, 1, 13, 0, glu::amtMove, 1, 0);
  expectwatch(2, 1);
  landed(13, 1, 2, 2);

  // Several cards land on top of what the pile holds.
  put(2, "7c 8c 9c");
  glu::amove(2, 2, 12, 0, glu::amtMove, 2, 0);
  // Ad already lies in slot 1 of stack 12, so the cards from hand slots 2 and 3 are sent to slots
  // 2 and 3. The first move went to stack 13 and left Ad alone.
  EXPECT_EQ(glu::movequeue()[1].dstidx, 2);
  EXPECT_EQ(glu::movequeue()[2].dstidx, 3);
  expectwatch(2, 3);
}

TEST_F(Amove, TalonCardsTurnedOntoTheTable) {
  put(11, "7c 8c 9c Jc");
  put(12, "");
  glu::amove(11, 4, 12, 0, glu::amtMove, 3, 1);
  ASSERT_EQ(glu::movecount(), 3);
  // The talon is taken from the top downwards: slots 4, 3 and 2 go to table slots 1, 2 and 3.
  EXPECT_EQ(glu::movequeue()[3].srcidx, 2);
  EXPECT_EQ(glu::movequeue()[3].dstidx, 3);
  EXPECT_EQ(glu::movequeue()[3].type, 7);
  // The delay is set on the source slot as soon as the move is queued. It staggers the cards, and
  // the third one starts at 0.2.
  EXPECT_FLOAT_EQ(stacks()[11].slot[2].motion.delay, 0.2f);
  expectwatch(11, 2);
}

TEST_F(Amove, RouteThatMatchesNothingLeavesTheWatch) {
  // None of the calls below could set 7 and 9 by itself, so a call that wrote the watch before
  // finding its route would be noticed.
  cg().gs.watchsrc = 7;
  cg().gs.watchidx = 9;
  cg().gs.animwait = 0;
  put(1, "7c");
  glu::amove(1, 1, 2, 0, glu::amtMove, 1, 1);  // seat to seat
  glu::amove(1, 1, 12, 0, 8, 1, 1);            // no such type
  glu::amove(12, 1, 1, 0, glu::amtTakePile, 1, 1);  // only from the discard pile
  EXPECT_EQ(glu::movecount(), 0);
  EXPECT_EQ(cg().gs.watchsrc, 7);
  EXPECT_EQ(cg().gs.watchidx, 9);
  EXPECT_EQ(cg().gs.animwait, 0);
}

TEST_F(Amove, CardJoinsTheRowAtItsSortedPlace) {
  play(central::gidschwimmen, 3);
  // The row keeps the most valuable card first.
  put(12, "Kh 9h 7h");
  put(2, "8c Jh");
  // All four cards are hearts, so rank alone decides: Jh belongs between Kh and 9h, which is place
  // 2, and 9h and 7h move back one. The place is known before the card has moved.
  glu::amove(2, 2, 12, 0, glu::amtRow, 1, 0);
  EXPECT_EQ(central::cgblock<central::TSchwimmenBlock>().rowplace, 2);
  expectwatch(2, 2);
  runmotions();
  EXPECT_EQ(cards(12), "Kh Jh 9h 7h");
  EXPECT_EQ(cards(2), "8c");
}

TEST_F(Amove, SelectedCardsLeaveTheHandWhichClosesUp) {
  play(central::gidhearts, 4);
  put(1, "7c 8c 9c Jc Qc");
  put(8, "");
  // The number after # is the card's slot in the hand: 8c is the second of five, Jc the fourth.
  typen::THand sel = cardtest::hand("8c#2 Jc#4");
  cg().gs.bl.selhand = sel;
  // The slot argument is 0 because the selection names the cards. The start layout drops to 5 - 2
  // = 3 at once, ahead of the motions.
  glu::amove(1, 0, 8, 0, glu::amtLayout, 2, 0);
  EXPECT_EQ(startstacks()[1].anz, 3);
  // Slot 5 holds Qc, which was not selected. It is watched because closing the hand moves it too,
  // from slot 5 to slot 3, and the move is over only when that is done.
  expectwatch(1, 5);
  runmotions();
  EXPECT_EQ(cards(1), "7c 9c Qc");
  EXPECT_EQ(cards(8), "8c Jc");
  EXPECT_EQ(cg().gs.animwait, 0);

  // Games that lay nothing out move nothing.
  play(central::gidschafkopf, 4);
  glu::amove(1, 0, 12, 0, glu::amtLayout, 1, 0);
  EXPECT_EQ(glu::movecount(), 0);
}

TEST_F(Amove, CanastaLaysTheWildCardsOutFirst) {
  play(central::gidcanasta, 4);
  // The game's record decides what is wild, so it must be filled before amove sorts the selection.
  // Twos and jokers count here, which makes 2d the only wild card of the hand.
  central::gamerecord(central::gidcanasta).wildcard = [](TCard c) { return c.rank == typen::r2 || c.rank == typen::rJoker; };
  cg().gs.akspieler = 2;
  put(2, "7c 2d 7h 7s");
  put(12, "Ah");
  cg().gs.bl.selhand = cardtest::hand("7c#1 2d#2 7h#3");
  glu::amove(2, 0, 12, 0, glu::amtLayout, 3, 0);
  // Seat 2 opens its first meld, and that meld gets the id 21.
  EXPECT_EQ(central::k12().count2, 1);
  EXPECT_EQ(central::k12().melds[21].owner, 2);
  EXPECT_EQ(central::k12().melds[21].anz, 3);
  // Ah stays in slot 1, so the three laid cards take slots 2 to 4. They carry their meld id before
  // the motions run, with place 1 going to the wild card although it was selected second.
  for (int f = 2; f <= 4; ++f) EXPECT_EQ(stacks()[12].slot[f].pos.meldid, 21);
  EXPECT_EQ(stacks()[12].slot[2].pos.meldplace, 1);
  runmotions();
  EXPECT_EQ(cards(12), "Ah 2d 7c 7h");
  EXPECT_EQ(cards(2), "7s");

  // With every meld id of its side in use the seat lays nothing out.
  for (int m = 2; m <= 40; ++m) central::k12().newmeld(2, 3);
  cg().gs.bl.selhand = cardtest::hand("7s#1");
  put(2, "7s");
  glu::amove(2, 0, 12, 0, glu::amtLayout, 1, 0);
  EXPECT_EQ(glu::movecount(), 0);
  // One meld from the first layout and 39 added by the loop make 40. The unchanged count shows
  // that the refused call opened no meld either.
  EXPECT_EQ(central::k12().count2, 40);
}

TEST_F(Amove, DiscardPileIntoAHand) {
  put(13, "7h 8h 9h");
  put(2, "Ac");
  glu::amove(13, 3, 2, 0, glu::amtTakePile, 1, 0);
  expectwatch(13, 3);
  landed(2, 2, 13, 2);

  // The first move left two cards, so slot 2 is now the top. The range runs downwards, 2 and then
  // 1, which puts the watch on slot 1.
  glu::amove(13, 2, 2, 0, glu::amtTakeTop, 2, 0);
  expectwatch(13, 1);
  landed(2, 4, 13, 0);
}

TEST_F(Amove, TurnsThePileOverCardByCard) {
  put(13, "7h 8h 9h");
  put(11, "");
  glu::amove(13, 3, 11, 0, glu::amtTurnOver, 3, 1);
  ASSERT_EQ(glu::movecount(), 3);
  // Taking from the top and stacking from slot 1 reverses the order: 9h goes from 3 to 1, 7h from
  // 1 to 3.
  EXPECT_EQ(glu::movequeue()[1].srcidx, 3);
  EXPECT_EQ(glu::movequeue()[3].dstidx, 3);
  EXPECT_FLOAT_EQ(stacks()[13].slot[1].motion.delay, 0.2f);
  expectwatch(13, 1);
  runmotions();
  EXPECT_EQ(cards(11), "9h 8h 7h");
}

// --- which cards may be played -------------------------------------------------------------

class Legality : public Amove {
 protected:
  void SetUp() override {
    Amove::SetUp();
    // With 0 here the questions are answered without asking a hook, so the tests of the hooks need
    // 1.
    cg().gs.allowcard = 1;
  }
  // Every game's hooks answer no, and count their calls.
  void refuseall() {
    for (int g = 0; g < central::gidnone; ++g) {
      // Works on a copy and registers it again, so the game's other hooks stay as they were. The
      // lambdas hold a pointer to this fixture and may be called only while its test runs.
      central::TGameHooks h = central::gamehooks(g);
      h.canplaycard = [this](const typen::TCardSlot&) {
        ++asked;
        return false;
      };
      h.canfollow = [this](TCard, TCard, int) {
        ++asked;
        return false;
      };
      central::registergame(g, h);
    }
  }
  // Hook calls so far; a test that checks several games sets it back to 0 before each.
  int asked = 0;
};

TEST_F(Legality, ClearedPermissionRefusesEveryCardButAllowsAnyChoice) {
  refuseall();
  typen::TCardSlot slot;
  slot.card = cardtest::C("Ah");
  for (int g : {0, 1, 3, 6, 13, 15}) {
    cg().gameid = uint8_t(g);
    cg().gs.allowcard = 0;
    EXPECT_FALSE(glu::cardallowed(slot)) << g;
    EXPECT_FALSE(glu::cardallowedon(slot.card, cardtest::C("Kh"), 0)) << g;
    EXPECT_TRUE(glu::anycardallowed()) << g;
  }
  // The hooks would have refused as well, so only the count of 0 shows that the cleared permission
  // decided alone.
  EXPECT_EQ(asked, 0);
}

TEST_F(Legality, GamesAnswerThroughTheirRecords) {
  typen::TCardSlot slot;
  slot.card = cardtest::C("Ah");
  // A game whose record holds the card questions is asked them; one whose record holds
  // neither lets every card through.
  struct Case {
    int game;
    bool askplay, askfollow;
  };
  const Case cases[] = {
      {central::gidmaumau, true, true},    {central::gidskat, true, false},   {central::gidschwimmen, false, false},
      {central::gidromme, true, true},     {central::gidschafkopf, false, true}, {central::gidgofish, false, false},
  };
  for (const Case& c : cases) {
    central::TGameHooks h = central::gamehooks(c.game);
    // The comma counts the call first and then yields false. A question marked false is not set
    // here, so its expected yes relies on the record holding none.
    if (c.askplay) h.canplaycard = [this](const typen::TCardSlot&) { return ++asked, false; };
    if (c.askfollow) h.canfollow = [this](TCard, TCard, int) { return ++asked, false; };
    central::registergame(c.game, h);
  }
  for (const Case& c : cases) {
    cg().gameid = uint8_t(c.game);
    asked = 0;
    EXPECT_EQ(glu::cardallowed(slot), !c.askplay) << c.game;
    EXPECT_EQ(glu::cardallowedon(slot.card, cardtest::C("Kh"), 0), !c.askfollow) << c.game;
    // Two calls for Mau-Mau, one for Skat, none for Schwimmen: each question reaches its own hook
    // once and not the other.
    EXPECT_EQ(asked, int(c.askplay) + int(c.askfollow)) << c.game;
  }
  // A game that registered no question lets every card through.
  central::resetgamehooks();
  cg().gameid = central::gidschafkopf;
  EXPECT_TRUE(glu::cardallowed(slot));
}

TEST_F(Legality, FollowingAsksTheRecordWithBothCardsAndTheThirdValue) {
  central::TGameHooks h = central::gamehooks(central::gidromme);
  TCard seen, onto;
  int third = 0;
  h.canfollow = [&](TCard a, TCard b, int t) {
    seen = a, onto = b, third = t;
    return true;
  };
  central::registergame(central::gidromme, h);
  cg().gameid = central::gidromme;
  // Two different cards and a 7 make a swapped or dropped argument visible.
  EXPECT_TRUE(glu::cardallowedon(cardtest::C("9s"), cardtest::C("Kh"), 7));
  EXPECT_EQ(cardtest::name(seen), "9s");
  EXPECT_EQ(cardtest::name(onto), "Kh");
  EXPECT_EQ(third, 7);
}

TEST_F(Legality, OnlyMauMauAndSkatMayAskCardByCard) {
  bool skat = true;
  central::TGameHooks h = central::gamehooks(central::gidskat);
  // Reads the local variable by reference, so changing skat later changes the answer without
  // registering again.
  h.anycard = [&] { return skat; };
  central::registergame(central::gidskat, h);
  cg().gameid = central::gidmaumau;
  EXPECT_FALSE(glu::anycardallowed());
  cg().gameid = central::gidskat;
  EXPECT_TRUE(glu::anycardallowed());
  skat = false;
  EXPECT_FALSE(glu::anycardallowed());
  cg().gameid = central::gidschafkopf;
  EXPECT_TRUE(glu::anycardallowed());
}

TEST_F(Legality, SuitToFollowIsTheWishedSuitOnlyAfterTheWishCard) {
  cg().gameid = central::gidmaumau;
  central::TGameHooks h = central::gamehooks(central::gidmaumau);
  // Role 33 marks the card after which a wish counts; here that is each jack.
  h.cardrole = [](TCard c) { return c.rank == typen::rJack ? 33 : 0; };
  central::registergame(central::gidmaumau, h);
  stacks()[14].anz = 1;
  stacks()[14].slot[1].card = cardtest::C("Jh");
  EXPECT_EQ(glu::suittofollow(), typen::sHearts) << "no wish set";
  central::cgblock<central::TMaumauBlock>().wishsuit = typen::sSpades;
  EXPECT_EQ(glu::suittofollow(), typen::sSpades);
  // The wish for spades is still set, but the nine has role 0, so its own suit counts again.
  stacks()[14].slot[1].card = cardtest::C("9h");
  EXPECT_EQ(glu::suittofollow(), typen::sHearts);
}

}  // namespace
