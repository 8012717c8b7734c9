#pragma once
// The music player as the game core sees it: one file open at a time, played whole or
// between two positions, paused and resumed, with its length, position, mode and volume.
// The core never talks to an audio library itself; the program installs a real player at
// start (platform/), tests install a fake one. Header only, like platform/sys/audiodevice.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace music {

enum class Mode {
  notready,  // no file open
  stopped,   // open, not playing (never started, ended, or reached its end position)
  playing,
  paused,
};

class Player {
 public:
  virtual ~Player() = default;
  // Opens a file (closing the one before); false when it cannot be read or decoded.
  virtual bool open(const std::string& path) = 0;
  // Closes the file; false when that fails.
  virtual bool close() = 0;
  // Plays the open file from its start to its end.
  virtual bool play() = 0;
  // Plays the open file from `from` to `to` milliseconds; it stops at `to` with its position
  // there.
  virtual bool playrange(uint32_t from, uint32_t to) = 0;
  virtual bool pause() = 0;
  virtual bool resume() = 0;
  // Length and position of the open file in milliseconds (0 with none open).
  virtual uint32_t length() = 0;
  virtual uint32_t position() = 0;
  virtual Mode mode() = 0;
  // Volume 0..1000.
  virtual void setvolume(int value) = 0;
};

// Makes a player; nullptr when the program has none. Called on the main thread when the
// sound container is made, and on the music thread when a failed player is replaced.
using PlayerFactory = std::function<std::unique_ptr<Player>()>;

}  // namespace music
