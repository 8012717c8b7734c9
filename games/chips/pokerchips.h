#pragma once
// The chips of Poker and Blackjack: sixteen chip stacks of chips of five values and the
// marker chips, the operations that count, add and remove them, the bank's starting stock,
// the pot's payment check and the 256-byte chip summary at the end of every saved game;
// and the services the two chip games share with the table view: which game is a chip
// game, cent mode, the poker action labels, the pre-flop table ("pfp.txt") with its look-up
// and the hit tests of the seats under the mouse.
//
// Stacks 1..6 are the seats' chips, 7 the bank, 8 the pot, 9..16 the bet areas of seats
// 1..8 (Blackjack). Every amount is counted in chip units.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/outside.h"
#include "core/typen.h"
#include "core/world.h"

namespace sys {
class ByteWriter;
class ByteReader;
}  // namespace sys

namespace pokerchips {

using typen::Arr;

constexpr int stackcount = 16;
constexpr int bankstack = 7;
constexpr int potstack = 8;
constexpr int chipslots = 337;       // records 0..336 of a pile
constexpr int pilelimit = 320;       // a batch may not bring a pile to this count
constexpr int markertype = 6;
constexpr int notype = 5;
constexpr int markercode = -111;     // the value code by which moves name a marker
// The game phase in which the seats take their first chips from the bank (Poker's and
// Blackjack's phChips): the bank's chips then fly (elsewhere they fade), start at once and
// are heard.
constexpr uint8_t chipphase = 2;

// A place on the table in table units, and its turns about x, y and z in degrees.
struct tChipPlace {
  float x = 0, y = 0, z = 0, rx = 0, ry = 0, rz = 0;
};

struct tChip {
  uint8_t type = 0;
  int32_t index = 0;
  int16_t value = 0;   // the chip value; a marker's code (0 dealer, 1 big blind, 2 small blind)
  int32_t stack = 0;
  uint8_t type2 = 0;   // the type again, carried with the chip when it moves
  float tint = 1.0f;
  uint8_t state = 0;   // 0 in an animation slot, 1 at rest, 2 landed elsewhere, 3 placeholder
  int32_t slot = -1;
  int32_t face = 0;    // 1 the second face texture, anything else the first
  tChipPlace offset;
  tChipPlace current;
};
enum : uint8_t { chipflying = 0, chiprest = 1, chiplanded = 2, chipplaceholder = 3 };

struct tChipPile {
  Arr<tChip, 0, chipslots - 1> chip;
  int32_t count = 0;     // records in use, placeholders included
  int32_t arriving = 0;  // chips in flight towards reserved indexes of this pile
  Arr<tChipPlace, 0, 2> column;
};

struct tChipStack {
  Arr<tChipPile, 0, 6> pile;
  uint8_t kind = 0;      // 1 ordinary, 0 the bank, 2 the pot
  tChipPlace base;
  tChipPlace anchor;
  int32_t landed = 0;    // chips that arrived elsewhere and wait to be removed here
};

// The sixteen stacks, for the whole run: a part of the world (core/world.h).
struct TChipStacks {
  Arr<tChipStack, 1, stackcount> stacks;
};
inline Arr<tChipStack, 1, stackcount>& stacks() { return central::world().part<TChipStacks>().stacks; }

// --- chip types -------------------------------------------------------------------------
int chipvalue(int type);   // 1, 4, 20, 40, 200 for types 0..4; 0 otherwise
int typerank(int type);    // 1..5 for types 0..4, 10 for the marker; 0 otherwise
int ranktype(int rank);    // the inverse; 5 for any other rank
int valuetype(int value);  // 1, 4, 20, 40, 200 to 0..4, -111 to 6, else 5
// The next smaller type: 4, 3, 2, 1, 0, then 5 (also after 5 and 6), which ends a scan.
int nexttype(int type);

// --- columns --------------------------------------------------------------------------
// The column (0..2) of a pile's record; index -1 asks about the pile's top record.
int chipcolumn(int stack, int type, int index);
// The position of a record within its column.
int columnindex(int index, int stack);

// --- counting -------------------------------------------------------------------------
// Sum of chip value times count over types 0..4 (flying chips and placeholders count).
int32_t stackvalue(int stack);
// Chips of the type at rest, less one for every queued single move of its value out of the
// stack (type 5: the value of the chips at rest less the queued single moves out).
int32_t restcount(int stack, int type);
// Some type above `type` (up to 4) has chips at rest.
bool higherchips(int stack, int type);
// Whether the pot can pay winnings[1..6] (0 for a seat that wins nothing) with the chips it
// holds, each seat taking its largest chips first.
bool potcanpay(const std::array<int32_t, 7>& winnings);
// The same for the current Poker hand: the winnings of the seats in the hand with their
// winner flag set, as the Poker rules give them through their record's potwinnings (true
// without).
bool potcanpay();

// --- building stacks ---------------------------------------------------------------------
// Empties a stack and lays it out; with keep false the bank also gets its starting stock.
void initstack(int stack, bool keep);
// The bank's starting stock of types 0..4 for p seats: Blackjack (poker false) or Poker with
// start chips s.
std::array<int32_t, 5> bankstock(bool poker, int p, int32_t s);
// Adds n chips of one type: index -1 on top, an index 0..320 at that (reserved) index.
// Refused (nothing added) when the count would reach 320.
void addchips(int stack, int type, int n, int index, int face);
// A random face for every chip of the bank, and with all also of the seats and the pot.
void randomfaces(bool all);

// --- the chip summary of a saved game -------------------------------------------------
constexpr size_t summarybytes = 256;
struct tChipSummary {
  Arr<int16_t, 0, 6> count;   // chips of types 0..6
  int8_t marker1 = 0;         // code of the first and second marker, 0 when none
  int8_t marker2 = 0;
};
using tChipSummaries = Arr<tChipSummary, 1, stackcount>;

// The summary of the stacks as they are (chips in flight counted at their target).
void savestacks(tChipSummaries& summary);
// Rebuilds all sixteen stacks from a summary.
void loadstacks(const tChipSummaries& summary);
// The 256 bytes at `off`, field by field, little-endian.
void writesummary(sys::ByteWriter& w, size_t off, const tChipSummaries& summary);
// Reads 256 bytes at `off`; false, with `out` unchanged, when any record is damaged (a
// negative count or one beyond a pile's records, chips of type 5, more than three
// markers, marker codes outside 0..2 or given for a marker that is not there).
bool readsummary(const sys::ByteReader& r, size_t off, tChipSummaries& out);

// --- chip games, cent mode, labels -----------------------------------------------------
// The running game keeps its money as chips (the game record's chip-game trait).
bool ischipgame();
// Money is shown in cents (the running chip game's currency option).
bool centmode();
// The label of a poker action code 0..10; the empty text for others.
std::string actiontext(int code);

// --- the pre-flop table -----------------------------------------------------------------
constexpr size_t pfpbytes = 2028;
extern std::array<uint8_t, pfpbytes> PFPTable;
// Rank index 1..13 of a rank code (2 = 1 .. ace = 13); 0 for another code.
int pfprankindex(uint8_t rank);
// Offset of (rank indexes i1, i2 in 1..13, suited s, opponents j in 1..6) in the table.
size_t pfpoffset(int i1, int i2, int s, int j);
// Reads folder + "/pfp.txt"; false when it cannot be read or holds fewer than 2,028 bytes
// (the table then keeps what it held).
bool loadpfp(const std::string& folder);
// Takes the table from bytes; false (table unchanged) when fewer than 2,028.
bool parsepfp(const std::string& bytes);
// The chance 0..1 that the two hole cards win with `players` seats in the hand (clamped to
// 2..7); 0 for a card that is no poker rank.
float preflopchance(typen::TCard first, typen::TCard second, int players);

// --- seats under the mouse ----------------------------------------------------------------
// The window and mouse the hit tests read (the chip answers' mouse, core/outside.h).
using tMouseView = central::TMouseView;
// Grid cell (80 x 60 over the window) of the mouse.
void mousegrid(const tMouseView& v, int& gx, int& gy);
// The seat whose name plate lies under the mouse (0 none); `stored` answers the seat of
// the last hit instead.
int seatatmouse(bool stored);
// The seat (2..n) whose chip area lies under the mouse on the chip table, 0 none.
int stackatmouse();

// --- what this unit asks of its neighbours --------------------------------------------
// The window and the options through the chip answers (central::chips(), core/outside.h);
// the betting game through its record (core/gamehooks.h: inhand, potwinnings, germanterms,
// betmade, mustpay).

// --- where the chips lie ---------------------------------------------------------------------
// The size factor of the table (the display options' card factor): chip thickness and
// column places scale with it.
float sizefactor();
// A stack's anchor: stacks 1..8 take the rest place of the card-table stack of the same
// number (bent to the Blackjack table there), stacks 9..16 the anchor of their seat.
void setanchor(int stack);
// mode 0: the base place of a stack; mode 1: the foot of a pile's column (index: the rank
// number of the type); mode 2: a chip's offset in its column (index: its index in the pile,
// column 0..2, or 3 for a marker of the bank); mode 3: the foot of a bank pile's column.
// compute false answers the stored base place (mode 0) and column places (mode 1); mode 1
// computed stores all three columns of the pile.
void chipplace(int mode, int index, int stack, bool compute, int column, tChipPlace& out);
// chipplace with the type's rank number.
void pileplace(int mode, int type, int stack, bool compute, tChipPlace& out);
// Anchors, base places and column places of stacks 1 to seats + 8 anew; true.
bool relayoutstacks();
// The offset of every chip of stacks 1 to seats + 8 anew (after the simple-chip option
// changed).
void relayoutchips();
// The offset of a chip of the type at `index` of its pile (cent mode: the coin's
// thickness); `ordinary` gives a marker the offset of its column like any chip.
tChipPlace chipoffset(int stack, int type, int index, bool ordinary);
// A fixed pseudo-random number in (-1, 1) for three integers; 0 at (0, 0, 0).
float jitter(int a, int b, int c);

// --- the chip animation handler ---------------------------------------------------------
// One animation slot: a chip on its way from its record in the source pile to its reserved
// record in the target pile (target is its own stack while it is lifted).
struct tChipSlot {
  int32_t target = 0;        // target stack
  int32_t source = 0;        // source stack
  int32_t sourceindex = 0;   // the chip's record in the source pile
  int32_t targetindex = 0;   // its reserved record in the target pile
  uint8_t sourcetype = 0, targettype = 0;
  uint8_t kind = 0;          // 0 new lift, 1 flight, 2..4 lift rising, up, sinking, 5 marker flight, 6 fade
  float speed = 0, progress = 0;
};
enum : uint8_t { liftnew = 0, flightchip = 1, liftrise = 2, lifthold = 3, liftsink = 4, flightmarker = 5, flightfade = 6 };
// The pick names of the piles: 10 + rank for stack 1, 20 + rank for the bank.
constexpr int pickseat = 10, pickbank = 20;

// A queued chip move: a single chip of the value `amount` (-111 a marker), or a sum of chip
// units broken into single chips when it is taken: mode 0 generously into small chips (start
// chips from the bank), any other mode largest chips first.
struct tChipMove {
  int16_t from = 0, to = 0;
  int32_t amount = 0;   // wider than a chip value needs: a sum of chip units may pass 32767
  int16_t one = 1;      // 1, and one more each time the move has had to wait for its chips
  uint8_t mode = 0;
  uint8_t single = 0;
};

// A Poker seat's speech text and its age 0..1.
struct tChipSpeech {
  std::string text;
  float age = 0;
};

constexpr int slotlimit = 181;   // slots 0..180
constexpr int startcap = 120;    // slots in use above which an update starts no new move
constexpr int batchcap = 180;    // ... nor goes on with moves to the same stack
constexpr int potlow = 84;       // more chips of one value at rest need an exchange
constexpr int seatlow = 28;

class tAnimationHandler {
 public:
  tAnimationHandler() { reset(); }
  // No slot in use, no move queued, nothing hovered or picked.
  void reset();
  // The per-frame driver: true when the table is idle (always outside the chip games).
  // Starts the queued moves, worked from the queue's end.
  bool update();
  // Queues a move of `amount` from one stack to another; false, with nothing queued, for
  // an amount of 0 or below (a marker, -111, excepted), a single move of no chip value, or
  // a move the source cannot pay (reported; the bank pays anything).
  bool movechips(int from, int to, int amount, bool single, int mode);
  // Queues the change of the pot's largest chip (4 or more) into smaller chips of the bank.
  void breakpotchip();
  // A pile of the pot or of a seat in the game needs an exchange with the bank: too many
  // small chips, or a seat short of small change beside larger chips.
  bool needsexchange();
  // Plans the exchanges of the stacks with the bank and queues those of the first stack
  // that has any.
  void exchange();
  // Takes a slot for the chip in record `index` of the source pile flying to the reserved
  // record `targetindex` of the target pile; false when every slot is taken.
  bool startflight(int from, int type, int index, int to, int targetindex, uint8_t kind);
  // A Poker seat's speech text (the first 150 characters), its age from 0.
  void setspeech(int seat, const std::string& text);

