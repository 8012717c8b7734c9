#include "core/savegame.h"

#include <array>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gsimage.h"
#include "core/icardai.h"
#include "core/ingamepanel.h"
#include "core/k12container.h"
#include "core/outside.h"
#include "core/setup.h"
#include "framework/korvex.h"
#include "platform/sys/binio.h"
#include "platform/sys/checksum.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"

namespace central {

namespace {

// Message table: the overwrite question and the saved notice.
constexpr int kOverwriteQuestion = 7;
constexpr int kSavedNotice = 8;
constexpr int kYes = 6;

// The highest phase a game's rules use, and the card ranks a stack may hold.
constexpr int kLastPhase = 15;

korvex::TKVXApplication* app() { return links().app; }

void writeseat(sys::ByteWriter& w, size_t off, const TSeatCards& s) {
  for (int i = 1; i <= typen::maxslots; ++i) {
    const size_t c = off + 4 * size_t(i - 1);
    w.u8(c, s.k[i].rank);
    w.u8(c + 1, s.k[i].suit);
    w.u16(c + 2, s.k[i].tag);
  }
  w.i32(off + 664, s.anz);
  w.i32(off + 668, s.place);
  w.u8(off + 672, s.kind);
}

// A stack's card is empty (a card taken away keeps rank 0) or one of the cards of the decks.
bool cardok(const typen::TCard& c) {
  if (c.rank == 0) return true;
  return c.rank >= typen::r7 && c.rank <= typen::rJoker && c.suit >= typen::sClubs && c.suit <= typen::sDiamonds;
}

bool readseat(const sys::ByteReader& r, size_t off, TSeatCards& s) {
  s.anz = r.i32(off + 664);
  s.place = r.i32(off + 668);
  s.kind = r.u8(off + 672);
  if (s.anz < 0 || s.anz > typen::maxslots || s.kind > 2) return false;
  for (int i = 1; i <= typen::maxslots; ++i) {
    const size_t c = off + 4 * size_t(i - 1);
    s.k[i].rank = r.u8(c);
    s.k[i].suit = r.u8(c + 1);
    s.k[i].tag = r.u16(c + 2);
    if (i <= s.anz && !cardok(s.k[i])) return false;
  }
  return true;
}

// The game object's fields besides gs that a save keeps.
struct Head {
  uint8_t clickstate;
  int32_t players, framecount, hover, lasthover;
};

// Files written under temporary names and put in place together: the companions first, the
// main file (the first one asked for) last.
class FileSet {
 public:
  ~FileSet() {
    for (const auto& f : files_) std::remove(f.temp.c_str());
  }
  // The temporary name of `path`.
  std::string temp(const std::string& path) {
    files_.push_back({path, path + ".tmpsave"});
    std::remove(files_.back().temp.c_str());
    return files_.back().temp;
  }
  // Every temporary file was written: each is renamed over its final name.
  bool commit() {
    for (const auto& f : files_)
      if (!sys::file_exists(f.temp)) return false;
    for (size_t i = files_.size(); i-- > 0;) {
      const Entry& f = files_[i];
      sys::kill_before_rename_hook(f.final);
      if (!sys::rename_synced(f.temp, f.final)) return false;
    }
    return true;
  }

