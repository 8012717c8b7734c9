// The main form's life: creation, the early start-up steps, the start-up proper, the texture
// load, the close query and the shut-down, and the one hook through which the framework
// reports everything the program has to decide.
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <exception>
#include <string>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/outside.h"
#include "core/glu.h"
#include "core/gtool_seatnames.h"
#include "core/ingamepanel.h"
#include "core/mpthread.h"
#include "core/soundcontainer.h"
#include "framework/korvex.h"
#include "framework/kvxboxplace.h"
#include "framework/kvxclock.h"
#include "framework/kvxlife.h"
#include "games/chips/pokerchips.h"
#include "platform/sys/appshare.h"
#include "platform/sys/files.h"
#include "platform/sys/keysys.h"
#include "platform/window.h"
#include "shell/appshare_ui.h"
#include "shell/corewiring.h"
#include "shell/glapp.h"
#include "shell/tableclicks.h"
#include "shell/tutorial.h"

#include "tableview/framepasses.h"
#include "tableview/picking.h"
#include "tableview/tableenv.h"
#include "shell/unit1.h"
#include "tableview/tablegeometry.h"
#include "tableview/tablelayout.h"
#include "tableview/tableview.h"
#include "tableview/titlescreen.h"

namespace Unit1 {

namespace {

// Two activations within this many milliseconds count as a double click.
constexpr uint64_t kDoubleClickMs = 300;
// The layout is made again only when the aspect ratio moved by more than this.
constexpr float kAspectSlack = 0.05f;
// The message table's record of the quit question in a network game.
constexpr int kQuitQuestion = 35;

// One step of the shut-down: a failing step is reported and the others still run.
template <typename F>
void guarded(const char* step, F&& f) {
  shutdownkillpoint(step);
  try {
    f();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "unit1.onclose(-5).%s: %s\n", step, e.what());
  } catch (...) {
    std::fprintf(stderr, "unit1.onclose(-5).%s: unknown exception\n", step);
  }
}

void showelement(korvex::TKVXApplication& app, int32_t d, int32_t e, uint8_t shown, uint8_t enabled) {
  if (!app.haselement(d, e)) return;
  showtree(app, d, e, shown);
  app.setenabled(d, e, enabled);
}

}  // namespace

void shutdownkillpoint(const char* step) {
  const char* at = std::getenv("ROVI_KILL_IN_SHUTDOWN");
  if (at && std::strcmp(at, step) == 0) std::raise(SIGKILL);
}

void Tglapp::FormCreate() {
  // Developer mode only by an explicit choice: the switch "--developer" or the settings value.
  app.setdeveloperswitch(
      developerrequested(sys::params(), keysys::readregvalue("developer", appshare::productnumber())));
  developerwords = developermode();
  corewiring::createobjects(app);
  wirehelp();
  if (!app.closequery) app.closequery = [this] { return ccapp(); };
  app.apphook = [this](int x, int y) { FormMouseWheelDown(x, y); };
  app.tutorialrunning = [] { return central::cg().gs.tutorial != 0; };
  app.netgame = [] { return isnetgame(); };
  app.scenemoving = [this] { return scenemoving(app); };
  app.sceneprint = [] { return sceneprint(); };
  app.scenerate = [this] { return scenerate(app); };
  app.restwait = [this] { return restwait(app); };
  // A meld game's result box stands above the player's hand (seat 1's cards on the screen).
  korvex::sethandtop([] {
    double top = -1;
    for (int i = 1; i <= std::min(glu::stacks()[1].anz, typen::maxslots); ++i)
      for (const float v : {0.0f, 1.0f})
        for (const float u : {0.0f, 1.0f}) {
          float x = 0, y = 0;
          if (glu::cardscreenpoint(1, i, u, v, x, y)) top = top < 0 ? y : std::min<double>(top, y);
        }
    return top;
  });
  formlinks.performseltests = [this] { return performSelTests(); };
  formlinks.checkupdownmoves = [this](bool nested) { checkupdownmoves(nested); };
  app.onmouseover = [this](int d, int e) { mouseover(d, e); };
  app.onmouseout = [this](int d, int e) { mouseout(d, e); };
  // The table's frame: the frame passes over the table and room of the display options
  // (loadenv), or the first generated environment until the loader has run.
  formlinks.drawframe = [this](int mode, bool bench) {
    if (!glu::texturesource()) glu::usedefaulttable(app);
    glu::drawframe(static_cast<uint8_t>(mode), bench);
  };
  // The title screen behind the main menu.
  formlinks.initflyingcards = [] { glu::initflyingcards(); };
  formlinks.drawflyingcards = [] { glu::drawflyingcards(); };
}

