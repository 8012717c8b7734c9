// The music player on SDL2_mixer's music stream (dummy audio driver): the generated music
// files open with their length, ranges stop at their end, pause and resume hold the place,
// and the whole music thread plays them through the container.
#include <gtest/gtest.h>

#include <functional>

#include "core/mpthread.h"
#include "core/soundcontainer.h"
#include "core/soundout.h"
#include "core/speechlink.h"
#include "platform/audio.h"
#include "platform/mixermusic.h"
#include "platform/sounddevice.h"
#include "platform/sys/clock.h"
#include "platform/sys/files.h"
#include "tests/core/soundfixtures.h"
#include "tests/support/tempdir.h"
#include "tests/support/world.h"

namespace {

using soundtest::within;

// The data folder's path ends in a slash, so the subfolder is appended to it directly.
std::string song(const std::string& name) { return sys::data_folder() + "music/" + name; }

class SdlMusic : public testing::Test {
 protected:
  // The order counts. The thread was built on the container, so it goes first; both factories are
  // then taken back so that no later test opens real devices through them, and the audio is closed
  // last, when no player or sample is left on it.
  void TearDown() override {
    player.reset();
    central::mpthread().reset();
    central::soundcontainer().reset();
    music::setplayerfactory(nullptr);
    soundout::setdevicefactory(nullptr);
    testsupport::clearspeech();
    platform::close_audio();
  }
  // Opened anew for each test while the fixture is constructed, with no song loaded yet.
  std::unique_ptr<music::Player> player = platform::open_music_player();
};

TEST_F(SdlMusic, TheGeneratedSongsAreTensOfSecondsLong) {
  ASSERT_NE(player, nullptr);
  // The second pass opens its song over the first without a close between them, so open must
  // replace what is loaded and be back in stopped mode.
  for (const char* name : {"11.ogg", "12.ogg"}) {
    ASSERT_TRUE(player->open(song(name))) << name;
    // Lengths are in milliseconds: the bounds are 20 and 90 seconds.
    EXPECT_GT(player->length(), 20000u) << name;
    EXPECT_LT(player->length(), 90000u) << name;
    EXPECT_EQ(player->mode(), music::Mode::stopped);
  }
  EXPECT_TRUE(player->close());
  EXPECT_EQ(player->mode(), music::Mode::notready);
  EXPECT_EQ(player->length(), 0u);
}

TEST_F(SdlMusic, FilesThatAreNoMusicDoNotOpen) {
  testsupport::TempDir dir;
  // The name ends like a song's but the content is 4000 times the letter x, so the refusal has to
  // come from the data.
  sys::write_file_atomic(dir.path() + "/noise.ogg", std::string(4000, 'x'));
  EXPECT_FALSE(player->open(dir.path() + "/noise.ogg"));
  EXPECT_FALSE(player->open(dir.path() + "/missing.ogg"));
  EXPECT_EQ(player->mode(), music::Mode::notready);
  EXPECT_FALSE(player->play());
}

TEST_F(SdlMusic, ARangeStopsAtItsEndPosition) {
  ASSERT_TRUE(player->open(song("11.ogg")));
  // The range lasts 300 ms. Its positions count from the start of the song, so the first one read
  // is already 2000 or more, not 0.
  ASSERT_TRUE(player->playrange(2000, 2300));
  EXPECT_EQ(player->mode(), music::Mode::playing);
  EXPECT_GE(player->position(), 2000u);
  ASSERT_TRUE(within(3000, [&] { return player->mode() == music::Mode::stopped; }));
  // The position is exactly the end asked for, even if the mixer was stopped a little later. A
  // caller can thus tell a finished range (2300) from a finished song (the length).
  EXPECT_EQ(player->position(), 2300u);
  EXPECT_LT(player->position(), player->length()) << "a range that ends is no song that ended";
}

TEST_F(SdlMusic, PauseHoldsThePlaceAndResumeGoesOn) {
  ASSERT_TRUE(player->open(song("12.ogg")));
  ASSERT_TRUE(player->play());
  // Waits until the song has really moved, so that the pause meets running music and not a start
  // still under way.
  ASSERT_TRUE(within(3000, [&] { return player->position() > 100; }));
  ASSERT_TRUE(player->pause());
  EXPECT_EQ(player->mode(), music::Mode::paused);
  const uint32_t at = player->position();
  sys::sleep_ms(150);
  // Had the music run on, the sleep would have added about 150 ms; 30 ms allows for the little
  // that may pass around the pause itself.
  EXPECT_LE(player->position(), at + 30);
  // Pausing what is already paused is refused and leaves the place as it was, so the resume below
  // still works.
  EXPECT_FALSE(player->pause());
  ASSERT_TRUE(player->resume());
  EXPECT_TRUE(within(3000, [&] { return player->position() > at + 100; }));
  // Silence is not a stop: at volume 0 the song runs on and the mode stays playing.
  player->setvolume(0);
  EXPECT_EQ(player->mode(), music::Mode::playing);
}

// The music thread with the real player: the music starts by the options and a narration
// range plays from the file of its name.
TEST_F(SdlMusic, TheMusicThreadPlaysTheSongsThroughTheMixer) {
  // SDL2_mixer has a single music stream, so the fixture's own player must let go of it before the
  // thread's player takes it.
  player.reset();
  soundout::setdevicefactory(platform::open_sound_output);
  music::setplayerfactory(platform::open_music_player);
  central::soundcontainer() = std::make_unique<central::TSoundContainer>();
  central::TSoundContainer& sc = *central::soundcontainer();
  ASSERT_EQ(sc.noplayer, 0);
  central::mpthread() = std::make_unique<central::TMPThread>(sc);
  sc.playmusic(false);
  ASSERT_TRUE(within(5000, [&] { return central::mpthread()->watching == 1; }));
  // The song is named without folder or ending here, unlike in the tests that open the file
  // themselves.
  central::mpthread()->playslot1("11", 500, 510, true);
  // Both must hold together: the narration's choice is used up and the thread no longer watches a
  // piece.
  ASSERT_TRUE(within(5000, [&] { return sc.getmusicchoice().empty() && central::mpthread()->watching == 0; }));
  EXPECT_EQ(sc.noplayer, 0);
  EXPECT_EQ(sc.musicvol, 48);
}

}  // namespace
