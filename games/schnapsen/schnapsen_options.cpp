// The option dialogs of Schnapsen and Sechsundsechzig: the Bummerl of a match, the game points
// of a Bummerl, closing the talon and exchanging the trump card. The rules read them at a new
// match (readoptions).
#include "core/central.h"
#include "core/optionpage.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "games/schnapsen/schnapsen.h"

namespace schnapsen {

using namespace central::optionrows;

namespace {

// The elements of each variant's dialog live in the world with the game's other parts.
struct TOptionDialogs {
  TOptionElements schnapsen, sechsundsechzig;
};

void makepage(central::TOptionPage& page, bool sixtysix) {
  korvex::TKVXApplication& app = *page.app;
  const int32_t d = page.dialog;
  page.resetbutton = page.button(340, 407, 220, 40, "Standardregeln");
  label(app, 35, 255, "Bummerl/Partie");
  const int32_t bummerl =
      selector(app, 185, 260, 150,
               {"1 Bummerl", "2 Bummerl", "3 Bummerl", "6 Bummerl", "9 Bummerl", "10 Bummerl", "12 Bummerl",
                "15 Bummerl", "18 Bummerl", "20 Bummerl", "25 Bummerl", "30 Bummerl", "36 Bummerl", "50 Bummerl",
                "100 Bummerl", "Keine Grenze"});
  label(app, 10, 290, "Punkte/Bummerl");
  const int32_t points = selector(app, 185, 295, 150, {"7 Punkte", "11 Punkte"});
  const int32_t closing = check(app, 90, 150, "Sperren des Talons (Zudrehen) erlaubt ", 1);
  const int32_t exchange =
      check(app, 90, 190,
            sixtysix ? "Tauschen der Atout-Karte (Trumpfkarte) mit Atout-Neun erlaubt  "
                     : "Tauschen der Atout-Karte (Trumpfkarte) mit Atout-Bube erlaubt  ",
            1);
  app.settopindex(d, bummerl, 3);
  app.settopindex(d, points, 1);
  page.maketabs();
  TOptionElements& e = optionelements(sixtysix);
  e = {d, bummerl, points, closing, exchange};
}

}  // namespace

TOptionElements& optionelements(bool sixtysix) {
  TOptionDialogs& dialogs = central::world().part<TOptionDialogs>();
  return sixtysix ? dialogs.sechsundsechzig : dialogs.schnapsen;
}

void optionpage(central::TOptionPage& page) { makepage(page, false); }
void optionpage66(central::TOptionPage& page) { makepage(page, true); }

}  // namespace schnapsen
