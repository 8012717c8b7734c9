// The headless self-play: N games of computer seats (four, or as many as the game deals) on the
// real controller, with card motions that end at once and a clock that each frame moves on by 20 ms.
#include "shell/selfplay.h"

#include "shell/corewiring.h"
#include "shell/glapp.h"
#include "shell/movesum.h"
#include "shell/randomseat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/gameplayable.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/instantmotions.h"
#include "core/outside.h"
#include "core/setup.h"
#include "core/speechlink.h"
#include "games/chips/pokerchips.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "platform/sys/text.h"

namespace selfplay {

namespace {

using central::cg;

// Frames one game may take before it counts as stalled (a game takes a few hundred), unless
// the game's record gives its own.
constexpr int framelimit = 20000;
// A seat clicked at random takes many clicks for a turn: its games may take this much longer.
constexpr int randomframes = 10;
constexpr int frameticks = 20;

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

template <class T>
bool number(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  const auto [at, err] = std::from_chars(text.data(), end, out);
  return err == std::errc() && at == end && !text.empty();
}

// The game id of a name (its word in the start-up table, its help topic or its title, any
// case) or of its number; -1 when the program does not play it (its record is not complete).
int findgame(const std::string& name) {
  int id = -1;
  const std::string word = lower(name);
  // A word first: Sechsundsechzig's word is its number. A word that only begins with digits
  // ("17und4") is no number: the number is taken whole or not at all.
  // The start-up words and the tables as the program starts come before the world's tables:
  // there a variant that ran last lends its base game its name, and "ginrummy" found Romme,
  // so a second run of Gin Rummy in one program played Romme.
  const central::TGameTables start;
  const auto names = [&](int g, const central::TGameTables& t) {
    return word == t.topic[g] || word == lower(t.title[g]);
  };
  for (int g = 0; g <= 17 && id < 0; ++g)
    if (word == Unit1::startupword(g)) id = g;
  for (int g = 0; g <= 17 && id < 0; ++g)
    if (names(g, start)) id = g;
  for (int g = 0; g <= 17 && id < 0; ++g)
    if (names(g, central::gametables())) id = g;
  if (int parsed = 0; id < 0 && number(name, parsed)) id = parsed;
  return central::selfplayable(id) ? id : -1;
}

// The games the self-play knows, by their words in the start-up table: "doppelkopf, schafkopf".
std::string knowngames() {
  std::string out;
  for (int g = 0; g <= 17; ++g)
    if (central::selfplayable(g)) out += (out.empty() ? "" : ", ") + std::string(Unit1::startupword(g));
  return out.empty() ? "keine" : out;
}

using Checksum = MoveSum;

// The chips of a game that moves them on the table land at once, as the card motions do
// (the chip handler lands every flight at once without a clock).
class InstantChips final : public central::NoChips {
 public:
  bool chipsmoving() override { return !pokerchips::animation.update(); }
  void animate() override {
    if (!pokerchips::ischipgame()) return;
    pokerchips::animation.tick();
    pokerchips::sweeplanded();
  }
};

// The run's settings of the program, taken over for the run and given back after it.
class Session {
 public:
  // A variant runs under its base game's id: the base game's record is watched.
  Session(int gameid, Checksum& sum) : gameid_(runid(gameid)), hooks_(central::gamehooks(gameid_)) {
    now_ = central::clocklink();
    // The random move and the card-AI objects are the core's own unless the program installed
    // its rules.
    rulesbefore_ = central::installed<central::IRules>();
    if (!rulesbefore_) central::install(&central::corerules());
    speech::setunattended(true);
    central::clocklink() = [this] { return clock; };
    // Every game played for chips moves them on the table (Blackjack and 17 und 4 as well
    // as Poker): the handler takes their queued moves and lands them at once.
    if (hooks_.traits.chipgame && !central::installed<central::IChips>()) {
      central::install(&chips_);
      ownchips_ = true;
      chipclock_ = pokerchips::animation.clock;
      pokerchips::animation.clock = nullptr;
    }
    central::TGameHooks watched = hooks_;
    const auto observe = hooks_.observemove;
    // Every accepted move goes into the checksum before the computer players see it.
    watched.observemove = [&sum, observe](int type, int res_i, int res_ii) {
      const int seat = cg().gs.akspieler;
      sum.add(type);
      sum.add(seat);
      sum.add(res_i);
      sum.add(res_ii);
      if (type == central::mtcard && seat >= 1 && seat <= typen::maxstacks && res_ii >= 1 &&
          res_ii <= glu::stacks()[seat].anz) {
        const typen::TCard c = glu::stacks()[seat].slot[res_ii].card;
        sum.add(c.rank * 16 + c.suit);
      }
      if (observe) observe(type, res_i, res_ii);
    };
    // The points of a game sum to what its result leaves unpaid (0 for most games).
    const auto over = hooks_.matchover;
    const auto check = hooks_.selfplaycheck;
    watched.matchover = [this, over, check](const central::TGameResult& result) {
      unpaid = result.unpaid;
      if (check) problem = check(result);
      return over ? over(result) : false;
    };
    central::registergame(gameid_, watched);
  }
  static int runid(int gameid) {
    const int base = central::gamehooks(gameid).traits.variantof;
    return base >= 0 ? base : gameid;
  }
  ~Session() {
    central::registergame(gameid_, hooks_);
    central::install(rulesbefore_);
    if (ownchips_) {
      central::install(static_cast<central::IChips*>(nullptr));
      pokerchips::animation.clock = chipclock_;
    }
    speech::setunattended(false);
    central::clocklink() = now_;
    gtool::gamerandom().unpin();
    gtool::cosmeticrandom().unpin();
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  uint64_t clock = 1000000;
  int32_t unpaid = 0;  // of the last game's result
  std::string problem;  // the game's own check of its last result (hook selfplaycheck)
  bool ownscheck() const { return bool(hooks_.selfplaycheck); }

 private:
  int gameid_;
  central::TGameHooks hooks_;
  std::function<uint64_t()> now_;
  central::IRules* rulesbefore_ = nullptr;
  InstantChips chips_;
  bool ownchips_ = false;
  std::function<uint64_t()> chipclock_;
};

// The reports made since the last look: "ACHTUNG!" ones, a computer player's card it does
// not hold and a card that is none become problems.
// With seat 1 clicked at random every line of the error log is one: a player's click that
// the rules refuse is answered in the hint line, never logged.
// The running game saved to a folder of its own and loaded again in its place; what went
// wrong (empty: nothing).
std::string reloadinplace() {
  char folder[] = "/tmp/schafkopf-reload-XXXXXX";
  if (!mkdtemp(folder)) return "kein tempor\xe4rer Ordner zum Speichern";
  const std::string path = std::string(folder) + "/mitten";
  bool written = false;
  std::string fault;
  if (cg().savegame(path, "mitten", true, &written) || !written)
    fault = "Speichern im Zug fehlgeschlagen";
  else if (!cg().loadgame(path))
    fault = "das im Zug gespeicherte Spiel l\xe4sst sich nicht laden";
  else
    cg().restoreview();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return fault;
}

void takereports(TResult& r, int game, bool everyreport = false) {
  for (const std::string& text : sys::recent_reports())
    if (everyreport || text.find("ACHTUNG!") != std::string::npos || text.find("FALSCHE KARTE GESPIELT!") != std::string::npos ||
        text.find("ConstructError") != std::string::npos || text.find("Rummy Error") != std::string::npos)
      r.problems.push_back("Spiel " + std::to_string(game) + ": " + text);
  sys::clear_reports();
}

}  // namespace

void registergames() { corewiring::registergames(); }

bool parse(const std::vector<std::string>& args, TOptions& out, std::string& error) {
  TOptions o;
  o.strength = {0, 2, 2, 2, 2};
  bool haveseed = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a != "--selfplay" && a != "--games" && a != "--seed" && a != "--strength" && a != "--learn" &&
        a != "--player" && a != "--reload") {
      error = "unbekanntes Argument: " + a;
      return false;
    }
    if (i + 1 >= args.size()) {
      error = a + " braucht einen Wert";
      return false;
    }
    const std::string& v = args[++i];
    if (a == "--selfplay") {
      o.gamename = lower(v);
      o.gameid = findgame(v);
      if (o.gameid < 0) {
        error = "dieses Spiel spielt das Programm nicht selbst: " + v + " (bekannt: " + knowngames() + ")";
        return false;
      }
    } else if (a == "--reload") {
      if (!number(v, o.reloadevery) || o.reloadevery < 0) {
        error = "--reload braucht eine Zahl ab 0: " + v;
        return false;
      }
    } else if (a == "--games") {
      if (!number(v, o.games) || o.games < 1 || o.games > 10000000) {
        error = "--games braucht eine Zahl von 1 bis 10000000: " + v;
        return false;
      }
    } else if (a == "--player") {
      if (v != "random" && v != "computer") {
        error = "--player braucht random oder computer: " + v;
        return false;
      }
      o.randomseat = v == "random";
    } else if (a == "--learn") {
      if (!number(v, o.learn) || o.learn < 0 || o.learn > 10000000) {
        error = "--learn braucht eine Zahl von 0 bis 10000000: " + v;
        return false;
      }
    } else if (a == "--seed") {
      if (!number(v, o.seed)) {
        error = "--seed braucht eine Zahl von 0 bis 4294967295: " + v;
        return false;
      }
      haveseed = true;
    } else {
      // One strength for every seat, or one per seat: "3,1,3,1".
      std::vector<int> levels;
      size_t from = 0;
      while (true) {
        const size_t comma = v.find(',', from);
        int level = 0;
        if (!number(v.substr(from, comma - from), level) || level < 1 || level > 3) {
          error = "--strength braucht 1, 2 oder 3 (oder vier davon mit Kommas): " + v;
          return false;
        }
        levels.push_back(level);
        if (comma == std::string::npos) break;
        from = comma + 1;
      }
      if (levels.size() != 1 && levels.size() != 4) {
        error = "--strength braucht 1, 2 oder 3 (oder vier davon mit Kommas): " + v;
        return false;
      }
      for (int s = 1; s <= 4; ++s) o.strength[size_t(s)] = levels[levels.size() == 1 ? 0 : size_t(s - 1)];
    }
  }
  if (o.gameid < 0 || o.games < 1 || !haveseed) {
    error = "Aufruf: --selfplay SPIEL --games N --seed S [--strength 1..3 | a,b,c,d] [--learn L] [--player random [--reload N]]";
    return false;
  }
  if (o.learn > 0 && !central::gamehooks(o.gameid).selfplaylearning) {
    error = "die Computerspieler dieses Spiels lernen nicht: --learn " + std::to_string(o.learn);
    return false;
  }
  out = o;
  return true;
}

