#include "shell/corewiring.h"
#include "shell/tutorial.h"

#include <memory>
#include <string>

#include "core/actionmenu.h"
#include "core/central.h"
#include "core/outside_net.h"
#include "core/controller.h"
#include "core/envparam.h"
#include "core/helpcontainer.h"
#include "core/k12container.h"
#include "core/gtool.h"
#include "core/gamehooks.h"
#include "core/gtool_cardnames.h"
#include "core/mpthread.h"
#include "core/savegame.h"
#include "core/screader.h"
#include "core/soundcontainer.h"
#include "core/setup.h"
#include "core/speechlink.h"
#include "games/poker/poker.h"
#include "games/gamelist.h"
#include "net/httpserver.h"
#include "net/netz.h"
#include "framework/korvex.h"
#include "framework/kvxclock.h"
#include "platform/audio.h"
#include "platform/sys/appshare.h"
#include "platform/sys/binio.h"
#include "platform/sys/files.h"
#include "platform/mixermusic.h"
#include "platform/sounddevice.h"
#include "platform/window.h"
#include "shell/coreanswers.h"
#include "shell/optionanswers.h"
#include "shell/linkanswers.h"
#include "shell/unit1.h"
#include "tableview/tableview.h"
#include "shell/glapp.h"
#include "shell/mitspieler.h"

