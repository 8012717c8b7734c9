// The Hearts computer players: passing, the card choice of the three strengths and the
// object that plays the computer seats.
#include "games/hearts/heartski.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool_cardnames.h"
#include "core/outside.h"
#include "core/skat_1.h"
#include "core/soundcontainer.h"
#include "framework/korvex.h"
#include "games/hearts/hearts.h"

namespace heartski {

namespace {

using Cards = std::vector<TCard>;

// Chooses the cards the computer seats pass and play in Hearts and posts them to the game as
// moves. play() is the entry: when an answer is due it gets the seat's strategy from player(),
// gathers the hands, the legal cards and the trick into a TSituation and turns the card it gets
// back into a hand slot. The sort orders and table tests feed the normal player's rules; the
// strongest player uses playout() for its late leads and falls back on those rules otherwise. A
// card of rank 0 stands for "no card" throughout.
bool isqueen(TCard c) { return c.sameas(hearts::queenofspades()); }
bool isspade(TCard c) { return c.suit == typen::sSpades; }

int suitweight(int suit) {
  switch (suit) {
    case typen::sDiamonds: return 1;
    case typen::sHearts: return 2;
    case typen::sSpades: return 3;
    default: return 0;
  }
}
// The number the lists are sorted by. The queen's rank value is 12, so the queens count 12 in
// clubs, 22 in diamonds, 32 in hearts and 42 in spades. The suit steps of 10 are smaller than a
// suit's thirteen ranks, so a high card can overtake a low one of the next suit.
int value(TCard c) { return rankvalue(c) + 10 * suitweight(c.suit); }

// The hand counts from 1 and the vector from 0: k[1] becomes out[0]. An empty hand gives an empty
// list.
Cards tolist(const THand& h) {
  Cards out;
  for (int i = 1; i <= h.anz; ++i) out.push_back(h.k[i]);
  return out;
}

// Only while somebody reads the log are its lines made.
bool logging() { return central::links().app != nullptr; }

std::string name(TCard c) { return gtool::cardname(c); }

// The discard order: the queen of spades, the ace and the king of spades, hearts, then the
// higher card first.
bool discardfirst(TCard a, TCard b) {
  // In the last group the suit weight still counts: a low spade is worth 30 plus its rank value
  // and so goes before the queen of diamonds at 22.
  const auto rank = [](TCard c) {
    if (isqueen(c)) return 0;
    if (isspade(c) && c.rank == typen::rAce) return 1;
    if (isspade(c) && c.rank == typen::rKing) return 2;
    return c.suit == typen::sHearts ? 3 : 4;
  };
  if (rank(a) != rank(b)) return rank(a) < rank(b);
  return value(a) > value(b);
}

// The order of following spades: spades below the queen, then the other spades, each the
// higher first; then the other cards.
bool spadefirst(TCard a, TCard b) {
  // With only the king and queen of spades left, both fall into group 1 and the king comes first,
  // so the queen is the last spade to go.
  const auto rank = [](TCard c) { return !isspade(c) ? 2 : rankvalue(c) < 12 ? 0 : 1; };
  if (rank(a) != rank(b)) return rank(a) < rank(b);
  return value(a) > value(b);
}

// Stable, so cards of equal value from different suits keep their order in the list.
void descending(Cards& l) { std::stable_sort(l.begin(), l.end(), [](TCard a, TCard b) { return value(a) > value(b); }); }
void ascending(Cards& l) { std::stable_sort(l.begin(), l.end(), [](TCard a, TCard b) { return value(a) < value(b); }); }

const char* suitname(int suit) {
  switch (suit) {
    case typen::sClubs: return "Clubs";
    case typen::sSpades: return "Spades";
    case typen::sHearts: return "Hearts";
    case typen::sDiamonds: return "Diamonds";
    default: return "Unbekannte Farbe!";
  }
}

// The first card of the suit in list order, else the list's first card; it leaves the list.
TCard takesuitcard(THand& list, int suit) {
  // Stays 1 when the suit is missing, so the first card goes whatever it is. The list must hold at
  // least one card, which playout checks before it calls.
  int at = 1;
  for (int i = 1; i <= list.anz; ++i)
    if (list.k[i].suit == suit) {
      at = i;
      break;
    }
  return skat_1::removeat(list, at);
}

}  // namespace

int rankvalue(TCard c) { return hearts::rankvalue(c); }
int cardvalue(TCard a, TCard b) { return value(a) - value(b); }
int cardpenalty(TCard c) { return hearts::penalty(c); }

int tablepoints(const THand& table) { return hearts::penalty(table); }

// A king or ace of spades lies above the queen, so a queen added to a spade trick that holds one
// cannot win it.
bool tablehighspade(const THand& table) {
  for (int i = 1; i <= table.anz; ++i)
    if (isspade(table.k[i]) && (table.k[i].rank == typen::rKing || table.k[i].rank == typen::rAce)) return true;
  return false;
}

TCard hightable(const THand& table, int suit) {
  // Rank 0 marks that no card of the suit has been seen yet; it is also the result when the suit
  // is not on the table.
  TCard best;
  for (int i = 1; i <= table.anz; ++i)
    if (table.k[i].suit == suit && (best.rank == 0 || rankvalue(table.k[i]) > rankvalue(best))) best = table.k[i];
  return best;
}

TCard avoidqueen(const THand& list) {
  if (list.anz < 1) return TCard{};
  // Only the first two cards matter: the second replaces a leading queen of spades, and a lone
  // queen is returned as it is.
  return list.anz > 1 && isqueen(list.k[1]) ? list.k[2] : list.k[1];
}

// hands comes by value, so each branch removes cards from its own copy and its siblings start from
// the same position. With seven cards in every hand one lead runs through 1 + 6 + 30 + 120 + 360 +
// 720 + 720 = 1957 tricks, so the cost climbs steeply with the hand size.
void playout(std::array<THand, 5> hands, int leader, int i, std::array<int, 5>& score, int& moves) {
  if (leader < 1 || leader > 4 || i < 1 || i > hands[size_t(leader)].anz) return;
  THand trick;
  const TCard lead = skat_1::removeat(hands[size_t(leader)], i);
  TCard best = lead;
  int winner = leader;
  skat_1::handaddk(trick, lead);
  for (int k = 1; k < 4; ++k) {
    // The seats follow upwards and wrap after 4: for leader 3 they are (2 + 1) % 4 + 1 = 4, then
    // 1, then 2.
    const int seat = (leader - 1 + k) % 4 + 1;
    if (hands[size_t(seat)].anz < 1) continue;
    const TCard c = takesuitcard(hands[size_t(seat)], lead.suit);
    skat_1::handaddk(trick, c);
    if (hearts::beats(c, best)) {
      best = c;
      winner = seat;
    }
  }
  ++moves;
  score[size_t(winner)] += hearts::penalty(trick);
  // The winner's copy already lacks the card just played. Once it is empty the loop does not run,
  // which ends the recursion.
  for (int j = 1; j <= hands[size_t(winner)].anz; ++j) playout(hands, winner, j, score, moves);
}

// --- the rookie and what every strength shares ---------------------------------------------

void THeartsAIPlayer::log(const std::string& text) const {
  if (!logging()) return;
  if (const korvex::TKVXApplication* app = central::links().app)
    app->log(central::cg().playerlabel(seat, false) + "(" + std::to_string(seat) + "): " + text);
}

void THeartsAIPlayer::comment(int low, int high, int rating) const {
  if (central::soundcontainer()) central::soundcontainer()->comment(seat, 0, low, high, rating);
}

TCard THeartsAIPlayer::choosecard(const TSituation& s) {
  playouts = 0;
  // Without a legal card the result has rank 0; THeartsAIImpl::play then searches for a playable
  // slot itself.
  return s.legal.anz > 0 ? s.legal.k[1] : TCard{};
}

// The queen, king and ace of spades are taken first. Free places are then filled one by one: a
// suit's only card, tried in the order clubs, diamonds, hearts, else the card of highest value.
// The counts are taken afresh each round, so giving away one of two hearts turns the other into a
// single card that can go next.
THand THeartsAIPlayer::passcards(const THand& hand) const {
  Cards chosen, rest;
  for (int i = 1; i <= hand.anz; ++i) {
    const TCard c = hand.k[i];
    const bool high = isspade(c) && (c.rank == typen::rQueen || c.rank == typen::rKing || c.rank == typen::rAce);
    (high ? chosen : rest).push_back(c);
  }
  while (chosen.size() < 3 && !rest.empty()) {
    bool single = false;
    for (const auto& [suit, text] : {std::pair{typen::sClubs, "found only one club and tries to get rid of it"},
                                     std::pair{typen::sDiamonds, "found only one diamond and tries to get rid of it"},
                                     std::pair{typen::sHearts, "found only one heart and tries to get rid of it"}}) {
      // s = suit makes a copy because, before C++20, a lambda cannot capture a structured binding
      // by its name.
      const auto count = std::count_if(rest.begin(), rest.end(), [s = suit](TCard c) { return c.suit == s; });
      if (count != 1) continue;
      const auto at = std::find_if(rest.begin(), rest.end(), [s = suit](TCard c) { return c.suit == s; });
      log(text);
      chosen.push_back(*at);
      rest.erase(at);
      single = true;
      break;
    }
    if (single) continue;
    ascending(rest);
    chosen.push_back(rest.back());
    rest.pop_back();
  }
  // Holds three cards at most, in the order they were chosen; a hand of fewer than three gives a
  // shorter pass.
  THand out;
  for (const TCard c : chosen) {
    if (out.anz >= 3) break;
    log("schiebt " + name(c));
    skat_1::handaddk(out, c);
  }
  return out;
}

// --- the normal player -------------------------------------------------------------------------

TCard THeartsProAIPlayer::choosecard(const TSituation& s) {
  playouts = 0;
  Cards list = tolist(s.legal);
  if (list.empty()) return TCard{};
  const THand& table = s.table;
  const auto pick = [&](TCard c) {
    log("spielt Karte: " + name(c));
    return c;
  };
  if (table.anz == 0) {
    log("spielt an mit der niedrigsten gültigen Karte die nicht Pik Dame ist");
    ascending(list);
    // At 42 the queen of spades sorts lowest only when the other cards are higher spades; one of
    // those is then led instead.
    return pick(list.size() > 1 && isqueen(list[0]) ? list[1] : list[0]);
  }
  const int lead = table.k[1].suit;
  // Looking at one card is enough only if the legal cards are either all of the led suit or all of
  // other suits.
  const bool holding = list[0].suit == lead;
  if (tablepoints(table) == 0) {
    log(std::string("bedient werden muss: ") + suitname(lead));
    if (!holding) {
      log("hat die Farbe nicht und will ein Herz loswerden!");
      std::stable_sort(list.begin(), list.end(), discardfirst);
      if (isqueen(list[0]))
        comment(0, 3, 90);
      else
        comment(2, 1, 70);
      return pick(list[0]);
    }
    descending(list);
    if (lead != typen::sSpades) {
      log("versucht eine hohe Karte loszuwerden!");
      return pick(list[0]);
    }
    // Tested before the cautious rule below, which would hold the queen back although a higher
    // spade already covers her.
    const auto queen = std::find_if(list.begin(), list.end(), isqueen);
    if (queen != list.end() && tablehighspade(table)) {
      log("sieht das die Pik Dame abgeworfen werden kann.");
      return pick(*queen);
    }
    // With fewer than three cards on the table at least one seat still plays after this one.
    // spadefirst then gives the highest spade below the queen, and a higher one only if there is
    // none.
    if (table.anz < 3) {
      log("hat Angst die Dame zu spielen, weil noch jemand Pik spielen muss und bedient deshalb mit niedrigem Pik.");
      std::stable_sort(list.begin(), list.end(), spadefirst);
      return pick(list[0]);
    }
    // From here the seat plays last to a spade trick without penalty points, so winning it with a
    // high spade costs nothing. Only the queen would bring points, and she goes only when she is
    // the single choice.
    if (isqueen(list[0]) && list.size() >= 2) return pick(list[1]);
    if (isqueen(list[0])) comment(-2, -3, 70);
    return pick(list[0]);
  }
  if (!holding) {
    log("hat die angespielte Farbe nicht und versucht eine Strafkarte loszuwerden!");
    std::stable_sort(list.begin(), list.end(), discardfirst);
    return pick(list[0]);
  }
  // The led card itself lies on the table, so this is a real card and not the rank 0 result.
  const TCard high = hightable(table, lead);
  descending(list);
  TCard choice = list[0];
  for (size_t k = 0; k < list.size(); ++k) {
    const TCard c = list[k];
    if (c.suit != lead || rankvalue(c) < rankvalue(high)) {
      log("spielt eine hohe Karte die den Stich nicht holt!");
      return pick(c);
    }
    if (table.anz == 3) {
      log("muss den Stich nehmen und tut dies mit der höchsten Stichkarte aber versucht die Pik Dame zu meiden!");
      comment(-1, -1, 70);
      return pick(list.size() > 1 && isqueen(list[0]) ? list[1] : list[0]);
    }
    log("spielt eine niedrige Karte und hofft noch geschlagen zu werden!");
    ascending(list);
    choice = list[0];
  }
  return pick(choice);
}

// --- the pro -----------------------------------------------------------------------------------

TCard THeartsUltraProAIPlayer::choosecard(const TSituation& s) {
  // Play-outs are kept for leads from seven cards or fewer; following suit and longer hands use
  // the normal player's rules.
  if (s.table.anz > 0 || s.hand.anz > 7) return THeartsProAIPlayer::choosecard(s);
  playouts = 0;
  TCard best;
  int bestscore = 0;
  for (int k = 1; k <= s.hand.anz; ++k) {
    // k counts places in the hand, not in the legal list, because playout removes the lead by its
    // place in hands[seat].
    if (!skat_1::contains(s.legal, s.hand.k[k])) continue;
    std::array<int, 5> score{};
    int moves = 0;
    playout(s.hands, seat, k, score, moves);
    ++playouts;
    // Only the seat's own points count, summed over all branches. The comparison is strict, so on
    // a tie the earlier card in the hand stays.
    if (best.rank == 0 || score[size_t(seat)] < bestscore) {
      best = s.hand.k[k];
      bestscore = score[size_t(seat)];
    }
    if (logging())
      log("simulating done for card: " + std::to_string(k) + " score: " + std::to_string(score[size_t(seat)]) +
          " züge: " + std::to_string(moves));
  }
  // No card of the hand was legal, so the normal rules decide from the legal list alone.
  if (best.rank == 0) return THeartsProAIPlayer::choosecard(s);
  log("spielt Karte: " + name(best));
  return best;
}

std::unique_ptr<THeartsAIPlayer> makeplayer(int seat, int strength) {
  switch (strength) {
    case 1: return std::make_unique<THeartsAIPlayer>(seat);
    case 2: return std::make_unique<THeartsProAIPlayer>(seat);
    default: return std::make_unique<THeartsUltraProAIPlayer>(seat);
  }
}

// --- the object ---------------------------------------------------------------------------------

THeartsAIImpl::THeartsAIImpl() : icardai::TAbstractCardAIImpl("Hearts KI", uint8_t(central::gidhearts)) {
  log("creating");
  for (int seat = 1; seat <= 4; ++seat) player(seat);
  log("creation done");
}

void THeartsAIImpl::cleanup() {
  log("Cleaning up ...");
  // The recorded strengths stay, but player() also tests for a missing object and builds a new one
  // on the next request.
  for (auto& p : players_) p.reset();
  log("Cleaning up done!");
}

THeartsAIPlayer& THeartsAIImpl::player(int seat) {
  // Read on every request, so a changed strength option takes effect at the seat's next turn. The
  // old object is then destroyed, and references to it must not be kept.
  const int strength = central::cg().gs.seatopt[seat][central::optstrength];
  auto& p = players_[size_t(seat)];
  if (!p || strengths_[size_t(seat)] != strength) {
    p = makeplayer(seat, strength);
    strengths_[size_t(seat)] = strength;
  }
  return *p;
}

void THeartsAIImpl::play() {
  using central::cg;
  const central::THeartsBlock& b = hearts::block();
  const int seat = cg().gs.akspieler;
  // Also called when there is nothing to answer; without a question due or a valid seat no move is
  // posted.
  if (!b.answerdue || seat < 1 || seat > hearts::seats) return;
  if (logging()) log("--------------------- Nächster Spieler ------------------------");
  THeartsAIPlayer& p = player(seat);
  const THand hand = hearts::legalcards(seat);
  if (b.question == hearts::qPass) {
    const THand pass = p.passcards(hand);
    // The pass takes two moves, in this order: the selected cards, then the button that carries
    // the question's number.
    cg().postmove(central::mtselection, seat, 0, &pass, false);
    cg().postmove(central::mtbutton, 0, hearts::qPass, nullptr, false);
    return;
  }
  if (b.question != hearts::qCard) return;
  TSituation s;
  s.seat = seat;
  const typen::TSpieler& stack = glu::stacks()[seat];
  s.hand = stack.hand;
  s.legal = b.erlaubt;
  s.table = b.stich;
  // Filled in slot order. The pro uses a place in s.hand as an index into its own entry here, so
  // both must list the cards in the same order.
  for (int k = 1; k <= 4; ++k) {
    const typen::TSpieler& st = glu::stacks()[k];
    for (int i = 1; i <= st.anz; ++i) skat_1::handaddk(s.hands[size_t(k)], st.slot[i].card);
  }
  const TCard c = p.choosecard(s);
  int slot = 0;
  // The card must be in the seat's slots and among the allowed ones; a rank 0 card never matches.
  // Slots count from 1, so 0 means not found.
  for (int i = 1; i <= stack.anz && slot == 0; ++i)
    if (c.rank != 0 && stack.slot[i].card.sameas(c) && skat_1::contains(b.erlaubt, c)) slot = i;
  if (slot == 0) {
    // Never a move that is no card: the first card it may play.
    log("snh: karte by struct not found: " + (c.rank ? name(c) : std::string("-")));
    for (int i = 1; i <= stack.anz && slot == 0; ++i)
      if (skat_1::contains(b.erlaubt, stack.slot[i].card)) slot = i;
  }
  // Nothing is posted if not even the fallback found an allowed card.
  if (slot > 0) cg().postmove(central::mtcard, seat, slot, nullptr, false);
}

std::unique_ptr<icardai::TAbstractCardAIImpl> createai() { return std::make_unique<THeartsAIImpl>(); }

}  // namespace heartski
