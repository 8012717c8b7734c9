// The end of a game: counting it into the match, the result dialog's lists and lines, the
// result message, the match result and the score table.
#include "core/results.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/central.h"
#include "core/chipseats.h"
#include "core/gamehooks.h"
#include "core/netport.h"
#include "core/soundcontainer.h"
#include "core/speechlink.h"
#include "framework/korvex.h"
#include "platform/sys/errors.h"

namespace central {

namespace {

TResultDialog theresultdialog;

korvex::TKVXApplication* app() { return links().app; }

bool fastrun() { return speech::fastrun(); }

bool chipgame() { return currenthooks().traits.chipgame; }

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

// Appends a string to a list of the result dialog (the dialog is selected).
void add(int element, const std::string& s) {
  if (element > 0) app()->addstring(element, s, 0);
}
void addempty(int element, int cells) {
  for (int i = 0; i < cells; ++i) add(element, {});
}

// A seat's name cell of a header row: even seats drawn in the second style.
std::string namecell(const TCG& g, int seat) {
  return (seat % 2 == 0 ? "!^" : "!") + g.playerlabel(seat, true, {}, false, 0);
}

bool gainrow() {
  const TGameHooks& h = currenthooks();
  return h.gainrow && h.gainrow();
}

// An amount of cents as money: two decimals, a blank and the euro sign (cp1252 0x80).
std::string eurotext(double cents) {
  const float amount = float(cents) / 100.0f;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f \x80", double(amount));
  return buf;
}

}  // namespace

TResultDialog& resultdialog() { return theresultdialog; }

std::string moneycell(int32_t score, int32_t centsperpoint) {
  return eurotext(std::nearbyint(double(score) * centsperpoint));
}

std::string skatmoneycell(int32_t value, int rate) {
  static const double divisor[] = {10, 4, 2, 1};
  const int r = rate >= 1 && rate <= 4 ? rate : 1;
  return eurotext(std::nearbyint(double(value) / divisor[r - 1]));
}

// --- layout and lines ---------------------------------------------------------------------

namespace {

// The ranking of a game with a bank leaves room for its panel: the named element and the
// continue button move up and to the left.
void bjpanellayout(const TCG&) {
  if (!currenthooks().traits.bankgame) return;
  korvex::TKVXApplication& a = *app();
  const TResultDialog& r = theresultdialog;
  if (r.bjpanel > 0) a.element(r.dialog, r.bjpanel).y = 315;
  korvex::TKVXElement& c = a.element(r.dialog, r.continuebutton);
  c.x = 140, c.y = 355, c.refx = 140;
}

}  // namespace

void placeresultrows(int32_t totalsy, int32_t totalsheight, int32_t liney) {
  korvex::TKVXApplication* a = app();
  const TResultDialog& r = theresultdialog;
  if (!a || r.dialog <= 0 || !a->diags.valid(r.dialog)) return;
  if (r.resultline > 0) a->element(r.dialog, r.resultline).y = int16_t(liney);
  if (r.totals > 0) {
    a->element(r.dialog, r.totals).y = int16_t(totalsy);
    a->element(r.dialog, r.totals).height = totalsheight;
  }
}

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
  // The result line between the totals and the continue button.
  if (r.resultline > 0) a.element(r.dialog, r.resultline).y = 412;
  korvex::TKVXElement& c = a.element(r.dialog, r.continuebutton);
  c.x = 245, c.refx = 245, c.y = 440;
  if (currenthooks().widelayout) currenthooks().widelayout();
  bjpanellayout(*this);
  a.relayout();
}

