#include "framework/kvxquality.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/korvex.h"

namespace korvex {

int32_t speedclass(int32_t probe) {
  if (probe >= 200) return 3;
  if (probe >= 120) return 2;
  if (probe >= 60) return 1;
  return 0;
}

int32_t classframes(int32_t cls) {
  switch (cls) {
    case 3: return 200;
    case 2: return 120;
    case 1: return 60;
    default: return 0;
  }
}

int32_t classmode(const tFullScreen& modes, int32_t cls) {
  static const TResEntry wanted[] = {{1280, 1024, 32}, {1024, 768, 32}, {800, 600, 32}, {800, 600, 16}, {640, 480, 16}};
  if (cls < 1 || cls > 3) return 0;
  // The highest class starts at 1280 x 1024, the middle one at 1024 x 768, the lowest at
  // 800 x 600; each goes down the list from there.
  for (size_t n = static_cast<size_t>(3 - cls); n < std::size(wanted); ++n)
    if (const int32_t mode = modes.findmode(wanted[n].width, wanted[n].height, wanted[n].bits)) return mode;
  return 0;
}

void adjustcounts(TQualityCounts& c, int32_t cls, int32_t& penalty) {
  if (c.l >= 40 || (cls >= 2 && c.l >= 28))
    c.j = 200;
  else if (cls >= 1 && c.l >= 16)
    c.j = 120;
  else if (cls >= 1)
    penalty = 8;
}

namespace {

bool over(int32_t count, int32_t threshold, int32_t penalty) { return count >= threshold - penalty; }

}  // namespace

bool plaincountread(const TQualityCounts& c, int32_t penalty) {
  return !over(c.j, 50, penalty) && !over(c.k, 80, penalty);
}

bool plain800read(const TQualityCounts& c, int32_t penalty) { return !over(c.j, 50, penalty); }

void choosequality(const TQualityCounts& c, int32_t penalty, bool auxbuffers, TKVXQuality& q) {
  const auto over = [penalty](int32_t count, int32_t threshold) { return korvex::over(count, threshold, penalty); };
  q.texturedetail = 2;
  q.detail3d = 2;
  q.effectsdetail = 1;
  q.softshadows = 0;
  if (over(c.j, 150)) {
    q.bits32 = q.effects = 1;
    q.softshadows = auxbuffers;
    q.resclass = 4;
    q.texturedetail = 3;
    q.detail3d = over(c.j, 180) ? 5 : 4;
    q.effectsdetail = 2;
  } else if (over(c.j, 100)) {
    q.bits32 = q.effects = 1;
    q.softshadows = auxbuffers;
    q.resclass = 3;
    q.texturedetail = over(c.j, 120) ? 3 : 2;
    if (over(c.j, 130)) {
      q.detail3d = 4;
      q.effectsdetail = 2;
    } else {
      q.detail3d = 3;
    }
  } else if (over(c.j, 50)) {
    q.bits32 = q.effects = 1;
    q.resclass = 2;
  } else {
    q.effects = 0;
    if (over(c.k, 160)) {
      q.bits32 = 1;
      q.resclass = 3;
      q.detail3d = 4;
    } else if (over(c.k, 80)) {
      q.bits32 = 1;
      q.resclass = 2;
      q.detail3d = 3;
    } else {
      q.bits32 = 0;
      if (!over(c.i, 90)) {
        q.resclass = 1;
        q.texturedetail = q.detail3d = over(c.i, 30) ? 2 : 1;
      } else {
        q.resclass = 2;
        q.detail3d = 4;
      }
    }
  }
}

int32_t choosefullmode(const tFullScreen& modes, const TKVXQuality& q, int32_t screenwidth, int32_t screenheight) {
  std::pair<int32_t, int32_t> size{640, 480};
  if (q.resclass == 4)
    size = {screenwidth, screenheight};
  else if (q.resclass == 3)
    size = {1024, 768};
  else if (q.resclass == 2)
    size = {800, 600};
  const int32_t bits = q.bits32 ? 32 : 16;
  std::vector<std::pair<int32_t, int32_t>> sizes{size};
  if (size.first > 1024) sizes.push_back({1024, 768});
  if (size.first > 800) sizes.push_back({800, 600});
  for (const auto& [w, h] : sizes)
    if (const int32_t mode = modes.findmode(w, h, bits)) return mode;
  if (bits == 32)
    if (const int32_t mode = modes.findmode(sizes.back().first, sizes.back().second, 16)) return mode;
  return modes.findmode(640, 480, 16);
}

std::string qualityreport(const TKVXQuality& q) {
  const std::string lf = "\n\r";
  return "640x480x16:" + std::to_string(q.counts.i) + lf + "800x600x32(shadow):" + std::to_string(q.counts.j) + lf +
         "800x600x32:" + std::to_string(q.counts.k) + lf + "800x600x32(shadowHIGH):" + std::to_string(q.counts.l) + lf +
         "Speedclass:" + std::to_string(q.speedclass) + " (" + std::to_string(q.probe) + ")";
}

TGraphicsPreset qualitypreset(const TKVXQuality& q, int32_t mode, bool auxbuffers) {
  TGraphicsPreset p;
  if (mode <= 0) return p;  // windowed: nothing else changes
  p.fullscreen = true;
  p.fullmode = mode;
  p.effectboxes = true;
  if (q.effects) {
    p.shadows = p.reflections = true;
    p.softshadows = q.softshadows && auxbuffers;
  }
  p.texturedetail = 2;  // the chosen texture detail is not kept: 2 suits every machine
  p.detail3d = q.detail3d;
  p.effectsdetail = q.effectsdetail;
  return p;
}

void plainpreset(TGraphicsPreset& p) {
  p.shadows = p.reflections = p.softshadows = false;
  p.detail3d = std::min(p.detail3d, 3);
}

bool windowedpreset(char sw, int32_t screenwidth, TGraphicsPreset& out, TKVXQuality& q) {
  if (sw != '2' && sw != '3') return false;
  out = TGraphicsPreset{};
  out.windowsize = screenwidth < 800 ? 1 : 3;
  if (sw == '3') {
    q.effects = 0;
    q.texturedetail = 2;
    q.detail3d = 3;
    q.effectsdetail = 1;
    out.effectboxes = true;
    out.texturedetail = 2;
    out.detail3d = 3;
    out.effectsdetail = 1;
  }
  return true;
}

namespace {

// Frames of one scene, counted for one second and a millisecond.
int32_t measure(TQualityBench& bench, int32_t kind) { return bench.frames(kind, 1001); }

}  // namespace

void qualitytest(TKVXApplication& app, TQualityBench& bench, bool report) {
  TKVXQuality& q = app.quality;
  q = TKVXQuality{};
  app.firstruncheck = 1;  // the frame rate is checked again two seconds into the run
  app.hook(kHookTestWindow, kHookTestWindow);
  bench.open();
  app.hook(kHookTestWindow, kHookTestWindow);

  // The probe: how fast the shadow scene draws at 800 x 600.
  bool probed = false;
  if (!app.depthtoolow && bench.prepare(800, 600)) {
    bench.idle(200);
    bench.warmup();
    q.probe = measure(bench, 2);
    q.speedclass = speedclass(q.probe);
    probed = true;
  }

  TQualityCounts& c = q.counts;
  int32_t penalty = 0;
  const int32_t mode = classmode(app.fullscr, q.speedclass);
  if (mode != 0) c.j = classframes(q.speedclass);
  if (!app.depthtoolow && (q.speedclass == 0 || mode == 0)) {
    c = TQualityCounts{};
    if (probed) {
      // The probe was the shadow scene at 800 x 600 for the same time: its count is that
      // scene's, and the test goes on at that size.
      app.hook(kHookTestWindow, kHookTestWindow);
      c.j = q.probe;
      if (c.j > 1) c.l = measure(bench, 3);
    }
    adjustcounts(c, q.speedclass, penalty);
    // The plain scene at 800 x 600 decides only the looks without effects, which the
    // shadow scene's count (lifted by the heavy one) rules out on most machines.
    if (probed && (report || plain800read(c, penalty))) c.k = measure(bench, 1);
    // The plain scene at 640 x 480 decides only the slowest looks: it is measured where the
    // settings read it (and for the report), a second and more of the first start saved
    // everywhere else.
    if ((report || plaincountread(c, penalty)) && bench.prepare(640, 480)) {
      app.hook(kHookTestWindow, kHookTestWindow);
      bench.idle(200);
      c.i = measure(bench, 1);
    }
  }
  if (c.i <= 1 && c.j > 1 && c.k > 1) c.i = c.j + c.k + c.l;

  app.hook(kHookTestOver, kHookTestOver);
  if (!app.depthtoolow) {
    bench.restore();
    if (report) app.messagebox(qualityreport(q), "", mb_ok);
  }

  const bool aux = bench.auxbuffers();
  choosequality(c, penalty, aux, q);
  const int32_t full = choosefullmode(app.fullscr, q, bench.screenwidth(), bench.screenheight());
  TGraphicsPreset preset = qualitypreset(q, full, aux);
  if (app.plaineffects) plainpreset(preset);
  app.setgraphicspreset(preset);
  app.applyoptions(0);
}

}  // namespace korvex
