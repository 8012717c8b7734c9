#pragma once
// The common ground of the computer players of the trick games (Schafkopf and Doppelkopf):
// the working knowledge a seat has before a decision, the small set of rule answers a game
// gives the shared code (TRules), the strength of the seat to move, and the steps of
// building the knowledge that both games share (reading the table, finding the partners,
// inferring known cards). The game's own unit (schafkopfki, doppelkopfki) owns the one
// snapshot, runs the build in its order with its own additions and hands the snapshot to
// the shared queries (trickai_prob.h), the lead-win chance (trickai_lead.h), the card
// selectors (trickai_pick.h) and the intention update (trickai_intent.h).
#include <cstdint>
#include <functional>

#include "games/trickai/storedknowledge.h"
#include "core/typen.h"

namespace central {
struct TGameState;
}

namespace trickai {

using typen::TCard;
using typen::THand;

// Suit class of the trumps; plain suits are 1..4.
constexpr int trumpclass = 6;
// The classes a seat can be void in.
constexpr int classes[] = {1, 2, 3, 4, trumpclass};

struct TQuery;

// Party codes as both games use them.
enum : int32_t { partyunknown = 9, partyre = 10, partykontra = 11 };

// The strength 1..3 of the seat to move in g, from the seat options: 3 outside seats 1..4;
// while a human sits at seat 1, 3 for seat 1 and, in the phase `trickphase`, for a seat
// `humanside` puts on the human's side; else the seat's given strength ("Normal" for a value
// outside 1..3).
// The rule switches ask this many times a decision: the games pass a plain function.
int seatstrength(const central::TGameState& g, int trickphase, const std::function<bool(int seat)>& humanside);
int seatstrength(const central::TGameState& g, int trickphase, bool (*humanside)(int seat));

// The working knowledge of one own seat, rebuilt before each use.
struct TKnowledge {
  int32_t own = 0;               // the seat it was built for
  bool lone = false;             // one player against three (a Schafkopf Ramsch counts too)
  THand ownhand;                 // the own hand
  THand playable;                // the cards the rules let the seat play now
  bool ownpartypublic = false;   // the public knows the own party (always in a lone game)
  int32_t lastseat = 0;          // the seat that plays the last card of the current trick
  int32_t partnertable = 0;      // a partner the own party row shows (0 none)
  bool partnertablelast = false;
  int32_t partnerbelief = 0;     // a partner by the own view with the guesses (0 none)
  bool partnerbelieflast = false;
  int32_t trickcount = 0;        // cards already in the current trick
  typen::Arr<TSeatKnowledge, 1, 4> seat;
  THand played;                  // cards of the completed tricks
  THand unseen;                  // the other seats' hands together
  THand freeunseen;              // unseen cards less every other seat's known cards
};

// What a game tells the shared code.
class TRules {
 public:
  virtual ~TRules() = default;
  virtual int players() const { return 4; }
  // 6 for a trump of the current contract, else the printed suit 1..4.
  virtual int cardclass(TCard c) const = 0;
  // The cards of class cls in h (the queries ask this most); a game may count faster.
  virtual int countclass(const THand& h, int cls) const {
    int n = 0;
    for (int i = 1; i <= h.anz; ++i) n += cardclass(h.k[i]) == cls;
    return n;
  }
  // Does h hold a card of class cls? A game may stop at the first one.
  virtual bool holdsclass(const THand& h, int cls) const { return countclass(h, cls) > 0; }
  // The classes of cards 1..h.anz into out[0..h.anz-1]; a game may find them faster.
  virtual void cardclasses(const THand& h, int* out) const {
    for (int i = 1; i <= h.anz; ++i) out[i - 1] = cardclass(h.k[i]);
  }
  // Are countclass and cardclasses faster than asking cardclass card by card? The shared
  // loops over a hand then ask for the whole hand at once.
  virtual bool fastclasses() const { return false; }
  // The card's value in the contract's card order (higher is stronger).
  virtual int priority(TCard c) const = 0;
  virtual int points(TCard c) const = 0;
  // Cards in the seat's hand now.
  virtual int handcount(int seat) const = 0;
  // Is the seat taken to hold no card of the class?
  virtual bool isvoid(const TKnowledge& k, int seat, int cls) const { return k.seat[seat].voids[cls] != 0; }
  // May the seat's own record override a probability (trickai_prob.h): a known matching
  // card makes "at least one" certain, no possible matching card makes "none" certain.
  virtual bool overrides() const = 0;
  // Does c rank above the reference card even at an equal priority value (Doppelkopf: the
  // second Dulle over the first)?
  virtual bool tieabove(TCard /*c*/, TCard /*ref*/) const { return false; }
  // A last adjustment of a query's result (Doppelkopf shifts trump queries in a solo).
  virtual float adjust(const TKnowledge&, int /*seat*/, const TQuery&, float r) const { return r; }
};

// The seat that plays the last card of the trick when `trickcount` cards lie in it.
int lastseatof(int own, int trickcount, int players);

// How the own seat sees the parties: a seat's entry in its known row, and the same with the
// own guesses where the row says partyunknown.
struct TPartyLookup {
  std::function<int(int seat)> known;
  std::function<int(int seat)> guessed;
};

// The own seat's partners by its known row (partnertable) and by its guesses
// (partnerbelief), each with the flag that the partner plays the trick's last card; needs
// own, lone and lastseat. In a lone game `sameside` tells the seats of the own side, and
// both flags are set when the last seat is one of them. Otherwise `parties` names the
// partners (none while the own party is unknown, or when `parties` is null).
void findpartners(TKnowledge& k, int players, const std::function<bool(int seat)>& sameside,
                  const TPartyLookup* parties);

// The cards of `from` (1..anz) and its other fields into `to`, without the unused slots
// past the count: the builds copy many card sets of a few cards out of room for 166.
void copycards(THand& to, const THand& from);
// The cards of `from` added to `to`, as skat_1::addall does, without copying `from` first.
void addcards(THand& to, const THand& from);

// The shared steps of the build, in this order after the game has set own seat, hands,
// parties and partners:
// 1. the stored records into the working ones;
void copyrecords(TKnowledge& k, const TStoredKnowledge& stored);
// 2. the unseen cards: the hands of the other seats in seat order (hands[1..players]);
void collectunseen(TKnowledge& k, const THand* const hands[], int players);
// 3. each other seat's possible cards: the unseen ones less the classes it is void in;
void limitpossible(const TRules& rules, TKnowledge& k);
// Steps 1 to 3 over the table's stacks, with the played cards between them: the cards of
// the trick piles (stack trickpile(seat)) become the played cards after the records are
// copied; the hands are stacks 1..players.
void readtable(const TRules& rules, TKnowledge& k, const TStoredKnowledge& stored, int (*trickpile)(int seat));
// 4. the own record (its hand, voids and estimates), and every card that only one other
//    seat can still hold becomes that seat's known card (`dedupe`: not twice);
void inferknown(const TRules& rules, TKnowledge& k, bool dedupe);
// 5. open possible cards, free unseen cards and the class estimates of the other seats.
void finishknowledge(const TRules& rules, TKnowledge& k);

// Counts over the unseen cards and over a hand: cards ranking strictly below or above c,
// only those of c's class when `sameclass`.
int countlower(const TRules& rules, TCard c, const THand& h, bool sameclass);
int counthigher(const TRules& rules, TCard c, const THand& h, bool sameclass);
// The cards of h of c's class that rank above c, in h's order.
void higherinclass(const TRules& rules, TCard c, const THand& h, THand& out);
// Card points of the unseen cards divided by their number; 0 when none is unseen.
float avgunseenpoints(const TRules& rules, const TKnowledge& k);

}  // namespace trickai
