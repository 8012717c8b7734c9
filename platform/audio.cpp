/*
 * Plays mono 16-bit samples on SDL_mixer channels, keeping each sound's chunk and stereo buffer
 * under its channel number until that channel is reused or audio closes.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>

namespace platform {
namespace {

bool g_open = false;
// Chunks stay alive while their channel plays; freed when the channel is reused.
std::map<int, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> g_chunks;
// Mix_QuickLoad_RAW does not copy its samples, so the chunk in g_chunks points into the buffer
// held here.
std::map<int, std::vector<Uint8>> g_buffers;

}  // namespace

bool open_audio() {
  if (g_open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(32);
  g_open = true;
  return true;
}

void close_audio() {
  if (!g_open) return;
  // Halting comes first so that the mixer no longer reads the buffers when they are freed.
  Mix_HaltChannel(-1);
  g_chunks.clear();
  g_buffers.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

bool audio_open() { return g_open; }

int play_pcm(const std::vector<int16_t>& samples, int volume, int pan) {
  if (!g_open || samples.empty()) return -1;
  // The device runs in stereo: duplicate the mono samples.
  std::vector<Uint8> buf(samples.size() * 4);
  auto* out = reinterpret_cast<int16_t*>(buf.data());
  for (size_t i = 0; i < samples.size(); ++i) out[2 * i] = out[2 * i + 1] = samples[i];
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(buf.data(), static_cast<Uint32>(buf.size()));
  if (!chunk) return -1;
  // Mix_VolumeChunk takes a negative volume as a mere query, so it is raised to 0.
  Mix_VolumeChunk(chunk, volume < 0 ? 0 : (volume > 128 ? 128 : volume));
  const int ch = Mix_PlayChannel(-1, chunk, 0);
  if (ch < 0) {
    Mix_FreeChunk(chunk);
    return -1;
  }
  const int p = pan < -100 ? -100 : (pan > 100 ? 100 : pan);
  const auto right = static_cast<Uint8>(127 + p * 128 / 100 > 255 ? 255 : 127 + p * 128 / 100);
  Mix_SetPanning(ch, static_cast<Uint8>(254 - right), right);
  g_chunks.erase(ch);
  // Moving the vector keeps its heap block, so the playing chunk's pointer stays valid.
  g_buffers[ch] = std::move(buf);
  g_chunks.emplace(ch, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>(chunk, Mix_FreeChunk));
  return ch;
}

// Mix_Playing(-1) counts all playing channels, so play_pcm's failure value must be ruled out
// first.
bool channel_playing(int channel) { return g_open && channel >= 0 && Mix_Playing(channel) != 0; }

}  // namespace platform
