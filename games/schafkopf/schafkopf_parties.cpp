// Schafkopf parties: what every seat and the public know of who plays with whom, the marks
// of the called suit, and who may say Kontra or Re.
#include <algorithm>
#include <string>

#include "core/gtool.h"
#include "core/skat_1.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"
#include "games/trickai/trickrules.h"

namespace schafkopf {

namespace {

constexpr int seats = 4;

using table::block;
using table::calledace;
using table::cards;

// Cards of the called suit class in a set.
int countcalled(const THand& h) {
  int n = 0;
  for (int i = 1; i <= h.anz; ++i) n += suitclass(h.k[i]) == block().contract.suit;
  return n;
}

void setentry(TPartyView& v, int seat, int code) {
  v.known[seat] = code;
  v.assumed[seat] = code;
}

void inferlayer(TSeats& layer) { trickrules::completesides(layer, pUnknown, pRe, pKontra); }

}  // namespace

int partyentry(int seat, int viewer) { return block().parties[viewer].known[seat]; }

int parteievt(int seat, int viewer) {
  if (seat < 1 || seat > seats || viewer < 0 || viewer > seats) {
    gtool::warn("ACHTUNG! schafkopf.parteievt: Bereichsfehler spinr,viewnr: " + std::to_string(seat) +
                "," + std::to_string(viewer));
    return pUnknown;
  }
  const TPartyView& v = block().parties[viewer];
  return v.known[seat] == pUnknown ? v.assumed[seat] : v.known[seat];
}

bool anypartyunknown() {
  for (int p = 1; p <= seats; ++p)
    if (block().parties[0].known[p] == pUnknown) return true;
  return false;
}

bool playsalone() {
  if (block().ownace) {
    block().loneseat = block().declarer;
    return true;
  }
  return block().contract.kind != kNone && block().contract.kind != kSauspiel;
}

bool haspartner() { return !playsalone(); }

void initpartyview(TPartyView& v) {
  v = TPartyView{};
  const int kind = block().contract.kind;
  for (int p = 1; p <= seats; ++p) {
    int code = pUnknown;
    // In a Ramsch nobody has a partner; in every other contract without a called ace the
    // parties are known from the start.
    if (kind == kRamsch)
      code = pNone;
    else if (kind != kNone && kind != kSauspiel)
      code = p == block().loneseat ? pRe : pKontra;
    setentry(v, p, code);
  }
  v.builtwith = kind;
}

void inferview(TPartyView& v) {
  if (v.builtwith != 0) return;
  inferlayer(v.known);
  inferlayer(v.assumed);
}

void setpartyall(int seat, int code) {
  // One seat against three: the three are Kontra. A Ramsch has no such sides.
  const bool alone = playsalone() && block().contract.kind != kRamsch;
  for (int v = 0; v <= seats; ++v) {
    TPartyView& view = block().parties[v];
    setentry(view, seat, code);
    if (alone)
      for (int p = 1; p <= seats; ++p)
        if (p != block().loneseat) setentry(view, p, pKontra);
    inferview(view);
  }
}

void setpartyforknowers(int seat, int code) {
  for (int v = 0; v <= seats; ++v)
    if (calledsuitleft(seat, v) < 4) {
      setentry(block().parties[v], seat, code);
      inferview(block().parties[v]);
    }
}

void setownparty(int seat, int code) {
  TPartyView& view = block().parties[seat];
  setentry(view, seat, code);
  inferview(view);
}

void partyevent(int event, int seat) {
  switch (event) {
    case 0:
    case 1: {
      TPartyView fresh;
      initpartyview(fresh);
      inferview(fresh);
      for (int v = 0; v <= seats; ++v) block().parties[v] = fresh;
      break;
    }
    case 2: cardplayedevent(seat); break;
    case 4: setpartyall(seat, pKontra); break;
    case 5: setpartyall(seat, pRe); break;
    case 8:
      for (int v = 0; v <= seats; ++v) inferview(block().parties[v]);
      break;
    case 9:
      setpartyall(seat, pUnknown);
      setownparty(seat, skat_1::contains(cards(seat), calledace()) ? pRe : pKontra);
      break;
    case 10: setpartyall(seat, pNone); break;
    default: break;
  }
}

void cardplayedevent(int seat) {
  central::TSchafkopfBlock& s = block();
  if (s.contract.kind != kSauspiel) return;
  // The card just played: the trick count has not moved on yet.
  if (s.tricknumber < 1 || s.tricknumber > s.trick.anz) return;
  const TCard c = s.trick.k[s.tricknumber];
  const bool led = s.tricknumber == 1;
  const bool called = !istrump(c) && c.suit == s.contract.suit;

  bool aceinhand = false;
  for (int p = 1; p <= seats; ++p) aceinhand = aceinhand || skat_1::contains(cards(p), calledace());

  if (called && c.rank != typen::rAce && seat != s.declarer && aceinhand && !s.calledacefallen && led &&
      s.calledsuitmark != 77 && calledsuitleft(seat, 1) < 3) {
    // Leading a small card of the called suit with fewer than four of it: not the ace holder.
    setpartyforknowers(seat, pKontra);
  } else if (called && c.rank == typen::rAce) {
    if (seat == s.declarer) {
      // The declarer called his own ace: he plays alone.
      for (int p = 1; p <= seats; ++p)
        if (p != seat) setpartyall(p, pKontra);
      s.ownace = 1;
    } else {
      setpartyall(seat, pRe);
    }
  }
}

void openparties() {
  const int kind = block().contract.kind;
  for (int p = 1; p <= seats; ++p) {
    if (kind == kRamsch)
      partyevent(10, p);
    else if (p == block().declarer)
      partyevent(5, p);
    else
      partyevent(kind == kSauspiel ? 9 : 4, p);
  }
}

int calledsuitleft(int seat, int viewer) {
  const central::TSchafkopfBlock& s = block();
  if (s.contract.kind != kSauspiel) return 999;
  int n = 6 - countcalled(s.trick);
  if (viewer >= 1 && viewer <= seats) {
    for (int p = 1; p <= seats; ++p) n -= countcalled(cards(table::trickpile(p)));
    if (seat != viewer) n -= countcalled(cards(viewer));
    // The declarer holds one card of the suit he called. A viewer who is the declarer has
    // counted it in his own hand already, and the declarer's own count includes it.
    if (s.declarercalled == 0 && seat != s.declarer && viewer != s.declarer) --n;
  }
  return std::min(n, int(glu::stacks()[seat].anz));
}

bool maydouble(int seat) {
  const central::TSchafkopfBlock& s = block();
  const int own = s.parties[seat].known[seat];
  if (central::cg().gs.substep <= 2 * table::players())
    return own == pKontra && s.options.kontra && s.doubling == 0;
  return own == pRe && s.options.re && s.doubling == 1;
}

std::string kontrareword() {
  switch (block().doubling) {
    case 1: return "Kontra";
    case 2: return "Re";
    default: return "";
  }
}

}  // namespace schafkopf
