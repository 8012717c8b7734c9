// The music: the main thread's requests, the music thread's passes over a fake player, the
// songs it picks, the narration ranges, and the thread itself running against the main
// thread (this file is also built with ThreadSanitizer, see tests/tsan/).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/aithread.h"
#include "core/mpthread.h"
#include "core/soundcontainer.h"
#include "core/speechlink.h"
#include "tests/core/soundfixtures.h"
#include "tests/support/outsidefakes.h"
#include "tests/support/world.h"

namespace {

using central::TMPThread;
using central::TSoundContainer;
using music::Mode;

// What the fake players did, shared by every player the factory makes. Both threads use
// it, so everything goes through the lock.
struct PlayerLog {
  std::mutex m;
  std::vector<std::string> calls;  // "open <file name>", "play", "range 5000 10000", ...
  std::map<std::string, uint32_t> lengths;  // by file name; 20 s when not given
  bool failopen = false, failplay = false;
  int made = 0;
  Mode mode = Mode::notready;
  uint32_t position = 0, length = 0, end = 0;
  int volume = -1;

  void add(const std::string& call) {
    std::lock_guard<std::mutex> lock(m);
    calls.push_back(call);
  }
  std::vector<std::string> take() {
    std::lock_guard<std::mutex> lock(m);
    std::vector<std::string> out;
    out.swap(calls);
    return out;
  }
  // The playing song reaches its end position and stops.
  void finish() {
    std::lock_guard<std::mutex> lock(m);
    position = end;
    mode = Mode::stopped;
  }
  Mode currentmode() {
    std::lock_guard<std::mutex> lock(m);
    return mode;
  }
  int currentvolume() {
    std::lock_guard<std::mutex> lock(m);
    return volume;
  }
};

std::string basename(const std::string& path) { return path.substr(path.rfind('/') + 1); }

class FakePlayer : public music::Player {
 public:
  explicit FakePlayer(std::shared_ptr<PlayerLog> log) : log_(std::move(log)) {}
  bool open(const std::string& path) override {
    log_->add("open " + basename(path));
    std::lock_guard<std::mutex> lock(log_->m);
    if (log_->failopen || !sys::file_exists(path)) return false;
    const auto it = log_->lengths.find(basename(path));
    log_->length = it == log_->lengths.end() ? 20000 : it->second;
    log_->mode = Mode::stopped;
    log_->position = 0;
    return true;
  }
  bool close() override { return logmode("close", Mode::notready); }
  bool play() override {
    log_->add("play");
    return start(0, length());
  }
  bool playrange(uint32_t from, uint32_t to) override {
    log_->add("range " + std::to_string(from) + " " + std::to_string(to));
    return start(from, to);
  }
  bool pause() override { return logmode("pause", Mode::paused); }
  bool resume() override { return logmode("resume", Mode::playing); }
  uint32_t length() override {
    std::lock_guard<std::mutex> lock(log_->m);
    return log_->mode == Mode::notready ? 0 : log_->length;
  }
  uint32_t position() override {
    std::lock_guard<std::mutex> lock(log_->m);
    return log_->position;
  }
  Mode mode() override { return log_->currentmode(); }
  void setvolume(int value) override {
    std::lock_guard<std::mutex> lock(log_->m);
    log_->volume = value;
  }

