#pragma once
// The rules of Canasta: the cards' roles and points, the melds, the sides and their scores,
// the meld planner, and the options of a match.
#include <string>

#include "core/central.h"
#include "core/k12container.h"
#include "core/typen.h"
#include "core/world.h"
#include "games/canasta/canastablock.h"

namespace canasta {

using typen::TCard;
using typen::THand;
using TPlan = central::TCanastaPlan;

// The stacks: the stock, the melds, the discard pile.
constexpr int stock = 11;
constexpr int table = 12;
constexpr int pile = 13;
// The phase between the deal and the play that opens the discard pile (the game's own; the
// shared phases are in core/gamestate.h).
constexpr uint8_t phPile = 3;
// The tag of the card a plan must use.
constexpr uint16_t plantagforced = 777;

// The block is read in the planners' inner loops: inline.
[[gnu::always_inline]] inline central::TCanastaBlock& block() { return central::cgblock<central::TCanastaBlock>(); }

// --- cards ---
// Asked card by card in every loop of the planners and the rules: inline.
inline bool iswildcard(TCard c) { return c.rank == typen::r2 || c.rank == typen::rJoker; }
inline bool isredthree(TCard c) {
  return c.rank == typen::r3 && (c.suit == typen::sHearts || c.suit == typen::sDiamonds);
}
inline bool isblackthree(TCard c) {
  return c.rank == typen::r3 && (c.suit == typen::sClubs || c.suit == typen::sSpades);
}
inline bool isstopcard(TCard c) { return iswildcard(c) || isblackthree(c); }
int cardpoints(TCard c);

// --- card sets ---
// How often each rank lies in a set, counted in one pass; as skat_1::countrank answers while
// the set stays as it was counted.
class TRankCount {
 public:
  explicit TRankCount(const THand& h) : h_(h) { recount(); }
  void recount();
  int of(int rank) const;

