// The developer's probes of the Schafkopf computer players, typed as words in developer
// mode, and the fixed test position of the developer panel.
#include <algorithm>
#include <cstdio>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/skat.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopfki_knowledge.h"

namespace schafkopf {

namespace {

bool endswith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A word followed by exactly two digits: a seat 1..4 and a card class 1..6. Anything else
// after the word is no probe.
bool numbers(const std::string& w, const char* word, int& seat, int& cls) {
  if (w.size() < 7 || w.compare(w.size() - 7, 5, word) != 0) return false;
  const char a = w[w.size() - 2], b = w[w.size() - 1];
  if (a < '1' || a > '4' || b < '1' || b > '6') return false;
  seat = a - '0';
  cls = b - '0';
  return true;
}

// Cards a and b trade places between the hands of the seats that hold them (the last hand
// slot holding each card counts).
void tradecards(typen::TCard a, typen::TCard b) {
  const int seats = std::clamp<int>(central::cg().players, 0, 10);
  for (int seat = 1; seat <= seats; ++seat) skat::stacktohand(glu::stacks()[seat]);
  typen::TCard* at = nullptr;
  typen::TCard* bt = nullptr;
  for (int seat = 1; seat <= seats; ++seat) {
    typen::THand& h = glu::stacks()[seat].hand;
    for (int i = 1; i <= h.anz; ++i) {
      if (h.k[i].sameas(a)) at = &h.k[i];
      if (h.k[i].sameas(b)) bt = &h.k[i];
    }
  }
  if (at && bt) {
    const uint16_t atag = at->tag, btag = bt->tag;
    *at = typen::TCard{b.rank, b.suit, atag};
    *bt = typen::TCard{a.rank, a.suit, btag};
  }
  for (int seat = 1; seat <= seats; ++seat) skat::handtostack(glu::stacks()[seat]);
}

}  // namespace

bool developerword(const std::string& w, const std::function<void(const std::string&)>& message) {
  int seat = 0, cls = 0;
  float (*chance)(int, int) = nullptr;
  // PRAWL: the chance that the seat holds no card of the class; TINDO: at least one.
  if (numbers(w, "PRAWL", seat, cls))
    chance = [](int s, int c) { return schafkopfki::game().probnone(s, c); };
  else if (numbers(w, "TINDO", seat, cls))
    chance = [](int s, int c) { return schafkopfki::game().probatleastone(s, c); };
  if (chance) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(chance(seat, cls)));
    message(buf);
    return true;
  }
  // QAJ: the cards of the called suit each computer seat may still hold.
  if (endswith(w, "QAJ")) {
    for (int s = 2; s <= 4; ++s) message(std::to_string(s) + " hat: " + std::to_string(calledsuitleft(s, 1)));
    return true;
  }
  return false;
}

void testposition() {
  // The seven and the ace of the fourth suit (Schellen) trade places between the hands that
  // hold them; the human's hand is sorted again.
  tradecards(typen::TCard{typen::r7, typen::sDiamonds, 0}, typen::TCard{typen::rAce, typen::sDiamonds, 0});
  typen::TSpieler& human = glu::stacks()[1];
  skat::stacktohand(human);
  if (human.hand.anz > 0) gtool::sorthand(human.hand, 1, 0, 0);
  skat::handtostack(human);
}

}  // namespace schafkopf
