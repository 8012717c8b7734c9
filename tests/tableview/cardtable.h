#pragma once
// A dealt Schafkopf table with real card pictures: the generated card sheets of the data
// folder cut into textures for the card drawing, a trick in the middle, one won trick on its
// pile and the last trick shown. Used by the drawing and picking tests and the benchmark.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "framework/glutil.h"
#include "platform/sys/files.h"
#include "tableview/cardtextures.h"
#include "tableview/tablelayout.h"
#include "tests/tableview/testview.h"
#include "tests/support/glframe.h"
#include "tests/support/picture.h"

namespace tabletest {

// A texture from a part of a decoded picture (rows from the top).
inline GLuint texturefrom(const GLutil::Bitmap& b, int x0, int y0, int w, int h) {
  std::vector<uint8_t> rgb(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = &b.bgr[(size_t(y0 + y) * b.width + x0 + x) * 3];
      uint8_t* q = &rgb[(size_t(y) * w + x) * 3];
      q[0] = p[2], q[1] = p[1], q[2] = p[0];
    }
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGB, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  return id;
}

inline bool decode(const std::string& path, GLutil::Bitmap& out) {
  const auto bytes = sys::read_file(path);
  if (!bytes) return false;
  try {
    out = GLutil::decodejpeg(*bytes, path);
  } catch (...) {
    return false;
  }
  return out.width > 0;
}

// Loads the Bavarian faces (sheet kb1.dat: column 4 - suit, row 8 - rank), back 1 with its
// reflection and the plain face of detail folder 3 into the card texture table.
inline bool loadcardtextures(std::string& error) {
  const std::string folder = sys::data_folder() + "bilder/3/";
  GLutil::Bitmap sheet, back, backr, plain;
  if (!decode(folder + "kb1.dat", sheet) || !decode(folder + "h1.jpg", back) || !decode(folder + "hr1.jpg", backr) ||
      !decode(folder + "s0.jpg", plain)) {
    error = "card pictures missing in " + folder;
    return false;
  }
  auto& t = glu::cardtextures();
  t = glu::TCardTextures{};
  const int cw = sheet.width / 4, ch = sheet.height / 8;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 8; ++rank)
      t.face[suit][rank] = int32_t(texturefrom(sheet, (4 - suit) * cw, (8 - rank) * ch, cw, ch));
  t.backs[1] = t.back = int32_t(texturefrom(back, 0, 0, back.width, back.height));
  t.backreflections[1] = int32_t(texturefrom(backr, 0, 0, backr.width, backr.height));
  t.plainface = int32_t(texturefrom(plain, 0, 0, plain.width, plain.height));
  return true;
}

// From the dealt table of dealschafkopftable: each hand gives its top card to the won trick
// of seat 2 (stack 8) and to the last-trick stack 17, so 32 cards lie on the table.
inline void addlasttrick() {
  const typen::TSpieler trick = glu::stacks()[12];
  auto& last = glu::stacks()[17];
  auto& won = glu::stacks()[8];
  last.anz = 0;
  won.anz = 0;
  for (int s = 1; s <= 4; ++s) {
    auto& st = glu::stacks()[s];
    const typen::TCardSlot card = st.slot[st.anz];
    st.slot[st.anz] = typen::TCardSlot{};
    --st.anz;
    ++last.anz;
    last.slot[last.anz].card = card.card;
    last.slot[last.anz].pos = glu::placetrickcard(s, 1);
    ++won.anz;
    won.slot[won.anz].card = card.card;
  }
  // The whole-table layout puts the won trick on its pile; the open trick then goes back to
  // the middle, one card each from seats 3 and 4.
  glu::layouttable(true);
  glu::stacks()[12] = trick;
  for (int i = 1; i <= glu::stacks()[12].anz; ++i) glu::stacks()[12].slot[i].pos = glu::placetrickcard(i + 2, 1);
  lasttrick(1.0f);
}

// The back buffer, rows from the top.
using testsupport::grabframe;

// How far apart the colours of two pictures are at one pixel: the sum of the channels'
// differences.
inline int colourdistance(const testsupport::Picture& a, const testsupport::Picture& b, int x, int y) {
  const uint8_t *p = a.at(x, y), *q = b.at(x, y);
  return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
}

}  // namespace tabletest
