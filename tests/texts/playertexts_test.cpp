// Every text a player can read, checked as a German player reads it: the text tables
// (texts/ and each game's games/<game>/texts/), the help pages, hint texts and tutorial
// scripts (data/help/ and each game's games/<game>/help/) and the string literals of the
// program's own code that reach the screen (games/, shell/, core/, tableview/, framework/,
// net/). The check reads the sources, so a finding names the file and line to mend. It looks for
//  - an English game name where the player knows the game by a German one,
//  - doubled punctuation ("..", ",,", ".,"; the ellipsis "..." is fine),
//  - a number 1 before a plural ("1 Punkte"),
//  - a backtick,
//  - a hint that quotes a caption the program has nowhere (a button the question cannot show),
//  - "f_dialog_punkte" used outside the helper that picks "Punkt" for one point.
// Code texts the player never reads (log lines, reports, the record's own names) are left out
// by their line or by the short list below, each with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path source = ROVI_SOURCE_DIR;

struct Text {
  std::string where;  // "file:line"
  std::string text;
};

std::string readfile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> lines(const std::string& s) {
  std::vector<std::string> out;
  std::string line;
  std::istringstream in(s);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t hash; (hash = line.find('#', start)) != std::string::npos; start = hash + 1)
    out.push_back(line.substr(start, hash - start));
  out.push_back(line.substr(start));
  return out;
}

std::vector<fs::path> files(const fs::path& folder, const std::vector<std::string>& endings) {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    const std::string ext = e.path().extension().string();
    if (std::find(endings.begin(), endings.end(), ext) != endings.end()) out.push_back(e.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The files of the shared folder <shared> and of each game's folder games/<game>/<own>, with one
// of the endings.
std::vector<fs::path> files(const fs::path& shared, const fs::path& own, const std::vector<std::string>& endings) {
  std::vector<fs::path> out = files(source / shared, endings);
  for (const auto& game : fs::directory_iterator(source / "games"))
    if (fs::is_directory(game.path() / own)) {
      const std::vector<fs::path> more = files(game.path() / own, endings);
      out.insert(out.end(), more.begin(), more.end());
    }
  return out;
}

std::string where(const fs::path& p, size_t line) {
  return fs::relative(p, source).generic_string() + ":" + std::to_string(line);
}

bool isletter(unsigned char c) { return std::isalpha(c) || c >= 0x80; }

// --- the texts ---------------------------------------------------------------------------------

// Keyed texts (key#German#English) and message boxes (type#id#title#text#title#text): the
// German fields.
std::vector<Text> tabletexts() {
  std::vector<Text> out;
  for (const char* kind : {"fragments", "messages"}) {
    for (const fs::path& p : files(fs::path("texts") / kind, fs::path("texts") / kind, {".txt"})) {
      const std::vector<std::string> ls = lines(readfile(p));
      for (size_t i = 0; i < ls.size(); ++i) {
        if (ls[i].empty() || ls[i][0] == ';') continue;
        const std::vector<std::string> f = fields(ls[i]);
        const std::vector<size_t> german = std::string(kind) == "fragments" ? std::vector<size_t>{1}
                                                                            : std::vector<size_t>{2, 3};
        for (size_t k : german)
          if (k < f.size()) out.push_back({where(p, i + 1), f[k]});
      }
    }
  }
  return out;
}

// The keyed texts by their keys.
std::map<std::string, std::string> fragments() {
  std::map<std::string, std::string> out;
  for (const fs::path& p : files("texts/fragments", "texts/fragments", {".txt"}))
    for (const std::string& line : lines(readfile(p))) {
      if (line.empty() || line[0] == ';') continue;
      const std::vector<std::string> f = fields(line);
      if (f.size() > 1) out[f[0]] = f[1];
    }
  return out;
}

// A field of a help file that only marks a topic ("!!1", "!2", "122") or a tutorial step's head.
bool ismarker(const std::string& f) {
  size_t i = 0;
  while (i < f.size() && f[i] == '!') ++i;
  if (i == f.size()) return true;
  return std::isdigit(static_cast<unsigned char>(f[i])) &&
         f.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz", i) == std::string::npos;
}

// The help pages, hint texts and tutorial scripts; the list of names the name check takes
// is no text. Tutorial comments ("/ ...") are notes for the script's writer.
std::vector<Text> helptexts(bool hintsonly = false) {
  std::vector<Text> out;
  for (const fs::path& p : files("data/help", "help", {".txt"})) {
    const std::string name = p.stem().string();
    const std::string file = fs::relative(p, source).generic_string() + ":";
    if (name == "namecheck") continue;
    if (hintsonly && name.back() != 'i') continue;
    const std::vector<std::string> ls = lines(readfile(p));
    for (size_t i = 0; i < ls.size(); ++i) {
      if (ls[i].starts_with("/")) continue;
      for (const std::string& f : fields(ls[i]))
        if (!ismarker(f)) out.push_back({file + std::to_string(i + 1), f});
    }
  }
  return out;
}

// A line of code whose texts the player never reads.
bool quietline(const std::string& line) {
  for (const char* word : {"report(", "debuglog(", "log(", "logline(", "ACHTUNG", "throw ", "checkrange(",
                           "need(", "classlabel", "problems.push_back", "return \"Platz", "fail(", "std::cerr",
                           "printf", "why = "})
    if (line.find(word) != std::string::npos) return true;
  return false;
}

// The string literals of a C++ file with their lines; comments are skipped.
std::vector<Text> literals(const fs::path& p) {
  const std::string s = readfile(p);
  const std::vector<std::string> ls = lines(s);
  const std::string file = fs::relative(p, source).generic_string() + ":";
  std::vector<Text> out;
  size_t line = 1;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\n') {
      ++line;
    } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      while (i < s.size() && s[i] != '\n') ++i;
      --i;
    } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      for (i += 2; i + 1 < s.size() && !(s[i] == '*' && s[i + 1] == '/'); ++i)
        if (s[i] == '\n') ++line;
      ++i;
    } else if (c == '\'') {
      for (++i; i < s.size() && s[i] != '\''; ++i)
        if (s[i] == '\\') ++i;
    } else if (c == '"') {
      const size_t at = line;
      std::string t;
      for (++i; i < s.size() && s[i] != '"'; ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
          ++i;
          t += s[i] == 'r' || s[i] == 'n' ? ' ' : s[i];
        } else {
          t += s[i];
        }
      }
      if (at <= ls.size() && !quietline(ls[at - 1])) out.push_back({file + std::to_string(at), t});
    }
  }
  return out;
}

