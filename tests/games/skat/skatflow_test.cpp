// Skat's rules step on the real controller: the deal, the bid table and the bidding, the
// declarer's choices, Ramsch and Schieberamsch, the doubling and the tricks, and what the
// step does with moves that do not answer its question.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "tests/games/skat/skatflow.h"

namespace {

using namespace skatflow;

// Looks a card up by value and gives its 1-based slot in the seat's stack, or 0 when the seat does
// not hold it, so callers can use the result both as a condition and as the index of a card move.
// Slots shift as cards leave the hand, so look the slot up right before posting.
int slotof(int seat, const char* card) {
  const typen::TSpieler& st = glu::stacks()[seat];
  for (int i = 1; i <= st.anz; ++i)
    if (st.slot[i].card.sameas(C(card))) return i;
  return 0;
}

// --- the bid table ---------------------------------------------------------------------------

TEST_F(Skat, TheBidTableHoldsTheGameValuesOnceInOrder) {
  // Both bases must give the same opening values, top value and count; the Grand base itself and
  // its seventh multiple, 168 or 140, are what differs between the rounds.
  for (const int base : {24, 20}) {
    SCOPED_TRACE(base);
    skat_1::makebidtable(base);
    const central::TSkatBidding& r = block().skreiz;
    std::vector<int> values;
    for (int i = 1; i <= r.reizanzahl; ++i) values.push_back(r.reiztabelle[i]);
    // The index stands before the first entry, because the table counts from 1 and no value has
    // been bid yet.
    EXPECT_EQ(r.reizindex, 0);
    EXPECT_EQ(skat::tables().grundwert[skat::tGrand], base);
    // An assertion rather than an expectation: with fewer than seven values the range built on the
    // next line would run past the end of the vector.
    ASSERT_GE(values.size(), 7u);
    EXPECT_EQ(std::vector<int>(values.begin(), values.begin() + 7), (std::vector<int>{18, 20, 22, 23, 24, 27, 30}));
    EXPECT_EQ(values.back(), 216);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    // is_sorted lets equal neighbours through, so the set's size is what proves that values
    // reached by two games, such as 216 = 12 x 18 = 9 x 24, stand in the table once.
    EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), values.size()) << "no value twice";
    for (const int v : {23, 35, 46, 59, 9 * 18, 11 * 17, base * 7}) EXPECT_TRUE(std::count(values.begin(), values.end(), v)) << v;
    // Every Grand value is a suit game's value as well: 61 values with either base.
    EXPECT_EQ(values.size(), 61u);
  }
}

// --- the bidding -----------------------------------------------------------------------------

// Dealer 1: Vorhand is seat 2, Mittelhand seat 3, Hinterhand seat 1.
TEST_F(Flow, MittelhandAndHinterhandPassAtOnceAndVorhandOpensAtTheLowestValue) {
  // With these options three passes would lead to Ramsch; Vorhand's opening bid as the third
  // answer has to prevent that.
  options().bockramsch = options().ramschkeiner = 1;
  // The answers are queued per question, not per seat, and used up in the order of asking: seat 3
  // passes, seat 1 passes, seat 2 bids.
  script[skat::qBid] = {skat::aPass, skat::aPass, skat::aBid};
  ASSERT_TRUE(dealt(1));
  ASSERT_TRUE(until(skat::qHandOrSkat));
  // The log reads question@seat, limited to the questions named: 48 is the bid and 49 the hold. No
  // 49 appears, since nobody is left to hold against Vorhand's opening.
  EXPECT_EQ(questions({skat::qBid, skat::qHold}), "48@3 48@1 48@2");
  // The second argument counts the askings of this question, so 3 means the third bid question,
  // which is Vorhand's, and not seat 3.
  EXPECT_EQ(offered(skat::qBid, 3), "41 43");
  EXPECT_EQ(block().sk.spieler, 2);
  EXPECT_EQ(block().skspiel.spieler, 2);
  EXPECT_EQ(block().skreiz.reizstand, 18);
  EXPECT_EQ(block().sk.reizwert[2], 18);
  EXPECT_EQ(gs().akspieler, 2);
  ASSERT_TRUE(ended());
  EXPECT_EQ(block().sk.gereizt, 18);
  // Nothing was scripted for the game question, so the plain answer, clubs, applies. All ten
  // tricks of three cards are then played, which gives the 30.
  EXPECT_EQ(block().sk.spielart, skat::tClubs);
  EXPECT_EQ(block().gespielt.anz, 30);
}

TEST_F(Flow, TheOpeningBidQuestionNamesTheLowestValue) {
  // Without this the seat would press a button as soon as it is asked; silenced, the question
  // stays open and its button texts can be read.
  silence();
  ASSERT_TRUE(dealt(1));
  ASSERT_TRUE(until(skat::qBid, 3));
  EXPECT_NE(gs().btntext[1].find("18"), std::string::npos) << gs().btntext[1];
  EXPECT_EQ(menuids(), "41 43");
}

