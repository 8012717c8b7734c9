// Builds the shipped text tables from their sources.
//
//   mktexttables fragments <out> <source files...>
//   mktexttables messages  <out> <source files...>
//
// Sources are UTF-8, one record a line, fields separated by "#"; lines beginning with ";"
// and blank lines are skipped. A fragment line is
//     key#German text[#second-language text]
// and a message line
//     type#id#German title#German text[#second title#second text]
// with type one of mb_ok, mb_okeula, mb_yesno. A missing second language repeats the
// first. The output is cp1252, one record a line ending in CR LF, every field ended by
// "#" or the line end:
//     key#number#text#second            (number: the record's position, from 1)
//     type#id#title#text#title2#text2
// The tool refuses what the program could not read back: unknown characters, fields too
// long, a key or id given twice, more records than the tables hold.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/sys/files.h"
#include "platform/sys/text.h"

namespace {

struct Limits {
  size_t records;
  std::vector<size_t> fieldlength;  // per output field, 0 = no limit
};

int g_errors = 0;

void fail(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", where.c_str(), what.c_str());
  ++g_errors;
}

std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> fields;
  size_t from = 0;
  for (;;) {
    const size_t at = line.find('#', from);
    fields.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return fields;
    from = at + 1;
  }
}

bool isnumber(const std::string& s) {
  size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
  if (i >= s.size() || s.size() > 10) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: mktexttables fragments|messages <out> <sources...>\n");
    return 2;
  }
  const std::string kind = argv[1];
  const bool messages = kind == "messages";
  if (!messages && kind != "fragments") {
    std::fprintf(stderr, "mktexttables: unknown table \"%s\"\n", kind.c_str());
    return 2;
  }
  // Output fields and the loader's capacities.
  const Limits limits = messages ? Limits{46, {0, 0, 32, 255, 32, 255}} : Limits{501, {32, 0, 128, 128}};

  std::string out;
  std::map<std::string, std::string> seen;  // key or id -> where it was first given
  size_t count = 0;
  for (int a = 3; a < argc; ++a) {
    const std::string path = argv[a];
    const auto bytes = sys::read_file(path);
    if (!bytes) {
      fail(path, "cannot be read");
      continue;
    }
    size_t lineno = 0, from = 0;
    while (from < bytes->size()) {
      size_t end = bytes->find('\n', from);
      if (end == std::string::npos) end = bytes->size();
      std::string line = bytes->substr(from, end - from);
      from = end + 1;
      ++lineno;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::string where = path + ":" + std::to_string(lineno);
      if (line.empty() || line[0] == ';') continue;

      const std::string cp = sys::utf8_to_cp1252(line);
      if (sys::cp1252_to_utf8(cp) != line) {
        fail(where, "holds a character that cp1252 cannot hold");
        continue;
      }
      if (cp.find('\r') != std::string::npos) {
        fail(where, "holds a CR");
        continue;
      }
      std::vector<std::string> f = split(cp);
      std::vector<std::string> record;
      if (messages) {
        if (f.size() != 4 && f.size() != 6) {
          fail(where, "a message has 4 or 6 fields (type, id, title, text[, title, text])");
          continue;
        }
        if (f[0] != "mb_ok" && f[0] != "mb_okeula" && f[0] != "mb_yesno") fail(where, "unknown type \"" + f[0] + "\"");
        if (!isnumber(f[1])) fail(where, "the id \"" + f[1] + "\" is not a number");
        if (f.size() == 4) f.insert(f.end(), {f[2], f[3]});
        record = f;
      } else {
        if (f.size() != 2 && f.size() != 3) {
          fail(where, "a text has 2 or 3 fields (key, text[, second text])");
          continue;
        }
        if (f[0].empty()) fail(where, "empty key");
        if (f[0].find(' ') != std::string::npos) fail(where, "a key holds no blank");
        record = {f[0], std::to_string(count + 1), f[1], f.size() == 3 ? f[2] : f[1]};
      }
      for (size_t i = 0; i < record.size(); ++i) {
        const size_t cap = limits.fieldlength[i];
        if (cap != 0 && record[i].size() > cap)
          fail(where, "field " + std::to_string(i + 1) + " has " + std::to_string(record[i].size()) +
                          " characters; at most " + std::to_string(cap) + " are kept");
      }
      const std::string id = messages ? record[1] : record[0];
      const auto [it, fresh] = seen.emplace(id, where);
      if (!fresh) fail(where, "\"" + id + "\" is given already at " + it->second);
      if (++count > limits.records) fail(where, "more records than the table holds (" + std::to_string(limits.records) + ")");
      for (size_t i = 0; i < record.size(); ++i) out += record[i] + (i + 1 < record.size() ? "#" : "\r\n");
    }
  }
  if (g_errors) return 1;
  const std::string target = argv[2];
  const auto slash = target.rfind('/');
  if (slash != std::string::npos) sys::make_dirs(target.substr(0, slash));
  if (!sys::write_file_atomic(target, out)) {
    std::fprintf(stderr, "%s: cannot be written\n", target.c_str());
    return 1;
  }
  return 0;
}
