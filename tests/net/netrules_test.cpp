// The texts of network play besides moves (card sets, stacks, the rule text and its game
// description), the option rows a game's record offers, and what the rules and slots make of
// the seats: player count, computer names, seat kinds, dropped players, and rules that stay as
// started.
#include "net/netrules.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/netport.h"
#include "net/netgameinterface.h"
#include "net/netsetup.h"
#include "net/netz.h"
#include "platform/sys/log.h"
#include "tests/net/netpeers.h"
#include "tests/support/outsidefakes.h"

namespace {

using NetzInterface::TNetz;

// A four-player game with a row of every width: rows 1 and 3..9 as a game's record gives them.
std::vector<central::TNetOptionRow> fakerows() {
  // Entry i is row i + 1. The empty second entry is row 2, whose title and values do not come from
  // the record, and rows 6 to 8 offer nothing. The last number is the row's start value, as
  // `initialrows` hands it out. Row 9 has nine values, the largest number one digit of the rule
  // text can hold.
  return {{"Spielerzahl", {"2 Spieler", "3 Spieler", "4 Spieler"}, 3},
          {},
          {"Anzahl Spiele", {"1 Spiel", "6 Spiele", "12 Spiele"}, 2},
          {"Kontra", {"Ohne", "Mit"}, 1},
          {"Blatt", {"Kurz", "Lang"}, 2},
          {},
          {},
          {},
          {"Neun", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 9}};
}

// Gives each test a fresh world in which the current game offers `fakerows`, and records what the
// rules code hands to the game. The game's record is shared by the whole process, so a host and a
// client in one test both end up in the same `applied` and `lastrules`.
class NetRules : public ::testing::Test {
 protected:
  void SetUp() override {
    reset();
    central::gamerecord(central::gidschafkopf).netrows = fakerows();
    // The hook holds `this`, so it must not be called once the fixture is gone.
    central::gamerecord(central::gidschafkopf).applynetrules = [this](const central::tUniRegelStruktur& r) {
      ++applied;
      lastrules = r;
    };
    central::cg().gameid = central::gidschafkopf;
  }
  void TearDown() override { reset(); }
  static void reset() {
    central::resetworld();
    central::resetgamehooks();
    sys::clear_reports();
  }
  // Searches the recent reports for a part of the text. An older report would satisfy it too, so
  // tests call `clear_reports` before the step whose report they expect.
  static bool reported(const std::string& part) {
    for (const std::string& r : sys::recent_reports())
      if (r.find(part) != std::string::npos) return true;
    return false;
  }
  int applied = 0;
  central::tUniRegelStruktur lastrules;
};

// Rank comes before suit. The narrowing casts keep ranks and suits to 8 bits and tags to 16.
typen::TCard card(int rank, int suit, int tag = 0) {
  return typen::TCard{uint8_t(rank), uint8_t(suit), uint16_t(tag)};
}

// --- card sets and stacks -----------------------------------------------------------------------

TEST_F(NetRules, CardSetTextCarriesEveryCardAndItsOrigin) {
  typen::THand h;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 14; ++rank) {
      // Cards lie from index 1, so the count is raised before it serves as the index. The tags run
      // from 0x303 to 0x3A8: each has bits above the low 8, and the low bytes 3 to 168 all differ,
      // so a mixed-up origin would show.
      ++h.anz;
      h.k[h.anz] = card(rank, suit, 0x300 + h.anz * 3);
    }
  // Three digits of count, then two characters per card: the card itself and the low byte of its
  // tag.
  const std::string text = NetGameInterface::handtotext(h);
  EXPECT_EQ(text.substr(0, 3), "056");
  typen::THand back;
  std::string why;
  ASSERT_TRUE(NetGameInterface::texttohand(text, back, why)) << why;
  ASSERT_EQ(back.anz, 56);
  for (int i = 1; i <= 56; ++i) {
    EXPECT_TRUE(back.k[i].sameas(h.k[i])) << i;
    EXPECT_EQ(back.k[i].tag, h.k[i].tag & 0xFF) << i;  // the low 8 bits travel
  }
  // The seven of clubs from place 5, and the empty set.
  typen::THand one;
  // The card characters in these tests fit 15 * suit + rank: suit 1, rank 1 gives 16, which is
  // 0x10. The 0x05 after it is the tag.
  one.k[1] = card(1, 1, 5);
  one.anz = 1;
  EXPECT_EQ(NetGameInterface::handtotext(one), std::string("001\x10\x05", 5));
  EXPECT_EQ(NetGameInterface::handtotext(typen::THand{}), "000");
}

