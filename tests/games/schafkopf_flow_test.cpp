// Schafkopf games run headless from the deal to the end: the deal, the auction with its
// game choices, Kontra and Re, the tricks, the early end of a lost Bettel or tout, and
// answers that do not fit the question.
#include "tests/games/schafkopfflow.h"

namespace {

using namespace shkflow;

// --- the deal --------------------------------------------------------------------------------

class Deal : public Flow {
 protected:
  // The packets of a deal as "seat:cards", in the order they were given.
  std::string packets() {
    std::string s;
    int before[5] = {};
    drive([&] {
      for (int seat = 1; seat <= 4; ++seat) {
        const int n = glu::stacks()[seat].anz;
        if (n > before[seat]) s += (s.empty() ? "" : " ") + std::to_string(seat) + ":" + std::to_string(n - before[seat]);
        before[seat] = n;
      }
      return gs().phase == shk::phAuction;
    });
    return s;
  }
};

TEST_F(Deal, PacketsGoRoundFromTheSeatAfterTheDealerEitherWay) {
  struct Case {
    int direction, gamevalue;
    const char* packets;
  } cases[] = {
      {0, 4, "3:4 4:4 1:4 2:4 3:4 4:4 1:4 2:4"},
      {1, 4, "1:4 4:4 3:4 2:4 1:4 4:4 3:4 2:4"},
      {0, 104, "3:3 4:3 1:3 2:3 3:3 4:3 1:3 2:3"},  // the short deck
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.packets);
    block().options.gamevalue = c.gamevalue;
    gs().direction = int16_t(c.direction);
    newgame(2);
    EXPECT_EQ(glu::stacks()[11].anz, shk::decksize());
    EXPECT_EQ(packets(), c.packets);
    EXPECT_EQ(glu::stacks()[11].anz, 0);
    EXPECT_EQ(gs().akspieler, 2);  // the dealer again
    // Every hand holds distinct cards of the deck.
    THand all;
    for (int seat = 1; seat <= 4; ++seat) skat_1::addall(all, stackcards(seat));
    THand deck;
    shk::deckcards(deck);
    skat_1::removeeachof(deck, all);
    EXPECT_EQ(all.anz, shk::decksize());
    EXPECT_EQ(deck.anz, 0);
    // Whichever way the cards went, the bidding starts after the dealer.
    asked.clear();
    ASSERT_TRUE(until(shk::qBid));
    EXPECT_EQ(gs().akspieler, 3);
  }
}

TEST_F(Deal, FastDealGivesEveryHandAtOnce) {
  gs().dealmode = 1;
  for (int direction : {0, 1}) {
    SCOPED_TRACE(direction);
    gs().direction = int16_t(direction);
    newgame(4);
    THand top;  // the top eight cards of the talon
    const typen::TSpieler& talon = glu::stacks()[11];
    for (int i = talon.anz - 7; i <= talon.anz; ++i) top.k[++top.anz] = talon.slot[i].card;
    EXPECT_EQ(packets(), "1:8 2:8 3:8 4:8");
    // They go to seat 1, or the other way round to seat 4.
    THand first = stackcards(direction ? 4 : 1);
    skat_1::removeeachof(first, top);
    EXPECT_EQ(first.anz, 0);
  }
}

// --- the auction -----------------------------------------------------------------------------

TEST_F(Flow, FourPassesGiveRamschWithoutDoublingOrNoGame) {
  block().options.kontra = 1;
  block().options.re = 1;
  block().options.ramsch = 1;
  newgame(4);
  dealthen(H1, H2, H3, H4);
  ASSERT_TRUE(finish());
  EXPECT_EQ(questions({shk::qBid, shk::qKontra, shk::qRe, shk::qChoice}), "93@1 93@2 93@3 93@4");
  EXPECT_EQ(block().contract.kind, shk::kRamsch);
  EXPECT_EQ(pile(1) + pile(2) + pile(3) + pile(4), 32);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(shk::partyentry(p, 0), shk::pNone) << p;

  asked.clear();
  block().options.ramsch = 0;
  newgame(4);
  dealthen(H1, H2, H3, H4);
  ASSERT_TRUE(finish());
  EXPECT_EQ(questions(), "93@1 93@2 93@3 93@4");  // no card is played
  EXPECT_EQ(shk::cardsinhands(), 32);
  EXPECT_EQ(block().contract.kind, shk::kNone);
}

