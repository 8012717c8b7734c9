#include "core/gtool_speech.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "core/bubbles.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "core/screader.h"
#include "core/soundcontainer.h"
#include "core/speechlink.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"
#include "platform/sys/text.h"

namespace gtool {
namespace {

bool trickgame(int game) { return game == 5 || game == 6; }

// The record of the game the voices speak for (an empty one for an id beyond the table).
const central::TGameHooks& record(int game) {
  static const central::TGameHooks none;
  return game >= 0 && game <= 18 ? central::gamehooks(game) : none;
}

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    const size_t at = s.find(sep, from);
    parts.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}

void queue(const std::string& file, std::string& text, int code, int seat) {
  if (central::soundcontainer()) central::soundcontainer()->enqueue(file, text, code, seat);
}

std::string replaceall(std::string s, const std::string& what, const std::string& with) {
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
    s.replace(at, what.size(), with);
  return s;
}

// Phrase files are looked up several times a trick, each in up to eight spellings: the
// answers come from a listing of the voice folder instead of the disk. A listing is read at
// the first look into its folder and read again when the folder has changed; whether it has
// is asked at most once a second.
class VoiceListings {
 public:
  bool has(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return sys::file_exists(path);
    const std::string dir = path.substr(0, slash + 1);
    std::lock_guard<std::mutex> lock(mutex_);
    Listing& l = listings_[dir];
    const auto now = std::chrono::steady_clock::now();
    if (!l.read || now - l.checked > std::chrono::seconds(1)) {
      l.checked = now;
      const Stamp stamp = stampof(dir);
      if (!l.read || stamp != l.stamp) {
        l.read = true;
        l.stamp = stamp;
        l.names.clear();
        std::error_code ec;
        for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
          if (it->is_regular_file(ec)) l.names.insert(it->path().filename().string());
      }
    }
    return l.names.count(path.substr(slash + 1)) > 0;
  }

 private:
  // The folder's modification time; none when it is missing.
  using Stamp = std::optional<std::filesystem::file_time_type>;
  static Stamp stampof(const std::string& dir) {
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(dir, ec);
    return ec ? Stamp{} : Stamp{time};
  }
  struct Listing {
    bool read = false;
    Stamp stamp;
    std::chrono::steady_clock::time_point checked;
    std::set<std::string> names;
  };
  std::mutex mutex_;
  std::map<std::string, Listing> listings_;
};

bool voicefileexists(const std::string& path) {
  static VoiceListings listings;
  return listings.has(path);
}

// The same file in the shared folder 0.
std::string sharedfolderpath(const std::string& path) {
  const std::string root = soundfolder();
  if (path.compare(0, root.size(), root) != 0) return path;
  const size_t slash = path.find('/', root.size());
  if (slash == std::string::npos) return path;
  return root + "0" + path.substr(slash);
}

// The phrase file of a phrase in one folder: the plain key, then without marks, then strict.
std::string phrasepath(const std::string& phrase, int folder) {
  std::string path = voicefileinfolder(foldname(phrase, false, false), folder);
  if (voicefileexists(path)) return path;
  path = voicefileinfolder(foldname(phrase, true, false), folder);
  if (voicefileexists(path)) return path;
  return voicefileinfolder(foldname(phrase, false, true), folder);
}

void showbubble(int seat, const std::string& caption, bool keep) {
  central::ISound& sound = central::sound();
  const int dialog = sound.bubbledialog();
  const int element = sound.bubbleelement(seat);
  auto show = [&] {
    sound.setcaption(dialog, element, caption);
    sound.setvisible(dialog, element, true);
  };
  show();
  speech::BubbleBoard& board = speech::board();
  ++board.phrasecount;
  speech::BubbleSlot& slot = board.bubble[seat];
  // The seat's older bubble may sit in another element: hide it, then show the new one.
  if (board.bubblestate[seat] == 3 && slot.dialog > 0 && slot.element > 0)
    sound.setvisible(slot.dialog, slot.element, false);
  show();
  board.bubblestate[seat] = 3;
  const int messagetime = sound.messagetime();
  slot.start = speech::now();
  slot.duration = messagetime;
  slot.dialog = static_cast<int16_t>(dialog);
  slot.element = static_cast<int16_t>(keep ? 0 : element);
  // A one-letter remark on the last card of a trick that seat 1 has won need not hold
  // the game.
  const central::TGameHooks& game = record(speech::gameid());
  if (trickgame(speech::gameid()) && caption.size() <= 2 && game.trickwonbylocal && game.trickwonbylocal())
    slot.duration = 0;
  const double speed = game.outspeed ? double(game.outspeed()) : 0.0;
  if (speed > 0) slot.duration = static_cast<int32_t>(std::nearbyint(messagetime / speed));
}

}  // namespace

