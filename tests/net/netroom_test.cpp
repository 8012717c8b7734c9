// The game room without a window: the lobby server's option codes, the rule rows and seat
// rows a host and its clients see over loopback, who may start, the start countdown and
// "Abbruch", and the chat list with its wrap, its cleaning and the developer's words.
#include "net/netroom.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "net/netgameinterface.h"
#include "net/netlobbycodes.h"
#include "net/netrules.h"
#include "net/netsocket.h"
#include "net/netz.h"
#include "platform/sys/clock.h"
#include "platform/sys/log.h"
#include "tests/net/netpeers.h"

namespace {

using namespace NetGameInterface;
using NetzInterface::TNetz;

// Rows 1 and 3..9 of a game with a choice of player count; row 2 is every game's time limit.
std::vector<central::TNetOptionRow> roomrows() {
  return {{"Spielerzahl", {"2 Spieler", "3 Spieler", "4 Spieler"}, 3},
          {},
          {"Anzahl Spiele", {"1 Spiel", "6 Spiele", "12 Spiele"}, 2},
          {"Kontra", {"Ohne", "Mit", "Mit Re"}, 1},
          {"Blatt", {"Kurz", "Lang"}, 2},
          {"Einer", {"Nur so"}, 1},
          {},
          {},
          {}};
}

// A program in the room: its network object with a clock the test may move on.
struct Program {
  struct Clock : nettest::Links {
    uint64_t ahead = 0, frozen = 0;
    uint64_t now() override { return frozen ? frozen : sys::ticks() + ahead; }
  } links;
  TNetz net;
  TNetRoom room;
  Program() {
    net.setlinks(&links);
    net.gameidf = "raum";
    net.bindaddress = "127.0.0.1";
    net.port = 0;
    room.width = [](const std::string& t) { return float(t.size()); };
    links.onevent = [this](int code) { roomevent(net, room, code); };
  }
};

class NetRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    central::resetworld();
    central::resetgamehooks();
    sys::clear_reports();
    central::gamerecord(central::gidschafkopf).netrows = roomrows();
    central::gamerecord(central::gidschafkopf).applynetrules = [](const central::tUniRegelStruktur&) {};
    central::cg().gameid = central::gidschafkopf;
  }
  void TearDown() override {
    programs.clear();
    central::resetworld();
    central::resetgamehooks();
  }
  Program& host(const std::string& name = "Anna", int own = 1) {
    Program& h = add(name);
    h.net.setownplayer(own, name);
    EXPECT_TRUE(h.net.starthost(own, false));
    initialrows(h.net.rows);
    h.net.resetslots();
    h.net.setownplayer(own, name);
    h.net.slot(own).state = 2;
    refreshnetdialog(h.net, h.room, true, true);
    return h;
  }
  Program& join(Program& h, const std::string& name) {
    Program& c = add(name);
    EXPECT_TRUE(c.net.connectclient(h.net.boundport(), "127.0.0.1", false));
    EXPECT_TRUE(until([&] { return c.net.ownplayer() >= 1 && h.net.slot(c.net.ownplayer()).state == 1; })) << name;
    refreshnetdialog(c.net, c.room, true, false);
    return c;
  }
  void step() {
    for (auto& p : programs) {
      p->net.perframe();
      if (!p->room.left) refreshnetdialog(p->net, p->room, false, false), roomframe(p->net, p->room);
    }
  }
  bool until(const std::function<bool()>& done, int ms = 20000) { return nettest::waitfor([this] { step(); }, done, ms); }
  std::vector<std::unique_ptr<Program>> programs;

  Program& add(const std::string& name) {
    programs.push_back(std::make_unique<Program>());
    programs.back()->net.setownplayer(0, name);
    return *programs.back();
  }
};

// --- the lobby server's codes ------------------------------------------------------------------

