// The tutorial's steps: the per-frame check, going forward and back, the step kinds and the
// moves a script posts for the seats.
#include <algorithm>
#include <array>

#include "core/central.h"
#include "core/controller.h"
#include "core/envparam.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/lessontable.h"
#include "core/mpthread.h"
#include "core/savegame.h"
#include "core/soundcontainer.h"
#include "framework/korvex.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "shell/glapp.h"
#include "shell/tutorial.h"
#include "shell/tutorialmoves.h"

namespace tutorial {

using korvex::TKVXApplication;

namespace {

Unit1::Tglapp* form() { return Unit1::glapp; }

const TTutAbschnitt* current() {
  const TTutorialState& s = state();
  return s.index >= 0 && s.index < s.script.count() ? &s.script.steps[size_t(s.index)] : nullptr;
}

bool moving() { return glu::movecount() > 0 || central::cg().gs.animwait != 0; }

void setbuttons(bool show) {
  Unit1::Tglapp* f = form();
  TTutorialState& s = state();
  s.buttons = show;
  if (!f || !f->app.haselement(f->di_tutorialpanel, s.weiter)) return;
  TKVXApplication& a = f->app;
  const bool back = show && canstepback();
  a.setvisible(f->di_tutorialpanel, s.weiter, show ? 1 : 0);
  a.setvisible(f->di_tutorialpanel, s.zurueck, back ? 1 : 0);
  a.element(f->di_tutorialpanel, s.weiter).x = int16_t(back ? 340 : 260);
}

// The buttons while the game waits for the player: hidden while cards still move.
void waitbuttons() { setbuttons(!moving()); }

int number(const std::string& text, size_t from) {
  int n = 0;
  bool any = false;
  for (size_t i = from; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    n = n * 10 + (text[i] - '0');
    any = true;
    if (n > 1000000) break;
  }
  return any ? n : -1;
}

// The narration of the range the last sound-track step set: the second slot opens the track
// again (a sound-track step), the first plays on in the open track (a text or a message).
void narrate(bool second) {
  const TTutorialState& s = state();
  if (!s.narration || s.sound2 <= 0 || !central::mpthread()) return;
  if (second) {
    if (central::soundcontainer()) central::soundcontainer()->setvolumes(true);
    central::mpthread()->playslot2(gameword(), s.sound1, s.sound2, true);
  } else {
    central::mpthread()->playslot1(gameword(), s.sound1, s.sound2, false);
  }
}

// A wait of kind 1: the seat on turn, the awaited input or the game's state code.
bool waitholds(const std::string& text) {
  const central::TGameState& g = central::cg().gs;
  if (!text.empty() && text[0] == 'a') return text.size() >= 2 && text[1] - '0' == g.akspieler;
  const int n = number(text, 0);
  if (n < 0) {
    sys::report("ACHTUNG! tutorial.step: the wait \"" + text + "\" names no state");
    return true;
  }
  if (text[0] == '0') return n == central::inputcode(g.inputkind);
  return n == phasecode();
}

void text(const TTutAbschnitt& st) {
  Unit1::Tglapp* f = form();
  TTutorialState& s = state();
  s.marked1 = st.a;
  s.marked2 = st.b;
  setbuttons(false);
  narrate(false);
  if (!f) return;
  TKVXApplication& a = f->app;
  TSubstitution sub;
  sub.name = [](int seat) { return central::cg().playername(seat); };
  sub.pronoun = [&a](int seat, char which) {
    static const std::array<const char*, 6> keys = {"f_b", "f_c", "f_d", "f_e", "f_f", "f_g"};
    const int voice = central::cg().voice[seat];
    return a.gettext(keys[size_t((voice <= 3 ? 0 : 3) + (which - 'b'))]);
  };
  sub.a = st.a;
  sub.active = central::cg().gs.akspieler;
  if (a.haselement(f->di_tutorialpanel, s.label)) a.setcaption(f->di_tutorialpanel, s.label, substitute(st.text, sub));
  a.showdialog(f->di_tutorialpanel);
}

void message(const TTutAbschnitt& st) {
  Unit1::Tglapp* f = form();
  if (!f) return;
  TKVXApplication& a = f->app;
  if (a.diags.valid(f->di_tutorialpanel)) a.hidedialog(f->di_tutorialpanel);
  a.keyboardmode = 0;
  narrate(false);
  TSubstitution sub;
  sub.name = [](int seat) { return central::cg().playername(seat); };
  sub.a = st.a;
  sub.active = central::cg().gs.akspieler;
  const std::string body = substitute(st.text, sub);
  if (messagehook()) messagehook()(body);
  else a.messagebox(body, a.gettext("f_tutorialtitel"), korvex::mb_ok);
  if (central::screenmode() != 0) advance();
}

// Stack `n` holds the cards the codes name (a code that is no card of a deck is left out
// and reported).
void fillstack(int n, const std::string& codes) {
  if (n < 1 || n > typen::maxstacks) return;
  std::vector<TCardCode> cards;
  if (!cardcodes(codes, cards)) sys::report("ACHTUNG! tutorial.fillstack: \"" + codes + "\" holds no card codes");
  typen::TSpieler& st = glu::stacks()[n];
  st.anz = 0;
  for (const TCardCode& c : cards) {
    if (c.suit < 1 || c.suit > 4 || c.rank < 1 || c.rank > 14 || st.anz >= typen::maxslots) {
      sys::report("ACHTUNG! tutorial.fillstack: no card " + std::to_string(c.suit * 100 + c.rank));
      continue;
    }
    ++st.anz;
    typen::TCardSlot& slot = st.slot[st.anz];
    slot = typen::TCardSlot{};
    slot.card.suit = uint8_t(c.suit);
    slot.card.rank = uint8_t(c.rank);
  }
}

// A prepared state from the data folder; false when it is missing or does not load.
bool loadstate(const std::string& path) {
  if (!sys::file_exists(central::savefilename(path, 0))) return false;
  using central::cg;
  cg().settutorial(true);
  if (!cg().loadgame(path)) return false;
  cg().settutorial(true);
  cg().restoreview();
  return true;
}

void stopwith(const std::string& why) {
  if (Unit1::Tglapp* f = form()) {
    abort(*f, why);
    return;
  }
  sys::report("tutorial: " + why);
  central::cg().settutorial(false);
}

// Past the last step: the tutorial ends as from the in-game menu.
void finishscript() {
  if (form()) panelclick(0);
  else central::cg().settutorial(false);
}

void namedstate(const std::string& name) {
  setoverride(0);
  if (name.empty()) return;
  const std::string path = helpfolder() + name;
  if (!loadstate(path)) {
    stopwith(central::savefilename(path, 0));
    return;
  }
  forcedisplayoptions();
  advance(false);
}

// A new match of a chip game at the lessons' start values: the seat on turn, the dealer and
// the blinds the game sets for a lesson's round.
void lessonmatch() {
  using central::cg;
  ++cg().gs.gamecount;
  cg().newgame(cg().gameid, false);
  cg().startlessonround();
  cg().gs.akspieler = std::min(5, int(cg().players));
  if (const auto& round = facts(cg().gameid).lessonround) round();
}

// A poker round: the seat count the text names (none: the lessons' own), the talon and the
// table emptied, a new match at the lessons' start values.
void pokerround(const std::string& text) {
  setoverride(std::max(0, number(text, 0)));
  glu::stacks()[11].anz = 0;
  glu::stacks()[glu::kTableStack].anz = 0;
  lessonmatch();
}

void runthree(const TTutAbschnitt& st) {
  using central::cg;
  switch (st.a) {
    case 2:
      ++cg().gs.gamecount;
      cg().newgame(cg().gameid, false);
      break;
    case 3:
      glu::stacks()[11].anz = 0;
      glu::stacks()[glu::kTableStack].anz = 0;
      fillstack(12, st.text);
      break;
    case 4:
      cg().newgame(cg().gameid, true);
      break;
    case 5:
      fillstack(12, st.text);
      break;
    case 6:
      panelclick(0);
      break;
    case 7:
      // The narration's range in per mille of the game's track, played from its start.
      state().sound1 = number(st.text, 0);
      state().sound2 = st.text.size() > 5 ? number(st.text, 5) : -1;
      narrate(true);
      break;
    default:
      break;
  }
}

void runmove(const TTutAbschnitt& st) {
  const TScriptedMove m = scriptedmove(st.text);
  std::string why;
  if (!m.valid) why = "\"" + st.text + "\" is no move";
  else if (!moveallowed(m, why)) why = "\"" + st.text + "\": " + why;
  if (!why.empty()) {
    sys::report("ACHTUNG! tutorial.runstep: " + why);
    return;
  }
  postscripted(m);
}

}  // namespace

bool canstepback() {
  const TTutorialState& s = state();
  int i = s.index, found = 0;
  for (int pass = 0; pass < 2; ++pass) {
    do --i;
    while (i > 0 && !isstop(s.script.steps[size_t(i)].kind, pass == 0));
    if (i <= 0) return false;
    found = i;
  }
  // Never back across the chapter's own label.
  int label = 0;
  for (int c = 0; c <= 5; ++c) {
    const int l = findlabel(s.script, kLabels[c]);
    if (l > 0 && l <= s.index) label = std::max(label, l);
  }
  return found >= label;
}

bool isstop(int kind, bool orwait) { return kind == 2 || kind == 4 || (orwait && kind == 6); }

int phasecode() {
  static const std::array<int, 11> codes = {0, 1000, 2000, 2500, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
  const central::TGameState& g = central::cg().gs;
  int code = g.substep + (g.phase <= 10 ? codes[g.phase] : 0);
  const auto& extra = facts(central::cg().gameid).statecode;
  if (extra) code += extra();
  return code;
}

bool step() {
  if (!running()) return true;
  TTutorialState& s = state();
  const TTutAbschnitt* st = current();
  if (!st) {
    finishscript();
    return false;
  }
  const central::TGameState& g = central::cg().gs;
  switch (st->kind) {
    case 1:
      if (!waitholds(st->text)) {
        setbuttons(false);
        return true;
      }
      waitbuttons();
      return false;
    case 2:
    case 4:
      if (state().ran != s.index) runstep();
      if (st->kind == 2) advance();
      return false;
    case 5:
      if (s.recseat == 0) {
        if (g.pending != 2) return true;
        s.recseat = std::max(1, g.akspieler);
        s.recsubstep = g.substep;
        s.recinput = g.inputkind;
        s.recphase = g.phase;
        s.reccode = phasecode();
        setbuttons(false);
        runstep();
        return true;
      }
      // The game state's code as well: a second question to the same seat in the same round
      // step (Schafkopf's game and then its suit) differs from the first only there.
      if (s.recseat != std::max(1, g.akspieler) || s.recsubstep != g.substep || s.recinput != g.inputkind ||
          s.recphase != g.phase || s.reccode != phasecode()) {
        advance();
        return false;
      }
      return true;
    case 6:
      waitbuttons();
      return false;
    default:
      if (state().ran != s.index) {
        const int at = s.index;
        runstep();
        state().ran = at;
        // The step went on by itself, or ended the lesson (no step after it runs).
        if (s.index != at || !running()) return false;
      }
      advance();
      return false;
  }
}

void advance(bool capture) {
  TTutorialState& s = state();
  ++s.index;
  state().ran = -1;
  const TTutAbschnitt* st = current();
  if (!st) return;
  if (capture && (st->kind == 2 || st->kind == 4) && capturehook()) capturehook()(s.index);
  const int at = s.index;
  switch (st->kind) {
    case 0: case 2: case 3: case 4: case 7: case 8: case 9:
      state().ran = at;
      runstep();
      break;
    case 5:
      s.recseat = 0;
      break;
    default:
      break;
  }
}

void runstep() {
  const TTutAbschnitt* st = current();
  if (!st) return;
  const int at = state().index;
  state().ran = at;
  using central::cg;
  switch (st->kind) {
    case 2:
      text(*st);
      break;
    case 3:
      runthree(*st);
      break;
    case 4:
      message(*st);
      break;
    case 5:
      runmove(*st);
      break;
    case 7:
      if (st->a >= 1 && st->a <= 8) fillstack(st->a, st->text);
      else if (st->a == 9) cg().preparetable();
      else pokerround(st->text);
      break;
    case 9:
      if (st->a == 9) {
        showcards(st->text);
        cg().showlessoncards();
      } else if (st->a == 1) {
        namedstate(st->text);
      } else if (st->a == -1) {
        lessonmatch();
      }
      break;
    default:
      // Kinds 0 and 8 change nothing in the games of this edition.
      break;
  }
}

// A step that is run again when going back passes it: the illustration cards, the narration.
void replaystep(int index) {
  const TTutorialState& s = state();
  if (index < 0 || index >= s.script.count()) return;
  const TTutAbschnitt& st = s.script.steps[size_t(index)];
  if (st.kind == 9 && st.a == 9) {
    showcards(st.text);
    central::cg().showlessoncards();
  } else if (st.kind == 3 && st.a == 7) {
    runthree(st);  // the narration's range of the text going back reaches
  }
}

void stepback() {
  if (!running() || !canstepback()) return;
  TTutorialState& s = state();
  for (int pass = 0; pass < 2; ++pass) {
    do {
      --s.index;
      replaystep(s.index);
    } while (s.index > 0 && !isstop(s.script.steps[size_t(s.index)].kind, pass == 0));
  }
  const int target = s.index;
  std::string loaded;
  for (const int i : {target, target - 1, target + 1})
    if (loadstate(statefile(i))) {
      loaded = statefile(i);
      break;
    }
  if (loaded.empty()) {
    stopwith(central::savefilename(statefile(target), 0));
    return;
  }
  central::cg().endanimationwait();
  forcedisplayoptions();
  s.recseat = 0;
  s.index = target - 1;
  replaystep(s.index);
  advance(false);
}

}  // namespace tutorial
