// Voices: the voice tables, phrase file names, speaking with bubbles and the speech gate.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/bubbles.h"
#include "core/gamehooks.h"
#include "core/gtool_speech.h"
#include "core/screader.h"
#include "core/soundcontainer.h"
#include "core/speechlink.h"
#include "platform/sys/errors.h"
#include "tests/core/soundfixtures.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/world.h"

namespace {

using central::TSCReader;

// A voice table with the given entries; the other codes stay empty.
std::string table(const std::map<int, std::vector<std::string>>& codes) {
  // Builds the rows for codes 10 to 43 in order, so the reader can go through them in step. An
  // entry list such as {11, {"Xeins"}} becomes "11 label#Xeins##" plus a line break, and a code
  // without entries becomes "10 label##".
  std::string out;
  for (int code = 10; code <= 43; ++code) {
    out += std::to_string(code) + " label#";
    if (auto it = codes.find(code); it != codes.end())
      for (const std::string& e : it->second) out += e + "#";
    // The extra hash makes an empty field, which is what ends a list. The line break after it
    // belongs to the next row's label field, as the thirteen-entry test shows.
    out += "#\r\n";
  }
  return out;
}

class Voices : public testing::Test {
 protected:
  void SetUp() override {
    fake = soundtest::installfake();
    testsupport::clearspeech();
    central::install(&sound);
    auto& l = sound.on;
    l.gameid = [this] { return game; };
    l.players = [] { return 4; };
    // A seat missing from the map gets voice 0, the value that makes the lookup use the seat's own
    // number as its folder.
    l.voice = [this](int seat) { return voice.count(seat) ? voice.at(seat) : 0; };
    l.now = [this] { return clock; };
    l.messagetime = [] { return 2000; };
    l.bubbledialog = [] { return 7; };
    // Seat 2 therefore owns element 12 of dialog 7, the pair that recurs in the expectations
    // below.
    l.bubbleelement = [](int seat) { return 10 + seat; };
    l.setcaption = [this](int d, int e, const std::string& t) { captions.push_back({d, e, t}); };
    l.setvisible = [this](int d, int e, bool v) { visibility.push_back({d, e, v}); };
    l.message = [this](const std::string& t) { messages.push_back(t); };
    l.askyesno = [this](const std::string& title, const std::string& t) {
      questions.push_back(title + "|" + t);
      return answer;
    };
    l.closemain = [this] { ++closed; };
  }
  // The container, the reader, the game records and the speech state are global and would leak
  // into the next test. The container goes while the fake device factory is still set, and
  // resetting the hooks drops lambdas that refer to a finished test's locals.
  void TearDown() override {
    central::soundcontainer().reset();
    central::screader().reset();
    central::resetgamehooks();
    testsupport::clearspeech();
    soundout::setdevicefactory(nullptr);
  }
  // Kept out of SetUp because the table and file name tests need no sound queue.
  void startsound() {
    central::soundcontainer() = std::make_unique<central::TSoundContainer>();
    central::soundcontainer()->setvolumes(false);
  }
  std::string lastcaption() const { return captions.empty() ? std::string() : captions.back().text; }
  // The queue counts from 1 to qcount, so slot 0 is not read. Returns the full paths in playing
  // order.
  std::vector<std::string> queued() const {
    std::vector<std::string> files;
    for (int i = 1; i <= central::soundcontainer()->qcount; ++i) files.push_back(central::soundcontainer()->qfile[i]);
    return files;
  }

