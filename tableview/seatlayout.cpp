// A seat's place on the table and the fan of its hand.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/tablelook.h"
#include "platform/sys/errors.h"
#include "tableview/tablegeometry.h"
#include "tableview/tablelayout.h"

namespace glu {

namespace {

constexpr float pi = 3.14159265358979f;

// The running game's seats and stacks.
const central::TSeatLook& look() { return central::tablelook().seats; }

// The seat's spread: -1 at slot 2 (the human's left) to +1 at the last slot (the right);
// straight across (0) with two players or fewer.
float spread(int slot, int np) {
  if (np <= 2) return 0.0f;
  return ((float(slot - 2) / float(np - 2)) - 0.5f) * 2.0f;
}

// Rest place of a seat on the meld games' wider arc.
TTablePlace meldseat(int slot, int np, bool open, bool top) {
  TTablePlace p;
  if (slot <= 1) {
    p = {510, 205, 345, -20, 10, 1};
    if (top) {
      p.y = -20;
      p.z = 240;
      p.a = -42;
    }
    return p;
  }
  const central::TSeatLook& l = look();
  float f = spread(slot, np);
  f = l.meldarcscale * f + l.meldarcshift;
  if (open) f += l.meldopenshift;
  if (iswidescreen()) f *= l.meldwidescale;
  if (np <= 2) f = 0;
  if (np == 3) f *= 0.8f;
  if (np == 4) f *= 0.9f;
  p.a = 9;
  if (open) f -= 0.13f;
  p.b = 180 - 70 * f;
  f *= 0.98f;
  p.c = 0;
  const float k = 1.3f;
  p.x = (1050 * std::sin(f) - 90 * f * f - 300 * f) * k + 770;
  p.z = (-1100 * std::cos(f) + 120 * f) * k - 160;
  p.y = 155;
  if (top) {
    p.z = (-1100 * std::cos(f) + 135 * f) * k - 160;
    p.b = 175 - 100 * f;
    p.x = std::nearbyint(0.9f * p.x) + 30;
    p.z += 270;
  }
  return p;
}

// Rest place of a seat on the common arc.
TTablePlace otherseat(int slot, int np, bool open, bool top, bool side) {
  const central::TSeatLook& l = look();
  TTablePlace p;
  if (slot <= 1) {
    p = {470, 250, 345, -20, 10, 1};
    if (top) {
      p.y = -20;
      p.z = 250;
      p.a = -42;
    }
    return p;
  }
  float f = 0;
  if (np > 2) {
    f = spread(slot, np) * 0.98f;
    if (np == 3) f *= 0.8f;
    if (np == 4) f *= 0.9f;
    if (np == 3) f *= l.threeseatarc;
    f *= l.seatarcscale;
    if (l.seatarcnarrow && !iswidescreen()) f = 0.9f * f + 0.01f;
    f += l.seatarcshift;
  }
  p.a = 9;
  if (open) f -= 0.13f;
  p.b = 180 - 70 * f;
  if (l.seatsturned) {
    p.b = 180 - 90 * f;
    f -= 0.06f;  // for the position only
  }
  p.c = 0;
  const bool three = l.seatnudge == central::TSeatNudge::three;
  const bool four = l.seatnudge == central::TSeatNudge::four;
  if (three) {
    if (slot == 3) p.b += 20;
    if (slot == 2) p.b -= 6;
    if (slot == 2 || slot == 3) p.a = 7;
  }
  p.x = 1050 * std::sin(f) + 720 - 90 * f * f - 300 * f + 50;
  if (l.seatsturned) p.x = 1155 * std::sin(f) + 720 - 90 * f * f - 300 * f + 100;
  p.z = -1100 * std::cos(f) - 160 + 120 * f;
  p.y = 125;

  if (top && three) {
    if (slot == 2) {
      p.b += 9;
      p.c -= 10;
      p.z -= 5;
      p.x += 60;
      p.y -= 25;
    } else if (slot == 3) {
      p.b -= 14;
      p.c += 10;
      p.z += 110;
      p.x -= 70;
    }
  }
  if (top && four) {
    if (slot == 2) p.x += 60;
    if (slot == 4) p.x -= 110;
  }
  if (side && three) {
    if (slot == 2) {
      p.b += 10;
      p.x -= 110;
    } else if (slot == 3) {
      p.b -= 15;
      p.x += 40;
    }
  }
  if (side && four) {
    if (slot == 2) {
      p.x += 20;
      p.z += 320;
    } else if (slot == 4) {
      p.x -= 80;
      p.z += 430;
    }
  }
  return p;
}

// A narrow fan seen from above or from the side: the fewer cards, the less each is turned.
// The first step whose count is not exceeded sets turn c to `turn` x u and turn b to
// k x b + add.
struct FanStep {
  float upto, turn, k, add;
};
constexpr float anycount = 1e9f;
constexpr FanStep topnarrow[] = {{3, -40, 0.7f, 8}, {5, -42.5f, 0.8f, 6}, {7, -45, 0.9f, 4}, {8, -46.25f, 0.93f, 3},
                               {anycount, -47.5f, 0.95f, 2}};
constexpr FanStep sidetrick[] = {{3, -40, 0.7f, 8}, {4, -42.5f, 0.8f, 6}, {5, -45, 0.9f, 4}, {6, -47.5f, 0.95f, 2},
                                 {anycount, -50, 1, 0}};

template <size_t N>
void narrowfan(const FanStep (&steps)[N], float n, float u, float& b, float& c) {
  for (const FanStep& st : steps) {
    if (n <= st.upto) {
      c = st.turn * u;
      b = st.k * b + st.add;
      return;
    }
  }
}

// The fan of an opponent's hand seen from above, stacked upright: the fewer cards, the
// narrower.
void stackedfan(typen::TCardPlace& r, float& u, int slot, int count) {
  float &x = r.x, &y = r.y, &z = r.z, &a = r.turnx, &b = r.turny, &c = r.turnz;
  float& q = r.draw[kbend];
  if (count <= 1)
    u *= 0.3f;
  else if (count == 2)
    u *= 0.5f;
  else if (count == 3)
    u *= 0.6f;
  else if (count == 4)
    u *= 0.7f;
  else if (count == 5)
    u *= 0.8f;
  x = (slot == 4 ? 195 : slot == 2 ? 155 : 175) * u;
  y = 30 * u + 70 - 160 * std::cos(0.3f * pi * u + 0.06f);
  b = 5 * (u + 1);
  z = 30 * (u + 1);
  if (u < 0) {
    b -= 10 * u;
    z -= 10 * u;
  }
  c = -40 * u + (slot == 4 ? 10 : slot == 2 ? -10 : 0);
  q = 3;
  a = 28;
}

// The fan of a long hand: wider and flatter the more cards it holds.
void longfan(typen::TCardPlace& r, float& u, float n, bool top) {
  float &x = r.x, &y = r.y, &z = r.z, &a = r.turnx, &b = r.turny, &c = r.turnz;
  float& q = r.draw[kbend];
  u *= 1.15f;
  if (n <= 10) u *= n / 20 + 0.5f;
  y = -20 * std::cos(pi * u / 2);
  x = 200 * u;
  z = 80 * u;
  if (n >= 30) {
    const float m = std::min(20.0f, (n - 30) / 2);
    x *= 1 + 0.022f * m;
    z *= 1 + 0.022f * m;
    y = 20 - 40 * std::cos(0.4f * pi * u - 0.03f);
    if (windowratio() >= 1.6f) {
      x = (1 + 0.033f * m) * x - 0.9f * m;
      z *= 1 + 0.033f * m;
      y = 40 - 60 * std::cos(0.3f * pi * u - 0.06f);
    }
    if (top) {
      x *= 1 + 0.022f * m;
      z *= 1 + 0.022f * m;
      y = 40 - 60 * std::cos(0.3f * pi * u - 0.12f);
    }
  }
  if (n <= 20) z *= n / 40 + 0.5f;
  if (u > 0) z += 30 * u * u;
  a = 3 * u;
  b = -12 * u;
  c = -12 * u;
  r.flip = 1;
  r.draw[kfalloff] = 0.4f;
  q = 3;
}

// The opponents' fans seen from above (11) and from the side (12).
void otherfanview(const central::TSeatLook& l, typen::TCardPlace& r, float u, float n, bool top, bool side) {
  float &x = r.x, &y = r.y, &a = r.turnx, &b = r.turny, &c = r.turnz;
  float& q = r.draw[kbend];
  // The opponents' hands seen from above.
  if (top) {
    if (l.topfan != central::TOtherFan::stacked) a = 40;
    if (l.topfan == central::TOtherFan::narrow) {
      q *= 0.7f;
      b *= 0.4f;
      x = 1.05f * x - 10;
      y = -80 * std::cos(pi * u / 2) - 20;
      narrowfan(topnarrow, n, u, b, c);
    } else if (l.topfan == central::TOtherFan::flat) {
      a = 0;
      q *= 0.8f;
      b *= 0.2f;
      c = -50 * u;
      y = -80 * std::cos(pi * u / 2);
    }
  }
  // The opponents' hands seen from the side (flat fans in every view where the game says so).
  if (side || l.flatfanalways) {
    if (side && l.sidefan == central::TOtherFan::narrow) {
      q *= 0.8f;
      b *= 0.3f;
      x *= 0.5f;
      c = -50 * u;
      y = -80 * std::cos(pi * u / 2);
      narrowfan(sidetrick, n, u, b, c);
    } else if (l.sidefan == central::TOtherFan::flat) {
      a = 0;
      q *= 0.8f;
      b *= 0.3f;
      x *= 0.5f;
      c = -50 * u;
      y = side ? -80 * std::cos(pi * u / 2) : -40.0f;
    }
  }
}

}  // namespace

void layoutstack(typen::TSpieler& s, bool open, float n) {
  const bool top = istopview();
  const bool side = issideview();
  const int slot = s.place;
  const int np = playercount();
  const central::TSeatLook& l = look();

  // The rest place by the game's arc and seat slot.
  TTablePlace p = l.meldarc ? meldseat(slot, np, open, top) : otherseat(slot, np, open, top, side);

  // The corrections every game shares for the other seats.
  if (slot >= 2) {
    if (l.seatturnk != 1 || l.seatturnadd != 0) p.b = l.seatturnk * p.b + l.seatturnadd;
    if (top) p.z += 380;
  }
  storeplace(p, s.restplace);

  // The fan, unless the game's own seat hook places the cards itself.
  if (l.fanshands) {
    const int count = s.anz < typen::maxslots ? s.anz : typen::maxslots;
    for (int i = 1; i <= count; ++i) {
      const typen::TCardPlace f = fancard(s, i, n);
      typen::TCardPlace& c = s.slot[i].pos;
      c.x = f.x;
      c.y = f.y;
      c.z = f.z;
      c.turnx = f.turnx;
      c.turny = f.turny;
      c.turnz = f.turnz;
      c.flip = f.flip;
      c.draw[kfalloff] = f.draw[kfalloff];
      c.draw[kbend] = f.draw[kbend];
    }
  }
  // The game's own fan.
  if (const auto& fan = central::currenthooks().handfan) fan(s, open, n);
  // The stack's pile offsets.
  pileoffsets(s);
}

typen::TCardPlace fancard(const typen::TSpieler& s, int i, float n) {
  sys::checkrange(i, 1, typen::maxslots, "card of glu.fancard");
  const bool top = istopview();
  const bool side = issideview();
  const int slot = s.place;
  const int count = s.anz;
  const central::TSeatLook& l = look();
  typen::TCardPlace r;
  float &x = r.x, &y = r.y, &z = r.z, &a = r.turnx, &b = r.turny, &c = r.turnz;
  float& q = r.draw[kbend];

  // The card's spread u from -1 (first) to +1 (last).
  float u;
  if (n == 1.0f) {
    u = 0.3f;
  } else {
    u = ((float(i - 1) / (n - 1)) - 0.5f) * 2.0f;
    u *= slot == 1 ? l.fanwideown : l.fanwideothers;
    if (n == 3.0f) u *= 0.8f;
    if (n == 2.0f) u *= 0.5f;
  }
  if (top && l.topfan == central::TOtherFan::narrow) u -= 0.1f;
  if (slot > 1) u *= 0.5f;
  if (slot == 1) u *= l.ownfan;

  // The turns and the spread across.
  c = -25 * u;
  b = -29 * u;
  a = u > 0 ? 12 * u : u < 0 ? 5 * u : 0.0f;
  x = 120 * u;
  // The narrow fan of the view from above.
  if (top && l.topfan == central::TOtherFan::narrow) {
    x = 130 * u + 50;
    b = 0.9f * b - 10;
    c = 0.75f * c;
  }
  // The tight fan.
  if (l.fanshape == central::TFanShape::tight) {
    x = 80 * u;
    c = -15 * u;
    b = -17.4f * u;
  }
  // The fan's curve up and towards the player, and its bend.
  y = -5 * std::cos(0.8f * pi * u);
  z = -std::cos(0.8f * pi * u) + (n / 5 + 0.2f) * 25 * u;
  if (u > 0) z += 60 * u * u;
  if (u < 0) z += 16 * u * u;
  r.flip = 1;
  r.draw[kfalloff] = 0.4f;
  q = 6;
  // Small cards' fans sit a little higher.
  if (l.smallcardfanlift && cardsizeoption() == 1) {
    y -= 30;
    x += 20;
  }
  // The opponents' hands seen from above.
  if (l.topfan == central::TOtherFan::stacked && top && slot > 1) stackedfan(r, u, slot, count);
  // The long hands.
  if (l.fanshape == central::TFanShape::longhand) longfan(r, u, n, top);
  // Wide fans at a table of three seats or fewer.
  if (l.fewseatswide && playercount() <= 3 && slot > 1) {
    q = 4;
    x = 144 * u;
    c = -20 * u;
    b = -23.2f * u;
  }
  // The opponents' hands seen from above and from the side.
  if (slot > 1) otherfanview(l, r, u, n, top, side);
  return r;
}

}  // namespace glu