TEST_F(Flow, FirstBidderGivesWayAndTheOthersAreStillAsked) {
  script[shk::qBid] = {shk::aPlay, shk::aPlay};
  script[shk::qKeep] = {shk::aPass};
  newgame(4);
  dealthen(H1, H2, H3, H4);
  ASSERT_TRUE(until(shk::qCard));
  EXPECT_EQ(questions(), "93@1 93@2 97@1 93@3 93@4 92@2 91@2 94@2");
  // Once a second seat has bid, no ace may be called, even when it then bids alone.
  EXPECT_EQ(offered(shk::qChoice), "2 3 4 5 6 7");
  EXPECT_EQ(block().contract.kind, shk::kSolo);
  EXPECT_EQ(block().contract.suit, 1);
  EXPECT_EQ(block().declarer, 2);
  EXPECT_EQ(gs().akspieler, 1);  // the seat after the dealer leads
}

TEST_F(Flow, FirstBidderKeepsThenTheSecondMayPassOrOutbidAndToutButtonsNeedNoToutQuestion) {
  script[shk::qBid] = {shk::aPlay, shk::aPlay};
  script[shk::qKeep] = {shk::aAnnounce};
  script[shk::qChoice] = {shk::kWenz, shk::kGeier};
  newgame(4);
  dealthen(H1, H2, H3, H4);
  ASSERT_TRUE(until(shk::qCard));
  EXPECT_EQ(questions(), "93@1 93@2 97@1 92@1 94@1 92@2 93@3 93@4");
  EXPECT_EQ(offered(shk::qChoice, 1), "2 3 4 5 6 7");  // no Sauspiel
  // The second chooser: "Passen", and what outbids the Wenz, the lower games only tout.
  EXPECT_EQ(offered(shk::qChoice, 2), "43 2 3 4 5 6");
  EXPECT_EQ(block().contract.kind, shk::kGeier);
  EXPECT_EQ(block().contract.tout, 1);
  EXPECT_EQ(block().contract.name, "Geier-Tout");
  EXPECT_EQ(block().declarer, 2);
  // The others were asked under the new bid.
  EXPECT_EQ(offered(shk::qBid, 3), "93 37");
}

TEST_F(Flow, SecondChooserWhoPassesLeavesTheFirstGame) {
  script[shk::qBid] = {shk::aPlay, shk::aPlay};
  script[shk::qChoice] = {shk::kSolo, shk::aPass};
  script[shk::qSuit] = {typen::sDiamonds};
  newgame(4);
  dealthen(H1, H2, H3, H4);
  ASSERT_TRUE(until(shk::qCard));
  EXPECT_EQ(questions({shk::qChoice, shk::qSuit}), "92@1 91@1 92@2");
  EXPECT_EQ(block().contract.kind, shk::kSolo);
  EXPECT_EQ(block().contract.suit, typen::sDiamonds);
  EXPECT_EQ(block().declarer, 1);
}

TEST_F(Flow, ABidNothingCanOutrankEndsTheAuctionAtOnce) {
  block().options.sie = 0;
  script[shk::qBid] = {shk::aPlay, shk::aPlay};
  script[shk::qChoice] = {shk::kSolo};
  script[shk::qTout] = {shk::aTout};
  newgame(4);
  dealthen(H1, H2, H3, H4);
  ASSERT_TRUE(until(shk::qCard));
  // A tout solo of the first bidder with Sie off: seat 2 gets no choice, seats 3 and 4 are
  // not asked.
  EXPECT_EQ(questions(), "93@1 93@2 97@1 92@1 91@1 94@1");
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(block().bids[seat].answered, 1) << seat;
  EXPECT_EQ(shk::contractname(block().contract), "Eichel-Solo-Tout");
  EXPECT_EQ(block().declarer, 1);
}

// --- doubling and tricks ---------------------------------------------------------------------

TEST_F(Flow, WholeGameWithKontraAndReEndsWithTheLastTrickLaidAside) {
  kontraregame();
  newgame(4);
  dealthen(H1, H2, H3, H4);
  ASSERT_TRUE(finish());

  EXPECT_EQ(questions({shk::qBid, shk::qChoice, shk::qSuit, shk::qKontra, shk::qRe}),
            "93@1 93@2 93@3 93@4 92@1 91@1 44@3 63@2");
  EXPECT_EQ(offered(shk::qSuit), "2");  // only the Gras ace may be called
  EXPECT_EQ(block().doubling, 2);
  EXPECT_EQ(shk::contractname(block().contract), "Sauspiel-Gras");
  EXPECT_EQ(questions({shk::qCard}).size(), std::string("47@1 ").size() * 32 - 1);
  EXPECT_EQ(shk::cardsinhands(), 0);
  EXPECT_EQ(pile(1) + pile(2) + pile(3) + pile(4), 32);
  EXPECT_EQ(glu::stacks()[12].anz, 0);

  // The last trick: four cards in play order, each with the seat that played it behind.
  const typen::TSpieler& last = glu::stacks()[17];
  ASSERT_EQ(last.anz, 8);
  const int leader = last.slot[5].card.suit;
  ASSERT_GE(leader, 1);
  THand cards;
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(last.slot[4 + i].card.rank, 0);
    EXPECT_EQ(last.slot[4 + i].card.suit, shk::seatafter(leader, i - 1));
    cards.k[++cards.anz] = last.slot[i].card;
  }
  // They lie on top of the pile of the trick's winner.
  cards.k[1].tag = uint16_t(leader);
  const int winner = shk::trickwinner(cards);
  THand top = stackcards(winner + 6);
  skat_1::removeeachof(top, cards);
  EXPECT_EQ(top.anz, pile(winner) - 4);
}

