// The checks of a lobby reply.
#include "net/lobbyreply.h"

#include <algorithm>

namespace HTTPServer {

namespace {

bool isletter(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  // The lower-case letters of the 8-bit code page.
  return c == 0x9A || c == 0x9C || c == 0x9E || (c >= 0xDF && c != 0xF7);
}

}  // namespace

std::string normalisereply(const std::string& reply) {
  if (reply.size() <= 20 || reply.back() == '#' || reply[1] == '|') return reply;
  // A reply that begins with a check id of two or more digits ("12|" and a long notice) is a
  // lobby answer, not a plain list.
  const size_t bar = reply.find('|');
  if (bar != std::string::npos && bar <= 8 && std::all_of(reply.begin(), reply.begin() + long(bar), [](char c) {
        return c >= '0' && c <= '9';
      }))
    return reply;
  std::string t = "1|" + reply + "#";
  std::replace(t.begin(), t.end(), '\n', '#');
  return t;
}

bool takecheckid(std::string& reply, int32_t checkid, std::string& read) {
  const size_t bar = reply.find('|');
  if (bar == std::string::npos) {
    read = reply.substr(0, 9);
    if (reply.size() > 8) return false;
  } else {
    read = reply.substr(0, std::min<size_t>(bar, 9));
    if (bar > 8) return false;
  }
  if (read.empty() || !std::all_of(read.begin(), read.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  if (std::stoll(read) != checkid) return false;
  reply.erase(0, bar == std::string::npos ? reply.size() : bar + 1);
  return true;
}

std::string ownipfrom(const std::string& answer) {
  if (answer.size() < 4 || answer.size() > 32) return "";
  int dots = 0, digits = 0;
  for (const char ch : answer) {
    const auto c = static_cast<unsigned char>(ch);
    if (isletter(c)) return "";
    dots += c == '.';
    digits += c >= '0' && c <= '9';
  }
  return dots >= 3 && dots <= 16 && digits >= 3 && digits <= 20 ? answer : "";
}

}  // namespace HTTPServer