 private:
  struct Entry {
    std::string final, temp;
  };
  std::vector<Entry> files_;
};

// The check block: mark, the main file's CRC, then per companion a present flag, its size
// and its CRC.
constexpr size_t kCheckBytes = 32;
constexpr char kSaveMark[] = "RVS1";
constexpr size_t offmark = 0, offmaincrc = 4, offdialog = 8, offmemory = 20;

uint32_t maincrc(std::string image) {
  std::fill_n(image.begin() + saveoff::check, kCheckBytes, '\0');
  return sys::crc32(image);
}

void putcompanion(sys::ByteWriter& w, size_t off, const std::string* bytes) {
  w.u8(off, bytes ? 1 : 0);
  w.u32(off + 4, bytes ? static_cast<uint32_t>(bytes->size()) : 0);
  w.u32(off + 8, bytes ? sys::crc32(*bytes) : 0);
}

bool companionok(const sys::ByteReader& r, size_t off, const std::string* bytes) {
  if (r.u8(off) == 0) return bytes == nullptr || bytes->empty();
  return bytes && r.u32(off + 4) == bytes->size() && r.u32(off + 8) == sys::crc32(*bytes);
}

std::optional<std::string> readif(const std::string& path) {
  return sys::file_exists(path) ? sys::read_file(path) : std::nullopt;
}

const std::string* ptr(const std::optional<std::string>& v) { return v ? &*v : nullptr; }

// The card counts of the stacks' mirrors (glu::stackat(-i)), after the check in the reserved
// bytes: a mark, then one count a stack 1..20. A move's landing takes the count its mirror
// holds (a pile's mirror often holds none while its stack holds cards), so a game loaded with
// the mirrors counted as their stacks could land a card into a count one too high. A save
// without the mark (written before) gives each mirror its stack's count.
constexpr size_t mirroroff = saveoff::check + kCheckBytes;
constexpr char kMirrorMark[] = "RVM1";

void writemirrors(sys::ByteWriter& w) {
  w.bytes(mirroroff, std::string(kMirrorMark, 4));
  for (int i = 1; i <= 20; ++i) w.i32(mirroroff + 4 * size_t(i), glu::stackat(-i).anz);
}

// The saved mirror counts, or none when the save has none or one is out of range.
std::optional<std::array<int32_t, 21>> readmirrors(const std::string& bytes) {
  const sys::ByteReader r(bytes);
  if (r.bytes(mirroroff, 4) != std::string(kMirrorMark, 4)) return std::nullopt;
  std::array<int32_t, 21> counts{};
  for (int i = 1; i <= 20; ++i) {
    counts[size_t(i)] = r.i32(mirroroff + 4 * size_t(i));
    if (counts[size_t(i)] < 0 || counts[size_t(i)] > typen::maxslots) return std::nullopt;
  }
  return counts;
}

}  // namespace

void sealsave(std::string& image, const std::string* dialog, const std::string* memory) {
  sys::ByteWriter w(kCheckBytes);
  w.bytes(offmark, std::string(kSaveMark, 4));
  putcompanion(w, offdialog, dialog);
  putcompanion(w, offmemory, memory);
  image.replace(saveoff::check, kCheckBytes, w.data());
  const uint32_t crc = maincrc(image);
  for (size_t i = 0; i < 4; ++i) image[saveoff::check + offmaincrc + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
}

SaveCheck checksave(const std::string& image, const std::string* dialog, const std::string* memory,
                    bool withmemory) {
  if (image.size() != savebytes) return SaveCheck::bad;
  const sys::ByteReader r(image);
  if (r.bytes(saveoff::check + offmark, 4) != std::string(kSaveMark, 4)) return SaveCheck::legacy;
  if (r.u32(saveoff::check + offmaincrc) != maincrc(image)) return SaveCheck::bad;
  if (!companionok(r, saveoff::check + offdialog, dialog) ||
      (withmemory && !companionok(r, saveoff::check + offmemory, memory)))
    return SaveCheck::bad;
  return SaveCheck::good;
}

int completesaves(const std::string& folder) {
  namespace fs = std::filesystem;
  int done = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string temp = it->path().string();
    if (!temp.ends_with(".tmpsave")) continue;
    const std::string main = temp.substr(0, temp.size() - 8);
    const size_t dot = main.rfind('.');
    if (dot == std::string::npos || main.size() - dot != 4) continue;  // not a main file
    const std::string path = main.substr(0, dot), code = main.substr(dot + 1);
    const std::string companions[2] = {path + "._" + code, path + ".x" + code};
    const auto image = sys::read_file(temp);
    if (!image || image->size() != savebytes) continue;
    // A companion is the new one in place already, or still under its temporary name.
    const std::optional<std::string> found[2] = {readif(companions[0]), readif(companions[1])};
    bool fromtemp[2] = {false, false};
    std::optional<std::string> temps[2] = {readif(companions[0] + ".tmpsave"), readif(companions[1] + ".tmpsave")};
    bool placed = false;
    for (int mask = 0; mask < 4 && !placed; ++mask) {
      const std::string* d = (mask & 1) ? ptr(temps[0]) : ptr(found[0]);
      const std::string* m = (mask & 2) ? ptr(temps[1]) : ptr(found[1]);
      if (((mask & 1) && !temps[0]) || ((mask & 2) && !temps[1])) continue;
      if (checksave(*image, d, m) != SaveCheck::good) continue;
      fromtemp[0] = mask & 1;
      fromtemp[1] = mask & 2;
      placed = true;
    }
    if (!placed) continue;
    bool ok = true;
    for (int k = 0; k < 2; ++k)
      if (fromtemp[k] && !sys::rename_synced(companions[k] + ".tmpsave", companions[k])) ok = false;
    if (!ok || !sys::rename_synced(temp, main)) continue;
    ++done;
    sys::report("TCG.savegame: the save \"" + main + "\" cut off at its last step was completed");
  }
  return done;
}

std::string savecode() {
  if (cg().gameid > 18) return {};
  return gamecode()[cg().gameid].substr(0, 3);
}

std::string savefilename(const std::string& path, int kind) {
  static const char* const marks[] = {".", "._", ".x"};
  sys::checkrange(kind, 0, 2, "saved-game file kind");
  return path + marks[kind] + savecode();
}

bool validsavename(const std::string& name) {
  if (name.empty() || name[0] == '.' || name.find("..") != std::string::npos) return false;
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 32 || c == 127 || ch == '/' || ch == '\\' || ch == ':') return false;
  }
  return true;
}

