#include "platform/sys/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/sys/files.h"

namespace sys {

namespace {

int g_fd = -1;           // the held lock file, -1 none
std::string g_folder;    // where the lock lies

std::string raisepath(const std::string& folder) { return folder + "/" + raisefilename; }

}  // namespace

bool alreadyrunning(const std::string& folder) {
  if (g_fd >= 0) return false;  // this copy already holds it
  make_dirs(folder);
  const std::string lock = folder + "/" + lockfilename;
  const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;  // no lock file possible: better one copy too many than none
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    g_fd = fd;
    g_folder = folder;
    ::unlink(raisepath(folder).c_str());  // a notice left over from an earlier run
    return false;
  }
  const bool held = errno == EWOULDBLOCK;
  ::close(fd);
  if (!held) return false;
  write_file_atomic(raisepath(folder), "raise\n");
  return true;
}

bool raiserequested() {
  if (g_fd < 0) return false;
  return ::unlink(raisepath(g_folder).c_str()) == 0;
}

void releaseinstance() {
  if (g_fd < 0) return;
  ::flock(g_fd, LOCK_UN);
  ::close(g_fd);
  g_fd = -1;
  g_folder.clear();
}

}  // namespace sys

namespace sys {

void forgetinstance_for_test() {
  if (g_fd >= 0) ::close(g_fd);  // the lock stays while the parent's descriptor is open
  g_fd = -1;
  g_folder.clear();
}

}  // namespace sys
