#pragma once
// The Schafkopf rules: the deck, the contracts with their trumps and card order, card points,
// seat arithmetic, the trick winner, which cards a seat may play, and the party table that
// records what every seat and the public know about who plays with whom.
//
// The rules work on the Schafkopf block of the game state (TSchafkopf) and read a few round
// fields and the card sets of the table stacks (TRound). Both are reached through state().
#include <cstdint>
#include <string>

#include "core/typen.h"

namespace schafkopf {

using typen::TCard;
using typen::THand;

constexpr int gameid = 6;

// --- contracts -----------------------------------------------------------------------------

enum : uint8_t {
  kNone = 0, kSie = 1, kSolo = 2, kWenz = 3, kGeier = 4, kFarbwenz = 5, kFarbgeier = 6,
  kBettel = 7, kSauspiel = 8, kRamsch = 9,
};

struct TContract {
  uint8_t kind = kNone;
  uint8_t suit = 0;    // trump suit of Solo, Farbwenz, Farbgeier; the called suit of a Sauspiel
  uint8_t spare = 0;
  uint8_t tout = 0;    // 1: every trick must be won
  std::string name;    // caption of the button that chose it, at most 20 characters
};

// --- party table ---------------------------------------------------------------------------

enum : int32_t { pNone = 0, pUnknown = 9, pRe = 10, pKontra = 11 };

using TSeats = typen::Arr<int32_t, 1, 4>;

// What one viewer knows (and guesses) of the parties of players 1..4.
struct TPartyView {
  TSeats known;
  TSeats assumed;                      // known facts plus the computer player's guesses
  TSeats reserved;
  typen::Arr<TSeats, 1, 4> intention;  // the computer player's intention scores
  int32_t builtwith = 0;               // contract kind when built; inference only while 0
  int32_t spare[3] = {};
  uint8_t flag = 0;
};

// Viewer 0 is the public view, viewers 1..4 the seats.
using TPartyTable = typen::Arr<TPartyView, 0, 4>;

// --- options -------------------------------------------------------------------------------

struct TOptions {
  int32_t gamelimit = 0;       // 99999: none
  int32_t pointlimit = 0;      // 0: none
  int32_t firstdealer = 0;     // 1 random, 2..5 seat 1..4
  int32_t centsperpoint = 0;
  int32_t moneypos = 0;
  uint8_t tout = 0;
  uint8_t farbgeier = 0;
  uint8_t farbwenz = 0;
  uint8_t bettel = 0;
  uint8_t sie = 0;
  uint8_t kontra = 0;
  uint8_t re = 0;
  uint8_t ramsch = 0;          // Ramsch when nobody plays
  uint8_t laufende = 0;        // count Laufende
  uint8_t ownace = 0;          // a player may call his own ace (silent solo)
  int32_t gamevalue = 0;       // 2, 4 or 5; plus 100 for the short deck
};

// --- the Schafkopf block of the game state -------------------------------------------------

struct TSchafkopf {
  TContract contract;          // the contract being played
  TContract bestbid;           // the best bid of the auction
  THand trumps;                // the trump set of the contract
  THand trickbyseat;           // entry s: the card seat s played to this trick, tagged s
  THand trick;                 // the cards of this trick in play order, tagged with the seat
  int32_t trickcount = 1;      // 1 before the first card of a trick, 5 when it is full
  THand playable;              // the cards the active seat may play now

  TPartyTable parties;
  int32_t declarer = 0;        // declarer of the current contract
  int32_t loneseat = 0;        // the seat that plays alone (scores triple)
  uint8_t calledacefallen = 0;
  int32_t calledsuitmark = 0;  // 0 called suit not led, 7 during its first trick, 77 after
  int32_t declarercalled = 0;  // 7 once the declarer has played a card of the called suit
  uint8_t ownace = 0;          // the declarer played his own called ace: a silent solo
  int32_t doubling = 0;        // 0 none, 1 Kontra, 2 Re

