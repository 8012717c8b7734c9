// Stichprobe's record: its traits and hooks, its table look, its option page and the image of
// its block in saved games.
#include "core/central.h"
#include "core/gameblock.h"
#include "core/gamehooks.h"
#include "core/gsblockio.h"
#include "core/gsimage.h"
#include "core/optionpage.h"
#include "core/tablelook.h"
#include "framework/korvex.h"
#include "games/trickrules/fourseatlook_cards.h"
#include "games/trickrules/fourseatlook_plates.h"
#include "games/trickrules/fourseatlook_seats.h"
#include "games/trickrules/trickplay.h"
#include "tests/games/stichprobe/stichprobe.h"

namespace stichprobe {

namespace {

// The id is zero until optionpage has built the page. readoptions takes zero as "no page" and
// leaves the block's options as they are.
TOptionElements theelements;

// --- the table -------------------------------------------------------------------------------

void seatlook(central::TSeatLook& s) {
  trickrules::fourseatseats(s);
  // Four cards a hand: the other seats' fans spread wider.
  s.fanwideothers = 1.8f;
  // The count is read from the block at each call, so it follows the running trick and not the one
  // open when the look was filled in.
  s.trickcount = [] { return int(block().trick.anz); };
}

void layouttrick() { trickrules::layouttricks(block().trick, tablepile, laststack, seats, 0.3f); }

// --- the option page -------------------------------------------------------------------------

void optionpage(central::TOptionPage& page) {
  korvex::TKVXApplication& app = *page.app;
  page.resetbutton = page.button(420, 407, 140, 40, "Zurücksetzen");
  central::optionrows::label(app, 60, 125, "Spiele einer Runde");
  const int32_t games = central::optionrows::selector(app, 230, 130, 140, {"2 Spiele", "4 Spiele", "6 Spiele"});
  // Top indexes count from 1, so 2 shows "4 Spiele", the same length TOptions starts with.
  // readoptions gets the number of games by doubling the index, so the rows must stay 2, 4, 6 or
  // both places change together.
  app.settopindex(page.dialog, games, 2);
  page.maketabs();
  theelements.games = games;
}

// --- the block in saved games ----------------------------------------------------------------

template <class IO, class Block>
void fields(IO& io, Block& b) {
  // Writing and reading both run through this one list, so their order cannot drift apart. Adding
  // or moving a field changes the image for both. The numbers beside a field are its accepted
  // range.
  io.i32(b.options.matchgames, 1, 99);
  io.i32(b.question, 0, qCard);
  io.u8(b.answerdue);
  io.hand(b.trick);
  central::trickbyseat(io, b.trickbyseat, seats, typen::rQueen, typen::rAce);
  // The range goes up to 5 because the fourth card raises the number past seats one step before
  // the trick is cleared, and a state saved between the two must still load.
  io.i32(b.tricknumber, 1, seats + 1);
  // Entry 0 belongs to no seat and is left out of the image.
  for (int seat = 1; seat <= seats; ++seat) io.i32(b.tricks[size_t(seat)], 0, handsize);
  io.hand(b.playable);
}

void writeblock(sys::ByteWriter& w, const central::TGameState& g) {
  central::writeblockfields(w, central::gameblock<TBlock>(g), [](auto& io, auto& b) { fields(io, b); });
}

bool readblock(const sys::ByteReader& r, central::TGameState& g) {
  return central::readblockfields(r, central::gameblock<TBlock>(g), [](auto& io, auto& b) { fields(io, b); });
}

}  // namespace

TOptionElements& optionelements() { return theelements; }

void registergame() {
  central::TGameHooks hooks;
  hooks.name = "Stichprobe";
  // Four seats round the trick table, no trumps; the table's trick slots.
  trickrules::fourseatrecord(hooks, [](typen::TCard) { return false; },
                             {layouttrick, [] { central::cg().preparetable(); layouttrick(); }, [] { return 0.3f; },
                              [](typen::TCard c) { return central::cg().gs.phase == phTricks && mayplay(c); },
                              [](typen::TCard a, typen::TCard b) { return a.suit == b.suit; }});
  hooks.traits.dealpause = false;
  hooks.traits.comments = false;
  hooks.traits.keepsbubbles = false;
  // The game's own entries in the program's tables.
  hooks.entries = [](std::string& title, std::string& topic, std::string& code) {
    title = "Stichprobe";
    topic = "stichprobe";
    code = "stp";
  };
  hooks.step = step;
  hooks.newgame = newgame;
  hooks.aiturn = aiturn;
  hooks.builddeck = builddeck;
  hooks.menurows = [](int) { return false; };  // the card question has no buttons
  hooks.tricknumber = [] { return int(block().tricknumber); };
  hooks.resultlist1 = [](const central::TGameResult& r, std::string& text) { text = r.text2; };
  hooks.matchover = [](const central::TGameResult&) {
    // newgame sets gamecount to 0 for a new match, so with matchgames at 4 the match is over once
    // the count reaches 4.
    return central::cg().gs.gamecount >= block().options.matchgames;
  };
  hooks.table = central::maketablelook(seatlook, trickrules::fourseatcards, trickrules::fourseatplates);
  hooks.optionpage = optionpage;
  // Self-play gets the default of four games, whatever length an option page put into the block
  // before.
  hooks.selfplaytable = [] { block().options = TOptions{}; };
  central::registergame(gameid, hooks);
  // The block's image goes under the same id as the hooks, so both must change together.
  central::registergsblock(gameid, {writeblock, readblock});
}

}  // namespace stichprobe
