// Writes the default dialog-state files of the framework's option dialogs:
//
//   dcogen <folder>      writes <folder>/kvxopt.dco and <folder>/kvxgraph.dco
//
// The framework builds its dialogs headless, exactly as the program does, with a user
// folder of its own (so that no player's saved state leaks in); the settings dialog's
// framework-folder field gets the first-run marker "first".
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/korvex.h"
#include "framework/kvxfiles.h"
#include "platform/sys/files.h"

namespace {

// The dialog's state as the program writes it, into `out`.
bool writestate(korvex::TKVXApplication& app, int32_t dialog, const std::string& name, const std::string& out) {
  app.savedco(dialog, name);  // into the scratch user folder
  const auto bytes = sys::read_file(korvex::userfolder() + "/" + name);
  if (!bytes || !sys::make_dirs(out) || !sys::write_file_atomic(out + "/" + name, *bytes)) {
    std::fprintf(stderr, "dcogen: %s/%s cannot be written\n", out.c_str(), name.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dcogen <folder>\n");
    return 2;
  }
  char pattern[] = "/tmp/dcogen.XXXXXX";
  const char* scratch = mkdtemp(pattern);
  if (!scratch) {
    std::perror("dcogen: mkdtemp");
    return 1;
  }
  const std::string home = scratch;
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/share").c_str(), 1);
  sys::make_dirs(home + "/data");  // an empty data folder: no shipped state to start from
  sys::set_program_folder(home);

  bool ok = false;
  try {
    korvex::TKVXApplication app;
    app.setfolderfieldcaption("first");
    ok = writestate(app, app.appopt.di_kvxopt, "kvxopt.dco", argv[1]) &&
         writestate(app, app.appopt.di_kvxgrafik, "kvxgraph.dco", argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dcogen: %s\n", e.what());
  }
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  return ok ? 0 : 1;
}
