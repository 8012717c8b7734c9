// What a Schafkopf game shows besides the hands: the status pictures of the in-game panel by
// phase, the cards of the open and the last trick, the view rebuilt after loading, the
// party lines of the developer display, the call of the ace and the poor-hand remark.
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "core/ingamepanel.h"
#include "core/outside.h"
#include "core/soundcontainer.h"
#include "framework/korvex.h"
#include "framework/ui.h"
#include "platform/sys/files.h"
#include "tests/games/schafkopfflow.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/tempdir.h"
#include "tests/support/world.h"

namespace {

using namespace shkflow;

// The table dialog "#ipanel" as the main window builds it (elements 1..116) in a headless
// application, with a texture number for every status picture and suit; it stands in for the
// main form's pictures and panel flag while it lives.
class Panel : public central::NoForm {
 public:
  Panel() {
    korvex::reset_for_test();
    app = std::make_unique<korvex::TKVXApplication>();
    central::links().app = app.get();
    d = app->createdialog(0, 0, 807, 607, 0, "#ipanel", 0, 0, "", 1.0f);
    for (int e = 1; e <= 116; ++e) app->addelement(korvex::et_button, 56, 470, " ", 20, 60, 0.02f, 1.0f);
    central::TPanelIds& ids = central::panelids();
    ids.ipanel = d;
    for (int suit = 1; suit <= 4; ++suit) ids.gametypetexture[suit] = 400 + suit;
    int next = 300;
    for (const char* file : {"f_x.jpg", "f_k.jpg", "f112.jpg", "f_w.jpg", "f111.jpg", "f_sie.jpg", "f_b.jpg", "dran.jpg"})
      textures[file] = ++next;
    central::install(static_cast<central::IForm*>(this));
  }
  ~Panel() override {
    central::install(static_cast<central::IForm*>(nullptr));
    central::links().app = nullptr;
    app.reset();
    korvex::reset_for_test();
  }

  korvex::TKVXElement& element(int e) { return app->element(d, e); }
  // The picture an element shows: its file without ".jpg", a suit "suit2", "-" for none; ""
  // while hidden.
  std::string shows(int e) {
    const korvex::TKVXElement& el = element(e);
    if (!el.visible) return "";
    if (el.texture > 400 && el.texture <= 404) return "suit" + std::to_string(el.texture - 400);
    for (const auto& [file, texture] : textures)
      if (texture == el.texture) return file.substr(0, file.size() - 4);
    return "-";
  }
  std::string badge(int seat) { return shows(central::panelids().seatbadge[seat]); }
  std::string badges() {
    std::string s;
    for (int seat = 1; seat <= 4; ++seat) s += (seat > 1 ? " " : "") + badge(seat);
    return s;
  }

  int picture(const std::string& file) override {
    const auto it = textures.find(file);
    return it == textures.end() ? -1 : it->second;
  }
  bool panelshown() override { return shown; }

