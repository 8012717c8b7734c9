#pragma once
// The developer panel's read-outs: in developer mode, while the panel `d` shows, its first
// five labels show the frame rate, the hand card under the pointer ("Selcard:"), the pile
// card picked ("Ziehcard: stack.slot"), the click state ("aStatus: asNone" or
// "aStatus: asAnimation", else "TES:" with the state) and the game count ("Info:"). The main
// form's frame calls it; outside developer mode it changes nothing.
#include <cstdint>

namespace korvex {
class TKVXApplication;
}

namespace Unit1 {

void developerreadouts(korvex::TKVXApplication& app, int32_t d);

}  // namespace Unit1
