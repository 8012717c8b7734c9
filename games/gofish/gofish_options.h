#pragma once
// The Go Fish option dialog's rows: their entries, and the elements the rules read at a new
// match (a part of the world, set when the dialog is made).
#include <cstdint>
#include <string>
#include <vector>

namespace gofish {

struct TOptionElements {
  int32_t rounds = 0;
  int32_t points = 0;
  int32_t cards = 0;
  int32_t pairs = 0;
  int32_t emptyhand = 0;
  int32_t seats = 0;  // the player count, 2 to 6
};
TOptionElements& optionelements();

inline const std::vector<std::string>& roundentries() {
  static const std::vector<std::string> e = {"1 Runde",    "2 Runden",   "3 Runden",   "6 Runden",    "9 Runden",
                                             "10 Runden",  "12 Runden",  "15 Runden",  "18 Runden",   "20 Runden",
                                             "25 Runden",  "30 Runden",  "36 Runden",  "50 Runden",   "100 Runden",
                                             "Keine Grenze"};
  return e;
}
inline const std::vector<std::string>& pointentries() {
  static const std::vector<std::string> e = {"10 Punkte",  "20 Punkte",  "30 Punkte",  "40 Punkte",  "50 Punkte",
                                             "75 Punkte",  "100 Punkte", "150 Punkte", "200 Punkte", "Keine Grenze"};
  return e;
}
inline const std::vector<std::string>& cardentries() {
  static const std::vector<std::string> e = {"5 Karten", "6 Karten", "7 Karten", "8 Karten", "9 Karten"};
  return e;
}
inline const std::vector<std::string>& seatentries() {
  static const std::vector<std::string> e = {"2 Spieler", "3 Spieler", "4 Spieler", "5 Spieler", "6 Spieler"};
  return e;
}
inline const std::vector<std::string>& emptyentries() {
  static const std::vector<std::string> e = {"Nicht nachziehen", "1 Karte nachziehen", "Startkartensatz nachziehen",
                                             "Spiel ist beendet"};
  return e;
}

// The entry at top index i (1-based) of a list; empty outside.
inline std::string entry(const std::vector<std::string>& list, int i) {
  return i >= 1 && i <= int(list.size()) ? list[size_t(i - 1)] : std::string();
}

// The block's options from the chosen entries (top indices, 1-based): rounds, points, cards,
// the pairs box, the empty-hand rule; six players deal at most eight cards.
void applyoptions(int rounds, int points, int cards, bool pairs, int emptyhand, int players);

}  // namespace gofish
