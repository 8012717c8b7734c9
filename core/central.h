#pragma once
// The central game unit: the one game object `cg` of class TCG, which holds the running
// game, the seats' card images, names and voices, the game state `gs`, the highscore block
// and the computer players' log; and the small operations that belong to it.
//
// Everything here runs on the main thread. The rules, the computer players, the table view,
// the main window and the network code read and write `cg` directly.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "core/controller.h"
#include "core/gamestate.h"
#include "core/typen.h"

namespace korvex {
class TKVXApplication;
}
namespace icardai {
class TAbstractCardAIImpl;
}

namespace central {

class TMPThread;  // the music thread
class TAIThread;  // the job record of the Skat computer player

// Game ids.
enum : uint8_t {
  gidmaumau = 0, gidskat = 1, gidschwimmen = 2, gidromme = 3, gidcanasta = 4, giddoppelkopf = 5,
  gidschafkopf = 6, gidschnapsen = 7, gidpoker = 8, gidblackjack = 9, gid66 = 10, gid174 = 11,
  gidjass = 12, gidhearts = 13, gidginrummy = 14, gidwar = 15, gidgofish = 16, gidoldmaid = 17,
  gidnone = 18,
};

// One stack's card image: the cards of slots 1..anz, the seat slot and who plays the seat.
struct TSeatCards {
  Arr<typen::TCard, 1, typen::maxslots> k;
  int32_t anz = 0;
  int32_t place = 0;
  uint8_t kind = 0;  // 0 the local human, 1 a computer player, 2 a human at another program
};

// One highscore entry.
struct THSEntry {
  uint8_t hsplace = 0;   // the place given when the entry was made
  int32_t hsscore = 0;
  std::string hsname;    // at most 100 characters
  uint8_t hsempty = 0;   // 1: an empty slot
};
// Game slots 0..18, three tables each of 20 entries.
using THighscores = Arr<Arr<Arr<THSEntry, 1, 20>, 1, 3>, 0, 18>;

// The result of one game, handed from the game's scoring to the end of the game.
struct TGameResult {
  uint8_t restored = 0;  // 1: a game counted before, given again after loading
  int32_t winner = 0;    // the seat that won, 0 none
  int32_t extra = 0;
  uint8_t won = 0;       // Skat and Schafkopf: the declarer's side won
  Arr<int32_t, 0, 6> points;  // points of seats 1..6 in this game
  int32_t value = 0;
  int32_t unpaid = 0;    // what the seats' points sum to: 0, unless nobody pays the winners
  std::string text1;     // one-line result, kept in the match history
  std::string text2;     // the game's result message
};

// Places of the computer players' log ring.
constexpr int logplaces = 33;

class TCG {
 public:
  uint8_t gameid = 0;            // the running game (never 10, 11 or 14 while one runs)
  Arr<TSeatCards, 0, 20> seat;   // card images of stacks 1..20; 0 unused
  uint8_t clickstate = 0;        // the table state, kept while saving and loading
  int32_t players = 0;
  int32_t framecount = 0;
  int32_t hover = 0;             // hover value of the table picking
  int32_t lasthover = 0;
  uint8_t netbytes[3] = {};      // network session flags
  int32_t timelimit = 0;         // turn time-limit code of network play
  Arr<int32_t, 1, 8> voice;      // voice folder 1..6 of each seat
  Arr<std::string, 1, 6> name;   // display names (100 characters)
  TGameState gs;
  THighscores hs;
  TMPThread* mpthread = nullptr;
  TAIThread* aithread = nullptr;
  uint8_t mousemoved = 0;        // the mouse moved since the last panel update

  // The computer players' log ring: places 1..31, 0, 1, ... (place 32 is never written).
  Arr<std::string, 0, logplaces - 1> logtext;
  Arr<std::string, 0, logplaces - 1> lognote;
  Arr<int32_t, 0, logplaces - 1> logseat;
  Arr<int32_t, 0, logplaces - 1> lognum;
  int32_t logpos = 0;            // the newest line

