#pragma once
// The lobby client THTTPServer: one for the whole run, made by the main form's application
// hook with three request channels. It finds internet games on the lobby servers; until the
// player starts internet play it sends nothing, and its per-frame step does nothing.
//
// Every lobby command goes through `request`: the URL is fetched on a thread of its own (an
// HTTP GET, or for a relay server the record transport of net/lobbytransport) while the
// program keeps running frames, and the reply must begin with the command's check id.
// Channel 1 serves the player's own actions, channel 2 the refreshes in the background,
// channel 3 the closing of a lobby session; channels 1 and 2 serve one request at a time.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/lobbyhttp.h"

namespace HTTPServer {

// The waits and sizes of a request (tests shorten them).
struct TLobbyLimits {
  int channelwaitms = 30000;   // waiting for a busy channel, after which a request goes ahead
  int relaytimeoutms = 10050;  // a request to a relay server
  int httptimeoutms = 60000;   // a request to an HTTP lobby
  int exchangems = 7050;       // one exchange of the record transport
  int minwaitms = 50;          // a request waits at least this long for its answer
  THttpLimits http;
};

// The check id of each lobby command (0: the answer is not checked).
namespace checkid {
constexpr int32_t counter = 0, iprefresh = 0, serverlist = 1, rooms = 2, games = 3, ownip = 4, state = 5, create = 6,
                  close = 7, state2 = 12;
}

class THTTPServer {
 public:
  explicit THTTPServer(int channels);
  // Running requests are cancelled and their threads joined.
  ~THTTPServer();
  THTTPServer(const THTTPServer&) = delete;
  THTTPServer& operator=(const THTTPServer&) = delete;

  int channels() const { return channels_; }
  // A lobby session is open: the state is neither 0 (not connected) nor 9.
  bool isactive() const { return state_ != 0 && state_ != 9; }
  // The lobby state (0 not connected, 1 closing, 2 connecting, ... 9 error) and its name for
  // the diagnostics overlay.
  int32_t state() const { return state_; }
  void setstate(int32_t s) { state_ = s; }
  std::string statename() const;
  // The lobby's step, every frame: nothing while no lobby connection is open.
  void perframe();

  // The player started internet play: only then are requests sent.
  bool internetplay = false;
  // The chosen server: its lobby type (3 a relay server) and lobby port, and the server-list
  // address (a setting, by default the test lobby on this computer: net/netlobby.h).
  int32_t lobbytype = 0;
  int32_t lobbyport = 0;
  std::string serverlisturl;
  // What a relay server is told: the player's name and the game identifier; and the language
  // column of the text tables for the state parameters.
  std::string ownname, gameidf;
  int32_t language = 1;

  // Runs one request on `channel` (0 means 1): afterwards `reply` holds the answer without
  // its check id, or is empty when the request failed; the answer is whether it is done. A
  // check id of 0 is not checked. `progress`, when not empty, is shown while it runs.
  bool request(const std::string& url, int32_t checkid, std::string& reply, int channel,
               const std::string& progress = "");
  // "&LOCAL=" + the language column + "&IDF=" + the game identifier.
  std::string stateparams() const;
  // The game-list query of a room: "?ACTION=GET_GAMELIST&PARAM1=" + room id, then, for a
  // private game, "!" and the name padded with blanks to 10 characters, then the state
  // parameters.
  std::string gamelistquery(int32_t room, bool privategame, const std::string& privatename) const;
  // The player's public address from the server-list address ("?ACTION=GET_IP", check id
  // 4, channel 1); empty unless the answer looks like an address.
  std::string getownip(const std::string& progress = "");
  // Nothing runs: no request waits, runs or is inside `request`, and channel 2 is free.
  bool isidle() const;

  // The outcome of the last request.
  bool done = false, failed = false;
  // The counts of the diagnostics overlay.
  int32_t waiting() const;
  int32_t running() const;
  int32_t sum() const;
  // The last message of a wrong check id (also reported to the log).
  std::string checkmessage;

  TLobbyLimits limits;
  // One frame of the program while a request waits (without one the wait sleeps briefly).
  std::function<void()> framestep;
  // Shows a message (the wrong check id outside the quiet states).
  std::function<void(const std::string&)> showmessage;
  // Opens (true) or closes (false) the lobby's progress dialog with a text.
  std::function<void(const std::string&, bool)> progress;

  struct Shared;

 private:
  void onewait();
  bool waitforchannel(int channel, uint64_t start);
  void checkanswer(int32_t checkid, std::string& reply);

  int channels_;
  int32_t state_ = 0;
  std::shared_ptr<Shared> shared_;
};

// The one lobby client (null until made). `makehttpserver` again leaves the one there.
THTTPServer* httpserver();
THTTPServer& makehttpserver();
void drophttpserver();

}  // namespace HTTPServer
