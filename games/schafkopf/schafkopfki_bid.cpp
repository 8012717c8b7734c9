// The Schafkopf computer player's hand evaluation: trump and side values, the thresholds by
// position, tout and Bettel tests, and the bid plan with its Re and Kontra levels.
#include <algorithm>
#include <cmath>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/skat_1.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"
#include "games/schafkopf/schafkopfki.h"
#include "games/schafkopf/schafkopfki_knowledge.h"

namespace schafkopfki {

namespace {

using schafkopf::TContract;
using schafkopf::table::block;
using schafkopf::table::gs;
using schafkopf::table::players;
using typen::rAce;
using typen::r10;

// Rounds to the nearest integer, halves to the even neighbour.
int R(float x) { return int(std::nearbyint(x)); }

bool shortdeck() { return schafkopf::decksize() == 24; }

// Makes kind and suit the current contract and builds its trumps and card order.
void setcontract(int kind, int suit) {
  // Every helper that asks for trumps, suit classes or card priorities answers for the contract
  // written here, so this must run before a hand is rated, and each new contract changes the
  // answers for all of them.
  TContract& c = block().contract;
  schafkopf::clearcontract(c);
  c.kind = uint8_t(kind);
  c.suit = uint8_t(suit);
  schafkopf::settrumps();
}

// The computer player's noise on a value: strength 2 -5..4, strength 1 -7..6, then 0..100.
int noisy(int v) {
  // Strength 3 draws no random number and is only clamped. At lower strengths each call consumes
  // one from the game's generator, so two ratings of the same hand can differ.
  const int s = strength();
  if (s == 2) v += gtool::gamerandom().below(10) - 5;
  if (s <= 1) v += gtool::gamerandom().below(14) - 7;
  return std::clamp(v, 0, 100);
}

// The cards of the other seats.
THand othercards(int seat) {
  THand h;
  for (int q = 1; q <= players(); ++q)
    if (q != seat) skat_1::addall(h, schafkopf::table::hand(q));
  return h;
}

int countclass(const THand& h, int v) {
  int n = 0;
  for (int i = 1; i <= h.anz; ++i) n += schafkopf::suitclass(h.k[i]) == v;
  return n;
}

// False for a card that is trump in the contract now set, so an ace or ten of the trump suit never
// counts as a side card.
bool holdsplain(const THand& h, int rank, int suit) {
  const TCard c = skat_1::makecard(rank, suit);
  return !schafkopf::istrump(c) && skat_1::contains(h, c);
}

}  // namespace

bool hassie(const THand& hand) { return schafkopf::issiehand(hand); }

TThresholds thresholds(int seat) {
  const central::TSchafkopfBlock& b = block();
  const int dealer = gs().dealer;
  TThresholds t;
  t.forehand = seat == schafkopf::seatafter(dealer, 1);
  if (strength() >= 3 && b.biddercount == 0) {
    t.third = seat == schafkopf::seatafter(dealer, 3);
    t.dealer = seat == dealer;
  }
  // These values replace the defaults, and the last seats to bid get slightly lower limits.
  // Without the option the position flags leave the thresholds alone and only raise the Sauspiel
  // values in evaluatehand.
  if (b.options.ramsch) {
    if (t.dealer)
      t.w = t.D = 54, t.E = 126;
    else if (t.third)
      t.w = t.D = 55, t.E = 127;
    else
      t.w = t.D = 56, t.E = 128;
  }
  // Applied on top of the values above. The default 56/56/130 (w/D/E) becomes 80/68/143 for a seat
  // that is not forehand, 56/57/132 for forehand with the full deck and 52/55/130 with the short
  // one.
  if (feature(10)) {
    t.w += 4, t.D += 3, t.E += 4;
    if (!t.forehand)
      t.w += 20, t.D += 9, t.E += 9;
    else if (shortdeck())
      t.w -= 8, t.D -= 4, t.E -= 4;
    else
      t.w -= 4, t.D -= 2, t.E -= 2;
  }
  return t;
}

int trumpvalue(const THand& hand, bool forehand) {
  THand deck;
  schafkopf::deckcards(deck);
  // The priority values of the deck's trumps.
  int order[typen::maxslots];
  int t = 0;
  for (int i = 1; i <= deck.anz; ++i)
    if (schafkopf::istrump(deck.k[i])) order[t++] = gtool::prlwert(deck.k[i]);
  // With fewer than two trumps the division by t - 1 below would have no meaning.
  if (t < 2) return 0;
  // Each trump held weighs from 2 (the highest) down to 1 (the lowest), divided by 1.5 times the
  // number of trumps, so holding all of them gives exactly 1. With 14 trumps the top one is worth
  // about 9.5 points and the lowest about 4.8.
  float sum = 0;
  int mine = 0;
  for (int i = 1; i <= hand.anz; ++i) {
    const TCard x = hand.k[i];
    if (!schafkopf::istrump(x)) continue;
    ++mine;
    const int p = gtool::prlwert(x);
    int e = 0;
    for (int k = 0; k < t; ++k) e += order[k] > p;
    sum += (2.0f - float(e) / float(t - 1)) / (1.5f * float(t));
  }
  int v = noisy(R(sum * 100.0f));
  // Trumps held beyond a quarter of all trumps, rounded down: with 14 trumps the share is 3, so
  // four trumps raise the value by 20 percent, five by 40 and six or more by 60. The factor comes
  // after the clamp in noisy, so a result may exceed 100: the eight highest of 14 give 66, raised
  // to 106.
  const int d = mine - t / 4;
  if (d == 1) v = R(float(v) * 1.2f);
  if (d == 2) v = R(float(v) * 1.4f);
  if (d >= 3) v = R(float(v) * 1.6f);
  if (feature(10) && !forehand) v -= shortdeck() ? 3 : 1;
  return v;
}

int sidevalue(const THand& hand, int calledsuit, bool secondpass) {
  float sum = 0;
  int suits = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    // The seven stands for its whole suit here: a suit whose seven is trump is no side suit and is
    // left out of the average.
    if (schafkopf::istrump(skat_1::makecard(typen::r7, suit))) continue;
    ++suits;
    // A void scores full even in the called suit, because that case is tested first. Example with
    // three plain suits: a void (1.0), a lone ace (1.0) and the ten with two small cards (0.4)
    // average to 80.
    const int r = countclass(hand, suit);
    const bool A = holdsplain(hand, rAce, suit);
    const bool T = holdsplain(hand, r10, suit);
    float score;
    if (r == 0)
      score = 1.0f;
    else if (suit == calledsuit && secondpass)
      score = 0.0f;
    else if (suit == calledsuit)
      score = r == 1 ? (T ? 1.0f : 0.95f) : r == 2 ? (T ? 0.9f : 0.85f) : r == 3 ? 0.75f : r == 4 ? 0.5f : 0.3f;
    else if (A && T)
      score = 1.0f;
    else if (A)
      score = r == 1 ? 1.0f : 0.6f;
    else if (T)
      score = r == 1 ? 0.0f : r == 2 ? 0.3f : 0.4f;
    else
      score = r == 1 ? 0.2f : 0.0f;
    sum += score;
  }
  const int v = suits > 0 ? R(sum / float(suits) * 100.0f) : 0;
  return noisy(v);
}