  struct Caption {
    int dialog, element;
    std::string text;
  };
  struct Visible {
    int dialog, element;
    bool on;
    bool operator==(const Visible&) const = default;
  };
  soundtest::DataFolder data;
  std::shared_ptr<soundtest::FakeState> fake;
  testsupport::Sound sound;
  int game = 6;
  std::map<int, int> voice{{1, 1}, {2, 2}, {3, 4}, {4, 5}};
  uint64_t clock = 1000;
  bool answer = true;
  int closed = 0;
  std::vector<Caption> captions;
  std::vector<Visible> visibility;
  std::vector<std::string> messages, questions;
};

// ---- voice tables -------------------------------------------------------------------------

TEST_F(Voices, EmptyOneAndTwoEntryLists) {
  data.put("1/codes.txt", table({{11, {"Xeins"}}, {12, {"Xa", "Xb"}}}));
  TSCReader reader;
  // count and name take the voice first and the code second, while pick takes the code first.
  // Swapped arguments still compile, as both are plain numbers.
  EXPECT_EQ(reader.count(1, 10), 0);
  EXPECT_EQ(reader.count(1, 11), 1);
  EXPECT_EQ(reader.count(1, 12), 2);
  std::string last;
  std::set<std::string> seen;
  // With two entries and no immediate repeat the picks must alternate, so 200 rounds show both.
  // The first comparison is against an empty string, which neither entry equals.
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(reader.pick(10, 1), "");
    EXPECT_EQ(reader.pick(11, 1), "Xeins");
    const std::string now = reader.pick(12, 1);
    EXPECT_NE(now, last) << "the same entry twice in a row";
    seen.insert(now);
    last = now;
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Xa", "Xb"}));
  // No wave exists for Xeins, Xa or Xb, yet nothing is asked: names beginning with X are not
  // checked for a file.
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(messages.empty());
}

// Shows what one entry too many does to the rows behind it. The reader stops after a fixed number
// of fields instead of searching for the end of the list, so the following row is read one field
// off.
TEST_F(Voices, ThirteenEntriesKeepTwelveAndShiftTheCodesAfter) {
  std::string text = "10 many#";
  for (int i = 1; i <= 13; ++i) text.append("X").append(std::to_string(i)).append("#");
  text += "#\r\n11 next#Xa##\r\n12 after#Xb##\r\n";
  data.put("1/codes.txt", text);
  TSCReader reader;
  EXPECT_EQ(reader.count(1, 10), 12);
  // The thirteenth name can still be read by index, but it lies outside the count and is therefore
  // never drawn.
  EXPECT_EQ(reader.name(1, 10, 13), "X13");
  for (int i = 0; i < 300; ++i) EXPECT_NE(reader.pick(10, 1), "X13");
  // Code 11 took the empty end of code 10 as its label and the label of 11 as an entry.
  EXPECT_EQ(reader.count(1, 11), 2);
  EXPECT_EQ(reader.name(1, 11, 1), "\r\n11 next");
  EXPECT_EQ(reader.name(1, 11, 2), "Xa");
  // The list of code 11 stops at its own empty field, so the shift is used up and code 12 is read
  // normally again.
  EXPECT_EQ(reader.count(1, 12), 1);
}

TEST_F(Voices, MissingTableIsReportedAMissingFolderIsNot) {
  // Putting any file there creates folder 2 without a codes.txt. The other voice folders do not
  // exist at all, and the single message shows that they are passed over silently.
  data.put("2/other.txt", "");
  TSCReader reader;
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "SCReader.Create: Datei " + data.sound() + "2/codes.txt dont exist!");
  for (int v = 1; v <= 6; ++v) EXPECT_EQ(reader.count(v, 20), 0);
}

TEST_F(Voices, MissingPhraseAsksAndNoClosesTheProgram) {
  data.putwave("1/Servus.wav");
  // The five entries of code 10 raise no question: Servus has its wave, two begin with X, and the
  // last two consist only of the placeholder and a mark. Grüezi under code 11 is the first phrase
  // that lacks a file.
  data.put("1/codes.txt", table({{10, {"Servus", "X", "Xbeliebig", "%?", "%"}},
                                 {11, {"Grüezi"}},
                                 {12, {"Pfiat di"}}}));
  answer = false;
  TSCReader reader;
  // Pfiat di has no wave either, but after the first no there is no second question. The numbers
  // in the text are voice, code and entry, here 1.11.1, and the name appears in its folded form
  // Grueezi.
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "Error|SCReader.Create(1.11.1): " + data.sound() + "1/Grueezi.wav dont exist. Continue?");
  EXPECT_EQ(closed, 1);
  // Refusing to continue calls closemain but does not empty the lists that were already read.
  EXPECT_EQ(reader.count(1, 10), 5);
}

