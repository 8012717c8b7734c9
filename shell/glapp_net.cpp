// The network dialogs: the game room, the network menu, joining and hosting, the chat line,
// the games found on the local network and the internet lobby with its status panel. Each
// is made at its place of the construction order with its geometry; the network menu's
// buttons are made here, the elements of the others by the network dialogs' builder.
#include "framework/korvex.h"
#include "shell/glapp.h"

namespace Unit1 {

using namespace korvex;

namespace {

// A large dialog set to its own place and size.
int32_t placeddialog(TKVXApplication& app, const std::string& title, int16_t x, int16_t y, int16_t w, int16_t h) {
  const int32_t d = app.createstddialog(1, title);
  TKVXDialog& dlg = app.dialog(d);
  dlg.x = x;
  dlg.y = y;
  dlg.w = w;
  dlg.h = h;
  return d;
}

}  // namespace

void Tglapp::makenetdialogs1() {
  di_netzwerkspiel = placeddialog(app, "Netzwerkspiel", 22, 8, 752, 585);
  di_netzmenu = app.createstddialog(3, "Netzwerkspiel");
  menubutton(6, "Zurück");
  i_nm_einleiten = menubutton(0, "Einleiten");
  i_nm_teilnehmen = menubutton(1, "Teilnehmen");
  di_teilnehmen = placeddialog(app, "Netzwerkspiel teilnehmen", 100, 170, 600, 280);
  di_chatpanel = app.createdialog(185, 230, 440, 85, 0, "#chatpanel", 0, 10, "", 2.0f);
}

void Tglapp::makenetdialogs2() {
  di_netzspiele = placeddialog(app, "Spiele im Netzwerk", 120, 120, 580, 378);
  di_internetinfo = app.createdialog(90, 240, 620, 120, 1, "Internetspiel", 0, 10, "", 1.5f);
  di_internetspiel = placeddialog(app, "Internetspiel", 85, 18, 640, 570);
  di_einleiten = placeddialog(app, "Netzwerkspiel einleiten", 100, 140, 600, 320);
}

}  // namespace Unit1
