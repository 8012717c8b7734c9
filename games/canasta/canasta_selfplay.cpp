// Canasta's self-play: from game to game another number of seats, with and without sides, and
// the rule options in turn; and the check of each finished hand from what lies on the table.
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/k12container.h"
#include "platform/sys/log.h"
#include "games/canasta/canasta.h"

namespace canasta {

namespace {

struct TSeating {
  int players;
  bool teams;
};
constexpr TSeating seatings[] = {{2, false}, {3, false}, {4, false}, {4, true}, {6, false}, {6, true}};
constexpr int seatingcount = int(sizeof seatings / sizeof seatings[0]);

int held(int stack) { return glu::stacks()[stack].anz; }

// Every card of the packs lies in one place, and the table holds exactly the melds' cards.
std::string checkcards() {
  const int n = playercount();
  int cards = held(stock) + held(table) + held(pile);
  for (int s = 1; s <= 6; ++s) {
    if (s > n && held(s) != 0) return "Platz " + std::to_string(s) + " spielt nicht mit, hält aber Karten";
    if (s <= n) cards += held(s);
  }
  const int packs = block().packs;
  if (cards != 54 * packs) return "Karten: " + std::to_string(cards) + " statt " + std::to_string(54 * packs);
  int melded = 0;
  THand meld;
  for (int m = 1; m <= central::maxmelds; ++m) {
    central::k12().meldinto(m, meld);
    melded += meld.anz;
  }
  if (melded != held(table))
    return "Meldungen: " + std::to_string(melded) + " Karten, auf dem Tisch " + std::to_string(held(table));
  return "";
}

// Every meld is valid, and a side has one meld of each rank (threes aside).
std::string checkmelds() {
  for (int seat = 1; seat <= playercount(); ++seat) {
    if (sideof(seat) != seat) continue;
    const THand ids = sidemelds(seat);
    bool seen[15] = {};
    for (int i = 1; i <= ids.anz; ++i) {
      const THand m = meldcards(ids.k[i].tag);
      if (!isvalidmeld(m)) return "ungültige Meldung " + std::to_string(ids.k[i].tag) + " der Seite " + std::to_string(seat);
      const int rank = meldrank(m);
      if (rank == typen::r3) continue;
      if (rank >= 1 && rank <= 14 && seen[rank])
        return "zwei Meldungen vom Rang " + std::to_string(rank) + " der Seite " + std::to_string(seat);
      if (rank >= 1 && rank <= 14) seen[rank] = true;
    }
  }
  return "";
}

// The hand's points are the sides' scores recomputed; partners score alike.
std::string checkpoints(const central::TGameResult& r) {
  for (int seat = 1; seat <= playercount(); ++seat) {
    std::string text;
    const int points = scoreside(seat, text);
    if (points != r.points[seat])
      return "Platz " + std::to_string(seat) + ": " + std::to_string(r.points[seat]) + " Punkte statt " +
             std::to_string(points);
    for (int other = 1; other < seat; ++other)
      if (sameteam(seat, other) && r.points[other] != r.points[seat])
        return "Partner " + std::to_string(other) + " und " + std::to_string(seat) + " punkten verschieden";
  }
  return "";
}

}  // namespace

void selfplayoptions(int index) {
  central::TCanastaBlock& b = block();
  central::TGameState& g = central::cg().gs;
  const TSeating seating = seatings[index % seatingcount];
  // Each option keeps its value for a number of rounds of the seatings, a different number
  // each, so that every seating meets every option on and off.
  const int round = index / seatingcount;
  if (index == 0)
    for (int s = 1; s <= 6; ++s) g.score[s] = 0;
  glu::playercount() = seating.players;
  central::cg().players = seating.players;
  b.teamplay = seating.teams ? 1 : 0;
  b.packs = seating.players < 4 ? 2 : 2 + (round / 3) % 2;
  b.wildcanastas = uint8_t(round % 2);
  b.alwaysfrozen = uint8_t((round / 2) % 2);
  b.negativewithout = uint8_t((round / 4) % 2);
  b.redalwayspositive = uint8_t((round / 8) % 2);
  b.drawcount = 1 + (round / 5) % 2;
  b.startcards = round % 4 == 3 ? 8 + round % 9 : 0;
  b.firstdealer = 1 + index % 7;
  b.nextdealer = 1 + round % 7;
  b.gamelimit = 99999;
  b.pointlimit = 0;
  b.cardsperhand = defaultdeal();
  if (g.dealer > seating.players) g.dealer = seating.players;
  if (g.akspieler > seating.players) g.akspieler = seating.players;
}

std::string selfplaycheck(const central::TGameResult& r) {
  std::string problem = checkcards();
  if (problem.empty()) problem = checkmelds();
  if (problem.empty()) problem = checkpoints(r);
  for (const std::string& text : sys::recent_reports())
    if (problem.empty() && (text.find("ATTENTION!") != std::string::npos || text.find("Logikfehler") != std::string::npos))
      problem = text;
  return problem;
}

}  // namespace canasta
