#pragma once
// Calls from the window, the frame and the start-up into the drawing units and the input
// handling around them (textures, fonts, dialog drawing, the table view, screen effects,
// the first-run test, key messages). Each forwards to the real operation; while a unit is
// still missing its call here does nothing.
#include <string>

#include "platform/window.h"

namespace korvex {
class TKVXApplication;
}

namespace korvex::glneighbours {

// Textures: the framework's pictures from `folder`, then (unless the start-up flag is set)
// hook -4 for the application's own textures.
void loadkvxtextures(TKVXApplication& app, const std::string& folder);
// Bitmap fonts and surfaces, loaded once at start-up.
void loadfontsandsurfaces(TKVXApplication& app);
// The two window-sized screen textures, made again for a new viewport.
void makescreentextures(TKVXApplication& app);
// The pictures of the loading screen: background, bar frame, bar at `percent`, logo.
void drawloadscreen(TKVXApplication& app, int percent, int mode);
// Dialog drawing: every dialog of the frame.
void drawdialogs(TKVXApplication& app);

// Table view: its mode value (1 and 2 are the table views that reflect) and one pass of the
// scene.
int tableviewmode();
void drawscene(int mode, int a, int b, int c);
// Screen effects: the reflection picture ("cm1.bmp") and the composite of the screen texture.
unsigned reflectiontexture(TKVXApplication& app);
void compositescreen(TKVXApplication& app, int kind, unsigned texture, float alpha);
// Swap interval: looks up the driver's support and records the mode.
void setvsync(TKVXApplication& app, int mode);

// First-run quality test and the windowed-start switches (start-up steps before the window).
void firstruntest(TKVXApplication& app);
void windowedstart(TKVXApplication& app);

// Input: the application-wide message filter (keys, typed characters, pointer moves) and the
// activate, deactivate, minimise and restore handlers.
void appmessage(TKVXApplication& app, const platform::Event& ev);
void appactivate(TKVXApplication& app);
void appdeactivate(TKVXApplication& app);
void appminimize(TKVXApplication& app);
void apprestore(TKVXApplication& app);
// Gives the application what the overlay's window handles and the framework's own dialogs
// do to the window (move, resize, snap, minimise, display changes).
void bindwindow(TKVXApplication& app);

}  // namespace korvex::glneighbours
