// Renders a sample of every bitmap font on a framework panel, offscreen, the way the
// framework's drawing code places glyphs, and writes it as a PNG beside the tests
// (screenshots/fonts_<w>x<h>.png) for a person to look at. The checks make sure the text
// really shows: bright glyphs on a darker panel, in every line.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/gl/kvxglstate.h"
#include "platform/sys/binio.h"
#include "platform/sys/files.h"
#include "platform/window.h"
#include "tests/framework/glscene.h"
#include "tests/support/picture.h"

namespace {

std::string korvex() { return sys::data_folder() + "korvex/"; }

GLuint upload(const testsupport::Picture& pic) {
  // The loader stores rows bottom row first, so t = 0 is the picture's bottom edge.
  std::vector<uint8_t> rows(pic.rgba.size());
  const size_t stride = static_cast<size_t>(pic.width) * 4;
  for (int y = 0; y < pic.height; ++y)
    std::copy_n(pic.at(0, y), stride, rows.begin() + static_cast<ptrdiff_t>(stride * (pic.height - 1 - y)));
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  korvex::linearsampling(GL_REPEAT);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pic.width, pic.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  return id;
}

GLuint load(const std::string& name, bool mask) {
  const std::string base = korvex() + name;
  const auto pic = mask ? testsupport::read_bmp_with_mask(base + ".bmp", base + "a.bmp")
                        : testsupport::read_bmp(base + ".bmp");
  if (!pic) ADD_FAILURE() << "cannot read " << base;
  return pic ? upload(*pic) : 0;
}

// The font table of the framework (font 2 shares font 1's picture and widths).
struct FontRow {
  const char* file;
  int block;
  bool smallcaps;
  float scale, size, spacing, lift;
  bool red;
};
const FontRow kFonts[4] = {{"font1", 0, true, 0.96f, 0.93104f, 0.15f, -1.0f, false},
                           {"font2", 1, false, 1.0f, 0.8096f, 0.03f, 0.0f, true},
                           {"font2", 1, false, 1.0f, 0.8096f, 0.03f, 0.0f, false},
                           {"font3", 3, true, 0.89f, 0.89056f, 0.06f, 0.0f, false}};

class Scene {
 public:
  Scene(int w, int h) : w_(w), h_(h) {
    const auto cwi = sys::read_file(korvex() + "f.cwi");
    EXPECT_TRUE(cwi && cwi->size() == 3072);
    if (cwi && cwi->size() == 3072) {
      const sys::ByteReader in(*cwi);
      for (int k = 0; k < 6; ++k)
        for (int c = 0; c < 256; ++c) widths_[k][c] = in.i16(512 * static_cast<size_t>(k) + 2 * c);
    }
    for (int f = 0; f < 4; ++f) font_tex_[f] = load(kFonts[f].file, true);
    symbols_ = load("font", true);
    sheet_ = load("elem", true);
    back_ = load("back", false);
    panel_ = load("surface10", true);
    group_ = load("surface3", true);
    list_ = load("surface7", true);
    // The framework's 4:3 view: a perspective of 3/4 of 47 degrees over the whole window.
    // On a wider window the framework's layout narrows the dialogs by (4/3) / aspect; the
    // sample's fixed places get the same narrowing here, about the middle of the screen.
    // (Panel corners then need no narrowing of their own: aspect_ stays 4:3.)
    const double aspect = static_cast<double>(w) / h;
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (aspect > 4.0 / 3.0 + 0.01) glScalef(static_cast<float>(4.0 / 3.0 / aspect), 1.0f, 1.0f);
    gluPerspective(47.0 * 3 / 4, 4.0 / 3.0, 1.0, 50.0);
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  // The backdrop over the whole view.
  void backdrop() {
    glLoadIdentity();
    glTranslatef(-0.635f, 0.476f, -1.5f);
    glBindTexture(GL_TEXTURE_2D, back_);
    glColor4f(1, 1, 1, 1);
    quad(-10 / 637.f, 10 / 637.f, 830 / 637.f, -630 / 637.f, 0, 1, 1, 0);
  }

  // A nine-piece panel of a surface texture: corners shown whole, edges and middle
  // stretched from the texture's middle lines.
  void panel(GLuint tex, float cornerw, float cornerh, float x, float y, float w, float h, float alpha) {
    const float u = 0.0015698588f;
    set_origin(x + w / 2 + 1, y + h / 2 - 18.5f);
    glBindTexture(GL_TEXTURE_2D, tex);
    // Corners are narrowed on wide screens, where the 4:3 view is stretched.
    const float n = std::nearbyint(cornerw / (aspect_ * 0.75f));
    float cw = n * u, ch = cornerh * u;
    if (2 * cw > w * u) {
      cw = w * u / 2;
      ch = cornerh * cw / n;
    } else if (2 * ch > h * u) {
      ch = h * u / 2;
      cw = n * ch / cornerh;
    }
    const float xs[4] = {-w / 2 * u, -w / 2 * u + cw, w / 2 * u - cw, w / 2 * u};
    const float ys[4] = {-h / 2 * u, -h / 2 * u + ch, h / 2 * u - ch, h / 2 * u};
    const float st[4] = {0, 0.5f, 0.5f, 1};
    for (float a : {alpha, alpha * 0.5f}) {
      glColor4f(1, 1, 1, a);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) quad(xs[i], ys[j + 1], xs[i + 1], ys[j], st[i], st[j + 1], st[i + 1], st[j]);
    }
  }