std::string soundfolder() {
  // Asked for every phrase: the data folder is looked for on the disk again only when the
  // program folder changes, and at most once a second otherwise.
  static std::mutex mutex;
  static std::string program, folder;
  static std::chrono::steady_clock::time_point found;
  std::lock_guard<std::mutex> lock(mutex);
  const std::string here = sys::program_folder();
  const auto now = std::chrono::steady_clock::now();
  if (folder.empty() || here != program || now - found > std::chrono::seconds(1)) {
    program = here;
    folder = sys::data_folder() + "sound/";
    found = now;
  }
  return folder;
}

std::string foldname(const std::string& input, bool dropmarks, bool strict) {
  const int game = speech::gameid();
  std::string name = input;
  if (trickgame(game) && !name.empty() && name[0] == '7') name.erase(0, 1);

  std::string kept;
  const bool percentfirst = !name.empty() && name[0] == '%';
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const size_t pos = i + 1;
    bool drop = false;
    if (strict && game == 9) {
      drop = c == '\'';
    } else if (strict) {
      if (c == '!')
        drop = true;
      else if (c == '?' && pos == name.size() && name.size() >= 2 && (name[i - 1] == ' ' || name[i - 1] == '%'))
        drop = true;
      else if ((c == ' ' || c == ',') && pos < 4 && percentfirst)
        drop = true;
    }
    if (dropmarks && (c == '!' || c == '"' || c == ',')) drop = true;
    if (!drop) kept += c;
  }

  std::string out;
  out.reserve(kept.size() + 8);
  for (const char c : kept) {
    switch (static_cast<unsigned char>(c)) {
      case ' ': case '\'': case '-': case '.': case '?': out += '_'; break;
      case '%': case ',': break;
      case 0xC4: case 0xE4: out += "ae"; break;  // Ä ä
      case 0xD6: case 0xF6: out += "oe"; break;  // Ö ö
      case 0xDC: case 0xFC: out += "ue"; break;  // Ü ü
      case 0xE9: out += 'e'; break;              // é
      default: out += c;
    }
  }
  return out;
}

int voicefolder(int voice) {
  if (voice == 6) return 5;
  if (voice == 3) return 2;
  return voice;
}

int seatvoicefolder(int seat) {
  const int v = speech::voiceofseat(seat);
  return voicefolder(v == 0 ? seat : v);
}

std::string voicefileinfolder(const std::string& key, int folder) {
  const std::string dir = soundfolder() + std::to_string(folder) + "/";
  auto full = [&](const std::string& k) { return dir + sys::cp1252_to_utf8(k) + ".wav"; };

  // The key as it stands, then without its edge marks, with � written "ss", or with a mark
  // added; the first file that exists wins.
  std::vector<std::string> keys{key};
  const bool edged = !key.empty() && (key.front() == '_' || key.back() == '_');
  std::string stripped = key;
  if (edged) {
    if (!stripped.empty() && stripped.front() == '_') stripped.erase(0, 1);
    if (!stripped.empty() && stripped.back() == '_') stripped.pop_back();
    keys.push_back(stripped);
  }
  const std::string sz = "\xDF";  // �
  if (key.find(sz) != std::string::npos) {
    keys.push_back(replaceall(key, sz, "ss"));
    if (edged) keys.push_back(replaceall(stripped, sz, "ss"));
  }
  if (!edged) {
    keys.push_back(key + "_");
    keys.push_back("_" + key);
  }
  for (const std::string& k : keys)
    if (const std::string path = full(k); voicefileexists(path)) return path;
  return full(key);
}

std::string voicefile(const std::string& key, int seat) { return voicefileinfolder(key, seatvoicefolder(seat)); }

std::string voicepath(const std::string& phrase, int seat) { return phrasepath(phrase, seatvoicefolder(seat)); }

