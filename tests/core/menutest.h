#pragma once
// A fixture for the action menu and the in-game panel: a headless application with the
// program's text table and the two panel dialogs built as the main window builds them, four
// named seats and Schafkopf running with the local player on turn.
#include <memory>
#include <string>
#include <vector>

#include "core/actionmenu.h"
#include "core/ingamepanel.h"
#include "framework/korvex.h"
#include "framework/ui.h"
#include "tests/core/cardtest.h"
#include "tests/core/turntest.h"

namespace menutest {

class Menu : public turntest::Turns {
 protected:
  void SetUp() override {
    Turns::SetUp();
    korvex::reset_for_test();
    app = std::make_unique<korvex::TKVXApplication>();
    app->loadfragments();
    central::links().app = app.get();
    const char* names[] = {"Anna", "Bert", "Cleo", "Dora"};
    for (int s = 1; s <= 4; ++s) cg().name[s] = names[s - 1];
    cg().gs.akspieler = 1;
    buildpanels();
  }
  void TearDown() override {
    central::links().app = nullptr;
    app.reset();
    korvex::reset_for_test();
    Turns::TearDown();
  }

  // "#ipanel": eight pictures, two marker and eight game-type pictures, 33 seat elements,
  // 55 hand hot spots, the spare one and the rest; "#ingamedialog": 29 buttons, the raise
  // panel and the info line.
  void buildpanels() {
    ipanel = app->createdialog(0, 0, 807, 607, 0, "#ipanel", 0, 0, "", 1.0f);
    for (int e = 1; e <= 51; ++e) app->addelement(korvex::et_button, 56, 470, " ", 20, 60, 0.02f, 1.0f);
    for (int i = 0; i < 55; ++i) app->addelement(korvex::et_button, 20 + 20 * i, 20, "_", 10, 10, 0.02f, 1.0f);
    for (int e = 107; e <= 116; ++e) app->addelement(korvex::et_label, 0, 0, "", 10, 10, 0.02f, 1.0f);
    ingame = app->createdialog(100, 500, 600, 60, 1, "#ingamedialog", 0, 0, "", 1.0f);
    for (int e = 1; e <= 29; ++e) app->addelement(korvex::et_button, 0, 0, "?", 120, 40, 0.02f, 1.0f);
    for (int e = 30; e <= 33; ++e) app->addelement(korvex::et_button, 100, 10, "", 18, 18, 0.008f, 1.0f);
    app->addelement(korvex::et_label, -25, -35, "text", 100, 20, 0.02f, 1.0f);
    app->setdialogvisible(ipanel, 1);  // shown while a game runs
    central::panelids().ipanel = ipanel;
    central::panelids().ingamedialog = ingame;
  }

  // The captions and values of the menu's buttons: "Sauspiel=90 Solo=88".
  static std::string buttons() {
    std::string s;
    for (int k = 1; k <= cg().gs.btncount; ++k) {
      if (k > 1) s += ' ';
      s += cg().gs.btntext[k].substr(1) + "=" + std::to_string(cg().gs.btnvalue[k]);
    }
    return s;
  }
  // The permissions as pick / card / menu.
  static std::string inputs() {
    return std::to_string(cg().gs.allowpick) + "/" + std::to_string(cg().gs.allowcard) + "/" +
           std::to_string(cg().gs.menuopen);
  }

  // Stack s holds these cards (cardtest notation).
  static void hold(int s, const std::string& cards) {
    const typen::THand h = cardtest::hand(cards);
    glu::stacks()[s].anz = h.anz;
    for (int i = 1; i <= h.anz; ++i) glu::stacks()[s].slot[i].card = h.k[i];
  }

  korvex::TKVXElement& element(int d, int e) { return app->element(d, e); }

  std::unique_ptr<korvex::TKVXApplication> app;
  int ipanel = 0, ingame = 0;
};

}  // namespace menutest
