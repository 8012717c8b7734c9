// The sound output layer over a fake device: samples loaded from wave files, checked device
// calls with readable errors, volume and pan limits.
#include <gtest/gtest.h>

#include "core/soundout.h"
#include "platform/sys/log.h"
#include "tests/core/soundfixtures.h"

namespace {

using namespace soundout;

// Fixture whose tests read what reached the device from the shared state in `fake`: the factory
// hands that same state to each device it opens, so it stays readable whatever the sample or
// device under test does.
class SoundOutput : public testing::Test {
 protected:
  void SetUp() override {
    fake = soundtest::installfake();
    // Reports outlast a single test, so they are emptied here; otherwise a check for a non-empty
    // list could pass on an older entry.
    sys::clear_reports();
  }
  // The factory is global and its closure keeps the fake state alive, so it is reset before the
  // next test.
  void TearDown() override { soundout::setdevicefactory(nullptr); }
  // Writes to the same s.wav each time, so a second call in one test replaces the first file.
  std::string wave(const soundtest::Wave& w) {
    const std::string path = dir.file("s.wav");
    sys::write_file_atomic(path, w.bytes());
    return path;
  }
  std::shared_ptr<soundtest::FakeState> fake;
  testsupport::TempDir dir;
};

TEST_F(SoundOutput, ResultTexts) {
  EXPECT_EQ(resulttext(0), "The request completed successfully.");
  EXPECT_EQ(resulttext(result::badformat), "The specified wave format is not supported.");
  EXPECT_EQ(resulttext(0x12345), "Unrecognized Error");
  EXPECT_EQ(resulttext(-1), "Unrecognized Error");
}

TEST_F(SoundOutput, SampleHandsTheFileFormatAndDataToTheDevice) {
  SoundDevice device;
  ASSERT_TRUE(device.valid());
  soundtest::Wave w;
  w.bits = 8;
  w.channels = 2;
  w.rate = 11025;
  w.frames = 30;
  // 8 bits in 2 channels make 2 bytes a frame, so 11025 frames a second give 22050 bytes a second
  // and 30 frames give 60 bytes.
  SoundFileSample s(device, control::pan | control::volume, 0, wave(w));
  ASSERT_TRUE(s.hasbuffer());
  const soundtest::FakeBuffer& b = fake->last();
  EXPECT_EQ(b.desc.rate, 11025u);
  EXPECT_EQ(b.desc.channels, 2);
  EXPECT_EQ(b.desc.bits, 8);
  EXPECT_EQ(b.desc.blockalign, 2u);
  EXPECT_EQ(b.desc.bytespersec, 22050u);
  EXPECT_EQ(b.desc.bytes, 60u);
  EXPECT_TRUE(b.desc.isstatic);
  EXPECT_EQ(b.desc.controls, control::pan | control::volume);
  EXPECT_FALSE(b.locked);
  ASSERT_EQ(b.data.size(), 60u);
  EXPECT_EQ(b.data[0], 0x11);
  // The data counts up from 0x11, so the last byte shows that the copy reached the end of the
  // buffer.
  EXPECT_EQ(b.data[59], 0x11 + 59);
  EXPECT_EQ(s.size(), 60u);
}

TEST_F(SoundOutput, UnreadableFileGivesASilentSampleThatCannotPlay) {
  SoundDevice device;
  soundtest::Wave w;
  // Makes the RIFF size one byte larger than the body, while the other fields stay correct.
  w.riffdelta = 1;
  SoundFileSample s(device, control::volume, 0, wave(w));
  EXPECT_FALSE(s.hasbuffer());
  EXPECT_TRUE(fake->buffers.empty());
  ASSERT_FALSE(sys::recent_reports().empty());
  EXPECT_NE(sys::recent_reports().back().find("s.wav"), std::string::npos);
  try {
    s.play(false);
    FAIL() << "played a sample without a buffer";
  } catch (const SoundError& e) {
    EXPECT_EQ(e.code(), result::invalidcall);
  }
}

TEST_F(SoundOutput, FailingCallRaisesErrorNamingClassAndOperation) {
  SoundDevice device;
  SoundFileSample s(device, control::volume, 0, wave(soundtest::Wave{}));
  // Set after the sample is built, so only the call under test meets the failure.
  fake->fail["volume"] = result::controlunavail;
  try {
    s.setvol(-100);
    FAIL() << "no error";
  } catch (const SoundError& e) {
    EXPECT_EQ(std::string(e.what()),
              "SoundFileSample.SetVol:\rThe control (volume, pan, and so forth) requested by the caller is not available.");
    EXPECT_EQ(e.code(), result::controlunavail);
  }
  // A code without a text of its own still yields the class and operation, followed by the
  // fallback text.
  fake->fail["play"] = 0x7777;
  try {
    s.play(false);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()), "SoundFileSample.Play:\rUnrecognized Error");
  }
}

TEST_F(SoundOutput, VolumeAndPanAreClampedToTheirRanges) {
  SoundDevice device;
  SoundFileSample s(device, control::volume | control::pan, 0, wave(soundtest::Wave{}));
  // Volume is held to -10000..0, so 100 arrives as 0. The fake starts at volume 1, which no row
  // expects, so an omitted call would show.
  const std::pair<int32_t, int32_t> volumes[] = {{100, 0}, {0, 0}, {-2500, -2500}, {-10000, -10000}, {-20000, -10000}};
  for (auto [in, out] : volumes) {
    s.setvol(in);
    EXPECT_EQ(fake->last().volume, out) << in;
  }
  const std::pair<int32_t, int32_t> pans[] = {{-20000, -10000}, {-1200, -1200}, {10000, 10000}, {10001, 10000}};
  for (auto [in, out] : pans) {
    s.setpan(in);
    EXPECT_EQ(fake->last().pan, out) << in;
  }
}

TEST_F(SoundOutput, BufferGoesBackToTheDeviceWithTheSample) {
  SoundDevice device;
  int id = 0;
  {
    SoundFileSample s(device, 0, 0, wave(soundtest::Wave{}));
    // The id is noted while the sample lives, because releasing erases the map entry.
    id = fake->buffers.begin()->first;
  }
  EXPECT_TRUE(fake->buffers.empty());
  // Comparing the whole list also catches a second release.
  EXPECT_EQ(fake->released, std::vector<int>{id});
}

TEST_F(SoundOutput, DeviceWithoutFactoryOrFailingToOpenIsNotValid) {
  soundout::setdevicefactory(nullptr);
  EXPECT_FALSE(SoundDevice().valid());
  soundout::setdevicefactory([](int) -> std::unique_ptr<OutputDevice> { return nullptr; });
  SoundDevice none;
  EXPECT_FALSE(none.valid());
  EXPECT_THROW(none.setcooperativelevel(0), SoundError);
  // An exception from the factory must not leave the constructor; it ends in an invalid device,
  // like a null result.
  soundout::setdevicefactory([](int) -> std::unique_ptr<OutputDevice> { throw std::runtime_error("no card"); });
  EXPECT_FALSE(SoundDevice().valid());
}

TEST_F(SoundOutput, CooperativeLevelIndexMapsToTheDeviceLevels) {
  SoundDevice device;
  // Index and level differ at the ends: 0 gives 3 and 3 gives 4.
  const std::pair<int, int> levels[] = {{0, 3}, {1, 1}, {2, 2}, {3, 4}};
  for (auto [index, level] : levels) {
    device.setcooperativelevel(index);
    EXPECT_EQ(fake->cooplevel, level);
  }
  EXPECT_THROW(device.setcooperativelevel(4), sys::RangeError);
}

}  // namespace
