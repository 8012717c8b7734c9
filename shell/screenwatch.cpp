/*
 * Looks at each frame for two kinds of fault: a card face drawn that seat 1 does not see, and a
 * visible dialog with a layout finding that is not already known. The constructor switches on a
 * list of drawn faces in the table view's shared state, and each call of frame() judges and
 * empties it before going through the dialogs. Both checks report through add(), and findings stay
 * for the life of the watch, so lines() repeats a fault in every later report.
 */
#include "shell/screenwatch.h"

#include <functional>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/gameplayable.h"
#include "core/glu.h"
#include "core/seatsight.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "platform/sys/text.h"
#include "shell/glapp.h"
#include "shell/layoutaudit.h"
#include "tableview/viewstate.h"

namespace Unit1 {

namespace {

// A finding in one line, in UTF-8.
std::string flatline(const std::string& cp1252) {
  std::string s = sys::cp1252_to_utf8(cp1252);
  for (char& c : s)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  return s;
}

// What dialog d shows as far as its layout goes: its place, and each shown element's place,
// size, state, caption and list entries. The layout is measured again when this changes.
size_t dialogprint(const korvex::TKVXApplication& app, int32_t d) {
  const korvex::TKVXDialog& dlg = app.dialog(d);
  // The view size is part of the print, so a resized window has its open dialogs measured again.
  std::string p = dlg.title + "|" + std::to_string(dlg.x) + "," + std::to_string(dlg.y) + "," +
                  std::to_string(dlg.w) + "," + std::to_string(dlg.h) + "|" + std::to_string(app.viewwidth) + "x" +
                  std::to_string(app.viewheight);
  for (int32_t e = 1; e <= dlg.count; ++e) {
    const korvex::TKVXElement& x = dlg.element(e);
    if (!x.visible) continue;
    p += "\n" + std::to_string(e) + " " + std::to_string(x.type) + " " + std::to_string(x.x) + " " +
         std::to_string(x.y) + " " + std::to_string(x.width) + " " + std::to_string(x.height) + " " +
         std::to_string(x.enabled) + " " + std::to_string(x.page) + " " + std::to_string(x.TopIndex) + " " +
         std::to_string(x.scale) + " " + app.getcaptionraw(d, e);
    // An entry's second text is read under the dialog number plus 1000: for dialog 30, at 30 and
    // at 1030.
    if (korvex::islisttype(x.type))
      for (int i = 1; i <= x.Stringscount; ++i) p += "|" + app.getstring(d, e, i) + "|" + app.getstring(d + 1000, e, i);
  }
  return std::hash<std::string>{}(p);
}

}  // namespace

// The switch is one shared flag, so two watches alive together would disturb each other.
TScreenWatch::TScreenWatch() { glu::tvs().faces.on = true; }

TScreenWatch::~TScreenWatch() {
  // frame() no longer empties the list after this, so the recording has to end too.
  glu::tvs().faces.on = false;
  glu::tvs().faces.faces.clear();
}

void TScreenWatch::add(const std::string& line) {
  // Lines beyond the cap are remembered here as well, so more_ counts distinct findings, not one
  // fault repeated frame after frame.
  if (!seen_.insert(line).second) return;
  if (findings_.size() < kMaxFindings) findings_.push_back(line);
  else ++more_;
}

void TScreenWatch::frame(korvex::TKVXApplication& app, const Tglapp& form) {
  faces();
  dialogs(app, form);
}

void TScreenWatch::faces() {
  std::vector<glu::TDrawnFace>& drawn = glu::tvs().faces.faces;
  using central::cg;
  // While a deal is played; the cards a game shows once it is over, and the tutorial's lesson
  // cards, are shown on purpose.
  const uint8_t phase = cg().gs.phase;
  const bool dealing = central::screenmode() != 0 && phase != central::kPhaseGameOver &&
                       phase != central::kPhaseLesson && central::playable(cg().gameid);
  if (dealing)
    for (const glu::TDrawnFace& f : drawn) {
      if (f.back || central::seatoneseescard(f.stack, f.index)) continue;
      const typen::TCardSlot& slot = glu::stacks()[f.stack].slot[f.index];
      // Suit comes before rank here, unlike in the screen report's card lines.
      add("fault hiddenface game " + std::to_string(cg().gameid) + " phase " + std::to_string(phase) + " stack " +
          std::to_string(f.stack) + " card " + std::to_string(f.index) +
          (f.tostack != 0 ? " moving " + std::to_string(f.fromstack) + "->" + std::to_string(f.tostack) : " at rest") +
          " (" + std::to_string(int(slot.card.suit)) + "/" + std::to_string(int(slot.card.rank)) + ")");
    }
  // Emptied even when no deal is played, or faces shown on purpose would be judged once the next
  // deal begins.
  drawn.clear();
}

void TScreenWatch::dialogs(korvex::TKVXApplication& app, const Tglapp& form) {
  // Dialogs 1, 2 and 4 are the framework's own (the pointer's overlay, the hint box).
  for (int32_t d = 3; d <= app.diags.count; ++d) {
    const korvex::TKVXDialog& dlg = app.dialog(d);
    // A fading dialog leaves no print, so it is measured once the fade has ended.
    if (d == 4 || !dlg.inuse || !dlg.visible || dlg.fade.direction != 0) continue;
    const size_t print = dialogprint(app, d);
    const auto at = measured_.find(d);
    if (at != measured_.end() && at->second == print) continue;
    measured_[d] = print;
    const bool wide = app.appopt.mode169 || app.appopt.mode1610 || app.appopt.modefree;
    for (const layoutcheck::Finding& f : layoutcheck::findings(app, d, form, "on the screen"))
      if (!layoutcheck::known(f, wide)) add("fault layout " + flatline(f.text));
  }
}

std::string TScreenWatch::lines() const {
  std::string out;
  for (const std::string& f : findings_) out += f + "\n";
  // With three findings beyond the cap the text ends in "fault more 3".
  if (more_ > 0) out += "fault more " + std::to_string(more_) + "\n";
  return out;
}

}  // namespace Unit1
