// The calls of the life cycle and the frame loop into the units around them. The error log
// is the base's (platform/sys/errorlog.h); the shell's title fitting has no unit to reach
// here and does nothing. The dialogs, their layout, the framework's own dialogs and options,
// the input and the message boxes are there.
#include "framework/kvxneighbours.h"

#include "framework/korvex.h"
#include "platform/sys/errorlog.h"

namespace korvex::neighbours {

void setlogfile(const std::string& path) { exceptions::setlogfile(path); }

std::string errorreport(const std::exception& e) {
  // The stack recorded at the throw stays; otherwise the handling path is recorded now.
  try {
    exceptions::capturestack();
  } catch (...) {
  }
  return exceptions::errorreport(e, {});
}

void builderrordialogs(TKVXApplication& app) { app.builderrordialogs(); }
void buildframeworkdialogs(TKVXApplication& app) { app.buildframeworkdialogs(); }
void setdefaultcolours(TKVXApplication& app) { app.setdefaultcolours(); }
void loadoptions(TKVXApplication& app) { app.loadoptions(); }
void saveoptiondialogs(TKVXApplication& app) { app.saveoptiondialogs(); }
void applyoptions(TKVXApplication& app, int mode) { app.applyoptions(static_cast<uint8_t>(mode)); }
void listmodes(TKVXApplication& app) { app.listmodes(); }
std::string folderfieldcaption(TKVXApplication& app) { return app.folderfieldcaption(); }
void setfolderfieldcaption(TKVXApplication& app, const std::string& text) { app.setfolderfieldcaption(text); }
void showframerate(TKVXApplication& app) { app.showframerate(); }
void showwindowsize(TKVXApplication& app, int width, int height) { app.showwindowsize(width, height); }
void setgraphicspreset(TKVXApplication& app, const TGraphicsPreset& preset) { app.setgraphicspreset(preset); }
void setwindowsizeselector(TKVXApplication& app, int index) { app.setwindowsizeselector(index); }
void detailselectors(TKVXApplication& app, int detailtexture) { app.detailselectors(detailtexture); }
void fallbacktowindow(TKVXApplication& app) { app.fallbacktowindow(); }
void setoverlayhandles(TKVXApplication& app, bool shown) { app.setoverlayhandles(shown); }

void updatefades(TKVXApplication& app) { app.updatefades(); }
bool currentdialogvisible(TKVXApplication& app) {
  return app.diags.valid(app.curdialog) && app.dialog(app.curdialog).visible;
}
void relayout(TKVXApplication& app) { app.relayout(); }
void layoutdialogs(TKVXApplication& app, int full, int dialog, int centred) {
  app.layoutdialogs(static_cast<uint8_t>(full), dialog, static_cast<uint8_t>(centred));
}
void addmessagebuttons(TKVXApplication& app) { app.addmessagebuttons(); }
void messagebox(TKVXApplication& app, const std::string& title, const std::string& text,
                const std::string& button) {
  app.messagebox(text, title, mb_ok, button);
}

void fitdialogtitles() {}

bool hittest(TKVXApplication& app, int x, int y, int mode, int drag, int unchanged, int wheel) {
  return app.hittest(x, y, mode, static_cast<uint8_t>(drag), static_cast<uint8_t>(unchanged),
                     static_cast<uint8_t>(wheel)) != 0;
}
void keyboardoff(TKVXApplication& app) { app.keyboardmode = 0; }

}  // namespace korvex::neighbours
