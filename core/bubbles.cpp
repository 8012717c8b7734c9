#include "core/bubbles.h"

#include <algorithm>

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
  // Looked up once: this runs every frame, and headless runs make many frames. The fast-run
  // switch and the sound unit are asked only when a bubble shows.
  BubbleBoard& bb = board();
  bb.bubbleactive = 0;
  for (size_t i = 0; i < bb.bubblestate.size(); ++i) {
    if (bb.bubblestate[i] == 3) {
      const BubbleSlot& b = bb.bubble[i];
      const int64_t shown = now >= b.start ? static_cast<int64_t>(now - b.start) : 0;
      if (fastrun() || (shown > b.duration && !seatspeaks(static_cast<int>(i)))) {
        bb.bubblestate[i] = 0;
        if (b.dialog > 0 && b.element > 0) central::sound().setvisible(b.dialog, b.element, false);
      }
    }
    if (bb.bubblestate[i] != 0) bb.bubbleactive = bb.bubblestate[i];
  }
  return bb.bubbleactive;
}

bool frame(uint64_t now) {
  speechtick();
  expirebubbles(now);
  BubbleBoard& bb = board();
  bb.soundbusy = speechtick() != 0 ? 1 : 0;
  return bb.soundbusy != 0 || bb.bubbleactive != 0;
}

bool speaking() { return board().soundbusy != 0; }

bool bubbleshowing() { return board().bubbleactive != 0; }

void resetdeal() { board().phrasecount = 0; }

TBubbleText wrapbubbletext(const std::string& text, float limit, const std::function<float(char)>& width) {
  TBubbleText out;
  std::string t = text;
  float w = 0;
  size_t blank = std::string::npos;
  for (size_t i = 0; i < t.size(); ++i) {
    const char ch = t[i];
    if (ch == '\r') {
      // The text's own line break counts for the five lines like a wrapped one.
      out.height += 1.22f;
      w = 0;
      blank = std::string::npos;
    } else {
      w += width(ch);
      if (ch == ' ') blank = i;
      out.widest = std::max(out.widest, w);
    }
    if (ch != '\r' && (w > 1.5f * limit || (w > limit && ch == ' '))) {
      size_t at = i;
      if (ch != ' ' && blank != std::string::npos) at = blank;
      if (t[at] == ' ')
        t[at] = '\r';
      else
        t.insert(at, 1, '\r');
      out.height += 1.22f;
      w = 0;
      blank = std::string::npos;
      i = at;  // the words moved to the new line are counted again
    }
    if (out.height > 7.0f) {
      out.height -= 1.708f;
      t.erase(i + 1);
      while (!t.empty() && (t.back() == '\r' || t.back() == '\x05')) t.pop_back();
      break;
    }
  }
  size_t from = 0;
  while (from <= t.size()) {
    const size_t cr = t.find('\r', from);
    out.lines.push_back(t.substr(from, cr == std::string::npos ? std::string::npos : cr - from));
    if (cr == std::string::npos) break;
    from = cr + 1;
  }
  return out;
}

}  // namespace speech
