/*
 * Finds the program's own path and folders, and reads, replaces, appends to and tidies files.
 * Replacement goes through write_file_atomic: the bytes go to a temporary file beside the target,
 * are synced and then renamed over it, so a reader sees the old or the new content, not a part. A
 * run stopped midway can leave that temporary file, which remove_leftover_temps recognises by its
 * name. The program path and folder are kept in globals that the folder lookups share. Failures
 * come back as false, empty values or nullopt.
 */
#include "platform/sys/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include <algorithm>
#include <cctype>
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
  // readlink writes no terminating zero; the buffer's extra byte leaves room for it even at
  // PATH_MAX characters.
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
  // A folder set by set_program_folder wins over the one derived from the path. The result ends in
  // a slash, so callers append names directly: /opt/x/prog gives /opt/x/.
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
  // With neither folder present the path beside the program is still answered, so a result does
  // not prove that the folder exists.
  return beside;
}

FileStamp file_stamp(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return {};
  FileStamp f;
  f.mtimens = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  f.size = int64_t(st.st_size);
  f.inode = uint64_t(st.st_ino);
  return f;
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
    // Searching from pos + 1 steps over a leading slash: /a/b tries /a, then /a/b, where pos
    // becomes npos, substr takes the whole path and the loop ends.
    pos = path.find('/', pos + 1);
    cur = path.substr(0, pos);
    if (cur.empty() || dir_exists(cur)) continue;
    // EEXIST is accepted because another process may create the folder between the check and
    // mkdir; the final dir_exists rejects a plain file of that name.
    if (mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return dir_exists(path);
}

std::optional<std::string> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  // An empty file gives an empty string, not nullopt: copying no characters sets failbit on ss,
  // while in stays good.
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool no_space_hook(const std::string& path) {
  const char* hook = std::getenv("ROVI_NO_SPACE");
  if (!hook || !*hook) return false;
  const std::string list = hook;
  if (list == "*") return true;
  size_t start = 0;
  while (start <= list.size()) {
    // The last entry has no colon after it, so npos is cut to the list's size. For a.txt:b.txt the
    // entries start at 0 and 6, and start = 12 ends the loop.
    const size_t end = std::min(list.find(':', start), list.size());
    const std::string entry = list.substr(start, end - start);
    if (!entry.empty() && path.ends_with(entry)) return true;
    start = end + 1;
  }
  return false;
}

std::string folder_of(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Syncing the folder makes a new or removed name in it last through a power loss; a failure here
// is not reported.
void sync_folder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool rename_synced(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  sync_folder(folder_of(to));
  return true;
}

bool write_file_atomic(const std::string& path, const std::string& bytes) {
  // The temporary file lies in the target's folder, since rename cannot cross file systems.
  std::string tmpl = path + ".tmpXXXXXX";
  const int fd = mkstemp(tmpl.data());
  if (fd < 0) return false;
  // The hook lets half the bytes reach the disk, as a disk that fills up does.
  const bool nospace = no_space_hook(path);
  const size_t room = nospace ? bytes.size() / 2 : bytes.size();
  size_t done = 0;
  bool ok = true;
  while (done < room) {
    const ssize_t n = ::write(fd, bytes.data() + done, room - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (nospace) ok = false;
  // The data must reach the disk before the rename, or a crash could leave the final name on
  // incomplete content.
  if (ok && fsync(fd) != 0) ok = false;
  // mkstemp creates the file with mode 0600, which other users could not read.
  fchmod(fd, 0644);
  if (close(fd) != 0) ok = false;
  // A test run stops the program hard between the complete temporary file and the rename
  // (the environment value ROVI_KILL_BEFORE_RENAME names the file).
  if (ok) kill_before_rename_hook(path);
  if (ok && !rename_synced(tmpl, path)) ok = false;
  if (!ok) unlink(tmpl.c_str());
  return ok;
}

void kill_before_rename_hook(const std::string& path) {
  if (const char* at = std::getenv("ROVI_KILL_BEFORE_RENAME"); at && *at && path.ends_with(at)) std::raise(SIGKILL);
}

bool write_file_if_changed(const std::string& path, const std::string& bytes) {
  if (const auto now = read_file(path); now && *now == bytes) return true;
  return write_file_atomic(path, bytes);
}

std::string keep_aside(const std::string& path) {
  const std::time_t t = std::time(nullptr);
  std::tm tm {};
  localtime_r(&t, &tm);
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &tm);
  const std::string base = path + ".damaged-" + date;
  std::string target = base;
  // The plain dated name is tried first, then -2, -3 and so on, so files kept on one day stay side
  // by side.
  for (int n = 2; n < 1000 && (file_exists(target) || dir_exists(target)); ++n) target = base + "-" + std::to_string(n);
  if (!rename_synced(path, target)) return {};
  return target;
}

namespace {

// "<name>.tmpXXXXXX" as mkstemp makes it, or "<name>.tmpsave".
bool isleftover(const std::string& name) {
  if (name.ends_with(".tmpsave")) return true;
  // Ten characters of suffix plus at least one of name: a.tmpAb12Cd, with 11, passes.
  if (name.size() < 11) return false;
  const std::string tail = name.substr(name.size() - 10);
  if (!tail.starts_with(".tmp")) return false;
  for (size_t i = 4; i < tail.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(tail[i]))) return false;
  return true;
}

}  // namespace

int remove_leftover_temps(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (const dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    if (!isleftover(name)) continue;
    const std::string path = folder + "/" + name;
    if (file_exists(path) && unlink(path.c_str()) == 0) ++removed;
  }
  closedir(dir);
  if (removed > 0) sync_folder(folder);
  return removed;
}

bool copy_file_atomic(const std::string& from, const std::string& to) {
  const auto bytes = read_file(from);
  return bytes && write_file_atomic(to, *bytes);
}

bool append_file(const std::string& path, const std::string& bytes) {
  if (no_space_hook(path)) return false;
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace sys
