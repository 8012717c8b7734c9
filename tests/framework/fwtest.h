#pragma once
// A fixture for the framework's model: a fresh application object, a fresh user folder,
// a program folder of its own (with an empty data folder) and the clock stopped.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "framework/ui.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "platform/sys/appshare.h"
#include "tests/support/tempdir.h"

namespace fwtest {

class Framework : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::use_home(home_.path());
    sys::set_program_folder(prog_.path());
    korvex::reset_for_test();
    korvex::clock::fake(1000);
    sys::clear_reports();
    app_ = std::make_unique<korvex::TKVXApplication>();
  }
  void TearDown() override {
    app_.reset();  // its shut-down still calls the hook of the test
    sys::set_program_folder("");
    korvex::reset_for_test();
  }

  std::string userfile(const std::string& name) const {
    const std::string folder = appshare::getappdatafolder();
    sys::make_dirs(folder);
    return folder + "/" + name;
  }
  // A file of the program's data folder ("data/" + rel).
  void shipdata(const std::string& rel, const std::string& bytes) const {
    const std::string path = prog_.path() + "/data/" + rel;
    sys::make_dirs(path.substr(0, path.rfind('/')));
    ASSERT_TRUE(sys::write_file_atomic(path, bytes));
  }
  void writeuser(const std::string& name, const std::string& bytes) const {
    ASSERT_TRUE(sys::write_file_atomic(userfile(name), bytes));
  }
  // True when some report since the start of the test contains `part`.
  static bool reported(const std::string& part) {
    for (const auto& r : sys::recent_reports())
      if (r.find(part) != std::string::npos) return true;
    return false;
  }

  // A dialog without a title label, selected for element creation.
  int32_t plaindialog(uint8_t modal = 1) { return app_->createdialog(100, 100, 400, 300, modal, "h", 0, 0, "", 1.0f); }

  korvex::TKVXApplication& app() { return *app_; }

  testsupport::TempDir home_;
  testsupport::TempDir prog_;
  std::unique_ptr<korvex::TKVXApplication> app_;
};

}  // namespace fwtest
