#include "shell/tutorialrun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/controller.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "core/savegame.h"
#include "core/speechlink.h"
#include "platform/sys/appshare.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "platform/sys/text.h"
#include "shell/corewiring.h"
#include "shell/tutorial.h"

namespace tutorial {

namespace {

using central::cg;

// The game generator's seed of every run.
constexpr uint32_t kSeed = 1848;

// Frames a chapter may take before it counts as stalled.
constexpr int framelimit = 40000;
constexpr int frameticks = 20;

void takereports(TRunResult& r, int chapter) {
  for (const std::string& line : sys::recent_reports())
    if (line.find("ACHTUNG") != std::string::npos)
      r.problems.push_back("Kapitel " + std::to_string(chapter) + ": " + line);
  sys::clear_reports();
}

// The clock, the speech's fast run and the rules' answers of the run, given back after it.
class Session {
 public:
  Session() {
    now_ = central::clocklink();
    rulesbefore_ = central::installed<central::IRules>();
    central::clocklink() = [this] { return clock; };
    speech::setunattended(true);
    central::install(&rules_);
  }
  ~Session() {
    gtool::gamerandom().unpin();
    central::clocklink() = now_;
    speech::setunattended(false);
    central::install(rulesbefore_);
    cg().settutorial(false);
    setrunning(false);
  }
  uint64_t clock = 1000;

 private:
  std::function<uint64_t()> now_;
  central::IRules* rulesbefore_ = nullptr;
  TutorialRules rules_;
};

// The lesson ended where the script ends it: past its last step or at a step that ends the
// tutorial.
bool atend() {
  const TTutorialState& s = state();
  if (s.index >= s.script.count()) return true;
  const TTutAbschnitt& st = s.script.steps[size_t(std::max(0, s.index))];
  return st.kind == 3 && st.a == 6;
}

}  // namespace

TRunResult playthrough(int gameid, const std::string& capture) {
  TRunResult r;
  Session session;
  cg().choosegame(gameid);
  std::string error;
  if (readscriptfile(error) != 0) {
    r.problems.push_back("das Skript " + scriptfile() + " fehlt oder ist beschädigt: " + error);
    return r;
  }
  // Every card the script names must be one of the game's deck.
  std::set<int> deck;
  if (const auto& build = central::currenthooks().builddeck) {
    build();
    for (int i = 1; i <= glu::stacks()[11].anz; ++i) deck.insert(glu::stacks()[11].slot[i].card.suit * 100 + glu::stacks()[11].slot[i].card.rank);
    glu::stacks()[11].anz = 0;
  }
  const auto isgamecard = [&deck](int suit, int rank) { return deck.empty() || deck.count(suit * 100 + rank) > 0; };
  for (const std::string& p : checkscript(state().script, isgamecard)) r.problems.push_back(scriptfile() + ": " + p);
  if (!r.problems.empty()) return r;
  if (!capture.empty()) {
    capturehook() = [&capture, &r](int index) {
      const std::string name = "tut" + std::to_string(index);
      // The save answers true when an error stopped it.
      if (cg().savegame(capture + "/" + name, name, true)) r.problems.push_back("Schritt " + std::to_string(index) + " nicht gespeichert");
    };
  }
  const int chapters = state().chapters;
  sys::clear_reports();
  for (int c = 1; c <= chapters; ++c) {
    // Every chapter deals the same, whatever the chapters before it did: a lesson that
    // plays a deal finds the dealer it was written for.
    gtool::gamerandom().pin(kSeed);
    startlesson();
    // The build's run writes the states the program's chapters begin from; the tests begin
    // them as the program does.
    if (capture.empty()) openchapter(c);
    else state().index = chapterstart(c);
    int frame = 0;
    while (running() && frame < framelimit) {
      ++frame;
      session.clock += frameticks;
      if (state().buttons) {
        ++r.stops;
        pressweiter();
      }
      cg().step();
      glu::finishmotions();
    }
    takereports(r, c);
    if (running()) {
      r.problems.push_back("Kapitel " + std::to_string(c) + " steht bei Schritt " + std::to_string(state().index));
      setrunning(false);
      cg().settutorial(false);
      continue;
    }
    if (!atend()) {
      // Ended on the way: a state that is missing or does not load.
      r.problems.push_back("Kapitel " + std::to_string(c) + " bricht bei Schritt " + std::to_string(state().index) + " ab");
      continue;
    }
    ++r.chapters;
  }
  capturehook() = nullptr;
  return r;
}

int writestates(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "Aufruf: tutgen ZIELORDNER SKRIPTORDNER\n");
    return 2;
  }
  const std::string out = argv[1];
  sys::init_args(argc, argv);
  // What the rules write (reports, highscores) goes to a folder of the run's own.
  char home[] = "/tmp/schafkopf-tutorial-XXXXXX";
  if (!mkdtemp(home)) {
    std::fprintf(stderr, "tutgen: kein temporärer Ordner\n");
    return 1;
  }
  setenv("XDG_DATA_HOME", home, 1);
  int rc = 0;
  try {
    corewiring::registergames();
    std::filesystem::create_directories(out);
    // The scripts are read where the data folder's layout put them.
    folder() = std::string(argv[2]) + "/";
    glu::playercount() = 4;
    // Every game with rules whose script lies in the folder.
    for (int g = 0; g <= 17; ++g) {
      cg().gameid = uint8_t(g);
      if (!central::gamehooks(g).step || !sys::file_exists(scriptfile())) continue;
      const TRunResult result = playthrough(g, out);
      for (const std::string& p : result.problems) std::fprintf(stderr, "%s\n", sys::cp1252_to_utf8(p).c_str());
      if (!result.ok()) rc = 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tutgen: %s\n", sys::cp1252_to_utf8(e.what()).c_str());
    rc = 1;
  }
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  // The records go before the games' block types they reach do.
  central::resetgamehooks();
  return rc;
}

}  // namespace tutorial
