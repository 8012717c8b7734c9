// The Skat computer player's turn: the answer to every Skat question, read off the seat's
// evaluation block, the doubling words, the two cards laid into the skat, and the card.
#include <string>
#include <utility>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/controller.h"
#include "core/gtool.h"
#include "core/gtool_cardnames.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skat_flow.h"
#include "games/skat/skatki.h"
#include "platform/sys/log.h"

namespace skatki {

namespace {

using central::cg;
using typen::TSkatInfo;

central::TGameState& gs() { return cg().gs; }
central::TSkatBlock& block() { return skat::block(); }

// A note of the computer player that is not a decision: to the error log, play goes on.
void note(const std::string& text) { sys::report("Skat-Computerspieler: " + text); }

void press(int button) {
  const central::TGameState& g = gs();
  cg().postmove(central::mtbutton, button, g.btnvalue[button], nullptr, false);
}

// Presses the button of the question that carries the answer code, or the first one.
void answer(int code) {
  const central::TGameState& g = gs();
  for (int i = 1; i <= g.btncount && i <= 8; ++i)
    if (g.btnvalue[i] == code) {
      press(i);
      return;
    }
  note("Frage " + std::to_string(block().flow.question) + " bietet die Antwort " + std::to_string(code) +
       " nicht; der erste Knopf gilt");
  press(1);
}

// Presses button n, or the first when the question has fewer.
void pressnth(int n) {
  if (n >= 1 && n <= gs().btncount) {
    press(n);
    return;
  }
  note("Frage " + std::to_string(block().flow.question) + " hat keinen Knopf " + std::to_string(n) +
       "; der erste Knopf gilt");
  press(1);
}

// Hand, Rum or the skat (questions 50, 60) and taking or pushing in Schieberamsch (67).
// Only the answer leaves this program: the rules set Hand and the Rum from it on every
// program of a network game, and an announcement comes by its own question in a Hand game.
// Writing them here too would leave them on the deciding program alone: an announcement
// planned for a Hand game, kept while the seat takes the Rum, counted there but nowhere else.
int handorskat(int seat, int question) {
  const central::TSkatBlock& b = block();
  const TSkatInfo& ki = skat_1::kiinfo(seat);
  bool hand = false;
  if (b.sk.ramsch) {
    hand = ki.kispiel == skat::tNull || ki.kistaerke < 91;
  } else {
    hand = ki.kinull > 0;
    if (ki.kireizgrenze == 46) hand = false;
    if (ki.kispiel != skat::tNull && ki.kigrand) hand = true;
  }
  if (question == skat::qRumOrSkat && ki.kistaerke >= 124) return skat::aRum;
  return hand ? skat::aHand : skat::aTake;
}

// Posts the card as the seat's move; a card the seat does not hold (or may not give now) is
// replaced by its first card the rules accept, and `why` goes to the log with both cards.
void playcard(int seat, TCard c, const std::string& why) {
  const typen::TSpieler& st = glu::stacks()[seat];
  for (int i = 1; i <= st.anz; ++i)
    if (st.slot[i].card.sameas(c) && skat::canplaycard(st.slot[i].card)) {
      cg().postmove(central::mtcard, seat, i, nullptr, false);
      return;
    }
  for (int i = 1; i <= st.anz; ++i)
    if (skat::canplaycard(st.slot[i].card)) {
      note(why + " Spieler " + std::to_string(seat) + ": " + (c.rank ? gtool::cardname(c) : "keine Karte") +
           "; es gilt " + gtool::cardname(st.slot[i].card));
      cg().postmove(central::mtcard, seat, i, nullptr, false);
      return;
    }
}

// One card into the skat: the preferred of the two the seat holds, computed afresh from the
// cards it holds now.
void discardone(int seat) {
  skat::flow::handrecord(seat);
  const TDiscard d = discard(seat);
  const THand& hand = glu::stacks()[seat].hand;
  playcard(seat, skat_1::contains(hand, d.first) ? d.first : d.second, "findet keine der Karten f\xfcr den Skat.");
}

// The buttons of the declarer's and the Ramsch questions.
void buttonanswer(int seat, int q) {
  central::TSkatBlock& b = block();
  const TSkatInfo& ki = skat_1::kiinfo(seat);
  switch (q) {
    case skat::qGrandHand:
      pressnth(ki.kigrand && ki.kispiel == skat::tGrand && ki.kistaerke >= 134 ? 2 : 1);
      return;
    case skat::qKontra:
    case skat::qRe:
    case skat::qSup:
    case skat::qHirsch: pressnth(doubling(seat) ? 1 : 2); return;
    case skat::qBid:
    case skat::qHold: {
      const central::TSkatBidding& r = b.skreiz;
      const bool inrange = r.reizindex >= 1 && r.reizindex <= r.reizanzahl;
      pressnth(inrange && r.reiztabelle[r.reizindex] <= ki.kireizgrenze ? 1 : 2);
      return;
    }
    case skat::qHandOrSkat:
    case skat::qRumOrSkat:
    case skat::qPush: answer(handorskat(seat, q)); return;
    case skat::qSpitze: answer(skat::aNoSpitze); return;
    case skat::qGame: answer(ki.kispiel); return;
    case skat::qAnnounce:
    case skat::qNullForm: pressnth(ki.kiouvert ? 4 : ki.kischwarz ? 3 : ki.kischneider ? 2 : 1); return;
    case skat::qJungfrau: pressnth(ki.kispiel == skat::tNull && ki.kinull > 0 ? 1 : 2); return;
    case skat::qDiscardDone: press(1); return;
    default:
      note("beantwortet Frage " + std::to_string(q) + " mit dem ersten Knopf");
      press(1);
      return;
  }
}

}  // namespace

void aiturn() { decide(); }

void decide() {
  const central::TGameState& g = gs();
  const int seat = g.akspieler;
  if (seat < 1 || seat > 3 || !block().flow.answerdue) return;
  const int q = block().flow.question;
  if (q == skat::qCard) {
    playcard(seat, spielta(seat), "FALSCHE KARTE GESPIELT!");
    return;
  }
  if (q == skat::qDiscard) {
    discardone(seat);
    return;
  }
  if (g.btncount < 1) return;
  if (g.btncount == 1) {
    press(1);
    return;
  }
  buttonanswer(seat, q);
}

bool doubling(int seat) {
  const central::TSkatBlock& b = block();
  const int type = b.skspiel.spielart;
  if (!((type >= skat::tClubs && type <= skat::tDiamonds) || type == skat::tGrand)) return false;
  const int k = b.sk.kontra;
  const int declarer = b.skspiel.spieler;
  if (declarer < 1 || declarer > 3) return false;
  const int d = skat_1::kiinfo(declarer).kistaerke;
  const TSkatInfo& own = skat_1::kiinfo(seat);
  const int ansage = b.sk.ansage;
  if (k == 0 || k == 2) {
    int t = 95 - 10 * k;
    const bool owngame = (own.kispiel >= skat::tClubs && own.kispiel <= skat::tDiamonds) || own.kispiel == skat::tGrand;
    if (owngame && d < own.kistaerke) t += 20;
    if (b.sk.hand) t += 10;
    t += ansage == 1 ? 20 : ansage == 3 ? 30 : ansage == 5 ? 40 : 0;
    return t > d;
  }
  int t = 105 + 10 * k;
  if (b.sk.hand) t += 11;
  t += ansage == 1 ? 21 : ansage == 3 ? 31 : ansage == 5 ? 41 : 0;
  return t < d;
}

namespace {

// The short suits a discard may clear, in the order they are laid away.
std::vector<THand> candidates(const THand& w, bool null) {
  std::vector<THand> c;
  for (int s = 1; s <= 4; ++s) {
    THand t = w;
    skat_1::keepsuit(t, s);
    if (t.anz < 1 || t.anz > 2) continue;
    if (!null && skat_1::containsrank(t, typen::rAce)) continue;
    if (null && skat_1::bestcard(t).rank <= typen::r8) continue;
    c.push_back(t);
  }
  const auto moves = [null](const THand& a, const THand& b) {
    if (a.anz > b.anz && !null) return true;
    const bool tena = skat_1::containsrank(a, typen::r10), tenb = skat_1::containsrank(b, typen::r10);
    if (tena && !tenb) return true;
    return null && skat_1::countorder(a, typen::r9, false) < skat_1::countorder(b, typen::r9, false);
  };
  for (size_t pass = 1; pass < c.size(); ++pass)
    for (size_t i = 0; i + 1 < c.size(); ++i)
      if (moves(c[i], c[i + 1])) std::swap(c[i], c[i + 1]);
  return c;
}

}  // namespace

TDiscard discard(int seat) {
  const central::TSkatBlock& b = block();
  const THand& hand = glu::stacks()[seat].hand;
  const TSkatInfo& ki = skat_1::kiinfo(seat);
  const bool null = b.skspiel.spielart == skat::tNull;
  THand w;
  for (int i = 1; i <= hand.anz; ++i)
    if (!skat_1::istrump(hand.k[i])) skat_1::handaddk(w, hand.k[i]);
  if (b.sk.schieberamsch) {
    if (b.skopt.bubenschieben)
      w = hand;
    else
      skat_1::droprank(w, typen::rJack);
  }
  std::vector<THand> c;
  if (w.anz >= 2 && !(null && ki.kinullrisiko > 0)) c = candidates(w, null);
  TDiscard d;
  if (c.size() > 1 || (c.size() == 1 && c[0].anz == 2)) {
    int taken = 0;
    for (const THand& t : c)
      for (int i = 1; i <= t.anz && taken < 2; ++i) (taken++ == 0 ? d.first : d.second) = t.k[i];
  } else {
    if (w.anz == 0) w = hand;
    d.first = c.size() == 1 ? c[0].k[1] : skat_1::weakestcard(w);
    skat_1::removecard(w, d.first);
    if (w.anz == 0) w = hand;
    d.second = skat_1::weakestcard(w);
    skat_1::removecard(w, d.second);
    THand same;
    skat_1::suitcards(w, d.second.suit, same);
    if (same.anz == 1) {
      const TCard r = same.k[1];
      if (skat::kartenwert(r.rank) > skat::kartenwert(d.second.rank) && r.rank != typen::rAce) d.second = r;
    }
  }
  if (ki.kispiel == skat::tNull) {
    if (ki.kinullrisiko >= 1 && ki.kinullrisiko <= 2 && !ki.kidrueck1.sameas(d.first) && !ki.kidrueck1.sameas(d.second))
      d.first = ki.kidrueck1;
    if (ki.kinullrisiko == 2 && !ki.kidrueck2.sameas(d.first)) d.second = ki.kidrueck2;
  }
  return d;
}

}  // namespace skatki
