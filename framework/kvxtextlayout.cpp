/*
 * Turns drawing requests into placed pieces, glyph events, colours and quads, leaving the drawing
 * itself to a callback and a sink. `layouttext` splits a request at byte 30, lays out the tail by
 * calling itself, then has `cuttext` fit the head to its space. `sweeptext` walks one text byte by
 * byte and passes what remains after the markup to its sink. Both paths meet in
 * `ui::fonts().curfont`, which the markup changes, so the order of pieces and bytes matters. The
 * colour and symbol functions compute their results from arguments, options and font lookups
 * without keeping state.
 */
#include "framework/kvxtextlayout.h"

#include <algorithm>
#include <cmath>

#include "framework/korvex.h"
#include "framework/kvxoptions.h"
#include "framework/kvxround.h"
#include "framework/ui.h"

namespace korvex {

namespace {

constexpr float kPi = 3.14159265f;

std::array<float, 4> clamped(const std::array<float, 4>& c) {
  std::array<float, 4> out{};
  for (size_t i = 0; i < 4; ++i) out[i] = std::clamp(c[i], 0.0f, 1.0f);
  return out;
}

// sin(2 x angle) for an angle in degrees: the pulse of the glows.
float pulse(float angle) { return std::sin(2.0f * angle * kPi / 180.0f); }

}  // namespace

std::string plaincaption(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Unsigned, because with a signed char the bytes above 127 would be negative and fall under
    // the test for control bytes.
    const auto c = static_cast<unsigned char>(ch);
    if (c < 32 || c == 127 || c == '#' || c == '|') continue;
    // Tests the output, not the position, so "!>!Bob" becomes "Bob" and a control byte in front
    // cannot shelter a "!".
    if (out.empty() && (c == '!' || c == '>')) continue;
    out += ch;
  }
  // Compared after the filter, so "#_" is caught as well.
  if (out == "_" || out == kLongTextMarker) out.clear();
  return out;
}

bool fontbuilt(int font) { return font >= 0 && font <= 3; }

// --- layout ---------------------------------------------------------------------------------

std::string cuttext(std::string& text, float scale, float x, float y, int32_t width, int32_t left, bool reveal,
                    const std::string& mask, const TTextPointer& pointer) {
  if (width <= 0) return {};
  // The widened width also serves the hover test below. With width 200, left 90, x 100, u 1 and a
  // short text, the space is 210 + 90 - 100 = 200 and the limit 150.
  width += 10;
  if (text.size() >= 20) width += 20;
  const float space = static_cast<float>(width + left) - x;
  if (space <= 20.0f || text.empty()) return {};

  const bool anywhere = mask == "~";
  const float limit = space - 50.0f / pointer.u;
  const auto toowide = [&] { return ui::textwidth(text) * 11.5f * scale * pointer.letters > limit; };
  std::string carry;
  int k = 0;
  // Back to a word boundary, at most 15 characters of one word; the mask "~" cuts exactly
  // as far as needed. An emptied text ends the cut too.
  while (!text.empty()) {
    // "hello world" that is slightly too wide loses all of "world", not just its last letters:
    // once it fits, popping goes on until the text ends with a space.
    if (!toowide() && (carry.empty() || text.back() == ' ' || anywhere)) break;
    // k counts the characters popped since the last space. At 15 the cut stops inside the word,
    // even if the text is still too wide.
    if (k >= 15) break;
    const char c = text.back();
    text.pop_back();
    carry.insert(carry.begin(), c);
    k = (c == ' ' || anywhere) ? 0 : k + 1;
  }

  if (carry.empty()) reveal = false;
  const bool hovered = pointer.x >= x && pointer.x <= width + left && pointer.y >= y &&
                       pointer.y <= y + rnd(16.0 * scale);
  if (reveal || (hovered && !anywhere)) return ">" + carry;
  // Reached only when the rest is not handed back; a text already ending in ".." gets no second
  // pair.
  if (!carry.empty() && !text.ends_with("..")) text += "..";
  return {};
}

