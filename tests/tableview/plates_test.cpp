// The overlays beside the seats, recorded without GL: the name plates and what they draw for
// their captions, the plate badges of the trick games with their forehand note, the 3-D text
// switch, peer texts on a plate, how plates, badges and card sheets follow the look the game's
// record carries, and the title screen's tumbling cards.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/bubbles.h"
#include "core/central.h"
#include "core/gamehooks.h"
#include "core/gtool_seatnames.h"
#include "core/ingamepanel.h"
#include "core/outside.h"
#include "tests/support/outsidefakes.h"
#include "core/tablelook.h"
#include "framework/korvex.h"
#include "framework/kvxelement.h"
#include "games/schafkopf/schafkopf.h"
#include "tableview/cardsheet.h"
#include "tableview/framepasses.h"
#include "tableview/plates.h"
#include "tableview/tableenv.h"
#include "tableview/titlescreen.h"
#include "tests/tableview/glrecorder.h"
#include "tests/core/turntest.h"
#include "core/netport.h"
#include "tests/tableview/tabletest.h"
#include "games/schafkopf/schafkopf_table.h"
#include "tableview/viewstate.h"

namespace {

using tabletest::GLRecorder;

constexpr float v = 1.0f / 639;

// The framework's drawing calls of the plates, recorded into the GL recorder's list so the
// order of both stays visible. Every character is 1.0 wide.
class PlateRecorder : public glu::TPlateCalls {
 public:
  explicit PlateRecorder(GLRecorder& r) : r_(r) {}
  void panel(int variant, float alpha, int height, int width) override {
    put("panel " + std::to_string(variant) + " " + num(alpha) + " " + std::to_string(height) + " " +
        std::to_string(width));
  }
  void text3d(const std::string& text, float size, float alpha) override {
    put("text [" + text + "] " + num(size) + " " + num(alpha));
  }
  void quad(int32_t texture, int side, float alpha) override {
    put("quad " + std::to_string(texture) + " " + std::to_string(side) + " " + num(alpha));
  }
  float textwidth(const std::string& text) override { return static_cast<float>(text.size()); }
  void bindfont() override { put("bindfont"); }
  void setfont(int font) override { put("font " + std::to_string(font)); }
  void scale(float x, float, float) override { put("scale " + num(x)); }
  void labelcolour(float rgba[4]) override {
    for (int i = 0; i < 4; ++i) rgba[i] = 1.0f;
  }

 private:
  static std::string num(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(f));
    return buf;
  }
  void put(const std::string& line) { r_.calls.push_back(line); }
  GLRecorder& r_;
};

class Plates : public tabletest::Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    glu::setglcalls(&rec);
    glu::setplatecalls(&plates);
    window(4.0f / 3);
    korvex::TKVXApplication& a = *central::links().app;
    dialog = a.createdialog(0, 0, 800, 600, 0, "#ipanel", 0, 0, "", 2.0f);
    a.seldialog = dialog;
    for (int e = 1; e <= 60; ++e) a.addelementdefault(korvex::et_textline, 20, 20, "");
    for (int e = 1; e <= 60; ++e) a.setvisible(dialog, e, 0);
    central::panelids().ipanel = dialog;
    glu::tableenv().text3d = true;
  }
  void TearDown() override {
    glu::setglcalls(nullptr);
    glu::setplatecalls(nullptr);
    Table::TearDown();
  }

  korvex::TKVXApplication& app() { return *central::links().app; }
  // The seat's plate with this caption, shown at full strength or faded out.
  void plate(int seat, const std::string& caption, bool shown = true) {
    const int e = central::panelids().seatplate[seat];
    app().setcaption(dialog, e, caption);
    app().setvisible(dialog, e, shown ? 1 : 0);
    if (shown) app().element(dialog, e).fade.level = 1.0f;
    else app().element(dialog, e).fade = korvex::TKVXFade{};
  }
  // The seat's badge element with its main picture.
  void badge(int seat, int texture) {
    const int e = central::panelids().seatbadge[seat];
    app().element(dialog, e).texture = static_cast<int16_t>(texture);
    app().setvisible(dialog, e, 1);
    app().element(dialog, e).fade.level = 1.0f;
  }
  std::vector<std::string> drawn() const {
    std::vector<std::string> out;
    for (const auto& c : rec.calls)
      if (c.rfind("text", 0) == 0 || c.rfind("panel", 0) == 0 || c.rfind("quad", 0) == 0) out.push_back(c);
    return out;
  }
  std::vector<std::string> texts() const { return rec.only("text"); }
  // The index of the first recorded call that starts with `prefix`, -1 when none.
  int firstcall(const std::string& prefix) const {
    for (size_t i = 0; i < rec.calls.size(); ++i)
      if (rec.calls[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    return -1;
  }
  static std::string translate(float x, float y, float z) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "translate %.4f %.4f %.4f", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z));
    return buf;
  }

  GLRecorder rec;
  PlateRecorder plates{rec};
  int dialog = 0;
};