TEST_F(Voices, PickForAnInvalidVoiceSaysSo) {
  TSCReader reader;
  EXPECT_EQ(reader.pick(20, 7), "");
  EXPECT_EQ(reader.pick(20, 0), "");
  // The numbers in brackets are voice and code, the reverse of the argument order of pick.
  EXPECT_EQ(messages, (std::vector<std::string>{"Error: Ungültiger Sound (7.20)", "Error: Ungültiger Sound (0.20)"}));
  EXPECT_EQ(reader.pick(44, 1), "");
}

// nextfield cuts the field and its hash off the front of the string it is given. A last field
// without a hash still counts, and an exhausted string gives an empty field, so a caller cannot
// tell the end from an empty field by the result alone.
TEST_F(Voices, FieldsAreSeparatedByHashes) {
  std::string text = "a#b##c";
  EXPECT_EQ(TSCReader::nextfield(text), "a");
  EXPECT_EQ(TSCReader::nextfield(text), "b");
  EXPECT_EQ(TSCReader::nextfield(text), "");
  EXPECT_EQ(TSCReader::nextfield(text), "c");
  EXPECT_EQ(text, "");
  EXPECT_EQ(TSCReader::nextfield(text), "");
}

// ---- phrase file names ----------------------------------------------------------------------

TEST_F(Voices, PhrasesFoldIntoFileNames) {
  struct Case {
    int game;
    const char* name;
    bool dropmarks, strict;
    const char* expect;
  };
  // The sharp s comes out as the single byte DF although the source text is UTF-8. A leading digit
  // goes in games 5 and 6 but stays in game 1. Blanks and most marks turn into underscores, so ".
  // " gives two of them in "Cafe_oel__aerger", and the strict form also drops a leading "%, "
  // entirely.
  const Case cases[] = {
      {6, "Grüß Gott!", false, false, "Grue\xDF_Gott!"},
      {6, "Grüß Gott!", true, false, "Grue\xDF_Gott"},
      {6, "Grüß Gott!", false, true, "Grue\xDF_Gott"},
      {6, "7Ramsch", false, false, "Ramsch"},
      {5, "7Ramsch", false, false, "Ramsch"},
      {1, "7Ramsch", false, false, "7Ramsch"},
      {1, "%, ja", false, true, "ja"},
      {1, "%, ja", false, false, "_ja"},
      {1, "Hochzeit mit %?", false, true, "Hochzeit_mit_"},
      {1, "Hochzeit mit %?", false, false, "Hochzeit_mit__"},
      {1, "Wie?", false, true, "Wie_"},
      {9, "Don't!", false, true, "Dont!"},
      {1, "Don't!", false, true, "Don_t"},
      {1, "Café-Öl. Ärger", false, false, "Cafe_oel__aerger"},
      {1, "\"Zitat\", sagt er", true, false, "Zitat_sagt_er"},
  };
  for (const Case& c : cases) {
    game = c.game;
    EXPECT_EQ(gtool::foldname(c.name, c.dropmarks, c.strict), c.expect)
        << c.name << " game " << c.game << " " << c.dropmarks << c.strict;
  }
}

TEST_F(Voices, KeysAreFoundUnderTheirOtherSpellings) {
  const std::string d = data.sound();
  data.putwave("1/fuss.wav");
  data.putwave("1/_abc.wav");
  data.putwave("1/both_.wav");
  data.putwave("1/_both.wav");
  data.putwave("1/edge.wav");
  data.putwave("2/zwei.wav");
  data.putwave("5/fuenf.wav");
  // The lookup tries double s for the byte DF, then an underscore added or taken away at the ends.
  // With both_ and _both on disk the trailing one wins. When nothing matches, the path of the key
  // as given comes back, so a result does not prove that the file exists.
  const std::pair<std::string, std::string> found[] = {
      {"fu\xDF", "1/fuss.wav"}, {"abc", "1/_abc.wav"},  {"both", "1/both_.wav"},
      {"_edge_", "1/edge.wav"}, {"_edge", "1/edge.wav"}, {"nichts", "1/nichts.wav"},
      {"_nichts", "1/_nichts.wav"},
  };
  for (const auto& [key, file] : found) EXPECT_EQ(gtool::voicefile(key, 1), d + file) << key;

  // Voice 3 speaks with folder 2, voice 6 with folder 5; a voice of 0 is the seat's number.
  voice = {{1, 3}, {2, 6}, {4, 0}};
  EXPECT_EQ(gtool::voicefile("zwei", 1), d + "2/zwei.wav");
  EXPECT_EQ(gtool::voicefile("fuenf", 2), d + "5/fuenf.wav");
  EXPECT_EQ(gtool::voicefile("x", 4), d + "4/x.wav");
}