  std::unique_ptr<korvex::TKVXApplication> app;
  int d = 0;
  std::map<std::string, int> textures;
  bool shown = false;  // the main form's panel-visible flag
};

// --- the status picture of each seat ------------------------------------------------------

class Status : public Table {
 protected:
  // Each seat's picture, "-" for none: "f_x f112 - dran".
  static std::string pictures() {
    std::string s;
    for (int seat = 1; seat <= 4; ++seat) {
      std::string p = shk::statuspicture(seat);
      if (p.size() > 4) p.resize(p.size() - 4);  // without ".jpg"
      s += (seat > 1 ? " " : "") + (p.empty() ? std::string("-") : p);
    }
    return s;
  }
};

TEST_F(Status, PicturesFollowThePhaseTheBidsAndSeatOnesView) {
  struct Case {
    const char* what;
    int phase, biddercount, first, second, declarer, onturn;
    const char* answered;  // seats that have answered their bid question
    int kind;              // of the best bid while bidding, else of the contract
    const char* expect;
  } cases[] = {
      {"dealing", shk::phDeal, 0, 0, 0, 0, 4, "", 0, "f_x f_x f_x f_x"},
      {"seat 2 said Weiter", shk::phAuction, 0, 0, 0, 0, 3, "2", 0, "f_x - f_x f_x"},
      {"seat 3 plays, its choice is due", shk::phAuction, 1, 3, 0, 0, 4, "2 3", 0, "f_x - dran f_x"},
      {"seat 3 chooses", shk::phChoice, 1, 3, 0, 0, 3, "1 2 3 4", 0, "- - dran -"},
      {"seat 3 chose Wenz, seat 4 still to bid", shk::phAuction, 2, 3, 0, 3, 4, "1 2 3", shk::kWenz,
       "- - f_w f_x"},
      {"seat 4 plays too, its choice is due", shk::phChoice, 2, 3, 4, 3, 4, "1 2 3 4", shk::kWenz,
       "- - f_w dran"},
      {"a Sauspiel chosen: its party as seat 1 knows it", shk::phAuction, 2, 1, 0, 1, 2, "1 3 4", shk::kSauspiel,
       "f112 f_x - -"},
      {"Sauspiel in the doubling", shk::phDoubling, 2, 1, 0, 1, 3, "1 2 3 4", shk::kSauspiel, "f112 f_x f_x f_x"},
      {"Wenz played", shk::phTricks, 2, 2, 0, 2, 1, "1 2 3 4", shk::kWenz, "- f_w - -"},
      {"Farbwenz", shk::phTricks, 2, 2, 0, 2, 1, "1 2 3 4", shk::kFarbwenz, "- f_w - -"},
      {"Geier", shk::phDoubling, 2, 4, 0, 4, 1, "1 2 3 4", shk::kGeier, "- - - f111"},
      {"Farbgeier", shk::phTricks, 2, 4, 0, 4, 1, "1 2 3 4", shk::kFarbgeier, "- - - f111"},
      {"Sie", shk::phTricks, 2, 3, 0, 3, 1, "1 2 3 4", shk::kSie, "- - f_sie -"},
      {"Bettel", shk::phTricks, 2, 1, 0, 1, 2, "1 2 3 4", shk::kBettel, "f_b - - -"},
      {"Solo keeps none", shk::phTricks, 2, 1, 0, 1, 2, "1 2 3 4", shk::kSolo, "- - - -"},
      {"Ramsch", shk::phTricks, 3, 0, 0, 0, 2, "1 2 3 4", shk::kRamsch, "- - - -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gs().phase = uint8_t(c.phase);
    gs().akspieler = c.onturn;
    auto& b = block();
    b.biddercount = c.biddercount;
    b.firstbidder = c.first;
    b.secondbidder = c.second;
    b.auctiondeclarer = c.declarer;
    for (int seat = 1; seat <= 4; ++seat) b.bids[seat].answered = std::string(c.answered).find(char('0' + seat)) != std::string::npos;
    const bool bidding = c.phase == shk::phAuction || c.phase == shk::phChoice;
    shk::clearcontract(b.bestbid);
    shk::clearcontract(b.contract);
    (bidding ? b.bestbid : b.contract).kind = uint8_t(c.kind);
    // Seat 1 declares its own party only; the public knows nothing yet.
    for (int v = 0; v <= 4; ++v)
      for (int p = 1; p <= 4; ++p) b.parties[v].known[p] = shk::pUnknown;
    b.parties[1].known[c.declarer >= 1 ? c.declarer : 1] = shk::pRe;
    EXPECT_EQ(pictures(), c.expect);
  }
}

TEST_F(Status, SauspielPartiesShowAsSeatOneKnowsThem) {
  gs().phase = shk::phTricks;
  play(shk::kSauspiel, typen::sSpades, 2);
  block().auctiondeclarer = 2;
  auto& parties = block().parties;
  for (int v = 0; v <= 4; ++v)
    for (int p = 1; p <= 4; ++p) parties[v].known[p] = shk::pUnknown;
  // Seat 2 knows it plays with seat 4; seat 1 has seen only seat 3 take sides against it.
  parties[2].known[2] = parties[2].known[4] = shk::pRe;
  parties[1].known[1] = parties[1].known[3] = shk::pKontra;
  EXPECT_EQ(pictures(), "f_k f_x f_k f_x");
  parties[1].known[2] = parties[1].known[4] = shk::pRe;
  parties[0].known[4] = shk::pRe;
  EXPECT_EQ(pictures(), "f_k f112 f_k f112");
}

// --- the panel ----------------------------------------------------------------------------

class StatusPanel : public Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    panel = std::make_unique<Panel>();
  }
  void TearDown() override {
    panel.reset();
    Table::TearDown();
  }
  std::unique_ptr<Panel> panel;
};

