// Schafkopf auction: the menus of the questions, which contracts a seat may choose, when
// nothing can outbid the best bid, and how a contract becomes the one played.
#include <algorithm>
#include <string>

#include "core/gtool.h"
#include "core/skat.h"
#include "core/skat_1.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"

namespace schafkopf {

namespace {

using table::block;
using table::gs;
using table::players;
using table::text;

TContract plain(int kind, bool tout = false) { return TContract{uint8_t(kind), 0, 0, uint8_t(tout), ""}; }

std::string label(int seat) { return seat >= 1 && seat <= players() ? central::cg.playerlabel(seat, false) : ""; }

// The game choice: every kind, or, once one game choice is settled, "Passen" and every kind
// but the Sauspiel; then what the options, the hand and the best bid leave of them.
void choicebuttons(TQuestionMenu& m, int seat) {
  const central::TSchafkopfBlock& b = block();
  const TOptions& o = b.options;
  auto& buttons = m.buttons;
  const bool passing = b.choicecount == 1;
  if (passing) buttons.push_back({"!Passen", aPass});
  for (int kind = kSie; kind <= (passing ? kBettel : kSauspiel); ++kind)
    buttons.push_back({"!" + kindname(kind), int16_t(kind)});

  auto drop = [&](int id) {
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(), [id](const TMenuButton& x) { return x.id == id; }),
                  buttons.end());
  };
  if (!o.farbgeier) drop(kFarbgeier);
  if (!o.farbwenz) drop(kFarbwenz);
  if (!o.bettel) drop(kBettel);
  if (!o.sie || !issiehand(table::hand(seat))) drop(kSie);
  if (!cancallace(seat) || b.nosauspiel == 7) drop(kSauspiel);

  if (b.biddercount < 2) return;
  // From the last button up to the second, a game that does not outbid the best bid is
  // offered tout when that outbids it, or not at all; the first game that outbids it ends
  // the walk (the games stand in falling rank).
  const int best = contractrank(b.bestbid);
  for (int i = int(buttons.size()) - 1; i >= 1; --i) {
    const int kind = buttons[size_t(i)].id;
    if (contractrank(plain(kind)) > best) break;
    if (o.tout && contractrank(plain(kind, true)) > best)
      buttons[size_t(i)].caption += "-Tout";
    else
      buttons.erase(buttons.begin() + i);
  }
}

}  // namespace

TQuestionMenu questionmenu(int code) {
  TQuestionMenu m;
  const central::TSchafkopfBlock& b = block();
  const int seat = gs().akspieler;
  auto add = [&](const std::string& caption, int id) { m.buttons.push_back({caption, int16_t(id)}); };
  switch (code) {
    case qBid:
      if (b.biddercount == 0) {
        add("!Spielen", aPlay);
      } else {
        add("!Auch spielen", aPlay);
        m.title = "!";
        if (isforehandnow(1)) m.title += "Sie spielen auf. ";
        if (b.biddercount >= 2)
          m.title += label(b.auctiondeclarer) + ": " + contractname(b.bestbid);
        else
          m.title += label(b.firstbidder) + " will spielen";
      }
      add("!" + text("f_dialog_weiter"), aWeiter);
      break;
    case qKeep:
      add("!" + text("f_skat_spielansagen"), aAnnounce);
      add("!" + text("f_skat_passen"), aPass);
      break;
    case qChoice:
      sys::checkrange(seat, 1, players(), "seat of the game choice");
      choicebuttons(m, seat);
      break;
    case qSuit:
      sys::checkrange(seat, 1, players(), "seat of the suit choice");
      for (int suit = 1; suit <= 4; ++suit)
        if (b.bids[seat].chosen.kind != kSauspiel || maycall(seat, suit)) add("!" + suitname(suit), suit);
      break;
    case qTout:
      add("!Tout", aTout);
      add("!Normal", aNormal);
      break;
    case qKontra:
      add("! " + text("f_skat_kontra"), aKontra);
      add("! " + text("f_skat_keinkontra"), aNoDouble);
      break;
    case qRe:
      add("! " + text("f_skat_re"), aRe);
      add("! " + text("f_skat_keinre"), aNoDouble);
      break;
    default: break;
  }
  return m;
}