namespace {

// The memory a run of a learning game's computer players starts with: the shipped one,
// empty, or learnt in a pass of options.learn games of a seed of their own, played before the
// run's session so that it counts in no checksum of the run. The pass's problems, marked, are
// the run's.
std::vector<std::string> startmemory(const TOptions& options) {
  const auto& learning = central::gamehooks(options.gameid).selfplaylearning;
  if (options.learn == shippedmemory) {
    if (const auto& shipped = central::gamehooks(options.gameid).selfplayshipped) {
      sys::clear_reports();
      shipped();
      std::vector<std::string> problems;
      for (const std::string& r : sys::recent_reports()) problems.push_back("Fallbasis: " + r);
      return problems;
    }
    return {};
  }
  if (!learning || options.learn < 0) return {};
  if (options.learn == 0) {
    learning(false, true);
    return {};
  }
  TOptions pass = options;
  pass.games = options.learn;
  pass.learn = -1;
  pass.seed = options.seed ^ 0x1ea4u;
  learning(true, false);
  TResult taught = play(pass);
  learning(false, false);
  for (std::string& p : taught.problems) p = "Lernlauf: " + p;
  return taught.problems;
}

}  // namespace

// One run: the session taken over for its whole length, its games one at a time. Each game
// runs on the clock of its own run, so two runs in two worlds (core/world.h) may take turns.
struct TRun::Impl {
  // A variant runs under its base game's record: the session watches that one.
  Impl(const TOptions& o, std::vector<std::string> passproblems)
      : options(o), session(o.gameid, sum), clicker(o.seed, o.gamepatience) {
    result.problems = std::move(passproblems);
  }
  TOptions options;
  Checksum sum;
  Session session;
  randomseat::TRandomSeat clicker;  // seat 1's clicks with --player random
  TResult result;
  int game = 0;
  std::chrono::steady_clock::duration spent{};
  bool stopped = false;
};

