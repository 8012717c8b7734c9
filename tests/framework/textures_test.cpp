// Textures on a real GL context: names from 40 up, the texture list, alpha by key colour
// and mask, the folder retry, the framework's picture slots and their reload in a new
// context, the screen textures, and the fonts and surfaces of the data folder.
#include <gtest/gtest.h>

#include "framework/gl/glwindow.h"
#include "framework/gl/uidraw.h"
#include "framework/glutil.h"
#include "platform/sys/errors.h"
#include "tests/framework/glscene.h"

namespace {

using glscene::GLScene;
using glscene::kHeight;
using glscene::kWidth;
using glscene::teximage;
using glscene::texel;
using picfiles::Rgb;
using picfiles::solid;

using Textures = GLScene;

TEST_F(Textures, TheFirstLoadInAFreshContextGetsName40) {
  const std::string file = put("p.bmp", picfiles::bmp(4, 4, solid(Rgb{10, 20, 30})));
  int32_t first = 0;
  EXPECT_EQ(app().loadtexture(first, file, 0, 0, 0), 40);
  EXPECT_EQ(first, 40);
  // The names below stay taken, and a cell number is no texture of its own.
  int32_t cell = 5;
  EXPECT_EQ(app().loadtexture(cell, file, 0, 0, 0), 41);
  // A name of 40 or more is loaded into as it is.
  int32_t again = 40;
  EXPECT_EQ(app().loadtexture(again, put("q.bmp", picfiles::bmp(2, 2, solid(Rgb{200, 100, 50}))), 0, 0, 0), 40);
  EXPECT_EQ(texel(40), (Rgb{200, 100, 50}));
  EXPECT_EQ(texel(41), (Rgb{10, 20, 30}));
}

TEST_F(Textures, GetTextureLoadsAFileOncePerVariable) {
  setup();
  const std::string a = put("a.bmp", picfiles::bmp(4, 4, solid(Rgb{250, 0, 0})));
  const std::string b = put("b.bmp", picfiles::bmp(4, 4, solid(Rgb{0, 0, 250})));
  int32_t tex = 0;
  const int32_t name = app().gettexture(tex, a, -1, 0);
  EXPECT_GE(name, 40);
  EXPECT_EQ(tex, name);
  // The file changes on disk: asking again with the same variable and file reads nothing.
  put("a.bmp", picfiles::bmp(4, 4, solid(Rgb{0, 250, 0})));
  EXPECT_EQ(app().gettexture(tex, a, -1, 0), name);
  EXPECT_EQ(texel(name), (Rgb{250, 0, 0}));
  // Another file goes into the same name.
  EXPECT_EQ(app().gettexture(tex, b, 0, 0), name);
  EXPECT_EQ(texel(name), (Rgb{0, 0, 250}));
  EXPECT_EQ(app().texlist.count, 1);
  // A fresh variable with a file already listed gets an entry and a texture of its own.
  int32_t other = 0;
  const int32_t second = app().gettexture(other, a, 0, 0);
  EXPECT_NE(second, name);
  EXPECT_EQ(app().texlist.count, 2);
  EXPECT_EQ(texel(second), (Rgb{0, 250, 0}));
  EXPECT_EQ(app().texlist.files[2], a);
  EXPECT_EQ(app().texlist.names[2], second);
}

TEST_F(Textures, AlphaComesFromTheKeyColourOrTheMaskBeside) {
  setup();
  const std::string keyed = put("k.bmp", picfiles::bmp(2, 1, [](int x, int) { return x ? Rgb{254, 0, 0} : Rgb{255, 0, 0}; }));
  int32_t tex = 0;
  app().loadtexture(tex, keyed, 0, 1, 0);
  int w = 0, h = 0;
  auto px = teximage(tex, w, h);
  ASSERT_EQ(px.size(), 8u);
  EXPECT_EQ(px[3], 0);  // (255, 0, 0) is transparent
  EXPECT_EQ(px[7], 255);  // (254, 0, 0) is not
  // Without the alpha argument a mask beside the picture switches alpha on by itself.
  const std::string masked = put("m.bmp", picfiles::bmp(2, 1, solid(Rgb{9, 9, 9})));
  put("ma.bmp", picfiles::bmp(2, 1, [](int x, int) { return Rgb{0, 0, static_cast<uint8_t>(x ? 200 : 60)}; }));
  int32_t tex2 = 0;
  app().gettexture(tex2, masked, -1, 0);
  px = teximage(tex2, w, h);
  EXPECT_EQ(px[3], 60);
  EXPECT_EQ(px[7], 200);
}

TEST_F(Textures, AMissingFileIsTriedOnceInTheNextFolder) {
  setup();
  put("2/p.bmp", picfiles::bmp(2, 2, solid(Rgb{1, 2, 3})));
  int32_t tex = 0;
  app().loadtexture(tex, dir_.file("1/p.bmp"), 0, 0, 0);
  EXPECT_EQ(texel(tex), (Rgb{1, 2, 3}));
  // Only once: "/1" becomes "/2", never "/3"; the error names the file tried last.
  put("3/q.bmp", picfiles::bmp(2, 2, solid(Rgb{1, 2, 3})));
  try {
    app().loadtexture(tex, dir_.file("1/q.bmp"), 0, 0, 0);
    FAIL() << "loaded";
  } catch (const GLutil::PictureError& e) {
    EXPECT_EQ(std::string(e.what()), dir_.file("2/q.bmp") + " not found");
  }
}

TEST_F(Textures, SixteenBitVariablesTakeOnlyNamesThatFit) {
  setup();
  const std::string file = put("p.bmp", picfiles::bmp(2, 2, solid(Rgb{1, 2, 3})));
  int16_t small = 0;
  EXPECT_GE(app().gettexture16(small, file, -1, 0), 40);
  EXPECT_EQ(app().texlist.names[1], small);
  // Once every name up to 33000 is taken, the next one does not fit 16 bits.
  std::vector<GLuint> taken(33000);
  glGenTextures(static_cast<GLsizei>(taken.size()), taken.data());
  int16_t loaded = 0, listed = 0;
  EXPECT_THROW(app().loadtexture16(loaded, file, 0, 0, 0), sys::RangeError);
  EXPECT_THROW(app().gettexture16(listed, file, -1, 0), sys::RangeError);
  EXPECT_EQ(loaded, 0);
  glDeleteTextures(static_cast<GLsizei>(taken.size()), taken.data());
}

std::string korvexfolder() { return sys::data_folder() + "korvex"; }

// The size of a texture's level 0.
std::pair<int, int> texsize(int32_t name) {
  GLint w = 0, h = 0;
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(name));
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
  return {w, h};
}

