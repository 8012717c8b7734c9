// The name plates: a framed panel with one or two lines of 3-D text beside every seat, whose
// text is the caption of the seat's plate element in the table dialog.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/central.h"
#include "core/outside.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/ingamepanel.h"
#include "core/netport.h"
#include "core/tablelook.h"
#include "framework/korvex.h"
#include "tableview/framepasses.h"
#include "tableview/glcalls.h"
#include "tableview/picking.h"
#include "tableview/plates.h"
#include "tableview/tableenv.h"
#include "tableview/tablegeometry.h"
#include "tableview/tableview.h"
#include "tableview/viewstate.h"

namespace glu {

namespace {

korvex::TKVXApplication* app() { return central::links().app; }

constexpr float v = 1.0f / 639;

int roundi(double x) { return static_cast<int>(std::nearbyint(x)); }

const central::TPlateLook& look() { return central::tablelook().plates; }

void translate(const central::TPlateShift& s) { gl().translate(s.x, s.y, s.z); }
bool isnone(const central::TPlateShift& s) { return s.x == 0 && s.y == 0 && s.z == 0; }

bool netgame() { return central::net().isnetgame(); }

// The seat's plate element of the table dialog, 0 when there is none.
int plateelement(const korvex::TKVXApplication& a, int seat) {
  const central::TPanelIds& ids = central::panelids();
  if (seat < 1 || seat > 10 || !a.diags.valid(ids.ipanel)) return 0;
  const int e = ids.seatplate[seat];
  return e >= 1 && e <= a.dialog(ids.ipanel).count ? e : 0;
}

// The seat that follows `seat` at a table of four.
int seatafter(int seat) { return seat % 4 + 1; }

bool stackmoving(int seat) { return seat >= 1 && seat <= typen::maxstacks && stacks()[seat].stackmotion.active != 0; }

// The plate's lines: a status text of many characters is split at a blank.
struct TPlateLines {
  std::string line1, line2;
  int count = 1;
  bool widthsplit = false;  // split by the length rule: the wider line gives the width
  bool pokersplit = false;
};

TPlateLines splitlines(std::string t, int seat, float& f) {
  TPlateLines l;
  if (t.empty() || t[0] != '?') {
    l.line1 = t;
    return l;
  }
  TPlateCalls& c = platecalls();
  t.erase(0, 1);
  f = 0.7f;
  const int len = static_cast<int>(t.size());
  if (look().bracketlines && !t.empty() && t.back() == ')') {
    const size_t blank = t.rfind(' ');
    if (len >= 22 && blank != std::string::npos) {
      std::string a = t.substr(0, blank), b = t.substr(blank);
      if (c.textwidth(b) > c.textwidth(a + "   ")) {
        while (c.textwidth(b) > c.textwidth(a + "   ")) a = " " + a + " ";
      } else {
        while (c.textwidth(a) > c.textwidth(b + " ")) {
          b = " " + b;
          if (c.textwidth(a) > c.textwidth(b + " ")) b += " ";
        }
      }
      l.line1 = a;
      l.line2 = b;
      l.count = 2;
      l.pokersplit = true;
      return l;
    }
    l.line1 = t;
    return l;
  }
  const bool topside = istopview() && (seatclass(seat) == 2 || seatclass(seat) == 6) && len >= 20;
  if (len >= 33 || (look().bracketlines && playercount() >= 5 && seat == 2 && len >= 22) || topside) {
    int k = 0;
    if (topside) k = len < 31 ? len - 12 : 19;
    else k = len < 32 ? len - 8 : 24;
    const size_t blank = t.find(' ', static_cast<size_t>(std::max(k, 0)));
    if (blank != std::string::npos) {
      l.line1 = t.substr(0, blank + 1);
      l.line2 = t.substr(blank);
      l.count = 2;
      l.widthsplit = true;
      return l;
    }
  }
  l.line1 = t;
  return l;
}

// The frame of a plate text that begins with "7": seat 1's frame, moved aside.
void sevenframe(int seat, float& f) {
  auto& g = gl();
  transformtoplate(1);
  g.translate(60 * v, 300 * v, -300 * v);
  const central::TPlateLook& l = look();
  if (!isnone(l.sevenshift)) g.translate(l.sevenshift.x * v, l.sevenshift.y * v, l.sevenshift.z * v);
  f *= l.sevenscale;
  g.translate(-10 * v, 0, 0);
  if (!istopview()) return;
  switch (seatafter(seat)) {
    case 4:
      g.rotate(60, 1, 0, 0);
      g.rotate(-2, 0, 0, 1);
      g.rotate(-5, 0, 1, 0);
      g.translate(0, 0, -150 * v);
      break;
    case 3:
      g.rotate(90, 0, 0, 1);
      g.rotate(30, 0, 1, 0);
      g.rotate(90, 1, 0, 0);
      g.translate(300 * v, 0, -70 * v);
      break;
    case 2: f *= 1.05f; break;
    default: break;
  }
}

// The plate's place by the game's look, after its frame.
void placebygame(int seat) {
  auto& g = gl();
  const bool one = seat == 1;
  const central::TPlateLook& l = look();
  if (!isnone(l.plateaside)) translate(l.plateaside);
  translate(one ? l.ownplate : l.otherplate);
  if (l.duelplates) {
    if (one) {
      g.rotate(55, 1, 0, 0);
      g.rotate(-5, 0, 1, 0);
      g.rotate(1, 0, 0, 1);
      g.translate(-100 * v, -440 * v, 0);
    } else {
      g.rotate(110, 1, 0, 0);
      g.rotate(-3, 0, 1, 0);
      g.rotate(175, 0, 0, 1);
      g.translate(330 * v, 50 * v, 0);
    }
  }
}

// From above, three seats: the far plates lie flat toward the player.
void flatturns(int seat) {
  auto& g = gl();
  if (seat == 2) {
    g.translate(-120 * v, -40 * v, 0);
    g.rotate(-49, 0, 1, 0);
  } else if (seat == 3) {
    g.translate(-20 * v, -20 * v, 0);
    g.rotate(35, 0, 1, 0);
  }
  if (seat == 2 || seat == 3) g.rotate(-47, 1, 0, 0);
}

// A side plate from above: turned about the table's normal by `spin`, tipped by `tilt`, a
// little smaller and moved by (x, y) in 1/639.
void sideplateturn(float spin, float tilt, float x, float y) {
  auto& g = gl();
  g.rotate(spin, 0, 0, 1);
  g.rotate(tilt, 1, 0, 0);
  platecalls().scale(0.87f, 0.87f, 0.87f);
  g.translate(x * v, y * v, 0);
}

// From above, four seats around: the side plates turn across the table.
void crossedturns(int seat, bool net) {
  auto& g = gl();
  g.rotate(-90, 1, 0, 0);
  if (seat == 2) {
    sideplateturn(-90, 32, 150, -120);
  } else if (seat == 4) {
    sideplateturn(93, 30, -125, -140);
  } else if (seat == 3) {
    g.rotate(6, 0, 0, 1);
    g.rotate(30, 1, 0, 0);
    g.translate(-30 * v, 20 * v, 0);
    if (net) g.translate(0, -90 * v, 0);
  }
}

// From above, seats by seat class around the oval table.
void ringturns(int seat) {
  auto& g = gl();
  g.rotate(-90, 1, 0, 0);
  const int k = seatclass(seat);
  if (k == 2) {
    sideplateturn(-90, 10, 80, -80);
  } else if (k == 6) {
    sideplateturn(80, 10, -80, 0);
  } else if (k == 4) {
    g.rotate(-4, 0, 0, 1);
  }
}

// The turns of a plate lying flat before a far seat in the view from above.
void topviewturns(int seat, bool net) {
  switch (look().top) {
    case central::TPlateTop::flat: flatturns(seat); break;
    case central::TPlateTop::crossed: crossedturns(seat, net); break;
    case central::TPlateTop::ring: ringturns(seat); break;
    case central::TPlateTop::common: break;
  }
}

}  // namespace

void keepplateinside(float width) {
  double l = 0, r = 0;
  if (!modelscreenx(0, 0, l) || !modelscreenx(width, 0, r) || std::abs(r - l) < 1e-6) return;
  constexpr double margin = 0.008;
  const double lo = std::min(l, r), hi = std::max(l, r);
  double shift = 0;
  if (hi - lo > 1 - 2 * margin) return;
  if (hi > 1 - margin) shift = 1 - margin - hi;
  else if (lo < margin) shift = margin - lo;
  if (shift != 0) gl().translate(static_cast<float>(shift * width / (r - l)), 0, 0);
}

namespace {

// A hidden plate of another seat to move counts as one without words once no move has come
// for the wait (the first time it is asked starts the wait, an accepted move ends it).
bool hiddenplatewaited(int seat, bool platevisible) {
  if (seat == 1 || platevisible || !look().hiddenplatewait) return false;
  uint64_t& since = tvs().hiddenplatesince;
  const uint64_t now = nowticks();
  if (since == 0) since = now;
  return now - since > uint64_t(hiddenplatewait);
}

// The turn state of the seat to move while the rules await its move: the turn timer's disc
// (its share of the time left), or the waiting mark on a plate that has no words of its own.
// Seat 1 shows it only while its own turn time runs: the player knows when it is their turn.
std::string turnstate(int seat, const std::string& caption, bool platevisible, const central::INet::TSeatNet& s) {
  const central::TGameState& g = central::cg().gs;
  if (seat != g.akspieler || !s.connected || g.pending != 2 || g.phase < 3 || g.phase == central::kPhaseGameOver)
    return {};
  if (seat == 1 && !s.ownturn) return {};
  const double left = central::net().turnleft();
  if (left >= 0) return std::string{kTurnMark, char(100 + roundi(std::clamp(left, 0.0, 1.0) * 100))};
  const bool wordless = caption.empty() || hiddenplatewaited(seat, platevisible);
  return wordless ? std::string(1, kNotReadyMark) : std::string();
}

// Between two games: who is ready for the next one. With the status line on, a player not
// yet ready shows the ready value its program last sent, in brackets.
std::string readystate(int seat, const central::INet::TSeatNet& s) {
  if (!s.connected) return {};
  if (s.takenover) return central::isseatactive(seat) ? central::net().text("f_ausgeschieden2") : std::string(1, kTakenOverMark);
  if (seat == 1) return "Warte auf Spieler";
  if (s.ready) return std::string(1, kReadyMark);
  if (central::net().statusshown()) return std::string(1, kNotReadyMark) + " (" + std::to_string(s.readystate) + ")";
  return std::string(1, kNotReadyMark);
}

}  // namespace

std::string seatstatustext(int seat, const std::string& caption, bool platevisible) {
  if (!netgame()) return {};
  central::INet& n = central::net();
  const central::INet::TSeatNet s = n.seatnet(seat);
  const bool between = n.waitingforothers() || central::cg().gs.phase == central::kPhaseGameOver;
  std::string text = between ? readystate(seat, s) : turnstate(seat, caption, platevisible, s);
  // A dropped-out player's plate carries the drop mark, before the plate's own words when the
  // plate shows.
  if (n.seatdropped(seat) && text.find(kDroppedMark) == std::string::npos) {
    if (!caption.empty() && (platevisible || seat == 1)) {
      text = caption.find(kDroppedMark) == std::string::npos ? std::string(1, kDroppedMark) + " " + caption : caption;
      if (const size_t q = text.find('?'); q != std::string::npos) text.erase(q, 1);
    } else {
      text = std::string(1, kDroppedMark);
    }
  }
  return text;
}

std::string platetext(const std::string& text, bool withstatus, int seat, bool platevisible) {
  if (!withstatus) return text;
  const std::string status = seatstatustext(seat, text, platevisible);
  return status.empty() ? text : status;
}

void drawnameplate(int seat) {
  if (!tableenv().text3d) return;
  const korvex::TKVXApplication* a = app();
  if (!a) return;
  const int e = plateelement(*a, seat);
  if (e == 0) return;
  auto& g = gl();
  TPlateCalls& c = platecalls();
  const int d = central::panelids().ipanel;
  g.disable(GL_DEPTH_TEST);
  c.setfont(2);
  std::string t = a->getcaptionraw(d, e);
  const bool visible = a->isvisible(d, e);
  bool netflag = false;
  const bool net = netgame();
  if (net) {
    const std::string status = platetext(t, true, seat, visible);
    if (status != t) {
      t = status;
      netflag = !t.empty();
    }
  }
  if (const size_t at = t.find("Jaa"); at != std::string::npos) t.erase(at + 2, 1);
  const auto& own = central::currenthooks().platecaption;
  if (own && visible && !netflag && !(t.size() >= 2 && t.find(':') != std::string::npos)) t = own(seat);
  if (!(netflag || visible) || t.empty() || t == "?") return;

  float f = seat == 1 ? 0.6f : 0.8f;
  TPlateLines lines = splitlines(t, seat, f);

  transformtoplate(seat);
  if (look().sevenplate && !lines.line1.empty() && lines.line1[0] == '7') {
    lines.line1.erase(0, 1);
    sevenframe(seat, f);
  }
  placebygame(seat);

  const float tw1 = c.textwidth(lines.line1), tw2 = c.textwidth(lines.line2);
  float w = (tw1 * 0.07f + 0.12f) * f;
  // A bracket's split lines are padded with blanks, which the text draws a little wider than
  // it measures them: their panel takes a little more room.
  if (lines.pokersplit) w *= 1.08f;
  float w2 = 0;
  if (lines.widthsplit) {
    w2 = (tw2 * 0.07f + 0.12f) * f;
    if (tw2 > tw1) w = w2;
  }
  const float alpha = netflag ? 1.0f : a->element(d, e).fade.level;
  g.disable(GL_TEXTURE_2D);
  enablecap(GL_BLEND);
  g.disable(GL_LIGHTING);
  g.blendfunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  float colour[4];
  c.labelcolour(colour);
  g.color(colour[0], colour[1], colour[2], colour[3] * alpha);
  if (net && (lines.line1 + lines.line2).find('\x18') != std::string::npos) {
    w *= 1.22f * 1.1f;
    f *= 1.2f * 1.1f;
  }
  if (issideview() && seat >= 2) {
    w *= look().sideplategrow;
    f *= look().sideplategrow;
  }
  // A plate of two lines (a hand's name at the showdown) keeps its size: grown, it would meet
  // its neighbours'.
  if (seat >= 2 && !istopview() && lines.count == 1) {
    w *= look().otherplategrow;
    f *= look().otherplategrow;
  }
  const int n = lines.count;
  if (n == 2 && look().showdownraise != 0 && showdownlabel(seat)) g.translate(0, look().showdownraise, 0);
  const bool opened = showhandopen(seat) || stackmoving(seat);
  const bool flat = (net && central::cg().gs.phase == central::kPhaseGameOver) ||
                    (look().top == central::TPlateTop::flat && istopview());
  if (opened && !flat) {
    g.rotate(180, 0, 1, 0);
    g.translate(-w / 2, 0, 0);
    if (look().openplatelift != 0) g.translate(0, 0, look().openplatelift);
    keepplateinside(w);
    c.panel(0, alpha, roundi(67.5 * f * n), roundi(w * 497));
  } else {
    if (seat == 1 && look().ownplatedrop != 0 && showhandopen(2)) g.translate(0, -look().ownplatedrop, 0);
    if (istopview() && seat >= 2) topviewturns(seat, net);
    if (look().narrowsideshift && !iswidescreen() && issideview() && seat == 4 && t.size() > 20)
      g.translate(-120 * v, -25 * v, 0);
    if (look().duelplates && t.size() > 10) {
      g.translate(-w / 2 - 2 * v, 5 * v, 0);
      c.panel(1, alpha, roundi(67.5 * f * n * 0.93), roundi(w * 497 * 0.93));
      g.translate(2 * v, -5 * v, 0);
    } else {
      g.translate(-w / 2, 4 * v, 0);
      keepplateinside(w * 0.95f);
      c.panel(1, alpha, roundi(67.5 * f * n * 0.95 * 0.88), roundi(w * 497 * 0.95));
      g.translate(0, -4 * v, 0);
    }
  }
  g.translate(0.02f, 0.01f, 0);
  g.disable(GL_LIGHTING);
  enablecap(GL_TEXTURE_2D);
  enablecap(GL_BLEND);
  c.bindfont();
  g.color(1, 1, 1, alpha);
  if (n == 2) g.translate(0, f * 0.07f * 1.75f, 0);
  // The bracket's split pads its two lines to one width: the second starts below the first.
  if (lines.pokersplit) {
    g.pushmatrix();
    c.text3d(lines.line1, f, alpha);
    g.popmatrix();
    g.translate(0, -f * 0.07f * 1.4f, 0);
    c.text3d(lines.line2, f, alpha);
  } else {
    c.text3d(lines.line1, f, alpha);
  }
  if (!lines.line2.empty() && !lines.pokersplit) {
    float left = w2 < w ? (w + w2) / 2 : 0.85f * w;
    if (look().duelplates) left = w / 2 + tw2 * 23 * f / 639;
    g.translate(-left, -f * 0.07f * 1.4f, 0);
    c.text3d(lines.line2, f, alpha);
  }
  g.depthfunc(GL_LEQUAL);
}

}  // namespace glu