  // --- match history -------------------------------------------------------------------
  // histval row r (0..6) of game n.
  int32_t lookup201(int n, int r) const;
  // The history text of game n.
  std::string historytext(int n) const;
  // mode -1: n itself as a decimal; otherwise historytext(n).
  std::string historylabel(int n, int mode) const;
  // r 1..6: the text as an integer into histval row r of game n; r 0: the text (200
  // characters at most) as the history text of game n. Always true.
  bool historystore(const std::string& text, int n, int r);

  // --- seats -------------------------------------------------------------------------
  // The seat of the local human: 1 but in Old Maid (see the definition).
  int humanseat() const;
  // In Old Maid every seat 2..players, else humanseat.
  bool ishumanseat(int n) const;

  // --- options and the menu button ---------------------------------------------------
  // The limit fields of a game's option dialog: when the check box that `element` names as
  // its parent is checked, second := 0, otherwise first := 99999 (no limit).
  void readlimitoption(int32_t& first, int32_t& second, int element, int game);
  // Screen mode 0 no game, 1 a game runs, 2 paused behind the menu; sets the hint of the
  // menu button and, for 2, hides the last-trick panel.
  void setmenubutton(int mode);

  // --- result texts and seat labels ----------------------------------------------------
  std::string resultmessage(const TGameResult& result) const;
  std::string winnerphrase(const std::string& a, const std::string& b, const std::string& c,
                           const std::string& d) const;
  std::string placeword(int n) const;
  std::string playername(int seat) const;
  std::string playerlabel(int seat, bool cut, const std::string& override = {}, bool narrow = false,
                          int wide = 0) const;
  std::string pointtext(int32_t v, bool showzero, bool ginplus) const;

  // --- computer-player log -------------------------------------------------------------
  bool quietmode() const;
  void ailog(const std::string& text, const std::string& note);
  void ailogentry(int seat, const std::string& text, int number, const std::string& note);
  std::string ailogline(int n) const;

  // --- game set-up (core/setup.h) ---------------------------------------------------------
  // Starts a match (next false) or the next game of it; id is the menu id 0..17.
  void newgame(int id, bool next);
  // The game the menus show and start next: `gameid` and the state's menu game (a variant by
  // its own id while it is shown by its own name).
  void choosegame(int id);
  // The tutorial runs (on) or has ended.
  void settutorial(bool on);
  // A lesson's match starts: an empty round, no game counted, seat 1 on turn.
  void startlessonround();
  // The table shows a lesson's illustration cards (phase 9), not a deal.
  void showlessoncards();
  // A lesson's stored state is loaded: no card motion is awaited from before.
  void endanimationwait();
  // The card scale the display options give for the running game.
  void setcardscale(float scale);
  // Resets the table and the per-deal state before a deal.
  void resetdeal();
  // Lays out and decorates the table for the running game (after dealing and loading).
  void preparetable();
  // Offers the situation help of the open question, or hides it.
  void situationhelp();

  // --- saved games (core/savegame.h) ----------------------------------------------------
  // Saves the game under `path` (no extension). Unless quiet, an existing save is replaced
  // only after the player's yes to the question with `shown`, and the saved notice follows.
  // True when an error stopped the save (the old save is then untouched); false when it
  // finished or the player declined. `written` (when given) tells the two apart.
  bool savegame(const std::string& path, const std::string& shown, bool quiet, bool* written = nullptr);
  // Loads the save at `path`: true when it was loaded. A save that cannot be read or is
  // damaged answers false and leaves the running game as it was.
  bool loadgame(const std::string& path);
  // Rebuilds the table, the seats' names and voices and the score table after a load.
  void restoreview();

  // --- cards ------------------------------------------------------------------------------
  // Stack 11 := the 52 cards of fill52 (slot i tagged i), then shuffled.
  void new52deck();

  // --- card motions --------------------------------------------------------------------
  // A card motion has ended. When it is the watched one (source stack and slot), the cards
  // marked removed (rank 0) leave that stack and the wait ends (watcheddone). Inline: every
  // card move that ends asks, and only the watched one does more.
  void carddone(int src, int /*dst*/, int srcidx, int /*dstidx*/) {
    if (src == gs.watchsrc && srcidx == gs.watchidx) watcheddone(src);
  }
  void watcheddone(int src);

