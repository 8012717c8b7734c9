#include "core/bubbles.h"

#include "core/outside.h"
#include "core/soundcontainer.h"
#include "core/speechlink.h"

namespace speech {
namespace {

BubbleBoard g_board;

bool seatspeaks(int seat) { return central::soundcontainer() && central::soundcontainer()->speaking(seat); }

}  // namespace

BubbleBoard& board() { return g_board; }

int speechtick() { return central::soundcontainer() ? central::soundcontainer()->tick(0) : 0; }

int expirebubbles(uint64_t now) {
  const bool fast = fastrun();
  central::ISound& sound = central::sound();
  g_board.bubbleactive = 0;
  for (int i = 0; i < static_cast<int>(g_board.bubblestate.size()); ++i) {
    if (g_board.bubblestate[i] == 3) {
      const BubbleSlot& b = g_board.bubble[i];
      const int64_t shown = now >= b.start ? static_cast<int64_t>(now - b.start) : 0;
      if (fast || (shown > b.duration && !seatspeaks(i))) {
        g_board.bubblestate[i] = 0;
        if (b.dialog > 0 && b.element > 0) sound.setvisible(b.dialog, b.element, false);
      }
    }
    if (g_board.bubblestate[i] != 0) g_board.bubbleactive = g_board.bubblestate[i];
  }
  return g_board.bubbleactive;
}

bool frame(uint64_t now) {
  speechtick();
  expirebubbles(now);
  g_board.soundbusy = speechtick() != 0 ? 1 : 0;
  return g_board.soundbusy != 0 || g_board.bubbleactive != 0;
}

bool speaking() { return g_board.soundbusy != 0; }

bool bubbleshowing() { return g_board.bubbleactive != 0; }

void resetdeal() { g_board.phrasecount = 0; }

}  // namespace speech
