// A relay server's answer to a lobby command as the record transport reads it: records in
// pieces of varying size up to the closing "END" record, at most 101 lines kept, a damaged
// record ending the exchange. The first byte sets the piece size; the rest is the stream.
#include <algorithm>

#include "fuzz/fuzzsupport.h"
#include "net/lobbytransport.h"

namespace {

using namespace NetzInterface;

std::string linerecord(const std::string& text, int32_t value1, int8_t subkind = 0) {
  tNetMsg m;
  initmsg(m);
  m.kind = kLobby;
  m.subkind = subkind;
  m.payload = text.substr(0, payloadlength);
  m.tag = text.size() > payloadlength ? text.substr(payloadlength, taglength) : "";
  m.value1 = value1;
  return encodemsg(m);
}

}  // namespace

std::vector<fuzz::Seed> fuzz::seeds() {
  std::vector<Seed> out;
  out.emplace_back("state.bin", std::string(1, '\x00') + linerecord("OK", 64) + linerecord("END", 0, 5));
  out.emplace_back("rooms.bin", std::string(1, '\x07') + linerecord("Stammtisch|7|0|0|Gem", 64) +
                                    linerecord(std::string(190, 'x'), 65) + linerecord("", 64) +
                                    linerecord("END", 0, 2));
  out.emplace_back("endalone.bin", std::string(1, '\x01') + linerecord("END", 0, 4));
  std::string many(1, '\x20');
  for (int i = 0; i < 103; ++i) many += linerecord(std::to_string(i), 64);
  out.emplace_back("many.bin", many + linerecord("END", 0, 3));
  return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t piece = data[0] == 0 ? size : size_t(data[0]);
  ++data, --size;
  TLineReply reply;
  std::string pending;
  for (size_t at = 0; at < size && !reply.ended(); at += piece) {
    if (!reply.takebytes(pending, reinterpret_cast<const char*>(data) + at, std::min(piece, size - at))) break;
    if (!reply.ended() && pending.size() >= msgbytes) __builtin_trap();
  }
  if (reply.count() > TLineReply::maxlines) __builtin_trap();
  // Every line is at most a payload and a tag long.
  const std::string text = reply.replytext();
  if (text.size() > 12 + size_t(TLineReply::maxlines) * (payloadlength + taglength + 1)) __builtin_trap();
  return 0;
}
