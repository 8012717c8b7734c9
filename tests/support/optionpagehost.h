#pragma once
// A game's option page built alone for its tests: a bare dialog application with the text
// fragments, one dialog the page fills (its buttons plain, no tabs laid), and the main form's
// answer that names that dialog as the game's option dialog. A fixture makes one after the
// game's own set-up and drops it before its tear-down.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/central.h"
#include "core/optionpage.h"
#include "core/outside.h"
#include "framework/korvex.h"
#include "framework/ui.h"
#include "tests/support/outsidefakes.h"

namespace testsupport {

class OptionPageHost {
 public:
  OptionPageHost(int game, const std::string& title, const std::function<void(central::TOptionPage&)>& build) {
    korvex::reset_for_test();
    app = std::make_unique<korvex::TKVXApplication>();
    app->loadfragments();
    central::links().app = app.get();
    d = app->createdialog(10, 10, 600, 500, 0, title, 0, 0, "", 1.0f);
    app->selectdialog(d);
    central::TOptionPage page;
    page.app = app.get();
    page.dialog = d;
    page.button = [this](int32_t x, int32_t y, int32_t w, int32_t h, const std::string& caption) {
      return app->addelement(korvex::et_button, x, y, caption, w, h, 0, 1.0f);
    };
    page.maketabs = [] { return 0; };
    build(page);
    dialogs.emplace();
    dialogs->game = game;
    dialogs->gamedialog = d;
  }
  ~OptionPageHost() {
    dialogs.reset();
    central::links().app = nullptr;
    korvex::reset_for_test();
  }
  OptionPageHost(const OptionPageHost&) = delete;
  OptionPageHost& operator=(const OptionPageHost&) = delete;

  int top(int32_t element) { return app->gettopindex(d, element); }
  // Shows the list entry with this text; its place 1..n, 0 when the list has none.
  int entry(int32_t list, const std::string& text) {
    for (int i = 1; i <= 20; ++i) {
      app->settopindex(d, list, i);
      if (app->getitemtext(d, list) == text) return i;
    }
    return 0;
  }

  std::unique_ptr<korvex::TKVXApplication> app;
  std::optional<Dialogs> dialogs;
  int32_t d = 0;
};

}  // namespace testsupport
