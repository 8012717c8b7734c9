#pragma once
// Every noise of a game: dialog clicks, cards laid, drawn and selected, applause, the
// voices of the seats, and the music. Samples play in nine rotating slots; the seats'
// phrases wait in a queue of five and start one after another, each a little before the
// one before it ends, so voices never talk over each other. The music player belongs here
// too, but only the music thread (core/mpthread.h) drives it.
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/sys/musicplayer.h"
#include "core/soundout.h"

namespace central {

class TMPThread;

class TSoundContainer {
 public:
  static constexpr int slots = 10;      // slots 1..9 are used in turn
  static constexpr int queuesize = 5;
  // A phrase counts as ended this many bytes before the end of its buffer.
  static constexpr uint32_t overlapbytes = 10000;

  // Makes the music player and opens the default output device; noplayer when no player
  // could be made, nodsound when there is no device.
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
  // Forgets the round of each seat's last remark (a new deal begins).
  void clearcomments() { lastround.fill(0); }

  // Volumes from the sound levels of the options (1 loudest .. 6 off). Reads the options
  // afresh (main thread only); with post the music volume goes to the music thread.
  static int levelvalue(int level);
  void setvolumes(bool post);
  // kind 0 all, 1 music, 2 voices, 3 effects.
  void setvolume(int value, int kind, bool post);

  // --- music: requests of the main thread (core/mpthread.cpp) -----------------------------
  // Pause and resume the music (resumemusic only while the window is active);
  // forceresume without that test.
  void pausemusic();
  void resumemusic();
  void forceresume();
  // Remembers the choice and asks the music thread for the next song.
  void setmusicchoice(const std::string& name);
  std::string getmusicchoice() const;
  // Starts or stops the music by the options; force starts a song even when the choice is
  // the one playing.
  void playmusic(bool force);
  // Once a frame on the main thread: copies the options the music thread reads (the sound
  // levels, the tutorial and its narration) into the container.
  void takesettings();
  // The music level counted for volumes and requests: 2 while the tutorial narrates.
  int musiclevel() const;

  // --- music: work of the music thread ---------------------------------------------------
  // The player stopped: when it reached the end of its file, ask for the next song.
  void songended();
  // Plays the next music file: "12.ogg" of the music folder, "11.ogg" when that is missing.
  void nextsong();
  // Plays name.ogg (or name.mp3) of the music folder between two positions in per mille of
  // its length; reopen opens the file again first.
  void playfile(const std::string& name, int from, int to, bool reopen);
  void setmusicvolume(int value);
  // The volumes from the settings last taken, on either thread; post as for setvolumes.
  void applyvolumes(bool post);
  bool musicallowed() const;
  // The path of track `track` of album `album` in the music folder.
  static std::string trackname(int album, int track);

  // --- state -------------------------------------------------------------------------------
  // Fields marked (music) belong to the music thread once it runs; the atomic ones are
  // shared by both threads.
  std::unique_ptr<soundout::SoundDevice> dsound;
  int track = 1, album = 1;  // (music)
  std::atomic<int> musicvol{0}, effectvol{0}, voicevol{0};
  uint8_t nodsound = 1;
  std::atomic<uint8_t> noplayer{0};
  std::atomic<uint8_t> musicclosed{0};
  std::atomic<uint8_t> playerbusy{0};
  std::atomic<uint8_t> playeropen{0};
  std::unique_ptr<music::Player> player;  // (music)
  // The music thread serving this container (set while one runs).
  TMPThread* thread = nullptr;
  int slot = 0;
  std::array<std::unique_ptr<soundout::SoundFileSample>, slots + 1> sample;  // 1..10
  std::array<int, slots + 1> waitfor{};
  std::array<int, slots + 1> slotseat{};
  std::array<std::string, queuesize + 1> qfile;  // 1..5
  std::array<std::string, queuesize + 1> qtext;
  std::array<int, queuesize + 1> qseat{};
  int qcount = 0;
  std::array<int, 7> lastround{};  // 1..6

 private:
  // The play step of playfile: opens when asked to, then plays the range (or resumes).
  bool playrange(const std::string& path, int from, int to, bool reopen);
  void post(std::atomic<uint8_t> TMPThread::*flag);

  mutable std::mutex choicemutex_;
  std::string musicchoice_;
  // The options as takesettings found them last.
  std::atomic<int> voicelevel_{1}, effectslevel_{1}, musiclevel_{1};
  std::atomic<uint8_t> tutorial_{0}, narrating_{0};

  friend class TMPThread;
};

// The one sound container of the program (made at start, after the voice table).
// The sound container is the world's soundcontainer() (core/world.h).

// Hides the speech bubble of every seat 1..players.
void hidebubbles();

}  // namespace central

// The objects declared above live in the world.
#include "core/world.h"
