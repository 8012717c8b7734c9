/*
 * Reads PCM wave files and puts them into buffers of an output device that a factory supplies. A
 * SoundSample does the whole path in its constructor: WaveFile checks the header and stops at the
 * data, create makes a device buffer of that format, and the bytes are read straight into the
 * locked memory. Later calls go through dev, which demands a live buffer, and check, which turns a
 * failed result into a SoundError. A buffer keeps a reference to its SoundDevice, so the device
 * must outlive it.
 */
#include "core/soundout.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/sys/errors.h"
#include "platform/sys/log.h"

namespace soundout {
namespace {

// Empty until setdevicefactory is called; a SoundDevice made before that stays invalid.
DeviceFactory g_factory;

// The bytes go through uint8_t because char may be signed and a byte from 0x80 up would otherwise
// spoil the upper bits. The bytes 0x44 0xAC give 0xAC44, which is 44100.
uint16_t le16(const char* p) {
  return static_cast<uint16_t>(static_cast<uint8_t>(p[0]) | (static_cast<uint8_t>(p[1]) << 8));
}

uint32_t le32(const char* p) {
  // The upper half is widened before the shift, so its top bit can't overflow a signed int.
  return static_cast<uint32_t>(le16(p)) | (static_cast<uint32_t>(le16(p + 2)) << 16);
}

// Header chunks are searched no further than this; a skip that lands exactly here ends
// the search.
constexpr uint64_t headerlimit = 2048;

const char* reasontext(WaveReason r) {
  switch (r) {
    case WaveReason::none: return "kein Formatblock";
    case WaveReason::empty: return "leer";
    case WaveReason::unreadable: return "nicht lesbar oder zu kurz";
    case WaveReason::notriff: return "kein RIFF";
    case WaveReason::notwave: return "kein WAVE";
    case WaveReason::badformat: return "falsche Größe oder nicht abspielbares Format";
    case WaveReason::adpcm: return "ADPCM wird nicht abgespielt";
  }
  // Reached just for a value outside the enumeration.
  return "?";
}

}  // namespace

std::string resulttext(int32_t r) {
  switch (r) {
    case result::ok: return "The request completed successfully.";
    case result::notsupported: return "The function called is not supported at this time.";
    case result::nointerface: return "The requested COM interface is not available.";
    case result::generic: return "An undetermined error occurred inside the DirectSound subsystem.";
    case result::noaggregation: return "The object does not support aggregation.";
    case result::outofmemory:
      return "The DirectSound subsystem could not allocate sufficient memory to complete the caller´s request.";
    case result::invalidparam: return "An invalid parameter was passed to the returning function.";
    case result::allocated:
      return "The request failed because resources, such as a priority level, were already in use by another caller.";
    case result::controlunavail: return "The control (volume, pan, and so forth) requested by the caller is not available.";
    case result::invalidcall: return "This function is not valid for the current state of this object.";
    case result::prioritylevelneeded:
      return "The caller does not have the priority level required for the function to succeed.";
    case result::badformat: return "The specified wave format is not supported.";
    case result::nodriver: return "No sound driver is available for use.";
    case result::alreadyinitialized: return "The object is already initialized.";
    case result::bufferlost: return "The buffer memory has been lost and must be restored.";
    case result::otherapphasprio:
      return "Another application has a higher priority level, preventing this call from succeeding.";
    case result::uninitialized:
      return "The IDirectSound::Initialize method has not been called or has not been called successfully before "
             "other methods were called.";
    default: return "Unrecognized Error";
  }
}

// Affects devices created from now on; existing ones keep what they have.
void setdevicefactory(DeviceFactory factory) { g_factory = std::move(factory); }

// ---- wave files ---------------------------------------------------------------------------

bool WaveFile::fail(WaveReason r) {
  // Gives false so that callers can return it directly. The four reasons tested below also drop
  // the stream; after the others it stays open until the next open or close.
  reason_ = r;
  if (r == WaveReason::notriff || r == WaveReason::notwave || r == WaveReason::badformat || r == WaveReason::adpcm)
    close();
  return false;
}

bool WaveFile::readat(uint64_t pos, char* buf, uint32_t n) {
  // An earlier read that met the end leaves error flags behind, and with them set the seek would
  // fail.
  stream_->clear();
  stream_->seekg(static_cast<std::streamoff>(pos));
  stream_->read(buf, n);
  // A partial read counts as failure, so the parser never looks at half-filled bytes.
  return *stream_ && static_cast<uint32_t>(stream_->gcount()) == n;
}

bool WaveFile::open(const std::string& path) {
  close();
  auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*file) {
    reason_ = WaveReason::unreadable;
    // start isn't reached on this path, so the values of the file before must be cleared here.
    dataoffset_ = datasize_ = samplecount_ = 0;
    format_ = WaveFormatBlock{};
    return false;
  }
  return start(std::move(file));
}

