// The Schafkopf computer player's strength, rule switches, working knowledge, party
// relation, counts, probability queries and lead-win chance.
#include "games/schafkopf/schafkopfki_knowledge.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/skat.h"
#include "core/skat_1.h"
#include "core/world.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"

namespace schafkopfki {

namespace {

using schafkopf::table::block;
using schafkopf::table::gs;

constexpr int seats = 4;

// The Schafkopf rules object of the shared trick-game player.
class SchafkopfGame final : public trickai::TTrickGame {
 public:
  int cardclass(TCard c) const override { return schafkopfki::cardclass(c); }
  int priority(TCard c) const override { return gtool::prlwert(c); }
  int points(TCard c) const override { return schafkopf::cardpoints(c); }
  int handcount(int seat) const override { return glu::stacks()[seat].anz; }
  bool overrides() const override { return levelfeature(14); }
  bool arepartners(int a, int b, int viewer) const override { return schafkopfki::arepartners(a, b, viewer); }
  bool outrankwithinclass() const override { return true; }
  int trickwinner(const THand& trick, TCard& card) const override {
    card = schafkopf::trickbestcard(trick);
    return schafkopf::trickwinner(trick);
  }
  // A ten or an ace of the trumps in a suit solo is kept while something outranks it.
  int trumpleadterm(TCard c, int h) const override {
    const int kind = block().contract.kind;
    const bool suittrumps = kind == schafkopf::kSolo || kind == schafkopf::kFarbwenz || kind == schafkopf::kFarbgeier;
    if (!suittrumps || !istrump(c) || h <= 0) return 0;
    return c.rank == typen::r10 ? -10 : c.rank == typen::rAce ? -12 : 0;
  }
  // The declarer of a Sauspiel keeps the called suit while its ace is out.
  int surcharge(TCard c) const override {
    const central::TSchafkopfBlock& b = block();
    const bool calledsuit =
        b.contract.kind == schafkopf::kSauspiel && knowledge().own == b.declarer && !b.calledacefallen;
    return calledsuit && cardclass(c) == b.contract.suit ? 1 : 0;
  }
  // The declarer of a Sauspiel leading the called suit before its ace fell: the ace holder
  // must take it unless somebody trumps.
  float leadchance(TCard c, float r) const override {
    const central::TSchafkopfBlock& b = block();
    const trickai::TKnowledge& k = knowledge();
    if (b.contract.kind == schafkopf::kSauspiel && !b.calledacefallen && k.own == b.declarer &&
        cardclass(c) == b.contract.suit) {
      int suit = 0;
      for (int i = 1; i <= k.unseen.anz; ++i) suit += cardclass(k.unseen.k[i]) == b.contract.suit;
      const int trumps = unseentrumps();
      if (suit >= 4 || trumps == 0)
        r = trumps == 0 ? 1.0f : 0.9f;
      else if (suit == 3)
        r = 0.8f;
    }
    return r;
  }
};

// The working knowledge the shared queries run on, the current world's.
SchafkopfGame& thegame() { return central::world().part<SchafkopfGame>(); }

}  // namespace

// --- strength and rule switches ---------------------------------------------------------------

int strength() {
  return trickai::seatstrength(gs(), schafkopf::phTricks,
                               +[](int seat) { return arepartners(1, seat, 1) || arepartners(1, seat, seat); });
}

bool feature(int rule) {
  switch (rule) {
    case 2: case 3: case 6: case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 17:
    case 18: case 19: case 20:
      return true;
    case 22: {
      const int seat = gs().akspieler;
      return seat >= 1 && seat <= 8 && central::cg().voice[seat] >= 4;
    }
    default:
      return false;
  }
}

bool levelfeature(int rule) { return rule >= 12 && rule <= 14 && strength() >= 2; }

// --- cards ------------------------------------------------------------------------------------

int cardclass(TCard c) { return schafkopf::suitclass(c); }

bool ishighcard(TCard c) {
  if (feature(12)) return c.rank == typen::r10 || c.rank == typen::rAce;
  return c.rank == typen::rKing || c.rank == typen::r10 || c.rank == typen::rAce;
}

bool islowcard(TCard c) { return c.rank >= typen::r7 && c.rank <= typen::rJack; }

const trickai::TTrickGame& game() { return thegame(); }

// --- the working knowledge ----------------------------------------------------------------------

int lonedeclarer() {
  if (block().contract.kind == schafkopf::kRamsch || !schafkopf::playsalone()) return 0;
  return block().loneseat;
}

bool areopponents(int a, int b, int viewer) {
  if (a == b) return false;
  if (viewer == -1) viewer = gs().akspieler;
  if (schafkopf::playsalone()) {
    const int lone = lonedeclarer();
    return lone != 0 && (a == lone || b == lone);
  }
  return schafkopf::parteievt(a, viewer) != schafkopf::parteievt(b, viewer);
}

bool arepartners(int a, int b, int viewer) { return !areopponents(a, b, viewer); }

void buildknowledge(int seat) {
  const central::TSchafkopfBlock& b = block();
  // The stacks' card sets, the own seat, its cards, party and partners.
  trickai::TKnowledge& k =
      thegame().startknowledge({.seat = seat, .mover = gs().akspieler, .lone = schafkopf::playsalone(),
                              .playable = &b.playable, .trickcount = b.trick.anz, .entry = schafkopf::partyentry,
                              .guess = schafkopf::parteievt});
  // The stored records, the played cards of the trick piles, the unseen cards.
  trickai::readtable(thegame(), k, b.aiknow, schafkopf::table::trickpile);
  trickai::inferknown(thegame(), k, true);
  // The lone declarer holds trumps while a few are out.
  const int lone = lonedeclarer();
  if (k.lone && lone != 0 && lone != k.own && !k.seat[lone].voids[trickai::trumpclass]) {
    const int out = thegame().unseentrumps();
    if (out >= 1 && out <= 4) {
      TCard first;
      for (int i = 1; i <= k.unseen.anz && first.rank == 0; ++i)
        if (cardclass(k.unseen.k[i]) == trickai::trumpclass) first = k.unseen.k[i];
      THand& known = k.seat[lone].known;
      if (!skat_1::contains(known, first) && known.anz < thegame().handcount(lone)) skat_1::handaddk(known, first);
    }
  }
  // The open and free cards and the other seats' class estimates.
  trickai::finishknowledge(thegame(), k);
}

}  // namespace schafkopfki
