// Rommé's and Gin Rummy's rules step: the deal, the up card, every seat's turn (the draw or
// Gin Rummy's up-card offer, melds and lay-offs, the knock, the discard) and the end of the
// hand. Every move a seat posts is checked against the open question first; a move that does
// not answer it is logged and the question stays open.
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
#include "games/romme/romme.h"
#include "games/romme/romme_optionpage.h"
#include "games/romme/romme_options.h"
#include "games/romme/romme_view.h"

namespace romme {

namespace {

using central::cg;

typen::TSpieler& stackof(int n) { return glu::stacks()[n]; }
int count(int n) { return stackof(n).anz; }

// Why a move is refused: the report's words and the text key of the player's hint line.
struct TRefusal {
  const char* why;
  const char* hint;
};
constexpr const char* notnow = "f_romme_nicht_jetzt";
constexpr TRefusal nobutton{"kein Knopf der Frage", notnow};
constexpr TRefusal nooffer{"keine Antwort des Angebots", "f_romme_angebot"};
constexpr TRefusal wrongdraw{"falsche Antwort beim Ziehen", "f_romme_nicht_ziehen"};
constexpr TRefusal nopile{"kein Stapel", "f_romme_nicht_ziehen"};
constexpr TRefusal emptytalon{"der Talon ist leer", "f_romme_nicht_ziehen"};
constexpr TRefusal emptypile{"der Ablagestapel ist leer", "f_romme_nicht_ziehen"};
constexpr TRefusal otherpile{"kein Stapel der Frage", "f_romme_nicht_ziehen"};
constexpr TRefusal noknock{"Klopfen nicht erlaubt", notnow};
constexpr TRefusal deadwoodleft{"zu viele Restpunkte", "f_romme_restpunkte"};
constexpr TRefusal nothingback{"nichts zurückzunehmen", notnow};
constexpr TRefusal notinhand{"die Auswahl liegt nicht in der Hand", "f_romme_keine_auswahl"};
constexpr TRefusal nomeld{"keine gültige Meldung", "f_romme_keine_meldung"};
constexpr TRefusal nodiscardleft{"keine Karte bliebe zum Ablegen", "f_romme_eine_karte"};
constexpr TRefusal nocardasked{"keine Karte gefragt", notnow};
constexpr TRefusal nohandcard{"keine Karte der Hand", notnow};
constexpr TRefusal noanswer{"keine Antwort der Frage", notnow};
constexpr TRefusal beforeknock{"vor dem Klopfen wird nicht angelegt", "f_romme_erst_klopfen"};
constexpr TRefusal noplace{"kein Platz auf dem Tisch", notnow};
constexpr TRefusal nomeldhere{"keine Meldung an diesem Platz", notnow};
constexpr TRefusal nofit{"ungültiges Anlegen", "f_romme_passt_nicht"};
constexpr TRefusal nodiscard{"diese Karte darf nicht abgelegt werden", "f_romme_nicht_ablegen"};
constexpr TRefusal noquestion{"keine Frage offen", notnow};

// A refused move keeps the question open: the local player's click is answered in the hint
// line, a move from anywhere else is reported (central::refusemove).
void refuse(const central::TMove& m, const TRefusal& r) {
  central::refusemove(m,
                      "ACHTUNG! romme.step: Zug verworfen (Art " + std::to_string(m.type) + ", " +
                          std::to_string(m.res_i) + ", " + std::to_string(m.res_ii) + "): " + r.why,
                      r.hint);
}

bool iscomputer(int seat) { return seat != 1 && cg().seat[seat].kind != 0; }

void say(const std::string& text, int seat, int code) { gtool::speak(text, seat, code, false); }

void advanceseat() { gs().akspieler = nextseat(-1); }
void retreatseat() { gs().akspieler = prevseat(-1); }

// The game step waits for the motion of slot i of stack s.
void watch(int s, int i) {
  gs().watchsrc = int16_t(s);
  gs().watchidx = int16_t(i);
  gs().animwait = 3;
}

// --- the deal ------------------------------------------------------------------------------

void deal() {
  central::TGameState& g = gs();
  const int n = players(), cards = block().handsize;
  if (g.substep == 0 && g.dealmode == 1 && !central::isnetgame()) {
    const int top = count(talon);
    for (int i = 1; i <= n; ++i) {
      const int seat = g.direction != 0 ? prevseat(g.dealer) - (i - 1) : nextseat(g.dealer) + (i - 1);
      const int s = (seat - 1 + 2 * n) % n + 1;
      glu::gethand(s, cards, cards * (i - 1), 0, talon, 0.25f * float(i - 1));
    }
    watch(talon, top - cards * n + 1);
    g.substep = n;
    return;
  }
  if (g.substep >= n) {
    advanceseat();
    g.substep = 0;
    g.phase = phPile;
    return;
  }
  if (g.direction != 0)
    retreatseat();
  else
    advanceseat();
  ++g.substep;
  glu::amove(talon, count(talon), g.akspieler, 0, glu::amtMove, cards, 0);
}

// The shuffle passes over a talon refilled from the pile, then the up card.
void preparepile() {
  central::TGameState& g = gs();
  TRommeBlock& b = block();
  if (b.shufflepasses >= 1) {
    --b.shufflepasses;
    if (b.shufflepasses == 0) gtool::shufflestack(stackof(talon));
    return;
  }
  if (g.substep != 0) {
    g.substep = 0;
    g.phase = central::kPhasePlay;
    b.turns = 0;
    return;
  }
  if (count(talon) == 0) {
    g.substep = 1;
    return;
  }
  const TCard up = stackof(talon).slot[count(talon)].card;
  glu::movecardlast(talon, count(talon), pile, count(pile) + 1, true, glu::mkTalon, glu::arDraw, 0.1f, 0);
  // In Oklahoma the up card's points set the knock limit.
  if (gin() && b.oklahoma) b.knocklimit = cardpoints(up);
  g.substep = 1;
}

// --- the turn --------------------------------------------------------------------------------

// The hand ends: the seat that went out says so; with penalty points every other seat tells
// its hand's points.
void handover() {
  TRommeBlock& b = block();
  const int out = b.lastdiscarder;
  if (!gin() && out >= 1 && out <= players() && count(out) == 0)
    say(central::linktext(b.drawnsize >= 13 ? "f_romme_rommehand" : "f_romme_romme"), out, b.drawnsize >= 13 ? 1 : 20);
  if (!gin() && !b.pluspoints)
    for (int s = 1; s <= players(); ++s)
      if (s != out) say(std::to_string(stackpoints(s)) + central::pointsword(stackpoints(s)), s, 0);
  gs().substep = 10;
}

void draw(int source) {
  TRommeBlock& b = block();
  const int seat = gs().akspieler;
  if (source == pile) {
    const int top = count(pile);
    b.taken = stackof(pile).slot[top].card;
    b.taken.tag = 0;
    b.takencopies = 0;
    for (int i = 1; i <= count(seat); ++i) b.takencopies += stackof(seat).slot[i].card.sameas(b.taken) ? 1 : 0;
    // The card's slot id in the hand, as the deal gives it.
    b.takenid = pile * 50 + top;
    cg().ailog("set cfdiscardx=" + std::to_string(b.takenid) + " t:" + std::to_string(b.taken.rank) +
                   " f:" + std::to_string(b.taken.suit),
               "");
    glu::amove(pile, top, seat, 0, glu::amtTakePile, 1, 0);
  } else {
    b.taken = TCard{};
    b.takenid = 0;
    glu::amove(talon, count(talon), seat, 0, glu::amtMove, 1, 0);
  }
  b.drawnsize = count(seat) + 1;
  ++b.turns;
  b.offers = 0;
  gs().substep = 2;
}

void ask() {
  central::TGameState& g = gs();
  TRommeBlock& b = block();
  b.acts = 0;
  ++b.offers;
  if (gin() && b.knocked && !b.knockdiscarded) {
    g.substep = 9;
    cg().awaitaction(80);
    return;
  }
  g.substep = 3;
  cg().awaitaction(!gin() ? 79 : b.knocked ? 125 : 71);
}

void discard(int slot) {
  TRommeBlock& b = block();
  const int seat = gs().akspieler;
  if (gin() && b.draws < 2) b.draws += 2;
  glu::amove(seat, slot, pile, 0, glu::amtMove, 1, 0);
  gs().substep = 7;
  if (gin() && count(talon) <= 2) {
    b.stockout = 1;
    gs().substep = 3;
  }
}

void endturn() {
  TRommeBlock& b = block();
  b.lastdiscarder = gs().akspieler;
  b.taken = TCard{};
  b.takenid = 0;
  gs().bl.selhand = THand{};
  advanceseat();
  gs().substep = 0;
}

void knock() {
  TRommeBlock& b = block();
  b.knocked = 1;
  b.knocker = gs().akspieler;
  say(central::linktext("f_ginrummy_klopft"), gs().akspieler, 11);
  gs().substep = 2;
}

// The knocker or the other seat has laid out what it will: the knock is answered, or the
// hand is over.
void ginfinished() {
  TRommeBlock& b = block();
  if (b.knockanswered) return handover();
  if (count(gs().akspieler) == 0) say(central::linktext("f_ginrummy_saygin"), gs().akspieler, 1);
  advanceseat();
  b.knockanswered = 1;
  gs().substep = 2;
}

// "Fertig" in Rommé: one selected card that is not the card just taken is the discard;
// otherwise the seat is asked for its discard (a human with several cards selected again).
void finished() {
  TRommeBlock& b = block();
  const int seat = gs().akspieler;
  const THand sel = selectionof(seat);
  if (sel.anz == 1) {
    const int slot = sel.k[1].tag;
    const bool takencard = b.taken.rank != 0 && cardid(seat, slot) == b.takenid;
    if (!takencard) {
      gs().getBlender.res_ii = int16_t(slot);
      gs().substep = 6;
      return;
    }
  }
  gs().substep = sel.anz >= 2 && !iscomputer(seat) ? 2 : 5;
  gs().bl.selhand = THand{};
}

void layout() {
  const THand sel = selectionof(gs().akspieler);
  gs().bl.selhand = sel;
  glu::amove(gs().akspieler, 0, table, 0, glu::amtLayout, sel.anz, 0);
  gs().substep = 4;
}

void layoff(int slot) {
  TRommeBlock& b = block();
  const THand sel = selectionof(gs().akspieler);
  const int m = stackof(table).slot[slot].pos.meldid;
  // Gin Rummy notes every card laid onto the other seat's meld, with the meld's id (a card
  // laid onto an own meld belongs to that meld).
  if (gin() && m >= 1 && m <= central::maxmelds && central::k12().melds[m].owner != gs().akspieler)
    for (int i = 1; i <= sel.anz && b.ginlaid.anz < typen::maxslots; ++i) {
      TCard c = sel.k[i];
      c.tag = uint16_t(m);
      skat_1::handaddk(b.ginlaid, c);
    }
  // A joker that comes back from the meld and looks like the card taken from the pile counts
  // as a copy the seat held before: the taken card stays the one it took.
  if (b.taken.rank != 0) {
    THand grown;
    central::k12().legenanhand(sel, m, grown, stackof(table).slot[slot].pos.meldplace);
    const int joker = central::k12().jokerslotof(m, grown);
    if (grown.anz > 0 && joker >= 1 && joker <= count(table) && stackof(table).slot[joker].card.sameas(b.taken))
      ++b.takencopies;
  }
  gs().bl.selhand = sel;
  glu::amove(gs().akspieler, 0, table, 0, glu::amtAnlegen, sel.anz, slot);
  gs().substep = 4;
}

// The card at place p of meld m goes back from the table into the seat's hand (on top), without
// its tag: the table closes up behind it and the melds follow their cards' slots.
void tablecardtohand(int m, int p, int seat) {
  central::Tk12Container& k = central::k12();
  const int slot = k.melds[m].k[p].tag;
  k.removemeldcard(m, p);
  if (slot < 1 || slot > count(table)) return;
  k.tabletohand(slot, stackof(seat)).card.tag = 0;
}

// --- the posted moves ----------------------------------------------------------------------

bool cardfits(const central::TMove& m) {
  return m.type == central::mtcard && m.res_ii >= 1 && m.res_ii <= count(gs().akspieler);
}

bool drawfits(const central::TMove& m, TRefusal& why) {
  const TRommeBlock& b = block();
  if (gin() && b.draws < 2) {
    if (m.type == central::mtbutton) {
      if (!central::buttonoffered(m.res_ii) && m.res_ii != 77) return why = nobutton, false;
      return true;
    }
    if (m.type == central::mtpick && m.res_i == pile && count(pile) > 0) return true;
    return why = nooffer, false;
  }
  if (m.type == central::mtbutton && (m.res_ii == 70 || m.res_ii == 71)) {
    gtool::warn("error, wrong KI input");
    return why = wrongdraw, false;
  }
  if (m.type != central::mtpick) return why = nopile, false;
  if (m.res_i == talon) return count(talon) > 0 || (why = emptytalon, false);
  if (m.res_i == pile) return count(pile) > 0 || (why = emptypile, false);
  return why = otherpile, false;
}

void takedraw(const central::TMove& m) {
  TRommeBlock& b = block();
  if (gin() && b.draws < 2 && m.type == central::mtbutton && m.res_ii == 43) {
    ++b.draws;
    say(central::linktext("f_ginrummy_passe"), gs().akspieler, 0);
    advanceseat();
    gs().substep = 0;
    return;
  }
  draw(m.type == central::mtpick ? m.res_i : pile);
}

// The selection names distinct slots of the hand that hold its cards.
bool selectionfits(int seat) {
  const THand& posted = gs().bl.selhand;
  const THand sel = selectionof(seat);
  return sel.anz > 0 && sel.anz == posted.anz;
}

bool meldfits(const central::TMove& m, TRefusal& why) {
  const TRommeBlock& b = block();
  const int seat = gs().akspieler;
  if (m.type == central::mtbutton) {
    if (!central::buttonoffered(m.res_ii)) return why = nobutton, false;
    if (m.res_ii == 71 && (b.knocked || !canknock())) return why = noknock, false;
    if (m.res_ii == 0 && gin() && b.knocked && !b.knockanswered && seat == b.knocker &&
        deadwood(handof(seat), true) > b.knocklimit)
      return why = deadwoodleft, false;
    if (m.res_ii == 83 && !cantakeback()) return why = nothingback, false;
    if (m.res_ii != 79) return true;
    if (!selectionfits(seat)) return why = notinhand, false;
    const THand sel = selectionof(seat);
    if (!canmeld(sel, seat, false, false)) return why = nomeld, false;
    return leavesdiscard(handids(seat), idsof(seat, sel)) || (why = nodiscardleft, false);
  }
  if (m.type == central::mtcard) {
    if (!gin() || b.knocked) return why = nocardasked, false;
    return cardfits(m) || (why = nohandcard, false);
  }
  if (m.type != central::mtpick || m.res_i != table) return why = noanswer, false;
  if (gin() && !b.knocked) return why = beforeknock, false;
  if (m.res_ii < 1 || m.res_ii > count(table)) return why = noplace, false;
  const int meld = stackof(table).slot[m.res_ii].pos.meldid;
  if (meld == 0) return why = nomeldhere, false;
  if (!selectionfits(seat)) return why = notinhand, false;
  gs().bl.selhand = selectionof(seat);
  if (!central::k12().canlayoff(gs().bl.selhand, meld)) return why = nofit, false;
  return true;
}

void takeact(const central::TMove& m) {
  if (m.type == central::mtcard) {
    gs().getBlender.res_ii = m.res_ii;
    discard(m.res_ii);
    return;
  }
  if (m.type == central::mtpick) return layoff(m.res_ii);
  switch (m.res_ii) {
    case 71: return knock();
    case 79: return layout();
    case 83:
      takebackmelds();
      gs().substep = 20;
      return;
    default:
      if (gin() && block().knocked) return ginfinished();
      return finished();
  }
}

void takeanswer(const central::TMove& m) {
  central::TGameState& g = gs();
  TRefusal why{};
  switch (g.substep) {
    case 1:
      if (!drawfits(m, why)) return refuse(m, why);
      cg().takemove(m);
      takedraw(m);
      return;
    case 3:
      if (!meldfits(m, why)) return refuse(m, why);
      cg().takemove(m);
      block().anycard = 0;
      ++block().acts;
      takeact(m);
      return;
    case 6:
    case 9:
      if (!cardfits(m)) return refuse(m, nohandcard);
      if (!canplaycard(m.res_ii)) return refuse(m, nodiscard);
      cg().takemove(m);
      if (g.substep == 9) {
        block().knockdiscarded = 1;
        glu::amove(g.akspieler, m.res_ii, pile, 0, glu::amtMove, 1, 0);
        g.substep = 2;
        return;
      }
      discard(m.res_ii);
      return;
    default:
      refuse(m, noquestion);
  }
}

// The talon ran empty: the whole pile turned over onto it, shuffled twice, a new up card. A
// pile of one card or none cannot feed the talon: the hand ends.
void refill() {
  if (count(pile) <= 1) return handover();
  glu::amove(pile, count(pile), talon, 0, glu::amtTurnOver, count(pile), 1);
  block().shufflepasses = 2;
  gs().phase = phPile;
  gs().substep = 0;
}

void play(const central::TMove* move) {
  central::TGameState& g = gs();
  TRommeBlock& b = block();
  const int seat = g.akspieler;
  if (g.pending == 2) {
    if (move) takeanswer(*move);
    return;
  }
  switch (g.substep) {
    case 0:
      if (!gin() && b.lastdiscarder >= 1 && b.lastdiscarder <= players() && count(b.lastdiscarder) == 0)
        return handover();
      // A hand that nobody can finish ends: nobody scores.
      if (deadhand()) {
        g.substep = 10;
        return;
      }
      if (count(talon) == 0) return refill();
      g.substep = 1;
      cg().awaitaction(78);
      return;
    case 2: return ask();
    case 3:
      // The hand ends for want of cards.
      if (stocknearlyout()) return handover();
      return ask();
    case 4:
    case 20:
      central::k12().readfromstack();
      // The laid cards left the hand: the selection starts afresh.
      g.bl.selhand = THand{};
      g.substep = 2;
      return;
    case 5:
      g.substep = 6;
      cg().awaitaction(80);
      return;
    case 6:
      // The finishing seat's one selected card.
      if (g.getBlender.res_ii >= 1 && g.getBlender.res_ii <= count(seat) && canplaycard(g.getBlender.res_ii))
        discard(g.getBlender.res_ii);
      else
        g.substep = 5;
      return;
    case 7: return endturn();
    case 10:
      if (!central::isnetgame()) cg().setmenubutton(2);
      g.substep = 11;
      scorehand();
      return;
    default: return;
  }
}

}  // namespace

THand handof(int seat) {
  THand h;
  const typen::TSpieler& s = stackof(seat);
  for (int i = 1; i <= s.anz; ++i) {
    TCard c = s.slot[i].card;
    c.tag = uint16_t(i);
    skat_1::handaddk(h, c);
  }
  return h;
}

THand handids(int seat) {
  THand h;
  const typen::TSpieler& s = stackof(seat);
  for (int i = 1; i <= s.anz; ++i) {
    TCard c = s.slot[i].card;
    c.tag = uint16_t(cardid(seat, i));
    skat_1::handaddk(h, c);
  }
  return h;
}

THand idsof(int seat, const THand& sel) {
  THand out;
  const typen::TSpieler& s = stackof(seat);
  for (int i = 1; i <= sel.anz; ++i) {
    const int slot = sel.k[i].tag;
    if (slot < 1 || slot > s.anz) continue;
    TCard c = s.slot[slot].card;
    c.tag = uint16_t(cardid(seat, slot));
    skat_1::handaddk(out, c);
  }
  return out;
}

bool cantakeback() {
  const TRommeBlock& b = block();
  return gin() && b.knocked && b.knockdiscarded && (hasmeld(0) || b.ginlaid.anz > 0);
}

void takebackmelds() {
  TRommeBlock& b = block();
  central::Tk12Container& k = central::k12();
  const int seat = gs().akspieler;
  // First the cards laid onto the other seat's melds (its melds keep their ids), then the
  // seat's own melds from the last, each from its last card.
  for (int i = b.ginlaid.anz; i >= 1; --i) {
    const TCard c = b.ginlaid.k[i];
    const int m = c.tag;
    if (m < 1 || m > central::maxmelds) continue;
    THand meld;
    k.meldtohand(m, meld);
    for (int p = meld.anz; p >= 1; --p)
      if (meld.k[p].sameas(c)) {
        tablecardtohand(m, p, seat);
        break;
      }
  }
  b.ginlaid = THand{};
  for (int m = central::maxmelds; m >= 1; --m)
    if (k.melds[m].anz > 0 && k.melds[m].owner == seat)
      for (int p = k.melds[m].anz; p >= 1; --p) tablecardtohand(m, p, seat);
  k.writetostack();
  typen::TSpieler& hand = stackof(seat);
  gtool::sortstack(hand, 1, hand.anz, 1);
  central::view().layoutstack(hand, 0, float(hand.anz));
  central::view().layoutstack(stackof(table), 0, float(count(table)));
  gs().bl.selhand = THand{};
  b.selection = THand{};
}

bool stocknearlyout() { return (count(talon) <= 2 && gs().substep == 7) || block().stockout; }

bool showhandopen(int stack) {
  return stack != 1 &&
         (gs().phase == central::kPhaseGameOver || (gs().phase == central::kPhasePlay && gs().substep >= 10));
}

void newgame(bool newmatch) {
  central::TGameState& g = gs();
  TRommeBlock& b = block();
  // The game's number in the match (a new match counts from 0 only after this).
  if (b.rotateoptions) selfplayoptions(newmatch ? 0 : g.gamecount);
  // A new match reads the option dialog (a network game has its options from the host).
  if (newmatch && !b.rotateoptions && !central::isnetgame()) readoptions();
  if (newmatch || b.rotateoptions) cg().players = players();
  // A new match: a seat beyond this match's seats keeps no score of an earlier one.
  if (newmatch)
    for (int s = players() + 1; s <= 6; ++s) g.score[s] = 0;
  cg().resetdeal();
  for (int s = 1; s <= 13; ++s) stackof(s).anz = 0;
  g.meldview = 1;
  buildweights();
  builddeck();
  central::dealready(newmatch);
  g.dealer = choosedealer(newmatch);
  g.akspieler = g.dealer;
  b.knocked = b.knockdiscarded = b.knockanswered = b.stockout = 0;
  b.knocker = 0;
  b.draws = 0;
  b.ginlaid = THand{};
  b.taken = TCard{};
  b.takenid = 0;
  b.knocklimit = 10;
  b.lastdiscarder = 0;
  b.drawnsize = 0;
  b.turns = 0;
  b.shufflepasses = 0;
  b.selection = THand{};
  b.ki = {};
  g.bl.selhand = THand{};
  g.phase = central::kPhaseNewGame;
  g.substep = 0;
}

void step(central::TGameState& g, const central::TMove* move) {
  central::phasestep(g, move, {{central::kPhaseDeal, deal}, {phPile, preparepile}, {central::kPhasePlay, play}});
  // A step that only waited for a move changed nothing the cache holds.
  if (g.pending != 2 || move) resetcardbuttons();
}

}  // namespace romme
