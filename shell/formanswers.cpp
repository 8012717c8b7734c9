// The main form's answers about its dialogs, its panels and the seat names.
#include "core/gtool_seatnames.h"
#include "core/ingamepanel.h"
#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "shell/coreanswers.h"
#include "shell/glapp.h"
#include "shell/unit1.h"

namespace corewiring {

namespace {

Unit1::Tglapp* mainform() { return Unit1::glapp; }

}  // namespace

// The dialogs the game object fills: the first panel carries the menu button, each game has
// its option dialog, and the game whose record asks for it has the rules copy.
int FormAnswers::menubuttondialog() { return mainform() ? int(mainform()->di_firstpanel) : 0; }
int FormAnswers::optiondialog(int game) {
  const Unit1::Tglapp* f = mainform();
  if (!f || game < 0 || game >= int(f->di_spieloptionen.size())) return 0;
  return f->di_spieloptionen[size_t(game)];
}
int FormAnswers::rulescopy(int game) {
  const Unit1::Tglapp* f = mainform();
  return f && game == f->rulescopygame ? int(f->di_spieloptionen_dk2) : 0;
}

int FormAnswers::optionsubdialog(int n) {
  const Unit1::Tglapp* f = mainform();
  if (!f) return 0;
  return n == 1 ? int(f->di_kontra) : n == 2 ? int(f->di_bockramsch) : n == 3 ? int(f->di_umgeld) : 0;
}

// Not built in this form yet: no developer display, the highscore dialog is not rebuilt, and
// a deal leaves the table dialog, the seat names, the help arrow, the menu buttons and the
// frame counter as they are.
void FormAnswers::debuglabel(int, const std::string&) {}
void FormAnswers::debugrepaint() {}
void FormAnswers::refreshhighscores() {}
void FormAnswers::showtabledialog() {}
void FormAnswers::hideseatnames() {}
void FormAnswers::hidehelparrow() {}
void FormAnswers::enableactionbuttons() {}
void FormAnswers::placemenubutton(int, int, int) {}
void FormAnswers::hidemenudialog() {}
void FormAnswers::resetslowframes() {}

// A deal applies the card size of the display options and the table environment.
void FormAnswers::setksize() {
  if (mainform()) mainform()->setksize();
}
void FormAnswers::reloadenvironment() {
  if (mainform() && mainform()->built()) mainform()->loadenv(false, false);
}

// The situation help opens the hint page at once when the display option "Hilfshinweise
// automatisch zeigen" is checked, else it offers the help button of the first panel.
void FormAnswers::openinlinehelp() {
  if (mainform()) mainform()->showinnerhelp();
}
void FormAnswers::hideinlinehelp() {
  if (Unit1::Tglapp* f = mainform()) f->hidehint();
}
void FormAnswers::showhelpbutton(bool show) {
  const Unit1::Tglapp* f = mainform();
  if (f && app_.haselement(f->di_firstpanel, f->i_helpbtn)) app_.setvisible(f->di_firstpanel, f->i_helpbtn, show ? 1 : 0);
}

// Not built in this form yet: a random move leaves the card drag as it is.
void FormAnswers::resetdrag() {}

// The seat names: a seat's plate element is its name label, the seat under the pointer the
// table's hit test of the plates, and the name button keeps every name shown. No tutorial
// target in this edition.
int FormAnswers::labelelement(int seat) { return seat >= 1 && seat <= 10 ? int(central::panelids().seatplate[seat]) : 0; }
int FormAnswers::nameswitch() { return mainform() ? int(mainform()->nameswitch) : 0; }
int FormAnswers::seatatmouse() { return gtool::seatatmouse(false); }
int FormAnswers::tutorialseat() { return 0; }

// The table view: the chat texts are not laid on the table by this form; the framework's clock
// (the system's, or the one a test runs frame by frame, so that the cards fly by the frames a
// test steps and not by how fast its machine draws them) and the framework's measured frame
// rate; the hand spots go through the in-game panel's table dialog.
int FormAnswers::chatcount() { return 0; }
uint64_t FormAnswers::now() { return korvex::clock::now(); }
float FormAnswers::framerate() { return app_.appinfo.rate; }
bool FormAnswers::showhandspot(int, bool) { return false; }

}  // namespace corewiring
