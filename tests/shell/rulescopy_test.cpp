// The rules copy of the Doppelkopf option dialog in network games: laid out once, one page at
// a time, reset to the shipped presets, given the lobby server's option codes, changeable by
// the acting host only; and the preset number every program works out alike.
#include <array>
#include <string>

#include "core/netport.h"
#include "games/doppelkopf/doppelkopf.h"
#include "net/netz.h"
#include "platform/sys/files.h"
#include "tests/shell/mainform.h"
#include "tests/support/outsidefakes.h"

namespace {

using namespace korvex;

// A network object that only says whether this program acts as the host.
class HostNet : public central::TNetPort {
 public:
  explicit HostNet(bool host) : host_(host) {}
  bool isactinghost() override { return host_; }
  bool iswaitphase() override { return false; }
  bool isseatdropped(int, bool, bool) override { return false; }
  bool hasinput() override { return false; }
  bool popinput(central::TNetMove&) override { return false; }
  void sendmove(int, int, int, const typen::THand*) override {}
  bool texttohand(const std::string&, typen::THand&) override { return false; }
  void sortturnhand() override {}
  bool turntimerrunning() override { return false; }
  void stopturntimer() override {}
  void startturntimer(bool) override {}
  int turnwarning() override { return -1; }
  int turncounter() override { return 0; }
  int chatdialog() override { return 0; }
  void openchatinput() override {}

 private:
  bool host_;
};

class RulesCopy : public mainform::MainForm {
 protected:
  void SetUp() override {
    MainForm::SetUp();
    doppelkopf::registergame();
    central::cg().gameid = central::giddoppelkopf;
    d = form().di_spieloptionen_dk2;
    g = size_t(central::giddoppelkopf);
  }
  void TearDown() override {
    central::netport().reset();
    MainForm::TearDown();
  }
  // A network game in which this program is the acting host or not.
  void network(bool host) {
    central::netport() = std::make_unique<HostNet>(host);
    online.host = true;
    central::install(&online);
  }
  // The first element of the copy of that type on that page.
  int32_t first(uint8_t type, int page) {
    for (int32_t e = 1; e <= app().dialog(d).count; ++e)
      if (el(d, e).type == type && el(d, e).page == page) return e;
    return 0;
  }

