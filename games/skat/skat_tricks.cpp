// Skat's doubling (Kontra, Re, Sup, Hirsch) and its tricks, from the card question to the
// winner's pile, and the seats' voice comments on them.
#include <cmath>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_speech.h"
#include "core/netport.h"
#include "core/skat.h"
#include "core/soundcontainer.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skat_flow.h"
#include "games/skat/skat_score.h"
#include "games/trickrules/trickplay.h"

namespace skat {

namespace flow {

namespace {

// The doubling words by level 1..4.
const char* const doublingword[] = {"", "f_skat_kontra", "f_skat_re", "f_skat_sup", "f_skat_hirsch"};

// Resumes the tricks after the doubling.
void enddoubling() {
  central::TGameState& g = gs();
  g.phase = phTricks;
  g.inputkind = 4;
  g.substep = 0;
  g.akspieler = block().skopt.kontrawann == 1 ? skat_1::vorhand() : block().skreiz.ausspieler;
}

// The doubling question of the level reached, or none.
int doublingquestion(int level) {
  const int levels = block().skopt.kontrastufen;
  if (level == 0 && levels >= 1) return qKontra;
  if (level == 1 && levels >= 2) return qRe;
  if (level == 2 && levels >= 3) return qSup;
  if (level == 3 && levels >= 3) return qHirsch;
  return 0;
}

// The answer to a doubling question (0 when the phase has just begun).
void readdoubling(int a) {
  central::TGameState& g = gs();
  central::TSkatBlock& b = block();
  if (a == aNoDouble) {
    if (b.sk.kontra == 1 || b.sk.kontra == 3 || b.skopt.kontrazweiter) {
      g.substep = 10;
      return;
    }
    // The other defender may still say Kontra.
    b.skopt.kontrazweiter = 1;
    b.skopt.kontragegner = seatafter(g.akspieler, 1);
  } else if (a >= 1 && a <= 4) {
    b.sk.kontra = a;
    if (g.akspieler != 1) comment(3, g.akspieler, a);
    gtool::speak(central::linktext(doublingword[a]), g.akspieler, 1, false);
  }
  g.substep = 2;
}

}  // namespace

void doubling() {
  central::TGameState& g = gs();
  central::TSkatBlock& b = block();
  const int declarer = b.sk.spieler;
  switch (g.substep) {
    case 0:
      b.skopt.kontrazweiter = 0;
      g.akspieler = declarer;
      b.skopt.kontragegner = seatafter(declarer, 1);
      consume();
      readdoubling(0);
      break;
    case 1: {
      const int q = b.flow.question;
      if (!(answered(qKontra) || answered(qRe) || answered(qSup) || answered(qHirsch))) break;
      consume();
      readdoubling(q != 0 ? answer() : 0);
      break;
    }
    case 2: {
      const int level = b.sk.kontra;
      const int q = doublingquestion(level);
      if (q == 0) {
        g.substep = 10;
        break;
      }
      g.akspieler = level == 1 || level == 3 ? declarer : b.skopt.kontragegner;
      g.substep = 1;
      ask(q);
      break;
    }
    default: enddoubling(); break;
  }
}

// --- phase 4: the tricks -------------------------------------------------------------------

namespace {

int pileof(int seat) { return seat + 6; }

// The active seat is asked for a card, or the game ends when its hand is empty.
void askcard() {
  central::TGameState& g = gs();
  const int seat = g.akspieler;
  if (g.substep == 0 && block().gespielt.anz > 0 && checkend(seat)) {
    endgame();
    return;
  }
  if (seat < 1 || seat > 3 || glu::stacks()[seat].anz == 0) {
    block().flow.fruehverloren = 0;
    endgame();
    return;
  }
  // The card check reads the seat's hand record.
  handrecord(seat);
  ask(qCard);
}

// The chosen card goes onto the table and joins the trick.
void playchosen() {
  central::TGameState& g = gs();
  central::TSkatBlock& b = block();
  const int seat = g.akspieler;
  consume();
  typen::TCard c = glu::stacks()[seat].slot[answer()].card;
  answer() = int16_t(trickrules::playtotable(seat, answer(), tablestack));
  g.movetype = central::mtconsumed;
  --b.skspiel.stichpos;
  ++g.substep;
  c.tag = uint16_t(seat);
  skat_1::handaddk(b.stichfolge, c);
  b.stich.k[seat] = c;
  b.stich.anz = 3;
  if (g.substep == 1) b.skreiz.ausspieler = seat;
  if (g.substep < 3) {
    g.akspieler = seatafter(seat, 1);
    g.inputkind = 4;
  } else {
    g.inputkind = 7;
  }
}

void addcards(typen::THand& to, const typen::THand& from) {
  for (int i = 1; i <= from.anz; ++i) skat_1::handaddk(to, from.k[i]);
}

// One seat remarks on the trick just won.
void remarkontrick(int winner, int points) {
  const int declarer = block().sk.spieler;
  gtool::TRandom& r = gtool::cosmeticrandom();
  if (r.real() < 0.5) {
    if (winner == declarer)
      comment(2, seatafter(winner, r.real() < 0.5 ? -1 : 1), points);
    else
      comment(2, declarer, points);
  } else {
    comment(1, winner, points);
  }
}

// The full trick goes to its winner, who leads the next.
void collect() {
  central::TGameState& g = gs();
  central::TSkatBlock& b = block();
  const int winner = skat_1::trickwinner(b.stichfolge, b.skreiz.ausspieler);
  g.akspieler = b.skreiz.ausspieler = winner;
  remarkontrick(winner, skat_1::trickpoints(b.stichfolge));
  addcards(winner == b.sk.spieler && !b.sk.ramsch ? b.spielerstiche : b.gegnerstiche, b.stichfolge);
  if (winner >= 1 && winner <= 3) {
    addcards(b.sitzstiche[winner], b.stichfolge);
    b.sk.jungfrau[winner] = 0;
  }
  addcards(b.gespielt, b.stichfolge);
  b.skspiel.amzug = winner;
  b.skspiel.stichpos = 2;
  g.inputkind = 4;
  g.substep = 0;
  b.letzterstich = b.stich;
  b.stich = THand{};
  b.stich.anz = 3;
  b.stichfolge = THand{};
  trickrules::tricktopile(tablestack, pileof(winner));
  if (b.gespielt.anz == 3 && b.skopt.kontrare && b.skopt.kontrawann == 2 && !b.sk.ramsch) {
    g.phase = phDoubling;
    g.substep = 0;
  }
}

}  // namespace

void tricks() {
  central::TGameState& g = gs();
  if (answered(qCard)) g.inputkind = 1;
  switch (g.inputkind) {
    case 1:
      if (g.movetype == central::mtcard) playchosen();
      break;
    case 7:
      gtool::speak("warten...", 0, 0, false);
      g.inputkind = 6;
      break;
    case 6: collect(); break;
    default:
      if (!block().flow.answerdue) askcard();
      break;
  }
}

}  // namespace flow

void comment(int kind, int seat, int rating) {
  if (seat < 1 || seat > 3 || !central::soundcontainer()) return;
  if (central::isnetgame() && central::cg().seat[seat].kind == 2) return;
  central::TSoundContainer& sound = *central::soundcontainer();
  const int type = block().skspiel.spielart;
  if (kind == 1 || kind == 2) {
    if (rating < 20 || type == tNull || type == tRamsch) return;
    const int level = rating >= 30 ? 3 : rating >= 24 ? 2 : 1;
    const int chance = int(std::lround(0.6 * (20.0 + 20.0 * level) + 34.0));
    const int emotion = kind == 1 ? level : -level;
    sound.comment(seat, 0, emotion, emotion, chance);
  } else if (kind == 3 && central::cg().gs.akspieler != 1) {
    static constexpr int ratings[] = {0, 70, 85, 92, 96};
    if (rating >= 1 && rating <= 4) sound.comment(seat, 2, rating, 0, ratings[rating]);
  }
}

}  // namespace skat
