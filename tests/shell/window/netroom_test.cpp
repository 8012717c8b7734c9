// Two programs on one X display (run on Xvfb, wide enough for both windows side by side) meet
// in a network game by clicks alone: one hosts ("Neues Spiel", "Netzwerkspiel", "Einleiten",
// "OK"), the other joins with the host's address typed ("Teilnehmen", 127.0.0.1, "Verbinden");
// the host's port comes from the settings file of its user folder, a free loopback port of
// the test's choosing. A chat line typed in the joining program's room shows in the host's
// chat list; the host puts the two other seats on "Computer", both tick "Bereit zum Start",
// the host starts, the countdown runs, and both windows show their own hands of one deal (the
// screen reports' deal lines, by player number, agree). A chat line typed during the game
// shows as a bubble over the sender's seat on the host. Then both players play their hands
// by clicks (the host has chosen "Ramsch" when nobody plays, so every trick is played out),
// press on through the result message, see the result list with the same scores (by player
// number) and both reach the second deal. Screenshots: netroom_room.png, netroom_bubble.png
// and netroom_results.png in the build folder. A second case joins through the search: the
// guest leaves the address empty and picks the host's game from the list (netroom_search.png).
// A third meets through the internet lobby, our own test lobby on loopback: one offers a game
// there, the other joins it from the room's list (netroom_lobby.png, netroom_lobbyroom.png).
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "platform/sys/files.h"
#include "tests/net/lobbypeer.h"
#include "tests/shell/window/screen.h"
#include "tests/support/freeport.h"
#include "tests/support/picture.h"
#include "tests/support/tempdir.h"

namespace {

using windowtest::Element;
using windowtest::Screen;
using windowtest::xdo;

constexpr int kTextField = 12, kCheckBox = 4, kSelector = 17, kArrow = 7;
constexpr int kRightWindowX = 1040;  // the joining program's window, right of the host's

using testsupport::freeport;

std::string output(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen((cmd + " 2>/dev/null").c_str(), "r")) {
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
  }
  return out;
}

// The line of the report that begins with `key` (without it); "" when there is none.
std::string reportline(const Screen& s, const std::string& key) {
  std::istringstream in(s.body);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + " ", 0) == 0) return line.substr(key.size() + 1);
  return "";
}

std::optional<Element> oftype(const Screen& s, int d, int type) {
  for (const Element& e : s.elements)
    if (e.dialog == d && e.type == type) return e;
  return std::nullopt;
}

// The dialog of the screen whose title is `title` (the report's "dialog" lines), 0 when none.
int dialognamed(const Screen& s, const std::string& title) {
  const std::string want = std::string("dialog ");
  std::istringstream in(s.body);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(want, 0) == 0) {
      std::istringstream is(line.substr(want.size()));
      int d = 0;
      is >> d;
      std::string rest;
      std::getline(is, rest);
      if (rest == " " + title) return d;
    }
  return 0;
}

