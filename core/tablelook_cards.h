#pragma once
// Cards: how they are drawn, laid out and flown between stacks, as a game describes them for the table view (core/tablelook.h).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace central {

// How the light falls along a resting card's length.
enum class TCardShade : uint8_t {
  common,  // the common shade toward the card's near end
  soft,    // a softer shade (the meld tables)
  felt,    // squared and scaled by the table's gray (the felt table)
};

// The arc of a card flying with the arc flag.
enum class TFlightArc : uint8_t {
  high,       // the common high arc
  meld,       // a low arc, except for cards off the talon, which fly the high one
  sweep,      // the human's picked cards swing onto the table, tricks sweep onto their pile
  plateau,    // a lower arc that rises quickly and stays up
  trick,      // a low arc onto the table; the human's card rises late
  secondtall, // the high arc, a little higher onto the table stack's second place
  low,        // a low arc with a sideways swing
};

// A card's mirror image as the game's mirror limit sees it.
struct TMirrorCard {
  int stack = 0;
  bool moving = false;
  int tostack = 0;  // where a moving card flies
};

// A card as the game's per-card hooks see it while the table view draws it.
struct TCardOnTable {
  int stack = 0, index = 0;
  bool moving = false;           // its motion is active
  bool flight = false;           // it flies between two stacks
  float progress = 0;            // of that motion, 0..1
  int tostack = 0, toindex = 0;  // where a moving card goes
  bool backside = false;         // the side being drawn is the back
  // The hover level of the seat the card belongs or flies to (seatpeek games; 0 otherwise).
  float seathover = 0;
};

// What a game adds to a card's pose: along y and z (table units), to its first turn
// (degrees) and to its bend.
struct TCardNudge {
  float y = 0, z = 0, turn1 = 0, bend = 0;
};

// One step of a card label's place in the card's label frame: a move by (x, y, z) in units
// of 1/639, or a turn by `angle` degrees about the axis (x, y, z).
struct TLabelStep {
  bool turn = false;
  float x = 0, y = 0, z = 0, angle = 0;
};

// A 3-D text drawn with a card ("!" in front: right-aligned), of the label kind `kind`,
// placed by its steps (undone after it) and scaled by `scale`.
struct TCardLabel {
  std::string text;
  int kind = 0;
  std::vector<TLabelStep> steps;
  float scale = 1.0f;
  // Drawn over the cards: after every card, in the overlay pass, upright toward the eye and
  // centred on the place its steps give from the card's middle, so that neither the later
  // cards nor the card's slant hide it (the piles' and melds' counts).
  bool overcards = false;
};

struct TCardLook {
  // --- the game's per-card hooks of the card drawing (tableview/carddraw.cpp) ---
  // The peek at a hidden card: offsets added to its pose (none when not set).
  std::function<TCardNudge(const TCardOnTable& card)> peek;
  // The pointer over another seat's cards raises that seat's hover level (TCardOnTable's
  // seathover), for a peek at its hidden cards.
  bool seatpeek = false;
  // A card gliding with a lay-off: its place on the table this frame in x, y and z; false
  // leaves the common place (not set: always).
  std::function<bool(const TCardOnTable& card, float& x, float& y, float& z)> glide;
  // How far a card rises and rocks, 0..1 (a hovered chip pile, a hovered seat label):
  // raised by 16 f / 502 along z and rocked about x with the table's idle turn.
  std::function<float(const TCardOnTable& card)> lift;
  // The labels drawn with the card in the plain layer, after its sheet; the table view
  // scales them with the card size (0.5 + half the card scale).
  std::function<void(const TCardOnTable& card, std::vector<TCardLabel>& labels)> labels;
  // A resting card the table would show by its back that the game shows face up (a card laid
  // open on the talon, announced cards of a hidden hand); not set: none.
  std::function<bool(int stack, int index)> faceshown;


  // --- the meld table (tableview/meldeffects.cpp) ---
  // The table stack's melds carry their owner's seat on their last card, stand on an underlay
  // in the side view, rise and rock while their owner's name label is hovered, glide apart
  // while a lay-off opens their meld, and the cards laid off arc in.
  bool meldeffects = false;
  // A card laid off starts its arc this far into its flight.
  float meldarcstart = 0.05f;
  // A natural card laid off arcs higher while wild cards go with it.
  bool meldwildarc = false;
  // The hand is in play: the melds the seat on turn may not lay off onto fade (not set:
  // never).
  std::function<bool()> meldsinplay;
  // At the lowest detail a meld of seven cards or more at rest (a closed canasta, lying as
  // one squared stack) draws only every other card, the card below its last one first.
  bool thinclosedmelds = false;
  // A meld of seven cards or more at rest keeps its mirror image (the back of its cards)
  // while it does not fade, except at the lowest detail.
  bool closedmeldmirror = false;

