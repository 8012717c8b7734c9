#pragma once
// The poker computer player's case base: betting situations recorded during a hand, the
// ones a learning mode picks kept as cases, and the look-up of the case nearest to a new
// situation, whose action the computer seat then takes. The base lives in "brain.txt" in
// the user folder: the 10,001 case slots of 20 bytes each, then the case count (200,024
// bytes, little-endian).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/typen.h"

namespace pokerki {

// One betting situation, and with its action a case (20 bytes in the file).
struct TPokerSituation {
  uint8_t chance = 0;     // blended win chance x 2.55
  uint8_t chancea = 0;    // against the seats in the hand
  uint8_t chanceb = 0;    // against the seats at the table
  uint8_t spare3 = 0;
  int16_t pot = 0;        // in big blinds
  int16_t stake = 0;      // the seat's stake in this hand, in big blinds
  int16_t tocall = 0;     // in big blinds
  uint8_t street = 0;     // 0, 3, 4, 6, plus 10 when the amount to call is 0 or more
  uint8_t pressure = 0;   // x 2.55, 255 no pressure
  int16_t expected = 0;   // expected value in chips
  int16_t multiway = 0;   // multiway value in chips
  uint8_t seat = 0;       // 1..6; 0 none pending
  uint8_t spare17 = 0;
  int16_t action = 0;     // -2 fold/check, -1 call, 1..99 raise, 100 all-in, -10 by the rules
};
constexpr size_t situationbytes = 20;
constexpr size_t brainbytes = 200024;
constexpr int caseslots = 10001;
constexpr int recordslots = 101;
constexpr int usedslots = 51;

void writesituation(std::string& buf, size_t off, const TPokerSituation& s);
TPokerSituation readsituation(const std::string& buf, size_t off);

// One term of the distance: (2 (y - x) / scale)^2 + 1, in single precision.
float distanceterm(float scale, float x, float y);

class tClusterer {
 public:
  // Stores the file name; with load reads the base from it (learning off, mode 0).
  tClusterer(const std::string& filename, bool load);
  // Writes the base back to the stored file (unless that file was found damaged).
  ~tClusterer();

  // Reads the base from `name`. Missing: false, the base unchanged. Another size or a count
  // outside 0..10,001: false, the base unchanged, reported, and the stored file is not
  // written over at shut-down.
  bool loadfromfile(const std::string& name);
  // Takes the base from the bytes of a "brain.txt"; false (unchanged) when they are damaged.
  bool parse(const std::string& bytes);
  // The 200,024 bytes of the base.
  std::string image() const;
  // Writes the base to `name` through a temporary file; false (reported) on failure.
  bool savetofile(const std::string& name);

  void clearcases() { count = 0; }
  void resetrecording() { recorded = 0; usedcount = 0; }
  void recordsituation(const TPokerSituation& s);
  void learnrecorded(int key, bool clear);
  void forgetseatcases(int seat);
  void noteusedcase(int index, int seat);
  // The weighted-free distance of two situations, before the noise (equal: -1000).
  int32_t rawdistance(const TPokerSituation& a, const TPokerSituation& b) const;
  // rawdistance with the noise of the active seat's strength.
  int32_t distance(const TPokerSituation& a, const TPokerSituation& b) const;
  // The action of the nearest case (-10 for an empty base); notes the case used. With noise
  // only the cases that may come nearest draw theirs (see the definition).
  int32_t nearestaction(const TPokerSituation& s);

  // The developer panel: its status line, and its buttons "!on", "!off", "!pon", "!poff",
  // "!reset", "!save".
  std::string statustext() const;
  void panelbutton(const std::string& caption);

  // Fields.
  typen::Arr<TPokerSituation, 0, recordslots - 1> recording;
  int32_t recorded = 0;
  std::vector<TPokerSituation> cases;  // 10,001 slots
  int32_t count = 0;
  std::string filename;
  uint8_t learning = 0;
  uint8_t forgetting = 0;
  int32_t mode = 0;  // 0 off, 1 winners, 2 seat 1, 3 seat 1 when it won, 4 forget losers' cases
  struct TUsed {
    int32_t index = 0, seat = 0;
  };
  typen::Arr<TUsed, 0, usedslots - 1> used;
  int32_t usedcount = 0;
  bool keepfile = false;  // the stored file was damaged: never written over
  std::vector<int32_t> scratch;  // the look-up's distances before the noise
};

// The case base of the running program (made at start-up, saved and freed at shut-down).
extern std::unique_ptr<tClusterer> clusterer;

// The situation of the move being decided and the one recorded with its action.
extern TPokerSituation currentsituation;
extern TPokerSituation recordedsituation;

}  // namespace pokerki
