// Writes the rule presets of the game option dialogs:
//
//   presetgen <folder>   writes <folder>/di_<n>_def.dco (and di_<n>_def2.dco) for every game
//                        option dialog n with a reset button (and a second one)
//
// The main form builds its dialogs headless, exactly as the program does at start-up, with a
// user folder of its own (so that no player's saved state leaks in). A preset is the whole
// dialog's state as built, with the reset button's page shown; the program takes from it only
// the elements of that page. The file names carry the dialog numbers the program gives its dialogs, which follow
// the fixed order in which the main form creates them.
#include <cstdio>
#include <string>

#include "core/central.h"
#include "framework/korvex.h"
#include "shell/corewiring.h"
#include "shell/glapp.h"
#include "tools/dcogen/dcostate.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: presetgen <folder>\n");
    return 2;
  }
  const std::string home = dcostate::scratchhome("presetgen");
  if (home.empty()) return 1;

  bool ok = true;
  int written = 0;
  try {
    korvex::TKVXApplication app;
    central::links().app = &app;
    // The games' records as the program fills them before it builds its dialogs.
    corewiring::registergames();
    Unit1::Tglapp form(app);
    form.diagcreate();
    for (size_t g = 0; g < form.di_spieloptionen.size() && ok; ++g) {
      const int32_t d = form.di_spieloptionen[g];
      if (d <= 0 || form.i_standardregeln[g] <= 0) continue;
      const std::string base = "di_" + std::to_string(d);
      // Each preset is saved with its page shown: loading it restores which of the page's
      // elements are visible, so a page built hidden behind the general page would vanish.
      const auto preset = [&](int page, const std::string& name) {
        if (form.i_tabs[g] > 0) app.settabpage(d, form.i_tabs[g], page);
        return dcostate::writestate(app, d, name, argv[1], "presetgen");
      };
      ok = preset(2, base + "_def.dco") && (form.i_standardregeln2[g] <= 0 || preset(3, base + "_def2.dco"));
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
  dcostate::removehome(home);
  return ok ? 0 : 1;
}
