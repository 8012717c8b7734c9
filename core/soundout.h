#pragma once
// The sound output layer: the device, buffers with volume and pan, samples loaded from
// RIFF/WAVE files, and the wave file reader. Every device call is checked; a failure
// becomes a SoundError whose text names the class and the operation.
#include <cstdint>
#include <istream>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/sys/audiodevice.h"

namespace soundout {

// The readable text of a device result ("Unrecognized Error" for unknown ones).
std::string resulttext(int32_t result);

class Error : public std::runtime_error {
 public:
  Error(const std::string& message, int32_t code) : std::runtime_error(message), code_(code) {}
  int32_t code() const { return code_; }

 private:
  int32_t code_;
};

class SoundError : public Error {
 public:
  using Error::Error;
};

// How the program reaches its output device. The program installs the real one at start;
// without one, no device can be created and the sound stays off.
void setdevicefactory(DeviceFactory factory);

// ---- wave files ---------------------------------------------------------------------------

// Why a wave file could not be read.
enum class WaveReason : uint8_t {
  none = 0,        // read, or no format chunk
  empty = 1,       // no data at all
  unreadable = 2,  // could not be opened or ended early
  notriff = 3,
  notwave = 4,
  badformat = 5,   // size field wrong, a format that is not plain PCM we can play, a rate
                   // outside minrate..maxrate or a block size that does not fit the format
  adpcm = 9,       // compressed ADPCM data
};

struct WaveFormatBlock {
  uint16_t tag = 0;
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint32_t bytespersec = 0;
  uint16_t blockalign = 0;
  uint16_t bits = 0;
  uint16_t extra = 0;
};

class WaveFile {
 public:
  // Opens and parses; true when the file is PCM we can play. On false, reason() says why.
  bool open(const std::string& path);
  // The same for the bytes of a file already in memory.
  bool openbytes(const std::string& bytes);
  void close();
  // Reads up to n data bytes from the current data position; returns the count read.
  uint32_t read(uint8_t* dest, uint32_t n);

  WaveReason reason() const { return reason_; }
  const WaveFormatBlock& format() const { return format_; }
  uint32_t dataoffset() const { return dataoffset_; }
  uint32_t datasize() const { return datasize_; }
  uint32_t samplecount() const { return samplecount_; }

 private:
  bool start(std::unique_ptr<std::istream> in);
  bool parse(uint64_t filesize);
  bool fail(WaveReason r);
  bool readat(uint64_t pos, char* buf, uint32_t n);

  std::unique_ptr<std::istream> stream_;
  uint32_t dataoffset_ = 0;
  uint32_t datasize_ = 0;
  uint32_t samplecount_ = 0;
  WaveReason reason_ = WaveReason::none;
  WaveFormatBlock format_;
};

// ---- device, buffers and samples ----------------------------------------------------------

class SoundObject {
 public:
  virtual ~SoundObject() = default;
  virtual const char* classname() const = 0;

 protected:
  // Raises SoundError "<class>.<operation>:\r<result text>" unless result is 0.
  void check(int32_t result, const char* operation) const;
};

// The output device. Creating it never throws: valid() tells whether a device exists.
class SoundDevice : public SoundObject {
 public:
  explicit SoundDevice(int deviceid = 0);
  const char* classname() const override { return "SoundDevice"; }
  bool valid() const { return device_ != nullptr; }
  OutputDevice* device() const { return device_.get(); }
  // index 0..3: exclusive, normal, priority, write-primary.
  void setcooperativelevel(int index);
  int cooperativelevel() const { return level_; }

 private:
  std::unique_ptr<OutputDevice> device_;
  uint8_t level_ = 0;
};

// One buffer on the device. Only its subclasses can be made.
class SoundBuffer : public SoundObject {
 public:
  ~SoundBuffer() override;
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  bool hasbuffer() const { return id_ >= 0; }
  // index 0..3: no flags, from the write cursor, entire buffer, both.
  void lock(uint32_t offset, uint32_t bytes, int flagindex);
  void unlock();
  // Asks for both cursors, keeps them, returns the write cursor.
  uint32_t getcursorpos();
  bool getplaystatus();
  void setvol(int32_t v);  // clamped to -10000..0
  void setpan(int32_t p);  // clamped to -10000..10000
  void play(bool looping);

  uint32_t size() const { return size_; }
  uint32_t writecursor() const { return writecursor_; }
  uint32_t playcursor() const { return playcursor_; }
  int rate() const { return rate_; }
  int channels() const { return channels_; }
  int bits() const { return bits_; }

 protected:
  explicit SoundBuffer(SoundDevice& owner) : owner_(owner) {}
  // Makes the device buffer: PCM of the given format, `bytes` long.
  void create(int rate, int channels, int bits, uint32_t bytes, unsigned controls, bool isstatic);
  // Gives the device buffer back; the object stays, without sound.
  void release();
  uint8_t* area1() const { return area1_; }
  uint32_t len1() const { return len1_; }

 private:
  OutputDevice* dev(const char* operation) const;

  int rate_ = 0, channels_ = 0, bits_ = 0;
  int id_ = -1;
  BufferDesc desc_;
  SoundDevice& owner_;
  uint8_t* area1_ = nullptr;
  uint8_t* area2_ = nullptr;
  uint32_t len1_ = 0, len2_ = 0;
  bool locked_ = false;
  uint32_t size_ = 0;
  uint32_t writecursor_ = 0, playcursor_ = 0;
};

// A buffer filled once from a wave file. A file that cannot be read as PCM wave gives a
// sample without a buffer (logged); playing it raises SoundError.
class SoundSample : public SoundBuffer {
 public:
  SoundSample(SoundDevice& owner, unsigned controls, int spare, const std::string& path);
  const char* classname() const override { return "SoundSample"; }
};

class SoundFileSample : public SoundSample {
 public:
  using SoundSample::SoundSample;
  const char* classname() const override { return "SoundFileSample"; }
};

}  // namespace soundout
