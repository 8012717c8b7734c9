/*
 * Turns a "#"-separated topic text into a flat array of chapters and serves the index, the word
 * search and the lookup by number from it. A load goes from the file through joinlines to
 * loadtext, which cuts field after field off a shrinking string and passes each through the view's
 * filter. Positions 1 to count hold the topic's chapters, position 0 the fallback. The containers
 * share one HelpView, so a filter set after a load shows only once the topic is loaded again.
 */
#include "core/helpcontainer.h"

#include <cctype>
#include <stdexcept>

#include "core/world.h"
#include "platform/sys/errors.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"

namespace central {

namespace {

HelpView g_view;

// The help the current world has loaded: the rules' and the situation's.
struct TLoadedHelp {
  THelpContainer rules, situation;
};

std::string filtered(const std::string& s) { return g_view.filter ? g_view.filter(s) : s; }

// Cuts the next field off `rest`: everything up to the next "#" (dropped), or all of it.
std::string nextfield(std::string& rest) {
  const auto p = rest.find('#');
  std::string f;
  if (p == std::string::npos) {
    f = rest;
    rest.clear();
  } else {
    f = rest.substr(0, p);
    rest.erase(0, p + 1);
  }
  // The filter runs after the cut, so a "#" it puts in stays text and starts no new field.
  return filtered(f);
}

// Lines joined with CR LF after every line, whatever the file's own line ends were.
std::string joinlines(const std::string& raw) {
  std::string out;
  size_t i = 0;
  while (i < raw.size()) {
    size_t e = raw.find('\n', i);
    std::string line = raw.substr(i, e == std::string::npos ? std::string::npos : e - i);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out += line;
    out += "\r\n";
    // A last line without a line end still gets CR LF: "a\nb" becomes "a\r\nb\r\n", while "a\n"
    // gains no extra empty line.
    if (e == std::string::npos) break;
    i = e + 1;
  }
  return out;
}

// The chapter number of a heading mark's rest: a plain decimal integer, nothing else.
int32_t marknumber(const std::string& s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  if (i == s.size()) throw std::invalid_argument("'" + s + "' is not a valid integer value");
  // std::stol alone would read "12x" as 12, so each character is checked first; a line break next
  // to the number is refused too.
  for (size_t k = i; k < s.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(s[k])))
      throw std::invalid_argument("'" + s + "' is not a valid integer value");
  return static_cast<int32_t>(std::stol(s));
}

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

HelpView& helpview() { return g_view; }
THelpContainer& rulehelp() { return world().part<TLoadedHelp>().rules; }
THelpContainer& situationhelpcontainer() { return world().part<TLoadedHelp>().situation; }

THelpContainer::THelpContainer() {
  chapters[0].title = "0";
  chapters[0].text = "0";
}

void THelpContainer::load(const std::string& topicname) {
  topic = topicname;
  const std::string path = sys::data_folder() + "help/" + topicname + ".txt";
  const sys::FileStamp stamp = sys::file_stamp(path);
  // An empty stamp never counts as unchanged, so the file is read again.
  if (path != keptpath_ || !(stamp == keptstamp_) || stamp == sys::FileStamp{}) {
    // Forgotten before the read, so that after a failure the old text is not taken for this path.
    keptpath_.clear();
    const auto raw = sys::read_file(path);
    ++filereads;
    if (!raw) throw sys::IOError("File not found: " + path);
    kepttext_ = joinlines(*raw);
    keptpath_ = path;
    keptstamp_ = stamp;
  }
  loadtext(topicname, kepttext_);
}

void THelpContainer::loadtext(const std::string& topicname, const std::string& text) {
  topic = topicname;
  std::string rest = text;
  title = nextfield(rest);
  chapters[0] = THelpChapter{};
  chapters[0].title = "0";
  chapters[0].text = "0";
  count = 0;
  index.count = 0;
  std::string section;
  // At least one chapter is required: a text with only a title yields an empty mark, which throws.
  // A "#" after a file's last text starts another chapter, because joinlines leaves CR LF behind
  // it.
  do {
    sys::checkrange(count + 1, 1, maxhelpchapters, "help chapter");
    ++count;
    index.count = count;
    THelpChapter& c = chapters[count];
    c = THelpChapter{};
    const std::string mark = nextfield(rest);
    // "!!10" gives level 2 and number 10.
    size_t bangs = 0;
    while (bangs < mark.size() && mark[bangs] == '!') ++bangs;
    c.level = static_cast<int32_t>(bangs);
    c.number = marknumber(mark.substr(bangs));
    c.title = nextfield(rest);
    // A heading is its own section; the leaves after it inherit its title.
    if (c.level > 0) section = c.title;
    c.section = section;
    c.text = nextfield(rest);
    THelpIndex& e = index.items[count];
    e = THelpIndex{};
    e.caption = c.title;
    e.chapter = c.number;
  } while (!rest.empty());
}

void THelpContainer::reload() {
  if (!topic.empty()) load(topic);
}

void THelpContainer::showindex(int element) {
  if (g_view.clearindex) g_view.clearindex(element);
  for (int i = 1; i <= count; ++i) {
    const THelpChapter& c = chapters[i];
    std::string line;
    switch (c.level) {
      case 2: line = c.title; break;
      case 1: line = "   " + c.title; break;
      case 0: line = "      " + c.title; break;
      // Continues the for loop, so a chapter with three or more "!" gets no line.
      default: continue;
    }
    if (g_view.addindex) g_view.addindex(line);
  }
  for (int i = 1; i <= count; ++i) {
    if (chapters[i].level != 0) continue;
    if (g_view.write) g_view.write(element, chapters[i].section, chapters[i].title, chapters[i].text, "");
    break;
  }
}

int occurrences(const std::string& word, const std::string& s) {
  const std::string w = upper(word);
  // An empty word is found even in an empty string, so the loop below would never end.
  if (w.empty()) return 0;
  std::string t = upper(s);
  int n = 0;
  size_t p;
  while ((p = t.find(w)) != std::string::npos) {
    ++n;
    // In "ab ab" the first match at 0 leaves "ab" from position 3, giving 2.
    const size_t next = p + w.size() + 1;
    t = next < t.size() ? t.substr(next) : std::string();
  }
  return n;
}

void THelpContainer::search(const std::string& word) {
  hits.count = 0;
  for (int i = 1; i <= count; ++i) {
    const THelpChapter& c = chapters[i];
    if (c.level != 0) continue;
    const int n = occurrences(word, c.title) + occurrences(word, c.text);
    if (n <= 0) continue;
    ++hits.count;
    THelpIndex& h = hits.items[hits.count];
    h = THelpIndex{};
    h.word = word;
    h.hits = n;
    h.caption = c.title + " (" + std::to_string(n) + ")";
    h.chapter = i;
  }
  // Swapping only on strictly fewer hits keeps chapters with equal counts in topic order.
  for (int pass = 1; pass < hits.count; ++pass)
    for (int i = 1; i < hits.count; ++i)
      if (hits.items[i].hits < hits.items[i + 1].hits) std::swap(hits.items[i], hits.items[i + 1]);
  if (g_view.clearhits) g_view.clearhits();
  for (int i = 1; i <= hits.count; ++i)
    if (g_view.addhit) g_view.addhit(hits.items[i].caption);
  if (hits.count > 0) {
    if (g_view.activatehits) g_view.activatehits();
  } else if (g_view.write) {
    const std::string none = g_view.gettext ? g_view.gettext("f_keinethemen") : "f_keinethemen";
    g_view.write(0, none, "", "", "");
  }
}

THelpChapter THelpContainer::getchapter(int32_t number) const {
  for (int i = 1; i <= count; ++i)
    if (chapters[i].number == number) return chapters[i];
  return chapters[0];
}

// Tells a real chapter from the fallback that getchapter returns for an unknown number.
bool THelpContainer::haschapter(int32_t number) const {
  for (int i = 1; i <= count; ++i)
    if (chapters[i].number == number) return true;
  return false;
}

bool loadhelpsafely(THelpContainer& c, const std::string& topicname) {
  try {
    c.load(topicname);
    return true;
  } catch (const std::exception& e) {
    sys::report("ACHTUNG! Hilfethema \"" + topicname + "\" nicht lesbar: " + e.what());
    c.title.clear();
    // loadtext counts a chapter before parsing its mark, so a failed load can leave a half-filled
    // one; zero counts hide it. The topic name stays, so reload tries it again.
    c.count = 0;
    c.index.count = 0;
    return false;
  }
}


}  // namespace central
