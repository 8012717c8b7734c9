// The score of a Jass round: the teams' points, the points target that ends a match in the
// middle of a round with its point sources, the round's texts, the end of a match, the
// highscore by the teams' difference and the options.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/hsfile.h"
#include "core/outside.h"
#include "core/results.h"
#include "framework/korvex.h"
#include "games/jass/jass.h"
#include "platform/sys/log.h"

namespace jass {

namespace {

using central::TJassBlock;

const char* sourceword(int word) { return word == 1 ? "Stöck" : word == 2 ? "Weis" : "Stich"; }

std::string name(int seat) { return central::cg().playername(seat); }

// "(mit Punkten aus Stich) ", "(mit Punkten aus Stöck und Stich) ", ...; empty for none.
std::string sourcetext(int t) {
  const TJassBlock& b = block();
  const int n = b.sourcecount[t];
  if (n == 0) return "";
  std::string words;
  for (int i = 0; i < n; ++i) {
    if (i > 0) words += i == n - 1 ? " und " : ", ";
    words += sourceword(b.sources[t][i]);
  }
  return "(mit Punkten aus " + words + ") ";
}

// The round's card points and last-trick bonus make the round total once all nine tricks
// are counted.
void checkroundtotal() {
  const TJassBlock& b = block();
  if (b.completed != handsize) return;
  int total = 0;
  for (int seat = 1; seat <= seats; ++seat) total += b.trickpoints[seat] + b.lastbonus[seat];
  if (total != 157)
    sys::report("ACHTUNG! jass.scoreround: die Stiche ergeben " + std::to_string(total) + " statt 157 Punkte");
}

}  // namespace

int roundpoints(int seat, bool creditedonly) {
  const TJassBlock& b = block();
  int sum = 0;
  for (int s : {seat, partner(seat)}) {
    sum += b.trickpoints[s] + b.weiscredited[s] + b.stoeckcredited[s] + b.lastbonus[s];
    if (!creditedonly) sum += b.weispending[s] + b.stoeckpending[s];
  }
  return sum;
}

int matchpoints(int t) { return gs().score[t] + roundpoints(t, true); }

bool targetreached() {
  const int target = block().targetpoints;
  return target > 0 && (matchpoints(1) >= target || matchpoints(2) >= target);
}

void addpointsource(int t, int word) {
  TJassBlock& b = block();
  for (int i = 0; i < b.sourcecount[t]; ++i)
    if (b.sources[t][i] == word) return;
  if (b.sourcecount[t] < 3) b.sources[t][b.sourcecount[t]++] = word;
}

std::string scorepaneltext() {
  std::string text;
  for (int t = 1; t <= 2; ++t) text += name(t) + " + " + name(t + 2) + ": " + std::to_string(matchpoints(t)) + "\r";
  return text;
}

std::string stacklabel(int stack) {
  const typen::TSpieler& s = glu::stacks()[stack];
  int sum = 0;
  for (int i = 1; i <= s.anz; ++i) sum += cardpoints(s.slot[i].card, block().mode);
  return std::to_string(sum);
}

void scoreround() {
  const TJassBlock& b = block();
  checkroundtotal();
  central::TGameResult r;
  for (int seat = 1; seat <= seats; ++seat) r.points[seat] = roundpoints(seat, true);
  // Nobody pays: every seat's points are won from the cards.
  for (int seat = 1; seat <= seats; ++seat) r.unpaid += r.points[seat];
  const int mode = b.mode;
  r.text1 = (mode >= 1 && mode <= 4) || mode == mObenabe || mode == mUndenufe || mode == mSlalomObenabe ||
                    mode == mSlalomUndenufe
                ? modename(mode) + " gespielt"
                : "";
  if (targetreached()) {
    const int w = matchpoints(1) > matchpoints(2) ? 1 : 2;
    r.winner = w;
    r.text2 = name(w) + " und " + name(w + 2) + " erreichen " + sourcetext(w) + "zuerst " +
              std::to_string(b.targetpoints) + " Punkte und gewinnen die Partie.";
  } else {
    for (int t = 1; t <= 2; ++t) {
      r.text2 += name(t) + " und " + name(t + 2) + " erhalten " + std::to_string(roundpoints(t, true)) + " Punkte";
      r.text2 += team(b.lasttrickwinner) == t && b.lasttrickwinner != 0 ? " (5 Punkte für den letzten Stich)." : ".";
      if (t == 1) r.text2 += "\r";
    }
  }
  central::cg().gameover(r, false);
}

bool matchover() {
  const central::TGameState& g = gs();
  const TJassBlock& b = block();
  if (g.gamecount >= b.roundlimit) return true;
  if (b.targetpoints <= 0) return false;
  for (int seat = 1; seat <= seats; ++seat)
    if (g.score[seat] >= b.targetpoints) return true;
  return false;
}

void resultlist2(std::string& text) {
  const central::TGameState& g = gs();
  int32_t highest = 0;
  for (int seat = 1; seat <= seats; ++seat) highest = std::max(highest, g.score[seat]);
  const int target = block().targetpoints;
  // Without a points target the line says nothing about points.
  text = std::to_string(g.gamecount) + (g.gamecount == 1 ? " Runde gespielt" : " Runden gespielt");
  if (target > 0) text += ", " + std::to_string(highest) + " von " + std::to_string(target) + " Punkten erreicht";
}

namespace {

// The score sheet's lists: the game's number, the two teams each with a blank column after
// it (a team's two names are wider than one column), and the text.
constexpr int sheetcolumns = 6;

void sheetcells(int list, std::initializer_list<std::string> cells) {
  korvex::TKVXApplication* app = central::links().app;
  if (list <= 0 || !app) return;
  for (const std::string& c : cells) app->addstring(list, c, 0);
}

void sheetcolumnsof(int list) {
  korvex::TKVXApplication* app = central::links().app;
  const int d = central::resultdialog().dialog;
  if (list > 0 && app && app->diags.valid(d) && list <= app->dialog(d).count)
    app->element(d, list).columns = korvex::to16(sheetcolumns, "columns");
}

// The header cell of a team: its two names, raised over the column.
std::string teamcell(int t) { return "!^" + name(t) + "+" + name(t + 2); }

}  // namespace

void scoretable(bool over) {
  central::TCG& cg = central::cg();
  const central::TResultDialog& rd = central::resultdialog();
  sheetcolumnsof(rd.gamelist);
  sheetcolumnsof(rd.totals);
  // Each list: the teams over their columns, the rows, and an empty last row, which the list
  // draws on its bottom line.
  const auto points = [&](int32_t v) { return "!" + cg.pointtext(v, true, false); };
  sheetcells(rd.gamelist, {"!", teamcell(1), "!", teamcell(2), "!", "!"});
  const int count = std::min(cg.gs.gamecount, 200);
  for (int game = 1; game <= count; ++game)
    sheetcells(rd.gamelist, {"!" + std::to_string(game) + ".", points(cg.lookup201(game, 1)), "!",
                             points(cg.lookup201(game, 2)), "!", cg.historytext(game)});
  sheetcells(rd.gamelist, {"", "", "", "", "", ""});
  sheetcells(rd.totals, {"!", teamcell(1), "!", teamcell(2), "!", "!"});
  sheetcells(rd.totals, {"!", points(cg.gs.score[1]), "!", points(cg.gs.score[2]), "!", "Gesamtpunkte"});
  sheetcells(rd.totals, {"", "", "", "", "", ""});
  for (int seat = 1; seat <= seats; ++seat) cg.gs.hsvalue[seat] = cg.gs.score[seat];
  if (rd.dialog > 0 && central::links().app)
    central::links().app->setcaption(rd.dialog, rd.continuebutton, over ? "Ende" : "Weiter");
}

void highscoretext(std::string& text) {
  using central::cg;
  text.clear();
  const central::TGameState& g = gs();
  const int32_t difference = g.score[1] - g.score[2];
  if (difference <= 0) return;
  const int strength = g.seatopt[2][central::optstrength];
  const int table = strength == 2 ? 2 : strength == 3 ? 3 : 1;
  const std::string entry = (cg().playerlabel(1, false) + " (Endstand " + std::to_string(g.score[1]) + " : " +
                             std::to_string(g.score[2]) + " Punkte)")
                                .substr(0, 100);
  const int place = central::placehighscore(cg().hs, central::gidjass, table, difference, entry, false);
  if (place < 1 || place > 10) return;
  cg().savehighscores();
  text = "Sie haben den " + std::to_string(place) + ". Platz in der Highscoreliste erreicht.";
}

int leadingnumber(const std::string& text) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return 99999;
  size_t end = 0;
  while (end < text.size() && end < 9 && text[end] >= '0' && text[end] <= '9') ++end;
  return std::stoi(text.substr(0, end));
}

}  // namespace jass
