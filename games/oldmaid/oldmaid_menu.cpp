// The action-menu rows of Old Maid.
#include "games/oldmaid/oldmaid_menu.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool_cardnames.h"
#include "core/menukit.h"
#include "core/netport.h"
#include "games/oldmaid/oldmaidblock.h"

namespace oldmaid {
namespace {

using namespace central;
using namespace central::menukit;

bool oldmaidrow(int kind, const TOldmaidMenu& m) {
  switch (kind) {
    case 122:
      inputs(0, 1, 0);
      // With the free seat choice the situation reads 121, otherwise 122; the question itself
      // stays 122 in both cases.
      gs().situation = central::gameblock<central::TOldmaidBlock>(gs()).seatchoice ? 121 : 122;
      return true;
    case 123: {
      const std::string& pair = m.pairname;
      menu(0, 0, {{"!" + linktext("f_oldmaid_ablegen", linktext("f_gofish_paircomplete", pair)), 123}});
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

bool menurow(int kind, const TOldmaidMenu& m) { return oldmaidrow(kind, m); }

}  // namespace oldmaid

namespace central::menurows {
// The rows read the pair being laid from the game's block.
bool oldmaid(int kind) {
  const int rank = central::cgblock<central::TOldmaidBlock>().pairrank;
  // The rank is 0 while no pair has been found, for example when a card is to be drawn. The range
  // check keeps such a value from indexing the name table, and the row then gets an empty name.
  const std::string name = rank >= 1 && rank <= 14 ? gtool::ranknames[4][rank] : std::string();
  return ::oldmaid::menurow(kind, {rank, name});
}
}  // namespace central::menurows
