// The result texts and seat labels of the game object, with the program's own text table,
// and the menu button and limit options it sets and reads in the dialogs.
#include <memory>

#include "framework/korvex.h"
#include "framework/ui.h"
#include "tests/core/coretest.h"
#include "tests/support/outsidefakes.h"

namespace {

using central::cg;

class Texts : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    korvex::reset_for_test();
    app = std::make_unique<korvex::TKVXApplication>();
    app->loadfragments();
    central::links().app = app.get();
    cg().players = 4;
    cg().name[1] = "Anna";
    cg().name[2] = "Bert";
    cg().name[3] = "Cleo";
    cg().name[4] = "Dora";
    cg().name[5] = "Emil";
    cg().name[6] = "Fritz";
  }
  void TearDown() override {
    central::links().app = nullptr;
    korvex::reset_for_test();
    Core::TearDown();
  }

  // Every character of font 0 one grid cell wide; answers how many fit into `w` pixels.
  int evenfont(float w) {
    ui::fonts().fontwidth[0].fill(100);
    const float one = app->textwidth("x", false) * 11.5f;
    return int(w / one);
  }

  std::unique_ptr<korvex::TKVXApplication> app;
};

TEST_F(Texts, WinnerPhraseNamesOneToFourWinners) {
  EXPECT_EQ(cg().winnerphrase("Anna", "", "", ""), "Anna gewinnt");
  EXPECT_EQ(cg().winnerphrase("Anna", "Bert", "", ""), "Anna und Bert gewinnen");
  EXPECT_EQ(cg().winnerphrase("Anna", "Bert", "Cleo", ""), "Anna, Bert und Cleo gewinnen");
  EXPECT_EQ(cg().winnerphrase("Anna", "Bert", "Cleo", "Dora"), "Anna, Bert, Cleo und Dora gewinnen");
}

TEST_F(Texts, ResultMessageNamesTheWinnerAndUpToThreeTiedSeats) {
  central::TGameResult r;
  r.winner = 2;
  r.points[2] = 10;
  EXPECT_EQ(cg().resultmessage(r), "Bert gewinnt");

  r.points[4] = 10;
  EXPECT_EQ(cg().resultmessage(r), "Bert und Dora gewinnen");

  // Five seats level: the winner first, then the next three in seat order; seat 6 is left out.
  cg().players = 6;
  for (int i = 1; i <= 6; ++i) r.points[i] = 10;
  r.points[3] = 9;
  EXPECT_EQ(cg().resultmessage(r), "Bert, Anna, Dora und Emil gewinnen");

  // In a network game the seats' network names are used.
  testsupport::Net online;
  online.host = true;
  cg().gs.netname[2] = "Netz2";
  cg().players = 2;
  r.points[1] = 0;
  EXPECT_EQ(cg().resultmessage(r), "Netz2 gewinnt");
}

TEST_F(Texts, PlaceWords) {
  const struct {
    int n;
    const char* word;
  } cases[] = {{1, "1."}, {2, "2."}, {3, "3."}, {4, "4."}, {11, "11."}, {0, "0."}};
  for (const auto& c : cases) EXPECT_EQ(cg().placeword(c.n), c.word) << c.n;
}

TEST_F(Texts, SeatLabelsTakeNamesOverridesAndTheSeatNumber) {
  EXPECT_EQ(cg().playerlabel(7, false), "Spieler 7");
  EXPECT_EQ(cg().playerlabel(3, false), "Cleo");
  cg().name[3] = "";
  EXPECT_EQ(cg().playerlabel(3, false), "");  // seats 1..6 show their name even when empty
  EXPECT_EQ(cg().playerlabel(3, false, "Gast"), "Gast");
}

TEST_F(Texts, CutLabelsEndInTwoDotsWithNoBlankBeforeThem) {
  const int fit = evenfont(107);  // characters that fit the match lists' width
  ASSERT_GT(fit, 4);
  // The text is cut to fit - 1 characters and a dot; a blank before that dot goes.
  cg().name[2] = std::string(fit - 2, 'x') + " " + std::string(20, 'y');
  EXPECT_EQ(cg().playerlabel(2, true), std::string(fit - 2, 'x') + "..");
  cg().name[2] = std::string(fit + 10, 'z');
  EXPECT_EQ(cg().playerlabel(2, true), std::string(fit - 1, 'z') + "..");
  // A name that ends in dots loses them first.
  cg().name[2] = std::string(fit, 'w') + "...";
  EXPECT_EQ(cg().playerlabel(2, true), std::string(fit - 1, 'w') + "..");

  // Uncut, nothing is shortened; a name that fits stays as it is.
  cg().name[2] = std::string(fit + 10, 'z');
  EXPECT_EQ(cg().playerlabel(2, false), cg().name[2]);
  cg().name[2] = std::string(fit, 'q');
  EXPECT_EQ(cg().playerlabel(2, true), cg().name[2]);

  // The seat name of the texts gets 195 pixels.
  const int wide = evenfont(195);
  cg().name[2] = std::string(wide, 'v');
  EXPECT_EQ(cg().playername(2), cg().name[2]);
  EXPECT_EQ(cg().playerlabel(2, true, {}, false, 1), cg().name[2]);
  EXPECT_EQ(cg().playerlabel(2, true).size(), size_t(fit + 1));

  // Blackjack's lists are narrower: 104 pixels.
  cg().gameid = central::gidblackjack;
  const int narrow = evenfont(104);
  cg().name[2] = std::string(narrow + 5, 'b');
  EXPECT_EQ(cg().playerlabel(2, true), std::string(narrow - 1, 'b') + "..");
}

