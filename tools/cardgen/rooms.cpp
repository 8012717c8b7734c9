// Tables and rooms: felt, wood, leather and cloth for the five tables, walls and floors for
// the five rooms, each painted pixel by pixel from seamless noise so the textures repeat
// without seams; and the little pictures of the display options.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "tools/artgen/shapes.h"
#include "tools/cardgen/cardgen.h"

namespace cardgen {

using artgen::hex;
using artgen::mix;
using artgen::set_rgb;

namespace {

// --- seamless value noise ---------------------------------------------------------------

uint32_t hash(int x, int y, uint32_t seed) {
  // The arithmetic is unsigned, so the products wrap by definition and a negative x or y still
  // gives a repeatable value. The result depends on nothing but the three arguments, which is why
  // the same seed paints the same picture on every run.
  uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^ static_cast<uint32_t>(y) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// The double modulo folds negative coordinates too: with period 4, x = 4 becomes 0 and x = -1
// becomes 3. Because the point after the last is the first again, noise built on this lattice
// joins up at the right and bottom edges. The period must be positive.
double lattice(int x, int y, int period, uint32_t seed) {
  x = ((x % period) + period) % period;
  y = ((y % period) + period) % period;
  return (hash(x, y, seed) & 0xFFFF) / 65535.0;
}

// Smooth noise 0..1 at (u, v) in 0..1, `cells` lattice cells per repeat.
double noise(double u, double v, int cells, uint32_t seed) {
  // ix + 1 may equal `cells` in the last column; lattice() folds it back to 0, so the blend there
  // runs towards the values of the left edge.
  const double x = u * cells, y = v * cells;
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const double fx = x - ix, fy = y - iy;
  // Smoothstep weights have zero slope at 0 and 1, which hides the lattice lines that a plain
  // linear blend would show as creases.
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double a = lattice(ix, iy, cells, seed), b = lattice(ix + 1, iy, cells, seed);
  const double c = lattice(ix, iy + 1, cells, seed), d = lattice(ix + 1, iy + 1, cells, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Several octaves, 0..1.
double fbm(double u, double v, int cells, int octaves, uint32_t seed) {
  // Each octave doubles the cell count and halves the weight. Doubling keeps a whole number of
  // cells per repeat, so the sum still tiles, and the shifted seed stops the octaves from lining
  // up.
  double sum = 0, amp = 0.5, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * noise(u, v, cells << o, seed + 101u * static_cast<uint32_t>(o));
    norm += amp;
    amp *= 0.5;
  }
  // Dividing by the summed weights brings the result back to 0..1: three octaves weigh 0.5 + 0.25
  // + 0.125 = 0.875. At least one octave is required, otherwise this is 0 / 0.
  return sum / norm;
}

// Factors above 1 are allowed and used for highlights; the clamp makes bright channels saturate at
// 1 instead of leaving the valid range.
Rgb scale(Rgb c, double k) { return {std::clamp(c.r * k, 0.0, 1.0), std::clamp(c.g * k, 0.0, 1.0), std::clamp(c.b * k, 0.0, 1.0)}; }

// Fills a canvas pixel by pixel; `f` gets u, v in 0..1 (pixel centres).
template <typename F>
std::unique_ptr<Canvas> painted(int w, int h, F f) {
  auto c = std::make_unique<Canvas>(w, h);
  // Cairo must finish pending drawing before its pixels are touched directly, and must be told
  // afterwards through mark_dirty, or it could go on using stale contents.
  cairo_surface_flush(c->surface());
  unsigned char* data = cairo_image_surface_get_data(c->surface());
  const int stride = cairo_image_surface_get_stride(c->surface());
  for (int y = 0; y < h; ++y) {
    // The stride counts bytes and may exceed 4 * w, so the row is located on the byte pointer
    // before the cast to 32-bit pixels.
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      // Sampling at pixel centres keeps u and v strictly between 0 and 1: for w = 128 they run
      // from about 0.004 to 0.996. The materials rely on this when they turn u * 8 into a cell
      // number, which therefore never reaches 8.
      const Rgb p = f((x + 0.5) / w, (y + 0.5) / h);
      const auto byte = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
      // Pixels are native 32-bit words with alpha on top. Alpha is always full, so the
      // premultiplied form cairo expects equals the plain colour.
      row[x] = 0xFF000000u | byte(p.r) << 16 | byte(p.g) << 8 | byte(p.b);
    }
  }
  cairo_surface_mark_dirty(c->surface());
  return c;
}

// --- materials --------------------------------------------------------------------------

std::unique_ptr<Canvas> felt(int size, Rgb base, uint32_t seed) {
  return painted(size, size, [&](double u, double v) {
    const double mottle = fbm(u, v, 4, 3, seed);
    // size / 2 cells make each fibre about two pixels wide at every texture detail, while the
    // mottling keeps its four cells per repeat and grows with the picture.
    const double fibre = noise(u, v, size / 2, seed + 7);
    return scale(base, 0.86 + 0.22 * mottle + 0.12 * (fibre - 0.5));
  });
}

// Wood grain running along u; `planks` boards across v, each a little different.
std::unique_ptr<Canvas> wood(int w, int h, Rgb light, Rgb dark, int planks, uint32_t seed) {
  return painted(w, h, [&](double u, double v) {
    // With 5 planks, v = 0.5 gives 2.5, so board 2 at pv = 0.5 of its width. The min keeps the
    // index on the last board should v ever reach 1.
    const int plank = std::min(planks - 1, static_cast<int>(v * planks));
    const double pv = v * planks - plank;
    // The board number goes into the seed, so the grain is bent differently in each board and does
    // not run on across a joint.
    const double warp = fbm(u, v, 4, 3, seed + static_cast<uint32_t>(plank)) * 6;
    const double rings = 0.5 + 0.5 * std::sin((pv * 9 + warp + plank * 1.7) * M_PI);
    const double fine = noise(u, v * 0.25, w / 3, seed + 31);
    // The weights 0.55, 0.3 and 0.15 add up to 1, so t stays within 0..1. The last term is
    // constant over a board and gives it its own overall tone.
    double t = 0.55 * rings * rings + 0.3 * fine + 0.15 * (hash(plank, 0, seed) & 0xFF) / 255.0;
    Rgb c = mix(light, dark, std::clamp(t, 0.0, 1.0));
    // The joint takes 2 % of the board on both sides. A single board is exempt, or it would get
    // dark lines along the top and bottom of the picture.
    if (planks > 1 && (pv < 0.02 || pv > 0.98)) c = scale(dark, 0.55);  // joints between boards
    return c;
  });
}

std::unique_ptr<Canvas> leather(int w, int h, Rgb base, uint32_t seed) {
  return painted(w, h, [&](double u, double v) {
    // The pore count follows the width, with a floor of 8 cells so that a very narrow picture
    // still gets some structure.
    const double pores = noise(u, v, std::max(8, w / 4), seed);
    const double soft = fbm(u, v, 3, 3, seed + 3);
    // Stitching along both long edges.
    const bool stitch = (std::fabs(v - 0.12) < 0.02 || std::fabs(v - 0.88) < 0.02) && std::fmod(u * 32, 1.0) < 0.6;
    // The stitch returns early and skips the shading below, so the thread keeps one even
    // brightness; 32 stitches per repeat cover 60 % of their length each.
    if (stitch) return scale(base, 1.9);
    return scale(base, 0.8 + 0.3 * soft + 0.15 * (pores - 0.5));
  });
}

std::unique_ptr<Canvas> cloth(int size, Rgb base, Rgb thread, uint32_t seed) {
  return painted(size, size, [&](double u, double v) {
    // At pixel centres both sines are +1 or -1, so weave alternates between 0.75 and 0.25 from
    // pixel to pixel, like a chequerboard of single threads. This works only because the factor is
    // the picture's own size.
    const double weave = 0.5 + 0.25 * std::sin(u * size * M_PI) * std::sin(v * size * M_PI);
    // Eight checks per side is an even number, so light and dark still alternate where one repeat
    // meets the next.
    const double check = (static_cast<int>(u * 8) + static_cast<int>(v * 8)) % 2 ? 1.0 : 0.93;
    const bool line = std::fmod(u * 8, 1.0) < 0.03 || std::fmod(v * 8, 1.0) < 0.03;
    const Rgb c = line ? thread : base;
    return scale(c, check * (0.92 + 0.12 * weave + 0.08 * (fbm(u, v, 4, 2, seed) - 0.5)));
  });
}

// The light map: white in the middle, falling off towards the rim (multiplied over the top).
std::unique_ptr<Canvas> lightmap(int size, double low) {
  return painted(size, size, [&](double u, double v) {
    // The bright spot sits slightly above the middle, at v = 0.46. Distances beyond 1, as in the
    // corners, are cut off below, so nothing gets darker than `low`.
    const double dx = (u - 0.5) * 2, dy = (v - 0.46) * 2;
    const double d = std::min(1.0, std::sqrt(dx * dx + dy * dy));
    // With low = 0.62, halfway out (d = 0.5) gives about 0.92 and the rim 0.62: the power 2.2
    // keeps the middle flat and puts most of the fall near the edge.
    const double k = 1 - (1 - low) * std::pow(d, 2.2);
    return Rgb{k, k, k * 0.97};
  });
}

// --- rooms ------------------------------------------------------------------------------

struct RoomLook {
  // Pattern 4 has no wainscot, so its panel colours go unused; the meaning of wall2 varies with
  // the pattern, from second stripe to mortar or damask figure.
  Rgb wall, wall2, panel, panel2;
  int pattern;  // 0 stripes, 1 stone blocks, 2 plaster, 3 damask, 4 plain modern
};

// The texture is painted first and the lamp light laid over it, so wainscot and wall share one
// lighting. v = 0 is the top of the wall.
std::unique_ptr<Canvas> wall(int w, int h, const RoomLook& r, uint32_t seed) {
  auto c = painted(w, h, [&](double u, double v) {
    // Lower third: wooden wainscot with panels.
    if (v > 0.66 && r.pattern != 4) {
      const double pu = std::fmod(u * 6, 1.0), pv = (v - 0.66) / 0.34;
      const bool frame = pu < 0.08 || pu > 0.92 || pv < 0.12 || pv > 0.88;
      const double grain = 0.5 + 0.5 * std::sin((u * 40 + fbm(u, v, 4, 2, seed) * 6) * M_PI);
      return scale(mix(r.panel, r.panel2, 0.3 + 0.5 * grain), frame ? 0.75 : 1.0);
    }
    const double n = fbm(u, v, 6, 3, seed + 9);
    switch (r.pattern) {
      case 0: return scale(std::fmod(u * 24, 1.0) < 0.5 ? r.wall : r.wall2, 0.9 + 0.15 * n);
      case 1: {
        const int row = static_cast<int>(v * 10);
        // Odd courses are shifted by half a block, which gives the masonry bond: in row 1, u = 0.5
        // gives 4.5, the middle of a block, while in row 0 it gives 4.0, a joint.
        const double bu = std::fmod(u * 8 + (row % 2) * 0.5, 1.0), bv = std::fmod(v * 10, 1.0);
        const bool mortar = bu < 0.04 || bv < 0.06;
        // The hash gives each block one shade; dividing by 600 instead of 255 limits the mix
        // towards wall2 to 0.425.
        return mortar ? scale(r.wall2, 0.8) : scale(mix(r.wall, r.wall2, (hash(row, static_cast<int>(u * 8 + (row % 2) * 0.5), seed) & 0xFF) / 600.0), 0.85 + 0.25 * n);
      }
      case 2: return scale(mix(r.wall, r.wall2, n), 1.0);
      case 3: {
        // Two products of waves with different frequencies are multiplied, and the threshold 0.18
        // cuts the smooth result into hard-edged figures.
        const double a = std::sin(u * 12 * M_PI) * std::sin(v * 9 * M_PI);
        const double b = std::sin(u * 24 * M_PI + 1) * std::cos(v * 18 * M_PI);
        return scale(a * b > 0.18 ? r.wall2 : r.wall, 0.92 + 0.12 * n);
      }
      default: {
        const bool seam = std::fmod(u * 5, 1.0) < 0.004;
        return scale(mix(r.wall, r.wall2, v), seam ? 0.9 : 0.97 + 0.06 * n);
      }
    }
  });
  // Light from a lamp above the table.
  cairo_pattern_t* g = cairo_pattern_create_radial(w * 0.5, h * 0.1, 0, w * 0.5, h * 0.3, w * 0.6);
  // Both stops have alpha 0.35, so only the tint changes: warm light near the lamp, black further
  // out, where colours drop to 65 % of their value.
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.92, 0.75, 0.35);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.35);
  cairo_set_source(c->cr(), g);
  cairo_paint(c->cr());
  // The context holds its own reference to the pattern; this releases ours, without which each
  // wall would leak one.
  cairo_pattern_destroy(g);
  return c;
}

std::unique_ptr<Canvas> floor(int size, int kind, uint32_t seed) {
  switch (kind) {
    case 1:  // herringbone parquet
      return painted(size, size, [&](double u, double v) {
        const double x = u * 8, y = v * 8;
        const int col = static_cast<int>(std::floor(x));
        // Neighbouring columns slant in opposite directions, which makes the herringbone. y - x
        // can fall to nearly -8, and fmod keeps the sign, so 16 is added to stay positive: x =
        // 2.5, y = 1 gives 14.5, hence board 7 at diag 0.5.
        const double diag = std::fmod(y + (col % 2 ? x : -x) + 16, 2.0);
        const int board = static_cast<int>(std::floor((y + (col % 2 ? x : -x) + 16) / 2));
        const double grain = 0.5 + 0.5 * std::sin((x * 3 + fbm(u, v, 8, 2, seed) * 4) * M_PI);
        const Rgb a = hex("#a8703a"), b = hex("#7a4a22");
        Rgb c = mix(a, b, 0.35 * grain + 0.35 * ((hash(board, col, seed) & 0xFF) / 255.0));
        if (diag < 0.04 || std::fmod(x, 1.0) < 0.03) c = scale(c, 0.55);
        return c;
      });
    case 2:  // slate tiles
      return painted(size, size, [&](double u, double v) {
        const double tu = std::fmod(u * 4, 1.0), tv = std::fmod(v * 4, 1.0);
        // Grout is drawn on the left and top side of a tile only; the next tile, or the next
        // repeat, supplies the other two sides.
        if (tu < 0.03 || tv < 0.03) return hex("#2a2d30");
        const int t = static_cast<int>(u * 4) + 4 * static_cast<int>(v * 4);
        // The tile number 0..15 goes into the seed, so the clouding breaks off at the grout and
        // each slab looks cut from a different piece.
        const double n = fbm(u, v, 8, 4, seed + static_cast<uint32_t>(t));
        return scale(mix(hex("#4f5a63"), hex("#6b737a"), n), 0.85 + 0.1 * ((hash(t, 1, seed) & 0xFF) / 255.0));
      });
    case 3:  // terracotta tiles
      return painted(size, size, [&](double u, double v) {
        const double tu = std::fmod(u * 5, 1.0), tv = std::fmod(v * 5, 1.0);
        if (tu < 0.04 || tv < 0.04) return hex("#d9cfb8");
        const int t = static_cast<int>(u * 5) + 5 * static_cast<int>(v * 5);
        const double n = fbm(u, v, 10, 3, seed);
        return scale(mix(hex("#b4552e"), hex("#c9774a"), n), 0.85 + 0.2 * ((hash(t, 2, seed) & 0xFF) / 255.0));
      });
    case 4:  // patterned carpet
      return painted(size, size, [&](double u, double v) {
        const double x = std::fmod(u * 4, 1.0) - 0.5, y = std::fmod(v * 4, 1.0) - 0.5;
        // |x| + |y| is constant along a diamond, so ranges of d are nested diamonds around the
        // centre of each of the 16 fields. The tests overwrite one another: d = 0.05 first turns
        // blue, then gold, so the smallest range must come last.
        const double d = std::fabs(x) + std::fabs(y);
        Rgb c = hex("#5a1420");
        if (d > 0.38 && d < 0.44) c = hex("#d4a84a");
        if (d < 0.16) c = hex("#1d3557");
        if (d < 0.07) c = hex("#d4a84a");
        return scale(c, 0.88 + 0.2 * noise(u, v, size / 2, seed));
      });
    default:  // light planks
      return wood(size, size, hex("#e0c39a"), hex("#b08a5e"), 6, seed);
  }
}

// `rund` picks the materials in environment() and the outline in table_strip(), while the first
// entry of `param` is what gets written to the file; keep the two equal. The wood and rail colours
// are reused by shape: wood_light is the brass of a round table and the ground of the chequered
// cloth.
struct TableLook {
  int rund;
  Rgb felt;
  Rgb wood_light, wood_dark;
  Rgb rail;
  RoomLook room;
  int floor;
  // The values of "param.txt" in the order of its keys: rund, reflection, tbreite,
  // thoehe, kbreite, bbreite, bhoehe, blight, wbreite, whoehe, wlight, gray,
  // transparenz, ref_weg.
  std::array<int, 14> param;
};

// Environment n is entry n - 1. The param values must stay within 0..99, since they are written as
// two digits.
const TableLook kTables[5] = {
    // 1: oval green felt, walnut ring, black leather rail; a wood-panelled parlour.
    {3, hex("#1e6b3c"), hex("#8a5a32"), hex("#3f2412"), hex("#2a1a12"),
     {hex("#6d5a3c"), hex("#5e4c30"), hex("#6b3f1f"), hex("#3f2412"), 0}, 1,
     {3, 22, 2, 2, 12, 4, 4, 80, 2, 1, 70, 12, 0, 30}},
    // 2: round blue felt with a brass band; a stone hall.
    {1, hex("#1d4f8c"), hex("#d9b25a"), hex("#8a6a20"), hex("#8a6a20"),
     {hex("#8d8a82"), hex("#6e6b64"), hex("#5a4632"), hex("#3a2a1c"), 1}, 2,
     {1, 28, 3, 3, 16, 4, 4, 70, 2, 1, 60, 18, 0, 30}},
    // 3: square oak table of a country inn; plaster walls and terracotta.
    {0, hex("#2b6e45"), hex("#d1a066"), hex("#8a5a2b"), hex("#6b3f1f"),
     {hex("#efe3c6"), hex("#dccaa0"), hex("#7a4a22"), hex("#4a2a12"), 2}, 3,
     {0, 35, 1, 1, 6, 5, 5, 90, 2, 1, 85, 22, 0, 25}},
    // 4: oval wine-red felt, mahogany ring; a salon with damask and carpet.
    {5, hex("#7a1526"), hex("#7a2e1c"), hex("#3a0f08"), hex("#1a1a1e"),
     {hex("#5c1a24"), hex("#7a2a34"), hex("#3f1a10"), hex("#24100a"), 3}, 4,
     {5, 18, 2, 2, 12, 3, 3, 60, 2, 1, 55, 8, 0, 30}},
    // 5: the rippled table with a chequered cloth; a bright modern room.
    {2, hex("#2f7a6a"), hex("#f2ead8"), hex("#c8b898"), hex("#c23b3b"),
     {hex("#e8ebee"), hex("#c9d0d6"), hex("#b08a5e"), hex("#8a6a44"), 4}, 5,
     {2, 10, 2, 2, 8, 6, 6, 95, 2, 1, 90, 30, 0, 20}},
};

}  // namespace

