// Canasta's rules step: the deal, the red threes laid out and replaced, the opening pile, and
// every seat's turn (draw or take the pile, melds and lay-offs, restart, the discard) up to the
// end of the hand. Every move a seat posts is checked against the open question first.
#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_speech.h"
#include "core/k12container.h"
#include "core/netport.h"
#include "core/outside.h"
#include "core/phasestep.h"
#include "core/skat_1.h"
#include "platform/sys/log.h"
#include "games/canasta/canasta.h"
#include "games/canasta/canasta_net.h"

namespace canasta {

namespace {

using central::cg;

central::TGameState& gs() { return cg().gs; }
typen::TSpieler& stackof(int n) { return glu::stacks()[n]; }
int count(int n) { return stackof(n).anz; }

// Why a move is refused: the report's words, the text key of the player's hint line, and
// whether it tells of a fault of the table itself (reported whoever clicked).
struct TRefusal {
  const char* why;
  const char* hint;
  bool fault = false;
};
constexpr TRefusal nodraw{"kein Stapel der Frage", "f_canasta_nicht_ziehen"};
constexpr TRefusal nobutton{"kein Knopf der Frage", "f_canasta_nicht_jetzt"};
constexpr TRefusal notinhand{"die Auswahl liegt nicht in der Hand", "f_canasta_keine_auswahl"};
constexpr TRefusal nomeld{"keine gültige Meldung", "f_canasta_keine_meldung"};
constexpr TRefusal noanswer{"keine Antwort der Frage", "f_canasta_nicht_jetzt"};
constexpr TRefusal noplace{"kein Platz auf dem Tisch", "f_canasta_nicht_jetzt"};
constexpr TRefusal nomeldid{"ACHTUNG! Karte anlegen an 12.k.hi=0", "f_canasta_nicht_jetzt", true};
constexpr TRefusal otherside{"die Meldung gehört nicht zur Seite", "f_canasta_fremde_meldung"};
constexpr TRefusal nofit{"ungültiges Anlegen", "f_canasta_passt_nicht"};
constexpr TRefusal nocard{"keine Karte bliebe", "f_canasta_eine_karte"};
constexpr TRefusal nohandcard{"keine Karte der Hand", "f_canasta_nicht_jetzt"};
constexpr TRefusal noquestion{"keine Frage offen", "f_canasta_nicht_jetzt"};

// A refused move keeps the question open: the local player's click is answered in the hint
// line, a move from anywhere else is reported (central::refusemove).
void refuse(const central::TMove& m, const TRefusal& r) {
  central::refusemove(m,
                      "ACHTUNG! canasta.step: Zug verworfen (Art " + std::to_string(m.type) + ", " +
                          std::to_string(m.res_i) + ", " + std::to_string(m.res_ii) + "): " + r.why,
                      r.hint, r.fault);
}

// The message box that names the partner.
constexpr int teamnotice = 41;

void say(const char* key, int seat, int code) { gtool::speak(central::linktext(key), seat, code, false); }

// --- the deal ----------------------------------------------------------------------------

// The seat order setting is the local player's: a network game deals clockwise on every
// program, so that every one deals alike.
bool backwards() { return gs().direction != 0 && !central::isnetgame(); }

void movetonext() {
  gs().akspieler = backwards() ? prevplayer(-1) : nextplayer(-1);
}

// The seat's red threes as the selection, tagged with their places.
THand redthrees(int seat) {
  THand out;
  if (seat < 1 || seat > 6) return out;
  const typen::TSpieler& h = stackof(seat);
  for (int i = 1; i <= h.anz; ++i) {
    TCard c = h.slot[i].card;
    c.tag = uint16_t(i);
    if (isredthree(c)) skat_1::handaddk(out, c);
  }
  return out;
}

void layoutselection(const THand& sel) {
  block().selhand = gs().bl.selhand = sel;
  glu::amove(gs().akspieler, 0, table, 0, glu::amtLayout, sel.anz, 0);
}

void deal() {
  central::TGameState& g = gs();
  central::TCanastaBlock& b = block();
  const int n = playercount();
  if (g.substep == 0 && g.dealmode == 1 && !central::isnetgame()) {
    for (int i = 1; i <= n; ++i) {
      const int seat = backwards() ? n - i + 1 : i;
      glu::gethand(seat, b.cardsperhand, b.cardsperhand * (i - 1), 0, stock, 0.25f * float(i - 1));
    }
    g.substep = n;
    return;
  }
  if (g.substep < n) {
    movetonext();
    ++g.substep;
    glu::amove(stock, count(stock), g.akspieler, 0, glu::amtMove, b.cardsperhand, 0);
    return;
  }
  if (g.substep < 2 * n || b.red3pending) {
    if (b.partnernotice < 1) {
      // The team notice names the local player's partner once a match.
      b.partnernotice = 1;
      const int partner = playercount() == 4 ? 3 : playercount() == 6 ? 4 : 0;
      if (teammode() && partner != 0 && sameteam(1, partner) && cg().seat[1].kind == 0)
        central::sound().showmessage(teamnotice, cg().playerlabel(partner, false));
      return;
    }
    if (b.red3pending) {
      b.red3pending = 0;
      if (count(stock) > 0)
        glu::amove(stock, count(stock), g.akspieler, 0, glu::amtMove, std::min(b.red3count, count(stock)), 0);
      return;
    }
    movetonext();
    ++g.substep;
    const THand threes = redthrees(g.akspieler);
    if (threes.anz > 0) {
      notemove("autoablauf: nach austeilen neuen 3er-stapel auslegen");
      b.autolegen = 1;
      b.red3pending = 1;
      b.red3count = threes.anz;
      layoutselection(threes);
    }
    return;
  }
  movetonext();
  g.substep = 0;
  g.phase = phPile;
}

void openpile() {
  central::TGameState& g = gs();
  if (g.substep == 0) {
    if (count(stock) == 0) {
      g.substep = 1;
      return;
    }
    const TCard c = stackof(stock).slot[count(stock)].card;
    glu::movecardlast(stock, count(stock), pile, count(pile) + 1, true, glu::mkTalon, glu::arDraw, 0.1f, 0);
    if (!isredthree(c) && !iswildcard(c)) g.substep = 1;
    return;
  }
  g.substep = 0;
  g.phase = central::kPhasePlay;
  block().turncount = 0;
}

// --- the turn ----------------------------------------------------------------------------

void prepareturn() {
  central::TCanastaBlock& b = block();
  const int seat = gs().akspieler;
  if (b.historycount >= 1 && b.lastseat >= 1 && b.lastseat <= 6) b.meldedbefore[b.lastseat] = 1;
  b.minpoints = firstmelddue(seat) ? minimumfor(gs().score[seat]) : 0;
  b.planactive = 0;
  b.planstep = 0;
  b.historycount = 0;
  b.turnpoints = 0;
  b.red3pending = 0;
  b.kartenzwang = b.forcedcopy = b.spielmit2zwang = TCard{};
  b.pairplanpoints = -1;
  b.tookpile = 0;
  b.drawsource = 0;
  b.haspair = haspair(seat, topdiscard().rank);
  maxpointsplan(seat, b.maxplan);
  b.maxplanpoints = b.maxplan.total;
  // A frozen pile is judged by the plan the turn can play once its top card lies with the pair.
  if (b.haspair && (count(seat) >= 3 || count(pile) >= 2)) {
    TPlan& frozen = planscratch().frozen;
    frozenplan(seat, frozen);
    if (frozen.count > 0) b.pairplanpoints = frozen.total;
  }
}

void asktodraw() {
  turnstartnet(false);
  gs().substep = 1;
  cg().awaitaction(81);
  turnstartnet(true);
}

void drawcards() {
  central::TCanastaBlock& b = block();
  const int seat = gs().akspieler;
  if (!b.red3pending) b.drawsource = stock;
  if (count(stock) == 0) {
    gtool::warn("ACHTUNG! Talon ist bereits leer");
  } else {
    const int n = b.drawcount == 1 || count(stock) == 1 || b.red3pending ? (b.red3pending ? b.red3count : 1) : 2;
    glu::amove(stock, count(stock), seat, 0, glu::amtMove, std::min(n, count(stock)), 0);
  }
  b.red3pending = 0;
}

void takepile() {
  central::TCanastaBlock& b = block();
  b.drawsource = pile;
  // Another seat remarks on the pile (only where voices are heard: the choice is cosmetic).
  if (central::soundcontainer()) comment(5, pilecommenter(), count(pile));
  glu::amove(pile, count(pile), gs().akspieler, 0, glu::amtTakePile, 1, 0);
  b.tookpile = 1;
  if (b.pileway == 1) {
    b.spielmit2zwang = b.pilecard;
  } else if (b.pileway >= 2) {
    b.kartenzwang = b.forcedcopy = b.pilecard;
  }
}

void afterdraw() {
  central::TCanastaBlock& b = block();
  b.drawnhand = count(gs().akspieler);
  b.menucount = 0;
  ++b.turncount;
  gs().substep = 2;
}

// The meld of the frozen pile's top card with two naturals of its rank, laid out or off at once.
void meldfrozentop() {
  central::TCanastaBlock& b = block();
  const int seat = gs().akspieler;
  // The naturals are taken by suit, not by their places in the hand: another seat's hand lies
  // in a different order on each program of a network game, and all must lay out the same.
  THand h = handof(seat);
  TCard* const first = &h.k[1];
  std::stable_sort(first, first + h.anz, [](TCard a, TCard c) { return a.suit < c.suit; });
  THand sel;
  bool top = false;
  for (int i = 1; i <= h.anz && sel.anz < 3; ++i) {
    if (h.k[i].rank != b.spielmit2zwang.rank) continue;
    if (!top && h.k[i].sameas(b.spielmit2zwang)) {
      top = true;
      skat_1::handaddk(sel, h.k[i]);
    } else if (sel.anz < (top ? 3 : 2)) {
      skat_1::handaddk(sel, h.k[i]);
    }
  }
  if (sel.anz < 3) {
    gtool::warn("Fehler: Inkonsistenz beim 3 Karten legen Zwang: Keine 3 vorhanden!");
    b.spielmit2zwang = TCard{};
    gs().substep = 2;
    return;
  }
  b.autolegen = 1;
  b.turnpoints += setpoints(sel);
  const int meld = sidemeldbyrank(seat, b.spielmit2zwang.rank);
  notemove(meld != 0 ? "autoablauf: 3er-stapel wegen mit2zwang anlegen: 1/3"
                     : "autoablauf: 3er-stapel wegen mit2zwang neu auslegen");
  if (meld != 0) {
    block().selhand = gs().bl.selhand = sel;
    const THand m = meldcards(meld);
    glu::amove(seat, 0, table, 0, glu::amtAnlegen, sel.anz, m.k[m.anz].tag);
  } else {
    layoutselection(sel);
  }
  gs().substep = 4;
}

void aftercards() {
  central::TCanastaBlock& b = block();
  const int seat = gs().akspieler;
  const THand threes = redthrees(seat);
  if (threes.anz > 0) comment(3, seat, 0);
  if (threes.anz > 0) {
    b.red3pending = 1;
    b.red3count = threes.anz;
    b.autolegen = 1;
    THand side = sidemelds(seat);
    int stackid = 0;
    for (int i = 1; i <= side.anz; ++i) {
      const THand m = meldcards(side.k[i].tag);
      if (m.anz > 0 && isredthree(m.k[1])) stackid = side.k[i].tag;
    }
    notemove(stackid != 0 ? "autoablauf: an ROT3er-stapel anlegen" : "autoablauf: neuen ROT3er-stapel auslegen");
    if (stackid != 0) {
      block().selhand = gs().bl.selhand = threes;
      const THand m = meldcards(stackid);
      glu::amove(seat, 0, table, 0, glu::amtAnlegen, threes.anz, m.k[m.anz].tag);
    } else {
      layoutselection(threes);
    }
    gs().substep = 4;
    return;
  }
  if (b.spielmit2zwang.rank != 0) {
    meldfrozentop();
    return;
  }
  if (b.tookpile) {
    b.tookpile = 0;
    if (count(pile) > 0) glu::amove(pile, count(pile), seat, 0, glu::amtTakeTop, count(pile), 0);
    return;
  }
  b.autolegen = 0;
  ++b.menucount;
  gs().substep = 3;
  // Every program of a network game lays the hand out in the same order before the meld
  // question, so that the places a selection names agree.
  if (central::isnetgame()) central::netport()->sortturnhand();
  // Every meld question starts with no card raised: the cards of the last selection have
  // left the hand or been lowered.
  gs().bl.selhand = THand{};
  block().selhand = gs().bl.selhand;
  cg().awaitaction(82);
}

bool holds(const THand& sel, TCard c) {
  if (c.rank == 0) return false;
  for (int i = 1; i <= sel.anz; ++i)
    if (sel.k[i].sameas(c)) return true;
  return false;
}

// The selection names distinct places of the hand that hold its cards.
bool selectionfits(const THand& sel, int seat) {
  const typen::TSpieler& h = stackof(seat);
  typen::Arr<uint8_t, 1, typen::maxslots> used;
  for (int i = 1; i <= sel.anz; ++i) {
    const int t = sel.k[i].tag;
    if (t < 1 || t > h.anz || used[t] || !h.slot[t].card.sameas(sel.k[i])) return false;
    used[t] = 1;
  }
  return sel.anz > 0;
}

void laynewmeld() {
  central::TCanastaBlock& b = block();
  const THand sel = gs().bl.selhand;
  const int seat = gs().akspieler;
  layoutselection(sel);
  if (!isredthree(sel.k[1])) {
    const int id = central::k12().meldcount(seat);
    for (int i = 1; i <= sel.anz && b.historycount < typen::maxslots; ++i) {
      ++b.historycount;
      b.history[b.historycount] = {uint8_t(id), uint8_t(i)};
    }
    b.turnpoints += setpoints(sel);
  }
  if (holds(sel, b.kartenzwang)) b.kartenzwang = TCard{};
  gs().substep = 4;
}

void layoff(int slot) {
  central::TCanastaBlock& b = block();
  const THand sel = gs().bl.selhand;
  const int m = stackof(table).slot[slot].pos.meldid;
  if (holds(sel, b.kartenzwang)) b.kartenzwang = TCard{};
  THand newh;
  central::k12().calegenanhand(sel, m, newh);
  block().selhand = sel;
  glu::amove(gs().akspieler, 0, table, 0, glu::amtAnlegen, sel.anz, slot);
  if (!b.autolegen || sel.anz == 1) {
    // Each card's place in the enlarged meld; a card put in front moves the later ones up.
    for (int q = 1; q <= newh.anz; ++q) {
      const int t = newh.k[q].tag;
      if (t == 0 || isredthree(newh.k[q])) continue;
      for (int e = 1; e <= b.historycount; ++e)
        if (b.history[e].meld == m && b.history[e].place >= q) ++b.history[e].place;
      if (b.historycount < typen::maxslots) b.history[++b.historycount] = {uint8_t(m), uint8_t(q)};
      b.turnpoints += cardpoints(newh.k[q]);
    }
  }
  gs().substep = 4;
}

void finished() {
  central::TCanastaBlock& b = block();
  const int seat = gs().akspieler;
  const THand sel = gs().bl.selhand;
  // The side's first meld is made once the melding really ends: a player whose raised cards
  // bring the meld question back may still start the turn again. What happens follows from
  // the selection alone, which every program of a network game holds alike (the computer
  // players finish with none raised): the seat's kind differs from program to program (the
  // local player here is another program's player there).
  const bool back = sel.anz > 1;
  if (b.turnpoints >= 1 && !back) b.firstmeld[sideof(seat)] = 1;
  if (sel.anz == 1 && selectionfits(sel, seat)) {
    gs().getBlender.res_ii = int16_t(sel.k[1].tag);
    gs().substep = 6;
    return;
  }
  gs().substep = back ? 2 : 5;
  gs().bl.selhand = THand{};
  block().selhand = gs().bl.selhand;
}

void discard(int pos) {
  const int seat = gs().akspieler;
  glu::amove(seat, pos, pile, 0, glu::amtMove, 1, 0);
  gs().substep = 7;
}

void endturn() {
  central::TCanastaBlock& b = block();
  turnendnet();
  checkfirstmeld();
  b.lastseat = gs().akspieler;
  gs().akspieler = nextplayer(-1);
  gs().substep = 0;
}

// --- the posted moves ----------------------------------------------------------------------

bool drawfits(const central::TMove& m) {
  if (m.type != central::mtpick) return false;
  if (m.res_i == stock) return count(stock) > 0;
  return m.res_i == pile && gs().pickpile2 == pile && count(pile) > 0;
}

bool meldfits(const central::TMove& m, TRefusal& why) {
  const int seat = gs().akspieler;
  const THand& sel = gs().bl.selhand;
  if (m.type == central::mtbutton) {
    if (!central::buttonoffered(m.res_ii)) return why = nobutton, false;
    if (m.res_ii != ansmeld) return true;
    if (!selectionfits(sel, seat)) return why = notinhand, false;
    return canmeld(sel, seat) || (why = nomeld, false);
  }
  if (m.type != central::mtpick || m.res_i != table) return why = noanswer, false;
  if (m.res_ii < 1 || m.res_ii > count(table)) return why = noplace, false;
  const int meld = stackof(table).slot[m.res_ii].pos.meldid;
  if (meld == 0) return why = nomeldid, false;
  const central::TMeldIds side = sidemeldids(seat);
  bool own = false;
  for (int i = 0; i < side.anz; ++i) own = own || side.id[i] == meld;
  if (!own) return why = otherside, false;
  if (!selectionfits(sel, seat)) return why = notinhand, false;
  THand newh;
  central::k12().calegenanhand(sel, meld, newh);
  if (newh.anz == 0 || !isvalidmeld(newh)) return why = nofit, false;
  // A seat keeps a card to discard unless its side has a canasta.
  if (count(seat) - sel.anz < 1 && !hascanasta(seat) && !iscanasta(newh)) return why = nocard, false;
  return true;
}

void answer(const central::TMove& m) {
  if (m.type == central::mtpick) {
    layoff(m.res_ii);
  } else if (m.res_ii == ansmeld) {
    laynewmeld();
  } else if (m.res_ii == ansrestart) {
    undoturn();
    gs().substep = 2;
  } else {
    finished();
  }
}

// The open question of the turn takes the move, or refuses it and keeps waiting.
void takeanswer(const central::TMove& m) {
  central::TGameState& g = gs();
  TRefusal why{};
  switch (g.substep) {
    case 1:
      if (!drawfits(m)) return refuse(m, nodraw);
      cg().takemove(m);
      if (m.res_i == pile)
        takepile();
      else
        drawcards();
      afterdraw();
      return;
    case 3:
      if (!meldfits(m, why)) return refuse(m, why);
      renewturn(m.type == central::mtpick ? layoffanswer : m.res_ii, g.bl.selhand.anz);
      cg().takemove(m);
      answer(m);
      return;
    case 6:
      if (m.type != central::mtcard || m.res_ii < 1 || m.res_ii > count(g.akspieler)) {
        gtool::warn("Error in abcount=6: cg.gs.getBlender.res_ii=" + std::to_string(m.res_ii));
        return refuse(m, nohandcard);
      }
      cg().takemove(m);
      discard(m.res_ii);
      return;
    default:
      refuse(m, noquestion);
  }
}

void handend(int outseat) {
  central::TCanastaBlock& b = block();
  b.outseat = outseat;
  b.outconcealed = outseat != 0 && !b.meldedbefore[outseat];
  if (outseat == 0)
    say("f_canasta_spielende", b.lastseat, 20);
  else if (b.outconcealed)
    say("f_canasta_handausgemacht", outseat, 21);
  else
    say("f_canasta_fertiggemacht", outseat, 22);
  gs().substep = 9;
}

void play(const central::TMove* move) {
  central::TGameState& g = gs();
  central::TCanastaBlock& b = block();
  const int seat = g.akspieler;
  b.laidthisturn[seat] = b.turnpoints >= 1;
  if (g.pending == 2) {
    if (move) takeanswer(*move);
    return;
  }
  if (g.substep == 0) {
    const bool lastout = b.lastseat >= 1 && b.lastseat <= playercount() && count(b.lastseat) == 0 && b.turncount > 0;
    // An empty stock is checked first: going out in the turn it ran empty ends the hand as an
    // exhausted stock. The seat on turn may still take the pile when the rules let it.
    if (count(stock) == 0) {
      if (!lastout) {
        prepareturn();
        if (cantakediscard()) return asktodraw();
      }
      return handend(0);
    }
    if (lastout) return handend(b.lastseat);
    prepareturn();
    asktodraw();
    return;
  }
  switch (g.substep) {
    case 1:
      // A draw of red-three replacements, set by the rules.
      drawcards();
      afterdraw();
      break;
    case 2: aftercards(); break;
    case 4:
      if (b.red3pending) {
        g.substep = count(stock) > 0 ? 1 : 0;
      } else if (b.spielmit2zwang.rank != 0) {
        b.spielmit2zwang = TCard{};
      } else {
        g.substep = 2;
      }
      break;
    case 5:
      if (count(seat) > 0) {
        g.substep = 6;
        cg().awaitaction(80);
      } else {
        endturn();
      }
      break;
    case 6:
      // A finishing human's one selected card.
      if (g.getBlender.res_ii >= 1 && g.getBlender.res_ii <= count(seat))
        discard(g.getBlender.res_ii);
      else
        g.substep = 5;
      break;
    case 7: endturn(); break;
    case 9:
      g.substep = 10;
      break;
    case 10:
      if (!central::isnetgame()) cg().setmenubutton(2);
      endhand();
      break;
    default: break;
  }
}

}  // namespace

void notemove(const std::string& text) {
  auto& notes = block().autonotes;
  for (size_t i = 0; i + 1 < notes.size(); ++i) notes[i] = notes[i + 1];
  notes.back() = text;
}

void checkfirstmeld() {
  const central::TCanastaBlock& b = block();
  const int seat = gs().akspieler;
  int points = 0;
  const central::TMeldIds ids = sidemeldids(seat);
  for (int i = 0; i < ids.anz; ++i) points += setpoints(meldcards(ids.id[i]));
  if (points <= 0 || points >= b.minpoints || b.drawsource != pile) return;
  std::string text = "ATTENTION! First melds Spi" + std::to_string(seat) + ": " + std::to_string(points) + " < " +
                     std::to_string(b.minpoints) + ", Plan " + std::to_string(b.planactive) + "/" +
                     std::to_string(b.plankind) + "/" + std::to_string(b.planstep) + "/" +
                     std::to_string(b.aiplan.count);
  for (size_t i = 0; i < b.autonotes.size(); ++i) text += "\r" + std::to_string(i + 1) + ". " + b.autonotes[i];
  gtool::warn(text);
}

int nextplayer(int seat) {
  if (seat < 0) seat = gs().akspieler;
  return seat >= playercount() ? 1 : seat + 1;
}

int prevplayer(int seat) {
  if (seat < 0) seat = gs().akspieler;
  return seat <= 1 ? playercount() : seat - 1;
}

int roundno() { return (block().turncount - 3) / std::max(1, playercount()) + 1; }

int minimumfor(int32_t score) {
  if (score < 0) return 15;
  if (score < 1500) return 50;
  if (score < 3000) return 90;
  return 120;
}

void step(central::TGameState& g, const central::TMove* move) {
  central::phasestep(g, move,
                     {{central::kPhaseNewGame, [] { block().red3pending = 0; }},
                      {central::kPhaseDeal, deal},
                      {phPile, openpile},
                      {central::kPhasePlay, play}});
}

}  // namespace canasta
