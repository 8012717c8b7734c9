// The value of a Skat game: Spitzen and multiplier, overbidding, the played games, Ramsch,
// Bock and the doubling, the four scoring modes, and the end of a game.
#include "games/skat/skat_score.h"

#include <cstdlib>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/hsfile.h"
#include "core/menukit.h"
#include "core/netport.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skat_flow.h"
#include "games/skat/skat_save.h"

namespace skat {

namespace {

using central::linktext;
using std::to_string;

std::string name(int seat) { return central::cg().playername(seat); }

// Collects the cards in slots 1 to anz of a table stack into a plain card set; endgame uses it to
// fetch a skat that still lies in the talon stack.
THand stackcards(int stack) {
  const typen::TSpieler& st = glu::stacks()[stack];
  THand h;
  for (int i = 1; i <= st.anz; ++i) skat_1::handaddk(h, st.slot[i].card);
  return h;
}

// The announcement levels' names, 0..5.
std::string levelname(int level) {
  static constexpr const char* keys[] = {"f_skat_normal",      "f_skat_schneider", "f_skat_schneiderangesagt",
                                         "f_skat_schwarz",     "f_skat_schwarzangesagt", "f_skat_offen"};
  return level >= 0 && level <= 5 ? linktext(keys[level]) : std::string();
}

// The doubling words of levels 1..4.
std::string doublingword(int level) {
  static constexpr const char* keys[] = {"", "f_skat_kontra", "f_skat_re", "f_skat_sup", "f_skat_hirsch"};
  return level >= 1 && level <= 4 ? linktext(keys[level]) : std::string();
}

// The factor an announcement level adds.
int announcementfactor(int ansage, bool hand) {
  // The levels are 1 Schneider, 2 Schneider announced, 3 Schwarz, 4 Schwarz announced, 5 open. A
  // Schwarz that was not announced adds 3 with Hand but 2 without. skat_1::multiplier holds the
  // same numbers for the overbid test, so the two tables have to change together.
  switch (ansage) {
    case 1: return 1;
    case 2: return 2;
    case 3: return hand ? 3 : 2;
    case 4: return 4;
    case 5: return 5;
    default: return 0;
  }
}

// The name of a game type in the card faces' language.
std::string typename_(int type) {
  if (type >= tClubs && type <= tDiamonds) return central::menukit::suit(type);
  if (type == tNull) return "Null";
  if (type == tGrand) return "Grand";
  if (type == tRamsch) return "Ramsch";
  return {};
}

// --- Ramsch ----------------------------------------------------------------------------------

void scoreramsch(central::TGameResult& r, std::string& text, std::string& title) {
  central::TSkatBlock& b = block();
  central::TSkatGame& sk = b.sk;
  // A tie keeps the lower player number: in a network game each program numbers the seats
  // from its own, so the seat order would name another loser on every program.
  int loser = 1;
  // spielwert serves as the running maximum of the loop. The strict comparison below is what lets
  // the first player of a tie stay the loser.
  sk.spielwert = 0;
  for (int p = 1; p <= 3; ++p) {
    const int s = central::playertoseat(p);
    if (s < 1 || s > 3) continue;
    const int points = ramschpoints(s);
    if (points > sk.spielwert) {
      sk.spielwert = points;
      loser = s;
    }
  }
  const int jv = sk.jungfrauverlierer;
  // A seat that announced a Jungfrau and then took a trick loses the Ramsch whatever the card
  // points say.
  if (jv >= 1 && jv <= 3) loser = jv;
  sk.spieler = b.skspiel.spieler = loser;
  // Under this option ramschpoints leaves the skat out, so the loser is found by tricks alone and
  // the skat's points are charged to that seat afterwards.
  if (b.skopt.skatmeisteaugen) sk.spielwert = skat_1::trickpoints(b.sitzstiche[loser]) + skat_1::trickpoints(b.skat);
  text = name(loser) + " " + linktext("f_skat_verliertramsch") + to_string(sk.spielwert) + linktext("f_skat_augen");
  if (jv >= 1 && jv <= 3) {
    text += ", " + name(jv) + " " + linktext("f_skat_verliertjungfrau");
    // A broken Jungfrau announcement is charged as the full 120 points. The jv == 0 test below
    // keeps this 120 from passing as a Durchmarsch.
    sk.spielwert = 120;
  }
  title = linktext(sk.schieberamsch ? "f_skat_schieberamsch" : "f_skat_ramsch") + " " + to_string(sk.spielwert);
  sk.gewonnen = 0;
  const bool durchmarsch = b.skopt.durchmarsch && sk.spielwert == 120 && jv == 0;
  if (durchmarsch) {
    sk.gewonnen = 1;
    text += ", " + name(loser) + " " + linktext("f_skat_gewinntdurchmarsch");
    title = linktext("f_skat_durchmarsch") + " " + to_string(sk.spielwert);
  }
  if (sk.geschoben >= 1) {
    // Each push doubles the value: 70 points pushed twice make 280. The limit of 20 rounds keeps
    // 120 points at 125829120, still inside 32 bits.
    for (int i = 0; i < sk.geschoben && i < 20; ++i) sk.spielwert *= 2;
    title += " - " + to_string(sk.geschoben) + linktext("f_skat_geschoben") + " " + to_string(sk.spielwert);
  }
  if (!durchmarsch) {
    // The broken announcement doubles once, and the other seats' Jungfrau flags then count for
    // nothing: without pushes the loser ends at -240.
    if (jv >= 1 && jv <= 3) {
      sk.spielwert *= 2;
      title += " - " + name(jv) + " " + linktext("f_skat_hat_jungfrau_angesagt") + " " + to_string(sk.spielwert);
    } else {
      // A seat still flagged here took no trick, as checkend clears the flag of a trick's winner.
      // Each such seat doubles the loser's value, and doubles it again if it had announced: 70
      // becomes 140, then 280.
      for (int s = 1; s <= 3; ++s) {
        if (!sk.jungfrau[s]) continue;
        sk.spielwert *= 2;
        title += " - " + name(s) + linktext("f_skat_istjungfrau") + " " + to_string(sk.spielwert);
        if (sk.jungfrauansage[s]) {
          sk.spielwert *= 2;
          title += " - " + linktext("f_skat_jungfrau_angesagt") + " " + to_string(sk.spielwert);
        }
      }
    }
    // The loser's value turns negative last, after all the doublings have worked on a positive
    // number. A Durchmarsch skips this block and stays a gain for the same seat.
    sk.spielwert = -sk.spielwert;
  }
  text += ".\r(";
  for (int s = 1; s <= 3; ++s) text += name(s) + ": " + to_string(skat_1::trickpoints(b.sitzstiche[s])) + ", ";
  text += linktext("f_skat_skat") + " " + to_string(skat_1::trickpoints(b.skat)) + ")";
  r.winner = loser;
  r.won = 0;
  for (int s = 1; s <= 3; ++s) r.points[s] = s == loser ? sk.spielwert : 0;
  text += "\r\r" + title + ". ";
  title += ". ";
}

// --- played games ----------------------------------------------------------------------------

// The overbid test: the game's value against the bid. True when overbid.
bool overbid(bool hand) {
  central::TSkatBlock& b = block();
  central::TSkatGame& sk = b.sk;
  if (sk.spielart == tOverbid || sk.spielart == tPassedIn) return false;
  // Without a valid declarer the bid counts as 0.
  sk.gereizt = sk.spieler >= 1 && sk.spieler <= 3 ? sk.reizwert[sk.spieler] : 0;
  // The multiplier depends on spielart and has to be taken before the type is switched to tOverbid
  // below; with that type spitzen would no longer count the trump suit after the jacks.
  sk.faktor = skat_1::multiplier(skat_1::declarercards());
  if ((sk.augenspieler >= 90 || sk.augengegner >= 90) && sk.ansage != 4) ++sk.faktor;
  int32_t value = tables().grundwert[sk.spielart] * sk.faktor;
  // Null has no multiplier. Its fixed values are 23, with Hand 35, open 46, and open with Hand 59;
  // calculation repeats them for the score.
  if (sk.spielart == tNull) value = sk.ansage == 5 ? (hand ? 59 : 46) : hand ? 35 : 23;
  // Reaching the bid exactly is enough: a bid of 48 is covered by a value of 48.
  if (value >= sk.gereizt) return false;
  // The real type is kept in altspielart first, because overbidvalue needs its base value after
  // spielart has become tOverbid.
  sk.altspielart = sk.spielart;
  sk.spielart = tOverbid;
  return true;
}

// Won or lost, and the explanation.
void outcome(std::string& text) {
  central::TSkatBlock& b = block();
  central::TSkatGame& sk = b.sk;
  // An overbid game is lost whatever the tricks brought, so the card points are not looked at.
  if (sk.spielart == tOverbid) {
    text += linktext("f_skat_hatüberreizt");
    sk.gewonnen = 0;
    return;
  }
  if (sk.spielart == tNull) {
    // Null goes by the flag checkend sets when the declarer takes a trick; the card points play no
    // part.
    sk.gewonnen = b.flow.fruehverloren ? 0 : 1;
    text += linktext(sk.gewonnen ? "f_skat_gewinntnullspiel" : "f_skat_verliertnullspiel");
    return;
  }
  // The declarer needs more than the opponents, so 60 to 60 is lost. The lines below can turn a
  // win into a loss, but not a loss into a win.
  sk.gewonnen = sk.augenspieler > sk.augengegner ? 1 : 0;
  if (sk.ansage == 2 && sk.augenspieler < 90) sk.gewonnen = 0;
  if ((sk.ansage == 4 || sk.ansage == 5) && (b.gegnerstiche.anz > 0 || b.flow.fruehverloren)) sk.gewonnen = 0;
  // A Schneider reached without announcement is entered as level 1, for either side. It comes
  // after the test of the announced levels, so it changes the value of the game and not who won
  // it.
  if (sk.ansage == 0 && (sk.augenspieler >= 90 || sk.augengegner >= 90)) sk.ansage = 1;
  // Two seats without a trick mean that the third took them all, which is entered as Schwarz,
  // level 3, unless Schwarz or open play was announced.
  int empty = 0;
  for (int s = 1; s <= 3; ++s) empty += b.sitzstiche[s].anz == 0;
  if (empty == 2 && sk.ansage != 4 && sk.ansage != 5) sk.ansage = 3;
  text += linktext(sk.gewonnen ? "f_dialog_gewinntmit" : "f_dialog_verliertmit") + to_string(sk.augenspieler) +
          linktext("f_skat_augen");
  // A failed Spitze overrides everything decided above: the game is lost and the level drops to 0,
  // so suitcalculation adds no announcement factor.
  if (sk.spitzefalsch) {
    text += ", " + name(sk.spieler) + " " + linktext("f_skat_spitzefalsch");
    sk.ansage = 0;
    sk.gewonnen = 0;
  }
}

// The calculation of a suit game or Grand: the title and the value.
void suitcalculation(std::string& title, bool hand) {
  central::TSkatGame& sk = block().sk;
  // The factor is built anew here and replaces the trial value from overbid. With two Spitzen,
  // Hand and Schneider it runs 2 + 2 = 4, then 5; without Hand it is 3, then 4. Spitze and rum add
  // one each, and the title shows the running number after each step.
  const skat_1::TSpitzen sp = skat_1::spitzen(skat_1::declarercards(), sk.spielart);
  const int n = sp.count;
  title = linktext(sp.mit ? "f_skat_mit" : "f_skat_ohne") + to_string(n) + " ";
  if (!hand && sk.ansage != 1 && sk.ansage != 3) {
    sk.faktor = n + 1;
    title += linktext("f_skat_spiel") + to_string(sk.faktor) + " ";
  } else {
    if (hand) {
      sk.faktor = n + 2;
      title += linktext("f_skat_spiel") + to_string(n + 1) + " " + linktext("f_skat_hand");
    } else {
      sk.faktor = n + 1;
      title += linktext("f_skat_spiel");
    }
    title += to_string(sk.faktor) + " ";
  }
  if (sk.ansage > 0) {
    sk.faktor += announcementfactor(sk.ansage, hand);
    title += "- " + levelname(sk.ansage) + " " + to_string(sk.faktor) + " ";
  }
  if (sk.spitze) {
    ++sk.faktor;
    title += linktext("f_skat_spitze") + " " + to_string(sk.faktor) + " ";
  }
  if (sk.rum) {
    ++sk.faktor;
    title += linktext("f_skat_rumliste") + " " + to_string(sk.faktor) + " ";
  }
  title += linktext("f_skat_mal") + typename_(sk.spielart);
  sk.spielwert = tables().grundwert[sk.spielart] * sk.faktor;
  title += " " + linktext("f_skat_ergibt") + to_string(sk.spielwert);
}

// Sets spielwert and the title for the type that overbid left behind. The value is still positive
// and undoubled here; doublings applies Bock, Kontra and the loss afterwards.
void calculation(std::string& text, std::string& title, bool hand, bool wasoverbid) {
  central::TSkatBlock& b = block();
  central::TSkatGame& sk = b.sk;
  switch (sk.spielart) {
    case tOverbid: {
      sk.spielwert = sk.gereizt;
      title = linktext("f_skat_gereizt") + to_string(sk.spielwert);
      // The title names the bare bid, while the charge is rounded up to a multiple of the base
      // value. A game that already came in as tOverbid keeps the bid itself, unless the announced
      // type was Null.
      if (wasoverbid || b.skspiel.spielart == tNull) sk.spielwert = skat_1::overbidvalue(sk.gereizt);
      break;
    }
    case tNull: {
      const char* key = sk.ansage == 5 ? (hand ? "f_skat_nullhandoffen" : "f_skat_nulloffen")
                                       : hand ? "f_skat_nullhand" : "f_skat_null";
      sk.spielwert = sk.ansage == 5 ? (hand ? 59 : 46) : hand ? 35 : 23;
      title = linktext(key) + " " + to_string(sk.spielwert);
      break;
    }
    case tPassedIn:
      text = linktext("f_skat_spieleingepasst");
      title.clear();
      sk.spielwert = 0;
      // Nobody declared, so seat 1 is entered in both records; scoregame passes it on as the
      // winner, with 0 points for every seat.
      sk.spieler = b.skspiel.spieler = 1;
      break;
    default: suitcalculation(title, hand); break;
  }
}

// Bock and the doubling levels of a played game; a lost game counts twice, negative.
void doublings(std::string& title) {
  central::TSkatBlock& b = block();
  central::TSkatGame& sk = b.sk;
  // An overbid game skips Bock and Kontra but is still doubled for the loss below. A played game
  // of 48 goes to 96 in Bock, to 192 with Kontra, and to -384 when lost.
  if (sk.spielart != tPassedIn && sk.spielart != tOverbid) {
    if (b.skopt.bockramsch && b.skopt.sonderspiel == 'B') {
      sk.spielwert *= 2;
      title += linktext("f_skat_bbock") + to_string(sk.spielwert);
      sk.bockspiel = 1;
    }
    if (b.skopt.kontrare)
      for (int level = 1; level <= sk.kontra && level <= 4; ++level) {
        sk.spielwert *= 2;
        title += " - " + doublingword(level) + " " + to_string(sk.spielwert);
      }
  }
  if (!sk.gewonnen && sk.spielart != tPassedIn) {
    sk.spielwert = -2 * sk.spielwert;
    title += " " + linktext("f_skat_verloren") + " " + to_string(std::abs(sk.spielwert));
  }
}

// The seat values by the scoring mode.
void seatvalues(central::TGameResult& r) {
  const central::TSkatBlock& b = block();
  const central::TSkatGame& sk = b.sk;
  // v already carries the sign and the doubling of a loss. For a game won at 48, mode 2 gives the
  // declarer 98, mode 3 gives each opponent -48, and mode 4 gives the declarer 48. For one lost at
  // -96, mode 2 gives -146 and 40 to each opponent, mode 3 gives the declarer -96, and mode 4
  // gives each opponent 96.
  const int32_t v = sk.spielwert;
  const bool won = sk.gewonnen != 0;
  for (int s = 1; s <= 3; ++s) {
    const bool declarer = s == sk.spieler;
    int32_t value = 0;
    switch (b.skopt.wertung) {
      case 2: value = declarer ? (won ? v + 50 : v - 50) : won ? 0 : 40; break;
      case 3: value = declarer ? (won ? 0 : v) : won ? -v : 0; break;
      case 4: value = declarer ? (won ? v : 0) : won ? 0 : -v; break;
      default: value = declarer ? v : 0; break;
    }
    r.points[s] = value;
  }
}

// The order of the steps matters. overbid reads the card points and may change spielart, outcome
// sets gewonnen and may change the level, calculation builds the value from both, and doublings
// needs gewonnen for the sign.
void scoregame(central::TGameResult& r, std::string& text, std::string& title) {
  central::TSkatBlock& b = block();
  central::TSkatGame& sk = b.sk;
  const bool hand = sk.hand != 0;
  text = name(sk.spieler) + " ";
  sk.augenspieler = skat_1::trickpoints(b.spielerstiche);
  sk.augengegner = skat_1::trickpoints(b.gegnerstiche);
  const bool wasoverbid = overbid(hand);
  if (sk.spielart != tPassedIn) outcome(text);
  calculation(text, title, hand, wasoverbid);
  if (sk.spielart != tPassedIn) doublings(title);
  text += ".\r\r" + title;
  r.winner = sk.spieler;
  r.won = sk.gewonnen;
  if (sk.spielart == tPassedIn) {
    for (int s = 1; s <= 3; ++s) r.points[s] = 0;
    text = linktext("f_skat_spieleingepasst") + ".";
    title = linktext("f_skat_eingepasst") + ".";
    return;
  }
  seatvalues(r);
}

// The title loses a trailing blank, a trailing full stop and a leading blank.
void trimtitle(std::string& t) {
  // The order matters: Ramsch titles end in a full stop and a blank, so the blank has to go before
  // the full stop can be seen at the end.
  if (!t.empty() && t.back() == ' ') t.pop_back();
  if (!t.empty() && t.back() == '.') t.pop_back();
  if (!t.empty() && t.front() == ' ') t.erase(0, 1);
}

}  // namespace

int ramschpoints(int seat) {
  const central::TSkatBlock& b = block();
  if (seat < 1 || seat > 3) return 0;
  int points = skat_1::trickpoints(b.sitzstiche[seat]);
  // The skat goes to the seat in amzug, where checkend leaves the seat handed to it. With
  // skatmeisteaugen set, scoreramsch adds the skat to the loser instead.
  if (!b.skopt.skatmeisteaugen && seat == b.skspiel.amzug) points += skat_1::trickpoints(b.skat);
  return points;
}

// Scores by the game type and then fills in texts, statistics and money fields. The record in the
// block is changed on the way, including spielart, ansage and spielwert.
void score(central::TGameResult& r) {
  central::TSkatBlock& b = block();
  std::string text, title;
  if (b.sk.spielart == tRamsch)
    scoreramsch(r, text, title);
  else
    scoregame(r, text, title);
  const size_t n = text.size();
  // The text may end in a full stop or in a full stop and a blank; both count as closed and get no
  // second one.
  if (!(n >= 1 && text[n - 1] == '.') && !(n >= 2 && text[n - 2] == '.')) text += ".";
  // This call also queues the new Bock and Ramsch games, so it belongs once after each scoring,
  // when spielwert and gewonnen are final.
  const std::string reasons = skat_1::bocktriggers();
  if (!reasons.empty()) text += "\r" + reasons;
  central::TGameState& g = central::cg().gs;
  const int type = b.sk.spielart;
  // Counters 1 and 2 take suit games and Grands won and lost, 3 and 4 the Null games. An overbid
  // game has the type tOverbid by now and enters none of them.
  if ((type >= tClubs && type <= tDiamonds) || type == tGrand) ++g.matchstat[b.sk.gewonnen ? 1 : 2];
  if (type == tNull) ++g.matchstat[b.sk.gewonnen ? 3 : 4];
  trimtitle(title);
  r.text1 = title;
  r.text2 = text;
  b.declarerwon = b.sk.gewonnen;
  b.money = b.skopt.umgeld;
  b.moneyrate = b.skopt.geldbetrag;
}

// Judges the trick just finished and decides whether play goes on. Flags set here, such as
// spitzefalsch, jungfrau and fruehverloren, are what the scoring later relies on.
bool checkend(int seat) {
  central::TSkatBlock& b = block();
  central::TSkatGame& sk = b.sk;
  const int type = b.skspiel.spielart;
  if (sk.spitze && type >= tClubs && type <= tDiamonds) {
    for (int s = 1; s <= 3; ++s) {
      const TCard c = b.letzterstich.k[s];
      // Rank 1 of the trump suit lies in this trick. That fails the Spitze if cards are still
      // held, seat 1's stack standing for all three after a full trick, or if ausspieler is not
      // the declarer.
      if (c.rank == 1 && c.suit == type &&
          (glu::stacks()[1].anz > 0 || b.skreiz.ausspieler != sk.spieler))
        sk.spitzefalsch = 1;
    }
  }
  // amzug still names the trick's winner here and has to be read before it is overwritten with the
  // new seat below.
  const int winner = b.skspiel.amzug;
  if (winner >= 1 && winner <= 3) {
    sk.jungfrau[winner] = 0;
    if (sk.jungfrauansage[winner]) sk.jungfrauverlierer = winner;
  }
  b.skspiel.amzug = seat;
  // Later tests overwrite earlier ones on purpose: a Null declarer who takes the very last trick
  // goes from reason 1 to 3, so the game still counts as lost. Only whether the reason is 0, 1 or
  // higher matters afterwards.
  int reason = 0;
  if (seat < 1 || seat > 3 || glu::stacks()[seat].anz == 0) reason = 1;
  if (type != tNull && type != tRamsch && (sk.ansage == 4 || sk.ansage == 5) && winner != sk.spieler) reason = 2;
  if (type == tNull && winner == sk.spieler) reason = 3;
  if (type == tRamsch && winner >= 1 && winner <= 3 && sk.jungfrauansage[winner]) reason = 4;
  if (sk.spitzefalsch) reason = 5;
  if (reason == 0) return false;
  b.flow.fruehverloren = reason > 1 ? 1 : 0;
  return true;
}

void endgame() {
  central::TGameState& g = central::cg().gs;
  central::TSkatBlock& b = block();
  b.flow.ended = 1;
  g.inputkind = 0;
  // If no skat was recorded, it is taken from the talon stack. This has to come before the skat is
  // added to the declarer's tricks and before score counts it.
  if (b.skat.anz == 0) b.skat = stackcards(talonstack);
  central::TGameResult r;
  if (b.sk.spielart != tRamsch) {
    // The skat's points belong to the declarer, so they join the trick pile that scoregame counts.
    // Ramsch has no declarer and deals with the skat in its own scoring.
    skat_1::addall(b.spielerstiche, b.skat);
    r.winner = b.sk.spieler;
    r.value = skat_1::trickpoints(b.spielerstiche);
    r.won = r.value > 60 ? 1 : 0;
  }
  score(r);
  central::cg().gameover(r, false);
}

std::string gamename() {
  const central::TSkatBlock& b = block();
  // The type comes from skspiel, which keeps the announced game even after the scoring has set
  // sk.spielart to tOverbid.
  std::string t = typename_(b.skspiel.spielart);
  if (b.sk.hand) t += " Hand";
  if (b.sk.ansage == 5) t += " " + linktext("f_skat_offen");
  if (b.sk.ansage == 4) t += " " + linktext("f_skat_schwarz");
  if (b.sk.ansage == 2) t += " " + linktext("f_skat_schneider");
  if (b.sk.spitze) t += " " + linktext("f_skat_spitze");
  return t;
}

// --- the result lists, the match end, the highscores -----------------------------------------

void resultlist1(const central::TGameResult& result, std::string& text) { text = result.text2; }

void resultlist2(const central::TGameResult&, std::string& text) {
  const central::TSkatBlock& b = block();
  const int32_t played = central::cg().gs.gamecount;
  text = to_string(played) + linktext(played == 1 ? "f_skat_spielgespielt" : "f_skat_spielegespielt",
                                      to_string(b.skopt.spiele));
  if (!b.skopt.bockramsch) return;
  std::string queue = b.sonderliste;
  // A queue of more than 22 letters is shown as its first 21 and two dots; the queue itself is not
  // shortened.
  if (queue.size() > 22) queue = queue.substr(0, 21) + "..";
  text += " " + linktext("f_skat_sonderspiele") + ": " + (queue.empty() ? linktext("f_skat_keine") : queue);
}

bool matchover(const central::TGameResult&) {
  return central::cg().gs.gamecount >= block().skopt.spiele;
}

void highscoretext(std::string& text) {
  text.clear();
  central::TCG& cg = central::cg();
  const int32_t games = cg.gs.gamecount;
  // Matches of more than 12 games share table 3; shorter ones go to table 1 with isko and to table
  // 2 without.
  const int table = games > 12 ? 3 : block().skopt.isko ? 1 : 2;
  const int32_t total = cg.gs.score[1];
  // Only a positive total of player 1 is entered. Without a place the text stays empty and nothing
  // is saved.
  if (total <= 0) return;
  const int place = central::placehighscore(cg.hs, central::gidskat, table, total, cg.playername(1).substr(0, 100), false);
  if (place == 0) return;
  cg.savehighscores();
  text = linktext("f_dialog_hs_habenplatz") + cg.placeword(place) + linktext("f_dialog_hs_platz");
}

}  // namespace skat

