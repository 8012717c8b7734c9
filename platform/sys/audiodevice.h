#pragma once
// The sound output device as the game core sees it: static buffers of PCM data with volume
// and pan, played once or looping, with a play state and a cursor. The core never talks to
// an audio library itself; the program installs a real device at start (platform/), and
// tests install a fake one. Header only, so the platform layer can implement it without
// linking the core.
#include <cstdint>
#include <functional>
#include <memory>

namespace soundout {

// Result codes of every device call: 0 is success. The failures use the numbering that
// resulttext() (soundout.h) knows; a device reports whichever fits best.
namespace result {
constexpr int32_t ok = 0;
constexpr int32_t notsupported = static_cast<int32_t>(0x80004001u);
constexpr int32_t nointerface = static_cast<int32_t>(0x80004002u);
constexpr int32_t generic = static_cast<int32_t>(0x80004005u);
constexpr int32_t noaggregation = static_cast<int32_t>(0x80040110u);
constexpr int32_t outofmemory = static_cast<int32_t>(0x8007000Eu);
constexpr int32_t invalidparam = static_cast<int32_t>(0x80070057u);
constexpr int32_t allocated = static_cast<int32_t>(0x8878000Au);
constexpr int32_t controlunavail = static_cast<int32_t>(0x8878001Eu);
constexpr int32_t invalidcall = static_cast<int32_t>(0x88780032u);
constexpr int32_t prioritylevelneeded = static_cast<int32_t>(0x88780046u);
constexpr int32_t badformat = static_cast<int32_t>(0x88780064u);
constexpr int32_t nodriver = static_cast<int32_t>(0x88780078u);
constexpr int32_t alreadyinitialized = static_cast<int32_t>(0x88780082u);
constexpr int32_t bufferlost = static_cast<int32_t>(0x88780096u);
constexpr int32_t otherapphasprio = static_cast<int32_t>(0x887800A0u);
constexpr int32_t uninitialized = static_cast<int32_t>(0x887800AAu);
}  // namespace result

// The sample rates a buffer (and a wave file) may have; the device resamples to its own rate,
// so a rate far below these would multiply the data.
inline constexpr uint32_t minrate = 8000, maxrate = 192000;
// The most bytes a buffer may take once the device has converted it to its own format.
inline constexpr uint64_t maxconvertedbytes = 64u << 20;

// Control bits of a buffer (bit 0 sticky focus, 1 frequency, 2 pan, 3 volume, 4 3-D).
namespace control {
constexpr unsigned stickyfocus = 1u << 0;
constexpr unsigned frequency = 1u << 1;
constexpr unsigned pan = 1u << 2;
constexpr unsigned volume = 1u << 3;
constexpr unsigned threed = 1u << 4;
}  // namespace control

// What a buffer holds: PCM with this rate, channel count and sample width, `bytes` long.
struct BufferDesc {
  uint32_t rate = 0;
  int channels = 0;
  int bits = 0;
  uint32_t blockalign = 0;   // bits / 8 x channels
  uint32_t bytespersec = 0;  // rate x blockalign
  uint32_t bytes = 0;
  unsigned controls = 0;     // control bits above
  bool isstatic = false;     // filled once, played many times
};

// Lock flags: none, from the write cursor, the entire buffer, both.
namespace lockflag {
constexpr int fromwritecursor = 1;
constexpr int entirebuffer = 2;
}  // namespace lockflag

class OutputDevice {
 public:
  virtual ~OutputDevice() = default;

  // Cooperation with other programs: 1 normal, 2 priority, 3 exclusive, 4 write-primary.
  virtual int32_t setcooperativelevel(int level) = 0;

  // Makes a buffer; `id` names it in every later call.
  virtual int32_t createbuffer(const BufferDesc& desc, int& id) = 0;
  // Stops and forgets a buffer; unknown ids are ignored.
  virtual void releasebuffer(int id) = 0;

  // Gives write access to `bytes` bytes from `offset` (a ring: the second area is the part
  // that wraps to the start, empty otherwise). Data written counts after unlock().
  virtual int32_t lock(int id, uint32_t offset, uint32_t bytes, int flags, uint8_t*& area1, uint32_t& len1,
                       uint8_t*& area2, uint32_t& len2) = 0;
  virtual int32_t unlock(int id) = 0;

  // Play and write cursor in bytes of the buffer.
  virtual int32_t position(int id, uint32_t& play, uint32_t& write) = 0;
  virtual int32_t status(int id, bool& playing) = 0;
  // Volume in hundredths of a decibel (0 loudest, -10000 silent); pan -10000 (left) .. 10000.
  virtual int32_t setvolume(int id, int32_t volume) = 0;
  virtual int32_t setpan(int id, int32_t pan) = 0;
  virtual int32_t play(int id, bool looping) = 0;
};

// Opens the device of the given id (0 = the default device); nullptr when there is none.
using DeviceFactory = std::function<std::unique_ptr<OutputDevice>(int deviceid)>;

}  // namespace soundout
