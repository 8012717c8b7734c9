/*
 * Cuts card faces out of picture sheets and turns them, the plain face and the backs into OpenGL
 * textures. cardplan chooses the files and cells, cutsheets decodes the sheets and leaves the cut
 * pixels in cutfaces(), and loadfacetextures uploads those pixels and stores the texture names in
 * cardtextures(). The steps must run in that order, and only the last needs a GL context. Both
 * tables are shared by the whole program, so an entry that a later style does not replace keeps
 * its old texture.
 */
#include "tableview/cardtextures.h"

#include <GL/gl.h>

#include <stdexcept>

#include <algorithm>
#include <exception>

#include "framework/glutil.h"
#include "framework/korvex.h"
#include "framework/kvxpictures.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"

namespace glu {

TCardTextures& cardtextures() {
  static TCardTextures table;
  return table;
}

int32_t facetexture(int suit, int rankcode) {
  if (suit < 1 || suit > 4 || rankcode < 1 || rankcode > 14) return 0;
  return cardtextures().face[suit][rankcode];
}

// `exists` receives the bare file name without a folder, and an empty function selects the common
// second sheet. Style 3 takes "kb2.dat" but the suit pictures "f21.jpg" to "f24.jpg".
TCardPlan cardplan(int deck, bool shortdeck, const std::function<bool(const std::string& file)>& exists) {
  if (deck < 1) deck = 1;
  TCardPlan plan;
  const std::string n = std::to_string(deck - 1);
  plan.firstsheet = "kb" + n + ".dat";
  plan.secondsheet = exists && exists("kbp" + n + ".dat") ? "kbp" + n + ".dat" : "kbp.dat";
  plan.jokersheet = "j0.dat";
  const int style = deck == 3 ? 2 : deck;
  // Suits run from right to left on the sheets and ranks from bottom to top: suit 1 with rank 8 is
  // column 3, row 0, and suit 4 with rank 1 is column 0, row 7.
  for (int k = 1; k <= 4; ++k)
    plan.suitpictures[static_cast<size_t>(k - 1)] = "f" + std::to_string(style) + std::to_string(k) + ".jpg";
  // Pass 1 cuts 7 to ace, pass 2 the 2 to 6 from the second sheet, pass 3 the joker (suit 1).
  for (int s = 1; s <= 4; ++s)
    for (int r = 1; r <= 8; ++r) plan.cuts.push_back({s, r, 0, 4 - s, 8 - r});
  if (shortdeck) return plan;
  for (int s = 1; s <= 4; ++s)
    for (int r = 9; r <= 13; ++r) plan.cuts.push_back({s, r, 1, 4 - s, 13 - r});
  plan.cuts.push_back({1, 14, 2, 0, 0});
  return plan;
}

std::string backpicture(int back) { return "h" + std::to_string(back - 1) + ".jpg"; }
std::string backreflection(int back) { return "hr" + std::to_string(back - 1) + ".jpg"; }

TRgbaPicture cutcell(const GLutil::Bitmap& sheet, int32_t x, int32_t y, int32_t width, int32_t height,
                     const GLutil::Bitmap* mask) {
  TRgbaPicture out;
  if (width <= 0 || height <= 0) return out;
  out.width = width;
  out.height = height;
  // Zero filling makes the pixels skipped below transparent black.
  out.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  const bool usemask = mask && mask->width == width && mask->height == height;
  // Plain pointers over the pixels (an unoptimised build makes every element access a call).
  const uint8_t* const from = sheet.bgr.data();
  const uint8_t* const alpha = usemask ? mask->bgr.data() : nullptr;
  uint8_t* const to = out.rgba.data();
  for (int32_t oy = 0; oy < height; ++oy) {
    // Output row oy (bottom first) is the cell's row height-1-oy from its top.
    const int32_t sy = y + height - 1 - oy;
    if (sy < 0 || sy >= sheet.height) continue;
    // For a cell at y = 0 of height 100 on a sheet of height 800, output row 0 is row 99 from the
    // top, stored as row 700.
    const size_t srow = static_cast<size_t>(sheet.height - 1 - sy);  // the sheet's rows are bottom first
    for (int32_t ox = 0; ox < width; ++ox) {
      const int32_t sx = x + ox;
      if (sx < 0 || sx >= sheet.width) continue;
      const uint8_t* p = from + (srow * static_cast<size_t>(sheet.width) + static_cast<size_t>(sx)) * 3;
      const size_t at = static_cast<size_t>(oy) * static_cast<size_t>(width) + static_cast<size_t>(ox);
      uint8_t* q = to + at * 4;
      // The sheet stores blue first and the texture wants red first. The mask needs no row flip,
      // as its rows are bottom first like the output.
      q[0] = p[2];
      q[1] = p[1];
      q[2] = p[0];
      q[3] = alpha ? alpha[at * 3] : 255;
    }
  }
  return out;
}

TCutFaces& cutfaces() {
  static TCutFaces faces;
  return faces;
}

namespace {

GLutil::Bitmap readjpeg(const std::string& file) {
  const auto bytes = sys::read_file(file);
  if (!bytes) throw GLutil::PictureError(file + " not found");
  return GLutil::decodejpeg(*bytes, file);
}

}  // namespace

void cutsheets(const TCardPlan& plan, const std::string& folder) {
  const GLutil::Bitmap first = readjpeg(folder + plan.firstsheet);
  const auto maskbytes = sys::read_file(folder + "a.bmp");
  if (!maskbytes) throw GLutil::PictureError(folder + "a.bmp not found");
  // The header repair works on a copy of the file's bytes, before decoding.
  std::string repaired = *maskbytes;
  GLutil::repairmaskheader(repaired);
  const auto mask = GLutil::decodebmp(repaired);
  if (!mask) throw GLutil::PictureError(folder + "a.bmp - cannot be read");
  // The cell size of the first sheet serves every sheet.
  const int32_t cw = first.width / 4, ch = first.height / 8;
  const GLutil::Bitmap* sheets[3] = {&first, nullptr, nullptr};
  GLutil::Bitmap second, joker;
  TCutFaces& out = cutfaces();
  // The flags are cleared only once the first sheet and the mask are read, so a failure before
  // this leaves the earlier state intact. A later failure keeps the cells cut so far.
  for (auto& row : out.cut) row.fill(false);
  for (const TCardCut& c : plan.cuts) {
    // The other sheets are decoded at their first cell, so a short deck opens neither of them.
    // They live outside the loop because the pointers in `sheets` must outlast one pass.
    if (c.sheet == 1 && !sheets[1]) {
      second = readjpeg(folder + plan.secondsheet);
      sheets[1] = &second;
    }
    if (c.sheet == 2 && !sheets[2]) {
      joker = readjpeg(folder + plan.jokersheet);
      sheets[2] = &joker;
    }
    const size_t s = static_cast<size_t>(c.suit), r = static_cast<size_t>(c.rank);
    out.faces[s][r] = cutcell(*sheets[c.sheet], c.column * cw, c.row * ch, cw, ch, &*mask);
    out.cut[s][r] = true;
  }
}

int32_t uploadpicture(int32_t& name, const TRgbaPicture& picture) {
  // A name of 40 or more is kept and its image replaced in place, so copies of the name held
  // elsewhere stay valid.
  if (name < korvex::kFirstTextureName) {
    if (name > 0) {
      const auto old = static_cast<GLuint>(name);
      glDeleteTextures(1, &old);
    }
    // Names below 40 stay allocated, so they never name a picture.
    do {
      GLuint n = 0;
      glGenTextures(1, &n);
      if (n == 0) throw std::runtime_error("uploadpicture: OpenGL gives no texture names");
      name = static_cast<int32_t>(n);
    } while (name < korvex::kFirstTextureName);
  }
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(name));
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  // Must be set before glTexImage2D, whose upload of level 0 then builds the smaller levels that
  // the minifying filter reads.
  glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.rgba.empty() ? nullptr : picture.rgba.data());
  return name;
}

