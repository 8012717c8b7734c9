#pragma once
// The card-set library: making and converting cards and sets, adding and removing,
// searching with a tie-break on the tag, counting, suit filters under the trump rules of the
// running game, trump tests, sorting, shuffling and random draws.
//
// A routine that reads one set and writes another takes its input by value, so one set may
// serve as input and output; queries read their set by const reference. Indices are 1-based; an index outside its range throws sys::RangeError.
#include <cstdint>
#include <string>

#include "core/typen.h"

namespace skat_1 {

using typen::TCard;
using typen::TCard16;
using typen::THand;
using typen::THand25;
using typen::THand64;

// --- the running game -------------------------------------------------------------------

// The trump test of a game whose rules decide trumps themselves.
using TTrumpTest = bool (*)(TCard c);

// What the library asks of the running game's card rules (the game's record carries them).
struct TCardRules {
  // The game's own trump test (Schafkopf, Doppelkopf); without it a game with `notrumps`
  // has none, any other the Skat trumps of the Skat game type.
  TTrumpTest trumptest = nullptr;
  bool notrumps = false;
  // Following suit keeps every card of the hand (Schnapsen's filters).
  bool keepsall = false;
  // Clearing a hand keeps its flags (Canasta).
  bool keepsflags = false;
  // A suit's count follows the game's trumps: a trump of the suit counts as a trump.
  bool suitbyrule = false;
  // An ace also ranks below the two, at the low end of a straight from the ace to the five
  // (Poker): gtool::aceslow moves it there.
  bool acebelowtwo = false;
  // The game type that chooses the Skat trumps (1..4 a suit game, 11 grand, 12 Ramsch, else
  // none), read from the game's block; empty: 0.
  int (*gametype)() = nullptr;
};

// What the library reads of the running game, at each call. The game object installs its
// readers with setcurrentgame; a reader left empty answers as when no game runs: game id 18,
// Skat game type 0, no open Skat trick, the plain card rules.
struct TCurrentGame {
  int (*gameid)() = nullptr;                    // 0..18
  int (*skatgametype)() = nullptr;              // the game type of the Skat game record
  const THand* (*skattrick)() = nullptr;      // the open Skat trick
  const TCardRules* (*cardrules)() = nullptr;   // the running game's card rules
};
void setcurrentgame(const TCurrentGame& g);
int gameid();
int skatgametype();
// The running game's card rules (the plain rules while no game runs).
const TCardRules& cardrules();

// --- global tables -------------------------------------------------------------------------

// In the world (core/world.h): cardvalues(), the card points by rank code, summed by
// cardpoints (the Skat rules fill it at a deal); rankweights(), the sort weights by rank
// code for sorthand, set by setrankweights.

// --- making and converting --------------------------------------------------------------------

TCard makecard(int rank, int suit);
void swapcards(TCard& a, TCard& b);
void handofone(TCard c, THand& out);
void handto25(const THand& h, THand25& out);     // at most 25 cards
void handto64(const THand& h, THand64& out);     // at most 64 cards
void hand64tohand(const THand64& h, THand& out);
void hand25tohand(const THand25& h, THand& out);
void tagbyindex(THand& h);
// Tags every card of hdst with the index of its partner in hsrc, each index used once.
void xassignfromto(THand hsrc, THand& hdst);

// --- adding --------------------------------------------------------------------------------

void handaddk(THand& h, TCard c);         // a full set: reported, nothing stored
// A selection of hand cards (each card's tag its slot in `hand`) with slot `index` lowered
// when it is in it, else raised into it while the set has room.
THand toggleslot(const THand& sel, const typen::TSpieler& hand, int index);
void handaddk64(THand64& h, TCard c);
void handaddk25(THand25& h, TCard16 c);
inline void handaddk25b(THand25& h, TCard16 c) { handaddk25(h, c); }
void insertcard(THand& h, TCard c, int pos);  // pos 1..anz+1
void addall(THand& a, const THand& b);
void addall64(THand64& a, const THand64& b);     // the total must stay within 64
void addall64b(THand64& a, const THand64& b);

// --- removing ------------------------------------------------------------------------------

TCard removeat(THand& h, int i);
TCard removeat64(THand64& h, int i);
TCard16 removeat25(THand25& h, int i);
void removecard(THand& h, TCard c);
void removecard64(THand64& h, TCard c);
void removecard25(THand25& h, TCard16 c);
void removecardall(THand& h, TCard c);
void removeallof(THand& a, THand b);
void removeeachof(THand& a, THand b);
void droprank(THand& h, int rank);
void takerank(THand& h, int rank, THand& out);
// Removes and returns a random card; an empty set gives the empty card (rank 0, suit 0).
TCard drawrandom(THand& h);

// --- clearing ------------------------------------------------------------------------------

void clearhand(THand& h);
void clearhandcards(THand& h);
void clearhand64(THand64& h);
void clearhand64cards(THand64& h);
void clearhand25cards(THand25& h);

// --- searching (0 when nothing matches) ---------------------------------------------------------

int indexof(const THand& h, TCard c);
int indexof64(const THand64& h, TCard c);
int indexoftagged(const THand& h, TCard c, TCard preferred);
int lastindexof(const THand& h, TCard c);
int lastofrank(const THand& h, int rank);
bool contains(const THand& h, TCard c);
bool contains64(const THand64& h, TCard c);
bool containsexact(const THand& h, TCard c);
bool containsrank(const THand& h, int rank);
bool containsrank64(const THand64& h, int rank);

// --- counting -------------------------------------------------------------------------------

int countcard(const THand& h, TCard c);
inline int countcardb(const THand& h, TCard c) { return countcard(h, c); }
int countrank(const THand& h, int rank);
int countrank64(const THand64& h, int rank);
inline int countrank64b(const THand64& h, int rank) { return countrank64(h, rank); }
int countsuit(const THand& h, int suit);
int countsuit64(const THand64& h, int suit);
inline int countsuit64b(const THand64& h, int suit) { return countsuit64(h, suit); }
int suitcount(const THand& h, int suit);
int cardpoints(const THand& h);

// --- suit filters and part sets ------------------------------------------------------------------

// A card follows suit s when s is 6 and the card is a trump, or when it bears suit s and is
// not a trump.
int keepsuit(THand& h, int suit);         // unchanged in Schnapsen
int keepsuit64(THand64& h, int suit);     // unchanged in Schnapsen
void dropsuit(THand& h, int suit);
int suitcards(THand h, int suit, THand& out);
void rankcards(THand h, int rank, THand& out);
// Mode 0: the cards of the suit given as text; mode 2: the trumps. pick: that part, else the rest.
void splitsuit(THand h, int mode, const std::string& suit, bool pick, THand& out);
// The cards that may follow the open Skat trick (all of them when none may).
void followcards(THand h, THand& out);

// --- trumps --------------------------------------------------------------------------------

bool istrump(TCard c);
bool istrumpdksk(TCard c);

// --- order ---------------------------------------------------------------------------------

void setrankweights(int skatgametype);
void sorthand(THand& h, int skatgametype);
void shufflehand(THand& h);

}  // namespace skat_1

// The objects declared above live in the world.
#include "core/world.h"
