#pragma once
// Card and rank names in the chosen deck style, from name tables the start-up fills from the
// text tables.
//
// Deck styles: 1 French words ("f_franz_..."), 2 German words ("f_de_..."), 3 the German
// words with the English joker, 4 plural rank words ("f_plural_..."), 5 the English words
// Jack, Queen, King, Ace, Joker. The ranks 7 to 10 and 2 to 6 are their digits in every
// style but 4. Suit names exist for styles 1 to 3.
#include <functional>
#include <string>

#include "core/gtool_names.h"
#include "core/typen.h"

namespace gtool {

// [style][rank code] and [style][1..4 suit]: the program's name tables (cardnametables() of
// core/gtool_names.h), read-only.
extern const TRankNames& ranknames;
extern const TSuitNames& suitnames;

// The deck style of the display options (1..5). The table environment sets it; without it
// the style is 2, the German deck of the Schafkopf edition.
std::function<int()>& deckstylelink();
int deckstyle();

// Fills both tables from the text lookup (the application's gettext): the suit and game-type
// names of styles 1..3 and the rank names of styles 1..5.
void fillnametables(const std::function<std::string(const std::string& key)>& text);

// The suit's name (1..4) in the deck style (styles 4 and 5 take style 3's); empty outside.
std::string suitname(int suit);
// The rank's name in the deck style; empty for a rank outside 1..14.
std::string rankname(typen::TCard c);
// Suit name, " ", rank name; styles 4 and 5 take the suit names of style 3.
std::string cardname(typen::TCard c);
// A suit glyph of the bitmap fonts (151 + suit in style 1, 155 + suit otherwise), " ", and
// the rank name's first letter (the first two for the ten).
std::string shortcardname(typen::TCard c);
// The first letter of the style-1 rank name, then the French suit glyph.
std::string rankglyphname(typen::TCard c);

}  // namespace gtool
