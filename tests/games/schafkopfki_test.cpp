// The Schafkopf computer player: the hand evaluation's plan and levels, and the answers of
// its turn to every question of the rules.
#include <array>

#include "core/controller.h"
#include "games/schafkopf/schafkopfki.h"
#include "tests/games/schafkopftest.h"
#include "tests/support/postedmove.h"

namespace {

using namespace shktest;
namespace ki = schafkopfki;

class Bidding : public Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    gs().phase = shk::phAuction;
    gs().dealer = 4;
    auto& o = block().options;
    o.tout = o.farbgeier = o.farbwenz = o.bettel = 1;
    for (int s = 1; s <= 4; ++s) {
      central::cg().seat[s].kind = 1;
      gs().seatopt[s][central::optstrength] = 3;  // no noise
      central::cg().voice[s] = 1;
    }
  }

  // Seat `seat` gets `cards`; the rest of the deck goes round the other seats in deck order.
  static void deal(int seat, const std::string& cards) {
    const THand mine = hand(cards);
    THand deck;
    shk::deckcards(deck);
    std::array<std::string, 5> hands;
    int next = seat % 4 + 1;
    const int perhand = deck.anz / 4;
    for (int i = 1; i <= deck.anz; ++i) {
      if (skat_1::contains(mine, deck.k[i])) continue;
      if (int(hands[size_t(next)].size()) >= 3 * perhand) next = next % 4 + 1;
      if (next == seat) next = next % 4 + 1;
      hands[size_t(next)] += (hands[size_t(next)].empty() ? "" : " ") + name(deck.k[i]);
    }
    hands[size_t(seat)] = cards;
    for (int s = 1; s <= 4; ++s) give(s, hands[size_t(s)]);
  }

  static const schafkopf::TBidPlan& evaluate(int seat, const std::string& cards) {
    deal(seat, cards);
    gs().akspieler = seat;
    ki::evaluatehand(seat);
    return block().bids[seat].plan;
  }
};

TEST_F(Bidding, SieOnlyWithItsOptionAndASieHand) {
  const std::string sie = "Qc Qs Qh Qd Jc Js Jh Jd";
  block().options.sie = 1;
  const auto& with = evaluate(1, sie);
  EXPECT_EQ(with.planned.kind, shk::kSie);
  EXPECT_EQ(with.relevel[shk::kSie][0], 3);

  block().options.sie = 0;
  const auto& without = evaluate(1, sie);
  EXPECT_NE(without.planned.kind, shk::kSie);
  EXPECT_EQ(without.relevel[shk::kSie][0], 0);

  // The option alone makes no Sie of another hand.
  block().options.sie = 1;
  EXPECT_NE(evaluate(1, "Qc Qs Qh Qd Jc Js Jh Ah").planned.kind, shk::kSie);
  // The evaluation leaves the standing contract set.
  EXPECT_EQ(block().contract.kind, shk::kNone);
  EXPECT_TRUE(shk::istrump(C("Jd")));
  EXPECT_TRUE(shk::istrump(C("7h")));
}

TEST_F(Bidding, SauspielNeverOnHeartsOnAnOwnAceOrOnAVoidSuit) {
  // Clubs: the own ace; hearts: never; diamonds: void. Only spades may be called.
  for (const char* cards : {"Qc Qs Jc Jh Ah Kh Ac 7s", "Qc Qh Js Jd Th 9h Ac 7s", "Qs Qd Jc Ah Kh 9h Ac Ks"}) {
    for (const int seat : {1, 2, 3}) {
      const auto& plan = evaluate(seat, cards);
      if (plan.planned.kind == shk::kSauspiel) {
        EXPECT_EQ(plan.planned.suit, 2) << cards << " seat " << seat;
      }
      for (const int suit : {1, 3, 4}) EXPECT_EQ(plan.kontralevel[shk::kSauspiel][suit], 0) << cards;
    }
  }
}

TEST_F(Bidding, ForehandCallsASauspielButNotWithoutAnOber) {
  // The forehand (seat 1, dealer 4) with three trumps and the ace of Eichel calls Gras.
  const auto& plan = evaluate(1, "Qc Jc Js Ah 9h 7s Ac Kd");
  EXPECT_EQ(plan.planned.kind, shk::kSauspiel);
  EXPECT_EQ(plan.planned.suit, 2);
  // An Unter for the Ober: no Sauspiel in the planning pass, while the defending pass still
  // rates one.
  const auto& noober = evaluate(1, "Jd Jc Js Ah 9h 7s Ac Kd");
  EXPECT_NE(noober.planned.kind, shk::kSauspiel);
  EXPECT_GT(noober.kontralevel[shk::kSauspiel][2], 0);
  // Six trumps with two side aces are a Solo, and a Sauspiel no longer replaces it.
  const auto& strong = evaluate(1, "Qc Qs Jc Js Ah Th 7s Ac");
  EXPECT_EQ(strong.planned.kind, shk::kSolo);
  EXPECT_EQ(strong.kontralevel[shk::kSauspiel][2], 4);
}