void TCG::ranklayout() {
  if (!hasdialog()) return;
  korvex::TKVXApplication& a = *app();
  const TResultDialog& r = theresultdialog;
  if (r.gamelist > 0) {
    korvex::TKVXElement& e = a.element(r.dialog, r.gamelist);
    // Four columns of 112 units: the list reaches past the last one by the room its cells
    // keep from its end, so that five-figure amounts ("10300 €") and "ausgeschieden" are
    // neither cut nor drawn over its frame.
    e.columns = 4, e.texture = -7, e.width = 540, e.wrapwidth = 540, e.height = 190;
  }
  korvex::TKVXDialog& d = a.dialog(r.dialog);
  d.refx = 90, d.y = 95, d.w = 620, d.refw = 620, d.h = 420;
  if (r.resultline > 0) a.element(r.dialog, r.resultline).y = 320;
  korvex::TKVXElement& c = a.element(r.dialog, r.continuebutton);
  c.x = 240, c.refx = 240, c.y = 390;
  if (r.totals > 0) a.setvisible(r.dialog, r.totals, 0);
  bjpanellayout(*this);
  a.relayout();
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
  // Only a game with a third result list fills the extra line.
  const std::string shown = currenthooks().resultlist3 ? cutnul(t) : std::string();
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
  // The result line stands under the extra line while that shows, and never over the
  // continue button: where it would, it moves up to stand just above it.
  if (r.resultline > 0) {
    korvex::TKVXElement& line = a.element(r.dialog, r.resultline);
    const int height = std::max(line.height, 20);
    if (!shown.empty() && r.extraline > 0)
      line.y = korvex::to16(std::max(int(line.y), a.element(r.dialog, r.extraline).y + height), "element y");
    if (line.y + height > c.y && line.y < c.y + std::max(c.height, 1))
      line.y = korvex::to16(c.y - height - 2, "element y");
  }
}

// --- the match lists ------------------------------------------------------------------------

void TCG::ginbonusrows() {
  for (int s = 1; s <= players; ++s) gs.hsvalue[s] = gs.score[s];
  if (!gs.matchover) return;
  const TGameHooks& hooks = currenthooks();
  auto bonus = [&](int seat, int kind) { return hooks.bonuspoints ? hooks.bonuspoints(seat, kind) : 0; };
  const int list = hasdialog() ? theresultdialog.gamelist : 0;
  for (int kind = 1; kind <= 3; ++kind) {
    if (bonus(1, kind) <= 0 && bonus(2, kind) <= 0) continue;
    add(list, {});
    for (int s = 1; s <= players; ++s) {
      const int32_t b = bonus(s, kind);
      add(list, b == 0 ? std::string() : "!" + pointtext(b, false, true));
      gs.hsvalue[s] = checkedadd(gs.hsvalue[s], b);
    }
    add(list, "+ " + (hooks.bonustext ? hooks.bonustext(kind) : std::string()));
  }
}