  // --- drawing (tableview/carddraw.cpp) ---
  // The cards' width and height relative to the common card.
  float widthscale = 1.0f, heightscale = 1.0f;
  // How the light falls along a card.
  TCardShade shade = TCardShade::common;
  // Outside the tutorial a dimmed card fades deeper into the table.
  bool deepdim = false;
  // The table stack's cards are lit more evenly, as the trick in the table's middle.
  bool evenlylittrick = false;
  // The table stack's cards are lit almost fully and never fade.
  bool brighttrick = false;
  // The table stack's cards show faintly in the mirror (the reference card a little more),
  // every other card at most 0.3; from the side the table's cards are mirrored with faces.
  bool trickmirror = false;
  // The game's own caps on a card's mirror alpha; none when not set.
  std::function<float(const TMirrorCard& card, float alpha)> mirrorcap;
  // A plain card face is hardly mirrored at all.
  bool faintplainmirror = false;
  // The hand's cards the rules do not allow now are not dimmed.
  bool handundimmed = false;
  // From the side the table stack's mirror image is bent along the card.
  bool sidetablemirrorlengthwise = false;
  // From the side the mirror plane tilts a little further away.
  bool sidemirrortilt = false;
  // Stacks above this one lie on the table's far side: the cards' turns pivot there first.
  int farstack = 10;
  // In the top view seats 2 and 3 hold their open hands turned over toward the human.
  bool openhandsturned = false;
  // The talon's and stack 15's card pictures lie turned.
  bool turnedtalonpictures = true;
  // A further stack whose card pictures lie turned (0: none).
  int turnedstack = 0;

  // --- the stacks pass (tableview/stackspass.cpp) ---
  // A card flying from a hand to the talon shows a plain face in the mirror.
  bool plainmirrortotalon = false;
  // A card moving from the talon (or stack 15) to either shows a plain face in the mirror.
  bool plaintalonshuffle = false;
  // At reduced detail the shadows of a long open hand leave out every other card.
  bool thinhandshadows = true;
  // In the mirror the far seats' closed hands show plain faces in the top view, and a hand
  // card flying to the table shows both sides.
  bool mirroredflighttotable = false;
  // In the mirror the other seats' resting hands show plain faces (in the top view their
  // face side).
  bool plainseatmirror = false;
  // A card flying back to a seat, or within its own pile, shows a plain face.
  bool plainreturnflight = true;
  // The talon is dimmed while stack 14 holds its single card.
  bool dimtalonon14 = false;
  // The talon's top card keeps its own face in the mirror (the turned-up trump).
  bool mirrortalontop = false;
  // At reduced detail the table stack's cards keep their shadows.
  bool tableshadows = false;
  // The table stack's cards draw both sides in the shadow and mirror layers.
  bool tablebothsides = false;
  // The table stack's cards show their faces in the mirror.
  bool tablemirrorfaces = false;
  // Stacks beyond the seats the seats' sweep draws too (the won piles).
  int seatsweepextra = 0;
  // The plain layer offers the other seats' hands (a card drawn from a neighbour's hand).
  std::function<bool()> pickotherhands;
  // Of those hands, the seats whose cards may be taken now (empty: every other seat).
  std::function<bool(int seat)> pickablehand;
  // Stacks 14 and 17 are drawn only with the last trick.
  bool lasttrickstacksonly = false;

  // --- motions (tableview/cardmotion.cpp, tableview/flightpath.cpp) ---
  // From the side the melds stand upright: flights to and from the table stack hurry and
  // their lift stands up.
  bool sidemelds = false;
  // How far the shuffled cards spread.
  float shufflespread = 220.0f;
  // The table stack holds melds: a hand emptied into them ends at once, a card taken off
  // them leaves its meld.
  std::function<bool()> meldtable;
  // Every card that lands takes one off its source's count.
  bool landingcountsdown = false;
  // A card back in the human's hand shows its hot spot only where the rules allow it.
  bool handspotsbyrules = false;
  // A card sent back to a start copy is put there as a laid-out card.
  bool returnslayout = false;
  // How far a lifted hand card other than the hovered one stands up.
  float otherhandlift = 40.0f;
  // How far a hovered hand card rocks, by the hand's size; 2 when not set.
  std::function<float(int count)> handrock;
  // A hovered card rocks about its length instead of its width.
  bool rocklengthwise = false;
  // The table turns slowly while idle.
  bool idleturn = true;
  // Stacks beyond the seats whose motions are stepped with the seats (0: none).
  int motionseatextra = 0;
  // When set, the piles stepped run to the seat count plus this (else to the piles' passes).
  int motionpileextra = 0;
  // A lay-off waits at the speed of the card it follows.
  bool layoffpace = false;
  // Whether a card landing on a pile clacks (src may be a start copy's negative); always
  // when not set.
  std::function<bool(int src, int dst, int dstindex)> landsound;
  // The arc of a card flying with the arc flag.
  TFlightArc arc = TFlightArc::high;
  // The talon's presses: a card of seats 2 or 3 turns half round onto the talon, one lifted
  // off the human's hand turns the other way, the talon's cards swing in the seventh phase
  // and the table's cards rise to the won piles by their order.
  bool talonpresses = false;
  // A tossed card drops at the end of its flight.
  bool tossdrop = false;
  // The swaps sweep sideways: a card tossed off the talon in the fourth phase and one
  // lifted into the fourth place.
  bool swapsweeps = false;
  // A card going out and back hops without bending.
  bool outbackhop = false;

  // --- the table's input (shell/glapp_input.cpp) ---
  // The table is not picked while the pointer is over a panel element.
  bool panelblockspick = false;
  // The keyboard's hot spots lie over the hand, the talon and the table cards.
  bool keyboardspots = true;
  // Single cards of the table stack lift under the pointer also when not a pick pile.
  bool tablecardslift = false;
  // A lifted hand card sinks back on the pile it was picked from.
  bool sinkonpickpile = false;
};

}  // namespace central
