#pragma once
// The window and OpenGL side of the application: hand it to the constructor,
//   korvex::TKVXApplication app(&korvex::glframeside());
// and app.run() opens the window and runs the program.
#include "framework/kvxlife.h"

namespace korvex {

TKVXFrameSide& glframeside();

}  // namespace korvex
