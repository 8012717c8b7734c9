// Rommé and Gin Rummy in the edition with every game, in the real program on a real X display
// (run on Xvfb with SDL_VIDEODRIVER=x11), driven only by pointer clicks at the places the
// screen report gives. Each game is started from its main-menu button and seat 1 plays by
// clicks until a result list shows after it did all a player does there: in Rommé a card
// drawn from the stock and one from the pile, cards selected, a meld laid out, a card laid
// off and a discard; in Gin Rummy also a pass on the up card and the up card taken, a knock
// or the lay-out after the other's knock, taken back once ("Neu beginnen") and laid again. The test finds melds from the card faces the report
// gives. Screenshots go to the build folder ("romme_*.png", "ginrummy_*.png").
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/shell/window/screen.h"

namespace {

using windowtest::Element;
using windowtest::HandCard;
using windowtest::Screen;

// --- the cards as the test sees them ---------------------------------------------------------

// The natural rank of a rank code (7 8 9 J Q K 10 A 2 3 4 5 6 joker); the ace high.
int natural(int code) {
  static const int ranks[] = {0, 7, 8, 9, 11, 12, 13, 10, 14, 2, 3, 4, 5, 6, 0};
  return code >= 1 && code <= 14 ? ranks[code] : 0;
}
bool joker(const HandCard& c) { return c.rank == 14; }
int ginpoints(const HandCard& c) {
  const int r = natural(c.rank);
  return r == 14 ? 1 : std::min(r, 10);
}

// A meld found in the hand: the hand indexes of its cards.
using Meld = std::vector<int>;

// Every group (three or four of a rank, suits apart, and each three of a four) and run (three
// or more of a suit in a row) the hand holds, without jokers. In Gin Rummy the ace is low
// only, in Rommé high, or low at a run's start.
std::vector<Meld> melds(const std::vector<HandCard>& hand, bool gin) {
  std::vector<Meld> out;
  for (int r = 1; r <= 13; ++r) {
    Meld g;
    std::set<int> suits;
    for (const HandCard& c : hand)
      if (c.rank == r && suits.insert(c.suit).second) g.push_back(c.index);
    // Every three of a four: the fourth card may belong to a run.
    if (g.size() == 3) out.push_back(g);
    if (g.size() == 4) {
      out.push_back(g);
      for (size_t leave = 0; leave < 4; ++leave) {
        Meld three;
        for (size_t k = 0; k < 4; ++k)
          if (k != leave) three.push_back(g[k]);
        out.push_back(three);
      }
    }
  }
  for (int suit = 1; suit <= 4; ++suit) {
    // value -> hand index; the ace at 1 (Gin, or Rommé's low ace) and at 14 (Rommé).
    std::vector<int> at(15, 0);
    for (const HandCard& c : hand) {
      if (c.suit != suit || joker(c)) continue;
      const int v = natural(c.rank);
      if (v == 14) {
        at[1] = c.index;
        if (!gin) at[14] = c.index;
      } else {
        at[size_t(v)] = c.index;
      }
    }
    for (int lo = 1; lo <= 12; ++lo)
      for (int hi = lo + 2; hi <= 14 && at[size_t(hi)] != 0; ++hi) {
        Meld run;
        for (int v = lo; v <= hi && at[size_t(v)] != 0; ++v) run.push_back(at[size_t(v)]);
        if (int(run.size()) == hi - lo + 1) out.push_back(run);
      }
  }
  return out;
}

// The melds that leave the fewest points in the hand (Gin Rummy's deadwood), disjoint.
std::vector<Meld> bestmelds(const std::vector<HandCard>& hand, bool gin) {
  const std::vector<Meld> all = melds(hand, gin);
  std::vector<Meld> best, now;
  int bestleft = 1 << 30;
  std::function<void(size_t, std::set<int>&)> search = [&](size_t from, std::set<int>& used) {
    int left = 0;
    for (const HandCard& c : hand)
      if (!used.count(c.index)) left += ginpoints(c);
    if (left < bestleft) bestleft = left, best = now;
    for (size_t i = from; i < all.size(); ++i) {
      if (std::any_of(all[i].begin(), all[i].end(), [&](int k) { return used.count(k) > 0; })) continue;
      for (int k : all[i]) used.insert(k);
      now.push_back(all[i]);
      search(i + 1, used);
      now.pop_back();
      for (int k : all[i]) used.erase(k);
    }
  };
  std::set<int> used;
  search(0, used);
  return best;
}

// A hand card that fits onto a meld on the table (a group short of four, or a run's end),
// with the meld card to click; none when nothing fits. Melds with a joker are left alone.
std::optional<std::pair<int, windowtest::SeatCard>> layoff(const Screen& s, bool gin) {
  std::vector<int> ids;
  for (const windowtest::SeatCard& m : s.pilecards)
    if (m.stack == 12 && m.meld > 0 && std::find(ids.begin(), ids.end(), m.meld) == ids.end()) ids.push_back(m.meld);
  for (const int id : ids) {
    std::vector<windowtest::SeatCard> cards;
    for (const windowtest::SeatCard& m : s.pilecards)
      if (m.stack == 12 && m.meld == id) cards.push_back(m);
    if (std::any_of(cards.begin(), cards.end(), [](const auto& m) { return m.rank == 14; })) continue;
    const bool group = std::all_of(cards.begin(), cards.end(), [&](const auto& m) { return m.rank == cards[0].rank; });
    int lo = 99, hi = 0;
    for (const auto& m : cards) {
      int v = natural(m.rank);
      if (v == 14 && gin) v = 1;
      lo = std::min(lo, v), hi = std::max(hi, v);
    }
    // An ace below a two in Rommé's run.
    if (!gin && hi == 14 && lo == 2) lo = 1, hi = 0;
    for (const HandCard& c : s.cards) {
      if (joker(c)) continue;
      int v = natural(c.rank);
      if (v == 14 && gin) v = 1;
      bool fits = false;
      if (group)
        fits = c.rank == cards[0].rank && cards.size() < 4 &&
               std::none_of(cards.begin(), cards.end(), [&](const auto& m) { return m.suit == c.suit; });
      else
        fits = c.suit == cards[0].suit && (v == lo - 1 || v == hi + 1 || (!gin && v == 14 && lo == 2));
      if (fits) return std::pair{c.index, cards.front()};
    }
  }
  return std::nullopt;
}

// --- the player ------------------------------------------------------------------------------

bool has(const std::string& caption, const char* part) { return caption.find(part) != std::string::npos; }
std::optional<Element> button(const Screen& s, const char* part) { return windowtest::ingame(s, part, true); }
// A button of the action dialog shown but greyed.
bool greyed(const Screen& s, const char* part) {
  return std::any_of(s.disabled.begin(), s.disabled.end(),
                     [&](const Element& e) { return e.dialog == s.ingame && has(e.caption, part); });
}
bool mine(const Screen& s) { return s.onturn == 1 && s.astatus == 1; }

struct Played {
  int talon = 0, pile = 0, selected = 0, laidout = 0, laidoff = 0, discards = 0;
  int passes = 0, upcards = 0, knocks = 0, finished = 0, takebacks = 0;
};

class Player {
 public:
  Player(bool gin, Played& p, const std::function<void(const std::string&)>& shot) : gin_(gin), p_(p), shot_(shot) {}

