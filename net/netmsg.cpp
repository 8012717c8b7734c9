// The network record, its queues and its description.
#include "net/netmsg.h"

#include <algorithm>
#include <cmath>

#include "core/netport.h"
#include "platform/sys/binio.h"

namespace NetzInterface {

namespace {

// Each text field is a length byte plus its longest text: 36 + 1 + 184 gives 221 for the tag, and
// 221 + 1 + 18 gives 240 for the second magic number. Changing a text length in the header
// therefore moves the offsets behind it.
constexpr size_t oKind = 4, oOrigin = 5, oAddressing = 6, oSubkind = 7, oBytesA = 8, oBytesB = 17,
                 oValue1 = 28, oValue2 = 32, oPayload = 36, oTag = 221, oMagic2 = 240;

const char* kindname(uint8_t kind) {
  // Indexed by the kind's number. Entry 10, the lobby kind, is null and so reads as
  // "TRANSFERERROR", like a number past the table.
  static const char* const names[] = {"CHATMSG",    "JOINREQ",  "JOINRESP",    "CGINPUT[]", "STATUSREQ", "STATUSRESP",
                                      "STATUSPUSH", "INFOPUSH", "SYNCHRONIZE", "REFRESH",   nullptr,     "EMPTY"};
  return kind < 12 && names[kind] ? names[kind] : "TRANSFERERROR";
}

std::string first12(const std::string& s) { return s.substr(0, 12); }

// 0 passes here, unlike in the value1 tests of checkmsg, which start at 1.
bool isplayer(int v) { return v >= 0 && v <= 8; }

}  // namespace

void initmsg(tNetMsg& rec) { rec = tNetMsg{}; }

void initmsg(tNetMsg& rec, int ownplayer, const std::string& ownname) {
  initmsg(rec);
  // A name of 16 characters just fits with both brackets.
  if (ownplayer >= 1 && ownplayer <= 8) rec.tag = ("<" + ownname + ">").substr(0, taglength);
}

void initmsg(tNetMsgEnvelope& env) {
  initmsg(env.msg);
  env.extra[0] = 0;
}

std::string encodemsg(const tNetMsg& rec) {
  sys::ByteWriter w(msgbytes);
  w.i32(0, rec.magic1);
  w.u8(oKind, rec.kind);
  w.u8(oOrigin, rec.origin);
  w.u8(oAddressing, rec.addressing);
  // Signed fields travel as their bit pattern: -1 is written as 255, and the cast back to int8_t
  // in decodemsg restores it.
  w.u8(oSubkind, static_cast<uint8_t>(rec.subkind));
  for (size_t i = 0; i < 9; ++i) {
    w.u8(oBytesA + i, static_cast<uint8_t>(rec.bytesA[i]));
    w.u8(oBytesB + i, static_cast<uint8_t>(rec.bytesB[i]));
  }
  w.i32(oValue1, rec.value1);
  w.i32(oValue2, rec.value2);
  w.shortstr(oPayload, rec.payload, payloadlength);
  w.shortstr(oTag, rec.tag, taglength);
  w.i32(oMagic2, rec.magic2);
  return w.data();
}

bool decodemsg(const std::string& bytes, tNetMsg& out) {
  if (bytes.size() != msgbytes) return false;
  const sys::ByteReader r(bytes);
  if (r.i32(0) != msgmagic1 || r.i32(oMagic2) != msgmagic2) return false;
  // Tested before the texts are read: a payload length of 200 would run from byte 37 across the
  // tag's length byte at 221.
  if (r.u8(oPayload) > payloadlength || r.u8(oTag) > taglength) return false;
  tNetMsg m;
  m.kind = r.u8(oKind);
  m.origin = r.u8(oOrigin);
  m.addressing = r.u8(oAddressing);
  m.subkind = static_cast<int8_t>(r.u8(oSubkind));
  for (size_t i = 0; i < 9; ++i) {
    m.bytesA[i] = static_cast<int8_t>(r.u8(oBytesA + i));
    m.bytesB[i] = static_cast<int8_t>(r.u8(oBytesB + i));
  }
  m.value1 = r.i32(oValue1);
  m.value2 = r.i32(oValue2);
  m.payload = r.shortstr(oPayload, payloadlength);
  m.tag = r.shortstr(oTag, taglength);
  out = m;
  return true;
}

bool checkmsg(const tNetMsg& m, std::string& why) {
  why.clear();
  // The first test that fails names the fault, so the order decides which one is reported.
  // bytesA[0] is tested for every kind, which means a record that uses this byte for something
  // else must still keep it within 0..8.
  if (!m.good()) why = "magic numbers";
  else if (m.kind > kEmpty || m.kind == kLobby) why = "kind " + std::to_string(m.kind);
  else if (m.addressing > unaddressed) why = "addressing " + std::to_string(m.addressing);
  else if (m.payload.size() > payloadlength || m.tag.size() > taglength) why = "text length";
  else if (!isplayer(m.bytesA[0])) why = "player number " + std::to_string(m.bytesA[0]);
  else if (m.kind == kInput && central::netcodetoaction(m.subkind) < 0) why = "move code " + std::to_string(m.subkind);
  else if (m.kind == kStatusPush && m.subkind == 5 && !(m.value1 >= 1 && m.value1 <= 8))
    why = "player number " + std::to_string(m.value1);
  else if (m.kind == kInfoPush && m.subkind == 6 && !(m.value1 >= 1 && m.value1 <= 8))
    why = "player number " + std::to_string(m.value1);
  else if (m.kind == kSynchronize && m.subkind == 1 && !(m.value1 >= 1 && m.value1 <= 8))
    why = "player number " + std::to_string(m.value1);
  return why.empty();
}

int32_t turntimefield(bool running, double secondsleft) {
  // Written as a negated comparison so that a NaN also gives 0.
  if (!running || !(secondsleft < 0)) return 0;
  // The lower bound keeps the result within int32_t, whose minimum is about -2.147e9. In the
  // default rounding mode -2.5 gives -2 and -3.5 gives -4.
  const double r = std::nearbyint(std::max(secondsleft, -2.0e9));
  return static_cast<int32_t>(std::min(r, 0.0));
}

std::string describemsg(const tNetMsg& m) {
  std::string out;
  // Kind and subkind together pick a short form; a pair without one falls through to the last
  // branch, which prints the general fields and leaves out empty texts.
  const int k = m.kind, s = m.subkind;
  if (k == kInfoPush && s == 8) {
    out = "_CHECKSUM: " + m.payload + " (" + m.tag + ", " + std::to_string(m.bytesA[0]) + ")";
  } else if (k == kInfoPush && s == 9) {
    out = "_BLOCKMSG";
  } else if (k == kInfoPush && s == 2) {
    out = "_PLAYERINFO: " + m.payload + " " + m.tag;
  } else if (k == kInfoPush && s == 1) {
    out = "_SPIELINFO: " + first12(m.payload) + "..";
  } else if (k == kStatusPush && s == 2) {
    out = "_GAMESTART: " + first12(m.payload) + "..";
  } else if (k == kSynchronize && s == 1) {
    // The sender's number indexes its own entries; a number outside 1..8 shows nothing.
    const bool own = m.value1 >= 1 && m.value1 <= 8;
    // The 0 only keeps the index valid; both reads below depend on own.
    const size_t p = own ? static_cast<size_t>(m.value1) : 0;
    out = "_STATE(" + std::to_string(m.value1) + "): " + (own ? std::to_string(m.bytesA[p]) : std::string()) +
          " alls:" + (own && m.bytesB[p] != 0 ? "TRUE" : "FALSE") + " cs:" + m.payload;
  } else if (k == kInfoPush && s == 3) {
    out = "_STAPEL(" + std::to_string(m.value1) + "): " + first12(m.payload) + "..";
  } else if (k == kInfoPush && s == 5) {
    out = "_TL:" + std::to_string(m.bytesA[0]);
  } else if (k == kInfoPush && s == 6) {
    out = "_KICK:" + std::to_string(m.bytesA[0]);
  } else if (k == kInfoPush && s == 7) {
    out = "_UNIINFO:" + first12(m.payload) + "..";
  } else if (k == kStatusPush && s == 5) {
    out = "_DISCONECT(" + std::to_string(m.value1) + ")";
  } else {
    out = std::string(kindname(m.kind)) + ",  z°:" + std::to_string(m.bytesA[0]) + ",  i°:" +
          std::to_string(m.value1) + ",  i^:" + std::to_string(m.value2);
    if (!m.payload.empty()) out += ",  s:" + m.payload;
    if (!m.tag.empty()) out += ",  sht:" + m.tag;
  }
  if (out.size() > 255) out.resize(255);
  return out;
}

int queuedfrom(const tNetMsgQueue& q, int32_t socket) {
  int n = 0;
  // Only the first count entries are live. Taking and clearing lower the count without shrinking
  // the vectors, so old records may remain behind it.
  for (int32_t i = 0; i < q.count; ++i) n += q.sockets[static_cast<size_t>(i)] == socket;
  return n;
}

bool queuemsg(tNetMsgQueue& q, const tNetMsgEnvelope& env, int32_t socket, const std::function<void()>& full) {
  if (q.count >= q.limit) {
    if (full) full();
    return false;
  }
  const size_t at = static_cast<size_t>(q.count);
  // The vectors grow on demand and their slots are reused once the count has dropped. Both must
  // grow together, because a record and its socket share one index.
  if (q.items.size() <= at) {
    q.items.resize(at + 1);
    q.sockets.resize(at + 1);
  }
  q.items[at] = env;
  q.sockets[at] = socket;
  ++q.count;
  return true;
}

// The oldest record is always at index 0, so each take moves the remaining ones forward by one
// place and costs time in proportion to the queue's length.
bool takemsg(tNetMsgQueue& q, tNetMsgEnvelope& out) {
  initmsg(out);
  if (q.count <= 0) return false;
  out = q.items[0];
  // The sockets move with their records: the host counts what each connection has queued.
  for (int32_t i = 1; i < q.count; ++i) {
    q.items[static_cast<size_t>(i - 1)] = q.items[static_cast<size_t>(i)];
    q.sockets[static_cast<size_t>(i - 1)] = q.sockets[static_cast<size_t>(i)];
  }
  --q.count;
  return true;
}

}  // namespace NetzInterface