  TOptions options;
};

// --- what the rules read of the round and the table ------------------------------------------

// The round fields and the stacks' card sets the rules use, kept beside the block until the
// game object carries them. Stacks 1..4 are the hands, 7..10 the trick piles, 11 the talon.
struct TRound {
  uint8_t phase = 0;           // 4 tricks, 8 doubling
  int32_t substep = 0;
  int32_t akspieler = 1;       // the active seat
  int32_t playercount = 4;
  int32_t cardstyle = 2;       // card-face style 1..3: chooses the suit names
  typen::Arr<THand, 1, 20> stacks;
};

struct TState {
  TRound round;
  TSchafkopf shk;
};

// The one Schafkopf state.
TState& state();
// A fresh state: no contract, four players, empty stacks, every option off.
void reset_for_test();

// --- deck ------------------------------------------------------------------------------------

// 32 cards, or 24 (nines to aces) with the short deck.
int decksize();
// The deck in laying order: rank by rank, suits 1..4 within a rank.
void deckcards(THand& out);
// Lays the deck into the talon (stack 11) and shuffles it.
void builddeck();

// --- contracts -------------------------------------------------------------------------------

void clearcontract(TContract& c);
TContract getcontract();
// Plain kind name, or the short one used after a suit name ("Solo", "Wenz", "Geier").
std::string kindname(int kind, bool aftersuit = false);
int contractrank(const TContract& c);
std::string contractname(const TContract& c);
std::string suitname(int suit);
bool isbettelorramsch();

// --- trumps and card order -------------------------------------------------------------------

// Rebuilds the trump set and the priority values (ranks 1..8 of gtool::valuetab) for the
// current contract; the card library asks istrump from then on in Schafkopf.
void settrumps();
void rebuildtrumps();
bool istrump(TCard c);
// 6 for a trump, else the printed suit.
int suitclass(TCard c);

// --- points ----------------------------------------------------------------------------------

int cardpoints(TCard c);
int handpoints(const THand& h);
int highestpriority(const THand& h);
int cardsinhands();

// --- seats and tricks ------------------------------------------------------------------------

// a + b and a - b wrapped into 1..player count; a = -1 stands for the active seat.
int seatafter(int a, int b);
int seatbefore(int a, int b);
// Does a (the new card) beat b (the best card of the trick so far)?
bool beats(TCard a, TCard b);
// The seat that wins a trick whose cards carry their seats as tags; 0 for an empty trick.
int trickwinner(const THand& trick);
TCard trickbestcard(const THand& trick);
// The first card of the current trick; the empty card before it.
TCard leadcard();
bool follows(TCard a, TCard b);
bool followslead(TCard a);
// The active seat's playable cards, tagged with their hand index; sorts that hand.
void playablecards(THand& out);
bool isplayable(TCard c);

// The table view's rule questions (the game's hooks): only in the trick phase.
bool canfollow(TCard a, TCard b);
bool canplaycard(TCard c);

// --- parties ---------------------------------------------------------------------------------

int partyentry(int seat, int viewer);
// Known party, or the assumed one while unknown; a bad seat or viewer is reported and
// answers 9 (unknown).
int parteievt(int seat, int viewer);
bool anypartyunknown();
bool playsalone();
bool haspartner();

void initpartyview(TPartyView& v);
void inferview(TPartyView& v);
void setpartyall(int seat, int code);
void setpartyforknowers(int seat, int code);
void setownparty(int seat, int code);

// Events: 0, 1 rebuild the table; 2 a card was played; 4 Kontra; 5 Re; 8 infer again;
// 9 unknown to others, known to the seat itself; 10 no parties (Ramsch).
void partyevent(int event, int seat);
void cardplayedevent(int seat);
void openparties();

int calledsuitleft(int seat, int viewer);
bool maydouble(int seat);
std::string kontrareword();

}  // namespace schafkopf
