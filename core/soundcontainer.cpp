/*
 * Turns game events and spoken phrases into samples on the output device and sets the volumes for
 * voices, effects and music. Phrases enter through enqueue, which filters them by the speech
 * option; repeated calls of tick then start the front one through playseat and play as soon as
 * speaking finds no phrase still running. Effects skip the queue: playevent picks a name and a
 * place and calls play at once. Slots, queue and volumes are shared state of the container, and
 * applyvolumes has to run before the volumes are anything but 0.
 */
#include "core/soundcontainer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/gtool_speech.h"
#include "core/mpthread.h"
#include "core/outside.h"
#include "core/speechlink.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"

namespace central {


namespace {


// Exact halves go to the even neighbour in the default rounding mode, so 2.5 gives 2 and 3.5 gives
// 4.
int roundi(double x) { return static_cast<int>(std::nearbyint(x)); }

// Attenuation in hundredths of a decibel for a level 1..100 (90 and above: full volume).
int32_t levelvolume(int level) {
  // Ordered from loud to quiet, because the first step not above the level wins: 72 passes 90, 85,
  // 80 and 75 and takes -200 from the 70 step.
  static const std::pair<int, int32_t> steps[] = {
      {90, 0},     {85, -50},   {80, -100},  {75, -150},  {70, -200},  {65, -280},   {60, -360},
      {55, -430},  {50, -500},  {40, -650},  {30, -800},  {20, -950},  {10, -1100},  {1, -1250},
  };
  for (const auto& [from, volume] : steps)
    if (level >= from) return volume;
  // Reached for levels below 1, where 0 means full volume; play never starts a sample at such a
  // level, so it isn't heard.
  return 0;
}

// Codes without a sound give null, which playevent takes as nothing to play.
const char* eventname(int code) {
  switch (code) {
    case 1: return "up";
    case 2: return "down";
    case 3: return "over";
    case 10: return "_leg";
    case 11: case 13: case 15: return "_sel";
    case 12: case 21: case 31: return "_zieh";
    case 14: case 16: return "_x";
    case 17: return "applaus";
    case 18: return "applaushigh";
    case 20: return "_cleg";
    case 30: return "_eleg";
    case 32: return "poch";
    default: return nullptr;
  }
}

// The chance that a remark is NOT made, by rating; Schafkopf has its own column.
double commentthreshold(int rating, bool schafkopf) {
  if (rating >= 100) return 0.1;
  if (rating >= 95) return schafkopf ? 0.25 : 0.3;
  if (rating >= 90) return schafkopf ? 0.35 : 0.45;
  if (rating >= 80) return schafkopf ? 0.55 : 0.65;
  if (rating >= 60) return schafkopf ? 0.65 : 0.75;
  return schafkopf ? 0.7 : 0.8;
}

// The "Kommentare" choice scales the chance of a remark: "Selten" (2) halves it, "Häufig" (4)
// raises it by half, to at most 19 in 20; "Standard" (3) and any other value keep the table.
double commentthreshold(int rating, bool schafkopf, int option) {
  // With a rating of 85 outside Schafkopf the table gives 0.65. Option 2 makes that 1 - 0.5 * 0.35
  // = 0.825, option 4 makes it 1 - 1.5 * 0.35 = 0.475. At a rating of 100 option 4 would reach
  // 1.35, so the cap applies and 0.05 is left.
  const double threshold = commentthreshold(rating, schafkopf);
  if (option == 2) return 1.0 - 0.5 * (1.0 - threshold);
  if (option == 4) return 1.0 - std::min(0.95, 1.5 * (1.0 - threshold));
  return threshold;
}

}  // namespace

TSoundContainer::TSoundContainer() {
  // Without a way to make a player (tools, tests of the effects) there is simply no music;
  // a player the program should have but could not make silences the sound.
  player = music::makeplayer();
  noplayer = music::hasplayerfactory() && !player;
  dsound = std::make_unique<soundout::SoundDevice>(0);
  // Stays set unless the cooperative level is accepted too; a device that refuses it counts as
  // none.
  nodsound = 1;
  if (dsound->valid()) {
    try {
      dsound->setcooperativelevel(0);
      nodsound = 0;
    } catch (const soundout::Error&) {
      nodsound = 1;
    }
  }
}

TSoundContainer::~TSoundContainer() {
  // The music thread works on this container, so it is told to end before the members go.
  if (thread) thread->terminate();
  // A sample gives its buffer back through the device, so the samples go while dsound still
  // exists.
  for (auto& s : sample) s.reset();
}

bool TSoundContainer::play(const std::string& name, int seat, const std::string& /*text*/, int level, int pan,
                           bool wait) {
  // The name itself (a path), or its question form "key_.wav" as "key.wav"; else a sound
  // of the sound folder by name.
  std::string path;
  if (name.find('/') != std::string::npos) {
    if (sys::file_exists(name)) {
      path = name;
    } else if (name.size() > 4 && name[name.size() - 5] == '_') {
      // Drops the underscore before the four-character extension: "a/up_.wav" becomes "a/up.wav".
      const std::string plain = name.substr(0, name.size() - 5) + name.substr(name.size() - 4);
      if (sys::file_exists(plain)) path = plain;
    }
  }
  // The .ogg file wins when both exist, since path is already filled when .wav has its turn.
  for (const char* ext : {".ogg", ".wav"})
    if (path.empty() && sys::file_exists(gtool::soundfolder() + name + ext)) path = gtool::soundfolder() + name + ext;
  const bool found = !path.empty();
  if (!found) return false;

  // Variants "name2.wav", "name3.wav", ... share the chance with "name.wav".
  const std::string base = path.substr(0, path.size() - 4), ext = path.substr(path.size() - 4);
  // Counting stops at the first missing number, so a gap hides the variants behind it. With name2
  // and name3 present variants is 2; a draw of 0 keeps the plain file and 1 picks name2.
  int variants = 0;
  while (variants < 98 && sys::file_exists(base + std::to_string(variants + 2) + ext)) ++variants;
  if (variants > 0) {
    const int r = speech::randomint(0, variants);
    if (r > 0) path = base + std::to_string(r + 1) + ext;
  }

  // The result tells about the file, not the playback: it is true even with no device or when a
  // later step fails.
  if (nodsound || central::sound().quitting()) return found;
  // Runs 1 to 9 and back to 1. The slot is taken over even if its sample still plays, which cuts
  // that sound off.
  slot = slot >= 9 ? 1 : slot + 1;
  sample[slot].reset();  // the device forgets the old buffer; nothing to fail here
  // An unreadable file gives a sample without a buffer, and its first setvol throws. The catch
  // then clears the wait mark left by the slot's former phrase.
  try {
    sample[slot] = std::make_unique<soundout::SoundFileSample>(*dsound, soundout::control::pan | soundout::control::volume,
                                                               0, path);
    sample[slot]->setvol(0);
    sample[slot]->setvol(levelvolume(level));
    // A pan of 100 becomes 1200, well inside the 10000 that setpan accepts.
    sample[slot]->setpan(pan * 12);
  } catch (const std::exception&) {
    waitfor[slot] = 0;
    return found;
  }
  // At level 0 the sample is loaded but not started. The slot keeps its old marks, but speaking
  // also asks whether the buffer plays.
  if (level > 0) {
    try {
      sample[slot]->play(false);
    } catch (const std::exception&) {
      waitfor[slot] = 0;
      slotseat[slot] = 0;
      return found;
    }
    slotseat[slot] = seat > 0 ? seat : 0;
    waitfor[slot] = wait ? 1 : 0;
  }
  return found;
}

void TSoundContainer::playseat(const std::string& name, int seat) {
  if (speech::fastrun()) return;
  // May exceed 100, as levelvolume treats everything from 90 up alike. A voicevol of 56 gives 74.
  int base = roundi(voicevol * 1.15 + 10);
  const int n = speech::players();
  int pan = 0;
  // Spreads seats 2 to n evenly from left to right: with four players seats 2, 3 and 4 get -100, 0
  // and 100. Seat 1 stays in the middle, and the n >= 3 test also keeps the divisor from being 0.
  if (n >= 3 && seat != 1) pan = roundi(static_cast<double>(2 * seat - n - 2) / (n - 2) * 100);
  if (seat == 1) base = std::max(0, base - 5);
  // Seats at the edge gain up to 5 levels, while seat 1 was lowered by 5 above.
  const int level = base + roundi(std::abs(pan) * 0.05);
  play(name, seat, std::string(), level, pan, true);
}

std::pair<int, int> TSoundContainer::placesound(int stack, int card) {
  // A sound without a card place is played at full volume in the middle, as is one whose card has
  // no position below.
  if (stack < 1 || card < 1) return {100, 0};
  sys::checkrange(stack, 1, 20, "TSoundContainer.placesound stack");
  sys::checkrange(card, 1, 166, "TSoundContainer.placesound card");
  double fx = 0, fz = 0;
  if (!central::sound().cardplace(stack, card, fx, fz)) return {100, 0};
  const int x = roundi(fx), z = roundi(fz);
  // A z of -500 gives 80; positive z is held at 100.
  const int volume = std::clamp(roundi(100 + z / 25.0), 0, 100);
  // An x of 650 is the middle and 930 gives 50. Stack 1 triples that to 150, so the clamp has to
  // come last.
  int pan = roundi((x - 650) / 5.6);
  if (stack == 1) pan *= 3;
  return {volume, std::clamp(pan, -100, 100)};
}

void TSoundContainer::playevent(int code, int stack, int card) {
  if (noplayer || effectvol <= 0 || speech::fastrun()) return;
  const char* name = eventname(code);
  if (!name) return;
  // Codes below 10 belong to no card, so stack and card are ignored for them.
  if (code < 10) {
    play(name, 0, std::string(), effectvol, 0, false);
    return;
  }
  const auto [volume, pan] = placesound(stack, card);
  // The card's place scales the effects volume (a percentage of it).
  play(name, 0, std::string(), roundi(effectvol * volume / 100.0), pan, false);
}

bool TSoundContainer::enqueue(const std::string& file, std::string& text, int code, int seat) {
  // A full queue refuses the new phrase instead of dropping a waiting one; on any refusal text is
  // left untouched.
  if (qcount >= queuesize) return false;
  const int option = central::sound().speechoption();
  bool accept;
  if (option >= 3) {
    accept = true;
  } else if (option <= 1) {
    accept = false;
  } else {
    // Option 2 lets a band of codes through: 27 to 41, but in game 9 just 27 to 33 and 39. Game 6
    // adds code 17.
    const int game = speech::gameid();
    if (game == 9)
      accept = (code >= 27 && code <= 33) || code == 39;
    else
      accept = code >= 27 && code <= 41;
    if (game == 6 && code == 17) accept = true;
  }
  if (!accept) return false;
  // Entries start at index 1, so the count is raised first and then serves as the index of the new
  // entry.
  ++qcount;
  qfile[qcount] = file;
  qtext[qcount] = std::move(text);
  text.clear();
  qseat[qcount] = seat;
  return true;
}

bool TSoundContainer::speaking(int seat) {
  if (nodsound) return false;
  for (int i = 1; i <= slots; ++i) {
    auto& s = sample[i];
    // Effects are played without the wait mark and so never hold up a phrase.
    if (!s || !s->hasbuffer() || waitfor[i] != 1) continue;
    if (seat >= 0 && slotseat[i] != seat) continue;
    try {
      // Adding to the cursor rather than subtracting from the size avoids an unsigned wrap for
      // buffers shorter than overlapbytes. With 100000 bytes the phrase counts as over from cursor
      // 90000 on.
      if (s->getplaystatus() && s->getcursorpos() + overlapbytes < s->size()) return true;
    } catch (const soundout::Error&) {
      // a buffer the device lost counts as silent
    }
  }
  return false;
}

int TSoundContainer::tick(int seat) {
  if (nodsound) return 0;
  if (seat != 0) return speaking(seat) ? 3 : 0;
  if (speaking(-1)) return 3;
  if (qcount == 0) return 0;
  // Copied out first, because the shift below overwrites entry 1.
  const std::string file = qfile[1], text = qtext[1];
  const int who = qseat[1];
  for (int i = 1; i < qcount; ++i) {
    qfile[i] = std::move(qfile[i + 1]);
    qtext[i] = std::move(qtext[i + 1]);
    qseat[i] = qseat[i + 1];
  }
  qfile[qcount].clear();
  qtext[qcount].clear();
  qseat[qcount] = 0;
  --qcount;
  // The entry has already left the queue, so a phrase that can't be played is skipped, not tried
  // again.
  playseat(file, who);
  if (!text.empty()) gtool::speak(text, who, 0, false);
  return 3;
}

bool TSoundContainer::comment(int seat, int kind, int low, int high, int rating) {
  // A high of 0 means there is no range, so it must not be swapped with low.
  if (high != 0 && high < low) std::swap(low, high);
  const int game = speech::gameid();
  bool says = false;
  const int option = central::sound().commentsoption();
  if (option != 1 && !central::sound().tutorial())
    says = speech::random01() > commentthreshold(rating, game == 6, option);
  if (seat == 1) says = false;
  if (says && central::net().seatdropped(seat)) says = false;
  if (game == 0 || game == 3 || game == 4 || game == 5) {
    // One remark per seat and round: the seat on turn is what counts here.
    const int ak = central::sound().akspieler();
    const int round = central::sound().roundvalue();
    if (ak >= 1 && ak <= 6) {
      // The round is noted even when the draw went against a remark, so the seat gets one chance
      // per round, not one per call.
      if (lastround[ak] == round) says = false;
      lastround[ak] = round;
    }
  }
  // In a fast run the decision is still returned, but nothing is spoken.
  if (!says || speech::fastrun()) return says;
  switch (kind) {
    case 0: {
      if (low == 0) break;
      int e = (high == 0 || high == low) ? low : speech::randomint(low, high);
      // A range that spans 0 can draw 0, which stands for no emotion here, so low takes its place.
      if (e == 0) e = low;
      gtool::speak("Emotion", seat, 30 + e, false);
      break;
    }
    case 1: gtool::speak("Canasta", seat, 1, false); break;
    case 2:
      if (low == 0 || low == 1)
        gtool::speak("KontraReDu", seat, 34, false);
      else if (low == 2)
        gtool::speak("KontraReIhr", seat, 35, false);
      break;
    case 3: gtool::speak("IchGewinn", seat, low, false); break;
    case 4:
    case 5: gtool::speak("Comment", seat, low, false); break;
    default: break;
  }
  return says;
}

int TSoundContainer::levelvalue(int level) {
  if (level <= 1) return 100;
  switch (level) {
    case 2: return 80;
    case 3: return 56;
    case 4: return 40;
    case 5: return 24;
    default: return 0;
  }
}

void TSoundContainer::setvolumes(bool post) {
  // Has to come first, since applyvolumes works from the copies it takes.
  takesettings();
  applyvolumes(post);
}

void TSoundContainer::applyvolumes(bool post) {
  setvolume(levelvalue(voicelevel_), 2, post);
  setvolume(levelvalue(effectslevel_), 3, post);
  // Music lies below the other sounds: level 1 gives 88 * 0.54, rounded to 48, and level 3 gives
  // 24. Level 6 would turn negative and is held at 0.
  const int m = std::max(0, roundi((levelvalue(musiclevel()) - 12) * 0.54));
  setvolume(m, 1, post);
}

void TSoundContainer::setvolume(int value, int kind, bool post) {
  // Leaves the effects and voice volumes alone as well, not just the music.
  if (noplayer) return;
  if (kind == 0 || kind == 1) {
    musicvol = value;
    // The thread's request is in tenths of this scale, so 48 is passed as 480.
    if (post && thread) thread->reqvolume = value * 10;
  }
  if (kind == 0 || kind == 3) effectvol = value;
  if (kind == 0 || kind == 2) voicevol = value;
}

void hidebubbles() {
  central::ISound& sound = central::sound();
  const int dialog = sound.bubbledialog();
  for (int seat = 1; seat <= speech::players(); ++seat) sound.setvisible(dialog, sound.bubbleelement(seat), false);
}

}  // namespace central
