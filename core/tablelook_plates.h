#pragma once
// Name plates, badges, frames, table styles, picking and the frame's passes, as a game describes them for the table view (core/tablelook.h).
#include <cstdint>
#include <functional>

namespace central {

struct TPlateLook {
};

}  // namespace central
