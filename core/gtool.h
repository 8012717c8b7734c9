#pragma once
// Shared game tools: the random generators, the card value tables with the comparisons and
// sorts built on them, and small card helpers every game's rules use.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>

#include "core/typen.h"

namespace central {
struct TSeatRecord;
}

namespace gtool {

// --- notices ---------------------------------------------------------------------------

// Shows an inconsistency the code found ("ACHTUNG! <routine>: ..."): it always goes to the
// error log; once the framework has installed its message box (setwarnbox), it is shown
// there as well. Play goes on.
void warn(const std::string& text);
void setwarnbox(void (*box)(const std::string& text));

// --- random numbers ----------------------------------------------------------------------

// A seedable generator. Two exist: gamerandom for everything that decides the game (deals,
// draws, shuffles, computer choices), cosmeticrandom for what only looks or sounds (jitter,
// voice choice), so that cosmetics never change a deal.
class TRandom {
 public:
  TRandom();                 // seeded from the clock
  void seed(uint32_t s);     // the same seed gives the same sequence
  void randomize();          // seeds from the clock, unless pinned
  // Seeds the generator and keeps it on that sequence: randomize does nothing until unpin.
  // The self-play pins both generators, so that a whole run follows from its seed.
  void pin(uint32_t s);
  void unpin() { pinned_ = false; }
  // While pinned with this switch on, each randomize starts a fresh sequence that follows
  // from the pinned seed and the number of randomizes since the pin alone: every deal of a
  // run is then the same whatever the seats chose in the games before (duplicate deals for
  // comparing players). Off by default; the switch outlives pin and unpin.
  void perdeal(bool on) { perdeal_ = on; }
  double real();             // uniform in [0, 1)
  int below(int n);          // uniform in 0..n-1; 0 when n < 1

