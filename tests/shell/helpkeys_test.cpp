// The main form's keys and help screens: the typed words and developer mode, Escape with the
// chat line, F1 and the hint panel with its heights, the help browser's chapter text with its
// title row, search masks and scrolling, and the situation help of every question the
// Schafkopf and Doppelkopf menus ask. Keys go in as window messages, the way the framework
// passes them to the form's hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/actionmenu.h"
#include "core/central.h"
#include "core/glu.h"
#include "core/helpcontainer.h"
#include "core/savegame.h"
#include "framework/kvxelementlayout.h"
#include "framework/kvxkeys.h"
#include "games/doppelkopf/doppelkopf_menu.h"
#include "games/schafkopf/schafkopf_menu.h"
#include "platform/sys/files.h"
#include "platform/sys/keysys.h"
#include "shell/coreanswers.h"
#include "shell/corewiring.h"
#include "shell/devreadouts.h"
#include "tableview/tableenv.h"
#include "tests/shell/mainform.h"
#include "tests/support/world.h"

namespace {

using central::cg;

class HelpKeys : public mainform::MainForm {
 protected:
  void SetUp() override {
    MainForm::SetUp();
    testsupport::clearhelp();
    app().apphook = [this](int x, int y) { form().FormMouseWheelDown(x, y); };
    form().wirehelp();
    form().formlinks.message = [this](const std::string& text) { messages.push_back(text); };
    counting_ = std::make_unique<Counting>(app(), reloads, reloadmodes);
    central::install(counting_.get());
  }
  void TearDown() override {
    app().apphook = nullptr;
    central::install(answers_.get());
    counting_.reset();
    testsupport::clearhelp();
    central::screenmode() = 0;
    MainForm::TearDown();
  }
  void key(int k) {
    korvex::TKVXWindowMessage m;
    m.msg = korvex::wm_keydown;
    m.key = k;
    app().appmessage(m);
  }
  void type(const std::string& s) {
    for (const char c : s) key(static_cast<unsigned char>(c));
  }
  bool shown(int32_t d) { return app().dialog(d).visible != 0; }
  // The rows of a list and their second strings.
  std::vector<std::string> rows(int32_t e) {
    std::vector<std::string> out;
    for (int i = 1; i <= el(form().di_hilfe, e).Stringscount; ++i) out.push_back(app().getstring(form().di_hilfe, e, i));
    return out;
  }
  std::string mask(int32_t e, int i) { return app().readliststring(i, e, form().di_hilfe + 1000); }
  // A row's mask without a marked word: the drawn row (a title row without its "^") from its
  // second character on.
  static std::string drawnmask(const std::string& row) {
    const size_t from = !row.empty() && row[0] == '^' ? 2 : 1;
    return row.size() > from ? row.substr(from) : std::string();
  }

  // The main form's answers, its reloads of the table environment counted with the developer
  // mode each was made in.
  class Counting : public corewiring::FormAnswers {
   public:
    Counting(korvex::TKVXApplication& app, int& reloads, std::vector<bool>& modes)
        : FormAnswers(app), app_(app), reloads_(reloads), modes_(modes) {}
    void reloadenvironment() override {
      ++reloads_;
      modes_.push_back(app_.developerswitch());
    }

   private:
    korvex::TKVXApplication& app_;
    int& reloads_;
    std::vector<bool>& modes_;
  };

  std::vector<std::string> messages;
  int reloads = 0;
  std::vector<bool> reloadmodes;
  std::unique_ptr<Counting> counting_;
};

// --- typed words and developer mode ---------------------------------------------------------

TEST_F(HelpKeys, TheTypedWordsKeepTheLast33Characters) {
  type("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789QRSTUVWXYZ");
  EXPECT_EQ(form().typedwords.size(), Unit1::Tglapp::kTypedLength);
  EXPECT_EQ(form().typedwords, std::string("NOPQRSTUVWXYZ0123456789QRSTUVWXYZ"));
  // A word typed across the limit is still found: only the end is compared.
  app().setdeveloperswitch(true);
  type(std::string(31, 'X') + "KORST");
  EXPECT_EQ(form().typedwords.size(), 33u);
  EXPECT_EQ(reloads, 1);
}

TEST_F(HelpKeys, DeveloperWordsDoNothingWithoutDeveloperMode) {
  cg().gameid = central::gidschafkopf;
  const std::vector<std::string> words = {"MOTE", "PRAWL12", "TINDO34", "KORST", "QAJ", "SPLIV"};
  for (const std::string& w : words) type(w);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(reloads, 0);
  EXPECT_FALSE(app().developerswitch()) << "no typed word switches developer mode on";
  EXPECT_FALSE(app().autoplayswitch());

  app().setdeveloperswitch(true);
  type("QAJ");
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].rfind("2 hat: ", 0), 0u);
  EXPECT_EQ(messages[2].rfind("4 hat: ", 0), 0u);
  type("KORST");
  EXPECT_TRUE(app().developerswitch()) << "KORST leaves developer mode as it was set";
  EXPECT_EQ(reloads, 1);
}

