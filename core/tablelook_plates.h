#pragma once
// Name plates, badges, frames, table styles, picking and the frame's passes, as a game describes them for the table view (core/tablelook.h).
#include <cstdint>
#include <functional>
#include <utility>

namespace central {

// A shift of the table view's drawing, in its own units.
struct TPlateShift {
  float x = 0, y = 0, z = 0;
};

// How the plates and badges turn toward the far seats in the view from above.
enum class TPlateTop : uint8_t {
  common,    // the badges tip back; the plates keep the seat's frame
  flat,      // three seats: the plates and badges lie flat, the plate of an open hand is not mirrored
  crossed,   // four seats around: the side plates turn across, their badges stand in a column
  ring,      // seats by seat class around an oval table
};

// Where the pointer finds a seat's name plate: its point on a grid of 80 x 60 cells over the
// window (gtool::seatatmouse). The chip games keep the common points and a small radius.
struct TPlateGrid {
  // The seats' points lie this many rows lower (higher when negative).
  int rowshift = 3;
  // Seat 3's point lies this many columns further right (left when negative).
  int seat3shift = 0;
  // Seen from above, seat 2's point moves this many columns left and the others' right.
  int topspread = 0;
  // Seen from above, the points follow the seats' classes on the table (class 2 and class 6
  // the side seats, at these columns); none when zero.
  int topsideleft = 0, topsideright = 0;
  // The hit radius (squared cells) at a table of more than four seats; the common one when
  // zero.
  int crowdradius = 0;
};

struct TPlateLook {
  // --- the pointer on a plate ---
  TPlateGrid grid;

  // --- name plates ---
  // The plate's place after its frame: seat 1's, and every other seat's.
  TPlateShift ownplate{0.08f, 0.73f, -0.1f};
  TPlateShift otherplate{0.08f, 0.70f, -0.1f};
  // A shift before the plate's place, for a table that lies aside (none when zero).
  TPlateShift plateaside;
  // The plates stand upright facing each other across a table of two; a long text takes a
  // narrower panel and its second line starts by its own width.
  bool duelplates = false;
  // How the plates turn in the view from above.
  TPlateTop top = TPlateTop::common;
  // The side view enlarges the far seats' plates by this factor.
  float sideplategrow = 1.0f;
  // The other seats' plates of one line grow by this factor (not from above): the far seats'
  // read as well as the near ones'.
  float otherplategrow = 1.0f;
  // A plate of an open hand moves this far toward the player (none when zero).
  float openplatelift = 0;
  // Seat 1's plate moves down by this while seat 2's hand lies open (none when zero).
  float ownplatedrop = 0;
  // A plate of two lines moves up by this (down when negative) while the seat's label names
  // its hand at the showdown (the record's showdownlabel), so the name clears the open cards
  // (none when zero).
  float showdownraise = 0;
  // A status text ending in ")" splits before its last word into two centred lines, and the
  // seat 2 of five or more players splits from 22 characters.
  bool bracketlines = false;
  // A plate text that begins with "7" takes seat 1's frame moved aside, by this shift (in
  // 1/639) and text scale.
  bool sevenplate = false;
  TPlateShift sevenshift;
  float sevenscale = 1.0f;
  // In a network game the hidden plate of another seat to move shows the waiting mark once
  // no move has come for a short while (hiddenplatewait ms).
  bool hiddenplatewait = false;
  // A long text on seat 4's plate moves aside in the narrow window's side view.
  bool narrowsideshift = false;

  // --- badges ---
  // The seats have badges beside their plates.
  bool badges = true;
  // The seats show their names over the plates.
  bool seatnames = true;
  // The badge row's lift for the seat at a table of this many players, in 1/639 (none when
  // zero or without a hook).
  std::function<std::pair<float, float>(int seat, int players)> badgelift;
  // The badges are drawn even while the seat's main picture is hidden.
  bool badgesalways = false;
  // The badges form a row of the main picture and the game's badges (TGameHooks::platebadges);
  // the tutorial draws them with the depth test.
  bool badgerow = false;
  // Seat 1's badges lie this much higher (in 1/639) at the badge anchor.
  float ownbadgeraise = 0;
  // Seat 1's row shrinks and moves up while the forehand note or the announcements show.
  bool ownrowshrinks = false;
  // A column of badges (the side seats from above) leaves this gap between its places.
  int badgecolumngap = 0;
  // The single badge picture is smaller and lies higher.
  bool smallbadge = false;

  // --- seat frames ---
  // The seat frames step back by the seat's place in the order of play.
  bool seatsbyorder = false;
  // The seat frames lie this much further back on the table (none when zero).
  float seatraise = 0;
  // Seat 2's frame moves this far along the table (none when zero).
  float seat2shift = 0;
  // The four seats' frames lie back in a network game and from above, the side ones turned.
  bool fourseatframes = false;
  // The plates of the side seats 2 and 4 turn further toward the centre.
  bool sideplatesturn = false;
  // The plates lie flat before seats on an arc round the bank: each turned by the seat's
  // table angle (TGameHooks::seatangle), the bank's a little aside, the human's standing at
  // the left of his hand; otherwise the far plates turn toward the player.
  bool arcplates = false;
  // The seats' 3-D texts stand up as steeply as a seat's own.
  bool steeptexts = false;

  // --- card sheets ---
  // The cards on stacks below this keep at least four strips across.
  int fullstripsbelow = 0;
  // A resting card on a stack beyond this is one strip.
  int farstack = 10;
  // The closed talon's resting card keeps its corners for the shadow volume's extra faces.
  bool taloncorners = true;
  // The face picture's crop (low, high) for the face style, none for the common crop.
  std::function<bool(int style, float& lo, float& hi)> facecrop;

  // --- table styles ---
  // The table lies aside: the frame's shift and each style's own.
  TPlateShift tableframe, roundtable, wavetable, ovaltable;
  // The oval table's radius grows by this factor.
  float ovalgrow = 1.0f;

  // --- picking and passes ---
  // The player picks cards from the other seats' hands: every seat's hand can be picked and
  // the lowest name wins.
  bool pickfromseats = false;
  // The melds on the table stack are picked front first, and a hand card wins over them.
  bool meldpicking = false;
  // The side view draws the table stack's melds short on their own depth layer.
  bool sidemeldlayer = false;
  // The frame has a chips pass.
  bool chips = false;
};

}  // namespace central
