// Dialog-state files: the ".dco" text form with its page filter, damaged files, the
// default copies, the application's and the framework's dialogs, and the binary dump.
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/sys/binio.h"
#include "platform/sys/checksum.h"
#include "platform/sys/errors.h"
#include "tests/framework/fwtest.h"

namespace {

using fwtest::Framework;
using namespace korvex;

// Fixture for the dialog tests. The add calls take no dialog number and go to the dialog created
// last, so a test must add the elements of one dialog before it creates the next.
class DialogState : public Framework {
 protected:
  // Every element type once, with a title label first.
  int32_t everytype() {
    // The shown title becomes a label of its own as element 1, so the types of the loop start at
    // element 2. The text field, tenth in the list, is therefore element 11, which the round trip
    // relies on.
    const int32_t d = app().createdialog(50, 50, 600, 400, 1, "Optionen", 0, 0, "", 1.0f);
    for (const uint8_t t : {et_label, et_textline, et_textholder, et_checkbox, et_radiogroup, et_arrow, et_vbar,
                            et_hbar, et_button, et_textfield, et_listbox, et_scrolltext, et_multilist, et_largelist,
                            et_selector, et_group, et_tabs})
      app().addelement(t, 10, 10, "C", 100, t == et_textfield ? 0 : -1, 0.0f, 1.0f);
    app().addsizedelement(et_button, 5, 5, 40, 40, 8, "OK");
    return d;
  }
  // Distinct states: a function of the element number and a seed.
  void setstate(int32_t d, int seed) {
    // The bound is the live element count, so elements that a list or selector adds for itself get
    // a state as well. Example: seed 3 and element 11 give enabled 0, visible 1, checked 1,
    // SelIndex 36 and TopIndex 114. An odd seed against seed 0 flips enabled and visible on each
    // element, so a missed load shows.
    for (int32_t e = 1; e <= app().dialog(d).count; ++e) {
      TKVXElement& el = app().element(d, e);
      el.enabled = (e + seed) % 2;
      el.visible = (e + seed + 1) % 2;
      el.checked = (e * seed) % 2;
      el.active = 1;
      el.SelIndex = static_cast<int16_t>(e * 3 + seed);
      el.TopIndex = static_cast<int16_t>(e + 100 + seed);
      el.caption = "C" + std::to_string(seed);
    }
  }
  // Compares only the fields that come back for each element type. TopIndex and caption depend on
  // the type, so the round trip checks them itself.
  void expectstate(int32_t d, int32_t e, int seed) {
    const TKVXElement& el = app().element(d, e);
    EXPECT_EQ(el.enabled, (e + seed) % 2) << e;
    EXPECT_EQ(el.visible, (e + seed + 1) % 2) << e;
    EXPECT_EQ(el.checked, (e * seed) % 2) << e;
    EXPECT_EQ(el.SelIndex, e * 3 + seed) << e;
  }
  // A path in the program's data folder, yet the tests find the written file in the user folder
  // under the same file name: saving keeps the name and replaces the folder.
  std::string settings(int32_t n) const { return prog_.path() + "/data/settings/di_" + std::to_string(n) + ".dco"; }
  std::string saved(const std::string& name) { return sys::read_file(userfile(name)).value_or("<none>"); }
};

// Pins the text byte for byte. Each record starts with ">" and holds the element number, two flags
// and the caption, then five numbers: the first is checked, the third SelIndex, the fourth
// TopIndex and the fifth the count of strings that follow. The selector brings four elements of
// its own, hence records 3 to 6.
TEST_F(DialogState, TheFileFormat) {
  const int32_t d = plaindialog();
  // "|" separates fields and "<" ends a string, so neither may occur inside a text: "Name|Vorname"
  // reaches the file as "NameVorname" and "a<b" as "ab".
  app().addelementdefault(et_label, 0, 0, "Name|Vorname");
  const int32_t s = app().addelementdefault(et_selector, 0, 0, "Tempo");
  app().addstring(s, "langsam", 0);
  app().addstring(s, "a<b", 0);
  app().settopindex(d, s, -2);
  // A Windows path with backslashes must yield just "di_7.dco" as the name, on a platform whose
  // own separator is "/".
  app().savedco(d, "C:\\Spiel\\data\\settings\\di_7.dco");
  const std::string n = std::to_string(d);
  const std::string records = "*|" + n + "|>|1|1|1|NameVorname|0|0|0|0|0||>|2|1|1|Tempo|0|0|0|-2|2|langsam<ab<|"
                              ">|3|1|1|Left|0|0|0|0|0||>|4|1|1|Right|1|0|0|0|0||>|5|1|1|LeftRight|0|0|0|0|0||"
                              ">|6|1|1|ListText|0|0|0|0|0||";
  // The records, then "#" and their CRC-32 in eight hexadecimal digits.
  EXPECT_EQ(saved("di_7.dco"), records + "#" + sys::hex32(sys::crc32(records)));
}

// A written file carries its check: a half file, a flipped byte, a random or zero-filled one
// and an unreadable one change nothing, are kept aside under a dated name and noted for the
// player; the same state is not written again.
TEST_F(DialogState, TheCheckFindsDamageAndTheFileIsKeptAside) {
  // The box is ticked in the good file and cleared before each load, so a damaged file whose
  // content was applied in spite of the check would tick it again. For the flipped file, which
  // says 0 itself, the kept-aside list gives the answer.
  const int32_t d = plaindialog();
  const int32_t box = app().addelementdefault(et_checkbox, 0, 0, "Ton");
  app().setchecked(d, box, 1);
  ASSERT_TRUE(app().savedco(d, settings(d)));
  const std::string name = "di_" + std::to_string(d) + ".dco";
  const std::string good = saved(name);
  std::string flipped = good;
  // The pattern "|Ton|1|" has its "1" at index 5, the checked field of the box.
  flipped[flipped.find("|Ton|1|") + 5] = '0';  // a byte that parses, but the check differs
  std::string random(200, '\0');
  uint32_t x = 7;
  // A fixed linear congruential sequence: the bytes look random but are the same in each run. The
  // top byte is taken because the low bits of such a sequence repeat after a short period.
  for (char& c : random) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {{"half", good.substr(0, good.size() / 2)},
               {"flipped", flipped},
               {"check cut", good.substr(0, good.size() - 1)},
               {"random", random},
               {"zero-filled", std::string(200, '\0')},
               {"empty", ""},
               {"folder", ""}};
  for (const auto& c : cases) {
    const std::string what = c.what;
    app().keptaside.clear();
    // remove_all and not remove, since the last case leaves a folder under this name if the load
    // did not move it away.
    std::filesystem::remove_all(userfile(name));
    // A folder in place of the file makes the read itself fail, which stands for the unreadable
    // file. Its bytes entry is not used.
    if (what == "folder")
      sys::make_dirs(userfile(name));
    else
      writeuser(name, c.bytes);
    app().setchecked(d, box, 0);
    app().loaddco(d, settings(d), 0);
    EXPECT_EQ(app().ischecked(d, box), 0) << what;
    ASSERT_EQ(app().keptaside.size(), 1u) << what;
    // rfind with start position 0 is a prefix test: the note begins with the plain name, then the
    // new name in brackets. The "20" is the start of the year, so the test does not depend on the
    // day it runs.
    EXPECT_EQ(app().keptaside[0].rfind(name + " (" + name + ".damaged-20", 0), 0u) << app().keptaside[0];
    EXPECT_FALSE(sys::file_exists(userfile(name))) << what;
    // The kept copies are removed after each case so that none is left over for the next one.
    for (const auto& e : std::filesystem::directory_iterator(appshare::getappdatafolder()))
      if (e.path().filename().string().starts_with(name + ".damaged-")) std::filesystem::remove_all(e.path());
  }
  // An older file without the check is read as it is.
  writeuser(name, good.substr(0, good.size() - 9));
  app().keptaside.clear();
  app().loaddco(d, settings(d), 0);
  EXPECT_EQ(app().ischecked(d, box), 1);
  EXPECT_TRUE(app().keptaside.empty());
  // The same state again: the file is left alone.
  ASSERT_TRUE(app().savedco(d, settings(d)));
  // The time is set back one hour so that a second write would show even on a file system with
  // coarse time stamps.
  const auto stamp = std::filesystem::last_write_time(userfile(name)) - std::chrono::hours(1);
  std::filesystem::last_write_time(userfile(name), stamp);
  ASSERT_TRUE(app().savedco(d, settings(d)));
  EXPECT_EQ(std::filesystem::last_write_time(userfile(name)), stamp);
}

// A full disk: every dialog is still tried, nothing throws, and the names are noted.
TEST_F(DialogState, AFullDiskNotesWhatWasNotSavedAndTriesEveryDialog) {
  // Dialogs created after the one in di_kvxgrafik count as the application's and are the ones
  // savedialogs writes. Without this assignment before the save, the test would not fix where they
  // begin.
  const int32_t graphics = plaindialog();
  app().appopt.di_kvxgrafik = graphics;
  const int32_t a = plaindialog();
  app().addelementdefault(et_checkbox, 0, 0, "a");
  const int32_t b = plaindialog();
  app().addelementdefault(et_checkbox, 0, 0, "b");
  const std::string first = "di_" + std::to_string(a) + ".dco", second = "di_" + std::to_string(b) + ".dco";
  // The variable names the one file whose write is to fail as if the disk were full. It is cleared
  // right after the save, before any check, so that no later write in this process is affected.
  setenv("ROVI_NO_SPACE", first.c_str(), 1);
  EXPECT_NO_THROW(app().savedialogs());
  unsetenv("ROVI_NO_SPACE");
  EXPECT_FALSE(sys::file_exists(userfile(first)));
  EXPECT_TRUE(sys::file_exists(userfile(second))) << "the dialog after the failed one is saved";
  EXPECT_EQ(app().unsaved, std::vector<std::string>{first});
}

// Saves seed 3, overwrites everything with seed 0 and loads again, so each value that matches seed
// 3 can only come from the file.
TEST_F(DialogState, RoundTripOfEveryElementType) {
  const int32_t d = everytype();
  const int32_t field = 11;
  ASSERT_EQ(app().element(d, field).type, et_textfield);
  setstate(d, 3);
  // Must follow setstate, which sets the caption of each element, the text field included, to
  // "C3".
  app().setcaption(d, field, "Sepp Huber");
  app().savedco(d, settings(d));
  setstate(d, 0);
  app().setcaption(d, field, "");
  app().loaddco(d, settings(d), 0);
  for (int32_t e = 1; e <= app().dialog(d).count; ++e) {
    expectstate(d, e, 3);
    const TKVXElement& el = app().element(d, e);
    // Seed 0 leaves e + 100 and the file holds e + 103. The text line is element 3 and stays at
    // 103, while the check box, element 5, goes from 105 to 108.
    EXPECT_EQ(el.TopIndex, el.type == et_textline ? 0 + e + 100 : e + 103) << e;  // text lines keep theirs
    if (e != field) {
      EXPECT_EQ(el.caption, "C0") << e;  // only text fields take their caption back
    }
  }
  EXPECT_EQ(app().getcaptionraw(d, field), "Sepp Huber");
  EXPECT_EQ(sys::recent_reports().size(), 0u);
}

// The last argument of loaddco picks a page, and 0 means no filter, not page 0: the second load
// also reaches elements on pages 1 and 2.
TEST_F(DialogState, ThePageFilterAppliesOnlyThatPage) {
  const int32_t d = everytype();
  for (int32_t e = 1; e <= app().dialog(d).count; ++e) app().element(d, e).page = static_cast<int16_t>(e % 3);
  setstate(d, 5);
  app().savedco(d, settings(d));
  setstate(d, 0);
  app().loaddco(d, settings(d), 2);
  // Elements 2, 5, 8 and so on lie on page 2 and take seed 5, so element 2 has SelIndex 11. The
  // others keep seed 0, so element 3 stays at 9.
  for (int32_t e = 1; e <= app().dialog(d).count; ++e) expectstate(d, e, e % 3 == 2 ? 5 : 0);
  app().loaddco(d, settings(d), 0);
  for (int32_t e = 1; e <= app().dialog(d).count; ++e) expectstate(d, e, 5);
}

// Typing drops the characters the file format uses ("|", "<", ">" and "#"), so the text needs no
// escaping and comes back unchanged. Quotes, "%", "&" and the byte C4 must survive.
TEST_F(DialogState, TextFieldTextsReadBackAsTyped) {
  const int32_t d = plaindialog();
  const int32_t name = app().addelement(et_textfield, 0, 0, "", 200, 0, 40.0f, 1.0f);
  // The cast to uint8_t matters for the byte C4: where char is signed it would otherwise arrive as
  // -60 and not as 196.
  for (const char c : std::string("Sepp|<Huber> #1 \"der \xC4ltere\" 100% & 'so'"))
    app().typechar(d, name, 0, static_cast<uint8_t>(c));
  const std::string typed = app().getcaptionraw(d, name);
  EXPECT_EQ(typed, "SeppHuber 1 \"der \xC4ltere\" 100% & 'so'");  // longer than 26
  app().savedco(d, settings(d));
  app().setcaption(d, name, "");
  app().loaddco(d, settings(d), 0);
  EXPECT_EQ(app().getcaptionraw(d, name), typed);
}

// None of these texts carries a check, so they are read as the older form and reach the parser. A
// file is applied whole or not at all: a fault in record 2 must also keep record 1 from taking
// effect.
TEST_F(DialogState, ADamagedFileLeavesTheDefaults) {
  const int32_t d = plaindialog();
  app().addelementdefault(et_label, 0, 0, "Name");
  const int32_t s = app().addelementdefault(et_selector, 0, 0, "x");
  const std::string head = "*|" + std::to_string(d) + "|";
  // A complete record whose values, 0 for the flags and 4 for SelIndex, differ from the 1 and 9
  // set before each load, so a partly applied file is noticed.
  const std::string good1 = ">|1|0|0|N|1|0|4|4|0||";
  const struct {
    // The reports differ by fault. 70000 does not fit in 16 bits and is refused like a text.
    // "2|Aus<" announces two strings and brings one, "|0|" lacks the closing "|", and "rest" after
    // a complete record does not begin a new one.
    std::string bytes;
    const char* problem;
  } cases[] = {
      {head + ">|1|0|0|N|1|0|x|4|0||", "\"x\" is not a number"},
      {head + ">|1|0|0|N|1|0|4|4|0||>|2|0|0|N|1|0|4|4|two||", "\"two\" is not a number"},
      {head + ">|1|0|0|N|1|0|4|70000|0||", "\"70000\" is not a number"},
      {head + ">|1|0|0|Na", "cut short"},
      {head + good1 + ">|2|0|0|N|1|0|4|4|2|Aus<", "cut short"},
      {head + good1 + ">|2|0|0|N|1|0|4|4|0|", "cut short"},
      {head + good1 + "rest", "cut short"},
      {"Sepp war hier", "head"},
      {"*|x|" + good1, "\"x\" is not a number"},
  };
  for (const auto& c : cases) {
    // Reports pile up over the cases; without clearing, the "cut short" of one case would satisfy
    // the next.
    sys::clear_reports();
    for (int32_t e = 1; e <= app().dialog(d).count; ++e) {
      app().element(d, e).enabled = 1;
      app().element(d, e).SelIndex = 9;
    }
    writeuser("di_state.dco", c.bytes);
    app().loaddco(d, "di_state.dco", 0);
    for (int32_t e = 1; e <= app().dialog(d).count; ++e) {
      EXPECT_EQ(app().element(d, e).enabled, 1) << c.bytes;
      EXPECT_EQ(app().element(d, e).SelIndex, 9) << c.bytes;
    }
    EXPECT_TRUE(reported("TKVXApplication.loaddco: \"di_state.dco\"")) << c.bytes;
    EXPECT_TRUE(reported(c.problem)) << c.bytes;
  }
  // Fewer records than elements is no damage: the records there are apply.
  writeuser("di_state.dco", head + good1);
  sys::clear_reports();
  app().loaddco(d, "di_state.dco", 0);
  EXPECT_EQ(app().element(d, 1).SelIndex, 4);
  // The one record is for element 1, so the selector keeps the 9 that the loop above left in it.
  EXPECT_EQ(app().element(d, s).SelIndex, 9);
  EXPECT_TRUE(sys::recent_reports().empty());
  // No file and no default: nothing happens.
  EXPECT_NO_THROW(app().loaddco(d, "/nowhere/di_none.dco", 0));
}

// The shipped file serves only while the player has none. The first load copies it to the user
// folder, and from then on loading and saving use that copy.
TEST_F(DialogState, TheFirstReadCopiesTheDefaultAndLaterReadsUseTheCopy) {
  const int32_t graphics = plaindialog();
  app().appopt.di_kvxgrafik = graphics;
  const int32_t d = plaindialog();
  app().addelementdefault(et_checkbox, 0, 0, "Ton");
  shipdata("settings/di_" + std::to_string(d) + ".dco", "*|" + std::to_string(d) + "|>|1|1|1|Ton|1|0|0|0|0||");
  app().loaddialogs();
  EXPECT_EQ(app().ischecked(d, 1), 1);
  EXPECT_TRUE(sys::file_exists(userfile("di_" + std::to_string(d) + ".dco")));
  // A changed default does not reach a player who has a copy.
  shipdata("settings/di_" + std::to_string(d) + ".dco", "*|" + std::to_string(d) + "|>|1|1|1|Ton|0|0|7|0|0||");
  app().setchecked(d, 1, 0);
  app().loaddialogs();
  EXPECT_EQ(app().ischecked(d, 1), 1);
  EXPECT_EQ(app().element(d, 1).SelIndex, 0);
  // Writing replaces the copy.
  app().setchecked(d, 1, 0);
  // Saved unticked, then ticked in memory: the load must bring back 0, which shows that the save
  // went to the file the load reads.
  app().savedialogs();
  app().setchecked(d, 1, 1);
  app().loaddialogs();
  EXPECT_EQ(app().ischecked(d, 1), 0);
}

// Saving and loading follow different rules. Saving takes the dialogs after the graphics dialog,
// except a table dialog the game marks as unsaved; loading leaves out more of them.
TEST_F(DialogState, WhichDialogsAreSavedAndLoaded) {
  const int32_t own = plaindialog();  // one of the framework's own: never an application dialog
  app().addelementdefault(et_checkbox, 0, 0, "x");
  const int32_t graphics = plaindialog();
  app().appopt.di_kvxgrafik = graphics;
  std::vector<int32_t> appdialogs;
  for (const char* title : {"Optionen", "#ipanel", "Internet", "Titel", "Tisch"}) {
    appdialogs.push_back(app().createdialog(0, 0, 100, 100, 1, title, 0, 0, "", 1.0f));
    app().addelementdefault(et_checkbox, 0, 0, "x");
  }
  const int32_t options = appdialogs[0], ipanel = appdialogs[1], internet = appdialogs[2], title = appdialogs[3],
                table = appdialogs[4];
  app().internetdialog = internet;
  app().titledialog = title;
  app().tabledialog = table;
  bool unsaved = true;  // a game (Skat) whose table dialog is not saved
  // The lambda captures the flag by reference, so setting it to false further down changes the
  // answer without a new callback. The flag must outlive the last use of currentlook in this test.
  app().currentlook = [&unsaved] {
    korvex::TGameLook look;
    look.tabledialogunsaved = unsaved;
    return look;
  };
  writeuser("indexes.txt", "alt");
  app().savedialogs();
  EXPECT_EQ(saved("indexes.txt"), "");
  EXPECT_FALSE(sys::file_exists(userfile("di_" + std::to_string(own) + ".dco")));
  EXPECT_FALSE(sys::file_exists(userfile("di_" + std::to_string(graphics) + ".dco")));
  EXPECT_FALSE(sys::file_exists(userfile("di_" + std::to_string(table) + ".dco")));
  for (const int32_t d : {options, ipanel, internet, title})
    EXPECT_TRUE(sys::file_exists(userfile("di_" + std::to_string(d) + ".dco"))) << d;
  unsaved = false;
  app().savedialogs();
  EXPECT_TRUE(sys::file_exists(userfile("di_" + std::to_string(table) + ".dco")));

  // Loading skips the internet and title dialogs and dialogs titled "#...".
  for (const int32_t d : appdialogs) app().setchecked(d, 2, 1);
  app().loaddialogs();
  EXPECT_EQ(app().ischecked(options, 2), 0);
  EXPECT_EQ(app().ischecked(table, 2), 0);
  EXPECT_EQ(app().ischecked(ipanel, 2), 1);
  EXPECT_EQ(app().ischecked(internet, 2), 1);
  EXPECT_EQ(app().ischecked(title, 2), 1);
}

// The framework's two option dialogs use the fixed names kvxopt.dco and kvxgraph.dco instead of a
// dialog number, and have their own load and save calls.
TEST_F(DialogState, OptionDialogsAndTheWindowedStart) {
  const int32_t opt = plaindialog();
  app().addelementdefault(et_textfield, 0, 0, "");
  const int32_t graphics = plaindialog();
  app().addelementdefault(et_checkbox, 0, 0, "Vollbild");
  app().appopt.di_kvxopt = opt;
  app().appopt.di_kvxgrafik = graphics;
  // The shipped defaults in the data folder's "korvex/".
  shipdata("korvex/kvxopt.dco", "*|" + std::to_string(opt) + "|>|1|1|1|first|0|0|0|0|0||");
  shipdata("korvex/kvxgraph.dco", "*|" + std::to_string(graphics) + "|>|1|1|1|Vollbild|1|0|0|0|0||");
  app().loadoptiondialogs();
  EXPECT_EQ(app().getcaptionraw(opt, 1), "first");
  EXPECT_EQ(app().ischecked(graphics, 1), 1);
  // Started windowed: the graphics dialog is not written, so the forced window is forgotten.
  app().setchecked(graphics, 1, 0);
  app().setcaption(opt, 1, "zweiter Start");
  // With the request at 1 the unticked box must stay out of the file, so "|Vollbild|1|" from the
  // copied default remains, while the other option dialog is still written. Back at 0, the same
  // state is written as "|Vollbild|0|".
  app().displayrequest = 1;
  app().saveoptiondialogs();
  EXPECT_NE(saved("kvxopt.dco").find("zweiter Start"), std::string::npos);
  EXPECT_NE(saved("kvxgraph.dco").find("|Vollbild|1|"), std::string::npos);
  app().displayrequest = 0;
  app().saveoptiondialogs();
  EXPECT_NE(saved("kvxgraph.dco").find("|Vollbild|0|"), std::string::npos);
}

// --- the dialog dump ---------------------------------------------------------------------

TEST_F(DialogState, TheDumpLayout) {
  const int32_t d = app().createdialog(100, 120, 400, 300, 1, "#ipanel", 1, 7, "", 1.0f);
  app().addelementdefault(et_label, 3, 4, "Sepp");
  const int32_t b = app().addelement(et_button, -5, 9, "Ansage", 60, 30, 0.0f, 1.0f);
  app().sethinttext(d, b, "Hilfe");
  app().setselindex(d, b, -3);
  app().element(d, b).texture = 12;
  app().element(d, b).fade.level = 0.5f;
  app().dumpdialog(d, home_.file("panel._shk"));
  const auto bytes = sys::read_file(home_.file("panel._shk"));
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 95224u);
  const sys::ByteReader r(*bytes);
  EXPECT_EQ(r.u8(0), 1);
  EXPECT_EQ(r.i16(2), 100);
  EXPECT_EQ(r.i16(8), 300);
  EXPECT_EQ(r.i16(95072), 2);
  EXPECT_EQ(r.u8(95081), 1);
  EXPECT_EQ(r.i16(95082), -1);
  EXPECT_EQ(r.shortstr(95084, 100), "#ipanel");
  EXPECT_EQ(r.u8(95188), 1);
  EXPECT_EQ(r.i16(95190), 7);
  // Element numbers start at 1, so element 2 begins at 32 + 528 = 560.
  const size_t e2 = 32 + 528;
  EXPECT_EQ(r.u8(e2), et_button);
  EXPECT_EQ(r.i16(e2 + 2), -5);
  // A string field is one length byte and its characters: the caption takes 27 bytes from offset
  // 8, so the hint begins at 35.
  EXPECT_EQ(r.shortstr(e2 + 8, 26), "Ansage");
  EXPECT_EQ(r.shortstr(e2 + 35, 26), "Hilfe");
  EXPECT_EQ(r.i32(e2 + 96), 60);
  EXPECT_EQ(r.i16(e2 + 118), -3);
  EXPECT_EQ(r.i32(e2 + 464), app().element(d, b).slotbase);
  EXPECT_EQ(r.i16(e2 + 482), 12);
  EXPECT_FLOAT_EQ(r.f32(e2 + 496 + 16), 0.5f);
  EXPECT_EQ(r.shortstr(32 + 8, 26), "Sepp");
  EXPECT_EQ(r.bytes(e2 + 488, 8), std::string(8, '\0'));  // never a callback
}

