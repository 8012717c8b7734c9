// Canasta in the edition with every game, in the real program on a real X display (run on
// Xvfb with SDL_VIDEODRIVER=x11), driven only by pointer clicks of the X server's test
// extension at the places the screen report gives. Canasta is started from its main-menu
// button and seat 1 plays by clicks to the first result list: it draws from the stock, or
// takes the discard pile whenever the rules offer it and its plain melds can end the turn
// with it (the top card melded, the first meld's minimum met), raises hand cards into its
// selection one by one, melds them with "Melden", lays cards off onto its melds by a click
// on the meld, starts its turn again when a first meld stays below the minimum, ends its
// turns and discards a hand card. Two cards are drawn from the stock a turn (the option
// dialog's "Karten ziehen"): the stock runs out in half the turns, so the first result list
// comes sooner. Screenshots go to the build folder ("canasta_*.png").
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/shell/window/screen.h"

namespace {

using windowtest::Element;
using windowtest::HandCard;
using windowtest::Screen;
using windowtest::SeatCard;
using windowtest::ingame;
using windowtest::movepointer;
using windowtest::xdo;

// The rank codes of the program's cards that matter here.
constexpr int rankTwo = 9, rankThree = 10, rankJoker = 14;

bool natural(int rank) { return rank >= 1 && rank <= 13 && rank != rankTwo && rank != rankThree; }

// What seat 1 did by clicks.
struct Played {
  int lists = 0;      // result lists seen
  int draws = 0;      // cards drawn from the stock
  int piles = 0;      // the discard pile taken
  int pileturns = 0;  // turns that took the pile and ended with a discard
  int offers = 0;     // draws at which the rules offered the pile
  int raised = 0;     // clicks that raised or lowered a hand card
  int meldoff = 0;    // meld questions with "Melden" shown disabled before a valid selection
  int melds = 0;      // "Melden" pressed on a valid selection
  int layoffs = 0;    // clicks on an own meld with a card raised
  int restarts = 0;   // "Neu beginnen" pressed
  int ends = 0;       // "Zug beenden" pressed
  int discards = 0;   // cards discarded by a click
  int warnings = 0;   // message boxes that report a refused move
};

std::optional<Element> ingameoff(const Screen& s, const char* part) {
  for (const Element& e : s.disabled)
    if (e.dialog == s.ingame && e.caption.find(part) != std::string::npos) return e;
  return std::nullopt;
}

std::optional<SeatCard> pilecard(const Screen& s, int stack) {
  for (const SeatCard& c : s.pilecards)
    if (c.stack == stack) return c;
  return std::nullopt;
}

// The pointer onto a spot; the click once the program saw the pointer there (a hand card:
// once the table input names it as hovered). True when it clicked.
bool clickat(const Screen& s, int x, int y, bool there, windowtest::Pace& pace) {
  if (there) {
    xdo("click 1");
  } else {
    const bool same = s.left + s.pointerx == x && s.top + s.pointery == y;
    movepointer(x + (same ? 2 : 0), y + (same ? 2 : 0));
  }
  pace.acted(s);
  return there;
}

bool clickhand(const Screen& s, const HandCard& c, windowtest::Pace& pace) {
  return clickat(s, c.px, c.py, s.hover == c.index, pace);
}

bool clickpile(const Screen& s, const SeatCard& c, windowtest::Pace& pace) {
  const bool there = s.left + s.pointerx == c.px && s.top + s.pointery == c.py;
  const bool clicked = clickat(s, c.px, c.py, there, pace);
  // Off the table again, so that the card under the pointer does not keep its hover lift.
  if (clicked) movepointer(s.left + s.width / 2, s.top + 30);
  return clicked;
}

// The hand's cards by rank (clickable ones only).
std::map<int, std::vector<int>> byrank(const Screen& s) {
  std::map<int, std::vector<int>> out;
  for (const HandCard& c : s.cards)
    if (c.px >= 0) out[c.rank].push_back(c.index);
  return out;
}

// A meld card of seat 1 whose rank the hand holds as a natural card (of rank `first` before
// any other): the hand card and the meld card to click.
std::optional<std::pair<int, SeatCard>> layoff(const Screen& s, int first) {
  const std::map<int, std::vector<int>> hand = byrank(s);
  std::optional<std::pair<int, SeatCard>> out;
  for (const SeatCard& m : s.pilecards) {
    if (m.stack != 12 || m.owner != 1 || !natural(m.rank)) continue;
    const auto h = hand.find(m.rank);
    if (h == hand.end()) continue;
    if (m.rank == first) return std::pair{h->second.front(), m};
    if (!out) out = std::pair{h->second.front(), m};
  }
  return out;
}

// The ranks of the melds on the table: seat 1's, or every seat's.
std::vector<int> meldranks(const Screen& s, bool anyowner) {
  std::vector<int> out;
  for (const SeatCard& m : s.pilecards)
    if (m.stack == 12 && (anyowner || m.owner == 1)) out.push_back(m.rank);
  return out;
}

bool holds(const std::vector<int>& ranks, int rank) { return std::find(ranks.begin(), ranks.end(), rank) != ranks.end(); }

// The hand cards of a new meld: three or more naturals of a rank seat 1 has not melded yet
// and one wild card with them, keeping two cards to end the turn with.
std::vector<int> newmeld(const Screen& s) {
  const std::vector<int> owned = meldranks(s, false);
  const std::map<int, std::vector<int>> hand = byrank(s);
  for (const auto& [rank, cards] : hand) {
    if (!natural(rank) || cards.size() < 3 || holds(owned, rank) || s.cards.size() < cards.size() + 2) continue;
    // One wild card with three naturals or more, towards the first meld's minimum.
    std::vector<int> out = cards;
    for (const int wild : {rankJoker, rankTwo})
      if (hand.count(wild) && out.size() < cards.size() + 1 && s.cards.size() > out.size() + 2)
        out.push_back(hand.at(wild).front());
    return out;
  }
  return {};
}

// A card's points.
int points(int rank) {
  if (rank == rankJoker) return 50;
  if (rank == 8 || rank == rankTwo) return 20;  // ace, two
  if (rank >= 2 && rank <= 7) return 10;        // eight to king, ten
  return 5;                                     // seven, four to six
}

// The next meld of a turn that took the pile, made of the hand's cards by rank (hand indexes
// as `byrank` gives them): the top card (rank and suit of `top`) with two naturals of its
// rank, or one and a wild card, while seat 1 has not melded that rank; else three or more
// naturals of a rank no seat has melded; else a pair of such a rank and a wild card; each
// keeping two cards to end the turn with. Empty when there is none.
std::vector<int> pilemeld(const std::map<int, std::vector<int>>& hand, const std::vector<int>& tableranks,
                          const std::vector<int>& ownranks, const SeatCard& top, int topindex, size_t held) {
  std::vector<int> wild;
  for (const int r : {rankJoker, rankTwo})
    if (hand.count(r)) wild.insert(wild.end(), hand.at(r).begin(), hand.at(r).end());
  const auto fits = [held](const std::vector<int>& cards) { return held >= cards.size() + 2; };
  if (!holds(ownranks, top.rank) && hand.count(top.rank)) {
    if (topindex < 0) return {};
    std::vector<int> out = {topindex};
    for (const int i : hand.at(top.rank))
      if (i != topindex && out.size() < 3) out.push_back(i);
    if (out.size() == 2 && !wild.empty()) out.push_back(wild.front());
    return out.size() == 3 && fits(out) ? out : std::vector<int>{};
  }
  for (const int size : {3, 2})
    for (const auto& [rank, cards] : hand) {
      if (!natural(rank) || holds(tableranks, rank) || (size == 3 ? cards.size() < 3 : cards.size() != 2)) continue;
      std::vector<int> out = cards;
      if (size == 2) {
        if (wild.empty()) continue;
        out.push_back(wild.front());
      }
      if (fits(out)) return out;
    }
  return {};
}

// Whether the test can end a turn after taking the pile with the top card `top` by its own
// melds (`pilemeld` one after the other on the hand and the top card alone): the top card
// melded, worth the first meld's 50 unless seat 1 has melded; or the top card laid off onto
// seat 1's meld of its rank.
bool pileplayable(const Screen& s, const SeatCard& top) {
  if (!natural(top.rank)) return false;
  const std::vector<int> own = meldranks(s, false), table = meldranks(s, true);
  if (holds(own, top.rank)) return s.cards.size() + 1 >= 3;
  if (holds(table, top.rank)) return false;
  std::map<int, std::vector<int>> hand = byrank(s);
  constexpr int topindex = 1000;
  hand[top.rank].push_back(topindex);
  std::map<int, int> rankof;
  for (const auto& [rank, cards] : hand)
    for (const int i : cards) rankof[i] = rank;
  size_t held = s.cards.size() + 1;
  std::vector<int> melded = own;
  int value = 0;
  bool topmelded = false;
  for (std::vector<int> m; !(m = pilemeld(hand, melded, melded, top, topindex, held)).empty();) {
    for (const int i : m) {
      value += points(rankof[i]);
      topmelded = topmelded || i == topindex;
      auto& cards = hand[rankof[i]];
      cards.erase(std::find(cards.begin(), cards.end(), i));
    }
    held -= m.size();
    melded.push_back(rankof[m.front()]);
    for (const int r : table) melded.push_back(r);
  }
  return topmelded && (value >= 50 || !own.empty());
}

// The card to discard: a natural card of the rank the hand holds least, never a wild card.
std::optional<HandCard> discardcard(const Screen& s) {
  const std::map<int, std::vector<int>> hand = byrank(s);
  std::optional<HandCard> best;
  size_t fewest = 99;
  for (const HandCard& c : s.cards) {
    if (c.px < 0) continue;
    const size_t n = hand.at(c.rank).size();
    const bool wild = c.rank == rankTwo || c.rank == rankJoker;
    if (!best || (!wild && n < fewest)) {
      best = c;
      if (!wild) fewest = n;
    }
  }
  return best;
}

// Seat 1's plan in one meld question: cards to raise one by one, then either "Melden" or a
// click on a meld.
struct Plan {
  std::vector<int> raise;
  std::optional<SeatCard> meld;  // the meld to lay the raised card off onto
  bool active = false;
};

TEST(Canasta, SeatOnePlaysByClicksFromTheMainMenuToTheFirstResultList) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display: ctest runs this test on an Xvfb server of its own";
  windowtest::EditionRun run("canasta", std::chrono::minutes(25));
  run.display(windowtest::quickdisplay());
  run.choose({{"Karten ziehen", "2 Karten", true}});
  ASSERT_TRUE(run.started()) << run.failure;
  windowtest::Pace& pace = run.pace;
  Played p;
  Plan plan;
  bool shotmelds = false, shotwide = false, meldfailed = false;
  int tablecount = -1;  // the meld table's cards when the last plan began
  int layoffs = 0;      // lay-offs planned in this turn
  bool pileturn = false;  // the pile was taken in this turn
  SeatCard piletop;       // its top card
  bool offered = false;   // the pile was offered at the draw on the last screen
  int widen = 0, widenwait = 0;  // the window asked to grow, and the screens since
  while (p.lists == 0 && run.going()) {
    const std::optional<Screen> maybe = run.next();
    if (!maybe) continue;
    const Screen& s = *maybe;
    if (s.box && s.boxtext.find("ACHTUNG") != std::string::npos) ++p.warnings;
    if (run.box(s) || run.menus(s, "Canasta")) continue;
    if (s.shows(s.results) && s.cur == s.results) {
      if (!windowtest::resultbutton(s)) continue;
      run.screenshot("results");
      ++p.lists;
      continue;
    }
    if (s.onturn != 1) {
      offered = false;
      plan = Plan{};
      meldfailed = false;
      layoffs = 0;
      pileturn = false;
      continue;
    }
    if (s.astatus != 1) continue;
    const std::optional<Element> meld = ingame(s, "Melden", true);
    const std::optional<Element> meldoff = ingameoff(s, "Melden");
    const bool meldquestion = meld || meldoff;

    // The draw: the stock, or the discard pile when the rules offer it.
    if (!meldquestion && !s.allowcard && (pilecard(s, 11) || pilecard(s, 13))) {
      // Taken whenever the rules offer it and the test's plain melds can end the turn with
      // it (its top card melded, the first meld's minimum met), or when the stock is empty
      // and the pile is all the rules offer.
      const std::optional<SeatCard> top = pilecard(s, 13);
      if (top && !offered) ++p.offers;
      offered = top.has_value();
      if (top && (pileplayable(s, *top) || !pilecard(s, 11))) {
        run.screenshot("pile");
        if (clickpile(s, *top, pace)) {
          ++p.piles;
          pileturn = true;
          piletop = *top;
        }
      } else if (clickpile(s, *pilecard(s, 11), pace)) {
        ++p.draws;
      }
      continue;
    }

    if (meldquestion) {
      if (!plan.active) {
        // A new plan on a fresh meld question: lay a card off, lay out a new meld, or end.
        plan = Plan{};
        plan.active = true;
        tablecount = int(std::count_if(s.pilecards.begin(), s.pilecards.end(), [](const SeatCard& c) { return c.stack == 12; }));
        // After taking the pile the new melds come first (the top card among them), so that
        // lay-offs do not use up the cards they need.
        // After taking the pile: the melds of the test's own plan, the top card's first, until
        // the turn may end; the lay-offs after them, so that they do not use up their cards.
        const bool pileready = pileturn && ingame(s, "Zug beenden", true);
        if (pileturn && !pileready) {
          int topindex = -1;
          for (const HandCard& c : s.cards)
            if (c.px >= 0 && c.rank == piletop.rank && c.suit == piletop.suit) topindex = c.index;
          plan.raise = pilemeld(byrank(s), meldranks(s, true), meldranks(s, false), piletop, topindex, s.cards.size());
        }
        if (plan.raise.empty() && !pileready) {
          if (auto l = layoff(s, pileturn ? piletop.rank : 0); l && layoffs < 8 && s.cards.size() >= 3) {
            ++layoffs;
            plan.raise = {l->first};
            plan.meld = l->second;
          } else if (!meldfailed && !pileturn) {
            plan.raise = newmeld(s);
          }
        }
        if (plan.raise.empty()) plan.active = false;
      }
      if (plan.active) {
        // One click a screen until exactly the plan's cards are raised: a card of the plan
        // not raised yet, or a raised card outside it.
        const HandCard* wrong = nullptr;
        for (const HandCard& c : s.cards) {
          const bool wanted = std::find(plan.raise.begin(), plan.raise.end(), c.index) != plan.raise.end();
          if (c.px >= 0 && bool(c.selected) != wanted) {
            wrong = &c;
            break;
          }
        }
        if (wrong) {
          if (meldoff && !wrong->selected) ++p.meldoff;
          if (clickhand(s, *wrong, pace)) ++p.raised;
          continue;
        }
      }
      if (plan.active && plan.meld) {
        if (clickpile(s, *plan.meld, pace)) {
          run.screenshot("layoff");
          ++p.layoffs;
          plan = Plan{};
        }
        continue;
      }
      if (plan.active) {
        if (meld) {
          run.screenshot("selected");
          run.act(s, *meld);
          ++p.melds;
        } else {
          // Not a meld the rules take (a rank the partner melded, say): no more new melds
          // this turn, and the cards go down again with the turn's end.
          meldfailed = true;
        }
        plan = Plan{};
        continue;
      }
      if (!shotmelds && tablecount > 0) {
        // The melds mid-deal at 1024x600, then the window made 1280x720 for the rest.
        run.screenshot("melds");
        shotmelds = true;
        continue;
      }
      if (shotmelds && !shotwide && s.width >= 1280) {
        run.screenshot("melds_1280");
        shotwide = true;
      } else if (shotmelds && !shotwide && widen < 3 && ++widenwait % 10 == 1) {
        // Asked again while the window keeps its size.
        ++widen;
        xdo("search --pid " + std::to_string(run.program().pid()) + " windowsize %@ 1280 720");
      }
      if (const std::optional<Element> end = ingame(s, "Zug beenden", true)) {
        run.act(s, *end);
        ++p.ends;
        meldfailed = false;
      } else if (pileturn) {
        // A restart would not give the pile back: the test's plan fell short.
        run.screenshot("pilestuck");
        run.failure = "the turn that took the pile cannot end";
      } else if (const std::optional<Element> again = ingame(s, "Neu beginnen", true)) {
        // The first meld stays below the minimum: the turn starts again.
        run.screenshot("restart");
        run.act(s, *again);
        ++p.restarts;
        meldfailed = true;
      }
      continue;
    }

    // The discard: a hand card clicked while no button is offered.
    if (s.allowcard && !ingame(s, "", true)) {
      if (const std::optional<HandCard> c = discardcard(s)) {
        if (clickhand(s, *c, pace)) {
          ++p.discards;
          if (pileturn) ++p.pileturns;
          pileturn = false;
        }
      }
      continue;
    }
    if (s.shows(s.ingame)) {
      if (auto e = windowtest::answer(s)) run.act(s, *e);
    }
  }
  if (!run.failure.empty()) run.screenshot("timeout");
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  EXPECT_EQ(p.lists, 1);
  EXPECT_GE(p.draws + p.piles, 1);
  // Every turn that took the pile ended with a discard: its top card melded, the first
  // meld's minimum met.
  EXPECT_EQ(p.pileturns, p.piles);
  EXPECT_GE(p.raised, 1);
  EXPECT_GE(p.discards, 1);
  EXPECT_EQ(p.warnings, 0) << "a message box reported a fault";
  // Every click was a move the open question takes: the rules refused none.
  std::string log;
  std::error_code ec;
  for (const auto& dir : std::filesystem::directory_iterator(run.home().path() + "/.local/share", ec)) {
    std::ifstream in(dir.path() / "errors.txt", std::ios::binary);
    log.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The test picks a meld to lay off onto by its rank alone, so the rules may refuse a lay-off
  // (a meld that takes no more cards): those refusals are the rules' checks at work.
  std::string refused;
  for (size_t at = log.find("verworfen"); at != std::string::npos; at = log.find("verworfen", at + 1)) {
    const std::string line = log.substr(at, log.find('\n', at) - at);
    if (line.find("Anlegen") == std::string::npos) refused += line + "\n";
  }
  EXPECT_EQ(refused, "");
  // Whether the deal lets seat 1 meld, take the pile or lay off depends on its cards: what the
  // rules offered was taken.
  std::printf("pile offered %d taken %d (turns ended %d) draws %d raised %d melds %d (off before %d) layoffs %d restarts %d ends %d discards %d\n",
              p.offers, p.piles, p.pileturns, p.draws, p.raised, p.melds, p.meldoff, p.layoffs, p.restarts, p.ends, p.discards);
  if (p.melds > 0) {
    EXPECT_GE(p.meldoff, 1) << "\"Melden\" was never seen disabled before the selection was valid";
  }
}

}  // namespace
