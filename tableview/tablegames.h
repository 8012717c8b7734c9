#pragma once
// The table's geometry is hand-tuned per game: places, turns and arcs are fixed numbers per
// game, seat and view. This header is the one place where the table view tells the games
// apart; every other file of the table view asks these predicates and never compares game ids
// itself. Game-specific rules that live in a game's own unit are asked through the game
// record (central::currenthooks).
#include "core/central.h"

namespace glu::tablegame {

inline int id() { return central::cg.gameid; }

inline bool maumau() { return id() == central::gidmaumau; }
inline bool skat() { return id() == central::gidskat; }
inline bool schwimmen() { return id() == central::gidschwimmen; }
inline bool romme() { return id() == central::gidromme; }
inline bool ginrummy() { return romme() && central::cg.gs.romme.ginrummy != 0; }
inline bool canasta() { return id() == central::gidcanasta; }
inline bool doppelkopf() { return id() == central::giddoppelkopf; }
inline bool schafkopf() { return id() == central::gidschafkopf; }
inline bool schnapsen() { return id() == central::gidschnapsen; }
inline bool poker() { return id() == central::gidpoker; }
inline bool blackjack() { return id() == central::gidblackjack; }
inline bool jass() { return id() == central::gidjass; }
inline bool hearts() { return id() == central::gidhearts; }
inline bool war() { return id() == central::gidwar; }
inline bool gofish() { return id() == central::gidgofish; }
inline bool oldmaid() { return id() == central::gidoldmaid; }

// Doppelkopf and Schafkopf share their table.
inline bool dokoschafkopf() { return doppelkopf() || schafkopf(); }
// The meld games' seats sit further out: Rommé, Canasta, Poker.
inline bool meldgroup() { return romme() || canasta() || poker(); }
// The trick games whose seats turn further toward the centre.
inline bool trickgroup() { return dokoschafkopf() || jass() || hearts(); }
// Poker and Blackjack move chips instead of turning the table.
inline bool chipgame() { return poker() || blackjack(); }
// Games that lay the won tricks on piles 7..10 (15..18 in War and Go Fish).
inline bool wonpiles() {
  return dokoschafkopf() || schnapsen() || blackjack() || jass() || hearts() || war() || gofish();
}
// The first won-trick pile.
inline int firstwonpile() { return war() || gofish() ? 15 : 7; }
// Games whose trick cards keep the table height that the trick count gives.
inline bool tricktableheight() { return skat() || dokoschafkopf() || schnapsen() || blackjack() || jass() || hearts(); }
// Games whose won-trick piles and talon (stacks 7..11) are closed piles.
inline bool closedtrickpiles() { return dokoschafkopf() || jass() || hearts(); }

// The cards of the open trick so far (the trick engine's trick set).
inline int trickcount() {
  const auto& gs = central::cg.gs;
  auto before = [](int number) { return number > 1 ? number - 1 : 0; };
  switch (id()) {
    case central::gidschafkopf: return gs.schafkopf.trick.anz;
    case central::giddoppelkopf: return before(gs.doppelkopf.tricknumber);
    case central::gidjass: return before(gs.jass.tricknumber);
    case central::gidhearts: return before(gs.hearts.tricknumber);
    case central::gidskat: return central::skattrick ? central::skattrick->anz : 0;
    default: return 0;
  }
}

}  // namespace glu::tablegame
