// The Skat options: the option dialog and its three sub-dialogs (Kontra, Bock und Ramsch,
// Um Geld) read into the options record and written back, the standard rules, and what the
// dialog locks while a game runs.
#include "games/skat/skat_options.h"

#include <charconv>
#include <string>

#include "core/central.h"
#include "core/netport.h"
#include "core/outside.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "games/skat/skat_cards.h"

namespace skat {

namespace {

// The elements of the option dialog.
enum : int32_t {
  // These numbers follow the order in which `optionpage` adds its elements. An element inserted
  // there shifts all later numbers, and this list has to move with them.
  eIsko = 4,
  eOwnRules = 5,
  eOneRound = 8,
  eTwelveRounds = 9,
  eTwentyFourRounds = 10,
  eOwnLength = 11,
  eFirstDealer = 14,  // 14..16 seats 1..3, 17 "Zufällig"
  eRandomDealer = 17,
  eGames = 19,
  eGamesLabel = 20,
  eRum = 21,
  eSpitze = 22,
  eGrand20 = 23,
  eKontraRe = 24,
  eBockRamsch = 25,
  eMoney = 26,
  eKontraOptions = 27,  // 27..29 open the three sub-dialogs
  eScoring = 31,        // 31..34
  eStandard = 37,
};
// The Kontra dialog: the levels 4..6, the moment 9 and 10.
enum : int32_t { kLevels = 4, kAfterGame = 9, kAfterTrick = 10 };
// The Bock dialog: the triggers 4..11, the two lists (each with its arrows and bar after it),
// the Schieberamsch rules 23..26, where the Ramsch skat goes 28 and 29, Ramsch when nobody
// bids 32.
enum : int32_t {
  // The eight triggers have no names of their own: the arrays in `readbock` and `writesubdialogs`
  // must list the fields in the order of elements 4..11.
  bTriggers = 4,
  bBockList = 15,
  bRamschList = 19,
  bPushJacks = 23,
  bJungfrau = 24,
  bGrandHand = 25,
  bDurchmarsch = 26,
  bMostPoints = 28,
  bLastTrick = 29,
  bNobodyBids = 32,
};
// The money dialog: the rates 4..7.
constexpr int32_t mRates = 4;
// Elements 2 of the sub-dialogs close them.
constexpr int32_t backbutton = 2;

// Null without an application, for a number below 1 or for a dialog that is not valid. The helpers
// below rest on this, so their callers may pass any dialog number.
korvex::TKVXApplication* dialogapp(int32_t d) {
  korvex::TKVXApplication* app = central::links().app;
  return app && d > 0 && app->diags.valid(d) ? app : nullptr;
}

int32_t maindialog() { return central::form().optiondialog(central::gidskat); }
int32_t subdialog(int n) { return central::form().optionsubdialog(n); }

// A missing dialog or element reads as unchecked. A reader that must not take this for a choice
// tests the dialog first, as `readkontra` does.
bool checked(int32_t d, int32_t e) {
  korvex::TKVXApplication* app = dialogapp(d);
  return app && app->haselement(d, e) && app->ischecked(d, e);
}
void check(int32_t d, int32_t e, bool on) {
  korvex::TKVXApplication* app = dialogapp(d);
  if (app && app->haselement(d, e)) app->setchecked(d, e, on ? 1 : 0);
}
void enable(int32_t d, int32_t e, bool on) {
  korvex::TKVXApplication* app = dialogapp(d);
  if (app && app->haselement(d, e)) app->setenabled(d, e, on ? 1 : 0);
}
// The first of `count` elements from `first` that is checked, as 0..count-1; -1 for none.
int chosen(int32_t d, int32_t first, int count) {
  for (int i = 0; i < count; ++i)
    if (checked(d, first + i)) return i;
  return -1;
}
// An index outside 0..count-1 unchecks the whole group.
void choose(int32_t d, int32_t first, int count, int index) {
  for (int i = 0; i < count; ++i) check(d, first + i, i == index);
}
// The -1 for a missing list falls outside the 1..5 that `readbock` accepts, so the stored value
// stays.
int listindex(int32_t d, int32_t e) {
  korvex::TKVXApplication* app = dialogapp(d);
  return app && app->haselement(d, e) ? app->gettopindex(d, e) : -1;
}

void readkontra(central::TSkatOptions& o) {
  const int32_t d = subdialog(1);
  if (!dialogapp(d)) return;
  const int level = chosen(d, kLevels, 3);
  // The third level gives index 2 and is stored as 3; with no level checked the old value stays.
  if (level >= 0) o.kontrastufen = uint8_t(level + 1);
  o.kontrawann = checked(d, kAfterGame) ? 1 : 2;
}

void readbock(central::TSkatOptions& o) {
  const int32_t d = subdialog(2);
  if (!dialogapp(d)) return;
  uint8_t* triggers[] = {&o.bockeingepasst, &o.bockkontra, &o.bockgrandgewonnen, &o.bockgrandverloren,
                         &o.bock6060,       &o.bockueber100, &o.bockschneider,   &o.bockabschluss};
  for (int i = 0; i < 8; ++i) *triggers[i] = checked(d, bTriggers + i) ? 1 : 0;
  // The lists' entries 1..5 are the values 1 "Keine" to 5 "Drei Runden".
  const int bock = listindex(d, bBockList), ramsch = listindex(d, bRamschList);
  if (bock >= 1 && bock <= 5) o.bockrunden = bock;
  if (ramsch >= 1 && ramsch <= 5) o.ramschrunden = ramsch;
  o.bubenschieben = checked(d, bPushJacks);
  o.jungfrau = checked(d, bJungfrau);
  o.grandhand = checked(d, bGrandHand);
  o.durchmarsch = checked(d, bDurchmarsch);
  // Only this one of the pair 28 and 29 is read; `writesubdialogs` sets the other as its opposite.
  o.skatmeisteaugen = checked(d, bMostPoints);
  o.ramschkeiner = checked(d, bNobodyBids);
}

void readmoney(central::TSkatOptions& o) {
  const int32_t d = subdialog(3);
  if (!dialogapp(d)) return;
  const int rate = chosen(d, mRates, 4);
  // Rates are stored from 1: element 4 gives 1, element 7 gives 4.
  if (rate >= 0) o.geldbetrag = rate + 1;
}

void writesubdialogs(const central::TSkatOptions& o) {
  int32_t d = subdialog(1);
  // A stored 0 marks the first level too, so reading the dialog back turns it into 1. Whether
  // Kontra is played at all is kept apart, in `kontrare`.
  choose(d, kLevels, 3, o.kontrastufen >= 1 ? o.kontrastufen - 1 : 0);
  check(d, kAfterGame, o.kontrawann != 2);
  check(d, kAfterTrick, o.kontrawann == 2);
  d = subdialog(2);
  const uint8_t triggers[] = {o.bockeingepasst, o.bockkontra,  o.bockgrandgewonnen, o.bockgrandverloren,
                              o.bock6060,       o.bockueber100, o.bockschneider,     o.bockabschluss};
  for (int i = 0; i < 8; ++i) check(d, bTriggers + i, triggers[i]);
  if (korvex::TKVXApplication* app = dialogapp(d)) {
    if (app->haselement(d, bBockList)) app->settopindex(d, bBockList, o.bockrunden);
    if (app->haselement(d, bRamschList)) app->settopindex(d, bRamschList, o.ramschrunden);
  }
  check(d, bPushJacks, o.bubenschieben);
  check(d, bJungfrau, o.jungfrau);
  check(d, bGrandHand, o.grandhand);
  check(d, bDurchmarsch, o.durchmarsch);
  check(d, bMostPoints, o.skatmeisteaugen);
  check(d, bLastTrick, !o.skatmeisteaugen);
  check(d, bNobodyBids, o.ramschkeiner);
  choose(subdialog(3), mRates, 4, o.geldbetrag - 1);
}

// Every element of a sub-dialog but its way back.
void enablesubdialog(int32_t d, bool on) {
  korvex::TKVXApplication* app = dialogapp(d);
  if (!app) return;
  // Element numbers run from 1 up to and including the count. The way back stays usable so that a
  // locked sub-dialog can still be closed.
  for (int32_t e = 1; e <= app->dialog(d).count; ++e)
    if (e != backbutton) app->setenabled(d, e, on ? 1 : 0);
}

}  // namespace

int32_t matchlength(const std::string& text, int32_t previous) {
  if (text.empty()) return 0;
  int32_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, err] = std::from_chars(first, last, value);
  // A number too large for 32 bits is still a number, so it is clamped by its sign: "99999999999"
  // gives 200, "-99999999999" gives 0.
  if (err == std::errc::result_out_of_range) return first[0] == '-' ? 0 : 200;
  // The whole text must be the number: "12a" stops before the end and keeps the previous length,
  // as does a leading blank or plus sign.
  if (err != std::errc() || end != last) return previous;
  return value < 0 ? 0 : value > 200 ? 200 : value;
}

