/*
 * Resolves a file in steps, folder to path to bytes, where an empty string from one step tells the
 * next there is no user folder.
 */
#include "framework/kvxfiles.h"

#include "platform/sys/errors.h"
#include "platform/sys/files.h"
#include "platform/sys/appshare.h"

namespace korvex {

std::string userfolder() {
  try {
    const std::string folder = appshare::getappdatafolder();
    return sys::make_dirs(folder) ? folder : std::string();
  } catch (const sys::IOError&) {
    return {};
  }
}

std::string usercopy(const std::string& name, const std::string& shipped) {
  const std::string folder = userfolder();
  if (folder.empty()) return {};
  const std::string path = folder + "/" + name;
  if (!sys::file_exists(path) && sys::file_exists(shipped)) sys::copy_file_atomic(shipped, path);
  // Returned even when neither file exists, so callers must expect opening it to fail.
  return path;
}

std::optional<std::string> readusercopy(const std::string& name, const std::string& shipped) {
  const std::string path = usercopy(name, shipped);
  auto bytes = path.empty() ? std::nullopt : sys::read_file(path);
  // Reached both without a user folder and when the user's copy can't be read.
  if (!bytes) bytes = sys::read_file(shipped);
  return bytes;
}

}  // namespace korvex