// Stacks use one character per card, without the tag that card sets carry: 3 digits and 120 cards
// make 123 characters. Reading writes into slots that already exist, so whatever the text does not
// carry has to survive there.
TEST_F(NetRules, StackTextSetsRankSuitAndCountOnly) {
  typen::TSpieler source;
  for (int i = 1; i <= 120; ++i) source.slot[i].card = card(1 + i % 14, 1 + i % 4);
  source.anz = 120;
  const std::string text = NetGameInterface::stacktotext(source);
  EXPECT_EQ(text.substr(0, 3), "120");
  EXPECT_EQ(text.size(), 123u);
  typen::TSpieler target;
  // Two values the text knows nothing of, put in a slot that the 120 cards overwrite. They are
  // checked again after reading.
  target.slot[7].card.tag = 4711;
  target.slot[7].pos.x = 2.5f;
  std::string why;
  ASSERT_TRUE(NetGameInterface::texttostack(target, text, why)) << why;
  EXPECT_EQ(target.anz, 120);
  for (int i = 1; i <= 120; ++i) EXPECT_TRUE(target.slot[i].card.sameas(source.slot[i].card)) << i;
  EXPECT_EQ(target.slot[7].card.tag, 4711);
  EXPECT_EQ(target.slot[7].pos.x, 2.5f);
  // The talon by its number.
  ASSERT_TRUE(NetGameInterface::texttostack(11, "002\x10\x4A", why)) << why;
  // Called with a number, the function works on the program's own stacks. 0x4A is 74 = 15 * 4 +
  // 14, so suit 4, rank 14, the highest card character accepted here.
  EXPECT_EQ(glu::stacks()[11].anz, 2);
  EXPECT_TRUE(glu::stacks()[11].slot[2].card.sameas(card(14, 4)));
  EXPECT_EQ(NetGameInterface::stacktotext(11), "002\x10\x4A");
}

// The two readers differ on refusal: a card set is left empty (its count goes from 3 to 0), while
// a stack keeps its count and its cards. Both must give a reason in `why`.
TEST_F(NetRules, MalformedCardTextsAreRefusedAndChangeNothing) {
  struct Case {
    const char* name;
    std::string hand, stack;
  };
  // Each text is meant to break one rule. With count 167 the characters are all there (2 * 167 =
  // 334 for a hand), so only the limit can refuse it. 0x0F is 15 * 1 + 0, rank 0; 0x05 is below
  // 15, suit 0; K is 75 = 15 * 5, the first character past suit 4. The case with character 0 needs
  // its explicit length, or the literal would end after the count and test a missing card instead.
  const Case cases[] = {
      {"empty", "", ""},
      {"two digits", "01", "01"},
      {"letter in the count", "0a1\x10\x01", "0a1\x10"},
      {"sign in the count", "-01\x10\x01", "-01\x10"},
      {"more than 166", "167" + std::string(334, '\x10'), "167" + std::string(167, '\x10')},
      {"count beyond the characters", "003\x10\x01\x11\x01", "003\x10\x11"},
      {"rank 0", std::string("001\x0F\x01", 5), "001\x0F"},
      {"suit 0", std::string("001\x05\x01", 5), "001\x05"},
      {"suit 5", "001K\x01", "001K"},
      {"character 0", std::string("001\x00\x01", 5), std::string("001\x00", 4)},
      {"high byte", "001\xFF\x01", "001\xFF"},
  };
  for (const Case& c : cases) {
    typen::THand h;
    h.anz = 3;
    std::string why;
    EXPECT_FALSE(NetGameInterface::texttohand(c.hand, h, why)) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
    EXPECT_EQ(h.anz, 0) << c.name;
    typen::TSpieler s;
    s.anz = 2;
    s.slot[1].card = card(8, 3);
    // Without this the reason left by the card set would pass the check for the stack.
    why.clear();
    EXPECT_FALSE(NetGameInterface::texttostack(s, c.stack, why)) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
    EXPECT_EQ(s.anz, 2) << c.name;
    EXPECT_TRUE(s.slot[1].card.sameas(card(8, 3))) << c.name;
  }
}

