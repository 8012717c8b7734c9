#pragma once
// The one record of display and environment options of the whole program. The display-options
// dialog sets it through the main form's loadenv; the table view, the card drawing and the
// game core read it.
//
// Beside the record: the rules that turn the dialog's classes into milliseconds and speeds
// (deriveSpeeds), the card scale of a card size (cardscale), and what a game's record says
// about its display (TDisplayTraits, filled by each game's registration).
#include <cstdint>
#include <functional>
#include <string>

struct TEnvParam {
  int32_t deck = 1;        // card-face style; never 0
  int32_t room = 1;        // 1..5
  int32_t back = 1;        // card back 1..5, index into the back-texture table
  int32_t cardsize = 2;    // 1 small, 2 normal, 3 large
  float cardfactor = 0.92f;  // 0.46 x card scale + 0.46
  int32_t speed = 3;       // card speed class 1..6
  int32_t showtime = 3;    // display-duration class, 6 "Minimal" .. 1 "Sehr lange"
  int32_t dealmode = 2;    // 2 one at a time, 1 all at once
  int32_t direction = 1;   // 1 clockwise, 2 counter-clockwise
  int32_t comments = 3;    // voice comments 1..4
  int32_t speech = 3;      // speech 1..3
  int32_t aidelay = 0;     // ms a computer seat waits before it acts
  int32_t cardspeed = 0;   // speed of card and stack motions
  int32_t longdelay = 0;   // the longer pause in ms
  int32_t table = 1;       // 1..5
  int32_t fade = 1;        // dimming of unplayable cards 1..4
  int32_t rund = 0;        // table shape
  int32_t reflection = 0;  // mirror strength in hundredths; 0 = no mirror image
  int32_t ref_weg = 0;     // mirror value read by the card and chip drawing
  int32_t tbreite = 0, thoehe = 0;  // texture repeats of the table top
  int32_t kbreite = 0;              // texture repeats along the table edge
  int32_t bbreite = 0, bhoehe = 0;  // floor values (read, unused)
  int32_t wbreite = 0, whoehe = 0, wlight = 0;  // wall values (read, unused)
  int32_t blight = 0;      // floor light (read, unused)
  int32_t gray = 0;        // background grey level 0..99
  int32_t transparenz = 0; // table transparency 0..99
  std::string tablefolder; // "\<detail>\env<table>"
  std::string roomfolder;  // "\<detail>\env<room>"
  bool hints = true;
  bool paramloaded = false;
  int32_t perspective = 1; // 1 from above, 2 side view
};

// The program's one instance.
TEnvParam& envparam();

// What a game's record says about its display (central::TGameHooks::display).
struct TDisplayTraits {
  // Factors of the computer seats' wait and of the longer pause; `showtime4factor` multiplies
  // both first when the display-duration class is 4 (Poker). Every product is rounded to the
  // nearest integer, halves to the even neighbour.
  double aidelayfactor = 1.0, longdelayfactor = 1.0, showtime4factor = 1.0;
  // The game's factor of the card scale, and a further 1.08 in the view from above.
  float cardscalefactor = 1.0f;
  bool largerfromabove = false;
  // Cards that may not be played are dimmed dark and transparent whatever the dialog says.
  bool dimsunplayable = false;
  // Only the short deck (7 to ace) is cut from the card sheets: no 2 to 6, no joker.
  bool shortdeck = false;
  // French cards whatever the card-face style (Canasta): no German terms, no German deck.
  bool frenchonly = false;
  // The display options' own selector of three card-face styles (Französisch, Bayerisch,
  // Deutsch) instead of the two-style one.
  bool threefacestyles = false;
  // The meld table limits the card size by the cards on the table (Canasta).
  bool meldsizelimits = false;
  // The game shows no chips: the chip sets are never loaded (Skat, Canasta).
  bool nochips = false;
  // Texts show the font's suit symbols for suit words and fill the action placeholders.
  bool pokerterms = false;
  // The poker terms switch: true (and when not set) while German terms are asked for.
  std::function<bool()> germanterms;
  // The game's trick layout, run with the table's layout when the card size changes.
  std::function<void()> layouttrick;
  // Run at the end of every environment load: the game shows its status anew (its suit
  // pictures follow the card-face style).
  std::function<void()> envloaded;
};

namespace envrules {

// The speeds and delays of steps 6 to 8 of the environment load: from `e.speed` and
// `e.showtime`, for the game's traits, in debug mode or not; sets cardspeed, aidelay and
// longdelay.
void derivespeeds(TEnvParam& e, const TDisplayTraits& game, bool debugmode);

// The card scale of a card size (1 small, 2 normal, 3 large) for the game, before the factor
// 1.18 and the view-from-above factor: what the card factor is made of.
float basecardscale(int cardsize, const TDisplayTraits& game);
// The card scale the layout reads: basecardscale x 1.18, x 1.08 from above where the game
// asks; `cardfactor` receives basecardscale x 0.46 + 0.46.
float cardscale(int cardsize, const TDisplayTraits& game, bool fromabove, float& cardfactor);

// The card size the meld table allows: `cardsize` lowered by the number of cards on the
// table when the meld table is large (`ownmelds` >= 10 or `othermelds` >= 28).
int meldlimitedsize(int cardsize, bool fromabove, int cardsontable, int ownmelds, int othermelds);

// Round half to even.
int32_t roundeven(double v);

}  // namespace envrules