// No bid is scripted, so the plain answers make all three seats pass. Only both options together
// lead to Ramsch; either one alone leaves the game passed in.
TEST_F(Flow, WhenAllThreePassTheOptionsChooseRamschOrAPassedInGame) {
  struct Case {
    uint8_t bockramsch, ramschkeiner;
    int type;
  } cases[] = {{1, 1, skat::tRamsch}, {1, 0, skat::tPassedIn}, {0, 1, skat::tPassedIn}, {0, 0, skat::tPassedIn}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bockramsch) + std::to_string(c.ramschkeiner));
    // The log runs on over several games, so it is emptied for each case; otherwise the second
    // round would see the bids of the first as well.
    asked.clear();
    options().bockramsch = c.bockramsch;
    options().ramschkeiner = c.ramschkeiner;
    ASSERT_TRUE(dealt(1));
    ASSERT_TRUE(ended());
    EXPECT_EQ(questions({skat::qBid, skat::qHold}), "48@3 48@1 48@2");
    EXPECT_EQ(block().sk.spielart, c.type);
    EXPECT_EQ(questions({skat::qHandOrSkat, skat::qRumOrSkat, skat::qGame}), "") << "nobody declares";
    if (c.type == skat::tRamsch) {
      EXPECT_TRUE(block().sk.ramsch);
      EXPECT_FALSE(block().sk.schieberamsch);
      // firstasked gives the seat that got the question first, and 0 if it was not asked at all,
      // which the passed-in branch below relies on.
      EXPECT_EQ(firstasked(skat::qCard), 2) << "Vorhand leads";
      EXPECT_EQ(block().gespielt.anz, 30);
      // The piles hold trick cards only, 10 x 3 = 30; the two cards of the skat are not among
      // them.
      EXPECT_EQ(pile(1) + pile(2) + pile(3), 30);
    } else {
      EXPECT_EQ(firstasked(skat::qCard), 0) << "the game is passed in";
      EXPECT_EQ(block().gespielt.anz, 0);
    }
  }
}

TEST_F(Flow, BidsAndHoldsPassFromTheFirstPairToHinterhand) {
  // Mittelhand bids 18 and 20, Vorhand holds 18 and passes at 20; Hinterhand bids 22 to
  // Mittelhand, which holds and wins the bidding when Hinterhand passes.
  script[skat::qBid] = {skat::aBid, skat::aBid, skat::aBid, skat::aPass};
  // One queue serves two seats here: the first two answers are Vorhand's, the third is
  // Mittelhand's after it has won the first pair and become the one who holds.
  script[skat::qHold] = {skat::aHold, skat::aPass, skat::aHold};
  ASSERT_TRUE(dealt(1));
  ASSERT_TRUE(until(skat::qHandOrSkat));
  // Read in pairs: 18 bid and held, 20 bid and passed, 22 bid by seat 1 and held by seat 3. The
  // last 48@1 is the question for the next value, where Hinterhand passes.
  EXPECT_EQ(questions({skat::qBid, skat::qHold}), "48@3 49@2 48@3 49@2 48@1 49@3 48@1");
  EXPECT_EQ(block().sk.spieler, 3);
  EXPECT_EQ(block().sk.reizwert[1], 22);
  // A seat keeps the last value it bid or held. Vorhand passed at 20, so its value stays at 18.
  EXPECT_EQ(block().sk.reizwert[2], 18);
  EXPECT_EQ(block().sk.reizwert[3], 22);
  EXPECT_EQ(gs().akspieler, 3);
  ASSERT_TRUE(ended());
  EXPECT_EQ(block().sk.gereizt, 22);
}

// Mittelhand bids its way through the whole table and Vorhand holds each value, which drives the
// bidding to the point where no higher value exists.
TEST_F(Flow, AHeldTopBidLeavesTheBidderOnlyThePass) {
  // Must equal the number of values in the bid table, checked in the bid table test. With fewer
  // scripted answers the plain pass would end the bidding before 216.
  const int values = 61;
  for (int i = 0; i < values; ++i) {
    script[skat::qBid].push_back(skat::aBid);
    script[skat::qHold].push_back(skat::aHold);
  }
  ASSERT_TRUE(dealt(1));
  ASSERT_TRUE(until(skat::qHandOrSkat));
  EXPECT_EQ(block().skreiz.reizstand, 216);
  // The 61st bid question is for 216 itself and still offers the bid. The scripted answers are
  // used up after it, so the two questions that follow get the plain pass.
  EXPECT_EQ(offered(skat::qBid, values), "41 43");
  EXPECT_EQ(offered(skat::qHold, values), "42 43");
  // Past the table both Mittelhand and then Hinterhand may only pass; Vorhand declares.
  EXPECT_EQ(offered(skat::qBid, values + 1), "43");
  EXPECT_EQ(offered(skat::qBid, values + 2), "43");
  EXPECT_EQ(block().sk.spieler, 2);
  EXPECT_EQ(block().sk.reizwert[2], 216);
}

// --- the declarer's choices -----------------------------------------------------------------

// Dealer 3: Vorhand is seat 1, which opens at 18 after both others passed.
struct ChoiceCase {
  const char* name;
  // Decides whether the skat is taken, and with it whether the announcement of a suit game or
  // Grand is asked.
  int handorskat;  // the first answer
  int game;
  // Copied into the table option for the case. Grand and Null rows switch it on to show that the
  // game, not the option, suppresses the question.
  bool spitze;     // "Mit Spitze"
  // In the log's form question@seat; an empty text means that none of the three questions came up.
  const char* asked;  // the announcement, Null form and Spitze questions asked
};

