#pragma once
// The people at the table in the option dialog of this edition's game: the player's own
// voice and the "Computerspieler" button on the general page, one block per computer seat
// (name, strength, voice) on the computer-player page, and what these controls turn into
// when a match starts (names, voices and strengths of the seats).
//
// The voice list of every voice selector: entry 1 "Zufällig", then one entry per recorded
// voice (Schafkopf: two women's voices, then two men's). Entries 2 and 3 speak with voice
// folders 1 and 2, entries 4 and 5 with folders 4 and 5 (folder 3 is not recorded).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/gamestate.h"

namespace Unit1 {
class Tglapp;
}

namespace mitspieler {

// The computer-player page of the tab control.
inline constexpr int kComputerPage = 4;

// The element numbers in the edition game's option dialog, seats 2..8 (0: none).
struct TElements {
  int32_t i_eigenestimme = 0;
  std::array<int32_t, 19> i_computerspieler{};  // by game id
  std::array<int32_t, 9> i_cpname{}, i_cpstimme{}, i_cpstaerke{};
  int game = -1;       // the game with the computer players' page, once its dialog is built
  int32_t dialog = 0;  // its option dialog
};
// The voice preview: per seat the last value passed in and the tick of the last sample.
struct TPreview {
  std::array<int, 11> last{};
  std::array<uint64_t, 11> tick{};
};
// The main form's (Tglapp::playerelements).
TElements& elements(Unit1::Tglapp& form);

// The voice groups: women's voice folders 1..F, men's F+1..F+M (Schafkopf: 4 and 5).
int femalevoicecount();
int malevoicecount();
// The entries of a voice selector.
std::vector<std::string> voicelist();
// The voice folder of voice-list entry v (2 and up); 0 for "Zufällig" and beyond the list.
int voicenumber(int entry);
// A random women's or men's voice folder.
int randomvoice(bool female);

// Adds the own-voice row to the general page of the dialog of a game whose record has the
// computer players' page and returns the new base y (y0 - 20); for other games nothing, y0.
int32_t addownvoice(Unit1::Tglapp& form, int32_t x0, int32_t y0, int game);
// Builds the computer-player page (page 4) when `dialog` is that game's dialog.
void buildpage(Unit1::Tglapp& form, int32_t dialog, int32_t tabs);
// Keeps each computer seat's name edit in step with its "Zufällig" box.
void updatenamefields(Unit1::Tglapp& form, int32_t dialog);

// The page buttons of a game's option dialog: "Allgemein", "Regeln", the third page's
// button, "Computerspieler", and "Zurück" while a page other than the general one is shown
// (it shows the general page). True when the element was one of these and was handled;
// "Zurück" on the general page is left to the caller (it closes the dialog).
bool pagebutton(Unit1::Tglapp& form, int32_t dialog, int32_t element);

// The short spoken sample of a voice selector. `play` gets the sound key and the seat.
using PlayFn = std::function<void(const std::string& key, int seat)>;
void previewvoice(Unit1::Tglapp& form, int seat, int value, bool active, uint64_t nowms, const PlayFn& play);
// Every third frame: the samples of the open option dialog's voice selectors.
void previewframe(Unit1::Tglapp& form, bool active, uint64_t nowms, const PlayFn& play);

// At a new match: the voice (and strength) of computer seat 2..8, the name typed for it,
// the player's own voice, the voice group of a seat's voice selector, and whether two seats
// share a voice.
int choosevoice(Unit1::Tglapp& form, const std::string& name, int seat);
central::TSeatRecord playername(Unit1::Tglapp& form, const central::TSeatRecord& rec, int seat);
void chooseownvoice(Unit1::Tglapp& form);
bool isfemalevoice(Unit1::Tglapp& form, int seat);
bool voicesrepeat();
// The game's strength at every deal: the computer seats of a game with this page keep what
// their own selectors gave them at the new match (0); another game's seats take its option
// dialog's selector ("Normal", 2, while it holds no choice).
int gamestrength(Unit1::Tglapp& form, int game);

}  // namespace mitspieler
