// The Jass Weis: the search of a hand for runs and four of a kind, the Weis names at each
// tie-break level and the tie-break values.
#include <algorithm>
#include <string>
#include <vector>

#include "core/gtool_cardnames.h"
#include "core/skat_1.h"
#include "games/jass/jass.h"

namespace jass {

namespace {

// The place of a rank in the sequence six, seven, ..., king, ace (1..9); 0 outside the pack.
int sequence(int rank) {
  // The steps are the same in every mode. Neighbours differ by 1 whichever way the cards are
  // sorted, so the run search compares absolute differences.
  switch (rank) {
    case typen::r6: return 1;
    case typen::r7: return 2;
    case typen::r8: return 3;
    case typen::r9: return 4;
    case typen::r10: return 5;
    case typen::rJack: return 6;
    case typen::rQueen: return 7;
    case typen::rKing: return 8;
    case typen::rAce: return 9;
    default: return 0;
  }
}

// Tells four of a kind from a run of four: a run lies in one suit and has no rank twice, so
// comparing the first two cards is enough.
bool fourofakind(const THand& w) { return w.anz == 4 && w.k[1].rank == w.k[2].rank; }

THand allofrank(const THand& hand, int rank) {
  THand four;
  for (int i = 1; i <= hand.anz; ++i)
    if (hand.k[i].rank == rank) skat_1::handaddk(four, hand.k[i]);
  // Fewer than four cards give an empty hand, so callers can append the result without a test.
  return four.anz == 4 ? four : THand{};
}

void append(THand& to, const THand& from) {
  for (int i = 1; i <= from.anz; ++i) skat_1::handaddk(to, from.k[i]);
}

}  // namespace

THand findweis(const THand& hand, int value, int mode) {
  // 200 and 150 stand for one rank each, the jacks and the nines, and need no search for runs.
  if (value == 200) return allofrank(hand, typen::rJack);
  if (value == 150) return allofrank(hand, typen::r9);
  const bool low = mode == mUndenufe || mode == mSlalomUndenufe;
  // The natural order of the mode without trumps, highest first.
  TTable t{};
  buildordertable(t, low, true, mode);
  std::vector<TCard> cards;
  // Cards outside the table are dropped here, because the lookup below uses suit and rank directly
  // as indexes.
  for (int i = 1; i <= hand.anz; ++i)
    if (gtool::intable(hand.k[i])) cards.push_back(hand.k[i]);
  const auto v = [&t](TCard c) { return t.v[c.suit - 1].v[c.rank - 1]; };
  // Sorting by table value brings the cards of a suit together from the highest down, so a run
  // becomes a stretch of neighbours.
  std::stable_sort(cards.begin(), cards.end(), [&v](TCard a, TCard b) { return v(a) > v(b); });
  // The longest run; of equal ones the one with the higher top card.
  size_t beststart = 0, bestlength = 0;
  // Each pass takes one whole stretch and starts the next behind it. Ace, king, queen, nine, eight
  // of one suit give a stretch of 3 from place 0, then one of 2 from place 3.
  for (size_t start = 0; start < cards.size();) {
    size_t end = start + 1;
    while (end < cards.size() && cards[end].suit == cards[end - 1].suit &&
           std::abs(sequence(cards[end].rank) - sequence(cards[end - 1].rank)) == 1)
      ++end;
    const size_t length = end - start;
    // The remainder by 100 compares the places within a suit and leaves out which suit it is. The
    // first stretch wins by length, as bestlength starts at 0; without cards the loop does not
    // run.
    if (length > bestlength ||
        (length == bestlength && v(cards[start]) % 100 > v(cards[beststart]) % 100)) {
      beststart = start;
      bestlength = length;
    }
    start = end;
  }
  // Takes the top n cards of the best run. It does not check the length, so each caller tests
  // bestlength first.
  const auto run = [&](size_t n) {
    THand w;
    for (size_t i = 0; i < n; ++i) skat_1::handaddk(w, cards[beststart + i]);
    return w;
  };
  switch (value) {
    // A longer run also serves the smaller values, cut to its top cards: five in a row yield three
    // for 20 and four for 50.
    case 20: return bestlength >= 3 ? run(3) : THand{};
    case 50: return bestlength >= 4 ? run(4) : THand{};
    case 100: {
      // 100 keeps the full length of a run of five or more and adds each four of a kind of that
      // value behind it, so the result may join several Weis. In the low modes the sixes take the
      // place of the aces.
      THand w = bestlength >= 5 ? run(bestlength) : THand{};
      const int four[] = {typen::rQueen, typen::rKing, typen::r10, low ? int(typen::r6) : int(typen::rAce)};
      for (int rank : four) append(w, allofrank(hand, rank));
      return w;
    }
    default: return THand{};
  }
}

std::string weisname(const THand& weis, int level, int place) {
  static constexpr const char* words[] = {"Dreiblatt",  "Vierblatt", "Fünfblatt", "Sechsblatt",
                                          "Siebenblatt", "Achtblatt", "Neunblatt"};
  const int n = weis.anz;
  // Three cards pick the first word, nine the last; other counts leave the word empty instead of
  // reading past the list.
  const std::string word = n >= 3 && n <= 9 ? words[n - 3] : "";
  // An empty Weis ends here, before its first card is read.
  if (n < 1) return "";
  const TCard first = weis.k[1];
  switch (level) {
    case 1: return word;
    case 2: return word + " mit " + gtool::rankname(first);
    case 3: return word + " mit " + gtool::cardname(first);
    case 4: return "Als " + std::to_string(place) + ". angesagt";
    case 5:
    case 55: {
      // Four of a kind is named by its rank, the same at both levels; a run of four goes on to the
      // list of cards.
      if (fourofakind(weis)) {
        switch (first.rank) {
          case typen::rJack: return "Vier Buben";
          case typen::r9: return "Vier Neunen";
          case typen::r10: return "Vier Zehner";
          case typen::rAce: return "Vier Asse";
          case typen::rKing: return "Vier Könige";
          case typen::rQueen: return "Vier Damen";
          case typen::r6: return "Vier Sechser";
          default: return word;
        }
      }
      std::string text = level == 5 ? word : "";
      for (int i = 1; i <= n; ++i) {
        const std::string shortname = gtool::shortcardname(weis.k[i]);
        if (level == 5) {
          text += " " + shortname;
        } else if (i == 1) {
          text = shortname;
        } else {
          const size_t blank = shortname.find(' ');
          // Level 55 names the first card in full and drops the part up to the first blank from
          // the others, so the suit need not be repeated. A name without a blank stays whole.
          text += "," + (blank == std::string::npos ? shortname : shortname.substr(blank + 1));
        }
      }
      return text;
    }
    default: return "";
  }
}

int weisrank(const THand& weis, int level, int mode, const TTable& t, int place, int random) {
  if (weis.anz < 1) return 0;
  // The row of a suit without the trump bonus.
  const int row = mode == 1 ? 2 : 1;
  switch (level) {
    case 1: return weis.anz;
    case 2: {
      // The highest card counts, wherever it stands in the Weis; cards outside the table are
      // skipped and leave 0.
      int best = 0;
      for (int i = 1; i <= weis.anz; ++i)
        if (gtool::intable(weis.k[i])) best = std::max(best, t.v[row - 1].v[weis.k[i].rank - 1]);
      return best;
    }
    case 3:
      // Two equal ranks mean four of a kind, which has no single suit and so gets no trump
      // advantage.
      if (weis.anz >= 2 && weis.k[1].rank == weis.k[2].rank) return 0;
      return weis.k[1].suit == mode ? 1 : 0;
    // An earlier declaration gives the larger value: place 1 yields 9, place 4 yields 6.
    case 4: return 10 - place;
    case 5: return random;
    default: return 0;
  }
}

}  // namespace jass
