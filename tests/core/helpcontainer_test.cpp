// Help topics: loading and splitting, the chapter index, the search and the chapter lookup.
#include "core/helpcontainer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sys/errors.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "tests/support/tempdir.h"
#include "tests/support/world.h"

namespace {

using central::THelpContainer;

// Records what the containers show in the help dialog.
class Help : public ::testing::Test {
 protected:
  // Filled by the callbacks set in SetUp, in the order of the calls, so a test can compare whole
  // lists.
  std::vector<std::string> indexlines, hitlines;
  struct Shown {
    int element;
    std::string section, title, text, word;
  };
  std::vector<Shown> shown;
  bool activated = false;

  // The program folder is one setting for the whole process, so it is kept here and put back after
  // every test.
  std::string oldfolder;

  void SetUp() override {
    oldfolder = sys::program_folder();
    testsupport::clearhelp();
    sys::clear_reports();
    // The callbacks hold a pointer to this fixture and must not be called once the test object is
    // gone.
    auto& v = central::helpview();
    v.clearindex = [this](int) { indexlines.clear(); };
    v.addindex = [this](const std::string& s) { indexlines.push_back(s); };
    v.clearhits = [this] { hitlines.clear(); };
    v.addhit = [this](const std::string& s) { hitlines.push_back(s); };
    v.activatehits = [this] { activated = true; };
    v.write = [this](int e, const std::string& s, const std::string& t, const std::string& x,
                     const std::string& w) { shown.push_back({e, s, t, x, w}); };
    // Any other key comes back as itself, so these tests need no text table.
    v.gettext = [](const std::string& key) { return key == "f_keinethemen" ? "Keine Themen" : key; };
  }
  void TearDown() override {
    testsupport::clearhelp();
    sys::set_program_folder(oldfolder);
  }
};

// One line, ten fields: two headings and a leaf.
const char* tenfields = "Titel#!!1#A#erster Text#!2#B#zweiter Text#3#C#dritter Text";

TEST_F(Help, OneLineTopicGivesLevelsSectionsAndTheIndex) {
  testsupport::TempDir dir;
  // load looks for the topic under the data folder, which follows the program folder; the folder
  // is therefore set before the path is built.
  sys::set_program_folder(dir.path());
  sys::make_dirs(sys::data_folder() + "/help");
  ASSERT_TRUE(sys::write_file_atomic(sys::data_folder() + "/help/probe.txt", std::string(tenfields) + "\n"));

  THelpContainer c;
  c.load("probe");
  EXPECT_EQ(c.title, "Titel");
  ASSERT_EQ(c.count, 3);
  EXPECT_EQ(c.index.count, 3);
  // The fields are a title and then groups of number, heading and text. Each '!' before the number
  // raises the level by one, so "!!1" is level 2 and "3" a leaf. A heading is its own section, and
  // the leaf C takes B, the heading above it.
  const int levels[] = {2, 1, 0};
  const char* sections[] = {"A", "B", "B"};
  const char* titles[] = {"A", "B", "C"};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(c.chapters[i].number, i);
    EXPECT_EQ(c.chapters[i].level, levels[i - 1]);
    EXPECT_EQ(c.chapters[i].section, sections[i - 1]);
    EXPECT_EQ(c.index.items[i].caption, titles[i - 1]);
    EXPECT_EQ(c.index.items[i].chapter, i);
  }
  EXPECT_EQ(c.chapters[3].text, "dritter Text\r\n");  // the last line keeps its CR LF

  // Each level below 2 indents by three spaces, so the leaf gets six. Showing the index also
  // writes the leaf into element 7, passing over the two headings.
  c.showindex(7);
  EXPECT_EQ(indexlines, (std::vector<std::string>{"A", "   B", "      C"}));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].element, 7);
  EXPECT_EQ(shown[0].section, "B");
  EXPECT_EQ(shown[0].title, "C");

  // reload reads the file again: a changed file shows.
  ASSERT_TRUE(sys::write_file_atomic(sys::data_folder() + "/help/probe.txt", "Neu#5#X#y\r\nz\r\n"));
  c.reload();
  EXPECT_EQ(c.title, "Neu");
  ASSERT_EQ(c.count, 1);
  EXPECT_EQ(c.chapters[1].number, 5);
  EXPECT_EQ(c.chapters[1].text, "y\r\nz\r\n");  // line breaks inside a field stay
}

TEST_F(Help, AnUnchangedTopicIsReadOnceAndFilteredAnewAtEveryLoad) {
  testsupport::TempDir dir;
  sys::set_program_folder(dir.path());
  sys::make_dirs(sys::data_folder() + "/help");
  const std::string file = sys::data_folder() + "/help/probe.txt";
  ASSERT_TRUE(sys::write_file_atomic(file, "Titel#1#Kreuz#Kreuz sticht"));

  THelpContainer c;
  c.load("probe");
  // Counts real reads of the file, which tells a kept text from one fetched again.
  EXPECT_EQ(c.filereads, 1);
  // The language filter changes (another card-face style): the kept text is filtered anew.
  central::helpview().filter = [](const std::string& s) {
    std::string t = s;
    // Searching from the start each time comes to an end because the replacement does not contain
    // the word itself.
    for (auto p = t.find("Kreuz"); p != std::string::npos; p = t.find("Kreuz")) t.replace(p, 5, "Eichel");
    return t;
  };
  c.reload();
  c.load("probe");
  // Neither call read the file, yet the next checks see the new words: what is kept must be the
  // text before filtering.
  EXPECT_EQ(c.filereads, 1);
  EXPECT_EQ(c.chapters[1].title, "Eichel");
  EXPECT_EQ(c.chapters[1].text, "Eichel sticht\r\n");
  // Another topic is read, and so is the first one again after it.
  ASSERT_TRUE(sys::write_file_atomic(sys::data_folder() + "/help/andere.txt", "Andere#2#B#b"));
  c.load("andere");
  c.load("probe");
  // One read for the first load, one for the other topic and one for coming back: only the last
  // topic is kept.
  EXPECT_EQ(c.filereads, 3);
  // A file gone is missed at once, not served from what was kept.
  ASSERT_EQ(std::remove(file.c_str()), 0);
  EXPECT_THROW(c.load("probe"), sys::IOError);
  // The failed attempt counts as a read as well.
  EXPECT_EQ(c.filereads, 4);
}

