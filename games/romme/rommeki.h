#pragma once
// Rommé's computer side: what it searches in a hand for the rules.
#include <array>
#include <optional>
#include <vector>

#include "core/typen.h"
#include "games/romme/rommekistore.h"

namespace rommeki {

constexpr int maxplans = 200;  // plans of one search
constexpr int maxsteps = 9;    // steps of one plan

// One step of a plan: a new meld laid out of the hand (kind 0) or one card laid off (kind 1)
// onto meld `meld` at the table slot `slot` (its first card when put in front, else its last).
struct TPlanStep {
  uint8_t kind = 0;
  typen::THand cards;
  int32_t meld = 0;
  int32_t slot = 0;
  int32_t points = 0;
};

struct TRommePlan {
  std::array<TPlanStep, maxsteps> step;
  int32_t count = 0;   // steps in use
  int32_t points = 0;  // of all steps
  int32_t cards = 0;   // the cards the plan places
};

// One search: its plans, its depth limit, the pressure of the turn and the seat it plays for.
struct TSearch {
  std::vector<TRommePlan> plans;
  int depthlimit = 8;
  int pressure = 0;
  int seat = 0;
  bool ownmeld = false;  // the seat has a meld on the table (it may lay off)
};

// Searches the plans of the active seat for its hand (cards tagged with their card ids) to
// the depth (8, or 3 for a normal player's melds) over a copy of the table's melds.
TSearch startsearch(const typen::THand& hand, int depth, int pressure = 0);
// The draw's question: does a plan of startsearch for the hand with the card `extra` place
// more cards than any plan for the hand alone? Found without keeping the plans.
bool placesmore(const typen::THand& hand, typen::TCard extra, int depth, int pressure);
// The beginner's search: the same lay-offs and new melds, each a plan of one step.
TSearch simplesearch(const typen::THand& hand, int pressure = 0);
bool planroom(const TSearch& s);
// Stores the step as a new plan, or as the next step of plan `parent`; its index, -1 when
// there is no room.
int addplan(TSearch& s, const TPlanStep& step, int parent);
// How the card fits onto the meld: 1 in front, 2 at the end, 3 in a joker's place, 0 not.
int layofffit(const TSearch& s, const typen::THand& meld, typen::TCard c);
// The meld grown by the card in its best-scoring legal way (the joker it frees in `back`);
// empty when there is none.
typen::THand bestlayoffvariant(const typen::THand& meld, typen::TCard c, typen::THand* back);
int layoffgain(const typen::THand& meld, typen::TCard c);
bool maylayoffonmeld(const TSearch& s, const TSnapMeld& meld, typen::TCard c);
bool firststephasjoker(const TRommePlan& p);
// Takes the joker out of the first step when the rest is still a meld.
void stripjoker(TRommePlan& p);
// The plan to follow for a hand of `handsize` cards: the most cards placed (a joker kept back
// where laying off on others is allowed); none when no plan leaves a card in hand.
std::optional<TRommePlan> chooseplan(TSearch& s, int handsize);

// --- the computer's turn (rommeki_turn.cpp) ---
// The seat on turn decides one move and posts it, as a click would; called again for the
// next question, so a turn of several melds is played one step at a time.
void aiturn();
// The stand-in of a seat whose time ran out on a meld question (see rommeki_turn.cpp).
void standin();
// The computer hears of every move the rules took; its decisions read nothing of it but the
// count (a move of its own the rules refused leaves the count as it was).
void observemove(int type, int a, int b);
// The seat's strength: 1 beginner, 2 normal, 3 strong.
int strength(int seat);
// How close the seats are to going out: the seats with few cards, the turns played and the
// cards still in the hands.
int pressure();
// The most cards any plan of the search places.
int mostcards(const TSearch& s);
// Each candidate's usefulness in hand (the lower, the sooner it goes), in their order.
std::vector<double> discardscores(const typen::THand& cards);
// The card to discard among the candidates (tags: hand slots), the lowest score, a tie going
// to the later card worth at least as much; a beginner now and then takes any.
typen::TCard choosediscard(const typen::THand& cards);

// Gin Rummy: the cards of the seat's hand (without hand slot `index` when it is 1 or more)
// that no set of melds laid out of it can take, chosen so that their points are the fewest.
typen::THand mindeadwood(int seat, int index);
// The same for a card set: the fewest points any choice of disjoint melds of it leaves.
typen::THand mindeadwoodof(const typen::THand& hand);

}  // namespace rommeki
