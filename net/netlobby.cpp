// The lobby session's state machine: the connect procedure over the server list, the welcome,
// the rooms, a room's games with the host probe, offering and joining a game, going back and
// the background refresh.
#include "net/netlobby.h"

#include "framework/kvxtextlayout.h"
#include "net/netlobbycodes.h"
#include "net/netscan.h"
#include "net/netz.h"
#include "platform/sys/appshare.h"
#include "platform/sys/clock.h"
#include "platform/sys/keysys.h"

namespace HTTPServer {

namespace {

// A text from a lobby as the window may show it.
std::string clean(const std::string& t) { return korvex::plaincaption(t); }

// When `c` does not occur, `find` gives npos and the whole text comes back: "Name/Z1" cut at "/"
// gives "Name", while "Name" stays as it is.
std::string upto(const std::string& t, char c) { return t.substr(0, t.find(c)); }

bool isrelay(const THTTPServer& h) { return h.lobbytype == 3; }

}  // namespace

// The callback stored in `http_` captures this session, so the session must not move, and `http`
// has to outlive it because the destructor writes to it again.
TLobbySession::TLobbySession(THTTPServer& http) : http_(http) {
  http_.progress = [this](const std::string& t, bool open) {
    if (open)
      setprogress(t);
    else
      hideprogress();
  };
}

TLobbySession::~TLobbySession() { http_.progress = nullptr; }

std::string TLobbySession::text(const std::string& key) const { return outside.text ? outside.text(key) : key; }

void TLobbySession::setprogress(const std::string& t) {
  // An empty text changes nothing: a progress text already on show stays, open or closed.
  if (t.empty()) return;
  view.progress = t;
  view.progressopen = true;
}

void TLobbySession::hideprogress() { view.progressopen = false; }

// An empty key hides and disables its button, a filled one shows and enables it. Callers that want
// a shown but disabled button must clear `buttonenabled` after this call, as `showgames` does.
void TLobbySession::setbuttons(const std::string& b1, const std::string& b2, const std::string& b3) {
  const std::string* b[] = {&b1, &b2, &b3};
  for (int i = 0; i < 3; ++i) {
    view.button[i] = b[i]->empty() ? "" : text(*b[i]);
    view.buttonshown[i] = !b[i]->empty();
    view.buttonenabled[i] = !b[i]->empty();
  }
}

// The markers are found anywhere in the parameter, and the address is all that follows: 11 and 7
// are the lengths of "serverlist:" and "server:". With both markers present "serverlist:" wins.
void TLobbySession::takecommandline(const std::string& param) {
  if (const size_t at = param.find("serverlist:"); at != std::string::npos) {
    http_.serverlisturl = param.substr(at + 11);
    singleserver = false;
  } else if (const size_t at = param.find("server:"); at != std::string::npos) {
    http_.serverlisturl = param.substr(at + 7);
    singleserver = true;
  }
}

void takesettings(TLobbySession& session, int productnumber, const std::string& firstparam) {
  const std::string list = keysys::readregvalue("lobbyserverlist", productnumber);
  session.http().serverlisturl = list.empty() ? kTestLobbyList : list;
  session.singleserver = false;
  // Just the presence of "counterhost" counts, its value is not used. An empty `counterurl` keeps
  // `connectlobby` from sending the counter request.
  const bool counter = !keysys::readregvalue("counterhost", productnumber).empty();
  session.counterurl = counter ? appshare::counterurl(productnumber + 50000) : "";
  // Comes last so that the program's parameter overrides the stored list address and the
  // `singleserver` value set above.
  session.takecommandline(firstparam);
}

// --- the connect procedure ------------------------------------------------------------------

void TLobbySession::connectlobby() {
  banned = false;
  ownplayername.clear();
  owngame = false;
  // State 2 marks a connect still undecided. `chooseserver` moves it on, so finding 2 again after
  // the loop means that no entry was chosen.
  http_.setstate(2);
  http_.lobbytype = 0;
  notice.clear();
  std::string list;
  if (singleserver) {
    // Builds a one-record list so that a single server takes the same path as a listed one: type 3
    // (relay), refresh interval 9, port 60, and the address again as its name. An address like
    // "host:8080" has its port 60 replaced by 8080 in `splitaddresses`.
    list = http_.serverlisturl + "|3|9|60|" + http_.serverlisturl + "|#";
  } else {
    setprogress(text("f_verbindenhaupt"));
    std::string ignored;
    if (!counterurl.empty()) http_.request(counterurl, checkid::counter, ignored, 1);
    if (!http_.serverlisturl.empty())
      http_.request(http_.serverlisturl + "?ACTION=GET_SERVERLIST", checkid::serverlist, list, 1);
  }
  parselist(servers, list, sys::ticks());
  // Has to run before the loop, since `tryentry` asks `text1` as the address and hands `c` on as
  // the port.
  splitaddresses();
  for (const TLobbyServer& entry : servers.entries)
    if (tryentry(entry)) break;
  if (http_.state() == 2) noserver();
}

// "host:port" without "http" becomes the host and the port; a port that is not a number stops
// the splitting for the entries after it.
void TLobbySession::splitaddresses() {
  for (TLobbyServer& e : servers.entries) {
    if (e.text1.rfind("http", 0) == 0) continue;
    const size_t colon = e.text1.find(':');
    if (colon == std::string::npos) continue;
    const std::string port = e.text1.substr(colon + 1);
    // The length test comes before `stoi`: at most five digits reach it, so it can neither throw
    // nor overflow. "host:70000" passes the digit tests and fails the range; entries split before
    // it keep their ports.
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(port) < 1 || std::stoi(port) > 65535)
      return;
    e.text1 = e.text1.substr(0, colon);
    e.c = e.d = std::stoi(port);
  }
}

