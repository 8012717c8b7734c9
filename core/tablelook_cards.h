#pragma once
// Cards: how they are drawn, laid out and flown between stacks, as a game describes them for the table view (core/tablelook.h).
#include <cstdint>
#include <functional>

namespace central {

struct TCardLook {
};

}  // namespace central
