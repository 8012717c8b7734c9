#pragma once
// Saved games: the image of the game object in one file of fixed size, with two companion
// files (the table dialog's state and the computer player's memory), and the checks a save
// name passes before it becomes a path.
//
// A save is named by a path without extension; its files are
//   path + "." + code    the game object (savebytes, little-endian, field by field)
//   path + "._" + code   the table dialog "#ipanel" as the framework dumps a dialog
//   path + ".x" + code   the computer-player object's memory, where the game has one
// where code is the running game's entry of the code table (central::gamecode).
//
// The main file carries the save's check in its reserved bytes (saveoff::check): a mark,
// the CRC-32 of the main file (the check's own bytes taken as zero) and the size and CRC-32
// of each companion file, or that there is none. A save is made current as one unit: every
// file is written under a temporary name ("<file>.tmpsave"), the companions are renamed into
// place first and the main file last, so that a main file always names the companions it
// belongs to. A save without the mark (written before the check) is read as it is.
//
// TCG::savegame, TCG::loadgame and TCG::restoreview (core/central.h) do the work; this unit
// holds the file layout, the parser and the links to the main window.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/central.h"

namespace sys {
class ByteWriter;
class ByteReader;
}  // namespace sys

namespace central {

constexpr size_t savebytes = 220812;
constexpr size_t seatimagebytes = 676;

// Offsets of the main file.
namespace saveoff {
constexpr size_t gameid = 0;
constexpr size_t seat = 4;  // seat image i (0..20) at seat + seatimagebytes * i; 0 unused
constexpr size_t reserved = 14200;
constexpr size_t check = reserved;  // 32 bytes of the reserved area: the save's check
constexpr size_t clickstate = 17764, players = 17768, framecount = 17772, hover = 17776, lasthover = 17780;
constexpr size_t gs = 17784;
constexpr size_t chiptail = 220556;  // 256 bytes of the chip stacks
}  // namespace saveoff

// The three files of a save, by kind: 0 the main file, 1 the dialog file, 2 the computer
// player's file.
std::string savefilename(const std::string& path, int kind);
// The code of the running game as the file names use it (empty when it has none).
std::string savecode();

// A name typed for a save: false for an empty name, a path separator, "..", a leading dot or
// a control character, so that a name can only ever name a file in the save folder.
bool validsavename(const std::string& name);

// The parsed main file, not yet put into the game object.
struct TSaveImage {
  uint8_t gameid = 0;
  Arr<TSeatCards, 0, 20> seat;
  uint8_t clickstate = 0;
  int32_t players = 0;
  int32_t framecount = 0;
  int32_t hover = 0;
  int32_t lasthover = 0;
  std::unique_ptr<TGameState> gs;
};

// The main file of the game object as it is now (seat images as they stand in cg.seat).
std::string saveimage(const TCG& g);
// Parses a main file. False when the size is not savebytes or any count, index, string
// length, game id or phase is not valid; `out` is then not to be used. The game id must be
// one whose record has a rules step; its block is read by the block reader it registered.
bool parsesaveimage(const std::string& bytes, TSaveImage& out);

// The check a main file carries (it is written into `image`), for the given companion files
// (nullptr: the save has none of that kind).
void sealsave(std::string& image, const std::string* dialog, const std::string* memory);
enum class SaveCheck { legacy, good, bad };
// Checks a main file against its companions as they are (nullptr: the file is missing). With
// `withmemory` false the memory file is left out: it holds only the computer players'
// memory, which a damaged or missing file costs, not the game.
SaveCheck checksave(const std::string& image, const std::string* dialog, const std::string* memory,
                    bool withmemory = true);
// Completes the saves of `folder` whose last rename a stopped run did not make: a main file
// under its temporary name whose check matches its companions is put in place. Answers how
// many were completed. The other temporary files are left to sys::remove_leftover_temps.
int completesaves(const std::string& folder);

// What saving and loading ask of the chip stacks, the main form and the tutorial they ask
// through core/outside.h.

}  // namespace central
