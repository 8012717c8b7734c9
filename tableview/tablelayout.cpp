// The whole table: the places of all twenty stacks, the trick cards in the table centre, and
// the read side of places and slots.
#include "tableview/tablelayout.h"

#include <cmath>
#include <functional>
#include <string>

#include "core/cardpositions.h"
#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/k12container.h"
#include "core/netport.h"
#include "core/outside.h"
#include "core/tablelook.h"
#include "platform/sys/errors.h"
#include "tableview/tablegeometry.h"
#include "tableview/viewstate.h"

namespace glu {

namespace {

using typen::TCardPlace;
using typen::TSpieler;

constexpr float pi = 3.14159265358979f;

// Cosmetic randomness: uniform in [0, 1), in [lo, hi), and a whole number lo..hi.
float rnd() { return float(gtool::cosmeticrandom().real()); }
float rnd(float lo, float hi) { return lo + (hi - lo) * rnd(); }
int rndint(int lo, int hi) { return lo + gtool::cosmeticrandom().below(hi - lo + 1); }
// Rk of the layout: a whole number 0..k-1.
float rk(int k) { return float(gtool::cosmeticrandom().below(k)); }
uint8_t coin() { return rnd() < 0.5f ? 1 : 0; }

// The running game's seats and stacks.
const central::TSeatLook& look() { return central::tablelook().seats; }


// x, y, z, a, b, c of a stack's rest place.
float* rest(int n) { return stacks()[n].restplace; }
// Writes the position only. The turns in entries 3 to 5 keep what an earlier stage stored, so they
// have to be set separately.
void setrest(int n, float x, float y, float z) {
  rest(n)[0] = x;
  rest(n)[1] = y;
  rest(n)[2] = z;
}
// Moves a stack's rest place by a shift.
void shiftrest(int n, const central::TRestShift& d) {
  // Adds to all six values, so the place must have been set afresh in the same layout. layoutpiles
  // does that for stacks 11 to 16; without it the turns would drift further with each layout.
  rest(n)[0] += d.x;
  rest(n)[1] += d.y;
  rest(n)[2] += d.z;
  rest(n)[3] += d.a;
  rest(n)[4] += d.b;
  rest(n)[5] += d.c;
}

// Stacks 11..16: the piles of the table.
void layoutpiles(bool start, bool net) {
  tvs().pilepasses = 6;
  for (int s = 11; s <= 16; ++s) {
    TSpieler& st = stacks()[s];
    st.place = s;
    // Stores all six values, turns included. Later stages often set only x, y and z or add to the
    // turns, and they rely on finding the same base at each layout.
    storeplace({520, 50, -600, -80, -6, 0}, st.restplace);
    const bool keep = net && s == 11;
    if (start && !keep) {
      // A new deal fills the slots with ranks 1 to 8 (7 * rnd() + 0.6 lies between 0.6 and 7.6
      // before rounding) in one suit. layouttable sets the counts back to zero further on, so
      // these cards stay in the slots without being counted.
      st.anz = typen::maxslots;
      for (int i = 1; i <= typen::maxslots; ++i) {
        typen::TCard& c = st.slot[i].card;
        c.rank = uint8_t(std::nearbyint(7 * rnd() + 0.6f));
        c.suit = 2;
      }
    }
    for (int i = 1; i <= typen::maxslots; ++i) {
      TCardPlace& p = st.slot[i].pos;
      // Base placement for all slots, with turnz between -20.5 and -19.5. The stages for single
      // piles overwrite only some fields or some slots; facedown, for one, relies on x and y being
      // zero from here.
      p.x = p.y = p.z = 0;
      p.flip = coin();
      p.draw[kfalloff] = rnd();
      p.draw[kbend] = rnd(-1.5f, 1.5f);
      p.turnz = rnd() - 20.5f;
    }
  }
}

// A pile's card lying face down along the pile.
void facedown(TCardPlace& p, float z, float c) {
  p.z = z;
  p.turnx = 180;
  p.turnz = c;
  p.flip = 0;
  p.draw[kfalloff] = p.draw[kbend] = 0;
}

// Copies a seat into its start copy; the start copy's own running motions stay its own, so
// no flight is started twice.
void copytostart(int s) {
  // The start copy's motions must be saved before the whole-stack assignment below, which
  // overwrites them with the seat's. The buffer is static, so the function is not reentrant.
  static typen::Arr<typen::TCardMotion, 1, typen::maxslots> motions;
  TSpieler& mirror = startstacks()[s];
  for (int i = 1; i <= typen::maxslots; ++i) motions[i] = mirror.slot[i].motion;
  mirror = stacks()[s];
  for (int i = 1; i <= typen::maxslots; ++i) mirror.slot[i].motion = motions[i];
}

// The spread of discard-pile card i of n: 1.02 for the first card and for a pile of one.
float discardspread(int i, int n) {
  // The test on n also keeps the division below from dividing by zero. With n = 5, card 3 gives
  // -0.18 and card 5 about 0.61; a slot beyond n simply continues the line.
  if (i == 1 || n <= 1) return 1.02f;
  return ((float(i - 1) / float(n - 1)) - 0.5f) * pi / 2 - 0.18f;
}

// Places the cards of the table stack: first all slots around the human's trick spot, then, if the
// game asks for it, the first three, four or five cards in a row. The rest place is set absolutely
// at the top, so the additions below do not pile up from layout to layout.
void tablecards(bool start) {
  TSpieler& t = stacks()[kTableStack];
  setrest(12, 550, 177, -780);
  for (int i = 1; i <= 156; ++i) {
    TCardPlace& p = t.slot[i].pos;
    // placetrickcard returns a copy of slot 1's placement, meld fields included. Without saving
    // and restoring them, every card would take on the meld of card 1.
    const int32_t meldid = p.meldid, meldplace = p.meldplace;
    p = placetrickcard(1, 1);
    p.meldid = meldid;
    p.meldplace = meldplace;
    // One unit of height per card, from -97 for card 1 to 58 for card 156, so that later cards lie
    // on top.
    p.z = float(i - 98);
    p.flip = 0;
    p.draw[kfalloff] = p.draw[kbend] = 0;
  }
  if (issideview() && look().sidetabledeep) rest(12)[2] = -960;
  const central::TTableSpread spread = look().tablespread;
  if (spread == central::TTableSpread::rowofthree) {
    for (int i = 1; i <= 156; ++i) {
      TCardPlace& p = t.slot[i].pos;
      // In a row the cards lie side by side, so all share one height. Slots beyond the row keep
      // the x and y from the first loop.
      p.z = -97;
      p.turnx = p.turny = 0;
      p.turnz = float(rndint(-3, 2));
    }
    const float xs[3] = {0, -200, 200};
    for (int i = 1; i <= 3; ++i) {
      t.slot[i].pos.x = xs[i - 1];
      t.slot[i].pos.y = 0;
    }
    rest(12)[3] = 0;
    rest(12)[1] = -50;
    rest(12)[2] = -580;
  } else if (spread == central::TTableSpread::rowoffive) {
    // Added to the place set above, so the deeper side view still counts here, while the row of
    // three replaces y and z outright.
    rest(12)[0] += 90;
    rest(12)[2] += 100;
    for (int i = 1; i <= 156; ++i) {
      TCardPlace& p = t.slot[i].pos;
      p.z = -97;
      p.turnx = p.turny = 0;
      p.turnz = float(rndint(-2, 1));
    }
    const float xs[5] = {-370, -190, -10, 170, 350};
    // rk(6) - 5 gives -5 to 0 and -5 - rk(6) gives -10 to -5, so neighbours lie slightly uneven.
    // The last two reach down to -16.
    const float ys[5] = {rk(6) - 5, -5 - rk(6), rk(6) - 5, -5 - rk(12), -5 - rk(12)};
    for (int i = 1; i <= 5; ++i) {
      t.slot[i].pos.x = xs[i - 1];
      t.slot[i].pos.y = ys[i - 1];
    }
    // Moves the finished row as a whole, so it has to follow the single positions: card 1 ends at
    // x = -350.
    for (int i = 1; i <= 156; ++i) {
      t.slot[i].pos.x += 20;
      t.slot[i].pos.y += 140;
    }
  } else if (spread == central::TTableSpread::rowoffour) {
    for (int i = 1; i <= 156; ++i) {
      TCardPlace& p = t.slot[i].pos;
      p.z = -97;
      p.turnx = p.turny = 0;
      p.turnz = float(rndint(-10, 9));
    }
    const float xs[4] = {-310, -80, 150, 370};
    const float ys[4] = {rk(20) - 10, -10 - rk(20), rk(20) - 10, -10 - rk(20)};
    for (int i = 1; i <= 4; ++i) {
      t.slot[i].pos.x = xs[i - 1];
      t.slot[i].pos.y = ys[i - 1];
    }
  }
  if (start) t.anz = 0;
}

// The meld games: talon and discard pile beside the melds.
void meldpiles(bool start, bool net, int dz) {
  const bool top = istopview(), side = issideview();
  TSpieler& talon = stacks()[11];
  if (start && !net) talon.anz = 0;
  // Replaces the talon's position from layouttable but not its turns, so a turn from the game's
  // talon shift still applies.
  setrest(11, -18, 274.0f + 2 * dz, -210);
  if (side) {
    rest(11)[2] += 170;
    rest(11)[0] += 80;
  }
  if (top) {
    rest(11)[5] -= 15;
    rest(11)[2] += 40;
    rest(11)[0] -= 35;
  }
  rest(11)[0] += look().meldtalonx;
  rest(11)[2] += look().meldtalonz;
  for (int i = 1; i <= typen::maxslots; ++i) talon.slot[i].pos.turnz = look().meldtalonturn;
  // Three packs lie closer.
  const auto& packs = central::currenthooks().packs;
  // The packs hook may be empty and is tested before the call. The heights set here replace the
  // card spacing that facedown gave the talon.
  if (look().meldtalonthree > 0 && packs && packs() == 3)
    for (int i = 1; i <= typen::maxslots; ++i) talon.slot[i].pos.z = look().meldtalonthree * float(i);
  // A larger layoutextra moves the discard pile left and back: a value of 2 gives x = 176 and z =
  // -272.
  const float e = central::k12().layoutextra();
  setrest(13, 212 - 18 * e, 274, -240 - 16 * e);
  if (side) {
    rest(13)[2] += 100;
    rest(13)[0] += 85;
  }
  if (top) {
    rest(13)[2] += 40;
    rest(13)[0] -= 10;
  }
  if (!side && !top) {
    rest(13)[0] += look().meldpilex;
    rest(13)[2] += look().meldpilez;
  }
  rest(13)[3] = -80;
  rest(13)[4] = -6;
  rest(13)[5] = 0;
  TSpieler& d = stacks()[13];
  const auto& wild = central::currenthooks().wildcard;
  for (int i = 1; i <= typen::maxslots; ++i) {
    TCardPlace& p = d.slot[i].pos;
    // Clears the jitter from layoutpiles and the spread that layouttable gave the first ten cards.
    // The meld fields survive.
    clearplacement(p);
    p.x = rk(12) - 10;
    p.y = rk(16) - 10;
    p.z = float(2 * i - 1);
    p.turnz = rk(10) + 5;
    // Cards the wildcard hook accepts, or the twos when there is no hook, lie crosswise: their
    // turn is 95 to 104 instead of 5 to 14.
    if (look().discardtwoscross && (wild ? wild(d.slot[i].card) : d.slot[i].card.rank == typen::r2)) p.turnz += 90;
  }
}

// The piles of the won tricks.
void wontrickpiles(bool side) {
  const int first = look().firstwonpile;
  for (int k = 7; k <= 10; ++k) {
    // The stack number depends on the game, but the place field runs from 7 to 10 in any case, and
    // topviewseats goes by that field.
    const int n = first + (k - 7);
    TSpieler& pile = stacks()[n];
    float* r = pile.restplace;
    r[3] = -80;
    r[4] = -6;
    r[5] = 0;
    pile.place = k;
    r[1] = 274;
    // Reads the rest turn of seats 1 to 4, so the seats must have been laid out before. A seat
    // turned by 90 gives its pile's cards a turn of 67.2.
    const float seatb = stacks()[k - 6].restplace[4];
    for (int i = 1; i <= typen::maxslots; ++i) {
      TCardPlace& p = pile.slot[i].pos;
      p.x = p.y = 0;
      p.z = float(2 * i);
      p.turnx = 180;
      p.turny = 0;
      p.turnz = 1.08f * seatb - 30;
    }
  }
  float* p1 = stacks()[first].restplace;
  // Only the first and last piles get their own turn c; the other two keep the zero from the loop
  // above.
  p1[0] = 40, p1[2] = -90, p1[5] = 27;
  float* p2 = stacks()[first + 1].restplace;
  p2[0] = 260, p2[2] = -970;
  float* p3 = stacks()[first + 2].restplace;
  p3[0] = 760, p3[2] = -1210;
  float* p4 = stacks()[first + 3].restplace;
  p4[0] = iswidescreen() ? 1100 : 1000, p4[2] = -600, p4[5] = 5;
  if (side) {
    p4[2] += 35;
    p4[0] -= 15;
    p4[5] -= 32;
  }
}

}  // namespace

// Works in stages that build on each other: base places, seats, the single piles, the game's
// variants, the shifts for the view, the pile offsets and last the seats seen from above. Most
// early stages set places absolutely and most later ones add to them, so moving a stage can lose a
// shift or apply it to the wrong base.
void layouttable(bool start) {
  // Without the start flag no stage below empties a pile or fills it with new cards.
  if (look().keepsstacks) start = false;
  const bool net = central::isnetgame();
  const bool top = istopview(), side = issideview();
  central::IOptions& o = central::options();
  // The three options are centred on 50, where they change nothing. A varz of 60 gives dz = 10 and
  // raises the height from 274 to 294.
  const int dx = o.varx() - 50, dy = o.vary() - 50, dz = o.varz() - 50;
  const float height = 274.0f + 2 * dz;

  // The far stacks.
  if (look().farstacks) {
    stacks()[7].place = 7;
    rest(7)[0] = -300;
    rest(7)[1] = (top ? 274.0f : 474.0f) + 2 * dz;
    rest(7)[2] = top ? 690 : 890;
    stacks()[8].place = 8;
    setrest(8, -1900, -26.0f + 2 * dz, -3110);
    stacks()[9].place = 9;
    setrest(9, 2500, -26.0f + 2 * dz, -3110);
  }
  // The piles.
  layoutpiles(start, net);
  // The seats, copied into their start copies.
  for (int s = 1; s <= playercount() && s <= typen::maxstacks; ++s) {
    // The seats come before the won tricks' piles, which read their turns, and before
    // topviewseats, which replaces the opponents' places.
    layoutstack(stacks()[s], false, float(stacks()[s].anz));
    copytostart(s);
  }
  // A new deal starts with an empty talon (the network's deal brings its own).
  if (start && !net) stacks()[11].anz = 0;
  // The talon.
  setrest(11, 40, height, -310);
  // Comes after setrest, which would otherwise wipe out the position part of the shift.
  shiftrest(11, look().talon);
  for (int i = 1; i <= typen::maxslots; ++i) facedown(stacks()[11].slot[i].pos, cardpositions::cardspacing(i), 20);

  // Stack 15; its turn a from a fixed base on every layout.
  TSpieler& s15 = stacks()[15];
  if (start) s15.anz = 0;
  if (look().asidefixed) {
    storeplace({80, height, -640, -80, -6, 0}, s15.restplace);
    setrest(15, look().asidex, height, look().asidez);
  } else {
    setrest(15, look().asidex, height, look().asidez);
    // With both options at 50 this gives b = -5 and a = -89. The turn c stays at the zero from
    // layoutpiles.
    s15.restplace[4] = float(dx - 5);
    s15.restplace[3] = -80.0f - 9 + float(dy);
  }
  // Each card lies two units higher and two degrees further round than the one below: card 1 at
  // -58, card 30 at 0.
  for (int i = 1; i <= typen::maxslots; ++i) facedown(s15.slot[i].pos, float(2 * i), float(2 * i - 60));

  // Stack 14, the last card played.
  TSpieler& s14 = stacks()[14];
  if (start) s14.anz = 0;
  setrest(14, 264, -125, 140);
  s14.restplace[4] = -5;
  s14.restplace[3] = -80.0f + 43;
  // Covers the cards present and twenty more; the slots after that keep the placement from
  // layoutpiles.
  for (int i = 1; i <= s14.anz + 20 && i <= typen::maxslots; ++i) {
    TCardPlace& p = s14.slot[i].pos;
    p.y = -50;
    p.z = 300;
    p.turnx = 0;
    p.turnz = 0;
  }

  // The table.
  tablecards(start);
  // Stack 16 lies where the table lies.
  TSpieler& s16 = stacks()[16];
  for (int k = 0; k < 6; ++k) {
    // Both places are copied, so the two stacks coincide whether the drawing uses the current
    // place or the rest place. Only the first ten card placements follow.
    s16.restplace[k] = stacks()[kTableStack].restplace[k];
    s16.curplace[k] = stacks()[kTableStack].curplace[k];
  }
  for (int i = 1; i <= 10; ++i) s16.slot[i].pos = stacks()[kTableStack].slot[i].pos;
  if (start) s16.anz = 0;

  // The discard pile.
  TSpieler& d = stacks()[13];
  setrest(13, 550, 174, -380);
  // The count is cleared before the loop because discardspread uses it. With an empty pile all ten
  // cards get 1.02, a turn between -23.6 and 16.4; in a pile of five, card 3 gets 192.4 to 232.4.
  if (start) d.anz = 0;
  for (int i = 1; i <= 10; ++i) {
    TCardPlace& p = d.slot[i].pos;
    const float a = discardspread(i, d.anz);
    p.x = rnd(-10, 10);
    p.y = rnd(-10, 10);
    p.z = float(i - 100);
    p.turnz = 40 * rnd() + 160 - 180 * a;
    p.flip = coin();
    p.draw[kfalloff] = rnd();
    p.draw[kbend] = rnd();
  }

  // The talon beside the table.
  if (look().talonbeside) {
    if (start) stacks()[11].anz = 0;
    // Replaces the position, including the game's talon shift from above, while the turns stay.
    setrest(11, 85, height, -350);
    for (int i = 1; i <= typen::maxslots; ++i) stacks()[11].slot[i].pos.turnz = 12;
  }
  if (look().meldpiles) meldpiles(start, net, dz);
  // The won tricks' piles.
  if (look().wonpiles) wontrickpiles(side);
  // The game's own stacks; the tutorial's card illustration keeps its arrangement.
  if (const auto& own = central::currenthooks().ownstacks) own();
  if (central::cg().gs.tutorial && central::cg().gs.phase == central::kPhaseLesson) central::rules().tutorialcards();

  // The views.
  if (side) {
    // The view's shifts follow the game's own stacks and the meld piles, because those stages may
    // set places absolutely and would discard a shift made earlier.
    rest(11)[2] += 150;
    rest(13)[2] += 150;
    rest(12)[2] += 500;
  }
  if (top) {
    rest(11)[2] += 105;
    rest(11)[0] += look().toptalonx;
    rest(11)[2] += look().toptalonz;
    rest(12)[2] += 340;
    rest(12)[0] -= 35;
    rest(13)[2] += 150;
    if (look().topsidepilesz != 0)
      for (int k = 7; k <= 10; ++k) rest(k)[2] += look().topsidepilesz;
  }
  // The piles' offsets and the seats seen from above.
  for (int s = 11; s <= 13; ++s) pileoffsets(stacks()[s]);
  // Must follow the won tricks' piles and the far stacks, since it moves side piles relative to
  // where they already lie.
  topviewseats();
  // Hands shown face up at the end of a game.
  if (!start && look().endhandsopen && central::cg().gs.phase == central::kPhaseGameOver) {
    // Done last, because topviewseats would otherwise overwrite the open hands' places.
    for (int s = 2; s <= 4; ++s)
      if (showhandopen(s)) storeplace(openhandpos(s), stacks()[s].restplace);
  }
}

// Replaces the opponents' places in the view from above, unless the game uses the arc, then
// adjusts the tutorial's table in any view. The side piles and the tutorial's stacks are moved by
// relative shifts, so a second call without a fresh layout would move them again.
void topviewseats() {
  const bool top = istopview();
  const bool doshe = look().topseats == central::TTopSeats::fixedfour;
  if (top && look().topseats != central::TTopSeats::arc) {
    for (int seat = 2; seat <= playercount() && seat <= 10; ++seat) {
      const int c = seatclass(seat);
      TTablePlace p{0, 155, 0, 35, 185, 0};
      if (c >= 3 && c <= 5) {
        // The three far classes stand 560 apart, at x = 95, 655 and 1215, before the corrections
        // below.
        p.x = 560.0f * float(c - 3) + 95;
        p.y = 200;
        p.z = -1130;
        if (c == 3) p.b += 10;
        if (c == 4) p.z -= 10;
        if (c == 5) {
          p.z += 55;
          p.b -= 10;
        }
        if (doshe) {
          p.b = 190;
          p.x += 130;
          p.y -= 20;
          p.z += 50;
        }
      } else if (c == 2) {
        p.x = -135, p.z = -650, p.y = 125, p.b = 285, p.a = 20, p.c = -10;
        if (iswidescreen()) p.x -= 110;
        if (doshe) p.c = 10;
      } else if (c == 6) {
        p.x = 1300, p.z = -450, p.b = 87, p.a = 20, p.c = -10;
        if (iswidescreen()) p.x += 110;
        if (doshe) p.z += 200;
      }
      if (doshe) {
        // Draws the fixed four seats closer together. For class 4, x goes from 785 to 729.5 and z
        // from -1090 to -854. The corrections by seat number come afterwards and are therefore not
        // scaled.
        p.x = 0.7f * p.x + 180;
        p.z = 0.6f * p.z - 200;
        if (seat == 2) {
          p.b = 277, p.x += 60, p.z += 15;
        } else if (seat == 3) {
          p.b = 174, p.z += 80, p.x -= 50;
        } else if (seat == 4) {
          p.b = 77, p.x -= 50, p.z -= 55;
        }
      }
      storeplace(p, stacks()[seat].restplace);
      // The seat's side pile moves with it.
      const int side = seat + 6;
      // The place field shows whether this stack is a side pile at all; stacks 11 to 16, for
      // example, have their own number there unless the won tricks use them.
      if (side <= typen::maxstacks && stacks()[side].place >= 7 && stacks()[side].place <= 10) {
        float* r = stacks()[side].restplace;
        if (seat == 2) {
          r[0] -= 300, r[2] += 50, r[5] = 45;
        } else if (seat == 3) {
          r[2] += 240, r[0] += 100, r[5] = 10;
        } else if (seat == 4) {
          r[0] -= 30, r[2] += 260, r[5] = -25;
        }
      }
    }
  }
  if (top && doshe) {
    // The human's side pile is moved here because the loop above starts with seat 2 and so with
    // stack 8.
    rest(7)[0] -= 100;
    rest(7)[2] -= 100;
  }
  const central::TTutorialTable tutorial = look().tutorial;
  if (central::cg().gs.tutorial) {
    if (tutorial == central::TTutorialTable::widepiles) {
      for (int s = 11; s <= 13; ++s) {
        // Spreads the piles in depth: z = -380 becomes -682.
        rest(s)[2] = 1.4f * rest(s)[2] - 150;
        rest(s)[0] += 60;
      }
      rest(1)[1] -= 47;
      rest(1)[3] += 20;
      rest(2)[2] += 550;
    } else if (tutorial == central::TTutorialTable::fourseats) {
      rest(1)[1] -= 30;
      rest(1)[3] += 5;
      for (int s : {2, 3, 4, 8, 9, 10}) {
        // Pulls everything towards x = 600, which stays where it is; x = 1000 becomes 980.
        rest(s)[0] = 0.95f * rest(s)[0] + 30;
        rest(s)[2] += 80;
      }
      rest(3)[2] += 110;
      rest(3)[1] += 30;
      rest(9)[2] += 100;
    } else if (tutorial == central::TTutorialTable::threeseats) {
      rest(2)[2] += 305;
      rest(3)[2] += 305;
      if (central::cg().gs.phase != central::kPhaseLesson) {
        // Lays out the human's hand again with the open flag. That sets the rest place anew, so
        // the two shifts have to come after it.
        layoutstack(stacks()[1], true, float(stacks()[1].anz));
        rest(1)[1] -= 50;
        rest(1)[3] += 5;
      }
    }
  }
}

TCardPlace placetrickcard(int a, int b) {
  // Starts from slot 1's placement, so fields not set below carry over from it: the meld fields,
  // and the height when the game keeps it. The jitter is drawn anew on each call, so two calls for
  // the same seat give different places.
  TCardPlace p = stacks()[kTableStack].slot[1].pos;
  const central::TSeatLook& l = look();
  // A game without the hook counts as having no cards in the trick.
  const auto trickcount = [&l] { return float(l.trickcount ? l.trickcount() : 0); };
  // The seat's angle; the human's card lies at 1.02.
  const float m = a == 1 ? 1.02f : (0.5f - float(a)) * pi / 2 - 0.18f;
  // Around the middle at that angle, a little jittered.
  const float j = l.trickjitter;
  // m is an angle in half turns. For the human's 1.02 the card lies at about x = -0.75, y = 52
  // before the jitter.
  p.x = 12 * std::sin(pi * m) + rnd(-j, j);
  p.y = -12 * std::cos(pi * m) + rnd(-j, j) + 40;
  // Each seat's card a little higher than the one before.
  if (!l.trickkeepsheight) p.z = -10.0f * float(a) - 120;
  // Turned towards its seat, with a random bend.
  p.turnx = 0;
  p.turny = 0;
  p.turnz = 100 * rnd() + 290 - 180 * m;
  if (b > 1) p.turnz -= 360.0f * float(b);
  p.flip = coin();
  p.draw[kfalloff] = rnd();
  p.draw[kbend] = rnd();
  // The trick games' seats.
  const auto trickturn = [&] {
    // Draws the turn anew, so the full turns for b have to be taken off again. The human's card
    // ends between 61.4 and 151.4 when b is 1, and the bend is removed.
    p.turnz = 90 * rnd() + 245 - 180 * m;
    if (b > 1) p.turnz -= 360.0f * float(b);
    p.draw[kfalloff] = p.draw[kbend] = 0;
  };
  if (l.trickspots == central::TTrickSpots::four || l.trickspots == central::TTrickSpots::fourinset) {
    // The height now follows the trick count instead of the seat: a count of 5 gives -95.5.
    p.z = 0.3f * trickcount() - 97;
    if (l.trickspots == central::TTrickSpots::fourinset) {
      if (a == 1) p.y += 41;
      if (a == 2) p.y -= 85, p.x -= 170;
      if (a == 4) p.y -= 85, p.x += 170;
      if (a == 3) p.y -= 230;
      p.x -= 45;
      p.y -= 25;
    } else {
      if (a == 1) p.y -= 10;
      if (a == 2) p.y -= 90, p.x -= 140;
      if (a == 4) p.y -= 90, p.x += 140;
      if (a == 3) p.y -= 160;
    }
    trickturn();
  }
  // The game's spread and turn of the trick.
  p.x *= l.trickspread;
  p.y *= l.trickspread;
  p.turnz *= l.trickturn;
  // The three-seat games' spots.
  if (l.trickspots == central::TTrickSpots::three) {
    // trickturn below replaces the turn just scaled, so the game's turn factor has no effect on
    // these spots.
    p.z = 0.5f * trickcount() - 97;
    if (a == 1) p.y -= 10;
    if (a == 2) p.y -= 100, p.x -= 120;
    if (a == 3) p.y -= 100, p.x += 120;
    trickturn();
  }
  // The game's own place.
  if (l.trickplace) l.trickplace(a, p.x, p.y, p.turnz);
  // Flat, raised or scaled with the card size, as the game's look says.
  if (l.trickflat) p.turnz = 0;
  if (l.trickrise != 0) p.y += l.trickrise;
  if (l.tricksizescaled) {
    const int size = cardsizeoption();
    // Only x shrinks, for size options 1 and 2: an x of 100 becomes 72 or 91. Other sizes leave it
    // alone.
    if (size == 1) p.x *= 0.72f;
    if (size == 2) p.x *= 0.91f;
  }
  return p;
}

TTablePlace kvx_getplayerpos(int n, int b) {
  // Checked before the stacks are indexed; zero is refused because it names neither a stack nor a
  // start copy.
  if (n == 0 || n < -typen::maxstacks || n > typen::maxstacks) {
    reportonce(onceplayerpos, "kvx_getplayerpos:illegal playerid " + std::to_string(n));
    return TTablePlace{};
  }
  const TSpieler& s = n > 0 ? stacks()[n] : startstacks()[-n];
  TTablePlace p = placeof(s.stackmotion.active ? s.curplace : s.restplace);
  // A b outside the slots, or a card without a valid meld id, falls through to the place of the
  // stack itself.
  if (central::cg().gs.meldview && (n == 12 || n == -12) && b >= 1 && b <= typen::maxslots) {
    const int meld = s.slot[b].pos.meldid;
    if (meld >= 1 && meld <= central::maxmelds) {
      float out[6];
      // Cleared first, so that a value the call does not fill reads as zero.
      for (int k = 0; k < 6; ++k) out[k] = 0;
      central::k12().meldcardpos(meld, false, out, 0);
      p = placeof(out);
    }
  }
  return p;
}

typen::TCardSlot slotplace(int n, int b, int meldoption) {
  typen::TCardSlot r{};
  // Returns before the stack is looked up, so n does not matter here. A b above the slot limit is
  // a range error instead.
  if (b <= 0) return r;
  const TSpieler& s = stackat(n);
  sys::checkrange(b, 1, typen::maxslots, "card of glu.slotplace");
  r = s.slot[b];
  if (central::cg().gs.meldview && (n == 12 || n == -12)) {
    // Both numbers are read before r.pos is handed over to be filled with the meld placement.
    const int meld = r.pos.meldid, place = r.pos.meldplace;
    if (meld >= 1 && meld <= central::maxmelds && place >= 1 && place <= typen::maxhand64) {
      central::k12().meldcardplace(meld, place, r.pos, meldoption != 0, b);
      r.card = central::k12().melds[meld].k[place];
    } else {
      // A card without a valid meld keeps its slot's placement but comes back empty.
      r.card = typen::TCard{};
    }
  }
  return r;
}

bool atmeldplace(int n) {
  // slotplace does not test for a lay-off, so it goes on reading the meld table while this returns
  // false.
  return central::cg().gs.meldview && (n == 12 || n == -12) && !central::k12().layoffpending;
}

}  // namespace glu