bool WaveFile::openbytes(const std::string& bytes) {
  close();
  // The stream holds its own copy, so the caller's bytes needn't outlive the call.
  return start(std::make_unique<std::istringstream>(bytes, std::ios::binary));
}

bool WaveFile::start(std::unique_ptr<std::istream> in) {
  stream_ = std::move(in);
  // Cleared before parsing, so a failure can't leave figures from the previous file.
  dataoffset_ = datasize_ = samplecount_ = 0;
  reason_ = WaveReason::none;
  format_ = WaveFormatBlock{};
  stream_->seekg(0, std::ios::end);
  const auto end = stream_->tellg();
  // tellg gives -1 when the stream can't tell its position, so that case ends up here together
  // with a length of 0.
  if (end <= 0) return fail(WaveReason::empty);
  return parse(static_cast<uint64_t>(end));
}

// Drops just the stream; reason, format and sizes can still be asked for afterwards.
void WaveFile::close() { stream_.reset(); }

bool WaveFile::parse(uint64_t filesize) {
  char head[12];
  if (!readat(0, head, 8)) return fail(WaveReason::unreadable);
  if (std::memcmp(head, "RIFF", 4) != 0) return fail(WaveReason::notriff);
  // The RIFF size leaves out its own 8-byte header: a file of 1044 bytes must say 1036. The sum is
  // made in 64 bits so that a huge size can't wrap round to a match.
  if (static_cast<uint64_t>(le32(head + 4)) + 8 != filesize) return fail(WaveReason::badformat);
  if (!readat(8, head, 4)) return fail(WaveReason::unreadable);
  if (std::memcmp(head, "WAVE", 4) != 0) return fail(WaveReason::notwave);

  bool haveformat = false, havefact = false, havedata = false;
  uint64_t pos = 12;
  for (;;) {
    char chunk[8];
    // A file that ends before a data chunk turns up is caught here.
    if (!readat(pos, chunk, 8)) return fail(WaveReason::unreadable);
    const uint32_t size = le32(chunk + 4);
    pos += 8;
    // The scan ends at the data, so a format chunk has to come before it to be seen.
    if (std::memcmp(chunk, "data", 4) == 0) {
      datasize_ = size;
      dataoffset_ = static_cast<uint32_t>(pos);
      havedata = true;
      break;
    }
    if (std::memcmp(chunk, "fmt ", 4) == 0 && !haveformat) {
      char block[18] = {};
      // A plain 16-byte format chunk leaves the last two bytes of the zeroed block alone, so extra
      // becomes 0. Longer chunks are cut at 18, but the skip below still uses their full size.
      const uint32_t n = std::min<uint32_t>(size, 18);
      if (!readat(pos, block, n)) return fail(WaveReason::unreadable);
      format_.tag = le16(block);
      format_.channels = le16(block + 2);
      format_.rate = le32(block + 4);
      format_.bytespersec = le32(block + 8);
      format_.blockalign = le16(block + 12);
      format_.bits = le16(block + 14);
      format_.extra = le16(block + 16);
      haveformat = true;
    } else if (std::memcmp(chunk, "fact", 4) == 0 && !havefact && format_.tag == 2) {
      char count[4];
      // Read for tag 2 alone, so a fact chunk ahead of the format is skipped. Such a file is
      // refused below, yet its count remains in samplecount_.
      if (size < 4 || !readat(pos, count, 4)) return fail(WaveReason::unreadable);
      samplecount_ = le32(count);
      havefact = true;
    }
    // Chunks are padded to an even length.
    pos += static_cast<uint64_t>(size) + (size & 1u);
    if (pos == headerlimit) break;
  }

  switch (format_.tag) {
    case 1: break;
    case 2: return fail(WaveReason::adpcm);
    // No format chunk was found. The reason is then none, the same as after success, so callers
    // must go by the returned bool.
    case 0: return fail(WaveReason::none);
    default: return fail(WaveReason::badformat);
  }
  // The block size must be exactly one frame, 4 bytes for 16-bit stereo. This also makes sure it
  // isn't 0 before it is used as a divisor below.
  const WaveFormatBlock& f = format_;
  if (f.channels < 1 || f.channels > 2 || (f.bits != 8 && f.bits != 16) || f.rate < minrate || f.rate > maxrate ||
      f.blockalign != f.channels * f.bits / 8)
    return fail(WaveReason::badformat);
  if (!havedata) return fail(WaveReason::unreadable);
  // The size field may promise more than the file holds: take what is there, whole frames.
  const uint64_t present = filesize > dataoffset_ ? filesize - dataoffset_ : 0;
  // With 1000 bytes promised, 503 present and frames of 4 bytes, 503 is cut to 500, which makes
  // 125 samples.
  datasize_ = static_cast<uint32_t>(std::min<uint64_t>(datasize_, present));
  datasize_ -= datasize_ % f.blockalign;
  if (datasize_ == 0) return fail(WaveReason::empty);
  samplecount_ = datasize_ / f.blockalign;
  stream_->clear();
  // read carries on from the current position, so the stream has to be left at the first data
  // byte.
  stream_->seekg(dataoffset_);
  return true;
}

