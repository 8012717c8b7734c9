/*
 * Serves the music player from its own thread, so slow opening and playing never stalls the main
 * thread. The main thread raises atomic flags; execute wakes at intervals and lets pass clear one
 * of them and drive the player through the sound container. Data a flag needs, such as a play slot
 * or the new player's path, is stored under mutex_ before the flag goes up. What the thread has to
 * say comes back as notices, which musicframe shows on the main thread.
 */
#include "core/mpthread.h"

#include <chrono>

#include "core/outside.h"
#include "core/aithread.h"
#include "core/soundcontainer.h"
#include "core/speechlink.h"

namespace central {


TMPThread::TMPThread(TSoundContainer& sc, bool run) : sc_(&sc) {
  // Everything starts cleared before the thread can see it, so that no request posted
  // right after this constructor is lost.
  sc.thread = this;
  if (run) thread_ = std::thread([this] { execute(); });
}

TMPThread::~TMPThread() { terminate(); }

// The join comes before sc_ is cleared because a running pass still uses the container. A second
// call finds no joinable thread and a null sc_, so it changes nothing.
void TMPThread::terminate() {
  {
    std::lock_guard<std::mutex> lock(wakemutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  if (sc_ && sc_->thread == this) sc_->thread = nullptr;
  sc_ = nullptr;
}

void TMPThread::execute() {
  std::unique_lock<std::mutex> lock(wakemutex_);
  while (!stop_) {
    // The lock is open during pass, so terminate can set stop_ while a song loads; its join still
    // waits for that pass to finish.
    lock.unlock();
    pass();
    const bool tutorial = sc_->tutorial_ != 0;
    lock.lock();
    // Only stop_ ends the wait early. A posted request does not wake the thread and is seen after
    // at most one interval.
    wake_.wait_for(lock, std::chrono::milliseconds(tutorial ? 30 : 100), [this] { return stop_; });
  }
}

void TMPThread::setslot(int index, const std::string& name, int32_t from, int32_t to, bool reopen) {
  std::lock_guard<std::mutex> lock(mutex_);
  slots_[static_cast<size_t>(index)] = Slot{name, from, to, reopen};
}

TMPThread::Slot TMPThread::slot(int index) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return slots_[static_cast<size_t>(index)];
}

void TMPThread::playslot1(const std::string& name, int32_t from, int32_t to, bool reopen) {
  setslot(0, name, from, to, reopen);
  // Raised after the slot is filled, so the thread that sees the flag finds the new range. A
  // second request before the pass replaces the first one's slot, and only the later one plays.
  reqfirst = 1;
}

void TMPThread::playslot2(const std::string& name, int32_t from, int32_t to, bool reopen) {
  setslot(1, name, from, to, reopen);
  reqsecond = 1;
}

TMPThread::Served TMPThread::pass() {
  if (!sc_) return none;
  TSoundContainer& sc = *sc_;
  // Each flag is taken and cleared in one step: a request posted while it is served
  // waits for the next pass instead of being lost.
  if (watching && (!sc.player || sc.player->mode() != music::Mode::playing)) {
    // Cleared before songended, so one stop is handled once; starting or resuming a song sets it
    // again.
    watching = 0;
    sc.songended();
    return songstopped;
  }
  // Resume is served ahead of pause, so with both pending the music ends up paused.
  if (reqresume.exchange(0)) {
    if (sc.player && sc.player->mode() == music::Mode::paused) {
      watching = 1;
      sc.player->resume();
    }
    return resumed;
  }
  if (reqpause.exchange(0)) {
    if (sc.player && sc.player->mode() == music::Mode::playing) sc.player->pause();
    return paused;
  }
  // Zero is a real volume, which is why -1 stands for no request.
  if (reqvolume >= 0) {
    const int32_t value = reqvolume.exchange(-1);
    if (value >= 0) sc.setmusicvolume(value);
    return volume;
  }
  // The second slot wins when both are pending; the first follows on the next pass.
  if (reqsecond.exchange(0)) {
    const Slot s = slot(1);
    sc.playfile(s.name, s.from, s.to, s.reopen);
    return secondslot;
  }
  if (reqfirst.exchange(0)) {
    const Slot s = slot(0);
    sc.playfile(s.name, s.from, s.to, s.reopen);
    return firstslot;
  }
  if (reqnext.exchange(0)) {
    sc.nextsong();
    return nextsong;
  }
  if (reqnewplayer.exchange(0)) {
    replaceplayer();
    return newplayer;
  }
  if (reqclose.exchange(0)) {
    closeplayer();
    return closed;
  }
  return none;
}

void TMPThread::replaceplayer() {
  TSoundContainer& sc = *sc_;
  // The old player is destroyed before the next is made, so the two never hold the file together.
  // A failure to make, open or play sets noplayer, after which playmusic returns early.
  sc.player.reset();
  sc.playeropen = 0;
  sc.player = music::makeplayer();
  if (!sc.player || !sc.player->open(getnewfile())) {
    sc.noplayer = 1;
    return;
  }
  sc.playeropen = 1;
  if (!sc.player->play()) {
    sc.noplayer = 1;
    return;
  }
  watching = 1;  // the new player's song repeats like any other
}

void TMPThread::closeplayer() {
  TSoundContainer& sc = *sc_;
  if (!sc.player || !sc.player->close()) return;
  sc.playeropen = 0;  // the next narration must open its file again
  sc.musicclosed = 1;
}

namespace {
std::atomic<void (*)()> g_noticewaker{nullptr};
}

void setnoticewaker(void (*waker)()) { g_noticewaker.store(waker); }

void TMPThread::postnotice(int id, const std::string& arg) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    notices_.push_back(TMusicNotice{id, arg});
  }
  // Called after mutex_ is released, so a waker that leads to takenotices cannot block on it.
  if (void (*waker)() = g_noticewaker.load()) waker();
}

std::vector<TMusicNotice> TMPThread::takenotices() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<TMusicNotice> out;
  out.swap(notices_);
  return out;
}

void TMPThread::shownotices() {
  // The queue is emptied before the first message shows, so the music thread can post more while a
  // box is open.
  for (const TMusicNotice& n : takenotices()) central::sound().showmessage(n.id, n.arg);
}

void TMPThread::setnewfile(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  newfile_ = path;
}

std::string TMPThread::getnewfile() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return newfile_;
}

void TAIThread::execute() {
  value1 = value2 = 0;
  flag1 = flag2 = 0;
}

void musicframe() {
  if (soundcontainer()) soundcontainer()->takesettings();
  if (mpthread()) mpthread()->shownotices();
}

}  // namespace central

namespace music {

namespace {
PlayerFactory g_factory;
}

void setplayerfactory(PlayerFactory factory) { g_factory = std::move(factory); }
bool hasplayerfactory() { return static_cast<bool>(g_factory); }
std::unique_ptr<Player> makeplayer() { return g_factory ? g_factory() : nullptr; }

}  // namespace music
