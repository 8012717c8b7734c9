// Speaks a tutorial script's narration into one sound track and writes the script the program
// reads, with a sound-track step before every spoken text:
//   narrgen <script (UTF-8)> <script out (cp1252)> <track out (.wav)> <cache folder>
//           <espeak-ng> <voice> <words per minute> <pitch>
// Each text is spoken once by espeak-ng and kept in the cache folder under a name made from
// the voice and the text, so a build speaks again only what changed. The recordings are put
// one after the other with pauses long enough that each text's range in per mille of the
// track's length starts and ends in silence.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/narration.h"
#include "core/soundout.h"
#include "core/tutorialscript.h"
#include "platform/sys/files.h"
#include "platform/sys/text.h"
#include "tools/spawn.h"
#include "tools/wavwrite.h"

namespace {

[[noreturn]] void die(const std::string& why) {
  std::fprintf(stderr, "narrgen: %s\n", why.c_str());
  std::exit(1);
}

std::string hashname(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  for (const unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  char buf[24];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

struct Recording {
  std::vector<int16_t> pcm;
  uint32_t rate = 0;
};

// A recording with the silence around it cut off (a few milliseconds kept).
Recording readrecording(const std::string& path) {
  soundout::WaveFile wave;
  if (!wave.open(path) || wave.format().bits != 16 || wave.format().channels != 1) die(path + ": no 16-bit mono wave");
  std::vector<uint8_t> bytes(wave.datasize());
  if (wave.read(bytes.data(), wave.datasize()) != wave.datasize()) die(path + ": ends early");
  Recording r;
  r.rate = wave.format().rate;
  std::vector<int16_t> all(bytes.size() / 2);
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  size_t first = 0, last = all.size();
  while (first < last && std::abs(all[first]) < 300) ++first;
  while (last > first && std::abs(all[last - 1]) < 300) --last;
  if (first >= last) die(path + ": silent");
  const size_t keep = r.rate / 50;
  first -= std::min(first, keep);
  last = std::min(all.size(), last + keep);
  r.pcm.assign(all.begin() + std::ptrdiff_t(first), all.begin() + std::ptrdiff_t(last));
  return r;
}

struct Voice {
  std::string program, name, speed, pitch;
};

Recording speak(const Voice& v, const std::string& text, const std::string& cache) {
  const std::string file = cache + "/" + hashname(v.name + "|" + v.speed + "|" + v.pitch + "|" + text) + ".wav";
  if (!sys::file_exists(file)) {
    const std::string part = file + ".part";
    if (!toolspawn::run({v.program, "-b", "1", "-v", v.name, "-s", v.speed, "-p", v.pitch, "-w", part, text}))
      die("espeak-ng failed on \"" + text + "\"");
    if (std::rename(part.c_str(), file.c_str()) != 0) die("cannot keep " + file);
  }
  return readrecording(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 9) {
    std::fprintf(stderr,
                 "usage: narrgen <script> <script out> <track out> <cache folder> <espeak-ng> <voice> <wpm> "
                 "<pitch>\n");
    return 2;
  }
  const std::string source = argv[1], scriptout = argv[2], trackout = argv[3], cache = argv[4];
  const Voice voice{argv[5], argv[6], argv[7], argv[8]};
  const auto bytes = sys::read_file(source);
  if (!bytes) die(source + ": cannot be read");
  tutorial::TScript script;
  std::string error;
  if (!tutorial::readscript(*bytes, script, error)) die(source + ": " + error);
  if (!sys::make_dirs(cache)) die("cannot make " + cache);

  std::vector<Recording> recordings;
  std::vector<double> seconds;
  for (const tutorial::TTutAbschnitt& st : script.steps) {
    if (!tutorial::isnarrated(st)) continue;
    recordings.push_back(speak(voice, tutorial::speakable(st), cache));
    if (recordings.back().rate != recordings.front().rate) die("the recordings differ in their rate");
    seconds.push_back(double(recordings.back().pcm.size()) / recordings.back().rate);
  }
  if (recordings.empty()) die(source + ": nothing to say");
  tutorial::TTrackLayout layout;
  if (!tutorial::layouttrack(seconds, 0.9, layout)) die(source + ": too many texts for one track");

  const uint32_t rate = recordings.front().rate;
  std::vector<int16_t> track(size_t(std::ceil(layout.length * rate)) + 1, 0);
  for (size_t i = 0; i < recordings.size(); ++i) {
    const size_t at = size_t(std::llround(layout.starts[i] * rate));
    for (size_t k = 0; k < recordings[i].pcm.size() && at + k < track.size(); ++k) track[at + k] = recordings[i].pcm[k];
  }
  if (!wavwrite::write(trackout, track, rate)) die("cannot write " + trackout);

  tutorial::TScript narrated;
  if (!tutorial::narratedscript(script, layout, narrated, error)) die(source + ": " + error);
  const std::string text = sys::utf8_to_cp1252(tutorial::writescript(narrated));
  tutorial::TScript back;
  if (!tutorial::readscript(text, back, error) || back.count() != narrated.count()) die("the written script reads back differently");
  if (!sys::write_file_atomic(scriptout, text)) die("cannot write " + scriptout);
  std::printf("narrgen: %s: %zu texts, %.0f s, pauses of %.1f s\n", source.c_str(), recordings.size(), layout.length,
              layout.pause);
  return 0;
}