// One program with a user folder of its own whose settings give the game port and the
// loopback address to listen on.
// `extra`: more lines of the settings file.
struct Player {
  Player(const std::string& name, int port, const std::string& extra = "") : name(name) {
    const std::string settings = home.path() + "/.local/share/ROVIVUD274";
    ok = sys::make_dirs(settings) &&
         sys::write_file_atomic(settings + "/registry.txt",
                                "netport=" + std::to_string(port) + "\nnetbind=127.0.0.1\n" + extra);
    dump = home.file("screen.txt");
    if (ok) program.emplace(home.path(), dump, std::vector<std::string>{});
  }
  // What the program's screen watch found on its screens fails the test.
  ~Player() {
    if (program) windowtest::expectnofaults(dump, name);
  }
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;
  // The next screen to look at: complete, nothing fading, a while after the last action.
  // A click is answered when the report changes apart from the pointer: until then (or for
  // ten seconds) the old screen would have the test click the same toggle twice.
  std::optional<Screen> look() {
    std::optional<Screen> s = windowtest::readscreen(dump);
    const auto now = std::chrono::steady_clock::now();
    if (!s || s->fading != 0 || now < quietuntil) return std::nullopt;
    const std::string seen = withoutpointer(s->body);
    if (!acted.empty() && seen == acted && now < actedat + std::chrono::seconds(10)) return std::nullopt;
    acted.clear();
    lastseen = seen;
    return s;
  }
  // The program's window above the other's, so that the pointer and the keys reach it.
  void raise() {
    std::istringstream ids(output("xdotool search --pid " + std::to_string(program->pid())));
    std::string id;
    while (ids >> id) xdo("windowraise " + id), xdo("windowfocus " + id);
  }
  void act(const Element& e) {
    std::fprintf(stderr, "%s: %s at %d %d\n", name.c_str(), e.caption.c_str(), e.cx(), e.cy());
    raise();
    windowtest::click(e);
    quietuntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(1200);
    acted = lastseen;
    actedat = std::chrono::steady_clock::now();
  }
  // Types `text` into the text field `e` (a click gives it the typing first).
  void type(const Element& e, const std::string& text) {
    raise();
    windowtest::click(e);
    xdo("key --delay 30 End");
    xdo("key --repeat 30 --delay 20 BackSpace");
    xdo("type --delay 60 '" + text + "'");
    quietuntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(1200);
  }
  void screenshot(const std::string& shot) {
    if (auto pic = windowtest::grab(home.file("grab.bmp")))
      testsupport::write_png(sys::program_folder() + "../netroom_" + shot + ".png", *pic);
  }
  std::string name;
  testsupport::TempDir home;
  std::string dump;
  bool ok = false;
  std::optional<windowtest::Program> program;
  std::chrono::steady_clock::time_point quietuntil{}, actedat{};
  std::string lastseen, acted;  // reports without their pointer line

 private:
  static std::string withoutpointer(const std::string& body) {
    std::string out;
    std::istringstream lines(body);
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("pointer ", 0) != 0) out += line + "\n";
    return out;
  }
};

// Moves the joining program's window right of the host's; true once it stands there.
bool moveright(Player& p) {
  std::istringstream ids(output("xdotool search --pid " + std::to_string(p.program->pid())));
  std::string id;
  while (ids >> id) xdo("windowmove " + id + " " + std::to_string(kRightWindowX) + " 0");
  std::optional<Screen> s = windowtest::readscreen(p.dump);
  return s && s->left >= kRightWindowX - 20;
}

// The start of each pass of a test's loop: a pause, then whether both programs still run
// (an ended one is reported).
bool bothrunning(Player& host, Player& guest) {
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(host.program->ended()) << "the hosting program ended";
  EXPECT_FALSE(guest.program->ended()) << "the joining program ended";
  return !host.program->ended() && !guest.program->ended();
}

// A message box is answered with its own button; a box of the program's error reports fails
// the test.
void answerboxes(Player& p, const std::optional<Screen>& s) {
  if (s && windowtest::errorbox(*s)) ADD_FAILURE() << p.name << ": an error box: " << s->boxtitle << ": " << s->boxtext;
  if (s && s->box)
    if (auto b = windowtest::boxbutton(*s)) {
      std::fprintf(stderr, "%s: the box \"%s\": %s\n", p.name.c_str(), s->boxtitle.c_str(), s->boxtext.c_str());
      p.act(*b);
    }
}

// One pass of a two-program loop: false when a program ended; the joining window is moved
// right of the host's first (`h` and `g` stay empty on that pass), then both screens are read
// and their message boxes answered.
bool nextpass(Player& host, Player& guest, bool& moved, std::optional<Screen>& h, std::optional<Screen>& g) {
  h.reset();
  g.reset();
  if (!bothrunning(host, guest)) return false;
  if (!moved) {
    moved = moveright(guest);
    return true;
  }
  h = host.look();
  g = guest.look();
  answerboxes(host, h);
  answerboxes(guest, g);
  return true;
}

