#pragma once
// The program's answers to the network's questions both ways (core/outside_net.h): the
// network object's flags for the rest of the program, and the main window's texts, boxes
// and frame counter for the network object; and to the sound's questions
// (core/outside_sound.h). shell/corewiring.cpp installs them at start and
// takes them out at the end.
#include <string>

#include "core/outside.h"

namespace korvex {
class TKVXApplication;
}

namespace corewiring {

class NetAnswers final : public central::INet {
 public:
  explicit NetAnswers(korvex::TKVXApplication& app) : app_(app) {}
  bool hosting() override;
  bool connected() override;
  bool ended() override;
  void closeserver() override;
  void closeclient() override;
  bool seatdropped(int seat) override;
  std::string text(const std::string& key) override;
  void messagebox(const std::string& title, const std::string& text) override;
  void netevent(int event, const std::string& text) override;
  int32_t framecounter() override;
  bool shorttimers() override;
  bool ingame() override;
  bool continuepressed() override;
  uint64_t now() override;
  int32_t showmessage(int32_t n, const std::string& a1) override;
  int32_t showreport(int32_t n, const std::string& a1, const std::string& a2) override;
  void openhelp(const std::string& topic) override;
  bool statusshown() override;
  int messagedialog() override;
  int messagetext() override;
  TSeatNet seatnet(int seat) override;
  double turnleft() override;
  bool waitingforothers() override;

 private:
  korvex::TKVXApplication& app_;
};

// The sound's answers: the options, the main window's boxes and speech bubbles, the seats'
// voices of the game options, and the sound container's card sounds and comment memory; the
// game's part is the core's (central::CoreSound).
class SoundAnswers : public central::CoreSound {
 public:
  explicit SoundAnswers(korvex::TKVXApplication& app) : app_(app) {}
  bool cardplace(int stack, int card, double& x, double& z) override;
  bool narrating() override;
  int speechoption() override;
  int commentsoption() override;
  int messagetime() override;
  int voicelevel() override;
  int effectslevel() override;
  int musiclevel() override;
  int musicchoice() override;
  bool isfemalevoice(int seat) override;
  bool fastrun() override;
  bool quitting() override;
  bool windowactive() override;
  int bubbledialog() override;
  int bubbleelement(int seat) override;
  void setcaption(int dialog, int element, const std::string& text) override;
  void setvisible(int dialog, int element, bool visible) override;
  void message(const std::string& text) override;
  void showmessage(int id, const std::string& arg) override;
  bool askyesno(const std::string& title, const std::string& text) override;
  void closemain() override;
  void playevent(int code, int stack, int slot) override;
  void clearcomments() override;

 private:
  korvex::TKVXApplication& app_;
};

}  // namespace corewiring
