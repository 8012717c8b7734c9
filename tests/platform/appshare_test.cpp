#include "platform/sys/appshare.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sys/files.h"
#include "platform/sys/keysys.h"
#include "tests/support/tempdir.h"

namespace {

class AppShare : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = appshare::edition;
    testsupport::use_home(home_.path());
  }
  void TearDown() override {
    appshare::edition = saved_;
    appshare::reset_for_test();
  }
  void write_registry(const std::string& text) {
    const std::string folder = home_.path() + "/.local/share/ROVIVUD274";
    ASSERT_TRUE(sys::make_dirs(folder));
    ASSERT_TRUE(sys::write_file_atomic(folder + "/" + keysys::kRegistryFile, text));
  }
  testsupport::TempDir home_;
  uint8_t saved_ = 6;
};

struct EditionCase {
  const char* path;
  const char* param;
  uint8_t before;
  uint8_t edition;
  int product;
};

TEST_F(AppShare, EditionAndProductNumberRules) {
  const EditionCase cases[] = {
      // Doppelkopf wins over a Schafkopf parameter: the path is tested first.
      {"/opt/games/Doppelkopf.exe", "schafk", 18, 5, 273},
      // The path test is case-blind ...
      {"/home/a/schafkopf/bin/game", "", 18, 6, 274},
      {"/home/a/SchafKopf/bin/game", "", 5, 6, 274},
      // ... the parameter test is not.
      {"/usr/bin/cards", "Doko", 18, 18, 273},
      {"/usr/bin/cards", "doko", 18, 5, 273},
      {"/usr/bin/cards", "xschafkx", 18, 6, 274},
      {"/usr/bin/cards", "Schafk", 18, 18, 273},
      // Nothing matches: the byte keeps its value.
      {"/usr/bin/cards", "", 18, 18, 273},
      {"/usr/bin/cards", "", 6, 6, 274},
      {"/usr/bin/cards", "", 5, 5, 273},
  };
  for (const auto& c : cases) {
    appshare::edition = c.before;
    EXPECT_EQ(appshare::productnumber_for(c.path, c.param), c.product) << c.path << " " << c.param;
    EXPECT_EQ(appshare::edition, c.edition) << c.path << " " << c.param;
  }
}

TEST_F(AppShare, UserFolderFromXdgDataHome) {
  appshare::edition = 6;
  setenv("XDG_DATA_HOME", "/srv/data/", 1);
  appshare::reset_for_test();
  EXPECT_EQ(appshare::getappdatafolder(), "/srv/data/ROVIVUD274");
}

TEST_F(AppShare, FolderVariablesFallBackUnderHome) {
  appshare::edition = 6;
  for (const char* bad : {"", "relative/path"}) {
    setenv("XDG_DATA_HOME", bad, 1);
    appshare::reset_for_test();
    EXPECT_EQ(appshare::getappdatafolder(), home_.path() + "/.local/share/ROVIVUD274") << '"' << bad << '"';
  }
  unsetenv("XDG_DATA_HOME");
  appshare::reset_for_test();
  EXPECT_EQ(appshare::getenvvar("APPDATA"), home_.path() + "/.local/share");
  EXPECT_EQ(appshare::getenvvar("USERPROFILE"), home_.path());
}

TEST_F(AppShare, EmptyHomeNeverMeansTheRootFolder) {
  setenv("HOME", "", 1);
  unsetenv("XDG_DATA_HOME");
  appshare::reset_for_test();
  std::string folder;
  try {
    folder = appshare::getappdatafolder();
  } catch (const std::exception&) {
    return;  // no home folder at all is an error, not "/"
  }
  EXPECT_NE(folder.rfind("/.local", 0), 0u);
  EXPECT_NE(folder.rfind("/ROVIVUD", 0), 0u);
}

TEST_F(AppShare, UserFolderIsResolvedOnceARun) {
  appshare::edition = 18;  // as loaded, before start-up fixes the edition
  const std::string first = appshare::getappdatafolder();
  appshare::edition = 6;
  EXPECT_EQ(appshare::getappdatafolder(), first);
}

