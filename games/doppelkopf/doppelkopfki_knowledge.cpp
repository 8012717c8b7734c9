// The Doppelkopf computer player's strength, rule switches, working knowledge, party
// relation, card tests, counts and probability queries.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/skat.h"
#include "core/skat_1.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "games/doppelkopf/doppelkopfki.h"

namespace doppelkopfki {

namespace {

using doppelkopf::table::block;
using doppelkopf::table::gs;
using doppelkopf::table::seats;
using trickai::trumpclass;

TExtra theextra;

bool validseat(int seat) { return seat >= 1 && seat <= seats; }

// The Doppelkopf rules object of the shared trick-game player.
class DoppelkopfGame final : public trickai::TTrickGame {
 public:
  int cardclass(TCard c) const override { return doppelkopfki::cardclass(c); }
  int countclass(const THand& h, int cls) const override { return doppelkopf::countsuitclass(h, cls); }
  bool holdsclass(const THand& h, int cls) const override { return doppelkopf::holdssuitclass(h, cls); }
  void cardclasses(const THand& h, int* out) const override { doppelkopf::suitclasses(h, out); }
  bool fastclasses() const override { return true; }
  int priority(TCard c) const override { return gtool::prlwert(c); }
  int points(TCard c) const override { return doppelkopf::cardpoints(c); }
  int handcount(int seat) const override { return glu::stacks()[seat].anz; }
  // As doppelkopfki::isvoid for the seat to move, with the stored records' answers read once
  // per build (readrecords): the shared queries ask this for every seat of every query.
  bool isvoid(const trickai::TKnowledge&, int seat, int cls) const override;
  bool overrides() const override { return feature(14); }
  bool tieabove(TCard c, TCard ref) const override {
    return block().options.seconddulle != 0 && isdulle(c) && isdulle(ref);
  }
  // In a solo a trump query leans towards the soloist: he holds more trumps than the
  // hypergeometric count says, the others fewer.
  float adjust(const trickai::TKnowledge& k, int seat, const trickai::TQuery& q, float r) const override {
    if (r > 0.1f && r < 0.9f && k.lone && q.kind == trickai::qkClass && q.cls == trumpclass)
      r += seat == block().soloist ? 0.1f : -0.1f;
    return r;
  }
  bool arepartners(int a, int b, int viewer) const override { return doppelkopfki::arepartners(a, b, viewer); }
  bool outrankwithinclass() const override { return false; }
  int trickwinner(const THand& trick, TCard& card) const override {
    const int w = doppelkopf::trickwinner(trick);
    for (int i = 1; i <= trick.anz; ++i)
      if (trick.k[i].tag == w) card = trick.k[i];
    return w;
  }
  // A Dulle that the other one would still take costs extra.
  int surcharge(TCard c) const override {
    const TCard dulle = skat_1::makecard(typen::r10, typen::sHearts);
    return isdulle(c) && block().options.seconddulle && skat_1::contains(knowledge().unseen, dulle) ? 10 : 0;
  }
  // The Dulle of the trumps counts like an Ober, a ten or an ace of a suit solo is kept while
  // something outranks it, and a Dulle the other one would take is not led.
  int trumpleadterm(TCard c, int h) const override {
    const int kind = block().solokind;
    int v = istrump(c) && isdulle(c) ? 1 : 0;
    if (kind >= 1 && kind <= 4 && istrump(c) && h > 0) v -= c.rank == typen::r10 ? 5 : c.rank == typen::rAce ? 6 : 0;
    return surcharge(c) > 0 ? v - 100 : v;
  }
  bool trumpleadcheapest() const override { return false; }
};

DoppelkopfGame thegame;

bool DoppelkopfGame::isvoid(const trickai::TKnowledge&, int seat, int cls) const {
  if (!validseat(seat) || cls < 1 || cls > 6) return false;
  return knowledge().seat[seat].voids[cls] || theextra.recordvoid[size_t(seat)][size_t(cls)];
}

// The stored records' part of isvoid, for the seat to move and its strength now; nothing
// between a build and the queries over it changes the records, the mover or the strength.
void readrecords(TExtra& x) {
  const central::TDoppelkopfBlock& b = block();
  // The rule switches as isvoid asks them: both count from strength 2.
  const bool publicrecord = feature(16), ownrecord = feature(17);
  const int mover = gs().akspieler;
  for (int seat = 1; seat <= seats; ++seat)
    for (int cls = 1; cls <= 6; ++cls)
      x.recordvoid[size_t(seat)][size_t(cls)] = (b.parties[0].voids[seat][cls] && publicrecord) ||
                                                (validseat(mover) && b.parties[mover].voids[seat][cls] && ownrecord);
}

}  // namespace

// --- strength and rule switches -----------------------------------------------------------

int strength() {
  return trickai::seatstrength(gs(), doppelkopf::phTricks, +[](int seat) {
    const int mine = doppelkopf::partyentry(seat, seat);
    const bool somepublic =
        doppelkopf::partyentry(seat, 0) != doppelkopf::pUnknown || doppelkopf::partyentry(1, 0) != doppelkopf::pUnknown;
    return mine != doppelkopf::pUnknown && mine == doppelkopf::partyentry(1, 1) && somepublic;
  });
}

int strengthfor(int kind) {
  const int st = strength();
  if (kind == 1 || kind == 2) return st < 3 ? 1 : 3;
  if (kind == 3) return st == 1 ? 1 : 3;
  return 3;
}

bool feature(int rule) {
  // The strength only for the switches that depend on it: the queries ask rule 14 each time.
  switch (rule) {
    case 1: case 2: case 3: case 5: case 6: case 7: case 8: case 10: case 11: case 16: case 17:
    // Rules 20 and 21 (the Dulle and the fox in the last trick) count from strength 2.
    case 20: case 21:
      return strength() >= 2;
    case 9: case 14: case 15: case 18: case 19: case 23: case 24: case 25: case 26: case 27: case 28: case 29:
    case 30:
      return true;
    case 12: case 13: case 31:
      return strength() == 3;
    default:
      return false;
  }
}

// --- cards ----------------------------------------------------------------------------------

int cardclass(TCard c) { return doppelkopf::suitclass(c); }
bool isfuchs(TCard c) { return c.rank == typen::rAce && c.suit == typen::sDiamonds; }
bool iskarlchen(TCard c) { return c.rank == typen::rJack && c.suit == typen::sClubs; }
bool isdulle(TCard c) { return c.rank == typen::r10 && c.suit == typen::sHearts; }
bool iskreuzdame(TCard c) { return c.rank == typen::rQueen && c.suit == typen::sClubs; }
bool isfullcard(TCard c) { return c.rank == typen::rKing || c.rank == typen::r10 || c.rank == typen::rAce; }
bool islowcard(TCard c) { return c.rank >= typen::r7 && c.rank <= typen::rJack; }
const trickai::TTrickGame& game() { return thegame; }

// --- the working knowledge --------------------------------------------------------------------

bool isvoid(int seat, int cls, int viewer) {
  if (viewer != -1 || !validseat(seat) || cls < 1 || cls > 6) return false;
  if (thegame.knowledge().seat[seat].voids[cls]) return true;
  const central::TDoppelkopfBlock& b = block();
  // The rule switches ask for the strength: the records first.
  if (b.parties[0].voids[seat][cls] && feature(16)) return true;
  const int mover = gs().akspieler;
  return validseat(mover) && b.parties[mover].voids[seat][cls] && feature(17);
}

bool areopponents(int a, int b, int viewer) {
  if (viewer == -1) viewer = gs().akspieler;
  if (doppelkopf::issolo()) {
    const int soloist = block().soloist;
    return a != b && ((a == soloist) != (b == soloist));
  }
  if (a == b) return false;
  return doppelkopf::parteievt(a, viewer) != doppelkopf::parteievt(b, viewer);
}

bool arepartners(int a, int b, int viewer) { return !areopponents(a, b, viewer); }

void buildknowledge(int seat) {
  TExtra& x = theextra;
  const central::TDoppelkopfBlock& b = block();
  const TCard queen = skat_1::makecard(typen::rQueen, typen::sClubs);
  readrecords(x);
  // The stacks' card sets, the own seat, its cards, party and partners; no partner
  // while a Hochzeit still looks for one.
  trickai::TKnowledge& k =
      thegame.startknowledge({.seat = seat, .mover = gs().akspieler, .lone = doppelkopf::issolo(),
                              .playable = &b.playable, .trickcount = b.trick.anz, .entry = doppelkopf::partyentry,
                              .guess = doppelkopf::parteievt, .partnersopen = !doppelkopf::hochzeitpending()});
  x.iamre = !k.lone && (skat_1::contains(k.ownhand, queen) || doppelkopf::partyentry(k.own, 0) == doppelkopf::pRe);
  // The trick number and the card that wins the open trick so far.
  x.handcomplement = (b.options.withoutnines ? 11 : 13) - k.ownhand.anz;
  x.leaderseat = 0;
  x.leadercard = TCard{};
  if (b.trick.anz > 0) {
    x.leaderseat = doppelkopf::trickwinner(b.trick);
    for (int i = 1; i <= b.trick.anz; ++i)
      if (b.trick.k[i].tag == x.leaderseat) x.leadercard = b.trick.k[i];
  }
  // The stored records, the cards of the completed tricks, the unseen cards.
  trickai::readtable(thegame, k, b.aiknow, doppelkopf::table::trickpile);
  // Known cards start afresh: the queen of clubs of a seat the own row shows as Re,
  // the foxes of the seat that announced the Schweine.
  const TCard fox = skat_1::makecard(typen::rAce, typen::sDiamonds);
  for (int j = 1; j <= seats; ++j) {
    THand& known = k.seat[j].known;
    skat_1::clearhandcards(known);
    const THand& hand = glu::stacks()[j].hand;
    if (!k.lone && doppelkopf::partyentry(j, k.own) == doppelkopf::pRe && skat_1::contains(hand, queen))
      skat_1::handaddk(known, queen);
    if (b.schweine && b.schweineseat == j)
      for (int n = skat_1::countcard(hand, fox); n > 0; --n) skat_1::handaddk(known, fox);
  }
  // The known cards inferred, then the open and free cards and the other seats' class
  // estimates.
  trickai::inferknown(thegame, k, false);
  trickai::finishknowledge(thegame, k);
}

const TExtra& extra() { return theextra; }
void setownpartypublic() { thegame.editknowledge().ownpartypublic = true; }

bool rehidden() {
  const central::TDoppelkopfBlock& b = block();
  if (b.queenstotal != 0) return false;
  for (int s = 1; s <= seats; ++s)
    if (doppelkopf::partyentry(s, 0) == doppelkopf::pRe) return false;
  return true;
}

void cardsoutside(int a, THand& out) {
  skat_1::clearhandcards(out);
  for (int s = 1; s <= seats; ++s) skat_1::addall(out, glu::stacks()[s].hand);
  for (const int cls : trickai::classes)
    if (isvoid(a, cls, -1))
      for (int i = out.anz; i >= 1; --i)
        if (cardclass(out.k[i]) == cls) skat_1::removeat(out, i);
  if (validseat(a)) {
    const THand& known = block().aiknow.seat[a].known;
    for (int i = 1; i <= known.anz; ++i) skat_1::removecardall(out, known.k[i]);
  }
}

bool likelybeats(TCard c, TCard led, int a) {
  const int ledclass = cardclass(led);
  if (cardclass(c) == ledclass)
    return 1 - (1 - game().probhigher(a, c)) * (1 - game().probvoidbuthas(a, ledclass, trumpclass)) > 0.75f;
  return game().probnone(a, ledclass) * game().probhigher(a, c) > 0.75f;
}

bool ruffrisk(TCard c) {
  const trickai::TKnowledge& k = thegame.knowledge();
  const central::TDoppelkopfBlock& b = block();
  const THand& trick = b.trick;
  if (trick.anz < 1 || trick.anz > 2) return false;
  const int s = k.own;
  const int nb = doppelkopf::seatafter(s, 1);
  const int ne = doppelkopf::seatafter(nb, 1);
  auto dangerous = [&](int seat) {
    return areopponents(s, seat, s) || doppelkopf::parteievt(seat, s) == doppelkopf::pUnknown;
  };
  // The checks that rule a ruff out, one by one: no opponent behind, a trump above the fox
  // already in the trick, the game, the led class, the fox and the card itself.
  if (!(dangerous(nb) || (trick.anz == 1 && dangerous(ne)))) return false;
  const TCard fox = skat_1::makecard(typen::rAce, typen::sDiamonds);
  for (int i = 2; i <= trick.anz; ++i)
    if (cardclass(trick.k[i]) == trumpclass && gtool::mehrwertn(trick.k[i], fox)) return false;
  if (!doppelkopf::foxrule() || b.schweine) return false;
  if (doppelkopf::issolo() || k.lone) return false;
  const TCard led = trick.k[1];
  const int ledclass = cardclass(led);
  if (ledclass == trumpclass || ledclass < 1 || ledclass > 4) return false;
  if (!skat_1::contains(k.unseen, fox)) return false;
  if (k.ownhand.anz <= 1) return false;
  if (cardclass(c) == ledclass) return false;
  const bool lowtrump = cardclass(c) == trumpclass && !isfuchs(c) && gtool::mehrwertn(fox, c);
  const bool plainfull = cardclass(c) != trumpclass && (c.rank == typen::r10 || c.rank == typen::rAce);
  if (!lowtrump && !plainfull) return false;
  int out = 0;
  for (int i = 1; i <= k.unseen.anz; ++i) out += cardclass(k.unseen.k[i]) == ledclass;
  if (out <= 3) return true;
  if (game().probnone(nb, ledclass) >= 0.22f) return true;
  return trick.anz == 1 && dangerous(ne) && game().probnone(ne, ledclass) >= 0.22f;
}

bool schweineoffered() {
  const central::TGameState& g = gs();
  if (g.phase != doppelkopf::phTricks) return false;
  for (int k = 1; k <= g.btncount && k <= 8; ++k)
    if (g.btnvalue[k] == doppelkopf::aSchwein) return true;
  return false;
}

bool questionpending() {
  const central::TGameState& g = gs();
  return g.btncount >= 1 && g.btnvalue[1] != doppelkopf::aSchwein;
}

std::string soloname(int kind) {
  switch (kind) {
    case doppelkopf::kDamensolo: return "Damensolo";
    case doppelkopf::kBubensolo: return "Bubensolo";
    case doppelkopf::kBubenDamensolo: return "Bubendamensolo";
    case doppelkopf::kFleischlos: return "Fleischlos";
    case 1: case 2: case 3: case 4: return doppelkopf::solokindname(kind, true);
    default: return "";
  }
}

// --- counts ---------------------------------------------------------------------------------

int suitcountpiles(int cls, int exceptseat) {
  int n = 0;
  for (int s = 1; s <= seats; ++s) {
    if (s == exceptseat) continue;
    n += doppelkopf::countsuitclass(glu::stacks()[doppelkopf::table::trickpile(s)], cls);
  }
  return n;
}

int suitcounthands(int cls, int exceptseat) {
  int n = 0;
  for (int s = 1; s <= seats; ++s) {
    if (s == exceptseat) continue;
    n += doppelkopf::countsuitclass(glu::stacks()[s], cls);
  }
  return n;
}

int cardcounthands(TCard c, int exceptseat) {
  int n = 0;
  for (int s = 1; s <= seats; ++s)
    if (s != exceptseat) n += doppelkopf::table::countheld(s, c);
  return n;
}

// --- probabilities ------------------------------------------------------------------------------

float probtwin(int seat, TCard c, int v, bool flag) {
  if (cardclass(c) != trumpclass) return 0;
  trickai::TQuery q;
  q.kind = trickai::qkPriority;
  q.lower = gtool::prlwert(c);
  q.ref = c;
  const bool sameclass = v == trumpclass;
  if (!flag) {
    q.excluded = sameclass ? -1 : v;
    return game().probquery(seat, q, trickai::qmAtLeastOne);
  }
  const float t = game().probquery(seat, q, trickai::qmAtLeastOne);
  if (sameclass) return t * (1 - game().probhigher(seat, c)) * (1 - game().problower(seat, c));
  return glu::stacks()[seat].anz == 1 ? t : 0.0f;
}

}  // namespace doppelkopfki