// Each row plays a whole game from the same hands. The logged questions show the rule: a Hand suit
// game or Hand Grand gets the announcement, Null gets its form with or without the skat, and
// Spitze is left to suit games while the option is on.
TEST_F(Flow, OnlyHandAndNullGamesAreAskedTheAnnouncementAndNullOrGrandNeverSpitze) {
  const ChoiceCase cases[] = {
      {"Hand suit", skat::aHand, skat::tClubs, true, "56@1 59@1"},
      {"suit with the skat", skat::aTake, skat::tClubs, true, "59@1"},
      {"Hand Grand", skat::aHand, skat::tGrand, true, "56@1"},
      {"Grand with the skat", skat::aTake, skat::tGrand, true, ""},
      {"Null with the skat", skat::aTake, skat::tNull, true, "57@1"},
      {"Hand Null", skat::aHand, skat::tNull, true, "57@1"},
      {"Hand suit without Spitze", skat::aHand, skat::tHearts, false, "56@1"},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    asked.clear();
    // Drops answers the last round left unread, which would otherwise be handed out first in this
    // one.
    script.clear();
    options().mitspitze = c.spitze;
    script[skat::qBid] = {skat::aPass, skat::aPass, skat::aBid};
    script[skat::qHandOrSkat] = {c.handorskat};
    script[skat::qGame] = {c.game};
    ASSERT_TRUE(dealt(3));
    // The Rum an earlier game was played with is not this game's.
    block().sk.rum = 1;
    // Stops while the first card question is still unanswered, when all the declarer's choices are
    // made and no card has been played.
    ASSERT_TRUE(until(skat::qCard));
    EXPECT_EQ(questions({skat::qAnnounce, skat::qNullForm, skat::qSpitze}), c.asked);
    EXPECT_EQ(block().sk.hand, c.handorskat == skat::aHand);
    EXPECT_FALSE(block().sk.rum);
    EXPECT_EQ(block().skspiel.spielart, c.game);
    EXPECT_EQ(gs().akspieler, 1) << "Vorhand leads";
    // Holds for both ways of playing: in Hand the skat was never lifted, otherwise the declarer
    // has laid two cards back.
    EXPECT_EQ(glu::stacks()[skat::talonstack].anz, 2) << "the skat lies in the talon";
    ASSERT_TRUE(ended());
  }
}

// The button's code is not the level stored: codes 1, 2, 3 and 4 become 0, 2, 4 and 5. The Null
// form shares the codes 1 and 4 and their levels.
TEST_F(Flow, AnnouncementsSetTheDeclaredLevel) {
  struct Case {
    int game, answer, ansage;
  } cases[] = {{skat::tClubs, 1, 0}, {skat::tClubs, 2, 2}, {skat::tClubs, 3, 4}, {skat::tClubs, 4, 5},
               {skat::tNull, 1, 0}, {skat::tNull, 4, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.game) + "/" + std::to_string(c.answer));
    script.clear();
    script[skat::qBid] = {skat::aPass, skat::aPass, skat::aBid};
    script[skat::qGame] = {c.game};
    // Both queues get the answer because the game decides which question is asked: clubs in Hand
    // reads this one, Null the next. The unread one goes with the clear at the top of the loop.
    script[skat::qAnnounce] = {c.answer};
    script[skat::qNullForm] = {c.answer};
    ASSERT_TRUE(dealt(3));
    ASSERT_TRUE(until(skat::qCard));
    EXPECT_EQ(block().sk.ansage, c.ansage);
  }
}

TEST_F(Flow, TheDiscardTakesCardsToTheSkatAndBackUntilTwoLieThere) {
  script[skat::qBid] = {skat::aPass, skat::aPass, skat::aBid};
  script[skat::qHandOrSkat] = {skat::aTake};
  ASSERT_TRUE(dealt(3));
  ASSERT_TRUE(until(skat::qDiscard, 1));
  // Has to come after the wait above: the scripted bids and the taking of the skat still need the
  // seats to answer, while from here the test moves the cards itself.
  silence();
  EXPECT_EQ(glu::stacks()[1].anz, 12);
  EXPECT_EQ(glu::stacks()[skat::talonstack].anz, 0);
  EXPECT_EQ(block().flow.stage, 3);
  // A click on the empty skat takes nothing.
  central::cg().postmove(central::mtpick, skat::talonstack, 1, nullptr, false);
  // The condition is never met, so this merely lets the controller run a little and digest the
  // move. The result is ignored on purpose; the checks below show what happened.
  drive([] { return false; }, 5);
  EXPECT_EQ(glu::stacks()[1].anz, 12);
  // A move that does not fit is dropped with a log entry naming the open question, here 54, the
  // discard. That entry tells a refused move from one that was never handled.
  EXPECT_NE(lastreport().find("passt nicht zu Frage 54"), std::string::npos) << lastreport();
  // Two cards away, one back, another away.
  const auto discard = [this](const char* card) {
    // The count is taken before the move is posted, so the wait ends only when one more card lies
    // in the talon and the next question is open again.
    const int talon = glu::stacks()[skat::talonstack].anz;
    central::cg().postmove(central::mtcard, 1, slotof(1, card), nullptr, false);
    return drive([talon] { return gs().pending == 2 && glu::stacks()[skat::talonstack].anz == talon + 1; }, 50);
  };
  ASSERT_TRUE(discard("As"));
  ASSERT_TRUE(discard("9c"));
  // With two cards laid away the question changes from the discard to its confirmation, and the
  // only button left is the one that finishes.
  EXPECT_EQ(block().flow.question, skat::qDiscardDone);
  EXPECT_EQ(menuids(), "53");
  central::cg().postmove(central::mtpick, skat::talonstack, 2, nullptr, false);
  // The hand goes from 12 to 10 with the two discards and to 11 with the card taken back, so the
  // discard question must be open again.
  ASSERT_TRUE(drive([] { return gs().pending == 2 && glu::stacks()[1].anz == 11; }, 50));
  EXPECT_EQ(block().flow.question, skat::qDiscard);
  ASSERT_TRUE(discard("8c"));
  press(skat::aDone);
  ASSERT_TRUE(until(skat::qGame, 1));
  EXPECT_EQ(glu::stacks()[1].anz, 10);
  // The skat exists twice, as a record in the game block and as the stack on the table; after the
  // confirmation both must show the same cards.
  EXPECT_EQ(show(block().skat), show(stackcards(skat::talonstack)));
  EXPECT_EQ(block().skat.anz, 2);
  EXPECT_TRUE(skat_1::contains(block().skat, C("8c")));
}

