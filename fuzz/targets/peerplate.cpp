// Names and texts that other players send, made fit for a name plate: whatever arrives, the
// result holds no glyph or markup code and never begins with a plate's layout mark.
#include <cstdlib>

#include "core/gtool_seatnames.h"
#include "fuzz/fuzzsupport.h"

std::vector<fuzz::Seed> fuzz::seeds() {
  return {{"name", "Bert"},
          {"seven", "7 Asse"},
          {"status", "?Ich warte auf die anderen Spieler am Tisch"},
          {"glyphs", std::string("\x01 Bert\x18\x64\x19\x32", 10)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = gtool::peerplatetext(fuzz::bytes(data, size));
  for (const char ch : text)
    if (static_cast<unsigned char>(ch) < 32) std::abort();
  if (!text.empty() && (text[0] == '7' || text[0] == '?')) std::abort();
  return 0;
}
