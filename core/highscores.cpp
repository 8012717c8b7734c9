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
  const bool present = sys::file_exists(path) || sys::dir_exists(path);
  if (!present) sys::copy_file_atomic(defaultfile(), path);

  std::optional<std::string> bytes = sys::dir_exists(path) ? std::nullopt : sys::read_file(path);
  if (bytes && decodehighscores(*bytes, hs)) return;

  // Damaged, unreadable or missing everywhere: play on with the default tables. A file that
  // is there is never written over: it is kept aside under a dated name and the player is
  // told; the defaults are written when an entry is made or at exit.
  const std::string problem = !bytes ? std::string("nicht lesbar") : std::to_string(bytes->size()) + " Bytes, Prüfung fehlgeschlagen";
  if (sys::file_exists(path) || sys::dir_exists(path)) {
    sys::report("ACHTUNG! TCG.loadhighscores: \"" + path + "\" ist beschädigt oder nicht lesbar (" + problem +
                "); Standardliste geladen");
    if (korvex::TKVXApplication* app = links().app)
      app->keepaside(path, problem);
    else
      sys::keep_aside(path);
  }
  resetallhighscores(hs, linktext("f_highscore_leer"));
  if (!present) savehighscores();
}

void TCG::savehighscores() {
  const std::string path = userfile();
  // An unchanged table is not written again (an exit without a game leaves the file alone).
  if (sys::write_file_if_changed(path, encodehighscores(hs))) return;
  sys::report("ACHTUNG! TCG.savehighscores: \"" + path + "\" konnte nicht geschrieben werden");
  if (korvex::TKVXApplication* app = links().app) app->noteunsaved(path);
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
