/*
 * Small builders that add one row each to the application's selected dialog and return the new
 * element's number, which the caller keeps for layout or for grouping. The two limit lists supply
 * ready-made items for selector.
 */
#include "core/optionpage.h"

#include "framework/korvex.h"

namespace central::optionrows {

using namespace korvex;

int32_t selector(TKVXApplication& app, int32_t x, int32_t y, int32_t width, const std::vector<std::string>& items) {
  const int32_t e = app.addelement(et_selector, x, y, "HorList2", width, 20, 0.02f, 1.0f);
  // Items are added in vector order, so an entry's position in the list is its position in the
  // selector.
  for (const std::string& item : items) app.addstring(e, item, 0);
  return e;
}

int32_t check(TKVXApplication& app, int32_t x, int32_t y, const std::string& caption, uint8_t checked) {
  const int32_t e = app.addelementdefault(et_checkbox, x, y, caption);
  // The new number is looked up in app.seldialog, so the dialog being built must still be the
  // selected one here.
  app.element(app.seldialog, e).checked = checked;
  return e;
}

int32_t label(TKVXApplication& app, int32_t x, int32_t y, const std::string& caption) {
  return app.addelementdefault(et_textline, x, y, caption);
}

// The boxes must exist before the group, since their element numbers are passed in. The group only
// attaches them; which one starts checked was settled by the calls to check.
int32_t exclusive(TKVXApplication& app, const std::string& caption, std::initializer_list<int32_t> members) {
  const int32_t g = app.addelement(et_radiogroup, 0, 0, caption, -1, -1, 0.0f, 1.0f);
  for (const int32_t m : members) app.attachchild(g, m);
  return g;
}

const std::vector<std::string>& gameslimits() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Inserting an entry shifts the position of all later ones.
  static const std::vector<std::string> v = {
      "1 Spiel",    "2 Spiele",   "3 Spiele",   "6 Spiele",   "9 Spiele",    "10 Spiele",   "12 Spiele",
      "15 Spiele",  "18 Spiele",  "20 Spiele",  "24 Spiele",  "30 Spiele",   "36 Spiele",   "50 Spiele",
      "100 Spiele", "200 Spiele", "500 Spiele", "1000 Spiele", "Keine Grenze"};
  return v;
}

const std::vector<std::string>& pointlimits() {
  static const std::vector<std::string> v = {"3 Punkte",   "5 Punkte",   "10 Punkte",  "12 Punkte",
                                             "15 Punkte",  "20 Punkte",  "25 Punkte",  "30 Punkte",
                                             "40 Punkte",  "50 Punkte",  "75 Punkte",  "100 Punkte",
                                             "200 Punkte", "500 Punkte", "1000 Punkte", "Keine Grenze"};
  return v;
}

}  // namespace central::optionrows