TEST(LobbyCodes, ARowNumberEndsWhereItsDigitsEndAndEveryPlaceOfTheCodeCounts) {
  const struct {
    const char* codes;
    int row;
    bool blocked, disabled;
    int forced, initial;
  } cases[] = {
      {"b3", 3, true, false, -1, -1},
      {"b31", 3, false, false, -1, -1},       // row 31, not row 3
      {"b31 b3", 3, true, false, -1, -1},     // the second place names row 3
      {"b31", 31, true, false, -1, -1},
      {"d4f4=2", 4, false, true, 2, -1},
      {"i4=2", 4, false, false, -1, 2},
      {"f4:7", 4, false, false, 7, -1},       // any one character between number and value
      {"f4=x", 4, false, false, -1, -1},      // no digit
      {"f4=", 4, false, false, -1, -1},       // the text ends
      {"f12=3", 1, false, false, -1, -1},     // row 12 sets nothing of row 1
      {"f12=3f1=5", 1, false, false, 5, -1},
      {"i105=1b106", 105, false, false, -1, 1},  // the rules copy's option numbers
      {"", 1, false, false, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.codes) + " row " + std::to_string(c.row));
    EXPECT_EQ(serverblocksoption(c.codes, c.row), c.blocked);
    EXPECT_EQ(serverdisablesoption(c.codes, c.row), c.disabled);
    EXPECT_EQ(serverfixedvalue(c.codes, c.row), c.forced);
    EXPECT_EQ(serverinitialvalue(c.codes, c.row), c.initial);
  }
  EXPECT_EQ(serverstatedigit("b3s=1"), 1);
  EXPECT_EQ(serverstatedigit("s="), 0);
  EXPECT_EQ(serverstatedigit("sx?"), 0);
  EXPECT_EQ(serverxvalue("x2=4", 2), 4);
}

// --- rule rows ----------------------------------------------------------------------------------

TEST_F(NetRoom, RowsWithOneValueOrLockedByTheServerAreHiddenAndTheRowsBelowMoveUp) {
  // The game's own player count has one value: row 1 hides and row 2 takes the first place.
  std::vector<central::TNetOptionRow> rows = roomrows();
  rows[0] = {"Spielerzahl", {"4 Spieler"}, 1};
  central::gamerecord(central::gidschafkopf).netrows = rows;
  central::gamerecord(central::gidschafkopf).netlabelrise = 15;
  Program& h = host();
  TNetRoom& r = h.room;
  EXPECT_FALSE(r.rows[1].visible);
  EXPECT_TRUE(r.rows[2].visible);
  EXPECT_EQ(r.rows[2].title, "Zeitbegrenzung");
  EXPECT_EQ(r.rows[2].labeltop, 100 - 15);   // place 1: 30.36 + 70
  EXPECT_EQ(r.rows[2].selectortop, 104 - 10);
  EXPECT_EQ(r.rows[4].labeltop, 161 - 15);   // place 3: 91.08 + 70
  EXPECT_FALSE(r.rows[6].visible);           // one value
  EXPECT_FALSE(r.rows[7].visible);           // none
  // "b3" hides row 3, and row 4 moves into its place; "b31" would not.
  h.room.codes = "b31";
  refreshnetdialog(h.net, h.room, true, false);
  EXPECT_TRUE(r.rows[3].visible);
  h.room.codes = "b3";
  refreshnetdialog(h.net, h.room, true, false);
  EXPECT_FALSE(r.rows[3].visible);
  EXPECT_EQ(hiddenrowsbefore(r, 4), 2);
  EXPECT_EQ(r.rows[4].labeltop, 131 - 15);
  // "d5" shows row 5 but it cannot be changed.
  h.room.codes = "d5";
  refreshnetdialog(h.net, h.room, false, false);
  EXPECT_TRUE(r.rows[5].visible);
  EXPECT_FALSE(r.rows[5].enabled);
  EXPECT_FALSE(setrow(h.net, h.room, 5, 1));
  EXPECT_TRUE(setrow(h.net, h.room, 4, 3));
  EXPECT_EQ(h.net.rows[4], 3);
}

