#include "shell/linkanswers.h"

#include "core/central.h"
#include "core/envparam.h"
#include "core/soundcontainer.h"
#include "core/netport.h"
#include "framework/korvex.h"
#include "net/netz.h"
#include "platform/sys/clock.h"
#include "platform/window.h"
#include "shell/glapp.h"
#include "shell/mitspieler.h"
#include "shell/tutorial.h"
#include "shell/unit1.h"

namespace corewiring {

// The network object's flags; before it is made and after it is dropped no session runs.
bool NetAnswers::hosting() { return NetzInterface::netz() && NetzInterface::netz()->hosting(); }
bool NetAnswers::connected() { return NetzInterface::netz() && NetzInterface::netz()->client(); }
bool NetAnswers::ended() { return NetzInterface::netz() && NetzInterface::netz()->ended(); }
// Leaving a network game: the server closes (its clients lose the host); a client leaves
// without the lost-connection message.
void NetAnswers::closeserver() {
  if (NetzInterface::TNetz* n = NetzInterface::netz(); n && n->hosting()) n->closeserver();
}
void NetAnswers::closeclient() {
  if (NetzInterface::TNetz* n = NetzInterface::netz(); n && n->client()) {
    n->quietclose = true;
    n->closeclient();
  }
}
bool NetAnswers::seatdropped(int seat) {
  return central::isnetgame() && central::netport()->isseatdropped(seat, false, false);
}

std::string NetAnswers::text(const std::string& key) { return app_.gettext(key); }
void NetAnswers::messagebox(const std::string& title, const std::string& text) {
  app_.messagebox(text, title, korvex::mb_ok);
}
// The game room takes the network events.
void NetAnswers::netevent(int event, const std::string& text) {
  if (Unit1::glapp && Unit1::glapp->built()) Unit1::glapp->netevent(event, text);
}
int32_t NetAnswers::framecounter() { return app_.framecounter; }
bool NetAnswers::shorttimers() { return false; }
bool NetAnswers::ingame() { return central::screenmode() == 1; }
// The result list's continue button of a network game was pressed: the deferred turn times
// keep coming until the next game starts.
bool NetAnswers::continuepressed() { return Unit1::glapp && Unit1::glapp->netcontinuepressed; }
uint64_t NetAnswers::now() { return sys::ticks(); }
int32_t NetAnswers::showmessage(int32_t n, const std::string& a1) { return app_.showmessage(n, a1); }
int32_t NetAnswers::showreport(int32_t n, const std::string& a1, const std::string& a2) {
  return app_.showmessage(n, a1, a2);
}
void NetAnswers::openhelp(const std::string& topic) {
  Unit1::Tglapp* f = Unit1::glapp;
  if (!f || !f->built() || !app_.diags.valid(f->di_hilfe)) return;
  f->buildhelp(topic);
  app_.opendialog(f->di_hilfe);
}
// The frame rate's line shows, and with it the network's status in figures.
bool NetAnswers::statusshown() { return app_.appopt.showfps != 0; }
// The plates' network states from the network object's slot of the seat's player.
central::INet::TSeatNet NetAnswers::seatnet(int seat) {
  TSeatNet out;
  NetzInterface::TNetz* n = NetzInterface::netz();
  if (!n || !central::isnetgame()) return out;
  const int player = n->seattoplayer(seat);
  if (player < 1 || player > 8) return out;
  const NetzInterface::tNetPeerSlot& s = n->slot(player);
  out.connected = s.state == 1 || s.state == 2;
  out.readystate = player == n->ownplayer() ? n->ownsync : s.syncvalue;
  out.ready = out.readystate == 1;
  out.takenover = n->isseattakenover(seat);
  // Seat 1's turn shows on its plate only while its own turn time runs.
  out.ownturn = seat == 1 && n->ownturntimed();
  return out;
}
double NetAnswers::turnleft() {
  NetzInterface::TNetz* n = NetzInterface::netz();
  return n && n->turntimerrunning() ? n->turntimeleft() : -1;
}
bool NetAnswers::waitingforothers() { return Unit1::glapp && Unit1::glapp->netcontinuepressed; }
// The message panel ("Messagetext" and its "Weiter") once the dialogs are built.
int NetAnswers::messagedialog() { return Unit1::glapp && Unit1::glapp->built() ? int(Unit1::glapp->di_message) : 0; }
int NetAnswers::messagetext() { return Unit1::glapp && Unit1::glapp->built() ? int(Unit1::glapp->i_messagetext) : 0; }

// Every card sound plays in the middle: the table view gives no stereo place.
bool SoundAnswers::cardplace(int, int, double&, double&) { return false; }
// The display options' speech, comments and bubble time (the main form's links of them).
bool SoundAnswers::narrating() { return tutorial::narrating(); }
int SoundAnswers::speechoption() { return int(envparam().speech); }
int SoundAnswers::commentsoption() { return int(envparam().comments); }
int SoundAnswers::messagetime() { return int(envparam().longdelay); }
int SoundAnswers::voicelevel() { return app_.appopt.voicelevel; }
int SoundAnswers::effectslevel() { return app_.appopt.soundlevel; }
int SoundAnswers::musiclevel() { return app_.appopt.musiclevel; }
int SoundAnswers::musicchoice() { return app_.appopt.musictitle; }
// A computer seat's voice from its selector of the game options once the dialogs are built
// (a free choice draws from the game generator); before that, no seat speaks as a woman.
bool SoundAnswers::isfemalevoice(int seat) {
  return Unit1::glapp && Unit1::glapp->built() && mitspieler::isfemalevoice(*Unit1::glapp, seat);
}
bool SoundAnswers::fastrun() { return app_.fastrunswitch(); }
bool SoundAnswers::quitting() { return app_.quitting(); }
bool SoundAnswers::windowactive() { return app_.isactive() && !platform::window_minimized(); }
// A seat's speech bubble is the second picture element of its seat on the table panel; the
// table view draws its caption over the seat's plate while it is shown.
int SoundAnswers::bubbledialog() { return Unit1::glapp ? int(Unit1::glapp->di_ipanel) : 0; }
int SoundAnswers::bubbleelement(int seat) {
  return Unit1::glapp && seat >= 0 && seat <= 10 ? int(Unit1::glapp->i_seatpic2[size_t(seat)]) : 0;
}
void SoundAnswers::setcaption(int dialog, int element, const std::string& text) {
  if (app_.haselement(dialog, element)) app_.setcaption(dialog, element, text);
}
void SoundAnswers::setvisible(int dialog, int element, bool visible) {
  if (app_.haselement(dialog, element)) app_.setvisible(dialog, element, visible ? 1 : 0);
}
void SoundAnswers::message(const std::string& text) { app_.messagebox(text, "", korvex::mb_ok); }
void SoundAnswers::showmessage(int id, const std::string& arg) { app_.showmessage(id, arg); }
bool SoundAnswers::askyesno(const std::string& title, const std::string& text) {
  return app_.messagebox(text, title, korvex::mb_yesno) == 6;  // Yes
}
void SoundAnswers::closemain() { app_.requestquit(); }
void SoundAnswers::playevent(int code, int stack, int slot) {
  if (central::soundcontainer()) central::soundcontainer()->playevent(code, stack, slot);
}
// A new deal forgets in which round each seat last remarked.
void SoundAnswers::clearcomments() {
  if (central::soundcontainer()) central::soundcontainer()->clearcomments();
}

}  // namespace corewiring
