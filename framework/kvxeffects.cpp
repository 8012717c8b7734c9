/*
 * Computes the quads of two screen effects and searches the extension text, without making any
 * drawing calls. Both geometry functions start from a fixed rectangle, pass it through widen for
 * wide screen modes, and return a new value for the caller to draw. Nothing is stored between
 * calls, so their order does not matter.
 */
#include "framework/kvxeffects.h"

#include <cmath>

#include "framework/korvex.h"
#include "framework/kvxoptions.h"

namespace korvex {

namespace {

// Widens a rectangle to the aspect ratio R about its centre (it is made for 4:3).
void widen(float& x0, float& w, float ratio) {
  // At 16:9 a width of 6 becomes 8 and x0 moves left by 1; at 4:3 nothing changes.
  const float wide = w * ratio / 4.0f * 3.0f;
  x0 -= (wide - w) / 2.0f;
  w = wide;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

bool hasextension(const std::string& extensions, const std::string& name) {
  if (name.empty()) return false;
  // A hit inside a longer word is rejected and the search resumes one character further on.
  for (size_t at = extensions.find(name); at != std::string::npos; at = extensions.find(name, at + 1)) {
    const size_t after = at + name.size();
    if ((at == 0 || blank(extensions[at - 1])) && (after == extensions.size() || blank(extensions[after])))
      return true;
  }
  return false;
}

std::vector<TCompositePass> compositepasses(int32_t kind, float alpha, const TKVXOptions& opt) {
  std::vector<TCompositePass> passes;
  for (int pass = 1; pass <= 2; ++pass) {
    if (pass == 1 && !(alpha > 0.2f)) continue;
    TCompositePass p;
    const float size = kind == 2 ? 3.3f * 1.5f : 3.3f;
    p.a = size / 2.0f;
    p.alpha = pass == 1 ? alpha * 0.3f : alpha;
    p.additive = pass == 2;
    p.w = 1.336f * 4.62f;
    p.h = 1.276f * -3.625f;
    p.x0 = -(0.006f * 4.62f) - 0.9999f;
    p.y0 = 0.345f + 0.02f;
    p.z0 = -11.4f + 643.0f / 100.0f;
    if (opt.mode169 || opt.mode1610) widen(p.x0, p.w, opt.aspect);
    // Mirrored only after widening, so the blended pass uses the final corner.
    if (pass == 1) p.x0 = 1.0f - p.x0;
    p.angle = kind == 2 ? -20.0f : kind == 3 ? -10.0f : -50.0f;
    passes.push_back(p);
  }
  return passes;
}

TBlurGeometry blurgeometry(const TKVXOptions& opt) {
  TBlurGeometry g;
  const int n = 20;
  g.w = 1.382f * 4.62f;
  g.h = 1.318f * -3.625f;
  g.x0 = -(0.006f * 4.62f) + 0.002f - 1.1f - 0.004f;
  g.y0 = 0.02f - 0.003f + 0.42f + 0.003f;
  g.z = -11.4f + 6.43f;
  if (opt.mode169 || opt.mode1610 || opt.modefree) widen(g.x0, g.w, opt.aspect);
  g.alpha = 4.0f / n * 1.5f;
  // Five turns over the passes; the first two are left out.
  for (int i = 3; i <= n; ++i) {
    // Each step is a quarter turn, while the radius grows from 0.0093 at i = 3 to 0.0195 at i =
    // 20.
    const float a = static_cast<float>(i) / n * 2.0f * 3.14159f * 5.0f;
    const float r = (static_cast<float>(i) / n * 2.4f + 1.5f) * 0.005f;
    g.corners.push_back({g.x0 + std::cos(a) * 0.65f * r, g.y0 + std::sin(a) * 1.15f * r});
  }
  return g;
}

bool TKVXApplication::hasglextension(const std::string& name) const { return hasextension(glextensions, name); }

}  // namespace korvex
