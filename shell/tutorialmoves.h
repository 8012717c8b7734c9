#pragma once
// The moves a tutorial script posts for the seat on turn (step kind 5), read from the step's
// text, and the checks they pass before they are posted: the same the table and the action
// menu make for a player's click.
#include <string>
#include <vector>

namespace tutorial {

struct TScriptedMove {
  bool valid = false;
  int type = 0;           // the controller's move type: 0 card, 2 answer, 3 pick
  int value = 0;          // res_i, or the stack to pick from
  int id = 0;             // res_ii: the hand slot, the button's place, the pile slot
  std::vector<int> slots; // "m"/"x": the hand slots selected first
  bool buttonid = false;  // id names a button of the menu: its id is posted
  bool pickcount = false; // "s": the pile's top card
};

// "m" + two-digit slots, "x" + slots + a two-digit target, "k" + slot, "s" + stack, "b" +
// button, "1".."6" the fixed answers. Anything else is no move (valid false).
TScriptedMove scriptedmove(const std::string& text);
// The move may be posted now: a card the rules let the seat on turn play, a button the open
// menu offers, a pile the rules let the seat pick from. False with the reason.
bool moveallowed(const TScriptedMove& m, std::string& why);
// Posts it through the controller as a click or a button would.
void postscripted(const TScriptedMove& m);

}  // namespace tutorial
