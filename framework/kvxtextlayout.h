#pragma once
// What the text drawing decides before anything reaches GL: the inline markup, the split
// into head and tail, the cut at the width limit with its ".." or handed-back rest, the
// colour of a text, and the geometry of the framework font's symbols and of the progress
// disc. The drawing code (framework/gl/kvxtextdraw.cpp) puts the result on screen.
//
// Markup inside a text (every other byte is a glyph):
//   30            the part after it is a second text, drawn first, to the right
//   "!" first     10 units lower and 1.3 times larger (only in a text without 30)
//   ">" first     not drawn at all (a rest handed back by a cut)
//   25, digit     switches the current font (`ui::fonts().curfont`); fonts that are not built are
//                 left alone; the byte after 25 is never drawn
//   24            the next character is a progress disc, everything after it dimmed
//   "#"           hides itself and the rest (24 and 25 still act)
//   5             a wide bar; other bytes below 31, 137 and 138 are framework symbols
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace korvex {

struct TKVXOptions;

inline constexpr char kMarkChar = 24;   // the next character is a progress disc
inline constexpr char kFontChar = 25;   // followed by a digit: a font switch
inline constexpr char kSplitChar = 30;  // the rest is a second text

// Text that comes from outside the program (names of players at other programs, chat
// lines, typed names) as a caption may show it: control bytes and the markup characters
// are removed ("#", "|" anywhere; "!" and ">" at the start), and a text that would mean
// something to the element code by itself ("_", the long-text marker) becomes empty. The
// result draws exactly the characters it holds, in the caption's own font and size.
std::string plaincaption(const std::string& text);

// Fonts a switch may name: the four that the start-up builds.
bool fontbuilt(int font);

// --- the layout of one drawtext call -------------------------------------------------------

struct TTextRequest {
  std::string text;
  float scale = 1.0f;
  float x = 0.0f, y = 0.0f;
  int32_t width = 0;   // 0 or less: no cutting
  int32_t left = -1;   // the space ends at left + width; -1 means 90
  bool reveal = false; // a cut text always hands its rest back
  std::string mask;    // "~" cuts anywhere and never reveals; "#" runs put boxes over the text
  uint8_t kind = 0;    // 11 measures only
};

// One text to draw (a head or a tail), after the prefix and the cut.
struct TTextPiece {
  std::string text;
  float scale = 1.0f;
  float x = 0.0f, y = 0.0f;
};

// Where the pointer is, in virtual units, and the display scale.
struct TTextPointer {
  int32_t x = -10000, y = -10000;
  float u = 1.0f;
  float letters = 1.0f;  // the width the letters are drawn at (narrower in a wide window)
};

// Runs the layout of a drawtext call: every tail first (through `draw`, in drawing order),
// then the head. `draw` is called only for pieces that are drawn (not of kind 11, not
// beginning with ">"); it may change the current font, which the next piece's measuring
// then sees, as it does on screen. Returns the head's rest: empty, or ">" followed by the
// cut-off characters when they are handed back.
std::string layouttext(const TTextRequest& request, const TTextPointer& pointer,
                       const std::function<void(const TTextPiece&)>& draw);

// The cut alone: `text` is shortened in place, the rest returned as layouttext would.
std::string cuttext(std::string& text, float scale, float x, float y, int32_t width, int32_t left, bool reveal,
                    const std::string& mask, const TTextPointer& pointer);

// --- the character sweep ---------------------------------------------------------------------

// What the sweep asks of the drawing, character by character.
class TTextSink {
 public:
  virtual ~TTextSink() = default;
  // Character c, drawn plainly or (marked) as a progress disc.
  virtual void glyph(uint8_t c, bool marked) = 0;
  // A highlight box behind the characters that follow, as wide as `covered` (those
  // characters) is drawn; the characters are drawn over it.
  virtual void maskbox(bool marked, const std::string& covered) = 0;
  // From here on the text takes the disabled colour.
  virtual void dim() = 0;
};

// The markup of `text` read character by character: font switches are made on the spot
// (`ui::fonts().curfont`), everything to draw goes to the sink.
void sweeptext(const std::string& text, const std::string& mask, TTextSink& sink);
// Byte i of a text as markup: 25 and the byte after it switch the font (when that byte
// names a built font), 24 sets `marked`. True when the byte is markup and draws nothing.
bool readmarkup(const std::string& text, size_t i, bool& marked);

// --- colour -------------------------------------------------------------------------------

// How a text of one kind and state is coloured.
struct TTextColour {
  bool drawn = true;              // false: highlight style 3 hides glows
  std::array<float, 4> rgba{};    // alpha already multiplied by the call's alpha
  int32_t effect = 0;             // 0 plain glyphs, -4 the slanted highlight
  bool additive = false;          // blending source alpha / one
  bool fonttexture = true;        // the framework font is bound first (all but the glows)
  float lift = 0.0f;              // extra vertical move of the slanted highlight (GL units)
};
// `angle` is slot 2 in degrees (the glow's pulse), `s` the glyph scale (scale / 4.1), `y`
// the text's y.
TTextColour textcolour(const TKVXOptions& opt, uint8_t kind, int32_t state, float alpha, float angle, float s,
                       float y);
// The colour of the text after a progress disc.
std::array<float, 4> dimcolour(const TKVXOptions& opt, uint8_t kind, float alpha, float angle);

// --- symbols of the framework font ---------------------------------------------------------

// One character drawn from the framework font texture "font.bmp" (a 16 x 8 grid).
struct TSymbolQuad {
  int32_t glyph = 0;                 // cell number 0..127
  float s0 = 0, t0 = 0, sw = 0, th = 0;  // texture window
  float w = 0, h = 0;                // quad size, GL units
  float before = 0;                  // the origin's move before the quad
  float after = 0;                   // the origin's move after it (negative: back)
  float z = 0;                       // the glyph's height factor (size x 0.88)
  bool bar = false;                  // character 5: a wide bar
};
// True when character c is drawn from the framework font (not a glyph of the bitmap fonts).
bool issymbol(uint8_t c, bool marked);
// The quad of symbol c at `size`; `effect` above 0 is a fixed width in thousandths of the
// height. `spacing` is the letter spacing, `widthfactor` the framework's text width factor.
TSymbolQuad symbolquad(uint8_t c, float size, int32_t effect, float spacing, float widthfactor);

// The progress disc of a marked character: filled to this fraction of a full turn.
float discfill(uint8_t c);
// Point k (0..100) of the disc's rim for a quad w x h with offset (dx, dy) and radius r.
std::array<float, 2> discrim(int k, float w, float h, float dx, float dy, float r);

}  // namespace korvex