TEST_F(Voices, PhrasePathTriesPlainThenWithoutMarksThenStrict) {
  const std::string d = data.sound();
  data.putwave("1/Spitze.wav");
  data.putwave("1/Hochzeit_mit_.wav");
  // On disk the sharp s is two UTF-8 bytes, whereas the folded name carries one byte. The lookup
  // has to bridge the two for this phrase to be found.
  data.putwave("1/Grue\xC3\x9F_Gott!.wav");
  EXPECT_EQ(gtool::voicepath("Spitze!", 1), d + "1/Spitze.wav");
  EXPECT_EQ(gtool::voicepath("Hochzeit mit %?", 1), d + "1/Hochzeit_mit_.wav");
  EXPECT_EQ(gtool::voicepath("Grüß Gott!", 1), d + "1/Grue\xC3\x9F_Gott!.wav");
  // With no file under any form, the returned path is the one without the exclamation mark.
  EXPECT_EQ(gtool::voicepath("Nie!", 1), d + "1/Nie.wav");
}

// ---- speaking -------------------------------------------------------------------------------

class Speaking : public Voices {
 protected:
  // The waves and the table must be on disk before the reader is created, because it reads the
  // table and checks the phrases in its constructor. The base SetUp has to run first, since it
  // installs the functions the reader reports through.
  void SetUp() override {
    Voices::SetUp();
    longphrase = data.putwave("4/lang.wav", 20000);
    data.putwave("2/Weiter.wav", 20000);  // long enough to be waited for
    for (const char* f : {"Eichel", "Solo", "Tout", "ich_rufe_", "Herz", "solo", "Ich", "auch", "Ich_sag",
                          "Anna", "Grand", "Hand"})
      data.putwave(std::string("2/") + f + ".wav");
    // The odd length marks this wave: 77 becomes a buffer of 154 bytes, by which the question test
    // recognises it.
    data.putwave("2/Anna_.wav", 77);
    data.putwave("0/Ramsch.wav");
    data.put("2/codes.txt", table({{22, {"%?"}}, {23, {"%?"}}, {24, {"Ich sag %"}}, {25, {"% auch"}}, {30, {"Xab"}}, {31, {"% auch"}}}));
    central::screader() = std::make_unique<TSCReader>();
    startsound();
  }
  // Seat 3 starts a long phrase, so what others say has to wait.
  soundtest::FakeBuffer& seat3talks() {
    // playseat starts the wave at once instead of queueing it, so the newest fake buffer is this
    // phrase. A test ends the phrase by setting playing to false on the returned buffer.
    central::soundcontainer()->playseat(longphrase, 3);
    return fake->last();
  }
  std::string two(const std::string& f) const { return data.sound() + "2/" + f; }
  std::string longphrase;
};

