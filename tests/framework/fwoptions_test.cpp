// The framework's options: colour texts, what applyoptions reads out of the settings and
// the graphics and sound dialog, the fallback, the apply button, the window's place at
// start-up, and the option dialogs' files ("kvxopt.dco", "kvxgraph.dco").
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "framework/kvxfwoptions.h"
#include "tests/framework/fwtest.h"

namespace {

using namespace korvex;

// Drives the options through the dialogs' own controls: the helpers put texts and selections into
// the settings and graphics dialogs, applyoptions(0) reads them into TKVXOptions, and the tests
// compare the fields. applyoptions(1) also records the current choices as applied, which is what
// the apply button is measured against. The start-up tests replace the application object, since
// building one reads the dialog files and destroying one writes them. Colour parsing and window
// placement are plain functions, checked from tables without the fixture.
class FwOptions : public fwtest::Framework {
 protected:
  TKVXOptions& opt() { return app().appopt; }
  int32_t s() { return opt().di_kvxopt; }
  int32_t g() { return opt().di_kvxgrafik; }
  void edit(int32_t e, const std::string& text) { app().setcaption(s(), e, text); }
  void pick(int32_t e, int32_t index) { app().settopindex(g(), e, index); }
  bool applyenabled() { return app().isenabled(g(), opt().i_g_apply) != 0; }
};

// Each pair of digits is a number from 0 to 99 divided by 99, and a short text is filled up on the
// right: "5" reads as 50 00 00 00, so the first channel is 50 / 99. A single character that is no
// digit, a blank or a minus included, fails the whole text.
TEST(Colours, TwoDecimalDigitsAChannelFilledUpWithZeros) {
  const struct {
    const char* text;
    bool ok;
    std::array<float, 4> want;
  } cases[] = {
      {"5", true, {50 / 99.0f, 0, 0, 0}},
      {"00354570", true, {0, 35 / 99.0f, 45 / 99.0f, 70 / 99.0f}},
      {"99999999", true, {1, 1, 1, 1}},
      {"", true, {0, 0, 0, 0}},
      {"1234567890", true, {12 / 99.0f, 34 / 99.0f, 56 / 99.0f, 78 / 99.0f}},  // eight digits count
      {"ff000000", false, {}},
      {"0035 570", false, {}},
      {"-5000000", false, {}},
  };
  for (const auto& c : cases) {
    // 9 lies outside the range 0 to 1 of a channel, so a failed parse that wrote even one channel
    // would show up below.
    std::array<float, 4> out{9, 9, 9, 9};
    EXPECT_EQ(TKVXApplication::parsecolour(c.text, out), c.ok) << c.text;
    const std::array<float, 4> want = c.ok ? c.want : std::array<float, 4>{9, 9, 9, 9};
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(out[i], want[i]) << c.text << " channel " << i;
  }
}

TEST_F(FwOptions, TheSettingsDialogFillsTheOptions) {
  const TKVXOptions& o = opt();
  edit(o.i_o_rotspeed[0], "600");
  edit(o.i_o_rotspeed[1], "");  // counts as 0
  edit(o.i_o_rotspeed[2], "7");
  edit(o.i_o_fontname, "DejaVu Serif");
  edit(o.i_o_textcolour[1], "5");
  edit(o.i_o_morecolour[2], "10203040");
  edit(o.i_o_spacing, "12");  // under three characters: not looked at
  app().settopindex(s(), o.i_o_winstyle, 2);
  app().settopindex(s(), o.i_o_highlight, 3);
  app().applyoptions(0);
  EXPECT_EQ(o.rotspeed, (std::array<int32_t, 3>{600, 0, 7}));
  EXPECT_EQ(o.fontname, "DejaVu Serif");
  EXPECT_FLOAT_EQ(o.colours[TKVXOptions::textfocus][0], 50 / 99.0f);
  EXPECT_FLOAT_EQ(o.colours[TKVXOptions::textfocus][3], 0.0f);
  EXPECT_FLOAT_EQ(o.colours[TKVXOptions::elementbg][1], 20 / 99.0f);
  // This colour was not edited above, so the value comes from the text the dialog was built with.
  EXPECT_FLOAT_EQ(o.colours[TKVXOptions::border1][1], 35 / 99.0f);
  EXPECT_EQ(o.borderstyle, 2);
  EXPECT_EQ(o.highlightstyle, 3);
  // The spacing keeps 1.1 although "12" was typed. The fallback would have set 1.0, so this also
  // shows that the short text did not count as a fault.
  EXPECT_FLOAT_EQ(o.letterspacing, 1.1f);
}

TEST_F(FwOptions, AnUnreadableValueResetsTheOptionsButTheDisplayChoicesStillCount) {
  // A copy, not a reference: the loop destroys the application that owns the options, while the
  // element numbers are still needed for the next one.
  const TKVXOptions o = opt();  // the element numbers; every case starts a fresh object
  const struct {
    int32_t field;
    const char* text;
  } faults[] = {
      {o.i_o_bordercolour[1], "ff000000"},
      {o.i_o_textcolour[0], "9x"},
      {o.i_o_rotspeed[1], "schnell"},
      {o.i_o_spacing, "abc"},  // three characters or more must be a number
  };
  for (const auto& f : faults) {
    // The object has to go before the files are removed, because its shut-down writes both dialogs
    // into the user folder. In the other order the next application would load the faulty text of
    // the previous round.
    app_.reset();
    std::remove(userfile("kvxopt.dco").c_str());
    std::remove(userfile("kvxgraph.dco").c_str());
    app_ = std::make_unique<TKVXApplication>();
    // Three valid edits that must be lost too: one unreadable field throws away the whole group,
    // not just its own value.
    edit(o.i_o_rotspeed[0], "600");
    edit(o.i_o_fontname, "DejaVu Serif");
    edit(o.i_o_textcolour[2], "10101010");
    edit(f.field, f.text);
    pick(o.i_g_winsize, 5);
    pick(o.i_g_music, 2);
    pick(o.i_g_effdetail, 1);
    app().applyoptions(0);
    const TKVXOptions& now = opt();
    EXPECT_EQ(now.rotspeed, (std::array<int32_t, 3>{550, 250, 50})) << f.text;
    EXPECT_EQ(now.fontname, kDefaultFontName) << f.text;
    for (size_t c = 0; c < 3; ++c) EXPECT_EQ(now.colours[c], (std::array<float, 4>{1, 1, 1, 1})) << f.text;
    for (size_t c = 3; c < 5; ++c) EXPECT_FLOAT_EQ(now.colours[c][0], 50 / 99.0f) << f.text;
    EXPECT_EQ(now.shadows + now.softshadows + now.reflections, 0) << f.text;
    EXPECT_FLOAT_EQ(now.letterspacing, 1.0f) << f.text;
    // Read all the same: the display and sound choices, and the effects level from its
    // selector.
    EXPECT_EQ(now.windowsize, 5) << f.text;
    // Selector index 2 gives level 7 - 2 = 5, so the choice made next to the fault was read.
    EXPECT_EQ(now.musiclevel, 5) << f.text;
    EXPECT_EQ(now.effectslevel, 1) << f.text;
    EXPECT_EQ(now.higheffects, 1) << f.text;
  }
}

// The level runs against the list: it is 7 minus the selected index, so entry 1 gives 6, entry 6
// gives 1 and index 0 gives 7. The music title is stored as picked, without this reversal.
TEST_F(FwOptions, VolumeSelectorsListOffFirstAndLoudestLast) {
  const TKVXOptions& o = opt();
  const struct {
    int32_t topindex, level;
  } cases[] = {{1, 6}, {6, 1}, {0, 7}, {3, 4}};
  for (const auto& c : cases) {
    for (const int32_t e : {o.i_g_speech, o.i_g_sfx, o.i_g_music}) pick(e, c.topindex);
    pick(o.i_g_musictitle, c.topindex);
    app().applyoptions(0);
    EXPECT_EQ(o.voicelevel, c.level) << c.topindex;
    EXPECT_EQ(o.soundlevel, c.level) << c.topindex;
    EXPECT_EQ(o.musiclevel, c.level) << c.topindex;
    EXPECT_EQ(o.musictitle, c.topindex);
  }
}

TEST_F(FwOptions, TheApplyButtonShowsWhatDiffersFromTheAppliedChoices) {
  TKVXOptions& o = opt();
  // The width has to match the chosen size first. A difference there enables the button by itself,
  // as the end of this test shows, and would hide what the choices do.
  o.winwidth = 1024;  // the window has the size chosen (1024 x 768)
  // The call with 1 stores the present choices as the applied ones; the call with 0 then compares
  // against them and sets the button.
  app().applyoptions(1);
  app().applyoptions(0);
  EXPECT_FALSE(applyenabled());
  pick(o.i_g_musictitle, 3);
  app().applyoptions(0);
  EXPECT_TRUE(applyenabled());
  // Returning to the applied title disables the button again, so it compares values and does not
  // remember that something was touched.
  pick(o.i_g_musictitle, 1);
  app().applyoptions(0);
  EXPECT_FALSE(applyenabled());
  pick(o.i_g_sfx, 2);  // a volume
  app().applyoptions(0);
  EXPECT_TRUE(applyenabled());
  app().applyoptions(1);  // applied now
  app().applyoptions(0);
  EXPECT_FALSE(applyenabled());
  // Index 2 of the effects volume is level 7 - 2 = 5, now kept as the applied level.
  EXPECT_EQ(o.appliedsoundlevel, 5);
  // In a window of another width than the size chosen.
  o.winwidth = 800;
  app().applyoptions(0);
  EXPECT_TRUE(applyenabled());
}

// The signature is detail + 2 x size + 10 x mode, doubled in full screen: detail 2, size 9 and
// mode 2 give 2 + 18 + 20 = 40, or 80 in full screen. The code is the detail alone, plus 100 in
// full screen.
TEST_F(FwOptions, TheDisplaySignatureCombinesDetailSizeAndMode) {
  TKVXOptions& o = opt();
  // The cases below pick modes up to 3, so three are entered before listmodes runs.
  app().fullscr.fill({{1920, 1080, 32}, {1280, 1024, 32}, {1024, 768, 32}});
  app().listmodes();
  const struct {
    bool full;
    int32_t size, mode;
    int sig, code;
  } cases[] = {
      {false, 5, 0, 2 + 10, 2},
      {false, 9, 2, 2 + 18 + 20, 2},
      {true, 9, 2, (2 + 18 + 20) * 2, 102},
      {true, 1, 3, (2 + 2 + 30) * 2, 102},
  };
  for (const auto& c : cases) {
    app().setchecked(g(), o.i_g_full, c.full);
    pick(o.i_g_winsize, c.size);
    pick(o.i_g_lbfull, c.mode);
    app().applyoptions(0);
    EXPECT_EQ(o.fullscreen, c.full);
    EXPECT_EQ(o.fullmode, c.mode);
    EXPECT_EQ(o.displaysig, c.sig) << c.full << " " << c.size << " " << c.mode;
    // Size and mode do not enter the code: the first two cases have the signatures 12 and 40 but
    // the same code 2.
    EXPECT_EQ(o.displaycode, c.code);
    EXPECT_EQ(o.texturedetail, 2);
  }
}

TEST_F(FwOptions, TheThreeDDetailAboveFiveRaisesTheEffectsLevel) {
  // The cases run on one application, so their order matters. Index 6 is cut to detail 5 and lifts
  // the effects level to 3; the following index 5 gives the same detail but level 2, which shows
  // that the raise does not stick.
  TKVXOptions& o = opt();
  const struct {
    int32_t topindex, detail, level;
    bool medium;
  } cases[] = {{6, 5, 3, false}, {5, 5, 2, true}, {3, 3, 2, true}};
  for (const auto& c : cases) {
    pick(o.i_g_detail3d, c.topindex);
    app().applyoptions(0);
    EXPECT_EQ(o.detail3d, c.detail) << c.topindex;
    EXPECT_EQ(o.effectslevel, c.level) << c.topindex;
    EXPECT_EQ(o.mediumeffects, c.medium) << c.topindex;
    EXPECT_EQ(o.higheffects, 0) << c.topindex;
  }
}

TEST_F(FwOptions, SoftShadowsNeedShadowsAndAuxiliaryBuffers) {
  TKVXOptions& o = opt();
  const struct {
    bool aux, shadows;
    bool enabled, checkedafter;
  } cases[] = {
      {true, true, true, true},
      {true, false, false, true},  // disabled, but the box keeps its tick
      {false, true, false, false},
  };
  for (const auto& c : cases) {
    o.noauxbuffers = !c.aux;
    app().setchecked(g(), o.i_g_shadow, c.shadows);
    // The tick is set again in each round because a round without auxiliary buffers clears it.
    app().setchecked(g(), o.i_g_softshadow, 1);
    app().applyoptions(0);
    EXPECT_EQ(app().isenabled(g(), o.i_g_softshadow), c.enabled) << c.aux << c.shadows;
    EXPECT_EQ(app().ischecked(g(), o.i_g_softshadow), c.checkedafter) << c.aux << c.shadows;
    // The option follows the tick and not the enabled state: with shadows off the box is disabled,
    // yet softshadows stays 1.
    EXPECT_EQ(o.softshadows, c.checkedafter) << c.aux << c.shadows;
    EXPECT_EQ(o.shadows, c.shadows);
  }
  // A desktop below 32 bits has no effects at all.
  app().seteffectsbydepth(16);
  EXPECT_EQ(o.shadows + o.softshadows + o.reflections, 0);
  EXPECT_EQ(app().isenabled(g(), o.i_g_shadow), 0);
  EXPECT_EQ(o.noeffects, 1);
  // Going back to 32 bits lifts the block again: the shadow box can be used and noeffects is
  // cleared.
  app().seteffectsbydepth(32);
  EXPECT_EQ(app().isenabled(g(), o.i_g_shadow), 1);
  EXPECT_EQ(o.noeffects, 0);
}

TEST(WindowPlace, TheWindowIsKeptOnTheScreen) {
  // A window that reaches past an edge is moved by the excess: 700 + 600 is more than 1080, so the
  // top becomes 1080 - 600 = 480. Height and width differ when too large: 1200 is cut to 1080,
  // while a width of 2400 is kept.
  const struct {
    int w, h, left, top, sw, sh;
    TWindowPlacement want;
  } cases[] = {
      {640, 480, -5, -7, 1920, 1080, {0, 0, 640, 480}},
      {800, 600, 1500, 100, 1920, 1080, {1120, 100, 800, 600}},  // pulled back to end at the edge
      {800, 600, 10, 700, 1920, 1080, {10, 480, 800, 600}},
      {800, 1200, 0, 50, 1920, 1080, {0, 0, 800, 1080}},          // higher than the screen
      {2400, 600, 100, 0, 1920, 1080, {0, 0, 2400, 600}},         // wider: at the left edge
      {800, 600, 5000, 5000, 0, 0, {5000, 5000, 800, 600}},       // screen unknown
  };
  for (const auto& c : cases) {
    const TWindowPlacement p = placewindow(c.w, c.h, c.left, c.top, c.sw, c.sh);
    EXPECT_EQ(p.left, c.want.left) << c.left << "," << c.top;
    EXPECT_EQ(p.top, c.want.top) << c.left << "," << c.top;
    EXPECT_EQ(p.width, c.want.width) << c.left << "," << c.top;
    EXPECT_EQ(p.height, c.want.height) << c.left << "," << c.top;
  }
}

TEST_F(FwOptions, TheOptionDialogsAreReadAtStartAndWrittenAtTheEnd) {
  // Copied because the application that owns the options is destroyed in the middle of the test.
  const TKVXOptions o = opt();
  app().activate(g(), o.i_g_full);
  pick(o.i_g_music, 2);
  edit(o.i_o_fontname, "DejaVu Sans Mono");
  edit(o.i_o_rotspeed[0], "300");
  app_.reset();  // the end writes both files into the user folder
  const auto graph = sys::read_file(userfile("kvxgraph.dco"));
  ASSERT_TRUE(graph);
  // rfind with position 0 can match at the start of the text alone, so this checks the prefix of
  // the file.
  EXPECT_EQ(graph->rfind("*|7|", 0), 0u);
  for (const auto& entry : std::filesystem::directory_iterator(appshare::getappdatafolder()))
    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();  // renamed into place

  app_ = std::make_unique<TKVXApplication>();
  const TKVXOptions& next = opt();
  // No applyoptions call is made here: building the object has already turned the loaded controls
  // into options.
  EXPECT_EQ(next.fullscreen, 1);
  EXPECT_EQ(next.musiclevel, 5);
  EXPECT_EQ(next.fontname, "DejaVu Sans Mono");
  EXPECT_EQ(next.rotspeed[0], 300);
  // Loading counts as applying.
  EXPECT_EQ(next.applieddisplaysig, next.displaysig);
  EXPECT_EQ(next.appliedmusiclevel, 5);
  // The labels put the window at 640 x 480 in the corner.
  EXPECT_EQ(next.winwidth, 640);
  EXPECT_EQ(next.winleft, 0);
}

TEST_F(FwOptions, TheShippedDefaultsMatchTheDialogsAndCarryTheFirstRunMarker) {
  // The build writes them into the program's data folder.
  const std::string mine = sys::program_folder();
  // With the fixture's folder the data folder would be the empty temporary one. The empty setting
  // is used just to read the files the build wrote, then the fixture's folder is restored for the
  // installation below.
  sys::set_program_folder("");
  const auto shippedopt = sys::read_file(sys::data_folder() + "korvex/kvxopt.dco");
  const auto shippedgraph = sys::read_file(sys::data_folder() + "korvex/kvxgraph.dco");
  sys::set_program_folder(mine);
  ASSERT_TRUE(shippedopt && shippedgraph);
  const TKVXApplication built;  // no files anywhere: what the dialogs are built with
  // Counts the ">|" marks, one for each element record, so the totals can be compared with the
  // dialogs' element counts.
  const auto records = [](const std::string& bytes) {
    int n = 0;
    for (size_t at = 0; (at = bytes.find(">|", at)) != std::string::npos; ++at) ++n;
    return n;
  };
  EXPECT_EQ(records(*shippedopt), app().dialog(s()).count);
  EXPECT_EQ(records(*shippedgraph), app().dialog(g()).count);

  // A fresh installation: the shipped files are copied into the user folder and read.
  shipdata("korvex/kvxopt.dco", *shippedopt);
  shipdata("korvex/kvxgraph.dco", *shippedgraph);
  // The new object is built before the assignment destroys the old one. That order matters: the
  // old shut-down writes its dialogs into the user folder, and resetting first would leave files
  // there before the shipped ones could be copied.
  app_ = std::make_unique<TKVXApplication>();
  EXPECT_TRUE(sys::file_exists(userfile("kvxopt.dco")));
  EXPECT_EQ(app().folderfieldcaption(), "first");
  for (const int32_t d : {s(), g()}) {
    // Elements are numbered from 1, so the loop runs up to and including count.
    for (int32_t e = 1; e <= app().dialog(d).count; ++e) {
      const TKVXElement& a = app().element(d, e);
      const TKVXElement& b = built.element(d, e);
      EXPECT_EQ(a.visible, b.visible) << d << "/" << e;
      EXPECT_EQ(a.enabled, b.enabled) << d << "/" << e;
      EXPECT_EQ(a.checked, b.checked) << d << "/" << e;
      EXPECT_EQ(a.TopIndex, b.TopIndex) << d << "/" << e;
    }
  }
  EXPECT_EQ(sys::recent_reports().size(), 0u);
}

}  // namespace