  // One action on seat 1's table screen; true when it acted.
  bool act(const Screen& s, windowtest::Pace& pace) {
    if (!mine(s)) {
      newturn();
      return false;
    }
    if (auto take = button(s, "Offene Karte")) {
      // The up card: passed the first time, taken the next.
      if (p_.passes == 0) {
        if (auto pass = button(s, "Passen")) return press(s, pace, *pass, p_.passes, "offer");
      }
      return press(s, pace, *take, p_.upcards, "upcard");
    }
    if (meldquestion(s)) return meld(s, pace);
    if (auto knock = button(s, "Klopfen")) return press(s, pace, *knock, p_.knocks, "knock");
    if (s.allowcard && windowtest::HandPlayer::turn(s) && anyallowed(s)) return discard(s, pace);
    return draw(s, pace);
  }

  // What the player planned in a turn is forgotten when a new one begins: at the other seat's
  // turn, at seat 1's draw and at a result list. (With quick computer seats no screen of the
  // other seat's turn may settle between two of seat 1's.)
  void newturn() {
    wanted_.clear();
    chosen_.clear();
    plans_ = 0;
  }

 private:
  bool gin_;
  Played& p_;
  std::function<void(const std::string&)> shot_;
  std::vector<int> wanted_;  // the hand cards still to select, in turn
  std::set<int> chosen_;     // the cards selected so far
  int aimed_ = 0;            // the card the pointer went onto
  int plans_ = 0;            // the melds and lay-offs tried in this turn
  std::optional<windowtest::SeatCard> target_;  // the meld to lay the selection off onto

