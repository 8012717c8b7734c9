// Schafkopf card rules: deck, contracts, trumps and card order, points, seats, tricks and
// the cards a seat may play.
#include "games/schafkopf/schafkopf.h"

#include <algorithm>

#include "core/gtool.h"
#include "core/gtool_cardnames.h"
#include "core/skat_1.h"
#include "games/schafkopf/schafkopf_table.h"
#include "games/trickai/trickrules.h"
#include "games/trickrules/trickplay.h"

namespace schafkopf {

using typen::rAce;
using typen::rJack;
using typen::rQueen;

namespace {

using table::block;
using table::calledace;
using table::gs;
using table::players;

// Ranks from the highest down, as the trump suit and the plain suits are ordered.
constexpr uint8_t normalorder[] = {typen::rAce, typen::r10, typen::rKing, typen::rQueen,
                                   typen::rJack, typen::r9, typen::r8, typen::r7};
// In a Bettel the ten ranks between the Unter and the nine.
constexpr uint8_t bettelorder[] = {typen::rAce, typen::rKing, typen::rQueen, typen::rJack,
                                   typen::r10, typen::r9, typen::r8, typen::r7};

bool issauspiel() { return block().contract.kind == kSauspiel; }

using trickrules::keepif;

}  // namespace

// --- deck ------------------------------------------------------------------------------------

int decksize() { return block().options.gamevalue > 100 ? 24 : 32; }

void deckcards(THand& out) {
  skat_1::clearhandcards(out);
  const int lowest = decksize() == 24 ? typen::r9 : typen::r7;
  for (int rank = lowest; rank <= typen::rAce; ++rank)
    for (int suit = 1; suit <= 4; ++suit) skat_1::handaddk(out, skat_1::makecard(rank, suit));
}

void builddeck() {
  typen::TSpieler& talon = glu::stacks()[11];
  THand deck;
  deckcards(deck);
  for (int i = 1; i <= deck.anz; ++i) talon.slot[i].card = deck.k[i];
  talon.anz = deck.anz;
  // The same game count gives every program of a network game the same order.
  gtool::seededshuffle(talon);
}

// --- contracts -------------------------------------------------------------------------------

void clearcontract(TContract& c) {
  c.kind = kNone;
  c.suit = 0;
  c.spare = 0;
  c.tout = 0;
  c.name.clear();
}

TContract getcontract() { return block().contract; }

std::string kindname(int kind, bool aftersuit) {
  switch (kind) {
    case kSie: return "Sie";
    case kSolo: return aftersuit ? "Solo" : "Farbsolo";
    case kWenz: return "Wenz";
    case kGeier: return "Geier";
    case kFarbwenz: return aftersuit ? "Wenz" : "Farbwenz";
    case kFarbgeier: return aftersuit ? "Geier" : "Farbgeier";
    case kBettel: return "Bettel";
    case kSauspiel: return "Sauspiel";
    case kRamsch: return "Ramsch";
    default: return "Fehler";
  }
}

int contractrank(const TContract& c) {
  if (c.kind == kSie) return 13;
  if (c.kind >= kSolo && c.kind <= kFarbgeier) return c.tout ? 14 - c.kind : 9 - c.kind;
  if (c.kind == kBettel || c.kind == kSauspiel) return 9 - c.kind;
  return 0;
}

std::string contractname(const TContract& c) {
  const std::string tout = c.tout ? "-Tout" : "";
  switch (c.kind) {
    case kSie:
    case kWenz:
    case kGeier:
    case kBettel:
    case kRamsch: return kindname(c.kind) + tout;
    case kSauspiel: return kindname(c.kind) + "-" + suitname(c.suit);
    case kSolo:
    case kFarbwenz:
    case kFarbgeier: return suitname(c.suit) + "-" + kindname(c.kind, true) + tout;
    default: return "Fehler";
  }
}

std::string suitname(int suit) { return gtool::suitname(suit); }

bool isbettelorramsch() { return block().contract.kind == kBettel || block().contract.kind == kRamsch; }

// --- trumps and card order -------------------------------------------------------------------

void settrumps() {
  const int k = block().contract.kind;
  const int s = block().contract.suit;
  const bool obertrump = k == 0 || k == kSie || k == kSolo || k == kGeier || k == kFarbgeier ||
                         k == kSauspiel || k == kRamsch;
  const bool untertrump = k == 0 || k == kSie || k == kSolo || k == kWenz || k == kFarbwenz ||
                          k == kSauspiel || k == kRamsch;
  int trumpsuit = 0;
  if (k == kSolo || k == kFarbwenz || k == kFarbgeier) trumpsuit = s;
  if (k == 0 || k == kSauspiel || k == kRamsch) trumpsuit = typen::sHearts;

  THand trumps;
  int value = 33;
  auto give = [&](int rank, int suit, bool trump) {
    gtool::valuetab()[suit][rank] = --value;
    if (trump) skat_1::handaddk(trumps, skat_1::makecard(rank, suit));
  };
  if (obertrump)
    for (int suit = 1; suit <= 4; ++suit) give(rQueen, suit, true);
  if (untertrump)
    for (int suit = 1; suit <= 4; ++suit) give(rJack, suit, true);
  if (trumpsuit >= 1 && trumpsuit <= 4)
    for (const uint8_t rank : normalorder) {
      if ((rank == rQueen && obertrump) || (rank == rJack && untertrump)) continue;
      give(rank, trumpsuit, true);
    }
  for (int suit = 1; suit <= 4; ++suit)
    for (const uint8_t rank : k == kBettel ? bettelorder : normalorder)
      if (!skat_1::contains(trumps, skat_1::makecard(rank, suit))) give(rank, suit, false);

  block().trumps = trumps;
}

void rebuildtrumps() { settrumps(); }

bool istrump(TCard c) { return skat_1::contains(block().trumps, c); }

int suitclass(TCard c) { return istrump(c) ? int(typen::sTrumps) : int(c.suit); }

// --- points ----------------------------------------------------------------------------------

int cardpoints(TCard c) { return trickrules::cardpoints(c); }

int handpoints(const THand& h) { return trickrules::handpoints(h); }

int highestpriority(const THand& h) {
  int best = 0;
  for (int i = 1; i <= h.anz; ++i) best = std::max(best, int(gtool::prlwert(h.k[i])));
  return best;
}

int cardsinhands() {
  int n = 0;
  for (int seat = 1; seat <= players(); ++seat) n += glu::stacks()[seat].anz;
  return n;
}

// --- seats and tricks ------------------------------------------------------------------------

int seatafter(int a, int b) {
  if (a == -1) a = gs().akspieler;
  return trickrules::seatafter(a, b, players());
}

int seatbefore(int a, int b) { return seatafter(a, -b); }

bool beats(TCard a, TCard b) {
  if (istrump(b)) return gtool::prlwert(a) > gtool::prlwert(b);
  if (istrump(a)) return true;
  return a.suit == b.suit && gtool::prlwert(a) > gtool::prlwert(b);
}

int trickwinner(const THand& trick) { return trickrules::trickwinner(trick, beats, players()); }

TCard trickbestcard(const THand& trick) {
  const int best = trickrules::bestplace(trick, beats);
  return best ? trick.k[best] : TCard{};
}

TCard leadcard() {
  if (block().tricknumber == 1 || block().trick.anz < 1) return TCard{};
  return block().trick.k[1];
}

bool follows(TCard a, TCard b) {
  // Whoever leads may play anything: this looks at the trick, not at b.
  if (leadcard().rank == 0) return true;
  return trickrules::followssuit(a, b, istrump);
}

bool followslead(TCard a) { return follows(a, leadcard()); }

void playablecards(THand& out) {
  const int seat = gs().akspieler;
  sys::checkrange(seat, 1, players(), "active seat");
  typen::TSpieler& stack = glu::stacks()[seat];
  // The hand is sorted for the contract; each card's tag becomes its place in the hand.
  trickrules::sortseat(stack, true);
  const THand& hand = stack.hand;

  const bool sauspiel = issauspiel();
  const TCard ace = calledace();
  const int called = block().contract.suit;
  const bool holdsace = sauspiel && skat_1::contains(hand, ace);
  auto calledsuit = [&](TCard c) { return suitclass(c) == called; };

  out = hand;
  if (block().tricknumber == 1) {
    // The ace holder may lead a small card of the called suit only with four or more of it.
    int suitcards = 0;
    for (int i = 1; i <= hand.anz; ++i) suitcards += calledsuit(hand.k[i]);
    if (holdsace && suitcards <= 3) keepif(out, [&](TCard c) { return !calledsuit(c) || c.sameas(ace); });
    return;
  }
  // The kept cards keep their hand-index tags.
  keepif(out, followslead);
  if (out.anz > 0) {
    // When the called suit is led, its ace must fall.
    if (sauspiel && skat_1::contains(out, ace)) keepif(out, [](TCard c) { return c.rank == rAce; });
    return;
  }
  out = hand;
  // Nobody may throw the called ace away before its suit has been led, unless it is the
  // last card.
  if (holdsace && block().calledsuitmark == 0 && hand.anz > 1)
    keepif(out, [&](TCard c) { return !c.sameas(ace); });
}

bool isplayable(TCard c) { return skat_1::contains(block().playable, c); }

bool canfollow(TCard a, TCard b) { return gs().phase == central::kPhasePlay && follows(a, b); }

bool canplaycard(TCard c) { return gs().phase == central::kPhasePlay && isplayable(c); }

}  // namespace schafkopf
