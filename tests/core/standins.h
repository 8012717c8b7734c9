#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Stand-in records for the games whose rules are not part of this build: the traits, the
// menu rows and the few slots through which the core tests reach a game. A game's own
// registration replaces its stand-in (Schafkopf's: schafkopf::registergame). The records say
// what each game's registration will fill when it arrives; the slots that read a game's block
// come from the game's folder (<game>::recordslots).
#include "core/actionmenu.h"
#include "core/central.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "core/results.h"
#include "core/setup.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/schafkopf/schafkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "games/schafkopf/schafkopf_table.h"
#include "games/blackjack/blackjack_hooks.h"
#include "games/canasta/canasta_hooks.h"
#include "games/jass/jass_hooks.h"
#include "games/maumau/maumau_hooks.h"
#include "games/oldmaid/oldmaid_hooks.h"
#include "games/poker/poker_hooks.h"
#include "games/romme/romme_hooks.h"
#include "games/schnapsen/schnapsen_hooks.h"
#include "games/schwimmen/schwimmen_hooks.h"
#include "games/skat/skat_hooks.h"
#include "games/hearts/hearts_hooks.h"
#include "games/blackjack/blackjackblock.h"
#include "games/hearts/heartsblock.h"
#include "games/jass/jassblock.h"
#include "games/maumau/maumaublock.h"
#include "games/poker/pokerblock.h"
#include "games/romme/rommeblock.h"
#include "games/schnapsen/schnapsenblock.h"
#include "games/skat/skatblock.h"
#include "games/trickrules/trickplay.h"
#include "games/blackjack/blackjack_menu.h"
#include "games/canasta/canasta_menu.h"
#include "games/gofish/gofish_menu.h"
#include "games/hearts/hearts_menu.h"
#include "games/jass/jass_menu.h"
#include "games/maumau/maumau_menu.h"
#include "games/oldmaid/oldmaid_menu.h"
#include "games/poker/poker_menu.h"
#include "games/romme/romme_menu.h"
#include "games/schnapsen/schnapsen_menu.h"
#include "games/schwimmen/schwimmen_menu.h"
#include "games/skat/skat_menu.h"
#include "games/war/war_hooks.h"
#include "games/war/war_menu.h"
#include "games/maumau/maumau_look.h"
#include "games/skat/skat_look.h"
#include "games/schwimmen/schwimmen_look.h"
#include "games/romme/romme_look.h"
#include "games/canasta/canasta_look.h"
#include "games/doppelkopf/doppelkopf_look.h"
#include "games/schafkopf/schafkopf_look.h"
#include "games/schnapsen/schnapsen_look.h"
#include "games/poker/poker_look.h"
#include "games/blackjack/blackjack_look.h"
#include "games/jass/jass_look.h"
#include "games/hearts/hearts_look.h"
#include "games/war/war_look.h"
#include "games/gofish/gofish.h"
#include "games/oldmaid/oldmaid_look.h"

