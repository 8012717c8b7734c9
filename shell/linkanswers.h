#pragma once
// The program's answers to the network's questions both ways (core/outside_net.h): the
// network object's flags for the rest of the program, and the main window's texts, boxes
// and frame counter for the network object. shell/corewiring.cpp installs them at start and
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

 private:
  korvex::TKVXApplication& app_;
};

}  // namespace corewiring
