#include "shell/optionanswers.h"

#include "core/central.h"
#include "core/envparam.h"
#include "core/gamestate.h"
#include "framework/korvex.h"
#include "shell/glapp.h"
#include "shell/mitspieler.h"
#include "shell/unit1.h"

namespace corewiring {

namespace {

// The entry chosen in a selector of the display options (`fallback` without the form or the
// element).
int displaychoice(int32_t Unit1::Tglapp::*element, int fallback) {
  Unit1::Tglapp* f = Unit1::glapp;
  if (!f) return fallback;
  const int32_t d = f->di_anzeige, e = f->*element;
  return d > 0 && e > 0 && f->app.haselement(d, e) ? f->app.gettopindex(d, e) : fallback;
}

}  // namespace

// Not offered by this form yet: the computer never plays seat 1, no developer switch reaches
// the game, the deal keeps full-size cards, no German poker terms.
bool OptionAnswers::autoplay() { return false; }
bool OptionAnswers::developer() { return false; }
bool OptionAnswers::smallcards() { return false; }
bool OptionAnswers::germanpoker() { return false; }
int OptionAnswers::gamespeed() { return int(envparam().speed); }

// "Gegen Uhrzeigersinn" and "Alle auf einmal" are the second entries.
int OptionAnswers::seatorder() { return displaychoice(&Unit1::Tglapp::i_direction, 1) == 2 ? 1 : 0; }
int OptionAnswers::dealing() { return displaychoice(&Unit1::Tglapp::i_dealmode, 1) == 2 ? 1 : 0; }

// "Hilfshinweise automatisch zeigen".
bool OptionAnswers::inlinehelp() {
  const Unit1::Tglapp* f = Unit1::glapp;
  return f && f->app.haselement(f->di_anzeige, f->i_hints) && f->app.ischecked(f->di_anzeige, f->i_hints) != 0;
}

// The player's own name: the "Name" edit of the game's option dialog, where a blank name
// becomes "Spieler 1" (the edit shows it then).
std::string OptionAnswers::playername(int game) {
  Unit1::Tglapp* f = Unit1::glapp;
  if (!f || game < 0 || game >= 18 || size_t(game) >= f->i_name.size()) return central::cg().gs.seatrec[1].name;
  const int32_t d = f->di_spieloptionen[size_t(game)], e = f->i_name[size_t(game)];
  if (d <= 0 || e <= 0 || !f->app.haselement(d, e)) return central::cg().gs.seatrec[1].name;
  f->setPlayerName(d, e);
  return central::cg().name[1];
}

// The computer-player options choose names, voices and strengths at a new match.
int OptionAnswers::strength(int game) { return Unit1::glapp ? mitspieler::gamestrength(*Unit1::glapp, game) : 2; }
void OptionAnswers::choosevoice1() {
  if (Unit1::glapp) mitspieler::chooseownvoice(*Unit1::glapp);
}
void OptionAnswers::typedname(int seat, central::TSeatRecord& rec) {
  if (Unit1::glapp) rec = mitspieler::playername(*Unit1::glapp, rec, seat);
}
void OptionAnswers::optionvoice(int seat, central::TSeatRecord& rec) {
  if (Unit1::glapp) rec.voice = static_cast<int8_t>(mitspieler::choosevoice(*Unit1::glapp, rec.name, seat));
}
// Not wired in this form yet: the player's voice kind is not taken from the option dialog.
bool OptionAnswers::playerfemale(int) { return false; }
void OptionAnswers::setplayerfemale(bool) {}

// The table as the display options show it. Before the first load the record holds no speed
// yet: the table view's own then. The meld table keeps its full card size and the hidden
// tuning sliders stand in their middle: this form offers neither.
bool OptionAnswers::istopview() { return Unit1::istopview(); }
bool OptionAnswers::issideview() { return Unit1::issideview(); }
int OptionAnswers::cardsize() { return int(envparam().cardsize); }
int OptionAnswers::cardspeed() { return envparam().cardspeed > 0 ? int(envparam().cardspeed) : 18; }
int OptionAnswers::fade() { return int(envparam().fade); }
int OptionAnswers::meldcardsize() { return 3; }
int OptionAnswers::varx() { return 50; }
int OptionAnswers::vary() { return 50; }
int OptionAnswers::varz() { return 50; }

}  // namespace corewiring
