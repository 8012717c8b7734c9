/*
 * Owns the single state record of the framework and works out values for timing, aspect and window
 * size. The frame rate builds up in steps: samplestep fills the ring and sums it into the rate,
 * and secondstep blends that rate with its history. For the aspect, classifyaspect picks a class,
 * setaspect turns it into option flags, and borderoffsets and projectionaspect read those flags,
 * so the flags must be set first. The sizing functions only compute numbers and leave moving or
 * resizing the window to the caller.
 */
#include "framework/kvxlife.h"
#include "framework/kvxoptions.h"
#include "framework/kvxround.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/sys/errors.h"

namespace korvex {

namespace {

TKVXState kvxstate;

}  // namespace

TKVXState& kvx() { return kvxstate; }

// Assigns over the record in place, so references obtained from kvx() earlier still point to the
// live record.
void reset_for_test() { kvx() = TKVXState{}; }

void updateramps(std::array<TKVXRamp, kRampCount>& ramps, int64_t now) {
  for (TKVXRamp& r : ramps) {
    if (r.mode == 0) continue;
    // A ramp without a positive duration counts as finished at once, which also avoids a division
    // by zero.
    double t = r.duration > 0 ? static_cast<double>(now - r.start) / r.duration : 1.0;
    t = std::min(t, 1.0);
    if (t > 0.99999) {
      r.mode = 0;  // finished: the value stays where it was
      continue;
    }
    // With start 1000, duration 400 and now 1100, t is 0.25: mode 1 gives 0.25, any other running
    // mode 0.75.
    r.value = static_cast<float>(r.mode == 1 ? t : 1.0 - t);
  }
}

void secondstep(TKVXInfo& info) {
  if (info.totalframes >= 10001) info.totalframes = 0;
  // Blended before the history shifts, so h1 to h3 are still the rates of the three previous
  // calls. The shift runs from the oldest to the newest; the other way round would copy one rate
  // into all three.
  info.weighted = 0.4f * info.rate + 0.3f * info.h1 + 0.2f * info.h2 + 0.1f * info.h3;
  info.h3 = info.h2;
  info.h2 = info.h1;
  info.h1 = info.rate;
}

float samplestep(TKVXInfo& info, int frames, double elapsedms) {
  info.constant = 10;
  info.ringindex += 1;
  // The index stays within 1..5 and starts at 1 from the initial 0; the array access subtracts
  // one.
  if (info.ringindex >= 6 || info.ringindex < 1) info.ringindex = 1;
  // Scaled to 200 ms, so a late sample still compares: 12 frames in 240 ms count as 10.
  const float fps = elapsedms > 0 ? static_cast<float>(frames / (elapsedms / 200.0)) : 0.0f;
  float& slot = info.ring[info.ringindex - 1];
  // The slot still holds the sample of five steps ago; an empty one counts as a change.
  const bool jump = slot > 0.0f ? (fps / slot < 0.7f || fps / slot > 1.3f) : fps > 0.0f;
  // Lets the rate follow a jump at once: falling from 12 to 6 frames per sample gives 30 right
  // away instead of after five samples.
  if (jump) info.ring.fill(fps);
  slot = fps;
  info.rate = 0.0f;
  for (float f : info.ring) info.rate += f;
  return fps;
}

namespace {

// Calls f(current, saved) for every field of the measured rate.
template <class F>
void ratefields(TKVXInfo& i, F f) {
  // One list serves both directions, so a field added here is both saved and restored. The
  // weighted rate is left out; secondstep derives it again.
  f(i.rate, i.savedrate);
  f(i.ring, i.savedring);
  f(i.ringindex, i.savedringindex);
  f(i.h1, i.savedh1);
  f(i.h2, i.savedh2);
  f(i.h3, i.savedh3);
}

}  // namespace

void saverate(TKVXInfo& info) {
  ratefields(info, [](auto& current, auto& saved) { saved = current; });
}

void restorerate(TKVXInfo& info) {
  ratefields(info, [](auto& current, auto& saved) { current = saved; });
}

std::string ratetext(float rate) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(rate));
  return buf;
}

std::string fpslabel(const TKVXInfo& info) { return "FPS " + ratetext(info.rate) + " " + info.texts[1]; }

