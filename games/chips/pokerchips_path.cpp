// Where a chip is seen in a frame: at rest in its column, lifted over its pile, on its arc
// between two stacks, or fading out of one stack and into another; the upkeep that clears
// the records of chips that landed elsewhere, and the money labels of the stacks.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "games/chips/pokerchips.h"
#include "games/poker/pokerhand.h"
#include "platform/sys/errors.h"

namespace pokerchips {

namespace {

constexpr float pi = 3.14159f;

tChipPlace sum(const tChipPlace& a, const tChipPlace& b, float f) {
  return tChipPlace{a.x + f * b.x, a.y + f * b.y, a.z + f * b.z, a.rx + f * b.rx, a.ry + f * b.ry, a.rz + f * b.rz};
}

tChipPlace mix(const tChipPlace& a, const tChipPlace& b, float p) {
  const float q = 1.0f - p;
  return tChipPlace{q * a.x + p * b.x,   q * a.y + p * b.y,   q * a.z + p * b.z,
                    q * a.rx + p * b.rx, q * a.ry + p * b.ry, q * a.rz + p * b.rz};
}

// Base place of the stack plus the column foot of the record, scaled by the table's size.
tChipPlace footplace(int stack, int type, int index) {
  const int column = type == markertype ? 0 : std::clamp(chipcolumn(stack, type, index), 0, 2);
  return sum(stacks()[stack].base, stacks()[stack].pile[type].column[column], sizefactor());
}

// A record leaves its pile: the records above move down, and so do the slots that name them
// (chips flying out of the pile and records reserved in it).
void removerecord(int stack, int type, int index) {
  tChipPile& p = stacks()[stack].pile[type];
  for (int i = index + 1; i < p.count; ++i) {
    p.chip[i - 1] = p.chip[i];
    p.chip[i - 1].index = i - 1;
  }
  --p.count;
  for (int k = 0; k < animation.slotcount; ++k) {
    tChipSlot& s = animation.slot[k];
    if (s.source == stack && s.sourcetype == type && s.sourceindex > index) --s.sourceindex;
    if (s.target == stack && s.targettype == type && s.targetindex > index) --s.targetindex;
  }
}

// The height profile of an arc: up quickly, level, down quickly.
float arcrise(float p) {
  if (p < 0.2f) return 150.0f * std::sin(2.5f * pi * p);
  if (p > 0.8f) return 150.0f * std::sin(2.5f * pi * (1.0f - p));
  return 150.0f;
}

}  // namespace

void sweeplanded() {
  for (int st = 1; st <= stackcount; ++st) {
    tChipStack& stack = stacks()[st];
    if (stack.landed <= 0) continue;
    for (int t = markertype; t >= 0; --t) {
      if (t == notype) continue;
      tChipPile& p = stack.pile[t];
      for (int i = 0; i < p.count;) {
        if (p.chip[i].state != chiplanded) {
          ++i;
          continue;
        }
        --stack.landed;
        // A marker that left a seat keeps its record: the next one lands above the
        // placeholder and is drawn on the table.
        if (t == markertype && st != bankstack) {
          p.chip[i].state = chipplaceholder;
          ++i;
        } else {
          removerecord(st, t, i);
        }
      }
    }
    stack.landed = std::max(0, stack.landed);
  }
}

tChipPlace restplace(int stack, int type, int index) {
  sys::checkrange(stack, 1, stackcount, "chip stack");
  sys::checkrange(type, 0, markertype, "chip type");
  const tChipPile& p = stacks()[stack].pile[type];
  sys::checkrange(index, 0, chipslots - 1, "chip record");
  tChipPlace off = p.chip[index].offset;
  if (type == markertype && index == 1 && p.chip[0].state == chipplaceholder) off = p.chip[0].offset;
  if (central::chips().simplechips()) off.x = off.y = off.rz = 0;
  return sum(footplace(stack, type, index), off, 1.0f);
}

int chipdraws(int stack, int type, int index, Arr<tChipDraw, 0, 1>& out) {
  const tChip& c = stacks()[stack].pile[type].chip[index];
  if (c.state == chiplanded || c.state == chipplaceholder) return 0;
  out[0] = tChipDraw{restplace(stack, type, index), 1.0f};
  if (c.state != chipflying || c.slot < 0 || c.slot >= animation.slotcount) return 1;
  const tChipSlot& s = animation.slot[c.slot];
  const float p = std::clamp(s.progress, 0.0f, 1.0f);
  if (s.kind == flightfade) {
    const tChipPlace to = sum(footplace(s.target, s.targettype, s.targetindex),
                              chipoffset(s.target, s.targettype, s.targetindex, false), 1.0f);
    // Low chips fade quicker than high ones; a place at the table's height (or below) is
    // reached at once rather than by a division by zero.
    out[0].alpha = std::max(0.0f, 1.0f - (out[0].place.z / 400.0f + 1.0f) * p);
    out[1].place = to;
    out[1].alpha = to.z > 0 ? std::min(1.0f, (400.0f / to.z + 1.0f) * p) : (p > 0 ? 1.0f : 0.0f);
    return 2;
  }
  if (s.kind != flightchip && s.kind != flightmarker) return 1;  // lifted: drawn over its rest place
  const tChipPlace to = sum(footplace(s.target, s.targettype, s.targetindex),
                            chipoffset(s.target, s.targettype, s.targetindex, false), 1.0f);
  tChipPlace at = mix(out[0].place, to, p);
  at.z += 400.0f * p * (1.0f - p) + arcrise(p);
  if (s.kind == flightmarker) at.ry -= 360.0f * p;
  out[0].place = at;
  return 1;
}

float liftheight(int stack, int type, int index) {
  const tChip& c = stacks()[stack].pile[type].chip[index];
  if (c.state != chipflying || c.slot < 0 || c.slot >= animation.slotcount) return 0;
  const tChipSlot& s = animation.slot[c.slot];
  const float p = std::clamp(s.progress, 0.0f, 1.0f);
  switch (s.kind) {
    case liftrise: return 60.0f * std::sin(0.5f * pi * p);
    case lifthold: return 60.0f + 8.0f * std::sin(2.0f * pi * p);
    case liftsink: return 60.0f * std::cos(0.5f * pi * p);
    default: return 0;
  }
}

namespace {

// The solid of a chip of the type, scene units: chips, coins by their value, markers (larger
// at the Blackjack table, whose bet areas turn to the seats).
void chipsolid(int type, bool bigmarker, float& radius, float& height) {
  const float s = sizefactor();
  if (type == markertype) {
    radius = (bigmarker ? 0.13f : 0.1f) * s;
    height = (bigmarker ? 0.01872f : 0.0144f) * s;
  } else if (centmode()) {
    static constexpr float r[5] = {0.728f, 0.767f, 0.864f, 0.942f, 0.98f};
    static constexpr float h[5] = {0.759f, 0.877f, 0.973f, 1.082f, 1.0f};
    radius = 0.09348f * s * r[type];
    height = 0.0123f * s * h[type];
  } else {
    radius = 0.084f * s;
    height = 0.015f * s;
  }
}

void pilesights(int stack, int type, bool bigmarker, std::vector<central::TChipSight>& out) {
  const tChipPile& p = stacks()[stack].pile[type];
  float radius = 0, height = 0;
  chipsolid(type, bigmarker, radius, height);
  Arr<tChipDraw, 0, 1> d;
  // The level of the column top each chip stands under (found from the top down).
  std::vector<int> tops(size_t(std::max(p.count, 0)), 0);
  for (int i = p.count - 1, top = 0; i >= 0; --i) {
    if (i == p.count - 1 || columntop(stack, type, i)) top = columnindex(i, stack);
    tops[size_t(i)] = top;
  }
  for (int i = 0; i < p.count; ++i) {
    const int n = chipdraws(stack, type, i, d);
    const float lift = liftheight(stack, type, i);
    for (int k = 0; k < n; ++k) {
      if (d[k].alpha <= 0) continue;
      central::TChipSight c;
      c.x = d[k].place.x;
      c.y = d[k].place.y;
      c.z = d[k].place.z + lift;
      c.rx = d[k].place.rx;
      c.ry = d[k].place.ry;
      c.rz = d[k].place.rz;
      c.radius = radius;
      c.height = height;
      c.rank = typerank(type);
      c.code = type == markertype ? std::clamp<int>(p.chip[i].value, 0, 2) : 0;
      c.alpha = d[k].alpha;
      c.coin = centmode() && type != markertype;
      c.covered = n == 1 && chipcovered(stack, type, i);
      c.face = type != markertype && p.chip[i].face == 1 ? 1 : 0;
      c.level = columnindex(i, stack);
      c.resting = p.chip[i].state == chiprest;
      c.bank = stack == bankstack;
      c.columntop = type != markertype && c.resting && columntop(stack, type, i);
      c.toplevel = tops[size_t(i)];
      if (type <= 4 && (stack == 1 || stack == bankstack))
        c.pickname = (stack == 1 ? pickseat : pickbank) + typerank(type);
      out.push_back(c);
    }
  }
}

}  // namespace

void collectsights(std::vector<central::TChipSight>& out) {
  out.clear();
  if (!ischipgame()) return;
  const int n = std::clamp<int>(central::cg().players, 0, 6);
  const bool betareas = static_cast<bool>(central::currenthooks().seatangle);
  std::vector<int> order = {bankstack, potstack};
  if (betareas)
    for (int s = 1; s <= n; ++s) order.push_back(s + 8);
  for (int s = 1; s <= n; ++s) order.push_back(s);
  for (const int st : order)
    for (int t = markertype; t >= 0; --t)
      if (t != notype) pilesights(st, t, betareas, out);
}

bool columntop(int stack, int type, int index) {
  const tChipPile& p = stacks()[stack].pile[type];
  const int per = (stack == bankstack || stack == potstack) ? 33 : 66;
  if (index == per - 1 || index == 2 * per - 1 || index >= p.count - 1) return true;
  return p.chip[index + 1].state != chiprest;
}

bool chipcovered(int stack, int type, int index) {
  if (type == markertype) return false;
  return !columntop(stack, type, index) && stacks()[stack].pile[type].chip[index].state == chiprest;
}

std::string stacklabel(int stack) {
  if (stack != 1 && stack != potstack) return "";
  const int32_t v = restcount(stack, notype);
  return v > 0 ? moneytext(v) : "";
}

}  // namespace pokerchips
