// The twelve panel surfaces. The drawing code shows each texture as a nine-piece frame:
// every corner shows one quarter of the texture at the corner size it is given, and the
// edges and the middle stretch the texture's middle lines. So the corners carry the
// rounded rim and the middle lines must be plain (no grain, which would streak).
#include <cmath>

#include "tools/artgen/art.h"

namespace artgen {
namespace {

using namespace palette;

struct Look {
  Rgb fill;
  double fill_alpha;
  Rgb rim;         // main rim line
  double rim_w;    // in logical units
  double radius;   // corner radius in logical units
  double inset;    // where the rim runs, from the edge
  double shadow;   // opacity of the soft outer shadow
  bool inner_line; // a second, fine line inside the rim
};

// Draws a panel into (x, y, w, h) of the canvas, mapped from a logical box of lw x lh
// (twice the corner size the drawing code uses, so that corners keep their shape).
void panel(Canvas& c, double x, double y, double w, double h, double lw, double lh, const Look& k) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / lw, h / lh);
  const double i = k.inset;
  // Plain fill out to the rim.
  round_rect(cr, i, i, lw - 2 * i, lh - 2 * i, k.radius);
  set_rgb(cr, k.fill, k.fill_alpha);
  cairo_fill(cr);
  // Rim.
  round_rect(cr, i, i, lw - 2 * i, lh - 2 * i, k.radius);
  set_rgb(cr, k.rim);
  cairo_set_line_width(cr, k.rim_w);
  cairo_stroke(cr);
  if (k.inner_line) {
    const double j = i + k.rim_w * 2.2;
    round_rect(cr, j, j, lw - 2 * j, lh - 2 * j, std::max(1.0, k.radius - (j - i)));
    set_rgb(cr, k.rim, 0.55);
    cairo_set_line_width(cr, k.rim_w * 0.45);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// A soft shadow ring round the panel: drawn on its own canvas, blurred, put underneath.
void with_shadow(Canvas& c, double x, double y, double w, double h, double lw, double lh, const Look& k) {
  if (k.shadow > 0) {
    Canvas s(c.width(), c.height());
    cairo_t* cr = s.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / lw, h / lh);
    round_rect(cr, k.inset * 0.6, k.inset * 0.8, lw - 1.2 * k.inset, lh - 1.2 * k.inset, k.radius * 1.1);
    set_rgb(cr, ink, k.shadow);
    cairo_fill(cr);
    cairo_restore(cr);
    s.blur(std::max(1, static_cast<int>(std::min(w / lw, h / lh) * k.inset * 0.35)), 3);
    cairo_set_source_surface(c.cr(), s.surface(), 0, 0);
    cairo_paint(c.cr());
  }
  panel(c, x, y, w, h, lw, lh, k);
}

}  // namespace

std::unique_ptr<Canvas> surface(int n) {
  // Dialog panels: deep baize, a brass rim with a fine line inside.
  const Look dialog{felt_dark, 0.88, brass, 3.0, 26, 9, 0.55, true};
  // Frames that sit on a panel: a darker inset with a fine brass line.
  const Look group{ink, 0.32, mix(brass, felt, 0.35), 1.6, 14, 6, 0, false};
  // Fields (lists, text fields, selector values, hints): dark, crisp rim.
  const Look field{ink, 0.72, mix(brass_dark, brass, 0.6), 1.4, 7, 2.5, 0, false};
  const Look field_light{felt, 0.85, brass, 1.4, 7, 2.5, 0, false};
  // Speech bubbles: warm paper with a dark line.
  const Look bubble{ivory, 0.96, wood, 2.0, 16, 4, 0.45, false};
  // Small tags.
  const Look tag{felt_dark, 0.9, brass, 1.6, 10, 3, 0.35, false};
  // The underlay of melds on the table: a soft dark patch.
  const Look underlay{ink, 0.35, mix(brass_dark, ink, 0.5), 1.2, 18, 6, 0, false};

  switch (n) {
    case 0: {  // large dialogs (corners 160 x 110)
      auto c = std::make_unique<Canvas>(512, 512);
      with_shadow(*c, 0, 0, 512, 512, 320, 220, {felt_dark, 0.9, brass, 3.5, 34, 11, 0.55, true});
      return c;
    }
    case 1: {  // small panels (corners 5 x 5 or 25 x 25)
      auto c = std::make_unique<Canvas>(128, 128);
      with_shadow(*c, 0, 0, 128, 128, 50, 50, tag);
      return c;
    }
    case 2: {  // speech bubbles (pieces 26 x 26)
      auto c = std::make_unique<Canvas>(256, 256);
      with_shadow(*c, 0, 0, 256, 256, 52, 52, bubble);
      return c;
    }
    case 3:  // group frames (80 x 70)
    case 4: {  // tab pages and narrow frames (80 x 70)
      auto c = std::make_unique<Canvas>(256, 256);
      Look k = group;
      if (n == 4) k.fill_alpha = 0.4;
      panel(*c, 0, 0, 256, 256, 160, 140, k);
      return c;
    }
    case 5:  // selector values and hint bubbles (12 x 12, 10 x 10)
    case 6:  // selector values of style 30
    case 7: {  // list boxes and text fields (12 x 12)
      auto c = std::make_unique<Canvas>(128, 128);
      panel(*c, 0, 0, 128, 128, 24, 24, n == 6 ? field_light : field);
      return c;
    }
    case 8: {  // side panels docked right (100 x 120; the middle stretches across thirds)
      auto c = std::make_unique<Canvas>(512, 512);
      with_shadow(*c, 0, 0, 512, 512, 300, 240, dialog);
      return c;
    }
    case 9: {  // strips along the top (lower half, 38 x 18) and bottom (upper half, 20 x 20)
      auto c = std::make_unique<Canvas>(256, 256);
      const Look strip{felt_dark, 0.9, brass, 1.6, 10, 3, 0.35, false};
      with_shadow(*c, 0, 128, 256, 128, 76, 36, strip);
      with_shadow(*c, 0, 0, 256, 128, 40, 40, strip);
      return c;
    }
    case 10: {  // ordinary dialogs (80 x 70)
      auto c = std::make_unique<Canvas>(512, 512);
      with_shadow(*c, 0, 0, 512, 512, 160, 140, dialog);
      return c;
    }
    default: {  // 11: meld underlay (30 x 30)
      auto c = std::make_unique<Canvas>(256, 256);
      panel(*c, 0, 0, 256, 256, 60, 60, underlay);
      return c;
    }
  }
}

}  // namespace artgen