void Tglapp::loadsettz() { central::cg().loadhighscores(); }
void Tglapp::savesettz() { central::cg().savehighscores(); }

bool Tglapp::wirklichbeenden() {
  if (app.quitunasked() || questionopen) return true;
  questionopen = true;
  int answer = 0;
  try {
    answer = app.showmessage(kQuitQuestion, "");
  } catch (...) {
    questionopen = false;
    throw;
  }
  questionopen = false;
  return answer == 6;  // Yes
}

bool Tglapp::ccapp() {
  // A second request while the question is open is not an answer: the open question decides.
  if (questionopen) return false;
  if (closeconfirmed) {
    if (isnetgame()) central::net().closeclient();
    return true;
  }
  const bool allow = !isnetgame() || wirklichbeenden();
  if (!allow) return false;
  closeconfirmed = true;
  app.finalscreenshown = 1;
  return true;
}

void Tglapp::wheel(int) {
  // The framework scrolls the list under the pointer itself; the table takes no wheel.
}

void Tglapp::FormMouseWheelDown(int x, int y) {
  // Double clicks: the time of every activation is kept (the lobby lists that act on a
  // double click come with the network dialogs).
  if (x >= 1) lastactivation = korvex::clock::now();
  // The early start-up.
  if (x == kEarlyStep) {
    const platform::DisplayMode screen = platform::desktop_mode();
    panini.caption += ".";
    panini.width = 100;
    panini.height = 20;
    panini.left = screen.width / 2 - 50;
    panini.top = screen.height - 100;
    panini.visible = true;
    return;
  }
  if (x == kEarlyOver) {
    panini.visible = false;
    return;
  }
  if (x == korvex::kHookTestFrame) {
    const auto draw = [this](int mode) {
      if (formlinks.drawframe) formlinks.drawframe(mode, true);
    };
    if (y == 1) draw(0);
    if (y == 2) draw(5);
    if (y == 3)
      for (int i = 0; i < 5; ++i) draw(5), draw(0);
    return;
  }
  // An element about to be activated clicks.
  if (x == korvex::kHookElementPress) {
    if (central::soundcontainer()) central::soundcontainer()->playevent(2, 0, 0);
    return;
  }
  // The wheel has its own path: it never reaches the table click or the dialogs.
  if (x == korvex::kHookWheel) {
    wheel(y);
    return;
  }
  // The table click.
  if ((x == korvex::kHookTableClick && app.kbfocus == 0) || (app.kbfocus != 0 && x == di_ipanel && di_ipanel > 0))
    tableclick();
  // The events.
  switch (x) {
    case korvex::kHookShutdown: {
      guarded("CARDAI_FREE", [] { central::freeai(); });
      guarded("MUSIC", [] {
        if (central::mpthread()) central::mpthread()->terminate();
      });
      guarded("SAVEALL", [this] { app.savedialogs(); });
      guarded("SAVESETTZ", [this] { savesettz(); });
      return;
    }
    case korvex::kHookTextures:
      // A new graphics mode: the table environment and the card textures anew.
      if (built_) loadenv(true, false);
      return;
    case korvex::kHookFrame:
      // Files that could not be read at start were kept aside: the player is told once.
      if (!app.keptaside.empty() && built_ && app.haselement(app.msgdialog, app.msgtext)) app.showkeptaside();
      main(y == 0);
      return;
    case korvex::kHookTextTyped:
      // A typed name may be a saved game: the save and load buttons follow it.
      if (di_speichern > 0 && (app.curdialog == di_speichern || app.curdialog == di_laden)) slrefresh();
      return;
    case korvex::kHookKey:
      keydown(y);
      return;
    case korvex::kHookRelayout: {
      const float aspect = static_cast<float>(korvex::kvx().projaspect);
      if (central::cg().gs.animwait == 0 && std::fabs(aspect - layoutaspect) > kAspectSlack) {
        glu::layouttable(false);
        const central::TGameHooks& record = central::currenthooks();
        if (record.aspectrelayout && record.layouttable) record.layouttable();
        central::cg().layoutdialogs(true);
        layoutaspect = aspect;
        if (di_helppanel > 0 && app.dialog(di_helppanel).visible) showinnerhelp();
      }
      return;
    }
    case korvex::kHookGraphicsLeft:
      if (central::soundcontainer()) central::soundcontainer()->playmusic(false);
      // The simple-chip option decides whether the chips lie jittered in their piles.
      if (pokerchips::ischipgame()) pokerchips::relayoutchips();
      return;
    case korvex::kHookGlRecreated:
      if (central::soundcontainer()) central::soundcontainer()->playmusic(true);
      return;
    case korvex::kHookStartBegins:
      return;
    case korvex::kHookStartup: {
      // The language, both text tables, the names, the settings (loadsettz) and the music.
      corewiring::onstartup(app);
      app.setloadtext("Objekte erstellen...");
      app.showloadprogress(20, 0);
      diagcreate();
      appshare::fitdialogtitles(app, di_netzmenu);
      app.setloadtext("Einstellungen laden...");
      app.showloadprogress(22, 0);
      app.loaddialogs();
      fillplaceholdernames();
      // A first start says what the player is called and where he changes it.
      if (app.firstrunmarker == "first") shownamenote();
      keepunbuiltoff();
      central::freeai();  // the card-AI list starts empty
      app.setlanguage(corewiring::kLanguage, 1);
      // Only the three-way face selector of the trick games stays in the display options.
      const int32_t d = di_anzeige;
      showelement(app, d, i_cardfacelabel, 1, 1);
      showelement(app, d, i_cardface1, 0, 0);
      showelement(app, d, i_fade - 1, 0, 1);
      showelement(app, d, i_fade, 0, 1);
      showelement(app, d, i_direction - 1, 0, 1);
      showelement(app, d, i_direction, 0, 1);
      applyperspective();
      // The display options: the table environment, the card textures and the chip sets.
      loadenv(true, true);
      pk_loadchips2();
      layoutaspect = static_cast<float>(korvex::kvx().projaspect);
      // Developer mode brings its panel of test buttons, beside the first screen: it is shown
      // without becoming the current dialog, which would hide the game menu and take its keys.
      if (developermode() && app.diags.valid(di_infopanel)) app.setdialogvisible(di_infopanel, 1);
      return;
    }
    default:
      break;
  }
  if (x < 1) return;
  // The toolbar's name button turns the seat names on the table on and off.
  if (x == di_firstpanel && y == i_namebtn && i_namebtn > 0) {
    nameswitch = nameswitch != 0 ? 0 : 1;
    return;
  }
  // Dialog activations.
  if (helpclick(x, y) || debugclick(x, y) || savesclick(x, y)) return;
  corewiring::onelement(app, x, y);
  dialogevent(x, y);
}

void Tglapp::tableclick() {
  // The table is picked again under the pointer; the click turns that pick into moves.
  const glu::TPick pick = formlinks.performseltests ? formlinks.performseltests() : glu::currentpick();
  // A hand card played closes the button panel.
  if (tableclicks::click(pick) == tableclicks::TClick::card && app.diags.valid(di_buttonpanel))
    app.hidedialog(di_buttonpanel);
}

}  // namespace Unit1
