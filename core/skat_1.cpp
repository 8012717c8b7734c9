/*
 * Works on the card sets in their three sizes: file-local templates do the shared adding,
 * removing, counting and searching, and many public functions are thin calls that hand them a
 * predicate. The running game enters through one record of reader functions, installed by
 * setcurrentgame and asked afresh at each use, so the same call can answer differently once the
 * game or its rules change. Trump decisions go through istrump; follows builds on it and carries
 * the suit filters, suit counts and trick following. Sorting reads a shared table of rank weights
 * that setrankweights fills.
 */
#include "core/skat_1.h"

#include <charconv>
#include <cmath>

#include "core/gtool.h"

namespace skat_1 {


namespace {

constexpr int nogame = 18;

// The Skat game type with a card order of its own: setrankweights lowers the jack and the ten for
// it, sorthand gives it a separate path, and skattrump finds no trumps in it.
constexpr int nullgame = 10;

// Starts with every reader empty, so the library already answers before setcurrentgame is first
// called.
TCurrentGame current;
const TCardRules plainrules;
// Falls back to the plain rules both when no reader is installed and when the reader returns null,
// so callers can use the reference without a test.
const TCardRules& rules() {
  const TCardRules* r = current.cardrules ? current.cardrules() : nullptr;
  return r ? *r : plainrules;
}

const THand* skattrick() { return current.skattrick ? current.skattrick() : nullptr; }

// The Skat rule: suit games (types 1..4) make the jacks and their suit trumps, grand (11)
// and Ramsch (12) only the jacks, every other type none.
bool skattrump(TCard c) {
  const int type = skatgametype();
  if (type >= 1 && type <= 4) return c.rank == typen::rJack || c.suit == type;
  if (type == 11 || type == 12) return c.rank == typen::rJack;
  return false;
}

// A trump belongs only to the trump suit here, never to the suit printed on it. In a Skat game of
// type 2, a jack of suit 3 follows sTrumps and does not follow 3.
bool follows(TCard c, int suit) {
  if (suit == typen::sTrumps) return istrump(c);
  return c.suit == suit && !istrump(c);
}

// The parts every set type shares; the capacity comes from the type of its card array.
template <class H>
constexpr int capacity() {
  return decltype(H::k)::hi;
}

// Takes out card i and closes the gap, so the order of the others stays but every index behind i
// drops by one. The old last place keeps its card; only the lowered count hides it.
template <class H>
auto removeatany(H& h, int i) {
  sys::checkrange(i, 1, h.anz, "card index");
  const auto c = h.k[i];
  // The count is read once and the later cards move down in the plain array: a card written
  // through the set's own index could be the count for all the compiler knows, which then
  // read it again at every card. A count past the array takes the checked path, which throws.
  const int n = h.anz;
  if (n > decltype(h.k)::hi) (void)h.k[n];
  constexpr int lo = decltype(h.k)::lo;
  auto* k = h.k.v;  // place p is k[p - lo]
  for (int j = i; j < n; ++j) k[j - lo] = k[j + 1 - lo];
  h.anz = decltype(h.anz)(n - 1);
  return c;
}

// The index stays put after a removal, because the next card has just moved into place i; stepping
// on would skip it. With matches at 2 and 3, both are taken while i is 2.
template <class H, class Pred>
void removeif(H& h, Pred pred) {
  int i = 1;
  while (i <= h.anz) {
    if (pred(h.k[i]))
      removeatany(h, i);
    else
      ++i;
  }
}

template <class H, class Pred>
void removefirst(H& h, Pred pred) {
  for (int i = 1; i <= h.anz; ++i)
    if (pred(h.k[i])) {
      // Leaving at once keeps later equal cards in the set.
      removeatany(h, i);
      return;
    }
}

// The counting and searching loops run over the plain array once the count is known to fit
// (the computer players ask them millions of times a match); a count past the array takes
// the checked path, which throws.
template <class H>
bool fits(const H& h) {
  return h.anz <= decltype(h.k)::hi;
}

template <class H, class Pred>
int countif(const H& h, Pred pred) {
  int n = 0;
  if (!fits(h)) {
    for (int i = 1; i <= h.anz; ++i)
      if (pred(h.k[i])) ++n;
    return n;
  }
  const auto* k = h.k.v;
  for (int i = 0; i < h.anz; ++i) n += pred(k[i]) ? 1 : 0;
  return n;
}

// Stops at the first match, so it is cheaper than countif when only presence matters. An overlong
// count is passed to countif for its checked loop.
template <class H, class Pred>
bool anyof(const H& h, Pred pred) {
  if (!fits(h)) return countif(h, pred) > 0;
  const auto* k = h.k.v;
  for (int i = 0; i < h.anz; ++i)
    if (pred(k[i])) return true;
  return false;
}

// Scans the whole set and keeps the highest matching index; 0 means no match, which is free to use
// because places start at 1.
template <class H, class Pred>
int lastwhere(const H& h, Pred pred) {
  int found = 0;
  for (int i = 1; i <= h.anz; ++i)
    if (pred(h.k[i])) found = i;
  return found;
}

// Adds c behind the last card; a full set is reported and left as it is.
template <class H, class C>
void addany(H& h, C c) {
  // The first half of the test catches a negative count, the second a full set.
  if (h.anz + 1 < 1 || h.anz + 1 > capacity<H>()) {
    gtool::warn("ACHTUNG! handaddk: Fehler bei Bereichsüberprüfung");
    return;
  }
  h.k[h.anz + 1] = c;
  ++h.anz;
}

// The last equal card, unless a card with the asked card's tag exists.
template <class H>
int indexofany(const H& h, TCard c) {
  const int exact = lastwhere(h, [&](TCard k) { return k.exactly(c); });
  return exact ? exact : lastwhere(h, [&](TCard k) { return k.sameas(c); });
}

// Returns the number of cards left. Under keepsall nothing is removed, so the result is the full
// count and followcards sees a hand in which all cards may be played.
template <class H>
int keepsuitany(H& h, int suit) {
  if (!rules().keepsall) removeif(h, [&](TCard k) { return !follows(k, suit); });
  return h.anz;
}

// One bubble pass repeated anz-1 times: neighbours are exchanged while swap(k[i], k[i+1]).
template <class Swap>
void bubble(THand& h, Swap swap) {
  // With a strict comparison equal neighbours are not exchanged, so a later pass keeps the order
  // an earlier one made. sorthand depends on this when it sorts by weight first and by suit
  // afterwards.
  for (int pass = 1; pass < h.anz; ++pass)
    for (int i = 1; i < h.anz; ++i)
      if (swap(h.k[i], h.k[i + 1])) swapcards(h.k[i], h.k[i + 1]);
}

void weightpass(THand& h) {
  bubble(h, [](TCard a, TCard b) { return rankweights()[a.rank] < rankweights()[b.rank]; });
}

}  // namespace

// --- the running game -------------------------------------------------------------------

void setcurrentgame(const TCurrentGame& g) { current = g; }

int gameid() { return current.gameid ? current.gameid() : nogame; }

int skatgametype() { return current.skatgametype ? current.skatgametype() : 0; }

const TCardRules& cardrules() { return rules(); }

// --- making and converting --------------------------------------------------------------------

TCard makecard(int rank, int suit) { return TCard{uint8_t(rank), uint8_t(suit), 0}; }

void swapcards(TCard& a, TCard& b) {
  const TCard t = a;
  a = b;
  b = t;
}

void handofone(TCard c, THand& out) {
  clearhand(out);
  handaddk(out, c);
}

void handto25(const THand& h, THand25& out) {
  sys::checkrange(h.anz, 0, typen::maxhand25, "card count");
  clearhand25cards(out);
  out.owner = h.owner;
  out.anz = int8_t(h.anz);
  // Packs the rank into the low byte and the suit into the high byte: rank 4 of suit 2 becomes 4 +
  // 512 = 516. The tag has no room and is lost.
  for (int i = 1; i <= h.anz; ++i) out.k[i] = TCard16(h.k[i].rank | (h.k[i].suit << 8));
}

void handto64(const THand& h, THand64& out) {
  sys::checkrange(h.anz, 0, typen::maxhand64, "card count");
  clearhand64cards(out);
  out.owner = h.owner;
  out.anz = h.anz;
  for (int i = 1; i <= h.anz; ++i) out.k[i] = h.k[i];
}

void hand64tohand(const THand64& h, THand& out) {
  clearhandcards(out);
  out.owner = h.owner;
  out.anz = h.anz;
  for (int i = 1; i <= h.anz; ++i) out.k[i] = h.k[i];
}

// Undoes the packing of handto25: 516 gives rank 516 & 0xFF = 4 and suit 516 >> 8 = 2. Since the
// packed form carries no tag, each card is tagged with its index.
void hand25tohand(const THand25& h, THand& out) {
  clearhandcards(out);
  out.owner = h.owner;
  out.anz = h.anz;
  for (int i = 1; i <= h.anz; ++i)
    out.k[i] = TCard{uint8_t(h.k[i] & 0xFF), uint8_t(h.k[i] >> 8), uint16_t(i)};
}

void tagbyindex(THand& h) {
  for (int i = 1; i <= h.anz; ++i) h.k[i].tag = uint16_t(i);
}

// The source is a copy because matched cards are struck out in it. Among equal source cards, one
// with the same tag as the target card is preferred, then the last one; a target card without a
// partner keeps its old tag.
void xassignfromto(THand hsrc, THand& hdst) {
  for (int i = 1; i <= hdst.anz; ++i) {
    const int j = indexof(hsrc, hdst.k[i]);
    if (j == 0) {
      gtool::warn("ACHTUNG! xassignfromto: hdst.k nicht in hsrc.k enthalten");
      continue;
    }
    hsrc.k[j].rank = 99;  // used: it can never match again
    hdst.k[i].tag = uint16_t(j);
  }
}

// --- adding --------------------------------------------------------------------------------

void handaddk(THand& h, TCard c) { addany(h, c); }

THand toggleslot(const THand& sel, const typen::TSpieler& hand, int index) {
  THand next;
  bool lowered = false;
  for (int i = 1; i <= sel.anz; ++i) {
    if (sel.k[i].tag == index) {
      lowered = true;
      continue;
    }
    handaddk(next, sel.k[i]);
  }
  // Room and range are tested first, so a full selection or a slot outside the hand returns the
  // selection unchanged instead of raising a warning in handaddk.
  if (!lowered && next.anz < typen::maxhand && index >= 1 && index <= hand.anz) {
    TCard c = hand.slot[index].card;
    c.tag = uint16_t(index);
    handaddk(next, c);
  }
  return next;
}

void handaddk64(THand64& h, TCard c) { addany(h, c); }

void handaddk25(THand25& h, TCard16 c) { addany(h, c); }

void insertcard(THand& h, TCard c, int pos) {
  // Both checks come before the first move, so a bad position or a full set throws with the set
  // untouched, whereas handaddk only warns.
  sys::checkrange(pos, 1, h.anz + 1, "insert position");
  sys::checkrange(h.anz + 1, 1, typen::maxhand, "card count");
  // Runs from the end downwards so that no card is overwritten before it has moved. With 3 cards
  // and pos 2, card 3 goes to 4, card 2 to 3, and place 2 is free.
  for (int j = h.anz; j >= pos; --j) h.k[j + 1] = h.k[j];
  h.k[pos] = c;
  ++h.anz;
}

void addall(THand& a, const THand& b) {
  // A set added to itself adds the cards it held before.
  if (&a == &b) {
    // Without the copy the loop's limit b.anz would grow with each card added.
    const THand copy = b;
    addall(a, copy);
    return;
  }
  for (int i = 1; i <= b.anz; ++i) handaddk(a, b.k[i]);
}

void addall64(THand64& a, const THand64& b) {
  if (&a == &b) {
    const THand64 copy = b;
    addall64(a, copy);
    return;
  }
  // Checked before anything is copied, so a set never holds more than it can.
  sys::checkrange(a.anz + b.anz, 0, typen::maxhand64, "card count");
  // a.anz stays fixed during the loop as the offset and is raised once at the end.
  for (int i = 1; i <= b.anz; ++i) a.k[a.anz + i] = b.k[i];
  a.anz = int16_t(a.anz + b.anz);
}

// Unlike addall64 this checks card by card: what fits is added, and each card beyond that is
// reported and dropped.
void addall64b(THand64& a, const THand64& b) {
  if (&a == &b) {
    const THand64 copy = b;
    addall64b(a, copy);
    return;
  }
  for (int i = 1; i <= b.anz; ++i) handaddk64(a, b.k[i]);
}

// --- removing ------------------------------------------------------------------------------

TCard removeat(THand& h, int i) { return removeatany(h, i); }

TCard removeat64(THand64& h, int i) { return removeatany(h, i); }

TCard16 removeat25(THand25& h, int i) { return removeatany(h, i); }

void removecard(THand& h, TCard c) {
  removefirst(h, [&](TCard k) { return k.sameas(c); });
}

void removecard64(THand64& h, TCard c) {
  removefirst(h, [&](TCard k) { return k.sameas(c); });
}

void removecard25(THand25& h, TCard16 c) {
  removefirst(h, [&](TCard16 k) { return k == c; });
}

void removecardall(THand& h, TCard c) {
  removeif(h, [&](TCard k) { return k.sameas(c); });
}

// Removes every copy of a card that occurs in b, however often b holds it. If a has two equal
// cards and b one, none is left here, while removeeachof leaves one. Taking b by value keeps the
// test stable when both are the same set.
void removeallof(THand& a, THand b) {
  removeif(a, [&](TCard k) { return countcard(b, k) > 0; });
}

void removeeachof(THand& a, THand b) {
  for (int i = 1; i <= b.anz; ++i) removecard(a, b.k[i]);
}

void droprank(THand& h, int rank) {
  removeif(h, [&](TCard k) { return k.rank == rank; });
}

void takerank(THand& h, int rank, THand& out) {
  // A set taken into itself becomes the taken cards.
  if (&h == &out) {
    // Clearing out would empty the input here, so the cards are read from a copy; the cards not
    // taken are dropped with it.
    THand rest = h;
    takerank(rest, rank, out);
    return;
  }
  // Both sets change in place: no copy of either.
  clearhand(out);
  for (int i = 1; i <= h.anz; ++i)
    if (h.k[i].rank == rank) handaddk(out, h.k[i]);
  droprank(h, rank);
}

TCard drawrandom(THand& h) {
  if (h.anz <= 0) return TCard{};
  const double r = gtool::gamerandom().real();
  // Maps the random number to an index. With 10 cards, 0.5 gives 4.95 + 0.5 = 5.45, so card 5. At
  // 0 the sum is 0.5, which rounds to the even 0 in the default mode; the clamp below lifts it to
  // 1.
  int i = int(std::nearbyint(r * (h.anz - 0.1) + 0.5));
  if (i < 1) i = 1;
  if (i > h.anz) i = h.anz;
  return removeat(h, i);
}

// --- clearing ------------------------------------------------------------------------------

void clearhand(THand& h) {
  h.anz = 0;
  if (rules().keepsflags) return;
  for (auto& f : h.flaga) f = 0;
  for (auto& row : h.flagb)
    for (auto& f : row) f = 0;
}

// Blanks rank and suit of the first ten places only, and leaves the tags and flags alone.
void clearhandcards(THand& h) {
  h.anz = 0;
  for (int i = 1; i <= 10; ++i) {
    h.k[i].rank = 0;
    h.k[i].suit = 0;
  }
}

void clearhand64(THand64& h) { h.anz = 0; }

void clearhand64cards(THand64& h) {
  h.anz = 0;
  for (int i = 1; i <= 10; ++i) {
    h.k[i].rank = 0;
    h.k[i].suit = 0;
  }
}

void clearhand25cards(THand25& h) {
  h.anz = 0;
  for (int i = 1; i <= 10; ++i) h.k[i] = 0;
}

// --- searching -------------------------------------------------------------------------------

int indexof(const THand& h, TCard c) { return indexofany(h, c); }

int indexof64(const THand64& h, TCard c) { return indexofany(h, c); }

// Prefers an equal card bearing the tag of preferred, and otherwise falls back to the tie-break of
// indexof on c.
int indexoftagged(const THand& h, TCard c, TCard preferred) {
  const int tagged = lastwhere(h, [&](TCard k) { return k.sameas(c) && k.tag == preferred.tag; });
  return tagged ? tagged : indexof(h, c);
}

int lastindexof(const THand& h, TCard c) {
  return lastwhere(h, [&](TCard k) { return k.sameas(c); });
}

int lastofrank(const THand& h, int rank) {
  return lastwhere(h, [&](TCard k) { return k.rank == rank; });
}

bool contains(const THand& h, TCard c) {
  return anyof(h, [&](TCard k) { return k.sameas(c); });
}

bool contains64(const THand64& h, TCard c) {
  return anyof(h, [&](TCard k) { return k.sameas(c); });
}

bool containsexact(const THand& h, TCard c) {
  return anyof(h, [&](TCard k) { return k.exactly(c); });
}

bool containsrank(const THand& h, int rank) {
  return anyof(h, [&](TCard k) { return k.rank == rank; });
}

bool containsrank64(const THand64& h, int rank) {
  return anyof(h, [&](TCard k) { return k.rank == rank; });
}

// --- counting -------------------------------------------------------------------------------

int countcard(const THand& h, TCard c) {
  return countif(h, [&](TCard k) { return k.sameas(c); });
}

int countrank(const THand& h, int rank) {
  return countif(h, [&](TCard k) { return k.rank == rank; });
}

int countrank64(const THand64& h, int rank) {
  return countif(h, [&](TCard k) { return k.rank == rank; });
}

int countsuit(const THand& h, int suit) {
  return countif(h, [&](TCard k) { return follows(k, suit); });
}

int countsuit64(const THand64& h, int suit) {
  return countif(h, [&](TCard k) { return follows(k, suit); });
}

int suitcount(const THand& h, int suit) {
  if (rules().suitbyrule) return countsuit(h, suit);
  // Here a trump counts twice over: once under its printed suit and again when sTrumps is asked.
  // With suitbyrule it counts only as a trump.
  return countif(h, [&](TCard k) { return k.suit == suit || (suit == typen::sTrumps && istrump(k)); });
}

int cardpoints(const THand& h) {
  int sum = 0;
  for (int i = 1; i <= h.anz; ++i) sum += cardvalues()[h.k[i].rank];
  return sum;
}

// --- suit filters and part sets ------------------------------------------------------------------

int keepsuit(THand& h, int suit) { return keepsuitany(h, suit); }

int keepsuit64(THand64& h, int suit) { return keepsuitany(h, suit); }

void dropsuit(THand& h, int suit) {
  removeif(h, [&](TCard k) { return follows(k, suit); });
}

int suitcards(THand h, int suit, THand& out) {
  out = h;
  return keepsuit(out, suit);
}

void rankcards(THand h, int rank, THand& out) {
  clearhand(out);
  for (int i = 1; i <= h.anz; ++i)
    if (h.k[i].rank == rank) handaddk(out, h.k[i]);
}

void splitsuit(THand h, int mode, const std::string& suit, bool pick, THand& out) {
  // Copying the whole set and then zeroing the count lets the part keep the owner and flags of h.
  THand part = h;
  part.anz = 0;
  THand rest = h;
  if (mode == 0) {
    // Text that does not begin with a number leaves s at -1, which no card's suit equals, so the
    // part is empty and the rest is the whole hand. Any mode other than 0 and 2 ends the same way.
    int s = -1;
    std::from_chars(suit.data(), suit.data() + suit.size(), s);
    for (int i = 1; i <= h.anz; ++i)
      if (h.k[i].suit == s) {
        handaddk(part, h.k[i]);
        removecardall(rest, h.k[i]);
      }
  } else if (mode == 2) {
    for (int i = 1; i <= h.anz; ++i)
      if (istrump(h.k[i])) {
        handaddk(part, h.k[i]);
        removecardall(rest, h.k[i]);
      }
  }
  out = pick ? part : rest;
}

void followcards(THand h, THand& out) {
  out = h;
  const THand* trick = skattrick();
  if (!trick || trick->anz < 1) return;
  const TCard led = trick->k[1];
  // The first card of the trick decides what must be followed, trumps or its suit. A count of 0
  // means the hand has none of it, so the filtered set is replaced by the full hand.
  if (keepsuit(out, istrump(led) ? int(typen::sTrumps) : int(led.suit)) == 0) out = h;
}

// --- trumps --------------------------------------------------------------------------------

bool istrump(TCard c) {
  // The order matters: a game's own test wins over notrumps, and the Skat rule is asked only when
  // neither applies.
  const TCardRules& r = rules();
  if (r.trumptest) return r.trumptest(c);
  // A game that decides its trumps itself has none until its test is there.
  if (r.notrumps) return false;
  return skattrump(c);
}

// Skat, Doppelkopf and Schafkopf ask this one; each game's own trump rule answers.
bool istrumpdksk(TCard c) { return istrump(c); }

// --- order ---------------------------------------------------------------------------------

void setrankweights(int type) {
  const double normal[] = {1, 2, 3, 9, 5, 6, 7, 8};
  // All eight weights are rewritten on each call, so any other type also undoes the changes for
  // nullgame. There 3.5 puts the ten just below the jack's 4 without renumbering the rest.
  for (int r = 1; r <= 8; ++r) rankweights()[r] = normal[r - 1];
  if (type == nullgame) {
    rankweights()[typen::rJack] = 4;
    rankweights()[typen::r10] = 3.5;
  }
}

// Sorts in stable passes, the least important order first: rank weight from high to low, then suit
// upwards. For types other than nullgame the first pass uses whatever weights the table holds at
// the call.
void sorthand(THand& h, int type) {
  const auto isjack = [](TCard c) { return c.rank == typen::rJack; };
  weightpass(h);
  if (type != nullgame) {
    // A jack is not moved behind a card that is no jack, whatever their suits; jacks among
    // themselves are ordered by suit.
    bubble(h, [&](TCard a, TCard b) { return a.suit > b.suit && !(isjack(a) && !isjack(b)); });
  } else {
    setrankweights(nullgame);
    weightpass(h);
    bubble(h, [](TCard a, TCard b) { return a.suit > b.suit; });
    // The weight table is shared, so the normal weights are put back for later sorts.
    setrankweights(11);
  }
  // Brings the trump suit forward but not past a jack: for type 2, suit groups 1, 2, 3, 4 become
  // 2, 1, 3, 4.
  if (type >= 1 && type <= 4)
    bubble(h, [&](TCard a, TCard b) { return b.suit == type && a.suit != type && !isjack(a); });
}

// Draws from a shrinking copy until it is empty, so each card returns once with its tag. Zeroing
// the count directly, not through clearhand, leaves the flags as they were.
void shufflehand(THand& h) {
  THand from = h;
  h.anz = 0;
  for (int n = from.anz; n > 0; --n) handaddk(h, drawrandom(from));
}

}  // namespace skat_1