  // A cell of the element sheet, as the sprite routine samples it.
  void cell(int n, float x, float y, float w, float h, float alpha = 1) {
    const float cs = (n % 8) * 0.125f, ct = (n / 8) * 0.2f, cw = n == 1 ? 0.5f : 0.125f, chh = 0.2f;
    glLoadIdentity();
    glTranslatef(-0.635f, 0.476f, -1.5f);
    glTranslatef(x / 637, -y / 637, 0);
    glBindTexture(GL_TEXTURE_2D, sheet_);
    glColor4f(1, 1, 1, alpha);
    const float s0 = cs + 0.002f, s1 = cs + 0.002f + 0.9801f * cw;
    const float t0 = ct - 0.195f, t1 = ct - 0.195f + 0.9801f * chh;
    quad(0, 0, w / 639, -h / 639, s0, t1, s1, t0);
  }

  // One line of text as the framework draws it (markup and cutting left out).
  void text(int font, const std::string& s, float x, float y, float scale) {
    const float e = scale - 1, size = 1.08f * scale / 4.1f;
    glLoadIdentity();
    glTranslatef(-0.635f, 0.445f, -1.5f);
    glTranslatef((x - 5 * e) / 639, -(y + 10 * e) / 639, 0);
    for (unsigned char c : s) {
      if (c < 31 || c == 137 || c == 138)
        symbol(c, size, font);
      else
        glyph(font, c, size);
    }
  }

  testsupport::Picture grab() const { return glscene::grab(w_, h_); }

 private:
  static void quad(float x0, float y0, float x1, float y1, float s0, float t0, float s1, float t1) {
    glBegin(GL_QUADS);
    glTexCoord2f(s0, t1);
    glVertex3f(x0, y1, 0);
    glTexCoord2f(s1, t1);
    glVertex3f(x1, y1, 0);
    glTexCoord2f(s1, t0);
    glVertex3f(x1, y0, 0);
    glTexCoord2f(s0, t0);
    glVertex3f(x0, y0, 0);
    glEnd();
  }

  static void set_origin(float x, float y) {
    glLoadIdentity();
    glTranslatef(-0.635f, 0.445f, -1.5f);
    glTranslatef(x / 639, -y / 639, 0);
  }

  float textwidth1(int font, unsigned char c) const {
    const FontRow& f = kFonts[font];
    float w;
    if (c >= 20 && c <= 23)
      w = 1.95f;
    else if (c < 31)
      w = 1.9f;
    else
      w = widths_[f.block][c] * 0.01f * 1.65f / 1.09f;
    return w * width_factor_ * 0.87f * 0.86f * f.size * (f.scale + f.spacing) * 1.22f;
  }

