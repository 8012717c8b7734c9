// The in-game panel: the action buttons, the hot spots and the status pictures.
#include "core/ingamepanel.h"

#include <algorithm>
#include <cmath>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/netport.h"
#include "core/outside.h"
#include "core/speechlink.h"
#include "framework/korvex.h"

namespace central {
namespace {

TPanelIds theids = defaultpanelids();

int roundi(double v) { return int(std::nearbyint(v)); }

korvex::TKVXApplication* appwith(int dialog) {
  korvex::TKVXApplication* app = links().app;
  return app && app->diags.valid(dialog) ? app : nullptr;
}


bool meldgame() { return currenthooks().traits.meldgame; }

// The shift of the button row from the centre of the screen, as the game places it.
int rowshift() {
  const TGameHooks& h = currenthooks();
  return h.buttonrowshift ? h.buttonrowshift() : 43;
}

// The width and the first button's place of a row of n buttons centred on `shift`: each
// button w wide, the next one w + g further right, in the panel's units. On the screen the
// row starts at u times its first place (u the screen's stretch, 1 in 4:3) and its buttons
// follow at u times their distance, never closer than w + g (a window narrower than 4:3), and
// keep their width; a later pass of the dialog layout puts them at 0.92 / u times their
// places with that share of their width. In both forms the row stays inside the screen:
// narrower when it is too long for it, moved in when it would reach past an edge.
struct TRowFit {
  double width = 0, first = 0;
};

TRowFit fitrow(int n, double w, double g, double shift, int lower, double u, double rightroom) {
  constexpr double margin = 6, centre = 400, squeeze = 0.92;
  // The row's right end stays `rightroom` short of the screen's.
  const double screen = 800 - rightroom;
  const double room = screen - 2 * margin;
  const double c = squeeze / u, spread = std::max(u, 1.0);
  const int gaps = n - 1;
  w = std::min({w, (room - spread * gaps * g) / (spread * gaps + 1), room / c / n - gaps * g / n});
  // The first button's places that keep the row inside as the screen shows it (lo1..hi1) and
  // as the later pass does (lo2..hi2). The two forms centre the row a little apart: a row
  // that fills the screen in one may reach past an edge in the other, and narrows further.
  double lo = 0, hi = 0, lo1 = 0, hi1 = 0;
  for (int tries = 0; tries < 60; ++tries) {
    const double run = gaps * (w + g);  // from the first button's place to the last one's
    lo1 = (margin - centre + lower) / u;
    hi1 = (screen - margin - centre + lower - w - spread * run) / u;
    const double lo2 = lower + (margin - centre) / c, hi2 = lower + (screen - margin - centre) / c - w - run;
    lo = std::max(lo1, lo2);
    hi = std::min(hi1, hi2);
    if (lo <= hi) break;
    w *= 0.98;
  }
  double first = -n * w / 2 - (n + 1) * g / 2 + shift;
  first = std::clamp(first, lo, std::max(lo, hi));
  first = std::clamp(first, lo1, std::max(lo1, hi1));
  return {w, first};
}

// The answer row's place down the screen, as the game lifts it.
int rowy() { return 560 - currenthooks().traits.answerup; }

// Places the row of n buttons across the screen, narrowed when it would reach the edge.
void layoutrow(korvex::TKVXApplication& app, int d, int n) {
  static const double widths[] = {200, 170, 153, 141, 129, 122, 115, 115};
  const double s = rowshift();
  const double g = 6;
  const int single = currenthooks().traits.onebuttonwidth;
  double w = n == 1 && single > 0 ? single : widths[n - 1];
  if (400 + s + n * w / 2 + (n - 1) * g / 2 >= 800) {
    const double a = (800 - 2.8 * s) / n;
    w = a * a / (a + (n - 1) * g / n);
  }
  const int lower = currenthooks().traits.buttonrowlower;
  const double u = app.uiscale() > 0 ? app.uiscale() : 1.0;
  const TRowFit fit = fitrow(n, w, g, s, lower, u, currenthooks().traits.answerrightroom);
  w = fit.width;
  for (int j = 0; j < n; ++j) {
    // In the row of eight the extra button stands leftmost.
    const int k = n == 8 ? (j == 0 ? 8 : j) : j + 1;
    const int e = menubuttonelement(n, k);
    korvex::TKVXElement& el = app.element(d, e);
    const int basex = roundi(fit.first + j * (w + g));
    const double screenx = u < 1 ? u * fit.first + j * (w + g) : u * basex;
    el.refx = basex - lower;
    el.x = korvex::to16(roundi(screenx) - lower, "button x");
    el.wrapwidth = roundi(w);
    el.width = el.wrapwidth;
    app.fitcaption(d, e, 0, 1.22f, 0.7f);
  }
}

// The info line at its own place, moved as the game asks.
void placeinfo(korvex::TKVXApplication& app, int d) {
  const int e = theids.info;
  if (e < 1 || e > app.dialog(d).count) return;
  korvex::TKVXElement& el = app.element(d, e);
  if (!theids.infohome) {
    theids.infox = el.refx;
    theids.infoy = el.y;
    theids.infohome = true;
  }
  const TGameTraits& t = currenthooks().traits;
  el.refx = theids.infox + t.inforight;
  el.x = korvex::to16(el.refx, "info x");
  el.y = korvex::to16(theids.infoy - t.infoup, "info y");
}

void showrow(korvex::TKVXApplication& app, int d, int n) {
  const TGameState& g = cg().gs;
  for (int e = 1; e <= app.dialog(d).count; ++e) app.setvisible(d, e, 0);
  for (int k = 1; k <= n; ++k) {
    const int e = menubuttonelement(n, k);
    app.setvisible(d, e, 1);
    app.setenabled(d, e, 1);  // a game's panel hook may have left it disabled
    app.setcaption(d, e, g.btntext[k]);
  }
  for (int rows = 2; rows <= 4; ++rows)
    for (int k = 1; k <= rows; ++k) app.setenabled(d, menubuttonelement(rows, k), 1);
  if (n == 4 && g.situation == 98) {
    // A betting question: check, raise and all-in only as the seat may.
    const auto may = [&](int permission) {
      return chips().pokerallowed(g.akspieler, permission);
    };
    for (int k = 2; k <= 4; ++k) app.setenabled(d, menubuttonelement(4, k), may(k - 1) ? 1 : 0);
  }
}

// One status picture: texture, size and place, its base values with them; the width only
// when the dialog is not being resized.
void place(korvex::TKVXApplication& app, int d, int e, int texture, int width, int height, int x, int y, bool resizing) {
  if (e <= 0) return;
  app.settexture(d, e, texture);
  korvex::TKVXElement& el = app.element(d, e);
  if (!resizing) el.width = width;
  el.height = height;
  el.x = korvex::to16(x, "picture x");
  el.y = korvex::to16(y, "picture y");
  el.refx = x;
  el.wrapwidth = width;
}

}  // namespace

TPanelIds defaultpanelids() {
  TPanelIds p;
  for (int n = 1; n <= 54; ++n) p.hotspot[n] = 51 + n;
  for (int k = 1; k <= 5; ++k) p.gametypepic[k] = 10 + k;
  for (int k = 10; k <= 12; ++k) p.gametypepic[k] = 6 + k;
  p.markerpic[1] = 9;
  p.markerpic[2] = 10;
  const int first[] = {1, 2, 4, 7, 19, 24, 12};
  for (int n = 1; n <= 7; ++n) p.rowfirst[n] = first[n - 1];
  p.eighthbutton = 11;
  p.info = 34;
  for (int k = 1; k <= 4; ++k) p.raisepanel[k] = 29 + k;
  // Elements 19..51 are two pictures and a label for each seat index 0..10.
  for (int s = 1; s <= 10; ++s) {
    p.seatbadge[s] = 19 + 3 * s;
    p.seatplate[s] = 21 + 3 * s;
  }
  return p;
}

TPanelIds& panelids() { return theids; }

void statuspicture(int element, int texture, bool shown, const TStatusPlace& where) {
  const int d = theids.ipanel;
  korvex::TKVXApplication* app = appwith(d);
  if (!app || element < 1 || element > app->dialog(d).count) return;
  if (where.width > 0) place(*app, d, element, texture, where.width, where.height, where.x, where.y, false);
  else app->settexture(d, element, texture);
  app->setvisible(d, element, shown ? 1 : 0);
}

void hidestatuspictures() {
  const int d = theids.ipanel;
  korvex::TKVXApplication* app = appwith(d);
  if (!app) return;
  const int count = app->dialog(d).count;
  const auto hide = [&](int e) {
    if (e >= 1 && e <= count) app->setvisible(d, e, 0);
  };
  for (int e = 1; e <= 8; ++e) hide(e);
  for (const int k : {1, 2, 3, 4, 5, 10, 11, 12}) hide(theids.gametypepic[k]);
  for (int j = 1; j <= 2; ++j) hide(theids.markerpic[j]);
  for (int s = 1; s <= 10; ++s) hide(theids.seatbadge[s]);
}

void resetpanel() {
  theids = defaultpanelids();
}

void turnmarker(int seat, int seats) {
  const int d = theids.ipanel;
  korvex::TKVXApplication* app = appwith(d);
  if (!app) return;
  const int count = app->dialog(d).count;
  if (form().panelshown()) app->setdialogvisible(d, 1);
  for (int e = 1; e <= 8 && e <= count; ++e) {
    app->setvisible(d, e, 0);
    app->setenabled(d, e, 1);
  }
  for (int s = 1; s <= seats && s <= 10; ++s) {
    const int e = theids.seatbadge[s];
    if (e < 1 || e > count) continue;
    if (s == seat) app->settexture(d, e, theids.markertexture[1]);
    app->setvisible(d, e, s == seat ? 1 : 0);
  }
}

void suitsymbol(int suit) {
  const int d = theids.ipanel;
  korvex::TKVXApplication* app = appwith(d);
  if (!app) return;
  const int count = app->dialog(d).count;
  const auto show = [&](int e, bool shown) {
    if (e >= 1 && e <= count) app->setvisible(d, e, shown ? 1 : 0);
  };
  const bool suitshown = suit >= 1 && suit <= 4 && theids.gametypepic[suit] >= 1 && theids.gametypepic[suit] <= count;
  if (suitshown) app->settexture(d, theids.gametypepic[suit], theids.gametypetexture[suit]);
  for (const int k : {1, 2, 3, 4, 5, 10, 11, 12}) show(theids.gametypepic[k], suitshown && k == suit);
  for (int j = 1; j <= 2; ++j) show(theids.markerpic[j], false);
}

void scoreline(const std::string& text) {
  const int d = theids.ipanel, e = theids.scoreline;
  korvex::TKVXApplication* app = appwith(d);
  if (!app || e < 1 || e > app->dialog(d).count) return;
  if (app->getcaptionraw(d, e) != text) app->setcaption(d, e, text);
  app->setvisible(d, e, text.empty() ? 0 : 1);
}

void infolinealone() {
  const int d = theids.ingamedialog, e = theids.info;
  korvex::TKVXApplication* app = appwith(d);
  const TGameState& g = cg().gs;
  if (!app || e < 1 || e > app->dialog(d).count || g.menuopen || g.btntext[0].empty()) return;
  showrow(*app, d, 0);
  app->dialog(d).y = int16_t(rowy());
  placeinfo(*app, d);
  app->setcaption(d, e, g.btntext[0]);
  app->setvisible(d, e, 1);
  app->setenabled(d, e, 1);
  app->dialog(d).refx = 400;
  form().layoutdialog(d);
  app->showdialog(d);
}

int menubuttonelement(int n, int k) {
  if (n < 1 || n > 8 || k < 1 || k > n) return 0;
  if (n == 8) return k == 8 ? theids.eighthbutton : theids.rowfirst[7] + k - 1;
  return theids.rowfirst[n] + k - 1;
}

int menubuttonof(int element) {
  const int n = cg().gs.btncount;
  for (int k = 1; k <= n && n <= 8; ++k)
    if (menubuttonelement(n, k) == element) return k;
  return 0;
}

void TCG::updatehud(bool noshow, bool refreshonly) {
  mousemoved = 0;
  hudtime() = ticks();
  if (!refreshonly) ++shown_;
  const int d = theids.ingamedialog;
  korvex::TKVXApplication* app = appwith(d);

  const TGameTraits& traits = currenthooks().traits;
  // The row stands at its own height in every game, also where the game keeps its own
  // panel: a full layout of the dialogs squeezes the height it finds.
  if (app) app->dialog(d).y = int16_t(rowy());
  if (!traits.ownpanel && app) {
    korvex::TKVXDialog& dlg = app->dialog(d);
    dlg.w = 0;
    dlg.h = 0;
    for (int e = 1; e <= dlg.count; ++e)
      if (dlg.element(e).y == 10) dlg.element(e).y = 0;
  }

  const int ak = gs.akspieler;
  const int kind = ak >= 0 && ak <= 20 ? seat[ak].kind : 0;
  if (speech::fastrun() || kind != 0 || gs.tutorial) {
    // The computer answers: it reads the question from the copy.
    if (!refreshonly) {
      gs.menuseat = ak;
      menustateinto(gs, gs.menucopy);
      gs.getBlender.res_ii = 0;
    }
  } else {
    if (!refreshonly) {
      if (links().app) links().app->kbfocuselement = theids.hotspot[1];
      glu::aStatus() = glu::asPick;  // the table picking may act
    }
    if (gs.menuopen && app) {
      const int n = gs.btncount >= 1 && gs.btncount <= 8 ? gs.btncount : 0;
      if (!refreshonly) {
        showrow(*app, d, n);
        if (!gs.btntext[0].empty()) {
          placeinfo(*app, d);
          app->setcaption(d, theids.info, gs.btntext[0]);
          app->setvisible(d, theids.info, 1);
          app->setenabled(d, theids.info, 1);
        }
        if (n > 0) layoutrow(*app, d, n);
      }
      app->dialog(d).refx = 400;
      form().layoutdialog(d);

      if (gtool::isbetcode(gs.situation) && traits.betpanel != TGameTraits::nobetpanel) {
        if (traits.betpanel == TGameTraits::betpanelown)
          chips().layoutbetpanel();
        else
          chips().layoutraisepanel();
      } else if (!refreshonly) {
        for (int k = 1; k <= 4; ++k) app->setvisible(d, theids.raisepanel[k], 0);
      }

      if (!noshow && !refreshonly) {
        app->showdialog(d);
        if (isnetgame()) {
          const int chat = netport()->chatdialog();
          if (app->diags.valid(chat) && app->dialog(chat).visible) {
            netport()->openchatinput();
            app->dialog(chat).parent = int16_t(d);
          }
        }
      }
    }
  }

  if (!refreshonly) {
    if (currenthooks().panelselection) currenthooks().panelselection();
    updatecontrols();
  }
}

void TCG::updatecontrols() {
  const int d = theids.ipanel;
  korvex::TKVXApplication* app = appwith(d);
  if (!app) return;
  const TGameState& g = gs;
  const auto spot = [&](int n) { return theids.hotspot[n]; };

  if (currenthooks().traits.ownpanel) {
    for (int i = 1; i <= glu::playercount() && i <= 6; ++i) {
      const int last = chips().pokerlastaction(i);
      app->setvisible(d, spot(i), last != 7 ? 1 : 0);
    }
    return;
  }

  const bool mine = g.akspieler == 1;
  const bool pick = mine && g.allowpick;
  const auto from = [&](int pile) { return g.pickpile1 == pile || g.pickpile2 == pile; };
  app->setvisible(d, spot(49), pick && from(11) && glu::stacks()[11].anz > 0 ? 1 : 0);
  app->setvisible(d, spot(50), 0);
  const bool table = pick && from(glu::kTableStack) && glu::stacks()[glu::kTableStack].anz > 0;
  for (int n = 51; n <= 54; ++n) app->setvisible(d, spot(n), table ? 1 : 0);

  const typen::TSpieler& hand = glu::stacks()[1];
  if (mine && g.allowcard && !meldgame()) {
    for (int i = 1; i <= 48; ++i) {
      if (i > hand.anz) {
        app->setvisible(d, spot(i), 0);
        continue;
      }
      const bool allowed = glu::cardallowed(hand.slot[i]);
      app->setvisible(d, spot(i), allowed ? 1 : 0);
      app->setenabled(d, spot(i), 1);
      if (allowed && app->keyboardmode) {
        // The highest card that may be played ends up under the keyboard.
        glu::hovercard() = i;
        app->kbfocus = 1;
        app->kbfocusdialog = d;
      }
    }
  } else {
    for (int i = 1; i <= 48; ++i) {
      app->setenabled(d, spot(i), 0);
      if (!g.tutorial) app->setvisible(d, spot(i), 1);
    }
  }

  if (app->kbfocus && mine && !meldgame() && (g.allowcard || g.allowpick)) {
    for (int i = 1; i <= 24; ++i) {
      const korvex::TKVXElement& el = app->element(d, spot(i));
      if (el.enabled && el.visible) {
        app->setfocus(d, spot(i));
        return;
      }
    }
    const int m = theids.ingamedialog;
    if (g.menuopen && app->diags.valid(m)) {
      const korvex::TKVXDialog& dlg = app->dialog(m);
      for (int e = 1; e <= dlg.count; ++e) {
        const korvex::TKVXElement& el = dlg.element(e);
        if (el.type == korvex::et_button && el.enabled && el.visible) {
          app->setfocus(m, e);
          return;
        }
      }
    }
  }
}

void TCG::layoutdialogs(bool resizing) {
  const int d = theids.ipanel;
  korvex::TKVXApplication* app = appwith(d);
  if (!app) return;
  const TPanelIds& p = theids;
  const auto status = [&](int k) { return p.statustexture[k]; };

  for (int k : {1, 2, 3, 4, 5, 10, 11, 12}) place(*app, d, p.gametypepic[k], p.gametypetexture[k], 60, 55, 16, 470, resizing);
  for (int j = 1; j <= 2; ++j) place(*app, d, p.markerpic[j], p.markertexture[j], 60, 55, 16, 530, resizing);

  const TGameTraits::StatusLayout statuslayout = currenthooks().traits.statuslayout;
  if (statuslayout == TGameTraits::statusmarkers) {
    // The doubling marks stand in the lower left corner over the contract picture, Kontra
    // next to it, Re above: the corner beside the hand stays clear of the hand's cards in
    // every window shape, where a column beside the contract would reach into the hand.
    for (int j = 1; j <= 2; ++j)
      place(*app, d, p.markerpic[j], status(j == 1 ? 1 : 0), 50, 46, 21, 470 - 55 * (j - 1), resizing);
    if (p.gametypepic[1] > 0) {
      korvex::TKVXElement& first = app->element(d, p.gametypepic[1]);
      first.y = 525;
      first.refx = 10;
    }
    if (!(gs.tutorial && resizing) && currenthooks().statuspictures) currenthooks().statuspictures();
  } else if (statuslayout == TGameTraits::statusrows) {
    // The second column mirrors the first at the right edge: clear of the hand, and in the
    // 4:3 window inside it and clear of the toolbar (a wide window keeps the right edges of
    // the panel's pictures, which moves them right).
    const int column = form().iswidescreen() ? 500 : 685;
    const int right[] = {p.markerpic[1], p.markerpic[2], p.gametypepic[10], p.gametypepic[11], p.gametypepic[12]};
    for (int k = 1; k <= 5; ++k) {
      const int y = 535 - 55 * (k - 1);
      place(*app, d, p.gametypepic[k], status(k), 50, 50, 15, y, resizing);
      place(*app, d, right[k - 1], status(k), 50, 50, column, y, resizing);
    }
    app->settexture(d, p.markerpic[1], status(0));
  }

  if (!resizing) form().relayout();
}

void seatplates(int seats, const std::function<std::string(int)>& text, bool show) {
  korvex::TKVXApplication* app = links().app;
  const TPanelIds& ids = panelids();
  const int d = ids.ipanel;
  if (!app || !app->diags.valid(d)) return;
  const int count = app->dialog(d).count;
  for (int s = 1; s <= seats && s <= 6; ++s) {
    const int e = ids.seatplate[s];
    if (e < 1 || e > count) continue;
    const std::string caption = text(s);
    if (app->getcaptionraw(d, e) != caption) app->setcaption(d, e, caption);
    if (show && !app->isvisible(d, e)) app->setvisible(d, e, 1);
  }
}

}  // namespace central
