#pragma once
// The voice tables: for each of the six voices, the file "codes.txt" in its voice folder
// lists per voice code 10..43 the alternative phrases of one kind of remark.
//
// The file is a run of fields separated by "#". Codes are read in order 10, 11, ..., 43:
// first a label field (ignored; the line breaks fall into it), then the entries up to an
// empty field, so each list ends with "##". At most 12 entries per code are usable.
#include <array>
#include <memory>
#include <string>

namespace central {

class TSCReader {
 public:
  static constexpr int firstcode = 10;
  static constexpr int lastcode = 43;
  static constexpr int maxentries = 13;  // fields read per code, the empty end included

  // Reads the six voice tables from the data folder's sound folder.
  TSCReader();

  // A random entry of the voice's list for the code, never the one picked last time when
  // the list has another; empty for an empty list.
  std::string pick(int code, int voice);

  // Takes the text up to the next "#" and removes it with the "#" (all of it when none is left).
  static std::string nextfield(std::string& text);

  // Reads one voice's table (voice 1..6) from its folder; used by the constructor.
  void readvoice(int voice);

  int count(int voice, int code) const;
  const std::string& name(int voice, int code, int entry) const;

 private:
  using Entries = std::array<std::string, maxentries + 1>;  // 1..13
  std::array<std::array<Entries, lastcode - firstcode + 1>, 7> names_{};
  std::array<std::array<int, lastcode - firstcode + 1>, 7> count_{};
  std::array<std::array<int8_t, lastcode - firstcode + 1>, 7> lastpick_{};
};

// The one voice table of the program (made at start, before the sound container).
// The reader is the world's screader() (core/world.h).

}  // namespace central

// The objects declared above live in the world.
#include "core/world.h"
