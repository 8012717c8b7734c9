// The tutorial narration's track layout and the narrated script (see core/narration.h).
#include "core/narration.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace tutorial {

// Seats outside 1..4 get entry 0, with an empty name and a zero, so no caller can index past the
// table.
TLessonSeat lessonseat(int seat) {
  static constexpr std::array<TLessonSeat, 5> seats = {
      {{"", 0}, {"Spieler 1", 0}, {"Toni", 5}, {"Resi", 2}, {"Sepp", 4}}};
  return seat >= 1 && seat <= 4 ? seats[size_t(seat)] : seats[0];
}

// Decides which steps use up a recording in narratedscript, so the recordings must be made for
// exactly the steps this accepts. A text of blanks and line breaks does not count.
bool isnarrated(const TTutAbschnitt& st) {
  if (st.kind != 2 && st.kind != 4) return false;
  for (const char c : st.text)
    if (c != ' ' && c != '\r' && c != '\n' && c != '\t') return true;
  return false;
}

std::string speakable(const TTutAbschnitt& st) {
  TSubstitution sub;
  sub.name = [](int seat) { return std::string(lessonseat(seat).name); };
  sub.a = st.a;
  // With no seat given in the step, seat 1 counts as the active one.
  sub.active = st.a > 0 ? st.a : 1;
  std::string out;
  for (const char c : substitute(st.text, sub)) {
    const bool space = c == '\r' || c == '\n' || c == '\t';
    // Line breaks and tabs turn into a single space and vanish at the start, so "a\r\nb" gives "a
    // b". Ordinary spaces are copied as they stand.
    if (space && (out.empty() || out.back() == ' ')) continue;
    out += space ? ' ' : c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

bool layouttrack(const std::vector<double>& seconds, double minpause, TTrackLayout& out) {
  out = TTrackLayout{};
  const double n = double(seconds.size());
  double spoken = 0;
  for (const double s : seconds) spoken += s > 0 ? s : 0;
  // A range is rounded outwards by up to one per mille; with pauses of two and a half per
  // mille of the whole track the rounded ranges stay apart. The pause p must satisfy
  // p >= k (spoken + (n + 1) p) / 1000.
  constexpr double k = 2.5;
  // The share of the track left once the pauses take theirs. Each recording adds one more pause,
  // so from 380 recordings on the layout fails.
  const double room = 1 - k * (n + 1) / 1000;
  if (room <= 0.05) return false;
  // Solves the condition above for p. Three recordings of 10 s with minpause 0.5 need only about
  // 0.076, so the pause stays 0.5 and the track is 30 + 4 * 0.5 = 32 s.
  out.pause = std::max(minpause, k * spoken / 1000 / room);
  out.length = spoken + (n + 1) * out.pause;
  const double unit = out.length / 1000;
  double at = out.pause;
  for (const double s : seconds) {
    const double len = s > 0 ? s : 0;
    out.starts.push_back(at);
    // In that example the first recording runs from 0.5 to 10.5 s, giving 15 and 329 per mille;
    // the second starts at 343, clear of it.
    out.from.push_back(int(std::floor(at / unit)));
    out.to.push_back(std::min(1000, int(std::ceil((at + len) / unit))));
    at += len + out.pause;
  }
  return true;
}

std::string tracktext(int from, int to) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d %04d", from, to);
  return buf;
}

// Reads what tracktext writes, such as "0015 0329". Anything after the ninth character is ignored,
// and from and to stay untouched on failure.
bool trackrange(const std::string& text, int& from, int& to) {
  if (text.size() < 9 || text[4] != ' ') return false;
  int v[2] = {0, 0};
  for (int part = 0; part < 2; ++part)
    for (size_t i = 0; i < 4; ++i) {
      const char c = text[size_t(part) * 5 + i];
      if (c < '0' || c > '9') return false;
      v[part] = v[part] * 10 + (c - '0');
    }
  from = v[0];
  to = v[1];
  return true;
}

bool narratedscript(const TScript& s, const TTrackLayout& layout, TScript& out, std::string& error) {
  // Clears the result first, so out must not be the same script as s. On failure out keeps the
  // steps added so far and must not be used.
  out.steps.clear();
  size_t next = 0;
  for (const TTutAbschnitt& st : s.steps) {
    if (isnarrated(st)) {
      if (next >= layout.from.size()) {
        error = "the track has fewer recordings than the script has texts";
        return false;
      }
      // Goes in ahead of its text step, carrying that recording's range.
      TTutAbschnitt track;
      track.kind = 3;
      track.a = 7;
      track.text = tracktext(layout.from[next], layout.to[next]);
      ++next;
      out.steps.push_back(track);
    }
    out.steps.push_back(st);
  }
  // Leftover recordings mean that texts and track have drifted apart, so the script is refused.
  if (next != layout.from.size()) {
    error = "the track has more recordings than the script has texts";
    return false;
  }
  if (out.count() > kMaxSteps) {
    error = "with its sound-track steps the script has " + std::to_string(out.count()) + " steps, more than " +
            std::to_string(kMaxSteps);
    return false;
  }
  return true;
}

std::string writescript(const TScript& s) {
  std::string out;
  for (const TTutAbschnitt& st : s.steps) {
    out += char('0' + st.kind);
    if (st.a > 0) out += char('0' + st.a);
    else if (st.b > 0) out += '0';
    if (st.b > 0) out += char('0' + st.b);
    out += '#';
    out += st.text;
    out += "#\n";
  }
  return out;
}

}  // namespace tutorial