TEST_F(Help, ChaptersAreFoundByNumberNotPosition) {
  THelpContainer c;
  // Chapter 40 is first and chapter 17 second, so a lookup by position would find something under
  // 2.
  c.loadtext("t", "T#!40#Kopf#k#17#Blatt#Text");
  EXPECT_EQ(c.getchapter(17).title, "Blatt");
  EXPECT_TRUE(c.haschapter(40));
  // An unknown number does not throw: it gives a chapter numbered 0 with "0" as title and text.
  // haschapter tells the two cases apart.
  const auto none = c.getchapter(2);  // a position, not a number
  EXPECT_EQ(none.number, 0);
  EXPECT_EQ(none.title, "0");
  EXPECT_EQ(none.text, "0");
  EXPECT_FALSE(c.haschapter(2));
}

TEST_F(Help, BrokenTopicsThrowAndTheSafeLoaderLogsThem) {
  THelpContainer c;
  // A title without a single chapter and a chapter number that is not a number are both format
  // errors.
  EXPECT_THROW(c.loadtext("t", "nur ein Titel\r\n"), std::invalid_argument);
  EXPECT_THROW(c.loadtext("t", "T#!x#A#a"), std::invalid_argument);
  // 101 chapters are more than the container takes, which is reported as a range error and not as
  // bad format.
  std::string many = "T";
  for (int i = 1; i <= 101; ++i) many += "#" + std::to_string(i) + "#t#x";
  EXPECT_THROW(c.loadtext("t", many), sys::RangeError);

  testsupport::TempDir dir;
  sys::set_program_folder(dir.path());
  EXPECT_THROW(c.load("fehlt"), sys::IOError);
  // The safe loader turns the exception into false and a report naming the topic. The container
  // then has no chapters, and a lookup gives the "0" placeholder.
  EXPECT_FALSE(central::loadhelpsafely(c, "fehlt"));
  EXPECT_EQ(c.count, 0);
  EXPECT_EQ(c.getchapter(1).text, "0");
  ASSERT_FALSE(sys::recent_reports().empty());
  EXPECT_NE(sys::recent_reports().back().find("fehlt"), std::string::npos);
}

TEST(HelpOccurrences, CaseIsIgnoredAndTheCharacterAfterAMatchIsSkipped) {
  // In "abab" the first match ends at place 2, the following 'a' is skipped, and the lone 'b' left
  // matches nothing: one hit. In "ab-ab" only the dash is skipped, so the second word counts. An
  // empty word gives 0, though it would match everywhere.
  struct Case {
    const char* word;
    const char* text;
    int n;
  } cases[] = {
      {"trumpf", "TRUMPF und Trumpf", 2},
      {"ab", "abab", 1},     // doubled directly: once
      {"ab", "ab-ab", 2},    // one character between: twice
      {"ober", "Der Ober", 1},
      {"", "irgendwas", 0},
      {"x", "", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(central::occurrences(c.word, c.text), c.n) << c.word << " in " << c.text;
}

TEST_F(Help, SearchCountsLeavesOnlyAndSortsByHits) {
  THelpContainer c;
  // Title and text both count: chapter 3 has one hit in its title and two in its text, which makes
  // 3. The heading has two hits but is left out, and so is chapter 4 without any.
  c.loadtext("t", "T#!!1#Trumpf oben#Trumpf#2#Farbe#ein trumpf#3#Trumpf#TRUMPF, Trumpf-Ober#4#Leer#nichts");
  c.search("trumpf");
  ASSERT_EQ(c.hits.count, 2);
  EXPECT_EQ(c.hits.items[1].caption, "Trumpf (3)");
  EXPECT_EQ(c.hits.items[1].chapter, 3);  // the position in the chapter list
  EXPECT_EQ(c.hits.items[2].caption, "Farbe (1)");
  EXPECT_EQ(c.hits.items[2].word, "trumpf");
  EXPECT_EQ(hitlines, (std::vector<std::string>{"Trumpf (3)", "Farbe (1)"}));
  EXPECT_TRUE(activated);
  EXPECT_TRUE(shown.empty());

  // Without hits the list is emptied and the message goes to the display as a section with no
  // text. An empty word is treated the same way.
  for (const char* word : {"gibtsnicht", ""}) {
    shown.clear();
    c.search(word);
    EXPECT_EQ(c.hits.count, 0);
    EXPECT_TRUE(hitlines.empty());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].section, "Keine Themen");
    EXPECT_EQ(shown[0].text, "");
  }
}

}  // namespace

namespace {

// The shipped topics are well formed: every chapter loads and the index shows a leaf.
TEST(ShippedHelp, SchafkopfTopicsLoad) {
  for (const char* topic : {"schafkopf", "schafkopfi"}) {
    // A new container for each topic, so nothing from the first can make up for a failure of the
    // second.
    THelpContainer c;
    ASSERT_NO_THROW(c.load(topic)) << topic;
    EXPECT_GT(c.count, 3) << topic;
    int leaves = 0;
    for (int i = 1; i <= c.count; ++i) leaves += c.chapters[i].level == 0;
    EXPECT_GT(leaves, 0) << topic;
  }
}

}  // namespace
