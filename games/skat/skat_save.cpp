// The Skat block in saved games: every record, the special-game queue, the card sets and the
// step's flags, each in its range; a block with a field out of range or a card set that holds
// no Skat cards is refused as a whole.
#include "games/skat/skat_save.h"

#include <memory>

#include "core/gameblock.h"
#include "core/gsblockio.h"
#include "core/gsimage.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skat_flow.h"

namespace skat {

namespace {

constexpr int32_t big = 1000000;

template <class IO, class G>
void game(IO& io, G& sk) {
  for (int s = 1; s <= 3; ++s) io.i32(sk.reizwert[s], 0, 999);
  io.i32(sk.gereizt, 0, 999);
  io.i32(sk.spieler, 0, 3);
  io.i32(sk.faktor, 0, 99);
  io.i32(sk.spielart, 0, tPassedIn);
  io.i32(sk.altspielart, 0, tPassedIn);
  io.i32(sk.spitze, 0, 1);
  io.u8(sk.ansage, 5);
  io.u8(sk.hand);
  io.i32(sk.spielwert, -big, big);
  io.u8(sk.gewonnen);
  io.i32(sk.augenspieler, 0, 120);
  io.i32(sk.augengegner, 0, 120);
  io.flags(sk.ramsch, sk.schieberamsch, sk.bockspiel);
  for (int s = 1; s <= 3; ++s) io.flags(sk.jungfrau[s], sk.jungfrauansage[s]);
  io.i32(sk.geschoben, 0, 3);
  io.i32(sk.jungfrauverlierer, 0, 3);
  io.i32(sk.kontra, 0, 4);
  io.flags(sk.spitzefalsch, sk.rum);
}

template <class IO, class P, class R>
void playandbids(IO& io, P& p, R& r) {
  io.i32(p.spieler, 0, 3);
  io.i32(p.spielart, 0, tPassedIn);
  io.i32(p.amzug, 0, 3);
  io.i32(p.stichpos, -1, 2);
  io.i32(r.geber, 0, 3);
  io.i32(r.ausspieler, 0, 3);
  io.i32(r.hinterhand, 0, 3);
  io.i32(r.hoerer, 0, 3);
  io.i32(r.sager, 0, 3);
  io.i32(r.reizstand, 0, 999);
  io.i32(r.sagerdran, 0, 1);
  for (int i = 1; i <= 100; ++i) io.i32(r.reiztabelle[i], 0, 999);
  io.i32(r.reizanzahl, 0, 100);
  io.i32(r.reizindex, 0, 101);
}

template <class IO, class O>
void options(IO& io, O& o) {
  io.i32(o.grandwert, 20, 24);
  io.u8(o.sonderspiel, 'R');
  io.flags(o.mitrum, o.mitspitze, o.bockramsch, o.ramschkeiner, o.grandhand, o.jungfrau, o.bubenschieben,
           o.kontrare);
  io.u8(o.kontrastufen, 3);
  io.u8(o.kontrawann, 2);
  io.i32(o.kontragegner, 0, 3);
  io.flags(o.kontrazweiter, o.isko, o.eigenedauer, o.grand20);
  io.i32(o.wertung, 1, 4);
  // The option dialog sets at most 200 games; the self-play's table plays without end.
  io.i32(o.spiele, 0, 1000000);
  io.i32(o.geber1, 0, 3);
  io.i32(o.bockrunden, 1, 5);
  io.i32(o.ramschrunden, 1, 5);
  io.flags(o.bockeingepasst, o.bockkontra, o.bockgrandgewonnen, o.bockgrandverloren, o.bock6060, o.bockueber100,
           o.bockschneider, o.bockabschluss);
  io.flags(o.durchmarsch, o.skatmeisteaugen, o.umgeld);
  io.i32(o.geldbetrag, 1, 4);
}

template <class IO, class F>
void flowfields(IO& io, F& f) {
  io.i32(f.question, 0, 99);
  io.u8(f.answerdue);
  io.i32(f.stage, 0, 9);
  io.i32(f.asked, 0, 99);
  for (int s = 1; s <= 3; ++s) io.i32(f.planned[s], 0, tPassedIn);
  io.flags(f.fruehverloren, f.ended);
}

template <class IO, class Block>
void fields(IO& io, Block& b) {
  game(io, b.sk);
  playandbids(io, b.skspiel, b.skreiz);
  options(io, b.skopt);
  flowfields(io, b.flow);
  // The open and the last trick by seat have blank places for the seats still to play.
  central::trickbyseat(io, b.stich, 3, 1, 8);
  central::trickbyseat(io, b.letzterstich, 3, 1, 8);
  for (auto* h : {&b.stichfolge, &b.skat, &b.gespielt, &b.spielerstiche, &b.gegnerstiche}) io.hand(*h);
  for (int s = 1; s <= 3; ++s) io.hand(b.sitzstiche[s]);
  io.text(b.sonderliste, queuecap);
  io.flags(b.declarerwon, b.money);
  io.i32(b.moneyrate, 0, 4);
}

// Every card a Skat card (a blank slot of the trick by seat excepted), tagged at most with a
// seat, no set larger than the deck.
bool cardsvalid(const THand& h, int most, bool blanks) {
  if (h.anz < 0 || h.anz > most) return false;
  for (int i = 1; i <= h.anz; ++i) {
    const TCard c = h.k[i];
    if (blanks && c.rank == 0 && c.suit == 0) continue;
    if (c.rank < 1 || c.rank > 8 || c.suit < 1 || c.suit > 4 || c.tag > 3) return false;
  }
  return true;
}

bool blockvalid(const central::TSkatBlock& b) {
  bool ok = cardsvalid(b.stich, 3, true) && cardsvalid(b.stichfolge, 3, false) && cardsvalid(b.skat, 2, false) &&
            cardsvalid(b.letzterstich, 3, true) && cardsvalid(b.gespielt, 30, false) &&
            cardsvalid(b.spielerstiche, 32, false) && cardsvalid(b.gegnerstiche, 32, false);
  for (int s = 1; s <= 3; ++s) ok = ok && cardsvalid(b.sitzstiche[s], 32, false);
  for (const char c : b.sonderliste) ok = ok && (c == 'B' || c == 'R');
  const uint8_t special = b.skopt.sonderspiel;
  return ok && (special == 0 || special == 'B' || special == 'R');
}

}  // namespace

void writeblock(sys::ByteWriter& w, const central::TGameState& g) {
  central::writeblockfields(w, central::gameblock<central::TSkatBlock>(g), [](auto& io, auto& b) { fields(io, b); });
}

bool readblock(const sys::ByteReader& r, central::TGameState& g) {
  auto read = std::make_unique<central::TSkatBlock>();
  if (!central::readblockfields(r, *read, [](auto& io, auto& b) { fields(io, b); })) return false;
  if (!blockvalid(*read)) return false;
  central::gameblock<central::TSkatBlock>(g) = *read;
  return true;
}

}  // namespace skat
