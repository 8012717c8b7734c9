// The way into a network game in the window: "Netzwerkspiel" of the new-game menu, the network
// menu, the host dialog ("Einleiten", "OK") and the join dialog ("Teilnehmen", "Verbinden"),
// the game room that shows the room's model (net/netroom.h) and hands the player's clicks to
// it, and the chat line of a running game.
#include <algorithm>
#include <string>
#include <tuple>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/netport.h"
#include "framework/korvex.h"
#include "net/netgameinterface.h"
#include "net/netsetup.h"
#include "net/netz.h"
#include "platform/sys/appshare.h"
#include "platform/sys/keysys.h"
#include "shell/appshare_ui.h"
#include "shell/glapp.h"
#include "shell/unit1.h"

namespace Unit1 {

using korvex::TKVXApplication;

namespace {

constexpr int kDefaultPort = 1234;

// The game whose menus are open.
int menugame() {
  const int g = central::cg().gs.menugame;
  return g >= 0 && g <= 17 ? g : central::cg().gameid;
}

bool shown(const TKVXApplication& app, int32_t d) { return app.diags.valid(d) && app.dialog(d).visible != 0; }

// Element changes only when they change something, so that nothing fades again each frame.
void show(TKVXApplication& app, int32_t d, int32_t e, bool on) {
  if (!app.haselement(d, e) || (app.element(d, e).visible != 0) == on) return;
  showtree(app, d, e, on ? 1 : 0);
}

void caption(TKVXApplication& app, int32_t d, int32_t e, const std::string& text) {
  if (app.haselement(d, e) && app.getcaptionraw(d, e) != text) app.setcaption(d, e, text);
}

void enable(TKVXApplication& app, int32_t d, int32_t e, bool on) {
  if (!app.haselement(d, e) || (app.element(d, e).enabled != 0) == on) return;
  app.setenabled(d, e, on ? 1 : 0);
  const korvex::TKVXElement& el = app.element(d, e);
  for (int i = 1; i <= el.childcount; ++i)
    if (app.haselement(d, el.child(i))) app.setenabled(d, el.child(i), on ? 1 : 0);
}

// A selector moved to row `y` with its arrows and value text.
void placeselector(TKVXApplication& app, int32_t d, int32_t e, int32_t y) {
  if (!app.haselement(d, e)) return;
  korvex::TKVXElement& el = app.element(d, e);
  const int dy = y - el.y;
  if (dy == 0) return;
  el.y = int16_t(y);
  for (int i = 1; i <= el.childcount; ++i)
    if (app.haselement(d, el.child(i))) app.element(d, el.child(i)).y = int16_t(app.element(d, el.child(i)).y + dy);
}

// A selector's entries, set again only when they differ; then its value.
void fillselector(TKVXApplication& app, int32_t d, int32_t e, const std::vector<std::string>& values, int value) {
  if (!app.haselement(d, e)) return;
  bool same = app.element(d, e).Stringscount == int(values.size());
  for (size_t i = 0; same && i < values.size(); ++i) same = app.getstring(d, e, int(i + 1)) == values[i];
  if (!same) {
    app.clearlist(d, e, 1);
    const int32_t saved = app.seldialog;
    app.selectdialog(d);
    for (const std::string& v : values) app.addstring(e, v, 0);
    app.selectdialog(saved);
  }
  if (value >= 1 && value <= int(values.size()) && app.gettopindex(d, e) != value) app.settopindex(d, e, value);
}

// The voice selector or its value box.
bool isvoiceselector(const TKVXApplication& app, int32_t d, int32_t selector, int32_t y) {
  if (!app.haselement(d, selector)) return false;
  if (y == selector) return true;
  const korvex::TKVXElement& el = app.element(d, selector);
  for (int i = 1; i <= el.childcount; ++i)
    if (el.child(i) == y) return true;
  return false;
}

// "host" or "host:port" (the port of the settings when none is typed).
void splitaddress(const std::string& text, int fallback, std::string& host, int& port) {
  host = text;
  port = fallback;
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || text.find(':') != colon) return;
  const std::string digits = text.substr(colon + 1);
  if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return;
  const int p = std::stoi(digits);
  if (p < 1 || p > 65535) return;
  host = text.substr(0, colon);
  port = p;
}

// A port of the settings file (`key`), else `fallback`.
int settingsport(const char* key = "netport", int fallback = kDefaultPort) {
  const std::string v = keysys::readregvalue(key, appshare::productnumber());
  if (v.empty() || v.size() > 5 || v.find_first_not_of("0123456789") != std::string::npos) return fallback;
  const int p = std::stoi(v);
  return p >= 1 && p <= 65535 ? p : fallback;
}

// The network object set up for the game of the menus.
NetzInterface::TNetz* preparenet() {
  NetzInterface::TNetz* net = NetzInterface::netz();
  if (!net || net->hosting() || net->client()) return nullptr;
  const int g = menugame();
  central::cg().gameid = uint8_t(g);
  net->gameidf = std::string("schaf") + startupword(g);
  net->port = settingsport();
  // The host listens where the settings say ("netbind"), on every interface when they say
  // nothing.
  net->bindaddress = keysys::readregvalue("netbind", appshare::productnumber());
  // The search for offered games: the hosts' UDP port ("netudphost"), the searchers'
  // ("netudpsearch"), where the query goes ("netsearch": a host; nothing, every interface's
  // broadcast address) and the hosts a TCP scan tries ("netscanhosts"; nothing, the own
  // subnet's neighbours).
  net->discovery.gameidf = netdiscovery::identifier(startupword(g));
  net->discovery.hostport = settingsport("netudphost", netdiscovery::kHostPort);
  net->discovery.searchport = settingsport("netudpsearch", netdiscovery::kSearchPort);
  net->discovery.target = keysys::readregvalue("netsearch", appshare::productnumber());
  net->discovery.scanhosts = keysys::readregvalue("netscanhosts", appshare::productnumber());
  return net;
}

}  // namespace