// Read once for all the tests.
const std::vector<Text>& codetexts() {
  static std::vector<Text> out;
  if (!out.empty()) return out;
  for (const char* folder : {"games", "shell", "core", "tableview", "framework", "net"})
    for (const fs::path& p : files(source / folder, {".cpp", ".h"})) {
      std::vector<Text> t = literals(p);
      out.insert(out.end(), t.begin(), t.end());
    }
  return out;
}

// Code texts that look like a finding but are none, each with its reason.
const std::map<std::string, std::string>& exempt() {
  static const std::map<std::string, std::string> list = {
      {"Old Maid", "the record's own name and the self-play's game word; the player sees f_oldmaid_name"},
      {"Go Fish", "the record's own name and the self-play's game word; the player sees f_gofish_name"},
      {"War", "the record's own name and the self-play's game word; the player sees f_war_name"},
      {"Gin Rummy", "the record's own name and the self-play's game word; the player sees f_ginrummy_name"},
      {"Old Maid KI", "the computer player's name in the computer-player log"},
      {"Go Fish KI", "the computer player's name in the computer-player log"},
      {"..", "a shortened text's mark, or a file name's parent folder"},
      {"central::IForm", "an interface's name in a report"},
      {"CHECKER: NO-Error .. ", "the network checker's diagnostic panel (line breaks read as blanks here)"},
  };
  return list;
}

// --- the checks --------------------------------------------------------------------------------

bool wordat(const std::string& t, size_t at, size_t len) {
  const bool before = at == 0 || !isletter(static_cast<unsigned char>(t[at - 1]));
  const bool after = at + len >= t.size() || !isletter(static_cast<unsigned char>(t[at + len])) ||
                     (t[at + len] == 's' && (at + len + 1 >= t.size() || !isletter(static_cast<unsigned char>(t[at + len + 1]))));
  return before && after;
}

