// Composes and synthesises the background music into wave files, which the build encodes
// to Ogg Vorbis for the music folder:
//   musicgen <folder>      writes <folder>/11.wav and <folder>/12.wav
// "11" is a slow Ländler in D major, a plucked zither over a soft bass and chords; "12" a
// quiet evening tune in F major, a flute-like melody over electric-piano arpeggios. Both
// are written to loop: they start softly and end ringing out on the tonic. Everything is
// computed from the notes below with a fixed seed, so every build writes the same files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/sys/files.h"
#include "tools/wavwrite.h"

namespace {

constexpr double rate = 32000.0;
constexpr double pi = 3.14159265358979323846;

double hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

struct Stereo {
  std::vector<double> l, r;
  explicit Stereo(double seconds) : l(static_cast<size_t>(seconds * rate)), r(l.size()) {}
  size_t size() const { return l.size(); }
  // Adds a mono voice at `at` seconds, placed by pan -1 (left) .. 1 (right).
  void add(const std::vector<double>& voice, double at, double gain, double pan) {
    const size_t from = static_cast<size_t>(at * rate);
    const double gl = gain * std::cos((pan + 1) * pi / 4), gr = gain * std::sin((pan + 1) * pi / 4);
    for (size_t i = 0; i < voice.size() && from + i < l.size(); ++i) {
      l[from + i] += voice[i] * gl;
      r[from + i] += voice[i] * gr;
    }
  }
};

std::vector<double> buffer(double seconds) { return std::vector<double>(static_cast<size_t>(seconds * rate)); }

// A voice of `seconds`, each sample taken from `sample(t)` with t in seconds (in order, so
// `sample` may keep state from one sample to the next).
template <typename F>
std::vector<double> voice(double seconds, F sample) {
  std::vector<double> out = buffer(seconds);
  for (size_t i = 0; i < out.size(); ++i) out[i] = sample(i / rate);
  return out;
}

// A plucked string: harmonics that die away the faster the higher they are, with a soft
// attack so that nothing clicks.
std::vector<double> pluck(int midi, double seconds, double brightness) {
  std::vector<double> out = buffer(seconds);
  const double f = hz(midi);
  for (int k = 1; k <= 10; ++k) {
    const double fk = f * k * (1 + 0.0004 * k * k);  // a little stiffness
    if (fk > rate / 2.2) break;
    const double amp = std::pow(brightness, k - 1) / k;
    const double decay = 1.6 + 0.9 * k;
    for (size_t i = 0; i < out.size(); ++i) {
      const double t = i / rate;
      out[i] += amp * std::sin(2 * pi * fk * t) * std::exp(-decay * t);
    }
  }
  const size_t attack = static_cast<size_t>(0.004 * rate), release = static_cast<size_t>(0.05 * rate);
  for (size_t i = 0; i < out.size(); ++i) {
    double g = 1.0;
    if (i < attack) g = static_cast<double>(i) / attack;
    if (i + release > out.size()) g *= static_cast<double>(out.size() - i) / release;
    out[i] *= g;
  }
  return out;
}

// An electric piano: a sine whose frequency modulation fades quickly, leaving a soft bell.
std::vector<double> epiano(int midi, double seconds) {
  const double f = hz(midi);
  return voice(seconds, [&](double t) {
    const double index = 1.6 * std::exp(-6.0 * t);
    const double env = std::min(1.0, t / 0.003) * std::exp(-1.3 * t) * std::min(1.0, (seconds - t) / 0.08);
    return env * std::sin(2 * pi * f * t + index * std::sin(2 * pi * f * t));
  });
}

// A breathy flute: sine with a touch of its octave, slow attack, gentle vibrato.
std::vector<double> flute(int midi, double seconds, std::mt19937& rng) {
  const double f = hz(midi);
  std::uniform_real_distribution<double> noise(-1.0, 1.0);
  double breath = 0, phase = 0;
  return voice(seconds + 0.25, [&](double t) {
    const double vib = 1 + 0.004 * std::sin(2 * pi * 5.0 * t) * std::min(1.0, t / 0.6);
    phase += 2 * pi * f * vib / rate;
    breath += 0.05 * (noise(rng) - breath);
    double env = std::min(1.0, t / 0.12);
    if (t > seconds) env *= std::max(0.0, 1 - (t - seconds) / 0.25);
    return env * (std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.15 * breath);
  });
}

// A round bass: sine and a little third harmonic, fading out over the note.
std::vector<double> bass(int midi, double seconds) {
  const double f = hz(midi);
  return voice(seconds, [&](double t) {
    const double env = std::min(1.0, t / 0.01) * std::exp(-1.8 * t) * std::min(1.0, (seconds - t) / 0.06);
    return env * (std::sin(2 * pi * f * t) + 0.12 * std::sin(6 * pi * f * t));
  });
}

// A warm pad under a whole bar: slow swell, detuned sines.
std::vector<double> pad(const std::vector<int>& chord, double seconds) {
  std::vector<double> out = buffer(seconds + 0.4);
  for (int midi : chord) {
    const double f = hz(midi);
    for (size_t i = 0; i < out.size(); ++i) {
      const double t = i / rate;
      double env = std::min(1.0, t / 0.7);
      if (t > seconds) env *= std::max(0.0, 1 - (t - seconds) / 0.4);
      out[i] += env * 0.5 * (std::sin(2 * pi * f * 0.998 * t) + std::sin(2 * pi * f * 1.002 * t));
    }
  }
  return out;
}

// A small room: four damped combs and two all-passes per side, mixed under the dry sound.
void reverb(Stereo& s, double wet) {
  struct Comb {
    std::vector<double> line;
    size_t at = 0;
    double store = 0;
    double run(double x) {
      const double y = line[at];
      store = y * 0.75 + store * 0.25;
      line[at] = x + store * 0.78;
      at = (at + 1) % line.size();
      return y;
    }
  };
  struct Allpass {
    std::vector<double> line;
    size_t at = 0;
    double run(double x) {
      const double b = line[at];
      line[at] = x + b * 0.5;
      at = (at + 1) % line.size();
      return b - x;
    }
  };
  const auto side = [wet](std::vector<double>& ch, int spread) {
    std::vector<Comb> combs;
    for (int len : {1116, 1188, 1277, 1356}) combs.push_back(Comb{std::vector<double>(len + spread), 0, 0});
    std::vector<Allpass> passes;
    for (int len : {556, 441}) passes.push_back(Allpass{std::vector<double>(len + spread), 0});
    for (double& x : ch) {
      double y = 0;
      for (Comb& c : combs) y += c.run(x * 0.25);
      for (Allpass& a : passes) y = a.run(y);
      x = x + wet * y;
    }
  };
  side(s.l, 0);
  side(s.r, 23);
}

// Peak at -3 dB, a short fade in, and the last `tail` seconds fading to silence.
void master(Stereo& s, double tail) {
  double peak = 1e-9;
  for (size_t i = 0; i < s.size(); ++i) peak = std::max({peak, std::abs(s.l[i]), std::abs(s.r[i])});
  const double gain = 0.707 / peak;
  const size_t fadein = static_cast<size_t>(0.02 * rate), fadeout = static_cast<size_t>(tail * rate);
  for (size_t i = 0; i < s.size(); ++i) {
    double g = gain;
    if (i < fadein) g *= static_cast<double>(i) / fadein;
    if (i + fadeout > s.size()) g *= static_cast<double>(s.size() - i) / fadeout;
    s.l[i] *= g;
    s.r[i] *= g;
  }
}

bool writewave(const std::string& path, const Stereo& s) {
  std::vector<int16_t> samples(2 * s.size());
  const auto sample = [](double v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767)); };
  for (size_t i = 0; i < s.size(); ++i) {
    samples[2 * i] = sample(s.l[i]);
    samples[2 * i + 1] = sample(s.r[i]);
  }
  return wavwrite::write(path, samples, static_cast<uint32_t>(rate), 2);
}

