// The display options reaching the program: loadenv reads the display-options dialog into the
// one record, applies the game's rules, loads the card textures only for a new card-face
// style and the table environment only for a new table or room; a change of the card back
// alone reloads nothing; a damaged "param.txt" is logged and the rest still loads; the suit
// names of the style reach the Schafkopf contract names and the help texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/envparam.h"
#include "core/gtool_cardnames.h"
#include "core/helpcontainer.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "games/schafkopf/schafkopf.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "shell/corewiring.h"
#include "tableview/cardtextures.h"
#include "tableview/tableenv.h"
#include "tests/shell/mainform.h"

namespace {

namespace fs = std::filesystem;

class EnvLoad : public mainform::MainForm {
 protected:
  void SetUp() override {
    MainForm::SetUp();
    envparam() = TEnvParam{};
    glu::cardtextures() = glu::TCardTextures{};
    glu::cutfaces() = glu::TCutFaces{};
    glu::tableenv() = glu::TTableEnv{};
    sys::clear_reports();
    // The games' records, as the program registers them.
    corewiring::registergames();
    central::cg().gameid = central::gidschafkopf;
    app().appopt.texturedetail = 1;
    gtool::fillnametables([this](const std::string& k) { return app().gettext(k); });
    gtool::deckstylelink() = [] { return int(envparam().deck); };
  }
  void TearDown() override {
    gtool::deckstylelink() = nullptr;
    envparam() = TEnvParam{};
    glu::cutfaces() = glu::TCutFaces{};
    MainForm::TearDown();
  }
  void set(int32_t element, int32_t value) { app().settopindex(form().di_anzeige, element, value); }
};

TEST_F(EnvLoad, TheDialogFillsTheRecordWithTheGamesRules) {
  Unit1::Tglapp& f = form();
  set(f.i_table, 3);
  set(f.i_room, 2);
  set(f.i_back, 4);
  set(f.i_cardface2, 3);
  set(f.i_speed, 6);
  set(f.i_showtime, 1);  // "Minimal"
  set(f.i_dealmode, 2);  // "Alle auf einmal"
  set(f.i_comments, 4);
  set(f.i_fade, 1);
  f.loadenv(true, true);
  const TEnvParam& e = envparam();
  EXPECT_EQ(e.table, 3);
  EXPECT_EQ(e.room, 2);
  EXPECT_EQ(e.back, 4);
  EXPECT_EQ(e.deck, 3) << "Schafkopf reads its three-style selector";
  EXPECT_EQ(e.showtime, 6);
  EXPECT_EQ(e.dealmode, 1);
  EXPECT_EQ(e.comments, 4);
  EXPECT_EQ(e.fade, 4) << "Schafkopf always dims unplayable cards";
  EXPECT_EQ(e.cardspeed, 55);
  EXPECT_EQ(e.aidelay, 20);
  EXPECT_EQ(e.longdelay, 50);
  EXPECT_EQ(e.tablefolder, "\\1\\env3");
  EXPECT_EQ(e.roomfolder, "\\1\\env2");
  EXPECT_TRUE(e.paramloaded);
  // "param.txt" was copied to the user folder and read; the table view sees the values.
  EXPECT_TRUE(sys::file_exists(appshare::getappdatafolder() + "/param.txt"));
  EXPECT_EQ(glu::tableenv().facestyle, 3);
  EXPECT_EQ(glu::tableenv().table, 3);
  EXPECT_EQ(glu::tableenv().gray, e.gray);
  EXPECT_TRUE(sys::recent_reports().empty()) << sys::recent_reports().back();
  // The card scale of the normal size in the view from above.
  EXPECT_NEAR(central::cg().gs.cardscale, 0.85f * 0.92f * 0.95f * 1.18f * (e.perspective == 1 ? 1.08f : 1.0f), 1e-5f);
}

TEST_F(EnvLoad, OnlyANewStyleCutsTheCardsAndOnlyANewTableLoadsTheEnvironment) {
  Unit1::Tglapp& f = form();
  f.loadenv(true, true);
  const auto loads = f.envloads;
  EXPECT_EQ(loads.cards, 1);
  EXPECT_EQ(loads.environment, 1);
  // The card back alone: nothing is loaded, the back texture follows the table of backs.
  glu::cardtextures().backs[5] = 1234;  // back 5 is picture 4, loaded into entry 5
  set(f.i_back, 5);
  f.anzactualize(f.i_back);
  f.loadenv(false, false);
  EXPECT_EQ(f.envloads.cards, loads.cards);
  EXPECT_EQ(f.envloads.environment, loads.environment);
  EXPECT_EQ(glu::cardtextures().back, 1234);
  // A new face style cuts the cards at once: "Deutsch" cuts the short deck only.
  set(f.i_cardface2, 3);
  f.anzactualize(f.i_cardface2);
  EXPECT_EQ(f.envloads.cards, loads.cards + 1);
  EXPECT_EQ(f.envloads.environment, loads.environment);
  for (int s = 1; s <= 4; ++s)
    for (int r = 1; r <= 14; ++r) EXPECT_EQ(glu::cutfaces().cut[s][r], r <= 8) << s << " " << r;
  // A new room loads the environment, not the cards.
  set(f.i_room, 4);
  f.anzactualize(f.i_room);
  EXPECT_EQ(f.envloads.cards, loads.cards + 1);
  EXPECT_EQ(f.envloads.environment, loads.environment + 1);
  EXPECT_EQ(envparam().roomfolder, "\\1\\env4");
}

TEST_F(EnvLoad, ADamagedParamFileIsLoggedAndTheRestStillLoads) {
  // A picture root of our own: the generated table 1 with a damaged "param.txt".
  testsupport::TempDir root;
  const std::string src = sys::data_folder() + "bilder/1/env1", dst = root.path() + "/1/env1";
  fs::create_directories(dst);
  for (const auto& entry : fs::directory_iterator(src)) fs::copy_file(entry.path(), dst + "/" + entry.path().filename().string());
  sys::write_file_atomic(dst + "/param.txt", "rund=5\r\ntbreite=xx\r\ngray=12 junk ref_weg=40");
  for (const char* f : {"kb0.dat", "kb1.dat", "kb2.dat", "kbp.dat", "j0.dat", "a.bmp"})
    fs::copy_file(sys::data_folder() + "bilder/1/" + f, root.path() + "/1/" + f);
  Unit1::Tglapp& f = form();
  f.pictureroot = root.path() + "/";
  envparam().reflection = 20;
  envparam().tbreite = 2;
  f.loadenv(true, true);
  const TEnvParam& e = envparam();
  EXPECT_EQ(e.rund, 5);
  EXPECT_EQ(e.reflection, 20) << "missing: kept";
  EXPECT_EQ(e.tbreite, 2) << "junk: kept";
  EXPECT_EQ(e.gray, 12);
  EXPECT_EQ(e.ref_weg, 40);
  EXPECT_TRUE(e.paramloaded);
  ASSERT_EQ(sys::recent_reports().size(), 1u);
  EXPECT_NE(sys::recent_reports().back().find("reflection= missing"), std::string::npos);
  EXPECT_EQ(glu::cutfaces().cut[1][1], true) << "the cards were still cut";
  // No param file at all: logged, the defaults stay.
  fs::remove(dst + "/param.txt");
  fs::remove(appshare::getappdatafolder() + "/param.txt");
  set(f.i_table, 1);
  f.loadenv(true, false);
  EXPECT_EQ(e.gray, 12);
  EXPECT_EQ(sys::recent_reports().size(), 2u);
}

TEST_F(EnvLoad, TheSuitNamesOfTheStyleReachContractsMenusAndTexts) {
  Unit1::Tglapp& f = form();
  struct Case {
    int face;
    const char* spades;
    const char* filtered;
  } const cases[] = {
      {1, "Pik", "Kreuz Dame"},
      {2, "Gras", "Eichel Ober"},
      {3, "Gras", "Eichel Ober"},
  };
  for (const Case& c : cases) {
    set(f.i_cardface2, c.face);
    f.loadenv(false, false);
    EXPECT_EQ(schafkopf::suitname(2), c.spades) << c.face;
    schafkopf::TContract sauspiel;
    sauspiel.kind = schafkopf::kSauspiel;
    sauspiel.suit = 2;
    EXPECT_EQ(schafkopf::contractname(sauspiel), std::string("Sauspiel-") + c.spades) << c.face;
    EXPECT_EQ(f.filtertext("Kreuz Dame"), c.filtered) << c.face;
  }
}

}  // namespace

