// The Jass cards: the pack, the card orders of the modes, the card points, the follow rule
// and the winner of a trick.
#include <string>

#include "core/gtool_cardnames.h"
#include "core/skat_1.h"
#include "games/jass/jass.h"

namespace jass {

namespace {

// The Obenabe value of a rank code: ace 90 down to six 10; 0 for a rank not in the pack.
int highvalue(int rank) {
  switch (rank) {
    case typen::rAce: return 90;
    case typen::rKing: return 80;
    case typen::rQueen: return 70;
    case typen::rJack: return 60;
    case typen::r10: return 50;
    case typen::r9: return 40;
    case typen::r8: return 30;
    case typen::r7: return 20;
    case typen::r6: return 10;
    default: return 0;
  }
}

// Nine ranks in four suits make the pack of 36. Both the deck and the order table are built from
// this list, so a rank left out here would have no value set by buildordertable.
constexpr int ranks[] = {typen::r7, typen::r8, typen::r9, typen::rJack, typen::rQueen,
                         typen::rKing, typen::r10, typen::rAce, typen::r6};

// Suits and ranks count from 1, the table from 0. A card that intable rejects gets 0, below the
// lowest value a real card has, 10.
int value(const TTable& t, TCard c) { return gtool::intable(c) ? t.v[c.suit - 1].v[c.rank - 1] : 0; }

}  // namespace

THand deckcards() {
  THand deck;
  for (int rank : ranks)
    for (int suit = 1; suit <= 4; ++suit) skat_1::handaddk(deck, skat_1::makecard(rank, suit));
  return deck;
}

// Gives each card a distinct value. Ranks span 10 to 90 and suits lie 100 apart, so suit 1 starts
// at 310 and suit 4 at 10. Trumps gain 1000, which lifts even the six of suit 4 to 1010, above a
// plain ace of suit 1 at 390. In suit 1 the trump ace has 1390, the nine 2340 and the jack 3360.
void buildordertable(TTable& t, bool undenufe, bool notrump, int mode) {
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank : ranks) {
      // Undenufe turns the ranks round: the six gets 100 - 10 = 90 and the ace 100 - 90 = 10.
      int v = undenufe ? 100 - highvalue(rank) : highvalue(rank);
      v += (4 - suit) * 100;
      if (!undenufe && !notrump && suit == mode) {
        v += 1000;
        if (rank == typen::rJack) v += 2000;
        if (rank == typen::r9) v += 1000;
      }
      t.v[suit - 1].v[rank - 1] = v;
    }
}

// In Slalom the direction changes with each completed trick. Slalom Undenufe plays low after 0, 2,
// 4 tricks and high after 1, 3, 5; Slalom Obenabe does the reverse. A table from buildorder is
// therefore out of date once a Slalom trick is completed.
bool undenufenow(int mode, int completed) {
  return mode == mUndenufe || (mode == mSlalomUndenufe && completed % 2 == 0) ||
         (mode == mSlalomObenabe && completed % 2 == 1);
}

void buildorder(TTable& t, int mode, int completed) { buildordertable(t, undenufenow(mode, completed), false, mode); }

bool istrump(TCard c, int mode) { return mode >= 1 && mode <= 4 && c.suit == mode; }

// The points depend on the mode of the round, not on the direction of the current trick: in Slalom
// Obenabe an ace keeps its 11 in the low tricks too. Every mode shares out 152 points. With trumps
// that is 62 in the trump suit and 30 in each other suit; without trumps it is 38 per suit. The
// last trick's 5 bring the 157 that checkroundtotal expects.
int cardpoints(TCard c, int mode) {
  const bool low = mode == mUndenufe || mode == mSlalomUndenufe;
  const bool notrump = mode >= mObenabe;
  switch (c.rank) {
    case typen::rJack: return istrump(c, mode) ? 20 : 2;
    case typen::r9: return istrump(c, mode) ? 14 : 0;
    case typen::rAce: return low ? 0 : 11;
    case typen::r10: return 10;
    case typen::rKing: return 4;
    case typen::rQueen: return 3;
    case typen::r8: return notrump ? 8 : 0;
    case typen::r6: return low ? 11 : 0;
    default: return 0;
  }
}

