// The datagrams of the search for offered games, as anyone on the network may send them: a
// query is exactly the own identifier's six bytes, an answer a rule text that passes the
// check and writes back to the same bytes, anything else is refused with a reason; the list
// of games found never passes its limit nor repeats its last entry.
#include <cstdlib>

#include "core/central.h"
#include "core/gamehooks.h"
#include "fuzz/fuzzsupport.h"
#include "net/netdiscovery.h"
#include "net/netrules.h"

std::vector<fuzz::Seed> fuzz::seeds() {
  return {{"query", std::string("\x05schaf", 6)},
          {"answer", std::string("\x2a") + "342120007" + "310220131200510520530500" + "Wirtshaus"},
          {"short", std::string("\x30" "3421", 5)},
          {"foreign", std::string("\x05schax", 6)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = false;
  if (!ready) {
    central::gamerecord(central::gidschafkopf).netrows = {
        {"Spielerzahl", {"2 Spieler", "3 Spieler", "4 Spieler"}, 3},
        {},
        {"Anzahl Spiele", {"1 Spiel", "6 Spiele", "12 Spiele"}, 2},
        {"Kontra", {"Ohne", "Mit"}, 1},
        {"Blatt", {"Kurz", "Lang"}, 2},
        {},
        {},
        {},
        {"Neun", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 9}};
    central::cg().gameid = central::gidschafkopf;
    ready = true;
  }
  const std::string bytes = fuzz::bytes(data, size);
  const netdiscovery::TDatagram d = netdiscovery::readdatagram(bytes, "schaf");
  switch (d.kind) {
    case netdiscovery::TDatagramKind::query:
      if (bytes != netdiscovery::querydatagram("schaf") || !d.why.empty()) std::abort();
      break;
    case netdiscovery::TDatagramKind::answer: {
      if (netdiscovery::answerdatagram(d.text) != bytes || d.text.size() < 21 || !d.why.empty()) std::abort();
      central::tUniRegelStruktur r;
      std::string why;
      if (!NetGameInterface::parserulestext(d.text, r, why)) std::abort();
      break;
    }
    default:
      if (d.why.empty() || !d.text.empty()) std::abort();
  }
  // The list: every datagram an answer of its own sender, the host number from the bytes.
  netdiscovery::TFoundGames found;
  for (size_t i = 0; i < size; ++i) {
    const size_t before = found.size();
    const std::string address = "127.0.0." + std::to_string(data[i] % 4);
    const std::string description = std::string(1, char('a' + data[i] / 64));
    const bool repeat = before > 0 && found.addresses.back() == address && found.descriptions.back() == description;
    const bool added = found.add(description, address);
    if (added == (repeat || before >= netdiscovery::kMaxGames)) std::abort();
    if (found.size() > netdiscovery::kMaxGames || found.addresses.size() != found.size()) std::abort();
  }
  return 0;
}
