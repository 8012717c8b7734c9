#pragma once
// The texts and pictures the table shows beside the seats: the coordinate frames beside a
// seat (its name, its plate), one short 3-D label on a framed panel, the name plates with
// their captions, and the plate badges (party, contract suit, tout, announcements). All of
// it is drawn by the overlay pass, seat by seat, and only while the 3-D text option is on.
//
// Units inside the frames: u = 1/502 of a GL unit (table units), v = 1/639 (the width unit
// of the framework's virtual screen).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace glu {

// --- frames (tableview/seatframes.cpp) -------------------------------------------------------

// The model view beside a seat for its name, and for its plate, badges and speech bubble.
void transformtoseat(int seat);
void transformtoplate(int seat);
// One label on a framed panel at the current matrix: "!" in front right-aligns it; kind 77
// turns it over; seatstyle gives the seat names' larger panel. Nothing with 3-D texts off.
void draw3dtext(const std::string& text, int kind, bool seatstyle, float alpha);
// The labels the cards of this frame left for the overlay pass (TCardLabel::overcards), each
// upright toward the eye and centred on its place, over the cards and under what the seats'
// overlays draw next; the list is emptied.
void drawoverlabels();
// The overlay pass's seat loop: for every seat the badges, the seat name and the plate.
void drawseatoverlays();

// --- name plates (tableview/nameplates.cpp) ---------------------------------------------------

// The plate of a seat: the caption of its plate element, framed and placed by game and view.
void drawnameplate(int seat);
// A panel about to be drawn from the current matrix over `width` (GL units along its line)
// that would leave the table's view at a side moves along its line until it lies inside.
void keepplateinside(float width);
// The text a plate shows: `text`, or with `withstatus` the seat's network status when there
// is one (`platevisible`: the seat's plate element shows).
std::string platetext(const std::string& text, bool withstatus, int seat, bool platevisible);
// The network status of a seat as a plate text; empty outside a network game (and where the
// plate keeps its own words).
// - While a game runs, the seat to move whose player is connected and whose move the rules
//   await: the turn timer's disc (kTurnMark and 100 + the per cent of the time left), without
//   a timer the waiting mark when the plate has no words, or (where the game's plate look
//   says so) when another seat's plate is hidden and no move has come for hiddenplatewait ms.
// - Between two games (the deal's end, or this program waits for the others): seat 1 "Warte
//   auf Spieler", a connected player's seat the ready or waiting mark, a taken-over seat
//   "f_ausgeschieden2" (or kTakenOverMark once it is out of the game).
// - A dropped-out player's seat shows the drop mark (kDroppedMark), before the caption when the
//   plate shows (seat 1's always) and the caption is not empty.
inline constexpr char kDroppedMark = 1, kTakenOverMark = 4, kReadyMark = 17, kNotReadyMark = 18, kTurnMark = 24;
inline constexpr int hiddenplatewait = 1200;
std::string seatstatustext(int seat, const std::string& caption, bool platevisible);
// Peer names and texts are made fit for a plate by gtool::peerplatetext before they become
// captions (core/gtool_seatnames.h).

// --- plate badges (tableview/platebadges.cpp) -------------------------------------------------

// The badges of a seat beside its plate, moved sideways by offset/639.
void drawplatebadges(int seat, int offset);
// Size and first place of a seat's badge row (applied to the matrix).
struct TBadgeSize {
  int side = 104;
  int step = 97;
};
TBadgeSize badgeanchor(int seat);
// On by one badge place.
void nextbadgeplace(int seat, const TBadgeSize& size);
// Seats 2 and 4 of the trick games seen from above stack their badges downwards.
bool isstackedbadgeseat(int seat);
// The small mark over the current badge.
void drawbadgemark(float alpha);

// --- speech bubbles (tableview/speechbubbles.cpp) ----------------------------------------------

// The words are wrapped by speech::wrapbubbletext (core/bubbles.h).
// One bubble with `text` at the current matrix (the seat's plate frame and bubble place).
void drawspeechbubble(const std::string& text, int seat, float fade);
// Outside a network game: the bubble of every seat whose bubble element is shown. In a network
// game: the chat words of each seat's player (none for a dropped-out one), popping up when new.
void drawspeechbubbles();
// The wrap width of a bubble (9 with 8 players, 10 with 7, else 11) and the sideways shift of
// a seat's bubble, in virtual units, by the player count.
int bubblelimit(int players);
int bubbleshift(int seat, int players);

// --- what the plates ask of the framework -----------------------------------------------------
// The framework's drawing calls the plates make, in one small layer: in the program they go
// to the application object of central::links(), in the tests a recorder takes them.
class TPlateCalls {
 public:
  virtual ~TPlateCalls() = default;
  // drawpanel with the style value 20; variant 1 is the compact panel.
  virtual void panel(int variant, float alpha, int height, int width);
  virtual void text3d(const std::string& text, float size, float alpha);
  // A square badge picture of side `side` at the current matrix.
  virtual void quad(int32_t texture, int side, float alpha);
  virtual float textwidth(const std::string& text);
  virtual void bindfont();
  virtual void setfont(int font);
  virtual void scale(float x, float y, float z);
  // The label colour of the framework options (RGBA).
  virtual void labelcolour(float rgba[4]);
};
TPlateCalls& platecalls();
void setplatecalls(TPlateCalls* calls);

}  // namespace glu
