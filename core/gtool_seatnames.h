#pragma once
// The seat name plates: every seat's name drawn beside it on the table, shown while the
// pointer rests on the seat's table area (the seat's name label of the table dialog fades
// in), while the game list or the result message is shown, or always when the main
// window's name switch is on.
//
// The framework is reached through the game object's application link
// (central::links().app); the window, the view and the network through core/outside.h.
#include <functional>
#include <optional>
#include <string>

namespace central {
struct TMouseView;
}

namespace gtool {

// The fade level of the seat's name label: 0 while the label is hidden, 1.0 for a number
// outside 1..6.
float seatlabelfade(int seat);
// The grid cell (80 x 60 over the window) under the mouse.
void mousegrid(const central::TMouseView& v, int& gx, int& gy);
// The seat whose name plate lies under the mouse, 0 when none (the game's plate points, its
// record's TPlateGrid); a hit is kept. With `stored`: the seat of the last hit.
int seatatmouse(bool stored);
// Shows the name label of the seat under the pointer, of the tutorial's target seat and,
// in Canasta, of the seats marked by the rules; hides the others. Every frame.
void hoverseat();

// A seat's name as drawseatname draws it: "!" (right-aligned) and the seat's label, with
// the drop-out symbol for a player who has left; the strength it is drawn with.
struct TSeatName {
  std::string text;
  float strength = 0.0f;
};
// Nothing in Poker, for seat 1, beyond the player count, or while nothing shows it.
std::optional<TSeatName> seatname(int seat);
// Draws it beside the seat in the 3-D scene.
void drawseatname(int seat);

// A name or text that another player sent, made fit for a name plate's caption: the
// characters below 32 (the plates' own glyph and markup codes) are dropped, and a text that
// would then begin with a plate's layout mark ("7": drawn in seat 1's frame, "?": a status
// plate of two lines) gets a blank in front, so that a peer never steers how a plate is laid
// out.
std::string peerplatetext(const std::string& text);

}  // namespace gtool
