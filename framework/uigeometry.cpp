#include "framework/uigeometry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/ui.h"
#include "platform/sys/errors.h"

namespace ui {

namespace {

// Small capitals: the lower-case letters of cp1252 and their upper-case forms. The fonts
// hold the suit symbols at 152..159, where cp1252 has š, œ and ž: those stay as they are,
// and so does ÷, which has no capital.
bool lowercase(int c) { return (c >= 'a' && c <= 'z') || (c >= 224 && c <= 254 && c != 247); }

int uppercase(int c) { return c - 32; }

constexpr float kColumn = 0.062383033f;

}  // namespace

namespace {

// The glyph of character c in font f, whether or not the font has its texture yet.
TGlyph glyphshape(int c, float size, bool rummy, size_t f) {
  TGlyph g;
  g.s = size * 0.91f * 1.22f;
  g.c = c;
  if (fonts().smallcaps[f] && lowercase(c)) {
    g.c = uppercase(c);
    g.smallcap = true;
    g.s *= 0.85f;
  }
  const float w = static_cast<float>(fonts().fontwidth[f][static_cast<size_t>(g.c)]) / 100.0f;
  const int column = g.c % 16, row = 15 - g.c / 16;
  const float h = rummy ? kColumn : 0.0625f;
  g.tw = 1.2f * 0.94f * kColumn * w;
  g.th = 0.94f * h;
  g.s0 = static_cast<float>(column) * kColumn - 0.1f * g.tw;
  g.t0 = static_cast<float>(row) * h - 0.04f * g.th;

  g.qh = 0.1f * g.s * fonts().fontsize[f];
  g.qw = 0.96f * 1.15f * 1.2f * 0.1f * g.s * w * fonts().textscale * fonts().fontsize[f] * fonts().fontscale[f];
  float ox = 0.03f * g.s - 0.002f, oy = 0.006f * g.s;
  if (g.smallcap) {
    ox += 0.0065f * g.s;
    oy += 0.0035f * g.s;
    g.qw *= 1.1f;
  }
  g.dx = ox - 0.7f * 0.08f * g.qw;
  g.dy = oy - 0.8f * fonts().fontlift[f] / 639.0f * g.s;
  const float spacing = fonts().textscale * fonts().fontspacing[f];
  g.advance = 0.7f * 1.08f * g.qw + 0.7f * (0.96f * 1.15f * 1.2f * 0.1f * g.s * 0.5f * spacing);
  return g;
}

}  // namespace

std::optional<TGlyph> glyphgeometry(int c, float size, bool rummy) {
  if (c == 10 || c == 13) return std::nullopt;
  sys::checkrange(fonts().curfont, 0, kFonts - 1, "curfont");
  sys::checkrange(c, 0, 255, "character");
  const auto f = static_cast<size_t>(fonts().curfont);
  if (fonts().fonttex[f] < 0) return std::nullopt;
  return glyphshape(c, size, rummy, f);
}

float drawnlead(const std::string& text, float scale, float letterwidth) {
  sys::checkrange(fonts().curfont, 0, kFonts - 1, "curfont");
  const auto f = static_cast<size_t>(fonts().curfont);
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == 24 || c == 25) {
      ++i;
    } else if (c > 31 && c != 137 && c != 138) {
      return static_cast<float>(glyphshape(c, 1.08f * scale / 4.1f, false, f).dx * 639.0 * letterwidth -
                                5.0 * (scale - 1.0f));
    } else if (c != 0 && c != 5 && c != 8 && c != 10 && c != 13) {
      break;
    }
  }
  return 0.0f;
}

float drawnwidth(const std::string& text, float scale, float letterwidth) {
  sys::checkrange(fonts().curfont, 0, kFonts - 1, "curfont");
  const auto f = static_cast<size_t>(fonts().curfont);
  // The text drawing's glyph size for a text of this scale (scale / 4.1, and 1.08 of it per
  // glyph), and text space's 639 units to a GL unit.
  const float size = 1.08f * scale / 4.1f;
  double sum = 0.0;
  bool first = true;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == 24 || c == 25) {
      ++i;  // a markup pair: the character after it is no glyph
    } else if (c == 0 || c == 5 || c == 8 || c == 10 || c == 13) {
    } else if (c < 31 || c == 137 || c == 138) {
      // The symbols come from the framework font: their measure stands for them.
      sum += textwidth(std::string(1, static_cast<char>(c))) * 11.5 * scale * letterwidth;
    } else {
      const TGlyph g = glyphshape(c, size, false, f);
      // The first letter stands its own shift right of the origin, and the text drawing
      // moves a larger text's origin 5 units left for each step of scale.
      if (first) sum += g.dx * 639.0 * letterwidth - 5.0 * (scale - 1.0f);
      first = false;
      sum += g.advance * 639.0 * letterwidth;
    }
  }
  return static_cast<float>(sum);
}

