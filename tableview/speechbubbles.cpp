// The speech bubbles beside the seats: what a seat says (its bid, its Kontra, a remark) stands
// over its plate for as long as the seat's bubble element is shown. The speech unit shows and
// hides that element and captions it with the words; this file draws it in the overlay pass.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/bubbles.h"
#include "core/central.h"
#include "core/outside.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/netport.h"
#include "core/speechlink.h"
#include "framework/korvex.h"
#include "tableview/framepasses.h"
#include "tableview/glcalls.h"
#include "tableview/plates.h"
#include "tableview/tablegeometry.h"
#include "tableview/tableview.h"

namespace glu {

namespace {

constexpr float u = 1.0f / 502;
constexpr float v = 1.0f / 639;

int roundi(double x) { return static_cast<int>(std::nearbyint(x)); }

// A game whose plates carry a row of badges lays its bubbles out around that row.
bool besidebadges() { return static_cast<bool>(central::currenthooks().platebadges); }

// The place of a seat's bubble relative to its plate.
void bubbleoffset(int seat) {
  auto& g = gl();
  if (seat == 1) {
    if (issideview()) {
      g.translate(200 * u, 40 * u, 0);
      g.rotate(25, 1, 0, 0);
    } else {
      g.translate(200 * u, -20 * u, 0);
      g.rotate(17, 1, 0, 0);
      if (besidebadges() && istopview()) g.translate(90 * u, 0, 0);
    }
    return;
  }
  if (!besidebadges()) {
    g.translate(-160 * u, -220 * u, 0);
    return;
  }
  if (!istopview()) {
    if (seat == 2) {
      g.translate(-200 * u, -135 * u, 0);
      g.rotate(-21, 0, 1, 0);
      platecalls().scale(0.9f, 0.9f, 0.9f);
    } else if (seat == 3) {
      g.translate(-110 * u, -175 * u, 0);
    } else {
      g.translate(-140 * u, -175 * u, 0);
      g.rotate(21, 0, 1, 0);
      platecalls().scale(0.9f, 0.9f, 0.9f);
    }
    return;
  }
  g.translate(-160 * u, -220 * u, 0);
  g.rotate(-60, 1, 0, 0);
  const int c = seatclass(seat);
  if (c >= 3 && c <= 5) {
    g.translate(0, -280 * u, 0);
    g.translate(-20 * u, 200 * u, 0);
    g.rotate(6, 0, 0, 1);
  } else if (c == 2) {
    g.rotate(-80, 0, 0, 1);
    g.translate(-225 * u, 10 * u, 0);
    g.translate(-110 * u, 120 * u, 0);
    g.rotate(16, 1, 0, 0);
    g.rotate(-25, 0, 1, 0);
    g.rotate(3.5f, 0, 0, 1);
  } else if (c == 6) {
    g.rotate(75, 0, 0, 1);
    g.translate(-235 * u, -210 * u, 0);
    g.translate(225 * u, 60 * u, 0);
    g.rotate(16, 1, 0, 0);
    g.rotate(36, 0, 1, 0);
    g.rotate(8, 0, 0, 1);
  }
}

}  // namespace

int bubblelimit(int players) { return players == 8 ? 9 : players == 7 ? 10 : 11; }

int bubbleshift(int seat, int players) {
  static constexpr int eight[] = {-20, -10, 90, 160, 100, 50, -20};
  static constexpr int seven[] = {0, 0, 130, 120, 50, -10};
  if (players == 8 && seat >= 2 && seat <= 8) return eight[seat - 2];
  if (players == 7 && seat >= 2 && seat <= 7) return seven[seat - 2];
  return 120;
}

namespace {

// The rise of a network player's bubble while it pops up: new words start it, it ends when
// the turning slot's sine goes negative.
float bubblelift(korvex::TKVXApplication& a, int seat) {
  central::TNetPort* port = central::netport().get();
  if (!port || !central::net().isnetgame() || seat + 3 > 11) return 0.0f;
  int32_t* stage = port->bubblestageof(port->seattoplayer(seat));
  if (!stage) return 0.0f;
  if (*stage == 0) {
    *stage = 2;
    a.setslot(seat + 3, 0);
    return 0.0f;
  }
  if (*stage != 2) return 0.0f;
  const float lift = std::sin(2.0f * a.getslot(seat + 3) * 3.14159f / 180.0f);
  if (lift >= 0.0f) return lift;
  *stage = 3;
  return 0.0f;
}

}  // namespace

void drawspeechbubble(const std::string& text, int seat, float fade) {
  korvex::TKVXApplication* a = central::links().app;
  if (!a || text.empty()) return;
  auto& g = gl();
  TPlateCalls& c = platecalls();
  const int players = std::max<int>(central::cg().players, 1);
  g.translate(0.08f, 0.15f, 0.07f);
  const float lift = bubblelift(*a, seat);
  g.translate(-100 * v, 330 * v, 0);
  if (seat == 1) {
    g.translate(-50 * v, 0, 0);
  } else {
    g.translate(float(bubbleshift(seat, players)) * v, 0, 0);
    if (seat == players) g.translate(0, 0, -50 * v);
  }
  if (lift != 0.0f) g.translate(0, lift * 100 * v, 0);
  c.setfont(2);
  const speech::TBubbleText wrapped =
      speech::wrapbubbletext(text, float(bubblelimit(players)), [&c](char ch) { return c.textwidth(std::string(1, ch)); });
  float s = 0.6f * (text.size() <= 12 ? 1.3f : text.size() <= 24 ? 1.2f : 1.12f);
  if (seat == 1) s *= 0.55f;
  if (static_cast<float>(seat) / static_cast<float>(players) > 0.5f) s *= 1.05f;
  const float bw = (wrapped.widest * 0.07f + 0.12f) * s;
  if (seat == 1) g.rotate(-18, 1, 0, 0);
  g.translate(0, 20 * v, 0);
  // One framed strip a line, as wide as the widest line, the lines from the top down.
  const int height = roundi(s * 67.5 * 0.88);
  const int width = roundi(bw * 497 - 8);
  const float step = static_cast<float>(height) / 497.0f;
  g.translate(0, step * static_cast<float>(wrapped.lines.size() - 1), 0);
  for (size_t i = 0; i < wrapped.lines.size(); ++i) {
    g.pushmatrix();
    g.translate(0, -step * static_cast<float>(i), 0);
    g.disable(GL_TEXTURE_2D);
    enablecap(GL_BLEND);
    g.disable(GL_LIGHTING);
    g.blendfunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    g.color(1, 1, 1, fade * (seat == 1 ? 0.9f : 0.85f));
    c.panel(0, fade, height, width);
    g.disable(GL_LIGHTING);
    enablecap(GL_TEXTURE_2D);
    enablecap(GL_BLEND);
    g.color(1, 1, 1, fade);
    c.bindfont();
    g.translate(0.009f, 0.004f, 0);
    c.text3d(wrapped.lines[i], s * 1.05f, fade);
    g.popmatrix();
  }
  enablecap(GL_LIGHTING);
  g.depthfunc(GL_LEQUAL);
  c.setfont(2);
}

namespace {

// One bubble over the seat's plate, in the plate's frame.
void bubbleoverseat(const std::string& text, int seat, float fade) {
  gl().matrixmode(GL_MODELVIEW);
  gl().pushmatrix();
  transformtoplate(seat);
  bubbleoffset(seat);
  drawspeechbubble(text, seat, fade);
  gl().matrixmode(GL_MODELVIEW);
  gl().popmatrix();
}

void drawchatbubbles() {
  korvex::TKVXApplication* a = central::links().app;
  central::TNetPort* port = central::netport().get();
  if (!a || !port) return;
  central::ISound& sound = central::sound();
  const int d = sound.bubbledialog();
  for (int seat = 1; seat <= central::cg().players && seat <= 8; ++seat) {
    const int player = port->seattoplayer(seat);
    const std::string text = port->isseatdropped(seat, false, false) ? std::string() : port->chattext(player);
    // The seat's bubble element fades in and out with the words; without one they show fully.
    const int e = a->diags.valid(d) ? sound.bubbleelement(seat) : 0;
    const bool element = e >= 1 && e <= a->dialog(d).count;
    if (element) a->setvisible(d, e, text.empty() ? 0 : 1);
    if (text.empty()) continue;
    const float fade = element ? a->element(d, e).fade.level : 1.0f;
    if (fade < 0.01f) continue;
    bubbleoverseat(text, seat, fade);
  }
}

}  // namespace

void drawspeechbubbles() {
  const korvex::TKVXApplication* a = central::links().app;
  central::ISound& sound = central::sound();
  if (!a) return;
  if (central::net().isnetgame()) {
    drawchatbubbles();  // the players' chat over their seats
    return;
  }
  const int d = sound.bubbledialog();
  if (!a->diags.valid(d)) return;
  for (int seat = 1; seat <= central::cg().players && seat <= 10; ++seat) {
    const int e = sound.bubbleelement(seat);
    if (e < 1 || e > a->dialog(d).count) continue;
    const korvex::TKVXElement& el = a->element(d, e);
    const float fade = el.fade.level;
    if (fade < 0.01f) continue;
    std::string text = el.caption;
    if (!text.empty() && text[0] == '?') text.erase(0, 1);  // the words stand as they are
    if (text.empty()) continue;
    bubbleoverseat(text, seat, fade);
  }
}

}  // namespace glu
