#pragma once
// A fixture for the rows of a game's option dialog as a player meets them: the program of
// every game started, the game chosen in the main menu and its option dialog opened through
// "Neues Spiel" and "Einzelspiel"; a row set by clicks (a list's arrow until it shows the
// entry, a check box clicked until it shows the mark), "Starten", and the game run headless
// with every seat waiting for its player, up to the first question of the first deal. A
// game's table of rows then reads each row's effect from the running game.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/instantmotions.h"
#include "tests/shell/mainform.h"
#include "tests/support/outsidefakes.h"

namespace optionrows {

using central::cg;

class OptionRows : public mainform::MainForm {
 protected:
  uint8_t startedition() override { return 18; }
  void SetUp() override {
    MainForm::SetUp();
    app().runstate = 3;
    // A click reaches the main form's events, as the program's start wires it.
    app().apphook = [this](int x, int y) { form().FormMouseWheelDown(x, y); };
    sound_ = std::make_unique<testsupport::Sound>();
    sound_->on.fastrun = [] { return true; };
    central::clocklink() = [this] { return clock; };
    central::dealtime() = central::hudtime() = 0;
  }
  void TearDown() override {
    app().apphook = nullptr;
    sound_.reset();
    central::clocklink() = nullptr;
    central::screenmode() = 0;
    MainForm::TearDown();
  }

  void click(int32_t d, int32_t e) { form().FormMouseWheelDown(d, e); }
  // The game's option dialog, opened as a player opens it from the main menu.
  void open(int game) {
    Unit1::Tglapp& f = form();
    click(f.di_hauptmenu, f.i_spielbutton[size_t(game)]);
    ASSERT_EQ(cg().gameid, game);
    click(f.di_gamemenu, f.i_gm_neuesspiel);
    click(f.di_neuesspiel, f.i_ns_einzelspiel);
    dialog = f.di_spieloptionen[size_t(game)];
    ASSERT_EQ(app().curdialog, dialog);
  }
  // The dialog's element with this caption (0: none), and the list of the row this text line
  // names: the first list after it.
  int32_t named(const std::string& caption) {
    for (int32_t e = 2; e <= app().dialog(dialog).count; ++e)  // element 1 is the title
      if (app().getcaptionraw(dialog, e) == caption) return e;
    ADD_FAILURE() << "no element \"" << caption << "\"";
    return 0;
  }
  int32_t listof(const std::string& caption) {
    const int32_t l = named(caption);
    int32_t best = 0;
    for (int32_t e = l + 1; l > 0 && e <= app().dialog(dialog).count; ++e) {
      const korvex::TKVXElement& x = el(dialog, e);
      // The nearest shown list at the line's height or below it.
      if (x.type == korvex::et_selector && x.page >= 0 && x.y >= el(dialog, l).y - 10 &&
          (best == 0 || x.y < el(dialog, best).y))
        best = e;
    }
    return best;
  }
  // The arrow beside a list that steps it on (or back).
  int32_t arrow(int32_t list, bool on) {
    for (int32_t e = list + 1; e <= app().dialog(dialog).count; ++e)
      if (el(dialog, e).type == korvex::et_arrow && el(dialog, e).parent == list && (el(dialog, e).checked != 0) == on)
        return e;
    ADD_FAILURE() << "no arrow beside the list " << list;
    return 0;
  }
  // A list's arrows clicked: back to its first entry, then on until it shows the entry.
  void choose(int32_t list, const std::string& entry) {
    ASSERT_GT(list, 0) << entry;
    ASSERT_GE(el(dialog, list).page, 0) << "a list no player reaches: " << entry;
    ASSERT_TRUE(app().isenabled(dialog, list)) << "a list no player can change: " << entry;
    const int32_t back = arrow(list, false), on = arrow(list, true);
    ASSERT_TRUE(back > 0 && on > 0);
    const int n = el(dialog, list).Stringscount;
    for (int i = 1; i < n; ++i) app().activate(dialog, back);
    for (int i = 1; i < n && app().getitemtext(dialog, list) != entry; ++i) app().activate(dialog, on);
    ASSERT_EQ(app().getitemtext(dialog, list), entry);
  }
  // A list's arrow clicked until the list shows its entry at this place (for lists whose
  // texts are amounts in the chosen currency).
  void chooseat(int32_t list, int place) {
    ASSERT_GT(list, 0);
    ASSERT_LE(place, el(dialog, list).Stringscount);
    choose(list, app().getstring(dialog, list, place));
  }
  // A check box (or a radio button) clicked until it shows the mark asked for.
  void tick(int32_t box, bool on = true) {
    ASSERT_GT(box, 0);
    ASSERT_GE(el(dialog, box).page, 0) << "a check box no player reaches: " << app().getcaptionraw(dialog, box);
    ASSERT_TRUE(app().isenabled(dialog, box)) << "a check box no player can change: " << app().getcaptionraw(dialog, box);
    if ((el(dialog, box).checked != 0) != on) app().activate(dialog, box);
    ASSERT_EQ(el(dialog, box).checked != 0, on) << app().getcaptionraw(dialog, box);
  }
  // A number typed into a field the player reaches.
  void type(int32_t field, const std::string& text) {
    ASSERT_GT(field, 0);
    ASSERT_GE(el(dialog, field).page, 0) << "a field no player reaches";
    ASSERT_TRUE(app().isenabled(dialog, field)) << "a field no player can change";
    app().activate(dialog, field);
    app().setcaption(dialog, field, text);
  }
  // "Starten", then the game run with every seat a player's until some seat is asked.
  void start() {
    gtool::gamerandom().pin(4711);
    gtool::cosmeticrandom().pin(815);
    click(dialog, 2);
    ASSERT_EQ(central::screenmode(), 1);
    for (int s = 1; s <= 8; ++s) cg().seat[s].kind = 0;
    for (int frame = 0; frame < 20000 && !asked(); ++frame) {
      clock += 20;
      cg().step();
      glu::finishmotions();
    }
    ASSERT_TRUE(asked()) << "phase " << int(cg().gs.phase) << " pending " << int(cg().gs.pending);
  }
  static bool asked() { return cg().gs.pending == 2 && cg().queuedmoves().empty(); }


 public:
  // One row of a game's table: what the player does on the dialog, and what the running
  // game then shows.
  struct Row {
    std::string what;
    std::function<void()> set;
    std::function<int()> effect;
    int want;
  };

 protected:
  // Every row on a fresh program: the dialog opened, the row set, the game started.
  void expectrows(int game, const std::vector<Row>& rows) {
    for (const Row& r : rows) {
      SCOPED_TRACE(r.what);
      TearDown();
      SetUp();
      open(game);
      if (HasFatalFailure()) return;
      r.set();
      if (HasFatalFailure()) return;
      start();
      if (HasFatalFailure()) return;
      EXPECT_EQ(r.effect(), r.want);
    }
  }

  int32_t dialog = 0;
  uint64_t clock = 1000000;
  std::unique_ptr<testsupport::Sound> sound_;
};

// The cards of the stacks, counted.
inline int cards(std::initializer_list<int> stacks) {
  int n = 0;
  for (const int s : stacks) n += glu::stacks()[s].anz;
  return n;
}
// The strength the running game gives a seat.
inline int strength(int seat) { return cg().gs.seatopt[seat][central::optstrength]; }

}  // namespace optionrows