// --- the option table ---------------------------------------------------------------------------

TEST_F(NetRules, OptionTableComesFromTheGamesRecordWithTheTimeLimitForAll) {
  // The second argument selects what comes back: -1 the number of values as text, 0 the title, 1
  // and up a value. A value beyond the last, an empty row or a row number past 9 gives an empty
  // text or "0", not an error.
  EXPECT_EQ(NetGameInterface::optiontext(2, 0), "Zeitbegrenzung");
  EXPECT_EQ(NetGameInterface::optiontext(2, -1), "7");
  EXPECT_EQ(NetGameInterface::optiontext(2, 7), "60 Sek. pro Zug");
  EXPECT_EQ(NetGameInterface::optiontext(1, 3), "4 Spieler");
  EXPECT_EQ(NetGameInterface::optiontext(6, -1), "0");
  EXPECT_EQ(NetGameInterface::optiontext(6, 0), "");
  EXPECT_EQ(NetGameInterface::optiontext(3, 4), "");
  EXPECT_EQ(NetGameInterface::optiontext(10, -1), "0");
  EXPECT_EQ(NetGameInterface::optioncount(9), 9);
  std::array<int32_t, 10> rows{};
  NetGameInterface::initialrows(rows);
  // Index 0 is unused, so the index is the row number. Row 2 starts at 1, the other rows at their
  // record's start value, and rows without values stay at 0.
  EXPECT_EQ(rows, (std::array<int32_t, 10>{0, 3, 1, 2, 1, 2, 0, 0, 0, 9}));
  // A game without rows offers only the time limit.
  central::cg().gameid = central::gidhearts;
  EXPECT_EQ(NetGameInterface::optioncount(1), 0);
  EXPECT_EQ(NetGameInterface::optioncount(2), 7);
}

TEST_F(NetRules, SeatedSlotsAndThePlayerCountOfRowOne) {
  TNetz n;
  n.resetslots();
  n.slot(1).state = 2;
  n.slot(2).state = 1;
  n.slot(3).state = 0;
  n.slot(4).state = 3;
  n.slot(5).state = 5;
  // States 2 (host), 1 (client) and 0 (computer) count as seated; 3 (open) and 5 (closed) do not,
  // and slots 6 to 8 are still as the reset left them.
  EXPECT_EQ(NetGameInterface::countseatedslots(n), 3);
  n.rows[1] = 2;  // "3 Spieler"
  EXPECT_TRUE(NetGameInterface::matchesplayercount(n, 3));
  EXPECT_FALSE(NetGameInterface::matchesplayercount(n, 4));
  n.rows[1] = 0;  // counts as the first value
  EXPECT_TRUE(NetGameInterface::matchesplayercount(n, 2));
}

// --- the rule text ------------------------------------------------------------------------------

TNetz& layout(TNetz& n) {
  n.resetslots();
  // One slot of each kind a started game has: host, client, computer, another client, then closed
  // ones. The 0 in front only makes the index equal the player number.
  const uint8_t states[9] = {0, 2, 1, 0, 1, 5, 5, 5, 5};
  for (int p = 1; p <= 8; ++p) {
    n.slot(p).state = states[p];
    // Gives 1, 2, 3, 0 and again, so each permitted strength occurs.
    n.slot(p).strength = p % 4;
  }
  n.slot(3).substitute = 1;
  n.rows = {0, 3, 4, 2, 1, 2, 0, 0, 0, 7};
  n.gamename = "Stammtisch";
  return n;
}