// Each field is set to another value between dump and restore, so a field that undumpdialog passes
// over keeps the later value and fails its check.
TEST_F(DialogState, ADumpRestoresTheStateOfItsElements) {
  const int32_t d = app().createdialog(0, 0, 800, 600, 0, "#ipanel", 0, 0, "", 1.0f);
  const int32_t pic = app().addstyledelement(et_label, 0, 0, 60, 55, 9, "", "", 0, 0, 0, 0, 1.0f);
  const int32_t hot = app().addelementdefault(et_button, 0, 0, "Karte");
  app().setvisible(d, pic, 0);
  app().setenabled(d, hot, 0);
  app().setchecked(d, hot, 1);
  app().settexture(d, pic, 17);
  app().setselindex(d, hot, 4);
  app().settopindex(d, hot, 5);
  app().setcaption(d, hot, "Ober");
  app().dumpdialog(d, home_.file("panel._shk"));
  app().setvisible(d, pic, 1);
  app().setenabled(d, hot, 1);
  app().setchecked(d, hot, 0);
  app().settexture(d, pic, 3);
  app().setselindex(d, hot, 0);
  app().settopindex(d, hot, 0);
  app().setcaption(d, hot, "Unter");
  app().undumpdialog(d, home_.file("panel._shk"));
  EXPECT_EQ(app().element(d, pic).visible, 0);
  EXPECT_EQ(app().element(d, pic).texture, 17);
  EXPECT_EQ(app().element(d, hot).enabled, 0);
  EXPECT_EQ(app().element(d, hot).checked, 1);
  EXPECT_EQ(app().element(d, hot).SelIndex, 4);
  EXPECT_EQ(app().element(d, hot).TopIndex, 5);
  EXPECT_EQ(app().getcaptionraw(d, hot), "Ober");
}

