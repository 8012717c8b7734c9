// The saved-game blocks of the games, byte for byte: a block written today must read in every
// later build, so its image is pinned (the place of fields from its start to its end, and a
// checksum of the whole), and it reads back to the same bytes.
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/gamestate.h"
#include "core/gsimage.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/schafkopf/schafkopf.h"
#include "platform/sys/binio.h"

namespace {

using central::TGameState;
using typen::TCard;

typen::THand cards(std::initializer_list<TCard> list) {
  typen::THand h;
  for (const TCard& c : list) h.k[++h.anz] = c;
  return h;
}

void schafkopfsample(TGameState& g) {
  auto& b = central::gameblock<central::TSchafkopfBlock>(g);
  b.tricknumber = 3;
  b.contract = schafkopf::TContract{2, typen::sHearts, 0, 1, "Herz-Solo"};
  b.trickbyseat.anz = 2;
  b.trickbyseat.k[1] = TCard{typen::rAce, typen::sHearts, 1};
  b.trickbyseat.k[3] = TCard{typen::r10, typen::sHearts, 3};
  b.parties[4].intention[4][4] = -77;
  b.parties[4].flag = 200;
  b.options.gamevalue = 150;
  b.options.ramsch = 1;
  b.bids[2].plan.kontralevel[9][4] = 4;
  b.question = 12345;
  b.answerdue = 1;
  b.aiknow.seat[4].estimates[6] = 0.75f;
  b.aiknow.seat[4].known = cards({TCard{typen::rKing, typen::sClubs, 0}, TCard{typen::r7, typen::sDiamonds, 0}});
}

void doppelkopfsample(TGameState& g) {
  auto& b = central::gameblock<central::TDoppelkopfBlock>(g);
  b.armutplayer = 2;
  b.armuttaker = -1;
  b.trickbyseat.anz = 1;
  b.trickbyseat.k[2] = TCard{typen::rQueen, typen::sClubs, 2};
  b.parties[3].voids[4][6] = 200;
  b.options.schweinerule = 3;
  b.options.announce[5] = 1;
  b.specials[4].fox2seat = 4;
  b.specials[4].ispflichtsolo = 1;
  b.specialtext = "Doppelkopf, Fuchs gefangen";
}

uint64_t checksum(const std::string& s) {  // FNV-1a
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

// A field of a game's sample block and the bytes it must have.
struct Landmark {
  int game;  // index into the games below
  const char* field;
  size_t at;
  int width;  // 1, 2 or 4 bytes, little-endian
  uint32_t value;
};

struct Game {
  const char* name;
  void (*sample)(TGameState&);
  void (*write)(sys::ByteWriter&, const TGameState&);
  bool (*read)(const sys::ByteReader&, TGameState&);
  size_t end;    // where the last field ends; the bytes past it stay 0
  uint64_t sum;  // of the whole image
  Landmark damage;  // a field out of its range
};

std::string image(const Game& game, const TGameState& g) {
  sys::ByteWriter w(central::gsblockbytes);
  game.write(w, g);
  return w.data();
}

constexpr uint32_t cell(int rank, int suit, int tag) { return uint32_t(rank | suit << 8 | tag << 16); }

TEST(BlockImages, TheBlocksKeepTheirBytesAndRefuseDamage) {
  using namespace typen;
  const Game games[] = {
      {"schafkopf", schafkopfsample, schafkopf::writeblock, schafkopf::readblock, 13647, 0x3bafea78a415b2edull,
       {0, "contract.kind past the last kind", 4, 1, 10}},
      {"doppelkopf", doppelkopfsample, doppelkopf::writeblock, doppelkopf::readblock, 3675, 0xa53fe486f7f65f8eull,
       {1, "options.schweinerule past the last rule", 3213, 4, 4}},
  };
  const Landmark marks[] = {
      {0, "tricknumber", 0, 4, 3},
      {0, "contract.name (its length)", 8, 1, 9},
      {0, "trickbyseat.k[3]", 858, 4, cell(r10, sHearts, 3)},
      {0, "options.gamevalue", 3151, 4, 150},
      {0, "aiknow.seat[4].estimates[6] (0.75)", 11261, 4, 0x3F400000},
      {0, "aiknow.seat[4].known.anz", 13517, 2, 2},
      {1, "armuttaker", 4, 4, 0xFFFFFFFFu},
      {1, "trickbyseat.k[2]", 2413, 4, cell(rQueen, sClubs, 2)},
      {1, "parties[3].voids[4][6]", 2988, 1, 200},
      {1, "specials[4].fox2seat", 3404, 4, 4},
      {1, "specialtext (its length)", 3419, 1, 26},
  };
  auto get = [](const std::string& bytes, const Landmark& m) {
    const sys::ByteReader r(bytes);
    return m.width == 1 ? r.u8(m.at) : m.width == 2 ? r.u16(m.at) : r.u32(m.at);
  };
  std::string bytes[2];
  for (int i = 0; i < 2; ++i) {
    auto g = std::make_unique<TGameState>();
    games[i].sample(*g);
    bytes[i] = image(games[i], *g);
  }
  for (const Landmark& m : marks)
    EXPECT_EQ(get(bytes[m.game], m), m.value) << games[m.game].name << ": " << m.field << " at " << m.at;

  for (int i = 0; i < 2; ++i) {
    const Game& game = games[i];
    SCOPED_TRACE(game.name);
    EXPECT_EQ(bytes[i].substr(game.end), std::string(bytes[i].size() - game.end, '\0'));
    EXPECT_EQ(checksum(bytes[i]), game.sum) << "the block's image changed: games saved before would not load";

    auto back = std::make_unique<TGameState>();
    ASSERT_TRUE(game.read(sys::ByteReader(bytes[i]), *back));
    EXPECT_EQ(image(game, *back), bytes[i]);

    // A damaged block is refused and leaves the block that was there.
    std::string bad = bytes[i];
    for (int b = 0; b < game.damage.width; ++b) bad[game.damage.at + b] = char(game.damage.value >> (8 * b));
    EXPECT_FALSE(game.read(sys::ByteReader(bad), *back)) << game.damage.field;
    EXPECT_EQ(image(game, *back), bytes[i]) << game.damage.field;
  }
}

}  // namespace