std::string saveimage(const TCG& g) {
  sys::ByteWriter w(savebytes);
  w.u8(saveoff::gameid, g.gameid);
  for (int i = 1; i <= 20; ++i) writeseat(w, saveoff::seat + seatimagebytes * size_t(i), g.seat[i]);
  w.u8(saveoff::clickstate, g.clickstate);
  w.i32(saveoff::players, g.players);
  w.i32(saveoff::framecount, g.framecount);
  w.i32(saveoff::hover, g.hover);
  w.i32(saveoff::lasthover, g.lasthover);
  writegamestate(w, saveoff::gs, g.gs, g.gameid);
  chips().writechiptail(w, saveoff::chiptail);
  writemirrors(w);
  return w.data();
}

bool parsesaveimage(const std::string& bytes, TSaveImage& out) {
  if (bytes.size() != savebytes) return false;
  const sys::ByteReader r(bytes);
  out.gameid = r.u8(saveoff::gameid);
  // A game this program runs (not a variant's menu id, which runs under its base game).
  if (out.gameid > 17 || !gamehooks(out.gameid).step || gamehooks(out.gameid).traits.variantof >= 0) return false;
  for (int i = 1; i <= 20; ++i)
    if (!readseat(r, saveoff::seat + seatimagebytes * size_t(i), out.seat[i])) return false;
  out.clickstate = r.u8(saveoff::clickstate);
  out.players = r.i32(saveoff::players);
  out.framecount = r.i32(saveoff::framecount);
  out.hover = r.i32(saveoff::hover);
  out.lasthover = r.i32(saveoff::lasthover);
  const TGameTraits& traits = gamehooks(out.gameid).traits;
  const int lo = traits.minseats > 0 ? traits.minseats : 1;
  const int hi = traits.maxseats > 0 ? traits.maxseats : 6;
  if (out.players < lo || out.players > hi || out.clickstate > glu::asMaumau) return false;
  out.gs = std::make_unique<TGameState>(cg().gs);
  if (!readgamestate(r, saveoff::gs, *out.gs, out.gameid)) return false;
  const TGameState& g = *out.gs;
  if (g.phase > kLastPhase) return false;
  if (g.akspieler < 0 || g.akspieler > out.players || g.dealer < 0 || g.dealer > out.players) return false;
  if (!chips().checkchiptail(r, saveoff::chiptail)) return false;
  return true;
}

