// The units these calls lead to are being written; until each arrives its calls here do
// nothing.
#include "framework/gl/glneighbours.h"

#include "framework/gl/uidraw.h"
#include "framework/korvex.h"

namespace korvex::glneighbours {

void loadkvxtextures(TKVXApplication& app, const std::string& folder) { app.loadkvxtextures(folder); }
void loadfontsandsurfaces(TKVXApplication& app) { ui::loadfontsandsurfaces(app); }
void makescreentextures(TKVXApplication& app) { app.makescreentextures(); }
void drawloadscreen(TKVXApplication&, int, int) {}
void drawdialogs(TKVXApplication&) {}

int tableviewmode() { return 0; }
void drawscene(int, int, int, int) {}
unsigned reflectiontexture(TKVXApplication& app) { return app.reflecttex > 0 ? static_cast<unsigned>(app.reflecttex) : 0; }
void compositescreen(TKVXApplication&, int, unsigned, float) {}
void setvsync(TKVXApplication&, int) {}

void firstruntest(TKVXApplication&) {}
void windowedstart(TKVXApplication&) {}

// The input handlers (appmessage, appactivate, appdeactivate, appminimize, apprestore,
// bindwindow) are in framework/gl/glinput.cpp.

}  // namespace korvex::glneighbours
