#pragma once
// The tutorial: a scripted lesson on a real game of the current kind. The script
// (core/tutorialscript.h) is read from the data folder's "help/<game word>t.txt"; its steps
// show texts in the tutorial panel, mark seats, lay out illustration cards, load prepared
// states, post moves for the seats and wait for the game or for "Weiter". The game
// controller asks `step` once a frame while the tutorial runs (through central::rules()),
// and the game's own step runs only when it answers true. "Zurück" goes back one stop and
// loads the state stored for it ("help/tut<step>.<code>").
//
// A script or state that is missing or damaged ends the tutorial with a message and leaves
// the player at the game menu. The tutorial never writes into the player's folders; its
// states are read from the data folder where the build wrote them.
#include <cstdint>
#include <functional>
#include <string>

#include "core/outside.h"
#include "core/tutorialscript.h"

namespace Unit1 {
class Tglapp;
}

namespace tutorial {

// The unit's state.
struct TTutorialState {
  TScript script;
  int index = 0;         // the current step
  int chapters = 1;      // 1..5
  int override = 0;      // the player-count override (0 none), mirrored in central::lessontable()
  // The narration's range in per mille of the game's track (sound2 above 0 while one is
  // set), and whether the game has a narration track at all.
  int sound1 = -1, sound2 = -1;
  bool narration = false;
  // Seats the last text step marked, and the recorded scripted move.
  int marked1 = 0, marked2 = 0;
  int recseat = 0, recsubstep = 0, recinput = 0, recphase = 0, reccode = 0;
  // The panel's elements.
  int32_t label = 0, weiter = 0, zurueck = 0;
  bool buttons = false;  // the panel's buttons are shown
  // The folder of the scripts (folder() below) and whether a lesson runs.
  std::string folder;
  bool running = false;
  int ran = -1;  // the step that has run since the index last moved
};
TTutorialState& state();

// The folder of the scripts and prepared states (the data folder's "help/"; tests and the
// build's state writer set their own). Ends with '/'.
std::string& folder();
// Called when the tutorial reaches a text step going forward, with the step's index: the
// build's state writer saves the state there (empty: nothing).
std::function<void(int index)>& capturehook();
// Messages the tutorial gives the player go here when set (else the framework's box).
std::function<void(const std::string& text)>& messagehook();

// The folder in use ("help/" of the data folder unless `folder` is set), the file of the
// current game's script, and the state stored for step `index` (a save path: the save's
// files add the game's code).
std::string helpfolder();
// The current game's word of the start-up table: its script and narration track are named by it.
std::string gameword();
// The narration track of the current game lies in the music folder.
bool hasnarration();
// The lesson's narration is set to play: the music counts as level 2 and no song starts.
bool narrating();
std::string scriptfile();
std::string statefile(int index);

// The panel's label and buttons, into the panel made at start-up.
void buildpanel(Unit1::Tglapp& form);
// Reads the current game's script: 0, 1 when the file is missing (error: the file), 2 when
// it is damaged (error: what is wrong).
int readscriptfile(std::string& error);
// The same with the player's message; false when the script cannot be used.
bool loadscript(Unit1::Tglapp& form);
// The step a chapter 1..5 starts from: the one before its label (before the label's narration
// step, when it has one); 0 when it has none.
int chapterstart(int chapter);
// Extras' "Tutorial": the script read, the chapter buttons captioned, the menu opened. A
// missing or damaged script gives a message and the game menu stays.
void openmenu(Unit1::Tglapp& form);
// A chapter 1..5 chosen in the menu.
void choosechapter(Unit1::Tglapp& form, int chapter);
// The running lesson goes to chapter 1..5: I and II from the step before their label, III
// to V from the state stored at their first text (a missing state ends the tutorial).
void openchapter(int chapter);

void begin(Unit1::Tglapp& form);
// What begin does to the game: a new match of the current game as the tutorial's, with or
// without the main form.
void startlesson();
void finish(Unit1::Tglapp& form);
// Ends the tutorial with a message, back at the game menu.
void abort(Unit1::Tglapp& form, const std::string& why);
bool running();
// Marks the lesson running or not (the headless run's end).
void setrunning(bool on);

// The player-count override a poker round of the script sets (0 none): the chip games'
// lessons are played at that many seats.
void setoverride(int seats);

// The per-frame check: true lets the game's own step run in this frame.
bool step();
void advance(bool capture = true);
void runstep();
// "Weiter" (the panel's weiter element), "Zurück", or 0: the in-game menu's end button.
void panelclick(int32_t element);
void pressweiter();
void stepback();
// "Zurück" leads somewhere: an earlier text lies before the current stop's text within the
// chapter.
bool canstepback();
// Steps going back rests on: texts and messages (and, with `orwait`, waits for "Weiter").
bool isstop(int kind, bool orwait);

// The game-state code a script's wait compares with.
int phasecode();

// The card illustration: `codes` as cards into stack 1 (empty: the cards stay), laid out by
// the game's family. True.
bool showcards(const std::string& codes);

// The fixed opponents' names and voices while the tutorial runs.
void setplayernames();
// The display options the lessons are written for.
void forcedisplayoptions();

// The rules' answers of core/outside.h with the tutorial's: the game goes on as `step` says
// and the seat names are the tutorial's after a load.
class TutorialRules final : public central::IRules {
 public:
  void randommove(bool timeout) override;
  void situationhelp() override;
  bool tutorialgo() override { return step(); }
  void tutorialnames() override { setplayernames(); }
  void tutorialforce() override { central::corerules().tutorialforce(); }
  void createcardai() override { central::corerules().createcardai(); }
  void tutorialcards() override { showcards(""); }
  void netselection(const typen::THand& selection) override;
};

}  // namespace tutorial
