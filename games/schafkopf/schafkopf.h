#pragma once
// The Schafkopf rules: the deck, the contracts with their trumps and card order, card points,
// seat arithmetic, the trick winner, which cards a seat may play, and the party table that
// records what every seat and the public know about who plays with whom.
//
// The rules work on the Schafkopf block of the game state (table::block(), whose records
// games/schafkopf/schafkopfblock.h declares), on the round fields of cg.gs (phase, sub-step,
// active seat) and on the table stacks: 1..4 the hands, 7..10 the trick piles, 11 the talon.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/actionmenu.h"
#include "core/central.h"
#include "core/gamestate.h"
#include "core/netrules.h"
#include "core/optionpage.h"
#include "games/schafkopf/schafkopfblock.h"
#include "core/typen.h"
#include "games/schafkopf/schafkopf_menu.h"
#include "games/trickrules/trickround.h"

namespace sys {
class ByteWriter;
class ByteReader;
}  // namespace sys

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

// --- the game flow ---------------------------------------------------------------------------
//
// The rules step runs one small step of the phase machine per call. Besides gs.phase and
// gs.substep it keeps in gs.roundval[1] the phase's second counter (the game-choice step in
// phase 7, the tricks played in phase 4) and in gs.roundval[2] and [3] two step counters.

enum : uint8_t {
  phStart = central::kPhaseNewGame,
  phDeal = central::kPhaseDeal,
  phAuction = 3,
  phTricks = central::kPhasePlay,
  phChoice = central::kPhaseChoice,
  phDoubling = 8,
};

// Sub-steps of the trick phase that are no card's turn.
enum : int32_t { ssIdle = 0, ssScore = trickrules::tsScore, ssClearBubble = trickrules::tsClearBubble };

// Questions to a seat, and the answer ids of their buttons.
enum : int32_t {
  qBid = 93,     // "Spielen" / "Auch spielen" or "Weiter"
  qKeep = 97,    // the first bidder, after another seat said "Ich spiele auch"
  qChoice = 92,  // the game
  qSuit = 91,    // its suit
  qTout = 94,    // tout or normal
  qKontra = 44,
  qRe = 63,
  qCard = 47,    // play a card: answered by a card move, no buttons
};
enum : int16_t {
  aPlay = 93, aWeiter = 37, aAnnounce = 96, aPass = 43, aTout = 94, aNormal = 95,
  aKontra = 1, aRe = 2, aNoDouble = -1,
};

// The game's rules step (the controller calls it with cg.gs and the move it hands over).
void step(central::TGameState& g, const central::TMove* move);
// Called at the start of every step and by the main window every frame; it does nothing.
void stephook();

// Makes a contract the current one, declared by the auction's declarer: finds the partner
// of a Sauspiel, builds the trumps, counts every seat's Laufende and sorts the human's hand.
void setcontract(const TContract& c);
// No contract the options allow ranks above the best bid.
bool bidmaxed();
// The seat after the dealer, while dealing, bidding or doubling.
bool isforehandnow(int seat);
// A Sie: all four Ober and all four Unter (short deck: the Ober and the Unter of suits 1, 2).
bool issiehand(const THand& h);
// What the action menu builds the auction's questions from: the bidders, the best bid, the
// game-choice round and what the seat on turn holds and chose.
TShkMenu auctionmenu();

// The finished trick (table pile, stack 12) into the last-trick stack 17: slots 1..4 the
// cards with their table places, slots 5..8 seat marks (rank 0, suit = the seat that played
// card 1..4).
void filllasttrick();
// The game is decided before its last trick: the declarer of a Bettel has taken a trick, or
// another seat has taken one from a tout.
bool contractlost();

// A computer seat's voice comment: kind 1 the trick's winner and 2 one of its opponents
// (value: the trick's points), 5 a Kontra or Re of a seat that does not play alone and 6 of
// the lone seat.
void comment(int kind, int seat, int value);
// A computer seat's remark on its own poor hand, once its hand evaluation has decided to
// make it: the seat that was evaluated says it.
void poorhandcomment(int seat);
// The spoken call of the ace in place of a Sauspiel's name (key "Sauspiel-<suit>"): drawn
// at random among the phrases of the call, it replaces the key only when the chosen
// phrase's file lies in the folder of `voicefile` (the phrase file of the contract's name
// in the seat's voice folder). The shown name stays as it is.
void callvoice(std::string& key, const std::string& voicefile, const std::string& suit);

// --- table and status display ----------------------------------------------------------------

// After a saved game was loaded: the table laid out again, the trumps rebuilt, the trick
// cards back at their seats' places and the status pictures set.
void restoreview();