namespace {

// The game list (a header, one row per game since the last multiple of 201, the Gin Rummy
// bonus rows, a blank row) and the totals (a header, the scores, the gain row, a blank row).
// Under the score table the Skat money cells carry no indent.
void matchlists(TCG& g, bool scoretable) {
  const TResultDialog& r = theresultdialog;
  const int n = g.players;

  add(r.gamelist, "!");
  for (int s = 1; s <= n; ++s) add(r.gamelist, namecell(g, s));
  add(r.gamelist, "!");
  const int count = g.gs.gamecount;
  for (int game = std::max(1, count - count % 201); game <= count; ++game) {
    add(r.gamelist, "!" + g.historylabel(game, -1) + ".");
    for (int s = 1; s <= n; ++s) add(r.gamelist, "!" + g.pointtext(g.lookup201(game, s), false, false));
    add(r.gamelist, g.historytext(game));
  }
  const bool gin = currenthooks().traits.ginvariant && variantrunning();
  if (gin) g.ginbonusrows();
  addempty(r.gamelist, n + 2);

  add(r.totals, "!");
  for (int s = 1; s <= n; ++s) add(r.totals, namecell(g, s));
  add(r.totals, "!");
  add(r.totals, "!");

  // A row of one cell per seat, then its label (after the seats' column when fewer than six).
  auto seatrow = [&](auto cellof, const std::string& label) {
    add(r.totals, {});
    for (int s = 1; s <= n; ++s) add(r.totals, cellof(s));
    if (n < 6) add(r.totals, "!");
    add(r.totals, label);
    if (n == 6) add(r.totals, "!");
  };
  seatrow([&](int s) { return "!" + g.pointtext(g.gs.score[s], true, false); },
          chipgame() ? std::string("Cash") : linktext("f_dialog_summe"));

  if (gainrow()) {
    std::vector<std::string> cells(size_t(n) + 1);
    std::string moneylabel;
    if (currenthooks().gaincells) currenthooks().gaincells(cells, moneylabel, scoretable);
    if (!moneylabel.empty()) {
      seatrow([&](int s) { return cells[size_t(s)]; }, moneylabel);
    } else {
      const std::string label =
          linktext("f_dialog_gewinnverlust") +
          (gin ? (currenthooks().bonustext ? currenthooks().bonustext(0) : std::string()) : std::string());
      seatrow([&](int s) { return "!" + g.pointtext(g.gs.hsvalue[s], true, false); }, label);
    }
  }
  addempty(r.totals, n + 3);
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

// "Weiter", or "Ende" once the match is over (a network game learns of it too).
void continuecaption(bool over) {
  korvex::TKVXElement& c = app()->element(theresultdialog.dialog, theresultdialog.continuebutton);
  c.caption = linktext(over ? "f_dialog_ende" : "f_dialog_weiter").substr(0, korvex::kInlineText);
  if (over && isnetgame()) netport()->setmatchover(true);
}

// The Poker and Blackjack ranking by chips in the narrow layout; `gain` gives each seat's
// gain cell. Writes the chip totals and the local human's place into the seat records and
// answers the match line.
template <typename Gain>
std::string chipranking(TCG& g, Gain gain) {
  korvex::TKVXApplication& a = *app();
  const TResultDialog& r = theresultdialog;
  const TGameHooks& hooks = currenthooks();
  const int n = std::clamp<int>(g.players, 0, 6);
  const bool bj = hooks.traits.bankgame;
  TChipSeats& cs = gameblock<TChipSeats>(g.gs);
  // Only a bank game has a dealer.
  const int bank = bj ? bankseat() : 0;
  auto dealer = [&](int s) { return bj && s == bank; };
  auto chips = [&](int s) { return cs.seat[s].chips; };

  int order[7] = {0, 1, 2, 3, 4, 5, 6};
  for (int s = 1; s <= n; ++s) {
    if (dealer(s))
      cs.seat[s].chips = -1;
    else if (hooks.stackvalue)
      cs.seat[s].chips = hooks.stackvalue(s);
  }
  for (int pass = 1; pass < n; ++pass)
    for (int k = 1; k < n; ++k) {
      const int x = order[k], y = order[k + 1];
      const bool ax = isseatactive(x), ay = isseatactive(y);
      if ((ay && !ax) || (ax && ay && chips(x) < chips(y)) ||
          (!ax && !ay && cs.seat[y].finalplace < cs.seat[x].finalplace))
        std::swap(order[k], order[k + 1]);
    }

  g.ranklayout();
  add(r.gamelist, "!" + linktext("f_dialog_platz"));
  add(r.gamelist, linktext("*Name"));
  add(r.gamelist, "!" + linktext("f_spiel"));
  add(r.gamelist, "!" + linktext("f_cash"));
  addempty(r.gamelist, 4);

  const int32_t least = hooks.leastbet ? hooks.leastbet() : 0;
  int place = 1, firstout = 9, prev = order[1];
  cs.ownplace = order[1];
  for (int k = 1; k <= n; ++k) {
    const int s = order[k];
    if (dealer(s)) {
      prev = s;
      continue;
    }
    if (chips(s) < chips(prev)) place = k;
    if (cs.seat[s].outmark >= 1 && place < cs.seat[s].finalplace) place = cs.seat[s].finalplace;
    if (s == 1) cs.ownplace = place;
    add(r.gamelist, "!" + std::to_string(place) + ".");
    add(r.gamelist, g.playerlabel(s, true, {}, false, 0));
    add(r.gamelist, "!" + g.pointtext(gain(s), false, false));
    const bool plays = (bj ? !hooks.isingame || hooks.isingame(s) : isseatactive(s)) && chips(s) >= least;
    if (plays) {
      add(r.gamelist, "!" + linkmoney(chips(s)));
    } else {
      add(r.gamelist, "!" + linktext("f_ausgeschieden"));
      if (firstout == 9) firstout = k + 1;
    }
    prev = s;
  }
  addempty(r.gamelist, 4);
  for (int k = 1; k <= n; ++k)
    if (order[k] == 1 && r.gamelist > 0)
      a.setdatatext(r.dialog, r.gamelist, std::to_string(k + 1) + std::to_string(firstout));

  // The match line. A limit below 1 is no limit either.
  const int count = g.gs.gamecount;
  const int limit = cs.roundlimit;
  std::string t;
  if (limit >= 1 && limit < 201)
    t = linktext(limit == 1 ? "f_dialog_spiellisterunde1" : "f_dialog_spiellisterunden1", std::to_string(count),
             std::to_string(limit)) + "\r";
  else
    t = std::to_string(count) + linktext(count == 1 ? "f_dialog_spielgespielt" : "f_dialog_spielegespielt") + "\r";
  if (bj && hooks.dealerbroke && hooks.dealerbroke()) {
    t.pop_back();
    t += " " + linktext("f_dealerpleite") + "\r";
  }
  if (hooks.matchline) hooks.matchline(count, t);
  return t;
}

// The highscore value of a Poker or Blackjack seat after game g: by its final place, the
// computer players' strength and the length of the match.
void chiphsvalues(TCG& g, int game) {
  const TGameHooks& hooks = currenthooks();
  if (hooks.eliminatebroke) hooks.eliminatebroke();
  TChipSeats& cs = gameblock<TChipSeats>(g.gs);
  if (!fastrun() && hooks.playablecount) cs.seat[1].finalplace = hooks.playablecount();
  const int strength = hooks.minaistrength ? hooks.minaistrength() : 3;
  for (int i = 1; i <= g.players; ++i) {
    const int p = cs.seat[i].finalplace;
    int64_t v = p == 0 ? 60000 : int64_t(7 - p) * 10000;
    v += int64_t(strength) * 1000;
    // The hands counted stay below 500, so that place and level always decode.
    const int64_t hands = std::clamp(game, 0, 499);
    v += p >= 2 ? 500 + hands : 500 - hands;
    g.gs.hsvalue[i] = checkedadd(v, 0);
  }
}

// The highscore value of the other games: Mau Mau's lead over the next seat (or its score
// with plus points), else the sum of the differences to the other seats.
void pointhsvalues(TCG& g) {
  const TGameHooks& hooks = currenthooks();
  for (int i = 1; i <= g.players; ++i) {
    int64_t v = 0;
    if (hooks.pointhsvalue) {
      v = hooks.pointhsvalue(i);
    } else {
      for (int j = 1; j <= g.players; ++j)
        if (j != i) v += int64_t(g.gs.score[i]) - g.gs.score[j];
    }
    g.gs.hsvalue[i] = checkedadd(v, 0);
  }
}

void dealnext(TCG& g) {
  if (theresultdialog.nextgame)
    theresultdialog.nextgame();
  else
    g.newgame(g.gameid, true);
}

bool quietgame() { return currenthooks().traits.keepsbubbles; }

}  // namespace

// --- the end of a game ------------------------------------------------------------------------

void TCG::gameover(TGameResult result, bool show) {
  const TGameHooks& hooks = currenthooks();
  const bool chips = chipgame();

  const bool bank = hooks.traits.bankgame;
  if (result.winner == 1 && !bank && soundcontainer() && (!hooks.winsound || hooks.winsound(result)))
    soundcontainer()->playevent(17, 0, 0);
  gs.phase = kPhaseGameOver;

  if (result.restored == 0) {
    const int g = checkedadd(gs.gamecount, 1);
    gs.gamecount = g;
    for (int i = 1; i <= players; ++i) {
      historystore(std::to_string(result.points[i]), g, i);
      gs.score[i] = checkedadd(gs.score[i], lookup201(g, i));
    }
    historystore(result.text1, g, 0);
    if (chips)
      chiphsvalues(*this, g);
    else
      pointhsvalues(*this);
  }

  std::string t1, t2, t3;
  const bool fill = !fastrun() && hasdialog();
  if (fill) clearlists(*this);
  if (!fastrun() && !bank && hooks.resultlist1) hooks.resultlist1(result, t1);
  const bool over = hooks.matchover ? hooks.matchover(result) : false;
  if (hooks.resultlist2) hooks.resultlist2(result, t2);
  if (hooks.resultlist3) hooks.resultlist3(result, t3);
  gs.matchover = over ? 1 : 0;
  if (hooks.traits.scoreishighscore)
    for (int i = 1; i <= players; ++i) gs.hsvalue[i] = gs.score[i];

  if (hasdialog()) {
    if (hooks.scoretable) {
      // A sheet without a result line shows none: the caption the last match left there
      // (another game's progress line) goes.
      const TResultDialog& r = theresultdialog;
      if (r.resultline > 0)
        app()->setcaption(r.dialog, r.resultline, hooks.traits.sheetresultline ? t2 : std::string());
      if (r.extraline > 0) app()->setcaption(r.dialog, r.extraline, {});
      widelayout();
      if (hooks.scoretable) hooks.scoretable(over);
      continuecaption(over);
    } else {
      if (chips && fill) {
        t2 = chipranking(*this, [&](int s) { return result.points[s]; });
      } else {
        if (fill) {
          widelayout();
          matchlists(*this, false);
        }
        scrolltoend();
      }
      continuecaption(over);
      showresultline(t2);
      showextraline(t3);
    }
  }

  if ((fastrun() && (!over || chips)) || !app()) return;
  korvex::TKVXApplication& a = *app();
  const TResultDialog& r = theresultdialog;

  if (result.restored != 0) {
    // A result given again after loading: the match goes on with its next game.
    if (hooks.logline) hooks.logline(nullptr);
    if (hasdialog()) a.activate(r.dialog, r.continuebutton);
    if (hooks.seriesround) hooks.seriesround();
    if (hasdialog()) a.hidedialog(r.dialog);
    setmenubutton(1);
    dealnext(*this);
    return;
  }

  if (r.helppanel > 0) a.setdialogvisible(r.helppanel, 0);
  if (r.tutorialpanel > 0) a.setdialogvisible(r.tutorialpanel, 0);
  if (r.statusdialog > 0 && r.statuselement > 0) a.setvisible(r.statusdialog, r.statuselement, 0);
  if (!quietgame()) hidebubbles();

  const bool net = isnetgame();
  const bool netorended = isnetgameorended();
  if (netorended) {
    // The chat panel returns to the network message, unless it already returns to the
    // result dialog that a taken-over seat 1 shows.
    const int chat = netport()->chatdialog();
    if (chat > 0 && a.diags.valid(chat) && a.dialog(chat).visible) {
      const bool keep = hasdialog() && a.dialog(r.dialog).visible && netport()->isseattakenover(1) &&
                        a.dialog(chat).parent == r.dialog;
      if (!keep) a.dialog(chat).parent = int16_t(netport()->messagedialog());
    }
  }
  if (!over && net && !netport()->turntimerrunning()) netport()->startturntimer(false);
  if (netorended) {
    netport()->setownstate(3);
    netport()->sendstatus(0);
    const int md = netport()->messagedialog();
    const bool valid = md > 0 && a.diags.valid(md);
    if (netport()->autocontinue()) {
      if (a.apphook && valid) a.apphook(md, 3);
    } else if (valid) {
      a.element(md, 3).caption = linktext("f_weiter2").substr(0, korvex::kInlineText);
      a.fitmessagedialog(md, netport()->messagetext(), t1, 0);
      const int chat = netport()->chatdialog();
      if (chat > 0 && a.diags.valid(chat) && a.dialog(chat).visible) a.setactivedialog(chat, 1);
    }
    if (netport()->isseattakenover(1) || netport()->ended()) netport()->setautocontinue(true);
    if (netport()->anynetplayer()) {
      scoretable(1, &result);
      if (!over) a.runmodal();
      screenmode() = 1;
      if (!over) dealnext(*this);
    }
  }
  if (!net && !bank) {
    a.messagebox(t1, linktext("f_dialog_spielergebnis"), chips ? 1 : 0, "!" + linktext("f_dialog_weiter"),
                 hooks.traits.meldgame ? -77 : -78, 0);
    a.skipswap = 1;
  }
  if (netorended) {
    netport()->sendstatus(0);
    if (!over && gs.phase != kPhaseNewGame) {
      netport()->stopturntimer();
      netport()->startturntimer(false);
      scoretable(1, nullptr);
    }
  }
  if (!net && (screenmode() != 0 || show) && hasdialog()) {
    a.opendialog(r.dialog);
    if (gs.tutorial) a.activate(r.dialog, r.continuebutton);
  }
}

// --- the score table -----------------------------------------------------------------------

void TCG::scoretable(int, const TGameResult* result) {
  if (!hasdialog()) return;
  korvex::TKVXApplication& a = *app();
  const TResultDialog& r = theresultdialog;
  const TGameHooks& hooks = currenthooks();
  clearlists(*this);
  if (r.gamelist > 0) a.element(r.dialog, r.gamelist).texture = 0;

  std::string t2;
  if (chipgame()) {
    t2 = chipranking(*this, [&](int s) { return gameblock<TChipSeats>(gs).seat[s].lastgain; });
  } else if (hooks.scoretable) {
    if (hooks.traits.sheetresultline && r.resultline > 0) a.setcaption(r.dialog, r.resultline, {});
    widelayout();
    if (hooks.scoretable) hooks.scoretable(false);
  } else {
    widelayout();
    matchlists(*this, true);
  }
  scrolltoend();

  const TGameResult none;
  const TGameResult& res = result ? *result : none;
  if (hooks.traits.scoretableline == TGameTraits::ScoreTableLine::resultlists) {
    std::string line, extra;
    if (hooks.resultlist2) hooks.resultlist2(res, line);
    if (hooks.resultlist3) hooks.resultlist3(res, extra);
    showresultline(line);
    showextraline(extra);
  } else if (hooks.traits.scoretableline == TGameTraits::ScoreTableLine::ranking) {
    showresultline(t2);
    showextraline({});
  }
}

// --- the match result ------------------------------------------------------------------------

namespace {

// The match result of two teams, seats 1 and 3 against 2 and 4: the winner's partner wins
// with him. It names what ended the match: the points limit when a team reached it, else the
// rounds played (the round limit), and then a tie is a tie.
std::string partnerstext(const TCG& g, int winner, int32_t target) {
  const auto& gs = g.gs;
  const auto team = [&](int seat) { return seat <= 2 ? seat : seat - 2; };
  const auto teamvalue = [&](int j) { return std::max(gs.hsvalue[j], gs.hsvalue[j + 2]); };
  const auto teamnames = [&](int j) { return g.playername(j) + linktext("f_dialog_und") + g.playername(j + 2); };
  const int w = team(winner), other = 3 - w;
  std::string t;
  if (target > 0 && teamvalue(w) >= target) {
    t = teamnames(w) + " haben zuerst " + std::to_string(target) + " Punkte erreicht und gewinnen die Partie.";
  } else {
    const std::string rounds =
        std::to_string(gs.gamecount) + (gs.gamecount == 1 ? " Runde" : " Runden");
    const std::string score = std::to_string(teamvalue(w)) + " : " + std::to_string(teamvalue(other)) + " Punkten.";
    t = teamvalue(w) == teamvalue(other)
            ? "Die Partie endet nach " + rounds + " unentschieden mit " + score
            : teamnames(w) + " gewinnen die Partie nach " + rounds + " mit " + score;
  }
  t += "\r\rGesamtpunkte: ";
  for (int j = 1; j <= 2; ++j)
    t += "\r" + teamnames(j) + ": " + std::to_string(gs.hsvalue[j]) + pointsword(gs.hsvalue[j]);
  return t;
}

}  // namespace

std::string matchresulttext(const TCG& g) {
  const auto& gs = g.gs;
  const int players = g.players;
  const int gameid = g.gameid;
  const TGameHooks& hooks = gamehooks(gameid);
  auto playername = [&](int s) { return g.playername(s); };
  auto pointtext = [&](int32_t v, bool z, bool p) { return g.pointtext(v, z, p); };
  using Text = TGameTraits::MatchText;
  const Text kind = hooks.traits.matchtext;
  // A game that also runs as Gin Rummy words that result by the gains; played as itself, its
  // points may stay below zero unless plus points are played.
  const bool gin = hooks.traits.ginvariant && variantrunning();
  const bool meld = kind == Text::meldpoints && !gin;
  const bool lowest = kind == Text::lowestwins;
  auto value = [&](int s) { return meld ? gs.score[s] : gs.hsvalue[s]; };

  int32_t best = lowest ? 99999999 : -1;
  if (meld && hooks.negativepoints && hooks.negativepoints()) best = -1000000000;
  int winner = 1;
  for (int s = 1; s <= players; ++s)
    if (lowest ? value(s) < best : value(s) > best) best = value(s), winner = s;
  int winners[7] = {winner};
  int count = 1;
  for (int s = 1; s <= players && count < 6; ++s)
    if (s != winner && value(s) == best) winners[count++] = s;

  std::string t = playername(winner);
  if (count == 1) {
    t += linktext("f_dialog_gewinnt");
  } else {
    for (int k = 1; k < count - 1; ++k) t += ", " + playername(winners[k]);
    t += linktext("f_dialog_und") + playername(winners[count - 1]) + linktext("f_dialog_gewinnen");
  }

  auto gainlist = [&] {
    t += "\r\r" + linktext("f_dialog_gewinnverlust") + ": ";
    for (int s = 1; s <= players; ++s)
      t += "\r" + playername(s) + ": " + pointtext(gs.hsvalue[s], true, false) + pointsword(gs.hsvalue[s]);
  };

  if (meld) {
    t += linktext("f_dialog_spielpunkte", pointtext(best, true, false)) + ".";
    t += "\r\r" + linktext("f_dialog_punktestände");
    for (int s = 1; s <= players; ++s)
      t += "\r" + playername(s) + ": " + pointtext(gs.score[s], true, false) + pointsword(gs.score[s]);
  } else if (kind == Text::bummerl) {
    t += " die Partie mit " + pointtext(best, true, false) + " Bummerl.";
    t += "\r";
    t += '\0';
    for (int s = 1; s <= 2; ++s)
      t += "\r" + playername(s) + ": " + pointtext(hooks.lostmatches ? hooks.lostmatches(s) : 0, true, false) + " Bummerl";
  } else if (chipgame()) {
    const bool bj = hooks.traits.bankgame;
    if (bj) {
      const TChipSeats& cs = gameblock<TChipSeats>(gs);
      t = linktext("f_blackjack_result", linkmoney(cs.seat[1].chips), g.placeword(cs.ownplace));
    }
    if (players == 6 || bj) {
      static const char* levels[] = {"*Anf\xE4nger", "*Normal", "*Profi"};
      const int strength = hooks.minaistrength ? hooks.minaistrength() : 3;
      t += "\r\r" + linktext("*Schwierigkeit") + ": ";
      if (strength >= 1 && strength <= 3) t += linktext(levels[strength - 1]);
    } else {
      t += "\r\r" + linktext("f_dialog_highscoreliste_na");
    }
  } else if (kind == Text::partners) {
    t = partnerstext(g, winner, hooks.targetpoints ? hooks.targetpoints() : 0);
  } else if (kind == Text::places) {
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
           pointtext(gs.score[order[k]], true, false) + pointsword(gs.score[order[k]]);
    }
  } else if (lowest) {
    t += linktext("f_dialog_spielgewinn2", pointtext(best, true, false)) + ".";
    gainlist();
  } else {
    t += linktext("f_dialog_spielgewinn", pointtext(best, true, false)) + ".";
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
  if (!quietgame()) hidebubbles();
  a->messagebox(t, linktext("f_dialog_spielergebnis"), 0, "!" + linktext("f_dialog_weiter"), -78, 0);
}

}  // namespace central
