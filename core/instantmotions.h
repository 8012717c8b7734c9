#pragma once
// Card motions that end at once, for unattended runs (the self-play and the game tests): every
// queued motion completes in queue order with the table's arrival rules (the card into its
// target slot, the counts brought to their new values) and leaves the queue, as the table
// view's driver does over many frames. Once the queue is empty the game object hears of the
// finished motions, the newest first.
#include <vector>

namespace glu {

struct TArrivedMotion {
  int src, dst, srcidx, dstidx, type;
};

// Completes every queued motion; the motions in the order they ended.
std::vector<TArrivedMotion> finishmotions();
// The same for a caller that does not look at the motions (the self-play's frames): nothing
// is allocated for the list.
void endmotions();

}  // namespace glu
