#include "tests/shell/window/screen.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "platform/sys/files.h"

extern char** environ;

namespace windowtest {

bool Screen::shows(int d) const {
  for (const int v : dialogs)
    if (v == d) return true;
  return false;
}

std::optional<Element> Screen::find(int d, const std::string& caption) const {
  for (const Element& e : elements)
    if (e.dialog == d && e.caption == caption) return e;
  return std::nullopt;
}

std::optional<Element> Screen::find(int d, int element) const {
  for (const Element& e : elements)
    if (e.dialog == d && e.element == element) return e;
  return std::nullopt;
}

std::optional<Screen> readscreen(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  Screen s;
  std::string line;
  bool ended = false;
  while (std::getline(in, line)) {
    std::istringstream is(line);
    std::string key;
    is >> key;
    if (key == "frame") is >> s.frame;
    else if (key == "window") is >> s.left >> s.top >> s.width >> s.height >> s.shown;
    else if (key == "state") is >> s.mode >> s.phase >> s.astatus >> s.cur >> s.gamecount >> s.gameid;
    else if (key == "ids")
      is >> s.gamemenu >> s.neuesspiel >> s.options >> s.ingame >> s.results >> s.msg >> s.firstpanel >> s.spielmenu
         >> s.ipanel >> s.hauptmenu >> s.gameoptions;
    else if (key == "panels") is >> s.helppanel >> s.helpbtn >> s.helptext >> s.infopanel;
    else if (key == "score") {
      int v = 0;
      while (is >> v) s.scores.push_back(v);
    } else if (key == "hand") is >> s.handcount >> s.allowcard >> s.onturn >> s.hover;
    else if (key == "pointer") is >> s.pointerx >> s.pointery;
    else if (key == "fading") is >> s.fading;
    else if (key == "dialog") {
      int d = 0;
      is >> d;
      s.dialogs.push_back(d);
    } else if (key == "el") {
      Element e;
      is >> e.dialog >> e.element >> e.type >> e.parent >> e.checked >> e.x0 >> e.y0 >> e.x1 >> e.y1;
      std::getline(is, e.caption);
      if (!e.caption.empty() && e.caption[0] == ' ') e.caption.erase(0, 1);
      s.elements.push_back(e);
    } else if (key == "off") {
      Element e;
      is >> e.dialog >> e.element >> e.type;
      std::getline(is, e.caption);
      if (!e.caption.empty() && e.caption[0] == ' ') e.caption.erase(0, 1);
      s.disabled.push_back(e);
    } else if (key == "box") {
      s.box = true;
      std::string rest;
      std::getline(is, rest);
      const size_t bar = rest.find(" | ");
      s.boxtitle = rest.substr(1, bar == std::string::npos ? std::string::npos : bar - 1);
      if (bar != std::string::npos) s.boxtext = rest.substr(bar + 3);
    } else if (key == "card") {
      HandCard c;
      is >> c.index >> c.allowed >> c.px >> c.py >> c.x0 >> c.y0 >> c.x1 >> c.y1 >> c.rank >> c.suit >> c.selected >> c.sway;
      s.cards.push_back(c);
    } else if (key == "seatcard") {
      SeatCard c;
      is >> c.stack >> c.index >> c.px >> c.py >> c.sway;
      s.seatcards.push_back(c);
    } else if (key == "pilecard") {
      SeatCard c;
      is >> c.stack >> c.index >> c.px >> c.py >> c.rank >> c.suit >> c.owner >> c.meld >> c.sway;
      s.pilecards.push_back(c);
    } else if (key == "row") {
      std::string rest;
      std::getline(is, rest);
      s.rows.push_back(rest);
    } else if (key == "fault") {
      std::string rest;
      std::getline(is, rest);
      s.faults.push_back(rest.empty() ? rest : rest.substr(1));
    }
    if (key != "frame") s.body += line + "\n";
    ended = true;
  }
  if (!ended || s.frame < 0) return std::nullopt;
  return s;
}

namespace {

std::vector<std::string> splitlines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::vector<long> numbers(const std::string& line) {
  std::istringstream in(line.substr(line.find(' ') + 1));
  std::vector<long> out;
  for (long v = 0; in >> v;) out.push_back(v);
  return out;
}

// The columns of a card line that give its place on the screen, and the last column, its sway
// flag: "card" (px py x0 y0 x1 y1 at 2..7, sway 11), "pilecard" (x y at 2..3, sway 8),
// "seatcard" (x y at 2..3, sway 4). False for any other line.
bool cardcolumns(const std::string& key, size_t& from, size_t& to, size_t& sway) {
  if (key == "card") from = 2, to = 8, sway = 11;
  else if (key == "pilecard") from = 2, to = 4, sway = 8;
  else if (key == "seatcard") from = 2, to = 4, sway = 4;
  else return false;
  return true;
}

// Two lines of one card, held up and swaying in both, apart by less than `reach` pixels
// (a hand card: an eighth of its height) and alike in everything else.
bool swayalike(const std::string& a, const std::string& b, long windowheight) {
  const std::string key = a.substr(0, a.find(' '));
  size_t from = 0, to = 0, sway = 0;
  if (key != b.substr(0, b.find(' ')) || !cardcolumns(key, from, to, sway)) return false;
  const std::vector<long> x = numbers(a), y = numbers(b);
  if (x.size() != y.size() || x.size() <= sway || x[sway] != 1 || y[sway] != 1) return false;
  const long reach = key == "card" ? std::max(2L, (x[7] - x[5]) / 8) : std::max(2L, windowheight / 40);
  for (size_t i = 0; i < x.size(); ++i) {
    const bool place = i >= from && i < to;
    if (place ? std::labs(x[i] - y[i]) >= reach : x[i] != y[i]) return false;
  }
  return true;
}

}  // namespace

bool alike(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const std::vector<std::string> x = splitlines(a), y = splitlines(b);
  if (x.size() != y.size()) return false;
  long height = 0;
  for (const std::string& line : x)
    if (line.rfind("window ", 0) == 0) {
      const std::vector<long> v = numbers(line);
      if (v.size() >= 4) height = v[3];
    }
  for (size_t i = 0; i < x.size(); ++i)
    if (x[i] != y[i] && !swayalike(x[i], y[i], height)) return false;
  return true;
}

bool Pace::ready(const Screen& s) {
  const bool settled = s.frame > lastframe_ && alike(s.body, last_) && s.fading == 0;
  if (s.body != last_) changedat_ = std::chrono::steady_clock::now();
  last_ = s.body;
  lastframe_ = s.frame;
  if (!settled) return false;
  if (!waiting_) return true;
  const bool answered = !alike(s.body, acted_);
  if (!answered && std::chrono::steady_clock::now() - actedat_ < patience_) return false;
  waiting_ = false;
  unanswered_ = !answered;
  return true;
}

void Pace::acted(const Screen& s) {
  acted_ = s.body;
  waiting_ = true;
  unanswered_ = false;
  actedat_ = std::chrono::steady_clock::now();
  changedat_ = actedat_;
}

bool xdo(const std::string& args) { return std::system(("xdotool " + args + " >/dev/null 2>&1").c_str()) == 0; }

bool movepointer(int x, int y) {
  // `mousemove --sync` waits for the pointer to move; sent to where the pointer already is,
  // it waited about 16 seconds before giving up, at every second click on the same button.
  if (FILE* p = popen("xdotool getmouselocation --shell 2>/dev/null", "r")) {
    int at[2] = {-1, -1};
    char line[64];
    while (std::fgets(line, sizeof line, p)) {
      if (std::sscanf(line, "X=%d", &at[0]) == 1) continue;
      std::sscanf(line, "Y=%d", &at[1]);
    }
    pclose(p);
    if (at[0] == x && at[1] == y) return true;
  }
  return xdo("mousemove --sync " + std::to_string(x) + " " + std::to_string(y));
}

bool click(int x, int y) { return movepointer(x, y) && xdo("click 1"); }

bool click(const Element& e) { return click(e.cx(), e.cy()); }

std::optional<testsupport::Picture> grab(const std::string& bmp) {
  // On a loaded machine a screenshot fails now and then: it is tried again for a while, and
  // the last failure's words go to the test's output.
  const std::string errors = bmp + ".err";
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    if (std::system(("import -window root -depth 8 BMP3:" + bmp + " >/dev/null 2>" + errors).c_str()) == 0)
      if (auto pic = testsupport::read_bmp(bmp)) return pic;
    if (std::chrono::steady_clock::now() > until) {
      std::fprintf(stderr, "no screenshot: %s\n", sys::read_file(errors).value_or("").c_str());
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
}

Program::Program(const std::string& home, const std::string& dump, const std::vector<std::string>& args) {
  std::vector<std::string> env = {"HOME=" + home, "XDG_DATA_HOME=" + home + "/.local/share",
                                  "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                                  "ROVI_SCREEN_DUMP=" + dump, "ROVI_SCREEN_CHECK=1"};
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    // LP_NUM_THREADS: the software GL's thread count, when the run sets one; ROVI_DRAWING_SPEED:
    // the look a first start chooses, when the run sets it (30 the slow machine's window);
    // ROVI_PLAIN_EFFECTS: that look without its effects.
    if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("XAUTHORITY=", 0) == 0 || v.rfind("PATH=", 0) == 0 ||
        v.rfind("LP_NUM_THREADS=", 0) == 0 || v.rfind("ROVI_DRAWING_SPEED=", 0) == 0 ||
        v.rfind("ROVI_PLAIN_EFFECTS=", 0) == 0)
      env.push_back(v);
  }
  std::vector<char*> envp;
  for (std::string& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  // ROVI_WINDOW_PROGRAM: the program file the window tests drive, when the run names one (the
  // optimised build's, scripts/test.sh); else the program beside this test program.
  const char* named = std::getenv("ROVI_WINDOW_PROGRAM");
  const std::string program = named && *named ? std::string(named) : sys::program_folder() + "schafkopf";
  std::vector<std::string> words = {program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  if (posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
}

Program::~Program() {
  if (pid_ > 0 && !ended()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
  }
}

bool Program::ended() {
  if (done_) return true;
  if (waitpid(pid_, &status_, WNOHANG) == pid_) done_ = true;
  return done_;
}

Session::Session(const std::vector<std::string>& args)
    : dump(home.file("screen.txt")), shots(sys::program_folder() + "../"), program(home.path(), dump, args) {}

Session::~Session() {
  expectnofaults(dump, "the program");
  expectnoerrorlog(home.path(), "the program");
}

void expectnofaults(const std::string& dump, const std::string& who) {
  // The findings stay in every report from the frame they were found on: the last one holds
  // them all. A report half written when the program was stopped is read once more.
  std::optional<Screen> last = readscreen(dump);
  if (!last) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    last = readscreen(dump);
  }
  if (!last) return;
  for (const std::string& f : last->faults) ADD_FAILURE() << who << " showed a fault on the screen: " << f;
}

EditionRun::EditionRun(std::string prefix, std::chrono::minutes limit, const std::vector<std::string>& args)
    : dump_(home_.file("screen.txt")), prefix_(std::move(prefix)), until_(std::chrono::steady_clock::now() + limit) {
  const std::string settings = home_.path() + "/.local/share/ROVIVUD274";
  if (!sys::make_dirs(settings) || !sys::write_file_atomic(settings + "/registry.txt", "edition=18\n")) {
    failure = "no settings file";
    return;
  }
  program_.emplace(home_.path(), dump_, args);
}

EditionRun::~EditionRun() {
  program_.reset();
  expectnofaults(dump_, prefix_);
  expectnoerrorlog(home_.path(), prefix_);
}

void expectnoerrorlog(const std::string& home, const std::string& who) {
  const std::optional<std::string> log = sys::read_file(home + "/.local/share/ROVIVUD274/errors.txt");
  if (log && !log->empty()) {
    ADD_FAILURE() << "the program wrote to its error log:\n" << log->substr(0, 4000);
    std::printf("error log of the run (%s):\n%s\n", who.c_str(), log->c_str());
  }
}

bool EditionRun::going() {
  if (!failure.empty() || !started() || program_->ended()) return false;
  if (std::chrono::steady_clock::now() > until_) {
    failure = "not done in time\n" + stuckreport(dump_);
    return false;
  }
  // A screen that stands still this long, with the test doing nothing on it, waits for a
  // click the test does not know to make: said now, not at the end of the time limit.
  if (pace.still() > std::chrono::minutes(6)) {
    screenshot("stillscreen");
    failure = "the screen stood still for six minutes and the test found nothing to do\n" + stuckreport(dump_);
    return false;
  }
  return true;
}

std::optional<Screen> EditionRun::next() {
  std::optional<Screen> s = nextscreen(dump_, pace);
  if (s && !s->faults.empty() && failure.empty()) {
    // What the player saw wrong ends the run where it shows (the destructor names every
    // finding).
    screenshot("fault");
    failure = "the screen watch found: " + s->faults.front();
  }
  if (s) hand.look(pace);
  return s;
}

void EditionRun::act(const Screen& s, const Element& e) {
  click(e);
  pace.acted(s);
}

void EditionRun::screenshot(const std::string& name) {
  if (std::find(shot_.begin(), shot_.end(), name) != shot_.end()) return;
  shot_.push_back(name);
  if (auto pic = grab(home_.file("grab.bmp"))) testsupport::write_png(sys::program_folder() + "../" + prefix_ + "_" + name + ".png", *pic);
}

bool EditionRun::box(const Screen& s) {
  if (!s.box) return false;
  // The program's own error reports ("ACHTUNG! ...", "ATTENTION! ...") are never a player's
  // box: one shown fails the run, whatever the test plays.
  if (errorbox(s)) {
    screenshot("errorbox");
    failure = "an error box was shown: " + s.boxtitle + ": " + s.boxtext;
    return true;
  }
  if (auto b = boxbutton(s)) act(s, *b);
  return true;
}

bool EditionRun::menus(const Screen& s, const std::string& button) {
  if (s.mode != 0) return false;
  // A press that the program never saw (on a loaded machine the pointer's move to the
  // button fails now and then) is made again once the menu has stood still for a while.
  const auto now = std::chrono::steady_clock::now();
  const bool lost = now - pressedat_ > std::chrono::seconds(20);
  if (startedmatch_ && !(lost && s.shows(s.gameoptions) && s.cur == s.gameoptions)) return true;
  if (s.shows(s.hauptmenu) && s.cur == s.hauptmenu) {
    if (pressed_ && !lost) return true;
    screenshot("mainmenu");
    if (auto b = s.find(s.hauptmenu, button)) {
      act(s, *b);
      pressed_ = true;
      pressedat_ = now;
    } else {
      failure = "no enabled button " + button;
    }
  } else if (displaystep(s)) {
    return true;
  } else if (s.shows(s.gameoptions) && s.cur == s.gameoptions) {
    if (chosen_ < choices_.size()) {
      choosestep(s, s.gameoptions, choices_, chosen_);
      return true;
    }
    screenshot("options");
    if (auto go = s.find(s.gameoptions, "Starten")) {
      act(s, *go);
      startedmatch_ = true;
      pressedat_ = now;
    }
  } else if (s.shows(s.neuesspiel) && s.cur == s.neuesspiel) {
    if (auto e = s.find(s.neuesspiel, "Einzelspiel")) act(s, *e);
  } else if (s.shows(s.gamemenu) && s.cur == s.gamemenu) {
    if (auto e = s.find(s.gamemenu, "Neues Spiel")) act(s, *e);
  }
  return true;
}

const std::vector<Choice>& quickdisplay() {
  static const std::vector<Choice> choices = {{"Geschwindigkeit", "Blitzschnell", true}, {"Anzeigedauer", "Minimal"}};
  return choices;
}

bool EditionRun::displaystep(const Screen& s) {
  const char* const back = "Zur\xC3\xBC" "ck";  // the report's UTF-8
  if (display_.empty() || !s.shows(s.cur)) return false;
  const bool chosen = displayed_ >= display_.size();
  if (s.cur == s.gamemenu) {
    if (chosen) return false;
    if (auto e = s.find(s.gamemenu, "Optionen")) act(s, *e);
    return true;
  }
  // The options menu and the "Anzeige" dialog by what they hold.
  if (s.find(s.cur, "Grafik") && s.find(s.cur, "Anzeige")) {
    if (auto e = s.find(s.cur, chosen ? back : "Anzeige")) act(s, *e);
    return true;
  }
  if (s.find(s.cur, "Geschwindigkeit") && s.find(s.cur, "Anzeigedauer")) {
    if (!chosen) {
      choosestep(s, s.cur, display_, displayed_);
    } else {
      screenshot("display");
      if (auto e = s.find(s.cur, back)) act(s, *e);
    }
    return true;
  }
  return false;
}

void EditionRun::choosestep(const Screen& s, int d, const std::vector<Choice>& choices, size_t& next) {
  const Choice& c = choices[next];
  const std::optional<Element> list = c.tick ? s.find(d, c.label) : listbeside(s, d, c.label);
  if (!list) {
    // The label lies on another page of the dialog: the pages in turn.
    std::vector<Element> pages;
    for (const char* name : {"Allgemein", "Regeln", "Extra"})
      if (auto page = s.find(d, name)) pages.push_back(*page);
    if (pages.empty() || ++pagetries_ > 3 * int(pages.size())) {
      failure = std::string(c.tick ? "no check box \"" : "no list beside \"") + c.label + "\" on the option dialog";
      return;
    }
    act(s, pages[size_t(pagetries_) % pages.size()]);
    return;
  }
  if (c.tick) {
    // A click ticks the box; the next screen shows it ticked (or the click is made again).
    if (list->checked) {
      ++next;
      pagetries_ = steps_ = 0;
    } else if (++steps_ > 10) {
      failure = "\"" + c.label + "\" never showed ticked";
    } else {
      act(s, *list);
    }
    return;
  }
  if (list->caption == c.value) {
    ++next;
    pagetries_ = steps_ = 0;
    return;
  }
  if (++steps_ > 40) {
    failure = "\"" + c.label + "\" never showed \"" + c.value + "\" (at \"" + list->caption + "\")";
    return;
  }
  for (const Element& e : s.elements)
    if (e.dialog == d && e.parent == list->element && e.type == 7 && (c.right ? e.x0 >= list->cx() : e.x1 <= list->cx())) {
      act(s, e);
      return;
    }
  failure = std::string("no ") + (c.right ? "right" : "left") + " arrow beside \"" + c.label + "\"";
}

std::optional<Element> listbeside(const Screen& s, int d, const std::string& label) {
  const std::optional<Element> l = s.find(d, label);
  if (!l) return std::nullopt;
  // The label's line lies at the top of its row, its list lower down: of the lists right of
  // it and not above its line, the nearest, apart by a share of the window's height (21
  // pixels in a window 720 high).
  std::optional<Element> nearest;
  for (const Element& e : s.elements)
    if (e.dialog == d && e.type == 17 && e.x0 > l->x0 && e.cy() >= l->cy() && (!nearest || e.cy() < nearest->cy()))
      nearest = e;
  if (nearest && nearest->cy() - l->cy() < s.height / 20) return nearest;
  return std::nullopt;
}

std::optional<Element> boxbutton(const Screen& s) {
  if (!s.box) return std::nullopt;
  for (const Element& e : s.elements)
    if (e.dialog == s.msg && (e.type == 0 || e.type == 10) && e.caption.rfind("!", 0) == 0) return e;
  return std::nullopt;
}

std::optional<Element> answer(const Screen& s) {
  std::optional<Element> found;
  for (const Element& e : s.elements) {
    if (e.dialog != s.ingame || (e.type != 0 && e.type != 10) || e.caption.empty()) continue;
    if (e.caption.find("Weiter") != std::string::npos) return e;
    if (!found) found = e;
  }
  return found;
}

std::optional<Element> ingame(const Screen& s, const std::string& part, bool buttons) {
  for (const Element& e : s.elements)
    if (e.dialog == s.ingame && (!buttons || e.type == 0 || e.type == 10) && e.caption.find(part) != std::string::npos)
      return e;
  return std::nullopt;
}

std::optional<Element> resultbutton(const Screen& s) {
  std::optional<Element> button;
  for (const Element& e : s.elements)
    if (e.dialog == s.results && (e.caption == "Weiter" || e.caption == "Ende")) button = e;
  return button;
}

std::string stuckreport(const std::string& dump) {
  const auto lines = [](const std::string& path) {
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  };
  const std::vector<std::string> before = lines(dump);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const std::vector<std::string> after = lines(dump);
  std::string out = "last screen report (" + (before.empty() ? std::string("none") : before.front()) + " half a second before):\n";
  size_t elements = 0, cards = 0;
  for (const std::string& line : after) {
    const std::string key = line.substr(0, line.find(' '));
    // The enabled elements, sixty at the most, and the first twenty hand cards; the other
    // cards, rows and disabled elements would bury the lines that changed below them in a
    // shortened log.
    if (key == "el" && ++elements > 60) continue;
    if (key == "card" && ++cards > 20) continue;
    if (key == "seatcard" || key == "pilecard" || key == "row" || key == "off") continue;
    out += "  " + line + "\n";
  }
  int changed = 0;
  for (const std::string& line : after) {
    if (line.rfind("frame ", 0) == 0 || std::find(before.begin(), before.end(), line) != before.end()) continue;
    if (++changed <= 12) out += "  changed: " + line + "\n";
  }
  out += "  lines changed in half a second: " + std::to_string(changed) + "\n";
  return out;
}

std::optional<Screen> nextscreen(const std::string& dump, Pace& pace) {
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  std::optional<Screen> s = readscreen(dump);
  if (!s || !pace.ready(*s)) return std::nullopt;
  return s;
}

bool errorbox(const Screen& s) {
  if (!s.box) return false;
  const std::string said = s.boxtitle + ": " + s.boxtext;
  return said.find("ACHTUNG") != std::string::npos || said.find("ATTENTION") != std::string::npos;
}

bool HandPlayer::turn(const Screen& s) { return s.allowcard && s.onturn == 1 && s.handcount > 0 && s.astatus == 1; }

void HandPlayer::look(const Pace& pace) {
  refused_ = clicked_ && pace.unanswered();
  unanswered_ = pace.unanswered();
  clicked_ = false;
}

bool HandPlayer::restsoncard(const Screen& s) const {
  if (clickx_ < 0 || s.pointerx != clickx_ || s.pointery != clicky_ || s.cards.empty()) return false;
  const int x = s.left + s.pointerx, y = s.top + s.pointery;
  bool over = false;
  for (const HandCard& c : s.cards) {
    if (!c.allowed) return false;
    // The middle half of the card's bounds lies on the card however the hand fans it.
    const int w = (c.x1 - c.x0) / 4, h = (c.y1 - c.y0) / 4;
    if (x > c.x0 + w && x < c.x1 - w && y > c.y0 + h && y < c.y1 - h) over = true;
  }
  return over;
}

bool HandPlayer::aimatmiddle(const Screen& s) {
  if (!aimrest || s.cards.empty()) return false;
  std::vector<const HandCard*> middle;
  for (const HandCard& c : s.cards) {
    if (!c.allowed) return false;
    const int w = (c.x1 - c.x0) / 4, h = (c.y1 - c.y0) / 4;
    if (c.px > c.x0 + w && c.px < c.x1 - w && c.py > c.y0 + h && c.py < c.y1 - h) middle.push_back(&c);
  }
  if (middle.empty()) return false;
  const HandCard& c = *middle[size_t(slot_++) % middle.size()];
  // The pointer standing there already made no move for the program to see: one pixel aside
  // stays in the middle.
  const bool there = s.left + s.pointerx == c.px && s.top + s.pointery == c.py;
  movepointer(c.px + (there ? 1 : 0), c.py);
  return true;
}

void HandPlayer::step(const Screen& s, Pace& pace) {
  if (refused_) --played;
  const bool rests = restsoncard(s);
  if (s.hover == 0 && !refused_ && rests) {
    // The card under the resting pointer is awaited: the screen is offered again once it
    // changes, or once the pace's patience has run out (then the card never came).
    if (waits_ == 0 || (!unanswered_ && waits_ < 4)) {
      ++waits_;
      pace.acted(s);
      return;
    }
    ++missed;
  }
  waits_ = 0;
  if (s.hover == 0 || refused_) {
    if (refused_ || !aimatmiddle(s)) pointathand(s, slot_);
    refused_ = false;
    pace.acted(s);
    return;
  }
  if (rests) ++resting;
  xdo("click 1");
  clickx_ = s.pointerx;
  clicky_ = s.pointery;
  pace.acted(s);
  clicked_ = true;
  ++played;
}

void pointathand(const Screen& s, int& slot) {
  std::vector<HandCard> playable;
  for (const HandCard& c : s.cards)
    if (c.allowed && c.px >= 0) playable.push_back(c);
  if (!playable.empty()) {
    const HandCard& c = playable[size_t(slot) % playable.size()];
    // A pointer sent to where it stands makes no move for the program to see: it goes two
    // pixels aside.
    const bool there = s.left + s.pointerx == c.px && s.top + s.pointery == c.py;
    movepointer(c.px + (there ? 2 : 0), c.py + (there ? 2 : 0));
    ++slot;
    return;
  }
  const int steps = 24, rows[] = {97, 93, 88, 82};
  const int x = s.left + s.width * (4 + (slot % steps) * 22 / steps) / 30;
  const int y = s.top + s.height * rows[(slot / steps) % 4] / 100;
  movepointer(x, y);
  ++slot;
}

}  // namespace windowtest
