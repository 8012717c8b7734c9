#pragma once
// Seats, stacks and piles: where they lie and how they turn per view, as a game describes them for the table view (core/tablelook.h).
#include <cstdint>
#include <functional>

namespace central {

struct TSeatLook {
};

}  // namespace central
