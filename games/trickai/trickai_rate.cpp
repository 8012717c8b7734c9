// The shared parts of rating a seat's candidate cards.
#include "games/trickai/trickai_rate.h"

#include "games/trickai/trickai_prob.h"

namespace trickai {

int keepbase(int higher) {
  if (higher <= 0) return 120;
  if (higher == 1) return 80;
  if (higher == 2) return 60;
  if (higher == 3) return 40;
  if (higher <= 5) return 20;
  if (higher <= 8) return 10;
  if (higher <= 11) return 5;
  return 0;
}

int gambleamount(float P, float T, float Q) {
  if (!(P > 0.5f)) return 0;
  const float t = T / 4.0f;
  int z = 0;
  // The rungs run from the outside in, so the first hit is the strongest. With T = 20 the average
  // card is 5: Q = 8 lies above 7.5 and gives -60, while Q from 4 to 5 meets no rung and leaves 0.
  if (Q > 2.0f * t)
    z = -200;
  else if (Q > 1.5f * t)
    z = -60;
  else if (Q > 1.2f * t)
    z = -30;
  else if (Q > 1.0f * t)
    z = -10;
  else if (Q < 0.4f * t)
    z = 90;
  else if (Q < 0.6f * t)
    z = 50;
  else if (Q < 0.8f * t)
    z = 25;
  // A surer trick softens a loss and raises a gain: P = 0.6 turns -60 into -84, P = 0.9 turns 90
  // into 36.
  if (z < 0) return rnd((2.0 - double(P)) * z);
  if (z > 0) return rnd((double(P) - 0.5) * z);
  return 0;
}

int defaultposition(int n, int gamecount) { return gamecount % 2 != 0 ? 1 : n; }

int bestcandidate(int n, int gamecount, int seat, const std::function<double(int i, std::string& trace)>& score,
                  std::string& besttrace) {
  int best = defaultposition(n, gamecount);
  double bestscore = -10000;
  besttrace.clear();
  for (int i = 1; i <= n; ++i) {
    // Built afresh for each candidate, so besttrace holds the winner's items alone; it stays empty
    // when the default position stands.
    std::string trace = "Sp" + std::to_string(seat) + " ";
    const double s = score(i, trace);
    if (s > bestscore) {
      bestscore = s;
      best = i;
      besttrace = trace;
    }
  }
  return best;
}

}  // namespace trickai