  // --- the turn controller (core/controller.h) ---------------------------------------------
  // Posts a move of type 0..6 (core/controller.h). A card, pick, button or chip move joins
  // the queue of moves for the rules (a full queue refuses it with a report); the rules'
  // own move (type 4) is taken at once; a card set (type 1) is handed over at once and, in a
  // network game, sent unless it came from there (fromnet). keeptimer leaves the network
  // turn timer running.
  void postmove(int type, int res_i, int res_ii, const typen::THand* hand, bool fromnet, bool keeptimer = false);
  // The rules' step takes the move it was handed: it becomes the answer in `gs` (`pending`
  // 0), the action menu closes, the computer players note it and, in a network game, it goes
  // to the other programs unless it came from there. Moves still queued for the same
  // question are refused with a report when their turn comes.
  void takemove(const TMove& m);
  // How many moves the rules have taken so far.
  uint32_t movestaken() const { return taken_; }
  // The moves posted and not yet handed to the rules, oldest first.
  const std::deque<TMove>& queuedmoves() const { return moves_; }
  // Drops the queued moves (a new deal, a loaded game).
  void clearmoves() { moves_.clear(); }
  // The per-frame step: moves from outside and the computer seats, speech and bubbles, and
  // the running game's rules step when nothing waits.
  void step();
  // Asks the seat on turn the question `kind`: builds its menu, awaits a move and updates the
  // panel.
  void awaitaction(int kind);
  // The game enters the player's result into the highscores; the place text, or empty.
  void highscoretext(std::string& text);

  // --- end of a game, match result and score table (core/results.h) --------------------
  // Counts a finished game (unless result.restored), fills the result dialog through the
  // game's result hooks and shows the result, or goes on at once after a restored one.
  void gameover(TGameResult result, bool show);
  // The closing message of a match: who won, by how much, and every seat's standing.
  void matchresult();
  // Refills the result dialog from the state of the match without counting anything;
  // `result` may be null. Calling it again gives the same lists.
  void scoretable(int mode, const TGameResult* result);
  // The result dialog's wide layout for the match lists, and its narrow layout for the
  // Poker and Blackjack ranking.
  void widelayout();
  void ranklayout();
  // Gin Rummy: hsvalue := score, and once the match is over one game-list row per bonus
  // kind that a seat earned, the bonus added to hsvalue.
  void ginbonusrows();
  // The result line and the extra line below the lists.
  void showresultline(const std::string& text);
  void showextraline(const std::string& text);

  // --- highscores (core/hsfile.h for the file and the table rules) ---------------------
  // Reads "hs.dat" of the user folder (copied from the data folder when missing); a file
  // that cannot be read or has the wrong size leaves the default tables, logged.
  void loadhighscores();
  // Writes the tables to "hs.dat" at once (temporary file and rename); a failure is logged.
  void savehighscores();
  // Resets tables to their defaults: with `ask` after the player's yes, only the running
  // game's tables (in Poker only the running mode's); without it every table.
  void showhighscores(bool ask);
  // The rule the games' highscore hooks follow: enters `value` for seat 1 into table 1..3
  // of game slot 0..18, saves at once and answers the place sentence; empty when the value
  // earns no place (then nothing is written). lowbetter: Hearts, where less is better.
  std::string enterhighscore(int slot, int table, int32_t value, bool lowbetter = false);

  // --- the action menu (core/actionmenu.h) ---------------------------------------------------
  // The permissions, buttons and info line of question `kind` for the seat on turn.
  void actionmenu(int kind);
  // Hides the action dialog.
  void hideactionmenu();

