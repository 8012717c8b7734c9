// The developer traces of the Doppelkopf parties: what each seat knows or guesses of the
// others, and how well the guesses hit. They only read the game and are kept while the
// program runs in developer mode; the developer panel shows them.
#include <string>
#include <vector>

#include "core/central.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"

namespace doppelkopf {

namespace {

using table::block;
using table::seats;

// Anything but Re or Kontra becomes a blank, not an empty text, so every field of a table line
// stays equally wide.
std::string partyletter(int party) { return party == pRe ? "R" : party == pKontra ? "K" : " "; }

}  // namespace

// One record for the whole program, held by the world. The counters in it add up over calls until
// resettraces replaces the record.
TPartyTrace& partytrace() { return central::world().part<TPartyTrace>(); }

bool tracing() {
  const korvex::TKVXApplication* app = central::links().app;
  return app && app->developerswitch();
}

void resettraces() { partytrace() = TPartyTrace{}; }

// Writes one line per viewer, seats 1..4 from left to right, with the viewer's own seat in
// brackets. If viewer 1 is Re and knows only that seat 2 is Kontra, the line starts "[R], K ,".
// Each call replaces the lines of the one before.
void tracepartytable() {
  TPartyTrace& t = partytrace();
  for (int viewer = 1; viewer <= seats; ++viewer) {
    std::string line;
    for (int seat = 1; seat <= seats; ++seat) {
      const std::string c = partyletter(parteievt(seat, viewer));
      if (seat > 1) line += ",";
      line += seat == viewer ? "[" + c + "]" : " " + c + " ";
    }
    t.table[size_t(viewer)] = line;
  }
}

// Adds one sample for each viewer and seat whose party the viewer does not know for certain, then
// rewrites the text from the running totals. With 2 unknown, 5 right and 1 wrong, the three shares
// are taken of 8.
void tracepartyguesses() {
  TPartyTrace& t = partytrace();
  const central::TDoppelkopfBlock& b = block();
  for (int viewer = 1; viewer <= seats; ++viewer)
    for (int seat = 1; seat <= seats; ++seat) {
      if (b.parties[viewer].known[seat] != pUnknown) continue;
      const int guess = b.parties[viewer].assumed[seat];
      // One comparison covers both parties: a Kontra guess is right if the seat is Kontra, a Re
      // guess if it is not.
      if (guess != pRe && guess != pKontra) {
        ++t.unknown;
      } else if ((guess == pKontra) == iskontra(seat)) {
        ++t.right;
      } else {
        ++t.wrong;
      }
    }
  const int64_t all = t.unknown + t.right + t.wrong;
  const auto part = [all](const char* label, int64_t n) {
    return label + percenttext(n, all, 2) + " (" + std::to_string(n) + ")";
  };
  t.guesses = part("Unknown: ", t.unknown) + ", " + part("Richtig: ", t.right) + ", " + part("Falsch: ", t.wrong);
}

// Measures a guess against what the guessed seat knows of itself, where tracepartyguesses asks
// iskontra. Pairs in which either side has no clear party are left out, so there is no count of
// unknowns here.
void traceestimates() {
  TPartyTrace& t = partytrace();
  const central::TDoppelkopfBlock& b = block();
  for (int viewer = 1; viewer <= seats; ++viewer)
    for (int seat = 1; seat <= seats; ++seat) {
      if (seat == viewer || b.parties[viewer].known[seat] != pUnknown) continue;
      const int guess = b.parties[viewer].assumed[seat];
      const int own = b.parties[seat].known[seat];
      if ((guess != pRe && guess != pKontra) || (own != pRe && own != pKontra)) continue;
      ++(guess == own ? t.estright : t.estwrong);
    }
  t.estimates = "Richtig: " + std::to_string(t.estright) + " Falsch:" + std::to_string(t.estwrong);
}

// Texts not written yet are still empty and are skipped, so the panel gets between none and six
// lines.
std::vector<std::string> developertraces() {
  const TPartyTrace& t = partytrace();
  std::vector<std::string> lines;
  for (int viewer = 1; viewer <= seats; ++viewer)
    if (!t.table[size_t(viewer)].empty()) lines.push_back(t.table[size_t(viewer)]);
  if (!t.guesses.empty()) lines.push_back(t.guesses);
  if (!t.estimates.empty()) lines.push_back(t.estimates);
  return lines;
}

}  // namespace doppelkopf
