// Schafkopf, Doppelkopf and Skat in a network game: the option block each takes from the
// host's rules, the rule text over their seat layouts, and Doppelkopf's own rule text that
// carries the rest of its options from the host.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skat_hooks.h"
#include "games/skat/skat_net.h"
#include "net/netrules.h"
#include "net/netz.h"
#include "platform/sys/log.h"
#include "tests/core/coretest.h"

namespace {

class NetGameRules : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    schafkopf::registergame();
    doppelkopf::registergame();
    skat::registergame();
  }
  // The host's slots: host, two clients, a computer, the rest closed; rows at their starting
  // values but `row` at `value`.
  static std::string hosttext(NetzInterface::TNetz& host, int row = 0, int value = 0) {
    host.resetslots();
    const uint8_t states[9] = {0, 2, 1, 1, 0, 5, 5, 5, 5};
    for (int p = 1; p <= 8; ++p) host.slot(p).state = states[p];
    NetGameInterface::initialrows(host.rows);
    if (row) host.rows[size_t(row)] = value;
    host.gamename = "Wirtshaus";
    return NetGameInterface::rulestext(host);
  }
};

TEST_F(NetGameRules, SchafkopfBlockFollowsEveryValueOfRowsThreeToNine) {
  central::cg().gameid = central::gidschafkopf;
  struct Case {
    int row, value;
    std::map<std::string, int> fields;
  };
  const std::vector<Case> cases = {
      {3, 1, {{"Spiele", 1}}}, {3, 2, {{"Spiele", 3}}}, {3, 3, {{"Spiele", 6}}}, {3, 4, {{"Spiele", 12}}},
      {3, 5, {{"Spiele", 18}}}, {3, 6, {{"Spiele", 24}}}, {3, 7, {{"Spiele", 32}}}, {3, 8, {{"Spiele", 48}}},
      {3, 9, {{"Spiele", 60}}},
      {4, 1, {{"Kontra", 0}, {"Re", 0}}}, {4, 2, {{"Kontra", 1}, {"Re", 0}}}, {4, 3, {{"Kontra", 1}, {"Re", 1}}},
      {5, 1, {{"Blatt", 104}}}, {5, 2, {{"Blatt", 4}}},
      {6, 1, {{"Farbgeier", 0}, {"Farbwenz", 0}}}, {6, 2, {{"Farbgeier", 1}, {"Farbwenz", 0}}},
      {6, 3, {{"Farbgeier", 0}, {"Farbwenz", 1}}}, {6, 4, {{"Farbgeier", 1}, {"Farbwenz", 1}}},
      {7, 1, {{"Bettel", 0}, {"Sie", 0}}}, {7, 2, {{"Bettel", 1}, {"Sie", 0}}},
      {7, 3, {{"Bettel", 0}, {"Sie", 1}}}, {7, 4, {{"Bettel", 1}, {"Sie", 1}}},
      {8, 1, {{"EigenesAs", 1}}}, {8, 2, {{"EigenesAs", 0}}},
      {9, 1, {{"Ramsch", 0}}}, {9, 2, {{"Ramsch", 1}}},
  };
  for (const Case& c : cases) {
    NetzInterface::TNetz host;
    const std::string text = hosttext(host, c.row, c.value);
    central::tUniRegelStruktur rules;
    std::string why;
    ASSERT_TRUE(NetGameInterface::parserulestext(text, rules, why)) << why;
    central::cgblock<central::TSchafkopfBlock>().options = schafkopf::TOptions{};
    central::gamehooks(central::gidschafkopf).applynetrules(rules);
    const schafkopf::TOptions& o = central::cgblock<central::TSchafkopfBlock>().options;
    const std::map<std::string, int> got = {
        {"Spiele", o.gamelimit}, {"Kontra", o.kontra}, {"Re", o.re}, {"Blatt", o.gamevalue},
        {"Farbgeier", o.farbgeier}, {"Farbwenz", o.farbwenz}, {"Bettel", o.bettel}, {"Sie", o.sie},
        {"EigenesAs", o.ownace}, {"Ramsch", o.ramsch}};
    for (const auto& [field, value] : c.fields) EXPECT_EQ(got.at(field), value) << "row " << c.row << "=" << c.value << " " << field;
    // The fields no row sets.
    EXPECT_EQ(o.pointlimit, 0);
    EXPECT_EQ(o.firstdealer, 3);
    EXPECT_EQ(o.moneypos, 1);
    EXPECT_EQ(o.tout, 1);
    EXPECT_EQ(o.laufende, 0);
  }
}