// Tries one entry of the server list: true when it was chosen.
bool TLobbySession::tryentry(const TLobbyServer& entry) {
  // Set even if the entry is then refused: `noserver` reads the type of the last entry tried to
  // decide whether its message is shown.
  http_.lobbytype = entry.a;
  refreshinterval = entry.b;
  const bool lobby = entry.a >= 0 && entry.a <= 3;
  if (lobby) setprogress(text("f_verbindenmit") + clean(upto(entry.text2, '/')) + "...");
  http_.lobbyport = entry.c;
  bool chosen = false;
  // Types 10 and 20 are not asked over the network; their B field works as a switch. With 11 the
  // entry is chosen and ends the search, so lobbies listed after it are not tried; with 10 it is
  // passed over.
  if (entry.a == 10 || entry.a == 20)
    chosen = entry.b > 10;
  else if (lobby)
    chosen = getstate(entry.text1, entry.a);
  if (!chosen) return false;
  chooseserver(entry);
  if (lobby) hideprogress();
  afterchoice(entry);
  return true;
}

void TLobbySession::chooseserver(const TLobbyServer& entry) {
  serverurl = entry.text1;
  servername = entry.text2;
  optiontext.clear();
  // The name is split at its first "/": "Name/Z1" gives the name "Name" and the option codes "Z1",
  // which `forcedvaluemissing` reads later.
  if (const size_t slash = servername.find('/'); slash != std::string::npos) {
    optiontext = servername.substr(slash + 1);
    servername = servername.substr(0, slash);
  }
  servername = clean(servername);
  // The variant is the last decimal digit of D, which holds the port as well: port 8873 gives
  // variant 3.
  variant = entry.d % 10;
  http_.lobbyport = entry.c;
  lastrefresh = sys::ticks();
  // A passing value that ends state 2; `afterchoice` replaces it with 3 for a lobby or 0 for a
  // notice or an update offer.
  http_.setstate(4);
}

void TLobbySession::afterchoice(const TLobbyServer& entry) {
  if (entry.a == 10) {
    http_.setstate(0);
    if (outside.messagebox) outside.messagebox(text("f_internetspiel"), servername);
  } else if (entry.a == 20) {
    http_.setstate(0);
    // An update offer opens nothing by itself: only after Yes, and only a web address.
    const bool yes = outside.askyesno && outside.askyesno(text("f_internetspiel"), servername);
    // The program quits only when the opener reports success, so a refused address or a failed
    // start leaves it running.
    if (yes && openableaddress(entry.text1)) {
      const bool opened = outside.openurl ? outside.openurl(entry.text1) : desktopopen(entry.text1);
      if (opened && outside.quit) outside.quit();
    }
  } else if (entry.a <= 3) {
    previousstate = 2;
    http_.setstate(3);
    // A server tried earlier in the list may have answered BANNED; that must not stick to the one
    // chosen now.
    banned = false;
    showwelcome();
  }
}