TEST_F(NetRoom, AForcedRowHoldsOnEveryRefreshAnInitialOneOnlyOnTheFirstBuild) {
  Program& h = host();
  h.room.codes = "f4=2i3=1";
  refreshnetdialog(h.net, h.room, true, false);
  EXPECT_EQ(h.net.rows[4], 2);
  EXPECT_EQ(h.net.rows[3], 1);
  EXPECT_TRUE(setrow(h.net, h.room, 3, 3));
  EXPECT_TRUE(setrow(h.net, h.room, 4, 3));  // taken, then forced back by the refresh
  EXPECT_EQ(h.net.rows[3], 3);
  EXPECT_EQ(h.net.rows[4], 2);
  refreshnetdialog(h.net, h.room, false, false);
  EXPECT_EQ(h.net.rows[3], 3);
  EXPECT_EQ(h.net.rows[4], 2);
  // A forced value outside the row's values is no value: the row keeps its own.
  h.room.codes = "f5=7";
  refreshnetdialog(h.net, h.room, true, false);
  EXPECT_EQ(h.net.rows[5], 2);
}

TEST_F(NetRoom, TheGamesRowFitTiesARowToThePlayerCountOnTheHostOnly) {
  // A game whose row 4 only counts with four players: fixed to its first value and locked
  // with any other count.
  central::gamerecord(central::gidschafkopf).netrowsfit = [](std::array<int32_t, 10>& values,
                                                             std::array<bool, 10>& changeable) {
    if (values[1] + 1 != 4) values[4] = 1;
    changeable[4] = changeable[4] && values[1] + 1 == 4;
  };
  Program& h = host();
  ASSERT_TRUE(setrow(h.net, h.room, 1, 3));  // 4 players
  EXPECT_TRUE(h.room.rows[4].enabled);
  EXPECT_TRUE(setrow(h.net, h.room, 4, 3));
  EXPECT_EQ(h.net.rows[4], 3);
  EXPECT_TRUE(setrow(h.net, h.room, 1, 2));  // 3 players
  EXPECT_EQ(h.net.rows[4], 1);
  EXPECT_FALSE(h.room.rows[4].enabled);
  EXPECT_FALSE(setrow(h.net, h.room, 4, 3));
  // A client's rows are the host's: the fit leaves them alone.
  Program& c = join(h, "Bert");
  EXPECT_TRUE(until([&] { return c.net.rows[1] == 2; }));
  EXPECT_FALSE(c.room.rows[4].enabled);
  EXPECT_EQ(c.net.rows[4], 1);
}

// --- seats, start and countdown ----------------------------------------------------------------

TEST_F(NetRoom, StartOnlyWhenEveryHumanIsReadyAndTheSeatsMatchThePlayerCount) {
  Program& h = host();
  Program& b = join(h, "Bert");
  ASSERT_TRUE(until([&] { return b.room.seats[1].text.rfind("Host: Anna", 0) == 0; }));
  EXPECT_EQ(h.room.seats[2].text, std::string("Client: Bert ") + kNotReadyMark);
  EXPECT_TRUE(h.room.seats[2].kickvisible);
  EXPECT_FALSE(h.room.seats[1].kickvisible);  // never the own row
  EXPECT_FALSE(b.room.seats[1].kickvisible);  // only the host sends players away
  EXPECT_TRUE(h.room.optionsenabled);
  EXPECT_FALSE(b.room.optionsenabled);
  EXPECT_FALSE(b.room.startvisible);
  // Four players are chosen: two seats are still open.
  EXPECT_TRUE(h.room.seats[3].kindshown);
  EXPECT_FALSE(h.room.startenabled);
  EXPECT_TRUE(setseatkind(h.net, h.room, 3, 2));
  EXPECT_TRUE(setseatkind(h.net, h.room, 4, 2));
  EXPECT_EQ(h.net.slot(3).state, 0);
  EXPECT_TRUE(h.room.seats[3].strengthshown);
  EXPECT_FALSE(setseatkind(b.net, b.room, 3, 1));  // a client cannot
  // The seats match, but nobody is ready; then the host alone; then both.
  EXPECT_FALSE(h.room.startenabled);
  setready(h.net, h.room, true);
  EXPECT_FALSE(h.room.startenabled);
  EXPECT_FALSE(pressstart(h.net, h.room));
  setready(b.net, b.room, true);
  ASSERT_TRUE(until([&] { return h.room.startenabled; }));
  EXPECT_EQ(h.room.seats[2].text, std::string("Client: Bert ") + kReadyMark);
  // The client sees the host's computer seats.
  ASSERT_TRUE(until([&] { return b.room.seats[4].kind == 2; }));
  h.links.frozen = h.links.now();
  EXPECT_TRUE(pressstart(h.net, h.room));
  // The seconds left plus the one the start waits, counted down by the room's frame.
  EXPECT_EQ(h.room.info, "<f_gamestarts>4<f_sek>");
  EXPECT_TRUE(h.room.infovisible);
  h.links.frozen += 1500;
  roomframe(h.net, h.room);
  EXPECT_EQ(h.room.info, "<f_gamestarts>2<f_sek>");
  h.links.frozen = 0;
  EXPECT_FALSE(h.room.startvisible);
  EXPECT_FALSE(h.room.seats[2].kickvisible);  // no kick while counting down
  ASSERT_TRUE(until([&] { return b.net.countdownarmed(); }));
  EXPECT_FALSE(b.room.readyenabled);
  EXPECT_FALSE(b.room.abortenabled);
  EXPECT_TRUE(h.room.abortenabled);
  // The host starts once its countdown ran out, and the client follows its notice.
  h.links.ahead = 3600;
  ASSERT_TRUE(until([&] { return h.net.netstarted && b.net.netstarted; }));
  EXPECT_FALSE(h.net.countdownarmed());
}

