#pragma once
// How a Schafkopf computer seat chooses the card it plays: the trick chance of every card it
// may play, the strategy evaluator that scores them, and the lead rules with their small
// card selectors. All of it reads the working knowledge of the seat to move
// (schafkopfki_knowledge.h).
#include <string>

#include "core/typen.h"
#include "games/trickai/trickai_rate.h"

namespace schafkopfki {

using typen::TCard;
using typen::THand;

// The card the seat to move plays now: one of the rules' playable cards, with its tag (the
// card's slot in the seat's stack), ready to be posted. Builds the seat's knowledge first.
// Returns the empty card only when the seat may play nothing.
TCard choosecard();

// The candidates are the rules object's (game().candidates(out)): the playable cards of the
// snapshot, highest priority first.

// Fills records 1..candidates.anz for the seat to move (the knowledge built for it).
void trickchances(const THand& candidates, trickai::TChanceTable& table);
// The strategy evaluator: the position 1..n of the candidate to play.
int ratecards(const THand& candidates, const trickai::TChanceTable& table);

// The lead selectors are the shared ones of the rules object (game().picktrump(candidates)).

// What the last decisions left for the developer display: per seat the evaluator's summary
// (">,S1,S2,..." or "#" after a lead), the best candidate's trace with its seat, the lead
// score (-1 when no scored lead was played) and the reason of the last choice.
struct TTraces {
  typen::Arr<std::string, 1, 4> summary;
  std::string best;
  float leadscore = -1;
  std::string decision;
};
const TTraces& traces();
// The same for the unit's own files, which write them.
TTraces& edittraces();

}  // namespace schafkopfki
