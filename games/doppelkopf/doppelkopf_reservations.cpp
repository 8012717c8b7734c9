// Doppelkopf reservations: who may declare Armut, throw in or play which solo, the names of
// the solos, the compulsory solo with the seat it is forced on, and what the action menu
// builds the Doppelkopf questions from.
#include <string>

#include "core/gtool_cardnames.h"
#include "core/skat_1.h"
#include "framework/korvex.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"

namespace doppelkopf {

namespace {

using table::block;
using table::gs;
using table::seats;

// Answers the Doppelkopf reservation questions from the shared game state and the block of rule
// options, mostly for the seat in akspieler. The Armut and throw-in tests turn that seat's stack
// into a hand, count its trumps and refuse the seat that forcedsoloseat names. That seat follows
// from the games left in the compulsory-solo round and the seats still owing a solo. menuinfo
// gathers these answers with the solo names into one record, so akspieler, the dealer and
// gamecount must be current before it is called.
constexpr TCard kreuzdame{uint8_t(typen::rQueen), uint8_t(typen::sClubs), 0};

bool validseat(int seat) { return seat >= 1 && seat <= seats; }

using table::countheld;

// Counts the cards of one rank in the seat's stack over all suits. The slots run from 1 to anz, so
// an empty stack gives 0.
int countrank(int seat, int rank) {
  const typen::TSpieler& s = glu::stacks()[seat];
  int n = 0;
  for (int i = 1; i <= s.anz; ++i) n += s.slot[i].card.rank == rank;
  return n;
}

// Copies the stack into a THand, because trumpcount takes a hand and not a seat. Both are filled
// from index 1, hence the increment before the store.
THand handof(int seat) {
  const typen::TSpieler& s = glu::stacks()[seat];
  THand h;
  for (int i = 1; i <= s.anz; ++i) h.k[++h.anz] = s.slot[i].card;
  return h;
}

// The card-face style of the names: 1..3 (the styles with suit names).
int namestyle() {
  const int s = gtool::deckstyle();
  // A style outside 1..3 counts as 1, which also selects the French words where a table name is
  // empty.
  return s >= 1 && s <= 3 ? s : 1;
}

// The names of the text tables; while they are not filled, our own words of the style.
std::string rankword(int rank) {
  const std::string& name = gtool::ranknames[namestyle()][rank];
  if (!name.empty()) return name;
  const bool french = namestyle() == 1;
  if (rank == typen::rJack) return french ? "Bube" : "Unter";
  if (rank == typen::rQueen) return french ? "Dame" : "Ober";
  // Only jack and queen have words of our own, since the solo names need no other rank.
  return "";
}

std::string suitword(int suit) {
  const std::string& name = gtool::suitnames[namestyle()][suit];
  if (!name.empty()) return name;
  static const char* const french[] = {"Kreuz", "Pik", "Herz", "Karo"};
  static const char* const german[] = {"Eichel", "Gras", "Herz", "Schellen"};
  if (suit < 1 || suit > 4) return "";
  return namestyle() == 1 ? french[suit - 1] : german[suit - 1];
}

}  // namespace

bool issolo() { return block().solokind >= kKreuzsolo && block().solokind <= kBubenDamensolo; }

int armutlimit() { return 3; }

// Needs the rule switched on and at most three trumps: a hand with 3 passes, one with 4 does not.
// The seat whose compulsory solo is due is refused. When none is due forcedsoloseat gives 0, which
// never equals a valid seat.
bool canarmut() {
  const int seat = gs().akspieler;
  if (!validseat(seat) || !block().options.armut) return false;
  return trumpcount(handof(seat)) <= armutlimit() && seat != forcedsoloseat(0);
}

bool canschmeissen() {
  const int seat = gs().akspieler;
  if (!validseat(seat) || !block().options.schmeissen || seat == forcedsoloseat(0)) return false;
  // A hand without trumps may be thrown in whatever its ranks are, so this comes before the count
  // of nines or kings.
  if (trumpcount(handof(seat)) == 0) return true;
  // Five nines, or without the nines five kings.
  return countrank(seat, block().options.withoutnines ? typen::rKing : typen::r9) >= 5;
}

// Seat 1 is the human's own and is never reported here. thrower is 0 when nobody threw in, so
// validseat keeps seat 0 from matching it.
bool showhandopen(int seat) { return seat != 1 && seat == block().thrower && validseat(seat); }

std::string solokindname(int kind, bool shortname) {
  const bool french = namestyle() == 1;
  const std::string n = french ? "n" : "";
  switch (kind) {
    case kKreuzsolo:
    case kPiksolo:
    case kHerzsolo:
    // The suit solo kind is passed on as the suit number, so the kinds from kKreuzsolo to
    // kKarosolo must keep the numbering of the suits.
    case kKarosolo: return suitword(kind);
    case kBubensolo: return rankword(typen::rJack) + n;
    case kDamensolo: return rankword(typen::rQueen) + n;
    case kBubenDamensolo:
      // With our own French words the short form is "Bu.-Damen" and the long one "Buben-Damen".
      // The German styles add no n and give "Un.-Ober" and "Unter-Ober".
      if (shortname) return rankword(typen::rJack).substr(0, 2) + ".-" + rankword(typen::rQueen) + n;
      return rankword(typen::rJack) + n + "-" + rankword(typen::rQueen) + n;
    default: return "";
  }
}

std::string soloname(int kind) {
  // Tested first because solokindname has no name for this kind.
  if (kind == kFleischlos) return "Fleischloses Solo";
  if (kind >= kKreuzsolo && kind <= kBubenDamensolo) return solokindname(kind, false) + "solo";
  return "";
}

int pflichtgames() {
  const central::TDoppelkopfBlock& b = block();
  if (!b.options.pflichtsolo) return 0;
  // Never fewer than four games a round: "game counter mod N" must never see 0.
  return b.options.pflichtn < 4 ? 4 : b.options.pflichtn;
}

int soloowedcount() {
  int n = 0;
  for (int seat = 1; seat <= seats; ++seat) n += block().specials[seat].playedsolo == 0;
  return n;
}

// Gives the seat that must play its compulsory solo k games ahead, or 0 if none must. A solo is
// forced once the owing seats are at least as many as the games left; the first owing seat after
// the dealer, moved on by k, is taken.
int forcedsoloseat(int k) {
  const int n = pflichtgames();
  if (n == 0) return 0;
  const int remaining = n - gs().gamecount % n;
  // With n = 8 and gamecount 6 two games remain. Two owing seats force a solo now, while a single
  // one gives 1 < 2 and nobody is forced; with k = 1 that single seat is forced.
  if (soloowedcount() < remaining - k) return 0;
  const int from = k > 0 ? seatafter(gs().dealer, k) : gs().dealer;
  for (int d = 1; d <= seats; ++d) {
    const int seat = seatafter(from, d);
    if (!block().specials[seat].playedsolo) return seat;
  }
  return 0;
}

void resultlist3(const central::TGameResult&, std::string& text) {
  text.clear();
  const int n = pflichtgames();
  if (n == 0) return;
  const central::TGameState& g = gs();
  const int remaining = n - g.gamecount % n;
  // In the first game of a round playedsolo is ignored, so seats are listed even if their flag is
  // set. The list stops at the number of games left.
  const bool newround = g.gamecount % n == 0;
  const korvex::TKVXApplication* app = central::links().app;
  std::string names;
  int listed = 0;
  for (int d = 1; d <= seats && listed < remaining; ++d) {
    const int seat = seatafter(g.dealer, d);
    if (!newround && block(g).specials[seat].playedsolo) continue;
    if (listed > 0) {
      names += ", ";
      const float width = app ? app->textwidth(names, false) : 0.0f;
      // The names get at most one line break: once a '\r' is in them, no further width check adds
      // another. Without an application the width counts as 0 and nothing breaks.
      if (width > 17.0f && names.find('\r') == std::string::npos) names += "\n\r";
    }
    names += central::cg().playername(seat);
    ++listed;
  }
  if (listed > 0) {
    if (remaining == 1)
      text = "Pflichtsolo im n\xE4" "chsten Spiel: " + names;
    else
      text = "Pflichtsolo in den n\xE4" "chsten " + std::to_string(remaining) + " Spielen: " + names;
  }
  // Text without a '\r' gets a leading "!", even when no seat was listed. With the compulsory solo
  // off the function has already returned with empty text.
  if (text.find('\r') == std::string::npos) text = "!" + text;
}

// Collects what the menu needs for akspieler. An invalid seat gets the default record, and the
// card question returns early with only the announcement fields set.
TDokMenu menuinfo(int kind) {
  const central::TDoppelkopfBlock& b = block();
  const TRuleOptions& o = b.options;
  const int seat = gs().akspieler;
  TDokMenu m;
  if (!validseat(seat)) return m;
  m.canannounce = canannounce(seat) ? 1 : 0;
  m.canschweine = canannounceschweine() ? 1 : 0;
  // The card question names the announcement only on its button.
  if (kind == qCard) {
    if (m.canannounce) m.announcement = seatannouncementname(seat, true);
    return m;
  }
  m.announcement = seatannouncementname(seat, true);
  m.canarmut = canarmut() ? 1 : 0;
  m.canschmeissen = canschmeissen() ? 1 : 0;
  m.plainrules = plainrules() ? 1 : 0;
  m.solo8 = o.bubendamensolo;
  m.solo6 = o.damensolo;
  m.solo5 = o.bubensolo;
  m.suitsolos = o.farbsolo;
  m.fleischlos = o.fleischlos;
  m.name8 = solokindname(kBubenDamensolo, true);
  m.name6 = solokindname(kDamensolo, false);
  m.name5 = solokindname(kBubensolo, false);
  // Both queens of clubs in one hand make the Hochzeit possible.
  m.wedding = countheld(seat, kreuzdame) >= 2 ? 1 : 0;
  m.soloduty = pflichtgames() > 0 ? 1 : 0;
  // Either condition is enough: a forced solo sets the flag even for a seat that has already
  // played one.
  m.firstsolo = b.forcedsolo || !b.specials[seat].playedsolo ? 1 : 0;
  m.secondflag = b.forcedsolo;
  m.passingrule = o.schweinerule;
  m.passing = b.schweine;
  m.namedseat = b.schweineseat;
  return m;
}

}  // namespace doppelkopf
