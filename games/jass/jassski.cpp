// The Jass computer player.
#include "games/jass/jassski.h"

#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_cardnames.h"
#include "core/outside.h"
#include "core/skat_1.h"
#include "framework/korvex.h"
#include "games/jass/jass.h"

namespace jassski {

namespace {

using jass::TCard;
using jass::THand;

central::TJassBlock& block() { return jass::block(); }
int active() { return jass::gs().akspieler; }

bool ownteam(int seat, int me) { return seat == me || seat == jass::partner(me); }

// The seat's hand without touching its stack, each card tagged with its place.
THand stackhand(int seat) {
  // The search looks at other seats' hands too, so the stack is left alone here: jass::handof()
  // would rewrite its stored hand.
  const typen::TSpieler& stack = glu::stacks()[seat];
  THand h;
  for (int i = 1; i <= stack.anz; ++i) {
    TCard c = stack.slot[i].card;
    c.tag = uint16_t(i);
    skat_1::handaddk(h, c);
  }
  return h;
}

THand legalof(int seat) {
  const central::TJassBlock& b = block();
  // The open trick is read from the block at the moment of the call, so inside the search this
  // answers for the cards tried so far.
  return jass::legalset(stackhand(seat), b.trick, b.mode, gtool::valuetab());
}

void post(int place) { central::cg().postmove(central::mtcard, active(), place, nullptr, false); }

// The place must be within 1..anz of the hand on turn; it is not checked here.
TCard atplace(int place) { return glu::stacks()[active()].slot[place].card; }

int points(TCard c) { return jass::cardpoints(c, block().mode); }

// A random legal card: tried from a random place on round the hand.
int randomcard() {
  const int n = glu::stacks()[active()].anz;
  const THand& legal = block().legal;
  // Each place is tried once, wherever the round starts: with four cards and r = 6 the order is 4,
  // 1, 2, 3. An empty hand skips the loop and with it the division by n.
  const int r = gtool::gamerandom().below(100);
  for (int i = 1; i <= n; ++i) {
    const int place = (r + i) % n + 1;
    if (skat_1::contains(legal, atplace(place))) return place;
  }
  // If no place matched, the first legal card's own tag is used, and 1 when there is none.
  return legal.anz > 0 ? legal.k[1].tag : 1;
}

// The legal card with the most (smear) or fewest points among the non-trumps, then among
// all; the first of equals; `wins` keeps only cards that take the trick.
int pick(bool most, bool nontrumps, bool wins) {
  const central::TJassBlock& b = block();
  // 0 means nothing found yet, which works because places start at 1. The first candidate is taken
  // whatever its points, and later ones must be strictly better.
  int best = 0, bestpoints = 0;
  for (int i = 1; i <= b.legal.anz; ++i) {
    const TCard c = b.legal.k[i];
    if (nontrumps && jass::istrump(c, b.mode)) continue;
    if (wins && !jass::wouldwin(b.trick, c, active(), b.mode, gtool::valuetab())) continue;
    const int p = points(c);
    if (best == 0 || (most ? p > bestpoints : p < bestpoints)) {
      // The tag of a legal card is its place in the hand, so the result can be posted directly.
      best = c.tag;
      bestpoints = p;
    }
  }
  return best;
}

bool partnerwinning() {
  const central::TJassBlock& b = block();
  // Cards in the trick carry the seat as their tag, so the winning card names its player; 0 counts
  // as no winner.
  const int winner = jass::trickwinner(b.trick, b.mode, gtool::valuetab()).tag;
  return winner != 0 && winner == jass::partner(active());
}

}  // namespace

void log(const std::string& text) {
  // Without an application object the text is dropped.
  if (const korvex::TKVXApplication* app = central::links().app)
    app->log("Spieler " + std::to_string(active()) + " " + text);
}

// With pushing allowed the function calls itself once for the partner's hand, this time without
// pushing, so it goes no deeper. It weighs the four trump suits and no other mode.
int choosetrump(int seat, bool pushallowed) {
  log(pushallowed ? "muss sich überlegen welchen Trumpf er spielt..." : "guckt nach ob sein Mitspieler mehr Trümpfe hat.");
  const typen::TSpieler& hand = glu::stacks()[seat];
  int count[5] = {};
  for (int i = 1; i <= hand.anz; ++i)
    if (hand.slot[i].card.suit >= 1 && hand.slot[i].card.suit <= 4) ++count[hand.slot[i].card.suit];
  bool longest[5] = {};
  int result = 1, most = -1;
  bool equal = false;
  for (int suit = 1; suit <= 4; ++suit) {
    // The start value -1 lets suit 1 in even with no cards. On a tie the lower suit stays the
    // result for now, and both are marked as longest.
    if (count[suit] > most) {
      std::fill(std::begin(longest), std::end(longest), false);
      longest[suit] = true;
      result = suit;
      most = count[suit];
    } else if (count[suit] == most) {
      longest[suit] = true;
      equal = true;
    }
  }
  if (equal && pushallowed) log("hat mehrere Farben mit gleicher Kartenzahl und sucht nach hohen Trümpfen.");
  for (int i = 1; i <= hand.anz; ++i) {
    const TCard c = hand.slot[i].card;
    // Among the longest suits a nine or jack decides, and the last one in hand order prevails.
    // With three cards each in suits 1 and 2 and the nine in suit 2, the result moves from 1 to 2.
    if (c.suit >= 1 && c.suit <= 4 && longest[c.suit] && (c.rank == typen::r9 || c.rank == typen::rJack))
      result = c.suit;
  }
  if (!pushallowed) return result;
  log(" entscheidet sich für die Trumpffarbe " + gtool::suitname(result) + ".");
  const int other = jass::partner(seat);
  const int choice = choosetrump(other, false);
  // Counts the partner's cards in the suit that hand would choose itself, which may differ from
  // this seat's suit.
  const int theirs = [other, choice] {
    int n = 0;
    const typen::TSpieler& h = glu::stacks()[other];
    for (int i = 1; i <= h.anz; ++i) n += h.slot[i].card.suit == choice ? 1 : 0;
    return n;
  }();
  log(" merkt der hätte Partner " + std::to_string(other) + " hat " + std::to_string(theirs) + " Trümpfe.");
  // The partner must hold strictly more: 4 against 5 pushes, 4 against 4 keeps the suit.
  if (most < theirs) {
    log(" entscheidet sich zu schieben.");
    return 255;
  }
  return result;
}

int searchtrick(int seat, int me, int& calls) {
  // Plays out the rest of the trick seat by seat on the block's own trick. The own team takes the
  // highest result, the opponents the lowest.
  central::TJassBlock& b = block();
  ++calls;
  // A full trick ends the recursion: its points count if this team wins it, otherwise the result
  // is 0.
  if (b.trick.anz >= 4) {
    const TCard winner = jass::trickwinner(b.trick, b.mode, gtool::valuetab());
    return ownteam(winner.tag, me) ? jass::handpoints(b.trick, b.mode) : 0;
  }
  const int next = jass::seatbefore(seat, 1);
  const bool own = ownteam(next, me);
  // The start values lie far outside a trick's points, so the first card tried replaces them.
  int best = own ? -9999 : 9999;
  const THand legal = legalof(next);
  for (int i = 1; i <= legal.anz; ++i) {
    TCard c = legal.k[i];
    // The hand tags cards by place, but the trick needs the seat, because the winner is read from
    // the tag.
    c.tag = uint16_t(next);
    skat_1::handaddk(b.trick, c);
    int value = searchtrick(next, me, calls);
    // The tried card was added at the end, so lowering the count takes it back. Each level must
    // undo its own card before it tries the next.
    --b.trick.anz;
    if (own) {
      // State 1 means the other card of king and queen has already been played, so this one
      // completes the pair and is worth 20 more. It is counted for the own team's cards alone.
      if (b.withstoeck && (c.rank == typen::rQueen || c.rank == typen::rKing) && b.stoeckstate[next][c.suit] == 1)
        value += 20;
      best = std::max(best, value);
    } else {
      best = std::min(best, value);
    }
  }
  return best;
}

int findwinningcard() {
  central::TJassBlock& b = block();
  // Without a points target no card can win the match, so the search is skipped.
  if (b.targetpoints <= 0) return 0;
  const int me = active();
  const THand hand = stackhand(me);
  // The trick is shared with the game, so it is put back from this copy after every card tried.
  const THand saved = b.trick;
  int calls = 0, best = -1, bestplace = 0;
  std::string text;
  for (int i = 1; i <= hand.anz; ++i) {
    if (!skat_1::contains(b.legal, hand.k[i])) continue;
    TCard c = hand.k[i];
    c.tag = uint16_t(me);
    skat_1::handaddk(b.trick, c);
    const int value = searchtrick(me, me, calls);
    b.trick = saved;
    text += gtool::cardname(c) + " bringt " + std::to_string(value) + "\r";
    // Of equal results the later card in the hand is taken. The loop index serves as the place,
    // since stackhand() keeps the order of the stack.
    if (value >= 0 && value >= best) {
      best = value;
      bestplace = i;
    }
  }
  int stoeck = 0;
  // Adds 20 for a pair of king and queen that a card of the own team in this trick has completed
  // and that is still waiting to be credited.
  for (int i = 1; i <= b.trick.anz; ++i) {
    const TCard c = b.trick.k[i];
    if (ownteam(c.tag, me) && b.stoeckstate[c.tag][c.suit] == 2 && b.stoeckpending[c.tag] == 20) stoeck += 20;
  }
  int weis = 0;
  if (b.completed == 0) {
    int own = 0, other = 0, sum = 0;
    for (int seat = 1; seat <= jass::seats; ++seat) {
      if (ownteam(seat, me)) {
        own = std::max(own, b.declared[seat]);
        sum += b.declared[seat];
      } else {
        other = std::max(other, b.declared[seat]);
      }
    }
    // The higher single Weis decides, but the winners count both partners' declarations; a tie
    // counts for the own team. With 50 and 20 against 50 that makes 70, against 100 it makes 0.
    weis = own >= other ? sum : 0;
  }
  const int now = jass::matchpoints(jass::team(me));
  log(std::to_string(calls) + " Rekursionen.\r\r" + text);
  // All expected points together must reach the target. With a target of 1000, 940 + 25 for the
  // trick + 20 Weis + 20 Stöck gives 1005, and the card is played.
  if (bestplace < 1 || now + best + weis + stoeck < b.targetpoints) return 0;
  log("HAT EINE KARTE GEFUNDEN MIT DER ER DIE PARTIE GEWINNEN KANN (EVT. MIT HILFE SEINES PARTNERS) UND SPIELT DIESE KARTE.");
  log("- Karte: " + gtool::cardname(hand.k[bestplace]) + " als " + std::to_string(b.trick.anz + 1) +
      "te Karte des Stichs Nr." + std::to_string(b.completed));
  log("- Gesamtpunkte aktuell: " + std::to_string(now));
  log("- Geplante Punkte des Stichs: " + std::to_string(best));
  log("- Potent. Weispunkte: " + std::to_string(weis));
  log("- Potent. Stöckpunkte: " + std::to_string(stoeck));
  return bestplace;
}

bool canbeat(int seat) {
  const central::TJassBlock& b = block();
  // With three cards down the seat on turn closes the trick, so any other seat is answered without
  // looking at its hand.
  if (b.trick.anz >= 3 && seat != active()) return false;
  log(" guckt ob der nachfolgende Spieler " + std::to_string(seat) + " den Stich noch holen könnte.");
  // The test runs against the trick as it lies, before the seat on turn has added its own card.
  const THand legal = legalof(seat);
  for (int i = 1; i <= legal.anz; ++i)
    if (jass::wouldwin(b.trick, legal.k[i], seat, b.mode, gtool::valuetab())) {
      log("merkt das der Stich durch: " + gtool::cardname(legal.k[i]) + " an Spieler: " + std::to_string(seat) +
          " gehen könnte.");
      return true;
    }
  return false;
}

int winningcard() {
  // Trumps are held back: they are tried when no other card takes the trick, and 0 comes back if
  // they fail too.
  const int nontrump = pick(false, true, true);
  return nontrump ? nontrump : pick(false, false, true);
}

int cheapestcard() {
  // 0 from the first search means the legal cards are all trumps, so the second one looks at them.
  const int nontrump = pick(false, true, false);
  return nontrump ? nontrump : pick(false, false, false);
}

// Every path posts one card and returns, so a single call makes a single move.
void choosecard() {
  const central::TJassBlock& b = block();
  log("muss mitspielen und eine Karte wählen...");
  // A lead is random, since there is no trick yet to judge.
  if (b.trick.anz == 0) {
    const int place = randomcard();
    log("spielt zufällig eine passende Karte die " + gtool::cardname(atplace(place)));
    post(place);
    return;
  }
  const int me = active();
  const bool p = partnerwinning(), last = b.trick.anz == 3;
  const bool n1 = canbeat(jass::seatbefore(me, 1)), n2 = canbeat(jass::seatbefore(me, 2));
  // Points go into the trick when the partner leads it and the next seat cannot beat it, or when
  // that seat cannot but the partner can. For the fourth player both seat tests are false, so the
  // partner's lead alone decides.
  if ((p && last) || (p && !n1) || (!n1 && n2)) {
    log(n1 || !n2 ? "merkt, dass der Stich nicht mehr verloren geht und sucht eine dicke Karte um reinzubuttern."
                  : "erwartet dass der Mitspieler sticht, der Gegner aber keine Chance mehr hat und sucht eine dicke Karte.");
    // The first pass looks for the card with the most points among the non-trumps, the second
    // among all legal cards.
    for (int pass = 0; pass <= 1; ++pass) {
      const int place = pick(true, pass == 0, false);
      if (place) {
        log("sucht als größte passende Karte die " + gtool::cardname(atplace(place)) + ". Suchläufe: " +
            std::to_string(pass) + " Punkte: " + std::to_string(points(atplace(place))));
        post(place);
        return;
      }
    }
    log("findet keine Karte zum reinbuttern!");
    post(randomcard());
    return;
  }
  const int inpot = jass::handpoints(b.trick, b.mode);
  log("überlegt den Stich zu holen. Im Topf sind " + std::to_string(inpot));
  // Taking the trick is tried by the fourth player alone, when no one can beat the card any more,
  // and when there are points in it. Otherwise the cheapest card goes.
  if (inpot > 0 && last) {
    log("sucht Karte zum stechen...");
    const int place = winningcard();
    if (place) {
      log("sucht die billigste Karte um den Stich zu holen, die " + gtool::cardname(atplace(place)) + ".");
      post(place);
      return;
    }
    log("findet nix zum stechen!");
  }
  const int place = cheapestcard();
  log("sucht die wertloseste Karte weil er den Stich nicht mehr haben will oder der Stich verloren geht, die " +
      gtool::cardname(atplace(place)) + ". Punkte: " + std::to_string(points(atplace(place))));
  post(place);
}

void aiturn() {
  const central::TGameState& g = jass::gs();
  const int seat = g.akspieler;
  // A move is posted only while an answer is due, so repeated calls between questions do nothing.
  if (seat < 1 || seat > jass::seats || !block().answerdue) return;
  const int q = block().question;
  // The first button is taken. After a declaration the game asks for a card, and a later call gets
  // past this branch to choose it.
  if (g.btncount >= 1 && (q == jass::qWeis || q == jass::qShow)) {
    central::cg().postmove(central::mtbutton, 1, g.btnvalue[1], nullptr, false);
    return;
  }
  if (g.btncount >= 1 && (q == jass::qChoose || q == jass::qChooseAfter || q == jass::qSlalom)) {
    // The answer comes after a random wait.
    if (gtool::gamerandom().real() <= 0.95) return;
    if (q == jass::qSlalom) {
      central::cg().postmove(central::mtbutton, 1, g.btnvalue[1], nullptr, false);
      return;
    }
    // Pushing is on offer when the last button carries its code; that decides whether
    // choosetrump() may return 255.
    const bool push = g.btnvalue[g.btncount] == jass::cPush;
    const int choice = choosetrump(seat, push);
    const int code = choice == 255 ? (push ? int(jass::cPush) : 1) : choice;
    // The move names the button as well as its code, so the menu is searched for the slot that
    // holds the chosen one.
    int slot = 1;
    for (int i = 1; i <= g.btncount; ++i)
      if (g.btnvalue[i] == code) slot = i;
    central::cg().postmove(central::mtbutton, slot, code, nullptr, false);
    return;
  }
  if (q != jass::qWeis && q != jass::qNoWeis && q != jass::qCard) return;
  const int strength = g.seatopt[seat][central::optstrength];
  // Strength 1 plays at random in about three turns of ten and otherwise follows the rules of
  // thumb; seat 3 is exempt.
  if (strength == 1 && seat != 3 && gtool::gamerandom().real() < 0.3) {
    const int place = randomcard();
    log("ist Anfänger und spielt zufällig eine passende Karte die " + gtool::cardname(atplace(place)));
    post(place);
    return;
  }
  // Strength 3 and seat 3 first look for a card that reaches the target. A result of 0 falls
  // through to the rules of thumb, which the other strengths use directly.
  if (strength == 3 || seat == 3) {
    const int place = findwinningcard();
    if (place >= 1) {
      post(place);
      return;
    }
  }
  choosecard();
}

}  // namespace jassski