TEST_F(StatusPanel, SetsEverySeatTheContractAndTheDoublingMarks) {
  const central::TPanelIds& ids = central::panelids();
  struct Case {
    const char* what;
    int phase, kind, suit, doubling;
    const char* badges;
    const char* contract;  // "" hidden
    const char* marks;     // visibility of the two doubling marks
  } cases[] = {
      {"Sauspiel on Schellen, Kontra", shk::phTricks, shk::kSauspiel, typen::sDiamonds, 1, "f112 f_x f_x f_x", "suit4", "10"},
      {"Sauspiel, Kontra and Re", shk::phTricks, shk::kSauspiel, typen::sSpades, 2, "f112 f_x f_x f_x", "suit2", "11"},
      {"Sauspiel while doubling: no suit yet", shk::phDoubling, shk::kSauspiel, typen::sSpades, 0, "f112 f_x f_x f_x", "", "00"},
      {"Ramsch", shk::phTricks, shk::kRamsch, 0, 0, "- - - -", "f112", "00"},
      {"Bettel of seat 1", shk::phTricks, shk::kBettel, 0, 1, "f_b - - -", "", "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gs().phase = uint8_t(c.phase);
    play(c.kind, c.suit, 1);
    block().auctiondeclarer = c.kind == shk::kRamsch ? 0 : 1;
    block().doubling = c.doubling;
    for (int p = 1; p <= 4; ++p) block().parties[1].known[p] = p == 1 ? shk::pRe : shk::pUnknown;
    for (int e = 1; e <= 8; ++e) {
      panel->app->setvisible(panel->d, e, 1);
      panel->app->setenabled(panel->d, e, 0);
    }
    shk::showstatus();
    EXPECT_EQ(panel->badges(), c.badges);
    EXPECT_EQ(panel->shows(ids.gametypepic[1]), c.contract);
    const std::string marks = std::to_string(panel->element(ids.markerpic[1]).visible) +
                              std::to_string(panel->element(ids.markerpic[2]).visible);
    EXPECT_EQ(marks, c.marks);
    for (int e = 1; e <= 8; ++e) {
      EXPECT_FALSE(panel->element(e).visible) << e;
      EXPECT_TRUE(panel->element(e).enabled) << e;
    }
    // The panel's other game-type pictures (suit symbols, the "R" chips) have no use here:
    // they stay away from the lower left corner.
    for (const int k : {2, 3, 4, 5, 10, 11, 12}) EXPECT_FALSE(panel->element(ids.gametypepic[k]).visible) << k;
  }

  // Without a contract its suit goes; the panel shows itself only when the main window
  // says so.
  panel->app->setdialogvisible(panel->d, 0);
  block().contract = shk::TContract{shk::kNone, 3, 0, 0, ""};
  gs().phase = shk::phDeal;
  shk::showstatus();
  EXPECT_EQ(block().contract.suit, 0);
  EXPECT_EQ(panel->badges(), "f_x f_x f_x f_x");
  EXPECT_FALSE(panel->app->dialog(panel->d).visible);
  panel->shown = true;
  shk::showstatus();
  EXPECT_TRUE(panel->app->dialog(panel->d).visible);
}

// --- the party lines of the developer display ---------------------------------------------

TEST_F(Table, PartyLinesMarkEachPlayerAndTheViewerInParentheses) {
  auto& parties = block().parties;
  const int rows[5][5] = {{}, {0, 10, 9, 11, 9}, {0, 9, 10, 9, 10}, {0, 11, 11, 11, 11}, {0, 0, 9, 9, 9}};
  for (int v = 1; v <= 4; ++v)
    for (int p = 1; p <= 4; ++p) parties[v].known[p] = parties[v].assumed[p] = rows[v][p];
  parties[2].assumed[1] = shk::pKontra;  // a guess counts while the party is unknown
  // The developer display's labels and its repaints.
  struct Display : central::NoForm {
    std::vector<std::string> labels = std::vector<std::string>(11);
    int repaints = 0;
    void debuglabel(int label, const std::string& text) override { labels.at(size_t(label)) = text; }
    void debugrepaint() override { ++repaints; }
  } display;
  const central::Installed<central::IForm> shown(display);
  const std::vector<std::string>& labels = display.labels;
  shk::showpartydebug();
  EXPECT_EQ(labels[1], ",(R),   , K ,   ");
  EXPECT_EQ(labels[2], ", K ,(R),   , R ");
  EXPECT_EQ(labels[3], ", K , K ,(K), K ");
  EXPECT_EQ(labels[4], ", f ,   ,   ,( )");
  EXPECT_EQ(labels[5], "");
  EXPECT_EQ(display.repaints, 1);
}

// --- the trick on the table and the view after loading -------------------------------------

class View : public Flow {
 protected:
  void SetUp() override {
    Flow::SetUp();
    panel = std::make_unique<Panel>();
    // Every seat's cards land at a place of their own.
    view = std::make_unique<testsupport::View>();
    view->trickplace = [](int seat) {
      typen::TCardPlace p;
      p.x = 10.0f * float(seat);
      p.y = -2.0f * float(seat);
      p.turnz = 7.0f * float(seat);
      return p;
    };
  }
  void TearDown() override {
    panel.reset();
    Flow::TearDown();
  }

  // The places of the cards of a stack: "x,y,turn,height" per slot.
  static std::vector<std::string> places(int stack, int from, int to) {
    std::vector<std::string> v;
    for (int i = from; i <= to; ++i) {
      const typen::TCardPlace& p = glu::stacks()[stack].slot[i].pos;
      char s[80];
      std::snprintf(s, sizeof s, "%g,%g,%g,%.2f", p.x, p.y, p.turnz, p.z);
      v.push_back(s);
    }
    return v;
  }
  static std::string place(int seat, int i) {
    char s[80];
    std::snprintf(s, sizeof s, "%g,%g,%g,%.2f", 10.0 * seat, -2.0 * seat, 7.0 * seat, 0.3 * i - 97);
    return s;
  }

  std::unique_ptr<Panel> panel;
  std::unique_ptr<testsupport::View> view;
};

// With the deal H1..H4 seat 1 calls the Gras ace, seat 3 says Kontra; two cards of the
// second trick lie on the table.

TEST_F(View, LoadedTrickLiesAtTheSeatsPlacesAgainAndTheStatusPicturesComeBack) {
  for (const bool top : {false, true}) {
    SCOPED_TRACE(top ? "seen from above" : "seen from the side");
    view->topview = top;
    block().options.kontra = 1;
    script[shk::qBid] = {shk::aPlay};
    script[shk::qChoice] = {shk::kSauspiel};
    script[shk::qKontra] = {shk::aKontra};
    newgame(4);
    dealthen(H1, H2, H3, H4);
    ASSERT_TRUE(drive([] { return block().tricknumber == 3 && glu::stacks()[12].anz == 2 && glu::stacks()[17].anz == 8; }));
    ASSERT_EQ(gs().phase, shk::phTricks);

    // The cards were laid at their seats' places, each 0.3 above the one before.
    std::vector<std::string> trick, last;
    for (int i = 1; i <= 2; ++i) trick.push_back(place(block().trick.k[i].tag, i));
    for (int i = 1; i <= 4; ++i) last.push_back(place(glu::stacks()[17].slot[4 + i].card.suit, i));
    EXPECT_EQ(places(12, 1, 2), trick);
    EXPECT_EQ(places(17, 1, 4), last);
    const std::string shown = panel->badges();
    EXPECT_EQ(shown.substr(0, 5), "f112 ") << shown;  // seat 1 declares
    EXPECT_EQ(panel->shows(central::panelids().gametypepic[1]), "suit2");
    EXPECT_TRUE(panel->element(central::panelids().markerpic[1]).visible);
    const gtool::TValueTab values = gtool::valuetab();

    // What a saved game does not bring back: the card places, the trumps and the panel.
    for (int stack : {12, 17})
      for (int i = 1; i <= 4; ++i) glu::stacks()[stack].slot[i].pos = typen::TCardPlace{};
    for (int k = 0; k < 6; ++k) glu::stacks()[12].restplace[k] = float(k + 1);
    skat_1::clearhand(block().trumps);
    gtool::valuetab() = gtool::TValueTab{};
    for (int e = 1; e <= 116; ++e) {
      panel->app->settexture(panel->d, e, 0);
      panel->app->setvisible(panel->d, e, 0);
    }

    central::currenthooks().restoreview(0);
    EXPECT_EQ(places(12, 1, 2), trick);
    EXPECT_EQ(places(17, 1, 4), last);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(glu::stacks()[17].restplace[k], float(k + 1));
    EXPECT_TRUE(shk::istrump(C("Qc")));
    EXPECT_TRUE(shk::istrump(C("7h")));
    EXPECT_FALSE(shk::istrump(C("As")));
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 8; ++rank) EXPECT_EQ(gtool::valuetab()[suit][rank], values[suit][rank]);
    EXPECT_EQ(panel->badges(), shown);
    EXPECT_EQ(panel->shows(central::panelids().gametypepic[1]), "suit2");
    EXPECT_TRUE(panel->element(central::panelids().markerpic[1]).visible);
    EXPECT_FALSE(panel->element(central::panelids().markerpic[2]).visible);
    asked.clear();
  }
}

