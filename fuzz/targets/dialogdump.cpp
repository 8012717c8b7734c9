// The binary dialog dump, read back into the framework's two option dialogs. A file of the
// wrong size is refused with an input/output error by design.
#include <memory>

#include "framework/korvex.h"
#include "fuzz/fuzzsupport.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"

namespace {

korvex::TKVXApplication& app() {
  static auto a = std::make_unique<korvex::TKVXApplication>();
  return *a;
}

}  // namespace

std::vector<fuzz::Seed> fuzz::seeds() {
  auto& a = app();
  std::vector<Seed> out;
  for (int32_t dialog : {a.appopt.di_kvxopt, a.appopt.di_kvxgrafik}) {
    const std::string path = scratch("seed.dump");
    a.dumpdialog(dialog, path);
    out.emplace_back("dialog" + std::to_string(dialog) + ".dump", *sys::read_file(path));
  }
  return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& a = app();
  const std::string path = fuzz::put("d.dump", data, size);
  for (int32_t dialog : {a.appopt.di_kvxopt, a.appopt.di_kvxgrafik}) {
    try {
      a.undumpdialog(dialog, path);
    } catch (const sys::IOError&) {
    }
  }
  return 0;
}
