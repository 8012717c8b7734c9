// Speaks the seats' voices into the data folder:
//   voicegen <voices.txt> <data folder> [espeak-ng program]
// For every voice folder it writes the voice table "codes.txt" and speaks each phrase the
// table and the games name with espeak-ng into a wave file, named by the game's own naming
// rules. Afterwards it reads the tables back as the game does and fails when a phrase
// cannot be found.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/gtool_speech.h"
#include "core/outside.h"
#include "core/screader.h"
#include "core/soundout.h"
#include "core/speechlink.h"
#include "platform/sys/files.h"
#include "platform/sys/text.h"
#include "tools/spawn.h"
#include "tools/wavwrite.h"

namespace {

// Parses a line-based description into one Spec, then turns it into a folder per voice holding a
// table and wave files. jobsfor merges the codes' entries and the phrases into Jobs, and a pool of
// threads takes each Job through runespeak, which records a raw file, and finish, which trims and
// resamples it. Names and table text are held in cp1252, spoken text in UTF-8, so strings are
// converted where they cross over. The threads share the finished job list, an atomic index and a
// failure flag, and the read-back runs after they have been joined.
struct Voice {
  int folder = 0;
  std::string espeak;
  int speed = 160, pitch = 50;
};

struct Code {
  std::string label;                 // cp1252
  std::vector<std::string> entries;  // cp1252
};

struct Spec {
  std::vector<Voice> voices;
  // These folders get a codes.txt but no wave files of their own; main insists that the phrase
  // folder belongs to a listed voice.
  std::map<int, int> tables;  // table-only folder -> folder of its phrases
  uint32_t rate = 16000;
  std::map<int, Code> codes;
  std::vector<std::pair<std::string, std::string>> phrases;  // name (cp1252), spoken (UTF-8)
};

// The voice pointer refers into Spec::voices, so the Spec must outlive its jobs and that vector
// must not grow once jobs exist.
struct Job {
  std::string file;  // output path
  std::string text;  // UTF-8, spoken
  const Voice* voice;
};

// Ends the whole process with status 1. It is called from the main thread while parsing and
// preparing, before any worker has started.
[[noreturn]] void die(const std::string& what) {
  std::fprintf(stderr, "voicegen: %s\n", what.c_str());
  std::exit(1);
}

// Also drops a trailing CR, so sources with CR LF line ends parse the same. A string of blanks
// alone gives an empty one.
std::string trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return std::string();
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Reads one record a line, chosen by its first word; the first mistake ends the program, so a
// returned Spec is complete and has at least one voice. Lines may come in any order, except that
// "=" entries belong to the latest "code" line above them.
Spec readspec(const std::string& path) {
  const auto content = sys::read_file(path);
  if (!content) die("cannot read " + path);
  Spec spec;
  std::istringstream in(*content);
  std::string line;
  int lineno = 0, current = 0;
  while (std::getline(in, line)) {
    ++lineno;
    line = trim(line);
    if (line.empty() || line[0] == ';') continue;
    const std::string where = path + ":" + std::to_string(lineno) + ": ";
    // Checked after comment lines are skipped, so a comment may hold "#" while a label or entry
    // cannot break up the fields codestable writes.
    if (line.find('#') != std::string::npos) die(where + "\"#\" separates the table's fields");
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "voice") {
      Voice v;
      if (!(words >> v.folder >> v.espeak >> v.speed >> v.pitch)) die(where + "voice <folder> <voice> <speed> <pitch>");
      spec.voices.push_back(v);
    } else if (word == "table") {
      int folder = 0, from = 0;
      if (!(words >> folder >> from)) die(where + "table <folder> <phrase folder>");
      // A later line for the same folder replaces the earlier one.
      spec.tables[folder] = from;
    } else if (word == "rate") {
      if (!(words >> spec.rate) || spec.rate < 8000) die(where + "rate <samples per second>");
    } else if (word == "code") {
      if (!(words >> current) || current < central::TSCReader::firstcode || current > central::TSCReader::lastcode ||
          spec.codes.count(current))
        die(where + "code 10..43, each once");
      std::string label;
      std::getline(words, label);
      spec.codes[current].label = sys::utf8_to_cp1252(trim(label));
    } else if (word == "=") {
      // Zero means no code line has been seen yet. The "=" must be followed by a blank, since a
      // word such as "=abc" would be taken as an unknown keyword.
      if (!current) die(where + "an entry before its code");
      std::string entry;
      std::getline(words, entry);
      entry = sys::utf8_to_cp1252(trim(entry));
      // The length is measured after conversion to cp1252, where one byte is one character; an
      // umlaut counts once, not twice as in UTF-8.
      if (entry.empty() || entry.size() > 64) die(where + "entries are 1..64 characters");
      auto& list = spec.codes[current].entries;
      if (list.size() == central::TSCReader::maxentries - 1) die(where + "at most 12 entries a code");
      list.push_back(entry);
    } else if (word == "phrase") {
      std::string rest;
      std::getline(words, rest);
      // The first "=" splits name from spoken text. Without one, or with nothing after it, the
      // name itself is spoken with underscores as blanks: "phrase guten_tag" says "guten tag".
      const size_t eq = rest.find('=');
      const std::string name = trim(rest.substr(0, eq));
      std::string spoken = eq == std::string::npos ? std::string() : trim(rest.substr(eq + 1));
      if (name.empty()) die(where + "phrase <name> [= <spoken text>]");
      if (spoken.empty()) {
        spoken = name;
        std::replace(spoken.begin(), spoken.end(), '_', ' ');
        spoken = trim(spoken);
      }
      spec.phrases.emplace_back(sys::utf8_to_cp1252(name), spoken);
    } else {
      die(where + "unknown line");
    }
  }
  if (spec.voices.empty()) die("no voice");
  return spec;
}

