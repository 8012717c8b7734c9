// The music of the sound container: the main thread's requests, and the work the music
// thread does with the player.
#include <algorithm>
#include <cmath>

#include "core/mpthread.h"
#include "core/outside.h"
#include "core/soundcontainer.h"
#include "core/speechlink.h"
#include "platform/sys/files.h"

namespace central {

namespace {


// The song a music title setting 1..10 asks for.
std::string choicename(int setting) {
  // Settings 2..10 give "11".."19"; a setting outside 1..10 gives an empty name. playmusic
  // compares the name with the last choice to see whether the title changed.
  if (setting == 1) return "xx";
  if (setting >= 2 && setting <= 10) return std::to_string(9 + setting);
  return {};
}

std::string musicfolder() { return sys::data_folder() + "music/"; }

}  // namespace

// --- main thread ----------------------------------------------------------------------------

void TSoundContainer::takesettings() {
  // Copies the options into the container's own fields, so the music thread reads those instead of
  // asking the interface. narrating_ can be set only while the tutorial runs.
  central::ISound& sound = central::sound();
  voicelevel_ = sound.voicelevel();
  effectslevel_ = sound.effectslevel();
  musiclevel_ = sound.musiclevel();
  const bool tutorial = sound.tutorial();
  tutorial_ = tutorial;
  narrating_ = tutorial && sound.narrating();
}

// During narration the level is 2 whatever the option says, so pausing and resuming still work for
// a player who has turned music off.
int TSoundContainer::musiclevel() const { return narrating_ ? 2 : musiclevel_.load(); }

void TSoundContainer::post(std::atomic<uint8_t> TMPThread::*flag) {
  if (thread) (thread->*flag) = 1;
}

void TSoundContainer::pausemusic() {
  takesettings();
  if (!noplayer && musiclevel() > 0) post(&TMPThread::reqpause);
}

// Unlike forceresume, this posts nothing while the window is inactive.
void TSoundContainer::resumemusic() {
  takesettings();
  if (musiclevel() > 0 && central::sound().windowactive() && !noplayer) post(&TMPThread::reqresume);
}

void TSoundContainer::forceresume() {
  takesettings();
  if (musiclevel() > 0 && !noplayer) post(&TMPThread::reqresume);
}

void TSoundContainer::setmusicchoice(const std::string& name) {
  {
    std::lock_guard<std::mutex> lock(choicemutex_);
    // The name is stored and the lock released before the flag goes up, so the request never runs
    // ahead of its name.
    musicchoice_ = name;
  }
  post(&TMPThread::reqnext);
}

std::string TSoundContainer::getmusicchoice() const {
  std::lock_guard<std::mutex> lock(choicemutex_);
  return musicchoice_;
}

void TSoundContainer::playmusic(bool force) {
  takesettings();
  if (narrating_ || noplayer) return;
  applyvolumes(false);
  const std::string choice = choicename(central::sound().musicchoice());
  if (musicvol < 1) {
    post(&TMPThread::reqclose);
    return;
  }
  // A close the music thread has not served yet is taken back: the music must start again.
  const bool closing = thread && thread->reqclose.exchange(0);
  // playfile empties the stored choice, so after a narration any named title differs from it and
  // the music starts anew. An unchanged title that was not closed keeps playing unless force is
  // set.
  if (choice != getmusicchoice() || force || musicclosed || closing) setmusicchoice(choice);
  applyvolumes(true);
  // Reset only after the test above, which needs the old value to notice that the music had been
  // closed.
  musicclosed = 0;
}

// --- music thread -------------------------------------------------------------------------

std::string TSoundContainer::trackname(int album, int track) {
  return musicfolder() + std::to_string(album) + std::to_string(track) + ".ogg";
}

// Narration passes whatever the volume or the closed and noplayer marks say; other music needs all
// three in order.
bool TSoundContainer::musicallowed() const {
  if (narrating_) return true;
  return musicvol > 0 && !musicclosed && !noplayer;
}

void TSoundContainer::songended() {
  if (noplayer || musicclosed || musicvol <= 0 || !player) return;
  // A narration range of 200..400 per mille stops well short of the length, so it does not call up
  // the next song.
  if (player->position() < player->length()) return;  // paused, or a narration range ended
  if (!narrating_ && thread) thread->reqnext = 1;
}

void TSoundContainer::nextsong() {
  album = 1;
  track = 2;
  // Tries "12.ogg" in the music folder first and falls back to "11.ogg"; if that is missing too,
  // the main thread gets a notice with its path.
  if (!sys::file_exists(trackname(album, track))) track = 1;
  const std::string path = trackname(album, track);
  if (!sys::file_exists(path)) {
    if (thread) thread->postnotice(kMissingMusicMessage, path);
  } else {
    playerbusy = 1;
    bool ok = player && player->open(path);
    if (ok) {
      playeropen = 1;
      ok = player->play();
    }
    if (ok) {
      if (thread) thread->watching = 1;
    } else if (thread) {
      // The path is stored before the flag, because replaceplayer reads it as soon as the flag is
      // served.
      thread->setnewfile(path);
      thread->reqnewplayer = 1;  // the next pass tries a new player
    }
    playerbusy = 0;
  }
  applyvolumes(true);
}

bool TSoundContainer::playrange(const std::string& path, int from, int to, bool reopen) {
  if (!player) return false;
  // Without reopen the file already open is used and path is not looked at, so a caller changing
  // files must set reopen.
  if (!playeropen || reopen) {
    if (!player->open(path)) return false;
    playeropen = 1;
  }
  const double length = player->length();
  const auto at = [length](int permille) {
    // Per mille become player positions: with a length of 60000, 250 gives 15000. Values outside
    // 0..1000 are clamped to the file's ends.
    return static_cast<uint32_t>(std::nearbyint(length / 1000.0 * std::clamp(permille, 0, 1000)));
  };
  // A paused player goes on from where it stands; from and to are not applied then.
  if (player->mode() == music::Mode::paused) return player->resume();
  if (!player->playrange(at(from), at(to))) return false;
  if (thread) thread->watching = 1;
  return true;
}

void TSoundContainer::playfile(const std::string& name, int from, int to, bool reopen) {
  applyvolumes(true);
  if (!musicallowed()) return;
  playerbusy = 1;
  std::string path = musicfolder() + name + ".ogg";
  // The second name is not checked here; if it is missing as well, opening it has to fail in
  // playrange.
  if (!sys::file_exists(path)) path = musicfolder() + name + ".mp3";
  {
    std::lock_guard<std::mutex> lock(choicemutex_);
    musicchoice_.clear();  // the next playmusic starts the music again
  }
  if (!playrange(path, from, to, reopen)) {
    // Once more with a new player, which has nothing open yet; a second failure stays.
    player = music::makeplayer();
    // Forces the retry to open the file even when reopen is false. If no player could be made,
    // playrange returns false at once.
    playeropen = 0;
    playrange(path, from, to, reopen);
  }
  if (reopen) applyvolumes(true);
  playerbusy = 0;
}

void TSoundContainer::setmusicvolume(int value) {
  if (player) player->setvolume(value);
}

}  // namespace central
