// A running network game in the window: the way from a game's end through the result message
// and the result list to the next game, the continue button's turn time, the window's frames
// while the programs wait for each other at the start of a game.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/netport.h"
#include "framework/korvex.h"
#include "net/netgameinterface.h"
#include "net/netsetup.h"
#include "net/netsync.h"
#include "net/netz.h"
#include "shell/glapp.h"
#include "shell/unit1.h"

namespace Unit1 {

using korvex::TKVXApplication;

namespace {

bool panelshown(const TKVXApplication& app, int32_t d) { return app.diags.valid(d) && app.dialog(d).visible != 0; }

// The text of a continue button that shows the turn time left: the symbol font's time mark
// (100 + per cent left) before "Weiter".
std::string timedcontinue(TKVXApplication& app, double left) {
  const int v = int(std::nearbyint(std::clamp(left, 0.0, 1.0) * 100));
  return std::string{char(24), char(100 + v), ' '} + app.gettext("f_weiter3");
}

}  // namespace

void Tglapp::wirenetgame(NetzInterface::TNetz& net) {
  // While the programs wait for each other at the start of a game the window keeps drawing
  // and taking clicks (the result list's continue button); the rules do not step.
  net.pump = [this] { app.framestep(1); };
  formlinks.netcontinue = [this] { netresultcontinue(); };
  netcontinuepressed = false;
  // The own voice from the group of the room's voice selector.
  const int group = app.haselement(di_netzwerkspiel, i_netvoice) ? app.gettopindex(di_netzwerkspiel, i_netvoice) : 1;
  NetGameInterface::chooseownvoice(net, std::max(1, group));
  if (net.hosting()) net.sendplayerinfo(false, 0);
}

void Tglapp::netmessagecontinue() {
  NetzInterface::TNetz* net = NetzInterface::netz();
  if (panelshown(app, di_message)) app.closedialog(di_message);
  netcontinuepressed = false;
  if (net) {
    net->setownstate(4);
    net->sendstatus(0);
    // The list's continue button counts the turn time of this program's player.
    if (!NetGameInterface::isseattakenover(1)) net->startturntimer(0);
  }
  central::cg().scoretable(1, nullptr);
  if (app.diags.valid(di_spielliste)) app.opendialog(di_spielliste);
  if (isnetgameorended() && panelshown(app, di_chatpanel)) app.setactivedialog(di_chatpanel, 1);
}

void Tglapp::netresultcontinue() {
  NetzInterface::TNetz* net = NetzInterface::netz();
  if (panelshown(app, di_spielliste)) app.hidedialog(di_spielliste);
  if (!net) return;
  // This program is ready for the next game: the barrier of its start passes once every
  // program's player has pressed on too.
  netcontinuepressed = true;
  net->stopturntimer();
  net->ownsync = 1;
  net->statetext = NetGameInterface::statetext().substr(0, 255);
  net->sendstatus(0);
}

void Tglapp::netwarning(int mark) {
  NetzInterface::TNetz* net = NetzInterface::netz();
  if (!net) return;
  const central::TGameState& g = central::cg().gs;
  const bool running = net->netstarted && g.substep != 99 && g.phase != central::kPhaseGameOver;
  if ((mark >= 0 && mark <= 3) || mark == 100) {
    const int32_t front = app.curdialog;
    const bool otherinfront = running && panelshown(app, front) && front != di_netzwerkspiel;
    if (!otherinfront) {
      if (front == di_netzwerkspiel && panelshown(app, front)) app.closedialog(front);
      // Whatever stands over the table's own panels closes (a menu, a box of options).
      for (int guard = 0; guard < 32; ++guard) {
        const int32_t d = app.curdialog;
        if (!panelshown(app, d) || d == di_ingamedialog || d == di_message || d == di_spielliste) break;
        app.closedialog(d);
      }
    }
    net->netstarted = true;
    if (mark == 100) {
      // The time is up: the continue button is pressed for the player.
      if (panelshown(app, di_message))
        app.activate(di_message, i_messageweiter);
      else if (panelshown(app, di_spielliste))
        app.activate(di_spielliste, i_resultweiter);
      else if (g.pending == 6 && g.phase == central::kPhaseGameOver && app.diags.valid(di_message))
        app.activate(di_message, i_messageweiter);
    }
  }
  if (running) return;
  const std::string text = timedcontinue(app, net->turntimeleft());
  if (!panelshown(app, di_spielliste)) {
    if (app.haselement(di_message, i_messageweiter)) app.setcaption(di_message, i_messageweiter, text);
  } else if (app.haselement(di_spielliste, i_resultweiter) &&
             app.getcaptionraw(di_spielliste, i_resultweiter) != app.gettext("f_dialog_ende")) {
    app.setcaption(di_spielliste, i_resultweiter, text.substr(0, 26));
  }
}

void Tglapp::nethostgone() {
  NetzInterface::TNetz* net = NetzInterface::netz();
  for (const int32_t d : {di_internetinfo, di_netzwerkspiel})
    if (panelshown(app, d)) app.closedialog(d);
  if (net) net->netstarted = false;
  netcontinuepressed = false;
  // As "Spiel beenden" of the game menu: the computer players freed, the connection closed,
  // the help and lesson panels hidden, the menus shown.
  endgamefrommenu();
}

void Tglapp::netconnectionlost() {
  NetzInterface::TNetz* net = NetzInterface::netz();
  if (!net || !net->netstarted) return;
  net->setended(true);
  NetGameInterface::dropallpeers(*net);
  net->setgameover(true);
  app.showmessage(32);
  if (!app.haselement(di_spielliste, i_resultweiter)) return;
  central::cg().scoretable(1, nullptr);
  app.setcaption(di_spielliste, i_resultweiter, app.gettext("f_dialog_ende").substr(0, 26));
  app.opendialog(di_spielliste);
  app.activate(di_spielliste, i_resultweiter);
}

}  // namespace Unit1
