#pragma once
// The program's main block: the installer switches, the per-user files, the write test of
// the error log, the single-instance guard, then the main form.
#include <string>
#include <vector>

namespace Unit1 {

// A settings value that an installer keeps for the whole machine: the line
// "HKLM\<key path>\<value name>=<value>" of the settings file (registry.txt). Empty when the
// key or value is missing or anything fails; "-" when the value is empty but a key of the
// same name lies below the key ("HKLM\<key path>\<value name>\..." has a line). Never throws.
std::string readhklmstring(const std::string& keypath, const std::string& valuename);
// The install step: for each component the installer asks about, an empty marker file below
// the working folder when its settings value is not empty. Never reports anything.
void installmarkers();

// The marker files and the settings values behind them.
struct TInstallMarker {
  const char* keypath;
  const char* valuename;
  const char* marker;  // relative to the working folder
};
inline constexpr TInstallMarker kInstallMarkers[3] = {
    {"\\SOFTWARE\\Classes\\CLSID\\{1F6315AD-8396-4D41-94B8-A0FE653B0146}\\InprocServer32", "ThreadingModel",
     "data/splitter.nui"},
    {"\\SOFTWARE\\Classes\\CLSID\\{21336D1A-35E8-4169-A2EF-5D0AC2A37A97}\\InprocServer32", "ThreadingModel",
     "data/decoder.nui"},
    {"\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\MCI Extensions", "ogg", "data/oggmci.nui"},
};

// The default files a first start copies into the user folder when they are missing there:
// "errors.txt" from the program's folder, the others from the data folder.
struct TDefaultFile {
  const char* name;    // in the user folder
  const char* source;  // below the program folder ("errors.txt") or the data folder
  bool indata;
};
inline constexpr TDefaultFile kDefaultFiles[4] = {
    {"errors.txt", "errors.txt", false},
    {"kvxopt.dco", "korvex/kvxopt.dco", true},
    {"kvxgraph.dco", "korvex/kvxgraph.dco", true},
    {"hs.dat", "settings/hs.dat", true},
};

// The messages of the start.
inline constexpr const char* kFolderError =
    "Fehler: Speicherordner konnte nicht erstellt werden. Überprüfen Sie die Rechte des Benutzerordners.";
inline constexpr const char* kAccessError =
    "Fehler: Dateizugriff verweigert. Entfernen Sie den Schreibschutz oder führen Sie die Anwendung als "
    "Administrator aus.";

// The edition a run starts as: 6, the Schafkopf edition, unless the switch "--edition N" of
// `args` or else the line "edition=N" of the settings file (`setting`, empty when it has none)
// chooses 18, all games. The switch wins. Any other value is put in `problem` and 6 is used.
int chooseedition(const std::vector<std::string>& args, const std::string& setting, std::string& problem);
// The arguments without the edition switch and its value.
std::vector<std::string> withoutedition(const std::vector<std::string>& args);
// Sets the start edition and the edition byte from the program's arguments and the settings
// file of the default edition's user folder (registry.txt); a value it cannot use is
// reported in the error log of the folder the run then uses.
void startedition(const std::vector<std::string>& args);

// The main block. Answers the process's exit code: 0 after the installer switches, after a
// second start and after a normal end; non-zero when the error log cannot be written, the
// user folder cannot be worked out, or the program ended on a fatal error.
int programentry(int argc, char** argv);

// Steps 4 to 7 of the main block (folders, default files, write test), for tests: true when
// the start may go on; `messages` receives the texts that would be shown.
bool preparefiles(std::string& messages);

}  // namespace Unit1