std::string Tglapp::ownnetname() {
  std::string own = app.getcaptionraw(di_netzwerkspiel, i_netname);
  const int g = menugame();
  const int32_t options = di_spieloptionen[size_t(g)], field = i_name[size_t(g)];
  // The room's name field starts with the player's name of the game's options.
  if ((own.empty() || own == "Spieler 1") && app.haselement(options, field) && !app.getcaptionraw(options, field).empty()) {
    own = app.getcaptionraw(options, field).substr(0, 20);
    app.setcaption(di_netzwerkspiel, i_netname, own);
  }
  return own.empty() ? "Spieler 1" : own;
}

int Tglapp::netgameport() const { return settingsport(); }

bool Tglapp::networkpossible() const { return !central::gamehooks(menugame()).netrows.empty(); }

void Tglapp::openhostdialog() {
  const int32_t d = di_einleiten;
  if (!app.diags.valid(d)) return;
  const std::string own = ownnetname();
  app.setcaption(d, i_einlname, own.substr(0, 21) + app.gettext("f_sspiel"));
  app.setcaption(d, 1, app.gettext("f_einl1") + NetGameInterface::nettitle() + app.gettext("f_einl2"));
  // The lobby's welcome may have used the dialog before: its own labels back, no private room.
  caption(app, d, i_einllabel, "Spielname:");
  caption(app, d, i_einltext, app.gettext("f_bittespielname"));
  for (const int32_t e : {i_einlprivat, i_einlpwlabel, i_einlpasswort, i_einlfrage}) show(app, d, e, false);
  lobbywelcome = false;
  app.opendialog(d);
}

