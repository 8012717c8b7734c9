// The framework's options: what its settings dialog and its graphics and sound dialog hold,
// read into appopt (applyoptions), loaded at start-up with the window's place (loadoptions),
// and what the frame and the window show in those dialogs.
#include "framework/kvxfwoptions.h"

#include <algorithm>
#include <stdexcept>

#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "framework/kvxtexts.h"

namespace korvex {

namespace {

// A value of the dialogs that cannot be read; applyoptions falls back on it.
struct OptionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Wraps parseint so that a field that is no number ends the whole reading by exception. The
// message carries the quoted text and the name of the field; applyoptions catches the error and
// turns to fallbackoptions.
int32_t integerof(const std::string& text, const char* what) {
  const auto v = parseint(text);
  if (!v) throw OptionError(std::string(what) + ": \"" + text + "\" is not a number");
  return *v;
}

}  // namespace

// The steps build on each other: negative edges go to 0 first, then the right and lower edges are
// checked with the full size, and the height is cut last. With a screen 1280 wide, a window of
// width 1024 at left 500 would end at 1524, so left becomes 256. The width is not reduced: a
// window wider than the screen starts at 0 and reaches past it.
TWindowPlacement placewindow(int32_t width, int32_t height, int32_t left, int32_t top, int32_t screenwidth,
                             int32_t screenheight) {
  TWindowPlacement p{std::max(left, 0), std::max(top, 0), width, height};
  if (screenwidth > 0 && screenwidth < p.width + p.left) p.left = std::max(screenwidth - p.width, 0);
  if (screenheight > 0 && screenheight < p.height + p.top) p.top = std::max(screenheight - p.height, 0);
  if (screenheight > 0 && p.height >= screenheight) p.height = screenheight;
  return p;
}

// Reads four channels of two decimal digits each, where 99 is full strength: "00354570" gives 0,
// 35/99, 45/99 and 70/99. Shorter texts are filled up with zeros and characters after the eighth
// are ignored. A character that is no digit among the first eight returns false and leaves out
// untouched, because the result is built in a local array.
bool TKVXApplication::parsecolour(const std::string& text, std::array<float, 4>& out) {
  std::string t = text.substr(0, 8);
  t.resize(8, '0');
  std::array<float, 4> c{};
  for (size_t i = 0; i < 4; ++i) {
    const char hi = t[2 * i], lo = t[2 * i + 1];
    if (hi < '0' || hi > '9' || lo < '0' || lo > '9') return false;
    c[i] = static_cast<float>((hi - '0') * 10 + (lo - '0')) / 99.0f;
  }
  out = c;
  return true;
}

void TKVXApplication::setdefaultcolours() {
  const char* const texts[] = {"99999999", "99999999", "99999999", "00354570", "00003380"};
  // The return value can be ignored because the five texts above consist of eight digits each.
  // Entries of appopt.colours after the fifth keep what they hold.
  for (size_t i = 0; i < 5; ++i) parsecolour(texts[i], appopt.colours[i]);
}

// --- the choices the dialogs start with -----------------------------------------------------

namespace {

// A selector shows string n.
void selectitem(TKVXApplication& app, int32_t d, int32_t e, int32_t n) {
  // The index and the caption are separate fields, so both are set here; the caption is cut to
  // kInlineText characters.
  app.settopindex(d, e, n);
  app.element(d, e).caption = app.getstring(d, e, n).substr(0, kInlineText);
}

}  // namespace

// Sets the controls of the dialogs, not the values in appopt. Those follow when applyoptions next
// reads the dialogs.
void TKVXApplication::setdefaultchoices() {
  const TKVXOptions& o = appopt;
  const int32_t s = o.di_kvxopt, g = o.di_kvxgrafik;
  for (const int32_t e : o.i_o_gl) selectitem(*this, s, e, 1);
  selectitem(*this, s, o.i_o_winstyle, 4);
  selectitem(*this, s, o.i_o_highlight, 1);

  // Windowed at 1024 x 768; the full-screen list on its first mode.
  setchecked(g, o.i_g_window, 1);
  setchecked(g, o.i_g_full, 0);
  setenabledtree(g, o.i_g_window, 1);
  setenabledtree(g, o.i_g_full, 0);
  selectitem(*this, g, o.i_g_winsize, 9);
  // The list of full-screen modes can be empty, and then it has no first string to select.
  if (fullscr.resolutionscount > 0) selectitem(*this, g, o.i_g_lbfull, 1);
  selectitem(*this, g, o.i_g_texdetail, 2);
  selectitem(*this, g, o.i_g_detail3d, 3);
  selectitem(*this, g, o.i_g_effects, 4);
  selectitem(*this, g, o.i_g_effdetail, 2);
  setchecked(g, o.i_g_shadow, 1);
  setchecked(g, o.i_g_reflection, 1);
  setchecked(g, o.i_g_softshadow, 0);
  // Voices and effects at full volume, the music at 60 %, the titles mixed.
  selectitem(*this, g, o.i_g_speech, 6);
  selectitem(*this, g, o.i_g_sfx, 6);
  // The volume selectors count upwards while the levels in appopt count downwards:
  // readdisplaychoices turns item 4 into level 3 and item 6 into level 1.
  selectitem(*this, g, o.i_g_music, 4);
  selectitem(*this, g, o.i_g_musictitle, 1);
}

// --- reading the dialogs --------------------------------------------------------------------

void TKVXApplication::readsettingsdialog() {
  // Everything that can fail to parse is read into locals first and copied to appopt only at the
  // end. A bad text therefore throws before any field of appopt has changed, and fallbackoptions
  // does not meet half-read settings.
  TKVXOptions& o = appopt;
  const int32_t d = o.di_kvxopt;
  std::array<int32_t, 3> speeds{};
  for (size_t i = 0; i < 3; ++i) speeds[i] = integerof(getcaption(d, o.i_o_rotspeed[i], true), "rotation speed");
  const std::string font = getcaption(d, o.i_o_fontname, false);

  // The colours in the order of appopt.colours: text 1..3, border 1, 2, then border 3,
  // border 4 and the element background.
  const int32_t fields[8] = {o.i_o_textcolour[0],   o.i_o_textcolour[1],   o.i_o_textcolour[2],
                             o.i_o_bordercolour[0], o.i_o_bordercolour[1], o.i_o_morecolour[0],
                             o.i_o_morecolour[1],   o.i_o_morecolour[2]};
  std::array<std::array<float, 4>, 8> colours{};
  for (size_t i = 0; i < 8; ++i) {
    const std::string text = element(d, fields[i]).caption;
    // One unreadable colour rejects the whole dialog, including the speeds and the font that were
    // read before it.
    if (!parsecolour(text, colours[i])) throw OptionError("colour \"" + text + "\" is not a colour");
  }
  const std::string spacing = getcaption(d, o.i_o_spacing, false);
  if (spacing.size() >= 3) integerof(spacing, "letter spacing");

  o.rotspeed = speeds;
  o.fontname = font;
  o.colours = colours;
  o.borderstyle = gettopindex(d, o.i_o_winstyle);
  o.highlightstyle = gettopindex(d, o.i_o_highlight);
  o.letterspacing = 1.1f;
}

// Takes over the display and sound choices and decides whether the apply button is enabled. The
// current values are compared with the applied ones, and only a call with apply set moves the
// current values into the applied fields. applyoptions calls it on the normal path,
// fallbackoptions when the settings could not be read.
void TKVXApplication::readdisplaychoices(uint8_t apply) {
  TKVXOptions& o = appopt;
  const int32_t g = o.di_kvxgrafik;
  if (depthswitched) seteffectsbydepth(desktopbits);
  o.fullscreen = ischecked(g, o.i_g_full);
  // Nothing chosen in the window-size list keeps the size there is.
  const int32_t size = gettopindex(g, o.i_g_winsize);
  if (size >= 1) o.windowsize = size;
  o.fullmode = gettopindex(g, o.i_g_lbfull);
  gettopindex(g, o.i_g_texdetail);  // shown, but the texture detail stays standard
  o.texturedetail = 2;
  o.graphicsvalue = 3;
  // Item 6 becomes level 1 and item 1 becomes level 6.
  o.voicelevel = 7 - gettopindex(g, o.i_g_speech);
  o.soundlevel = 7 - gettopindex(g, o.i_g_sfx);
  o.musiclevel = 7 - gettopindex(g, o.i_g_music);
  o.musictitle = gettopindex(g, o.i_g_musictitle);

  // Folds the display choices into one number for comparison. Windowed with size 9 and full-screen
  // mode 1 it is 2 + 18 + 10 = 30, and in full screen the same choices give 60. displaycode leaves
  // out the sizes: it is 2 in a window and 102 in full screen, which tells
  // activateframeworkdialogs whether the kind of display changed.
  o.displaysig = o.texturedetail + o.windowsize * 2 + o.fullmode * 10;
  if (o.fullscreen) o.displaysig *= 2;
  o.displaycode = o.texturedetail + (o.fullscreen ? 100 : 0);
  // Packs three levels into one number, each in its own decimal place as long as it is a single
  // digit: music 3, voice 1 and sound 1 give 113.
  const auto volumes = [](int32_t music, int32_t voice, int32_t sound) { return music + voice * 10 + sound * 100; };
  const bool changed = o.displaysig != o.applieddisplaysig || o.musictitle != o.appliedmusictitle ||
                       volumes(o.musiclevel, o.voicelevel, o.soundlevel) !=
                           volumes(o.appliedmusiclevel, o.appliedvoicelevel, o.appliedsoundlevel);
  setenabled(g, o.i_g_apply, changed ? 1 : 0);
  // The button was set from the comparison with the old applied values. After a call that both
  // finds a change and applies it, the button stays enabled until the next call compares again.
  if (apply) {
    o.applieddisplaysig = o.displaysig;
    o.applieddisplaycode = o.displaycode;
    o.appliedmusictitle = o.musictitle;
    o.appliedvoicelevel = o.voicelevel;
    o.appliedsoundlevel = o.soundlevel;
    o.appliedmusiclevel = o.musiclevel;
  }
  // The signature knows only the chosen size, not the real one. When the window's width differs
  // from that of the chosen entry, the button is enabled even though no choice has changed. The
  // range test comes first because entries are numbered from 1 to resolutions.count.
  if (!o.fullscreen && o.windowsize >= 1 && o.windowsize <= resolutions.count &&
      resolutions.entry(o.windowsize).width != o.winwidth)
    setenabled(g, o.i_g_apply, 1);
}

// With apply 0 this is cheap bookkeeping that hittest repeats while an options dialog is current;
// with apply 1 the choices also count as applied. It needs both dialogs and does nothing without
// them. Any standard exception on the way, not only an OptionError, leads to fallbackoptions.
void TKVXApplication::applyoptions(uint8_t apply) {
  TKVXOptions& o = appopt;
  if (!diags.valid(o.di_kvxopt) || !diags.valid(o.di_kvxgrafik)) return;
  const int32_t g = o.di_kvxgrafik;
  try {
    readsettingsdialog();

    o.shadows = ischecked(g, o.i_g_shadow);
    o.reflections = ischecked(g, o.i_g_reflection);
    setenabled(g, o.i_g_softshadow, o.shadows && !o.noauxbuffers ? 1 : 0);
    // The box is cleared before it is read in the next statement, so softshadows cannot be set
    // without auxiliary buffers.
    if (o.noauxbuffers) setchecked(g, o.i_g_softshadow, 0);
    o.softshadows = ischecked(g, o.i_g_softshadow);

    // Must follow the reading of the effect boxes: after a depth switch it calls
    // seteffectsbydepth, which can overrule the shadow and reflection flags just set.
    readdisplaychoices(apply);
    int32_t detail = gettopindex(g, o.i_g_detail3d);
    // Items above 5 are capped and lower the effects instead. Item 6 gives detail3d 5,
    // effectslevel 3 and mediumeffects 0, while item 3 gives detail3d 3, effectslevel 2 and
    // mediumeffects 1.
    const bool clamped = detail > 5;
    if (clamped) detail = 5;
    o.detail3d = detail;
    o.effectslevel = clamped ? 3 : 2;
    o.higheffects = o.effectslevel <= 1;
    o.mediumeffects = o.effectslevel <= 2;

    if (runstate == 2 && side) side->rereadgl(*this);
    o.texturedetail = 2;
  } catch (const std::exception&) {
    fallbackoptions(apply);
  }
}

// What the options become when the dialogs hold something that cannot be read.
void TKVXApplication::fallbackoptions(uint8_t apply) {
  TKVXOptions& o = appopt;
  const int32_t g = o.di_kvxgrafik;
  o.rotspeed = {550, 250, 50};
  o.fontname = kDefaultFontName;
  // White text and half-bright borders, as the colour texts "99999999" and "50505050".
  for (size_t i = 0; i < 3; ++i) o.colours[i] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (size_t i = 3; i < 5; ++i) o.colours[i].fill(50.0f / 99.0f);
  o.letterspacing = 1.0f;
  o.shadows = o.softshadows = o.reflections = 0;
  readdisplaychoices(apply);
  o.detail3d = gettopindex(g, o.i_g_detail3d);
  // Here the level comes from the selector for effect details, whereas applyoptions derives it
  // from the 3D detail. The default item 2 gives higheffects 0 and mediumeffects 1.
  o.effectslevel = gettopindex(g, o.i_g_effdetail);
  o.higheffects = o.effectslevel <= 1;
  o.mediumeffects = o.effectslevel <= 2;
}

// From 32 bits on, the flags follow the boxes; below that all three effects are off and their
// boxes disabled. The check marks themselves are not written here, so a later call with 32 bits
// can read the user's choice back.
void TKVXApplication::seteffectsbydepth(int32_t bits) {
  TKVXOptions& o = appopt;
  const int32_t g = o.di_kvxgrafik;
  if (!diags.valid(g)) return;
  if (bits >= 32) {
    setenabled(g, o.i_g_shadow, 1);
    setenabled(g, o.i_g_reflection, 1);
    setenabled(g, o.i_g_softshadow, !o.noauxbuffers && ischecked(g, o.i_g_shadow) ? 1 : 0);
    o.shadows = ischecked(g, o.i_g_shadow);
    o.softshadows = ischecked(g, o.i_g_softshadow);
    o.reflections = ischecked(g, o.i_g_reflection);
    o.noeffects = 0;
  } else {
    o.shadows = o.softshadows = o.reflections = 0;
    for (const int32_t e : {o.i_g_shadow, o.i_g_reflection, o.i_g_softshadow}) setenabled(g, e, 0);
    o.noeffects = 1;
  }
}

// --- start-up ---------------------------------------------------------------------------------

void TKVXApplication::loadoptions() {
  // The dialogs have to be loaded first, since the window's place and all options are read from
  // their elements.
  loadoptiondialogs();
  TKVXOptions& o = appopt;
  if (diags.valid(o.di_kvxopt)) {
    const int32_t d = o.di_kvxopt;
    // The labels hold numbers the program put there; anything else is a fault of the program.
    const auto number = [&](int32_t e) {
      const std::string text = getcaption(d, e, true);
      const auto v = parseint(text);
      // This is thrown outside the try block of applyoptions, so it reaches the caller of
      // loadoptions and no fallback values are used.
      if (!v) throw std::runtime_error("TKVXApplication.loadoptions: \"" + text + "\" is not a number");
      return *v;
    };
    const int32_t width = number(o.i_o_width), height = number(o.i_o_height);
    const int32_t left = number(o.i_o_posleft), top = number(o.i_o_postop);
    // Without side both sizes stay 0, which placewindow takes as unknown and does not correct
    // against.
    int32_t sw = 0, sh = 0;
    if (side) side->screensize(sw, sh);
    const TWindowPlacement p = placewindow(width, height, left, top, sw, sh);
    o.winwidth = p.width;
    o.winheight = p.height;
    o.winleft = p.left;
    o.wintop = p.top;
    if (side) side->placewindow(*this, p.left, p.top, p.width, p.height);
  }
  // Runs after winwidth is set, because readdisplaychoices compares it with the chosen size. With
  // apply 1 the loaded choices become the applied ones.
  applyoptions(1);
}

// The tick is at least 1, even when the clock reads 0.
void TKVXApplication::resetstarttime() { runstarttick = std::max<int64_t>(static_cast<int64_t>(clock::now()), 1); }

// --- the graphics and sound dialog on one of its pages ----------------------------------------

void TKVXApplication::showdisplaylists(uint8_t shown) {
  const TKVXOptions& o = appopt;
  const int32_t g = o.di_kvxgrafik;
  for (const int32_t e : {o.i_g_full, o.i_g_window, o.i_g_lbfull, o.i_g_winsize}) setvisible(g, e, shown);
  setvisibletree(g, o.i_g_lbfull, shown);
  setvisibletree(g, o.i_g_winsize, shown);
}

void TKVXApplication::showgraphicsdialogpage(int32_t page) {
  const int32_t g = appopt.di_kvxgrafik;
  if (!diags.valid(g)) return;
  settabpage(g, appopt.i_g_tabs, page);
  setcaption(g, 1, page == 1 ? "Grafik" : "Sound");
  opendialog(g);
  showdisplaylists(page == 1);  // the display lists belong to the graphics page
}

void TKVXApplication::showgraphicspage() { showgraphicsdialogpage(1); }

void TKVXApplication::showsoundpage() { showgraphicsdialogpage(2); }

// --- what the frame and the window show ---------------------------------------------------------

void TKVXApplication::showframerate() {
  // The settings dialog and the overlay are served independently: a missing value field does not
  // keep the overlay's label from being updated.
  if (haselement(appopt.di_kvxopt, i_o_fpsvalue))
    setcaption(appopt.di_kvxopt, i_o_fpsvalue, ratetext(appinfo.rate));
  const int32_t ov = appopt.di_overlay, label = appopt.i_fpslabel;
  if (!haselement(ov, label)) return;
  setcaption(ov, label, fpslabel(appinfo));
  setvisible(ov, label, appopt.showfps);
  TKVXElement& el = element(ov, label);
  el.x = 620;
  el.y = 0;
}

// The labels must stay plain numbers, because loadoptions parses them at start-up and throws on
// anything else.
void TKVXApplication::showwindowsize(int32_t width, int32_t height) {
  const int32_t d = appopt.di_kvxopt;
  if (haselement(d, appopt.i_o_width)) setcaption(d, appopt.i_o_width, std::to_string(width));
  if (haselement(d, appopt.i_o_height)) setcaption(d, appopt.i_o_height, std::to_string(height));
}

void TKVXApplication::setwindowsizeselector(int32_t index) {
  if (haselement(appopt.di_kvxgrafik, appopt.i_g_winsize))
    selectitem(*this, appopt.di_kvxgrafik, appopt.i_g_winsize, index);
}

// Changes only the controls; appopt.fullscreen and appopt.windowsize follow with the next
// readdisplaychoices. The full and window subtrees are enabled in opposition, so that only one of
// the two lists can be used.
void TKVXApplication::fallbacktowindow() {
  const TKVXOptions& o = appopt;
  const int32_t g = o.di_kvxgrafik;
  if (!haselement(g, o.i_g_winsize)) return;
  setchecked(g, o.i_g_full, 0);
  setchecked(g, o.i_g_window, 1);
  setenabledtree(g, o.i_g_window, 1);
  setenabledtree(g, o.i_g_full, 0);
  setwindowsizeselector(4);
}

void TKVXApplication::setgraphicspreset(const TGraphicsPreset& p) {
  const TKVXOptions& o = appopt;
  const int32_t g = o.di_kvxgrafik;
  // One element is tested on behalf of all the graphics controls set below.
  if (!haselement(g, o.i_g_softshadow)) return;
  setchecked(g, o.i_g_full, p.fullscreen ? 1 : 0);
  setchecked(g, o.i_g_window, p.fullscreen ? 0 : 1);
  setenabledtree(g, o.i_g_full, p.fullscreen ? 1 : 0);
  setenabledtree(g, o.i_g_window, p.fullscreen ? 0 : 1);
  if (p.fullscreen) selectitem(*this, g, o.i_g_lbfull, p.fullmode);
  // A window size of 0 in the preset keeps the selected one, and without effectboxes the preset
  // ends before the effect and detail controls.
  if (p.windowsize > 0) selectitem(*this, g, o.i_g_winsize, p.windowsize);
  if (!p.effectboxes) return;
  setchecked(g, o.i_g_shadow, p.shadows ? 1 : 0);
  setchecked(g, o.i_g_reflection, p.reflections ? 1 : 0);
  setchecked(g, o.i_g_softshadow, p.softshadows ? 1 : 0);
  selectitem(*this, g, o.i_g_texdetail, p.texturedetail);
  selectitem(*this, g, o.i_g_detail3d, p.detail3d);
  selectitem(*this, g, o.i_g_effdetail, p.effectsdetail);
}

void TKVXApplication::detailselectors(int32_t detailtexture) {
  const TKVXOptions& o = appopt;
  const int32_t g = o.di_kvxgrafik;
  if (!haselement(g, o.i_g_musictitle)) return;
  for (const int32_t e : {o.i_g_music, o.i_g_speech, o.i_g_sfx, o.i_g_detail3d}) {
    // The negative sign marks the selector as a value scale: hittest and activateselectorvalue
    // test for a texture below 0 to let the pointer pick a value by its place.
    settexture(g, e, -detailtexture);
    TKVXElement& el = element(g, e);
    el.thumb = 16;
    el.step = 0.65f;
    el.height = 25;
  }
  hideeffectrows(*this);
}

void hideeffectrows(TKVXApplication& app) {
  const TKVXOptions& o = app.appopt;
  const int32_t g = o.di_kvxgrafik;
  if (!app.haselement(g, o.i_g_effects) || !app.haselement(g, o.i_g_effdetail)) return;
  // The label before each selector goes with it, and no page shows them again.
  for (const int32_t e : {o.i_g_effdetail, o.i_g_effects}) {
    // Relies on the numbering: the label must be the element directly before its selector. An
    // element inserted between them would be hidden in the label's stead.
    for (const int32_t hide : {e, e - 1}) {
      app.setvisibleinstant(g, hide, 0);
      app.element(g, hide).page = 0;
    }
    app.setvisibletree(g, e, 0);
  }
}

void TKVXApplication::setoverlayhandles(bool shown) {
  const int32_t ov = appopt.di_overlay;
  // Element 4 has the highest number used here, so it is the one tested. It is hidden whatever
  // shown says.
  if (!haselement(ov, 4)) return;
  setvisible(ov, 2, shown ? 1 : 0);
  setvisible(ov, 3, shown ? 1 : 0);
  setvisible(ov, 4, 0);
}

std::string TKVXApplication::folderfieldcaption() const {
  // A missing field and an empty one both give an empty text, so the caller cannot tell them
  // apart.
  if (!haselement(appopt.di_kvxopt, appopt.i_o_folder)) return {};
  return getcaptionraw(appopt.di_kvxopt, appopt.i_o_folder);
}

void TKVXApplication::setfolderfieldcaption(const std::string& text) {
  if (haselement(appopt.di_kvxopt, appopt.i_o_folder)) setcaption(appopt.di_kvxopt, appopt.i_o_folder, text);
}

}  // namespace korvex