  int32_t d = 0;
  size_t g = 0;
  testsupport::Net online;  // installed by network()
};

TEST_F(RulesCopy, IsACopyOfTheOptionDialogWithoutItsStartAndPageButtons) {
  Unit1::Tglapp& f = form();
  const int32_t source = f.di_spieloptionen[g];
  ASSERT_GT(d, 0);
  EXPECT_EQ(app().dialog(d).count, app().dialog(source).count);
  EXPECT_EQ(f.rulescopygame, central::giddoppelkopf);
  // The start-up work laid it out: start and page buttons gone, the tab control 18 units up,
  // "Zurück" 10 up and centred, the title at 30, every other element 25 up.
  for (const int32_t e : {2, f.i_allgemein[g], f.i_regeln[g], f.i_extra[g]}) EXPECT_EQ(el(d, e).visible, 0) << e;
  EXPECT_EQ(el(d, f.i_tabs[g]).y, el(source, f.i_tabs[g]).y - 18);
  EXPECT_EQ(el(d, f.i_zurueck[g]).y, el(source, f.i_zurueck[g]).y - 10);
  const int32_t box = first(et_checkbox, 2);
  ASSERT_GT(box, 0);
  EXPECT_EQ(el(d, box).y, el(source, box).y - 25);
  EXPECT_EQ(el(d, f.i_zurueck[g]).x, app().dialog(d).w / 2 - el(d, f.i_zurueck[g]).width / 2);
  EXPECT_EQ(el(d, 1).y, 30);
  // The option dialog itself keeps all of it.
  EXPECT_NE(el(source, 2).visible, 0);
}

TEST_F(RulesCopy, OpeningAPageTwiceMovesTheElementsOnceAndNamesThePage) {
  Unit1::Tglapp& f = form();
  const int32_t box = first(et_checkbox, 2);
  const int16_t y = el(d, box).y;
  for (const auto& [action, page, title] : {std::tuple{3, 2, "Regeln"}, {4, 3, "Extra"}, {3, 2, "Regeln"}}) {
    f.doko_neuRegelCheck(action);
    EXPECT_EQ(el(d, box).y, y) << action;
    EXPECT_EQ(el(d, f.i_tabs[g]).page, page) << action;
    EXPECT_EQ(app().getcaptionraw(d, 1), title) << action;
    EXPECT_NE(app().dialog(d).visible, 0) << action;
  }
  // After the rules came in the page is laid out again without a new title.
  app().setcaption(d, 1, "Doppelkopf");
  f.doko_neuRegelCheck(13);
  EXPECT_EQ(app().getcaptionraw(d, 1), "Doppelkopf");
  // "Zurück" closes the copy.
  f.rulescopyevent(f.i_zurueck[g]);
  EXPECT_EQ(app().dialog(d).visible, 0);
}

TEST_F(RulesCopy, TheResetButtonsLoadTheShippedPresetOfTheirPageOnly) {
  Unit1::Tglapp& f = form();
  const int32_t source = f.di_spieloptionen[g];
  ASSERT_TRUE(sys::file_exists(sys::data_folder() + "settings/di_" + std::to_string(source) + "_def.dco"));
  const int32_t rules = first(et_checkbox, 2), extra = first(et_checkbox, 3);
  ASSERT_GT(rules, 0);
  ASSERT_GT(extra, 0);
  const uint8_t rulesdefault = el(d, rules).checked, extradefault = el(d, extra).checked;
  const auto flipboth = [&] {
    app().setchecked(d, rules, rulesdefault ? 0 : 1);
    app().setchecked(d, extra, extradefault ? 0 : 1);
  };
  flipboth();
  f.rulescopyevent(f.i_standardregeln[g]);
  EXPECT_EQ(el(d, rules).checked, rulesdefault);
  EXPECT_NE(el(d, extra).checked, extradefault);
  flipboth();
  f.rulescopyevent(f.i_standardregeln2[g]);
  EXPECT_NE(el(d, rules).checked, rulesdefault);
  EXPECT_EQ(el(d, extra).checked, extradefault);
  // In another game the copy's buttons do nothing.
  central::cg().gameid = central::gidschafkopf;
  flipboth();
  f.rulescopyevent(f.i_standardregeln[g]);
  EXPECT_NE(el(d, rules).checked, rulesdefault);
}

TEST_F(RulesCopy, ServerCodesAreReadByLetterOptionAndValue) {
  const struct {
    const char* text;
    char kind;
    int option, value;
  } cases[] = {
      {"i105=1", 'i', 105, 1},
      {"i105=1f105=2", 'f', 105, 2},
      {"i106=3", 'i', 105, -1},        // another option
      {"f105", 'f', 105, -1},          // no value
      {"i1050=1", 'i', 105, -1},       // option 1050, not 105
      {"b105", 'b', 105, 1},
      {"b105 i106=1", 'b', 105, 1},
      {"b1050", 'b', 105, 0},          // followed by a digit: no lock
      {"b1050b105", 'b', 105, 1},      // a later place of the code counts
      {"", 'b', 105, 0},
      {"x105=1 i110=7", 'i', 110, 7},
  };
  for (const auto& c : cases) EXPECT_EQ(Unit1::serveroption(c.text, c.kind, c.option), c.value) << c.text << c.kind;
}

TEST_F(RulesCopy, AForcedValueWinsOverTheInitialOneAndALockedOptionIsHidden) {
  Unit1::Tglapp& f = form();
  const int32_t box = first(et_checkbox, 2), other = first(et_checkbox, 3);
  int32_t sel = 0;
  for (int32_t e = 1; e <= app().dialog(d).count && sel == 0; ++e)
    if (el(d, e).type == et_selector && el(d, e).page == 2) sel = e;
  ASSERT_GT(sel, 0);
  app().setchecked(d, box, 0);
  app().setchecked(d, other, 1);
  app().settopindex(d, sel, 1);
  const auto code = [](char kind, int32_t e, int value) {
    const std::string n = std::to_string(e + 100);
    return std::string(1, kind) + n + (value < 0 ? "" : "=" + std::to_string(value));
  };
  f.serveroptions = code('i', box, 1) + code('f', box, 0) + code('i', sel, 2) + code('b', other, -1);
  // Outside a network game no code is applied.
  f.doko_neuRegelCheck(5);
  EXPECT_EQ(el(d, box).checked, 0);
  EXPECT_EQ(el(d, sel).TopIndex, 1);
  EXPECT_NE(el(d, other).visible, 0);

  network(true);
  f.doko_neuRegelCheck(5);
  EXPECT_EQ(el(d, box).checked, 0) << "the forced value wins";
  EXPECT_EQ(el(d, sel).TopIndex, 2);
  EXPECT_EQ(el(d, other).visible, 0);
  // Without initial values (opening a page) only the forced ones are applied.
  app().settopindex(d, sel, 1);
  app().setchecked(d, box, 1);
  f.doko_neuRegelCheck(3);
  EXPECT_EQ(el(d, sel).TopIndex, 1);
  EXPECT_EQ(el(d, box).checked, 0);
}

TEST_F(RulesCopy, OnlyTheActingHostMayChangeTheRules) {
  Unit1::Tglapp& f = form();
  const int32_t tabs = f.i_tabs[g];
  const int32_t box = first(et_checkbox, 2);
  for (const bool host : {false, true}) {
    network(host);
    f.doko_neuRegelCheck(3);
    EXPECT_EQ(el(d, tabs).enabled, host ? 1 : 0) << host;
    EXPECT_EQ(el(d, box).enabled, host ? 1 : 0) << host;
  }
}

TEST(PresetNumber, SlotsAddTheirTermsAndTheSumModFourPlusOneIsTheNumber) {
  using doppelkopf::TPresetSlot;
  const TPresetSlot free;
  const auto named = [](const std::string& name) { return TPresetSlot{false, name}; };
  const struct {
    const char* what;
    std::array<TPresetSlot, 4> slots;
    int number;
  } cases[] = {
      // 7 + 14 + 21 + 28 = 70.
      {"all free", {free, free, free, free}, 3},
      // A connected slot with an empty name adds nothing: 14 + 21 + 28 = 63.
      {"empty name", {named(""), free, free, free}, 4},
      // "A" (65): 130 + 63 = 193; "Ab": the same, only the first letter counts.
      {"one letter", {named("A"), free, free, free}, 2},
      {"two letters", {named("Ab"), free, free, free}, 2},
      // "Abc": 130 + 99 * 17 = 1813, + 63 = 1876.
      {"three letters", {named("Abc"), free, free, free}, 1},
      // Seat 2 "Bo" (66): 66 * 2 * 2 = 264; 7 + 264 + 21 + 28 = 320.
      {"second slot", {free, named("Bo"), free, free}, 1},
      // A letter above 127 counts as its byte: "\xE4" (228) in slot 4: 7 + 14 + 21 + 1824.
      {"umlaut", {free, free, free, named("\xE4")}, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(doppelkopf::presetnumber(c.slots), c.number) << c.what;
}

TEST(PresetNumber, TheNetworkObjectsFirstFourSlotsDecide) {
  // Without a network object every slot is free.
  EXPECT_EQ(doppelkopf::netpresetnumber(), 3);
  NetzInterface::TNetz& net = NetzInterface::makenetz();
  net.resetslots();
  // The host "Anna" in slot 1 (130 + 110 * 17 = 2000), a computer player in slot 2, free
  // slots 3 and 4, and a client in slot 5, which does not count: 2000 + 63.
  net.slot(1) = {};
  net.slot(1).state = 2;
  net.slot(1).name = "Anna";
  net.slot(2).state = 0;
  net.slot(2).name = "Computer";
  net.slot(5).state = 1;
  net.slot(5).name = "Zoe";
  EXPECT_EQ(doppelkopf::netpresetnumber(), 4);
  NetzInterface::dropnetz();
}

TEST_F(RulesCopy, TheGameRoomShowsTheRulesButtonsOnlyForDoppelkopf) {
  Unit1::Tglapp& f = form();
  const int32_t room = f.di_netzwerkspiel;
  app().selectdialog(room);
  f.i_netregeln = app().addelement(et_button, 40, 400, "Regeln", 120, 40, 1.0f, 1.0f);
  f.i_netextra = app().addelement(et_button, 180, 400, "Extra", 120, 40, 1.0f, 1.0f);
  // Rule row 5: a label, a selector and the selector's three children.
  f.i_netregelzeile[5] = app().addelement(et_label, 40, 200, "Spielregel", 120, 30, 1.0f, 1.0f);
  for (int i = 1; i <= 4; ++i) app().addelement(et_button, 200 + 30 * i, 200, "x", 20, 20, 1.0f, 1.0f);
  for (const int32_t e : {f.i_netregeln, f.i_netextra}) app().setvisible(room, e, 1);
  for (const int game : {central::gidschafkopf, central::giddoppelkopf}) {
    central::cg().gameid = uint8_t(game);
    f.doko_neuRegelCheck(1);
    const bool doko = game == central::giddoppelkopf;
    EXPECT_EQ(el(room, f.i_netregeln).visible, doko ? 1 : 0) << game;
    EXPECT_EQ(el(room, f.i_netextra).visible, doko ? 1 : 0) << game;
  }
  // Row 5 keeps its label, captioned for the buttons; the rest of the row is gone.
  EXPECT_EQ(app().getcaptionraw(room, f.i_netregelzeile[5]), "Weitere Einstellungsm\xF6glichkeiten:");
  for (int32_t e = f.i_netregelzeile[5] + 1; e < f.i_netregelzeile[5] + 5; ++e) EXPECT_EQ(el(room, e).visible, 0) << e;
}

}  // namespace
