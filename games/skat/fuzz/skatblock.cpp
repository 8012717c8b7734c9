// The Skat block of saved games: what is taken has its values and cards in range and reads
// back to the same image once written.
#include <memory>

#include "core/gsimage.h"
#include "fuzz/fuzzsupport.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skat_flow.h"
#include "games/skat/skat_save.h"
#include "platform/sys/binio.h"

namespace {

std::string image(const central::TGameState& g) {
  sys::ByteWriter w(central::gsblockbytes);
  skat::writeblock(w, g);
  return w.data();
}

// The tag may be 0 to 3; trickwinner() uses it for the seat that played the card.
bool cardok(typen::TCard c) { return c.rank >= 1 && c.rank <= 8 && c.suit >= 1 && c.suit <= 4 && c.tag <= 3; }

}  // namespace

std::vector<fuzz::Seed> fuzz::seeds() {
  auto g = std::make_unique<central::TGameState>();
  // Taken before the fields below are filled, so the first seed is an untouched state.
  const std::string fresh = image(*g);
  central::TSkatBlock& b = central::gameblock<central::TSkatBlock>(*g);
  b.sk.spieler = b.skspiel.spieler = 2;
  b.sk.spielart = b.skspiel.spielart = skat::tHearts;
  b.sk.reizwert[2] = 30;
  b.skreiz.reizstand = 30;
  b.stich.anz = 3;
  // The same card twice: stich is indexed by seat, so seat 2's card lies at place 2, while
  // stichfolge holds the cards in playing order.
  b.stich.k[2] = typen::TCard{8, 3, 2};
  b.stichfolge.anz = 1;
  b.stichfolge.k[1] = typen::TCard{8, 3, 2};
  b.gespielt.anz = 3;
  b.gespielt.k[1] = typen::TCard{4, 1, 1};
  b.gespielt.k[2] = typen::TCard{1, 1, 2};
  b.gespielt.k[3] = typen::TCard{7, 1, 3};
  b.sonderliste = "BBR";
  b.flow.question = skat::qCard;
  b.flow.answerdue = 1;
  return {{"fresh.skb", fresh}, {"trick.skb", image(*g)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes = fuzz::bytes(data, size < central::gsblockbytes ? size : central::gsblockbytes);
  // Short input is filled with zeros to the full block, so the reader always gets the same length.
  bytes.resize(central::gsblockbytes, '\0');
  auto g = std::make_unique<central::TGameState>();
  // Refusing a block is a valid outcome; the checks below apply to accepted ones.
  if (!skat::readblock(sys::ByteReader(bytes), *g)) return 0;
  const central::TSkatBlock& b = central::gameblock<central::TSkatBlock>(*g);
  // Thirty cards are ten tricks of three. The count is checked first because the loop below uses
  // it as its bound.
  if (b.sk.spieler < 0 || b.sk.spieler > 3 || b.gespielt.anz < 0 || b.gespielt.anz > 30 || b.skat.anz > 2 ||
      b.sonderliste.size() > skat::queuecap)
    __builtin_trap();
  for (int i = 1; i <= b.gespielt.anz; ++i)
    if (!cardok(b.gespielt.k[i])) __builtin_trap();
  const std::string once = image(*g);
  auto again = std::make_unique<central::TGameState>();
  // Compares two written images, not the raw input, so the reader may normalise what it takes as
  // long as the result is stable.
  if (!skat::readblock(sys::ByteReader(once), *again) || image(*again) != once) __builtin_trap();
  return 0;
}
