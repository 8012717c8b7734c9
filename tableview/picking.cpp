// Picking: the pick pass hit-tested on the processor, the selection names, and the screen place of a card.
#include "tableview/picking.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "core/central.h"
#include "core/ingamepanel.h"
#include "core/k12container.h"
#include "core/outside.h"
#include "core/tablelook.h"
#include "framework/korvex.h"
#include "framework/kvxlife.h"
#include "tableview/carddraw.h"
#include "tableview/chippass.h"
#include "tableview/cardtextures.h"
#include "tableview/framepasses.h"
#include "tableview/glcalls.h"
#include "tableview/pickhits.h"
#include "tableview/tablelayout.h"
#include "tableview/tableview.h"
#include "tableview/viewstate.h"

namespace glu {


namespace {

// Turns a window point into the card or pile under it, and a card or pile back into a window
// point. For the first, the pick pass is drawn into a hit-testing layer, one of the hit names is
// chosen and decoded, and the result is reported as the current hover and pile pick. For the
// second, probe layers catch the vertices the normal drawing code sends, and these are projected.
// Both ways swap the current GL call layer and must put it back, and both use the pick state in
// tvs(). Window y counts down from the top, GL's y up from the bottom.
constexpr unsigned kHandHigh = 2000;  // cards 100..199 of the human's hand

float projectionfov() { return korvex::kvx().fieldofview * 3.0f / 4.0f; }

// The table's projection, whatever the dialogs drawn last left set, and the viewport; false
// when the viewport has no height.
bool tableprojection(GLdouble proj[16], GLint view[4]) {
  // Built on GL's own matrix stack and popped again, so the projection in use stays as it was.
  // Model-view mode is current afterwards, which pilescreenpos needs for its push.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  gluPerspective(projectionfov(), korvex::kvx().projaspect, 1.0, 50.0);
  glGetDoublev(GL_PROJECTION_MATRIX, proj);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glGetIntegerv(GL_VIEWPORT, view);
  return view[3] > 0;
}

// The human may pick, and a GL context is current to render the pick with.
bool humanmayact() { return humanmaypick() && glGetString(GL_VERSION) != nullptr; }

// Slots count from 1. The stack itself is not checked, so the caller must have limited it before
// it is used as an index here.
bool validcard(int stack, int index) { return index >= 1 && index <= stacks()[stack].anz && index <= typen::maxslots; }

// The hover result of the decoded name: the hand card, or the pile card in `pick`'s stack
// and slot.
int applyname(unsigned best, TPick& pick) {
  TPickedName p;
  if (!decodename(best, p)) return 0;
  // Names of piles fill `pick` and return 0, as no hand card is hovered; a hand name returns its
  // index and sets the stack only when seats' hands can be picked.
  if (p.stack >= 11) {
    pick.stack = p.stack;
    pick.slot = p.index;
    return 0;
  }
  if (central::tablelook().plates.pickfromseats) pick.stack = p.stack;
  return p.index;
}

}  // namespace

bool humanmaypick() {
  using central::cg;
  const int seat = cg().gs.akspieler;
  // Checked before the seat is used as an index below.
  if (seat < 1 || seat > typen::maxstacks) return false;
  if (cg().seat[seat].kind != 0) return false;
  if (aStatus() != asPick) return false;
  return cg().gs.allowpick || cg().gs.allowcard || cg().gs.allowthird;
}

bool tablestill() {
  if (movecount() > 0) return false;
  for (int s = 1; s <= typen::maxstacks; ++s) {
    const typen::TSpieler& st = stacks()[s];
    if (st.stackmotion.active) return false;
    // The count is capped at maxslots so the scan stays within the slots. A card moving with
    // mkLift does not count as unrest.
    for (int b = 1; b <= std::min(st.anz, typen::maxslots); ++b)
      if (st.slot[b].motion.active && st.slot[b].motion.kind != mkLift) return false;
  }
  return true;
}

bool plainlayerdraws() {
  const auto& gs = central::cg().gs;
  return gs.akspieler == 1 || (gs.allowpick && gs.pickpile1 == gs.akspieler);
}

bool plainlayerseat(int seat) {
  const int human = central::cg().humanseat();
  const auto& look = central::tablelook().cards;
  if (!(look.pickotherhands && look.pickotherhands())) return seat == human;
  // With picking from other hands on, seat 1 is refused even for the human. Without a pickablehand
  // rule each seat from 2 up to the player count qualifies.
  if (seat < 2 || seat > std::min(playercount(), typen::maxstacks)) return false;
  return seat == human || !look.pickablehand || look.pickablehand(seat);
}

bool clickablehandcard(int stack, int index) {
  if (!humanmaypick() || !plainlayerdraws() || !plainlayerseat(stack)) return false;
  if (stack < 1 || stack > typen::maxstacks || !validcard(stack, index)) return false;
  const typen::TCardSlot& slot = stacks()[stack].slot[index];
  if (slot.card.rank == 0 || slot.card.rank >= 100 || !central::cg().ishumanseat(stack) || !cardallowed(slot))
    return false;
  TPickedName p;
  // The round trip refuses a card whose index was capped in its name: card 120 of stack 2 gets the
  // name 299, which decodes to card 99.
  return decodename(selectionnameof(stack, index), p) && p.stack == stack && p.index == index;
}

unsigned selectionnameof(int stack, int index) {
  // Piles get 200 names each and hands 100, so card 5 of stack 12 is 2405 and card 7 of stack 3 is
  // 307. Hand 1 goes on from 2100: its card 120 is 2120, just below the first pile name, 2200. The
  // caps keep a high index from running into the next stack's names.
  if (stack >= 11 && stack <= 17) return static_cast<unsigned>(stack * 200 + std::min(index, 199));
  if (stack == 1 && index >= 100) return kHandHigh + static_cast<unsigned>(std::min(index, 199));
  return static_cast<unsigned>(stack * 100 + std::min(index, 99));
}

bool decodename(unsigned name, TPickedName& out) {
  out = TPickedName{};
  int stack = 0, index = 0;
  // The inverse of selectionnameof: 2405 / 200 is stack 12, remainder 5. Stacks 14 to 17 have
  // names too, but are refused here. Names 2000 to 2099 fit no branch and fail.
  if (name >= 2200) {
    stack = static_cast<int>(name / 200);
    index = static_cast<int>(name % 200);
    if (stack < 11 || stack > 13) return false;
  } else if (name >= kHandHigh + 100 && name < kHandHigh + 200) {
    stack = 1;
    index = static_cast<int>(name - kHandHigh);
  } else if (name >= 101 && name < kHandHigh) {
    stack = static_cast<int>(name / 100);
    index = static_cast<int>(name % 100);
    const bool seat = central::tablelook().plates.pickfromseats ? stack >= 2 && stack <= playercount() : stack == central::cg().humanseat();
    if (!seat) return false;
  } else {
    return false;
  }
  // Refuses index 0 and names of cards no longer in the stack; `out` then stays in its cleared
  // state.
  if (!validcard(stack, index)) return false;
  out.stack = stack;
  out.index = index;
  return true;
}

bool meldpickfirst(int a, int b) {
  if (!central::tablelook().plates.meldpicking) return true;
  const int n = stacks()[kTableStack].anz;
  // Wherever the melds cannot be compared the answer is true, so choosename falls back to the
  // higher name.
  if (a < 1 || a > n || b < 1 || b > n) return true;
  try {
    const int ma = stacks()[kTableStack].slot[a].pos.meldid, mb = stacks()[kTableStack].slot[b].pos.meldid;
    if (ma < 1 || ma > central::maxmelds || mb < 1 || mb > central::maxmelds) return true;
    float pa[6] = {}, pb[6] = {};
    central::k12().meldcardpos(ma, false, pa, 0);
    central::k12().meldcardpos(mb, false, pb, 0);
    // The meld with the larger third coordinate wins; on a tie `a` does.
    return pa[2] >= pb[2];
  } catch (...) {
    return true;
  }
}

unsigned choosename(const unsigned* names, int count) {
  unsigned best;
  // Here the highest name wins, otherwise the lowest: of 105 and 2203 the first rule takes 2203
  // and the second 105. Names from 2400 are those of stack 12, so taking 2400 off gives the slot;
  // between two of these a higher name must also pass meldpickfirst.
  if (central::cg().humanseat() == 1 && !central::tablelook().plates.pickfromseats) {
    best = 0;
    for (int i = 0; i < count; ++i) {
      const unsigned n = names[i];
      if (n >= 2400 && best >= 2400) {
        if (n > best && meldpickfirst(static_cast<int>(n) - 2400, static_cast<int>(best) - 2400)) best = n;
      } else if (n > best) {
        best = n;
      }
    }
  } else {
    best = 9999;
    for (int i = 0; i < count; ++i) best = std::min(best, names[i]);
  }
  if (central::tablelook().plates.meldpicking) {
    for (int i = 0; i < count; ++i) {
      const unsigned n = names[i];
      const bool hand = (n > 100 && n < 200) || (n >= kHandHigh + 100 && n < kHandHigh + 200);
      // A hand card goes before a pile card: with 2203 chosen and 105 also hit, 105 takes over.
      // Once a hand name stands, later ones do not replace it.
      if (hand && best > 200 && !(best >= kHandHigh + 100 && best < kHandHigh + 200)) best = n;
    }
  }
  return best;
}

TPick currentpick() { return TPick{hovercard(), pickedstack(), pickedslot()}; }

// The pick pass drawn once through the hit-testing layer, and the window height the pick's
// y counts down from.
struct TPickPass {
  TPickHits hits;
  int height;
  // In a window 600 high, y = 100 from the top is 500 from the bottom.
  std::vector<unsigned> at(int x, int y) const { return hits.names(x, height - y); }
};

namespace {

TPickPass pickpass() {
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  const korvex::TKVXApplication* a = central::links().app;
  const int h = a && a->viewheight > 0 ? a->viewheight : viewport[3];
  viewport[1] = 0;
  GLdouble projection[16];
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(projectionfov(), korvex::kvx().projaspect, 1.0, 50.0);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Made while the ordinary layer is still current, because it reads the culling state from GL. It
  // copies the projection and viewport, so the local arrays need not outlive this call.
  TPickPass pass{TPickHits(projection, viewport), h};
  TGLCalls& before = gl();
  setglcalls(&pass.hits);
  setbackgroundgrey(0);
  drawframe(1, false);
  // The layer set above points into the local `pass`, so it must be taken out before the return.
  setglcalls(&before);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(projectionfov(), korvex::kvx().projaspect, 1.0, 50.0);
  glMatrixMode(GL_MODELVIEW);
  return pass;
}

// The hover and pile pick the hit names give, as the table input keeps them; the name chosen
// (0 without hits).
unsigned applypick(const std::vector<unsigned>& names) {
  const int hits = int(names.size());
  unsigned best = 0;
  // The last pick is kept before reportpick at the end replaces it.
  tvs().pick.indexprev = pickedslot();
  tvs().pick.pileprev = pickedstack();
  // What the pointer rests on now; the core takes it at the end (glu::reportpick).
  TPick now{hovercard(), 0, 0};
  if (hits > 0) {
    tvs().pick.diagnostic = std::to_string(hits);
    for (const unsigned n : names) tvs().pick.diagnostic += " s" + std::to_string(n) + ",";
    best = choosename(names.data(), hits);
    // A name below 100 belongs to no card, and 9999 is choosename's start value when it looks for
    // the lowest.
    const int result = best < 100 || best == 9999 ? 0 : applyname(best, now);
    if (auto* app = central::links().app) {
      app->kbfocus = 0;
      app->kbfocusdialog = 0;
    }
    now.hand = result;
    // A forced hover is used once and then cleared. hoverprev still gets the card really hit.
    if (tvs().pick.hoverforced != 0) {
      now.hand = tvs().pick.hoverforced;
      tvs().pick.hoverforced = 0;
    }
    tvs().pick.hoverprev = result;
  } else {
    tvs().pick.hoverprev = 0;
    const korvex::TKVXApplication* app = central::links().app;
    const int32_t panel = central::panelids().ipanel;
    // While the keyboard focus is on this panel, a pointer that hits nothing leaves the hover card
    // as it was; otherwise it is cleared.
    const bool keyboardonhand = app && app->kbfocus && panel != 0 && app->kbfocusdialog == panel;
    if (!keyboardonhand) now.hand = 0;
    if (tvs().pick.hoverforced != 0) {
      now.hand = tvs().pick.hoverforced;
      tvs().pick.hoverforced = 0;
    }
  }
  reportpick(now.hand, now.stack, now.slot);
  return best;
}

}  // namespace

std::vector<unsigned> pickhits(int x, int y) { return pickpass().at(x, y); }

TPick picktable(int x, int y) {
  // Marks the time in which the pass is drawn and its result applied. If the human may not act,
  // nothing is drawn and the pick already held is returned.
  tvs().pick.active = true;
  // The chip game lifts the pile the chosen name gives (a card's name lifts none).
  if (humanmayact()) central::chips().pilehover(int(applypick(pickpass().at(x, y))));
  tvs().pick.active = false;
  return currentpick();
}

namespace {

// Lets the card drawing set up its matrix on GL and keeps the sheet's corner frame and the
// extent of its vertices, drawing nothing.
class VertexProbe : public TGLCalls {
 public:
  bool seen = false;
  GLdouble mv[16] = {};
  float lox = 0, hix = 0, loy = 0, hiy = 0;
  void enable(GLenum) override {}
  void disable(GLenum) override {}
  void depthmask(bool) override {}
  void colormask(bool, bool, bool, bool) override {}
  void depthfunc(GLenum) override {}
  void depthrange(double, double) override {}
  void blendfunc(GLenum, GLenum) override {}
  void clear(GLbitfield) override {}
  void cullface(GLenum) override {}
  void bindtexture(unsigned) override {}
  void color(float, float, float, float) override {}
  void begin(GLenum) override {}
  void end() override {}
  void texcoord(float, float) override {}
  void loadname(unsigned) override {}
  void drawstrip(const TStripCorner* corners, int count, bool textured) override {
    stripcalls(*this, corners, count, textured);
  }
  void vertex(float x, float y, float) override {
    // The first vertex sets the extent, since starting from zeros would stretch it to the origin.
    // The matrix is taken here too, while the card's transform is still current.
    if (!seen) {
      glGetDoublev(GL_MODELVIEW_MATRIX, mv);
      lox = hix = x;
      loy = hiy = y;
      seen = true;
    }
    lox = std::min(lox, x), hix = std::max(hix, x), loy = std::min(loy, y), hiy = std::max(hiy, y);
  }
};

// The sheet's frame of the card as the normal image draws it now; `landing`: of a card laid
// at the slot's place, though the slot holds none yet (a card in flight lands there).
bool probecard(int stack, int index, VertexProbe& probe, bool landing = false) {
  if (stack < 1 || stack > typen::maxstacks || index < 1) return false;
  // A landing place may lie beyond the present card count, so only maxslots limits it.
  if (index > (landing ? typen::maxslots : stacks()[stack].anz)) return false;
  const typen::TCardSlot& slot = stacks()[stack].slot[index];
  if (slot.card.rank == 0 && !landing) return false;
  if (glGetString(GL_VERSION) == nullptr) return false;
  TGLCalls& before = gl();
  const uint8_t layer = tvs().drawlayer;
  const unsigned name = tvs().selectionname;
  const bool picking = tvs().pick.active;
  // Layer 0 with picking off gives the card's place in the normal image, even when called during a
  // pick. The old values are put back below.
  tvs().drawlayer = 0;
  tvs().pick.active = false;
  setglcalls(&probe);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  const TCardTextures& tex = cardtextures();
  drawcard({.texture = 0, .bendacross = slot.pos.flip == 1, .x = slot.pos.x, .y = slot.pos.y, .z = slot.pos.z,
           .width = float(tex.picturewidth), .height = float(tex.pictureheight), .bend = slot.pos.draw[kbend],
           .bendfalloff = slot.pos.draw[kfalloff], .turn1 = slot.pos.turnx, .turn2 = slot.pos.turny,
           .turn3 = slot.pos.turnz, .stack = stack, .index = index});
  glMatrixMode(GL_MODELVIEW);
  // The probe has its own copy of the matrix by now, so the card's transform can go.
  glPopMatrix();
  setglcalls(&before);
  tvs().drawlayer = layer;
  tvs().selectionname = name;
  tvs().pick.active = picking;
  return probe.seen;
}

bool probescreenpoint(int stack, int index, bool landing, float u, float v, float& x, float& y) {
  VertexProbe probe;
  if (!probecard(stack, index, probe, landing)) return false;
  GLdouble proj[16];
  GLint view[4];
  if (!tableprojection(proj, view)) return false;
  // u and v are shares of the vertex extent: from -1 to 1, u = 0.75 gives 0.5. The point is taken
  // at z = 0 in the card's frame, so a bend is not followed.
  const double lx = probe.lox + u * (probe.hix - probe.lox), ly = probe.loy + v * (probe.hiy - probe.loy);
  GLdouble wx, wy, wz;
  if (gluProject(lx, ly, 0, probe.mv, proj, view, &wx, &wy, &wz) != GL_TRUE) return false;
  const korvex::TKVXApplication* a = central::links().app;
  const int h = a && a->viewheight > 0 ? a->viewheight : view[3];
  x = static_cast<float>(wx);
  y = static_cast<float>(h - wy);
  return true;
}

}  // namespace

bool cardscreenpoint(int stack, int index, float u, float v, float& x, float& y) {
  return probescreenpoint(stack, index, false, u, v, x, y);
}

bool landingscreenpoint(int stack, int index, float u, float v, float& x, float& y) {
  return probescreenpoint(stack, index, true, u, v, x, y);
}

bool modelscreenx(double x, double y, double& sx) {
  if (glGetString(GL_VERSION) == nullptr) return false;
  GLdouble mv[16], proj[16];
  GLint view[4];
  // Asked of the current layer, so the point is placed by the matrix the caller has set up.
  gl().getmodelview(mv);
  if (!tableprojection(proj, view)) return false;
  GLdouble wx, wy, wz;
  if (gluProject(x, y, 0, mv, proj, view, &wx, &wy, &wz) != GL_TRUE) return false;
  if (view[2] <= 0) return false;
  // A share of the viewport's width: 0 at its left edge, 1 at its right, and beyond these for
  // points outside the view.
  sx = (wx - view[0]) / view[2];
  return true;
}

bool cardscreenpos(int stack, int index, float& x, float& y) { return cardscreenpoint(stack, index, 0.5f, 0.5f, x, y); }

namespace {

// Lets the chip pass's pick set up its matrices on GL and sums the window places of the
// vertices of the last chip drawn under one name (the top of its pile), drawing nothing.
class NameProbe : public VertexProbe {
 public:
  NameProbe(unsigned want, const GLdouble* proj, const GLint* view) : want_(want), proj_(proj), view_(view) {}
  void loadname(unsigned name) override {
    name_ = name;
    // Loading the wanted name again starts the sums afresh, so only the last chip under it
    // remains.
    if (name == want_) sumx = sumy = 0, count = 0;
  }
  void normal(float, float, float) override {}
  // Read at each begin, as the matrix may differ from one chip to the next.
  void begin(GLenum) override { glGetDoublev(GL_MODELVIEW_MATRIX, mv); }
  void vertex(float x, float y, float z) override {
    GLdouble wx, wy, wz;
    if (name_ != want_ || gluProject(x, y, z, mv, proj_, view_, &wx, &wy, &wz) != GL_TRUE) return;
    sumx += wx, sumy += wy;
    ++count;
  }
  double sumx = 0, sumy = 0;
  int count = 0;

