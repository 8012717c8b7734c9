// The end of every Doppelkopf trick and of the game: the Hochzeit partner and the special
// points of a trick with their revalidation, who won, the game's value with its additions
// and specials, the result texts; the end of a match and the highscores.
#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/gtool_speech.h"
#include "core/hsfile.h"
#include "core/skat_1.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"

namespace doppelkopf {

namespace {

using table::block;
using table::gs;
using table::seats;

constexpr TCard kreuzbube{uint8_t(typen::rJack), uint8_t(typen::sClubs), 0};
constexpr TCard fox{uint8_t(typen::rAce), uint8_t(typen::sDiamonds), 0};
constexpr TCard dulle{uint8_t(typen::r10), uint8_t(typen::sHearts), 0};

TSpecials& specials(int seat) { return block().specials[seat]; }

std::string name(int seat) { return central::cg().playername(seat); }

bool known(int code) { return code == pRe || code == pKontra; }

// The human's view of a seat's party.
int human(int seat) { return partyentry(seat, 1); }

bool bothknowntohuman() {
  for (int p = 1; p <= seats; ++p)
    if (!known(human(p))) return false;
  return true;
}

void additem(std::string& text, const std::string& item, const std::string& first) {
  text += text.empty() ? first : ", " + item;
}

THand pilecards(int seat) {
  const typen::TSpieler& s = glu::stacks()[table::trickpile(seat)];
  THand h;
  for (int i = 1; i <= s.anz; ++i) h.k[++h.anz] = s.slot[i].card;
  return h;
}

// A party's target by its own announcement level.
int target(int level) {
  static const int targets[] = {0, 121, 151, 181, 211, 240};
  return level >= 1 && level <= 5 ? targets[level] : 0;
}

}  // namespace

bool foxrule() { return block().options.fox && !issolo() && !block().schweine; }
bool karlchenrule() { return block().options.karlchen && !issolo(); }
bool doppelkopfrule() { return block().options.doppelkopf && !issolo(); }
bool foxlastrule() { return block().options.foxlast && !issolo() && !block().schweine; }
bool karlchencaughtrule() { return block().options.karlchencaught && !issolo(); }
bool dullecaughtrule() { return block().options.dullecaught && !issolo(); }

std::string trickspecials(int winner) {
  central::TDoppelkopfBlock& b = block();
  std::string text;
  if (winner < 1 || winner > seats) return text;

  // The Hochzeit looks for its partner in the first three tricks.
  if (hochzeitpending() && b.subcounter <= 3) {
    if (winner != b.hochzeitplayer) {
      updateparties(6, winner);
      text = "Hochzeit mit " + name(b.hochzeitplayer);
      gtool::speak(text, winner, 23, false);
    } else if (b.subcounter == 3) {
      // The Hochzeit player took the first three tricks: he plays alone.
      updateparties(7, b.hochzeitplayer);
    }
  }
  if (issolo()) return text;

  const TCard won = b.trickbyseat.k[winner];
  const bool last = glu::stacks()[winner].anz == 0;
  TSpecials& w = specials(winner);

  if (karlchenrule() && last && won.sameas(kreuzbube)) {
    w.karlchen = 1;
    additem(text, "Karlchen Müller", "Karlchen Müller");
  }
  if (doppelkopfrule() && handpoints(b.trick) >= 40) {
    w.doppelkopfmade = 1;
    ++w.doppelkopfcount;
    additem(text, "Doppelkopf", "Doppelkopf");
  }
  if (foxrule()) {
    bool caught = false;
    for (int i = 1; i <= seats; ++i) {
      if (i == winner || !b.trickbyseat.k[i].sameas(fox)) continue;
      if (known(human(i)) && known(human(winner)) && human(i) == human(winner)) continue;
      if (w.fox1) {
        w.fox2 = 1;
        w.fox2seat = i;
      } else {
        w.fox1 = 1;
        w.fox1seat = i;
      }
      caught = true;
    }
    if (caught && bothknowntohuman()) additem(text, "Fuchs gefangen", "Ein Fuchs wurde gefangen");
  }
  if (foxlastrule() && last && won.sameas(fox)) {
    w.foxlast = 1;
    additem(text, "Letzter Stich mit dem Fuchs gemacht", "Letzter Stich mit dem Fuchs gemacht");
  }
  // By the last trick every queen of clubs has been played and the public view is complete;
  // it, not the local human's view, decides, so every program of a network game scores alike.
  if (karlchencaughtrule() && last) {
    for (int i = 1; i <= seats; ++i) {
      if (i == winner || partyentry(i, 0) == partyentry(winner, 0) || !b.trickbyseat.k[i].sameas(kreuzbube)) continue;
      w.karlchencaught = 1;
      additem(text, "Karlchen gefangen", "Karlchen wurde gefangen");
    }
  }
  if (dullecaughtrule()) {
    const bool humanlast = glu::stacks()[1].anz == 0;
    for (int i = 1; i <= seats; ++i) {
      if (i == winner) continue;
      if (humanlast && partyentry(i, i) == partyentry(winner, winner)) continue;
      if (!b.trickbyseat.k[i].sameas(dulle) || !won.sameas(dulle)) continue;
      const bool bothknown = known(human(i)) && known(human(winner));
      if (bothknown && human(i) != human(winner) && !hochzeitpending()) {
        w.dullecaught = 1;
        w.dulleseat = 0;
        additem(text, "Dulle gefangen", "Eine Dulle wurde gefangen");
      } else if (!bothknown || human(i) != human(winner)) {
        // Pending until both parties are known: a Dulle taken from a seat whose party the
        // human does not know yet may still be an opponent's.
        w.dullecaught = 1;
        w.dulleseat = i;
      }
    }
  }
  if (last) settlespecials();
  return text;
}

// The end of the tricks: every party is public now, so the catches still pending are kept
// when they came from the other party and dropped when they came from a partner. What counts
// thus depends on the cards alone, not on what the local human happened to know when the
// trick was taken.
void settlespecials() {
  if (issolo()) return;
  const auto party = [](int seat) { return partyentry(seat, 0); };
  for (int i = 1; i <= seats; ++i) {
    TSpecials& s = specials(i);
    if (s.dullecaught && s.dulleseat >= 1 && s.dulleseat <= seats) {
      if (party(s.dulleseat) == party(i)) s.dullecaught = 0;
      s.dulleseat = 0;
    }
    if (s.fox1 && s.fox1seat >= 1 && s.fox1seat <= seats && party(s.fox1seat) == party(i)) s.fox1 = 0, s.fox1seat = 0;
    if (s.fox2 && s.fox2seat >= 1 && s.fox2seat <= seats && party(s.fox2seat) == party(i)) s.fox2 = 0, s.fox2seat = 0;
  }
}

void revalidatespecials() {
  if (issolo()) {
    for (int seat = 1; seat <= seats; ++seat) {
      TSpecials& s = specials(seat);
      s.doppelkopfmade = 0;
      s.doppelkopfcount = 0;
      s.karlchen = s.fox1 = s.fox2 = s.foxlast = s.karlchencaught = s.dullecaught = 0;
      s.fox1seat = s.fox2seat = s.dulleseat = 0;
    }
    return;
  }
  // A catch is dropped or confirmed only once the human knows both parties: while one is
  // unknown it stays pending (two unknown parties may still be opposite ones). Each of a
  // seat's catches is looked at, not only its first.
  const auto bothknown = [](int a, int b) { return known(human(a)) && known(human(b)); };
  for (int i = 1; i <= seats; ++i) {
    TSpecials& s = specials(i);
    if (s.dullecaught && s.dulleseat >= 1 && s.dulleseat <= seats && bothknown(s.dulleseat, i)) {
      if (human(s.dulleseat) == human(i)) s.dullecaught = 0;
      s.dulleseat = 0;
    }
    if (s.fox1 && s.fox1seat >= 1 && s.fox1seat <= seats && bothknown(s.fox1seat, i) && human(s.fox1seat) == human(i))
      s.fox1 = 0, s.fox1seat = 0;
    if (s.fox2 && s.fox2seat >= 1 && s.fox2seat <= seats && bothknown(s.fox2seat, i) && human(s.fox2seat) == human(i))
      s.fox2 = 0, s.fox2seat = 0;
  }
}

namespace {

// The seats' specials (foxes, Doppelkopf, Karlchen, the Dulle caught) added to the value v
// and its text t: for a seat of the winners, against a seat of the losers.
void addspecials(const bool* winner, int& v, std::string& t) {
  const central::TDoppelkopfBlock& b = block();
  const auto num = [&] { return std::to_string(v); };
  for (int seat = 1; seat <= seats; ++seat) {
    const TSpecials& s = b.specials[seat];
    const int sign = winner[seat] ? 1 : -1;
    const std::string suffix = winner[seat] ? "" : " (-)";
    const auto add = [&](bool has, const std::string& what, int times = 1) {
      if (!has) return;
      v += sign * times;
      t += " - " + what + suffix + " " + num();
    };
    add(s.fox1, "Fuchs");
    add(s.fox2, "Fuchs");
    add(s.foxlast, "Letzten Stich mit Fuchs");
    if (s.doppelkopfmade && s.doppelkopfcount > 1)
      add(true, "Doppelkopf " + std::to_string(s.doppelkopfcount) + "x", s.doppelkopfcount);
    else
      add(s.doppelkopfmade != 0, "Doppelkopf", std::max(1, int(s.doppelkopfcount)));
    add(s.karlchen, "Karlchen");
    add(s.karlchencaught, "Karlchen gefangen");
    add(s.dullecaught, "Dulle gefangen");
  }
}

// Every seat wins or pays v; a seat alone against three (the soloist) three times v, so
// a won game sums to zero. A game that nobody won gives the side of the specials v a seat
// and takes nothing from the others: those points are nobody's loss (`unpaid`).
void sharepoints(const bool* winner, int v, bool played, bool nobody, central::TGameResult& r) {
  int winners = 0;
  for (int seat = 1; seat <= seats; ++seat) winners += winner[seat] ? 1 : 0;
  const int losers = seats - winners;
  const int fewer = std::min(winners, losers);
  for (int seat = 1; seat <= seats; ++seat) {
    if (!played || (fewer == 0 && !nobody))
      r.points[seat] = 0;
    else if (nobody)
      r.points[seat] = winner[seat] ? v : 0;
    else
      r.points[seat] = winner[seat] ? v * losers / fewer : -v * winners / fewer;
  }
  if (played && nobody) r.unpaid = v * winners;
}

}  // namespace

central::TGameResult gameresult() {
  const central::TDoppelkopfBlock& b = block();
  central::TGameResult r;
  auto party = [&](int seat) { return partyentry(seat, 0); };
  const bool karosoloist = b.solokind == kKarosolo;

  // The piles: Kontra (or no party) on one side, all others on the Re side.
  THand repile, kontrapile;
  for (int seat = 1; seat <= seats; ++seat) {
    const bool kontra = party(seat) == pKontra || party(seat) == 0;
    skat_1::addall(kontra ? kontrapile : repile, pilecards(seat));
  }
  const int repoints = handpoints(repile), kontrapoints = handpoints(kontrapile);

  int retarget = 121, kontratarget = 120;
  if (b.relevel > 0) retarget = target(b.relevel);
  if (b.kontralevel > 0) kontratarget = target(b.kontralevel);
  if (b.relevel > 0 && b.kontralevel == 0) kontratarget = 241 - retarget;
  if (b.kontralevel > 0 && b.relevel == 0) retarget = 241 - kontratarget;
  const bool rereached = repoints >= retarget;
  const bool kontrareached = kontrapoints >= kontratarget;
  const bool nobody = !rereached && !kontrareached;
  const bool rewon = rereached;

  int extra = 0;
  int winlevel = 0, loselevel = 0;
  if (!nobody) {
    const int wp = rewon ? repoints : kontrapoints;
    if (wp >= 240) extra = 4;
    else if (wp >= 211) extra = 3;
    else if (wp >= 181) extra = 2;
    else if (wp >= 151) extra = 1;
    winlevel = rewon ? b.relevel : b.kontralevel;
    loselevel = rewon ? b.kontralevel : b.relevel;
  }

  // The winners.
  bool winner[seats + 1] = {};
  auto isre = [&](int seat) { return party(seat) == pRe || (karosoloist && seat == b.soloist); };
  if (!nobody) {
    for (int seat = 1; seat <= seats; ++seat) winner[seat] = rewon ? isre(seat) : party(seat) == pKontra;
  }

  std::string message;
  const bool armutnottaken = b.armutplayer != 0 && b.armuttaker <= 0;
  if (armutnottaken) {
    message = "Keiner hat " + name(b.armutplayer) + " mitgenommen. Es wird neu gegeben.";
  } else if (b.thrower != 0) {
    message = name(b.thrower) + " hat geschmissen. Es wird neu gegeben.";
  } else if (nobody) {
    message = "Keiner gewinnt das Spiel, weil beide Absagen nicht erreicht wurden. \rDie Re - Partei hat " +
              std::to_string(repoints) + " Augen.\rDie Kontra - Partei hat " + std::to_string(kontrapoints) + " Augen.";
    // The specials go to the side with more seats holding a fox, Karlchen or Doppelkopf.
    int reholders = 0, kontraholders = 0;
    for (int seat = 1; seat <= seats; ++seat) {
      const TSpecials& s = b.specials[seat];
      if (!(s.fox1 || s.fox2 || s.karlchen || s.doppelkopfmade)) continue;
      if (isre(seat))
        ++reholders;
      else if (party(seat) == pKontra)
        ++kontraholders;
    }
    const bool respecial = reholders >= kontraholders;
    for (int seat = 1; seat <= seats; ++seat) winner[seat] = respecial ? isre(seat) : party(seat) == pKontra;
  } else {
    std::string names[3];
    int count = 0;
    for (int seat = 1; seat <= seats; ++seat)
      if (winner[seat] && count < 3) names[count++] = name(seat);
    const std::string points = std::to_string(rewon ? repoints : kontrapoints);
    if (count == 1)
      message = names[0] + " gewinnt mit " + points + " Augen.";
    else if (count == 2)
      message = names[0] + " und " + names[1] + " gewinnen mit " + points + " Augen.";
    else if (count == 3)
      message = names[0] + ", " + names[1] + " und " + names[2] + " gewinnen mit " + points + " Augen.";
  }

  // The value and its text.
  int v = 0;
  std::string t;
  const auto num = [&] { return std::to_string(v); };
  if (issolo() && !nobody && !armutnottaken && b.thrower == 0) {
    v = 1;
    t = soloname(b.solokind) + " " + (rewon ? "gewonnen" : "verloren");
    if (b.forcedsolo) t += " (vorgeführt)";
  } else if (armutnottaken) {
    t = "Nicht mitgenommen " + num();
  } else if (b.thrower != 0) {
    t = "Geschmissen " + num();
  } else if (nobody) {
    t = "Unentschieden " + num();
  } else {
    v = 1;
    t = "Gewonnen " + num();
    if (!rewon) {
      ++v;
      t += " - Gegen die Alten " + num();
    }
  }
  const bool played = !armutnottaken && b.thrower == 0;
  if (played && !nobody) {
    static const char* const extranames[] = {"", "Keine 90", "Keine 60", "Keine 30", "Schwarz"};
    if (extra > 0) {
      v += extra;
      t += std::string(" - ") + extranames[extra] + " gespielt " + num();
    }
    const auto said = [&](int level, bool kontra) {
      if (level > 0) {
        v += 2;
        t += " - " + announcementname(kontra, 1) + " gesagt " + num();
      }
      if (level > 1) {
        v += level - 1;
        t += " - " + announcementname(kontra, level) + " gesagt " + num();
      }
    };
    said(winlevel, !rewon);
    said(loselevel, rewon);
  }
  if (played) addspecials(winner, v, t);

  sharepoints(winner, v, played, nobody, r);
  r.won = rewon ? 1 : 0;
  r.value = v;
  r.text1 = t;
  r.text2 = message + "\r\r" + t;
  return r;
}

void scoregame() {
  const central::TGameResult r = gameresult();
  central::cg().gameover(r, false);
}

bool matchover(const central::TGameResult&) {
  const central::TGameState& g = gs();
  const TRuleOptions& o = block(g).options;
  if (o.gamelimit > 0 && o.gamelimit < 99999 && g.gamecount >= o.gamelimit) return true;
  if (o.pointlimit > 0 && o.pointlimit < 99999)
    for (int seat = 1; seat <= seats; ++seat)
      if (g.score[seat] >= o.pointlimit) return true;
  return false;
}

void highscoretext(std::string& text) {
  const int32_t games = gs().gamecount;
  const int tab = games > 25 ? 3 : games > 12 ? 2 : 1;
  using central::cg;
  const int place = central::placehighscore(cg().hs, central::giddoppelkopf, tab, gs().score[1], cg().playername(1), false);
  if (place == 0) return;
  text += "Sie haben den " + std::to_string(place) + ". Platz in der Highscoreliste erreicht.";
  cg().savehighscores();
}

void resultlist1(const central::TGameResult& result, std::string& text) { text = result.text2; }

void resultlist2(const central::TGameResult&, std::string& text) {
  const central::TGameState& g = gs();
  const TRuleOptions& o = block(g).options;
  const bool nogames = o.gamelimit <= 0 || o.gamelimit >= 99999;
  const bool points = o.pointlimit != 0 && o.pointlimit != 99999;
  if (nogames && points) {
    int32_t best = g.score[1];
    for (int seat = 2; seat <= seats; ++seat) best = std::max(best, g.score[seat]);
    text = table::text("f_dialog_spiellistepunkte", std::to_string(best), std::to_string(o.pointlimit));
  } else if (!nogames) {
    text = table::text("f_dialog_spiellisterunden1", std::to_string(g.gamecount), std::to_string(o.gamelimit));
  } else {
    text = std::to_string(g.gamecount) +
           table::text(g.gamecount == 1 ? "f_dialog_spielgespielt" : "f_dialog_spielegespielt");
  }
}

}  // namespace doppelkopf
