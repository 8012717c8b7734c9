// The tutorial's card illustration, the fixed opponents of the lessons and the display
// options the lessons are written for.
#include <array>
#include <cmath>

#include "core/central.h"
#include "core/narration.h"
#include "core/envparam.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "platform/sys/errors.h"
#include "shell/glapp.h"
#include "shell/tutorial.h"

namespace tutorial {

namespace {

// round() with halves to the even number.
int roundeven(double v) { return int(std::nearbyint(v)); }

struct TRest {
  double x = 0, y = 0, z = 0;
  double c = 0;
};

TRest restplace(int n, TCardsFamily fam) {
  const bool dk = fam == TCardsFamily::doppelkopf, sk = fam == TCardsFamily::schafkopf;
  const bool skatlike = fam == TCardsFamily::skat || sk;
  TRest r;
  r.x = n == 1 ? 320 : n == 2 ? 220 : 120;
  r.c = dk || sk ? 195 : 180;
  if (n >= 12) {
    r.x = 0;
    r.c = skatlike ? 155 : dk ? 80 : 175;
  } else if (n == 10 || n == 11) {
    r.x = 300 - 50 * n;
    r.c = 120;
  } else if (n >= 4) {
    r.x = 300 - 70 * n;
    r.c = dk || sk ? 195 : 175;
  }
  r.y = 100;
  r.z = -600;
  if (fam == TCardsFamily::canasta) {
    r.y = 180;
    r.z = -300;
  }
  if (skatlike) {
    r.y = 140;
    r.z = -270;
    r.x += 75;
    r.c = roundeven(r.c * 0.85);
    if (sk && n <= 7) {
      r.c = roundeven(r.c * 1.18);
      r.x -= 40;
    } else if (sk && n >= 8 && n <= 11) {
      r.z += 200;
      r.x += 30;
    }
  }
  return r;
}

// The placement of slot i (1..52) of n cards at spacing c.
void slotplace(typen::TCardPlace& p, int i, int n, double c, TCardsFamily fam, int stepindex) {
  const int k = i - 1;
  double x = c * i, y = -100, z = 200, t1 = -10, t2 = 0, t3 = 0;
  if (fam == TCardsFamily::doppelkopf) {
    z += 480, y += 150, x -= 140;
    if (stepindex >= 70) z += 100, y += 60, x -= 30;
  }
  if (n == 16 || (n == 15 && fam == TCardsFamily::hearts)) {
    x = (k % 4) * c + 290, z = (k / 4) * 400 - 820, y = (k / 4) * 100 - 200;
  } else if (n >= 12) {
    x = (k % 8) * c - 90, z = (k / 8) * 400 - 820, y = (k / 8) * 100 - 200;
    if (fam == TCardsFamily::skat || fam == TCardsFamily::schafkopf) {
      t1 = -10, t2 = 20, z = (k / 8) * 400 - 620, y = (k / 8) * 80 - 180;
      if (n == 15 && fam == TCardsFamily::schafkopf) z += 550, y += 100, x += 80;
    } else if (fam == TCardsFamily::doppelkopf && n == 12) {
      x = (k % 13) * c - 50, t1 = -10, t2 = 10, z = (k / 13) * 350 + 580 + 10 * i, y = (k / 13) * 80 + 40;
    } else if (fam == TCardsFamily::doppelkopf && (n == 13 || n == 26)) {
      // Rows of thirteen: the thirteen trumps in one row, none left over for a row of its own
      // in front of the first.
      x = (k % 13) * c - 90, t1 = -10, t2 = 20, z = (k / 13) * 350 + 380, y = (k / 13) * 80 + 40;
    } else if (fam == TCardsFamily::doppelkopf) {
      x = (k % 12) * c - 90, t1 = -10, t2 = 20, z = (k / 12) * 350 - 120, y = (k / 12) * 80 - 80;
    }
  } else if (n == 10 || n == 11) {
    t2 = 10, z = 50 * i - 300;
  }
  p.x = float(x), p.y = float(y), p.z = float(z);
  p.turnx = float(t1), p.turny = float(t2), p.turnz = float(t3);
}

}  // namespace

bool showcards(const std::string& codes) {
  typen::TSpieler& hand = glu::stacks()[1];
  if (!codes.empty()) {
    glu::stacks()[11].anz = 0;
    for (int s = 1; s <= 6; ++s) glu::stacks()[s].anz = 0;
    for (size_t i = 0; i + 3 <= codes.size(); i += 3) {
      sys::checkrange(hand.anz + 1, 1, typen::maxslots, "stack 1 of tutorial.showcards");
      typen::TCardSlot& slot = hand.slot[++hand.anz];
      slot = typen::TCardSlot{};
      slot.card.suit = uint8_t(codes[i] - '0');
      slot.card.rank = uint8_t((codes[i + 1] - '0') * 10 + (codes[i + 2] - '0'));
    }
  }
  const int n = hand.anz;
  const TCardsFamily fam = facts(central::cg().gameid).cards;
  const TRest r = restplace(n, fam);
  hand.restplace[0] = float(r.x);
  hand.restplace[1] = float(r.y);
  hand.restplace[2] = float(r.z);
  hand.restplace[3] = 0;
  hand.restplace[5] = 0;
  for (int i = 1; i <= 52; ++i) slotplace(hand.slot[i].pos, i, n, r.c, fam, state().index);
  return true;
}

void setplayernames() {
  using central::cg;
  if (!cg().gs.tutorial) return;
  // The lessons' table: the player and three regulars of the inn (the narration names them too).
  cg().name[1] = lessonseat(1).name;
  cg().gs.seatrec[1].name = cg().name[1];
  if (!central::currenthooks().traits.trickgame) return;
  for (int seat = 2; seat <= 4 && seat <= glu::playercount() && seat <= 6; ++seat) {
    const TLessonSeat s = lessonseat(seat);
    cg().name[seat] = s.name;
    cg().voice[seat] = s.voice;
    cg().gs.seatrec[seat].name = s.name;
    cg().gs.seatrec[seat].voice = int8_t(s.voice);
    cg().gs.seatrec[seat].female = s.voice <= 3 ? 1 : 0;
  }
}

void forcedisplayoptions() {
  TEnvParam& e = envparam();
  // "Schnell", the fifth display duration, all cards dealt at once.
  e.speed = 3;
  e.showtime = 3;
  e.dealmode = 1;
  envrules::derivespeeds(e, central::currenthooks().display, false);
}

}  // namespace tutorial
