// The end of a game: counting it into the match, the result dialog's lists and lines, the
// result message, the match result and the score table.
#include "core/results.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/soundcontainer.h"
#include "core/speechlink.h"
#include "framework/korvex.h"
#include "framework/kvxneighbours.h"
#include "platform/sys/errors.h"

namespace central {

namespace {

TResultDialog theresultdialog;

korvex::TKVXApplication* app() { return links().app; }

std::string text(const std::string& key, const std::string& a1 = {}) {
  const korvex::TKVXApplication* a = links().app;
  return a ? a->gettext(key, a1) : std::string();
}

bool fastrun() { return speech::fastrun(); }
bool netgame() { return links().isnetgame && links().isnetgame(); }

// The text up to its first NUL character.
std::string cutnul(const std::string& t) { return t.substr(0, t.find('\0')); }

int32_t checkedadd(int64_t a, int64_t b) {
  const int64_t r = a + b;
  sys::checkrange(r, int64_t(INT32_MIN), int64_t(INT32_MAX), "result arithmetic");
  return int32_t(r);
}

bool hasdialog() {
  const korvex::TKVXApplication* a = app();
  return a && theresultdialog.dialog > 0 && a->diags.valid(theresultdialog.dialog);
}

// A seat's name cell of a header row: even seats drawn in the second style.
std::string namecell(const TCG& g, int seat) {
  return (seat % 2 == 0 ? "!^" : "!") + g.playerlabel(seat, true, {}, false, 0);
}

bool tariffrow(const TCG& g) {
  return g.gameid == gidskat || g.gameid == gidschwimmen || g.gameid == gidromme ||
         (g.gameid == gidschafkopf && g.gs.schafkopf.options.centsperpoint != 0);
}

}  // namespace

TResultDialog& resultdialog() { return theresultdialog; }

std::string moneycell(int32_t score, int32_t centsperpoint) {
  const float amount = float(std::nearbyint(double(score) * centsperpoint)) / 100.0f;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f \x80", double(amount));
  return buf;
}

// --- layout and lines ---------------------------------------------------------------------

void TCG::widelayout() {
  if (!hasdialog()) return;
  korvex::TKVXApplication& a = *app();
  const TResultDialog& r = theresultdialog;
  korvex::TKVXDialog& d = a.dialog(r.dialog);
  d.x = 80, d.y = 50, d.w = 760, d.h = 500, d.refx = 80, d.refw = 760;
  if (r.gamelist > 0) {
    korvex::TKVXElement& e = a.element(r.dialog, r.gamelist);
    e.width = 650, e.wrapwidth = 650, e.height = 225, e.texture = 0;
  }
  if (r.totals > 0) {
    korvex::TKVXElement& e = a.element(r.dialog, r.totals);
    e.width = 650, e.wrapwidth = 650, e.y = 360;
    a.setvisible(r.dialog, r.totals, 1);
  }
  if (r.resultline > 0) a.element(r.dialog, r.resultline).y = 441;
  korvex::TKVXElement& c = a.element(r.dialog, r.continuebutton);
  c.x = 245, c.refx = 245, c.y = 440;
  if (gameid == gidschafkopf) {
    const bool tariff = gs.schafkopf.options.centsperpoint > 0;
    if (r.resultline > 0) a.element(r.dialog, r.resultline).y = tariff ? 407 : 401;
    if (r.totals > 0) {
      a.element(r.dialog, r.totals).y = 357;
      a.element(r.dialog, r.totals).height = tariff ? 58 : 40;
    }
  }
  korvex::neighbours::relayout(a);
}

void TCG::showresultline(const std::string& t) {
  if (!hasdialog() || theresultdialog.resultline <= 0) return;
  korvex::TKVXApplication& a = *app();
  const TResultDialog& r = theresultdialog;
  korvex::TKVXElement& e = a.element(r.dialog, r.resultline);
  const float s = a.uiscale();
  e.refx = int32_t(std::nearbyint(s * a.dialog(r.dialog).w / 2 - 40));
  e.x = int16_t(std::nearbyint(e.refx / (s > 0 ? s : 1)));
  a.setcaption(r.dialog, r.resultline, cutnul("!" + t));
}

void TCG::showextraline(const std::string& t) {
  if (!hasdialog()) return;
  korvex::TKVXApplication& a = *app();
  const TResultDialog& r = theresultdialog;
  const std::string shown = gameid == giddoppelkopf ? cutnul(t) : std::string();
  if (r.extraline > 0) {
    korvex::TKVXElement& e = a.element(r.dialog, r.extraline);
    const float s = a.uiscale();
    e.y = 415;
    e.refx = t.find('\r') != std::string::npos ? 35
             : r.resultline > 0                ? a.element(r.dialog, r.resultline).refx
                                               : 35;
    e.x = int16_t(std::nearbyint(e.refx / (s > 0 ? s : 1)));
    a.setcaption(r.dialog, r.extraline, shown);
  }
  korvex::TKVXDialog& d = a.dialog(r.dialog);
  korvex::TKVXElement& c = a.element(r.dialog, r.continuebutton);
  if (shown.empty()) {
    c.y = 440, d.y = 50, d.h = 500;
  } else {
    c.y = 485, d.y = 25, d.h = 550;
  }
}

// --- the match lists ------------------------------------------------------------------------

namespace {

void matchlists(TCG& g) {
  korvex::TKVXApplication& a = *app();
  const TResultDialog& r = theresultdialog;
  const int n = g.players;
  const std::string empty;
  auto add = [&](int element, const std::string& s) {
    if (element > 0) a.addstring(element, s, 0);
  };

  // The game list: a header, one row per game since the last multiple of 201, a blank row.
  add(r.gamelist, "!");
  for (int s = 1; s <= n; ++s) add(r.gamelist, namecell(g, s));
  add(r.gamelist, "!");
  const int count = g.gs.gamecount;
  for (int game = std::max(1, count - count % 201); game <= count; ++game) {
    add(r.gamelist, "!" + g.historylabel(game, -1) + ".");
    for (int s = 1; s <= n; ++s) add(r.gamelist, "!" + g.pointtext(g.lookup201(game, s), false, false));
    add(r.gamelist, g.historytext(game));
  }
  for (int i = 0; i < n + 2; ++i) add(r.gamelist, empty);

  // The totals: header, score row, gain row, blank row.
  add(r.totals, "!");
  for (int s = 1; s <= n; ++s) add(r.totals, namecell(g, s));
  add(r.totals, "!");
  add(r.totals, "!");

  add(r.totals, empty);
  for (int s = 1; s <= n; ++s) add(r.totals, "!" + g.pointtext(g.gs.score[s], true, false));
  if (n < 6) add(r.totals, "!");
  add(r.totals, g.gameid == gidpoker || g.gameid == gidblackjack ? std::string("Cash") : text("f_dialog_summe"));
  if (n == 6) add(r.totals, "!");

  if (tariffrow(g)) {
    add(r.totals, empty);
    std::string label = text("f_dialog_gewinnverlust");
    if (g.gameid == gidschafkopf) {
      const int32_t cents = g.gs.schafkopf.options.centsperpoint;
      for (int s = 1; s <= n; ++s) {
        g.gs.hsvalue[s] = g.gs.score[s];
        add(r.totals, "!" + moneycell(g.gs.hsvalue[s], cents));
      }
      label = text("f_dialog_gewinn") + " [" + std::to_string(cents) + " ct/Pkt]";
    } else {
      for (int s = 1; s <= n; ++s) add(r.totals, "!" + g.pointtext(g.gs.hsvalue[s], true, false));
    }
    if (n < 6) add(r.totals, "!");
    add(r.totals, label);
    if (n == 6) add(r.totals, "!");
  }
  for (int i = 0; i < n + 3; ++i) add(r.totals, empty);
}

// Empties both lists and sets their columns; the result dialog takes element operations.
void clearlists(const TCG& g) {
  korvex::TKVXApplication& a = *app();
  const TResultDialog& r = theresultdialog;
  if (r.gamelist > 0) {
    a.clearlist(r.dialog, r.gamelist, 1);
    a.element(r.dialog, r.gamelist).columns = korvex::to16(g.players + 2, "columns");
  }
  if (r.totals > 0) {
    a.clearlist(r.dialog, r.totals, 1);
    a.element(r.dialog, r.totals).columns = korvex::to16(g.players + 3, "columns");
  }
  a.selectdialog(r.dialog);
}

// The game list shows its last rows; its Down arrow and bar take note.
void scrolltoend() {
  korvex::TKVXApplication& a = *app();
  const TResultDialog& r = theresultdialog;
  if (r.gamelist <= 0) return;
  korvex::TKVXElement& e = a.element(r.dialog, r.gamelist);
  e.TopIndex = e.rowcount > e.rows ? int16_t(e.rowcount - e.rows) : int16_t(0);
  if (e.childcount >= 3) {
    a.activate(r.dialog, e.child(2));
    a.activate(r.dialog, e.child(3));
  }
}

}  // namespace

// --- the end of a game ------------------------------------------------------------------------

void TCG::gameover(TGameResult result, bool show) {
  const TGameHooks& hooks = currenthooks();

  if (result.winner == 1 && gameid != gidoldmaid && gameid != gidblackjack && soundcontainer &&
      (gameid != gidskat || result.won))
    soundcontainer->playevent(17, 0, 0);
  gs.phase = 5;

  if (result.restored == 0) {
    const int g = checkedadd(gs.gamecount, 1);
    gs.gamecount = g;
    for (int i = 1; i <= players; ++i) {
      historystore(std::to_string(result.points[i]), g, i);
      gs.score[i] = checkedadd(gs.score[i], lookup201(g, i));
    }
    historystore(result.text1, g, 0);
    for (int i = 1; i <= players; ++i) {
      int64_t v = 0;
      if (gameid == gidmaumau) {
        for (int j = 1; j <= players; ++j)
          if (j != i) v = std::max<int64_t>(v, int64_t(gs.score[i]) - gs.score[j]);
      } else {
        for (int j = 1; j <= players; ++j)
          if (j != i) v += int64_t(gs.score[i]) - gs.score[j];
      }
      gs.hsvalue[i] = checkedadd(v, 0);
    }
  }

  std::string t1, t2, t3;
  const bool fill = !fastrun() && hasdialog();
  if (fill) clearlists(*this);
  if (!fastrun() && hooks.resultlist1) hooks.resultlist1(result, t1);
  const bool over = hooks.matchover ? hooks.matchover(result) : false;
  if (hooks.resultlist2) hooks.resultlist2(result, t2);
  gs.matchover = over ? 1 : 0;
  if (gameid == gidhearts || gameid == gidwar || gameid == gidgofish)
    for (int i = 1; i <= players; ++i) gs.hsvalue[i] = gs.score[i];

  if (hasdialog()) {
    if (fill) {
      widelayout();
      matchlists(*this);
    }
    scrolltoend();
    korvex::TKVXElement& c = app()->element(theresultdialog.dialog, theresultdialog.continuebutton);
    c.caption = text(over ? "f_dialog_ende" : "f_dialog_weiter").substr(0, korvex::kInlineText);
    showresultline(t2);
    showextraline(t3);
  }

  if ((fastrun() && !over) || !app()) return;
  korvex::TKVXApplication& a = *app();
  const TResultDialog& r = theresultdialog;

  if (result.restored == 0) {
    if (r.helppanel > 0) a.setdialogvisible(r.helppanel, 0);
    if (r.tutorialpanel > 0) a.setdialogvisible(r.tutorialpanel, 0);
    if (r.statusdialog > 0 && r.statuselement > 0) a.setvisible(r.statusdialog, r.statuselement, 0);
    if (gameid != gidskat && gameid != giddoppelkopf && gameid != gidschafkopf && gameid != gidjass) hidebubbles();
    if (!netgame() && gameid != gidblackjack)
      a.messagebox(t1, text("f_dialog_spielergebnis"), gameid == gidpoker ? 1 : 0, "!" + text("f_dialog_weiter"),
                   gameid == gidromme || gameid == gidcanasta ? -77 : -78, 0);
    if (!netgame() && (screenmode != 0 || show) && hasdialog()) {
      a.opendialog(r.dialog);
      if (gs.tutorial) a.activate(r.dialog, r.continuebutton);
    }
    return;
  }

  // A result given again after loading: the match goes on with its next game.
  if (hasdialog()) {
    a.activate(r.dialog, r.continuebutton);
    a.hidedialog(r.dialog);
  }
  setmenubutton(1);
  if (r.nextgame) r.nextgame();
}

// --- the score table -----------------------------------------------------------------------

void TCG::scoretable(int, const TGameResult* result) {
  if (!hasdialog()) return;
  korvex::TKVXApplication& a = *app();
  const TResultDialog& r = theresultdialog;
  clearlists(*this);
  if (r.gamelist > 0) a.element(r.dialog, r.gamelist).texture = 0;
  widelayout();
  matchlists(*this);
  scrolltoend();

  const TGameResult none;
  const TGameResult& res = result ? *result : none;
  const TGameHooks& hooks = currenthooks();
  std::string t2, t3;
  if (gameid == giddoppelkopf || gameid == gidschafkopf) {
    if (hooks.resultlist2) hooks.resultlist2(res, t2);
    showresultline(t2);
    showextraline(t3);
  } else if (gameid != gidskat) {
    showresultline({});
    showextraline({});
  }
}

// --- the match result ------------------------------------------------------------------------

std::string matchresulttext(const TCG& g) {
  const auto& gs = g.gs;
  const int players = g.players;
  const int gameid = g.gameid;
  auto playername = [&](int s) { return g.playername(s); };
  auto pointtext = [&](int32_t v, bool z, bool p) { return g.pointtext(v, z, p); };
  const bool romme = gameid == gidromme && !gs.romme.ginrummy;
  auto value = [&](int s) { return romme || gameid == gidcanasta ? gs.score[s] : gs.hsvalue[s]; };

  int32_t best = gameid == gidhearts ? 99999999 : -1;
  if (romme) best = -1000000000;
  int winner = 1;
  for (int s = 1; s <= players; ++s)
    if (gameid == gidhearts ? value(s) < best : value(s) > best) best = value(s), winner = s;
  int winners[7] = {winner};
  int count = 1;
  for (int s = 1; s <= players && count < 6; ++s)
    if (s != winner && value(s) == best) winners[count++] = s;

  std::string t = playername(winner);
  if (count == 1) {
    t += text("f_dialog_gewinnt");
  } else {
    for (int k = 1; k < count - 1; ++k) t += ", " + playername(winners[k]);
    t += text("f_dialog_und") + playername(winners[count - 1]) + text("f_dialog_gewinnen");
  }

  auto gainlist = [&] {
    t += "\r\r" + text("f_dialog_gewinnverlust") + ": ";
    for (int s = 1; s <= players; ++s)
      t += "\r" + playername(s) + ": " + pointtext(gs.hsvalue[s], true, false) + text("f_dialog_punkte");
  };

  if (romme || gameid == gidcanasta) {
    t += text("f_dialog_spielpunkte", pointtext(best, true, false)) + ".";
    t += "\r\r" + text("f_dialog_punktestände");
    for (int s = 1; s <= players; ++s)
      t += "\r" + playername(s) + ": " + pointtext(gs.score[s], true, false) + text("f_dialog_punkte");
  } else if (gameid == giddoppelkopf || gameid == gidschafkopf) {
    int order[7] = {0, 1, 2, 3, 4, 5, 6};
    for (int pass = 1; pass < players; ++pass)
      for (int k = 1; k < players; ++k)
        if (gs.score[order[k]] < gs.score[order[k + 1]]) std::swap(order[k], order[k + 1]);
    t += ".\r";
    for (int k = 1; k <= players; ++k) {
      int place = k;
      for (int j = 1; j < k; ++j)
        if (gs.score[order[j]] == gs.score[order[k]]) --place;
      t += "\r" + std::to_string(place) + ". Platz: " + playername(order[k]) + ", " +
           pointtext(gs.score[order[k]], true, false) + text("f_dialog_punkte");
    }
  } else if (gameid == gidhearts) {
    t += text("f_dialog_spielgewinn2", pointtext(best, true, false)) + ".";
    gainlist();
  } else {
    t += text("f_dialog_spielgewinn", pointtext(best, true, false)) + ".";
    gainlist();
  }
  return t;
}

void TCG::matchresult() {
  const std::string t = matchresulttext(*this);
  korvex::TKVXApplication* a = app();
  if (!a) return;
  const TResultDialog& r = theresultdialog;
  if (r.helppanel > 0) a->setdialogvisible(r.helppanel, 0);
  if (r.statusdialog > 0 && r.statuselement > 0) a->setvisible(r.statusdialog, r.statuselement, 0);
  if (gameid != gidskat && gameid != giddoppelkopf && gameid != gidschafkopf && gameid != gidjass) hidebubbles();
  a->messagebox(t, text("f_dialog_spielergebnis"), 0, "!" + text("f_dialog_weiter"), -78, 0);
}

}  // namespace central