// What a plate draws for its caption: nothing for an empty or "?" caption or a hidden plate;
// one line at 0.8 (seat 1: 0.6); a status plate ("?") without its mark at 0.7, split into two
// lines from 33 characters on at the first blank from position 25; "Jaa" loses its "a".
TEST_F(Plates, PlateDrawsItsCaptionByTheCaptionsForm) {
  game(central::gidschafkopf, 4);
  struct Case {
    int seat;
    std::string caption;
    bool shown;
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases = {
      {2, "?", true, {}},
      {2, "", true, {}},
      {2, "Anna", false, {}},
      {2, "Anna", true, {"text [Anna] 0.8000 1.0000"}},
      {1, "Anna", true, {"text [Anna] 0.6000 1.0000"}},
      {3, "?Warte", true, {"text [Warte] 0.7000 1.0000"}},
      {3, "Jaaa!", true, {"text [Jaa!] 0.8000 1.0000"}},
      {4, "?Alle warten auf den Spieler am Tisch", true,
       {"text [Alle warten auf den Spieler ] 0.7000 1.0000", "text [ am Tisch] 0.7000 1.0000"}},
  };
  for (const Case& c : cases) {
    rec.calls.clear();
    plate(c.seat, c.caption, c.shown);
    glu::drawnameplate(c.seat);
    EXPECT_EQ(texts(), c.texts) << "seat " << c.seat << " [" << c.caption << "]";
    EXPECT_EQ(rec.count("panel"), c.texts.empty() ? 0u : 1u) << c.caption;
    plate(c.seat, "", false);
  }
}

// A plate of two lines is as wide as its wider line and twice as high.
TEST_F(Plates, TwoLinePlateTakesTheWiderLineAndTwoRows) {
  game(central::gidschafkopf, 4);
  plate(2, "?Alle warten auf den Spieler am Tisch");
  glu::drawnameplate(2);
  // Line 1 has 28 characters: (28 x 0.07 + 0.12) x 0.7 = 1.456 wide; the compact panel is
  // 0.95 of it, 497 units a GL unit, and 67.5 x 0.7 x 2 x 0.95 x 0.88 high.
  EXPECT_EQ(rec.only("panel"), std::vector<std::string>{"panel 1 1.0000 79 687"});
}

// With the 3-D text option off the overlay pass draws no plate, badge, note or label.
TEST_F(Plates, NothingIsDrawnWithThreeDTextsOff) {
  game(central::gidschafkopf, 4);
  for (int s = 1; s <= 4; ++s) {
    plate(s, "Spieler " + std::to_string(s));
    badge(s, 40 + s);
  }
  glu::drawseatoverlays();
  ASSERT_FALSE(drawn().empty());  // on, everything is there

  glu::tableenv().text3d = false;
  rec.calls.clear();
  glu::drawseatoverlays();
  for (int s = 1; s <= 4; ++s) {
    glu::drawnameplate(s);
    glu::drawplatebadges(s, 0);
  }
  glu::draw3dtext("!Bert", 2, true, 1.0f);
  EXPECT_TRUE(rec.calls.empty());
}

// The forehand note: "Spielt auf" over another seat's badges whenever it leads; "Sie spielen
// auf" for the local player only while the announcements are below 2.
TEST_F(Plates, ForehandNoteForTheLocalPlayerOnlyBelowAnnouncementTwo) {
  game(central::gidschafkopf, 4);
  int state = 0, leader = 1;
  central::gamerecord(central::gidschafkopf).forehandnow = [&](int seat) { return seat == leader; };
  central::gamerecord(central::gidschafkopf).announcementstate = [&] { return state; };
  struct Case {
    int seat, announcements;
    std::string note;  // empty: none
  };
  const std::vector<Case> cases = {
      {1, 0, "text [Sie spielen auf] 0.4400 1.0000"},
      {1, 1, "text [Sie spielen auf] 0.4400 1.0000"},
      {1, 2, ""},
      {1, 3, ""},
      {3, 0, "text [Spielt auf] 0.8000 1.0000"},
      {3, 2, "text [Spielt auf] 0.8000 1.0000"},
  };
  for (const Case& c : cases) {
    rec.calls.clear();
    leader = c.seat;
    state = c.announcements;
    glu::drawplatebadges(c.seat, 0);
    const std::vector<std::string> want = c.note.empty() ? std::vector<std::string>{} : std::vector{c.note};
    EXPECT_EQ(texts(), want) << "seat " << c.seat << " state " << c.announcements;
  }
  // Nobody else's note: seat 2 does not lead.
  rec.calls.clear();
  leader = 1;
  glu::drawplatebadges(2, 0);
  EXPECT_TRUE(texts().empty());
}

// A Doppelkopf seat with its main picture and three badges: the row starts 1.5 steps left of
// the anchor, so the four pictures are centred on it; a badge that is not settled carries the
// small mark.
TEST_F(Plates, DoppelkopfRowOfFourIsCentredOneAndAHalfStepsLeft) {
  game(central::giddoppelkopf, 4);
  testsupport::Pictures pictures([](const std::string& file) { return file == "f_x.jpg" ? 90 : 80; });
  central::gamerecord(central::giddoppelkopf).platebadges = [](int, central::TPlateBadgeRow& row) {
    row.count = 3;
    row.items = {{61, false, false}, {62, false, true}, {63, false, false}};
  };
  badge(3, 50);
  glu::drawplatebadges(3, 0);
  const int centre = firstcall(translate(-1.5f * 97 * v, 10 * v, 0));
  ASSERT_GE(centre, 0);
  // After the centring: the main picture, then each badge one step on; the mark over 62.
  std::vector<std::string> after;
  for (size_t i = static_cast<size_t>(centre) + 1; i < rec.calls.size(); ++i)
    if (rec.calls[i].rfind("quad", 0) == 0 || rec.calls[i] == translate(97 * v, 0, 0)) after.push_back(rec.calls[i]);
  const std::string step = translate(97 * v, 0, 0);
  EXPECT_EQ(after, (std::vector<std::string>{"quad 50 104 1.0000", step, "quad 61 104 1.0000", step,
                                             "quad 62 104 1.0000", "quad 90 70 1.0000", step,
                                             "quad 63 104 1.0000"}));
}

// The Schafkopf record's badges: the declarer's Solo suit lies over the party picture and
// takes no place; another suited contract's suit takes one (two for the local player); tout
// adds "f_tout.jpg" on the next place; other seats and a Sauspiel's called suit show none.
TEST_F(Plates, SchafkopfBadgesFollowTheDeclarersContract) {
  schafkopf::registergame();
  game(central::gidschafkopf, 4);
  testsupport::Pictures pictures([](const std::string& file) { return file == "f_tout.jpg" ? 77 : -1; });
  for (int suit = 1; suit <= 4; ++suit) central::panelids().gametypetexture[suit] = 70 + suit;
  auto& b = schafkopf::table::block();
  central::cg().gs.phase = schafkopf::phTricks;
  struct Case {
    int seat, declarer, kind, suit, tout;
    int count;
    std::vector<int> textures;
    bool overlay;
  };
  const std::vector<Case> cases = {
      {2, 2, schafkopf::kSolo, 3, 0, 0, {73}, true},
      {2, 2, schafkopf::kSolo, 3, 1, 1, {73, 77}, true},
      {2, 2, schafkopf::kFarbwenz, 1, 0, 1, {71}, false},
      {1, 1, schafkopf::kFarbgeier, 2, 1, 3, {72, 77}, false},
      {2, 2, schafkopf::kSauspiel, 4, 0, 0, {}, false},
      {2, 2, schafkopf::kWenz, 0, 1, 1, {77}, false},
      {3, 2, schafkopf::kSolo, 3, 1, 0, {}, false},
  };
  for (const Case& c : cases) {
    b.declarer = c.declarer;
    b.contract.kind = static_cast<uint8_t>(c.kind);
    b.contract.suit = static_cast<uint8_t>(c.suit);
    b.contract.tout = static_cast<uint8_t>(c.tout);
    central::TPlateBadgeRow row;
    central::currenthooks().platebadges(c.seat, row);
    std::vector<int> textures;
    for (const auto& item : row.items) textures.push_back(item.texture);
    EXPECT_EQ(row.count, c.count) << "kind " << c.kind << " seat " << c.seat;
    EXPECT_EQ(textures, c.textures) << "kind " << c.kind << " seat " << c.seat;
    if (!row.items.empty()) {
      EXPECT_EQ(row.items[0].overlay, c.overlay) << "kind " << c.kind;
    }
  }
}

// A name or text from another player reaches a plate without the plate's glyph and markup
// codes, and a leading "7" or "?" no longer moves the plate or makes it a status plate.
TEST_F(Plates, PeerTextsCannotSteerAPlate) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Bert", "Bert"},
      {"\x01 Bert\x18\x64", " Bertd"},
      {"7 Asse", " 7 Asse"},
      {"?Ich bin dran und warte schon sehr lange hier", " ?Ich bin dran und warte schon sehr lange hier"},
      {"\x19?x", " ?x"},
      {"\r\n", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(gtool::peerplatetext(in), out) << in;

  // Drawn: seat 3's own frame (no jump to seat 1's), one line at the plate's own size.
  game(central::gidschafkopf, 4);
  plate(3, gtool::peerplatetext("7Bert"));
  glu::drawnameplate(3);
  EXPECT_EQ(texts(), std::vector<std::string>{"text [ 7Bert] 0.8000 1.0000"});
  EXPECT_EQ(firstcall(translate(60 * v, 300 * v, -300 * v)), -1);
  rec.calls.clear();
  plate(3, "7Bert");  // the game's own "7" plate does move
  glu::drawnameplate(3);
  EXPECT_EQ(texts(), std::vector<std::string>{"text [Bert] 0.8400 1.0000"});
  EXPECT_GE(firstcall(translate(60 * v, 300 * v, -300 * v)), 0);
}

// In a network game a dropped-out player's plate carries the drop mark: before its words when
// the plate shows (seat 1's always), alone when the plate is hidden, so it shows even then.
TEST_F(Plates, DroppedPlayersPlateShowsTheDropMarkEvenWhenTheElementIsHidden) {
  game(central::gidschafkopf, 4);
  testsupport::Net net;
  net.host = true;
  net.dropped = [](int seat) { return seat == 3 || seat == 1; };
  const std::string mark(1, glu::kDroppedMark);
  const struct {
    int seat;
    std::string caption;
    bool visible;
    std::string status;
  } cases[] = {
      {3, "?Bert spielt", true, mark + " Bert spielt"},  // its first "?" goes
      {3, "Bert", false, mark},
      {3, "", true, mark},
      {3, mark + " Bert", true, mark + " Bert"},          // marked once only
      {1, "Anna", false, mark + " Anna"},
      {2, "Cilli", true, ""},                             // not dropped
  };
  for (const auto& c : cases)
    EXPECT_EQ(glu::seatstatustext(c.seat, c.caption, c.visible), c.status) << c.seat << " " << c.caption;
  plate(3, "Bert", false);
  glu::drawnameplate(3);
  EXPECT_EQ(texts(), std::vector<std::string>{"text [" + mark + "] 0.8000 1.0000"});
  // Outside a network game nothing replaces a plate's words.
  net.host = false;
  EXPECT_EQ(glu::seatstatustext(3, "Bert", true), "");
}

// In a network game the plate of the seat to move shows its turn time as the timer's disc
// (or the waiting mark on a plate without words when no timer runs); seat 1's plate only while
// its own turn time runs. Between two games the plates say who is ready for the next one, with
// the status line on a player not yet ready with the ready value its program sent.
TEST_F(Plates, NetworkPlatesShowTheTurnTimeAndWhoIsReadyBetweenGames) {
  game(central::gidschafkopf, 4);
  testsupport::Net net;
  net.client = true;
  // Seats 1..3 are people at the table (seat 2 ready for the next game unless a case says
  // otherwise), seat 4 the computer, seat 3's player has been taken over by it.
  bool ready2 = true, ownturn = false;
  net.seats = [&](int seat) {
    central::INet::TSeatNet s;
    s.connected = seat <= 3;
    s.ready = seat == 2 && ready2;
    s.readystate = seat == 2 && ready2 ? 1 : 3;
    s.takenover = seat == 3;
    s.ownturn = seat == 1 && ownturn;
    return s;
  };
  central::TGameState& g = central::cg().gs;
  const std::string ring(1, glu::kNotReadyMark), tick(1, glu::kReadyMark), turn(1, glu::kTurnMark);
  struct Case {
    const char* what;
    int phase, onturn, pending;
    double left;
    bool waiting;
    int seat;
    std::string caption, status;
    bool ready2 = true, ownturn = false, statusline = false;
  };
  const Case cases[] = {
      {"the timer's disc, 40 per cent left", 4, 2, 2, 0.4, false, 2, "Bert", turn + char(140)},
      {"no timer, a plate with words keeps them", 4, 2, 2, -1, false, 2, "Bert", ""},
      {"no timer, a plate without words waits", 4, 2, 2, -1, false, 2, "", ring},
      {"not on turn", 4, 2, 2, 0.4, false, 1, "", ""},
      {"the rules await no move", 4, 2, 0, 0.4, false, 2, "", ""},
      {"the computer's seat", 4, 4, 2, 0.4, false, 4, "", ""},
      {"seat 1 on turn, its own time runs", 4, 1, 2, 0.4, false, 1, "", turn + char(140), true, true},
      {"seat 1 on turn, another program's time", 4, 1, 2, 0.4, false, 1, "", "", true, false},
      {"seat 1 on turn, no timer: no waiting mark", 4, 1, 2, -1, false, 1, "", "", true, false},
      {"the deal's end: the own seat", 5, 2, 2, 0.4, false, 1, "Anna", "Warte auf Spieler"},
      {"the deal's end: ready", 5, 2, 0, -1, false, 2, "Bert", tick},
      {"the deal's end: ready, status line on", 5, 2, 0, -1, false, 2, "Bert", tick, true, false, true},
      {"the deal's end: not ready", 5, 2, 0, -1, false, 2, "Bert", ring, false},
      {"the deal's end: not ready, status line on", 5, 2, 0, -1, false, 2, "Bert", ring + " (3)", false, false, true},
      {"the deal's end: taken over", 5, 2, 0, -1, false, 3, "Cilli", "<f_ausgeschieden2>"},
      {"waiting for the others: not ready", 0, 1, 0, -1, true, 1, "", "Warte auf Spieler"},
      {"waiting for the others: the computer", 0, 1, 0, -1, true, 4, "", ""},
  };
  for (const Case& c : cases) {
    g.phase = uint8_t(c.phase);
    g.akspieler = uint8_t(c.onturn);
    g.pending = uint8_t(c.pending);
    net.left = c.left;
    net.waiting = c.waiting;
    net.status = c.statusline;
    ready2 = c.ready2;
    ownturn = c.ownturn;
    EXPECT_EQ(glu::seatstatustext(c.seat, c.caption, true), c.status) << c.what;
  }
}

// In a network game of Schafkopf or Doppelkopf the hidden plate of another seat to move
// shows the waiting mark once no move has come for 1.2 s; an accepted move starts the wait
// again. A plate that shows keeps its words, seat 1's plate never waits, and other games'
// hidden plates stay hidden.
TEST_F(Plates, AHiddenPlateOfTheSeatToMoveShowsTheWaitingMarkAfterAShortWait) {
  testsupport::Net net;
  net.client = true;
  net.seats = [](int) {
    central::INet::TSeatNet s;
    s.connected = true;
    return s;
  };
  const std::string ring(1, glu::kNotReadyMark);
  central::TGameState& g = central::cg().gs;
  auto onturn = [&](int seat) {
    g.phase = 4;
    g.akspieler = uint8_t(seat);
    g.pending = 2;
  };
  game(central::gidschafkopf, 4);
  onturn(3);
  central::view().nameplatetimer();
  EXPECT_EQ(glu::seatstatustext(3, "Bert", false), "");  // the wait starts
  now += 1200;
  EXPECT_EQ(glu::seatstatustext(3, "Bert", false), "");
  now += 1;
  EXPECT_EQ(glu::seatstatustext(3, "Bert", false), ring);
  EXPECT_EQ(glu::seatstatustext(3, "Bert", true), "");  // a plate that shows keeps its words
  // A move: the wait starts again at the next question.
  central::view().nameplatetimer();
  onturn(2);
  EXPECT_EQ(glu::seatstatustext(2, "Cilli", false), "");
  now += 1300;
  EXPECT_EQ(glu::seatstatustext(2, "Cilli", false), ring);
  // Drawn: the hidden plate shows the mark.
  plate(2, "Cilli", false);
  glu::drawnameplate(2);
  EXPECT_EQ(texts(), std::vector<std::string>{"text [" + ring + "] 0.8000 1.0000"});
  onturn(1);
  EXPECT_EQ(glu::seatstatustext(1, "Anna", false), "");
  // Canasta's hidden plates do not wait.
  game(central::gidcanasta, 4);
  onturn(2);
  central::view().nameplatetimer();
  EXPECT_EQ(glu::seatstatustext(2, "Cilli", false), "");
  now += 5000;
  EXPECT_EQ(glu::seatstatustext(2, "Cilli", false), "");
}

// A bubble's words wrap at blanks past the limit, inside a word only past one and a half
// limits, keep the text's own line breaks, and stop after five lines without trailing breaks.
TEST(BubbleWrap, WordsBreakAtBlanksLongWordsInsideAndTheSixthLineIsCut) {
  const auto one = [](char) { return 1.0f; };
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"Servus", {"Servus"}},
      {"Guten Abend allerseits", {"Guten Abend", "allerseits"}},
      {"Donaudampfschifffahrt", {"Donaudampfschiff", "fahrt"}},  // one word past 16.5
      {"Ja\r\x05\rNein", {"Ja", "\x05", "Nein"}},
      {"a\rb\rc\rd\re\rf\rg", {"a", "b", "c", "d", "e"}},
      {"a\rb\rc\rd\re\r\r", {"a", "b", "c", "d", "e"}},
  };
  for (const auto& c : cases) EXPECT_EQ(speech::wrapbubbletext(c.text, 11, one).lines, c.lines) << c.text;
  EXPECT_EQ(glu::bubblelimit(8), 9);
  EXPECT_EQ(glu::bubblelimit(7), 10);
  EXPECT_EQ(glu::bubblelimit(4), 11);
  EXPECT_EQ(glu::bubbleshift(5, 8), 160);
  EXPECT_EQ(glu::bubbleshift(4, 7), 130);
  EXPECT_EQ(glu::bubbleshift(3, 4), 120);
}

