/*
 * Turns one short script text into a move, checks it against the live game state and posts it to
 * the controller. The order is scriptedmove, then moveallowed, then postscripted: the last indexes
 * hands, buttons and piles with no range checks of its own. The seat on turn is read afresh from
 * the game state in both later steps, so the state must not advance between them.
 */
#include "shell/tutorialmoves.h"

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/skat_1.h"

namespace tutorial {

namespace {

// The length test comes first, so a text that ends too early gives false instead of being read
// past its end.
bool digits(const std::string& t, size_t from, size_t n) {
  if (t.size() < from + n) return false;
  for (size_t i = from; i < from + n; ++i)
    if (t[i] < '0' || t[i] > '9') return false;
  return true;
}

// std::stoi throws on text without a number, so callers run digits over the same range first.
int num(const std::string& t, size_t from, size_t n) { return std::stoi(t.substr(from, n)); }

// Reads two characters per slot: "0512" gives 5 and 12. On a bad pair the slots already read stay
// in out, so the result counts, not the list.
bool slotsof(const std::string& t, size_t from, size_t end, std::vector<int>& out) {
  if ((end - from) % 2 != 0) return false;
  for (size_t i = from; i < end; i += 2) {
    if (!digits(t, i, 2)) return false;
    out.push_back(num(t, i, 2));
  }
  return true;
}

// The fixed answers "1".."6": the value and the button's place.
struct TFixed {
  int value, button;
};
constexpr TFixed kFixed[6] = {{0, 1}, {0, 2}, {10, 3}, {20, 3}, {60, 3}, {1, 4}};

}  // namespace

TScriptedMove scriptedmove(const std::string& text) {
  TScriptedMove m;
  if (text.empty()) return m;
  const char c = text[0];
  const size_t n = text.size();
  if (c == 'm' || c == 'x') {
    // The last two characters of an "x" text are the target: "x0512" has end 3, slot 5 and target
    // 12. A shorter text gets end 1, which leaves no slots and fails below.
    const size_t end = c == 'x' ? (n >= 3 ? n - 2 : 1) : n;
    if (end < 1 || !slotsof(text, 1, end, m.slots) || m.slots.empty()) return m;
    m.type = 2;
    m.id = 1;
    m.buttonid = true;
    if (c == 'x') {
      if (!digits(text, n - 2, 2)) return m;
      m.type = 3;
      m.buttonid = false;
      m.id = num(text, n - 2, 2);
    }
    m.valid = true;
  } else if ((c == 'k' || c == 's' || c == 'b') && n >= 2 && n <= 4 && digits(text, 1, n - 1)) {
    const int v = num(text, 1, n - 1);
    if (c == 'k') m.type = 0, m.id = v;
    if (c == 's') m.type = 3, m.value = v, m.pickcount = true;
    if (c == 'b') m.type = 2, m.id = v, m.buttonid = true;
    // Zero is refused because slots, stacks and buttons count from 1.
    m.valid = v >= 1;
  } else if (n == 1 && c >= '1' && c <= '6') {
    // "4" takes entry 3: value 20, button 3.
    const TFixed& f = kFixed[c - '1'];
    m.type = 2;
    m.value = f.value;
    m.id = f.button;
    m.buttonid = true;
    m.valid = true;
  }
  return m;
}

bool moveallowed(const TScriptedMove& m, std::string& why) {
  const central::TGameState& g = central::cg().gs;
  const int seat = g.akspieler;
  // The comma expression stores the reason and yields false; on success why keeps its old content.
  if (g.pending != 2) return why = "the game awaits no move", false;
  if (seat < 1 || seat > typen::maxstacks) return why = "no seat on turn", false;
  const typen::TSpieler& hand = glu::stacks()[seat];
  for (const int s : m.slots)
    if (s < 1 || s > hand.anz) return why = "seat " + std::to_string(seat) + " has no card " + std::to_string(s), false;
  switch (m.type) {
    case 0:
      if (!g.allowcard) return why = "no card may be played now", false;
      if (m.id < 1 || m.id > hand.anz) return why = "seat " + std::to_string(seat) + " has no card " + std::to_string(m.id), false;
      if (!glu::cardallowed(hand.slot[m.id])) return why = "the rules do not allow card " + std::to_string(m.id), false;
      return true;
    case 2:
      if (m.id < 1 || m.id > g.btncount || m.id > 8) return why = "the menu offers no button " + std::to_string(m.id), false;
      return true;
    case 3: {
      if (!g.allowpick) return why = "no card may be picked now", false;
      // Without pickcount the source is the first pick pile, the same choice postscripted makes.
      const int pile = m.pickcount ? m.value : g.pickpile1;
      if (pile != g.pickpile1 && pile != g.pickpile2) return why = "stack " + std::to_string(pile) + " is no pile to pick from", false;
      return true;
    }
    default:
      return why = "no move", false;
  }
}

void postscripted(const TScriptedMove& m) {
  using central::cg;
  central::TGameState& g = cg().gs;
  const int seat = g.akspieler;
  if (!m.slots.empty()) {
    // The selection is emptied first, so cards picked earlier do not join the scripted ones.
    g.bl.selhand.anz = 0;
    typen::TSpieler& hand = glu::stacks()[seat];
    for (const int s : m.slots) skat_1::handaddk(g.bl.selhand, hand.slot[s].card);
  }
  const bool place = central::currenthooks().traits.buttonplace;
  switch (m.type) {
    case 0:
      cg().postmove(central::mtcard, seat, m.id, nullptr, false);
      break;
    case 2: {
      const int code = g.btnvalue[m.id];
      // A game that checks the button's place gets the place with the button's id.
      cg().postmove(central::mtbutton, place ? m.id : m.value, code, nullptr, false);
      break;
    }
    case 3: {
      const int pile = m.pickcount ? m.value : g.pickpile1;
      // Slots count from 1, so the pile's card count is also the slot of its top card.
      const int id = m.pickcount ? glu::stacks()[pile].anz : m.id;
      cg().postmove(central::mtpick, pile, id, nullptr, false);
      break;
    }
    default:
      break;
  }
}

}  // namespace tutorial
