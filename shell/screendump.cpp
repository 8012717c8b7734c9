#include "shell/screendump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/ingamepanel.h"
#include "core/k12container.h"
#include "core/world.h"
#include "core/netport.h"
#include "core/outside.h"
#include "core/tablelook.h"
#include "framework/korvex.h"
#include "platform/sys/text.h"
#include "platform/window.h"
#include "shell/glapp.h"
#include "tableview/picking.h"
#include "tableview/tableview.h"

namespace Unit1 {

namespace {

constexpr double kVirtualWidth = 807.0, kVirtualHeight = 607.0;

// Captions without line breaks, in UTF-8.
std::string oneline(const std::string& cp1252) {
  std::string s = sys::cp1252_to_utf8(cp1252);
  for (char& c : s)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  return s;
}

void line(std::string& out, std::initializer_list<long> numbers, const std::string& tail = {}) {
  bool first = true;
  for (const long n : numbers) {
    if (!first) out += ' ';
    out += std::to_string(n);
    first = false;
  }
  if (!tail.empty()) out += ' ' + tail;
  out += '\n';
}

// A card held up under the pointer sways there (1) for as long as the pointer rests on it:
// its place on the screen moves a little from frame to frame while nothing else changes.
long swaying(const typen::TCardSlot& slot) {
  const typen::TCardMotion& m = slot.motion;
  return m.active && m.kind == glu::mkLift && m.mode == 2 ? 1 : 0;
}

// The human's hand, a card a line: its index, whether the rules allow it now, the screen
// pixel where a click takes it (-1 -1 when none: not the player's turn, a card the rules do
// not allow, or covered), the bounds of the card as drawn, in screen pixels, its rank and
// suit codes, whether it is in the selection handed to the rules (1) or not (0), and whether
// it sways under the pointer (1) or not (0).
// Card `index` of the human's hand is in the selection handed to the rules.
bool selected(int index) {
  const typen::THand& sel = central::cg().gs.bl.selhand;
  const typen::TSpieler& hand = glu::stacks()[1];
  for (int i = 1; i <= sel.anz; ++i)
    if (sel.k[i].tag == index && hand.slot[index].card.sameas(sel.k[i])) return true;
  return false;
}

void handcards(std::string& out, int left, int top, glu::TPickPoints& points) {
  using central::cg;
  const typen::TSpieler& hand = glu::stacks()[1];
  const bool turn = cg().gs.allowcard && cg().gs.akspieler == 1 && glu::aStatus() == glu::asPick;
  for (int i = 1; i <= hand.anz && i <= 48; ++i) {
    float lox = 0, loy = 0, hix = 0, hiy = 0;
    bool placed = true;
    for (const float u : {0.0f, 1.0f})
      for (const float v : {0.0f, 1.0f}) {
        float x = 0, y = 0;
        if (!glu::cardscreenpoint(1, i, u, v, x, y)) {
          placed = false;
          continue;
        }
        const bool first = u == 0.0f && v == 0.0f;
        lox = first ? x : std::min(lox, x), hix = first ? x : std::max(hix, x);
        loy = first ? y : std::min(loy, y), hiy = first ? y : std::max(hiy, y);
      }
    if (!placed) continue;
    const bool allowed = turn && glu::cardallowed(hand.slot[i]);
    int px = -1, py = -1;
    if (allowed && points.find(1, i, px, py)) px += left, py += top;
    else px = py = -1;
    out += "card ";
    line(out, {long(i), long(allowed), long(px), long(py), left + std::lround(lox), top + std::lround(loy),
               left + std::lround(hix), top + std::lround(hiy), long(hand.slot[i].card.rank),
               long(hand.slot[i].card.suit), long(selected(i)), swaying(hand.slot[i])});
  }
}

// In a game that draws from the other seats' hands: for each other seat the first of its
// cards a click takes now, "seatcard stack index x y sway" (screen pixels; sway as for the
// hand cards).
void seatcards(std::string& out, int left, int top, glu::TPickPoints& points) {
  using central::cg;
  const bool turn = cg().gs.allowcard && cg().gs.akspieler == 1 && glu::aStatus() == glu::asPick;
  if (!turn || !central::tablelook().plates.pickfromseats) return;
  for (int s = 2; s <= glu::playercount() && s < 11; ++s)
    for (int i = 1; i <= glu::stacks()[s].anz && i <= 48; ++i) {
      int px = -1, py = -1;
      if (!points.find(s, i, px, py)) continue;
      out += "seatcard ";
      line(out, {long(s), long(i), long(left + px), long(top + py), swaying(glu::stacks()[s].slot[i])});
      break;
    }
}

// While the player may take a card of a pile (the stock to draw from, the middle to swap
// with): for each pile 11..20 the cards near its top that a click takes now, "pilecard stack
// index x y rank suit owner meld sway" (screen pixels; sway as for the hand cards), the top
// card first; of the melds on the table (stack 12) every card a click takes, with its meld's
// owner and number.
void pilecards(std::string& out, int left, int top, glu::TPickPoints& points) {
  using central::cg;
  const bool turn = cg().gs.allowpick && cg().gs.akspieler == 1 && glu::aStatus() == glu::asPick;
  if (!turn) return;
  for (int s = 11; s <= 20; ++s) {
    const typen::TSpieler& pile = glu::stacks()[s];
    const bool melds = s == 12 && central::currenthooks().traits.meldgame;
    const int count = std::min(pile.anz, int(typen::maxslots));
    for (int i = count; i >= 1 && (melds || i > count - 4); --i) {
      int px = -1, py = -1;
      if (!points.find(s, i, px, py)) continue;
      const int m = melds ? pile.slot[i].pos.meldid : 0;
      const long owner = m >= 1 && m <= central::maxmelds ? central::k12().melds[m].owner : 0;
      out += "pilecard ";
      line(out, {long(s), long(i), long(left + px), long(top + py), long(pile.slot[i].card.rank),
                 long(pile.slot[i].card.suit), owner, long(m), swaying(pile.slot[i])});
    }
  }
}

}  // namespace

std::string screenreport(korvex::TKVXApplication& app, const Tglapp& form, long frame, const std::string& tail) {
  using central::cg;
  std::string out;
  int left = 0, top = 0;
  platform::window_position(left, top);
  const double vw = app.viewwidth > 0 ? app.viewwidth : kVirtualWidth;
  const double vh = app.viewheight > 0 ? app.viewheight : kVirtualHeight;
  out += "frame ";
  line(out, {frame});
  out += "window ";
  // The fifth number: the window is on the screen (shown, not hidden or minimised).
  line(out, {left, top, long(vw), long(vh), long(platform::window_shown())});
  out += "state ";
  line(out, {long(central::screenmode()), long(cg().gs.phase), long(glu::aStatus()), long(app.curdialog),
             long(cg().gs.gamecount), long(cg().gameid)});
  // The dialogs a player goes through, by their numbers.
  out += "ids ";
  line(out, {long(form.di_gamemenu), long(form.di_neuesspiel), long(form.di_spieloptionen[6]),
             long(form.di_ingamedialog), long(form.di_spielliste), long(app.msgdialog), long(form.di_firstpanel),
             long(form.di_spielmenu), long(form.di_ipanel), long(form.di_hauptmenu),
             long(form.di_spieloptionen[std::min<size_t>(cg().gs.menugame, form.di_spieloptionen.size() - 1)])});
  // The help key's dialogs: the hint panel, the toolbar's help button, the hint's text, and
  // the developer panel.
  out += "panels ";
  line(out, {long(form.di_helppanel), long(form.i_helpbtn), long(form.i_helptext), long(form.di_infopanel)});
  out += "score ";
  line(out, {long(cg().gs.score[1]), long(cg().gs.score[2]), long(cg().gs.score[3]), long(cg().gs.score[4])});
  out += "hand ";
  line(out, {long(glu::stacks()[1].anz), long(cg().gs.allowcard), long(cg().gs.akspieler), long(glu::hovercard())});
  // Where the program last saw the pointer (window pixels), and how many dialogs are still
  // fading in or out: a test waits for both before it looks or acts.
  out += "pointer ";
  line(out, {long(app.mousex), long(app.mousey)});
  long fading = 0;
  for (int32_t d = 1; d <= app.diags.count; ++d)
    if (app.dialog(d).inuse && app.dialog(d).fade.direction != 0) ++fading;
  out += "fading ";
  line(out, {fading});
  // What the rules' step waits for: a watched card motion (its source stack and slot), the
  // queued motions, a posted move, a voice or a bubble; and the turn's step.
  const central::TGameState& g = cg().gs;
  out += "wait ";
  line(out, {long(g.animwait), long(g.watchsrc), long(g.watchidx), long(glu::movecount()), long(g.pending),
             long(g.soundbusy), long(g.bubbleactive), long(g.substep)});
  out += "stacks";
  for (int n = 1; n <= 16; ++n) out += " " + std::to_string(glu::stacks()[n].anz);
  out += "\n";
  // The table stands still while the report is written: one pick pass serves every card.
  glu::TPickPoints points;
  handcards(out, left, top, points);
  seatcards(out, left, top, points);
  pilecards(out, left, top, points);

  // Every element the hit test would take: dialog, element, type, parent, checked, then its
  // place in screen pixels x0 y0 x1 y1, then its caption (a selector's chosen entry).
  for (int32_t d = 1; d <= app.diags.count; ++d) {
    const korvex::TKVXDialog& dlg = app.dialog(d);
    if (!dlg.inuse || !dlg.visible || (d != app.curdialog && dlg.modal)) continue;
    out += "dialog ";
    line(out, {long(d)}, oneline(dlg.title));
    for (int32_t e = 1; e <= dlg.count; ++e) {
      const korvex::TKVXElement& el = dlg.element(e);
      if (!el.visible || el.style == 7 || el.style == 9) continue;
      if (el.type == korvex::et_radiogroup || el.type == korvex::et_group || el.type == korvex::et_tabs) continue;
      if (!el.enabled) {
        // Shown but not to be pressed (a game button of the main menu whose game is missing).
        out += "off ";
        line(out, {long(d), long(e), long(el.type)}, oneline(app.getcaptionraw(d, e)));
        continue;
      }
      const double mx = el.type == korvex::et_button && el.style == 8 ? -24 : 0;
      const double x0 = (dlg.x + el.x - mx) * vw / kVirtualWidth, x1 = (dlg.x + el.x + el.width + mx) * vw / kVirtualWidth;
      const double y0 = (dlg.y + el.y) * vh / kVirtualHeight, y1 = (dlg.y + el.y + el.height) * vh / kVirtualHeight;
      std::string caption = app.getcaptionraw(d, e);
      if (el.type == korvex::et_selector) caption = app.getitemtext(d, e);
      out += "el ";
      line(out, {long(d), long(e), long(el.type), long(el.parent), long(el.checked), left + std::lround(x0), top + std::lround(y0), left + std::lround(x1),
                 top + std::lround(y1)},
           oneline(caption));
    }
  }
  // The seats' name plates: seat, shown, whether the game names the seat's hand there now
  // (its record's showdownlabel), and the plate's text.
  const central::TPanelIds& ids = central::panelids();
  const auto& named = central::currenthooks().showdownlabel;
  if (app.diags.valid(ids.ipanel) && app.dialog(ids.ipanel).inuse)
    for (int seat = 1; seat <= std::min(cg().players, 10); ++seat) {
      const int32_t e = ids.seatplate[seat];
      if (e <= 0 || !app.haselement(ids.ipanel, e)) continue;
      out += "plate ";
      line(out, {long(seat), long(app.element(ids.ipanel, e).visible), long(named && named(seat))},
           oneline(app.getcaptionraw(ids.ipanel, e)));
    }
  // The message box's text, and the result list's rows.
  if (app.diags.valid(app.msgdialog) && app.dialog(app.msgdialog).visible && app.haselement(app.msgdialog, app.msgtext))
    out += "box " + oneline(app.getcaption(app.msgdialog, 1, false)) + " | " +
           oneline(app.getcaption(app.msgdialog, app.msgtext, false)) + "\n";
  const int32_t r = form.di_spielliste;
  if (app.diags.valid(r) && app.dialog(r).visible) {
    for (const int32_t e : {form.i_resulttotals, form.i_resultlist}) {
      if (!app.haselement(r, e)) continue;
      for (int i = 1; i <= app.element(r, e).Stringscount; ++i)
        out += "row " + std::to_string(e) + " " + oneline(app.getstring(r, e, i)) + " | " +
               oneline(app.getstring(r + 1000, e, i)) + "\n";
    }
  }
  // A network game: the hands by player number ("deal", each hand's cards as rank.suit,
  // sorted), alike on every program of one deal, and the chat over the seats ("bubble seat
  // text" for each seat that speaks).
  if (central::TNetPort* port = central::netport().get(); port && central::net().isnetgame()) {
    out += "deal";
    for (int player = 1; player <= cg().players && player <= 8; ++player) {
      const int seat = port->playertoseat(player);
      std::vector<int> cards;
      if (seat >= 1 && seat <= typen::maxstacks)
        for (int i = 1; i <= std::min(glu::stacks()[seat].anz, 48); ++i)
          cards.push_back(glu::stacks()[seat].slot[i].card.rank * 16 + glu::stacks()[seat].slot[i].card.suit);
      std::sort(cards.begin(), cards.end());
      out += " " + std::to_string(player) + "=";
      for (size_t k = 0; k < cards.size(); ++k)
        out += (k ? "," : "") + std::to_string(cards[k] / 16) + "." + std::to_string(cards[k] % 16);
    }
    out += "\n";
    for (int seat = 1; seat <= cg().players && seat <= 8; ++seat) {
      const std::string text = port->chattext(port->seattoplayer(seat));
      if (!text.empty()) out += "bubble " + std::to_string(seat) + " " + oneline(text) + "\n";
    }
  }
  // The game room's chat list, when the room shows.
  const int32_t room = form.di_netzwerkspiel;
  if (app.diags.valid(room) && app.dialog(room).visible && app.haselement(room, form.i_chatlist))
    for (int i = 1; i <= app.element(room, form.i_chatlist).Stringscount; ++i)
      out += "row " + std::to_string(form.i_chatlist) + " " + oneline(app.getstring(room, form.i_chatlist, i)) + " | \n";
  // The games found on the local network, when their list shows.
  const int32_t found = form.di_netzspiele;
  if (app.diags.valid(found) && app.dialog(found).visible && app.haselement(found, form.i_gamelist))
    for (int i = 1; i <= app.element(found, form.i_gamelist).Stringscount; ++i)
      out += "row " + std::to_string(form.i_gamelist) + " " + oneline(app.getstring(found, form.i_gamelist, i)) + " | \n";
  // The rooms or games of the internet lobby, when its dialog shows.
  const int32_t lobby = form.di_internetspiel;
  if (app.diags.valid(lobby) && app.dialog(lobby).visible && app.haselement(lobby, form.i_lobbylist))
    for (int i = 1; i <= app.element(lobby, form.i_lobbylist).Stringscount; ++i)
      out += "row " + std::to_string(form.i_lobbylist) + " " + oneline(app.getstring(lobby, form.i_lobbylist, i)) + " | \n";
  return out + tail;
}

bool writescreenreport(korvex::TKVXApplication& app, const Tglapp& form, const std::string& path, long frame,
                       const std::string& tail) {
  // Written every frame and read by a test a few times a second: a temporary file renamed
  // over the last, never synced to the disk (two syncs a frame held the frame loop up by
  // milliseconds on a busy disk, and the report is of no use after a crash).
  const std::string bytes = screenreport(app, form, frame, tail);
  const std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (std::fclose(f) != 0 || !ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace Unit1