// "SPLIV" turns the autoplay with Shift+Q, which the framework serves in developer mode only,
// and switches developer mode; the environment is read again for the mode it ends in. The
// words stay with a program that has been in developer mode, so the word brings it back.
TEST_F(HelpKeys, SplivTurnsTheAutoplayAndSwitchesDeveloperMode) {
  const int32_t panel = form().di_infopanel;
  app().setdeveloperswitch(true);
  app().setdialogvisible(panel, 1);
  type("SPLIV");
  EXPECT_TRUE(app().autoplayswitch());
  EXPECT_FALSE(app().developerswitch());
  EXPECT_EQ(reloadmodes, (std::vector<bool>{true, false}));
  EXPECT_FALSE(shown(panel)) << "the developer panel goes with developer mode";
  // Outside developer mode the other words keep quiet, and the developer keys are off.
  glu::TTableEnv& env = glu::tableenv();
  const bool text3d = env.text3d;
  const int reflection = env.reflection;
  type("MOTE");
  EXPECT_EQ(env.text3d, text3d);
  app().hook(panel, 12);
  EXPECT_EQ(env.reflection, reflection);

  reloadmodes.clear();
  type("SPLIV");
  EXPECT_TRUE(app().developerswitch());
  EXPECT_FALSE(app().autoplayswitch());
  EXPECT_EQ(reloadmodes, (std::vector<bool>{true}));
  EXPECT_TRUE(shown(panel));
  // "SPLI" and a last letter typed later still make the word; "SPLIT" does not.
  reloadmodes.clear();
  type("SPLIT");
  EXPECT_TRUE(reloadmodes.empty());
  type("SPLI");
  type("V");
  EXPECT_TRUE(app().autoplayswitch());
}

TEST_F(HelpKeys, SplivDoesNothingInAProgramNeverInDeveloperMode) {
  type("SPLIV");
  type("SPLIV");
  EXPECT_FALSE(app().developerswitch());
  EXPECT_FALSE(app().autoplayswitch());
  EXPECT_TRUE(reloadmodes.empty());
}

TEST_F(HelpKeys, ProbabilityWordsTakeExactlyASeatAndAClass) {
  cg().gameid = central::gidschafkopf;
  app().setdeveloperswitch(true);
  struct Case {
    std::string typed;
    bool shows;
  };
  const std::vector<Case> cases = {
      {"PRAWL12", true}, {"TINDO46", true},   {"PRAWL52", false}, {"PRAWL02", false},
      {"PRAWL1X", false}, {"TINDO3 1", false}, {"PRAWL17", false}, {"XPRAWL9", false},
  };
  for (const Case& c : cases) {
    messages.clear();
    type("..." + c.typed);
    EXPECT_EQ(messages.size(), c.shows ? 1u : 0u) << c.typed;
  }
}

TEST_F(HelpKeys, DeveloperModeComesOnlyFromTheSwitchOrTheSetting) {
  using T = Unit1::Tglapp;
  EXPECT_TRUE(T::developerrequested({"--developer"}, ""));
  EXPECT_TRUE(T::developerrequested({"schafk", "--developer"}, ""));
  EXPECT_TRUE(T::developerrequested({}, "1"));
  EXPECT_FALSE(T::developerrequested({}, ""));
  EXPECT_FALSE(T::developerrequested({"--developer=0", "KORST"}, "0"));
  EXPECT_FALSE(T::developerrequested({}, "yes"));
}

// --- Escape and the chat line ----------------------------------------------------------------

TEST_F(HelpKeys, EscapeWithTheChatOpenOnlyClosesTheChat) {
  app().closedialog(form().di_gamemenu);
  central::screenmode() = 1;
  int menuclicks = 0;
  app().apphook = [&](int x, int y) {
    if (x == form().di_firstpanel && y == 1) ++menuclicks;
    form().FormMouseWheelDown(x, y);
  };
  app().showdialog(form().di_chatpanel);
  key(27);
  EXPECT_FALSE(shown(form().di_chatpanel));
  EXPECT_EQ(menuclicks, 0);
  EXPECT_TRUE(app().keyhandled);
  // Without the chat line Escape is the toolbar's menu button.
  key(27);
  EXPECT_EQ(menuclicks, 1);
}

TEST_F(HelpKeys, TypingOutsideANetworkGameLeavesTheChatClosed) {
  central::screenmode() = 1;
  type(" HALLO");
  EXPECT_FALSE(shown(form().di_chatpanel));
}

// --- the hint panel --------------------------------------------------------------------------

