#include "core/gtool_seatnames.h"

#include <algorithm>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "framework/korvex.h"
#include "framework/kvxtextlayout.h"

namespace gtool {

namespace {

korvex::TKVXApplication* app() { return central::links().app; }

int labelof(int seat) { return central::form().labelelement(seat); }

// The fade level of a dialog, 0 when there is none.
float dialogfade(const korvex::TKVXApplication& a, int d) { return a.diags.valid(d) ? a.dialog(d).fade.level : 0.0f; }

// The result message is up: the message dialog shows, its first element the result title.
float resultmessage(const korvex::TKVXApplication& a) {
  const int d = a.msgdialog;
  const float f = dialogfade(a, d);
  if (f <= 0.0f || a.dialog(d).count < 1) return -1.0f;
  const std::string title = a.gettext("f_dialog_spielergebnis");
  return !title.empty() && a.getcaption(d, 1, false) == title ? f : -1.0f;
}

}  // namespace

float seatlabelfade(int seat) {
  if (seat < 1 || seat > 6) return 1.0f;
  const korvex::TKVXApplication* a = app();
  const int e = labelof(seat);
  if (!a || !a->diags.valid(a->tabledialog) || e < 1 || e > a->dialog(a->tabledialog).count) return 0.0f;
  if (!a->isvisible(a->tabledialog, e)) return 0.0f;
  return a->element(a->tabledialog, e).fade.level;
}

void hoverseat() {
  korvex::TKVXApplication* a = app();
  if (!a || !a->diags.valid(a->tabledialog)) return;
  const int under = central::form().seatatmouse();
  const int target = central::cg().gs.tutorial ? central::form().tutorialseat() : 0;
  const auto& marked = central::currenthooks().markedseat;
  for (int seat = 1; seat <= std::min(central::cg().players, 6); ++seat) {
    const int e = labelof(seat);
    if (e < 1 || e > a->dialog(a->tabledialog).count) continue;
    const bool shown = central::currenthooks().traits.platesshown || seat == under ||
                       (target != 0 && seat == target) || (marked && marked(seat));
    a->setvisible(a->tabledialog, e, shown ? 1 : 0);
  }
}

std::optional<TSeatName> seatname(int seat) {
  using central::cg;
  if (central::currenthooks().traits.ownseatlabels || seat == 1 || seat < 1 || seat > cg().players) return std::nullopt;
  // A name from another program never carries markup of its own.
  const std::string label = korvex::plaincaption(cg().playerlabel(seat, true));
  TSeatName name;
  name.text = central::net().seatdropped(seat) ? "!\x01 " + label : "!" + label;
  name.strength = seatlabelfade(seat);
  const korvex::TKVXApplication* a = app();
  if (a) name.strength = std::max(name.strength, dialogfade(*a, a->gamelistdialog));
  const int always = central::form().nameswitch();
  const float result = a ? resultmessage(*a) : -1.0f;
  if (always != 0 || result > 0.0f) {
    name.strength = std::max({name.strength, std::max(result, 0.0f), static_cast<float>(always)});
    return name;
  }
  if (name.strength > 0.0f) return name;
  return std::nullopt;
}

std::string peerplatetext(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 1);
  for (const char ch : text)
    if (static_cast<unsigned char>(ch) >= 32) out += ch;
  if (!out.empty() && (out[0] == '7' || out[0] == '?')) out.insert(out.begin(), ' ');
  return out;
}

void drawseatname(int seat) {
  const auto name = seatname(seat);
  if (!name) return;
  central::IView& view = central::view();
  const bool scaled = central::currenthooks().traits.sidenamesscaled && central::options().issideview();
  view.transformtoseat(seat);
  if (scaled) view.scaleview(1.1f);
  view.draw3dtext(name->text, seat, true, name->strength);
  if (scaled) view.scaleview(0.91f);
}

}  // namespace gtool
