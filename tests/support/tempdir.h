#pragma once
// A fresh folder for one test, removed again at the end.
#include <string>

namespace testsupport {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Points HOME and XDG_DATA_HOME into `home` and forgets the resolved user folders.
void use_home(const std::string& home);

}  // namespace testsupport
