#include "platform/sys/log.h"

#include <deque>
#include <mutex>

#include "platform/sys/files.h"
#include "platform/sys/appshare.h"

namespace sys {
namespace {

std::mutex g_mutex;
std::deque<std::string> g_ring;

}  // namespace

void report(const std::string& text) {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_ring.push_back(text);
    while (g_ring.size() > 64) g_ring.pop_front();
  }
  try {
    append_file(appshare::getappdatafolder() + "/errors.txt", text + "\r\n");
  } catch (...) {
    // No user folder: the ring still has it.
  }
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
