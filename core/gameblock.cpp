/*
 * Numbers the block types and makes, copies and looks up the blocks stored under those numbers.
 * One locked list serves all regions; a region's own slots have no lock. A slot's index is its
 * type's place, which leads back to the functions for that block.
 */
#include "core/gameblock.h"

#include <mutex>

namespace central {

namespace {

// The block types in the order of their places, and the lock around them.
struct TPlaces {
  std::mutex mutex;
  std::vector<const TBlockType*> list;
};

TPlaces& places() {
  static TPlaces places;
  return places;
}

// The lock ends with this call, so a block's constructor run afterwards may itself ask for a
// place.
const TBlockType* typeat(int place) {
  std::lock_guard<std::mutex> lock(places().mutex);
  return places().list.at(size_t(place));
}

}  // namespace

int blockplace(const TBlockType& type) {
  std::lock_guard<std::mutex> lock(places().mutex);
  auto& list = places().list;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == &type) return int(i);
  // Entries are only appended, so a place stays valid as an index.
  list.push_back(&type);
  return int(list.size() - 1);
}

TBlockRegion::TBlockRegion(const TBlockRegion& other) { *this = other; }

TBlockRegion& TBlockRegion::operator=(const TBlockRegion& other) {
  if (this == &other) return *this;
  // Copies gather apart from slots_, so a copy that throws leaves the target unchanged.
  std::vector<std::unique_ptr<void, Free>> copied;
  copied.reserve(other.slots_.size());
  for (size_t i = 0; i < other.slots_.size(); ++i) {
    const void* p = other.slots_[i].get();
    // An empty slot still takes its position, or later blocks would shift to wrong places.
    if (!p) {
      copied.emplace_back(nullptr, Free{});
      continue;
    }
    const TBlockType* type = typeat(int(i));
    copied.emplace_back(type->copy(p), Free{type->free});
  }
  slots_ = std::move(copied);
  return *this;
}

void* TBlockRegion::make(int place) {
  if (size_t(place) >= slots_.size()) slots_.resize(size_t(place) + 1);
  auto& slot = slots_[size_t(place)];
  if (!slot) {
    const TBlockType* type = typeat(place);
    slot = std::unique_ptr<void, Free>(type->make(), Free{type->free});
  }
  return slot.get();
}

}  // namespace central