 private:
  const THand& h_;
  int n_[16];
};
// The cards' points; 0 for a set that begins with a red three.
int setpoints(const THand& h);
int setpoints(const typen::THand64& h);
bool samerank(const THand& h);
bool isvalidmeld(const THand& h, int ignored = 0);
// The set with card c added behind it is a valid meld (no card set is built for the test).
bool validwith(const typen::THand64& h, TCard c);
bool validwith(const THand& h, TCard c);
int firstnaturalrank(const THand& h);
// The rank of a valid meld (14 for wild cards only), 0 for an invalid set.
int meldrank(const THand& h);
int meldrank(const typen::THand64& h);
bool iscanasta(const THand& h);
bool iscanasta(const typen::THand64& h);
// The rank of meld m on the table, as meldrank of its cards.
int tablemeldrank(int m);
bool meldiscanasta(int m);

// --- seats and sides ---
int playercount();
// Asked in the side tests of every planner step: inline.
inline bool teammode() { return block().teamplay != 0; }
bool sameteam(int a, int b);
// The side number of a seat: its team in team play, else the seat.
int sideof(int seat);
bool hascanasta(int seat);
inline bool sidehascanasta(int seat) { return hascanasta(seat); }
bool firstmelddue(int seat);
bool activefirstmelddue();
bool sidehasrank(int seat, int rank);
int sidemeldbyrank(int seat, int rank);
// The side's meld of each rank as sidemeldbyrank answers it, read once for a planner that
// asks many times while the table stays as it is.
struct TSideRanks {
  int meld[15] = {};
  int of(int rank) const { return rank == typen::r3 || rank < 0 || rank > 14 ? 0 : meld[rank]; }
};
void sideranks(int seat, TSideRanks& out);
// May the seat (0: the seat on turn) lay the set out as a new meld now?
bool canmeld(const THand& h, int seat = 0);
// The seat's hand with each card tagged with its place.
THand handof(int seat);
// The meld's cards read from the table, tagged with their slots.
THand meldcards(int m);
// The ids of the melds of the seat's side, in the side's order.
THand sidemelds(int seat);
// The same ids as a plain list (id[0..anz-1]), for the loops that only read the table.
central::TMeldIds sidemeldids(int seat);
// The number of cards of meld m on the table (0 for none).
int meldsize(int m);

// --- scoring ---
// Mode 0 card points and bonuses, 1 card points, 2 the red-three bonus, 3 the canasta bonus.
int meldvalue(const THand& meld, int mode);
int outbonus(int seat);
// The seat's score for the hand, and its text.
int scoreside(int seat, std::string& text);

// --- the meld planner ---
void maxpointsplan(int seat, TPlan& out);
void maxplan(int seat, const THand& hand, TCard forced, TPlan& out, bool pileflag);
bool planhascanasta(const TPlan& p);
void plannewmeld(TPlan& p, const THand& cards, int index);
void planlayoff(TPlan& p, const THand& cards, int target, int index);
void plandelete(TPlan& p, int n);
void planswap(TPlan& p, int a, int b);
void plantotals(TPlan& p);
// A plan's entries past its count are empty ones: emptying a plan and copying one touch only
// the entries in use (the result is the same as assigning a new plan or the other one).
void clearplan(TPlan& p);
void copyplan(TPlan& to, const TPlan& from);
// The planners' working plans, kept with the world: a plan has room for 60 entries (16 KB),
// and a new one zeroed for every meld step cost more than the step's planning. Each planner
// empties its plan (clearplan) before it fills it, which leaves it as a new plan would be; the
// plans of one step are separate ones, as a plan made inside another's making is.
struct TPlanScratch {
  TPlan goout, minimal, most, frozen, frozenrest, pile;
};
TPlanScratch& planscratch();
void planorderlayoffs(TPlan& p);
TCard topdiscard();

// --- the going-out and first-meld plans ---
// All natural cards of rank r, then jokers and twos up to seven cards (wild cards only for a
// wild rank).
void canastabyrank(const THand& hand, int rank, THand& out);
// Up to three natural cards of rank r (one of `suit` first when suit > 0), then jokers and
// twos up to three cards.
void minmeldbyrank(const THand& hand, int rank, int suit, THand& out);
// A hand card (tagged with its place) that brings the meld toward a canasta; rank 0 when none.
TCard cardtocanasta(const THand& meld, const THand& hand);
// Groups of cards of one rank, with their points.
struct TRankGroups {
  int32_t count = 0;
  typen::Arr<typen::THand64, 1, central::canastaplanentries> cards;
  typen::Arr<int32_t, 1, central::canastaplanentries> points;
};
void rankgroups(const THand& hand, TRankGroups& out);
void appendgroup(TRankGroups& g, const THand& cards);
void insertgroup(TRankGroups& g, const THand& cards, int index);
// Highest points first; on equal points the group with fewer cards first. The groups are
// read up to their count: the places past it are neither cleared nor copied. `out` may be `in`.
void sortgroups(const TRankGroups& in, TRankGroups& out);
// Adds the set's cards to the meld one by one while need > 0 and the meld stays valid;
// answers how many it took.
int extendmeld(THand& meld, THand& cards, int& need);
// The going-out plan: the whole hand but at most one card, with a canasta when the side has
// none; empty when there is none.
void fertigzug(int seat, const THand& hand, TCard forced, TPlan& out, bool due);
// The fewest melds that reach the first meld's minimum after the pile was taken.
void minzug2(int seat, const THand& hand, TCard forced, TPlan& out);

// --- the match's options ---
int leadingnumber(const std::string& text);
int defaultdeal();
void readoptions();
void optionschanged(int element, int direction);
void builddeck();
void buildsortweights();
// Whether the seat's hand lies open on the table.
bool showhandopen(int stack);

}  // namespace canasta