const TResEntry& TResObject::entry(int index) const {
  sys::checkrange(index, 1, count, "window size");
  return entries[static_cast<size_t>(index)];
}

TResObject windowsizes() {
  static const int sizes[27][2] = {
      {640, 480},   {720, 540},   {720, 576},   {800, 600},   {900, 675},   {960, 600},  {1024, 576},
      {1024, 600},  {1024, 768},  {1024, 800},  {1152, 720},  {1152, 864},  {1200, 900}, {1280, 720},
      {1280, 768},  {1280, 800},  {1280, 960},  {1280, 1024}, {1366, 768},  {1440, 900}, {1440, 1080},
      {1600, 900},  {1600, 1000}, {1680, 1050}, {1600, 1200}, {1920, 1080}, {1920, 1200},
  };
  TResObject r;
  // Keeps list positions equal to the 1-based index that entry() checks.
  r.entries.push_back({});  // entry 0 is not used
  for (const auto& s : sizes) r.entries.push_back({s[0], s[1], 0});
  r.count = 27;
  return r;
}

// Zero or negative sizes are raised to 1 before dividing. The nearest class wins: 1366 x 768 gives
// 0.562 and becomes 16:9, 1280 x 1024 gives 0.8 and becomes 5:4.
TAspectClass classifyaspect(int width, int height) {
  const double w = std::max(width, 1), h = std::max(height, 1);
  const double r = h / w;
  const double d43 = std::fabs(r - 0.75), d169 = std::fabs(r - 0.5625), dw = std::fabs(r - 0.5859375),
               d1610 = std::fabs(r - 0.625), d54 = std::fabs(r - 0.8);
  const auto freeclamped = [&] { return TAspectClass{Aspect::Free, std::clamp(w / h, 1.25, 2.0)}; };
  if (dw > 0.06 && d1610 > 0.06 && d169 > 0.06 && d43 > 0.06) return freeclamped();
  // Nearest to 1024 x 600, the window keeps its exact ratio: 1280 x 768 gives 0.6 and stays free
  // at 1.667.
  if (dw < d1610 && dw < d169) return {Aspect::Free, w / h};
  if (d54 < d1610 && d54 < d43 && d54 < d169) return {Aspect::A54, 1.25};
  if (d43 < d1610 && d43 < d169) return {Aspect::A43, 4.0 / 3.0};
  if (d169 < d1610) return {Aspect::A169, 16.0 / 9.0};
  // 16:10 has a tighter tolerance than the others: 1000 x 650 is 0.025 away and becomes free at
  // about 1.54.
  if (d1610 < 0.015) return {Aspect::A1610, 1.6};
  return freeclamped();
}

void setaspect(TKVXOptions& opt, const TAspectClass& c) {
  // Exactly one of the five mode flags ends up set, which the readers of the options rely on.
  opt.mode169 = c.aspect == Aspect::A169;
  opt.mode1610 = c.aspect == Aspect::A1610;
  opt.mode43 = c.aspect == Aspect::A43;
  opt.mode54 = c.aspect == Aspect::A54;
  opt.modefree = c.aspect == Aspect::Free;
  opt.freesubmode = 0;
  opt.aspect = static_cast<float>(c.ratio);
}

std::array<int32_t, 3> borderoffsets(const TKVXOptions& opt, double a) {
  if (opt.mode54) return {2, 1, 0};
  // Must come before the general free case, because the sub-mode has modefree set as well.
  if (opt.modefree && opt.freesubmode) return {115, 89, -25};
  if (opt.modefree)
    return {rnd(a * 78.75 * 2.4 - 140), rnd(a * 61.875 * 2.4 - 110), rnd(a * -16.875 * 2.4 + 30)};
  if (opt.mode169) return {140, 110, -30};
  if (opt.mode1610) return {90, 68, -20};
  return {2, 1, 0};
}

double projectionaspect(const TKVXOptions& opt, int width, int height) {
  if (opt.modefree && opt.freesubmode) return 1024.0 / 600.0;
  if (opt.modefree) return std::clamp(static_cast<double>(width) / std::max(height, 1), 1.25, 2.0);
  if (opt.mode169) return 16.0 / 9.0;
  if (opt.mode1610) return 1.6;
  // 5:4 has no branch of its own and shares the 4:3 projection.
  return 4.0 / 3.0;
}

