#pragma once
// The tutorial's spoken narration: one sound track per game in the music folder, holding the
// recording of every text and message of the lesson script one after the other with a pause
// between them. The build speaks the texts, lays the track out and writes the script the
// program reads: before each spoken step a sound-track step (kind 3, a = 7) gives the range
// of its recording in per mille of the track's length, "FFFF TTTT".
//
// Headless and pure, so the build tool and the tests lay out a track the same way.
#include <string>
#include <vector>

#include "core/tutorialscript.h"

namespace tutorial {

// The seats of the lessons' table: the player and three regulars of the inn, with their
// voices. Seat 1..4; outside that an empty name and voice 0.
struct TLessonSeat {
  const char* name;
  int voice;
};
TLessonSeat lessonseat(int seat);

// A text step (kind 2) or a message (kind 4) with something to say.
bool isnarrated(const TTutAbschnitt& st);

// What the narrator says for a step: the step text with the seats' names of the lessons'
// table put in and the line breaks as blanks.
std::string speakable(const TTutAbschnitt& st);

// Where each recording lies in the track, and the range of each in per mille.
struct TTrackLayout {
  double pause = 0;            // seconds of silence before, between and after the recordings
  double length = 0;           // seconds of the whole track
  std::vector<double> starts;  // seconds, one per recording
  std::vector<int> from, to;   // per mille: from <= start, to >= end, no range touches another
};

// Lays out recordings of the given lengths (seconds), with pauses long enough that the per
// mille rounding of each range stays in the silence around its recording (at least
// `minpause`). False when the recordings are too many for per mille ranges to keep apart.
bool layouttrack(const std::vector<double>& seconds, double minpause, TTrackLayout& out);

// The script with a sound-track step before every narrated step, the ranges taken in order
// from the layout (one per narrated step). False with a message when the counts differ or the
// script would outgrow the step table.
bool narratedscript(const TScript& s, const TTrackLayout& layout, TScript& out, std::string& error);

// The script as text that `readscript` reads back to the same steps.
std::string writescript(const TScript& s);

// The text of a sound-track step for a range, and the range read back from such a text
// (false when the text names none).
std::string tracktext(int from, int to);
bool trackrange(const std::string& text, int& from, int& to);

}  // namespace tutorial
