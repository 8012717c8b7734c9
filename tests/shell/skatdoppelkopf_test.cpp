// The Skat and Doppelkopf option dialogs and the Skat sub-dialogs: their element numbers,
// the pages maketabcon gives them, the own-rules switch of Skat, and numbers typed into the
// option fields.
#include <string>
#include <vector>

#include "games/doppelkopf/doppelkopf.h"
#include "shell/optionfields.h"
#include "tests/shell/mainform.h"
#include "games/doppelkopf/doppelkopf_table.h"

namespace {

using namespace korvex;

// The tests name a dialog by its number and an element by its number inside that dialog. Those
// numbers are what the tests pin, so an element inserted in the middle of a dialog shifts the
// later ones and makes their rows fail.
class SkatDoppelkopf : public mainform::MainForm {
 protected:
  // Strings are numbered from 1 but land in the vector from 0, so string 19 is entry 18. A list
  // without strings gives an empty vector, on which back() must not be called.
  std::vector<std::string> entries(int32_t d, int32_t e) {
    std::vector<std::string> out;
    for (int i = 1; i <= el(d, e).Stringscount; ++i) out.push_back(app().getstring(d, e, i));
    return out;
  }
  // One element as it must stand in the dialog. Numbers may be skipped, and a skipped element is
  // simply not checked.
  struct Row {
    int32_t e;
    uint8_t type;
    const char* caption;
  };
  // Uses EXPECT, so one run reports every wrong row. The message holds just the element number,
  // and the dialog has to be told from the test that failed.
  void expectrows(int32_t d, const std::vector<Row>& rows) {
    for (const Row& r : rows) {
      EXPECT_EQ(el(d, r.e).type, r.type) << r.e;
      EXPECT_EQ(app().getcaptionraw(d, r.e), r.caption) << r.e;
    }
  }
};

TEST_F(SkatDoppelkopf, TheSkatElementNumbers) {
  const int32_t d = form().di_spieloptionen[1];
  expectrows(d, {{2, et_label, "Starten"},       {3, et_textline, "REGELWERK"},  {5, et_checkbox, "Eigene"},
                 {6, et_radiogroup, "Regelwerk"}, {7, et_group, "Spieldauer"},    {11, et_checkbox, "Eigene:"},
                 {12, et_radiogroup, "Runden"},   {13, et_radiogroup, "xGeber 1. Spiel"},
                 {17, et_checkbox, "Zufällig"},   {18, et_radiogroup, "xGeber"},  {19, et_textfield, "10"},
                 {20, et_textline, "Spiele"},     {21, et_checkbox, "Mit Rum"},   {26, et_checkbox, "Um Geld"},
                 {27, et_label, "Optionen"},      {29, et_label, "Optionen"},     {30, et_radiogroup, "xSpielliste"},
                 {34, et_checkbox, "Nur Pluspunkte"}, {35, et_radiogroup, "Wertung"},
                 {36, et_textline, "#SONSTIGES"}, {37, et_checkbox, "Internationale Skatordnung (ISkO)"},
                 {38, et_label, "Zurücksetzen"}, {39, et_label, "Zurücksetzen"}});
  // Elements 38 and 39 carry the same caption, "Zurücksetzen", so the number alone tells them
  // apart. The form's two fields must point at one each.
  EXPECT_EQ(form().i_standardregeln[1], 38);
  EXPECT_EQ(form().i_standardregeln2[1], 39);
  // The dealer group is exclusive over the four choices and the nested group.
  EXPECT_EQ(el(d, 14).parent, 18);
  EXPECT_EQ(el(d, 13).parent, 18);
  // A group may have a higher number than its members: 8 belongs to 12, as 13 and 14 belong to 18.
  // Code that walks the elements in order can meet a member before its group.
  EXPECT_EQ(el(d, 8).parent, 12);
  // Pages: the rule-set choice stays hidden and unpaged, the match length is general.
  for (const int32_t e : {3, 4, 5}) {
    EXPECT_FALSE(el(d, e).visible) << e;
    EXPECT_NE(el(d, e).parent, form().i_tabs[1]) << e;
  }
  // The number field 19 and its word "Spiele" (20) have to share a page, or the field would stand
  // there without its unit.
  for (const int32_t e : {6, 7, 12, 19, 20}) EXPECT_EQ(el(d, e).page, 1) << e;
  for (const int32_t e : {18, 21, 26, 27, 35, 37}) EXPECT_EQ(el(d, e).page, 2) << e;
  EXPECT_EQ(el(d, 21).texture, -1);
}

TEST_F(SkatDoppelkopf, SkatEigeneEnablesItsControls) {
  const int32_t d = form().di_spieloptionen[1];
  // Ticked first, so that the first activate switches the box off whatever state the dialog began
  // in.
  app().setchecked(d, 5, 1);
  app().activate(d, 5);  // off
  // The same eight elements are checked after both clicks. One that stayed enabled, or stayed
  // disabled, throughout would fail one of the two loops.
  for (const int32_t e : {11, 35, 36, 21, 22, 23, 24, 25}) EXPECT_EQ(app().isenabled(d, e), 0) << e;
  app().activate(d, 5);  // on
  for (const int32_t e : {11, 35, 36, 21, 22, 23, 24, 25}) EXPECT_EQ(app().isenabled(d, e), 1) << e;
}

TEST_F(SkatDoppelkopf, TheSkatSubDialogs) {
  expectrows(form().di_kontra, {{3, et_group, "Kontra"}, {6, et_checkbox, "Mit Kontra, Re, Sup, Hirsch"},
                                {7, et_radiogroup, "Kontra"}, {11, et_radiogroup, "Kontraansage"}});
  const int32_t b = form().di_bockramsch;
  expectrows(b, {{4, et_checkbox, "Bei eingepasstem Spiel"}, {5, et_checkbox, "Kontra verloren"},
                 {12, et_radiogroup, "BockWenn"},            {15, et_selector, "HorList2"},
                 {19, et_selector, "HorList2"},              {26, et_checkbox, "Durchmarsch erlaubt"},
                 {30, et_radiogroup, "Skatgehtan"},          {32, et_checkbox, "Ramsch, wenn keiner reizt"},
                 {33, et_textline, "Beim Ramsch geht der Skat an"}});
  // The Bock conditions are a plain list: several at once, "Kontra verloren" outside.
  EXPECT_EQ(el(b, 12).childcount, 7);
  // Children count from 1, like elements and strings. The number 5 is the element "Kontra
  // verloren", which may not turn up among the seven.
  for (int i = 1; i <= el(b, 12).childcount; ++i) EXPECT_NE(el(b, 12).child(i), 5);
  // Element numbers begin at 1, so parent 0 names no element. Compare the Skat options, where
  // element 8 has the radio group 12 as its parent.
  EXPECT_EQ(el(b, 4).parent, 0);
  EXPECT_EQ(entries(b, 19).back(), "Drei Runden");
  expectrows(form().di_umgeld, {{7, et_checkbox, "1 Cent"}, {8, et_radiogroup, "Geldbetrag"}});
}

TEST_F(SkatDoppelkopf, TheDoppelkopfElementNumbersAndPages) {
  const int32_t d = form().di_spieloptionen[5];
  expectrows(d, {{3, et_label, "Zurücksetzen"},     {4, et_label, "Zurücksetzen"},
                 {5, et_textline, "Kartengeber"},    {6, et_selector, "HorList2"},
                 {10, et_textline, "Anzahl Spiele"}, {15, et_textline, "Spielen bis"},
                 {20, et_checkbox, "2. Dulle (Herz Zehn) zählt höher"},
                 {22, et_checkbox, "Fuchs fangen"},  {27, et_checkbox, "Schmeißen..."},
                 {29, et_textline, "Schweine"},      {30, et_selector, "HorList2"},
                 {34, et_checkbox, "Dulle fangen"},  {39, et_checkbox, "Schwarz"},
                 {40, et_textline, "Beim Solospiel zieht an"}, {45, et_checkbox, "Farbsolo"},
                 {50, et_checkbox, "Pflichtsolo"},   {51, et_textline, "(alle        Spiele)"},
                 {52, et_textfield, "4"}});
  // Each limit selector comes right after its text line: 11 follows "Anzahl Spiele" (10), and 16
  // follows "Spielen bis" (15).
  EXPECT_EQ(form().i_runden[5], 11);
  EXPECT_EQ(form().i_punkte[5], 16);
  EXPECT_EQ(el(d, 11).page, 1);
  for (const int32_t e : {4, 22, 26, 27, 30, 34}) EXPECT_EQ(el(d, e).page, 3) << e;
  for (const int32_t e : {6, 20, 21, 35, 41, 50, 52}) EXPECT_EQ(el(d, e).page, 2) << e;
  EXPECT_GT(form().i_extra[5], 0);
  // The copy of the dialog holds the same elements.
  EXPECT_EQ(app().dialog(form().di_spieloptionen_dk2).count, app().dialog(d).count);
}

TEST_F(SkatDoppelkopf, KeineGrenzeEndsEveryLimitSelector) {
  for (const int g : {5, 6}) {
    const int32_t d = form().di_spieloptionen[size_t(g)];
    const std::vector<std::string> games = entries(d, form().i_runden[size_t(g)]);
    const std::vector<std::string> points = entries(d, form().i_punkte[size_t(g)]);
    // ASSERT rather than EXPECT, because back() below needs a filled vector. The length also fixes
    // the place of "Keine Grenze": entry 19 of the games, which the rules test further down
    // selects by that number.
    ASSERT_EQ(games.size(), 19u) << g;
    ASSERT_EQ(points.size(), 16u) << g;
    EXPECT_EQ(games.back(), "Keine Grenze") << g;
    EXPECT_EQ(points.back(), "Keine Grenze") << g;
  }
}

TEST(OptionFields, TypedNumbersAreReadDefensively) {
  const struct {
    const char* text;
    int32_t previous, lo, hi, want;
  } cases[] = {{"12", 10, 1, 999, 12},     {" 7 ", 10, 1, 999, 7},      {"", 10, 1, 999, 10},
               {"abc", 10, 1, 999, 10},    {"1x", 10, 1, 999, 10},      {"0", 10, 1, 999, 1},
               {"-5", 10, 1, 999, 1},      {"5000", 10, 1, 999, 999},   {"99999999999999999999", 10, 1, 999, 999},
               {"+3", 10, 1, 999, 3},      {"-", 10, 1, 999, 10},       {"abc", 5000, 1, 999, 999}};
  // Text that is no number as a whole gives the previous value, so "1x" yields 10 and not 1. A
  // number is held to the range: "0" becomes 1 and "5000" becomes 999. Digits too many for an
  // integer count as a large number, not as bad text, and give 999. The previous value is held to
  // the range too: "abc" after 5000 gives 999.
  for (const auto& c : cases)
    EXPECT_EQ(Unit1::parsefieldnumber(c.text, c.previous, c.lo, c.hi), c.want) << '"' << c.text << '"';
}

TEST_F(SkatDoppelkopf, TheFieldShowsTheValueThatCounts) {
  const int32_t d = form().di_spieloptionen[1];
  // Reading also writes back: the unreadable word gives the fallback 10, and the caption then
  // shows "10" in its place.
  app().setcaption(d, 19, "zwölf");
  EXPECT_EQ(Unit1::readfieldnumber(app(), d, 19, 10, 1, 999), 10);
  EXPECT_EQ(app().getcaptionraw(d, 19), "10");
  app().setcaption(d, 19, "4000");
  EXPECT_EQ(Unit1::readfieldnumber(app(), d, 19, 10, 1, 999), 999);
  EXPECT_EQ(app().getcaptionraw(d, 19), "999");
}

}  // namespace

