#pragma once
// The world: every mutable object of the core and the games in one place. The game object
// `cg`, the table's stacks and the move queue, the random generators and value tables, the
// meld table, the network, music, sound and speech units, and the state of single units and
// games (their parts) live in one TWorld. The program has one world, made at start; a test
// may make more and switch between them on one thread (useworld), e.g. a deal of Schafkopf in
// one world and a deal of Doppelkopf in another, alternating.
//
// The objects are reached through accessors of their old names, which all go through the
// current world: central::cg(), glu::stacks(), gtool::gamerandom(), ... They are inline: the
// self-play reads them in its innermost loops.
//
// The current world is one pointer for the whole process, not one per thread: the units
// outside the world (the table view, the framework, the window) are not per thread either.
//
// The headers whose objects live here include this one at their end, so a unit that
// includes core/glu.h finds glu::stacks() as before.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/central.h"
#include "core/gtool.h"
#include "core/k12container.h"
#include "core/typen.h"
#include "platform/sys/errors.h"

namespace central {

class TNetPort;
class TSCReader;
class TSoundContainer;
class TMPThread;

// The next free number of a part type (core/world.cpp).
size_t newpartnumber();
// The number of part type T, given on its first use; the same for every world.
template <class T>
size_t partnumber() {
  static const size_t number = newpartnumber();
  return number;
}

class TWorld {
 public:
  TWorld();
  ~TWorld();
  TWorld(const TWorld&) = delete;
  TWorld& operator=(const TWorld&) = delete;

  // --- the game object and the controller's clocks (core/central.h, core/controller.h)
  TCG cg;
  uint8_t screenmode = 0;
  const typen::THand* skattrick = nullptr;
  uint64_t dealtime = 0;
  uint64_t hudtime = 0;
  // Set while the rules step or a computer turn runs (core/controller.cpp).
  bool stepbusy = false;

  // --- the table's stacks and the move queue (core/glu.h)
  typen::Arr<typen::TSpieler, 1, typen::maxstacks> stacks;
  typen::Arr<typen::TSpieler, 1, typen::maxstacks> startstacks;
  int32_t playercount = 0;
  typen::Arr<typen::TMoveEntry, 1, typen::maxslots> movequeue;
  int32_t movecount = 0;
  uint8_t aStatus = 0;
  uint8_t bjdealing = 0;
  int32_t hovercard = 0;
  int32_t pickedstack = 0;
  int32_t pickedslot = 0;

  // --- random generators and card tables (core/gtool.h, core/skat_1.h)
  gtool::TRandom gamerandom;
  gtool::TRandom cosmeticrandom;
  gtool::TValueTab valuetab{};
  gtool::TValueTab valuetab0{};
  typen::Arr<int32_t, 1, 15> cardvalues{};
  typen::Arr<double, 1, 15> rankweights{};

  // --- the meld table (core/k12container.h)
  Tk12Container k12;

  // --- network, speech reader, music thread, sound container
  std::unique_ptr<TNetPort> netport;
  std::unique_ptr<TSCReader> screader;
  std::unique_ptr<TMPThread> mpthread;
  std::unique_ptr<TSoundContainer> soundcontainer;

  // The part of type T: the state a unit or a game keeps for itself, made (default-constructed)
  // on first use and gone with the world. The core never names a game's part type.
  template <class T>
  T& part() {
    const size_t n = partnumber<T>();
    if (n >= parts_.size()) parts_.resize(n + 1);
    Part& p = parts_[n];
    if (!p.object) p = Part{new T(), [](void* o) { delete static_cast<T*>(o); }};
    return *static_cast<T*>(p.object);
  }