bool issiehand(const THand& h) {
  const int unter = decksize() == 24 ? 2 : 4;
  for (int suit = 1; suit <= 4; ++suit) {
    if (!skat_1::contains(h, skat_1::makecard(typen::rQueen, suit))) return false;
    if (suit <= unter && !skat_1::contains(h, skat_1::makecard(typen::rJack, suit))) return false;
  }
  return true;
}

bool maycall(int seat, int suit) {
  if (suit < 1 || suit > 4 || suit == typen::sHearts) return false;
  const THand h = table::hand(seat);
  // A plain card of the suit: Ober and Unter are trumps while the auction runs.
  if (skat_1::suitcount(h, suit) == 0) return false;
  return block().options.ownace || !skat_1::contains(h, skat_1::makecard(typen::rAce, suit));
}

bool cancallace(int seat) {
  for (int suit = 1; suit <= 4; ++suit)
    if (maycall(seat, suit)) return true;
  return false;
}

bool bidmaxed() {
  const central::TSchafkopfBlock& b = block();
  const TOptions& o = b.options;
  bool anysie = false;
  for (int seat = 1; seat <= players(); ++seat) anysie = anysie || issiehand(table::hand(seat));
  const int best = contractrank(b.bestbid);
  for (int kind = kSie; kind <= kSauspiel; ++kind) {
    if (kind == kSie && (!o.sie || !anysie)) continue;
    if ((kind == kBettel && !o.bettel) || (kind == kFarbwenz && !o.farbwenz) || (kind == kFarbgeier && !o.farbgeier))
      continue;
    if (contractrank(plain(kind)) > best) return false;
    if (o.tout && contractrank(plain(kind, true)) > best) return false;
  }
  return true;
}

bool isforehandnow(int seat) {
  const int phase = gs().phase;
  return central::cg.gameid == central::gidschafkopf && seat == seatafter(gs().dealer, 1) &&
         (phase == phDeal || phase == phAuction || phase == phChoice || phase == phDoubling);
}

namespace {

// Trumps of a set that rank above every trump of another set.
int topof(const THand& side, const THand& others) {
  int highest = 0;
  for (int i = 1; i <= others.anz; ++i)
    if (istrump(others.k[i])) highest = std::max(highest, int(gtool::prlwert(others.k[i])));
  int n = 0;
  for (int i = 1; i <= side.anz; ++i) n += istrump(side.k[i]) && gtool::prlwert(side.k[i]) > highest;
  return n;
}

}  // namespace

void setcontract(const TContract& c) {
  central::TSchafkopfBlock& b = block();
  b.contract = c;
  b.declarer = b.auctiondeclarer;
  b.loneseat = b.auctiondeclarer;

  // The partner of a Sauspiel holds the called ace (the declarer himself when he called
  // his own).
  int partner = 0;
  if (c.kind == kSauspiel)
    for (int seat = 1; seat <= players() && partner == 0; ++seat)
      if (skat_1::contains(table::hand(seat), skat_1::makecard(typen::rAce, c.suit))) partner = seat;

  settrumps();
  for (int p = 1; p <= players(); ++p) {
    THand side = table::hand(p);
    if (p == b.declarer && partner != 0 && partner != p) skat_1::addall(side, table::hand(partner));
    THand others;
    for (int q = 1; q <= players(); ++q)
      if (q != p && q != partner) skat_1::addall(others, table::hand(q));
    // Top trumps with the side ("mit"), or, when it has none, against it ("ohne").
    int laufende = topof(side, others);
    if (laufende == 0) laufende = topof(others, side);
    b.bids[p].laufende = laufende;
  }

  rebuildtrumps();
  // The human's hand in the order of the new trumps.
  typen::TSpieler& human = glu::stacks[1];
  skat::stacktohand(human);
  if (human.hand.anz > 0) gtool::sorthand(human.hand, 1, 0, 0);
  skat::handtostack(human);
}

}  // namespace schafkopf
