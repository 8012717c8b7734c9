// The action-menu rows of Schafkopf.
#include "games/schafkopf/schafkopf_menu.h"

#include "core/actionmenu.h"
#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/menukit.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopfblock.h"

namespace schafkopf {
namespace {

using namespace central;
using namespace central::menukit;

// A card of the suit that is neither Ober nor Unter (nor, then, a trump of a Sauspiel).
bool holdsplain(const typen::TSpieler& st, int suitno) {
  for (int i = 1; i <= st.anz; ++i) {
    const typen::TCard c = st.slot[i].card;
    if (c.suit == suitno && c.rank != typen::rJack && c.rank != typen::rQueen && c.rank >= typen::r7 &&
        c.rank <= typen::rAce)
      return true;
  }
  return false;
}
// May the seat call the ace of this suit in a Sauspiel: it holds a plain card of the suit
// and, unless it may call its own ace, not the ace itself.
bool callable(const typen::TSpieler& st, int suitno, bool ownace) {
  return holdsplain(st, suitno) && (ownace || !holds(st, typen::rAce, suitno));
}

int rank(int kind, bool tout) {
  const TGameHooks& h = currenthooks();
  return h.contractrank ? h.contractrank(kind, tout) : 0;
}

// The game choice: which contracts the seat may still choose.
void gamechoicefilter(const TShkMenu& a) {
  const schafkopf::TOptions& o = central::cgblock<central::TSchafkopfBlock>().options;
  if (!o.tout)
    for (int k = gs().btncount; k >= 1; --k)
      if (gs().btntext[k].ends_with("out")) removebutton(k);
  if (!o.farbgeier) dropvalue(6);
  if (!o.farbwenz) dropvalue(5);
  if (!o.bettel) dropvalue(7);
  if (!(o.sie && a.hassie)) dropvalue(1);
  const typen::TSpieler& st = seatstack();
  bool ace = false;
  for (int s : {1, 2, 4}) ace = ace || callable(st, s, o.ownace);
  if (!ace || a.nosauspiel == 7) dropvalue(8);
  if (a.bidders >= 2) {
    // Only contracts above the best bid, or their tout form, may follow it.
    const schafkopf::TContract& best = central::cgblock<central::TSchafkopfBlock>().bestbid;
    const int bestrank = rank(best.kind, best.tout != 0);
    for (int k = gs().btncount; k >= 2; --k) {
      const int kind = gs().btnvalue[k];
      if (rank(kind, false) > bestrank) break;
      if (o.tout && rank(kind, true) > bestrank) {
        gs().btntext[k] = (gs().btntext[k] + "-Tout").substr(0, 80);
      } else {
        gs().btntext[k] = "X" + gs().btntext[k];
        removebutton(k);
      }
    }
  }
}

// The suit of a Sauspiel: an ace the seat may call, never hearts.
void suitfilter(const TShkMenu& a) {
  if (a.chosenkind != 8) return;
  const typen::TSpieler& st = seatstack();
  const bool ownace = central::cgblock<central::TSchafkopfBlock>().options.ownace != 0;
  for (int s = 4; s >= 1; --s)
    if (s == typen::sHearts || !callable(st, s, ownace)) dropvalue(s);
}

bool schafkopfrow(int kind, const std::function<TShkMenu()>& auction) {
  switch (kind) {
    case 97:
      menu(0, 0, {{keyed("f_skat_spielansagen"), 96}, {keyed("f_skat_passen"), 43}});
      return true;
    case 94:
      menu(0, 0, {{lit("Tout"), 94}, {lit("Normal"), 95}});
      return true;
    case 93: {
      const TShkMenu a = auction();
      if (a.bidders >= 1) {
        menu(0, 0, {{lit("Auch spielen"), 93}, {keyed("f_dialog_weiter"), 37}});
        std::string info = a.forehand ? "Sie spielen auf. " : "";
        if (a.bidders >= 2)
          info += cg().playerlabel(a.declarer, true) + ": " + a.bestbid;
        else
          info += cg().playerlabel(a.firstbidder, true) + " will spielen";
        gs().btntext[0] = lit(info).substr(0, 80);
      } else {
        menu(0, 0, {{lit("Spielen"), 93}, {keyed("f_dialog_weiter"), 37}});
      }
      return true;
    }
    case 91:
      menu(0, 0, {{lit(suit(1)), 1}, {lit(suit(2)), 2}, {lit(suit(3)), 3}, {lit(suit(4)), 4}});
      suitfilter(auction());
      return true;
    case 92: {
      const TShkMenu a = auction();
      if (a.raiseround)
        menu(0, 0, {{lit("Passen"), 43}, {lit("Sie"), 1}, {lit("Farbsolo"), 2}, {lit("Wenz"), 3}, {lit("Geier"), 4},
                     {lit("Farbwenz"), 5}, {lit("Farbgeier"), 6}, {lit("Bettel"), 7}});
      else
        menu(0, 0, {{lit("Sie"), 1}, {lit("Farbsolo"), 2}, {lit("Wenz"), 3}, {lit("Geier"), 4}, {lit("Farbwenz"), 5},
                     {lit("Farbgeier"), 6}, {lit("Bettel"), 7}, {lit("Sauspiel"), 8}});
      gamechoicefilter(a);
      return true;
    }
    case 90:
      menu(0, 0, {{lit("Sauspiel"), 90}, {lit("Solo"), 88}, {lit("Passen"), 43}});
      return true;
    case 47:
      inputs(0, 1, 0);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool menurow(int kind, const std::function<TShkMenu()>& auction) { return schafkopfrow(kind, auction); }

}  // namespace schafkopf

namespace central::menurows {
// The rows ask the rules about the auction.
bool schafkopf(int kind) { return ::schafkopf::menurow(kind, ::schafkopf::auctionmenu) || menukit::doublingrow(kind); }
}  // namespace central::menurows
