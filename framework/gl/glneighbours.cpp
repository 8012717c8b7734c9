// Calls into the units around the window and the frame. Those still being written do
// nothing here until they arrive, but for the texture hook that the application relies on
// at start-up; the others forward to their operation.
#include "framework/gl/glneighbours.h"

#include "framework/korvex.h"

namespace korvex::glneighbours {

void loadkvxtextures(TKVXApplication& app, const std::string&) {
  if (!app.startupflag) app.hook(kHookTextures, kHookTextures);
}

void loadfontsandsurfaces(TKVXApplication&) {}
void makescreentextures(TKVXApplication&) {}
unsigned screentexture(TKVXApplication&, int) { return 0; }
void drawloadscreen(TKVXApplication&, int, int) {}
void drawdialogs(TKVXApplication&) {}

int tableviewmode() { return 0; }
void drawscene(int, int, int, int) {}
unsigned reflectiontexture(TKVXApplication&) { return 0; }
void compositescreen(TKVXApplication& app, int kind, unsigned texture, float alpha) {
  app.compositescreen(kind, static_cast<int32_t>(texture), alpha);
}
void setvsync(TKVXApplication& app, int mode) { app.setvsync(static_cast<uint8_t>(mode)); }

void firstruntest(TKVXApplication& app) { app.firstruntest(); }
void windowedstart(TKVXApplication& app) { app.windowedstart(); }

// The input handlers (appmessage, appactivate, appdeactivate, appminimize, apprestore,
// bindwindow) are in framework/gl/glinput.cpp.

}  // namespace korvex::glneighbours
