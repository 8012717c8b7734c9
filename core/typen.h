#pragma once
// The card types every game shares: the card cell, the card sets of 166, 64 and 25 cards,
// and the 1-based, range-checked array they are made of.
//
// THand and THand64 go into saved games; their byte images are written and read field by
// field (writehand/readhand, writehand64/readhand64), never as a memory dump.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/sys/errors.h"

namespace sys {
class ByteWriter;
class ByteReader;
}  // namespace sys

namespace typen {

// Throws the sys::RangeError of an array index outside lo..hi.
[[noreturn]] void badindex(int i, int lo, int hi);

// An array indexed Lo..Hi; an index outside throws sys::RangeError.
template <class T, int Lo, int Hi>
struct Arr {
  static_assert(Lo <= Hi);
  static constexpr int lo = Lo;
  static constexpr int hi = Hi;
  T v[Hi - Lo + 1]{};

  T& operator[](int i) { return v[at(i)]; }
  const T& operator[](int i) const { return v[at(i)]; }

 private:
  static int at(int i) {
    if (i < Lo || i > Hi) badindex(i, Lo, Hi);
    return i - Lo;
  }
};

// Rank codes in the order of the rank-name tables.
enum : uint8_t {
  r7 = 1, r8 = 2, r9 = 3, rJack = 4, rQueen = 5, rKing = 6, r10 = 7, rAce = 8,
  r2 = 9, r3 = 10, r4 = 11, r5 = 12, r6 = 13, rJoker = 14,
};
// Suits; sTrumps stands for "the trumps" in every suit filter and suit count.
enum : uint8_t { sClubs = 1, sSpades = 2, sHearts = 3, sDiamonds = 4, sTrumps = 6 };

// One card in a 32-bit cell: rank code in the low byte (0 = no card), suit in the second
// byte, and in the high 16 bits the tag: the slot the card came from (0 when just made).
struct TCard {
  uint8_t rank = 0;
  uint8_t suit = 0;
  uint16_t tag = 0;