struct Note {
  int midi;  // 0: a rest
  double beats;
};

// "11": Ländler in D major, 3/4.
Stereo laendler() {
  const double beat = 60.0 / 84;
  const int D = 62, A = 57, G = 55;
  // Chord roots by bar (16 bars and a closing one), with the chord tones above them.
  const std::vector<int> roots = {D, D, A, A, A, A, D, D, D, D, G, G, D, A, A, D, D};
  const auto chord = [&](int root) {
    const bool seventh = root == A;
    return std::vector<int>{root, root + 4, root + 7 + (seventh ? 3 : 0)};
  };
  const std::vector<std::vector<Note>> tune = {
      {{69, 1}, {74, 1}, {78, 1}}, {{81, 2}, {78, 1}},          {{76, 1}, {79, 1}, {76, 1}},
      {{73, 2}, {69, 1}},          {{67, 1}, {69, 1}, {73, 1}}, {{76, 1}, {79, 1}, {76, 1}},
      {{78, 1}, {76, 1}, {74, 1}}, {{74, 2}, {69, 1}},          {{74, 1}, {78, 1}, {81, 1}},
      {{81, 1}, {79, 1}, {78, 1}}, {{79, 2}, {71, 1}},          {{74, 1}, {79, 1}, {83, 1}},
      {{81, 1}, {78, 1}, {74, 1}}, {{76, 1}, {73, 1}, {69, 1}}, {{67, 1}, {76, 1}, {73, 1}},
      {{74, 3}},                   {{0, 3}},
  };
  const double bar = 3 * beat;
  Stereo s((roots.size() - 1) * bar + 2.6);
  for (size_t b = 0; b < roots.size(); ++b) {
    const double at = b * bar;
    const bool closing = b + 1 == roots.size();
    const int root = roots[b];
    // Oom: the root, every other bar its fifth; pah-pah: the chord, softly plucked.
    int low = (b % 2 == 1 && !closing) ? root - 17 : root - 24;
    while (low < 38) low += 12;
    s.add(bass(low, closing ? 3.0 : beat * 1.1), at, 0.55, 0.0);
    const std::vector<int> c = chord(root);
    for (int k = 1; k <= 2 && !closing; ++k)
      for (size_t n = 0; n < c.size(); ++n)
        s.add(pluck(c[n], beat * 0.9, 0.35), at + k * beat + 0.012 * n, 0.16, -0.45);
    if (closing)
      for (size_t n = 0; n < c.size(); ++n) s.add(pluck(c[n], 3.0, 0.4), at + 0.03 * n, 0.2, -0.3);
    double t = at;
    for (const Note& n : tune[b]) {
      if (n.midi) s.add(pluck(n.midi, n.beats * beat + 0.6, 0.55), t, 0.42, 0.35);
      t += n.beats * beat;
    }
  }
  reverb(s, 0.22);
  master(s, 1.5);
  return s;
}

