// The action-menu rows of Doppelkopf.
#include "games/doppelkopf/doppelkopf_menu.h"

#include "core/actionmenu.h"
#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/menukit.h"
#include "games/doppelkopf/doppelkopf.h"

namespace doppelkopf {
namespace {

using namespace central;
using namespace central::menukit;

bool doppelkopfrow(int kind, const TDokMenu& d) {
  switch (kind) {
    case 120:
      menu(0, 0, {{lit("Mitnehmen"), 120}, {lit("Nicht mitnehmen"), 0}});
      return true;
    case 118: {
      inputs(0, 1, 0);
      const int talon = glu::stacks()[11].anz;
      if (talon > 0) gs().allowpick = 1;
      if (talon == 3) menu(1, 0, {{keyed("f_dialog_fertig"), 37}});
      return true;
    }
    case 47: {
      Buttons b;
      if (d.canannounce) b.push_back({lit(d.announcement), 0});
      if (d.canschweine) b.push_back({lit("Schwein spielen"), 126});
      inputs(0, 1, 0);
      if (!b.empty()) menu(0, 1, b);
      return true;
    }
    case 89:
      menu(0, 0, {{lit(d.announcement), 89}, {lit("Keine Ansage"), 0}});
      return true;
    case 88: {
      Buttons b;
      if (d.solo8) b.push_back({lit(d.name8), 8});
      if (d.solo6) b.push_back({lit(d.name6), 6});
      if (d.solo5) b.push_back({lit(d.name5), 5});
      if (d.suitsolos)
        for (int s = 1; s <= 4; ++s) b.push_back({lit(suit(s)), s});
      if (d.fleischlos) b.push_back({lit("Fleischlos"), 7});
      menu(0, 0, b);
      return true;
    }
    case 66: {
      const typen::TSpieler& st = seatstack();
      int clubqueens = 0;
      for (int i = 1; i <= st.anz; ++i)
        if (st.slot[i].card.rank == typen::rQueen && st.slot[i].card.suit == typen::sClubs) ++clubqueens;
      const bool reservation = !d.plainrules || clubqueens >= 2 || d.canarmut || d.canschmeissen;
      Buttons b = {{keyed("f_skat_gesund"), 66}};
      if (reservation) b.push_back({keyed("f_skat_vorbehalt"), 84});
      if (d.canschweine) b.push_back({lit("Schwein"), 126});
      menu(0, 0, b);
      return true;
    }
    case 84: {
      // The solo first, unless no solo kind is allowed (no button may lead to a question
      // without buttons), then the Hochzeit of a seat with both queens of clubs.
      Buttons b;
      if (!d.plainrules) {
        if (d.soloduty)
          b.push_back(d.firstsolo ? std::make_pair(lit("Pflichtsolo"), 85) : std::make_pair(lit("Lustsolo"), 86));
        else
          b.push_back({lit("Solo"), 86});
      }
      if (d.wedding) b.push_back({lit("Hochzeit"), 87});
      Buttons extra;
      if (d.canarmut) extra.push_back({lit("Armut"), 118});
      if (d.canschmeissen) extra.push_back({lit("Schmeissen"), 119});
      // Passing after announced Schweine, when a solo could be played and the seat is not
      // forced into its compulsory solo.
      if (d.passingrule == 2 && d.passing && !d.plainrules && gs().akspieler != d.namedseat &&
          (!d.soloduty || !d.firstsolo || !d.secondflag))
        extra.push_back({lit("Passen"), 43});
      for (size_t k = 0; k < extra.size() && k < 2; ++k) b.push_back(extra[k]);
      menu(0, 0, b);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

bool menurow(int kind, const TDokMenu& d) { return doppelkopfrow(kind, d); }

}  // namespace doppelkopf

namespace central::menurows {
// The rows ask the rules about the seat on turn.
bool doppelkopf(int kind) { return ::doppelkopf::menurow(kind, ::doppelkopf::menuinfo(kind)); }
}  // namespace central::menurows