TEST_F(HelpKeys, TheHintPanelGrowsWithTheLinesOfItsText) {
  struct Case {
    std::string text;
    int lines, height;
  };
  const std::vector<Case> cases = {
      {"", 0, 77},
      {std::string(61, 'a'), 0, 77},
      {std::string(62, 'a'), 1, 100},
      {std::string(70, 'a') + "\r", 2, 130},
      {std::string(69, 'a') + "\r", 2, 130},
      {std::string(68, 'a') + "\r", 1, 100},
      {std::string(68, 'a') + "\r" + std::string(62, 'b'), 2, 130},
      {std::string(140, 'a') + "\r\n" + std::string(124, 'b'), 5, 220},
      {std::string(700, 'a'), 11, 410},
  };
  for (const Case& c : cases) {
    const int lines = Unit1::lineestimate(c.text, 65);
    EXPECT_EQ(lines, c.lines) << c.text.size();
    EXPECT_EQ(Unit1::helppanelheight(lines), c.height) << c.text.size();
  }
  EXPECT_EQ(Unit1::helppanelheight(9), 370);
}

TEST_F(HelpKeys, F1OpensTheHintOfTheRunningQuestion) {
  app().closedialog(form().di_gamemenu);
  central::screenmode() = 1;
  cg().gameid = central::gidschafkopf;
  cg().gs.akspieler = 1;
  cg().gs.situation = 93;
  ASSERT_TRUE(central::loadhelpsafely(central::situationhelpcontainer(), "schafkopfi"));
  app().showdialog(form().di_firstpanel);
  app().setchecked(form().di_anzeige, form().i_hints, 0);  // hints only when asked for
  // No help button, no hint.
  key(112);
  EXPECT_FALSE(shown(form().di_helppanel));
  // The question offers its help: the button appears, and F1 opens the hint in its place.
  cg().situationhelp();
  ASSERT_TRUE(el(form().di_firstpanel, form().i_helpbtn).visible);
  app().showdialog(form().di_ingamedialog);
  key(112);
  ASSERT_TRUE(shown(form().di_helppanel));
  EXPECT_EQ(app().curdialog, form().di_ingamedialog) << "the question stays the dialog a click answers";
  const std::string text = central::situationhelpcontainer().getchapter(93).text;
  EXPECT_EQ(app().getcaptionraw(form().di_helppanel, form().i_helptext), text);
  // As tall as its drawn lines need, never taller than the estimate's height; a tall hint (over
  // 160 units) is 6 units taller, which its rounder top corners keep from the first line.
  const size_t lines = korvex::wraplines(text, el(form().di_helppanel, form().i_helptext).wrapwidth, false).size();
  const int fit = std::min(Unit1::helppanelheight(Unit1::lineestimate(text, 65)), Unit1::hintfitheight(int(lines)));
  EXPECT_EQ(app().dialog(form().di_helppanel).h, fit > 160 ? fit + 6 : fit);
  EXPECT_FALSE(el(form().di_firstpanel, form().i_helpbtn).visible);
  // The panel's close button brings the help button back.
  app().apphook(form().di_helppanel, form().i_helpclose);
  EXPECT_FALSE(shown(form().di_helppanel));
  EXPECT_TRUE(el(form().di_firstpanel, form().i_helpbtn).visible);
  // With "Hilfshinweise automatisch zeigen" the next question opens its hint by itself, and a
  // question without a chapter closes it again.
  app().setchecked(form().di_anzeige, form().i_hints, 1);
  cg().gs.situation = 47;
  cg().situationhelp();
  EXPECT_TRUE(shown(form().di_helppanel));
  EXPECT_EQ(app().getcaptionraw(form().di_helppanel, form().i_helptext),
            central::situationhelpcontainer().getchapter(47).text);
  cg().gs.situation = 12;
  cg().situationhelp();
  EXPECT_FALSE(shown(form().di_helppanel));
}

// The created program's action menu asks for the help of each question it shows: the help
// button (F1's condition), or the hint at once with "Hilfshinweise automatisch zeigen".
TEST(ProgramHelp, TheCreatedFormsQuestionsOfferTheirHelp) {
  testsupport::TempDir home;
  testsupport::use_home(home.path());
  appshare::reset_for_test();
  mainform::resetall();
  {
    korvex::TKVXApplication app;
    app.loadfragments();
    central::links().app = &app;
    Unit1::Tglapp form(app);
    form.FormCreate();
    form.diagcreate();
    central::screenmode() = 1;
    cg().gameid = central::gidschafkopf;
    cg().gs.akspieler = 1;
    ASSERT_TRUE(central::loadhelpsafely(central::situationhelpcontainer(), "schafkopfi"));
    for (const int automatic : {0, 1}) {
      app.setchecked(form.di_anzeige, form.i_hints, uint8_t(automatic));
      app.setvisible(form.di_firstpanel, form.i_helpbtn, 0);
      app.hidedialog(form.di_helppanel);
      cg().actionmenu(93);
      EXPECT_EQ(app.element(form.di_firstpanel, form.i_helpbtn).visible != 0, automatic == 0) << automatic;
      EXPECT_EQ(app.dialog(form.di_helppanel).visible != 0, automatic == 1) << automatic;
    }
    app.apphook = nullptr;
    corewiring::freeobjects();
  }
  central::screenmode() = 0;
  mainform::resetall();
}

