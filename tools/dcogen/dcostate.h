#pragma once
// What the generators of dialog-state files share: a scratch home for the run (so that no
// player's saved state leaks in) and writing a dialog's state as the program writes it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/korvex.h"
#include "framework/kvxfiles.h"
#include "platform/sys/files.h"

namespace dcostate {

// A fresh home with an empty data folder beside the "program", so that no shipped state is
// read; empty when it cannot be made.
inline std::string scratchhome(const char* tool) {
  std::string pattern = std::string("/tmp/") + tool + ".XXXXXX";
  const char* scratch = mkdtemp(pattern.data());
  if (!scratch) {
    std::perror(tool);
    return {};
  }
  const std::string home = scratch;
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/share").c_str(), 1);
  sys::make_dirs(home + "/data");
  sys::set_program_folder(home);
  return home;
}

inline void removehome(const std::string& home) {
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
}

// The dialog's state as the program writes it, into `out`/`name`.
inline bool writestate(korvex::TKVXApplication& app, int32_t dialog, const std::string& name, const std::string& out,
                       const char* tool) {
  app.savedco(dialog, name);  // into the scratch user folder
  const auto bytes = sys::read_file(korvex::userfolder() + "/" + name);
  if (!bytes || !sys::make_dirs(out) || !sys::write_file_atomic(out + "/" + name, *bytes)) {
    std::fprintf(stderr, "%s: %s/%s cannot be written\n", tool, out.c_str(), name.c_str());
    return false;
  }
  return true;
}

}  // namespace dcostate
