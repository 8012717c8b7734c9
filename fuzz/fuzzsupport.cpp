#include "fuzz/fuzzsupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/sys/files.h"
#include "platform/sys/log.h"

// The fuzz build feeds clang sources converted to cp1252, so literals hold the same bytes as
// in the program g++ builds.
static_assert(sizeof("ä") == 2 && "ä"[0] == '\xE4', "the fuzz build must compile cp1252 copies of the sources");

namespace fuzz {
namespace {

namespace fs = std::filesystem;

std::string g_home, g_data;

void removehome() {
  std::error_code ignored;
  if (!g_home.empty()) fs::remove_all(g_home, ignored);
}

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

const std::string& datafolder() { return g_data; }

std::vector<Seed> datafiles(const std::string& sub, const std::string& suffix, size_t maxbytes) {
  std::vector<Seed> out;
  if (g_data.empty() || !fs::is_directory(g_data + sub)) return out;
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(g_data + sub))
    if (e.is_regular_file() && lower(e.path().filename().string()).ends_with(lower(suffix)) && e.file_size() <= maxbytes)
      files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& p : files)
    if (auto b = sys::read_file(p.string())) {
      std::string name = fs::relative(p, g_data).string();
      for (char& c : name)
        if (c == '/') c = '_';
      out.emplace_back(name, std::move(*b));
    }
  return out;
}

std::string scratch(const std::string& name) { return g_home + "/scratch/" + name; }

std::string put(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = scratch(name);
  write(path, bytes(data, size));
  return path;
}

void write(const std::string& path, const std::string& bytes) {
  const auto slash = path.rfind('/');
  if (slash != std::string::npos) sys::make_dirs(path.substr(0, slash));
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  using namespace fuzz;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/rovifuzz.XXXXXX";
  if (!mkdtemp(pattern.data())) {
    std::perror("fuzz: mkdtemp");
    std::exit(1);
  }
  g_home = pattern;
  std::atexit(removehome);
  setenv("HOME", g_home.c_str(), 1);
  setenv("XDG_DATA_HOME", (g_home + "/share").c_str(), 1);
  sys::make_dirs(g_home + "/scratch");
  sys::make_dirs(g_home + "/share");
  // A program folder of the target's own, so that nothing is ever written into the shipped
  // data folder; seeds are read from that one directly.
  sys::make_dirs(g_home + "/program/data");
  sys::set_program_folder(g_home + "/program");
  const char* data = std::getenv("ROVI_DATA");
  if (data && *data && fs::is_directory(data)) g_data = fs::canonical(data).string() + "/";
  // Damaged input is reported to "errors.txt"; a folder of that name keeps a long run from
  // filling the disk (the report still reaches the in-memory ring).
  for (const char* product : {"273", "274"}) sys::make_dirs(g_home + "/share/ROVIVUD" + product + "/errors.txt");

  if (const char* out = std::getenv("ROVI_FUZZ_SEEDS"); out && *out) {
    sys::make_dirs(out);
    int written = 0;
    for (const Seed& s : seeds()) {
      if (!sys::write_file_atomic(std::string(out) + "/" + s.first, s.second)) {
        std::fprintf(stderr, "fuzz: seed %s cannot be written\n", s.first.c_str());
        std::exit(1);
      }
      ++written;
    }
    std::fprintf(stderr, "fuzz: %d seeds written to %s\n", written, out);
    std::exit(written > 0 ? 0 : 1);
  }
  return 0;
}
