// The sounds and voices the build generates are complete: every event sound and every
// phrase the voice tables and the Schafkopf rules name is there and readable.
#include <gtest/gtest.h>

#include "core/gtool_speech.h"
#include "core/screader.h"
#include "core/soundout.h"
#include "core/speechlink.h"
#include "platform/sys/files.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/world.h"

namespace {

class GeneratedSound : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::clearspeech();
    central::install(&sound);
    sound.on.gameid = [] { return 6; };
    sound.on.message = [this](const std::string& t) { problems.push_back(t); };
    sound.on.askyesno = [this](const std::string&, const std::string& t) {
      problems.push_back(t);
      return true;
    };
  }
  void TearDown() override { testsupport::clearspeech(); }
  std::vector<std::string> problems;
  testsupport::Sound sound;
};

TEST_F(GeneratedSound, EventSoundsArePlayableWaveFiles) {
  for (const char* name : {"up", "down", "over", "_leg", "_leg2", "_leg3", "_sel", "_zieh", "_zieh2", "_x", "applaus",
                           "applaushigh", "_cleg", "_eleg", "poch"}) {
    soundout::WaveFile f;
    EXPECT_TRUE(f.open(gtool::soundfolder() + name + ".wav")) << name;
    EXPECT_GT(f.samplecount(), 0u) << name;
  }
}

TEST_F(GeneratedSound, VoiceTablesNameOnlyPhrasesThatExist) {
  central::TSCReader reader;
  // The reader has loaded its tables by the end of its constructor. The text after << is evaluated
  // only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  for (int voice = 1; voice <= 6; ++voice)
    for (int code : {24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 35}) EXPECT_GE(reader.count(voice, code), 2) << voice << "." << code;
}

TEST_F(GeneratedSound, EveryVoiceSaysTheSchafkopfCallsInItsOwnVoice) {
  const char* calls[] = {"Weiter", "7Ramsch", "Kontra", "Re", "Sie", "_Wenz", "_Geier", "Bettel", "Sauspiel_", "_Solo",
                         "Tout", "Eichel", "Gras", "Herz", "Schellen", "ich_rufe_", "die_sau_ist_", "rufspiel_",
                         "_sau", "_ass"};
  for (const char* call : calls) {
    std::string previous;
    for (int voice = 1; voice <= 6; ++voice) {
      const std::string path = gtool::voicepathforvoice(call, voice);
      // This has to be an ASSERT: the bytes read below are dereferenced without a further check.
      ASSERT_TRUE(sys::file_exists(path)) << call << " voice " << voice;
      if (voice == 3 || voice == 6) continue;  // they speak with folders 2 and 5
      const auto bytes = sys::read_file(path);
      // Voice 1 is compared with an empty string, voice 2 with 1, 4 with 2 and 5 with 4; the
      // skipped voices leave previous as it was.
      EXPECT_NE(*bytes, previous) << call << ": voice " << voice << " sounds like the one before";
      previous = *bytes;
    }
  }
}

}  // namespace
