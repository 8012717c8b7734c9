// The text tables "fragments.txt" and "messages.txt", and the lookups by key and id.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>

#include "framework/korvex.h"
#include "framework/kvxfiles.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"

namespace korvex {

// --- the field reader ----------------------------------------------------------------

bool TKVXFieldReader::atend() {
  while (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  // The LF bytes before this position are now consumed. A CR still counts as content, so blank
  // lines have to be skipped first or they would start an empty record.
  return pos_ >= bytes_.size();
}

// Consumes the ending byte as well, so the next call starts on the next field. For "ab#c" followed
// by CR it gives "ab" with `byline` false, then "c" with true; the end of the bytes also leaves it
// false.
std::string TKVXFieldReader::readfield(bool* byline) {
  std::string field;
  if (byline) *byline = false;
  while (pos_ < bytes_.size()) {
    const char c = bytes_[pos_++];
    if (c == '\r') {
      if (byline) *byline = true;
      break;
    }
    if (c == '#') break;
    if (c != '\n') field += c;
  }
  return field;
}

std::optional<int32_t> TKVXFieldReader::readintfield(std::string* raw, bool* byline) {
  const std::string field = readfield(byline);
  if (raw) *raw = field;
  // Only a truly empty field means -1. A field of blanks goes to `parseint`, which gives no value.
  if (field.empty()) return -1;
  return parseint(field);
}

void TKVXFieldReader::skipline() {
  // The bound is tested before the read, so a last line without CR simply ends at the end of the
  // bytes.
  while (pos_ < bytes_.size() && bytes_[pos_++] != '\r') {
  }
}

void TKVXFieldReader::skipblanklines() {
  for (;;) {
    // Looks ahead with a copy and moves the real position only when a CR follows. LF bytes before
    // real text stay, which is harmless because `readfield` drops them.
    size_t p = pos_;
    while (p < bytes_.size() && bytes_[p] == '\n') ++p;
    if (p < bytes_.size() && bytes_[p] == '\r') {
      pos_ = p + 1;
    } else {
      return;
    }
  }
}

std::string TKVXFieldReader::readrecordfield() {
  // Returns without moving, so the next line stays whole for the next record. "key#5" gives "key",
  // "5", then empty fields.
  if (oneline_ && lineended_) return {};
  const bool first = recordfields_++ == 0;
  // At the end of the bytes nothing is consumed, and the byte before the position belongs to an
  // earlier field. Comparing with the start keeps that old "#" from marking this record as
  // one-line.
  const size_t start = pos_;
  std::string field = readfield(&lineended_);
  // A record is on one line when "#" ended its first field.
  if (first) oneline_ = !lineended_ && pos_ > start && pos_ <= bytes_.size() && bytes_[pos_ - 1] == '#';
  return field;
}

bool TKVXFieldReader::endrecord() {
  bool extra = false;
  // A record whose line has already ended, or that runs over several lines, has nothing to skip.
  if (oneline_ && !lineended_) {
    const size_t start = pos_;
    skipline();
    for (size_t i = start; i < pos_; ++i)
      if (bytes_[i] != '\r' && bytes_[i] != '\n') extra = true;
  }
  // The reset makes the next field count as a first one. Without this call between records, the
  // old one-line state would carry over.
  recordfields_ = 0;
  oneline_ = lineended_ = false;
  return extra;
}

// Accepts " -12 " and "+5"; rejects "-", "1 2" and a text of blanks.
std::optional<int32_t> parseint(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  if (b == e) return std::nullopt;
  size_t i = b;
  if (text[i] == '+' || text[i] == '-') ++i;
  if (i == e) return std::nullopt;
  // Checked by hand because strtoll stops quietly at the first foreign character and would take
  // "12x" as 12.
  for (size_t k = i; k < e; ++k)
    if (text[k] < '0' || text[k] > '9') return std::nullopt;
  const std::string digits = text.substr(b, e - b);
  // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would reject
  // a good number.
  errno = 0;
  const long long v = std::strtoll(digits.c_str(), nullptr, 10);
  if (errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(v);
}

bool replaceword(const std::string& word, const std::string& replacement, std::string& text) {
  // An empty word is found at every position, so the loop would not end.
  if (word.empty()) return false;
  bool replaced = false;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(word, from);
    if (at == std::string::npos) return replaced;
    size_t len = word.size();
    // With word "Karte" and replacement "Blume", "Karten" becomes "Blume", and "Kartenn" becomes
    // "Blumen".
    if (at + len < text.size() && text[at + len] == 'n') ++len;
    text.replace(at, len, replacement);
    // Go on after the replacement, so a replacement that holds the word cannot loop.
    from = at + replacement.size();
    replaced = true;
  }
}

// --- loading -----------------------------------------------------------------------------

namespace {

// The table's bytes, from the user's copy of the data folder's "local/" table.
std::string readtable(const std::string& name) {
  // The read comes before anything is written to a table, so when this throws, the earlier table
  // and its count remain.
  auto bytes = readusercopy(name, sys::data_folder() + "local/" + name);
  if (!bytes) throw sys::IOError("The text table \"" + name + "\" cannot be read");
  return *bytes;
}

// Collects the problems of one load and reports a few of them.
class DamageLog {
 public:
  explicit DamageLog(std::string routine) : routine_(std::move(routine)) {}
  ~DamageLog() {
    // Runs when the load ends: after 13 problems, ten have been reported singly and this line
    // reports 3 more.
    if (count_ > kShown)
      sys::report("ACHTUNG! " + routine_ + ": " + std::to_string(count_ - kShown) + " more damaged records skipped");
  }
  void add(const std::string& text) {
    if (++count_ <= kShown) sys::report("ACHTUNG! " + routine_ + ": " + text);
  }

 private:
  static constexpr int kShown = 10;
  std::string routine_;
  int count_ = 0;
};

// Counts bytes, not displayed characters.
std::string cut(std::string s, size_t n) {
  if (s.size() > n) s.resize(n);
  return s;
}

// Reads the records of a table into `table` and answers how many there are. Every record
// begins with a text field and a numeric one (empty: -1); `build` reads the rest of it, and
// a record on one line ends with that line. A record whose number is no number is dropped
// (with the rest of its line); records past the table's capacity are dropped. Both are
// logged, the rest is kept.
template <class Entry, size_t N>
int32_t readrecords(const std::string& name, const std::string& routine, std::array<Entry, N>& table,
                    const std::function<Entry(const std::string& first, int32_t number, TKVXFieldReader&)>& build) {
  const std::string bytes = readtable(name);
  TKVXFieldReader f(bytes);
  DamageLog damage(routine);
  int32_t count = 0;
  for (int record = 1;; ++record) {
    f.skipblanklines();
    if (f.atend()) break;
    // Tested after the end check, so a file that fills the table exactly is not reported.
    if (count >= static_cast<int32_t>(N)) {
      damage.add("more than " + std::to_string(N) + " records; the rest of the file is ignored");
      break;
    }
    const std::string first = f.readrecordfield();
    const std::string raw = f.readrecordfield();
    const auto number = raw.empty() ? std::optional<int32_t>(-1) : parseint(raw);
    if (!number) {
      damage.add("record " + std::to_string(record) + ": \"" + raw + "\" is not a number; skipped to the line end");
      f.endrecord();
      continue;
    }
    // `count` numbers the kept records and `record` all that were begun, so after a dropped one
    // the logged number runs ahead of the table position.
    table[static_cast<size_t>(count++)] = build(first, *number, f);
    if (f.endrecord())
      damage.add("record " + std::to_string(record) + ": more fields than a record holds; the rest of its line is skipped");
  }
  // Clears what a longer earlier load left behind the new records.
  for (size_t i = static_cast<size_t>(count); i < N; ++i) table[i] = Entry{};
  return count;
}

}  // namespace

// Only stores the choice. The loaded tables keep their texts until `loadfragments` and
// `loadmessages` run again.
void TKVXApplication::setlanguage(const std::string& name, int32_t selector) {
  language = name;
  textcolumn = selector;
}

void TKVXApplication::loadfragments() {
  const bool col2 = textcolumn == 2;
  fragmentcount = readrecords<TKVXFragment>(
      "fragments.txt", "TKVXApplication.loadfragments", fragments,
      [col2](const std::string& key, int32_t number, TKVXFieldReader& f) {
        TKVXFragment entry;
        entry.key = cut(key, kFragmentKeyLength);
        entry.number = number;
        // Both columns are read in file order whatever the language, so the reader stands at the
        // record's end either way.
        const std::string first = f.readrecordfield();
        const std::string other = f.readrecordfield();
        entry.text = cut(col2 ? other : first, kFragmentTextLength);
        // With any other selector this stays empty, so `gettext` with `second` set finds the key
        // but returns an empty text.
        if (col2) entry.second = cut(first, kFragmentTextLength);
        return entry;
      });
}

void TKVXApplication::loadmessages() {
  const bool col2 = textcolumn == 2;
  messagecount = readrecords<TKVXMessage>(
      "messages.txt", "TKVXApplication.loadmessages", messages,
      [col2](const std::string& word, int32_t id, TKVXFieldReader& f) {
        TKVXMessage entry;
        // An unknown type word falls back to `mb_ok` and is not logged.
        entry.type = word == "mb_okeula" ? mb_okeula : word == "mb_yesno" ? mb_yesno : mb_ok;
        entry.id = id;
        const std::string title1 = f.readrecordfield();
        const std::string text1 = f.readrecordfield();
        const std::string title2 = f.readrecordfield();
        const std::string text2 = f.readrecordfield();
        // There is no fallback between languages: a record without second-language fields gives an
        // empty title and text under selector 2.
        entry.title = cut(col2 ? title2 : title1, kMessageTitleLength);
        entry.text = cut(col2 ? text2 : text1, kMessageTextLength);
        return entry;
      });
}

// --- lookups -------------------------------------------------------------------------------

std::string TKVXApplication::gettext(const std::string& key, const std::string& a1, const std::string& a2,
                                     const std::string& a3, const std::string& a4, bool second) const {
  if (appopt.minimaldrawing) return {};
  // The search stops at the loaded entries, since the cleared ones behind them have empty keys. Of
  // duplicate keys the first wins, and a key over 32 bytes cannot match the shortened stored one.
  const auto end = fragments.begin() + fragmentcount;
  const auto it = std::find_if(fragments.begin(), end, [&](const TKVXFragment& f) { return f.key == key; });
  if (it == end) return {};
  std::string result = second ? it->second : it->text;
  // Left to right: a "%" that an argument brings in is never replaced.
  size_t from = 0;
  // "% of %" with "3" and "5" becomes "3 of 5". An empty argument removes its "%", and a fifth "%"
  // stays as it is.
  for (const std::string* arg : {&a1, &a2, &a3, &a4}) {
    const size_t at = result.find('%', from);
    if (at == std::string::npos) break;
    result.replace(at, 1, *arg);
    from = at + arg->size();
  }
  return result;
}

void TKVXApplication::getmessage(int32_t id, TKVXMessage& out) const {
  // Reset first, so an unknown id leaves the caller with id 0, `mb_ok` and empty texts, not the
  // previous message.
  out = TKVXMessage{};
  if (appopt.minimaldrawing) return;
  for (int i = 0; i < messagecount; ++i) {
    if (messages[static_cast<size_t>(i)].id == id) {
      out = messages[static_cast<size_t>(i)];
      return;
    }
  }
}

}  // namespace korvex