std::string voicepathforvoice(const std::string& phrase, int voice) {
  return phrasepath(phrase, voicefolder(voice));
}

std::string speakentry(const std::string& entry, const std::string& phrase, const std::string& path,
                       const std::string& entrypath, int code, int seat, std::string& text) {
  const size_t mark = entry.find('%');
  if (mark == std::string::npos) {
    queue(entrypath, text, code, seat);
    return entry;
  }
  std::string completed = entry;
  completed.replace(mark, 1, phrase);
  if (entry == "%?") {
    // The question form of the phrase: "key_.wav".
    std::string question = path;
    if (question.size() >= 4) question.insert(question.size() - 4, "_");
    queue(question, text, 0, seat);
  } else if (mark == 0) {
    queue(path, text, code, seat);
    queue(entrypath, text, 0, seat);
  } else {
    queue(entrypath, text, 0, seat);
    queue(path, text, code, seat);
  }
  return completed;
}

void speakwords(const std::string& phrase, int seat, std::string& text) {
  for (const std::string& word : split(phrase, ' ')) {
    if (word.empty()) continue;
    queue(voicepath(word, seat), text, 0, seat);
    text.clear();
  }
}

void speakparts(const std::string& key, int seat, std::string& text) {
  const std::vector<std::string> parts = split(key, '-');
  for (size_t i = 0; i < parts.size(); ++i) {
    std::string part = parts[i];
    if (part == "Solo" || part == "Wenz" || part == "Geier") part = "_" + part;
    if (i == 0 && parts.size() > 1) part += "_";
    queue(voicepath(part, seat), text, 0, seat);
  }
}

void speak(const std::string& phrase, int seat, int code, bool keep) {
  sys::checkrange(seat, 0, 10, "gtool.speak seat");
  const int game = speech::gameid();
  bool wait = false;
  std::string text;           // goes with the queued phrase when the bubble has to wait
  std::string shown = phrase;  // what the bubble says
  // Without a sound queue (the headless self-play) nothing is spoken: the voice files are not
  // looked up, only what the bubble says is worked out.
  const bool heard = central::soundcontainer() != nullptr;
  if (code >= 1) {
    if (heard && central::soundcontainer()->tick(0) != 0) {
      wait = true;
      text = phrase;
    }
    const std::string path = heard ? voicepath(phrase, seat) : std::string();
    if (!heard) {
      // Nothing to queue.
    } else if (code == 1) {
      std::string file = path;
      if (trickgame(game) && !voicefileexists(file)) {
        const std::string shared = sharedfolderpath(file);
        if (voicefileexists(shared)) file = shared;
      }
      queue(file, text, 0, seat);
    } else if (code == 4) {
      speakwords(phrase, seat, text);
    } else if (code == 100) {
      if (voicefileexists(path)) {
        queue(path, text, 0, seat);
      } else if (phrase.ends_with("solo")) {
        queue(voicepath(phrase.substr(0, phrase.size() - 4) + "_", seat), text, 0, seat);
        queue(voicepath("_solo", seat), text, 0, seat);
      }
    } else if (code == 101) {
      // The shown name stays; only the spoken key may become the call of the ace.
      std::string key = phrase;
      if (const auto& spoken = record(game).spokenkey) spoken(key, path);
      speakparts(key, seat, text);
    }
    if (code >= 10 && code <= 99) {
      std::string entry =
          central::screader() ? central::screader()->pick(code, speech::voiceofseat(seat)) : std::string();
      if (game == 15 && !entry.empty() && entry[0] == 'X' && entry.size() <= 4) {
        entry.clear();
        wait = true;
      }
      std::string completed = entry;
      if (const size_t mark = entry.find('%'); mark != std::string::npos) completed.replace(mark, 1, phrase);
      if (wait) text = completed;
      const std::string entrypath = heard ? voicepath(entry, seat) : std::string();
      std::string file = path;
      if (code == 23 && entry.ends_with("%?") && file.size() >= 4) file.insert(file.size() - 4, "_");
      shown = speakentry(entry, phrase, file, entrypath, code, seat, text);
    }
  }
  if (!wait && !speech::fastrun()) showbubble(seat, "?" + shown, keep);
  if (const auto& seattext = record(game).seattext) seattext(seat, shown.substr(0, 150));
}

}  // namespace gtool
