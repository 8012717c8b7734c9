#pragma once
// The game room of a network game, as a model without a window: the rule rows as the running
// game's record gives them and the lobby server's codes change them, the seat rows (name,
// kind and strength selectors, ready mark, kick button), the start button, the start
// countdown with "Abbruch", and the chat list with its chat line. The window's dialog shows
// what the model holds and hands the player's clicks to it; the model works on one network
// object and sends what the others must know.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace NetzInterface {
class TNetz;
}

namespace NetGameInterface {

// A rule row: its title, its values, where it sits and whether it shows and can be changed.
struct TRoomRow {
  std::string title;
  std::vector<std::string> values;
  bool visible = false, enabled = false;
  int32_t labeltop = 0, selectortop = 0;
};

// A seat row of slot 1..8.
struct TRoomSeat {
  std::string text;          // the name label: "" hides it
  bool kindshown = false;    // the kind selector
  int32_t kind = 1;          // 1 "Frei", 2 "Computer"
  bool strengthshown = false;
  int32_t strength = 2;      // 1 "Anfänger", 2 "Normal", 3 "Profi"
  bool kickvisible = false;  // the button that sends the player away
};

inline constexpr char kReadyMark = 17, kNotReadyMark = 18;  // the font's tick and cross
// A seat row's text as its label shows it: the plain characters of the name, and the ready
// mark at its end drawn from the symbol font (any other control character goes).
std::string seatcaption(const std::string& text);

struct TNetRoom {
  // The lobby server's option codes (net/netlobbycodes.h); "" on a local network.
  std::string codes;
  std::array<TRoomRow, 10> rows{};   // rows 1..9
  std::array<TRoomSeat, 9> seats{};  // slots 1..8
  bool ready = false;                // "Bereit zum Start"
  bool optionsenabled = false;       // rule rows and kind selectors: the acting host's
  bool startvisible = false, startenabled = false;
  bool abortenabled = true;
  bool readyenabled = true, nameenabled = true, ipvisible = true, ipenabled = true;
  std::string info;                  // the countdown's line
  bool infovisible = false;
  std::vector<std::string> chat;     // the chat list's rows, oldest first
  uint64_t chattaken = 0;            // the network object's chat lines already in the list
  bool left = false;                 // this program left the game from the room
  bool open = false;                 // the room shows
  // The width of a text in the framework's text units; empty: the framework's font.
  std::function<float(const std::string& text)> width;
};

// Rows before row n that do not show (one value only, or hidden by the lobby server).
int hiddenrowsbefore(const TNetRoom& room, int n);

// Rebuilds the room from the network object (`build`: from scratch, which opens it, the chat
// list emptied; `reset` too: every other seat back to "Frei" and "Normal"; the host opens its
// room with both). On the acting host the slots
// follow the seats' kind selectors, a client seated beyond the chosen player count is sent
// away and its seat closed, and the own slot beyond it makes this program leave.
void refreshnetdialog(NetzInterface::TNetz& net, TNetRoom& room, bool build, bool reset);

// The countdown's line and the controls it locks: seconds left, or -1 without countdown.
void showstartcountdown(NetzInterface::TNetz& net, TNetRoom& room, int seconds);

// Once a frame while the room shows: new chat lines into the list, the countdown's line.
void roomframe(NetzInterface::TNetz& net, TNetRoom& room);

// A network event as the room takes it: 1 (this program was accepted) opens the room from
// scratch, 2 rebuilds it while players gather, 3 (the connection ended) closes it while
// players gather.
void roomevent(NetzInterface::TNetz& net, TNetRoom& room, int code);

// --- what the player does in the room (false: nothing happened) ------------------------------
// The name field: a changed name becomes the own player's (32 characters) and the own seat's
// (20), and the others learn it. Not while the countdown runs.
bool setownname(NetzInterface::TNetz& net, TNetRoom& room, const std::string& name);
// The acting host picks value `value` of a shown, changeable row.
bool setrow(NetzInterface::TNetz& net, TNetRoom& room, int row, int value);
// The acting host puts an open or computer seat on "Frei" (1) or "Computer" (2).
bool setseatkind(NetzInterface::TNetz& net, TNetRoom& room, int slot, int kind);
// "Bereit zum Start" ticked or cleared; the others learn it.
void setready(NetzInterface::TNetz& net, TNetRoom& room, bool ready);
// The kick button of a seat row.
bool kickseat(NetzInterface::TNetz& net, TNetRoom& room, int slot);
// "Start": the countdown is armed here and at every client.
bool pressstart(NetzInterface::TNetz& net, TNetRoom& room);
// "Abbruch": the acting host's armed countdown is only cancelled (false); otherwise the
// program leaves the game (true). A client cannot leave while the countdown runs.
bool pressabort(NetzInterface::TNetz& net, TNetRoom& room);

// The text of the "IP" button's box: this machine's name and local addresses (the host's every
// interface, a client's the one its connection leaves from). The public address is the
// lobby's to tell.
std::string addresstext(NetzInterface::TNetz& net);

// --- the chat ----------------------------------------------------------------------------------
// A chat line broken into the list's two rows by the character widths: at the first
// character that takes the width past the list's, at the last blank (or the first character
// past the break width) before it; the second row cut with ".." to the list's width.
std::pair<std::string, std::string> wrapchatline(const std::string& text,
                                                 const std::function<float(const std::string&)>& width);
// A received chat line ("name: text") cleaned of everything but plain characters, wrapped and
// put at the end of the list.
void addchatline(NetzInterface::TNetz& net, TNetRoom& room, const std::string& text);

// What became of a typed chat line.
enum class TChatWord {
  none,        // empty
  sent,        // chat for the others
  local,       // a "/" text: the player's own, not sent
  disconnect,  // developer: the own connection closed
  leave,       // developer: the game left
  showlog,     // developer: the network log panel is to show
  quit,        // developer: the main window is to close
};
// Enter in the chat line: a text beginning with "/" stays here and, only with the developer
// switch on, may be a developer's word; every other text goes out as chat.
TChatWord sendchatinput(NetzInterface::TNetz& net, const std::string& text, bool developer);

}  // namespace NetGameInterface
