// The end of a Schafkopf game: who won, the game's value with its surcharges, the result
// texts, the hand-over to the game object; the result lists, the end of a match and the
// highscores.
#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/hsfile.h"
#include "core/skat_1.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"

namespace schafkopf {

namespace {

using table::block;
using table::gs;
using table::players;

// The trick pile of a seat.
THand pileof(int seat) { return table::cards(table::trickpile(seat)); }

std::string name(int seat) { return central::cg().playername(seat); }

// Hands are filled from slot 1 to anz, so an empty pile gives 0.
int trumpcount(const THand& h) {
  int n = 0;
  for (int i = 1; i <= h.anz; ++i) n += istrump(h.k[i]);
  return n;
}

// The loser of a Ramsch: the highest rating of card points, tricks, trumps and best card;
// on equal ratings the later seat.
void scoreramsch(central::TGameResult& r, std::string& explanation, std::string& title) {
  int loser = 1, lostpoints = 0;
  // Starting below zero lets a rating of 0 still be taken.
  int64_t highest = -1;
  for (int seat = 1; seat <= players(); ++seat) {
    const THand pile = pileof(seat);
    const int points = handpoints(pile);
    // Four cards make a trick. A pile with 40 points, 3 tricks and 4 trumps rates 200000 + 1500 +
    // 200 plus its best card's priority, so card points weigh far more than the rest.
    const int64_t rating = int64_t(points) * 5000 + int64_t(pile.anz / 4) * 500 + int64_t(trumpcount(pile)) * 50 +
                           highestpriority(pile);
    if (rating >= highest) highest = rating, loser = seat, lostpoints = points;
  }
  explanation = name(loser) + " verliert beim Ramsch mit " + std::to_string(lostpoints) + " Augen.";
  title = "Ramsch " + std::to_string(lostpoints);
  // With four seats the sum is zero: three times 2 against -6. The option value and the doubling
  // play no part here.
  for (int seat = 1; seat <= players(); ++seat) r.points[seat] = seat == loser ? -6 : 2;
}

// Laufende count in the value from two (Sie, Wenz, Geier and their suit forms) or three
// (Solo, Sauspiel) on.
bool laufendecount(int kind, int laufende) {
  if (kind == kSolo || kind == kSauspiel) return laufende >= 3;
  if (kind == kSie || kind == kWenz || kind == kGeier || kind == kFarbwenz || kind == kFarbgeier) return laufende >= 2;
  return false;
}

// Every contract but Ramsch: the sides by the public view, the winners and the value.
void scorecontract(central::TGameResult& r, std::string& explanation, std::string& title) {
  const central::TSchafkopfBlock& b = block();
  const TContract& c = b.contract;
  const int n = players();
  auto party = [&](int seat) { return partyentry(seat, 0); };
  // A seat whose party is still unknown has its pile counted with the Re side.
  auto onre = [&](int seat) { return party(seat) != pNone && party(seat) != pKontra; };

  THand recards, kontracards;
  for (int seat = 1; seat <= n; ++seat) skat_1::addall(onre(seat) ? recards : kontracards, pileof(seat));

  // The Re side needs more than half of the 120 points, so 60 loses.
  bool won = handpoints(recards) >= 61;
  if (c.kind == kBettel) won = pileof(b.declarer).anz == 0;
  // This test comes last and replaces the points test: a Tout is won only with every card of the
  // deck in the declarer's own pile.
  if (c.tout) won = pileof(b.declarer).anz == decksize();

  bool winner[7] = {};
  int winners = 0;
  for (int seat = 1; seat <= n; ++seat) {
    winner[seat] = won ? party(seat) == pRe : party(seat) == pNone || party(seat) == pKontra;
    winners += winner[seat];
  }

  int value = 0;
  // A Bettel has a fixed value without surcharges or Laufende, but the doubling below still
  // applies: 3 becomes 6 with Kontra.
  if (c.kind == kBettel) {
    explanation = name(b.declarer) + (won ? " gewinnt den Bettel." : " verliert den Bettel.");
    value = 3;
    title = "Bettel 3";
  } else {
    const THand& winnercards = won ? recards : kontracards;
    const THand& losercards = won ? kontracards : recards;
    const int winnerpoints = handpoints(winnercards);
    // The surcharge goes by the winners' cards, whichever side they are. Schwarz is tested first
    // and replaces Schneider, which starts at 91 points, and a Tout gets neither.
    int surcharge = 0;
    if (!c.tout && winnercards.anz == decksize())
      surcharge = 2;
    else if (!c.tout && winnerpoints >= 91)
      surcharge = 1;
    const int laufende = b.bids[b.declarer].laufende;
    const bool laufendecounted = b.options.laufende && laufendecount(c.kind, laufende);

    // Three winners mean that a lone player has lost, so the text then names the declarer and the
    // losing side's points.
    if (winners == 1 || winners == 2) {
      // The joining word goes by the count of names, so an empty first name keeps it.
      std::string names;
      int named = 0;
      for (int seat = 1; seat <= n; ++seat)
        if (winner[seat]) names += (named++ > 0 ? " und " : "") + name(seat);
      explanation = names + (winners == 1 ? " gewinnt mit " : " gewinnen mit ") + std::to_string(winnerpoints) + " Augen.";
    } else {
      explanation = name(b.declarer) + " verliert mit " + std::to_string(handpoints(losercards)) + " Augen.";
    }

    // The remainder drops the short-deck mark, so 104 and 4 both give 4.
    value = c.kind == kSauspiel ? 1 : b.options.gamevalue % 100;
    // The title shows the running value after each step, so it must be extended in the order of
    // the sums. A won Solo at 4 with Schneider and three Laufende reads 4, 5, 8, and Kontra then
    // makes it 16. Additions come before the factors, which multiply them too.
    title = contractname(c) + (won ? " (gewonnen) " : " (verloren) ") + std::to_string(value);
    if (surcharge > 0) {
      value += surcharge;
      title += std::string(surcharge == 2 ? " - Schwarz " : " - Schneider ") + std::to_string(value);
    }
    if (laufendecounted) {
      value += laufende;
      title += " - Laufende " + std::to_string(value);
    }
    if (c.tout) {
      value *= 2;
      title += " - Tout " + std::to_string(value);
    }
    if (c.kind == kSie) {
      value *= 4;
      title += " - Sie (x4) " + std::to_string(value);
    }
  }

  if (b.doubling >= 1) {
    value *= 2;
    title += " - Kontra " + std::to_string(value);
  }
  // Re passes through the Kontra branch as well, so it multiplies by four in total.
  if (b.doubling == 2) {
    value *= 2;
    title += " - Re " + std::to_string(value);
  }

  // The seat that plays alone wins or loses what the other three do together.
  const bool alone = playsalone();
  // Tripling the lone seat keeps the sum at zero: at value 8 it gets 24 and the others -8 each.
  // playsalone() must run before this loop because it sets loneseat when the declarer called his
  // own ace.
  for (int seat = 1; seat <= n; ++seat) {
    int sign = winner[seat] ? 1 : -1;
    if (alone && seat == b.loneseat) sign *= 3;
    r.points[seat] = sign * value;
  }
  r.won = won ? 1 : 0;
}

}  // namespace

// Works out the result without booking it, which scoregame does. A full deck still in the hands
// means nothing was played, so that case is tested before the contract and leaves the points as
// they were created.
central::TGameResult gameresult() {
  central::TGameResult r;
  std::string explanation, title;
  if (cardsinhands() == decksize()) {
    explanation = "Niemand will spielen.";
    title = "Kein Spiel";
  } else if (block().contract.kind == kRamsch) {
    scoreramsch(r, explanation, title);
  } else {
    scorecontract(r, explanation, title);
  }
  r.text1 = title;
  r.text2 = explanation + "\r\r" + title;
  return r;
}

void scoregame() {
  const central::TGameResult r = gameresult();
  central::TGameState& g = gs();
  const int kind = block(g).contract.kind;
  // Slot 4 counts games without a contract player, and slots 1 and 3 count won and lost Sauspiele.
  // Other contracts are not counted here.
  if (cardsinhands() == decksize() || kind == kRamsch)
    ++g.matchstat[4];
  else if (kind == kSauspiel)
    ++g.matchstat[r.won ? 1 : 3];
  central::cg().gameover(r, false);
}

// --- result lists, end of the match, highscores ----------------------------------------------

bool nogamelimit(int32_t limit) { return limit <= 0 || limit >= 10000; }

void resultlist1(const central::TGameResult& result, std::string& text) { text = result.text2; }

void resultlist2(const central::TGameResult&, std::string& text) {
  const central::TGameState& g = gs();
  const TOptions& o = block(g).options;
  const korvex::TKVXApplication* app = central::links().app;
  auto gettext = [&](const std::string& key, const std::string& a1 = {}, const std::string& a2 = {}) {
    return app ? app->gettext(key, a1, a2) : std::string();
  };
  // The 10000 that parselimit returns for unreadable text counts as no limit, just like 99999.
  if (!nogamelimit(o.gamelimit)) {
    text = gettext("f_dialog_spiellisterunden1", std::to_string(g.gamecount), std::to_string(o.gamelimit));
  } else if (o.pointlimit != 0 && o.pointlimit != 99999) {
    int32_t best = g.score[1];
    for (int seat = 2; seat <= players() && seat <= 6; ++seat) best = std::max(best, g.score[seat]);
    text = gettext("f_dialog_spiellistepunkte", std::to_string(best), std::to_string(o.pointlimit));
  } else {
    text = std::to_string(g.gamecount) + gettext(g.gamecount == 1 ? "f_dialog_spielgespielt" : "f_dialog_spielegespielt");
  }
}

// Whichever limit is reached first ends the match, and one seat at the point limit is enough. With
// neither limit set it never ends here.
bool matchover(const central::TGameResult&) {
  const central::TGameState& g = gs();
  const TOptions& o = block(g).options;
  if (!nogamelimit(o.gamelimit) && g.gamecount >= o.gamelimit) return true;
  if (o.pointlimit > 0)
    for (int seat = 1; seat <= players() && seat <= 6; ++seat)
      if (g.score[seat] >= o.pointlimit) return true;
  return false;
}

void highscoretext(std::string& text) {
  text.clear();
  using central::cg;
  const int32_t games = gs().gamecount;
  // The list depends on the match length: up to 11 games, 12 to 25, or 26 and more.
  const int tab = games > 25 ? 3 : games > 11 ? 2 : 1;
  const int place = central::placehighscore(cg().hs, central::gidschafkopf, tab, gs().score[1], cg().playername(1), false);
  // Place 0 leaves the text empty and skips saving.
  if (place == 0) return;
  text = "Sie haben den " + std::to_string(place) + ". Platz in der Highscoreliste erreicht.";
  cg().savehighscores();
}

}  // namespace schafkopf