// --- the help browser ------------------------------------------------------------------------

TEST_F(HelpKeys, TheChapterTextHasATitleRowAndWrapsItsParagraphs) {
  const int32_t e = form().i_helptext1;
  const std::string para1 = "Kurz.";
  std::string para2;
  for (int i = 0; i < 40; ++i) para2 += "Wort" + std::to_string(i) + " ";
  form().writehelptext(e, "Das Spiel", "Trumpf", "\r" + para1 + "\r\n" + para2 + "\r\n", "");
  const std::vector<std::string> r = rows(e);
  ASSERT_GE(r.size(), 5u);
  EXPECT_EQ(r[0], "^  Das Spiel: Trumpf");
  EXPECT_EQ(r[1], " Kurz.");
  EXPECT_EQ(r.back(), " ");
  // The long paragraph is spread over several rows, every word kept, none cut.
  std::string joined;
  for (size_t i = 2; i + 1 < r.size(); ++i) {
    EXPECT_EQ(r[i][0], ' ');
    EXPECT_NE(r[i].substr(1), "");
    joined += r[i].substr(1);
  }
  EXPECT_GE(r.size(), 6u);
  EXPECT_EQ(joined, para2);
  // Without a term the masks are the rows as drawn (the title without its "^"), from their
  // second character, and the list starts at the top.
  for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(mask(e, int(i + 1)), drawnmask(r[i])) << i;
  EXPECT_EQ(el(form().di_hilfe, e).TopIndex, 0);
  // A word longer than a line stands on a row of its own and the writer ends.
  form().writehelptext(e, "T", "", std::string(300, 'x') + "\r\n", "");
  EXPECT_EQ(rows(e).size(), 3u);
}

TEST_F(HelpKeys, TheSearchTermIsMaskedAndScrolledTo) {
  const int32_t e = form().i_helptext1;
  std::string body;
  for (int i = 0; i < 30; ++i) body += "Zeile " + std::to_string(i) + "\r\n";
  body += "Hier steht der Trumpf und noch ein trumpf.\r\n";
  form().writehelptext(e, "Kapitel", "", body, "TRUMPF");
  const std::vector<std::string> r = rows(e);
  int found = 0;
  for (size_t i = 0; i < r.size(); ++i)
    if (r[i].find("Trumpf") != std::string::npos) found = int(i + 1);
  ASSERT_GT(found, 0);
  // The row is drawn as " Hier steht ..."; each box covers the characters after its first
  // "#", so the mask's "#" stand one place before the word's letters in the drawn text.
  EXPECT_EQ(mask(e, found), "Hier steht der ###### und noch ein ######.");
  EXPECT_GT(el(form().di_hilfe, e).TopIndex, 20);
  EXPECT_EQ(app().getdatatext(form().di_hilfe, e, false), "TRUMPF");
  // A term that is nowhere in the text: the masks equal the rows and the list is at the top.
  form().writehelptext(e, "Kapitel", "", body, "Herzsolo");
  const std::vector<std::string> r2 = rows(e);
  for (size_t i = 0; i < r2.size(); ++i) EXPECT_EQ(mask(e, int(i + 1)), drawnmask(r2[i])) << i;
  EXPECT_EQ(el(form().di_hilfe, e).TopIndex, 0);
  // A word at the start of a row is covered from its first letter.
  form().writehelptext(e, "Kapitel", "", "Trumpf sticht.\r\n", "trumpf");
  EXPECT_EQ(rows(e)[1], " Trumpf sticht.");
  EXPECT_EQ(mask(e, 2), "###### sticht.");
}

TEST_F(HelpKeys, TheBrowserListsTheGamesTopicAndFindsAWord) {
  cg().gameid = central::gidschafkopf;
  form().openhelp();
  const int32_t d = form().di_hilfe;
  ASSERT_TRUE(shown(d));
  const central::THelpContainer& help = central::rulehelp();
  EXPECT_EQ(help.topic, "schafkopf");
  EXPECT_EQ(el(d, form().i_contentlist).Stringscount, help.count);
  EXPECT_EQ(rows(form().i_helptext1)[0].substr(0, 3), "^  ");
  // A click on a topic shows its chapter.
  int wenz = 0;
  for (int i = 1; i <= help.index.count; ++i)
    if (help.index.items[i].caption == "Wenz") wenz = i;
  ASSERT_GT(wenz, 0);
  app().setselindex(d, form().i_contentlist, wenz);
  app().apphook(d, form().i_contentlist);
  EXPECT_NE(rows(form().i_helptext1)[0].find("Wenz"), std::string::npos);
  // The search lists the chapters with the word and shows the best one with the word marked.
  app().setcaption(d, form().i_searchterm, "unter");
  app().apphook(d, form().i_searchstart);
  ASSERT_GT(help.hits.count, 0);
  EXPECT_GT(el(d, form().i_searchlist).Stringscount, 0);
  bool marked = false;
  for (int i = 1; i <= el(d, form().i_helptext1).Stringscount; ++i)
    marked = marked || mask(form().i_helptext1, i).find("#####") != std::string::npos;
  EXPECT_TRUE(marked);
  app().apphook(d, 2);
  EXPECT_FALSE(shown(d));
}

