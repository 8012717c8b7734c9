#include "shell/entry.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>

#include "core/savegame.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"
#include "platform/sys/instance.h"
#include "platform/sys/text.h"
#include "platform/window.h"
#include "platform/sys/appshare.h"
#include "platform/sys/errorlog.h"
#include "platform/sys/keysys.h"
#include "platform/sys/log.h"
#include "shell/runmainform.h"

namespace Unit1 {

namespace {

// A message before any window exists: the system's box when a display can be reached, else
// the terminal.
void startmessage(const std::string& text) {
  if (platform::init_video()) {
    platform::message_box("Schafkopf", text, true);
    platform::quit_video();
  } else {
    std::fprintf(stderr, "Schafkopf: %s\n", sys::cp1252_to_utf8(text).c_str());
  }
}

// Opens the log for appending, or creates it empty, and closes it again. False on an
// input/output error (no write permission, read-only file system, a folder in the way).
bool writetest(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  return ::close(fd) == 0;
}

}  // namespace

std::string readhklmstring(const std::string& keypath, const std::string& valuename) {
  try {
    const std::string name = "HKLM" + keypath + "\\" + valuename;
    std::string value;
    bool found = false, subkey = false;
    for (const auto& [key, v] : keysys::readregentries(appshare::productnumber())) {
      if (key == name && !found) {
        found = true;
        value = v;
      } else if (key.size() > name.size() + 1 && key.compare(0, name.size() + 1, name + "\\") == 0) {
        subkey = true;
      }
    }
    if (value.empty() && subkey) return "-";
    return value;
  } catch (...) {
    return {};
  }
}

void installmarkers() {
  for (const TInstallMarker& m : kInstallMarkers) {
    try {
      if (readhklmstring(m.keypath, m.valuename).empty()) continue;
      const int fd = ::open(m.marker, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (fd >= 0) ::close(fd);
    } catch (...) {
      // one row's failure never stops the next
    }
  }
}

int chooseedition(const std::vector<std::string>& args, const std::string& setting, std::string& problem) {
  const auto edition = [&](const std::string& value, const std::string& where) {
    if (value == "6") return 6;
    if (value == "18") return 18;
    problem = "Unbekannte Edition " + where + ": \"" + value + "\" (6 wird verwendet)";
    return 6;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--edition") continue;
    if (i + 1 >= args.size()) {
      problem = "--edition braucht einen Wert (6 wird verwendet)";
      return 6;
    }
    return edition(args[i + 1], "im Aufruf");
  }
  if (setting.empty()) return 6;
  return edition(setting, "in den Einstellungen");
}

std::vector<std::string> withoutedition(const std::vector<std::string>& args) {
  std::vector<std::string> out;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--edition") {
      ++i;  // its value goes too
      continue;
    }
    out.push_back(args[i]);
  }
  return out;
}

void startedition(const std::vector<std::string>& args) {
  // The settings file is the one of the default edition's folder: the folder of the run
  // follows from the edition, so the choice cannot be read from there.
  std::string problem;
  const int chosen = chooseedition(args, keysys::readregvalue("edition", 274), problem);
  appshare::startedition = uint8_t(chosen);
  appshare::edition = uint8_t(chosen);
  if (!problem.empty()) {
    std::fprintf(stderr, "Schafkopf: %s\n", sys::cp1252_to_utf8(problem).c_str());
    sys::report(problem);
  }
}

// The temporary files a run that was stopped in the middle of a write left behind: a save
// whose last step was cut off is completed first, everything else goes.
void removeleftovers() {
  try {
    const std::string saves = appshare::getsavefolder();
    central::completesaves(saves);
    sys::remove_leftover_temps(saves);
    sys::remove_leftover_temps(appshare::getappdatafolder());
  } catch (const std::exception&) {
  }
}

bool preparefiles(std::string& messages) {
  try {
    // Both folders with their parents: a fresh system may not have the XDG data folder yet.
    const std::string user = appshare::getappdatafolder();
    sys::make_dirs(user);
    sys::make_dirs(appshare::getsavefolder());
    for (const TDefaultFile& f : kDefaultFiles) {
      const std::string target = user + "/" + f.name;
      if (sys::file_exists(target)) continue;  // a player's copy is never overwritten
      const std::string source = (f.indata ? sys::data_folder() : sys::program_folder()) + f.source;
      sys::copy_file_atomic(source, target);  // a failed copy does not stop the start
    }
  } catch (const std::exception&) {
    messages += std::string(kFolderError) + "\n";
    messages += std::string(kAccessError) + "\n";
  }
  std::string user;
  try {
    user = appshare::getappdatafolder();
    sys::make_dirs(user);
  } catch (const std::exception&) {
    return false;  // no user folder can be worked out: the start ends here
  }
  if (!writetest(user + "/errors.txt")) {
    messages += std::string(kAccessError) + "\n";
    return false;
  }
  return true;
}

int programentry(int argc, char** argv) {
  sys::init_args(argc, argv);
  const std::string first = sys::first_param();
  if (first == "/install") {
    try {
      installmarkers();
    } catch (...) {
    }
    return 0;
  }
  if (first == "/uninstall") return 0;

  exceptions::install();
  std::string messages;
  const bool ok = preparefiles(messages);
  // Each message line is one box, shown in order.
  for (size_t from = 0; from < messages.size();) {
    const size_t end = messages.find('\n', from);
    startmessage(messages.substr(from, end - from));
    from = end == std::string::npos ? messages.size() : end + 1;
  }
  if (!ok) return 2;

  try {
    // Only one copy runs: a second start brings the first one's window forward and ends.
    if (sys::alreadyrunning(appshare::getappdatafolder())) return 0;
    removeleftovers();
    const int code = runmainform();
    sys::releaseinstance();
    return code;
  } catch (const std::exception& e) {
    exceptions::capturestack();
    const std::string report = exceptions::errorreport(e, {});
    std::fprintf(stderr, "Schafkopf: %s\n", sys::cp1252_to_utf8(report).c_str());
    sys::releaseinstance();
    return 1;
  }
}

}  // namespace Unit1
