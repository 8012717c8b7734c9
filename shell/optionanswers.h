#pragma once
// The program's answers about the options the main form holds (central::IOptions): the
// display options, the games' option dialogs and the computer-player options. shell/corewiring.cpp
// installs them at start; each asks the main form of the moment (Unit1::glapp) and answers
// as the neutral options do without one.
#include "core/outside.h"

namespace corewiring {

// Not final: a test of the main form may set one of its answers.
class OptionAnswers : public central::IOptions {
 public:
  bool autoplay() override;
  bool developer() override;
  int gamespeed() override;
  int seatorder() override;
  int dealing() override;
  bool smallcards() override;
  bool inlinehelp() override;
  bool germanpoker() override;
  std::string playername(int game) override;
  int strength(int game) override;
  bool playerfemale(int game) override;
  void setplayerfemale(bool female) override;
  void choosevoice1() override;
  void typedname(int seat, central::TSeatRecord& rec) override;
  void optionvoice(int seat, central::TSeatRecord& rec) override;
  bool istopview() override;
  bool issideview() override;
  int cardsize() override;
  int cardspeed() override;
  int fade() override;
  int meldcardsize() override;
  int varx() override;
  int vary() override;
  int varz() override;
};

}  // namespace corewiring