int kontralevel(int kind, int c, int d, const TThresholds& t) {
  const bool rule1 = feature(1), rule2 = feature(2);
  const float h = rule1 ? 0.7f : 0.65f;
  const int f = c + d;
  const float E = float(t.E), w = float(t.w), D = float(t.D);
  float u = rule1 ? 0.9975f : 0.95f;
  float B1, B2;
  // Levels are tried from 4 down and the first whose total, side and trump limits all hold is
  // returned; level 1 has its own, looser factors. For a Solo with thresholds 56/56/130 and both
  // rules off, level 4 needs a total of 136 with 59 in each part, level 2 a total of 105 with 45
  // in each. Level 1 needs a total of 80, side 35 and trump 38.
  switch (kind) {
    case schafkopf::kSie:
    case schafkopf::kWenz:
    case schafkopf::kGeier: {
      B1 = rule2 ? 1.12f : 1.0f;
      B2 = rule2 ? 1.22f : 1.0f;
      for (const auto& [level, k] : {std::pair{4, 1.1f}, std::pair{3, 1.0f}, std::pair{2, 0.85f}})
        if (f >= R(E * u * k) && d >= R(w * u * k) && c >= R(D * u * k * B1)) return level;
      if (f >= R(E * u * h * 1.05f) && d >= R(w * u * h) && c >= R(D * u * h * B2)) return 1;
      return 0;
    }
    case schafkopf::kSolo:
    case schafkopf::kFarbwenz:
    case schafkopf::kFarbgeier:
    case schafkopf::kSauspiel: {
      const bool sauspiel = kind == schafkopf::kSauspiel;
      if (sauspiel) {
        // The values evaluatehand passes for a Sauspiel already carry its additions, and the
        // limits here are scaled up in turn, a little less when the seat is forehand.
        u = schafkopf::isforehandnow(gs().akspieler) ? 1.1f : 1.15f;
        if (rule1) u *= 1.05f;
      }
      B1 = rule2 ? (sauspiel ? 1.12f : 1.05f) : 1.0f;
      B2 = rule2 ? (sauspiel ? 1.22f : 1.12f) : 1.0f;
      for (const auto& [level, k] : {std::pair{4, 1.1f}, std::pair{3, 1.0f}, std::pair{2, 0.85f}})
        if (f >= R(E * u * k) && d >= R(w * u * k) && float(c) >= float(R(D * u * k)) * B1) return level;
      const float dfactor = sauspiel ? 0.95f : 1.0f;
      if (f >= R(E * u * h * B2) && d >= R(w * u * h * dfactor) && c >= R(D * u * h * 1.1f)) return 1;
      return 0;
    }
    default:
      return 0;
  }
}

