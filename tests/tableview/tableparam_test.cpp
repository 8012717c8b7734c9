// The table folder's "param.txt": the fourteen keys read in their order, and what a damaged
// file does (a missing key, a one-digit value, junk, a cut-off end): the rest is still read
// and the fields without a value keep theirs.
#include <gtest/gtest.h>

#include <string>

#include "platform/sys/files.h"
#include "tableview/tableparam.h"

namespace {

const char* const kFull =
    "rund=05\r\nreflection=18\r\ntbreite=02\r\nthoehe=03\r\nkbreite=12\r\nbbreite=04\r\nbhoehe=06\r\n"
    "blight=07\r\nwbreite=08\r\nwhoehe=09\r\nwlight=10\r\ngray=11\r\ntransparenz=13\r\nref_weg=30\r\n";

TEST(TableParam, EveryKeyOfAWholeFileInItsField) {
  TEnvParam e;
  std::string problems;
  glu::readparam(kFull, e, problems);
  EXPECT_EQ(problems, "");
  EXPECT_TRUE(e.paramloaded);
  const int32_t got[] = {e.rund,   e.reflection, e.tbreite, e.thoehe, e.kbreite, e.bbreite,     e.bhoehe,
                         e.blight, e.wbreite,    e.whoehe,  e.wlight, e.gray,    e.transparenz, e.ref_weg};
  const int32_t want[] = {5, 18, 2, 3, 12, 4, 6, 7, 8, 9, 10, 11, 13, 30};
  for (int i = 0; i < glu::kParamKeys; ++i) EXPECT_EQ(got[i], want[i]) << glu::paramkey(i);
}

TEST(TableParam, ADamagedFileKeepsTheFieldsItCannotReadAndReadsTheRest) {
  struct Case {
    const char* text;
    int32_t rund, reflection, gray, ref_weg;
    const char* problems;
  } const cases[] = {
      // A missing key: the next key is still found.
      {"rund=05\r\ntbreite=02\r\ngray=11\r\nref_weg=30", 5, 77, 11, 30, "reflection= missing"},
      // One digit and a line break: the digit is the value.
      {"rund=5\r\nreflection=18\r\ngray=7\nref_weg=30", 5, 18, 7, 30, "tbreite= missing"},
      // Junk after a key: no value, the field keeps its own.
      {"rund=xx\r\nreflection=18\r\ngray=-1\r\nref_weg=30", 77, 18, 77, 30, "rund= no value"},
      // Cut off after the last key, and no file text at all.
      {"rund=05 reflection=18 gray=11 ref_weg=", 5, 18, 11, 77, "ref_weg= no value"},
      {"", 77, 77, 77, 77, "rund= missing"},
      // Three digits: two are read, the third is not the next key.
      {"rund=123 reflection=18 gray=11 ref_weg=30", 12, 18, 11, 30, "tbreite= missing"},
  };
  for (const Case& c : cases) {
    TEnvParam e;
    e.rund = e.reflection = e.gray = e.ref_weg = 77;
    std::string problems;
    glu::readparam(c.text, e, problems);
    EXPECT_TRUE(e.paramloaded) << c.text;
    EXPECT_EQ(e.rund, c.rund) << c.text;
    EXPECT_EQ(e.reflection, c.reflection) << c.text;
    EXPECT_EQ(e.gray, c.gray) << c.text;
    EXPECT_EQ(e.ref_weg, c.ref_weg) << c.text;
    // The keys kept are named (the short texts also lack the keys between).
    EXPECT_NE(problems.find(c.problems), std::string::npos) << c.text << ": " << problems;
  }
}

TEST(TableParam, TheGeneratedFilesOfEveryTableReadWhole) {
  for (int detail = 1; detail <= 3; ++detail)
    for (int table = 1; table <= 5; ++table) {
      const std::string file = sys::data_folder() + "bilder/" + std::to_string(detail) + "/env" + std::to_string(table) + "/param.txt";
      const auto text = sys::read_file(file);
      ASSERT_TRUE(text) << file;
      TEnvParam e;
      std::string problems;
      glu::readparam(*text, e, problems);
      EXPECT_EQ(problems, "") << file;
    }
}

}  // namespace
