#pragma once
// The table view's answers to what the core asks of the view (core/outside.h): the trick
// places, the stacks' layout, the open hands, the card speed and the perspective, the layout
// of the whole table, and the seats' names drawn beside their seats. The program's view
// (the shell's) derives from it and adds what the main form answers: the last-trick panel.
#include <string>

#include "core/outside.h"

namespace glu {

class TableAnswers : public central::IView {
 public:
  typen::TCardPlace placetrickcard(int seat) override;
  void layoutstack(typen::TSpieler& mirror, int flag, float count) override;
  bool showhandopen(int stack) override;
  int cardspeed() override;
  bool istopview() override;
  void layouttable(bool start) override;
  void openhandplace(int stack) override;
  void transformtoseat(int seat) override;
  void draw3dtext(const std::string& text, int kind, bool seatstyle, float alpha) override;
  void scaleview(float factor) override;
  // An accepted move: the wait before a hidden plate shows the waiting mark starts again.
  void nameplatetimer() override;
};

}  // namespace glu
