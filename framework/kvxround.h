#pragma once
// The rounding every measure of the dialog layout and drawing uses: to the nearest whole
// number, half-way cases to the even one.
#include <cmath>
#include <cstdint>

namespace korvex {

inline int32_t rnd(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace korvex