bool standardrules(const central::TSkatOptions& o) {
  // Match length, dealer and the money game play no part, so changing them leaves the standard
  // mark alone.
  return !o.mitrum && !o.mitspitze && !o.grand20 && !o.kontrare && !o.bockramsch && o.wertung == 1;
}

void readoptions(bool onlystrengths) {
  // In a network game `applynetrules` fills this same record, and the local dialog must not
  // overwrite it.
  if (central::isnetgame() || onlystrengths) return;
  const int32_t d = maindialog();
  korvex::TKVXApplication* app = dialogapp(d);
  if (!app) return;
  central::TSkatOptions& o = block().skopt;
  o.isko = checked(d, eIsko);
  if (app->haselement(d, eGames)) {
    const std::string typed = app->getcaptionraw(d, eGames);
    o.spiele = matchlength(typed, o.spiele);
    // Typing "500" stores 200, and the field is corrected to show what counts. The comparison
    // spares a field that already reads "200".
    if (o.spiele == 200 && typed != "200") app->setcaption(d, eGames, "200");
  }
  // The fixed lengths come after the typed one and so win over it: "10" in the field with twelve
  // rounds checked gives 36.
  if (checked(d, eOneRound)) o.spiele = 3;
  if (checked(d, eTwelveRounds)) o.spiele = 36;
  if (checked(d, eTwentyFourRounds)) o.spiele = 72;
  o.eigenedauer = checked(d, eOwnLength);
  const int dealer = chosen(d, eFirstDealer, 4);
  // Index 0..2 becomes seat 1..3, and the random entry, index 3, is stored as 0.
  if (dealer >= 0) o.geber1 = dealer == 3 ? 0 : dealer + 1;
  const int scoring = chosen(d, eScoring, 4);
  if (scoring >= 0) o.wertung = scoring + 1;
  o.mitrum = checked(d, eRum);
  o.mitspitze = checked(d, eSpitze);
  o.grand20 = checked(d, eGrand20);
  // Derived from the mark each time, so the two fields agree after every read.
  o.grandwert = o.grand20 ? 20 : 24;
  o.kontrare = checked(d, eKontraRe);
  o.bockramsch = checked(d, eBockRamsch);
  o.umgeld = checked(d, eMoney);
  readkontra(o);
  readbock(o);
  readmoney(o);
}

