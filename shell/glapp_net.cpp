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

// The own voice at the table: the first mark a woman's voice, the second a man's.
int32_t voiceselector(TKVXApplication& app, int32_t d, int16_t x, int16_t y) {
  const int32_t e = app.addelement(et_selector, x, y, "HorList3", 56, 20, 0.02f, 1.0f);
  app.addstring(e, std::string(1, char(7)), 0);
  app.addstring(e, std::string(1, char(6)), 0);
  app.settopindex(d, e, 1);
  app.sethint(d, e, app.gettext("f_netstimme"), 0);
  return e;
}

// The game room's elements, at the places of the room's layout: the buttons, the three
// frames, the nine rule rows, the eight seat rows with their kick buttons, the chat, the name
// field with the voice selector, "Bereit zum Start", "IP" and the countdown's line.
void makeroomelements(Tglapp& f) {
  TKVXApplication& app = f.app;
  const int32_t d = f.di_netzwerkspiel;
  f.i_netabbruch = app.addelement(et_button, 178, 505, "Abbruch", 129, 43, 0.0f, 1.0f);
  f.i_netstart = app.addelement(et_button, 36, 505, "Start", 131, 43, 0.0f, 1.0f);
  app.addelement(et_group, 28, 60, "Spieler", 280, 303, 0.0f, 1.0f);
  app.addelement(et_group, 318, 60, "Regeln", 405, 303, 0.0f, 1.0f);
  app.addelement(et_group, 318, 372, "Chat", 405, 178, 0.0f, 1.0f);
  // The rows stand one under the other; the room's model moves and hides them per game.
  for (int k = 1; k <= 9; ++k) {
    const int y = 94 + 33 * (k - 1);
    f.i_netregelzeile[size_t(k)] = app.addelement(et_textline, 324, y, "Regel" + std::to_string(k), 140, -1, 0.0f, 1.0f);
    f.i_regel[size_t(k)] = app.addelement(et_selector, 466, y + 5, "HorList2", 205, 20, 0.02f, 1.0f);
    if (k >= 8) showtree(app, d, f.i_netregelzeile[size_t(k)], 0), showtree(app, d, f.i_regel[size_t(k)], 0);
  }
  // A seat row inside the players' frame (28..308): the kick button, then the name, or the
  // seat's two selectors, each with its arrows (6 and 31 units past its ends), apart.
  for (int i = 1; i <= 8; ++i) {
    f.i_seattype[size_t(i)] = app.addelement(et_selector, 30, 65 + 32 * i, "HorList2", 100, 20, 0.02f, 1.0f);
    app.addstring(f.i_seattype[size_t(i)], "Frei", 0);
    app.addstring(f.i_seattype[size_t(i)], "Computer", 0);
    f.i_seatlevel[size_t(i)] = app.addelement(et_selector, 166, 65 + 32 * i, "HorList2", 106, 20, 0.02f, 1.0f);
    for (const char* level : {"Anfänger", "Normal", "Profi"}) app.addstring(f.i_seatlevel[size_t(i)], level, 0);
    f.i_seatname[size_t(i)] = app.addelement(et_textline, 76, 63 + 32 * i, app.gettext("f_leer"), 226, -1, 0.0f, 1.0f);
  }
  for (int i = 1; i <= 8; ++i) {
    // Smaller than a tool button (39): it keeps within its own row, 32 high.
    f.i_removeplayer[size_t(i)] = app.addsizedelement(et_button, 36, 62 + 32 * i, 26, 26, 0, "");
    app.element(d, f.i_removeplayer[size_t(i)]).width = app.element(d, f.i_removeplayer[size_t(i)]).height = 26;
    app.settexture(d, f.i_removeplayer[size_t(i)], kCloseCell);
    app.sethint(d, f.i_removeplayer[size_t(i)], app.gettext("f_removeplayer").substr(0, 26), 0);
  }
  // A seat row shows either its name or its selectors, and its kick button only beside a
  // player: the room's model shows what the seat holds once the room opens.
  for (int i = 1; i <= 8; ++i)
    for (const int32_t e : {f.i_seattype[size_t(i)], f.i_seatlevel[size_t(i)], f.i_seatname[size_t(i)], f.i_removeplayer[size_t(i)]})
      showtree(app, d, e, 0);
  f.i_chatlist = app.addelement(et_listbox, 341, 404, "ChatLB", 348, 113, 4.0f, 1.0f);
  f.i_chatline = app.addelement(et_textfield, 341, 523, "", 250, 0, 64.0f, 1.0f);
  f.i_chatsend = app.addelement(et_button, 597, 520, "!Senden", 94, 31, 0.0f, 1.0f);
  app.addelement(et_textline, 23, 392, "Name:", 70, -1, 0.0f, 1.0f);
  f.i_netname = app.addelement(et_textfield, 91, 397, "Spieler 1", 152, 0, 20.0f, 1.0f);
  f.i_netvoice = voiceselector(app, d, 214, 398);
  f.i_netbereit = app.addelementdefault(et_checkbox, 32, 435, "Bereit zum Start");
  f.i_netip = app.addelement(et_button, 223, 435, "!IP", 55, 30, 0.0f, 1.0f);
  f.i_netinfo = app.addelement(et_textline, 24, 463, "Info", 280, -1, 0.0f, 1.0f);
  f.i_netregeln = app.addelement(et_button, 339, 235, "Regeln", 132, 42, 0.0f, 1.0f);
  f.i_netextra = app.addelement(et_button, 484, 235, "Extra", 132, 42, 0.0f, 1.0f);
  // The rules copy's buttons show for Doppelkopf only, the countdown's line while it runs.
  for (const int32_t e : {f.i_netregeln, f.i_netextra, f.i_netinfo}) app.setvisibleinstant(d, e, 0);
}

}  // namespace

