// The tutorial narration's track layout and the narrated script the build writes.
#include "core/narration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tutorial::TScript;
using tutorial::TTrackLayout;

// Every recording's range in per mille covers the recording, stays inside the track and
// keeps apart from its neighbours once rounded, for short and long lessons alike.
TEST(Narration, RangesCoverTheirRecordingsAndStayApart) {
  const std::vector<std::vector<double>> lessons = {
      {3.0},
      {0.4, 12.0, 0.4},
      std::vector<double>(70, 9.5),  // a chapter-long script
      std::vector<double>(120, 14.0),
      {25.0, 0.2, 0.2, 0.2, 30.0},
  };
  for (const std::vector<double>& seconds : lessons) {
    SCOPED_TRACE(seconds.size());
    TTrackLayout t;
    ASSERT_TRUE(tutorial::layouttrack(seconds, 0.9, t));
    ASSERT_EQ(t.from.size(), seconds.size());
    EXPECT_GE(t.pause, 0.9);
    const double unit = t.length / 1000;
    for (size_t i = 0; i < seconds.size(); ++i) {
      EXPECT_GE(t.from[i], 0);
      EXPECT_LE(t.to[i], 1000);
      EXPECT_LE(t.from[i] * unit, t.starts[i] + 1e-9) << i;
      EXPECT_GE(t.to[i] * unit, t.starts[i] + seconds[i] - 1e-9) << i;
      if (i + 1 < seconds.size()) {
        EXPECT_LT(t.to[i], t.from[i + 1]) << "rounded ranges " << i << " and " << i + 1 << " touch";
        EXPECT_GE(t.starts[i + 1] - (t.starts[i] + seconds[i]), t.pause - 1e-9);
      }
    }
  }
  // Per mille cannot keep hundreds of recordings apart: refused rather than overlapped.
  TTrackLayout t;
  EXPECT_FALSE(tutorial::layouttrack(std::vector<double>(400, 5.0), 0.9, t));
}

// The narrated script reads back as the program reads it: a sound-track step before each
// text and message with its range, every other step as it was.
TEST(Narration, TheScriptGetsASoundTrackStepBeforeEachSpokenText) {
  TScript plain;
  std::string error;
  ASSERT_TRUE(tutorial::readscript("32##2#I. Eins %n zwei#6##99#105205#23 4#%a sagt Weiter.#5#b1#4#Ende#2#  #36##",
                                   plain, error))
      << error;
  TTrackLayout layout;
  layout.from = {1, 300, 600};
  layout.to = {200, 500, 999};
  TScript narrated;
  ASSERT_TRUE(tutorial::narratedscript(plain, layout, narrated, error)) << error;
  TScript back;
  ASSERT_TRUE(tutorial::readscript(tutorial::writescript(narrated), back, error)) << error;
  ASSERT_EQ(back.count(), plain.count() + 3);

  size_t k = 0, ranges = 0;
  for (int i = 0; i < back.count(); ++i) {
    const auto& st = back.steps[size_t(i)];
    if (st.kind == 3 && st.a == 7) {
      int from = -1, to = -1;
      ASSERT_TRUE(tutorial::trackrange(st.text, from, to)) << st.text;
      EXPECT_EQ(from, layout.from[ranges]);
      EXPECT_EQ(to, layout.to[ranges]);
      ++ranges;
      ASSERT_LT(i + 1, back.count());
      EXPECT_TRUE(tutorial::isnarrated(back.steps[size_t(i) + 1])) << "the range belongs to the next text";
      continue;
    }
    const auto& was = plain.steps[k++];
    EXPECT_EQ(st.kind, was.kind) << i;
    EXPECT_EQ(st.a, was.a) << i;
    EXPECT_EQ(st.b, was.b) << i;
    EXPECT_EQ(st.text, was.text) << i;
  }
  EXPECT_EQ(ranges, 3u) << "a blank text says nothing";
  EXPECT_EQ(tutorial::labeltext(back, "I."), "I. Eins") << "the chapter label is still found";

  // Ranges that do not match the texts, and a script the steps would push past the table.
  layout.from.pop_back();
  layout.to.pop_back();
  EXPECT_FALSE(tutorial::narratedscript(plain, layout, narrated, error));
  TScript full;
  full.steps.assign(tutorial::kMaxSteps - 1, tutorial::TTutAbschnitt{6, -1, -1, ""});
  full.steps[5] = tutorial::TTutAbschnitt{2, -1, -1, "Eins"};
  full.steps[9] = tutorial::TTutAbschnitt{2, -1, -1, "Zwei"};
  layout.from = {1, 500};
  layout.to = {400, 900};
  EXPECT_FALSE(tutorial::narratedscript(full, layout, narrated, error));
  EXPECT_NE(error.find("351"), std::string::npos) << error;
}

TEST(Narration, TheNarratorNamesTheLessonsSeats) {
  struct Case {
    int a;
    const char* text;
    const char* said;
  };
  const Case cases[] = {
      {3, "%a sagt Weiter.%n Dann %2.", "Resi sagt Weiter. Dann Toni."},
      {-1, "Zeile eins%nZeile zwei\r\nund drei", "Zeile eins Zeile zwei und drei"},
      {4, "%4 spielt aus. 100 %", "Sepp spielt aus. 100 %"},
  };
  for (const Case& c : cases) {
    tutorial::TTutAbschnitt st{2, int8_t(c.a), -1, c.text};
    EXPECT_EQ(tutorial::speakable(st), c.said) << c.text;
  }
  EXPECT_EQ(tutorial::tracktext(7, 1000), "0007 1000");
  int from = 0, to = 0;
  EXPECT_FALSE(tutorial::trackrange("12 40", from, to));
}

}  // namespace