// What is wrong with one text, as short phrases; empty when nothing is.
std::vector<std::string> findings(const std::string& t) {
  std::vector<std::string> out;
  static const std::vector<std::pair<std::string, std::string>> names = {
      {"Old Maid", "Schwarzer Peter"}, {"War", "Krieg"},         {"Go Fish", "Quartett"},
      {"Gin Rummy", "Gin Rommé"},      {"Crazy Eights", "Mau Mau"}};
  for (const auto& [english, german] : names)
    for (size_t at = t.find(english); at != std::string::npos; at = t.find(english, at + 1))
      if (wordat(t, at, english.size())) {
        out.push_back("\"" + english + "\" where the player knows \"" + german + "\"");
        break;
      }

  for (size_t i = 0; i + 1 < t.size(); ++i) {
    const char a = t[i], b = t[i + 1];
    if (a == '.' && b == '.') {
      size_t end = i;
      while (end < t.size() && t[end] == '.') ++end;
      // ".." quoted (a file name's parent folder) or between digits (a range "1..3") is no stop.
      const bool quoted = i > 0 && t[i - 1] == '"' && end < t.size() && t[end] == '"';
      const bool range = i > 0 && std::isdigit(static_cast<unsigned char>(t[i - 1])) && end < t.size() &&
                         std::isdigit(static_cast<unsigned char>(t[end]));
      if (end - i == 2 && !quoted && !range) out.push_back("doubled full stop \"..\"");
      i = end - 1;
    } else if ((a == ',' && b == ',') || (a == ',' && b == '.') || (a == ';' && b == ';') ||
               (a == '!' && b == '.') || (a == '?' && b == '.') || (a == ' ' && b == '.' && i > 0 && t[i - 1] != ' ' &&
                                                                   (i + 2 >= t.size() || t[i + 2] == ' '))) {
      out.push_back(std::string("doubled punctuation \"") + a + b + "\"");
    }
  }

  static const std::vector<std::string> plurals = {"Punkte", "Karten", "Runden", "Spiele", "Stiche", "Minuspunkte",
                                                   "Augen", "Chips", "Sekunden", "Kriege"};
  for (size_t at = t.find("1 "); at != std::string::npos; at = t.find("1 ", at + 1)) {
    if (at > 0 && (std::isdigit(static_cast<unsigned char>(t[at - 1])) || t[at - 1] == '.' || t[at - 1] == ','))
      continue;
    for (const std::string& p : plurals)
      if (t.compare(at + 2, p.size(), p) == 0 && wordat(t, at + 2, p.size()) &&
          (at + 2 + p.size() >= t.size() || t[at + 2 + p.size()] != 's'))
        out.push_back("\"1 " + p + "\": one takes the singular");
  }

  if (t.find('`') != std::string::npos) out.push_back("a backtick");
  return out;
}

std::string list(const std::vector<std::string>& found) {
  std::string s;
  for (const std::string& f : found) s += "\n  " + f;
  return s;
}

void checkall(const std::vector<Text>& texts, std::vector<std::string>& found, bool code) {
  for (const Text& t : texts) {
    if (code && exempt().count(t.text)) continue;
    // A code text without a letter or a space is no sentence (a format, a key, a name part).
    if (code && t.text != ".." && std::none_of(t.text.begin(), t.text.end(), [](char c) { return isletter(c); }))
      continue;
    for (const std::string& f : findings(t.text)) found.push_back(t.where + ": " + f + ": " + t.text.substr(0, 120));
  }
}

