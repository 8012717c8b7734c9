#pragma once
// Stand-in records for the games whose rules are not part of this build: the traits, the
// menu rows and the few slots through which the core tests reach a game. A game's own
// registration replaces its stand-in (Schafkopf's: schafkopf::registergame). The records say
// what each game's registration will fill when it arrives.
#include "core/actionmenu.h"
#include "core/central.h"
#include "core/gamehooks.h"
#include "core/setup.h"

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

  TGameHooks maumau = record("Mau Mau", menurows::maumau, Nudge::rowone);
  maumau.anycard = [] { return false; };
  maumau.look.narrowgrid = true;

  TGameHooks skat = record("Skat", menurows::skat, Nudge::skat);
  skat.traits.trickgame = true;
  skat.traits.nocardcoin = true;
  skat.traits.keepsbubbles = true;
  skat.gainrow = [] { return true; };
  skat.look.scaledpanelshift = true;
  skat.look.tabledialogunsaved = true;
  skat.look.skatsymbols = true;

  TGameHooks schwimmen = record("Schwimmen", menurows::schwimmen, Nudge::rowone);
  schwimmen.traits.notesrowplace = true;
  schwimmen.gainrow = [] { return true; };
  schwimmen.look.narrowgrid = true;

  TGameHooks romme = record("Romm\xe9", menurows::romme, Nudge::rowone);
  romme.traits.meldgame = true;
  romme.gainrow = [] { return true; };
  romme.buttonrowshift = [] { return 103; };
  romme.look.listgap = 10;
  romme.look.meldglyphs = true;
  romme.look.narrowgrid = true;

  TGameHooks canasta = record("Canasta", menurows::canasta, Nudge::none);
  canasta.traits.meldgame = true;
  canasta.traits.wildfirst = true;
  canasta.traits.nocardcoin = true;
  canasta.traits.buttonrowlower = 130;
  canasta.buttonrowshift = [] { return 135; };
  canasta.look.listgap = 10;
  canasta.look.labellift = 7.0f;
  canasta.look.narrowgrid = true;

  TGameHooks doppelkopf = record("Doppelkopf", menurows::doppelkopf, Nudge::rowone);
  doppelkopf.traits.trickgame = true;
  doppelkopf.traits.dealpause = true;
  doppelkopf.traits.cardfirst = true;
  doppelkopf.traits.comments = true;
  doppelkopf.traits.keepsbubbles = true;
  doppelkopf.traits.buttonrowlower = 55;
  doppelkopf.tricknumber = [] { return int(cg.gs.doppelkopf.tricknumber); };
  doppelkopf.look.scaledpanelshift = true;

  TGameHooks schafkopf = record("Schafkopf", menurows::schafkopf, Nudge::rowone);
  schafkopf.traits.trickgame = true;
  schafkopf.traits.dealpause = true;
  schafkopf.traits.buttonplace = true;
  schafkopf.traits.cardfirst = true;
  schafkopf.traits.twovoices = true;
  schafkopf.traits.comments = true;
  schafkopf.traits.keepsbubbles = true;
  schafkopf.gainrow = [] { return cg.gs.schafkopf.options.centsperpoint != 0; };
  schafkopf.menubuttons = [](TMenuButtons& b) { b = {{{105, -80}, {105, 30}, {105, 140}, {105, 250}}}; };
  schafkopf.traits.buttonrowlower = 55;
  schafkopf.tricknumber = [] { return int(cg.gs.schafkopf.tricknumber); };
  schafkopf.look.scaledpanelshift = true;

  TGameHooks schnapsen = record("Schnapsen", menurows::schnapsen, Nudge::none);

  TGameHooks poker = record("Poker", menurows::poker, Nudge::none);
  poker.traits.chipgame = true;
  poker.menubuttons = [](TMenuButtons& b) {
    if (setuplinks().germanpoker && setuplinks().germanpoker())
      b = {{{80, 20}, {140, 110}, {130, 260}, {100, 438}}};
    else
      b = {{{80, 20}, {110, 110}, {110, 230}, {80, 390}}};
  };
  poker.look.panelshift = 200;

  TGameHooks blackjack = record("Blackjack", menurows::blackjack, Nudge::ranking);
  blackjack.traits.chipgame = true;
  blackjack.buttonrowshift = [] { return -23; };
  blackjack.look.panelshift = 30;
  blackjack.look.rankinglist = true;

  TGameHooks jass = record("Jass", menurows::jass, Nudge::rowone);
  jass.traits.trickgame = true;
  jass.traits.keepsbubbles = true;
  jass.tricknumber = [] { return int(cg.gs.jass.tricknumber); };
  jass.trickstep = [] { return 1.0f; };

  TGameHooks hearts = record("Hearts", menurows::hearts, Nudge::rowone);
  hearts.traits.trickgame = true;
  hearts.traits.cardaiobjects = true;
  hearts.traits.laysout = true;
  hearts.traits.laysoutatonce = true;
  hearts.traits.passesthree = true;
  hearts.traits.maxseats = 4;
  hearts.buttonrowshift = [] { return 81; };
  hearts.tricknumber = [] { return int(cg.gs.hearts.tricknumber); };
  hearts.trickstep = [] { return 1.0f; };

  TGameHooks war = record("War", menurows::war, Nudge::rowone);
  war.traits.randomplayers = true;
  war.traits.playsfrompiles = true;

  TGameHooks gofish = record("Go Fish", menurows::gofish, Nudge::rowone);
  gofish.traits.cardaiobjects = true;
  gofish.traits.randomplayers = true;
  gofish.traits.laysout = true;
  gofish.traits.maxseats = 6;

  TGameHooks oldmaid = record("Old Maid", menurows::oldmaid, Nudge::rowone);
  oldmaid.traits.cardaiobjects = true;
  oldmaid.traits.randomplayers = true;
  oldmaid.traits.laysout = true;
  oldmaid.traits.maxseats = 6;
  oldmaid.traits.onebuttonwidth = 185;
  oldmaid.traits.nocardcoin = true;
  oldmaid.traits.drawsfromseat = true;
  oldmaid.buttonrowshift = [] { return -3; };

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
}

}  // namespace coretest
