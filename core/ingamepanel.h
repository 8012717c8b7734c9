#pragma once
// The two dialogs that stand over the card table during a game: the table dialog "#ipanel"
// with the hot spots over the cards and the status pictures, and the action dialog
// "#ingamedialog" with the buttons of the action menu. TCG::updatehud, TCG::updatecontrols
// and TCG::layoutdialogs (core/central.h) keep them in step with gs.
//
// The main window creates both dialogs and tells their numbers here; the element numbers
// default to the layout it builds.
#include <cstdint>
#include <functional>
#include <string>

#include "core/typen.h"

namespace central {

using typen::Arr;

struct TPanelIds {
  int32_t ipanel = 0;        // the table dialog; 0 while it does not exist
  int32_t ingamedialog = 0;  // the action dialog; 0 while it does not exist

  // "#ipanel": hot spots 1..48 over the cards of the local hand, 49 over the talon, 50 a
  // spare one never shown, 51..54 over the table stack (in Poker 1..6 over the seats).
  Arr<int32_t, 1, 54> hotspot;
  // Game-type pictures 1..5 and 10..12 (0 for the numbers that do not exist) and the two
  // marker pictures, with the textures each has of its own.
  Arr<int32_t, 1, 12> gametypepic;
  Arr<int32_t, 1, 12> gametypetexture;
  Arr<int32_t, 1, 2> markerpic;
  Arr<int32_t, 1, 2> markertexture;
  // The status textures that Doppelkopf and Schafkopf give to these pictures.
  Arr<int32_t, 0, 5> statustexture;
  // The badge picture of each seat 1..10 (the first of the seat's two pictures): the
  // Doppelkopf and Schafkopf status picture of the seat, the turn marker of other games.
  Arr<int32_t, 1, 10> seatbadge;
  // The name plate of each seat 1..10 (the label after the seat's two pictures): its caption
  // is the plate text, its visibility and fade level show the plate.
  Arr<int32_t, 1, 10> seatplate;
  // A text line for the running score of a game that shows it over the table (0: none).
  int32_t scoreline = 0;

  // "#ingamedialog": the rows of one to seven buttons, each of consecutive elements left to
  // right starting at rowfirst[n]; the row of eight is the row of seven with the button
  // `eighthbutton` in front of it. The info line and the four elements of the raise panel.
  Arr<int32_t, 1, 7> rowfirst;
  int32_t eighthbutton = 0;
  int32_t info = 0;
  // The info line's own place in the dialog, taken when a game first moves it (infohome).
  int32_t infox = 0, infoy = 0;
  bool infohome = false;
  Arr<int32_t, 1, 4> raisepanel;
};

// The element numbers of the main window's layout; the dialog numbers 0.
TPanelIds defaultpanelids();
TPanelIds& panelids();

// The element of button k (1..8) in the row of n buttons (1..8); 0 for anything else.
int menubuttonelement(int n, int k);
// The button number (1..8) an element of the action dialog stands for in the row now shown
// (gs.btncount buttons), 0 when it is none of them. The click on it posts btnvalue of it.
int menubuttonof(int element);

// What the panel asks of the main form (window shape, layout, pictures), of the chip games'
// bet panels and of Rommé's selection it asks through core/outside.h.

// The element numbers back to the main window's layout, no dialogs.
void resetpanel();

// Every status picture hidden: the first eight pictures, the game-type and marker pictures
// and the seats' badges. The screen of each new deal starts so, and a game shows only the
// pictures it sets itself.
void hidestatuspictures();

// The panel of a game that shows only whose turn it is: the table dialog shown (when the
// panel is), its first eight elements hidden, and the marker picture as the badge of seat
// `seat` only, among seats 1..seats (0: no seat's).
void turnmarker(int seat, int seats);
// The trump suit's picture (the game-type picture 1..4) shown alone, the other game-type
// and marker pictures hidden; 0 or any number outside 1..4 shows none of them.
void suitsymbol(int suit);
// The name plates of seats 1..seats (at most 6) read text(seat); with `show` each is also
// made visible.
void seatplates(int seats, const std::function<std::string(int)>& text, bool show);
// The panel's score line: its caption, shown while not empty.
void scoreline(const std::string& text);
// The action dialog with the info line alone (the question offers no button), its text
// btntext[0]: the reason a click of the local player was refused.
void infolinealone();

// A status picture of the table dialog: element `element` shows `texture` (hidden when `shown`
// is false); with a size it first moves to (x, y), width x height in the panel's units.
struct TStatusPlace {
  int x = 0, y = 0, width = 0, height = 0;
};
void statuspicture(int element, int texture, bool shown, const TStatusPlace& place = {});

}  // namespace central
