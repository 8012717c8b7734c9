// Canasta's match: a new game and its dealer, the end of a hand and its scores, the result
// lists, the end of the match, the highscores and the table after loading.
#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/k12container.h"
#include "core/netport.h"
#include "core/outside.h"
#include "games/canasta/canasta.h"
#include "games/canasta/canasta_menu.h"

namespace canasta {

namespace {

using central::cg;

central::TGameState& gs() { return cg().gs; }

std::string limittext(int32_t limit) {
  return limit == 0 || limit == 99999 ? central::linktext("f_dialog_spielliste_unbegrenzt") : std::to_string(limit);
}

}  // namespace

// Hashes the talon card by card in the FNV-1a manner, so both the cards and their order decide the
// result. The remainder runs from 0 to players - 1 and the final 1 makes it a player number: with
// 4 players a remainder of 3 names player 4. The caller still has to turn it into a seat.
int netdealer(int players) {
  // The talon's order, which every program of a network game holds alike, picks the player.
  const typen::TSpieler& st = glu::stacks()[stock];
  uint32_t h = 2166136261u;
  for (int i = 1; i <= st.anz; ++i) h = (h ^ uint32_t(st.slot[i].card.rank * 8 + st.slot[i].card.suit)) * 16777619u;
  return int(h % uint32_t(std::max(1, players))) + 1;
}

// Returns a seat, while firstdealer counts players one step up: with 4 players, 3 names player 2,
// and 6 would name player 5 and falls back to the random pick. The rules for later hands read the
// old dealer and akspieler, so newgame must call this before it assigns either.
int choosedealer(bool newmatch) {
  const central::TCanastaBlock& b = block();
  const int n = playercount();
  const bool net = central::isnetgame();
  // Offline a random dealer is never the local player; in a network game every program
  // names the same player, whose seat differs from program to program.
  const auto randomseat = [n, net] {
    return net ? central::playertoseat(netdealer(n)) : 2 + gtool::gamerandom().below(n - 1);
  };
  if (newmatch || b.nextdealer == 7) {
    if (b.firstdealer <= 1 || b.firstdealer - 1 > n) return randomseat();
    return central::playertoseat(b.firstdealer - 1);
  }
  const int game = gs().gamecount;
  // On equal scores the lower seat, counted by player numbers in a network game.
  const auto best = [&](bool highest) {
    // Seat 1 leads until a later seat is strictly better, or equal with a lower player number. The
    // seat numbers alone would not do for ties, since they differ between the programs of a
    // network game.
    int seat = 1;
    for (int s = 2; s <= n; ++s) {
      const int32_t v = cg().lookup201(game, s), w = cg().lookup201(game, seat);
      if (highest ? v > w : v < w) seat = s;
      else if (v == w && central::seattoplayer(s) < central::seattoplayer(seat)) seat = s;
    }
    return seat;
  };
  switch (b.nextdealer) {
    case 1: return randomseat();
    case 2: return std::clamp(int(gs().akspieler), 1, n);
    case 3: return best(true);
    case 4: return best(false);
    // Counts down around the table, where the default below counts up: with 4 players seat 1 is
    // followed by 4 here, and seat 4 by 1 there.
    case 6: return gs().dealer <= 1 ? n : gs().dealer - 1;
    default: return gs().dealer >= n ? 1 : gs().dealer + 1;
  }
}

// Clears what the last hand left in the block, then settles the dealer, who is also the first seat
// on turn. The options must be in place before the deal and before the teams and the dealer are
// worked out from them.
void newgame(bool newmatch) {
  central::TCanastaBlock& b = block();
  central::TGameState& g = gs();
  if (newmatch) {
    b.partnernotice = 0;
    // In a network game applynetrules fills the option block from the host's rules, and reading
    // the local options here would replace them.
    if (!central::isnetgame()) readoptions();
    cg().players = playercount();
  }
  if (b.selfplay) selfplayoptions(newmatch ? 0 : g.gamecount);
  cg().resetdeal();
  for (int s = 1; s <= 13; ++s) glu::stacks()[s].anz = 0;
  g.meldview = 1;
  buildsortweights();
  central::dealready(newmatch);
  b.pilefrozen = 0;
  const int n = playercount();
  // Partners sit opposite each other: seats 1 to 4 get teams 1, 2, 1, 2, and seats 1 to 6 get 1,
  // 2, 3, 1, 2, 3. With another player count the team entries stay as they were.
  if (b.teamplay && (n == 4 || n == 6))
    for (int s = 1; s <= 6; ++s) b.team[s] = n == 4 ? (s - 1) % 2 + 1 : (s - 1) % 3 + 1;
  b.meldedbefore = {};
  b.laidthisturn = {};
  b.firstmeld = {};
  b.sidecanasta = {};
  b.outseat = 0;
  b.outconcealed = 0;
  b.historycount = 0;
  b.turncount = 0;
  // A rank other than 0 in kartenzwang makes menurows report a forced card, which withholds the
  // finish button, so no card may carry over from the last hand.
  b.kartenzwang = b.forcedcopy = b.spielmit2zwang = TCard{};
  if (newmatch || b.nextdealer == 7) b.lastseat = 1;
  g.dealer = choosedealer(newmatch);
  g.akspieler = g.dealer;
  g.phase = central::kPhaseNewGame;
  g.substep = 0;
}

// Translates the block into the answers that menurow works from. With sideflag1 standing for
// points laid this turn, a seat holding several cards may finish with 0 points or with the
// minimum, but not with 40 of 50 while the first meld is due.
bool menurows(int kind) {
  const central::TCanastaBlock& b = block();
  const int seat = gs().akspieler;
  TCanastaMenu m;
  m.hascanasta = hascanasta(seat);
  m.redthrees = b.red3pending ? b.red3count : 0;
  m.sideflag1 = b.turnpoints > 0;
  m.sideflag2 = !firstmelddue(seat);
  m.meldpoints = b.turnpoints;
  m.minimum = b.minpoints;
  m.firstmelddue = firstmelddue(seat);
  m.forced = b.kartenzwang.rank != 0;
  // Only the draw question looks at takepile, so the pile is judged for that one alone.
  if (kind == 81) m.takepile = cantakediscard();
  m.stockempty = glu::stacks()[stock].anz == 0;
  return menurow(kind, m);
}

// Scores each side once, builds both result texts and hands the result to gameover. In team play
// the seat for which sideof returns the seat itself stands for the side, and its partners are
// skipped, so the sum does not count them twice.
void endhand() {
  const int n = playercount();
  central::TGameResult r;
  // The message has a line for each seat or side; the match history's line holds the same
  // parts one after the other.
  std::string text, oneline;
  const bool teams = teammode();
  int32_t sum = 0;
  for (int seat = 1; seat <= n; ++seat) {
    std::string line;
    r.points[seat] = scoreside(seat, line);
    sum += r.points[seat];
    std::string head;
    if (!teams) {
      head = cg().playername(seat) + ": ";
      text += "\r" + head + line;
    } else if (sideof(seat) == seat) {
      std::string names;
      for (int s = 1; s <= n; ++s)
        if (sameteam(s, seat))
          names += (names.empty() ? "" : " " + central::linktext("f_resultmessage_und") + " ") + cg().playername(s);
      head = central::linktext("f_canasta_team") + " " + std::to_string(seat) + " (" + names + "): ";
      text += "\r" + head + "\r" + line;
    } else {
      continue;
    }
    oneline += (oneline.empty() ? "" : "; ") + head + line;
  }
  while (!text.empty() && text.front() == '\r') text.erase(0, 1);
  while (!text.empty() && text.back() == '\r') text.pop_back();
  r.winner = 1;
  // Only a strictly higher score takes over, so the lower seat keeps the win on a tie.
  for (int seat = 2; seat <= n; ++seat)
    if (r.points[seat] > r.points[r.winner]) r.winner = seat;
  r.unpaid = sum;
  r.text1 = oneline;
  r.text2 = text;
  cg().gameover(r, false);
}

// Shows the message endhand built, but nothing for a restored result.
void resultlist1(const central::TGameResult& r, std::string& text) { text = r.restored ? std::string() : r.text2; }

// Either limit ends the match, and reaching it exactly is enough: with a limit of 5000, one seat
// at 5000 ends it.
bool matchover(const central::TGameResult&) {
  const central::TCanastaBlock& b = block();
  if (gs().gamecount >= b.gamelimit) return true;
  if (b.pointlimit == 0 || b.pointlimit == 99999) return false;
  for (int seat = 1; seat <= playercount(); ++seat)
    if (gs().score[seat] >= b.pointlimit) return true;
  return false;
}

void resultlist2(const central::TGameResult&, std::string& text) {
  const central::TCanastaBlock& b = block();
  // Starting from 0 means that 0 is shown when every score is negative.
  int32_t top = 0;
  for (int seat = 1; seat <= playercount(); ++seat) top = std::max(top, gs().score[seat]);
  const int32_t games = gs().gamecount;
  const bool points = b.pointlimit != 0 && b.pointlimit != 99999;
  // The points line appears only without a limit on games. When both limits are set, the count of
  // games is shown instead.
  if (b.gamelimit == 99999 && points)
    text = central::linktext("f_dialog_spiellistepunkte", std::to_string(top), limittext(b.pointlimit));
  else if (b.gamelimit != 99999)
    text = central::linktext("f_dialog_spiellisterunden1", std::to_string(games), limittext(b.gamelimit));
  else
    text = std::to_string(games) + central::linktext(games == 1 ? "f_dialog_spielgespielt" : "f_dialog_spielegespielt");
}

// From 16 games on, table 3 applies to team and single matches alike.
int highscoretable() {
  if (gs().gamecount >= 16) return 3;
  return teammode() ? 1 : 2;
}

// Only seat 1's score is entered, and a score of 0 or less leaves the text empty.
void highscoretext(std::string& text) {
  text.clear();
  const int32_t score = gs().score[1];
  if (score <= 0) return;
  text = cg().enterhighscore(central::gidcanasta, highscoretable(), score);
}

// Sets the sort weights and the meld view as newgame does, but chooses no dealer and resets none
// of the hand's block values.
void restoreview(int) {
  cg().preparetable();
  buildsortweights();
  gs().meldview = 1;
  // The raised cards of a loaded meld question, and its buttons.
  selectionbuttons();
}

}  // namespace canasta