std::pair<int, int> filesize(const std::string& name) {
  const auto pic = testsupport::read_bmp(korvexfolder() + "/" + name);
  EXPECT_TRUE(pic) << name;
  return pic ? std::pair{pic->width, pic->height} : std::pair{0, 0};
}

// True when some texel of the texture is fully transparent.
bool hastransparency(int32_t name) {
  int w = 0, h = 0;
  const auto px = teximage(name, w, h);
  for (size_t i = 3; i < px.size(); i += 4)
    if (px[i] == 0) return true;
  return false;
}

TEST_F(Textures, TheFrameworkPicturesFillTheSlots) {
  setup();
  int hooks = 0;
  app().apphook = [&](int x, int) { hooks += x == korvex::kHookTextures; };
  app().loadkvxtextures(korvexfolder());
  EXPECT_EQ(hooks, 1);
  korvex::TKVXApplication& a = app();
  for (int32_t t : {a.elemtex, a.logotex, a.logo2tex, a.reflecttex, a.fonttexture, int32_t{a.loadpic0},
                    int32_t{a.loadpic1}, int32_t{a.backtex}, int32_t{a.titletex}, int32_t{a.title2tex},
                    int32_t{a.detailtex}})
    EXPECT_GE(t, 40);
  EXPECT_EQ(a.backcopy, a.backtex);
  EXPECT_EQ(a.reflectspare, (std::array<int32_t, 3>{}));
  EXPECT_EQ(a.elempics, (std::array<int32_t, 21>{6, 7, 26, 27, 24, 25, 8, 9, 5, 12, 13, 21, 32, 33, 35, 36, 34, 10, 11, 0, 5}));
  EXPECT_EQ(a.elempics[korvex::TKVXApplication::kThumbPicture], 5);
  EXPECT_EQ(a.cellpics16, (std::array<int16_t, 3>{12, 14, 30}));
  EXPECT_EQ(a.stylecells, (std::array<int16_t, 5>{19, 18, 17, 19, 16}));
  EXPECT_EQ(a.labelpic, 1);
  EXPECT_EQ(a.elementpic, 0);
  EXPECT_EQ(a.markerpic, 5);
  EXPECT_EQ(a.desktopbits, 32);
  EXPECT_EQ(texsize(a.elemtex), filesize("elem.bmp"));
  EXPECT_EQ(texsize(a.backtex), filesize("back.bmp"));
  EXPECT_EQ(texsize(a.reflecttex), filesize("cm1.bmp"));
  EXPECT_GT(texsize(a.loadpic0).first, 0);
  // Pictures with a mask beside them are loaded with their alpha.
  EXPECT_TRUE(hastransparency(a.elemtex));
  EXPECT_TRUE(hastransparency(a.logotex));
  EXPECT_FALSE(hastransparency(a.backtex));
  // Loading pictures, background, titles and the detail strip go through the texture list.
  EXPECT_EQ(a.texlist.count, 6);
  EXPECT_EQ(a.texlist.files[3], korvexfolder() + "/back.bmp");

  // During the start-up the hook waits; a folder without "border.bmp" falls back to the
  // data folder's pictures.
  a.startupflag = 1;
  const int32_t elem = a.elemtex;
  a.loadkvxtextures(dir_.path());
  EXPECT_EQ(hooks, 1);
  EXPECT_EQ(a.elemtex, elem);
  EXPECT_EQ(texsize(a.elemtex), filesize("elem.bmp"));
  EXPECT_EQ(a.texlist.count, 6);
}

