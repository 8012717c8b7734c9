#pragma once
// The Doppelkopf rules: the double deck, the trumps and card order of the normal game and of
// every solo, the trick comparison with the second Dulle, the trick winner, card points,
// seat arithmetic, the cards a seat may play, and the party table with the announcements
// (Re, Kontra, "Keine 90" .. "Schwarz") and the Schweine.
//
// The rules work on the Doppelkopf block of the game state (cg.gs.doppelkopf, declared in
// core/gsblocks/doppelkopfblock.h), on the round fields of cg.gs (phase, sub-step, the seat
// to move) and on the table stacks: 1..4 the hands, 7..10 the trick piles, 11 the deal pile.
#include <cstdint>
#include <string>

#include "core/central.h"
#include "core/gamestate.h"
#include "core/gsblocks/doppelkopfblock.h"
#include "core/typen.h"

namespace doppelkopf {

using typen::TCard;
using typen::THand;

// --- solo kinds and party codes ---------------------------------------------------------

enum : int32_t {
  kNormal = 0, kKreuzsolo = 1, kPiksolo = 2, kHerzsolo = 3, kKarosolo = 4, kBubensolo = 5,
  kDamensolo = 6, kFleischlos = 7, kBubenDamensolo = 8,
};

enum : int32_t { pUnknown = 9, pRe = 10, pKontra = 11 };

// Phases of the round the card rules and the announcements look at.
enum : uint8_t { phReservation = 3, phTricks = 4, phArmut = 7 };

// The Schweine rule of the options.
enum : int32_t { swNone = 1, swBeforeGame = 2, swBeforeLead = 3 };

// --- deck --------------------------------------------------------------------------------

// 48 cards, or 40 without the nines.
int decksize();
// Cards in a hand at the start of a game: 12, or 10 without the nines.
int handsize();
// The deck unshuffled: two copies, each rank by rank from the nine (or jack) up, suits 1..4
// within a rank.
void deckcards(THand& out);
// Lays the deck into the deal pile (stack 11) and shuffles it by the game counter.
void builddeck();

// --- trumps and card order ---------------------------------------------------------------

// Rebuilds the trump set and the priority values (gtool::valuetab) for the solo kind and
// the Schweine; the card library asks istrump from then on in Doppelkopf.
void settrumps();
void rebuildtrumps();
bool istrump(TCard c);
int trumpcount(const THand& h);
// 6 for a trump, else the printed suit.
int suitclass(TCard c);

// --- points ------------------------------------------------------------------------------

int cardpoints(TCard c);
int handpoints(const THand& h);

// --- seats and tricks --------------------------------------------------------------------

// a + n and a - n wrapped into 1..4; a = -1 stands for the seat to move.
int seatafter(int a, int n);
int seatbefore(int a, int n);
void tonextseat();
void toprevseat();

// Does a (the new card) beat b (the best card of the trick so far)? The second Dulle takes
// the first when the option says so; beatsplain always lets the first stand.
bool beats(TCard a, TCard b);
bool beatsplain(TCard a, TCard b);
// The seat that wins a trick whose cards carry their seats as tags (card 1 led); 0 for an
// empty trick.
int trickwinner(const THand& trick);
// The best card of a trick or part of one, by beatsplain; the empty card for none.
TCard winningcard(const THand& trick);

// The led card of the open trick; the empty card while the first card is due.
TCard leadcard();
bool mayfollow(TCard a, TCard led);
bool mayfollowlead(TCard a);
// The cards the seat to move may choose now, tagged with their place in the hand; sorts that
// hand by the card order first. During the Armut handover the Armut player hands over
// trumps while he holds any.
void playablecards(THand& out);
bool isplayable(TCard c);
// Computes the playable set of the seat to move and stores it in the block.
void showplayable(bool instant);
// A card the seat to move chose (its slot in the hand): in the hand and in the playable set
// stored by showplayable when the question was asked. The flow logs and ignores any other.
bool acceptscard(int slot);

// The table view's rule questions (the game's hooks).
bool canfollow(TCard a, TCard b);
bool canplaycard(TCard c);

// --- parties -----------------------------------------------------------------------------

int partyentry(int seat, int viewer);
// Known party, or the assumed one while unknown; a bad seat or viewer is reported and
// answers 9 (unknown).
int parteievt(int seat, int viewer);
bool iskontra(int seat);

void initpartyview(TPartyView& v);
void completeparties(TPartyView& v);
void completeestimate(TPartyView& v);
void initpartiespublic();
void initpartiesown();
void setpartypublic(int seat, int party);

// Party events: 0 new game, 1 reservations begin or the solo kind was chosen, 2 the seat's
// card reached the trick, 4 the seat announced Kontra, 5 Re or a Hochzeit, 6 the seat is
// the Hochzeit partner, 7 the seat plays alone, 8 complete every view, 11 the Armut was
// taken. Other kinds do nothing.
void updateparties(int kind, int seat);

bool hochzeitpending();
bool anypartyunknown();
bool partyunknowntohuman(int seat);

// --- announcements -----------------------------------------------------------------------

// 1 "Re" or "Kontra", 2 "Keine 90", 3 "Keine 60", 4 "Keine 30", 5 "Schwarz"; else empty.
std::string announcementname(bool kontra, int level);
bool announcementallowed(int level);
int partylevel(bool kontra);
// The next allowed level above the party's level, 0 when none.
int nextlevel(bool kontra);
int nextannouncement(int seat);
// The seat may make its party's next announcement now (its hand is still big enough).
bool canannounce(int seat);
std::string seatannouncementname(int seat, bool next);
// The seat makes its party's next announcement: the party becomes public and the level
// rises; the seat says it. Nothing happens (and false) when canannounce does not allow it.
bool announce(int seat);

// --- Schweine ----------------------------------------------------------------------------

bool canannounceschweine();
void announceschweine();
void cancelschweine();
bool schweineactive();

// --- the game's record -------------------------------------------------------------------

// Fills the game's record (core/gamehooks.h): the deck, the trick height and the table
// view's rule questions. The main window calls it once at start.
void registergame();

}  // namespace doppelkopf
