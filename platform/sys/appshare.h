#pragma once
// Where the per-user files live, which edition runs, and the counter address.
//
// On Linux "APPDATA" is the XDG data home ($XDG_DATA_HOME, else ~/.local/share) and
// "USERPROFILE" is the home folder. The user folder is resolved once per run, so a run
// never splits its files over two folders.
#include <cstdint>
#include <string>

namespace appshare {

// The edition byte: 18 all games, 5 Doppelkopf edition, 6 Schafkopf edition.
extern uint8_t edition;
// The edition this run was started as (the start-up setting; 6 unless it chose 18): the
// dialog construction fixes the edition byte at it.
extern uint8_t startedition;

// Value of an environment variable, with "APPDATA" and "USERPROFILE" mapped as above.
// Missing or empty folder variables fall back to the XDG defaults under the home folder;
// throws sys::IOError only when no home folder can be found at all.
std::string getenvvar(const std::string& name);

// Sets the edition byte from the program path and its first parameter (first match wins)
// and answers 274 for edition 6, else 273; a run started as the edition of all games
// (startedition 18) answers 273 and leaves the byte.
int productnumber();
// The same rule on given inputs (the path test is case-blind, the parameter test is not).
int productnumber_for(const std::string& programpath, const std::string& firstparam);

// The user folder, e.g. ~/.local/share/ROVIVUD274 (no trailing separator).
std::string getappdatafolder();
// The save folder: ~/Saved Games/ROVIVUD274 when ~/Saved Games exists, else the user folder.
std::string getsavefolder();
// The temp folder: the "tempdir" settings value, else the program's data folder.
std::string gettempfolder();

// The lobby's usage-counter address for counter id n.
std::string counterurl(int n);

// The player's name to start with, from the account the program runs under: its full name
// (the first field of the account's comment, "Hans Müller,,,"), else its login name ($USER,
// else the account's) with a capital first letter; "root" and "nobody" name no one. In
// cp1252, without the characters a name field refuses ("|", "<", ">", "#", control
// characters, and what cp1252 cannot hold), blanks run together, cut to `maxlength`;
// `fallback` when nothing is left.
std::string accountplayername(size_t maxlength, const std::string& fallback);
// The same rule on given inputs (UTF-8).
std::string playernamefrom(const std::string& fullname, const std::string& login, size_t maxlength,
                           const std::string& fallback);

// Forget the resolved folders (tests change the environment between cases).
void reset_for_test();

}  // namespace appshare