  void glyph(int font, unsigned char c, float size) {
    const FontRow& f = kFonts[font];
    float s = size * 0.91f * 1.22f;
    bool caps = false;
    if (f.smallcaps && ((c >= 'a' && c <= 'z') || c == 154 || c == 156 || c == 158 || (c >= 224 && c <= 254))) {
      c = c == 154 ? 138 : c == 156 ? 140 : c == 158 ? 142 : static_cast<unsigned char>(c - 32);
      s *= 0.85f;
      caps = true;
    }
    const float w = widths_[f.block][c] / 100.0f;
    const float h = 0.0625f, tw = 1.2f * 0.94f * 0.062383033f * w, th = 0.94f * h;
    const float s0 = (c % 16) * 0.062383033f - 0.1f * tw, t0 = (15 - c / 16) * h - 0.04f * th;
    const float qh = 0.1f * s * f.size;
    float qw = 0.96f * 1.15f * 1.2f * 0.1f * s * w * width_factor_ * f.size * f.scale;
    float ox = 0.03f * s - 0.002f, oy = 0.006f * s;
    if (caps) {
      ox += 0.0065f * s;
      oy += 0.0035f * s;
      qw *= 1.1f;
    }
    const float dy = 0.8f * f.lift / 639 * s, back = 0.7f * 0.08f * qw;
    glTranslatef(ox - back, oy - dy, 0);
    glBindTexture(GL_TEXTURE_2D, font_tex_[font]);
    if (f.red)
      glColor4f(0.85f, 0.17f, 0.12f, 1);
    else
      glColor4f(1, 1, 1, 1);
    quad(0, 0, qw, qh, s0, t0, s0 + tw, t0 + th);
    glTranslatef(-(ox - back), -(oy - dy), 0);
    glTranslatef(0.7f * 1.08f * qw + 0.7f * (0.96f * 1.15f * 1.2f * 0.1f * s * 0.5f * width_factor_ * f.spacing), 0, 0);
  }

  // Control characters and the sort symbols come from the framework font.
  void symbol(unsigned char c0, float size, int font) {
    static const int kIcon[32] = {0,   141, 142, 143, 132, 139, 130, 134, 95, 9,  10, 156, 12, 13,  157, 158,
                                  159, 126, 127, 137, 152, 153, 154, 155, 24, 25, 26, 27,  65, 66, 30,  31};
    const int c = c0 < 32 ? kIcon[c0] : c0;
    int g = c - 32;
    if (c == 95) g = 119;
    if (g < 0) g = 0;
    const float z = size * 0.88f, half = textwidth1(font, c0) / 2;
    const int col = g % 16, row = 7 - g / 16;
    const float s0 = col * 0.062f + 0.003f, t0 = row * 0.12f + 0.034f;
    const float h = 0.1f * z, w = 0.95f * 0.1f * z * 0.8f * width_factor_;
    glTranslatef(z * half / 15, 0, 0);
    glBindTexture(GL_TEXTURE_2D, symbols_);
    glColor4f(0.96f, 0.94f, 0.88f, 1);
    if (c0 == 5)
      quad(0, 0, 0.84f * z, 0.05f * z, s0, t0, s0 + 0.048f, t0 + 0.11111f);
    else
      quad(0, 0, w, h, s0, t0, s0 + 0.048f, t0 + 0.11111f);
    glTranslatef(z * half / 15, 0, 0);
  }

  int w_, h_;
  float width_factor_ = 1.18f;
  float aspect_ = 4.0f / 3.0f;
  int16_t widths_[6][256] = {};
  GLuint font_tex_[4] = {}, symbols_ = 0, sheet_ = 0, back_ = 0, panel_ = 0, group_ = 0, list_ = 0;