void Tglapp::hostgame() {
  NetzInterface::TNetz* net = preparenet();
  if (!net) return;
  const std::string own = ownnetname();
  // Over a relay server the relay gives the number.
  net->setownplayer(net->relayserver ? 0 : 1, own.substr(0, 32));
  std::string title = app.getcaptionraw(di_einleiten, i_einlname);
  if (title.empty()) title = own;
  app.closedialog(di_einleiten);
  // The voice chosen in the host dialog is the room's.
  const int voice = app.gettopindex(di_einleiten, i_einlvoice);
  if (voice >= 1 && app.haselement(di_netzwerkspiel, i_netvoice)) app.settopindex(di_netzwerkspiel, i_netvoice, voice);
  if (!NetGameInterface::joingame(*net, cleanforeign(title, false).substr(0, 32))) return;
  wirenetgame(*net);
  netroom.ready = false;
  app.setchecked(di_netzwerkspiel, i_netbereit, 0);
  NetGameInterface::refreshnetdialog(*net, netroom, true, true);
  preparenetdialog();
  shownetroom();
  app.opendialog(di_netzwerkspiel);
}

void Tglapp::joingame() {
  const int32_t d = di_teilnehmen;
  std::string text = app.getcaptionraw(d, i_hostip);
  // A game chosen from the list comes with a blank in front.
  if (!text.empty() && text[0] == ' ') {
    text.erase(0, 1);
    app.setcaption(d, i_hostip, "");
  }
  if (text.empty()) {
    if (!netsearching && preparenet()) searchnetgames();
    return;
  }
  NetzInterface::TNetz* net = preparenet();
  if (!net) return;
  caption(app, d, i_joinstatus, app.gettext("f_verbinde"));
  netroom.ready = false;
  app.setchecked(di_netzwerkspiel, i_netbereit, 0);
  const std::string own = ownnetname();
  net->setownplayer(0, own.substr(0, 32));
  std::string host;
  int port = net->port;
  splitaddress(text, net->port, host, port);
  wirenetgame(*net);
  if (!net->connectclient(port, host, false)) {
    caption(app, d, i_joinstatus, "");
    net->showerror(101);
  }
}

void Tglapp::joinrelay() {
  NetzInterface::TNetz* net = preparenet();
  if (!net) return;
  netroom.ready = false;
  app.setchecked(di_netzwerkspiel, i_netbereit, 0);
  net->setownplayer(0, ownnetname().substr(0, 32));
  wirenetgame(*net);
  // Accepted by the relay, the room opens (network event 1).
  if (!net->connectclient(net->relayport, net->relayhost, false)) app.showmessage(27);
}

void Tglapp::netevent(int code, const std::string& text) {
  NetzInterface::TNetz* net = NetzInterface::netz();
  if (!net) return;
  NetGameInterface::roomevent(*net, netroom, code);
  if (code == 26) netwarning(NetGameInterface::leadingnumber(text));
  if (code == 7) nethostgone();
  if (code == 14) netconnectionlost();
  if (code == 8 && lobby) lobby->dialogclosed();
  if (code == 1 && netroom.open) {
    // Accepted by the host: the room opens over the join dialog.
    caption(app, di_teilnehmen, i_joinstatus, "");
    if (shown(app, di_teilnehmen)) app.closedialog(di_teilnehmen);
    preparenetdialog();
    shownetroom();
    app.opendialog(di_netzwerkspiel);
  }
}