std::string layouttext(const TTextRequest& r, const TTextPointer& pointer,
                       const std::function<void(const TTextPiece&)>& draw) {
  TTextPiece head{r.text, r.scale, r.x, r.y};
  const int32_t left = r.left == -1 ? 90 : r.left;
  const size_t split = head.text.find(kSplitChar);
  if (split != std::string::npos) {
    TTextRequest tail = r;
    tail.text = head.text.substr(split + 1);
    tail.left = -1;
    // With x 100 and u 2 the tail starts at 190. A tail that holds another byte 30 is split again
    // in the recursion, each part further right.
    tail.x = r.x + 180.0f / pointer.u;
    if (!tail.text.empty() && tail.text[0] == '\r') {
      tail.scale = r.scale * 1.3f;
      tail.y = r.y + 24.0f * r.scale;
    } else {
      tail.scale = r.scale * 1.1f;
    }
    // Shortened before the cut, so the tail's characters do not count towards the head's width.
    head.text.resize(split);
    layouttext(tail, pointer, draw);  // its rest is not wanted
  } else if (!head.text.empty() && head.text[0] == '!') {
    head.text.erase(0, 1);
    head.y += 10.0f;
    head.scale *= 1.3f;
  }

  const std::string rest =
      cuttext(head.text, head.scale, head.x, head.y, r.width, left, r.reveal, r.mask, pointer);
  // Kind 11 has been cut like the others by now, so its caller still gets the rest.
  if (r.kind != 11 && !(head.text.size() > 0 && head.text[0] == '>')) draw(head);
  return rest;
}

// --- sweep ----------------------------------------------------------------------------------

bool readmarkup(const std::string& text, size_t i, bool& marked) {
  const auto c = static_cast<unsigned char>(text[i]);
  // The byte after 25 is consumed whatever it is. In 25, 25, "2" the second 25 draws nothing and
  // still makes "2" a font switch; 25, "7" leaves the font alone.
  if (c == kFontChar || (i > 0 && text[i - 1] == kFontChar)) {
    if (c >= '0' && c <= '9' && fontbuilt(c - '0')) ui::fonts().curfont = c - '0';
    return true;
  }
  if (c != kMarkChar) return false;
  marked = true;
  return true;
}

void sweeptext(const std::string& text, const std::string& mask, TTextSink& sink) {
  std::string boxes = mask;  // a run of "#" gives one box: the rest of the run is blanked
  bool marked = false, hidden = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (readmarkup(text, i, marked)) continue;
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '#') hidden = true;
    if (!hidden) {
      sink.glyph(c, marked);
      // Mask and text share byte positions, markup bytes included. With text "abcdef" and mask "
      // ##", the glyph "c" is followed by one box covering "de": the box starts after the
      // character at the run's first position.
      if (i < boxes.size() && boxes[i] == '#') {
        size_t n = 0;
        while (i + 1 + n < boxes.size() && boxes[i + 1 + n] == '#') boxes[i + 1 + n++] = ' ';
        sink.maskbox(marked, text.substr(i + 1, n + 1));
      }
    }
    // Runs for a hidden character too, so a disc behind "#" still dims.
    if (marked) {
      marked = false;
      sink.dim();
    }
  }
}

// --- colour ---------------------------------------------------------------------------------

