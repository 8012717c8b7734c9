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
static_assert(sizeof(central::Links) == 12 * kslot + sizeof(void*), "gamelinks: list every slot of central::Links");
static_assert(sizeof(glu::Links) == 6 * kslot, "cardmovelinks: list every slot of glu::Links");
static_assert(sizeof(speech::Links) == 29 * kslot, "speechlinks: list every slot of speech::Links");
static_assert(sizeof(gtool::SeatNameLinks) == 9 * kslot, "seatnames: list every slot of gtool::SeatNameLinks");
static_assert(sizeof(SetupLinks) == 27 * kslot, "setup: list every slot of SetupLinks");
static_assert(sizeof(gtool::RandomLinks) == 2 * kslot, "randommove: list every slot of gtool::RandomLinks");
static_assert(sizeof(MeldLinks) == 3 * kslot, "melds: list every slot of MeldLinks");

// The interfaces of core/outside.h: each must be installed; its implementation answers every
// question (the compiler sees to that).
void interfaces(Found& out) {
  if (!installed<IForm>()) out.push_back("central::IForm");
  if (!installed<IView>()) out.push_back("central::IView");
  if (!installed<IChips>()) out.push_back("central::IChips");
  if (!installed<IRules>()) out.push_back("central::IRules");
  if (!installed<ITexts>()) out.push_back("central::ITexts");
}

void gamelinks(Found& out) {
  const central::Links& l = links();
  const Need need{out, "central::links()."};
  need(bool(l.isnetgame), "isnetgame");
  need(bool(l.autoplay), "autoplay");
  need(bool(l.developer), "developer");
  need(bool(l.debuglabel), "debuglabel");
  need(bool(l.debugrepaint), "debugrepaint");
  need(bool(l.gamespeed), "gamespeed");
  need(bool(l.menubuttondialog), "menubuttondialog");
  need(bool(l.optiondialog), "optiondialog");
  need(bool(l.rulescopy), "rulescopy");
  need(bool(l.lasttrickalpha), "lasttrickalpha");
  need(bool(l.showlasttrick), "showlasttrick");
  need(bool(l.refreshhighscores), "refreshhighscores");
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
  need(bool(l.labelelement), "labelelement");
  need(bool(l.nameswitch), "nameswitch");
  need(bool(l.sideview), "sideview");
  need(bool(l.seatatmouse), "seatatmouse");
  need(bool(l.tutorialseat), "tutorialseat");
  need(bool(l.seatdropped), "seatdropped");
  need(bool(l.transformtoseat), "transformtoseat");
  need(bool(l.draw3dtext), "draw3dtext");
  need(bool(l.scaleview), "scaleview");
}

void setup(Found& out) {
  const SetupLinks& l = setuplinks();
  const Need need{out, "central::setuplinks()."};
  need(bool(l.playerfemale), "playerfemale");
  need(bool(l.setplayerfemale), "setplayerfemale");
  need(bool(l.choosevoice1), "choosevoice1");
  need(bool(l.typedname), "typedname");
  need(bool(l.optionvoice), "optionvoice");
  need(bool(l.seatorder), "seatorder");
  need(bool(l.dealing), "dealing");
  need(bool(l.cardsize), "cardsize");
  need(bool(l.inlinehelp), "inlinehelp");
  need(bool(l.germanpoker), "germanpoker");
  need(bool(l.playername), "playername");
  need(bool(l.strength), "strength");
  need(bool(l.showtabledialog), "showtabledialog");
  need(bool(l.hideseatnames), "hideseatnames");
  need(bool(l.hidehelparrow), "hidehelparrow");
  need(bool(l.enableactionbuttons), "enableactionbuttons");
  need(bool(l.placemenubutton), "placemenubutton");
  need(bool(l.hidemenudialog), "hidemenudialog");
  need(bool(l.layouttable), "layouttable");
  need(bool(l.openhandplace), "openhandplace");
  need(bool(l.resetslowframes), "resetslowframes");
  need(bool(l.setksize), "setksize");
  need(bool(l.reloadenvironment), "reloadenvironment");
  need(bool(l.clearcomments), "clearcomments");
  need(bool(l.openinlinehelp), "openinlinehelp");
  need(bool(l.hideinlinehelp), "hideinlinehelp");
  need(bool(l.showhelpbutton), "showhelpbutton");
}


void randommove(Found& out) {
  const gtool::RandomLinks& l = gtool::randomlinks();
  const Need need{out, "gtool::randomlinks()."};
  need(bool(l.isfemalevoice), "isfemalevoice");
  need(bool(l.resetdrag), "resetdrag");
}



void melds(Found& out) {
  const MeldLinks& l = meldlinks();
  const Need need{out, "central::meldlinks()."};
  need(bool(l.issideview), "issideview");
  need(bool(l.cardsize), "cardsize");
  need(bool(l.setksize), "setksize");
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