TEST_F(Flow, RumShowsTheSkatOnTheTableBeforeTheDeclarerTakesIt) {
  // The option swaps the first question: the declarer gets the one with the Rum button and the
  // plain choice between Hand and skat is not asked, as checked below.
  options().mitrum = 1;
  script[skat::qBid] = {skat::aPass, skat::aPass, skat::aBid};
  script[skat::qRumOrSkat] = {skat::aRum};
  ASSERT_TRUE(dealt(3));
  ASSERT_TRUE(until(skat::qRumOrSkat, 1));
  EXPECT_EQ(menuids(), "51 46 45");
  EXPECT_EQ(firstasked(skat::qHandOrSkat), 0);
  ASSERT_TRUE(until(skat::qDiscard, 1));
  EXPECT_TRUE(block().sk.rum);
  EXPECT_FALSE(block().sk.hand);
  EXPECT_EQ(glu::stacks()[1].anz, 12);
  // The shown cards must have left the table again before the discard, and the hand count of 12
  // proves that they reached the declarer.
  EXPECT_EQ(glu::stacks()[skat::tablestack].anz, 0);
  ASSERT_TRUE(ended());
  EXPECT_EQ(block().gespielt.anz, 30);
}

// --- Ramsch and Schieberamsch -------------------------------------------------------------

TEST_F(Flow, TheSchieberamschAsksTheDealerFirstThenVorhandAndMittelhand) {
  // Has to be set before dealt(), which passes it on to the rules while it sets up the new game.
  special = 'R';
  options().grandhand = options().jungfrau = 1;
  // In order of asking: the dealer, seat 1, takes the skat, then seats 2 and 3 push it on without
  // taking it up.
  script[skat::qPush] = {skat::aTake, skat::aHand, skat::aHand};
  script[skat::qJungfrau] = {0, skat::aJungfrau, 0};
  // Seat 2 leads its hearts ace, which the others cannot follow: it takes the first trick.
  pickcard = [](int seat) {
    // The slot serves as condition and as result: once the ace is played the lookup gives 0 and
    // the seat falls through to the general choice.
    if (seat == 2 && slotof(2, "Ah")) return slotof(2, "Ah");
    const typen::TSpieler& st = glu::stacks()[seat];
    // Jacks are held back because they are trumps: seats 1 and 3 have no heart, and a jack from
    // either would take the trick away from seat 2's ace.
    for (int i = 1; i <= st.anz; ++i)
      if (st.slot[i].card.rank != typen::rJack && skat::canplaycard(st.slot[i].card)) return i;
    // Reached when a jack is all the seat may play.
    return firstplayable(seat);
  };
  // The phase after the deal differs in this game, so it is named here; waiting for the bidding
  // phase would not succeed.
  ASSERT_TRUE(dealt(1, skat::phSchieberamsch));
  ASSERT_TRUE(ended());
  // Grand Hand is offered to all three seats before any pushing starts. Then each seat is asked to
  // push and about Jungfrau in turn, and with the bid in the filter the text also proves that no
  // bidding took place.
  EXPECT_EQ(questions({skat::qGrandHand, skat::qPush, skat::qJungfrau, skat::qBid}),
            "66@1 66@2 66@3 67@1 68@1 67@2 68@2 67@3 68@3");
  EXPECT_EQ(questions({skat::qDiscard, skat::qDiscardDone}), "54@1 54@1 53@1");
  EXPECT_TRUE(block().sk.ramsch && block().sk.schieberamsch);
  EXPECT_EQ(block().sk.spielart, skat::tRamsch);
  // Counts the seats that passed the skat on, seats 2 and 3, and not the dealer who took it.
  EXPECT_EQ(block().sk.geschoben, 2);
  EXPECT_EQ(block().sk.jungfrauansage[2], 1);
  EXPECT_EQ(block().sk.jungfrauansage[1] + block().sk.jungfrauansage[3], 0);
  EXPECT_EQ(firstasked(skat::qCard), 2) << "Vorhand leads";
  // Seat 2 announced Jungfrau: the game ends with the first trick it takes.
  EXPECT_EQ(block().sk.jungfrauverlierer, 2);
  EXPECT_EQ(block().sitzstiche[2].anz, 3);
  EXPECT_LT(block().gespielt.anz, 30);
}

