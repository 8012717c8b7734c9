/*
 * Keeps one shared settings record and turns setting classes and a game's display traits into card
 * speed, waits and card sizes. The rules never fetch that record themselves: they work on what the
 * caller passes, and derivespeeds writes its results into the record it is given.
 */
#include "core/envparam.h"

#include <cmath>

TEnvParam& envparam() {
  static TEnvParam record;
  return record;
}

namespace envrules {

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int32_t roundeven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

void derivespeeds(TEnvParam& e, const TDisplayTraits& game, bool debugmode) {
  // Card speed by speed class 1..6.
  static constexpr int32_t kSpeeds[7] = {0, 4, 9, 16, 22, 30, 50};
  static constexpr int32_t kDebugSpeeds[7] = {0, 2, 9, 16, 22, 50, 10000000};
  // Computer wait and long pause by display class 1 ("Sehr lange") .. 6 ("Minimal").
  static constexpr int32_t kAiDelays[7] = {0, 900, 600, 420, 180, 90, 20};
  static constexpr int32_t kLongDelays[7] = {0, 2800, 1700, 950, 620, 400, 50};
  // Classes outside 1 to 6 fall back to 3, so index 0 of the tables is never read.
  const int speed = e.speed >= 1 && e.speed <= 6 ? e.speed : 3;
  const int show = e.showtime >= 1 && e.showtime <= 6 ? e.showtime : 3;
  e.cardspeed = debugmode ? kDebugSpeeds[speed] : kSpeeds[speed];
  e.aidelay = debugmode && show == 6 ? 0 : kAiDelays[show];
  e.longdelay = debugmode && show == 6 ? 0 : kLongDelays[show];
  if (game.showtime4factor != 1.0 && show == 4) {
    e.aidelay = roundeven(e.aidelay * game.showtime4factor);
    e.longdelay = roundeven(e.longdelay * game.showtime4factor);
  }
  // This multiplies the already rounded class 4 result, so both factors can apply.
  if (game.aidelayfactor != 1.0) e.aidelay = roundeven(e.aidelay * game.aidelayfactor);
  if (game.longdelayfactor != 1.0) e.longdelay = roundeven(e.longdelay * game.longdelayfactor);
  // Speed class 3 gives 16 * 1.1 = 17.6, stored as 18.
  e.cardspeed = roundeven(e.cardspeed * 1.1);
}

float basecardscale(int cardsize, const TDisplayTraits& game) {
  const float size = cardsize == 1 ? 0.7f : cardsize == 2 ? 0.85f : 1.0f;
  return size * game.cardscalefactor;
}

float cardscale(int cardsize, const TDisplayTraits& game, bool fromabove, float& cardfactor) {
  float scale = basecardscale(cardsize, game);
  // Taken before the enlargements below, so the view from above does not change it.
  cardfactor = scale * 0.46f + 0.46f;
  scale *= 1.18f;
  if (fromabove && game.largerfromabove) scale *= 1.08f;
  return scale;
}

int meldlimitedsize(int cardsize, bool fromabove, int cardsontable, int ownmelds, int othermelds) {
  // Table crowding counts only once either meld limit is reached.
  if (ownmelds < 10 && othermelds < 28) return cardsize;
  if (fromabove) {
    if (cardsontable > 135) return cardsize > 1 ? 1 : cardsize;
    if (cardsontable > 100 && cardsize == 3) return 2;
  } else if (cardsontable > 105 && cardsize == 3) {
    return 2;
  }
  return cardsize;
}

}  // namespace envrules
