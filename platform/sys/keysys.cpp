/*
 * Looks settings up in a text file of name=value lines. A lookup by name parses the whole file
 * again on each call and keeps nothing in memory, so an edit to the file shows at the next call.
 */
#include "platform/sys/keysys.h"

#include "platform/sys/files.h"
#include "platform/sys/appshare.h"

namespace keysys {

std::string registryfile(int productnumber) {
  return appshare::getenvvar("APPDATA") + "/ROVIVUD" + std::to_string(productnumber) + "/" + kRegistryFile;
}

std::vector<std::pair<std::string, std::string>> readregentries(int productnumber) {
  std::vector<std::pair<std::string, std::string>> entries;
  try {
    const auto text = sys::read_file(registryfile(productnumber));
    if (!text) return {};
    size_t pos = 0;
    while (pos < text->size()) {
      size_t end = text->find('\n', pos);
      if (end == std::string::npos) end = text->size();
      std::string line = text->substr(pos, end - pos);
      pos = end + 1;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Only the first "=" splits: "a=b=c" gives the name "a" and the value "b=c". Blanks around
      // it are kept.
      const auto eq = line.find('=');
      if (eq == std::string::npos || line.empty() || line[0] == '#') continue;
      entries.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
  } catch (...) {
    return {};
  }
  return entries;
}

std::string readregvalue(const std::string& name, int productnumber) {
  // With duplicate names the first line wins.
  for (const auto& [key, value] : readregentries(productnumber))
    if (key == name) return value;
  return {};
}

}  // namespace keysys
