// Card drawing: state, matrix, flight interpolation, colours per vertex, then the sheet.
#include "tableview/carddraw.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/envparam.h"
#include "core/glu.h"
#include "core/outside.h"
#include "core/ingamepanel.h"
#include "core/outside.h"
#include "core/tablelook.h"
#include "framework/korvex.h"
#include "tableview/cardmotion.h"
#include "tableview/cardsheet.h"
#include "tableview/cardtextures.h"
#include "tableview/framepasses.h"
#include "tableview/glcalls.h"
#include "tableview/hoverfade.h"
#include "tableview/meldeffects.h"
#include "tableview/picking.h"
#include "tableview/plates.h"
#include "tableview/tableenv.h"
#include "tableview/tablegeometry.h"
#include "tableview/tablelayout.h"
#include "tableview/tableview.h"
#include "tableview/viewstate.h"

namespace glu {


namespace {

constexpr float kPi = 3.14159265f;

const korvex::TKVXApplication* app() { return central::links().app; }
int detaillevel() { return app() ? app()->appopt.detail3d : 0; }
bool shadowsoff() { return !app() || app()->appopt.shadows == 0 || app()->appopt.noeffects; }
bool reflectionoff() { return !app() || app()->appopt.reflections == 0; }
float lasttrickalpha() { return central::view().lasttrickalpha(); }
int fadeoption() { return central::options().fade(); }
const central::TCardLook& look() { return central::tablelook().cards; }


// Colour per vertex outside the mirror and shadow layers, from the texture coordinates.
void vertexcolour(float s, float t) {
  const TCardWork& c = tvs().card;
  const central::TCardLook& cl = *c.look;
  const float w = c.w, k = c.k;
  float g;
  if (shadowsoff())
    g = 1 - (1.08f - t) * k * (cl.shade == central::TCardShade::soft ? 0.15f : 0.25f);
  else if (cl.shade == central::TCardShade::soft)
    g = 1 - (1.08f - t) * k * 0.12f;
  else if (cl.shade == central::TCardShade::felt) {
    const float g0 = (1.08f - t) * k;
    g = 1 - g0 * g0 * (c.stack == 1 ? 0.3f : 0.22f) / 38 * static_cast<float>(tableenv().gray - 12);
  } else
    g = 1 - (1.08f - t) * k * 0.2f;
  float cc = 1;
  if (!central::cg().gs.tutorial && cl.deepdim) cc = 1.28f * w - 0.22f;
  float r = g, gg = g, b = g, a = 1;
  const float light = (1 - s) * 0.35f + t * 0.65f;
  if (tvs().drawlayer == 0) {
    if (c.stack == 12) {
      if (cl.evenlylittrick)
        g = g * light * 0.5f + (g + light) * 0.1f + 0.4f;
      else
        g = g * light * 0.4f + (g + light) * 0.1f + 0.55f;
      g = (cc + 0.1f) * g;
      a = cc;
      // A meld that fades grows darker, never transparent.
      if (cl.meldeffects && w < 1) {
        const float w2 = 1 - (1 - w) * 1.35f;
        g = g * w2 * 0.8f + (g + w2) * 0.1f;
      }
    } else if (c.stack != 1) {
      const int fade = fadeoption();
      if (fade == 2 || w >= 1) {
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
  if (cl.brighttrick && c.stack == 12) {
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
  const TCardWork& c = tvs().card;
  const central::TCardLook& cl = *c.look;
  const float ra = static_cast<float>(tableenv().reflection) / 99;
  float alpha = ra * c.upper * x + ra * c.lower * (1 - x);
  if (c.fadeflag) alpha = alpha * 2 - 1;
  alpha = std::max(alpha, 0.0f);
  if (cl.trickmirror) {
    if (c.stack == 12 || (c.moving && c.tostack == 12)) {
      alpha = c.reference ? std::min(0.2f - 0.18f * x, alpha * 0.3f - 0.28f * x)
                          : std::min(0.13f - 0.18f * x, alpha * 0.22f - 0.28f * x);
    } else {
      alpha = std::min(0.3f, 0.8f * alpha);
    }
  }
  if (cl.mirrorcap) alpha = cl.mirrorcap(central::TMirrorCard{c.stack, c.moving, c.tostack}, alpha);
  if (c.moving && c.tostack == -1) alpha = std::min(alpha, 0.1f);
  if (cl.faintplainmirror && c.plain) alpha = std::min(alpha, 0.025f);
  float r = 1, g = 1, b = 1;
  if (!c.textured && c.backside) {
    r = kPlainBack[0];
    g = kPlainBack[1];
    b = kPlainBack[2];
  }
  gl().color(r, g, b, std::max(alpha, 0.0f));
}

// The reflection's alphas at the card's ends (the mirror layer, before each run's sheet).
void reflectionends(const typen::TCardSlot& slot, float z, float y) {
  TCardWork& c = tvs().card;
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

namespace {

// A far stack's card turns about a point this many card heights above its place; its centre
// lies half a height below that point, so its lower edge lies (1 - kPivot) heights below the
// place.
constexpr float kPivot = 0.65f;

// One call of drawcard: its card, then what the steps before worked out.
struct TCardCall : TCardDraw {
  bool freecard = false;
  typen::TCardSlot slot{};
  bool active = false, flight = false, mirror = false;
  float progress = 0;
  bool glides = false;     // a meld card gliding with a pending lay-off
  bool underlay = false;   // the first run draws the meld's underlay
};

// Where one run draws the card: its placement, turns and bend, and the stack's place.
struct TCardPose {
  float px, py, pz, t1, t2, t3, bq, bp;
  bool across;
  float e1 = 0, e2 = 0;
  TTablePlace place{};
};

// Size: the card size option, the game's card shape and the side view's table stack.
void cardsize(TCardCall& k) {
  const typen::TCardMotion& mo = k.slot.motion;
  const central::TCardLook& cl = *tvs().card.look;
  const float scale = central::cg().gs.cardscale > 0 ? central::cg().gs.cardscale : 1.0f;
  k.width *= scale * 0.99f;
  k.height *= scale * 0.91f;
  k.width *= cl.widthscale;
  k.height *= cl.heightscale;
  if (issideview() && !k.freecard) {
    const bool pile12 = k.stack == 12;
    const bool toward12 = k.stack >= 1 && k.stack <= 4 && k.index <= 10 && k.active && mo.tostack == 12;
    if (pile12 || toward12) {
      float gg = pile12 ? (k.active ? 1 - k.progress : 1.0f) : k.progress;
      // Who played the card: the trick's seat tags are not kept per slot here, so the seat on
      // turn stands in for a card on its way and the slot's source stack for a resting one.
      const int player = pile12 ? (mo.fromstack > 0 ? mo.fromstack : 0) : k.stack;
      const float f = player == 1 ? 0.8f : 1.0f;
      if (player == 3) gg *= 1.2f;
      k.width *= 1 + 0.105f * gg;
      k.height *= 1 + 0.385f * f * gg;
    }
  }
  if (detaillevel() == 1) k.corner *= 0.5f;
}

// Texture and selection; the working values the colours per vertex read.
void cardtexture(TCardCall& k) {
  auto& g = gl();
  const typen::TCardMotion& mo = k.slot.motion;
  const central::TCardLook* cl = tvs().card.look;
  tvs().card = TCardWork{};
  tvs().card.look = cl;
  tvs().card.stack = k.stack;
  tvs().card.index = k.index;
  tvs().card.moving = k.active;
  tvs().card.progress = k.progress;
  tvs().card.tostack = mo.tostack;
  const TCardTextures& tex = cardtextures();
  if (tvs().pick.active) {
    g.disable(GL_TEXTURE_2D);
    k.texture = 0;
    g.loadname(tvs().selectionname);
  } else if (k.texture != 0) {
    g.loadname(tvs().selectionname);
    enablecap(GL_TEXTURE_2D);
    if (k.mirror && k.texture == tex.back && k.stack >= 2 && k.stack <= playercount() && tableenv().ref_weg <= 55) {
      const int b = std::clamp(envparam().back, 1, 9);
      if (tex.backreflections[b] != 0) k.texture = tex.backreflections[b];
    }
    g.bindtexture(static_cast<unsigned>(k.texture));
    g.color(1, 1, 1, std::clamp(tvs().coloralpha, 0.0f, 1.0f));
  } else {
    g.loadname(tvs().selectionname);
    g.disable(GL_TEXTURE_2D);
  }
  tvs().card.textured = k.texture != 0;
  tvs().card.plain = k.texture != 0 && k.texture == tex.plainface;
  tvs().card.backside = k.mirror ? !k.backside : k.backside;
  // Headless the back has no picture: the back call is told by its side.
  if (k.texture == 0 && !k.mirror) tvs().card.backside = k.backside;
}

// Dim, and the shade factor.
void carddimshade(const TCardCall& k) {
  const typen::TCardMotion& mo = k.slot.motion;
  const bool meld = k.stack == 12 && tvs().card.look->meldeffects && !k.freecard;
  if (k.texture != 0 && !tvs().pick.active && meld) {
    // The melds fade by the hover of the seat on turn (the meld table's cards have no hot
    // spots of their own); a fading card's mirror image fades with it.
    const float w = meldfadealpha(k.index, k.dim);
    if (w < 1) {
      enablecap(GL_BLEND);
      tvs().card.w = w;
      tvs().card.fadeflag = k.mirror;
    }
  } else if (k.texture != 0 && !tvs().pick.active && k.dim && !(k.stack == 1 && tvs().card.look->handundimmed)) {
    enablecap(GL_BLEND);
    tvs().card.w = 0.6f + 0.4f * hoverlevel(k.stack, k.index);
  }
  if (tvs().drawlayer == 0) {
    const int pc = playercount();
    tvs().card.k = k.stack >= 1 && k.stack <= pc ? 1.0f : 0.0f;
    if (k.active && mo.tostack != k.stack && mo.tostack != -k.stack) {
      if (mo.tostack >= -pc && mo.tostack <= pc)
        tvs().card.k = k.progress;
      else if (k.stack >= -pc && k.stack <= pc)
        tvs().card.k = 1 - k.progress;
    }
  }
}

// Mirror layer.
void cardmirrorlayer(TCardCall& k) {
  if (!k.mirror) return;
  auto& g = gl();
  enablecap(GL_BLEND);
  g.color(1, 1, 1, 0.5f);
  // No picture on purpose (the talon's bottom card): only depth. Without any loaded card
  // pictures the card is mirrored in its plain colours.
  if (k.texture == 0 && cardtextures().back != 0) {
    g.disable(GL_TEXTURE_2D);
    g.blendfunc(GL_ZERO, GL_ONE);
  }
  if (issideview() && tvs().card.look->sidetablemirrorlengthwise && k.stack == 12) k.bendacross = false;
}

// The card as the game's per-card hooks see it.
central::TCardOnTable cardontable(const TCardCall& k) {
  central::TCardOnTable on;
  on.stack = k.stack;
  on.index = k.index;
  on.moving = k.active;
  on.flight = k.flight;
  on.progress = k.progress;
  on.tostack = k.slot.motion.tostack;
  on.toindex = k.slot.motion.toindex;
  on.backside = k.backside;
  if (tvs().card.look && tvs().card.look->seatpeek) {
    const int to = std::abs(on.tostack);
    on.seathover = seathoverfade(on.stack >= 1 && on.stack <= 6 ? on.stack : on.moving && to >= 1 && to <= 6 ? to : 0);
  }
  return on;
}

// The game's peek and glide on the run's pose.
void cardpergame(const TCardCall& k, TCardPose& p, int run) {
  const central::TCardLook& cl = *tvs().card.look;
  if (k.freecard || (!cl.peek && !cl.glide)) return;
  const central::TCardOnTable on = cardontable(k);
  if (cl.peek) {
    const central::TCardNudge n = cl.peek(on);
    p.py += n.y;
    p.pz += n.z;
    p.t1 += n.turn1;
    p.bq += n.bend;
  }
  float x = 0, y = 0, z = 0;
  if (run == 1 && cl.glide && cl.glide(on, x, y, z)) {
    p.place.x = x;
    p.place.y = y;
    p.place.z = z;
  }
}

// The rise and rock the game asks for (or its meld owner's hovered label), right after the
// card's turns. A lifted card shows at least 3 f of its alpha.
void cardlift(const TCardCall& k, int run) {
  const central::TCardLook& cl = *tvs().card.look;
  if (k.freecard) return;
  float f = 0;
  const bool meld = k.stack == 12 && cl.meldeffects;
  if (meld)
    f = meldliftlevel(k.index, k.active, run == 0 && k.underlay);
  else if (cl.lift)
    f = cl.lift(cardontable(k));
  if (f <= 0) return;
  tvs().card.w = std::max(tvs().card.w, std::min(3 * f, 1.0f));
  auto& g = gl();
  if (meld && meldliftalongy())
    g.translate(0, 16 * f / 502, 0);
  else
    g.translate(0, 0, 16 * f / 502);
  g.rotate(std::sin(tvs().idleangle / 18 * kPi) * f * 2.2f, 1, 0, 0);
}

// The game's labels of the card, in the plain layer after its sheet, scaled with the card
// size.
void cardlabels(const TCardCall& k) {
  const central::TCardLook& cl = *tvs().card.look;
  if (k.freecard || (!cl.labels && !cl.meldeffects) || tvs().drawlayer != 0 || k.mirror || tvs().pick.active) return;
  std::vector<central::TCardLabel> labels;
  const central::TCardOnTable on = cardontable(k);
  if (cl.labels) cl.labels(on, labels);
  meldownerlabel(on, labels);
  if (labels.empty()) return;
  auto& g = gl();
  TPlateCalls& pc = platecalls();
  const float cardscale = central::cg().gs.cardscale > 0 ? central::cg().gs.cardscale : 1.0f;
  const float s = cardscale * 0.5f + 0.5f;
  constexpr float u = 1.0f / 639;
  pc.scale(s, s, s);
  for (const central::TCardLabel& l : labels) {
    g.pushmatrix();
    // A label over the cards starts from the card's middle.
    if (l.overcards) g.translate(k.width / 994 / s, k.height / 994 / s, 0);
    for (const central::TLabelStep& st : l.steps) {
      if (st.turn) g.rotate(st.angle, st.x, st.y, st.z);
      else g.translate(st.x * u, st.y * u, st.z * u);
    }
    if (l.scale != 1.0f) pc.scale(l.scale, l.scale, l.scale);
    if (l.overcards) {
      TOverLabel o;
      g.getmodelview(o.frame);
      o.text = l.text;
      tvs().overlabels.push_back(std::move(o));
    } else {
      draw3dtext(l.text, l.kind, false, 1.0f);
    }
    g.popmatrix();
  }
  pc.scale(1 / s, 1 / s, 1 / s);
}

// In the side view the melds stand upright on the table top (the meld table turns them up):
// a card's lower edge lies (1 - pivot) card heights below its place, so the card is lifted
// by that much, and a little more for the meld's wobble, which turns and shifts its corners
// by a few units. A card flying to a meld rises as it arrives, one leaving sinks as it goes.
float standinglift(const TCardCall& k) {
  if (k.freecard || !issideview() || !central::cg().gs.meldview) return 0;
  const typen::TCardMotion& mo = k.slot.motion;
  float f = 0;
  const bool tomelds = std::abs(mo.tostack) == 12;
  if (k.stack == 12) f = k.flight && !tomelds ? 1 - k.progress : 1;
  else if (k.flight && tomelds) f = k.progress;
  constexpr float wobbleroom = 8;
  return f * ((1 - kPivot) * k.height + wobbleroom);
}

// The run's pose: at rest, or in flight between the stacks' places, or moved by the
// motion's offsets.
TCardPose cardpose(const TCardCall& k, int run) {
  const typen::TCardMotion& mo = k.slot.motion;
  TCardPose p{k.x, k.y, k.z, k.turn1, k.turn2, k.turn3, k.bend, k.bendfalloff, k.bendacross};
  if (!k.freecard) p.place = kvx_getplayerpos(k.stack, k.index);
  if (run == 1 && k.active) {
    if (k.flight) {
      const TFlightFractions fr = flightfractions(k.progress, mo.path);
      p.px = mo.offset[0];
      p.py = mo.offset[1];
      p.pz = mo.offset[2];
      p.t1 = mo.turna;
      p.t2 = mo.turnb;
      p.t3 = mo.turnc;
      p.across = mo.bendaxis != 0;
      p.bq = mo.bendq;
      p.bp = mo.bendp;
      p.e1 = mo.heightoff;
      p.e2 = mo.lift;
      const int src = mo.fromstack != 0 ? mo.fromstack : k.stack;
      const int srci = mo.fromstack != 0 ? mo.fromindex : k.index;
      const TTablePlace to = kvx_getplayerpos(mo.tostack, mo.toindex);
      const TTablePlace from = kvx_getplayerpos(src, srci);
      p.place.x = to.x * fr.a + from.x * (1 - fr.a);
      p.place.y = to.y * fr.a + from.y * (1 - fr.a);
      p.place.z = to.z * fr.a + from.z * (1 - fr.a);
      p.place.a = to.a * fr.b + from.a * (1 - fr.b);
      p.place.b = to.b * fr.b + from.b * (1 - fr.b);
      p.place.c = to.c * fr.b + from.c * (1 - fr.b);
      // A card laid off onto a meld arcs in over the cards that make room for it.
      p.pz += meldflightrise(src, srci, mo.tostack, k.slot.card, fr.a);
    } else {
      p.px += mo.offset[0];
      p.py += mo.offset[1];
      p.pz += mo.offset[2];
      p.t1 += mo.turna;
      p.t2 += mo.turnb;
      p.t3 += mo.turnc;
      p.bq += mo.bendq;
      p.bp += mo.bendp;
    }
  }
  cardpergame(k, p, run);
  TMeldGlide glide;
  if (k.glides && meldglide(k.index, run == 0 && k.underlay, glide)) {
    p.place = glide.place;
    if (glide.receiving) {
      p.px = glide.x;
      p.py = glide.y;
      p.pz = glide.z;
    }
  }
  p.py -= standinglift(k);
  return p;
}

// The model-view matrix up to the stack's place: the camera, the mirror transform and a
// swinging card's sway.
void cardcamera(const TCardCall& k, int run) {
  auto& g = gl();
  const typen::TCardMotion& mo = k.slot.motion;
  setcamera();
  g.translate(-1.196f, -0.285f, -2.6f);
  if (k.mirror) {
    g.rotate(issideview() ? -65.0f : istopview() ? -119.5f : -70.0f, 1, 0, 0);
    g.rotate(9.6f, 1, 0, 0);
    if (issideview() && tvs().card.look->sidemirrortilt) {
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
  if (run == 1 && k.active && mo.swing == 1 && k.progress > 0.2f && k.progress <= 1) {
    const TTablePlace src = kvx_getplayerpos(mo.fromstack != 0 ? mo.fromstack : k.stack, 1);
    const float w = std::sin((k.progress - 0.2f) / 4 * 5 * 3.14f);
    g.translate(w * (620 - src.x) / 3 * (1.5f - k.progress) / 502, 0, 0);
    const float v = -w * (600 + src.z) / 1.5f * (1.5f - k.progress);
    g.translate(0, -v / 2008, v / 502);
  }
}

// The model-view matrix from the stack's place to the card's corner: the place, the
// card's turns about their pivot, the flight's curve and the side shown.
void cardmatrix(const TCardCall& k, const TCardPose& p, int run) {
  auto& g = gl();
  const typen::TCardMotion& mo = k.slot.motion;
  const central::TCardLook& cl = *tvs().card.look;
  const bool active = k.active;
  const float progress = k.progress, height = k.height, width = k.width;
  g.rotate(35, 1, 0, 0);
  if (k.mirror) g.translate(-0.008f, 1.105f, -0.02f);
  g.translate(p.place.x / 502, -p.place.y / 502, p.place.z / 502);
  g.rotate(p.place.a - 10, 1, 0, 0);
  g.rotate(p.place.b + 6, 0, 1, 0);
  g.rotate(p.place.c, 0, 0, 1);
  if (!k.freecard && run == 1 && active) g.translate(0, -p.e2 / 502, 0);
  g.translate((p.px + width / 2) / 502, -(p.py + height / 2) / 502, p.pz / 502);
  // The turns pivot 0.65 card heights from the centre: before them for the far stacks,
  // after them for the near ones; a card changing between the two hands the pivot over
  // at half its flight.
  const int farlimit = cl.farstack;
  const bool farstack = k.stack > farlimit;
  const bool tofar = active ? std::abs(mo.tostack) > farlimit : farstack;
  const float q2 = std::clamp(2 * progress, 0.0f, 1.0f);
  const float pivot = kPivot * height / 502;
  float before = 0, after = 0;
  if (farstack && (!active || tofar)) before = 1;
  else if (farstack) before = 1 - q2;
  else if (active && tofar) before = q2;
  if (!farstack && (!active || !tofar)) after = 1;
  else if (farstack && active && !tofar) after = q2;
  else if (!farstack) after = 1 - q2;
  if (before != 0) g.translate(0, pivot * before, 0);
  g.rotate(p.t3, 0, 0, 1);
  g.rotate(p.t1, 1, 0, 0);
  g.rotate(p.t2, 0, 1, 0);
  if (active && mo.curve > 0) {
    const float sp = std::sin(kPi * progress);
    g.translate(0, 0, -sp * sp * 0.65f * height / 502 * static_cast<float>(mo.curve) / 14);
  }
  if (after != 0) g.translate(0, pivot * after, 0);
  cardlift(k, run);
  if (k.backside) g.rotate(180, 0, 1, 0);
  if (cl.openhandsturned && istopview() && (k.stack == 2 || k.stack == 3) && showhandopen(k.stack))
    g.rotate(active && mo.tostack == 12 ? 198 * (1 - progress) : 198.0f, 0, 1, 0);
  g.translate(-width / 994, -(height + p.e1) / 994, 0);
}

// Lighting; the sheet's size (the wish card of stack 14 is drawn small).
void cardlighting(const TCardCall& k, float& sw, float& sh) {
  auto& g = gl();
  sw = k.width;
  sh = k.height;
  if (k.mirror || tvs().drawlayer == 2) {
    g.disable(GL_LIGHTING);
  } else if (k.stack == 14) {
    g.disable(GL_LIGHTING);
    g.disable(GL_BLEND);
    sw = 178 * 0.36f;
    sh = 290 * 0.36f;
  } else if (k.stack == 17 && tvs().drawlayer == 0 && (tvs().cardsunlit || lasttrickalpha() < 1.0f)) {
    // Unlit while the last-trick panel fades: the lit colour would drop the alpha, and the
    // cards would pop in while the panel's background fades.
    g.disable(GL_LIGHTING);
  } else if (!tvs().card.textured && tvs().card.backside) {
    g.disable(GL_LIGHTING);  // the plain back keeps its colour without a picture
  } else if (k.stack == 12 && tvs().card.look->meldeffects && tvs().card.w < 1) {
    g.disable(GL_LIGHTING);  // a fading meld shows its darker colour, which the light would cover
  } else {
    enablecap(GL_LIGHTING);
  }
}

// The sheet's description: size, bend, side, picture and its turn, colours per vertex.
TSheetCard cardsheet(const TCardCall& k, const TCardPose& p, float sw, float sh) {
  const typen::TCardMotion& mo = k.slot.motion;
  const central::TCardLook& cl = *tvs().card.look;
  const TCardTextures& tex = cardtextures();
  const int texture = k.texture;
  TSheetCard c;
  c.width = sw;
  c.height = sh;
  c.corner = k.corner;
  c.bend = p.bq;
  c.falloff = p.bp;
  c.across = p.across;
  c.backside = k.backside;
  const bool toflip =
      k.active && (mo.tostack == 11 || mo.tostack == 15) && !(mo.tostack <= -2 && mo.tostack >= -6);
  c.texflip = cl.turnedtalonpictures && ((k.stack == 11 || k.stack == 15) || toflip);
  if (cl.turnedstack != 0 && k.stack == cl.turnedstack) c.texflip = true;
  c.texture = texture == 0 ? TSheetCard::back
              : (texture == tex.plainface || texture == tex.back ||
                 std::find(tex.backs.begin(), tex.backs.end(), texture) != tex.backs.end() ||
                 std::find(tex.backreflections.begin(), tex.backreflections.end(), texture) !=
                     tex.backreflections.end())
                  ? TSheetCard::back
                  : TSheetCard::face;
  c.stack = k.stack;
  c.index = k.index;
  c.resting = !k.active;
  c.motionkind = mo.kind;
  c.name = tvs().selectionname;
  c.vertexcolour = k.mirror ? reflectioncolour : tvs().drawlayer == 2 || tvs().drawlayer == 1 ? nullptr : vertexcolour;
  if (tvs().drawlayer == 1) {
    c.r = c.g = c.b = 1;
  }
  return c;
}

// A card picture other than a back or the plain face.
bool showsface(int texture) {
  const TCardTextures& t = cardtextures();
  if (texture == 0 || texture == t.back || texture == t.plainface) return false;
  return std::find(t.backs.begin(), t.backs.end(), texture) == t.backs.end();
}

// The face of a table card goes into the face log (while it is on) in every layer the eye
// sees: the table, the mirror image and the overlay; its back too while the log takes backs.
void logface(const TCardCall& k) {
  TFaceLog& log = tvs().faces;
  const uint8_t layer = tvs().drawlayer;
  if (!log.on || k.freecard || layer == 1 || layer == 2 || layer == 3) return;
  const bool face = !k.backside && showsface(k.texture);
  if (!face && !log.backs) return;
  const typen::TCardMotion& m = k.slot.motion;
  log.faces.push_back({k.stack, k.index, k.active ? m.fromstack : 0, k.active ? m.tostack : 0, !face});
}

}  // namespace

void drawcard(const TCardDraw& card) {
  auto& g = gl();
  TCardCall k{card};
  const int stack = card.stack, index = card.index;
  const bool backside = card.backside;
  k.freecard = index < 0 || stack < 0;
  if (!k.freecard) k.slot = slotplace(stack, index, 0);
  // A meld card lies where the meld table puts it, whatever the table's layout left in its
  // slot (the layout lays stack 12 out as a trick).
  // While a lay-off opens a meld the meld cards glide (all but the card a joker exchange
  // takes away), each still at its meld place.
  k.glides = !k.freecard && stack == 12 && meldeffectson() && central::k12().layoffpending &&
             meldofslot(index) != 0 && !jokerexchangecard(index);
  if (k.glides) {
    TMeldGlide unused;
    meldglide(index, false, unused);  // the receiving meld's cards stop their own motions
    if (unused.receiving) k.slot.motion.active = 0;
  }
  if (!k.freecard && (atmeldplace(stack) || k.glides) && k.slot.pos.meldid >= 1) {
    const typen::TCardPlace& q = k.slot.pos;
    k.x = q.x, k.y = q.y, k.z = q.z;
    k.turn1 = q.turnx, k.turn2 = q.turny, k.turn3 = q.turnz;
    k.bend = q.draw[kbend], k.bendfalloff = q.draw[kfalloff];
  }
  const typen::TCardMotion& mo = k.slot.motion;
  k.active = !k.freecard && mo.active != 0;
  logface(k);
  k.flight = k.active && (mo.kind == mkFlight || mo.kind == mkTalon || mo.kind == mkGlide);
  k.progress = std::min(mo.progress, 1.0f);
  tvs().card.look = &look();
  // A card drawn without its picture (the probe of its place on the screen) has no underlay.
  k.underlay = !k.freecard && card.texture != 0 && meldunderlay(index, backside);

  cardsize(k);

  // Blending on; a free card plainly, the mirror layer's card turned over.
  if (k.freecard) tvs().drawlayer = 0;  // a free card is always drawn plainly: no mirror, shadow or pick layer
  enablecap(GL_BLEND);
  g.blendfunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  k.mirror = tvs().drawlayer == 4;
  if (k.mirror) k.backside = !k.backside;  // the mirror transform turns the card over

  cardtexture(k);
  carddimshade(k);
  cardmirrorlayer(k);

  // Two runs: the first only while picking a moving card (its resting place stays
  // pickable), the second always.
  for (int run = 0; run < 2; ++run) {
    const bool underlayrun = run == 0 && k.underlay;
    if (run == 0 && !(tvs().pick.active && k.active) && !underlayrun) continue;
    const TCardPose p = cardpose(k, run);
    if (k.mirror) reflectionends(k.slot, p.pz, p.py);
    cardcamera(k, run);
    cardmatrix(k, p, run);
    if (underlayrun) {
      // The meld's underlay, under the card, then the card's own state back.
      drawmeldunderlay(index, k.width);
      if (k.texture != 0) {
        enablecap(GL_TEXTURE_2D);
        g.bindtexture(static_cast<unsigned>(k.texture));
      }
      continue;
    }
    float sw, sh;
    cardlighting(k, sw, sh);
    const TSheetCard c = cardsheet(k, p, sw, sh);
    drawsheet(c);
    if (run == 1) cardlabels(k);

    // Decorations: depth test, texturing and blending back; the shadow volume.
    g.depthfunc(GL_LEQUAL);
    g.disable(GL_TEXTURE_2D);
    g.disable(GL_BLEND);
    if (tvs().drawlayer == 2) shadowvolume(c);
  }
  if (k.mirror) g.blendfunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace glu
