// Canasta's options: the numbers of the option rows, the cards of a hand, the dialog kept
// consistent, the deck and the order in which a hand is sorted.
#include <cctype>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/k12container.h"
#include "games/canasta/canasta.h"
#include "games/canasta/canasta_options.h"

namespace canasta {

// Gives the number a text starts with, or 99999 when it starts with no digit: "15 Runden" gives
// 15.
int leadingnumber(const std::string& text) {
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return 99999;
  const size_t blank = text.rfind(' ');
  const std::string digits = blank == std::string::npos ? text : text.substr(0, blank);
  int value = 0;
  for (const char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    // Tested before multiplying, so value stays within an int: 12345678 is still read, a further
    // digit gives 99999.
    if (value > 9999999) return 99999;
    value = value * 10 + (c - '0');
  }
  return value;
}

int defaultdeal() {
  const central::TCanastaBlock& b = block();
  // A chosen number of cards wins over every rule below, the tutorial's included. The order of the
  // tests counts: two players get 15 even with two packs.
  if (b.startcards != 0) return b.startcards;
  if (central::cg().gs.tutorial) return 13;
  if (playercount() == 2) return 15;
  if (b.packs == 2 && playercount() != 3) return 11;
  return 13;
}

void fitoptions(TOptionState& s, TOptionRow changed, bool down) {
  const bool seats = changed == TOptionRow::seats;
  if (changed == TOptionRow::dealer || seats)
    for (int guard = 0; guard < 7 && s.firstdealer >= 2 && s.firstdealer - 1 > s.players; ++guard) {
      // With 4 players and entry 6 (seat 5), moving down stops at entry 5, seat 4; moving up
      // passes 7, runs off the list and ends at 1, random.
      s.firstdealer += down ? -1 : 1;
      if (s.firstdealer < 1 || s.firstdealer > 7) s.firstdealer = 1;
    }
  if ((changed == TOptionRow::packs || seats) && (s.players < 4 || s.packs == 1)) s.packs = 2;
  if (changed == TOptionRow::team || seats) {
    const bool even = s.players == 4 || s.players == 6;
    // A running game locks the box but keeps its tick; a player count other than 4 or 6 clears the
    // tick as well.
    s.teamenabled = even && !s.running;
    if (!even) s.team = false;
  }
  s.wildbonusfixed = true;
}

void builddeck() {
  typen::TSpieler& st = glu::stacks()[stock];
  st.anz = 0;
  const auto add = [&st](int rank, int suit) {
    ++st.anz;
    st.slot[st.anz].card = TCard{uint8_t(rank), uint8_t(suit), uint16_t(st.anz)};
  };
  const int packs = block().packs >= 1 && block().packs <= 3 ? block().packs : 2;
  for (int p = 0; p < packs; ++p) {
    for (int rank = typen::r7; rank <= typen::r6; ++rank)
      for (int suit = typen::sClubs; suit <= typen::sDiamonds; ++suit) add(rank, suit);
    add(typen::rJoker, typen::sClubs);
    add(typen::rJoker, typen::sSpades);
  }
  gtool::shufflestack(st);
  central::k12().clear();
}

void buildsortweights() {
  // The order of the ranks by rank code: the two lowest, then 3..6, 7..10, the pictures,
  // the ace and the joker.
  static constexpr int order[15] = {0, 14, 15, 16, 18, 19, 20, 17, 21, 9, 10, 11, 12, 13, 22};
  // Suits 1 to 4 stay below the step of 5, so the rank decides first and the suit only within it:
  // order 9 spans 46 to 49, order 10 spans 51 to 54.
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 14; ++rank) gtool::valuetab()[suit][rank] = suit + 5 * order[rank];
}

}  // namespace canasta
