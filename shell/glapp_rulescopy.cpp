// The rules copy: a second copy of the Doppelkopf option dialog in which a network game's
// rules are shown one page at a time (and changed by the acting host), reset to the shipped
// presets, and given the lobby server's per-option codes; and the preset number that every
// program of a network game works out alike.
#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/netport.h"
#include "framework/korvex.h"
#include "games/doppelkopf/doppelkopf.h"
#include "net/netlobbycodes.h"
#include "platform/sys/files.h"
#include "shell/glapp.h"

namespace Unit1 {

using namespace korvex;

namespace {

constexpr int kTitle = 1;        // element 1: the dialog's title label
constexpr int kStartButton = 2;  // element 2 of an option dialog: "Starten"
constexpr int kServerOffset = 100;  // element n is the server's option n + 100

// The preset file of the copied option dialog: "_def.dco" (rules page) or "_def2.dco"
// ("Extra" page).
std::string presetfile(const Tglapp& form, int page) {
  const int32_t d = form.di_spieloptionen[size_t(form.rulescopygame)];
  return sys::data_folder() + "settings/di_" + std::to_string(d) + (page == 3 ? "_def2.dco" : "_def.dco");
}

bool hascopy(const Tglapp& form) {
  return form.rulescopygame >= 0 && form.rulescopygame < int(form.di_spieloptionen.size()) &&
         form.app.diags.valid(form.di_spieloptionen_dk2);
}

void loadpreset(Tglapp& form, int page) {
  form.app.loaddco(form.di_spieloptionen_dk2, presetfile(form, page), page);
}

void hidenow(TKVXApplication& app, int32_t d, int32_t e) {
  if (e > 0 && app.haselement(d, e)) app.setvisibleinstant(d, e, 0);
}

}  // namespace

int serveroption(const std::string& text, char kind, int option) {
  // The codes are read as the network dialog reads them: a letter, the option's number and,
  // for "i" and "f", one digit after "=".
  if (kind == 'b') return NetGameInterface::serverblocksoption(text, option) ? 1 : 0;
  if (kind == 'i') return NetGameInterface::serverinitialvalue(text, option);
  if (kind == 'f') return NetGameInterface::serverfixedvalue(text, option);
  return -1;
}

bool isdoppelkopf(const Tglapp& form) { return form.rulescopygame >= 0 && central::cg().gameid == form.rulescopygame; }

void applyservervalue(TKVXApplication& app, int32_t dialog, int value, int32_t element) {
  if (!app.haselement(dialog, element)) return;
  switch (app.element(dialog, element).type) {
    case et_checkbox: app.setchecked(dialog, element, value == 1 ? 1 : 0); break;
    case et_selector: app.settopindex(dialog, element, value); break;
    case et_textfield: app.setcaption(dialog, element, std::to_string(value)); break;
    default: break;
  }
}

void applyserveroptions(Tglapp& form, bool initial) {
  if (!central::isnetgame() || !hascopy(form)) return;
  TKVXApplication& app = form.app;
  const int32_t d = form.di_spieloptionen_dk2;
  const std::string& codes = form.serveroptions;
  for (int32_t n = 1; n <= app.dialog(d).count; ++n) {
    const int option = n + kServerOffset;
    const int first = serveroption(codes, 'i', option);
    const int forced = serveroption(codes, 'f', option);
    if (initial && first != -1) applyservervalue(app, d, first, n);
    if (forced != -1) applyservervalue(app, d, forced, n);
    if (serveroption(codes, 'b', option) == 1) app.setvisibleinstant(d, n, 0);
  }
}

void layoutrulescopy(Tglapp& form, int page, bool title) {
  if (!hascopy(form)) return;
  TKVXApplication& app = form.app;
  const int32_t d = form.di_spieloptionen_dk2;
  const auto g = size_t(form.rulescopygame);
  TKVXDialog& dlg = app.dialog(d);
  // The first time only (the start button still shows): everything below the title moves up.
  if (app.haselement(d, kStartButton) && dlg.element(kStartButton).visible) {
    for (int32_t e = kStartButton; e <= dlg.count; ++e) {
      const int up = e == form.i_tabs[g] ? 18 : e == form.i_zurueck[g] ? 10 : 25;
      dlg.element(e).y = to16(dlg.element(e).y - up, "element y");
    }
  }
  for (const int32_t e : {kStartButton, form.i_allgemein[g], form.i_regeln[g], form.i_extra[g]}) hidenow(app, d, e);
  // "Zurück" in the middle, the title near the top.
  if (const int32_t back = form.i_zurueck[g]; back > 0 && app.haselement(d, back)) {
    TKVXElement& b = dlg.element(back);
    b.x = to16(dlg.w / 2 - b.width / 2, "element x");
    if (b.refx != 0) b.refx = (dlg.refw != 0 ? dlg.refw : dlg.w) / 2 - b.width / 2;
  }
  if (app.haselement(d, kTitle)) dlg.element(kTitle).y = 30;
  if (title && (page == 2 || page == 3)) app.setcaption(d, kTitle, page == 2 ? "Regeln" : "Extra");
  // Only the acting host changes the rules; the others see them.
  if (const int32_t tabs = form.i_tabs[g]; tabs > 0 && app.haselement(d, tabs)) {
    const bool host = central::isnetgame() && central::netport() && central::netport()->isactinghost();
    app.setenabled(d, tabs, host ? 1 : 0);
    app.setenabledtree(d, tabs, host ? 1 : 0);
  }
}

void Tglapp::doko_neuRegelCheck(int action) {
  if (!hascopy(*this)) return;
  const int32_t d = di_spieloptionen_dk2;
  const auto g = size_t(rulescopygame);
  switch (action) {
    case 0:
      loadpreset(*this, 2);
      loadpreset(*this, 3);
      layoutrulescopy(*this, 0, false);
      return;
    case 1: preparenetdialog(); return;
    case 3:
    case 4: {
      const int page = action == 3 ? 2 : 3;
      if (i_tabs[g] > 0) app.settabpage(d, i_tabs[g], page);
      layoutrulescopy(*this, page, true);
      const central::TGameHooks& hooks = central::gamehooks(rulescopygame);
      if (hooks.optionschanged) hooks.optionschanged(0, 0);
      applyserveroptions(*this, false);
      app.opendialog(d);
      return;
    }
    case 5: applyserveroptions(*this, true); return;
    case 12:
    case 13: layoutrulescopy(*this, action == 12 ? 2 : 3, false); return;
    default: break;
  }
  const int32_t element = action - 100;
  if (element <= 0) return;
  if (element == i_zurueck[g]) {
    app.closedialog(d);
  } else if (element == i_standardregeln[g]) {
    loadpreset(*this, 2);
    layoutrulescopy(*this, 2, true);
  } else if (element == i_standardregeln2[g]) {
    loadpreset(*this, 3);
    layoutrulescopy(*this, 3, true);
  }
}

void Tglapp::preparenetdialog() {
  const int32_t d = di_netzwerkspiel;
  if (!app.diags.valid(d)) return;
  const bool doko = isdoppelkopf(*this);
  if (doko) {
    // The room's own rule rows give way to the two buttons of the rules copy.
    for (int row = 4; row <= 9; ++row) {
      const int32_t label = i_netregelzeile[size_t(row)];
      if (label <= 0) continue;
      for (int32_t e = label; e < label + 5; ++e)
        if (row != 5 || e != label) hidenow(app, d, e);
      if (row == 5 && app.haselement(d, label)) {
        app.setcaption(d, label, "Weitere Einstellungsmöglichkeiten:");
        app.setenabled(d, label, 1);
      }
    }
  }
  for (const int32_t e : {i_netregeln, i_netextra}) {
    if (e <= 0 || !app.haselement(d, e)) continue;
    if (doko) app.setvisible(d, e, 1);
    else app.setvisibleinstant(d, e, 0);
  }
  applyserveroptions(*this, false);
}

int Tglapp::doko_neuRegelRnd() const { return doppelkopf::netpresetnumber(); }

void Tglapp::rulescopyevent(int32_t element) {
  if (!hascopy(*this) || !isdoppelkopf(*this)) return;
  const auto g = size_t(rulescopygame);
  // "Zurück" and the two reset buttons act through the rules check and do nothing else; any
  // other element has changed its own state, and the game relabels what depends on it.
  if (element > 0 && (element == i_zurueck[g] || element == i_standardregeln[g] || element == i_standardregeln2[g])) {
    doko_neuRegelCheck(element + 100);
    return;
  }
  const central::TGameHooks& hooks = central::gamehooks(rulescopygame);
  if (hooks.optionschanged) hooks.optionschanged(element, 0);
}

}  // namespace Unit1
