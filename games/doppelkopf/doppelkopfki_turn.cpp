// The Doppelkopf computer seat's turn: the reservation answers, the solo choice, the Armut,
// the announcements and the Schweine from the seat's reservation record, or a card, or a
// pick; always a move the rules offer, logged with its reason.
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_cardnames.h"
#include "core/skat.h"
#include "core/skat_1.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "games/doppelkopf/doppelkopfki.h"

namespace doppelkopfki {

namespace {

using doppelkopf::table::block;
using doppelkopf::table::gs;
using doppelkopf::table::seats;

void log(const std::string& action, const std::string& reason) { central::cg().ailog(action, reason); }

// Presses button k (1..button count) of the open question.
void press(int k) { central::cg().postmove(central::mtbutton, k, gs().btnvalue[k], nullptr, false); }

int findid(int id) {
  const central::TGameState& g = gs();
  for (int k = 1; k <= g.btncount && k <= 8; ++k)
    if (g.btnvalue[k] == id) return k;
  return 0;
}

bool pressid(int id) {
  const int k = findid(id);
  if (k) press(k);
  return k != 0;
}

void postcard(int seat, TCard c) { central::cg().postmove(central::mtcard, seat, c.tag, nullptr, false); }

bool otherschweine(int seat) { return block().schweine && block().schweineseat != seat; }

// The card the Armut player (or the taker giving back) lays onto the pile.
void armutcard(int seat) {
  const central::TDoppelkopfBlock& b = block();
  const typen::TSpieler& st = glu::stacks()[seat];
  THand h = st.hand;
  auto classcount = [&](TCard c) {
    int n = 0;
    for (int i = 1; i <= h.anz; ++i) n += cardclass(h.k[i]) == cardclass(c);
    return n;
  };
  auto pick = [&](auto fits, const std::string& reason) {
    for (int i = 1; i <= st.anz; ++i) {
      TCard c = st.slot[i].card;
      c.tag = uint16_t(i);
      if (doppelkopf::isplayable(c) && fits(c)) {
        log("legt die Karte " + gtool::cardname(c) + " hin", reason);
        postcard(seat, c);
        return true;
      }
    }
    return false;
  };
  if (pick([&](TCard c) { return classcount(c) == 1; }, "um blank zu sein")) return;
  if (pick([&](TCard c) { return classcount(c) == 2; }, "um blank zu sein")) return;
  if (seat == b.armuttaker && pick([&](TCard c) { return !doppelkopf::istrump(c); }, "um keinen Trumpf wegzugeben"))
    return;
  pick([](TCard) { return true; }, "ZUFÄLLIG");
}

void answer(int code, int seat) {
  central::TDoppelkopfBlock& b = block();
  doppelkopf::TReservation& r = reservation(seat);
  const int st = strength();
  const THand& hand = glu::stacks()[seat].hand;
  switch (code) {
    case doppelkopf::qArmutGive:
      press(1);
      return;
    case doppelkopf::qArmutTake:
      if ((r.rating >= 21 && st == 3) || (r.rating >= 18 && st == 2) || (r.rating >= 14 && st == 1)) {
        press(1);
        log("", "nimmt mit, weil halbwegs vernünftige karten");
      } else {
        press(gs().btncount >= 2 ? 2 : 1);
        log("", "nicht mitnehmen, karten zu schlecht");
      }
      return;
    case doppelkopf::qSoloKind: {
      const bool forced = b.forcedsolo || (b.specials[0].owessolo && b.specials[seat].saidpflichtsolo);
      if (forced) {
        if (r.plannedsolo > 0 && pressid(r.plannedsolo)) {
          log("", "weil er das Pflichtsolo spielen will");
        } else if (r.bestsolo > 0 && pressid(r.bestsolo)) {
          log("Nimmt zwangsweise das Solo" + soloname(r.bestsolo), "welches er am besten bewertet");
        } else {
          press(1);
          log("", "ZUFÄLLIG");
        }
      } else if (r.plannedsolo > 0 && pressid(r.plannedsolo)) {
        log("", "weil er das Lustsolo spielen will");
      } else {
        press(1);
      }
      return;
    }
    case doppelkopf::qHealth: {
      for (int s = 1; s <= typen::maxstacks; ++s) skat::stacktohand(glu::stacks()[s]);
      const bool weaksolo = otherschweine(seat) && r.plannedsolo > 0 && r.rating < 42;
      const bool reserve = gs().btncount >= 2 && gs().btnvalue[2] == doppelkopf::aVorbehalt;
      const bool poor = (r.rating < 21 && st == 3) || (r.rating < 18 && st == 2) || (r.rating < 10 && st == 1);
      const TCard queen = skat_1::makecard(typen::rQueen, typen::sClubs);
      if (const int k = specialbutton(true)) {
        press(k);
        log("sagt Schwein", "weil es zulässig ist");
      } else if ((doppelkopf::canarmut() || doppelkopf::canschmeissen()) && reserve && poor) {
        press(2);
        log("", "weil es zulässig ist und die karten schlecht sind");
      } else if (r.plannedsolo > 0 && reserve && !weaksolo) {
        press(2);
        log("", "weil er ein Solo (" + soloname(r.plannedsolo) + ") melden möchte");
      } else if (skat_1::countcard(hand, queen) >= 2 && reserve) {
        press(2);
        log("", "weil er eine Hochzeit melden möchte");
      } else {
        press(1);
        log("", "weil er keinen Vorbehalt hat");
      }
      return;
    }
    case doppelkopf::qReservation: {
      skat::stacktohand(glu::stacks()[seat]);
      const bool keepsolo = otherschweine(seat) && r.plannedsolo > 0 && r.rating >= 42;
      if (keepsolo) r.rating -= 20;
      const TCard queen = skat_1::makecard(typen::rQueen, typen::sClubs);
      const central::TGameState& g = gs();
      if (g.btnvalue[g.btncount] == doppelkopf::aPass && otherschweine(seat) && r.plannedsolo > 0 && !keepsolo) {
        press(g.btncount);
        log("", "passt,weil Schwein gemeldet wurde");
      } else if (r.plannedsolo > 0) {
        press(1);
      } else if (b.specials[0].bothqueens && skat_1::countcard(glu::stacks()[seat].hand, queen) >= 2 &&
                 pressid(doppelkopf::aHochzeit)) {
      } else if (const int k = specialbutton(false)) {
        press(k);
      } else {
        press(1);
      }
      return;
    }
    default:
      // Every question the rules ask is answered: a code not listed takes the first button.
      press(1);
      return;
  }
}

}  // namespace

int specialbutton(bool schweineonly) {
  const central::TGameState& g = gs();
  if (g.btncount < 1) return 0;
  for (int k = 1; k <= g.btncount && k <= 8; ++k) {
    const int id = g.btnvalue[k];
    if (id == doppelkopf::aSchwein || (!schweineonly && (id == doppelkopf::aArmut || id == doppelkopf::aSchmeissen)))
      return k;
  }
  return 0;
}

void aiturn() {
  central::TGameState& g = gs();
  central::TDoppelkopfBlock& b = block();
  const int seat = g.akspieler;
  if (seat < 1 || seat > seats) return;
  const int code = g.situation;
  // A saved game keeps no rating of the hands: a seat whose hand is not rated in this deal
  // rates it before it answers.
  if (!reservation(seat).rated) evaluatehand(seat);

  // Before the first card only the announcement question is answered.
  if (g.phase == doppelkopf::phAnnounce && (code != doppelkopf::qAnnounce || g.btncount < 1)) return;
  if (g.allowcard || g.phase == doppelkopf::phAnnounce) {
    // The Armut pile is complete: done.
    if (code == doppelkopf::qArmutGive && pressid(doppelkopf::aDone)) return;
    // The announcement limit of a solo.
    doppelkopf::TReservation& r = reservation(seat);
    if (doppelkopf::issolo() && b.solokind >= 1 && b.solokind <= 8)
      r.announcelimit = seat == b.soloist ? r.sololimit[b.solokind] : r.kontralimit[b.solokind];
    // Announce only what the rules allow now, on a button that is there.
    const int next = doppelkopf::nextannouncement(seat);
    const bool announce = next != 0 && next <= r.announcelimit && doppelkopf::canannounce(seat);
    const int announceid = g.phase == doppelkopf::phAnnounce ? doppelkopf::aAnnounce : 0;
    if (announce && questionpending() && g.btnvalue[1] == announceid &&
        (code == doppelkopf::qCard || code == doppelkopf::qAnnounce)) {
      press(1);
      log("gibt Kontra/Re", "weil er seine Karten stark einschätzt");
      return;
    }
    // Announcements before the first card: button 2 says none.
    if (g.phase == doppelkopf::phAnnounce) {
      press(g.btncount >= 2 ? 2 : 1);
      log("gibt kein Kontra/Re", "");
      return;
    }
    if (b.playable.anz < 1) return;
    // The Armut pile.
    if (code == doppelkopf::qArmutGive) {
      armutcard(seat);
      return;
    }
    // The card the player chooses.
    TCard c = choosecard();
    // Only a card the rules offer is ever played.
    if (c.rank == 0 || !doppelkopf::isplayable(c) || c.tag < 1 || c.tag > glu::stacks()[seat].anz ||
        !glu::stacks()[seat].slot[c.tag].card.sameas(c))
      c = b.playable.k[1];
    // The Schweine are shown before the first fox is played.
    if (isfuchs(c) && schweineoffered()) {
      if (const int k = specialbutton(true)) {
        press(k);
        log("sagt Schwein", "weil es zulässig ist");
        return;
      }
    }
    // The card played.
    log("spielt die Karte " + gtool::cardname(c), lastreason());
    postcard(seat, c);
    return;
  }
  if (g.btncount >= 1) {
    if (code == doppelkopf::qReservation || code == doppelkopf::qHealth) evaluateall();
    answer(code, seat);
    return;
  }
  if (g.allowpick && g.pickpile1 >= 1 && g.pickpile1 <= typen::maxstacks) {
    const int n = glu::stacks()[g.pickpile1].anz;
    if (n >= 1) {
      central::cg().postmove(central::mtpick, g.pickpile1, gtool::gamerandom().below(n) + 1, nullptr, false);
      log("", "ZUFÄLLIG");
    }
  }
}

void install() { doppelkopf::setevaluator(evaluatehand); }

}  // namespace doppelkopfki
