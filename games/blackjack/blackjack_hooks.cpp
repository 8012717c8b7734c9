// How the game core, the table view and the main window reach the rules of Blackjack and
// 17 und 4: Blackjack's record and the variant's.
#include "games/blackjack/blackjack_hooks.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/outside.h"
#include "core/results.h"
#include "games/blackjack/blackjack.h"
#include "games/blackjack/blackjack_look.h"
#include "games/blackjack/blackjack_menu.h"
#include "games/blackjack/blackjackki.h"
#include "games/poker/poker.h"

namespace blackjack {

// Fills two hook records and hands them to the game core: registergame builds Blackjack's from
// recordtraits, recordslots and the rule functions, variantrecord a shorter one for 17 und 4 that
// names Blackjack as its base. Both work on the same block, whose siebzehnundvier flag tells the
// games apart. Slots that read the block do so when they are called, so their answers follow the
// running match.
void optionpage(central::TOptionPage& page);
void optionpage174(central::TOptionPage& page);
void optionschanged(bool small, int element);

void recordslots(central::TGameHooks& h) {
  h.bankseat = [] { return int(block().dealer); };
  h.packs = [] { return int(block().packs); };
  // The block's current minimum, not the function minbet, which turns an option's choice into an
  // amount.
  h.leastbet = [] { return block().minbet; };
  // betclick asks betbutton again before it changes the bet, so a click on a button not on offer
  // does nothing.
  h.amountbutton = betbutton;
  h.amountclick = betclick;
  h.variantrunning = [] { return block().siebzehnundvier != 0; };
  // Chips to and from the bank fly, but fade while an exchange is due and always in 17 und 4.
  h.exchangedue = [] { return block().exchangedue != 0 || block().siebzehnundvier != 0; };
  h.leavevariant = [] { block().siebzehnundvier = 0; };
  poker::moneyslots(h, true);
}

void recordtraits(central::TGameHooks& h) {
  h.name = "Blackjack";
  h.highscorelists = {"f_highscore_blackjack_anfänger", "f_highscore_blackjack_standard", "f_highscore_blackjack_profi"};
  h.menurows = central::menurows::blackjack;
  h.look.panelnudge = korvex::TGameLook::Nudge::ranking;
  h.traits.chipgame = true;
  h.traits.bankgame = true;
  h.traits.namewidth = 85;
  h.buttonrowshift = [] { return -23; };
  h.look.panelshift = 30;
  h.look.rankinglist = true;
  h.traits.layoutpath = central::TGameTraits::LayoutPath::arc;
  h.traits.landingflip = central::TGameTraits::LandingFlip::hand;
  h.traits.packspacing = true;
  h.traits.appendsdealt = true;
  h.traits.betpanel = central::TGameTraits::betpanelown;
  h.traits.platesshown = true;
  h.traits.ownseatlabels = true;
  h.traits.minseats = 2;
  // players() clamps to 6 and the loops over the seat records end there, so a higher maximum needs
  // those changed too.
  h.traits.maxseats = 6;
  // The human's cards stand up at the screen's foot: the answer row goes over them, left of
  // his chips.
  h.traits.answerup = 180;
  h.traits.answerrightroom = 350;
  h.display.cardscalefactor = 0.93f;
  h.display.aidelayfactor = h.display.longdelayfactor = 1.5;
  h.table = tablelook();
  recordslots(h);
}

// Leaves step, newgame and the other rule slots unset: the rule functions serve both games and ask
// the flag where they differ.
central::TGameHooks variantrecord() {
  central::TGameHooks v;
  v.name = "17 und 4";
  v.highscorelists = {"f_highscore_blackjack_anfänger", "f_highscore_blackjack_standard", "f_highscore_blackjack_profi"};
  v.traits.variantof = central::gidblackjack;
  v.entervariant = [] { block().siebzehnundvier = 1; };
  v.variantactive = [] { return block().siebzehnundvier != 0; };
  v.optionpage = optionpage174;
  v.optiondialoggroup = central::TOptionDialogGroup::afterpanels;
  v.optiondialogplace = 3;
  v.optionschanged = [](int element, int) { optionschanged(true, element); };
  v.selfplaytable = [] {
    // Set before the call, so selfplaytable already runs with the variant switched on.
    block().siebzehnundvier = 1;
    selfplaytable();
  };
  v.traits.selfplaymatches = true;
  return v;
}

void registergame() {
  central::TGameHooks h;
  recordtraits(h);
  h.step = step;
  h.newgame = newgame;
  h.builddeck = builddeck;
  h.aiturn = blackjackki::aiturn;
  h.resultlist1 = resultlist1;
  h.resultlist2 = resultlist2;
  h.matchover = matchover;
  h.highscoretext = highscoretext;
  h.restoreview = restoreview;
  // With true the broke seats get their final place but stay in; newgame passes false and takes
  // them out. If one seat besides the dealer can still pay the minimum and two cannot, both of
  // those get place 2.
  h.eliminatebroke = [] { eliminatebroke(true); };
  h.playablecount = playablecount;
  h.minaistrength = minaistrength;
  // Stack numbers beyond the seats, such as the bank's 7, have no seat record and answer 0.
  h.stackvalue = [](int seat) { return seat >= 1 && seat <= 6 ? block().seat[seat].chips : 0; };
  h.startchips = [] { return block().startchips; };
  h.isingame = isingame;
  h.dealerbroke = dealerbroke;
  h.cardfaceup = [](int stack, int slot) { return cardfaceup(stack, slot); };
  h.seatoffset = seatoffset;
  // The display's width is asked on each call. At four seats, seat 2 lies one place from seat 1
  // and gets about 52.8 degrees when wide, 47.1 otherwise.
  h.seatangle = [](int place) { return seatangle(place, central::form().iswidescreen()); };
  // The seats stand on the game's own arc round the dealer, the shoe behind the table.
  h.handfan = [](typen::TSpieler& stack, bool, float) { seatposition(stack, central::form().iswidescreen()); };
  h.eachframe = refreshplates;
  h.ownstacks = [] { shoeplaces(central::form().iswidescreen()); };
  h.optionpage = optionpage;
  h.optiondialoggroup = central::TOptionDialogGroup::afterpanels;
  h.optiondialogplace = 2;
  h.optionschanged = [](int element, int) { optionschanged(false, element); };
  h.selfplaytable = selfplaytable;
  h.selfplaycheck = selfplaycheck;
  h.traits.selfplaymatches = true;
  central::registergame(central::gidblackjack, h);
  central::registergame(central::gid174, variantrecord());
  registerblock();
}

}  // namespace blackjack