void loadfacetextures(korvex::TKVXApplication& app, const std::string& folder, int back) {
  TCutFaces& cut = cutfaces();
  TCardTextures& tex = cardtextures();
  for (int s = 1; s <= 4; ++s) {
    app.showloadprogress(5 * s + 50, 0);
    for (int r = 1; r <= 14; ++r) {
      const size_t si = static_cast<size_t>(s), ri = static_cast<size_t>(r);
      // Cells not cut this time, or already uploaded, keep the texture they have.
      if (!cut.cut[si][ri] || cut.faces[si][ri].rgba.empty()) continue;
      uploadpicture(tex.face[si][ri], cut.faces[si][ri]);
      cut.faces[si][ri] = {};
    }
  }
  // The cut flag outlives the freed pixels, so it still tells that a joker was cut. All four suits
  // share one texture name.
  if (cut.cut[1][14])
    for (size_t s = 2; s <= 4; ++s) tex.face[s][14] = tex.face[1][14];
  // Each picture has its own catch, so one failure does not stop the ones after it.
  const auto load = [&app](int32_t& name, const std::string& file, const std::string& mask) {
    try {
      app.loadtexture(name, file, 0, mask.empty() ? 0 : 1, 1, mask);
    } catch (const std::exception& ex) {
      sys::report(std::string("card picture: ") + ex.what());
    }
  };
  load(tex.plainface, folder + "s0.jpg", folder + "a.bmp");
  for (int k = 1; k <= 9; ++k) {
    const size_t i = static_cast<size_t>(k);
    if (sys::file_exists(folder + backpicture(k))) load(tex.backs[i], folder + backpicture(k), folder + "ha.bmp");
    if (sys::file_exists(folder + backreflection(k)))
      load(tex.backreflections[i], folder + backreflection(k), "");
    else
      tex.backreflections[i] = 0;
  }
  // Copied after the loads because they may assign new names. Entry 0 is not filled here, and
  // numbers outside 0 to 9 are clamped.
  tex.back = tex.backs[static_cast<size_t>(std::clamp(back, 0, 9))];
}

}  // namespace glu