TEST_F(Texts, PointCellsByGame) {
  for (int game = 0; game <= 18; ++game)
    central::gamerecord(game).moneytext = [](int32_t v, int flag) { return std::to_string(v) + " ct" + std::to_string(flag); };
  const struct {
    int game;
    bool gin;
    int32_t v;
    bool showzero, ginplus;
    const char* text;
  } cases[] = {
      {central::gidskat, false, 0, false, false, ""},
      {central::gidskat, false, 0, true, false, "0"},
      {central::gidskat, false, 5, false, false, "+5"},
      {central::gidschafkopf, false, -3, false, false, "-3"},
      {central::gidschnapsen, false, 0, false, false, "0"},
      {central::gidschnapsen, false, 7, false, false, "7"},
      {central::gidwar, false, -2, false, false, "-2"},
      {central::gidpoker, false, 0, true, false, ""},
      {central::gidpoker, false, 5, false, false, "+ 5 ct0"},
      {central::gidpoker, false, -5, false, false, "-5 ct0"},
      {central::gidblackjack, false, 0, true, false, ""},
      {central::gidblackjack, false, 12, false, false, "+ 12 ct0"},
      {central::gidromme, true, 5, false, true, "+5"},
      {central::gidromme, true, 5, false, false, "5"},
      {central::gidromme, true, 0, false, true, "0"},
      {central::gidromme, true, -4, false, true, "-4"},
      {central::gidromme, false, 0, false, true, ""},
  };
  for (const auto& c : cases) {
    cg().gameid = uint8_t(c.game);
    central::cgblock<central::TRommeBlock>().ginrummy = c.gin;
    EXPECT_EQ(cg().pointtext(c.v, c.showzero, c.ginplus), c.text) << c.game << " " << c.v;
  }
}

// The word after a number of points: one point, plus or minus, is "Punkt".
TEST_F(Texts, PointsWordTakesTheSingularForOnePoint) {
  for (const int32_t one : {1, -1}) EXPECT_EQ(central::pointsword(one), " Punkt") << one;
  for (const int32_t more : {0, 2, -2, 11, 21, 100}) EXPECT_EQ(central::pointsword(more), " Punkte") << more;
}

// The games close the winners' sentence with a stop of their own: it has none yet.
TEST_F(Texts, TheWinnersSentenceTakesOneStop) {
  central::TGameResult r;
  r.winner = 1;
  r.points[1] = 5;
  const std::string one = cg().resultmessage(r) + ".";
  r.points[2] = 5;
  const std::string two = cg().resultmessage(r) + ".";
  EXPECT_EQ(one, "Anna gewinnt.");
  EXPECT_EQ(two, "Anna und Bert gewinnen.");
  for (const std::string& t : {one, two}) EXPECT_EQ(t.find(".."), std::string::npos) << t;
}

TEST_F(Texts, LogLineShowsSeatTextAndNoteInTheirFonts) {
  cg().ailogentry(3, "sticht", 0, "Trumpf");
  EXPECT_EQ(cg().ailogline(1), "\x19" "1<3> sticht \x19" "2[Trumpf]");
}

TEST_F(Texts, MenuButtonSetsTheScreenModeAndItsHint) {
  const int d = app->createdialog(10, 10, 100, 50, 0, "", 0, 0, "", 1.0f);
  app->addelement(korvex::et_button, 0, 0, "M", 40, 40, 0, 1.0f);
  int shown = -1;
  testsupport::Dialogs dialogs;
  dialogs.menubutton = d;
  testsupport::View view;
  float& fade = view.alpha;
  fade = 0.5f;
  view.onshowlasttrick = [&](bool show) { shown = show ? 1 : 0; };

  cg().setmenubutton(1);
  EXPECT_EQ(central::screenmode(), 1);
  EXPECT_EQ(app->element(d, 1).hint, "Spielmenü öffnen");
  EXPECT_EQ(shown, -1);
  cg().setmenubutton(0);
  EXPECT_EQ(central::screenmode(), 0);
  EXPECT_EQ(app->element(d, 1).hint, "Programm beenden");

  // Paused behind the menu: a last-trick panel still showing is hidden.
  cg().setmenubutton(2);
  EXPECT_EQ(central::screenmode(), 2);
  EXPECT_EQ(app->element(d, 1).hint, "Spielmenü öffnen");
  EXPECT_EQ(shown, 0);
  shown = -1;
  fade = 0;
  cg().setmenubutton(2);
  EXPECT_EQ(shown, -1);
}

TEST_F(Texts, LimitOptionWritesOnlyOneOfItsFields) {
  const int d = app->createdialog(10, 10, 300, 200, 0, "", 0, 0, "", 1.0f);
  const int box = app->addelement(korvex::et_checkbox, 0, 0, "Limit", 20, 20, 0, 1.0f);
  const int field = app->addelement(korvex::et_textfield, 40, 0, "", 80, 20, 0, 1.0f);
  app->attachchild(box, field);
  testsupport::Dialogs dialogs;
  dialogs.game = central::gidschafkopf;
  dialogs.gamedialog = d;

  int32_t first = 12, second = 34;
  app->element(d, box).checked = 1;
  cg().readlimitoption(first, second, field, central::gidschafkopf);
  EXPECT_EQ(first, 12);
  EXPECT_EQ(second, 0);

  first = 12;
  second = 34;
  app->element(d, box).checked = 0;
  cg().readlimitoption(first, second, field, central::gidschafkopf);
  EXPECT_EQ(first, 99999);
  EXPECT_EQ(second, 34);
}

}  // namespace
