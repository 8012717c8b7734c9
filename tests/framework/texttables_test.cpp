// The text tables: field syntax, language columns, lookups with arguments, damaged files,
// the copy into the user folder, and the tables the build ships.
#include <cstdlib>
#include <fstream>

#include "platform/sys/errors.h"
#include "tests/framework/fwtest.h"

namespace {

using fwtest::Framework;
using korvex::TKVXMessage;

// The fixture behind the loader tests. Its helpers write a table into the user folder and then run
// the real loader, so a test sees just what the program keeps from those bytes.
class TextTables : public Framework {
 protected:
  // The language selector must be set before loading, because the loader sorts the two text
  // columns by it. Calling this again in one test replaces the whole table, which several tests
  // rely on.
  void fragments(const std::string& bytes, int32_t column = 1) {
    writeuser("fragments.txt", bytes);
    app().setlanguage("Deutsch", column);
    app().loadfragments();
  }
  void messages(const std::string& bytes, int32_t column = 1) {
    writeuser("messages.txt", bytes);
    app().setlanguage("Deutsch", column);
    app().loadmessages();
  }
  // Reads fragmentcount entries and no more, in file order, so a skipped record shows up as a gap
  // in the list of keys.
  std::vector<std::string> keys() {
    std::vector<std::string> k;
    for (int i = 0; i < app().fragmentcount; ++i) k.push_back(app().fragments[static_cast<size_t>(i)].key);
    return k;
  }
};

// Every layout must give the same two records. A CR or a "#" ends a field, while a lone LF is
// dropped, so "Ei\nns" is read as "Eins". A "#" at a line's end and blank lines add no field and
// no record.
TEST_F(TextTables, LineBreaksAndHashesAreInterchangeableSeparators) {
  const char* layouts[] = {
      "eins#1#Eins#One\r\nzwei#2#Zwei#Two\r\n",              // one record a line
      "eins\r\n1\r\nEins\r\nOne\r\nzwei\r\n2\r\nZwei\r\nTwo\r\n",  // one field a line
      "eins#1#Ei\nns#One\rzwei#2#Zwei#Two",                   // LF inside a field, no line end
      "eins\r\n1#Eins#One\r\nzwei#2#Zwei#Two#\r\n",           // mixed, a trailing "#"
      "eins#1#Eins#One\r\n\r\n\nzwei#2#Zwei#Two\r\n\n",       // blank lines between records
  };
  for (const char* layout : layouts) {
    fragments(layout);
    // Stops at the first bad layout, since the checks below read entry 1.
    ASSERT_EQ(app().fragmentcount, 2) << layout;
    EXPECT_EQ(keys(), (std::vector<std::string>{"eins", "zwei"})) << layout;
    EXPECT_EQ(app().fragments[1].number, 2);
    EXPECT_EQ(app().gettext("eins"), "Eins") << layout;
    EXPECT_EQ(app().gettext("zwei"), "Zwei") << layout;
  }
}

TEST_F(TextTables, SelectorTwoSwapsTheColumns) {
  fragments("k#0#Karte#Card\r\n", 2);
  EXPECT_EQ(app().gettext("k"), "Card");
  // The last argument asks for the other column. With selector 2 the main text is the second
  // column, so the other one is "Karte".
  EXPECT_EQ(app().gettext("k", "", "", "", "", true), "Karte");
  // Loading again with selector 1 must also clear the other text, or the "Karte" stored by the
  // load before would still be found.
  fragments("k#0#Karte#Card\r\n", 1);
  EXPECT_EQ(app().gettext("k"), "Karte");
  EXPECT_EQ(app().gettext("k", "", "", "", "", true), "");  // the other column is kept only with selector 2
}

TEST_F(TextTables, LookupIsExactAndTheFirstOfTwoEqualKeysWins) {
  // Two equal keys and one that differs in case alone. The lookup takes the first match, tells
  // capitals from small letters and does not accept a beginning such as "f_punkt". An unknown or
  // empty key gives an empty text, not an error.
  fragments("f_punkte#0#erste#first\r\nf_punkte#1#zweite#second\r\nF_PUNKTE#2#gross#big\r\n");
  EXPECT_EQ(app().gettext("f_punkte"), "erste");
  EXPECT_EQ(app().gettext("F_PUNKTE"), "gross");
  EXPECT_EQ(app().gettext("f_punkt"), "");
  EXPECT_EQ(app().gettext(""), "");
  // Set last, because with this option even a key that is in the table gives an empty text.
  app().appopt.minimaldrawing = 1;
  EXPECT_EQ(app().gettext("f_punkte"), "");
}

// Each "%" of the stored text is replaced once, and the search goes on behind the inserted
// argument. Starting again from the front would turn "50%" and "61" into "5061 hat % Punkte".
TEST_F(TextTables, ArgumentsFillThePlaceholdersLeftToRight) {
  fragments(
      "zwei#0#% hat % Punkte#x\r\n"
      "fuenf#0#%,%,%,%,%#x\r\n"
      "keins#0#ohne Platzhalter#x\r\n");
  struct Case {
    const char* key;
    std::vector<std::string> args;
    const char* expected;
  } cases[] = {
      {"zwei", {"Sepp", "61"}, "Sepp hat 61 Punkte"},
      // A "%" inside an argument (a player's name) stays as it is.
      {"zwei", {"50%", "61"}, "50% hat 61 Punkte"},
      {"zwei", {"%", "%"}, "% hat % Punkte"},
      // An empty argument still uses up its placeholder.
      {"zwei", {"", "61"}, " hat 61 Punkte"},
      {"zwei", {"Sepp"}, "Sepp hat  Punkte"},
      // The fifth "%" is left alone.
      {"fuenf", {"a", "b", "c", "d"}, "a,b,c,d,%"},
      {"keins", {"a", "b"}, "ohne Platzhalter"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> a = c.args;
    // gettext takes four arguments, so missing ones become empty strings. With "Sepp" alone the
    // second "%" is therefore replaced by nothing, which leaves two blanks in "Sepp hat  Punkte".
    a.resize(4);
    EXPECT_EQ(app().gettext(c.key, a[0], a[1], a[2], a[3]), c.expected) << c.key << " " << c.args[0];
  }
}

// A key keeps 32 characters and a text 128. The surplus is dropped and does not run into the next
// field: eight left-over "k" in the number field would make the record unreadable. The lookup has
// to use the shortened key.
TEST_F(TextTables, LongFieldsAreCut) {
  const std::string key(40, 'k'), text(200, 't');
  fragments(key + "#0#" + text + "#" + text + "\r\n");
  EXPECT_EQ(app().fragments[0].key, key.substr(0, 32));
  EXPECT_EQ(app().gettext(key.substr(0, 32)), text.substr(0, 128));
}

TEST_F(TextTables, DamagedRecordsAreSkippedAndTheRestIsKept) {
  // A number that is no number: the line is skipped.
  fragments("a#0#A#A\r\nb#x#B#B\r\nc#2#C#C\r\n");
  EXPECT_EQ(keys(), (std::vector<std::string>{"a", "c"}));
  EXPECT_TRUE(reported("\"x\" is not a number"));
  // A record ends at its line's end: a "#" too many in a text loses only the field past
  // the record's end (and is logged), a missing column leaves that text empty; the next
  // line's record stays whole either way.
  sys::clear_reports();
  // Record a has five fields: "x" takes the second text's place and the last "A" is dropped.
  // Record c lacks its second text, and e lacks both, yet each still counts as a record.
  fragments("a#0#A#x#A\r\nb#1#B#B\r\nc#2#C\r\nd#3#D#D\r\ne#4\r\nf#5#F#F\r\n");
  EXPECT_EQ(keys(), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
  EXPECT_EQ(app().gettext("b"), "B");
  EXPECT_EQ(app().gettext("c"), "C");
  EXPECT_EQ(app().gettext("d"), "D");
  EXPECT_EQ(app().gettext("e"), "");
  EXPECT_EQ(app().gettext("f"), "F");
  EXPECT_TRUE(reported("record 1: more fields than a record holds"));
  // With selector 2 the missing second column gives an empty text. The loader does not fall back
  // on the first column's "C".
  fragments("c#2#C\r\nd#3#D#D\r\n", 2);
  EXPECT_EQ(app().gettext("c"), "");
  EXPECT_EQ(app().gettext("d"), "D");
  // The same holds for message boxes.
  messages("mb_ok#1#Titel#Text\r\nmb_yesno#2#Frage#Wirklich?#Q#Really?\r\n", 2);
  TKVXMessage m;
  app().getmessage(2, m);
  EXPECT_EQ(m.type, korvex::mb_yesno);
  EXPECT_EQ(m.title, "Q");
  app().getmessage(1, m);
  EXPECT_EQ(m.title, "");
}

// Keys k0 to k500 fill the 501 places, and the nine records after them are dropped with a report
// instead of replacing earlier ones.
TEST_F(TextTables, AnOverlongTableKeepsItsCapacityAndLogsTheRest) {
  std::string bytes;
  for (int i = 0; i < 510; ++i) bytes += "k" + std::to_string(i) + "#" + std::to_string(i) + "#T#T\r\n";
  fragments(bytes);
  EXPECT_EQ(app().fragmentcount, 501);
  EXPECT_EQ(app().gettext("k500"), "T");
  EXPECT_EQ(app().gettext("k501"), "");
  EXPECT_TRUE(reported("more than 501 records"));
  // Loading again starts from an empty table.
  fragments("x#0#X#X\r\n");
  EXPECT_EQ(app().fragmentcount, 1);
  EXPECT_EQ(app().gettext("k1"), "");
}

TEST_F(TextTables, MessagesWithTheirKindsAndColumns) {
  const std::string table =
      "mb_yesno#7#Speichern#Überschreiben?#Save#Overwrite?\r\n"
      "mb_okeula#3#Lizenz#Text#Licence#Text\r\n"
      "mb_ok#5#Hinweis#Fertig#Note#Done\r\n"
      "mb_other#9#T#T#T#T\r\n"
      "mb_ok#5#zweite#zweite#second#second\r\n";
  messages(table);
  ASSERT_EQ(app().messagecount, 5);
  TKVXMessage m;
  app().getmessage(7, m);
  EXPECT_EQ(m.type, korvex::mb_yesno);
  EXPECT_EQ(m.title, "Speichern");
  // Ü is the single byte 0xDC here. The literal is split because a hex escape takes in every hex
  // digit that follows, and "b" and "e" are hex digits.
  EXPECT_EQ(m.text, "\xDC" "berschreiben?");
  app().getmessage(3, m);
  EXPECT_EQ(m.type, korvex::mb_okeula);
  // A kind the loader does not know becomes a plain mb_ok box. The record is kept, unlike one
  // whose number cannot be read.
  app().getmessage(9, m);
  EXPECT_EQ(m.type, korvex::mb_ok);
  // Number 5 is in the table twice, and the first record wins, as with the fragments.
  app().getmessage(5, m);
  EXPECT_EQ(m.text, "Fertig");
  // m still holds message 5 at this point, so the empty result shows that an unknown number resets
  // the caller's message.
  app().getmessage(42, m);
  EXPECT_EQ(m.id, 0);
  EXPECT_EQ(m.title, "");
  messages(table, 2);
  app().getmessage(7, m);
  EXPECT_EQ(m.title, "Save");
  EXPECT_EQ(m.text, "Overwrite?");
}

TEST_F(TextTables, DamagedAndOverlongMessageTables) {
  // The unreadable first record must not use up a place: numbers 0 to 45 then fill all 46, and 46
  // to 49 are dropped. If it took one, message 45 would be missing.
  std::string bytes = "mb_ok#eins#T#T#T#T\r\n";
  for (int i = 0; i < 50; ++i) bytes += "mb_ok#" + std::to_string(i) + "#T#T#T#T\r\n";
  messages(bytes);
  EXPECT_EQ(app().messagecount, 46);
  TKVXMessage m;
  app().getmessage(45, m);
  EXPECT_EQ(m.id, 45);
  app().getmessage(46, m);
  EXPECT_EQ(m.id, 0);
  EXPECT_TRUE(reported("\"eins\" is not a number"));
  EXPECT_TRUE(reported("more than 46 records"));
}

TEST_F(TextTables, TheShippedCopyIsCopiedOnceAndAUsersCopyWins) {
  // Calls the loader directly, because the fixture's helper would write a user copy first and the
  // shipped one would not be reached.
  shipdata("local/fragments.txt", "k#0#geliefert#shipped\r\n");
  app().loadfragments();
  EXPECT_EQ(app().gettext("k"), "geliefert");
  EXPECT_TRUE(sys::file_exists(userfile("fragments.txt")));
  // The player's edited copy is never overwritten.
  writeuser("fragments.txt", "k#0#bearbeitet#edited\r\n");
  app().loadfragments();
  EXPECT_EQ(app().gettext("k"), "bearbeitet");
}

TEST_F(TextTables, NoTableAnywhereIsAnInputOutputError) {
  EXPECT_THROW(app().loadfragments(), sys::IOError);
  EXPECT_THROW(app().loadmessages(), sys::IOError);
}

// --- the tables the build ships --------------------------------------------------------

TEST(ShippedTextTables, LoadThroughTheProgramsOwnPath) {
  testsupport::TempDir home;
  // With an empty home folder no user copy can stand in for the shipped tables.
  testsupport::use_home(home.path());
  auto app = std::make_unique<korvex::TKVXApplication>();
  app->setlanguage("Deutsch", 1);
  app->loadfragments();
  app->loadmessages();
  EXPECT_GE(app->fragmentcount, 2);
  EXPECT_EQ(app->gettext("f_errorin"), "Fehler in");
  EXPECT_FALSE(app->gettext("f_unknownerror").empty());
  // The question before quitting in the middle of a network game: a title and a text, Yes/No.
  TKVXMessage quit;
  app->getmessage(35, quit);
  EXPECT_EQ(quit.type, korvex::mb_yesno);
  EXPECT_FALSE(quit.title.empty());
  EXPECT_NE(quit.text.find("beenden?"), std::string::npos) << quit.text;
  // Every record lies on a line of its own ending in CR LF, in the loader's format.
  const auto bytes = sys::read_file(sys::data_folder() + "local/fragments.txt");
  ASSERT_TRUE(bytes);
  // Guards the line below: on an empty file size() - 2 wraps round and substr throws.
  ASSERT_FALSE(bytes->empty());
  EXPECT_EQ(bytes->substr(bytes->size() - 2), "\r\n");
  // Looks at the first line break: its LF must come right after a CR. In "ab\r\n" the LF is at 3
  // and the pair at 2. With no line break at all the comparison fails too.
  EXPECT_EQ(bytes->find("\n"), bytes->find("\r\n") + 1);
}

// The build tool that joins the text sources.
class TextTableTool : public testing::Test {
 protected:
  // Writes each source to a file of its own, runs the tool on them in the order given and returns
  // what std::system returns, 0 for success.
  int run(const std::string& table, const std::vector<std::string>& sources) {
    std::string cmd = sys::program_folder() + "mktexttables " + table + " " + out();
    for (size_t i = 0; i < sources.size(); ++i) {
      const std::string src = dir_.file("src" + std::to_string(i) + ".txt");
      // Binary mode keeps the line ends and bytes as the test gives them. The temporary stream
      // closes at the end of this statement, so the file is complete before the tool starts.
      std::ofstream(src, std::ios::binary) << sources[i];
      cmd += " " + src;
    }
    // The shell empties this file at each run, so errors() shows the complaints of the latest run.
    cmd += " 2>" + dir_.file("errors");
    return std::system(cmd.c_str());
  }
  std::string out() const { return dir_.file("out/table.txt"); }
  std::string errors() const { return sys::read_file(dir_.file("errors")).value_or(""); }
  testsupport::TempDir dir_;
};

TEST_F(TextTableTool, JoinsSourcesIntoTheShippedFormat) {
  // The comment and the blank line vanish, and numbering runs on across the sources. UTF-8 becomes
  // cp1252 (C3 BC to FC), LF becomes CR LF, and a single text is used for both columns.
  ASSERT_EQ(run("fragments", {"; Kommentar\n\nf_a#Gr\xC3\xBCn#green\n", "f_b#Spie\xC3\x9F\r\n"}), 0) << errors();
  EXPECT_EQ(sys::read_file(out()).value_or(""), "f_a#1#Gr\xFCn#green\r\nf_b#2#Spie\xDF#Spie\xDF\r\n");
  // Messages bring their own number, so 7 is kept and not counted anew.
  ASSERT_EQ(run("messages", {"mb_yesno#7#Frage#Wirklich?\n"}), 0) << errors();
  EXPECT_EQ(sys::read_file(out()).value_or(""), "mb_yesno#7#Frage#Wirklich?#Frage#Wirklich?\r\n");
}

// The tool is stricter than the loader, which would take the first of two equal keys, cut a long
// text and show an unknown type as mb_ok. Here each of these stops the build step with a
// complaint.
TEST_F(TextTableTool, RefusesWhatTheProgramCouldNotReadBack) {
  const struct {
    const char* table;
    std::vector<std::string> sources;
    const char* complaint;
  } cases[] = {
      {"fragments", {"f_a#A\n", "f_a#B\n"}, "is given already"},
      {"fragments", {"f_a#A#B#C\n"}, "2 or 3 fields"},
      {"fragments", {"f_a#\xE2\x98\x83\n"}, "cp1252"},
      {"fragments", {"f_a#" + std::string(129, 'x') + "\n"}, "at most 128"},
      {"fragments", {"f a#A\n"}, "no blank"},
      {"messages", {"mb_maybe#1#T#T\n"}, "unknown type"},
      {"messages", {"mb_ok#eins#T#T\n"}, "not a number"},
      {"messages", {"mb_ok#1#T#T\nmb_ok#1#U#U\n"}, "is given already"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(run(c.table, c.sources), 0) << c.complaint;
    EXPECT_NE(errors().find(c.complaint), std::string::npos) << errors();
  }
  std::string many;
  // One record more than the 501 places. The keys all differ, so the complaint about a repeated
  // key cannot come first.
  for (int i = 0; i < 502; ++i) many += "f_" + std::to_string(i) + "#T\n";
  EXPECT_NE(run("fragments", {many}), 0);
  EXPECT_NE(errors().find("more records than the table holds (501)"), std::string::npos);
}

}  // namespace
