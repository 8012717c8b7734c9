// The small text procedures of the game object: the winners' sentence, place words, seat
// labels cut to a width, point cells, and the lines of the computer players' log.
#include <cmath>
#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "framework/korvex.h"
#include "framework/ui.h"

namespace central {

namespace {

// Gives 0 without an application, so the shortening loop in playerlabel ends at once and names
// stay whole.
float textwidth(const std::string& t) {
  const korvex::TKVXApplication* app = links().app;
  return app ? app->textwidth(t, false) : 0.0f;
}

// Zero gets no sign; a negative number brings its own minus.
std::string signedtext(int32_t v) { return (v > 0 ? "+" : "") + std::to_string(v); }

}  // namespace

std::string pointsword(int32_t points) {
  return linktext(points == 1 || points == -1 ? "f_dialog_punkt" : "f_dialog_punkte");
}

// The first empty name among b, c and d ends the list, so names must be passed without gaps. One
// name takes the singular verb, two or more the plural.
std::string TCG::winnerphrase(const std::string& a, const std::string& b, const std::string& c,
                              const std::string& d) const {
  const std::string und = linktext("f_resultmessage_und");
  const std::string gewinnen = linktext("f_resultmessage_gewinnen");
  if (b.empty()) return a + " " + linktext("f_resultmessage_gewinnt");
  if (c.empty()) return a + " " + und + " " + b + " " + gewinnen;
  if (d.empty()) return a + ", " + b + " " + und + " " + c + " " + gewinnen;
  return a + ", " + b + ", " + c + " " + und + " " + d + " " + gewinnen;
}

std::string TCG::resultmessage(const TGameResult& result) const {
  std::string names[4] = {playername(result.winner)};
  int n = 1;
  // Seats level with the winner join the sentence after the winner's name, in seat order. The n <
  // 4 bound protects the array: with more than four level seats the later ones are left out.
  for (int i = 1; i <= players && n < 4; ++i) {
    if (i == result.winner) continue;
    if (result.points[i] == result.points[result.winner]) names[n++] = playername(i);
  }
  return winnerphrase(names[0], names[1], names[2], names[3]);
}

std::string TCG::placeword(int n) const {
  switch (n) {
    case 1: return linktext("f_1st");
    case 2: return linktext("f_2nd");
    case 3: return linktext("f_3rd");
    default: return std::to_string(n) + linktext("f_xth");
  }
}

std::string TCG::playername(int seat) const { return playerlabel(seat, true, {}, false, 160); }

std::string TCG::playerlabel(int seat, bool cut, const std::string& override, bool narrow, int wide) const {
  std::string t = linktext("f_dialog_spieler") + std::to_string(seat);
  // Other seat numbers keep the numbered label, so the name arrays are not indexed with them.
  if (seat >= 1 && seat <= 6) t = net().isnetgame() ? gs.netname[seat] : name[seat];
  if (!override.empty()) t = override;

  const int width = currenthooks().traits.namewidth;
  // Later settings win: wide over narrow over the game's own width. With no width set and cut on,
  // 125 drops to 88, and 88 * 1.22 = 107.36 rounds to 107. Only the sign of `wide` counts:
  // playername's 160 gives 195.
  double w = width > 0 ? width : 125;
  if (cut && w > 88) w = 88;
  w = std::nearbyint(w * 1.22);
  if (narrow) w = 85;
  if (wide > 0) w = 195;

  if (cut) {
    bool shortened = false;
    // A single character is as short as a name gets.
    while (t.size() > 1 && textwidth(t) * 11.5 > w) {
      // From the second pass on, the dot of the pass before goes first, so each pass costs a
      // letter: "Martin", "Marti.", "Mart.".
      if (t.back() == '.') t.pop_back();
      t.pop_back();
      t += '.';
      shortened = true;
    }
    if (shortened) {
      // A cut just after a space would leave "Anna ."; the space goes, and the second dot makes it
      // "Anna..".
      if (t.size() >= 2 && t[t.size() - 2] == ' ') t.erase(t.size() - 2, 1);
      if (t.back() == '.') t += '.';
    }
  }
  return t;
}

// The order of the tests matters: a running gin variant overrides the other traits, and a chip
// game leaves zero blank whatever `showzero` says.
std::string TCG::pointtext(int32_t v, bool showzero, bool ginplus) const {
  const TGameTraits& traits = currenthooks().traits;
  if (traits.ginvariant && variantrunning()) return ginplus ? signedtext(v) : std::to_string(v);
  if (traits.plainpoints) return std::to_string(v);
  if (traits.chipgame) {
    if (v == 0) return {};
    const std::string money = linkmoney(v);
    return v > 0 ? "+ " + money : money;
  }
  if (v == 0 && !showzero) return {};
  return signedtext(v);
}

std::string TCG::ailogline(int n) const {
  return ui::imagecode(1) + "<" + std::to_string(logseat[n]) + "> " + logtext[n] + " " + ui::imagecode(2) + "[" +
         lognote[n] + "]";
}

void TCG::setmenubutton(int mode) {
  screenmode() = uint8_t(mode);
  korvex::TKVXApplication* app = links().app;
  const int d = form().menubuttondialog();
  if (app && d > 0) {
    // The hint texts are short enough to stay inline in the element.
    if (mode == 1 || mode == 2) app->element(d, 1).hint = linktext("f_label_menubtn");
    if (mode == 0) app->element(d, 1).hint = linktext("f_label_exitbtn");
  }
  // Mode 2 also closes a last-trick view that is still visible, even when there is no menu-button
  // dialog.
  if (mode == 2 && view().lasttrickalpha() > 0) view().showlasttrick(false);
}

// Changes just one of the two values: a ticked box sets `second` to 0, an unticked one sets
// `first` to 99999. Without an application or option dialog both keep what the caller put in. The
// box read is the parent of `element`, not the element itself.
void TCG::readlimitoption(int32_t& first, int32_t& second, int element, int game) {
  const korvex::TKVXApplication* app = links().app;
  const int d = form().optiondialog(game);
  if (!app || d <= 0) return;
  const int box = app->element(d, element).parent;
  if (app->element(d, box).checked)
    second = 0;
  else
    first = 99999;
}

}  // namespace central
