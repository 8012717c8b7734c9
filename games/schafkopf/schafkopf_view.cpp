// What the Schafkopf rules show besides the cards in the hands: the cards lying in the open
// and the last trick, the status pictures of the in-game panel, the party table of the
// developer display, and the view rebuilt after a saved game was loaded.
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/ingamepanel.h"
#include "core/outside.h"
#include "framework/korvex.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"
#include "games/trickrules/trickplay.h"

namespace schafkopf {

namespace {

using table::block;
using table::gs;
using table::lasttrickstack;
using table::placelasttrick;
using table::players;
using table::tablepile;

// The status pictures of the picture folder.
constexpr const char* neutral = "f_x.jpg";
constexpr const char* kontraparty = "f_k.jpg";
constexpr const char* reparty = "f112.jpg";  // also the Ramsch mark
constexpr const char* wenzdeclarer = "f_w.jpg";
constexpr const char* geierdeclarer = "f111.jpg";
constexpr const char* siedeclarer = "f_sie.jpg";
constexpr const char* betteldeclarer = "f_b.jpg";
constexpr const char* choicedue = "dran.jpg";

// The picture of a file, -1 for none (or while the main window has not loaded it).
int texture(const std::string& file) {
  return file.empty() ? -1 : central::form().picture(file);
}

// The declarer's own picture for the contract kind; Solo, Sauspiel and Ramsch have none of
// their own and keep `otherwise`.
std::string declarerpicture(int kind, const std::string& otherwise) {
  switch (kind) {
    case kWenz:
    case kFarbwenz: return wenzdeclarer;
    case kGeier:
    case kFarbgeier: return geierdeclarer;
    case kSie: return siedeclarer;
    case kBettel: return betteldeclarer;
    default: return otherwise;
  }
}

char partymark(int code) {
  switch (code) {
    case pUnknown: return ' ';
    case pRe: return 'R';
    case pKontra: return 'K';
    default: return 'f';
  }
}

}  // namespace

float trickcardstep() { return 0.3f; }

void layouttrick() {
  // Slots 5..8 of the last trick name the seats that played its cards 1..4.
  trickrules::layouttricks(block().trick, tablepile, lasttrickstack, players(), trickcardstep());
  placelasttrick();
}

void restoreview() {
  central::cg().preparetable();
  rebuildtrumps();
  layouttrick();
  showstatus();
}

std::string statuspicture(int seat) {
  const central::TGameState& g = gs();
  const central::TSchafkopfBlock& b = block();
  const bool bidding = g.phase == phAuction || g.phase == phChoice;
  const bool playing = g.phase == phTricks || g.phase == phDoubling;
  const bool declarer = seat == b.auctiondeclarer;
  // The seat that chooses its game now.
  const bool choosing = g.phase == phChoice && seat == g.akspieler;
  const bool answered = b.bids[seat].answered != 0;

  if (playing || (bidding && declarer && b.biddercount >= 2)) {
    std::string picture = neutral;
    const TContract& c = bidding ? b.bestbid : b.contract;
    if (bidding && answered && !choosing) picture.clear();
    if (c.kind == kSauspiel) {
      // The parties as the human at seat 1 knows them.
      const int party = b.parties[1].known[seat];
      if (party == pRe) picture = reparty;
      if (party == pKontra) picture = kontraparty;
    } else if (playing) {
      picture.clear();
    }
    return declarer ? declarerpicture(c.kind, picture) : picture;
  }
  if (bidding) {
    if ((seat == b.firstbidder && b.biddercount == 1) || (seat == b.secondbidder && b.biddercount == 2))
      return choicedue;
    if (answered && !choosing) return "";
  }
  return neutral;
}

void showstatus() {
  central::TSchafkopfBlock& b = block();
  if (b.contract.kind == kNone) b.contract.suit = 0;
  showpartydebug();

  korvex::TKVXApplication* app = central::links().app;
  const central::TPanelIds& ids = central::panelids();
  const int d = ids.ipanel;
  if (!app || !app->diags.valid(d)) return;
  const int count = app->dialog(d).count;
  const auto has = [&](int e) { return e >= 1 && e <= count; };

  for (int seat = 1; seat <= players(); ++seat) {
    const int e = ids.seatbadge[seat];
    if (!has(e)) continue;
    app->settexture(d, e, texture(statuspicture(seat)));
    app->setvisible(d, e, 1);
  }
  if (central::form().panelshown()) app->setdialogvisible(d, 1);
  for (int e = 1; e <= 8 && e <= count; ++e) {
    app->setvisible(d, e, 0);
    app->setenabled(d, e, 1);
  }

  // The contract: the called suit while a Sauspiel is played, the mark of a Ramsch.
  const int contract = ids.gametypepic[1];
  if (has(contract)) {
    int picture = -1;
    if (b.contract.kind == kSauspiel && gs().phase == phTricks && b.contract.suit >= 1 && b.contract.suit <= 4)
      picture = ids.gametypetexture[b.contract.suit];
    else if (b.contract.kind == kRamsch)
      picture = texture(reparty);
    if (picture != -1) app->settexture(d, contract, picture);
    app->setvisible(d, contract, picture != -1 ? 1 : 0);
  }
  // The panel's further game-type pictures belong to other games: a Schafkopf game shows
  // only its contract there.
  for (const int k : {2, 3, 4, 5, 10, 11, 12})
    if (has(ids.gametypepic[k])) app->setvisible(d, ids.gametypepic[k], 0);
  // Kontra, then Re, each with its party's picture.
  for (int j = 1; j <= 2; ++j) {
    if (!has(ids.markerpic[j])) continue;
    app->settexture(d, ids.markerpic[j], texture(j == 1 ? kontraparty : reparty));
    app->setvisible(d, ids.markerpic[j], b.doubling >= j ? 1 : 0);
  }
}

std::string partydebugline(int viewer) {
  std::string line;
  for (int player = 1; player <= players(); ++player) {
    const char mark = partymark(parteievt(player, viewer));
    line += ',';
    line += player == viewer ? '(' : ' ';
    line += mark;
    line += player == viewer ? ')' : ' ';
  }
  return line;
}

void showpartydebug() {
  central::IForm& form = central::form();
  for (int viewer = 1; viewer <= players(); ++viewer) form.debuglabel(viewer, partydebugline(viewer));
  form.debugrepaint();
}

void menuhover(int menukind, int code) {
  TContract& c = block().contract;
  if (menukind == '\\') {
    c.kind = uint8_t(code == 43 ? kSauspiel : code);
    c.suit = uint8_t(c.kind == kSauspiel ? 3 : 0);
  } else if (menukind == '[') {
    if (c.kind != kSauspiel) c.suit = uint8_t(code);
  } else {
    return;
  }
  settrumps();
  trickrules::sortseat(glu::stacks()[1], false);
}

}  // namespace schafkopf
