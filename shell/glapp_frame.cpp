// The main form's work for one frame: the table dialogs brought into the state the running
// game needs, finished card motions reported, the controller stepped, the cards moved, and
// the table drawn. A resting frame (the framework's, while nothing on the screen changes)
// does the same work but picks and draws nothing; the scene's motion query and fingerprint
// tell the framework when to draw again.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/controller.h"
#include "core/glu.h"
#include "core/gtool_seatnames.h"
#include "core/k12container.h"
#include "core/outside.h"
#include "framework/gl/glneighbours.h"
#include "framework/korvex.h"
#include "framework/ui.h"
#include "framework/kvxrest.h"
#include "net/httpserver.h"
#include "net/netz.h"
#include "shell/corewiring.h"
#include "shell/devreadouts.h"
#include "shell/glapp.h"
#include "shell/unit1.h"
#include "tableview/cardmotion.h"
#include "tableview/picking.h"
#include "tableview/tableview.h"
#include "tableview/viewstate.h"

namespace Unit1 {

namespace {

// Passes of a frame while the table-drawing unit offers no frame of its own: the table top,
// its light map, the stacks, the chips and the overlays.
void drawscenepasses() {
  static constexpr int kPasses[5][2] = {{1, 0}, {1, 1}, {2, 2}, {3, 2}, {7, 2}};
  for (const auto& p : kPasses) korvex::glneighbours::drawscene(p[0], p[1], 0, 0);
}

void visible(korvex::TKVXApplication& app, int32_t d, int32_t e, bool on) {
  if (app.haselement(d, e)) app.setvisible(d, e, on ? 1 : 0);
}

void dialogvisible(korvex::TKVXApplication& app, int32_t d, bool on) {
  if (!app.diags.valid(d)) return;
  if (on != (app.dialog(d).visible != 0)) app.setdialogvisible(d, on ? 1 : 0);
}

}  // namespace

void developerreadouts(korvex::TKVXApplication& app, int32_t d) {
  if (!app.developerswitch() || !app.diags.valid(d) || !app.dialog(d).visible || app.dialog(d).count < 5) return;
  using central::cg;
  const glu::TPick pick = glu::currentpick();
  const uint8_t status = glu::aStatus();
  const std::string lines[5] = {
      std::to_string(int(app.appinfo.rate + 0.5f)) + " fps\rWIN1: 0",
      "Selcard:  " + std::to_string(pick.hand),
      "Ziehcard: " + std::to_string(pick.stack) + "." + std::to_string(pick.slot),
      status == glu::asAnimation ? "aStatus: asAnimation"
      : status == glu::asNone    ? "aStatus: asNone"
                                 : "TES: " + std::to_string(int(status)),
      "Info: " + Tglapp::statisticstext()};
  for (int e = 1; e <= 5; ++e)
    if (app.getcaptionraw(d, e) != lines[e - 1]) app.setcaption(d, e, lines[e - 1]);
  // The running game's traces in the last label, below the statistics' lines.
  constexpr int32_t kTraces = 20;
  if (app.dialog(d).count < kTraces) return;
  const central::TGameHooks& hooks = central::currenthooks();
  const std::vector<std::string> traces = hooks.developertraces ? hooks.developertraces() : std::vector<std::string>{};
  if (traces.empty()) return;
  std::string text;
  for (const std::string& t : traces) text += (text.empty() ? "" : "\r") + t;
  const auto breaks = std::count(lines[4].begin(), lines[4].end(), '\r');
  app.element(d, kTraces).y = static_cast<int16_t>(app.element(d, 5).y + 20 * (breaks + 1));
  if (app.getcaptionraw(d, kTraces) != text) app.setcaption(d, kTraces, text);
}

std::string Tglapp::statisticstext() {
  using central::cg;
  const central::TGameHooks& hooks = central::currenthooks();
  if (hooks.developerstats) return hooks.developerstats();
  // The match's counters 0..5 as the games count them: a game won and lost of the main kind
  // (0, 2), of the second kind (1, 4) and of the third (3, 5).
  const central::TGameState& gs = cg().gs;
  const auto c = [&gs](int k) { return std::to_string(gs.matchstat[k + 1]); };
  const std::string br = "\n\r";
  return br + br + br + br + std::to_string(gs.gamecount) + br + "stat0(KoWIN): " + c(0) + ", stat2(KoLOOSE): " + c(2) +
         br + "stat1(bdwin): " + c(1) + ", stat4(bdloose): " + c(4) + br + "stat3(knowin): " + c(3) +
         ", stat5(knoloose): " + c(5);
}

std::string Tglapp::ailogtext(const central::TCG& game) {
  constexpr int kLines = 5;
  constexpr size_t kLongest = 768;
  constexpr int kRing = central::logplaces - 1;  // the places the ring goes round
  std::string text = ui::imagecode(1) + "KI-LOG:\r";
  for (int k = 0, n = game.logpos; k < kLines && text.size() <= kLongest; ++k, n = (n + kRing - 1) % kRing) {
    // A place the ring has not reached yet ends the list.
    if (game.logseat[n] == 0 && game.logtext[n].empty() && game.lognote[n].empty()) break;
    text += game.ailogline(n) + "\r";
  }
  return text;
}

void Tglapp::lasttricktakeskeys() {
  const int32_t trick = di_letzterstich, menu = di_ingamedialog;
  if (!app.diags.valid(trick) || !app.diags.valid(menu) || app.curdialog != menu) return;
  // A panel fading out keeps no keys.
  if (!app.dialog(trick).visible) return;
  const float alpha = central::view().lasttrickalpha();
  // Not while the action menu itself still fades in or out.
  if (alpha <= 0.0f || app.dialog(menu).fade.direction != 0) return;
  app.curdialog = trick;
  app.diags.activedialog = trick;
}

bool scenemoving(const korvex::TKVXApplication& app) {
  using central::cg;
  // The title screen's cards tumble; fast runs and quiet games go on at full speed.
  if (central::screenmode() == 0 || app.fastrunswitch() || cg().quietmode()) return true;
  // Queued or finished card moves (their report comes with the next frame), a meld opening.
  if (glu::movecount() > 0 || glu::tvs().finishedcount > 0 || central::k12().layoffpending) return true;
  const float lasttrick = central::view().lasttrickalpha();
  if (lasttrick > 0.0f && lasttrick < 1.0f) return true;
  if (central::chips().chipsmoving()) return true;
  // A card in flight, lifted under the pointer (it sways) or a stack gliding.
  for (int s = 1; s <= typen::maxstacks; ++s) {
    const typen::TSpieler& st = glu::stacks()[s];
    if (st.stackmotion.active) return true;
    for (int b = 1; b <= std::min(st.anz, typen::maxslots); ++b)
      if (st.slot[b].motion.active) return true;
  }
  return false;
}

int scenerate(const korvex::TKVXApplication& app) {
  // The title screen's cards drift slowly (their motion follows the measured frame rate):
  // a lower rate shows them just as smoothly and leaves the processor to the rest.
  if (central::screenmode() == 0 && !app.fastrunswitch() && !central::cg().quietmode()) return kTitleFrameRate;
  return 0;
}

int restwait(const korvex::TKVXApplication& app) {
  using central::cg;
  const central::TGameState& g = cg().gs;
  constexpr int busy = korvex::kRestStepMs;
  const NetzInterface::TNetz* net = NetzInterface::netz();
  const HTTPServer::THTTPServer* lobby = HTTPServer::httpserver();
  if (isnetgame() || (net && !net->idle()) || (lobby && lobby->isactive())) return busy;
  if (central::screenmode() == 0 || app.fastrunswitch() || cg().quietmode()) return busy;
  if (g.tutorial || central::options().autoplay()) return busy;
  // A game on its own way: the computer's turn (it thinks or waits its delay), a move not yet
  // taken, speech, a bubble, a card motion the step waits for.
  if (central::screenmode() == 1 && (g.akspieler != 1 || cg().seat[1].kind != 0 || g.pending != 2 ||
                                     !cg().queuedmoves().empty() || g.bubbleactive || g.soundbusy || g.animwait))
    return busy;
  // A game's options dialog plays the voice sample of the selector under the pointer.
  if (glapp && app.curdialog > 0 && cg().gameid < 18 && app.curdialog == glapp->di_spieloptionen[cg().gameid])
    return busy;
  return kIdleStepMs;
}

uint64_t sceneprint() {
  using central::cg;
  const central::TGameState& gs = cg().gs;
  korvex::TKVXPrint p;
  p.add(central::screenmode()), p.add(cg().gameid), p.add(glu::aStatus());
  p.add(glu::hovercard()), p.add(glu::pickedstack()), p.add(glu::pickedslot()), p.add(glu::tvs().liftedhand);
  p.add(gs.phase), p.add(gs.akspieler), p.add(gs.allowcard), p.add(gs.allowpick), p.add(gs.gamecount);
  p.add(gs.score);
  // The name plates' notes and badges come from the game's own state (an announcement made).
  const central::TGameHooks& hooks = central::currenthooks();
  if (hooks.announcementstate) p.add(hooks.announcementstate());
  for (int seat = 1; seat <= cg().players && seat <= 10; ++seat) {
    if (hooks.forehandnow) p.add(hooks.forehandnow(seat) ? 1 : 0);
    if (!hooks.platebadges) continue;
    central::TPlateBadgeRow row;
    hooks.platebadges(seat, row);
    p.add(row.count);
    for (const central::TPlateBadge& b : row.items) p.add(b.texture), p.add(b.overlay ? 1 : 0), p.add(b.mark ? 1 : 0);
  }
  for (int s = 1; s <= typen::maxstacks; ++s) {
    const typen::TSpieler& st = glu::stacks()[s];
    p.add(st.anz), p.add(st.curplace);
    for (int b = 1; b <= std::min(st.anz, typen::maxslots); ++b) {
      const typen::TCardPlace& c = st.slot[b].pos;
      p.add(st.slot[b].card.cell());
      p.add(c.x), p.add(c.y), p.add(c.z), p.add(c.turnx), p.add(c.turny), p.add(c.turnz), p.add(c.flip);
    }
  }
  return p.value();
}

std::optional<std::string> Tglapp::frameinfotext() const {
  using central::cg;
  const NetzInterface::TNetz* netz = isnetgame() ? NetzInterface::netz() : nullptr;
  if (netz) return netz->overlay();
  if (!cg().quietmode() && central::currenthooks().traits.trickgame) return ailogtext(cg());
  return std::nullopt;
}

void Tglapp::placetoolbar(bool lasttrickrow) {
  if (app.haselement(di_firstpanel, i_chatbtn) && app.haselement(di_firstpanel, i_namebtn) &&
      app.haselement(di_firstpanel, i_helpbtn)) {
    // The last-trick button takes a row of the toolbar: in a window the one after the help
    // button, which the chat and name buttons make room for (at 196 it lay on the chat
    // button); on the whole screen its own row below the name button.
    const int n = lasttrickrow ? 1 : 0;
    const bool window = app.windowed != 0;
    if (app.haselement(di_firstpanel, i_lasttrickbtn))
      app.element(di_firstpanel, i_lasttrickbtn).y = static_cast<int16_t>(window ? 159 : 196);
    app.element(di_firstpanel, i_chatbtn).y = static_cast<int16_t>(window ? 39 * (n + 4) + 3 : 81);
    app.element(di_firstpanel, i_namebtn).y = static_cast<int16_t>(window ? 39 * (n + 5) + 3 : 120);
    app.element(di_firstpanel, i_helpbtn).y = static_cast<int16_t>(window ? 120 : 42);
  }
}

void Tglapp::main(bool nested) {
  using central::cg;
  const uint8_t mode = central::screenmode();
  const bool tutorial = cg().gs.tutorial != 0;
  const bool net = isnetgame();
  // What the running game's record shows around the table.
  const central::TGameHooks& record = central::currenthooks();
  const bool resting = app.resting != 0;

  corewiring::onframe(app);  // the music's notices and the sound levels

  // The table dialogs.
  visible(app, di_firstpanel, i_menubtn, true);
  using SortPanel = central::TGameHooks::SortPanel;
  const bool playing = (mode == 1 || mode == 2) && !tutorial;
  // The suit sort panel before the trumps are known: in the deal and the choices of the game.
  const uint8_t phase = cg().gs.phase;
  const bool beforetrumps =
      phase == central::kPhaseDeal || phase == central::kPhaseBidding || phase == central::kPhaseChoice;
  dialogvisible(app, di_farbsortiermenu_skat, playing && record.sortpanel == SortPanel::suits && beforetrumps);
  dialogvisible(app, di_sortiermenu_romme, playing && record.sortpanel == SortPanel::melds);
  std::string potline, stakeline;
  const bool panel = playing && record.panellines && record.panellines(potline, stakeline);
  if (panel) {
    if (app.haselement(di_pokerpanel, i_pot) && app.getcaptionraw(di_pokerpanel, i_pot) != potline)
      app.setcaption(di_pokerpanel, i_pot, potline);
    if (app.haselement(di_pokerpanel, i_stake) && app.getcaptionraw(di_pokerpanel, i_stake) != stakeline)
      app.setcaption(di_pokerpanel, i_stake, stakeline);
  }
  dialogvisible(app, di_pokerpanel, panel);
  for (const int32_t e : i_logo) visible(app, di_credits, e, false);
  visible(app, di_firstpanel, i_chatbtn, net && mode != 0);
  visible(app, di_firstpanel, i_namebtn, mode != 0);
  // The first start's note on the name goes with the first game.
  if (!namenote.empty() && mode != 0) {
    namenote.clear();
    visible(app, di_toppanel, i_statuslabel, false);
  }
  placetoolbar(record.lasttrickbutton);
  // The Return key belongs to the lobby lists only (they come with the network dialogs).
  if (app.curdialog != di_internetspiel && app.curdialog != di_netzspiele) app.setreturnkeyhandler(nullptr);

  // Finished motions, newest first, once no queued motion runs any more.
  glu::reportfinishedmotions();

  // Controller and animation; a nested frame never steps the controller.
  const bool stepping = !nested && mode != 0;
  if (app.fastrunswitch() || cg().quietmode()) {
    for (int pass = 0; pass < 100; ++pass) {
      if (stepping)
        for (int i = 0; i < 3; ++i) cg().step();
      for (int i = 0; i < 3; ++i) glu::animatetick();
    }
  } else if (stepping) {
    cg().step();
  }
  if (stepping && record.eachframe) record.eachframe();
  glu::animatetick();

  // Every third frame, and every resting one: the network, the save button of the game
  // menu.
  if (app.framecounter % 3 == 0 || resting) {
    if (net && formlinks.netperframe) formlinks.netperframe();
    visible(app, di_spielmenu, i_sm_speichern, !tutorial && !net);
    autoplayresults();
  }
  // The game room and the new-game menu's network button follow the network object.
  netroomframe();
  // The last-trick button while a trick game shows a full last trick.
  const bool lasttrick = mode == 1 && record.lasttrickbutton && glu::stacks()[17].anz == 8 &&
                         cg().gs.phase != central::kPhaseGameOver &&
                         !(app.diags.valid(di_spielliste) && app.dialog(di_spielliste).visible) && !tutorial;
  visible(app, di_firstpanel, i_lasttrickbtn, lasttrick);
  if (!lasttrick && app.diags.valid(di_letzterstich) && app.dialog(di_letzterstich).visible) showlasttrick(false);
  // The last trick, while it shows, takes the keys.
  lasttricktakeskeys();
  // The shown hint keeps clear of the trick as its cards come in.
  followhint();
  // Outside a network game there is no chat.
  if (app.diags.valid(di_spielmenu)) {
    const int32_t last = app.dialog(di_spielmenu).count;
    visible(app, di_spielmenu, last, !net && !tutorial);
  }
  if (!net) dialogvisible(app, di_chatpanel, false);
  // Seat highlights and the table overlay.
  if (record.seathover && mode != 0) gtool::hoverseat();
  dialogvisible(app, di_ipanel, mode != 0);
  // Every twentieth frame the info text shown after the frame rate: in a network game the
  // connection's status (with the wait of a substitute host gathering the players, "Warten...
  // n)"), else the computer players' log of a trick game; and the perspective of the display
  // options.
  if (app.framecounter % 20 == 0) {
    if (const std::optional<std::string> info = frameinfotext()) app.setinfotext(*info);
    applyperspective();
  }

  // No game: the title screen, its cards thrown anew when the program comes to it.
  const bool cametotitle = mode == 0 && lastscreenmode != 0;
  lastscreenmode = mode;
  if (mode == 0) {
    if (cametotitle && formlinks.initflyingcards) formlinks.initflyingcards();
    if (resting) return;
    if (formlinks.drawflyingcards)
      formlinks.drawflyingcards();
    else if (formlinks.drawframe)
      formlinks.drawframe(0, false);
    else
      drawscenepasses();
    return;
  }
  // Picking, more seldom the slower the frames; at once, resting or not, when the last
  // pick no longer holds (the card under a resting pointer is picked as soon as the hand lies
  // still again).
  const float rate = app.appinfo.rate;
  const int divisor = rate > 105 ? 4 : rate > 65 ? 3 : rate > 45 ? 2 : 1;
  if (formlinks.performseltests && ((cg().framecount % divisor == 0 && !resting) || pickdue()))
    formlinks.performseltests();
  // The developer panel's read-outs.
  developerreadouts(app, di_infopanel);
  // The hover lift.
  if (record.seathover && formlinks.checkupdownmoves) formlinks.checkupdownmoves(nested);
  // The frame counted.
  ++cg().framecount;
  // Drawing.
  if (app.fastrunswitch() || cg().quietmode() || resting) return;
  const bool reflect = app.appopt.reflections != 0, shadows = app.appopt.shadows != 0;
  const int drawmode = reflect && shadows ? 5 : reflect ? 4 : shadows ? 2 : 0;
  if (formlinks.drawframe)
    formlinks.drawframe(drawmode, false);
  else
    drawscenepasses();
}

}  // namespace Unit1
