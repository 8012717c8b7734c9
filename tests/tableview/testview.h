#pragma once
// The table view as the core sees it in the table-view tests: the table view's own answers,
// and the main form's last-trick panel at the fade level a test sets (0: hidden).
#include "core/outside.h"
#include "tableview/tableanswers.h"

namespace tabletest {

class View final : public glu::TableAnswers {
 public:
  float lasttrickalpha() override { return alpha; }
  void showlasttrick(bool show) override { alpha = show ? 1.0f : 0.0f; }
  float alpha = 0.0f;
};

// The one view of the tests, installed with its panel hidden.
inline View& installview() {
  static View view;
  view.alpha = 0.0f;
  central::install(&view);
  return view;
}
// The installed view's last-trick panel at fade level `alpha`.
inline void lasttrick(float alpha) {
  if (auto* v = dynamic_cast<View*>(central::installed<central::IView>())) v->alpha = alpha;
}

}  // namespace tabletest
