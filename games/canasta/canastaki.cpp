// The Canasta computer player: the draw by its strength, one meld step a call (a stored plan
// played entry by entry, the forced card, a canasta, a card toward a canasta, or finished),
// and the discard. Every move it posts is one the open question takes.
#include "games/canasta/canastaki.h"

#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/k12container.h"
#include "core/skat_1.h"
#include "platform/sys/log.h"
#include "games/canasta/canasta.h"

namespace canastaki {

namespace {

using central::cg;
namespace cn = canasta;

// The plan kinds: going out, the minimal first meld, the most points.
enum : int32_t { kindout = 1, kindminimal = 2, kindmost = 3 };

int count(int stack) { return glu::stacks()[stack].anz; }

THand entryhand(const cn::TPlan& p, int e) {
  THand h;
  skat_1::hand64tohand(p.entry[e].cards, h);
  return h;
}

int plancards(const cn::TPlan& p, int from) {
  int n = 0;
  for (int e = from; e <= p.count; ++e) n += p.entry[e].cards.anz;
  return n;
}

bool holdsforced(const cn::TPlan& p, TCard f) {
  for (int e = 1; e <= p.count; ++e)
    for (int i = 1; i <= p.entry[e].cards.anz; ++i)
      if (p.entry[e].cards.k[i].sameas(f)) return true;
  return false;
}

void note(const std::string& text) { sys::report("canastaki: Spieler " + std::to_string(cg().gs.akspieler) + ": " + text); }

// The cards of the set, tagged with their places in the seat's hand; false when one is missing.
bool inhand(THand& sel, int seat) {
  THand used = cn::handof(seat);
  for (int i = 1; i <= sel.anz; ++i) {
    const int at = skat_1::indexof(used, sel.k[i]);
    if (at == 0) return false;
    used.k[at].rank = 99;
    sel.k[i].tag = uint16_t(at);
  }
  return sel.anz > 0;
}

// A computer seat keeps a card to discard unless its side has a canasta (seat 1 too, when the
// computer plays it).
bool meldallowed(const THand& sel, int seat) {
  if (!cn::canmeld(sel, seat)) return false;
  return count(seat) - sel.anz > 1 || cn::hascanasta(seat);
}

bool layoffallowed(const THand& sel, int meld, int seat) {
  bool own = false;
  const central::TMeldIds ids = cn::sidemeldids(seat);
  for (int i = 0; i < ids.anz; ++i) own = own || ids.id[i] == meld;
  if (!own || sel.anz == 0) return false;
  THand newh;
  central::k12().calegenanhand(sel, meld, newh);
  if (newh.anz == 0 || !cn::isvalidmeld(newh)) return false;
  return count(seat) - sel.anz >= 1 || cn::hascanasta(seat) || cn::iscanasta(newh);
}

void postlayout(const THand& sel) {
  cg().postmove(central::mtselection, 0, 0, &sel, false);
  cg().postmove(central::mtbutton, 0, cn::ansmeld, nullptr, false);
}

void postlayoff(const THand& sel, int meld) {
  const THand m = cn::meldcards(meld);
  cg().postmove(central::mtselection, 0, 0, &sel, false);
  cg().postmove(central::mtpick, cn::table, m.k[m.anz].tag, nullptr, false);
}

// Finished: the turn may end, else the turn's cards are taken back once (a plan went wrong).
void postfinished() {
  central::TCanastaBlock& b = cn::block();
  THand none;
  cg().postmove(central::mtselection, 0, 0, &none, false);
  if (central::buttonoffered(cn::ansfinished)) {
    cg().postmove(central::mtbutton, 0, cn::ansfinished, nullptr, false);
    return;
  }
  b.planactive = 0;
  cg().postmove(central::mtbutton, 0, cn::ansrestart, nullptr, false);
}

void activate(const cn::TPlan& p, int kind) {
  central::TCanastaBlock& b = cn::block();
  cn::copyplan(b.aiplan, p);
  b.planactive = 1;
  b.planstep = 0;
  b.plankind = kind;
}

// The plan's entries from `from` on would leave at most one card without any canasta.
bool endswithoutcanasta(const cn::TPlan& p, int seat, int from = 1) {
  return !cn::hascanasta(seat) && !cn::planhascanasta(p) && count(seat) - plancards(p, from) <= 1;
}

// The next entry of the active plan; false when it cannot be played (the plan is dropped).
bool playplanstep(int seat) {
  central::TCanastaBlock& b = cn::block();
  ++b.planstep;
  if (b.planstep > b.aiplan.count) {
    b.planactive = 0;
    return false;
  }
  if (plancards(b.aiplan, b.planstep) > count(seat)) gtool::warn("ACHTUNG! Logikfehler: Mehr Karten in Multizug als auf Hand");
  const central::TCanastaPlanEntry& e = b.aiplan.entry[b.planstep];
  THand sel = entryhand(b.aiplan, b.planstep);
  if (b.planstep >= b.aiplan.count) {
    b.planactive = 0;
    if (endswithoutcanasta(b.aiplan, seat, b.planstep)) note("zum Beenden ohne Canasta (Ende vom Multizug)!");
  }
  if (!inhand(sel, seat)) return b.planactive = 0, false;
  if (sel.anz <= 2) {
    if (e.target == 0 || !layoffallowed(sel, e.target, seat)) return b.planactive = 0, false;
    postlayoff(sel, e.target);
    return true;
  }
  if (!meldallowed(sel, seat)) return b.planactive = 0, false;
  postlayout(sel);
  return true;
}

// The forced card of a taken pile once the side has melded: onto the side's meld of its rank,
// else a small meld with it.
bool playforced(int seat, TCard f) {
  const THand hand = cn::handof(seat);
  if (const int meld = cn::sidemeldbyrank(seat, f.rank); meld != 0) {
    THand sel;
    skat_1::handofone(f, sel);
    if (inhand(sel, seat) && layoffallowed(sel, meld, seat)) {
      postlayoff(sel, meld);
      return true;
    }
    gtool::warn("pre.keine_gueltige_anlage");
    return false;
  }
  THand sel;
  cn::minmeldbyrank(hand, f.rank, f.suit, sel);
  if (inhand(sel, seat) && meldallowed(sel, seat)) {
    postlayout(sel);
    return true;
  }
  note("es existiert keine gültige Meldung, weil der Spieler kein Canasta hat!");
  return false;
}

// A canasta of the rank held most often.
bool playcanasta(int seat, const TAnalysis& a) {
  const central::TCanastaBlock& b = cn::block();
  int best = a.bestrank, bestcount = a.bestcount, wild = a.wild;
  const cn::TRankCount held(a.hand);
  for (int i = 1; i <= a.hand.anz; ++i) {
    const TCard c = a.hand.k[i];
    int k = 0;
    if (cn::iswildcard(c)) {
      if (!b.wildcanastas) continue;
      k = a.wild;
      best = typen::rJoker;
      bestcount = a.wild;
      wild = 0;
    } else {
      k = held.of(c.rank);
    }
    if (k <= 3 || best == 0 || bestcount + wild < 7) continue;
    THand sel;
    cn::canastabyrank(a.hand, best, sel);
    if (!inhand(sel, seat) || !meldallowed(sel, seat)) continue;
    if (b.minpoints != 0 && cn::setpoints(sel) + b.turnpoints < b.minpoints) continue;
    postlayout(sel);
    return true;
  }
  return false;
}

// A card that brings one of the side's melds toward a canasta.
bool playtowardcanasta(int seat, const THand& hand) {
  const central::TMeldIds ids = cn::sidemeldids(seat);
  THand meld;  // read up to its count
  for (int m = 0; m < ids.anz; ++m) {
    central::k12().meldinto(ids.id[m], meld);
    const TCard c = cn::cardtocanasta(meld, hand);
    if (c.rank == 0 || !(hand.anz > 2 || (hand.anz == 2 && meld.anz == 6))) continue;
    THand sel;
    skat_1::handofone(c, sel);
    if (!inhand(sel, seat) || !layoffallowed(sel, ids.id[m], seat)) continue;
    postlayoff(sel, ids.id[m]);
    return true;
  }
  return false;
}

// Taking the pile before the first meld binds the turn to reach the minimum (its top card is
// melded at once from a frozen pile, and the turn cannot end below the minimum): the planner
// must find the minimum in the hand with the whole pile, the top card used, and leave a card
// to discard, or a canasta. A frozen pile's top card is melded with two naturals of its rank
// (no wild card) before the planner gets the rest.
bool pileusable(int seat) {
  central::TCanastaBlock& b = cn::block();
  THand all = cn::handof(seat);
  const typen::TSpieler& p = glu::stacks()[cn::pile];
  for (int i = 1; i <= p.anz; ++i) {
    TCard c = p.slot[i].card;
    c.tag = uint16_t(all.anz + 1);
    skat_1::handaddk(all, c);
  }
  const TCard top = cn::topdiscard();
  TCard forced = top;
  int automatic = 0;
  const int minimum = b.minpoints;
  if (b.pileway == 1) {
    THand meld;
    for (int i = all.anz; i >= 1 && meld.anz < 3; --i)
      if (all.k[i].rank == top.rank) skat_1::handaddk(meld, skat_1::removeat(all, i));
    if (meld.anz < 3) return false;
    automatic = cn::setpoints(meld);
    forced = TCard{};
    b.minpoints = std::max(0, minimum - automatic);
  }
  cn::TPlan& plan = cn::planscratch().pile;
  cn::maxplan(seat, all, forced, plan, false);
  b.minpoints = minimum;
  if (plan.count == 0 && automatic < minimum) return false;
  return all.anz - plancards(plan, 1) >= 2 || cn::planhascanasta(plan) || cn::hascanasta(seat);
}

// While the turn may not end (the minimum not reached, or a last card without a canasta):
// any card the side's melds take, the one that completes a canasta first.
bool playanylayoff(int seat, const THand& hand) {
  const central::TMeldIds ids = cn::sidemeldids(seat);
  for (const bool canastaonly : {true, false})
    for (int m = 0; m < ids.anz; ++m)
      for (int i = 1; i <= hand.anz; ++i) {
        THand sel;
        skat_1::handofone(hand.k[i], sel);
        if (!layoffallowed(sel, ids.id[m], seat)) continue;
        THand newh;
        central::k12().calegenanhand(sel, ids.id[m], newh);
        if (canastaonly && !cn::iscanasta(newh)) continue;
        postlayoff(sel, ids.id[m]);
        return true;
      }
  return false;
}

bool frozenpilekeepscards(int seat, int piled) {
  if (count(seat) - 2 + piled - 1 >= 2 || cn::hascanasta(seat)) return true;
  const int meld = cn::sidemeldbyrank(seat, cn::topdiscard().rank);
  return meld != 0 && cn::meldsize(meld) + 3 >= 7;
}

void draw(int seat) {
  const central::TCanastaBlock& b = cn::block();
  const int strength = cn::seatstrength(seat);
  const int piled = count(cn::pile);
  const bool due = cn::firstmelddue(seat);
  bool wanted = !(strength == 3 && due && piled <= 1);
  if (b.drawcount == 2)
    wanted = wanted && piled > 1 && !(strength == 2 && due && piled <= 2) && !(strength == 3 && due && piled <= 3);
  if (strength == 1 && gtool::gamerandom().real() < 0.2) wanted = false;
  const bool offered = cg().gs.pickpile2 == cn::pile && piled > 0;
  if (offered && wanted && due && !pileusable(seat)) wanted = false;
  // A frozen pile's top card is melded at once with two of the hand: cards must stay to end
  // the turn with (the rules let the pile be taken without asking).
  if (offered && wanted && b.pileway == 1 && !frozenpilekeepscards(seat, piled)) wanted = false;
  cn::block().plankind = 0;
  if (offered && (wanted || count(cn::stock) == 0)) {
    cg().postmove(central::mtpick, cn::pile, piled, nullptr, false);
  } else {
    cg().postmove(central::mtpick, cn::stock, count(cn::stock), nullptr, false);
  }
}

void meldstep(int seat) {
  central::TCanastaBlock& b = cn::block();
  const THand hand = cn::handof(seat);
  const bool due = cn::firstmelddue(seat);
  const TCard forced = b.kartenzwang;
  cn::TPlan& out = cn::planscratch().goout;
  cn::fertigzug(seat, hand, forced, out, due);
  if (out.count > 0 && forced.rank != 0 && !holdsforced(out, forced)) {
    gtool::warn("ACHTUNG! Logikfehler: Spieler " + std::to_string(seat) + " fertigzug: Zwangkarte nicht verbaut!");
    cn::clearplan(out);
  }
  if (out.count > 0 && endswithoutcanasta(out, seat)) {
    gtool::warn("ACHTUNG! Logikfehler: Spieler " + std::to_string(seat) + " fertigzug zum Beenden ohne Canasta!");
    cn::clearplan(out);
  }
  if (cn::seatstrength(seat) >= 2 && !b.planactive && out.count > 0) activate(out, kindout);
  const bool must = b.turnpoints < b.minpoints && b.drawsource != cn::stock;
  if (must && !b.planactive) {
    cn::TPlan& minimal = cn::planscratch().minimal;
    cn::minzug2(seat, hand, forced, minimal);
    if (minimal.count > 0) activate(minimal, kindminimal);
  }
  const TAnalysis a = analysehand();
  if (!must && forced.rank == 0 && !b.planactive && a.urgency > 9) {
    cn::TPlan& most = cn::planscratch().most;
    cn::maxplan(seat, hand, TCard{}, most, false);
    if (most.count > 0 && endswithoutcanasta(most, seat))
      gtool::warn("ACHTUNG! Logikfehler: Spieler " + std::to_string(seat) + " maxzug zum Beenden ohne Canasta!");
    else if (most.count > 0)
      activate(most, kindmost);
  }
  if (b.planactive && playplanstep(seat)) return;
  if (must && out.count > 0) {
    THand sel = entryhand(out, 1);
    if (sel.anz >= 3 && inhand(sel, seat) && meldallowed(sel, seat)) {
      postlayout(sel);
      return;
    }
  }
  // The forced card is due once the minimum is reached (or the side has melded before).
  if (!must && forced.rank != 0 && playforced(seat, forced)) return;
  if (hand.anz >= 2 && playcanasta(seat, a)) return;
  if (playtowardcanasta(seat, hand)) return;
  if (!central::buttonoffered(cn::ansfinished) && playanylayoff(seat, hand)) return;
  postfinished();
}

}  // namespace

void planfirstmeld() {
  central::TCanastaBlock& b = cn::block();
  const int seat = cg().gs.akspieler;
  if (b.drawsource == cn::stock || b.turnpoints >= b.minpoints || b.planactive) return;
  cn::TPlan& minimal = cn::planscratch().minimal;
  cn::minzug2(seat, cn::handof(seat), b.kartenzwang, minimal);
  if (minimal.count > 0) activate(minimal, kindminimal);
}

void aiturn() {
  central::TGameState& g = cg().gs;
  const int seat = g.akspieler;
  if (seat < 1 || seat > 6) return;
  switch (g.situation) {
    case 81: draw(seat); return;
    case 82: meldstep(seat); return;
    case 80: {
      int pos = choosediscard();
      if (cn::seatstrength(seat) == 1 && gtool::gamerandom().real() < 0.2) pos = 1 + gtool::gamerandom().below(count(seat));
      cg().postmove(central::mtcard, seat, pos, nullptr, false);
      return;
    }
    default: return;
  }
}

}  // namespace canastaki