TSurfacePlan plansurface(int32_t style, float cornerw, float cornerh, float x, float y, float width, float height,
                         float alpha, int32_t depth, int32_t mode, const TSurfaceScene& scene) {
  TSurfacePlan p;
  p.style = style;
  p.cornerw = cornerw;
  p.cornerh = cornerh;
  p.x = x;
  p.y = y;
  p.width = width;
  p.height = height;
  const float aspect34 = static_cast<float>(scene.aspect * 3.0 / 4.0);

  if (style != 0 && (mode == 1 || mode == 2)) {
    // Hint bubbles and some table panels: drawn from their top-left corner.
    p.u = kUnit * 1.45f;
    p.shiftx = width / 2.0f * p.u;
    p.shifty = -height / 2.0f * p.u;
    p.fontswitch = mode == 2;
  } else if (style == 0) {
    p.bx = x, p.by = y, p.bw = width, p.bh = height;
    if (scene.uiscale * width > 92.0f && height > 147.2f) {
      p.bx = x + 9, p.by = y + 11, p.bw = width - 18, p.bh = height - 22;
    }
    if (y + height <= 34.96f || y >= 568.04f) {
      // A strip along the top or the bottom edge.
      p.style = 9;
      const bool top = y + height <= 34.96f;
      p.cornerw = top ? 38.0f : 20.0f;
      p.cornerh = top ? 18.0f : 20.0f;
    } else if (scene.sidepanel) {
      p.style = 8;
      p.cornerw = 100.0f;
      p.cornerh = 120.0f;
      const bool left = x + width / 2.0f < 380.0f;
      p.slide = static_cast<float>(std::nearbyint((left ? -1.0 : 1.0) * (1.0 - alpha) * 1.1 * 639.0));
      p.x = x + p.slide;
      p.y = -10.0f;
      p.width = 360.0f / aspect34;
      p.height = 620.0f;
      p.stretchmiddle = true;
    } else if (height + scene.uiscale * width < 772.8f || height + 0.75f * scene.uiscale * width < 772.8f ||
               scene.messagedialog) {
      p.style = 10;
      p.cornerw = 80.0f;
      p.cornerh = 70.0f;
      if (scene.tallpanel || height >= 386.4f || (scene.messagedialog && x > 308.0f)) {
        p.y -= 7.0f;
        p.height += 7.0f;
      } else if (scene.messagedialog) {
        p.y += 29.0f;
        p.height -= 29.0f;
      } else if (height > 160.0f) {
        p.y += 45.0f;
        p.height -= 45.0f;
      }
      p.bx = p.x + 6, p.by = p.y + 8, p.bw = p.width - 12, p.bh = p.height - 16;
    }
    if (p.style == 9) p.bx += 3, p.by += 3, p.bw -= 6, p.bh -= 6;
    if (p.style == 8) p.bx += 9, p.bw -= 9;
    if (width + height <= 230.0f && height <= 34.96f) {
      p.style = 1;
      p.cornerw = p.cornerh = 5.0f;
    }
    if (scene.quality > 2 && scene.glversion > 19) {
      p.blur = true;
      if (p.by < 0) p.bh += p.by, p.by = 0;
      if (p.by + p.bh > 607.0f) p.bh = 607.0f - p.by;
      if (p.bx < 0) p.bw += p.bx, p.bx = 0;
      const float right = 807.0f * aspect34;
      if (p.bx + p.bw > right) p.bw = right - p.bx;
    }
  }

  if (p.style == 1 || p.style == 2 || p.style == 11) {
    p.passes = 1;
  } else {
    p.centred = true;
    p.depthshift = depth == 1 ? 0.0025f : depth == 2 ? -0.0025f : 0.0f;
    p.passes = scene.quality >= 5 ? 1 : 2;
  }
  p.texture = (p.style == 0 || p.style == 10) && scene.quality < 4 ? 8 : p.style;
  p.secondalpha = scene.quality == 3 ? 0.5f : scene.quality == 4 ? 0.3f : scene.quality <= 2 ? 0.8f : 1.0f;
  return p;
}

TNinePiece ninepiece(const TSurfacePlan& p, double aspect) {
  const float u = p.u;
  const float n = static_cast<float>(std::nearbyint(p.cornerw / (aspect * 3.0 / 4.0)));
  float cw = n * u, ch = p.cornerh * u;
  const float W = p.width * u, H = p.height * u;
  if (2 * cw > W) {
    cw = W / 2;
    ch = p.style == 9 ? cw / 2 : (n != 0 ? p.cornerh * cw / n : 0.0f);
  } else if (2 * ch > H) {
    ch = H / 2;
    const float c = p.cornerh != 0 ? n * ch / p.cornerh : 0.0f;
    cw = p.style == 9 ? 2 * c : c;
  }
  TNinePiece q;
  q.x = {-W / 2, -W / 2 + cw, W / 2 - cw, W / 2};
  q.y = {-H / 2, -H / 2 + ch, H / 2 - ch, H / 2};
  q.s = p.stretchmiddle ? std::array<float, 4>{0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f}
                        : std::array<float, 4>{0.0f, 0.5f, 0.5f, 1.0f};
  q.t = {0.0f, 0.5f, 0.5f, 1.0f};
  if (p.style == 9) {
    // Strips use half of their picture: the lower half at the top edge, the upper one at the bottom.
    const float lift = p.y > 500.0f ? 0.5f : 0.0f;
    for (float& t : q.t) t = t / 2 + lift;
    if (p.y >= 562.0f) q.s[1] = 0.2f, q.s[2] = 0.8f;
  }
  return q;
}

std::vector<TBlurStep> blursteps(int32_t quality, float alpha) {
  const int m = quality == 3 ? 6 : quality == 4 ? 8 : 12;
  std::vector<TBlurStep> steps;
  for (int i = 1; i <= m; ++i) {
    const double f = static_cast<double>(i) / m;
    const double angle = f * 2.0 * 3.14159265358979 * 2.3;
    const double radius = quality == 3 || quality == 4 ? kUnit * (f * 4 + 0.8) * (m / 24.0 + 0.7) * 0.8
                                                        : kUnit * (f * 4 + 0.8) * (m / 24.0 + 0.6);
    TBlurStep s;
    s.grab = i == 1 || i % 3 == 0;
    s.alpha = static_cast<float>((0.55 - f * 0.45) * alpha);
    s.ds = static_cast<float>(std::sin(angle) * radius);
    s.dt = static_cast<float>(std::cos(angle) * radius);
    steps.push_back(s);
  }
  return steps;
}

}  // namespace ui
