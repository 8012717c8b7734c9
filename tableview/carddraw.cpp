// Card drawing: state, matrix, flight interpolation, colours per vertex, then the sheet.
#include "tableview/carddraw.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/envparam.h"
#include "core/glu.h"
#include "core/ingamepanel.h"
#include "framework/korvex.h"
#include "tableview/cardsheet.h"
#include "tableview/cardtextures.h"
#include "tableview/framepasses.h"
#include "tableview/glcalls.h"
#include "tableview/hoverfade.h"
#include "tableview/picking.h"
#include "tableview/tableenv.h"
#include "tableview/tablegames.h"
#include "tableview/tablegeometry.h"
#include "tableview/tablelayout.h"
#include "tableview/tableview.h"

namespace glu {

namespace tg = tablegame;

unsigned selectionname = 0;
float coloralpha = 1.0f;
bool cardsunlit = false;

namespace {

constexpr float kPi = 3.14159265f;

const korvex::TKVXApplication* app() { return central::links().app; }
int detaillevel() { return app() ? app()->appopt.detail3d : 0; }
bool shadowsoff() { return !app() || app()->appopt.shadows == 0 || app()->appopt.noeffects; }
bool reflectionoff() { return !app() || app()->appopt.reflections == 0; }
float lasttrickalpha() {
  const auto& a = central::links().lasttrickalpha;
  return a ? a() : 0.0f;
}
int fadeoption() { return tablelinks().fade ? tablelinks().fade() : 1; }

// The working values of the card being drawn, read by the colour per vertex.
struct TCardWork {
  int stack = 0, index = 0;
  bool backside = false;
  bool textured = false;
  bool plain = false;       // the plain face picture
  float w = 1;              // card alpha
  float k = 0;              // shade factor
  float progress = 0;
  bool moving = false;
  int tostack = 0;
  float upper = 1, lower = 1;  // reflection end alphas
  bool fadeflag = false;
  bool reference = false;   // the game's reference card (the mirror image shows it a little more)
} work;

// Colour per vertex outside the mirror and shadow layers, from the texture coordinates.
void vertexcolour(float s, float t) {
  const TCardWork& c = work;
  const float w = c.w, k = c.k;
  float g;
  if (shadowsoff())
    g = 1 - (1.08f - t) * k * (tg::romme() || tg::canasta() ? 0.15f : 0.25f);
  else if (tg::romme() || tg::canasta())
    g = 1 - (1.08f - t) * k * 0.12f;
  else if (tg::poker()) {
    const float g0 = (1.08f - t) * k;
    g = 1 - g0 * g0 * (c.stack == 1 ? 0.3f : 0.22f) / 38 * static_cast<float>(tableenv().gray - 12);
  } else
    g = 1 - (1.08f - t) * k * 0.2f;
  float cc = 1;
  if (!central::cg.gs.tutorial && (tg::skat() || tg::dokoschafkopf())) cc = 1.28f * w - 0.22f;
  float r = g, gg = g, b = g, a = 1;
  const float light = (1 - s) * 0.35f + t * 0.65f;
  if (drawlayer == 0) {
    if (c.stack == 12) {
      if (tg::skat() || tg::dokoschafkopf() || tg::jass())
        g = g * light * 0.5f + (g + light) * 0.1f + 0.4f;
      else
        g = g * light * 0.4f + (g + light) * 0.1f + 0.55f;
      g = (cc + 0.1f) * g;
      a = cc;
    } else if (c.stack != 1) {
      const int fade = fadeoption();
      if (fade == 2 || w >= 1 || ((tg::romme() || tg::canasta()) && c.stack == 12)) {
        const float w2 = 1 - (1 - w) * 1.35f;
        g = g * w2 * 0.8f + (g + w2) * 0.1f;
        a = 1;
      } else if (fade == 3) {
        a = w;
      } else {
        g = g * w * 0.8f + (g + w) * 0.1f;
        a = g;
      }
    } else {
      float l = light;
      if (c.moving && c.tostack >= 11 && c.tostack <= 13) l += c.progress * 0.45f + 0.2f;
      g = g * l * 1.2f - 0.4f + (g + l) * 0.1f;
      g = (reflectionoff() ? cc + 0.3f : cc + 0.1f) * g;
      a = cc;
    }
  }
  if (c.stack == 17 && lasttrickalpha() > 0) {
    g = std::min(1.0f, g * light * 1.2f - 0.4f + (g + light) * 0.1f + 0.75f);
    a = lasttrickalpha();
  }
  if (tg::dokoschafkopf() && c.stack == 12) {
    g = std::min(1.0f, g * light * 1.2f - 0.4f + (g + light) * 0.1f + 0.9f);
    a = 1;
  }
  r = gg = b = std::clamp(g, 0.0f, 1.0f);
  if (!c.textured && c.backside) {
    r *= kPlainBack[0];
    gg *= kPlainBack[1];
    b *= kPlainBack[2];
  }
  gl().color(r, gg, b, std::clamp(a, 0.0f, 1.0f));
}

// The mirror image's alpha per vertex; x runs along the card's length.
void reflectioncolour(float /*s*/, float x) {
  const TCardWork& c = work;
  const float ra = static_cast<float>(tableenv().reflection) / 99;
  float alpha = ra * c.upper * x + ra * c.lower * (1 - x);
  if (c.fadeflag) alpha = alpha * 2 - 1;
  alpha = std::max(alpha, 0.0f);
  if (tg::skat() || tg::dokoschafkopf()) {
    if (c.stack == 12 || (c.moving && c.tostack == 12)) {
      alpha = c.reference ? std::min(0.2f - 0.18f * x, alpha * 0.3f - 0.28f * x)
                          : std::min(0.13f - 0.18f * x, alpha * 0.22f - 0.28f * x);
    } else {
      alpha = std::min(0.3f, 0.8f * alpha);
    }
  }
  if (tg::blackjack()) {
    alpha = std::min(alpha, 0.4f);
    if (c.stack == 1) alpha = std::min(alpha, 0.08f);
    if (c.stack == 13 || (c.stack == 11 && c.moving && c.tostack == 13)) alpha *= 0.7f;
  }
  if (tg::schnapsen() && c.stack == 11) alpha = std::min(alpha, 0.3f);
  if (tg::maumau() && c.stack == 12) alpha = std::min(alpha, 0.3f);
  if ((tg::gofish() || tg::oldmaid()) && (c.stack == 12 || (c.moving && c.tostack == 12)))
    alpha = std::min(alpha, 0.08f);
  if (c.moving && c.tostack == -1) alpha = std::min(alpha, 0.1f);
  if (tg::dokoschafkopf() && c.plain) alpha = std::min(alpha, 0.025f);
  float r = 1, g = 1, b = 1;
  if (!c.textured && c.backside) {
    r = kPlainBack[0];
    g = kPlainBack[1];
    b = kPlainBack[2];
  }
  gl().color(r, g, b, std::max(alpha, 0.0f));
}

// The reflection end alphas of step 14.1.
void reflectionends(const typen::TCardSlot& slot, float z, float y) {
  TCardWork& c = work;
  const float d = z - y;
  const float weg = static_cast<float>(std::max(1, tableenv().ref_weg));
  const bool tostart = slot.motion.tostack == -c.stack;
  float m = 0;
  if (c.stack >= 1 && c.stack <= 6) {
    m = (!c.moving || tostart) ? 1.0f : 1 - c.progress;
  } else if (c.stack > 6 && c.moving && !tostart) {
    m = c.progress;
  }
  auto end = [&](float motion) {
    float e = 1 - d / (2.4f * weg) - motion;
    if (e < 0.2f) e = std::min(0.2f, 1 - d / (3.6f * weg) - motion);
    return std::max(e, 0.1f);
  };
  c.upper = end(m);
  c.lower = end(0);
  if (c.stack >= 1 && c.stack <= 6 && c.moving && c.tostack == 12) {
    c.upper *= c.progress;
    c.lower *= c.progress;
  }
  if (c.stack == 12 && slot.motion.kind == 4) {
    c.upper *= 0.6f;
    c.lower *= 0.6f;
  }
}

// The lift of a dimmed card, 0 .. 1: the hover level of its hot spot (the seat's in Poker,
// the talon's own for the talon, the hand card's otherwise) while that spot is shown; 0
// while it is hidden (a card the rules do not allow now).
float hoverlevel(int stack, int index) {
  const int spot = central::currenthooks().traits.seathotspots ? stack : stack == 11 ? kTalonSpot : index;
  if (spot <= 0) return 0.0f;
  const korvex::TKVXApplication* a = app();
  const int dialog = central::panelids().ipanel;
  const int element = handspotid(std::min(spot, 54));
  if (!a || element <= 0 || !a->haselement(dialog, element) || !a->isvisible(dialog, element)) return 0.0f;
  return hoverfade(spot);
}

}  // namespace

TFlightFractions flightfractions(float p, int32_t path) {
  p = std::min(p, 1.0f);
  const float plain = p < 0.2f ? 0.0f : (p - 0.2f) / 0.8f;
  TFlightFractions f{plain, plain};
  if (path >= 0x808) {
    const float fast = std::clamp(1.5f * (p - 0.2f) / 0.8f, 0.0f, 1.0f);
    f.a = f.b = fast;
    if (path >= 0x1010) f.a = plain;
  }
  return f;
}

void drawcard(int texture, bool bendacross, bool backside, float x, float y, float z, float width, float height,
              float corner, float bend, float bendfalloff, float turn1, float turn2, float turn3, int stack,
              int index, bool dim) {
  auto& g = gl();
  const bool freecard = index < 0 || stack < 0;
  typen::TCardSlot slot{};
  if (!freecard) slot = slotplace(stack, index, 0);
  const typen::TCardMotion& mo = slot.motion;
  const bool active = !freecard && mo.active != 0;
  const bool flight = active && (mo.kind == mkFlight || mo.kind == mkTalon || mo.kind == mkGlide);
  const float progress = std::min(mo.progress, 1.0f);

  // 1. Size.
  const float scale = central::cg.gs.cardscale > 0 ? central::cg.gs.cardscale : 1.0f;
  width *= scale * 0.99f;
  height *= scale * 0.91f;
  if (tg::schafkopf()) {
    width *= 0.98f;
    height *= 1.02f;
  }
  if (issideview() && !freecard) {
    const bool pile12 = stack == 12;
    const bool toward12 = stack >= 1 && stack <= 4 && index <= 10 && active && mo.tostack == 12;
    if (pile12 || toward12) {
      float gg = pile12 ? (active ? 1 - progress : 1.0f) : progress;
      // Who played the card: the trick's seat tags are not kept per slot here, so the seat on
      // turn stands in for a card on its way and the slot's source stack for a resting one.
      const int player = pile12 ? (mo.fromstack > 0 ? mo.fromstack : 0) : stack;
      const float f = player == 1 ? 0.8f : 1.0f;
      if (player == 3) gg *= 1.2f;
      width *= 1 + 0.105f * gg;
      height *= 1 + 0.385f * f * gg;
    }
  }
  if (detaillevel() == 1) corner *= 0.5f;

  // 2. Start.
  if (freecard) drawlayer = 0;  // a free card is always drawn plainly: no mirror, shadow or pick layer
  enablecap(GL_BLEND);
  g.blendfunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const bool mirror = drawlayer == 4;
  if (mirror) backside = !backside;  // the mirror transform turns the card over

  // 3. Texture and selection.
  work = TCardWork{};
  work.stack = stack;
  work.index = index;
  work.moving = active;
  work.progress = progress;
  work.tostack = mo.tostack;
  const TCardTextures& tex = cardtextures();
  if (pickactive) {
    g.disable(GL_TEXTURE_2D);
    texture = 0;
    g.loadname(selectionname);
  } else if (texture != 0) {
    g.loadname(selectionname);
    enablecap(GL_TEXTURE_2D);
    if (mirror && texture == tex.back && stack >= 2 && stack <= playercount && tableenv().ref_weg <= 55) {
      const int b = std::clamp(envparam().back, 1, 9);
      if (tex.backreflections[b] != 0) texture = tex.backreflections[b];
    }
    g.bindtexture(static_cast<unsigned>(texture));
    g.color(1, 1, 1, std::clamp(coloralpha, 0.0f, 1.0f));
  } else {
    g.loadname(selectionname);
    g.disable(GL_TEXTURE_2D);
  }
  work.textured = texture != 0;
  work.plain = texture != 0 && texture == tex.plainface;
  work.backside = mirror ? !backside : backside;
  // Headless the back has no picture: the back call is told by its side.
  if (texture == 0 && !mirror) work.backside = backside;

  // 4. Dim.
  if (texture != 0 && !pickactive && dim && !(stack == 1 && tg::canasta())) {
    enablecap(GL_BLEND);
    work.w = 0.6f + 0.4f * hoverlevel(stack, index);
  }

  // 5. Shade factor.
  if (drawlayer == 0) {
    const int pc = playercount;
    work.k = stack >= 1 && stack <= pc ? 1.0f : 0.0f;
    if (active && mo.tostack != stack && mo.tostack != -stack) {
      if (mo.tostack >= -pc && mo.tostack <= pc)
        work.k = progress;
      else if (stack >= -pc && stack <= pc)
        work.k = 1 - progress;
    }
  }

  // 6. Mirror layer.
  if (mirror) {
    enablecap(GL_BLEND);
    g.color(1, 1, 1, 0.5f);
    // No picture on purpose (the talon's bottom card): only depth. Without any loaded card
    // pictures the card is mirrored in its plain colours.
    if (texture == 0 && tex.back != 0) {
      g.disable(GL_TEXTURE_2D);
      g.blendfunc(GL_ZERO, GL_ONE);
    }
    if (issideview() && tg::canasta() && stack == 12) bendacross = false;
  }

  // 7. Two runs: the first only while picking a moving card (its resting place stays
  // pickable), the second always.
  for (int run = 0; run < 2; ++run) {
    if (run == 0 && !(pickactive && active)) continue;
    float px = x, py = y, pz = z, t1 = turn1, t2 = turn2, t3 = turn3, bq = bend, bp = bendfalloff;
    bool across = bendacross;
    float e1 = 0, e2 = 0;
    TTablePlace place{};
    if (!freecard) place = kvx_getplayerpos(stack, index);
    if (run == 1 && active) {
      if (flight) {
        const TFlightFractions fr = flightfractions(progress, mo.path);
        px = mo.offset[0];
        py = mo.offset[1];
        pz = mo.offset[2];
        t1 = mo.turna;
        t2 = mo.turnb;
        t3 = mo.turnc;
        across = mo.bendaxis != 0;
        bq = mo.bendq;
        bp = mo.bendp;
        e1 = mo.heightoff;
        e2 = mo.lift;
        const int src = mo.fromstack != 0 ? mo.fromstack : stack;
        const int srci = mo.fromstack != 0 ? mo.fromindex : index;
        const TTablePlace to = kvx_getplayerpos(mo.tostack, mo.toindex);
        const TTablePlace from = kvx_getplayerpos(src, srci);
        place.x = to.x * fr.a + from.x * (1 - fr.a);
        place.y = to.y * fr.a + from.y * (1 - fr.a);
        place.z = to.z * fr.a + from.z * (1 - fr.a);
        place.a = to.a * fr.b + from.a * (1 - fr.b);
        place.b = to.b * fr.b + from.b * (1 - fr.b);
        place.c = to.c * fr.b + from.c * (1 - fr.b);
      } else {
        px += mo.offset[0];
        py += mo.offset[1];
        pz += mo.offset[2];
        t1 += mo.turna;
        t2 += mo.turnb;
        t3 += mo.turnc;
        bq += mo.bendq;
        bp += mo.bendp;
      }
    }
    if (mirror) reflectionends(slot, pz, py);

    // 8. Model-view matrix.
    setcamera();
    g.translate(-1.196f, -0.285f, -2.6f);
    bool back = backside;
    if (mirror) {
      g.rotate(issideview() ? -65.0f : istopview() ? -119.5f : -70.0f, 1, 0, 0);
      g.rotate(9.6f, 1, 0, 0);
      if (issideview() && tg::dokoschafkopf()) {
        g.rotate(0.7f, 1, 0, 0);
        g.translate(0, 0, -0.01f);
      }
      g.translate(0.003f, 0, -0.006f);
      double m[16];
      g.getmodelview(m);
      m[1] = -m[1];
      m[5] = -m[5];
      m[9] = -m[9];
      g.loadmatrix(m);
    }
    if (run == 1 && active && mo.swing == 1 && progress > 0.2f && progress <= 1) {
      const TTablePlace src = kvx_getplayerpos(mo.fromstack != 0 ? mo.fromstack : stack, 1);
      const float w = std::sin((progress - 0.2f) / 4 * 5 * 3.14f);
      g.translate(w * (620 - src.x) / 3 * (1.5f - progress) / 502, 0, 0);
      const float v = -w * (600 + src.z) / 1.5f * (1.5f - progress);
      g.translate(0, -v / 2008, v / 502);
    }
    g.rotate(35, 1, 0, 0);
    if (mirror) g.translate(-0.008f, 1.105f, -0.02f);
    g.translate(place.x / 502, -place.y / 502, place.z / 502);
    g.rotate(place.a - 10, 1, 0, 0);
    g.rotate(place.b + 6, 0, 1, 0);
    g.rotate(place.c, 0, 0, 1);
    if (!freecard && run == 1 && active) g.translate(0, -e2 / 502, 0);
    g.translate((px + width / 2) / 502, -(py + height / 2) / 502, pz / 502);
    // The turns pivot 0.65 card heights from the centre: before them for the far stacks,
    // after them for the near ones; a card changing between the two hands the pivot over
    // at half its flight.
    const int farlimit = tg::war() ? 3 : 10;
    const bool farstack = stack > farlimit;
    const bool tofar = active ? std::abs(mo.tostack) > farlimit : farstack;
    const float q2 = std::clamp(2 * progress, 0.0f, 1.0f);
    const float pivot = 0.65f * height / 502;
    float before = 0, after = 0;
    if (farstack && (!active || tofar)) before = 1;
    else if (farstack) before = 1 - q2;
    else if (active && tofar) before = q2;
    if (!farstack && (!active || !tofar)) after = 1;
    else if (farstack && active && !tofar) after = q2;
    else if (!farstack) after = 1 - q2;
    if (before != 0) g.translate(0, pivot * before, 0);
    g.rotate(t3, 0, 0, 1);
    g.rotate(t1, 1, 0, 0);
    g.rotate(t2, 0, 1, 0);
    if (active && mo.curve > 0) {
      const float sp = std::sin(kPi * progress);
      g.translate(0, 0, -sp * sp * 0.65f * height / 502 * static_cast<float>(mo.curve) / 14);
    }
    if (after != 0) g.translate(0, pivot * after, 0);
    if (back) g.rotate(180, 0, 1, 0);
    if (tg::skat() && istopview() && (stack == 2 || stack == 3) && showhandopen(stack))
      g.rotate(active && mo.tostack == 12 ? 198 * (1 - progress) : 198.0f, 0, 1, 0);
    g.translate(-width / 994, -(height + e1) / 994, 0);

    // 10. Lighting.
    float sw = width, sh = height;
    if (mirror || drawlayer == 2) {
      g.disable(GL_LIGHTING);
    } else if (stack == 14) {
      g.disable(GL_LIGHTING);
      g.disable(GL_BLEND);
      sw = 178 * 0.36f;
      sh = 290 * 0.36f;
    } else if (stack == 17 && drawlayer == 0 && cardsunlit) {
      g.disable(GL_LIGHTING);
    } else if (!work.textured && work.backside) {
      g.disable(GL_LIGHTING);  // the plain back keeps its colour without a picture
    } else {
      enablecap(GL_LIGHTING);
    }

    // 11. Sheet.
    TSheetCard c;
    c.width = sw;
    c.height = sh;
    c.corner = corner;
    c.bend = bq;
    c.falloff = bp;
    c.across = across;
    c.backside = back;
    const bool toflip = active && (mo.tostack == 11 || mo.tostack == 15) && !(mo.tostack <= -2 && mo.tostack >= -6);
    c.texflip = !tg::skat() && !tg::gofish() && ((stack == 11 || stack == 15) || toflip);
    if (tg::blackjack() && stack == 13) c.texflip = true;
    c.texture = texture == 0 ? TSheetCard::back
                : (texture == tex.plainface || texture == tex.back ||
                   std::find(tex.backs.begin(), tex.backs.end(), texture) != tex.backs.end() ||
                   std::find(tex.backreflections.begin(), tex.backreflections.end(), texture) !=
                       tex.backreflections.end())
                    ? TSheetCard::back
                    : TSheetCard::face;
    c.stack = stack;
    c.index = index;
    c.resting = !active;
    c.motionkind = mo.kind;
    c.name = selectionname;
    c.vertexcolour = mirror ? reflectioncolour : drawlayer == 2 || drawlayer == 1 ? nullptr : vertexcolour;
    if (drawlayer == 1) {
      c.r = c.g = c.b = 1;
    }
    drawsheet(c);

    // 12. Decorations: depth test, texturing and blending back; the shadow volume.
    g.depthfunc(GL_LEQUAL);
    g.disable(GL_TEXTURE_2D);
    g.disable(GL_BLEND);
    if (drawlayer == 2) shadowvolume(c);
  }
  if (mirror) g.blendfunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace glu
