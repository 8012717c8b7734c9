/*
 * Supplies the shared operations around the one game object: texts and money through links and
 * hooks, copies between stacks and card images, a shuffled pack, the match history, seat tests,
 * the computer players' log and the reset. Whatever differs between games is asked of the running
 * game's hooks at the time of the call. History reads and writes share one wrapping column rule,
 * and a watched card motion ends in watcheddone, which tidies the source stack before it releases
 * the wait.
 */
#include "core/central.h"
#include "core/helpcontainer.h"
#include "core/setup.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "core/actionmenu.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/netport.h"
#include "core/results.h"
#include "core/gsimage.h"
#include "core/savegame.h"
#include "core/skat_1.h"
#include "core/gtool.h"
#include "core/ingamepanel.h"
#include "core/outside.h"
#include "framework/korvex.h"
#include "platform/sys/errors.h"

namespace central {


namespace {

Links thelinks;

// The card-set library reads the running game from cg.
void installgame() {
  // Each reader looks up its value when it is called, so a change of game or a renewed world needs
  // no new registration for it to answer correctly.
  skat_1::setcurrentgame({[] { return int(cg().gameid); }, [] {
                            const auto read = currenthooks().cardrules.gametype;
                            return read ? read() : 0;
                          },
                          [] { return skattrick(); }, [] { return &currenthooks().cardrules; }});
}

// The constant exists for its initializer, which registers the readers during static
// initialization; resetworld registers them again.
[[maybe_unused]] const bool installed = (installgame(), true);

}  // namespace

Links& links() { return thelinks; }

std::string linktext(const std::string& key, const std::string& a1, const std::string& a2) {
  return thelinks.app ? thelinks.app->gettext(key, a1, a2) : std::string();
}

std::string linkmoney(int32_t amount) {
  const auto& money = currenthooks().moneytext;
  return money ? money(amount, 0) : std::string();
}

float liftcurve(float x) {
  // A quick rise over the first fifth, a slow fall over the rest.
  const double t = x < 0.2f ? 2.5 * x : (x - 0.2) / 8 * 5 + 0.5;
  // Both branches meet at t = 0.5, so the arc has no jump at its peak. x = 0.1 gives t = 0.25 and
  // x = 0.6 gives t = 0.75, and both give a height of about 210.
  const double s = std::sin(3.14159 * t);
  return float(420 * s * s);
}

int historyslot(int n) {
  // The remainder keeps the sign of n, so -1 becomes column 200. Game 205 shares column 4 with
  // game 4 and overwrites it.
  const int c = n % histcolumns;
  return c < 0 ? c + histcolumns : c;
}

int inputcode(int k) {
  const int low = k & 0x7F;
  return low <= 8 ? low + 1 : 0;
}

void fill52(typen::THand64& out) {
  static constexpr uint8_t ranks[13] = {typen::r2, typen::r3, typen::r4,  typen::r5,    typen::r6,
                                        typen::r7, typen::r8, typen::r9,  typen::r10,   typen::rJack,
                                        typen::rQueen, typen::rKing, typen::rAce};
  out.anz = 0;
  // Slots count from 1 and suits follow one another: the ace of suit 1 is in slot 13, the two of
  // suit 2 in slot 14.
  for (int suit = 1; suit <= 4; ++suit)
    for (uint8_t r : ranks) out.k[++out.anz] = skat_1::makecard(r, suit);
}

void stacktoseat(TSeatCards& image, const typen::TSpieler& stack) {
  // Checked before anything is copied, so a bad count throws and leaves the image as it was. Image
  // cards beyond the new count keep their old values; readers must stop at anz.
  sys::checkrange(stack.anz, 0, typen::maxslots, "stack count");
  for (int i = 1; i <= stack.anz; ++i) image.k[i] = stack.slot[i].card;
  image.anz = stack.anz;
  image.place = stack.place;
}

void seattostack(const TSeatCards& image, typen::TSpieler& stack) {
  sys::checkrange(image.anz, 0, typen::maxslots, "card image count");
  for (int i = 1; i <= image.anz; ++i) stack.slot[i].card = image.k[i];
  stack.anz = image.anz;
  stack.place = image.place;
}

void TCG::new52deck() {
  typen::THand64 deck;
  fill52(deck);
  typen::TSpieler& talon = glu::stacks()[11];
  for (int i = 1; i <= deck.anz; ++i) {
    talon.slot[i].card = deck.k[i];
    // The tag is the card's place in the unshuffled pack, so it has to be set before the shuffle.
    talon.slot[i].card.tag = uint16_t(i);
  }
  talon.anz = deck.anz;
  gtool::shufflestack(talon);
}

// --- match history ---------------------------------------------------------------------

int32_t TCG::lookup201(int n, int r) const {
  sys::checkrange(r, 0, 6, "history row");
  return gs.histval[r][historyslot(n)];
}

std::string TCG::historytext(int n) const { return gs.histtext[historyslot(n)]; }

std::string TCG::historylabel(int n, int mode) const {
  return mode == -1 ? std::to_string(n) : historytext(n);
}

bool TCG::historystore(const std::string& text, int n, int r) {
  sys::checkrange(r, 0, 6, "history row");
  if (r == 0) {
    // A one-line text: the game list draws a line break as nothing, gluing the lines
    // together, and its cut cannot end a glued run of letters inside the list.
    std::string line = text.substr(0, 200);
    // The search runs on the text already cut to 200 characters, so a break beyond that is dropped
    // without a warning.
    if (line.find_first_of("\r\n") != std::string::npos) {
      gtool::warn("ACHTUNG! TCG.historystore: Zeilenumbruch im Ergebnis: \"" + line + "\"");
      for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    }
    gs.histtext[historyslot(n)] = line;
    return true;
  }
  // The result lists store numbers they formatted themselves; anything else is a fault.
  int32_t v = 0;
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, v);
  // The whole text must be a number that fits: "12" is stored as 12, while an empty text, "+5",
  // "12 " or "3000000000" is reported and stored as 0.
  if (ec != std::errc() || p != end) {
    gtool::warn("ACHTUNG! TCG.historystore: keine Zahl: \"" + text + "\"");
    v = 0;
  }
  gs.histval[r][historyslot(n)] = v;
  return true;
}