void Tglapp::shownetroom() {
  const int32_t d = di_netzwerkspiel;
  NetzInterface::TNetz* net = NetzInterface::netz();
  if (!net || !app.diags.valid(d)) return;
  const NetGameInterface::TNetRoom& room = netroom;
  const bool doko = isdoppelkopf(*this);
  caption(app, d, 1, NetGameInterface::nettitle());
  for (int k = 1; k <= 9; ++k) {
    const NetGameInterface::TRoomRow& row = room.rows[size_t(k)];
    const int32_t label = i_netregelzeile[size_t(k)], sel = i_regel[size_t(k)];
    // Doppelkopf's rows 4..9 give way to the buttons of its rules copy.
    const bool on = row.visible && !(doko && k >= 4);
    caption(app, d, label, row.title);
    show(app, d, label, on);
    if (app.haselement(d, label)) app.element(d, label).y = int16_t(row.labeltop);
    placeselector(app, d, sel, row.selectortop);
    fillselector(app, d, sel, row.values, net->rows[size_t(k)]);
    show(app, d, sel, on);
    enable(app, d, sel, row.enabled && room.optionsenabled);
  }
  for (int i = 1; i <= 8; ++i) {
    const NetGameInterface::TRoomSeat& seat = room.seats[size_t(i)];
    // The name with its ready mark after it (the symbol font's tick or ring).
    caption(app, d, i_seatname[size_t(i)], NetGameInterface::seatcaption(seat.text));
    show(app, d, i_seatname[size_t(i)], !seat.text.empty());
    show(app, d, i_seattype[size_t(i)], seat.kindshown);
    if (seat.kindshown && app.gettopindex(d, i_seattype[size_t(i)]) != seat.kind) app.settopindex(d, i_seattype[size_t(i)], seat.kind);
    enable(app, d, i_seattype[size_t(i)], room.optionsenabled);
    show(app, d, i_seatlevel[size_t(i)], seat.strengthshown);
    // A computer seat plays "Normal" until the host chooses otherwise.
    if (seat.strengthshown && net->isactinghost() && (net->slot(i).strength < 1 || net->slot(i).strength > 3))
      net->slot(i).strength = 2;
    if (seat.strengthshown) {
      const int level = std::clamp(int(net->slot(i).strength), 1, 3);
      if (app.gettopindex(d, i_seatlevel[size_t(i)]) != level) app.settopindex(d, i_seatlevel[size_t(i)], level);
    }
    enable(app, d, i_seatlevel[size_t(i)], room.optionsenabled);
    show(app, d, i_removeplayer[size_t(i)], seat.kickvisible);
  }
  show(app, d, i_netstart, room.startvisible);
  enable(app, d, i_netstart, room.startenabled);
  enable(app, d, i_netabbruch, room.abortenabled);
  enable(app, d, i_netbereit, room.readyenabled);
  enable(app, d, i_netname, room.nameenabled);
  enable(app, d, i_netvoice, room.nameenabled);
  show(app, d, i_netip, room.ipvisible);
  enable(app, d, i_netip, room.ipenabled);
  caption(app, d, i_netinfo, room.info);
  show(app, d, i_netinfo, room.infovisible);
  if (app.haselement(d, i_netbereit) && (app.ischecked(d, i_netbereit) != 0) != room.ready)
    app.setchecked(d, i_netbereit, room.ready ? 1 : 0);
  // The chat list: the model's rows, the newest at the bottom.
  if (app.haselement(d, i_chatlist)) {
    const korvex::TKVXElement& list = app.element(d, i_chatlist);
    bool same = list.Stringscount == int(room.chat.size());
    if (same && !room.chat.empty()) same = app.getstring(d, i_chatlist, list.Stringscount) == room.chat.back();
    if (!same) {
      app.clearlist(d, i_chatlist, 1);
      const int32_t saved = app.seldialog;
      app.selectdialog(d);
      for (const std::string& line : room.chat) app.addstring(i_chatlist, cleanforeign(line, false), 0);
      app.selectdialog(saved);
      // The list shows five rows: the last five.
      app.settopindex(d, i_chatlist, std::max(0, int(room.chat.size()) - 5));
    }
  }
}