// --- the situation help of every question --------------------------------------------------

TEST_F(HelpKeys, EveryQuestionOfTheMenusHasAHelpChapterThatFitsThePanel) {
  struct Game {
    int id;
    const char* topic;
    bool (*rows)(int);
  };
  const std::vector<Game> games = {{central::gidschafkopf, "schafkopfi", central::menurows::schafkopf},
                                   {central::giddoppelkopf, "doppelkopfi", central::menurows::doppelkopf}};
  for (const Game& g : games) {
    cg().gameid = g.id;
    std::set<int> kinds = {37};  // "Weiter", which every game may ask
    for (int kind = 1; kind <= 200; ++kind)
      if (g.rows(kind)) kinds.insert(kind);
    EXPECT_GE(kinds.size(), 8u) << g.topic;
    central::THelpContainer c;
    ASSERT_NO_THROW(c.load(g.topic)) << g.topic;
    for (const int kind : kinds) {
      ASSERT_TRUE(c.haschapter(kind)) << g.topic << " " << kind;
      const central::THelpChapter ch = c.getchapter(kind);
      EXPECT_EQ(ch.level, 0) << g.topic << " " << kind;
      EXPECT_GT(ch.text.size(), 20u) << g.topic << " " << kind;
      EXPECT_LE(Unit1::lineestimate(ch.text, 65), 9) << g.topic << " " << kind;
    }
  }
  // The rules topics load whole, and each has chapters to read.
  for (const char* topic : {"schafkopf", "doppelkopf"}) {
    central::THelpContainer c;
    ASSERT_NO_THROW(c.load(topic)) << topic;
    EXPECT_GE(c.count, 20) << topic;
  }
}

// --- the developer panel -----------------------------------------------------------------------

TEST_F(HelpKeys, TheCardCheckCountsTalonAndSeatsAndOnlyDeveloperModeServesThePanel) {
  testsupport::cleartable();
  cg().players = 2;
  const auto put = [](int stack, int rank, int suit) {
    auto& s = glu::stacks()[stack];
    ++s.anz;
    s.slot[s.anz].card = typen::TCard{uint8_t(rank), uint8_t(suit), 0};
  };
  put(1, 1, 1);
  put(11, 1, 1);  // the same card twice: counted as 100
  put(2, 5, 2);
  put(11, 13, 4);
  put(3, 7, 3);  // seat 3 does not play with two players
  EXPECT_EQ(Unit1::Tglapp::cardcheck(), "Summe soll:52, Summe ist: 102");

  app().hook(form().di_infopanel, 8);
  EXPECT_TRUE(messages.empty()) << "the panel does nothing outside developer mode";
  app().setdeveloperswitch(true);
  app().hook(form().di_infopanel, 8);
  EXPECT_EQ(messages, std::vector<std::string>{"Summe soll:52, Summe ist: 102"});
  testsupport::cleartable();
}

// The developer panel's read-outs follow the click state and the game count in developer
// mode only; a player never sees them change.
TEST_F(HelpKeys, TheDeveloperPanelReadsOutOnlyInDeveloperMode) {
  const int32_t d = form().di_infopanel;
  app().setdialogvisible(d, 1);
  const auto line = [&](int e) { return app().getcaptionraw(d, e); };
  const std::string before = line(4);
  glu::aStatus() = glu::asNone;
  cg().gameid = central::gidschafkopf;
  cg().gs.gamecount = 7;
  Unit1::developerreadouts(app(), d);
  EXPECT_EQ(line(4), before) << "nothing outside developer mode";
  EXPECT_EQ(line(5), "Info: 0");
  app().setdeveloperswitch(true);
  struct Case {
    uint8_t status;
    std::string shown;
  };
  for (const Case& c : {Case{glu::asNone, "aStatus: asNone"}, Case{glu::asAnimation, "aStatus: asAnimation"},
                        Case{glu::asPick, "TES: 1"}}) {
    glu::aStatus() = c.status;
    Unit1::developerreadouts(app(), d);
    EXPECT_EQ(line(4), c.shown);
  }
  EXPECT_EQ(line(2), "Selcard:  0");
  EXPECT_EQ(line(3), "Ziehcard: 0.0");
  EXPECT_EQ(line(5), "Info: " + Unit1::Tglapp::statisticstext());
  EXPECT_NE(line(5).find("\n\r7\n\r"), std::string::npos) << line(5);
  EXPECT_NE(line(1).find(" fps"), std::string::npos);
  glu::aStatus() = glu::asNone;
  cg().gs.gamecount = 0;
}

