// Schafkopf parties: what every seat and the public know of who plays with whom, the marks
// of the called suit, and who may say Kontra or Re.
#include <algorithm>
#include <string>

#include "core/gtool.h"
#include "core/skat_1.h"
#include "games/schafkopf/schafkopf.h"

namespace schafkopf {

namespace {

constexpr int seats = 4;

TSchafkopf& shk() { return state().shk; }
THand& stack(int i) { return state().round.stacks[i]; }

TCard calledace() { return skat_1::makecard(typen::rAce, shk().contract.suit); }

// Cards of the called suit class in a set.
int countcalled(const THand& h) {
  int n = 0;
  for (int i = 1; i <= h.anz; ++i) n += suitclass(h.k[i]) == shk().contract.suit;
  return n;
}

void setentry(TPartyView& v, int seat, int code) {
  v.known[seat] = code;
  v.assumed[seat] = code;
}

// Two players of one side known: the unknown rest belong to the other side.
void inferlayer(TSeats& layer) {
  int re = 0, kontra = 0;
  for (int p = 1; p <= seats; ++p) {
    re += layer[p] == pRe;
    kontra += layer[p] == pKontra;
  }
  const int rest = re >= 2 ? pKontra : kontra >= 2 ? pRe : pUnknown;
  if (rest == pUnknown) return;
  for (int p = 1; p <= seats; ++p)
    if (layer[p] == pUnknown) layer[p] = rest;
}

}  // namespace

int partyentry(int seat, int viewer) { return shk().parties[viewer].known[seat]; }

int parteievt(int seat, int viewer) {
  if (seat < 1 || seat > seats || viewer < 0 || viewer > seats) {
    gtool::warn("ACHTUNG! schafkopf.parteievt: Bereichsfehler spinr,viewnr: " + std::to_string(seat) +
                "," + std::to_string(viewer));
    return pUnknown;
  }
  const TPartyView& v = shk().parties[viewer];
  return v.known[seat] == pUnknown ? v.assumed[seat] : v.known[seat];
}

bool anypartyunknown() {
  for (int p = 1; p <= seats; ++p)
    if (shk().parties[0].known[p] == pUnknown) return true;
  return false;
}

bool playsalone() {
  if (shk().ownace) {
    shk().loneseat = shk().declarer;
    return true;
  }
  return shk().contract.kind != kNone && shk().contract.kind != kSauspiel;
}

bool haspartner() { return !playsalone(); }

void initpartyview(TPartyView& v) {
  v = TPartyView{};
  const int kind = shk().contract.kind;
  for (int p = 1; p <= seats; ++p) {
    int code = pUnknown;
    // In a Ramsch nobody has a partner; in every other contract without a called ace the
    // parties are known from the start.
    if (kind == kRamsch)
      code = pNone;
    else if (kind != kNone && kind != kSauspiel)
      code = p == shk().loneseat ? pRe : pKontra;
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
  const bool alone = playsalone() && shk().contract.kind != kRamsch;
  for (int v = 0; v <= seats; ++v) {
    TPartyView& view = shk().parties[v];
    setentry(view, seat, code);
    if (alone)
      for (int p = 1; p <= seats; ++p)
        if (p != shk().loneseat) setentry(view, p, pKontra);
    inferview(view);
  }
}

void setpartyforknowers(int seat, int code) {
  for (int v = 0; v <= seats; ++v)
    if (calledsuitleft(seat, v) < 4) {
      setentry(shk().parties[v], seat, code);
      inferview(shk().parties[v]);
    }
}

void setownparty(int seat, int code) {
  TPartyView& view = shk().parties[seat];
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
      for (int v = 0; v <= seats; ++v) shk().parties[v] = fresh;
      break;
    }
    case 2: cardplayedevent(seat); break;
    case 4: setpartyall(seat, pKontra); break;
    case 5: setpartyall(seat, pRe); break;
    case 8:
      for (int v = 0; v <= seats; ++v) inferview(shk().parties[v]);
      break;
    case 9:
      setpartyall(seat, pUnknown);
      setownparty(seat, skat_1::contains(stack(seat), calledace()) ? pRe : pKontra);
      break;
    case 10: setpartyall(seat, pNone); break;
    default: break;
  }
}

void cardplayedevent(int seat) {
  TSchafkopf& s = shk();
  if (s.contract.kind != kSauspiel) return;
  // The card just played: the trick count has not moved on yet.
  if (s.trickcount < 1 || s.trickcount > s.trick.anz) return;
  const TCard c = s.trick.k[s.trickcount];
  const bool led = s.trickcount == 1;
  const bool called = !istrump(c) && c.suit == s.contract.suit;

  bool aceinhand = false;
  for (int p = 1; p <= seats; ++p) aceinhand = aceinhand || skat_1::contains(stack(p), calledace());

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
  const int kind = shk().contract.kind;
  for (int p = 1; p <= seats; ++p) {
    if (kind == kRamsch)
      partyevent(10, p);
    else if (p == shk().declarer)
      partyevent(5, p);
    else
      partyevent(kind == kSauspiel ? 9 : 4, p);
  }
}

int calledsuitleft(int seat, int viewer) {
  const TSchafkopf& s = shk();
  if (s.contract.kind != kSauspiel) return 999;
  int n = 6 - countcalled(s.trick);
  if (viewer >= 1 && viewer <= seats) {
    for (int p = 1; p <= seats; ++p) n -= countcalled(stack(p + 6));
    if (seat != viewer) n -= countcalled(stack(viewer));
    // The declarer holds one card of the suit he called. A viewer who is the declarer has
    // counted it in his own hand already, and the declarer's own count includes it.
    if (s.declarercalled == 0 && seat != s.declarer && viewer != s.declarer) --n;
  }
  return std::min(n, int(stack(seat).anz));
}

bool maydouble(int seat) {
  const TSchafkopf& s = shk();
  const int own = s.parties[seat].known[seat];
  if (state().round.substep <= 2 * state().round.playercount)
    return own == pKontra && s.options.kontra && s.doubling == 0;
  return own == pRe && s.options.re && s.doubling == 1;
}

std::string kontrareword() {
  switch (shk().doubling) {
    case 1: return "Kontra";
    case 2: return "Re";
    default: return "";
  }
}

}  // namespace schafkopf
