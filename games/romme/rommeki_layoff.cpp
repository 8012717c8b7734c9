// The lay-off questions of Rommé's computer player: the variants of a meld grown by a card,
// whether one is a meld, the best of them, and the answers for the seat on turn.
#include "games/romme/rommeki_layoff.h"

#include "core/glu.h"
#include "core/skat_1.h"
#include "games/romme/romme.h"
#include "games/romme/rommeki.h"

namespace rommeki {

using typen::TCard;
using typen::THand;

namespace layoff {

bool plainmeld(const THand& h) { return romme::canmeld(h, 0, false, true); }

namespace {

// A card other than a joker joins a meld only when it shares the suit or the rank of the meld's
// cards (a run or a group): the meld's first card that is no joker answers for them all.
bool mayjoin(const THand& meld, TCard c) {
  if (romme::isjoker(c)) return true;
  for (int i = 1; i <= meld.anz; ++i)
    if (!romme::isjoker(meld.k[i])) return meld.k[i].suit == c.suit || meld.k[i].rank == c.rank;
  return true;
}

// Writes into `out` the meld with the card in front (kind 1), at the end (2) or in a joker's
// place (3, the joker given back in `joker`); false when kind 3 finds no joker. Only the
// cards up to out.anz are written: `out` serves every variant of one question.
bool variant(const THand& meld, TCard c, int kind, THand& out, TCard* joker) {
  if (meld.anz + 1 > typen::maxhand) return false;
  const int shift = kind == 1 ? 1 : 0;
  for (int i = 1; i <= meld.anz; ++i) out.k[i + shift] = meld.k[i];
  out.anz = meld.anz;
  if (kind == 1 || kind == 2) {
    out.k[kind == 1 ? 1 : meld.anz + 1] = c;
    ++out.anz;
    return true;
  }
  for (int i = 1; i <= out.anz; ++i)
    if (romme::isjoker(out.k[i])) {
      if (joker) *joker = out.k[i];
      out.k[i] = c;
      return true;
    }
  return false;
}

}  // namespace

int bestlayoffkind(const THand& meld, TCard c, THand& v) {
  if (!mayjoin(meld, c)) return 0;
  int points = -1, best = 0;
  for (int kind = 1; kind <= 3; ++kind) {
    if (!variant(meld, c, kind, v, nullptr) || !plainmeld(v) || romme::handpoints(v) <= points) continue;
    points = romme::handpoints(v);
    best = kind;
  }
  return best;
}

bool growmeld(const THand& meld, TCard c, int kind, THand& best, TCard* joker) {
  // Emptied as a card set made anew (only the places in use hold cards).
  for (int i = 1; i <= best.anz; ++i) best.k[i] = TCard{};
  best.anz = 0;
  if (kind == 0) return false;
  TCard freed{};
  variant(meld, c, kind, best, &freed);
  *joker = kind == 3 ? freed : TCard{};
  return true;
}

namespace {

// The meld grown by the card in its best-scoring legal way into `best` (the joker it frees in
// `joker`, else no card); false when there is none.
bool bestlayoff(const THand& meld, TCard c, THand& best, TCard* joker) {
  return growmeld(meld, c, bestlayoffkind(meld, c, romme::block().kistore.variant), best, joker);
}

THand single(TCard c) {
  THand h;
  skat_1::handaddk(h, c);
  return h;
}

}  // namespace

bool jokerkeptback(const TSearch& s) {
  return s.pressure <= 18 && glu::stacks()[s.seat].anz > 2 && romme::layoffonothers();
}

bool maylayoff(const TSearch& s) { return s.ownmeld || romme::gin(); }

int fitkind(const TSearch& s, const THand& meld, TCard c, THand& v) {
  if (!mayjoin(meld, c)) return 0;
  for (int kind = 1; kind <= 3; ++kind)
    if (variant(meld, c, kind, v, nullptr) && romme::canmeld(v, s.seat, false, true)) return kind;
  return 0;
}

int fitof(const TSearch& s, const THand& meld, TCard c, THand& v) {
  if (romme::isjoker(c) && jokerkeptback(s)) return 0;
  if (!maylayoff(s)) return 0;
  return fitkind(s, meld, c, v);
}

}  // namespace layoff

using layoff::bestlayoff;
using layoff::fitof;
using layoff::single;

bool maylayoffonmeld(const TSearch& s, const TSnapMeld& /*meld*/, TCard c) {
  // A joker stays in hand while the seat holds more than two cards: always with positive
  // scoring, with penalty points while the pressure is low. Down to two cards it goes, so
  // that the seat can go out (kept, it would be neither laid off nor discarded, and a hand
  // whose other cards fit nowhere would go on for ever).
  if (romme::isjoker(c) && glu::stacks()[s.seat].anz > 2 && (romme::block().pluspoints || s.pressure < 19))
    return false;
  return romme::layoffonothers();
}

int layofffit(const TSearch& s, const THand& meld, TCard c) {
  return fitof(s, meld, c, romme::block().kistore.variant);
}

THand bestlayoffvariant(const THand& meld, TCard c, THand* back) {
  THand best;
  TCard joker{};
  if (bestlayoff(meld, c, best, &joker) && back) *back = joker.rank != 0 ? single(joker) : THand{};
  return best;
}

int layoffgain(const THand& meld, TCard c) {
  const THand best = bestlayoffvariant(meld, c, nullptr);
  return best.anz == 0 ? 0 : romme::handpoints(best) - romme::handpoints(meld);
}

}  // namespace rommeki