// In a network game each seat's player's chat stands over its seat and pops up when new; a
// dropped-out player's words do not show.
TEST_F(Plates, NetworkChatStandsOverTheSendersSeatButNotADroppedPlayers) {
  struct ChatNet : turntest::FakeNet {
    std::array<std::string, 9> chat{};
    std::array<int32_t, 11> stage{};
    std::string chattext(int player) override { return chat[size_t(player)]; }
    int32_t* bubblestageof(int player) override { return &stage[size_t(player)]; }
  };
  game(central::gidschafkopf, 4);
  testsupport::Net net;
  net.host = true;
  central::netport() = std::make_unique<ChatNet>();
  auto& port = static_cast<ChatNet&>(*central::netport());
  port.chat[2] = "Servus";
  port.chat[3] = "Hallo";
  port.droppedseats = {3};
  glu::drawspeechbubbles();
  std::vector<std::string> words;
  for (const std::string& t : texts()) words.push_back(t.substr(0, t.find(']') + 1));
  EXPECT_EQ(words, std::vector<std::string>{"text [Servus]"});
  EXPECT_EQ(port.stage[2], 2);  // popping up
  EXPECT_EQ(port.stage[3], 0);
  central::netport().reset();
}

// --- the title screen -----------------------------------------------------------------------

