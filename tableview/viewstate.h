#pragma once
// Everything the table view keeps from one frame to the next, in one record: the draw state
// the passes hand each other, the motion clock and the finished motions, the hover levels,
// the title screen's cards, the table's environment, the layers the drawing goes through, the
// card outlines the shadow pass records and the chip pass's buffers. tvs() reaches it;
// tableview_reset_for_test() (tableview.h) gives it back as the program starts.
#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "core/typen.h"
#include "tableview/cardmotion.h"
#include "tableview/chippass.h"
#include "tableview/tableenv.h"
#include "tableview/tableview.h"
#include "tableview/titlescreen.h"

namespace central {
struct TCardLook;
}

namespace glu {

class TGLCalls;
class TPlateCalls;

// The working values of the card being drawn, which the colour per vertex reads.
struct TCardWork {
  int stack = 0, index = 0;
  bool backside = false;
  bool textured = false;
  bool plain = false;          // the plain face picture
  float w = 1;                 // card alpha
  float k = 0;                 // shade factor
  float progress = 0;
  bool moving = false;
  int tostack = 0;
  float upper = 1, lower = 1;  // reflection end alphas
  bool fadeflag = false;
  bool reference = false;      // the game's reference card (the mirror image shows it a little more)
  const central::TCardLook* look = nullptr;  // the running game's card look
};

// A point of a card's outline, as the shadow pass records it.
struct TOutlinePoint {
  float x, y, z;
};

// The pick unit's memory between frames (picking.h).
struct TPickMemory {
  // The previous pile pick (stack and slot), the previously decoded hand card, a one-shot
  // forced hover set by game steps.
  int32_t pileprev = 0, indexprev = 0;
  int32_t hoverprev = 0;
  int32_t hoverforced = 0;
  // Set while the selection render runs; the stacks pass reads it.
  bool active = false;
  // The hits of the last pick as text: the count, then " s<name>," per hit.
  std::string diagnostic;
};

// A card face the frame drew (tvs().faces): the card's stack and slot, and while it moves its
// motion's source and target stacks (0 at rest); `back` when it is a back the log took
// (TFaceLog::backs).
struct TDrawnFace {
  int32_t stack = 0, index = 0;
  int32_t fromstack = 0, tostack = 0;
  bool back = false;
};

// The faces drawn while `on`, for the check of what the player may see: it switches the log
// on, reads it after each frame and clears it. Off in the program: nothing is kept. With
// `backs` every table card drawn is logged, its back too, for the checks of where the
// drawn cards lie.
struct TFaceLog {
  bool on = false;
  bool backs = false;
  std::vector<TDrawnFace> faces;
};

// A card's label drawn over the cards (TCardLabel::overcards): the label frame's place and
// size as the card drawing left it, kept for the overlay pass.
struct TOverLabel {
  double frame[16] = {};
  std::string text;
};

struct TTableViewState {
  // --- draw state -------------------------------------------------------------------------
  // The pass being drawn: 0 normal, 1 plain (picking and stencil marks), 2 shadow volumes,
  // 3 glow outline, 4 mirror image, 6 overlay.
  uint8_t drawlayer = 0;
  // The piles 11..pilepasses + 10 are laid out, stepped and drawn (6 after a layout).
  int32_t pilepasses = 6;
  // The hand card the hover lift holds up (0 none); the table input sets it, an arrival clears
  // it together with the hovered hand card (glu::hovercard).
  int32_t liftedhand = 0;
  // The stacks pass draws cards as plain sheets; it draws the shadow volumes' front faces; the
  // mirror image's sign (-1 while it is drawn).
  bool simplecards = false;
  bool shadowfrontpass = false;
  float mirrorsign = 1.0f;
  // The table view's mode as the framework asks it: 1 or 2 the table views whose glow passes
  // and turned floor sprites the framework draws, 3 the others (1 while the table is shown).
  uint8_t viewmode = 1;
  // The shadow volumes are cut below the table (clip plane 0 is on).
  bool volumescut = false;
  // Set by the stacks pass for the overlay's cards: they are drawn without lighting.
  bool cardsunlit = false;
  // The colour alpha a card's picture starts from before its own colours (1 opaque); whoever
  // fades the whole scene sets it.
  float coloralpha = 1.0f;
  // The stacks pass's inner sweep (0 or 1), set by the pass while it walks the stacks.
  int innersweep = 0;
  // The card being drawn, and the selection name loaded before its pieces (picking.h).
  TCardWork card;
  // The labels over the cards of this frame, drawn and emptied by the overlay pass.
  std::vector<TOverLabel> overlabels;
  unsigned selectionname = 0;
  // The pick unit's memory.
  TPickMemory pick;
  // The outlines the shadow pass records of the card being drawn (at most 40 points each).
  std::vector<TOutlinePoint> outlineA, outlineB, outlineC;
  // The chip pass's buffers and circles, kept from pass to pass.
  TChipPassWork chipwork;

  // --- motion -----------------------------------------------------------------------------
  // The finished-motion stack: records 1..finishedcount, the newest on top.
  typen::Arr<TFinishedMotion, 1, typen::maxslots> finishedmotions;
  int32_t finishedcount = 0;
  // Frame timing: the tick of the last frame, the milliseconds since the one before, and the
  // progress step of one frame at speed 1.
  uint64_t lasttick = 0;
  uint64_t elapsedms = 0;
  float framestep = 1.0f / 600.0f;
  // The frame rate of this frame (motionframerate, taken once per animatetick).
  float fps = 60.0f;
  // The idle turning angle of the table (degrees, below 360); grows while no chips move.
  float idleangle = 0;
  // Which slots were stepped this frame: [mirror][stack][slot].
  std::bitset<2 * (typen::maxstacks + 1) * (typen::maxslots + 1)> stepped;
  // The hover levels of the hand and talon hot spots.
  std::array<float, 56> hoverlevels{};
  // The seats' hover levels (seats 1 .. 6) and the seat under the pointer (0 none), for a
  // game whose cards peek at the hovered seat.
  std::array<float, 7> seathoverlevels{};
  int32_t seatunderpointer = 0;
  // When a network game's hidden plate of the seat to move was first asked for its words
  // since the last move (0: not since then); past the wait it shows the waiting mark.
  uint64_t hiddenplatesince = 0;

  // --- title screen, environment, layers ---------------------------------------------------
  std::array<TFlyingCard, 11> flyingcards{};
  uint64_t titletick = 0;  // when the title screen was last drawn (sys::ticks), 0 not yet
  TTableEnv env;
  const TTextureSource* texturesource = nullptr;  // none: every picture 0, drawn untextured
  TGLCalls* glcalls = nullptr;                    // none: OpenGL
  TPlateCalls* platecalls = nullptr;              // none: the framework's drawing
  // The faces the frames drew, while the log is on.
  TFaceLog faces;
  // Faults the frame meets again and again that were reported in this run.
  std::array<bool, oncecount> reported{};
};

TTableViewState& tvs();

}  // namespace glu
