#pragma once
// The two text tables: keyed texts ("fragments.txt") and numbered message boxes
// ("messages.txt"), and the field reader both files share.
//
// A field is the run of bytes up to the next CR or "#", which ends it and is not part of
// it; LF bytes are dropped wherever they stand; the end of the file ends a field too.
// Records are consecutive fields; a record written on one line ("#" after its first field)
// ends at that line's end, so a record short of fields gets empty ones and never takes the
// next line's, and fields past its last one are skipped. A record whose first field fills
// its line (one field a line) runs on over the following lines.
//   fragments.txt: key, number, first-language text, second-language text
//   messages.txt:  type word ("mb_ok", "mb_okeula", "mb_yesno"), id,
//                  title and text of the first language, title and text of the second
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace korvex {

inline constexpr int kMaxFragments = 501;
inline constexpr int kMaxMessages = 46;
inline constexpr size_t kFragmentKeyLength = 32;
inline constexpr size_t kFragmentTextLength = 128;
inline constexpr size_t kMessageTitleLength = 32;
inline constexpr size_t kMessageTextLength = 255;

struct TKVXFragment {
  std::string key;     // at most 32 characters
  int32_t number = 0;  // kept as read; nothing uses it
  std::string text;    // the selected column, at most 128 characters
  std::string second;  // the other column (filled with selector 2 only)
};

// Message box kinds, as "messages.txt" names them.
enum : int32_t { mb_ok = 0, mb_okeula = 2, mb_yesno = 4 };

struct TKVXMessage {
  int32_t id = 0;
  int32_t type = mb_ok;
  std::string title;  // at most 32 characters
  std::string text;   // at most 255 characters
};

// Reads a text table field by field.
class TKVXFieldReader {
 public:
  explicit TKVXFieldReader(std::string bytes) : bytes_(std::move(bytes)) {}
  // True when only LF bytes (or nothing) are left.
  bool atend();
  // The next field. `byline` tells whether a CR (rather than "#" or the end) ended it.
  std::string readfield(bool* byline = nullptr);
  // A numeric field: an empty field gives -1; anything but an optional sign and decimal
  // digits (blanks around them allowed) gives no value.
  std::optional<int32_t> readintfield(std::string* raw = nullptr, bool* byline = nullptr);
  // Skips to just after the next CR (the end of the current line).
  void skipline();
  // Skips fields that are empty lines (a blank line between records).
  void skipblanklines();

  // The next field of the current record: empty once a one-line record's line has ended.
  std::string readrecordfield();
  // Ends the current record: skips what is left of a one-line record's line. True when that
  // held more than a trailing "#" (fields past the record's last one).
  bool endrecord();

 private:
  std::string bytes_;
  size_t pos_ = 0;
  int recordfields_ = 0;      // fields of the current record read so far
  bool oneline_ = false;      // the current record's first field ended with "#"
  bool lineended_ = false;    // the last field of the current record ended its line
};

// Replaces every occurrence of `word` in `text` by `replacement`, swallowing one "n"
// right after the word; true when anything was replaced.
bool replaceword(const std::string& word, const std::string& replacement, std::string& text);

// The decimal integer of `text` (optional sign, blanks around it); no value otherwise.
std::optional<int32_t> parseint(const std::string& text);

}  // namespace korvex