TEST_F(AppShare, SaveFolderPrefersSavedGames) {
  appshare::edition = 6;
  EXPECT_EQ(appshare::getsavefolder(), appshare::getappdatafolder());
  ASSERT_TRUE(sys::make_dirs(home_.path() + "/Saved Games"));
  appshare::reset_for_test();
  EXPECT_EQ(appshare::getsavefolder(), home_.path() + "/Saved Games/ROVIVUD274");
}

TEST_F(AppShare, RegistryValues) {
  appshare::edition = 6;
  EXPECT_EQ(keysys::readregvalue("tempdir", 274), "");  // no file
  write_registry("# settings\r\ntempdir=/var/tmp/kv\r\naffid=\nother=x=y\n");
  EXPECT_EQ(keysys::readregvalue("tempdir", 274), "/var/tmp/kv");
  EXPECT_EQ(keysys::readregvalue("other", 274), "x=y");
  EXPECT_EQ(keysys::readregvalue("missing", 274), "");
  EXPECT_EQ(keysys::readregvalue("temp", 274), "");       // no prefix matches
  EXPECT_EQ(keysys::readregvalue("tempdir", 273), "");    // another product's folder
  EXPECT_EQ(appshare::gettempfolder(), "/var/tmp/kv");
}

TEST_F(AppShare, TempFolderDefaultsToDataFolder) {
  appshare::edition = 6;
  write_registry("affid=3\n");
  EXPECT_EQ(appshare::gettempfolder(), sys::data_folder());
  write_registry("tempdir=\n");
  EXPECT_EQ(appshare::gettempfolder(), sys::data_folder());
}

TEST_F(AppShare, CounterUrl) {
  appshare::edition = 6;
  auto tail = [](const std::string& url) { return url.substr(url.find("/partner/")); };
  EXPECT_EQ(tail(appshare::counterurl(50274)),
            "/partner/index.php?ACTION=count&id=50274&noipcheck=1&caller=affid");
  write_registry("affid=1\n");
  EXPECT_EQ(tail(appshare::counterurl(50274)),
            "/partner/index.php?ACTION=count&id=80274&noipcheck=1&caller=affid1");
  write_registry("affid=01\ncounterhost=http://127.0.0.1:8080\n");
  EXPECT_EQ(appshare::counterurl(50274),
            "http://127.0.0.1:8080/partner/index.php?ACTION=count&id=50274&noipcheck=1&caller=affid01");
}

}  // namespace

namespace {

// The player's first name comes from the account: its full name, else its login name, in
// the name field's characters and length; the system's own accounts and empty ones give the
// fallback.
TEST(AccountPlayerName, ReadsAsANameAndFitsTheNameField) {
  struct Case {
    const char* fullname;
    const char* login;
    const char* name;
  } cases[] = {
      {"Hans M\xC3\xBCller,,,", "hmueller", "Hans M\xFCller"},  // the comment's first field (UTF-8), in cp1252
      {"", "hmueller", "Hmueller"},                            // the login, with a capital
      {",,,", "anna", "Anna"},
      {"root", "root", "Spieler"},                             // the system's accounts name no one
      {"", "nobody", "Spieler"},
      {"", "", "Spieler"},
      {"  Jo  <Ann>|#  Li\t", "x", "Jo Ann Li"},               // refused characters, blanks run together
      {"Maximilian Alexander von Hohenberg", "m", "Maximilian Alexander von"},  // cut to 24, no blank at the end
      {"\xE4\xB8\xAD\xE6\x96\x87", "li", "Li"},               // nothing cp1252 can hold: the login
  };
  for (const Case& c : cases) {
    const std::string name = appshare::playernamefrom(c.fullname, c.login, 24, "Spieler");
    EXPECT_EQ(name, c.name) << c.fullname << " / " << c.login;
    EXPECT_LE(name.size(), 24u);
  }
  // The running account gives a name that fits as well.
  const std::string own = appshare::accountplayername(24, "Spieler");
  EXPECT_FALSE(own.empty());
  EXPECT_LE(own.size(), 24u);
}

}  // namespace
