// The tutorial's script reader: headers, fields with their comments and dropped characters,
// the step table's limit, the chapter labels, card codes and the panel's substitutions.
#include "core/tutorialscript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tutorial::TScript;

TScript read(const std::string& bytes) {
  TScript s;
  std::string error;
  EXPECT_TRUE(tutorial::readscript(bytes, s, error)) << error;
  return s;
}

TEST(TutorialScript, HeadersGiveKindAndParameters) {
  struct Case {
    const char* header;
    int kind, a, b;
  };
  const Case cases[] = {
      {"21 2", 2, 1, -1},   // the blank is the third character
      {"\n5", 5, -1, -1},   // the leading line break is dropped
      {"  \r\n934", 9, 3, 4},
      {"x70", 7, -1, -1},   // a 0 is no parameter
      {"6", 6, -1, -1},
      {"0a9", 0, -1, 9},
  };
  for (const Case& c : cases) {
    const TScript s = read(std::string(c.header) + "#text#");
    ASSERT_EQ(s.count(), 1) << c.header;
    EXPECT_EQ(s.steps[0].kind, c.kind) << c.header;
    EXPECT_EQ(s.steps[0].a, c.a) << c.header;
    EXPECT_EQ(s.steps[0].b, c.b) << c.header;
    EXPECT_EQ(s.steps[0].text, "text") << c.header;
  }
}

TEST(TutorialScript, FieldsDropCommentsAndBarsAndKeepLineBreaks) {
  // The comment and its carriage return go, the line feed stays.
  TScript s = read("2#/ein Kommentar\r\nabc#");
  ASSERT_EQ(s.count(), 1);
  EXPECT_EQ(s.steps[0].text, "\nabc");
  // A comment ended by a bare line feed keeps it as well; bars vanish anywhere.
  s = read("/ Kopf\n2|1#a|b\nc / Rest\nd#");
  ASSERT_EQ(s.count(), 1);
  EXPECT_EQ(s.steps[0].a, 1);
  EXPECT_EQ(s.steps[0].text, "ab\nc \nd");
  // Line breaks and comments after the last step are no step.
  s = read("6##\r\n\r\n/ Ende\r\n");
  EXPECT_EQ(s.count(), 1);
  // A last text without its closing '#' still counts.
  s = read("2#offen");
  ASSERT_EQ(s.count(), 1);
  EXPECT_EQ(s.steps[0].text, "offen");
}

TEST(TutorialScript, BadHeadersAndLongScriptsAreRefusedWhole) {
  TScript s;
  std::string error;
  EXPECT_FALSE(tutorial::readscript("2#a#kein Kopf#b#", s, error));
  EXPECT_NE(error.find("Schritt 1"), std::string::npos) << error;
  EXPECT_EQ(s.count(), 0);

  std::string full;
  for (int i = 0; i < tutorial::kMaxSteps; ++i) full += "6#" + std::to_string(i) + "#\n";
  ASSERT_TRUE(tutorial::readscript(full, s, error)) << error;
  EXPECT_EQ(s.count(), tutorial::kMaxSteps);
  EXPECT_EQ(s.steps.back().text, "350");
  EXPECT_FALSE(tutorial::readscript(full + "6#zu viel#", s, error));
  EXPECT_EQ(s.count(), 0) << "a script past the table is not cut to it";
  EXPECT_NE(error.find("351"), std::string::npos) << error;
}

