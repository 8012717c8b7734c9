// The match frame of Blackjack and 17 und 4: a new match and game, the bet limits, who drops
// out, the match end, the result of a game, the highscore and the places round the table.
#include "games/blackjack/blackjack.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/netport.h"
#include "core/results.h"
#include "games/blackjack/blackjackki.h"
#include "games/chips/pokerchips.h"

namespace blackjack {

namespace {

using central::cg;

constexpr int32_t mintable[2][6] = {{0, 2, 4, 6, 8, 10}, {1, 2, 3, 5, 10, 10}};
constexpr int32_t maxtable[2][6] = {{10, 20, 30, 40, 80, unlimited}, {10, 15, 25, 40, 50, 50}};

central::TGameState& gs() { return cg().gs; }

}  // namespace

central::TBlackjackBlock& block() { return central::cgblock<central::TBlackjackBlock>(); }

int players() { return std::clamp(int(cg().players), 1, 6); }

int dealerseat(int n) { return n / 2 + 1; }

bool smallgame() { return block().siebzehnundvier != 0; }

// The rules keep each seat's money in its record (the chips on the table show it).
bool dealerbroke() {
  const int n = players();
  for (int s = 1; s <= n; ++s)
    if (s != dealerseat(n) && block().seat[s].chips > 19999) return true;
  return false;
}

void builddeck() {
  central::TBlackjackBlock& b = block();
  if (!b.fresh && glu::stacks()[shoe].anz > 0) return;
  for (int s = 1; s <= 20; ++s)
    if (s != shoe) glu::stacks()[s].anz = 0;
  fillshoe();
  blackjackki::initdeck(b.shoesize);
}

int32_t minbet(int choice, bool small) { return mintable[small ? 1 : 0][std::clamp(choice, 1, small ? 5 : 6) - 1]; }
int32_t maxbet(int choice, bool small) { return maxtable[small ? 1 : 0][std::clamp(choice, 1, small ? 5 : 6) - 1]; }

int32_t clampbet(int32_t amount) {
  const central::TBlackjackBlock& b = block();
  const int seat = std::clamp(int(gs().akspieler), 1, 6);
  int32_t v = std::max(amount, b.minbet);
  v = std::min(v, b.maxbet);
  v = std::min(v, b.seat[seat].chips);
  return v < b.minbet ? -1 : v;
}

bool candouble() {
  const central::TBlackjackBlock& b = block();
  const int seat = gs().akspieler;
  // Doubling is a move of the play: outside it nothing is offered.
  if (seat < 1 || seat > 6 || gs().phase != phPlay) return false;
  return b.doubling && !smallgame() && b.seat[seat].chips >= b.seat[seat].bet && glu::stacks()[seat].anz <= 2;
}

bool betbutton(int button) {
  const central::TBlackjackBlock& b = block();
  const central::TGameState& g = gs();
  if (g.phase != phBets || g.akspieler != 1 || b.question != qBet || !b.answerdue) return false;
  const int32_t hi = std::min(b.maxbet, b.seat[1].chips);
  return button == 1 || button == 3 ? hi > b.placing : b.placing > b.minbet;
}

void betclick(int button) {
  if (!betbutton(button)) return;
  central::TBlackjackBlock& b = block();
  const int32_t step = button <= 2 ? 1 : 10;
  const int32_t hi = std::min(b.maxbet, b.seat[1].chips);
  b.placing = std::clamp(b.placing + (button % 2 == 1 ? step : -step), b.minbet, std::max(b.minbet, hi));
}

void newgame(bool newmatch) {
  central::TGameState& g = gs();
  central::TBlackjackBlock& b = block();
  if (newmatch) {
    b.cardsused = 0;
    readoptions();
    cg().players = b.seats;
    glu::playercount() = b.seats;
    g.gamecount = 0;
  }
  // The new deal empties every stack; a kept shoe goes on with its cards.
  const int kept = glu::stacks()[shoe].anz;
  std::vector<typen::TCard> shoecards;
  for (int i = 1; i <= kept; ++i) shoecards.push_back(glu::stacks()[shoe].slot[i].card);
  cg().resetdeal();
  for (int i = 1; i <= kept; ++i) glu::stacks()[shoe].slot[i].card = shoecards[size_t(i - 1)];
  glu::stacks()[shoe].anz = kept;
  const int n = players();
  b.shoekept = !(b.reshuffle || b.cardsused >= 39);
  b.fresh = newmatch || !b.shoekept ? 1 : 0;
  if (newmatch) {
    b.lastbet = b.minbet;
    b.dealer = dealerseat(n);
    b.pendingseat = b.pendingtext = 0;
    b.bank = 0;
    for (int s = 1; s <= 6; ++s) b.seat[s] = central::TBlackjackSeat{};
    for (int s = 1; s <= n; ++s) b.seat[s].status = 1;
    for (int s = 1; s <= 20; ++s)
      if (s != shoe) glu::stacks()[s].anz = 0;
  }
  for (int s = 1; s <= 6; ++s) {
    central::TBlackjackSeat& r = b.seat[s];
    if (r.status != 0) {
      r.status = 1;
      r.doubled = 0;
      r.bet = 0;
      r.netwin = 0;
      r.outcome = 0;
    }
    for (int i = 1; i <= 20; ++i) b.faceup[s][i] = 0;
  }
  if (!newmatch) eliminatebroke(false);
  chipsnewgame(newmatch);
  b.stage = stDecide;
  b.question = 0;
  b.answerdue = 0;
  central::dealready(newmatch);
  g.phase = phStart;
  g.substep = newmatch ? 0 : n + 1;
  g.akspieler = b.dealer;
}

bool matchover(const central::TGameResult&) {
  central::TBlackjackBlock& b = block();
  for (int s = 1; s <= 6; ++s) b.seat[s].snapshot = b.seat[s].chips;
  // The broke bank has nothing left on the table, whatever else ends the match.
  const bool broke = dealerbroke();
  if (broke) emptybank();
  if (b.gamelimit != 99999 && gs().gamecount >= b.gamelimit) return true;
  if (b.seat[1].chips < b.minbet && cg().seat[1].kind != 1) return true;
  return broke;
}

void eliminatebroke(bool keep) {
  central::TBlackjackBlock& b = block();
  const int n = players();
  int place = 1;
  for (int s = 1; s <= n; ++s)
    if (s != b.dealer && b.seat[s].status != 0 && b.seat[s].chips >= b.minbet) ++place;
  for (int s = 1; s <= n; ++s) {
    central::TBlackjackSeat& r = b.seat[s];
    if (s == b.dealer || r.chips >= b.minbet || r.status == 0) continue;
    r.finalplace = place;
    if (!keep) {
      r.outgame = gs().gamecount;
      r.status = 0;
    }
  }
}

int playablecount() {
  const central::TBlackjackBlock& b = block();
  int count = 0;
  for (int s = 1; s <= players(); ++s) {
    if (b.seat[s].status == 0) continue;
    if (s == 1 || (s != b.dealer && b.seat[s].chips >= b.minbet)) ++count;
  }
  return count;
}

bool isingame(int seat) { return seat >= 1 && seat <= 6 && block().seat[seat].status != 0; }

int minaistrength() {
  int least = 3;
  for (int s = 2; s <= players(); ++s) least = std::min<int>(least, gs().seatopt[s][central::optstrength]);
  return std::clamp(least, 1, 3);
}

void roundresult() {
  central::TBlackjackBlock& b = block();
  central::TGameResult r;
  int32_t sum = 0;
  for (int s = 1; s <= players(); ++s) {
    if (s == b.dealer) continue;
    r.points[s] = b.seat[s].netwin;
    sum += b.seat[s].netwin;
  }
  r.points[b.dealer] = -sum;
  b.seat[b.dealer].netwin = -sum;
  gs().hsvalue[1] = b.seat[1].chips;
  cg().gameover(r, false);
}

void resultlist1(const central::TGameResult& r, std::string& text) {
  text.clear();
  for (int s = 1; s <= players(); ++s) {
    if (s == block().dealer) continue;
    if (!text.empty()) text += "\r";
    text += cg().playername(s) + ": " + central::linkmoney(r.points[s]);
  }
}

void resultlist2(const central::TGameResult&, std::string& text) { text.clear(); }

void highscoretext(std::string& text) {
  text.clear();
  const central::TBlackjackBlock& b = block();
  const bool cents = pokerchips::centmode();
  const int32_t score = std::max(0, b.seat[1].snapshot * (cents ? 2 : 25));
  if (score <= 0) return;
  const int strength = minaistrength();
  text = cg().enterhighscore(smallgame() ? central::gid174 : central::gidblackjack, strength, score);
}

std::string pointstext(int seat) {
  if (hasblackjack(seat)) return central::linktext("f_blackjack_blackjack");
  return std::to_string(seatpoints(seat)) + central::pointsword(seatpoints(seat));
}

int seatoffset(int place) {
  const int n = players();
  const int dealer = dealerseat(n);
  if (place == shoe || place == dealer || place < 1 || place > n) return 0;
  const int d = std::min(std::abs(place - 1), n - place + 1);
  return place < dealer ? -d : d;
}

float seatangle(int place, bool wide) {
  const int n = players();
  const int dealer = dealerseat(n);
  if (place == shoe || place == dealer) return 95.0f;
  const int m = n == 3 ? 4 : n == 5 ? 6 : n;
  const int d = std::abs(seatoffset(place));
  const float r = d == 1 ? (wide ? 1.1f : 1.25f) : float(d);
  const float span = 115.0f * r / float(std::max(1, m - 1));
  return place < dealer ? 95.0f - span : 95.0f + span;
}

void seatposition(typen::TSpieler& stack, bool wide) {
  constexpr float degree = 3.14159265358979f / 180;
  float* r = stack.restplace;
  const int place = stack.place;
  const int n = players();
  if (place == shoe) {
    r[0] = 1000;
    r[2] = -1510;
    r[5] = -80;
    return;
  }
  // The human's own hand keeps the table's place before him: standing up, large and
  // readable, with the peek of its hidden card and its chips beside it.
  if (place < 2 || place > n) return;
  // Every other seat lies flat on the felt (turned -80 and -6 like the piles), at one height.
  r[1] = 273;
  r[3] = -80;
  r[4] = -6;
  if (place == dealerseat(n)) {
    r[0] = std::cos(97 * degree) * 950 + 560;
    r[2] = -std::sin(97 * degree) * 1000 - 60;
    r[5] = 0;
    return;
  }
  // The players sit on an arc facing the dealer, seat 1 nearest the viewer; each seat's
  // cards turn towards the arc's middle, the far seats' the other way round.
  const float a = seatangle(place, wide);
  r[0] = 1.07f * std::cos(a * degree) * (wide ? 1100 : 880) + 540;
  r[2] = 1.08f * std::sin(a * degree) * 1450 - 1880;
  r[5] = 95 - a - 180;
}

void shoeplaces(bool wide) {
  typen::TSpieler& from = glu::stacks()[shoe];
  seatposition(from, wide);
  // The used cards gather right under the shoe's lowest card, hidden by the shoe, until they
  // join it at its bottom.
  typen::TSpieler& under = glu::stacks()[holding];
  std::copy(from.restplace, from.restplace + 6, under.restplace);
  for (int i = 1; i <= typen::maxslots; ++i) {
    typen::TCardPlace& p = under.slot[i].pos;
    p.x = p.y = 0;
    p.z = 0.5f;
    p.turnx = 180;
    p.turny = 0;
    p.turnz = 20;
    p.flip = 0;
    p.draw[0] = p.draw[1] = 0;
  }
}

}  // namespace blackjack
