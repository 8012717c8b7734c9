// The counting side of Schnapsen: who wins a deal and for how many game points, the Bummerl,
// the score sheet, the end of the match, the highscore and the options of a match.
#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/hsfile.h"
#include "core/outside.h"
#include "core/results.h"
#include "core/statunit.h"
#include "framework/korvex.h"
#include "games/schnapsen/schnapsen.h"

namespace schnapsen {

namespace {

std::string name(int seat) { return central::cg().playerlabel(seat, false); }
// Holds for seats 1 and 2 only: 3 - 1 = 2 and 3 - 2 = 1.
int other(int seat) { return 3 - seat; }

// The game points of the loser's points and the reason that goes with them.
int gamepointsfrom(int points, const std::string& who, const char* under33, const char* none, std::string& why) {
  // From 33 points on, half of 66, the loser gives away one game point and the reason stays as it
  // was. 1 to 32 points cost two, none cost three.
  if (points > 32) return 1;
  if (points > 0) {
    why = who + under33;
    return 2;
  }
  why = who + none;
  return 3;
}

}  // namespace

// Settles the winner first, then the game points. A closed talon outranks everything else: the
// closer wins with 66 or loses, whoever took the last trick. The playing flow calls this once a
// seat has 66 or the hands are empty.
TDealScore dealscore() {
  central::TSchnapsenBlock& b = block();
  // The points must be fresh here, and rebuilding them also removes the ten points of an earlier
  // call, so these are not added twice.
  updatepoints();
  TDealScore d;
  const auto pts = [&](int seat) { return std::to_string(b.points[seat - 1]); };
  if (b.closed && b.closer >= 1 && b.closer <= 2) {
    const int c = b.closer;
    const bool made = b.points[c - 1] >= 66;
    d.winner = made ? c : other(c);
    d.first = name(c) + " hat mit " + pts(c) + (made ? " Augen gewonnen." : " Augen verloren.");
  } else if (b.lasttrickwinner == 0) {
    d.winner = b.points[0] > b.points[1] ? 1 : 2;
    d.first = name(d.winner) + " hat " + pts(d.winner) + " Augen erzielt.";
  } else if (sechsundsechzig()) {
    d.winner = b.lasttrickwinner;
    // The bonus goes into the block's points only; the next updatepoints drops it. It does not
    // touch the game points, which follow from the loser's points.
    b.points[d.winner - 1] += 10;
    // The umlauts are single bytes written as hex escapes. A letter from a to f or a digit
    // directly after one would be read as part of the escape.
    d.first = name(d.winner) + " erh\xe4lt zus\xe4tzlich 10 Augen f\xfcr den letzten Stich.";
  } else {
    d.winner = b.lasttrickwinner;
    d.first = name(d.winner) + " hat den letzten Stich erzielt.";
  }
  const int loser = other(d.winner);
  if (b.closed && d.winner == b.closer) {
    // What counts is the loser's standing when the talon was closed: with 30 points then and 40 at
    // the end, the closer still gets two game points.
    d.gamepoints = gamepointsfrom(b.pointsatclose[loser - 1], name(loser),
                                  " hatte beim Sperren des Talons weniger als 33 Augen.",
                                  " hatte beim Sperren des Talons 0 Augen.", d.second);
  } else if (b.closed) {
    // The closer failed: the other seat gets two game points, or three if it had nothing when the
    // talon was closed.
    d.gamepoints = 2;
    if (b.pointsatclose[d.winner - 1] == 0) {
      d.gamepoints = 3;
      d.second = name(d.winner) + " hatte beim Sperren des Talons 0 Augen.";
    }
  } else {
    d.gamepoints = gamepointsfrom(b.points[loser - 1], name(loser), " hat weniger als 33 Augen.", " hat 0 Augen.",
                                  d.second);
  }
  return d;
}

// The scores run down towards 0. From 7 a win of three leaves 4; from 2 it is held at 0 and brings
// a Bummerl. The loser's score stays as it is.
void scoredeal() {
  central::TCG& cg = central::cg();
  central::TSchnapsenBlock& b = block();
  const TDealScore d = dealscore();
  const int w = d.winner, l = other(w), g = d.gamepoints;
  const std::string line = name(w) + " erh\xe4lt " + std::to_string(g) + (g == 1 ? " Punkt." : " Punkte.");
  std::string explanation = d.first;
  if (!d.second.empty()) explanation += "\n\r" + d.second;
  statunit::addstat(w, 1, g);
  int remaining = cg.gs.score[w] - g;
  std::string label = line;
  if (remaining <= 0) {
    remaining = 0;
    ++b.bummerl[w - 1];
    // The full stop is cut off so that the sentence can go on with the Bummerl.
    label = line.substr(0, line.size() - 1) + " und erh\xe4lt ein Bummerl.";
  }
  central::TGameResult r;
  r.winner = w;
  r.points[w] = remaining;
  r.points[l] = cg.gs.score[l];
  r.text1 = label;
  r.text2 = line + "\n\r" + "\n\r" + explanation;
  // The result already holds both complete standings, not just this deal's change, so the scores
  // may be cleared only after it has been filled. When a standing is 0, newgame starts both seats
  // again at the full points.
  cg.gs.score[1] = cg.gs.score[2] = 0;
  cg.gameover(r, false);
}

// Only the winner of the deal can have gained a Bummerl, so checking that seat is enough. The
// range check comes first because the winner is used as an index.
bool matchover(const central::TGameResult& r) {
  return r.winner >= 1 && r.winner <= 2 && block().bummerl[r.winner - 1] >= block().options.bummerltarget;
}

void resultlist1(const central::TGameResult& r, std::string& text) { text = r.text2; }

namespace {

// Without the list or the application the text is dropped, so callers need not check.
void add(int element, const std::string& s) {
  if (element > 0 && central::links().app) central::links().app->addstring(element, s, 0);
}

// The sheet's lists: a blank, the two seats, a blank and the text.
constexpr int sheetcolumns = 5;

void setcolumns(int element, int columns) {
  korvex::TKVXApplication* app = central::links().app;
  const int d = central::resultdialog().dialog;
  // The element is touched only after the dialog is known to be valid and the number to lie within
  // its count.
  if (element > 0 && app && app->diags.valid(d) && element <= app->dialog(d).count)
    app->element(d, element).columns = korvex::to16(columns, "columns");
}

}  // namespace

// The lists are filled cell by cell, so each row must add exactly five strings; one more or less
// shifts everything after it.
void scoretable(bool over) {
  central::TCG& cg = central::cg();
  const central::TResultDialog& rd = central::resultdialog();
  const int ppb = block().options.pointsperbummerl;
  // Both lists in five columns, every row filled: a blank, the two seats, a blank and the
  // deal's line; the names head both lists, and an empty last row is their footer (the list
  // draws its last row on its bottom line).
  setcolumns(rd.gamelist, sheetcolumns);
  setcolumns(rd.totals, sheetcolumns);
  const auto header = [&](int list) {
    add(list, "!");
    for (int s = 1; s <= 2; ++s) add(list, "!^" + name(s));
    add(list, "!");
    add(list, "!");
  };
  const auto footer = [&](int list) {
    for (int i = 0; i < sheetcolumns; ++i) add(list, {});
  };
  header(rd.gamelist);
  // The sheet shows at most the first 200 games.
  const int count = std::min(cg.gs.gamecount, 200);
  for (int game = 1; game <= count; ++game) {
    const int a = cg.lookup201(game, 1), b = cg.lookup201(game, 2);
    // Within a Bummerl the standings only fall, so a rise over the previous game marks a new one.
    // With 7 points, 0 : 4 followed by 7 : 5 rises, and the loser of that first deal still has the
    // full 7, so a new heading is set.
    const bool rose = game > 1 && (a > cg.lookup201(game - 1, 1) || b > cg.lookup201(game - 1, 2));
    if (game == 1 || (rose && std::max(a, b) == ppb)) {
      if (game > 1) {
        // The dashes fill the first cell and four blanks complete the row.
        add(rd.gamelist, "     " + std::string(121, '-'));
        for (int i = 0; i < 4; ++i) add(rd.gamelist, "!");
      }
      for (const std::string& cell : {std::string("!"), "!" + std::to_string(ppb), "!" + std::to_string(ppb),
                                       std::string("!"), std::string("!")})
        add(rd.gamelist, cell);
    }
    add(rd.gamelist, "!");
    add(rd.gamelist, "!" + cg.pointtext(a, true, false));
    add(rd.gamelist, "!" + cg.pointtext(b, true, false));
    add(rd.gamelist, "!");
    add(rd.gamelist, cg.historytext(game));
  }
  footer(rd.gamelist);
  header(rd.totals);
  add(rd.totals, "!");
  for (int s = 1; s <= 2; ++s) add(rd.totals, "!" + cg.pointtext(block().bummerl[s - 1], true, false));
  add(rd.totals, "!");
  add(rd.totals, "Bummerl");
  footer(rd.totals);
  // The match's end changes only the caption of the button; the lists are the same either way.
  if (rd.dialog > 0 && central::links().app)
    central::links().app->setcaption(rd.dialog, rd.continuebutton, over ? "Ende" : "Weiter");
  for (int s = 1; s <= 2; ++s) cg.gs.hsvalue[s] = block().bummerl[s - 1];
}

// Only a lead of seat 1 is entered, ranked by the difference: 5 : 2 counts as 3. Otherwise the
// text stays empty.
void highscoretext(std::string& text) {
  central::TCG& cg = central::cg();
  const central::TSchnapsenBlock& b = block();
  const int difference = b.bummerl[0] - b.bummerl[1];
  const int slot = sechsundsechzig() ? central::gid66 : central::gidschnapsen;
  const int strength = cg.gs.seatopt[2][central::optstrength];
  // Strengths 2 and 3 of seat 2 have tables of their own; every other value goes to table 1.
  const int table = strength == 2 || strength == 3 ? strength : 1;
  const std::string entry = (name(1) + " (Endstand " + std::to_string(b.bummerl[0]) + " : " +
                             std::to_string(b.bummerl[1]) + " Bummerl)").substr(0, 100);
  text.clear();
  if (difference <= 0) return;
  const int place = central::placehighscore(cg.hs, slot, table, difference, entry, false);
  // Without a place nothing has to be saved and no message appears.
  if (place < 1) return;
  cg.savehighscores();
  text = "Sie haben den " + std::to_string(place) + ". Platz in der Highscoreliste erreicht.";
}

// "11 Punkte" gives 11, "Keine Grenze" gives 0. The limit on v ends the loop after six digits at
// the latest, so the number cannot overflow.
int leadingnumber(const std::string& text) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return 0;
  int v = 0;
  for (size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9' && v < 100000; ++i) v = v * 10 + (text[i] - '0');
  return v;
}

// The variant flag must be set before, as it picks the dialog. newgame calls this before it sets
// the scores, which start from the points read here.
void readoptions() {
  glu::playercount() = 2;
  central::cg().players = 2;
  central::TSchnapsenBlock& b = block();
  korvex::TKVXApplication* app = central::links().app;
  const TOptionElements& e = optionelements(sechsundsechzig());
  const int d = e.dialog;
  // Without a valid dialog the options already in the block stay in force.
  if (app && d > 0 && app->diags.valid(d) && e.bummerl > 0) {
    const std::string target = app->getitemtext(d, e.bummerl);
    // An entry without a number means no limit and is stored as 200, the highest target a saved
    // game accepts.
    b.options.bummerltarget = leadingnumber(target) > 0 ? leadingnumber(target) : 200;
    b.options.pointsperbummerl = leadingnumber(app->getitemtext(d, e.points));
    b.options.closing = app->ischecked(d, e.closing) ? 1 : 0;
    b.options.exchange = app->ischecked(d, e.exchange) ? 1 : 0;
  }
  // An unreadable or missing choice falls back to 7, since a start at 0 would end a Bummerl with
  // every deal.
  if (b.options.pointsperbummerl <= 0) b.options.pointsperbummerl = 7;
  b.startpoints = b.options.pointsperbummerl;
}

}  // namespace schnapsen
