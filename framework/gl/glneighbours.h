#pragma once
// Calls from the window, the frame and the start-up into the drawing units and the input
// handling around them (textures, fonts, dialog drawing, the table view, screen effects,
// the first-run test, key messages). Each forwards to the real operation; while a unit is
// still missing its call here does nothing.
#include <functional>
#include <string>

#include "framework/kvxrender.h"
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
// The two window-sized screen textures, made again for a new viewport, and their GL
// texture names (n 1 or 2; 0 while there is none).
void makescreentextures(TKVXApplication& app);
unsigned screentexture(TKVXApplication& app, int n);
// The pictures of the loading screen: background, bar frame, bar at `percent`, logo.
void drawloadscreen(TKVXApplication& app, int percent, int mode);
// Dialog drawing: every dialog of the frame (TKVXApplication::drawdialogs with 0).
void drawdialogs(TKVXApplication& app);
// Dialog layout and panels: a side panel's slide while it fades (moves the GL origin and
// answers the offset in virtual units), the panel of the border style at the current
// origin, and the curved-page panel.
int dialogslide(TKVXApplication& app, int dialog, bool left, float level);
void drawpanel(TKVXApplication& app, int width, int height, int corner, float alpha, uint8_t compact);
void drawcurvedpanel(TKVXApplication& app, int mode, int x, int y, int width, int height, float alpha);
// Element drawing: one element by its type (labels, buttons, text lines, check boxes, group
// frames and tab controls; lists, selectors, arrows, bars and text fields) with the state
// the renderer worked out for this frame (the font is set already). Labels and buttons
// call TKVXApplication::drawhint right after their text.
void drawelement(TKVXApplication& app, const TElementDraw& state);

// Table view: its mode value (1 and 2 are the table views that reflect) and one pass of the
// scene (pass, layer, stencil-mark flag, benchmark flag). The table view library sits above
// the framework, so it hands both in when it is wired (0 and nothing until then).
int tableviewmode();
void drawscene(int mode, int a, int b, int c);
void settableview(std::function<int()> mode, std::function<void(int, int, int, int)> scene);
// Screen effects: the reflection picture ("cm1.bmp") and the composite of the screen texture
// (TKVXApplication::compositescreen).
unsigned reflectiontexture(TKVXApplication& app);
void compositescreen(TKVXApplication& app, int kind, unsigned texture, float alpha);
// Swap interval: TKVXApplication::setvsync.
void setvsync(TKVXApplication& app, int mode);

// First-run quality test and the windowed-start switches (start-up steps before the window):
// TKVXApplication::firstruntest and windowedstart.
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
