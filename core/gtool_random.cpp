// The random computer-player tools: the name of a new computer player and the random move
// (the fallback player of the simple games and the human's move when a network turn runs out).
#include <algorithm>
#include <array>

#include "core/central.h"
#include "core/outside.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/skat.h"
#include "platform/sys/errors.h"

namespace gtool {

namespace {

// Our own pool of first names: women first, then men.
constexpr std::array<const char*, namepoolsize> pool = {
    "Anni",   "Berta",   "Christl", "Dora",    "Elfriede", "Franzi",  "Gerti",  "Hedwig",  "Irmi",     "Josefa",
    "Kathi",  "Leni",    "Maria",   "Nanni",   "Olga",     "Paula",   "Resi",   "Sophie",  "Traudl",   "Ursula",
    "Vroni",  "Wally",   "Zenzi",   "Agathe",  "Burgi",    "Centa",   "Evi",    "Hanni",   "Liesl",    "Mare",
    "Alois",  "Beni",    "Clemens", "Done",    "Ferdl",    "Girgl",   "Hias",   "Ignaz",   "Jakl",     "Kaspar",
    "Lenz",   "Martl",   "Naz",     "Ossi",    "Pauli",    "Quirin",  "Rupert", "Sepp",    "Toni",     "Ulrich",
    "Vinzenz", "Wastl",  "Xaver",   "Zacharias", "Anderl", "Blasius", "Emmeran", "Florian", "Korbinian", "Leonhard",
};

using central::cg;

void post(int type, int res_i, int res_ii, const typen::THand* hand = nullptr, bool keeptimer = false) {
  cg().postmove(type, res_i, res_ii, hand, false, keeptimer);
}

void resetdrag() { central::form().resetdrag(); }

const central::TGameTraits& traits() { return central::currenthooks().traits; }

// Old Maid: the seat to draw from.
int oldmaidsource() {
  const int ak = cg().gs.akspieler;
  const int n = cg().players;
  const auto& choose = central::currenthooks().choosesseat;
  if (!(choose && choose())) {
    const auto& next = central::currenthooks().nextholder;
    return next ? next() : (ak % n) + 1;
  }
  int m = ((gamerandom().below(n - 1) + ak) % n) + 1;
  for (int guard = 0; guard < n && (glu::stacks()[m].anz == 0 || m == ak); ++guard) m = (m % n) + 1;
  return m;
}

// A card of stack m the rules allow; true when one was posted.
bool postcard(int m, bool timeout) {
  const auto& st = glu::stacks()[m];
  const int n = st.anz;
  const bool fromtop = traits().cardfirst;
  const int res_i = traits().drawsfromseat ? m : 0;
  for (int q = 0; q < n; ++q) {
    const int f = fromtop ? n - q : q + 1;
    if ((timeout || gamerandom().real() < double(f) / n * 0.5) && glu::cardallowed(st.slot[f])) {
      post(central::mtcard, res_i, f);
      return true;
    }
  }
  for (int f = 1; f <= n; ++f)
    if (glu::cardallowed(st.slot[f])) {
      post(central::mtcard, res_i, f);
      return true;
    }
  return false;
}

int randomplace(int stack) {
  sys::checkrange(stack, 1, typen::maxstacks, "stack of gtool.randommove");
  return gamerandom().below(glu::stacks()[stack].anz) + 1;
}

}  // namespace

std::string poolname(int i) {
  sys::checkrange(i, 0, namepoolsize - 1, "name pool index");
  return pool[size_t(i)];
}

void randomname(int seat, central::TSeatRecord& rec) {
  const bool female = central::sound().isfemalevoice(seat);
  rec.female = female ? 1 : 0;
  rec.name = poolname(gamerandom().below(30) + (female ? 0 : 30));
  if (traits().twovoices)
    rec.voice = int8_t((female ? 1 : 4) + gamerandom().below(2));
  else
    rec.voice = int8_t((female ? 1 : 3) + gamerandom().below(3));
}

void randommove(bool timeout) {
  auto& gs = cg().gs;
  if (timeout && traits().timeoutdropsdrag && gs.allowpick) resetdrag();

  // Hearts: pass the first three cards of the hand.
  const central::TGameHooks& record = central::currenthooks();
  if (record.traits.passesthree && gs.allowcard && record.passingnow && record.passingnow()) {
    auto& st = glu::stacks()[gs.akspieler];
    skat::stacktohand(st);
    typen::THand pass;
    for (int i = 1; i <= 3 && i <= st.hand.anz; ++i) {
      pass.k[++pass.anz] = st.hand.k[i];
      pass.k[pass.anz].tag = uint16_t(i);
    }
    post(central::mtselection, 0, 0, &pass);
    post(central::mtbutton, 0, heartspassbutton);
    return;
  }

  const bool card = gs.menuopen == 0 || gs.btncount < 1 ||
                    (gamerandom().real() <= 0.5 && !traits().nocardcoin) || (gs.allowcard && traits().cardfirst);
  if (card) {
    const int m = traits().drawsfromseat ? oldmaidsource() : gs.akspieler;
    if (gs.allowcard) {
      if (postcard(m, timeout)) return;
    } else if (traits().netrandompick && central::net().isnetgame() && gs.allowpick) {
      const int o = (gs.pickpile1 == -12 || gs.pickpile1 == -14) ? 11 : gs.pickpile1;
      resetdrag();
      post(central::mtpick, o, randomplace(o));
      return;
    }
    if (gs.allowpick && gs.pickpile1 >= 1) {
      post(central::mtpick, gs.pickpile1, randomplace(gs.pickpile1));
      return;
    }
  }
  if (gs.btncount < 1) return;
  const int last = std::min(gs.btncount, 8);
  if (!timeout) {
    post(central::mtbutton, 0, gs.btnvalue[gamerandom().below(last) + 1]);
    return;
  }
  const int sit = gs.situation;
  // A meld question is answered by the game's own stand-in: a random button there may be one
  // the rules refuse for as long as the player's lay-out stands.
  if (record.timeoutasks && record.timeoutasks(sit)) {
    resetdrag();
    if (record.timeoutact) record.timeoutact();
    return;
  }
  const auto& first = central::currenthooks().timeoutfirstbutton;
  if (first && first(sit)) {
    post(central::mtbutton, 0, gs.btnvalue[1]);
  } else if (traits().buttonplace) {
    post(central::mtbutton, last, gs.btnvalue[last]);
  } else {
    post(central::mtbutton, 0, gs.btnvalue[last]);
  }
}

}  // namespace gtool
