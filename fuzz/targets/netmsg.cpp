// The network record as it arrives from another program: decoded, checked, described, and
// what is taken encodes to a record that decodes the same.
#include "fuzz/fuzzsupport.h"
#include "net/netmsg.h"

std::vector<fuzz::Seed> fuzz::seeds() {
  using namespace NetzInterface;
  std::vector<Seed> out;
  tNetMsg m;
  initmsg(m, 2, "Sepp");
  m.kind = kInput;
  m.addressing = tohost;
  m.subkind = 1;
  m.bytesA[0] = 2;
  m.value1 = 1;
  m.value2 = 5;
  m.payload = "008K1K2K3K4K5K6K7K8";
  out.emplace_back("move.rec", encodemsg(m));
  tNetMsg s;
  initmsg(s, 3, "Vroni");
  s.kind = kSynchronize;
  s.subkind = 1;
  s.value1 = 3;
  s.bytesA.fill(9);
  s.bytesA[3] = 4;
  s.bytesB[3] = 1;
  s.payload = std::string(184, 'c');
  out.emplace_back("state.rec", encodemsg(s));
  tNetMsg c;
  initmsg(c, 1, "Maximilian Huber-Schmid");
  c.kind = kChat;
  c.payload = "Servus miteinand!";
  out.emplace_back("chat.rec", encodemsg(c));
  return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace NetzInterface;
  tNetMsg m;
  // A record that cannot be decoded ends the run, so everything below sees only decoded ones.
  if (!decodemsg(fuzz::bytes(data, size), m)) return 0;
  std::string why;
  (void)checkmsg(m, why);
  // The verdict of the check above is ignored on purpose of coverage: the description has to stay
  // within 255 characters even for a record that the check turns down.
  if (describemsg(m).size() > 255) __builtin_trap();
  const std::string once = encodemsg(m);
  tNetMsg again;
  // The second encoding is compared with the first, not with the input, so input bytes that
  // decoding drops or normalises do not count as a mismatch.
  if (!decodemsg(once, again) || encodemsg(again) != once) __builtin_trap();
  return 0;
}
