// The moves of the rules (glu::amove) and the questions which cards may be played.
#include <algorithm>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/outside.h"
#include "core/k12container.h"
#include "core/skat_1.h"

namespace glu {
namespace {

using central::cg;
using typen::TCard;
using typen::TCardSlot;

// Hands are kept with the least valuable card first.
constexpr int handorder = 1;

bool isseat(int n) { return n >= 1 && n <= 10; }
bool ispile(int n) { return n == kTableStack || n == 13 || n == 16; }
bool istalon(int n) { return n == 11 || n == 15; }
// Piles a card may be taken from into a hand: the trick piles 7..10, the table, the discard
// pile, stack 16 and the seats' piles from 16 on (15 is a talon).
bool istakepile(int n) { return (n >= 7 && n <= 10) || ispile(n) || (n >= 16 && n <= 14 + playercount()); }

void watch(int s, int i) {
  cg().gs.watchsrc = int16_t(s);
  cg().gs.watchidx = int16_t(i);
  cg().gs.animwait = 3;
}

void motion(int s, int i, int t, int j, bool animate, int kind, TArrival type, float delay, int curve) {
  movecard(s, i, t, j, animate, kind, type, delay, curve, 0);
}

// Type 0: n cards between stacks, by the first route that fits source and target.
void movecards(int s, int i, int t, int j, int n) {
  if (s == 13 && isseat(t)) {
    for (int k = 0; k < n; ++k) motion(13, i + k, t, j + k, true, mkFlight, arGather, 0, 0);
    watch(13, i + n - 1);
  } else if (istalon(s) && isseat(t)) {
    // Cards dealt or drawn always come from the talon itself.
    gethand(t, n, 0, 0, 11, 0);
    watch(11, i - n + 1);
  } else if (istakepile(s) && isseat(t)) {
    if (n == 1) {
      gethand(t, 1, 0, i, s, 0);
      // The cards above slide down one slot each into the places the mirror holds for them.
      TSpieler& src = stacks()[s];
      TSpieler& mirror = startstacks()[s];
      for (int k = i; k <= src.anz - 1; ++k) {
        mirror.slot[k].card = src.slot[k + 1].card;
        copycardpos(src.slot[k], mirror.slot[k]);
        mirror.slot[k].pos.z = -97;
        motion(s, k + 1, -s, k, false, mkFlight, arSlide, 0, 0);
      }
      watch(s, i);
    } else {
      for (int k = 0; k < n; ++k) motion(s, i - k, -t, j - k, true, mkFlight, arDeal, 0, 0);
      watch(s, i);
    }
  } else if (s == 11 && t == 15) {
    for (int k = 0; k < n; ++k) motion(11, i - k, 15, j - k, true, mkFlight, arGather, 0, 0);
    watch(11, i - n + 1);
  } else if (isseat(s) && ispile(t)) {
    if (n > 1) {
      const int top = stacks()[t].anz;
      for (int k = 0; k < n; ++k) motion(s, i + k, t, top + 1 + k, true, mkFlight, arLay, 0, 0);
    } else {
      playcard(s, i, t == 13 ? 13 : kTableStack, 0);
    }
    watch(s, i + n - 1);
  } else if (istalon(s) && t == kTableStack) {
    // Talon cards turned face up onto the table.
    for (int k = 0; k < n; ++k) movecardlast(11, i - k, kTableStack, j + k, false, mkTalon, arDraw, 0.1f * k, n);
    watch(11, i - n + 1);
  } else if (ispile(s) && ispile(t)) {
    for (int k = 0; k < n; ++k) motion(s, i - k, t, j - k, true, mkFlight, arCarry, 0, 0);
    watch(s, i - n + 1);
  } else if (istalon(s) && istalon(t)) {
    for (int k = 0; k < n; ++k) motion(s, i - k, t, j - k, true, mkFlight, arGather, 0, 0);
    watch(s, i - n + 1);
  } else if (ispile(s) && istalon(t)) {
    for (int k = 0; k < n; ++k) motion(s, i - k, t, j - k, true, mkTalon, arDraw, 0, n);
    watch(s, i - n + 1);
  }
}

// Type 2: one card into the sorted row of stack t, or n cards exchanged.
void intorow(int s, int i, int t, int j, int n) {
  if (n == 1) {
    const TCard c = stackat(s).slot[i].card;
    TSpieler& row = stackat(t);
    const int p = gtool::sortpos(row, c);
    if (const auto& note = central::currenthooks().rowplace) note(p);
    // The cards from p up move one slot up, the top one first, into the mirror's places.
    TSpieler& mirror = stackat(-t);
    for (int q = row.anz; q >= p; --q) {
      mirror.slot[q + 1].card = row.slot[q].card;
      copycardpos(row.slot[q + 1], mirror.slot[q + 1]);
      mirror.slot[q + 1].pos.z = -97;
      row.slot[q + 1].pos.z = -97;
      motion(t, q, -t, q + 1, false, mkFlight, arSlide, 0, 0);
    }
    playcard(s, i, -1, p);
    watch(s, i);
  } else {
    TSpieler& src = stackat(s);
    if (src.anz >= 1) {
      const int first = std::max(1, src.anz - 2);
      gtool::sortstack(src, first, src.anz - first + 1, handorder);
    }
    for (int k = 0; k < n; ++k) motion(s, i - k, t, j - k, false, mkFlight, arSlide, 0, 0);
    watch(s, i + n - 1);
  }
}

// Type 3: the selected cards leave hand s for stack t.
void layout(int s, int t) {
  const central::TGameTraits& traits = central::currenthooks().traits;
  const typen::THand& sel = cg().gs.bl.selhand;
  typen::THand w;
  const bool meldgame = traits.meldgame;
  if (meldgame || traits.laysout) w = sel;
  if (traits.wildfirst) {
    // Wild cards first, each group in the order of the selection.
    const auto& wild = central::currenthooks().wildcard;
    int n = 0;
    for (int pass = 0; pass < 2; ++pass)
      for (int k = 1; k <= sel.anz; ++k)
        if ((wild && wild(sel.k[k])) == (pass == 0)) w.k[++n] = sel.k[k];
  }
  if (w.anz == 0) return;
  TSpieler& dst = stackat(t);

  if (traits.laysoutatonce) {
    int f = dst.anz;
    for (int m = 1; m <= w.anz; ++m) {
      ++f;
      motion(s, w.k[m].tag, t, f, true, mkFlight, arLay, 0, -1);
      dst.slot[f].card = w.k[m];
    }
  } else {
    int f = 0;
    int e = 0;
    if (meldgame) {
      f = stacks()[kTableStack].anz;
      e = central::k12().newmeld(cg().gs.akspieler, w.anz);
      if (e == 0) return;  // no meld id left on that side: the cards stay in the hand
    }
    for (int m = 1; m <= w.anz; ++m) {
      ++f;
      motion(s, w.k[m].tag, t, f, true, mkFlight, arLay, 0.15f * (m - 1), -1);
      TCardSlot& slot = dst.slot[f];
      slot.pos.meldid = e;
      slot.pos.meldplace = m;
      slot.card = w.k[m];
    }
  }

  // The cards that stay close up in hand s.
  TSpieler& hand = stackat(s);
  TSpieler& mirror = startstacks()[s];
  for (int k = 1; k <= hand.anz; ++k) hand.slot[k].card.tag = uint16_t(k);
  int gone = 0;
  int last = w.k[w.anz].tag;
  for (int k = 1; k <= hand.anz; ++k) {
    if (skat_1::containsexact(w, hand.slot[k].card)) {
      ++gone;
      continue;
    }
    mirror.slot[k - gone].card = hand.slot[k].card;
    motion(s, k, -s, k - gone, false, mkFlight, arSlide, 0.15f * w.anz, -1);
    last = k;
  }
  mirror.anz = std::max(0, hand.anz - w.anz);
  central::view().layoutstack(mirror, 0, float(mirror.anz));
  watch(s, last);
}

}  // namespace

void amove(int s, int i, int t, int /*unused*/, int type, int n, int j) {
  switch (type) {
    case amtMove:
      movecards(s, i, t, j, n);
      break;
    case amtPlay:
      playcard(s, i, -1, 0);
      watch(s, i + n - 1);
      break;
    case amtRow:
      intorow(s, i, t, j, n);
      break;
    case amtLayout:
      layout(s, t);
      break;
    case amtAnlegen:
      amove_layoff(s, t, j);
      break;
    case amtTakePile:
      if (s == 13 && t >= 1 && t <= 9) {
        gethand(t, n, 0, 0, 13, 0);
        watch(13, i - n + 1);
      }
      break;
    case amtTurnOver:
      for (int k = 0; k < n; ++k) motion(s, i - k, t, j + k, true, mkTalon, arSweep, 0.1f * k, 0);
      watch(s, 1);
      break;
    case amtTakeTop:
      gethand(t, n, 0, 0, 13, 0);
      watch(13, 1);
      break;
    default:
      break;
  }
}

// --- which cards may be played ------------------------------------------------------------

bool anycardallowed() {
  if (!cg().gs.allowcard) return true;
  const central::TGameHooks& h = central::currenthooks();
  return h.anycard ? h.anycard() : true;
}

bool cardallowedon(TCard a, TCard b, int third) {
  if (!cg().gs.allowcard) return false;
  const central::TGameHooks& h = central::currenthooks();
  return h.canfollow ? h.canfollow(a, b, third) : true;
}

bool cardallowed(const TCardSlot& slot) {
  if (!cg().gs.allowcard) return false;
  const central::TGameHooks& h = central::currenthooks();
  return h.canplaycard ? h.canplaycard(slot) : true;
}

int suittofollow() {
  TCardSlot last;
  gtool::pilecard(last);
  const central::TGameHooks& h = central::currenthooks();
  const int wish = h.wishedsuit ? h.wishedsuit() : 0;
  if (wish != 0 && h.cardrole && h.cardrole(last.card) == 33) return wish;
  return last.card.suit;
}

}  // namespace glu
