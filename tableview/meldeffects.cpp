// The meld table's card effects: owner labels, the side view's underlay, the seat-label lift,
// the fading of the melds the seat on turn may not lay off onto, the lay-off glide and the
// arcs of the cards laid off.
#include "tableview/meldeffects.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool_seatnames.h"
#include "core/k12container.h"
#include "core/outside.h"
#include "tableview/framepasses.h"
#include "tableview/glcalls.h"
#include "tableview/hoverfade.h"
#include "tableview/picking.h"
#include "tableview/tablegeometry.h"
#include "tableview/tablelayout.h"
#include "tableview/viewstate.h"

namespace glu {

namespace {

constexpr float kMeldPi = 3.14159265f;

const central::TCardLook& meldcardlook() { return central::tablelook().cards; }
central::Tk12Container& meldtable() { return central::k12(); }

// The melds stand upright (the side view of a game whose melds stand).
bool meldsstanding() { return meldcardlook().sidemelds && issideview(); }

// Seat b is seat a or, with sides, a's partner.
bool meldsameside(int a, int b) {
  if (a == b) return true;
  const auto& same = central::currenthooks().sameteam;
  return same && same(a, b);
}

// The meld of a slot of stack 12 and its owner.
int meldowner(int m) { return m >= 1 && m <= central::maxmelds ? meldtable().melds[m].owner : 0; }

// 1 - (2p - 1)^2: 0 at both ends, 1 in the middle.
float meldarc(float p) { return 1 - (2 * p - 1) * (2 * p - 1); }

// The entry of hand `h` whose tag is t (0: none).
int meldentrywithtag(const typen::THand& h, int t) {
  for (int k = 1; k <= h.anz; ++k)
    if (h.k[k].tag == t) return k;
  return 0;
}

}  // namespace

bool meldeffectson() { return meldcardlook().meldeffects && central::cg().gs.meldview; }

int meldofslot(int i) {
  if (i < 1 || i > stacks()[kTableStack].anz || i > typen::maxslots) return 0;
  const int m = stacks()[kTableStack].slot[i].pos.meldid;
  return m >= 1 && m <= central::maxmelds ? m : 0;
}

void meldownerlabel(const central::TCardOnTable& card, std::vector<central::TCardLabel>& labels) {
  if (card.stack != 12 || !meldeffectson()) return;
  const int m = meldofslot(card.index);
  if (m == 0) return;
  const typen::THand64& meld = meldtable().melds[m];
  const typen::TCardPlace& pos = stacks()[kTableStack].slot[card.index].pos;
  if (meld.anz < 1 || pos.meldplace != meld.anz || meld.owner <= 1) return;
  central::TCardLabel l;
  l.text = std::to_string(meld.owner);
  l.overcards = true;
  if (issideview()) l.scale = 1 / 0.82f;
  labels.push_back(l);
}

namespace {

// The melds fade now: the hand is in play, the fading display option is on, and the table is
// what the player looks at (a running game, seat 2's hand not gliding as a whole).
bool meldsfading() {
  if (!meldeffectson() || !meldcardlook().meldsinplay || !meldcardlook().meldsinplay()) return false;
  if (!dimunplayable(12)) return false;
  return central::screenmode() == 1 && stacks()[2].stackmotion.active == 0;
}

// The meld of slot i of stack 12 that the fading may touch (0: none).
int fadingmeld(int i) {
  const int m = meldofslot(i);
  return m != 0 && m <= central::ownmelds + meldtable().count2 ? m : 0;
}

}  // namespace

bool melddimmed(int i) {
  if (!meldeffectson() || !meldcardlook().meldsinplay || !meldcardlook().meldsinplay()) return false;
  const int m = fadingmeld(i);
  if (m == 0 || !dimunplayable(12)) return false;
  return !meldsameside(central::cg().gs.akspieler, meldowner(m));
}

float meldturnhover() {
  const int seat = central::cg().gs.akspieler;
  if (seat != 1) return seathoverfade(seat);
  // The human's hand: the level of the hand card under the pointer (the others sink).
  float h = 0;
  const int n = std::min(stacks()[1].anz, kTalonSpot - 1);
  for (int k = 1; k <= n; ++k) h = std::max(h, hoverfade(k));
  return h;
}

float meldfadealpha(int i, bool dimmed) {
  const int m = fadingmeld(i);
  if (m == 0 || !meldsfading()) return 1;
  const int seat = central::cg().gs.akspieler;
  const int before = seat <= 1 ? playercount() : seat - 1;
  const float h = meldturnhover();
  if (!dimmed) return 0.7f + 0.3f * h;
  return meldsameside(before, meldowner(m)) ? 1 - 0.3f * h : 0.7f;
}

float meldliftlevel(int i, bool moving, bool underlayrun) {
  if (!meldeffectson() || moving) return 0;
  const int m = meldofslot(i);
  if (m == 0) return 0;
  typen::TCardMotion& motion = stacks()[kTableStack].slot[i].motion;
  const central::TGameState& g = central::cg().gs;
  float f = 0;
  const bool choosing = g.akspieler == 1 && g.bl.selhand.anz > 0;
  const int owner = meldowner(m);
  if (!choosing && central::screenmode() == 1 && owner >= 2 && owner <= playercount() && !underlayrun)
    f = gtool::seatlabelfade(owner);
  if (f > 0)
    motion.kind = 4;
  else if (motion.kind == 4)
    motion.kind = 0;
  return std::max(f, 0.0f);
}

// From the side every meld stands upright (the meld table turns it up): it rises along the
// card, not toward the eye.
bool meldliftalongy() { return issideview(); }

bool jokerexchangecard(int i) { return meldtable().layoffpending && meldtable().jokerswap && meldtable().jokerslot == i; }

bool meldglide(int i, bool underlayrun, TMeldGlide& out) {
  central::Tk12Container& t = meldtable();
  if (!meldeffectson() || !t.layoffpending || jokerexchangecard(i)) return false;
  const int m = meldofslot(i);
  if (m == 0) return false;
  float p = t.layoffprogress;
  if (meldsstanding()) p = std::min(1.0f, p * 1.3f);
  const float sp = std::sin(kMeldPi * p), arc = meldarc(p);
  // The meld's place: from where it lay to where it lies with the lay-off.
  float a[6] = {}, b[6] = {};
  t.meldcardpos(m, false, a, 1);
  t.meldcardpos(m, true, b, 2);
  out.place = TTablePlace{a[0] * (1 - p) + b[0] * p, a[1] * (1 - p) + b[1] * p, a[2] * (1 - p) + b[2] * p,
                          a[3] * (1 - p) + b[3] * p, a[4] * (1 - p) + b[4] * p, a[5] * (1 - p) + b[5] * p};
  if (a[2] != b[2]) out.place.y -= 200 * arc;
  out.receiving = m == t.pendmeld;
  if (!out.receiving) return true;
  // A card of the receiving meld moves from its old place to its new one.
  typen::TCardSlot& slot = stacks()[kTableStack].slot[i];
  slot.motion.active = 0;
  const int old = slot.pos.meldplace;
  const typen::THand& places = t.work[central::workoldmeld];
  const int now = old >= 1 && old <= places.anz ? places.k[old].tag : old;
  typen::TCardPlace from{}, to{};
  t.meldcardplace(m, old, from, false, i);
  t.meldcardplace(m, now, to, true, i);
  out.x = to.x * p + from.x * (1 - p);
  out.y = to.y * p + from.y * (1 - p);
  out.z = to.z * p + from.z * (1 - p);
  if (underlayrun) out.x = out.y = out.z = 0;
  if (central::cg().gs.akspieler == 1) {
    if (meldsstanding())
      out.y += (1 - p) * slot.motion.offset[1];
    else
      out.z += (1 - p) * slot.motion.offset[2];
  }
  // A card that makes room rises a little as it passes the cards laid in; one that moves
  // down the meld (or stays) glides flat.
  if (now - old >= 0 && !underlayrun && !meldsstanding()) {
    float rise = now > old ? 0.8f : 0.0f;
    if (t.jokerswap && now > t.jokerplace) rise += 1.0f;
    out.z += (160 * sp + 260 * arc) * rise;
  }
  return true;
}

float meldflightrise(int fromstack, int fromindex, int tostack, const typen::TCard& card, float a) {
  const central::Tk12Container& t = meldtable();
  if (!meldeffectson() || !t.layoffpending || tostack != 12 || fromstack != t.layoffsrc || meldsstanding()) return 0;
  const typen::THand& slots = t.work[central::workhandslots];
  const typen::THand& incoming = t.work[central::worklayoff];
  const typen::THand& places = t.work[central::workoldmeld];
  const int k = meldentrywithtag(slots, fromindex);
  if (k == 0 || k > incoming.anz) return 0;
  const int j = incoming.k[k].tag;
  float m = 0;
  if (places.anz >= 1 && j > places.k[1].tag) m += 0.5f;
  if (t.jokerswap && j > t.jokerplace) m += 0.5f;
  if (places.anz >= 1 && j > places.k[places.anz].tag) m += 0.5f;
  int below = 0;
  for (int q = 1; q <= places.anz; ++q) below += places.k[q].tag < j ? 1 : 0;
  m += 0.1f * static_cast<float>(j - below - 1);
  if (meldcardlook().meldwildarc) {
    const auto& wild = central::currenthooks().wildcard;
    const typen::THand& sel = central::cg().gs.bl.selhand;
    bool wildgoes = false;
    for (int q = 1; q <= sel.anz && wild; ++q) wildgoes = wildgoes || wild(sel.k[q]);
    if (wild && !wild(card) && wildgoes) m += 0.5f;
  }
  m *= std::max(0.0f, a - meldcardlook().meldarcstart) * a;
  const float sp = std::sin(kMeldPi * a);
  return (130 * sp + 240 * meldarc(a)) * m;
}

bool meldunderlay(int i, bool backside) {
  if (!meldeffectson() || backside || !issideview() || tvs().drawlayer != 0 || tvs().pick.active) return false;
  if (meldofslot(i) == 0) return false;
  return stacks()[kTableStack].slot[i].pos.meldplace == 1;
}

void drawmeldunderlay(int i, float width) {
  auto& g = gl();
  const int m = meldofslot(i);
  if (m == 0) return;
  const float c = central::cg().gs.cardscale > 0 ? central::cg().gs.cardscale : 1.0f;
  // The meld's last card that lies in it or flies to it sets the underlay's length.
  typen::THand cards;
  meldtable().meldtohand(m, cards);
  int last = 1;
  for (int q = 2; q <= cards.anz; ++q) {
    const int s = cards.k[q].tag;
    if (s < 1 || s > stacks()[kTableStack].anz) continue;
    const typen::TCardMotion& mo = stacks()[kTableStack].slot[s].motion;
    if (!mo.active || mo.tostack == 12) last = q;
  }
  typen::TCardPlace first{}, end{};
  meldtable().meldcardplace(m, 1, first, false, i);
  meldtable().meldcardplace(m, last, end, false, cards.anz >= last ? cards.k[last].tag : i);
  // From the lower edge of the first card (its corner, the matrix's origin) down to the table
  // top, then turned flat: a dark, soft-edged plinth along the meld, a little wider than its
  // cards and reaching a little before and behind them.
  constexpr float u = 1.0f / 502;
  const float margin = 8 * c, depth = 60 * c + 0.86f * std::abs(end.z - first.z);
  g.translate(0, -10 * c * u, 0);
  g.rotate(-90, 1, 0, 0);
  g.disable(GL_TEXTURE_2D);
  g.disable(GL_LIGHTING);
  g.disable(GL_CULL_FACE);
  enablecap(GL_BLEND);
  g.blendfunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const float x0 = -margin * u, x1 = (width + 0.86f * (end.x - first.x) + margin) * u;
  const float y0 = 0.2f * depth * u, y1 = -0.8f * depth * u, r = 10 * c * u;
  constexpr float core = 0.5f;
  const auto corner = [&](float x, float y, float a) {
    g.color(0.10f, 0.08f, 0.06f, a);
    g.vertex(x, y, 0);
  };
  g.begin(GL_QUADS);
  corner(x0, y0, core), corner(x1, y0, core), corner(x1, y1, core), corner(x0, y1, core);
  // The rim: four strips from the core's edge out to nothing.
  corner(x0 - r, y0 + r, 0), corner(x1 + r, y0 + r, 0), corner(x1, y0, core), corner(x0, y0, core);
  corner(x0, y1, core), corner(x1, y1, core), corner(x1 + r, y1 - r, 0), corner(x0 - r, y1 - r, 0);
  corner(x0 - r, y0 + r, 0), corner(x0, y0, core), corner(x0, y1, core), corner(x0 - r, y1 - r, 0);
  corner(x1, y0, core), corner(x1 + r, y0 + r, 0), corner(x1 + r, y1 - r, 0), corner(x1, y1, core);
  g.end();
  enablecap(GL_CULL_FACE);
  g.rotate(90, 1, 0, 0);
  g.translate(0, 10 * c * u, 0);
}

}  // namespace glu
