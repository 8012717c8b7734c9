#pragma once
// The Schafkopf table dealt and drawn through a recording GL layer: every face has its own
// picture number (1000 + 100 * suit + rank), the back 7 and the plain face 9.
#include <cstdint>

#include "tableview/carddraw.h"
#include "tableview/cardtextures.h"
#include "tests/tableview/dealtable.h"
#include "tests/tableview/glrecorder.h"
#include "tests/tableview/tabletest.h"
#include "tableview/viewstate.h"

namespace tabletest {

constexpr int kBack = 7, kPlain = 9;
inline int faceid(int suit, int rank) { return 1000 + suit * 100 + rank; }

class DrawnTable : public Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    window(16.0f / 9);
    app_->appopt.detail3d = 4;
    glu::setglcalls(&rec);
    auto& t = glu::cardtextures();
    t = glu::TCardTextures{};
    for (int s = 1; s <= 4; ++s)
      for (int r = 1; r <= 14; ++r) t.face[s][r] = faceid(s, r);
    t.back = t.backs[1] = kBack;
    t.plainface = kPlain;
    dealschafkopftable();
  }
  void TearDown() override {
    glu::setglcalls(nullptr);
    glu::cardtextures() = glu::TCardTextures{};
    Table::TearDown();
  }
  // One stacks pass in `layer` (of stack `only`, every stack with 0).
  void pass(uint8_t layer, int only = 0) {
    rec.calls.clear();
    glu::tvs().drawlayer = layer;
    glu::drawstacks(only);
  }

  GLRecorder rec;
};

}  // namespace tabletest
