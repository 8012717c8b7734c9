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
static_assert(sizeof(central::Links) == 5 * kslot + sizeof(void*), "gamelinks: list every slot of central::Links");
static_assert(sizeof(glu::Links) == 12 * kslot, "cardmovelinks: list every slot of glu::Links");
static_assert(sizeof(speech::Links) == 33 * kslot, "speechlinks: list every slot of speech::Links");
static_assert(sizeof(gtool::SeatNameLinks) == 5 * kslot, "seatnames: list every slot of gtool::SeatNameLinks");
static_assert(sizeof(SetupLinks) == 9 * kslot, "setup: list every slot of SetupLinks");
static_assert(sizeof(gtool::RandomLinks) == 5 * kslot, "randommove: list every slot of gtool::RandomLinks");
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
}

void gamelinks(Found& out) {
  const central::Links& l = links();
  const Need need{out, "central::links()."};
  need(bool(l.isnetgame), "isnetgame");
  need(bool(l.moneytext), "moneytext");
  need(bool(l.lasttrickalpha), "lasttrickalpha");
  need(bool(l.showlasttrick), "showlasttrick");
  need(bool(l.pokerhstable), "pokerhstable");
}

void cardmovelinks(Found& out) {
  const glu::Links& l = glu::links();
  const Need need{out, "glu::links()."};
  need(bool(l.placetrickcard), "placetrickcard");
  need(bool(l.layoutstack), "layoutstack");
  need(bool(l.showhandopen), "showhandopen");
  need(bool(l.cardspeed), "cardspeed");
  need(bool(l.istopview), "istopview");
  need(bool(l.playevent), "playevent");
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
  need(bool(l.gameid), "gameid");
  need(bool(l.players), "players");
  need(bool(l.voice), "voice");
  need(bool(l.akspieler), "akspieler");
  need(bool(l.roundvalue), "roundvalue");
  need(bool(l.tutorial), "tutorial");
  need(bool(l.narrating), "narrating");
  need(bool(l.seatdropped), "seatdropped");
  need(bool(l.cardplace), "cardplace");
  need(bool(l.spokenkey), "spokenkey");
  need(bool(l.trickwonbyseat1), "trickwonbyseat1");
  need(bool(l.pokerspeed), "pokerspeed");
  need(bool(l.blackjacktext), "blackjacktext");
  need(bool(l.speechoption), "speechoption");
  need(bool(l.commentsoption), "commentsoption");
  need(bool(l.messagetime), "messagetime");
  need(bool(l.voicelevel), "voicelevel");
  need(bool(l.effectslevel), "effectslevel");
  need(bool(l.musiclevel), "musiclevel");
  need(bool(l.musicchoice), "musicchoice");
  need(bool(l.fastrun), "fastrun");
  need(bool(l.quitting), "quitting");
  need(bool(l.windowactive), "windowactive");
  need(bool(l.now), "now");
  need(bool(l.bubbledialog), "bubbledialog");
  need(bool(l.bubbleelement), "bubbleelement");
  need(bool(l.setcaption), "setcaption");
  need(bool(l.setvisible), "setvisible");
  need(bool(l.message), "message");
  need(bool(l.showmessage), "showmessage");
  need(bool(l.askyesno), "askyesno");
  need(bool(l.closemain), "closemain");
  need(bool(l.random), "random");
}


void seatnames(Found& out) {
  const gtool::SeatNameLinks& l = gtool::seatnamelinks();
  const Need need{out, "gtool::seatnamelinks()."};
  need(bool(l.canastamarked), "canastamarked");
  need(bool(l.seatdropped), "seatdropped");
  need(bool(l.transformtoseat), "transformtoseat");
  need(bool(l.draw3dtext), "draw3dtext");
  need(bool(l.scaleview), "scaleview");
}

void setup(Found& out) {
  const SetupLinks& l = setuplinks();
  const Need need{out, "central::setuplinks()."};
  need(bool(l.tutorialnames), "tutorialnames");
  need(bool(l.handbuttons), "handbuttons");
  need(bool(l.layouttable), "layouttable");
  need(bool(l.openhandplace), "openhandplace");
  need(bool(l.createcardai), "createcardai");
  need(bool(l.tutorialforce), "tutorialforce");
  need(bool(l.resetchips), "resetchips");
  need(bool(l.blackjackdealer), "blackjackdealer");
  need(bool(l.clearcomments), "clearcomments");
}


void randommove(Found& out) {
  const gtool::RandomLinks& l = gtool::randomlinks();
  const Need need{out, "gtool::randomlinks()."};
  need(bool(l.isfemalevoice), "isfemalevoice");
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
