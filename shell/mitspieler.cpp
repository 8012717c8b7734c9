/*
 * Lays out the options page for the computer seats (name, strength, voice) and turns its choices
 * into the seat records a game is played with. The element numbers lie in the form's
 * playerelements: addownvoice must run first, as it notes the game, and buildpage then fills in
 * the dialog and the seats' fields. Until that has happened value() gives 0, and the choosing
 * functions fall back to a random voice and strength 2. updatenamefields and previewframe follow
 * the state of the built page; random picks draw from the game generator.
 */
#include "shell/mitspieler.h"

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/setup.h"
#include "framework/korvex.h"
#include "shell/glapp.h"
#include "shell/namecheck.h"
#include "shell/unit1.h"

namespace mitspieler {

using namespace korvex;

namespace {

int32_t selector(TKVXApplication& app, int32_t x, int32_t y, int32_t width, const std::vector<std::string>& items) {
  const int32_t e = app.addelement(et_selector, x, y, "HorList2", width, 20, 0.02f, 1.0f);
  for (const std::string& item : items) app.addstring(e, item, 0);
  return e;
}

void onpage(TKVXApplication& app, int32_t d, int32_t tabs, int32_t e, int16_t page) {
  app.element(d, e).page = page;
  app.attachchild(tabs, e);
}

// Seat 1 is the player's own and has its separate voice selector, so it is refused here.
bool validseat(int seat) { return seat >= 2 && seat <= 8; }

// Gives the chosen entry counted from 1, or 0 while the page or the selector does not exist;
// callers must treat 0 as no choice.
int value(Unit1::Tglapp& form, int32_t e) {
  const int32_t d = form.playerelements.dialog;
  if (d <= 0 || e <= 0 || !form.app.diags.valid(d) || e > form.app.dialog(d).count) return 0;
  return form.app.gettopindex(d, e);
}

}  // namespace

TElements& elements(Unit1::Tglapp& form) { return form.playerelements; }

// These counts and the order of voicelist() must change together: voicenumber, randomvoice and
// isfemalevoice all rely on the women coming first, straight after the random entry.
int femalevoicecount() { return 2; }
int malevoicecount() { return 2; }

std::vector<std::string> voicelist() {
  // The speakers of this edition's recorded voices: two women, then two men.
  return {"Zufällig", "Anna", "Vroni", "Sepp", "Hans"};
}

// Turns a list entry into the number of a voice folder: entries 2 and 3 give 1 and 2, entries 4
// and 5 give 4 and 5. The random entry 1 and anything outside the list give 0, which callers take
// as a request to draw.
int voicenumber(int entry) {
  if (entry < 2 || entry > femalevoicecount() + malevoicecount() + 1) return 0;
  const int v = entry - 1;
  return v > femalevoicecount() ? v + 1 : v;  // folder 3 is not recorded
}

// Draws from the same numbers voicenumber gives: 1 or 2 for a woman, 4 or 5 for a man.
int randomvoice(bool female) {
  const int r = gtool::gamerandom().below(female ? femalevoicecount() : malevoicecount());
  return female ? 1 + r : femalevoicecount() + 2 + r;
}

// Adds to the dialog selected at the moment. The result is the base height for the caller's
// further rows: unchanged for a game without a computer page, otherwise 20 less.
int32_t addownvoice(Unit1::Tglapp& form, int32_t x0, int32_t y0, int game) {
  if (!central::gamehooks(game).computerpage) return y0;
  TKVXApplication& app = form.app;
  form.playerelements.i_eigenestimme = selector(app, x0 + 110, y0 + 101, 165, voicelist());
  app.settopindex(app.seldialog, form.playerelements.i_eigenestimme, 1);
  const int32_t label = app.addelementdefault(et_textline, x0 - 20, y0 + 99, "Spielerstimme");
  // The dialog has no gender row: the voice chosen here (or the name, with "Zufällig") says
  // whether the player is a woman or a man.
  for (const int32_t e : {label, form.playerelements.i_eigenestimme})
    app.sethint(app.seldialog, e, app.gettext("f_hint_ownvoice"), 0);
  form.playerelements.i_computerspieler[static_cast<size_t>(game)] =
      app.addstyledelement(et_button, x0 + 30, y0 + 141, 200, 24, 8, "Computerspieler", "", 5, 20, 40, 45, 1.3f);
  form.playerelements.game = game;
  return y0 - 20;
}

void buildpage(Unit1::Tglapp& form, int32_t dialog, int32_t tabs) {
  const int game = form.playerelements.game;
  // Only the options dialog of the game noted by addownvoice gets the page; for any other dialog
  // nothing is added.
  if (game < 0 || form.di_spieloptionen[static_cast<size_t>(game)] != dialog) return;
  TKVXApplication& app = form.app;
  form.playerelements.dialog = dialog;
  for (const int32_t x : {50, 160, 280, 415, 435})
    onpage(app, dialog, tabs, app.addelementdefault(et_textline, x, 80, ""), kComputerPage);
  const char* const where[] = {"(Links)", "(Mitte)", "(Rechts)"};
  // Seats 2 to 4 get y 140, 230 and 320; each frame begins 32 above and is 90 high, so the frames
  // join without a gap (108 to 198, 198 to 288, 288 to 378).
  for (int seat = 2; seat <= 4; ++seat) {
    const int32_t y = 140 + 90 * (seat - 2);
    const auto s = static_cast<size_t>(seat);
    const int32_t frame = app.addelement(et_group, 50, y - 32, "", 540, 90, 0.0f, 1.0f);
    onpage(app, dialog, tabs, frame, kComputerPage);
    onpage(app, dialog, tabs,
           app.addelementdefault(et_textline, 50, y + 5,
                                 "Computer " + std::to_string(seat - 1) + ":\n\r" + where[seat - 2]),
           kComputerPage);
    // The box must be added directly before its name field: updatenamefields and playername find
    // it as the field's number less one.
    const int32_t random = app.addelementdefault(et_checkbox, 160, y + 32, "Zufällig");
    app.element(dialog, random).texture = -1;
    app.element(dialog, random).checked = 1;
    // The page is set by hand because the box hangs on the frame, while onpage would attach it to
    // the tabs.
    app.element(dialog, random).page = kComputerPage;
    app.attachchild(frame, random);
    // The name edit is listed under its box (the box turns it off) and shown by the page.
    form.playerelements.i_cpname[s] = app.addelement(et_textfield, 166, y, "Zufällig", 110, 0, 24.0f, 1.0f);
    app.addchild(random, form.playerelements.i_cpname[s]);
    onpage(app, dialog, tabs, form.playerelements.i_cpname[s], kComputerPage);
    app.element(dialog, form.playerelements.i_cpname[s]).enabled = 0;
    onpage(app, dialog, tabs, app.addelementdefault(et_textline, 280, y, "Spielstärke:"), kComputerPage);
    // The order counts: choosevoice takes entries 1 to 3 as the strength itself and 4 as a draw.
    // Unlike in the voice list, the random entry comes last.
    form.playerelements.i_cpstaerke[s] = selector(app, 370, y + 2, 165, {"Anfänger", "Normal", "Profi", "Zufällig"});
    app.settopindex(dialog, form.playerelements.i_cpstaerke[s], 2);
    onpage(app, dialog, tabs, form.playerelements.i_cpstaerke[s], kComputerPage);
    onpage(app, dialog, tabs, app.addelementdefault(et_textline, 304, y + 30, "Stimme:"), kComputerPage);
    form.playerelements.i_cpstimme[s] = selector(app, 370, y + 32, 165, voicelist());
    app.settopindex(dialog, form.playerelements.i_cpstimme[s], 1);
    onpage(app, dialog, tabs, form.playerelements.i_cpstimme[s], kComputerPage);
  }
}

// While a seat's box is ticked its field is locked and any typed name is replaced by "Zufällig".
// Unticking leaves that word in place, and playername does not accept it as a name.
void updatenamefields(Unit1::Tglapp& form, int32_t dialog) {
  if (form.playerelements.dialog == 0 || dialog != form.playerelements.dialog) return;
  TKVXApplication& app = form.app;
  for (int seat = 2; seat <= 8; ++seat) {
    const int32_t e = form.playerelements.i_cpname[static_cast<size_t>(seat)];
    // Skips seats without a field, and keeps the box's number e - 1 above 0.
    if (e <= 1) continue;
    if (app.ischecked(dialog, e - 1)) {
      if (app.getcaptionraw(dialog, e) != "Zufällig") app.setcaption(dialog, e, "Zufällig");
      app.setenabled(dialog, e, 0);
    } else {
      app.setenabled(dialog, e, 1);
    }
  }
}

// Returns true if the press turned the page. The back button leads to page 1 from the other pages;
// on page 1 it gives false, so the press is left to the caller.
bool pagebutton(Unit1::Tglapp& form, int32_t dialog, int32_t element) {
  const int g = form.getga(dialog);
  if (g < 0 || g > 17 || element <= 0) return false;
  const auto gi = static_cast<size_t>(g);
  const int32_t tabs = form.i_tabs[gi];
  if (tabs <= 0) return false;
  TKVXApplication& app = form.app;
  int page = 0;
  if (element == form.i_allgemein[gi]) page = 1;
  else if (element == form.i_regeln[gi]) page = 2;
  else if (element == form.i_extra[gi]) page = 3;
  else if (element == form.playerelements.i_computerspieler[gi]) page = kComputerPage;
  else if (element == form.i_zurueck[gi] && app.element(dialog, tabs).page != 1) page = 1;
  if (page == 0) return false;
  app.settabpage(dialog, tabs, page);
  return true;
}

// Plays a sample when the selection changed and the previous change is more than 300 ms old.
// Changes at 1000, 1200 and 1400 ms after a long pause sound only once, at 1000, because silent
// changes restart the wait too.
void previewvoice(Unit1::Tglapp& form, int seat, int n, bool active, uint64_t nowms, const PlayFn& play) {
  TPreview& preview = form.voicepreview;
  if (seat < 1 || seat > 10) return;
  const auto s = static_cast<size_t>(seat);
  const bool changed = n != preview.last[s];
  if (changed && nowms - preview.tick[s] > 300 && n > 0 && active && play) {
    const central::TGameHooks& hooks = central::currenthooks();
    const std::string& phrase = hooks.voicephrase;
    // With two voices of each sex the list skips folder 3, which is not recorded.
    const int folder = hooks.traits.twovoices && n > 2 ? n + 1 : n;
    play(std::to_string(folder) + "/" + phrase, seat);
  }
  // Must follow the test above, which needs the time of the previous change. The selection is
  // noted even if nothing played, so a change made while inactive is not played later.
  if (changed) preview.tick[s] = nowms;
  preview.last[s] = n;
}

void previewframe(Unit1::Tglapp& form, bool active, uint64_t nowms, const PlayFn& play) {
  if (form.playerelements.dialog == 0) return;
  // Less one, the random entry becomes 0 and a missing selector -1; neither plays.
  previewvoice(form, 1, value(form, form.playerelements.i_eigenestimme) - 1, active, nowms, play);
  for (int seat = 2; seat <= 4; ++seat) {
    const int32_t voice = form.playerelements.i_cpstimme[static_cast<size_t>(seat)];
    previewvoice(form, seat, value(form, voice) - 1, active, nowms, play);
  }
}

int choosevoice(Unit1::Tglapp& form, const std::string& name, int seat) {
  if (!validseat(seat)) return 0;
  const auto s = static_cast<size_t>(seat);
  int voice = 0;
  // Redraws while two seats share a voice. The limit is needed because fixed choices never change:
  // two seats both set to "Sepp" would repeat forever, and after ten tries the double voice stays.
  for (int attempt = 1; attempt <= 10; ++attempt) {
    const int v = value(form, form.playerelements.i_cpstimme[s]);
    voice = v >= 2 ? voicenumber(v) : 0;
    if (voice == 0) voice = randomvoice(Unit1::checkmaedel(name));
    if (!central::currenthooks().keepsstrength && seat <= 6) {
      const int st = value(form, form.playerelements.i_cpstaerke[s]);
      // A random strength is drawn anew on each attempt; the last draw counts.
      int strength = st == 4 ? 1 + gtool::gamerandom().below(3) : st;
      if (strength < 1 || strength > 3) strength = 2;
      central::cg().gs.seatopt[seat][central::optstrength] = strength;
    }
    // Stored before the check, since voicesrepeat compares the records.
    if (seat <= 6) central::cg().gs.seatrec[seat].voice = static_cast<int8_t>(voice);
    if (!voicesrepeat()) break;
  }
  return voice;
}

// Returns the record unchanged unless a name was really typed: no network game, a computer seat in
// play, its box unticked and the text neither empty nor "Zufällig". The sex is then worked out
// anew from the name.
central::TSeatRecord playername(Unit1::Tglapp& form, const central::TSeatRecord& rec, int seat) {
  central::TSeatRecord out = rec;
  if (Unit1::isnetgame() || !validseat(seat) || seat > glu::playercount()) return out;
  const int32_t d = form.playerelements.dialog;
  const int32_t e = form.playerelements.i_cpname[static_cast<size_t>(seat)];
  if (d <= 0 || e <= 1) return out;
  const std::string typed = form.app.getcaptionraw(d, e);
  if (!form.app.ischecked(d, e - 1) && typed != "Zufällig" && !typed.empty()) {
    out.name = typed.substr(0, 255);
    out.female = Unit1::checkmaedel(out.name) ? 1 : 0;
  }
  return out;
}

void chooseownvoice(Unit1::Tglapp& form) {
  if (Unit1::isnetgame()) return;  // the network part chooses the voices of a network game
  const int g = central::cg().gs.menugame;
  const int32_t d = g >= 0 && g < 18 ? form.di_spieloptionen[static_cast<size_t>(g)] : 0;
  const int32_t ne = g >= 0 && g < 18 ? form.i_name[static_cast<size_t>(g)] : 0;
  const std::string name = d > 0 && ne > 0 ? form.app.getcaptionraw(d, ne) : std::string();
  int voice = 0;
  for (int attempt = 1; attempt <= 10; ++attempt) {
    const int v = value(form, form.playerelements.i_eigenestimme);
    voice = v >= 2 ? voicenumber(v) : 0;
    if (voice == 0) voice = randomvoice(Unit1::checkmaedel(name));
    central::cg().gs.seatrec[1].voice = static_cast<int8_t>(voice);
    if (!voicesrepeat()) break;
  }
  // Set after the loop, so that it matches the voice finally kept in the seat record.
  central::cg().voice[1] = voice;
}

// Entries 2 and 3 are women, 4 and 5 men. With the random entry, no selector or seat 1 the answer
// is drawn, so each such call advances the game generator and two calls can differ.
bool isfemalevoice(Unit1::Tglapp& form, int seat) {
  if (validseat(seat) && seat <= glu::playercount()) {
    const int v = value(form, form.playerelements.i_cpstimme[static_cast<size_t>(seat)]);
    if (v > 1) return v <= femalevoicecount() + 1;
  }
  return gtool::gamerandom().below(2) == 1;
}

bool voicesrepeat() {
  // Voices are recorded for seats up to 6 only, so the comparison ends there. A voice of 0 never
  // counts as a repeat.
  const int pc = std::min<int>(glu::playercount(), 6);
  for (int i = 1; i <= pc; ++i)
    for (int j = i + 1; j <= pc; ++j)
      if (central::cg().gs.seatrec[i].voice > 0 && central::cg().gs.seatrec[i].voice == central::cg().gs.seatrec[j].voice)
        return true;
  return false;
}

// Gives 1 to 3 from the game's own selector, and 2 where that is missing or out of range. A game
// with a computer page gives 0, which is no level: there the strength is chosen seat by seat.
int gamestrength(Unit1::Tglapp& form, int game) {
  if (game < 0 || game >= 18) return 2;
  if (central::gamehooks(game).computerpage) return 0;
  if (size_t(game) >= form.i_schwierigkeit.size()) return 2;
  const int32_t d = form.di_spieloptionen[size_t(game)], e = form.i_schwierigkeit[size_t(game)];
  if (d <= 0 || e <= 0 || !form.app.haselement(d, e)) return 2;
  const int level = form.app.gettopindex(d, e);
  return level >= 1 && level <= 3 ? level : 2;
}

}  // namespace mitspieler
