// The main form's per-frame work that the tests can reach without a window: the computer
// players' log as the developer's info text, and the last-trick panel taking the keyboard
// from the action menu while it shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "framework/kvxclock.h"
#include "framework/ui.h"
#include "tests/shell/mainform.h"
#include "shell/coreanswers.h"

namespace {

class Frame : public mainform::MainForm {};

// Where each of `words` stands in `text`, in the order given; npos where it is missing.
std::vector<size_t> places(const std::string& text, const std::vector<std::string>& words) {
  std::vector<size_t> out;
  for (const std::string& w : words) out.push_back(text.find(w));
  return out;
}

size_t lines(const std::string& text) {
  size_t n = 0;
  for (const char c : text) n += c == '\r' ? 1 : 0;
  return n;
}

TEST_F(Frame, TheLogTextShowsTheNewestFiveLinesNewestFirst) {
  struct Case {
    int entries;
    size_t textlength;  // of each entry's text and note
    size_t shown;       // lines below the heading
  };
  const Case cases[] = {
      {0, 8, 0},     // nothing logged yet: the heading alone
      {3, 8, 3},
      {7, 8, 5},     // the five newest
      {40, 8, 5},    // the ring went round
      {4, 255, 2},   // long lines: none added once the text is past 768 characters
  };
  for (const Case& c : cases) {
    const auto fresh = std::make_unique<central::TCG>();
    central::TCG& game = *fresh;
    for (int k = 1; k <= c.entries; ++k) {
      std::string text = "Zug " + std::to_string(k) + ";";
      text.resize(c.textlength, '.');
      game.ailogentry(1 + k % 4, text, 0, std::string(c.textlength, 'n'));
    }
    const std::string log = Unit1::Tglapp::ailogtext(game);
    const std::string heading = ui::imagecode(1) + "KI-LOG:\r";
    ASSERT_EQ(log.substr(0, heading.size()), heading) << c.entries;
    EXPECT_EQ(lines(log), c.shown + 1) << c.entries;
    // Newest first: the lines follow each other from the last entry down.
    std::vector<std::string> expected;
    for (size_t i = 0; i < c.shown; ++i) expected.push_back("Zug " + std::to_string(c.entries - int(i)) + ";");
    const std::vector<size_t> at = places(log, expected);
    for (size_t i = 0; i < at.size(); ++i) {
      ASSERT_NE(at[i], std::string::npos) << c.entries << ": " << expected[i];
      if (i > 0) {
        EXPECT_GT(at[i], at[i - 1]) << c.entries << ": " << expected[i];
      }
    }
    if (c.entries > int(c.shown)) {
      EXPECT_EQ(log.find("Zug " + std::to_string(c.entries - int(c.shown)) + ";"), std::string::npos) << c.entries;
    }
    // Each line is the controller's own log line.
    if (c.shown > 0) {
      EXPECT_EQ(log.substr(heading.size(), game.ailogline(game.logpos).size() + 1), game.ailogline(game.logpos) + "\r");
    }
  }
}

TEST_F(Frame, TheShownLastTrickTakesTheKeyboardFromTheActionMenu) {
  Unit1::Tglapp& f = form();
  corewiring::ViewAnswers view;  // the last trick's fade as the start installs it
  const central::Installed<central::IView> installed(view);
  const int32_t trick = f.di_letzterstich, menu = f.di_ingamedialog;
  const auto settle = [&] {
    for (int i = 0; i < 3; ++i) {
      app().updatefades();
      korvex::clock::advance(400);
    }
    app().updatefades();
  };
  struct Case {
    const char* what;
    bool trickshown, menucurrent, menusettled, takes;
  };
  const Case cases[] = {
      {"the last trick over the settled action menu", true, true, true, true},
      {"no last trick", false, true, true, false},
      {"another dialog is current", true, false, true, false},
      {"the action menu still fades in", true, true, false, false},
  };
  for (const Case& c : cases) {
    Unit1::showlasttrick(false);
    app().closedialog(menu);
    settle();
    if (c.trickshown) Unit1::showlasttrick(true);
    if (c.menusettled) {
      app().opendialog(menu);
      settle();
    } else {
      // The last trick has faded in; the action menu comes up now.
      settle();
      app().opendialog(menu);
      app().updatefades();
    }
    if (!c.menucurrent) app().opendialog(f.di_spielmenu);
    const int32_t before = app().curdialog;
    f.lasttricktakeskeys();
    EXPECT_EQ(app().curdialog, c.takes ? trick : before) << c.what;
    if (c.takes) {
      EXPECT_EQ(app().diags.activedialog, trick) << c.what;
    }
    app().closedialog(f.di_spielmenu);
  }
  // Closing the last trick gives the keyboard back to the action menu.
  Unit1::showlasttrick(false);
  EXPECT_EQ(app().curdialog, menu);
}

}  // namespace
