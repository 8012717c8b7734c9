#pragma once
#include <array>
// The Doppelkopf computer player: its strength and rule switches, the working knowledge of
// the seat to move with the probability queries over it, the observer every posted card
// passes through, the rating of a hand for the reservations and the announcements, the
// trick chances and the evaluator that pick a card, and the turn of a computer seat.
//
// It is a policy on the shared trick-game player (games/trickai/): the shared code holds the
// queries, the lead-win chance, the card selectors, the intention update and the rating
// frame; this unit gives them the Doppelkopf rules object (game()) and adds what only
// Doppelkopf has (Hochzeit, Armut, solos, the special tricks, the announcements).
//
// The snapshot is one for the whole unit: every reader builds it (or relies on its caller
// having just built it) for the seat whose decision is at hand.
#include <cstdint>
#include <string>
#include <vector>

#include "games/doppelkopf/doppelkopfblock.h"
#include "core/typen.h"
#include "games/trickai/trickai_game.h"
#include "games/trickai/trickai_rate.h"

namespace doppelkopfki {

using typen::TCard;
using typen::THand;

// --- strength and rule switches -----------------------------------------------------------

// 1 "Anfänger", 2 "Normal", 3 "Profi" of the seat to move. The local human's seat counts as
// 3; in the trick phase so does a seat on the local human's side once a party is public.
int strength();
// The strength a kind of decision uses: kinds 1 and 2 play at 1 below strength 3, kind 3 at
// 1 only at strength 1; 3 otherwise.
int strengthfor(int kind);
// The numbered rule switches of the Doppelkopf player.
bool feature(int rule);

// --- cards ----------------------------------------------------------------------------------

int cardclass(TCard c);
bool isfuchs(TCard c);
bool iskarlchen(TCard c);
bool isdulle(TCard c);
bool iskreuzdame(TCard c);
bool isfullcard(TCard c);
bool islowcard(TCard c);
// The Doppelkopf rules object of the shared trick-game player, with the working knowledge of
// the seat it was last built for: the counts, probability queries, lead-win chance and card
// selectors are asked of it (game().probnone(seat, cls)).
const trickai::TTrickGame& game();

// --- the working knowledge --------------------------------------------------------------------

// What the Doppelkopf snapshot holds beside the shared fields.
struct TExtra {
  bool iamre = false;       // the own hand holds a queen of clubs, or the public knows it Re
  int32_t handcomplement = 0;  // the number of the current trick (1 for the first)
  int32_t leaderseat = 0;   // the seat whose card wins the open trick so far (0: empty trick)
  TCard leadercard;
  // The stored records' part of isvoid for the seat to move, [seat][class], read once a
  // build: the shared queries ask it for every seat of every query.
  std::array<std::array<bool, 7>, 5> recordvoid{};
};

// Builds the snapshot for seat 1..4, or for the seat to move (0).
void buildknowledge(int seat);
const TExtra& extra();
// The snapshot's own-party-public flag (the signal rule may set it).
void setownpartypublic();

// Is the seat taken to be void in the class? Only for viewer -1 (the seat to move).
bool isvoid(int seat, int cls, int viewer);
bool areopponents(int a, int b, int viewer);
bool arepartners(int a, int b, int viewer);
// No queen of clubs has been played and nobody is publicly Re.
bool rehidden();
// The cards of the four hands less a's void classes and a's known cards.
void cardsoutside(int a, THand& out);
bool likelybeats(TCard c, TCard led, int a);
// Should the seat to move fear a ruff after playing c (second or third card)?
bool ruffrisk(TCard c);
bool schweineoffered();
bool questionpending();
std::string soloname(int kind);

int suitcountpiles(int cls, int exceptseat);
int suitcounthands(int cls, int exceptseat);
int cardcounthands(TCard c, int exceptseat);

// --- probabilities ------------------------------------------------------------------------------

// The chance that the seat holds the other copy of the trump c (see the flag's cases).
float probtwin(int seat, TCard c, int v, bool flag);

// --- the observer -------------------------------------------------------------------------------

void observemove(int type, int res_i, int res_ii);
void updateintentions(TCard c);
// Adds the amount to every other seat's belief that a plays on its side when that seat's
// own party is p, subtracts it when it is the other party.
void adjustbelief(int a, int p, int amount);
bool partiesknown();

// --- the hand rating ----------------------------------------------------------------------------

doppelkopf::TReservation& reservation(int seat);
// Fills the seat's reservation record.
void evaluatehand(int seat);
// Every seat whose hand is not rated yet in this deal.
void evaluateall();
int trumpvalue(const THand& hand);
int sidevalue(const THand& hand, bool forehand);
int solosidebonus();
bool humanspartner(int seat);
// The two weakness stages of the hand rating for trump part T and side part S (before the
// noise); K receives the count of the last stage that ran.
int handrating(int T, int S, int& K);
// The side, trump and total thresholds w, D, E of the seat's solo rating for its forehand
// flag, with the compulsory-solo shifts.
void solothresholds(int seat, bool forehand, int& w, int& D, int& E);

// --- the card ------------------------------------------------------------------------------------

// Why a candidate got its trick chance, in the developer log's words: a text, the chance in
// per cent after it (with `percent`) and a tail. Kept in pieces, so that only the played
// card's reason is written out.
struct TChanceWhy {
  const char* head = "";
  bool percent = false;
  float p = 0;
  const char* tail = "";
  TCard card;
  void set(const char* text) {
    head = text;
    percent = false;
    p = 0;
    tail = "";
  }
  void set(const char* text, float chance, const char* after = "") {
    head = text;
    percent = true;
    p = chance;
    tail = after;
  }
  std::string text() const;
};
using TChanceReasons = std::array<TChanceWhy, 13>;

// The chance table of the candidates (at most 12). Its reasons stay empty: they go in pieces
// into `reasons` (by candidate), and chancereason writes out candidate i's.
void trickchances(const THand& candidates, trickai::TChanceTable& table, TChanceReasons& reasons);
std::string chancereason(const TChanceReasons& reasons, int i);
int ratecards(const THand& candidates, const trickai::TChanceTable& table);
bool tricksettled();
float overtrumprisk();
// The card the seat to move plays, tagged with its slot; builds the knowledge first.
TCard choosecard();
int picksolotrump(const THand& cands);

// The reason of the last card choice, for the log.
const std::string& lastreason();
// The last rating: each candidate's score before the noise, and the best candidate's trace.
const std::vector<float>& lastscores();
const std::string& lasttrace();

// --- the turn -----------------------------------------------------------------------------------

// The index of the first button with id 118, 119 or 126 (only 126 with the flag); 0 none.
int specialbutton(bool schweineonly);
void aiturn();

// Hooks the player into the rules (the hand rating at the reservations).
void install();

}  // namespace doppelkopfki
