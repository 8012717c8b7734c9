/*
 * Works out where cards of the pile games lie: the gaps along a pile, and the places of cards that
 * land in a row or a hand. placecards picks a helper by the running game's landing flip, the kind
 * and the layout type. Laying out writes both the live slot and its mirror in startstacks. A flip
 * copies the live place into the mirror and shifts only that copy, so the live slot must hold its
 * place before kind 6 is asked for.
 */
#include "core/cardpositions.h"

#include <cstdlib>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"

namespace cardpositions {

namespace {

using central::cg;
using typen::TCardPlace;

bool cardfaceup(int stack, int slot) {
  const auto& f = central::currenthooks().cardfaceup;
  return f ? f(stack, slot) : true;
}

// The row flip: a dealt card turns up onto the row or away, face down.
void flipwarcard(int stack, int slot) {
  TCardPlace& p = glu::startstacks()[stack].slot[slot].pos;
  // Starting from the live place keeps the offsets below from adding up when the same card is
  // flipped twice.
  p = glu::stacks()[stack].slot[slot].pos;
  const auto& flag = central::currenthooks().rowfaceup;
  if (!flag || flag(stack, slot)) {
    if (slot != 1) {
      p.y += 500;
      p.z += 240;
      p.turnx += 95;
    }
  } else {
    p.turnx += 180;
    p.z += 200;
    p.y -= 500;
  }
  p.flip = 0;
}

// The hand flip: a dealt card comes to the seat face up, or face down.
void flipblackjackcard(int stack, int slot) {
  TCardPlace& p = glu::startstacks()[stack].slot[slot].pos;
  const TCardPlace& live = glu::stacks()[stack].slot[slot].pos;
  p = live;
  if (cardfaceup(stack, slot)) {
    if (stack == 1) {
      p.z += 250;
    } else {
      p.turnz += 30;
      p.turnx += 30;
      p.z += 120;
      p.y += 400;
    }
    p.flip = 0;
    p.draw[1] = 1.5f;
    return;
  }
  if (central::variantrunning()) {
    // Places are taken in reverse order: with five cards, slot 2 takes the place of slot 4. They
    // come from the live stack, which the flip leaves unchanged.
    const TCardPlace& m = glu::stacks()[stack].slot[glu::stacks()[stack].anz - slot + 1].pos;
    p.x = m.x;
    p.y = m.y;
    p.z = m.z;
    p.turnx = m.turnx;
    p.turny = m.turny;
    p.turnz = m.turnz;
  }
  p.turny += 180;
  p.z += 120;
  p.flip = 0;
}

void rowplace(TCardPlace& p, int slot) {
  p.x = 180.0f * slot - 500;
  p.y = 150;
  p.z = -97;
  p.turnx = p.turny = p.turnz = 0;
  p.flip = 0;
  p.draw[0] = p.draw[1] = 0;
}

// Seat 1's cards step down in y, the other seats' step up. For seat 1, slot 1 with first 1 gets
// 110 - 60 + 20 + 100 = 170; slot 3 with first 3 gets 30. Each call draws its own random x shift,
// so a live card and its mirror can differ a little.
void handplace(TCardPlace& p, int stack, int first, int slot, int layouttype) {
  const float r = float(gtool::cosmeticrandom().real());
  p.flip = 0;
  p.draw[0] = p.draw[1] = 0;
  p.turny = 0;
  p.turnz = 0;
  if (stack == 1) {
    p.turnx = first > 2 ? -1.3f : -1.0f;
    p.z = first > 2 ? 4.5f + 1.2f * slot : 4.5f;
    const float y = 110.0f - 60.0f * slot + (first == 1 ? 20 : 0);
    const float x = (r - 0.5f) * 30 - 160;
    p.x = x + 210;
    p.y = y + 100;
  } else {
    p.turnx = first == 1 ? 0.0f : 2.0f;
    p.z = 0.3f * slot + 1;
    const float y = 60.0f * slot + 60;
    const float x = (r - 0.5f) * 30;
    const auto& offset = central::currenthooks().seatoffset;
    const int off = offset ? offset(stack) : 0;
    if (stack == central::bankseat()) {
      p.x = 50.0f * slot - 30;
      p.y = 0;
    } else if (off != 1 && off != 2) {
      p.x = x - 240;
      p.y = y - 145;
    } else {
      p.x = x - 200;
      p.y = y - 85;
    }
  }
  p.turny = layouttype == 2 ? -180.0f : 0.0f;
}

}  // namespace

float cardspacing(int n) {
  if (!central::currenthooks().traits.packspacing) return 2.0f * n;
  const auto& count = central::currenthooks().packs;
  const int packs = count ? count() : 0;
  const bool variant = central::variantrunning();
  if (packs == 3 && !variant) return 1.4f * n;
  // Three packs reach this line only in a variant, so card 10 then lies at 18 instead of 14; two
  // packs in a variant fall through to 20.
  if ((packs == 2 && !variant) || packs == 3) return 1.8f * n;
  return 2.0f * n;
}

void placecards(int stack, int first, int n, int /*unused*/, int kind, int layouttype) {
  using Flip = central::TGameTraits::LandingFlip;
  const Flip flip = central::currenthooks().traits.landingflip;
  for (int slot = first; slot < first + n; ++slot) {
    // This comes before the seat check because the row flip also serves stacks above the player
    // count.
    if (flip == Flip::row && kind == 6) {
      flipwarcard(stack, slot);
      continue;
    }
    // The row flip's seats hold face-down piles, which the table's layout places: a card
    // landing there keeps its place in the pile.
    if (stack > glu::playercount() || flip == Flip::row) continue;
    if (kind != 6) {
      TCardPlace& live = glu::stacks()[stack].slot[slot].pos;
      TCardPlace& mirror = glu::startstacks()[stack].slot[slot].pos;
      if (layouttype == 1) {
        rowplace(live, slot);
        rowplace(mirror, slot);
      } else {
        handplace(live, stack, first, slot, layouttype);
        handplace(mirror, stack, first, slot, layouttype);
      }
    } else if (flip == Flip::hand) {
      flipblackjackcard(stack, slot);
    }
  }
}

}  // namespace cardpositions
