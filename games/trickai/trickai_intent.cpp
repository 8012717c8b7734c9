// The shared steps of the intention update: the expected winner of a trick and the
// estimates that the belief scores give.
#include "games/trickai/trickai_intent.h"

#include "core/skat_1.h"
#include "games/trickai/trickai_prob.h"

namespace trickai {

// Turns each played card into belief scores about who plays with whom, and the scores into guessed
// parties. updateintentions drives a step: it refreshes the estimates, builds the mover's
// knowledge, hands the lookahead with the expected winner to the game's judge, clamps the scores
// and derives new estimates. scoregift adds the score for a card given to the expected winner. The
// shared state is the party rows and the game's snapshot, which each build call refills, so a
// lookahead has to be taken before a build for another seat.
void scoregift(TPartyRows& rows, const TTrickGame& game, const std::function<void(int seat)>& build, int a, TCard c,
               TCard led, const TExpected& e, const std::function<bool(int viewer)>& counts) {
  for (int v = 0; v <= rows.players(); ++v) {
    // A row that does not count the gift builds no knowledge for it.
    if (!counts(v)) continue;
    // The public row 0 has no seat of its own, so the giver's knowledge stands in. The chance
    // below reads the snapshot filled here.
    build(v == 0 ? a : v);
    const float f = game.probfewerpointsin(a, c, game.cardclass(led));
    rows.cell(v, a, e.seat) += probweight(f * e.chance);
  }
}

// position counts the cards on the table, the new one included: at 2 two seats are still to play,
// at 3 one. Other positions give w0 for certain, as for a full trick of four.
TExpected expectedwinner(const TRules& rules, const TKnowledge& k, int position, TCard W, TCard L, int w0,
                         int s1, int s2) {
  TExpected e;
  const int led = rules.cardclass(L);
  if (position == 2) {
    const float h1 = probhigher(rules, k, s1, W);
    const float h2 = probhigher(rules, k, s2, W);
    float x, y, z;
    if (rules.cardclass(W) == trumpclass) {
      x = (1 - h1) * (1 - h2);
      y = h1;
      z = h2;
    } else {
      const float r1 = probvoidbuthas(rules, k, s1, led, trumpclass);
      const float r2 = probvoidbuthas(rules, k, s2, led, trumpclass);
      // The current winner holds if neither seat trumps in nor goes higher, taken as independent:
      // r1 = 0.1, h1 = 0.2, r2 = 0, h2 = 0.25 give 0.9 * 0.8 * 0.75 = 0.54, so w0 stays.
      x = (1 - r1) * (1 - h1) * (1 - r2) * (1 - h2);
      y = 1 - (1 - r1) * (1 - h1);
      z = 1 - (1 - r2) * (1 - h2);
    }
    e.x = x;
    if (x > 0.5f) {
      e.seat = w0;
      e.chance = x;
    } else if (y > 0.5f) {
      // y and z do not exclude each other, and the earlier seat is asked first: over a trump, h1 =
      // 0.6 and h2 = 0.7 name s1.
      e.seat = s1;
      e.chance = y;
    } else if (z > 0.5f) {
      e.seat = s2;
      e.chance = z;
    } else {
      // Nobody passes one half, as with h1 = h2 = 0.4 over a trump (x = 0.36). Chance 0 takes the
      // weight out of the product in scoregift.
      e.seat = w0;
      e.chance = 0;
    }
  } else if (position == 3) {
    float x;
    // The trick is already trumped, so the last seat must be void in the led class and also hold a
    // higher card.
    if (rules.cardclass(W) != led)
      x = probnone(rules, k, s1, led) * probhigher(rules, k, s1, W);
    else
      x = 1 - (1 - probhigher(rules, k, s1, W)) * (1 - probvoidbuthas(rules, k, s1, led, trumpclass));
    // Here x is the chance that the last seat takes the trick; at position 2 it is the chance that
    // w0 keeps it.
    e.x = x;
    if (x > 0.5f) {
      e.seat = s1;
      e.chance = x;
    } else {
      e.seat = w0;
      e.chance = 1 - x;
    }
  } else {
    e.seat = w0;
    e.chance = 1;
    e.x = 1;
  }
  return e;
}

TLookahead lookahead(const TRules& rules, const TKnowledge& k, const THand& before, TCard c, int a, int players,
                     const std::function<int(const THand& trick, TCard& card)>& winner) {
  TLookahead t;
  t.after = before;
  // c is a copy, so the caller's card keeps its tag. The seat must be on it before it joins the
  // trick, since the winner is read from the tags.
  c.tag = uint16_t(a);
  skat_1::handaddk(t.after, c);
  t.led = t.after.k[1];
  TCard W;
  t.winner = winner(t.after, W);
  const int s1 = a % players + 1;
  const int s2 = s1 % players + 1;
  t.expected = expectedwinner(rules, k, t.after.anz, W, t.led, t.winner, s1, s2);
  return t;
}

TLookahead lookahead(const TTrickGame& game, const THand& before, TCard c, int a) {
  return lookahead(game, game.knowledge(), before, c, a, game.players(),
                   [&game](const THand& trick, TCard& card) { return game.trickwinner(trick, card); });
}

void updateintentions(TPartyRows& rows, const TTrickGame& game, const std::function<void(int seat)>& build,
                      const THand& before, TCard c, int a, const std::function<void(const TLookahead&)>& judge,
                      const std::function<bool()>& update) {
  refreshestimates(rows);
  // A lead has no trick to judge yet, but the clamping and the estimates still run.
  if (before.anz >= 1 && before.anz <= 3) {
    build(a);
    judge(lookahead(game, before, c, a));
  }
  clampbeliefs(rows);
  // An empty update means yes; it is tested first because calling an empty std::function throws.
  if (!update || update()) updateestimates(rows);
}

void refreshestimates(TPartyRows& rows) {
  // Mind the argument order: evt takes the seat first, setestimate the viewer.
  for (int v = 0; v <= rows.players(); ++v)
    for (int n = 1; n <= rows.players(); ++n) rows.setestimate(v, n, rows.evt(n, v));
}

namespace {

bool knownparty(int code) { return code == partyre || code == partykontra; }

}  // namespace

void clampbeliefs(TPartyRows& rows) {
  const int n = rows.players();
  for (int b = 1; b <= n; ++b)
    for (int s = 1; s <= n; ++s) {
      const int pb = rows.entry(0, b);
      const int ps = rows.entry(0, s);
      // Only a pair whose parties are both public is corrected: partners keep no negative score,
      // opponents no positive one.
      if (!knownparty(pb) || !knownparty(ps)) continue;
      for (int v = 1; v <= n; ++v)
        for (int32_t* c : {&rows.cell(v, b, s), &rows.cell(v, s, b)}) {
          if (pb == ps && *c < 0) *c = 0;
          if (pb != ps && *c > 0) *c = 0;
        }
    }
}

void updateestimates(TPartyRows& rows) {
  const int n = rows.players();
  // Negative, so it cannot be mistaken for a seat, and the swaps below never push it out.
  constexpr int known = -1;  // a slot taken by a seat whose party the viewer knows
  for (int v = 1; v <= n; ++v) {
    const int p = rows.evt(v, v);
    const int q = p == partyre ? partykontra : partyre;
    int partners[8] = {}, opponents[8] = {};
    int pc = 0, oc = 0;
    // The seats the viewer knows.
    for (int s = 1; s <= n; ++s) {
      if (s == v) continue;
      if (rows.entry(v, s) == p) partners[++pc] = known;
      if (rows.entry(v, s) == q) opponents[++oc] = known;
    }
    // The others, by their summed scores. A seat the viewer knows already stands in the
    // lists above.
    for (int b = 1; b <= n; ++b) {
      if (b == v || rows.entry(0, b) != partyunknown || rows.entry(v, b) != partyunknown) continue;
      // What b does towards the viewer weighs 3.5 times. With scores 10 towards the viewer, 6
      // towards a partner and 4 towards an opponent the sum is 35 + 6 - 4 = 37.
      int32_t sum = rnd(3.5 * double(rows.cell(v, b, v)));
      for (int s = 1; s <= n; ++s)
        if (s != v && s != b) sum += rows.evt(s, v) == p ? rows.cell(v, b, s) : -rows.cell(v, b, s);
      rows.score(v, b) = sum;
      // A new guess needs more than 40 either way, a standing one only the right sign: the 37
      // above keeps a guess but starts none.
      const int32_t threshold = rows.estimate(v, b) == partyunknown ? 40 : 0;
      if (sum > threshold) {
        // A partner; there is room for one.
        ++pc;
        if (pc == 1) {
          partners[1] = b;
          rows.setestimate(v, b, p);
        } else {
          const int x = partners[pc - 1];
          // Only a weaker guess gives way. A seat that loses here keeps an older estimate until
          // the count at the end.
          if (x != known && sum > rows.score(v, x)) {
            rows.setestimate(v, x, partyunknown);
            partners[pc - 1] = b;
            rows.setestimate(v, b, p);
          }
          --pc;
        }
      } else if (sum < -threshold) {
        // An opponent; there is room for two.
        ++oc;
        if (oc <= 2) {
          opponents[oc] = b;
          rows.setestimate(v, b, q);
        } else {
          for (int j = 1; j < oc; ++j) {
            const int x = opponents[j];
            // The lower sum is the surer opponent: -55 replaces a guess at -50, not one at -60.
            if (x != known && rows.score(v, x) > sum) {
              rows.setestimate(v, x, partyunknown);
              opponents[j] = b;
              rows.setestimate(v, b, q);
              break;
            }
          }
          --oc;
        }
      }
    }
    // Too many partners or opponents: the least sure guess goes.
    int guessp = 0, guesso = 0, countp = 0, counto = 0;
    for (int s = 1; s <= n; ++s) {
      if (s == v) continue;
      const int e = rows.evt(s, v);
      const bool guess = rows.entry(0, s) == partyunknown && rows.entry(v, s) == partyunknown;
      if (e == p) {
        ++countp;
        if (guess && (guessp == 0 || rows.score(v, s) < rows.score(v, guessp))) guessp = s;
      } else if (e == q) {
        ++counto;
        if (guess && (guesso == 0 || rows.score(v, s) > rows.score(v, guesso))) guesso = s;
      }
    }
    // At most one guess goes per side: of two guessed partners at 45 and 60 the one at 45 becomes
    // unknown. Known seats count but are never dropped.
    if (countp > 1 && guessp != 0) rows.setestimate(v, guessp, partyunknown);
    if (counto > 2 && guesso != 0) rows.setestimate(v, guesso, partyunknown);
  }
  // The rows completed from the guesses.
  rows.complete();
}

}  // namespace trickai