TEST_F(NetRules, RuleTextRoundTripsRowsSlotsAndName) {
  TNetz host;
  const std::string text = NetGameInterface::rulestext(layout(host));
  // Nine digits for rows 1 to 9, then three per slot: kind, strength, substitute mark. The kind
  // digit is not the state itself: states 0, 1 and 2 are written as 1, 2 and 3, while 5 stays 5.
  // Slot 3 (computer, strength 3, marked) becomes "131". The name follows from character 33 on.
  EXPECT_EQ(text, "342120007" "310220131200" "510520530500" "Stammtisch");
  const central::tUniRegelStruktur& r = host.rules;  // read back as it was built
  EXPECT_EQ(r.timelimit, 4);
  EXPECT_EQ(r.maxplayers, 4);
  // The length is the number in the chosen value, not the value's position: row 3 holds 2, which
  // is "6 Spiele".
  EXPECT_EQ(r.matchlength, 6);
  EXPECT_EQ(r.rules[9], 7);
  // Humans are slots 1, 2 and 4, the host included. The closed slots 5 to 8 are not open seats.
  EXPECT_EQ(r.humans, 3);
  EXPECT_EQ(r.computers, 1);
  EXPECT_EQ(r.openseats, 0);
  EXPECT_EQ(r.gamename, "Stammtisch");

  // A client takes the rows, the slot states, strengths and marks, and the name.
  TNetz client;
  client.resetslots();
  ASSERT_TRUE(NetGameInterface::applyrulestext(client, text, 1, ""));
  EXPECT_EQ(client.rows, host.rows);
  for (int p = 1; p <= 8; ++p) {
    EXPECT_EQ(client.slot(p).state, host.slot(p).state) << p;
    EXPECT_EQ(client.slot(p).strength, host.slot(p).strength) << p;
    EXPECT_EQ(client.slot(p).substitute, host.slot(p).substitute) << p;
  }
  EXPECT_EQ(client.gamename, "Stammtisch");
  // Writing the client's state again must give the same text, so nothing was lost or shifted on
  // the way.
  EXPECT_EQ(NetGameInterface::rulestext(client), text);
  // Match length 1 when row 3 has no value.
  central::tUniRegelStruktur none;
  std::string why;
  // This is the shortest valid text: 9 + 8 * 3 = 33 characters and an empty name.
  ASSERT_TRUE(NetGameInterface::parserulestext("300000000" "500500500500500500500500", none, why)) << why;
  EXPECT_EQ(none.matchlength, 1);
  EXPECT_EQ(none.gamename, "");
}

// A text is taken as a whole or not at all. `parserulestext` leaves its result untouched and gives
// a reason, `applyrulestext` reports the refusal and leaves the network object as it was, and
// `gamedescription` answers with an empty text.
TEST_F(NetRules, MalformedRuleTextsAreRefusedAndChangeNothing) {
  const std::string good = "342120007" "310220131200" "510520530500" "Stammtisch";
  // Replaces one character of a valid text. Places 0 to 8 are rows 1 to 9; slot p starts at 9 + 3
  // * (p - 1), so 12 is the kind of slot 2 and 20 the substitute mark of slot 4.
  auto with = [&](size_t at, char ch) {
    std::string t = good;
    t[at] = ch;
    return t;
  };
  struct Case {
    const char* name;
    std::string text;
  };
  // Limits are tested one step outside: 32 characters where 33 are needed, a name of 33, value 4
  // in a row of three, time limit 8 of seven.
  const Case cases[] = {
      {"empty", ""},
      {"one short of the slots", good.substr(0, 32)},
      {"name of 33 characters", good.substr(0, 33) + std::string(33, 'x')},
      {"letter for a row", with(0, 'x')},
      {"blank for a row", with(4, ' ')},
      {"row 1 beyond its values", with(0, '4')},
      {"time limit 8", with(1, '8')},
      {"a value in a row without values", with(5, '1')},
      {"slot kind 7", with(9, '7')},
      {"slot kind a letter", with(12, 'K')},
      {"strength 4", with(10, '4')},
      {"substitute mark 2", with(11, '2')},
      {"control character in a slot", with(20, '\x01')},
  };
  for (const Case& c : cases) {
    TNetz client;
    client.resetslots();
    // These rows and the name differ from those in the texts, so even a partly applied text would
    // be noticed.
    client.rows = {0, 1, 2, 3, 2, 1, 0, 0, 0, 4};
    client.gamename = "alt";
    sys::clear_reports();
    central::tUniRegelStruktur r;
    r.gamename = "unverändert";
    std::string why;
    EXPECT_FALSE(NetGameInterface::parserulestext(c.text, r, why)) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
    EXPECT_EQ(r.gamename, "unverändert") << c.name;
    EXPECT_FALSE(NetGameInterface::applyrulestext(client, c.text, 1, "")) << c.name;
    EXPECT_TRUE(reported("Regeltext verworfen")) << c.name;
    EXPECT_EQ(client.rows, (std::array<int32_t, 10>{0, 1, 2, 3, 2, 1, 0, 0, 0, 4})) << c.name;
    EXPECT_EQ(client.gamename, "alt") << c.name;
    // State 3 is what `resetslots` leaves; no slot may have been written before the error was
    // found.
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(client.slot(p).state, 3) << c.name;
    EXPECT_EQ(NetGameInterface::gamedescription(c.text), "") << c.name;
  }
}

