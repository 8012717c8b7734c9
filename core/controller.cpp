// The turn controller: posting moves, the per-frame step with its wait gates, the computer
// seats' turns and the moves that arrive from the network.
#include "core/controller.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/bubbles.h"
#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/ingamepanel.h"
#include "core/k12container.h"
#include "core/netport.h"
#include "core/outside.h"
#include "core/speechlink.h"
#include "framework/korvex.h"
#include "platform/sys/clock.h"
#include "platform/sys/errors.h"
#include "platform/sys/log.h"

namespace central {

namespace {

// Set while the rules step or a computer turn runs. A wait inside them (a message box, a
// network wait) runs frames of its own, and those frames call TCG::step again: they keep
// speech and bubbles going but start neither another turn nor the rules step. The flag is
// the world's stepbusy.

class BusyGuard {
 public:
  BusyGuard() { world().stepbusy = true; }
  ~BusyGuard() { world().stepbusy = false; }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;
};

int seatkind(int seat) { return seat >= 0 && seat <= 20 ? cg().seat[seat].kind : 0; }

bool dropped(int seat) { return isnetgame() && netport()->isseatdropped(seat, false, false); }
bool waitphase() { return isnetgame() && netport()->iswaitphase(); }

// In a network game: this program tells the others the moves of the seat on turn (its own
// seat; as host, a computer seat or a remote seat whose player has dropped out).
bool sendsturn() {
  const int ak = cg().gs.akspieler;
  const int kind = seatkind(ak);
  const bool host = netport()->isactinghost();
  return ak == 1 || (host && kind == 1) || (host && kind == 2 && dropped(ak) && !waitphase());
}

bool refuse(const std::string& why) {
  sys::report("ACHTUNG! TCG.step: Zug aus dem Netz verworfen: " + why);
  return false;
}

// Every card of `sel` lies in the stack, as often as it is selected.
bool fromhand(const typen::THand& sel, const typen::TSpieler& stack) {
  if (sel.anz < 0 || sel.anz > stack.anz) return false;
  bool used[typen::maxslots + 1] = {};
  for (int i = 1; i <= sel.anz; ++i) {
    bool found = false;
    for (int k = 1; k <= stack.anz && !found; ++k)
      if (!used[k] && stack.slot[k].card.sameas(sel.k[i])) used[k] = found = true;
    if (!found) return false;
  }
  return true;
}

void copystacks(bool toseats) {
  for (int s = 1; s <= typen::maxstacks; ++s) {
    if (toseats)
      stacktoseat(cg().seat[s], glu::stacks()[s]);
    else
      seattostack(cg().seat[s], glu::stacks()[s]);
  }
}

// A network move: the oldest message of the network object becomes the seat's move.
void takenetmove() {
  TNetMove m;
  if (!netport()->popinput(m)) return;
  netport()->sortturnhand();
  const int type = netcodetoaction(m.subkind);
  typen::THand hand;
  if (!netmoveok(m, type, hand)) return;
  if (type == mtselection) {
    cg().gs.bl.selhand = hand;
    rules().netselection(hand);
    cg().postmove(mtselection, m.res_i, m.res_ii, &cg().gs.bl.selhand, true);
  } else {
    cg().postmove(type, m.res_i, m.res_ii, nullptr, true);
  }
}

// A profiling section of the framework's timer for as long as it lives: 2 the game step,
// 3 the computer player, 4 the stack copies.
class ProfileSection {
 public:
  explicit ProfileSection(int section) : section_(section) {
    if (korvex::TKVXApplication* app = links().app) app->timerstart(section_);
  }
  ~ProfileSection() {
    if (korvex::TKVXApplication* app = links().app) app->timerstop(section_);
  }
  ProfileSection(const ProfileSection&) = delete;
  ProfileSection& operator=(const ProfileSection&) = delete;

