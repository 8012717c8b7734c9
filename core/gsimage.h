#pragma once
// The byte image of the game state, as a saved game stores it: 202,772 bytes, little-endian,
// every field at a fixed offset, written and read field by field. Offsets below count from
// the start of the image (a saved game puts it at file offset 17,784).
//
// The block of the running game lies at gsblockoffset with room for gsblockbytes; each game
// registers the writer and reader of its block. Bytes that no field names are written as 0.
#include <cstddef>
#include <cstdint>

#include "core/gamestate.h"

namespace sys {
class ByteWriter;
class ByteReader;
}  // namespace sys

namespace central {

constexpr size_t gsbytes = 202772;

// Layout of the image.
namespace gsoff {
constexpr size_t matchover = 0, cardscale = 4, meldview = 8, gamecount = 12;
constexpr size_t histval = 20;      // 7 rows of 201 int32, row after row
constexpr size_t histtext = 5648;   // 201 strings: length byte and 200 characters
constexpr size_t score = 46052;     // score[i] at score + 4 i, i = 1..6
constexpr size_t hsvalue = 46080;   // [0..6]
constexpr size_t phase = 46108, substep = 46112, roundval = 46116, inputkind = 46132;
constexpr size_t laststep = 46152, elapsed = 46156, akspieler = 46160, dealer = 46164;
constexpr size_t tutorialdata = 46168, tutorial = 46451, pending = 46460;
constexpr size_t res_i = 46478, res_ii = 46480, movetype = 46482;
constexpr size_t bubbleactive = 46484, bubblestate = 46485;
constexpr size_t bubble = 46496;    // 11 slots of 20 bytes
constexpr size_t phrasecount = 46716, animwait = 46720, soundbusy = 46721;
constexpr size_t watchsrc = 46734, watchidx = 46736, aiblock = 46744;
constexpr size_t menu = 46748;      // the live menu state (1,564 bytes)
constexpr size_t menucopy = 48312;  // its copy
constexpr size_t maumauflags = 49876;
constexpr size_t netname = 49880;   // 6 strings of 100 characters
constexpr size_t block = 50488;     // the running game's block
constexpr size_t meld = 164528;     // the meld image, up to 183352
constexpr size_t menuseat = 183364, menugame = 183368;
constexpr size_t seatopt = 183372;  // 7 x 41 int32
constexpr size_t memohand = 184520; // 3 x 7 card sets
constexpr size_t lastmotion = 201194;
constexpr size_t dealmode = 201216, direction = 201218, optioncopy = 201220;
constexpr size_t seatrec = 201222;  // 6 records of 258 bytes
}  // namespace gsoff

constexpr size_t gsblockoffset = gsoff::block;
constexpr size_t gsblockbytes = gsoff::meld - gsoff::block;  // 114,040
constexpr size_t menustatebytes = 1564;

// The image of one game's block: the writer gets a zeroed buffer of gsblockbytes, the
// reader the same span of a saved image and answers false when a field is not valid.
struct TGsBlockIO {
  void (*write)(sys::ByteWriter& w, const TGameState& g) = nullptr;
  bool (*read)(const sys::ByteReader& r, TGameState& g) = nullptr;
};
// Registers the block of game id 0..17 (the id it runs under); {} removes it.
void registergsblock(int gameid, TGsBlockIO io);

// Writes the image of `g` at `off`, with the block of game `gameid` (none registered: the
// block's bytes stay 0). Throws sys::RangeError when the image does not fit.
void writegamestate(sys::ByteWriter& w, size_t off, const TGameState& g, int gameid);

// Reads an image at `off` into `out`, with the block of game `gameid`. On any invalid field
// it answers false and leaves `out` unchanged; what the image does not hold (the blocks of
// other games) stays as it was in `out`. A short buffer throws sys::RangeError.
bool readgamestate(const sys::ByteReader& r, size_t off, TGameState& out, int gameid);

// Forgets every registered block.
void resetgsblocks();

}  // namespace central
