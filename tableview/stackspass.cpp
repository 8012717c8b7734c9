// The stacks pass. The card drawing with faces, backs, labels and the draw order of the
// stacks is its own unit still to come; until then every card is drawn as a plain sheet of
// the card mesh at its place: the face side light, the back side dark, mirrored in the
// mirror layer and as a shadow volume in the shadow layer.
#include <GL/gl.h>

#include "core/central.h"
#include "core/glu.h"
#include "tableview/cardsheet.h"
#include "tableview/framepasses.h"
#include "tableview/glcalls.h"
#include "tableview/tableenv.h"
#include "tableview/tablegames.h"
#include "tableview/tablegeometry.h"
#include "tableview/tablelayout.h"
#include "tableview/tableview.h"

namespace glu {

namespace tg = tablegame;

namespace {

// The camera, the mirror transform and the stack's place (the card drawing's first steps).
void cardmatrix(int stack, int index, const typen::TCardPlace& pos, float w, float h) {
  auto& g = gl();
  setcamera();
  g.translate(-1.196f, -0.285f, -2.6f);
  const bool mirror = drawlayer == 4;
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
  g.rotate(35, 1, 0, 0);
  if (mirror) g.translate(-0.008f, 1.105f, -0.02f);
  const TTablePlace p = kvx_getplayerpos(stack, index);
  g.translate(p.x / 502, -p.y / 502, p.z / 502);
  g.rotate(p.a - 10, 1, 0, 0);
  g.rotate(p.b + 6, 0, 1, 0);
  g.rotate(p.c, 0, 0, 1);
  g.translate((pos.x + w / 2) / 502, -(pos.y + h / 2) / 502, pos.z / 502);
  // The turns pivot 0.65 card heights from the centre: before them for the far stacks,
  // after them for the near ones (the seats' hands).
  const bool far = stack > (tg::war() ? 3 : 10);
  const float pivot = 0.65f * h / 502;
  if (far) g.translate(0, pivot, 0);
  g.rotate(pos.turnz, 0, 0, 1);
  g.rotate(pos.turnx, 1, 0, 0);
  g.rotate(pos.turny, 0, 1, 0);
  if (!far) g.translate(0, pivot, 0);
}

void drawcardsheet(int stack, int index) {
  const typen::TCardSlot slot = slotplace(stack, index, 0);
  if (slot.card.rank == 0) return;
  auto& g = gl();
  TSheetCard c;
  c.width = 178 * 0.99f;
  c.height = 290 * 0.91f;
  if (tg::schafkopf()) {
    c.width *= 0.98f;
    c.height *= 1.02f;
  }
  c.stack = stack;
  c.index = index;
  c.resting = slot.motion.active == 0;
  c.motionkind = slot.motion.kind;
  c.across = slot.pos.flip == 1;
  c.falloff = slot.pos.draw[kfalloff];
  c.bend = slot.pos.draw[kbend];
  c.name = static_cast<unsigned>(stack * (stack >= 11 && stack <= 17 ? 200 : 100) + index);
  c.shade = 0.12f;
  const float refl = static_cast<float>(tableenv().reflection) / 99.0f;
  c.reflow = refl * 1.6f;
  c.refhigh = 0.0f;
  cardmatrix(stack, index, slot.pos, c.width, c.height);
  // The side that faces the eye: the sheet's own +z axis against the way to the eye.
  double m[16];
  g.getmodelview(m);
  const double facing = -(m[8] * m[12] + m[9] * m[13] + m[10] * m[14]);
  c.backside = facing < 0;
  if (drawlayer == 2) c.backside = false;
  if (c.backside) {
    g.rotate(180, 0, 1, 0);
    c.r = 0.55f;
    c.g = 0.12f;
    c.b = 0.14f;
  } else {
    c.r = 0.97f;
    c.g = 0.96f;
    c.b = 0.92f;
  }
  g.translate(-c.width / 994, -c.height / 994, 0);
  drawsheet(c);
  if (drawlayer == 2 && istopresting(stack, index)) shadowvolume(c);
}

}  // namespace

void drawstacks(int only) {
  auto& g = gl();
  g.note("stacks", only, drawlayer);
  if (drawlayer != 2) {
    g.disable(GL_TEXTURE_2D);
    g.disable(GL_LIGHTING);
    g.disable(GL_CULL_FACE);
    if (drawlayer == 4) {
      enablecap(GL_BLEND);
      g.blendfunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
      g.disable(GL_BLEND);
    }
  }
  const int last = 10 + (pilepasses > 0 ? pilepasses : 0);
  for (int s = 1; s <= typen::maxstacks; ++s) {
    if (only != 0 && s != only) continue;
    if (only == 0 && (s == 17 || s > last)) continue;
    const int n = stackat(s).anz;
    for (int b = 1; b <= n; ++b) drawcardsheet(s, b);
  }
  if (drawlayer != 2) enablecap(GL_TEXTURE_2D);
}

}  // namespace glu
