#pragma once
// Seats, stacks and piles: where they lie and how they turn per view, as a game describes them for the table view (core/tablelook.h).
#include <cstdint>
#include <functional>

namespace central {

// A shift of a rest place: x, y, z and the turns a, b, c, added to the place the layout gives.
struct TRestShift {
  float x = 0, y = 0, z = 0, a = 0, b = 0, c = 0;
};

// The cards in the table's centre: a trick around the centre, or open cards in a row.
enum class TTableSpread : uint8_t { trick, rowofthree, rowoffour, rowoffive };

// The trick cards' spots before the seats: none (the trick lies as the table lies), three
// seats, four seats wide apart, or four seats close to the centre.
enum class TTrickSpots : uint8_t { none, three, four, fourinset };

// The seats seen from above: on the common arc, on fixed spots round the table, or on the
// four-seat table's fixed spots.
enum class TTopSeats : uint8_t { arc, fixed, fixedfour };

// The layout of the tutorial's table: the common one, the wide piles of a meld game, the
// four-seat table, or the three-seat table.
enum class TTutorialTable : uint8_t { common, widepiles, fourseats, threeseats };

// The little turns and shifts of the other seats per view: none, the three-seat table's, or
// the four-seat table's.
enum class TSeatNudge : uint8_t { none, three, four };

// The hands' fans: the common fan, a tight one of small cards, or the long hands of a
// game with many cards in hand.
enum class TFanShape : uint8_t { common, tight, longhand };

// The other seats' fans seen from above or from the side: the common fan, a narrow fan that
// turns less with fewer cards, flat fans, or (from above) fans stacked upright.
enum class TOtherFan : uint8_t { common, narrow, flat, stacked };

// Where a hand lies when shown open: beside its seat, the three-seat table's spots, the
// four-seat table's spots (the human's hand stays), or beside its seat and further right.
enum class TOpenHand : uint8_t { common, three, four, wide };

// The order stacks 1..10 are drawn in: the human's seat last, the seats last, or the seats
// and their side piles last.
enum class TDrawOrder : uint8_t { common, seatslast, sidepileslast };

// Faces hidden in flight: none, the passed cards between the seats and the piles, or during
// the exchange (phase 7) every card but the human's.
enum class THiddenFaces : uint8_t { none, passing, exchange };

struct TSeatLook {
  // The game's own place of a card `seat` plays to the open trick: x, y and the turn
  // (degrees) of the common place changed; empty: the common place.
  std::function<void(int seat, float& x, float& y, float& turn)> trickplace;
  // --- the stacks on the table ----------------------------------------------------------
  // The game's own unit deals and places its stacks: a layout never empties them.
  bool keepsstacks = false;
  // The far stacks 7..9 get their places behind the table.
  bool farstacks = true;
  // The talon (stack 11) moved from its common place.
  TRestShift talon;
  // The talon lies to the right of the centre, nearly square (where the dealer keeps it).
  bool talonbeside = false;
  // Stack 15 lies on a fixed place (asidex, asidez) with the common turns; otherwise at
  // (asidex, asidez) turned by the tuning sliders.
  bool asidefixed = false;
  float asidex = -160, asidez = -470;
  // The talon and discard pile of the meld games, beside the melds.
  bool meldpiles = false;
  // The meld talon's shift and its cards' turn.
  float meldtalonx = 0, meldtalonz = 0, meldtalonturn = 38;
  // The discard pile's shift in the common view, clear of the player's first meld (seen from
  // above or from the side the melds begin elsewhere).
  float meldpilex = 0, meldpilez = 0;
  // The talon's card spacing when the game deals three packs (hook packs); 0: as any talon.
  float meldtalonthree = 0;
  // The discard pile's wild cards lie crosswise: those of the record's wild-card test, the
  // twos when it has none.
  bool discardtwoscross = false;
  // The won tricks lie on piles (stacks firstwonpile..firstwonpile+3, at seat places 7..10).
  bool wonpiles = false;
  int firstwonpile = 7;
  // Stacks 7..11 are closed piles (won tricks and talon) instead of the talon alone.
  bool closedsidepiles = false;
  // The cards in the table's centre.
  TTableSpread tablespread = TTableSpread::trick;
  // Seen from the side, the table's centre lies further back.
  bool sidetabledeep = false;
  // Seen from above: the talon's shift and the side piles' (stacks 7..10) depth.
  float toptalonx = 0, toptalonz = 0, topsidepilesz = 0;
  // At the game's end the open hands lie where openhand places them.
  bool endhandsopen = false;
  // The table's scale, times widescale in a wide window, times flagscale with the flag set.
  float tablescale = 1, widescale = 1, flagscale = 1;
  // The human's hand (slot 1) lifted (towards the viewer: lower on the screen; a negative
  // lift moves it up, clear of the answer row at the screen's foot), the table (12) and talon
  // (11) deeper, the discard pile (13) moved to the back left.
  float handlift = 0, tabledepth = 0, talondepth = 0, discardx = 0, discardz = 0;

