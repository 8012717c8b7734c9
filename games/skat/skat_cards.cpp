// Skat's cards: the deck, the tables of the game types, the card order and the trick's
// winner, the sort keys and the table view's rule questions.
#include "games/skat/skat_cards.h"

#include "core/central.h"
#include "core/glu.h"
#include "core/skat.h"
#include "core/gtool.h"
#include "core/world.h"
#include "games/trickrules/trickplay.h"

namespace skat {

namespace {

constexpr int kSeats = 3;
constexpr int talon = 11;

// The card points by rank code 1..8.
constexpr int32_t points[] = {0, 0, 0, 2, 3, 4, 10, 11};

bool eightranks(int rank) { return rank >= 1 && rank <= 8; }

}  // namespace

TSkatTables& tables() { return central::world().part<TSkatTables>(); }

central::TSkatBlock& block() { return central::cgblock<central::TSkatBlock>(); }

int32_t kartenwert(int rank) { return eightranks(rank) ? points[rank - 1] : 0; }

int32_t rangfolge(TCard c) { return eightranks(c.rank) ? tables().rangfolge[c.rank] : 0; }

void builddeck() {
  typen::TSpieler& s = glu::stacks()[talon];
  int n = 0;
  for (int rank = 1; rank <= 8; ++rank)
    for (int suit = 1; suit <= 4; ++suit) s.slot[++n].card = skat_1::makecard(rank, suit);
  s.anz = n;
  skat::stacktohand(s);
  skat_1::shufflehand(s.hand);
  skat::handtostack(s);
  // The card-set library counts the card points of the deal with Skat's values.
  for (int rank = 1; rank <= 8; ++rank) skat_1::cardvalues()[rank] = kartenwert(rank);
}

void sortkeys() {
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 8; ++rank)
      gtool::valuetab()[suit][rank] = rank == typen::rJack ? 1005 - suit : 500 - 100 * suit + rank;
}

bool canplaycard(TCard c) {
  // The owner: the last of the seats whose hand holds the card; seat 1 when none does.
  int owner = 1;
  for (int seat = 1; seat <= kSeats; ++seat)
    if (skat_1::contains(glu::stacks()[seat].hand, c)) owner = seat;
  const uint8_t phase = central::cg().gs.phase;
  if (phase == phSchieberamsch && c.rank == typen::rJack && !block().skopt.bubenschieben) return false;
  if (phase == phDeal || phase == phBidding || phase == phDeclaring) return true;
  // The library follows the trick it is shown: the block's own, wherever the block now lies.
  central::skattrick() = &block().stichfolge;
  THand legal;
  skat_1::followcards(glu::stacks()[owner].hand, legal);
  return skat_1::contains(legal, c);
}

bool canfollow(TCard, TCard) { return true; }

bool allcardsenabled() {
  const auto& gs = central::cg().gs;
  return gs.phase == phBidding || gs.phase == phDeclaring || gs.tutorial != 0;
}

}  // namespace skat

namespace skat_1 {

bool beats(TCard a, TCard b) {
  const bool ta = istrump(a), tb = istrump(b);
  if (ta != tb) return ta;
  if (ta) {
    if (a.rank == b.rank) return a.suit < b.suit;
    if (b.rank == typen::rJack) return false;
    if (a.rank == typen::rJack) return true;
    return a.rank > b.rank;
  }
  if (a.suit != b.suit) return false;
  // Twice the rank code; in Null the ten sits between the nine and the jack.
  const bool null = skat::block().skspiel.spielart == skat::tNull;
  const auto value = [null](TCard c) { return c.rank == typen::r10 && null ? 7 : 2 * c.rank; };
  return value(a) > value(b);
}

int trickwinner(const THand&, int leader) {
  const THand& bySeat = skat::block().stich;
  THand played;
  for (int i = 0; i < skat::kSeats; ++i) {
    const int seat = trickrules::seatafter(leader, i, skat::kSeats);
    played.k[++played.anz] = bySeat.k[seat];
    played.k[played.anz].tag = uint16_t(seat);
  }
  return trickrules::trickwinner(played, beats, skat::kSeats);
}

int trickpoints(const THand& set) {
  int sum = 0;
  for (int i = 1; i <= set.anz; ++i) sum += skat::kartenwert(set.k[i].rank);
  return sum;
}

int dealer() { return skat::block().skreiz.geber; }
int vorhand() { return trickrules::seatafter(dealer(), 1, skat::kSeats); }
int mittelhand() { return trickrules::seatafter(dealer(), 2, skat::kSeats); }

void setcardorder(int gametype) {
  // Order values of 7, 8, 9, J, Q, K, 10, A.
  static constexpr int32_t plain[] = {1, 2, 3, 4, 5, 6, 7, 8};
  static constexpr int32_t ramsch[] = {8, 7, 6, 5, 4, 3, 2, 1};
  static constexpr int32_t null[] = {8, 7, 6, 4, 3, 2, 5, 1};
  static constexpr int32_t second[] = {8, 6, 5, 4, 7, 3, 2, 1};
  const bool suitorgrand = (gametype >= skat::tClubs && gametype <= skat::tDiamonds) || gametype == skat::tGrand;
  const int32_t* first = suitorgrand ? plain : gametype == skat::tRamsch ? ramsch : null;
  const int32_t* other = suitorgrand ? plain : second;
  skat::TSkatTables& t = skat::tables();
  for (int r = 1; r <= 8; ++r) {
    t.rangfolge[r] = first[r - 1];
    t.rangfolge2[r] = other[r - 1];
  }
  setrankweights(gametype);
}

void inittexts() {
  skat::TSkatTables& t = skat::tables();
  const std::string names[] = {"7",
                               "8",
                               "9",
                               central::linktext("f_en_bube"),
                               central::linktext("f_en_dame"),
                               central::linktext("f_en_könig"),
                               "10",
                               central::linktext("f_franz_as")};
  for (int r = 1; r <= 8; ++r) {
    t.rankname[r] = names[r - 1];
    t.rangfolge[r] = r;
  }
  const int32_t base[] = {12, 11, 10, 9};
  for (int type = skat::tClubs; type <= skat::tDiamonds; ++type) t.grundwert[type] = base[type - 1];
  t.grundwert[skat::tNull] = 23;
  t.grundwert[skat::tGrand] = 24;
}

}  // namespace skat_1
