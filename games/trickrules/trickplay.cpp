// The trick bookkeeping and the record traits Schafkopf and Doppelkopf share.
#include "games/trickrules/trickplay.h"

#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/outside.h"
#include "core/skat.h"
#include "core/skat_1.h"
#include "games/trickai/trickrules.h"
#include "platform/sys/log.h"

namespace trickrules {

// The question comes by value, so code and due outlive this call only through members that refer
// to the game's own fields. Both are set before the action is awaited.
void ask(TQuestion q, int code) {
  q.code = code;
  q.due = 1;
  central::cg().awaitaction(code);
}

namespace {

void refuse(const char* step, const char* why, const central::TMove& m, int code) {
  sys::report("ACHTUNG! " + std::string(step) + ": Antwort (Art " + std::to_string(m.type) + ", " +
              std::to_string(m.res_i) + ", " + std::to_string(m.res_ii) + ") " + why + " " + std::to_string(code) +
              " an Spieler " + std::to_string(central::cg().gs.akspieler));
}

}  // namespace

// True lets the calling step go on, either because no question is open or because a fitting answer
// was taken; false means it has to wait. A refused answer leaves `due` set and asks for the same
// code again.
bool takeanswer(TQuestion q, const char* step, const central::TMove* move, const TFits& fits) {
  using central::cg;
  // A move that arrives without an open question is reported and dropped, yet the step still goes
  // on.
  if (!q.due) {
    if (move) refuse(step, "kommt ohne offene Frage, nach Frage", *move, q.code);
    return true;
  }
  if (!move) {
    // A game saved after its move was taken and before the step read it keeps the answer in
    // the state; it was checked and shown to the computer players then.
    if (cg().gs.pending != 0) return false;
    const central::TGameState& g = cg().gs;
    // The kept answer is tested by `fits` alone and is not passed to takemove a second time.
    const central::TMove kept{g.movetype, g.getBlender.res_i, g.getBlender.res_ii};
    if (fits(q.code, kept)) {
      q.due = 0;
      return true;
    }
    refuse(step, "passt nicht zu Frage", kept, q.code);
    cg().awaitaction(q.code);
    return false;
  }
  // The general permission is tested before the game's own `fits`, so `fits` sees a live move only
  // once it is permitted.
  if (central::movepermitted(*move) && fits(q.code, *move)) {
    q.due = 0;
    cg().takemove(*move);
    return true;
  }
  refuse(step, "passt nicht zu Frage", *move, q.code);
  // The question stays open.
  cg().awaitaction(q.code);
  return false;
}

// The situation must still be the one asked about, so a button pressed for an earlier menu does
// not answer this one; res_ii has to name a button now on offer.
bool menuanswer(int code, const central::TMove& move) {
  const central::TGameState& g = central::cg().gs;
  return move.type == central::mtbutton && g.situation == code && central::buttonoffered(move.res_ii);
}

int handpoints(const typen::THand& h) {
  int sum = 0;
  for (int i = 1; i <= h.anz; ++i) sum += cardpoints(h.k[i]);
  return sum;
}

// The cards are sorted in the hand form and then written back to the stack. Tagging has to come
// between the two: after the sort, so that it works on the new order, and before the write-back,
// so that the tags go along.
void sortseat(typen::TSpieler& stack, bool tagplaces) {
  skat::stacktohand(stack);
  gtool::sorthand(stack.hand, 1, 0, 0);
  if (tagplaces) skat_1::tagbyindex(stack.hand);
  skat::handtostack(stack);
}

void cleartrick(TOpenTrick t) {
  t.trick = typen::THand{};
  t.byseat = typen::THand{};
  t.number = 1;
}

// Reads the top card of the table pile, so the card must already lie there. `trick` gathers the
// cards as they are played, while `byseat` is indexed by seat and gets the full `count` at once,
// leaving seats that have not played yet with empty entries.
void takecard(TOpenTrick t, int tablepile, int seat, int count) {
  const typen::TSpieler& table = glu::stacks()[tablepile];
  typen::TCard c = table.slot[table.anz].card;
  // The tag is set before both copies are made; layoutopentrick and filllasttrick read the seat
  // back from it.
  c.tag = uint16_t(seat);
  t.byseat.k[seat] = c;
  t.byseat.anz = int16_t(count);
  skat_1::handaddk(t.trick, c);
}

// The stack takes two slots per card: the cards in 1..count, their seats in count + 1..2 * count.
// With four seats, the seat of card 2 stands in slot 6. It has to run while the trick still lies
// on the table pile.
void filllasttrick(const typen::THand& trick, int tablepile, int laststack, int count) {
  const typen::TSpieler& table = glu::stacks()[tablepile];
  typen::TSpieler& last = glu::stacks()[laststack];
  for (int i = 1; i <= count; ++i) {
    typen::TCardSlot& slot = last.slot[i];
    slot = typen::TCardSlot{};
    slot.card = table.slot[i].card;
    slot.pos = table.slot[i].pos;
    last.slot[count + i] = typen::TCardSlot{};
    // The suit field of a blank card carries the seat number here; 0 marks an unknown seat, which
    // layouttricks skips.
    last.slot[count + i].card.suit = uint8_t(i <= trick.anz ? trick.k[i].tag : 0);
  }
  last.anz = int16_t(2 * count);
}

// The played card becomes the one being watched, by its seat and the index playcard returned.
int playtotable(int seat, int slot, int tablepile) {
  central::TGameState& g = central::cg().gs;
  const int index = glu::playcard(seat, slot, tablepile, 0);
  g.watchsrc = int16_t(seat);
  g.watchidx = int16_t(index);
  g.animwait = 3;
  return index;
}

namespace {

// Card i of a trick, played by seat, at the seat's place on the table, i steps high (less
// `below`).
void placeintrick(typen::TCardSlot& slot, int seat, int i, float step, float below = 0) {
  // The seat's place fills the whole position first, so the height has to be set after it. Step 2
  // puts card 3 at 6 - 97 = -91, less `below`.
  slot.pos = central::view().placetrickcard(seat);
  slot.pos.z = step * float(i) - 97.0f - below;
}

}  // namespace

void layoutopentrick(const typen::THand& trick, int tablepile, int count, float step, float below) {
  typen::TSpieler& table = glu::stacks()[tablepile];
  // The trick record and the table pile can differ in length, so the shortest bound wins. A card
  // whose tag names no seat stays where it is.
  for (int i = 1; i <= trick.anz && i <= count && i <= table.anz; ++i) {
    const int seat = trick.k[i].tag;
    if (seat >= 1 && seat <= count) placeintrick(table.slot[i], seat, i, step, below);
  }
}

void layouttricks(const typen::THand& trick, int tablepile, int laststack, int count, float step) {
  const auto valid = [count](int seat) { return seat >= 1 && seat <= count; };
  layoutopentrick(trick, tablepile, count, step, 0);
  // An emptied last-trick stack's old seat marks name none.
  typen::TSpieler& last = glu::stacks()[laststack];
  // The seat marks exist only when the stack holds both halves, so a shorter stack is left alone.
  for (int i = 1; i <= count && last.anz >= 2 * count; ++i) {
    const int seat = last.slot[count + i].card.suit;
    if (valid(seat)) placeintrick(last.slot[i], seat, i, step);
  }
}

// The counts are read before the first move and the cards leave from the top down, so the lower
// indices stay valid. With 4 cards and 8 on the pile, card 4 goes to place 9 and card 1 to place
// 12.
void tricktopile(int tablepile, int pile) {
  central::TGameState& g = central::cg().gs;
  const int onpile = glu::stacks()[pile].anz;
  const int n = glu::stacks()[tablepile].anz;
  for (int i = 1; i <= n; ++i)
    glu::movecard(tablepile, n + 1 - i, pile, onpile + i, true, glu::mkFlight, glu::arLay, 0.1f * float(i - 1), -1);
  g.watchsrc = int16_t(tablepile);
  // Card 1 of the table is the last to leave, so it is the one watched.
  g.watchidx = 1;
  g.animwait = 3;
}

// Sets only what needs no code of the game except its trump test; fourseatrecord calls it first
// and then adds the game's functions.
void fourseattraits(central::TGameHooks& hooks, bool (*trumptest)(typen::TCard)) {
  hooks.traits.trickgame = true;
  hooks.traits.dealpause = true;
  hooks.traits.buttonplace = true;
  hooks.traits.buttonrowlower = 55;
  // The answer row and its info line stand above the hand, whose cards reach down to the
  // screen's foot.
  hooks.traits.answerup = 225;
  hooks.traits.cardfirst = true;
  hooks.traits.comments = true;
  hooks.traits.keepsbubbles = true;
  hooks.traits.trickflight = central::TGameTraits::TrickFlight::sideswing;
  hooks.traits.minseats = 4;
  hooks.traits.maxseats = 4;
  hooks.traits.scoretableline = central::TGameTraits::ScoreTableLine::resultlists;
  hooks.traits.matchtext = central::TGameTraits::MatchText::places;
  hooks.cardrules.trumptest = trumptest;
  hooks.cardrules.notrumps = true;
  hooks.cardrules.suitbyrule = true;
  hooks.display.cardscalefactor = 0.92f * 0.95f;
  hooks.display.largerfromabove = true;
  hooks.display.dimsunplayable = true;
  hooks.display.shortdeck = true;
  hooks.look.scaledpanelshift = true;
  hooks.look.panelnudge = korvex::TGameLook::Nudge::rowone;
}

// One layout function serves both the trick display and the whole table, so the two cannot drift
// apart.
void fourseatrecord(central::TGameHooks& hooks, bool (*trumptest)(typen::TCard), const TTrickSlots& slots) {
  fourseattraits(hooks, trumptest);
  hooks.display.layouttrick = slots.layouttrick;
  hooks.layouttable = slots.layouttrick;
  // The lambdas here capture copies of the slot functions, not the `slots` reference, so the hooks
  // stay usable after the caller's record is gone. They also drop arguments the games do not take.
  hooks.restoreview = [restore = slots.restoreview](int) { restore(); };
  hooks.trickstep = slots.trickstep;
  hooks.canplaycard = [can = slots.canplaycard](const typen::TCardSlot& slot) { return can(slot.card); };
  hooks.canfollow = [can = slots.canfollow](typen::TCard a, typen::TCard b, int) { return can(a, b); };
  // Reads the dealer at the time of the call, so a new deal needs no new hook.
  hooks.statedealer = [] { return int(central::cg().gs.dealer); };
}

}  // namespace trickrules