// The voice table as the game reads it: label, entries, and an empty field to end each list.
std::string codestable(const Spec& spec) {
  std::string out;
  // Every code in the range gets a line, even one the source leaves out. Label "Hi" with entries
  // "a" and "b" under code 10 gives "10 Hi#a#b##"; a missing code 11 gives "11 ##".
  for (int code = central::TSCReader::firstcode; code <= central::TSCReader::lastcode; ++code) {
    const auto it = spec.codes.find(code);
    out += std::to_string(code) + " " + (it == spec.codes.end() ? std::string() : it->second.label) + "#";
    if (it != spec.codes.end())
      for (const std::string& e : it->second.entries) out += e + "#";
    out += "#\r\n";
  }
  return out;
}

// Whether the game looks an entry up as a phrase file.
bool looked(const std::string& entry) { return entry.size() >= 2 && entry[0] != 'X' && entry != "%?"; }

// The map is keyed by the folded name, so names that fold alike yield one file. emplace keeps the
// first text, and codes go in before phrases, so a code's entry wins over a phrase with the same
// key.
std::vector<Job> jobsfor(const Spec& spec, const Voice& voice, const std::string& folder) {
  std::map<std::string, std::string> files;  // key -> spoken text
  for (const auto& [code, c] : spec.codes)
    for (const std::string& e : c.entries) {
      if (!looked(e)) continue;
      std::string spoken = e;
      // The percent signs are left out of the speech, while foldname still receives the entry with
      // them.
      spoken.erase(std::remove(spoken.begin(), spoken.end(), '%'), spoken.end());
      files.emplace(gtool::foldname(e, true, false), sys::cp1252_to_utf8(trim(spoken)));
    }
  for (const auto& [name, spoken] : spec.phrases) files.emplace(gtool::foldname(name, false, false), spoken);
  std::vector<Job> jobs;
  for (const auto& [key, text] : files) {
    if (key.empty() || text.empty()) die("nothing to say for \"" + sys::cp1252_to_utf8(key) + "\"");
    jobs.push_back({folder + "/" + sys::cp1252_to_utf8(key) + ".wav", text, &voice});
  }
  return jobs;
}