// From the game menu to the network menu: "Neues Spiel", "Netzwerkspiel". True when `s` shows
// the network menu.
bool tonetworkmenu(Player& p, const Screen& s, const std::string& next) {
  if (s.mode != 0) return false;
  const int menu = dialognamed(s, "Netzwerkspiel");
  if (menu > 0 && s.cur == menu) {
    if (auto b = s.find(menu, next)) p.act(*b);
    return true;
  }
  if (s.shows(s.neuesspiel) && s.cur == s.neuesspiel) {
    if (auto b = s.find(s.neuesspiel, "Netzwerkspiel")) p.act(*b);
  } else if (s.shows(s.gamemenu) && s.cur == s.gamemenu) {
    if (auto b = s.find(s.gamemenu, "Neues Spiel")) p.act(*b);
  }
  return false;
}

// The host's way into its room: "Einleiten" of the network menu, "OK" of the host dialog.
// True once the room shows.
bool hostsroom(Player& p, const Screen& s) {
  const int einleiten = dialognamed(s, "Netzwerkspiel einleiten");
  const int room = dialognamed(s, "Netzwerkspiel");
  if (einleiten > 0 && s.cur == einleiten) {
    if (auto ok = s.find(einleiten, "OK")) p.act(*ok);
  } else if (room > 0 && s.find(room, "Abbruch")) {
    return true;
  } else {
    tonetworkmenu(p, s, "Einleiten");
  }
  return false;
}

// The room's chat line: its text field right of the name field.
std::optional<Element> chatline(const Screen& s, int room) {
  std::optional<Element> best;
  for (const Element& e : s.elements)
    if (e.dialog == room && e.type == kTextField && (!best || e.x0 > best->x0)) best = e;
  return best;
}

bool hasrow(const Screen& s, const std::string& part) {
  for (const std::string& r : s.rows)
    if (r.find(part) != std::string::npos) return true;
  return false;
}

// The right arrow of a selector of the room that still shows `value` ("Frei": a seat's kind).
std::optional<Element> rightarrow(const Screen& s, int room, const std::string& value) {
  for (const Element& sel : s.elements) {
    if (sel.dialog != room || sel.type != kSelector || sel.caption != value) continue;
    for (const Element& e : s.elements)
      if (e.dialog == room && e.type == kArrow && e.parent == sel.element && e.caption == "Right") return e;
  }
  return std::nullopt;
}

// The continue button of the result message that ends a network game's deal: "Weiter" of
// a dialog that is neither the table's question panel nor the result list.
std::optional<Element> messagebutton(const Screen& s) {
  for (const Element& e : s.elements)
    if (e.dialog == s.cur && e.dialog != s.ingame && e.dialog != s.results && (e.type == 0 || e.type == 10) &&
        e.caption.size() >= 6 && e.caption.compare(e.caption.size() - 6, 6, "Weiter") == 0)
      return e;
  return std::nullopt;
}

// One program's way through its deal after the bubble: its questions answered with "Weiter",
// its cards played, the result message passed, the result list read and continued, until the
// second deal lies in its hand.
struct Deal {
  enum Step { kPlaying, kList, kSecond };
  Step step = kPlaying;
  windowtest::Pace pace;
  windowtest::HandPlayer hand;
  std::vector<int> scores;  // by seat, as the result list showed them
  bool listshot = false;
};

void playdeal(Player& p, Deal& d) {
  const std::optional<Screen> s = windowtest::nextscreen(p.dump, d.pace);
  if (!s || d.step == Deal::kSecond) return;
  d.hand.look(d.pace);
  const auto act = [&](const Element& e) {
    std::fprintf(stderr, "%s: %s\n", p.name.c_str(), e.caption.c_str());
    p.raise();
    windowtest::click(e);
    d.pace.acted(*s);
  };
  if (s->box) {
    if (windowtest::errorbox(*s)) ADD_FAILURE() << p.name << ": an error box: " << s->boxtitle << ": " << s->boxtext;
    if (auto b = windowtest::boxbutton(*s)) act(*b);
    return;
  }
  const bool list = s->shows(s->results) && s->cur == s->results;
  if (d.step == Deal::kPlaying) {
    if (list) {
      d.scores = s->scores;
      d.step = Deal::kList;
      if (p.name == "guest") p.screenshot("results");
    } else if (auto weiter = messagebutton(*s)) {
      act(*weiter);
    } else if (s->shows(s->ingame) && windowtest::answer(*s)) {
      act(*windowtest::answer(*s));
    } else if (windowtest::HandPlayer::turn(*s)) {
      // Only one seat is on turn at a time: the pointer belongs to this program now.
      p.raise();
      d.hand.step(*s, d.pace);
    }
  } else if (list) {
    if (auto b = windowtest::resultbutton(*s)) act(*b);
  } else if (s->mode == 1 && s->gamecount >= 1 && s->handcount == 8 && s->phase != 5) {
    d.step = Deal::kSecond;
  }
}