TEST_F(Textures, ANewContextGetsEveryListedTextureAgain) {
  setup();
  app().loadkvxtextures(korvexfolder());
  int32_t mine = 0;
  app().gettexture(mine, put("mine.bmp", picfiles::bmp(3, 3, solid(Rgb{11, 22, 33}))), -1, 0);
  const int32_t back = app().backtex, elem = app().elemtex;

  reopen();
  setup();
  EXPECT_FALSE(glIsTexture(static_cast<GLuint>(mine)));
  app().loadkvxtextures(korvexfolder());
  EXPECT_EQ(texel(mine), (Rgb{11, 22, 33}));
  EXPECT_EQ(app().backtex, back);
  EXPECT_EQ(texsize(back), filesize("back.bmp"));
  EXPECT_EQ(app().elemtex, elem);
  EXPECT_EQ(texsize(elem), filesize("elem.bmp"));
  EXPECT_EQ(app().texlist.count, 7);
}

TEST_F(Textures, ScreenTexturesTakeTheWindowsSize) {
  setup();
  const auto first = app().screentextures;
  EXPECT_GT(first[0], 0u);
  EXPECT_GT(first[1], 0u);
  EXPECT_NE(first[0], first[1]);
  EXPECT_EQ(texsize(static_cast<int32_t>(first[1])), (std::pair{kWidth, kHeight}));
  EXPECT_EQ(app().screenwidth, kWidth);
  EXPECT_TRUE(app().makescreentextures());
  EXPECT_FALSE(glIsTexture(first[0]));
  EXPECT_FALSE(glIsTexture(first[1]));
  EXPECT_TRUE(glIsTexture(app().screentextures[0]));
}

TEST_F(Textures, FontsAndSurfacesComeFromTheDataFolder) {
  setup();
  ui::loadfontsandsurfaces(app());
  for (int k : {0, 1, 3}) {
    EXPECT_GE(ui::fonts().fonttex[static_cast<size_t>(k)], 40) << k;
    EXPECT_TRUE(hastransparency(ui::fonts().fonttex[static_cast<size_t>(k)])) << k;
  }
  EXPECT_EQ(ui::fonts().fonttex[2], ui::fonts().fonttex[1]);
  EXPECT_EQ(ui::fonts().fonttex[4], -1);
  EXPECT_GT(ui::fonts().fontwidth[1]['A'], 0);
  for (int n = 0; n < ui::kSurfaces; ++n) EXPECT_GE(ui::fonts().surface[static_cast<size_t>(n)], 40) << n;
  EXPECT_EQ(texsize(ui::fonts().surface[10]).first, filesize("surface10.bmp").first);
  EXPECT_EQ(app().texlist.count, 3 + ui::kSurfaces);
  EXPECT_FALSE(ui::fonts().fonttextureloader);
}

TEST(PictureData, AMissingPictureEndsTheProgramNamingTheFile) {
  korvex::reset_for_test();
  testsupport::TempDir folder;
  ASSERT_TRUE(sys::write_file_atomic(folder.file("border.bmp"), picfiles::bmp(1, 1, solid(Rgb{0, 0, 0}))));
  std::vector<int> hooks;
  testing::internal::CaptureStderr();
  {
    korvex::TKVXApplication app(&korvex::glframeside());
    app.appopt.kvxfolder = folder.path();
    app.setfolderfieldcaption("second");  // a later start: no first-run test
    app.apphook = [&](int x, int) { hooks.push_back(x); };
    app.run();
    EXPECT_EQ(app.endunasked, 1);
    EXPECT_TRUE(app.quitting());
    app.shutdown();
  }
  const std::string said = testing::internal::GetCapturedStderr();
  // The error box names the file and nothing else.
  EXPECT_NE(said.find(": " + folder.file("load0.jpg") + " not found\n"), std::string::npos) << said;
  EXPECT_EQ(said.find("PictureError"), std::string::npos) << said;
  EXPECT_EQ(hooks, (std::vector<int>{korvex::kHookStartBegins, korvex::kHookShutdown}));
  EXPECT_FALSE(platform::window_open());
}

}  // namespace