// "-b 1" declares the text as UTF-8, matching Job::text. A false result means the program could
// not be started or did not exit with 0.
bool runespeak(const std::string& program, const Job& job, const std::string& out) {
  return toolspawn::run({program, "-b", "1", "-v", job.voice->espeak, "-s", std::to_string(job.voice->speed), "-p",
                         std::to_string(job.voice->pitch), "-w", out, job.text});
}

// Reads espeak-ng's recording, cuts the silence around it and resamples it to the rate of
// the phrase files.
bool finish(const std::string& raw, const std::string& out, uint32_t rate) {
  soundout::WaveFile wave;
  // The decoding below takes two bytes as one sample of one channel, so other formats are refused.
  if (!wave.open(raw) || wave.format().bits != 16 || wave.format().channels != 1) return false;
  std::vector<uint8_t> bytes(wave.datasize());
  if (wave.read(bytes.data(), wave.datasize()) != wave.datasize()) return false;
  wave.close();
  std::vector<double> in(bytes.size() / 2);
  // Joins little-endian byte pairs and scales them to -1 up to just under 1: bytes 00 80 become
  // -32768 and so -1.0.
  for (size_t i = 0; i < in.size(); ++i)
    in[i] = static_cast<int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)) / 32768.0;
  const double from = wave.format().rate;
  // Samples below 0.01, about 328 of 32768, count as silence. A recording with nothing louder is a
  // failure.
  size_t first = 0, last = in.size();
  while (first < in.size() && std::fabs(in[first]) < 0.01) ++first;
  while (last > first && std::fabs(in[last - 1]) < 0.01) --last;
  if (first >= last) return false;
  // Gives back up to 10 ms before and 50 ms after the speech, so that soft starts and fading ends
  // are not clipped: 220 and 1102 samples at 22050 Hz. Both are limited to the recording's bounds.
  first -= std::min<size_t>(first, static_cast<size_t>(0.01 * from));
  last = std::min(in.size(), last + static_cast<size_t>(0.05 * from));

  // A gentle low pass below the new Nyquist frequency, then linear interpolation.
  std::vector<double> smooth(in.begin() + static_cast<std::ptrdiff_t>(first), in.begin() + static_cast<std::ptrdiff_t>(last));
  // Going down in rate, frequencies above half the new rate would fold back as false tones, so
  // they are damped first. From 22050 to 16000 Hz the factor a is about 0.87; the second pass
  // steepens the effect. Going up needs no filter.
  if (rate < from) {
    const double a = 1 - std::exp(-2 * 3.14159265358979 * 0.45 * rate / from);
    for (int pass = 0; pass < 2; ++pass) {
      double y = 0;
      for (double& s : smooth) s = y += a * (s - y);
    }
  }
  const size_t n = static_cast<size_t>(smooth.size() * rate / from);
  std::vector<int16_t> pcm(n);
  for (size_t i = 0; i < n; ++i) {
    // Position of output sample i in the input. From 22050 to 16000 Hz, sample 1 lies at 1.378, so
    // it takes 62 % of input sample 1 and 38 % of sample 2. The index is capped at the last
    // sample, which has no right neighbour.
    const double at = i * from / rate;
    const size_t k = static_cast<size_t>(at);
    const double f = at - k, a = smooth[std::min(k, smooth.size() - 1)], b = smooth[std::min(k + 1, smooth.size() - 1)];
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(a + (b - a) * f, -1.0, 1.0) * 32767));
  }
  return wavwrite::write(out, pcm, rate);
}

}  // namespace

