// The main form's dialog construction: the order in which every dialog is made (its number
// is part of the dialog-state files), the start-up name tables, the symbol textures, and
// what the rest of the program is told about the dialogs' numbers.
#include <stdexcept>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/gtool_cardnames.h"
#include "core/ingamepanel.h"
#include "core/results.h"
#include "framework/korvex.h"
#include "framework/kvxscene.h"
#include "framework/kvxtextlayout.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"
#include "platform/sys/appshare.h"
#include "shell/appshare_ui.h"
#include "shell/glapp.h"
#include "shell/tutorial.h"
#include "shell/mitspieler.h"
#include "shell/unit1.h"

namespace Unit1 {

Tglapp* glapp = nullptr;

Tglapp::Tglapp(korvex::TKVXApplication& a) : app(a) { glapp = this; }

Tglapp::~Tglapp() {
  if (glapp == this) glapp = nullptr;
}

namespace {

std::string cut50(const std::string& text) { return text.substr(0, kNameLength); }

// The start-up table of the games' names, the words of their help and file names, and their
// codes, by game id.
struct Row {
  const char* key;   // text key of the display name, or nullptr
  const char* name;  // the fixed display name
  const char* word;
  const char* code;
};
const Row kNameRows[kGames] = {
    {"f_maumau_name", nullptr, "crazyeights", "crz"},
    {"f_skat_name", nullptr, "skat", "ska"},
    {nullptr, "Schwimmen", "schwimmen", "swi"},
    {"f_romme_name", nullptr, "rummy", "rum"},
    {"f_canasta_name", nullptr, "canasta", "can"},
    {nullptr, "Doppelkopf", "doppelkopf", "dok"},
    {nullptr, "Schafkopf", "schafkopf", "shk"},
    {nullptr, "Schnapsen", "schnapsen", "snp"},
    {nullptr, "Texas Hold'em Poker", "poker", "pok"},
    {"f_blackjack_name", nullptr, "blackjack", "bjk"},
    {nullptr, "Sechsundsechzig", "66", "66_"},
    {nullptr, "17 und 4", "17und4", "174"},
    {nullptr, "Jass", "jass", "jas"},
    {"f_hearts_name", nullptr, "hearts", "hts"},
    {"f_ginrummy_name", nullptr, "ginrummy", "gin"},
    {"f_war_name", nullptr, "war", "war"},
    {"f_gofish_name", nullptr, "gofish", "gof"},
    {"f_oldmaid_name", nullptr, "oldmaid", "oma"},
    {nullptr, "", "", ""},
};

}  // namespace

const char* startupword(int game) { return game >= 0 && game < kGames ? kNameRows[size_t(game)].word : ""; }

void Tglapp::resetnames(int game) {
  const auto g = static_cast<size_t>(game);
  const Row& r = kNameRows[g];
  gamenames[g] = cut50(r.key ? app.gettext(r.key) : r.name);
  gamekeys[g] = r.word;
  gamecodes[g] = r.code;
}

void Tglapp::fillnametables() {
  for (int g = 0; g < kGames; ++g) resetnames(g);

  // The suit, game-type and rank names of the card-face styles: the one name table of the
  // game tools.
  gtool::fillnametables([this](const std::string& key) { return app.gettext(key); });
}

int32_t Tglapp::picture(const std::string& file) const {
  struct Named {
    const char* file;
    int32_t texture;
  };
  const Named named[] = {
      {"aussetz.jpg", textures.seatstate[0]}, {"dran.jpg", textures.seatstate[1]},
      {"ziehen.jpg", textures.seatstate[2]},  {"r1.jpg", textures.chips[0]},
      {"r2.jpg", textures.chips[1]},          {"f110.jpg", textures.symbols[0]},
      {"f111.jpg", textures.symbols[1]},      {"f112.jpg", textures.symbols[2]},
      {"logo1.jpg", textures.logos[0]},       {"logo2.jpg", textures.logos[1]},
      {"logo3.bmp", textures.logos[2]},
  };
  for (const Named& n : named)
    if (file == n.file) return n.texture;
  for (size_t i = 0; i < announcementfiles().size(); ++i)
    if (!announcementfiles()[i].empty() && file == announcementfiles()[i]) return textures.announcements[i];
  return -1;
}

const std::vector<std::string>& Tglapp::announcementfiles() {
  // The badges of special points, game types and the table's state; an empty entry stays without a picture
  // or, where noted, reuses one loaded before it.
  static const std::vector<std::string> files = {
      "f_fox.jpg", "f_karl.jpg", "f_dk.jpg", "f_fox.jpg", "f_karlx.jpg", "f_dullefang.jpg", "f_sau.jpg",
      "f_hochzeit.jpg", "f_b.jpg", "f_d.jpg", "f_f.jpg", "f_bd.jpg", "f_u.jpg", "f_o.jpg", "f_uo.jpg",
      "f_x.jpg", "f_k.jpg", "f_w.jpg", "f_sie.jpg", "f_tout.jpg", "f_u0.jpg", "f_u1.jpg", "f_u2.jpg",
      "f_u3.jpg", "f_u4.jpg", "f_u5.jpg", "f_richtung1.jpg", "f_richtung2.jpg", "f_klopft.jpg", "f_schiebt.jpg",
      "f11.jpg", "f12.jpg", "f13.jpg", "f14.jpg", "f21.jpg", "f22.jpg", "f23.jpg", "f24.jpg"};
  return files;
}

void Tglapp::loadsymboltextures() {
  // The pictures need the window's GL context; without one (headless) none is loaded.
  if (!loadtextures_) return;
  const std::string folder = sys::data_folder() + "bilder/";
  // A picture the data folder lacks gives no texture (-1): the element that would show it
  // stays empty, and nothing else changes.
  const auto load = [&](int32_t& slot, const std::string& file) {
    const std::string path = file.find('/') == std::string::npos ? folder + file : file;
    if (!sys::file_exists(path)) {
      sys::report("Bild fehlt: " + path);
      slot = -1;
      return;
    }
    int32_t name = 0;
    slot = app.gettexture(name, path, 0, 1);
  };
  load(textures.seatstate[0], "aussetz.jpg");
  load(textures.seatstate[1], "dran.jpg");
  load(textures.seatstate[2], "ziehen.jpg");
  textures.seatstate[3] = textures.seatstate[4] = -1;
  load(textures.chips[0], "r1.jpg");
  load(textures.chips[1], "r2.jpg");
  for (int i = 0; i < 3; ++i) load(textures.symbols[static_cast<size_t>(i)], "f1" + std::to_string(10 + i) + ".jpg");
  const auto& files = announcementfiles();
  for (size_t i = 0; i < files.size(); ++i) load(textures.announcements[i], files[i]);
  load(textures.logos[0], "logo1.jpg");
  load(textures.logos[1], "logo2.jpg");
  load(textures.logos[2], "logo3.bmp");
  load(textures.back, sys::data_folder() + "korvex/back.bmp");
  load(textures.optionpics[0], "hl_tische.bmp");
  load(textures.optionpics[1], "hl_raeume.bmp");
  load(textures.optionpics[2], "hl_karten.bmp");
}

void Tglapp::linkdialogs() {
  // The in-game panel and the action menu.
  central::TPanelIds& ids = central::panelids();
  ids.ipanel = di_ipanel;
  ids.ingamedialog = di_ingamedialog;
  ids.scoreline = i_scoreline;
  // The overlay is the table dialog: its background is the table itself.
  app.tabledialog = di_ipanel;
  // The last-trick panel lies under the cards of the last trick: the table view draws its
  // background in the scene, before those cards.
  korvex::scenedialog() = di_letzterstich;
  // The result dialog with its lists and lines.
  central::TResultDialog& rd = central::resultdialog();
  rd.dialog = di_spielliste;
  rd.continuebutton = i_resultweiter;
  rd.gamelist = i_resultlist;
  rd.totals = i_resulttotals;
  rd.resultline = i_resultline;
  rd.extraline = i_extraline;
  rd.helppanel = di_helppanel;
  rd.tutorialpanel = di_tutorialpanel;
  rd.statusdialog = di_toppanel;
  rd.statuselement = i_statuslabel;
  app.gamelistdialog = di_spielliste;
}

int32_t Tglapp::largedialog(const std::string& title) {
  const int32_t d = app.createstddialog(1, title);
  app.settitlestyle(d, 10, title, 1.8f, app.dialog(d).shadow);
  return d;
}

void Tglapp::diagcreate() {
  if (built_) throw std::logic_error("Tglapp::diagcreate: the dialogs are built already");
  built_ = true;
  loadtextures_ = app.side != nullptr;

  // Every game and edition test made while the dialogs are built sees the game whose record
  // asks for it (Doppelkopf) and the edition the run started as (the Schafkopf edition unless
  // the settings chose all games).
  for (int g = 0; g < kGames - 1; ++g)
    if (central::gamehooks(g).dialogsgame) {
      central::cg().gameid = uint8_t(g);
      break;
    }
  appshare::edition = appshare::startedition;
  fillnametables();
  central::cg().setmenubutton(0);
  central::cg().settutorial(false);

  // The framework's first panel takes the toolbar, its top panel the status line.
  di_firstpanel = app.appopt.di_firstpanel;
  di_toppanel = app.appopt.di_overlay;
  maketoolbar();

  di_optionen0 = app.createstddialog(3, "Optionen");  // 8: never opened
  makefpspanel();                                     // 9
  makeipanel();                                       // 10, with the symbol textures
  makehelppanel();                                    // 11
  makemainmenus();                                    // 12
  di_highscore = appshare::createpanel(app, "highscore");  // 13
  makehilfe();                                        // 14
  makeskatsort();                                     // 15
  makeskatextras();                                   // 16..18
  makeoptiondialogs(central::TOptionDialogGroup::firstmenus);  // 19, 20
  makeanzeige();                                      // 21
  makeoptionsmenu();                                  // 22
  makespielmenu();                                    // 23
  makehauptmenu();                                    // 24
  firstscreen();
  makeingamepanels();                                 // 25..28
  makeinfopanel();                                    // 29
  makesaveload();                                     // 30, 31
  makespielliste();                                   // 32
  makeoptiondialogs(central::TOptionDialogGroup::afterlist);    // 33..38
  makeneuesspiel();                                   // 39
  makenetdialogs1();                                  // 40..43
  makemessage();                                      // 44
  makenetdialogs2();                                  // 45..48
  makecredits();                                      // 49
  makepokerpanel();                                   // 50
  makerommesort();                                    // 51
  makeclusterpanel();                                 // 52
  makeoptiondialogs(central::TOptionDialogGroup::afterpanels);  // 53..62
  makeextras();                                       // 63
  di_tutorialpanel = appshare::createpanel(app, "tutorial");  // 64
  tutorial::buildpanel(*this);
  maketutorialmenu();                                 // 65
  makeletzterstich();                                 // 66
  ziehrunter();

  // 67: the rules copy, an exact copy of the option dialog of the game whose record has one.
  makerulescopy();

  appshare::widendialogs(app, *this);
  linkdialogs();
}

void Tglapp::firstscreen() {
  // The edition of all games opens on the main menu, under the application's title.
  if (appshare::edition == kAllGames) {
    app.windowtitle = applicationtitle(appshare::edition);
    app.opendialog(di_hauptmenu);
    return;
  }
  // Another edition opens on the game menu of its edition's game, whose first button ends
  // the program.
  selectgame(appshare::edition, 0);
  app.setcaption(di_gamemenu, 2, app.gettext("f_menu_quitgame"));
  app.windowtitle = gamenames[static_cast<size_t>(appshare::edition)];
}

void Tglapp::makerulescopy() {
  for (int g = 0; g < kGames - 1; ++g) {
    if (!central::gamehooks(g).rulescopy) continue;
    di_spieloptionen_dk2 = app.createstddialog(1, gamenames[static_cast<size_t>(g)]);
    copydialog(app, di_spieloptionen[static_cast<size_t>(g)], di_spieloptionen_dk2);
    rulescopygame = g;
    doko_neuRegelCheck(0);
    return;
  }
}

void Tglapp::ziehrunter() {
  // Room for the title: the elements of every large titled dialog move down.
  for (int32_t d = 7; d <= app.diags.count; ++d) {
    korvex::TKVXDialog& dlg = app.dialog(d);
    if ((!dlg.title.empty() && dlg.title[0] == '#') || dlg.w < 80 || dlg.h < 280 || dlg.count == 0) continue;
    const int dy = dlg.y > 50 ? 18 : 8;
    for (int32_t e = 1; e <= dlg.count; ++e) dlg.element(e).y = korvex::to16(dlg.element(e).y + dy, "element y");
  }
}

void showtree(korvex::TKVXApplication& app, int32_t dialog, int32_t element, uint8_t shown) {
  app.setvisible(dialog, element, shown);
  app.setvisibletree(dialog, element, shown);
}

void copydialog(korvex::TKVXApplication& app, int32_t from, int32_t to) {
  if (from == to) return;
  app.dialog(to) = app.dialog(from);
  korvex::TKVXDialog& dlg = app.dialog(to);
  for (int32_t e = 1; e <= dlg.count; ++e) {
    korvex::TKVXElement& el = dlg.element(e);
    if (el.slotbase <= 0) continue;
    const int32_t oldbase = el.slotbase;
    el.slotbase = app.reserveslots(el.slotcount);
    for (int32_t i = 0; i <= el.slotcount; ++i) {
      const int32_t oldslot = oldbase - i;
      if (oldslot <= 0 || app.scon.slots[static_cast<size_t>(oldslot)] == 0) continue;
      app.storestring(app.fetchstring(oldslot), el.slotbase - i);
    }
  }
}

std::string cleanforeign(const std::string& text, bool keepcr) {
  if (!keepcr) return korvex::plaincaption(text);
  // A chat line keeps its line breaks; each line is cleaned on its own.
  std::string out;
  size_t start = 0;
  for (;;) {
    const size_t cr = text.find('\r', start);
    out += korvex::plaincaption(text.substr(start, cr == std::string::npos ? std::string::npos : cr - start));
    if (cr == std::string::npos) break;
    out += '\r';
    start = cr + 1;
  }
  return out;
}

}  // namespace Unit1
