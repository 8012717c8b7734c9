// Writes the rule presets of the game option dialogs:
//
//   presetgen <folder>   writes <folder>/di_<n>_def.dco (and di_<n>_def2.dco) for every game
//                        option dialog n with a reset button (and a second one)
//
// The main form builds its dialogs headless, exactly as the program does at start-up, with a
// user folder of its own (so that no player's saved state leaks in). A preset is the whole
// dialog's state as built; the program takes from it only the elements of the reset button's
// page. The file names carry the dialog numbers the program gives its dialogs, which follow
// the fixed order in which the main form creates them.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/central.h"
#include "framework/korvex.h"
#include "framework/kvxfiles.h"
#include "platform/sys/files.h"
#include "shell/glapp.h"

namespace {

// The dialog's state as the program writes it, into `out`.
bool writestate(korvex::TKVXApplication& app, int32_t dialog, const std::string& name, const std::string& out) {
  app.savedco(dialog, name);  // into the scratch user folder
  const auto bytes = sys::read_file(korvex::userfolder() + "/" + name);
  if (!bytes || !sys::make_dirs(out) || !sys::write_file_atomic(out + "/" + name, *bytes)) {
    std::fprintf(stderr, "presetgen: %s/%s cannot be written\n", out.c_str(), name.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: presetgen <folder>\n");
    return 2;
  }
  char pattern[] = "/tmp/presetgen.XXXXXX";
  const char* scratch = mkdtemp(pattern);
  if (!scratch) {
    std::perror("presetgen: mkdtemp");
    return 1;
  }
  const std::string home = scratch;
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/share").c_str(), 1);
  sys::make_dirs(home + "/data");  // an empty data folder: no shipped state to start from
  sys::set_program_folder(home);

  bool ok = true;
  int written = 0;
  try {
    korvex::TKVXApplication app;
    central::links().app = &app;
    Unit1::Tglapp form(app);
    form.diagcreate();
    for (size_t g = 0; g < form.di_spieloptionen.size() && ok; ++g) {
      const int32_t d = form.di_spieloptionen[g];
      const std::string base = "di_" + std::to_string(d);
      if (d <= 0 || form.i_standardregeln[g] <= 0) continue;
      ok = writestate(app, d, base + "_def.dco", argv[1]);
      if (ok && form.i_standardregeln2[g] > 0) ok = writestate(app, d, base + "_def2.dco", argv[1]);
      written += ok ? 1 : 0;
    }
    central::links().app = nullptr;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "presetgen: %s\n", e.what());
    ok = false;
  }
  if (ok && written == 0) {
    std::fprintf(stderr, "presetgen: no option dialog has a reset button\n");
    ok = false;
  }
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  return ok ? 0 : 1;
}
