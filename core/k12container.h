#pragma once
// The meld table of the table stack (stack 12) in Canasta and Rommé: which cards of the stack
// form which meld and who owns it, opening melds, computing lay-offs (with the Rommé joker
// exchange), carrying a prepared lay-off until its cards have arrived, and where each meld
// and each of its cards lies on the table.
//
// Meld ids 1..20 belong to the side of seat 1 (with its Canasta partner), ids 21..60 to the
// other seats. Every meld card's slot on stack 12 carries the meld id and its place in the
// meld (`meldid`, `meldplace`); these two fields are the lasting truth, and the table can be
// rebuilt from them (readfromstack) and written back to them (writetostack).
//
// The fields a saved game keeps are those of the meld image of the game state, so a save
// copies the table's image into gs and a load copies it back.
#include <algorithm>
#include <cstdint>
#include <functional>

#include "core/gamestate.h"
#include "core/typen.h"

namespace central {

// Tags in a computed lay-off: 0 a card that already lay in the meld, layofftagjoker the
// selected card that takes a joker's place, anything else the hand slot of a selected card.
constexpr uint16_t layofftagjoker = typen::layofftagjoker;

// Meld ids of the two sides.
constexpr int ownmelds = 20;     // ids 1..20
constexpr int othermelds = 40;   // ids 21..60
constexpr int maxmelds = ownmelds + othermelds;

// Meld ids as a plain list: what meldsofteam names, without a card set to fill.
struct TMeldIds {
  int anz = 0;
  uint8_t id[maxmelds];
};

// The work sets of a prepared lay-off.
enum : int { worknewmeld = 1, workhandslots = 2, workoldmeld = 3, worklayoff = 4 };

class Tk12Container : public TMeldImage {
 public:
  // A meld drawn as a closed pile (a canasta of seven or more cards); not saved.
  Arr<uint8_t, 1, maxmelds> closed;

  // --- the table and stack 12 ----------------------------------------------------------
  // No melds, no pending lay-off, and no meld fields in any slot of stack 12.
  void clear();
  // Takes every slot of stack 12 with a meld id 1..60 and a place 1..60 into its meld. It does
  // not empty the table first.
  void readfromstack();
  // Writes id and place into the stack-12 slots of every meld in use.
  void writetostack();

  // --- melds ---------------------------------------------------------------------------
  // Opens the next meld of seat a's side with n cards, owned by a; answers its id, or 0 with
  // a report when that side's ids are used up.
  int newmeld(int a, int n);
  // The highest meld id of the seat's side: count1, or 20 + count2.
  int meldcount(int seat) const;
  // The meld ids of a seat as a set whose tags are the ids (no cards).
  void meldsofseat(int seat, typen::THand& out) const;
  // The same ids in a plain list.
  void meldidsofseat(int seat, TMeldIds& out) const;
  // In a Canasta team game the ids of the melds of the seat's team; else meldsofseat.
  void meldsofteam(int seat, typen::THand& out) const;
  // The same ids in a plain list (the computer players ask this in their inner loops).
  void meldidsofteam(int seat, TMeldIds& out) const;
  // Meld m as a card set read from stack 12, each card tagged with its slot; m <= 0: empty.
  void meldtohand(int m, typen::THand& out) const;
  // The same cards into out[0..] (room for a meld's 64 cards), nothing else of a card set
  // cleared or written; their count. The computer players copy the table's melds often.
  int meldcards(int m, typen::TCard* out) const;
  // The same as a new set (cleared once, where meldtohand clears the set it is given).
  typen::THand meldhand(int m) const;
  // The same into `out` without clearing what lies past the meld's cards, for a caller that
  // reads the set only up to its count and its owner (a loop over melds with one set).
  void meldinto(int m, typen::THand& out) const;
  // All cards of the seat's melds (in Gin Rummy with the cards laid beside them).
  void meldcardsofseat(int seat, typen::THand& out) const;
  // Takes place p out of meld m; an emptied meld leaves its side, the later ones move down.
  void removemeldcard(int m, int p);
  // A card taken back: the card in slot 1..anz of stack 12 goes on top of `hand`, stack 12
  // closes up behind it and the melds' cards follow their slots. Answers the hand's new slot
  // (the card as it lay on the table). The caller has taken the card out of its meld
  // (removemeldcard).
  typen::TCardSlot& tabletohand(int slot, typen::TSpieler& hand);

  // --- lay-offs ------------------------------------------------------------------------
  // The Rommé meld after laying the selection off onto meld m (b: the place clicked); empty
  // when it cannot be done. A selected card that takes a joker's place is tagged 444.
  void legenanhand(typen::THand sel, int m, typen::THand& out, int b) const;
  // The Canasta meld after laying the selection off onto meld m; empty when not possible.
  void calegenanhand(typen::THand sel, int m, typen::THand& out) const;
  // May the seat on turn lay the selection off onto meld m?
  bool canlayoff(const typen::THand& sel, int m) const;
  // Notes a lay-off whose motions are queued: `sel` the selection (tags: hand slots),
  // `placed` the same cards tagged with their places in the new meld, `target` the stack-12
  // slot of the last card, `joker` a joker comes back, `firstslot` the hand slot of the first
  // card, `src` the stack they leave, m the meld, `newh` the new meld.
  void preparelayoff(const typen::THand& sel, const typen::THand& placed, int target, bool joker, int firstslot,
                     int src, int m, const typen::THand& newh);
  // Completes the prepared lay-off once its cards lie on stack 12.
  void commitlayoff();
  // The opening of the meld a lay-off joins goes on by `step` (its progress up to 1).
  void advancelayoff(float step) { layoffprogress = std::min(1.0f, layoffprogress + step); }
  // The stack-12 slot of the joker of meld m whose place the card tagged 444 of the new meld
  // takes; 0 when there is none.
  int jokerslotof(int m, const typen::THand& newh) const;

  // --- places on the table -------------------------------------------------------------
  // Extra spacing between melds: 4 in Canasta, else 0.
  float layoutextra() const;
  // The Canasta size factor of a crowded table: 1 below 106 cards on stack 12, then falling
  // by 0.0015 a card down to 0.955.
  float crowdfactor() const;
  // Where meld m lies: x, y, z and three turns. With `layoff` the cards of a lay-off onto it
  // count; mode 0 shows a drawn lay-off at its progress, 1 before it, 2 after it.
  void meldcardpos(int m, bool layoff, float out[6], int mode);
  // The placement of the card at place p of meld m relative to the meld's place; `flag` set
  // for the place a card glides to; v the card's stack-12 slot.
  void meldcardplace(int m, int p, typen::TCardPlace& out, bool flag, int v);

 private:
  void fillmeldhand(int m, typen::THand& out) const;
  bool ownside(int seat) const;
  float cards(int i, bool layoff) const;
  float reduction(int i, int mode);
  bool closinglayoff(int m) const;
};

// The one meld table is the world's k12() (core/world.h).

}  // namespace central

// The objects declared above live in the world.
#include "core/world.h"