namespace coretest {

inline void registerstandins() {
  using namespace central;
  using Nudge = korvex::TGameLook::Nudge;
  auto record = [](const char* name, bool (*rows)(int), Nudge nudge) {
    TGameHooks h;
    h.name = name;
    h.menurows = rows;
    h.look.panelnudge = nudge;
    return h;
  };

  // Mau Mau's traits, looks and block slots come from its folder.
  TGameHooks maumau;
  maumau::recordtraits(maumau);

  // Skat's traits, menu rows, looks and result rows come from its folder.
  TGameHooks skat;
  skat::recordtraits(skat);

  // Schwimmen's traits, menu rows, looks and display come from its folder.
  TGameHooks schwimmen;
  schwimmen::recordtraits(schwimmen);

  // Rommé's traits, looks and block slots, and Gin Rummy's record, come from its folder.
  TGameHooks romme;
  romme::recordtraits(romme);

  // Canasta's traits, menu rows, look and display come from its folder.
  TGameHooks canasta;
  canasta::recordtraits(canasta);

  // Schafkopf and Doppelkopf share their four-seat trick traits with their registrations.
  TGameHooks doppelkopf = record("Doppelkopf", menurows::doppelkopf, Nudge::rowone);
  trickrules::fourseattraits(doppelkopf, doppelkopf::istrump);
  // Unlike the registration, a button move of the stand-in names no button place: the
  // random move's fallback tests read the button alone.
  doppelkopf.traits.buttonplace = false;
  doppelkopf.timeoutfirstbutton = [](int sit) { return sit == 'B'; };
  doppelkopf.tricknumber = [] { return int(doppelkopf::table::block().tricknumber); };
  doppelkopf.traits.statuslayout = central::TGameTraits::statusrows;
  doppelkopf.talonaside = [] { return cg().gs.phase == 7 && doppelkopf::table::block().armutplayer != 0; };

  TGameHooks schafkopf = record("Schafkopf", menurows::schafkopf, Nudge::rowone);
  trickrules::fourseattraits(schafkopf, schafkopf::istrump);
  schafkopf.traits.twovoices = true;
  schafkopf.gainrow = [] { return schafkopf::table::block().options.centsperpoint != 0; };
  schafkopf.gaincells = schafkopf::gaincells;
  schafkopf.widelayout = schafkopf::resultlayout;
  schafkopf.menubuttons = [](TMenuButtons& b) { b = {{{105, -80}, {105, 30}, {105, 140}, {105, 250}}}; };
  schafkopf.tricknumber = [] { return int(schafkopf::table::block().tricknumber); };
  schafkopf.traits.statuslayout = central::TGameTraits::statusmarkers;

  // Schnapsen's traits, menu rows, look and block slots come from its folder.
  TGameHooks schnapsen;
  schnapsen::recordtraits(schnapsen);

  // Poker's traits, look, display and block slots come from its folder.
  TGameHooks poker;
  poker::recordtraits(poker);

  // Blackjack's traits, menu rows, look and block slots come from its folder.
  TGameHooks blackjack;
  blackjack::recordtraits(blackjack);

  // Jass's traits, look and block slots come from its folder.
  TGameHooks jass;
  jass::recordtraits(jass);

  // Hearts' traits, look and block slots come from its folder.
  TGameHooks hearts;
  hearts::recordtraits(hearts);

  // War's traits, menu rows and look come from its folder.
  TGameHooks war;
  war::recordtraits(war);

  // Go Fish's traits, menu rows and look come from its folder.
  TGameHooks gofish;
  gofish::recordtraits(gofish);

  // Old Maid's traits, menu rows, looks and block slots come from its folder.
  TGameHooks oldmaid;
  oldmaid::recordtraits(oldmaid);

  // What the display options ask of each game: its delays, card scale and card deck.
  schafkopf.display.threefacestyles = true;
  jass.display.cardscalefactor = 0.92f * 0.95f;
  jass.display.aidelayfactor = 1.5;
  jass.display.longdelayfactor = 2.0;
  blackjack.display.cardscalefactor = 0.93f;
  blackjack.display.aidelayfactor = blackjack.display.longdelayfactor = 1.5;
  war.display.cardscalefactor = 1.06f;

  // Each game's table: its own folder describes it.
  doppelkopf.table = doppelkopf::tablelook();
  schafkopf.table = schafkopf::tablelook();
  jass.table = jass::tablelook();
  blackjack.table = blackjack::tablelook();
  war.table = war::tablelook();

  // What the main window asks of the games: the voices' sample, the sort panels, the
  // highscore columns, the game list before the first game, the seats' hover and the game
  // menu's line under the title.

  // The variants run under their base game with a flag in its block.
  TGameHooks sechsundsechzig = schnapsen::variantrecord();
  TGameHooks siebzehnundvier = blackjack::variantrecord();
  TGameHooks ginrummy = romme::variantrecord();

  // The games whose rows ask their rules for answers (the bets, the Weis, the penalty, the
  // passes) see the empty answers here: the core's tests keep no game block.
  maumau.menurows = [](int kind) { return maumau::menurow(kind, {}); };
  romme.menurows = [](int kind) { return romme::menurow(kind, {}); };
  poker.menurows = [](int kind) { return poker::menurow(kind, {}); };
  jass.menurows = [](int kind) { return jass::menurow(kind, {}); };
  hearts.menurows = [](int kind) { return hearts::menurow(kind, {}); };

  // The slots through which the core reads a game's block: each game's folder fills them.
  schwimmen::recordslots(schwimmen);
  canasta::recordslots(canasta);
  jass::recordslots(jass);
  blackjack::recordslots(blackjack);

  registergame(gidmaumau, maumau);
  registergame(gidskat, skat);
  registergame(gidschwimmen, schwimmen);
  registergame(gidromme, romme);
  registergame(gidcanasta, canasta);
  registergame(giddoppelkopf, doppelkopf);
  registergame(gidschafkopf, schafkopf);
  registergame(gidschnapsen, schnapsen);
  registergame(gidpoker, poker);
  registergame(gidblackjack, blackjack);
  registergame(gidjass, jass);
  registergame(gidhearts, hearts);
  registergame(gidwar, war);
  registergame(gidgofish, gofish);
  registergame(gidoldmaid, oldmaid);
  registergame(gid66, sechsundsechzig);
  registergame(gid174, siebzehnundvier);
  registergame(gidginrummy, ginrummy);
}

}  // namespace coretest
