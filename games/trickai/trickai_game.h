#pragma once
// The one object a trick game hands its computer player: the game's answers (the card
// questions of TRules, the party sides, the game's own costs and chance terms) and the
// working knowledge of the seat at hand. Everything the shared player asks over that
// knowledge (counts, probabilities, the lead-win chance, the card selectors) is a plain
// member here, so a game implements its rules object once in its own folder and calls
// game().probnone(...), game().pickhighest(...) with no forwarders of its own.
//
// The card questions stay plain virtual calls as before; a game that can answer a whole hand
// faster overrides countclass and cardclasses (the hot loops of the queries use those).
#include "games/trickai/trickai_knowledge.h"
#include "games/trickai/trickai_prob.h"

namespace trickai {

class TTrickGame : public TRules {
 public:
  // --- the game's questions --------------------------------------------------------------------

  // Are a and b on one side as `viewer` (-1: the seat to move) knows it? A seat is always its
  // own partner.
  virtual bool arepartners(int a, int b, int viewer) const = 0;
  bool areopponents(int a, int b, int viewer) const { return !arepartners(a, b, viewer); }
  // The seat winning a trick (its cards tagged with their seats) and its winning card.
  virtual int trickwinner(const THand& trick, TCard& card) const = 0;
  // The game's own cost of playing c, added to its card points when the cheapest card is
  // looked for (Schafkopf: the called suit; Doppelkopf: a Dulle the other one would take).
  virtual int surcharge(TCard /*c*/) const { return 0; }
  // The game's own term of the lead-win chance r of c (Schafkopf: the called suit).
  virtual float leadchance(TCard /*c*/, float r) const { return r; }
  // The game's own part of the value of c as a trump lead, which h unseen cards outrank
  // (Schafkopf: a ten or ace of a suit solo is kept; Doppelkopf: the Dulle's bonus and danger).
  virtual int trumpleadterm(TCard /*c*/, int /*h*/) const { return 0; }
  // Of the trump-lead candidates as safe as the pick: the cheapest (true, Schafkopf), or the
  // last one after the pick (false, Doppelkopf).
  virtual bool trumpleadcheapest() const { return true; }
  // Does a card that wins for sure count only the unseen cards of its own class above it
  // (Schafkopf), or every unseen card of a higher priority (Doppelkopf)?
  virtual bool outrankwithinclass() const = 0;

  // --- the working knowledge -------------------------------------------------------------------

  // The snapshot of the seat at hand; the game's own build fills it.
  const TKnowledge& knowledge() const { return snapshot; }
  TKnowledge& editknowledge() { return snapshot; }

  // What the game's build starts from: the table as the game sees it.
  struct TStart {
    int seat = 0;                 // 1..players, or 0: the seat to move (`mover`)
    int mover = 0;
    bool lone = false;            // one player against three
    const THand* playable = nullptr;  // the cards the rules let the seat play now
    int trickcount = 0;           // cards in the current trick
    // The game's party table: a seat's entry in a viewer's known row (viewer 0 the public;
    // partyunknown while unknown), and the same with the viewer's estimates.
    int (*entry)(int seat, int viewer) = nullptr;
    int (*guess)(int seat, int viewer) = nullptr;
    bool partnersopen = true;     // false: no partner is named yet (Doppelkopf: a Hochzeit)
  };
  // The first steps of every build: the stacks' card sets from their slots, the own seat
  // (checked), its hand and playable cards, whether the public knows the own party (always
  // in a lone game), the trick count, the trick's last seat and the partners (findpartners).
  TKnowledge& startknowledge(const TStart& s);

  // The candidates in the order the ratings use: the snapshot's playable cards, highest
  // priority first.
  void candidates(THand& out) const;

  // --- cards and counts --------------------------------------------------------------------------

  bool istrump(TCard c) const { return cardclass(c) == trumpclass; }
  int counttrumps(const THand& h) const;
  int unseentrumps() const { return counttrumps(snapshot.unseen); }
  int owntrumps() const { return counttrumps(snapshot.ownhand); }
  // Cards ranking strictly below or above c, among the unseen cards or in a hand; only c's
  // class with `sameclass`.
  int unseenlower(TCard c, bool sameclass) const;
  int unseenhigher(TCard c, bool sameclass) const;
  int countlower(TCard c, const THand& h, bool sameclass) const;
  int counthigher(TCard c, const THand& h, bool sameclass) const;
  void higherinclass(TCard c, const THand& h, THand& out) const;
  float avgunseenpoints() const;
  // The unseen cards that beat c for sure (see outrankwithinclass).
  int outranking(TCard c) const { return unseenhigher(c, outrankwithinclass()); }

  // --- probabilities (trickai_prob.h) over the snapshot -------------------------------------

  bool cardmatches(TCard c, const TQuery& q) const;
  int countmatches(const THand& h, const TQuery& q) const;
  float probquery(int seat, const TQuery& q, int mode) const;
  float probnone(int seat, int cls) const;
  float probatleastone(int seat, int cls) const;
  float probvoidbuthas(int seat, int v, int w) const;
  float probhigher(int seat, TCard c) const;
  float problower(int seat, TCard c) const;
  float probmorepoints(int seat, int v, TCard c) const;
  float probfewerpoints(int seat, int v, TCard c) const;
  float probmorepointsin(int seat, TCard c, int v) const;
  float probfewerpointsin(int seat, TCard c, int v) const;
  // The chance that c, led by the snapshot's seat, brings the trick to its side (with the
  // game's own term).
  float probleadwins(TCard c) const;
  // The same from its first factor, the chance that nobody outside the own side trumps a lead
  // of c's class (leadnotruffed, trickai_lead.h): the same for every card of a class.
  float leadnotruffed(int cls) const;
  float probleadwins(TCard c, float notruffed) const;

  // --- the card selectors (trickai_pick.h): a position 1..n among the candidates -----------

  int pickcheapest(const THand& cands, bool trumpsdear) const;
  int pickschmier(const THand& cands) const;
  int pickhighest(const THand& cands) const;
  int picklowest(const THand& cands) const;
  int pickbyrank(const THand& cands) const;
  // The candidates no unseen card beats for sure.
  int countsurewinners(const THand& cands) const;
  // The trump lead of a seat that draws trumps: the highest value of priority, a bonus for an
  // Ober or Unter (queen or jack) of the trumps, the game's term, and while few candidates
  // win for sure a bonus for a card one or two unseen cards outrank.
  int picktrump(const THand& cands) const;
  // The lead of a seat whose believed partner plays the trick's last card: a card to give it;
  // else the highest when two candidates win for sure; else by rank.
  int partnerlead(const THand& cands) const;
  // The lead without such a partner: a card to give one, else the cheapest.
  int openlead(const THand& cands) const;
  // Do the own trumps carry a trump lead against the unseen ones: more than four own with at
  // least a fifth of the unseen (rounded), or one to four own with half of them?
  bool trumpleadfits() const;
  // The card points of the unseen cards of a lower priority than c, per unseen card; 0 when
  // none is unseen.
  float lowerpoints(TCard c) const;

 private:
  TKnowledge snapshot;
};

}  // namespace trickai
