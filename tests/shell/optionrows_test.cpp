// Every row of a game's option dialog reaches the game: each value set on the dialog as a
// player sets it, the game started with "Starten", and what the row says read from the
// running game at its first question: the pack and the cards dealt, the seats, the dealer, the
// computer seats' strength, the limits and the rules the game goes by.
#include <string>
#include <vector>

#include "core/gtool_cardnames.h"
#include "games/blackjack/blackjack.h"
#include "games/canasta/canasta.h"
#include "games/canasta/canasta_optionpage.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "games/gofish/gofish.h"
#include "games/gofish/gofish_options.h"
#include "games/hearts/hearts.h"
#include "games/hearts/hearts_optionpage.h"
#include "games/jass/jass.h"
#include "games/jass/jass_optionpage.h"
#include "games/maumau/maumau.h"
#include "games/oldmaid/oldmaid.h"
#include "games/poker/pokerflow.h"
#include "games/poker/pokerhand.h"
#include "games/romme/romme.h"
#include "games/romme/romme_optionpage.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"
#include "games/schnapsen/schnapsen.h"
#include "games/schwimmen/schwimmen.h"
#include "games/skat/skat_cards.h"
#include "games/war/war.h"
#include "tests/shell/optionrows.h"

namespace {

using central::cg;
using optionrows::cards;
using optionrows::OptionRows;
using optionrows::strength;
using Rows = std::vector<OptionRows::Row>;

// A rank's name as the role lists show it.
std::string rank(int code) { return gtool::rankname(typen::TCard{uint8_t(code), 1, 0}); }

// The rows go through OptionRows::expectrows, which takes the program down and builds it anew
// before each one. No row sees what an earlier one set, so their order is free. Two rows have an
// empty set step and check the value the dialog starts with. When adding a row, pick a value other
// than the starting one: tick() leaves a box alone that already stands right, and such a row would
// pass even if the box had no effect.
TEST_F(OptionRows, MauMau) {
  // The element numbers are asked for inside each row's set step, that is after expectrows has
  // built the fresh program and opened the dialog, and are not read once ahead of the rows.
  const auto e = [] { return maumau::optionelements(); };
  // The lambda has no reference return type, so each call hands back a copy of the block as it is
  // at that moment. Effects therefore have to call b() again after the game has started; writing
  // to the result would change nothing in the game.
  const auto& b = [] { return maumau::block(); };
  // Counts every place a card can lie after the deal: six hands, stock, pile and the cards put
  // aside. The sum is the size of the pack whatever the hand size or number of players, so 52 or
  // 84 also shows that the deal lost no card. Hands of seats that do not play must be empty for
  // this to hold.
  const auto dealt = [] {
    return cards({1, 2, 3, 4, 5, 6, maumau::stock, maumau::pile, maumau::asidepile});
  };
  // The row lambdas capture e, b and dealt by reference. That holds because expectrows runs each
  // row before it returns, while these locals still live; rows kept for later would need copies.
  // In the row for two players only the hands are counted: 2 hands of 5 cards give 10.
  expectrows(central::gidmaumau,
             {
                 {"Kartengeber Spieler 3", [&] { choose(e().dealer, "Spieler 3"); }, [] { return cg().gs.dealer; }, 3},
                 {"Kartenblatt 52 Karten", [] {}, dealt, 52},
                 {"Kartenblatt 84 Karten", [&] { choose(e().sets, "84 Karten"); }, dealt, 84},
                 {"Startkarten 7 Karten", [&] { choose(e().handsize, "7 Karten"); },
                  [] { return glu::stacks()[1].anz; }, 7},
                 {"Punkte-Wertung Negativ", [&] { choose(e().scoring, "Negativ"); },
                  [&] { return int(b().pluspoints); }, 0},
                 {"Spielerzahl 6 Spieler", [&] { choose(e().seats, "6 Spieler"); }, [] { return int(cg().players); }, 6},
                 {"Spielerzahl 2 Spieler: the hands dealt", [&] { choose(e().seats, "2 Spieler"); },
                  [] { return cards({1, 2, 3, 4, 5, 6}); }, 10},
                 {"Rundenzahl 3 Runden", [&] { choose(e().games, "3 Runden"); }, [&] { return b().gamelimit; }, 3},
                 {"Bis Punktzahl 250 Punkte",
                  [&] {
                    // The box comes before its list because choose() fails on a list that is not
                    // enabled, and the list of a match length whose box is off can be disabled.
                    // The same order is kept wherever a limit has its own box.
                    tick(e().pointsbox);
                    choose(e().points, "250 Punkte");
                  },
                  [&] { return b().pointlimit; }, 250},
                 {"Karte \"2 Ziehen\" Bube", [&] { choose(e().roles[0], rank(typen::rJack)); }, [&] { return b().roles[0]; },
                  typen::rJack},
                 {"Karte \"Aussetzen\" Keine", [&] { choose(e().roles[1], central::linktext("*Keine")); },
                  [&] { return b().roles[1]; }, -1},
                 {"Karte \"Richtungswechsel\" König", [&] { choose(e().roles[3], rank(typen::rKing)); },
                  [&] { return b().roles[3]; }, typen::rKing},
                 {"Mehrere \"2 Ziehen\" Nur 2 Karten ziehen", [&] { choose(e().drawsstack, "Nur 2 Karten ziehen"); },
                  [&] { return int(b().drawsstack); }, 0},
                 {"Mehrere \"Aussetzen\" Mehrere setzen aus", [&] { choose(e().skipsstack, "Mehrere setzen aus"); },
                  [&] { return int(b().skipsstack); }, 1},
                 {"Sortieren nach Kartenwert", [&] { choose(e().sortby, "Kartenwert"); },
                  [&] { return int(b().sortbyrank); }, 1},
                 {"Karten neu mischen aus", [&] { tick(e().rebuild, false); }, [&] { return int(b().rebuild); }, 0},
                 {"Letzte Karte ankündigen aus", [&] { tick(e().announce, false); },
                  [&] { return int(b().announce); }, 0},
             });
}

// Skat's option dialog is addressed by plain element numbers here, as in tick(8) or type(19, "5"),
// so inserting an element into that dialog shifts them and these rows must follow. The rows of its
// sub-dialogs are mostly found by caption with named() and listof() instead.
TEST_F(OptionRows, Skat) {
  const auto& b = [] { return skat::block(); };
  // A rule's check box ticked, its "Optionen" clicked, and the rows of the dialog it opens set.
  const auto within = [this](int32_t rule, int32_t options, int32_t sub, const std::function<void()>& set) {
    // tick() clicks only if the box does not show the mark yet, so the rule is on afterwards
    // whether it started on or off. A blind click could switch it off.
    tick(rule);
    app().activate(dialog, options);
    // A failed ASSERT leaves only this lambda, before the dialog field is changed. The row's set
    // step then ends and expectrows stops at its HasFatalFailure() check, so no game is started
    // from a half-set dialog.
    ASSERT_EQ(app().curdialog, sub);
    const int32_t main = dialog;
    // tick(), choose(), named(), listof() and arrow() all work on the fixture's dialog field, so
    // it points at the sub-dialog while the inner rows are set. It must be put back afterwards:
    // start() clicks element 2 of whatever dialog the field names, and that has to be the option
    // dialog's "Starten".
    dialog = sub;
    set();
    // The sub-dialog is left by its own button before the field is restored, so that the program
    // is back on the option dialog when start() clicks there.
    app().activate(sub, 2);  // its way back
    dialog = main;
  };
  // A row of the Bock and Ramsch dialog.
  const auto bock = [this, within](const std::string& what, const std::function<void()>& set, std::function<int()> effect,
                             int want) {
    // The row runs long after bock() has returned, so set, within and this are captured by value;
    // a reference to the parameter set would dangle by then. form().di_bockramsch is read inside
    // the lambda for a related reason: it must come from the form of the freshly built program,
    // not from the one alive while the table is written.
    return Row{"Bock/Ramsch: " + what, [this, within, set] { within(25, 28, form().di_bockramsch, set); }, std::move(effect),
               want};
  };
  // Some effects pack two values into one number. The strength rows read seat 2 as tens and seat 3
  // as units: "Anfänger" is 1 for both, 1 * 10 + 1 = 11, and "Profi" gives 33, so one row of the
  // dialog has to reach both computer seats. Several fields hold a code and not the amount in the
  // caption: "Zwei Runden" reads back as 4, "Drei Runden" as 5, "Keine" as 1 and "1 Cent" as 4.
  expectrows(central::gidskat,
             {
                 {"Schwierigkeit Anfänger", [&] { choose(form().i_schwierigkeit[central::gidskat], "Anfänger"); },
                  [] { return strength(2) * 10 + strength(3); }, 11},
                 {"Schwierigkeit Profi", [&] { choose(form().i_schwierigkeit[central::gidskat], "Profi"); },
                  [] { return strength(2) * 10 + strength(3); }, 33},
                 {"1 Runde (3 Spiele)", [&] { tick(8); }, [&] { return b().skopt.spiele; }, 3},
                 {"24 Runden (72 Spiele)", [&] { tick(10); }, [&] { return b().skopt.spiele; }, 72},
                 {"Eigene: 5 Spiele",
                  [&] {
                    // The choice of an own length comes before its number, since type() fails on a
                    // field that is not enabled. The number typed counts games and not rounds: 5
                    // stays 5, while the ready-made choice of 24 rounds is stored as 24 * 3 = 72
                    // games.
                    tick(11);
                    type(19, "5");
                  },
                  [&] { return b().skopt.spiele; }, 5},
                 {"Geber 2. Spieler (Computer)", [&] { tick(15); }, [&] { return b().skreiz.geber; }, 2},
                 {"Geber 3. Spieler (Computer)", [&] { tick(16); }, [&] { return b().skreiz.geber; }, 3},
                 {"Mit Rum", [&] { tick(21); }, [&] { return int(b().skopt.mitrum); }, 1},
                 {"Mit Spitze", [&] { tick(22); }, [&] { return int(b().skopt.mitspitze); }, 1},
                 {"Grand zählt nur 20", [&] { tick(23); }, [&] { return b().skopt.grandwert; }, 20},
                 {"Kontra/Re", [&] { tick(24); }, [&] { return int(b().skopt.kontrare); }, 1},
                 {"Bock/Ramsch", [&] { tick(25); }, [&] { return int(b().skopt.bockramsch); }, 1},
                 {"Um Geld", [&] { tick(26); }, [&] { return int(b().skopt.umgeld); }, 1},
                 {"Turnierwertung", [&] { tick(32); }, [&] { return b().skopt.wertung; }, 2},
                 {"Nur Pluspunkte", [&] { tick(34); }, [&] { return b().skopt.wertung; }, 4},
                 {"Kontra/Re: Mit Kontra, Re, Sup, Hirsch",
                  [&] { within(24, 27, form().di_kontra, [&] { tick(named("Mit Kontra, Re, Sup, Hirsch")); }); },
                  [&] { return int(b().skopt.kontrastufen); }, 3},
                 {"Kontra/Re: Nach dem ersten Stich",
                  [&] { within(24, 27, form().di_kontra, [&] { tick(named("Nach dem ersten Stich")); }); },
                  [&] { return int(b().skopt.kontrawann); }, 2},
                 {"Bock/Ramsch: Kontra verloren",
                  [&] { within(25, 28, form().di_bockramsch, [&] { tick(named("Kontra verloren")); }); },
                  [&] { return int(b().skopt.bockkontra); }, 1},
                 bock("Durchmarsch erlaubt", [&] {}, [&] { return int(b().skopt.durchmarsch); }, 1),
                 bock("Durchmarsch erlaubt aus", [&] { tick(named("Durchmarsch erlaubt"), false); },
                      [&] { return int(b().skopt.durchmarsch); }, 0),
                 bock("Buben schieben erlaubt aus", [&] { tick(named("Buben schieben erlaubt"), false); },
                      [&] { return int(b().skopt.bubenschieben); }, 0),
                 bock("Jungfrau ansagen erlaubt aus", [&] { tick(named("Jungfrau ansagen erlaubt"), false); },
                      [&] { return int(b().skopt.jungfrau); }, 0),
                 bock("Grand Hand erlaubt aus", [&] { tick(named("Grand Hand erlaubt"), false); },
                      [&] { return int(b().skopt.grandhand); }, 0),
                 bock("Ramsch, wenn keiner reizt", [&] { tick(named("Ramsch, wenn keiner reizt")); },
                      [&] { return int(b().skopt.ramschkeiner); }, 1),
                 bock("Ramsch, wenn keiner reizt aus", [&] {}, [&] { return int(b().skopt.ramschkeiner); }, 0),
                 bock("Skat an Gewinner des letzten Stichs", [&] { tick(named("Gewinner des letzten Stichs")); },
                      [&] { return int(b().skopt.skatmeisteaugen); }, 0),
                 bock("Skat an Spieler mit meisten Augen", [&] {}, [&] { return int(b().skopt.skatmeisteaugen); }, 1),
                 bock("Bockrunden Keine", [&] { choose(listof("Bockrunden"), "Keine"); },
                      [&] { return b().skopt.bockrunden; }, 1),
                 bock("Ramschrunden Drei Runden", [&] { choose(listof("Ramschrunden"), "Drei Runden"); },
                      [&] { return b().skopt.ramschrunden; }, 5),
                 bock("Ramschrunden Zwei Runden", [&] { choose(listof("Ramschrunden"), "Zwei Runden"); },
                      [&] { return b().skopt.ramschrunden; }, 4),
                 {"Um Geld: 1 Cent",
                  [&] { within(26, 29, form().di_umgeld, [&] { tick(named("1 Cent")); }); },
                  [&] { return b().skopt.geldbetrag; }, 4},
             });
  // The computer seats take the strength and play alike at every strength: the row says so.
  TearDown();
  // The last row left its game running, so the program is built anew to look at the untouched
  // dialog. Each TearDown in the test body is followed by a SetUp, which keeps the pair that the
  // test framework calls around the body in balance.
  SetUp();
  open(central::gidskat);
  const int32_t row = form().i_schwierigkeit[central::gidskat];
  EXPECT_TRUE(el(dialog, row).visible);
  // The hint has to be on both elements of the row, the selector and the element numbered just
  // before it, so that it shows wherever on the row the player points.
  for (const int32_t e : {row - 1, row})
    EXPECT_EQ(app().gethinttextraw(dialog, e), "Spielweise bleibt gleich");
}

// The values are read from the options part of the block. In the row for two players only stacks 1
// to 6 are counted, so cards lying elsewhere do not matter: 2 hands of 3 cards give 6, and a card
// dealt to a seat that does not play would raise the sum.
TEST_F(OptionRows, Schwimmen) {
  const auto e = [] { return schwimmen::optionelements(); };
  const auto& o = [] { return schwimmen::block().options; };
  expectrows(central::gidschwimmen,
             {
                 {"Kartengeber Spieler 2", [&] { choose(e().dealer, "Spieler 2"); }, [] { return cg().gs.dealer; }, 2},
                 {"Punkte-Wertung Positiv", [&] { choose(e().scoring, "Positiv"); }, [&] { return int(o().positive); },
                  1},
                 {"Rundenzahl 3 Runden", [&] { choose(e().games, "3 Runden"); }, [&] { return o().gamelimit; }, 3},
                 {"Spielen bis 12 Punkte",
                  [&] {
                    // The box of the points limit is switched on first, so that choose() finds its
                    // list enabled.
                    tick(e().pointsbox);
                    choose(e().points, "12 Punkte");
                  },
                  [&] { return o().pointlimit; }, 12},
                 {"Mit 3er Pasch aus", [&] { tick(e().threeofakind, false); }, [&] { return int(o().threeofakind); },
                  0},
                 {"Alle Karten tauschen aus", [&] { tick(e().swapall, false); }, [&] { return int(o().swapall); }, 0},
                 {"Spielerzahl 6 Spieler", [&] { choose(e().seats, "6 Spieler"); }, [] { return int(cg().players); }, 6},
                 {"Spielerzahl 2 Spieler: the hands dealt", [&] { choose(e().seats, "2 Spieler"); },
                  [] { return cards({1, 2, 3, 4, 5, 6}); }, 6},
             });
}

// The points limit is chosen without ticking a box, so this dialog must start with the points list
// enabled; the games limit needs its box first.
TEST_F(OptionRows, Hearts) {
  const auto e = [] { return hearts::optionelements(); };
  const auto& b = [] { return hearts::block(); };
  expectrows(central::gidhearts,
             {
                 {"Bis Punktzahl 150 Punkte", [&] { choose(e().points, "150 Punkte"); },
                  [&] { return b().punktgrenze; }, 150},
                 {"Rundenzahl 6 Runden",
                  [&] {
                    // Switching to a number of rounds must also take the points limit away, so the
                    // effect joins both: 6 * 1000 + 0 = 6000. A points limit left at 150 would
                    // give 6150 and fail the row, which reading spielgrenze alone would not
                    // notice.
                    tick(e().gamesbox);
                    choose(e().games, "6 Runden");
                  },
                  [&] { return b().spielgrenze * 1000 + b().punktgrenze; }, 6000},
                 {"Die Sonne abschießen", [&] { tick(e().sun); }, [&] { return int(b().sonne); }, 1},
             });
}

// "Keine Grenze" is stored as 0 in targetpoints. This differs from game to game: Schnapsen keeps
// 200 for the same words, so a limit cannot be tested against 0 everywhere. The scoring order is
// kept as a number, 3 for "Stich-Stöck-Weis".
TEST_F(OptionRows, Jass) {
  const auto e = [] { return jass::optionelements(); };
  const auto& b = [] { return jass::block(); };
  expectrows(central::gidjass,
             {
                 {"Rundenzahl 6 Runden", [&] { choose(e().rounds, "6 Runden"); }, [&] { return b().roundlimit; }, 6},
                 {"Spielen bis 2500 Punkte", [&] { choose(e().target, "2500 Punkte"); },
                  [&] { return b().targetpoints; }, 2500},
                 {"Spielen bis Keine Grenze", [&] { choose(e().target, "Keine Grenze"); },
                  [&] { return b().targetpoints; }, 0},
                 {"Mit Weisen aus", [&] { tick(e().weis, false); }, [&] { return int(b().withweis); }, 0},
                 {"Mit Stöcken aus", [&] { tick(e().stoeck, false); }, [&] { return int(b().withstoeck); }, 0},
                 {"Reihenfolge Stich-Stöck-Weis", [&] { choose(e().order, "Stich-Stöck-Weis"); },
                  [&] { return b().scoringorder; }, 3},
                 {"Obenabe aus", [&] { tick(e().obenabe, false); }, [&] { return int(b().obenabe); }, 0},
                 {"Undenufe aus", [&] { tick(e().undenufe, false); }, [&] { return int(b().undenufe); }, 0},
                 {"Slalom aus", [&] { tick(e().slalom, false); }, [&] { return int(b().slalom); }, 0},
             });
}

TEST_F(OptionRows, SchnapsenAndSechsundsechzig) {
  // Both games share one block and one set of rows, but have their own option dialogs. A fatal
  // failure in the first pass also ends the second at its first row, because HasFatalFailure()
  // stays true for the rest of the test; the outer trace tells which game it came from.
  for (const bool sixtysix : {false, true}) {
    SCOPED_TRACE(sixtysix ? "Sechsundsechzig" : "Schnapsen");
    const int game = sixtysix ? central::gid66 : central::gidschnapsen;
    // sixtysix picks the element numbers of the right dialog. With the wrong set the rows would
    // click elements that belong to the other game's dialog.
    const auto e = [sixtysix] { return schnapsen::optionelements(sixtysix); };
    const auto& b = [] { return schnapsen::block(); };
    // "Keine Grenze" reads back as 200 bummerl, a target and not a switched-off limit. The points
    // per bummerl are read from startpoints, which lies directly in the block and not in its
    // options, so that row checks the value the game has taken over at its start.
    expectrows(game, {
                         {"Bummerl/Partie 6 Bummerl", [&] { choose(e().bummerl, "6 Bummerl"); },
                          [&] { return b().options.bummerltarget; }, 6},
                         {"Bummerl/Partie Keine Grenze", [&] { choose(e().bummerl, "Keine Grenze"); },
                          [&] { return b().options.bummerltarget; }, 200},
                         {"Punkte/Bummerl 11 Punkte", [&] { choose(e().points, "11 Punkte"); },
                          [&] { return b().startpoints; }, 11},
                         {"Zudrehen aus", [&] { tick(e().closing, false); }, [&] { return int(b().options.closing); }, 0},
                         {"Tauschen aus", [&] { tick(e().exchange, false); }, [&] { return int(b().options.exchange); }, 0},
                     });
  }
}

// Rommé and Gin Rummy keep their state in the same romme::block(); the argument false asks for the
// element numbers of the Rommé dialog. The number of players is not among those elements and comes
// from the form's own table, i_spielerzahl.
TEST_F(OptionRows, Romme) {
  const auto e = [] { return romme::optionelements(false); };
  const auto& b = [] { return romme::block(); };
  // The whole pack is counted over hands, talon, table and pile. Each set adds 52 cards and 3
  // jokers: 55 for one set, 104 + 6 = 110 for two and 156 + 9 = 165 for three, as the list's
  // captions say.
  const auto dealt = [] { return cards({1, 2, 3, 4, 5, 6, romme::talon, romme::table, romme::pile}); };
  expectrows(central::gidromme,
             {
                 {"1. Kartengeber Spieler 3", [&] { choose(e().firstdealer, "Spieler 3"); },
                  [] { return cg().gs.dealer; }, 3},
                 {"Nächster Geber Verlierer", [&] { choose(e().nextdealer, "Verlierer"); },
                  [&] { return b().nextdealer; }, 4},
                 {"Kartenblatt 1 Satz", [] {}, dealt, 55},
                 {"Kartenblatt 2 Sätze", [&] { choose(e().decks, "2 Sätze (104+6)"); }, dealt, 110},
                 {"Kartenblatt 3 Sätze", [&] { choose(e().decks, "3 Sätze (156+9)"); }, dealt, 165},
                 {"Punkte-Wertung Positiv", [&] { choose(e().scoring, "Positiv"); }, [&] { return int(b().pluspoints); },
                  1},
                 {"Rundenzahl 6 Runden", [&] { choose(e().games, "6 Runden"); }, [&] { return b().gamelimit; }, 6},
                 {"Spielen bis 750 Punkte",
                  [&] {
                    // As in the other games with two match lengths, the box goes on before its
                    // list is used.
                    tick(e().pointsbox);
                    choose(e().points, "750 Punkte");
                  },
                  [&] { return b().pointlimit; }, 750},
                 {"Joker zählt 40 Punkte", [&] { choose(e().joker, "40 Punkte"); }, [&] { return b().jokervalue; }, 40},
                 {"1. Satz ab 30 Punkte", [&] { choose(e().minimum, "30 Punkte"); }, [&] { return b().minmeld; }, 30},
                 {"Sortieren nach Kartenwert", [&] { choose(e().sortby, "Kartenwert"); },
                  [&] { return int(b().sortbyrank); }, 1},
                 {"Um die Ecke legen", [&] { tick(e().corner); }, [&] { return int(b().corner); }, 1},
                 {"Doppelte Farben", [&] { tick(e().dupsuits); }, [&] { return int(b().dupsuits); }, 1},
                 {"Anlegen an fremde Sätze aus", [&] { tick(e().layoffothers, false); },
                  [&] { return int(b().layoffothers); }, 0},
                 {"Spielerzahl 6 Spieler", [&] { choose(form().i_spielerzahl[central::gidromme], "6 Spieler"); },
                  [] { return int(cg().players); }, 6},
             });
}

// The first row sets nothing: it shows that opening this game through its own menu button is
// enough to put the shared Rommé block into Gin Rummy mode. The rows after it rely on that,
// because their flags are read from the same block.
TEST_F(OptionRows, GinRummy) {
  const auto e = [] { return romme::optionelements(true); };
  const auto& b = [] { return romme::block(); };
  expectrows(central::gidginrummy,
             {
                 {"the game is Gin Rummy", [] {}, [&] { return int(b().ginrummy); }, 1},
                 {"Sortieren nach Kartenwert", [&] { choose(e().sortby, "Kartenwert"); },
                  [&] { return int(b().sortbyrank); }, 1},
                 {"Oklahoma Gin", [&] { tick(e().oklahoma); }, [&] { return int(b().oklahoma); }, 1},
                 {"Anlegen an Hand des Klopfers aus", [&] { tick(e().layoffknock, false); },
                  [&] { return int(b().layoffknock); }, 0},
                 {"Anlegen an Gin-Hand", [&] { tick(e().layoffgin); }, [&] { return int(b().layoffgin); }, 1},
                 {"Bis Punktzahl 60 Punkte", [&] { choose(e().points, "60 Punkte"); }, [&] { return b().pointlimit; },
                  60},
             });
}

// The dialog mixes lists, boxes and typed amounts. The amounts are fields in e().values, whose
// index is a fixed place: 0 reaches the joker's value, 2 the bonus for finishing the whole hand at
// once and 6 the natural canasta. A change to the order of that array has to be carried into these
// rows.
TEST_F(OptionRows, Canasta) {
  const auto e = [] { return canasta::optionelements(); };
  const auto& b = [] { return canasta::block(); };
  // Counts every place cards lie after the deal. A set has 52 cards and 2 jokers here, so two sets
  // make 108 and three make 156 + 6 = 162.
  const auto dealt = [] { return cards({1, 2, 3, 4, 5, 6, canasta::stock, canasta::table, canasta::pile}); };
  const auto players = [&](const std::string& n) { choose(form().i_spielerzahl[central::gidcanasta], n); };
  expectrows(central::gidcanasta,
             {
                 {"Erster Kartengeber Spieler 2", [&] { choose(e().dealer, "Spieler 2"); },
                  [] { return cg().gs.dealer; }, 2},
                 {"Nächster Geber Verlierer", [&] { choose(e().nextdealer, "Verlierer"); },
                  [&] { return b().nextdealer; }, 4},
                 {"Kartenblatt 1 Satz is never kept",
                  [&] {
                    // The back arrow is clicked directly, as choose() would end by asserting that
                    // the list shows the wanted entry. This row wants the opposite: however often
                    // the player steps back, the game still starts with two sets, so the count
                    // stays 108 and does not drop to 54.
                    for (int i = 0; i < 3; ++i) app().activate(dialog, arrow(e().packs, false));
                  },
                  dealt, 108},
                 {"Kartenblatt 2 Sätze", [] {}, dealt, 108},
                 {"Kartenblatt 3 Sätze", [&] { choose(e().packs, "3 Sätze (156+6)"); }, dealt, 162},
                 {"Rundenzahl 6 Runden",
                  [&] {
                    // The box for a number of rounds goes on first; the points row below needs no
                    // tick, so the dialog has to start with the points limit on.
                    tick(e().gamesbox);
                    choose(e().games, "6 Runden");
                  },
                  [&] { return b().gamelimit; }, 6},
                 {"Spielen bis 3000 Punkte", [&] { choose(e().points, "3000 Punkte"); }, [&] { return b().pointlimit; },
                  3000},
                 {"Startkarten 13 Karten", [&] { choose(e().startcards, "13 Karten"); },
                  [&] { return b().cardsperhand; }, 13},
                 {"Karten ziehen 2 Karten", [&] { choose(e().draws, "2 Karten"); }, [&] { return b().drawcount; }, 2},
                 {"In Zweierteams spielen",
                  [&] {
                    // Teams of two need four seats, so the number of players is set before the
                    // team box, which tick() requires to be enabled. The effect joins the flag and
                    // the team of seat 3: 1 * 10 + 1 = 11, which means that team play is on and
                    // seat 3 is in team 1.
                    players("4 Spieler");
                    tick(e().team);
                  },
                  [&] { return int(b().teamplay) * 10 + b().team[3]; }, 11},
                 {"Wilde Canastas", [&] { tick(e().wild); }, [&] { return int(b().wildcanastas); }, 1},
                 {"Ablagestapel immer eingefroren", [&] { tick(e().frozen); }, [&] { return int(b().alwaysfrozen); },
                  1},
                 {"Negative Wertung ohne Canasta", [&] { tick(e().negative); },
                  [&] { return int(b().negativewithout); }, 1},
                 {"Rote 3 immer positiv", [&] { tick(e().redpositive); },
                  [&] { return int(b().redalwayspositive); }, 1},
                 {"Joker 70", [&] { type(e().values[0], "70"); }, [&] { return b().jokervalue; }, 70},
                 {"Echter Canasta 600", [&] { type(e().values[6], "600"); }, [&] { return b().naturalbonus; }, 600},
                 {"Hand fertigmachen Bonus 250", [&] { type(e().values[2], "250"); },
                  [&] { return b().concealedbonus; }, 250},
                 {"Spielerzahl 3 Spieler", [&] { players("3 Spieler"); }, [] { return int(cg().players); }, 3},
             });
}

// Besides the rule flags, this test tells values apart that could hide each other. With only
// computer player 2 set to "Anfänger" the strengths read 1 * 10 + 2 = 12, so seat 3 must keep its
// own strength. The voice rows read the seat's record and the controller's voice together: 22 or
// 44 comes out only if both hold the same voice.
TEST_F(OptionRows, Schafkopf) {
  const auto e = [] { return schafkopf::optionelements(); };
  const auto& o = [] { return schafkopf::table::block().options; };
  // gamevalue can carry an extra 100 on top of the points, as 5 + 100 = 105, so the row takes the
  // remainder by 100 and gets 5. The first entry of the points list is only tested for being above
  // 0, without fixing its amount. The deck rows add up four hands: 4 * 6 = 24 cards for the short
  // deck and 4 * 8 = 32 for the long one.
  expectrows(central::gidschafkopf,
             {
                 {"Kartengeber Spieler 3", [&] { choose(e().dealer, "Spieler 3"); }, [] { return cg().gs.dealer; }, 3},
                 {"Anzahl Spiele 24 Spiele", [&] { choose(e().games, "24 Spiele"); }, [&] { return o().gamelimit; },
                  24},
                 {"Spielen bis, first entry", [&] { chooseat(e().points, 1); },
                  [&] { return o().pointlimit > 0 ? 1 : 0; }, 1},
                 {"Um Geld 10 Cent / Punkt", [&] { choose(e().money, "10 Cent / Punkt"); },
                  [&] { return o().centsperpoint; }, 10},
                 {"Tout aus", [&] { tick(e().tout, false); }, [&] { return int(o().tout); }, 0},
                 {"Farbwenz", [&] { tick(e().farbwenz); }, [&] { return int(o().farbwenz); }, 1},
                 {"Farbgeier", [&] { tick(e().farbgeier); }, [&] { return int(o().farbgeier); }, 1},
                 {"Bettel", [&] { tick(e().bettel); }, [&] { return int(o().bettel); }, 1},
                 {"Sie aus", [&] { tick(e().sie, false); }, [&] { return int(o().sie); }, 0},
                 {"Kontra aus", [&] { tick(e().kontra, false); }, [&] { return int(o().kontra); }, 0},
                 {"Re aus", [&] { tick(e().re, false); }, [&] { return int(o().re); }, 0},
                 {"Ramsch", [&] { tick(e().ramsch); }, [&] { return int(o().ramsch); }, 1},
                 {"Eigenes As rufen", [&] { tick(e().ownace); }, [&] { return int(o().ownace); }, 1},
                 {"Laufende zählen aus", [&] { tick(e().laufende, false); }, [&] { return int(o().laufende); }, 0},
                 {"Spielwert 5 Punkte", [&] { choose(e().gamevalue, "5 Punkte"); },
                  [&] { return o().gamevalue % 100; }, 5},
                 {"Kurzes Blatt", [&] { tick(e().shortdeck); }, [] { return cards({1, 2, 3, 4}); }, 24},
                 {"Langes Blatt", [&] { tick(e().shortdeck, false); }, [] { return cards({1, 2, 3, 4}); }, 32},
                 {"Computerspieler 2 Anfänger",
                  [&] { choose(mitspieler::elements(form()).i_cpstaerke[2], "Anfänger"); },
                  [] { return strength(2) * 10 + strength(3); }, 12},
                 // The own voice is the player's only say on being a woman or a man.
                 {"Spielerstimme Vroni", [&] { choose(mitspieler::elements(form()).i_eigenestimme, "Vroni"); },
                  [] { return cg().gs.seatrec[1].voice * 10 + cg().voice[1]; }, 22},
                 {"Spielerstimme Sepp", [&] { choose(mitspieler::elements(form()).i_eigenestimme, "Sepp"); },
                  [] { return cg().gs.seatrec[1].voice * 10 + cg().voice[1]; }, 44},
             });
  // There is no gender row: the voice row says that it decides.
  TearDown();
  // The program is built anew because the last row's game is still running; the checks below are
  // about the dialog before any row is set.
  SetUp();
  open(central::gidschafkopf);
  const int32_t voice = mitspieler::elements(form()).i_eigenestimme;
  // A negative page means that no page of the dialog shows the element. choose() and tick() refuse
  // such an element for the same reason.
  EXPECT_EQ(el(dialog, form().i_geschlecht[central::gidschafkopf]).page, -1);
  // Here e is an element number and hides the lambda of the same name. The label and the list are
  // both checked, so the hint appears on either half of the row.
  for (const int32_t e : {named("Spielerstimme"), voice})
    EXPECT_NE(app().gethinttextraw(dialog, e).find("Frau oder Mann"), std::string::npos) << e;
  // The hint stays beside the list's entries, not in their place.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(app().getstring(dialog, voice, i), mitspieler::voicelist()[size_t(i - 1)]);
}

// This test has no table of element numbers, so rows are found by caption. named() compares the
// whole text, and listof() then takes the nearest reachable list at the label's height or below
// it. A changed caption makes named() report the missing text and return 0, and the click helper
// then stops the row.
TEST_F(OptionRows, War) {
  const auto& b = [] { return war::block(); };
  // Adds up fourteen stacks, so cards count wherever the deal has put them. The plain pack gives
  // 52, and the rule with jokers 54, which is two more.
  const auto all = [] { return cards({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}); };
  expectrows(central::gidwar,
             {
                 {"Rundenzahl 3 Runden", [&] { choose(listof("Rundenzahl"), "3 Runden"); },
                  [&] { return b().gamelimit; }, 3},
                 {"Bis Punktzahl 20 Punkte, Runde endet bei der Punktzahl",
                  [&] {
                    // The two limits are checked in one number: 20 * 1000000 + 99999 = 20099999.
                    // The points limit is 20, and gamelimit holds 99999 where the rounds are not
                    // to end the match. The factor leaves room for these five digits, so neither
                    // value can spill into the other.
                    choose(listof("Bis Punktzahl"), "20 Punkte");
                    tick(named("Runde endet bei der Punktzahl"));
                  },
                  [&] { return b().pointlimit * 1000000 + b().gamelimit; }, 20099999},
                 {"Ohne Joker", [] {}, all, 52},
                 {"Automatischer Krieg bei einer Jokerkarte", [&] { tick(named("Automatischer Krieg bei einer Jokerkarte")); },
                  all, 54},
                 {"6 Kriege gewonnen", [&] { tick(named("6 Kriege gewonnen hat")); }, [&] { return b().warstowin; }, 6},
                 {"alle Karten", [&] { tick(named("alle Karten hat")); }, [&] { return b().warstowin; }, 0},
             });
}

// The choice of the odd card changes the pack. With "Pik Dame" it has 49 cards, three fewer than
// 52. The joker row joins the pack's size and the code of the odd card, 53 * 10 + 2 = 532, so it
// fails if only one of the two follows the list.
TEST_F(OptionRows, OldMaid) {
  const auto& b = [] { return oldmaid::block(); };
  expectrows(central::gidoldmaid,
             {
                 {"Rundenzahl 3 Runden", [&] { choose(listof("Rundenzahl"), "3 Runden"); },
                  [&] { return b().gamelimit; }, 3},
                 {"Bis Punktzahl 50 Punkte", [&] { choose(listof("Bis Punktzahl"), "50 Punkte"); },
                  [&] { return b().pointlimit; }, 50},
                 {"Schwarzer Peter Pik Dame", [&] { choose(listof("Schwarzer Peter"), "Pik Dame"); },
                  [&] { return b().decksize; }, 49},
                 {"Schwarzer Peter Joker", [&] { choose(listof("Schwarzer Peter"), "Joker"); },
                  [&] { return b().decksize * 10 + b().oldmaidcard; }, 532},
                 {"Karte ziehen von Beliebigem Spieler",
                  [&] { choose(listof("Karte ziehen von"), "Beliebigem Spieler"); },
                  [&] { return int(b().seatchoice); }, 1},
                 {"Farben müssen passen",
                  [&] {
                    // The caption contains suit symbols. named() needs the exact text as the
                    // dialog holds it, so the marks such as s_kreuz are first turned into symbols
                    // by suitsymbols().
                    tick(named(app().suitsymbols(
                        "Bei einem Paar müssen die Farben passen (s_kreuz+s_pik,s_herz+s_karo)")));
                  },
                  [&] { return int(b().colourpairs); }, 1},
                 {"Spielerzahl 6 Spieler", [&] { choose(listof("Spielerzahl"), "6 Spieler"); },
                  [] { return int(cg().players); }, 6},
             });
}

// The number of starting cards is read from the hand of seat 2. The list for an empty hand feeds
// two separate fields: drawing one card sets refill to 1, while ending the game sets endsonempty,
// so each of its entries has a row of its own.
TEST_F(OptionRows, GoFish) {
  const auto e = [] { return gofish::optionelements(); };
  const auto& b = [] { return gofish::block(); };
  expectrows(central::gidgofish,
             {
                 {"Rundenzahl 6 Runden", [&] { choose(e().rounds, "6 Runden"); }, [&] { return b().gamelimit; }, 6},
                 {"Bis Punktzahl 75 Punkte", [&] { choose(e().points, "75 Punkte"); }, [&] { return b().pointlimit; },
                  75},
                 {"Spielerzahl 3 Spieler", [&] { choose(e().seats, "3 Spieler"); }, [] { return int(cg().players); }, 3},
                 {"Startkarten 9 Karten", [&] { choose(e().cards, "9 Karten"); }, [] { return glu::stacks()[2].anz; },
                  9},
                 {"Paare statt Quartette", [&] { tick(e().pairs); }, [&] { return int(b().pairs); }, 1},
                 {"Leere Hand: 1 Karte nachziehen", [&] { choose(e().emptyhand, "1 Karte nachziehen"); },
                  [&] { return b().refill; }, 1},
                 {"Leere Hand: Spiel ist beendet", [&] { choose(e().emptyhand, "Spiel ist beendet"); },
                  [&] { return int(b().endsonempty); }, 1},
             });
}

// Not every value lies in the game's block: the currency and the abbreviations are read from
// pokerchips::chipoptions(). Two rows also read differently from their boxes. Ticking the official
// English terms makes germanterms 0, and switching the abbreviations off gives 3 and not 0.
// listof("Blinds") does not find "Blinds erhöhen", since captions must match in full.
TEST_F(OptionRows, Poker) {
  const auto& b = [] { return poker::block(); };
  expectrows(central::gidpoker,
             {
                 {"Startguthaben, third entry", [&] { chooseat(listof("Startguthaben"), 3); },
                  [&] { return b().startchips; }, 500},
                 {"Blinds, third entry", [&] { chooseat(listof("Blinds"), 3); }, [&] { return b().bigblindstart; }, 10},
                 {"Blinds erhöhen Alle 20 Spiele", [&] { choose(listof("Blinds erhöhen"), "Alle 20 Spiele"); },
                  [&] { return b().blindinterval; }, 20},
                 {"Spielwährung Chips (Dollar)", [&] { choose(listof("Spielwährung"), "Chips (Dollar)"); },
                  [] { return pokerchips::chipoptions().pokercurrency; }, 3},
                 {"Spielerzahl 3 Spieler", [&] { choose(listof("Spielerzahl"), "3 Spieler"); },
                  [] { return int(cg().players); }, 3},
                 {"Offizielle Pokerbegriffe", [&] { tick(named("Offizielle Pokerbegriffe verwenden (Englisch)")); },
                  [&] { return int(b().germanterms); }, 0},
                 {"Abkürzungen aus",
                  [&] { tick(named("Abkürzungen verwenden (z.B. \"Paar K\" statt \"Paar König\")"), false); },
                  [] { return pokerchips::chipoptions().abbreviation; }, 3},
                 {"Geschwindigkeit Dreifach", [&] { choose(listof("Geschwindigkeit, wenn man gepasst hat"), "Dreifach"); },
                  [&] { return b().speed; }, 3},
             });
}

TEST_F(OptionRows, BlackjackAndSiebzehnUndVier) {
  // Both games run on one block and differ in their dialogs and in a few rows. The rows capture
  // small, two and b by reference, so expectrows has to be called inside the same pass of the
  // loop; after it these locals are gone.
  for (const bool small : {false, true}) {
    SCOPED_TRACE(small ? "17 und 4" : "Blackjack");
    const int game = small ? central::gid174 : central::gidblackjack;
    const auto& b = [] { return blackjack::block(); };
    // The list's text names the cards of the pack, and choose() compares it exactly. Two sets are
    // 2 * 32 = 64 cards in 17 und 4 and 2 * 52 = 104 in Blackjack.
    const std::string two = small ? "2 Sätze (64 Karten)" : "2 Sätze (104 Karten)";
    // The wanted stakes come from blackjack::minbet() and maxbet() with the same place in the
    // list. These rows thus check that the chosen place arrives in the running game, not what the
    // amounts are; a change to the stakes needs no change here.
    Rows rows = {
        {"Kartenblatt 2 Sätze", [&] { choose(listof("Kartenblatt"), two); }, [&] { return b().packs; }, 2},
        {"Startguthaben, fourth entry", [&] { chooseat(listof("Startguthaben"), 4); }, [&] { return b().startchips; },
         800},
        {"Spielwährung Chips (Dollar)", [&] { choose(listof("Spielwährung"), "Chips (Dollar)"); },
         [] { return pokerchips::chipoptions().blackjackcurrency; }, 3},
        {"Spielwährung Euromünzen", [&] { choose(listof("Spielwährung"), "Euromünzen"); },
         [] { return pokerchips::chipoptions().blackjackcurrency; }, 1},
        {"Mindesteinsatz, third entry", [&] { chooseat(listof("Mindesteinsatz"), 3); }, [&] { return b().minbet; },
         blackjack::minbet(3, small)},
        {"Höchsteinsatz, fifth entry", [&] { chooseat(listof("Höchsteinsatz"), 5); }, [&] { return b().maxbet; },
         blackjack::maxbet(5, small)},
        {"Stapel vor jedem Spiel mischen", [&] { tick(named("Stapel vor jedem Spiel mischen   ")); },
         [&] { return int(b().reshuffle); }, 1},
        {"Rundenzahl 10 Runden", [&] { choose(listof("Rundenzahl"), "10 Runden"); }, [&] { return b().gamelimit; },
         10},
        {"Spielerzahl 3 Spieler", [&] { choose(listof("Spielerzahl"), "3 Spieler"); },
         [] { return int(cg().players); }, 3},
    };
    // These rules have rows in only one of the two dialogs. Looking for them in the other would
    // make named() fail.
    if (small) {
      // The spaces at the end belong to the dialog's caption. Trimming them here would leave the
      // box unfound.
      rows.push_back({"Zwei Asse gewinnen doppelt aus", [&] { tick(named("Zwei Asse gewinnen doppelt   "), false); },
                      [&] { return int(b().twoaces); }, 0});
    } else {
      rows.push_back({"Zweite Karte Bei allen offen", [&] { choose(listof("Zweite Karte"), "Bei allen offen"); },
                      [&] { return b().shown; }, 1});
      // The caption is worded in the negative, so the flag runs against the box: with the mark the
      // dealer takes no further card on a soft 17, and without it soft17 is 1.
      rows.push_back(
          {"Soft 17 aus",
           [&] { tick(named("Dealer zieht bei \"Soft 17\" (As und 6) keine weitere Karte   "), false); },
           [&] { return int(b().soft17); }, 1});
      rows.push_back({"Verdoppeln aus", [&] { tick(named("Verdoppeln erlaubt  "), false); },
                      [&] { return int(b().doubling); }, 0});
    }
    expectrows(game, rows);
  }
}

TEST_F(OptionRows, Doppelkopf) {
  // Returns a copy of the options on each call, so every effect sees the state of the game that
  // its own row has started.
  const auto& o = [] { return doppelkopf::table::block().options; };
  const auto flag = [&](const std::string& caption, bool on, uint8_t doppelkopf::TRuleOptions::*field) {
    // Builds a row for a rule with one box and one field: flag("Fuchs fangen", false, &R::fox)
    // unticks the box and wants 0. field, a pointer to a member, picks the flag out of a fresh
    // copy of the options. caption, on and field are captured by value because they are parameters
    // of flag() and gone when the row runs; o lives in the test body, so a reference is enough.
    return Row{caption + (on ? " an" : " aus"), [this, caption, on] { tick(named(caption), on); },
               [&o, field] { return int(o().*field); }, on ? 1 : 0};
  };
  using R = doppelkopf::TRuleOptions;
  // The pack is counted over the four hands, as all cards are dealt out: 4 * 12 = 48 with nines
  // and 4 * 10 = 40 without, since each of the eight nines is missing. The announcements share one
  // array, with places 1 to 5 running from "Re / Kontra" to "Schwarz"; a row per place shows that
  // no two boxes are swapped.
  expectrows(central::giddoppelkopf,
             {
                 {"Kartengeber Spieler 4", [&] { choose(listof("Kartengeber"), "Spieler 4"); },
                  [] { return cg().gs.dealer; }, 4},
                 {"Anzahl Spiele 24 Spiele", [&] { choose(listof("Anzahl Spiele"), "24 Spiele"); },
                  [&] { return o().gamelimit; }, 24},
                 {"Mit Neunen", [] {}, [] { return cards({1, 2, 3, 4}); }, 48},
                 {"Ohne Neunen spielen", [&] { tick(named("Ohne Neunen spielen")); }, [] { return cards({1, 2, 3, 4}); },
                  40},
                 flag("2. Dulle (Herz Zehn) zählt höher", false, &R::seconddulle),
                 flag("Fuchs fangen", false, &R::fox),
                 flag("Karlchen Müller (Letzten Stich mit Kreuz Bube machen)", false, &R::karlchen),
                 flag("Doppelkopf (Stich mit 40 oder mehr Augen)", false, &R::doppelkopf),
                 flag("Letzten Stich mit dem Fuchs machen", true, &R::foxlast),
                 flag("Karlchen fangen (im letzten Stich)", true, &R::karlchencaught),
                 flag("Dulle fangen", true, &R::dullecaught),
                 flag("Schmeißen erlaubt (bei 5 Neunen oder ohne Trumpf)", false, &R::schmeissen),
                 flag("Armut erlaubt (bei 3 oder weniger Trümpfen)", false, &R::armut),
                 flag("Farbsolo", false, &R::farbsolo),
                 flag("Bubensolo", false, &R::bubensolo),
                 flag("Damensolo", false, &R::damensolo),
                 flag("Buben-Damensolo", true, &R::bubendamensolo),
                 flag("Fleischloses Solo", true, &R::fleischlos),
                 flag("Pflichtsolo", true, &R::pflichtsolo),
                 {"Schweine Ohne Schweine", [&] { choose(listof("Schweine"), "Ohne Schweine"); },
                  [&] { return o().schweinerule; }, 1},
                 {"Beim Solospiel zieht an Solospieler", [&] { choose(listof("Beim Solospiel zieht an"), "Solospieler"); },
                  [&] { return o().sololead; }, 1},
                 {"Re / Kontra aus", [&] { tick(named("Re / Kontra"), false); }, [&] { return int(o().announce[1]); }, 0},
                 {"Keine 90 aus", [&] { tick(named("Keine 90"), false); }, [&] { return int(o().announce[2]); }, 0},
                 {"Keine 60 aus", [&] { tick(named("Keine 60"), false); }, [&] { return int(o().announce[3]); }, 0},
                 {"Keine 30 aus", [&] { tick(named("Keine 30"), false); }, [&] { return int(o().announce[4]); }, 0},
                 {"Schwarz aus", [&] { tick(named("Schwarz"), false); }, [&] { return int(o().announce[5]); }, 0},
                 {"Spielen bis, first entry", [&] { chooseat(listof("Spielen bis"), 1); },
                  [&] { return o().pointlimit > 0 ? 1 : 0; }, 1},
                 {"Pflichtsolo alle 6 Spiele",
                  [&] {
                    // The rule's box goes on first, then its interval is typed, as type() needs an
                    // enabled field. The field has no caption to look for: it is the element right
                    // after the text "(alle        Spiele)", whose gap leaves room for it. The run
                    // of spaces must be kept exactly.
                    tick(named("Pflichtsolo"));
                    type(named("(alle        Spiele)") + 1, "6");
                  },
                  [] { return doppelkopf::pflichtgames(); }, 6},
             });
}

}  // namespace

