// The highscore tables of the game object: loading and saving "hs.dat", entering a result
// and resetting tables to their defaults.
#include <optional>
#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/hsfile.h"
#include "core/outside.h"
#include "framework/korvex.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "platform/sys/appshare.h"

namespace central {

namespace {

std::string userfile() { return appshare::getappdatafolder() + "/hs.dat"; }
std::string defaultfile() { return sys::data_folder() + "settings/hs.dat"; }

}  // namespace

void TCG::loadhighscores() {
  const std::string path = userfile();
  if (!sys::file_exists(path)) sys::copy_file_atomic(defaultfile(), path);

  std::optional<std::string> bytes = sys::read_file(path);
  if (bytes && decodehighscores(*bytes, hs)) return;

  // Damaged, unreadable or missing everywhere: play on with the default tables. A file that
  // is there stays untouched until the next entry is saved; a missing one is written now.
  const bool present = sys::file_exists(path) || sys::dir_exists(path);
  if (present)
    sys::report("ACHTUNG! TCG.loadhighscores: \"" + path + "\" ist beschädigt oder nicht lesbar (" +
                std::to_string(bytes ? bytes->size() : 0) + " Bytes); Standardliste geladen");
  resetallhighscores(hs, linktext("f_highscore_leer"));
  if (!present) savehighscores();
}

void TCG::savehighscores() {
  const std::string path = userfile();
  if (!sys::write_file_atomic(path, encodehighscores(hs)))
    sys::report("ACHTUNG! TCG.savehighscores: \"" + path + "\" konnte nicht geschrieben werden");
}

std::string TCG::enterhighscore(int slot, int table, int32_t value, bool lowbetter) {
  const int place = placehighscore(hs, slot, table, value, playername(1), lowbetter);
  if (place == 0) return {};
  savehighscores();
  return linktext("f_dialog_hs_habenplatz") + placeword(place) + linktext("f_dialog_hs_platz");
}

void TCG::showhighscores(bool ask) {
  korvex::TKVXApplication* app = links().app;
  if (ask && (!app || app->showmessage(1) != 6)) return;
  const std::string empty = linktext("f_highscore_leer");
  for (int q = 0; q <= 18; ++q)
    for (int t = 1; t <= 3; ++t) {
      if (ask && q != gameid) continue;
      const auto& table = gamehooks(q).hstable;
      if (ask && table && t != table()) continue;
      resethstable(hs, q, t, empty);
    }
  if (ask) {
    app->showmessage(6);
    form().refreshhighscores();
  }
}

}  // namespace central
