// Schafkopf options from the option dialog, and the set-up of a new game or match.
#include <charconv>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/netport.h"
#include "core/outside.h"
#include "core/world.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_flow.h"
#include "games/schafkopf/schafkopf_table.h"

namespace schafkopf {

namespace {

using table::block;
using table::gs;
using table::players;

constexpr const char* nolimit = "Keine Grenze";

}  // namespace

// The element ids of the option dialog, the current world's.
TOptionElements& optionelements() { return central::world().part<TOptionElements>(); }

int32_t parselimit(const std::string& text) {
  const size_t blank = text.rfind(' ');
  if (blank == std::string::npos) return 99999;
  int32_t value = 0;
  const char* first = text.data();
  const char* last = first + blank;
  const auto [end, err] = std::from_chars(first, last, value);
  if (err != std::errc() || end != last) return 10000;
  return value;
}

void readoptions() {
  if (central::isnetgame()) return;
  glu::playercount() = 4;
  central::cg().players = 4;

  korvex::TKVXApplication* app = central::links().app;
  const int d = central::form().optiondialog(central::gidschafkopf);
  if (!app || d <= 0 || !app->diags.valid(d)) return;
  const TOptionElements& e = optionelements();
  TOptions& o = block().options;
  auto checkbox = [&](int element, uint8_t& field) {
    if (element > 0) field = app->ischecked(d, element) ? 1 : 0;
  };

  if (e.dealer > 0) o.firstdealer = app->gettopindex(d, e.dealer);
  if (e.games > 0) {
    // "Keine Grenze" is no limit, as the result list shows it.
    const std::string chosen = app->getitemtext(d, e.games);
    o.gamelimit = chosen == nolimit ? 99999 : parselimit(chosen);
  }
  if (e.points > 0) {
    const std::string chosen = app->getitemtext(d, e.points);
    o.pointlimit = chosen == nolimit ? 0 : parselimit(chosen);
  }
  // The check box the dialog hangs the game list on chooses which of the two limits counts.
  // (Only a check box chooses: a list on a tab page has the tab control as its parent.)
  if (e.games > 0 && app->element(d, e.games).parent > 0 &&
      app->element(d, app->element(d, e.games).parent).type == korvex::et_checkbox)
    central::cg().readlimitoption(o.gamelimit, o.pointlimit, e.games, central::gidschafkopf);

  checkbox(e.tout, o.tout);
  checkbox(e.farbgeier, o.farbgeier);
  checkbox(e.farbwenz, o.farbwenz);
  checkbox(e.bettel, o.bettel);
  checkbox(e.sie, o.sie);
  checkbox(e.kontra, o.kontra);
  checkbox(e.re, o.re);
  checkbox(e.ramsch, o.ramsch);
  checkbox(e.ownace, o.ownace);

  if (e.money > 0) {
    o.moneypos = app->gettopindex(d, e.money);
    static const int32_t cents[] = {0, 1, 2, 5, 10, 20, 50};
    if (o.moneypos >= 1 && o.moneypos <= 7) o.centsperpoint = cents[o.moneypos - 1];
  }

  checkbox(e.laufende, o.laufende);
  if (e.gamevalue > 0) o.gamevalue = parselimit(app->getitemtext(d, e.gamevalue));
  if (e.shortdeck > 0 && app->ischecked(d, e.shortdeck)) o.gamevalue += 100;
}

void newgame(bool newmatch) {
  central::TGameState& g = gs();
  central::TSchafkopfBlock& b = block();
  const bool net = central::isnetgame();

  if (newmatch) {
    g.gamecount = 0;
    g.matchstat = {};
    g.seatstat = {};
  }

  // The auction, the contract and the marks of the called suit.
  b.firstbidder = b.secondbidder = 0;
  clearcontract(b.bestbid);
  b.biddercount = 0;
  b.auctiondeclarer = 0;
  clearcontract(b.contract);
  b.ownace = 0;
  b.calledacefallen = 0;
  b.calledsuitmark = 0;
  b.declarercalled = 0;
  b.choicecount = 0;
  b.nosauspiel = 0;
  // A question left open by a game that was broken off is not waited for.
  b.question = 0;
  b.answerdue = 0;
  b.aiknow = {};
  flow::cleartrick();

  if (newmatch && !net) readoptions();

  central::cg().resetdeal();

  for (int s = 1; s <= 10; ++s) glu::stacks()[s].anz = 0;
  b.contract.kind = kNone;
  settrumps();

  central::dealready(newmatch);

  b.doubling = 0;
  for (int seat = 1; seat <= 4; ++seat) {
    b.parties[0].known[seat] = 0;
    b.parties[0].assumed[seat] = 0;
  }
  for (int seat = 0; seat <= 4; ++seat) {
    TBidRecord& bid = b.bids[seat];
    bid.estimate[0] = bid.estimate[1] = bid.estimate[2] = 0;
    bid.aibytes[0] = bid.aibytes[1] = 0;
    bid.answered = 0;
    bid.plan = TBidPlan{};
  }

  b.contract.kind = kNone;
  b.loneseat = 0;
  partyevent(0, 0);

  const int n = players();
  if (newmatch) {
    // "Zufall", or seat 1..4; an option out of range deals at random too.
    const int option = b.options.firstdealer;
    int dealer = option >= 2 && option <= n + 1 ? option - 1 : gtool::gamerandom().below(n) + 1;
    if (net) dealer = central::playertoseat(dealer);
    g.dealer = dealer;
  } else {
    g.dealer = seatafter(g.dealer, 1);
  }
  g.akspieler = g.dealer;

  glu::stacks()[table::lasttrickstack].anz = 0;
}

}  // namespace schafkopf
