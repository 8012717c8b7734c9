#pragma once
// The lobby session: finding a game server on the lobby's server list, its rooms, a room's
// games, offering a game and joining one. A model without a window: it keeps the lists and
// the lobby's state, fills a plain view record (the lobby dialog's rows and buttons, the
// welcome, the progress text) that the window shows, and asks the program for everything
// beyond that (message boxes, the help, the desktop opener, the join) through `outside`.
// Its requests go through the lobby client's `THTTPServer::request` (net/httpserver.h), whose
// state it drives; `perframe` runs every frame and refreshes the lists in the background.
//
// Every text that comes from a lobby (server names, notices, room and game descriptions) is
// cleaned before it reaches the view, and every list is read defensively: numbers must be
// numbers, texts are cut to their lengths, and more than 201 records make a list invalid.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/httpserver.h"
#include "net/netdiscovery.h"

namespace HTTPServer {

// One entry of a lobby list. Servers: text1 the address, A the lobby type (0 HTTP lobby, up
// to 3 lobby servers, 3 a relay server, 10 a notice, 20 an update offer), B the refresh
// interval in seconds, C (and D) the port, text2 the name with "/" and the option codes.
// Rooms: text1 the name, A the id, text2 the description, text3 a short text. Games: text1
// the host address, text2 the description (on a relay server columns separated by "~").
struct TLobbyServer {
  int32_t a = 0, b = 0, c = 0, d = 0;
  std::string text1, text2, text3;
};

struct TLobbyList {
  static constexpr int maxentries = 201;
  static constexpr size_t text1length = 64, text2length = 128, text3length = 18;
  int32_t count = 0;
  std::vector<TLobbyServer> entries;  // `count` of them
  bool valid = false;
  uint64_t updated = 0;  // the tick of the last valid reading
};

// The next field of `text` from `pos`: the characters up to "|" or "#" (or the end), `pos`
// moved past the separator; `separator` gets it (0 at the end).
std::string nextfield(const std::string& text, size_t& pos, char& separator);
// Reads a list reply ("text1|A|B|C|text2|text3#" a record; D = C; further fields ignored; an
// empty number reads as 0, a missing field as empty or 0). A number field that is not a whole
// number (an optional sign and at most nine digits, blanks around it allowed) or a 202nd
// record leaves the list invalid with count 0. Empty records are passed over.
void parselist(TLobbyList& list, const std::string& reply, uint64_t now);

// The time the host probe of a room's games may take: 1800 ms for up to 3 games, 1600 for up
// to 6, 1400 for up to 10, 1200 for up to 15, 1000 above.
int probebudget(int games);
// An address the desktop opener may be given: http or https, a host, and none of the
// characters a shell or a terminal would read as something else.
bool openableaddress(const std::string& url);
// Opens `url` in the desktop's browser through the desktop opener, its argument list built
// directly (no shell); false when the address is not openable or the opener cannot start.
bool desktopopen(const std::string& url);
// The game name of a private internet game: the name cut so that "<", the password padded
// with blanks to 10 characters (cut to 10) and ">" always fit into the 32 characters of a
// network name.
std::string privategamename(const std::string& name, const std::string& password);
// A game's description as the list shows it: the private bracket ("<" ... ">") removed.
std::string withoutbracket(const std::string& text);

// What the window shows of the lobby: the lobby dialog (its header, its rows, whose columns
// are separated by "|", and its three buttons), the welcome in the host dialog and the
// progress dialog.
struct TLobbyView {
  bool open = false;  // the lobby dialog
  std::string header;
  std::vector<std::string> rows;
  int selected = -1;  // 0-based; -1 none
  std::array<std::string, 3> button;
  std::array<bool, 3> buttonshown{}, buttonenabled{};
  bool welcomeopen = false;
  std::string welcome;
  bool progressopen = false;
  std::string progress;
  // The private name's elements of the internet dialog are usable.
  bool privateenabled = false;
};

// What the session asks of the program.
struct TLobbyOutside {
  // The text of a text key (without one: the key itself).
  std::function<std::string(const std::string&)> text;
  // A message box with a title, and a Yes/No box (true for Yes; without one: No).
  std::function<void(const std::string&, const std::string&)> messagebox;
  std::function<bool(const std::string&, const std::string&)> askyesno;
  // A box of the message table with the text of its first placeholder; the Yes/No kind
  // answers true for Yes (without one: No).
  std::function<void(int, const std::string&)> message;
  std::function<bool(int)> askmessage;
  // A network message of the network object (`TNetz::showerror`).
  std::function<void(int)> neterror;
  // Opens a help topic.
  std::function<void(const std::string&)> openhelp;
  // Hands an address to the desktop opener (without one: `desktopopen`); only ever called
  // with an openable address after the player said Yes.
  std::function<bool(const std::string&)> openurl;
  // Ends the program (after the update offer was opened).
  std::function<void()> quit;
  // The session glue joins the game at this address (a relay game's number on a relay).
  std::function<void(const std::string&)> join;
  // The lobby offered the player's game: the session glue hosts it.
  std::function<void()> hosting;
  // The network dialogs close (going back to a room after a game).
  std::function<void()> closenetdialogs;
  // Probes the hosts of a room's games within a time budget: the games that answered go into
  // the found list with their descriptions (without one: the TCP scan of net/netscan on
  // `gameport`).
  std::function<void(netdiscovery::TFoundGames&, const std::vector<std::string>&, int)> probehosts;
  // The text of value `value` of option row `row` (the rows a server forces).
  std::function<std::string(int, int)> optiontext;
};

class TLobbySession;

// The server list's address when the settings give none: the test lobby on this computer
// (tools/lobbyserver started with --httpport=8870).
inline constexpr const char* kTestLobbyList = "http://127.0.0.1:8870/lobby";
// The lobby's addresses from the settings of product `productnumber`: the server list from
// "lobbyserverlist" (default kTestLobbyList), the counter request only when "counterhost" is
// set; then the program's first parameter (`TLobbySession::takecommandline`).
void takesettings(TLobbySession& session, int productnumber, const std::string& firstparam);

class TLobbySession {
 public:
  // The session drives `http` (its state and requests) and shows the progress of its
  // requests in the view.
  explicit TLobbySession(THTTPServer& http);
  // The lobby client no longer shows progress here.
  ~TLobbySession();
  TLobbySession(const TLobbySession&) = delete;
  TLobbySession& operator=(const TLobbySession&) = delete;

