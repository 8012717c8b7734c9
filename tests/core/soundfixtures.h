#pragma once
// Test helpers of the sound units: a fake output device whose buffers the test can see and
// steer, wave files built field by field, and a data folder of the test's own.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sys/audiodevice.h"
#include "core/soundout.h"
#include "platform/sys/binio.h"
#include "platform/sys/clock.h"
#include "platform/sys/files.h"
#include "tests/support/tempdir.h"

namespace soundtest {

// Polls until the condition holds; false after `ms` milliseconds.
inline bool within(uint64_t ms, const std::function<bool()>& done) {
  const uint64_t until = sys::ticks() + ms;
  while (!done()) {
    if (sys::ticks() > until) return false;
    sys::sleep_ms(5);
  }
  return true;
}

struct FakeBuffer {
  soundout::BufferDesc desc;
  std::vector<uint8_t> data;
  bool locked = false, playing = false, looping = false;
  uint32_t cursor = 0;
  int32_t volume = 1, pan = 0;
  int plays = 0;
};

struct FakeState {
  std::map<int, FakeBuffer> buffers;
  std::vector<int> released;
  std::map<std::string, int32_t> fail;  // operation -> result it answers
  int nextid = 1;
  int cooplevel = 0;
  // The buffer made last (the sample of the last play).
  FakeBuffer& last() { return buffers.rbegin()->second; }
};

class FakeDevice : public soundout::OutputDevice {
 public:
  explicit FakeDevice(std::shared_ptr<FakeState> s) : s_(std::move(s)) {}
  int32_t setcooperativelevel(int level) override {
    s_->cooplevel = level;
    return failure("coop");
  }
  int32_t createbuffer(const soundout::BufferDesc& d, int& id) override {
    if (int32_t r = failure("create")) return r;
    id = s_->nextid++;
    s_->buffers[id].desc = d;
    s_->buffers[id].data.assign(d.bytes, 0);
    return 0;
  }
  void releasebuffer(int id) override {
    s_->buffers.erase(id);
    s_->released.push_back(id);
  }
  int32_t lock(int id, uint32_t, uint32_t, int, uint8_t*& a1, uint32_t& l1, uint8_t*& a2, uint32_t& l2) override {
    if (int32_t r = failure("lock")) return r;
    FakeBuffer& b = s_->buffers.at(id);
    a1 = b.data.data();
    l1 = static_cast<uint32_t>(b.data.size());
    a2 = nullptr;
    l2 = 0;
    b.locked = true;
    return 0;
  }
  int32_t unlock(int id) override {
    s_->buffers.at(id).locked = false;
    return failure("unlock");
  }
  int32_t position(int id, uint32_t& play, uint32_t& write) override {
    play = write = s_->buffers.at(id).cursor;
    return failure("position");
  }
  int32_t status(int id, bool& playing) override {
    playing = s_->buffers.at(id).playing;
    return failure("status");
  }
  int32_t setvolume(int id, int32_t v) override {
    if (int32_t r = failure("volume")) return r;
    s_->buffers.at(id).volume = v;
    return 0;
  }
  int32_t setpan(int id, int32_t p) override {
    if (int32_t r = failure("pan")) return r;
    s_->buffers.at(id).pan = p;
    return 0;
  }
  int32_t play(int id, bool looping) override {
    if (int32_t r = failure("play")) return r;
    FakeBuffer& b = s_->buffers.at(id);
    b.playing = true;
    b.looping = looping;
    ++b.plays;
    return 0;
  }

 private:
  int32_t failure(const std::string& op) const {
    auto it = s_->fail.find(op);
    return it == s_->fail.end() ? 0 : it->second;
  }
  std::shared_ptr<FakeState> s_;
};

// Every device the program opens from now on is a fake sharing the returned state.
inline std::shared_ptr<FakeState> installfake() {
  auto state = std::make_shared<FakeState>();
  soundout::setdevicefactory([state](int) { return std::make_unique<FakeDevice>(state); });
  return state;
}

// A wave file, every field of it settable, so tests can break any one of them.
struct Wave {
  std::string riff = "RIFF", wave = "WAVE";
  int riffdelta = 0;  // added to the correct RIFF size
  uint16_t tag = 1, channels = 1;
  uint32_t rate = 8000;
  uint32_t bytespersec = 0;  // 0: correct
  uint16_t blockalign = 0;   // 0: correct
  uint16_t bits = 16;
  uint32_t fmtsize = 16;
  bool withfmt = true;
  std::string before;        // whole chunks between "fmt " and "data"
  uint32_t frames = 100;
  int64_t datasizefield = -1;  // -1: correct
  uint8_t fill = 0x11;         // data bytes: fill, fill + 1, ...

  std::string bytes() const {
    const uint16_t align = blockalign ? blockalign : static_cast<uint16_t>(channels * bits / 8);
    const uint32_t datalen = frames * (channels * bits / 8);
    std::string fmt;
    if (withfmt) {
      sys::ByteWriter f(8 + fmtsize);
      f.bytes(0, "fmt ");
      f.u32(4, fmtsize);
      if (fmtsize >= 16) {
        f.u16(8, tag);
        f.u16(10, channels);
        f.u32(12, rate);
        f.u32(16, bytespersec ? bytespersec : rate * align);
        f.u16(20, align);
        f.u16(22, bits);
      }
      fmt = f.data();
    }
    sys::ByteWriter d(8 + datalen);
    d.bytes(0, "data");
    d.u32(4, datasizefield >= 0 ? static_cast<uint32_t>(datasizefield) : datalen);
    for (uint32_t i = 0; i < datalen; ++i) d.u8(8 + i, static_cast<uint8_t>(fill + i));
    const std::string body = wave + fmt + before + d.data();
    sys::ByteWriter h(8);
    h.bytes(0, riff);
    h.u32(4, static_cast<uint32_t>(static_cast<int64_t>(body.size()) + riffdelta));
    return h.data() + body;
  }
};

inline std::string chunk(const std::string& id, const std::string& payload, uint32_t sizefield) {
  sys::ByteWriter w(8);
  w.bytes(0, id);
  w.u32(4, sizefield);
  return w.data() + payload;
}

// A program folder of the test's own with an empty data folder; the real one comes back
// at the end.
class DataFolder {
 public:
  DataFolder() {
    sys::set_program_folder(dir_.path());
    sys::make_dirs(dir_.path() + "/data/sound");
  }
  ~DataFolder() { sys::set_program_folder(std::string()); }
  std::string sound() const { return dir_.path() + "/data/sound/"; }
  // Writes a file below the sound folder; returns its path.
  std::string put(const std::string& rel, const std::string& bytes) const {
    const std::string path = sound() + rel;
    sys::make_dirs(path.substr(0, path.rfind('/')));
    sys::write_file_atomic(path, bytes);
    return path;
  }
  // A small wave file whose length tells it apart from the others.
  std::string putwave(const std::string& rel, uint32_t frames = 100) const {
    Wave w;
    w.frames = frames;
    return put(rel, w.bytes());
  }

 private:
  testsupport::TempDir dir_;
};

}  // namespace soundtest