TRun::TRun(const TOptions& options) : impl_(std::make_unique<Impl>(options, startmemory(options))) {
  central::TGameState& g = cg().gs;
  gtool::gamerandom().pin(options.seed);
  gtool::cosmeticrandom().pin(options.seed ^ 0x5eedc0deu);
  sys::clear_reports();
  glu::playercount() = 4;
  // A base game plays itself, whatever variant the world ran before (a variant enters itself
  // at each of its games).
  central::leavevariants();
  // The run's clock starts afresh: no wait is left over from an earlier run.
  central::dealtime() = 0;
  central::hudtime() = 0;
  g.laststep = 0;
  // A run of matches starts with its first match, whatever the world played before.
  if (central::gamehooks(options.gameid).traits.selfplaymatches) {
    g.gamecount = 0;
    g.matchover = 0;
  }
}

TRun::~TRun() = default;

bool TRun::playgame() {
  Impl& run = *impl_;
  if (run.stopped || run.game >= run.options.games) return false;
  const int game = ++run.game;
  const TOptions& options = run.options;
  Session& session = run.session;
  TResult& r = run.result;
  central::TGameState& g = cg().gs;
  const auto start = std::chrono::steady_clock::now();
  const auto clock = central::clocklink();
  central::clocklink() = [&session] { return session.clock; };
  // The game's fixed table of the self-play: every rule allowed.
  if (const auto& table = central::gamehooks(options.gameid).selfplaytable) table();
  const bool matches = central::gamehooks(options.gameid).traits.selfplaymatches;
  cg().newgame(options.gameid, game > 1 && !(matches && g.matchover));
  cg().setmenubutton(1);  // the scoring of the game before paused the table
  // Seats 5 and 6 (of a game that seats six) play at the strengths of seats 1 and 2.
  for (int s = 1; s <= 6; ++s) {
    cg().seat[s].kind = s == 1 && options.randomseat ? 0 : 1;
    g.seatopt[s][central::optstrength] = options.strength[size_t((s - 1) % 4 + 1)];
  }
  int frame = 0;
  const int32_t ownlimit = central::gamehooks(options.gameid).traits.selfplayframes;
  const int limit = (ownlimit > 0 ? ownlimit : framelimit) * (options.randomseat ? randomframes : 1);
  const bool reload = options.randomseat && options.reloadevery > 0 && game % options.reloadevery == 0;
  run.clicker.newgame();
  int asked = 0;
  while (g.phase != central::kPhaseGameOver && frame < limit && run.clicker.stuck().empty()) {
    ++frame;
    session.clock += frameticks;
    // The reload comes at seat 1's fifth question of the game (in a meld game often in the
    // middle of a turn), before its click.
    if (reload && asked >= 0 && g.akspieler == 1 && g.pending == 2 && cg().queuedmoves().empty() && ++asked == 5) {
      asked = -1;
      if (const std::string fault = reloadinplace(); !fault.empty()) {
        r.problems.push_back("Spiel " + std::to_string(game) + ": " + fault);
        takereports(r, game, true);
        run.stopped = true;
        return false;
      }
    }
    if (options.randomseat) run.clicker.frame();
    cg().step();
    glu::endmotions();
  }
  r.clicks = run.clicker.clicks();
  r.timeouts = run.clicker.timeouts();
  if (!run.clicker.stuck().empty()) {
    r.problems.push_back("Spiel " + std::to_string(game) + ": " + run.clicker.stuck());
    takereports(r, game, options.randomseat);
    run.stopped = true;
    return false;
  }
  central::clocklink() = clock;
  run.spent += std::chrono::steady_clock::now() - start;
  if (g.phase != central::kPhaseGameOver) {
    r.problems.push_back("Spiel " + std::to_string(game) + " steht: Phase " + std::to_string(g.phase) +
                         ", Schritt " + std::to_string(g.substep) + ", Spieler " + std::to_string(g.akspieler) +
                         ", Frage " + std::to_string(g.situation));
    takereports(r, game, options.randomseat);
    run.stopped = true;
    return false;
  }
  ++r.games;
  int32_t total = 0;
  const int32_t unpaid = session.unpaid;
  session.unpaid = 0;
  r.unpaid += unpaid;
  // The seats of the game (a match may change their number from game to game).
  for (int s = 1; s <= std::clamp(int(cg().players), 1, 6); ++s) {
    const int32_t points = cg().lookup201(g.gamecount, s);
    total += points;
    run.sum.add(points);
    run.sum.add(g.score[s]);
  }
  if (session.ownscheck()) {
    if (!session.problem.empty()) r.problems.push_back("Spiel " + std::to_string(game) + ": " + session.problem);
    session.problem.clear();
  } else if (total != unpaid)
    r.problems.push_back("Spiel " + std::to_string(game) + ": die Punkte ergeben " + std::to_string(total) +
                         " statt " + std::to_string(unpaid));
  takereports(r, game, options.randomseat);
  // A run clicked at random ends with its first faulty game: the seed and the game name it.
  if (options.randomseat && !r.problems.empty()) run.stopped = true;
  return !run.stopped && run.game < options.games;
}