void Tglapp::makenetdialogs1() {
  di_netzwerkspiel = placeddialog(app, "Netzwerkspiel", 22, 8, 752, 585);
  makeroomelements(*this);
  di_netzmenu = app.createstddialog(3, "Netzwerkspiel");
  menubutton(6, "Zurück");
  i_nm_einleiten = menubutton(0, "Einleiten");
  i_nm_teilnehmen = menubutton(1, "Teilnehmen");
  di_teilnehmen = placeddialog(app, "Netzwerkspiel teilnehmen", 100, 170, 600, 280);
  menubuttonat(217, 185, 196, 45, "Zurück");
  app.addelement(et_textline, 35, 85, "Host/IP", 90, -1, 0.0f, 1.0f);
  i_hostip = app.addelement(et_textfield, 130, 90, "", 180, 0, 28.0f, 1.0f);
  i_verbinden = app.addelement(et_button, 330, 84, "Verbinden", 130, 38, 0.0f, 1.0f);
  i_joinstatus = app.addelement(et_textline, 35, 130, "", 67, -1, 0.0f, 1.0f);
  di_chatpanel = app.createdialog(185, 230, 440, 85, 0, "#chatpanel", 0, 10, "", 2.0f);
  app.addelement(et_textline, -4, 8, "Chat-Nachricht:", 200, -1, 0.0f, 1.0f);
  i_chatpanelline = app.addelement(et_textfield, 16, 40, "", 324, 0, 64.0f, 1.0f);
  i_chatpanelsend = app.addelement(et_button, 352, 46, "!Senden", 79, 32, 0.0f, 1.0f);
  i_chatpanelclose = app.addsizedelement(et_button, 398, 2, 30, 30, 0, "");
  app.settexture(di_chatpanel, i_chatpanelclose, kCloseCell);
}

void Tglapp::makenetdialogs2() {
  di_netzspiele = placeddialog(app, "Spiele im Netzwerk", 120, 120, 580, 378);
  i_gamelist = app.addelement(et_listbox, 40, 70, "GameLB", 500, 210, 0.0f, 1.0f);
  i_gamejoin = app.addelement(et_button, 110, 305, "!Teilnehmen", 160, 42, 0.0f, 1.0f);
  i_gamecancel = app.addelement(et_button, 310, 305, "!Abbruch", 160, 42, 0.0f, 1.0f);
  // The lobby's progress panel: its text under the title.
  di_internetinfo = app.createdialog(90, 240, 620, 120, 1, "Internetspiel", 0, 10, "", 1.5f);
  i_lobbyinfo = app.addelement(et_textline, 60, 40, "Info", 500, -1, 0.0f, 1.0f);
  // The lobby dialog: its header, the list of rooms or games and three buttons that the
  // lobby session captions and shows (shell/glapp_lobby.cpp).
  di_internetspiel = placeddialog(app, "Internetspiel", 85, 18, 640, 570);
  i_lobbyback = menubuttonat(222, 470, 196, 45, "Zurück");
  i_lobbytext = app.addelement(et_textline, 30, 80, "InternetTEXT", 500, 30, 0.0f, 1.0f);
  i_lobbylist = app.addelement(et_listbox, 38, 120, "InternetLB", 544, 268, 0.0f, 1.0f);
  i_lobbybutton[0] = app.addelement(et_button, 77, 400, "Button1", 163, 42, 0.0f, 1.0f);
  i_lobbybutton[1] = app.addelement(et_button, 258, 400, "Button2", 140, 42, 0.0f, 1.0f);
  i_lobbybutton[2] = app.addelement(et_button, 436, 400, "Button3", 152, 42, 0.0f, 1.0f);
  for (const int32_t e : i_lobbybutton) showtree(app, di_internetspiel, e, 0);
  di_einleiten = placeddialog(app, "Netzwerkspiel einleiten", 100, 140, 600, 320);
  i_einllabel = app.addelement(et_textline, 25, 135, "Spielname:", 80, -1, 0.0f, 1.0f);
  i_einltext = app.addelement(et_textline, 25, 65, "Bitte geben Sie einen Namen für das Spiel ein.", 500, -1, 0.0f, 1.0f);
  i_einlname = app.addelement(et_textfield, 110, 140, "Spiel", 220, 0, 28.0f, 1.0f);
  i_einlvoice = voiceselector(app, di_einleiten, 324, 140);
  i_einlzurueck = menubuttonat(155, 235, 150, 45, "Zurück");
  i_einlok = menubuttonat(340, 235, 150, 45, "OK");
  // The private room of internet play (shown with the lobby's welcome only): the check box,
  // the password and the "?" that explains it.
  i_einlprivat = app.addelementdefault(et_checkbox, 34, 180, "Privater Bereich");
  i_einlpwlabel = app.addelement(et_textline, 231, 176, "Passwort:", 90, -1, 0.0f, 1.0f);
  i_einlpasswort = app.addelement(et_textfield, 326, 178, "", 105, 0, 10.0f, 1.0f);
  i_einlfrage = app.addelement(et_button, 440, 178, "?", 25, 28, 0.0f, 1.1f);
  for (const int32_t e : {i_einlprivat, i_einlpwlabel, i_einlpasswort, i_einlfrage}) showtree(app, di_einleiten, e, 0);
}

}  // namespace Unit1
