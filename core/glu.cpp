#include "core/glu.h"

#include <cstdlib>
#include <string>

#include "core/cardpositions.h"
#include "core/central.h"
#include "core/gamehooks.h"
#include "core/gtool.h"
#include "core/outside.h"
#include "core/skat.h"
#include "core/skat_1.h"
#include "core/soundcontainer.h"
#include "platform/sys/errors.h"

namespace glu {

void reportpick(int32_t hand, int32_t stack, int32_t slot) {
  hovercard() = hand;
  pickedstack() = stack;
  pickedslot() = slot;
}

namespace {

using central::cg;
using typen::TCardSlot;

// The working stack of gethand, one per world.
struct TGetHandWork {
  TSpieler stack;
};

// Hands are kept sorted with the least valuable card first.
constexpr int handorder = 1;

bool istrickgame() { return central::currenthooks().traits.trickgame; }

bool istopview() { return central::view().istopview(); }

void layoutstack(TSpieler& mirror) {
  central::view().layoutstack(mirror, 0, float(mirror.anz));
}

// The cosmetic variation of a flight: a mirrored arc, a second spin, a random parameter.
void vary(typen::TCardMotion& m) {
  if (gtool::cosmeticrandom().real() < 0.5) m.path += 0x80;
  if (gtool::cosmeticrandom().real() < 0.5) m.path += 1;
  m.pathparam = float(gtool::cosmeticrandom().real());
}

// The path of a flight, by move type (the table view draws the shapes).
void choosepath(const central::TGameHooks& game, typen::TCardMotion& m, int s, int t, bool animate, TArrival type,
                int curve) {
  const central::TGameTraits& tr = game.traits;
  using Flight = central::TGameTraits::TrickFlight;
  const auto& gs = cg().gs;
  const bool layingopen = game.layingopen && game.layingopen();
  switch (type) {
    case arFaceOnly:
      m.path = 0x2020;
      m.speed = 1.0f;
      break;
    case arDraw:
      if (curve == 0) {
        m.path = 0x2021;
        vary(m);
      } else {
        m.path = 0x12121;
        m.pathparam = 0.5f;
      }
      if (tr.talonarc && t == 11) m.path = 0x12141;
      break;
    case arSweep:
      m.path = 0x12241;
      break;
    case arGather:
      m.path = tr.trickflight == Flight::talondive && s == kTableStack && t == 7 && !istopview() ? 0x2120 : 0x2020;
      break;
    case arCarry:
    case arOutAndBack:
    case arHomeTurn:
    case arHomeLow:
    case arHomeArc:
    case arHomeBump:
      m.path = 0;
      break;
    case arShift:
      m.path = 0x2020;
      break;
    case arUnderStock:
      m.path = t == 11 ? 0x13331 : 0x3231;
      if (curve == 0) {
        vary(m);
      } else {
        m.pathparam = 0.5f;
      }
      break;
    case arDeal: {
      if (tr.straightlayout) {
        m.path = 0x2020;
      } else {
        const bool pile = (s >= 7 && s <= 10) || (s >= 15 && s <= 14 + playercount());
        if (pile && tr.flatpiles && gs.inputkind == 0) {
          m.path = t == -1 ? 0x101 : 0x2020;
        } else if (pile && (s == 7 || s == 15)) {
          m.path = 0xD08;
        } else if (pile) {
          m.path = 0x60;
        } else {
          m.path = t == -1 ? 0xD09 : 0x201;
        }
        if (curve == 0) {
          vary(m);
          m.pathparam = 1.0f;
        } else {
          m.path += 1;
          m.pathparam = 0.8f;
          m.curve = curve;
        }
      }
      if (s == 16 && layingopen) m.path = t == -1 ? 0 : 0x1230;
      if (tr.layoutpath != central::TGameTraits::LayoutPath::bymove) m.path = int32_t(tr.layoutpath);
      break;
    }
    default: {
      const bool skatlike = tr.trickflight != Flight::plainarc;
      if (!animate) {
        m.path = 0;
      } else if (tr.flatpiles &&
                 ((t >= 8 && t <= 6 + playercount()) || (t >= 15 && t <= 14 + playercount()))) {
        m.path = 0x2020;
      } else if (t == 11 && s == 1) {
        m.path = 0x161;
      } else if (t == 11 && tr.trickflight == Flight::talondive && istopview() && s == 2) {
        m.path = 0x8889;
      } else if (t == 11) {
        m.path = 0x8C89;
        if (game.talonaside && game.talonaside()) {
          // The talon itself moves aside while the cards are handed over.
          TSpieler& talon = stacks()[11];
          talon.restplace[0] = talon.curplace[0] = 400.0f;
          talon.restplace[5] = talon.curplace[5] = 120.0f;
        }
      } else if (s == 1) {
        m.path = int32_t(tr.handpath);
        m.pathparam = float(gtool::cosmeticrandom().real());
      } else {
        if (tr.trickflight == Flight::sideswing && istopview())
          m.path = s == 4 ? 0xB4B0 : 0x9490;
        else if (skatlike)
          m.path = stacks()[kTableStack].anz == 0 ? 0x1471 : 0x94F1;
        else
          m.path = 0x1471;
        vary(m);
        m.swing = 1;
      }
      if (layingopen) {
        m.delay = 0.05f;
        m.pathparam = 0;
        m.swing = s == 1 ? m.swing : 1;
      }
      break;
    }
  }
}

// The height step between the cards of the open trick, and this card's number in it.
float trickheight() {
  const central::TGameHooks& h = central::currenthooks();
  if (!h.tricknumber) return 0;
  const float step = h.trickstep ? h.trickstep() : 0.3f;
  return step * h.tricknumber() - 97;
}

// A card slides within its own stack to slot `to` of the mirror: the card cell goes there
// first, then the motion is queued.
void slide(int a, int k, int to, float delay) {
  startstacks()[a].slot[to].card = stacks()[a].slot[k].card;
  movecard(a, k, -a, to, false, mkFlight, arSlide, delay, 0);
}

}  // namespace

void movecard(int s, int i, int t, int j, bool animate, int kind, TArrival type, float delay, int curve,
              float param2) {
  if (i < 1) {
    gtool::warn("Fehler 0: movecard from zero index at spi" + std::to_string(s) + "." + std::to_string(i) +
                ":spi" + std::to_string(t) + "." + std::to_string(j));
    return;
  }
  if (i > typen::maxslots) {
    gtool::warn("Fehler: Bereichsüberschreitung bei glu.movecard:" + std::to_string(s) + "." + std::to_string(i));
    return;
  }
  if (movecount() >= typen::maxslots) {
    gtool::warn("ACHTUNG! glu.movecard: Bewegungsliste voll, Karte " + std::to_string(s) + "." +
                std::to_string(i) + " nach " + std::to_string(t) + "." + std::to_string(j) + " abgewiesen");
    return;
  }
  TSpieler& source = stackat(s);
  stackat(t);  // the target must be a stack or a mirror
  sys::checkrange(j, 1, typen::maxslots, "target slot of glu.movecard");

  const central::TGameHooks& record = central::currenthooks();
  const central::TGameTraits& tr = record.traits;
  if (tr.landingflip != central::TGameTraits::LandingFlip::none) {
    const int n = std::abs(t);
    const auto& faceup = tr.landingflip == central::TGameTraits::LandingFlip::hand ? record.cardfaceup : record.rowfaceup;
    const bool up = faceup ? faceup(t, j) : true;
    cardpositions::placecards(n, j, 1, 0, kind, up ? 3 : 2);
  }
  if (t == 11 && !(s == 11 && type == arSlide)) {
    // The card lands face down on the talon.
    TCardSlot& dst = stacks()[11].slot[j];
    dst.pos.z = cardpositions::cardspacing(j);
    dst.pos.turnx = 180.0f;
    dst.pos.turnz = 20.0f;
    dst.pos.flip = 0;
    dst.pos.draw[0] = dst.pos.draw[1] = 0;
    dst.motion.mode = 3;
    dst.motion.offset[2] = 0;
  }

  aStatus() = asAnimation;
  // A card already under way takes its new flight from where it is now, and only that one:
  // its old move leaves the queue. No motion would ever end the old move (the slot carries
  // one motion), and the queue, and with it every wait for a card, would never empty.
  if (const int old = queuedentry(s, i)) unqueue(old);
  // The card's slot changes in place (a copy of its 200 bytes and back cost more than the rest).
  TCardSlot& c = source.slot[i];

  if (t == kTableStack && !(s == 14 && i == 1)) {
    // Stack 14 shows the last card played onto the table (a card played from that very slot
    // keeps its face there).
    stacks()[14].anz = 1;
    stacks()[14].slot[1].card.rank = c.card.rank;
    stacks()[14].slot[1].card.suit = c.card.suit;
  } else if (t == kTableStack) {
    stacks()[14].anz = 1;
  }

  ++movecount();
  movequeue()[movecount()] = typen::TMoveEntry{uint8_t(type), s, i, t, j};
  c.motion.queuepos = movecount();

  if ((s == 11 || s == kTableStack || s == 13) && t != s && t != -s &&
      (i == stacks()[s].anz || i == stacks()[s].anz - 1)) {
    // A card is drawn from a pile.
    central::sound().playevent(12, s, i);
  }

  typen::TCardMotion& m = c.motion;
  m.mode = 3;
  m.kind = uint8_t(kind);
  m.tostack = t;
  m.toindex = j;
  m.speed = float(central::view().cardspeed());
  if (tr.slowdraw && (s == 1 || s == 11 || s == 13) && t == -1 && cg().gs.phase != central::kPhaseDeal &&
      cg().gs.substep == 1)
    m.speed *= 0.7f;
  if (const auto& out = record.outspeed; out)
    if (const float f = out(); f > 0) m.speed *= f;
  if (t >= 7 && t <= 10) m.speed *= 0.8f;
  m.progress = 0;
  m.cleared[0] = m.cleared[1] = 0;
  m.curve = curve == -1 ? -1 : 0;
  m.swing = 0;
  m.delay = delay;
  m.param2 = param2;
  m.path = 0;
  m.pathparam = 0;

  choosepath(record, m, s, t, animate, type, curve);

  if (m.active) {
    // Already under way: the new flight starts where the card is now.
    c.pos.x += m.offset[0];
    c.pos.y += m.offset[1];
    c.pos.z += m.offset[2];
    m.offset[0] = m.offset[1] = m.offset[2] = 0;
  }
  m.active = 1;
  m.fromstack = s;
  m.fromindex = i;
}

void movecardlast(int s, int i, int t, int j, bool animate, int kind, TArrival type, float delay, int curve) {
  movecard(s, i, t, j, animate, kind, type, delay, curve, 0);
  cg().gs.watchsrc = int16_t(s);
  cg().gs.watchidx = int16_t(i);
  // The step waits for the card's arrival; a card that is not under way (its motion was
  // refused) never arrives.
  if (queuedentry(s, i) != 0) cg().gs.animwait = 3;
}

int sortinto(const TSpieler& s, const TCardSlot& card) {
  for (int k = s.anz; k >= 1; --k)
    if (s.slot[k].card.rank < card.card.rank) return k + 1;
  return 1;
}

int playcard(int a, int i, int b, int c) {
  const central::TGameTraits& tr = central::currenthooks().traits;
  sys::checkrange(a, 1, typen::maxstacks, "source stack of glu.playcard");
  TSpieler& src = stacks()[a];
  if (i < 1) i = 1;
  if (c == 0 && istrickgame() && b == kTableStack && a != 1 && !central::view().showhandopen(a)) {
    // The card that leaves a face-down fan comes from a random place.
    skat::stacktohand(src);
    const int r = 1 + gtool::gamerandom().below(src.anz);
    if (r != i) skat_1::swapcards(src.hand.k[i], src.hand.k[r]);
    skat::handtostack(src);
    i = r;
  }
  const int target = b == -1 ? kTableStack : b;
  TSpieler& dst = stackat(target);
  const int slot = c == 0 ? dst.anz + 1 : c;

  if (tr.lowtablecards && (target == kTableStack || target == 16) && b != -1) {
    dst.slot[slot].pos = central::view().placetrickcard(a);
    dst.slot[slot].pos.z = -97.0f;
  }
  if (istrickgame() && target == kTableStack) {
    dst.slot[slot].pos = central::view().placetrickcard(a);
    if (central::currenthooks().tricknumber) dst.slot[slot].pos.z = trickheight();
  }

  movecard(a, i, target, slot, true, a == 11 ? mkTalon : mkFlight, arLay, 0, 0, 0);

  TSpieler& mirror = startstacks()[a];
  mirror.anz = src.anz - 1;
  layoutstack(mirror);

  if (a < 11) {
    if (tr.resortsonplay && a == 1) {
      // The local player's hand is sorted again without the card played.
      skat::stacktohand(src);
      typen::THand rest = src.hand;
      skat_1::removeat(rest, i);
      gtool::sorthand0(rest, 1, 0, handorder);
      for (int p = 1; p <= rest.anz; ++p) slide(a, rest.k[p].tag, p, 0);
    } else {
      for (int k = 1; k <= src.anz; ++k)
        if (k != i) slide(a, k, k < i ? k : k - 1, 0);
    }
  }
  return i;
}

void gethand(int spni, int count, int sub, int geti, int source, float delay) {
  pickedstack() = 0;
  pickedslot() = 0;
  const central::TGameTraits& tr = central::currenthooks().traits;
  TSpieler& src = stackat(source);
  TSpieler& dst = stackat(spni);
  TSpieler& mirror = stackat(-spni);
  if (geti == 0) geti = src.anz;
  const int top = geti - sub;  // the first card taken

  if (count >= 1) {
    // Every card to be taken must lie in the source.
    if (top < 1 || top > typen::maxslots || top - count + 1 < 1) {
      gtool::warn("ACHTUNG! glu.gethand: Error in gethand.sortinto, spni:" + std::to_string(spni) + " geti:" +
                  std::to_string(geti) + " sub:" + std::to_string(sub));
      return;
    }
    if (!tr.unsorteddeal && source == 11) gtool::sortstack(src, top - count + 1, count, handorder);

    // B: the cards taken, first, then those the target holds; each with its slot id.
    TSpieler* const b = &central::world().part<TGetHandWork>().stack;
    b->anz = 0;
    for (int k = 1; k <= dst.anz; ++k) {
      dst.slot[k].pos.id = spni * 50 + k;
      gtool::insertcard(*b, dst.slot[k], false);
    }
    for (int m = 1; m <= count; ++m) {
      TCardSlot& q = src.slot[top - m + 1];
      q.pos.id = source * 50 + (src.anz - sub - m + 1);
      gtool::insertcard(*b, q, true);
    }
    if (spni == 1 && !tr.unsorteddeal) {
      if (tr.sortbyvalue0)
        gtool::sortstack0(*b, 1, 0, handorder);
      else
        gtool::sortstack(*b, 1, 0, handorder);
    }

    float d = delay;
    for (int m = 1; m <= count; ++m) {
      const int q = top - m + 1;
      const TCardSlot& card = src.slot[q];
      int j = spni == 1 ? gtool::findslot(card, *b) : m;
      if (tr.appendsdealt) {
        j = dst.anz + m;
        mirror.slot[j].card.rank = 0;
        mirror.slot[j].card.suit = 0;
      }
      if (tr.eightranks && card.card.rank > 8)
        gtool::warn("getcardtyp fehler");
      if (tr.appendsdealt && bjdealing()) {
        const auto& faceup = central::currenthooks().cardfaceup;
        const auto up = [&](int slot) { return faceup ? faceup(spni, slot) : true; };
        const bool turned = j == 2 && (up(2) != up(1) || (central::variantrunning() && spni == 1));
        d += turned ? 0.25f : 0.05f;
      }
      const TArrival type = source > playercount() || j > playercount() ? arDeal : arPlain;
      movecard(source, q, -spni, j, true, mkFlight, type, d, count - m + 1, 0);
    }

    mirror.anz = dst.anz + count;
    if (spni != 15 && !tr.appendsdealt) {
      layoutstack(mirror);
      for (int k = 1; k <= dst.anz; ++k) slide(spni, k, gtool::findslot(dst.slot[k], *b), delay);
    }
  } else {
    mirror.anz = dst.anz;
    layoutstack(mirror);
    for (int k = 1; k <= dst.anz; ++k) slide(spni, k, k, delay);
  }

  if (source < 11 && src.anz > 0 && count == 1) {
    // The source's fan closes over the card taken.
    TSpieler& smirror = startstacks()[source];
    skat::stacktohand(smirror);
    skat_1::removeat(smirror.hand, geti);
    skat::handtostack(smirror);
    layoutstack(smirror);
    cg().gs.watchsrc = int16_t(source);
    cg().gs.watchidx = int16_t(geti);
    cg().gs.animwait = 3;
    for (int k = 1; k <= src.anz; ++k) {
      if (k == geti) continue;
      slide(source, k, k < geti ? k : k - 1, 0);
      cg().gs.watchidx = int16_t(k);
    }
  }
}

void copycardpos(const TCardSlot& from, TCardSlot& to) {
  typen::TCardPlace& p = to.pos;
  const typen::TCardPlace& f = from.pos;
  p.x = f.x;
  p.y = f.y;
  p.z = f.z;
  p.turnx = f.turnx;
  p.turny = f.turny;
  p.turnz = f.turnz;
  p.flip = f.flip;
  for (int k = 0; k < 8; ++k) p.draw[k] = f.draw[k];
}

void seatpiles(int first, int centre) {
  const TSpieler& mid = stackat(centre);
  const int n = playercount();
  for (int seat = 1; seat <= n; ++seat) {
    const TSpieler& hand = stackat(seat);
    TSpieler& pile = stackat(first + seat - 1);
    float* r = pile.restplace;
    for (int k = 0; k < 6; ++k) r[k] = mid.restplace[k];
    if (seat == 1) {
      r[0] = hand.restplace[0] - 380;
      r[2] = hand.restplace[2] - 150;
    } else {
      r[0] = hand.restplace[0] + (mid.restplace[0] - hand.restplace[0]) * 0.06f;
      r[2] = hand.restplace[2] + (mid.restplace[2] - hand.restplace[2]) * 0.10f;
    }
    r[1] = mid.restplace[1] + 70;
    for (int k = 0; k < 6; ++k) pile.curplace[k] = r[k];
    const float height = 130.0f - 70.0f * float(seat - 1) / float(n);
    for (int i = 1; i <= 52; ++i) {
      copycardpos(mid.slot[i], pile.slot[i]);
      pile.slot[i].pos.z = height;
    }
  }
}

void swapcardpos(int a, int b, int c) {
  TSpieler& s = stackat(a);
  TCardSlot held;
  copycardpos(s.slot[b], held);
  copycardpos(s.slot[c], s.slot[b]);
  copycardpos(held, s.slot[c]);
}

void shiftcardpos(int a, int p, int q) {
  if (a == 1) return;
  if (q > p)
    for (int k = q; k > p; --k) swapcardpos(a, k, k - 1);
  else
    for (int k = q; k < p; ++k) swapcardpos(a, k, k + 1);
}

}  // namespace glu