// The plates, badges and card sheets follow the running game's table look as its record
// carries it, not the game's id: a stand-in record whose look says nothing is given a look of
// the test's own, and the table view draws by it.
class PlateLook : public Plates {
 protected:
  static constexpr int kGame = central::gidgofish;

  void SetUp() override {
    Plates::SetUp();
    game(kGame, 4);
  }
  // The running game's record carries a look changed by `change` (the common one without).
  static void look(const std::function<void(central::TPlateLook&)>& change) {
    auto table = std::make_shared<central::TTableLook>();
    if (change) change(table->plates);
    central::gamerecord(kGame).table = table;
  }
  // The game's badges: one picture after the main one.
  static void onebadge() {
    central::gamerecord(kGame).platebadges = [](int, central::TPlateBadgeRow& row) {
      row.count = 1;
      row.items = {{61, false, false}};
    };
  }
  void hidebadge(int seat) {
    const int e = central::panelids().seatbadge[seat];
    app().setvisible(dialog, e, 0);
    app().element(dialog, e).fade = korvex::TKVXFade{};
  }
};

// A name plate lies where the record's look puts it: the common place while the game says
// nothing, the look's own place for seat 1 and for the others, after the shift of a table
// that lies aside.
TEST_F(PlateLook, NamePlateLiesWhereTheRecordsLookPutsIt) {
  const std::string common1 = translate(0.08f, 0.73f, -0.1f), common2 = translate(0.08f, 0.70f, -0.1f);
  const std::string own = translate(0.5f, 0.25f, -0.75f), other = translate(0.25f, 0.5f, 0.125f);
  const std::string aside = translate(0.375f, -0.25f, 0.0625f);
  const auto place = [](central::TPlateLook& p) {
    p.ownplate = {0.5f, 0.25f, -0.75f};
    p.otherplate = {0.25f, 0.5f, 0.125f};
  };
  struct Case {
    std::function<void(central::TPlateLook&)> change;
    int seat;
    std::vector<std::string> present, absent;  // present: in this order
  };
  const std::vector<Case> cases = {
      {nullptr, 1, {common1}, {own, aside}},
      {nullptr, 2, {common2}, {other, aside}},
      {place, 1, {own}, {common1, aside}},
      {place, 3, {other}, {common2, aside}},
      {[&](central::TPlateLook& p) {
         place(p);
         p.plateaside = {0.375f, -0.25f, 0.0625f};
       },
       2,
       {aside, other},
       {common2}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    look(c.change);
    rec.calls.clear();
    plate(c.seat, "Anna");
    glu::drawnameplate(c.seat);
    ASSERT_EQ(rec.count("text [Anna]"), 1u) << "case " << i;
    int last = -1;
    for (const std::string& call : c.present) {
      const int at = firstcall(call);
      EXPECT_GT(at, last) << "case " << i << ": " << call;
      last = at;
    }
    for (const std::string& call : c.absent) EXPECT_LT(firstcall(call), 0) << "case " << i << ": " << call;
    plate(c.seat, "", false);
  }
}

// The badges the record's look chooses: one picture of the common size, a smaller one, a row
// of the main picture and the game's badges, or none at all.
TEST_F(PlateLook, BadgesFollowTheRecordsChoice) {
  onebadge();
  struct Case {
    std::function<void(central::TPlateLook&)> change;
    std::vector<std::string> quads;
  };
  const std::vector<Case> cases = {
      {nullptr, {"quad 50 108 1.0000"}},
      {[](central::TPlateLook& p) { p.smallbadge = true; }, {"quad 50 94 1.0000"}},
      {[](central::TPlateLook& p) { p.badgerow = true; }, {"quad 50 104 1.0000", "quad 61 104 1.0000"}},
      {[](central::TPlateLook& p) { p.badges = false; }, {}},
  };
  badge(3, 50);
  for (size_t i = 0; i < cases.size(); ++i) {
    look(cases[i].change);
    rec.calls.clear();
    glu::drawplatebadges(3, 0);
    EXPECT_EQ(rec.only("quad"), cases[i].quads) << "case " << i;
  }
}

// A row's badges show while the seat's main picture is hidden only where the look says so;
// the row lifts by the look's hook, asked with the seat and the number of players.
TEST_F(PlateLook, BadgeRowShowsWithoutItsPictureAndLiftsByTheHook) {
  onebadge();
  hidebadge(3);
  int askedseat = 0, askedplayers = 0;
  for (const bool always : {false, true}) {
    look([&](central::TPlateLook& p) {
      p.badgerow = true;
      p.badgesalways = always;
      p.badgelift = [&](int seat, int players) {
        askedseat = seat;
        askedplayers = players;
        return std::pair{0.0f, 64.0f};
      };
    });
    rec.calls.clear();
    glu::drawplatebadges(3, 0);
    EXPECT_EQ(rec.count("quad"), always ? 1u : 0u) << always;
    EXPECT_EQ(rec.count("quad 61 104"), always ? 1u : 0u) << always;
  }
  EXPECT_GE(firstcall(translate(0, 64.0f * v, 0)), 0);
  EXPECT_EQ(askedseat, 3);
  EXPECT_EQ(askedplayers, 4);
}

// A plate of two lines rises by the look's amount while the record says the seat's label names
// its hand at the showdown; one line, a look without the raise or a seat the record does not
// name keeps its place. The record is asked for the plate's own seat.
TEST_F(PlateLook, TwoLinePlateRisesWhileTheRecordNamesTheSeatsHand) {
  const std::string twolines = "?Bert: 1.000 (Full House, Koenige ueber Zehnen)", oneline = "?Bert: 1.000";
  const std::string raised = translate(0, 0.05f, 0);
  std::vector<int> asked;
  central::gamerecord(kGame).showdownlabel = [&](int seat) {
    asked.push_back(seat);
    return seat == 3;
  };
  struct Case {
    float raise;
    int seat;
    std::string caption;
    bool rises;
  };
  const std::vector<Case> cases = {
      {0.05f, 3, twolines, true},  {0.05f, 2, twolines, false}, {0.05f, 3, oneline, false},
      {0.0f, 3, twolines, false},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    look([&](central::TPlateLook& p) { p.showdownraise = c.raise; });
    rec.calls.clear();
    asked.clear();
    plate(c.seat, c.caption);
    glu::drawnameplate(c.seat);
    ASSERT_EQ(rec.count("text"), c.caption == twolines ? 2u : 1u) << "case " << i;
    const int rise = firstcall(raised);
    EXPECT_EQ(rise >= 0, c.rises) << "case " << i;
    // The rise comes before the panel, so panel and text move together.
    if (c.rises) {
      EXPECT_LT(rise, firstcall("panel")) << "case " << i;
    }
    if (!asked.empty()) {
      EXPECT_EQ(asked, std::vector<int>{c.seat}) << "case " << i;
    }
    plate(c.seat, "", false);
  }
  central::gamerecord(kGame).showdownlabel = nullptr;
}

// The card sheet's strips and the face picture's crop follow the record's look.
TEST_F(PlateLook, CardSheetFollowsTheRecordsLook) {
  glu::TSheetCard card;
  card.stack = 5;
  card.resting = true;
  card.texture = glu::TSheetCard::face;
  look(nullptr);
  EXPECT_GT(glu::stripsegments(card), 1);
  look([](central::TPlateLook& p) { p.farstack = 3; });
  EXPECT_EQ(glu::stripsegments(card), 1);

  look([](central::TPlateLook& p) {
    p.facecrop = [](int style, float& lo, float& hi) {
      if (style != 4) return false;
      lo = 0.25f;
      hi = 0.75f;
      return true;
    };
  });
  float lo = 0, hi = 0;
  glu::tableenv().facestyle = 4;
  glu::texturecrop(card, lo, hi);
  EXPECT_FLOAT_EQ(lo, 0.25f);
  EXPECT_FLOAT_EQ(hi, 0.75f);
  glu::tableenv().facestyle = 1;
  glu::texturecrop(card, lo, hi);
  EXPECT_FLOAT_EQ(lo, 0.05f);
  EXPECT_FLOAT_EQ(hi, 0.94f);
}

class TitleScreen : public tabletest::Table {};

// At start the ten cards lie below the screen, one above the other, and rise without gravity.
TEST_F(TitleScreen, CardsStartBelowTheScreenCoasting) {
  glu::initflyingcards();
  EXPECT_FLOAT_EQ(central::cg().gs.cardscale, 1.0f);
  for (int i = 1; i <= 10; ++i) {
    const glu::TFlyingCard& f = glu::tvs().flyingcards[static_cast<size_t>(i)];
    EXPECT_EQ(f.number, i);
    EXPECT_NEAR(f.y, i * 1000.0f / 3 + 500, 1e-3);
    EXPECT_NEAR(f.vy, -250 - f.y / 5, 1e-3);
    EXPECT_NEAR(f.z, i * 175.0f - 2000, 1e-3);
    EXPECT_EQ(f.coasting, 1);
    EXPECT_GE(f.bendamount, 0);
    EXPECT_LE(f.bendamount, 10);
  }
}

// Where the frames between two title frames rested (slow drawing), a step covers the time
// that passed, up to its longest; otherwise the measured rate sets the step.
TEST_F(TitleScreen, AStepCoversTheTimeSinceTheLastTitleFrame) {
  struct Case {
    const char* what;
    float measured;
    uint64_t sincelast;
    float rate;
  };
  const Case cases[] = {
      {"the first title frame", 30.0f, 0, 30.0f},
      {"frames at the measured rate", 30.0f, 33, 30.0f},
      {"a frame sooner than the rate says keeps the rate", 30.0f, 10, 30.0f},
      {"frames that rested in between", 30.0f, 500, 2.0f},
      {"a long rest moves one longest step", 30.0f, 5000, 1000.0f / glu::kTitleLongestStepMs},
      {"no measured rate yet", 0.0f, 250, 4.0f},
      {"no measured rate and no time", 0.0f, 0, 0.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(glu::titlerate(c.measured, c.sincelast), c.rate) << c.what;
}

// At 0.1 frames per second or less, and while paused, the cards stand still; at 50 frames
// per second card 1 moves by 0.8/50 x 1.1 of its speed. (Cards 7 to 10 start past y 2600 and
// are thrown at the first frame; the first six show the standing still.)
TEST_F(TitleScreen, CardsStandStillAtATenthOfAFrameOrPaused) {
  glu::initflyingcards();
  const auto before = glu::tvs().flyingcards;
  for (const float rate : {0.0f, 0.05f, 0.1f}) {
    glu::moveflyingcards(rate, false);
    for (int i = 1; i <= 6; ++i) {
      EXPECT_EQ(glu::tvs().flyingcards[size_t(i)].y, before[size_t(i)].y) << rate;
      EXPECT_EQ(glu::tvs().flyingcards[size_t(i)].turn1, before[size_t(i)].turn1) << rate;
      EXPECT_EQ(glu::tvs().flyingcards[size_t(i)].spin, before[size_t(i)].spin) << rate;
    }
  }
  glu::moveflyingcards(50.0f, true);
  EXPECT_EQ(glu::tvs().flyingcards[1].y, before[1].y);
  glu::moveflyingcards(50.0f, false);
  EXPECT_NEAR(glu::tvs().flyingcards[1].y, before[1].y + before[1].vy * 0.016f * 1.1f, 1e-3);
  EXPECT_NEAR(glu::tvs().flyingcards[3].y, before[3].y + before[3].vy * 0.016f * 1.0f, 1e-3);
  EXPECT_EQ(glu::tvs().flyingcards[1].vy, before[1].vy);  // coasting: no gravity yet
}

// A card that passes y 2600 (below the screen) or rises over -800 is thrown again at once from
// (380, 1800), upwards at -1500, with gravity from the start.
TEST_F(TitleScreen, CardLeavingTheRangeIsThrownAgain) {
  glu::initflyingcards();
  for (const float y : {2600.5f, -800.5f}) {
    glu::TFlyingCard& f = glu::tvs().flyingcards[4];
    f.y = y;
    f.x = -3000;
    f.coasting = 1;
    glu::moveflyingcards(0.0f, false);
    EXPECT_EQ(f.x, 380.0f) << y;
    EXPECT_EQ(f.y, 1800.0f) << y;
    EXPECT_EQ(f.vy, -1500.0f) << y;
    EXPECT_EQ(f.coasting, 0) << y;
    EXPECT_NEAR(f.z, 4 * 175.0f - 2000, 1e-3);
    EXPECT_GE(f.vx, -0.56f * 600);
    EXPECT_LT(f.vx, 0.44f * 600);
  }
  // Inside the range nothing is thrown.
  glu::tvs().flyingcards[5].y = 2599.0f;
  glu::tvs().flyingcards[5].x = 10;
  glu::moveflyingcards(0.0f, false);
  EXPECT_EQ(glu::tvs().flyingcards[5].x, 10.0f);
}

}  // namespace
