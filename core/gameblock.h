#pragma once
// The region of game blocks inside the game state: every game keeps the record of its
// running game in a block type of its own folder and reaches it through gameblock<B>(g).
// The region knows no game: a block type takes the next free place the first time any game
// state asks for it, is default-constructed there on first access, and goes with the state
// when it is copied (a saved game's image, the state check of a network game).
#include <cstddef>
#include <atomic>
#include <memory>
#include <type_traits>
#include <vector>

namespace central {

struct TGameState;

// How the region makes, copies and frees one block type.
struct TBlockType {
  void* (*make)() = nullptr;
  void* (*copy)(const void*) = nullptr;
  void (*free)(void*) = nullptr;
};

// The place of a block type in every region; the same type always gets the same place
// within one run.
int blockplace(const TBlockType& type);

class TBlockRegion {
 public:
  TBlockRegion() = default;
  TBlockRegion(const TBlockRegion& other);
  TBlockRegion& operator=(const TBlockRegion& other);
  TBlockRegion(TBlockRegion&& other) noexcept = default;
  TBlockRegion& operator=(TBlockRegion&& other) noexcept = default;
  ~TBlockRegion() = default;

  // The block at `place`, made on first access. The games read their blocks in their inner
  // loops: a block already made is found without a call.
  [[gnu::always_inline]] void* at(int place) {
    if (size_t(place) < slots_.size())
      if (void* p = slots_[size_t(place)].get()) return p;
    return make(place);
  }
  // Drops every block: the next access finds a fresh one.
  void clear() { slots_.clear(); }

 private:
  struct Free {
    void (*free)(void*) = nullptr;
    void operator()(void* p) const {
      if (p && free) free(p);
    }
  };
  void* make(int place);

  std::vector<std::unique_ptr<void, Free>> slots_;
};

template <class B>
const TBlockType& blocktype() {
  static_assert(std::is_default_constructible_v<B> && std::is_copy_constructible_v<B>,
                "a game block is default-constructed on first access and copied with the state");
  static const TBlockType type{
      [] { return static_cast<void*>(new B()); },
      [](const void* p) { return static_cast<void*>(new B(*static_cast<const B*>(p))); },
      [](void* p) { delete static_cast<B*>(p); }};
  return type;
}

// The place of block type B, -1 until its first use asks for one.
template <class B>
inline std::atomic<int> blockplaceof{-1};

// The block of type B in the region `r`. The games read their blocks in their inner loops,
// so a block already made costs a few loads and no call.
template <class B>
[[gnu::always_inline]] inline B& gameblock(TBlockRegion& r) {
  int place = blockplaceof<B>.load(std::memory_order_relaxed);
  if (place < 0) [[unlikely]] {
    place = blockplace(blocktype<B>());
    blockplaceof<B>.store(place, std::memory_order_relaxed);
  }
  return *static_cast<B*>(r.at(place));
}

}  // namespace central
