// Where the chips lie: a stack's anchor at its seat, the stack's base place, the feet of
// each pile's columns and each chip's small offset in its column.
#include <cmath>

#include "core/central.h"
#include "core/envparam.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "core/world.h"
#include "games/blackjack/blackjack.h"
#include "games/chips/pokerchips.h"
#include "platform/sys/errors.h"

namespace pokerchips {

namespace {

constexpr double pi = 3.14159;            // the turns of the seats' piles
constexpr double exactpi = 3.14159265358979323846;  // the Blackjack bet areas

bool blackjacktable() { return central::cg().gameid == central::gidblackjack; }
int seats() { return central::cg().players; }

// (a along, b across) turned by t degrees.
void turned(double a, double b, double t, float& x, float& y) {
  const double r = t * exactpi / 180.0;
  x = static_cast<float>(a * std::cos(r) + b * std::sin(r));
  y = static_cast<float>(b * std::cos(r) - a * std::sin(r));
}

// The seat angle of the game's record, when it turns its bet areas.
bool seatangle(int seat, double& t) {
  const auto& angle = central::currenthooks().seatangle;
  if (!angle) return false;
  t = angle(seat);
  return true;
}

// A card-table place (x across, z into the table) on the chip table: the chip pass's camera
// is the card pass's turned by 90 degrees about the table's axis and shifted by this much.
void ontable(const float* rest, tChipPlace& out) {
  out.x = rest[0] - 580;
  out.y = -rest[2] - 428;
}

// Blackjack's piles lie by the seats' cards on its table: a seat's bet area in front of its
// hand towards the dealer, its chips beside that, and the bank beside the dealer's cards.
// Seat 1's hand stands low in the middle of the view, so its chips lie to its right and its
// bet further up the table, all of them inside the view.
tChipPlace blackjackbase(int stack) {
  tChipPlace out;
  const int n = seats(), dealer = blackjack::dealerseat(n);
  if (stack == bankstack) {
    ontable(glu::stacks()[dealer].restplace, out);
    out.x += 420;
    out.y += 60;
    return out;
  }
  const int seat = stack > 8 ? stack - 8 : stack;
  ontable(glu::stacks()[seat].restplace, out);
  const bool bet = stack > 8;
  if (seat == 1) {
    out.x += bet ? 0 : 430;
    out.y += bet ? 420 : 120;
    return out;
  }
  // The other seats' cards lie flat on the felt, so a pile stands clear of them only when it
  // lies behind them as the viewer sees it: both piles go inwards from the seat towards the
  // bank, the bet area a little way, the chips further and aside towards the table's middle,
  // so the bet in front of them stays in sight.
  double t = 95;
  seatangle(seat, t);
  const double r = t * exactpi / 180.0;
  const float ix = static_cast<float>(-std::cos(r)), iy = static_cast<float>(std::sin(r));
  const float in = bet ? 180 : 300, aside = bet ? 0 : (t > 95 ? 170 : -170);
  out.x += in * ix + aside * iy;
  out.y += in * iy - aside * ix;
  return out;
}

tChipPlace baseplace(int stack) {
  tChipPlace out;
  if (blackjacktable() && stack != potstack) return blackjackbase(stack);
  if (stack == bankstack) {
    out.x = -570;
    out.y = -50;
    return out;
  }
  if (stack == potstack) {
    out.x = 40;
    out.y = 520;
    return out;
  }
  const tChipPlace& a = stacks()[stack].anchor;
  const float x0 = a.x - 582, y0 = -a.z - 400;
  const float y1 = 0.55f * y0 + 0.16f * x0 - 200, x1 = 0.77f * x0 + 60;
  if (stack == 1) {
    out.x = x1 + 520;
    out.y = y1 - 55;
  } else if (stack <= 6) {
    out.x = (central::form().iswidescreen() ? 1.7f : 1.5f) * x1 - 50;
    out.y = 1.95f * (y1 - 200);
  } else {
    out.x = x1;
    out.y = y1;
    double t = 0;
    if (seatangle(stack - 8, t)) {
      float dx = 0, dy = 0;
      turned(-150, 200, t, dx, dy);
      out.x += dx;
      out.y += dy;
    }
  }
  return out;
}

// The foot of column 0 of a bank pile of rank r.
tChipPlace bankfoot(int r) {
  tChipPlace out;
  if (r == typerank(markertype)) {
    out.x = 125;
    out.y = blackjacktable() ? 210 : -190;
    return out;
  }
  out.x = static_cast<float>(5 * r - 20);
  out.y = static_cast<float>((3.5 - r) * 90);
  if (r == 5 && centmode()) out.y -= 15;
  return out;
}

// The foot of column 0 of an ordinary pile of rank r.
tChipPlace pilefoot(int r, int stack) {
  tChipPlace out;
  const int t = ranktype(r);
  double angle = 0;
  if (stack >= 9 && seatangle(stack - 8, angle)) {
    // A bet area lays its piles out along the seat's turn.
    constexpr double L = 100;
    double a = 0, b = 0;
    switch (t) {
      case 4: a = 2 * L; break;
      case 3: a = 0.9 * L; break;
      case 2: a = -0.5 * L; b = 0.75 * L; break;
      case 1: a = 0.5 * L; b = 0.75 * L; break;
      default: break;
    }
    const int seat = stack - 8, n = seats();
    if (seat != blackjack::dealerseat(n)) b += seat == 1 ? 0.2 * L : seat == n ? 0.15 * L : -0.1 * L;
    turned(a, b, angle, out.x, out.y);
    return out;
  }
  static constexpr float px[] = {-90, 0, -135, -45, 45}, py[] = {45, 45, -45, -45, -45};
  if (t >= 0 && t <= 4) {
    out.x = px[t];
    out.y = py[t];
  } else if (t == markertype) {
    const bool bj = blackjacktable();
    if (stack == 1) {
      out.x = bj ? -300 : 160;
      out.y = bj ? 80 : 10;
    } else {
      out.x = bj ? 0 : -50;
      out.y = bj ? 0 : -160;
    }
  }
  return out;
}

// The shift of columns 1 and 2 from column 0 by type.
void columnshift(int type, int column, float& dx, float& dy) {
  dx = dy = 0;
  if (column == 0) return;
  switch (type) {
    case 0: dx = column == 1 ? -95 : -58; dy = column == 1 ? -24 : 56; break;
    case 1: dx = column == 1 ? 95 : 58; dy = column == 1 ? -24 : 56; break;
    case 2: dx = 33; dy = -74; break;
    case 3: if (column == 1) { dx = 33; dy = -74; } break;
    default: break;
  }
}

// Computes and stores the three column feet of an ordinary pile.
void layoutpile(int stack, int type) {
  tChipPile& p = stacks()[stack].pile[type];
  const tChipPlace foot = pilefoot(typerank(type), stack);
  double u = 0;
  const bool turn = stack <= seats() && stack <= 6;
  if (turn && stack != 1) u = (stacks()[stack].anchor.ry + 180.0) * pi / 180.0;
  for (int c = 0; c <= 2; ++c) {
    float dx = 0, dy = 0;
    columnshift(type, c, dx, dy);
    tChipPlace at = foot;
    at.x += dx;
    at.y += dy;
    if (turn) {
      const double x = at.x, y = at.y;
      at.x = static_cast<float>(x * std::cos(u) - y * std::sin(u));
      at.y = static_cast<float>(x * std::sin(u) + y * std::cos(u));
    }
    p.column[c] = at;
  }
}

// Chip thickness in table units (a marker of the bank is a little thinner).
float thickness(bool bankmarker) {
  const float s = sizefactor();
  if (bankmarker) return 502.0f * 0.012f * 1.2f * s;
  return 502.0f * (centmode() ? 0.0123f : 0.015f) * s;
}

}  // namespace

float sizefactor() { return envparam().cardfactor; }

float jitter(int a, int b, int c) {
  const long long g = 41237LL * a + 23157LL * b + 5171LL * c +
                      static_cast<long long>(std::nearbyint(2000.0 * std::sin(a / 10.0))) +
                      static_cast<long long>(std::nearbyint(4000.0 * std::sin(b / 10.0)));
  return static_cast<float>(g % 77) / 77.0f;
}

void setanchor(int stack) {
  sys::checkrange(stack, 1, stackcount, "chip stack");
  tChipStack& st = stacks()[stack];
  if (stack > 8) {
    setanchor(stack - 8);
    st.anchor = stacks()[stack - 8].anchor;
    return;
  }
  const float* r = glu::stacks()[stack].restplace;
  st.anchor = tChipPlace{r[0], r[1], r[2], r[3], r[4], r[5]};
}

void chipplace(int mode, int index, int stack, bool compute, int column, tChipPlace& out) {
  sys::checkrange(stack, 1, stackcount, "chip stack");
  sys::checkrange(column, 0, 3, "chip column");
  switch (mode) {
    case 0:
      out = compute ? baseplace(stack) : stacks()[stack].base;
      return;
    case 1: {
      const int type = ranktype(index);
      if (type == notype) {  // no chip has this type: its pile lies nowhere
        out = tChipPlace{};
        return;
      }
      if (compute) {
        if (stack == bankstack) {
          for (int c = 0; c <= 2; ++c) chipplace(3, index, stack, true, c, stacks()[stack].pile[type].column[c]);
        } else {
          layoutpile(stack, type);
        }
      }
      out = stacks()[stack].pile[type].column[std::min(column, 2)];
      return;
    }
    case 2: {
      const int per = (stack == bankstack || stack == potstack) ? 33 : 66;
      const int k = column == 3 ? index : index - per * column;
      out = tChipPlace{};
      out.z = static_cast<float>(k) * thickness(column == 3);
      if (central::chips().simplechips()) return;
      if (k > 0) {
        const float j = jitter(k / 3, stack, 0);
        out.x = 5 * j - 2.5f;
        out.y = 3.5f * j - 1.5f;
      }
      out.rz = 28 * jitter(2 * k, stack, 0) - 14;
      return;
    }
    case 3: {
      out = bankfoot(index);
      out.x -= static_cast<float>(90 * std::min(column, 2));
      return;
    }
    default:
      out = tChipPlace{};
  }
}

void pileplace(int mode, int type, int stack, bool compute, tChipPlace& out) {
  chipplace(mode, typerank(type), stack, compute, 0, out);
}

tChipPlace chipoffset(int stack, int type, int index, bool ordinary) {
  tChipPlace out;
  if (type != markertype || ordinary) {
    chipplace(2, index, stack, true, chipcolumn(stack, type, index), out);
  } else if (stack == bankstack) {
    chipplace(2, index, stack, true, 3, out);
  } else {
    // A marker beside a seat lies flat; the big blind sits on the dealer button when only
    // two seats are left.
    const auto& left = central::currenthooks().playablecount;
    const bool onbutton = left && left() == 2 && stacks()[stack].pile[type].chip[index].value == 1;
    chipplace(2, onbutton ? 1 : 0, stack, true, 0, out);
  }
  if (centmode() && type <= 3) {
    static constexpr float coin[] = {0.759f, 0.877f, 0.973f, 1.082f};
    out.z *= coin[type];
  }
  return out;
}

bool relayoutstacks() {
  const int last = std::min(seats() + 8, stackcount);
  for (int s = 1; s <= last; ++s) {
    tChipStack& st = stacks()[s];
    if (s != bankstack && s != potstack) setanchor(s);
    chipplace(0, 0, s, true, 0, st.base);
    for (int t = 0; t <= 6; ++t) {
      tChipPlace foot;
      pileplace(1, t, s, true, foot);
    }
  }
  return true;
}

void relayoutchips() {
  const int last = std::min(seats() + 8, stackcount);
  for (int s = 1; s <= last; ++s)
    for (int t = 0; t <= 6; ++t) {
      tChipPile& p = stacks()[s].pile[t];
      for (int i = 0; i < p.count; ++i) p.chip[i].offset = chipoffset(s, t, i, true);
    }
}

}  // namespace pokerchips
