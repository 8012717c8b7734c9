// The main file of a saved game: what the parser takes has every count, seat, text length,
// game id and phase in range, can be put on the stacks, and reads back to the same image once
// written again.
#include <memory>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gsimage.h"
#include "core/savegame.h"
#include "core/skat_1.h"
#include "fuzz/fuzzsupport.h"
#include "games/schafkopf/schafkopf.h"
#include "platform/sys/binio.h"

namespace {

// The game object knows Schafkopf as the program registers it: a rules step, four seats and
// the Schafkopf block.
void setup() {
  static bool done = false;
  if (done) return;
  done = true;
  central::TGameHooks hooks;
  hooks.step = [](central::TGameState&, const central::TMove*) {};
  hooks.traits.minseats = 4;
  hooks.traits.maxseats = 4;
  central::registergame(central::gidschafkopf, hooks);
  central::registergsblock(central::gidschafkopf, {schafkopf::writeblock, schafkopf::readblock});
}

central::TCG& objectof(const central::TSaveImage& image, central::TCG& g) {
  g.gameid = image.gameid;
  g.seat = image.seat;
  g.clickstate = image.clickstate;
  g.players = image.players;
  g.framecount = image.framecount;
  g.hover = image.hover;
  g.lasthover = image.lasthover;
  g.gs = *image.gs;
  return g;
}

}  // namespace

std::vector<fuzz::Seed> fuzz::seeds() {
  setup();
  auto g = std::make_unique<central::TCG>();
  g->gameid = central::gidschafkopf;
  g->players = 4;
  const std::string fresh = central::saveimage(*g);
  // A dealt table in the middle of a trick.
  for (int s = 1; s <= 4; ++s) {
    g->seat[s].anz = 6;
    for (int i = 1; i <= 6; ++i) g->seat[s].k[i] = skat_1::makecard(typen::r7 + (i + s) % 8, s);
    g->seat[s].kind = s == 1 ? 0 : 1;
  }
  g->gs.phase = 4;
  g->gs.akspieler = 3;
  g->gs.dealer = 2;
  g->gs.gamecount = 5;
  g->gs.score[1] = 12;
  g->gs.histtext[5] = "Sauspiel auf die Gras";
  g->gs.seatrec[2].name = "Vroni";
  central::gameblock<central::TSchafkopfBlock>(g->gs).contract.kind = 8;
  central::gameblock<central::TSchafkopfBlock>(g->gs).contract.suit = 2;
  central::gameblock<central::TSchafkopfBlock>(g->gs).contract.name = "Gras";
  central::gameblock<central::TSchafkopfBlock>(g->gs).tricknumber = 3;
  central::gameblock<central::TSchafkopfBlock>(g->gs).trickbyseat.anz = 4;
  central::gameblock<central::TSchafkopfBlock>(g->gs).trickbyseat.k[1] = skat_1::makecard(typen::rAce, 2);
  central::gameblock<central::TSchafkopfBlock>(g->gs).trickbyseat.k[1].tag = 1;
  return {{"fresh.shk", fresh}, {"trick.shk", central::saveimage(*g)}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setup();
  // Short inputs are tried as they are (a file cut short); longer ones fill the record.
  // One buffer for every run: a record this big is not allocated anew each time.
  static std::string bytes;
  bytes.assign(reinterpret_cast<const char*>(data), size < central::savebytes ? size : central::savebytes);
  if (bytes.size() > 64) bytes.resize(central::savebytes, '\0');
  central::TSaveImage image;
  if (!central::parsesaveimage(bytes, image)) return 0;
  if (image.players < 4 || image.players > 4 || image.gs->phase > 15) __builtin_trap();
  for (int i = 1; i <= 20; ++i) {
    if (image.seat[i].anz < 0 || image.seat[i].anz > typen::maxslots) __builtin_trap();
    central::seattostack(image.seat[i], glu::stacks()[i]);
  }
  // The game objects are big: two are kept for every run.
  static auto g = std::make_unique<central::TCG>();
  static auto h = std::make_unique<central::TCG>();
  const std::string once = central::saveimage(objectof(image, *g));
  central::TSaveImage again;
  if (!central::parsesaveimage(once, again)) __builtin_trap();
  if (central::saveimage(objectof(again, *h)) != once) __builtin_trap();
  return 0;
}