TResult TRun::result() const {
  TResult r = impl_->result;
  r.seconds = std::chrono::duration<double>(impl_->spent).count();
  r.checksum = impl_->sum.h;
  // A seat the game does not play scores 0, whatever an earlier match left there.
  for (int s = 1; s <= 4; ++s) r.scores[size_t(s)] = s <= cg().players ? cg().gs.score[s] : 0;
  return r;
}

TResult play(const TOptions& options) {
  TRun run(options);
  while (run.playgame()) {
  }
  return run.result();
}

std::string line(const TOptions& options, const TResult& result) {
  const double speed = result.seconds > 0 ? result.games / result.seconds : 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", speed);
  std::string s = "selfplay " + options.gamename + " games=" + std::to_string(result.games) + " deals/s=" + buf +
                  " checksum=" + MoveSum::text(result.checksum) + " scores=";
  for (int seat = 1; seat <= 4; ++seat) s += (seat > 1 ? "," : "") + std::to_string(result.scores[size_t(seat)]);
  if (options.randomseat)
    s += " player=random clicks=" + std::to_string(result.clicks) + " timeouts=" + std::to_string(result.timeouts);
  return s;
}

std::string signature(const std::string& text) {
  const size_t at = text.find(" deals/s=");
  if (at == std::string::npos) return text;
  const size_t end = text.find(' ', at + 1);
  return text.substr(0, at) + (end == std::string::npos ? "" : text.substr(end));
}