  // --- the in-game panel (core/ingamepanel.h) --------------------------------------------------
  // Shows and places the action buttons (noshow: the dialog stays hidden; refreshonly: only
  // lays the dialog out again) and sets the hot spots.
  void updatehud(bool noshow, bool refreshonly);
  // How often the panel was set up for a question (updatehud without refreshonly): a stand-in
  // that clicks for the local player sees by it that the table and the buttons answer again.
  uint32_t questionsshown() const { return shown_; }
  void updatecontrols();
  // Places the status pictures of the table dialog (resizing: keeps the widths, no relayout).
  void layoutdialogs(bool resizing);

 private:
  // The answer of a taken move in `gs`, the menu closed, the computer players told.
  void applymove(int type, int res_i, int res_ii);
  // Refuses, with a report, the queued moves posted before the rules took the last move.
  void dropclosedmoves();

  std::deque<TMove> moves_;  // posted, not yet handed to the rules
  uint32_t taken_ = 0;       // moves the rules have taken
  uint32_t shown_ = 0;       // questions the panel was set up for (updatehud)
};

// The one game object is the world's (core/world.h): cg(). The world also holds the screen
// mode screenmode() (0 no game, 1 a game runs, 2 the game is paused behind the menu) and
// skattrick(), the open trick of the Skat rules, which the card-set library reads.

// Height of a meld card's flight arc at progress x (0..1): it rises to 420 at x = 0.2 and
// falls back to about 0 at x = 1.
float liftcurve(float x);

// The 52 cards 2..10, jack, queen, king, ace of suit 1, then of suits 2, 3 and 4.
void fill52(typen::THand64& out);

// A stack's cards, count and place into a card image, and back. Neither touches the
// image's kind nor the slots' placements and motions. seattostack throws sys::RangeError
// for an image whose count lies outside 0..166.
void stacktoseat(TSeatCards& image, const typen::TSpieler& stack);
void seattostack(const TSeatCards& image, typen::TSpieler& stack);

// Column of game n in the match history: n mod 201, never negative.
int historyslot(int n);
// The tutorial's code of an input kind (low 7 bits): 0..8 give 1..9, anything else 0.
int inputcode(int k);

// --- the card-AI list ------------------------------------------------------------------
// The computer-player objects of the games whose computer players are objects (core/icardai.h),
// owned by one list from start-up to shut-down.

// Sets the card-AI factory in the record of game id 0..18 (core/gamehooks.h: `cardai`); an
// empty one removes it.
void registercardai(int gameid, std::function<std::unique_ptr<icardai::TAbstractCardAIImpl>()> create);
// In a game whose record has the trait cardaiobjects: unless the list already holds the
// game's object, builds it with the record's factory while playercount is the game's largest
// seat count (traits.maxseats) and adds it; playercount is then restored. Other games: nothing.
void createai();
// Tells every object to clean up, in list order, then empties the list. Also the shut-down.
void freeai();
// The first object of the list that plays game `gameid`; null when there is none.
icardai::TAbstractCardAIImpl* getCardAIByType(int gameid);
int cardaicount();
// For the table view: a card went from stack s to stack t (negative: the mirrors). The
// running game's object, if any, hears of it when the two stacks differ.
void notifycardmove(int s, int t, typen::TCard card);
// For the controller: the running game's object plays for the seat on turn. False when the
// game has no object.
bool playcardai();

// What the game object asks of units outside the core. The main window, the framework and
// the games fill these at start; a link that is not set answers as noted.
struct Links {
  // The application: text tables, dialogs and elements. Without it every text is empty and
  // every text has width 0.
  korvex::TKVXApplication* app = nullptr;
};
Links& links();
// The text of a key from the linked application's tables, "%" filled with a1, a2 ("" without
// the application).
std::string linktext(const std::string& key, const std::string& a1 = {}, const std::string& a2 = {});
// The word after a number of points, with its leading space: " Punkt" for one point (plus or
// minus), " Punkte" for any other number.
std::string pointsword(int32_t points);
// The running game's money text of an amount (its record's moneytext; "" without).
std::string linkmoney(int32_t amount);

// The one reset of the core and the games is resetworld() (core/world.h).

}  // namespace central

// The objects declared above live in the world.
#include "core/world.h"
