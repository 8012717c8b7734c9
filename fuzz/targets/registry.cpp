// The settings file "registry.txt" (lines name=value in the user folder).
#include "fuzz/fuzzsupport.h"
#include "platform/sys/files.h"
#include "platform/sys/appshare.h"
#include "platform/sys/keysys.h"

// Stores arbitrary bytes as the settings file, then looks up ordinary names as well as the empty
// one and "=", which no sensible line carries. Any bytes may arrive, but a value that contains a
// line feed traps.
std::vector<fuzz::Seed> fuzz::seeds() {
  return {{"registry.txt", "# settings\r\ntempdir=/tmp/x\r\naffid=1\ncounterhost=http://lobby.rovivud.invalid\r\nedition=18\n"}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = appshare::getenvvar("APPDATA") + "/ROVIVUD274";
  fuzz::write(folder + "/" + keysys::kRegistryFile, fuzz::bytes(data, size));
  for (const char* name : {"tempdir", "affid", "counterhost", "edition", "", "="})
    if (keysys::readregvalue(name, 274).find('\n') != std::string::npos) __builtin_trap();
  return 0;
}