TEST(WindowNetRoom, HostAndGuestMeetChatStartAndPlayOneDeal) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  const int port = freeport();
  ASSERT_GT(port, 0);
  Player host("host", port), guest("guest", port);
  ASSERT_TRUE(host.ok && guest.ok);
  ASSERT_TRUE(host.program->started() && guest.program->started());

  enum Stage { kStart, kHostRoom, kGuestJoin, kGuestRoom, kChat, kSeats, kReady, kStarted, kDealt, kPlaying, kDone };
  Stage hoststage = kStart, gueststage = kStart;
  bool moved = false, chatseen = false, roomshot = false, guestready = false, hostready = false, started = false;
  bool typedingame = false;
  std::chrono::steady_clock::time_point startedat{};
  std::string deal;
  Deal hostdeal, guestdeal;
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(20);
  while (std::chrono::steady_clock::now() < until && (hoststage != kDone || gueststage != kDone)) {
    ASSERT_TRUE(bothrunning(host, guest));
    // The joining program's window goes to the right of the host's.
    if (!moved) {
      moved = moveright(guest);
      continue;
    }
    if (hoststage == kPlaying) {
      // The deal played out, on both programs, to the second deal.
      playdeal(host, hostdeal);
      playdeal(guest, guestdeal);
      if (hostdeal.step == Deal::kSecond && guestdeal.step == Deal::kSecond) hoststage = gueststage = kDone;
      continue;
    }
    std::optional<Screen> h = host.look(), g = guest.look();
    // Each step the two programs take, for the failure's story.
    static int seenhost = -1, seenguest = -1;
    if (hoststage != seenhost || gueststage != seenguest) {
      std::fprintf(stderr, "host %d, guest %d\n", int(hoststage), int(gueststage));
      seenhost = hoststage, seenguest = gueststage;
    }
    // Message boxes are answered with their own button.
    answerboxes(host, h);
    answerboxes(guest, g);
    const int hroom = h ? dialognamed(*h, "Netzwerkspiel") : 0;
    const int groom = g ? dialognamed(*g, "Netzwerkspiel") : 0;
    // --- the host -----------------------------------------------------------------------------
    if (h && !h->box) {
      if (hoststage == kStart) {
        if (hostsroom(host, *h)) hoststage = kHostRoom;
      } else if (hoststage == kHostRoom && hroom > 0) {
        // The guest's chat line arrives in the host's list; then the seats and the start.
        chatseen = chatseen || hasrow(*h, "Hallo Tisch");
        if (chatseen && !roomshot && gueststage >= kReady) {
          host.screenshot("room");
          roomshot = true;
        }
        if (!chatseen) {
          // nothing to do before the guest's line arrives
        } else if (auto arrow = rightarrow(*h, hroom, "Frei")) {
          host.act(*arrow);
        } else if (auto ramsch = rightarrow(*h, hroom, "Einpassen")) {
          host.act(*ramsch);
        } else if (auto ready = h->find(hroom, "Bereit zum Start"); ready && !ready->checked) {
          host.act(*ready);
        } else if (ready && ready->checked && !hostready) {
          hostready = true;
        } else if (auto start = h->find(hroom, "Start"); start && guestready && hostready &&
                                                           (!started || std::chrono::steady_clock::now() > startedat + std::chrono::seconds(20))) {
          // Still in the room with "Start" offered long after the click: the click is pressed again.
          host.act(*start);
          started = true;
          startedat = std::chrono::steady_clock::now();
        }
      }
      if (h->mode == 1 && hoststage < kStarted) hoststage = kStarted;
    }
    // --- the guest ----------------------------------------------------------------------------
    if (g && !g->box) {
      const int join = dialognamed(*g, "Netzwerkspiel teilnehmen");
      if (gueststage == kStart && hoststage >= kHostRoom) {
        if (join > 0 && g->cur == join) {
          const std::optional<Element> field = oftype(*g, join, kTextField);
          if (field && field->caption != "127.0.0.1") guest.type(*field, "127.0.0.1");
          else if (auto connect = g->find(join, "Verbinden")) guest.act(*connect), gueststage = kGuestJoin;
        } else {
          tonetworkmenu(guest, *g, "Teilnehmen");
        }
      } else if (gueststage == kGuestJoin && groom > 0 && g->find(groom, "Abbruch")) {
        gueststage = kChat;
      } else if (gueststage == kChat && groom > 0) {
        if (auto line = chatline(*g, groom)) {
          guest.type(*line, "Hallo Tisch");
          xdo("key Return");
          gueststage = kSeats;
        }
      } else if (gueststage == kSeats && groom > 0) {
        if (!hasrow(*g, "Hallo Tisch")) gueststage = kChat;  // the line did not go out: again
        else gueststage = kReady;
      } else if (gueststage == kReady && groom > 0 && chatseen) {
        if (auto ready = g->find(groom, "Bereit zum Start"); ready && !ready->checked) guest.act(*ready);
        else if (ready && ready->checked) guestready = true;
      }
      if (g->mode == 1 && gueststage < kStarted) gueststage = kStarted;
    }
    // --- the game: both hands of one deal, then a chat line as a bubble ----------------------
    if (hoststage >= kStarted && gueststage >= kStarted && h && g) {
      const std::string hd = reportline(*h, "deal"), gd = reportline(*g, "deal");
      // Every card of the 32 dealt, in the same hands on both programs.
      if (hoststage == kStarted && h->handcount == 8 && g->handcount == 8 && hd == gd &&
          std::count(hd.begin(), hd.end(), '.') == 32) {
        deal = hd;
        hoststage = gueststage = kDealt;
      }
      if (hoststage == kDealt && !typedingame) {
        // The first typed character opens the chat line; Enter sends it.
        guest.raise();
        windowtest::movepointer(g->left + 500, g->top + 300);
        xdo("type --delay 80 'Gut gespielt'");
        xdo("key Return");
        typedingame = true;
        guest.quietuntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(1200);
      } else if (hoststage == kDealt && h->body.find(" Gut gespielt\n") != std::string::npos) {
        const std::string bubble = reportline(*h, "bubble");
        EXPECT_EQ(bubble, "2 Gut gespielt") << "the guest (player 2) sits at the host's seat 2";
        guest.screenshot("bubble");
        hoststage = gueststage = kPlaying;
      } else if (hoststage == kDealt && std::chrono::steady_clock::now() > guest.quietuntil + std::chrono::seconds(15)) {
        typedingame = false;  // the typing did not arrive: again
      }
    }
  }
  EXPECT_EQ(hoststage, kDone) << "host stage " << hoststage << ", guest stage " << gueststage << "\nhost:\n"
                              << windowtest::stuckreport(host.dump) << "\nguest:\n"
                              << windowtest::stuckreport(guest.dump);
  EXPECT_TRUE(chatseen) << "the guest's chat line never reached the host's list";
  EXPECT_FALSE(deal.empty()) << "the two windows never showed hands of one deal";
  // The same scores on both result lists: the guest (player 2) sees player k + 1 at its seat k.
  ASSERT_EQ(hostdeal.scores.size(), 4u);
  ASSERT_EQ(guestdeal.scores.size(), 4u);
  for (size_t seat = 0; seat < 4; ++seat)
    EXPECT_EQ(guestdeal.scores[seat], hostdeal.scores[(seat + 1) % 4]) << "guest's seat " << seat + 1;
}

