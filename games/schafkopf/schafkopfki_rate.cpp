// The Schafkopf strategy evaluator: a score for every candidate from its trick chance, the
// trick's value and the card's keep value; the best candidate is played.
#include "core/central.h"
#include "core/gtool.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"
#include "games/schafkopf/schafkopfki_knowledge.h"
#include "games/schafkopf/schafkopfki_play.h"
#include "games/trickai/trickai_prob.h"

namespace schafkopfki {

namespace {

using schafkopf::table::block;
using trickai::rnd;

std::string item(int amount, const char* label) { return "#" + std::to_string(amount) + label; }

// Bettel and Ramsch: the seat wants the trick to go elsewhere (1 - P is the chance of that).
int bettelscore(const THand& cands, int i, const trickai::TTrickChance& r, std::string& trace) {
  const trickai::TKnowledge& k = game().knowledge();
  const double P = r.chance;
  const double T = r.trickvalue;
  const int kk = r.chance >= 0.999f ? 11 : 10;
  const int against = -rnd(kk * P * T);
  const int wanted = rnd(11 * (1 - P) * T);
  trace += item(against, "_win(-)") + item(wanted, "_win(+)");
  const int base = against + wanted + rnd(r.keep);
  if (block().contract.kind != schafkopf::kBettel) return base;

  const TCard x = cands.k[i];
  const int prio = gtool::prlwert(x);
  const int d = block().declarer;
  const int seat = k.own;
  int s = rnd(10000 * (1 - P)) + 110 * game().unseenlower(x, true) + prio;
  if (seat == d) return s;
  const THand& trick = block().trick;
  if (k.trickcount == 0) return rnd(10000 * (1 - P));
  const bool declarerbehind = k.trickcount == 2 &&
                              (schafkopf::seatbefore(seat, 1) == d || schafkopf::seatbefore(seat, 2) == d) &&
                              schafkopf::trickwinner(trick) != d;
  if (r.chance > 0.97f || k.trickcount == 3 || declarerbehind || cardclass(x) != cardclass(trick.k[1]) ||
      r.chance < 0.1f)
    s += 100 * prio;
  else
    s += 100 * (20 - prio);
  return s;
}

}  // namespace

int ratecards(const THand& cands, const trickai::TChanceTable& table) {
  const trickai::TKnowledge& k = game().knowledge();
  const int seat = k.own;
  const bool bettelramsch = schafkopf::isbettelorramsch();
  const int st = strength();
  std::string summary = ">";
  const int n = std::min<int>(cands.anz, 12);
  TTraces& tr = edittraces();
  std::string best;
  const int pos = trickai::bestcandidate(n, central::cg().gs.gamecount, seat, [&](int i, std::string& trace) {
    const trickai::TTrickChance& r = table[i];
    if (bettelramsch) return double(bettelscore(cands, i, r, trace));
    const double P = r.chance;
    const double T = r.trickvalue;
    // A trick counts in the seat's favour only above P = 0.6.
    const int plus = rnd(10 * P * T);
    const int minus = -rnd((1.08 - P) * 12.5 * T);
    int s = plus + minus;
    trace += item(plus, "_win(+)") + item(minus, "_win(-)");
    const double m = r.chance > 0.7f ? 2.0 : r.chance > 0.6f ? 1.6 : r.chance > 0.5f ? 1.3 : 1.0;
    const int loss = -rnd(m * double(r.keep));
    s += loss;
    trace += item(loss, "_verlust");
    const int z = trickai::gambleamount(r.chance, r.trickvalue, r.lowerpoints);
    s += z;
    if (z != 0) trace += item(z, " zock");
    summary += "," + std::to_string(s);
    // A ten or an ace thrown into a trick that is lost anyway.
    const TCard x = cands.k[i];
    if (r.chance < 0.2f && (x.rank == typen::r10 || x.rank == typen::rAce)) s -= 20 * schafkopf::cardpoints(x);
    if (st == 1) s += gtool::gamerandom().below(70) - 35;
    if (st == 2) s += gtool::gamerandom().below(40) - 20;
    return double(s);
  }, best);
  tr.summary[seat] = summary;
  tr.best = std::to_string(seat) + best;
  return pos;
}

}  // namespace schafkopfki
