// War's option page, the options read from it at a new match, the self-play's table and check,
// and the end of a game: the result texts, the match limits and the highscore.
#include <algorithm>
#include <cstdlib>
#include <charconv>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/glu.h"
#include "core/netport.h"
#include "core/optionpage.h"
#include "core/outside.h"
#include "core/results.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "games/war/war.h"

namespace war {

namespace {

using namespace central::optionrows;
using central::cg;
using central::linktext;

// Ids of the page's controls, filled by optionpage and kept in the world for readoptions. They
// start at 0, which readoptions takes as a page not yet built.
struct TElements {
  int32_t games = 0, points = 0, bypoints = 0, jokers = 0;
  int32_t wars[4] = {};   // 3, 6, 9 wars to win, and none
};
TElements& elements() { return central::world().part<TElements>(); }

// Takes the number before the first blank: "10 Runden" gives 10. "Keine Grenze" starts with no
// digit and gives `none`, as does a text without a blank, whose range is empty. The end check also
// refuses a first word that merely begins with digits.
int32_t leadingnumber(const std::string& text, int32_t none) {
  const size_t blank = text.find(' ');
  int32_t value = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + (blank == std::string::npos ? 0 : blank), value);
  return err == std::errc() && blank != std::string::npos && end == text.data() + blank ? value : none;
}

}  // namespace

void optionpage(central::TOptionPage& page) {
  korvex::TKVXApplication& app = *page.app;
  const int32_t d = page.dialog;
  TElements& e = elements();
  page.resetbutton = page.button(340, 407, 220, 40, "Standardregeln");
  label(app, 62, 60, "Rundenzahl");
  e.games = selector(app, 230, 65, 160,
                     {"1 Runde", "2 Runden", "3 Runden", "5 Runden", "10 Runden", "20 Runden", "Keine Grenze"});
  label(app, 62, 95, "Bis Punktzahl");
  e.points = selector(app, 230, 100, 160, {"5 Punkte", "10 Punkte", "20 Punkte", "50 Punkte", "Keine Grenze"});
  e.bypoints = check(app, 75, 130, "Runde endet bei der Punktzahl", 0);
  e.jokers = check(app, 75, 165, "Automatischer Krieg bei einer Jokerkarte", 0);
  label(app, 62, 200, "Spiel gewinnt, wer");
  e.wars[0] = check(app, 75, 225, "3 Kriege gewonnen hat", 1);
  e.wars[1] = check(app, 75, 255, "6 Kriege gewonnen hat", 0);
  e.wars[2] = check(app, 75, 285, "9 Kriege gewonnen hat", 0);
  e.wars[3] = check(app, 75, 315, "alle Karten hat", 0);
  app.settopindex(d, e.games, 5);
  app.settopindex(d, e.points, 5);
  page.maketabs();
}

void readoptions() {
  // In a net game the block's options stay as they are.
  if (central::isnetgame()) return;
  // The lessons are written for a game without jokers, whatever the player chose.
  if (cg().gs.tutorial) {
    block().jokers = 0;
    return;
  }
  korvex::TKVXApplication* app = central::links().app;
  const int d = central::form().optiondialog(central::gidwar);
  const TElements& e = elements();
  // Without a built page the block keeps its former limits, jokers and wars to win.
  if (!app || d <= 0 || !app->diags.valid(d) || e.games <= 0) return;
  central::TWarBlock& b = block();
  // 99999 stands for no game limit, 0 for no point limit.
  b.gamelimit = leadingnumber(app->getitemtext(d, e.games), 99999);
  b.pointlimit = leadingnumber(app->getitemtext(d, e.points), 0);
  // One limit rules at a time. With the check set, "20 Punkte" gives pointlimit 20 and the game
  // limit is lifted; without it the point choice is dropped. With the check set and "Keine Grenze"
  // chosen for the points, neither limit holds.
  if (app->ischecked(d, e.bypoints))
    b.gamelimit = 99999;
  else
    b.pointlimit = 0;
  b.jokers = app->ischecked(d, e.jokers) ? 1 : 0;
  // The four checks exclude each other; the last means no wars to win.
  static constexpr int32_t counts[4] = {3, 6, 9, 0};
  // With none of the four checked, warstowin keeps its former value.
  for (int k = 0; k < 4; ++k)
    if (app->ischecked(d, e.wars[k])) b.warstowin = counts[k];
}