// The guest leaves the address empty: "Verbinden" searches, the list "Spiele im Netzwerk"
// shows the host's game, and "!Teilnehmen" joins it. The search's query goes to the host's
// loopback address and UDP port of the settings, never to a broadcast address.
TEST(WindowNetRoom, GuestFindsTheHostsGameBySearchAndJoinsIt) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  const int port = freeport(), udphost = freeport(SOCK_DGRAM), udpsearch = freeport(SOCK_DGRAM);
  ASSERT_TRUE(port > 0 && udphost > 0 && udpsearch > 0);
  const std::string search = "netudphost=" + std::to_string(udphost) + "\nnetudpsearch=" + std::to_string(udpsearch) +
                             "\nnetsearch=127.0.0.1\n";
  Player host("host", port, search), guest("guest", port, search);
  ASSERT_TRUE(host.ok && guest.ok);
  ASSERT_TRUE(host.program->started() && guest.program->started());
  enum Stage { kStart, kHostRoom, kSearched, kListed, kJoined };
  Stage hoststage = kStart, gueststage = kStart;
  bool moved = false, searchingshown = false;
  std::string listed;
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(8);
  while (std::chrono::steady_clock::now() < until && gueststage != kJoined) {
    std::optional<Screen> h, g;
    ASSERT_TRUE(nextpass(host, guest, moved, h, g));
    if (h && !h->box && hoststage == kStart && hostsroom(host, *h)) hoststage = kHostRoom;
    if (!g || g->box || hoststage < kHostRoom) continue;
    // The join dialog's status line while the search runs (a picture when a report catches
    // it; the search may end before one does).
    if (gueststage == kSearched && !searchingshown && g->body.find("Suche Spiele") != std::string::npos)
      searchingshown = true, guest.screenshot("searching");
    const int join = dialognamed(*g, "Netzwerkspiel teilnehmen");
    const int list = dialognamed(*g, "Spiele im Netzwerk");
    const int groom = dialognamed(*g, "Netzwerkspiel");
    if (groom > 0 && g->cur == groom && g->find(groom, "Abbruch")) {
      gueststage = kJoined;
    } else if (list > 0 && g->cur == list) {
      if (!g->rows.empty() && listed.empty()) guest.screenshot("search");
      if (!g->rows.empty()) listed = g->rows.front();
      gueststage = kListed;
      if (!g->rows.empty()) {
        if (auto b = g->find(list, "!Teilnehmen")) guest.act(*b);
        else if (auto c = g->find(list, "Teilnehmen")) guest.act(*c);
      }
    } else if (join > 0 && g->cur == join && gueststage == kStart) {
      const std::optional<Element> field = oftype(*g, join, kTextField);
      if (field && !field->caption.empty()) guest.type(*field, "");
      else if (auto connect = g->find(join, "Verbinden")) guest.act(*connect), gueststage = kSearched;
    } else if (gueststage == kStart) {
      tonetworkmenu(guest, *g, "Teilnehmen");
    }
  }
  EXPECT_EQ(gueststage, kJoined) << "guest stage " << gueststage << ", host stage " << hoststage << "\nhost:\n"
                                 << windowtest::stuckreport(host.dump) << "\nguest:\n"
                                 << windowtest::stuckreport(guest.dump);
  EXPECT_NE(listed.find("Spiel"), std::string::npos) << "the list showed: " << listed;
}

}  // namespace

