#include "core/bubbles.h"

#include "core/outside.h"
#include "core/soundcontainer.h"
#include "core/speechlink.h"
#include "core/world.h"

namespace speech {
namespace {

bool seatspeaks(int seat) { return central::soundcontainer() && central::soundcontainer()->speaking(seat); }

}  // namespace

BubbleBoard& board() { return central::world().part<BubbleBoard>(); }

int speechtick() { return central::soundcontainer() ? central::soundcontainer()->tick(0) : 0; }

int expirebubbles(uint64_t now) {
  const bool fast = fastrun();
  central::ISound& sound = central::sound();
  board().bubbleactive = 0;
  for (int i = 0; i < static_cast<int>(board().bubblestate.size()); ++i) {
    if (board().bubblestate[i] == 3) {
      const BubbleSlot& b = board().bubble[i];
      const int64_t shown = now >= b.start ? static_cast<int64_t>(now - b.start) : 0;
      if (fast || (shown > b.duration && !seatspeaks(i))) {
        board().bubblestate[i] = 0;
        if (b.dialog > 0 && b.element > 0) sound.setvisible(b.dialog, b.element, false);
      }
    }
    if (board().bubblestate[i] != 0) board().bubbleactive = board().bubblestate[i];
  }
  return board().bubbleactive;
}

bool frame(uint64_t now) {
  speechtick();
  expirebubbles(now);
  board().soundbusy = speechtick() != 0 ? 1 : 0;
  return board().soundbusy != 0 || board().bubbleactive != 0;
}

bool speaking() { return board().soundbusy != 0; }

bool bubbleshowing() { return board().bubbleactive != 0; }

void resetdeal() { board().phrasecount = 0; }

}  // namespace speech
