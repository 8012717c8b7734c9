#pragma once
// Help topics: "help/<topic>.txt" in the data folder, a title followed by numbered chapters
// in three levels. THelpContainer loads one topic, lists its chapters as an indented index,
// finds the chapters that hold a word and hands out a chapter by its number. Two containers
// live for the whole run: the help dialog's (the game's rules) and the situation help's
// (topic word + "i"), see helpcontainers().
//
// Topic format, cut into fields at every "#" (lines are joined with CR LF after each line):
//   title # mark # chapter title # chapter text # mark # ...
// A mark is zero, one or two "!" (the level: 2 top, 1 section, 0 leaf) and the chapter's
// number in decimal.
#include <cstdint>
#include <functional>
#include <string>

#include "core/typen.h"
#include "platform/sys/files.h"

namespace central {

struct THelpChapter {
  int32_t number = 0;
  std::string title;
  std::string text;
  int32_t level = 0;     // 0, 1 or 2
  std::string section;   // title of the latest chapter of level 1 or 2 up to this one
};

struct THelpIndex {
  std::string caption;
  std::string word;
  int32_t spare = 0;
  int32_t chapter = 0;   // index list: the chapter's number; hit list: its position 1..count
  int32_t hits = 0;
};

struct THelpIndexList {
  typen::Arr<THelpIndex, 0, 100> items;  // item 0 unused
  int32_t count = 0;
};

constexpr int maxhelpchapters = 100;

// The help dialog of the main window, as the containers see it. Links not set do nothing
// (filter: the text unchanged; gettext: the key itself).
struct HelpView {
  // The main window's language filter over every field of a topic.
  std::function<std::string(const std::string& text)> filter;
  // Empties the chapter list and the given text element; then adds one line.
  std::function<void(int element)> clearindex;
  std::function<void(const std::string& line)> addindex;
  // Empties the hit list; adds a line; selects line 1 and activates the list.
  std::function<void()> clearhits;
  std::function<void(const std::string& line)> addhit;
  std::function<void()> activatehits;
  // Draws a chapter into a text element (element 0: the help dialog's text element).
  std::function<void(int element, const std::string& section, const std::string& title,
                     const std::string& text, const std::string& word)>
      write;
  std::function<std::string(const std::string& key)> gettext;
};
HelpView& helpview();

class THelpContainer {
 public:
  std::string title;
  std::string topic;
  typen::Arr<THelpChapter, 0, maxhelpchapters> chapters;
  int32_t count = 0;
  THelpIndexList index;
  THelpIndexList hits;

  // How often a topic's file was read (the text of an unchanged file is kept).
  int32_t filereads = 0;

  THelpContainer();
  // Reads data/help/<topic>.txt, or takes the text kept from the last read while the file is
  // the same (same path, time, size and file number); the chapters are always built anew, so
  // the language filter of the moment applies. A missing file throws sys::IOError, a mark
  // that is not a number std::invalid_argument, a 101st chapter sys::RangeError; what was
  // read so far stays.
  void load(const std::string& topicname);
  // The same from the text of a topic (for the loader and the tests).
  void loadtext(const std::string& topicname, const std::string& text);
  // Loads `topic` again when one was loaded.
  void reload();
  // Lists the chapters indented by level and shows the first leaf in `element`.
  void showindex(int element);
  // Lists the leaf chapters holding `word` (any case), most hits first.
  void search(const std::string& word);
  // A copy of the first chapter with that number; chapter 0 ("0"/"0") when none has it.
  THelpChapter getchapter(int32_t number) const;
  // Is there a loaded chapter with that number?
  bool haschapter(int32_t number) const;

 private:
  // The last file read: its path, its stamp and its text with the lines joined.
  std::string keptpath_;
  sys::FileStamp keptstamp_;
  std::string kepttext_;
};

// How often `word` stands in `s`, ASCII letters compared without case; the character after
// each match is skipped, so a word doubled directly counts once.
int occurrences(const std::string& word, const std::string& s);

// The help dialog's container (the rules) and the situation help's.
THelpContainer& rulehelp();
THelpContainer& situationhelpcontainer();

// Loads a topic into a container without letting a missing or broken topic stop the
// caller: the problem is logged and the container is left empty (chapter 0 only).
bool loadhelpsafely(THelpContainer& c, const std::string& topicname);

}  // namespace central