TEST_F(Speaking, PhraseIsQueuedAndShownInTheSeatsBubble) {
  // The arguments are phrase, seat, remark code and whether the bubble is kept. Nobody is
  // speaking, so the bubble opens at once, before the queued wave has started.
  gtool::speak("Weiter", 2, 1, false);
  EXPECT_EQ(queued(), std::vector<std::string>{two("Weiter.wav")});
  ASSERT_FALSE(captions.empty());
  EXPECT_EQ(captions.back().dialog, 7);
  EXPECT_EQ(captions.back().element, 12);
  EXPECT_EQ(captions.back().text, "?Weiter");
  EXPECT_EQ(visibility.back(), (Visible{7, 12, true}));
  const speech::BubbleBoard& b = speech::board();
  // State 3 is a bubble that is up and 0 is none. The start is the fixture's clock and the
  // duration its message time.
  EXPECT_EQ(b.bubblestate[2], 3);
  EXPECT_EQ(b.bubble[2].start, 1000u);
  EXPECT_EQ(b.bubble[2].duration, 2000);
  EXPECT_EQ(b.bubble[2].dialog, 7);
  EXPECT_EQ(b.bubble[2].element, 12);
  EXPECT_EQ(b.phrasecount, 1);
  // Setting the count to 0 empties the queue, so that a following check sees only what the next
  // call adds. Later tests do the same between their steps.
  central::soundcontainer()->qcount = 0;
  gtool::speak("Weiter", 2, 1, true);
  EXPECT_EQ(b.bubble[2].element, 0) << "a kept bubble is not hidden by its timer";
  EXPECT_EQ(b.phrasecount, 2);
}

TEST_F(Speaking, WhileAnotherSpeaksTheBubbleWaitsForItsPhrase) {
  soundtest::FakeBuffer& other = seat3talks();
  gtool::speak("Weiter", 2, 1, false);
  EXPECT_TRUE(captions.empty());
  // The text travels with the queued wave instead of going to the form. The bubble opens only when
  // speechtick finds the other seat finished and starts this entry.
  EXPECT_EQ(central::soundcontainer()->qtext[1], "Weiter");
  EXPECT_EQ(speech::board().bubblestate[2], 0);
  other.playing = false;
  EXPECT_EQ(speech::speechtick(), 3);
  EXPECT_EQ(lastcaption(), "?Weiter");
  EXPECT_EQ(speech::board().bubblestate[2], 3);
}

TEST_F(Speaking, ACallFallsBackToTheSharedFolderInSchafkopf) {
  // Game 6 drops the digit, folder 2 has no Ramsch.wav, and so the one in folder 0 is taken. In
  // game 1 the digit stays and the path in the voice's own folder is queued although no such file
  // exists.
  gtool::speak("7Ramsch", 2, 1, false);
  EXPECT_EQ(queued(), std::vector<std::string>{data.sound() + "0/Ramsch.wav"});
  central::soundcontainer()->qcount = 0;
  game = 1;
  gtool::speak("7Ramsch", 2, 1, false);
  EXPECT_EQ(queued(), std::vector<std::string>{two("7Ramsch.wav")});
}

TEST_F(Speaking, WordByWordTheTextGoesWithTheFirstWord) {
  seat3talks();
  // Code 4 splits the phrase at its blank. Only the first entry carries text, so the bubble shows
  // the whole phrase once and the second word does not open it again.
  gtool::speak("Grand Hand", 2, 4, false);
  EXPECT_EQ(queued(), (std::vector<std::string>{two("Grand.wav"), two("Hand.wav")}));
  EXPECT_EQ(central::soundcontainer()->qtext[1], "Grand Hand");
  EXPECT_EQ(central::soundcontainer()->qtext[2], "");
}

TEST_F(Speaking, SoloNamesAndContractsAreSpokenInParts) {
  // Code 100 separates the suit from the ending of a name written as one word, while code 101
  // splits at the hyphens. The bubble keeps the unsplit name.
  gtool::speak("Herzsolo", 2, 100, false);
  EXPECT_EQ(queued(), (std::vector<std::string>{two("Herz.wav"), two("solo.wav")}));
  central::soundcontainer()->qcount = 0;
  gtool::speak("Eichel-Solo-Tout", 2, 101, false);
  EXPECT_EQ(queued(), (std::vector<std::string>{two("Eichel.wav"), two("Solo.wav"), two("Tout.wav")}));
  EXPECT_EQ(lastcaption(), "?Eichel-Solo-Tout");
}

