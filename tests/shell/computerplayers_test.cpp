// The people at the table in the Schafkopf option dialog: the own voice, the computer-player
// page and its page buttons, the voices, names and strengths the controls give the seats at
// a new match, the voice preview, and the test whether a name is a woman's.
#include <set>
#include <string>
#include <vector>

#include "core/glu.h"
#include "core/gtool.h"
#include "core/outside.h"
#include "platform/sys/files.h"
#include "shell/linkanswers.h"
#include "shell/mitspieler.h"
#include "shell/namecheck.h"
#include "tests/shell/mainform.h"

namespace {

using namespace korvex;

class ComputerPlayers : public mainform::MainForm {
 protected:
  void SetUp() override {
    MainForm::SetUp();
    central::cg().gameid = central::gidschafkopf;
    central::cg().players = 4;
    glu::playercount() = 4;
  }
  void TearDown() override {
    glu::playercount() = 0;
    MainForm::TearDown();
  }
  int32_t dlg() { return form().di_spieloptionen[6]; }
  int32_t tabs() { return form().i_tabs[6]; }
  const mitspieler::TElements& els() { return mitspieler::elements(form()); }
  void setvoice(int seat, int entry) { app().settopindex(dlg(), els().i_cpstimme[size_t(seat)], entry); }
  // A seat's "Zufällig" box unchecked and a name typed.
  void typename_(int seat, const std::string& name) {
    const int32_t e = els().i_cpname[size_t(seat)];
    app().setchecked(dlg(), e - 1, 0);
    app().setcaption(dlg(), e, name);
  }
};

TEST_F(ComputerPlayers, TheComputerPlayerPageHoldsOneBlockPerComputerSeat) {
  const int32_t d = dlg();
  EXPECT_EQ(els().dialog, d);
  EXPECT_EQ(els().game, 6);
  for (int seat = 2; seat <= 4; ++seat) {
    const auto s = size_t(seat);
    const int32_t name = els().i_cpname[s];
    ASSERT_GT(name, 1);
    EXPECT_EQ(el(d, name).type, et_textfield);
    EXPECT_EQ(app().getcaptionraw(d, name), "Zufällig");
    EXPECT_EQ(el(d, name - 1).type, et_checkbox);
    EXPECT_EQ(app().getcaptionraw(d, name - 1), "Zufällig");
    EXPECT_EQ(el(d, name).parent, tabs());
    EXPECT_EQ(el(d, name - 1).childcount, 1);
    EXPECT_EQ(el(d, name - 1).child(1), name);  // the box turns its name edit off and on
    EXPECT_EQ(el(d, els().i_cpstaerke[s]).page, mitspieler::kComputerPage);
    EXPECT_EQ(el(d, els().i_cpstimme[s]).page, mitspieler::kComputerPage);
    EXPECT_EQ(el(d, els().i_cpstaerke[s]).parent, tabs());
    EXPECT_EQ(app().getstring(d, els().i_cpstaerke[s], 4), "Zufällig");
    EXPECT_EQ(app().getstring(d, els().i_cpstimme[s], 1), "Zufällig");
    EXPECT_EQ(el(d, els().i_cpstimme[s]).Stringscount, 5);
  }
  EXPECT_EQ(app().getcaptionraw(d, els().i_cpname[2] - 2), "Computer 1:\n\r(Links)");
  // The own voice lies on the general page; the gender selector is never shown.
  EXPECT_EQ(el(d, els().i_eigenestimme).page, 1);
  EXPECT_EQ(app().getcaptionraw(d, els().i_eigenestimme + 4), "Spielerstimme");
  EXPECT_EQ(app().getcaptionraw(d, els().i_computerspieler[6]), "Computerspieler");
  EXPECT_EQ(el(d, form().i_geschlecht[6]).page, -1);
}

TEST_F(ComputerPlayers, PageButtonsAndZurueckOnTheComputerPage) {
  const int32_t d = dlg();
  const int32_t strength = els().i_cpstaerke[2];
  const int32_t ownvoice = els().i_eigenestimme;
  ASSERT_TRUE(mitspieler::pagebutton(form(), d, els().i_computerspieler[6]));
  EXPECT_EQ(el(d, tabs()).page, 4);
  EXPECT_TRUE(el(d, strength).visible);
  EXPECT_TRUE(el(d, els().i_cpname[3]).visible);
  EXPECT_FALSE(el(d, ownvoice).visible);
  // "Zurück" on page 4 shows page 1 and keeps the dialog open.
  ASSERT_TRUE(mitspieler::pagebutton(form(), d, form().i_zurueck[6]));
  EXPECT_EQ(el(d, tabs()).page, 1);
  EXPECT_TRUE(el(d, ownvoice).visible);
  EXPECT_FALSE(el(d, strength).visible);
  // On page 1 it is the dialog's own "Zurück" (left to the caller).
  EXPECT_FALSE(mitspieler::pagebutton(form(), d, form().i_zurueck[6]));
  ASSERT_TRUE(mitspieler::pagebutton(form(), d, form().i_regeln[6]));
  EXPECT_EQ(el(d, tabs()).page, 2);
  ASSERT_TRUE(mitspieler::pagebutton(form(), d, form().i_zurueck[6]));
  EXPECT_EQ(el(d, tabs()).page, 1);
  EXPECT_FALSE(mitspieler::pagebutton(form(), d, 2));  // "Starten"
}

TEST_F(ComputerPlayers, VoicesFollowTheSelectorOrTheName) {
  // Voice selector entries 2..5 speak with folders 1, 2, 4, 5.
  for (const auto& [entry, voice] : {std::pair{2, 1}, {3, 2}, {4, 4}, {5, 5}}) {
    setvoice(3, entry);
    EXPECT_EQ(mitspieler::choosevoice(form(), "Hans", 3), voice) << entry;
    EXPECT_EQ(central::cg().gs.seatrec[3].voice, voice);
  }
  // "Zufällig": a woman's name gets a women's voice, a man's name a men's voice (the other
  // seats hold none, so nothing is redrawn to keep voices apart).
  central::cg().gs.seatrec[3].voice = 0;
  setvoice(2, 1);
  std::set<int> female, male;
  for (int i = 0; i < 40; ++i) {
    female.insert(mitspieler::choosevoice(form(), "Christine", 2));
    male.insert(mitspieler::choosevoice(form(), "Xaver", 2));
  }
  EXPECT_EQ(female, (std::set<int>{1, 2}));
  EXPECT_EQ(male, (std::set<int>{4, 5}));
}

TEST_F(ComputerPlayers, StrengthComesFromTheSeatsSelector) {
  app().settopindex(dlg(), els().i_cpstaerke[2], 3);
  mitspieler::choosevoice(form(), "Hans", 2);
  EXPECT_EQ(central::cg().gs.seatopt[2][central::optstrength], 3);
  app().settopindex(dlg(), els().i_cpstaerke[2], 4);  // "Zufällig"
  std::set<int> drawn;
  for (int i = 0; i < 60; ++i) {
    mitspieler::choosevoice(form(), "Hans", 2);
    drawn.insert(central::cg().gs.seatopt[2][central::optstrength]);
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

TEST_F(ComputerPlayers, EveryDealKeepsTheStrengthsTheSeatsWereGiven) {
  // Anfänger, Profi and Normal for the three computer seats at the new match; each deal of
  // the match plays them so, and seat 1's entry stays the human's.
  const int chosen[] = {0, 0, 1, 3, 2};
  for (int seat = 2; seat <= 4; ++seat) app().settopindex(dlg(), els().i_cpstaerke[size_t(seat)], chosen[seat]);
  central::cg().gs.menugame = central::gidschafkopf;
  for (int seat = 2; seat <= 4; ++seat) {
    central::TSeatRecord rec{"Hans", 0, 0};
    central::options().optionvoice(seat, rec);
  }
  EXPECT_EQ(central::cg().gs.seatopt[2][central::optstrength], 1);
  for (int deal = 1; deal <= 2; ++deal) {
    central::cg().resetdeal();
    EXPECT_EQ(central::cg().gs.seatopt[1][central::optstrength], 3);
    for (int seat = 2; seat <= 4; ++seat)
      EXPECT_EQ(central::cg().gs.seatopt[seat][central::optstrength], chosen[seat]) << "seat " << seat;
  }
}

TEST_F(ComputerPlayers, TypedNamesReplaceTheDrawnOnes) {
  central::TSeatRecord drawn{"Sepp", 0, 4};
  // The box checked (first state): the drawn name stays, whatever the edit holds.
  app().setcaption(dlg(), els().i_cpname[2], "Gabi");
  EXPECT_EQ(mitspieler::playername(form(), drawn, 2).name, "Sepp");
  // Unchecked but left at "Zufällig": still the drawn name.
  typename_(3, "Zufällig");
  EXPECT_EQ(mitspieler::playername(form(), drawn, 3).name, "Sepp");
  typename_(4, "Gabriela");
  const central::TSeatRecord rec = mitspieler::playername(form(), drawn, 4);
  EXPECT_EQ(rec.name, "Gabriela");
  EXPECT_EQ(rec.female, 1);
  // The box turns the edit off again and writes "Zufällig" into it.
  app().setchecked(dlg(), els().i_cpname[4] - 1, 1);
  mitspieler::updatenamefields(form(), dlg());
  EXPECT_EQ(app().getcaptionraw(dlg(), els().i_cpname[4]), "Zufällig");
  EXPECT_EQ(app().isenabled(dlg(), els().i_cpname[4]), 0);
}

TEST_F(ComputerPlayers, TheNewMatchUsesTheComputerPlayerOptions) {
  // The core reaches these choices through the main form's options and the sound once the
  // dialogs are built.
  ASSERT_NE(central::installed<central::IOptions>(), nullptr);
  corewiring::SoundAnswers sound(app());
  const central::Installed<central::ISound> installed(sound);
  setvoice(2, 2);
  setvoice(3, 5);
  EXPECT_TRUE(central::sound().isfemalevoice(2));
  EXPECT_FALSE(central::sound().isfemalevoice(3));
  central::TSeatRecord rec{"Vroni", 1, 0};
  central::options().optionvoice(3, rec);
  EXPECT_EQ(rec.voice, 5);
  // The own voice: "Zufällig" with a woman's name on the general page.
  app().setcaption(dlg(), form().i_name[6], "Monika");
  central::cg().gs.menugame = 6;
  app().settopindex(dlg(), els().i_eigenestimme, 1);
  mitspieler::chooseownvoice(form());
  EXPECT_TRUE(central::cg().voice[1] == 1 || central::cg().voice[1] == 2) << central::cg().voice[1];
}

TEST_F(ComputerPlayers, ThePreviewPlaysAtMostOncePer300Ms) {
  std::vector<std::string> played;
  const mitspieler::PlayFn play = [&](const std::string& key, int) { played.push_back(key); };
  mitspieler::previewvoice(form(), 2, 1, true, 10'000, play);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0], "1/Weiter");
  // Scrolling on quickly: nothing until 300 ms have passed since the last change.
  mitspieler::previewvoice(form(), 2, 2, true, 10'100, play);
  mitspieler::previewvoice(form(), 2, 3, true, 10'350, play);
  EXPECT_EQ(played.size(), 1u);
  mitspieler::previewvoice(form(), 2, 3, true, 10'700, play);  // no change: nothing
  EXPECT_EQ(played.size(), 1u);
  mitspieler::previewvoice(form(), 2, 4, true, 10'700, play);
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[1], "5/Weiter");  // entry 5 speaks with folder 5
  // Back to the previous value within 300 ms: nothing; "Zufällig" (0) and an inactive
  // dialog never play.
  mitspieler::previewvoice(form(), 2, 3, true, 10'800, play);
  mitspieler::previewvoice(form(), 2, 0, true, 12'000, play);
  mitspieler::previewvoice(form(), 2, 2, false, 13'000, play);
  EXPECT_EQ(played.size(), 2u);
  // Each seat keeps its own time.
  mitspieler::previewvoice(form(), 1, 2, true, 13'000, play);
  EXPECT_EQ(played.size(), 3u);
}

class NameCheck : public mainform::MainForm {
 protected:
  void SetUp() override {
    MainForm::SetUp();
    saved_folder_ = sys::program_folder();
  }
  void TearDown() override {
    sys::set_program_folder(saved_folder_);
    MainForm::TearDown();
  }
  std::string saved_folder_;
  void writelist(const std::string& text) { ASSERT_TRUE(sys::write_file_atomic(Unit1::namecheckfile(), text)); }
};

TEST_F(NameCheck, EndingsAndTheList) {
  writelist("Karin#Ingrid#\nRuth#Edith");
  const struct {
    const char* name;
    bool female;
  } cases[] = {{"", false},          {"-", false},         {"Maria", true},      {"gaby", true},
               {"Stefanie", true},   {"Christine", true},  {"ULRIKE", true},     {"Beatrice", true},
               {"Babette", true},    {"Gerlinde", true},   {"Michelle", true},   {"Hans", false},
               {"Karin", true},      {"INGRID", true},    {"\nRuth", true},     {"Edith", false},
               {"Hans-Maria", true}, {"Karin-Sepp", true}, {"Sepp-Xaver", false}, {"A", true},
               {"Ye", false}};
  for (const auto& c : cases) EXPECT_EQ(Unit1::checkmaedel(c.name), c.female) << c.name;
}

TEST_F(NameCheck, AMissingListIsAnEmptyList) {
  // No list in the user folder and none to copy (the test's data folder has none).
  ASSERT_FALSE(sys::file_exists(Unit1::namecheckfile()));
  sys::set_program_folder(home_.path() + "/nowhere/");
  EXPECT_FALSE(Unit1::checkmaedel("Karin"));
  EXPECT_TRUE(Unit1::checkmaedel("Anna"));
  EXPECT_FALSE(Unit1::checkmaedel(""));
}

TEST_F(NameCheck, TheShippedListIsCopiedToTheUserFolder) {
  const std::string data = home_.path() + "/prog/data/help/";
  ASSERT_TRUE(sys::make_dirs(data));
  ASSERT_TRUE(sys::write_file_atomic(data + "namecheck.txt", "Gudrun#Astrid#"));
  sys::set_program_folder(home_.path() + "/prog/");
  EXPECT_TRUE(Unit1::checkmaedel("gudrun"));
  EXPECT_TRUE(sys::file_exists(Unit1::namecheckfile()));
  EXPECT_FALSE(Unit1::checkmaedel("Gunther"));
}

}  // namespace
