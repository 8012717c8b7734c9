#pragma once
// Object-style computer players. Hearts, Go Fish and Old Maid keep one computer-player object
// per stay in the game instead of plain turn procedures: it hears of every card that arrives
// on the table, may keep its memory with a saved game, and plays when a computer seat is on
// turn. The objects live in the card-AI list of unit central (central.h: createai, freeai,
// getCardAIByType); their per-seat strategies derive from TAIPlayer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/typen.h"

namespace icardai {

// The interface of a computer-player object.
class ICardAI {
 public:
  virtual ~ICardAI() = default;
  // The end of the object's use: it drops its seat players and its memory.
  virtual void cleanup() = 0;
  // A card has arrived on stack `tostack`, coming from stack `fromstack`.
  virtual void karte_bewegt(int tostack, int fromstack, typen::TCard card) = 0;
  // Acts for the seat on turn.
  virtual void play() = 0;
  // Does the object belong to game `gameid`?
  virtual bool isgametype(int gameid) const = 0;
  // A line to the framework's log.
  virtual void log(const std::string& text) const = 0;
  virtual std::string getname() const = 0;
};

// The base of every computer-player object: a name and the game it plays.
class TAbstractCardAIImpl : public ICardAI {
 public:
  TAbstractCardAIImpl(std::string name, uint8_t game) : ainame(std::move(name)), gametype(game) {}

  std::string ainame;    // "Hearts KI", "Go Fish KI", "Old Maid KI"
  uint8_t gametype = 0;  // the game id: 13, 16 or 17

  void cleanup() override = 0;
  // Nothing; the objects that keep a memory listen here.
  void karte_bewegt(int tostack, int fromstack, typen::TCard card) override;
  // The computer player's memory into and out of the saved game's companion file; the base
  // keeps none and answers true.
  virtual bool savestate(const std::string& filename);
  virtual bool loadstate(const std::string& filename);
  // Logs "plays random KI" and posts a random legal move for the seat on turn (the
  // controller's random move).
  void play() override;

  std::string getname() const final { return ainame; }
  // name + ": " + text to the framework's log.
  void log(const std::string& text) const final;
  bool isgametype(int gameid) const final { return gameid == gametype; }
};

// The strategy of one computer seat.
class TAIPlayer {
 public:
  explicit TAIPlayer(int seat);
  virtual ~TAIPlayer() = default;

  int32_t seatno = 0;  // 1..6

  // The strategy's label in the log; every strategy class answers its own.
  virtual std::string classlabel() const { return "TAIPlayer"; }
  // The seat's display name, "(", the seat number and ")".
  std::string describe() const;
  // describe + ": " + text to the framework's log.
  void log(const std::string& text) const;

  // Makes a seat player of class T and logs its label followed by " created".
  template <class T, class... Args>
  static std::unique_ptr<T> create(int seat, Args&&... args) {
    auto p = std::make_unique<T>(seat, std::forward<Args>(args)...);
    p->log(p->classlabel() + " created");
    return p;
  }
};

// The factory of a game's computer-player object (heartski.createai, gofishki.createai,
// oldmaidki.createai).
using TCreateAI = std::function<std::unique_ptr<TAbstractCardAIImpl>()>;

}  // namespace icardai
