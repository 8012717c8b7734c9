/*
 * Keeps the card melds that lie on the table stack in two linked forms: a meld lists the slot
 * indexes of its cards as tags, and each slot carries its meld id and place. readfromstack and
 * writetostack carry one form over to the other. Ids 1 to ownmelds belong to seat 1's side, higher
 * ids to the other side. A lay-off is built and checked by canlayoff, recorded by preparelayoff
 * and entered by commitlayoff once its cards have landed. The layout methods read the same pending
 * state, so the melds glide to their new widths while cards are still flying.
 */
#include "core/k12container.h"

#include <algorithm>
#include <string>

#include "core/central.h"
#include "core/outside.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/outside.h"
#include "core/skat_1.h"
#include "platform/sys/errors.h"

namespace central {


namespace {

using typen::TCard;
using typen::TCardSlot;
using typen::THand;

// The running game's meld rules.
const TGameHooks& meldrules() { return currenthooks(); }
bool iscanasta() { return meldrules().traits.meldstyle == meldsofrank; }
bool isromme() { return meldrules().traits.meldstyle == meldsruns; }
// Gin shares the run rules of the rommé style, but canlayoff then asks neither for a remaining
// discard nor for an earlier meld of the seat.
bool isgin() { return isromme() && central::variantrunning(); }

bool istopview() { return central::view().istopview(); }
bool issideview() { return options().issideview(); }
bool iscanastasideview() { return meldrules().sidemelds && meldrules().sidemelds(); }
int cardsize() { return options().meldcardsize(); }
void setksize() { form().setksize(); }
// Without a hook for teams each seat is a team of its own.
bool sameteam(int a, int b) { return meldrules().sameteam ? meldrules().sameteam(a, b) : a == b; }

bool canmeld(const THand& h) { return h.anz > 0 && meldrules().canmeld && meldrules().canmeld(h); }
bool isvalidmeld(const THand& h) { return h.anz > 0 && meldrules().validmeld && meldrules().validmeld(h); }
// Without a points hook both extensions in choose score 0, and the back one wins.
int handpoints(const THand& h) { return meldrules().meldpoints ? meldrules().meldpoints(h) : 0; }

// The slot of stack 12 that a meld card's tag names; null for a tag outside the stack.
TCardSlot* slotoftag(int tag) {
  if (tag < 1 || tag > typen::maxslots) return nullptr;
  return &glu::stacks()[glu::kTableStack].slot[tag];
}

// The card travels (a hover lift is no travel).
bool inflight(const TCardSlot* c) { return c && c->motion.active && c->motion.kind != 1; }

bool hastag(const THand& h, int tag) {
  for (int i = 1; i <= h.anz; ++i)
    if (h.k[i].tag == tag) return true;
  return false;
}

THand cat(const THand& a, const THand& b) {
  THand r = a;
  skat_1::addall(r, b);
  return r;
}

THand single(TCard c) {
  THand h;
  h.k[1] = c;
  h.anz = 1;
  return h;
}

// Of a front and a back extension of a meld the valid one; of two valid ones the one with
// more points, the back one on equal points. False when neither is valid.
bool choose(const THand& front, const THand& back, THand& result) {
  // The callers build front and back as copies from the same meld they pass as result, so result
  // may be overwritten here. It stays as it was when neither is valid.
  const bool f = canmeld(front);
  const bool b = canmeld(back);
  if (f && b) {
    result = handpoints(front) > handpoints(back) ? front : back;
    return true;
  }
  if (f) result = front;
  if (b) result = back;
  return f || b;
}

void empty(THand& h) { h = THand{}; }

// The ids as a set whose tags are the ids (no cards).
void idstohand(const TMeldIds& ids, THand& out) {
  empty(out);
  for (int i = 0; i < ids.anz; ++i) {
    TCard c;
    c.tag = ids.id[i];
    skat_1::handaddk(out, c);
  }
}

// A joker, and a Canasta wild card (a two or a joker).
bool isjoker(TCard c) { return c.rank == typen::rJoker; }
bool iswildcard(TCard c) { return c.rank == typen::r2 || c.rank == typen::rJoker; }

}  // namespace

// Sides are seen from seat 1: its partners share the ids 1 to ownmelds, all other seats share the
// range above.
bool Tk12Container::ownside(int seat) const { return seat == 1 || sameteam(1, seat); }

// --- the table and stack 12 ------------------------------------------------------------

void Tk12Container::clear() {
  // The slots lose their meld ids too, so a later readfromstack finds nothing to rebuild until
  // they are written again. Owner and closed keep old values here; newmeld sets both when an id is
  // given out again.
  layoffpending = 0;
  jokerswap = 0;
  layoffprogress = 0;
  count1 = count2 = 0;
  for (int m = 1; m <= maxmelds; ++m) melds[m].anz = 0;
  for (int i = 1; i <= typen::maxslots; ++i) {
    glu::stacks()[glu::kTableStack].slot[i].pos.meldid = 0;
    glu::stacks()[glu::kTableStack].slot[i].pos.meldplace = 0;
  }
}

// Rebuilds the meld tags from the slots: a slot 14 with meld 3 and place 2 sets tag 14 at place 2
// of meld 3 and raises that count to at least 2. Counts are only raised, and count1, count2 and
// the owners are not touched, so those must stand already.
void Tk12Container::readfromstack() {
  const typen::TSpieler& t = glu::stacks()[glu::kTableStack];
  // Every rules step reads the table: the slots and melds are reached without their range
  // checks once the count is known to fit (a count past the stack throws, as reading it would).
  if (t.anz > typen::maxslots) (void)t.slot[t.anz];
  // The raw arrays start at 0 while slots, melds and places count from 1, hence the index shifts
  // by one below.
  const typen::TCardSlot* slot = t.slot.v;
  typen::THand64* meld = melds.v;
  for (int i = 1; i <= t.anz; ++i) {
    const int m = slot[i - 1].pos.meldid;
    const int p = slot[i - 1].pos.meldplace;
    if (m < 1 || m > maxmelds || p < 1 || p > 60) continue;
    typen::THand64& h = meld[m - 1];
    h.k.v[p - 1].tag = uint16_t(i);
    if (h.anz < p) h.anz = int16_t(p);
  }
}

// The reverse of readfromstack, for the ids in use on both sides. Slots that no meld names keep
// their old ids, and a tag of 0 is passed over.
void Tk12Container::writetostack() {
  const auto write = [this](int m) {
    for (int i = 1; i <= melds[m].anz; ++i) {
      TCardSlot* c = slotoftag(melds[m].k[i].tag);
      if (!c) continue;
      c->pos.meldid = m;
      c->pos.meldplace = i;
    }
  };
  for (int m = 1; m <= count1; ++m) write(m);
  for (int m = ownmelds + 1; m <= ownmelds + count2; ++m) write(m);
}

// --- melds -------------------------------------------------------------------------------

int Tk12Container::newmeld(int a, int n) {
  // Sets only the count, owner and closed flag; the tags of the n cards are still to be filled in.
  // The third meld of the other side gets the id ownmelds + 3. A full side yields 0, which is no
  // valid id.
  sys::checkrange(n, 0, typen::maxhand64, "card count of k12.newmeld");
  int id;
  if (ownside(a)) {
    if (count1 >= ownmelds) {
      gtool::warn("ACHTUNG! k12.newmeld: keine Meldung mehr frei für Spieler " + std::to_string(a));
      return 0;
    }
    id = ++count1;
  } else {
    if (count2 >= othermelds) {
      gtool::warn("ACHTUNG! k12.newmeld: keine Meldung mehr frei für Spieler " + std::to_string(a));
      return 0;
    }
    id = ownmelds + ++count2;
  }
  melds[id].anz = int16_t(n);
  melds[id].owner = uint8_t(a);
  closed[id] = 0;
  return id;
}

// Gives the last id in use on the seat's side. For the other side that includes the offset
// ownmelds, so it is a loop limit there and not a number of melds.
int Tk12Container::meldcount(int seat) const { return ownside(seat) ? count1 : ownmelds + count2; }

void Tk12Container::meldsofseat(int seat, THand& out) const {
  TMeldIds ids;
  meldidsofseat(seat, ids);
  idstohand(ids, out);
}

// On seat 1's side all melds count, whichever partner laid them; on the other side the owner
// decides, since several seats share that range.
void Tk12Container::meldidsofseat(int seat, TMeldIds& ids) const {
  const bool own = ownside(seat);
  ids.anz = 0;
  if (own)
    for (int m = 1; m <= count1; ++m) ids.id[ids.anz++] = uint8_t(m);
  else
    for (int m = ownmelds + 1; m <= ownmelds + count2; ++m)
      if (melds[m].owner == seat) ids.id[ids.anz++] = uint8_t(m);
}

void Tk12Container::meldidsofteam(int seat, TMeldIds& out) const {
  out.anz = 0;
  const auto add = [&out](int id) { out.id[out.anz++] = uint8_t(id); };
  if (!(meldrules().teammode && meldrules().teammode())) {
    if (ownside(seat)) {
      for (int m = 1; m <= count1; ++m) add(m);
      return;
    }
    for (int m = ownmelds + 1; m <= ownmelds + count2; ++m)
      if (melds[m].owner == seat) add(m);
    return;
  }
  const auto& team = currenthooks().seatteam;
  // Without a seatteam hook the seats 1 to 6 all fall into team 0; a seat outside that range gets
  // -1.
  const auto teamof = [&team](int s) { return s >= 1 && s <= 6 ? (team ? team(s) : 0) : -1; };
  const int t = teamof(seat);
  // The own side enters as a whole by seat 1's team, without a look at the owners; the other side
  // is checked meld by meld.
  if (teamof(1) == t)
    for (int m = 1; m <= count1; ++m) add(m);
  for (int m = ownmelds + 1; m <= ownmelds + count2; ++m)
    if (teamof(melds[m].owner) == t) add(m);
}

void Tk12Container::meldsofteam(int seat, THand& out) const {
  TMeldIds ids;
  meldidsofteam(seat, ids);
  idstohand(ids, out);
}

// Meld m's cards into a set that is empty: meldtohand and meldhand.
void Tk12Container::fillmeldhand(int m, THand& out) const {
  if (m <= 0) return;
  out.anz = int16_t(meldcards(m, &out.k[1]));
  out.owner = melds[m].owner;
}

// Writes from out[0] on, so the caller needs room for the meld's count. The tag handed out is the
// card's table slot, not the tag stored with the card in that slot.
int Tk12Container::meldcards(int m, TCard* out) const {
  if (m <= 0) return 0;
  sys::checkrange(m, 1, maxmelds, "meld of k12.meldtohand");
  const typen::THand64& meld = melds[m];
  for (int i = 1; i <= meld.anz; ++i) {
    const int slot = meld.k[i].tag;
    const TCard c = glu::stacks()[glu::kTableStack].slot[slot].card;
    out[i - 1] = TCard{c.rank, c.suit, uint16_t(slot)};
  }
  return meld.anz;
}

void Tk12Container::meldtohand(int m, THand& out) const {
  empty(out);
  fillmeldhand(m, out);
}

void Tk12Container::meldinto(int m, THand& out) const {
  // Only count and owner are reset, which spares clearing the whole set; entries past the count
  // may hold cards of an earlier use. The reset is needed because fillmeldhand returns at once for
  // an m of 0 or less.
  out.anz = 0;
  out.owner = 0;
  fillmeldhand(m, out);
}

THand Tk12Container::meldhand(int m) const {
  THand out;
  fillmeldhand(m, out);
  return out;
}

void Tk12Container::meldcardsofseat(int seat, THand& out) const {
  empty(out);
  THand ids;
  meldsofseat(seat, ids);
  for (int i = 1; i <= ids.anz; ++i) {
    THand meld;
    meldtohand(ids.k[i].tag, meld);
    skat_1::addall(out, meld);
  }
  if (const auto& laid = currenthooks().laidcards) laid(out);
}

// May renumber melds, so ids held by a caller are stale once a meld has emptied. The ids in the
// table slots are not changed here; writetostack brings them in line.
void Tk12Container::removemeldcard(int m, int p) {
  sys::checkrange(m, 1, maxmelds, "meld of k12.removemeldcard");
  sys::checkrange(p, 1, melds[m].anz, "place of k12.removemeldcard");
  skat_1::removeat64(melds[m], p);
  if (melds[m].anz > 0) return;
  // The emptied meld leaves its side: the later melds of the side move down by one id.
  const bool own = m <= ownmelds;
  const int last = own ? count1 : ownmelds + count2;
  if (m > last) return;
  // With count1 = 4 and meld 2 emptied, melds 3 and 4 become 2 and 3, id 4 is cleared and count1
  // drops to 3. The closed flags have to move along with their melds.
  for (int id = m; id < last; ++id) {
    melds[id] = melds[id + 1];
    closed[id] = closed[id + 1];
  }
  melds[last] = typen::THand64{};
  closed[last] = 0;
  if (own)
    --count1;
  else
    --count2;
}

// Taking slot 5 of 9 moves slots 6 to 9 down to 5 to 8, so a meld tag of 8 becomes 7. The tag
// equal to the slot is not changed: the taken card's own entry has to go through removemeldcard,
// or it names the card that moved in.
TCardSlot& Tk12Container::tabletohand(int slot, typen::TSpieler& hand) {
  typen::TSpieler& t = glu::stacks()[glu::kTableStack];
  sys::checkrange(slot, 1, t.anz, "slot of k12.tabletohand");
  const TCard c = t.slot[slot].card;
  for (int i = slot; i < t.anz; ++i) t.slot[i] = t.slot[i + 1];
  t.slot[t.anz] = TCardSlot{};
  --t.anz;
  for (int id = 1; id <= maxmelds; ++id)
    for (int i = 1; i <= melds[id].anz; ++i)
      if (melds[id].k[i].tag > slot) --melds[id].k[i].tag;
  // The hand's new slot starts blank, so no motion or meld id of an earlier card clings to it. The
  // reference stays tied to this place in the hand, not to the card.
  TCardSlot& back = hand.slot[++hand.anz];
  back = TCardSlot{};
  back.card = c;
  return back;
}

// --- lay-offs ----------------------------------------------------------------------------

void Tk12Container::legenanhand(THand sel, int m, THand& out, int b) const {
  // Succeeds only as a whole: out stays empty unless every selected card finds a place. sel is a
  // copy because placed cards are taken out of it. b affects only the end at which a leftover
  // joker is put.
  empty(out);
  if (sel.anz == 0 || m < 1 || m > maxmelds || melds[m].anz == 0) return;
  if (skat_1::countrank(sel, typen::rJoker) >= 2) return;

  THand meld;
  meldtohand(m, meld);
  // Tag 0 marks the cards that lay in the meld before, while selected cards keep their own tags;
  // jokerslotof and preparelayoff tell old from new by this.
  for (int i = 1; i <= meld.anz; ++i) meld.k[i].tag = 0;
  THand result = meld;

  // A selected card may take the place of one joker of the meld.
  bool exchanged = false;
  for (int w = 1; w <= sel.anz && !exchanged; ++w) {
    if (isjoker(sel.k[w])) continue;  // a joker for a joker changes nothing
    for (int q = 1; q <= meld.anz; ++q) {
      if (!isjoker(meld.k[q])) continue;
      THand candidate = meld;
      candidate.k[q] = sel.k[w];
      if (!canmeld(candidate)) continue;
      candidate.k[q].tag = layofftagjoker;
      result = candidate;
      skat_1::removeat(sel, w);
      exchanged = true;
      break;
    }
  }

  // A selected joker waits aside while the meld holds none; it may bridge a gap later.
  TCard joker;
  bool aside = false;
  // If the meld still holds a joker, a selected one stays in sel and is tried like any other card.
  if (skat_1::countrank(result, typen::rJoker) == 0) {
    for (int i = 1; i <= sel.anz; ++i)
      if (isjoker(sel.k[i])) {
        joker = skat_1::removeat(sel, i);
        aside = true;
        break;
      }
  }

  // The other cards, each at the front or the back; a scan starts anew after each card.
  const int rounds = sel.anz + 1;
  for (int round = 1; round <= rounds && sel.anz > 0; ++round) {
    bool placed = false;
    for (int i = 1; i <= sel.anz && !placed; ++i) {
      const THand c = single(sel.k[i]);
      if (choose(cat(c, result), cat(result, c), result)) {
        placed = true;
      } else if (round >= 2 && aside) {
        const THand j = single(joker);
        if (choose(cat(cat(c, j), result), cat(cat(result, j), c), result)) {
          placed = true;
          aside = false;
        }
      }
      if (placed) skat_1::removeat(sel, i);
    }
    if (!placed && (round >= 2 || !aside)) break;  // a further scan would find nothing new
  }
  if (sel.anz > 0) return;

  if (aside) {
    // The result holds no joker here, so its first two ranks tell a run such as 5-6-7 from a set
    // such as 8-8-8. A set of four or more takes the joker only if the jokeronsets hook allows it.
    const bool run = result.anz >= 2 && result.k[1].rank != result.k[2].rank;
    const auto& onsets = currenthooks().jokeronsets;
    if (!((onsets && onsets()) || result.anz < 4 || run)) return;
    const THand j = single(joker);
    const THand front = cat(j, result);
    const THand back = cat(result, j);
    // b is a place in the old meld: with four cards the half is 2, so a b of 3 or more prefers the
    // back. A b of 0, as canlayoff passes, prefers the front. The other end is used when the
    // preferred one is not valid.
    if ((meld.anz + 1) / 2 < b)
      result = canmeld(back) ? back : front;
    else
      result = canmeld(front) ? front : back;
    if (!canmeld(result)) return;
  }
  out = result;
}

void Tk12Container::calegenanhand(THand sel, int m, THand& out) const {
  empty(out);
  if (sel.anz == 0 || m < 1 || m > maxmelds || melds[m].anz == 0) return;
  THand meld;
  meldtohand(m, meld);
  for (int i = 1; i <= meld.anz; ++i) meld.k[i].tag = 0;
  // Wild cards go to the front and natural cards to the end: a two and a king laid on K-K-K give
  // 2-K-K-K-K. Validity is tested once, on the full result.
  for (int i = 1; i <= sel.anz; ++i) skat_1::insertcard(meld, sel.k[i], iswildcard(sel.k[i]) ? 1 : meld.anz + 1);
  if (isvalidmeld(meld)) out = meld;
}

bool Tk12Container::canlayoff(const THand& sel, int m) const {
  if (sel.anz == 0 || m < 1 || m > maxmelds) return false;
  THand newh;
  if (iscanasta())
    calegenanhand(sel, m, newh);
  else
    legenanhand(sel, m, newh, 0);
  if (newh.anz == 0) return false;

  // A meld that fits is not enough; the rest tests what the seat on turn may do.
  const int a = cg().gs.akspieler;
  const bool gin = isgin();
  if (!iscanasta()) {
    THand own;
    if (a >= 1 && a <= typen::maxstacks) {
      const typen::TSpieler& s = glu::stacks()[a];
      for (int i = 1; i <= s.anz; ++i) skat_1::handaddk(own, s.slot[i].card);
    }
    if (meldrules().leavesdiscard && !meldrules().leavesdiscard(own, sel) && !gin) return false;
  }
  if (isromme()) {
    // In the rommé style a seat must have melded before it may lay off, except in gin. The owner
    // test below holds for gin as well.
    THand mine;
    meldsofseat(a, mine);
    if (mine.anz == 0 && !gin) return false;
    const bool others = meldrules().layoffonothers && meldrules().layoffonothers();
    if (!others && melds[m].owner != a) return false;
  }
  if (iscanasta() && !sameteam(melds[m].owner, a)) return false;
  return true;
}

int Tk12Container::jokerslotof(int m, const THand& newh) const {
  if (m < 1 || m > maxmelds) return 0;
  // The old cards keep their order in the new meld; the card tagged 444 stands where the
  // exchanged joker stood.
  int old = 1;
  // With old slots 20, 21, 22 and new tags 0, 444, 0 the walk reaches old = 2 at the 444 and
  // returns slot 21. Newly added cards have other tags and do not advance old. It needs the meld
  // as it stood before commitlayoff.
  for (int q = 1; q <= newh.anz; ++q) {
    const int tag = newh.k[q].tag;
    if (tag != 0 && tag != layofftagjoker) continue;
    if (old > melds[m].anz) break;
    if (tag == layofftagjoker) return melds[m].k[old].tag;
    ++old;
  }
  return 0;
}

void Tk12Container::preparelayoff(const THand& sel, const THand& placed, int target, bool joker, int firstslot,
                                  int src, int m, const THand& newh) {
  // sel and placed run in parallel: entry k of sel is tagged with the card's slot in the source
  // stack, entry k of placed with its place in the new meld. melds[m] itself stays unchanged until
  // commitlayoff.
  sys::checkrange(m, 1, maxmelds, "meld of k12.preparelayoff");
  pendmeld = m;
  work[worknewmeld] = newh;
  work[workhandslots] = sel;
  work[worklayoff] = placed;

  // The meld as it stood, each card tagged with its place in the new meld.
  THand old;
  meldtohand(m, old);
  // With a 4 laid before 5-6-7 the old cards get the tags 2, 3 and 4; commitlayoff copies these
  // into their slots.
  int i = 1;
  for (int q = 1; q <= newh.anz && i <= old.anz; ++q) {
    const int tag = newh.k[q].tag;
    if (tag == 0 || tag == layofftagjoker) old.k[i++].tag = uint16_t(q);
  }
  work[workoldmeld] = old;

  layoffsrc = src;
  layoffslot = firstslot;
  layofftarget = target;
  layoffpending = 1;
  layoffprogress = 0;
  jokerswap = 0;
  if (!joker) return;

  int place = 0;
  for (int q = 1; q <= newh.anz; ++q)
    if (newh.k[q].tag == layofftagjoker) place = q;
  const int slot = jokerslotof(m, newh);
  // Without a real joker in the found slot the lay-off stays pending as a plain one, without a
  // swap.
  if (place == 0 || slot == 0 || !isjoker(glu::stacks()[glu::kTableStack].slot[slot].card)) return;
  jokerswap = 1;
  jokerplace = place;
  jokerslot = slot;

  // The card that takes the joker's place flies to the joker's slot.
  for (int k = 1; k <= placed.anz && k <= sel.anz; ++k) {
    if (placed.k[k].tag != place) continue;
    const int hs = sel.k[k].tag;
    if (src < 1 || src > typen::maxstacks || hs < 1 || hs > typen::maxslots) break;
    typen::TCardMotion& motion = glu::stacks()[src].slot[hs].motion;
    // The target is held twice, in the card's motion and in its queue entry, and both must name
    // the joker's slot. The entry is changed only if it still belongs to this card.
    motion.toindex = slot;
    const int qp = motion.queuepos;
    if (qp >= 1 && qp <= glu::movecount() && glu::movequeue()[qp].src == src && glu::movequeue()[qp].srcidx == hs)
      glu::movequeue()[qp].dstidx = slot;
    break;
  }
}

void Tk12Container::commitlayoff() {
  if (!layoffpending) return;
  // Must run after the last card has landed, since the new cards are looked up by their position
  // on top of the stack. Clearing the flag first makes a second call do nothing.
  layoffpending = 0;
  const int m = pendmeld;
  if (m < 1 || m > maxmelds) return;
  typen::TSpieler& t = glu::stacks()[glu::kTableStack];

  THand laid = work[worklayoff];
  // The exchanged card lies in the joker's old slot and not on top of the stack, so it leaves the
  // list before the top cards are counted.
  if (jokerswap) {
    for (int i = 1; i <= laid.anz; ++i) {
      if (laid.k[i].tag != jokerplace) continue;
      if (TCardSlot* c = slotoftag(jokerslot)) {
        c->pos.meldid = m;
        c->pos.meldplace = jokerplace;
      }
      skat_1::removeat(laid, i);
      break;
    }
  }
  // The other cards lie on top of the stack, in the order they were sent.
  const int k = laid.anz;
  // With 30 cards on the table and two laid, these are slots 29 and 30.
  for (int i = 1; i <= k; ++i) {
    if (TCardSlot* c = slotoftag(t.anz - k + i)) {
      c->pos.meldid = m;
      c->pos.meldplace = laid.k[i].tag;
    }
  }
  // The cards that lay in the meld move to their new places.
  const THand& old = work[workoldmeld];
  // melds[m] still has its old order here, matching old entry by entry; its tags may be rewritten
  // only after this loop.
  for (int i = 1; i <= old.anz && i <= melds[m].anz; ++i) {
    const int slot = melds[m].k[i].tag;
    if (jokerswap && slot == jokerslot) continue;
    if (TCardSlot* c = slotoftag(slot)) c->pos.meldplace = old.k[i].tag;
  }
  // The count must grow before the loop below, which ignores places beyond it.
  melds[m].anz = int16_t(melds[m].anz + k);
  // The meld's slots follow the stack again.
  for (int i = 1; i <= t.anz; ++i)
    if (t.slot[i].pos.meldid == m && t.slot[i].pos.meldplace >= 1 && t.slot[i].pos.meldplace <= melds[m].anz)
      melds[m].k[t.slot[i].pos.meldplace].tag = uint16_t(i);
  if (jokerswap && jokerplace >= 1 && jokerplace <= typen::maxhand64) melds[m].k[jokerplace].tag = uint16_t(jokerslot);
  for (int i = 1; i <= typen::maxslots; ++i) t.slot[i].motion.offset[2] = 0;
}

// --- places on the table ---------------------------------------------------------------

float Tk12Container::layoutextra() const { return iscanasta() ? 4.0f : 0.0f; }

float Tk12Container::crowdfactor() const {
  const int n = glu::stacks()[glu::kTableStack].anz;
  // Full size up to 105 cards, then 0.0015 less per card: 0.955 from 135 cards on.
  if (n < 106) return 1.0f;
  return 1.0f - 0.0015f * float(std::min(30, n - 105));
}

bool Tk12Container::closinglayoff(int m) const {
  if (!layoffpending || m != pendmeld) return false;
  // True when a pile below seven reaches seven, such as 5 + 2; such a pile closes into one spot.
  const int o = work[workoldmeld].anz;
  const int l = work[worklayoff].anz;
  return o < 7 && o + l >= 7;
}

float Tk12Container::cards(int i, bool layoff) const {
  float c = melds[i].anz;
  if (layoff && layoffpending && i == pendmeld) c += float(work[worklayoff].anz);
  return c;
}

// How many card widths meld i is narrower than its card count says; meldcardpos subtracts it from
// cards. It may also set closed[i], so it is not a mere query.
float Tk12Container::reduction(int i, int mode) {
  const typen::THand64& meld = melds[i];
  const int a = meld.anz;
  float d = 0;
  if (isgin()) {
    for (int k = 1; k <= a; ++k) {
      const TCardSlot* c = slotoftag(meld.k[k].tag);
      if (inflight(c)) d += c->motion.progress;
    }
    return d;
  }
  if (!iscanasta()) return 0;

  // Cards that go back to the hand of the seat on turn.
  int n = 0;
  float q = 0;
  for (int k = 1; k <= a; ++k) {
    const TCardSlot* c = slotoftag(meld.k[k].tag);
    if (c && c->motion.active && c->motion.tostack == -cg().gs.akspieler) {
      ++n;
      q = c->motion.progress;
    }
  }
  if (n > 0 && a >= 7 && a - n < 7) {
    // With eight cards of which two leave, d runs from 7 at the start, one card wide, to 2 at the
    // end, the width of the six that stay.
    d = float(n) + (1 - q) * float(a - 1 - n);  // a closed pile that comes apart
  } else if (n > 0 && a - n >= 7) {
    // At least seven cards remain, so the pile keeps its single spot; the flag stops meldcardplace
    // from spreading it while the cards leave.
    closed[i] = 1;
    d = float(a - 1);
  } else if (n > 0) {
    d = float(n) * q;
  } else {
    d = a >= 7 ? float(a - 1) : 0;  // a closed pile counts as one card
  }

  if (layoffpending && i == pendmeld) {
    // Mode 0 follows the running progress, mode 2 takes the closing as finished and mode 1 as not
    // begun. For 5 + 2 cards a finished closing takes 6 off the 7.
    const float p = mode == 0 ? layoffprogress : mode == 2 ? 1.0f : 0.0f;
    const int o = work[workoldmeld].anz;
    const int l = work[worklayoff].anz;
    if (o < 7 && o + l >= 7)
      d += float(o + l - 1) * p;
    else if (o >= 7)
      d += float(l) * (mode == 1 ? 0.0f : layoffprogress);
    else if (a >= 7)
      d += p;
  }
  return d;
}

namespace {

// The start of a row of melds: x, z and its width limit W.
struct TRow {
  float x, z, w;
};

// T: the depth shift of the view from above, by how many more melds the other side has.
float depthshift() {
  // A lead of 10 melds for the other side gives 1.08 * (-170 + 60) = -118.8; between -2 and 5 the
  // shift stays at -183.6. The caps limit it both ways.
  const int e = k12().count2 - k12().count1;
  if (e > 5) return 1.08f * (-170.0f + float(std::min(270, 12 * (e - 5))));
  if (e < -2) return 1.08f * (-170.0f + float(std::max(-260, 12 * (e + 2))));
  return 1.08f * -170.0f;
}

TRow ownrow(int r, float u, bool canasta, bool top, bool side, float extra) {
  TRow row;
  if (r == 0) {
    row = {40, -550, 18.5f * u};
    if (canasta) row = {-175, -570, (top ? 10.0f : side ? 12.5f : 18.5f) * u};
  } else if (r == 1) {
    row = {390 - 20 * extra, -305, 1000 * u};
    if (canasta) row = {390 - 20 * extra, -345, (top ? 9.4f : side ? 8.2f : 12.0f) * u};
  } else {
    row = {top ? -150.0f : 315.0f, -125, 1000 * u};
  }
  if (top) {
    const int n = glu::stacks()[glu::kTableStack].anz;
    // This part of the shift fades from 50 at 30 table cards to 0 at 130.
    const float v = n <= 30 ? 50.0f : std::max(0.0f, 50.0f - 0.5f * float(n - 30));
    row.z += 180 + depthshift() + v;
    row.x += 220;
    if (r == 1) row.x -= 470;
  } else if (side) {
    row.z += 70;
    row.x -= 170;
    if (r == 1) row.z -= 70;
    if (r >= 2) row.z -= 140;
  }
  return row;
}

TRow otherrow(int r, float u, float s, bool canasta, bool top, bool side) {
  TRow row;
  if (r == 0) {
    row = {-210, -800, 16.9f * u};
    // Only this limit uses s, which shrinks with the card size and a crowded table; the other rows
    // are bounded by u.
    if (canasta) row = {side ? -120.0f : -225.0f, -800, (top ? 13.0f : side ? 14.8f : 19.8f) * s};
  } else if (r == 1) {
    row = {-100, -1050, 14 * u};
    if (canasta) row = {-100, -1020, (top ? 14.2f : side ? 16.2f : 15.8f) * u};
  } else if (r == 2) {
    row = {90, -1300, 11 * u};
    if (canasta) row = {50, -1240, (top ? 14.8f : side ? 15.8f : 14.0f) * u};
  } else {
    row = {260, -1550, 1000 * u};
    if (canasta) row = {top ? 100.0f : 250.0f, -1460, 1000 * u};
  }
  if (top) {
    row.z += 180 + depthshift();
    row.x -= 130;
    if (r >= 1) row.x -= 140;
    if (r >= 2) row.x -= 160;
  } else if (side) {
    row.x -= 340;
    row.z += 70;
    if (r >= 1) row.x -= 80;
    if (r >= 2) row.x -= 120;
    if (r >= 3) row.x -= 100;
  }
  return row;
}

}  // namespace

void Tk12Container::meldcardpos(int m, bool layoff, float out[6], int mode) {
  sys::checkrange(m, 1, maxmelds, "meld of k12.meldcardpos");
  const int n12 = glu::stacks()[glu::kTableStack].anz;
  if (n12 > 120) setksize();
  const bool canasta = iscanasta();
  const bool top = istopview();
  const bool side = !top && issideview();

  float s = 104 - 1.3f * layoutextra();
  if (top) s *= 1.25f;
  if (side) s *= 1.3f;
  if (canasta) s *= 0.85f;
  // u is taken before the size and crowd factors, so smaller cards let more melds fit into rows
  // whose limits stay put.
  const float u = s;
  if (canasta) {
    const int size = cardsize();
    if (size == 1) s *= 0.7f;
    if (size == 2) s *= 0.85f;
    s *= crowdfactor();
    if (n12 >= 100) setksize();
  }

  const float start[6] = {150, 272, -780, -79, -6, 0};
  std::copy(start, start + 6, out);
  // During a joker swap the cards under way add no width to their meld.
  if (jokerswap) layoff = false;

  const bool own = m <= ownmelds;
  int f = own ? 1 : ownmelds + 1;
  TRow row{};
  float before = 0;  // the row position behind meld m - 1
  // Each pass lays out one row; a meld that reaches the row's limit opens the next. The last
  // rows have room for every meld, so the walk ends.
  for (int r = 0;; ++r) {
    row = own ? ownrow(r, u, canasta, top, side, layoutextra()) : otherrow(r, u, s, canasta, top, side);
    row.x += 280;
    row.z += 190;
    float c = 0, d = 0;
    bool opened = false;
    before = 0;
    for (int i = f; i <= m; ++i) {
      c += cards(i, layoff);
      d += reduction(i, mode);
      // Each card adds 0.2 s and each meld 1.3 s: three melds of three cards end at 1.8 s + 3.9 s
      // = 5.7 s. Since f is the row's first meld, both sums start anew with each row.
      const float pos = 0.2f * s * (c - d) + 1.3f * s * float(i - f + 1);
      if (pos >= row.w && r < 8) {
        f = i;
        opened = true;
        break;
      }
      if (i == m - 1) before = pos;
    }
    if (!opened) break;
  }
  out[0] = row.x + (m == f ? 0 : before);
  out[2] = row.z;

  // In the side view the meld stands upright on the table top; the table view stands each
  // card on its lower edge.
  if (side) out[3] += 90;
  if (cg().gs.tutorial) {
    out[0] += 100;
    out[2] -= 200;
  }
}

void Tk12Container::meldcardplace(int m, int p, typen::TCardPlace& out, bool flag, int v) {
  // A meld or place out of range is laid out as place 1 of meld 1 instead of failing.
  if (m < 1 || m > ownmelds + count2 || p < 1 || p > 20) {
    m = 1;
    p = 1;
  }
  const bool canasta = iscanasta();
  const bool gin = isgin();
  const bool canastaside = iscanastasideview();

  float g = 104 - 3 * layoutextra();
  if (issideview()) g *= 1.04f;
  if (canasta) {
    g *= 0.85f;
    const int size = cardsize();
    if (size == 1) g *= 0.7f;
    if (size == 2) g *= 0.85f;
    g *= crowdfactor();
  }

  out.x = g * float(p);
  out.y = out.z = out.turnx = out.turnz = 0;
  out.turny = 0.5f;
  out.draw[0] = out.draw[1] = 0;
  out.meldid = m;
  out.meldplace = p;
  const typen::THand64& meld = melds[m];
  // A v of 1 or more also stores that slot as the card's tag. During a pending lay-off this is
  // held back, as commitlayoff still needs the old tags.
  if (!layoffpending && v >= 1) melds[m].k[p].tag = uint16_t(v);

  const auto cardat = [&meld](int q) { return q <= meld.anz ? slotoftag(meld.k[q].tag) : nullptr; };
  float sigma = 0;
  bool pilemoves = false;  // a card of a closed pile is under way
  float e = 0;
  if (canasta) {
    out.z = 0;
    if (meld.anz >= 7 && closed[m] == 0) {
      for (int q = 1; q <= meld.anz; ++q)
        if (const TCardSlot* c = cardat(q); inflight(c)) {
          pilemoves = true;
          e = c->motion.progress;
        }
    }
    // Only cards before p matter: as one leaves, the cards behind it close up by its progress.
    for (int q = 1; q < p; ++q) {
      const TCardSlot* c = cardat(q);
      if (!inflight(c) || !iswildcard(c->card)) continue;
      sigma += c->motion.progress;
      if (!canastaside) out.z = liftcurve(c->motion.progress);
    }
  }
  if (gin) {
    for (int q = 1; q < p; ++q) {
      const TCardSlot* c = cardat(q);
      if (!inflight(c)) continue;
      sigma += c->motion.progress;
      out.z = liftcurve(c->motion.progress);
    }
  }
  // Place 4 with nothing in flight gives h = 0.6 and x = 0.9 g; with one card ahead halfway gone h
  // is 0.5.
  const float h = p > 1 ? 0.2f * (float(p - 1) - sigma) : 0.0f;
  out.x = 1.5f * g * h;

  if (canasta) {
    if (closinglayoff(m)) {
      // While the pile closes, the spread shrinks to nothing as the stacking height grows to the
      // value of the closed pile below.
      out.x = g * h * (1 - layoffprogress);
      out.z = g * h / 8 * layoffprogress;
    }
    if (meld.anz >= 7) {
      if (pilemoves) {
        // The reverse of closing: at e = 0 the cards are stacked, at e = 1 they are spread.
        out.x *= e;
        out.z += g * h / 8 * (1 - e);
      } else {
        out.x = 0;  // the closed pile: every card on one spot, each a little higher
        out.z += g * h / 8;
      }
    }
  }

  const THand& laid = work[worklayoff];
  if (layoffpending && m == pendmeld && jokerswap && !flag && hastag(laid, p) && hastag(laid, jokerplace))
    out.z = 40;

  if (!canastaside) {
    // A small irregular offset computed from the meld id alone, so it is the same at each call and
    // the meld does not jitter. For m = 1 it gives y + 1.6, x + 0 and a turn of 0.9.
    out.y += 0.8f * float((37777 * m % 733) % 9 - 5);
    out.x += 0.8f * float((47777 * m % 731) % 7 - 3);
    out.turnz += 0.3f * float((57777 * m % 917) % 11 - 3);
  }
}

}  // namespace central