TEST(PlayerTexts, FindTheFaultsTheyAreBuiltToFind) {
  struct Case {
    std::string text;
    size_t count;
  };
  const std::vector<Case> cases = {
      {"Achte darauf, dass du die Old Maid nicht erwischst.", 1},
      {"Sieh dir die Karten des War an.", 1},
      {"3 Wars gewonnen hat", 1},
      {"Es war einmal ein Warenhaus.", 0},
      {"Nanni gewinnt..", 1},
      {"Warten...", 0},
      {"Ja,, nein", 1},
      {"Bitte ohne \"..\" im Namen", 0},
      {"--strength 1..3", 0},
      {"Karlch., Fuchs", 0},
      {"+1 Punkte", 1},
      {"-1 Punkte", 1},
      {"11 Punkte, 21 Karten, 1,1 Punkte", 0},
      {"1 Punkt", 0},
      {"1 Spielerin", 0},
      {"Texas Hold`em Poker", 1},
      {"Texas Hold'em Poker", 0},
      {"Schwarzer Peter, Krieg, Quartett, Gin Rommé, Mau Mau", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(findings(c.text).size(), c.count) << c.text << list(findings(c.text));
}

TEST(PlayerTexts, TextTablesHelpAndTutorialReadAsGerman) {
  std::vector<std::string> found;
  const std::vector<Text> tables = tabletexts(), help = helptexts();
  ASSERT_GT(tables.size(), 300u);  // the folders were found
  ASSERT_GT(help.size(), 300u);
  // the games' own folders too
  const auto fromgames = [](const Text& t) { return t.where.starts_with("games/"); };
  ASSERT_TRUE(std::any_of(tables.begin(), tables.end(), fromgames));
  ASSERT_TRUE(std::any_of(help.begin(), help.end(), fromgames));
  checkall(tables, found, false);
  checkall(help, found, false);
  EXPECT_TRUE(found.empty()) << found.size() << " findings:" << list(found);
}

TEST(PlayerTexts, TheCodesOwnTextsReadAsGerman) {
  std::vector<std::string> found;
  const std::vector<Text>& code = codetexts();
  ASSERT_GT(code.size(), 1000u);
  checkall(code, found, true);
  EXPECT_TRUE(found.empty()) << found.size() << " findings:" << list(found);
}

// A number of points is worded by the helper that says "1 Punkt"; "f_dialog_punkte" after a
// number anywhere else reads "+1 Punkte" for one point.
TEST(PlayerTexts, PointsAreWordedByTheirNumber) {
  std::vector<std::string> found;
  for (const Text& t : codetexts())
    if (t.text == "f_dialog_punkte" && !t.where.starts_with("core/resulttexts.cpp"))
      found.push_back(t.where + ": \"f_dialog_punkte\" after a number: word it with central::pointsword");
  EXPECT_TRUE(found.empty()) << found.size() << " findings:" << list(found);
}

// A keyed text the code ends with a stop of its own ("linktext(\"f_...\") + \".\"") must not
// end in one already: "Nanni gewinnt.." came so.
TEST(PlayerTexts, NoKeyedTextGetsASecondStop) {
  const std::map<std::string, std::string> texts = fragments();
  std::vector<std::string> found;
  for (const char* folder : {"games", "shell", "core", "tableview", "framework", "net"})
    for (const fs::path& p : files(source / folder, {".cpp", ".h"})) {
      const std::string s = readfile(p);
      const std::string call = "linktext(\"";
      for (size_t at = s.find(call); at != std::string::npos; at = s.find(call, at + 1)) {
        const size_t keyend = s.find('"', at + call.size());
        if (keyend == std::string::npos || s.compare(keyend, 2, "\")") != 0) continue;
        const std::string key = s.substr(at + call.size(), keyend - at - call.size());
        size_t i = s.find_first_not_of(" \t\r\n", keyend + 2);
        if (i == std::string::npos || s[i] != '+') continue;
        i = s.find_first_not_of(" \t\r\n", i + 1);
        if (i == std::string::npos || s[i] != '"' || i + 1 >= s.size() || std::string(".!?").find(s[i + 1]) == std::string::npos)
          continue;
        const auto text = texts.find(key);
        if (text == texts.end() || text->second.empty()) continue;
        if (std::string(".!?").find(text->second.back()) != std::string::npos)
          found.push_back(where(p, size_t(std::count(s.begin(), s.begin() + long(at), '\n')) + 1) + ": \"" + key +
                          "\" ends in a stop and gets another");
      }
    }
  EXPECT_TRUE(found.empty()) << found.size() << " findings:" << list(found);
}

// A hint that quotes a caption ("Klicke auf \"Weiter\"") names a button: the program must have
// that caption in its text tables or its code, else the question cannot show it.
TEST(PlayerTexts, HintsQuoteOnlyCaptionsTheProgramShows) {
  std::set<std::string> captions;
  auto add = [&captions](std::string t) {
    while (!t.empty() && (t.back() == ' ' || t.back() == '%')) t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(0, 1);
    captions.insert(t);
  };
  for (const Text& t : tabletexts()) add(t.text);
  for (const Text& t : codetexts())
    if (!exempt().count(t.text)) add(t.text.starts_with("!") || t.text.starts_with("*") ? t.text.substr(1) : t.text);
  std::vector<std::string> found;
  for (const Text& t : helptexts(true))
    for (size_t open = t.text.find('"'); open != std::string::npos;) {
      const size_t close = t.text.find('"', open + 1);
      if (close == std::string::npos) break;
      const std::string quoted = t.text.substr(open + 1, close - open - 1);
      if (!captions.count(quoted)) found.push_back(t.where + ": no button reads \"" + quoted + "\"");
      open = t.text.find('"', close + 1);
    }
  EXPECT_TRUE(found.empty()) << found.size() << " findings:" << list(found);
}

}  // namespace