TEST(TutorialScript, LabelsAndChapters) {
  const TScript s = read("2#I. nicht gezählt#6##2#Start hier#2#I. Die Karten % Rest#2#II. Reizen%n#6##2#I. zweimal#");
  EXPECT_EQ(tutorial::findlabel(s, "I."), 3) << "index 0 is never compared";
  EXPECT_EQ(tutorial::findlabel(s, "Start"), 2);
  EXPECT_EQ(tutorial::findlabel(s, "III."), 0);
  // Up to the first '%', without the blanks before it; a name that runs into its '%' keeps
  // its last letter.
  EXPECT_EQ(tutorial::labeltext(s, "I."), "I. Die Karten");
  EXPECT_EQ(tutorial::labeltext(s, "II."), "II. Reizen");
  EXPECT_EQ(tutorial::labeltext(s, "Start"), "Start hier");
  EXPECT_EQ(tutorial::labeltext(s, "V."), "");
  EXPECT_EQ(tutorial::chaptercount(s), 2);

  struct Case {
    const char* labels;
    int count;
  };
  const Case cases[] = {{"I.|II.|III.|IV.|V.", 5}, {"I.|II.|IV.|V.", 2}, {"I.|V.", 1}, {"", 1}, {"I.|II.|III.|IV.", 4}};
  for (const Case& c : cases) {
    std::string script = "6##";
    std::string labels = c.labels;
    size_t p = 0;
    while (!labels.empty() && p != std::string::npos) {
      const size_t q = labels.find('|', p);
      // The bar would be dropped by the reader: one step per label.
      script += "2#" + labels.substr(p, q == std::string::npos ? std::string::npos : q - p) + " Kapitel#";
      p = q == std::string::npos ? q : q + 1;
    }
    EXPECT_EQ(tutorial::chaptercount(read(script)), c.count) << c.labels;
  }
}

TEST(TutorialScript, CardCodes) {
  std::vector<tutorial::TCardCode> cards;
  ASSERT_TRUE(tutorial::cardcodes("305112", cards));
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].suit, 3);
  EXPECT_EQ(cards[0].rank, 5);
  EXPECT_EQ(cards[1].suit, 1);
  EXPECT_EQ(cards[1].rank, 12);
  ASSERT_TRUE(tutorial::cardcodes("40812", cards));
  EXPECT_EQ(cards.size(), 1u) << "a trailing group of two characters is ignored";
  EXPECT_FALSE(tutorial::cardcodes("3x5", cards));
}

TEST(TutorialScript, Substitutions) {
  tutorial::TSubstitution sub;
  sub.name = [](int seat) { return "S" + std::to_string(seat); };
  sub.pronoun = [](int seat, char which) { return std::string(1, which) + std::to_string(seat); };
  sub.active = 3;
  struct Case {
    int a;
    const char* text;
    const char* out;
  };
  const Case cases[] = {
      {-1, "%a spielt", "S3 spielt"},  // a = -1: the active seat
      {2, "%a und %4", "S2 und S4"},
      {2, "%b %c %d", "b2 c2 d2"},
      {-1, "eins%n zwei%nx", "eins\rzwei\rx"},
      {-1, "100%% und %z", "100%% und %z"},
      {-1, "am Ende %", "am Ende %"},
      {8, "%b", "%b"},  // pronouns only for seats 1 to 6
      {-1, "%1%1", "S1S1"},
  };
  for (const Case& c : cases) {
    sub.a = c.a;
    EXPECT_EQ(tutorial::substitute(c.text, sub), c.out) << c.text;
  }
}

}  // namespace

namespace {

TEST(TutorialScript, TheCheckNamesWhatCannotWork) {
  // The game's cards: four suits of ranks 1 to 8.
  const auto card = [](int suit, int rank) { return suit >= 1 && suit <= 4 && rank >= 1 && rank <= 8; };
  struct Case {
    const char* script;
    size_t problems;
    const char* named;
  };
  const Case cases[] = {
      {"32##2#I. Los#6##99#105205#71#101102#33#308#1#a3#1#3000#6##", 0, ""},
      {"6##2#Start hier#6##", 0, ""},
      {"6##2#II. Ohne erstes Kapitel#", 1, "Kapitel"},
      {"6##2#I. x#99#105209#", 1, "209"},   // rank 9 is no card of the game
      {"6##2#I. x#99#505#", 1, "505"},
      {"6##2#I. x#99#10520#", 1, "Kartencodes"},  // a code cut short
      {"6##2#I. x#75#1a5#", 1, "Kartencodes"},
      {"6##2#I. x#1#bald#", 1, "bald"},
      {"6##2#I. x#2#99 im Text ist kein Code#", 0, ""},
  };
  for (const Case& c : cases) {
    const tutorial::TScript s = read(c.script);
    const std::vector<std::string> found = tutorial::checkscript(s, card);
    EXPECT_EQ(found.size(), c.problems) << c.script;
    if (!found.empty()) {
      EXPECT_NE(found.front().find(c.named), std::string::npos) << found.front();
    }
  }
}

}  // namespace