  static bool anyallowed(const Screen& s) {
    return std::any_of(s.cards.begin(), s.cards.end(), [](const HandCard& c) { return c.allowed && c.px >= 0; });
  }
  static bool meldquestion(const Screen& s) {
    return button(s, "Auslegen") || greyed(s, "Auslegen");
  }

  bool press(const Screen& s, windowtest::Pace& pace, const Element& e, int& count, const std::string& name) {
    shot_(name);
    windowtest::click(e);
    pace.acted(s);
    ++count;
    return true;
  }

  // A card clicked: the pointer onto it first, the click once the program names it hovered.
  bool clickcard(const Screen& s, windowtest::Pace& pace, int index) {
    for (const HandCard& c : s.cards) {
      if (c.index != index || c.px < 0) continue;
      if (s.hover == index && aimed_ == index) {
        windowtest::xdo("click 1");
        aimed_ = 0;
        pace.acted(s);
        return true;
      }
      const bool there = s.left + s.pointerx == c.px && s.top + s.pointery == c.py;
      windowtest::movepointer(c.px + (there ? 2 : 0), c.py + (there ? 2 : 0));
      aimed_ = index;
      pace.acted(s);
      return false;
    }
    return false;
  }

  // Gin Rummy's points left in a hand once its best melds are laid, and the card of the most
  // such points discarded (a hand of eleven after a draw).
  static int deadwood(const std::vector<HandCard>& hand, bool discard) {
    std::set<int> inmeld;
    for (const Meld& m : bestmelds(hand, true))
      for (int k : m) inmeld.insert(k);
    int left = 0, most = 0;
    for (const HandCard& c : hand)
      if (!inmeld.count(c.index)) left += ginpoints(c), most = std::max(most, ginpoints(c));
    return left - (discard ? most : 0);
  }

  // Gin Rummy: the pile's card is worth taking when it leaves fewer points after the discard
  // than the hand holds now. So seat 1 comes to a knock within a hand or two, not by luck of
  // the stock over eight.
  bool pileworthit(const Screen& s) const {
    if (!gin_) return false;
    for (const windowtest::SeatCard& c : s.pilecards) {
      if (c.stack != 13) continue;
      std::vector<HandCard> more = s.cards;
      HandCard up;
      up.index = 1000, up.rank = c.rank, up.suit = c.suit;
      more.push_back(up);
      return deadwood(more, true) < deadwood(s.cards, false);
    }
    return false;
  }

  bool draw(const Screen& s, windowtest::Pace& pace) {
    // The stock first, the pile the next time, then the stock again, or the pile where its
    // card helps.
    const int want = (p_.talon == 0 || p_.pile > 0) && !pileworthit(s) ? 11 : 13;
    std::optional<windowtest::SeatCard> card;
    for (const windowtest::SeatCard& c : s.pilecards)
      if (c.stack == want || (!card && (c.stack == 11 || c.stack == 13))) card = c.stack == want || !card ? c : card;
    if (!card) return false;
    const bool there = s.left + s.pointerx == card->px && s.top + s.pointery == card->py;
    if (there) {
      shot_(card->stack == 11 ? "talon" : "pile");
      windowtest::xdo("click 1");
      windowtest::movepointer(s.left + s.width / 2, s.top + 30);
      ++(card->stack == 11 ? p_.talon : p_.pile);
      newturn();
    } else {
      windowtest::movepointer(card->px, card->py);
    }
    pace.acted(s);
    return true;
  }