TEST_F(NetRules, GameDescriptionCutsLongNames) {
  const std::string seats = "310220131200" "510520530500";
  const std::string players = "4/4" + central::linktext("f_spielers");
  EXPECT_EQ(NetGameInterface::gamedescription("342120007" + seats + "Stammtisch"),
            "Stammtisch (" + players + ", 15 Sek. pro Zug, 6 Spiele)");
  // A name may take 20 characters. This one has 26 and is cut to 18 plus "..", while the 20
  // letters below stay whole.
  EXPECT_EQ(NetGameInterface::gamedescription("312120007" + seats + "Schafkopf beim Wirt am See"),
            "Schafkopf beim Wir.. (" + players + ", Kein Zeitlimit, 6 Spiele)");
  EXPECT_EQ(NetGameInterface::gamedescription("312120007" + seats + std::string(20, 'n')),
            std::string(20, 'n') + " (" + players + ", Kein Zeitlimit, 6 Spiele)");
}

// --- seats --------------------------------------------------------------------------------------

// The program's network object in a network game as player `own`.
class NetSetupSeats : public NetRules {
 protected:
  // The record must be filled before a test sets up a game. `net` is the program's own network
  // object, only borrowed here: `dropnetz` ends it in `TearDown`, after the session and before the
  // world is reset.
  void SetUp() override {
    NetRules::SetUp();
    net = &NetzInterface::makenetz();
    session = std::make_unique<testsupport::Net>();
    session->client = true;
  }
  void TearDown() override {
    session.reset();
    NetzInterface::dropnetz();
    NetRules::TearDown();
  }
  // Sets the states from slot 1 on; slots not listed stay as the reset left them. Only humans
  // (states 1 and 2) get a name, so a computer's name seen later must come from the code under
  // test. `own` has to be 1 to 8, as it indexes the names.
  void slots(const std::vector<uint8_t>& states, int own) {
    net->resetslots();
    for (size_t i = 0; i < states.size(); ++i) net->slot(int(i) + 1).state = states[i];
    const std::string names[] = {"", "Anna", "Bert", "Cilli", "Dora", "Emil", "Fritz", "Gerda", "Hans"};
    for (int p = 1; p <= 8; ++p)
      if (net->slot(p).state == 1 || net->slot(p).state == 2) net->slot(p).name = names[p];
    net->setownplayer(own, names[own]);
  }
  TNetz* net = nullptr;
  std::unique_ptr<testsupport::Net> session;
};

