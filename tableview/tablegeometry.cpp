#include "tableview/tablegeometry.h"

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/outside.h"
#include "core/ingamepanel.h"
#include "core/k12container.h"
#include "core/netport.h"
#include "core/outside.h"
#include "core/tablelook.h"
#include "framework/korvex.h"
#include "platform/sys/errors.h"
#include "tableview/tablelayout.h"
#include "tableview/viewstate.h"

namespace glu {

namespace {

// The running game's seats and stacks.
const central::TSeatLook& look() { return central::tablelook().seats; }

const korvex::TKVXApplication* app() { return central::links().app; }

// Window shape classes as the framework keeps them.
bool shape169() { return app() && app()->appopt.mode169; }
bool shape43or54() { return !app() || app()->appopt.mode43 || app()->appopt.mode54; }

// How far the camera of a shown game stands back from and below the view's own place.
constexpr float kFitLift = 0.15f, kFitBack = -0.6f;

}  // namespace

float windowratio() { return app() ? app()->appopt.aspect : 4.0f / 3.0f; }

bool iswidescreen() { return windowratio() > 1.3433333f; }

void setcamera(TMatrixSink& m) {
  m.identity();
  const int mode = app() ? app()->appopt.cycle : 0;
  const float angle = app() ? app()->getslot(3) : 0.0f;
  if (mode == 1 || mode == 2) {
    // A camera turning about a tilted pivot.
    if (mode == 2) m.translate(0, 0, -3);
    m.translate(0, 0.12f, 0);
    m.rotate(-55, 1, 0, 0);
    m.translate(0, 2.4f, 0.2f);
    m.translate(-1.62f, 3.15f, -2.57f);
    m.translate(1.68f, -2.1f, 0);
    m.rotate(angle, 0, 0, 1);
    m.translate(-1.68f, 2.1f, 0);
    m.translate(1.62f, -3.15f, 2.57f);
    m.translate(0, -2.4f, -0.2f);
    m.rotate(55, 1, 0, 0);
    m.translate(0, -0.12f, 0);
  } else if (mode == 3) {
    m.rotate(angle, 0, 0, 1);
  }
  const bool narrowed = app() && app()->view43;
  if (!narrowed && central::screenmode() != 0) {
    // The camera stands back and a little lower than the view's own place: the human's whole
    // hand then lies inside the window with its faces above the answer buttons, and the
    // seats opposite stay below the window's top. The height of the picture decides this
    // (the field of view is fixed vertically), so it holds for every window shape.
    m.translate(0, kFitLift, kFitBack);
    if (issideview()) {
      m.rotate(-8, 1, 0, 0);
      m.translate(0, 0.7f, 0);
    } else if (istopview()) {
      m.rotate(20, 1, 0, 0);
      m.translate(0, -1.1f, 0);
    }
  }
  if (central::cg().gs.tutorial) m.translate(0, 0.23474178f, 0);
}

float tablescale(bool flag) {
  const central::TSeatLook& l = look();
  float f = l.tablescale;
  if (windowratio() > 1.3433333f) f *= l.widescale;
  if (flag) f *= l.flagscale;
  if (issideview()) f *= 1.1f;
  if (istopview()) f *= 1.28f;
  if (central::cg().gs.tutorial) f *= 0.945f;
  return f;
}

float aspectshift() {
  if (shape169()) return -2.0f;
  return shape43or54() ? 0.0f : -1.0f;
}

float aspectscale() {
  if (shape169()) return 1.16f;
  return shape43or54() ? 1.0f : 1.08f;
}

void pileoffsets(typen::TSpieler& s) {
  float* p = s.restplace;  // x, y, z, a, b, c
  const int slot = s.place;
  const central::TSeatLook& l = look();
  if (slot == 1 && l.handlift != 0) p[1] += l.handlift;
  if (slot == 12 && l.tabledepth != 0) p[2] += l.tabledepth;
  if (slot == 11 && l.talondepth != 0) p[2] += l.talondepth;
  if (slot == 13 && (l.discardx != 0 || l.discardz != 0)) {
    p[2] += l.discardz;
    p[0] += l.discardx;
  }
}

int seatclass(int n) {
  const int np = playercount();
  if (np < 3) return 4;
  int c = 4;
  if (n == 2) c = 2;
  if (np > 4 && n == 3) c = 3;
  if (n == np) c = 6;
  if (np > 4 && n == np - 1) c = 5;
  return c;
}

int handspotid(int n) {
  if (n < 0) typen::badindex(n, 0, 54);
  if (n > 54) n = 54;
  return n == 0 ? 0 : central::panelids().hotspot[n];
}

void clearplacement(typen::TCardPlace& p) {
  p.x = p.y = p.z = 0;
  p.turnx = p.turny = p.turnz = 0;
  p.flip = 0;
  for (float& d : p.draw) d = 0;
}

bool lasttrickshown() {
  if (!(central::view().lasttrickalpha() > 0)) return false;
  if (!central::isnetgame()) return true;
  return central::form().chatcount() < 1;
}

bool dimunplayable(int n) {
  int fade = central::options().fade();
  if (look().dimfade != 0) fade = look().dimfade;
  const bool dim = fade > 1;
  return look().dimanswer ? look().dimanswer(n, dim) : dim;
}

bool isclosedpile(int n) {
  if (look().closedsidepiles) return n >= 7 && n <= 11;
  return n == 11;
}

bool istopresting(int a, int b) {
  sys::checkrange(a, 1, typen::maxstacks, "stack of glu.istopresting");
  const typen::TSpieler& s = stacks()[a];
  if (s.anz < b) return false;
  for (int k = s.anz; k >= 1; --k) {
    if (!s.slot[k].motion.active) return b == 1 || b == k;
  }
  return b == 1;
}

bool showhandopen(int n) {
  if (tvs().drawlayer == 2) return false;
  const auto& hook = central::currenthooks().showhandopen;
  return hook && hook(n);
}

bool showdownlabel(int s) {
  const auto& hook = central::currenthooks().showdownlabel;
  return hook && hook(s);
}

TTablePlace openhandpos(int n) {
  sys::checkrange(n, 1, typen::maxstacks, "stack of glu.openhandpos");
  TTablePlace p = placeof(stacks()[n].restplace);
  const bool top = istopview();
  const central::TOpenHand kind = look().openhand;
  const bool four = kind == central::TOpenHand::four;
  if (four && n == 1) return p;
  if (kind == central::TOpenHand::three) {
    if (n == 2) {
      p.x -= 160;
      p.z += 100;
    } else if (!top) {
      p.b -= 180;
      if (n == 3) {
        p.x -= 100;
        p.z -= 100;
      }
    }
  } else {
    // The hand's place as it lies when opened, laid out on a scratch copy.
    static typen::TSpieler scratch;
    scratch = stacks()[n];
    layoutstack(scratch, true, float(scratch.anz));
    p = placeof(scratch.restplace);
    p.x -= 120;
    p.b = (p.b - 180) * 0.5f;
    if (top) {
      p.a -= 10;
      const int c = seatclass(n);
      if (c == 2) p.x += 180;
      if (c == 6) p.x -= 180;
      if (c == 3) p.x -= 100;
      if (c == 5) p.x += 100;
      if (c == 3 || c == 5) p.z -= 100;
      if (c == 2) {
        p.b -= 25;
        p.a -= 10;
        if (iswidescreen()) p.x -= 110;
      }
      if (c == 6) {
        p.b += 30;
        p.a -= 10;
        if (iswidescreen()) p.x += 110;
      }
    }
  }
  if (kind == central::TOpenHand::wide || four) {
    p.x += 80;
    if (central::cg().gs.tutorial) p.z += 550;
    if (top && four) {
      if (n == 2) {
        p.a -= 30;
        p.x -= 170;
        p.z += 180;
        p.c += 10;
      } else if (n == 3) {
        p.x -= 100;
        p.a -= 30;
        p.z += 140;
        p.c += 5;
      } else if (n == 4) {
        p.a -= 45;
        p.x += 20;
        p.z += 300;
      }
    }
  }
  return p;
}

}  // namespace glu