TEST_F(NetRoom, AbortDuringTheCountdownOnlyCancelsItASecondOneLeaves) {
  Program& h = host();
  Program& b = join(h, "Bert");
  setseatkind(h.net, h.room, 3, 2);
  setseatkind(h.net, h.room, 4, 2);
  setready(h.net, h.room, true);
  setready(b.net, b.room, true);
  ASSERT_TRUE(until([&] { return h.room.startenabled; }));
  ASSERT_TRUE(pressstart(h.net, h.room));
  ASSERT_TRUE(until([&] { return b.net.countdownarmed(); }));
  // The client's "Abbruch" does nothing while the countdown runs.
  EXPECT_FALSE(pressabort(b.net, b.room));
  EXPECT_TRUE(b.net.client());
  EXPECT_FALSE(pressabort(h.net, h.room));
  EXPECT_TRUE(h.net.hosting());
  EXPECT_FALSE(h.net.countdownarmed());
  EXPECT_TRUE(h.room.startvisible);
  EXPECT_TRUE(h.room.info.empty());
  ASSERT_TRUE(until([&] { return !b.net.countdownarmed(); }));
  EXPECT_TRUE(h.room.open);
  EXPECT_TRUE(pressabort(h.net, h.room));
  EXPECT_FALSE(h.net.hosting());
  EXPECT_TRUE(h.room.left);
  EXPECT_FALSE(h.room.open);
}

TEST_F(NetRoom, ACountdownIsCancelledWhenAPlayerLeavesAndAClientDropsOneWithoutTheStartRecord) {
  Program& h = host();
  Program& b = join(h, "Bert");
  Program& c = join(h, "Cilli");
  setseatkind(h.net, h.room, 4, 2);
  for (Program* p : {&h, &b, &c}) setready(p->net, p->room, true);
  ASSERT_TRUE(until([&] { return h.room.startenabled; }));
  ASSERT_TRUE(pressstart(h.net, h.room));
  ASSERT_TRUE(until([&] { return b.net.countdownarmed() && c.net.countdownarmed(); }));
  c.net.closeclient();
  ASSERT_TRUE(until([&] { return !h.net.countdownarmed() && !b.net.countdownarmed(); }));
  EXPECT_FALSE(h.net.netstarted);
  // A client whose host never sends the start: it gives its countdown up 3.5 s after its end.
  onnetevent(b.net, 5, "3000");
  ASSERT_TRUE(b.net.countdownarmed());
  b.links.ahead = 6400;
  step();
  EXPECT_TRUE(b.net.countdownarmed());
  b.links.ahead = 6600;
  step();
  EXPECT_FALSE(b.net.countdownarmed());
  EXPECT_FALSE(b.net.netstarted);
}

