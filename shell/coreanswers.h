#pragma once
// The program's answers to what the core asks outside it (core/outside.h): the main form's,
// the table view's, the chip stacks' and the texts'. shell/corewiring.cpp installs them at start and takes them out at the
// end; each asks the main form of the moment (Unit1::glapp) and answers neutrally without one.
#include "core/outside.h"
#include "games/chips/pokerchips.h"
#include "tableview/tableanswers.h"

namespace korvex {
class TKVXApplication;
}

namespace corewiring {

// Not final: a test of the main form may count one of its answers.
class FormAnswers : public central::IForm {
 public:
  explicit FormAnswers(korvex::TKVXApplication& app) : app_(app) {}
  int computerdelay() override;
  int paneldelay() override;
  bool paused() override;
  void resetstarttime() override;
  void hidetablepanels() override;
  void setseatorder(int value) override;
  bool iswidescreen() override;
  void layoutdialog(int dialog) override;
  void relayout() override;
  int picture(const std::string& file) override;
  bool panelshown() override;
  bool gamemenuvisible() override;
  void clearview() override;
  // The dialogs, panels and seat names (shell/formanswers.cpp).
  int menubuttondialog() override;
  int optiondialog(int game) override;
  int rulescopy(int game) override;
  int optionsubdialog(int n) override;
  void debuglabel(int label, const std::string& text) override;
  void debugrepaint() override;
  void refreshhighscores() override;
  void showtabledialog() override;
  void hideseatnames() override;
  void hidehelparrow() override;
  void enableactionbuttons() override;
  void placemenubutton(int button, int width, int left) override;
  void hidemenudialog() override;
  void resetslowframes() override;
  void setksize() override;
  void reloadenvironment() override;
  void openinlinehelp() override;
  void hideinlinehelp() override;
  void showhelpbutton(bool show) override;
  void resetdrag() override;
  int labelelement(int seat) override;
  int nameswitch() override;
  int seatatmouse() override;
  int tutorialseat() override;
  int chatcount() override;
  uint64_t now() override;
  float framerate() override;
  bool showhandspot(int index, bool show) override;

 private:
  korvex::TKVXApplication& app_;
};

// The table view's answers, and the main form's last-trick panel over the table.
class ViewAnswers final : public glu::TableAnswers {
 public:
  float lasttrickalpha() override;
  void showlasttrick(bool show) override;
};

// The texts beyond the text tables.
class TextAnswers final : public central::ITexts {
 public:
  std::string suitname(int suit) override;
};

// The chip stacks of every game; the chip games' bet panels are not built in this edition.
class ChipAnswers final : public central::IChips {
 public:
  bool chipsmoving() override;
  void animate() override;
  void chipsights(std::vector<central::TChipSight>& out) override { pokerchips::collectsights(out); }
  void pilehover(int name) override { pokerchips::animation.sethover(name, false); }
  central::TChipPictures chippictures() override;
  void chiplabels(std::vector<central::TChipLabel>& out) override { pokerchips::collectlabels(out); }
  void writechiptail(sys::ByteWriter& w, size_t off) override;
  bool checkchiptail(const sys::ByteReader& r, size_t off) override;
  void restorechiptail() override;
  void layoutbetpanel() override;
  void layoutraisepanel() override;
  bool pokerallowed(int, int) override { return true; }
  int pokerlastaction(int) override { return 0; }
  void resetchips() override;
  // The table dialog keeps the hand-card buttons it has.
  void handbuttons(bool) override {}
  // The pointer in the window's pixels, the window's size and the framework's scale; the
  // chip table's options are not wired to the window in this edition: they answer as the
  // neutral form does.
  central::TMouseView mouse() override;
  void gridlabel(const std::string&) override {}
  bool simplechips() override { return false; }
  bool topview() override { return false; }
  int seatclass(int seat) override { return seat; }
  // This edition has no fast-play switch; unattended runs draw no table.
  bool fastplay() override { return false; }
  bool tabledrawn() override;

 private:
  // The chip summary a load has checked, kept for restorechiptail.
  pokerchips::tChipSummaries held_{};
};

}  // namespace corewiring
