// Doppelkopf parties: what every seat and the public know of who plays with whom, the
// announcements of both parties with their deadlines, and the Schweine.
#include <string>

#include "core/gtool.h"
#include "core/gtool_speech.h"
#include "core/skat_1.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"
#include "games/trickai/trickrules.h"

namespace doppelkopf {

namespace {

using table::block;
using table::gs;
using table::seats;

constexpr TCard kreuzdame{uint8_t(typen::rQueen), uint8_t(typen::sClubs), 0};
constexpr TCard fox{uint8_t(typen::rAce), uint8_t(typen::sDiamonds), 0};

using table::countheld;

bool holds(int seat, TCard c) { return countheld(seat, c) > 0; }

int countin(const THand& h, TCard c) {
  int n = 0;
  for (int i = 1; i <= h.anz; ++i) n += h.k[i].sameas(c);
  return n;
}

// Writes both layers, so that an older guess in assumed cannot outlive a settled entry.
void setentry(TPartyView& v, int seat, int code) {
  v.known[seat] = code;
  v.assumed[seat] = code;
}

void completelayer(TSeats& layer) { trickrules::completesides(layer, pUnknown, pRe, pKontra); }

TPartyView publicview() {
  TPartyView v;
  initpartyview(v);
  completeparties(v);
  return v;
}

void completeall() {
  for (int viewer = 0; viewer <= seats; ++viewer) completeparties(block().parties[viewer]);
}

}  // namespace

// --- the party table ---------------------------------------------------------------------

int partyentry(int seat, int viewer) { return block().parties[viewer].known[seat]; }

// Certain knowledge goes before the estimate: assumed counts only while known is pUnknown. A seat
// or viewer out of range gives a warning and pUnknown instead of an index outside the table.
int parteievt(int seat, int viewer) {
  if (seat < 1 || seat > seats || viewer < 0 || viewer > seats) {
    gtool::warn("ACHTUNG! doppelkopf.parteievt: Bereichsfehler spinr,viewnr: " + std::to_string(seat) + "," +
                std::to_string(viewer));
    return pUnknown;
  }
  const TPartyView& v = block().parties[viewer];
  return v.known[seat] == pUnknown ? v.assumed[seat] : v.known[seat];
}

// Gives the side from the seat's own cards as well as the public table. In an Armut the public
// table decides, in a solo the soloist's number. Otherwise a seat is Re when it holds a queen of
// clubs or is publicly Re; the second test is needed for a seat that has already played its queen
// and for a Hochzeit partner who holds none.
bool iskontra(int seat) {
  const central::TDoppelkopfBlock& b = block();
  const bool publicre = b.parties[0].known[seat] == pRe;
  if (!issolo() && b.armutplayer != 0) return !publicre;
  if (issolo()) return seat != b.soloist;
  return !(holds(seat, kreuzdame) || publicre);
}

// Starts from what the game itself reveals: all sides in a solo, the Hochzeit player as Re,
// otherwise nothing.
void initpartyview(TPartyView& v) {
  const central::TDoppelkopfBlock& b = block();
  v = TPartyView{};
  for (int p = 1; p <= seats; ++p) v.known[p] = pUnknown;
  if (issolo()) {
    for (int p = 1; p <= seats; ++p) v.known[p] = p == b.soloist ? pRe : pKontra;
  } else if (b.hochzeitplayer >= 1 && b.hochzeitplayer <= seats) {
    v.known[b.hochzeitplayer] = pRe;
  }
  v.assumed = v.known;
  v.solokind = b.solokind;
  v.marker = 0;
}

void completeparties(TPartyView& v) {
  if (v.solokind != 0) return;
  completelayer(v.known);
  completelayer(v.assumed);
}

// Fills only the estimate, so a conclusion drawn from guesses does not enter known here.
void completeestimate(TPartyView& v) {
  if (v.solokind != 0) return;
  completelayer(v.assumed);
}

void initpartiespublic() {
  const TPartyView v = publicview();
  for (int viewer = 0; viewer <= seats; ++viewer) block().parties[viewer] = v;
}

void initpartiesown() {
  const TPartyView v = publicview();
  block().parties[0] = v;
  for (int seat = 1; seat <= seats; ++seat) {
    TPartyView own = v;
    // Every seat knows its own queens of clubs; without one it is Kontra, unless a
    // Hochzeit still looks for its partner.
    if (own.known[seat] == pUnknown) {
      if (holds(seat, kreuzdame))
        setentry(own, seat, pRe);
      else if (!hochzeitpending())
        setentry(own, seat, pKontra);
    }
    // Runs after the seat's own side is entered, so that it can count for the conclusions about
    // the others.
    completeparties(own);
    block().parties[seat] = own;
  }
}

void setpartypublic(int seat, int party) {
  central::TDoppelkopfBlock& b = block();
  for (int viewer = 0; viewer <= seats; ++viewer) {
    TPartyView& v = b.parties[viewer];
    setentry(v, seat, party);
    if (issolo())
      for (int p = 1; p <= seats; ++p)
        if (p != b.soloist) setentry(v, p, pKontra);
  }
  completeall();
}

// Kinds 0 and 1 build the party table anew, 2 reports a played card, 4 and 5 a Kontra or Re
// announcement, 6 a found Hochzeit partner, 7 a Hochzeit player left alone, 11 the two sides of an
// Armut; 8 only draws the conclusions again. Other kinds do nothing.
void updateparties(int kind, int seat) {
  central::TDoppelkopfBlock& b = block();
  switch (kind) {
    case 0: initpartiespublic(); break;
    case 1: initpartiesown(); break;
    case 2:
      // Playing a queen of clubs reveals Re only in a normal game: a solo and an Armut fix the
      // sides in another way. The count is compared first so that the trick's slot for this seat
      // is within it.
      if (b.solokind == kNormal && b.armutplayer == 0 && seat >= 1 && seat <= seats &&
          b.trickbyseat.anz >= seat && b.trickbyseat.k[seat].sameas(kreuzdame)) {
        setpartypublic(seat, pRe);
        revalidatespecials();
      }
      break;
    case 4:
      setpartypublic(seat, pKontra);
      revalidatespecials();
      break;
    case 5:
      setpartypublic(seat, pRe);
      revalidatespecials();
      break;
    case 6:
      setpartypublic(seat, pRe);
      if (b.hochzeitpartner == 0) b.hochzeitpartner = seat;
      b.hochzeitclarified = 1;
      // canannounce later takes the cards gone by now as the shift of all deadlines.
      b.partnercards = glu::stacks()[seat].anz;
      revalidatespecials();
      break;
    case 7:
      // The seat plays on as a Karosolo. With solokind set in each view, completeparties leaves
      // the entries alone.
      b.solokind = kKarosolo;
      b.soloist = seat;
      // A Hochzeit that found no partner stays unclarified: the deadlines keep their places,
      // which the three tricks of the search have passed, so nobody announces any more.
      for (int viewer = 0; viewer <= seats; ++viewer) {
        TPartyView& v = b.parties[viewer];
        for (int p = 1; p <= seats; ++p) setentry(v, p, p == seat ? pRe : pKontra);
        v.solokind = b.solokind;
      }
      revalidatespecials();
      break;
    case 8: completeall(); break;
    case 11:
      for (int p = 1; p <= seats; ++p)
        setpartypublic(p, p == b.armutplayer || p == b.armuttaker ? pRe : pKontra);
      revalidatespecials();
      break;
    default: break;
  }
}

bool hochzeitpending() {
  // A Hochzeit player who plays alone waits for nobody.
  return block().hochzeitplayer != 0 && block().hochzeitpartner == 0 && !issolo();
}

bool anypartyunknown() {
  for (int p = 1; p <= seats; ++p)
    if (block().parties[0].known[p] == pUnknown) return true;
  return false;
}

bool partyunknowntohuman(int seat) { return block().parties[1].known[seat] == pUnknown; }

// --- announcements -----------------------------------------------------------------------

std::string announcementname(bool kontra, int level) {
  switch (level) {
    case 1: return kontra ? "Kontra" : "Re";
    case 2: return "Keine 90";
    case 3: return "Keine 60";
    case 4: return "Keine 30";
    case 5: return "Schwarz";
    default: return "";
  }
}

bool announcementallowed(int level) {
  return level >= 1 && level <= 5 && block().options.announce[level] != 0;
}

int partylevel(bool kontra) { return kontra ? block().kontralevel : block().relevel; }

// Finds the party's next level that the options allow, skipping those switched off: after level 1,
// with 2 and 3 off and 4 on, it gives 4. After level 5, or with nothing left, it gives 0.
int nextlevel(bool kontra) {
  int level = partylevel(kontra) + 1;
  while (!announcementallowed(level) && level < 5) ++level;
  return announcementallowed(level) ? level : 0;
}

int nextannouncement(int seat) { return nextlevel(iskontra(seat)); }

bool canannounce(int seat) {
  if (seat < 1 || seat > seats) return false;
  const central::TDoppelkopfBlock& b = block();
  const int next = nextannouncement(seat);
  // Nobody announces while the Hochzeit has no partner: neither during the search nor once
  // its player, left alone, plays on by himself.
  if (next == 0 || (b.hochzeitplayer != 0 && b.hochzeitpartner == 0)) return false;
  // Once a Hochzeit is settled, every deadline moves by the cards its partner search took.
  const int shift = b.hochzeitclarified ? handsize() - b.partnercards : 0;
  // Each level may come one card later than the one before. With hands of 12, level 1 needs 11
  // cards still held and level 3 needs 9. If the Hochzeit partner was found with 10 cards left,
  // the shift is 2 and level 1 is possible down to 9.
  return glu::stacks()[seat].anz + shift + next - 1 >= handsize() - 1;
}

std::string seatannouncementname(int seat, bool next) {
  const bool kontra = iskontra(seat);
  return announcementname(kontra, next ? nextlevel(kontra) : partylevel(kontra));
}

bool announce(int seat) {
  if (!canannounce(seat)) return false;
  central::TDoppelkopfBlock& b = block();
  const int level = nextannouncement(seat);
  if (iskontra(seat)) {
    updateparties(4, seat);
    b.kontralevel = level;
  } else {
    updateparties(5, seat);
    b.relevel = level;
  }
  // Spoken after the level is stored, because the name asked for here is that of the level
  // reached.
  gtool::speak(seatannouncementname(seat, false), seat, 1, false);
  return true;
}

// --- Schweine ----------------------------------------------------------------------------

bool canannounceschweine() {
  const central::TDoppelkopfBlock& b = block();
  const int seat = gs().akspieler;
  if (seat < 1 || seat > seats || b.schweine) return false;
  // Before the game both foxes must be in hand; before the lead both must be among the cards the
  // seat may play now, and the game must be normal.
  switch (b.options.schweinerule) {
    case swBeforeGame: return gs().phase == phReservation && countheld(seat, fox) >= 2;
    case swBeforeLead: {
      if (gs().phase != phTricks || b.solokind != kNormal) return false;
      THand playable;
      playablecards(playable);
      return countin(playable, fox) >= 2;
    }
    default: return false;
  }
}

// Checks nothing itself; canannounceschweine holds the conditions for the same seat, akspieler.
// Both fields are stored before settrumps runs.
void announceschweine() {
  central::TDoppelkopfBlock& b = block();
  const int seat = gs().akspieler;
  gtool::speak("Schwein", seat, 1, false);
  b.schweine = 1;
  b.schweineseat = seat;
  settrumps();
}

void cancelschweine() {
  block().schweine = 0;
  block().schweineseat = 0;
  settrumps();
}

// Tells whether the rule can apply in this game, not whether somebody has announced.
bool schweineactive() {
  const int rule = block().options.schweinerule;
  return (rule == swBeforeGame || rule == swBeforeLead) && block().solokind == kNormal;
}

}  // namespace doppelkopf
