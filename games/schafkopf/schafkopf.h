#pragma once
// The Schafkopf rules: the deck, the contracts with their trumps and card order, card points,
// seat arithmetic, the trick winner, which cards a seat may play, and the party table that
// records what every seat and the public know about who plays with whom.
//
// The rules work on the Schafkopf block of the game state (cg.gs.schafkopf, whose records
// core/gsblocks/schafkopf.h declares), on the round fields of cg.gs (phase, sub-step, active
// seat) and on the table stacks: 1..4 the hands, 7..10 the trick piles, 11 the talon.
#include <cstdint>
#include <string>

#include "core/gsblocks/schafkopf.h"
#include "core/typen.h"

namespace schafkopf {

using typen::TCard;
using typen::THand;

// --- contract kinds and party codes -------------------------------------------------------

enum : uint8_t {
  kNone = 0, kSie = 1, kSolo = 2, kWenz = 3, kGeier = 4, kFarbwenz = 5, kFarbgeier = 6,
  kBettel = 7, kSauspiel = 8, kRamsch = 9,
};

enum : int32_t { pNone = 0, pUnknown = 9, pRe = 10, pKontra = 11 };

// --- deck ------------------------------------------------------------------------------------

// 32 cards, or 24 (nines to aces) with the short deck.
int decksize();
// The deck in laying order: rank by rank, suits 1..4 within a rank.
void deckcards(THand& out);
// Lays the deck into the talon (stack 11) and shuffles it by the game count.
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
