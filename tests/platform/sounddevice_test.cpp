// The sound layer on the real SDL2_mixer output (dummy audio driver in the tests): the
// generated sounds and voices load, play, report their progress and end.
#include <gtest/gtest.h>

#include <functional>

#include "core/soundcontainer.h"
#include "core/soundout.h"
#include "core/speechlink.h"
#include "platform/audio.h"
#include "platform/sounddevice.h"
#include "platform/sys/clock.h"
#include "platform/sys/files.h"
#include "tests/core/soundfixtures.h"
#include "tests/support/world.h"

namespace {

using namespace soundout;

using soundtest::within;

class SdlSound : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::clearspeech();
    setdevicefactory(platform::open_sound_output);
  }
  void TearDown() override {
    // The container's samples play on the output, so they must be gone before the audio closes.
    // Devices and samples local to a test have already been destroyed by then.
    central::soundcontainer().reset();
    soundout::setdevicefactory(nullptr);
    testsupport::clearspeech();
    platform::close_audio();
  }
  static std::string sound(const std::string& name) { return sys::data_folder() + "sound/" + name; }
};

TEST_F(SdlSound, SamplePlaysAdvancesAndEnds) {
  SoundDevice device;
  ASSERT_TRUE(device.valid());
  device.setcooperativelevel(0);
  // The controls are fixed when the sample is made: both are asked for here because volume and pan
  // are both set below.
  SoundFileSample s(device, control::pan | control::volume, 0, sound("applaus.wav"));
  ASSERT_TRUE(s.hasbuffer());
  s.setvol(-600);
  s.setpan(-3000);
  s.play(false);
  EXPECT_TRUE(s.getplaystatus());
  // Play returns before the mixer has fetched any data, so the status is true at once while the
  // cursor may still stand at 0; hence the wait.
  EXPECT_TRUE(within(2000, [&] { return s.getcursorpos() > 0; })) << "the mixer takes the sound";
  EXPECT_LT(s.getcursorpos(), s.size());

  SoundFileSample click(device, control::volume, 0, sound("up.wav"));
  click.play(false);
  EXPECT_TRUE(within(2000, [&] { return !click.getplaystatus(); })) << "a 60 ms click ends";
  // The cursor goes back to 0 at the end, so a 0 alone does not tell a finished sound from one not
  // yet begun; the play status does.
  EXPECT_EQ(click.getcursorpos(), 0u);
}

// Each mix control works only on a buffer made with it; the other one is refused.
TEST_F(SdlSound, ControlsNotAskedForAreRefused) {
  SoundDevice device;
  SoundFileSample volumeonly(device, control::volume, 0, sound("up.wav"));
  ASSERT_TRUE(volumeonly.hasbuffer());
  EXPECT_NO_THROW(volumeonly.setvol(-600));
  try {
    volumeonly.setpan(-3000);
    // FAIL leaves the test function at once, so the half with the pan buffer runs only when this
    // one was refused.
    FAIL() << "pan taken by a buffer without it";
  } catch (const SoundError& e) {
    EXPECT_EQ(e.code(), result::controlunavail);
  }
  SoundFileSample panonly(device, control::pan, 0, sound("up.wav"));
  EXPECT_NO_THROW(panonly.setpan(3000));
  try {
    panonly.setvol(-600);
    FAIL() << "volume taken by a buffer without it";
  } catch (const SoundError& e) {
    EXPECT_EQ(e.code(), result::controlunavail);
  }
}

TEST_F(SdlSound, EightBitStereoAtAnotherRateIsConverted) {
  // Declared before the device and the sample, the folder is destroyed after them and the file
  // outlives its users.
  testsupport::TempDir dir;
  soundtest::Wave w;
  w.bits = 8;
  w.channels = 2;
  w.rate = 11025;
  // Half a second: 5512 frames of 2 bytes, 11024 bytes in all. At 44.1 kHz that is four times the
  // frames at 4 bytes each, 88192 bytes.
  w.frames = 11025 / 2;
  const std::string path = dir.file("s.wav");
  sys::write_file_atomic(path, w.bytes());
  SoundDevice device;
  SoundFileSample s(device, control::pan | control::volume, 0, path);
  ASSERT_TRUE(s.hasbuffer());
  s.play(false);
  EXPECT_TRUE(s.getplaystatus());
  EXPECT_TRUE(within(3000, [&] { return !s.getplaystatus(); }));
}

// Conversion to the mixer's 44.1 kHz 16-bit stereo multiplies an 8 kHz 8-bit mono sample by
// about 22: one whose converted size would pass the cap is refused before it is converted.
TEST_F(SdlSound, ASampleThatWouldOutgrowTheCapWhenConvertedIsRefused) {
  testsupport::TempDir dir;
  soundtest::Wave w;
  w.bits = 8;
  w.rate = soundout::minrate;
  // At one byte a frame, a twentieth of the cap grows by 22.05 (44100 / 8000 for the rate, times 4
  // for the frame size) to about 1.1 times the cap. The file itself stays far below it, so only
  // the converted size can cause the refusal.
  w.frames = static_cast<uint32_t>(soundout::maxconvertedbytes / 20);
  const std::string big = dir.file("big.wav");
  sys::write_file_atomic(big, w.bytes());
  SoundDevice device;
  SoundFileSample s(device, control::volume, 0, big);
  // Loading succeeds; the refusal comes from play, where the conversion takes place.
  ASSERT_TRUE(s.hasbuffer());
  try {
    s.play(false);
    // Unlike FAIL this goes on, so the status check and the smaller sample still run.
    ADD_FAILURE() << "played";
  } catch (const SoundError& e) {
    EXPECT_EQ(e.code(), result::outofmemory);
  }
  EXPECT_FALSE(s.getplaystatus());
  // A tenth of it converts and plays.
  w.frames /= 10;
  // About 0.11 of the cap after conversion. It has its own file name because the refused sample is
  // still alive.
  const std::string small = dir.file("small.wav");
  sys::write_file_atomic(small, w.bytes());
  SoundFileSample ok(device, control::volume, 0, small);
  ok.play(false);
  EXPECT_TRUE(ok.getplaystatus());
}

TEST_F(SdlSound, ContainerPlaysEffectsAndWaitsForAVoice) {
  central::soundcontainer() = std::make_unique<central::TSoundContainer>();
  central::TSoundContainer& sc = *central::soundcontainer();
  ASSERT_EQ(sc.nodsound, 0);
  sc.setvolumes(false);
  sc.playevent(1, 0, 0);
  // After playevent, slot names the entry that was used. The pointer is tested first, as an entry
  // may be empty.
  ASSERT_TRUE(sc.sample[sc.slot] && sc.sample[sc.slot]->hasbuffer());
  EXPECT_TRUE(sc.sample[sc.slot]->getplaystatus());

  std::string text = "Das wird teuer für euch!";
  ASSERT_TRUE(sc.enqueue(sound("5/Das_wird_teuer_fuer_euch.wav"), text, 35, 3));
  // Tick with 0 starts the queued phrase and gives the seat that speaks, or 0 when no one does.
  // With a seat number it answers for that seat alone: 3 gives 3, 2 gives 0.
  EXPECT_EQ(sc.tick(0), 3);
  EXPECT_EQ(sc.tick(3), 3) << "seat 3 speaks";
  EXPECT_EQ(sc.tick(2), 0);
  // Tick is called again and again while waiting, so the phrase's end is noticed by the same call
  // that started it.
  EXPECT_TRUE(within(4000, [&] { return sc.tick(0) == 0; })) << "the phrase ends";
}

}  // namespace
