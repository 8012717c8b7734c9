#pragma once
// What the sound container, the voice table and the speaking tools read of the running game,
// the options and the window. The game object, the options and the main window fill these
// links at start; each link that is not set answers with the value given here, so the sound
// units work alone (tests, tools) and never reach into other units' records.
#include <cstdint>
#include <functional>
#include <string>

namespace speech {

struct Links {
  // --- the game ------------------------------------------------------------------------
  std::function<int()> gameid;                 // running game id 0..18 (18 none)
  std::function<int()> players;                // seats in play
  std::function<int(int seat)> voice;          // the seat's voice as the game object holds it
  std::function<int()> akspieler;              // the seat on turn
  std::function<int()> roundvalue;             // the round value the comments compare (one per turn)
  std::function<bool()> tutorial;              // the tutorial runs
  std::function<bool()> narrating;             // the tutorial's narration plays (its position is above 0)
  std::function<bool(int seat)> seatdropped;   // network game and that seat's player has dropped out
  // Table position of a card for the stereo place of its sound: x of the stack's rest place
  // plus x of the card's slot, and z of the rest place. False when unknown.
  std::function<bool(int stack, int card, double& x, double& z)> cardplace;

  // The game's own details (the spoken key of an announcement, the bubbles' pace, a seat's
  // text on its panel) are its record's (core/gamehooks.h), by the id above.

  // --- options ---------------------------------------------------------------------------
  std::function<int()> speechoption;    // 1 off, 2 comments only, 3 on
  std::function<int()> commentsoption;  // 1 no computer comments
  std::function<int()> messagetime;     // how long a speech bubble stays, ms
  std::function<int()> voicelevel;      // sound levels 1 (loudest) .. 6 (off)
  std::function<int()> effectslevel;
  std::function<int()> musiclevel;
  std::function<int()> musicchoice;     // the music title setting 1..10

  // --- framework and window --------------------------------------------------------------
  std::function<bool()> fastrun;   // unattended runs: no sounds, no bubbles
  std::function<bool()> quitting;  // the program is closing
  std::function<bool()> windowactive;  // the main window is active and not minimised
  std::function<uint64_t()> now;   // milliseconds
  std::function<int()> bubbledialog;            // the table dialog
  std::function<int(int seat)> bubbleelement;   // the seat's speech-bubble element
  std::function<void(int dialog, int element, const std::string& text)> setcaption;
  std::function<void(int dialog, int element, bool visible)> setvisible;
  std::function<void(const std::string& text)> message;  // a plain message box
  // The message box of message record `id` with `arg` as its first argument.
  std::function<void(int id, const std::string& arg)> showmessage;
  // A Yes/No box; true for Yes.
  std::function<bool(const std::string& title, const std::string& text)> askyesno;
  std::function<void()> closemain;  // close the main window

  // --- randomness ----------------------------------------------------------------------
  // Uniform in [0, 1); by default the cosmetic generator of the game tools, never the
  // deal's.
  std::function<double()> random;
};

Links& links();

// Calls link f with args, or answers the fallback when the link is not set.
template <typename R, typename... A>
R linked(const std::function<R(A...)>& f, R fallback, A... args) {
  return f ? f(args...) : fallback;
}
// Forgets every link and clears the speech bubbles (bubbles.h).
void reset_for_test();

// The answers of the links, with their defaults.
int gameid();
int players();
int voiceofseat(int seat);
bool fastrun();
uint64_t now();
// Uniform random integer lo..hi, and a real in [0, 1).
int randomint(int lo, int hi);
double random01();
// Seeds the cosmetic generator (tests).
void seed(uint32_t value);

}  // namespace speech