TEST_F(View, TrickCardsStepUpByAThirdWhateverTheView) {
  EXPECT_FLOAT_EQ(shk::trickcardstep(), 0.3f);
  const auto& step = central::gamehooks(central::gidschafkopf).trickstep;
  ASSERT_TRUE(step);
  for (const bool top : {false, true}) {
    view->topview = top;
    EXPECT_FLOAT_EQ(step(), 0.3f);
  }
  // An emptied last-trick stack names no seats, whatever marks are left in it: its slots
  // stay where they are.
  block().trick = hand("Qc#2 7h#3 Ah#4");
  glu::stacks()[12].anz = 3;
  glu::stacks()[17].slot[1].pos.x = 55;
  glu::stacks()[17].slot[5].card.suit = 3;
  shk::layouttrick();
  EXPECT_EQ(places(12, 1, 3), (std::vector<std::string>{place(2, 1), place(3, 2), place(4, 3)}));
  EXPECT_EQ(glu::stacks()[17].slot[1].pos.x, 55);
}

// --- voices --------------------------------------------------------------------------------

class Voice : public Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    testsupport::clearspeech();
    central::install(&sound);
    sound.on.random = [this] { return draw; };
    shk::registergame();
  }
  void TearDown() override {
    testsupport::clearspeech();
    Table::TearDown();
  }
  void lay(const std::string& file) { ASSERT_TRUE(sys::write_file_atomic(folder.path() + "/" + file, "RIFF")); }

  testsupport::TempDir folder;
  double draw = 0;
  testsupport::Sound sound;
};

