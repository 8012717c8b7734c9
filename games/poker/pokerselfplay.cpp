// The self-play of Poker: matches one after the other, six computer seats and two, no
// limit, pot limit and fixed limit in turn; and the check of every hand it plays.
#include <memory>
#include <optional>
#include <string>

#include "core/chipseats.h"
#include "core/controller.h"
#include "core/glu.h"
#include "games/poker/clusterer.h"
#include "games/chips/pokerchips.h"
#include "games/poker/pokerflow.h"
#include "games/poker/pokermatch.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"

namespace poker {

namespace {

using central::cg;

std::string seatname(int s) { return "Platz " + std::to_string(s); }

// Places: the seats in the game hold the places 1..k; a seat out holds a place below them,
// and shares it only with the seats that went out in the same hand.
std::string placecheck() {
  const int n = players();
  const int inside = ingamecount();
  for (int s = 1; s <= n; ++s) {
    const central::TPokerSeat& p = seat(s);
    if (p.status != 0) continue;
    if (p.finalplace <= inside || p.finalplace > n)
      return seatname(s) + " ist mit Rang " + std::to_string(p.finalplace) + " ausgeschieden";
    for (int t = s + 1; t <= n; ++t) {
      const central::TPokerSeat& q = seat(t);
      if (q.status != 0) continue;
      if ((q.finalplace == p.finalplace) != (q.eliminated == p.eliminated))
        return seatname(s) + " und " + seatname(t) + " teilen den Rang " +
               (q.finalplace == p.finalplace ? "ohne gemeinsame Runde" : "nicht trotz gemeinsamer Runde");
    }
  }
  return {};
}

}  // namespace

void selfplaytable() {
  central::TGameState& g = cg().gs;
  central::TPokerBlock& b = block();
  if (g.gamecount != 0 && !g.matchover) return;
  // The run's first match (the self-play starts a run at hand 0), or the next one.
  b.match = g.matchover ? uint8_t(b.match + 1) : 0;
  const int m = b.match;
  b.potlimit = m % 3 == 1 ? 1 : 0;
  b.splitlimit = m % 3 == 2 ? 1 : 0;
  b.seats = m % 2 == 0 ? 6 : 2;
  // Short matches: 100 start chips, a big blind of 4, the blinds rising every 7 hands.
  b.startchips = 100;
  b.bigblindstart = 4;
  b.blindinterval = 7;
  b.speed = 1;
  b.testplay = 1;
  cg().players = b.seats;
  glu::playercount() = b.seats;
  // The pre-flop table comes with the program's data.
  bool loaded = false;
  for (uint8_t v : pokerchips::PFPTable) loaded |= v != 0;
  if (!loaded) pokerchips::loadpfp(sys::data_folder());
}

void selfplaylearning(bool on, bool clear) {
  // A program without the user's base (a test, a bench) gets one of its own, with no file.
  if (!pokerki::clusterer) pokerki::clusterer = std::make_unique<pokerki::tClusterer>(std::string(), false);
  pokerki::tClusterer& base = *pokerki::clusterer;
  if (on || clear) base.clearcases();
  base.resetrecording();
  // Learning mode 1: the situations of every seat that wins a hand become cases.
  base.learning = on ? 1 : 0;
  base.mode = on ? 1 : 0;
  base.forgetting = 0;
}

void selfplayshipped() {
  selfplaylearning(false, true);
  // Read once in a process: the runs of a bench or a test take the same bytes.
  static const std::optional<std::string> shipped = sys::read_file(sys::data_folder() + "brain.txt");
  if (!shipped || !pokerki::clusterer->parse(*shipped))
    sys::report("ACHTUNG! Die mitgelieferte Fallbasis \"" + sys::data_folder() + "brain.txt\" fehlt oder ist besch\xE4" "digt");
}

std::string selfplaycheck(const central::TGameResult& result) {
  const central::TPokerBlock& b = block();
  const int n = players();
  int32_t points = 0, chips = pokerchips::pendingvalue(pokerchips::potstack);
  for (int s = 1; s <= n; ++s) {
    points += result.points[s];
    chips += seatchips(s);
    if (result.points[s] != seat(s).winnings - seat(s).stake)
      return seatname(s) + ": Punkte " + std::to_string(result.points[s]) + " statt Gewinn minus Einsatz";
  }
  if (b.refused != 0) return std::to_string(b.refused) + " Z\xFCge abgelehnt";
  if (points != 0) return "die Punkte der Hand ergeben " + std::to_string(points);
  if (chips != n * b.startchips)
    return "Chips der Pl\xE4tze und des Pots: " + std::to_string(chips) + " statt " + std::to_string(n * b.startchips);
  return placecheck();
}

}  // namespace poker
