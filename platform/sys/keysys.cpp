#include "platform/sys/keysys.h"

#include "platform/sys/files.h"
#include "platform/sys/appshare.h"

namespace keysys {

std::string readregvalue(const std::string& name, int productnumber) {
  try {
    const std::string file =
        appshare::getenvvar("APPDATA") + "/ROVIVUD" + std::to_string(productnumber) + "/" + kRegistryFile;
    const auto text = sys::read_file(file);
    if (!text) return {};
    size_t pos = 0;
    while (pos < text->size()) {
      size_t end = text->find('\n', pos);
      if (end == std::string::npos) end = text->size();
      std::string line = text->substr(pos, end - pos);
      pos = end + 1;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const auto eq = line.find('=');
      if (eq == std::string::npos || line.empty() || line[0] == '#') continue;
      if (line.compare(0, eq, name) == 0 && eq == name.size()) return line.substr(eq + 1);
    }
  } catch (...) {
  }
  return {};
}

}  // namespace keysys