// Walls, floor, table and light map are built from one seed per environment, with a different
// offset for each noise-based texture, so they do not share the same pattern. Equal n and d give
// identical pictures. A number out of range throws before the table is indexed.
EnvPictures environment(int n, int d) {
  if (n < 1 || n > 5 || d < 1 || d > 3) throw std::logic_error("no environment " + std::to_string(n));
  const TableLook& t = kTables[n - 1];
  const int size = 128 << (d - 1);  // 128, 256, 512
  const auto seed = static_cast<uint32_t>(n * 7919);
  EnvPictures e;
  e.out = wall(2 * size, size, t.room, seed);
  e.boden = floor(size, t.floor, seed + 1);
  e.tisch2 = felt(size, t.felt, seed + 2);
  switch (t.rund) {
    case 0:  // the top is the wood itself, the front edge the same wood, darker
      e.tisch = wood(size, size, t.wood_light, t.wood_dark, 5, seed + 3);
      e.tisch3 = wood(size, size / 4, scale(t.wood_light, 0.7), t.wood_dark, 1, seed + 4);
      break;
    case 1:  // felt top, brass band
      e.tisch = felt(size, t.felt, seed + 3);
      e.tisch3 = painted(size, size / 4, [&](double u, double v) {
        const double shine = 0.75 + 0.35 * std::sin(v * M_PI) + 0.05 * noise(u, v, 16, seed);
        return scale(t.wood_light, shine);
      });
      break;
    case 2:  // chequered cloth, its edge the same cloth
      e.tisch = cloth(size, t.wood_light, t.rail, seed + 3);
      e.tisch3 = cloth(size, t.wood_light, t.rail, seed + 4);
      break;
    // Reached by rund 3 and 5. The wooden ring is a single board, so no joints cross it.
    default:  // oval: wooden ring, felt inside, leather rail
      e.tisch = wood(size, size, t.wood_light, t.wood_dark, 1, seed + 3);
      e.tisch3 = leather(size, size / 4, t.rail, seed + 4);
      break;
  }
  e.tischlm = lightmap(size, n == 4 ? 0.5 : 0.62);
  static const char* keys[14] = {"rund",   "reflection", "tbreite", "thoehe", "kbreite", "bbreite",     "bhoehe",
                                 "blight", "wbreite",    "whoehe",  "wlight", "gray",    "transparenz", "ref_weg"};
  for (size_t k = 0; k < t.param.size(); ++k) {
    char value[8];
    // %02d pads single digits, so 3 becomes "rund=03". The keys above and the values in kTables
    // are matched by position alone; reordering one requires reordering the other.
    std::snprintf(value, sizeof value, "%02d", t.param[k]);
    e.param += std::string(keys[k]) + "=" + value + "\r\n";
  }
  return e;
}

