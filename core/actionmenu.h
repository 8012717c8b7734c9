#pragma once
// The action menu: TCG::actionmenu (core/central.h) turns the code of a question into what
// the seat on turn may do (play a card, pick from a pile, press one of up to eight buttons),
// the captions and values of the buttons and an info line, all in gs. A press posts a move of
// type 2 with the button's value; the computer players read the same buttons.
//
// Captions begin with "!": "!" and the text of a key, "! " and the text of a key, or "!" and
// a literal. What the Schafkopf and Doppelkopf rows need of their rules comes through MenuLinks;
// the other games' rows keep links of their own.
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

struct MenuLinks {
  // --- cards and names -------------------------------------------------------------------------
  std::function<std::string(int suit)> suitname;  // not set: the card-face style's (gtool::suitname)
  // Runs after every menu: the help chapter of the question.
  std::function<void()> situationhelp;
  // A network game with seat 1 asked: the game menu is visible and gets out of the way.
  std::function<bool()> gamemenuvisible;  // (false)
  std::function<void()> clearview;

  // --- Schafkopf and Doppelkopf ------------------------------------------------------------------
  std::function<TShkMenu()> schafkopf;
  std::function<TDokMenu()> doppelkopf;
};
MenuLinks& menulinks();

// The rows of the action menu for a game's questions: each answers whether it has a row for
// the question `kind` and, if so, builds it. A game's record points its `menurows` at its own
// (core/gamehooks.h); the rows of the other games live in their folders (games/<game>/
// <game>_menu.h), built with the helpers of core/menukit.h.
namespace menurows {
bool schafkopf(int kind);  // with the doubling rows
bool doppelkopf(int kind);
}  // namespace menurows

// Button builder of the menu: texts 1..8 with their values. The count is the number of the
// first empty text among 2..8 less one (8 when none is empty); it clears the info line and
// opens the menu.
void set8(const std::vector<std::pair<std::string, int>>& buttons);
// Drops button k: the later ones move down with their values.
void removebutton(int k);

}  // namespace central
