// Dialog-state files (".dco"), read into the framework's two option dialogs.
#include <memory>

#include "framework/korvex.h"
#include "framework/kvxfiles.h"
#include "fuzz/fuzzsupport.h"
#include "platform/sys/files.h"

namespace {

// Built on the first call and kept for the whole process, so whatever one input leaves in the
// dialogs is still there when the next is loaded.
korvex::TKVXApplication& app() {
  static auto a = std::make_unique<korvex::TKVXApplication>();
  return *a;
}

}  // namespace

std::vector<fuzz::Seed> fuzz::seeds() { return datafiles("", ".dco"); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& a = app();
  const std::string folder = korvex::userfolder();
  // The bytes must be on disk before the loads below, which are given only the file name.
  fuzz::write(folder + "/fuzz.dco", fuzz::bytes(data, size));
  for (int32_t dialog : {a.appopt.di_kvxopt, a.appopt.di_kvxgrafik}) {
    a.loaddco(dialog, "fuzz.dco", 0);
    a.loaddco(dialog, "fuzz.dco", 2);
  }
  return 0;
}