// The statistics text after "Info: ": the game's own where it has one, else the match's six
// counters (counter k is the game state's match statistic k + 1).
TEST_F(HelpKeys, TheStatisticsTextReadsTheCountersOfTheRunningGame) {
  central::TGameState& g = cg().gs;
  for (int k = 1; k <= 8; ++k) g.matchstat[k] = 10 * k;
  g.gamecount = 5;
  g.getBlender.res_i = 3;
  g.getBlender.res_ii = -2;
  const std::string br = "\n\r";
  struct Case {
    int game;
    std::string text;
  };
  const std::vector<Case> cases = {
      {central::gidschafkopf, br + br + br + br + "5" + br + "stat0(KoWIN): 10, stat2(KoLOOSE): 30" + br +
                                  "stat1(bdwin): 20, stat4(bdloose): 50" + br + "stat3(knowin): 40, stat5(knoloose): 60"},
      // Skat counts suit games and Grand won and lost in 1 and 2, Null games in 3 and 4.
      {central::gidskat, "5" + br + "stat0(nullwin): 30, stat1(nullloose): 40" + br + "stat2(won): 10, stat3(lost): 20" +
                             br + ">>5<<"},
      {central::gidcanasta, "cg.gs.getBlender.res_i: 3" + br + "cg.gs.getBlender.res_ii: -2" + br},
  };
  for (const Case& c : cases) {
    cg().gameid = c.game;
    EXPECT_EQ(Unit1::Tglapp::statisticstext(), c.text) << c.game;
  }
  cg().gameid = central::gidpoker;
  EXPECT_TRUE(std::regex_match(Unit1::Tglapp::statisticstext(), std::regex(R"(\d+ - 5 - live: \d+\rAggro:-?\d+)")))
      << Unit1::Tglapp::statisticstext();
  g.matchstat = {};
  g.gamecount = 0;
  g.getBlender = {};
  cg().gameid = central::gidschafkopf;
}

// The running game's traces stand in the panel's last label, below the lines of the
// statistics; its test buttons reach the game in developer mode only.
TEST_F(HelpKeys, TheDeveloperPanelShowsTheGamesTracesAndServesItsTestButtons) {
  std::vector<int> pressed;
  std::vector<bool> starts;
  central::TGameHooks hooks = countingschafkopf(starts);
  hooks.developertraces = [] { return std::vector<std::string>{"[R], R ,   , K ", "Richtig: 1 Falsch:0"}; };
  hooks.developerbutton = [&pressed](int button, const std::function<void(const std::string&)>& message) {
    pressed.push_back(button);
    message("Taste " + std::to_string(button));
    return true;
  };
  playschafkopf(hooks);
  const int32_t d = form().di_infopanel;
  app().setdialogvisible(d, 1);
  Unit1::developerreadouts(app(), d);
  EXPECT_EQ(app().getcaptionraw(d, 20), "SBSTRING") << "nothing outside developer mode";
  for (const int b : {10, 16, 18, 19}) app().hook(d, b);
  EXPECT_TRUE(pressed.empty());

  app().setdeveloperswitch(true);
  Unit1::developerreadouts(app(), d);
  EXPECT_EQ(app().getcaptionraw(d, 20), "[R], R ,   , K \rRichtig: 1 Falsch:0");
  // Below the eight lines of the shared statistics text.
  EXPECT_EQ(el(d, 20).y, el(d, 5).y + 8 * 20);
  for (const int b : {10, 16, 18, 19}) app().hook(d, b);
  EXPECT_EQ(pressed, (std::vector<int>{10, 16, 18, 19}));
  EXPECT_EQ(messages.back(), "Taste 19");
  // The panel's own buttons stay the panel's.
  app().hook(d, 8);
  EXPECT_EQ(pressed.size(), 4u);
}

// With the autoplay on in developer mode a finished game's result list goes on by itself.
TEST_F(HelpKeys, TheAutoplayPressesTheResultListsContinueButton) {
  std::vector<bool> starts;
  playschafkopf(countingschafkopf(starts));
  const int32_t d = form().di_spielliste;
  const std::string weiter = app().gettext("f_dialog_weiter");
  ASSERT_FALSE(weiter.empty());
  struct Case {
    bool developer, autoplay;
    int phase;
    std::string caption;
    bool goes;
  };
  const std::vector<Case> cases = {
      {true, true, 5, weiter, true},
      {true, true, 5, "x" + app().gettext("f_weiter3"), true},
      {false, true, 5, weiter, false},   // a player's program never plays by itself
      {true, false, 5, weiter, false},   // the autoplay is off
      {true, true, 4, weiter, false},    // the game is not over
      {true, true, 5, app().gettext("f_dialog_ende"), false},  // the match's end waits
  };
  for (const Case& c : cases) {
    starts.clear();
    form().developerwords = c.developer;
    app().setdeveloperswitch(c.developer);
    app().setautoplayswitch(c.autoplay);
    central::screenmode() = 2;
    cg().gs.phase = c.phase;
    app().opendialog(d);
    app().setcaption(d, form().i_resultweiter, c.caption);
    form().autoplayresults();
    EXPECT_EQ(!starts.empty(), c.goes) << c.caption << " phase " << c.phase;
    EXPECT_EQ(shown(d), !c.goes) << c.caption;
    if (shown(d)) app().closedialog(d);
  }
  app().setautoplayswitch(false);
}

