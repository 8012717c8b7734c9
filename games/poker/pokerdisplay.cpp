// What a Poker hand shows: the pot and stake lines, the seats' labels by their codes, the
// seats' phrases, the rows of the betting menu and its raise panel.
#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/gtool_speech.h"
#include "core/soundcontainer.h"
#include "core/ingamepanel.h"
#include "framework/korvex.h"
#include "games/poker/poker_menu.h"
#include "games/chips/pokerchips.h"
#include "games/poker/pokerflow.h"
#include "games/poker/pokerhand.h"

namespace poker {

namespace {

using central::cg;

// The label of a seat's code.
std::string labeltext(int s) {
  const central::TPokerSeat& p = seat(s);
  switch (p.labelcode) {
    case lcBlind: return seatchips(s) == 0 ? pokerchips::actiontext(9) : std::string();
    case lcCalled: return pokerchips::actiontext(6);
    case lcAllIn: return pokerchips::actiontext(9);
    case lcChecked: return pokerchips::actiontext(7);
    case lcRaised: return pokerchips::actiontext(5) + " ";
    case lcBet: return pokerchips::actiontext(10) + " ";
    case lcFolded: return !p.speech.empty() && p.speech != "leer" ? pokerchips::actiontext(8) : std::string();
    case lcHand: {
      if (s != 1 && !showholecards(s)) return {};
      if (!p.winner && seatchips(s) < block().bigblind) return central::linktext("f_ausgeschieden");
      pokerchips::THandValue v;
      pokerchips::evaluatehand(sevencards(s), false, v);
      return pokerchips::handname(v);
    }
    case lcWins: return "Gewinnt";
    default: return {};
  }
}

}  // namespace

void updatedisplay() {
  central::TPokerBlock& b = block();
  b.potline = "Pot: " + pokerchips::moneytext(b.pot);
  b.stakeline = "Einsatz: " + pokerchips::moneytext(b.tomatch);
  const bool alone = inhandcount() == 1;
  for (int s = 1; s <= players(); ++s) {
    central::TPokerSeat& p = seat(s);
    if (p.status != 1 && p.status != 2) continue;
    if (alone && isinhand(s)) p.labelcode = lcWins;
    std::string text = labeltext(s);
    if ((p.labelcode == lcRaised || p.labelcode == lcBet) && !text.empty() && p.stake != 0)
      text += pokerchips::moneytext(p.lastraise);
    p.prevlabel = p.label;
    p.label = text.substr(0, 150);
  }
}

void say(int s, const std::string& text) {
  if (s < 1 || s > 6) return;
  central::TPokerSeat& p = seat(s);
  p.speech = text;
  p.speechage = 0;
  pokerchips::animation.setspeech(s, text);
  // The phrase is heard in the seat's voice; "leer" only clears what the seat said.
  if (central::soundcontainer() && !text.empty() && text != "leer") {
    std::string shown;  // the seat's label shows the move: no bubble waits for the phrase
    central::soundcontainer()->enqueue(gtool::voicepath(text, s), shown, 1, s);
  }
}

bool menurows(int kind) {
  TPokerMenu m;
  const central::TGameState& g = cg().gs;
  if (kind == 102) m.result = potresulttext(false);
  if (g.akspieler >= 1 && g.akspieler <= players()) {
    const central::TPokerSeat& p = seat(g.akspieler);
    m.tocall = tocall(g.akspieler);
    m.raise = block().raiseoffer;
    m.mayraise = p.mayraise != 0;
    m.mayallin = p.mayallin != 0;
  }
  m.labels = {"", pokerchips::actiontext(3), pokerchips::actiontext(2), pokerchips::actiontext(0),
              pokerchips::actiontext(4), pokerchips::actiontext(2)};
  return menurow(kind, m);
}

std::string platetext(int s) {
  const central::TPokerSeat& p = seat(s);
  std::string text = "?" + cg().playername(s);
  if (p.status == 0) return text + " (" + central::linktext("f_ausgeschieden") + ")";
  text += ": " + pokerchips::moneytext(seatchips(s));
  if (!p.label.empty()) text += " (" + p.label + ")";
  return text;
}

// Every seat's plate stays shown.
void refreshplates() { central::seatplates(players(), platetext, true); }

bool panellines(std::string& pot, std::string& stake) {
  const central::TPokerBlock& b = block();
  if (b.potline.empty()) return false;
  pot = b.potline;
  stake = b.stakeline;
  return true;
}

// The raise panel belongs to seat 1's betting turn; fixed limit has none.
bool raisepanel() {
  const central::TPokerBlock& b = block();
  const central::TGameState& g = cg().gs;
  if (b.splitlimit || g.akspieler != 1 || b.question != qBetting || !b.answerdue) return false;
  // What the seat may still put in is its chips alone.
  seat(1).means = seatchips(1);
  return true;
}

bool raisebutton(int button) {
  const central::TPokerBlock& b = block();
  const central::TGameState& g = cg().gs;
  if (b.splitlimit || g.akspieler != 1 || b.question != qBetting || !b.answerdue) return false;
  const central::TPokerSeat& p = seat(1);
  const int32_t r = b.raiseoffer;
  if (button == 1 || button == 3) return p.mayraise && r + tocall(1) < seatchips(1) && r < b.raisecap;
  return r > b.minraise;
}

void raiseclick(int button) {
  if (!raisebutton(button)) return;
  central::TPokerBlock& b = block();
  // Large steps go by twice the big blind, small ones by half of it.
  const int32_t step = button >= 3 ? 2 * b.bigblind : std::max(1, b.bigblind / 2);
  int32_t r = b.raiseoffer + (button % 2 == 1 ? step : -step);
  // Never above the street's cap (a raise beyond it would be refused), never below the
  // minimum raise, and never more than the seat can pay beside the call: that limit wins.
  r = std::min(r, b.raisecap);
  r = std::max(r, b.minraise);
  r = std::min(r, seatchips(1) - tocall(1));
  b.raiseoffer = std::max<int32_t>(r, 1);
}

int32_t answeramount(int code) { return code == acRaise ? block().raiseoffer : 0; }

}  // namespace poker