  // --- time (pokerchips_tick.cpp) ---
  // The per-frame step: advances the slots by the time since the last tick (at most 300 ms),
  // lands the flights that arrive, turns the highlight and ages the speech texts. Without a
  // clock, or while the table is not drawn (an unattended run), every flight lands and every
  // speech text ends at once, so headless runs never wait on time.
  void tick();
  // Frees slot i: the slots above it move down, their source chips follow.
  void removeslot(int i);
  // Raises (mode 2) or lowers (mode 4) the top chip of a pile; false when the pile is empty.
  // A pile that turns back mid-way starts from the height it has reached.
  bool liftpile(int stack, int type, int mode);
  // The picking's largest hit name (0 none): a pile left sinks, a pile entered rises; quiet
  // only records the name.
  void sethover(int id, bool quiet);
  // The clock the tick reads, milliseconds (the window's monotonic clock); empty headless.
  // Setting it starts the time base at its present reading.
  void setclock(std::function<uint64_t()> now);
  // The seat highlight's angle 0..360, turning with the tick.
  float highlightangle = 0;
  // Moves queued and not yet started.
  int32_t queued() const { return static_cast<int32_t>(queue.size()); }

  uint8_t picked = 0;
  std::function<uint64_t()> clock;
  uint64_t lasttick = 0;
  int32_t slotcount = 0;   // slots 0..slotcount-1 are in use
  Arr<tChipSlot, 0, slotlimit - 1> slot;
  std::vector<tChipMove> queue;   // grows past its usual 501 moves rather than lose one
  int32_t hovered = 0;
  Arr<tChipSpeech, 1, 6> speech;