bool canplaytout(const THand& hand, int seat) {
  const int kind = block().contract.kind;
  if (!block().options.tout || kind < schafkopf::kSie || kind > schafkopf::kFarbgeier) return false;
  const THand others = othercards(seat);
  for (const int v : {1, 2, 3, 4, 6}) {
    if (v != 6 && schafkopf::istrump(skat_1::makecard(rAce, v))) continue;
    // For one suit class (6 is trumps), o counts the cards the others hold and top is the highest
    // of them.
    int o = 0, top = 0;
    for (int i = 1; i <= others.anz; ++i)
      if (schafkopf::suitclass(others.k[i]) == v) {
        ++o;
        top = std::max(top, int(gtool::prlwert(others.k[i])));
      }
    // The number of own cards that must beat everything outside grows with the outside cards: five
    // trumps out there call for three such trumps. The cap on the next line lowers this to what
    // the hand holds, so a class the hand is void in needs none.
    int needed = v == 6 ? (o <= 1 ? 1 : o <= 4 ? 2 : o <= 6 ? 3 : 4) : (o <= 2 ? 1 : 2);
    needed = std::min(needed, countclass(hand, v));
    int sure = 0;
    for (int i = 1; i <= hand.anz; ++i)
      sure += schafkopf::suitclass(hand.k[i]) == v && gtool::prlwert(hand.k[i]) > top;
    if (sure < needed) return false;
  }
  return true;
}

int bettelvalue(const THand& hand, int seat) {
  const THand others = othercards(seat);
  int penalty = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    // The hand's cards of the suit from the lowest up.
    THand mine;
    for (int i = 1; i <= hand.anz; ++i)
      if (hand.k[i].suit == suit) skat_1::handaddk(mine, hand.k[i]);
    if (mine.anz > 1) gtool::sorthand(mine, 1, 0, 1);
    // Only the four lowest cards of a suit are checked; from the fifth on a card costs nothing.
    for (int k = 1; k <= std::min<int>(4, mine.anz); ++k) {
      const int p = gtool::prlwert(mine.k[k]);
      int n = 0, h = 0;
      for (int i = 1; i <= others.anz; ++i) {
        if (others.k[i].suit != suit) continue;
        const int q = gtool::prlwert(others.k[i]);
        n += q < p;
        h += q > p;
      }
      // n counts the others' cards below this one. The second lowest card may have two below it
      // without cost, the third three, the fourth four, while the lowest has no such allowance. In
      // an eight-card suit a lone 8 costs nothing, a lone 9 costs 1 and a lone ace costs 10;
      // holding 7 and 9, the 9 is free because only the 8 is below it outside.
      int r = n - (k == 1 ? 0 : k);
      if (k == 1 && n == 1 && h >= 3) r = 0;
      if (k == 1 && n == 2 && h >= 5) r = 1;
      if (r >= 4)
        penalty += 10;
      else if (r >= 1)
        penalty += r;
    }
  }
  return 100 - penalty;
}

