// The framework's own dialogs, built by the constructor before the application builds any:
// the error and the message dialog (dialogs 1 and 2), the first panel (3), the hint box,
// the overlay with the window handles and the frame rate, the settings dialog and the
// graphics and sound dialog. Their numbers and the numbers of the elements the framework
// reads are kept in appopt.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "framework/korvex.h"
#include "framework/kvxfwoptions.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"

#ifndef ROVI_VERSION
#define ROVI_VERSION "0"
#endif

namespace korvex {

namespace {

// The program file's name without its folder.
std::string programname() {
  std::string program = sys::program_path();
  const auto slash = program.rfind('/');
  if (slash != std::string::npos) program.erase(0, slash + 1);
  return program;
}

bool isattachtype(uint8_t type) { return type == et_textline || type == et_textfield || type == et_selector; }

// A button of style 8 at scale 1.3, as wide as its caption makes it (the hit test measures
// it again once the fonts are there).
int32_t captionbutton(TKVXApplication& app, int32_t x, int32_t y, int32_t width, const std::string& caption) {
  const int32_t e = app.addsizedelement(et_button, x, y, width, 40, 8, caption);
  TKVXElement& el = app.element(app.seldialog, e);
  el.scale = 1.3f;
  el.width = static_cast<int32_t>(std::nearbyint(app.textwidth(caption, false) * 11.5 * el.scale + 83)) +
             (!caption.empty() && caption[0] == '!' ? 40 : 0);
  return e;
}

}  // namespace

std::string windowsizetext(const TResEntry& e) {
  const double ratio = static_cast<double>(e.width) / std::max(e.height, 1);
  char text[48];
  if (std::fabs(ratio - 1.6) <= 0.01)
    std::snprintf(text, sizeof text, "%d x %d (16:10)", e.width, e.height);
  else if (std::fabs(ratio - 16.0 / 9.0) <= 0.01)
    std::snprintf(text, sizeof text, "%d x %d (16:9)", e.width, e.height);
  else
    std::snprintf(text, sizeof text, "%d x %d", e.width, e.height);
  return text;
}

// An element joins a tab control's page. It keeps a parent it has already (the radio
// buttons their group, the display lists their boxes), so that the page takes it without
// changing what enables it.
int32_t TKVXApplication::tabattach(int32_t tabs, int32_t e, int32_t page) {
  addchild(tabs, e);
  TKVXElement& el = element(seldialog, e);
  if (el.parent == 0) el.parent = static_cast<int16_t>(tabs);
  el.page = to16(page, "page");
  return e;
}

// The last n text lines, text fields and selectors of the selected dialog join the page.
void TKVXApplication::attachlast(int32_t tabs, int32_t n, int32_t page) {
  const TKVXDialog& dlg = dialog(seldialog);
  std::vector<int32_t> taken;
  for (int32_t e = dlg.count; e >= 1 && static_cast<int32_t>(taken.size()) < n; --e)
    if (isattachtype(dlg.element(e).type)) taken.push_back(e);
  for (auto it = taken.rbegin(); it != taken.rend(); ++it) tabattach(tabs, *it, page);
}

void TKVXApplication::builderrordialogs() {
  const std::string program = programname();
  errordialog = createdialog(100, 200, 600, 190, 1, gettext("f_errorin") + " " + program, 1, 0, "", 1.0f);
  errortext = addelement(et_textline, 20, 45, gettext("f_unknownerror"), 47, 2, 0.0f, 1.0f);
  errorok = addelement(et_label, 240, 140, "!OK", 120, 32, 0.0f, 1.0f);

  msgdialog = createdialog(100, 200, 600, 190, 1, program, 1, 10, "", 1.8f);
  msgtext = addelement(et_textline, 20, 60, "Messagetext", 77, 2, 0.0f, 1.0f);
  msgcentre = 0;
}

void TKVXApplication::buildframeworkdialogs() {
  appopt.di_firstpanel = createdialog(0, 0, 0, 0, 0, "#firstpanel", 0, 0, "", 0.0f);

  appopt.di_hint = createdialog(4, 6, 680, 160, 0, "", 0, 0, "", 1.0f);
  hinttextelement = addelement(et_textline, 4, 2, "Hilfetext", 80, 2, 0.0f, 1.0f);

  // The overlay: close (disabled; the close box lies beyond the view), minimise, move and
  // resize handles, the frame rate and the information line.
  appopt.di_overlay = createdialog(0, 0, 0, 0, 0, "", 0, 0, "", 1.0f);
  const int32_t closebox = addsizedelement(et_button, 850, 3, 0, 0, 3, "");
  setenabled(appopt.di_overlay, closebox, 0);
  addsizedelement(et_button, 768, 45, 0, 0, 6, "");
  addsizedelement(et_button, 768, 87, 0, 0, 4, "");
  addsizedelement(et_button, 768, 565, 0, 0, 5, "");
  appopt.i_fpslabel = addelementdefault(et_textline, 692, 29, "FPS:0");
  appopt.i_infolabel = addelement(et_textline, 2, 2, "", -1, -1, 0.0f, 0.7f);
  setvisible(appopt.di_overlay, appopt.i_fpslabel, 0);
  setvisible(appopt.di_overlay, appopt.i_infolabel, 0);
  setdialogvisible(appopt.di_overlay, 1);

  buildsettingsdialog();
  buildgraphicsdialog();
  setdefaultchoices();
  curdialog = appopt.di_kvxopt;
}

void TKVXApplication::buildsettingsdialog() {
  TKVXOptions& o = appopt;
  o.di_kvxopt = createdialog(50, 50, 700, 500, 1, "Korvex - Einstellungen", 1, 0, "", 1.0f);
  const auto label = [&](int32_t x, int32_t y, const std::string& caption) {
    return addelementdefault(et_textline, x, y, caption);
  };
  const auto edit = [&](int32_t x, int32_t y, int32_t width, int32_t kind, float length, const std::string& text) {
    return addelement(et_textfield, x, y, text, width, kind, length, 1.0f);
  };
  const auto selector = [&](int32_t x, int32_t y, const std::vector<std::string>& items) {
    const int32_t e = addelement(et_selector, x, y, "HorList2", 150, 20, 0.02f, 1.0f);
    for (const std::string& item : items) addstring(e, item, 0);
    return e;
  };

  // Places keep every row inside its frame and every frame inside the panel's rim: the tab
  // page ends above the folder row, the groups of the right column lie one above the other
  // with the version lines below them, and the seven rows of the GL group fit its frame.
  o.i_o_tabs = addelement(et_tabs, 10, 80, "Schrift/Border", 290, 220, 220.0f, 1.0f);
  const int32_t tabs = o.i_o_tabs;
  label(10, 90, "Font (Charwidth):");
  label(10, 120, "Schrift (normal) RGBA:");
  label(10, 150, "Schrift (fokus) RGBA:");
  label(10, 180, "Schrift (disabled) RGBA:");
  attachlast(tabs, 4, 1);
  label(10, 90, "Border 1 (oben) RGBA:");
  label(10, 120, "Border 2 (def) RGBA:");
  attachlast(tabs, 2, 2);
  label(10, 325, "Korvex-Ordner:");
  label(10, 210, "Schriftabstand %:");
  attachlast(tabs, 1, 1);

  o.i_o_fontname = edit(160, 95, 120, 0, 128.0f, kDefaultFontName);
  for (int i = 0; i < 3; ++i) o.i_o_textcolour[i] = edit(200, 125 + 30 * i, 89, 1, 8.0f, "99999999");
  attachlast(tabs, 4, 1);
  o.i_o_bordercolour[0] = edit(200, 95, 89, 1, 8.0f, "00354570");
  o.i_o_bordercolour[1] = edit(200, 125, 89, 1, 8.0f, "00003380");
  attachlast(tabs, 2, 2);
  o.i_o_folder = edit(160, 330, 120, 0, 128.0f, "data/korvex/");
  o.i_o_spacing = edit(160, 215, 80, 1, 3.0f, "100");
  attachlast(tabs, 1, 1);

  addelement(et_group, 10, 365, "Infos", 290, 110, 0.0f, 1.0f);
  label(25, 400, "FPS:");
  label(120, 400, "Auflösung:");
  label(120, 428, "Position:");
  o.i_o_width = label(210, 400, "640");
  o.i_o_height = label(250, 400, "480");
  o.i_o_posleft = label(210, 428, "");
  o.i_o_postop = label(250, 428, "");
  label(532, 430, std::string("Version ") + ROVI_VERSION);
  label(532, 448, "Schafkopf für Linux");
  label(532, 466, "Grafik mit OpenGL");
  i_o_fpsvalue = label(65, 400, "");

  addelement(et_group, 305, 50, "OpenGL", 200, 420, 0.0f, 1.0f);
  const char* const gllabels[] = {"GL_CULL_FACE:", "GL_DEPTH_TEST:", "GL_COL.MATERIAL:", "GL_BLEND:",
                                  "GL_MATERIAL:",  "Stenciltest:",   "16 Bit Test:"};
  for (int i = 0; i < 7; ++i) label(313, 76 + 54 * i, gllabels[i]);
  const std::vector<std::string> onoff{"Enabled", "Disabled"};
  const std::vector<std::string> colourmodes{"Disabled",   "GL_EMISSION", "GL_AMBIENT",
                                             "GL_DIFFUSE", "GL_SPECULAR", "GL_AMBIENT&D."};
  std::vector<std::string> materialmodes = colourmodes;
  materialmodes.insert(materialmodes.end(), {"GL_SHININESS", "GL_COLOR_INDEXES"});
  // One row each, in the order of the labels: the material row comes after the blend row.
  const TKVXOptions::GlChoice rows[] = {TKVXOptions::glc_cull,  TKVXOptions::glc_depth,
                                        TKVXOptions::glc_colormaterial, TKVXOptions::glc_blend,
                                        TKVXOptions::glc_material, TKVXOptions::glc_stencil,
                                        TKVXOptions::glc_16bit};
  for (int i = 0; i < 7; ++i) {
    const TKVXOptions::GlChoice c = rows[i];
    const auto& items = c == TKVXOptions::glc_colormaterial ? colourmodes
                        : c == TKVXOptions::glc_material    ? materialmodes
                                                            : onoff;
    o.i_o_gl[c] = selector(315, 100 + 54 * i, items);
  }

  addelement(et_group, 527, 195, "Einstellungen", 150, 215, 0.0f, 1.0f);
  const auto button = [&](int32_t y, const char* caption) {
    return addelement(et_label, 532, y, caption, 140, 36, 0.02f, 1.0f);
  };
  o.i_o_update = button(228, "Aktualisieren");
  o.i_o_grafik = button(268, "Grafikoptionen");
  o.i_o_glinfo = button(308, "GLInfo");
  o.i_o_back = button(348, "Zurück");

  addelement(et_group, 527, 50, "Sonstige", 150, 120, 0.0f, 1.0f);
  label(537, 85, "Drehgeschw.");
  const char* const speeds[] = {"550", "200", "50"};
  for (int i = 0; i < 3; ++i) o.i_o_rotspeed[i] = edit(539 + 42 * i, 120, 40, 0, 3.0f, speeds[i]);
  label(10, 150, "Border 3 (unten) RGBA:");
  label(10, 180, "Border 4 (weg) RGBA:");
  label(10, 210, "Elem-Backgr. RGBA:");
  label(10, 240, "Windowstyle:");
  label(10, 270, "Highlight:");
  const char* const more[] = {"00354570", "00003380", "00003380"};
  for (int i = 0; i < 3; ++i) o.i_o_morecolour[i] = edit(200, 155 + 30 * i, 89, 1, 8.0f, more[i]);
  o.i_o_winstyle = addelement(et_selector, 105, 246, "HorList2", 150, 20, 0.02f, 1.0f);
  for (const char* s : {"Default", "Rounded", "Curved", "Texture"}) addstring(o.i_o_winstyle, s, 0);
  o.i_o_highlight = addelement(et_selector, 105, 276, "HorList2", 150, 20, 0.02f, 1.0f);
  for (const char* s : {"Shining", "Shining+Turning", "Spiegel", "Schatten"}) addstring(o.i_o_highlight, s, 0);
  // The border page: its rows, the two style selectors, and the rotation speeds.
  attachlast(tabs, 14, 2);

  o.i_o_fontpage = captionbutton(*this, 37, 44, 140, "Schrift");
  o.i_o_borderpage = captionbutton(*this, 147, 44, 140, "Border");
  settabpage(o.di_kvxopt, tabs, 1);
}

void TKVXApplication::buildgraphicsdialog() {
  TKVXOptions& o = appopt;
  o.di_kvxgrafik = createstddialog(1, "Grafik/Sound");
  const int32_t d = o.di_kvxgrafik;
  const auto selector = [&](int32_t x, int32_t y, int32_t width, int32_t height,
                            const std::vector<std::string>& items) {
    const int32_t e = addelement(et_selector, x, y, "HorList2", width, height, 0.02f, 1.0f);
    for (const std::string& item : items) addstring(e, item, 0);
    return e;
  };
  const auto row = [&](int32_t lx, int32_t ly, const char* caption, int32_t sx, int32_t sy, int32_t width,
                       const std::vector<std::string>& items) {
    addelementdefault(et_textline, lx, ly, caption);
    return selector(sx, sy, width, 20, items);
  };

  captionbutton(*this, 260, 430, 140, "Zurück");  // element 2: back
  // The two display lists are one-row selectors like the others (20 high), so that they
  // do not reach over the rows below them.
  o.i_g_lbfull = selector(266, 137, 195, 20, {});
  for (int32_t m = 1; m <= fullscr.resolutionscount; ++m) addstring(o.i_g_lbfull, fullscr.modetext(m), 0);
  addelement(et_group, 110, 56, "Bildschirmmodus", 420, 120, 0.0f, 1.0f);
  o.i_g_window = addelementdefault(et_checkbox, 146, 102, "Fenster");
  o.i_g_full = addelementdefault(et_checkbox, 146, 137, "Vollbild");
  o.i_g_radio = addelementdefault(et_radiogroup, 0, 0, "Bildschirmmodus");
  attachchild(o.i_g_radio, o.i_g_window);
  attachchild(o.i_g_radio, o.i_g_full);
  std::vector<std::string> sizes;
  for (int32_t i = 1; i <= resolutions.count; ++i) sizes.push_back(windowsizetext(resolutions.entry(i)));
  o.i_g_winsize = selector(266, 102, 195, 20, sizes);
  // Each list is enabled only with its box.
  attachchild(o.i_g_window, o.i_g_winsize);
  attachchild(o.i_g_full, o.i_g_lbfull);
  o.i_g_apply = captionbutton(*this, 160, 380, 325, "Änderungen übernehmen");
  setenabled(d, o.i_g_apply, 0);
  addelement(et_group, 110, 190, "Grafikdetail", 420, 170, 0.0f, 1.0f);
  o.i_g_texdetail = row(126, 258, "Texturgenauigkeit", 280, 263, 180, {"Niedriges Detail", "Standard", "Hohes Detail"});
  o.i_g_detail3d = row(126, 224, "3D - Detailstufe", 280, 229, 180,
                       {"Sehr niedrig", "Niedrig", "Standard", "Hoch", "Sehr hoch", "Extrem hoch"});
  o.i_g_effects = row(126, 285, "Effekte (nur 32 Bit)", 280, 290, 180, {"Keine", "Reflektion", "Schatten", "Alle"});
  o.i_g_effdetail = row(126, 320, "Effekte Detail", 280, 325, 180, {"Niedrig", "Standard", "Hoch"});
  const int32_t soundstart = dialog(d).count + 1;

  addelement(et_group, 110, 170, "Lautstärke", 400, 150, 0.0f, 1.0f);
  const std::vector<std::string> levels{"Aus", "Ein (20%)", "Ein (40%)", "Ein (60%)", "Ein (80%)", "Ein (100%)"};
  o.i_g_speech = row(116, 205, "Sprachausgabe", 300, 210, 150, levels);
  o.i_g_sfx = row(116, 240, "Soundeffekte", 300, 245, 150, levels);
  o.i_g_music = row(116, 275, "Musik", 300, 280, 150, levels);
  o.i_g_musictitle = row(116, 110, "Musiktitel", 230, 115, 220,
                         {"Gemischt", "Musiktitel 1", "Musiktitel 2", "Musiktitel 3", "Musiktitel 4", "Musiktitel 5"});
  addelement(et_group, 110, 70, "Musik", 400, 85, 0.0f, 1.0f);
  // The pages are switched by the dialog's callers (graphics or sound), not by page
  // buttons: the tab control has no size and draws no page of its own.
  o.i_g_tabs = addelement(et_tabs, 10, 80, "Grafik/Sound", 0, 0, 220.0f, 1.0f);
  const int32_t effectsstart = dialog(d).count + 1;
  o.i_g_shadow = addelementdefault(et_checkbox, 140, 297, "Schatteneffekt");
  o.i_g_reflection = addelementdefault(et_checkbox, 140, 329, "Spiegelung");
  o.i_g_softshadow = addelementdefault(et_checkbox, 310, 297, "Weiche Schatten");

  // The pages: the display and detail rows on page 1, the sound rows on page 2.
  const auto onpage = [](uint8_t type) {
    return type == et_textline || type == et_checkbox || type == et_radiogroup || type == et_selector ||
           type == et_group;
  };
  // The title (element 1) names the page shown and belongs to both.
  for (int32_t e = 2; e < o.i_g_tabs; ++e) {
    if (!onpage(element(d, e).type)) continue;
    tabattach(o.i_g_tabs, e, e < soundstart ? 1 : 2);
  }
  for (int32_t e = effectsstart; e <= dialog(d).count; ++e) {
    settexture(d, e, -1);
    tabattach(o.i_g_tabs, e, 1);
  }
  hideeffectrows(*this);
  settabpage(d, o.i_g_tabs, 1);
}

void TKVXApplication::listmodes() {
  const int32_t d = appopt.di_kvxgrafik, list = appopt.i_g_lbfull;
  if (!haselement(d, list)) return;
  debuglog("Resolutions to dialog..");
  debuglog("INFO: appopt.di_kvxgrafik=" + std::to_string(d));
  debuglog("INFO: appopt.i_g_lbfull=" + std::to_string(list));
  debuglog("INFO: fullscr.resolutionscount=" + std::to_string(fullscr.resolutionscount));
  debuglog("INFO: diags.count=" + std::to_string(diags.count));
  // The mode chosen stays chosen; the strings are made again from the display's modes.
  clearlist(d, list, 0);
  const int32_t saved = seldialog;
  seldialog = d;
  for (int32_t m = 1; m <= fullscr.resolutionscount; ++m) addstring(list, fullscr.modetext(m), 0);
  seldialog = saved;
  // The field shows the mode chosen, also when the stored state was written without modes
  // (an empty field and no choice): then the display's first mode, as the defaults choose.
  TKVXElement& e = element(d, list);
  const int32_t count = e.Stringscount;
  if (count <= 0) return;
  if (e.TopIndex < 1 || e.TopIndex > count) e.TopIndex = 1;
  e.caption = getstring(d, list, e.TopIndex).substr(0, kInlineText);
}

}  // namespace korvex