TEST_F(NetRoom, AClientBeyondThePlayerCountIsSentAwayAndTheOwnSlotBeyondItLeaves) {
  Program& h = host();
  Program& b = join(h, "Bert");
  Program& c = join(h, "Cilli");
  ASSERT_EQ(c.net.ownplayer(), 3);
  EXPECT_TRUE(setrow(h.net, h.room, 1, 1));  // "2 Spieler"
  EXPECT_EQ(h.net.slot(3).state, 5);
  EXPECT_EQ(h.net.slot(4).state, 5);
  EXPECT_FALSE(h.room.seats[3].kindshown);
  ASSERT_TRUE(until([&] { return !c.net.client(); }));
  EXPECT_TRUE(b.net.client());
  EXPECT_EQ(h.net.slot(2).state, 1);
  // A host seated as player 3 leaves when only two are chosen.
  Program& third = host("Dora", 3);
  ASSERT_TRUE(third.net.hosting());
  EXPECT_FALSE(setrow(third.net, third.room, 1, 1) && third.net.hosting());
  EXPECT_TRUE(third.room.left);
  EXPECT_FALSE(third.net.hosting());
}

TEST_F(NetRoom, TheRoomOpensOnTheAcceptedJoinFollowsTheNamesAndClosesWithTheConnection) {
  Program& h = host();
  Program& b = add("Bert");
  ASSERT_TRUE(b.net.connectclient(h.net.boundport(), "127.0.0.1", false));
  ASSERT_TRUE(until([&] { return b.room.open; }));
  ASSERT_TRUE(until([&] { return h.room.seats[2].text.find("Bert") != std::string::npos; }));
  // A long name is shortened with ".." to fit the row (every character 1 wide here: 14).
  EXPECT_TRUE(setownname(b.net, b.room, "Bartholomaeus der Zweite"));
  EXPECT_FALSE(setownname(b.net, b.room, "Bartholomaeus der Zw"));  // the seat's own
  ASSERT_TRUE(until([&] { return h.room.seats[2].text.find("Bartho") != std::string::npos; }));
  EXPECT_EQ(h.room.seats[2].text, std::string("Client: Bartholomaeu.. ") + kNotReadyMark);
  b.net.closeclient();
  EXPECT_FALSE(b.room.open);
}

TEST_F(NetRoom, TheAddressBoxNamesThisMachineAndTheAddressesOthersReachItBy) {
  Program& h = host();
  Program& b = join(h, "Bert");
  const std::string name = netsocket::hostname();
  // A client: the address its connection to the host leaves from.
  EXPECT_EQ(addresstext(b.net), "<f_lochost>: " + name + "\r<f_locip>: 127.0.0.1");
  // The host: every interface's address, the loopback one last.
  const std::string host = addresstext(h.net);
  EXPECT_EQ(host.rfind("<f_lochost>: " + name + "\r<f_locip>: ", 0), 0u) << host;
  const std::vector<std::string> all = netsocket::localaddresses();
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.back().rfind("127.", 0), 0u);
  EXPECT_NE(host.find(all.front()), std::string::npos);
}

// --- the chat ----------------------------------------------------------------------------------

TEST(ChatWrap, ALineBreaksAtItsLastBlankAndTheSecondRowIsCut) {
  const auto one = [](const std::string& t) { return float(t.size()); };
  const struct {
    std::string text, first, second;
  } cases[] = {
      {"Servus", "Servus", ""},
      {std::string(25, 'a'), std::string(25, 'a'), ""},
      {"Heute spielen wir bis Mitternacht und dann noch", "Heute spielen wir bis", "Mitternacht und dann noch"},
      {std::string(30, 'x'), std::string(25, 'x'), "xxxxx"},   // no blank: the character past the width
      {"ab " + std::string(60, 'y'), "ab", std::string(23, 'y') + ".."},
  };
  for (const auto& c : cases) {
    const auto [first, second] = wrapchatline(c.text, one);
    EXPECT_EQ(first, c.first) << c.text;
    EXPECT_EQ(second, c.second) << c.text;
    EXPECT_LE(one(second), 25.7664f);
  }
}

