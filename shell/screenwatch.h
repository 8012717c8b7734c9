#pragma once
// A test hook of the running program, beside the screen report (shell/screendump.h): with
// ROVI_SCREEN_CHECK=1 the program looks at each frame as the player sees it and keeps what is
// wrong there, for the window tests that drive it.
// - A card face the rules hide from seat 1 (central::seatoneseescard) drawn while a deal is
//   played: in flight, in a hand, in the mirror image.
// - A dialog that breaks the layout check (shell/layoutaudit.h) as it stands on the screen:
//   controls on each other, a caption or a list cell cut, an element outside its dialog.
//   Each dialog is measured again whenever what it shows changed.
// Every finding stays in the report from the frame it was found on, so that a test that looks
// only at settled screens still reads one of a card in flight.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace korvex {
class TKVXApplication;
}

namespace Unit1 {

class Tglapp;

class TScreenWatch {
 public:
  // Switches the drawing's face log on.
  TScreenWatch();
  ~TScreenWatch();
  TScreenWatch(const TScreenWatch&) = delete;
  TScreenWatch& operator=(const TScreenWatch&) = delete;

  // After a frame was drawn: the faces it drew, and the dialogs that changed since they were
  // last measured.
  void frame(korvex::TKVXApplication& app, const Tglapp& form);
  // The findings so far, a line each: "fault hiddenface ..." or "fault layout ...", the
  // first kMaxFindings of them, then "fault more N" with the count left out.
  std::string lines() const;
  const std::vector<std::string>& findings() const { return findings_; }

  static constexpr size_t kMaxFindings = 24;

 private:
  void faces();
  void dialogs(korvex::TKVXApplication& app, const Tglapp& form);
  void add(const std::string& line);

  std::map<int32_t, size_t> measured_;  // each dialog's print when it was last measured
  std::set<std::string> seen_;
  std::vector<std::string> findings_;
  size_t more_ = 0;
};

}  // namespace Unit1