void TLobbySession::showwelcome() {
  view.welcome = text("f_willkommen") + servername + "\".";
  if (notice.empty())
    view.welcome += "\r" + text("f_spielernamen");
  else
    view.welcome += " \r" + clean(notice) + "\r" + text("f_spielernamen");
  view.welcomeopen = true;
}

void TLobbySession::noserver() {
  // The order sets the priority: a ban reported by any server tried comes before a notice marked
  // "!", and that before the general message.
  if (banned) {
    hideprogress();
    if (outside.askmessage && outside.askmessage(39) && outside.openhelp) outside.openhelp("eula");
  } else if (!notice.empty() && notice[0] == '!') {
    hideprogress();
    if (outside.messagebox) outside.messagebox(text("f_internetspiel"), clean(notice.substr(1)));
  } else {
    hideprogress();
    // Nobody answered: the box names the server list asked, so that the player knows
    // which setting leads to a lobby.
    if (http_.lobbytype != 10 && http_.lobbytype != 20 && outside.message) outside.message(28, http_.serverlisturl);
  }
  http_.setstate(0);
}

bool TLobbySession::getstate(const std::string& address, int32_t type) {
  http_.lobbytype = type;
  std::string answer;
  http_.request(address + "?ACTION=GET_STATE", checkid::state, answer, 1);
  // Only the exact answer "OK" makes a server usable, and a leading "*" in the notice overrules
  // even that. The "*" is cut off, so "*!Closed" becomes "!Closed", which `noserver` then shows as
  // a box without its "!".
  bool usable = answer == "OK";
  if (answer == "BANNED") banned = true;
  getstate2(address, notice);
  if (!notice.empty() && notice[0] == '*') {
    notice.erase(0, 1);
    usable = false;
  }
  return usable;
}

void TLobbySession::getstate2(const std::string& address, std::string& out) {
  http_.request(address + "?ACTION=GET_STATE2" + http_.stateparams(), checkid::state2, out, 1);
}

// --- the welcome ----------------------------------------------------------------------------

void TLobbySession::welcomeok(bool privateroom) {
  // Confirming again, or after the session was closed, does nothing, as the state is no longer 3.
  if (http_.state() != 3) return;
  view.welcomeopen = false;
  http_.setstate(4);
  // Read in the foreground so that the list is there before `enterroom(0)`, which does nothing
  // without a valid one.
  requestrooms(false);
  if (privateroom)
    enterroom(0);
  else
    showrooms(true);
}

void TLobbySession::welcomeback() {
  view.welcomeopen = false;
  if (http_.state() == 3) closeconnection(false, "");
}

// --- rooms and games ------------------------------------------------------------------------

// One list request: in the background on channel 2 (only while the lobby is idle) with the
// header showing `headertext`, otherwise on channel 1 with the progress text. The list is
// read only from an answered request; false when none went out or none came back.
bool TLobbySession::listrequest(const std::string& query, int32_t id, bool background, const std::string& headertext,
                                const std::string& progresstext, TLobbyList& list) {
  // Counted from the attempt, not from the answer, so a skipped or failed request also waits a
  // full interval before the next refresh.
  lastrefresh = sys::ticks();
  // Giving up here leaves the list as it was, while a request that was sent and failed marks it
  // invalid below.
  if (background && !http_.isidle()) return false;
  previousstate = http_.state();
  http_.setstate(8);
  std::string reply;
  if (background) view.header = text(headertext);
  const bool done = http_.request(serverurl + query, id, reply, background ? 2 : 1,
                                  background ? std::string() : text(progresstext));
  // Closing the lobby meanwhile wins over going back to the state before.
  if (http_.state() == 8) http_.setstate(previousstate);
  // An answer that `parselist` rejects still returns true: the result tells that a reply came, and
  // `list.valid` whether it can be used.
  if (done)
    parselist(list, reply, sys::ticks());
  else
    list.valid = false;
  return done;
}

void TLobbySession::requestrooms(bool background) {
  listrequest("?ACTION=GET_ROOMLIST" + http_.stateparams(), checkid::rooms, background, "f_raumakt", "f_raumlesen",
              rooms);
}