// The Doppelkopf rules read their options from this dialog by its captions.
TEST_F(SkatDoppelkopf, TheDoppelkopfRulesReadTheDialog) {
  const int32_t d = form().di_spieloptionen[5];
  // A reference to the rules' own block, so each check below sees what the latest readoptions or
  // updateoptiondialog stored.
  auto& o = doppelkopf::table::block().options;
  // Compares the whole caption, so "Damensolo" does not touch "Buben-Damensolo". A caption found
  // nowhere changes nothing and raises no error. The rules notice a new tick at their next read.
  auto checkbox = [&](const char* caption, uint8_t value) {
    for (int32_t e = 1; e <= app().dialog(d).count; ++e)
      if (app().getcaptionraw(d, e) == caption) app().setchecked(d, e, value);
  };
  // The first values: twelve games, no point limit, Schweine before the game.
  doppelkopf::readoptions();
  EXPECT_EQ(o.gamelimit, 12);
  // The two limits express "none" differently: 0 for points, but 99999 for games, as the next step
  // shows.
  EXPECT_EQ(o.pointlimit, 0);
  EXPECT_EQ(o.dealeroption, 1);
  EXPECT_EQ(o.schweinerule, 2);
  EXPECT_EQ(o.sololead, 2);
  EXPECT_EQ(o.fox, 1);
  EXPECT_EQ(o.foxlast, 0);
  EXPECT_EQ(o.seconddulle, 1);
  EXPECT_EQ(o.farbsolo, 1);
  EXPECT_EQ(o.bubendamensolo, 0);
  EXPECT_EQ(o.armut, 1);

  // "Keine Grenze" for games; a point limit.
  app().settopindex(d, form().i_runden[5], 19);
  // Entry 3 of the points list stands for 10 points; the rules store the value, not the entry's
  // position.
  app().settopindex(d, form().i_punkte[5], 3);
  checkbox("Buben-Damensolo", 1);
  checkbox("Ohne Neunen spielen", 1);
  doppelkopf::readoptions();
  EXPECT_EQ(o.gamelimit, 99999);
  EXPECT_EQ(o.pointlimit, 10);
  EXPECT_EQ(o.bubendamensolo, 1);
  EXPECT_EQ(o.withoutnines, 1);

  // The compulsory solo: a round of two games counts as four, the field shows it; a field
  // that is no number keeps the value.
  checkbox("Pflichtsolo", 1);
  // The typed 2 is raised to 4, and updateoptiondialog puts the 4 into the field, so the player
  // sees the number that counts.
  app().setcaption(d, 52, "2");
  doppelkopf::updateoptiondialog();
  EXPECT_EQ(o.pflichtsolo, 1);
  EXPECT_EQ(o.pflichtn, 4);
  EXPECT_EQ(app().getcaptionraw(d, 52), "4");
  EXPECT_EQ(doppelkopf::pflichtgames(), 4);
  // The 4 from the step before is what survives here. The 12 that follows shows that a readable
  // number still replaces it.
  app().setcaption(d, 52, "zehn");
  doppelkopf::readoptions();
  EXPECT_EQ(o.pflichtn, 4);
  app().setcaption(d, 52, "12");
  doppelkopf::readoptions();
  EXPECT_EQ(o.pflichtn, 12);
  // Relabelled by the rules: without the nines five kings throw in; the lead of a Lustsolo.
  EXPECT_EQ(app().getcaptionraw(d, 27), "Schmeißen erlaubt (bei 5 Königen oder ohne Trumpf)");
  EXPECT_EQ(app().getcaptionraw(d, 40), "Beim Lustsolo zieht an");
  EXPECT_EQ(app().isenabled(d, 52), 1);

  // Without any solo kind there is no compulsory solo.
  for (const char* c : {"Farbsolo", "Bubensolo", "Damensolo", "Buben-Damensolo", "Fleischloses Solo"}) checkbox(c, 0);
  // The "Pflichtsolo" box was ticked above and the test does not clear it. The 0 below therefore
  // comes from the five missing solo kinds, and field 52 is disabled with it.
  doppelkopf::updateoptiondialog();
  EXPECT_TRUE(doppelkopf::plainrules());
  EXPECT_EQ(o.pflichtsolo, 0);
  EXPECT_EQ(doppelkopf::pflichtgames(), 0);
  EXPECT_EQ(app().isenabled(d, 52), 0);
  // The caption that had changed to "Beim Lustsolo zieht an" returns to its first wording, so
  // relabelling has to work in both directions.
  EXPECT_EQ(app().getcaptionraw(d, 40), "Beim Solospiel zieht an");
}
