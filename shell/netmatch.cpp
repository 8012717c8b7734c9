// The headless network run's match: the rules step on a clock of its own, one line a game.
#include "shell/netmatch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/instantmotions.h"
#include "core/netport.h"
#include "core/outside.h"
#include "core/speechlink.h"
#include "net/netgameinterface.h"
#include "net/netz.h"
#include "platform/sys/log.h"
#include "platform/sys/text.h"
#include "shell/movesum.h"
#include "shell/randomseat.h"

namespace netplay {

namespace {

using central::cg;

// The computer plays seat 1 (or not).
class AutoPlay : public central::NoOptions {
 public:
  bool on = true;
  bool autoplay() override { return on; }
};

using Checksum = selfplay::MoveSum;

// The cards of a seat's hand, sorted, as "rank.suit" joined by ",".
std::string handtext(int seat) {
  if (seat < 1 || seat > typen::maxstacks) return "";
  const typen::TSpieler& s = glu::stacks()[seat];
  std::vector<int> cards;
  for (int i = 1; i <= std::clamp(s.anz, 0, typen::maxslots); ++i)
    cards.push_back(s.slot[i].card.suit * 100 + s.slot[i].card.rank);
  std::sort(cards.begin(), cards.end());
  std::string t;
  for (int c : cards) t += (t.empty() ? "" : ",") + std::to_string(c % 100) + "." + std::to_string(c / 100);
  return t;
}

// The result list's continue button pressed: the player is ready for the next game, whose
// barrier passes once every program's player has pressed on too.
void presscontinue(NetzInterface::TNetz& net) {
  net.stopturntimer();
  net.ownsync = 1;
  net.statetext = NetGameInterface::statetext().substr(0, 255);
  net.sendstatus(0);
}

// The result list of a player left alone: nothing happens until its time runs out, then the
// continue button is pressed for the player, who is ready for the next game (without a time
// limit it stays open, as in the window, until the host gives the seat up).
bool resultlistclosed(NetzInterface::TNetz& net) {
  // A timer stopped meanwhile counts again from here.
  if (!net.turntimerrunning()) net.startturntimer(0);
  if (!net.turntimerrunning() || net.turnwarning() != 100) return false;
  presscontinue(net);
  return true;
}

}  // namespace

struct TMatch::Impl {
  Impl(NetzInterface::TNetz& n, int id, TSeatOne one, uint32_t s)
      : net(n), gameid(id), hooks(central::gamehooks(id)), options(autoplay), seatone(one), seed(s) {
    autoplay.on = one == TSeatOne::computer;
    rulesbefore = central::installed<central::IRules>();
    if (!rulesbefore) central::install(&central::corerules());
    speech::setunattended(true);
    clockbefore = central::clocklink();
    central::clocklink() = [this] { return clock; };
    central::TGameHooks watched = hooks;
    const auto observe = hooks.observemove;
    // Every accepted move, by player number, before the computer players see it; the hands
    // are taken at the first move of a game, when every card is dealt.
    watched.observemove = [this, observe](int type, int res_i, int res_ii) {
      const int seat = cg().gs.akspieler;
      if (hands.empty())
        for (int p = 1; p <= cg().players; ++p) hands.push_back(handtext(central::playertoseat(p)));
      lastmove = clock;
      // The rules' own moves stay on this program; a card is named by its hand's player and
      // the card itself (stack and slot are this program's own).
      if (type != central::mtrules) {
        sum.add(type);
        sum.add(central::seattoplayer(seat));
        const int stack = res_i == 0 ? seat : res_i;  // 0: the hand of the seat on turn
        if (type == central::mtcard && stack >= 1 && stack <= typen::maxstacks && res_ii >= 1 &&
            res_ii <= glu::stacks()[stack].anz) {
          const typen::TCard c = glu::stacks()[stack].slot[res_ii].card;
          sum.add(central::seattoplayer(stack));
          sum.add(c.rank * 16 + c.suit);
        } else {
          sum.add(res_i);
          sum.add(res_ii);
        }
      }
      if (trace)
        std::fprintf(stderr, "Zug: Spiel %d Spieler %d Frage %d Art %d %d %d\n", played + 1, central::seattoplayer(seat),
                     int(cg().gs.situation), type, res_i, res_ii);
      if (observe) observe(type, res_i, res_ii);
    };
    central::registergame(gameid, watched);
  }
  ~Impl() {
    central::registergame(gameid, hooks);
    central::install(rulesbefore);
    speech::setunattended(false);
    central::clocklink() = clockbefore;
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // The line of a game that ended.
  void printgame() {
    const central::TGameState& g = cg().gs;
    std::string line = "Spiel " + std::to_string(played) + ": Karten";
    for (size_t p = 0; p < hands.size(); ++p) line += " " + std::to_string(p + 1) + "=" + hands[p];
    line += " Punkte";
    for (int p = 1; p <= cg().players; ++p) {
      const int seat = central::playertoseat(p);
      line += " " + std::to_string(p) + "=" + std::to_string(seat >= 1 && seat <= 6 ? g.score[seat] : 0);
    }
    line += " Zuege=" + sum.text();
    std::printf("%s\n", sys::cp1252_to_utf8(line).c_str());
    std::fflush(stdout);
  }

  // The random stand-in's click of this frame, before the rules step. Its stream follows
  // from the seed and the own player number, known once the game runs.
  void click() {
    if (!clicker) clicker.emplace(seed * 16 + uint32_t(net.ownplayer()));
    clicker->frame();
    if (clicker->stuck().empty()) return;
    fault(clicker->stuck());
    done = true;
  }
  // Every report of this program while the stand-in plays is a fault: a click the rules
  // refuse is answered in the hint line, never reported. Only another player's departure is
  // none: a program leaves once its match is over, when the others may still take the last
  // moves it sent (and the lines of all show whether they finished alike).
  void takereports() {
    for (const std::string& text : sys::recent_reports()) {
      if (text.rfind("DISCONNECTED: ", 0) == 0)
        std::fprintf(stderr, "Bericht: %s\n", sys::cp1252_to_utf8(text).c_str());
      else
        fault(text);
    }
    sys::clear_reports();
  }
  void fault(const std::string& text) {
    faults.push_back("Spiel " + std::to_string(played + 1) + ": " + text);
    std::fprintf(stderr, "Fehler: %s\n", sys::cp1252_to_utf8(faults.back()).c_str());
    std::fflush(stderr);
  }

  NetzInterface::TNetz& net;
  int gameid;
  central::TGameHooks hooks;
  AutoPlay autoplay;
  central::Installed<central::IOptions> options;
  central::IRules* rulesbefore = nullptr;
  std::function<uint64_t()> clockbefore;
  uint64_t clock = 1000000;  // the game's own clock, 20 ms a frame
  Checksum sum;
  std::vector<std::string> hands;
  int played = 0;
  bool done = false;
  TSeatOne seatone;
  uint32_t seed;
  std::optional<randomseat::TRandomSeat> clicker;
  std::vector<std::string> faults;
  // The game ended and its line is printed: a player left alone lets the result list's time
  // run out before the next game.
  bool resultshown = false;
  // ROVI_NETPLAY_TRACE set: every accepted move to the error output ("Zug: ..."), to find
  // where two programs part.
  const bool trace = std::getenv("ROVI_NETPLAY_TRACE") != nullptr;
  uint64_t lastmove = 1000000, stallshown = 0;
};

TMatch::TMatch(NetzInterface::TNetz& net, int gameid, TSeatOne seatone, uint32_t seed)
    : impl_(std::make_unique<Impl>(net, gameid, seatone, seed)) {}

TMatch::~TMatch() = default;

bool TMatch::frame() {
  Impl& m = *impl_;
  if (m.done) return false;
  if (!central::isnetgame()) {
    m.done = true;
    return false;
  }
  central::TGameState& g = cg().gs;
  m.clock += 20;
  const uint32_t taken = cg().movestaken();
  const int64_t clicked = clicks();
  const int where = g.phase * 256 + g.substep;
  const auto goton = [&] { return cg().movestaken() != taken || clicks() != clicked || g.phase * 256 + g.substep != where; };
  // The result list stands open: the rules wait with it.
  const bool random = m.seatone == TSeatOne::random;
  if (!m.resultshown) {
    if (random) m.click();
    cg().step();
    glu::finishmotions();
    if (random) m.takereports();
    if (m.done) return false;
  }
  // A game that has not moved for a long while says where it stands (once a while).
  if (m.clock - std::max(m.lastmove, m.stallshown) > 60000) {
    m.stallshown = m.clock;
    std::fprintf(stderr, "Spiel steht: Phase %d, Schritt %d, Spieler %d, Frage %d, Art %d, Zug %d\n", int(g.phase),
                 int(g.substep), int(g.akspieler), int(g.situation), int(cg().seat[g.akspieler].kind),
                 int(g.pending));
  }
  if (g.phase != central::kPhaseGameOver) return goton();
  if (!m.resultshown) {
    m.resultshown = true;
    ++m.played;
    m.printgame();
    m.hands.clear();
    m.sum = Checksum{};
    if (g.matchover) {
      m.done = true;
      return false;
    }
    if (m.seatone == TSeatOne::idle) {
      // The result list counts the player's time as in the window.
      m.net.stopturntimer();
      m.net.startturntimer(0);
    }
  }
  if (m.seatone == TSeatOne::idle && !NetGameInterface::isseattakenover(1) && !resultlistclosed(m.net)) return false;
  // The random stand-in presses on at once.
  if (m.seatone == TSeatOne::random && !NetGameInterface::isseattakenover(1)) presscontinue(m.net);
  m.resultshown = false;
  cg().setmenubutton(1);
  m.lastmove = m.clock;
  cg().newgame(m.gameid, true);
  return true;
}

bool TMatch::over() const { return impl_->done; }

int TMatch::games() const { return impl_->played; }

const std::vector<std::string>& TMatch::faults() const { return impl_->faults; }

int64_t TMatch::clicks() const { return impl_->clicker ? impl_->clicker->clicks() : 0; }

int64_t TMatch::timeouts() const { return impl_->clicker ? impl_->clicker->timeouts() : 0; }

}  // namespace netplay