TEST_F(Speaking, SchafkopfMayTurnASauspielIntoTheCallOfTheAce) {
  std::string seenpath;
  // The hook receives the key to rewrite and the path found for the unsplit name. It is set on the
  // record of game 6, so the later switch to game 5 leaves it behind.
  central::gamerecord(game).spokenkey = [&](std::string& key, const std::string& path) {
    seenpath = path;
    key = "ich_rufe-Eichel";
  };
  gtool::speak("Sauspiel-Eichel", 2, 101, false);
  EXPECT_EQ(queued(), (std::vector<std::string>{two("ich_rufe_.wav"), two("Eichel.wav")}));
  EXPECT_EQ(seenpath, two("Sauspiel_Eichel.wav"));
  EXPECT_EQ(lastcaption(), "?Sauspiel-Eichel") << "the contract's name is still shown";
  central::soundcontainer()->qcount = 0;
  game = 5;  // a game without the hook speaks the key as it is
  gtool::speak("Sauspiel-Eichel", 2, 101, false);
  EXPECT_EQ(queued().size(), 2u);
  // There is no Sauspiel wave, so this path shows the bare result of the split: the first part
  // keeps an underscore in place of its hyphen.
  EXPECT_EQ(queued()[0], two("Sauspiel_.wav"));
}

TEST_F(Speaking, TableEntriesPutThePhraseInPlaceOfThePercent) {
  gtool::speak("Ich", 2, 25, false);  // "% auch": the phrase first
  EXPECT_EQ(queued(), (std::vector<std::string>{two("Ich.wav"), two("auch.wav")}));
  EXPECT_EQ(lastcaption(), "?Ich auch");
  central::soundcontainer()->qcount = 0;
  gtool::speak("Weiter", 2, 24, false);  // "Ich sag %": the entry first
  EXPECT_EQ(queued(), (std::vector<std::string>{two("Ich_sag.wav"), two("Weiter.wav")}));
  EXPECT_EQ(lastcaption(), "?Ich sag Weiter");

  // With comments only, the part carrying the remark's code gets through, the plain part
  // does not.
  sound.on.speechoption = [] { return 2; };
  central::soundcontainer()->qcount = 0;
  // Code 31 has the same entry as code 25, "% auch", which queued two waves above. Here the phrase
  // is queued and the rest of the entry is dropped.
  gtool::speak("Ich", 2, 31, false);
  EXPECT_EQ(queued(), std::vector<std::string>{two("Ich.wav")});
}

// Without a sound queue (the headless self-play) no voice file is looked up, but the bubble
// says what it says with sound.
TEST_F(Speaking, WithoutASoundQueueTheBubbleStillSaysThePhrase) {
  // SetUp has already made a container, so it is removed here. The expected captions include
  // entries filled in from the table: "%?" with Anna gives "Anna?".
  central::soundcontainer().reset();
  struct Case {
    const char* phrase;
    int code;
    const char* shown;
  } cases[] = {
      {"Weiter", 1, "?Weiter"},  {"Ich", 25, "?Ich auch"}, {"Weiter", 24, "?Ich sag Weiter"},
      {"Anna", 22, "?Anna?"},    {"Herz solo", 4, "?Herz solo"}, {"Eichel-Solo", 101, "?Eichel-Solo"},
  };
  for (const Case& c : cases) {
    gtool::speak(c.phrase, 2, c.code, false);
    EXPECT_EQ(lastcaption(), c.shown) << c.phrase << " " << c.code;
  }
}

TEST_F(Speaking, QuestionEntriesPlayTheQuestionForm) {
  for (int code : {22, 23}) {
    gtool::speak("Anna", 2, code, false);
    EXPECT_EQ(lastcaption(), "?Anna?");
    // speak only queues the wave; this tick starts it and so creates the buffer that is measured
    // next.
    EXPECT_EQ(speech::speechtick(), 3);
    EXPECT_EQ(fake->last().desc.bytes, 154u) << "code " << code << " plays Anna_.wav";
    // Ends the phrase so that the second code starts with nobody speaking.
    fake->last().playing = false;
  }
}

TEST_F(Speaking, WarMarkerEntriesStaySilentAndUnshown) {
  game = 15;
  // The entry Xab has no placeholder, so it replaces the phrase altogether. Game 15 suppresses it,
  // while game 1 shows it with its X.
  gtool::speak("Emotion", 2, 30, false);
  EXPECT_TRUE(captions.empty());
  EXPECT_EQ(speech::board().bubblestate[2], 0);
  central::soundcontainer()->qcount = 0;
  game = 1;
  gtool::speak("Emotion", 2, 30, false);
  EXPECT_EQ(lastcaption(), "?Xab");
}

