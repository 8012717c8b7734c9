/*
 * Keeps the latest reports in memory and appends them to a size-limited log file. A report enters
 * the ring first, as given, and then goes to the file with its control characters replaced. A
 * failing disk therefore costs only the file's copy.
 */
#include "platform/sys/log.h"

#include <deque>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/sys/files.h"
#include "platform/sys/logfile.h"
#include "platform/sys/appshare.h"

namespace sys {
namespace {

std::mutex g_mutex;
std::deque<std::string> g_ring;

}  // namespace

void report(const std::string& text) {
  {
    // The lock covers the ring alone and ends before the disk write, so a slow disk does not hold
    // up readers of the ring.
    std::lock_guard<std::mutex> lock(g_mutex);
    g_ring.push_back(text);
    while (g_ring.size() > 64) g_ring.pop_front();
  }
  try {
    appendlog(appshare::getappdatafolder() + "/errors.txt", printable(text, false) + "\r\n");
  } catch (...) {
    // No user folder: the ring still has it.
  }
}

std::string printable(const std::string& text, bool keepbreaks) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (keepbreaks && c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += "\r\n";
      ++i;
    } else if (c == '\r' || c == '\n' || c == '\t') {
      out += ' ';
    } else if (c < 0x20 || c == 0x7f || c == 0x81 || c == 0x8d || c == 0x8f || c == 0x90 || c == 0x9d) {
      out += '?';
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

bool appendlog(const std::string& path, const std::string& bytes, uint64_t cap) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // A missing file sets `ec` and skips the rotation. With a cap of 100 and 90 bytes on disk, 10
  // more still fit, while 11 turn "errors.txt" into "errors.old.txt".
  if (!ec && size + bytes.size() > cap) {
    // The full file becomes the old copy (a rename: the file is whole under either name).
    std::filesystem::rename(path, path.substr(0, path.size() - (path.ends_with(".txt") ? 4 : 0)) + ".old.txt", ec);
    // If the rename fails, the full file is deleted instead, so that the cap still holds.
    if (ec) std::filesystem::remove(path, ec);
  }
  return append_file(path, bytes.size() > cap ? bytes.substr(0, size_t(cap)) : bytes);
}

std::vector<std::string> recent_reports() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return {g_ring.begin(), g_ring.end()};
}

void clear_reports() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_ring.clear();
}

}  // namespace sys
