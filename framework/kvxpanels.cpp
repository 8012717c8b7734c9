/*
 * Computes panel shapes as lists of coloured points, ready to be drawn piece by piece in list
 * order. roundedpanel settles size, corner radii and detail first and hands them to Rounded, which
 * supplies outlines and colours; a filled polygon comes first, and band joins neighbouring
 * outlines into rings around it. curvedpanel builds four strips instead, working out position,
 * colour and alpha row by row. Nothing is kept between calls, and a width or height of zero gives
 * a shape without pieces.
 */
#include "framework/kvxpanels.h"
#include "framework/kvxround.h"

#include <cmath>

namespace korvex {

namespace {

constexpr float kUnit = 497.0f;  // virtual units per GL unit, vertically

// Alpha is weighted like the colours, and nothing is normalised or clamped: curvedpanel adds
// border 4 on top of a first weight of 1.
TRgba mix(const TRgba& a, float wa, const TRgba& b, float wb) {
  TRgba out{};
  for (size_t i = 0; i < 4; ++i) out[i] = a[i] * wa + b[i] * wb;
  return out;
}

// --- the rounded panel ------------------------------------------------------------------------

// How far an outline reaches beyond the panel on each side (panel units).
struct Widen {
  float left = 0, right = 0, below = 0, above = 0;
};

// Holds the look by reference, so it must not outlive the look passed to roundedpanel.
struct Rounded {
  const TPanelLook& look;
  int32_t width, height;
  bool large;
  float alpha;
  int32_t n;
  float rx, ry, top;

  // The outline in panel units (0..1 from the left and the bottom): four quadratic
  // corners, bottom-left, bottom-right, top-right, top-left, n + 1 points each.
  std::vector<std::array<float, 2>> outline(const Widen& w) const {
    std::vector<std::array<float, 2>> pts;
    const auto put = [&](float x, float y) {
      // Maps 0..1 to -left..1 + right, and likewise vertically. A widened outline thus keeps the
      // point count and order of the plain one, which band relies on.
      pts.push_back({x * (1 + w.left + w.right) - w.left, y * (1 + w.below + w.above) - w.below});
    };
    for (int corner = 0; corner < 4; ++corner) {
      for (int j = 0; j <= n; ++j) {
        // Bottom-right and top-left run the other way round, so the walk goes round.
        const int i = corner == 1 || corner == 3 ? n - j : j;
        // The squares bend the corner: i = 0 gives (0, ry), i = n gives (rx, 0), and halfway lies
        // (rx / 4, ry / 4), further out than a straight cut.
        const float f = static_cast<float>(i * i) / (n * n);
        const float g = static_cast<float>((n - i) * (n - i)) / (n * n);
        const float dx = rx * f, dy = ry * g;
        switch (corner) {
          case 0: put(dx, dy); break;
          case 1: put(1 - dx, dy); break;
          case 2: put(1 - dx, 1 - dy); break;
          default: put(dx, 1 - dy); break;
        }
      }
    }
    return pts;
  }

  TPanelPoint point(const std::array<float, 2>& p, const TRgba& rgba) const {
    return {static_cast<float>(width) / kUnit * p[0], static_cast<float>(height) / kUnit * p[1] - top, rgba, 0, 0};
  }

