#include "platform/sys/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace sys {
namespace {

std::vector<std::string> g_params;
std::string g_program_path;
std::string g_program_folder;

std::string self_exe() {
  char buf[PATH_MAX + 1];
  const ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
  if (n <= 0) return {};
  buf[n] = 0;
  return buf;
}

}  // namespace

void init_args(int argc, char** argv) {
  g_params.clear();
  for (int i = 1; i < argc; ++i) g_params.emplace_back(argv[i]);
  g_program_path = self_exe();
  if (g_program_path.empty() && argc > 0 && argv[0]) g_program_path = argv[0];
}

std::string program_path() {
  if (g_program_path.empty()) g_program_path = self_exe();
  return g_program_path;
}

std::string program_folder() {
  if (!g_program_folder.empty()) return g_program_folder;
  const std::string p = program_path();
  const auto slash = p.rfind('/');
  return slash == std::string::npos ? std::string("./") : p.substr(0, slash + 1);
}

void set_program_folder(const std::string& folder) {
  g_program_folder = folder;
  if (!g_program_folder.empty() && g_program_folder.back() != '/') g_program_folder += '/';
}

std::string first_param() { return g_params.empty() ? std::string() : g_params.front(); }

const std::vector<std::string>& params() { return g_params; }

std::string data_folder() {
  const std::string beside = program_folder() + "data/";
  if (dir_exists(beside)) return beside;
  // Installed layout: <prefix>/bin/schafkopf with <prefix>/share/schafkopf/data/.
  const std::string shared = program_folder() + "../share/schafkopf/data/";
  if (dir_exists(shared)) return shared;
  return beside;
}

bool file_exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool dir_exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool make_dirs(const std::string& path) {
  if (path.empty()) return false;
  if (dir_exists(path)) return true;
  std::string cur;
  size_t pos = 0;
  while (pos != std::string::npos) {
    pos = path.find('/', pos + 1);
    cur = path.substr(0, pos);
    if (cur.empty() || dir_exists(cur)) continue;
    if (mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return dir_exists(path);
}

std::optional<std::string> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool write_file_atomic(const std::string& path, const std::string& bytes) {
  std::string tmpl = path + ".tmpXXXXXX";
  const int fd = mkstemp(tmpl.data());
  if (fd < 0) return false;
  size_t done = 0;
  bool ok = true;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (ok && fsync(fd) != 0) ok = false;
  fchmod(fd, 0644);
  if (close(fd) != 0) ok = false;
  // A test run stops the program hard between the complete temporary file and the rename
  // (the environment value ROVI_KILL_BEFORE_RENAME names the file).
  if (const char* at = std::getenv("ROVI_KILL_BEFORE_RENAME"); ok && at && *at && path.ends_with(at)) std::raise(SIGKILL);
  if (ok && std::rename(tmpl.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) unlink(tmpl.c_str());
  return ok;
}

bool copy_file_atomic(const std::string& from, const std::string& to) {
  const auto bytes = read_file(from);
  return bytes && write_file_atomic(to, *bytes);
}

bool append_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace sys
