#pragma once
// The layout check of one dialog as it stands: no two enabled controls on top of each other,
// no caption or list cell wider than its element (in the program's own font widths), no
// element outside its dialog or across a frame, no dialog outside the screen. The tests run
// it over every dialog the program can show; the screen watch (shell/screenwatch.h) runs it
// on each dialog a window test brings up. Also the list of findings that are known and not
// mended yet (every other finding fails the check).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/korvex.h"
#include "shell/glapp.h"

namespace layoutcheck {

// One fault: the dialog's title, the element's number, what is wrong (a short word the known
// list names) and the whole text with the sizes.
struct Finding {
  std::string dialog;
  int32_t element = 0;
  std::string kind;  // "overlap", "caption", "cell", "outside", "offscreen", "title"
  std::string text;
};

// The findings of dialog d as it stands; `what` names the state it was brought to.
std::vector<Finding> findings(const korvex::TKVXApplication& app, int32_t d, const Unit1::Tglapp& form,
                              const std::string& what);

// Where the text of element e of dialog d runs, from its left end to its right one, as the
// check measures it (dialog units from the dialog's left); nothing for an element that
// draws no text of its own.
std::optional<std::pair<double, double>> textspan(const korvex::TKVXApplication& app, int32_t d,
                                                  const Unit1::Tglapp& form, int32_t e);

// Where the letters of a dialog's title `t` (element 1, a text line larger than 1.5) begin,
// in dialog units from the dialog's upper edge, as the title is drawn.
double titletop(const korvex::TKVXElement& t);

// Whether a finding is on the list of known ones; `wide`: the window is a wide one (its
// layout narrows the dialogs).
bool known(const Finding& f, bool wide);

}  // namespace layoutcheck
