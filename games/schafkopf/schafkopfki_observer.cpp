// The Schafkopf computer player's observer: what each card played shows about its player's
// hand and party.
#include "core/central.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/skat_1.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"
#include "games/schafkopf/schafkopfki_knowledge.h"
#include "games/trickai/trickai_intent.h"

namespace schafkopfki {

namespace {

using schafkopf::table::block;
using schafkopf::table::gs;

constexpr int seats = 4;

// The Schafkopf party table as the shared intention update sees it: the assumed parties are
// the estimates, the reserved row holds the summed scores, the intention matrix the beliefs.
class SchafkopfParties final : public trickai::TPartyRows {
 public:
  int entry(int viewer, int seat) const override { return block().parties[viewer].known[seat]; }
  int evt(int seat, int viewer) const override { return schafkopf::parteievt(seat, viewer); }
  int estimate(int viewer, int seat) const override { return block().parties[viewer].assumed[seat]; }
  void setestimate(int viewer, int seat, int code) override { block().parties[viewer].assumed[seat] = code; }
  int32_t& score(int viewer, int seat) override { return block().parties[viewer].reserved[seat]; }
  int32_t& cell(int viewer, int a, int w) override { return block().parties[viewer].intention[a][w]; }
  void complete() override { schafkopf::partyevent(8, 0); }
};

}  // namespace

void observemove(int type, int res_i, int res_ii) {
  if (type != central::mtcard || gs().phase != schafkopf::phTricks) return;
  const int seat = gs().akspieler;
  if (seat < 1 || seat > seats || res_i != seat || res_ii < 1 || res_ii > glu::stacks()[seat].anz) return;
  central::TSchafkopfBlock& b = block();
  const THand& trick = b.trick;
  if (trick.anz >= 1) {
    const int led = cardclass(trick.k[1]);
    // A player who did not follow the led class holds none of it. The card that completes
    // a trick is never looked at here.
    for (int i = 2; i <= trick.anz; ++i) {
      const int player = trick.k[i].tag;
      if (player >= 1 && player <= seats && cardclass(trick.k[i]) != led) b.aiknow.seat[player].voids[led] = 1;
    }
    // Cards on the table are known cards no more.
    for (int i = 1; i <= trick.anz; ++i) {
      const int player = trick.k[i].tag;
      if (player < 1 || player > seats) continue;
      THand& known = b.aiknow.seat[player].known;
      if (skat_1::contains(known, trick.k[i])) skat_1::removecard(known, trick.k[i]);
    }
  }
  // While parties are hidden, the card may show its player's side.
  if (!schafkopf::playsalone() && schafkopf::anypartyunknown()) {
    TCard c = glu::stacks()[seat].slot[res_ii].card;
    c.tag = uint16_t(seat);
    updateintentions(c);
  }
}

void updateintentions(TCard c) {
  SchafkopfParties rows;
  const int a = gs().akspieler;
  trickai::updateintentions(rows, game(), buildknowledge, block().trick, c, a, [&](const trickai::TLookahead& t) {
    // A ten or an ace given to a trick another seat is expected to win marks that seat as
    // a partner; a second card only when nobody after it can take the trick.
    const trickai::TExpected& e = t.expected;
    const bool scored = e.seat != a && ishighcard(c) && !(t.after.anz == 2 && feature(12) && e.x < 1.0f);
    if (scored) trickai::scoregift(rows, game(), buildknowledge, a, c, t.led, e, [](int) { return true; });
  }, nullptr);
}

}  // namespace schafkopfki