// --- the three operations of the game object ---------------------------------------------

bool TCG::savegame(const std::string& path, const std::string& shown, bool quiet, bool* written) {
  if (written) *written = false;
  try {
    gs.meld = static_cast<const TMeldImage&>(k12());
    const std::string main = savefilename(path, 0);
    const std::string dialog = savefilename(path, 1);
    const std::string memory = savefilename(path, 2);
    if (sys::file_exists(main) && !quiet && app()) {
      if (app()->showmessage(kOverwriteQuestion, shown) != kYes) return false;
    }
    for (int i = 1; i <= 20; ++i) stacktoseat(seat[i], glu::stacks()[i]);
    clickstate = glu::aStatus();

    // Every file goes to a temporary name first; the old save is replaced only when all of
    // them were written, the main file last, sealed with the checks of its companions.
    FileSet files;
    const std::string maintemp = files.temp(main);
    std::optional<std::string> dialogbytes, memorybytes;
    if (app() && panelids().ipanel > 0) {
      const std::string temp = files.temp(dialog);
      app()->dumpdialog(panelids().ipanel, temp);
      dialogbytes = sys::read_file(temp);
      if (!dialogbytes) throw sys::IOError("\"" + dialog + "\" cannot be read back");
    }
    if (icardai::TAbstractCardAIImpl* ai = getCardAIByType(gameid)) {
      const std::string temp = files.temp(memory);
      if (!ai->savestate(temp)) return false;
      // An object that keeps no memory writes no file: an old one must not stay beside the save.
      if (!sys::file_exists(temp) && !sys::write_file_atomic(temp, "")) throw sys::IOError("\"" + memory + "\" cannot be written");
      memorybytes = sys::read_file(temp);
    } else if (currenthooks().writememory) {
      memorybytes = currenthooks().writememory();
      if (!sys::write_file_atomic(files.temp(memory), *memorybytes)) throw sys::IOError("\"" + memory + "\" cannot be written");
    }
    std::string image = saveimage(*this);
    sealsave(image, dialogbytes ? &*dialogbytes : nullptr, memorybytes ? &*memorybytes : nullptr);
    if (!sys::write_file_atomic(maintemp, image)) throw sys::IOError("\"" + main + "\" cannot be written");
    if (!files.commit()) throw sys::IOError("\"" + main + "\" cannot be put in place");
    // A companion an earlier save had and this one has not goes once the save is in place.
    if (!memorybytes) std::remove(memory.c_str());
    if (!dialogbytes) std::remove(dialog.c_str());
    if (written) *written = true;
    if (!quiet && app()) app()->showmessage(kSavedNotice, shown);
    return false;
  } catch (const std::exception& e) {
    sys::report(std::string("TCG.savegame: ") + e.what());
    return true;
  }
}