TEST_F(Flow, AceHolderWhoRunsAwayWithTheCalledSuitIsPubliclyReAfterTheTrick) {
  script[shk::qBid] = {shk::aWeiter, shk::aPlay};
  script[shk::qChoice] = {shk::kSauspiel};
  script[shk::qSuit] = {typen::sSpades};
  // Seat 1 holds the Gras ace with three more Gras cards and leads the nine: the ace stays.
  pickcard = [this](int seat) {
    if (seat == 1 && shk::cardsinhands() == 32) return skat_1::indexof(stackcards(1), C("9s"));
    return int(block().playable.k[1].tag);
  };
  newgame(4);
  dealthen("As Ks Ts 9s Ac Kc 7d 8d", "8s Qc Qs Qh Jc Ah Th Kh", "7s Qd Js Jh Jd 9h 8h 7h",
           "Tc 9c 8c 7c Ad Td Kd 9d");
  ASSERT_TRUE(until(shk::qCard, 4));
  EXPECT_EQ(shk::contractname(block().contract), "Sauspiel-Gras");
  EXPECT_EQ(block().declarer, 2);
  EXPECT_EQ(block().calledsuitmark, 7);
  EXPECT_EQ(shk::partyentry(1, 0), shk::pUnknown);  // nobody knows it yet

  // Seat 1 takes the trick and leads the next.
  ASSERT_TRUE(until(shk::qCard, 1));
  EXPECT_EQ(block().calledsuitmark, 77);
  EXPECT_EQ(block().calledacefallen, 0);
  EXPECT_EQ(pile(1), 4);
  // The leader is on the declarer's side for all to see, and so the other two are Kontra.
  EXPECT_EQ(shk::partyentry(1, 0), shk::pRe);
  EXPECT_EQ(shk::partyentry(2, 0), shk::pRe);
  EXPECT_EQ(shk::partyentry(3, 0), shk::pKontra);
  EXPECT_EQ(shk::partyentry(4, 0), shk::pKontra);
}

TEST_F(Flow, WithoutTheKontraOptionTheForehandLeadsAtOnce) {
  script[shk::qBid] = {shk::aWeiter, shk::aWeiter, shk::aPlay};
  script[shk::qChoice] = {shk::kSauspiel};
  newgame(4);
  dealthen(H1, H2, H3, H4);
  ASSERT_TRUE(until(shk::qCard));
  EXPECT_EQ(questions(), "93@1 93@2 93@3 93@4 92@3 91@3");
  EXPECT_EQ(gs().akspieler, 1);
  EXPECT_EQ(block().declarer, 3);
}

TEST_F(Flow, BettelEndsAtTheDeclarersFirstTrick) {
  script[shk::qBid] = {shk::aPlay};
  script[shk::qChoice] = {shk::kBettel};
  newgame(4);
  // Seat 1 leads the Eichel ace and must take the trick.
  dealthen("Ac 7s 8s 9s 7h 8h 9h 7d", "7c Ks Qs Js Ts Kh Qh Jh", "8c As Ah Th Kd Qd Jd Td",
           "9c Jc Qc Kc Tc 8d 9d Ad");
  ASSERT_TRUE(finish());
  EXPECT_EQ(block().contract.kind, shk::kBettel);
  EXPECT_EQ(pile(1), 4);
  EXPECT_EQ(shk::cardsinhands(), 28);
  EXPECT_EQ(questions({shk::qCard}), "47@1 47@2 47@3 47@4");
}

TEST_F(Flow, ToutEndsAtTheFirstTrickTheDeclarerLoses) {
  script[shk::qBid] = {shk::aPlay};
  script[shk::qChoice] = {shk::kSolo};
  script[shk::qSuit] = {typen::sHearts};
  script[shk::qTout] = {shk::aTout};
  newgame(4);
  // Seat 1 leads its Gras Ober; seat 2 must trump it with the Eichel Ober.
  dealthen("Qs Jc Ah Th Kh 9h 8h 7h", "Qc 7c 8c 9c Tc 7s 8s 9s", "Kc Ac Js Ks Ts As Qh Jh",
           "7d 8d 9d Jd Qd Kd Td Ad");
  ASSERT_TRUE(finish());
  EXPECT_EQ(shk::contractname(block().contract), "Herz-Solo-Tout");
  EXPECT_EQ(pile(2), 4);
  EXPECT_EQ(shk::cardsinhands(), 28);
}