 private:
  struct Part {
    void* object = nullptr;
    void (*destroy)(void*) = nullptr;
  };
  std::vector<Part> parts_;
};

// The current world; the program's own until useworld names another.
inline TWorld* g_world = nullptr;

// The current world (made at first use when there is none).
TWorld& firstworld();
[[gnu::always_inline]] inline TWorld& world() { return g_world ? *g_world : firstworld(); }
// Makes `w` the current world; answers the one that was current.
TWorld& useworld(TWorld& w);
// The current world in place made anew (core/world.cpp); resetworld does that and more.
void renewworld();
// The current world back to its start (a fresh world in its place) and the program-wide
// registries cleared: no game records, no state blocks, no links to the outside. The one
// reset of the core and the games.
void resetworld();

// --- accessors of the world's objects, under their old names ----------------------------
[[gnu::always_inline]] inline TCG& cg() { return world().cg; }
[[gnu::always_inline]] inline uint8_t& screenmode() { return world().screenmode; }
[[gnu::always_inline]] inline const typen::THand*& skattrick() { return world().skattrick; }
[[gnu::always_inline]] inline uint64_t& dealtime() { return world().dealtime; }
[[gnu::always_inline]] inline uint64_t& hudtime() { return world().hudtime; }
[[gnu::always_inline]] inline Tk12Container& k12() { return world().k12; }
[[gnu::always_inline]] inline std::unique_ptr<TNetPort>& netport() { return world().netport; }
[[gnu::always_inline]] inline std::unique_ptr<TSCReader>& screader() { return world().screader; }
[[gnu::always_inline]] inline std::unique_ptr<TMPThread>& mpthread() { return world().mpthread; }
[[gnu::always_inline]] inline std::unique_ptr<TSoundContainer>& soundcontainer() { return world().soundcontainer; }

// The block of type B of the game object's state cg.gs (core/gameblock.h).
template <class B>
[[gnu::always_inline]] inline B& cgblock() {
  return gameblock<B>(cg().gs);
}

}  // namespace central

namespace glu {
[[gnu::always_inline]] inline auto& stacks() { return central::world().stacks; }
[[gnu::always_inline]] inline auto& startstacks() { return central::world().startstacks; }
[[gnu::always_inline]] inline int32_t& playercount() { return central::world().playercount; }
[[gnu::always_inline]] inline auto& movequeue() { return central::world().movequeue; }
[[gnu::always_inline]] inline int32_t& movecount() { return central::world().movecount; }
[[gnu::always_inline]] inline uint8_t& aStatus() { return central::world().aStatus; }
[[gnu::always_inline]] inline uint8_t& bjdealing() { return central::world().bjdealing; }
[[gnu::always_inline]] inline int32_t& hovercard() { return central::world().hovercard; }
[[gnu::always_inline]] inline int32_t& pickedstack() { return central::world().pickedstack; }
[[gnu::always_inline]] inline int32_t& pickedslot() { return central::world().pickedslot; }
[[gnu::always_inline]] inline typen::TSpieler& stackat(int n) {
  if (n < 0) {
    sys::checkrange(-n, 1, typen::maxstacks, "mirror stack");
    return startstacks()[-n];
  }
  sys::checkrange(n, 1, typen::maxstacks, "stack");
  return stacks()[n];
}
// Inline: every card move asks it of its card.
[[gnu::always_inline]] inline int queuedentry(int s, int i) {
  if (i < 1 || i > typen::maxslots) return 0;
  const typen::TCardMotion& m = stackat(s).slot[i].motion;
  const int q = m.queuepos;
  if (!m.active || q < 1 || q > movecount()) return 0;
  const typen::TMoveEntry& e = movequeue()[q];
  return e.src == s && e.srcidx == i ? q : 0;
}
}  // namespace glu

namespace gtool {
[[gnu::always_inline]] inline TRandom& gamerandom() { return central::world().gamerandom; }
[[gnu::always_inline]] inline TRandom& cosmeticrandom() { return central::world().cosmeticrandom; }
[[gnu::always_inline]] inline TValueTab& valuetab() { return central::world().valuetab; }
[[gnu::always_inline]] inline TValueTab& valuetab0() { return central::world().valuetab0; }
}  // namespace gtool

namespace skat_1 {
[[gnu::always_inline]] inline auto& cardvalues() { return central::world().cardvalues; }
[[gnu::always_inline]] inline auto& rankweights() { return central::world().rankweights; }
}  // namespace skat_1