uint32_t WaveFile::read(uint8_t* dest, uint32_t n) {
  // The caller keeps n within datasize(), since here the count is limited by the end of the stream
  // alone. Repeated calls continue where the last one stopped.
  if (!stream_) return 0;
  stream_->read(reinterpret_cast<char*>(dest), n);
  return static_cast<uint32_t>(stream_->gcount());
}

// ---- device, buffers and samples ----------------------------------------------------------

void SoundObject::check(int32_t r, const char* operation) const {
  // classname() is virtual, so inside the SoundSample constructor a failure is named "SoundSample"
  // even when a SoundFileSample is being built.
  if (r != result::ok)
    throw SoundError(std::string(classname()) + "." + operation + ":\r" + resulttext(r), r);
}

SoundDevice::SoundDevice(int deviceid) {
  if (!g_factory) return;
  try {
    // A factory that throws is treated like one that gives no device; callers learn of both
    // through valid().
    device_ = g_factory(deviceid);
  } catch (...) {
    device_.reset();
  }
}

void SoundDevice::setcooperativelevel(int index) {
  // Maps the index to the device's own number, which isn't in the same order: index 0 becomes 3
  // and index 1 stays 1.
  static const int levels[4] = {3, 1, 2, 4};
  sys::checkrange(index, 0, 3, "SoundDevice.SetCooperativeLevel");
  // check throws for this result, so the calls below never meet a null device.
  if (!device_) check(result::uninitialized, "SetCooperativeLevel");
  // Stored before the device answers, so cooperativelevel() gives the level last asked for, even
  // if it was refused.
  level_ = static_cast<uint8_t>(index);
  check(device_->setcooperativelevel(levels[index]), "SetCooperativeLevel");
}

SoundBuffer::~SoundBuffer() { release(); }

void SoundBuffer::release() {
  // Goes to the device directly instead of through dev, because the destructor calls this: an
  // exception must not leave it, and classname() has no body at this level. A second call does
  // nothing. A locked buffer has to be unlocked first, since unlock needs the id.
  if (id_ >= 0 && owner_.device()) owner_.device()->releasebuffer(id_);
  id_ = -1;
  size_ = 0;
}

OutputDevice* SoundBuffer::dev(const char* operation) const {
  // Throws when there is no buffer, so the returned pointer is never null.
  if (id_ < 0 || !owner_.device()) check(result::invalidcall, operation);
  return owner_.device();
}