int handpoints(const THand& h, int mode) {
  int sum = 0;
  for (int i = 1; i <= h.anz; ++i) sum += cardpoints(h.k[i], mode);
  return sum;
}

// The first card leads and the order of play matters. An empty trick gives an empty card;
// otherwise the winner keeps its tag.
TCard trickwinner(const THand& trick, int mode, const TTable& t) {
  if (trick.anz < 1) return TCard{};
  const TCard lead = trick.k[1];
  TCard best = lead;
  for (int i = 2; i <= trick.anz; ++i) {
    const TCard c = trick.k[i];
    if (value(t, c) <= value(t, best)) continue;
    // A higher value alone is not enough, since the table also ranks the suits: a plain ace of
    // suit 1 has 390 but cannot beat a led six of suit 4. After a trump lead no suit check is
    // needed, because just another trump can have a higher value.
    if (istrump(lead, mode) || c.suit == lead.suit || istrump(c, mode)) best = c;
  }
  return best;
}

// Tries the card on a copy of the trick, tagged with its seat. The answer relies on the cards
// already in the trick carrying other tags.
bool wouldwin(const THand& trick, TCard c, int seat, int mode, const TTable& t) {
  THand with = trick;
  c.tag = uint16_t(seat);
  skat_1::handaddk(with, c);
  return trickwinner(with, mode, t).tag == seat;
}

bool followrule(TCard c, const THand& hand, const THand& trick, int mode, const TTable& t) {
  if (trick.anz < 1) return true;
  const TCard lead = trick.k[1];
  bool allowed = true;
  if (istrump(lead, mode)) {
    int trumps = 0;
    bool jack = false;
    for (int i = 1; i <= hand.anz; ++i)
      if (istrump(hand.k[i], mode)) {
        ++trumps;
        jack = jack || hand.k[i].rank == typen::rJack;
      }
    // The trump jack never has to be played.
    if (trumps > 0 && !(trumps == 1 && jack)) allowed = istrump(c, mode);
  } else {
    bool follows = false;
    for (int i = 1; i <= hand.anz; ++i) follows = follows || hand.k[i].suit == lead.suit;
    // A trump may be played even by a hand that could follow suit.
    if (follows) allowed = c.suit == lead.suit || istrump(c, mode);
    // No undertrumping in a trick led by another suit.
    const TCard best = trickwinner(trick, mode, t);
    // This refuses a lower trump even when the hand holds nothing else; legalset then lifts the
    // ban by allowing the whole hand.
    if (istrump(best, mode) && istrump(c, mode) && value(t, best) > value(t, c)) allowed = false;
  }
  return allowed;
}

THand legalset(const THand& hand, const THand& trick, int mode, const TTable& t) {
  THand all, legal;
  for (int i = 1; i <= hand.anz; ++i) {
    TCard c = hand.k[i];
    // The tag becomes the card's position in the hand, so a caller can find it there again; the
    // hand itself stays unchanged.
    c.tag = uint16_t(i);
    skat_1::handaddk(all, c);
    if (trick.anz >= 1 && followrule(c, hand, trick, mode, t)) skat_1::handaddk(legal, c);
  }
  // When nothing passes the rule, or the trick is still empty and nothing was tested, every card
  // of the hand is playable.
  return legal.anz > 0 ? legal : all;
}

std::string modename(int mode) {
  switch (mode) {
    case 1:
    case 2:
    case 3:
    case 4: return gtool::suitname(mode);
    case mObenabe: return "Obenabe";
    case mUndenufe: return "Undenufe";
    case mSlalom: return "Slalom";
    case mSlalomObenabe: return "Slalom Obenabe";
    case mSlalomUndenufe: return "Slalom Undenufe";
    default: return "";
  }
}

}  // namespace jass
