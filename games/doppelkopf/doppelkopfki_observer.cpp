// The Doppelkopf computer player's observer: what each card played shows about its
// player's hand (voids, cards that left the known ones, a signal that the player holds no
// further card of its class) and, while parties are hidden, about its party.
#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/skat_1.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "games/doppelkopf/doppelkopfki.h"
#include "games/trickai/trickai_intent.h"

namespace doppelkopfki {

namespace {

using doppelkopf::table::block;
using doppelkopf::table::gs;
using doppelkopf::table::seats;
using trickai::trumpclass;

// The Doppelkopf party table as the shared intention update sees it.
class DoppelkopfParties final : public trickai::TPartyRows {
 public:
  int entry(int viewer, int seat) const override { return block().parties[viewer].known[seat]; }
  int evt(int seat, int viewer) const override { return doppelkopf::parteievt(seat, viewer); }
  int estimate(int viewer, int seat) const override { return block().parties[viewer].assumed[seat]; }
  void setestimate(int viewer, int seat, int code) override { block().parties[viewer].assumed[seat] = code; }
  int32_t& score(int viewer, int seat) override { return block().parties[viewer].counters[seat]; }
  int32_t& cell(int viewer, int a, int w) override { return block().parties[viewer].belief[a][w]; }
  void complete() override { doppelkopf::updateparties(8, 0); }
};

// What the observer knows of the card being posted.
struct TPosted {
  int seat = 0;
  TCard card;     // tagged with the seat
  TCard led;
  bool third = false;
  bool b1 = false, b2 = false;  // the next seat likely beats the trick: an opponent, a partner
};

bool knownparty(int code) { return code == doppelkopf::pRe || code == doppelkopf::pKontra; }

// B1 and B2 for the viewer (the knowledge is built for the seat that judges).
void nextbeats(TPosted& p, int viewer) {
  p.b1 = p.b2 = false;
  if (!p.third) return;
  const THand& trick = block().trick;
  const TCard W = doppelkopf::winningcard(trick);
  const int b = doppelkopf::seatafter(p.seat, 1);
  if (!likelybeats(W, p.led, b)) return;
  const bool opp = doppelkopf::parteievt(b, viewer) != doppelkopf::parteievt(p.seat, viewer);
  p.b1 = opp;
  p.b2 = !opp;
}

// The seat that wins the trick with the third card, when a viewer could read a signal from
// it (not the player, and a seat that still holds cards); 0 when nobody can.
int signalwinner(const TPosted& p) {
  const THand& before = block().trick;
  if (before.anz != 2) return 0;
  THand after;
  trickai::copycards(after, before);
  skat_1::handaddk(after, p.card);
  const int w = doppelkopf::trickwinner(after);
  return w == p.seat || glu::stacks()[w].anz < 1 ? 0 : w;
}

// What a viewer knows of a third card before its knowledge is built: whether the trick's
// winner is the player's opponent, and whether the card is the fox given to one.
struct TSignalCase {
  bool opponent = false;
  bool fox = false;
};

// The tests of a signal that need no knowledge, for the trick's winner w (signalwinner): a
// viewer who knows the party of the winner and of the player, and a card given to an
// opponent (the fox, or a card of the led class) or kept from a partner (a card of the led
// class). A trump or a card off the led class (the fox aside) shows no signal, so no
// knowledge is built for it.
bool signalpossible(int w, int viewer, const TPosted& p, TSignalCase& sc) {
  if (w == 0) return false;
  const int pw = doppelkopf::partyentry(w, viewer);
  const int ps = doppelkopf::partyentry(p.seat, viewer);
  if (!knownparty(pw) || !knownparty(ps)) return false;
  const int cls = cardclass(p.card);
  const bool ofled = cls == cardclass(p.led);
  sc.opponent = pw != ps;
  sc.fox = sc.opponent && doppelkopf::foxrule() && isfuchs(p.card);
  return sc.fox || (cls != trumpclass && ofled);
}

// Does the third card of a trick show that its player holds no further card of its class, to
// a viewer whose knowledge was just built (and for whom signalpossible held)? A card given to
// an opponent the next seat likely beats (the fox, or a card of the led class with nothing of
// it at or above it outside), or one kept from a partner the next seat likely beats (a card
// of the led class with only cards above it outside).
bool signalshows(int viewer, TPosted& p, const TSignalCase& sc) {
  const int cls = cardclass(p.card);
  const bool opponent = sc.opponent;
  nextbeats(p, viewer);
  if (opponent ? !p.b1 : !p.b2) return false;
  if (sc.fox) return true;
  THand q;
  cardsoutside(p.seat, q);
  for (int i = q.anz; i >= 1; --i)
    if (cardclass(q.k[i]) != cls) skat_1::removeat(q, i);
  skat_1::removecard(q, p.card);
  const int prio = gtool::prlwert(p.card);
  bool atorabove = false, above = false, below = false;
  for (int i = 1; i <= q.anz; ++i) {
    const int v = gtool::prlwert(q.k[i]);
    atorabove = atorabove || v >= prio;
    above = above || v > prio;
    below = below || v < prio;
  }
  if (opponent) return !atorabove && q.anz > 0;
  return above && !below && q.anz > 0;
}

}  // namespace

bool partiesknown() {
  for (int s = 1; s <= seats; ++s)
    if (doppelkopf::parteievt(s, 0) != doppelkopf::pUnknown) return true;
  return false;
}

void adjustbelief(int a, int p, int amount) {
  central::TDoppelkopfBlock& b = block();
  const int other = p == doppelkopf::pRe ? doppelkopf::pKontra : doppelkopf::pRe;
  for (int i = 1; i <= seats; ++i) {
    if (i == a) continue;
    const int d = doppelkopf::parteievt(i, i);
    if (d == p)
      b.parties[i].belief[a][i] += amount;
    else if (d == other)
      b.parties[i].belief[a][i] -= amount;
    else
      gtool::warn("ACHTUNG! Logikfehler: partei_evt[" + std::to_string(i) + "," + std::to_string(i) +
                  "]=" + std::to_string(d));
  }
}

void observemove(int type, int res_i, int res_ii) {
  central::TGameState& g = gs();
  if (type != central::mtcard || g.phase != doppelkopf::phTricks) return;
  const int seat = g.akspieler;
  if (seat < 1 || seat > seats || res_i != seat || res_ii < 1 || res_ii > glu::stacks()[seat].anz) return;
  central::TDoppelkopfBlock& b = block();
  TPosted p;
  p.seat = seat;
  p.card = glu::stacks()[seat].slot[res_ii].card;
  p.card.tag = uint16_t(seat);
  const int cls = cardclass(p.card);
  // A card of a class clears every guess that the player holds none of it.
  if (!g.tutorial)
    for (int v = 0; v <= seats; ++v) b.parties[v].voids[seat][cls] = 0;
  // The led card; a player who did not follow it holds none of its class.
  const THand& trick = b.trick;
  if (trick.anz >= 1) {
    p.led = trick.k[1];
    const int led = cardclass(p.led);
    if (cls != led) b.aiknow.seat[seat].voids[led] = 1;
  } else {
    p.led = p.card;
  }
  THand& known = b.aiknow.seat[seat].known;
  if (skat_1::contains(known, p.card)) skat_1::removecard(known, p.card);
  // The third card of a trick: given to a likely winner, or kept back from one.
  p.third = trick.anz == 2;
  // The knowledge is built only for a viewer for whom the card can be a signal.
  const int winner = p.third ? signalwinner(p) : 0;
  TSignalCase sc;
  if (signalpossible(winner, 0, p, sc)) {
    buildknowledge(0);
    if (signalshows(0, p, sc)) b.parties[0].voids[seat][cls] = 1;
  }
  if (winner != 0) {
    for (int r = 1; r <= seats; ++r) {
      if (r == seat || !signalpossible(winner, r, p, sc)) continue;
      buildknowledge(r);
      if (signalshows(r, p, sc)) b.parties[r].voids[seat][cls] = 1;
    }
  }
  // While a party is unknown outside a solo or a pending Hochzeit, the card updates the
  // guesses of the parties.
  if (!doppelkopf::issolo() && !doppelkopf::hochzeitpending() && doppelkopf::anypartyunknown())
    updateintentions(p.card);
}

void updateintentions(TCard c) {
  DoppelkopfParties rows;
  const int a = gs().akspieler;
  const THand& before = block().trick;
  const auto judge = [&](const trickai::TLookahead& t) {
    const TCard L = t.led;
    const int w0 = t.winner;
    const trickai::TExpected& e = t.expected;
    // A full card given to a trick another seat is expected to win.
    const bool pub = doppelkopf::parteievt(a, 0) != doppelkopf::pUnknown ||
                     doppelkopf::parteievt(e.seat, 0) != doppelkopf::pUnknown;
    // A seat's row counts it only when it knows the party of the giver or of the winner.
    if (e.seat != a && isfullcard(c) && (strength() < 2 || pub))
      trickai::scoregift(rows, game(), buildknowledge, a, c, L, e, [&](int v) {
        return v == 0 || knownparty(doppelkopf::partyentry(a, v)) || knownparty(doppelkopf::partyentry(e.seat, v));
      });
    // Signals of Doppelkopf.
    int trumpsin = 0;
    for (int i = 1; i <= before.anz; ++i) trumpsin += cardclass(before.k[i]) == trumpclass;
    const bool apublic = doppelkopf::partyentry(a, 0) != doppelkopf::pUnknown;
    if (!apublic && rehidden() && cardclass(c) != cardclass(L) && !iskreuzdame(c) && !isfuchs(c) &&
        feature(23) && partiesknown() && trumpsin >= 2)
      adjustbelief(a, doppelkopf::pKontra, 60);
    const TCard beforewin = doppelkopf::winningcard(before);
    const int beforewinner = doppelkopf::trickwinner(before);
    const bool dulletakes = isdulle(c) && w0 == a;
    if (dulletakes && !feature(10)) {
      if (iskreuzdame(beforewin))
        adjustbelief(a, doppelkopf::pKontra, 100);
      else if (rehidden() && !apublic)
        adjustbelief(a, doppelkopf::pKontra, 60);
    }
    if (dulletakes && iskreuzdame(beforewin) && !apublic) {
      const int weight0 = doppelkopf::partyentry(beforewinner, 0) != doppelkopf::pUnknown ? 60 : 0;
      for (int i = 1; i <= seats; ++i) {
        if (i == a) continue;
        int weight = weight0;
        buildknowledge(i);
        if (game().probfewerpointsin(a, c, cardclass(c)) < 0.6f) weight = 0;
        const int p = doppelkopf::parteievt(beforewinner, i);
        if (weight > 0 && knownparty(p)) adjustbelief(a, p, -weight);
      }
    }
  };
  trickai::updateintentions(rows, game(), buildknowledge, before, c, a, judge,
                            [] { return !feature(10) || partiesknown(); });
}

}  // namespace doppelkopfki
