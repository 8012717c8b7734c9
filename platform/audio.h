#pragma once
// The audio device, opened through SDL2_mixer (effects play on mixer channels, music on
// its music stream). SDL_AUDIODRIVER=dummy gives a working device with no sound card.
#include <cstdint>
#include <vector>

namespace platform {

// Opens the output at 44100 Hz, 16-bit stereo; false when there is no device.
bool open_audio();
void close_audio();
bool audio_open();

// Plays 16-bit mono PCM at 44100 Hz once on a free channel; -1 when it cannot.
// volume 0..128, pan -100 (left) .. +100 (right).
int play_pcm(const std::vector<int16_t>& samples, int volume, int pan);
// True while the channel still plays.
bool channel_playing(int channel);

}  // namespace platform
