#include "shell/namecheck.h"

#include <optional>

#include "platform/sys/appshare.h"
#include "platform/sys/files.h"

namespace Unit1 {

namespace {

// Upper case of ASCII and of the cp1252 letters à..þ (not ÷).
std::string upper(std::string s) {
  for (char& ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') ch = static_cast<char>(c - 32);
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) ch = static_cast<char>(c - 32);
  }
  return s;
}

bool endswith(const std::string& s, const char* tail) {
  const std::string t(tail);
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// The list's text; nothing when it is missing and cannot be copied, or cannot be read.
std::optional<std::string> readlist() {
  try {
    const std::string file = namecheckfile();
    if (!sys::file_exists(file)) sys::copy_file_atomic(sys::data_folder() + "help/namecheck.txt", file);
    return sys::read_file(file);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::string namecheckfile() { return appshare::getappdatafolder() + "/namecheck.txt"; }

bool namecheck(const std::string& part) {
  const std::string p = upper(part);
  if (p.empty()) return false;  // an empty part matches no entry, not even an empty one
  for (const char* tail : {"A", "Y", "IE", "INE", "IKE", "ICE", "ETTE", "INDE", "ELLE"})
    if (endswith(p, tail)) return true;
  const std::optional<std::string> list = readlist();
  if (!list) return false;
  std::string entry;
  for (const char c : *list) {
    if (c != '#') {
      entry += c;
      continue;
    }
    if (upper(entry) == p) return true;
    entry.clear();
  }
  return false;  // text after the last "#" is no entry
}

bool checkmaedel(const std::string& name) {
  const std::string n = upper(name);
  bool female = false;
  size_t from = 0;
  for (;;) {
    const size_t dash = n.find('-', from);
    // Every part is tested, also after one was found female.
    if (namecheck(n.substr(from, dash == std::string::npos ? std::string::npos : dash - from))) female = true;
    if (dash == std::string::npos) break;
    from = dash + 1;
  }
  return female;
}

}  // namespace Unit1