 private:
  // Logs the call and puts the player into mode m.
  bool logmode(const char* what, Mode m) {
    log_->add(what);
    std::lock_guard<std::mutex> lock(log_->m);
    log_->mode = m;
    return true;
  }
  bool start(uint32_t from, uint32_t to) {
    std::lock_guard<std::mutex> lock(log_->m);
    if (log_->failplay || log_->mode == Mode::notready) return false;
    log_->mode = Mode::playing;
    log_->position = from;
    log_->end = to;
    return true;
  }
  std::shared_ptr<PlayerLog> log_;
};

using Calls = std::vector<std::string>;

// A sound container with a fake player and a music thread the test drives pass by pass.
class Music : public testing::Test {
 protected:
  void SetUp() override {
    soundtest::installfake();
    testsupport::clearspeech();
    central::install(&sound);
    sound.on.musiclevel = [this] { return level; };
    sound.on.tutorial = [this] { return tutorial; };
    sound.on.narrating = [this] { return narrating; };
    sound.on.windowactive = [this] { return active; };
    sound.on.showmessage = [this](int id, const std::string& arg) {
      shown.push_back(std::to_string(id) + " " + basename(arg));
    };
    music::setplayerfactory([log = log] {
      {
        std::lock_guard<std::mutex> lock(log->m);
        ++log->made;
      }
      return std::make_unique<FakePlayer>(log);
    });
    sc = std::make_unique<TSoundContainer>();
  }
  void TearDown() override {
    central::mpthread().reset();
    sc.reset();
    music::setplayerfactory(nullptr);
    testsupport::clearspeech();
    soundout::setdevicefactory(nullptr);
  }

  // The music folder's songs; the file contents do not matter to the fake player.
  void song(const std::string& name) {
    sys::make_dirs(sys::data_folder() + "music");
    sys::write_file_atomic(sys::data_folder() + "music/" + name, "ogg");
  }
  void unsong(const std::string& name) { std::remove((sys::data_folder() + "music/" + name).c_str()); }
  // Passes until nothing is pending; answers what each served.
  std::vector<TMPThread::Served> drain(TMPThread& t) {
    std::vector<TMPThread::Served> served;
    for (int i = 0; i < 20; ++i) {
      const TMPThread::Served s = t.pass();
      if (s == TMPThread::none) break;
      served.push_back(s);
    }
    return served;
  }

