// The computer's turn in Rommé and Gin Rummy: one decision a call, posted as a click would
// be. In order: Gin Rummy's knock and the knocker's discard, the draw (the pile's top card
// when it lets a plan place more cards), the discard by the usefulness of each card, and the
// meld phase (the search by strength, the pressure of the table, melds held back for a whole
// hand, the first step of the chosen plan).
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/k12container.h"
#include "core/skat_1.h"
#include "platform/sys/log.h"
#include "games/romme/romme.h"
#include "games/romme/rommeki.h"
#include "games/romme/rommekistore.h"

namespace rommeki {

namespace {

using central::cg;
using typen::TCard;
using typen::THand;

central::TRommeBlock::TKi& ki() { return romme::block().ki; }
int count(int stack) { return glu::stacks()[stack].anz; }

void post(int type, int a, int b) { cg().postmove(type, a, b, nullptr, false); }
void postselection(const THand& sel) { cg().postmove(central::mtselection, 0, 0, &sel, false); }
// "Fertig": the meld phase ends, the discard follows.
void postdone() {
  postselection(THand{});
  post(central::mtbutton, 0, 0);
}

uint64_t cardbit(TCard c) {
  if (c.rank < 1 || c.rank > 14 || c.suit < 1 || c.suit > 4) return 0;
  return uint64_t{1} << (4 * (c.rank - 1) + c.suit - 1);
}

// Discards hand slot `slot`, noting the card, so that the seat never takes it back from the
// pile: seats taking each other's discards (a strong player takes every joker) could go round
// for ever, and such a round always has a seat take back a card it discarded itself.
void postdiscard(int seat, int slot) {
  if (slot >= 1 && slot <= count(seat))
    ki().discarded[size_t(seat)] |= cardbit(glu::stacks()[seat].slot[slot].card);
  post(central::mtcard, seat, slot);
}

// A beginner in 30 % of the cases, a normal player in 10 %, a strong one never.
bool atrandom(int level) {
  const int percent = level <= 1 ? 30 : level == 2 ? 10 : 0;
  return percent > 0 && gtool::gamerandom().below(100) < percent;
}

void report(const std::string& text) {
  sys::report(text);
  cg().ailog(text, "");
}

// --- the draw --------------------------------------------------------------------------------

void drawturn(int seat, int level) {
  const central::TRommeBlock& b = romme::block();
  const bool offer = romme::gin() && b.draws < 2;
  bool take = false;
  if (count(romme::pile) > 0) {
    const int top = count(romme::pile);
    TCard t = glu::stacks()[romme::pile].slot[top].card;
    const bool mine = (ki().discarded[size_t(seat)] & cardbit(t)) != 0;
    // The pile's card is taken when the best plan with it places more cards than the best
    // without; a joker always (it places one more). The searches leave the random numbers
    // alone: a random draw or a card of its own the seat never takes back decides without them.
    if (atrandom(level)) {
      const int first = gtool::gamerandom().below(100);
      take = first < gtool::gamerandom().below(100);
    } else if (romme::isjoker(t)) {
      take = true;
    } else if (!mine) {
      t.tag = uint16_t(romme::pile * 50 + top);
      take = placesmore(romme::handids(seat), t, 8, pressure());
    }
    if (mine) take = false;
  }
  if (take)
    post(central::mtpick, romme::pile, count(romme::pile));
  else if (offer)
    post(central::mtbutton, 0, 43);
  else
    post(central::mtpick, romme::talon, count(romme::talon));
}

// --- the discard -----------------------------------------------------------------------------

// The hand slot of the chosen card; a choice the rules do not allow becomes the first card
// they do, and the report says so.
int discardslot(int seat) {
  const THand allowed = romme::discardablecards();
  if (allowed.anz == 0) return 1;
  // Gin Rummy lets the card just taken from the pile go back at once; the computer keeps it
  // (two seats passing one card to and fro would never end the hand).
  THand choice;
  const central::TRommeBlock& b = romme::block();
  for (int i = 1; i <= allowed.anz; ++i)
    if (b.taken.rank == 0 || romme::cardid(seat, allowed.k[i].tag) != b.takenid) skat_1::handaddk(choice, allowed.k[i]);
  const TCard c = choosediscard(choice.anz > 0 ? choice : allowed);
  const int slot = c.tag;
  const int held = count(seat);
  if (slot >= 1 && slot <= held && glu::stacks()[seat].slot[slot].card.sameas(c) && romme::canplaycard(slot))
    return slot;
  if (slot < 1 || slot > held || !glu::stacks()[seat].slot[slot].card.sameas(c)) {
    report("Rummy Error 17: breach of the rules");
  } else if (!romme::gin() && b.taken.rank != 0) {
    int copies = 0;
    for (int i = 1; i <= held; ++i) copies += glu::stacks()[seat].slot[i].card.sameas(b.taken) ? 1 : 0;
    report("Rummy Error 18," + std::to_string(copies) + ": breach of the rules");
  }
  return allowed.k[1].tag;
}

// Gin Rummy, the knocker's discard: the allowed card that leaves the fewest points.
int knockdiscard(int seat) {
  int best = 0, bestpoints = 0;
  for (int i = 1; i <= count(seat); ++i) {
    if (!romme::gincanplaycard(i)) continue;
    const int points = romme::deadwood(mindeadwood(seat, i), true);
    if (best == 0 || points < bestpoints) {
      best = i;
      bestpoints = points;
    }
  }
  return best > 0 ? best : discardslot(seat);
}

// --- the melds -------------------------------------------------------------------------------

// The hand slot of the card (tag: its card id) not yet in `used`; a joker may be any joker
// of the hand. 0 when the hand holds none.
int slotof(int seat, TCard c, std::vector<bool>& used) {
  const typen::TSpieler& hand = glu::stacks()[seat];
  int found = 0;
  for (int i = 1; i <= hand.anz && found == 0; ++i)
    if (!used[size_t(i)] && romme::cardid(seat, i) == c.tag && hand.slot[i].card.sameas(c)) found = i;
  for (int i = 1; i <= hand.anz && found == 0; ++i)
    if (!used[size_t(i)] && romme::isjoker(c) && romme::isjoker(hand.slot[i].card)) found = i;
  if (found > 0) used[size_t(found)] = true;
  return found;
}

// Marks the plan's cards "keep" in the seat's hand: for each the first unmarked card of its
// rank and suit.
void keepplan(int seat, const TRommePlan& plan) {
  auto& marks = ki().keep[size_t(seat)];
  const typen::TSpieler& hand = glu::stacks()[seat];
  for (int k = 0; k < plan.count; ++k) {
    const THand& cards = plan.step[size_t(k)].cards;
    for (int c = 1; c <= cards.anz; ++c)
      for (int i = 1; i <= hand.anz; ++i)
        if (marks[size_t(i)] == 0 && hand.slot[i].card.sameas(cards.k[c])) {
          marks[size_t(i)] = 1;
          break;
        }
  }
}

// Strong and beginning players wait to lay out the whole hand at once when the plan places
// most of it, early in the game and with little pressure.
bool holdsback(int seat, int level, const TRommePlan& plan, int press) {
  const central::TRommeBlock& b = romme::block();
  if (romme::gin() || level == 2 || b.offers != 1) return false;
  const int v = plan.cards, held = count(seat);
  if (!(v > 5 && v < held - 1) || v == 13 || v == 14 || press >= 18 || held < 14) return false;
  return 4 - b.turns / romme::players() >= 13 - v;
}

void remark(int seat, const TRommePlan& plan) {
  const int held = count(seat);
  if ((plan.count == 1 || held >= 13) && plan.cards == held - 1)
    romme::comment(held < 13 ? 2 : 1);
  else if (!romme::hasmeld(seat))
    romme::comment(3);
}

// The step's cards as a selection of hand slots; false when a card has no place in the hand.
bool stepselection(int seat, const TPlanStep& step, THand& sel) {
  std::vector<bool> used(size_t(count(seat)) + 1, false);
  sel = THand{};
  for (int k = 1; k <= step.cards.anz; ++k) {
    const int slot = slotof(seat, step.cards.k[k], used);
    if (slot == 0) {
      report("Fehler 1: play zeroindex at spi" + std::to_string(seat) + ".sel" + std::to_string(k));
      return false;
    }
    TCard c = glu::stacks()[seat].slot[slot].card;
    c.tag = uint16_t(slot);
    skat_1::handaddk(sel, c);
  }
  return true;
}

// Would the rules take the step as the seat's next move? The search works on its own
// copies; the rules lay a selection out in their own order.
bool stepfits(int seat, const TPlanStep& step) {
  THand sel;
  if (!stepselection(seat, step, sel)) return true;  // reported when it is played
  if (step.kind == 1) {
    const typen::TSpieler& table = glu::stacks()[romme::table];
    if (step.slot < 1 || step.slot > table.anz) return false;
    return central::k12().canlayoff(sel, table.slot[step.slot].pos.meldid);
  }
  return romme::canmeld(romme::arrangeselection(sel), seat, false, false) &&
         romme::leavesdiscard(romme::handids(seat), romme::idsof(seat, sel));
}

// The plan starts with the step, or with the step and a joker the chosen plan gave back.
bool startswith(const TRommePlan& a, const TPlanStep& b) {
  const TPlanStep& f = a.step[0];
  if (f.kind != b.kind || f.meld != b.meld || f.slot != b.slot) return false;
  for (int k = 1; k <= b.cards.anz; ++k)
    if (!skat_1::containsexact(f.cards, b.cards.k[k])) return false;
  return true;
}

// The plan to follow among those whose first step the rules take.
std::optional<TRommePlan> fittingplan(int seat, TSearch& s) {
  while (!s.plans.empty()) {
    std::optional<TRommePlan> plan = chooseplan(s, count(seat));
    if (!plan || stepfits(seat, plan->step[0])) return plan;
    const TPlanStep first = plan->step[0];
    if (std::erase_if(s.plans, [&](const TRommePlan& p) { return startswith(p, first); }) == 0) s.plans.clear();
  }
  return std::nullopt;
}

// Posts the plan's first step: a lay-off (the card selected, then the meld clicked) or a new
// meld (its cards selected, then "Auslegen"). A card without its place in the hand is not
// played: the meld phase ends.
void playstep(int seat, const TPlanStep& step) {
  THand sel;
  if (!stepselection(seat, step, sel)) return postdone();
  postselection(sel);
  if (step.kind == 1)
    post(central::mtpick, romme::table, step.slot);
  else
    post(central::mtbutton, 0, 79);
}

// Gin Rummy, the knocker after its discard: the next meld of the hand's best melds, so that
// what stays in hand is its least deadwood.
void knockermelds(int seat) {
  const THand hand = romme::handof(seat);
  const THand left = mindeadwoodof(hand);
  THand melded;
  for (int i = 1; i <= hand.anz; ++i)
    if (!skat_1::containsexact(left, hand.k[i])) skat_1::handaddk(melded, hand.k[i]);
  const int n = melded.anz;
  for (uint32_t mask = 1; n >= 3 && n <= 20 && mask < (1u << n); mask += 2) {
    if (__builtin_popcount(mask) < 3) continue;
    THand meld, rest;
    for (int k = 0; k < n; ++k) skat_1::handaddk((mask >> k) & 1 ? meld : rest, melded.k[k + 1]);
    if (!romme::canmeld(romme::arrangeselection(meld), seat, false, true)) continue;
    if (mindeadwoodof(rest).anz != 0) continue;
    postselection(meld);
    return post(central::mtbutton, 0, 79);
  }
  postdone();
}

void meldphase(int seat, int level) {
  central::TRommeBlock& b = romme::block();
  if (romme::gin() && b.knocked && !b.knockanswered && seat == b.knocker) return knockermelds(seat);
  const THand hand = romme::handids(seat);
  // The search, the choice of the plan and the hold-back all read the table as it stands at
  // this offer. (The search once read the value the previous decision had left, 0 after any
  // offer but a turn's first: a strong seat then never found a lay-off of its joker, the
  // others could not go out either, and the hand went on for ever.)
  const int now = pressure();
  TSearch s = level >= 3   ? startsearch(hand, 8, now)
              : level == 2 ? startsearch(hand, 3, now)
                           : simplesearch(hand, now);
  const int planned = int(s.plans.size());
  if (!romme::gin() && planned > 0 && ((level <= 1 && planned <= 8) || (level == 2 && planned <= 4)) &&
      atrandom(level))
    s.plans.clear();
  const bool first = b.offers == 1;
  std::optional<TRommePlan> plan;
  if (!s.plans.empty()) plan = fittingplan(seat, s);
  ki().keep[size_t(seat)].fill(0);
  if (plan && first && holdsback(seat, level, *plan, now)) {
    keepplan(seat, *plan);
    plan.reset();
  }
  if (plan) remark(seat, *plan);
  if (!plan) return postdone();
  playstep(seat, plan->step[0]);
}

// Do two cards and a third of (suit, rank) make a meld in meld order? The answer depends on
// the three faces and on the rules alone (the run and sort orders, around the corner,
// duplicate suits): the answers are kept in the store while those stay as they are, for a
// discard asks the same questions hundreds of times. One memo serves one discard's questions.
class TMeldMemo {
 public:
  TMeldMemo(int seat, TSearchStore& store) : answers_(store.melds), seat_(seat), three_(store.three) {
    const central::TRommeBlock& r = romme::block();
    uint64_t rules = 1469598103934665603ull;
    const auto mix = [&rules](int64_t v) { rules = (rules ^ uint64_t(v)) * 1099511628211ull; };
    mix(r.ginrummy);
    mix(r.corner);
    mix(r.dupsuits);
    for (int s = 0; s < 5; ++s)
      for (int k = 0; k < 15; ++k) {
        mix(r.runweight[size_t(s)][size_t(k)]);
        mix(r.sortweight[size_t(s)][size_t(k)]);
      }
    if (answers_.known.empty()) answers_.known.assign(size_t(75 * 75 * 14 * 5), -1);
    if (answers_.rules != rules) {
      // Only the answers found are forgotten (the table is large, the answers few).
      for (const uint32_t at : answers_.found) answers_.known[at] = -1;
      answers_.found.clear();
      answers_.rules = rules;
    }
  }

