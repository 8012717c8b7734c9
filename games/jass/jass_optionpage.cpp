// The Jass page of the option dialog: the match by rounds and by a points target, Weis and
// Stöck with the order of crediting, and the modes without trumps; the rules read it at a
// new match.
#include "games/jass/jass_optionpage.h"

#include <iterator>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/outside.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "games/jass/jass.h"

namespace jass {

namespace {

// readoptions parses these texts, so a number must come first: "12 Runden" gives 12. An entry
// without a leading digit gives 99999, the value for no limit.
constexpr const char* roundsitems[] = {"1 Runde",   "2 Runden",  "3 Runden",   "6 Runden",   "9 Runden",  "10 Runden",
                                       "12 Runden", "15 Runden", "18 Runden",  "20 Runden",  "25 Runden", "30 Runden",
                                       "36 Runden", "50 Runden", "200 Runden", "Keine Grenze"};
constexpr const char* targetitems[] = {"500 Punkte",  "750 Punkte",  "1000 Punkte", "1500 Punkte", "2000 Punkte",
                                       "2500 Punkte", "3000 Punkte", "5000 Punkte", "Keine Grenze"};
// The position in this list, counted from 1, is what the block stores as scoringorder, so
// reordering the entries changes the rule that is chosen.
constexpr const char* orderitems[] = {"Stöck-Weis-Stich", "Stöck-Stich-Weis", "Stich-Stöck-Weis"};

template <size_t N>
std::vector<std::string> items(const char* const (&list)[N]) {
  // The two pointers cannot convert to strings, so the braces pick the vector's range constructor
  // and copy all N texts.
  return {list, list + N};
}

// An element number of 0 means the box was not built; it counts as unticked and the application is
// not asked.
bool ticked(korvex::TKVXApplication& app, int d, int32_t element) { return element > 0 && app.ischecked(d, element); }

}  // namespace

// One record in the world, shared by reference: optionpage stores the element numbers in it, and
// readoptions and optionschanged find the controls through it.
TOptionElements& optionelements() { return central::world().part<TOptionElements>(); }

void optionpage(central::TOptionPage& page) {
  using namespace central::optionrows;
  korvex::TKVXApplication& app = *page.app;
  TOptionElements& e = optionelements();
  // The preset: a match up to 1000 points, every rule on, Stöck-Weis-Stich.
  label(app, 60, 110, "Rundenzahl");
  e.rounds = selector(app, 250, 115, 170, items(roundsitems));
  label(app, 60, 145, "Spielen bis");
  e.target = selector(app, 250, 150, 170, items(targetitems));
  label(app, 60, 185, "Weis und Stöck");
  e.weis = check(app, 60, 210, "Mit Weisen ", 1);
  e.stoeck = check(app, 250, 210, "Mit Stöcken ", 1);
  e.orderlabel = label(app, 60, 250, "Reihenfolge bei Spielausgang");
  e.order = selector(app, 300, 255, 190, items(orderitems));
  label(app, 60, 290, "Spielrichtungen");
  e.obenabe = check(app, 60, 315, "Obenabe - Spiele erlaubt ", 1);
  e.undenufe = check(app, 60, 350, "Undenufe - Spiele erlaubt ", 1);
  e.slalom = check(app, 60, 385, "Slalom - Spiele erlaubt ", 1);
  page.resetbutton = page.button(340, 407, 220, 40, "Standardregeln");
  page.maketabs();
  // Selector positions count from 1, so the array's size, 16, picks the last entry. The presets
  // here depend on the order of the item lists.
  app.settopindex(page.dialog, e.rounds, int(std::size(roundsitems)));  // "Keine Grenze"
  app.settopindex(page.dialog, e.target, 3);                     // "1000 Punkte"
  app.settopindex(page.dialog, e.order, 1);
}

// Copies the page's state into the block. The first dealer is cleared even when the page cannot be
// read; the other fields then keep the values they had.
void readoptions() {
  central::TJassBlock& b = block();
  korvex::TKVXApplication* app = central::links().app;
  const int d = central::form().optiondialog(central::gidjass);
  const TOptionElements& e = optionelements();
  b.firstdealer = 0;
  if (!app || d <= 0 || !app->diags.valid(d) || e.rounds <= 0 || e.target <= 0) return;
  b.withweis = ticked(*app, d, e.weis) ? 1 : 0;
  b.withstoeck = ticked(*app, d, e.stoeck) ? 1 : 0;
  b.obenabe = ticked(*app, d, e.obenabe) ? 1 : 0;
  b.undenufe = ticked(*app, d, e.undenufe) ? 1 : 0;
  b.slalom = ticked(*app, d, e.slalom) ? 1 : 0;
  const int order = app->gettopindex(d, e.order);
  // A position outside 1 to 3, such as 0, falls back to the first order, keeping scoringorder
  // within the range the saved game accepts.
  b.scoringorder = order >= 1 && order <= 3 ? order : 1;
  b.roundlimit = leadingnumber(app->getitemtext(d, e.rounds));
  const int target = leadingnumber(app->getitemtext(d, e.target));
  // No limit is stored as 0, because targetreached and matchover take 0 as no points target. Left
  // at 99999 it would be a real target, and resultlist2 would print it.
  b.targetpoints = target == 99999 ? 0 : target;
}

// Rereads the whole page into the block first, then enables or greys the order selector and its
// label to match the Weis and Stöck boxes.
void optionschanged() {
  readoptions();
  korvex::TKVXApplication* app = central::links().app;
  const int d = central::form().optiondialog(central::gidjass);
  const TOptionElements& e = optionelements();
  if (!app || d <= 0 || !app->diags.valid(d) || e.order <= 0) return;
  // The order of crediting matters only with Weis or Stöck.
  const uint8_t on = ticked(*app, d, e.weis) || ticked(*app, d, e.stoeck) ? 1 : 0;
  app->setenabled(d, e.orderlabel, on);
  app->setenabled(d, e.order, on);
}

}  // namespace jass
