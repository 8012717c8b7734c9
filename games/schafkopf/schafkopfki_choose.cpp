// The Schafkopf card choice: following (and every card of a Bettel or Ramsch) by the trick
// chances and the evaluator; leading by the lead-win chance, the seat's strength and a few
// card selectors.
#include <cmath>

#include "core/central.h"
#include "core/gtool.h"
#include "core/skat_1.h"
#include "core/world.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"
#include "games/schafkopf/schafkopfki_knowledge.h"
#include "games/schafkopf/schafkopfki_play.h"
#include "games/trickai/trickai_pick.h"
#include "games/trickai/trickai_prob.h"

namespace schafkopfki {

namespace {

using schafkopf::table::block;
using trickai::trumpclass;

// The computer players' traces, the current world's.
struct TTracesPart {
  TTraces traces;
};
TTraces& thetraces() { return central::world().part<TTracesPart>().traces; }

bool trump(TCard c) { return game().istrump(c); }
bool tenorace(TCard c) { return c.rank == typen::r10 || c.rank == typen::rAce; }

// The lead in a normal game: the best lead-win chance, with the trump rules of a lone player
// and of the Re side of a Sauspiel. Position 1..n and its score.
int scoredlead(const THand& cands, float& best) {
  const trickai::TKnowledge& k = game().knowledge();
  const int kind = block().contract.kind;
  const int o = game().owntrumps();
  const int u = game().unseentrumps();
  const bool heartsout = skat_1::contains(k.unseen, skat_1::makecard(typen::rAce, typen::sHearts)) ||
                         skat_1::contains(k.unseen, skat_1::makecard(typen::r10, typen::sHearts));
  const bool soloplayer = k.lone && k.own == lonedeclarer() && kind >= schafkopf::kSolo && kind <= schafkopf::kFarbgeier;
  const bool reside = kind == schafkopf::kSauspiel && schafkopf::parteievt(k.own, k.own) == schafkopf::pRe;
  best = -1;
  int pos = 0;
  for (int i = 1; i <= cands.anz; ++i) {
    const TCard x = cands.k[i];
    float v = game().probleadwins(x);
    const double points = schafkopf::cardpoints(x);
    const double prio = gtool::prlwert(x);
    if (trump(x) && soloplayer && o >= 0.45 * u && u >= 1 && !tenorace(x)) {
      v = float(v >= 0.5f ? 0.95 + points / 20 + prio / 100 : 0.95 - points / 20 - prio / 100);
    } else if (trump(x) && reside && o >= 0.46 * u && u >= 1 && !tenorace(x)) {
      if (v < 0.5f)
        v = float(heartsout ? 0.95 + points / 50 : 0.95 - points / 50);
      else if (v >= 0.85f)
        v = 1.0f;
      else if (u <= 2 && o >= 2)
        v = float(1 - points / 50);
    } else if (trump(x)) {
      v = 0;
    }
    if (v > best) {
      best = v;
      pos = i;
    }
  }
  return pos;
}

}  // namespace

const TTraces& traces() { return thetraces(); }
TTraces& edittraces() { return thetraces(); }

// --- the choice ----------------------------------------------------------------------------------

TCard choosecard() {
  buildknowledge(0);
  const trickai::TKnowledge& k = game().knowledge();
  THand cands;
  game().candidates(cands);
  if (cands.anz < 1) return TCard{};
  const int n = std::min<int>(cands.anz, 12);
  TTraces& tr = thetraces();
  const int seat = k.own;
  tr.summary[seat].clear();
  tr.best.clear();
  tr.decision.clear();
  // By default a card at random.
  int pick = gtool::gamerandom().below(n) + 1;

  // Following, and every card of a Bettel or a Ramsch: the evaluator decides.
  if (k.trickcount > 0 || schafkopf::isbettelorramsch()) {
    trickai::TChanceTable table;
    trickchances(cands, table);
    pick = ratecards(cands, table);
    tr.decision = std::to_string(trickai::rnd(100.0 * table[pick].chance)) + "% - " + table[pick].reason;
    return cands.k[pick];
  }

  // Leading a normal game.
  const int st = strength();
  tr.leadscore = -1;
  float best = -1;
  const int scored = scoredlead(cands, best);
  const int lone = lonedeclarer();
  // A lead scored well enough is played; else the lone declarer's trump or cheapest card,
  // the partner's lead or an open lead by strength.
  if ((best > 0.9f && st == 3) || (best > 0.7f && st == 2) || (best > 0.4f && k.partnerbelieflast && st >= 2)) {
    pick = scored;
    tr.leadscore = best;
  } else if (k.own == lone) {
    if (game().trumpleadfits())
      pick = game().picktrump(cands);
    else
      pick = game().pickcheapest(cands, true);
  } else if (st >= 2) {
    if (k.partnerbelieflast) {
      pick = st == 3 ? game().partnerlead(cands) : game().picklowest(cands);
    } else {
      pick = game().openlead(cands);
    }
  }
  // Against a lone player nobody leads a trump.
  if (k.lone && k.own != lone && trump(cands.k[pick])) pick = game().picklowest(cands);
  // The trace of the lead.
  for (int s = 1; s <= 4; ++s) tr.summary[s] = "#";
  tr.decision = "Ausspiel " + std::to_string(pick);
  return cands.k[pick];
}

}  // namespace schafkopfki