// Starts from a valid dump and overwrites its structure, so the size is right and the restore has
// to judge field by field. Counts, types, links between elements, slots and callbacks belong to
// the running dialog; only state fields with plausible values may change.
TEST_F(DialogState, ACraftedDumpChangesNothingButStateFields) {
  const int32_t d = app().createdialog(10, 20, 300, 200, 1, "#ipanel", 0, 0, "", 1.0f);
  const int32_t field = app().addelement(et_textfield, 0, 0, "", 200, 2, 0.0f, 1.0f);
  const int32_t box = app().addelementdefault(et_checkbox, 0, 0, "Box");
  const int32_t list = app().addelementdefault(et_listbox, 0, 0, "");  // and its 3 children
  app().addstring(list, "eins", 0);
  const std::string path = home_.file("crafted._shk");
  app().dumpdialog(d, path);
  // A copy by value, taken before the restore. The later "after" is a reference to the live
  // dialog, so the two can differ.
  const TKVXDialog before = app().dialog(d);

  // Everything the file may not decide is set to nonsense.
  sys::ByteWriter w(95224);
  {
    const auto bytes = sys::read_file(path);
    ASSERT_TRUE(bytes);
    w.bytes(0, *bytes);
  }
  w.i16(95072, 180);   // count
  w.i16(95082, 3);     // parent
  w.u8(95081, 0);      // modal
  w.shortstr(95084, "anders", 100);
  w.i16(2, 999);
  for (size_t e = 0; e < 180; ++e) {
    const size_t off = 32 + e * 528;
    w.u8(off, 99);                  // type
    w.i32(off + 96, 5000);          // width
    w.shortstr(off + 35, "Hinweis", 26);
    w.i16(off + 140, 77);           // parent
    // 181 is one more than the highest element number, so following any of these child entries
    // would leave the element array.
    for (size_t c = 0; c < 160; ++c) w.i16(off + 142 + 2 * c, 181);
    w.i16(off + 462, 160);          // childcount
    w.i32(off + 464, 123456789);    // slotbase
    w.i16(off + 468, 9000);         // slotcount
    w.i16(off + 472, 500);          // Stringscount
    w.i16(off + 480, 300);          // rowcount
    w.u8(off + 484, 9);             // style
    w.bytes(off + 488, std::string(8, '\xFF'));  // a callback
    w.u8(off + 6, 7);               // flags that are no flags
    w.u8(off + 116, 2);
    w.i16(off + 482, 5000);         // a texture name of another run
    // Only the length byte changes, the text behind it stays. 200 is cut to the 26 characters of
    // the field, so the box reads "Box" followed by the 23 bytes after it.
    w.u8(off + 8, 200);             // caption longer than its field
  }
  // Offset 32 is element 1, the text field, and 32 + 528 is element 2, the check box: this dialog
  // has no title label in front of them.
  w.shortstr(32 + 8, "@scon", 26);  // a long caption would name slots of another run
  w.i16(32 + 482, 0);               // a text field's input kind is no picture
  w.i16(32 + 528 + 482, 0);         // nor a check box's inversion
  ASSERT_TRUE(sys::write_file_atomic(path, w.data()));

  app().undumpdialog(d, path);
  const TKVXDialog& after = app().dialog(d);
  EXPECT_EQ(after.count, before.count);
  EXPECT_EQ(after.parent, before.parent);
  EXPECT_EQ(after.modal, before.modal);
  EXPECT_EQ(after.title, before.title);
  EXPECT_EQ(after.x, before.x);
  // Runs over all 180 places, not just those in use, since the file claims a count of 180 and must
  // not bring unused elements to life.
  for (int32_t e = 1; e <= 180; ++e) {
    const TKVXElement& a = after.element(e);
    const TKVXElement& b = before.element(e);
    EXPECT_EQ(a.type, b.type) << e;
    EXPECT_EQ(a.width, b.width) << e;
    EXPECT_EQ(a.hint, b.hint) << e;
    EXPECT_EQ(a.parent, b.parent) << e;
    EXPECT_EQ(a.children, b.children) << e;
    EXPECT_EQ(a.childcount, b.childcount) << e;
    EXPECT_EQ(a.slotbase, b.slotbase) << e;
    EXPECT_EQ(a.slotcount, b.slotcount) << e;
    EXPECT_EQ(a.Stringscount, b.Stringscount) << e;
    EXPECT_EQ(a.rowcount, b.rowcount) << e;
    EXPECT_EQ(a.style, b.style) << e;
    EXPECT_FALSE(a.ondraw) << e;
    EXPECT_EQ(a.enabled, b.enabled) << e;
    EXPECT_EQ(a.checked, b.checked) << e;
    EXPECT_EQ(a.texture, b.texture) << e;
    if (e > before.count) {
      EXPECT_EQ(a.caption, b.caption) << e;  // elements that do not exist
    }
  }
  EXPECT_EQ(app().getcaptionraw(d, field), "");
  EXPECT_EQ(after.element(box).caption.substr(0, 3), "Box");  // a caption keeps its 26 characters
  EXPECT_EQ(after.element(box).caption.size(), 26u);
  EXPECT_EQ(app().getstring(d, list, 1), "eins");
}

// One byte short is enough for refusal, and the size is checked before anything is applied: the
// caption is still "x". A missing file raises the same exception type, so a caller needs one
// handler for both.
TEST_F(DialogState, ADumpOfTheWrongSizeIsRefused) {
  const int32_t d = plaindialog();
  app().addelementdefault(et_label, 0, 0, "x");
  ASSERT_TRUE(sys::write_file_atomic(home_.file("short._shk"), std::string(95223, '\x01')));
  EXPECT_THROW(app().undumpdialog(d, home_.file("short._shk")), sys::IOError);
  EXPECT_TRUE(reported("has 95223 bytes instead of 95224"));
  EXPECT_EQ(app().element(d, 1).caption, "x");
  EXPECT_THROW(app().undumpdialog(d, home_.file("missing._shk")), sys::IOError);
}

}  // namespace