TEST_F(Flow, APushedJackIsRefusedUnlessJacksMayBePushed) {
  for (const uint8_t jacks : {0, 1}) {
    SCOPED_TRACE(int(jacks));
    asked.clear();
    script.clear();
    // The round before ended with silenced seats. Unless they answer again, this round never gets
    // as far as the discard.
    quiet = false;
    special = 'R';
    options().bubenschieben = jacks;
    script[skat::qPush] = {skat::aTake};
    ASSERT_TRUE(dealt(1, skat::phSchieberamsch));
    ASSERT_TRUE(until(skat::qDiscard, 1));
    silence();
    // Empties the log so that the report checked below can only come from the jack posted next.
    sys::clear_reports();
    central::cg().postmove(central::mtcard, 1, slotof(1, "Jc"), nullptr, false);
    drive([] { return false; }, 10);
    EXPECT_EQ(glu::stacks()[skat::talonstack].anz, jacks ? 1 : 0);
    // Both outcomes in one check: without the option the talon stays empty and a report names
    // question 54; with it the jack lies there and no such report exists.
    EXPECT_EQ(lastreport().find("passt nicht zu Frage 54") != std::string::npos, !jacks) << lastreport();
  }
}

TEST_F(Flow, AGrandHandOutOfTheSchieberamschIsDeclaredAt72AndAskedTheAnnouncement) {
  special = 'R';
  options().grandhand = 1;
  // Seat 1 declines and seat 2 accepts. The acceptance ends the round of questions, so seat 3 is
  // not asked and no skat is pushed.
  script[skat::qGrandHand] = {skat::aGesund, skat::aGrandHand};
  ASSERT_TRUE(dealt(1, skat::phSchieberamsch));
  ASSERT_TRUE(until(skat::qAnnounce));
  EXPECT_EQ(questions({skat::qGrandHand, skat::qPush}), "66@1 66@2");
  EXPECT_EQ(gs().akspieler, 2);
  EXPECT_EQ(block().sk.spieler, 2);
  EXPECT_EQ(block().skspiel.spielart, skat::tGrand);
  EXPECT_EQ(block().sk.spielart, skat::tGrand);
  // No bidding took place, yet the value is entered both for the game and for the seat, as if it
  // had been bid.
  EXPECT_EQ(block().sk.gereizt, 72);
  EXPECT_EQ(block().sk.reizwert[2], 72);
  EXPECT_TRUE(block().sk.hand);
  // The game began as a Schieberamsch, so both marks must be taken back once it turns into a
  // declared Grand.
  EXPECT_FALSE(block().sk.ramsch || block().sk.schieberamsch);
  ASSERT_TRUE(ended());
  EXPECT_EQ(block().gespielt.anz, 30);
}

// --- the doubling ---------------------------------------------------------------------------

// Vorhand (seat 1) declares; seat 2 is the first defender, seat 3 the second.
TEST_F(Flow, DoublingAsksReAndHirschOfTheDeclarerAndKontraAndSupOfADefender) {
  struct Case {
    const char* name;
    // The highest doubling allowed. With 1 the declarer is not even asked for Re after a Kontra,
    // as the third row shows.
    int levels;
    // Answers in order of asking: -1 declines and the other numbers accept. An empty queue leaves
    // the plain answer, which declines too.
    std::deque<int> kontra, re, sup, hirsch;
    const char* asked;
    // The doubling reached: 0 without any, then one more for each of Kontra, Re, Sup and Hirsch.
    int level;
  } cases[] = {
      {"nobody doubles", 3, {}, {}, {}, {}, "44@2 44@3", 0},
      {"the first defender", 2, {1}, {}, {}, {}, "44@2 63@1", 1},
      {"Kontra only", 1, {1}, {}, {}, {}, "44@2", 1},
      {"Kontra and Re", 2, {-1, 1}, {2}, {}, {}, "44@2 44@3 63@1", 2},
      {"all four", 3, {-1, 1}, {2}, {3}, {4}, "44@2 44@3 63@1 64@3 65@1", 4},
      {"Sup declined", 3, {1}, {2}, {-1}, {}, "44@2 63@1 64@2 64@3", 2},
  };
  // The row with all four traces the order: seat 2 declines, seat 3 says Kontra, the declarer Re,
  // seat 3 Sup and the declarer Hirsch. Sup starts with the defender who said Kontra; if seat 2
  // said it and now declines, seat 3 is asked next, as in the last row.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    asked.clear();
    script.clear();
    options().kontrare = 1;
    options().kontrastufen = uint8_t(c.levels);
    // With 1 the doubling comes before the first card, so no card is played yet when the first
    // card question opens; the next test uses 2 for after the first trick.
    options().kontrawann = 1;
    script[skat::qBid] = {skat::aPass, skat::aPass, skat::aBid};
    script[skat::qKontra] = c.kontra;
    script[skat::qRe] = c.re;
    script[skat::qSup] = c.sup;
    script[skat::qHirsch] = c.hirsch;
    ASSERT_TRUE(dealt(3));
    ASSERT_TRUE(until(skat::qCard));
    EXPECT_EQ(questions({skat::qKontra, skat::qRe, skat::qSup, skat::qHirsch}), c.asked);
    EXPECT_EQ(block().sk.kontra, c.level);
    // The doubling moves the turn from seat to seat, so it has to be handed back before play
    // starts.
    EXPECT_EQ(gs().akspieler, 1) << "Vorhand leads after the doubling";
    EXPECT_EQ(block().gespielt.anz, 0);
    ASSERT_TRUE(ended());
  }
}

