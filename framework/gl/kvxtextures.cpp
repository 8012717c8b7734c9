// Textures: picture files uploaded into GL texture names, the texture list that loads a
// file once per texture variable, the framework's picture slots, and the two
// window-sized screen textures.
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/gl/kvxglstate.h"
#include "framework/glutil.h"
#include "framework/korvex.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "platform/window.h"

namespace korvex {

namespace {

// GL hands out 32-bit names. Without the check, 40000 would come out of the cast as -25536.
int16_t to16name(int32_t name) {
  sys::checkrange(name, -32768, 32767, "texture name");
  return static_cast<int16_t>(name);
}

}  // namespace

// Despite its name this makes no new name: it deletes the texture object and hands the same number
// back, or 0 for anything below 1. GL may give the number out again afterwards.
int32_t TKVXApplication::newtextureid(int32_t texture) {
  if (texture < 1) return 0;
  const auto name = static_cast<GLuint>(texture);
  glDeleteTextures(1, &name);
  return texture;
}

// Fills the texture variable from a picture file. A name from kFirstTextureName up is kept and its
// image replaced, so copies of that name elsewhere show the new picture; a lower one is freed and
// a new name generated.
int32_t TKVXApplication::loadtexture(int32_t& texture, const std::string& file, int32_t, uint8_t alpha,
                                     uint8_t mipmap, const std::string& alphafile) {
  // A long series of loads keeps the window answering.
  if (side) side->processmessages(*this, false);

  if (texture < kFirstTextureName) {
    texture = newtextureid(texture);
    // Names below 40 stay allocated, so they never name a picture.
    do {
      // Rejected names are not deleted: GL could hand the same one out again and the loop might
      // never end.
      GLuint name = 0;
      glGenTextures(1, &name);
      // A name left at 0 would also keep the loop running forever.
      if (name == 0) throw std::runtime_error("loadtexture: OpenGL gives no texture names");
      texture = static_cast<int32_t>(name);
    } while (texture < kFirstTextureName);
  }

  const std::string name = sys::file_exists(file) ? file : GLutil::retryname(file);
  // Cuts a dot and three letters: "x/elem.bmp" gives "x/elem", whose companion alpha picture is
  // "x/elema.bmp".
  const std::string stem = name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
  const bool withalpha = alpha || sys::file_exists(stem + "a.bmp") || !alphafile.empty();
  GLint gllimit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &gllimit);
  GLutil::setmaxside(gllimit);
  const GLutil::TTexture pic(texture, name, withalpha, withalpha ? alphafile : std::string());
  // Messages don't stop the load; the upload below copes with a picture of size 0.
  for (const std::string& message : pic.messages) {
    sys::report("ACHTUNG! TKVXApplication.loadtexture: " + message);
    platform::message_box("Error", message, false);
  }

  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  linearsampling(GL_REPEAT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLint components = pic.alpha ? 4 : 3;
  const GLenum format = pic.alpha ? GL_RGBA : GL_RGB;
  const uint8_t* pixels = pic.alpha ? pic.rgba.data() : pic.rgb.data();
  // Surface picture 10 always gets GLU-built mipmaps.
  if (appopt.glversion >= 21 && !name.ends_with("e10.bmp")) {
    // Set before the upload, because glTexImage2D is what triggers the mipmap generation, and set
    // to GL_FALSE explicitly since a reused name still carries its earlier setting.
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, mipmap && appopt.texturedetail == 3 ? GL_TRUE : GL_FALSE);
    glTexImage2D(GL_TEXTURE_2D, 0, components, pic.width, pic.height, 0, format, GL_UNSIGNED_BYTE,
                 pic.width > 0 && pic.height > 0 ? pixels : nullptr);
  } else if (pic.width > 0 && pic.height > 0) {
    gluBuild2DMipmaps(GL_TEXTURE_2D, components, pic.width, pic.height, format, GL_UNSIGNED_BYTE, pixels);
  } else {
    // An empty image, so that a reused name doesn't go on showing its previous picture.
    glTexImage2D(GL_TEXTURE_2D, 0, components, 0, 0, 0, format, GL_UNSIGNED_BYTE, nullptr);
  }
  return texture;
}

int16_t TKVXApplication::loadtexture16(int16_t& texture, const std::string& file, int32_t value, uint8_t alpha,
                                       uint8_t mipmap, const std::string& alphafile) {
  int32_t name = texture;
  loadtexture(name, file, value, alpha, mipmap, alphafile);
  texture = to16name(name);
  return texture;
}

// The list is searched by the variable's current name, entry 0 meaning not found. The same file
// again loads nothing; another file is loaded and the entry then takes the variable's name after
// the load.
int32_t TKVXApplication::gettexture(int32_t& texture, const std::string& file, int32_t value, uint8_t mipmap) {
  int32_t entry = texlist.find(texture);
  if (entry == 0) entry = texlist.add();
  const auto e = static_cast<size_t>(entry);
  if (texlist.files[e] != file) {
    loadtexture(texture, file, value, 0, mipmap);
    texlist.files[e] = file;
    texlist.names[e] = texture;
  }
  return texture;
}

int16_t TKVXApplication::gettexture16(int16_t& texture, const std::string& file, int32_t value, uint8_t mipmap) {
  int32_t name = texture;
  gettexture(name, file, value, mipmap);
  texture = to16name(name);
  return texture;
}