  // The discard: the card of the most points that lies in none of the best melds. The test
  // lays no joker off, so a joker goes first: kept, jokers would pile up in its hand, and a
  // hand whose jokers all sit with a player that never uses them may go on for an hour.
  bool discard(const Screen& s, windowtest::Pace& pace) {
    std::set<int> inmeld;
    for (const Meld& m : bestmelds(s.cards, gin_))
      for (int k : m) inmeld.insert(k);
    const auto worth = [](const HandCard& c) { return joker(c) ? 99 : ginpoints(c); };
    int best = 0, points = -1;
    for (const HandCard& c : s.cards)
      if (c.allowed && c.px >= 0 && !inmeld.count(c.index) && worth(c) > points) best = c.index, points = worth(c);
    if (best == 0)
      for (const HandCard& c : s.cards)
        if (c.allowed && c.px >= 0) best = c.index;
    if (clickcard(s, pace, best)) {
      shot_("discard");
      ++p_.discards;
    }
    return true;
  }

  // The meld question: select the cards of a meld or a lay-off, lay them out or off, and end
  // the turn when nothing is left to do.
  bool meld(const Screen& s, windowtest::Pace& pace) {
    // A card left raised by a try the rules refused goes back into the hand first.
    if (wanted_.empty() && chosen_.empty())
      for (const HandCard& c : s.cards)
        if (c.selected) {
          clickcard(s, pace, c.index);
          return true;
        }
    // Gin Rummy: the first lay-out is taken back once, and laid again.
    if (gin_ && wanted_.empty() && chosen_.empty() && p_.laidout >= 1 && p_.takebacks == 0)
      if (auto back = button(s, "Neu beginnen")) {
        plans_ = 0;
        return press(s, pace, *back, p_.takebacks, "takeback");
      }
    // A few tries a turn: a lay-off the rules refuse is not tried over and over.
    if (wanted_.empty() && chosen_.empty() && plans_ < 4) {
      ++plans_;
      plan(s);
    }
    if (!wanted_.empty()) {
      // The report says which cards are raised: a card is clicked until it shows raised.
      const int next = wanted_.front();
      const auto card = std::find_if(s.cards.begin(), s.cards.end(), [&](const HandCard& c) { return c.index == next; });
      if (card != s.cards.end() && card->selected) {
        chosen_.insert(next);
        wanted_.erase(wanted_.begin());
        ++p_.selected;
        if (wanted_.empty()) shot_("selected");
        return true;
      }
      clickcard(s, pace, next);
      return true;
    }
    if (!chosen_.empty()) {
      chosen_.clear();
      if (target_) {
        // Onto the meld: its card clicked where the report says.
        shot_("layoff");
        windowtest::movepointer(target_->px, target_->py);
        windowtest::xdo("click 1");
        target_.reset();
        ++p_.laidoff;
        pace.acted(s);
        return true;
      }
      if (auto out = button(s, "Auslegen")) return press(s, pace, *out, p_.laidout, "meld");
      // Not a meld after all: the turn ends, the selection goes back.
    }
    if (auto done = button(s, "Zug beenden")) return press(s, pace, *done, p_.finished, "done");
    return false;
  }

