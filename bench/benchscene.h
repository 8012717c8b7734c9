#pragma once
// The dealt table the drawing benchmarks measure: opened offscreen at 1280 x 720 (texture
// detail 1) from the program's start state. A benchmark program that cannot open it says
// why and ends.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/central.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "tests/tableview/tablescene.h"
#include "tests/support/world.h"

namespace benchscene {

inline void open(tabletest::TableScene& s, const char* program) {
  central::resetworld();
  testsupport::cleartable();
  testsupport::clearcardtables();
  std::string error;
  if (!s.open(1280, 720, 1, error)) {
    std::fprintf(stderr, "%s: %s\n", program, error.c_str());
    std::exit(1);
  }
}

// The program's one table, opened on first use; `ready` then sets it up once.
inline tabletest::TableScene& shared(const char* program, void (*ready)(tabletest::TableScene&) = nullptr) {
  static tabletest::TableScene s;
  static bool opened = false;
  if (!opened) {
    open(s, program);
    if (ready) ready(s);
    opened = true;
  }
  return s;
}

}  // namespace benchscene
