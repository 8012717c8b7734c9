/*
 * Fills the rank and suit name tables through a text lookup and builds card names from them.
 * fillnametables has to run before the readers can give real names; it writes through
 * cardnametables(), while they read the same record through const references. The readers check
 * their codes before indexing. Apart from rankglyphname, which stays with row 1, they take the row
 * from deckstyle(), which asks its link anew at each call.
 */
#include "core/gtool_cardnames.h"

#include <algorithm>

namespace gtool {

namespace {

// Rank codes 1..14: 7, 8, 9, jack, queen, king, 10, ace, 2, 3, 4, 5, 6, joker.
constexpr const char* kDigits[15] = {"", "7", "8", "9", "", "", "", "10", "", "2", "3", "4", "5", "6", ""};
// The key endings of the picture cards and the joker, by rank code.
constexpr const char* kWordKeys[15] = {"", "", "", "", "bube", "dame", "könig", "", "as", "", "", "", "", "", "joker"};
constexpr const char* kSuitKeys[5] = {"", "kreuz", "pik", "herz", "karo"};
constexpr const char* kEnglish[15] = {"", "", "", "", "Jack", "Queen", "King", "", "Ace", "", "", "", "", "", "Joker"};

bool validrank(int r) { return r >= 1 && r <= 14; }
bool validsuit(int s) { return s >= 1 && s <= 4; }

}  // namespace

std::function<int()>& deckstylelink() { return cardnametables().deckstyle; }

int deckstyle() {
  const auto& link = cardnametables().deckstyle;
  // An empty link counts as style 2, and a link's answer is forced into 1..5: 0 becomes 1, 9
  // becomes 5. The result can index ranknames directly, but suitnames has only three rows, hence
  // the min with 3 in its readers.
  return std::clamp(link ? link() : 2, 1, 5);
}

void fillnametables(const std::function<std::string(const std::string& key)>& text) {
  clearnametables();
  TSuitNames& suitnames = cardnametables().suits;
  TRankNames& ranknames = cardnametables().ranks;
  for (int style = 1; style <= 3; ++style) {
    auto& t = suitnames[style];
    t[0] = "Überreizt";
    t[10] = "Null";
    t[11] = "Grand";
    t[12] = "Ramsch";
    t[14] = "Kein Spiel";
    const char* const jass[] = {"Obenabe", "Undenufe", "Slalom", "Slalom Obenabe", "Slalom Undenufe"};
    for (int i = 0; i < 5; ++i) t[15 + i] = jass[i];
  }
  for (int r = 1; r <= 14; ++r) {
    // True for codes 4, 5, 6, 8 and 14, which have a word key; the other ranks take their digits.
    const bool word = kWordKeys[r][0] != '\0';
    ranknames[1][r] = word ? text(std::string("f_franz_") + kWordKeys[r]) : kDigits[r];
    ranknames[2][r] = word ? text(std::string("f_de_") + kWordKeys[r]) : kDigits[r];
    // Copies from row 2, which must be filled first.
    ranknames[3][r] = r == 14 ? text("f_en_joker") : ranknames[2][r];
    // Digit ranks go through the lookup here too: code 7 asks for f_plural_10.
    ranknames[4][r] = text(std::string("f_plural_") + (word ? kWordKeys[r] : kDigits[r]));
    ranknames[5][r] = word ? kEnglish[r] : kDigits[r];
  }
  for (int s = 1; s <= 4; ++s) {
    suitnames[1][s] = text(std::string("f_franz_farbname_") + kSuitKeys[s]);
    suitnames[2][s] = text(std::string("f_de_farbname_") + kSuitKeys[s]);
    suitnames[3][s] = suitnames[2][s];
  }
}

std::string suitname(int suit) { return validsuit(suit) ? suitnames[std::min(deckstyle(), 3)][suit] : std::string(); }

std::string rankname(typen::TCard c) { return validrank(c.rank) ? ranknames[deckstyle()][c.rank] : std::string(); }

std::string cardname(typen::TCard c) {
  if (!validsuit(c.suit) || !validrank(c.rank)) return {};
  return suitnames[std::min(deckstyle(), 3)][c.suit] + " " + rankname(c);
}

std::string shortcardname(typen::TCard c) {
  if (!validsuit(c.suit) || !validrank(c.rank)) return {};
  const int style = deckstyle();
  const std::string name = rankname(c);
  // Suit 1 gives code 152 in style 1 and 156 in the others.
  std::string out(1, static_cast<char>((style == 1 ? 151 : 155) + c.suit));
  out += " " + name.substr(0, c.rank == 7 ? 2 : 1);
  return out;
}

std::string rankglyphname(typen::TCard c) {
  if (!validsuit(c.suit) || !validrank(c.rank)) return {};
  return ranknames[1][c.rank].substr(0, 1) + static_cast<char>(151 + c.suit);
}

}  // namespace gtool