TEST_F(Speaking, BubbleDurationsOfTheGames) {
  bool won = true;
  double poker = 0;
  std::string blackjack;
  // Each game's record answers for the game the voices speak for.
  central::gamerecord(6).trickwonbylocal = [&] { return won; };
  central::gamerecord(1).outspeed = [&] { return float(poker); };
  central::gamerecord(9).seattext = [&](int, const std::string& t) { blackjack = t; };
  const auto& b = speech::board();
  // Code 0 speaks no table entry. An empty phrase after a trick won by the local seat gets no
  // display time in game 6, but any text brings back the full 2000.
  gtool::speak("", 2, 0, false);
  EXPECT_EQ(b.bubble[2].duration, 0) << "the last card of a trick seat 1 won";
  gtool::speak("Weiter", 2, 0, false);
  EXPECT_EQ(b.bubble[2].duration, 2000);
  game = 1;
  gtool::speak("", 2, 0, false);
  EXPECT_EQ(b.bubble[2].duration, 2000);
  // The message time is divided by the game's speed: 2000 / 2.8 is 714.28, cut to 714. The speed
  // of 0 used just before leaves the time undivided.
  poker = 2.8;
  gtool::speak("Ich gehe mit", 2, 0, false);
  EXPECT_EQ(b.bubble[2].duration, 714);
  game = 9;
  // In game 9 the text also goes to the record's seattext, cut to its first 150 characters.
  gtool::speak(std::string(200, 'a'), 3, 0, false);
  EXPECT_EQ(blackjack, std::string(150, 'a'));
}

TEST_F(Speaking, FastRunShowsNoBubble) {
  sound.on.fastrun = [] { return true; };
  gtool::speak("Weiter", 2, 1, false);
  EXPECT_TRUE(captions.empty());
  EXPECT_EQ(speech::board().bubblestate[2], 0);
  // A seat number outside the board's range throws even in a fast run, where no bubble would be
  // shown.
  EXPECT_THROW(gtool::speak("x", 11, 0, false), sys::RangeError);
}

// ---- bubbles and the speech gate --------------------------------------------------------------

TEST_F(Speaking, BubbleStaysWhileItsSeatSpeaksAndHoldsTheGame) {
  gtool::speak("Weiter", 2, 1, false);
  // frame returns true as long as speech should hold the game back, so a caller waits on its
  // result.
  EXPECT_TRUE(speech::frame(clock));  // starts the phrase
  EXPECT_TRUE(speech::speaking());
  soundtest::FakeBuffer& phrase = fake->last();
  // The bubble opened at 1000 for 2000, so its time ended at 3000. It goes only when that time is
  // over and its seat has fallen silent, which the second frame at the same clock value shows.
  clock = 3500;  // the message time is over ...
  EXPECT_TRUE(speech::frame(clock));
  EXPECT_EQ(speech::board().bubblestate[2], 3) << "... but seat 2 still speaks";
  phrase.playing = false;
  EXPECT_FALSE(speech::frame(clock));
  EXPECT_EQ(speech::board().bubblestate[2], 0);
  EXPECT_EQ(visibility.back(), (Visible{7, 12, false}));
  EXPECT_FALSE(speech::bubbleshowing());
  EXPECT_FALSE(speech::speaking());
}

TEST_F(Speaking, BubblesExpireByTheClockAndAllAtOnceUnderFastRun) {
  gtool::speak("Weiter", 2, 0, false);
  clock = 1500;
  gtool::speak("Weiter", 4, 0, true);
  // The result is 3 while some bubble is still up and 0 when none is. Seat 2 runs from 1000 and
  // ends after 3000; seat 4 runs from 1500 and ends after 3500, so at 3001 seat 4 alone keeps the
  // result at 3.
  EXPECT_EQ(speech::expirebubbles(3000), 3);
  EXPECT_EQ(speech::board().bubblestate[2], 3) << "exactly the message time is not over yet";
  EXPECT_EQ(speech::expirebubbles(3001), 3);
  EXPECT_EQ(speech::board().bubblestate[2], 0);
  EXPECT_EQ(speech::board().bubblestate[4], 3);
  const size_t hides = visibility.size();
  EXPECT_EQ(speech::expirebubbles(3501), 0);
  EXPECT_EQ(visibility.size(), hides) << "a kept bubble's element stays";

  gtool::speak("Weiter", 2, 0, false);
  gtool::speak("Weiter", 3, 0, false);
  sound.on.fastrun = [] { return true; };
  // The clock still stands at 1500, long before either bubble's time is over, so it is the fast
  // run that clears them.
  EXPECT_EQ(speech::expirebubbles(clock), 0);
  EXPECT_FALSE(speech::frame(clock));
}