void TLobbySession::showrooms(bool selectfirst) {
  if (http_.state() > 1) view.open = true;
  // With an invalid list the old rows stay on show, though `enterroom` refuses them until a valid
  // list is read.
  if (rooms.valid) {
    view.rows.clear();
    for (const TLobbyServer& r : rooms.entries) {
      const std::string name = clean(r.text1), shorttext = clean(r.text3), description = clean(r.text2);
      view.rows.push_back(shorttext.empty() ? name + "|" + description + "||"
                                            : name + "|" + shorttext + "|" + description + "|");
    }
    // A selection past the end falls back to the first row: row 4 of a list that shrank to 3 rows
    // becomes 0. A selection of -1 stays -1.
    if (view.selected >= int(view.rows.size())) view.selected = view.rows.empty() ? -1 : 0;
  }
  view.header = text("f_raeume") + servername + ":";
  setbuttons("f_raumbetreten", "", "f_aktualisieren");
  if (selectfirst) view.selected = view.rows.empty() ? -1 : 0;
}

void TLobbySession::enterroom(int index) {
  // Rows are built one per entry in the same order, so the selected row serves as the index; -1
  // for no selection is turned away here.
  if (!rooms.valid || index < 0 || index >= rooms.count) return;
  roomid = rooms.entries[size_t(index)].a;
  sessionb = roomid;
  roomname = clean(rooms.entries[size_t(index)].text1);
  // The games of the room before are not this room's.
  games = TLobbyList();
  view.rows.clear();
  view.selected = -1;
  // Must be set before the request, because `listrequest` remembers the current state and returns
  // to it.
  http_.setstate(5);
  requestgames(false);
  if (!view.rows.empty()) view.selected = 0;
}

void TLobbySession::requestgames(bool background) {
  const bool done = listrequest(http_.gamelistquery(roomid, privategame, privatename), checkid::games, background,
                                "f_spieleakt", "f_spiellist", games);
  // A background reading without a reply leaves the rows alone and spares the host probe that
  // `showgames` would start.
  if (done || !background) showgames(false);
}

// The hosts of the games are asked for their rules within the budget; `answers` gets each
// game's answer, empty for a host that did not answer.
void TLobbySession::probegames(std::vector<std::string>& answers) {
  std::vector<std::string> hosts;
  for (const TLobbyServer& g : games.entries) hosts.push_back(g.text1);
  answers.assign(hosts.size(), "");
  setprogress(text("f_spiellist"));
  // As in `listrequest`, state 8 covers the wait, and the old state returns only if nothing else
  // changed it meanwhile.
  const int32_t before = http_.state();
  http_.setstate(8);
  netdiscovery::TFoundGames found;
  const int budget = probebudget(int(hosts.size()));
  if (outside.probehosts)
    outside.probehosts(found, hosts, budget);
  else
    netscan::scanlan(found, hosts, gameport, budget, "", netdiscovery::TSearchState{}, http_.framestep, nullptr);
  if (http_.state() == 8) http_.setstate(before);
  hideprogress();
  // Answers are matched by address text, so two games on one host get the same answer, and a host
  // found twice keeps the later one.
  for (size_t i = 0; i < hosts.size(); ++i)
    for (size_t f = 0; f < found.size(); ++f)
      if (found.addresses[f] == hosts[i]) answers[i] = found.descriptions[f];
}

void TLobbySession::showgames(bool selectfirst) {
  if (http_.state() > 1) view.open = true;
  if (games.valid) {
    std::vector<std::string> answers;
    // On lobbies other than a relay every call with a valid list probes the hosts again, also the
    // one from `goback`, and may take the whole budget: 1600 ms for 4 games.
    if (!isrelay(http_)) probegames(answers);
    view.rows.clear();
    for (size_t i = 0; i < games.entries.size(); ++i) {
      const TLobbyServer& g = games.entries[i];
      if (isrelay(http_)) {
        std::string row = clean(withoutbracket(g.text2));
        // The description's "~" separators become the window's column separators: "Name~2~Map"
        // turns into "Name|2|Map".
        for (char& c : row)
          if (c == '~') c = '|';
        view.rows.push_back(row);
      } else {
        view.rows.push_back(clean(g.text1) + (answers[i].empty() ? " (SCHLECHTE/KEINE VERBINDUNG)"
                                                                 : " " + clean(withoutbracket(answers[i]))));
      }
    }
    if (view.selected >= int(view.rows.size())) view.selected = view.rows.empty() ? -1 : 0;
  }
  view.header = privategame ? text("f_spieleprivat") + clean(privatename) + ":" : text("f_spielevon") + roomname + ":";
  setbuttons("f_teilnehmen", "f_open", "f_aktualisieren");
  // Must follow `setbuttons`, which enables each button that has a text; without games there is
  // nothing to join.
  view.buttonenabled[0] = !view.rows.empty();
  if (selectfirst) view.selected = view.rows.empty() ? -1 : 0;
}

