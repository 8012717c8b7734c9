#pragma once
// The tutorial's scripts: a list of steps, each a header field and a text field ended by '#'.
// The reader, the chapter labels, the card codes of a step's text and the substitutions of
// the panel's texts. Headless, so the build's script checker and the fuzz target read a
// script exactly as the program does.
//
// A field runs up to '#' (not part of it). '|' is dropped. '/' starts a comment that runs to
// the end of its line; the comment and a carriage return ending it are dropped, a line feed
// stays. A header names the step's kind by its first digit; the next two characters give
// the parameters a and b when they are "1" to "9" (else -1).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tutorial {

// The step table's size: steps 0 .. kMaxSteps - 1.
constexpr int kMaxSteps = 351;

struct TTutAbschnitt {
  uint8_t kind = 0;  // 0..9
  int8_t a = -1, b = -1;
  std::string text;
};

struct TScript {
  std::vector<TTutAbschnitt> steps;
  int count() const { return int(steps.size()); }
};

// Reads a script. False with a German message naming the step when a header holds no
// digit or the script has more steps than the table holds; `out` is then empty. A script
// longer than the table is refused whole, never cut.
bool readscript(const std::string& bytes, TScript& out, std::string& error);

// The chapter labels "Start", "I." .. "V.".
extern const char* const kLabels[6];
// The first step from index 1 on whose text begins with `label` (0: none).
int findlabel(const TScript& s, const std::string& label);
// That step's text up to its first '%' (all of it without one), the blanks before the '%'
// dropped: "V. Abrechnung%n ..." names the chapter "V. Abrechnung". Empty when no step has
// the label.
std::string labeltext(const TScript& s, const std::string& label);
// The number of chapters the menu offers: 5, lowered to n - 1 for every missing label of
// chapter n from V down to II.
int chaptercount(const TScript& s);

// One card of a step's text: suit digit and the two-digit rank code.
struct TCardCode {
  int suit = 0, rank = 0;
};
// The step text read as card codes, three characters each; a trailing group of one or two
// characters is ignored. False when a group holds a character that is no digit.
bool cardcodes(const std::string& text, std::vector<TCardCode>& out);

// What "%" pairs are replaced with: the name of seat 1..9 and the three pronoun texts of a
// seat ("%b", "%c", "%d"), asked for the seat chosen by "%a" (the step's a, the active seat
// when a is -1).
struct TSubstitution {
  std::function<std::string(int seat)> name;
  std::function<std::string(int seat, char which)> pronoun;  // which: 'b', 'c' or 'd'
  int a = -1;
  int active = 1;
};
// "%1".."%9" seat names, "%a" seat a's name, "%b" "%c" "%d" that seat's pronouns (seats 1 to
// 6 only), "%n" a carriage return eating one blank after it; other pairs stay. A '%' in the
// last place stays as it is.
std::string substitute(const std::string& text, const TSubstitution& sub);

}  // namespace tutorial

namespace tutorial {

// How the card illustration lays out its cards for a game (the spacing, rows and places
// differ by game family).
enum class TCardsFamily : uint8_t { common, schafkopf, doppelkopf, skat, canasta, hearts };

// What the tutorial asks of a game, registered by the game with its record.
struct TTutorialFacts {
  // Added to the game-state code a script waits for (Schafkopf: the round's third value ×
  // 100); empty: nothing.
  std::function<int()> statecode;
  TCardsFamily cards = TCardsFamily::common;
  // A lesson's round of a chip game, after the script started its new game: the seats'
  // states, the first dealer and the blinds' seats the lessons are written for; empty:
  // nothing.
  std::function<void()> lessonround;
};
// The facts of game id 0..18 (a game that registered none: the common ones).
void registerfacts(int gameid, const TTutorialFacts& facts);
const TTutorialFacts& facts(int gameid);

}  // namespace tutorial

namespace tutorial {

// What a script names that cannot work, one German line each: no chapter label "I." (or
// "Start"), card codes that are not codes or not cards of the game (`isgamecard`), a wait
// that names no state. Empty when nothing is wrong.
std::vector<std::string> checkscript(const TScript& s, const std::function<bool(int suit, int rank)>& isgamecard);

}  // namespace tutorial