// --- seats -----------------------------------------------------------------------------

int TCG::humanseat() const {
  const TGameHooks& hooks = currenthooks();
  if (!hooks.traits.otherseatshuman) return 1;
  if (hooks.choosesseat && hooks.choosesseat()) return glu::pickedstack() > 0 ? glu::pickedstack() : 1;
  // The highest seat from 3 up that still holds cards is taken: with four players and seat 4
  // empty, seat 3 if it has cards. Seat 2 is the answer otherwise, without a look at its cards.
  for (int m = players; m >= 3; --m)
    if (glu::stacks()[m].anz > 0) return m;
  return 2;
}

bool TCG::ishumanseat(int n) const {
  // Several seats can pass here at once, although humanseat names a single one.
  if (currenthooks().traits.otherseatshuman) return n >= 2 && n <= players;
  return n == humanseat();
}

// --- computer-player log ---------------------------------------------------------------

bool TCG::quietmode() const {
  IOptions& o = options();
  // All four conditions must hold, so the first two games are logged even in a fast automatic run.
  return o.autoplay() && gs.gamecount > 2 && o.gamespeed() > 5 && o.developer();
}

void TCG::ailog(const std::string& text, const std::string& note) { ailogentry(gs.akspieler, text, 0, note); }

void TCG::ailogentry(int seat, const std::string& text, int number, const std::string& note) {
  if (quietmode()) return;
  // 33 places, of which the ring uses 0..31.
  logpos = (logpos + 1) % (logplaces - 1);
  logseat[logpos] = seat;
  logtext[logpos] = text.substr(0, 255);
  lognote[logpos] = note.substr(0, 255);
  lognum[logpos] = number;
}

// --- card motions ----------------------------------------------------------------------

void TCG::watcheddone(int src) {
  // Once the watch is cleared its source is 0, and a motion from stack 0, slot 0 would match it in
  // carddone; such a call must not touch a stack.
  if (src != 0) {
    typen::TSpieler& s = glu::stackat(src);
    // After a removal i stays put, because the next card has moved into that slot. With ranks 7,
    // 0, 0, 9 slot 2 is closed twice and the 9 ends there.
    int i = 1;
    while (i <= s.anz) {
      if (s.slot[i].card.rank != 0) {
        ++i;
        continue;
      }
      // Close the gap: the later slots move down whole, and the queue follows them.
      for (int j = i; j < s.anz; ++j) s.slot[j] = s.slot[j + 1];
      s.slot[s.anz] = typen::TCardSlot{};
      --s.anz;
      for (int k = 1; k <= glu::movecount(); ++k) {
        typen::TMoveEntry& e = glu::movequeue()[k];
        // Closing slot 3 turns a queued source index 5 into 4. The slot record has already moved
        // down by then, so its own start index is corrected at the new place.
        if (e.src == src && e.srcidx > i) {
          --e.srcidx;
          --s.slot[e.srcidx].motion.fromindex;
        }
      }
    }
  }
  // Cleared after the stack and queue agree again, since this ends the wait.
  gs.watchsrc = 0;
  gs.watchidx = 0;
  gs.animwait = 0;
}

void resetworld() {
  renewworld();
  gtool::setwarnbox(nullptr);
  // The application link goes too, so linktext answers empty texts until it is set again.
  thelinks = Links{};
  resultdialog() = TResultDialog{};
  resetgsblocks();
  resetoutside();
  resetgamehooks();
  helpview() = HelpView{};
  resetpanel();
  installgame();
}

}  // namespace central