// The byte image of the Schafkopf block in a saved game; the reader answers false for a
// field out of range and then changes nothing.
void writeblock(sys::ByteWriter& w, const central::TGameState& g);
bool readblock(const sys::ByteReader& r, central::TGameState& g);
// Places the cards of the open trick (table pile, stack 12) and of the last-trick stack 17
// at their seats' places, each card one height step above the one before it. Also called
// when the card size, quality or view changes.
void layouttrick();
// The height step between the cards lying in a trick.
float trickcardstep();
// The action menu's preview: while the pointer rests on a button of the game choice (menu
// kind '\\', `code` the contract kind, 43 "Passen" standing for the Sauspiel) or of the suit
// choice ('['), the contract takes that kind or suit for the moment, the trumps follow and the
// human's hand is sorted for them. Other menus: nothing.
void menuhover(int menukind, int code);
// The status picture of a seat in the panel: a file of the picture folder ("f_x.jpg"
// neutral, "f_k.jpg" Kontra, "f112.jpg" Re, "f_w.jpg" Wenz, "f111.jpg" Geier, "f_sie.jpg"
// Sie, "f_b.jpg" Bettel, "dran.jpg" the bidder whose game choice is due), empty for none.
std::string statuspicture(int seat);
// Sets the status pictures of the in-game panel: one per seat, the contract (the called
// suit while a Sauspiel is played, the Ramsch mark) and the two doubling marks. The rules
// call it after every step; the panel after its layout.
void showstatus();
// The party table as the developer display shows it: per viewer a line with one entry per
// player, " " unknown, "R" Re, "K" Kontra, "f" anything else, the viewer's own entry in
// parentheses. showpartydebug writes the lines into the developer labels 1..4.
std::string partydebugline(int viewer);
void showpartydebug();

// --- the game's hooks ------------------------------------------------------------------------

// Fills the game's record (core/gamehooks.h): the rules, the deck, the table, the action
// menu's rows, the panel's status pictures and the voices. The main window calls it once at
// start.
void registergame();

// --- what the main window asks of the game (schafkopf_optionpage.cpp, schafkopf_dev.cpp) ----

// Adds the game's elements to its option dialog and lays them out.
void optionpage(central::TOptionPage& page);
// The self-play's fixed table: every contract and doubling allowed.
void selfplaytable();
// The developer's probes: PRAWL and TINDO with a seat and a card class, QAJ.
bool developerword(const std::string& typed, const std::function<void(const std::string&)>& message);
// The developer's test position: the seven and the ace of Schellen trade places.
void testposition();

// --- scoring, result lists and highscores ----------------------------------------------------

// The result of the finished game as the table shows it (who won, the value with its
// surcharges, every seat's points, the title and the explanation), without counting it.
central::TGameResult gameresult();
// Ends the game: counts it into the match statistics and hands gameresult() to the game
// object. The trick phase calls it once, in sub-step 77.
void scoregame();

// The result hooks of the end of a game: the result's text; the line under the result list
// (games played, or the leading score against the point limit); whether the match is over.
void resultlist1(const central::TGameResult& result, std::string& text);
void resultlist2(const central::TGameResult& result, std::string& text);
bool matchover(const central::TGameResult& result);
// Enters seat 1's points into the Schafkopf highscores (table 1, 2 or 3 by the length of
// the match) and saves them; the sentence naming the place, or empty when it earns none
// (a score of 0 or less never does).
void highscoretext(std::string& text);

// The game limit of the options means "no limit": 99999, or 10000 as older versions kept
// "Keine Grenze", or no limit read at all (0).
bool nogamelimit(int32_t limit);

// --- network play ----------------------------------------------------------------------------

// The rows of the network dialog (index r - 1 holds row r; row 2 is every game's).
std::vector<central::TNetOptionRow> netrows();
// The option block from the host's rules: the match length, Kontra and Re, the deck, the
// colour Geier and Wenz, Bettel and Sie, the silent solo and what happens when nobody plays.
void applynetrules(const central::tUniRegelStruktur& rules);
// The option block as network play set it, one line.
std::string netoptionline();

// --- options and the new game ----------------------------------------------------------------

// The elements of the Schafkopf option dialog that readoptions reads; the main window sets
// their numbers when it builds the dialog (the dialog itself is central::links()
// .optiondialog(6)). 0: the element is not there and its option keeps its value.
struct TOptionElements {
  int32_t games = 0;      // list "Anzahl Spiele"; its parent is the check box that chooses
                          // the game limit over the point limit
  int32_t points = 0;     // list "Spielen bis"
  int32_t dealer = 0;     // list "Kartengeber"
  int32_t money = 0;      // the list under "Um Geld spielen"
  int32_t tout = 0, farbgeier = 0, farbwenz = 0, bettel = 0, sie = 0;  // check boxes
  int32_t kontra = 0, re = 0;
  int32_t ramsch = 0;     // "Ramsch, wenn keiner spielen will"
  int32_t ownace = 0;     // "Eigenes As rufen erlauben (Stilles Solo)"
  int32_t laufende = 0;   // "Laufende zählen"
  int32_t gamevalue = 0;  // list "Solo, Wenz und Geier Spielwert"
  int32_t shortdeck = 0;  // "Kurzes Blatt (Ohne 8er und 7er)"
};
TOptionElements& optionelements();

// Reads the option dialog into the Schafkopf options and sets four players. Nothing in a
// network game; without the application or the dialog only the player count is set.
void readoptions();
// The number before the last blank of a list text ("12 Spiele" gives 12); 99999 for a text
// without a blank, 10000 when that part is no number.
int32_t parselimit(const std::string& text);
// The game core's new-game hook: clears the game (and with newmatch the match), reads the
// options at a new match, builds the deck and chooses the dealer (the next seat in a
// running match).
void newgame(bool newmatch);

// The result dialog's gain row at the tariff (every seat's gain in money; the highscore
// value is the score), and the wide layout's heights with and without the tariff row.
void gaincells(std::vector<std::string>& cells, std::string& label, bool scoretable);
void resultlayout();

}  // namespace schafkopf