 private:
  std::mt19937 gen_;
  bool pinned_ = false;
  bool perdeal_ = false;
  uint32_t pinseed_ = 0;
  uint32_t deals_ = 0;  // randomizes since the pin
};

// The world (core/world.h) holds both: gamerandom() and cosmeticrandom().

// --- card value tables -------------------------------------------------------------------

// valuetab[suit 1..4][rank code 1..14]: each game fills it with its ranking of the cards
// when it deals; a higher value is the more valuable card. valuetab0 is a second table of
// the same shape for the games that need two orders.
using TValueTab = typen::Arr<typen::Arr<int32_t, 1, 14>, 1, 4>;
// The world's valuetab() and valuetab0() (defined in core/world.h, which this header includes
// at its end).
inline TValueTab& valuetab();
inline TValueTab& valuetab0();

// Does the card have a place in the value tables (suit 1..4, rank 1..14)?
inline bool intable(typen::TCard c) { return c.suit >= 1 && c.suit <= 4 && c.rank >= 1 && c.rank <= 14; }

// The reports of prlwert and worthmore for a card outside the table; they give 0 and false.
int32_t prlwertoutside(typen::TCard c);
bool worthmoreoutside(const char* routine);

// valuetab of the card; a suit outside 1..4 or a rank outside 1..14 is reported and gives 0.
// Inline, as worthmore: the computer players read them millions of times a match.
inline int32_t prlwert(typen::TCard c) {
  if (!intable(c)) [[unlikely]]
    return prlwertoutside(c);
  return valuetab().v[c.suit - 1].v[c.rank - 1];
}

// Is a worth more than b by the table? A rank or suit outside the table is reported (naming
// `routine`) and answers false.
inline bool worthmore(const TValueTab& tab, typen::TCard a, typen::TCard b, const char* routine) {
  if (!intable(a) || !intable(b)) [[unlikely]]
    return worthmoreoutside(routine);
  return tab.v[a.suit - 1].v[a.rank - 1] > tab.v[b.suit - 1].v[b.rank - 1];
}

// The comparisons of two card slots (by valuetab), two cards (by valuetab) and two cards
// (by valuetab0).
template <class TSlot>
bool mehrwert(const TSlot& a, const TSlot& b) {
  return worthmore(valuetab(), a.card, b.card, "gtool.mehrwert");
}
bool mehrwertn(typen::TCard a, typen::TCard b);
bool mehrwertn0(typen::TCard a, typen::TCard b);

// Bubble sorts of places start..start+count-1 (count 0: the whole set from place 1) by card
// value: order 1 ascending, 0 descending. An exchange moves the whole card cells, tags
// included. The places must lie within 1..anz (sys::RangeError otherwise).
void sorthand(typen::THand& h, int start, int count, int order);   // by valuetab
void sorthand0(typen::THand& h, int start, int count, int order);  // by valuetab0
void sorthand64(typen::THand64& h, int start, int count, int order);  // by valuetab

// --- small card helpers ------------------------------------------------------------------

// In a game whose card rules rank the ace below the two too (acebelowtwo): while the first
// card is an ace and the set holds a 2, 3, 4 and 5, the ace moves to the end (it counts low
// in the wheel straight).
void aceslow(typen::THand64& h);
// A compact card with suit 1..4 and rank code 1..15.
bool validcard(typen::TCard16 c);
// The compact card widened to a 32-bit card cell (tag 0).
uint32_t cardcell(typen::TCard16 c);
// Situation codes of the action menu that ask for a bet ("b" and "j").
bool isbetcode(int situation);

// --- stack tools -------------------------------------------------------------------------

// Bubble sorts of stack places (as sorthand) by valuetab resp. valuetab0; an exchange moves
// rank, suit and slot id, while tags, placements and motions stay with the slots.
void sortstack(typen::TSpieler& s, int start, int count, int order);
void sortstack0(typen::TSpieler& s, int start, int count, int order);
// The first place whose card c beats (mehrwertn); anz + 1 when it beats none.
int sortpos(const typen::TSpieler& s, typen::TCard c);
// The first place holding the slot's card (rank and suit) with its slot id; anz when none.
int findslot(const typen::TCardSlot& slot, const typen::TSpieler& s);
// Adds the slot's card (rank, suit) and slot id on top, or with atfront in place 1 (the
// others move up); returns the new count.
int insertcard(typen::TSpieler& s, const typen::TCardSlot& slot, bool atfront);
// Copies the last card played (slot 1 of stack 14) whole into `target`.
void pilecard(typen::TCardSlot& target);
// Places 1..n of stack `seat` receive the cards wanted[0..n-1] (rank and suit), each by a
// trade with the place that holds it: a later place of the same stack, else a place of a
// stack from..to. A trade moves rank, suit and slot id, as a sort does; tags, placements and
// motions stay with the slots, and every card stays on the table once. A wanted card that no
// place holds leaves its place as it was. Returns the places that hold their wanted card.
int givecards(int seat, const typen::TCard* wanted, int n, int from, int to);
// The meld games' test hand of the developer panel: two fives, a queen, an ace, two twos and
// five kings.
inline constexpr typen::TCard meldtesthand[11] = {
    {typen::r5, typen::sSpades, 0},    {typen::rQueen, typen::sSpades, 0}, {typen::r5, typen::sHearts, 0},
    {typen::rAce, typen::sHearts, 0},  {typen::r2, typen::sSpades, 0},     {typen::r2, typen::sClubs, 0},
    {typen::rKing, typen::sSpades, 0}, {typen::rKing, typen::sSpades, 0},  {typen::rKing, typen::sDiamonds, 0},
    {typen::rKing, typen::sHearts, 0}, {typen::rKing, typen::sClubs, 0},
};
// The stack's cards change places at random; the slots keep their placements.
void shufflestack(typen::TSpieler& s);
// shufflestack of the talon (stack 11).
void shuffleshoe();
// A fixed pre-mix by the game count, then a shuffle. The shuffle is reproducible only with
// the developer switch on and a seat-1 name that begins with reproduciblemarker; otherwise
// the game generator is seeded from the clock first.
void seededshuffle(typen::TSpieler& s);
// The places exchanged in step i (1..250) of the pre-mix of n cards for game count g; when
// both coincide, the first and the last card.
std::pair<int, int> premixpair(int g, int i, int n);
constexpr char reproduciblemarker = 'r';
// The Blackjack shoe on the talon's slots: per pack (the Blackjack block's count, 1..3)
// ranks 1..13 (fillshoe32: 1..8), each in suits 1..4. Returns the number of cards; the
// caller sets the talon's count.
int fillshoe();
int fillshoe32();


}  // namespace gtool

// --- random computer-player tools ----------------------------------------------------------

namespace gtool {

// The first-name pool: women's names 0..29, men's 30..59.
constexpr int namepoolsize = 60;
std::string poolname(int i);

// A computer player for `seat`: a name of the pool matching the seat's voice group and a
// voice of that group (Schafkopf: women 1..2, men 4..5; other games women 1..3, men 3..5).
void randomname(int seat, central::TSeatRecord& rec);

// Posts one move for the seat on turn through TCG::postmove: a card the rules allow, a pick
// or an action button. With timeout (a network turn ran out) it takes the safe choice: the
// first allowed card, or the button the game falls back on.
void randommove(bool timeout);

// The button value with which the Hearts rules take a handed-over pass.
constexpr int heartspassbutton = 116;

}  // namespace gtool

// The objects declared above live in the world.
#include "core/world.h"
