/*
 * Keeps sound buffers that callers fill with PCM, converts them to the mixer's format and plays
 * them on mixer channels. A buffer is created, filled between lock() and unlock(), then played;
 * unlock() marks it dirty, and the next play() that starts it converts the data again. The audio
 * thread counts the bytes it takes in g_taken, and position() scales that count back to the
 * caller's bytes.
 */
#include "platform/sounddevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "platform/audio.h"

namespace platform {
namespace {

namespace res = soundout::result;

// Bytes the mixer has taken of each channel since its sound started (audio thread writes).
constexpr int countedchannels = 64;
// Atomic because the audio thread adds while position() reads; relaxed order is enough, as no
// other data is published through a count.
std::atomic<uint32_t> g_taken[countedchannels];

// Runs as a channel effect that leaves the samples unchanged and only adds up their bytes.
void counttaken(int channel, void* /*stream*/, int len, void* /*udata*/) {
  if (channel >= 0 && channel < countedchannels && len > 0)
    g_taken[channel].fetch_add(static_cast<uint32_t>(len), std::memory_order_relaxed);
}

// Hundredths of a decibel to a linear factor.
double gain(int32_t centibels) { return std::pow(10.0, centibels / 2000.0); }

class SdlOutput final : public soundout::OutputDevice {
 public:
  ~SdlOutput() override {
    while (!buffers_.empty()) releasebuffer(buffers_.begin()->first);
  }

  int32_t setcooperativelevel(int level) override { return level >= 1 && level <= 4 ? res::ok : res::invalidparam; }

  int32_t createbuffer(const soundout::BufferDesc& d, int& id) override {
    if (d.bytes == 0) return res::invalidparam;
    if (d.rate < soundout::minrate || d.rate > soundout::maxrate || d.channels < 1 || d.channels > 2 ||
        (d.bits != 8 && d.bits != 16))
      return res::badformat;
    Buffer b;
    b.desc = d;
    try {
      // Starts as silence: 8-bit PCM is unsigned with its middle at 0x80, 16-bit PCM is signed
      // around 0.
      b.data.assign(d.bytes, d.bits == 8 ? 0x80 : 0);
    } catch (const std::bad_alloc&) {
      // Neither `id` nor the map has changed yet, so a refused buffer leaves no trace.
      return res::outofmemory;
    }
    id = nextid_++;
    buffers_.emplace(id, std::move(b));
    return res::ok;
  }

  void releasebuffer(int id) override {
    auto it = buffers_.find(id);
    if (it == buffers_.end()) return;
    // The chunk points into the buffer's mixed bytes, so the mixer has to let go of it before the
    // erase frees them.
    dropchunk(it->second);
    buffers_.erase(it);
  }

  int32_t lock(int id, uint32_t offset, uint32_t bytes, int flags, uint8_t*& a1, uint32_t& l1, uint8_t*& a2,
               uint32_t& l2) override {
    Buffer* b = find(id);
    if (!b) return res::invalidparam;
    const uint32_t size = static_cast<uint32_t>(b->data.size());
    if (flags & soundout::lockflag::entirebuffer) {
      offset = 0;
      bytes = size;
    }
    if (offset >= size || bytes == 0 || bytes > size) return res::invalidparam;
    a1 = b->data.data() + offset;
    // The first area runs at most to the buffer's end and the rest wraps: with size 1000, offset
    // 800 and 300 bytes, a1 gets 200 bytes at 800 and a2 gets 100 at 0.
    l1 = std::min(bytes, size - offset);
    a2 = l1 < bytes ? b->data.data() : nullptr;
    l2 = bytes - l1;
    b->locked = true;
    return res::ok;
  }

  int32_t unlock(int id) override {
    Buffer* b = find(id);
    if (!b) return res::invalidparam;
    b->locked = false;
    b->dirty = true;
    return res::ok;
  }

  int32_t position(int id, uint32_t& play, uint32_t& write) override {
    Buffer* b = find(id);
    if (!b) return res::invalidparam;
    play = write = 0;
    if (sounding(*b) && !b->mixed.empty()) {
      const uint64_t taken = g_taken[b->channel].load(std::memory_order_relaxed);
      // Scales mixer bytes to the caller's bytes, in 64 bits so that the product fits: with 1000
      // bytes of data and 4000 mixed, 2000 taken give 500.
      uint64_t at = taken * b->data.size() / b->mixed.size();
      at = std::min<uint64_t>(at, b->data.size());
      // Rounds down to a whole frame; the max keeps a blockalign of 0 from dividing by zero.
      at -= at % std::max<uint32_t>(1, b->desc.blockalign);
      play = write = static_cast<uint32_t>(at);
    }
    return res::ok;
  }

  int32_t status(int id, bool& playing) override {
    Buffer* b = find(id);
    if (!b) return res::invalidparam;
    playing = sounding(*b);
    return res::ok;
  }

  int32_t setvolume(int id, int32_t v) override {
    return setcontrol(id, soundout::control::volume, &Buffer::volume, std::clamp<int32_t>(v, -10000, 0));
  }

  int32_t setpan(int id, int32_t p) override {
    return setcontrol(id, soundout::control::pan, &Buffer::pan, std::clamp<int32_t>(p, -10000, 10000));
  }

