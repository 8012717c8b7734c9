#pragma once
// Helpers of the central game unit.

namespace central {

// Height of a meld card's flight arc at progress x (0..1): it rises to 420 at x = 0.2 and
// falls back to about 0 at x = 1.
float liftcurve(float x);

}  // namespace central
