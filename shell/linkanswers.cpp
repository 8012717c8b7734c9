#include "shell/linkanswers.h"

#include "core/central.h"
#include "core/netport.h"
#include "framework/korvex.h"
#include "net/netz.h"
#include "platform/sys/clock.h"

namespace corewiring {

// The network object's flags; before it is made and after it is dropped no session runs.
bool NetAnswers::hosting() { return NetzInterface::netz() && NetzInterface::netz()->hosting(); }
bool NetAnswers::connected() { return NetzInterface::netz() && NetzInterface::netz()->client(); }
bool NetAnswers::ended() { return NetzInterface::netz() && NetzInterface::netz()->ended(); }
// The connection code is not in this build: no server socket or client connection to close.
void NetAnswers::closeserver() {}
void NetAnswers::closeclient() {}
bool NetAnswers::seatdropped(int seat) {
  return central::isnetgame() && central::netport->isseatdropped(seat, false, false);
}

std::string NetAnswers::text(const std::string& key) { return app_.gettext(key); }
void NetAnswers::messagebox(const std::string& title, const std::string& text) {
  app_.messagebox(text, title, korvex::mb_ok);
}
// The network dialogs that take the network events are not in this build.
void NetAnswers::netevent(int, const std::string&) {}
int32_t NetAnswers::framecounter() { return app_.framecounter; }
bool NetAnswers::shorttimers() { return false; }
bool NetAnswers::ingame() { return central::screenmode == 1; }
bool NetAnswers::continuepressed() { return false; }
uint64_t NetAnswers::now() { return sys::ticks(); }

}  // namespace corewiring
