#include "shell/coreanswers.h"

#include <cmath>
#include <vector>

#include "core/envparam.h"
#include "core/gamehooks.h"
#include "core/ingamepanel.h"
#include "core/gtool_cardnames.h"
#include "core/outside_sound.h"
#include "framework/korvex.h"
#include "games/poker/poker.h"
#include "games/chips/pokerchips.h"
#include "platform/sys/binio.h"
#include "platform/sys/clock.h"
#include "shell/glapp.h"
#include "shell/unit1.h"
#include "tableview/tablegeometry.h"

namespace corewiring {

// The display options' pacing.
int FormAnswers::computerdelay() { return int(envparam().aidelay); }
int FormAnswers::paneldelay() { return int(envparam().longdelay); }
// The framework keeps no pause of the game: the game runs while the window runs.
bool FormAnswers::paused() { return false; }
void FormAnswers::resetstarttime() { app_.resetstarttime(); }

// Loading a finished game hides the table's suit and button panels; the seat order goes back
// to the display options.
void FormAnswers::hidetablepanels() {
  if (!Unit1::glapp) return;
  for (const int32_t d : {Unit1::glapp->di_farbpanel, Unit1::glapp->di_buttonpanel})
    if (app_.diags.valid(d)) app_.setdialogvisible(d, 0);
}
void FormAnswers::setseatorder(int value) {
  if (Unit1::glapp && app_.haselement(Unit1::glapp->di_anzeige, Unit1::glapp->i_direction))
    app_.settopindex(Unit1::glapp->di_anzeige, Unit1::glapp->i_direction, value == 0 ? 1 : 2);
}

// The status pictures stand at the right edge of a 4:3 window and at the left of a wider one.
bool FormAnswers::iswidescreen() { return glu::iswidescreen(); }
// The main form lays its dialogs out itself when the window changes; the panel's own
// relayouts are left to it.
void FormAnswers::layoutdialog(int) {}
void FormAnswers::relayout() {}
// The pictures of the picture folder the games show on the table dialog and the plates.
int FormAnswers::picture(const std::string& file) { return Unit1::glapp ? Unit1::glapp->picture(file) : -1; }
// The panel keeps the visibility the main form gave it.
bool FormAnswers::panelshown() { return false; }
// The network game's menu does not stand over the table in this edition: nothing to clear.
bool FormAnswers::gamemenuvisible() { return false; }
void FormAnswers::clearview() {}

// The last trick's cards take the panel's fade level, while it is shown and while it fades
// out.
float ViewAnswers::lasttrickalpha() {
  Unit1::Tglapp* f = Unit1::glapp;
  if (!f || !f->app.diags.valid(f->di_letzterstich)) return 0.0f;
  const korvex::TKVXDialog& trick = f->app.dialog(f->di_letzterstich);
  return trick.visible || trick.fade.direction == 2 ? trick.fade.level : 0.0f;
}
void ViewAnswers::showlasttrick(bool show) { Unit1::showlasttrick(show); }

// The suits are named as the card-face style of the display options names them.
std::string TextAnswers::suitname(int suit) { return gtool::suitname(suit); }

bool ChipAnswers::chipsmoving() { return !pokerchips::animation.update(); }
// The window's chips move by the monotonic clock; unattended runs land them at once.
void ChipAnswers::animate() {
  if (!pokerchips::ischipgame()) return;
  if (!pokerchips::animation.clock) pokerchips::animation.setclock([] { return sys::ticks(); });
  pokerchips::animation.tick();
  pokerchips::sweeplanded();
}
central::TMouseView ChipAnswers::mouse() {
  const korvex::TKVXApplication* a = central::links().app;
  central::TMouseView v;
  if (!a || a->viewwidth <= 1 || a->viewheight <= 1) return v;
  v.mx = a->mousex;
  v.my = a->mousey;
  v.width = a->viewwidth;
  v.height = a->viewheight;
  v.scale = a->uiscale();
  return v;
}
// The chip sets the main form loaded at its start: the coins in cent mode, else the chips.
central::TChipPictures ChipAnswers::chippictures() {
  central::TChipPictures p;
  if (!Unit1::glapp) return p;
  const Unit1::Tglapp::TChipTextures& t = Unit1::glapp->chiptextures;
  const bool cents = pokerchips::centmode();
  p.face = unsigned(cents ? t.cents : t.chips);
  p.reverse = unsigned(cents ? t.cents : t.chips_);
  p.edge = unsigned(cents ? t.centk : t.chipk);
  p.markerface = unsigned(t.marker);
  p.markeredge = unsigned(t.markerk);
  return p;
}
// The chip stacks' summary travels with every save.
void ChipAnswers::writechiptail(sys::ByteWriter& w, size_t off) { poker::savechiptail(w, off); }
bool ChipAnswers::checkchiptail(const sys::ByteReader& r, size_t off) { return pokerchips::readsummary(r, off, held_); }
void ChipAnswers::restorechiptail() { poker::restorestacks(held_); }
namespace {

// The row makes room for the amount buttons right of element `beside`: the buttons after it
// move right and the others (with `beside`) left, by half the width missing each, until the
// first button after it begins a gap after `right` (the amount buttons' right edge). The row
// stays centred and no arrow lies on the next button ("Alles setzen"). Answers how far
// `beside` moved; a second call moves nothing more.
int makeroom(int32_t beside, int right) {
  Unit1::Tglapp* f = Unit1::glapp;
  korvex::TKVXApplication& app = f->app;
  const int32_t d = f->di_ingamedialog;
  const central::TPanelIds& ids = central::panelids();
  const int bx = app.element(d, beside).x;
  int next = 0;
  std::vector<int32_t> before, after;
  for (int32_t e = 1; e <= app.dialog(d).count; ++e) {
    const korvex::TKVXElement& el = app.element(d, e);
    bool amount = false;
    for (int k = 1; k <= 4; ++k) amount = amount || ids.raisepanel[k] == e;
    const bool button = el.type == korvex::et_label || el.type == korvex::et_button;
    if (amount || !el.visible || !button) continue;
    if (el.x <= bx) {
      before.push_back(e);
      continue;
    }
    if (after.empty() || el.x < next) next = el.x;
    after.push_back(e);
  }
  const int shift = right + 6 - next;
  if (after.empty() || shift <= 0) return 0;
  const int left = shift / 2, rightward = shift - left;
  for (const int32_t e : before) app.element(d, e).x = korvex::to16(app.element(d, e).x - left, "button x");
  for (const int32_t e : after) app.element(d, e).x = korvex::to16(app.element(d, e).x + rightward, "button x");
  return -left;
}

// The four amount buttons of the action menu in two columns right of element `beside`: the
// small steps (1 up, 2 down) in the first, the large ones beside them, the up buttons at
// `top`, the down buttons 18 lower; each enabled while the game lets the amount go that way.
void placeamounts(int32_t beside, int top, bool shown) {
  Unit1::Tglapp* f = Unit1::glapp;
  korvex::TKVXApplication& app = f->app;
  const int32_t d = f->di_ingamedialog;
  const auto& hooks = central::currenthooks();
  const central::TPanelIds& ids = central::panelids();
  int x = 0;
  if (shown) {
    const korvex::TKVXElement& b = app.element(d, beside);
    x = int(std::nearbyint(12.0 / app.uiscale() + b.x + b.width));
  }
  for (int k = 1; k <= 4; ++k) {
    const int32_t e = ids.raisepanel[k];
    if (!app.haselement(d, e)) continue;
    if (shown) {
      app.element(d, e).x = int16_t(k <= 2 ? x : x + 18);
      app.element(d, e).y = int16_t(k % 2 == 1 ? top : top + 18);
    }
    app.setvisible(d, e, shown ? 1 : 0);
    app.setenabled(d, e, shown && hooks.amountbutton && hooks.amountbutton(k) ? 1 : 0);
  }
  if (!shown) return;
  if (const int moved = makeroom(beside, x + 36))
    for (int k = 1; k <= 4; ++k)
      if (app.haselement(d, ids.raisepanel[k]))
        app.element(d, ids.raisepanel[k]).x = korvex::to16(app.element(d, ids.raisepanel[k]).x + moved, "button x");
}

bool ingamedialog() {
  const Unit1::Tglapp* f = Unit1::glapp;
  return f && f->app.diags.valid(f->di_ingamedialog);
}

}  // namespace

// The amount buttons beside the bet button while seat 1 places its bet.
void ChipAnswers::layoutbetpanel() {
  if (!ingamedialog()) return;
  const central::TGameState& g = central::cg().gs;
  const int32_t bet = central::panelids().rowfirst[1];
  if (!Unit1::glapp->app.haselement(Unit1::glapp->di_ingamedialog, bet)) return;
  placeamounts(bet, 0, g.menuopen && g.akspieler == 1 && central::currenthooks().amountbutton);
}

// The amount buttons beside the raise button while seat 1 is on turn: the raise button is the
// one whose answer carries an amount. Without it (the seat may not raise) or where the game
// shows no raise panel they hide.
void ChipAnswers::layoutraisepanel() {
  if (!ingamedialog()) return;
  const central::TGameState& g = central::cg().gs;
  const auto& hooks = central::currenthooks();
  const central::TPanelIds& ids = central::panelids();
  const bool ready = hooks.raisepanel && hooks.raisepanel();
  const int n = g.btncount;
  int32_t raise = 0;
  if (ready && g.menuopen && g.akspieler == 1 && hooks.answeramount && n >= 1 && n <= 7)
    for (int i = 1; i <= n; ++i)
      if (hooks.answeramount(g.btnvalue[i]) > 0) raise = ids.rowfirst[n] + i - 1;
  if (raise > 0 && !Unit1::glapp->app.haselement(Unit1::glapp->di_ingamedialog, raise)) raise = 0;
  placeamounts(raise, 10, raise > 0);
}
// Every new game starts the chip animation afresh.
void ChipAnswers::resetchips() { pokerchips::animation.reset(); }
bool ChipAnswers::tabledrawn() { return !central::sound().fastrun(); }

}  // namespace corewiring
