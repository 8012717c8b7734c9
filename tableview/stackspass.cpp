// The stacks pass: which cards of which stacks are drawn in which order, with which sides,
// textures, selection names and dimming, for one layer of the scene.
#include <GL/gl.h>

#include <cmath>
#include <cstdlib>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/k12container.h"
#include "core/outside.h"
#include "core/tablelook.h"
#include "framework/korvex.h"
#include "framework/kvxscene.h"
#include "tableview/carddraw.h"
#include "tableview/cardtextures.h"
#include "tableview/framepasses.h"
#include "tableview/glcalls.h"
#include "tableview/meldeffects.h"
#include "tableview/picking.h"
#include "tableview/tableenv.h"
#include "tableview/tablegeometry.h"
#include "tableview/tablelayout.h"
#include "tableview/tableview.h"
#include "tableview/viewstate.h"

namespace glu {

namespace {

const korvex::TKVXApplication* app() { return central::links().app; }
int detaillevel() { return app() ? app()->appopt.detail3d : 4; }
bool reduceddetail() { return detaillevel() <= 2; }
bool lowestdetail() { return detaillevel() <= 1; }
const central::TCardLook& look() { return central::tablelook().cards; }
float lasttrickalpha() { return central::view().lasttrickalpha(); }

// One card as the pass hands it to the card drawing.
struct TSides {
  bool face = true, back = true, dim = false;
  int texture = 0;
};

bool resting(const typen::TCardSlot& s) { return s.motion.active == 0; }
bool restorlift(const typen::TCardSlot& s) { return s.motion.active == 0 || s.motion.kind == mkLift; }

// The card above (index + 1): at rest when there is none.
const typen::TCardSlot& above(int s, int i) {
  static const typen::TCardSlot empty{};
  return i + 1 <= stacks()[s].anz && i + 1 <= typen::maxslots ? stacks()[s].slot[i + 1] : empty;
}
// The card and the one above both rest, or one of the two flies with motion kind 2.
bool thinnable(int s, int i, bool kind2) {
  const auto& a = stacks()[s].slot[i];
  const auto& b = above(s, i);
  if (resting(a) && resting(b)) return true;
  return kind2 && ((a.motion.active && a.motion.kind == mkFlight) || (b.motion.active && b.motion.kind == mkFlight));
}

void callcard(const typen::TCardSlot& slot, int s, int i, const TSides& d) {
  const TCardTextures& tex = cardtextures();
  const float w = static_cast<float>(tex.picturewidth), h = static_cast<float>(tex.pictureheight);
  const auto& p = slot.pos;
  if (d.face)
    drawcard({.texture = d.texture, .bendacross = p.flip == 1, .x = p.x, .y = p.y, .z = p.z, .width = w, .height = h,
             .bend = p.draw[kbend], .bendfalloff = p.draw[kfalloff], .turn1 = p.turnx, .turn2 = p.turny,
             .turn3 = p.turnz, .stack = s, .index = i, .dim = d.dim});
  if (d.back)
    drawcard({.texture = tex.back, .bendacross = p.flip == 1, .backside = true, .x = std::nearbyint(p.x), .y = p.y,
             .z = p.z, .width = w, .height = h, .bend = p.draw[kbend], .bendfalloff = p.draw[kfalloff],
             .turn1 = p.turnx, .turn2 = p.turny, .turn3 = p.turnz, .stack = s, .index = i, .dim = d.dim});
}

// --- seats' stacks ---------------------------------------------------------------------------

// A seat other than the human's whose hand is not shown open.
bool concealedseat(int s) { return s >= 1 && s <= playercount() && !central::cg().ishumanseat(s) && !showhandopen(s); }

void seatcard(int s, int i, bool unlit) {
  const typen::TCardSlot& slot = stacks()[s].slot[i];
  const auto& gs = central::cg().gs;
  const TCardTextures& tex = cardtextures();
  const uint8_t layer = tvs().drawlayer;
  TSides d;
  d.texture = facetexture(slot.card.suit, slot.card.rank);
  // Hand cards the rules do not let the human play now are dimmed while a card is asked for.
  if (s == 1 && dimunplayable(1) && aStatus() == asPick && gs.allowcard && layer != 1) d.dim = !cardallowed(slot);
  // The sides that can be seen: the face of the human's own cards where the rules let
  // the human see them (not a face-down pile of its own), else the back.
  if (restorlift(slot)) {
    if (s == 1 && central::seatonesees(1, i)) d.back = false;
    else d.face = false;
  }
  const auto& shown = central::tablelook().cards.faceshown;
  // A game whose hidden cards peek: the human's card it keeps face down shows its back as
  // well, since the peek may turn its face away from the eye.
  if (s == 1 && restorlift(slot) && central::tablelook().cards.seatpeek && shown && !shown(s, i)) d.back = true;
  if (stacks()[s].stackmotion.active) {
    d.face = d.back = true;
  } else if (showhandopen(s) || (s != 1 && restorlift(slot) && shown && shown(s, i))) {
    d.face = true;
    d.back = false;
  }
  if (layer == 2) d.back = false, d.face = true;
  if (layer == 4 && s == 1 && restorlift(slot)) return;
  // The mirror image: backs in the first inner sweep, faces in the second.
  if (layer == 4) {
    if (isclosedpile(s)) {
      if (tvs().innersweep != 0 || !(d.face || d.back)) return;
      d.face = true;
      d.back = false;
      d.texture = tex.plainface;
    } else if (tvs().innersweep == 0) {
      d.face = false;
    } else {
      d.back = false;
    }
    if (look().plainmirrortotalon && slot.motion.active && slot.motion.tostack == 11) d.texture = tex.plainface;
  }
  // Thinning of hidden cards inside a stack.
  if (detaillevel() <= 3 && (d.face || d.back) && thinnable(s, i, true)) {
    const int n = stacks()[s].anz;
    if (isclosedpile(s) && layer == 4 && i != 1 && !istopresting(s, i) && i % 2 == 1) return;
    if (isclosedpile(s) && layer == 2 && i != 1 && !istopresting(s, i) && i % 3 != 0) return;
    if (s == 1 && layer == 4 && lowestdetail()) return;
    if (s != 1 && !isclosedpile(s) && layer == 2 && n >= 10 && i != 1 && i != n && i % 2 == 1 &&
        look().thinhandshadows)
      return;
  }
  // Faces the human must not see in flight. A card moving within a hand the human does
  // not see (sorting, making room for a dealt card) shows no picture on its face either: a
  // bent card seen edge on shows a sliver of its other side.
  hiddenface(s, i, d.texture);
  if (slot.motion.active && concealedseat(s) && (slot.motion.tostack == s || slot.motion.tostack == -s))
    d.texture = tex.plainface;
  // What the mirror layer leaves out.
  if (issideview() && layer == 4 && s == 1) return;
  if (layer == 4 && look().mirroredflighttotable) {
    const bool restorkind2 = resting(slot) || slot.motion.kind == mkFlight;
    if (istopview() && (s == 2 || s == 3) && restorkind2 && !showhandopen(s)) {
      d.texture = tex.plainface;
      d.face = true;
    }
    if (slot.motion.active && slot.motion.tostack == 12) d.face = d.back = true, d.texture = facetexture(slot.card.suit, slot.card.rank);
  }
  if (layer == 4 && look().plainseatmirror && s >= 2 && s <= playercount() &&
      (resting(slot) || slot.motion.tostack == -s)) {
    d.texture = tex.plainface;
    if (istopview()) d.face = true;
  }
  // The plain layer draws only what the human may choose.
  if (layer == 1 && !cardallowed(slot)) return;
  tvs().cardsunlit = unlit;
  tvs().selectionname = selectionnameof(s, i);
  callcard(slot, s, i, d);
}

// --- piles -----------------------------------------------------------------------------------

// Stack 17, the last trick: pile 12's place, tilted toward the eye, the cards drawn smaller
// and closer.
void lasttrickcard(int i, bool unlit) {
  auto& st = stacks()[17];
  for (int k = 0; k < 6; ++k) {
    st.restplace[k] = stacks()[kTableStack].restplace[k];
    st.curplace[k] = stacks()[kTableStack].curplace[k];
  }
  const bool top = istopview(), side = issideview();
  if (top || side) st.restplace[3] = st.curplace[3] = top ? -70.0f : -25.0f;
  const typen::TCardSlot& slot = st.slot[i];
  const auto& p = slot.pos;
  const TCardTextures& tex = cardtextures();
  float x, y, z, w, h;
  const float fi = static_cast<float>(i);
  if (top) {
    x = 0.75f * p.x + 25, y = 0.75f * p.y + 225, z = p.z + 520 + 3 * fi, w = 0.76f, h = 0.78f;
  } else if (side) {
    x = 0.63f * p.x + 5, y = 0.55f * p.y + 160, z = p.z + 758 + 3 * fi, w = 0.71f, h = 0.73f;
  } else {
    x = 0.88f * p.x + 5, y = 0.88f * p.y + 10, z = p.z + 320 + 4 * fi, w = 0.79f, h = 0.79f;
  }
  tvs().cardsunlit = unlit;
  tvs().selectionname = selectionnameof(17, i);
  drawcard({.texture = facetexture(slot.card.suit, slot.card.rank), .bendacross = p.flip == 1, .x = x, .y = y, .z = z,
           .width = static_cast<float>(tex.picturewidth) * w, .height = static_cast<float>(tex.pictureheight) * h,
           .bend = p.draw[kbend], .bendfalloff = p.draw[kfalloff], .turn1 = p.turnx, .turn2 = p.turny, .turn3 = p.turnz,
           .stack = 17, .index = i});
}

// A closed meld (seven cards or more) at rest whose mirror image the game keeps.
bool closedmeldmirrored(const typen::TCardSlot& slot, int s) {
  if (s != 12 || !look().closedmeldmirror || !central::cg().gs.meldview || lowestdetail() || !resting(slot)) return false;
  const int m = slot.pos.meldid;
  return m >= 1 && m <= central::maxmelds && central::k12().melds[m].anz >= 7;
}

// The mirror image of a meld card (stack 12 in meld view) that moves, and of a closed meld at
// rest: only its back, in the second inner sweep, while it does not fade. -1: left out; 1:
// drawn; 0: not such a card.
int meldmirror(const typen::TCardSlot& slot, int s, TSides& d) {
  if (s != 12 || !look().meldeffects || !central::cg().gs.meldview) return 0;
  if (resting(slot) && !closedmeldmirrored(slot, s)) return 0;
  if (resting(slot) && slot.motion.kind == 4) return 0;  // lifted: kept as any lifted card
  const bool shown = tvs().innersweep == 1 && !d.dim;
  d.face = false;
  d.back = shown;
  return shown ? 1 : -1;
}

void pilecard(int s, int i, bool unlit) {
  if (s == 17) {
    if (tvs().drawlayer == 2 && lasttrickalpha() < 0.8f) return;
    if (tvs().drawlayer == 4 || tvs().drawlayer == 1) return;
    lasttrickcard(i, unlit);
    return;
  }
  const typen::TCardSlot& slot = stacks()[s].slot[i];
  const auto& gs = central::cg().gs;
  const auto& mo = slot.motion;
  const TCardTextures& tex = cardtextures();
  const uint8_t layer = tvs().drawlayer;
  TSides d;
  d.texture = facetexture(slot.card.suit, slot.card.rank);
  // Textures of cards on their way.
  if (mo.active) {
    if (mo.tostack <= -2 && mo.tostack >= -10 && mo.fromstack != 12 && mo.fromstack != 13 && mo.fromstack != 16 &&
        look().plainreturnflight)
      d.texture = tex.plainface;
    if (look().plaintalonshuffle && layer == 4 && (mo.fromstack == 11 || mo.fromstack == 15) &&
        (mo.tostack == 11 || mo.tostack == 15))
      d.texture = tex.plainface;
    if (mo.fromstack == mo.tostack && s != 12 && s != 13 && look().plainreturnflight) d.texture = tex.plainface;
    // Dealt from the talon into a hand the human does not see: no picture on the way.
    if (s == 11 && concealedseat(std::abs(mo.tostack))) d.texture = tex.plainface;
  }
  // Dim.
  if (look().dimtalonon14 && s == 11 && stacks()[14].anz == 1) d.dim = true;
  if (s == 12 && melddimmed(i)) d.dim = true;
  // Sides.
  if (resting(slot)) {
    const auto& shown = central::tablelook().cards.faceshown;
    if ((s == 11 || s == 15) && !(shown && shown(s, i))) d.face = false;
    else d.back = false;
  }
  if (layer == 2) d.back = false, d.face = true;
  if (layer == 4) {
    std::swap(d.face, d.back);
    // The talon's top card keeps its own picture in the mirror only while it lies face up
    // (the trump card on a closed talon); a face-down card's face is what the mirror shows.
    const auto& shown = central::tablelook().cards.faceshown;
    const bool closedtalon = look().mirrortalontop && s == 11 && i == stacks()[s].anz && shown && shown(s, i);
    if (!closedtalon) {
      if (s == 11) {
        d.texture = tex.plainface;
        if (i == 1 && !gs.allowpick && aStatus() == asPick) d.texture = 0;
      }
      if (resting(slot) && !(s == 11 && d.texture == 0)) d.texture = tex.plainface;
    }
  }
  // Thinning.
  bool keptkind4 = false;
  if ((d.face || d.back) && resting(slot) && resting(above(s, i))) {
    if (reduceddetail()) {
      if (layer == 2 && i != 1 && !istopresting(s, i)) return;
      if (s == 12 && layer == 2) {
        const bool keep = mo.kind == 4 || look().tableshadows;
        if (!keep) return;
        d.face = true;
        d.back = false;
      }
      if (isclosedpile(s) && (layer == 1 || layer == 4) && i != 1 && i < stacks()[s].anz && i % 4 != 0) return;
      if (isclosedpile(s) && layer == 0 && i != 1 && i < stacks()[s].anz - 1 && i % 2 == 1) return;
    }
    if (s == 12 && layer == 4 && !(mo.kind != 4 && closedmeldmirrored(slot, s))) {
      if (mo.kind != 4) return;
      d.face = false;
      d.back = true;
      keptkind4 = true;
    }
  }
  // The mirror image: backs in the first inner sweep, faces in the second; resting cards
  // of the open piles are left out.
  if (layer == 4) {
    if (tvs().innersweep == 0) d.face = false;
    else d.back = false;
    const int meld = meldmirror(slot, s, d);
    if (meld < 0) return;
    if (meld == 0 && resting(slot) && s != 11 && !isclosedpile(s) && !keptkind4) return;
  }
  // A closed meld at the lowest detail, while nothing is laid off and no motion is waited
  // for: every other card of its squared stack is left out.
  if (look().thinclosedmelds && s == 12 && gs.meldview && lowestdetail() && resting(slot) &&
      !central::k12().layoffpending && !gs.animwait) {
    const int m = meldofslot(i);
    const typen::THand64* meld = m != 0 ? &central::k12().melds[m] : nullptr;
    int place = 0;
    for (int q = 1; meld && q <= meld->anz && place == 0; ++q)
      if (meld->k[q].tag == i) place = q;
    if (place != 0 && meld->anz >= 7 && (meld->anz - place) % 2 == 0) return;
  }
  // The table's cards drawn on both sides in the shadow and mirror layers.
  if (look().tablebothsides && s == 12 && !lowestdetail() && (layer == 2 || layer == 4)) d.face = d.back = true;
  if (look().tablemirrorfaces && layer == 4 && s == 12) {
    d.face = true;
    d.texture = facetexture(slot.card.suit, slot.card.rank);
  }
  // Faces the human must not see, and what the shadow and mirror layers leave out.
  hiddenface(s, i, d.texture);
  if (layer == 3 && s == 12) d.face = false;
  if (issideview() && layer == 4) {
    if (mo.active && mo.tostack == -1 && mo.progress > 0.9f) return;
    if (look().trickmirror && (s == 12 || (mo.active && mo.tostack == 12))) {
      d.face = d.back = true;
      d.texture = facetexture(slot.card.suit, slot.card.rank);
    }
  }
  tvs().cardsunlit = unlit;
  tvs().selectionname = selectionnameof(s, i);
  callcard(slot, s, i, d);
}

// The last-trick panel lies over the table and under the last trick's cards: the overlays
// (badges, names, plates), which the frame leaves out while the panel covers the table,
// then the panel's background, both without depth writes, so that the cards drawn next lie
// on top of it.
void lasttrickpanel() {
  auto& g = gl();
  const int32_t panel = korvex::scenedialog();
  g.note("lasttrickpanel", panel, 0);
  g.depthmask(false);
  drawscene(7, 2, false, false);
  tvs().drawlayer = 0;
  korvex::TKVXApplication* a = central::links().app;
  if (a && panel > 0 && a->diags.valid(panel)) {
    // The dialog drawing sets a projection and viewport of its own; the cards keep the scene's.
    g.pushattrib(GL_VIEWPORT_BIT | GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    g.matrixmode(GL_PROJECTION);
    g.pushmatrix();
    g.matrixmode(GL_MODELVIEW);
    a->drawdialogs(panel);
    g.matrixmode(GL_PROJECTION);
    g.popmatrix();
    g.matrixmode(GL_MODELVIEW);
    g.popattrib();
  }
  g.depthmask(true);
}

// Walks one stack in the pass's order.
void drawstack(int s, bool pile, bool unlit) {
  const auto& gs = central::cg().gs;
  using central::cg;
  const int n = std::min(stacks()[s].anz, typen::maxslots);
  const bool reverse = reversedraworder(s);
  for (int k = 1; k <= n; ++k) {
    int i;
    if (!pile)
      i = reverse ? n + 1 - k : k;
    else if (tvs().innersweep == 1 || s == 17)
      i = k;
    else
      i = reverse ? k : n + 1 - k;
    const typen::TCardSlot& slot = stacks()[s].slot[i];
    if (slot.card.rank == 0 || slot.card.rank >= 100) continue;
    if (tvs().drawlayer == 1 && pile && !gs.allowpick && i != 1 && i != n) continue;
    if (tvs().pick.active) {
      if (!pile && !cg().ishumanseat(s) && s != 11) continue;
      if (pile && !(gs.allowpick && (s == gs.pickpile1 || s == gs.pickpile2))) continue;
    }
    if (pile)
      pilecard(s, i, unlit);
    else
      seatcard(s, i, unlit);
  }
}

}  // namespace

void drawstacks(int only) {
  auto& g = gl();
  g.note("stacks", only, tvs().drawlayer);
  using central::cg;
  const bool overlay = tvs().drawlayer == 6;
  if (overlay) tvs().drawlayer = 0;
  // The plain layer (picking, stencil marks) has nothing to draw unless the human may act.
  if (tvs().drawlayer == 1 && !plainlayerdraws()) return;
  // Each side of a card is its own sheet, and a sheet shows only from its front: whichever
  // side of a card faces the eye is the one seen, at rest, in flight and while a hand is
  // sorted, so a card travelling face down never shows its face. The shadow volumes set
  // their own culling.
  const bool culled = tvs().drawlayer != 2;
  if (culled) {
    enablecap(GL_CULL_FACE);
    g.cullface(GL_BACK);
  }
  tvs().mirrorsign = tvs().drawlayer == 4 ? -1.0f : 1.0f;
  const float lta = lasttrickalpha();
  tvs().pilepasses = lta > 0 ? 7 : 6;
  const int pc = playercount();
  int first = 1, last = pc;
  last = pc + look().seatsweepextra;
  if (tvs().drawlayer == 1) {
    first = last = cg().humanseat();
    if (look().pickotherhands && look().pickotherhands()) first = 2, last = pc;
  }
  last = std::min(last, typen::maxstacks);
  const auto wanted = [only](int s) {
    if (only > 0 && only != s) return false;
    return stacks()[s].anz > 0;
  };
  for (int outer = 0; outer < 2; ++outer) {
    if (outer == 1 && !(lta > 0)) break;
    for (int inner = 0; inner < 2; ++inner) {
      if (inner == 0 && tvs().drawlayer != 4) continue;
      tvs().innersweep = inner;
      for (int i = 1; i <= tvs().pilepasses; ++i) {
        if (i == 3) continue;
        const int s = tvs().pilepasses + 11 - i;
        if (outer == 1 && s != 17) continue;
        if (outer == 0 && look().lasttrickstacksonly && (s == 14 || s == 17)) continue;
        if (!wanted(s)) continue;
        if (outer == 1 && tvs().drawlayer == 0 && !overlay && lasttrickshown()) lasttrickpanel();
        drawstack(s, true, overlay && s == 17);
      }
    }
    if (outer == 0 && !overlay) {
      for (int inner = 0; inner < 2; ++inner) {
        if (inner == 0 && tvs().drawlayer != 4) continue;
        tvs().innersweep = inner;
        for (int s = first; s <= last; ++s) {
          if (s >= 11 && s <= 10 + tvs().pilepasses) continue;  // drawn with the piles
          if (!wanted(s)) continue;
          if (tvs().drawlayer == 1 && !plainlayerseat(s)) continue;
          const bool held = (tvs().drawlayer == 0 || tvs().drawlayer == 3) && heldseat(s);
          const bool heldvolumes = tvs().drawlayer == 2 && heldseat(s);
          if (held) heldbyeye(true);
          if (heldvolumes) volumesuncut(true);
          drawstack(s, false, false);
          if (heldvolumes) volumesuncut(false);
          if (held) heldbyeye(false);
        }
      }
    }
  }
  tvs().innersweep = 0;
  tvs().cardsunlit = false;
  // The flat pictures drawn after the cards (badges, plates, chips) show from either side.
  if (culled) g.disable(GL_CULL_FACE);
  // The passes after the cards (chips, the shadow darkening) set their own lighting; they
  // start from lighting off.
  g.disable(GL_LIGHTING);
  if (tvs().drawlayer != 2) enablecap(GL_TEXTURE_2D);
}

}  // namespace glu
