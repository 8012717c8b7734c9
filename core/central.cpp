#include "core/central.h"

#include <cmath>

namespace central {

float liftcurve(float x) {
  // A quick rise over the first fifth, a slow fall over the rest.
  const double t = x < 0.2f ? 2.5 * x : (x - 0.2) / 8 * 5 + 0.5;
  const double s = std::sin(3.14159 * t);
  return float(420 * s * s);
}

}  // namespace central