  bool makesmeld(TCard a, TCard b, int suit, int rank) const {
    const auto face = [](TCard c) { return c.rank * 5 + c.suit; };
    if (a.rank > 14 || a.suit > 4 || b.rank > 14 || b.suit > 4 || suit < 0 || suit > 4 || rank < 1 || rank > 13)
      return asked(a, b, suit, rank);
    int8_t& k = answers_.known[size_t(((face(a) * 75 + face(b)) * 14 + rank) * 5 + suit)];
    if (k < 0) {
      k = asked(a, b, suit, rank) ? 1 : 0;
      answers_.found.push_back(uint32_t(&k - answers_.known.data()));
    }
    return k != 0;
  }

 private:
  // The three cards in meld order are asked in one card set made once for every question
  // (a card set is large; the question reads its three cards).
  bool asked(TCard a, TCard b, int suit, int rank) const {
    TCard v[3] = {a, b, TCard{uint8_t(rank), uint8_t(suit), 0}};
    romme::arrangecards(v, 3);
    for (int i = 0; i < 3; ++i) three_.k[i + 1] = v[i];
    three_.anz = 3;
    return romme::canmeld(three_, seat_, false, true);
  }
  TSearchStore::TMeldAnswers& answers_;
  int seat_;
  THand& three_;  // the store's, only its first three places used
};

}  // namespace

int strength(int seat) { return std::clamp(int(romme::gs().seatopt[seat][central::optstrength]), 1, 3); }

int pressure() {
  const int n = romme::players();
  int p = 0, cards = 0;
  for (int s = 1; s <= n; ++s) {
    const int held = count(s);
    cards += held;
    if (held <= 6) ++p;
    if (held == 2) ++p;
    if (held == 3 || held == 1) p += 9;
  }
  p += int(std::nearbyint(double(romme::block().turns) / double(n) * 3.0));
  const int perseat = int(std::nearbyint(double(cards) / double(n)));
  for (const int threshold : {12, 11, 10})
    if (perseat <= threshold) p += 2;
  return p;
}

int mostcards(const TSearch& s) {
  int most = 0;
  for (const TRommePlan& p : s.plans) most = std::max(most, int(p.cards));
  return most;
}

std::vector<double> discardscores(const THand& cards) {
  const central::TRommeBlock& b = romme::block();
  const int seat = romme::gs().akspieler;
  const bool dup = b.dupsuits != 0;
  const auto& marks = b.ki.keep[size_t(std::clamp(seat, 0, 6))];
  const auto kept = [&](const TCard& c) { return c.tag >= 1 && c.tag <= typen::maxslots && marks[c.tag] != 0; };
  // The seat's melds on the table are two complete groups of four.
  int groups = 0, melds = 0;
  const central::Tk12Container& table = central::k12();
  for (int m = 1; m <= central::maxmelds; ++m) {
    if (table.melds[m].anz == 0 || table.melds[m].owner != seat) continue;
    ++melds;
    THand h;
    table.meldtohand(m, h);
    groups += h.anz == 4 && romme::isgroup(h) ? 1 : 0;
  }
  const bool twofours = !dup && melds == 2 && groups == 2;
  const romme::TUnseen unseen = romme::unseenby(seat);
  const TMeldMemo memo(seat, romme::block().kistore);
  // Adds the chance of card (suit, rank) when it makes a meld of three with a and b.
  const auto third = [&](double& u, TCard a, TCard c, int suit, int rank, bool jokerused) {
    if (rank < 1 || rank > 13) return;
    if (memo.makesmeld(a, c, suit, rank)) u += romme::cardchance(unseen, suit, rank, 0, jokerused, 0);
  };
  std::vector<double> score(size_t(cards.anz), 0.0);
  bool jokermet = false;
  TCard joker{};
  for (int i = 1; i <= cards.anz; ++i) {
    const TCard c = cards.k[i];
    double u = 0;
    if (kept(c)) {
      u = 1;
    } else {
      for (int j = 1; j <= cards.anz; ++j) {
        const TCard d = cards.k[j];
        if (j == i || kept(d)) continue;
        if (romme::isjoker(d) || romme::isjoker(c)) {
          jokermet = true;
          joker = romme::isjoker(d) ? d : c;
        }
        const bool jokers = romme::isjoker(c) || romme::isjoker(d);
        if (c.rank == d.rank && !(romme::isjoker(c) && romme::isjoker(d))) {
          if (dup)
            u += romme::cardchance(unseen, 0, c.rank, 0, jokers, 0);
          else if (c.suit != d.suit)
            u += romme::cardchance(unseen, 0, c.rank, c.suit, jokers, d.suit);
        }
        if (twofours) u = 0;
        if (jokers) continue;
        if (c.suit == d.suit) {
          // The runs of three the two cards start: above, below or between them.
          std::array<int, 4> ranks{};
          int n = 0;
          for (const int r : {romme::above(c.rank), romme::below(c.rank), romme::above(d.rank), romme::below(d.rank)})
            if (r != c.rank && r != d.rank && std::find(ranks.begin(), ranks.begin() + n, r) == ranks.begin() + n)
              ranks[size_t(n++)] = r;
          for (int k = 0; k < n; ++k) third(u, c, d, c.suit, ranks[size_t(k)], false);
        } else if (jokermet) {
          // The runs of three of c with the joker met.
          const int below = romme::below(c.rank), above = romme::above(c.rank);
          for (const int r : {romme::below(below), below, above, romme::above(above)})
            if (r != c.rank) third(u, c, joker, c.suit, r, true);
        }
      }
    }
    for (int e = 1; e < i; ++e)
      if (cards.k[e].sameas(c)) u = 0;
    if (romme::isjoker(c)) u += 0.5;
    score[size_t(i - 1)] = u;
  }
  return score;
}

TCard choosediscard(const THand& cards) {
  if (cards.anz == 0) return TCard{};
  const int level = strength(romme::gs().akspieler);
  const std::vector<double> score = discardscores(cards);
  int best = 1;
  double low = 1.0;
  for (int i = 1; i <= cards.anz; ++i) {
    const double u = score[size_t(i - 1)];
    if (u < low || (u == low && romme::cardpoints(cards.k[i]) >= romme::cardpoints(cards.k[best]))) {
      best = i;
      low = u;
    }
  }
  if (atrandom(level)) best = 1 + gtool::gamerandom().below(cards.anz);
  return cards.k[best];
}

void observemove(int, int, int) { ++ki().taken; }

// The computer player's move for a seat whose time ran out on a meld question. A Gin Rummy
// knocker whose own lay-out leaves more deadwood than the knock allows, with no meld of the
// hand to bring it down, takes the lay-out back first: the rules refuse the end of the turn
// until then, and the computer lays out anew from the whole hand.
void standin() {
  const central::TRommeBlock& b = romme::block();
  const int seat = romme::gs().akspieler;
  if (romme::gin() && b.knocked && seat == b.knocker && !b.knockanswered && romme::cantakeback() &&
      central::buttonoffered(83) && romme::deadwood(mindeadwood(seat, 0), true) > b.knocklimit)
    return post(central::mtbutton, 0, 83);
  aiturn();
}

void aiturn() {
  central::TGameState& g = romme::gs();
  central::TRommeBlock& b = romme::block();
  const int seat = g.akspieler;
  if (g.phase != central::kPhasePlay || g.pending != 2 || seat < 1 || seat > romme::players()) return;
  const int level = strength(seat);
  // A move the rules refused leaves the question open: the seat ends its meld phase, draws
  // from the talon or discards its first allowed card instead of asking again.
  const bool again = ki().postedat == ki().taken;
  ki().postedat = ki().taken;
  if (again) {
    ++ki().refused;
    cg().ailog("Romm\xe9: Zug abgewiesen, Frage " + std::to_string(g.situation), "");
  }
  switch (g.substep) {
    case 1:
      if (!again) return drawturn(seat, level);
      if (romme::gin() && b.draws < 2) return post(central::mtbutton, 0, 43);
      return post(central::mtpick, romme::talon, count(romme::talon));
    case 3:
      if (romme::gin() && !b.knocked) {
        // Gin Rummy knocks as soon as it may; otherwise it discards.
        if (!again && romme::canknock()) return post(central::mtbutton, 0, 71);
        return postdiscard(seat, discardslot(seat));
      }
      if (again) return postdone();
      return meldphase(seat, level);
    case 6: return postdiscard(seat, discardslot(seat));
    case 9: return postdiscard(seat, knockdiscard(seat));
    default: return;
  }
}

}  // namespace rommeki
