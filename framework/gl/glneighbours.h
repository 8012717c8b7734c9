#pragma once
// What the window, the frame and the start-up reach beside the application object: the table
// view, which sits above the framework and hands itself in when it is wired, the loading
// screen (framework/gl/kvxloadscreen.cpp) and the input handlers (framework/gl/glinput.cpp).
#include <functional>

#include "platform/window.h"

namespace korvex {
class TKVXApplication;
}

namespace korvex::glneighbours {

// The pictures of the loading screen: background, bar frame, bar at `percent`, logo.
void drawloadscreen(TKVXApplication& app, int percent, int mode);

// Table view: its mode value (1 and 2 are the table views that reflect) and one pass of the
// scene (pass, layer, stencil-mark flag, benchmark flag). The table view library sits above
// the framework, so it hands both in when it is wired (0 and nothing until then).
int tableviewmode();
void drawscene(int mode, int a, int b, int c);
void settableview(std::function<int()> mode, std::function<void(int, int, int, int)> scene);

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
