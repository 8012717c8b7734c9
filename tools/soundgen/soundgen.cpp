// Synthesises the event sounds of the game into the sound folder:
//   soundgen <sound folder>
// Dialog clicks ("up", "down", "over"), cards laid, selected and drawn ("_leg", "_sel",
// "_zieh", "_x", with numbered variants the player chooses among at random), chips and other
// pieces laid ("_cleg", "_eleg"), a knock ("poch") and applause ("applaus", "applaushigh").
// Everything comes from sine tones and filtered noise with a fixed seed, so every build
// writes the same files.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/sys/files.h"
#include "tools/wavwrite.h"

namespace {

constexpr double rate = 22050.0;
constexpr double pi = 3.14159265358979323846;

using Wave = std::vector<double>;

std::mt19937 rng(19);

double noise() { return std::uniform_real_distribution<double>(-1.0, 1.0)(rng); }
double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }

Wave silence(double seconds) { return Wave(static_cast<size_t>(seconds * rate), 0.0); }

// Band-pass biquad with 0 dB peak; the centre may move from sample to sample.
struct Bandpass {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double run(double x, double centre, double q) {
    const double w = 2 * pi * centre / rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

struct Lowpass {
  double y = 0;
  double run(double x, double cutoff) {
    const double a = 1 - std::exp(-2 * pi * cutoff / rate);
    y += a * (x - y);
    return y;
  }
};

// Adds `part` into `into` from `at` seconds on.
void mix(Wave& into, const Wave& part, double at, double gain = 1.0) {
  const size_t from = static_cast<size_t>(at * rate);
  if (into.size() < from + part.size()) into.resize(from + part.size(), 0.0);
  for (size_t i = 0; i < part.size(); ++i) into[from + i] += gain * part[i];
}

Wave render(double seconds, const std::function<double(double t)>& f) {
  Wave w = silence(seconds);
  for (size_t i = 0; i < w.size(); ++i) w[i] = f(static_cast<double>(i) / rate);
  return w;
}

double attack(double t, double rise) { return t < rise ? t / rise : 1.0; }

// A tone gliding from f0 to f1 with a quick decay: the dialog clicks.
Wave blip(double seconds, double f0, double f1, double decay, double amp) {
  double phase = 0;
  return render(seconds, [=](double t) mutable {
    const double f = f0 + (f1 - f0) * t / seconds;
    phase += 2 * pi * f / rate;
    return amp * attack(t, 0.002) * std::exp(-t / decay) * (std::sin(phase) + 0.25 * std::sin(2 * phase));
  });
}

// A card slapped on the cloth: a band of noise and a low thump.
Wave slap(double centre, double decay, double thump, double seconds) {
  Bandpass bp;
  return render(seconds, [=](double t) mutable {
    const double body = bp.run(noise(), centre, 0.8) * std::exp(-t / decay);
    const double low = 0.35 * std::sin(2 * pi * thump * t) * std::exp(-t / 0.03);
    return attack(t, 0.001) * (1.6 * body + low);
  });
}

// A card pulled across the table: noise whose band rises while it swells and fades.
Wave swish(double from, double to, double seconds) {
  Bandpass bp;
  return render(seconds, [=](double t) mutable {
    const double s = std::sin(pi * t / seconds);
    return 1.2 * s * s * bp.run(noise(), from + (to - from) * t / seconds, 1.2);
  });
}

Wave tick() {
  Bandpass bp;
  return render(0.04, [&](double t) {
    return 0.9 * bp.run(noise(), 5000, 1.0) * std::exp(-t / 0.004) + 0.15 * std::sin(2 * pi * 3200 * t) * std::exp(-t / 0.01);
  });
}

Wave knock(double f) {
  Lowpass lp;
  return render(0.25, [&](double t) {
    const double tone = std::sin(2 * pi * f * t) + 0.4 * std::sin(2 * pi * 2.03 * f * t);
    return attack(t, 0.001) * (0.6 * tone * std::exp(-t / 0.045) + 2.5 * lp.run(noise(), 900) * std::exp(-t / 0.01));
  });
}

Wave clink(double f) {
  return render(0.12, [&](double t) {
    const double ring = std::sin(2 * pi * f * t) + 0.6 * std::sin(2 * pi * 1.48 * f * t) + 0.4 * std::sin(2 * pi * 2.1 * f * t);
    return attack(t, 0.0005) * (0.35 * ring * std::exp(-t / 0.025) + 0.3 * noise() * std::exp(-t / 0.002));
  });
}

// Applause: single claps (short bursts of band noise) at random, more of them in the
// middle, over a soft murmur.
Wave applause(double seconds, double clapspersecond, uint32_t seed) {
  rng.seed(seed);
  Wave w = silence(seconds);
  auto density = [&](double t) { return std::min({1.0, t / 0.3, (seconds - t) / 1.0}); };
  double t = 0;
  while (t < seconds) {
    t += -std::log(1 - uniform(0, 0.999)) / clapspersecond;
    if (t >= seconds || uniform(0, 1) > density(t)) continue;
    Bandpass bp;
    const double centre = uniform(900, 2300), amp = uniform(0.4, 1.0);
    const Wave clap = render(0.03, [&](double s) { return amp * bp.run(noise(), centre, 1.5) * std::exp(-s / 0.006); });
    mix(w, clap, t);
  }
  Lowpass lp;
  for (size_t i = 0; i < w.size(); ++i) {
    const double s = static_cast<double>(i) / rate;
    w[i] += 0.15 * std::max(0.0, density(s)) * lp.run(noise(), 1500);
  }
  w.resize(static_cast<size_t>(seconds * rate));
  return w;
}

bool save(const std::string& folder, const std::string& name, Wave w, double peak) {
  double top = 1e-9;
  for (double s : w) top = std::max(top, std::fabs(s));
  std::vector<int16_t> pcm(w.size());
  for (size_t i = 0; i < w.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(w[i] / top * peak * 32767));
  const bool ok = wavwrite::write(folder + "/" + name + ".wav", pcm, static_cast<uint32_t>(rate));
  if (!ok) std::fprintf(stderr, "soundgen: cannot write %s/%s.wav\n", folder.c_str(), name.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen <sound folder>\n");
    return 2;
  }
  const std::string out = argv[1];
  if (!sys::make_dirs(out)) {
    std::fprintf(stderr, "soundgen: cannot make %s\n", out.c_str());
    return 1;
  }
  bool ok = true;
  ok &= save(out, "up", blip(0.06, 900, 1500, 0.02, 1.0), 0.5);
  ok &= save(out, "down", blip(0.07, 1300, 700, 0.022, 1.0), 0.5);
  ok &= save(out, "over", blip(0.025, 2400, 2600, 0.006, 1.0), 0.2);
  ok &= save(out, "_leg", slap(1800, 0.018, 140, 0.15), 0.7);
  ok &= save(out, "_leg2", slap(1500, 0.022, 120, 0.15), 0.7);
  ok &= save(out, "_leg3", slap(2200, 0.015, 160, 0.15), 0.65);
  ok &= save(out, "_sel", tick(), 0.4);
  ok &= save(out, "_zieh", swish(900, 2600, 0.22), 0.45);
  ok &= save(out, "_zieh2", swish(1100, 3000, 0.19), 0.45);
  ok &= save(out, "_x", knock(220), 0.45);
  ok &= save(out, "_eleg", slap(900, 0.03, 110, 0.2), 0.6);
  Wave chips;
  mix(chips, clink(2900), 0);
  mix(chips, clink(3150), 0.05, 0.7);
  ok &= save(out, "_cleg", chips, 0.55);
  Wave knocks;
  mix(knocks, knock(170), 0);
  mix(knocks, knock(165), 0.18, 0.9);
  ok &= save(out, "poch", knocks, 0.8);
  ok &= save(out, "applaus", applause(3.0, 40, 7), 0.8);
  ok &= save(out, "applaushigh", applause(4.5, 95, 8), 0.9);
  return ok ? 0 : 1;
}
