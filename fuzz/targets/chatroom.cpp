// A peer's name and chat line as the game room and the table take them: the seat row and its
// label, the chat list's two rows and the speech bubble's text. Whatever arrives, none of them holds a
// code below 32 but the room's own ready mark and the bubble's own separators, the list's
// second row fits the list, a bubble holds at most five texts of 64 characters, and its
// layout at most five lines.
// The input: the name, a zero byte, the chat line; the first byte also varies the widths.
#include <cstdlib>

#include "core/bubbles.h"
#include "fuzz/fuzzsupport.h"
#include "net/netroom.h"
#include "net/netz.h"

std::vector<fuzz::Seed> fuzz::seeds() {
  return {{"plain", std::string("Bert\0Servus beinand", 19)},
          {"long", std::string("Maximiliane-Theresia von Oberammergau\0", 38) + std::string(200, 'x')},
          {"codes", std::string("B\x19" "2e\x18" "rt\0Hallo\r\x05\rdu|#!", 21)},
          {"empty", std::string("\0", 1)}};
}

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

bool plain(const std::string& text) {
  for (const char ch : text)
    if (static_cast<unsigned char>(ch) < 32) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = fuzz::bytes(data, size);
  const size_t zero = input.find('\0');
  const std::string name = input.substr(0, zero);
  const std::string line = zero == std::string::npos ? std::string() : input.substr(zero + 1);
  const float base = size > 0 ? 0.2f + float(data[0] % 9) * 0.25f : 1.0f;
  const auto width = [base](const std::string& t) {
    float w = 0;
    for (const char ch : t) w += base + float(static_cast<unsigned char>(ch) % 5) * 0.1f;
    return w;
  };

  NetzInterface::TNetz net;
  net.resetslots();
  net.slot(2).state = 1;
  net.slot(2).name = name;
  NetGameInterface::TNetRoom room;
  room.width = width;
  NetGameInterface::refreshnetdialog(net, room, true, false);
  const std::string& seat = room.seats[2].text;
  check(!seat.empty() && plain(seat.substr(0, seat.size() - 1)));
  // The label keeps the ready mark at the end and nothing else below 32.
  const std::string label = NetGameInterface::seatcaption(seat);
  check(!label.empty() && plain(label.substr(0, label.size() - 1)));
  check(label.back() == NetGameInterface::kNotReadyMark);

  NetGameInterface::addchatline(net, room, name + ": " + line);
  check(!room.chat.empty() && room.chat.size() <= 2);
  for (const std::string& row : room.chat) check(plain(row));
  if (room.chat.size() == 2) check(width(room.chat[1]) <= 25.7664f || room.chat[1].size() <= 2);

  for (int i = 0; i < 7; ++i) net.addchat(line.substr(size_t(i) * 7 % (line.size() + 1)), 2);
  const std::string bubble = net.getchattext(2);
  size_t texts = 1, from = 0;
  for (size_t at = bubble.find("\r\x05\r"); at != std::string::npos; at = bubble.find("\r\x05\r", from)) {
    check(plain(bubble.substr(from, at - from)) && at - from <= 64);
    from = at + 3;
    ++texts;
  }
  check(plain(bubble.substr(from)) && texts <= 5);

  // The bubble's layout: at most five lines, none of them holding a line break.
  const speech::TBubbleText laid = speech::wrapbubbletext(bubble, 9.0f + float(size % 3), [&](char ch) {
    return width(std::string(1, ch));
  });
  check(!laid.lines.empty() && laid.lines.size() <= 5 && laid.height <= 7.0f);
  for (const std::string& l : laid.lines) check(l.find('\r') == std::string::npos);
  return 0;
}