TEST_F(Bidding, LaterSeatsNeedMoreThanTheForehand) {
  // A strength-3 dealer with the Ramsch option and nobody bidding yet plays lower thresholds
  // than a seat in the middle.
  block().options.ramsch = 1;
  const ki::TThresholds dealer = (gs().akspieler = 4, ki::thresholds(4));
  const ki::TThresholds middle = (gs().akspieler = 2, ki::thresholds(2));
  EXPECT_TRUE(dealer.dealer);
  EXPECT_EQ(dealer.w, 54 + 4 + 20);
  EXPECT_EQ(dealer.D, 54 + 3 + 9);
  EXPECT_EQ(dealer.E, 126 + 4 + 9);
  EXPECT_EQ(middle.w, 56 + 4 + 20);
  EXPECT_EQ(middle.E, 128 + 4 + 9);
  // Once someone has bid, the dealer is an ordinary seat.
  block().biddercount = 1;
  EXPECT_FALSE((gs().akspieler = 4, ki::thresholds(4)).dealer);
  // The forehand's thresholds fall instead.
  EXPECT_EQ((gs().akspieler = 1, ki::thresholds(1)).w, 56 + 4 - 4);
}

TEST_F(Bidding, BettelIsPlannedFrom98On) {
  // Two suits with the nine as lowest card, the seven and eight out: 2 penalty points.
  EXPECT_EQ(evaluate(1, "9c 9s 7h 8h 9h 7d 8d 9d").planned.kind, shk::kBettel);
  play(shk::kBettel);
  EXPECT_EQ(ki::bettelvalue(stackcards(1), 1), 98);
  // The nine lowest in a third suit: 97 plans nothing.
  const auto& plan = evaluate(1, "9c 9s 9h 7d 8d 9d Jd Qd");
  play(shk::kBettel);
  EXPECT_EQ(ki::bettelvalue(stackcards(1), 1), 97);
  EXPECT_NE(plan.planned.kind, shk::kBettel);
  // Without the option no Bettel at all.
  block().options.bettel = 0;
  EXPECT_NE(evaluate(1, "7c 8c 7s 8s 7h 8h 7d 8d").planned.kind, shk::kBettel);
}

}  // namespace