TEST_F(NetGameRules, RuleTextRoundTripsOverBothGamesSeatLayouts) {
  for (const int game : {int(central::gidschafkopf), int(central::giddoppelkopf)}) {
    central::cg().gameid = uint8_t(game);
    NetzInterface::TNetz host;
    const std::string text = hosttext(host);
    // Row 1 has one value in both games: "4 Spieler".
    EXPECT_EQ(text.substr(0, 1), "1") << game;
    EXPECT_EQ(host.rules.maxplayers, 4) << game;
    EXPECT_EQ(host.rules.matchlength, 6) << game;
    EXPECT_EQ(host.rules.humans, 3) << game;
    EXPECT_EQ(host.rules.computers, 1) << game;
    NetzInterface::TNetz client;
    client.resetslots();
    ASSERT_TRUE(NetGameInterface::applyrulestext(client, text, 1, "")) << game;
    EXPECT_EQ(client.rows, host.rows) << game;
    EXPECT_EQ(NetGameInterface::rulestext(client), text) << game;
    EXPECT_EQ(NetGameInterface::gamedescription(text).substr(0, 13), "Wirtshaus (4/") << game;
  }
  // A Doppelkopf text whose row 9 lies beyond Schafkopf's two values is none of Schafkopf's.
  central::cg().gameid = central::giddoppelkopf;
  NetzInterface::TNetz host;
  const std::string text = hosttext(host, 9, 5);
  central::cg().gameid = central::gidschafkopf;
  central::tUniRegelStruktur r;
  std::string why;
  EXPECT_FALSE(NetGameInterface::parserulestext(text, r, why));
}

