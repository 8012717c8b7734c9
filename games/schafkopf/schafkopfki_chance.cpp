// The Schafkopf trick chances: for every card the seat to move may play, the chance that the
// trick ends where the seat wants it, what the trick is worth and what the card costs.
#include <algorithm>

#include "core/gtool.h"
#include "core/skat_1.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"
#include "games/schafkopf/schafkopfki_knowledge.h"
#include "games/schafkopf/schafkopfki_play.h"
#include "games/trickai/trickai_prob.h"

namespace schafkopfki {

namespace {

using schafkopf::table::block;
using trickai::trumpclass;

constexpr int seats = 4;

bool trump(TCard c) { return cardclass(c) == trumpclass; }

// One candidate's situation.
struct Play {
  int s = 0;       // the seat to move
  int w = 0;       // cards already in the trick
  int v = 0;       // the winner of the trick with the candidate
  TCard l;         // its winning card
  TCard m;         // the led card (the candidate when it leads)
  int A = 0, B = 0;
  int leader = 0;
};

// The chance that seat a, still to play, cannot beat the trick. The last seat of a trick
// with two cards compares with the winning card at strength 2 and 3, all others with the led
// card.
float cannotbeat(const Play& p, int a) {
  const bool mt = trump(p.m);
  const bool lt = trump(p.l);
  if (mt && lt) return 1 - game().probhigher(a, p.l);
  if (!mt && lt) return 1 - game().probnone(a, cardclass(p.m)) * game().probhigher(a, p.l);
  if (mt) return 0;
  const TCard r = a == p.A && p.w == 2 && strength() >= 2 ? p.l : p.m;
  return (1 - game().probvoidbuthas(a, cardclass(p.m), trumpclass)) * (1 - game().probhigher(a, r));
}

// The chance in every contract but Bettel and Ramsch, before the noise.
float normalchance(const Play& p, std::string& why) {
  const trickai::TKnowledge& k = game().knowledge();
  const bool lone = k.lone;
  const int declarer = lonedeclarer();
  const bool havepartner = lone ? p.s != declarer : k.partnerbelief != 0;
  auto surely = [&](int a) {
    if (lone) return arepartners(a, p.s, p.s);
    return a == p.s || (havepartner && a == k.partnertable);
  };
  auto likely = [&](int a) {
    if (lone) return arepartners(a, p.s, p.s);
    return a == p.s || (havepartner && (a == k.partnertable || a == k.partnerbelief));
  };
  const bool lastflag = k.partnertablelast || k.partnerbelieflast;
  float chance = 0;
  switch (p.w) {
    case 3:
      chance = surely(p.v) ? 1.0f : likely(p.v) ? 0.9f : 0.0f;
      why = chance > 0 ? "den nehm ich / meine Partei" : "den nehm nicht ich, evt. Gegenpartei";
      break;
    case 2:
      if (likely(p.v) && likely(p.A)) {
        const bool sure = surely(p.v) && surely(p.A);
        chance = sure ? 1.0f : 0.9f;
        why = sure ? "winner und letzter sind partei" : "letzter ist partei und gewinnt";
      } else if (likely(p.v)) {
        chance = cannotbeat(p, p.A);
        why = "letzter ist nicht partei, kanner er überbieten?";
      } else if (likely(p.A)) {
        chance = 1 - cannotbeat(p, p.A);
        if (!surely(p.A)) chance *= 0.9f;
        why = "nächster ist partei: wkt, letzter freund nimmt";
      } else {
        chance = 0;
        why = "Winner = Feind, letzter = Feind";
      }
      break;
    case 1:
      if (likely(p.leader)) {
        if (lone) {
          const bool bfriend = arepartners(p.B, p.s, p.s);
          const int F = bfriend ? p.B : p.A;
          const int L = bfriend ? p.A : p.B;
          chance = F == p.B ? 1 - (1 - cannotbeat(p, L)) * cannotbeat(p, F) : 1 - (1 - cannotbeat(p, L));
          why = "wkt, dass von letzten beiden nicht der Solospieler kriegt";
        } else {
          chance = cannotbeat(p, p.A) * cannotbeat(p, p.B);
          why = "wkt, dass letzte beiden gegner nicht überbieten, 1 ist Kumpel";
        }
      } else if ((p.v == p.s && !havepartner) || (lone && p.s == declarer && p.v == p.s)) {
        chance = cannotbeat(p, p.A) * cannotbeat(p, p.B);
        why = "wkt, dass letzte beiden gegner nicht überbieten ohne Kumpel";
      } else if (!havepartner) {
        chance = 0;
        why = "Kein Kumpel!";
      } else if (lone) {
        if (likely(p.v)) {
          chance = 1;
          why = "Nur noch Kumpel: Sicher";
        } else {
          chance = 1 - cannotbeat(p, p.A) * cannotbeat(p, p.B);
          why = "Wkt, dass Kumpel den Solosp. überbietet";
        }
      } else {
        // The partner and the opponent among the two still to play; with both or neither on
        // the own side the later seat takes the role.
        int P = 0, O = 0;
        const bool a = likely(p.A), b = likely(p.B);
        if (a != b) {
          P = a ? p.A : p.B;
          O = a ? p.B : p.A;
        } else if (a) {
          P = p.B;
        } else {
          O = p.B;
        }
        const float pb = P ? 1 - cannotbeat(p, P) : 0.0f;
        const float ob = O ? 1 - cannotbeat(p, O) : 0.0f;
        if ((1 - pb) * (1 - ob) <= 0.6f) {
          if (pb > 0.8f && ob < 0.5f) {
            chance = lastflag ? 0.85f : 0.6f;
            why = "wkt, dass von beiden freund sicher durchbringt";
          } else {
            if (ob > 0.8f && pb < 0.5f) chance = lastflag ? 0.3f : 0.15f;
            why = "ich glaub, dass von beiden feind sicher durchbringt";
          }
        } else if (likely(p.v)) {
          chance = (1 - pb) * (1 - ob);
          if (!lastflag) chance *= 0.7f;
        }
      }
      break;
    default: break;
  }
  return chance;
}

// No card of the four plain suits (Ramsch); 0 in a Bettel.
float noplain(int a) {
  if (block().contract.kind != schafkopf::kRamsch) return 0;
  float t = 1;
  for (int suit = 1; suit <= 4; ++suit) t *= game().probnone(a, suit);
  return t;
}

// Seat a is not forced over card x: it holds a lower one or no higher one (or, in a Ramsch,
// it may still have to trump).
float staysunder(int a, TCard x, bool countplain) {
  float u = 1 - (1 - game().problower(a, x)) * game().probhigher(a, x);
  if (countplain && !trump(x)) u *= 1 - noplain(a);
  return u;
}

// Bettel and Ramsch: the chance that the own seat takes the trick (Ramsch, the Bettel player)
// or that the Bettel player does not (a defender).
float bettelchance(const Play& p, TCard c, std::string& why) {
  const int d = block().declarer;
  const bool ramsch = block().contract.kind == schafkopf::kRamsch;
  if (ramsch || p.s == d) {
    switch (p.w) {
      case 3:
        why = p.v == p.s ? "100 Chance" : "0 Chance";
        return p.v == p.s ? 1.0f : 0.0f;
      case 2:
      case 1: {
        if (p.v != p.s) {
          why = "0 Chance";
          return 0;
        }
        const bool samesuit = cardclass(p.l) == cardclass(p.m);
        float chance = 1;
        for (const int a : {p.A, p.B}) {
          if (a == p.B && p.w == 2) break;
          if (samesuit)
            chance *= staysunder(a, p.l, true);
          else
            chance *= 1 - noplain(a) * (1 - game().problower(a, p.l));
        }
        why = samesuit ? (p.w == 2 ? "wkt dass letzter NICHT nehmen muss" : "wkt dass von letzten beiden KEINER nehmen muss")
                       : (p.w == 2 ? "wkt dass letzter nur höhere trümpfe hat"
                                   : "wkt dass einer von letzten nur höhere trümpfe hat");
        return chance;
      }
      default: {
        float chance = 1;
        for (int n = 1; n <= 3; ++n) chance *= staysunder(schafkopf::seatafter(p.s, n), c, true);
        why = "wkt dass NIEMAND anderes muss";
        return chance;
      }
    }
  }
  auto U = [&](int a) { return staysunder(a, p.m, true); };
  switch (p.w) {
    case 3:
      why = p.v == d ? "0 Chance" : "100 Chance";
      return p.v == d ? 0.0f : 1.0f;
    case 2:
      if (p.A == d) return U(d);
      if (p.v == d) {
        why = "letzter muss nicht nehmen, so dass bettler kriegt";
        return 1 - U(p.A);
      }
      why = "jemand ist schon über bettler";
      return 1;
    case 1:
      if (p.A == d || p.B == d) {
        why = "1- bettler muss UND 2- mitspieler nicht muss";
        return 1 - (1 - U(d)) * U(p.A == d ? p.B : p.A);
      }
      if (p.v == d) {
        why = "beide können drunter bleiben";
        return 1 - U(p.A) * U(p.B);
      }
      why = "jemand ist schon über bettler";
      return 1;
    default:
      why = "chance, bettler zu zwingen";
      return U(d);
  }
}

}  // namespace

void trickchances(const THand& cands, trickai::TChanceTable& table) {
  const trickai::TKnowledge& k = game().knowledge();
  const THand& trick = block().trick;
  const bool bettelramsch = schafkopf::isbettelorramsch();
  const bool ramsch = block().contract.kind == schafkopf::kRamsch;
  const int st = strength();
  Play p;
  p.s = k.own;
  p.w = k.trickcount;
  p.A = schafkopf::seatafter(p.s, 1);
  p.B = schafkopf::seatafter(p.A, 1);
  const float avg = p.w < 3 ? game().avgunseenpoints() : 0.0f;
  int unseentrumps = 0;
  for (int i = 1; i <= k.unseen.anz; ++i) unseentrumps += trump(k.unseen.k[i]);
  // The seat that wins the trick so far.
  const int before = schafkopf::trickwinner(trick);

  for (int i = 1; i <= cands.anz && i <= 12; ++i) {
    trickai::TTrickChance& r = table[i];
    r = trickai::TTrickChance{};
    TCard c = cands.k[i];
    c.tag = uint16_t(p.s);
    THand after = trick;
    skat_1::handaddk(after, c);
    p.v = schafkopf::trickwinner(after);
    p.l = schafkopf::trickbestcard(after);
    p.m = trick.anz > 0 ? trick.k[1] : c;
    p.leader = trick.anz > 0 ? trick.k[1].tag : p.s;

    std::string why;
    if (bettelramsch) {
      r.chance = std::clamp(bettelchance(p, c, why), 0.0f, 1.0f);
    } else {
      float chance = normalchance(p, why);
      if (st == 2) chance = float(chance - 0.1 + 0.2 * gtool::gamerandom().real());
      if (st == 1) chance = float(chance - 0.15 + 0.3 * gtool::gamerandom().real());
      r.chance = std::clamp(chance, 0.0f, 1.0f);
    }
    r.reason = why.substr(0, 50);
    r.trickvalue = float(schafkopf::handpoints(after)) + float((3 - p.w) * double(avg) * 0.85);

    if (trump(cands.k[i])) {
      const int h = game().unseenhigher(cands.k[i], false);
      float keep = float(trickai::keepbase(h));
      if (!bettelramsch && levelfeature(12)) {
        if (unseentrumps == 0) {
          keep = 0;
        } else {
          if ((p.w > 0 && trump(p.m)) || (p.w == 0 && h == 0)) {
            const int tocome = 3 - p.w;
            if (unseentrumps < tocome)
              keep = 0;
            else if (unseentrumps == tocome)
              keep /= 2;
          }
          keep += float(gtool::prlwert(cands.k[i])) * 0.01f;
        }
      }
      if (!bettelramsch && before != 0 && arepartners(before, p.s, p.s) && r.chance > 0.85f) keep *= 3;
      if (bettelramsch && !ramsch) keep = 0;
      r.keep = keep;
    }
    if (!bettelramsch && k.unseen.anz > 0) r.lowerpoints = game().lowerpoints(cands.k[i]);
  }
}

}  // namespace schafkopfki
