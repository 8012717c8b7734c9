// The Doppelkopf card choice: following by the trick chances and the evaluator; leading by
// the lead-win chance, the soloist's trump rules, the seat's strength and a few card
// selectors.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/central.h"
#include "core/gtool.h"
#include "core/skat_1.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "games/doppelkopf/doppelkopfki.h"
#include "games/trickai/trickai_pick.h"

namespace doppelkopfki {

extern std::string thecomment;

namespace {

using doppelkopf::table::block;
using trickai::rnd;
using trickai::trumpclass;

std::string thereason;

constexpr TCard kdulle{uint8_t(typen::r10), uint8_t(typen::sHearts), 0};
constexpr TCard kfox{uint8_t(typen::rAce), uint8_t(typen::sDiamonds), 0};

bool trump(TCard c) { return game().istrump(c); }

// The second Dulle takes the first and the other Dulle is still out (the surcharge the
// rules object puts on it).
bool dulledanger(TCard c) { return game().surcharge(c) > 0; }

// Trumps the soloist needs to draw the others' trumps.
int trumpsneeded() {
  if (!doppelkopf::issolo()) return 0;
  const trickai::TKnowledge& k = game().knowledge();
  int voids = 0;
  for (int j = 1; j <= 4; ++j)
    if (j != k.own && isvoid(j, trumpclass, -1)) ++voids;
  const int u = game().unseentrumps();
  if (voids >= 2) return u;
  if (voids == 1) return std::max(u - 2, u / 2 + 1);
  return u / 2;
}

// The highest unseen trump outranks the lowest own trump.
bool canbeoutranked() {
  const trickai::TKnowledge& k = game().knowledge();
  int lowown = 1 << 30, highout = -1;
  for (int i = 1; i <= k.ownhand.anz; ++i)
    if (trump(k.ownhand.k[i])) lowown = std::min(lowown, int(gtool::prlwert(k.ownhand.k[i])));
  for (int i = 1; i <= k.unseen.anz; ++i)
    if (trump(k.unseen.k[i])) highout = std::max(highout, int(gtool::prlwert(k.unseen.k[i])));
  return highout > lowown;
}

int countunseen(int rank, int cls) {
  const THand& u = game().knowledge().unseen;
  int n = 0;
  for (int i = 1; i <= u.anz; ++i) n += u.k[i].rank == rank && cardclass(u.k[i]) == cls;
  return n;
}

// The first of the candidates 1..n with the best lead-win chance (a trump counts 0), and
// that chance in `best` (-1 without candidates; position 1 then).
int bestlead(const THand& cands, int n, float& best) {
  int bestpos = 1;
  std::array<float, 13> leadwins{};
  // The chance that nobody trumps the lead, by plain class (-1 not asked yet).
  std::array<float, 5> notruffed;
  notruffed.fill(-1);
  for (int i = 1; i <= n; ++i) {
    // The chance asks nothing of the card's tag: the second copy of a card takes the first's.
    int same = 1;
    while (same < i && !cands.k[same].sameas(cands.k[i])) ++same;
    const TCard x = cands.k[i];
    float v = 0;
    if (same < i) {
      v = leadwins[size_t(same)];
    } else if (!trump(x)) {
      const int cls = cardclass(x);
      if (cls >= 1 && cls <= 4) {
        float& p = notruffed[size_t(cls)];
        if (p < 0) p = game().leadnotruffed(cls);
        v = game().probleadwins(x, p);
      } else {
        v = game().probleadwins(x);
      }
    }
    leadwins[size_t(i)] = v;
    if (v > best) {
      best = v;
      bestpos = i;
    }
  }
  return bestpos;
}

}  // namespace

const std::string& lastreason() { return thereason; }

// --- the selectors ---------------------------------------------------------------------------

int picksolotrump(const THand& cands) {
  const int kind = block().solokind;
  const bool jq = kind == doppelkopf::kBubensolo || kind == doppelkopf::kDamensolo;
  const bool suitsolo = kind >= 1 && kind <= 4;
  const bool both = kind == doppelkopf::kBubenDamensolo;
  const int trick = extra().handcomplement;
  const THand& own = game().knowledge().ownhand;
  int pos = 0, best = 0;
  for (int i = 1; i <= cands.anz; ++i) {
    const TCard x = cands.k[i];
    if (!trump(x)) continue;
    int L = 0, H = 0;
    for (int j = 1; j <= own.anz; ++j) {
      const TCard y = own.k[j];
      if (!trump(y) || y.sameas(x)) continue;
      if (gtool::mehrwertn(x, y)) ++L;
      else if (gtool::mehrwertn(y, x)) ++H;
    }
    if (!(L >= (L + H) / 3.0 || jq)) continue;
    int score = 0;
    if (x.rank == typen::r9) score = 6;
    if (x.rank == typen::rJack) score = trick <= 2 ? 10 : trick == 3 ? 9 : trick == 4 ? 8 : 7;
    if (x.rank == typen::rQueen) score = trick <= 2 ? 6 : trick == 3 ? 7 : trick == 4 ? 8 : 9;
    if (x.rank == typen::r10 || x.rank == typen::rAce) score = -50;
    if (suitsolo || both) {
      const int d = std::abs(L + (both ? 3 : 2) - H);
      score += d == 0 ? 4 : d == 1 ? 3 : d == 2 ? 2 : 0;
      if (d < 4) score += 1;
    }
    if (jq) {
      if (H - L >= 4) score += 4;
      else if (H - L == 3) score += 3;
    }
    if (score >= 0 && (pos == 0 || score >= best)) {
      best = score;
      pos = i;
    }
  }
  if (pos > 0 && jq) {
    const int h = game().outranking(cands.k[pos]);
    for (int i = 1; i <= cands.anz; ++i)
      if (trump(cands.k[i]) && game().outranking(cands.k[i]) == h) pos = i;
  }
  return pos;
}

// --- the choice ----------------------------------------------------------------------------------

TCard choosecard() {
  buildknowledge(0);
  const trickai::TKnowledge& k = game().knowledge();
  central::TDoppelkopfBlock& b = block();
  THand cands;
  game().candidates(cands);
  thecomment.clear();
  thereason.clear();
  if (cands.anz < 1) return TCard{};
  const int n = std::min<int>(cands.anz, 12);
  // Every path below chooses; a beginner's lead that no rule decides is a card at random.
  int pick = 1;
  const int st = strength();
  const int trick = extra().handcomplement;
  const bool soloist = doppelkopf::issolo() && k.own == b.soloist;

  if (k.trickcount > 0) {
    // Following: the evaluator decides.
    trickai::TChanceTable table;
    TChanceReasons reasons;
    trickchances(cands, table, reasons);
    pick = ratecards(cands, table);
    // A card that an opponent behind may ruff away while the fox is out.
    if (st == 3 && ruffrisk(cands.k[pick])) {
      for (int i = 1; i <= n; ++i) {
        if (ruffrisk(cands.k[i])) {
          table[i].special -= 25;
        } else if (trump(cands.k[i])) {
          table[i].special += 30;
          table[i].keep /= 2;
        }
      }
      const int again = ratecards(cands, table);
      if (!cands.k[again].sameas(cands.k[pick])) pick = again;
    }
    if (!doppelkopf::issolo() && table[pick].signal > 0) b.parties[k.own].marker = 1;
    thereason = std::to_string(rnd(100.0 * table[pick].chance)) + "% - " + chancereason(reasons, pick);
    return cands.k[pick];
  }

  // Leading: the best lead-win chance of a plain card.
  float best = -1;
  const int bestpos = bestlead(cands, n, best);
  // The soloist's trump lead.
  const int own = game().owntrumps(), out = game().unseentrumps(), need = trumpsneeded();
  const int solotrump = soloist ? picksolotrump(cands) : 0;
  bool trumplead = false;
  if (soloist && solotrump > 0) {
    const int kind = b.solokind;
    if ((kind >= 1 && kind <= 4) || kind == doppelkopf::kBubenDamensolo) {
      bool strong = (own >= 4 && out >= 7) || (own - 1 > need && own >= 3 && out >= 6) || (own > need && own >= 4 && out >= 7);
      if (own + 1 < need) strong = false;
      switch (trick) {
        case 1: trumplead = strong && best < 0.88f; break;
        case 2: trumplead = strong && best < 0.86f; break;
        case 3: trumplead = (best > 0.1f || strong) && best < 0.82f; break;
        case 4: trumplead = (best > 0.2f || strong) && best < 0.78f; break;
        case 5: trumplead = (best > 0.4f || strong) && best < 0.72f; break;
        case 6: trumplead = (best > 0.4f || strong) && best < 0.68f; break;
        case 7: trumplead = (best > 0.4f || strong) && best < 0.64f; break;
        default: break;
      }
      if (kind >= 1 && kind <= 4 &&
          11 * countunseen(typen::rAce, trumpclass) + 9 * countunseen(typen::r10, trumpclass) > 20)
        trumplead = false;
      if (kind == doppelkopf::kBubenDamensolo) trumplead = false;
    } else if (kind == doppelkopf::kBubensolo || kind == doppelkopf::kDamensolo) {
      trumplead = best > 0.75f && best < 0.96f && trick <= 4 && out < 2 * own;
      if (!trumplead) trumplead = own >= need && best > 0.6f && best < 1.0f && trick <= 6;
      if (best >= 0.4f && (own < need || (own <= need && own <= 1))) trumplead = false;
    }
    if (dulledanger(cands.k[solotrump])) trumplead = false;
  }
  // The lead.
  if (soloist && trumplead) {
    pick = solotrump;
  } else if ((!soloist && (best > 0.7f || (best > 0.4f && k.partnerbelieflast))) || (soloist && best > 0.7f)) {
    pick = bestpos;
  } else if (!soloist) {
    if (st >= 2) {
      pick = k.partnerbelieflast ? game().partnerlead(cands) : game().openlead(cands);
    } else {
      pick = gtool::gamerandom().below(n) + 1;
    }
  } else {
    if (!game().trumpleadfits()) {
      pick = game().pickcheapest(cands, true);
    } else if ((own < need || (own == 1 && need == 1)) && best > 0.45f && own > 0 && canbeoutranked()) {
      pick = bestpos;
    } else if (canbeoutranked()) {
      pick = game().pickcheapest(cands, true);
    } else {
      pick = game().picktrump(cands);
    }
  }
  // Waiting for the Hochzeit partner: aces of short suits first, no trump.
  if (doppelkopf::hochzeitpending() && (trick == 3 || (trick <= 2 && trump(cands.k[pick])))) {
    if (k.own != b.hochzeitplayer && feature(3)) {
      for (const int limit : {5, 4, 3})
        for (int suit = 1; suit <= 3; ++suit) {
          int count = 0, ace = 0;
          for (int i = 1; i <= n; ++i)
            if (cardclass(cands.k[i]) == suit) {
              ++count;
              if (cands.k[i].rank == typen::rAce) ace = i;
            }
          if (ace && count < limit) pick = ace;
        }
      if (trump(cands.k[pick])) pick = game().picklowest(cands);
    } else if (k.own == b.hochzeitplayer) {
      const int schmier = st == 1 ? 0 : game().pickschmier(cands);
      pick = schmier > 0 ? schmier : game().picklowest(cands);
    }
  }
  // Rule 27: the Dulle that the other one would take is not led.
  if (feature(27) && !doppelkopf::issolo() && isdulle(cands.k[pick]) && b.options.seconddulle &&
      !skat_1::contains(k.unseen, kdulle) && !(b.schweine && skat_1::contains(k.unseen, kfox)))
    pick = game().picklowest(cands);
  thereason = "Ausspiel " + std::to_string(rnd(100.0 * best)) + "%";
  return cands.k[pick];
}

}  // namespace doppelkopfki
