// The term replacer, the card-face style's rewriting of texts (filtertext) and the texts
// rebuilt for a new style (bildrebuild).
#include <utility>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/helpcontainer.h"
#include "framework/korvex.h"
#include "shell/envparam.h"
#include "shell/glapp.h"

namespace Unit1 {

bool termreplace(const std::string& search, const std::string& replacement, std::string& text) {
  // find reports an empty search at every position, so the loop would not end.
  if (search.empty()) return false;
  // With search "a" and replacement "aa", starting over would find the new text for ever, so the
  // search goes on behind it.
  const bool selfsimilar = replacement.find(search) != std::string::npos;
  bool replaced = false;
  size_t from = 0;
  for (size_t at = text.find(search, from); at != std::string::npos; at = text.find(search, from)) {
    size_t length = search.size();
    // Takes a plural "n" along: "Damen" with the pair "Dame", "Ober" becomes "Ober", not "Obern".
    if (at + length < text.size() && text[at + length] == 'n') ++length;
    text.replace(at, length, replacement);
    replaced = true;
    // Again from the beginning, unless that would find the replacement itself.
    from = selfsimilar ? at + replacement.size() : 0;
  }
  return replaced;
}

namespace {

using Pairs = std::initializer_list<std::pair<const char*, const char*>>;

void apply(std::string& t, Pairs pairs) {
  for (const auto& [s, r] : pairs) termreplace(s, r, t);
}

// The tail puts back the blank, comma or full stop that belonged to the search text.
std::string symbol(int code, const char* tail) { return std::string(1, static_cast<char>(code)) + tail; }

}  // namespace

std::string filtertext(const std::string& text, const TDisplayTraits& game, int deck, bool germanterms) {
  std::string t = text;
  if (game.pokerterms) {
    // A suit is replaced only before the characters listed here, so a longer word that begins with
    // its name keeps its letters.
    const std::pair<std::string, std::string> suits[] = {
        {"Kreuz ", symbol(152, " ")}, {"Pik ", symbol(153, " ")}, {"Herz ", symbol(154, " ")},
        {"Karo ", symbol(155, " ")},  {"Kreuz,", symbol(152, ",")}, {"Pik,", symbol(153, ",")},
        {"Herz,", symbol(154, ",")},  {"Karo.", symbol(155, ".")}};
    for (const auto& [s, r] : suits) termreplace(s, r, t);
    if (germanterms) {
      // The order carries the result. "@call2" stands before "@call", which would otherwise match
      // inside it and leave "Mitgehen2"; "Two Pairs" stands before "Pair" likewise. The last five
      // pairs turn bracketed names back, so "Pair (Pair)" becomes "Paar (Paar)" and then "Paar
      // (Pair)".
      apply(t, {{"@call2", "Call"},
                {"@fold2", "Fold"},
                {"@raise2", "Raise"},
                {"@bet2", "Bet"},
                {"@check2", "Check"},
                {"@allin2", "All-In"},
                {"@call", "Mitgehen"},
                {"@fold", "Passen"},
                {"@raise", "Erhöhen"},
                {"@bet", "Setzen"},
                {"@check", "Weiter"},
                {"@allin", "Alles setzen"},
                {"@straight2", "Straight"},
                {"@straight", "Straße"},
                {"Two Pairs", "Zwei Paare"},
                {"Pair", "Paar"},
                {"Four Of A Kind", "Poker"},
                {"Three Of A Kind", "Drilling"},
                {"High Card", "Höchste Karte"},
                {"(Zwei Paare)", "(Two Pairs)"},
                {"(Paar)", "(Pair)"},
                {"(Poker)", "(Four Of A Kind)"},
                {"(Drilling)", "(Three Of A Kind)"},
                {"(Höchste Karte)", "(High Card)"}});
    } else {
      // The codes ending in 2 give the other language than the plain ones, here German. Hand names
      // written out in the text stay as they are.
      apply(t, {{"@straight2", "Straße"},
                {"@straight", "Straight"},
                {"@call2", "Mitgehen"},
                {"@fold2", "Passen"},
                {"@raise2", "Erhöhen"},
                {"@bet2", "Setzen"},
                {"@check2", "Weiter"},
                {"@allin2", "Alles setzen"},
                {"@call", "Call"},
                {"@fold", "Fold"},
                {"@raise", "Raise"},
                {"@bet", "Bet"},
                {"@check", "Check"},
                {"@allin", "All-In"}});
    }
    return t;
  }
  if (!game.frenchonly && deck >= 2) {
    // Whole phrases come before single words, because Dame is feminine and Ober masculine. "ie
    // Kreuz Dame" serves "die" and "Die" alike and yields "der Eichel Ober"; with "Kreuz Dame"
    // gone, the "er" pair below cannot change it again. Herz has the same name in both decks and
    // needs no pair.
    apply(t, {{"die andere Kreuz Dame", "den anderen Eichel Ober"},
              {"eine Kreuz Dame", "einen Eichel Ober"},
              {"ie Kreuz Dame", "er Eichel Ober"},
              {"er Kreuz Dame", "em Eichel Ober"},
              {"Kreuz", "Eichel"},
              {"Pik", "Grün"},
              {"Karo", "Schellen"},
              {"Bube", "Unter"},
              {"Dame", "Ober"}});
  }
  return t;
}

std::string Tglapp::filtertext(const std::string& text) const {
  const TDisplayTraits& game = central::currenthooks().display;
  // The function is optional in a game's record; without it the terms are German.
  const bool german = game.germanterms ? game.germanterms() : true;
  return Unit1::filtertext(text, game, envparam().deck, german);
}

void Tglapp::bildrebuild() {
  // The hints, filtered for the new style.
  central::situationhelpcontainer().reload();
  // The open hint panel takes the hint of the current situation.
  if (di_helppanel > 0 && i_helptext > 0 && app.dialog(di_helppanel).visible) {
    // An empty text or "0" means there is no hint for this situation, so the panel is hidden
    // instead of left with the old one.
    const std::string t = central::situationhelpcontainer().getchapter(central::cg().gs.situation).text;
    if (t.empty() || t == "0")
      app.setdialogvisible(di_helppanel, 0);
    else
      app.setcaption(di_helppanel, i_helptext, t);
  }
  // The seat labels of the table dialog.
  if (di_ipanel > 0)
    for (int seat = 1; seat <= glu::playercount() && seat < static_cast<int>(i_seatlabel.size()); ++seat) {
      const int32_t e = i_seatlabel[static_cast<size_t>(seat)];
      if (e > 0 && app.haselement(di_ipanel, e)) app.setcaption(di_ipanel, e, filtertext(app.getcaptionraw(di_ipanel, e)));
    }
  // The option captions a game's record names (Doppelkopf's solo names): found under their
  // French or their filtered names.
  const TDisplayTraits plain;
  for (int g = 0; g < kGames - 1; ++g) {
    const std::vector<std::string>& captions = central::gamehooks(g).termcaptions;
    const int32_t d = di_spieloptionen[static_cast<size_t>(g)];
    if (captions.empty() || d <= 0) continue;
    for (int32_t e = 1; e <= app.dialog(d).count; ++e) {
      const std::string caption = app.getcaptionraw(d, e);
      for (const std::string& term : captions)
        if (caption == term || caption == Unit1::filtertext(term, plain, 2, true)) {
          // Built from the record's term, not from the caption: filtertext turns French names into
          // German ones but not back. A caption "Eichel" found through the term "Kreuz" can thus
          // become "Kreuz" again.
          app.setcaption(d, e, filtertext(term));
          break;
        }
    }
  }
}

}  // namespace Unit1
