#pragma once
// Every noise of a game but the music: dialog clicks, cards laid, drawn and selected,
// applause, and the voices of the seats. Samples play in nine rotating slots; the seats'
// phrases wait in a queue of five and start one after another, each a little before the
// one before it ends, so voices never talk over each other.
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "core/soundout.h"

namespace central {

class TSoundContainer {
 public:
  static constexpr int slots = 10;      // slots 1..9 are used in turn
  static constexpr int queuesize = 5;
  // A phrase counts as ended this many bytes before the end of its buffer.
  static constexpr uint32_t overlapbytes = 10000;

  // Opens the default output device; nodsound when there is none.
  TSoundContainer();
  ~TSoundContainer();
  TSoundContainer(const TSoundContainer&) = delete;
  TSoundContainer& operator=(const TSoundContainer&) = delete;

  // Plays a sound file (a full path, or a name in the sound folder without extension) at a
  // level 0..100 and pan -100..100; wait marks a phrase later phrases wait for. Returns
  // whether the file was found. `text` is not used.
  bool play(const std::string& name, int seat, const std::string& text, int level, int pan, bool wait);
  // Plays a phrase file of a seat, placed in the stereo field by the seat's place.
  void playseat(const std::string& name, int seat);
  // Plays an event sound: 1 "up", 2 "down", 3 "over"; from 10 on, card sounds placed by
  // the card's stack and slot on the table.
  void playevent(int code, int stack, int card);
  // The stereo place of a card on the table: (volume 0..100, pan -100..100).
  static std::pair<int, int> placesound(int stack, int card);

  // Appends a phrase to the queue when it has room and the speech option lets its code
  // through; an accepted `text` moves into the entry (left empty). True when accepted.
  bool enqueue(const std::string& file, std::string& text, int code, int seat);
  // seat 0: serves the queue (starts the next phrase when none plays); 3 while speaking or
  // when a phrase was just started, else 0. seat > 0: 3 while that seat speaks.
  int tick(int seat);
  // True while a phrase tagged with the seat (any seat when seat < 0) still plays before
  // its last overlapbytes.
  bool speaking(int seat);
  // Decides by chance whether a computer seat remarks on the situation, and says it.
  bool comment(int seat, int kind, int low, int high, int rating);

  // Volumes from the sound levels of the options (1 loudest .. 6 off).
  static int levelvalue(int level);
  void setvolumes(bool post);
  // kind 0 all, 1 music, 2 voices, 3 effects.
  void setvolume(int value, int kind, bool post);

  // --- state -------------------------------------------------------------------------------
  std::unique_ptr<soundout::SoundDevice> dsound;
  std::string musicchoice;
  int track = 1, album = 1;
  int musicvol = 0, effectvol = 0, voicevol = 0;
  uint8_t nodsound = 1;
  uint8_t noplayer = 0;
  uint8_t musicclosed = 0;
  int slot = 0;
  std::array<std::unique_ptr<soundout::SoundFileSample>, slots + 1> sample;  // 1..10
  std::array<int, slots + 1> waitfor{};
  std::array<int, slots + 1> slotseat{};
  std::array<std::string, queuesize + 1> qfile;  // 1..5
  std::array<std::string, queuesize + 1> qtext;
  std::array<int, queuesize + 1> qseat{};
  int qcount = 0;
  std::array<int, 7> lastround{};  // 1..6
};

// The one sound container of the program (made at start, after the voice table).
extern std::unique_ptr<TSoundContainer> soundcontainer;

// Hides the speech bubble of every seat 1..players.
void hidebubbles();

}  // namespace central