TEST_F(HelpKeys, ElementSeventeenOfAGameDialogShowsTheProfilingReportOnlyInDeveloperMode) {
  // Element 17 of the Schafkopf options is the right arrow of "Spielen bis".
  const int32_t d = form().di_spieloptionen[central::gidschafkopf];
  ASSERT_GE(app().dialog(d).count, 17);
  const auto report = [this] {
    return app().dialog(app().msgdialog).visible != 0 &&
           app().getcaption(app().msgdialog, app().msgtext, false).rfind("Zeit gesamt: ", 0) == 0;
  };
  app().runstate = 3;  // the box returns at once: no one is there to close it
  app().timerreset(3);
  app().hook(d, 17);
  EXPECT_FALSE(report()) << "a player's click shows no developer box";
  app().setdeveloperswitch(true);
  app().hook(d, 17);
  EXPECT_TRUE(report());
  EXPECT_EQ(app().getcaption(app().msgdialog, 1, false), "Spielergebnis");
}

TEST_F(HelpKeys, TheCheatButtonTradesTheSevenAndAceOfTheFourthSuitOnlyInSchafkopf) {
  using typen::TCard;
  const TCard seven{typen::r7, typen::sDiamonds, 0}, ace{typen::rAce, typen::sDiamonds, 0};
  const TCard king{typen::rKing, typen::sClubs, 0}, ten{typen::r10, typen::sHearts, 0};
  const auto deal = [](const std::vector<std::vector<TCard>>& hands) {
    testsupport::cleartable();
    cg().players = 4;
    for (size_t seat = 0; seat < hands.size(); ++seat) {
      auto& s = glu::stacks()[int(seat) + 1];
      for (const TCard c : hands[seat]) s.slot[++s.anz].card = c;
    }
  };
  const auto hand = [](int seat) {
    std::vector<std::pair<int, int>> out;
    for (int i = 1; i <= glu::stacks()[seat].anz; ++i)
      out.emplace_back(glu::stacks()[seat].slot[i].card.rank, glu::stacks()[seat].slot[i].card.suit);
    return out;
  };
  app().setdeveloperswitch(true);
  struct Case {
    int game;
    std::vector<std::vector<TCard>> hands;
    bool traded;
  };
  const Case cases[] = {
      {central::gidschafkopf, {{seven, king}, {ten}, {ace}}, true},   // the ace comes from seat 3
      {central::gidschafkopf, {{seven, ace}, {ten}}, true},           // both in the human's hand
      {central::gidschafkopf, {{seven, king}, {ten}}, false},         // no hand holds the ace
      {central::giddoppelkopf, {{seven, king}, {ace}}, false},        // only Schafkopf has a test position
  };
  for (const Case& c : cases) {
    deal(c.hands);
    cg().gameid = c.game;
    const auto before1 = hand(1);
    std::vector<std::pair<int, int>> others;
    for (int seat = 2; seat <= 4; ++seat)
      for (const auto& k : hand(seat)) others.push_back(k);
    app().hook(form().di_infopanel, 9);
    const auto after1 = hand(1);
    const auto has = [](const std::vector<std::pair<int, int>>& h, TCard k) {
      return std::count(h.begin(), h.end(), std::make_pair(int(k.rank), int(k.suit)));
    };
    if (!c.traded) {
      // The same cards (Schafkopf sorts the hand again by the value table of the moment).
      auto sortedafter = after1, sortedbefore = before1;
      std::sort(sortedafter.begin(), sortedafter.end());
      std::sort(sortedbefore.begin(), sortedbefore.end());
      EXPECT_EQ(sortedafter, sortedbefore) << c.game;
      continue;
    }
    EXPECT_EQ(after1.size(), before1.size());
    EXPECT_EQ(has(after1, seven) + has(after1, ace), has(before1, seven) + has(before1, ace));
    std::vector<std::pair<int, int>> othersafter;
    for (int seat = 2; seat <= 4; ++seat)
      for (const auto& k : hand(seat)) othersafter.push_back(k);
    if (has(before1, ace) == 0) {
      EXPECT_EQ(has(after1, ace), 1);
      EXPECT_EQ(has(after1, seven), 0);
      EXPECT_EQ(has(hand(3), seven), 1);
    } else {
      // Both cards in the human's hand: the trade stays in that hand, the others keep theirs.
      auto sorted1 = after1, sortedbefore = before1;
      std::sort(sorted1.begin(), sorted1.end());
      std::sort(sortedbefore.begin(), sortedbefore.end());
      EXPECT_EQ(sorted1, sortedbefore);
      EXPECT_EQ(othersafter, others);
    }
  }
  cg().gameid = central::gidschafkopf;
  testsupport::cleartable();
}