namespace {

// Five pictures of `cw` x `ch` side by side.
template <typename F>
std::unique_ptr<Canvas> strip(int cw, int ch, F picture) {
  auto c = std::make_unique<Canvas>(5 * cw, ch);
  for (int n = 1; n <= 5; ++n) {
    cairo_save(c->cr());
    // The clip is set before the origin moves, and keeps a picture that paints its whole surface
    // inside its own cell. Restore then drops both clip and shift for the next one.
    cairo_rectangle(c->cr(), (n - 1) * cw, 0, cw, ch);
    cairo_clip(c->cr());
    cairo_translate(c->cr(), (n - 1) * cw, 0);
    picture(c->cr(), n);
    cairo_restore(c->cr());
  }
  return c;
}

// Stretches the whole texture onto the given rectangle without keeping its proportions. The filter
// belongs to the source pattern, so it has to be set after the source.
void paint_texture(cairo_t* cr, const Canvas& t, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / t.width(), h / t.height());
  cairo_set_source_surface(cr, t.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace

std::unique_ptr<Canvas> table_strip() {
  return strip(128, 96, [](cairo_t* cr, int n) {
    const EnvPictures e = environment(n, 1);
    paint_texture(cr, *e.boden, 0, 0, 128, 96);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_paint(cr);
    const int rund = kTables[n - 1].rund;
    // The table seen from above in its shape: rim, then top.
    const auto shape = [&](double grow) {
      if (rund == 0)
        artgen::round_rect(cr, 14 - grow, 12 - grow, 100 + 2 * grow, 72 + 2 * grow, 3);
      else if (rund == 1)
        cairo_arc(cr, 64, 48, 38 + grow, 0, 2 * M_PI);
      else {
        // The scale turns the unit circle into an ellipse. A path is not part of the saved state,
        // so it survives the restore while the scale does not.
        cairo_save(cr);
        cairo_translate(cr, 64, 48);
        cairo_scale(cr, 54 + grow, 38 + grow);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
      }
    };
    // The rim is the same outline grown by 5 pixels and painted first; the top then covers all but
    // that border. cairo_clip also uses up the path, so the second shape starts from an empty one.
    shape(5);
    cairo_save(cr);
    cairo_clip(cr);
    paint_texture(cr, *e.tisch3, 0, 0, 128, 96);
    cairo_restore(cr);
    shape(0);
    cairo_save(cr);
    cairo_clip(cr);
    paint_texture(cr, rund >= 3 ? *e.tisch : *e.tisch, 0, 0, 128, 96);
    if (rund >= 3) {
      cairo_translate(cr, 64, 48);
      cairo_scale(cr, 42, 28);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_identity_matrix(cr);
      cairo_clip(cr);
      paint_texture(cr, *e.tisch2, 0, 0, 128, 96);
    }
    cairo_restore(cr);
  });
}

std::unique_ptr<Canvas> room_strip() {
  return strip(128, 96, [](cairo_t* cr, int n) {
    const EnvPictures e = environment(n, 1);
    // The wall picture is twice as wide as high, so 128 x 64 keeps its proportions; the square
    // floor is squashed to a quarter of its height, which suggests looking across it.
    paint_texture(cr, *e.out, 0, 0, 128, 64);
    paint_texture(cr, *e.boden, 0, 64, 128, 32);
  });
}

std::unique_ptr<Canvas> back_strip() {
  return strip(80, 128, [](cairo_t* cr, int n) {
    set_rgb(cr, hex("#17502f"));
    cairo_paint(cr);
    // Only backs 0 to 4 appear in the strip. Source and mask must use the same offset, or the
    // rounded outline would cut the card in the wrong place.
    const auto back = card_back(n - 1, 72, 117);
    const auto mask = card_mask(72, 117);
    cairo_set_source_surface(cr, back->surface(), 4, 5);
    cairo_mask_surface(cr, mask->surface(), 4, 5);
  });
}

}  // namespace cardgen
