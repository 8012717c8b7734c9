// The units these calls lead to are being written; until each arrives its calls here do
// nothing, but for the texture hook that the application relies on at start-up.
#include "framework/gl/glneighbours.h"

#include "framework/korvex.h"

namespace korvex::glneighbours {

void loadkvxtextures(TKVXApplication& app, const std::string&) {
  if (!app.startupflag) app.hook(kHookTextures, kHookTextures);
}

void loadfontsandsurfaces(TKVXApplication&) {}
void makescreentextures(TKVXApplication&) {}
void drawloadscreen(TKVXApplication&, int, int) {}
void drawdialogs(TKVXApplication&) {}

int tableviewmode() { return 0; }
void drawscene(int, int, int, int) {}
unsigned reflectiontexture(TKVXApplication&) { return 0; }
void compositescreen(TKVXApplication&, int, unsigned, float) {}
void setvsync(TKVXApplication&, int) {}

void firstruntest(TKVXApplication&) {}
void windowedstart(TKVXApplication&) {}

// The input handlers (appmessage, appactivate, appdeactivate, appminimize, apprestore,
// bindwindow) are in framework/gl/glinput.cpp.

}  // namespace korvex::glneighbours
