// The search for offered games on the local network in the window: "Verbinden" of the join
// dialog with an empty address asks the hosts by UDP (or, once the UDP side has failed, scans
// the hosts of the settings or the own subnet over TCP, net/netsearch.h) while the window
// keeps running and the join dialog's status line says that it searches, then lists the games
// found in "Spiele im Netzwerk" or shows network message 103. "!Teilnehmen"
// or a double click on a row joins the game: its address goes into the join dialog's field
// behind a blank, and "Verbinden" joins it.
#include <chrono>
#include <string>
#include <vector>

#include "framework/korvex.h"
#include "net/netdiscovery.h"
#include "net/netsearch.h"
#include "net/netz.h"
#include "shell/glapp.h"

namespace Unit1 {

namespace {

constexpr uint64_t kDoubleClickMs = 500;

uint64_t nowms() {
  return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count());
}

}  // namespace

void Tglapp::searchnetgames() {
  NetzInterface::TNetz* net = NetzInterface::netz();
  if (!net || netsearching) return;
  netsearching = true;
  netsearchcancel = false;
  // The join dialog's status line says that the search runs; the window keeps running.
  const bool status = app.haselement(di_teilnehmen, i_joinstatus);
  if (status) app.setcaption(di_teilnehmen, i_joinstatus, app.gettext("f_netsuche"));
  const netdiscovery::TFoundGames found =
      netsearch::findgames(*net, [this] { app.framestep(1); }, [this] { return netsearchcancel; }).found;
  netsearching = false;
  if (status) app.setcaption(di_teilnehmen, i_joinstatus, "");
  // The player went back meanwhile: nothing to show.
  if (netsearchcancel || !app.diags.valid(di_netzspiele)) return;
  if (found.size() == 0) {
    // The message goes to the join dialog's status line.
    net->showerror(103);
    if (status) app.setcaption(di_teilnehmen, i_joinstatus, net->statuslabel());
    return;
  }
  gameaddresses = found.addresses;
  app.clearlist(di_netzspiele, i_gamelist, 1);
  const int32_t saved = app.seldialog;
  app.selectdialog(di_netzspiele);
  for (const std::string& line : found.descriptions) app.addstring(i_gamelist, cleanforeign(line, false), 0);
  app.selectdialog(saved);
  app.settopindex(di_netzspiele, i_gamelist, 0);
  app.element(di_netzspiele, i_gamelist).SelIndex = 1;
  lastgamerow = 0;
  app.opendialog(di_netzspiele);
}

bool Tglapp::netgamelistevent(int32_t y) {
  const int32_t d = di_netzspiele;
  bool join = y == i_gamejoin;
  if (y == i_gamelist) {
    // A second click on the same row soon after the first joins it.
    const int32_t row = app.element(d, i_gamelist).SelIndex;
    const uint64_t t = nowms();
    join = row >= 1 && row == lastgamerow && t - lastgameclick <= kDoubleClickMs;
    lastgamerow = join ? 0 : row;
    lastgameclick = t;
  }
  if (y == i_gamecancel) {
    app.closedialog(d);
    if (app.haselement(di_teilnehmen, i_joinstatus)) app.setcaption(di_teilnehmen, i_joinstatus, "");
    return true;
  }
  if (!join) return true;
  const int32_t row = app.element(d, i_gamelist).SelIndex;
  if (row < 1 || size_t(row) > gameaddresses.size()) return true;
  app.closedialog(d);
  app.setcaption(di_teilnehmen, i_hostip, " " + gameaddresses[size_t(row - 1)]);
  joingame();
  return true;
}

}  // namespace Unit1