TEST_F(Flow, ShortDeckPlaysSixTricks) {
  block().options.gamevalue = 104;
  block().options.ramsch = 1;
  newgame(1);
  ASSERT_TRUE(finish());
  EXPECT_EQ(block().contract.kind, shk::kRamsch);
  EXPECT_EQ(questions({shk::qCard}).size(), std::string("47@1 ").size() * 24 - 1);
  EXPECT_EQ(pile(1) + pile(2) + pile(3) + pile(4), 24);
  EXPECT_EQ(glu::stacks()[17].anz, 8);
}

// --- answers that do not fit -----------------------------------------------------------------

TEST_F(Flow, AnswerThatDoesNotFitTheQuestionChangesNothing) {
  struct Forgery {
    int question, seat;
    int type, res_ii;
  } forgeries[] = {
      {shk::qBid, 1, central::mtbutton, shk::kSauspiel},  // not a button of the menu
      {shk::qBid, 1, central::mtbutton, shk::aPass},
      {shk::qChoice, 1, central::mtbutton, shk::kSie},    // Sie is off
      {shk::qChoice, 1, central::mtbutton, shk::aPass},   // the first chooser may not pass
      {shk::qSuit, 1, central::mtbutton, typen::sHearts}, // hearts cannot be called
      {shk::qCard, 1, central::mtbutton, shk::aWeiter},   // a button for a card
      {shk::qCard, 1, central::mtcard, 9},                // no such card in the hand
      {shk::qCard, 2, central::mtcard, 0},                // Ts: seat 2 must follow the trump led
  };
  block().options.kontra = 0;
  script[shk::qBid] = {shk::aPlay};
  script[shk::qChoice] = {shk::kSauspiel};
  newgame(4);
  dealthen(H1, H2, H3, H4);
  // The computer players hear only what the rules took.
  central::TGameHooks& record = central::gamerecord(central::gidschafkopf);
  const auto observer = record.observemove;
  std::vector<int> heard;
  record.observemove = [&](int type, int res_i, int res_ii) {
    heard.push_back(type * 1000 + res_ii);
    if (observer) observer(type, res_i, res_ii);
  };
  for (const auto& f : forgeries) {
    SCOPED_TRACE(std::to_string(f.question) + "@" + std::to_string(f.seat) + " " + std::to_string(f.res_ii));
    ASSERT_TRUE(until(f.question, f.seat));
    int res = f.res_ii;
    if (res == 0) res = skat_1::indexof(stackcards(2), C("Ts"));
    // The same forgery from this program and from the network: the rules check both.
    for (const bool fromnet : {false, true}) {
      SCOPED_TRACE(fromnet ? "from the network" : "from here");
      const central::TSchafkopfBlock before = block();
      const int phase = gs().phase, substep = gs().substep, seat = gs().akspieler;
      const int phasecounter = gs().roundval[1];
      sys::clear_reports();
      central::cg().postmove(f.type, 1, res, nullptr, fromnet);
      EXPECT_EQ(central::cg().queuedmoves().size(), 1u);
      heard.clear();
      frame();
      EXPECT_TRUE(heard.empty()) << "a refused move reaches no computer player";
      EXPECT_TRUE(central::cg().queuedmoves().empty());
      EXPECT_EQ(gs().pending, 2);  // asked again
      EXPECT_EQ(block().question, f.question);
      EXPECT_EQ(gs().phase, phase);
      EXPECT_EQ(gs().substep, substep);
      EXPECT_EQ(gs().roundval[1], phasecounter);
      EXPECT_EQ(gs().akspieler, seat);
      EXPECT_EQ(block().biddercount, before.biddercount);
      EXPECT_EQ(block().bids[1].chosen.kind, before.bids[1].chosen.kind);
      EXPECT_EQ(block().bids[1].chosen.suit, before.bids[1].chosen.suit);
      EXPECT_EQ(block().trick.anz, before.trick.anz);
      EXPECT_EQ(glu::stacks()[12].anz, before.trick.anz);
      EXPECT_EQ(shk::cardsinhands(), 32 - before.trick.anz);
      EXPECT_NE(lastreport().find("schafkopf.step"), std::string::npos);
    }
  }
  // The scripted answers then carry the game on to its end, every move heard as it is taken.
  heard.clear();
  ASSERT_TRUE(finish());
  EXPECT_FALSE(heard.empty());
  record.observemove = observer;
  EXPECT_EQ(pile(1) + pile(2) + pile(3) + pile(4), 32);
  EXPECT_EQ(shk::contractname(block().contract), "Sauspiel-Gras");
}

}  // namespace