namespace skat_1 {

using skat::block;

TSpitzen spitzen(const typen::THand& hand, int gametype) {
  auto holds = [&](int rank, int suit) {
    for (int i = 1; i <= hand.anz; ++i)
      if (hand.k[i].rank == rank && hand.k[i].suit == suit) return true;
    return false;
  };
  constexpr int jack = 4;
  TSpitzen r;
  // The jack of suit 1 decides between "mit" and "ohne". From there the count runs while the cards
  // are all held, or all missing, like that jack: jacks 1 and 2 held and 3 missing gives mit 2,
  // while jack 3 as the highest held gives ohne 2.
  r.mit = holds(jack, 1);
  int jacks = 0;
  for (int s = 1; s <= 4 && holds(jack, s) == r.mit; ++s) ++r.count, ++jacks;
  // The run goes on into the trump suit only when all four jacks matched, so a suit game can reach
  // 11. Grand and the other types stop at 4.
  if (gametype >= skat::tClubs && gametype <= skat::tDiamonds && jacks == 4) {
    // Ace, ten, king, queen, nine, eight, seven of the trump suit.
    for (const int rank : {8, 7, 6, 5, 3, 2, 1}) {
      // The first card that differs ends the run, even if lower trumps would match again.
      if (holds(rank, gametype) != r.mit) break;
      ++r.count;
    }
  }
  return r;
}

int multiplier(const typen::THand& hand) {
  const central::TSkatGame& sk = block().sk;
  const bool hand_ = sk.hand != 0;
  // One step for the game itself and one more for Hand: with one Spitze and no announcement the
  // result is 2, with Hand 3.
  int m = spitzen(hand, sk.spielart).count + (hand_ ? 2 : 1);
  switch (sk.ansage) {
    case 1: m += 1; break;
    case 2: m += 2; break;
    case 3: m += hand_ ? 3 : 2; break;
    case 4: m += 4; break;
    case 5: m += 5; break;
    default: break;
  }
  return m;
}

int32_t overbidvalue(int32_t bid) {
  // altspielart is read because spielart is already tOverbid when an overbid game is charged.
  const int type = block().sk.altspielart;
  const int32_t base = type >= 0 && type <= 12 ? skat::tables().grundwert[type] : 0;
  // Null has no multiples: its value is the bid's own.
  if (base <= 0) return bid;
  // Rounds up to the next multiple: a bid of 45 on a base of 12 gives 56 / 12 = 4, so 48. The max
  // makes a bid of 0 cost one full base value, where plain rounding would give 0.
  return (std::max(bid, base) + base - 1) / base * base;
}

THand declarercards() {
  const central::TSkatBlock& b = block();
  const int declarer = b.sk.spieler;
  THand h;
  // The tag of a played card is the seat that played it, so the declarer's cards can be picked out
  // of the finished tricks and the open one.
  for (int i = 1; i <= b.gespielt.anz; ++i)
    if (b.gespielt.k[i].tag == declarer) handaddk(h, b.gespielt.k[i]);
  for (int i = 1; i <= b.stichfolge.anz; ++i)
    if (b.stichfolge.k[i].tag == declarer) handaddk(h, b.stichfolge.k[i]);
  if (declarer >= 1 && declarer <= 3) {
    const typen::TSpieler& st = glu::stacks()[declarer];
    for (int i = 1; i <= st.anz; ++i) handaddk(h, st.slot[i].card);
  }
  for (int i = 1; i <= b.skat.anz; ++i) handaddk(h, b.skat.k[i]);
  // While no skat is recorded, its cards are still in the talon stack. Once endgame has filled
  // b.skat this part is skipped, so the two cards are not added twice.
  if (b.skat.anz == 0) {
    const typen::TSpieler& st = glu::stacks()[skat::talonstack];
    for (int i = 1; i <= st.anz; ++i) handaddk(h, st.slot[i].card);
  }
  return h;
}

bool isnormalgame() {
  const int t = block().sk.spielart;
  // A passed-in or overbid game counts as normal here, which is why bocktriggers tests for
  // tPassedIn separately.
  return t != skat::tRamsch && t != skat::tNull;
}

bool netrule(int slot, int trigger) {
  if (!central::isnetgame()) return true;
  return trigger == central::netport()->rulevalue(slot);
}

namespace {
int listgames(int choice) {
  // Option values 1 to 5 stand for 0, 1, 3, 6 and 9 games; anything outside gives 0.
  static constexpr int games[] = {0, 0, 1, 3, 6, 9};
  return choice >= 1 && choice <= 5 ? games[choice] : 0;
}
}  // namespace

int specialcount() {
  const central::TSkatOptions& o = block().skopt;
  // With bockrunden 3 and ramschrunden 2 this is 3 + 1 = 4 games.
  return listgames(o.bockrunden) + listgames(o.ramschrunden);
}

void addspecial(const std::string& reason, int trigger, std::string& text) {
  central::TSkatBlock& b = block();
  const central::TSkatOptions& o = b.skopt;
  if (!o.bockramsch) return;
  // The Bock games are queued ahead of the Ramsch games of the same trigger. Each append is cut
  // back to queuecap, so a full queue drops the newest entries: 248 waiting and 3 added leaves
  // 250.
  if (netrule(6, trigger) && listgames(o.bockrunden) > 0) {
    text += "\r" + reason +
            central::linktext(o.bockrunden == 2 ? "f_skat_neuesbockspiel" : "f_skat_neuebockspiele") + ". ";
    b.sonderliste.append(size_t(listgames(o.bockrunden)), 'B');
    if (b.sonderliste.size() > skat::queuecap) b.sonderliste.resize(skat::queuecap);
  }
  if (netrule(7, trigger) && listgames(o.ramschrunden) > 0) {
    text += "\r" + reason +
            central::linktext(o.ramschrunden == 2 ? "f_skat_neuesramschspiel" : "f_skat_neueramschspiele") + ". ";
    b.sonderliste.append(size_t(listgames(o.ramschrunden)), 'R');
    if (b.sonderliste.size() > skat::queuecap) b.sonderliste.resize(skat::queuecap);
  }
}

std::string bocktriggers() {
  using central::linktext;
  central::TSkatBlock& b = block();
  const central::TSkatOptions& o = b.skopt;
  const central::TSkatGame& sk = b.sk;
  std::string text;
  const bool ramsch = sk.spielart == skat::tRamsch;
  // Both types are compared because an overbid Grand keeps tGrand in skspiel only; such a game
  // fires neither Grand Hand trigger.
  const bool grandhand = b.skspiel.spielart == skat::tGrand && sk.hand && sk.spielart == skat::tGrand;
  // The triggers are tested one by one, so a single game can fire several, and each queues its own
  // set of games.
  if (o.bockeingepasst && sk.spielart == skat::tPassedIn) addspecial(linktext("f_skat_spieleingepasst"), 0, text);
  if (o.bockkontra && sk.kontra > 0 && !sk.gewonnen && !ramsch) addspecial(linktext("f_skat_kontra"), 3, text);
  if (o.bockgrandgewonnen && grandhand && sk.gewonnen) addspecial(linktext("f_skat_grandhandwin"), 4, text);
  if (o.bockgrandverloren && grandhand && !sk.gewonnen) addspecial(linktext("f_skat_grandhandlose"), 4, text);
  // The value is the final one, after Bock, Kontra and the loss: a game of 60 that is lost stands
  // at -120 and fires.
  if (o.bockueber100 && (sk.spielwert > 100 || sk.spielwert < -100)) addspecial(linktext("f_skat_spielüber"), 5, text);
  // scoreramsch does not recount augenspieler, so the type test keeps an old number from firing
  // this trigger after a Ramsch.
  if (o.bock6060 && sk.augenspieler == 60 && isnormalgame() && sk.spielart != skat::tPassedIn)
    addspecial(linktext("f_skat_unentschieden"), 2, text);
  if (o.bockschneider && sk.augenspieler <= 30 && isnormalgame() && sk.spielart != skat::tPassedIn)
    addspecial(linktext("f_skat_spielerschneider"), 0, text);
  if (o.bockabschluss) {
    // The game being scored is taken as not yet in gamecount, hence the + 1. The closing round
    // starts when its games exactly fill the rest of the match: with 36 games, a count of 31 and 4
    // special games, 4 are left and it fires.
    const int left = o.spiele - (central::cg().gs.gamecount + 1);
    if (left > 0 && left == specialcount())
      addspecial(linktext("f_skat_spielabschluss", std::to_string(left)), 0, text);
  }
  return text;
}

}  // namespace skat_1
