/*
 * Loads glyph widths and textures into the shared font tables, measures text from them, and works
 * out list offsets that depend on the running game. Building a font also selects it, and textwidth
 * measures with whichever font is selected, so the widths have to be loaded before a measure means
 * anything. The list functions read the application's dialogs and game look and change no
 * application state; an open help dialog switches the offsets off.
 */
#include "framework/ui.h"

#include <optional>

#include "framework/korvex.h"
#include "framework/kvxfiles.h"
#include "framework/kvxround.h"

#include "platform/sys/binio.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"

namespace ui {


namespace {

// The width file, from the user's copy of the data folder's "korvex/f.cwi".
std::optional<std::string> readwidthfile() {
  const auto bytes = korvex::readusercopy("f.cwi", sys::data_folder() + "korvex/f.cwi");
  if (!bytes) {
    sys::report("ACHTUNG! ui.buildfont: the glyph widths \"f.cwi\" cannot be read");
    return std::nullopt;
  }
  // The exact size keeps buildfont's reads inside the data: the last width of block 5 starts at
  // 512 * 5 + 2 * 255 = 3070.
  if (bytes->size() != kWidthFileSize) {
    sys::report("ACHTUNG! ui.buildfont: \"f.cwi\" has " + std::to_string(bytes->size()) + " bytes instead of " +
                std::to_string(kWidthFileSize) + "; the widths are not taken");
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

void buildfont(int k) {
  sys::checkrange(k, 0, kFonts - 1, "font");
  TFonts& t = fonts();
  const auto n = static_cast<size_t>(k);
  // The selection outlasts the call, so buildfonts leaves font 3 current.
  t.curfont = k;
  if (const auto bytes = readwidthfile()) {
    const sys::ByteReader r(*bytes);
    for (size_t c = 0; c < 256; ++c) t.fontwidth[n][c] = r.i16(512 * n + 2 * c);
  }
  if (t.fonttextureloader) t.fonttex[n] = t.fonttextureloader(t.fontname[n]);
}

void buildfonts() {
  buildfont(0);
  buildfont(1);
  buildfont(3);
  // Copies, not references: these two lines must follow buildfont(1), and a later rebuild of font
  // 1 does not reach font 2.
  fonts().fonttex[2] = fonts().fonttex[1];
  fonts().fontwidth[2] = fonts().fontwidth[1];
}

float textwidth(const std::string& text, bool hidden) {
  sys::checkrange(fonts().curfont, 0, kFonts - 1, "curfont");
  const auto& w = fonts().fontwidth[static_cast<size_t>(fonts().curfont)];
  double sum = 0.0;
  for (size_t i = 0; i < text.size(); ++i) {
    // The star replaces the byte before the tests below, so in hidden text markup and control
    // codes count as stars too.
    const int c = hidden ? '*' : static_cast<unsigned char>(text[i]);
    if (c == 24 || c == 25) {
      ++i;  // a markup pair: the character after it is no glyph
    } else if (c == 0 || c == 5 || c == 8 || c == 10 || c == 13) {
    } else if (c >= 20 && c <= 23) {
      sum += 1.95;
    } else if (c == 26) {
      sum += 0.25;
    } else if (c == 2 || c == 3) {
      // Same measure as an ordinary glyph, made 2.3 times as wide.
      sum += w[static_cast<size_t>(c)] * 0.01 * 1.65 / 1.09 * 2.3;
    } else if (c < 31) {
      // Codes up to 30 not handled above get a fixed width; 31 already takes its width from the
      // table.
      sum += 1.9;
    } else {
      // A table width of 109 gives 109 * 0.01 * 1.65 / 1.09 = 1.65 before the font's factors.
      sum += w[static_cast<size_t>(c)] * 0.01 * 1.65 / 1.09;
    }
  }
  const TFonts& t = fonts();
  const auto f = static_cast<size_t>(t.curfont);
  // Spacing is added to the font's scale, so it widens the line in proportion to its glyphs and
  // not by a fixed step per character.
  return static_cast<float>(sum * t.textscale * 0.87 * 0.86 * t.fontsize[f] * (t.fontscale[f] + t.fontspacing[f]) * 1.22);
}

std::string imagecode(int n) {
  // textwidth skips one character after this byte, so a single-digit n adds no width to a line.
  std::string code(1, '\x19');
  code += std::to_string(n);  // appended, not concatenated: GCC 12 warns wrongly on the latter
  return code;
}

int iconglyph(int code) {
  switch (code) {
    case 1: return 141;
    case 2: return 142;
    case 3: return 143;
    case 4: return 132;
    case 5: return 139;
    case 6: return 130;
    case 7: return 134;
    case 8: return 95;
    case 11: return 156;
    case 14: return 157;
    case 15: return 158;
    case 16: return 159;
    case 17: return 126;
    case 18: return 127;
    case 19: return 137;
    case 20: return 152;
    case 21: return 153;
    case 22: return 154;
    case 23: return 155;
    case 28: return 65;
    case 29: return 66;
    default: return code;
  }
}

}  // namespace ui

namespace ui {

namespace {

// The main window's help dialog shows or fades: the game offsets are off then.
bool helpshowing(const korvex::TKVXApplication& app) {
  for (int32_t d = 1; d <= app.diags.count; ++d) {
    const korvex::TKVXDialog& dlg = app.dialog(d);
    if (dlg.title != "Hilfe") continue;
    // A fade in direction 1 or 2 counts even when the dialog is not the current one.
    if ((dlg.visible && d == app.curdialog) || dlg.fade.direction == 1 || dlg.fade.direction == 2) return true;
  }
  return false;
}

}  // namespace

int32_t panelshift(const korvex::TKVXApplication& app) {
  if (helpshowing(app)) return 0;
  const korvex::TGameLook look = app.gamelook();
  // At a uiscale of 1.25 the scaled shift is 10.
  return look.scaledpanelshift ? korvex::rnd(app.uiscale() * 8) : look.panelshift;
}

int32_t panelnudge(const korvex::TKVXApplication& app, int32_t& value, int32_t row) {
  if (helpshowing(app)) return row;
  using Nudge = korvex::TGameLook::Nudge;
  switch (app.gamelook().panelnudge) {
    case Nudge::skat:
      if (row == 5) value += 20;
      if (row == 1) value += 15;
      break;
    case Nudge::ranking:
      // Unlike the other cases this replaces the caller's value: row 1 gives -15, row 2 gives 70,
      // and row 0 gets -190 instead of -100.
      value = 85 * row - 100;
      if (row == 0) value = -190;
      break;
    case Nudge::rowone:
      if (row == 1) value += 12;
      break;
    case Nudge::none:
      break;
  }
  return row;
}

bool isbjgamelist(const korvex::TKVXApplication& app) {
  const int32_t g = app.gamelistdialog;
  // An invalid game-list number answers false before dialog(g) is called with it.
  if (!app.diags.valid(g)) return false;
  return app.dialog(g).visible && app.curdialog == g && app.gamelook().rankinglist;
}

}  // namespace ui