  uint32_t cell() const { return rank | (uint32_t{suit} << 8) | (uint32_t{tag} << 16); }
  static TCard ofcell(uint32_t c) {
    return TCard{uint8_t(c & 0xFF), uint8_t((c >> 8) & 0xFF), uint16_t(c >> 16)};
  }
  // Equal: rank and suit agree; the tag is ignored.
  bool sameas(TCard o) const { return rank == o.rank && suit == o.suit; }
  // Exactly equal: rank, suit and tag agree.
  bool exactly(TCard o) const { return sameas(o) && tag == o.tag; }
};

// The compact card of THand25: low byte rank code, high byte suit, no tag.
using TCard16 = uint16_t;

constexpr int maxhand = 166;
constexpr int maxhand64 = 64;
constexpr int maxhand25 = 25;

// The Skat evaluation block of a hand: what the Skat computer player's bidding evaluation
// notes about a seat's hand until the next deal. The card-set library copies it along without
// looking at it; the offsets are those of the THand image.
struct TSkatInfo {
  int16_t kispiel = 0;       // 668: planned game type (1..4 trump suit, 10 Null, 11 Grand)
  int16_t kibasis = 0;       // 670: 6 x kibuben + 2 x kikarten + kiaugen
  int16_t kibuben = 0;       // 672: jack-table score
  int16_t kikarten = 0;      // 674: card-table score
  Arr<int16_t, 1, 16> kiwert{};  // 676..707: value per game type; [11] the Grand value
  int16_t kistaerke = 0;     // 708: strength of the hand
  int16_t kiaugen = 0;       // 710: card points of the hand and the skat
  int16_t r712[16] = {};     // 712..743: not used
  int16_t kifaktor = 0;      // 744: expected multiplier
  int16_t kispielwert = 0;   // 746: expected game value
  int16_t kireizgrenze = 0;  // 748: highest value the seat bids or holds
  int16_t r750 = 0;          // 750: not used
  int16_t kinull = 0;        // 752: planned Null form: 0 with the skat, 1 Hand, 2 open
  uint8_t kigrand = 0;       // 755: a strong Grand
  uint8_t kischneider = 0;   // 756: announce Schneider
  uint8_t kischwarz = 0;     // 757: announce Schwarz
  uint8_t kiouvert = 0;      // 758: play open
  uint8_t b759 = 0;          // 759
  TCard kidrueck1;           // 760: first card laid away for Null (kinullrisiko >= 1)
  TCard kidrueck2;           // 764: second card laid away for Null (kinullrisiko >= 2)
  int16_t kinullrisiko = 0;  // 768: Null risk count 0..2, 10 when Null was not evaluated
};

// The tag that marks a joker lifted from a meld during a lay-off; every other tag is a slot
// or meld number, 0..maxhand.
constexpr uint16_t layofftagjoker = 444;

// A card a stored card set may hold: rank 1..14 (14 the joker), suit 1..4, and a tag that is
// a slot number or the lay-off joker mark. A card image that is not one is refused on reading.
bool meaningfulcard(TCard c);

// A card set of up to 166 cards; only k[1..anz] are valid. Copied by value as a whole.
struct THand {
  Arr<TCard, 1, maxhand> k;
  int16_t anz = 0;
  uint8_t spare[2] = {};  // 666..667, not used by the card-set library
  TSkatInfo skatinfo;
  uint8_t owner = 0;      // owner seat
  uint8_t flaga[6] = {};  // zeroed by skat_1::clearhand
  uint8_t flagb[6][3] = {};
};

// A card set of up to 64 cards: melds and poker hands.
struct THand64 {
  Arr<TCard, 1, maxhand64> k;
  int16_t anz = 0;
  uint8_t owner = 0;     // for a meld: the seat that owns it
  uint8_t reserved = 0;
};

// The compact set of the Schnapsen search; in memory only.
struct THand25 {
  Arr<TCard16, 1, maxhand25> k;
  int8_t anz = 0;
  uint8_t owner = 0;
};

// --- the table's stacks ---------------------------------------------------------------------

constexpr int maxslots = 166;  // card slots of a stack, and entries of the move queue
constexpr int maxstacks = 20;

// Where a card lies on the table. The table view computes and draws most of it; the card
// moves set the coordinates, the first two drawing values and the slot id.
struct TCardPlace {
  float x = 0, y = 0;          // position on the table plane
  float z = 0;                 // height; -97 is the table surface
  float turnx = 0, turny = 0;  // turn angles in degrees; 180 on x or y shows the back
  float turnz = 0;             // turn in the table plane
  uint8_t flip = 0;            // drawing flag of the table view
  float draw[8] = {};          // drawing values of the table view (wobble among them)
  float view[2] = {};          // of the table view; not copied with the placement
  int32_t id = 0;              // slot id: stack x 50 + index, given when cards are dealt
  int32_t meldid = 0;          // table stack in meld games: the meld the card belongs to
  int32_t meldplace = 0;       // the card's place within that meld
  float view2 = 0;             // of the table view
};

// The motion of one card from its slot to a target slot.
struct TCardMotion {
  uint8_t active = 0;     // the motion runs
  uint8_t kind = 0;       // 2 normal, 3 a card taken from the talon; 1 after a reset
  float progress = 0;     // 0..1
  float speed = 0;        // speed factor
  uint8_t mode = 0;       // 3 for a queued motion
  int32_t duration = 0;   // milliseconds (table view)
  uint64_t starttick = 0; // start time (table view)
  float offset[3] = {};   // current displacement of the moving card from its placement
  // The other current values of the table view: height offset, lift, three turns, bend
  // axis, bend, wobble angle and bend fall-off.
  float heightoff = 0, lift = 0;
  float turna = 0, turnb = 0, turnc = 0;
  uint8_t bendaxis = 0;
  float bendq = 0, wobble = 0, bendp = 0;
  int32_t tostack = 0;    // target stack (negative: the mirror) and slot
  int32_t toindex = 0;
  int32_t fromstack = 0;  // source stack (negative: the mirror) and slot
  int32_t fromindex = 0;
  int32_t path = 0;       // path code, decoded by the table view
  float pathparam = 0;    // parameter of the path
  int32_t queuepos = 0;   // position of this card's entry in the move queue
  float delay = 0;        // seconds to wait before the motion starts
  float param2 = 0;       // a further parameter of the motion (almost always 0)
  int32_t swing = 0;      // 1 for a hand card swinging onto the table
  uint8_t cleared[2] = {};  // cleared when a motion is queued (table view)
  int32_t curve = 0;      // 0, -1, or the deal-order number of a dealt card
};

struct TCardSlot {
  TCard card;          // rank 0: an empty or removed card
  TCardPlace pos;
  TCardMotion motion;
};

// The motion of a whole stack (run by the table view).
struct TStackMotion {
  uint8_t active = 0;
  float progress = 0;
  uint8_t mode = 0;
  float target[6] = {};
  float param = 0;
  float speed = 0;
  uint64_t starttick = 0;
};

struct TStackExtra {
  int32_t value1 = 0;
  int32_t value2 = 0;  // read by the Skat computer player
  std::string text1, text2;
  int32_t value3 = 0;
  int32_t savedplace = 0;  // the place saved by skat::stacktohand
};

// One stack on the table: up to 166 card slots (1..anz in use), the stack's seat slot and
// place, its working card set and its own motion.
struct TSpieler {
  Arr<TCardSlot, 1, maxslots> slot;
  int32_t anz = 0;
  int32_t place = 0;          // seat slot (1 = bottom); the table layout derives the place
  float restplace[6] = {};    // where the stack lies at rest: x, y, z, three turns
  float curplace[6] = {};     // the interpolated place while the stack moves
  THand hand;                 // working set (skat::stacktohand / skat::handtostack)
  TStackMotion stackmotion;
  TStackExtra extra;
};

// One pending card motion: the move type and the source and target (stack, slot); a
// negative stack names the mirror stack.
struct TMoveEntry {
  uint8_t type = 0;
  int32_t src = 0, srcidx = 0;
  int32_t dst = 0, dstidx = 0;
};

// Sizes of the byte images.
constexpr size_t handbytes = 794;
constexpr size_t hand64bytes = 260;

// Writes the image of a set at `off`; an image that does not fit throws sys::RangeError
// before anything is written.
void writehand(sys::ByteWriter& w, size_t off, const THand& h);
void writehand64(sys::ByteWriter& w, size_t off, const THand64& h);
// Reads an image at `off` into `out`; false (and `out` untouched) when a count is out of
// range, a card among the first `anz` (or a laid-away card within the lay-away count) is not
// meaningful, or a cell past them is neither empty (rank 0) nor meaningful. A THand64 (the
// sets of a meld table) may also hold slot references among its first `anz`: rank and suit
// 0, a tag up to maxhand. A short buffer throws sys::RangeError.
bool readhand(const sys::ByteReader& r, size_t off, THand& out);
bool readhand64(const sys::ByteReader& r, size_t off, THand64& out);

}  // namespace typen
