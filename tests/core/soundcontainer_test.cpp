// The sound container over a fake device: finding and placing sounds, levels, the phrase
// queue with its overlap, and the chance of a computer seat's remark.
#include <gtest/gtest.h>

#include "core/mpthread.h"
#include "core/soundcontainer.h"
#include "core/speechlink.h"
#include "platform/sys/errors.h"
#include "tests/core/soundfixtures.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/world.h"

namespace {

using central::TSoundContainer;

// Runs the sound container against a fake device and a fake sound port, so that a test sets the
// port's answers, makes a call and reads the resulting buffer, slot or queue. Effects and seat
// phrases get a level and a pan and start at once in one of nine slots; queued phrases wait until
// tick starts them. The fake device must be installed before the container is built, because the
// container opens its device on construction. The two fixtures derived from this one add a long
// phrase for timing and a shortcut for asking for remarks.
class Container : public testing::Test {
 protected:
  void SetUp() override {
    fake = soundtest::installfake();
    testsupport::clearspeech();
    central::install(&sound);
    central::soundcontainer() = std::make_unique<TSoundContainer>();
    sc = central::soundcontainer().get();
    sc->setvolumes(false);
  }
  void TearDown() override {
    // The container goes before the device factory is taken away; sc must not be used after this.
    central::soundcontainer().reset();
    testsupport::clearspeech();
    soundout::setdevicefactory(nullptr);
  }
  // Counts the buffers created so far, released ones included. An unchanged number therefore
  // proves that a call made no sound at all, even when a full set of slots would hide a
  // replacement.
  size_t made() const { return fake->buffers.size() + fake->released.size(); }

