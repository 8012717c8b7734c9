#pragma once
// Where the result box of the meld games stands (the message box of kind -77): at the foot of
// the window it would lie on the hand of the player, so the program tells the framework where
// that hand begins and the box stands above it.
#include <functional>

namespace korvex {

// The top of the player's hand in window pixels, or a negative value when the player holds
// no cards; unset, the box stands at the window's foot.
void sethandtop(std::function<double()> top);

// The top of a result box `height` units tall (of 607), of a window `viewheight` pixels tall:
// above the player's hand when one is shown, at most `foot`.
int resultboxtop(int height, double viewheight, int foot);

}  // namespace korvex
