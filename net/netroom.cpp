// The game room's model: rule rows, seat rows, start and countdown, chat list and chat line.
#include "net/netroom.h"

#include <algorithm>
#include <cmath>

#include "core/gamehooks.h"
#include "framework/kvxtextlayout.h"
#include "framework/ui.h"
#include "net/netgameinterface.h"
#include "net/netlobbycodes.h"
#include "net/netrules.h"
#include "net/netsetup.h"
#include "net/netsocket.h"
#include "net/netz.h"

namespace NetGameInterface {

namespace {

constexpr float kChatWidth = 25.7664f;   // the chat list's row
constexpr float kChatBreak = 27.9136f;   // past this any character is a place to break
constexpr float kNameScale = 11.5f;
// Compared with the measured width times kNameScale: a name fits up to a width of 170 / 11.5,
// about 14.8, or 185 / 11.5, about 16.1, with a relay server.
constexpr int kNameWidth = 170, kRelayNameWidth = 185;
constexpr double kRowPitch = 33 * 0.92;

float widthof(const TNetRoom& room, const std::string& text) {
  return room.width ? room.width(text) : ui::textwidth(text);
}

// The player count chosen in row 1; 8 when the game names none.
int chosenplayers(NetzInterface::TNetz& net) {
  // Value texts start at index 1, as index 0 is the row's title; a row value below 1 is therefore
  // read as 1. The result is capped at the eight slots.
  const int m = leadingnumber(optiontext(1, std::max(net.rows[1], 1)));
  return m >= 1 ? std::min(m, 8) : 8;
}

bool rowshows(const TNetRoom& room, int n) {
  // A row with fewer than two values offers no choice and is hidden as well.
  return optioncount(n) >= 2 && !serverblocksoption(room.codes, n);
}

// A name shortened with ".." until it fits the row.
std::string fitname(const TNetRoom& room, bool relay, std::string name) {
  const float limit = relay ? kRelayNameWidth : kNameWidth;
  bool cut = false;
  // Each pass costs one character: "Martin" becomes "Marti..", then "Mart..". A bare ".." that is
  // still too wide is rebuilt on every pass and never gets empty, so the step limit is what ends
  // the loop then.
  for (int step = 0; step < 100 && !name.empty() && widthof(room, name) * kNameScale > limit; ++step) {
    if (cut) name.erase(name.size() - 2);  // the ".." goes, to come back after the cut
    if (!name.empty()) name.pop_back();
    name += "..";
    cut = true;
  }
  return name;
}

// The acting host's slots follow the player count and the seats' kind selectors. False when
// the own slot lies beyond the player count: the program has left the game.
bool hostslots(NetzInterface::TNetz& net, TNetRoom& room, int players) {
  // Slot states as used here: 2 is the host, 1 a connected player, 0 and 3 are seats without one
  // (selector kinds 2 and 1), and 5 lies beyond the player count. A connected player within the
  // count is left alone, so the ready flag survives a refresh.
  for (int u = 1; u <= 8; ++u) {
    NetzInterface::tNetPeerSlot& s = net.slot(u);
    if (u == net.ownplayer()) {
      if (u > players) {
        noticeandleave(net, "", false);
        room.left = true;
        room.open = false;
        return false;
      }
      s.state = net.hosting() ? 2 : 1;
    } else if (u > players) {
      if (s.state == 1) net.kickplayer(u);
      s.state = 5;
    } else if (s.state != 1) {
      s.state = room.seats[size_t(u)].kind == 2 ? 0 : 3;
      s.ready = 0;
    }
  }
  return true;
}

// The seat rows as the slots stand.
void seatrows(NetzInterface::TNetz& net, TNetRoom& room, bool host) {
  for (int u = 1; u <= 8; ++u) {
    const NetzInterface::tNetPeerSlot& s = net.slot(u);
    TRoomSeat& seat = room.seats[size_t(u)];
    const std::string name = fitname(room, net.relayserver, korvex::plaincaption(s.name));
    // The mark is the last character of the row's text; seatcaption relies on that to separate it
    // again.
    const std::string mark(1, s.ready ? kReadyMark : kNotReadyMark);
    seat.text.clear();
    if (s.state == 2) seat.text = "Host: " + name + " " + mark;
    else if (s.state == 1) seat.text = (net.relayserver ? name : "Client: " + name) + " " + mark;
    seat.kindshown = s.state == 0 || s.state == 3;
    seat.strengthshown = s.state == 0;
    // The selector follows the slot, which is how a client's rows take over the slot states. On
    // the acting host hostslots has just derived the state from the same kind, so the value comes
    // back unchanged. In other states the last kind is kept.
    if (s.state == 0) seat.kind = 2;
    else if (s.state == 3) seat.kind = 1;
    seat.kickvisible = !seat.text.empty() && host && u != net.ownplayer() && !net.countdownarmed();
  }
}

// The rule rows: titles, values, places, and the values the lobby server sets.
void rulerows(NetzInterface::TNetz& net, TNetRoom& room, bool build, bool host) {
  const int rise = central::currenthooks().netlabelrise;
  for (int n = 1; n <= 9; ++n) {
    TRoomRow& row = room.rows[size_t(n)];
    const int count = optioncount(n);
    row.title = optiontext(n, 0);
    row.values.clear();
    for (int v = 1; v <= count; ++v) row.values.push_back(optiontext(n, v));
    row.visible = rowshows(room, n);
    row.enabled = count >= 2 && !serverdisablesoption(room.codes, n) && host;
    // Visible rows close up over hidden ones. Row 4 with one hidden row before it gets k = 3: the
    // label lands at 3 * 30.36 + 70, rounded to 161, less the rise, and the selector at 165 - 10 =
    // 155.
    const double k = n - hiddenrowsbefore(room, n);
    row.labeltop = int32_t(std::nearbyint(k * kRowPitch + 70)) - rise;
    row.selectortop = int32_t(std::nearbyint(k * kRowPitch + 74)) - 10;
    if (!host) continue;  // a client shows the host's rules
    const int first = build ? serverinitialvalue(room.codes, n) : -1;
    // During a build a usable starting value wins over a forced one. The forced value takes hold
    // in the second pass of refreshnetdialog, which does not build: with "i4=3 f4=2" row 4 is
    // first 3, then 2. Digits outside 1..count are ignored.
    const int forced = serverfixedvalue(room.codes, n);
    int value = build ? initialoption(n) : net.rows[size_t(n)];
    if (first >= 1 && first <= count) value = first;
    else if (forced >= 1 && forced <= count) value = forced;
    net.rows[size_t(n)] = value;
  }
  const auto& fit = central::currenthooks().netrowsfit;
  if (!host || !fit) return;
  // The game's hook runs after all nine rows have their values, as it is handed the whole set. The
  // flags are copied back afterwards, so the hook has the last word on which rows can be changed.
  std::array<bool, 10> changeable{};
  for (int n = 1; n <= 9; ++n) changeable[size_t(n)] = room.rows[size_t(n)].enabled;
  fit(net.rows, changeable);
  for (int n = 1; n <= 9; ++n) room.rows[size_t(n)].enabled = changeable[size_t(n)];
}

void refreshonce(NetzInterface::TNetz& net, TNetRoom& room, bool build, bool reset) {
  if (build) {
    room.info.clear();
    room.chat.clear();
    // Lines the network object already holds count as taken, so a newly built room starts with an
    // empty chat list.
    room.chattaken = net.chatlinesadded();
    room.left = false;
    room.open = true;
    if (reset)
      for (int u = 1; u <= 8; ++u)
        if (u != net.ownplayer()) room.seats[size_t(u)].kind = 1, room.seats[size_t(u)].strength = 2;
  }
  const bool host = net.isactinghost();
  room.optionsenabled = host;
  // The rows first, so that the player count is the one the rows now hold.
  rulerows(net, room, build, host);
  // Slots, seats and the start button are touched only up to connection state 1; beyond that a
  // refresh updates just the rule rows.
  if (net.connstate() <= 1) {
    net.ownready = room.ready;
    if (net.ownplayer() >= 1 && net.ownplayer() <= 8) net.slot(net.ownplayer()).ready = room.ready;
    // When the own slot is gone the room has been left, and the seat rows are not rebuilt.
    if (host && !hostslots(net, room, chosenplayers(net))) return;
    seatrows(net, room, host);
    room.startvisible = host && !net.countdownarmed();
    room.startenabled = net.allhumansready() && matchesplayercount(net, countseatedslots(net));
  }
}

}  // namespace

int hiddenrowsbefore(const TNetRoom& room, int n) {
  int hidden = 0;
  for (int r = 1; r < n && r <= 9; ++r) hidden += !rowshows(room, r);
  return hidden;
}

void refreshnetdialog(NetzInterface::TNetz& net, TNetRoom& room, bool build, bool reset) {
  refreshonce(net, room, build, reset);
  // The second pass lets forced values replace starting values and settles the seats on the
  // resulting player count. It is skipped once the first pass has left the room.
  if (build && !room.left) refreshonce(net, room, false, reset);
}

void showstartcountdown(NetzInterface::TNetz& net, TNetRoom& room, int seconds) {
  const bool counting = seconds >= 0;
  room.info = counting ? net.outside().text("f_gamestarts") + std::to_string(seconds) + net.outside().text("f_sek")
                       : std::string();
  room.readyenabled = !counting;
  room.ipenabled = !counting;
  room.ipvisible = !net.internet;
  room.nameenabled = !counting && !net.internet;
  // During the countdown only the acting host may abort, which stops the countdown instead of
  // leaving; see pressabort.
  room.abortenabled = !counting || net.isactinghost();
  room.infovisible = counting;
  room.startvisible = !counting && net.isactinghost();
}

void roomframe(NetzInterface::TNetz& net, TNetRoom& room) {
  const std::vector<std::string>& lines = net.chatlines();
  // No more lines can be fetched than are still kept: with 130 added since the last frame and 100
  // kept, the 100 are shown and the older 30 are passed over.
  const uint64_t fresh = std::min<uint64_t>(net.chatlinesadded() - room.chattaken, lines.size());
  for (size_t i = lines.size() - size_t(fresh); i < lines.size(); ++i) addchatline(net, room, lines[i]);
  room.chattaken = net.chatlinesadded();
  showstartcountdown(net, room, net.countdownseconds());
}

// Code 1 builds the room anew without resetting the seats, 2 refreshes it while it is open and 3
// closes it. Past connection state 1 all three are ignored.
void roomevent(NetzInterface::TNetz& net, TNetRoom& room, int code) {
  const bool gathering = net.connstate() <= 1;
  if (code == 1 && gathering) {
    refreshnetdialog(net, room, true, false);
  } else if (code == 2 && gathering && room.open) {
    refreshnetdialog(net, room, false, false);
  } else if (code == 3 && gathering) {
    room.open = false;
  }
}

// --- what the player does ------------------------------------------------------------------------

bool setownname(NetzInterface::TNetz& net, TNetRoom& room, const std::string& name) {
  const int own = net.ownplayer();
  if (own < 1 || own > 8 || !room.nameenabled || net.countdownarmed()) return false;
  const std::string typed = korvex::plaincaption(name);
  if (typed == net.slot(own).name) return false;
  // The network object gets up to 32 characters of the name, the slot shown in the seat row up to
  // 20.
  net.setownplayer(own, typed.substr(0, 32));
  net.slot(own).name = typed.substr(0, 20);
  refreshnetdialog(net, room, false, false);
  net.sendplayerinfo(false, 0);
  return true;
}

bool setrow(NetzInterface::TNetz& net, TNetRoom& room, int row, int value) {
  if (row < 1 || row > 9 || !net.isactinghost() || net.countdownarmed()) return false;
  const TRoomRow& r = room.rows[size_t(row)];
  if (!r.visible || !r.enabled || value < 1 || value > int(r.values.size())) return false;
  net.rows[size_t(row)] = value;
  // Refreshing before sending matters: the refresh may put back a forced value or let the game's
  // hook adjust other rows, and the game info should go out with the settled rows.
  refreshnetdialog(net, room, false, false);
  net.sendgameinfo();
  return true;
}

bool setseatkind(NetzInterface::TNetz& net, TNetRoom& room, int slot, int kind) {
  if (slot < 1 || slot > 8 || (kind != 1 && kind != 2) || !net.isactinghost() || net.countdownarmed()) return false;
  // The selector is shown only for slot states 0 and 3, so an occupied seat is refused here.
  if (!room.seats[size_t(slot)].kindshown) return false;
  // Only the selector is stored; the refresh turns it into the slot's state through hostslots.
  room.seats[size_t(slot)].kind = kind;
  refreshnetdialog(net, room, false, false);
  net.sendgameinfo();
  return true;
}

void setready(NetzInterface::TNetz& net, TNetRoom& room, bool ready) {
  if (!room.readyenabled) return;
  room.ready = ready;
  refreshnetdialog(net, room, false, false);
  net.sendplayerinfo(false, 0);
}

bool kickseat(NetzInterface::TNetz& net, TNetRoom& room, int slot) {
  // kickvisible already holds the other conditions: an occupied seat, not the own one, on the
  // acting host and with no countdown at the last refresh.
  if (slot < 1 || slot > 8 || !room.seats[size_t(slot)].kickvisible) return false;
  net.kickplayer(slot);
  refreshnetdialog(net, room, false, false);
  net.sendgameinfo();
  return true;
}

bool pressstart(NetzInterface::TNetz& net, TNetRoom& room) {
  // Brings the start flags up to date before they are tested. startcountdown stands last in the
  // condition so that it runs only when the button is both visible and enabled.
  refreshnetdialog(net, room, false, false);
  if (!room.startvisible || !room.startenabled || !net.startcountdown(1, net.countdownlength())) return false;
  net.sendgamestart(net.countdownlength());
  refreshnetdialog(net, room, false, false);
  showstartcountdown(net, room, net.countdownseconds());
  return true;
}

// True only when the room has been left. During a countdown the answer is false in either case:
// the acting host stops the countdown and stays, and for others nothing happens.
bool pressabort(NetzInterface::TNetz& net, TNetRoom& room) {
  if (net.countdownarmed()) {
    if (!net.isactinghost()) return false;
    net.stopcountdown();
    net.sendgamestart(1);
    showstartcountdown(net, room, -1);
    refreshnetdialog(net, room, false, false);
    return false;
  }
  noticeandleave(net, "", false);
  room.left = true;
  room.open = false;
  return true;
}

std::string addresstext(NetzInterface::TNetz& net) {
  std::string addresses;
  // A host lists all its local addresses, separated by commas; a client shows the local end of its
  // first connection. With neither, the address stays empty.
  if (net.hosting()) {
    for (const std::string& a : netsocket::localaddresses()) addresses += (addresses.empty() ? "" : ", ") + a;
  } else if (!net.connections().empty()) {
    addresses = netsocket::localaddress(net.connections().front().fd);
  }
  return net.outside().text("f_lochost") + ": " + netsocket::hostname() + "\r" + net.outside().text("f_locip") +
         ": " + addresses;
}

// --- the chat ----------------------------------------------------------------------------------

std::pair<std::string, std::string> wrapchatline(const std::string& text,
                                                 const std::function<float(const std::string&)>& width) {
  float sum = 0.0f;
  size_t mark = std::string::npos;
  size_t cut = std::string::npos;
  for (size_t i = 0; i < text.size(); ++i) {
    sum += width(text.substr(i, 1));
    // mark remembers the latest place to break. If each character had width 1, the 26th would pass
    // kChatWidth; with the last space at index 20, the first part is the 20 characters before it
    // and the second starts at index 21. Without a space the cut falls at the character that
    // passed the limit.
    if (text[i] == ' ' || sum > kChatBreak) mark = i;
    if (sum > kChatWidth) {
      cut = mark != std::string::npos ? mark : i;
      break;
    }
  }
  if (cut == std::string::npos) return {text, ""};
  // The space at the cut is dropped. The loop below then removes three characters and adds "..",
  // so every pass makes the second part one character shorter, and after the first pass the old
  // dots are among those removed.
  std::string second = text.substr(text[cut] == ' ' ? cut + 1 : cut);
  while (second.size() > 2 && width(second) > kChatWidth) second = second.substr(0, second.size() - 3) + "..";
  return {text.substr(0, cut), second};
}

std::string seatcaption(const std::string& text) {
  if (text.empty()) return text;
  const char last = text.back();
  if (last != kReadyMark && last != kNotReadyMark) return korvex::plaincaption(text);
  // The mark is taken off first and put back afterwards, so plaincaption sees only the text. If no
  // text remains, the mark is dropped too.
  const std::string rest = korvex::plaincaption(text.substr(0, text.size() - 1));
  return rest.empty() ? rest : rest + last;
}

void addchatline(NetzInterface::TNetz& net, TNetRoom& room, const std::string& text) {
  // Wrapping comes before stripnametag, so whatever that call removes still counts towards the
  // width.
  const auto [first, second] =
      wrapchatline(korvex::plaincaption(text), [&room](const std::string& t) { return widthof(room, t); });
  room.chat.push_back(net.stripnametag(first));
  // A line gives at most two rows, which is why a hundred lines need the bound of 200 below.
  if (!second.empty()) room.chat.push_back(net.stripnametag(second));
  // The list keeps what the network object keeps: the last hundred lines.
  if (room.chat.size() > 200) room.chat.erase(room.chat.begin(), room.chat.end() - 200);
}

TChatWord sendchatinput(NetzInterface::TNetz& net, const std::string& text, bool developer) {
  if (text.empty()) return TChatWord::none;
  if (text[0] != '/') {
    net.sendchat(text);
    return TChatWord::sent;
  }
  // Text starting with a slash is never sent as chat. Without developer rights every such text is
  // answered as local, even a known command.
  if (!developer) return TChatWord::local;
  if (text == "/dev-trennen") {
    if (net.hosting()) net.closeserver();
    else if (net.client()) net.closeclient();
    return TChatWord::disconnect;
  }
  if (text == "/dev-verlassen") {
    noticeandleave(net, "", false);
    return TChatWord::leave;
  }
  if (text == "/dev-netzlog") return TChatWord::showlog;
  if (text == "/dev-ende") return TChatWord::quit;
  return TChatWord::local;
}

}  // namespace NetGameInterface
