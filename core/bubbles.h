#pragma once
// The seats' speech bubbles and the speech gate of the game step.
//
// A bubble slot (0 the table, 1..10 the seats) shows a seat's last words for the message
// time, and longer while that seat is still speaking. The turn controller runs frame() once
// a frame and holds the rules step of the game while it answers true.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace speech {

struct BubbleSlot {
  uint64_t start = 0;     // ms when shown
  int32_t duration = 0;   // ms
  int16_t dialog = 0;     // the bubble element to hide when the slot expires (0 = none)
  int16_t element = 0;
};

struct BubbleBoard {
  uint8_t bubbleactive = 0;                // nonzero while some slot shows
  std::array<uint8_t, 11> bubblestate{};   // 3 = showing
  std::array<BubbleSlot, 11> bubble{};
  int32_t phrasecount = 0;                 // bubbles shown in this deal
  uint8_t soundbusy = 0;                   // speech still playing, refreshed every frame
};

BubbleBoard& board();

// Lets the sound container serve its phrase queue: 3 while speech plays (or a phrase has
// just started), else 0. 0 without a sound container.
int speechtick();

// Ends the bubbles whose time is up and whose seat no longer speaks (all of them under the
// fast-run switch), hiding their elements; returns the new bubbleactive.
int expirebubbles(uint64_t now);

// One frame of the speech gate, in the controller's order: serve the queue, expire the
// bubbles, check the speech again. True while the rules step must wait (speech plays or a
// bubble shows).
bool frame(uint64_t now);

bool speaking();        // soundbusy of the last frame
bool bubbleshowing();   // bubbleactive

// A new deal: phrasecount := 0. (The board is the world's: a new world starts with a clear one.)
void resetdeal();

// A bubble's words broken into lines of about `limit` text-width units (a word longer than
// 1.5 limits is broken inside; the text's own CRs are line breaks too), at most five lines:
// the lines, the widest running width and the height in lines of 1.22.
struct TBubbleText {
  std::vector<std::string> lines;
  float widest = 1.0f;
  float height = 1.22f;
};
TBubbleText wrapbubbletext(const std::string& text, float limit, const std::function<float(char)>& width);

}  // namespace speech
