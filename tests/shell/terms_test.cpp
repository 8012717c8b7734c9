// The term replacer and the rewriting of texts for the card-face style and the poker terms:
// every German-deck rule in its order, the dropped plural "n", the poker suit symbols and
// both sets of terms, and the games and styles that leave a text alone.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "core/envparam.h"
#include "platform/sys/files.h"
#include "shell/envparam.h"

namespace {

TEST(TermReplace, ReplacesFromTheStartAndTakesATrailingN) {
  struct Case {
    const char* search;
    const char* replacement;
    const char* text;
    const char* out;
    bool replaced;
  } const cases[] = {
      {"Bube", "Unter", "die Buben und ein Bube", "die Unter und ein Unter", true},
      {"Dame", "Ober", "Damen", "Ober", true},
      {"Karo", "Schellen", "Karo", "Schellen", true},    // at the very end
      {"Pik", "Gr\xfcn", "kein Treffer", "kein Treffer", false},
      {"aa", "a", "aaaa", "a", true},                    // found again from the start
      {"Pair", "(Pair)", "Pair Pair", "(Pair) (Pair)", true},  // holds the search: ends
      {"", "x", "abc", "abc", false},
  };
  for (const Case& c : cases) {
    std::string t = c.text;
    EXPECT_EQ(Unit1::termreplace(c.search, c.replacement, t), c.replaced) << c.text;
    EXPECT_EQ(t, c.out) << c.search << " in " << c.text;
  }
}

TDisplayTraits plaingame() { return {}; }
TDisplayTraits canasta() {
  TDisplayTraits t;
  t.frenchonly = true;
  return t;
}
TDisplayTraits poker() {
  TDisplayTraits t;
  t.pokerterms = true;
  return t;
}

TEST(FilterText, GermanCardsRenameSuitsAndCourtCardsInTheRulesOrder) {
  struct Case {
    const char* text;
    const char* out;
  } const cases[] = {
      {"die Kreuz Damen", "der Eichel Ober"},
      {"Kreuz Bube", "Eichel Unter"},
      {"Herz Dame", "Herz Ober"},
      {"die andere Kreuz Dame", "den anderen Eichel Ober"},
      {"eine Kreuz Dame", "einen Eichel Ober"},
      {"mit der Kreuz Dame", "mit dem Eichel Ober"},
      {"Pik As und Karo 10", "Gr\xfcn As und Schellen 10"},
      {"Buben-Damensolo", "Unter-Obersolo"},
      {"Karlchen M\xfcller (Letzten Stich mit Kreuz Bube machen)",
       "Karlchen M\xfcller (Letzten Stich mit Eichel Unter machen)"},
      {"Herz bleibt Herz", "Herz bleibt Herz"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Unit1::filtertext(c.text, plaingame(), 2, true), c.out) << c.text;
    EXPECT_EQ(Unit1::filtertext(c.text, plaingame(), 3, true), c.out) << c.text;
    // French cards and Canasta keep the text.
    EXPECT_EQ(Unit1::filtertext(c.text, plaingame(), 1, true), c.text);
    EXPECT_EQ(Unit1::filtertext(c.text, canasta(), 2, true), c.text);
  }
}

TEST(FilterText, PokerShowsSuitSymbolsAndTheChosenTerms) {
  const std::string clubs = "\x98", spades = "\x99", hearts = "\x9a", diamonds = "\x9b";
  struct Case {
    const char* text;
    bool german;
    std::string out;
  } const cases[] = {
      {"Kreuz As", true, clubs + " As"},
      {"ein Kreuz", true, "ein Kreuz"},  // at the end it stays a word
      {"Pik, Herz, Karo.", true, spades + ", " + hearts + ", " + diamonds + "."},
      {"Karo Dame", false, diamonds + " Dame"},  // no German deck names in Poker
      {"@call oder @fold2", true, "Mitgehen oder Fold"},
      {"@call oder @fold2", false, "Call oder Passen"},
      {"@allin2/@allin", true, "All-In/Alles setzen"},
      {"@straight2 @straight", true, "Straight Stra\xdf" "e"},
      {"@straight2 @straight", false, "Stra\xdf" "e Straight"},
      {"Two Pairs (Pair)", true, "Zwei Paare (Pair)"},
      {"Three Of A Kind", true, "Drilling"},
      {"High Card", true, "H\xf6" "chste Karte"},
      {"Four Of A Kind", false, "Four Of A Kind"},
  };
  for (const Case& c : cases) EXPECT_EQ(Unit1::filtertext(c.text, poker(), 2, c.german), c.out) << c.text;
}

// `word` stands in `text` as a word of its own (or with a plural or genitive ending).
bool hasword(const std::string& text, const std::string& word) {
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || (c & 0x80) != 0; };
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    size_t end = at + word.size();
    if (end < text.size() && (text[end] == 'n' || text[end] == 's')) ++end;
    const bool before = at > 0 && letter(text[at - 1]);
    const bool after = end < text.size() && letter(text[end]);
    if (!before && !after) return true;
  }
  return false;
}

TEST(FilterText, SchnapsenHelpNamesTheCourtCardsAsTheDeckShowsThem) {
  // The rules and the hints of Schnapsen and Sechsundsechzig, as the help shows them with
  // French faces (Dame, Bube) and with German ones (Ober, Unter).
  for (const char* file : {"schnapsen.txt", "schnapseni.txt", "66.txt", "66i.txt"}) {
    SCOPED_TRACE(file);
    const std::optional<std::string> text = sys::read_file(sys::data_folder() + "/help/" + file);
    ASSERT_TRUE(text.has_value());
    const std::string french = Unit1::filtertext(*text, plaingame(), 1, true);
    const std::string german = Unit1::filtertext(*text, plaingame(), 2, true);
    EXPECT_FALSE(hasword(french, "Ober") || hasword(french, "Unter")) << "German names under French faces";
    EXPECT_FALSE(hasword(german, "Dame") || hasword(german, "Bube")) << "French names under German faces";
    EXPECT_EQ(hasword(french, "Dame"), hasword(german, "Ober")) << "each deck names the queen";
  }
}

}  // namespace