namespace {

// The side score of the hand under the standing contract: aces that come home when led,
// voids, and aces alone or with the ten beside them.
int sidescore(const THand& hand, bool forehand) {
  // The parts add up, so a lone plain ace that very likely wins when led brings 5 + 1. The
  // forehand extra is a flat 2, however many voids there are.
  int score = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    const TCard ace = skat_1::makecard(rAce, suit);
    if (!skat_1::contains(hand, ace)) continue;
    const float p = game().probleadwins(ace);
    score += p > 0.85f ? 5 : p > 0.75f ? 4 : 0;
  }
  int voids = 0;
  for (int suit = 1; suit <= 4; ++suit)
    if (countclass(hand, suit) == 0) voids += 5;
  if (forehand && voids > 0) voids += 2;
  score += voids;
  for (int suit = 1; suit <= 4; ++suit) {
    const int r = countclass(hand, suit);
    const bool A = holdsplain(hand, rAce, suit);
    if (r == 1 && A) score += 1;
    if (r == 2 && A) score += holdsplain(hand, r10, suit) ? 2 : 1;
  }
  return score;
}

// The highest of the three raised levels at which trump value L, side value M and total J
// all pass (0 for none).
int relevel(int L, int M, int J, const TThresholds& t) {
  // The limits rise with each step, so passing one level includes the lower ones. With thresholds
  // 56/56/130, level 2 needs 66 in both values and a total above 146.
  int level = 0;
  for (int i = 1; i <= 3; ++i)
    if (L >= t.D + 5 * i && M >= t.w + 5 * i && J > t.E + 8 * i) level = i;
  return level;
}

// A Sauspiel may be called on a suit the hand holds a plain card of, never on hearts, and
// not when the hand holds the ace.
bool callable(const THand& hand, int suit) {
  // Depends on the contract now set, through the suit classes, so evaluatehand calls it only after
  // setcontract.
  return suit != typen::sHearts && countclass(hand, suit) > 0 && !holdsplain(hand, rAce, suit);
}

bool holdsober(const THand& hand) {
  for (int i = 1; i <= hand.anz; ++i)
    if (hand.k[i].rank == typen::rQueen) return true;
  return false;
}

}  // namespace

