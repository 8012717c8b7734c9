#pragma once
// The highscore file "hs.dat" and the rules of its tables, without the game object: the
// byte layout, reading and writing the image, the default entries of a reset and the
// placing of a new result. The build's generator of the default file uses these too.
//
// Layout: 19 game slots of 3 tables of 20 entries, 112 bytes an entry, little-endian:
//   0 place (uint8), 1..3 padding, 4 score (int32), 8 name (length byte + 100 characters),
//   109 empty flag (uint8), 110..111 padding.
// The file's check lies in padding nothing reads: the mark "RVC" in the first padding of
// entry 19 of slot 18's table 3, and the CRC-32 of the image (its own four bytes taken as
// zero) in the padding of entry 20 (bytes 1..3 and 110, low byte first).
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/central.h"

namespace central {

constexpr size_t hsentrybytes = 112;
constexpr size_t hstablebytes = 20 * hsentrybytes;  // 2,240
constexpr size_t hsslotbytes = 3 * hstablebytes;    // 6,720
constexpr size_t hsfilebytes = 19 * hsslotbytes;    // 127,680
constexpr int hsnamelength = 100;

// Byte offset of entry 1..20 of table 1..3 of game slot 0..18; sys::RangeError outside.
size_t hsoffset(int slot, int table, int entry);

// The file image of the tables. Padding and the bytes after a name are written as zero.
std::string encodehighscores(const THighscores& hs);
// Reads an image into `out`. False (and `out` untouched) unless it is exactly
// hsfilebytes long and sound: an image with the check mark must match its check; one
// without (written before the check existed) must hold places 1..20, empty flags 0 or 1 and
// names of at most 100 characters in every entry, so that a zero-filled or random file is
// refused. Of a checked image, name lengths above 100 are cut to 100, places are kept
// within 1..20 and any non-zero empty flag reads as 1.
bool decodehighscores(const std::string& bytes, THighscores& out);

// The default score of place 1..10 of table 1..3 of game slot 0..18.
int32_t defaulthsscore(int slot, int table, int place);
// The default name of place 1..10 (the same for every table).
const std::string& defaulthsname(int place);
// One table back to its default entries: places 1..10 hold the default names and scores,
// places 11..20 are empty and carry `emptyname`.
void resethstable(THighscores& hs, int slot, int table, const std::string& emptyname);
// Every table of every slot back to its defaults.
void resetallhighscores(THighscores& hs, const std::string& emptyname);

// Enters `value` for `name` into a table when it earns one of the ten places: the first
// place whose score it reaches (a tie goes to the new result). With `lowbetter` (Hearts)
// the first place that is empty or whose score is not below the value, and 0 counts as a
// result. Lower entries move down one place; the tenth is lost. Answers the place, or 0
// when there is none (nothing changes then).
int placehighscore(THighscores& hs, int slot, int table, int32_t value, const std::string& name, bool lowbetter);

}  // namespace central
