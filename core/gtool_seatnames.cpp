/*
 * Finds the seat whose name plate lies under the mouse, switches the name labels of the table
 * dialog and draws the names at the table. mousegrid turns the pointer into a grid cell, and
 * seatatmouse compares that cell with the plate points, keeping the last hit in the world's
 * record. hoverseat shows or hides the labels; seatname reads their fade level through
 * seatlabelfade, raises it for the game list, the result message or the name switch, and
 * drawseatname draws the text with that strength.
 */
#include "core/gtool_seatnames.h"

#include <algorithm>
#include <cmath>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "core/tablelook.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "framework/kvxtextlayout.h"

namespace gtool {

namespace {

// May be null, so callers test it before use.
korvex::TKVXApplication* app() { return central::links().app; }

int labelof(int seat) { return central::form().labelelement(seat); }

// The fade level of a dialog, 0 when there is none.
float dialogfade(const korvex::TKVXApplication& a, int d) { return a.diags.valid(d) ? a.dialog(d).fade.level : 0.0f; }

// The result message is up: the message dialog shows, its first element the result title.
float resultmessage(const korvex::TKVXApplication& a) {
  const int d = a.msgdialog;
  const float f = dialogfade(a, d);
  // -1 means no result message; the count is tested before the caption of element 1 is read.
  if (f <= 0.0f || a.dialog(d).count < 1) return -1.0f;
  const std::string title = a.gettext("f_dialog_spielergebnis");
  // An empty title text must not match, or a message without a title would pass for the result.
  return !title.empty() && a.getcaption(d, 1, false) == title ? f : -1.0f;
}

// The seat kept by the last hit under the mouse.
struct TStoredSeat {
  int seat = 0;
};

struct TGridPoint {
  int x, y;
};

// The name-plate point of seat 2..n at a table of n seats.
TGridPoint plategrid(int n, int seat) {
  static constexpr TGridPoint six[] = {{9, 10}, {21, 6}, {34, 4}, {46, 6}, {58, 11}};
  static constexpr TGridPoint five[] = {{9, 10}, {26, 5}, {42, 5}, {58, 11}};
  static constexpr TGridPoint four[] = {{11, 10}, {34, 5}, {56, 10}};
  static constexpr TGridPoint three[] = {{14, 8}, {53, 9}};
  static constexpr TGridPoint two[] = {{34, 5}};
  // Seat 1 would give index -1 here, so callers supply its point 30, 32 themselves.
  const int k = seat - 2;
  // Lies far off the grid, so a seat without a point is not hit by a pointer on the grid.
  constexpr TGridPoint none{-99, -99};
  switch (n) {
    case 2: return k < 1 ? two[k] : none;
    case 3: return k < 2 ? three[k] : none;
    case 4: return k < 3 ? four[k] : none;
    case 5: return k < 4 ? five[k] : none;
    default: return k < 5 ? six[k] : none;
  }
}

// Seen from above, a seat's point by its class on the table (the record's side columns).
TGridPoint topclasspoint(const central::TPlateGrid& grid, int seatclass, TGridPoint p) {
  switch (seatclass) {
    case 2: return {grid.topsideleft, 15};
    case 3: return {12, 3};
    case 4: return {31, 3};
    case 5: return {51, 3};
    case 6: return {grid.topsideright, 15};
    default: return p;
  }
}

// Seat s's point at a table of n seats in a game that is no chip game.
TGridPoint tablepoint(const central::TPlateGrid& grid, int n, int s) {
  TGridPoint p = s == 1 ? TGridPoint{30, 32} : plategrid(n, s);
  p.y += grid.rowshift;
  if (s == 3) p.x += grid.seat3shift;
  const bool top = central::chips().topview();
  if (top) p.x += s == 2 ? -grid.topspread : grid.topspread;
  // The class point replaces the shifted one altogether; with topsideleft 0, and for seat 1, the
  // shifts above stand.
  if (top && grid.topsideleft != 0 && s > 1) p = topclasspoint(grid, central::chips().seatclass(s), p);
  return p;
}

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int roundhalfeven(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

void mousegrid(const central::TMouseView& v, int& gx, int& gy) {
  // A width or height of 0 counts as 1, which avoids a division by zero.
  const double w = v.width > 0 ? v.width : 1, h = v.height > 0 ? v.height : 1;
  // With scale 4/3 the horizontal factor is 1. In a window of 1000 x 750 with left and top 0, the
  // centre 500, 375 gives 0.5 / 1.25 * 80 = 32 across and 0.5 / 1.33 * 60 = 22.6, rounded to 23,
  // down.
  gx = roundhalfeven(((v.mx - w / 2) * (v.scale * 3.0 / 4.0) + w / 2 - v.left) / w / 1.25 * 80);
  gy = roundhalfeven((v.my - v.top) / h / 1.33 * 60);
}

int seatatmouse(bool stored) {
  int& kept = central::world().part<TStoredSeat>().seat;
  if (stored) return kept;
  int gx = 0, gy = 0;
  mousegrid(central::chips().mouse(), gx, gy);
  central::chips().gridlabel(std::to_string(gx) + " " + std::to_string(gy));

  const central::TGameHooks& record = central::currenthooks();
  const central::TPlateGrid& grid = central::tablelook().plates.grid;
  const bool chip = record.traits.chipgame;
  const int players = central::cg().players;
  const int n = std::min(players, 6);
  int hit = 0;
  for (int s = 1; s <= n; ++s) {
    if (record.inhand && !record.inhand(s)) continue;
    int radius = 40;
    TGridPoint p = s == 1 ? TGridPoint{30, 32} : plategrid(n, s);
    if (!chip) {
      // The top right corner (the toolbar) finds no seat.
      if (gx >= 62 && gy <= 8) continue;
      p = tablepoint(grid, n, s);
      radius = grid.crowdradius != 0 && players > 4 ? grid.crowdradius : players < 6 ? 75 : 60;
    }
    const int dx = gx - p.x, dy = gy - p.y;
    // The radius is compared as a squared distance: 40 reaches about 6.3 cells, 75 about 8.7. The
    // loop runs on after a hit, so where two areas overlap the higher seat wins.
    if (dx * dx + dy * dy <= radius) hit = s;
  }
  // A miss returns 0 but leaves the kept seat, so a stored query still finds the last one hit.
  if (hit > 0) kept = hit;
  return hit;
}

float seatlabelfade(int seat) {
  // hoverseat handles labels for seats up to 6 only; full strength here lets seatname show later
  // seats without one.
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
  // 0 stands for no target, as seats count from 1.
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
    // The strongest source wins: a label at 0.3 under a result message at 0.8 is drawn at 0.8, and
    // a switch value of 1 gives at least 1.0.
    name.strength = std::max({name.strength, std::max(result, 0.0f), static_cast<float>(always)});
    return name;
  }
  if (name.strength > 0.0f) return name;
  return std::nullopt;
}

std::string peerplatetext(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 1);
  // Codes are dropped before the first character is tested, or a control code ahead of a "7" would
  // hide it from that test. The unsigned cast keeps bytes from 128 up, which a signed char would
  // hold as negative.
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
  // Takes the enlargement back: 1.1 * 0.91 is about 1.
  if (scaled) view.scaleview(0.91f);
}

}  // namespace gtool
