#pragma once
// The texts of the display options: the term replacer and the rewriting of help texts, hints
// and labels for the card-face style and the poker terms (Tglapp::filtertext). The loaders of
// the table environment and the card textures are Tglapp's (shell/glapp.h).
#include <string>

#include "core/envparam.h"

namespace Unit1 {

// Replaces every `search` in `text` by `replacement`, always from the first occurrence; an
// "n" right after an occurrence goes with it ("Buben" -> "Unter"). True when at least one
// replacement was made. A replacement that holds the search text is inserted once per
// occurrence and the search goes on behind it.
bool termreplace(const std::string& search, const std::string& replacement, std::string& text);

// A text written with French card names and poker placeholders, as the game shows it: for a
// game with poker terms the suit symbols and the German (`germanterms`) or English terms;
// for any other game but a French-only one, with a card-face style of 2 or more, the German
// suit and court names.
std::string filtertext(const std::string& text, const TDisplayTraits& game, int deck, bool germanterms);

}  // namespace Unit1
