#pragma once
// The Go Fish computer players: one object, TGoFishAI, watches every card that moves and keeps
// a memory of which seat is likely to hold which rank; a seat on turn hands the decision to its
// strategy, a TFishPlayer (beginner or normal) or a TFishProPlayer.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/icardai.h"
#include "core/typen.h"

namespace gofishki {

// Per seat 1..7 and rank place 1..13 (2 to ace): above 0 cards of the rank were seen going to
// the seat; 0 nothing known or the seat denied it; -100000 denied with the stock empty.
struct TMemory {
  std::array<std::array<int32_t, 14>, 8> v{};
  int32_t& at(int seat, int rank) { return v[size_t(seat)][size_t(rank)]; }
  int32_t at(int seat, int rank) const { return v[size_t(seat)][size_t(rank)]; }
};
constexpr int32_t never = -100000;
constexpr size_t memoryfilesize = 7 * 13 * 4;

// The memory file: 7 x 13 little-endian Integers, seat-major; and back. parsememory answers
// false for bytes of another size.
std::string memorybytes(const TMemory& m);
bool parsememory(const std::string& bytes, TMemory& out);

// The rank place with the highest count (among equal ones one at random).
int bestrank(const std::array<int, 14>& counts);
// The seats at the table as a turn's choice reads them: their number, the seat on turn and
// each seat's card count (entry s for seat s).
struct TTable {
  int seats = 0;
  int onturn = 0;
  std::array<int, 8> cards{};
};
TTable tablenow();
// The seat other than the one on turn, holding cards, with a memory value for the rank above
// the candidate's; the candidate stays on equality.
int bestaskseat(const TMemory& m, const TTable& t, int rank, int candidate);

class TFishPlayer : public icardai::TAIPlayer {
 public:
  TFishPlayer(int seat, bool normal) : TAIPlayer(seat), level(normal) {}
  std::string classlabel() const override { return level ? "TFishPlayer (normal)" : "TFishPlayer (beginner)"; }
  // Decides and posts the seat's move with this memory.
  virtual void turn(const TMemory& m);
  bool level = false;  // true normal, false beginner

 protected:
  void evaluate(const TMemory& m);
};

class TFishProPlayer : public TFishPlayer {
 public:
  explicit TFishProPlayer(int seat) : TFishPlayer(seat, false) {}
  std::string classlabel() const override { return "TFishProPlayer"; }
  // Every tenth turn with the real hands as its memory.
  void turn(const TMemory& m) override;
  int32_t turns = 0;
};

// The real hands as a memory: 1 where a seat holds the rank, else never.
TMemory seehands();

class TGoFishAI : public icardai::TAbstractCardAIImpl {
 public:
  TGoFishAI();
  void cleanup() override;
  void karte_bewegt(int tostack, int fromstack, typen::TCard card) override;
  bool savestate(const std::string& filename) override;
  bool loadstate(const std::string& filename) override;
  void play() override;
  void clearmemory();

  TMemory memory;
  std::vector<std::unique_ptr<TFishPlayer>> players;  // entry s - 1 for seat s
  std::vector<int> strengths;                           // the strength each was made for

 private:
  std::unique_ptr<TFishPlayer> makeplayer(int seat, int strength) const;
};

std::unique_ptr<icardai::TAbstractCardAIImpl> createai();

}  // namespace gofishki
