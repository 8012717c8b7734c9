// The Doppelkopf strategy evaluator: a score for every candidate from its trick chance, the
// trick's value, the signal to the partner, the foxes still out, the special tricks and the
// card's keep value; the best candidate is played.
#include <algorithm>

#include "core/central.h"
#include "core/gtool.h"
#include "core/skat_1.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "games/doppelkopf/doppelkopfki.h"

namespace doppelkopfki {

namespace {

using doppelkopf::table::block;
using trickai::rnd;

std::vector<float> thescores;
std::string thetrace;

// One entry of a candidate's trace, written onto its end: a marker, the amount and the label
// (no string of its own for each piece).
void item(std::string& trace, const char* marker, long amount, const char* label) {
  trace += marker;
  trace += std::to_string(amount);
  trace += label;
}

}  // namespace

bool tricksettled() {
  const trickai::TKnowledge& k = game().knowledge();
  const TExtra& e = extra();
  if (k.trickcount == 3) return true;
  if (k.trickcount < 1) return false;
  return (isdulle(e.leadercard) || iskreuzdame(e.leadercard)) && e.leaderseat >= 1 &&
         arepartners(e.leaderseat, k.own, -1);
}

float overtrumprisk() {
  const trickai::TKnowledge& k = game().knowledge();
  const THand& trick = block().trick;
  if (k.trickcount < 1 || k.trickcount > 2 || trick.anz < 1 || doppelkopf::istrump(trick.k[1])) return 0;
  int e = 0;
  const int s = k.own;
  if (k.trickcount == 1)
    e = areopponents(doppelkopf::seatafter(s, 1), s, -1) + areopponents(doppelkopf::seatafter(s, 2), s, -1);
  else
    e = areopponents(doppelkopf::seatafter(s, 1), s, -1);
  const int suit = trick.k[1].suit;
  if (suitcounthands(suit, s) > suitcountpiles(suit, 0)) return 0;
  return e == 0 ? 0.0f : e == 1 ? 0.64f : 0.96f;
}

namespace {

// What the scores of one choice share.
struct TRateContext {
  const THand& cands;
  const trickai::TChanceTable& table;
  int seat = 0;
  bool settled = false;
  float risk = 0;
};

// The score of candidate i before the noise. With a trace, its entries are written onto it:
// the choice writes them for the chosen candidate only (the score asks nothing random).
double basescore(const TRateContext& c, int i, std::string* trace) {
  const TExtra& ex = extra();
  const central::TDoppelkopfBlock& b = block();
  const TCard fox = skat_1::makecard(typen::rAce, typen::sDiamonds);
  const int seat = c.seat;
  const trickai::TTrickChance& r = c.table[i];
  const TCard x = c.cands.k[i];
  const double P = r.chance, T = r.trickvalue, K = r.keep;
  auto note = [trace](const char* marker, long amount, const char* label) {
    if (trace) item(*trace, marker, amount, label);
  };
  // Win.
  double S = 10 * T * (2 * P - 1);
  note("/", rnd(10 * P * T), "_win+");
  note("/", -rnd(10 * (1 - P) * T), "_win-");
  // Reveal.
  if (r.signal > 1) {
    const double add = feature(3) && c.settled ? 70 * P + 45 : feature(11) ? 210 * P + 90 : 220 * P + 120;
    S += add;
    note("/+", rnd(add), " offenbar>1");
  } else if (r.signal == 1 && r.chance > 0.3f) {
    const double add = feature(3) && c.settled ? 30 * P + 30 : feature(11) ? 90 * P + 60 : 100 * P + 80;
    S += add;
    note("/+", rnd(add), " ofennbar=1");
  }
  // Fox: over-trumping while foxes are out.
  if (feature(5) && c.risk > 0 && doppelkopf::foxrule() && gtool::mehrwertn(x, fox)) {
    const THand& trick = b.trick;
    const int before = doppelkopf::seatbefore(seat, 1);
    bool covered = false;
    if (trick.anz == 2 && doppelkopf::istrump(trick.k[2]))
      covered = (arepartners(before, seat, -1) && gtool::mehrwertn(trick.k[2], fox)) ||
                (areopponents(before, seat, -1) && gtool::mehrwertn(trick.k[2], x));
    if (!covered) {
      const int f = cardcounthands(fox, seat);
      if (f == 2) S += 220 * P * c.risk + 40 * c.risk;
      if (f == 1) S += 120 * P * c.risk + 25 * c.risk;
    }
  }
  // Figure.
  const int F = r.foxvalue + r.dkvalue + (feature(7) ? r.special : 0);
  if (F > 50 || F < -50) {
    S += 20.0 * F;
    note("/+", 20L * F, F > 50 ? " fig>50%" : " fig<-50%");
  } else if (ex.handcomplement <= 4 && isdulle(x) && doppelkopf::partyentry(seat, 0) == doppelkopf::pUnknown) {
    // The Dulle is held back while the seat's party is secret.
    const int held = ex.handcomplement <= 2 ? -150 : -80;
    S += held;
    note("/", held, " fig<49%");
  } else {
    S += 5.0 * F;
    note("/", 5L * F, " fig<49%");
  }
  // Loss.
  const double loss = r.chance > 0.5f ? 2 * K : K;
  S -= loss;
  note("/", -rnd(loss), "_verlust");
  // Gamble.
  const int z = trickai::gambleamount(r.chance, r.trickvalue, r.lowerpoints);
  S += z;
  if (z != 0) note("/", z, " zock");
  return S;
}

}  // namespace

int ratecards(const THand& cands, const trickai::TChanceTable& table) {
  const trickai::TKnowledge& k = game().knowledge();
  const int n = std::min<int>(cands.anz, 12);
  const TRateContext c{cands, table, k.own, tricksettled(), overtrumprisk()};
  const int st = strength();
  const bool noisy = strengthfor(2) < 3;
  std::string best;
  thescores.assign(size_t(n), 0.0f);
  const int pos = trickai::bestcandidate(n, central::cg().gs.gamecount, c.seat, [&](int i, std::string&) {
    double S = basescore(c, i, nullptr);
    // The score into the table of scores.
    thescores[size_t(i - 1)] = float(S);
    // Noise.
    if (noisy) {
      if (st == 1) S += gtool::gamerandom().below(70) - 35;
      if (st == 2) S += gtool::gamerandom().below(40) - 20;
    }
    return double(float(S));
  }, best);
  // The chosen candidate's trace (none when no score beat the floor and the default stands).
  if (!best.empty()) basescore(c, pos, &best);
  thetrace = best;
  return pos;
}

const std::vector<float>& lastscores() { return thescores; }
const std::string& lasttrace() { return thetrace; }

}  // namespace doppelkopfki