  TRgba plain(float x, float y) const {
    // t runs from 0 at the bottom left (border 2) to 1 at the top right (border 1); small panels
    // start at 0.4.
    float t = (x / 2 + y) / 1.5f;
    if (!large) t = 0.4f + 0.6f * t;
    TRgba c = mix(look.border[1], 1 - t, look.border[0], t);
    // Height 53 is tested before the range below 61, which would otherwise take it.
    float f = alpha;
    if (height == 105)
      f *= 0.84f;
    else if (height == 53)
      f *= 0.9f;
    else if (height < 61)
      f *= 0.92f;
    c[3] *= f;
    return c;
  }
  TRgba rim(float x, float y) const {
    // Light falls from the top left and is folded back at the dark end: the bottom right gives
    // -1.12, which becomes about 0.22, while the top left rises from 0.61 to 0.87. The resulting
    // colours may leave 0..1.
    float sheen = 1.48f * ((1.5f * y + 0.5f - 0.6f * x) / 1.8f - 0.7f);
    if (sheen < -0.8f)
      sheen = 3.2f * (-0.8f - sheen) - 0.8f;
    else if (sheen > 0.52f)
      sheen = sheen + 3 * (sheen - 0.52f);
    TRgba c = mix(look.border[1], 1 - y, look.border[0], y);
    for (size_t i = 0; i < 3; ++i) c[i] = 1.5f * (c[i] + sheen);
    c[3] = sheen > 0.55f || sheen < -0.5f ? alpha : 0.96f * alpha;
    return c;
  }
  TRgba line(float, float) const { return {0, 0, 0, alpha}; }
  // Heaviest at the bottom right (0.74 of alpha), lightest at the top left (0.38).
  TRgba shadow(float x, float y) const { return {0, 0, 0, (0.16f * x + 0.38f + 0.2f * (1 - y)) * alpha}; }
  TRgba clear(float, float) const { return {0, 0, 0, 0}; }
};

using Colouring = TRgba (Rounded::*)(float, float) const;

// Pairs point k of both outlines, so both must come from the same Rounded, with the same n.
TPanelPiece band(const Rounded& r, const Widen& inner, Colouring ic, const Widen& outer, Colouring oc) {
  TPanelPiece piece;
  piece.prim = TPanelPrim::trianglestrip;
  const auto in = r.outline(inner), out = r.outline(outer);
  for (size_t i = 0; i <= in.size(); ++i) {
    const size_t k = i % in.size();  // the band closes at the first corner again
    piece.points.push_back(r.point(in[k], (r.*ic)(in[k][0], in[k][1])));
    piece.points.push_back(r.point(out[k], (r.*oc)(out[k][0], out[k][1])));
  }
  return piece;
}

}  // namespace

TPanelShape roundedpanel(const TPanelLook& look, int32_t width, int32_t height, int32_t corner, float alpha,
                         bool compact, bool narrow) {
  TPanelShape shape;
  if (width <= 0 || height <= 0) return shape;
  // The width shrinks before anything is derived from it; the shift is 6 percent of the narrowed
  // width.
  if (narrow && height >= 350 && height <= 480 && width > 300) {
    width = rnd(width * 0.92);
    shape.shiftx = static_cast<float>(rnd(width * 0.12 * 0.5)) / 639.0f;
  }
  // Virtual units as fractions of the panel, so bands keep their thickness at any size: at width
  // 440, bx is 0.005, or 2.2 units.
  float bx = 1.0f / width * 2.2f, by = 1.0f / height * 2.2f;
  shape.shifty = -static_cast<float>(height) / kUnit;

  const int32_t detail = look.detail3d;
  const bool large = !compact && !(height < 100 && height != 77 && height != 53);
  int32_t n = 0, bias = 0;
  if (large) {
    n = detail <= 1 ? 7 : detail == 2 ? 11 : detail == 3 ? 13 : 17;
  } else {
    n = (detail <= 1 ? 7 : detail <= 3 ? 9 : 13) - 3;
    bx = 1.0f / width * 1.8f;
    by = 1.0f / height * 1.6f;
    bias = detail <= 1 ? -1 : -2;
  }
  shape.segments = n;
  shape.large = large;

  const float ry = static_cast<float>(corner) / (large ? 90.0f : 60.0f) * 0.25f *
                   (width < 80 ? look.cornernarrow : look.cornerwide);
  // Undoes the panel's proportions: with ry 0.25, height 200, width 400 and a 4:3 screen, rx is
  // 0.125, so the corner measures 50 units both ways.
  const float rx = static_cast<float>(ry * height / width / look.aspect * 4.0 / 3.0);
  const Rounded r{look, width, height, large, alpha, n, rx, ry, height > 150 ? 12.0f / kUnit : 0.0f};

  const Widen none{};
  const Widen rimedge{1.56f * bx, 1.56f * bx, 1.56f * by, 1.56f * by};
  const Widen lineedge{2.4f * bx, 2.4f * bx, 2.4f * by, 2.4f * by};
  // The shadow reaches further right than left and further down than up.
  const Widen shadowedge{12 * bx, 24 * bx, 14.4f * by, 9.6f * by};
  const int32_t passes = large ? 4 : 3;
  for (int32_t p = 1; p <= passes; ++p) {
    // Low detail drops the outer bands: a large panel loses its shadow at detail 1, a small one
    // its edge line below detail 3.
    if (detail - p + bias < -2) continue;
    switch (p) {
      case 1: {
        TPanelPiece fill;
        fill.prim = TPanelPrim::polygon;
        // The corners bulge outward, so the outline stays convex, as a GL polygon requires.
        for (const auto& pt : r.outline(none)) fill.points.push_back(r.point(pt, r.plain(pt[0], pt[1])));
        shape.pieces.push_back(std::move(fill));
        break;
      }
      case 2: shape.pieces.push_back(band(r, none, &Rounded::plain, rimedge, &Rounded::rim)); break;
      case 3: shape.pieces.push_back(band(r, rimedge, &Rounded::rim, lineedge, &Rounded::line)); break;
      default: shape.pieces.push_back(band(r, lineedge, &Rounded::shadow, shadowedge, &Rounded::clear)); break;
    }
  }
  return shape;
}

// --- the curved page ----------------------------------------------------------------------------

TPanelShape curvedpanel(const TPanelLook& look, int32_t mode, int32_t y, int32_t width, int32_t height,
                        float alpha) {
  TPanelShape shape;
  // Multiplied in 64 bits, so large sizes cannot overflow.
  if (static_cast<int64_t>(width) * height <= 0) return shape;
  const int32_t detail = look.detail3d;
  int32_t n = detail <= 1 ? 7 : detail == 2 ? 8 : detail == 3 ? 10 : 12;
  const float w = static_cast<float>(width) / kUnit;
  float bottom = 0.0f;
  bool tall = false;
  // Mode 1 is tested first, so even a high panel gets the short page there.
  if (mode == 1) {
    bottom = -static_cast<float>(height) / kUnit;
    n -= 3;
  } else if (height < 361) {
    shape.shifty = 6.0f / kUnit;
    bottom = -static_cast<float>(height + 10) / kUnit;
    n -= 3;
  } else {
    shape.shifty = -static_cast<float>(y) / kUnit;
    bottom = -602.0f / kUnit;
    tall = true;
  }
  shape.segments = n;
  shape.tall = tall;
  const bool textured = tall && look.logo != 0 && width >= 50 && height >= 50;
  const TRgba& b1 = look.border[0];
  const TRgba& b2 = look.border[1];
  const TRgba& b3 = look.border[2];
  const TRgba& b4 = look.border[3];

  for (int pass = 0; pass < 4; ++pass) {
    TPanelPiece strip;
    strip.prim = TPanelPrim::quadstrip;
    TPanelPiece top;  // a textured top: the first two rows carry the second logo
    top.prim = TPanelPrim::quadstrip;
    top.texture = look.logo2;
    for (int32_t i = 0; i <= n; ++i) {
      float t = static_cast<float>(i) / n;
      // Rows 1 and 2 share one height, so the logo strip ends exactly where v = 1 - 19t reaches 0,
      // and the page goes on from there.
      if (textured && (i == 1 || i == 2)) t = 1.0f / 19.0f;
      float xa = 0, xb = 0;
      if (tall) {
        // e runs from -0.035 at both ends to 0.015 halfway; both edges move by it, so the page
        // bends without changing width.
        const float e = 0.05f * (std::sin(3.14159f * t) - 0.7f);
        const float xs[4][2] = {{w - e + 0.01f, w - e}, {w - e, -e}, {-e, -e - 0.01f}, {w - e + 0.07f, w - e + 0.01f}};
        xa = xs[pass][0];
        xb = xs[pass][1];
      } else {
        const float xs[4][2] = {{w + 0.005f, w - 0.005f}, {w - 0.005f, 0.005f}, {0.005f, -0.005f}, {w + 0.065f, w + 0.005f}};
        xa = xs[pass][0];
        xb = xs[pass][1];
      }

      // The row's colour: border 2 at the top, border 3 further down, border 4 at both ends.
      float w2 = 0, w3 = 0, w4 = 0;
      // The weights sum to 1 in each branch. On a tall page s = 550 gives border 4 a share of 0.15
      // and border 3 the other 0.85.
      const float s = tall ? t * 600.0f : t;
      const float upper = tall ? 31.0f : 0.1f, lower = tall ? 500.0f : 0.7f;
      if (s < upper) {
        w4 = 0.4f + 0.6f * (1 - s / upper);
        w2 = 1 - w4;
      } else if (s <= lower) {
        w3 = t;
        w2 = 1 - t;
      } else {
        w4 = tall ? 0.3f * (s - lower) / 100.0f : (t - lower) / 0.3f;
        w3 = 1 - w4;
      }
      TRgba c = pass == 3 ? b1 : mix(mix(b2, w2, b3, w3), 1.0f, b4, w4);

      TRgba ca{}, cb{};
      // In each pass ca colours the right edge and cb the left; pass 3 fades to nothing outward.
      switch (pass) {
        case 1:
          ca = {c[0] * 0.8f, c[1] * 0.8f, c[2] * 0.8f, c[3] * alpha};
          cb = {c[0] * 1.2f, c[1] * 1.2f, c[2] * 1.2f, c[3] * alpha};
          break;
        case 0:
          ca = {0.4f * w3 + c[0] / 2, 0.4f * w3 + c[1] / 2, 0.4f * w3 + c[2] / 2, 0.9f * alpha};
          cb = {c[0], c[1], c[2], c[3] * alpha};
          break;
        case 2:
          ca = {c[0] * 1.2f, c[1] * 1.2f, c[2] * 1.2f, c[3] * 1.2f * alpha};
          cb = {2 * c[0] + 0.1f + 0.6f * w2, 2 * c[1] + 0.1f + 0.6f * w2, 2 * c[2] + 0.1f + 0.6f * w2,
                (0.3f * w2 + 0.35f) * alpha};
          break;
        default:
          ca = {0, 0, 0, 0};
          cb = {c[0] / 2, c[1] / 2, c[2] / 2, 0.54f * alpha};
          break;
      }
      const float ry = bottom * t;
      const TPanelPoint pa{xa, ry, ca, 1.0f, 1.0f - 19.0f * t}, pb{xb, ry, cb, 0.0f, 1.0f - 19.0f * t};
      if (textured && pass == 1 && i <= 1) {
        top.points.push_back(pa);
        top.points.push_back(pb);
      }
      // Row 1 goes into both pieces, so the textured top and the rest meet without a gap.
      if (!(textured && pass == 1 && i == 0)) {
        strip.points.push_back(pa);
        strip.points.push_back(pb);
      }
    }
    if (!top.points.empty()) shape.pieces.push_back(std::move(top));
    shape.pieces.push_back(std::move(strip));
  }

  if (textured) {
    // The logo on the page's top, 112 x 86 units.
    TPanelPiece logo;
    logo.prim = TPanelPrim::quad;
    logo.texture = look.logo;
    logo.shiftx = static_cast<float>(width / 2 - 35) / kUnit;
    logo.shifty = -3.0f / kUnit;
    const float lw = 112.0f / 639.0f, lh = 86.0f / 639.0f;
    // All four channels carry alpha, so the logo's colour fades along with its opacity.
    const TRgba c{alpha, alpha, alpha, alpha};
    logo.points = {{0, 0, c, 0, 1}, {0, -lh, c, 0, 0}, {lw, -lh, c, 1, 0}, {lw, 0, c, 1, 1}};
    shape.pieces.push_back(std::move(logo));
  }
  return shape;
}

}  // namespace korvex
