#include "core/missinglinks.h"

#include <functional>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/gtool_seatnames.h"
#include "core/k12container.h"
#include "core/outside.h"
#include "core/setup.h"
#include "core/speechlink.h"

namespace central {

namespace {

using Found = std::vector<std::string>;

// Notes a slot by its full name when it is empty.
struct Need {
  Found& out;
  const char* prefix;
  void operator()(bool present, const char* slot) const {
    if (!present) out.push_back(std::string(prefix) + slot);
  }
};

// Every slot is a std::function of the same size: a struct that grows without its slot being
// listed below stops the build here.
constexpr size_t kslot = sizeof(std::function<void()>);
static_assert(sizeof(central::Links) == 2 * kslot + sizeof(void*), "gamelinks: list every slot of central::Links");
static_assert(sizeof(glu::Links) == 6 * kslot, "cardmovelinks: list every slot of glu::Links");
static_assert(sizeof(speech::Links) == 4 * kslot, "speechlinks: list every slot of speech::Links");
static_assert(sizeof(gtool::SeatNameLinks) == 1 * kslot, "seatnames: list every slot of gtool::SeatNameLinks");
static_assert(sizeof(SetupLinks) == 6 * kslot, "setup: list every slot of SetupLinks");
static_assert(sizeof(gtool::RandomLinks) == 4 * kslot, "randommove: list every slot of gtool::RandomLinks");
static_assert(sizeof(MeldLinks) == 8 * kslot, "melds: list every slot of MeldLinks");

// The interfaces of core/outside.h: each must be installed; its implementation answers every
// question (the compiler sees to that).
void interfaces(Found& out) {
  if (!installed<IForm>()) out.push_back("central::IForm");
  if (!installed<IOptions>()) out.push_back("central::IOptions");
  if (!installed<IView>()) out.push_back("central::IView");
  if (!installed<IChips>()) out.push_back("central::IChips");
  if (!installed<IRules>()) out.push_back("central::IRules");
  if (!installed<ITexts>()) out.push_back("central::ITexts");
  if (!installed<INet>()) out.push_back("central::INet");
  if (!installed<ISound>()) out.push_back("central::ISound");
}

void gamelinks(Found& out) {
  const central::Links& l = links();
  const Need need{out, "central::links()."};
  need(bool(l.moneytext), "moneytext");
  need(bool(l.pokerhstable), "pokerhstable");
}

void cardmovelinks(Found& out) {
  const glu::Links& l = glu::links();
  const Need need{out, "glu::links()."};
  need(bool(l.cardfaceup), "cardfaceup");
  need(bool(l.seatoffset), "seatoffset");
  need(bool(l.warcardflag), "warcardflag");
  need(bool(l.playerisout), "playerisout");
  need(bool(l.speedfactor), "speedfactor");
  need(bool(l.iswildcard), "iswildcard");
}

void speechlinks(Found& out) {
  const speech::Links& l = speech::links();
  const Need need{out, "speech::links()."};
  need(bool(l.spokenkey), "spokenkey");
  need(bool(l.trickwonbyseat1), "trickwonbyseat1");
  need(bool(l.pokerspeed), "pokerspeed");
  need(bool(l.blackjacktext), "blackjacktext");
}

void seatnames(Found& out) {
  const gtool::SeatNameLinks& l = gtool::seatnamelinks();
  const Need need{out, "gtool::seatnamelinks()."};
  need(bool(l.canastamarked), "canastamarked");
}

void setup(Found& out) {
  const SetupLinks& l = setuplinks();
  const Need need{out, "central::setuplinks()."};
  need(bool(l.tutorialnames), "tutorialnames");
  need(bool(l.handbuttons), "handbuttons");
  need(bool(l.createcardai), "createcardai");
  need(bool(l.tutorialforce), "tutorialforce");
  need(bool(l.resetchips), "resetchips");
  need(bool(l.blackjackdealer), "blackjackdealer");
}

void randommove(Found& out) {
  const gtool::RandomLinks& l = gtool::randomlinks();
  const Need need{out, "gtool::randomlinks()."};
  need(bool(l.heartspassing), "heartspassing");
  need(bool(l.canastacanclose), "canastacanclose");
  need(bool(l.canastaact), "canastaact");
  need(bool(l.oldmaidnext), "oldmaidnext");
}

void melds(Found& out) {
  const MeldLinks& l = meldlinks();
  const Need need{out, "central::meldlinks()."};
  need(bool(l.canmeld), "canmeld");
  need(bool(l.handpoints), "handpoints");
  need(bool(l.layoffonothers), "layoffonothers");
  need(bool(l.leavesdiscard), "leavesdiscard");
  need(bool(l.isvalidmeld), "isvalidmeld");
  need(bool(l.sameteam), "sameteam");
  need(bool(l.teammode), "teammode");
  need(bool(l.iscanastasideview), "iscanastasideview");
}
}  // namespace

std::vector<std::string> missinglinks() {
  Found out;
  interfaces(out);
  gamelinks(out);
  cardmovelinks(out);
  speechlinks(out);
  seatnames(out);
  setup(out);
  randommove(out);
  melds(out);
  return out;
}

}  // namespace central
