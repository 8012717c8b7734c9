/*
 * Plays one music file at a time through SDL2_mixer and tracks it in milliseconds. open() loads
 * and measures the file, playrange() starts it and notes where to end, and update() compares the
 * mixer's state with those notes. pause(), position() and mode() run update() first, so a range
 * with an early end is cut off when one of them is called, and a caller has to poll.
 */
#include "platform/mixermusic.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio.h"
#include "platform/sys/text.h"

namespace platform {
namespace {

// Zero and below give 0, so the mixer's -1 for an unknown time does not wrap to a huge unsigned
// value; 1.5 s gives 1500.
uint32_t tomillis(double seconds) {
  return seconds > 0 ? static_cast<uint32_t>(std::llround(seconds * 1000.0)) : 0;
}

class SdlMusic final : public music::Player {
 public:
  ~SdlMusic() override { close(); }

  bool open(const std::string& path) override {
    // The previous file goes first, so a failed open leaves no file and the mode notready.
    close();
    if (!audio_open()) return false;
    music_ = Mix_LoadMUS(sys::cp1252_to_utf8(path).c_str());
    if (!music_) return false;
    length_ = tomillis(Mix_MusicDuration(music_));
    mode_ = music::Mode::stopped;
    position_ = 0;
    end_ = length_;
    return true;
  }

  bool close() override {
    if (!music_) return true;
    if (mode_ == music::Mode::playing || mode_ == music::Mode::paused) Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    mode_ = music::Mode::notready;
    length_ = position_ = end_ = 0;
    return true;
  }

  bool play() override { return playrange(0, length_); }

  bool playrange(uint32_t from, uint32_t to) override {
    if (!music_) return false;
    Mix_VolumeMusic(volume_);
    if (Mix_PlayMusic(music_, 0) != 0) return false;
    from = std::min(from, length_);
    // A file that cannot seek plays from its start.
    if (from > 0 && Mix_SetMusicPosition(from / 1000.0) != 0) from = 0;
    mode_ = music::Mode::playing;
    position_ = from;
    // `from` is capped at length_ by now, so the bounds are in order. A `to` before the start
    // becomes the start: of 10000 ms, the range 4000 to 2000 ends at 4000.
    end_ = std::clamp(to, from, length_);
    return true;
  }

  bool pause() override {
    update();
    if (mode_ != music::Mode::playing) return false;
    Mix_PauseMusic();
    mode_ = music::Mode::paused;
    return true;
  }

  bool resume() override {
    if (mode_ != music::Mode::paused) return false;
    Mix_ResumeMusic();
    mode_ = music::Mode::playing;
    return true;
  }

  uint32_t length() override { return length_; }

  uint32_t position() override {
    update();
    return position_;
  }

  music::Mode mode() override {
    update();
    return mode_;
  }

  void setvolume(int value) override {
    // Multiplies before dividing to keep the integer precision: 500 gives 64 of 128. The value is
    // kept because playrange() sets it again at each start.
    volume_ = std::clamp(value, 0, 1000) * MIX_MAX_VOLUME / 1000;
    Mix_VolumeMusic(volume_);
  }

 private:
  // The mixer cannot stop at a position by itself: every look at the player stops a range
  // that has reached its end, and notices a file that played to its end.
  void update() {
    if (mode_ != music::Mode::playing && mode_ != music::Mode::paused) return;
    if (!Mix_PlayingMusic()) {
      mode_ = music::Mode::stopped;
      position_ = end_;
      return;
    }
    const double at = Mix_GetMusicPosition(music_);
    if (at >= 0) position_ = std::min(tomillis(at), length_);
    if (mode_ == music::Mode::playing && end_ < length_ && position_ >= end_) {
      Mix_HaltMusic();
      mode_ = music::Mode::stopped;
      // The look may come late: with end_ at 5000 and the mixer at 5030, the position reported is
      // 5000.
      position_ = end_;
    }
  }

  Mix_Music* music_ = nullptr;
  music::Mode mode_ = music::Mode::notready;
  uint32_t length_ = 0, position_ = 0, end_ = 0;
  int volume_ = MIX_MAX_VOLUME;
};

}  // namespace

std::unique_ptr<music::Player> open_music_player() {
  if (!open_audio()) return nullptr;
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  return std::make_unique<SdlMusic>();
}

}  // namespace platform
