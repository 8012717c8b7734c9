// Schafkopf auction: when nothing can outbid the best bid, what the action menu needs to
// know of the auction, and how a contract becomes the one played.
#include <algorithm>
#include <string>

#include "core/gtool.h"
#include "core/skat_1.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"
#include "games/trickrules/trickplay.h"

namespace schafkopf {

namespace {

using table::block;
using table::gs;
using table::players;

TContract plain(int kind, bool tout = false) { return TContract{uint8_t(kind), 0, 0, uint8_t(tout), ""}; }

}  // namespace

bool issiehand(const THand& h) {
  const int unter = decksize() == 24 ? 2 : 4;
  for (int suit = 1; suit <= 4; ++suit) {
    if (!skat_1::contains(h, skat_1::makecard(typen::rQueen, suit))) return false;
    if (suit <= unter && !skat_1::contains(h, skat_1::makecard(typen::rJack, suit))) return false;
  }
  return true;
}

bool bidmaxed() {
  const central::TSchafkopfBlock& b = block();
  const TOptions& o = b.options;
  bool anysie = false;
  for (int seat = 1; seat <= players(); ++seat) anysie = anysie || issiehand(table::hand(seat));
  const int best = contractrank(b.bestbid);
  for (int kind = kSie; kind <= kSauspiel; ++kind) {
    if (kind == kSie && (!o.sie || !anysie)) continue;
    if ((kind == kBettel && !o.bettel) || (kind == kFarbwenz && !o.farbwenz) || (kind == kFarbgeier && !o.farbgeier))
      continue;
    if (contractrank(plain(kind)) > best) return false;
    if (o.tout && contractrank(plain(kind, true)) > best) return false;
  }
  return true;
}

TShkMenu auctionmenu() {
  const central::TSchafkopfBlock& b = block();
  const int seat = gs().akspieler;
  TShkMenu m;
  m.bidders = b.biddercount;
  m.firstbidder = b.firstbidder;
  m.declarer = b.auctiondeclarer;
  m.bestbid = contractname(b.bestbid);
  m.raiseround = b.choicecount == 1;
  m.nosauspiel = b.nosauspiel;
  m.forehand = isforehandnow(1);
  if (seat >= 1 && seat <= players()) {
    m.chosenkind = b.bids[seat].chosen.kind;
    m.hassie = issiehand(table::hand(seat));
  }
  return m;
}

bool isforehandnow(int seat) {
  const int phase = gs().phase;
  return central::cg().gameid == central::gidschafkopf && seat == seatafter(gs().dealer, 1) &&
         (phase == phDeal || phase == phAuction || phase == phChoice || phase == phDoubling);
}

namespace {

// Trumps of a set that rank above every trump of another set.
int topof(const THand& side, const THand& others) {
  int highest = 0;
  for (int i = 1; i <= others.anz; ++i)
    if (istrump(others.k[i])) highest = std::max(highest, int(gtool::prlwert(others.k[i])));
  int n = 0;
  for (int i = 1; i <= side.anz; ++i) n += istrump(side.k[i]) && gtool::prlwert(side.k[i]) > highest;
  return n;
}

}  // namespace

void setcontract(const TContract& c) {
  central::TSchafkopfBlock& b = block();
  b.contract = c;
  b.declarer = b.auctiondeclarer;
  b.loneseat = b.auctiondeclarer;

  // The partner of a Sauspiel holds the called ace (the declarer himself when he called
  // his own).
  int partner = 0;
  if (c.kind == kSauspiel)
    for (int seat = 1; seat <= players() && partner == 0; ++seat)
      if (skat_1::contains(table::hand(seat), skat_1::makecard(typen::rAce, c.suit))) partner = seat;

  settrumps();
  for (int p = 1; p <= players(); ++p) {
    THand side = table::hand(p);
    if (p == b.declarer && partner != 0 && partner != p) skat_1::addall(side, table::hand(partner));
    THand others;
    for (int q = 1; q <= players(); ++q)
      if (q != p && q != partner) skat_1::addall(others, table::hand(q));
    // Top trumps with the side ("mit"), or, when it has none, against it ("ohne").
    int laufende = topof(side, others);
    if (laufende == 0) laufende = topof(others, side);
    b.bids[p].laufende = laufende;
  }

  rebuildtrumps();
  // The human's hand in the order of the new trumps.
  trickrules::sortseat(glu::stacks()[1], false);
}

}  // namespace schafkopf