 private:
  int section_;
};

// The outside moves of a frame: a move from the network, or a computer seat's turn.
void outsidemoves() {
  TGameState& g = cg().gs;
  // A queued move waits for the rules; nobody else moves before they have taken it.
  if (g.elapsed < form().computerdelay() || g.pending != 2 || !cg().queuedmoves().empty() || g.tutorial) return;
  const int ak = g.akspieler;
  const int kind = seatkind(ak);
  const bool net = isnetgame();

  if (net && !netport()->turntimerrunning() && g.phase > kPhaseDeal && ak == 1) netport()->startturntimer(false);
  if (currenthooks().beforeturn) currenthooks().beforeturn();

  if (net) {
    const bool host = netport()->isactinghost();
    if (((kind == 1 && !host) || (kind == 2 && ak != 1)) && netport()->hasinput()) {
      takenetmove();
    } else if (currenthooks().traits.chipmoves && dropped(ak) && !waitphase()) {
      cg().postmove(mtbutton, 0, g.btnvalue[1], nullptr, true);
    } else if (netport()->turntimerrunning() && netport()->turnwarning() == 100 && !netport()->iswaitphase() &&
               ak == 1) {
      rules().randommove(true);
    }
  }
  // A move that came in this frame answers the question.
  if (g.pending != 2 || !cg().queuedmoves().empty()) return;

  // The computer's turn.
  if (!(kind == 1 || (kind == 2 && dropped(ak) && !waitphase()))) return;
  if (net && !netport()->isactinghost() && !(ak == 1 && options().autoplay())) return;
  if (ak == 1) {
    const uint64_t wait = 2 * uint64_t(std::max(0, form().paneldelay()));
    if (ticks() < hudtime() + wait) return;
  }
  if (!currenthooks().traits.noseatimages) {
    const ProfileSection copies(4);
    copystacks(true);
  }
  if (!g.aiblock) {
    const ProfileSection computer(3);
    const BusyGuard guard;
    const TGameHooks& h = currenthooks();
    if (playcardai()) {
      // the game's object has played
    } else if (h.traits.randomplayers) {
      rules().randommove(false);
    } else if (!h.traits.cardaiobjects && h.aiturn) {
      h.aiturn();
    }
  }
  if (!currenthooks().traits.ownstackcopy) {
    const ProfileSection copies(4);
    copystacks(false);
  }
}

// The gate of the rules step: may it run in this frame.
bool stepmayrun(uint64_t now) {
  const TGameState& g = cg().gs;
  if (screenmode() == 2) return false;
  if (form().paused()) return false;
  if (g.soundbusy) return false;
  if (currenthooks().traits.dealpause && g.gamecount <= 0 && now <= dealtime() + 500)
    return false;
  if (chips().chipsmoving()) return false;
  if (g.tutorial && !rules().tutorialgo()) return false;
  return (g.pending == 0 || (g.pending == 2 && !cg().queuedmoves().empty())) && g.bubbleactive == 0 &&
         g.animwait == 0;
}

}  // namespace

bool buttonoffered(int v) {
  const TGameState& g = cg().gs;
  for (int k = 1; k <= g.btncount && k <= 8; ++k)
    if (g.btnvalue[k] == v) return true;
  return false;
}

uint64_t ticks() { return clocklink() ? clocklink()() : sys::ticks(); }

bool netmoveok(const TNetMove& m, int type, typen::THand& hand) {
  // Who may move and whether the values fit a move at all is the network's question; whether
  // the card, button or pile answers the open question is the rules', where every move is
  // checked, wherever it came from.
  const TGameState& g = cg().gs;
  const int ak = g.akspieler;
  if (ak < 1 || ak > 10 || ak == 1) return refuse("der Zug ist für Platz " + std::to_string(ak));
  // The seat's own player moves for it; the acting host also for a computer seat and for a
  // seat whose player dropped out. Nobody else.
  const bool host = netport()->isactinghost();
  const bool ownmove = m.senderseat == ak && !(m.fromhost && host);
  const bool hostmove = m.fromhost && !host && (seatkind(ak) == 1 || dropped(ak));
  if (!ownmove && !hostmove)
    return refuse("Absender " + std::to_string(m.senderseat) + " spielt nicht Platz " + std::to_string(ak));
  if (m.res_i < -32768 || m.res_i > 32767 || m.res_ii < -32768 || m.res_ii > 32767)
    return refuse("Werte außerhalb des Bereichs");
  const std::string values = std::to_string(type) + "/" + std::to_string(m.res_i) + "/" + std::to_string(m.res_ii);
  switch (type) {
    case mtcard:
      // The stack a card comes from (0: the seat's own, as a timed-out turn's random move
      // sends it) and its place there index the table's stacks.
      if (m.res_i < 0 || m.res_i > typen::maxstacks || m.res_ii < 0 || m.res_ii > typen::maxslots)
        return refuse("kein Stapel oder Kartenplatz: " + values);
      return true;
    case mtbutton:
    case mtpick:
      return true;
    case mtselection:
      // A selection is handed over at once, not through the rules' step.
      if (!netport()->texttohand(m.handtext, hand) || !fromhand(hand, glu::stacks()[ak]))
        return refuse("Kartenauswahl nicht aus der Hand: " + values);
      return true;
    case mtchips:
      if (!currenthooks().traits.chipmoves || m.res_i < 1 || m.res_i > typen::maxstacks) return refuse("kein Chipstapel: " + values);
      return true;
    default:
      return refuse("unbekannte Zugart: " + values);
  }
}

// --- posting ---------------------------------------------------------------------------------

bool movepermitted(const TMove& m) {
  const TGameState& g = cg().gs;
  switch (m.type) {
    case mtcard: return g.allowcard != 0;
    case mtpick: return g.allowpick != 0;
    case mtbutton:
    case mtchips: return true;
    default: return false;
  }
}

void refusemove(const TMove& m, const std::string& report, const char* hintkey, bool fault) {
  TCG& game = cg();
  if (fault || m.fromnet || game.gs.akspieler != 1 || game.seat[1].kind != 0) {
    sys::report(report);
    return;
  }
  game.gs.btntext[0] = "!" + linktext(hintkey);
  game.updatehud(false, false);
  // A question without buttons (the draw) shows the reason by itself.
  infolinealone();
}

void TCG::postmove(int type, int res_i, int res_ii, const typen::THand* hand, bool fromnet, bool keeptimer) {
  const bool net = isnetgame();
  if (!keeptimer && net && !(currenthooks().traits.keepstimeronR && gs.situation == 'R' && netport()->turntimerrunning()))
    netport()->stopturntimer();

  if (type == mtselection) {
    // The card set is handed over at once; it answers no question.
    if (hand) gs.bl.selhand = *hand;
    if (net) netport()->notemove(seattoplayer(gs.akspieler), type, res_i, res_ii, &gs.bl.selhand);
    if (net && !fromnet) {
      if (sendsturn())
        netport()->sendmove(type, res_i, res_ii, &gs.bl.selhand);
    } else if (net && netport()->isactinghost()) {
      netport()->relaymove(seattoplayer(gs.akspieler), type, res_i, res_ii, &gs.bl.selhand);
    }
    return;
  }
  sys::checkrange(res_i, -32768, 32767, "res_i of TCG.postmove");
  sys::checkrange(res_ii, -32768, 32767, "res_ii of TCG.postmove");
  if (type == mtrules) {
    // The rules' own note (the winner of a trick) is theirs already.
    applymove(type, res_i, res_ii);
    return;
  }
  if (moves_.size() >= movequeuesize) {
    sys::report("ACHTUNG! TCG.postmove: Zug verworfen (Art " + std::to_string(type) + ", " + std::to_string(res_i) +
                ", " + std::to_string(res_ii) + "): es warten schon " + std::to_string(moves_.size()) + " Züge");
    return;
  }
  moves_.push_back({uint8_t(type), int16_t(res_i), int16_t(res_ii), fromnet, taken_});
}

void TCG::applymove(int type, int res_i, int res_ii) {
  gs.pending = 0;
  gs.getBlender.res_i = int16_t(res_i);
  gs.getBlender.res_ii = int16_t(res_ii);
  gs.movetype = uint8_t(type);
  hideactionmenu();
  if (currenthooks().observemove) currenthooks().observemove(type, res_i, res_ii);
  view().nameplatetimer();
}

void TCG::takemove(const TMove& m) {
  ++taken_;
  if (isnetgame()) netport()->notemove(seattoplayer(gs.akspieler), m.type, m.res_i, m.res_ii, nullptr);
  applymove(m.type, m.res_i, m.res_ii);
  // Only a move the rules here took goes to the other programs.
  if (isnetgame() && !m.fromnet) {
    if (sendsturn()) netport()->sendmove(m.type, m.res_i, m.res_ii, nullptr);
  } else if (isnetgame() && netport()->isactinghost()) {
    netport()->relaymove(seattoplayer(gs.akspieler), m.type, m.res_i, m.res_ii, nullptr);
  }
}

void TCG::dropclosedmoves() {
  while (!moves_.empty() && moves_.front().round != taken_) {
    const TMove& m = moves_.front();
    sys::report("ACHTUNG! TCG.step: Zug verworfen (Art " + std::to_string(m.type) + ", " + std::to_string(m.res_i) +
                ", " + std::to_string(m.res_ii) + "): die Frage ist schon beantwortet");
    moves_.pop_front();
  }
}

void TCG::awaitaction(int kind) {
  actionmenu(kind);
  gs.inputkind = 3;
  gs.pending = 2;
  updatehud(false, false);
}

void TCG::highscoretext(std::string& text) {
  text.clear();
  if (currenthooks().highscoretext) currenthooks().highscoretext(text);
}

// --- the frame step ---------------------------------------------------------------------------

void TCG::step() {
  // A variant's own id never runs: the game runs under its base game's.
  if (gameid >= gidnone || gamehooks(gameid).traits.variantof >= 0) return;
  dropclosedmoves();
  if (!world().stepbusy) outsidemoves();

  const uint64_t now = ticks();
  speech::frame(now);
  const speech::BubbleBoard& board = speech::board();
  gs.bubbleactive = board.bubbleactive;
  gs.soundbusy = board.soundbusy;
  int64_t elapsed = now >= gs.laststep ? int64_t(now - gs.laststep) : 0;
  if (currenthooks().stepspeed) {
    const float factor = currenthooks().stepspeed();
    elapsed = int64_t(std::nearbyint(double(elapsed) * factor));
  }
  gs.elapsed = int32_t(std::min<int64_t>(elapsed, INT32_MAX));

  if (world().stepbusy || !stepmayrun(now)) return;
  gs.laststep = now;
  if (gs.meldview) k12().readfromstack();

  // While the rules await a move they get the oldest queued one.
  std::optional<TMove> move;
  if (gs.pending == 2 && !moves_.empty()) {
    move = moves_.front();
    moves_.pop_front();
  }
  const int before = gs.akspieler;
  if (currenthooks().step) {
    const ProfileSection gamestep(2);
    const BusyGuard guard;
    currenthooks().step(gs, move ? &*move : nullptr);
  }
  if (gs.akspieler == 1) {
    lasthover = 0;
    if (before != 1) form().resetstarttime();
  }
}

}  // namespace central
