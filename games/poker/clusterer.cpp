#include "games/poker/clusterer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "core/central.h"
#include "framework/korvex.h"
#include "core/gtool.h"
#include "platform/sys/binio.h"
#include "platform/sys/checksum.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"

namespace pokerki {

std::unique_ptr<tClusterer> clusterer;
TPokerSituation currentsituation;
TPokerSituation recordedsituation;

namespace {

uint8_t getu8(const std::string& b, size_t o) { return static_cast<uint8_t>(b[o]); }
int16_t geti16(const std::string& b, size_t o) {
  return static_cast<int16_t>(getu8(b, o) | (getu8(b, o + 1) << 8));
}
void putu8(std::string& b, size_t o, uint8_t v) { b[o] = static_cast<char>(v); }
void puti16(std::string& b, size_t o, int16_t v) {
  const uint16_t u = static_cast<uint16_t>(v);
  b[o] = static_cast<char>(u & 0xFF);
  b[o + 1] = static_cast<char>(u >> 8);
}

// Rounds to the nearest integer, halves to even (the processor's rounding mode, as
// std::nearbyint), without a library call: the look-up rounds three times per case.
int roundint(float x) {
#if defined(__SSE2__)
  return _mm_cvtss_si32(_mm_set_ss(x));
#else
  return static_cast<int>(std::nearbyint(x));
#endif
}

float clamped(int v, int lo, int hi) { return static_cast<float>(std::clamp(v, lo, hi)); }

const char* modename(int mode) {
  switch (mode) {
    case 1: return "learn.comp.win";
    case 2: return "learn.mensch.all";
    case 3: return "learn.mensch.win";
    case 4: return "del.comp.loose";
    default: return "learn";
  }
}

}  // namespace

void writesituation(std::string& b, size_t o, const TPokerSituation& s) {
  putu8(b, o + 0, s.chance);
  putu8(b, o + 1, s.chancea);
  putu8(b, o + 2, s.chanceb);
  putu8(b, o + 3, s.spare3);
  puti16(b, o + 4, s.pot);
  puti16(b, o + 6, s.stake);
  puti16(b, o + 8, s.tocall);
  putu8(b, o + 10, s.street);
  putu8(b, o + 11, s.pressure);
  puti16(b, o + 12, s.expected);
  puti16(b, o + 14, s.multiway);
  putu8(b, o + 16, s.seat);
  putu8(b, o + 17, s.spare17);
  puti16(b, o + 18, s.action);
}

TPokerSituation readsituation(const std::string& b, size_t o) {
  TPokerSituation s;
  s.chance = getu8(b, o + 0);
  s.chancea = getu8(b, o + 1);
  s.chanceb = getu8(b, o + 2);
  s.spare3 = getu8(b, o + 3);
  s.pot = geti16(b, o + 4);
  s.stake = geti16(b, o + 6);
  s.tocall = geti16(b, o + 8);
  s.street = getu8(b, o + 10);
  s.pressure = getu8(b, o + 11);
  s.expected = geti16(b, o + 12);
  s.multiway = geti16(b, o + 14);
  s.seat = getu8(b, o + 16);
  s.spare17 = getu8(b, o + 17);
  s.action = geti16(b, o + 18);
  return s;
}

float distanceterm(float scale, float x, float y) {
  const float q = 2.0f * (y - x) / scale;
  return q * q + 1.0f;
}

tClusterer::tClusterer(const std::string& name, bool load) : cases(caseslots), filename(name) {
  recorded = 0;
  learning = load ? 1 : 0;
  mode = 1;
  forgetting = 0;
  if (load)
    loadfromfile(name);
  else
    count = 0;
  learning = 0;
  mode = 0;
  usedcount = 0;
}

tClusterer::~tClusterer() {
  // A base without a file (the self-play's own) is not written.
  if (!keepfile && !filename.empty()) savetofile(filename);
}

namespace {

// The file's check lies in the last case slot, which learning never fills (it stops below
// caseslots - 1 cases): the mark "RVB1" and the CRC-32 of the file with those eight bytes as
// zero. A file without the mark (written before the check) has that slot all zero.
constexpr size_t kCheckAt = size_t(caseslots - 1) * situationbytes;
constexpr char kBrainMark[] = "RVB1";

uint32_t braincrc(std::string image) {
  std::fill_n(image.begin() + kCheckAt, 8, '\0');
  return sys::crc32(image);
}

bool checked(const std::string& bytes) {
  const sys::ByteReader r(bytes);
  if (r.bytes(kCheckAt, 4) == std::string(kBrainMark, 4)) return r.u32(kCheckAt + 4) == braincrc(bytes);
  return r.bytes(kCheckAt, situationbytes) == std::string(situationbytes, '\0');
}

}  // namespace

bool tClusterer::parse(const std::string& bytes) {
  if (bytes.size() != brainbytes || !checked(bytes)) return false;
  const int32_t n = sys::ByteReader(bytes).i32(caseslots * situationbytes);
  if (n < 0 || n >= caseslots) return false;
  for (int i = 0; i < caseslots - 1; ++i) cases[i] = readsituation(bytes, i * situationbytes);
  cases[caseslots - 1] = TPokerSituation{};
  count = n;
  return true;
}

std::string tClusterer::image() const {
  std::string b(brainbytes, '\0');
  for (int i = 0; i < caseslots - 1; ++i) writesituation(b, i * situationbytes, cases[i]);
  sys::ByteWriter w(4);
  w.i32(0, count);
  b.replace(caseslots * situationbytes, 4, w.data());
  b.replace(kCheckAt, 4, std::string(kBrainMark, 4));
  const uint32_t crc = braincrc(b);
  sys::ByteWriter c(4);
  c.u32(0, crc);
  b.replace(kCheckAt + 4, 4, c.data());
  return b;
}

bool tClusterer::loadfromfile(const std::string& name) {
  if (!sys::file_exists(name) && !sys::dir_exists(name)) return false;
  const std::optional<std::string> bytes = sys::dir_exists(name) ? std::nullopt : sys::read_file(name);
  if (bytes && parse(*bytes)) return true;
  const std::string problem = bytes ? std::to_string(bytes->size()) + " Bytes" : std::string("nicht lesbar");
  sys::report("ACHTUNG! tClusterer.loadfromfile: \"" + name + "\" ist beschädigt oder nicht lesbar (" + problem +
              "); leere Fallbasis");
  // The damaged file is never written over: it is kept aside for the player, or, where it
  // cannot be moved, left as it is and not written at the end.
  if (name == filename) {
    korvex::TKVXApplication* app = central::links().app;
    const std::string kept = app ? app->keepaside(name, problem) : sys::keep_aside(name);
    keepfile = kept.empty();
  }
  return false;
}

bool tClusterer::savetofile(const std::string& name) {
  if (sys::write_file_if_changed(name, image())) {
    if (name == filename) keepfile = false;
    return true;
  }
  sys::report("ACHTUNG! tClusterer.savetofile: \"" + name + "\" konnte nicht geschrieben werden");
  if (korvex::TKVXApplication* app = central::links().app) app->noteunsaved(name);
  return false;
}

void tClusterer::recordsituation(const TPokerSituation& s) {
  if (!learning) return;
  if (!(s.seat == 1 || mode == 1)) return;
  if (recorded >= recordslots - 1) return;
  recording[recorded++] = s;
}

void tClusterer::learnrecorded(int key, bool clear) {
  if (!learning || recorded + count >= caseslots - 1) return;
  int k = 0;
  for (int i = 0; i < recorded; ++i) {
    const TPokerSituation& s = recording[i];
    const bool take = (mode == 1 && s.seat == key) || (mode == 2 && s.seat == 1 && key == 0) ||
                      (mode == 3 && s.seat == 1 && key == 1);
    if (take) cases[count + k++] = s;
  }
  count += k;
  if (clear) recorded = 0;
}

void tClusterer::noteusedcase(int index, int seat) {
  if (mode != 4) return;
  if (index < 0 || index >= count || cases[index].action == -2) return;
  if (usedcount >= usedslots) return;
  used[usedcount++] = TUsed{index, seat};
}

void tClusterer::forgetseatcases(int seat) {
  if (!learning || mode != 4) return;
  for (int i = 0; i < usedcount; ++i) {
    const TUsed u = used[i];
    if (u.seat != seat) continue;
    // A case moved or dropped by an earlier pair of this list is no longer the one used.
    if (u.index < 0 || u.index >= count || cases[u.index].action == -2) continue;
    cases[u.index] = cases[count - 1];
    --count;
  }
}

int32_t tClusterer::rawdistance(const TPokerSituation& a, const TPokerSituation& b) const {
  auto amt = [](int16_t v) { return clamped(v, 0, 200); };
  auto val = [](int16_t v) { return clamped(v, -200, 200); };
  const float l = distanceterm(255, a.chance, b.chance);
  const float m = distanceterm(255, a.chancea, b.chancea);
  const float o = distanceterm(255, a.chanceb, b.chanceb);
  const float r = distanceterm(200, amt(a.pot), amt(b.pot));
  const float t = distanceterm(200, amt(a.stake), amt(b.stake));
  const float u = distanceterm(500, amt(a.tocall), amt(b.tocall));
  const float v = distanceterm(15, a.street, b.street);
  const float w = distanceterm(255, a.pressure, b.pressure);
  const int c = roundint((distanceterm(100, val(a.multiway), val(b.multiway)) / 2.0f +
                          distanceterm(100, val(a.expected), val(b.expected))) * 2000.0f - 4000.0f);
  const int d = roundint((3.0f * l + m + o) * 1000.0f * (t + r + u) * v * w - 15000.0f);
  const int e = roundint(v * 2000.0f - 2000.0f);
  return d + c + e;
}

namespace {

// The strength whose noise the active seat's distances carry: seat 1 plays as 3, the other
// seats as their seat setting (any value but 1 and 3 adds no noise).
int noisestrength() {
  const int seat = central::cg().gs.akspieler;
  if (seat == 1) return 3;
  if (seat >= 2 && seat <= 6) return central::cg().gs.seatopt[seat][central::optstrength];
  return 2;
}

// A beginner's noise: six additions, each by a draw of its own (15 to 1,395 in all).
struct TNoiseAdd {
  int add;
  double p;
};
constexpr TNoiseAdd kBeginnerNoise[] = {{15, 0.25}, {40, 0.25}, {100, 0.21}, {140, 0.21}, {300, 0.16}, {800, 0.16}};
constexpr int kBeginnerNoiseMax = 15 + 40 + 100 + 140 + 300 + 800;

int32_t addnoise(int32_t d, int strength) {
  gtool::TRandom& rnd = gtool::gamerandom();
  if (strength == 1) {
    for (const TNoiseAdd& n : kBeginnerNoise)
      if (rnd.real() < n.p) d += n.add;
  } else if (strength == 3) {
    d = static_cast<int32_t>(std::nearbyint(d * (0.8 + 0.6 * rnd.real())));
  }
  return d;
}

int caseweight(int action) { return action == -2 ? 1 : action == -1 ? 3 : 2; }

// The terms of one situation's distance to every possible value of each field of a case,
// so that a case costs a few table reads: the same single-precision values as
// distanceterm(scale, field of the situation, field of the case).
struct TTermTables {
  float chance[256], chancea[256], chanceb[256], street[256], pressure[256];
  float pot[201], stake[201], tocall[201];
  float expected[401], multiway[401];

