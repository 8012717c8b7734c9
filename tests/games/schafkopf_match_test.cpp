// A seeded Schafkopf match played headless on the real controller, every seat answering with
// the controller's random move: the transcript of every accepted move and of the scores after
// each game is the behaviour signature of the rules, the controller and the random tools. The
// same seed must give the same transcript; a change of the pinned checksum means the game now
// plays differently (the transcript is left in the build folder for comparison).
#include <cstdint>
#include <fstream>

#include "core/gtool.h"
#include "tests/games/schafkopfflow.h"
#include "tests/support/outsidefakes.h"

namespace {

using namespace shkflow;

class SeededMatch : public Flow {
 protected:
  void SetUp() override {
    Flow::SetUp();
    central::TGameHooks hooks = central::gamehooks(central::gidschafkopf);
    hooks.aiturn = [] { gtool::randommove(false); };
    hooks.observemove = [this](int type, int a, int b) {
      transcript += "m" + std::to_string(type) + ":" + std::to_string(gs().akspieler) + ":" + std::to_string(a) +
                    ":" + std::to_string(b) + " ";
    };
    central::registergame(central::gidschafkopf, hooks);
  }

  // Plays `games` games from the seed, the deal going round; the transcript of the match.
  // The deal is reproducible (developer switch and a seat-1 name that begins with the
  // marker): each game's deck comes from that name.
  std::string play(uint32_t seed, int games) {
    transcript.clear();
    testsupport::Switches switches;
    switches.developerswitch = true;
    gtool::gamerandom().seed(seed);
    for (int n = 0; n < games; ++n) {
      central::cg().name[1] = std::string(1, gtool::reproduciblemarker) + "ovi" + std::to_string(seed % 1000 + n);
      newgame(n % 4 + 1);
      if (!finish()) return transcript + "| stuck in game " + std::to_string(n + 1);
      transcript += "\n= " + shk::contractname(block().contract) + " by " + std::to_string(block().declarer) + ":";
      for (int s = 1; s <= 4; ++s) transcript += " " + std::to_string(gs().score[s]);
      transcript += "\n";
    }
    return transcript;
  }

  static uint64_t checksum(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
  }

  std::string transcript;
};

TEST_F(SeededMatch, SeededMatchPlaysTheSameMovesAndScores) {
  const auto match = [this] {
    block().options.kontra = 1;
    block().options.re = 1;
    return play(20261212, 16);
  };
  const std::string first = match();
  {
    std::ofstream out("schafkopf_match_transcript.txt", std::ios::binary);
    out << first;
  }
  EXPECT_EQ(first.find("stuck"), std::string::npos) << first;
  // From a fresh start the same seed plays the same match.
  TearDown();
  SetUp();
  EXPECT_EQ(match(), first);
  EXPECT_EQ(checksum(first), 14695121160691765759u) << "transcript in schafkopf_match_transcript.txt";
}

}  // namespace