  soundtest::DataFolder data;
  std::shared_ptr<PlayerLog> log = std::make_shared<PlayerLog>();
  std::unique_ptr<TSoundContainer> sc;
  int level = 1;
  bool tutorial = false, narrating = false, active = true;
  std::vector<std::string> shown;
  testsupport::Sound sound;
};

TEST_F(Music, LevelOneGivesVolume48AndLevelSixClosesThePlayer) {
  song("12.ogg");
  TMPThread t(*sc, false);
  sc->playmusic(false);
  EXPECT_EQ(sc->musicvol, 48) << "not 100: music stays under the voices";
  EXPECT_EQ(drain(t), (std::vector{TMPThread::volume, TMPThread::nextsong, TMPThread::volume}));
  EXPECT_EQ(log->currentvolume(), 480);
  EXPECT_EQ(log->take(), (Calls{"open 12.ogg", "play"}));

  level = 6;
  sc->playmusic(false);
  EXPECT_EQ(sc->musicvol, 0);
  EXPECT_EQ(drain(t), (std::vector{TMPThread::closed, TMPThread::songstopped}));
  EXPECT_EQ(log->take(), (Calls{"close"}));
  EXPECT_EQ(sc->musicclosed, 1);
  EXPECT_FALSE(sc->musicallowed());

  // Louder again: the closed player gets a new song.
  level = 3;
  sc->playmusic(false);
  EXPECT_EQ(sc->musicclosed, 0);
  EXPECT_EQ(drain(t), (std::vector{TMPThread::volume, TMPThread::nextsong, TMPThread::volume}));
  EXPECT_EQ(log->currentvolume(), 240);
  EXPECT_EQ(log->take(), (Calls{"open 12.ogg", "play"}));
}

TEST_F(Music, ACloseNotYetServedIsTakenBackWhenTheMusicComesBack) {
  song("12.ogg");
  TMPThread t(*sc, false);
  sc->playmusic(false);
  drain(t);
  log->take();
  level = 6;
  sc->playmusic(false);
  level = 1;
  sc->playmusic(false);  // before the thread saw the close
  EXPECT_EQ(t.reqclose, 0);
  EXPECT_EQ(drain(t), (std::vector{TMPThread::volume, TMPThread::nextsong, TMPThread::volume}));
  EXPECT_EQ(log->take(), (Calls{"open 12.ogg", "play"}));
}

TEST_F(Music, TheSameChoiceStartsNoNewSongUnlessForced) {
  song("12.ogg");
  TMPThread t(*sc, false);
  sc->playmusic(false);
  drain(t);
  log->take();
  sc->playmusic(false);
  EXPECT_EQ(drain(t), (std::vector{TMPThread::volume}));
  EXPECT_EQ(log->take(), Calls{});
  sc->playmusic(true);
  EXPECT_EQ(drain(t), (std::vector{TMPThread::volume, TMPThread::nextsong, TMPThread::volume}));
  EXPECT_EQ(log->take(), (Calls{"open 12.ogg", "play"}));
}

TEST_F(Music, SongsFallBackTo11AndNeitherGivesMessage40EachTime) {
  TMPThread t(*sc, false);
  // Both there: 12.ogg.
  song("11.ogg");
  song("12.ogg");
  sc->setmusicchoice("xx");
  drain(t);
  EXPECT_EQ(log->take(), (Calls{"open 12.ogg", "play"}));

  // Only 11.ogg: every song is 11.ogg, again when it ends.
  unsong("12.ogg");
  sc->setmusicchoice("xx");
  drain(t);
  EXPECT_EQ(log->take(), (Calls{"open 11.ogg", "play"}));
  log->finish();
  EXPECT_EQ(drain(t), (std::vector{TMPThread::songstopped, TMPThread::nextsong, TMPThread::volume}));
  EXPECT_EQ(log->take(), (Calls{"open 11.ogg", "play"}));

  // Neither: a notice for each request, shown on the main thread only.
  unsong("11.ogg");
  for (int i = 0; i < 2; ++i) {
    sc->setmusicchoice("xx");
    drain(t);
  }
  EXPECT_EQ(log->take(), Calls{});
  EXPECT_TRUE(shown.empty()) << "the music thread opens no dialog";
  t.shownotices();
  EXPECT_EQ(shown, (std::vector<std::string>{"40 11.ogg", "40 11.ogg"}));
  t.shownotices();
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(Music, NarrationRangesArePerMilleOfTheFile) {
  song("schafkopf.ogg");
  struct Case {
    uint32_t length;
    int from, to;
    const char* range;
  };
  const Case cases[] = {
      {20000, 250, 500, "range 5000 10000"},
      {20000, 0, 1000, "range 0 20000"},
      {3001, 333, 667, "range 999 2002"},     // 999.333 and 2001.667 rounded
      {20000, -5, 1200, "range 0 20000"},     // outside the file: kept to it
  };
  TMPThread t(*sc, false);
  for (const Case& c : cases) {
    {
      std::lock_guard<std::mutex> lock(log->m);
      log->lengths["schafkopf.ogg"] = c.length;
    }
    t.playslot1("schafkopf", c.from, c.to, true);
    EXPECT_EQ(drain(t), (std::vector{TMPThread::firstslot, TMPThread::volume}));
    EXPECT_EQ(log->take(), (Calls{"open schafkopf.ogg", c.range})) << c.from << ".." << c.to;
  }
}

TEST_F(Music, SlotTwoPostedWithSlotOneIsPlayedFirst) {
  song("a.ogg");
  song("b.ogg");
  TMPThread t(*sc, false);
  t.playslot1("a", 0, 500, true);
  t.playslot2("b", 500, 1000, true);
  EXPECT_EQ(t.pass(), TMPThread::secondslot);
  EXPECT_EQ(log->take(), (Calls{"open b.ogg", "range 10000 20000"}));
  EXPECT_EQ(t.pass(), TMPThread::volume);
  EXPECT_EQ(t.pass(), TMPThread::firstslot);
  EXPECT_EQ(log->take(), (Calls{"open a.ogg", "range 0 10000"}));
  // A slot posted twice before the thread sees it plays once, with the later values.
  t.playslot1("a", 0, 100, false);
  t.playslot1("b", 0, 200, true);
  EXPECT_EQ(drain(t), (std::vector{TMPThread::volume, TMPThread::firstslot, TMPThread::volume}));
  EXPECT_EQ(log->take(), (Calls{"open b.ogg", "range 0 4000"}));
  EXPECT_EQ(sc->getmusicchoice(), "") << "a narration makes the next playmusic start the music again";
}

TEST_F(Music, NarrationPlaysAtLevelTwoWhenMusicIsOffAndNeverChainsASong) {
  song("12.ogg");
  song("tut.ogg");
  level = 6;
  TMPThread t(*sc, false);
  sc->playmusic(false);
  drain(t);
  log->take();
  EXPECT_FALSE(sc->musicallowed());

  tutorial = narrating = true;
  sc->takesettings();
  t.playslot1("tut", 0, 1000, true);
  drain(t);
  EXPECT_EQ(log->take(), (Calls{"open tut.ogg", "range 0 20000"}));
  EXPECT_EQ(log->currentvolume(), 370) << "level 2 while narrating";
  sc->playmusic(true);  // the narration keeps the player to itself
  EXPECT_EQ(t.reqnext, 0);

  log->finish();  // the narration reached the end of its file
  EXPECT_EQ(drain(t), (std::vector{TMPThread::songstopped}));
  EXPECT_EQ(log->take(), Calls{});
}

TEST_F(Music, AFinishedRangeOrAPauseStartsNoNextSong) {
  song("12.ogg");
  song("tut.ogg");
  TMPThread t(*sc, false);
  t.playslot1("tut", 100, 400, true);
  drain(t);
  log->take();
  log->finish();  // stops at 8000 of 20000
  EXPECT_EQ(drain(t), (std::vector{TMPThread::songstopped}));
  EXPECT_EQ(log->take(), Calls{});

  sc->playmusic(false);
  drain(t);
  log->take();
  sc->pausemusic();
  EXPECT_EQ(drain(t), (std::vector{TMPThread::paused, TMPThread::songstopped}));
  EXPECT_EQ(log->take(), (Calls{"pause"}));
  active = false;
  sc->resumemusic();
  EXPECT_EQ(drain(t), std::vector<TMPThread::Served>{}) << "not while the window is inactive";
  sc->forceresume();
  EXPECT_EQ(drain(t), (std::vector{TMPThread::resumed}));
  EXPECT_EQ(log->take(), (Calls{"resume"}));
  EXPECT_EQ(t.watching, 1);
}

TEST_F(Music, AFailingPlayerIsReplacedOnceAndThenTheSoundStaysOff) {
  song("12.ogg");
  TMPThread t(*sc, false);
  {
    std::lock_guard<std::mutex> lock(log->m);
    log->failplay = true;
  }
  sc->setmusicchoice("xx");
  EXPECT_EQ(t.pass(), TMPThread::nextsong);
  EXPECT_EQ(t.reqnewplayer, 1);
  EXPECT_EQ(t.getnewfile(), sys::data_folder() + "music/12.ogg");
  {
    std::lock_guard<std::mutex> lock(log->m);
    log->failplay = false;
  }
  EXPECT_EQ(drain(t), (std::vector{TMPThread::volume, TMPThread::newplayer}));
  EXPECT_EQ(log->made, 2);
  EXPECT_EQ(log->currentmode(), Mode::playing);
  EXPECT_EQ(t.watching, 1) << "the new player's song repeats too";
  EXPECT_EQ(sc->noplayer, 0);

  {
    std::lock_guard<std::mutex> lock(log->m);
    log->failopen = true;
  }
  sc->setmusicchoice("xx");
  drain(t);
  EXPECT_EQ(sc->noplayer, 1);
  sc->setvolumes(true);
  sc->playmusic(true);
  sc->pausemusic();
  EXPECT_EQ(drain(t), std::vector<TMPThread::Served>{});
}

TEST_F(Music, WithoutAFactoryThereIsNoPlayerAndTheEffectsStay) {
  sc.reset();
  music::setplayerfactory(nullptr);
  TSoundContainer plain;
  EXPECT_EQ(plain.player, nullptr);
  EXPECT_EQ(plain.noplayer, 0);
  music::setplayerfactory([] { return nullptr; });
  TSoundContainer broken;
  EXPECT_EQ(broken.noplayer, 1);
}

TEST_F(Music, TheJobRecordStartsCleared) {
  central::TAIThread job;
  job.value1 = job.value2 = job.value3 = 7;
  job.flag1 = job.flag2 = 1;
  job.execute();
  EXPECT_EQ(job.value1 + job.value2 + job.flag1 + job.flag2, 0);
  EXPECT_EQ(job.value3, 7);
}

// The thread on its own, against requests from this thread. Under ThreadSanitizer this is
// the race check of everything the two threads share.
TEST_F(Music, TheRunningThreadServesRequestsFromTheMainThread) {
  song("12.ogg");
  song("tut.ogg");
  const auto waitfor = [](const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      if (done()) return true;
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  const auto called = [this](const std::string& call) {
    return [this, call] {
      std::lock_guard<std::mutex> lock(log->m);
      for (const std::string& c : log->calls)
        if (c == call) return true;
      return false;
    };
  };
  // A notice of the thread wakes the main thread's wait for window messages.
  static std::atomic<int> wakes;
  wakes = 0;
  central::setnoticewaker([] { ++wakes; });
  central::mpthread() = std::make_unique<TMPThread>(*sc);
  TMPThread& t = *central::mpthread();
  ASSERT_TRUE(t.running());

  sc->playmusic(false);
  ASSERT_TRUE(waitfor(called("open 12.ogg")));
  ASSERT_TRUE(waitfor([&] { return log->currentvolume() == 480; }));

  // The song ends: the thread notices it and plays it again.
  ASSERT_TRUE(waitfor([&] { return log->currentmode() == Mode::playing; }));
  log->take();
  log->finish();
  ASSERT_TRUE(waitfor(called("play")));

  // Requests in quick succession while the thread runs.
  for (int i = 0; i < 50; ++i) {
    level = 1 + i % 5;
    sc->setvolumes(true);
    sc->takesettings();
    central::musicframe();
    if (i % 10 == 0) t.playslot2("tut", 0, 500, true);
    if (i % 7 == 0) sc->pausemusic();
    if (i % 7 == 3) sc->resumemusic();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  level = 2;
  sc->setvolumes(true);
  ASSERT_TRUE(waitfor([&] { return log->currentvolume() == 370; }));
  log->take();
  t.playslot2("tut", 0, 500, true);
  ASSERT_TRUE(waitfor(called("range 0 10000")));

  unsong("12.ogg");
  sc->setmusicchoice("xx");
  ASSERT_TRUE(waitfor([&] { return !t.takenotices().empty(); }));
  // The thread wakes the main thread after it has posted the notice, so the
  // wake may come a moment after the notice is seen.
  EXPECT_TRUE(waitfor([&] { return wakes.load() >= 1; }));
  central::setnoticewaker(nullptr);

  central::mpthread().reset();
  EXPECT_EQ(sc->thread, nullptr);
}

TEST_F(Music, TheContainerEndsAThreadStillServingIt) {
  TMPThread t(*sc);
  ASSERT_TRUE(t.running());
  sc.reset();
  EXPECT_FALSE(t.running());
  EXPECT_EQ(t.pass(), TMPThread::none);
}

}  // namespace
