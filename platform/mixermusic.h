#pragma once
// The music player of the core (platform/sys/musicplayer.h) over SDL2_mixer's music stream: Ogg
// Vorbis (and MP3) files, played whole or between two positions. The mixer has one music
// stream, so one player plays at a time; only the music thread calls it.
#include <memory>

#include "platform/sys/musicplayer.h"

namespace platform {

// Opens the audio device (open_audio) and returns a player over it; nullptr when there is
// no audio device.
std::unique_ptr<music::Player> open_music_player();

}  // namespace platform