  THTTPServer& http() { return http_; }
  int32_t state() const { return http_.state(); }

  // The program's first parameter: "serverlist:" + the server-list address, or "server:" +
  // the address of one relay server; anything else keeps the setting.
  void takecommandline(const std::string& param);

  // --- the connect procedure ----------------------------------------------------------------
  void startconnect() { connectlobby(); }
  void connectlobby();
  // Probes one server with both state commands: true when it may be used.
  bool getstate(const std::string& address, int32_t type);
  void getstate2(const std::string& address, std::string& notice);

  // --- the welcome --------------------------------------------------------------------------
  // The player confirmed the welcome: the rooms are read and shown; with a private room the
  // first room is entered at once.
  void welcomeok(bool privateroom);
  // The player turned the welcome down: the session closes.
  void welcomeback();

  // --- rooms and games ----------------------------------------------------------------------
  // The lobby dialog's buttons (1 enter or join, 2 offer a game, 3 refresh), also a double
  // click on a row (button 1).
  void onlobbybutton(int button);
  void select(int row) { view.selected = row; }
  void goback();
  void enterroom(int index);
  void requestrooms(bool background);
  void showrooms(bool selectfirst);
  void requestgames(bool background);
  void showgames(bool selectfirst);
  void creategame();
  void sendcreate(bool background);
  void refreshpresence(bool background);
  void joingame(const std::string& address, const std::string& description);
  void closeconnection(bool hide, const std::string& progresstext);
  void leave(int kind);
  // Network event 8: the lobby dialog was closed under the session. The session returns to the
  // state a list request cut short by the closing left, and shows its list again with the
  // first row chosen (the rooms read afresh, or the room's games).
  void dialogclosed();
  // The direct connection to a game found here failed.
  void directconnectfailed();
  // The lobby's step, every frame.
  void perframe();
  // The network game leaves the lobby (kind 1 close, 2 one step back, 3 close as the game
  // starts); the lobby's own step does it, outside the network's handling of its records.
  // An idle lobby steps back only for a relay game.
  void leavesoon(int kind, bool relaygame) {
    if (http_.isactive() || (kind == 2 && relaygame)) leaving = kind;
  }
  int leaving = 0;

  // --- what the session keeps -----------------------------------------------------------------
  bool singleserver = false;
  // The counter address (none by default: then no counter request goes out).
  std::string counterurl;
  // The chosen server.
  std::string serverurl, servername, optiontext;
  int32_t refreshinterval = 0, variant = 0;
  std::string notice;
  std::string roomname;
  int32_t roomid = 0;
  TLobbyList servers, rooms, games;
  bool owngame = false;
  int32_t previousstate = 0;
  uint64_t lastrefresh = 0;
  // The private-game option of the internet dialog and its name.
  bool privategame = false;
  std::string privatename;
  // What the session tells the network object: the player was banned, its own name for the
  // lobby, the room id (session value B) and the name of the game being joined.
  bool banned = false;
  std::string ownplayername;
  int32_t sessionb = 0;
  std::string joingamename;
  // The game port the host probe asks.
  int gameport = netdiscovery::kHostPort;

  TLobbyView view;
  TLobbyOutside outside;

 private:
  std::string text(const std::string& key) const;
  void splitaddresses();
  bool tryentry(const TLobbyServer& entry);
  void chooseserver(const TLobbyServer& entry);
  void afterchoice(const TLobbyServer& entry);
  void noserver();
  void showwelcome();
  bool listrequest(const std::string& query, int32_t checkid, bool background, const std::string& headertext,
                   const std::string& progresstext, TLobbyList& list);
  void probegames(std::vector<std::string>& answers);
  bool forcedvaluemissing(const std::string& description);
  void setbuttons(const std::string& b1, const std::string& b2, const std::string& b3);
  void setprogress(const std::string& t);
  void hideprogress();

  THTTPServer& http_;
};

}  // namespace HTTPServer
