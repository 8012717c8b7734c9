// The Doppelkopf rules step: the phase machine from the deal through the reservations, the
// Armut handover, the solo choice and the announcements to the tricks and the scoring; and
// the set-up of a new game.
#include <string>
#include <vector>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/outside.h"
#include "core/gtool_speech.h"
#include "core/netport.h"
#include "core/skat_1.h"
#include "core/soundcontainer.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "games/trickrules/trickplay.h"

namespace doppelkopf {

namespace {

using table::block;
using table::gs;
using table::seats;

TEvaluator theevaluator = nullptr;

const TCard kreuzdame = skat_1::makecard(typen::rQueen, typen::sClubs);
const TCard fox = skat_1::makecard(typen::rAce, typen::sDiamonds);

TSpecials& specials(int seat) { return block().specials[seat]; }

int16_t& answer() { return gs().getBlender.res_ii; }

void ask(int code) { trickrules::ask(trickrules::question(block()), code); }

bool validseat(int seat) { return seat >= 1 && seat <= seats; }

// Does the move answer the open question: a button of its menu, a card of the seat to move
// that it may choose now, or (handing over the Armut) a card of the pile?
bool answerfits(int code, const central::TMove& move) {
  const central::TGameState& g = gs();
  const int seat = g.akspieler;
  if (move.type == central::mtcard) {
    if ((code != qCard && code != qArmutGive) || !g.allowcard || !validseat(seat)) return false;
    return acceptscard(move.res_ii);
  }
  if (move.type == central::mtpick)
    return code == qArmutGive && g.allowpick && move.res_i == table::dealpile && glu::stacks()[table::dealpile].anz > 0;
  return trickrules::menuanswer(code, move);
}

// The step's check of the move it was handed: false while the answer to the open question
// has not come in a valid form; a move that does not fit is reported and the question asked
// again.
bool takeanswer(const central::TMove* move) {
  return trickrules::takeanswer(trickrules::question(block()), "doppelkopf.step", move, answerfits);
}

// The deal goes the other way round the table (the seat-order option set to
// counter-clockwise); the reservations and the tricks do not.
bool dealsbackwards() { return gs().direction != 0; }

void speak(const std::string& text, int seat, int code) { gtool::speak(text, seat, code, false); }

bool holdsbothqueens(int seat) { return table::countheld(seat, kreuzdame) >= 2; }

void cleartrick() { trickrules::cleartrick(trickrules::opentrick(block())); }

// --- phase 0 and 1: start and deal ------------------------------------------------------

void start() {
  central::TGameState& g = gs();
  central::TDoppelkopfBlock& b = block();
  g.phase = phDeal;
  g.inputkind = 8;
  g.substep = 0;
  b.subcounter = 0;
  b.solokind = kNormal;
  b.soloist = 0;
  b.cardtopile = 0;
  b.reservationlevel = 0;
  g.roundval[1] = 0;
  g.akspieler = g.dealer;
  // In the first game of a match the controller gives the table a moment from here.
  central::dealtime() = central::ticks();
}

void deal() {
  central::TGameState& g = gs();
  const int perhand = handsize();
  if (g.substep == 0 && g.dealmode == 1 && !central::isnetgame()) {
    // Every hand at once, one after another.
    const int talon = glu::stacks()[table::dealpile].anz;
    for (int i = 1; i <= seats; ++i) {
      const int seat = dealsbackwards() ? seats + 1 - i : i;
      glu::gethand(seat, perhand, (i - 1) * perhand, 0, table::dealpile, 0.25f * float(i - 1));
    }
    g.watchsrc = table::dealpile;
    g.watchidx = int16_t(talon - seats * perhand + 1);
    g.animwait = 3;
    g.substep = 16;
    return;
  }
  if (g.substep < 16) {
    if (dealsbackwards())
      toprevseat();
    else
      tonextseat();
    ++g.substep;
    const bool nonines = block(g).options.withoutnines != 0;
    if (nonines && g.substep >= 9 && g.substep <= 12) {
      // Without the nines the third round is left out.
      g.substep += 3;
      if (dealsbackwards())
        tonextseat();
      else
        toprevseat();
      return;
    }
    const int packet = nonines && g.substep >= 5 && g.substep <= 8 ? 4 : 3;
    glu::amove(table::dealpile, glu::stacks()[table::dealpile].anz, g.akspieler, 0, glu::amtMove, packet, 0);
    return;
  }
  g.substep = 0;
  g.phase = phReservation;
  g.inputkind = 8;
  specials(0).owessolo = 0;
}

// --- phase 3: the reservations ------------------------------------------------------------

void evaluateall() {
  for (int seat = 1; seat <= seats; ++seat) {
    if (specials(seat).evaluated) continue;
    if (theevaluator) theevaluator(seat);
    specials(seat).evaluated = 1;
  }
}

// The flags of entry 0 the question which reservation reads, then the question.
void askreservation(int seat) {
  central::TDoppelkopfBlock& b = block();
  specials(0).bothqueens = holdsbothqueens(seat) ? 1 : 0;
  specials(0).owessolo = b.forcedsolo || !specials(seat).playedsolo ? 1 : 0;
  answer() = 0;
  ask(qReservation);
}

void firstround() {
  central::TGameState& g = gs();
  central::TDoppelkopfBlock& b = block();
  evaluateall();
  if (g.substep == 0) {
    if (const int forced = forcedsoloseat(0)) {
      g.substep = 8;
      g.akspieler = forced;
      b.forcedsolo = 1;
      for (int seat = 1; seat <= seats; ++seat) specials(seat).hasreservation = seat == forced;
      askreservation(forced);
      g.substep = 9;
      return;
    }
  }
  const int seat = g.akspieler;
  if (g.substep % 2 == 1) {
    if (answer() == aSchwein) {
      // The same seat is asked again.
      announceschweine();
      g.substep -= 2;
      g.akspieler = seatbefore(seat, 1);
    } else {
      const bool healthy = answer() == aGesund;
      speak(healthy ? "Gesund" : "Vorbehalt", seat, healthy ? 13 : 1);
      specials(seat).hasreservation = healthy ? 0 : 1;
    }
  } else {
    tonextseat();
    specials(g.akspieler).hasreservation = 0;
    answer() = 0;
    ask(qHealth);
  }
  ++g.substep;
}

// The seat's answer to the question which reservation.
void readreservation() {
  central::TGameState& g = gs();
  central::TDoppelkopfBlock& b = block();
  const int seat = g.akspieler;
  TSpecials& s = specials(seat);
  const bool rule = pflichtgames() > 0;
  switch (answer()) {
    case aHochzeit: s.saidhochzeit = 1; break;
    case aLustsolo: s.saidlustsolo = 1; break;
    case aPflichtsolo: s.saidpflichtsolo = 1; break;
    case aArmut: s.saidarmut = 1; break;
    case aSchmeissen: s.saidschmeissen = 1; break;
    case aPass:
      speak("Passe", seat, 26);
      s.hasreservation = 0;
      break;
    default: break;
  }
  if (s.saidhochzeit && b.reservationlevel < 1) b.reservationlevel = 1;
  if (s.saidarmut && b.reservationlevel < 2) b.reservationlevel = 2;
  if (s.saidschmeissen && b.reservationlevel < 3) b.reservationlevel = 3;
  if (answer() == aLustsolo) {
    if (b.reservationlevel < 4) speak(rule ? "Lustsolo" : "Solo", seat, 1);
    b.reservationlevel = 4;
    if (!rule) {
      g.substep = -1;
      g.phase = phArmut;
      return;
    }
  }
  if (answer() == aPflichtsolo && rule) {
    b.reservationlevel = 5;
    speak(b.forcedsolo ? "Wird vorgeführt" : "Pflichtsolo", seat, 1);
    g.substep = -1;
    g.phase = phArmut;
    return;
  }
  ++g.substep;
}

// The next seat to ask which reservation: with the compulsory-solo rule first the seats
// that still owe their solo, then those that have played it; each seat looked at costs two
// sub-steps.
void nextreservation() {
  central::TGameState& g = gs();
  const bool rule = pflichtgames() > 0;
  int s = g.substep;
  while (true) {
    // The second pass starts again after the dealer.
    if (rule && s == 16) g.akspieler = g.dealer;
    const int limit = rule && s >= 16 ? 24 : 16;
    while (s < limit) {
      tonextseat();
      s += 2;
      const TSpecials& sp = specials(g.akspieler);
      const bool candidate = sp.hasreservation && (!rule || (limit == 16 ? !sp.playedsolo : sp.playedsolo));
      if (candidate) {
        g.substep = s - 1;
        block(g).hochzeitplayer = 0;
        block(g).hochzeitpartner = 0;
        askreservation(g.akspieler);
        return;
      }
    }
    if (rule && s == 16) continue;
    break;
  }
  g.substep = -1;
  g.phase = phArmut;
}

void reservations() {
  central::TGameState& g = gs();
  g.inputkind = 8;
  if (g.substep == 0) updateparties(1, 0);
  if (g.substep < 8) {
    firstround();
  } else if (g.substep % 2 == 1) {
    readreservation();
  } else {
    nextreservation();
  }
}

// --- phase 7: resolution, Armut handover, solo choice, start of play ----------------------

// The first seat from the seat after the dealer whose answer says so.
template <class Said>
int firstsaying(Said said) {
  for (int k = 1; k <= seats; ++k) {
    const int seat = seatafter(gs().dealer, k);
    if (said(specials(seat))) return seat;
  }
  return 0;
}

void resolve() {
  central::TGameState& g = gs();
  central::TDoppelkopfBlock& b = block();
  b.solokind = kNormal;
  int seat = firstsaying([](const TSpecials& s) { return s.saidpflichtsolo != 0; });
  const bool pflicht = seat != 0;
  if (!seat) seat = firstsaying([](const TSpecials& s) { return s.saidlustsolo != 0; });
  if (seat) {
    b.soloist = seat;
    specials(0).ispflichtsolo = pflicht ? 1 : 0;
    specials(0).islustsolo = pflicht ? 0 : 1;
    g.akspieler = seat;
    answer() = 0;
    ask(qSoloKind);
    g.substep = 2;
    return;
  }
  if ((seat = firstsaying([](const TSpecials& s) { return s.saidschmeissen != 0; }))) {
    speak("Schmeiße", seat, 10);
    b.thrower = seat;
    b.solokind = kNormal;
    g.substep = 1;
    g.phase = phTricks;
    return;
  }
  if ((seat = firstsaying([](const TSpecials& s) { return s.saidarmut != 0; }))) {
    speak("Armut", seat, 1);
    b.armutplayer = seat;
    b.armuttaker = -1;
    b.solokind = kNormal;
    b.subcounter = 0;
    g.akspieler = seat;
    g.substep = -1;
    return;
  }
  if ((seat = firstsaying([](const TSpecials& s) { return s.saidhochzeit != 0; }))) {
    b.hochzeitplayer = seat;
    b.soloist = seat;
    g.akspieler = seat;
    updateparties(5, seat);
    speak("Hochzeit mit 1. fremden Stich", seat, 1);
  }
  g.substep = 3;
}

// The soloist has chosen the kind of its solo.
void solochosen() {
  central::TGameState& g = gs();
  central::TDoppelkopfBlock& b = block();
  const int kind = answer();
  b.solokind = kind >= kKreuzsolo && kind <= kBubenDamensolo ? kind : kDamensolo;
  rebuildtrumps();
  trickrules::sortseat(glu::stacks()[1], false);
  updateparties(1, 0);
  if (b.options.sololead == 1 && !b.forcedsolo) b.keepdealer = 1;
  speak(soloname(b.solokind), b.soloist, 100);
  if (b.solokind == kFleischlos && b.schweine) cancelschweine();
  g.substep = 3;
}

void startplay() {
  central::TGameState& g = gs();
  central::TDoppelkopfBlock& b = block();
  const int first = leader();
  if (issolo() && validseat(b.soloist)) specials(b.soloist).playedsolo = 1;
  b.subcounter = 1;
  g.akspieler = first;
  g.substep = 1;
  g.phase = phTricks;
  if (canannounce(first)) {
    g.substep = 0;
    g.phase = phAnnounce;
  }
  cleartrick();
  rebuildtrumps();
}

// The Armut handover: the Armut player lays three cards onto the pile, the seats after him
// are asked in turn whether they take them, the taker gives three back.
void armut() {
  central::TGameState& g = gs();
  central::TDoppelkopfBlock& b = block();
  int32_t& st = b.subcounter;
  const int seat = g.akspieler;
  typen::TSpieler& pile = glu::stacks()[table::dealpile];
  auto takeback = [&] {
    glu::amove(table::dealpile, pile.anz, seat, 0, glu::amtMove, 1, 0);
    st = 0;
  };
  switch (st) {
    case 0:
      showplayable(true);
      ask(qArmutGive);
      st = 1;
      break;
    case 1:
    case 7:
      if (st == 7 && g.movetype == central::mtbutton) {
        st = 8;
        break;
      }
      if (g.movetype == central::mtpick) {
        takeback();
        break;
      }
      if (g.movetype == central::mtcard) {
        const int index = glu::playcard(seat, answer(), table::dealpile, 0);
        answer() = int16_t(index);
        g.movetype = central::mtconsumed;
        b.cardtopile = 1;
        g.watchsrc = int16_t(seat);
        g.watchidx = int16_t(index);
        g.animwait = 3;
        st = 2;
        break;
      }
      st = 0;
      break;
    case 2: {
      // The card lies on the pile; the second and third lie a little turned.
      const int n = pile.anz;
      if (n == 2 || n == 3) pile.slot[n].pos.turnz += n == 2 ? 30.0f : 10.0f;
      st = n < 3 ? 0 : 11;
      break;
    }
    case 11:
      showplayable(true);
      ask(qArmutGive);
      st = 12;
      break;
    case 12:
      if (g.movetype == central::mtpick) {
        takeback();
      } else if (g.movetype == central::mtbutton && answer() == aDone) {
        st = 3;
        tonextseat();
      } else {
        st = 11;
      }
      break;
    case 3:
    case 4:
      if (b.armuttaker >= 1) {
        g.akspieler = b.armuttaker;
        showplayable(true);
        st = 7;
        break;
      }
      if (st == 3) {
        if (seat == b.armutplayer) {
          // Every other seat refused: the game ends unplayed.
          b.solokind = kNormal;
          g.substep = 1;
          g.phase = phTricks;
          break;
        }
        answer() = 0;
        ask(qArmutTake);
        st = 4;
        break;
      }
      if (answer() == aTake) {
        b.armuttaker = seat;
        speak("Ich nehme mit", seat, 1);
        updateparties(11, seat);
        updateparties(8, seat);
        glu::amove(table::dealpile, pile.anz, seat, 0, glu::amtMove, pile.anz, 0);
        st = 0;
      } else {
        speak("Ich nicht", seat, 1);
        st = 3;
        tonextseat();
      }
      break;
    case 8: {
      bool trump = false;
      for (int i = 1; i <= pile.anz; ++i) trump = trump || istrump(pile.slot[i].card);
      speak(trump ? "Mit Trumpf zurück" : "Ohne Trumpf zurück", seat, 1);
      g.akspieler = b.armutplayer;
      glu::amove(table::dealpile, pile.anz, b.armutplayer, 0, glu::amtMove, pile.anz, 0);
      st = 5;
      break;
    }
    case 5:
      b.solokind = kNormal;
      g.substep = 3;
      break;
    default: st = 0; break;
  }
}

void resolution() {
  central::TGameState& g = gs();
  if (g.substep == -1) {
    if (block(g).armutplayer != 0)
      armut();
    else
      g.substep = 0;
    return;
  }
  switch (g.substep) {
    case 0: resolve(); break;
    case 2: solochosen(); break;
    case 3: startplay(); break;
    default: g.substep = 3; break;
  }
}

// --- phase 8: announcements before the first card -----------------------------------------

void announcements() {
  central::TGameState& g = gs();
  central::TDoppelkopfBlock& b = block();
  if (g.substep % 2 == 0) {
    // The next seat is asked while it may announce; the first seat that may not ends the
    // round, and the leader plays the first card.
    ++g.substep;
    if (g.substep <= 8 && canannounce(g.akspieler)) {
      ++b.announcequestions;
      answer() = 0;
      ask(qAnnounce);
      return;
    }
    g.akspieler = leader();
    g.phase = phTricks;
    g.substep = 1;
    return;
  }
  const int seat = g.akspieler;
  if (answer() == aAnnounce) {
    const bool kontra = iskontra(seat);
    const bool otherside = partylevel(!kontra) > 0;
    if (announce(seat)) {
      if (issolo() && otherside) comment(seat == b.soloist ? 6 : 5, seat, partylevel(kontra));
    }
    g.substep -= 2;
  } else {
    tonextseat();
  }
  ++g.substep;
}

// --- phase 4: the tricks -------------------------------------------------------------------

void askcard() {
  showplayable(false);
  ask(qCard);
  gs().substep = 2;
}

// The place of an ace of diamonds in the seat's hand, 0 for none.
int foxplace(int seat) {
  const typen::TSpieler& s = glu::stacks()[seat];
  for (int i = 1; i <= s.anz; ++i)
    if (s.slot[i].card.sameas(fox)) return i;
  return 0;
}

void playchosen() {
  central::TGameState& g = gs();
  const int seat = g.akspieler;
  if (g.movetype == central::mtbutton) {
    if (answer() == aSchwein) {
      // The Schweine are announced by playing one of them, on the next call.
      announceschweine();
      showplayable(false);
      answer() = int16_t(foxplace(seat));
      g.movetype = answer() > 0 ? central::mtcard : central::mtconsumed;
      return;
    }
    announce(seat);
    ask(qCard);
    return;
  }
  if (g.movetype != central::mtcard) {
    ask(qCard);
    return;
  }
  answer() = int16_t(trickrules::playtotable(seat, answer(), table::tablepile));
  g.movetype = central::mtconsumed;
  g.substep = 3;
}

void cardarrived() {
  central::TGameState& g = gs();
  central::TDoppelkopfBlock& b = block();
  const int seat = g.akspieler;
  trickrules::takecard(trickrules::opentrick(b), table::tablepile, seat, seats);
  cardplayed(seat);
  if (b.tricknumber <= seats) tonextseat();
  ++b.tricknumber;
  g.substep = b.tricknumber > seats ? ssClearBubble : 1;
}

void filllasttrick() {
  trickrules::filllasttrick(block().trick, table::tablepile, table::lasttrickstack, seats);
  layouttrick();
}

// The first seat at distance 1, 2 (and 3) after or before the winner whose party is known
// and differs from the winner's; 0 for none.
int knownopponent(int winner, int reach) {
  const int wp = partyentry(winner, 0);
  for (int k = 1; k <= reach; ++k)
    for (const int seat : {seatafter(winner, k), seatbefore(winner, k)}) {
      const int sp = partyentry(seat, 0);
      if (seat != winner && sp != pUnknown && wp != pUnknown && sp != wp) return seat;
    }
  return 0;
}

void remark(int winner, const std::string& text, int points) {
  if (!text.empty() && !issolo()) {
    if (gtool::cosmeticrandom().real() < 0.5) {
      comment(1, winner, 0);
    } else if (const int seat = knownopponent(winner, 3)) {
      comment(2, seat, 0);
    }
    return;
  }
  const int seat = gtool::cosmeticrandom().real() < 0.5 ? knownopponent(winner, 2) : 0;
  if (seat)
    comment(4, seat, points);
  else
    comment(3, winner, points);
}

void trickdone() {
  central::TGameState& g = gs();
  central::TDoppelkopfBlock& b = block();
  glu::stacks()[table::scratchpile].anz = 0;
  filllasttrick();
  const int winner = trickwinner(b.trick);
  g.akspieler = winner;
  if (tracing()) traceestimates();
  const int points = handpoints(b.trick);
  const std::string text = trickspecials(winner);
  b.specialtext = text;
  if (!text.empty()) {
    // The whole text at once: a text with the Hochzeit, or any when the human won it and
    // sees the table from above, by the winner; otherwise the seat before it tells it.
    const bool topview = central::view().istopview();
    if (text.find("Hochzeit") != std::string::npos || (winner == 1 && topview))
      speak(text, winner, 1);
    else
      speak("7" + text, seatbefore(winner, 1), 1);
  }
  central::cg().postmove(central::mtrules, winner, 0, nullptr, true, false);
  remark(winner, text, points);
  updateparties(8, 0);
  cleartrick();

  trickrules::tricktopile(table::tablepile, table::trickpile(winner));
  g.substep = 5;
}

void tricks() {
  static constexpr trickrules::TTrickRound round = {
      ssIdle, [] { return cardsleft() == 0; },
      [] {
        askcard();
        if (tracing()) tracepartyguesses();
      },
      playchosen, cardarrived, trickdone,
      [] {
        ++block(gs()).subcounter;
        return false;
      },
      scoregame};
  trickrules::trickround(gs(), round);
}

}  // namespace

void setevaluator(TEvaluator evaluate) { theevaluator = evaluate; }

int leader() {
  const central::TGameState& g = gs();
  const central::TDoppelkopfBlock& b = block();
  if (!issolo() || !validseat(b.soloist) || b.hochzeitplayer != 0) return seatafter(g.dealer, 1);
  if (specials(0).ispflichtsolo) return b.soloist;
  switch (b.options.sololead) {
    case 1: return b.soloist;
    case 3: return seatafter(b.soloist, 1);
    default: return seatafter(g.dealer, 1);
  }
}

int cardsleft() {
  const central::TDoppelkopfBlock& b = block();
  if (b.thrower != 0) return 0;
  if (b.armutplayer != 0 && b.armuttaker <= 0) return 0;
  int n = 0;
  for (int seat = 1; seat <= seats; ++seat) n += glu::stacks()[seat].anz;
  return n;
}

void cardplayed(int seat) {
  central::TDoppelkopfBlock& b = block();
  updateparties(2, seat);
  if (!validseat(seat) || b.armutplayer != 0 || b.solokind != kNormal) return;
  if (!b.trickbyseat.k[seat].sameas(kreuzdame)) return;
  ++b.queensplayed[seat];
  ++b.queenstotal;
  // Both queens of clubs and no Hochzeit: the seat plays a silent Karo solo.
  if (b.queensplayed[seat] == 2 && b.hochzeitplayer == 0) updateparties(7, seat);
}

std::vector<std::string> splitspecials(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (lines.size() < 5) {
    const size_t at = text.find(", ", from);
    if (at == std::string::npos || lines.size() == 4) {
      lines.push_back(text.substr(from));
      break;
    }
    lines.push_back(text.substr(from, at - from));
    from = at + 2;
  }
  return lines;
}

void comment(int occasion, int seat, int value) {
  if (!validseat(seat) || !central::soundcontainer()) return;
  if (central::isnetgame() && central::cg().seat[seat].kind == 2) return;
  central::TSoundContainer& sound = *central::soundcontainer();
  const int rating = value >= 4 ? 95 : value == 3 ? 90 : value == 2 ? 85 : 75;
  switch (occasion) {
    case 1: sound.comment(seat, 0, 2, 3, 90); break;
    case 2: sound.comment(seat, 0, -3, -2, 90); break;
    case 3:
      if (value >= 36) sound.comment(seat, 0, 2, 3, 90);
      else if (value >= 33) sound.comment(seat, 0, 2, 3, 80);
      else if (value >= 30) sound.comment(seat, 0, 1, 2, 60);
      break;
    case 4:
      if (value >= 36) sound.comment(seat, 0, -3, -2, 90);
      else if (value >= 33) sound.comment(seat, 0, -3, -2, 80);
      else if (value >= 30) sound.comment(seat, 0, -2, -1, 60);
      break;
    case 5:
      if (seat != 1) sound.comment(seat, 2, 0, 1, rating);
      break;
    case 6:
      if (seat != 1) sound.comment(seat, 2, 0, 2, rating);
      break;
    default: break;
  }
}

void step(central::TGameState& g, const central::TMove* move) {
  ++g.roundval[2];
  ++g.roundval[3];
  if (takeanswer(move)) {
    switch (g.phase) {
      case phStart: start(); break;
      case phDeal: deal(); break;
      case phReservation: reservations(); break;
      case phArmut: resolution(); break;
      case phAnnounce: announcements(); break;
      case phTricks: tricks(); break;
      default: break;
    }
  }
  showstatus();
}

void newgame(bool newmatch) {
  central::TGameState& g = gs();
  central::TDoppelkopfBlock& b = block();
  const bool net = central::isnetgame();
  if (newmatch) {
    g.gamecount = 0;
    g.matchstat = {};
    g.seatstat = {};
    resettraces();
    if (!net) readoptions();
  }
  central::cg().resetdeal();
  for (int s = 1; s <= 10; ++s) glu::stacks()[s].anz = 0;
  b.question = 0;
  b.answerdue = 0;
  b.solokind = kNormal;
  settrumps();
  central::dealready(newmatch);

  b.armutplayer = 0;
  b.thrower = 0;
  b.armuttaker = -1;
  for (int seat = 0; seat <= seats; ++seat) {
    TSpecials& s = specials(seat);
    const uint8_t said = s.saidpflichtsolo, played = s.playedsolo;
    s = TSpecials{};
    if (!newmatch) {
      s.saidpflichtsolo = said;
      s.playedsolo = played;
    }
  }
  b.queensplayed = TSeats{};
  b.queenstotal = 0;
  b.relevel = b.kontralevel = 0;
  b.hochzeitplayer = b.hochzeitpartner = 0;
  b.hochzeitclarified = 0;
  b.partnercards = 0;
  b.reservationlevel = 0;
  b.announcequestions = 0;
  b.cardtopile = 0;
  b.subcounter = 0;
  b.specialtext.clear();
  b.aiknow = {};
  for (int seat = 1; seat <= seats; ++seat) {
    b.parties[0].known[seat] = 0;
    b.parties[0].assumed[seat] = 0;
  }
  b.schweine = 0;
  b.schweineseat = 0;
  b.solokind = kNormal;
  b.soloist = 0;
  updateparties(0, 0);
  b.forcedsolo = 0;
  cleartrick();

  if (newmatch) {
    b.keepdealer = 0;
    const int option = b.options.dealeroption;
    // "Zufall": in a network game the preset number, which every program works out alike.
    int dealer = option >= 2 && option <= 5 ? option - 1 : net ? netpresetnumber() : gtool::gamerandom().below(seats) + 1;
    if (net) dealer = central::playertoseat(dealer);
    g.dealer = dealer;
  } else if (b.keepdealer) {
    b.keepdealer = 0;
  } else {
    g.dealer = seatafter(g.dealer, 1);
  }
  g.akspieler = g.dealer;

  const int n = pflichtgames();
  if (n > 0 && g.gamecount % n == 0)
    for (int seat = 1; seat <= seats; ++seat) specials(seat).playedsolo = 0;
  for (int seat = 1; seat <= seats; ++seat) specials(seat).saidpflichtsolo = 0;

  glu::stacks()[table::lasttrickstack].anz = 0;
  settrumps();
  central::cg().layoutdialogs(false);
}

}  // namespace doppelkopf