  // --- the seats --------------------------------------------------------------------------
  // The seats sit on the meld games' wider arc (arcscale x spread + arcshift, opened hands
  // openshift further, widescale times in a wide window).
  bool meldarc = false;
  float meldarcscale = 1, meldarcshift = 0, meldopenshift = 0, meldwidescale = 1;
  // The common arc: the three-seat spread's factor, the spread's scale and shift, and the
  // narrow window's squeeze of the spread.
  float threeseatarc = 1, seatarcscale = 1, seatarcshift = 0;
  bool seatarcnarrow = false;
  // The seats turn further toward the centre and sit a little further out.
  bool seatsturned = false;
  // The other seats' small turns and shifts per view.
  TSeatNudge seatnudge = TSeatNudge::none;
  // The other seats' turn b: seatturnk x b + seatturnadd.
  float seatturnk = 1, seatturnadd = 0;
  // Seen from above, the seats sit on fixed spots.
  TTopSeats topseats = TTopSeats::arc;
  // The tutorial's table.
  TTutorialTable tutorial = TTutorialTable::common;
  // Where hands lie when shown open.
  TOpenHand openhand = TOpenHand::common;

  // --- the hands' fans --------------------------------------------------------------------
  // The layout fans the seats' cards (otherwise the game's own unit places them).
  bool fanshands = true;
  // The fan's spread for the human's hand and for the others' hands; the human's hand alone.
  float fanwideown = 1, fanwideothers = 1, ownfan = 1;
  // The fan's shape.
  TFanShape fanshape = TFanShape::common;
  // With the smallest cards the human's fan sits lower and further right.
  bool smallcardfanlift = false;
  // With three players or fewer the others' fans spread wider and bend less.
  bool fewseatswide = false;
  // The others' fans seen from above and from the side; flat fans in every view.
  TOtherFan topfan = TOtherFan::common, sidefan = TOtherFan::common;
  bool flatfanalways = false;

  // --- the trick ----------------------------------------------------------------------------
  // How far the trick cards lie off their spot.
  float trickjitter = 20;
  // The trick cards keep the table's height (otherwise each seat's card lies a step lower).
  bool trickkeepsheight = false;
  // The trick cards' spots before the seats; their spread and turn factors.
  TTrickSpots trickspots = TTrickSpots::none;
  float trickspread = 1, trickturn = 1;
  // The trick cards lie square; they lie further back; their spread follows the card size.
  bool trickflat = false;
  float trickrise = 0;
  bool tricksizescaled = false;
  // The cards of the open trick so far (none: no trick counted).
  std::function<int()> trickcount;

  // --- drawing ----------------------------------------------------------------------------
  // The unplayable cards dim by this fade (0: the player's option).
  int dimfade = 0;
  // The game's own answer whether the unplayable cards of stack n dim now, given the common
  // answer `dim` (not set: the common answer).
  std::function<bool(int n, bool dim)> dimanswer;
  // The order stacks 1..10 are drawn in.
  TDrawOrder draworder = TDrawOrder::common;
  // The side piles 7..10 turn their order in the mirror.
  bool mirrorsidepiles = false;
  // The seats keep the hands' order: turned in the mirror and when shown open.
  bool handorder = false;
  // Seen from above, an open hand keeps its order.
  bool topopenkeepsorder = false;
  // Faces hidden in flight.
  THiddenFaces hiddenfaces = THiddenFaces::none;
};

}  // namespace central
