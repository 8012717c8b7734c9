// The labels of the chip table: the money of the human's chips and of the pot, the seats'
// names with their money while the pointer rests on a seat's chips (or the game list shows),
// the fade of those labels and of the name plates under the pointer, the places the labels
// stand at, and the showdown lift of the cards of the best hand of the seat whose plate the
// pointer is on.
#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "games/chips/pokerchips.h"
#include "games/poker/pokerflow.h"
#include "games/poker/pokerhand.h"
#include "platform/sys/errors.h"

namespace pokerchips {

namespace {

// The fade levels of the seats' chip labels (the pointer on the seat's chips) and name
// plates (the pointer on the plate), 0..1, a part of the world.
struct TChipFades {
  Arr<float, 1, 6> label{};
  Arr<float, 1, 6> plate{};
};
TChipFades& fades() { return central::world().part<TChipFades>(); }

constexpr float fadeseconds = 0.25f;  // a label fades in or out in this time

int seatcount() { return std::clamp<int>(central::cg().players, 0, 6); }
bool blackjacktable() { return central::cg().gameid == central::gidblackjack; }

float stepped(float level, bool shown, float seconds, bool instant) {
  if (instant) return shown ? 1.0f : 0.0f;
  const float step = seconds / fadeseconds;
  return std::clamp(level + (shown ? step : -step), 0.0f, 1.0f);
}

// The game list's fade level (0 while it is not shown).
float gamelistfade() {
  const korvex::TKVXApplication* a = central::links().app;
  if (!a || !a->diags.valid(a->gamelistdialog)) return 0.0f;
  return a->dialog(a->gamelistdialog).fade.level;
}

// A seat still plays in the match: the game says so, or the seat has chips or is in the hand.
bool seatingame(int seat) {
  const central::TGameHooks& h = central::currenthooks();
  if (h.isingame) return h.isingame(seat);
  return stackvalue(seat) > 0 || (h.inhand && h.inhand(seat));
}

// The labels' place from a chip stack's base place (table units).
tChipPlace labelbase(int n) {
  const int seats = std::max(seatcount(), 1);
  tChipPlace p = stacks()[n].base;
  p.x -= 90;
  p.y -= 175;
  if (n >= 1 && n <= seats) {
    p.x -= 60;
    p.y -= 10;
    if (n == 1 && stacks()[1].pile[2].count >= 67) p.x += 55;
    if (n >= 2) {
      const float k = float(n) / float(seats);
      if (float(n - 1) / float(seats) < 0.35f) p.x += 20;
      if (k >= 0.55f) p.y -= (k - 0.55f) / 0.45f * 55 + 20;
    }
  }
  return p;
}

void addlabel(std::vector<central::TChipLabel>& out, int stack, const std::string& text, const tChipPlace& at,
              float alpha, bool depthtest) {
  central::TChipLabel l;
  l.text = text;
  l.x = at.x;
  l.y = at.y;
  l.z = at.z;
  l.lift = labellift(stack);
  l.alpha = alpha;
  l.depthtest = depthtest;
  l.stack = stack;
  out.push_back(l);
}

}  // namespace

void stepfades(float seconds, bool instant) {
  TChipFades& f = fades();
  const central::TMouseView v = central::chips().mouse();
  // Without a window the pointer is nowhere.
  const bool pointer = v.width > 1 && v.height > 1 && ischipgame();
  const int chips = pointer ? stackatmouse() : 0;
  const int plate = pointer ? seatatmouse(false) : 0;
  for (int s = 1; s <= 6; ++s) {
    f.label[s] = stepped(f.label[s], s == chips, seconds, instant);
    f.plate[s] = stepped(f.plate[s], s == plate, seconds, instant);
  }
}

void setfade(int seat, float label, float plate) {
  sys::checkrange(seat, 1, 6, "chip seat");
  fades().label[seat] = std::clamp(label, 0.0f, 1.0f);
  fades().plate[seat] = std::clamp(plate, 0.0f, 1.0f);
}

float labelfade(int seat) {
  if (seat < 2 || seat > 6) return 1.0f;
  if (central::cg().gs.tutorial && central::form().tutorialseat() == seat) return 1.0f;
  return fades().label[seat];
}

float platefade(int seat) {
  if (seat < 1 || seat > 6) return 1.0f;
  return fades().plate[seat];
}

float labellift(int stack) {
  if (stack >= 2 && stack <= 6) {
    const int k = stacks()[stack].pile[markertype].count;
    if (k >= 2) return -2.58f + 0.02f * float(k);
  }
  return -2.56f;
}

tChipPlace seatpanelplace(int seat) {
  const tChipPlace p = labelbase(seat);
  if (!blackjacktable()) return p;
  const auto& bank = central::currenthooks().bankseat;
  tChipPlace at;
  if (bank && bank() == seat) {
    at.x = 0.9f * p.x + 240;
    at.y = 0.9f * p.y + 120;
    at.z = 0.9f * p.z + 120;
  } else {
    const float s = std::max(central::chips().mouse().scale, 0.1f);
    at.x = 0.52f * (p.x - 40) / (0.2f + 0.8f * s) + 100;
    at.y = 0.5f * p.y + 150;
    at.z = 0.4f * p.z;
  }
  return at;
}

tChipPlace moneylabelplace(int stack) {
  tChipPlace p = labelbase(stack);
  // The human's chips lie at the near edge of this table, his hand at their left: his label
  // stands close at their right, inside the window in every shape (farther out it left the
  // window at the right, or sank behind the table's rim).
  if (stack == 1) {
    p.x += 170;
    p.y += 150;
  }
  // Poker's label keeps a hand's width off the window's right edge for a longer sum.
  if (!blackjacktable()) {
    if (stack == 1) p.x -= 40;
    return p;
  }
  if (stack == 1) p.x -= 50;
  if (stack == bankstack || stack == potstack) {
    p.y -= 0.16f * p.x + 20;
    p.x += 100;
    p.z += 30;
  }
  return p;
}

void collectlabels(std::vector<central::TChipLabel>& out) {
  out.clear();
  if (!ischipgame()) return;
  for (const int st : {1, int(potstack)}) {
    const std::string text = stacklabel(st);
    // The human's label stands over the table's rim, which would hide it.
    if (!text.empty()) addlabel(out, st, text, moneylabelplace(st), 1.0f, st != 1);
  }
  const float list = gamelistfade();
  const auto& bank = central::currenthooks().bankseat;
  for (int s = 2; s <= seatcount(); ++s) {
    if (!seatingame(s)) continue;
    const std::string name = central::cg().playerlabel(s, true);
    const float f = labelfade(s);
    if (f > 0) {
      const bool dealer = blackjacktable() && bank && bank() == s;
      const std::string text = dealer ? "!" + name : name + ": " + moneytext(restcount(s, notype));
      addlabel(out, s, text, seatpanelplace(s), std::max(f, list), false);
    } else if (list > 0) {
      addlabel(out, s, "!" + name, seatpanelplace(s), list, false);
    }
  }
}

float cardhoverheight(int stack, int index) {
  using central::cg;
  if (cg().gameid != central::gidpoker) return 0;
  const int s = seatatmouse(true);
  const int n = std::min(poker::players(), 6);
  if (s < 1 || s > n || platefade(stack) <= 0) return 0;
  if (s != 1 && !poker::showholecards(s)) return 0;
  if (gamelistfade() > 0 || poker::inhandcount() < 2 || central::screenmode() == 2) return 0;
  const std::array<uint8_t, 7>& used = poker::seat(s).used;
  bool best = false;
  if (stack == s && index >= 1 && index <= 2) best = used[size_t(index - 1)] != 0;
  if (stack == poker::boardstack && index >= 1 && index <= 5) best = used[size_t(index + 1)] != 0;
  return best ? platefade(s) : 0.0f;
}

}  // namespace pokerchips
