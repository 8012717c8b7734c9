// Dialog-state files: the ".dco" text form, one dialog a file, and the binary dump of one
// dialog record that saved games carry.
//
// A ".dco" file is one run of cp1252 bytes without line breaks:
//   "*|" dialog "|" then per element
//   ">|" n "|" enabled "|" visible "|" caption "|" checked "|" active "|"
//   SelIndex "|" TopIndex "|" Stringscount "|" (string "<")* "|"
// The program ends what it writes with "#" and the CRC-32 of the bytes before it in eight
// hexadecimal digits; a file without it (an older one, or a shipped default) is read as it is.
// Reading restores flags, positions and the texts of text fields; list strings are
// written for the reader's sake only and never taken back (the program builds its lists).
#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/korvex.h"
#include "framework/kvxfiles.h"
#include "platform/sys/binio.h"
#include "platform/sys/checksum.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"

namespace korvex {

namespace {

// The file name of a path, with "/" or "\" as folder separators.
std::string filename(const std::string& path) {
  const size_t sep = path.find_last_of("/\\");
  return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string without(std::string text, const char* chars) {
  std::erase_if(text, [&](char c) { return std::string_view(chars).find(c) != std::string_view::npos; });
  return text;
}

const char* flag(uint8_t v) { return v ? "1" : "0"; }

// One element record of a ".dco" file, as far as reading takes it.
struct DcoRecord {
  std::string enabled, visible, caption, checked;
  int16_t selindex = 0, topindex = 0;
};

// Reads the records of a ".dco" file, at most `limit`. No value when the file is cut
// short or holds a non-number where a number belongs.
class DcoReader {
 public:
  explicit DcoReader(const std::string& bytes) : bytes_(bytes) {}

  std::optional<std::vector<DcoRecord>> records(int limit, std::string& problem) {
    std::vector<DcoRecord> out;
    if (!field('|', "*") || !number(problem)) return fail(problem, "the head \"*|<dialog>|\" is damaged");
    while (pos_ < bytes_.size() && static_cast<int>(out.size()) < limit) {
      DcoRecord r;
      std::string ignored;
      if (!to('>', ignored) || !to('|', ignored)) return fail(problem, "cut short before a record");
      if (!number(problem)) return std::nullopt;
      std::string active;
      if (!to('|', r.enabled) || !to('|', r.visible) || !to('|', r.caption) || !to('|', r.checked) ||
          !to('|', active))
        return fail(problem, "cut short in record " + std::to_string(out.size() + 1));
      const auto sel = number(problem), top = number(problem), count = number(problem);
      if (!sel || !top || !count) return std::nullopt;
      for (int32_t k = 0; k < *count; ++k)
        if (!to('<', ignored)) return fail(problem, "cut short in the strings of record " + std::to_string(out.size() + 1));
      if (!to('|', ignored)) return fail(problem, "cut short at the end of record " + std::to_string(out.size() + 1));
      r.selindex = *sel;
      r.topindex = *top;
      out.push_back(std::move(r));
    }
    return out;
  }

 private:
  static std::nullopt_t fail(std::string& problem, const std::string& what) {
    if (problem.empty()) problem = what;
    return std::nullopt;
  }
  // Bytes up to the delimiter, which is consumed; false when the file ends first.
  bool to(char delimiter, std::string& out) {
    const size_t at = bytes_.find(delimiter, pos_);
    if (at == std::string::npos) {
      pos_ = bytes_.size();
      return false;
    }
    out = bytes_.substr(pos_, at - pos_);
    pos_ = at + 1;
    return true;
  }
  bool field(char delimiter, const char* expected) {
    std::string f;
    return to(delimiter, f) && f == expected;
  }
  // A number field of 16 bits.
  std::optional<int16_t> number(std::string& problem) {
    std::string f;
    if (!to('|', f)) return fail(problem, "cut short at a number");
    const auto v = parseint(f);
    if (!v || *v < -32768 || *v > 32767) return fail(problem, "\"" + f + "\" is not a number");
    return static_cast<int16_t>(*v);
  }

  const std::string& bytes_;
  size_t pos_ = 0;
};

// The check a written file ends with.
constexpr size_t kCheckLength = 9;  // "#" and eight digits

std::string withcheck(const std::string& body) { return body + "#" + sys::hex32(sys::crc32(body)); }

enum class Check { none, good, bad };

// Splits a file into its records and its check; `body` is the records.
Check splitcheck(const std::string& bytes, std::string& body) {
  body = bytes;
  if (bytes.empty() || bytes.back() == '|') return Check::none;
  // Records end in "|": anything else must be a whole check.
  uint32_t stored = 0;
  if (bytes.size() <= kCheckLength || bytes[bytes.size() - kCheckLength] != '#' ||
      !sys::parsehex32(std::string_view(bytes).substr(bytes.size() - 8), stored))
    return Check::bad;
  body = bytes.substr(0, bytes.size() - kCheckLength);
  return sys::crc32(body) == stored ? Check::good : Check::bad;
}

// Where a dialog-state file lives: the user folder, or the given path without one.
std::string dcotarget(const std::string& path) {
  const std::string folder = userfolder();
  return folder.empty() ? path : folder + "/" + filename(path);
}

// The option dialogs' files: in the data folder's "korvex/" when the settings file is
// there, else beside the program.
std::string optionpath(const std::string& name) {
  const std::string korvex = sys::data_folder() + "korvex/";
  return (sys::file_exists(korvex + "kvxopt.dco") ? korvex : sys::program_folder()) + name;
}

std::string settingspath(int32_t n) { return sys::data_folder() + "settings/di_" + std::to_string(n) + ".dco"; }

// --- the dump layout -----------------------------------------------------------------------

constexpr size_t kDumpSize = 95224;
constexpr size_t kElementBase = 32;
constexpr size_t kElementSize = 528;
constexpr int16_t kPictureCells = 40;  // 0..39 element-sheet cells; above: texture names of a run

void putfade(sys::ByteWriter& w, size_t off, const TKVXFade& f) {
  w.u8(off, f.shown);
  w.u8(off + 1, f.target);
  w.i32(off + 4, f.duration);
  w.u32(off + 8, static_cast<uint32_t>(f.start));
  w.i32(off + 12, f.direction);
  w.f32(off + 16, f.level);
}

void putelement(sys::ByteWriter& w, size_t off, const TKVXElement& e) {
  w.u8(off, e.type);
  w.i16(off + 2, e.x);
  w.i16(off + 4, e.y);
  w.u8(off + 6, e.enabled);
  w.u8(off + 7, e.visible);
  w.shortstr(off + 8, e.caption, kInlineText);
  w.shortstr(off + 35, e.hint, kInlineText);
  w.shortstr(off + 62, e.data, kInlineText);
  w.i16(off + 90, e.mouse);
  w.i16(off + 92, e.page);
  w.i16(off + 94, e.hintslot);
  w.i32(off + 96, e.width);
  w.i32(off + 100, e.height);
  w.i32(off + 104, e.thumb);
  w.f32(off + 108, e.step);
  w.u8(off + 116, e.checked);
  w.u8(off + 117, e.active);
  const int16_t shorts[] = {e.SelIndex, e.TopIndex, e.rows, e.mark, e.visiblechars, e.dragpos, e.columns};
  for (size_t i = 0; i < 7; ++i) w.i16(off + 118 + 2 * i, shorts[i]);
  w.f32(off + 132, e.offset);
  w.f32(off + 136, e.scale);
  w.i16(off + 140, e.parent);
  for (size_t i = 0; i < kMaxChildren; ++i) w.i16(off + 142 + 2 * i, e.children[i]);
  w.i16(off + 462, e.childcount);
  w.i32(off + 464, e.slotbase);
  w.i16(off + 468, e.slotcount);
  w.u8(off + 470, e.twocolumn);
  w.i16(off + 472, e.Stringscount);
  w.i16(off + 480, e.rowcount);
  w.i16(off + 482, e.texture);
  w.u8(off + 484, e.style);
  // 488..495: the drawing callback, never written
  putfade(w, off + 496, e.fade);
  w.i32(off + 516, e.refx);
  w.i32(off + 520, e.wrapwidth);
}

}  // namespace

// --- ".dco" files ----------------------------------------------------------------------------

bool TKVXApplication::savedco(int32_t dialog, const std::string& path) {
  if (displayrequest == 1 && dialog == appopt.di_kvxgrafik) return true;  // a forced window is not remembered
  const TKVXDialog& dlg = this->dialog(dialog);
  std::string out = "*|" + std::to_string(dialog) + "|";
  for (int32_t n = 1; n <= dlg.count; ++n) {
    const TKVXElement& el = dlg.element(n);
    // A text field keeps its whole text; other captions are written as they stand inline.
    // "|" would end the field early and "<" a string: neither is written.
    const std::string caption = el.type == et_textfield ? getcaptionraw(dialog, n).substr(0, kStoreRowLength) : el.caption;
    out += ">|" + std::to_string(n) + "|" + flag(el.enabled) + "|" + flag(el.visible) + "|" + without(caption, "|") +
           "|" + flag(el.checked) + "|" + flag(el.active) + "|" + std::to_string(el.SelIndex) + "|" +
           std::to_string(el.TopIndex) + "|" + std::to_string(el.Stringscount) + "|";
    for (int32_t k = 1; k <= el.Stringscount; ++k) out += without(readliststring(k, n, dialog), "<") + "<";
    out += "|";
  }
  const std::string target = dcotarget(path);
  if (sys::write_file_if_changed(target, withcheck(out))) return true;
  sys::report("ACHTUNG! TKVXApplication.savedco: \"" + target + "\" konnte nicht geschrieben werden");
  noteunsaved(target);
  return false;
}

void TKVXApplication::loaddco(int32_t dialog, const std::string& path, int32_t page) {
  TKVXDialog& dlg = this->dialog(dialog);
  const std::string target = dcotarget(path);
  if (!sys::file_exists(target) && !sys::dir_exists(target) && sys::file_exists(path)) sys::copy_file_atomic(path, target);
  if (!sys::file_exists(target) && !sys::dir_exists(target)) return;  // no state saved yet: the dialog keeps its own
  const auto bytes = sys::dir_exists(target) ? std::nullopt : sys::read_file(target);
  if (!bytes) {
    keepaside(target, "not readable");
    return;
  }
  std::string body, problem;
  const Check check = splitcheck(*bytes, body);
  auto records = DcoReader(body).records(dlg.count, problem);
  if (check == Check::bad) {
    if (problem.empty()) problem = "its check does not match";
    records.reset();
  }
  if (!records) {
    sys::report("ACHTUNG! TKVXApplication.loaddco: \"" + filename(target) + "\": " + problem +
                "; the dialog keeps its state");
    keepaside(target, problem);
    return;
  }
  for (size_t i = 0; i < records->size(); ++i) {
    const auto n = static_cast<int32_t>(i + 1);
    TKVXElement& el = dlg.element(n);
    if (page != 0 && el.page != page) continue;
    const DcoRecord& r = (*records)[i];
    el.enabled = r.enabled == "1";
    el.visible = r.visible == "1";
    if (el.type == et_textfield) {
      if (r.caption.size() <= static_cast<size_t>(kInlineText)) {
        el.caption = r.caption;
      } else {
        setcaption(dialog, n, r.caption);
      }
    }
    el.checked = r.checked == "1";
    el.SelIndex = r.selindex;
    if (el.type != et_textline) el.TopIndex = r.topindex;
  }
}

void TKVXApplication::savedialogs() {
  const std::string folder = userfolder();
  if (!folder.empty()) {
    const std::string indexes = folder + "/indexes.txt";
    if (!sys::write_file_if_changed(indexes, "")) noteunsaved(indexes);
  }
  const bool tableunsaved = gamelook().tabledialogunsaved;
  // Every dialog is tried, whatever failed before it.
  for (int32_t n = appopt.di_kvxgrafik + 1; n <= diags.count; ++n) {
    if (n == tabledialog && tableunsaved) continue;
    savedco(n, settingspath(n));
  }
}

void TKVXApplication::loaddialogs() {
  for (int32_t n = appopt.di_kvxgrafik + 1; n <= diags.count; ++n) {
    const std::string path = settingspath(n);
    if ((internetdialog != 0 && n == internetdialog) || (titledialog != 0 && n == titledialog) ||
        dialog(n).title.starts_with("#")) {
      // Not read back, but written at exit: a damaged file is still kept aside first.
      const std::string target = dcotarget(path);
      std::string body, problem;
      const bool present = sys::file_exists(target) || sys::dir_exists(target);
      const auto bytes = present && !sys::dir_exists(target) ? sys::read_file(target) : std::nullopt;
      if (present && (!bytes || splitcheck(*bytes, body) == Check::bad || !DcoReader(body).records(kMaxElements, problem)))
        keepaside(target, bytes ? "its check does not match" : "not readable");
      continue;
    }
    debuglog("Load dialog elements from " + path + "(" + std::to_string(n) + "/" + std::to_string(diags.count) + ")..");
    loaddco(n, path, 0);
    debuglog("OK");
  }
}

void TKVXApplication::saveoptiondialogs() {
  if (diags.valid(appopt.di_kvxopt)) savedco(appopt.di_kvxopt, optionpath("kvxopt.dco"));
  if (diags.valid(appopt.di_kvxgrafik)) savedco(appopt.di_kvxgrafik, optionpath("kvxgraph.dco"));
}

void TKVXApplication::loadoptiondialogs() {
  if (diags.valid(appopt.di_kvxopt)) loaddco(appopt.di_kvxopt, optionpath("kvxopt.dco"), 0);
  if (diags.valid(appopt.di_kvxgrafik)) loaddco(appopt.di_kvxgrafik, optionpath("kvxgraph.dco"), 0);
}

// --- the dialog dump --------------------------------------------------------------------------

void TKVXApplication::dumpdialog(int32_t dialog, const std::string& path) const {
  const TKVXDialog& d = this->dialog(dialog);
  sys::ByteWriter w(kDumpSize);
  w.u8(0, d.inuse);
  w.u8(1, d.visible);
  w.i16(2, d.x);
  w.i16(4, d.y);
  w.i16(6, d.w);
  w.i16(8, d.h);
  for (size_t i = 0; i < 4; ++i) w.f32(12 + 4 * i, d.colour[i]);
  for (size_t n = 0; n < static_cast<size_t>(kMaxElements); ++n)
    putelement(w, kElementBase + n * kElementSize, d.elements[n]);
  w.i16(95072, d.count);
  w.i16(95074, d.editelement);
  w.i16(95076, d.focuselement);
  w.i16(95078, d.keyfocus);
  w.u8(95081, d.modal);
  w.i16(95082, d.parent);
  w.shortstr(95084, d.title, kMaxTitle);
  w.i16(95186, d.bgtexture);
  w.u8(95188, d.shadow);
  w.u8(95189, d.keepopen);
  w.i16(95190, d.bgstyle);
  putfade(w, 95192, d.fade);
  w.i32(95212, d.refx);
  w.i32(95216, d.refw);
  if (!sys::write_file_atomic(path, w.data())) throw sys::IOError("\"" + path + "\" cannot be written");
}

void TKVXApplication::undumpdialog(int32_t dialog, const std::string& path) {
  TKVXDialog& d = this->dialog(dialog);
  const auto bytes = sys::read_file(path);
  if (!bytes) throw sys::IOError("\"" + path + "\" cannot be read");
  if (bytes->size() != kDumpSize) {
    sys::report("ACHTUNG! TKVXApplication.undumpdialog: \"" + filename(path) + "\" has " +
                std::to_string(bytes->size()) + " bytes instead of " + std::to_string(kDumpSize));
    throw sys::IOError("\"" + path + "\" is no dialog image");
  }
  // Only the state of elements that exist is taken: never a count, a child list, a
  // string-store slot or a callback from the file.
  const sys::ByteReader r(*bytes);
  const int32_t stored = std::clamp<int32_t>(r.i16(95072), 0, kMaxElements);
  const int32_t n = std::min<int32_t>(stored, d.count);
  const auto isflag = [](uint8_t v) { return v <= 1; };
  for (int32_t e = 1; e <= n; ++e) {
    const size_t off = kElementBase + static_cast<size_t>(e - 1) * kElementSize;
    TKVXElement& el = d.element(e);
    if (isflag(r.u8(off + 6))) el.enabled = r.u8(off + 6);
    if (isflag(r.u8(off + 7))) el.visible = r.u8(off + 7);
    if (isflag(r.u8(off + 116))) el.checked = r.u8(off + 116);
    const std::string caption = r.shortstr(off + 8, kInlineText);
    if (caption != kLongTextMarker) el.caption = caption;  // a long one would name slots of another run
    el.SelIndex = r.i16(off + 118);
    el.TopIndex = r.i16(off + 120);
    // The texture only where it names a picture: not the input kind of a text field, the
    // inversion of a check box or the number of a tab control; and no texture name of
    // another run.
    const int16_t texture = r.i16(off + 482);
    if (el.type != et_textfield && el.type != et_checkbox && el.type != et_tabs && texture < kPictureCells)
      el.texture = texture;
  }
}

// --- files that could not be read or written -------------------------------------------------

std::string TKVXApplication::keepaside(const std::string& path, const std::string& problem) {
  const std::string kept = sys::keep_aside(path);
  sys::report("ACHTUNG! \"" + path + "\" ist beschädigt oder nicht lesbar (" + problem + "); " +
              (kept.empty() ? std::string("sie konnte nicht beiseitegelegt werden") : "aufbewahrt als \"" + kept + "\"") +
              "; es gelten die Standardwerte");
  keptaside.push_back(filename(path) + (kept.empty() ? std::string() : " (" + filename(kept) + ")"));
  return kept;
}

void TKVXApplication::noteunsaved(const std::string& path) {
  const std::string name = filename(path);
  if (std::find(unsaved.begin(), unsaved.end(), name) == unsaved.end()) unsaved.push_back(name);
}

}  // namespace korvex