 private:
  void startmoves();
  bool startsingle(const tChipMove& m);
  void expand(const tChipMove& m);
  void expandgenerous(const tChipMove& m);
  void queuesingle(int from, int to, int type);
  void changewithbank(int stack, int type);
  bool speechwait() const;
  bool defer(tChipMove m);
  void land(int k);
};
extern tAnimationHandler animation;

// The rate factor of a slot at progress p: 0.14 at the start, at most 0.78, 0.04 at the end.
float easedfactor(float p);

// Value the stack will hold once its queued moves and flights are done.
int32_t pendingvalue(int stack);
// Creates n chips of a type at the bottom of the bank's pile (every record above moves up,
// with the slots that name it); fewer when the records run out.
void bankchipsbelow(int type, int n);

// --- where a chip is seen (pokerchips_path.cpp) ---------------------------------------------
// One drawing of a chip: its place in table units and its alpha.
struct tChipDraw {
  tChipPlace place;
  float alpha = 1;
};
// The records of chips that landed elsewhere leave their piles (the slots naming records
// above them follow); a marker that left a seat stays as a placeholder. Every stack's
// landed counter comes to 0. The chip pass's upkeep, done every frame.
void sweeplanded();
// The place of a record at rest: its offset (flat with the simple-chip option), its column's
// foot scaled by the table's size and the stack's base. A marker above a placeholder lies
// where the placeholder lies.
tChipPlace restplace(int stack, int type, int index);
// The drawings of a record this frame: none for a landed record or a placeholder, one at
// rest, lifted or on its arc (400 p q higher half way, plus the arc's level of 150; a marker
// spins), two while it fades out of one stack and into another (the source's alpha falls
// faster for low chips, the target's rises faster for high ones).
int chipdraws(int stack, int type, int index, Arr<tChipDraw, 0, 1>& out);
// The chip is the last of its column (index 32 or 65 in the bank and the pot, 65 or 131
// elsewhere), the top of its pile, or the record above it is not at rest.
bool columntop(int stack, int type, int index);
// A chip at rest that is no marker and has a chip at rest directly above it in its column.
bool chipcovered(int stack, int type, int index);
// How high a lifted top chip stands over its rest place, table units (0 when not lifted).
float liftheight(int stack, int type, int index);
// The money label of a stack: the human's chips and the pot show their value at rest while
// there is one; the bank and the bet areas have none.
std::string stacklabel(int stack);

// --- the labels of the chip table (pokerchips_labels.cpp) -----------------------------------
// The fades of the seats' chip labels and name plates step toward the seat whose chips and
// whose plate lie under the pointer (over a quarter of a second; at once when instant).
void stepfades(float seconds, bool instant);
// Sets a seat's two fade levels (tests, the tutorial).
void setfade(int seat, float label, float plate);
// The fade of the chip label of seat 2..6 (1.0 for any other number and for the seat the
// tutorial points at), and of the name plate of seat 1..6 (1.0 for any other number).
float labelfade(int seat);
float platefade(int seat);
// The height of a stack's label frame over the table (scene units): a seat's label rises
// with the markers piled under it.
float labellift(int stack);
// Where a seat's name label and a stack's money label stand in their frame (table units).
tChipPlace seatpanelplace(int seat);
tChipPlace moneylabelplace(int stack);
// The labels to draw: the money of the human's chips and of a filled pot, the name and money
// of every seat in the game whose chips the pointer rests on, the names alone while the game
// list shows; none for the bank and the bet areas.
void collectlabels(std::vector<central::TChipLabel>& out);
// How far a Poker card rises at the showdown: the cards of the best hand of the seat whose
// plate the pointer is on (hole cards shown, or the human's), by that plate's fade; 0 for
// every other card, while the game list shows, with fewer than two seats in the hand or the
// game paused behind the menu.
float cardhoverheight(int stack, int index);

// Every chip to draw this frame: the bank, the pot, the bet areas where the game turns them
// to its seats, then the seats; piles from the markers down to the smallest chips, records
// bottom up, a lifted top chip raised over its pile.
void collectsights(std::vector<central::TChipSight>& out);

// Back to the start of the run: stacks zero, table zero, handler cleared.
void reset_for_test();

}  // namespace pokerchips
