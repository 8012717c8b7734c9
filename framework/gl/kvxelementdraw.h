#pragma once
// The drawing of each element type, called by the dialog renderer with the state worked out
// for this frame. Labels, buttons, text
// lines, check boxes, group frames and tab controls are in kvxelementdraw.cpp; lists,
// selectors, arrows, bars and text fields in kvxlistdraw.cpp.
#include "framework/kvxrender.h"

namespace korvex {
class TKVXApplication;
}

namespace korvex::elementdraw {

// One element by its type; types without a look (2, 3, 5, 6, 11, 16) draw nothing.
void drawelement(TKVXApplication& app, const TElementDraw& st);

void drawbutton(TKVXApplication& app, const TElementDraw& st);    // types 0 and 10
void drawtextline(TKVXApplication& app, const TElementDraw& st);  // type 1, and a group frame's caption
void drawcheckbox(TKVXApplication& app, const TElementDraw& st);  // type 4
void drawgroup(TKVXApplication& app, const TElementDraw& st);     // type 18
void drawtabs(TKVXApplication& app, const TElementDraw& st);      // type 19

void drawlistrows(TKVXApplication& app, const TElementDraw& st);  // types 13 and 15
void drawscrolltext(TKVXApplication& app, const TElementDraw& st);  // type 14
void drawselector(TKVXApplication& app, const TElementDraw& st);  // type 17
void drawarrow(TKVXApplication& app, const TElementDraw& st);     // type 7
void drawvbar(TKVXApplication& app, const TElementDraw& st);      // type 8
void drawhbar(TKVXApplication& app, const TElementDraw& st);      // type 9
void drawtextfield(TKVXApplication& app, const TElementDraw& st);  // type 12

// The alpha of a pulsing highlight: a x (0.8 + 0.2 x sin(2 x slot 2 degrees)).
float pulsing(const TKVXApplication& app, float a);
// The white highlight quad over a rectangle.
void highlight(TKVXApplication& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t state, float a);

}  // namespace korvex::elementdraw
