// The table environment's values and pictures.
#include "tableview/tableenv.h"

#include <algorithm>
#include <exception>

#include "framework/korvex.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "tableview/framepasses.h"
#include "tableview/viewstate.h"

namespace glu {

namespace {
// Indexed like names_ and in the order of the first six EnvPicture values, so a picture's enum
// value finds its file; reorder all of them together.
constexpr char kFiles[6][12] = {"out.jpg", "boden.jpg", "tisch.jpg", "tisch2.jpg", "tisch3.jpg", "tischlm.jpg"};
}  // namespace

TTableEnv& tableenv() { return tvs().env; }
const TTextureSource* texturesource() { return tvs().texturesource; }
void settexturesource(const TTextureSource* s) { tvs().texturesource = s; }

bool parseparam(const std::string& text, TTableEnv& out, std::string& error) {
  // Values are collected in a copy, so a bad line halfway through leaves the caller's settings
  // untouched. Keys not in the text keep their current value, and a repeated key takes its last
  // one.
  TTableEnv e = out;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t eol = text.find('\n', pos);
    if (eol == std::string::npos) eol = text.size();
    std::string line = text.substr(pos, eol - pos);
    pos = eol + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    int* field = nullptr;
    if (key == "rund") field = &e.rund;
    else if (key == "reflection") field = &e.reflection;
    else if (key == "tbreite") field = &e.tbreite;
    else if (key == "thoehe") field = &e.thoehe;
    else if (key == "kbreite") field = &e.kbreite;
    else if (key == "gray") field = &e.gray;
    else if (key == "transparenz") field = &e.transparenz;
    else if (key == "ref_weg") field = &e.ref_weg;
    if (!field) continue;
    int v = 0;
    // Two characters at most keep the range at 0 to 99: "42" gives 4, then 42, while "100", "-5"
    // and an empty value fail.
    bool ok = !value.empty() && value.size() <= 2;
    for (char c : value) {
      if (c < '0' || c > '9') ok = false;
      else v = v * 10 + (c - '0');
    }
    if (!ok) {
      error = "param.txt: bad value in \"" + line + "\"";
      return false;
    }
    *field = v;
  }
  e.paramloaded = true;
  out = e;
  return true;
}

bool TEnvFolder::load(korvex::TKVXApplication& app, const std::string& folder, std::string& error) {
  for (int i = 0; i < 6; ++i) {
    const std::string path = folder + "/" + kFiles[i];
    if (!sys::file_exists(path)) {
      error = "missing picture " + path;
      return false;
    }
    try {
      app.loadtexture(names_[i], path, 0, 0, 1);
    } catch (const std::exception& ex) {
      error = ex.what();
      return false;
    }
  }
  // Read after the pictures, so a picture that fails to load leaves the values in tableenv() as
  // they were.
  const auto text = sys::read_file(folder + "/param.txt");
  if (!text) {
    error = "missing " + folder + "/param.txt";
    return false;
  }
  return parseparam(*text, tableenv(), error);
}

unsigned TEnvFolder::texture(EnvPicture p) const {
  // The second light map is the first one here: nothing else loads it (see the light-map
  // layer of the table top).
  const int i = p == EnvPicture::tischlm2 ? 5 : static_cast<int>(p);
  // The enum value of tischlm2 is 6, one past the end of names_, hence the mapping to 5 above. A
  // slot that holds no positive name gives 0, meaning no picture.
  return names_[i] > 0 ? static_cast<unsigned>(names_[i]) : 0;
}

void usedefaulttable(korvex::TKVXApplication& app) {
  // Static because settexturesource keeps only a pointer to it, which the passes read on later
  // frames.
  static TEnvFolder table;
  static bool tried = false;
  if (!tried) {
    // Set before loading, so a failure is reported once and not tried again on each frame.
    tried = true;
    // Only detail folders 1 to 3 are asked for: an option of 0 uses 1, and 5 uses 3.
    const int detail = std::clamp(app.appopt.texturedetail, 1, 3);
    std::string error;
    if (table.load(app, sys::data_folder() + "bilder/" + std::to_string(detail) + "/env1", error))
      settexturesource(&table);
    else
      sys::report(error);
  }
}

void drawdefaulttable(korvex::TKVXApplication& app) {
  usedefaulttable(app);
  const bool mirror = app.appopt.reflections != 0, shadows = app.appopt.shadows != 0;
  // Effect number passed to drawframe: 5 for mirror and shadows, 4 for mirror alone, 2 for shadows
  // alone, 0 for neither.
  drawframe(mirror && shadows ? 5 : mirror ? 4 : shadows ? 2 : 0, false);
}

}  // namespace glu
