/*
 * Works out the per-user folders, the product number in their names, the counter address and a
 * first player name from the environment, the account entry, the settings and the program's path.
 * Folder names end in the product number and settings are looked up under it, and working it out
 * may change the edition byte. The user and save folders are kept from their first use, so
 * startedition and the environment have to be set before that; the temp folder is looked up on
 * each call.
 */
#include "platform/sys/appshare.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/sys/errors.h"
#include "platform/sys/files.h"
#include "platform/sys/text.h"
#include "platform/sys/keysys.h"

namespace appshare {

uint8_t edition = 18;
uint8_t startedition = 6;

namespace {

std::optional<std::string> g_userfolder;
std::optional<std::string> g_savefolder;

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// An empty HOME falls back to the account entry. Trailing slashes are cut, "/home/hans/" to
// "/home/hans", so callers can append "/..." directly.
std::string homefolder() {
  std::string home = env("HOME");
  if (home.empty()) {
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
  }
  if (home.empty() || home == "/") throw sys::IOError("No home folder: HOME is not set");
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  return home;
}

// The default host of the lobby's web service; the "counterhost" settings value overrides it.
constexpr const char* kCounterHost = "http://lobby.rovivud.invalid";

}  // namespace

std::string getenvvar(const std::string& name) {
  if (name == "APPDATA") {
    std::string v = env("XDG_DATA_HOME");
    // The XDG rules want an absolute path; anything else falls back to the default.
    if (v.empty() || v.front() != '/') v = homefolder() + "/.local/share";
    while (v.size() > 1 && v.back() == '/') v.pop_back();
    return v;
  }
  if (name == "USERPROFILE") return homefolder();
  return env(name.c_str());
}

// Edition 5 is tested before 6: a path with SCHAFKOPF and a parameter with "doko" give 5 and so
// 273. Without a match the byte keeps its value, and the answer depends on what was set before.
int productnumber_for(const std::string& programpath, const std::string& firstparam) {
  const std::string up = sys::upper_ascii(programpath);
  if (up.find("DOPPELKOPF") != std::string::npos)
    edition = 5;
  else if (firstparam.find("doko") != std::string::npos)
    edition = 5;
  else if (up.find("SCHAFKOPF") != std::string::npos)
    edition = 6;
  else if (firstparam.find("schafk") != std::string::npos)
    edition = 6;
  return edition == 6 ? 274 : 273;
}

int productnumber() {
  // A run started as the edition of all games keeps it: the program's name and parameter
  // choose among the single-game editions only.
  if (startedition == 18) return 273;
  return productnumber_for(sys::program_path(), sys::first_param());
}

std::string getappdatafolder() {
  // Only names the folder and does not create it. Once kept, the name no longer follows a change
  // of the edition byte.
  if (!g_userfolder) g_userfolder = getenvvar("APPDATA") + "/ROVIVUD" + std::to_string(productnumber());
  return *g_userfolder;
}

std::string getsavefolder() {
  if (g_savefolder) return *g_savefolder;
  const std::string profile = getenvvar("USERPROFILE");
  const std::string games = profile + "/Saved Games";
  // Looked for until the first answer is kept; a "Saved Games" folder made later in the run is not
  // used.
  if (sys::dir_exists(games))
    g_savefolder = games + "/ROVIVUD" + std::to_string(productnumber());
  else
    g_savefolder = getappdatafolder();
  return *g_savefolder;
}

std::string gettempfolder() {
  std::string result;
  try {
    result = keysys::readregvalue("tempdir", productnumber());
  } catch (...) {
    result.clear();
  }
  if (result.empty()) result = sys::data_folder();
  return result;
}

std::string counterurl(int n) {
  const std::string affid = keysys::readregvalue("affid", productnumber());
  // With this affid the counter ids move up by 30000: 12 becomes 30012.
  if (affid == "1") n += 30000;
  std::string host = keysys::readregvalue("counterhost", productnumber());
  if (host.empty()) host = kCounterHost;
  return host + "/partner/index.php?ACTION=count&id=" + std::to_string(n) +
         "&noipcheck=1&caller=affid" + affid;
}

namespace {

// A name field's text made from a UTF-8 name: the refused characters dropped, blanks run
// together and trimmed, cut to the field's length.
std::string cleanname(const std::string& utf8, size_t maxlength) {
  std::string out;
  for (const char c : sys::utf8_to_cp1252(utf8)) {
    const auto u = static_cast<unsigned char>(c);
    // Blanks are sorted out before the refusal test, because a tab is below 32 and would otherwise
    // vanish without leaving a space between two words.
    const bool blank = c == ' ' || c == '\t' || u == 0xA0;
    if (!blank && (u < 32 || u == 127 || c == '|' || c == '<' || c == '>' || c == '#' || c == '?')) continue;
    if (blank) {
      if (!out.empty() && out.back() != ' ') out += ' ';
      continue;
    }
    out += c;
  }
  // cp1252 has one byte per character, so the cut splits none. Trimming follows because the cut
  // can end on a blank: "Hans Meier" at 5 gives "Hans".
  if (out.size() > maxlength) out.resize(maxlength);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

std::string playernamefrom(const std::string& fullname, const std::string& login, size_t maxlength,
                           const std::string& fallback) {
  // The system's own accounts name no one.
  const auto noone = [](const std::string& n) {
    const std::string u = sys::upper_ascii(n);
    return u == "ROOT" || u == "NOBODY";
  };
  // Without a comma, find() gives npos and the whole text is taken. The account "root,,," with the
  // login "hans" ends up as "Hans".
  std::string name = cleanname(fullname.substr(0, fullname.find(',')), maxlength);
  if (noone(name)) name.clear();
  if (name.empty() && !noone(login)) {
    name = cleanname(login, maxlength);
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = char(name[0] - 'a' + 'A');
  }
  return name.empty() ? fallback : name;
}

std::string accountplayername(size_t maxlength, const std::string& fallback) {
  std::string fullname, login = env("USER");
  if (const passwd* pw = getpwuid(getuid())) {
    // getpwuid() returns storage that later calls may overwrite, so the fields are copied.
    if (pw->pw_gecos) fullname = pw->pw_gecos;
    if (login.empty() && pw->pw_name) login = pw->pw_name;
  }
  return playernamefrom(fullname, login, maxlength, fallback);
}

void reset_for_test() {
  g_userfolder.reset();
  g_savefolder.reset();
}

}  // namespace appshare