void TKVXApplication::loadkvxtextures(const std::string& where) {
  setloadtext("KVX Texturen laden...");
  showloadprogress(0, 1);
  if (platform::window_open()) {
    GLint r = 0, g = 0, b = 0, a = 0;
    glGetIntegerv(GL_RED_BITS, &r);
    glGetIntegerv(GL_GREEN_BITS, &g);
    glGetIntegerv(GL_BLUE_BITS, &b);
    glGetIntegerv(GL_ALPHA_BITS, &a);
    desktopbits = r + g + b + a;
  }

  // "border.bmp" marks a folder of the framework's pictures.
  std::string folder = where;
  // Tried in turn: the given folder, "korvex/" in the data folder, and last appopt.kvxfolder,
  // which is taken without looking for the marker.
  if (folder.empty() || folder.back() != '/') folder += '/';
  if (!sys::file_exists(folder + "border.bmp")) {
    folder = sys::data_folder() + "korvex/";
    if (!sys::file_exists(folder + "border.bmp")) folder = appopt.kvxfolder + "/";
  }

  // Entries from before this call are loaded again at the end; those made now are fresh.
  const int32_t earlier = texlist.count;

  // The loading screen's own pictures come first; drawloadscreen leaves out a picture whose
  // texture is still 0.
  gettexture16(loadpic0, folder + "load0.jpg", -1, 0);
  gettexture16(loadpic1, folder + "load1.jpg", -1, 0);
  gettexture16(backtex, folder + "back.bmp", -1, 0);
  backcopy = backtex;
  gettexture16(titletex, folder + "titel.bmp", -1, 0);
  gettexture16(title2tex, folder + "titel2.bmp", -1, 0);

  setloadtext("Fonttexturen laden...");
  showloadprogress(3, 1);
  if (sys::file_exists(folder + "cm1.bmp")) {
    // Only the object goes, the number stays in reflecttex. If it is high enough to be kept,
    // loadtexture binds it again, which creates a fresh object under it.
    newtextureid(reflecttex);
    loadtexture(reflecttex, folder + "cm1.bmp", 0, 0, 0);
  } else {
    reflecttex = 0;
  }
  reflectspare.fill(0);
  loadtexture(elemtex, folder + "elem.bmp", 0, 0, 0);
  if (sys::file_exists(folder + "logo.bmp"))
    loadtexture(logotex, folder + "logo.bmp", 0, 1, 0);
  else
    logotex = 0;
  if (sys::file_exists(folder + "logo2.bmp"))
    loadtexture(logo2tex, folder + "logo2.bmp", 0, 0, 0);
  else
    logo2tex = 0;
  labelpic = 1;
  elementpic = 0;
  loadtexture(fonttexture, folder + "font.bmp", 0, 1, 0);

  setloadtext("Komponententexturen laden...");
  showloadprogress(6, 1);
  // Picture numbers, not GL names. They can't be mistaken for a loaded picture, whose name is at
  // least 40.
  elempics = {6, 7, 26, 27, 24, 25, 8, 9, 5, 12, 13, 21, 32, 33, 35, 36, 34, 10, 11, 0, 5};
  showloadprogress(9, 1);
  cellpics16 = {12, 14, 30};
  showloadprogress(12, 1);
  stylecells = {19, 18, 17, 19, 16};
  showloadprogress(15, 1);
  markerpic = 5;
  showloadprogress(16, 1);
  gettexture16(detailtex, folder + "detail.bmp", -1, 0);
  detailselectors(detailtex);

  setloadtext("Programmtexturen laden...");
  showloadprogress(17, 1);
  setloadtext("Eigene Texturen laden...");
  showloadprogress(18, 1);
  // Entries count from 1. On a repeated call the gettexture16 calls above find their files
  // unchanged and load nothing, so this loop is what refreshes those pictures too.
  for (int32_t e = 1; e <= earlier; ++e) {
    const auto i = static_cast<size_t>(e);
    int32_t name = texlist.names[i];
    loadtexture(name, texlist.files[i], 0, 0, 0);
    texlist.names[i] = name;
    showloadprogress(19, 1);
  }
  showloadprogress(20, 1);
  if (!startupflag) hook(kHookTextures, kHookTextures);
}

// Can be called again, for instance after a size change: the old textures are deleted first.
// Without a window the names are only zeroed and the stored size stays as it was.
bool TKVXApplication::makescreentextures() {
  const bool gl = platform::window_open();
  for (uint32_t& name : screentextures) {
    if (name > 0 && gl) glDeleteTextures(1, &name);
    name = 0;
  }
  if (!gl) return true;
  const int width = std::max(platform::drawable_width(), 1), height = std::max(platform::drawable_height(), 1);
  // Three bytes a pixel, 1920 x 1080 taking 6,220,800. The casts come before the multiplication so
  // that it runs in size_t and not in int.
  const std::vector<uint8_t> black(static_cast<size_t>(width) * static_cast<size_t>(height) * 3, 0);
  // Rows are packed tightly. At a width of 1366 a row has 4098 bytes; with GL's default alignment
  // of 4 it would step 4100 and read past the end of the buffer.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (uint32_t& name : screentextures) {
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    linearsampling(GL_CLAMP_TO_EDGE);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, black.data());
  }
  screenwidth = width;
  screenheight = height;
  return true;
}

}  // namespace korvex
