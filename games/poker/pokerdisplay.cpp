// What a Poker hand shows: the pot and stake lines, the seats' labels by their codes, the
// seats' phrases and the rows of the betting menu.
#include <string>

#include "core/central.h"
#include "games/poker/poker_menu.h"
#include "games/poker/pokerchips.h"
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

}  // namespace poker
