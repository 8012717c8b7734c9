#pragma once
// A fixture for the main form's dialogs: a fresh application object with the program's text
// tables, a fresh game object and a fresh user folder, and the main form built on them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gamehooks.h"
#include "core/gtool_names.h"
#include "framework/korvex.h"
#include "framework/kvxlife.h"
#include "framework/kvxclock.h"
#include "framework/ui.h"
#include "games/schafkopf/schafkopf.h"
#include "platform/sys/appshare.h"
#include "shell/coreanswers.h"
#include "shell/corewiring.h"
#include "shell/glapp.h"
#include "shell/mitspieler.h"
#include "shell/optionanswers.h"
#include "shell/unit1.h"
#include "tests/support/tempdir.h"
#include "tests/support/world.h"

namespace mainform {

// Everything the main form touches goes back to the start of the program.
inline void resetall() {
  Unit1::glapp = nullptr;
  central::resetworld();
  gtool::clearnametables();
  schafkopf::optionelements() = schafkopf::TOptionElements{};
}

// The main form as the program makes it, on the user folder in use: created, its start-up
// event run. Its boxes do not wait (no one is there to close them): the run state is
// "quitting". `side` is the window side of an open window, or none.
struct StartedForm {
  std::unique_ptr<korvex::TKVXApplication> app;
  std::unique_ptr<Unit1::Tglapp> form;

  void start(uint64_t clock, korvex::TKVXFrameSide* side = nullptr,
             const std::function<void(korvex::TKVXApplication&)>& beforeform = nullptr) {
    appshare::reset_for_test();
    korvex::clock::fake(clock);
    resetall();
    testsupport::cleartable();
    app = std::make_unique<korvex::TKVXApplication>(side);
    app->runstate = 3;
    if (beforeform) beforeform(*app);
    form = std::make_unique<Unit1::Tglapp>(*app);
    form->FormCreate();
    app->addmessagebuttons();
    app->hook(korvex::kHookStartup, korvex::kHookStartup);
  }
  // Shuts the program down as the window does (the dialog states are written) and frees it.
  void stop() {
    if (app) app->shutdown();
    form.reset();
    corewiring::freeobjects();
    resetall();
    testsupport::cleartable();
    app.reset();
  }
};

class MainForm : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::use_home(home_.path());
    appshare::reset_for_test();
    saved_edition_ = appshare::edition;
    // The edition of the start decides the user folder from the first file on.
    appshare::edition = startedition();
    korvex::reset_for_test();
    korvex::clock::fake(1000);
    resetall();
    app_ = std::make_unique<korvex::TKVXApplication>();
    app_->loadfragments();
    central::links().app = app_.get();
    // Each game in its own look, as the start wires it.
    app_->currentgame = [] { return int(central::cg().gameid); };
    app_->currentlook = [] { return central::currenthooks().look; };
    registerrecords();
    appshare::startedition = startedition();
    form_ = std::make_unique<Unit1::Tglapp>(*app_);
    form_->diagcreate();
    // The main form's and its options' answers to the core, as the start installs them.
    answers_ = std::make_unique<corewiring::FormAnswers>(*app_);
    central::install(answers_.get());
    central::install(&options_);
    // The widths of the bitmap fonts, for measuring captions (the drawing loads them later).
    ui::buildfonts();
    ui::fonts().curfont = 2;
  }
  void TearDown() override {
    central::install(static_cast<central::IForm*>(nullptr));
    central::install(static_cast<central::IOptions*>(nullptr));
    answers_.reset();
    form_.reset();
    resetall();
    app_.reset();
    appshare::edition = saved_edition_;
    appshare::startedition = 6;
    korvex::reset_for_test();
  }

  // A Schafkopf record of four seats that only counts its starts (true: a new match);
  // `playschafkopf` registers a record and makes Schafkopf the running game.
  central::TGameHooks countingschafkopf(std::vector<bool>& starts) {
    central::TGameHooks hooks;
    hooks.name = "Schafkopf";
    hooks.traits.trickgame = true;
    hooks.traits.minseats = hooks.traits.maxseats = 4;
    hooks.newgame = [&starts](bool newmatch) { starts.push_back(newmatch); };
    return hooks;
  }
  void playschafkopf(const central::TGameHooks& hooks) {
    central::registergame(central::gidschafkopf, hooks);
    central::cg().gameid = central::gidschafkopf;
  }

  // The games' records as the program fills them before it builds its dialogs.
  virtual void registerrecords() { corewiring::registergames(); }
  // The edition the program is started as (the start-up setting).
  virtual uint8_t startedition() { return 6; }

  korvex::TKVXApplication& app() { return *app_; }
  Unit1::Tglapp& form() { return *form_; }
  const korvex::TKVXElement& el(int32_t d, int32_t e) { return app().element(d, e); }
  std::string caption(int32_t d, int32_t e) { return app().getcaption(d, e, false); }

  testsupport::TempDir home_;
  uint8_t saved_edition_ = 6;
  std::unique_ptr<korvex::TKVXApplication> app_;
  std::unique_ptr<Unit1::Tglapp> form_;
  std::unique_ptr<corewiring::FormAnswers> answers_;
  corewiring::OptionAnswers options_;
};

}  // namespace mainform
