#pragma once
// The table's stacks and the card-move queue, and the routines that start card motions.
//
// Every card on the table lies in a slot of one of twenty stacks. Cards never jump: a
// motion is asked for with movecard, which prepares it in the card's slot and appends an
// entry to the move queue; the table view runs the motions frame by frame and, when one
// ends, writes the result into the stacks and takes the entry off the queue. The mirror
// stacks `startstacks` hold the places the cards are to reach; a negative stack number in a
// motion names the mirror.
//
// Stack roles: 1 the local player's hand, 2..10 the other seats, 11 the talon, 12 the table
// (trick, melds), 13 the discard pile, 14 a copy of the last card sent onto 12, 15..20 piles
// of single games.
#include <cstdint>
#include <functional>

#include "core/typen.h"

namespace glu {

using typen::TSpieler;

// The table's stack: the trick, the melds, the cards laid out (see the stack roles above).
constexpr int kTableStack = 12;

// The world (core/world.h) holds the stacks and their mirrors, stacks() and startstacks();
// playercount(), the players of the running game, set from cg().players; the move queue
// movequeue() with movecount() entries (0..166).

// The table state: 0 none, 1 the local player may pick on the table, 2 cards move, 3 set by
// the Mau Mau rules.
// The world's aStatus(); its bjdealing() is 1 while the Blackjack rules deal.
enum : uint8_t { asNone = 0, asPick = 1, asAnimation = 2, asMaumau = 3 };

// The table picking's result: the world's pickedstack() and pickedslot() (0 none); the hand
// card under the pointer is its hovercard().

// The table picking's report (the table view calls it once a pick is done): the hand card
// under the pointer (hovercard), the picked stack and its slot (pickedstack, pickedslot).
void reportpick(int32_t hand, int32_t stack, int32_t slot);

// --- a motion's end (core/glulanding.cpp) --------------------------------------------------

// Ends queue entry i: the card-down sound, the last move of the game object, the source
// slot's motion cleared, the later entries moved down.
void finishmove(int i);
// Takes queue entry i out without landing its card: the later entries move down, and the
// slots of their cards follow them (motion.queuepos).
void unqueue(int i);
// The queue entry that the card in slot i of stack s is flying for (its motion is under way
// and the entry names that very slot); 0 when the card is not in flight. Inline (core/world.h).
[[gnu::always_inline]] inline int queuedentry(int s, int i);
// What the table view shows after a card lands: the human's hand spot `handspot` (0 none)
// shown or hidden.
struct TLanding {
  int handspot = 0;
  bool showspot = false;
};
// Lays the card of the finished queue entry `e` (already taken out with finishmove) into its
// target stack as the entry's type says; `moving` is the card's slot where the table view
// drew it. Tells the games' computer players, clears the hovered hand card.
TLanding landcard(const typen::TMoveEntry& e, const typen::TCardSlot& moving);

// The stack n (1..20), or its mirror for -1..-20; anything else throws sys::RangeError.
// Inline (core/world.h): every card move asks for its stacks.
[[gnu::always_inline]] inline TSpieler& stackat(int n);

// --- card motions ------------------------------------------------------------------------

// The kinds of a card motion (TCardMotion::kind): a hover lift, a flight from stack to stack,
// a flight of a card taken from the talon, the shuffle's flight, a meld card's glide.
enum : uint8_t { mkLift = 1, mkFlight = 2, mkTalon = 3, mkShuffle = 5, mkGlide = 6 };

// What a card motion does on arrival (TMoveEntry::type), and with it the path it flies. The
// numbers are those of the move queue's entries; 6 and 9..13 are not in use.
enum TArrival : uint8_t {
  // A plain flight: the card lands as a dealt one (arDeal) into a mirror where the game's
  // look says so (returnslayout, drawsfromseat), else it stays in its slot.
  arPlain = 0,
  // A slide: into a mirror (t < 0) the card takes the mirror's slot with its card and place;
  // into a stack only the place of the target slot.
  arSlide = 1,
  // Laid into the target slot (a card played, laid out, dealt from a shoe): the target gains
  // one, the source takes its mirror's count, or loses one (from the talon, or where the look
  // counts landings down); the last card of a lay-off on the table completes it.
  arLay = 2,
  // A dealt card: into the mirror's slot and place; the source loses it, the target gains one
  // (from a pile or the talon) or takes the mirror's count.
  arDeal = 3,
  // A pile card turned back under the stock on a curved, varied path: the face goes into the
  // target slot, the source loses one, the target gains one; on the table view a lone card
  // left on the discard pile then follows onto the empty table.
  arUnderStock = 4,
  // As arUnderStock, on a flat arc (a card shifted between piles).
  arShift = 5,
  // As arLay, on the path of a card drawn from a stock (a second curve in a batch).
  arDraw = 7,
  // Only the card's face is written into the target slot; no count changes; flies at speed 1.
  arFaceOnly = 8,
  // Gathered into the target slot: the source loses one, the target gains one. arGather flies
  // a flat arc, arCarry straight, arSweep dives and flicks.
  arGather = 14,
  arCarry = 15,
  arSweep = 16,
  // Out and back: nothing changes.
  arOutAndBack = 17,
  // Back to the card's home place in its mirror: arHomeTurn only its turns (the card hops out
  // and back), arHomeLow 120 below home with a sideways sway, arHomeArc over a high arc,
  // arHomeBump with a bump on the way.
  arHomeTurn = 18,
  arHomeLow = 19,
  arHomeArc = 20,
  arHomeBump = 21,
};

// Queues the motion of the card in slot i of stack s to slot j of stack t (negative stacks:
// the mirrors). `kind` mkFlight, or mkTalon for a card from the talon; `type` tells the table
// view what the motion does on arrival; delay in seconds; curve -1, 0 or the deal-order
// number.
// A source slot outside 1..166 is reported and nothing happens; so is a full queue.
void movecard(int s, int i, int t, int j, bool animate, int kind, TArrival type, float delay, int curve,
              float param2 = 0);
// movecard, and the game step waits for the end of this motion (watchsrc, watchidx,
// animwait), unless the motion was refused.
void movecardlast(int s, int i, int t, int j, bool animate, int kind, TArrival type, float delay, int curve);

// Gives `count` cards from the top of `source` (less `sub`; geti: the top card's index,
// 0 for the source's count) to stack spni, each as one motion; into the local player's
// hand they are sorted. With count 0 the target is only laid out anew.
void gethand(int spni, int count, int sub, int geti, int source, float delay);
// Where a card falls into a stack kept in ascending rank-code order: behind the last slot
// (from the top down) whose rank code is lower, else 1.
int sortinto(const TSpieler& s, const typen::TCardSlot& card);
// Plays card i of stack a onto stack b (-1: the table, 12) at slot c (0: on top). A
// computer's face-down card leaves the fan from a random place. Returns the index played.
int playcard(int a, int i, int b, int c);

// The placement of one slot to another: coordinates, turns, flip and the eight drawing
// values (not the slot id or the meld fields).
void copycardpos(const typen::TCardSlot& from, typen::TCardSlot& to);
// The seats' own piles beside a centre stack (stacks first .. first + playercount() - 1, one
// for each seat): seat 1's lies 380 to the left of its hand and 150 farther, on the table
// inside the window, every other seat's is pulled toward the centre (6 % across, 10 % in
// depth); each lies turned as the centre, 70 higher, its 52 slots placed as the centre's
// with the cards lower seat by seat.
void seatpiles(int first, int centre);
// Exchanges the placements of slots b and c of stack a.
void swapcardpos(int a, int b, int c);
// The placement of slot q travels to slot p by swaps of neighbours; nothing for stack 1.
void shiftcardpos(int a, int p, int q);

// --- moves of the rules and card legality ---------------------------------------------------

// Move types of amove.
enum : int {
  amtMove = 0,      // n cards between stacks; the route follows from source and target
  amtPlay = 1,      // one card of a hand onto the table
  amtRow = 2,       // one card into the row on the table at its sorted place, or n exchanged
  amtLayout = 3,    // the selected cards laid out (a new meld, cards passed, pairs and books)
  amtAnlegen = 4,   // the selected cards laid off onto an existing meld
  amtTakePile = 5,  // n cards of the discard pile into a hand
  amtTurnOver = 6,  // n cards turned over one by one onto another stack
  amtTakeTop = 7,   // the top n cards of the discard pile into a hand
};

// Turns a move of the rules into card motions and makes the game step wait for the motion
// it names (gs.watchsrc, gs.watchidx, gs.animwait := 3): source stack s and slot i, target
// stack t and slot j, n cards. The fourth argument is not used. A type or a route that
// matches nothing moves nothing and leaves the watch as it was.
void amove(int s, int i, int t, int unused, int type, int n, int j);
// Type 4 of amove (amtAnlegen): lays the selected cards (gs.bl.selhand, each tagged with its
// slot in hand s) off onto the meld of slot j of the table stack t, giving back a joker whose
// place one of them takes. The meld table computes the new meld and is told of the lay-off;
// the hand closes up behind the cards, and the game step waits for its last motion. An
// empty selection, a selection that does not fit the meld, or a game without melds is
// reported and moves nothing.
void amove_layoff(int s, int t, int j);

// May every card of the hand be chosen without asking card by card. True while
// gs.allowcard is clear.
bool anycardallowed();
// May card a be played onto card b now (`third` is passed on to Mau Mau). False while
// gs.allowcard is clear.
bool cardallowedon(typen::TCard a, typen::TCard b, int third);
// May the card in this slot be played now. False while gs.allowcard is clear.
bool cardallowed(const typen::TCardSlot& slot);
// Mau Mau: the suit to follow: the card last played (stack 14), or the wished suit when that
// card is the wish card and a wish is set.
int suittofollow();

}  // namespace glu

// The objects declared above live in the world.
#include "core/world.h"
