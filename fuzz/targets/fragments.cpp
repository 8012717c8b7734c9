// The keyed text table "fragments.txt".
#include "fuzz/targets/texttable.h"

std::vector<fuzz::Seed> fuzz::seeds() { return datafiles("local", "fragments.txt"); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& app = fuzz::app();
  fuzz::usertable("fragments.txt", data, size);
  // The same file is loaded once per column, with the language set before each load.
  for (int32_t column : {1, 2}) {
    app.setlanguage("Deutsch", column);
    app.loadfragments();
    // Checked before the loop, which relies on the count to index the entries.
    if (app.fragmentcount < 0 || app.fragmentcount > korvex::kMaxFragments) __builtin_trap();
    for (int i = 0; i < app.fragmentcount; ++i) {
      const auto& f = app.fragments[static_cast<size_t>(i)];
      if (f.key.size() > korvex::kFragmentKeyLength || f.text.size() > korvex::kFragmentTextLength) __builtin_trap();
    }
    // Looks up the last entry by its own key; an empty table is skipped because its index would be
    // -1.
    if (app.fragmentcount > 0) (void)app.gettext(app.fragments[static_cast<size_t>(app.fragmentcount - 1)].key, "a%", "b", "", "");
  }
  return 0;
}
