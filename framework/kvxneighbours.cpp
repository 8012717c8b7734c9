// The units these calls lead to are being written; until each arrives its calls here do
// nothing (the error report excepted: it gives the exception's type and message).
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
void setwindowsizeselector(TKVXApplication&, int) {}
void detailselectors(TKVXApplication&, int) {}
void fallbacktowindow(TKVXApplication&) {}
void setoverlayhandles(TKVXApplication&, bool) {}

void updatefades(TKVXApplication& app) { app.updatefades(); }
bool currentdialogvisible(TKVXApplication& app) {
  return app.diags.valid(app.curdialog) && app.dialog(app.curdialog).visible;
}
void relayout(TKVXApplication&) {}
void addmessagebuttons(TKVXApplication&) {}
void messagebox(TKVXApplication&, const std::string&, const std::string&) {}

void fitdialogtitles() {}

bool hittest(TKVXApplication&, int, int, int, int, int, int) { return false; }
void keyboardoff(TKVXApplication&) {}

}  // namespace korvex::neighbours
