#pragma once
// The intention update of the trick-game computer players: a card given to a trick that
// another seat is expected to win reads as a sign that the giver plays on that seat's side.
// Every viewer (0 the public, 1..4 the seats) keeps belief scores; summed up they become the
// viewer's estimate of the other seats' parties. The game's party table stays the game's:
// the shared code reaches it through TPartyRows. The look-ahead puts the card into the open
// trick and names the seat expected to win it.
#include <cstdint>
#include <functional>

#include "games/trickai/trickai_game.h"

namespace trickai {

// The viewer rows of a game's party table.
class TPartyRows {
 public:
  virtual ~TPartyRows() = default;
  virtual int players() const { return 4; }
  // The known party of `seat` in the viewer's row (9 unknown).
  virtual int entry(int viewer, int seat) const = 0;
  // The known party, or the estimate while it is unknown.
  virtual int evt(int seat, int viewer) const = 0;
  virtual int estimate(int viewer, int seat) const = 0;
  virtual void setestimate(int viewer, int seat, int code) = 0;
  // The summed score of a seat in the viewer's row.
  virtual int32_t& score(int viewer, int seat) = 0;
  // The viewer's belief that a plays on w's side (positive: same side).
  virtual int32_t& cell(int viewer, int a, int w) = 0;
  // The rules' completion of every row (two of one side known: the rest are the other).
  virtual void complete() = 0;
};

// The seat expected to win the trick after a card, and its chance.
struct TExpected {
  int seat = 0;
  float chance = 0;
  float x = 0;  // the chance that the trick's winner so far keeps it (second card), or that
                // the next seat takes it (third card)
};

// The expected winner after the card at `position` (2, 3 or 4) of the trick: w0 wins the
// trick so far with W, L was led, s1 and s2 play next. Reads the knowledge of the card's
// player.
TExpected expectedwinner(const TRules& rules, const TKnowledge& k, int position, TCard W, TCard L, int w0,
                         int s1, int s2);

// A card c of seat a added to the open trick `before` (1 to 3 cards) and what a expects of
// the trick with it in.
struct TLookahead {
  THand after;     // the trick with c (tagged with a) in it
  TCard led;       // its first card
  int winner = 0;  // the seat winning `after` by the rules
  TExpected expected;
};

// Reads a's knowledge k (the caller builds it for a). `winner` returns the seat winning a
// trick and sets its winning card; the two seats after a play next (seat arithmetic over
// `players` seats).
TLookahead lookahead(const TRules& rules, const TKnowledge& k, const THand& before, TCard c, int a, int players,
                     const std::function<int(const THand& trick, TCard& card)>& winner);

// The same with the game's rules object: its knowledge (built for a), its seats and its
// trick winner.
TLookahead lookahead(const TTrickGame& game, const THand& before, TCard c, int a);

// The intention update for the card c that seat a posts into the open trick `before`, in
// the steps below: 1. every row's estimates refreshed; 2. with one to three cards before it,
// the knowledge built for a (`build`) and the card looked ahead, then the game's judgement
// of it (`judge`, steps 3 and 4, scoregift among them); 5. contradicting beliefs cleared;
// 6. the estimates updated where `update` holds (null: always).
void updateintentions(TPartyRows& rows, const TTrickGame& game, const std::function<void(int seat)>& build,
                      const THand& before, TCard c, int a, const std::function<void(const TLookahead&)>& judge,
                      const std::function<bool()>& update);
// 1. Every row's estimates take the known parties and the estimates as they stand.
void refreshestimates(TPartyRows& rows);
// 3. Seat a gave c to a trick it expects seat e.seat to win (c led: `led` the trick's first
//    card): in every viewer's row (0 the public, then the seats) the weight of the chance that
//    a held no cheaper card of the led class, times e's chance, is added to a's belief in
//    e.seat, where `counts(viewer)` holds (a question of the rows alone, asked first). For
//    each such row `build(seat)` builds the game's knowledge for the seat that judges (a for
//    the public row).
void scoregift(TPartyRows& rows, const TTrickGame& game, const std::function<void(int seat)>& build, int a, TCard c,
               TCard led, const TExpected& e, const std::function<bool(int viewer)>& counts);
// 5. Beliefs that contradict the public parties are cleared.
void clampbeliefs(TPartyRows& rows);
// 6. Each seat's view: the summed scores become estimates of partners and opponents; then
//    the rows are completed.
void updateestimates(TPartyRows& rows);

}  // namespace trickai
