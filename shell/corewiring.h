#pragma once
// What the main form does with the game core and the framework at its start, every frame
// and at its end: the links the core, the sounds and the game tools ask of the window, the
// long-lived sound objects, the text tables, the highscores, the music and the profiling
// report. The main form calls these from its creation and its events
// (shell/glapp_form.cpp).
namespace korvex {
class TKVXApplication;
}

namespace corewiring {

// Every game of this edition fills its record with the core (the program and the self-play).
void registergames();

// The creation step: fills the links of the game object, the sound units and the game
// tools from `app`, makes the voice table, the sound container, the music thread, the network
// object and the lobby client (each only when missing). The voice table may ask about
// missing phrase files (Yes/No; No closes the window).
void createobjects(korvex::TKVXApplication& app);
// Start-up event (-1): the language and both text tables, before any box is shown; the
// highscores of "hs.dat"; the music by the options.
void onstartup(korvex::TKVXApplication& app);
// Every frame (-2): the network object's and the lobby client's steps, the music thread's
// notices, and the sound levels and music title of the sound dialog applied as soon as they
// change.
void onframe(korvex::TKVXApplication& app);
// An element of one of the application's dialogs was activated: in developer mode element 17
// shows the profiling report.
void onelement(korvex::TKVXApplication& app, int dialog, int element);
// Shut-down event (-5): the music stopped, the highscores written.
void onshutdown(korvex::TKVXApplication& app);
// The end of the program: the music thread, the sound container and the voice table freed,
// the links forgotten.
void freeobjects();

// The profiling element of the application's dialogs (in developer mode only).
inline constexpr int kTimerReportElement = 17;
// The language the start-up sets.
inline constexpr const char* kLanguage = "deutsch";

}  // namespace corewiring