TEST_F(Flow, DoublingAfterTheFirstTrickWaitsForItsPileAndItsWinnerLeadsOn) {
  options().kontrare = 1;
  options().kontrastufen = 2;
  options().kontrawann = 2;
  script[skat::qBid] = {skat::aPass, skat::aPass, skat::aBid};
  script[skat::qKontra] = {skat::aNoDouble, 1};
  ASSERT_TRUE(dealt(3));
  ASSERT_TRUE(until(skat::qKontra));
  EXPECT_EQ(questions({skat::qCard}), "58@1 58@2 58@3");
  // The question may come up only when the trick has been cleared away: three cards on one pile
  // and none left on the table.
  EXPECT_EQ(pile(1) + pile(2) + pile(3), 3) << "the first trick lies on its winner's pile";
  EXPECT_EQ(glu::stacks()[skat::tablestack].anz, 0);
  const int winner = block().skspiel.amzug;
  EXPECT_EQ(pile(winner), 3);
  // An open question enters the log when it is answered, so the Kontra waiting now is not counted
  // yet. The three entries added are 44@2, 44@3 and 63@1.
  const size_t before = asked.size();
  ASSERT_TRUE(until(skat::qCard));
  EXPECT_EQ(questions({skat::qKontra, skat::qRe}), "44@2 44@3 63@1");
  EXPECT_EQ(asked.size(), before + 3) << "the doubling comes before the next card";
  // The defenders and the declarer were asked in between, yet the lead must still belong to the
  // winner of the trick.
  EXPECT_EQ(gs().akspieler, winner);
  ASSERT_TRUE(ended());
  EXPECT_EQ(block().sk.kontra, 1);
}

// --- the tricks ------------------------------------------------------------------------------

TEST_F(Flow, TricksGoToTheirWinnersAndTheGameEndsWithTheLastCard) {
  script[skat::qBid] = {skat::aPass, skat::aPass, skat::aBid};
  script[skat::qGame] = {skat::tGrand};
  ASSERT_TRUE(dealt(3));
  // Seat 1 leads the clubs jack: it wins the first trick in Grand.
  pickcard = [](int seat) { return seat == 1 && slotof(1, "Jc") ? slotof(1, "Jc") : firstplayable(seat); };
  ASSERT_TRUE(until(skat::qCard, 1));
  ASSERT_TRUE(drive([] { return block().gespielt.anz == 3; }));
  // This record is indexed by seat, unlike the running trick, which is kept in the order of play.
  EXPECT_EQ(block().letzterstich.k[1].sameas(C("Jc")), true) << "the last trick by seat";
  EXPECT_EQ(block().skspiel.amzug, 1);
  EXPECT_EQ(block().spielerstiche.anz, 3);
  EXPECT_TRUE(skat_1::contains(block().sitzstiche[1], C("Jc")));
  // The mark goes with the first trick a seat takes: seat 1 has just lost it, seat 2 still has it.
  EXPECT_FALSE(block().sk.jungfrau[1]);
  EXPECT_TRUE(block().sk.jungfrau[2]);
  ASSERT_TRUE(ended());
  // The two sides add up to 30 trick cards and the 2 of the skat, even though this game is played
  // in Hand. The records by seat below leave the skat out and reach 30.
  EXPECT_EQ(block().spielerstiche.anz + block().gegnerstiche.anz, 32) << "the skat counts for the declarer";
  EXPECT_EQ(block().sitzstiche[1].anz + block().sitzstiche[2].anz + block().sitzstiche[3].anz, 30);
  EXPECT_EQ(pile(1), block().sitzstiche[1].anz);
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(glu::stacks()[s].anz, 0) << s;
  EXPECT_EQ(gs().phase, skat::phFinished);
}

// --- moves that do not answer the question -------------------------------------------------

