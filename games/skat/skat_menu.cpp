// The action-menu rows of Skat.
#include "games/skat/skat_menu.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/menukit.h"
#include "core/netport.h"
#include "games/skat/skat_cards.h"
#include "games/skat/skat_flow.h"

namespace skat {
namespace {

using namespace central;
using namespace central::menukit;

// Each known question makes one `menu` or `inputs` call and returns true. An unknown one draws
// nothing and returns false, which lets `skat` below try another set of rows. `m` matters to
// questions 48 and 49 alone.
bool skatrow(int kind, const TSkatMenu& m) {
  const auto pickskat = [] {
    // Gives 0 only in a network game whose turn counter is above 5: a counter of 5 still gives 1,
    // 6 gives 0. The network test comes first, so `netport()` is not touched in a local game.
    return uint8_t(isnetgame() && netport()->turncounter() > 5 ? 0 : 1);
  };
  switch (kind) {
    case 66:
      menu(0, 0, {{keyed("f_skat_gesund"), 66}, {keyed("f_skat_grandhand"), 84}});
      return true;
    case 68:
      menu(0, 0, {{keyed("f_skat_jungfrausagen"), 68}, {keyed("f_skat_nichtssagen"), 0}});
      return true;
    case 64:
      menu(0, 0, {{spaced("f_skat_sup"), 3}, {spaced("f_skat_keinsup"), -1}});
      return true;
    case 65:
      menu(0, 0, {{spaced("f_skat_hirsch"), 4}, {spaced("f_skat_keinhirsch"), -1}});
      return true;
    case 58:
      inputs(0, 1, 0);
      return true;
    case 59:
      menu(0, 0, {{lit("Spitze ansagen"), 61}, {lit(" Keine Spitze"), 62}});
      return true;
    case 57:
      menu(0, 0, {{keyed("f_skat_null"), 1}, {keyed("f_skat_nullouv"), 4}});
      return true;
    case 56:
      menu(0, 0, {{keyed("f_skat_nichtssagen"), 1}, {spaced("f_skat_schneider"), 2}, {spaced("f_skat_schwarz"), 3},
                  {spaced("f_skat_ouvert"), 4}});
      return true;
    case 55:
      menu(0, 0, {{keyed("f_dialog_spielkein"), 14}, {"! " + suit(1), 1}, {"! " + suit(2), 2}, {"! " + suit(3), 3},
                  {"! " + suit(4), 4}, {lit(" Grand"), 11}, {lit(" Null"), 10}});
      return true;
    case 53:
      menu(pickskat(), 0, {{spaced("f_dialog_fertig"), 53}});
      return true;
    case 54:
      inputs(pickskat(), 1, 0);
      return true;
    case 52:
      menu(0, 0, {{spaced("f_skat_einpassen"), 52}});
      return true;
    case 60:
      menu(0, 0, {{keyed("f_skat_ohnerum"), 51}, {spaced("f_skat_rum"), 46}, {spaced("f_skat_handspiel"), 45}});
      return true;
    case 50:
      menu(0, 0, {{spaced("f_skat_skatnehmen"), 51}, {spaced("f_skat_handspiel"), 45}});
      return true;
    case 67:
      // The same numbers as question 50, but 45 stands for pushing the skat here and for the hand
      // game there, so 45 has a meaning only together with its question.
      menu(0, 0, {{spaced("f_skat_skatnehmen"), 51}, {spaced("f_skat_skatschieben"), 45}});
      return true;
    case 48:
      // Past the table's highest value only the pass is left.
      if (m.pastend) {
        menu(0, 0, {{spaced("f_skat_passen"), 43}});
        return true;
      }
      // This row shows the next bid, question 49 the current one: with `nextbid` 20 and `bid` 18,
      // the captions carry 20 here and 18 there.
      menu(0, 0, {{"! " + between("f_skat_bid", std::to_string(m.nextbid), "f_skat_reizen"), 41},
                  {spaced("f_skat_passen"), 43}});
      return true;
    case 49:
      menu(0, 0, {{"! " + between("f_skat_call", std::to_string(m.bid), "f_skat_halten"), 42},
                  {spaced("f_skat_passen"), 43}});
      return true;
    default:
      return false;
  }
}

}  // namespace

bool menurow(int kind, const TSkatMenu& m) { return skatrow(kind, m); }

}  // namespace skat

namespace central::menurows {
// The rows see the bid table's next value and the current bid of the running game.
bool skat(int kind) {
  const central::TSkatBidding& r = ::skat::block().skreiz;
  // An index equal to the count is still the last entry: with 10 entries, index 10 may bid and 11
  // may only pass. A count of 0 never counts as past the end.
  const ::skat::TSkatMenu m{::skat::flow::nextbid(), r.reizstand, r.reizanzahl > 0 && r.reizindex > r.reizanzahl};
  // The doubling rows are asked only when Skat has no row of its own, so a number used by both
  // goes to Skat.
  return ::skat::menurow(kind, m) || menukit::doublingrow(kind);
}
}  // namespace central::menurows
