// The units these calls lead to are being written; until each arrives its calls here do
// nothing. The error report gives the exception's type and message; the input and the
// message boxes are there.
#include "framework/kvxneighbours.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "framework/korvex.h"

namespace korvex::neighbours {

void setlogfile(const std::string&) {}

std::string errorreport(const std::exception& e) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status),
                                              std::free);
  const std::string type = status == 0 && name ? name.get() : typeid(e).name();
  return type + ": " + e.what();
}

void builderrordialogs(TKVXApplication&) {}
void buildframeworkdialogs(TKVXApplication&) {}
void setdefaultcolours(TKVXApplication&) {}
void loadoptions(TKVXApplication&) {}
void saveoptiondialogs(TKVXApplication& app) { app.saveoptiondialogs(); }
void applyoptions(TKVXApplication&, int) {}
void listmodes(TKVXApplication&) {}
std::string folderfieldcaption(TKVXApplication&) { return {}; }
void setfolderfieldcaption(TKVXApplication&, const std::string&) {}
void showframerate(TKVXApplication&) {}
void showwindowsize(TKVXApplication&, int, int) {}
void setgraphicspreset(TKVXApplication&, const TGraphicsPreset&) {}
void setwindowsizeselector(TKVXApplication&, int) {}
void detailselectors(TKVXApplication&, int) {}
void fallbacktowindow(TKVXApplication&) {}
void setoverlayhandles(TKVXApplication&, bool) {}

void updatefades(TKVXApplication& app) { app.updatefades(); }
bool currentdialogvisible(TKVXApplication& app) {
  return app.diags.valid(app.curdialog) && app.dialog(app.curdialog).visible;
}
void relayout(TKVXApplication&) {}
void layoutdialogs(TKVXApplication&, int, int, int) {}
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
