// The action-menu rows of Old Maid.
#include "games/oldmaid/oldmaid_menu.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/menukit.h"
#include "core/netport.h"
#include "games/oldmaid/oldmaidblock.h"

namespace oldmaid {
namespace {

using namespace central;
using namespace central::menukit;

MenuLinks thelinks;

bool oldmaidrow(int kind) {
  switch (kind) {
    case 122:
      inputs(0, 1, 0);
      gs().situation = central::gameblock<central::TOldmaidBlock>(gs()).seatchoice ? 121 : 122;
      return true;
    case 123: {
      const int r = ask(thelinks.oldmaidpairrank);
      const std::string pair = thelinks.pairname ? thelinks.pairname(r) : std::string();
      menu(0, 0, {{"!" + linktext("f_oldmaid_ablegen", linktext("f_gofish_paircomplete", pair)), 123}});
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

MenuLinks& menulinks() { return thelinks; }

}  // namespace oldmaid

namespace central::menurows {
bool oldmaid(int kind) { return ::oldmaid::oldmaidrow(kind); }
}  // namespace central::menurows