namespace {

// The dialog that shows an element captioned `caption` to be pressed (0 when none).
int dialogwith(const Screen& s, const std::string& caption) {
  for (const Element& e : s.elements)
    if (e.caption == caption) return e.dialog;
  return 0;
}

// One program's way through the internet lobby by clicks: "Neues Spiel", "Internetspiel", the
// welcome's "OK", the first room ("Raum betreten"), then the own offer ("Spiel anbieten") or
// the first game of the room ("Teilnehmen", after "Aktualisieren" while the list is empty).
// A `name` is typed into the welcome's name field first. True once the game room shows.
bool throughlobby(Player& p, const Screen& s, bool offer, const std::string& name) {
  if (s.mode != 0) return false;
  if (dialogwith(s, "Bereit zum Start") > 0) return true;
  if (const int welcome = dialogwith(s, "Privater Bereich"); welcome > 0 && s.cur == welcome) {
    const std::optional<Element> field = oftype(s, welcome, kTextField);
    if (!name.empty() && field && field->caption != name) p.type(*field, name);
    else if (auto ok = s.find(welcome, "OK")) p.act(*ok);
  } else if (const int rooms = dialogwith(s, "Raum betreten"); rooms > 0 && s.cur == rooms) {
    p.act(*s.find(rooms, "Raum betreten"));
  } else if (const int games = dialogwith(s, "Spiel anbieten"); games > 0 && s.cur == games) {
    const std::optional<Element> join = s.find(games, "Teilnehmen");
    if (offer) p.act(*s.find(games, "Spiel anbieten"));
    else if (join && !s.rows.empty()) p.act(*join);
    else if (auto refresh = s.find(games, "Aktualisieren")) p.act(*refresh);
  } else if (s.shows(s.neuesspiel) && s.cur == s.neuesspiel) {
    if (auto b = s.find(s.neuesspiel, "Internetspiel")) p.act(*b);
  } else if (s.shows(s.gamemenu) && s.cur == s.gamemenu) {
    if (auto b = s.find(s.gamemenu, "Neues Spiel")) p.act(*b);
  }
  return false;
}

// Internet play through our own test lobby, a process on loopback whose server list names
// itself: one program offers a game in the lobby's room, the other finds it in the room's
// list (the host answered the probe on the game port of the settings) and joins it; both
// reach the game room, the name the joining program gave in the welcome shows in the host's
// seats, and after the start both show their hands of the first deal.
// Over a relay server (the list's entry of type 3) the game offered is the relay's game 1, and
// the guest joins it through the relay; the programs find each other there.
void offerandjoin(bool relay) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  const int port = freeport(), lobbyport = freeport();
  ASSERT_TRUE(port > 0 && lobbyport > 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(lobbyport) + "/lobby";
  // The server as its page starts it: a settings file in UTF-8 (the relay's ports the
  // system's choice here).
  testsupport::TempDir conf;
  ASSERT_TRUE(sys::write_file_atomic(
      conf.file("lobbyserver.conf"),
      sys::cp1252_to_utf8("address=127.0.0.1\nhttpport=" + std::to_string(lobbyport) + "\n" +
                          (relay ? "server=127.0.0.1:$RELAY|3|9|$RELAY|Relais|\n" : "server=" + url + "|0|30|0|Testlobby|\n") +
                          "room=1|Stammtisch|Schafkopf am Abend|\nnotice=Schönen Abend\n")));
  lobbytest::LobbyServer lobby({"--config=" + conf.file("lobbyserver.conf")});
  ASSERT_TRUE(lobby.up());
  Player host("host", port, "lobbyserverlist=" + url + "\n"), guest("guest", port, "lobbyserverlist=" + url + "\n");
  ASSERT_TRUE(host.ok && guest.ok);
  ASSERT_TRUE(host.program->started() && guest.program->started());
  bool moved = false, hostroom = false, guestroom = false, listed = false, seated = false, started = false;
  std::string deal;
  std::chrono::steady_clock::time_point startedat{};
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(8);
  while (std::chrono::steady_clock::now() < until && deal.empty()) {
    std::optional<Screen> h, g;
    ASSERT_TRUE(nextpass(host, guest, moved, h, g));
    if (h && !h->box && !hostroom) hostroom = throughlobby(host, *h, true, "");
    if (g && !g->box && hostroom && !guestroom) {
      if (!listed && dialogwith(*g, "Spiel anbieten") > 0 && !g->rows.empty()) {
        listed = true;
        guest.screenshot(relay ? "relaylobby" : "lobby");
        // The host's address, and its answer to the probe (no "SCHLECHTE/KEINE VERBINDUNG");
        // a relay's games are not probed.
        if (!relay) {
          EXPECT_NE(g->rows.front().find("127.0.0.1 "), std::string::npos) << g->rows.front();
          EXPECT_NE(g->rows.front().find("Spieler"), std::string::npos) << g->rows.front();
          EXPECT_EQ(g->rows.front().find("KEINE VERBINDUNG"), std::string::npos) << g->rows.front();
        }
      }
      guestroom = throughlobby(guest, *g, false, "Gast");
    }
    // The host's room lists the joined player, by the name typed in its welcome, in a seat.
    if (h && hostroom && guestroom && !seated) {
      const int room = dialogwith(*h, "Bereit zum Start");
      for (const Element& e : h->elements)
        seated = seated || (e.dialog == room && e.caption.find("Gast") != std::string::npos);
      if (seated) host.screenshot(relay ? "relayroom" : "lobbyroom");
    }
    if (!seated || !h || !g || h->box || g->box) continue;
    // Then the first deal: the host puts the free seats on "Computer", both are ready, the
    // host starts, and both windows show their hands of one deal.
    const int hroom = dialogwith(*h, "Bereit zum Start"), groom = dialogwith(*g, "Bereit zum Start");
    const std::optional<Element> hready = h->find(hroom, "Bereit zum Start"), gready = g->find(groom, "Bereit zum Start");
    if (h->mode == 1 && g->mode == 1) {
      const std::string hd = reportline(*h, "deal"), gd = reportline(*g, "deal");
      if (h->handcount == 8 && g->handcount == 8 && hd == gd && std::count(hd.begin(), hd.end(), '.') == 32) deal = hd;
    } else if (hroom == 0 || (started && std::chrono::steady_clock::now() < startedat + std::chrono::seconds(20))) {
      // nothing to do while the room closes and the table comes up
    } else if (auto arrow = rightarrow(*h, hroom, "Frei")) {
      host.act(*arrow);
    } else if (hready && !hready->checked) {
      host.act(*hready);
    } else if (gready && !gready->checked) {
      guest.act(*gready);
    } else if (auto start = h->find(hroom, "Start"); start && hready && gready) {
      // Pressed again when the game has not begun a while later (the guest's ready mark had
      // not yet reached the host).
      host.act(*start);
      started = true;
      startedat = std::chrono::steady_clock::now();
    }
  }
  EXPECT_TRUE(listed) << "the guest never saw the host's game in the lobby's list";
  EXPECT_TRUE(seated) << "the host's room never showed the guest's name";
  EXPECT_FALSE(deal.empty()) << "host room " << hostroom << ", guest room " << guestroom << ", started " << started
                             << "\nhost:\n" << windowtest::stuckreport(host.dump) << "\nguest:\n"
                             << windowtest::stuckreport(guest.dump);
}

// "Internetspiel" by clicks with no lobby answering at the server list of the settings: a box
// under "Internetspiel" says so and names the setting lobbyserverlist, the address it asked
// and the settings file.
TEST(WindowNetRoom, InternetGameWithoutServerNamesTheSetting) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  const int port = freeport(), nobody = freeport();
  ASSERT_TRUE(port > 0 && nobody > 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(nobody) + "/lobby";
  Player player("player", port, "lobbyserverlist=" + url + "\n");
  ASSERT_TRUE(player.ok && player.program->started());
  std::optional<Screen> box;
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  while (!box && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_FALSE(player.program->ended());
    std::optional<Screen> s = player.look();
    if (s && s->box && s->boxtitle == "Internetspiel") box = s;
    else if (s && s->box) answerboxes(player, s);  // the start's notices
    else if (s) throughlobby(player, *s, false, "");
  }
  ASSERT_TRUE(box) << "no box after \"Internetspiel\"\n" << windowtest::stuckreport(player.dump);
  player.screenshot("noserver");
  for (const std::string& part : {std::string("Kein Spielserver ist erreichbar"), url, std::string("lobbyserverlist="),
                                  std::string("ROVIVUD274/registry.txt")})
    EXPECT_NE(box->boxtext.find(part), std::string::npos) << part << "\n" << box->boxtext;
}

TEST(WindowNetRoom, InternetGameOfferedAndJoinedThroughTheLobby) { offerandjoin(false); }

TEST(WindowNetRoom, RelayGameOfferedAndJoinedThroughTheLobby) { offerandjoin(true); }

}  // namespace
