// Internet play in the window: "Internetspiel" of the new-game menu runs the lobby session
// (net/netlobby.h) and shows what it keeps: the progress panel while a request runs, the
// server's welcome in the host dialog (the player's name, a private room with its password),
// the lobby dialog with the rooms and a room's games and its three buttons, and the room of
// a game offered or joined there. The session's questions to the program (message boxes, the
// terms of use, hosting, joining) are answered here.
#include <algorithm>
#include <string>

#include "core/central.h"
#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "net/netgameinterface.h"
#include "net/netlobby.h"
#include "net/netrules.h"
#include "net/netsetup.h"
#include "net/netz.h"
#include "platform/sys/appshare.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"
#include "platform/sys/keysys.h"
#include "platform/sys/text.h"
#include "shell/glapp.h"

namespace Unit1 {

using korvex::TKVXApplication;

namespace {

constexpr uint64_t kLobbyDoubleClickMs = 500;

bool lobbyshown(const TKVXApplication& app, int32_t d) { return app.diags.valid(d) && app.dialog(d).visible != 0; }

void setlobbycaption(TKVXApplication& app, int32_t d, int32_t e, const std::string& text) {
  if (app.haselement(d, e) && app.getcaptionraw(d, e) != text) app.setcaption(d, e, text);
}

void showlobbyelement(TKVXApplication& app, int32_t d, int32_t e, bool on) {
  if (app.haselement(d, e) && (app.element(d, e).visible != 0) != on) showtree(app, d, e, on ? 1 : 0);
}

void enablelobbyelement(TKVXApplication& app, int32_t d, int32_t e, bool on) {
  if (!app.haselement(d, e) || (app.element(d, e).enabled != 0) == on) return;
  app.setenabled(d, e, on ? 1 : 0);
  app.setenabledtree(d, e, on ? 1 : 0);
}

// A dialog goes: closed when it is the current one (the one below it takes over), else only
// hidden, so that the current dialog stays.
void leavelobbydialog(TKVXApplication& app, int32_t d) {
  if (!lobbyshown(app, d)) return;
  if (app.curdialog == d)
    app.closedialog(d);
  else
    app.hidedialog(d);
}

// A row of the session's view ("|" between its columns) as the list shows it.
std::string lobbylistrow(const std::string& row) {
  std::string out, rest = row;
  while (!rest.empty() || !out.empty()) {
    const size_t bar = rest.find('|');
    const std::string column = rest.substr(0, bar);
    if (!column.empty()) out += (out.empty() ? "" : "   ") + column;
    if (bar == std::string::npos) break;
    rest.erase(0, bar + 1);
  }
  return out;
}

}  // namespace

// A lobby step the player started: the session waits for its answers in frames of the
// window, and meanwhile the frames only show what it keeps.
struct Tglapp::LobbyBusy {
  explicit LobbyBusy(Tglapp& f) : form(f), was(f.lobbybusy) { f.lobbybusy = true; }
  ~LobbyBusy() { form.lobbybusy = was; }
  Tglapp& form;
  bool was;
};

void Tglapp::droplobby() { lobby.reset(); }

bool Tglapp::internetpossible() const { return networkpossible() && HTTPServer::httpserver(); }

void Tglapp::wirelobby() {
  HTTPServer::TLobbyOutside& o = lobby->outside;
  o.text = [this](const std::string& key) { return app.gettext(key); };
  o.messagebox = [this](const std::string& title, const std::string& text) {
    app.messagebox(text, title, korvex::mb_ok);
  };
  o.askyesno = [this](const std::string& title, const std::string& text) {
    return app.messagebox(text, title, korvex::mb_yesno) == app.msgleftcode;
  };
  // A box's second placeholder is the settings file, where the server list is set.
  o.message = [this](int n, const std::string& arg) {
    std::string settings;
    try {
      settings = sys::utf8_to_cp1252(keysys::registryfile(appshare::productnumber()));
    } catch (const sys::IOError&) {
      settings = keysys::kRegistryFile;
    }
    app.showmessage(n, arg, settings);
  };
  o.askmessage = [this](int n) { return app.showmessage(n) == app.msgleftcode; };
  o.neterror = [](int n) {
    if (NetzInterface::TNetz* net = NetzInterface::netz()) net->showerror(n);
  };
  o.openhelp = [this](const std::string& topic) {
    buildhelp(topic);
    if (app.diags.valid(di_hilfe)) app.opendialog(di_hilfe);
  };
  o.quit = [this] { app.requestquit(); };
  o.join = [this](const std::string& address) { lobbyjoin(address); };
  // The room opens where the lobby dialog stood; over a relay server the offer becomes the
  // relay's new game.
  o.hosting = [this] {
    takerelay();
    leavelobbydialog(app, di_internetinfo);
    leavelobbydialog(app, di_internetspiel);
    hostgame();
  };
  o.closenetdialogs = [this] {
    for (const int32_t d : {di_netzwerkspiel, di_teilnehmen, di_einleiten})
      if (lobbyshown(app, d)) app.closedialog(d);
  };
  o.optiontext = [](int row, int value) { return NetGameInterface::optiontext(row, value); };
}

void Tglapp::startinternet() {
  NetzInterface::TNetz* net = NetzInterface::netz();
  HTTPServer::THTTPServer* http = HTTPServer::httpserver();
  if (!net || !http || net->hosting() || net->client() || lobbybusy) return;
  const LobbyBusy busy(*this);
  net->internet = true;
  net->setownplayer(0, ownnetname().substr(0, 32));
  if (!lobby) {
    lobby = std::make_unique<HTTPServer::TLobbySession>(*http);
    wirelobby();
  }
  // The network game leaves the lobby through the lobby's own step.
  net->leavelobby = [this](int kind) {
    const NetzInterface::TNetz* n = NetzInterface::netz();
    if (lobby) lobby->leavesoon(kind, n && n->relayserver);
  };
  const std::vector<std::string>& params = sys::params();
  HTTPServer::takesettings(*lobby, appshare::productnumber(), params.empty() ? "" : params.front());
  http->internetplay = true;
  http->ownname = ownnetname().substr(0, 32);
  // The game identifier of the game chosen in the menus, as the local search sends it.
  const int game = central::cg().gs.menugame <= 17 ? central::cg().gs.menugame : central::cg().gameid;
  http->gameidf = netdiscovery::identifier(startupword(game));
  // The games of a room are probed on the game port of the settings, where their hosts listen.
  lobby->gameport = netgameport();
  lobbywelcome = false;
  lobbylistshown = false;
  lobby->startconnect();
}

// The host dialog as the lobby's welcome: the server's greeting over the player's name, and
// the private room with its password and its "?".
void Tglapp::showlobbywelcome() {
  const int32_t d = di_einleiten;
  if (!app.diags.valid(d)) return;
  app.setcaption(d, 1, app.gettext("f_internetspiel"));
  setlobbycaption(app, d, i_einllabel, "Name:");
  setlobbycaption(app, d, i_einltext, lobby->view.welcome);
  app.setcaption(d, i_einlname, ownnetname());
  for (const int32_t e : {i_einlprivat, i_einlpwlabel, i_einlpasswort, i_einlfrage}) showlobbyelement(app, d, e, true);
  enablelobbyelement(app, d, i_einlprivat, true);
  lobbywelcome = true;
  app.opendialog(d);
}

// "OK" of the welcome: the name typed becomes the player's name in the room and in the lobby;
// with a private room its password goes into the game's name, and the room's games follow.
void Tglapp::lobbywelcomeok() {
  NetzInterface::TNetz* net = NetzInterface::netz();
  if (!lobby || !net) return;
  const LobbyBusy busy(*this);
  const int32_t d = di_einleiten;
  std::string name = cleanforeign(app.getcaptionraw(d, i_einlname), false);
  if (name.empty() || name == " ") name = "Spieler 1";
  name = name.substr(0, 20);
  const bool privateroom = app.ischecked(d, i_einlprivat) != 0;
  const std::string password = app.getcaptionraw(d, i_einlpasswort);
  lobbywelcome = false;
  app.closedialog(d);
  app.setcaption(di_netzwerkspiel, i_netname, name);
  const int voice = app.gettopindex(d, i_einlvoice);
  if (voice >= 1 && app.haselement(di_netzwerkspiel, i_netvoice)) app.settopindex(di_netzwerkspiel, i_netvoice, voice);
  NetGameInterface::chooseownvoice(*net, std::max(1, voice));
  const std::string own = privateroom ? HTTPServer::privategamename(name, password) : name;
  net->setownplayer(0, name);
  lobby->http().ownname = own.substr(0, 32);
  lobby->privategame = privateroom;
  lobby->privatename = privateroom ? password : "";
  lobby->welcomeok(privateroom);
}

void Tglapp::lobbywelcomeback() {
  if (!lobby) return;
  const LobbyBusy busy(*this);
  lobbywelcome = false;
  app.closedialog(di_einleiten);
  lobby->welcomeback();
}

// The lobby's chosen server, when it is a relay server, carries the games of this session:
// its address and game port, the room as session value B.
bool Tglapp::takerelay() {
  NetzInterface::TNetz* net = NetzInterface::netz();
  const HTTPServer::THTTPServer* http = HTTPServer::httpserver();
  if (!net || !lobby || net->hosting() || net->client()) return false;
  net->relayserver = http && http->lobbytype == 3;
  if (!net->relayserver) return false;
  net->relayhost = lobby->serverurl;
  net->relayport = http->lobbyport;
  net->sessionb = lobby->sessionb;
  net->relayvariant = lobby->variant;
  return true;
}

// A game of the lobby's list: its address goes into the join dialog behind a blank and is
// joined from there; a connection that fails goes back to the list. A relay server's game is
// the relay's game of that number (session value A), joined through the relay.
void Tglapp::lobbyjoin(const std::string& address) {
  leavelobbydialog(app, di_internetspiel);
  NetzInterface::TNetz* net = NetzInterface::netz();
  if (takerelay()) {
    net->sessiona = NetGameInterface::leadingnumber(address);
    joinrelay();
  } else {
    app.setcaption(di_teilnehmen, i_hostip, " " + address);
    joingame();
  }
  if (net && !net->client() && lobby) {
    if (app.haselement(di_teilnehmen, i_joinstatus)) app.setcaption(di_teilnehmen, i_joinstatus, "");
    lobby->directconnectfailed();
  }
}

bool Tglapp::lobbyevent(int32_t x, int32_t y) {
  if (x == di_einleiten && lobbywelcome) {
    if (lobbybusy) return true;
    if (y == i_einlok) lobbywelcomeok();
    else if (y == i_einlzurueck) lobbywelcomeback();
    else if (y == i_einlfrage) app.showmessage(33);
    return true;
  }
  if (x == di_einleiten && y == i_einlfrage) {
    app.showmessage(33);
    return true;
  }
  if (x != di_internetspiel) return false;
  if (!lobby || lobbybusy) return true;
  const LobbyBusy busy(*this);
  const int32_t row = app.haselement(x, i_lobbylist) ? app.element(x, i_lobbylist).SelIndex : 0;
  if (y == i_lobbylist) {
    // A second click on the same row soon after the first acts as the first button.
    const uint64_t t = korvex::clock::now();
    const bool twice = row >= 1 && row == lobbylastrow && t - lobbylastclick <= kLobbyDoubleClickMs;
    lobbylastrow = twice ? 0 : row;
    lobbylastclick = t;
    lobby->select(row - 1);
    lobbyshownsel = row - 1;
    if (twice) lobby->onlobbybutton(1);
    return true;
  }
  lobby->select(row - 1);
  lobbyshownsel = row - 1;
  if (y == i_lobbyback) {
    lobby->goback();
  } else {
    for (int b = 1; b <= 3; ++b)
      if (y == i_lobbybutton[size_t(b - 1)]) lobby->onlobbybutton(b);
  }
  return true;
}

// What the session keeps, into the window's dialogs: closings first, so that a dialog opened
// afterwards stands on top.
void Tglapp::showlobby() {
  const HTTPServer::TLobbyView& v = lobby->view;
  // The progress panel.
  if (!v.progressopen) leavelobbydialog(app, di_internetinfo);
  // The welcome closes when the session left it.
  if (lobbywelcome && lobby->state() != 3) {
    lobbywelcome = false;
    leavelobbydialog(app, di_einleiten);
  }
  const int32_t d = di_internetspiel;
  // A network session of this program (its room, its game) keeps the lobby dialog away.
  const NetzInterface::TNetz* net = NetzInterface::netz();
  const bool room = netroom.open || lobbyshown(app, di_netzwerkspiel) || (net && (net->hosting() || net->client()));
  const bool wantlist = v.open && !room;
  if (!wantlist) leavelobbydialog(app, d);
  // The lobby dialog closed under the session (not by its way back): network event 8, which
  // the network object leaves to the program, brings the session's list back, and the dialog
  // opens again below.
  if (wantlist && lobbylistshown && !lobbyshown(app, d) && net && !lobbybusy) {
    lobbylistshown = false;
    const LobbyBusy busy(*this);
    netevent(8, "");
  }
  setlobbycaption(app, d, i_lobbytext, v.header);
  if (app.haselement(d, i_lobbylist)) {
    const korvex::TKVXElement& list = app.element(d, i_lobbylist);
    bool same = list.Stringscount == int(v.rows.size());
    for (size_t i = 0; same && i < v.rows.size(); ++i) same = app.getstring(d, i_lobbylist, int(i + 1)) == lobbylistrow(v.rows[i]);
    if (!same) {
      app.clearlist(d, i_lobbylist, 1);
      const int32_t saved = app.seldialog;
      app.selectdialog(d);
      for (const std::string& r : v.rows) app.addstring(i_lobbylist, lobbylistrow(r), 0);
      app.selectdialog(saved);
      app.settopindex(d, i_lobbylist, 0);
      lobbyshownsel = -2;
    }
    if (v.selected != lobbyshownsel) {
      app.element(d, i_lobbylist).SelIndex = int16_t(v.selected + 1);
      lobbyshownsel = v.selected;
    }
  }
  for (size_t b = 0; b < 3; ++b) {
    setlobbycaption(app, d, i_lobbybutton[b], v.button[b]);
    showlobbyelement(app, d, i_lobbybutton[b], v.buttonshown[b]);
    enablelobbyelement(app, d, i_lobbybutton[b], v.buttonenabled[b]);
  }
  // The password of a private room is typed only while its check box is ticked.
  if (lobbywelcome) {
    lobby->privategame = app.ischecked(di_einleiten, i_einlprivat) != 0;
    enablelobbyelement(app, di_einleiten, i_einlpwlabel, v.privateenabled);
    enablelobbyelement(app, di_einleiten, i_einlpasswort, v.privateenabled);
  }
  if (v.welcomeopen && lobby->state() == 3 && !lobbywelcome && !v.progressopen) showlobbywelcome();
  if (wantlist && !lobbyshown(app, d)) app.opendialog(d);
  lobbylistshown = wantlist && lobbyshown(app, d);
  if (v.progressopen) {
    setlobbycaption(app, di_internetinfo, i_lobbyinfo, v.progress);
    if (!lobbyshown(app, di_internetinfo)) app.opendialog(di_internetinfo);
  }
}

void Tglapp::lobbyframe() {
  if (!lobby) return;
  showlobby();
  // Return in the lobby's list acts as its first button.
  if (app.curdialog == di_internetspiel)
    app.setreturnkeyhandler([this](int, int) { lobbyevent(di_internetspiel, i_lobbybutton[0]); });
  if (lobbybusy) return;
  const LobbyBusy busy(*this);
  lobby->perframe();
  // The game offered or joined here ended before it began (the room was left, the host
  // closed it, the connection failed): the room's games show again, without the own offer.
  NetzInterface::TNetz* net = NetzInterface::netz();
  const int32_t s = lobby->state();
  if (net && (s == 6 || s == 7) && !net->hosting() && !net->client() && !netroom.open) lobby->goback();
}

}  // namespace Unit1
