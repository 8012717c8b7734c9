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
}

void cardmovelinks(Found& out) {
  const glu::Links& l = glu::links();
  const Need need{out, "glu::links()."};
}

void speechlinks(Found& out) {
  const speech::Links& l = speech::links();
  const Need need{out, "speech::links()."};
}

void seatnames(Found& out) {
  const gtool::SeatNameLinks& l = gtool::seatnamelinks();
  const Need need{out, "gtool::seatnamelinks()."};
}

void setup(Found& out) {
  const SetupLinks& l = setuplinks();
  const Need need{out, "central::setuplinks()."};
}

void randommove(Found& out) {
  const gtool::RandomLinks& l = gtool::randomlinks();
  const Need need{out, "gtool::randomlinks()."};
}

void melds(Found& out) {
  const MeldLinks& l = meldlinks();
  const Need need{out, "central::meldlinks()."};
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