  void plan(const Screen& s) {
    target_.reset();
    const int held = int(s.cards.size());
    // Rommé keeps one card to discard, which ends the hand when it is the last; Gin Rummy
    // lays out only after a knock.
    for (const Meld& m : bestmelds(s.cards, gin_))
      if (held - int(m.size()) >= (gin_ ? 0 : 1)) {
        wanted_ = m;
        return;
      }
    if (held >= (gin_ ? 1 : 2))
      if (auto l = layoff(s, gin_)) {
        wanted_ = {l->first};
        target_ = l->second;
      }
  }
};

// Starts the game from the main menu of the edition with every game and plays seat 1 until a
// result list shows once `done` holds (or `maxlists` lists showed); the lists seen.
int play(const std::string& menubutton, const std::string& shot, bool gin, Played& p,
         const std::vector<windowtest::Choice>& choices, const std::function<bool()>& done, int maxlists,
         std::string& failure) {
  // A Rommé game in which seat 1 finds nothing to lay off is followed by another: on a
  // loaded machine two games may take twenty minutes.
  windowtest::EditionRun run(shot, std::chrono::minutes(40));
  run.display(windowtest::quickdisplay());
  run.choose(choices);
  const std::function<void(const std::string&)> screenshot = [&](const std::string& name) { run.screenshot(name); };
  Player player(gin, p, screenshot);
  bool inlist = false;
  int lists = 0;
  while (run.going()) {
    const std::optional<Screen> maybe = run.next();
    if (!maybe) continue;
    const Screen& s = *maybe;
    if (run.box(s) || run.menus(s, menubutton)) continue;
    if (s.shows(s.results) && s.cur == s.results) {
      auto next = windowtest::resultbutton(s);
      if (!next) continue;
      if (!inlist) {
        ++lists;
        screenshot("results" + std::to_string(lists));
        inlist = true;
        player.newturn();
      }
      if (done() || lists >= maxlists) break;
      run.act(s, *next);
      continue;
    }
    inlist = false;
    // The table once melds lie on it, and the hands laid open at a hand's end.
    if (std::any_of(s.pilecards.begin(), s.pilecards.end(), [](const auto& c) { return c.stack == 12; }))
      screenshot("table");
    player.act(s, run.pace);
  }
  failure = run.failure;
  if (failure.empty() && !run.started()) failure = "the program did not start";
  if (failure.empty() && lists == 0) failure = "the program ended";
  if (!failure.empty()) screenshot("timeout");
  return lists;
}

TEST(RommeWindow, SeatOneDrawsSelectsMeldsLaysOffAndDiscardsByClicksToAResultList) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  Played p;
  std::string failure;
  // Two seats and no first-meld minimum, so that seat 1 soon lays out.
  const int lists = play(
      "Romm\xc3\xa9", "romme", false, p, {{"1. Satz ab", "0 Punkte"}, {"Spielerzahl", "2 Spieler"}},
      [&p] { return p.talon >= 1 && p.pile >= 1 && p.laidout >= 1 && p.laidoff >= 1 && p.discards >= 1; }, 6, failure);
  ASSERT_TRUE(failure.empty()) << failure;
  EXPECT_GE(lists, 1);
  EXPECT_GE(p.talon, 1);
  EXPECT_GE(p.pile, 1);
  EXPECT_GE(p.selected, 3);
  EXPECT_GE(p.laidout, 1);
  EXPECT_GE(p.laidoff, 1) << "no card laid off by seat 1 in " << lists << " games";
  EXPECT_GE(p.discards, 1);
}

TEST(GinRummyWindow, SeatOnePassesTakesTheUpCardKnocksAndLaysOutByClicksToAResultList) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  Played p;
  std::string failure;
  const int lists = play(
      "Gin Romm\xc3\xa9", "ginrummy", true, p, {},
      [&p] {
        return p.passes >= 1 && p.upcards >= 1 && p.knocks >= 1 && p.laidout >= 1 && p.takebacks >= 1 &&
               p.discards >= 1;
      },
      8,
      failure);
  ASSERT_TRUE(failure.empty()) << failure;
  EXPECT_GE(lists, 1);
  EXPECT_GE(p.passes, 1);
  EXPECT_GE(p.upcards, 1);
  EXPECT_GE(p.discards, 1);
  EXPECT_GE(p.knocks, 1) << "seat 1 never knocked in " << lists << " hands";
  EXPECT_GE(p.laidout, 1);
  EXPECT_GE(p.takebacks, 1);
}

}  // namespace