namespace corewiring {

namespace {

// The sound choices last applied to the playing sounds.
struct Applied {
  int voice = -1, effects = -1, music = -1, title = -1;
};

// What the wiring holds from createobjects to freeobjects: the application, the sound choices
// last applied, and the answers to the core's questions (core/outside.h); the random move and
// the situation help are the core's own, the tutorial's rules hold the game while it runs.
struct TWiring {
  korvex::TKVXApplication* app = nullptr;
  Applied applied;
  std::unique_ptr<FormAnswers> form;
  OptionAnswers options;
  std::unique_ptr<NetAnswers> net;
  std::unique_ptr<SoundAnswers> sound;
  ViewAnswers view;
  ChipAnswers chips;
  TextAnswers texts;
  tutorial::TutorialRules rules;
} g_wired;

// The game tools' inconsistency notices in the framework's message box.
void warnbox(const std::string& text) {
  if (!g_wired.app) return;
  g_wired.app->messagebox(text, "ACHTUNG!", korvex::mb_ok);
}

// Minimising, restoring and activating the window pause and resume the music.
void linkmusic(korvex::TKVXApplication& app) {
  app.pausemusic = [] {
    if (central::soundcontainer()) central::soundcontainer()->pausemusic();
  };
  app.resumemusic = [] {
    if (central::soundcontainer()) central::soundcontainer()->resumemusic();
  };
  app.forceresume = [] {
    if (central::soundcontainer()) central::soundcontainer()->forceresume();
  };
}

// The network object and the lobby client, idle until the player starts a network game; the
// network's questions both ways are answered by NetAnswers.
void makenetwork(korvex::TKVXApplication& app) {
  NetzInterface::makenetz();
  HTTPServer::THTTPServer& lobby = HTTPServer::makehttpserver();
  // A lobby request keeps the window running while it waits for its answer, and a wrong
  // check id is shown to the player.
  lobby.framestep = [&app] { app.framestep(1); };
  lobby.showmessage = [](const std::string& text) {
    central::net().messagebox(central::net().text("f_internetspiel"), text);
  };
}

// Every answer the core asks outside it, installed here and nowhere else.
void installanswers(korvex::TKVXApplication& app) {
  g_wired.form = std::make_unique<FormAnswers>(app);
  central::install(g_wired.form.get());
  central::install(&g_wired.options);
  central::install(&g_wired.view);
  central::install(&g_wired.chips);
  central::install(&g_wired.texts);
  g_wired.net = std::make_unique<NetAnswers>(app);
  central::install(g_wired.net.get());
  g_wired.sound = std::make_unique<SoundAnswers>(app);
  central::install(g_wired.sound.get());
  central::install(&g_wired.rules);
}

void uninstallanswers() {
  central::install(static_cast<central::IForm*>(nullptr));
  central::install(static_cast<central::IOptions*>(nullptr));
  central::install(static_cast<central::IView*>(nullptr));
  central::install(static_cast<central::IChips*>(nullptr));
  central::install(static_cast<central::ITexts*>(nullptr));
  central::install(static_cast<central::IRules*>(nullptr));
  central::install(static_cast<central::INet*>(nullptr));
  central::install(static_cast<central::ISound*>(nullptr));
  g_wired.form.reset();
  g_wired.net.reset();
  g_wired.sound.reset();
}

}  // namespace

void registergames() { gamelist::registerall(); }

void createobjects(korvex::TKVXApplication& app) {
  registergames();
  g_wired.app = &app;
  g_wired.applied = Applied{};
  central::links().app = &app;
  // The framework draws each game in its own look, taken from the running game's record.
  app.currentgame = [] { return int(central::cg().gameid); };
  app.currentlook = [] { return central::currenthooks().look; };
  gtool::setwarnbox(warnbox);
  // The main form's, its options' and the chip stacks' answers; the controller's random move
  // and the situation help of every question the action menu asks (the hint, or the toolbar's
  // help button for F1) are the core's.
  installanswers(app);
  linkmusic(app);
  // The table view lays the table out and flies the cards for the game core.
  glu::wiretableview();
  soundout::setdevicefactory(platform::open_sound_output);
  music::setplayerfactory(platform::open_music_player);
  if (!central::screader()) central::screader() = std::make_unique<central::TSCReader>();
  if (!central::soundcontainer()) central::soundcontainer() = std::make_unique<central::TSoundContainer>();
  // A notice of the music thread wakes a resting frame's wait, which may be long.
  central::setnoticewaker(platform::wake_event_wait);
  if (!central::mpthread()) central::mpthread() = std::make_unique<central::TMPThread>(*central::soundcontainer());
  // The chip objects live in every game: the chip stacks, the case base ("brain.txt") and
  // the pre-flop table ("pfp.txt").
  poker::createchipobjects(appshare::getappdatafolder(), sys::data_folder());
  makenetwork(app);
  // The display options: the names follow the card-face style and the help texts are
  // rewritten for it.
  gtool::deckstylelink() = [] { return int(envparam().deck); };
  central::helpview().filter = [](const std::string& text) {
    return Unit1::glapp ? Unit1::glapp->filtertext(text) : text;
  };
}

void onstartup(korvex::TKVXApplication& app) {
  app.setlanguage(kLanguage, 1);
  app.loadfragments();
  app.loadmessages();
  gtool::fillnametables([&app](const std::string& key) { return app.gettext(key); });
  central::cg().loadhighscores();
  if (central::soundcontainer()) {
    central::soundcontainer()->setvolumes(true);
    central::soundcontainer()->playmusic(false);
  }
  const korvex::TKVXOptions& o = app.appopt;
  g_wired.applied = {o.voicelevel, o.soundlevel, o.musiclevel, o.musictitle};
}

void onframe(korvex::TKVXApplication& app) {
  if (NetzInterface::TNetz* net = NetzInterface::netz()) net->perframe();
  if (HTTPServer::THTTPServer* lobby = HTTPServer::httpserver()) lobby->perframe();
  // Every third frame: the sample of a voice selector of the open game options.
  if (Unit1::glapp && app.framecounter % 3 == 0 && central::cg().gameid < 18) {
    const bool active = app.curdialog > 0 && app.curdialog == Unit1::glapp->di_spieloptionen[central::cg().gameid];
    mitspieler::previewframe(*Unit1::glapp, active, korvex::clock::now(), [](const std::string& key, int seat) {
      if (central::soundcontainer()) central::soundcontainer()->playseat(key, seat);
    });
  }
  central::musicframe();
  if (!central::soundcontainer()) return;
  const korvex::TKVXOptions& o = app.appopt;
  const Applied now{o.voicelevel, o.soundlevel, o.musiclevel, o.musictitle};
  Applied& last = g_wired.applied;
  if (now.voice == last.voice && now.effects == last.effects && now.music == last.music && now.title == last.title)
    return;
  const bool restart = now.title != last.title || (last.music >= 6) != (now.music >= 6);
  last = now;
  central::soundcontainer()->setvolumes(true);
  if (restart) central::soundcontainer()->playmusic(false);
}

void onelement(korvex::TKVXApplication& app, int dialog, int element) {
  // The framework's own dialogs come first; the application's follow the graphics dialog.
  // The profiling report is a developer's tool: element 17 of a game dialog is an ordinary
  // button or arrow for everybody else.
  if (app.developerswitch() && dialog > app.appopt.di_kvxgrafik && element == kTimerReportElement)
    app.timerreport();
  // The game options: the computer players' name edits follow their boxes.
  if (Unit1::glapp && dialog > app.appopt.di_kvxgrafik) {
    mitspieler::updatenamefields(*Unit1::glapp, dialog);
  }
}

void onshutdown(korvex::TKVXApplication&) {
  if (central::mpthread()) central::mpthread()->terminate();
  central::cg().savehighscores();
}

void freeobjects() {
  poker::freechipobjects();
  // The window's lobby session drives the lobby client: it goes first.
  if (Unit1::glapp) Unit1::glapp->droplobby();
  HTTPServer::drophttpserver();
  NetzInterface::dropnetz();
  central::mpthread().reset();
  central::soundcontainer().reset();
  central::screader().reset();
  platform::close_audio();
  gtool::setwarnbox(nullptr);
  gtool::deckstylelink() = nullptr;
  central::helpview().filter = nullptr;
  central::links().app = nullptr;
  uninstallanswers();
  g_wired.app = nullptr;
}

}  // namespace corewiring