  explicit TTermTables(const TPokerSituation& a) {
    for (int y = 0; y < 256; ++y) {
      const float f = static_cast<float>(y);
      chance[y] = distanceterm(255, a.chance, f);
      chancea[y] = distanceterm(255, a.chancea, f);
      chanceb[y] = distanceterm(255, a.chanceb, f);
      street[y] = distanceterm(15, a.street, f);
      pressure[y] = distanceterm(255, a.pressure, f);
    }
    for (int y = 0; y <= 200; ++y) {
      const float f = static_cast<float>(y);
      pot[y] = distanceterm(200, clamped(a.pot, 0, 200), f);
      stake[y] = distanceterm(200, clamped(a.stake, 0, 200), f);
      tocall[y] = distanceterm(500, clamped(a.tocall, 0, 200), f);
    }
    for (int y = -200; y <= 200; ++y) {
      const float f = static_cast<float>(y);
      expected[y + 200] = distanceterm(100, clamped(a.expected, -200, 200), f);
      multiway[y + 200] = distanceterm(100, clamped(a.multiway, -200, 200), f);
    }
  }

  // tClusterer::rawdistance of the situation and case b, term for term.
  int32_t distance(const TPokerSituation& b) const {
    const int pb = std::clamp<int>(b.pot, 0, 200), sb = std::clamp<int>(b.stake, 0, 200);
    const int tb = std::clamp<int>(b.tocall, 0, 200);
    const int eb = std::clamp<int>(b.expected, -200, 200) + 200, mb = std::clamp<int>(b.multiway, -200, 200) + 200;
    const float l = chance[b.chance], m = chancea[b.chancea], o = chanceb[b.chanceb];
    const float r = pot[pb], t = stake[sb], u = tocall[tb];
    const float v = street[b.street], w = pressure[b.pressure];
    const int c = roundint((multiway[mb] / 2.0f + expected[eb]) * 2000.0f - 4000.0f);
    const int d = roundint((3.0f * l + m + o) * 1000.0f * (t + r + u) * v * w - 15000.0f);
    const int e = roundint(v * 2000.0f - 2000.0f);
    return d + c + e;
  }
};

}  // namespace

int32_t tClusterer::distance(const TPokerSituation& a, const TPokerSituation& b) const {
  return addnoise(rawdistance(a, b), noisestrength());
}

int32_t tClusterer::nearestaction(const TPokerSituation& s) {
  if (count <= 0) return -10;
  constexpr int64_t none = 99999999;
  const int strength = noisestrength();
  const TTermTables terms(s);
  int64_t best = none;
  int bestindex = 0;
  if (strength != 1 && strength != 3) {
    for (int i = 0; i < count; ++i) {
      const int64_t weighted = int64_t(terms.distance(cases[i])) * caseweight(cases[i].action);
      if (weighted < best) {
        best = weighted;
        bestindex = i;
      }
    }
  } else {
    // With noise, only a case whose least weighted distance reaches the least of every
    // case's greatest one can be the nearest: the noise is drawn for those cases alone, in
    // the order of the base, each anew as for a scan of every case. The others lose
    // whatever their noise, so the choice follows the same chances as that scan.
    std::vector<int32_t>& raw = scratch;
    raw.resize(size_t(count));
    int64_t reach = none;
    auto bounds = [strength](int64_t d, int weight) {
      int64_t lo = d, hi = d + kBeginnerNoiseMax;
      if (strength == 3) {
        // d times 0.8 .. 1.4, rounded: a unit of room on either side.
        lo = (d >= 0 ? d * 8 / 10 : d * 14 / 10) - 1;
        hi = (d >= 0 ? d * 14 / 10 : d * 8 / 10) + 1;
      }
      return std::pair<int64_t, int64_t>{lo * weight, hi * weight};
    };
    for (int i = 0; i < count; ++i) {
      raw[size_t(i)] = terms.distance(cases[i]);
      reach = std::min(reach, bounds(raw[size_t(i)], caseweight(cases[i].action)).second);
    }
    for (int i = 0; i < count; ++i) {
      const int weight = caseweight(cases[i].action);
      if (bounds(raw[size_t(i)], weight).first > reach) continue;
      const int64_t weighted = int64_t(addnoise(raw[size_t(i)], strength)) * weight;
      if (weighted < best) {
        best = weighted;
        bestindex = i;
      }
    }
  }
  noteusedcase(bestindex, central::cg().gs.akspieler);
  return cases[bestindex].action;
}

std::string tClusterer::statustext() const {
  std::string t;
  if (learning) t = modename(mode);
  if (forgetting) t += ", playing";
  t += ".in:" + std::to_string(recorded) + ".brain:" + std::to_string(count);
  return t;
}

void tClusterer::panelbutton(const std::string& caption) {
  if (caption == "!on") {
    // Each press moves on to the next mode: 2, 3, 4, 1, 2, ... starting from off.
    learning = 1;
    mode = mode == 0 ? 2 : mode % 4 + 1;
  } else if (caption == "!off") {
    learning = 0;
    mode = 0;
  } else if (caption == "!pon") {
    forgetting = 1;
  } else if (caption == "!poff") {
    forgetting = 0;
  } else if (caption == "!reset") {
    clearcases();
  } else if (caption == "!save") {
    savetofile(filename);
  }
}

}  // namespace pokerki