namespace {

// Doppelkopf offers French and "Deutsch" faces: "Deutsch" is the third style (its own sheet,
// the suit pictures of the German deck), and the option captions that name cards follow it
// while the rules still read every option under its new name.
TEST_F(EnvLoad, DoppelkopfsDeutschIsTheGermanDeckAndItsOptionsAreStillRead) {
  Unit1::Tglapp& f = form();
  central::cg().gameid = central::giddoppelkopf;
  set(f.i_cardface1, 2);
  f.loadenv(false, false);
  EXPECT_EQ(envparam().deck, 3);
  EXPECT_EQ(glu::tableenv().facestyle, 3);
  const glu::TCardPlan plan = glu::cardplan(envparam().deck, true, nullptr);
  EXPECT_EQ(plan.firstsheet, "kb2.dat");
  EXPECT_EQ(plan.suitpictures[0], "f21.jpg");
  EXPECT_EQ(gtool::suitname(1), "Eichel");
  // The captions of the option dialog take the German names, each the one the rules know.
  const int32_t d = f.di_spieloptionen[central::giddoppelkopf];
  const auto element = [&](const std::string& caption) {
    for (int32_t e = 1; e <= app().dialog(d).count; ++e)
      if (app().getcaptionraw(d, e) == caption) return e;
    return 0;
  };
  for (const auto& [french, german] : doppelkopf::styledcaptions()) {
    EXPECT_EQ(f.filtertext(french), german);
    EXPECT_EQ(element(french), 0) << french;
    EXPECT_GT(element(german), 0) << german;
  }
  // Each option reads its box under the German name, on and off.
  auto& o = doppelkopf::table::block().options;
  for (const uint8_t on : {uint8_t{0}, uint8_t{1}}) {
    for (const auto& [french, german] : doppelkopf::styledcaptions()) app().setchecked(d, element(german), on);
    doppelkopf::readoptions();
    EXPECT_EQ(o.bubendamensolo, on);
    EXPECT_EQ(o.bubensolo, on);
    EXPECT_EQ(o.damensolo, on);
    EXPECT_EQ(o.karlchen, on);
  }
  // Back to the French faces: the first style and the French captions.
  set(f.i_cardface1, 1);
  f.loadenv(false, false);
  EXPECT_EQ(envparam().deck, 1);
  for (const auto& [french, german] : doppelkopf::styledcaptions()) EXPECT_GT(element(french), 0) << french;
}

}  // namespace