void Tglapp::readnetroom() {
  const int32_t d = di_netzwerkspiel;
  NetzInterface::TNetz* net = NetzInterface::netz();
  if (!net || !app.diags.valid(d)) return;
  NetGameInterface::TNetRoom& room = netroom;
  for (int k = 1; k <= 9; ++k) {
    const NetGameInterface::TRoomRow& row = room.rows[size_t(k)];
    if (!row.visible || !row.enabled || !room.optionsenabled) continue;
    const int v = app.gettopindex(d, i_regel[size_t(k)]);
    if (v >= 1 && v != net->rows[size_t(k)]) NetGameInterface::setrow(*net, room, k, v);
  }
  for (int i = 1; i <= 8 && room.optionsenabled; ++i) {
    const NetGameInterface::TRoomSeat& seat = room.seats[size_t(i)];
    if (seat.kindshown) {
      const int kind = app.gettopindex(d, i_seattype[size_t(i)]);
      if (kind != seat.kind) NetGameInterface::setseatkind(*net, room, i, kind);
    }
    if (room.seats[size_t(i)].strengthshown) {
      const int level = app.gettopindex(d, i_seatlevel[size_t(i)]);
      if (level >= 1 && level <= 3 && level != net->slot(i).strength) {
        net->slot(i).strength = uint8_t(level);
        net->sendgameinfo();
      }
    }
  }
  const bool ready = app.ischecked(d, i_netbereit) != 0;
  if (ready != room.ready) NetGameInterface::setready(*net, room, ready);
  const std::string name = app.getcaptionraw(d, i_netname);
  const int own = net->ownplayer();
  if (!name.empty() && own >= 1 && own <= 8 && name != net->slot(own).name) NetGameInterface::setownname(*net, room, name);
}

bool Tglapp::netdialogevent(int32_t x, int32_t y) {
  constexpr int kBack = 2;
  NetzInterface::TNetz* net = NetzInterface::netz();
  if (lobbyevent(x, y)) return true;
  if (x == di_neuesspiel && y == i_ns_netzwerk) {
    if (net && !net->hosting() && !net->client()) net->internet = net->relayserver = false;
    if (networkpossible()) app.opendialog(di_netzmenu);
    return true;
  }
  if (x == di_neuesspiel && y == i_ns_internet) {
    if (internetpossible()) startinternet();
    return true;
  }
  if (x == di_netzmenu) {
    if (y == kBack) app.closedialog(x);
    else if (y == i_nm_einleiten) openhostdialog();
    else if (y == i_nm_teilnehmen) {
      caption(app, di_teilnehmen, i_joinstatus, "");
      app.opendialog(di_teilnehmen);
    }
    return true;
  }
  if (x == di_einleiten) {
    if (y == i_einlzurueck) app.closedialog(x);
    else if (y == i_einlok) hostgame();
    return true;
  }
  if (x == di_teilnehmen) {
    if (y == kBack) {
      netsearchcancel = true;
      app.closedialog(x);
    } else if (y == i_verbinden) {
      joingame();
    }
    return true;
  }
  if (x == di_netzspiele) return netgamelistevent(y);
  if (x == di_message && isnetgameorended()) {
    netmessagecontinue();
    return true;
  }
  if (x == di_chatpanel) {
    if (y == i_chatpanelsend && net) {
      const std::string text = app.getcaptionraw(x, i_chatpanelline);
      app.setcaption(x, i_chatpanelline, "");
      const NetGameInterface::TChatWord word = NetGameInterface::sendchatinput(*net, text, developermode());
      if (word == NetGameInterface::TChatWord::quit) app.requestquit();
      // A line sent closes the chat line; the game goes on.
      if (word != NetGameInterface::TChatWord::none) app.hidedialog(x);
    } else if (y == i_chatpanelclose) {
      closechatline();
    }
    return true;
  }
  if (x != di_netzwerkspiel) return false;
  if (!net) return true;
  NetGameInterface::TNetRoom& room = netroom;
  if (y == i_chatsend) {
    const std::string text = app.getcaptionraw(x, i_chatline);
    app.setcaption(x, i_chatline, "");
    if (NetGameInterface::sendchatinput(*net, text, developermode()) == NetGameInterface::TChatWord::quit)
      app.requestquit();
  } else if (y == i_netstart) {
    NetGameInterface::pressstart(*net, room);
  } else if (y == i_netabbruch) {
    NetGameInterface::pressabort(*net, room);
  } else if (isvoiceselector(app, x, i_netvoice, y)) {
    // A new voice from the chosen group; the others hear it from the next game on.
    NetGameInterface::chooseownvoice(*net, std::max(1, app.gettopindex(x, i_netvoice)));
    net->sendplayerinfo(false, 0);
  } else if (y == i_netip) {
    app.messagebox(NetGameInterface::addresstext(*net), "IP", korvex::mb_ok);
  } else if ((y == i_netregeln || y == i_netextra) && isdoppelkopf(*this)) {
    doko_neuRegelCheck(y == i_netregeln ? 3 : 4);
  } else {
    for (int i = 1; i <= 8; ++i)
      if (y == i_removeplayer[size_t(i)]) {
        NetGameInterface::kickseat(*net, room, i);
        shownetroom();
        return true;
      }
    readnetroom();
  }
  shownetroom();
  return true;
}

