#include "core/world.h"

#include <atomic>
#include <new>

#include "core/mpthread.h"
#include "core/netport.h"
#include "core/screader.h"
#include "core/soundcontainer.h"

namespace central {

size_t newpartnumber() {
  static std::atomic<size_t> next{0};
  return next++;
}

TWorld::TWorld() = default;

TWorld::~TWorld() {
  // The parts go first, newest first: a part may still read the objects above.
  for (size_t n = parts_.size(); n-- > 0;)
    if (parts_[n].object) parts_[n].destroy(parts_[n].object);
}

TWorld& firstworld() {
  static TWorld program;
  if (!g_world) g_world = &program;
  return *g_world;
}

TWorld& useworld(TWorld& w) {
  TWorld& was = world();
  g_world = &w;
  return was;
}

void renewworld() {
  TWorld& w = world();
  w.~TWorld();
  new (&w) TWorld();
}

}  // namespace central