// A server whose option codes carry "Z" forces the value of its first forced row: a game whose
// description lacks that value's text cannot be joined.
bool TLobbySession::forcedvaluemissing(const std::string& description) {
  if (optiontext.find('Z') == std::string::npos) return false;
  for (int row = 1; row <= 9; ++row) {
    const int value = NetGameInterface::serverxvalue(optiontext, row);
    // The first row with a value of 0 or more decides alone, later rows are not looked at. If
    // `outside.optiontext` is not set, the wanted text is empty and the game counts as not
    // joinable.
    if (value < 0) continue;
    const std::string want = outside.optiontext ? outside.optiontext(row, value) : std::string();
    return want.empty() || description.find(want) == std::string::npos;
  }
  return false;
}

void TLobbySession::onlobbybutton(int button) {
  const int32_t s = http_.state();
  if (s == 4) {
    if (button == 1) enterroom(view.selected);
    if (button == 3) {
      requestrooms(true);
      // Also runs when the background request brought nothing, because `listrequest` may have put
      // its refresh text into the header.
      showrooms(false);
    }
  } else if (s == 5) {
    if (button == 1) {
      if (!games.valid || view.selected < 0 || view.selected >= games.count) return;
      const TLobbyServer& g = games.entries[size_t(view.selected)];
      if (forcedvaluemissing(g.text2)) {
        // `perframe` refreshes in states 4 to 6 only, so state 0 holds it off while the message is
        // up.
        http_.setstate(0);
        if (outside.neterror) outside.neterror(11);
        http_.setstate(5);
        return;
      }
      joingame(g.text1, g.text2);
    } else if (button == 2) {
      // Stays disabled until `showgames` sets the buttons again, so one game is not offered twice.
      view.buttonenabled[1] = false;
      creategame();
    } else if (button == 3) {
      requestgames(true);
    }
  }
}

void TLobbySession::creategame() {
  std::string ignored;
  http_.request(serverurl + "?ACTION=CREATE&PARAM1=" + std::to_string(roomid), checkid::create, ignored, 1,
                text("f_einl3"));
  http_.setstate(6);
  // With this flag `refreshpresence` repeats the CREATE request to keep the offer listed, and
  // `goback` withdraws it. The reply to the request is not looked at.
  owngame = true;
  if (outside.hosting) outside.hosting();
}

void TLobbySession::sendcreate(bool background) {
  std::string ignored;
  http_.request(serverurl + "?ACTION=CREATE&PARAM1=" + std::to_string(roomid), checkid::create, ignored,
                background ? 2 : 1);
}

void TLobbySession::refreshpresence(bool background) {
  lastrefresh = sys::ticks();
  if (owngame && http_.state() == 6) {
    sendcreate(background);
  } else {
    std::string ignored;
    // Without an own game on offer this goes out on channel 2, whatever `background` says.
    http_.request(serverurl + "?ACTION=IPREFRESH", checkid::iprefresh, ignored, 2);
  }
}

void TLobbySession::joingame(const std::string& address, const std::string& description) {
  joingamename.clear();
  // `directconnectfailed` returns to this state. On a relay `closeconnection` sets both this and
  // the state to 0, so that method then does nothing.
  previousstate = http_.state();
  http_.setstate(7);
  std::string progresstext;
  if (isrelay(http_)) {
    std::string name = description.substr(0, 32);
    // The search starts at index 3, so a "~" among the first three characters belongs to the name:
    // "ab~cd~ef" gives "ab~cd".
    if (const size_t tilde = name.find('~', 3); tilde != std::string::npos) name = name.substr(0, tilde);
    joingamename = clean(withoutbracket(name));
    progresstext = text("f_teilnehmenan") + joingamename + "...";
    closeconnection(true, progresstext);
  } else {
    progresstext = text("f_verbindenmit") + clean(address) + "...";
  }
  setprogress(progresstext);
  if (outside.join) outside.join(address);
}