TEST_F(NetSetupSeats, PlayerCountEndsAtTheFirstClosedSlot) {
  // Host, client, computer, closed, and a client behind the closed slot that does not count.
  slots({2, 1, 0, 5, 1, 3, 3, 3}, 2);
  net->rows[2] = 3;
  // Seats are the slots turned so that the own player sits at seat 1: seat = (player - own +
  // players) % players + 1. With own player 2 of 3, the host, player 1, gets (1 - 2 + 3) % 3 + 1 =
  // 3.
  NetGameInterface::setupnetgame(*net);
  EXPECT_EQ(central::cg().players, 3);
  EXPECT_EQ(glu::playercount(), 3);
  EXPECT_EQ(central::cg().timelimit, 3);
  EXPECT_EQ(applied, 1);
  // Seen from player 2: itself on seat 1, the computer on seat 2, the host on seat 3.
  EXPECT_EQ(central::cg().seat[1].kind, 0);
  EXPECT_EQ(central::cg().seat[2].kind, 1);
  EXPECT_EQ(central::cg().seat[3].kind, 2);
  EXPECT_EQ(central::cg().name[1], "Bert");
  EXPECT_EQ(central::cg().name[2], "Computer 1");
  EXPECT_EQ(central::cg().name[3], "Anna");
  // The result list's column heads: the same names, a peer's only in plain characters.
  EXPECT_EQ(central::cg().gs.netname[1], "Bert");
  EXPECT_EQ(central::cg().gs.netname[2], "Computer 1");
  net->slot(1).name = "An\x01na|";
  NetGameInterface::setupnetgame(*net);
  // The control character and the "|" are dropped, the letters around them stay.
  EXPECT_EQ(central::cg().gs.netname[3], "Anna");
  // Without a closed slot all eight play.
  slots({2, 1, 0, 0, 3, 3, 3, 3}, 1);
  NetGameInterface::setupnetgame(*net);
  EXPECT_EQ(central::cg().players, 8);
}

TEST_F(NetSetupSeats, ComputersAreNumberedInSlotOrderWithTheirStrengths) {
  slots({2, 0, 1, 3, 0, 5, 5, 5}, 3);
  net->slot(2).strength = 3;
  net->slot(5).strength = 1;
  NetGameInterface::setupnetgame(*net);
  ASSERT_EQ(central::cg().players, 5);
  // Numbers follow the slots, not the seats. The open slot 4 is played by a computer too, yet it
  // does not use up a number: slot 5 is still "Computer 2".
  EXPECT_EQ(net->slot(2).name, "Computer 1");
  EXPECT_EQ(net->slot(5).name, "Computer 2");
  // Player 3 sits at seat 1: player 5 at seat 3, player 2 at seat 5, the open slot 4 is a
  // computer seat as well.
  EXPECT_EQ(central::cg().name[3], "Computer 2");
  EXPECT_EQ(central::cg().name[5], "Computer 1");
  EXPECT_EQ(central::cg().gs.seatopt[3][central::optstrength], 1);
  EXPECT_EQ(central::cg().gs.seatopt[5][central::optstrength], 3);
  EXPECT_EQ(central::cg().seat[2].kind, 1);
  EXPECT_EQ(central::cg().seat[4].kind, 2);
}

