#pragma once
// The card model of three-seat Skat: the deck, the game types and their base values, the
// card points, the trumps and the order of the cards per game type, the hand's sort keys,
// and the table view's rule questions. The trump test itself is the card-set library's
// (skat_1::istrump), which reads the play record's game type through Skat's record.
//
// Skat uses the rank codes 1..8 (seven, eight, nine, jack, queen, king, ten, ace) and the
// suits 1..4 (clubs, spades, hearts, diamonds). Seats are 1..3, stack 11 the talon.
#include <cstdint>
#include <string>

#include "core/gamestate.h"
#include "core/skat_1.h"
#include "core/typen.h"
#include "games/skat/skatblock.h"

namespace skat {

using typen::TCard;
using typen::THand;

// The game types (the play record's and the game record's spielart).
enum : int32_t {
  tOverbid = 0,  // overbid, or the declarer gave the game up
  tClubs = 1,
  tSpades = 2,
  tHearts = 3,
  tDiamonds = 4,
  tNull = 10,
  tGrand = 11,
  tRamsch = 12,
  tNoGame = 14,  // only an answer of the game menu; stored as 0
  tPassedIn = 100,
};

// The rule phases the card questions look at.
enum : uint8_t {
  phDeal = central::kPhaseDeal,
  phTricks = central::kPhasePlay,
  phBidding = central::kPhaseBidding,
  phDeclaring = central::kPhaseChoice,
  // Ramsch with the Skat pushed on: Skat's own phase, though of the number of kPhaseLesson
  // (which only a tutorial's lesson sets).
  phSchieberamsch = 9,
};

// The Skat tables that change with the game: the base values by game type (grundwert[11]
// follows the Grand base of the options), the order values by rank code of the running
// game type (rangfolge, rangfolge2), and the rank names. They live in the world.
struct TSkatTables {
  typen::Arr<int32_t, 0, 12> grundwert{};
  typen::Arr<int32_t, 1, 8> rangfolge{};
  typen::Arr<int32_t, 1, 8> rangfolge2{};
  typen::Arr<std::string, 1, 8> rankname{};
};
TSkatTables& tables();

// The running game's block.
central::TSkatBlock& block();

// The card points by rank code: seven, eight, nine 0, jack 2, queen 3, king 4, ten 10,
// ace 11; another code 0.
int32_t kartenwert(int rank);
// The order value of a card's rank in the running game (rangfolge); 0 for a rank outside
// 1..8.
int32_t rangfolge(TCard c);

// Lays the 32 cards onto the talon (rank outer, suit inner: seven of clubs, seven of spades,
// ... ace of diamonds), shuffles them and fills the card points of the card-set library.
void builddeck();

// The hand's sort keys (gtool::valuetab): suit s, rank r gives 500 - 100 s + r; the jacks
// 1005 - s above all.
void sortkeys();

// The table view's rule questions. canplaycard: may the card be chosen now (the owner's
// cards that follow the open trick, every card while dealing, bidding or declaring; no jack
// is pushed in Schieberamsch without "Buben schieben erlaubt"). canfollow: always; Skat
// decides in canplaycard alone. allcardsenabled: every card may be picked without the
// per-card test (bidding, declaring, the tutorial).
bool canplaycard(TCard c);
bool canfollow(TCard a, TCard b);
bool allcardsenabled();

}  // namespace skat

namespace skat_1 {

// --- the rules' comparison, trick and seats --------------------------------------------

// Does a beat b as the next card of a trick in the running game type.
bool beats(TCard a, TCard b);
// The winner of the three cards of the open trick by seat (block().stich), the seat `leader`
// having led; the set is not read.
int trickwinner(const THand& set, int leader);
// The card points of a set.
int trickpoints(const THand& set);
// The dealer (Hinterhand), Vorhand after it and Mittelhand after that.
int dealer();
int vorhand();
int mittelhand();

// Fills the order tables for a game type and the hand sort's rank weights.
void setcardorder(int gametype);
// The rank names, the base values (Grand 24) and the plain order.
void inittexts();

// --- the computer player's preference and its companions --------------------------------

// Reports a card whose rank is not 1..8 or whose suit is not 1..4 ("ConstructError, Caller: "
// and the caller's tag) to the error log and a notice; play goes on.
void checkcard(TCard c, const std::string& tag);
// Is a preferred to b in the running game: in suit games and Grand as beats; in Null and
// Ramsch the lower card of a suit, and in Ramsch the diamonds jack before the clubs jack.
bool winsu(TCard a, TCard b);
// As winsu, but two jacks always rank clubs, spades, hearts, diamonds.
bool winsu2(TCard a, TCard b);
bool isnullorramsch();

// The picks: one card of a set by a rule; an empty set gives no card (rank 0).
TCard bestcard(const THand& set);
TCard weakestcard(const THand& set);
TCard lowestrank(const THand& set);
TCard mostpoints(const THand& set);
TCard answercard(const THand& set, TCard c);

// The cuts: the cards of `set` (in order) preferred to c, not preferred to c, and those c
// is preferred to. Each writes out's cards and count only.
void winhand(const THand& set, TCard c, THand& out);
void loosehand(const THand& set, TCard c, THand& out);
void beatenby(const THand& set, TCard c, THand& out);
// The number of cards whose order value is below (or above) that of rank code `rank`.
int countorder(const THand& set, int rank, bool below);

// A (all its fields) followed by every card of B.
void handunion(const THand& a, const THand& b, THand& out);
// A and B, and the skat unless the seat is the declarer who took it or the skat was shown.
void unseencards(int seat, const THand& a, const THand& b, THand& out);
// Does an opponent of the seat hold the card: for the declarer either defender, for a
// defender the declarer.
bool opponentholds(int seat, TCard c);

}  // namespace skat_1

namespace skatki {

using typen::TCard;
using typen::THand;

// The cards of a set that may follow the open trick (block().stichfolge), or the whole set
// when none may; each writes out's cards and count only.
void handlegal(const THand& set, THand& out);
// The same for a seat's hand.
void seatlegal(int seat, THand& out);
// The seat's cards that follow the led card, possibly none; the whole hand when the trick is
// empty.
void seatfollow(int seat, THand& out);
// The next higher and next lower card of a card by rank code and trumps; a card past the
// lowest trump is no card (rank 0).
TCard nexthigher(TCard c);
TCard nextlower(TCard c);

}  // namespace skatki