TTextColour textcolour(const TKVXOptions& opt, uint8_t kind, int32_t state, float alpha, float angle, float s,
                       float y) {
  TTextColour out;
  std::array<float, 4> c;
  if ((kind == 1 || kind == 2) && (state == 1 || state == 2))
    c = opt.colours[TKVXOptions::textfocus];
  else if (state == 3)
    c = opt.colours[TKVXOptions::textdisabled];
  else
    c = opt.colours[TKVXOptions::textnormal];
  // Only the option colour is clamped; the factors applied below can take alpha past 1.
  c = clamped(c);
  if (kind == 5 || kind == 8) {
    out.fonttexture = false;
    if (opt.highlightstyle == 4) {
      out.effect = -4;
      out.lift = (-12.0f - y / 40.0f) * s / 497.0f;
    } else if (opt.highlightstyle == 3) {
      out.drawn = false;
    } else {
      c = clamped(opt.colours[TKVXOptions::textdisabled]);
      // The pulse swings between -1 and 1, so kind 5 varies from 0.3 to 1.1 times its alpha,
      // peaking at 45 degrees.
      c[3] *= kind == 8 ? 0.8f : 0.7f + 0.4f * pulse(angle);
      out.additive = true;
    }
  }
  c[3] *= alpha;
  out.rgba = c;
  return out;
}

std::array<float, 4> dimcolour(const TKVXOptions& opt, uint8_t kind, float alpha, float angle) {
  auto c = clamped(opt.colours[TKVXOptions::textdisabled]);
  c[3] *= alpha;
  if (kind == 5) c[3] *= 0.7f + 0.3f * pulse(angle);
  return c;
}

// --- symbols --------------------------------------------------------------------------------

bool issymbol(uint8_t c, bool marked) { return c < 31 || c == 137 || c == 138 || marked; }

TSymbolQuad symbolquad(uint8_t c0, float size, int32_t effect, float spacing, float widthfactor) {
  TSymbolQuad q;
  const auto c = static_cast<uint8_t>(ui::iconglyph(c0));
  q.z = size * 0.88f;
  const float half = ui::textwidth(std::string(1, static_cast<char>(c0))) / 2.0f * spacing;
  // The clamp keeps column and row inside the grid. Cell 35 is column 3, row 5, giving s0 0.189
  // and t0 0.634; rows count down from 7.
  q.glyph = std::clamp(TKVXApplication::glyphindex(c), 0, 127);
  const int column = q.glyph % 16, row = 7 - q.glyph / 16;
  q.s0 = static_cast<float>(column) * 0.062f + 0.003f;
  q.t0 = static_cast<float>(row) * 0.12f + 0.034f;
  q.sw = 0.048f;
  q.th = 0.11111f;
  q.h = 0.1f * q.z;
  q.w = effect > 0 ? 0.1f * q.z * static_cast<float>(effect) / 1000.0f : 0.1f * q.z * 0.8f * widthfactor;
  // Tests the byte as passed in, not the mapped glyph. The bar returns early, so it has no origin
  // moves and its height ignores the size.
  if (c0 == 5) {
    q.bar = true;
    q.w = 0.84f * q.z;
    q.h = 0.05f;
    return q;
  }
  if (effect > 0) {
    // The two terms add up to z * half / 12, which `after` takes back exactly. The other branch
    // advances by z * half / 15 on each side.
    q.before = q.z * half / 60.0f + q.z * half / 15.0f;
    q.after = -q.z * half / 12.0f;  // back to where the glyph began
  } else {
    q.before = q.z * half / 15.0f;
    q.after = q.z * half / 15.0f;
  }
  q.w *= 0.95f;
  return q;
}

// Glyph number 100 is an empty disc, 150 half and 200 full; nothing is clamped here.
float discfill(uint8_t c) { return static_cast<float>(ui::iconglyph(c) - 100) / 100.0f; }

// Point 0 is at the largest y, and rising k moves first towards smaller x; k = 100 closes the
// circle.
std::array<float, 2> discrim(int k, float w, float h, float dx, float dy, float r) {
  const float t = static_cast<float>(k) / 100.0f * 2.0f * 3.14159f;
  return {(0.4f * w - std::sin(t) * 0.5f * w * r) * 1.15f + dx, 0.58f * h + std::cos(t) * 0.5f * h * r + dy};
}

}  // namespace korvex
