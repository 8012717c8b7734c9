// The Poker match: a new match or the next hand, the blind schedule, the places of the seats
// that drop out, the end of the match, the status line and the highscore.
#include "games/poker/pokermatch.h"

#include <algorithm>
#include <string>

#include "core/chipseats.h"
#include "core/controller.h"
#include "core/envparam.h"
#include "core/glu.h"
#include "core/lessontable.h"
#include "core/gtool.h"
#include "core/netport.h"
#include "games/poker/clusterer.h"
#include "games/poker/poker.h"
#include "games/chips/pokerchips.h"
#include "games/poker/pokercounter.h"
#include "games/poker/pokerflow.h"
#include "games/poker/pokerhand.h"
#include "games/poker/pokerki.h"

namespace poker {

namespace {

using central::cg;

central::TChipSeats& chipseats() { return central::cgblock<central::TChipSeats>(); }

void clearseat(central::TPokerSeat& p) {
  p.labelcode = lcNotActed;
  p.status = 1;
  p.speech.clear();
  p.winner = 0;
  p.winnings = 0;
  p.smallblind = p.bigblind = 0;
  p.winchance = 0;
  p.expected = 0;
  p.eliminated = 0;
}

// A new match: the chip stacks of the bank, the pot and the seats afresh, the markers of the
// seats that take no part gone.
void newstacks(int n) {
  for (int s : {pokerchips::bankstack, pokerchips::potstack}) pokerchips::initstack(s, s != pokerchips::bankstack);
  for (int s = 1; s <= n; ++s) pokerchips::initstack(s, true);
  for (int s = 1; s <= 6; ++s) pokerchips::stacks()[s].landed = 0;
  for (int s = n + 1; s <= 6; ++s) pokerchips::stacks()[s].pile[pokerchips::markertype].count = 0;
}

}  // namespace

int limitkind() {
  const central::TPokerBlock& b = block();
  return b.splitlimit ? 3 : b.potlimit ? 2 : 1;
}

void readoptions() {
  readfromdialog();
  central::TPokerBlock& b = block();
  b.startseat = 1;
  b.seats = std::clamp(b.seats, 2, 6);
  // A lesson's table: five seats, or the count its script set.
  if (cg().gs.tutorial && !central::isnetgame()) b.seats = central::lessonseats(2, 6);
  cg().players = b.seats;
  glu::playercount() = b.seats;
  if (b.startchips != 100 && b.startchips != 200) b.startchips = 500;
  if (b.bigblindstart != 2 && b.bigblindstart != 4) b.bigblindstart = 10;
  static constexpr int32_t intervals[] = {100000, 7, 10, 15, 20, 25};
  if (std::find(std::begin(intervals), std::end(intervals), b.blindinterval) == std::end(intervals))
    b.blindinterval = 30;
  if (b.speed < 1 || b.speed > 3) b.speed = 3;
  const pokerchips::TChipOptions& o = pokerchips::chipoptions();
  b.currency = std::clamp(o.pokercurrency, 1, 3);
  b.abbreviation = o.abbreviation == 2 ? 2 : 3;
  b.bigblind = b.minraise = b.smallbet = b.bigbet = b.bigblindstart;
  if (b.splitlimit) b.bigbet = 2 * b.bigblindstart;
}

void lessonround() {
  central::TPokerBlock& b = block();
  const int n = players();
  for (int s = 1; s <= n; ++s) seat(s).labelcode = lcNotActed;
  b.startseat = n >= 4 ? 5 : 1;
  b.smallseat = n;
  b.bigseat = n - 1;
  cg().gs.akspieler = std::min(5, n);
}

void dealdeck() {
  typen::TSpieler& talon = glu::stacks()[talonstack];
  talon.anz = 0;
  const typen::THand64 deck = pokerki::fulldeck();
  for (int i = 1; i <= deck.anz; ++i) talon.slot[++talon.anz].card = deck.k[i];
  gtool::shufflestack(talon);
}

void newgame(bool newmatch) {
  central::TGameState& g = cg().gs;
  central::TPokerBlock& b = block();
  // No chip motion and no recording left from the last hand.
  pokerchips::animation.reset();
  if (pokerki::clusterer) pokerki::clusterer->resetrecording();
  // A new match reads its options afresh.
  if (newmatch) {
    b.aggression = 100;
    b.aggressionhistory.fill(0);
    b.lastout = 0;
    b.refused = 0;
    readoptions();
  }
  const int n = players();
  std::string trace = "pknewgame" + std::to_string(ingamecount());
  logline(&trace);
  // The deal reset, the card values set.
  cg().resetdeal();
  setcardvalues();
  central::dealready(newmatch);
  // A new match's chip stacks.
  if (newmatch) newstacks(n);
  // The order of play.
  b.voiceonce = 0;
  g.direction = 1;
  // The first small blind sits after the seat drawn.
  if (newmatch) {
    const int start = b.startseat != 1 ? b.startseat - 1 : 2 + gtool::gamerandom().below(n - 1);
    g.akspieler = int16_t(start);
    b.smallseat = start;
    b.pot = 0;
    b.tomatch = 0;
    g.gamecount = 0;
  }
  // The seats: new at a new match, cleared for every hand.
  for (int s = 1; s <= 6; ++s) {
    central::TPokerSeat& p = seat(s);
    if (newmatch) {
      p = central::TPokerSeat{};
      p.status = s <= n ? 1 : 0;
      chipseats().seat[s] = central::TChipSeat{};
    }
    if (p.status != 0) clearseat(p);
  }
  // Seats without chips leave.
  if (!newmatch) {
    eliminatebroke(false);
    trace = "pokraus" + std::to_string(ingamecount());
    logline(&trace);
  }
  g.phase = phStart;
}

int32_t nextblind() {
  const central::TPokerBlock& b = block();
  const int count = cg().gs.gamecount;
  if (b.blindinterval <= 0 || count % b.blindinterval != 0) return b.bigblind;
  bool deep = false;
  for (int s = 1; s <= players(); ++s) deep |= isinhand(s) && seatchips(s) >= 2 * b.bigblind;
  if (!deep) return b.bigblind;
  const int32_t half = b.startchips / 2;
  return b.bigblind < half ? 2 * b.bigblind : b.bigblind + half;
}

void eliminatebroke(bool keep) {
  central::TPokerBlock& b = block();
  int broke = 0;
  for (int s = 1; s <= players(); ++s) broke += isingame(s) && seatchips(s) < b.bigblind ? 1 : 0;
  const int place = ingamecount() - broke + 1;
  for (int s = 1; s <= players(); ++s) {
    if (!isingame(s) || seatchips(s) >= b.bigblind) continue;
    central::TPokerSeat& p = seat(s);
    b.lastout = s;
    p.finalplace = place;
    chipseats().seat[s].finalplace = place;
    if (!keep) {
      p.eliminated = cg().gs.gamecount;
      p.status = 0;
      chipseats().seat[s].outmark = 1;
    }
  }
}

int playablecount() {
  const int32_t next = nextblind();
  int count = ingamecount();
  for (int s = 2; s <= players(); ++s) count -= isingame(s) && seatchips(s) < next ? 1 : 0;
  return count;
}

bool matchover(const central::TGameResult& /*result*/) {
  central::TPokerBlock& b = block();
  if (pokercounter) pokercounter->countround();
  b.bigblind = b.smallbet = b.bigbet = nextblind();
  if (b.splitlimit) b.bigbet *= 2;
  const bool over = seatchips(1) < b.bigblind && !b.testplay;
  int paying = 0;
  for (int s = 1; s <= players(); ++s) paying += isingame(s) && seatchips(s) >= b.bigblind ? 1 : 0;
  if (paying > 1) return over;
  // At most one seat can pay: the match is over.
  if (b.testplay) eliminatebroke(false);
  if (pokercounter) pokercounter->countmatch();
  for (int s = 1; s <= players(); ++s) {
    const int place = seat(s).finalplace;
    const int32_t points = place == 3 ? 1 : place == 2 ? 2 : place <= 1 ? 4 : 0;
    if (points > 0 && pokercounter) pokercounter->addpoints(s, points);
  }
  return true;
}

void resultlist2(const central::TGameResult& /*result*/, std::string& text) {
  const central::TGameState& g = cg().gs;
  int32_t best = g.score[1];
  for (int s = 2; s <= players(); ++s) best = std::max(best, g.score[s]);
  text = std::to_string(g.gamecount) + " Runden gespielt, " + std::to_string(best) + " max. Punkten erreicht";
}

int32_t packhighscore(int place, int strength, int games) {
  games = std::clamp(games, 0, 499);
  int32_t v = place == 0 ? 60000 : (7 - place) * 10000;
  v += strength * 1000;
  v += place >= 2 ? 500 + games : 500 - games;
  return v;
}

void highscoretext(std::string& text) {
  text.clear();
  if (players() != 6) return;
  const int32_t score = cg().gs.hsvalue[1];
  if (score <= 0) return;
  text = cg().enterhighscore(central::gidpoker, limitkind(), score);
}

std::string highscoreentry(int32_t packed) {
  if (packed <= 0) return "-";
  const int place = 7 - packed / 10000;
  const int level = (packed % 10000) / 1000;
  int games = packed % 500;
  if (packed / 10000 == 6) games = 500 - games;
  const char* name = level == 3 ? "Profi" : level == 2 ? "Normal" : "Anf\xE4nger";
  return std::to_string(place) + ". Platz nach " + std::to_string(games) + (games == 1 ? " Spiel (" : " Spielen (") +
         name + ")";
}

int minaistrength() {
  int least = 3;
  for (int s = 2; s <= players(); ++s) least = std::min<int>(least, cg().gs.seatopt[s][central::optstrength]);
  return std::clamp(least, 1, 3);
}

double speedfactor() {
  const int speed = block().speed;
  return speed == 3 ? 2.8 : speed == 2 ? 1.7 : 1.0;
}

bool playerisout() {
  static constexpr int32_t minimaltime = 6;  // the shortest display-duration class
  return seat(1).status != 1 || (block().testplay != 0 && envparam().showtime == minimaltime);
}

int32_t startchips() { return block().startchips; }

void restoreoptions() {
  central::TPokerBlock& b = block();
  pokerchips::TChipOptions& o = pokerchips::chipoptions();
  if (b.currency >= 1 && b.currency <= 3)
    o.pokercurrency = b.currency;
  else
    b.currency = std::clamp(o.pokercurrency, 1, 3);
  if (b.abbreviation == 2 || b.abbreviation == 3)
    o.abbreviation = b.abbreviation;
  else
    b.abbreviation = o.abbreviation == 2 ? 2 : 3;
}

void restoreview() {
  restoreoptions();
  writeoptions();
  pokerchips::animation.reset();
  // The table laid out afresh: the hands shown at a showdown lie open, the menu buttons take
  // Poker's widths.
  cg().preparetable();
  setcardvalues();
  // A phrase's bubble is gone after a load (it shows only a moment); the plates' labels
  // keep what each seat did.
  updatedisplay();
}

}  // namespace poker