void SoundBuffer::create(int rate, int channels, int bits, uint32_t bytes, unsigned controls, bool isstatic) {
  // Meant for an object that has no buffer yet; an id already held would be overwritten without
  // being given back.
  if (!owner_.device()) check(result::uninitialized, "Create");
  rate_ = rate;
  channels_ = channels;
  bits_ = bits;
  desc_ = BufferDesc{};
  desc_.rate = static_cast<uint32_t>(rate);
  desc_.channels = channels;
  desc_.bits = bits;
  // 16 bits in stereo make 4 bytes a frame, and at 44100 Hz that is 176400 bytes a second.
  desc_.blockalign = static_cast<uint32_t>(bits / 8 * channels);
  desc_.bytespersec = desc_.rate * desc_.blockalign;
  desc_.bytes = bytes;
  // Unknown control bits are masked out before the device sees them.
  desc_.controls = controls & (control::stickyfocus | control::frequency | control::pan | control::volume |
                               control::threed);
  desc_.isstatic = isstatic;
  // A local id keeps id_ at -1 when the device refuses, so hasbuffer() stays false and nothing is
  // released later.
  int id = -1;
  check(owner_.device()->createbuffer(desc_, id), "Create");
  id_ = id;
  size_ = bytes;
}

void SoundBuffer::lock(uint32_t offset, uint32_t bytes, int flagindex) {
  static const int flags[4] = {0, lockflag::fromwritecursor, lockflag::entirebuffer,
                               lockflag::fromwritecursor | lockflag::entirebuffer};
  sys::checkrange(flagindex, 0, 3, "SoundBuffer.Lock");
  OutputDevice* d = dev("Lock");
  // The device may hand out the range in two pieces, so both areas are kept; len2_ tells the size
  // of the second.
  check(d->lock(id_, offset, bytes, flags[flagindex], area1_, len1_, area2_, len2_), "Lock");
  locked_ = true;
}

void SoundBuffer::unlock() {
  // Without a lock this does nothing. If the device refuses, the exception leaves locked_ set and
  // the areas as they were.
  if (!locked_) return;
  check(dev("Unlock")->unlock(id_), "Unlock");
  locked_ = false;
  area1_ = area2_ = nullptr;
  len1_ = len2_ = 0;
}

uint32_t SoundBuffer::getcursorpos() {
  check(dev("GetCursorPos")->position(id_, playcursor_, writecursor_), "GetCursorPos");
  return writecursor_;
}

bool SoundBuffer::getplaystatus() {
  bool playing = false;
  check(dev("GetPlayStatus")->status(id_, playing), "GetPlayStatus");
  return playing;
}

void SoundBuffer::setvol(int32_t v) {
  // 0 is the loudest value, so a positive request can't amplify.
  v = std::clamp<int32_t>(v, -10000, 0);
  check(dev("SetVol")->setvolume(id_, v), "SetVol");
}

void SoundBuffer::setpan(int32_t p) {
  p = std::clamp<int32_t>(p, -10000, 10000);
  check(dev("SetPan")->setpan(id_, p), "SetPan");
}

void SoundBuffer::play(bool looping) { check(dev("Play")->play(id_, looping), "Play"); }

SoundSample::SoundSample(SoundDevice& owner, unsigned controls, int /*spare*/, const std::string& path)
    : SoundBuffer(owner) {
  WaveFile wave;
  // An unreadable file is logged and leaves an object without a buffer, while a device failure
  // below throws. The base class is complete by then, so its destructor still gives back a buffer
  // already made.
  if (!wave.open(path)) {
    sys::report(std::string("ACHTUNG! soundout.SoundSample: ") + path + ": " + reasontext(wave.reason()));
    return;
  }
  const WaveFormatBlock& f = wave.format();
  create(static_cast<int>(f.rate), f.channels, f.bits, wave.datasize(), controls, true);
  // Index 2 asks for the entire buffer from its start, so the data is expected in the first area
  // alone.
  lock(0, wave.datasize(), 2);
  const uint32_t got = wave.read(area1(), len1());
  const bool whole = got == len1();
  // The lock ends even after a short read, because release below needs an unlocked buffer.
  unlock();
  if (!whole) {
    sys::report("EOF in file: " + path);
    release();  // the sample stays without sound
  }
  wave.close();
}

}  // namespace soundout
