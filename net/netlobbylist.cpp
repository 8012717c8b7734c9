// The lobby's lists and the small checks around them: reading a list reply, the host probe's
// budget, the addresses the desktop opener may be given, and the private game's name.
#include <spawn.h>
#include <unistd.h>  // environ

#include <algorithm>
#include <cctype>

#include "net/netlobby.h"

namespace HTTPServer {

namespace {

// A whole number: an optional sign and one to nine digits, blanks around it allowed; an
// empty (or blank) field reads as 0.
bool readnumber(const std::string& field, int32_t& out) {
  size_t b = field.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) {
    out = 0;
    return true;
  }
  const size_t e = field.find_last_not_of(" \t\r\n") + 1;
  bool negative = false;
  if (field[b] == '-' || field[b] == '+') negative = field[b++] == '-';
  if (b >= e || e - b > 9) return false;
  int32_t v = 0;
  for (size_t i = b; i < e; ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
    v = v * 10 + (field[i] - '0');
  }
  out = negative ? -v : v;
  return true;
}

}  // namespace

std::string nextfield(const std::string& text, size_t& pos, char& separator) {
  const size_t end = text.find_first_of("|#", pos);
  std::string field;
  if (end == std::string::npos) {
    field = pos < text.size() ? text.substr(pos) : std::string();
    pos = text.size();
    separator = 0;
  } else {
    field = text.substr(pos, end - pos);
    separator = text[end];
    pos = end + 1;
  }
  return field;
}

void parselist(TLobbyList& list, const std::string& reply, uint64_t now) {
  std::vector<TLobbyServer> entries;
  size_t pos = 0;
  bool ok = true;
  while (ok && pos < reply.size()) {
    // One record: its fields up to "#" (or the end).
    std::vector<std::string> fields;
    char sep = '|';
    while (sep == '|' && pos < reply.size()) fields.push_back(nextfield(reply, pos, sep));
    const bool blank = std::all_of(fields.begin(), fields.end(), [](const std::string& f) {
      return f.find_first_not_of(" \t\r\n") == std::string::npos;
    });
    if (blank) continue;
    if (entries.size() >= size_t(TLobbyList::maxentries)) {
      ok = false;
      break;
    }
    fields.resize(std::max<size_t>(fields.size(), 6));
    TLobbyServer e;
    ok = readnumber(fields[1], e.a) && readnumber(fields[2], e.b) && readnumber(fields[3], e.c);
    e.d = e.c;
    e.text1 = fields[0].substr(0, TLobbyList::text1length);
    e.text2 = fields[4].substr(0, TLobbyList::text2length);
    e.text3 = fields[5].substr(0, TLobbyList::text3length);
    entries.push_back(std::move(e));
  }
  if (!ok) {
    list.entries.clear();
    list.count = 0;
    list.valid = false;
    return;
  }
  list.entries = std::move(entries);
  list.count = int32_t(list.entries.size());
  list.valid = true;
  list.updated = now;
}

int probebudget(int games) {
  if (games <= 3) return 1800;
  if (games <= 6) return 1600;
  if (games <= 10) return 1400;
  if (games <= 15) return 1200;
  return 1000;
}

bool openableaddress(const std::string& url) {
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  size_t host = 0;
  if (lower.rfind("http://", 0) == 0)
    host = 7;
  else if (lower.rfind("https://", 0) == 0)
    host = 8;
  else
    return false;
  if (host >= url.size() || url[host] == '/' || url[host] == '-' || url.size() > 2000) return false;
  // Letters, digits and the URL characters that mean nothing to a shell or a terminal.
  static const std::string allowed = "-._~:/?#[]@!&+,;=%";
  return std::all_of(url.begin(), url.end(), [](char ch) {
    const unsigned char c = static_cast<unsigned char>(ch);
    return c < 128 && (std::isalnum(c) || allowed.find(ch) != std::string::npos);
  });
}

bool desktopopen(const std::string& url) {
  if (!openableaddress(url)) return false;
  std::string opener = "xdg-open", arg = url;
  char* argv[] = {opener.data(), arg.data(), nullptr};
  // Some openers stay until the browser ends: the program does not wait for it (it ends
  // after the offer was opened).
  pid_t pid = 0;
  return posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ) == 0;
}

std::string privategamename(const std::string& name, const std::string& password) {
  std::string pw = password.substr(0, 10);
  pw.resize(10, ' ');
  return name.substr(0, 32 - 12) + "<" + pw + ">";
}

std::string withoutbracket(const std::string& text) {
  const size_t open = text.find('<');
  if (open == std::string::npos) return text;
  const size_t close = text.find('>', open);
  return text.substr(0, open) + (close == std::string::npos ? std::string() : text.substr(close + 1));
}

}  // namespace HTTPServer