void writeoptions() {
  const int32_t d = maindialog();
  korvex::TKVXApplication* app = dialogapp(d);
  // A reference to the live record, which the closing `optionschanged` reads back from the
  // dialogs. Every field therefore has to be written to its element before that call, or the old
  // dialog state returns to the record.
  const central::TSkatOptions& o = block().skopt;
  if (app) {
    check(d, eIsko, o.isko);
    check(d, eOwnRules, !o.isko);
    // The length alone does not decide: an own length of 36 games marks "Eigene", not the twelve
    // rounds.
    check(d, eOneRound, o.spiele == 3 && !o.eigenedauer);
    check(d, eTwelveRounds, o.spiele == 36 && !o.eigenedauer);
    check(d, eTwentyFourRounds, o.spiele == 72 && !o.eigenedauer);
    check(d, eOwnLength, o.eigenedauer);
    if (o.eigenedauer && app->haselement(d, eGames)) app->setcaption(d, eGames, std::to_string(o.spiele));
    choose(d, eFirstDealer, 4, o.geber1 >= 1 && o.geber1 <= 3 ? o.geber1 - 1 : 3);
    choose(d, eScoring, 4, o.wertung - 1);
    check(d, eRum, o.mitrum);
    check(d, eSpitze, o.mitspitze);
    check(d, eGrand20, o.grand20);
    check(d, eKontraRe, o.kontrare);
    check(d, eBockRamsch, o.bockramsch);
    check(d, eMoney, o.umgeld);
  }
  writesubdialogs(o);
  // Element 0 is neither the standard mark nor a sub-dialog button, so this only refreshes the
  // mark and the locks and cannot lead back here.
  optionschanged(0, 0);
}

void optionschanged(int element, int) {
  const int32_t d = maindialog();
  korvex::TKVXApplication* app = dialogapp(d);
  if (!app) return;
  if (element == eStandard) {
    // `defaultoptions` ends in `writeoptions`, which calls this function again with element 0; the
    // rest is then done, hence the return.
    defaultoptions();
    return;
  }
  if (element >= eKontraOptions && element <= eKontraOptions + 2 && app->haselement(d, element) &&
      app->isenabled(d, element)) {
    // Buttons 27..29 lead to sub-dialogs 1..3: element 28 gives 2.
    const int32_t sub = subdialog(element - eKontraOptions + 1);
    if (dialogapp(sub)) app->opendialog(sub);
  }
  readoptions(false);
  const central::TSkatOptions& o = block().skopt;
  // Worked out anew from the values just read, so the mark goes as soon as one special rule is
  // chosen and returns when the last is taken back.
  check(d, eStandard, standardrules(o));
  const bool running = central::screenmode() != 0;
  enable(d, eKontraOptions, o.kontrare && !running);
  enable(d, eKontraOptions + 1, o.bockramsch && !running);
  enable(d, eKontraOptions + 2, o.umgeld && !running);
  for (int n = 1; n <= 3; ++n) enablesubdialog(subdialog(n), !running);
  for (const int32_t e : {eOneRound, eTwelveRounds, eTwentyFourRounds, eOwnLength}) enable(d, e, !running);
  // The number field opens only for an own length and outside a running game.
  const bool own = !running && o.eigenedauer;
  enable(d, eGames, own);
  enable(d, eGamesLabel, own);
}

void defaultoptions() {
  // Read first: `writeoptions` below rewrites the dialogs from the record, and choices not yet
  // read, such as the dealer or the match length, would be lost.
  readoptions(false);
  central::TSkatOptions& o = block().skopt;
  o.mitrum = o.mitspitze = o.grand20 = o.kontrare = o.bockramsch = 0;
  o.grandwert = 24;
  o.wertung = 1;
  writeoptions();
}

}  // namespace skat
