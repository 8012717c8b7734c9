// The display options reach the running game: each choice of the display-options dialog,
// taken in by its "Zurück" (or read at the next deal), changes what the game's own units do:
// the card motions, the computer seats' waits, the speech queue, the voice comments, the
// speech bubbles, the deal, the seat order, the card size and the quiet self-play.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/envparam.h"
#include "core/gamehooks.h"
#include "core/bubbles.h"
#include "core/gtool_speech.h"
#include "core/outside.h"
#include "core/setup.h"
#include "core/soundcontainer.h"
#include "core/speechlink.h"
#include "shell/coreanswers.h"
#include "shell/corewiring.h"
#include "tableview/tableview.h"
#include "shell/linkanswers.h"
#include "tests/shell/mainform.h"
#include "tests/support/world.h"

namespace {

using Element = int32_t Unit1::Tglapp::*;

class OptionsReachTheGame : public mainform::MainForm {
 protected:
  void SetUp() override {
    MainForm::SetUp();
    envparam() = TEnvParam{};
    testsupport::clearspeech();
    corewiring::registergames();
    central::cg().gameid = central::gidschafkopf;
    app().appopt.texturedetail = 1;
    // A new match without the deal: the seat order is what is looked at.
    central::TGameHooks h = central::gamehooks(central::gidschafkopf);
    h.newgame = [](bool) {};
    central::registergame(central::gidschafkopf, h);
    // The quiet self-play needs the autoplay and developer switches and a few games played.
    central::install(&quiet_);
    central::cg().gs.gamecount = 3;
    // The sound as the start installs it, every remark made.
    sound_ = std::make_unique<RemarkingSound>(app());
    central::install(sound_.get());
  }
  void TearDown() override {
    central::install(&options_);
    central::install(static_cast<central::ISound*>(nullptr));
    testsupport::clearspeech();
    envparam() = TEnvParam{};
    MainForm::TearDown();
  }
  // The main form's options with the computer playing seat 1 in developer mode.
  struct Quiet : corewiring::OptionAnswers {
    bool autoplay() override { return true; }
    bool developer() override { return true; }
  } quiet_;
  struct RemarkingSound : corewiring::SoundAnswers {
    using SoundAnswers::SoundAnswers;
    double random() override { return draw; }
    double draw = 0.99;
  };
  std::unique_ptr<RemarkingSound> sound_;
  // Of ten remarks a computer seat asks for at rating 80, drawn at 0.02, 0.12, ... 0.92: how
  // many it makes.
  int remarks() {
    int said = 0;
    for (int i = 0; i < 10; ++i) {
      sound_->draw = 0.02 + 0.1 * i;
      said += central::TSoundContainer().comment(2, 99, 1, 0, 80) ? 1 : 0;
    }
    sound_->draw = 0.99;
    return said;
  }
  void choose(Element e, int32_t value) { app().settopindex(form().di_anzeige, form().*e, value); }
  // The dialog's "Zurück".
  void back() { form().FormMouseWheelDown(form().di_anzeige, 2); }
};

// A phrase the speech option lets into the queue: a plain one (code 0) and a remark (30).
int queued(int code) {
  central::TSoundContainer sc;
  std::string text = "Servus";
  return sc.enqueue("x.wav", text, code, 2) ? 1 : 0;
}

int bubbletime() {
  gtool::speak("Hallo", 2, 0, false);
  return speech::board().bubble[2].duration;
}

TEST_F(OptionsReachTheGame, EachChoiceChangesWhatTheGameDoes) {
  struct Case {
    const char* what;
    Element element;
    int32_t standard, chosen;  // the dialog's first value and the one chosen
    std::function<int()> effect;
    int before, after;
  };
  const Case cases[] = {
      {"Geschwindigkeit Blitzschnell: card motions", &Unit1::Tglapp::i_speed, 3, 6, [] { return glu::cardspeed(); },
       18, 55},
      {"Geschwindigkeit Sehr langsam: card motions", &Unit1::Tglapp::i_speed, 3, 1, [] { return glu::cardspeed(); },
       18, 4},
      {"Geschwindigkeit Blitzschnell: quiet self-play", &Unit1::Tglapp::i_speed, 3, 6,
       [] { return central::cg().quietmode() ? 1 : 0; }, 0, 1},
      {"Anzeigedauer Sehr lange: a computer seat's wait", &Unit1::Tglapp::i_showtime, 4, 6,
       [] { return central::form().computerdelay(); }, 420, 900},
      {"Anzeigedauer Minimal: the wait of the computer playing seat 1", &Unit1::Tglapp::i_showtime, 4, 1,
       [] { return central::form().paneldelay(); }, 950, 50},
      {"Anzeigedauer Sehr lange: a speech bubble stays", &Unit1::Tglapp::i_showtime, 4, 6, bubbletime, 950, 2800},
      {"Sprache Ausgeschaltet: a plain phrase", &Unit1::Tglapp::i_speech, 3, 1, [] { return queued(0); }, 1, 0},
      {"Sprache Ausgeschaltet: a remark", &Unit1::Tglapp::i_speech, 3, 1, [] { return queued(30); }, 1, 0},
      {"Sprache Nur Kommentare: a plain phrase", &Unit1::Tglapp::i_speech, 3, 2, [] { return queued(0); }, 1, 0},
      {"Sprache Nur Kommentare: a remark", &Unit1::Tglapp::i_speech, 3, 2, [] { return queued(30); }, 1, 1},
      {"Kommentare Ausgeschaltet: a computer seat's remark", &Unit1::Tglapp::i_comments, 3, 1,
       [] { return central::TSoundContainer().comment(2, 99, 1, 0, 100) ? 1 : 0; }, 1, 0},
      {"Kommentare Selten: a computer seat's remarks", &Unit1::Tglapp::i_comments, 3, 2, [this] { return remarks(); },
       4, 2},
      {"Kommentare Häufig: a computer seat's remarks", &Unit1::Tglapp::i_comments, 3, 4, [this] { return remarks(); },
       4, 6},
      {"Kartengröße Klein: the table layout's card size", &Unit1::Tglapp::i_cardsize, 2, 1,
       [] { return glu::cardsizeoption(); }, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    choose(c.element, c.standard);
    back();
    EXPECT_EQ(c.effect(), c.before);
    choose(c.element, c.chosen);
    back();
    EXPECT_EQ(c.effect(), c.after);
    choose(c.element, c.standard);
    back();
    EXPECT_EQ(c.effect(), c.before) << "the first choice again";
  }
}

TEST_F(OptionsReachTheGame, AChoiceCountsFromTheDialogsZurueckNotBefore) {
  back();
  ASSERT_EQ(glu::cardspeed(), 18);
  choose(&Unit1::Tglapp::i_speed, 6);
  choose(&Unit1::Tglapp::i_showtime, 6);
  form().anzactualize(form().i_speed);  // a click in the dialog
  EXPECT_EQ(glu::cardspeed(), 18);
  EXPECT_EQ(central::form().computerdelay(), 420);
  back();
  EXPECT_EQ(glu::cardspeed(), 55);
  EXPECT_EQ(central::form().computerdelay(), 900);
}

TEST_F(OptionsReachTheGame, TheDealAndTheSeatOrderAreTakenAtTheDeal) {
  struct Case {
    int32_t dealing, order;        // the dialog's entries
    int16_t dealmode, direction;   // what the game state holds after the deal
  };
  for (const Case& c : {Case{1, 1, 0, 0}, Case{2, 1, 1, 0}, Case{1, 2, 0, 1}, Case{2, 2, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << "Austeilen " << c.dealing << ", Richtung " << c.order);
    choose(&Unit1::Tglapp::i_dealmode, c.dealing);
    choose(&Unit1::Tglapp::i_direction, c.order);
    central::cg().newgame(central::gidschafkopf, false);
    EXPECT_EQ(central::cg().gs.direction, c.direction);
    central::cg().resetdeal();
    EXPECT_EQ(central::cg().gs.dealmode, c.dealmode);
  }
}

TEST_F(OptionsReachTheGame, TheTrickGamesDimUnplayableCardsWhateverTheHiddenChoice) {
  choose(&Unit1::Tglapp::i_fade, 1);
  back();
  EXPECT_EQ(central::options().fade(), 4);
}

}  // namespace
