// The texts another program sends besides moves: card sets, stacks, the rule text and
// Doppelkopf's own rule text. A text that is taken encodes back to itself; a refused one
// changes nothing and says why.
#include <cstdlib>

#include "core/central.h"
#include "core/gamehooks.h"
#include "fuzz/fuzzsupport.h"
#include "games/doppelkopf/doppelkopf.h"
#include "net/netrules.h"

std::vector<fuzz::Seed> fuzz::seeds() {
  // The first byte of each seed picks the reader, 0 to 3. Lengths are given where a text holds a
  // zero byte or codes, since a plain literal would end at the first zero. The literals are split
  // after the first escape because the digits that follow would otherwise be read as part of it.
  return {{"hand", std::string("\x00" "002\x10\x05\x4A\x01", 8)},
          {"stack", std::string("\x01" "003\x10\x11\x4A", 7)},
          {"rules", std::string("\x02" "133121131") + "310220131200510520530500" + "Wirtshaus"},
          {"doko", std::string("\x03\x04\x02\x06\x03\x03\x05\x02\x01\x18\x07\x02\x03\x03", 14)}};
}

namespace {

// A game's rows as a record gives them: one value, nine, none and a few in between.
void rows() {
  central::gamerecord(central::gidschafkopf).netrows = {
      {"Spielerzahl", {"4 Spieler"}, 1},
      {},
      {"Anzahl Spiele", {"1 Spiel", "3 Spiele", "6 Spiele", "12 Spiele", "18 Spiele", "24 Spiele", "32 Spiele", "48 Spiele", "60 Spiele"}, 3},
      {"Kontra und Re", {"Ohne", "Mit Kontra", "Mit Kontra und Re"}, 3},
      {"Kartenblatt", {"Kurzes Blatt", "Langes Blatt"}, 2},
      {},
      {"Bettel und Sie", {"Ohne", "Mit Bettel", "Mit Sie", "Mit Bettel und Sie"}, 3},
      {"Stilles Solo", {"Erlaubt", "Nicht erlaubt"}, 1},
      {"Wenn keiner will", {"Einpassen", "Ramsch"}, 1}};
  central::cg().gameid = central::gidschafkopf;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string text = fuzz::bytes(data + 1, size - 1);
  std::string why;
  // Every first byte reaches one of the four readers; 6, for example, gives 2, the rule text.
  switch (data[0] % 4) {
    case 0: {
      typen::THand h;
      if (NetGameInterface::texttohand(text, h, why)) {
        // Three characters of count and two bytes per card: the seed's "002" compares 3 + 2 * 2 =
        // 7 bytes. Text behind the last card is not compared.
        if (text.compare(0, 3 + 2 * size_t(h.anz), NetGameInterface::handtotext(h)) != 0) std::abort();
      } else if (h.anz != 0 || why.empty()) {
        std::abort();
      }
      break;
    }
    case 1: {
      typen::TSpieler s;
      if (NetGameInterface::texttostack(s, text, why)) {
        // Here a card takes one byte, so "003" compares 6 bytes.
        if (text.compare(0, 3 + size_t(s.anz), NetGameInterface::stacktotext(s)) != 0) std::abort();
      } else if (s.anz != 0 || why.empty()) {
        std::abort();
      }
      break;
    }
    case 2: {
      rows();
      central::tUniRegelStruktur r;
      // A marker that a refused text must leave untouched.
      r.gamename = "x";
      const bool taken = NetGameInterface::parserulestext(text, r, why);
      if (!taken && (r.gamename != "x" || why.empty())) std::abort();
      // The name starts behind 33 characters, in the seed 9 digits and then 24.
      if (taken && (r.gamename != text.substr(33) || NetGameInterface::gamedescription(text).empty())) std::abort();
      break;
    }
    default: {
      doppelkopf::TRuleOptions o;
      const std::string before = doppelkopf::rulestextof(o);
      if (doppelkopf::readrulestext(text, o, why)) {
        // The whole text must come back, so unlike the hand and the stack no tail is tolerated.
        if (doppelkopf::rulestextof(o) != text) std::abort();
      } else if (doppelkopf::rulestextof(o) != before || why.empty()) {
        std::abort();
      }
      break;
    }
  }
  return 0;
}
