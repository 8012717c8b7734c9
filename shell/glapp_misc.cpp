// The remaining dialogs: the help browser, saving and loading, the result list that every
// game fills at the end of a game, the credits, the last-trick view, the message panel and
// the two developer panels.
#include "framework/korvex.h"
#include "shell/appshare_ui.h"
#include "shell/glapp.h"

namespace Unit1 {

using namespace korvex;

namespace {

int32_t button(TKVXApplication& app, int32_t x, int32_t y, int32_t width, int32_t height, const std::string& caption,
               float value = 0.02f) {
  return app.addelement(et_label, x, y, caption, width, height, value, 1.0f);
}

int32_t label(TKVXApplication& app, int32_t x, int32_t y, const std::string& caption) {
  return app.addelementdefault(et_textline, x, y, caption);
}

// A list of two text columns ("highlight") whose data text names the text language.
int32_t textlist(TKVXApplication& app, int32_t d, int32_t x, int32_t y, int32_t width, int32_t height) {
  const int32_t e = app.addelement(et_multilist, x, y, "highlight", width, height, 1.0f, 1.0f);
  app.setdatatext(d, e, "de");
  return e;
}

void setpage(TKVXApplication& app, int32_t d, int32_t e, int16_t page) { app.element(d, e).page = page; }

}  // namespace

void Tglapp::makehilfe() {
  di_hilfe = app.createstddialog(1, "Hilfe");
  const int32_t d = di_hilfe;
  TKVXDialog& dlg = app.dialog(d);
  dlg.x = 25;
  dlg.y = 7;
  dlg.w = 747;
  dlg.h = 543;
  app.settitlestyle(d, 10, "Hilfe", 1.8f, dlg.shadow);
  app.element(d, 1).y = 5;

  menubuttonat(305, 478, 196, 45, "Zurück");
  i_hilfethemen = static_cast<int16_t>(app.addelement(et_textline, 199, 22, "Hilfethemen", -1, -1, 0.0f, 1.4f));
  app.element(d, i_hilfethemen).style = 31;
  i_suchen = static_cast<int16_t>(app.addelement(et_textline, 529, 22, "Suchen", -1, -1, 0.0f, 1.4f));
  app.element(d, i_suchen).style = 31;
  i_contentlist = app.addelement(et_listbox, 75, 58, "Contentliste", 280, 160, 4.0f, 1.0f);
  i_searchterm = app.addelement(et_textfield, 425, 98, "", 210, 0, 28.0f, 1.0f);
  setpage(app, d, i_searchterm, 1);
  i_searchstart = button(app, 425, 143, 165, 35, "Suche starten", 0.05f);
  setpage(app, d, i_searchstart, 1);
  i_newsearch = button(app, 550, 55, 120, 35, "Neue Suche", 0.05f);
  setpage(app, d, i_newsearch, 2);
  // "Suchen" is from now on the number of "Suchbegriff:", and "Ergebnisse:" the one after.
  i_suchen = static_cast<int16_t>(label(app, 412, 63, "Suchbegriff:"));
  setpage(app, d, i_suchen, 1);
  setpage(app, d, label(app, 412, 58, "Ergebnisse:"), 2);
  i_searchlist = app.addelement(et_listbox, 425, 93, "Searchliste", 220, 125, 4.0f, 1.0f);
  setpage(app, d, i_searchlist, 2);
  i_helptabs1 = app.addelement(et_tabs, 60, 52, "Inhalt/Suche", 330, 140, 275.0f, 1.0f);
  i_helptabs2 = app.addelement(et_tabs, 410, 52, "Inhalt/Suche", 280, 140, 375.0f, 1.0f);
  app.element(d, i_helptabs2).rows = 0;
  for (const int32_t child : {i_searchlist, i_searchterm, i_searchstart, i_newsearch, static_cast<int32_t>(i_suchen),
                              static_cast<int32_t>(i_suchen) + 1})
    app.attachchild(i_helptabs2, child);
  app.settabpage(d, i_helptabs2, 1);
  i_helptext1 = textlist(app, d, 62, 240, 623, 250);
  i_helptext2 = textlist(app, d, 62, 50, 623, 430);
  // The whole-page text replaces the topic view while a topic is read; it starts hidden.
  app.setvisible(d, i_helptext2, 0);
  const TKVXElement& full = app.element(d, i_helptext2);
  for (int i = 1; i <= full.childcount; ++i) app.setvisible(d, full.child(i), 0);
}

void Tglapp::makesaveload() {
  di_speichern = app.createstddialog(3, "Speichern");
  const int32_t s = di_speichern;
  menubutton(6, "Zurück");
  i_savelist = app.addelement(et_listbox, 30, 50, "Dateiname", 214, 175, 0.0f, 1.0f);
  app.addelement(et_textline, 16, 203, "Name", 180, -1, 128.0f, 1.0f);
  i_savename = app.addelement(et_textfield, 81, 208, "Spiel", 183, 0, 24.0f, 1.0f);
  i_saveok = menubutton(4, "OK");
  i_savedelete = menubutton(5, "Löschen");
  (void)s;

  di_laden = app.createstddialog(3, "Spiel laden");
  menubutton(6, "Zurück");
  i_loadlist = app.addelement(et_listbox, 30, 50, "Dateiname", 214, 210, 0.0f, 1.0f);
  i_loadok = menubutton(4, "OK");
  i_loaddelete = menubutton(5, "Löschen");
}

void Tglapp::makespielliste() {
  di_spielliste = largedialog("Spielliste");
  const int32_t d = di_spielliste;
  // Opening a dialog below it closes the dialogs above only down to this one.
  app.dialog(d).keepopen = 1;
  // Its game list places its arrows apart (the framework asks before making them).
  app.gamelistdialog = d;
  i_resultweiter = menubuttonat(242, 440, 196, 45, "Weiter");
  i_resultlist = app.addelement(et_multilist, 20, 100, "Spielliste", 650, 225, 8.0f, 1.0f);
  for (int row = 1; row <= 80; ++row) app.addstring(i_resultlist, "Nr. " + std::to_string(row), 0);
  i_resulttotals = app.addelement(et_multilist, 20, 325, "Spielliste", 650, 60, 8.0f, 1.0f);
  i_resultline = app.addelement(et_textline, 16, 399, "", 600, 28, 0.0f, 1.0f);
  i_extraline = app.addelement(et_textline, 16, 419, "", 600, 28, 0.0f, 1.0f);
}

void Tglapp::makecredits() {
  // Titled like the other large dialogs: the text scrolls below the title.
  di_credits = app.createstddialog(1, "Mitwirkende");
  const int32_t d = di_credits;
  TKVXDialog& dlg = app.dialog(d);
  dlg.x = to16(dlg.x + 50, "dialog x");
  dlg.w = to16(dlg.w - 100, "dialog width");
  menubuttonat(182, 445, 196, 45, "Zurück");
  // The scrolling text lies between the title and the row of logos.
  i_credits = app.addelement(et_scrolltext, 100, 40, "Credits", 350, 340, 5.0f, 1.0f);
  appshare::buildcredits(app, d, i_credits, 274);
  struct Logo {
    int32_t x, y, width, height;
    int32_t texture;
  };
  const Logo logos[] = {{110, 393, 100, 45, textures.logos[2]},
                        {210, 385, 130, 62, textures.logos[0]},
                        {370, 390, 85, 52, textures.logos[1]}};
  for (size_t i = 0; i < 3; ++i) {
    const Logo& l = logos[i];
    i_logo[i] = app.addstyledelement(et_button, l.x, l.y, l.width, l.height, 9, " ", "", 0, 0, 0, 0, 1.0f);
    TKVXElement& el = app.element(d, i_logo[i]);
    el.step = 0.006f;
    el.width = l.width;
    el.height = l.height;
    app.settexture(d, i_logo[i], l.texture);
    // A logo whose picture is not there is not shown.
    if (l.texture < 0) app.setvisible(d, i_logo[i], 0);
  }
  app.settitlestyle(d, 10, "Mitwirkende", 1.8f, dlg.shadow);
}

void Tglapp::makeletzterstich() {
  di_letzterstich = app.createdialog(158, 95, 484, 450, 0, "Letzter Stich", 1, 0, "", 1.9f);
  const int32_t d = di_letzterstich;
  // The title stands inside the panel: its letters begin below the upper rim once the
  // elements of the large dialogs have moved down for their titles (ziehrunter).
  app.element(d, 1).y = -6;
  i_lasttrickclose = app.addsizedelement(et_button, 438, -19, 39, 39, 0, "");
  app.settexture(d, i_lasttrickclose, kCloseCell);
}

void Tglapp::makemessage() {
  di_message = app.createdialog(100, 420, 600, 190, 1, " ", 1, 10, "", 1.5f);
  const int32_t d = di_message;
  app.element(d, 1).x = 270;
  app.element(d, 1).y = -12;
  i_messagetext = app.addelement(et_textline, 10, 23, "Messagetext", 78, 2, 0.0f, 1.0f);
  i_messageweiter = menubuttonat(260, 135, 196, 45, "Weiter");
}

void Tglapp::makeinfopanel() {
  // Tall enough for the info read-out's lines (a trick game's counts take eight of them).
  di_infopanel = app.createdialog(10, 10, 500, 290, 0, "#infopanel", 0, 10, "", 1.0f);
  label(app, 6, 6, "");
  label(app, 6, 26, "Selcard: 0");
  label(app, 6, 46, "Getcard: 0");
  label(app, 6, 66, "aStatus: 0");
  label(app, 6, 86, "Info: 0");
  struct B {
    const char* caption;
    int32_t x, y, width;
  };
  const B buttons[] = {{"Grafikoptionen", 240, 5, 140}, {"ResetHighscore", 240, 35, 140}, {"Konsistenz", 390, 5, 100},
                       {"Cheat", 390, 35, 100},         {"X", 240, 65, 140},               {"Save", 390, 65, 100},
                       {"+", 240, 92, 30},              {"-", 280, 92, 30},                {"+", 340, 92, 30},
                       {"-", 380, 92, 30},              {"TimerStart", 240, 120, 100},     {"TimerStop", 350, 120, 100},
                       {"Testfall1", 240, 150, 100},    {"Testfall2", 350, 150, 100}};
  for (const B& b : buttons) button(app, b.x, b.y, b.width, 24, b.caption);
  // The status line below the read-outs, inside the panel.
  i_sbstring = label(app, 6, 262, "SBSTRING");
}

void Tglapp::makeclusterpanel() {
  di_clusterpanel = app.createdialog(5, 500, 155, 106, 0, "#clusterpanel", 0, 10, "", 2.0f);
  i_cluster[1] = label(app, 0, 4, "-");
  i_cluster[2] = label(app, 0, 24, ".in:");
  i_cluster[3] = label(app, 50, 24, ".brain:");
  struct B {
    const char* caption;
    int32_t x, y, width;
  };
  // A gap between the neighbours, so that the layout's rounding never lays one on the other.
  const B buttons[] = {{"!on", 10, 52, 35},  {"!off", 50, 52, 35},  {"!reset", 100, 52, 47},
                       {"!pon", 10, 80, 35}, {"!poff", 50, 80, 35}, {"!save", 100, 80, 47}};
  int n = 3;
  for (const B& b : buttons) i_cluster[static_cast<size_t>(++n)] = button(app, b.x, b.y, b.width, 22, b.caption);
}

}  // namespace Unit1
