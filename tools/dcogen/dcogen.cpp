// Writes the default dialog-state files of the framework's option dialogs:
//
//   dcogen <folder>      writes <folder>/kvxopt.dco and <folder>/kvxgraph.dco
//
// The framework builds its dialogs headless, exactly as the program does, with a user
// folder of its own (so that no player's saved state leaks in); the settings dialog's
// framework-folder field gets the first-run marker "first".
#include <cstdio>
#include <string>

#include "framework/korvex.h"
#include "tools/dcogen/dcostate.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dcogen <folder>\n");
    return 2;
  }
  const std::string home = dcostate::scratchhome("dcogen");
  if (home.empty()) return 1;

  bool ok = false;
  try {
    korvex::TKVXApplication app;
    app.setfolderfieldcaption("first");
    ok = dcostate::writestate(app, app.appopt.di_kvxopt, "kvxopt.dco", argv[1], "dcogen") &&
         dcostate::writestate(app, app.appopt.di_kvxgrafik, "kvxgraph.dco", argv[1], "dcogen");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dcogen: %s\n", e.what());
  }
  dcostate::removehome(home);
  return ok ? 0 : 1;
}
