#pragma once
// A test hook of the running program: with ROVI_SCREEN_DUMP naming a file, the program writes
// after every frame what a player sees and may click: the window's place, the state of the
// game, every clickable element of the visible dialogs with its place on the screen and its
// caption, the open message box, the result list's rows, the local player's hand with each
// card's bounds and the place a click takes it, the other seats' cards a click may take, the
// seats' name plates, the pointer as the program last saw it and the number of dialogs still
// fading.
// Tests that drive the real window with synthetic clicks read it to find where to click.
#include <string>

namespace korvex {
class TKVXApplication;
}

namespace Unit1 {

class Tglapp;

// The whole report of the current frame (the file's content); `frame` counts the frames,
// `tail` is added at its end (the screen watch's findings, shell/screenwatch.h).
std::string screenreport(korvex::TKVXApplication& app, const Tglapp& form, long frame, const std::string& tail = {});
// Writes the report to `path` (a temporary file renamed over it, so a reader never sees half
// a report). False when it could not be written.
bool writescreenreport(korvex::TKVXApplication& app, const Tglapp& form, const std::string& path, long frame,
                       const std::string& tail = {});

}  // namespace Unit1