TEST_F(Voice, TheCallOfTheAceNeedsItsPhraseFile) {
  struct Case {
    double draw;
    bool filethere;
    const char* key;
  } cases[] = {
      {0.0, true, "ich_rufe-Gras"},    {0.17, false, "Sauspiel-Gras"}, {0.2, true, "die_sau_ist-Gras"},
      {0.4, true, "rufspiel-Gras"},    {0.5, true, "Gras-sau"},        {0.7, true, "Gras-ass"},
      {0.7, false, "Sauspiel-Gras"},   {0.8, true, "Sauspiel-Gras"},   {0.99, true, "Sauspiel-Gras"},
  };
  const std::string phrases[] = {"ich_rufe_", "die_sau_ist_", "rufspiel_", "_sau", "_ass"};
  const std::string path = folder.path() + "/Sauspiel_Gras.wav";
  const auto& call = central::gamehooks(central::gidschafkopf).spokenkey;
  ASSERT_TRUE(call);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    for (const std::string& p : phrases) {
      const std::string file = folder.path() + "/" + p + ".wav";
      if (c.filethere) {
        lay(p + ".wav");
      } else {
        std::remove(file.c_str());
      }
    }
    draw = c.draw;
    std::string key = "Sauspiel-Gras";
    call(key, path);
    EXPECT_EQ(key, c.key);
  }
  // Only a Sauspiel has an ace to call.
  draw = 0;
  std::string key = "Eichel-Wenz";
  call(key, path);
  EXPECT_EQ(key, "Eichel-Wenz");
}

TEST_F(Voice, PoorHandRemarkIsSpokenByTheSeatEvaluated) {
  central::soundcontainer() = std::make_unique<central::TSoundContainer>();
  sound.on.gameid = [] { return central::gidschafkopf; };
  draw = 0.99;  // the remark is made
  for (int seat : {2, 3, 4}) {
    central::soundcontainer()->qcount = 0;
    shk::poorhandcomment(seat);
    ASSERT_GE(central::soundcontainer()->qcount, 1) << seat;
    EXPECT_EQ(central::soundcontainer()->qseat[1], seat);
  }
  // The human says nothing of his own cards.
  central::soundcontainer()->qcount = 0;
  shk::poorhandcomment(1);
  EXPECT_EQ(central::soundcontainer()->qcount, 0);
  central::soundcontainer().reset();
}

}  // namespace
