// The option dialogs of the games, the Skat rule dialogs and the display options. Each is
// made at its place of the construction order, titled and styled; the elements of each
// family are added by its builder here.
#include "framework/korvex.h"
#include "shell/glapp.h"

namespace Unit1 {

using namespace korvex;

void Tglapp::makeskatextras() {
  di_kontra = largedialog("Kontra");
  di_bockramsch = largedialog("Bock und Ramsch");
  di_umgeld = largedialog("Um Geld spielen");
}

void Tglapp::makeoptiondialog(int game) {
  di_spieloptionen[static_cast<size_t>(game)] = largedialog(gamenames[static_cast<size_t>(game)]);
}

void Tglapp::makeanzeige() { di_anzeige = largedialog("Anzeige"); }

}  // namespace Unit1