TEST_F(Flow, AForgedButtonOrAClickOnTheSkatChangesNothingInTheBidding) {
  silence();
  ASSERT_TRUE(dealt(1));
  ASSERT_TRUE(until(skat::qBid, 3));
  struct Move {
    uint8_t type;
    // The meaning depends on the type: for a button the second number is its code, for a card the
    // pair is seat and slot, for a pick it is stack and slot.
    int res_i, res_ii;
  } forged[] = {{central::mtbutton, 1, skat::aHold},   {central::mtbutton, 1, skat::aTake},
                {central::mtbutton, 0, 0},             {central::mtpick, skat::talonstack, 1},
                {central::mtcard, 3, 1}};
  for (const Move& m : forged) {
    SCOPED_TRACE(std::to_string(m.type) + "/" + std::to_string(m.res_ii));
    sys::clear_reports();
    central::cg().postmove(m.type, m.res_i, m.res_ii, nullptr, false);
    drive([] { return false; }, 5);
    EXPECT_NE(lastreport().find("passt nicht zu Frage 48"), std::string::npos) << lastreport();
    EXPECT_EQ(gs().pending, 2);
    EXPECT_EQ(block().flow.question, skat::qBid);
    EXPECT_EQ(gs().akspieler, 3);
    // 1 is the state before any bid; a forged move that got through as a bid would have raised it
    // to 18.
    EXPECT_EQ(block().skreiz.reizstand, 1);
    EXPECT_EQ(glu::stacks()[skat::talonstack].anz, 2);
    EXPECT_EQ(glu::stacks()[3].anz, 10);
  }
  // A proper answer must still work after all the refused ones, which shows that the question
  // stayed open and intact.
  press(skat::aBid);
  ASSERT_TRUE(until(skat::qHold, 2));
  EXPECT_EQ(block().skreiz.reizstand, 18);
}

TEST_F(Flow, ACardNotInTheHandOrNotPlayableIsRefused) {
  script[skat::qBid] = {skat::aPass, skat::aPass, skat::aBid};
  // Seat 1 plays clubs and leads the clubs ace, a trump; seat 2 must follow with its jack.
  pickcard = [](int seat) { return seat == 1 ? slotof(1, "Ac") : firstplayable(seat); };
  ASSERT_TRUE(dealt(3));
  ASSERT_TRUE(until(skat::qCard, 2));
  silence();
  // Looked up once and used after the loop; the slot stays valid because refused moves leave the
  // hand unchanged.
  const int jack = slotof(2, "Jh");
  ASSERT_GT(jack, 0);
  // Two kinds of bad index: 0, 11 and -1 lie outside a hand of ten, while the hearts ace and the
  // spades ten are in it but may not be played as long as the seat can follow trump.
  for (const int index : {0, 11, -1, slotof(2, "Ah"), slotof(2, "Ts")}) {
    SCOPED_TRACE(index);
    sys::clear_reports();
    central::cg().postmove(central::mtcard, 2, index, nullptr, false);
    drive([] { return false; }, 5);
    EXPECT_NE(lastreport().find("passt nicht zu Frage 58"), std::string::npos) << lastreport();
    EXPECT_EQ(glu::stacks()[2].anz, 10);
    EXPECT_EQ(block().stichfolge.anz, 1);
    EXPECT_EQ(gs().pending, 2);
  }
  // Nor does a click on the skat play a card.
  central::cg().postmove(central::mtpick, skat::talonstack, 1, nullptr, false);
  drive([] { return false; }, 5);
  EXPECT_EQ(glu::stacks()[skat::talonstack].anz, 2);
  central::cg().postmove(central::mtcard, 2, jack, nullptr, false);
  ASSERT_TRUE(drive([] { return block().stichfolge.anz == 2; }, 50));
  EXPECT_TRUE(block().stichfolge.k[2].sameas(C("Jh")));
  // The tag of a card in the running trick names the seat that played it.
  EXPECT_EQ(block().stichfolge.k[2].tag, 2);
}

}  // namespace