// `takeoverseat` hands a dropped player's seat to the computer. It returns 1 even when it does
// nothing, as for the own player or a number off the table, so the result does not tell whether a
// seat changed hands.
TEST_F(NetSetupSeats, TakeoverMarksTheSeatButNeverTheOwn) {
  slots({2, 1, 1, 1, 5, 5, 5, 5}, 3);
  NetGameInterface::setupnetgame(*net);
  // Set after the setup on purpose: the strength 3 expected at the seat below can then only come
  // from the takeover itself.
  net->slot(4).strength = 3;
  net->slot(4).substitute = 1;
  EXPECT_EQ(NetGameInterface::takeoverseat(*net, 3), 1);  // the own player
  EXPECT_EQ(net->slot(3).state, 1);
  EXPECT_EQ(central::cg().seat[1].kind, 0);
  EXPECT_FALSE(net->isseatdropped(1, false, false));

  EXPECT_EQ(NetGameInterface::takeoverseat(*net, 4), 1);
  EXPECT_EQ(net->slot(4).state, 4);
  EXPECT_EQ(net->slot(4).substitute, 0);
  // Player 4 sits at seat 2: its plate carries the drop mark from now on, the computer plays
  // it with the strength of the slot.
  EXPECT_TRUE(net->isseatdropped(2, false, false));
  EXPECT_EQ(central::cg().seat[2].kind, 1);
  EXPECT_EQ(central::cg().gs.seatopt[2][central::optstrength], 3);
  EXPECT_TRUE(reported("DISCONNECTED: Dora(4)"));
  // Numbers outside the table change nothing.
  EXPECT_EQ(NetGameInterface::takeoverseat(*net, 0), 1);
  EXPECT_EQ(NetGameInterface::takeoverseat(*net, 9), 1);

  // The own connection breaks: every other human is gone.
  NetGameInterface::dropallpeers(*net);
  EXPECT_EQ(net->slot(1).state, 4);
  EXPECT_EQ(net->slot(2).state, 4);
  EXPECT_EQ(net->slot(3).state, 1);
}

TEST_F(NetSetupSeats, RulesStayAsStartedWhileSeatsMayChange) {
  slots({2, 1, 1, 0, 5, 5, 5, 5}, 2);
  TNetz host;
  layout(host);
  const std::string before = NetGameInterface::rulestext(host);
  // The rows have to go in before `rulesfixed` is set; from then on other rows are turned down.
  ASSERT_TRUE(NetGameInterface::applyrulestext(*net, before, 1, ""));
  net->rulesfixed = true;
  NetGameInterface::setupnetgame(*net);
  const int32_t limit = central::cg().timelimit;
  const central::tUniRegelStruktur started = lastrules;

  // The host later sends other rows and player 4 has dropped out.
  host.rows = {0, 1, 7, 3, 2, 1, 0, 0, 0, 1};
  host.slot(4).state = 4;
  sys::clear_reports();
  // True although the rows were not taken: the text was valid and its slots were applied. Changed
  // rows show up only in the report.
  ASSERT_TRUE(NetGameInterface::applyrulestext(*net, NetGameInterface::rulestext(host), 1, ""));
  EXPECT_TRUE(reported("nach dem Start geändert"));
  EXPECT_EQ(net->rows, (std::array<int32_t, 10>{0, 3, 4, 2, 1, 2, 0, 0, 0, 7}));
  EXPECT_EQ(net->slot(4).state, 4);
  // A second setup, as after a dropped player, must build the same rules from the rows that were
  // kept.
  NetGameInterface::setupnetgame(*net);
  EXPECT_EQ(central::cg().timelimit, limit);
  EXPECT_EQ(lastrules.rules, started.rules);
  EXPECT_EQ(lastrules.matchlength, started.matchlength);
}

TEST_F(NetSetupSeats, OwnVoiceComesFromTheChosenGroup) {
  // One call shows only one voice, so the range is checked over many. Group 1 gives 1 to 3 and
  // group 2 gives 4 to 6; with two voices per group the ranges shrink to 1 to 2 and 4 to 5.
  for (int i = 0; i < 40; ++i) {
    NetGameInterface::chooseownvoice(*net, 1);
    EXPECT_GE(net->ownvoice, 1);
    EXPECT_LE(net->ownvoice, 3);
    EXPECT_EQ(central::cg().voice[1], net->ownvoice);
    NetGameInterface::chooseownvoice(*net, 2);
    EXPECT_GE(net->ownvoice, 4);
    EXPECT_LE(net->ownvoice, 6);
  }
  central::gamerecord(central::gidschafkopf).traits.twovoices = true;
  for (int i = 0; i < 40; ++i) {
    NetGameInterface::chooseownvoice(*net, 1);
    EXPECT_LE(net->ownvoice, 2);
    NetGameInterface::chooseownvoice(*net, 3);
    EXPECT_GE(net->ownvoice, 4);
    EXPECT_LE(net->ownvoice, 5);
  }
}

// --- over loopback ------------------------------------------------------------------------------

