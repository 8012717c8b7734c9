// The display options with a real GL context, as the running program loads them: every
// environment picture and the card textures of the face style (the short deck of Schafkopf
// only, one texture a card, the backs with back 5 on picture 4), a damaged "param.txt" that
// still lets every picture load, and a new face style that uploads new faces into the same
// texture names.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/envparam.h"
#include "framework/gl/glwindow.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "shell/corewiring.h"
#include "shell/glapp.h"
#include "shell/mitspieler.h"
#include "shell/unit1.h"
#include "tableview/cardtextures.h"
#include "tableview/tableenv.h"
#include "tests/framework/glscene.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;

class EnvTextures : public glscene::GLScene {
 protected:
  void SetUp() override {
    GLScene::SetUp();
    central::resetworld();
    envparam() = TEnvParam{};
    glu::cardtextures() = glu::TCardTextures{};
    glu::cutfaces() = glu::TCutFaces{};
    glu::settexturesource(nullptr);
    testsupport::use_home(home_.path());
    // A picture root of our own: the generated pictures of detail 1, with a damaged
    // "param.txt" in table 1 (a missing key, a one-digit value, junk).
    const std::string data = sys::data_folder() + "bilder/";
    fs::copy(data + "1", root_.path() + "/1", fs::copy_options::recursive);
    for (const auto& e : fs::directory_iterator(data))
      if (e.is_regular_file()) fs::copy_file(e.path(), root_.path() + "/" + e.path().filename().string());
    sys::write_file_atomic(root_.path() + "/1/env1/param.txt", "rund=5\r\ntbreite=xx\r\ngray=9 junk");
    loadframework();
    app().side = &korvex::glframeside();
    app().appopt.texturedetail = 1;
    app().loadfragments();
    central::links().app = &app();
    corewiring::registergames();
    central::cg().gameid = central::gidschafkopf;
    form_ = std::make_unique<Unit1::Tglapp>(app());
    form_->diagcreate();
    form_->pictureroot = root_.path() + "/";
  }
  void TearDown() override {
    glu::settexturesource(nullptr);
    form_.reset();
    app().side = nullptr;
    central::resetworld();
    envparam() = TEnvParam{};
    glu::cardtextures() = glu::TCardTextures{};
    GLScene::TearDown();
  }
  Unit1::Tglapp& form() { return *form_; }

  // The middle pixel of a texture.
  static std::vector<uint8_t> middle(int32_t name) {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(name));
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    const size_t at = (static_cast<size_t>(h / 2) * static_cast<size_t>(w) + static_cast<size_t>(w / 2)) * 4;
    return {px.begin() + static_cast<long>(at), px.begin() + static_cast<long>(at) + 4};
  }

  testsupport::TempDir home_, root_;
  std::unique_ptr<Unit1::Tglapp> form_;
};

TEST_F(EnvTextures, TheStartLoadsEveryPictureAndTheShortDeckEvenWithADamagedParamFile) {
  app().settopindex(form().di_anzeige, form().i_back, 5);
  form().loadenv(true, true);
  // The damaged file: logged once, its readable values taken.
  EXPECT_EQ(envparam().rund, 5);
  EXPECT_EQ(envparam().gray, 9);
  ASSERT_FALSE(sys::recent_reports().empty());
  EXPECT_NE(sys::recent_reports().back().find("param.txt"), std::string::npos);
  // Every environment picture is a texture.
  const glu::TTextureSource* env = glu::texturesource();
  ASSERT_NE(env, nullptr);
  for (auto p : {glu::EnvPicture::out, glu::EnvPicture::boden, glu::EnvPicture::tisch, glu::EnvPicture::tisch2,
                 glu::EnvPicture::tisch3, glu::EnvPicture::tischlm})
    EXPECT_TRUE(glIsTexture(env->texture(p))) << static_cast<int>(p);
  // The card faces: one texture for each card of the short deck, none for 2 to 6 and the joker.
  const glu::TCardTextures& t = glu::cardtextures();
  std::set<int32_t> names;
  for (int s = 1; s <= 4; ++s)
    for (int r = 1; r <= 14; ++r) {
      if (r <= 8) {
        EXPECT_TRUE(glIsTexture(static_cast<GLuint>(t.face[s][r]))) << s << " " << r;
        names.insert(t.face[s][r]);
      } else {
        EXPECT_EQ(t.face[s][r], 0) << s << " " << r;
      }
    }
  EXPECT_EQ(names.size(), 32u);
  EXPECT_TRUE(glIsTexture(static_cast<GLuint>(t.plainface)));
  for (int k = 1; k <= 9; ++k) {
    EXPECT_TRUE(glIsTexture(static_cast<GLuint>(t.backs[k]))) << k;
    EXPECT_TRUE(glIsTexture(static_cast<GLuint>(t.backreflections[k]))) << k;
  }
  EXPECT_EQ(t.back, t.backs[5]) << "back 5 is the fifth entry, loaded from picture 4";
  for (int k = 0; k < 4; ++k) EXPECT_GT(t.suitsymbols[k], 0) << k;
  // The middle of a face is opaque (the mask's inside).
  EXPECT_EQ(middle(t.face[1][8])[3], 255);
}

TEST_F(EnvTextures, ANewFaceStyleUploadsNewFacesIntoTheSameNames) {
  form().loadenv(true, true);
  const int32_t ace = glu::cardtextures().face[2][8], seven = glu::cardtextures().face[4][1];
  const auto before = middle(seven);
  const auto leaves = middle(glu::cardtextures().suitsymbols[1]);
  const int loads = form().envloads.environment;
  app().settopindex(form().di_anzeige, form().i_cardface2, envparam().deck == 1 ? 2 : 1);
  form().anzactualize(form().i_cardface2);
  EXPECT_EQ(glu::cardtextures().face[2][8], ace);
  EXPECT_EQ(glu::cardtextures().face[4][1], seven);
  EXPECT_NE(middle(seven), before) << "the seven of the other style looks otherwise";
  EXPECT_NE(middle(glu::cardtextures().suitsymbols[1]), leaves) << "the suit pictures of the other style";
  EXPECT_EQ(form().envloads.environment, loads);
}

}  // namespace