  soundtest::DataFolder data;
  std::shared_ptr<soundtest::FakeState> fake;
  testsupport::Sound sound;
  TSoundContainer* sc = nullptr;
};

TEST_F(Container, OpensTheDeviceExclusively) {
  EXPECT_EQ(sc->nodsound, 0);
  EXPECT_EQ(fake->cooplevel, 3);
  soundout::setdevicefactory(nullptr);
  // Only this temporary container finds no device; the fixture's own one was opened earlier and is
  // not touched.
  EXPECT_EQ(TSoundContainer().nodsound, 1);
}

TEST_F(Container, LevelBecomesAttenuationAndPanIsScaled) {
  const std::string path = data.putwave("p.wav");
  // Several pairs stand on both sides of a step: 90 still plays at full volume while 89 is lowered
  // by 50, and 55 gives -430 where 54 gives -500.
  const std::pair<int, int32_t> levels[] = {{100, 0},     {90, 0},     {89, -50},   {84, -100},  {79, -150},
                                            {70, -200},   {65, -280},  {64, -360},  {55, -430},  {54, -500},
                                            {40, -650},   {39, -800},  {20, -950},  {19, -1100}, {1, -1250}};
  for (auto [level, volume] : levels) {
    EXPECT_TRUE(sc->play(path, 0, "", level, -7, false));
    EXPECT_EQ(fake->last().volume, volume) << level;
    // The device pan is twelve times the pan passed in: -7 x 12 = -84, and a full -100 becomes
    // -1200.
    EXPECT_EQ(fake->last().pan, -84);
    EXPECT_EQ(fake->last().plays, 1);
  }
  EXPECT_TRUE(sc->play(path, 0, "", 0, 0, false));
  EXPECT_EQ(fake->last().plays, 0) << "level 0 loads but does not play";
}

TEST_F(Container, FindsFilesByPathQuestionFormAndName) {
  // A frame takes two bytes, so the different lengths tell which file was loaded: 20 bytes for
  // key.wav, 40 for up.wav.
  data.putwave("key.wav", 10);
  data.putwave("up.wav", 20);
  EXPECT_TRUE(sc->play(data.sound() + "key.wav", 0, "", 100, 0, false));
  EXPECT_EQ(fake->last().desc.bytes, 20u);
  // There is no key_.wav in the folder; the name with the underscore falls back to key.wav.
  EXPECT_TRUE(sc->play(data.sound() + "key_.wav", 0, "", 100, 0, false));
  EXPECT_EQ(fake->last().desc.bytes, 20u);
  EXPECT_TRUE(sc->play("up", 0, "", 100, 0, false));
  EXPECT_EQ(fake->last().desc.bytes, 40u);
  const size_t before = made();
  // A false answer means that no file was found, and then no slot is used up either.
  EXPECT_FALSE(sc->play("none", 0, "", 100, 0, false));
  EXPECT_FALSE(sc->play(data.sound() + "none.wav", 0, "", 100, 0, false));
  EXPECT_EQ(made(), before);
}

TEST_F(Container, NumberedVariantsShareTheChance) {
  data.putwave("_leg.wav", 10);
  data.putwave("_leg2.wav", 20);
  data.putwave("_leg3.wav", 30);
  data.putwave("_leg5.wav", 50);  // behind a gap: not a variant
  double r = 0;
  sound.on.random = [&] { return r; };
  // The draw is spread evenly over the three files: 0.34 x 3 = 1.02 falls to the second one with
  // its 20 frames, or 40 bytes, and 0.99 x 3 = 2.97 to the third.
  const std::pair<double, uint32_t> picks[] = {{0.0, 20}, {0.34, 40}, {0.99, 60}};
  for (auto [value, bytes] : picks) {
    r = value;
    sc->play("_leg", 0, "", 100, 0, false);
    EXPECT_EQ(fake->last().desc.bytes, bytes) << value;
  }
}

TEST_F(Container, NineSlotsInTurnTheTenthReplacesTheFirst) {
  const std::string path = data.putwave("p.wav");
  for (int i = 1; i <= 9; ++i) {
    sc->play(path, 0, "", 100, 0, false);
    EXPECT_EQ(sc->slot, i);
  }
  EXPECT_TRUE(fake->released.empty());
  // The first buffer has to be noted before the tenth sound, which releases it.
  const int first = fake->buffers.begin()->first;
  sc->play(path, 0, "", 100, 0, false);
  EXPECT_EQ(sc->slot, 1);
  EXPECT_EQ(fake->released, std::vector<int>{first});
  EXPECT_EQ(fake->buffers.size(), 9u);
}

TEST_F(Container, DeviceFailuresLeaveTheSlotUnwaited) {
  const std::string path = data.putwave("p.wav");
  fake->fail["play"] = soundout::result::generic;
  // The answer is true because the file was found, whatever the device does. The slot must not
  // stay marked as waited for, though, or tick could go on reporting a phrase that never sounds.
  EXPECT_TRUE(sc->play(path, 3, "", 100, 0, true));
  EXPECT_EQ(sc->waitfor[sc->slot], 0);
  EXPECT_EQ(sc->slotseat[sc->slot], 0);
  fake->fail.clear();
  fake->fail["create"] = soundout::result::outofmemory;
  EXPECT_TRUE(sc->play(path, 3, "", 100, 0, true));
  EXPECT_EQ(sc->waitfor[sc->slot], 0);
  fake->fail.clear();
  // A file that is not a wave file: found, but silent.
  EXPECT_TRUE(sc->play(data.put("bad.wav", "RIFF...."), 3, "", 100, 0, true));
  EXPECT_EQ(sc->waitfor[sc->slot], 0);
  EXPECT_EQ(sc->tick(0), 0);
}

TEST_F(Container, SeatsArePlacedAcrossTheStereoField) {
  struct Case {
    int players, seat;
    int32_t pan, volume;
  };
  // The pan follows where a seat sits from the player's view. With four players seat 2 is fully
  // left (-100 x 12 = -1200), seat 3 opposite in the middle and seat 4 fully right; with six
  // players seats 3 and 5 are only half way out. The neighbours at the sides are louder than the
  // seat opposite, and seat 1 is the quietest.
  const Case cases[] = {
      {4, 2, -1200, -360}, {4, 3, 0, -430},   {4, 4, 1200, -360}, {4, 1, 0, -500},  {2, 2, 0, -430},
      {3, 2, -1200, -360}, {3, 3, 1200, -360}, {6, 3, -600, -430}, {6, 5, 600, -430},
  };
  const std::string path = data.putwave("p.wav");
  sc->setvolume(40, 2, false);  // base level round(40 x 1.15 + 10) = 56
  int players = 4;
  sound.on.players = [&] { return players; };
  for (const Case& c : cases) {
    players = c.players;
    sc->playseat(path, c.seat);
    EXPECT_EQ(fake->last().pan, c.pan) << c.players << " players, seat " << c.seat;
    EXPECT_EQ(fake->last().volume, c.volume) << c.players << " players, seat " << c.seat;
    EXPECT_EQ(sc->slotseat[sc->slot], c.seat);
    EXPECT_EQ(sc->waitfor[sc->slot], 1);
  }
  sound.on.fastrun = [] { return true; };
  const size_t before = made();
  sc->playseat(path, 2);
  // In a fast run the phrase is dropped before a buffer is made.
  EXPECT_EQ(made(), before);
}

TEST_F(Container, CardSoundsArePlacedByTheirPlaceOnTheTable) {
  // Without an answer from the port about the card's place, the sound plays at full level in the
  // middle.
  EXPECT_EQ(TSoundContainer::placesound(2, 1), std::make_pair(100, 0)) << "no table";
  struct Case {
    int stack;
    double x, z;
    std::pair<int, int> expect;
  };
  // The middle of the table is x = 650. On stack 2 a card 56 to the right pans by 10, on stack 1
  // by three times as much, 30. Going away from the player costs one level for each 25 of negative
  // z: -500 gives 100 - 20 = 80. Both results are clamped, so z = -3000 ends at 0, z = 400 at 100
  // and x = 80 at pan -100.
  const Case cases[] = {
      {2, 650, 0, {100, 0}},      {2, 706, 0, {100, 10}},     {1, 706, 0, {100, 30}},   {2, 80, 0, {100, -100}},
      {1, 630, 0, {100, -12}},    {2, 650, -500, {80, 0}},    {2, 650, -3000, {0, 0}},  {2, 650, 400, {100, 0}},
      {3, 1300, -250, {90, 100}},
  };
  const Case* current = nullptr;
  sound.on.cardplace = [&](int, int, double& x, double& z) {
    x = current->x;
    z = current->z;
    return true;
  };
  for (const Case& c : cases) {
    // The port's callback reads the place through this pointer, so it has to be set before the
    // call.
    current = &c;
    EXPECT_EQ(TSoundContainer::placesound(c.stack, 4), c.expect) << c.stack << " " << c.x << " " << c.z;
  }
  // Zero as stack or as position means no particular card and gives the default, whereas numbers
  // beyond the upper end throw.
  EXPECT_EQ(TSoundContainer::placesound(0, 4), std::make_pair(100, 0));
  EXPECT_EQ(TSoundContainer::placesound(3, 0), std::make_pair(100, 0));
  EXPECT_THROW(TSoundContainer::placesound(21, 1), sys::RangeError);
  EXPECT_THROW(TSoundContainer::placesound(1, 167), sys::RangeError);
}

TEST_F(Container, EventCodesPlayTheirSounds) {
  const std::pair<int, const char*> events[] = {
      {1, "up"},    {2, "down"},  {3, "over"},  {10, "_leg"},    {11, "_sel"},        {13, "_sel"},  {15, "_sel"},
      {12, "_zieh"}, {21, "_zieh"}, {31, "_zieh"}, {14, "_x"},   {16, "_x"},          {17, "applaus"},
      {18, "applaushigh"}, {20, "_cleg"}, {30, "_eleg"}, {32, "poch"},
  };
  uint32_t frames = 10;
  std::map<std::string, uint32_t> bytes;
  // Several codes share a sound, such as 11, 13 and 15 with _sel. Each name gets one file with a
  // length of its own, 20 bytes for the first, 22 for the next and so on, and a second file for
  // the same name would spoil the recorded size.
  for (auto [code, name] : events)
    if (!bytes.count(name)) {
      data.putwave(std::string(name) + ".wav", frames);
      bytes[name] = 2 * frames++;
    }
  for (auto [code, name] : events) {
    sc->playevent(code, 0, 0);
    EXPECT_EQ(fake->last().desc.bytes, bytes[name]) << code;
    EXPECT_EQ(fake->last().volume, 0) << code;
  }
  const size_t before = made();
  // Codes without a sound are ignored and make no buffer.
  for (int code : {0, 4, 5, 19, 22, 33, 99}) sc->playevent(code, 0, 0);
  EXPECT_EQ(made(), before);
}

TEST_F(Container, EffectsVolumeScalesCardSoundsAndCanSilenceThem) {
  data.putwave("_leg.wav");
  data.putwave("up.wav");
  sc->setvolume(24, 3, false);
  sc->playevent(10, 0, 0);
  EXPECT_EQ(fake->last().volume, -950) << "level 24, not full volume";
  // With z = -1250 the place gives 100 - 1250 / 25 = 50, and 50 percent of the effects volume 24
  // is 12.
  sound.on.cardplace = [](int, int, double& x, double& z) { return x = 650, z = -1250, true; };
  sc->playevent(10, 2, 1);  // half the volume at the far end of the table: level 12
  EXPECT_EQ(fake->last().volume, -1100);

  // Three things silence an event: effects volume 0, noplayer and a fast run. Each is undone
  // before the next is set, so that every call is stopped by one cause alone.
  const size_t before = made();
  sc->setvolume(0, 3, false);
  sc->playevent(1, 0, 0);
  sc->setvolume(100, 3, false);
  sc->noplayer = 1;
  sc->playevent(1, 0, 0);
  sc->noplayer = 0;
  sound.on.fastrun = [] { return true; };
  sc->playevent(1, 0, 0);
  EXPECT_EQ(made(), before);
}

TEST_F(Container, QueueTakesFivePhrasesAndMovesTheirText) {
  // The queue counts from 1. An accepted phrase takes the caller's text and leaves it empty; a
  // refused one leaves it alone, so the caller can still use it.
  for (int i = 1; i <= 5; ++i) {
    std::string text = "t" + std::to_string(i);
    EXPECT_TRUE(sc->enqueue("f" + std::to_string(i), text, 0, 2));
    EXPECT_TRUE(text.empty());
  }
  std::string sixth = "six";
  EXPECT_FALSE(sc->enqueue("f6", sixth, 0, 2));
  EXPECT_EQ(sixth, "six");
  EXPECT_EQ(sc->qcount, 5);
  EXPECT_EQ(sc->qfile[5], "f5");
  EXPECT_EQ(sc->qtext[1], "t1");
}

TEST_F(Container, SpeechOptionDecidesWhichCodesAreQueued) {
  struct Case {
    int option, game, code;
    bool accepted;
  };
  // Options 3 and 4 take code 0 as well, while 0 and 1 refuse even code 30. Option 2 filters by
  // game: code 17 passes in game 6 but not in game 5, game 1 takes 27 and 41 but not their outer
  // neighbours 26 and 42, and game 9 takes 33 and 39 but not 34.
  const Case cases[] = {
      {3, 6, 0, true},   {4, 1, 0, true},   {1, 6, 30, false}, {0, 6, 30, false}, {2, 6, 30, true},
      {2, 6, 0, false},  {2, 6, 17, true},  {2, 5, 17, false}, {2, 1, 27, true},  {2, 1, 41, true},
      {2, 1, 26, false}, {2, 1, 42, false}, {2, 9, 33, true},  {2, 9, 34, false}, {2, 9, 39, true},
  };
  Case now{};
  sound.on.speechoption = [&] { return now.option; };
  sound.on.gameid = [&] { return now.game; };
  for (const Case& c : cases) {
    now = c;
    // The queue is emptied for each row; otherwise it would be full after five accepted phrases
    // and refuse the sixth for the wrong reason.
    sc->qcount = 0;
    std::string text = "x";
    EXPECT_EQ(sc->enqueue("f", text, c.code, 2), c.accepted)
        << "option " << c.option << ", game " << c.game << ", code " << c.code;
  }
}

// Provides a phrase long enough for a test to put the play cursor well before or near its end.
class Phrases : public Container {
 protected:
  void SetUp() override {
    Container::SetUp();
    longphrase = data.putwave("long.wav", 20000);  // 40000 bytes
  }
  std::string longphrase;
};

TEST_F(Phrases, NextPhraseStartsOnlyNearTheEndOfTheOneBefore) {
  std::string text;
  sc->enqueue(longphrase, text, 0, 2);
  sc->enqueue(longphrase, text, 0, 3);
  EXPECT_EQ(sc->tick(0), 3);  // starts the first
  EXPECT_EQ(sc->qcount, 1);
  // The reference keeps hold of the first phrase's buffer, since last() means the second one as
  // soon as that has started.
  soundtest::FakeBuffer& first = fake->last();
  EXPECT_TRUE(first.playing);
  // The second phrase may begin once no more than 10000 of the 40000 bytes are left: at 29999 it
  // still waits, at 30000 it starts and overlaps the end of the first.
  const std::pair<uint32_t, int> cursors[] = {{0, 1}, {29999, 1}, {30000, 0}};
  for (auto [cursor, queued] : cursors) {
    first.cursor = cursor;
    EXPECT_EQ(sc->tick(0), 3);
    EXPECT_EQ(sc->qcount, queued) << "cursor " << cursor;
  }
  EXPECT_EQ(sc->slotseat[sc->slot], 3);
  // The second phrase has ended and the queue is empty, so tick has nothing left to wait for.
  fake->last().playing = false;
  EXPECT_EQ(sc->tick(0), 0);
}

TEST_F(Phrases, SeatTickAnswersForThatSeatOnly) {
  sc->playseat(longphrase, 2);
  EXPECT_EQ(sc->tick(2), 3);
  EXPECT_EQ(sc->tick(3), 0);
  EXPECT_TRUE(sc->speaking(-1));
  // The last argument says whether the sound is waited for. With false it plays for seat 4, but
  // tick does not count it as speech.
  sc->play(longphrase, 4, "", 100, 0, false);  // not waited for: an effect
  EXPECT_EQ(sc->tick(4), 0);
  // Without a device tick must answer 0 even though a phrase was started, or a caller waiting for
  // its end could wait forever.
  sc->nodsound = 1;
  EXPECT_EQ(sc->tick(2), 0);
  EXPECT_EQ(sc->tick(0), 0);
}

TEST_F(Phrases, StartingAQueuedPhraseShowsItsText) {
  std::vector<std::string> captions;
  sound.on.setcaption = [&](int, int, const std::string& t) { captions.push_back(t); };
  std::string text = "Servus";
  sc->enqueue(longphrase, text, 0, 2);
  // Queueing alone shows nothing; the text appears together with the voice, when tick starts the
  // phrase.
  EXPECT_TRUE(captions.empty());
  sc->tick(0);
  ASSERT_FALSE(captions.empty());
  EXPECT_EQ(captions.back(), "?Servus");
}

class Remarks : public Container {
 protected:
  // Passes on the answer of comment, which tells whether the remark is made, so the tests can
  // count answers instead of sounds.
  bool remark(int seat, int rating, int kind = 99) { return sc->comment(seat, kind, 1, 0, rating); }
};

TEST_F(Remarks, RatingHundredSpeaksNineTimesInTen) {
  // The fixed seed makes the run repeatable. Nine in ten of 2000 is 1800, and the limits leave 80
  // on either side.
  speech::seed(7);
  int said = 0;
  for (int i = 0; i < 2000; ++i) said += remark(2, 100);
  EXPECT_GT(said, 1720);
  EXPECT_LT(said, 1880);
}

TEST_F(Remarks, ChanceFollowsTheRatingTable) {
  struct Case {
    int rating, game;
    double r;
    bool says;
  };
  // A remark is made when the draw lies above one minus the chance: rating 100 has a chance of 90
  // in 100, so 0.11 speaks and 0.10 does not. Below that rating game 6 talks more than game 1: at
  // 80, a draw of 0.56 is enough in game 6, while 0.64 is still too low in game 1.
  const Case cases[] = {
      {100, 1, 0.11, true}, {100, 1, 0.10, false}, {95, 6, 0.26, true},  {95, 6, 0.25, false},
      {95, 1, 0.29, false}, {90, 6, 0.36, true},   {90, 1, 0.44, false}, {80, 6, 0.56, true},
      {80, 1, 0.64, false}, {60, 6, 0.66, true},   {60, 1, 0.74, false}, {59, 6, 0.71, true},
      {59, 1, 0.79, false}, {0, 1, 0.81, true},
  };
  Case now{};
  sound.on.gameid = [&] { return now.game; };
  sound.on.random = [&] { return now.r; };
  for (const Case& c : cases) {
    now = c;
    EXPECT_EQ(remark(2, c.rating), c.says) << "rating " << c.rating << ", game " << c.game << ", r " << c.r;
  }
}

// "Kommentare": "Standard" keeps the rating table; "Selten" halves the chance of a remark and
// "Häufig" raises it by half (at most 19 in 20). Each choice but "Ausgeschaltet" takes one
// draw per remark asked for, so the draws of a game do not depend on the choice.
TEST_F(Remarks, TheCommentsChoiceScalesTheChanceOfARemark) {
  struct Case {
    int option, rating, game;
    double r;
    bool says;
  };
  // Rating 59 in game 1 has a chance of 20 in 100. Option 2 halves it to 10, so the draw must pass
  // 0.90; option 4 raises it to 30, so 0.70 is the edge. Rating 95 in game 6 has 75, which gives
  // 37.5 with option 2 and an edge at 0.625; with option 4 it would be 112.5 and is capped at 95,
  // an edge at 0.05.
  const Case edges[] = {
      {2, 100, 1, 0.56, true},  {2, 100, 1, 0.54, false}, {4, 100, 1, 0.06, true},  {4, 100, 1, 0.04, false},
      {2, 59, 1, 0.91, true},   {2, 59, 1, 0.89, false},  {4, 59, 1, 0.71, true},   {4, 59, 1, 0.69, false},
      {2, 95, 6, 0.63, true},   {2, 95, 6, 0.62, false},  {4, 95, 6, 0.06, true},   {4, 95, 6, 0.04, false},
      {3, 95, 6, 0.26, true},   {3, 95, 6, 0.25, false},  {1, 100, 1, 0.99, false},
  };
  Case now{};
  int draws = 0;
  sound.on.commentsoption = [&] { return now.option; };
  sound.on.gameid = [&] { return now.game; };
  sound.on.random = [&] {
    ++draws;
    return now.r;
  };
  for (const Case& c : edges) {
    now = c;
    draws = 0;
    EXPECT_EQ(remark(2, c.rating), c.says) << "option " << c.option << ", rating " << c.rating << ", r " << c.r;
    EXPECT_EQ(draws, c.option == 1 ? 0 : 1) << "option " << c.option;
  }
}

TEST_F(Remarks, RarelyStandardAndOftenComeInThatOrderOverManyRemarks) {
  struct Case {
    int option;
    int low, high;  // remarks of 4000 at rating 80 (a chance of 35 in 100 by the table)
  };
  // The expected numbers lie in the middle of each range: 4000 x 0.35 = 1400 for option 3, half of
  // it, 700, for option 2 and one and a half times it, 2100, for option 4.
  const Case cases[] = {{1, 0, 0}, {2, 600, 800}, {3, 1300, 1500}, {4, 2000, 2200}};
  int option = 3;
  bool tutorial = false;
  sound.on.commentsoption = [&] { return option; };
  sound.on.tutorial = [&] { return tutorial; };
  // Starts below zero so that the first option, which makes no remarks, also passes the check for
  // a rising count.
  int last = -1;
  for (const Case& c : cases) {
    option = c.option;
    for (const bool inlesson : {false, true}) {
      tutorial = inlesson;
      // Every run starts from the same seed, so the counts differ by the option and not by luck.
      speech::seed(7);
      int said = 0;
      for (int i = 0; i < 4000; ++i) said += remark(2, 80);
      SCOPED_TRACE(testing::Message() << "option " << c.option << (inlesson ? " in the tutorial" : ""));
      if (inlesson) {
        EXPECT_EQ(said, 0);
        continue;
      }
      EXPECT_GE(said, c.low);
      EXPECT_LE(said, c.high);
      EXPECT_GT(said, last);
      last = said;
    }
  }
}

TEST_F(Remarks, NeverForSeatOneADroppedSeatWithCommentsOffOrInTheTutorial) {
  // A draw of 0.99 passes the edge at rating 100, so each refusal below comes from another rule
  // than chance.
  sound.on.random = [] { return 0.99; };
  EXPECT_FALSE(remark(1, 100));
  EXPECT_TRUE(remark(2, 100));
  testsupport::Net online;
  online.dropped = [](int seat) { return seat == 3; };
  EXPECT_FALSE(remark(3, 100));
  EXPECT_TRUE(remark(4, 100));
  sound.on.commentsoption = [] { return 1; };
  EXPECT_FALSE(remark(2, 100));
  sound.on.commentsoption = [] { return 0; };  // read as "on"
  EXPECT_TRUE(remark(2, 100));
  sound.on.tutorial = [] { return true; };
  EXPECT_FALSE(remark(2, 100));
}

TEST_F(Remarks, SomeGamesAllowOneRemarkPerRoundEvenWithCommentsOff) {
  int game = 0, round = 7, option = 3;
  sound.on.gameid = [&] { return game; };
  sound.on.akspieler = [] { return 2; };
  sound.on.roundvalue = [&] { return round; };
  sound.on.commentsoption = [&] { return option; };
  sound.on.random = [] { return 0.99; };
  // The round is remembered for the seat on turn, here 2, and not for the speaker. Seat 3's remark
  // in round 7 therefore also uses up the one seat 4 asks for.
  EXPECT_TRUE(remark(3, 100));
  EXPECT_FALSE(remark(4, 100)) << "the seat on turn has had its remark in this round";
  round = 8;
  EXPECT_TRUE(remark(3, 100));
  // A fresh round makes sure that the option alone refuses the first call. The same call records
  // round 9, which is why switching the comments on again does not help.
  round = 9;
  option = 1;
  EXPECT_FALSE(remark(3, 100));
  option = 3;
  EXPECT_FALSE(remark(3, 100)) << "the silent round was recorded too";
  // Game 6 has no such limit: two remarks pass in the same round 9.
  game = 6;
  EXPECT_TRUE(remark(3, 100));
  EXPECT_TRUE(remark(3, 100));
}

TEST_F(Remarks, ANewDealForgetsTheRoundsOfTheLastRemarks) {
  sound.on.gameid = [] { return 5; };
  sound.on.akspieler = [] { return 2; };
  sound.on.roundvalue = [] { return 1; };
  sound.on.random = [] { return 0.99; };
  EXPECT_TRUE(remark(3, 100));
  EXPECT_FALSE(remark(3, 100));
  // The next deal's first round has the same number; its remark is not the old one's.
  sc->clearcomments();
  // Had round 1 stayed recorded for seat 2, this remark would be refused like the one before it.
  EXPECT_TRUE(remark(3, 100));
}

TEST_F(Remarks, FastRunAnswersAsIfSpokenButStaysSilent) {
  sound.on.random = [] { return 0.99; };
  sound.on.fastrun = [] { return true; };
  int captions = 0;
  sound.on.setcaption = [&](int, int, const std::string&) { ++captions; };
  // The answer stays true, so the caller goes on as in a normal run; only the caption and the
  // queue entry are left out.
  EXPECT_TRUE(sc->comment(2, 1, 0, 0, 100));
  EXPECT_EQ(captions, 0);
  EXPECT_EQ(sc->qcount, 0);
}

TEST_F(Container, VolumesFollowTheSoundLevels) {
  // Levels 0 and 1 both mean full volume, and everything from 6 upwards is silent.
  const std::pair<int, int> levels[] = {{0, 100}, {1, 100}, {2, 80}, {3, 56}, {4, 40}, {5, 24}, {6, 0}, {9, 0}};
  for (auto [level, value] : levels) EXPECT_EQ(TSoundContainer::levelvalue(level), value) << level;

  int voice = 2, effects = 5, music = 1;
  sound.on.voicelevel = [&] { return voice; };
  sound.on.effectslevel = [&] { return effects; };
  sound.on.musiclevel = [&] { return music; };
  central::TMPThread thread(*sc, false);
  // With true the music volume is also passed to the player thread, at ten times its value: level
  // 1 gives 48 for music, so 480 is requested. With false, as below, the container changes its own
  // value and the thread keeps the old request.
  sc->setvolumes(true);
  EXPECT_EQ(sc->voicevol, 80);
  EXPECT_EQ(sc->effectvol, 24);
  EXPECT_EQ(sc->musicvol, 48);
  EXPECT_EQ(thread.reqvolume, 480);
  music = 6;
  sc->setvolumes(false);
  EXPECT_EQ(sc->musicvol, 0);
  EXPECT_EQ(thread.reqvolume, 480);
  sc->noplayer = 1;
  // While noplayer is set, a new volume is ignored, and the voice keeps the 80 of its level 2.
  sc->setvolume(77, 0, true);
  EXPECT_EQ(sc->voicevol, 80);
}

}  // namespace
