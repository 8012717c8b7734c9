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
// Chips of the type at rest (type 5: the value of the chips at rest).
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

// --- the chip animation handler ---------------------------------------------------------
// One animation slot: the stack a chip in it flies to (its own stack while lifted).
struct tChipSlot {
  int32_t target = 0;
};

class tAnimationHandler {
 public:
  tAnimationHandler() { reset(); }
  // No slot in use, no move queued, nothing hovered or picked.
  void reset();
  // The per-frame driver: true when the table is idle (always outside the chip games).
  bool update();

  uint8_t picked = 0;
  int32_t slotcount = 0;
  Arr<tChipSlot, 0, 180> slot;
  int32_t queuecount = 0;
  int32_t hovered = 0;
};
extern tAnimationHandler animation;

// Back to the start of the run: stacks zero, table zero, handler cleared.
void reset_for_test();

}  // namespace pokerchips