 public:
  GLuint panel_texture() const { return panel_; }
  GLuint group_texture() const { return group_; }
  GLuint list_texture() const { return list_; }
};

int brightness(const uint8_t* p) { return std::max({p[0], p[1], p[2]}); }

struct Line {
  int font;
  std::string text;
  float x, y, scale;
};

// The sample: a dialog panel with a title, running text in every font, card names with
// suit symbols, the framework symbols, and a few elements from the sheet.
std::vector<Line> draw_sample(Scene& sc) {
  sc.backdrop();
  sc.panel(sc.panel_texture(), 80, 70, 120, 40, 570, 520, 0.85f);
  const std::vector<Line> lines = {
      {0, "Grafik und Schrift", 250, 58, 1.9f},
      {2, "Der Spieler links vom Geber spielt aus; Ober und Unter sind Trumpf.", 150, 110, 1.0f},
      {2, "Umlaute: Ä Ö Ü ä ö ü ß - Zahlen: 0123456789 - Preis: 12,50 €", 150, 136, 1.0f},
      {1, "Achtung! Das Spiel ist noch nicht gespeichert.", 150, 162, 1.0f},
      {2, "\x9C Ober  \x9D Unter  \x9E Sau  \x9F König   \x98 As  \x99 Dame  \x9A Bube  \x9B Zehn", 150, 188, 1.0f},
      {2, "Kleine Schrift für Hinweise: Rechtsklick zeigt den letzten Stich.", 150, 212, 0.8f},
      {3, "Spieloptionen und Regeln", 150, 244, 1.2f},
      {0, "Bestenliste", 150, 282, 1.4f},
      {2, "Symbole: \x11 \x12 \x01 \x04 \x14 \x15 \x16 \x17 \x0B \x0E \x0F \x10 \x1D \x1C \x89 \x8A", 150, 318, 1.0f},
      {2, "\x05", 150, 340, 1.0f},
  };
  for (const Line& l : lines) sc.text(l.font, l.text, l.x, l.y, l.scale);
  // Buttons with label captions, check boxes, a list box.
  sc.panel(sc.group_texture(), 80, 70, 140, 385, 250, 145, 0.9f);
  sc.text(0, "Ansicht", 160, 370, 1.0f);
  sc.cell(6, 160, 415, 23, 23);
  sc.text(2, "Schatteneffekt", 190, 419, 1.0f);
  sc.cell(7, 160, 445, 23, 23);
  sc.text(2, "Spiegelung", 190, 449, 1.0f);
  sc.cell(0, 420, 400, 130, 36);
  sc.text(3, "Weiter", 452, 410, 1.1f);
  sc.cell(0, 420, 450, 130, 36);
  sc.text(3, "Zurück", 450, 460, 1.1f);
  sc.cell(19, 600, 400, 39, 39);
  sc.cell(12, 600, 445, 39, 39);
  sc.cell(26, 645, 400, 20, 20);
  sc.cell(27, 645, 425, 20, 20);
  return lines;
}

class TextSample : public testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    platform::WindowConfig cfg;
    cfg.width = GetParam().first;
    cfg.height = GetParam().second;
    cfg.hidden = true;
    ASSERT_TRUE(platform::open_window(cfg)) << platform::last_error();
  }
  void TearDown() override { platform::close_window(); }
};

TEST_P(TextSample, EveryFontShowsLegibleTextOnAPanel) {
  const auto [w, h] = GetParam();
  Scene scene(w, h);
  const auto lines = draw_sample(scene);
  ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  const auto pic = scene.grab();
  const std::string file = "screenshots/fonts_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
  ASSERT_TRUE(testsupport::write_png(file, pic)) << file;

  // Every line: bright glyph pixels over a dark panel in the band where it stands
  // (607 virtual units per window height; text stands on its y + 20 and rises above it).
  const double k = h / 607.0;
  for (const Line& l : lines) {
    SCOPED_TRACE(l.text);
    const int top = static_cast<int>((l.y + 20 - 16 * l.scale) * k), bottom = static_cast<int>((l.y + 22) * k);
    int bright = 0, dark = 0;
    for (int y = std::max(0, top); y < std::min(h, bottom); ++y)
      for (int x = 0; x < w; ++x) {
        const int v = brightness(pic.at(x, y));
        bright += v > 170;
        dark += v < 90;
      }
    EXPECT_GT(bright, 12) << "no glyphs drawn";
    EXPECT_GT(dark, 4 * bright) << "text is not set off against the panel";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextSample, testing::Values(std::pair{800, 600}, std::pair{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
