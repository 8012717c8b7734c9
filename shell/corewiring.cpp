#include "shell/corewiring.h"

#include <memory>
#include <string>

#include "core/actionmenu.h"
#include "core/central.h"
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
#include "shell/unit1.h"
#include "tableview/tableview.h"
#include "shell/glapp.h"
#include "shell/mitspieler.h"

namespace corewiring {

namespace {

korvex::TKVXApplication* g_app = nullptr;

// The sound choices last applied to the playing sounds.
struct Applied {
  int voice = -1, effects = -1, music = -1, title = -1;
} g_applied;

// The game tools' inconsistency notices in the framework's message box.
void warnbox(const std::string& text) {
  if (!g_app) return;
  g_app->messagebox(text, "ACHTUNG!", korvex::mb_ok);
}

void linksound(korvex::TKVXApplication& app) {
  speech::Links& l = speech::links();
  const korvex::TKVXOptions& o = app.appopt;
  l.voicelevel = [&o] { return o.voicelevel; };
  l.effectslevel = [&o] { return o.soundlevel; };
  l.musiclevel = [&o] { return o.musiclevel; };
  l.musicchoice = [&o] { return o.musictitle; };
  l.fastrun = [&app] { return app.fastrunswitch(); };
  l.quitting = [&app] { return app.quitting(); };
  l.windowactive = [&app] { return app.isactive() && !platform::window_minimized(); };
  l.message = [&app](const std::string& text) { app.messagebox(text, "", korvex::mb_ok); };
  l.showmessage = [&app](int id, const std::string& arg) { app.showmessage(id, arg); };
  l.askyesno = [&app](const std::string& title, const std::string& text) {
    return app.messagebox(text, title, korvex::mb_yesno) == 6;  // Yes
  };
  l.closemain = [&app] { app.requestquit(); };
  // A seat's speech bubble is the second picture element of its seat on the table panel; the
  // table view draws its caption over the seat's plate while it is shown.
  l.bubbledialog = [] { return Unit1::glapp ? int(Unit1::glapp->di_ipanel) : 0; };
  l.bubbleelement = [](int seat) {
    return Unit1::glapp && seat >= 0 && seat <= 10 ? int(Unit1::glapp->i_seatpic2[size_t(seat)]) : 0;
  };
  l.setcaption = [&app](int d, int e, const std::string& text) {
    if (app.haselement(d, e)) app.setcaption(d, e, text);
  };
  l.setvisible = [&app](int d, int e, bool on) {
    if (app.haselement(d, e)) app.setvisible(d, e, on ? 1 : 0);
  };
  // A new deal forgets in which round each seat last remarked.
  central::setuplinks().clearcomments = [] {
    if (central::soundcontainer) central::soundcontainer->clearcomments();
  };
  // Minimising, restoring and activating the window pause and resume the music.
  app.pausemusic = [] {
    if (central::soundcontainer) central::soundcontainer->pausemusic();
  };
  app.resumemusic = [] {
    if (central::soundcontainer) central::soundcontainer->resumemusic();
  };
  app.forceresume = [] {
    if (central::soundcontainer) central::soundcontainer->forceresume();
  };
}

// The network object and the lobby client, idle until the player starts a network game; the
// main window's network questions read the network object's flags.
void makenetwork(korvex::TKVXApplication& app) {
  NetzInterface::TNetz& net = NetzInterface::makenetz();
  net.links.gettext = [&app](const std::string& key) { return app.gettext(key); };
  net.links.messagebox = [&app](const std::string& title, const std::string& text) {
    app.messagebox(text, title, korvex::mb_ok);
  };
  net.links.framecounter = [&app] { return app.framecounter; };
  net.links.ingame = [] { return central::screenmode == 1; };
  HTTPServer::makehttpserver();
  Unit1::UnitLinks& u = Unit1::unitlinks();
  u.hosting = [] { return NetzInterface::netz() && NetzInterface::netz()->hosting(); };
  u.connected = [] { return NetzInterface::netz() && NetzInterface::netz()->client(); };
  u.ended = [] { return NetzInterface::netz() && NetzInterface::netz()->ended(); };
  central::links().isnetgame = Unit1::isnetgame;
}

// The answers to the core's questions (core/outside.h), installed from createobjects to
// freeobjects.
std::unique_ptr<FormAnswers> g_form;
ViewAnswers g_view;
ChipAnswers g_chips;
TextAnswers g_texts;

// Every answer the core asks outside it, installed here and nowhere else.
void installanswers(korvex::TKVXApplication& app) {
  g_form = std::make_unique<FormAnswers>(app);
  central::install(g_form.get());
  central::install(&g_view);
  central::install(&g_chips);
  central::install(&g_texts);
  // The random move and the situation help are the core's own.
  central::install(&central::corerules());
}

void uninstallanswers() {
  central::install(static_cast<central::IForm*>(nullptr));
  central::install(static_cast<central::IView*>(nullptr));
  central::install(static_cast<central::IChips*>(nullptr));
  central::install(static_cast<central::ITexts*>(nullptr));
  central::install(static_cast<central::IRules*>(nullptr));
  g_form.reset();
}

}  // namespace

void registergames() { gamelist::registerall(); }

void createobjects(korvex::TKVXApplication& app) {
  registergames();
  g_app = &app;
  g_applied = Applied{};
  central::links().app = &app;
  // The framework draws each game in its own look, taken from the running game's record.
  app.currentgame = [] { return int(central::cg.gameid); };
  app.currentlook = [] { return central::currenthooks().look; };
  gtool::setwarnbox(warnbox);
  central::wirespeech();
  // The main form's and the chip stacks' answers; the controller's random move and the
  // situation help of every question the action menu asks (the hint, or the toolbar's help
  // button for F1) are the core's.
  installanswers(app);
  linksound(app);
  // The table view lays the table out and flies the cards for the game core.
  glu::wiretableview();
  soundout::setdevicefactory(platform::open_sound_output);
  music::setplayerfactory(platform::open_music_player);
  if (!central::screader) central::screader = std::make_unique<central::TSCReader>();
  if (!central::soundcontainer) central::soundcontainer = std::make_unique<central::TSoundContainer>();
  if (!central::mpthread) central::mpthread = std::make_unique<central::TMPThread>(*central::soundcontainer);
  // The chip objects live in every game: the chip stacks, the case base ("brain.txt") and
  // the pre-flop table ("pfp.txt").
  poker::createchipobjects(appshare::getappdatafolder(), sys::data_folder());
  makenetwork(app);
  // The display options: the names follow the card-face style, the help texts are rewritten
  // for it, and a new deal applies the card size and the table environment.
  gtool::deckstylelink() = [] { return int(envparam().deck); };
  central::helpview().filter = [](const std::string& text) {
    return Unit1::glapp ? Unit1::glapp->filtertext(text) : text;
  };
  central::setuplinks().setksize = [] {
    if (Unit1::glapp) Unit1::glapp->setksize();
  };
  central::meldlinks().setksize = central::setuplinks().setksize;
  central::setuplinks().reloadenvironment = [] {
    if (Unit1::glapp && Unit1::glapp->built()) Unit1::glapp->loadenv(false, false);
  };
  // The player's own name: the "Name" edit of the game's option dialog, where a blank name
  // becomes "Spieler 1" (the edit shows it then).
  central::setuplinks().playername = [](int game) {
    Unit1::Tglapp* f = Unit1::glapp;
    if (!f || game < 0 || game >= 18 || size_t(game) >= f->i_name.size()) return central::cg.gs.seatrec[1].name;
    const int32_t d = f->di_spieloptionen[size_t(game)], e = f->i_name[size_t(game)];
    if (d <= 0 || e <= 0 || !f->app.haselement(d, e)) return central::cg.gs.seatrec[1].name;
    f->setPlayerName(d, e);
    return central::cg.name[1];
  };
}

void onstartup(korvex::TKVXApplication& app) {
  app.setlanguage(kLanguage, 1);
  app.loadfragments();
  app.loadmessages();
  gtool::fillnametables([&app](const std::string& key) { return app.gettext(key); });
  central::cg.loadhighscores();
  if (central::soundcontainer) {
    central::soundcontainer->setvolumes(true);
    central::soundcontainer->playmusic(false);
  }
  const korvex::TKVXOptions& o = app.appopt;
  g_applied = {o.voicelevel, o.soundlevel, o.musiclevel, o.musictitle};
}

void onframe(korvex::TKVXApplication& app) {
  if (NetzInterface::TNetz* net = NetzInterface::netz()) net->perframe();
  if (HTTPServer::THTTPServer* lobby = HTTPServer::httpserver()) lobby->perframe();
  // Every third frame: the sample of a voice selector of the open game options.
  if (Unit1::glapp && app.framecounter % 3 == 0 && central::cg.gameid < 18) {
    const bool active = app.curdialog > 0 && app.curdialog == Unit1::glapp->di_spieloptionen[central::cg.gameid];
    mitspieler::previewframe(*Unit1::glapp, active, korvex::clock::now(), [](const std::string& key, int seat) {
      if (central::soundcontainer) central::soundcontainer->playseat(key, seat);
    });
  }
  central::musicframe();
  if (!central::soundcontainer) return;
  const korvex::TKVXOptions& o = app.appopt;
  const Applied now{o.voicelevel, o.soundlevel, o.musiclevel, o.musictitle};
  if (now.voice == g_applied.voice && now.effects == g_applied.effects && now.music == g_applied.music &&
      now.title == g_applied.title)
    return;
  const bool restart = now.title != g_applied.title || (g_applied.music >= 6) != (now.music >= 6);
  g_applied = now;
  central::soundcontainer->setvolumes(true);
  if (restart) central::soundcontainer->playmusic(false);
}

void onelement(korvex::TKVXApplication& app, int dialog, int element) {
  // The framework's own dialogs come first; the application's follow the graphics dialog.
  if (dialog > app.appopt.di_kvxgrafik && element == kTimerReportElement) app.timerreport();
  // The game options: the computer players' name edits follow their boxes.
  if (Unit1::glapp && dialog > app.appopt.di_kvxgrafik) {
    mitspieler::updatenamefields(*Unit1::glapp, dialog);
  }
}

void onshutdown(korvex::TKVXApplication&) {
  if (central::mpthread) central::mpthread->terminate();
  central::cg.savehighscores();
}

void freeobjects() {
  poker::freechipobjects();
  central::links().isnetgame = nullptr;
  Unit1::unitlinks().hosting = Unit1::unitlinks().connected = Unit1::unitlinks().ended = nullptr;
  HTTPServer::drophttpserver();
  NetzInterface::dropnetz();
  central::mpthread.reset();
  central::soundcontainer.reset();
  central::screader.reset();
  platform::close_audio();
  gtool::setwarnbox(nullptr);
  gtool::deckstylelink() = nullptr;
  central::helpview().filter = nullptr;
  central::setuplinks().setksize = central::setuplinks().reloadenvironment = nullptr;
  central::setuplinks().playername = nullptr;
  central::meldlinks().setksize = nullptr;
  central::links().app = nullptr;
  uninstallanswers();
  speech::links() = speech::Links{};
  g_app = nullptr;
}

}  // namespace corewiring
