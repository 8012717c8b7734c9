#pragma once
// The computer players of Hearts: one object ("Hearts KI") that plays every computer seat
// with the strategy of the seat's strength: the rookie plays the first card it may, the
// normal player follows rules of thumb, the pro plays its leads out with the real hands once
// it holds seven cards or fewer.
#include <array>
#include <memory>
#include <string>

#include "core/icardai.h"
#include "core/typen.h"

namespace heartski {

using typen::TCard;
using typen::THand;

// What a strategy sees when a card is due: its hand in hand order (tagged with the slots),
// the cards it may play, the open trick (tagged with the seats) and, for the pro's play-out,
// every seat's hand (seats 1..4).
struct TSituation {
  int seat = 0;
  THand hand;
  THand legal;
  THand table;
  std::array<THand, 5> hands{};
};

int rankvalue(TCard c);
// (rank value of a + 10 x suit weight of a) - (the same of b); suit weights clubs 0,
// diamonds 1, hearts 2, spades 3.
int cardvalue(TCard a, TCard b);
int cardpenalty(TCard c);
int tablepoints(const THand& table);
bool tablehighspade(const THand& table);
TCard hightable(const THand& table, int suit);
TCard avoidqueen(const THand& list);

// The pro's play-out of a lead: from the leader's card i every seat follows with its first
// card of the led suit; the winner leads each of its cards in turn, the branches' penalty
// points adding up in score (seats 1..4). moves counts the tricks played out.
void playout(std::array<THand, 5> hands, int leader, int i, std::array<int, 5>& score, int& moves);

class THeartsAIPlayer {
 public:
  explicit THeartsAIPlayer(int seat) : seat(seat) {}
  virtual ~THeartsAIPlayer() = default;
  virtual std::string classlabel() const { return "THeartsAIPlayer (rookie)"; }
  // The card to play (one of the legal cards).
  virtual TCard choosecard(const TSituation& s);
  // The three cards to pass.
  THand passcards(const THand& hand) const;

  int seat = 0;
  // Play-outs run for the last choice (the pro's leads).
  int playouts = 0;

 protected:
  void log(const std::string& text) const;
  void comment(int low, int high, int rating) const;
};

class THeartsProAIPlayer : public THeartsAIPlayer {
 public:
  using THeartsAIPlayer::THeartsAIPlayer;
  std::string classlabel() const override { return "THeartsProAIPlayer (normal)"; }
  TCard choosecard(const TSituation& s) override;
};

class THeartsUltraProAIPlayer : public THeartsProAIPlayer {
 public:
  using THeartsProAIPlayer::THeartsProAIPlayer;
  std::string classlabel() const override { return "THeartsUltraProAIPlayer (pro)"; }
  TCard choosecard(const TSituation& s) override;
};

// The strategy of a strength: 1 rookie, 2 normal, anything else pro.
std::unique_ptr<THeartsAIPlayer> makeplayer(int seat, int strength);

class THeartsAIImpl : public icardai::TAbstractCardAIImpl {
 public:
  THeartsAIImpl();
  void cleanup() override;
  void play() override;

 private:
  THeartsAIPlayer& player(int seat);
  std::array<std::unique_ptr<THeartsAIPlayer>, 5> players_;
  std::array<int, 5> strengths_{};
};

std::unique_ptr<icardai::TAbstractCardAIImpl> createai();

}  // namespace heartski