 private:
  unsigned want_, name_ = 0;
  const GLdouble* proj_;
  const GLint* view_;
};

}  // namespace

bool pilescreenpos(int name, int& x, int& y) {
  if (name <= 0 || glGetString(GL_VERSION) == nullptr) return false;
  GLdouble proj[16];
  GLint view[4];
  if (!tableprojection(proj, view)) return false;
  view[1] = 0;  // as the pick pass counts
  NameProbe probe(unsigned(name), proj, view);
  TGLCalls& before = gl();
  setglcalls(&probe);
  glPushMatrix();
  drawchips(1);
  glPopMatrix();
  setglcalls(&before);
  // The name was not drawn, or none of its vertices could be projected; there is no mean to take.
  if (probe.count == 0) return false;
  const korvex::TKVXApplication* a = central::links().app;
  const int h = a && a->viewheight > 0 ? a->viewheight : view[3];
  x = static_cast<int>(std::lround(probe.sumx / probe.count));
  y = h - static_cast<int>(std::lround(probe.sumy / probe.count));
  return true;
}

// Wraps the pass so that the class can hold it by pointer. The constructor and destructor are
// defined after it because deleting the pass needs the full type.
struct TPickPoints::Pass : TPickPass {};

TPickPoints::TPickPoints() = default;
TPickPoints::~TPickPoints() = default;

bool TPickPoints::find(int stack, int index, int& x, int& y) {
  // The pick state is the table input's; it is put back as it was.
  const int32_t hover = hovercard(), ps = pickedstack(), pi = pickedslot();
  const TPickMemory memory = tvs().pick;
  const bool mayact = humanmayact();
  bool found = false;
  // Tries the middle of the card first, then places towards its sides, as other cards may cover
  // part of it.
  for (const float v : {0.5f, 0.75f, 0.25f}) {
    for (const float u : {0.5f, 0.3f, 0.15f, 0.07f, 0.7f, 0.85f, 0.93f}) {
      float fx, fy;
      if (!cardscreenpoint(stack, index, u, v, fx, fy)) continue;
      const int px = static_cast<int>(std::lround(fx)), py = static_cast<int>(std::lround(fy));
      // A forced hover would stand in for the card really hit at this point.
      tvs().pick.hoverforced = 0;
      if (mayact) {
        // Drawn at the first need and kept for later calls, so one TPickPoints must not be used
        // across a change of the table or the view.
        if (!pass_) {
          tvs().pick.active = true;
          pass_ = std::make_unique<Pass>(Pass{pickpass()});
          tvs().pick.active = false;
        }
        applypick(pass_->at(px, py));
      }
      // Another seat's hand card is hit only in that seat's hand.
      const bool seathand = central::tablelook().plates.pickfromseats && stack != central::cg().humanseat();
      // A pile card is known by stack and slot. A card of the human's hand is known by the hover
      // alone, since applyname may leave the stack at 0 for it.
      const bool hit = stack >= 11 ? pickedstack() == stack && pickedslot() == index
                                   : hovercard() == index && (!seathand || pickedstack() == stack);
      if (hit) {
        x = px, y = py;
        found = true;
        break;
      }
    }
    if (found) break;
  }
  reportpick(hover, ps, pi);
  tvs().pick.pileprev = memory.pileprev, tvs().pick.indexprev = memory.indexprev;
  tvs().pick.hoverprev = memory.hoverprev, tvs().pick.hoverforced = memory.hoverforced;
  return found;
}

// Draws a fresh pass for each call; for many cards on an unchanged table, one TPickPoints shares a
// single pass.
bool cardpickpoint(int stack, int index, int& x, int& y) { return TPickPoints().find(stack, index, x, y); }

}  // namespace glu
