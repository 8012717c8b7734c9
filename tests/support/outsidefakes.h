#pragma once
// Fakes of the core's outside interfaces (core/outside.h) that several tests share; each
// installs itself for its lifetime.
#include <functional>
#include <string>
#include <utility>

#include "core/outside.h"

namespace testsupport {

// The main form's pictures of the picture folder, answered by a function of the file name.
class Pictures : public central::NoForm {
 public:
  explicit Pictures(std::function<int(const std::string& file)> answer)
      : answer_(std::move(answer)), installed_(*this) {}
  int picture(const std::string& file) override { return answer_(file); }

 private:
  std::function<int(const std::string& file)> answer_;
  central::Installed<central::IForm> installed_;
};

}  // namespace testsupport