// "12": an evening tune in F major, 4/4.
Stereo eveningtune() {
  const double beat = 60.0 / 66;
  std::mt19937 rng(12);
  // The chords by bar: root position triads given by their notes.
  const std::vector<std::vector<int>> chords = {
      {53, 57, 60}, {50, 53, 57}, {46, 50, 53}, {48, 52, 55}, {53, 57, 60},
      {57, 60, 64}, {46, 50, 53}, {48, 52, 58}, {53, 57, 60}, {53, 57, 60},
  };
  const std::vector<std::vector<Note>> tune = {
      {{72, 2}, {69, 1}, {72, 1}}, {{74, 3}, {77, 1}}, {{74, 2}, {72, 1}, {70, 1}}, {{72, 2}, {67, 2}},
      {{69, 2}, {72, 1}, {77, 1}}, {{76, 3}, {72, 1}}, {{74, 2}, {77, 1}, {74, 1}}, {{72, 2}, {70, 1}, {67, 1}},
      {{69, 4}},                   {{0, 4}},
  };
  const double bar = 4 * beat;
  Stereo s((chords.size() - 1) * bar + 2.8);
  for (size_t b = 0; b < chords.size(); ++b) {
    const double at = b * bar;
    const bool closing = b + 1 == chords.size();
    const std::vector<int>& c = chords[b];
    s.add(bass(c[0] - 12, closing ? 3.5 : 2 * beat), at, 0.5, 0.0);
    if (!closing) s.add(bass(c[0] - 12 + 7, 2 * beat), at + 2 * beat, 0.35, 0.0);
    s.add(pad(c, closing ? bar * 0.6 : bar), at, 0.06, 0.0);
    // Arpeggio in eighths: root, fifth, octave, tenth, and down again.
    const int pattern[8] = {c[0], c[2], c[0] + 12, c[1] + 12, c[2] + 12, c[1] + 12, c[0] + 12, c[2]};
    const int steps = closing ? 1 : 8;
    for (int k = 0; k < steps; ++k)
      s.add(epiano(pattern[k], closing ? 3.0 : beat * 1.2), at + k * beat / 2, k == 0 ? 0.24 : 0.17,
            -0.5 + 0.12 * k);
    double t = at;
    for (const Note& n : tune[b]) {
      if (n.midi) s.add(flute(n.midi, n.beats * beat * 0.95, rng), t, 0.3, 0.3);
      t += n.beats * beat;
    }
  }
  reverb(s, 0.3);
  master(s, 1.5);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: musicgen <folder>\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  sys::make_dirs(folder);
  if (!writewave(folder + "11.wav", laendler()) || !writewave(folder + "12.wav", eveningtune())) {
    std::fprintf(stderr, "musicgen: cannot write into %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