TEST_F(NetRoom, PeersNamesAndChatReachTheListsOnlyAsPlainCharacters) {
  Program& h = host();
  Program& b = join(h, std::string("B\x19" "2ert#x\x01"));
  ASSERT_TRUE(until([&] { return !h.room.seats[2].text.empty(); }));
  for (const char ch : h.room.seats[2].text.substr(0, h.room.seats[2].text.size() - 1))
    EXPECT_GE(static_cast<unsigned char>(ch), 32) << h.room.seats[2].text;
  EXPECT_EQ(h.room.seats[2].text.find('#'), std::string::npos);
  b.net.sendchat(std::string("Hallo\r\x18" "d|alle"));
  ASSERT_TRUE(until([&] { return !h.room.chat.empty() && !b.room.chat.empty(); }));
  for (const std::string& row : h.room.chat)
    for (const char ch : row) {
      EXPECT_GE(static_cast<unsigned char>(ch), 32) << row;
      EXPECT_NE(ch, '|') << row;
    }
  EXPECT_EQ(h.room.chat, b.room.chat);
  // A new build empties the list; lines that came before it stay out.
  refreshnetdialog(h.net, h.room, true, false);
  EXPECT_TRUE(h.room.chat.empty());
  roomframe(h.net, h.room);
  EXPECT_TRUE(h.room.chat.empty());
}

TEST(SeatCaption, TheReadyMarkAtTheEndReachesTheLabelEveryOtherControlCharacterGoes) {
  const std::string tick(1, kReadyMark), ring(1, kNotReadyMark);
  const struct {
    std::string text, label;
  } cases[] = {
      {"Host: Anna " + tick, "Host: Anna " + tick},
      {"Client: Bert " + ring, "Client: Bert " + ring},
      {"Client: B\x01" "ert\x18" "d " + ring, "Client: Bertd " + ring},  // a peer's name
      {"Anna" + tick + "x", "Annax"},                                   // a mark inside the text
      {tick, ""},                                                       // a mark alone
      {"Host: " + tick + tick, "Host: " + tick},                        // only the last one counts
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(seatcaption(c.text), c.label) << c.text;
}

TEST_F(NetRoom, SlashTextsStayLocalAndDeveloperWordsActOnlyInDeveloperMode) {
  Program& h = host();
  Program& b = join(h, "Bert");
  const uint64_t before = h.net.chatlinesadded();
  EXPECT_EQ(sendchatinput(b.net, "/dev-trennen", false), TChatWord::local);
  EXPECT_EQ(sendchatinput(b.net, "/1", false), TChatWord::local);
  EXPECT_EQ(sendchatinput(b.net, "/dev-ende", true), TChatWord::quit);
  EXPECT_EQ(sendchatinput(b.net, "/dev-netzlog", true), TChatWord::showlog);
  EXPECT_EQ(sendchatinput(b.net, "/irgendwas", true), TChatWord::local);
  EXPECT_EQ(sendchatinput(b.net, "", true), TChatWord::none);
  EXPECT_TRUE(b.net.client());
  EXPECT_EQ(sendchatinput(b.net, "Servus", false), TChatWord::sent);
  ASSERT_TRUE(until([&] { return h.net.chatlinesadded() == before + 1; }));
  EXPECT_EQ(h.net.chatlines().back(), "Bert: Servus");  // none of the "/" texts went out
  EXPECT_EQ(sendchatinput(b.net, "/dev-trennen", true), TChatWord::disconnect);
  EXPECT_FALSE(b.net.client());
  ASSERT_TRUE(until([&] { return h.net.slot(2).state == 3; }));
  EXPECT_EQ(sendchatinput(h.net, "/dev-verlassen", true), TChatWord::leave);
  EXPECT_FALSE(h.net.hosting());
}

}  // namespace
