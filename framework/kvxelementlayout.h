#pragma once
// What the element drawing decides before anything reaches GL: the picture of a label or
// button, the symbol labels, the lines of a wrapped text line, the group frame's size, which
// arrows and bars a list shows, the cells of a multi-column list or score table (with the
// spill of a hovered cell into the rows below) and the shown part of a text field. The
// drawing code (framework/gl/kvxelementdraw.cpp, framework/gl/kvxlistdraw.cpp) puts the
// results on screen.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/kvxelement.h"
#include "framework/kvxtextlayout.h"

namespace korvex {

class TKVXApplication;

// --- labels and buttons ----------------------------------------------------------------------

// The bitmap font element e's texts are drawn in: 3 for a label, 0 for a dialog's title, a
// group frame's caption and a text line of style 31, else 2.
int32_t elementfont(const TKVXElement& el, int32_t e);

// A button that shows no picture but the turning focus marker (styles 8 and 11).
inline constexpr int32_t kMarkerOnly = -1000;
// Styles whose picture is an icon cell of fixed size (32 high).
bool iconstyle(const TKVXElement& el);
// The picture of a label or button (type 0 or 10) with caption c, read from the picture
// slots of `app`: a sheet cell, a texture, a negative untextured quad, or kMarkerOnly.
int32_t elementpicture(const TKVXApplication& app, const TKVXElement& el, const std::string& caption);
// The width of an icon cell on screen for the screen aspect A.
int32_t iconwidth(double aspect);

// A symbol label (a style-12 button): the character it shows and where its text goes.
struct TSymbolLabel {
  std::string text;
  float tx = 0.0f, ty = 0.0f;
};
// From the caption and the text anchor (tx, ty); `skat`: the running game's look places the
// symbols as in Skat's panel (TGameLook::skatsymbols).
TSymbolLabel symbollabel(const std::string& caption, float tx, float ty, float u, bool skat);

// Where a label's or button's caption c goes from its text anchor (tx, ty): low elements (35
// high or less) centre a label's caption and put a button's just left of the anchor (a button
// shows no "?"); taller ones, and captions beginning with "!", are centred, or start right of
// an icon. Symbol labels (style 12) are resolved first.
struct TCaptionPlace {
  std::string text;
  float x = 0.0f, y = 0.0f;
  bool drawn = true;
};
TCaptionPlace captionplace(const TKVXApplication& app, const TKVXElement& el, const std::string& c, float tx,
                           float ty);

// --- text lines, titles and group-frame captions ----------------------------------------------

// The lines of a wrapped caption: at most round(wrapwidth / 1.22) characters each, broken
// after a blank (not before character 128 or "$"), or at a CR, which stays with its line.
// `oneline` keeps the caption whole. An empty caption has no lines.
std::vector<std::string> wraplines(const std::string& text, int32_t wrapwidth, bool oneline);

// A group frame's height as drawn: 1 or less becomes 150.
int32_t groupheight(int32_t height);
// The surface style of a group frame: 3 for a wide frame whose caption fits, else 4.
int32_t groupstyle(int32_t width, size_t captionlength);
// Where a group frame or a tab control draws its surface, in the dialog's units: a group
// frame from 20 below its caption's place, a tab page from 20 above its own place down past
// its height. A tab control of no size only holds pages (they are switched from outside)
// and draws nothing: its rectangle is empty.
struct TFrameRect {
  int32_t x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};
TFrameRect framerect(const TKVXElement& el);

// --- lists ------------------------------------------------------------------------------------

// Arrows and the vertical bar of a list are shown only while it has rows hidden.
bool listscrolls(const TKVXElement& list);
// The thumb length of a list's vertical bar.
int32_t vbarthumb(const TKVXElement& list);

// One text of a multi-column list or score table, as the drawing hands it to drawtext.
struct TGridText {
  std::string text;
  float x = 0.0f, y = 0.0f;
  float scale = 1.0f;
  float alpha = 1.0f;   // times the element's alpha
  uint8_t kind = 2;
  int32_t width = 0;    // width limit (0 none) counted from `left`
  int32_t left = -1;
  bool reveal = false;
  std::string mask;
  int32_t font = 2;     // the font the text starts in
  int32_t string = 0;   // the list string it comes from (0 for a spilled line)
  int32_t row = 0;      // 0 header, 1.. body, -1 footer
  int32_t column = 0;
};

// Everything a list of type 15 draws at (X, Y), in drawing order. Reads the list's strings,
// data text and options from `app`; `pointer` decides which cut cell reveals its rest.
std::vector<TGridText> gridtexts(const TKVXApplication& app, int32_t dialog, int32_t element, int32_t X, int32_t Y,
                                 const TTextPointer& pointer);

// The part of a picture strip a picture selector shows for picture `top` of `count`: the
// texture's s range and its row for drawstripcell (0 the whole height; with six pictures or
// more, 2 the upper half holding pictures 1 .. count / 2, 1 the lower half holding the rest).
struct TStripCell {
  float s0 = 0.0f, s1 = 0.0f;
  int32_t row = 0;
};
TStripCell stripcell(int32_t top, int32_t count);

// Whether a game shrinks the columns of its lists (0, 2, 3 and 4 with five players or more);
// the application answers the player count through this hook.
int32_t gridcolumnwidth(const TKVXApplication& app, const TKVXElement& list);

// --- text fields ------------------------------------------------------------------------------

// The part of a text field's caption that shows, and whether it is cut at its end.
struct TFieldPart {
  std::string part;
  bool cut = false;
  int32_t topindex = 0;  // TopIndex after the draw
};
// Caption c from TopIndex + 1 on, at most `visiblechars` characters, shortened until it fits
// the field's width limit (textwidth x 11.5 + 18, + 4 when scrolled, against wrapwidth x 0.92).
TFieldPart fieldpart(const std::string& caption, int32_t topindex, int32_t visiblechars, int32_t wrapwidth);

}  // namespace korvex
