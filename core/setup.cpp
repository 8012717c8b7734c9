// Game set-up: starting a match or its next game, the reset before each deal, the table and
// screen preparation and the situation help.
#include "core/setup.h"

#include <array>
#include <cctype>

#include "core/actionmenu.h"
#include "core/central.h"
#include "core/controller.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/gtool.h"
#include "core/helpcontainer.h"
#include "core/ingamepanel.h"
#include "core/outside.h"
#include "core/statunit.h"
#include "core/world.h"
#include "framework/korvex.h"
#include "platform/sys/errors.h"

namespace central {

namespace {

using typen::Arr;

// The tables as the program starts, before any variant lays its own values over them.
constexpr std::array<const char*, 19> basetitle = {
    "Mau Mau", "Skat", "Schwimmen", "Rommé", "Canasta", "Doppelkopf", "Schafkopf", "Schnapsen", "Texas Hold'em Poker",
    "Blackjack", "Sechsundsechzig", "17 und 4", "Jass", "Hearts", "Gin Rummy", "War", "Go Fish", "Old Maid", ""};
constexpr std::array<const char*, 19> basetopic = {"maumau",    "skat",   "schwimmen", "romme",   "canasta",
                                                   "doppelkopf", "schafkopf", "schnapsen", "poker",  "blackjack",
                                                   "66",        "17und4", "jass",      "hearts",  "ginrummy",
                                                   "war",       "gofish", "oldmaid",   ""};
constexpr std::array<const char*, 19> basecode = {"crz", "ska", "swi", "rum", "can", "dok", "shk", "snp", "pok", "bjk",
                                                  "66_", "174", "jas", "hts", "gin", "war", "gof", "oma", ""};

void copyentries(int to, int from) {
  gametitle()[to] = gametitle()[from];
  gametopic()[to] = gametopic()[from];
  gamecode()[to] = gamecode()[from];
}

void setentries(int to, const char* title, const char* topic, const char* code) {
  gametitle()[to] = title;
  gametopic()[to] = topic;
  gamecode()[to] = code;
}

std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Draws a computer player's record for seat i: a name, then a voice no earlier seat holds
// where that can be had.
TSeatRecord drawseat(int i) {
  TSeatRecord rec;
  auto fresh = [&] {
    gtool::randomname(i, rec);
    options().typedname(i, rec);
  };
  auto clashes = [&] {
    for (int j = 1; j < i; ++j)
      if (cg().gs.seatrec[j].voice == rec.voice) return true;
    return false;
  };
  fresh();
  bool clash = true;
  for (int round = 1; round <= 37 && clash; ++round) {
    rec.voice = int8_t(currenthooks().traits.twovoices ? rec.voice % 2 + 1 : rec.voice % 3 + 1);
    if (!rec.female) rec.voice = int8_t(rec.voice + 3);
    clash = clashes();
    if (round % 4 == 0 && round <= 32) fresh();
  }
  if (clash) fresh();
  return rec;
}

void choosenames(bool newmatch) {
  const int pc = glu::playercount();
  for (int i = 1; i <= pc && i <= 6; ++i) {
    if (newmatch && i >= 2) {
      TSeatRecord rec;
      for (int attempt = 1; attempt <= 21; ++attempt) {
        rec = drawseat(i);
        if (currenthooks().traits.bankgame && i == bankseat() && links().app)
          rec.name = linktext("f_blackjack_dealer");
        bool ok = true;
        for (int j = 1; j < i && ok; ++j) ok = !firstwordclash(cg().gs.seatrec[j].name, rec.name);
        if (ok) break;
      }
      cg().gs.seatrec[i] = rec;
    }
    cg().name[i] = cg().gs.seatrec[i].name.substr(0, 100);
    if (newmatch && i >= 2) options().optionvoice(i, cg().gs.seatrec[i]);
    if (i >= 2) cg().voice[i] = cg().gs.seatrec[i].voice;
    if (cg().gs.tutorial) rules().tutorialnames();
    if (cg().voice[i] < 1 || cg().voice[i] > 6) cg().voice[i] = 4;
  }
}

}  // namespace

TGameTables::TGameTables() {
  for (size_t i = 0; i < basetitle.size(); ++i) {
    title[int(i)] = basetitle[i];
    topic[int(i)] = basetopic[i];
    code[int(i)] = basecode[i];
  }
}

TGameTables& gametables() { return world().part<TGameTables>(); }

void fullsizecards() { cg().gs.cardscale = 1.0f; }

bool firstwordclash(const std::string& earlier, const std::string& name) {
  const std::string word = earlier.substr(0, earlier.find(' '));
  if (word.empty() || word.size() > name.size()) return false;  // a seat without a name blocks none
  return upper(word) == upper(name.substr(0, word.size()));
}

void applyvarianttables() {
  for (int id : {3, 7, 8, 9}) setentries(id, basetitle[size_t(id)], basetopic[size_t(id)], basecode[size_t(id)]);
  // A variant running under its base game lends the base game its entries.
  for (int id = 0; id <= 17; ++id) {
    const TGameHooks& h = gamehooks(id);
    if (h.traits.variantof >= 0 && h.variantactive && h.variantactive()) copyentries(h.traits.variantof, id);
  }
  for (int id = 0; id <= 17; ++id) {
    const TGameHooks& h = gamehooks(id);
    if (!h.entries) continue;
    std::string title = gametitle()[id], topic = gametopic()[id], code = gamecode()[id];
    h.entries(title, topic, code);
    setentries(id, title.c_str(), topic.c_str(), code.c_str());
  }
}

void TCG::choosegame(int id) {
  sys::checkrange(id, 0, 255, "game id of TCG.choosegame");
  gameid = uint8_t(id);
  gs.menugame = uint8_t(id);
}

void TCG::settutorial(bool on) { gs.tutorial = on ? 1 : 0; }

void TCG::startlessonround() {
  gs.phase = kPhaseNewGame;
  gs.substep = 0;
  gs.gamecount = 0;
  gs.akspieler = 1;
}

void TCG::showlessoncards() { gs.phase = kPhaseLesson; }

void TCG::endanimationwait() { gs.animwait = 0; }

void TCG::setcardscale(float scale) { gs.cardscale = scale; }

void TCG::newgame(int id, bool next) {
  sys::checkrange(id, 0, 17, "game id of TCG.newgame");
  const bool newmatch = !next;
  // Variants run under their base game with a flag.
  if (const TGameHooks& variant = gamehooks(id); variant.traits.variantof >= 0) {
    if (variant.entervariant) variant.entervariant();
    id = variant.traits.variantof;
  }
  applyvarianttables();

  // Seats and game: the network code has set players, the game and the seats itself.
  const bool net = central::net().isnetgame();
  if (!net) {
    if (newmatch) statunit::clear();
    players = glu::playercount();
    gameid = uint8_t(id);
    gs.menugame = uint8_t(id);
    seat[1].kind = 0;
    for (int s = 2; s <= 8; ++s) seat[s].kind = 1;
  }
  // The dialogs laid out, then the game's own new game.
  layoutdialogs(false);
  if (currenthooks().newgame) currenthooks().newgame(newmatch);

  // A new match starts from the start scores.
  if (newmatch) {
    gs.gamecount = 0;
    for (int s = 1; s <= glu::playercount() && s <= 6; ++s)
      gs.score[s] = currenthooks().startscore ? currenthooks().startscore() : 0;
  }
  // Nothing of the last game is left waiting: moves, bubbles, motions, chips.
  clearmoves();
  gs.pending = 0;
  gs.bubbleactive = 0;
  gs.animwait = 0;
  chips().resetchips();
  for (int s = 1; s <= 10; ++s) gs.bubblestate[s] = 0;
  gs.phase = kPhaseNewGame;
  // The player's own voice group.
  options().setplayerfemale(options().playerfemale(gameid));
  // A fresh seed for the deal.
  gtool::gamerandom().randomize();
  // Seat 1's voice.
  voice[1] = gs.seatrec[1].voice;
  if (newmatch) options().choosevoice1();
  // The computer seats' names and the order of play.
  if (!net) {
    choosenames(newmatch);
    gs.direction = int16_t(options().seatorder());
  }
}

void TCG::resetdeal() {
  // The move queue empty, no wait, the dealing option read.
  gs.optioncopy = 0;
  glu::movecount() = 0;
  gs.animwait = 0;
  gs.dealmode = int16_t(options().dealing());
  // The screen set up with its action buttons.
  form().enableactionbuttons();
  setupscreen(true);
  // The card size.
  gs.cardscale = options().smallcards() ? 0.8f : 1.0f;
  gs.meldview = 0;
  // The computer players' hand memos cleared.
  for (int s = 0; s <= 6 && s <= glu::playercount(); ++s)
    for (int k = 1; k <= 3; ++k) gs.memohand[k][s] = typen::THand{};
  // Moves posted for the last deal answer nothing of this one.
  gs.allowpick = 0;
  gs.situation = 0;
  clearmoves();
  // The table dialog and the seat count.
  form().showtabledialog();
  glu::playercount() = players;
  // The hand buttons, the seat names hidden, every stack empty.
  chips().handbuttons(currenthooks().traits.handbuttons);
  form().hideseatnames();
  for (int s = 1; s <= typen::maxstacks; ++s) glu::stacks()[s].anz = 0;
  // The stacks at their own places, laid out anew, with no motion left running.
  for (int s = 1; s <= typen::maxstacks; ++s) {
    glu::stacks()[s].place = s;
    glu::startstacks()[s].place = s;
  }
  view().layouttable(true);
  for (int s = 1; s <= typen::maxstacks; ++s) {
    for (auto* st : {&glu::stacks()[s], &glu::startstacks()[s]}) {
      st->stackmotion.active = 0;
      for (int k = 1; k <= typen::maxslots; ++k) st->slot[k].motion.active = 0;
    }
  }
  glu::movecount() = 0;
  form().resetslowframes();
  gs.phrasecount = 0;
  // Seat 1's name and voice.
  gs.seatrec[1].name = options().playername(gs.menugame);
  if (gs.seatrec[1].voice < 1 || gs.seatrec[1].voice > 6) gs.seatrec[1].voice = 4;
  // The strengths: variants read their own option dialogs.
  int dialog = gameid;
  for (int id = 0; id <= 17; ++id) {
    const TGameHooks& v = gamehooks(id);
    if (v.traits.variantof != gameid || !v.variantactive || !v.variantactive()) continue;
    dialog = id;
    if (v.traits.ownname) gs.seatrec[1].name = options().playername(id);
  }
  // The game's strength selector sets every seat; 0 where the computer seats keep the
  // strengths their own options gave them at the new match.
  const int level = options().strength(dialog);
  for (int s = 1; s <= players && s <= 6; ++s) {
    int32_t& strength = gs.seatopt[s][optstrength];
    if (level >= 1 && level <= 3)
      strength = level;
    else if (strength < 1 || strength > 3)
      strength = 2;
  }
  gs.seatopt[1][optstrength] = 3;
  // The card size of the window, the environment and the computer players.
  form().setksize();
  gs.roundval[1] = 0;
  form().reloadenvironment();
  rules().createcardai();
  if (gs.tutorial) rules().tutorialforce();
}

void TCG::preparetable() {
  form().reloadenvironment();
  setupscreen(true);
  view().layouttable(false);
  const auto& hooks = currenthooks();
  for (int s = 1; s <= players && s <= typen::maxstacks; ++s)
    if (hooks.showhandopen && hooks.showhandopen(s)) view().openhandplace(s);
  form().setksize();
  applyvarianttables();
  if (const TGameHooks& h = currenthooks(); h.traits.bankgame && h.bankcards) h.bankcards();
  if (gs.tutorial) form().hidemenudialog();
  gs.animwait = 0;
}

void setupscreen(bool loadhelp) {
  if (currenthooks().traits.comments) sound().clearcomments();
  form().hidehelparrow();
  scoreline("");
  hidestatuspictures();
  if (loadhelp && cg().gameid <= 17) {
    // Gin Rummy runs as Rommé, whose entries carry its topic word meanwhile.
    loadhelpsafely(situationhelpcontainer(), gametopic()[cg().gameid] + "i");
  }
  TMenuButtons b = {{{75, 0}, {75, 80}, {75, 160}, {75, 240}}};
  if (currenthooks().menubuttons) currenthooks().menubuttons(b);
  for (int k = 0; k < 4; ++k) form().placemenubutton(k + 1, b[size_t(k)].width, b[size_t(k)].left);
  cg().situationhelp();
  if (cg().gs.tutorial) rules().tutorialforce();
}

void TCG::situationhelp() {
  if (gs.akspieler == 1 && !gs.tutorial && situationhelpcontainer().haschapter(gs.situation)) {
    if (options().inlinehelp()) {
      form().openinlinehelp();
    } else {
      form().hideinlinehelp();
      form().showhelpbutton(true);
    }
    return;
  }
  form().hideinlinehelp();
  form().showhelpbutton(false);
}


}  // namespace central