  // A buffer that still sounds is left alone: `looping` is ignored then, and data unlocked
  // meanwhile stays dirty until the next start.
  int32_t play(int id, bool looping) override {
    Buffer* b = find(id);
    if (!b) return res::invalidparam;
    if (b->locked) return res::invalidcall;
    if (!audio_open()) return res::nodriver;
    if (sounding(*b)) return res::ok;  // goes on from where it is
    if (b->dirty || !b->chunk) {
      const int32_t r = convert(*b);
      if (r != res::ok) return r;
    }
    SDL_LockAudio();  // the counter must see the channel's first bytes
    const int ch = Mix_PlayChannel(-1, b->chunk, looping ? -1 : 0);
    if (ch >= 0) {
      if (ch < countedchannels) {
        // Clears the count of the channel's previous sound. The effect is registered at each start
        // because the mixer drops a channel's effects when its sound ends.
        g_taken[ch].store(0, std::memory_order_relaxed);
        Mix_RegisterEffect(ch, counttaken, nullptr, nullptr);
      }
      b->channel = ch;
      // Still under the lock, so the first samples already have the buffer's volume and pan.
      applymix(*b);
    }
    SDL_UnlockAudio();
    return ch >= 0 ? res::ok : res::allocated;
  }

 private:
  struct Buffer {
    soundout::BufferDesc desc;
    // Keeps its size after createbuffer(), so the areas lock() hands out stay valid until the
    // buffer is released.
    std::vector<uint8_t> data;   // as written by the caller
    std::vector<uint8_t> mixed;  // in the mixer's own format
    // Refers to the bytes of `mixed` without owning them, so it is dropped before `mixed` is
    // replaced or freed.
    Mix_Chunk* chunk = nullptr;
    bool dirty = true;
    bool locked = false;
    // -1 before the first start; afterwards it keeps the last channel even when the sound has
    // ended.
    int channel = -1;
    int32_t volume = 0, pan = 0;
  };

  Buffer* find(int id) {
    auto it = buffers_.find(id);
    return it == buffers_.end() ? nullptr : &it->second;
  }

  // Sets one mix control of a buffer made with it, heard at once if the buffer sounds.
  int32_t setcontrol(int id, unsigned control, int32_t Buffer::*field, int32_t value) {
    Buffer* b = find(id);
    if (!b) return res::invalidparam;
    if (!(b->desc.controls & control)) return res::controlunavail;
    b->*field = value;
    if (sounding(*b)) applymix(*b);
    return res::ok;
  }

  // The mixer gives a channel to another sound once this one ends, so a playing channel counts
  // only while it holds this buffer's chunk.
  static bool sounding(const Buffer& b) {
    return b.chunk && b.channel >= 0 && audio_open() && Mix_Playing(b.channel) && Mix_GetChunk(b.channel) == b.chunk;
  }

  static void dropchunk(Buffer& b) {
    if (!b.chunk) return;
    Mix_FreeChunk(b.chunk);  // halts a channel that still plays it
    b.chunk = nullptr;
    b.channel = -1;
  }

  // Pan lowers the opposite side and leaves the near one full: 10000 gives left 0, right 255. A
  // volume of -2000 is a factor of 0.1, so 13 of 128.
  static void applymix(const Buffer& b) {
    Mix_Volume(b.channel, static_cast<int>(std::lround(MIX_MAX_VOLUME * gain(b.volume))));
    const double left = b.pan > 0 ? gain(-b.pan) : 1.0, right = b.pan < 0 ? gain(b.pan) : 1.0;
    Mix_SetPanning(b.channel, static_cast<Uint8>(std::lround(255 * left)), static_cast<Uint8>(std::lround(255 * right)));
  }

  static int32_t convert(Buffer& b) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels)) return res::nodriver;
    const uint32_t frame = std::max<uint32_t>(1, b.desc.blockalign);
    // Leaves out a broken last frame: 1003 bytes of 16-bit stereo count as 1000.
    const size_t len = b.data.size() - b.data.size() % frame;
    if (len == 0) return res::invalidparam;
    SDL_AudioCVT cvt;
    const SDL_AudioFormat from = b.desc.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    if (SDL_BuildAudioCVT(&cvt, from, static_cast<Uint8>(b.desc.channels), static_cast<int>(b.desc.rate), format,
                          static_cast<Uint8>(channels), freq) < 0)
      return res::badformat;
    // Resampling and widening multiply the data; a sample that would outgrow the cap is refused
    // before anything is allocated for it.
    const double converted = static_cast<double>(len) * (cvt.needed ? cvt.len_ratio : 1.0);
    const double working = static_cast<double>(len) * std::max(1, cvt.len_mult);
    if (converted > static_cast<double>(soundout::maxconvertedbytes) ||
        working > 2.0 * static_cast<double>(soundout::maxconvertedbytes))
      return res::outofmemory;
    // SDL converts in place, so the buffer needs len_mult times the input to hold the largest
    // intermediate step; it is cut to the converted length afterwards.
    std::vector<uint8_t> mixed(len * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(mixed.data(), b.data.data(), len);
    cvt.len = static_cast<int>(len);
    cvt.buf = mixed.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return res::badformat;
    mixed.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len);
    // The old chunk goes only now: it points into the old mixed bytes, and a conversion that
    // failed above leaves both as they were.
    dropchunk(b);
    b.mixed = std::move(mixed);
    b.chunk = Mix_QuickLoad_RAW(b.mixed.data(), static_cast<Uint32>(b.mixed.size()));
    if (!b.chunk) return res::outofmemory;
    // Cleared only on success, so after a failure the next play() converts again.
    b.dirty = false;
    return res::ok;
  }

  std::map<int, Buffer> buffers_;
  int nextid_ = 1;
};

}  // namespace

std::unique_ptr<soundout::OutputDevice> open_sound_output(int deviceid) {
  if (deviceid != 0 || !open_audio()) return nullptr;
  return std::make_unique<SdlOutput>();
}

}  // namespace platform
