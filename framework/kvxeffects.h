#pragma once
// The screen effects without OpenGL: whether a driver offers an extension, and where the
// reflection composite and the soft-shadow composite lay their quads. framework/gl draws
// them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korvex {

struct TKVXOptions;

// True when `name` is one of the blank-separated words of the extension text.
bool hasextension(const std::string& extensions, const std::string& name);

// One pass of the reflection composite: a texture laid over the scene in a tilted quad.
struct TCompositePass {
  float alpha = 0.0f;     // of the colour (1, 1, 1, alpha)
  bool additive = false;  // blend GL_SRC_ALPHA / GL_ONE, else GL_SRC_ALPHA / GL_ONE_MINUS_SRC_ALPHA
  // The base rectangle: corner, width and height (negative: downwards).
  float x0 = 0.0f, y0 = 0.0f, z0 = 0.0f, w = 0.0f, h = 0.0f;
  float angle = 0.0f;     // tilt about the x axis, degrees
  float a = 0.0f;         // half-extent of the texture coordinates around 0.5
};
// The translation before the rectangle's own: (-0.44, -3.6, 0) + (0, 2.4, 0) + (-1.62, 1.5 +
// 1.65, 0).
inline constexpr std::array<float, 3> kCompositeShift{-0.44f + (205.0f / 100.0f - 3.72f + 0.05f),
                                                      -3.6f + 2.4f + (150.0f / 100.0f + 1.65f), 0.0f};
// The passes in drawing order: the blended one only when alpha is above 0.2, the additive
// one always. The 16:9 and 16:10 modes widen the rectangle about its centre.
std::vector<TCompositePass> compositepasses(int32_t kind, float alpha, const TKVXOptions& opt);

// The soft-shadow composite: one rectangle drawn in 18 passes, each offset on a circle.
struct TBlurGeometry {
  float x0 = 0.0f, y0 = 0.0f, z = 0.0f, w = 0.0f, h = 0.0f;  // the base rectangle
  float alpha = 0.0f;                                        // of every pass
  std::vector<std::array<float, 2>> corners;                 // (x, y) of each pass, in order
};
inline constexpr std::array<float, 3> kBlurShift{-0.44f + (205.0f / 100.0f - 3.72f + 0.05f),
                                                 -3.6f + 2.4f + (150.0f / 100.0f + 1.65f), -9.0f + 6.43f};
// The 16:9, 16:10 and free modes widen the rectangle about its centre.
TBlurGeometry blurgeometry(const TKVXOptions& opt);

}  // namespace korvex