// Skat's option block from each value of its rows 3..8: the match, the Kontra levels, Ramsch
// when nobody bids, one Bock or Ramsch game after the chosen event, Rum, Spitze or Grand 20.
TEST_F(NetGameRules, SkatBlockFollowsEveryValueOfRowsThreeToEight) {
  central::cg().gameid = central::gidskat;
  EXPECT_EQ(central::gamehooks(central::gidskat).netrows.size(), 8u);
  struct Case {
    int row, value;
    std::map<std::string, int> fields;
  };
  const std::vector<Case> cases = {
      {3, 1, {{"Spiele", 1}}}, {3, 4, {{"Spiele", 12}}}, {3, 7, {{"Spiele", 30}}}, {3, 9, {{"Spiele", 60}}},
      {4, 1, {{"Kontra", 0}, {"Stufen", 0}}}, {4, 2, {{"Kontra", 1}, {"Stufen", 1}, {"Wann", 1}}},
      {4, 3, {{"Kontra", 1}, {"Stufen", 2}}}, {4, 4, {{"Kontra", 1}, {"Stufen", 3}}},
      {5, 1, {{"Keiner", 0}, {"BockRamsch", 0}}}, {5, 2, {{"Keiner", 1}, {"BockRamsch", 1}, {"Bock", 1}, {"Ramsch", 1}}},
      {6, 1, {{"Bock", 1}, {"BockRamsch", 0}}},
      {6, 2, {{"Bock", 2}, {"BockRamsch", 1}, {"6060", 1}, {"Ramsch", 1}, {"Ramschregeln", 0}}},
      {6, 3, {{"Bock", 2}, {"KontraVerloren", 1}, {"6060", 0}}},
      {6, 4, {{"Bock", 2}, {"GrandGewonnen", 1}, {"GrandVerloren", 1}}},
      {6, 5, {{"Bock", 2}, {"Ueber100", 1}}},
      {7, 1, {{"Ramsch", 1}, {"BockRamsch", 0}, {"Ramschregeln", 0}}},
      {7, 2, {{"Ramsch", 2}, {"BockRamsch", 1}, {"6060", 1}, {"Bock", 1}, {"Ramschregeln", 5}}},
      {7, 5, {{"Ramsch", 2}, {"Ueber100", 1}}},
      {8, 1, {{"Rum", 0}, {"Spitze", 0}, {"Grand20", 0}, {"Grandwert", 24}}},
      {8, 2, {{"Rum", 1}, {"Spitze", 0}, {"Grand20", 0}}},
      {8, 3, {{"Rum", 0}, {"Spitze", 1}, {"Grand20", 0}}},
      {8, 4, {{"Rum", 0}, {"Spitze", 0}, {"Grand20", 1}, {"Grandwert", 20}}},
  };
  for (const Case& c : cases) {
    NetzInterface::TNetz host;
    const std::string text = hosttext(host, c.row, c.value);
    central::tUniRegelStruktur rules;
    std::string why;
    ASSERT_TRUE(NetGameInterface::parserulestext(text, rules, why)) << why;
    // A block with every rule on: the host's rules leave only what the rows say.
    central::TSkatOptions& o = skat::block().skopt;
    o = central::TSkatOptions{};
    o.mitrum = o.mitspitze = o.grand20 = o.kontrare = o.bockramsch = o.ramschkeiner = o.umgeld = 1;
    o.bockeingepasst = o.bockschneider = o.bockabschluss = o.bock6060 = o.bockkontra = o.bockueber100 = 1;
    o.bockgrandgewonnen = o.bockgrandverloren = o.jungfrau = o.grandhand = o.durchmarsch = 1;
    o.bockrunden = o.ramschrunden = 5;
    o.wertung = 3;
    o.geber1 = 0;
    central::gamehooks(central::gidskat).applynetrules(rules);
    const std::map<std::string, int> got = {
        {"Spiele", o.spiele}, {"Kontra", o.kontrare}, {"Stufen", o.kontrastufen}, {"Wann", o.kontrawann},
        {"Keiner", o.ramschkeiner}, {"BockRamsch", o.bockramsch}, {"Bock", o.bockrunden}, {"Ramsch", o.ramschrunden},
        {"6060", o.bock6060}, {"KontraVerloren", o.bockkontra}, {"GrandGewonnen", o.bockgrandgewonnen},
        {"GrandVerloren", o.bockgrandverloren}, {"Ueber100", o.bockueber100},
        {"Ramschregeln", o.bubenschieben + o.jungfrau + o.grandhand + o.durchmarsch + o.skatmeisteaugen},
        {"Rum", o.mitrum}, {"Spitze", o.mitspitze}, {"Grand20", o.grand20}, {"Grandwert", o.grandwert}};
    for (const auto& [field, value] : c.fields) EXPECT_EQ(got.at(field), value) << "row " << c.row << "=" << c.value << " " << field;
    // The fields no row sets: the standard rules and scoring, player 1 deals first, no money,
    // none of the triggers the rows do not offer.
    EXPECT_EQ(o.isko, 1);
    EXPECT_EQ(o.wertung, 1);
    EXPECT_EQ(o.eigenedauer, 1);
    EXPECT_EQ(o.geber1, 1);
    EXPECT_EQ(o.umgeld, 0);
    EXPECT_EQ(o.bockeingepasst + o.bockschneider + o.bockabschluss, 0);
  }
}

// The rule text of a Skat game with no time limit, a host, two clients and the other five
// slots closed: "3 Spieler" and "Kein Zeitlimit" as its first two digits, the slots in order.
TEST_F(NetGameRules, SkatRuleTextOfThreePlayers) {
  central::cg().gameid = central::gidskat;
  NetzInterface::TNetz host;
  host.resetslots();
  const uint8_t states[9] = {0, 2, 1, 1, 5, 5, 5, 5, 5};
  for (int p = 1; p <= 8; ++p) host.slot(p).state = states[p];
  NetGameInterface::initialrows(host.rows);
  host.gamename = "Skatabend";
  const std::string text = NetGameInterface::rulestext(host);
  // Rows 1..8 at their starting values ("12 Spiele"); row 9 has no value.
  EXPECT_EQ(text.substr(0, 9), "114111110");
  EXPECT_EQ(text.substr(9, 1), "3");
  EXPECT_EQ(text.substr(12, 1), "2");
  EXPECT_EQ(text.substr(15, 1), "2");
  for (int i = 3; i < 8; ++i) EXPECT_EQ(text.substr(size_t(9 + 3 * i), 1), "5") << i;
  EXPECT_EQ(text.substr(33), "Skatabend");
  EXPECT_EQ(host.rules.maxplayers, 3);
  EXPECT_EQ(host.rules.matchlength, 12);
  EXPECT_EQ(host.rules.humans, 3);
  EXPECT_EQ(NetGameInterface::gamedescription(text).substr(0, 13), "Skatabend (3/");
  // A digit past Skat's rows is none of Skat's rules.
  central::tUniRegelStruktur r;
  std::string why;
  EXPECT_FALSE(NetGameInterface::parserulestext("114111111" + text.substr(9), r, why));
  EXPECT_FALSE(NetGameInterface::parserulestext("114511110" + text.substr(9), r, why));
}