void selfplaytable() {
  // With and without jokers, every number of wars to win in turn; both seats the computer's.
  central::TWarBlock& b = block();
  // The game count walks the eight pairings: its lowest bit picks the jokers, the rest the wars.
  // Game 5 plays with jokers and counts[2], 9 wars; game 8 starts over.
  const int g = cg().gs.gamecount;
  static constexpr int32_t counts[4] = {3, 6, 9, 0};
  b.jokers = uint8_t(g % 2);
  b.warstowin = counts[(g / 2) % 4];
  // Neither limit holds, so matchover stays false.
  b.gamelimit = 99999;
  b.pointlimit = 0;
  for (int s = 1; s <= 6; ++s) cg().seat[s].kind = 1;
}

std::string selfplaycheck(const central::TGameResult& r) {
  const central::TWarBlock& b = block();
  // Stacks 1 to 20 are added up, so a card still on the deck or a battle pile is counted too.
  int cards = 0;
  for (int s = 1; s <= 20; ++s) cards += glu::stacks()[s].anz;
  if (cards != decksize()) return std::to_string(cards) + " Karten statt " + std::to_string(decksize());
  if (decidedseat() == 0) return "das Spiel ist nicht entschieden";
  for (int s = 1; s <= 2; ++s)
    if (r.points[s] != b.wars[s])
      return "Platz " + std::to_string(s) + ": Punkte " + std::to_string(r.points[s]) + " statt " +
             std::to_string(b.wars[s]) + " gewonnener Kriege";
  return {};
}

void resultlist1(const central::TGameResult& r, std::string& text) {
  text = cg().resultmessage(r) + ".\r\r" + linktext("f_dialog_abrechnung") + ": ";
  for (int s = 1; s <= 2; ++s)
    text += "\r" + cg().playername(s) + ": " + cg().pointtext(r.points[s], true, false) + " " +
            linktext(std::abs(r.points[s]) == 1 ? "f_war_wars1" : "f_war_wars2");
}

void resultlist2(const central::TGameResult&, std::string& text) {
  const central::TGameState& g = cg().gs;
  const central::TWarBlock& b = block();
  // The same order as in matchover: a game limit goes before a point limit.
  if (b.gamelimit != 99999) {
    text = linktext("f_dialog_spiellisterunden1", std::to_string(g.gamecount), std::to_string(b.gamelimit));
  } else if (b.pointlimit > 0) {
    // Progress is the leading seat's score, since the first seat to reach the limit ends the
    // match.
    text = linktext("f_dialog_spiellistepunkte", std::to_string(std::max(g.score[1], g.score[2])),
                    std::to_string(b.pointlimit));
  } else {
    text = linktext("f_dialog_spielliste_unbegrenzt");
  }
}

bool matchover(const central::TGameResult&) {
  const central::TGameState& g = cg().gs;
  const central::TWarBlock& b = block();
  if (b.gamelimit != 99999 && g.gamecount >= b.gamelimit) return true;
  // A point limit outside 1..99998 counts as none.
  if (b.pointlimit < 1 || b.pointlimit > 99998) return false;
  return g.score[1] >= b.pointlimit || g.score[2] >= b.pointlimit;
}

void highscoretext(std::string& text) {
  text.clear();
  // settle puts seat 1's wars of the game here; with none won the text stays empty.
  const int32_t value = cg().gs.hsvalue[1];
  if (value > 0) text = cg().enterhighscore(central::gidwar, 1, value);
}

}  // namespace war