TEST_F(Speaking, NewBubbleOfASeatHidesItsOldElement) {
  gtool::speak("Weiter", 2, 0, false);
  // The layout now gives seat 2 element 22. The board remembers element 12 from the first bubble,
  // and without hiding it two bubbles of one seat would stay on screen.
  sound.on.bubbleelement = [](int seat) { return 20 + seat; };
  visibility.clear();
  gtool::speak("Weiter", 2, 0, false);
  EXPECT_NE(std::find(visibility.begin(), visibility.end(), Visible{7, 12, false}), visibility.end());
  EXPECT_EQ(visibility.back(), (Visible{7, 22, true}));
}

TEST_F(Speaking, HideBubblesHidesEverySeatsBubble) {
  central::hidebubbles();
  // The hide calls go out for the four players' seats even though no bubble is showing.
  EXPECT_EQ(visibility, (std::vector<Visible>{{7, 11, false}, {7, 12, false}, {7, 13, false}, {7, 14, false}}));
}

TEST_F(Speaking, RemarksSayTheEntryOfTheirKindAndCode) {
  // The reader from SetUp has already taken in the old table, so a new one is created after the
  // file is replaced.
  central::screader().reset();
  std::map<int, std::vector<std::string>> codes;
  // Naming an entry after its code lets the caption reveal which code was chosen. Codes 30 and 32
  // get no entry.
  for (int c : {17, 27, 28, 29, 31, 33, 34, 35, 36}) codes[c] = {std::string("X").append(std::to_string(c))};
  data.put("2/codes.txt", table(codes));
  central::screader() = std::make_unique<TSCReader>();
  struct Case {
    int kind, low, high;
    double r;
    const char* caption;  // nullptr: silent
  };
  // In kind 0 the code lies 30 above a number from the range: -3 gives 27 and 3 gives 33. Kind 2
  // maps 0 and 1 to 34 and 2 to 35, and is silent for 3. Kinds 3 to 5 use the low value itself as
  // the code, and kind 1 says a fixed word.
  const Case cases[] = {
      {0, -3, -2, 0.05 + 0.1, "?X27"}, {0, -2, -3, 0.99, "?X28"}, {0, 3, 0, 0.99, "?X33"},
      {0, -1, 1, 0.5, "?X29"},         {0, 0, 2, 0.99, nullptr},  {1, 0, 0, 0.99, "?Canasta"},
      {2, 1, 0, 0.99, "?X34"},         {2, 0, 0, 0.99, "?X34"},   {2, 2, 0, 0.99, "?X35"},
      {2, 3, 0, 0.99, nullptr},        {3, 36, 0, 0.99, "?X36"},  {4, 17, 0, 0.99, "?X17"},
      {5, 17, 0, 0.99, "?X17"},        {6, 1, 0, 0.99, nullptr},
  };
  double r = 0;
  sound.on.random = [&] { return r; };
  for (const Case& c : cases) {
    r = c.r;
    // Without this a silent case would still find the caption of the case before it.
    captions.clear();
    central::soundcontainer()->qcount = 0;
    // comment returns true even for the cases that say nothing, so its result does not tell
    // whether a remark was made.
    EXPECT_TRUE(central::soundcontainer()->comment(2, c.kind, c.low, c.high, 100));
    EXPECT_EQ(lastcaption(), c.caption ? c.caption : "") << "kind " << c.kind << " " << c.low << ".." << c.high;
  }
}

}  // namespace