// Every Doppelkopf option the rule text carries, set away from its start value.
void hostoptions(doppelkopf::TRuleOptions& o) {
  o.dealeroption = 4;
  o.fox = 0, o.doppelkopf = 1, o.karlchen = 0;
  o.foxlast = 1, o.karlchencaught = 1, o.dullecaught = 0;
  o.sololead = 3;
  o.bubendamencopy = 1, o.pflichtsolo = 1;
  o.fleischlos = 1, o.bubensolo = 0, o.damensolo = 1;
  o.bubendamensolo = 1, o.farbsolo = 0;
  o.schmeissen = 0, o.armut = 1;
  o.pflichtn = 24;
  o.seconddulle = 1, o.withoutnines = 1;
  o.announce[1] = 0, o.announce[2] = 1, o.announce[3] = 0, o.announce[4] = 1, o.announce[5] = 1;
  o.schweinerule = 3;
}

TEST_F(NetGameRules, DoppelkopfRuleTextGivesTheHostsBlock) {
  central::cg().gameid = central::giddoppelkopf;
  doppelkopf::TRuleOptions& o = doppelkopf::table::block().options;
  hostoptions(o);
  o.gamelimit = 24;
  const std::string hostline = doppelkopf::netoptionline();
  NetzInterface::TNetz host;
  const std::string text = hosttext(host, 3, 6);  // "24 Spiele"
  const std::string own = NetGameInterface::gamerulestext();
  ASSERT_EQ(own.size(), 13u);

  // Another program with the start options takes both texts.
  o = doppelkopf::TRuleOptions{};
  NetzInterface::TNetz client;
  client.resetslots();
  ASSERT_TRUE(NetGameInterface::applyrulestext(client, text, 1, own));
  EXPECT_EQ(client.gamerules, own);
  central::gamehooks(central::giddoppelkopf).applynetrules(client.rules);
  EXPECT_EQ(doppelkopf::netoptionline(), hostline);
  EXPECT_EQ(o.dealeroption, 4);
  EXPECT_EQ(o.pflichtn, 24);
  EXPECT_EQ(o.schweinerule, 3);
  EXPECT_EQ(o.announce[5], 1);
  EXPECT_EQ(o.pointlimit, 0);
}

TEST_F(NetGameRules, DoppelkopfRuleTextOutsideItsValuesChangesNothing) {
  central::cg().gameid = central::giddoppelkopf;
  doppelkopf::TRuleOptions& o = doppelkopf::table::block().options;
  hostoptions(o);
  const std::string good = doppelkopf::netrulestext();
  const std::string before = doppelkopf::netoptionline();
  auto with = [&](size_t at, int code) {
    std::string t = good;
    t[at] = static_cast<char>(code);
    return t;
  };
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"12 characters", good.substr(0, 12)},
      {"14 characters", good + "x"},
      {"dealer 0", with(0, 0)},
      {"dealer 6", with(0, 6)},
      {"three flags as 8", with(1, 8)},
      {"solo lead 4", with(3, 4)},
      {"two flags as 4", with(4, 4)},
      {"compulsory solo every 100 games", with(8, 100)},
      {"Schweine 0", with(12, 0)},
      {"Schweine 255", with(12, 255)},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(doppelkopf::applynetrulestext(c.text, why)) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
    EXPECT_EQ(doppelkopf::netoptionline(), before) << c.name;
    // Through the rule text of the game information: the rows are taken, the block is not.
    NetzInterface::TNetz client;
    client.resetslots();
    NetzInterface::TNetz host;
    sys::clear_reports();
    EXPECT_TRUE(NetGameInterface::applyrulestext(client, hosttext(host), 1, c.text)) << c.name;
    EXPECT_EQ(client.gamerules, "") << c.name;
    EXPECT_EQ(doppelkopf::netoptionline(), before) << c.name;
  }
}

}  // namespace