namespace {

// Every stack's cards in their order, as one text.
std::string layout() {
  // Two deals give the same text only if each stack holds the same cards in the same order. The
  // bar before every stack, empty ones included, keeps the stacks apart: the same cards in another
  // hand make another text. Stacks and slots both count from 1.
  std::string out;
  for (int s = 1; s <= typen::maxstacks; ++s) {
    const typen::TSpieler& st = glu::stacks()[s];
    out += '|';
    for (int i = 1; i <= st.anz; ++i) {
      // Each card adds exactly two characters, so texts cannot run into each other: suit 1 with
      // rank 2 becomes "Bc". Only suit and rank go in, so two equal cards from a double pack look
      // alike and exchanging them does not show.
      out += char('A' + st.slot[i].card.suit);
      out += char('a' + st.slot[i].card.rank);
    }
  }
  return out;
}

}  // namespace

// The seat order has no row of its own (the display options hide it); a saved game brings
// its order back into it. Counter-clockwise, each game that reads it deals the other way
// round: the same seed lays other cards into the hands, one seat at a time or all at once.
TEST_F(OptionRows, TheSeatOrderTurnsTheDealRound) {
  // One game and what is expected of it in each dealing mode. The flags say whether the layout
  // must differ between the two seat orders; false means that it must be identical, not that the
  // mode is left out.
  struct Case {
    const char* game;
    int id;
    bool onebyone, atonce;  // the dealing modes whose order the seat order turns; the packets
                            // of Schnapsen's deal one by one always start beside the dealer
  };
  const Case cases[] = {
      {"Mau Mau", central::gidmaumau, true, true},      {"Skat", central::gidskat, true, true},
      {"Schwimmen", central::gidschwimmen, true, true},  {"Rommé", central::gidromme, true, true},
      {"Canasta", central::gidcanasta, true, true},      {"Doppelkopf", central::giddoppelkopf, true, true},
      {"Schafkopf", central::gidschafkopf, true, true},  {"Schnapsen", central::gidschnapsen, false, true},
      {"Jass", central::gidjass, true, true},            {"Krieg", central::gidwar, true, true},
      {"Old Maid", central::gidoldmaid, true, true},    {"Hearts", central::gidhearts, true, true},
      {"Poker", central::gidpoker, true, true},        {"Go Fish", central::gidgofish, true, true},
  };
  // Each of the 14 games is started four times, for two dealing modes and two seat orders, which
  // makes 56 fresh programs.
  for (const Case& c : cases) {
    for (const bool atonce : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.game << (atonce ? ", Alle auf einmal" : ", Einzeln"));
      // One layout per seat order, indexed by the order itself, 0 or 1. The pair is declared
      // inside the mode's loop, so layouts of different modes are never compared.
      std::string dealt[2];
      for (const int order : {0, 1}) {
        TearDown();
        SetUp();
        // Both settings are made after SetUp, which has just built a new program, and before the
        // game starts, so that they are in place for its first deal. List places count from 1: 1
        // is "Einzeln" and 2 deals all cards at once.
        app().settopindex(form().di_anzeige, form().i_dealmode, atonce ? 2 : 1);
        central::form().setseatorder(order);
        open(c.id);
        // An ASSERT that fails inside open() or start() returns only from that helper, so the test
        // has to ask and stop by itself. Going on would compare the layout of a game that never
        // started.
        if (HasFatalFailure()) return;
        // start() pins the random numbers to the same seed each time, so both orders shuffle the
        // pack alike and a different layout can only come from the way round the cards are dealt.
        // Without the pin almost any two deals would differ and the comparison would say nothing.
        start();
        if (HasFatalFailure()) return;
        // Checks that the order reached the running game. Otherwise two equal layouts, as wanted
        // for Schnapsen dealt one by one, could come from a setting that was simply lost.
        EXPECT_EQ(cg().gs.direction, order);
        dealt[order] = layout();
      }
      // Compares whether the layouts differ with whether they should, so one line covers both
      // expectations. For Schnapsen dealt one by one the layouts must be equal: false on the left
      // meets onebyone, which is false. For Skat in either mode they must differ, and true meets
      // true.
      EXPECT_EQ(dealt[0] != dealt[1], atonce ? c.atonce : c.onebyone);
    }
  }
}