bool TCG::loadgame(const std::string& path) {
  try {
    const bool tutorialnow = gs.tutorial != 0;
    const std::string main = savefilename(path, 0);
    const std::string dialog = savefilename(path, 1);
    const std::string memory = savefilename(path, 2);
    const auto bytes = sys::read_file(main);
    if (!bytes) return false;
    TSaveImage image;
    if (!parsesaveimage(*bytes, image)) {
      sys::report("TCG.loadgame: \"" + main + "\" is damaged");
      return false;
    }
    // A save with a check must match it, and its panel file too: a save made current only in
    // part, or a file damaged since, is refused before anything changes. A memory file that
    // does not match costs only the computer players' memory.
    bool memoryok = true;
    {
      const auto dialogbytes = readif(dialog), memorybytes = readif(memory);
      if (checksave(*bytes, ptr(dialogbytes), ptr(memorybytes), false) == SaveCheck::bad) {
        sys::report("ACHTUNG! TCG.loadgame: \"" + main + "\" or its companion files are damaged");
        return false;
      }
      memoryok = checksave(*bytes, ptr(dialogbytes), ptr(memorybytes)) != SaveCheck::bad;
    }
    // The dialog file is part of the save: it is read before anything of the running game
    // changes (the framework refuses a file of the wrong size before it touches the dialog).
    if (!tutorialnow && app() && panelids().ipanel > 0) app()->undumpdialog(panelids().ipanel, dialog);

    // Everything is valid: the image becomes the game.
    gameid = image.gameid;
    seat = image.seat;
    clickstate = image.clickstate;
    players = image.players;
    framecount = image.framecount;
    hover = image.hover;
    lasthover = image.lasthover;
    gs = *image.gs;
    // The card library's open trick pointed into the game block that the image replaced.
    skattrick() = nullptr;
    gs.tutorial = tutorialnow ? 1 : 0;
    clearmoves();  // the moves posted for the game that ran before
    const auto mirrors = readmirrors(*bytes);
    for (int i = 1; i <= 20; ++i) {
      seattostack(seat[i], glu::stacks()[i]);
      seattostack(seat[i], glu::stackat(-i));
      if (mirrors) glu::stackat(-i).anz = (*mirrors)[size_t(i)];
    }
    static_cast<TMeldImage&>(k12()) = gs.meld;
    if (gs.meldview) k12().writetostack();
    chips().restorechiptail();
    glu::aStatus() = clickstate;
    updatehud(false, false);
    // Whatever the panel update changed in gs is undone; the saved tutorial flag holds.
    gs = *image.gs;
    glu::playercount() = players;
    // The computer players' memory of a game that keeps it beside the save; a damaged file
    // costs only that memory.
    if (const auto& readmemory = currenthooks().readmemory) {
      const auto kept = memoryok && sys::file_exists(memory) ? sys::read_file(memory) : std::nullopt;
      if (!memoryok && sys::file_exists(memory)) sys::report("TCG.loadgame: \"" + memory + "\" does not match the save; the computer players start afresh");
      if (!readmemory(kept ? &*kept : nullptr) && kept)
        sys::report("TCG.loadgame: \"" + memory + "\" is damaged; the computer players start afresh");
    }

    if (gs.phase == kPhaseGameOver) {
      gs.menuopen = 0;
      if (app() && panelids().ingamedialog > 0) app()->setdialogvisible(panelids().ingamedialog, 0);
      form().hidetablepanels();
      TGameResult restored;
      restored.restored = 1;
      gameover(restored, true);
    }
    if (sys::file_exists(memory))
      if (icardai::TAbstractCardAIImpl* ai = getCardAIByType(gameid)) return ai->loadstate(memory);
    return true;
  } catch (const std::exception& e) {
    sys::report(std::string("TCG.loadgame: ") + e.what());
    return false;
  }
}

void TCG::restoreview() {
  layoutdialogs(false);
  const TGameHooks& hooks = currenthooks();
  if (hooks.restoreview) hooks.restoreview(0);
  for (int i = 1; i <= glu::playercount() && i <= 6; ++i) {
    name[i] = gs.seatrec[i].name.substr(0, 100);
    voice[i] = gs.seatrec[i].voice;
    if (voice[i] < 1 || voice[i] > 6) voice[i] = 4;
  }
  rules().tutorialnames();
  scoretable(0, nullptr);
  form().setseatorder(gs.direction);
  if (hooks.restoreview && hooks.restoretwice) hooks.restoreview(1);
}

}  // namespace central
