#pragma once
// The action menu: TCG::actionmenu (core/central.h) turns the code of a question into what
// the seat on turn may do (play a card, pick from a pile, press one of up to eight buttons),
// the captions and values of the buttons and an info line, all in gs. A press posts a move of
// type 2 with the button's value; the computer players read the same buttons.
//
// Captions begin with "!": "!" and the text of a key, "! " and the text of a key, or "!" and
// a literal. What a game's rows need of its rules comes through MenuLinks.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace central {

// What the Schafkopf rules tell the menu about the auction and the seat on turn. The rule
// options and the best bid the menu reads from the Schafkopf block itself.
struct TShkMenu {
  int32_t bidders = 0;      // 0 nobody has bid, 1 one "Ich spiele", 2 and more a game announced
  int32_t firstbidder = 0;  // the seat that said "Ich spiele"
  int32_t declarer = 0;     // the seat of the best bid
  std::string bestbid;      // the name of the best bid
  uint8_t raiseround = 0;   // exactly one game choice is settled: "Passen" first, no Sauspiel
  int32_t nosauspiel = 0;   // 7: Sauspiel can no longer be chosen
  uint8_t forehand = 0;     // seat 1 is forehand in this game
  uint8_t chosenkind = 0;   // the contract kind the seat on turn chose (8 Sauspiel)
  uint8_t hassie = 0;       // the seat on turn holds all four Ober and all four Unter
};

// What the Doppelkopf rules tell the menu about the seat on turn.
struct TDokMenu {
  uint8_t canannounce = 0;   // may make its next announcement
  std::string announcement;  // the name of that announcement
  uint8_t canschweine = 0;   // may announce "Schweine"
  uint8_t canarmut = 0;      // may declare Armut
  uint8_t canschmeissen = 0; // may throw in
  uint8_t plainrules = 0;    // none of the five special rule flags is on
  // The solos of question 88, each with its rule flag, and their names.
  uint8_t solo8 = 0, solo6 = 0, solo5 = 0, suitsolos = 0, fleischlos = 0;
  std::string name8, name6, name5;  // name8 in its short form
  uint8_t wedding = 0;       // the wedding rule is on
  uint8_t soloduty = 0;      // the block's solo-duty flag
  uint8_t firstsolo = 0;     // the seat's first solo flag
  uint8_t secondflag = 0;    // the block's second solo flag
  int32_t passingrule = 0;   // the passing rule value (2: a seat may pass)
  uint8_t passing = 0;       // the block's passing flag
  int32_t namedseat = 0;     // the seat the block names, which may not pass
};

// What the Canasta rules tell the menu for the meld question 82.
struct TCanastaMenu {
  uint8_t hascanasta = 0;    // the seat's side has a canasta
  int32_t redthrees = 0;     // red threes waiting to be laid down
  uint8_t sideflag1 = 0;     // the side has made its first meld
  uint8_t sideflag2 = 0;     // the side's second flag (closes the first meld's turn)
  int32_t meldpoints = 0;    // the points laid out in this turn
  int32_t minimum = 0;       // the first meld's minimum
  uint8_t firstmelddue = 0;  // a first-meld minimum applies
  int32_t roundvalue = 0;    // the Canasta round value (13: the turn may not end)
};

struct MenuLinks {
  // --- cards and names -------------------------------------------------------------------------
  std::function<std::string(int suit)> suitname;  // in the card-face style (Kreuz, Pik, Herz, Karo)
  std::function<std::string(int rank)> pairname;  // Old Maid: a rank in the plural ("")
  // Runs after every menu: the help chapter of the question.
  std::function<void()> situationhelp;
  // A network game with seat 1 asked: the game menu is visible and gets out of the way.
  std::function<bool()> gamemenuvisible;  // (false)
  std::function<void()> clearview;

  // --- Schafkopf and Doppelkopf ------------------------------------------------------------------
  std::function<TShkMenu()> schafkopf;
  std::function<TDokMenu()> doppelkopf;

  // --- Poker and Blackjack -----------------------------------------------------------------------
  std::function<std::string()> pokerresult;       // the result text of the finished hand
  std::function<int32_t()> pokertocall;           // current bet minus the seat's bet
  std::function<int32_t()> pokerraise;            // the raise amount
  // The action labels: 1 fold, 2 call, 3 raise, 4 all in, 5 check.
  std::function<std::string(int which)> pokerlabel;
  std::function<int32_t()> blackjackbet;
  std::function<bool()> blackjackcandouble;

  // --- Skat, Jass, Schnapsen, Hearts -------------------------------------------------------------
  std::function<int32_t()> skatnextbid;  // the bid table's entry at the bid index
  std::function<int32_t()> skatbid;      // the current bid
  // The Weis entries of the seat (up to five captions with values) and whether a mode
  // (15 Obenabe, 16 Undenufe, 17 Slalom) is on (true).
  std::function<std::vector<std::pair<std::string, int>>()> jassweis;
  std::function<bool(int mode)> jassmode;
  std::function<bool()> schnapsenexchange;  // the seat may exchange the trump card
  std::function<bool()> schnapsenclose;     // the seat may close the talon
  std::function<int()> heartsdirection;     // passing: 1 left, 2 right, 3 across
  std::function<int()> heartspile;          // the pile the seat passes to
  std::function<void()> heartspassdialog;

  // --- Mau Mau -------------------------------------------------------------------------------
  // The penalty count, and the seat's chances.
  std::function<int32_t()> maumaupenalty;
  std::function<bool()> maumausaylast;  // holds two cards, can play one, has not said so
  std::function<bool()> maumaucanplay;
  std::function<bool()> maumaucandraw;

  // --- Canasta and Rummy ------------------------------------------------------------------------
  std::function<TCanastaMenu()> canasta;
  std::function<bool()> canastatakepile;  // the discard pile may be taken now
  std::function<int32_t()> gindraws;      // Gin Rummy: the draw counter

  // --- Go Fish and Old Maid ---------------------------------------------------------------------
  std::function<std::vector<int>()> gofishorder;  // the other seats in order of play
  std::function<bool()> gofishnoselect;           // the Go Fish flag: no card selection
  std::function<bool()> gofishonecard;            // holds one card of the asked rank
  std::function<int()> oldmaidpairrank;           // the rank of the pair laid down
};
MenuLinks& menulinks();

// The rows of the action menu that the core builds for the games: each answers whether it
// has a row for the question `kind` and, if so, builds it. A game's record points its
// `menurows` at its own (core/gamehooks.h).
namespace menurows {
bool schafkopf(int kind);  // with the doubling rows
bool doppelkopf(int kind);
bool poker(int kind);
bool blackjack(int kind);
bool skat(int kind);  // with the doubling rows
bool jass(int kind);
bool schnapsen(int kind);
bool hearts(int kind);
bool maumau(int kind);
bool romme(int kind);
bool canasta(int kind);
bool schwimmen(int kind);
bool gofish(int kind);
bool oldmaid(int kind);
bool war(int kind);
}  // namespace menurows

// Button builder of the menu: texts 1..8 with their values. The count is the number of the
// first empty text among 2..8 less one (8 when none is empty); it clears the info line and
// opens the menu.
void set8(const std::vector<std::pair<std::string, int>>& buttons);
// Drops button k: the later ones move down with their values.
void removebutton(int k);

}  // namespace central
