// Calls into the units around the window and the frame, each forwarding to its operation.
// Three have no unit to reach in this build: the load screen and the table scene draw
// nothing, and the table view's mode is 0 (the table view will answer them).
#include "framework/gl/glneighbours.h"

#include <utility>

#include "framework/gl/kvxelementdraw.h"
#include "framework/gl/uidraw.h"
#include "framework/korvex.h"

namespace korvex::glneighbours {

void loadkvxtextures(TKVXApplication& app, const std::string& folder) { app.loadkvxtextures(folder); }
void loadfontsandsurfaces(TKVXApplication& app) { ui::loadfontsandsurfaces(app); }
void makescreentextures(TKVXApplication& app) { app.makescreentextures(); }
// Screen texture n (1 the copy of the screen, 2 the blur texture); 0 when there is none.
unsigned screentexture(TKVXApplication& app, int n) {
  return n >= 1 && n <= static_cast<int>(app.screentextures.size()) ? app.screentextures[n - 1] : 0;
}
void drawdialogs(TKVXApplication& app) { app.drawdialogs(0); }
int dialogslide(TKVXApplication& app, int dialog, bool left, float level) {
  return app.dialogslide(dialog, left ? 1 : 0, level);
}
void drawpanel(TKVXApplication& app, int width, int height, int corner, float alpha, uint8_t compact) {
  app.drawpanel(0, 0, width, height, corner, alpha, compact);
}
void drawcurvedpanel(TKVXApplication& app, int mode, int x, int y, int width, int height, float alpha) {
  app.drawcurvedpanel(mode, x, y, width, height, alpha);
}
void drawelement(TKVXApplication& app, const TElementDraw& state) { elementdraw::drawelement(app, state); }

namespace {
std::function<int()> tablemode;
std::function<void(int, int, int, int)> tablescene;
}  // namespace
int tableviewmode() { return tablemode ? tablemode() : 0; }
void drawscene(int mode, int a, int b, int c) {
  if (tablescene) tablescene(mode, a, b, c);
}
void settableview(std::function<int()> mode, std::function<void(int, int, int, int)> scene) {
  tablemode = std::move(mode);
  tablescene = std::move(scene);
}
unsigned reflectiontexture(TKVXApplication& app) { return app.reflecttex > 0 ? static_cast<unsigned>(app.reflecttex) : 0; }
void compositescreen(TKVXApplication& app, int kind, unsigned texture, float alpha) {
  app.compositescreen(kind, static_cast<int32_t>(texture), alpha);
}
void setvsync(TKVXApplication& app, int mode) { app.setvsync(static_cast<uint8_t>(mode)); }

void firstruntest(TKVXApplication& app) { app.firstruntest(); }
void windowedstart(TKVXApplication& app) { app.windowedstart(); }

// The input handlers (appmessage, appactivate, appdeactivate, appminimize, apprestore,
// bindwindow) are in framework/gl/glinput.cpp.

}  // namespace korvex::glneighbours
