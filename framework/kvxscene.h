#pragma once
// A dialog whose background the application draws inside its 3-D scene, under pictures it
// lays on top of it (the last-trick panel under the last trick's cards): the frame's own
// dialog pass then draws only that dialog's elements. 0 while there is none.
#include <cstdint>

namespace korvex {

int32_t& scenedialog();

}  // namespace korvex
