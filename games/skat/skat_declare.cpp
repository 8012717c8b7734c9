// The Skat declarer's choices: Hand, Rum or the skat, the discard, the game, the
// announcement and Spitze, the set-up of the play; and Ramsch with its Schieberamsch.
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool_speech.h"
#include "core/menukit.h"
#include "core/netport.h"
#include "core/skat.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skat_flow.h"
#include "games/trickrules/trickplay.h"

namespace skat {

namespace flow {

namespace {

central::TSkatBlock& b() { return block(); }

bool nullgame(int type) { return type == tNull; }

// The name of the game the declarer announces.
std::string announcedname(int type) {
  // The suit game types 1..4 share the numbers of the suit codes, so the type serves directly as
  // the suit. Types without a name, such as Ramsch, give an empty string.
  if (type >= tClubs && type <= tDiamonds) return central::menukit::suit(type);
  return type == tNull ? "Null" : type == tGrand ? "Grand" : "";
}
bool handgame() { return b().sk.hand != 0; }

// The seat takes the skat: the talon's two cards go to its hand.
void takeskat(int seat) {
  gtool::speak(central::linktext("f_skat_nimmtskatauf"), seat, 0, false);
  // The height is read before gethand takes the cards away; with two cards in the skat it is 2 and
  // slot 1 is watched.
  const int top = glu::stacks()[talonstack].anz;
  glu::gethand(seat, 2, 0, 0, talonstack, 0);
  watch(talonstack, top - 1);
  gs().movetype = central::mtconsumed;
}

// The discard is complete: the talon and the seat's hand are what the records say.
void discardcomplete(int seat) {
  // Both ways to the game question come through here: after a discard the talon holds the laid-off
  // cards, in a Hand game still the dealt skat.
  handrecord(seat);
  handrecord(talonstack);
  b().skat = glu::stacks()[talonstack].hand;
  snapshot(false);
}

// The declarer's first answer: the Rum, the skat or Hand.
void firstanswer() {
  central::TGameState& g = gs();
  const int seat = g.akspieler;
  b().flow.stage = 3;
  b().sk.gereizt = b().skreiz.reizstand;
  const int a = answer();
  consume();
  if (a == aRum) {
    b().sk.rum = 1;
    // rum() counts its calls in this field, so it has to start at 0.
    b().flow.asked = 0;
    b().sk.hand = 0;
    // The two skat cards go face up onto the table.
    const int n = glu::stacks()[talonstack].anz;
    // Taken from the top down, so the remaining index stays valid: of two cards, slot 2 goes to
    // table slot 1, then slot 1 to table slot 2. The second condition ends the loop when the talon
    // holds fewer.
    for (int k = 0; k < 2 && n - k >= 1; ++k)
      glu::movecard(talonstack, n - k, tablestack, k + 1, true, glu::mkFlight, glu::arLay, 0.1f * float(k), -1);
    watch(talonstack, n - 1);
    g.substep = 5;
  } else if (a == aTake) {
    b().sk.hand = 0;
    takeskat(seat);
    g.substep = 1;
    g.inputkind = 0;
  } else {
    // Every answer other than Rum and taking the skat counts as Hand.
    b().sk.hand = 1;
    g.substep = 2;
  }
}

// The shown skat goes into the declarer's hand after a few calls.
void rum() {
  central::TGameState& g = gs();
  // Call 1 speaks, calls 1 to 3 return here, and call 4 moves the cards.
  ++b().flow.asked;
  if (b().flow.asked == 1) gtool::speak(central::linktext("f_skat_rumsag"), g.akspieler, 1, false);
  if (b().flow.asked <= 3) return;
  const int top = glu::stacks()[tablestack].anz;
  glu::gethand(g.akspieler, 2, 0, 0, tablestack, 0);
  watch(tablestack, top - 1);
  // From here the state matches that after takeskat: the answer reads as taking the skat and the
  // move as used up, so substep 1 can start the discard.
  answer() = aTake;
  g.movetype = central::mtconsumed;
  g.substep = 1;
}

// The answer to the game question.
void gameanswer() {
  central::TGameState& g = gs();
  const int type = answer();
  consume();
  b().flow.stage = 4;
  if (type == tNoGame) {
    // Giving up is stored as type 0 in both records and in the plan, never as 14; substep 4 then
    // ends the game without any tricks.
    b().sk.spielart = b().skspiel.spielart = tOverbid;
    b().flow.planned[b().sk.spieler] = tOverbid;
    g.substep = 4;
    return;
  }
  b().sk.spielart = b().skspiel.spielart = type;
  // Hand games and every Null have something to announce and go to substep 3; a Grand or suit game
  // after taking the skat goes straight to the Spitze question.
  g.substep = handgame() || nullgame(type) ? 3 : 10;
}

// Serves both qAnnounce and qNullForm. The answer is an index into the table: 1 gives level 0, 2
// gives 2, 3 gives 4 and 4 gives 5; anything else gives 0.
void announcement() {
  static constexpr uint8_t level[] = {0, 0, 2, 4, 5};
  const int a = answer();
  consume();
  b().sk.ansage = a >= 1 && a <= 4 ? level[a] : 0;
  gs().substep = 10;
}

// Substep 10 runs this twice when the question applies: first it asks, then, still in the same
// substep, it reads the answer. Without the option, or in Null and Grand, it goes on at once with
// no Spitze.
void spitze() {
  central::TGameState& g = gs();
  if (answered(qSpitze)) {
    b().sk.spitze = answer() == aSpitze ? 1 : 0;
    consume();
    g.substep = 11;
    return;
  }
  const int type = b().sk.spielart;
  if (b().skopt.mitspitze && !nullgame(type) && type != tGrand) {
    ask(qSpitze);
    return;
  }
  b().sk.spitze = 0;
  g.substep = 11;
}

// The set-up of the tricks.
void setupplay() {
  central::TGameState& g = gs();
  central::TSkatBlock& blk = b();
  const int declarer = blk.sk.spieler;
  // Ramsch arrives here without discardcomplete, so the hand and skat records are made again for
  // every game.
  for (int s = 1; s <= 3; ++s) handrecord(s);
  handrecord(talonstack);
  blk.skat = glu::stacks()[talonstack].hand;
  snapshot(false);
  // Must come before the sort, which uses the rank weights filled here.
  skat_1::setcardorder(blk.skspiel.spielart);
  trickrules::sortseat(glu::stacks()[1], false);
  // Ramsch enters seat 1 as its player, so the flag is needed to keep that seat from announcing.
  if (declarer >= 1 && declarer <= 3 && !blk.sk.ramsch) gtool::speak(announcedname(blk.sk.spielart), declarer, 4, false);
  g.phase = phTricks;
  g.inputkind = 4;
  g.substep = 0;
  blk.skreiz.ausspieler = skat_1::dealer();
  blk.skspiel.stichpos = 2;
  blk.stich = THand{};
  // The open trick is indexed by seat, so its count is 3 even while it is empty; stichfolge holds
  // the cards in playing order and starts at 0.
  blk.stich.anz = 3;
  blk.stichfolge = THand{};
  blk.letzterstich = THand{};
  blk.spielerstiche = blk.gegnerstiche = THand{};
  for (int s = 1; s <= 3; ++s) blk.sitzstiche[s] = THand{};
  g.akspieler = blk.skspiel.amzug = skat_1::vorhand();
  // With this setting the doubling comes between the announcement and the first trick, so the
  // phase just set is replaced.
  if (blk.skopt.kontrare && blk.skopt.kontrawann == 1 && !blk.sk.ramsch) {
    g.phase = phDoubling;
    g.substep = 0;
  }
}

}  // namespace

// Each call does one thing: finish, lay a card down, take one back, or ask again. The finishing
// button belongs to qDiscardDone, which is asked only while the talon holds exactly two cards, so
// true means a complete skat.
bool discardstep(int gametype) {
  central::TGameState& g = gs();
  const int seat = g.akspieler;
  if (answered(qDiscardDone) && g.movetype == central::mtbutton) {
    consume();
    return true;
  }
  if (g.movetype == central::mtcard) {
    // The card goes onto the talon.
    consume();
    const int index = glu::playcard(seat, answer(), talonstack, 0);
    watch(seat, index);
    // Marks the move as used, so the next call passes both move branches and reaches the question
    // below.
    g.movetype = central::mtconsumed;
    g.inputkind = 1;
    return false;
  }
  if (g.movetype == central::mtpick) {
    // One card comes back from the skat.
    consume();
    const int top = glu::stacks()[talonstack].anz;
    glu::gethand(seat, 1, 0, 0, talonstack, 0);
    watch(talonstack, top);
    g.movetype = central::mtconsumed;
    return false;
  }
  // The hand has changed with each card moved, so its record is renewed before asking again.
  handrecord(seat);
  skat_1::setcardorder(gametype);
  ask(glu::stacks()[talonstack].anz == 2 ? qDiscardDone : qDiscard);
  return false;
}

void declaring() {
  central::TGameState& g = gs();
  // Answers are handled before the switch because they set the substep: a Hand game's type moves
  // it to 3, and the same call can already ask for the announcement.
  if (answered(qGame)) gameanswer();
  if (answered(qAnnounce) || answered(qNullForm)) announcement();
  if (b().flow.answerdue) return;
  switch (g.substep) {
    case 0:
      if (answered(qHandOrSkat) || answered(qRumOrSkat)) firstanswer();
      break;
    case 5: rum(); break;
    case 1:
      if (discardstep(b().flow.planned[b().sk.spieler])) {
        discardcomplete(g.akspieler);
        ask(qGame);
      }
      break;
    case 2:
      // A Hand game takes no discard.
      discardcomplete(g.akspieler);
      ask(qGame);
      break;
    case 3: ask(nullgame(b().sk.spielart) ? qNullForm : qAnnounce); break;
    case 10: spitze(); break;
    case 4:
      if (!central::isnetgame()) central::cg().setmenubutton(2);
      endgame();
      break;
    case 11: setupplay(); break;
    default: break;
  }
}

// --- phase 9: Ramsch and Schieberamsch ------------------------------------------------------

namespace {

// A Grand Hand out of the Schieberamsch: the seat declares it at 72.
void grandhand(int seat) {
  central::TGameState& g = gs();
  central::TSkatBlock& blk = b();
  // With these cleared the game is no longer a Ramsch for setupplay: it is announced and may be
  // doubled.
  blk.sk.ramsch = blk.sk.schieberamsch = 0;
  blk.flow.planned[seat] = blk.skspiel.spielart = blk.sk.spielart = tGrand;
  blk.sk.hand = 1;
  blk.skspiel.spieler = blk.sk.spieler = seat;
  skat_1::setcardorder(tGrand);
  blk.skreiz.reizstand = 0;
  // 72 is three times the Grand base value of 24.
  blk.sk.reizwert[seat] = blk.sk.gereizt = 72;
  g.phase = phDeclaring;
  // Substep 3 skips the skat and the game question, leaving the announcement as the next step.
  g.substep = 3;
  blk.flow.stage = 4;
}

// The Ramsch is played: Vorhand leads.
void playramsch() {
  central::TGameState& g = gs();
  central::TSkatBlock& blk = b();
  blk.sk.hand = 0;
  blk.sk.ansage = 0;
  // Ramsch has no declarer; seat 1 fills the field whoever leads.
  blk.skspiel.spieler = blk.sk.spieler = 1;
  blk.flow.planned[1] = blk.skspiel.spielart = blk.sk.spielart = tRamsch;
  g.akspieler = skat_1::vorhand();
  // Substep 11 of the declaring phase is setupplay, so no declarer's question is asked.
  g.substep = 11;
  g.phase = phDeclaring;
  blk.flow.stage = 4;
}

// Two rounds over the seats: substeps 0 and 1 offer the Grand Hand, 2 to 6 let each seat push or
// take the skat. flow.asked counts the seats of the running round.
void schieberamsch() {
  central::TGameState& g = gs();
  central::TSkatBlock& blk = b();
  const int seat = g.akspieler;
  switch (g.substep) {
    case 0:
      if (blk.skopt.grandhand) {
        ++blk.flow.asked;
        g.substep = 1;
        ask(qGrandHand);
      } else {
        blk.flow.asked = 0;
        g.substep = 2;
      }
      break;
    case 1:
      if (!answered(qGrandHand)) break;
      consume();
      // Any answer but "gesund" declares the Grand Hand and ends the round.
      if (answer() != aGesund) {
        grandhand(seat);
        break;
      }
      gtool::speak(central::linktext("f_skat_gesund"), seat, 13, false);
      g.akspieler = seatafter(seat, 1);
      g.substep = 0;
      // The count is 3 once the third seat has declined. The active seat has then come full
      // circle, and the count restarts for the pushing round.
      if (blk.flow.asked > 2) {
        blk.flow.asked = 0;
        g.substep = 2;
      }
      break;
    case 2:
      ++blk.flow.asked;
      g.substep = 3;
      ask(qPush);
      break;
    case 3:
      if (!answered(qPush)) break;
      consume();
      if (answer() == aTake) {
        takeskat(seat);
        g.substep = 4;
      } else {
        // Only skats pushed on unseen are counted; a seat that took the skat and discarded goes
        // past this.
        ++blk.sk.geschoben;
        gtool::speak(central::linktext("f_skat_schiebt"), seat, 12, false);
        g.substep = 5;
      }
      break;
    case 4:
      if (discardstep(tRamsch)) g.substep = 5;
      break;
    case 5:
      // Checked before the option, since this substep first asks and then runs again to read the
      // answer.
      if (answered(qJungfrau)) {
        consume();
        if (answer() == aJungfrau) {
          gtool::speak(central::linktext("f_skat_jungfrau"), seat, 1, false);
          blk.sk.jungfrauansage[seat] = 1;
        }
        g.substep = 6;
      } else if (blk.skopt.jungfrau) {
        ask(qJungfrau);
      } else {
        g.substep = 6;
      }
      break;
    case 6:
      g.akspieler = seatafter(seat, 1);
      // After the third seat substep 7 lets ramsch() start the play; before that the next seat
      // gets the skat.
      g.substep = blk.flow.asked > 2 ? 7 : 2;
      break;
    default: playramsch(); break;
  }
}

}  // namespace

void ramsch() {
  if (gs().substep == 7 || !b().sk.schieberamsch)
    playramsch();
  else
    schieberamsch();
}

}  // namespace flow

}  // namespace skat