int run(int argc, char** argv) {
  std::vector<std::string> args;
  bool asked = false;
  for (int i = 1; i < argc; ++i) {
    args.emplace_back(argv[i]);
    asked = asked || args.back() == "--selfplay";
  }
  if (!asked) return -1;

  sys::init_args(argc, argv);
  // Whatever the rules write (reports, highscores) goes to a folder of the run's own.
  char folder[] = "/tmp/schafkopf-selfplay-XXXXXX";
  if (!mkdtemp(folder)) {
    std::fprintf(stderr, "selfplay: kein temporärer Ordner\n");
    return 1;
  }
  setenv("XDG_DATA_HOME", folder, 1);

  int rc = 0;
  try {
    registergames();
    TOptions options;
    std::string error;
    if (!parse(args, options, error)) {
      std::fprintf(stderr, "selfplay: %s\n", sys::cp1252_to_utf8(error).c_str());
      rc = 2;
    } else {
      const TResult result = play(options);
      std::printf("%s\n", line(options, result).c_str());
      for (const std::string& p : result.problems)
        std::fprintf(stderr, "seed %u, %s\n", options.seed, sys::cp1252_to_utf8(p).c_str());
      rc = result.ok() ? 0 : 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "selfplay: %s\n", sys::cp1252_to_utf8(e.what()).c_str());
    rc = 1;
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return rc;
}

}  // namespace selfplay