// The sound as the tool reads it back: names as the Schafkopf edition folds them, and every
// missing phrase the reader reports printed and counted.
class VoicegenSound final : public central::NoSound {
 public:
  // Raised by message and askyesno, and by main's own phrase check through a reference.
  int problems = 0;
  int gameid() override { return 6; }
  // Nobody is there to answer during a build, so the question is printed, counted as a problem and
  // answered with yes.
  bool askyesno(const std::string&, const std::string& text) override {
    message(text);
    return true;
  }
  void message(const std::string& text) override {
    std::fprintf(stderr, "voicegen: %s\n", sys::cp1252_to_utf8(text).c_str());
    ++problems;
  }
};

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: voicegen <voices.txt> <data folder> [espeak-ng]\n");
    return 2;
  }
  const std::string datafolder = argv[2];
  const std::string espeak = argc > 3 ? argv[3] : "espeak-ng";
  // Declared before its installation, so it is destroyed after it.
  VoicegenSound toolsound;
  const central::Installed<central::ISound> installed(toolsound);
  const Spec spec = readspec(argv[1]);
  const std::string sound = datafolder + "/sound";

  std::vector<Job> jobs;
  const std::string table = codestable(spec);
  // Puts the same table into any folder and returns the folder's path. As an argument to jobsfor
  // it runs first, so the folder exists before files are spoken into it.
  auto writetable = [&](int folder) {
    const std::string dir = sound + "/" + std::to_string(folder);
    if (!sys::make_dirs(dir) || !sys::write_file_atomic(dir + "/codes.txt", table)) die("cannot write " + dir);
    return dir;
  };
  for (const Voice& v : spec.voices) {
    const auto more = jobsfor(spec, v, writetable(v.folder));
    jobs.insert(jobs.end(), more.begin(), more.end());
  }
  for (const auto& [folder, from] : spec.tables) {
    if (std::none_of(spec.voices.begin(), spec.voices.end(), [&](const Voice& v) { return v.folder == from; }))
      die("table " + std::to_string(folder) + " uses folder " + std::to_string(from) + ", which has no voice");
    writetable(folder);
  }

  // next++ hands each index to exactly one worker, so the job list needs no lock while it stays
  // unchanged.
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex report;
  auto worker = [&](int index) {
    // Each worker has its own raw file, reused from job to job, so parallel recordings do not
    // overwrite one another.
    const std::string raw = sound + "/.voicegen" + std::to_string(index) + ".wav";
    for (size_t i = next++; i < jobs.size() && !failed; i = next++) {
      if (!runespeak(espeak, jobs[i], raw) || !finish(raw, jobs[i].file, spec.rate)) {
        std::lock_guard<std::mutex> lock(report);
        std::fprintf(stderr, "voicegen: cannot speak \"%s\" into %s\n", jobs[i].text.c_str(), jobs[i].file.c_str());
        // The other workers finish the job in hand and then stop taking new ones.
        failed = true;
      }
    }
    std::remove(raw.c_str());
  };
  // hardware_concurrency may return 0 when the number is unknown; the clamp still gives one
  // worker, and 16 cores give 8.
  const int workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  std::vector<std::thread> pool;
  for (int i = 0; i < workers; ++i) pool.emplace_back(worker, i);
  for (auto& t : pool) t.join();
  if (failed) return 1;

  // Read everything back the way the game does.
  sys::set_program_folder(datafolder + "/..");
  int& missing = toolsound.problems;
  // The reset comes before the reader is built, so whatever it reports through the installed sound
  // counts.
  missing = 0;  // only what the read-back finds
  central::TSCReader reader;
  for (const Voice& v : spec.voices)
    for (const auto& [name, spoken] : spec.phrases)
      if (!sys::file_exists(gtool::voicepathforvoice(name, v.folder))) {
        std::fprintf(stderr, "voicegen: phrase \"%s\" not found for voice %d\n", sys::cp1252_to_utf8(name).c_str(), v.folder);
        ++missing;
      }
  if (missing) return 1;
  // The first number is the files over all voices: 50 names in 2 voices print 100.
  std::printf("voicegen: %zu phrases in %zu voices\n", jobs.size(), spec.voices.size());
  return 0;
}