bool idleframe(const TIdleState& s) {
  // The frame count has to keep advancing while frames sleep, or the 50th frame that is still
  // drawn would not come round.
  return s.runstart != 0 && s.now - s.runstart > 5000 && (!s.active || s.minimisedbyframe) && !s.keepdrawing &&
         s.totalframes % 50 != 0 && !s.nothrottle && !s.firstruncheck && !s.tutorial;
}

int32_t parseglversion(const char* version) {
  if (!version) return 0;
  const std::string v(version);
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const int major = !v.empty() && digit(v[0]) ? v[0] - '0' : 0;
  const auto dot = v.find('.');
  // One digit is read on each side of the first dot, so the result stays within 0..99.
  const int minor = dot != std::string::npos && dot + 1 < v.size() && digit(v[dot + 1]) ? v[dot + 1] - '0' : 0;
  return major * 10 + minor;
}

// A text such as "Fault in 'abc.dll' Type: EFail", ended by a carriage return, becomes "EFail in
// external module 'abc.dll'". Without a type the library goes into the title and the text stays
// whole; without a library the program's name does.
TErrorBox fatalerrorbox(const std::string& text, const std::string& programname) {
  const auto lib = text.find(".dll'");
  if (lib == std::string::npos) return {"Error in " + programname, text};
  const auto quote = text.rfind('\'', lib);
  const size_t from = quote == std::string::npos ? 0 : quote + 1;
  // The added 4 keeps ".dll" and drops the closing quote.
  const std::string library = text.substr(from, lib + 4 - from);
  const auto type = text.find("Type: ");
  if (type == std::string::npos) return {"Error in " + library, text};
  const size_t start = type + 6;
  const auto cr = text.find('\r', start);
  const std::string part = text.substr(start, cr == std::string::npos ? std::string::npos : cr - start);
  return {"Error", part + " in external module '" + library + "'"};
}

void fittodesktop(int entrywidth, int entryheight, int desktopwidth, int& width, int& height) {
  height = entryheight < 200 ? 480 : entryheight;
  width = entrywidth;
  if (desktopwidth > 0 && desktopwidth < width) {
    width = desktopwidth;
    // A 1920 x 1200 entry on a desktop 1280 wide becomes 1280 x 800.
    height = rnd(width / (static_cast<double>(entrywidth) / std::max(entryheight, 1)));
  }
}

TFitHeight fitheight(int top, int height, int screenheight, int index, const TResObject& sizes) {
  TFitHeight r{height, index, false};
  if (top + r.height <= screenheight) return r;
  r.movedtotop = true;
  // Takes the first smaller entry that fits: from entry 21 (1440 x 1080) on a screen 800 high it
  // passes 900 and stops at entry 19 with 768.
  while (r.height > screenheight) {
    if (r.index <= 1) {
      // Not even the smallest size fits: the window takes the screen's height.
      r.index = 1;
      r.height = screenheight;
      break;
    }
    r.index -= 1;
    r.height = sizes.entry(r.index).height;
  }
  return r;
}

void clampsize(int& width, int& height, int screenheight, double ratio) {
  width = std::max(width, 400);
  height = std::max(height, 300);
  // Runs after the minimum, so the screen's height wins over it; a screen height of 0 skips the
  // limit.
  if (screenheight > 0 && screenheight < height) {
    height = screenheight;
    width = rnd(height * ratio);
  }
}

void fittoratio(int left, int top, int& width, int& height, double ratio, int screenwidth, int screenheight) {
  // An 800 x 600 window at ratio 1.6 gets the mean of 600 and 500, so 880 x 550.
  height = rnd((height + width / ratio) / 2.0);
  width = rnd(height * ratio);
  if (screenwidth <= 0 || screenheight <= 0) return;
  if (left + width + 30 <= screenwidth && top + height + 30 <= screenheight) return;
  if (screenwidth - (left + width) < 10) width = screenwidth - left;
  if (screenheight - (top + height) < 10) height = screenheight - top;
  width = std::min(screenwidth, width);
  height = std::min(rnd(width / ratio), screenheight);
  // Width is derived last, so the ratio still holds, up to rounding, when the screen's height has
  // cut the height.
  width = rnd(height * ratio);
}

}  // namespace korvex