void Tglapp::openchatline() {
  if (!app.diags.valid(di_chatpanel)) return;
  app.showdialog(di_chatpanel);
  // The typed characters go into the chat line.
  app.dialog(di_chatpanel).focuselement = i_chatpanelline;
  if (central::netport()) central::netport()->openchatinput();
}

void Tglapp::closechatline() {
  if (app.diags.valid(di_chatpanel) && app.dialog(di_chatpanel).visible) app.hidedialog(di_chatpanel);
}

bool Tglapp::netchatenter() {
  for (const auto& [d, line, send] : {std::tuple{di_chatpanel, i_chatpanelline, i_chatpanelsend},
                                      std::tuple{di_netzwerkspiel, i_chatline, i_chatsend}}) {
    if (!shown(app, d) || app.diags.activedialog != d || app.dialog(d).focuselement != line) continue;
    netdialogevent(d, send);
    return true;
  }
  return false;
}

void Tglapp::netroomframe() {
  // "Netzwerkspiel" of the new-game menu: for a game with network rules.
  // "Internetspiel" as well, while a lobby client is there.
  for (const auto& [e, on] : {std::pair{i_ns_netzwerk, networkpossible()}, std::pair{i_ns_internet, internetpossible()}}) {
    if (!shown(app, di_neuesspiel) || !app.haselement(di_neuesspiel, e)) continue;
    if ((app.element(di_neuesspiel, e).enabled != 0) != on) {
      app.setenabled(di_neuesspiel, e, on ? 1 : 0);
      app.sethint(di_neuesspiel, e, on ? "" : app.gettext("f_notinthisbuild"), 0);
    }
  }
  lobbyframe();
  NetzInterface::TNetz* net = NetzInterface::netz();
  const int32_t d = di_netzwerkspiel;
  if (!net || !app.diags.valid(d)) return;
  // While a network session runs, a window in the background keeps its full pace: the other
  // programs wait for its answers.
  const bool session = net->hosting() || net->client();
  if (session != netthrottleoff_) {
    app.nothrottle = session ? 1 : 0;
    netthrottleoff_ = session;
  }
  if (netroom.open && net->connstate() <= 1 && (net->hosting() || net->client())) {
    NetGameInterface::roomframe(*net, netroom);
    shownetroom();
    return;
  }
  // The game began: the table takes over from the menus, as for a game on this machine (the
  // network start has set the game up already).
  if (netroom.open && net->connstate() == 2 && net->rulesfixed && central::screenmode() == 0) {
    if (app.hinton) app.leaveelement(app.hintdialog, app.hintelement);
    for (const int32_t m : {di_netzwerkspiel, di_netzmenu, di_neuesspiel, di_gamemenu, di_hauptmenu, di_extras})
      if (shown(app, m)) app.hidedialog(m);
    central::cg().setmenubutton(1);
    central::leavevariants();
    central::cg().settutorial(false);
  }
  // The room closes when the program left it, lost its connection or the game began.
  if (shown(app, d)) app.closedialog(d);
  netroom.open = netroom.open && net->connstate() <= 1 && (net->hosting() || net->client());
}

}  // namespace Unit1