void evaluatehand(int seat) {
  central::TSchafkopfBlock& b = block();
  const schafkopf::TOptions& o = b.options;
  buildknowledge(seat);
  const THand hand = schafkopf::table::hand(seat);
  const TThresholds t = thresholds(seat);
  schafkopf::TBidPlan& plan = b.bids[seat].plan;

  // Rated before the first setcontract below, hence under the contract record as it stood on
  // entry. The lead chances it asks for come from game(), so buildknowledge has to run first.
  plan.sidescore = sidescore(hand, t.forehand);
  const int s = shortdeck() ? 3 : 0;
  const bool rule22 = feature(22);

  // The first pass chooses the contract to play, the second rates the same contracts as a
  // defender. Values are computed anew in each pass, so below strength 3 the noise differs between
  // them.
  for (const bool second : {false, true}) {
    if (!second) {
      schafkopf::clearcontract(plan.planned);
      plan.relevel = {};
    } else {
      plan.kontralevel = {};
    }
    // The total of the contract planned so far. A later one must be strictly higher, so on a tie
    // the earlier contract stays.
    int u = 0;
    auto plans = [&](int kind, int suit, int L, int M, int J) {
      schafkopf::clearcontract(plan.planned);
      plan.planned.kind = uint8_t(kind);
      plan.planned.suit = uint8_t(suit);
      // canplaytout reads the contract in the block, not the plan, so this lambda must run while
      // the contract being planned is still set there.
      plan.planned.tout = canplaytout(hand, seat) ? 1 : 0;
      u = J;
      // Uses the plain sum L + M, not J, which for a Sauspiel carries further additions. Entries
      // of contracts that are overtaken later stay in the table.
      plan.relevel[kind][suit] = uint8_t(relevel(L, M, L + M, t));
    };

    if (!second && o.bettel) {
      setcontract(schafkopf::kBettel, 0);
      const int v = bettelvalue(hand, seat);
      if (v >= 98) {
        schafkopf::clearcontract(plan.planned);
        plan.planned.kind = schafkopf::kBettel;
        // Sets how hard the Bettel is to displace. With E at 130 a perfect hand counts 200, a 99
        // counts 140 and a 98 counts 130, which another contract's own minimum total already
        // exceeds.
        u = v >= 100 ? 200 : v == 99 ? t.E + 10 : t.E;
      }
    }

    for (const int kind : {schafkopf::kWenz, schafkopf::kGeier, schafkopf::kSie}) {
      // Applies to both passes, so a hand that is no Sie also keeps Kontra level 0 against one.
      if (kind == schafkopf::kSie && !(o.sie && hassie(hand))) continue;
      setcontract(kind, 0);
      const int L = trumpvalue(hand, t.forehand);
      const int M = sidevalue(hand, 0, false);
      const int J = L + M;
      if (second)
        plan.kontralevel[kind][0] = uint8_t(kontralevel(kind, L, M, t));
      else if (L >= t.D && M >= t.w && J > u && J > t.E)
        plans(kind, 0, L, M, J);
    }

    for (const int kind : {schafkopf::kSolo, schafkopf::kFarbwenz, schafkopf::kFarbgeier, schafkopf::kSauspiel}) {
      if ((kind == schafkopf::kFarbwenz && !o.farbwenz) || (kind == schafkopf::kFarbgeier && !o.farbgeier)) continue;
      const bool sauspiel = kind == schafkopf::kSauspiel;
      for (int suit = 1; suit <= 4; ++suit) {
        setcontract(kind, suit);
        // In the second pass a suit this hand could not call itself keeps Kontra level 0.
        if (sauspiel && !callable(hand, suit)) continue;
        int L = trumpvalue(hand, t.forehand);
        int M = sauspiel ? sidevalue(hand, suit, second) : sidevalue(hand, 0, false);
        int J = L + M;
        int bonus = 0;
        if (sauspiel) {
          // Example: trump value 40 and side value 50 become 52 and 64 with total 118. With the
          // Ramsch option they end at 60, 72 and 136 for the dealer, 57, 69 and 130 for the third
          // seat, and 55, 67 and 124 for the rest.
          L += 12, M += 14, J = L + M + 2;
          if (o.ramsch) {
            if (t.dealer)
              L += 8, M += 8, J = L + M + 4;
            else if (t.third)
              L += 5, M += 5, J = L + M + 4;
            else
              L += 3, M += 3, J = L + M + 2;
          } else if (t.dealer) {
            L += 2, M += 2, J += 4;
          } else if (t.third) {
            L += 1, M += 1, J += 2;
          }
          // First pass only, so the Kontra levels never see these additions. Away from forehand
          // they come to 10, 9 and 19. A hand without a queen then has its trump value and total
          // set to 0, which rules the Sauspiel out.
          if (!second && feature(6)) {
            L += 7, M += 6, J += 13;
            if (t.forehand) L = R(float(L) * 1.06f) + 2, M += 2, J = R(float(J) * 1.04f) + 4;
            L += 3, M += 3, J += 6;
            if (!holdsober(hand)) L = 0, J = 0;
            bonus = 1;
          }
        }
        if (second) {
          plan.kontralevel[kind][suit] = uint8_t(kontralevel(kind, L, M, t));
          continue;
        }
        // The trump limit is lower than for Wenz, Geier and Sie: with D at 56 it is 54, or 48
        // under rule 22, and 3 less with the short deck.
        const int trumpneed = rule22 ? t.D - 8 - s : t.D - 2 - s;
        // Whatever is already planned has u above E - 10, so the last condition lets a Sauspiel in
        // only while the plan is empty. The first callable suit that passes is therefore kept and
        // later suits are not compared with it.
        if (L + bonus >= trumpneed && M + bonus >= t.w && J + 2 * bonus > u && J + 2 * bonus > t.E &&
            !(sauspiel && plan.planned.kind != 0 && u > t.E - 10))
          plans(kind, suit, L, M, J);
      }
    }
  }

  // The trump count for the remark below is taken after this reset, with no contract set.
  setcontract(schafkopf::kNone, 0);

  if (plan.planned.kind == 0 && plan.sidescore <= 5) {
    const int trumps = countclass(hand, typen::sTrumps);
    const double chance = trumps == 2 ? 0.12 : trumps <= 1 ? 0.3 : 0.0;
    // Drawn from the cosmetic generator, so the remark does not shift the sequence that noisy
    // uses.
    if (chance > 0 && gtool::cosmeticrandom().real() < chance) schafkopf::poorhandcomment(seat);
  }
}

}  // namespace schafkopfki
