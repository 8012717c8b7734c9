#pragma once
// The music thread. Once the game runs, the main thread never drives the music player
// itself: it posts requests here (flags, the volume, the two play slots of the tutorial's
// narration), and the thread serves one of them per pass, 30 ms apart while the tutorial
// runs and 100 ms apart otherwise.
//
// Flags and the volume are atomics; the names and paths pass under a mutex, always stored
// before their flag is set. The thread never opens a dialog: what it has to tell the player
// waits as a notice until the main thread shows it (musicframe).
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/musicplayer.h"

namespace central {

class TSoundContainer;

// Called by the music thread after it posted a notice, so that a main thread waiting for
// window messages takes it at once (set at the start, before the thread runs; none: no call).
void setnoticewaker(void (*waker)());

// A message box the music thread asks the main thread to show: message record `id` with
// `arg` as its first argument.
struct TMusicNotice {
  int id = 0;
  std::string arg;
};

class TMPThread {
 public:
  // What pass() served.
  enum Served {
    none = 0,
    songstopped = 1,
    resumed = 2,
    paused = 3,
    volume = 4,
    secondslot = 5,
    firstslot = 6,
    nextsong = 7,
    newplayer = 8,
    closed = 9,
  };

  // Clears every request and serves `sc`, which must outlive the thread (the container
  // ends a thread still serving it). With run the thread starts at once; without it the
  // caller drives pass() itself.
  explicit TMPThread(TSoundContainer& sc, bool run = true);
  ~TMPThread();
  TMPThread(const TMPThread&) = delete;
  TMPThread& operator=(const TMPThread&) = delete;

  // Asks the thread to end, waits for it and leaves the container. Later calls do nothing.
  void terminate();
  bool running() const { return thread_.joinable(); }

  // Narration requests (main thread): the file name without folder and extension, the
  // range in per mille of its length, and whether to open the file again first.
  void playslot1(const std::string& name, int32_t from, int32_t to, bool reopen);
  void playslot2(const std::string& name, int32_t from, int32_t to, bool reopen);

  // One pass of the thread: serves the first pending request in a fixed order.
  Served pass();

  // Notices for the main thread; the music thread adds, the main thread takes and shows them.
  void postnotice(int id, const std::string& arg);
  std::vector<TMusicNotice> takenotices();
  void shownotices();

  // The file a new player plays (reqnewplayer).
  void setnewfile(const std::string& path);
  std::string getnewfile() const;

  // Requests: set by the main thread (and by the music thread's own work), cleared by the
  // music thread when it serves them.
  std::atomic<uint8_t> reqnext{0};
  std::atomic<uint8_t> reqfirst{0}, reqsecond{0};
  std::atomic<int32_t> reqvolume{-1};  // 0..1000, -1 none
  std::atomic<uint8_t> reqclose{0};
  std::atomic<uint8_t> watching{0};  // a file plays: notice when it stops
  std::atomic<uint8_t> reqpause{0}, reqresume{0};
  std::atomic<uint8_t> reqnewplayer{0};

  // What play slot `index` (0 the first, 1 the second) was last asked to play.
  struct Slot {
    std::string name;
    int32_t from = 0, to = 0;
    bool reopen = false;
  };
  Slot slot(int index) const;

 private:
  void setslot(int index, const std::string& name, int32_t from, int32_t to, bool reopen);
  void execute();
  void replaceplayer();
  void closeplayer();

  TSoundContainer* sc_;
  mutable std::mutex mutex_;  // slots_, newfile_, notices_
  std::array<Slot, 2> slots_;
  std::string newfile_;
  std::vector<TMusicNotice> notices_;
  std::mutex wakemutex_;
  std::condition_variable wake_;
  bool stop_ = false;  // under wakemutex_
  std::thread thread_;
};

// The one music thread of the program: made after the sound container, ended before it.
// The music thread is the world's mpthread() (core/world.h).

// Once a frame on the main thread: the sound container takes the options the music thread
// reads, and the music thread's notices are shown.
void musicframe();

// The message record of a music file that is missing.
inline constexpr int kMissingMusicMessage = 40;

}  // namespace central

namespace music {

// How the program makes its music player. The program installs the real one at start;
// without one no music plays.
void setplayerfactory(PlayerFactory factory);
bool hasplayerfactory();
std::unique_ptr<Player> makeplayer();

}  // namespace music

// The objects declared above live in the world.
#include "core/world.h"
