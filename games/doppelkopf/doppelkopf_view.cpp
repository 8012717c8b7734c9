// What the Doppelkopf rules show besides the hands: the cards of the open and of the last
// trick, the status pictures and announcement marks of the panel, the name-plate badges, and
// the view rebuilt after a saved game was loaded.
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_cardnames.h"
#include "core/ingamepanel.h"
#include "core/outside.h"
#include "core/skat.h"
#include "framework/korvex.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "games/trickrules/trickplay.h"

namespace doppelkopf {

namespace {

using table::block;
using table::gs;
using table::seats;

bool validseat(int seat) { return seat >= 1 && seat <= seats; }

// -1 stands for no picture; showstatus hides a badge that gets it.
int texture(const std::string& file) {
  return file.empty() ? -1 : central::form().picture(file);
}

// The picture of a solo that is no suit solo, in the deck style of the cards.
std::string solopicture(int kind) {
  const bool german = gtool::deckstyle() == 2 || gtool::deckstyle() == 3;
  switch (kind) {
    case kBubensolo: return german ? "f_u.jpg" : "f_b.jpg";
    case kDamensolo: return german ? "f_o.jpg" : "f_d.jpg";
    case kFleischlos: return "f_f.jpg";
    case kBubenDamensolo: return german ? "f_uo.jpg" : "f_bd.jpg";
    // A normal game and the suit solos end here; the empty name turns into -1 in texture.
    default: return "";
  }
}

}  // namespace

float trickcardstep() { return 0.3f; }

// After the layout, the last trick's stack takes over the six place values of the open trick's
// stack, so both tricks share one place on the table.
void layouttrick() {
  trickrules::layouttricks(block().trick, table::tablepile, table::lasttrickstack, seats, trickcardstep());
  const typen::TSpieler& table = glu::stacks()[table::tablepile];
  typen::TSpieler& last = glu::stacks()[table::lasttrickstack];
  for (int k = 0; k < 6; ++k) {
    last.restplace[k] = table.restplace[k];
    last.curplace[k] = table.curplace[k];
  }
}

void restoreview() {
  central::cg().preparetable();
  rebuildtrumps();
  layouttrick();
  showstatus();
  for (int seat = 1; seat <= seats; ++seat) skat::stacktohand(glu::stacks()[seat]);
}

// Safe to call at any time: the party trace is brought up to date first, and without an
// application or a valid panel the function ends there.
void showstatus() {
  if (tracing()) tracepartytable();
  const central::TDoppelkopfBlock& b = block();
  korvex::TKVXApplication* app = central::links().app;
  const central::TPanelIds& ids = central::panelids();
  const int d = ids.ipanel;
  if (!app || !app->diags.valid(d)) return;
  const int count = app->dialog(d).count;
  // Element numbers start at 1; an id of 0 or beyond the panel's count is skipped.
  const auto has = [&](int e) { return e >= 1 && e <= count; };
  for (int seat = 1; seat <= seats; ++seat) {
    const int e = ids.seatbadge[seat];
    if (!has(e)) continue;
    const int party = partyentry(seat, 1);
    int picture = -1;
    // In a solo only the Re seat gets a picture, that of the solo. The other seats keep -1 and
    // their badges are hidden. Suit solos 1..4 have ready textures, the other kinds go through a
    // file name.
    if (issolo() && party == pRe) {
      if (b.solokind >= kKreuzsolo && b.solokind <= kKarosolo)
        picture = ids.gametypetexture[b.solokind];
      else
        picture = texture(solopicture(b.solokind));
    } else if (!issolo()) {
      picture = texture(party == pRe ? "f112.jpg" : party == pKontra ? "f_k.jpg" : "f_x.jpg");
    }
    app->settexture(d, e, picture);
    app->setvisible(d, e, picture != -1 ? 1 : 0);
  }
  if (central::form().panelshown()) app->setdialogvisible(d, 1);
  // Hides the first eight elements, or fewer on a smaller panel, yet leaves them enabled. It has
  // to run before the marks below: a mark with a number in 1..8 would otherwise be hidden again.
  for (int e = 1; e <= 8 && e <= count; ++e) {
    app->setvisible(d, e, 0);
    app->setenabled(d, e, 1);
  }
  // The announcement marks: Kontra, then Re.
  if (has(ids.markerpic[1])) app->setvisible(d, ids.markerpic[1], b.kontralevel >= 1 ? 1 : 0);
  // Any level from 1 to 5 shows the same mark; how high the announcement went is not visible here.
  if (has(ids.markerpic[2])) app->setvisible(d, ids.markerpic[2], b.relevel >= 1 ? 1 : 0);
}

// --- the name-plate badges ------------------------------------------------------------------

int platefox(int seat) {
  // Returns 0 for no fox caught, 1 for a caught fox with the parties clear, and 2 while a party is
  // still open.
  if (!validseat(seat)) return 0;
  const TSpecials& s = block().specials[seat];
  if (!s.fox1 && !s.fox2) return 0;
  // The second fox wins over the first: with foxes from seat 2 and then seat 4, only seat 4 is
  // looked at below.
  const int from = s.fox2 ? s.fox2seat : s.fox1seat;
  const bool publicgap = anypartyunknown();
  // The human must know the party of both the catcher and the seat that lost the fox; a source
  // seat of 0 is passed over.
  const bool humangap = partyunknowntohuman(seat) || (validseat(from) && partyunknowntohuman(from));
  return publicgap || humangap ? 2 : 1;
}

// The seat check also keeps entry 0 out, which holds the game's own fields and no seat's specials.
int platekarlchen(int seat) { return validseat(seat) && block().specials[seat].karlchen ? 1 : 0; }

int platedoppelkopf(int seat) { return validseat(seat) && block().specials[seat].doppelkopfmade ? 1 : 0; }

int platefoxlast(int seat) { return validseat(seat) && block().specials[seat].foxlast ? 1 : 0; }

int platekarlchencaught(int seat) { return validseat(seat) && block().specials[seat].karlchencaught ? 1 : 0; }

// The flag is tested first because schweineseat starts at 0 and would match seat 0.
bool plateschweine(int seat) { return block().schweine && seat == block().schweineseat; }

bool platehochzeit(int seat) {
  const central::TDoppelkopfBlock& b = block();
  // The partner stays 0 until one is found, so without the test for seat 0 that seat would pass as
  // the partner.
  return b.hochzeitplayer != 0 && seat != 0 && (seat == b.hochzeitplayer || seat == b.hochzeitpartner);
}

int platedulle(int seat) {
  if (!validseat(seat)) return 0;
  const TSpecials& s = block().specials[seat];
  if (!s.dullecaught) return 0;
  // A dulleseat of 0 means the catch is confirmed and gives 1; a seat number, say 3, means it is
  // still pending and gives 2.
  return s.dulleseat == 0 ? 1 : 2;
}

void menuhover(int menukind, int code) {
  if (menukind != 'X') return;
  // The kind under the pointer goes into the block itself, not into a copy, so the trumps change
  // for everything that reads them. Seat 1's hand is sorted only after the trumps are set.
  block().solokind = code;
  settrumps();
  trickrules::sortseat(glu::stacks()[1], false);
}

}  // namespace doppelkopf
