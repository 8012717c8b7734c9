// The display options and the table environment: loadenv copies the display-options dialog
// into envparam() and loads what changed; setksize, anzactualize and kartende; the card
// textures (the sheets of the card-face style cut in memory, the plain face and the backs)
// and the chip sets.
#include <algorithm>
#include <exception>

#include "core/central.h"
#include "core/controller.h"
#include "core/setup.h"
#include "core/speechlink.h"
#include "core/envparam.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/k12container.h"
#include "framework/glutil.h"
#include "framework/korvex.h"
#include "platform/sys/appshare.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "core/ingamepanel.h"
#include "shell/glapp.h"
#include "shell/unit1.h"
#include "tableview/cardtextures.h"
#include "tableview/framepasses.h"
#include "tableview/tableenv.h"
#include "tableview/tablelayout.h"
#include "tableview/tableparam.h"
#include "tableview/tableview.h"

namespace Unit1 {

namespace {

// The pictures of the chosen table and room, as the frame passes read them.
class TEnvironment : public glu::TTextureSource {
 public:
  int32_t out = 0, boden = 0, tisch = 0, tisch2 = 0, tisch3 = 0, tischlm = 0;
  unsigned texture(glu::EnvPicture p) const override {
    int32_t n = 0;
    switch (p) {
      case glu::EnvPicture::out: n = out; break;
      case glu::EnvPicture::boden: n = boden; break;
      case glu::EnvPicture::tisch: n = tisch; break;
      case glu::EnvPicture::tisch2: n = tisch2; break;
      case glu::EnvPicture::tisch3: n = tisch3; break;
      case glu::EnvPicture::tischlm:
      case glu::EnvPicture::tischlm2: n = tischlm; break;
    }
    return n > 0 ? static_cast<unsigned>(n) : 0;
  }
};
TEnvironment g_environment;

// "\2\env3" -> "2/env3".
std::string relative(const std::string& folder) {
  std::string s = folder;
  std::replace(s.begin(), s.end(), '\\', '/');
  while (!s.empty() && s.front() == '/') s.erase(0, 1);
  return s;
}

int32_t topindex(korvex::TKVXApplication& app, int32_t d, int32_t e, int32_t fallback) {
  return d > 0 && e > 0 && app.haselement(d, e) ? app.gettopindex(d, e) : fallback;
}

// The face style the display dialog chooses: the three-style selector counts French,
// "Bayerisch", "Deutsch"; the two-style one offers French and "Deutsch", the third style.
int32_t chosendeck(korvex::TKVXApplication& app, int32_t d, int32_t two, int32_t three, bool threestyles,
                   int32_t fallback) {
  if (threestyles) return topindex(app, d, three, fallback);
  const int32_t index = topindex(app, d, two, -1);
  if (index < 0) return fallback;
  return index == 2 ? 3 : index;
}

// Hands what the table view reads over to its own record.
void syncview() {
  const TEnvParam& e = envparam();
  glu::TTableEnv& v = glu::tableenv();
  v.rund = e.rund;
  v.reflection = e.reflection;
  v.tbreite = e.tbreite;
  v.thoehe = e.thoehe;
  v.kbreite = e.kbreite;
  v.gray = e.gray;
  v.transparenz = e.transparenz;
  v.ref_weg = e.ref_weg;
  v.facestyle = e.deck;
  v.paramloaded = e.paramloaded;
  v.table = e.table;
  v.room = e.room;
  v.perspective = e.perspective;
}

}  // namespace

std::string Tglapp::pictures() const { return pictureroot.empty() ? sys::data_folder() + "bilder/" : pictureroot; }

std::string Tglapp::picturefolder() const {
  const int detail = std::clamp(static_cast<int>(app.appopt.texturedetail), 1, 3);
  return pictures() + std::to_string(detail) + "/";
}

bool Tglapp::kartende() const { return envparam().deck >= 2 && !central::currenthooks().display.frenchonly; }

void Tglapp::setksize() {
  TEnvParam& e = envparam();
  const central::TGameHooks& game = central::currenthooks();
  // The size of the dialog; a new size lays out the table and the trick anew.
  const int32_t size = std::clamp(topindex(app, di_anzeige, i_cardsize, e.cardsize), 1, 3);
  const bool changed = size != e.cardsize;
  e.cardsize = size;
  if (changed && game.display.layouttrick) {
    glu::layouttable(false);
    game.display.layouttrick();
  }
  // A large meld table limits the size.
  const bool fromabove = perspective != 2;
  if (game.display.meldsizelimits) {
    // The highest meld ids of the two sides: the player's count from 1, the others' from 21.
    const int own = central::k12().meldcount(1), others = central::k12().meldcount(2);
    e.cardsize = envrules::meldlimitedsize(e.cardsize, fromabove, glu::stacks()[glu::kTableStack].anz, own, others);
  }
  // The scale and the card factor.
  central::cg().setcardscale(envrules::cardscale(e.cardsize, game.display, fromabove, e.cardfactor));
}

void Tglapp::loadenv(bool reload, bool names) {
  (void)names;  // the seats' names and voices are drawn by the set-up of a new match
  TEnvParam& e = envparam();
  using central::cg;
  const TDisplayTraits& game = central::currenthooks().display;
  // The seats' display names and voices from their records.
  if (!isnetgame())
    for (int s = 1; s <= 6; ++s) {
      if (!cg().gs.seatrec[s].name.empty()) cg().name[s] = cg().gs.seatrec[s].name.substr(0, 100);
      if (cg().gs.seatrec[s].voice >= 1) cg().voice[s] = cg().gs.seatrec[s].voice;
    }
  // The old table, room and deck, to see what changes.
  const int32_t oldtable = e.table, oldroom = e.room, olddeck = e.deck;
  if (e.comments < 1) e.comments = 3;
  setksize();
  // The dialog's values.
  const int32_t d = di_anzeige;
  if (d > 0 && app.diags.valid(d)) {
    e.table = topindex(app, d, i_table, e.table);
    e.room = topindex(app, d, i_room, e.room);
    e.back = std::clamp(topindex(app, d, i_back, e.back), 1, 9);
    e.deck = chosendeck(app, d, i_cardface1, i_cardface2, game.threefacestyles, e.deck);
    if (e.deck < 1) e.deck = 1;
    bildrebuild();
    e.fade = topindex(app, d, i_fade, e.fade);
    e.fade = game.dimsunplayable ? 4 : 1;
    e.speed = topindex(app, d, i_speed, e.speed);
    e.showtime = 7 - topindex(app, d, i_showtime, 7 - e.showtime);
    e.dealmode = topindex(app, d, i_dealmode, e.dealmode == 2 ? 1 : 2) == 1 ? 2 : 1;
    e.comments = topindex(app, d, i_comments, e.comments);
    e.speech = topindex(app, d, i_speech, e.speech);
    uint8_t checked = e.hints ? 1 : 0;
    if (i_hints > 0 && app.haselement(d, i_hints)) app.getchecked(d, i_hints, checked);
    e.hints = checked != 0;
  }
  if (e.comments < 1) e.comments = 3;
  // A new perspective changes the card scale too.
  const int32_t oldperspective = perspective;
  applyperspective();
  e.perspective = perspective == 2 ? 2 : 1;
  if (perspective != oldperspective) setksize();
  // The speeds.
  envrules::derivespeeds(e, game, app.developerswitch());
  // Table, room and card back in range; the back's texture.
  if (e.table < 1) e.table = 1;
  if (e.room < 1) e.room = 1;
  glu::TCardTextures& tex = glu::cardtextures();
  tex.back = tex.backs[static_cast<size_t>(std::clamp(e.back, 0, 9))];
  textures.back = tex.back > 0 ? tex.back : textures.back;
  // The card textures of a new style, or of a game with the 2 to 6 when only the short
  // deck's faces were cut (the program started in a game of 32 cards).
  const bool lowfacesmissing = loadtextures_ && !game.shortdeck && glu::cardtextures().face[1][9] <= 0;
  if (e.deck != olddeck || reload || lowfacesmissing) {
    kbladen();
    lkb(false);
    qjladen();
  }
  // The table and the room.
  if (e.table != oldtable || e.room != oldroom || reload) {
    ++envloads.environment;
    const bool gl = loadtextures_;
    if (gl) app.showloadprogress(70, 0);
    const std::string detail = std::to_string(std::clamp(static_cast<int>(app.appopt.texturedetail), 1, 3));
    e.tablefolder = "\\" + detail + "\\env" + std::to_string(e.table);
    e.roomfolder = "\\" + detail + "\\env" + std::to_string(e.room);
    const std::string root = pictures();
    const std::string tablefolder = root + relative(e.tablefolder) + "/", roomfolder = root + relative(e.roomfolder) + "/";
    // "param.txt": copied to the user folder and read from there.
    const std::string user = appshare::getappdatafolder() + "/param.txt";
    sys::make_dirs(appshare::getappdatafolder());
    sys::copy_file_atomic(tablefolder + "param.txt", user);
    const auto text = sys::read_file(user);
    std::string problems;
    if (text)
      glu::readparam(*text, e, problems);
    else
      problems = "cannot be read";
    if (!problems.empty()) sys::report("param.txt of " + e.tablefolder + ": " + problems + "; the defaults stay");
    glu::setbackgroundgrey(e.gray);
    if (gl) {
      const auto load = [this](int32_t& name, const std::string& file) {
        try {
          app.loadtexture(name, file, 0, 0, 1);
        } catch (const std::exception& ex) {
          sys::report(std::string("environment picture: ") + ex.what());
        }
      };
      app.setloadtext("Umgebungstexturen laden...");
      app.showloadprogress(75, 0);
      app.showloadprogress(80, 0);
      g_environment.out = app.newtextureid(g_environment.out);
      load(g_environment.out, roomfolder + "out.jpg");
      app.showloadprogress(85, 0);
      app.showloadprogress(90, 0);
      load(g_environment.tisch, tablefolder + "tisch.jpg");
      if (sys::file_exists(tablefolder + "tisch2.jpg")) load(g_environment.tisch2, tablefolder + "tisch2.jpg");
      load(g_environment.tisch3, tablefolder + "tisch3.jpg");
      app.showloadprogress(95, 0);
      app.showloadprogress(100, 0);
      g_environment.boden = app.newtextureid(g_environment.boden);
      load(g_environment.boden, roomfolder + "boden.jpg");
      load(g_environment.tischlm, tablefolder + "tischlm.jpg");
      glu::settexturesource(&g_environment);
    }
  }
  syncview();
  // The running game's status.
  if (game.envloaded) {
    try {
      game.envloaded();
    } catch (const std::exception& ex) {
      sys::report(std::string("status after the environment load: ") + ex.what());
    }
  }
}

void Tglapp::anzactualize(int32_t element) {
  TEnvParam& e = envparam();
  const int32_t d = di_anzeige;
  if (d <= 0 || !app.diags.valid(d)) return;
  if (element >= i_cardsize && element <= i_cardsize + 3) setksize();
  e.back = std::clamp(topindex(app, d, i_back, e.back), 1, 9);
  glu::TCardTextures& tex = glu::cardtextures();
  tex.back = tex.backs[static_cast<size_t>(e.back)];
  if (tex.back > 0) textures.back = tex.back;
  e.fade = topindex(app, d, i_fade, e.fade);
  if (central::currenthooks().display.dimsunplayable) e.fade = 4;
  const int32_t oldperspective = perspective;
  applyperspective();
  e.perspective = perspective == 2 ? 2 : 1;
  if (perspective != oldperspective) setksize();
  // A new face style, table or room is shown at once.
  const bool three = central::currenthooks().display.threefacestyles;
  const int32_t deck = std::max(1, chosendeck(app, d, i_cardface1, i_cardface2, three, e.deck));
  if (deck != e.deck || topindex(app, d, i_table, e.table) != e.table || topindex(app, d, i_room, e.room) != e.room)
    loadenv(false, false);
  syncview();
}

void Tglapp::kbladen() {
  TEnvParam& e = envparam();
  if (e.deck < 1) e.deck = 1;
  const central::TGameHooks& game = central::currenthooks();
  const std::string folder = picturefolder();
  const glu::TCardPlan plan =
      glu::cardplan(e.deck, game.display.shortdeck, [&folder](const std::string& f) { return sys::file_exists(folder + f); });
  glu::TCardTextures& tex = glu::cardtextures();
  // The suit pictures of the style for the table dialog's suit buttons.
  if (loadtextures_) {
    for (int k = 1; k <= 4; ++k) {
      const size_t i = static_cast<size_t>(k - 1);
      try {
        app.gettexture(tex.suitsymbols[i], pictures() + plan.suitpictures[i], 0, 1);
        cardsymbols[i] = tex.suitsymbols[i];
        central::panelids().gametypetexture[k] = tex.suitsymbols[i];
        if (di_ipanel > 0 && i_cardsymbol[i + 1] > 0 && app.haselement(di_ipanel, i_cardsymbol[i + 1]))
          app.settexture(di_ipanel, i_cardsymbol[i + 1], tex.suitsymbols[i]);
      } catch (const std::exception& ex) {
        sys::report(std::string("suit picture: ") + ex.what());
      }
    }
    app.setloadtext("Kartentexturen vorbereiten...");
    app.showloadprogress(22, 0);
  }
  // The sheets cut in memory.
  try {
    glu::cutsheets(plan, folder);
  } catch (const std::exception& ex) {
    sys::report(std::string("card sheets: ") + ex.what());
  }
}

void Tglapp::lkb(bool) {
  ++envloads.cards;
  if (!loadtextures_) return;
  app.setloadtext("Kartentexturen laden...");
  glu::loadfacetextures(app, picturefolder(), envparam().back);
  if (glu::cardtextures().back > 0) textures.back = glu::cardtextures().back;
}

void Tglapp::pk_loadchips(bool centmode) {
  if (!loadtextures_ || central::currenthooks().display.nochips) return;
  TChipTextures& c = chiptextures;
  const std::string folder = picturefolder();
  try {
    if (centmode) {
      if (!c.centloaded) {
        app.gettexture(c.cents, folder + "_echips.jpg", 0, 1);
        app.gettexture(c.centk, folder + "_echipk.jpg", 0, 1);
        c.centloaded = true;
      }
      c.large = c.third = c.cents;
      c.small = c.centk;
    } else {
      if (!c.standardloaded) {
        app.gettexture(c.chips, folder + "chips.jpg", 0, 1);
        app.gettexture(c.chips_, folder + "chips_.jpg", 0, 1);
        app.gettexture(c.chipk, folder + "chipk.jpg", 0, 1);
        app.gettexture(c.marker, folder + "chips2.jpg", 0, 1);
        app.gettexture(c.markerk, folder + "chipk2.jpg", 0, 1);
        c.standardloaded = true;
      }
      c.large = c.chips;
      c.third = c.chips_;
      c.small = c.chipk;
    }
  } catch (const std::exception& ex) {
    sys::report(std::string("chip pictures: ") + ex.what());
  }
}

void Tglapp::pk_loadchips2() {
  if (!loadtextures_ || central::currenthooks().display.nochips) return;
  TChipTextures keep = chiptextures;
  pk_loadchips(true);
  pk_loadchips(false);
  // Only the sets are loaded; the active pictures stay.
  chiptextures.large = keep.large;
  chiptextures.small = keep.small;
  chiptextures.third = keep.third;
}

}  // namespace Unit1
