// The Go Fish computer players: the memory object that hears of every card that moves, and
// the seats' strategies.
#include "games/gofish/gofishki.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_cardnames.h"
#include "games/gofish/gofish.h"
#include "platform/sys/binio.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"

namespace gofishki {

namespace {

using central::cg;

// The log lines go to the program's window log; without a window (self-play, tests) nothing
// takes them, and the lines of every card move and turn are not built.
bool logging() { return central::links().app != nullptr; }

int seats() { return gofish::players(); }
bool inseats(int s) { return s >= 1 && s <= seats(); }
int handcount(int seat) { return glu::stacks()[seat].anz; }

std::string rankname(int rank) {
  typen::TCard c;
  c.rank = uint8_t(gofish::rankcode(rank));
  c.suit = 1;
  return gtool::rankname(c);
}

// The place of the seat's first card of the rank (1..13); 0 when it holds none.
int handposition(int seat, int rank) {
  const typen::TSpieler& hand = glu::stacks()[seat];
  for (int i = 1; i <= hand.anz; ++i)
    if (gofish::fishrank(hand.slot[i].card.rank) == rank) return i;
  return 0;
}

}  // namespace

// --- choices -------------------------------------------------------------------------------------

int bestrank(const std::array<int, 14>& counts) {
  // The ranks of the highest count so far, in rank order, at most thirteen: kept on the
  // stack, as this is asked for every card of a hand on every turn.
  std::array<int, 13> ranks{};
  int found = 0;
  int high = counts[1];
  for (int r = 1; r <= 13; ++r) {
    const int c = counts[size_t(r)];
    if (c > high) {
      high = c;
      found = 0;
    }
    if (c == high) ranks[size_t(found++)] = r;
  }
  return ranks[size_t(gtool::gamerandom().below(found))];
}

TTable tablenow() {
  TTable t;
  t.seats = seats();
  t.onturn = cg().gs.akspieler;
  for (int s = 1; s <= t.seats; ++s) t.cards[size_t(s)] = handcount(s);
  return t;
}

int bestaskseat(const TMemory& m, const TTable& t, int rank, int candidate) {
  for (int s = 1; s <= t.seats; ++s)
    if (s != t.onturn && t.cards[size_t(s)] > 0 && m.at(s, rank) > m.at(candidate, rank)) candidate = s;
  return candidate;
}

TMemory seehands() {
  TMemory m;
  for (int s = 1; s <= seats(); ++s)
    for (int r = 1; r <= 13; ++r) m.at(s, r) = handposition(s, r) > 0 ? 1 : never;
  return m;
}

// --- the strategies --------------------------------------------------------------------------

void TFishPlayer::turn(const TMemory& m) { evaluate(m); }

void TFishPlayer::evaluate(const TMemory& m) {
  const int own = seatno;
  // The hands do not change while the seat decides: their counts are read once.
  const TTable table = tablenow();
  const int n = table.seats;
  // The other seat with the most cards.
  int bestseat = 0;
  for (int s = 1; s <= n; ++s)
    if (s != own && (bestseat == 0 || table.cards[size_t(s)] > table.cards[size_t(bestseat)])) bestseat = s;
  int bestrankno = 0;
  int bestvalue = 0;
  // The offsets in a random order.
  std::array<int, 6> seatorder{};
  const auto order = std::span<int>(seatorder).first(size_t(n));
  std::iota(order.begin(), order.end(), 1);
  for (size_t i = 0; i < order.size(); ++i) std::swap(order[i], order[size_t(gtool::gamerandom().below(n))]);
  // The own cards per rank.
  std::array<int, 14> counts{};
  const typen::TSpieler& hand = glu::stacks()[own];
  for (int i = 1; i <= hand.anz; ++i) ++counts[size_t(gofish::fishrank(hand.slot[i].card.rank))];
  counts[0] = 0;
  // Each offset's seat, weighed with the ranks in hand.
  for (int d : order) {
    const int h = (own + d - 1) % n + 1;
    if (h == own) continue;
    for (int k = 0; k < hand.anz; ++k) {
      const int r = bestrank(counts);
      const int c = bestaskseat(m, table, r, h);
      if (counts[size_t(r)] < 1) continue;
      const int value = m.at(c, r) + counts[size_t(r)];
      if ((value > bestvalue || bestvalue == 0) && table.cards[size_t(c)] > 0) {
        bestvalue = value;
        bestseat = c;
        bestrankno = r;
      }
      --counts[size_t(r)];
      if (!level) break;
    }
  }
  const central::TGameState& g = cg().gs;
  // What must never happen while the seat asks.
  if (g.situation == gofish::qAsk) {
    if (bestseat == 0 || handcount(bestseat) == 0)
      sys::report("Attention: Player " + std::to_string(bestseat) + " has no cards");
    if (bestseat == own) sys::report("Attention: Player asks himself");
  }
  // The move.
  if (g.situation == gofish::qAsk && g.selectmode) {
    cg().postmove(central::mtbutton, 0, int16_t(bestseat), nullptr, false);
  } else if (g.situation != gofish::qAsk) {
    cg().postmove(central::mtbutton, 0, g.btnvalue[1], nullptr, false);
  } else {
    if (logging())
      log("fragt Spieler " + cg().playerlabel(bestseat, false) + ":" + std::to_string(bestseat) + " nach Karte " +
          rankname(bestrankno));
    int place = handposition(own, bestrankno);
    if (place == 0) {
      log("snh: card of type not found!");
      place = 1;
    }
    cg().postmove(central::mtcard, int16_t(own), int16_t(place), nullptr, false);
  }
}

void TFishProPlayer::turn(const TMemory& m) {
  ++turns;
  if (turns % 10 == 0) {
    evaluate(seehands());
  } else {
    evaluate(m);
  }
}

// --- the object --------------------------------------------------------------------------------

TGoFishAI::TGoFishAI() : TAbstractCardAIImpl("Go Fish KI", central::gidgofish) {
  log("creating");
  const int count = std::max(1, std::min(6, glu::playercount()));
  for (int s = 1; s <= count; ++s) {
    const int strength = cg().gs.seatopt[s][central::optstrength];
    players.push_back(makeplayer(s, strength));
    strengths.push_back(strength);
  }
  clearmemory();
  log("creation done");
}

std::unique_ptr<TFishPlayer> TGoFishAI::makeplayer(int seat, int strength) const {
  if (seat == 1 || strength == 2) return icardai::TAIPlayer::create<TFishPlayer>(seat, true);
  if (strength <= 1) return icardai::TAIPlayer::create<TFishPlayer>(seat, false);
  return icardai::TAIPlayer::create<TFishProPlayer>(seat);
}

void TGoFishAI::clearmemory() { memory = TMemory{}; }

void TGoFishAI::cleanup() {
  log("Cleaning up ...");
  players.clear();
  strengths.clear();
  log("Cleaning up done!");
}

void TGoFishAI::karte_bewegt(int to, int from, typen::TCard card) {
  const int r = gofish::fishrank(card.rank);
  const auto& b = gofish::block();
  const bool logs = logging();
  if (from >= 101) {
    if (logs)
      log("Spieler " + std::to_string(from - 100) + " fragt Spieler " + std::to_string(to) + " nach Karte vom Rang " +
          rankname(r));
    return;
  }
  if (from == -1 && to == -1) {
    clearmemory();
    log("Neustart");
    return;
  }
  if (r >= 1) {
    if (inseats(from) && to == gofish::handover) {
      memory.at(from, r) -= 1;
      if (logs) log("Spieler" + std::to_string(from) + " gibt Karte an Spieler" + std::to_string(b.askingseat));
    } else if (inseats(to) && from == gofish::handover) {
      memory.at(to, r) += 1;
      if (logs) log("Spieler" + std::to_string(to) + " erh\xe4lt Karte von " + std::to_string(b.askedseat));
    } else if (inseats(from) && to == gofish::bookstack(from)) {
      if (logs) log("Spieler" + std::to_string(from) + " legt Karte aus.");
    } else if (inseats(from) && card.suit == 255) {
      memory.at(from, r) = 0;
      const bool stockempty = glu::stacks()[gofish::stock].anz == 0;
      if (stockempty) memory.at(from, r) -= 100000;
      if (logs)
        log("Spieler" + std::to_string(from) + " hat keine Karte vom Typ " + rankname(r) +
            (stockempty ? " und will auch nie wieder gefragt werden!" : ""));
    }
  }
  if (from == gofish::stock && logs) log("Spieler" + std::to_string(to) + " zieht Karte vom Talon");
}

bool TGoFishAI::savestate(const std::string& filename) {
  if (!sys::write_file_atomic(filename, memorybytes(memory))) throw sys::IOError("\"" + filename + "\" cannot be written");
  return true;
}

bool TGoFishAI::loadstate(const std::string& filename) {
  const auto bytes = sys::read_file(filename);
  // A missing or damaged memory costs only the memory: the game goes on with a cleared one.
  if (!bytes || !parsememory(*bytes, memory)) {
    clearmemory();
    log("memory \"" + filename + "\" unreadable: cleared");
  }
  return true;
}

void TGoFishAI::play() {
  const int ak = cg().gs.akspieler;
  if (logging()) log("cg.gs.akspieler = " + std::to_string(ak) + "count: " + std::to_string(players.size()));
  if (ak < 1 || ak > int(players.size())) return;
  // A seat whose strength changed since the object was made plays with a strategy of its new
  // strength.
  const int strength = cg().gs.seatopt[ak][central::optstrength];
  if (strengths[size_t(ak - 1)] != strength) {
    players[size_t(ak - 1)] = makeplayer(ak, strength);
    strengths[size_t(ak - 1)] = strength;
  }
  players[size_t(ak - 1)]->turn(memory);
}

std::unique_ptr<icardai::TAbstractCardAIImpl> createai() { return std::make_unique<TGoFishAI>(); }

}  // namespace gofishki