TEST_F(HelpKeys, MoteTurnsTheTableTextsOffAndOnInDeveloperModeOnly) {
  glu::TTableEnv& env = glu::tableenv();
  const bool saved = env.text3d;
  env.text3d = true;
  type("MOTE");
  EXPECT_TRUE(env.text3d) << "nothing outside developer mode";
  app().setdeveloperswitch(true);
  type("MOTE");
  EXPECT_FALSE(env.text3d);
  type("MOT");
  EXPECT_FALSE(env.text3d) << "the whole word";
  type("MOTE");
  EXPECT_TRUE(env.text3d);
  env.text3d = saved;
}

TEST_F(HelpKeys, TheMirrorButtonsStepTheTablesValuesWithinTheirRange) {
  glu::TTableEnv& env = glu::tableenv();
  const glu::TTableEnv saved = env;
  app().setdeveloperswitch(true);
  struct Case {
    int button, start, expected;
    int glu::TTableEnv::*field;
  };
  const Case cases[] = {
      {12, 20, 25, &glu::TTableEnv::reflection}, {13, 20, 15, &glu::TTableEnv::reflection},
      {12, 97, 99, &glu::TTableEnv::reflection}, {13, 3, 0, &glu::TTableEnv::reflection},
      {14, 30, 31, &glu::TTableEnv::ref_weg},    {15, 30, 29, &glu::TTableEnv::ref_weg},
      {14, 99, 99, &glu::TTableEnv::ref_weg},    {15, 0, 0, &glu::TTableEnv::ref_weg},
  };
  for (const Case& c : cases) {
    env = saved;
    env.*c.field = c.start;
    app().hook(form().di_infopanel, c.button);
    EXPECT_EQ(env.*c.field, c.expected) << "button " << c.button << " from " << c.start;
  }
  // Outside developer mode the panel does nothing.
  env = saved;
  app().setdeveloperswitch(false);
  app().hook(form().di_infopanel, 12);
  EXPECT_EQ(env.reflection, saved.reflection);
  env = saved;
}

TEST_F(HelpKeys, TheDeveloperKeysStoreATestSaveAndStartTheGameAfresh) {
  app().runstate = 3;  // boxes do not wait
  cg().gameid = central::gidschafkopf;
  cg().gs.akspieler = 1;
  const std::string save = central::savefilename(appshare::getsavefolder() + "/autosave1", 0);
  // Outside developer mode the keys are only typed.
  key(191);
  EXPECT_FALSE(sys::file_exists(save));
  app().setdeveloperswitch(true);
  key(191);
  EXPECT_TRUE(sys::file_exists(save));
  EXPECT_NE(app().getcaption(app().msgdialog, app().msgtext, false).find("Spiel gespeichert in " + save),
            std::string::npos);

  // "+" from the in-game menu: the menus close and a new match of the game runs.
  central::screenmode() = 2;
  app().opendialog(form().di_spielmenu);
  app().showdialog(form().di_helppanel);
  cg().gs.phase = 4;
  key(187);
  EXPECT_EQ(central::screenmode(), 1);
  EXPECT_FALSE(shown(form().di_spielmenu));
  EXPECT_FALSE(shown(form().di_helppanel));
  EXPECT_FALSE(shown(form().di_gamemenu));
  EXPECT_FALSE(shown(form().di_hauptmenu));
  EXPECT_EQ(cg().gameid, central::gidschafkopf);
  EXPECT_EQ(cg().gs.gamecount, 0);
  EXPECT_NE(cg().gs.phase, 4);
  central::screenmode() = 0;
}

// The program's own creation step reads the setting: developer mode from "developer=1" in the
// settings file, and off without it.
TEST(DeveloperMode, TheSettingsFileSwitchesItAtTheFormsCreation) {
  for (const bool on : {true, false}) {
    testsupport::TempDir home;
    testsupport::use_home(home.path());
    appshare::reset_for_test();
    mainform::resetall();
    const std::string folder = appshare::getappdatafolder();
    ASSERT_TRUE(sys::make_dirs(folder));
    ASSERT_TRUE(sys::write_file_atomic(folder + "/" + keysys::kRegistryFile, on ? "developer=1\n" : "fpsword=ZEQ\n"));
    {
      korvex::TKVXApplication app;
      Unit1::Tglapp form(app);
      form.FormCreate();
      EXPECT_EQ(app.developerswitch(), on);
      app.apphook = nullptr;
      corewiring::freeobjects();
    }
    mainform::resetall();
  }
}

}  // namespace