void TLobbySession::dialogclosed() {
  if (!http_.isactive()) return;
  // Closing the dialog during a list request finds state 8, which neither branch below handles;
  // the state before it tells which list to show.
  if (http_.state() == 8) http_.setstate(previousstate);
  const int32_t s = http_.state();
  if (s == 4) {
    rooms = TLobbyList();
    view.rows.clear();
    requestrooms(false);
    showrooms(true);
  } else if (s == 5) {
    requestgames(false);
    view.selected = view.rows.empty() ? -1 : 0;
  }
}

void TLobbySession::directconnectfailed() {
  if (!http_.isactive() || http_.state() != 7) return;
  if (outside.message) outside.message(27, "");
  http_.setstate(previousstate);
  hideprogress();
}

void TLobbySession::goback() {
  const int32_t s = http_.state();
  if (s == 6 || s == 7) {
    if (owngame) {
      std::string ignored;
      // Withdraws just the offered game: unlike the plain CLOSE of `closeconnection`, the session
      // goes on in its room.
      http_.request(serverurl + "?ACTION=CLOSE&PARAM1=1", checkid::close, ignored, 1, text("f_verlassen"));
      owngame = false;
    }
    http_.setstate(5);
    showgames(false);
  } else if (s == 5) {
    if (privategame) {
      http_.setstate(0);
      closeconnection(false, "");
    } else {
      http_.setstate(4);
      showrooms(false);
    }
  } else if (s == 0) {
    // Reached after a relay game, whose join closed the connection. It works because
    // `closeconnection` keeps `serverurl` and `roomid`, from which the games are read again.
    http_.setstate(5);
    if (outside.closenetdialogs) outside.closenetdialogs();
    requestgames(false);
  } else {
    closeconnection(false, "");
  }
}

void TLobbySession::closeconnection(bool hide, const std::string& progresstext) {
  previousstate = 1;
  // State 1 while CLOSE is under way keeps an interrupted list request from restoring its old
  // state, and `showrooms` and `showgames` from reopening the window.
  http_.setstate(1);
  if (!serverurl.empty()) {
    std::string ignored;
    http_.request(serverurl + "?ACTION=CLOSE", checkid::close, ignored, 3,
                  progresstext.empty() ? text("f_trennen") : progresstext);
  }
  previousstate = 0;
  http_.setstate(0);
  view.open = false;
  view.welcomeopen = false;
  (void)hide;  // hidden or closed: the window keeps no difference between the two
}

void TLobbySession::leave(int kind) {
  if (http_.isactive()) {
    // 3: an offered game is withdrawn from the list as it starts.
    if (kind == 1) closeconnection(false, "");
    if (kind == 2) goback();
    if (kind == 3) closeconnection(true, "Internetspiel starten...");
  } else if (kind == 2) {
    // A relay game lost: back to the lobby's list of that server's games.
    http_.setstate(0);
    // State 0 picks the branch of `goback` that returns to the room and reads its games.
    goback();
  }
}

void TLobbySession::perframe() {
  view.privateenabled = privategame;
  if (leaving && http_.isidle()) {
    const int kind = leaving;
    // Cleared before `leave` runs, so that a new wish made while it works is not lost.
    leaving = 0;
    leave(kind);
    return;
  }
  if (!http_.isactive() || !http_.isidle()) return;
  if (NetzInterface::TNetz* net = NetzInterface::netz()) net->setdiagnostics("x");
  const int32_t s = http_.state();
  if (s < 4 || s > 6) return;
  const uint64_t passed = (sys::ticks() - lastrefresh) / 1000;
  // Whole seconds must exceed the interval: with 9, the refresh comes once 10 seconds have passed.
  // A negative interval does not hold it back, and testing the sign first keeps the cast from
  // turning it into a huge number.
  if (refreshinterval >= 0 && passed <= uint64_t(refreshinterval)) return;
  lastrefresh = sys::ticks();
  if (s == 4) {
    requestrooms(true);
    showrooms(false);
  } else if (s == 5 && isrelay(http_)) {
    // Other lobbies only renew their presence in a room, which avoids a host probe at each
    // interval; their games are read again with button 3.
    requestgames(true);
  } else {
    refreshpresence(true);
  }
}

}  // namespace HTTPServer
