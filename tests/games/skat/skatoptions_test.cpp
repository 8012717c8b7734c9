// The Skat options on the main form's dialogs: the match length typed or chosen, the first
// dealer, the standard rules' mark, the sub-dialogs read and opened, and what is locked while
// a game runs.
#include <string>

#include "core/world.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skat_options.h"
#include "games/skat/skat_score.h"
#include "tests/shell/mainform.h"

namespace {

using namespace korvex;

class SkatOptions : public mainform::MainForm {
 protected:
  int32_t dialog() { return form().di_spieloptionen[central::gidskat]; }
  central::TSkatOptions& options() { return skat::block().skopt; }
  // The player changes an element and the dialog hears of it.
  void click(int32_t e, bool on) {
    app().setchecked(dialog(), e, on ? 1 : 0);
    skat::optionschanged(e, 0);
  }
  // A choice of the exclusive match-length group (8..11): the others go off.
  void length(int32_t e) {
    for (int32_t k = 8; k <= 11; ++k) app().setchecked(dialog(), k, k == e);
    skat::optionschanged(e, 0);
  }
  void type(const std::string& text) {
    app().setcaption(dialog(), 19, text);
    skat::optionschanged(19, 0);
  }
};

TEST(SkatMatchLength, TypedTextsGiveALengthFromZeroTo200) {
  struct Case {
    const char* typed;
    int32_t length;
  } cases[] = {{"", 0}, {"7", 7}, {"250", 200}, {"-4", 0}, {"abc", 12}, {"9x", 12}, {"99999999999", 200}};
  for (const Case& c : cases) EXPECT_EQ(skat::matchlength(c.typed, 12), c.length) << c.typed;
}

TEST_F(SkatOptions, TheMatchLengthComesFromTheRoundsOrTheTypedNumber) {
  length(11);
  type("");
  EXPECT_EQ(options().spiele, 0);
  EXPECT_TRUE(options().eigenedauer);
  central::cg().gs.gamecount = 1;
  EXPECT_TRUE(skat::matchover({})) << "an empty length ends the match after every game";
  type("250");
  EXPECT_EQ(options().spiele, 200);
  EXPECT_EQ(app().getcaptionraw(dialog(), 19), "200");
  type("zehn");
  EXPECT_EQ(options().spiele, 200) << "a text that is no number keeps the length";

  // "1 Runde (3 Spiele)" is checked again when the dialog is written anew.
  length(8);
  EXPECT_EQ(options().spiele, 3);
  for (const int32_t e : {8, 9, 10, 11}) app().setchecked(dialog(), e, 0);
  skat::writeoptions();
  EXPECT_TRUE(app().ischecked(dialog(), 8));
  EXPECT_FALSE(app().ischecked(dialog(), 9));
  EXPECT_EQ(options().spiele, 3);
}

TEST_F(SkatOptions, TheFirstDealerIsASeatOrChance) {
  struct Case {
    int32_t element, geber1;
  } cases[] = {{14, 1}, {15, 2}, {16, 3}, {17, 0}};
  for (const Case& c : cases) {
    for (int32_t e = 14; e <= 17; ++e) app().setchecked(dialog(), e, e == c.element);
    skat::optionschanged(c.element, 0);
    EXPECT_EQ(options().geber1, c.geber1) << c.element;
  }
}

TEST_F(SkatOptions, OnlyTheStandardRulesCarryTheMarkAndItsElementRestoresThem) {
  const int32_t d = dialog();
  skat::defaultoptions();
  EXPECT_TRUE(app().ischecked(d, 37));
  click(22, true);
  EXPECT_TRUE(options().mitspitze);
  EXPECT_FALSE(app().ischecked(d, 37)) << "\"Mit Spitze\" alone clears the mark";
  click(22, false);
  EXPECT_TRUE(app().ischecked(d, 37));
  click(32, true);
  app().setchecked(d, 31, 0);
  skat::optionschanged(32, 0);
  EXPECT_EQ(options().wertung, 2);
  EXPECT_FALSE(app().ischecked(d, 37));
  click(23, true);
  EXPECT_EQ(options().grandwert, 20);
  // Element 37 restores the standard rules.
  skat::optionschanged(37, 0);
  EXPECT_EQ(options().wertung, 1);
  EXPECT_FALSE(options().grand20);
  EXPECT_EQ(options().grandwert, 24);
  EXPECT_FALSE(app().ischecked(d, 23));
  EXPECT_TRUE(app().ischecked(d, 31));
  EXPECT_TRUE(app().ischecked(d, 37));
}

TEST_F(SkatOptions, TheSubDialogsAreReadAndTheirButtonsOpenThemWhenTheirRuleIsOn) {
  const int32_t d = dialog();
  const int32_t kontra = form().di_kontra, bock = form().di_bockramsch, money = form().di_umgeld;
  click(24, false);
  EXPECT_FALSE(app().isenabled(d, 27)) << "Kontra/Re off: its options are closed";
  skat::optionschanged(27, 0);
  EXPECT_FALSE(app().dialog(kontra).visible);
  click(24, true);
  EXPECT_TRUE(app().isenabled(d, 27));
  skat::optionschanged(27, 0);
  EXPECT_TRUE(app().dialog(kontra).visible);

  // Kontra: "Mit Kontra, Re, Sup, Hirsch" after the first trick.
  for (const int32_t e : {4, 5}) app().setchecked(kontra, e, 0);
  app().setchecked(kontra, 6, 1);
  app().setchecked(kontra, 9, 0);
  app().setchecked(kontra, 10, 1);
  // Bock: "Eine Runde" of Bock, "Zwei Runden" of Ramsch, Bock after 60:60, the skat to the last
  // trick.
  // (Each list is followed by its arrows and bar: the lists are 15 and 19, the skat's two
  // choices 28 and 29.)
  app().settopindex(bock, 15, 3);
  app().settopindex(bock, 19, 4);
  app().setchecked(bock, 8, 1);
  app().setchecked(bock, 28, 0);
  app().setchecked(bock, 29, 1);
  // Money: 1/2 cent.
  for (int32_t e = 4; e <= 7; ++e) app().setchecked(money, e, e == 6);
  skat::optionschanged(0, 0);
  EXPECT_EQ(options().kontrastufen, 3);
  EXPECT_EQ(options().kontrawann, 2);
  EXPECT_EQ(options().bockrunden, 3);
  EXPECT_EQ(options().ramschrunden, 4);
  EXPECT_TRUE(options().bock6060);
  EXPECT_FALSE(options().skatmeisteaugen);
  EXPECT_EQ(options().geldbetrag, 3);
}

TEST_F(SkatOptions, WhileAGameRunsTheMatchLengthAndTheSubDialogsAreLocked) {
  const int32_t d = dialog();
  click(24, true);
  click(25, true);
  click(26, true);
  length(11);
  EXPECT_TRUE(app().isenabled(d, 19));
  central::screenmode() = 1;
  skat::optionschanged(0, 0);
  for (const int32_t e : {8, 9, 10, 11, 19, 20, 27, 28, 29}) EXPECT_FALSE(app().isenabled(d, e)) << e;
  for (const int32_t sub : {form().di_kontra, form().di_bockramsch, form().di_umgeld}) {
    EXPECT_FALSE(app().isenabled(sub, 4)) << sub;
    EXPECT_TRUE(app().isenabled(sub, 2)) << "the way back stays open";
  }
  central::screenmode() = 0;
  skat::optionschanged(0, 0);
  for (const int32_t e : {8, 11, 19, 20, 27, 28, 29}) EXPECT_TRUE(app().isenabled(d, e)) << e;
  EXPECT_TRUE(app().isenabled(form().di_kontra, 4));
}

}  // namespace