TEST_F(NetRules, ClientStartsWithTheHostsRulesAndKeepsThemAfterTheStart) {
  int gamerulesapplied = 0;
  std::string gamerulesgot;
  std::string hostgamerules = "ABCDEFGHIJKLM";
  auto& record = central::gamerecord(central::gidschafkopf);
  // Both hooks refer to locals of this test and sit in the shared record, so host and client use
  // the same ones. Here the host's text is produced and the client's copy is received.
  record.netrulestext = [&] { return hostgamerules; };
  record.applynetrulestext = [&](const std::string& text, std::string& why) {
    // The comma sets the reason first and then returns false.
    if (text.size() != 13) return why = "Länge", false;
    ++gamerulesapplied;
    gamerulesgot = text;
    return true;
  };
  // Held by pointer so that the references `make` returns stay valid when the vector grows.
  std::vector<std::unique_ptr<nettest::Peer>> peers;
  auto make = [&](const std::string& name) -> TNetz& {
    peers.push_back(std::make_unique<nettest::Peer>());
    TNetz& n = peers.back()->net;
    n.gameidf = "schaf";
    n.bindaddress = "127.0.0.1";
    // Port 0 lets the system pick a free one; the client asks the host for it through `boundport`.
    n.port = 0;
    n.setownplayer(0, name);
    return n;
  };
  auto step = [&] {
    for (auto& p : peers) p->net.perframe();
  };
  TNetz& host = make("Anna");
  host.setownplayer(1, "Anna");
  ASSERT_TRUE(NetGameInterface::joingame(host, "Stammtisch"));
  EXPECT_EQ(host.rows, (std::array<int32_t, 10>{0, 3, 1, 2, 1, 2, 0, 0, 0, 9}));
  // Changed from the start value 2, so the 12 games found at the client must have come from the
  // host. Slot 2 stays open for the client, slot 3 is a computer and the rest are closed.
  host.rows[3] = 3;
  host.slot(3).state = 0;
  for (int p = 4; p <= 8; ++p) host.slot(p).state = 5;
  TNetz& client = make("Bert");
  ASSERT_TRUE(client.connectclient(host.boundport(), "127.0.0.1", false));
  ASSERT_TRUE(nettest::waitfor(step, [&] { return client.ownplayer() == 2 && host.slot(2).state == 1; }));

  NetGameInterface::startnetgame(host);
  EXPECT_TRUE(host.rulesfixed);
  // The client has not been stepped since the start, so this one call is the host's.
  EXPECT_EQ(applied, 1);  // the host's own block
  ASSERT_TRUE(nettest::waitfor(step, [&] { return client.rulesfixed; }));
  EXPECT_EQ(client.connstate(), 2);
  EXPECT_EQ(client.rows, host.rows);
  EXPECT_EQ(client.gamename, "Stammtisch");
  EXPECT_EQ(client.gamerules, hostgamerules);
  EXPECT_EQ(gamerulesgot, hostgamerules);
  EXPECT_EQ(applied, 2);  // and the client's, on the game-start notice
  EXPECT_EQ(lastrules.matchlength, 12);
  EXPECT_EQ(client.slot(3).state, 0);
  EXPECT_EQ(client.slot(4).state, 5);

  // A later game information with other rows and other game rules changes no option.
  const int gamerulesbefore = gamerulesapplied;
  host.rulesfixed = false;  // a host that sends other rules all the same
  host.rows[3] = 1;
  hostgamerules = "NOPQRSTUVWXYZ";
  sys::clear_reports();
  host.sendgameinfo();
  // The report is the only sign that the later information has arrived. Checking the unchanged
  // values before it would prove nothing.
  ASSERT_TRUE(nettest::waitfor(step, [&] { return reported("nach dem Start geändert"); }));
  EXPECT_EQ(client.rows[3], 3);
  EXPECT_EQ(client.gamerules, "ABCDEFGHIJKLM");
  EXPECT_EQ(gamerulesapplied, gamerulesbefore);
  EXPECT_EQ(client.rules.matchlength, 12);
  peers.clear();
}

}  // namespace