namespace canasta {

// --- the turn ---
// The answers of the meld question besides 82 (lay out) and 83 (restart): finished.
constexpr int ansmeld = 82;
constexpr int ansrestart = 83;
constexpr int ansfinished = 37;

// The rules' step of every frame: the deal, red threes, the opening pile and the turns.
void step(central::TGameState& gs, const central::TMove* move);
// May the seat on turn take the discard pile now (sets the pile's way and card).
bool cantakediscard();
// The frozen pile's plan as the rules play it: entry 1 the top card with two naturals of its
// rank from the hand (laid out at once), then the planner's melds from the rest of the hand,
// then single naturals of that rank and wild cards laid off onto the first meld (target
// `frozenfirstmeld`), while two cards stay to discard from or a canasta is made; empty when
// the seat holds no such pair or the turn could not end.
constexpr int frozenfirstmeld = -1;
void frozenplan(int seat, TPlan& out);
// Could the seat use the top card t after taking the pile with m more cards?
bool cantakewith(int seat, TCard t, int m);
// The seat holds two or more cards of the rank.
bool haspair(int seat, int rank);
// Takes back every card the seat on turn laid out or off in this turn.
void undoturn();
// The hand is over: every side's score into the result.
void endhand();
// The next seat after `seat` (-1: the seat on turn), and the one before it.
int nextplayer(int seat);
int prevplayer(int seat);
// What a seat says on a comment event: the sound container's comment kind (0 an emotion, 1
// the canasta call), the emotion range and the rating; rating 0: nothing.
struct TRemark {
  int kind = 0, low = 0, high = 0, rating = 0;
};
TRemark remarkfor(int event, int value, bool meldedbefore);
// A seat's voice comment on event 1 (down to one card), 2 (pleased), 3 (a red three drawn),
// 4 (a pile of `value` cards taken), 5 (another seat took a pile of `value` cards) or 10
// (a canasta completed). Only computer seats speak; nothing without sound.
void comment(int event, int seat, int value);
// The seat that remarks on a pile taken by the seat on turn: a random seat, its neighbour
// when it sits on the taker's side.
int pilecommenter();
// The player a network game's random dealer is: 1..players, from the order of the talon that
// every program holds alike.
int netdealer(int players);
// Keeps the description of an automatic move of the rules (the last five are kept).
void notemove(const std::string& text);
// After a turn: a side that took the pile with its first meld due and melded less than the
// minimum is reported ("ATTENTION!", with the computer's plan and the last automatic moves);
// a check of the program's own, which the self-play counts as a fault.
void checkfirstmeld();
// The first meld's minimum for a match score.
int minimumfor(int32_t score);

// The round of the hand: (turn counter - 3) div players + 1.
int roundno();
// The strength of a computer seat: 1 "Anfänger", 2 "Normal", 3 "Profi".
int seatstrength(int seat);

// --- the local player's selection ---
// The raised cards of seat 1's hand, each tagged with its place (cards on their way left out).
THand getselection();
// Hands the raised cards to the rules as the selection move and keeps the meld question's
// buttons to what they allow ("Melden" for a set `canmeld` accepts, "Neu beginnen" once the
// turn laid something out).
void updateselection();
void selectionbuttons();
// Whether the meld question's button for `answer` takes a click: "Melden" for a selection
// `canmeld` accepts, "Neu beginnen" once the turn laid something out; every other one.
bool buttonenabled(int answer);
// A click on card `index` of seat 1's hand raises or lowers it while the meld question is
// open; false when that question is not open.
bool selectclick(int index);
// The card in this place of seat 1's hand is raised.
bool raised(int slot);

// --- the match ---
void newgame(bool newmatch);
bool menurows(int kind);
void restoreview(int flag);
void resultlist1(const central::TGameResult& r, std::string& text);
bool matchover(const central::TGameResult& r);
void resultlist2(const central::TGameResult& r, std::string& text);
void highscoretext(std::string& text);
// The highscore table of the running match: 3 from the 16th game on, 1 in team play, else 2.
int highscoretable();
// The self-play's table of game `index` of a run (0 the first): the seats, the sides and the
// rules in turn; and its check of a finished hand (empty when all is sound).
void selfplayoptions(int index);
std::string selfplaycheck(const central::TGameResult& r);
// The dealer the next-dealer rule (or on a new match the first-dealer option) chooses.
int choosedealer(bool newmatch);

}  // namespace canasta
