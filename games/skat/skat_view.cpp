// What the table shows of a Skat game: the declarer's open hand, the game-type picture and
// the seat markers; and the table rebuilt after a saved game was loaded. (The human's
// playable cards are dimmed by the table view through the record's card test.)
#include "games/skat/skat_view.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/ingamepanel.h"
#include "core/outside.h"
#include "core/skat.h"
#include "core/skat_1.h"
#include "framework/korvex.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skat_flow.h"

namespace skat {

namespace {

// The game types that have a picture of their own.
bool haspicture(int type) { return (type >= tClubs && type <= tDiamonds) || (type >= tNull && type <= tRamsch); }

}  // namespace

bool showhandopen(int stack, bool ownstack) {
  const central::TCG& cg = central::cg();
  if (cg.gameid != central::gidskat) return false;
  const int phase = cg.gs.phase;
  if (phase != phTricks && phase != phFinished && phase != phDoubling) return false;
  if (stack == 1 && !ownstack) return false;
  const central::TSkatBlock& b = block();
  return stack == b.sk.spieler && b.sk.ansage == 5;
}

bool gametypeshown(int phase, int substep) {
  if (phase == phDeal || phase == phBidding) return false;
  if (phase == phDeclaring) return substep == 11;
  return true;
}

void showgametype() {
  korvex::TKVXApplication* app = central::links().app;
  const central::TPanelIds& ids = central::panelids();
  const int d = ids.ipanel;
  if (!app || !app->diags.valid(d)) return;
  const central::TGameState& g = central::cg().gs;
  if (g.phase != central::kPhaseNewGame && central::form().panelshown()) app->setdialogvisible(d, 1);
  const int count = app->dialog(d).count;
  const auto has = [&](int e) { return e >= 1 && e <= count; };
  for (int e = 1; e <= 8 && e <= count; ++e) {
    app->setvisible(d, e, 0);
    app->setenabled(d, e, 1);
  }
  for (const int k : {1, 2, 3, 4, 10, 11, 12})
    if (has(ids.gametypepic[k])) app->setvisible(d, ids.gametypepic[k], 0);
  const int type = block().sk.spielart;
  if (haspicture(type) && has(ids.gametypepic[type]) && gametypeshown(g.phase, g.substep))
    app->setvisible(d, ids.gametypepic[type], 1);
}

void updatehud() {
  korvex::TKVXApplication* app = central::links().app;
  const central::TPanelIds& ids = central::panelids();
  const int d = ids.ipanel;
  if (!app || !app->diags.valid(d)) return;
  const central::TGameState& g = central::cg().gs;
  const central::TSkatBlock& b = block();
  const int count = app->dialog(d).count;
  for (int seat = 1; seat <= 3; ++seat) {
    const int e = ids.seatbadge[seat];
    if (e < 1 || e > count) continue;
    app->settexture(d, e, ids.markertexture[1]);
    bool shown = (g.phase == phBidding || g.phase == phDeclaring) && seat == g.akspieler;
    const int type = b.sk.spielart;
    if (g.phase == phTricks && seat == b.sk.spieler && haspicture(type)) {
      app->settexture(d, e, ids.gametypetexture[type]);
      shown = type != tRamsch;
    }
    app->setvisible(d, e, shown ? 1 : 0);
  }
}

void restoreview() {
  central::cg().preparetable();
  glu::playercount() = 3;
  central::cg().players = 3;
  for (int s = 1; s <= 20; ++s) flow::handrecord(s);
  skat_1::inittexts();
  tables().grundwert[tGrand] = block().skopt.grandwert;
  sortkeys();
  skat_1::setcardorder(block().skspiel.spielart);
  showgametype();
  updatehud();
  layouttrick();
}

void sortownhand(int type) {
  // The sort weights of the named game type, and afterwards those of the running game again.
  const auto running = skat_1::rankweights();
  skat_1::setrankweights(type);
  typen::TSpieler& hand = glu::stacks()[1];
  skat::stacktohand(hand);
  skat_1::sorthand(hand.hand, type);
  skat::handtostack(hand);
  skat_1::rankweights() = running;
}

// The cards of the open trick lie at the places of the seats that played them (the seat whose
// card of the trick is the table's card), each half a unit above the one before.
void layouttrick() {
  typen::TSpieler& table = glu::stacks()[tablestack];
  const typen::THand& trick = block().stich;
  for (int n = 1; n <= 3 && n <= table.anz; ++n)
    for (int seat = 1; seat <= 3 && seat <= trick.anz; ++seat)
      if (trick.k[seat].sameas(table.slot[n].card)) {
        table.slot[n].pos = central::view().placetrickcard(seat);
        table.slot[n].pos.z = float(n) * 0.5f - 97.5f;
      }
}

}  // namespace skat
