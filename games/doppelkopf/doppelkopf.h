#pragma once
// The Doppelkopf rules: the double deck, the trumps and card order of the normal game and of
// every solo, the trick comparison with the second Dulle, the trick winner, card points,
// seat arithmetic, the cards a seat may play, and the party table with the announcements
// (Re, Kontra, "Keine 90" .. "Schwarz") and the Schweine.
//
// The rules work on the Doppelkopf block of the game state (table::block(), declared in
// games/doppelkopf/doppelkopfblock.h), on the round fields of cg.gs (phase, sub-step, the seat
// to move) and on the table stacks: 1..4 the hands, 7..10 the trick piles, 11 the deal pile.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/actionmenu.h"
#include "core/central.h"
#include "core/gamestate.h"
#include "core/netrules.h"
#include "core/optionpage.h"
#include "games/doppelkopf/doppelkopfblock.h"
#include "core/typen.h"
#include "games/doppelkopf/doppelkopf_menu.h"
#include "games/trickrules/trickround.h"

namespace sys {
class ByteWriter;
class ByteReader;
}  // namespace sys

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
enum : uint8_t { phReservation = 3, phTricks = central::kPhasePlay, phArmut = central::kPhaseChoice };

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
// The cards of h whose suitclass is cls.
int countsuitclass(const THand& h, int cls);
// Does h hold a card whose suitclass is cls? (countsuitclass > 0, stopping at the first.)
bool holdssuitclass(const THand& h, int cls);
// The suitclass of cards 1..h.anz into out[0..h.anz-1].
void suitclasses(const THand& h, int* out);
// The cards of a stack's slots 1..anz whose suitclass is cls.
int countsuitclass(const typen::TSpieler& stack, int cls);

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

// --- the round flow ----------------------------------------------------------------------
//
// The rules step runs one small step of the phase machine per call: 0 a new game, 1 the
// deal, 3 the reservations, 7 their resolution (the Armut handover, the solo choice, the
// start of play), 8 the announcements before the first card, 4 the tricks and the scoring.
// The block's subcounter is the step of the Armut handover in phase 7 and the number of the
// trick (1 for the first) in phase 4.

enum : uint8_t { phStart = central::kPhaseNewGame, phDeal = central::kPhaseDeal, phAnnounce = 8 };

// Questions to the seat to move, and the answer ids of their buttons.
enum : int32_t {
  qHealth = 66,     // "Gesund" / "Vorbehalt" (/ "Schwein")
  qReservation = 84,  // which reservation
  qSoloKind = 88,   // the soloist chooses the solo
  qAnnounce = 89,   // an announcement before the first card
  qCard = 47,       // play a card (an announcement or "Schwein spielen" besides)
  qArmutGive = 118, // a card onto the Armut pile, or one back from it
  qArmutTake = 120, // take the Armut or not
};
enum : int16_t {
  aGesund = 66, aVorbehalt = 84, aSchwein = 126, aPflichtsolo = 85, aLustsolo = 86, aHochzeit = 87,
  aArmut = 118, aSchmeissen = 119, aPass = 43, aAnnounce = 89, aTake = 120, aDone = 37,
};

// Sub-steps of the trick phase that are no card's turn.
enum : int32_t { ssClearBubble = trickrules::tsClearBubble, ssIdle = 777 };

// The game's rules step (the controller calls it with cg.gs); ends with showstatus.
void step(central::TGameState& g, const central::TMove* move);
// The game core's new-game hook: prepares the next game, with newmatch a new match.
void newgame(bool newmatch);
// The seat that leads the first trick of this game.
int leader();
// Cards left in the four hands; 0 when a seat threw in or the Armut found no taker.
int cardsleft();
// A seat's card has reached the trick: public Re for a queen of clubs, and the silent solo
// of a seat that plays its second queen of clubs without a Hochzeit.
void cardplayed(int seat);
// The computer player's rating of a seat's hand, once per deal when the reservations
// begin (the computer player sets it; nothing while it is not there).
using TEvaluator = void (*)(int seat);
void setevaluator(TEvaluator evaluate);
// A computer seat's voice comment: 1 a special won, 2 an opponent's special, 3 a trick won
// and 4 lost with `value` points, 5 and 6 the reply to an announcement (value: its level).
void comment(int occasion, int seat, int value);
// The specials text of a trick split at each ", " into at most five lines.
std::vector<std::string> splitspecials(const std::string& text);

// --- reservations and solos --------------------------------------------------------------

bool canarmut();
int armutlimit();
bool canschmeissen();
// True for the seat that threw in, unless it is the human.
bool showhandopen(int seat);
// The name of a solo kind in the deck style (short: the short Buben-Damen form).
std::string solokindname(int kind, bool shortname);
// "<kind>solo", "Fleischloses Solo", or empty.
std::string soloname(int kind);
bool issolo();
// Seats that have not played their solo in this round of compulsory solos.
int soloowedcount();
// The seat that must play its compulsory solo k games ahead, or 0.
int forcedsoloseat(int k);
// The games of a round of compulsory solos: at least 4 while the rule is on, 0 while off.
int pflichtgames();
// The compulsory-solo notice of the result list ("!" first when it takes one line).
void resultlist3(const central::TGameResult& result, std::string& text);
// What the action menu builds the Doppelkopf question `kind` from: for the card question
// (asked before every card) only what its row reads, the announcement and the Schweine; for
// any other kind the whole record.
TDokMenu menuinfo(int kind);

// --- special tricks and scoring ----------------------------------------------------------