namespace {

using namespace skatflow;

// The cards of talon slots `from`..`to` of the deck as built, and of a stack after the deal.
std::set<int> keys(const typen::TSpieler& s, int from, int to) {
  // A set drops the order on purpose: the hands may be sorted after the deal, so only which cards
  // arrived is compared. Suit times 16 plus rank gives each card a number of its own.
  std::set<int> out;
  for (int i = from; i <= to; ++i) out.insert(s.slot[i].card.suit * 16 + s.slot[i].card.rank);
  return out;
}

TEST_F(Flow, TheDealGivesPacketsFromVorhandOrEveryHandAtOnceInTheTablesDirection) {
  struct Case {
    const char* name;
    // Mode 0 deals packets and 1 whole hands; the direction swaps who is served first. In packets
    // the slots run down from the top: 30-32, 27-29 and 24-26 to the seats, 22-23 to the skat,
    // then three fours down to 10 and three threes down to 1.
    int16_t dealmode, direction;
    // The talon slots (from the bottom) each seat's hand comes from, and the skat's.
    std::vector<std::pair<int, int>> seat1, seat2, seat3, skat;
  } cases[] = {
      // Dealer 1: Vorhand seat 2 gets the top three, then Mittelhand 3, Hinterhand 1.
      {"packets", 0, 0, {{24, 26}, {10, 13}, {1, 3}}, {{30, 32}, {18, 21}, {7, 9}}, {{27, 29}, {14, 17}, {4, 6}}, {{22, 23}}},
      // The other way round: seat 3 first, then seat 2.
      {"packets backwards", 0, 1, {{24, 26}, {10, 13}, {1, 3}}, {{27, 29}, {14, 17}, {4, 6}}, {{30, 32}, {18, 21}, {7, 9}}, {{22, 23}}},
      {"at once", 1, 0, {{23, 32}}, {{13, 22}}, {{3, 12}}, {{1, 2}}},
      {"at once backwards", 1, 1, {{3, 12}}, {{13, 22}}, {{23, 32}}, {{1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    silence();
    // Not dealt(), which would replace the hands with the test's fixed ones and hide what the deal
    // did.
    newgame(1);
    // Mode and direction are set after the new game is prepared and before the first wait, which
    // is what runs the deal.
    gs().dealmode = c.dealmode;
    gs().direction = c.direction;
    // A copy, not a reference: the deal takes the cards out of this stack, and the expected hands
    // are read from the deck as it was.
    const typen::TSpieler deck = glu::stacks()[skat::talonstack];
    ASSERT_EQ(deck.anz, 32);
    ASSERT_TRUE(until(skat::qBid));
    const auto expect = [&deck](const std::vector<std::pair<int, int>>& parts) {
      // Joins the slot ranges of one seat into a single set, so a hand dealt in three packets
      // compares like one dealt at once.
      std::set<int> out;
      for (const auto& [from, to] : parts) out.merge(keys(deck, from, to));
      return out;
    };
    const std::vector<std::pair<int, int>>* hands[] = {&c.seat1, &c.seat2, &c.seat3};
    for (int s = 1; s <= 3; ++s) {
      EXPECT_EQ(glu::stacks()[s].anz, 10) << s;
      EXPECT_EQ(keys(glu::stacks()[s], 1, 10), expect(*hands[s - 1])) << s;
      // The hands as dealt stand in the seats' hand copies too.
      EXPECT_EQ(keys(glu::stacks()[s + 3], 1, 10), keys(glu::stacks()[s], 1, 10)) << s;
    }
    EXPECT_EQ(glu::stacks()[skat::talonstack].anz, 2);
    EXPECT_EQ(keys(glu::stacks()[skat::talonstack], 1, 2), expect(c.skat));
    EXPECT_EQ(gs().akspieler, 3) << "Mittelhand is asked first";
    EXPECT_EQ(block().flow.stage, 2);
  }
}

}  // namespace

namespace {

// Seat 1's hand as the table shows it.
std::vector<std::string> ownhand() {
  // Names the cards in slot order, so the result shows the sorting and not just the contents.
  std::vector<std::string> out;
  const typen::TSpieler& s = glu::stacks()[1];
  for (int i = 1; i <= s.anz; ++i) out.push_back(cardtest::name(s.slot[i].card));
  return out;
}

}  // namespace

// The sort panel beside the hand while the bidding runs: "1".."4" sort for a suit game (the
// jacks first, then that suit), "G" for Grand (the jacks first, then suit by suit), "N" for
// Null (the jacks among their suits).
TEST_F(Flow, TheSortButtonsSortTheHandForTheGameTheyName) {
  ASSERT_TRUE(dealt(1));
  // The sort function comes from the game's record, the way the table reaches it. From here the
  // name hides the fixture's own press(), so these calls sort and push no menu button.
  const auto& press = central::gamerecord(central::gidskat).sortbygame;
  ASSERT_TRUE(press);
  // Kept in sorted order as the reference for the check that sorting neither loses nor doubles a
  // card.
  std::vector<std::string> dealt = ownhand();
  std::sort(dealt.begin(), dealt.end());
  const auto suitof = [](const std::string& card) { return card.back(); };
  const char suitletters[] = {'?', 'c', 's', 'h', 'd'};
  for (int type : {1, 2, 3, 4, 11}) {
    SCOPED_TRACE(type);
    press(type);
    const std::vector<std::string> hand = ownhand();
    ASSERT_EQ(hand.size(), 10u);
    EXPECT_EQ(hand[0], "Jc");
    EXPECT_EQ(hand[1], "Js");
    // Then the trump suit, then the others, each suit together.
    std::string order;
    // Notes a suit only when it changes. Seat 1 has clubs and one spade besides its jacks, so two
    // letters mean that each suit lies together; clubs split around the spade would give three.
    for (size_t i = 2; i < hand.size(); ++i)
      if (order.empty() || order.back() != suitof(hand[i])) order += suitof(hand[i]);
    EXPECT_EQ(order.size(), 2u) << order;
    // Seat 1 holds no hearts or diamonds, so for those the leading suit cannot be checked; Grand
    // names no suit and is left out as well.
    if (type <= 4 && order.find(suitletters[type]) != std::string::npos) {
      EXPECT_EQ(order[0], suitletters[type]);
    }
    std::vector<std::string> same = hand;
    std::sort(same.begin(), same.end());
    EXPECT_EQ(same, dealt);
  }
  // Index 2 is the first place behind the two jacks: the only spade when spades are trumps, the
  // highest club when clubs are.
  press(2);
  EXPECT_EQ(ownhand()[2], "As");
  press(1);
  EXPECT_EQ(ownhand()[2], "Ac");
  // Null: the jack of clubs lies among the clubs, between the queen and the ten.
  press(10);
  const std::vector<std::string> null = ownhand();
  EXPECT_NE(null[0][0], 'J');
  const auto at = [&null](const char* card) { return std::find(null.begin(), null.end(), card) - null.begin(); };
  // A distance of 1 to the queen and to the ten places the jack between them, whichever way the
  // suit is sorted.
  EXPECT_EQ(std::abs(at("Jc") - at("Qc")), 1);
  EXPECT_EQ(std::abs(at("Jc") - at("Tc")), 1);
}