namespace {

// The turn: the open question's menu is built by the real action menu; the answer is what
// the turn posts.
class Turn : public Bidding {
 protected:
  void SetUp() override {
    Bidding::SetUp();
    shk::registergame();
    deal(2, "Qc Qs Jc Js Ah Th 7s Ac");
    gs().akspieler = 2;
  }
  // Asks seat 2 question `code` as the rules do and runs its turn; the id it pressed.
  static int ask(int code) {
    block().question = code;
    central::cg().awaitaction(code);
    gs().getBlender.res_ii = -99;
    ki::aiturn();
    testsupport::takeposted();
    EXPECT_EQ(gs().pending, 0) << "question " << code << " left open";
    EXPECT_EQ(gs().movetype, central::mtbutton);
    // The posted position names the pressed id.
    EXPECT_EQ(gs().btnvalue[gs().getBlender.res_i], gs().getBlender.res_ii);
    return gs().getBlender.res_ii;
  }
  static schafkopf::TBidPlan& plan() { return block().bids[2].plan; }
  static void planned(int kind, int suit = 0, bool tout = false) {
    plan().planned = shk::TContract{uint8_t(kind), uint8_t(suit), 0, uint8_t(tout), ""};
  }
};

TEST_F(Turn, BidQuestionEvaluatesTheHandFirst) {
  EXPECT_EQ(ask(shk::qBid), shk::aPlay);
  EXPECT_EQ(plan().planned.kind, shk::kSauspiel);
}

TEST_F(Turn, ASauspielGivesWayToAnyOtherBidder) {
  deal(2, "Qc Qs Jc Js Ah Th 7s Ac");
  // Someone said "Ich spiele" before: a Sauspiel says "Weiter".
  block().biddercount = 1;
  block().firstbidder = 1;
  EXPECT_EQ(ask(shk::qBid), shk::aWeiter);
  // The first bidder with a Sauspiel passes once a second player has bid...
  planned(shk::kSauspiel, 2);
  block().nosauspiel = 7;
  EXPECT_EQ(ask(shk::qKeep), shk::aPass);
  // ... and announces any other game.
  planned(shk::kWenz);
  EXPECT_EQ(ask(shk::qKeep), shk::aAnnounce);
}

TEST_F(Turn, AfterAnAnnouncedGameOnlyAHigherPlanPlays) {
  block().biddercount = 2;
  block().auctiondeclarer = 1;
  block().bestbid = shk::TContract{shk::kWenz, 0, 0, 0, ""};
  // Without evaluating again (the plan is set): question 93 would evaluate, so test the rule
  // through the game choice of the raise round.
  block().choicecount = 1;
  block().firstbidder = 1;
  block().bids[1].chosen = shk::TContract{shk::kWenz, 0, 0, 0, ""};
  block().nosauspiel = 7;
  planned(shk::kGeier);
  EXPECT_EQ(ask(shk::qChoice), shk::aPass);
  planned(shk::kWenz);
  EXPECT_EQ(ask(shk::qChoice), shk::aPass);
  planned(shk::kSolo, 1);
  EXPECT_EQ(ask(shk::qChoice), shk::kSolo);
  // A Geier-Tout outranks the Wenz: its button carries "-Tout".
  block().options.tout = 1;
  planned(shk::kGeier, 0, true);
  EXPECT_EQ(ask(shk::qChoice), shk::kGeier);
}

TEST_F(Turn, SuitToutAndGameAnswersFollowThePlan) {
  planned(shk::kSolo, 3, true);
  EXPECT_EQ(ask(shk::qChoice), shk::kSolo);
  block().bids[2].chosen.kind = shk::kSolo;
  EXPECT_EQ(ask(shk::qSuit), 3);
  EXPECT_EQ(ask(shk::qTout), shk::aTout);
  plan().planned.tout = 0;
  EXPECT_EQ(ask(shk::qTout), shk::aNormal);
  // A Sauspiel on Gras: the suit menu offers only the callable aces.
  planned(shk::kSauspiel, 2);
  block().bids[2].chosen.kind = shk::kSauspiel;
  EXPECT_EQ(ask(shk::qSuit), 2);
}

TEST_F(Turn, AnAnswerTheMenuDoesNotOfferFallsBackToItsFirstButton) {
  // A Sauspiel on Eichel whose ace the seat holds: the menu offers Gras only.
  planned(shk::kSauspiel, 1);
  block().bids[2].chosen.kind = shk::kSauspiel;
  const int before = ki::fallbacks();
  EXPECT_EQ(ask(shk::qSuit), 2);
  EXPECT_EQ(ki::fallbacks(), before + 1);
  // A question the player has no rule for is answered too.
  EXPECT_EQ(ask(90), 90);
  EXPECT_EQ(ki::fallbacks(), before + 2);
}

TEST_F(Turn, KontraAndReFollowTheLimitsOfTheContractPlayed) {
  block().options.kontra = block().options.re = 1;
  block().contract = shk::TContract{shk::kWenz, 0, 0, 0, ""};
  block().declarer = 1;
  block().parties[2].known[2] = shk::pKontra;
  struct Case {
    int limit, doubling, code, expect;
  };
  for (const Case c : {Case{0, 0, shk::qKontra, shk::aNoDouble}, Case{1, 0, shk::qKontra, shk::aKontra},
                       Case{2, 1, shk::qRe, shk::aRe}, Case{1, 1, shk::qRe, shk::aNoDouble},
                       Case{4, 2, shk::qRe, shk::aRe}}) {
    plan().kontralevel[shk::kWenz][0] = uint8_t(c.limit);
    plan().relevel[shk::kWenz][0] = 0;
    block().doubling = c.doubling;
    EXPECT_EQ(ask(c.code), c.expect) << "limit " << c.limit << " doubling " << c.doubling;
  }
  // On the declarer's side the Re levels count.
  block().parties[2].known[2] = shk::pRe;
  plan().kontralevel[shk::kWenz][0] = 0;
  plan().relevel[shk::kWenz][0] = 2;
  block().doubling = 1;
  EXPECT_EQ(ask(shk::qRe), shk::aRe);
  block().doubling = 2;
  EXPECT_EQ(ask(shk::qRe), shk::aNoDouble);
}

TEST_F(Turn, TheCardPostedIsItsSlotInTheSeatsStack) {
  gs().phase = shk::phTricks;
  play(shk::kSauspiel, 4, 1);
  trick("Kc#1");
  // Seat 2 must follow Eichel with its ace, which lies behind its trumps in the sorted hand:
  // the first playable card, but not the hand's first slot.
  shk::playablecards(block().playable);
  ASSERT_EQ(block().playable.anz, 1);
  central::cg().awaitaction(shk::qCard);
  ki::aiturn();
  testsupport::takeposted();
  EXPECT_EQ(gs().movetype, central::mtcard);
  EXPECT_EQ(gs().getBlender.res_i, 2);
  const int slot = gs().getBlender.res_ii;
  ASSERT_GT(slot, 1);
  ASSERT_LE(slot, glu::stacks()[2].anz);
  EXPECT_EQ(name(glu::stacks()[2].slot[slot].card), "Ac");
}

}  // namespace
