/*
 * Loads the phrase tables of voices 1 to 6 on construction and then hands out random phrases from
 * them. readvoice evens out the line ends, cuts the text field by field with nextfield and stores
 * each list with its usable length in count_. pick goes by that length, so a voice without a
 * folder or file yields empty strings. lastpick_ carries the previous draw from one pick to the
 * next.
 */
#include "core/screader.h"

#include "core/outside.h"
#include "core/gtool_speech.h"
#include "core/speechlink.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "platform/sys/text.h"

namespace central {


namespace {

constexpr size_t entrycapacity = 64;

void tell(const std::string& text) {
  central::sound().message(text);
}

// Lines joined with CR LF after every line, whatever the file's own line ends were.
std::string joinlines(const std::string& content) {
  std::string out;
  out.reserve(content.size() + 64);
  size_t i = 0;
  while (i < content.size()) {
    size_t end = content.find_first_of("\r\n", i);
    if (end == std::string::npos) end = content.size();
    out.append(content, i, end - i);
    out += "\r\n";
    // Steps over the LF of a CR LF pair, which would otherwise add a blank line: in "a\r\nb" end
    // moves from 1 to 2 and the next line starts at 3.
    if (end < content.size() && content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n') ++end;
    i = end + 1;
  }
  return out;
}

bool islookedup(const std::string& entry) {
  // The size test also exempts the empty end field from the file check.
  return entry.size() >= 2 && entry[0] != 'X' && entry != "%?";
}

}  // namespace

std::string TSCReader::nextfield(std::string& text) {
  const size_t hash = text.find('#');
  std::string field;
  if (hash == std::string::npos) {
    // The swap leaves text empty, so once a short file runs out, the remaining codes read empty
    // fields and get count 0.
    field.swap(text);
  } else {
    field = text.substr(0, hash);
    text.erase(0, hash + 1);
  }
  return field;
}

TSCReader::TSCReader() {
  for (int v = 1; v <= 6; ++v) readvoice(v);
}

void TSCReader::readvoice(int voice) {
  sys::checkrange(voice, 1, 6, "TSCReader.readvoice");
  // Cleared before the early returns, so a failed read leaves lists that pick treats as empty.
  for (auto& c : count_[voice]) c = 0;
  for (auto& p : lastpick_[voice]) p = 0;
  const std::string folder = gtool::soundfolder() + std::to_string(voice);
  if (!sys::dir_exists(folder)) return;
  const std::string path = folder + "/codes.txt";
  const auto content = sys::read_file(path);
  if (!content) {
    tell("SCReader.Create: Datei " + sys::utf8_to_cp1252(path) + " dont exist!");
    return;
  }
  std::string text = joinlines(*content);
  for (int code = firstcode; code <= lastcode; ++code) {
    Entries& list = names_[voice][code - firstcode];
    nextfield(text);  // the label
    int read = 0;
    while (read < maxentries) {
      std::string field = nextfield(text);
      if (field.size() > entrycapacity) field.resize(entrycapacity);
      list[++read] = field;
      if (field.empty()) break;
    }
    // The last field read is not counted: two entries and the empty end give read 3 and count 2.
    count_[voice][code - firstcode] = read - 1;
    for (int e = 1; e <= read; ++e) {
      if (!islookedup(list[e])) continue;
      const std::string file = gtool::voicepathforvoice(list[e], voice);
      if (sys::file_exists(file)) continue;
      const std::string question = "SCReader.Create(" + std::to_string(voice) + "." + std::to_string(code) + "." +
                                   std::to_string(e) + "): " + sys::utf8_to_cp1252(file) + " dont exist. Continue?";
      if (!central::sound().askyesno("Error", question)) {
        // Codes not yet reached stay at count 0; the return ends this voice's read, not the
        // constructor's loop.
        central::sound().closemain();
        return;
      }
    }
  }
}

int TSCReader::count(int voice, int code) const {
  sys::checkrange(voice, 1, 6, "TSCReader.count voice");
  sys::checkrange(code, firstcode, lastcode, "TSCReader.count code");
  return count_[voice][code - firstcode];
}

const std::string& TSCReader::name(int voice, int code, int entry) const {
  sys::checkrange(voice, 1, 6, "TSCReader.name voice");
  sys::checkrange(code, firstcode, lastcode, "TSCReader.name code");
  sys::checkrange(entry, 1, maxentries, "TSCReader.name entry");
  return names_[voice][code - firstcode][entry];
}

std::string TSCReader::pick(int code, int voice) {
  if (voice < 1 || voice > 6) {
    tell("Error: Ungültiger Sound (" + std::to_string(voice) + "." + std::to_string(code) + ")");
    return std::string();
  }
  if (code < firstcode || code > lastcode) return std::string();
  const int n = count_[voice][code - firstcode];
  if (n <= 0) return std::string();
  int r = speech::randomint(1, n);
  int8_t& last = lastpick_[voice][code - firstcode];
  // A repeat moves on one entry and wraps: with n, last and r all 3, r + 1 exceeds n and entry 1
  // is taken.
  if (n >= 2 && r == last) r = r + 1 > n ? 1 : r + 1;
  last = static_cast<int8_t>(r);
  return names_[voice][code - firstcode][r];
}

}  // namespace central