// Examines the finished trick of `winner`: the Hochzeit partner and the specials; answers
// the text to be spoken (items joined by ", ").
std::string trickspecials(int winner);
// Drops the specials that turn out to be taken from a partner; all of them in a solo.
void revalidatespecials();
// After the last trick: keeps the pending catches taken from the other party, drops those
// taken from a partner, by the (then complete) public parties.
void settlespecials();
bool foxrule();
bool karlchenrule();
bool doppelkopfrule();
bool foxlastrule();
bool karlchencaughtrule();
bool dullecaughtrule();
// The result of the finished game, not yet handed on.
central::TGameResult gameresult();
// Ends the game: the result to the game object.
void scoregame();
bool matchover(const central::TGameResult& result);
void highscoretext(std::string& text);
void resultlist1(const central::TGameResult& result, std::string& text);
void resultlist2(const central::TGameResult& result, std::string& text);

// --- options, table and status display ---------------------------------------------------

// Reads the option dialog (the network rules dialog in a network game) into the options.
// The option captions that follow the card-face style, each with its name under the German
// faces (the record's termcaptions are the first ones); the options are read under either.
const std::vector<std::pair<std::string, std::string>>& styledcaptions();
void readoptions();
// Network game: the options into the network rules dialog, then updateoptiondialog.
void writeoptions();
// Reads the options, then relabels and enables the dependent elements of both dialogs.
void updateoptiondialog();
// --- network play
// The rows of the network dialog (index r - 1 holds row r; row 2 is every game's).
std::vector<central::TNetOptionRow> netrows();
// The match length from the host's rules (the rest comes with the rule text).
void applynetrules(const central::tUniRegelStruktur& rules);
// The rule text of the options beyond the rows (13 characters; reads the dialog first), and
// taking one: false with `why`, the options unchanged, when its length or a value is wrong;
// otherwise the options are set and, in a network game, written into the dialog.
std::string netrulestext();
bool applynetrulestext(const std::string& text, std::string& why);
// The options as network play set them, one line.
std::string netoptionline();
// The rule text of options `o`, and reading one into `out` (unchanged, with `why`, when the
// length or a value is wrong).
constexpr size_t rulestextlength = 13;
std::string rulestextof(const TRuleOptions& o);
bool readrulestext(const std::string& text, TRuleOptions& out, std::string& why);
// No solo kind is allowed.
bool plainrules();
// One of the first four player slots of a network game, as the preset number reads it: free
// (a free slot or a computer player) or held by a player of that name.
struct TPresetSlot {
  bool free = true;
  std::string name;
};
// The rule-preset number 1..4 that every program of a network game works out alike: slot i
// adds 7 i when free, else 2 i times its name's first character code and, for a name of
// more than two letters, 17 i times its third; the sum mod 4, plus 1.
int presetnumber(const std::array<TPresetSlot, 4>& slots);
// The same from the network object's slots 1..4 (all free without a network object).
int netpresetnumber();
// The number before the first blank of a text ("12 Spiele" gives 12); 99999 otherwise.
int32_t leadingnumber(const std::string& text);
// a as a percentage of b with n decimals ("33.33%").
std::string percenttext(int64_t a, int64_t b, int n);
void layouttrick();
float trickcardstep();
void restoreview();
// The action menu's preview: while the pointer rests on a button of the solo choice (menu
// kind 'X'), the solo kind takes its code for the moment, the trumps follow and the human's
// hand is sorted for them. Other menus: nothing.
void menuhover(int menukind, int code);
void showstatus();

// The developer traces of the parties, kept only while the program runs in developer mode
// (tracing): the party table as each seat sees it; the guesses of parties a seat does not
// know, checked against the true parties, counted over the match; the guesses checked against
// what each seat knows of itself. None of it changes the game.
struct TPartyTrace {
  std::array<std::string, 5> table;  // [1..4]: a line per viewer
  std::string guesses, estimates;
  int64_t unknown = 0, right = 0, wrong = 0;  // the guesses, over the match
  int64_t estright = 0, estwrong = 0;         // the guesses against the seats' own knowledge
};
TPartyTrace& partytrace();
bool tracing();
void tracepartytable();
void tracepartyguesses();
void traceestimates();
// A new match starts the counters afresh.
void resettraces();
// The trace lines for the developer panel: the four views, the guesses, the estimates.
std::vector<std::string> developertraces();
// The name-plate badges of a seat.
int platefox(int seat);
int platekarlchen(int seat);
int platedoppelkopf(int seat);
int platefoxlast(int seat);
int platekarlchencaught(int seat);
bool plateschweine(int seat);
bool platehochzeit(int seat);
int platedulle(int seat);

// The byte image of the Doppelkopf block in a saved game; the reader answers false for a
// field out of range and then changes nothing.
void writeblock(sys::ByteWriter& w, const central::TGameState& g);
bool readblock(const sys::ByteReader& r, central::TGameState& g);
// The computer players' memory beside a saved game (the companion file): each seat's
// reservation record and what they know of every seat's hand, "DKKI" and the fields, always
// memorybytes long. The reader takes the memory only when every value is in range.
constexpr size_t memorybytes = 4 + 4 * 65 + 4 * (6 + 24 + 3 * typen::handbytes);
std::string writememory(const central::TGameState& g);
bool readmemory(const std::string& bytes, central::TGameState& g);
// No memory: the records cleared (every hand is rated again), nothing known.
void forgetmemory(central::TGameState& g);

// --- the game's record -------------------------------------------------------------------

// Fills the game's record (core/gamehooks.h): the deck, the trick height and the table
// view's rule questions. The main window calls it once at start.
void registergame();

// --- what the main window asks of the game (doppelkopf_optionpage.cpp) -----------------------

// Adds the game's elements to its option dialog; where maketabcon puts them.
void optionpage(central::TOptionPage& page);
void optionlayout(central::TOptionLayout& layout);
// The self-play's fixed table: every special, solo and reservation allowed.
void selfplaytable();

}  // namespace doppelkopf
