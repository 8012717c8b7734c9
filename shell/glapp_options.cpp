// The option dialogs of the games, the Skat rule dialogs and the display options. Each is
// made at its place of the construction order, titled and styled; the elements of each
// family are added by its builder here, and maketabcon turns a game's flat list of options
// into the tabbed dialog the player sees.
#include "framework/korvex.h"
#include "games/schafkopf/schafkopf.h"
#include "shell/glapp.h"
#include "shell/mitspieler.h"

namespace Unit1 {

using namespace korvex;

namespace {

int32_t selector(TKVXApplication& app, int32_t x, int32_t y, int32_t width, const std::vector<std::string>& items) {
  const int32_t e = app.addelement(et_selector, x, y, "HorList2", width, 20, 0.02f, 1.0f);
  for (const std::string& item : items) app.addstring(e, item, 0);
  return e;
}

int32_t check(TKVXApplication& app, int32_t x, int32_t y, const std::string& caption, uint8_t checked) {
  const int32_t e = app.addelementdefault(et_checkbox, x, y, caption);
  app.element(app.seldialog, e).checked = checked;
  return e;
}

int32_t label(TKVXApplication& app, int32_t x, int32_t y, const std::string& caption) {
  return app.addelementdefault(et_textline, x, y, caption);
}

// Moves an element and its children (a selector's arrows and value text) by (dx, dy).
void movetree(TKVXApplication& app, int32_t d, int32_t e, int32_t dx, int32_t dy) {
  const auto move = [&](int32_t m) {
    TKVXElement& el = app.element(d, m);
    el.x = to16(el.x + dx, "element x");
    el.y = to16(el.y + dy, "element y");
  };
  move(e);
  const TKVXElement& el = app.element(d, e);
  for (int i = 1; i <= el.childcount; ++i) move(el.child(i));
}

// The element before the first element of `d` captioned `caption`'s successor: the match
// controls are found by the caption of the label or check box just before them.
int32_t afterlabel(const TKVXApplication& app, int32_t d, const std::string& caption) {
  if (!app.diags.valid(d)) return 0;
  const TKVXDialog& dlg = app.dialog(d);
  for (int32_t e = 1; e < dlg.count; ++e)
    if ((dlg.element(e).type == et_textline || dlg.element(e).type == et_checkbox) &&
        app.getcaptionraw(d, e) == caption && dlg.element(e + 1).type == et_selector)
      return e + 1;
  return 0;
}

// The match-length lists of Schafkopf and Doppelkopf; "Keine Grenze" is always the last entry.
const std::vector<std::string>& gameslimits() {
  static const std::vector<std::string> v = {
      "1 Spiel",    "2 Spiele",   "3 Spiele",   "6 Spiele",   "9 Spiele",    "10 Spiele",   "12 Spiele",
      "15 Spiele",  "18 Spiele",  "20 Spiele",  "24 Spiele",  "30 Spiele",   "36 Spiele",   "50 Spiele",
      "100 Spiele", "200 Spiele", "500 Spiele", "1000 Spiele", "Keine Grenze"};
  return v;
}
const std::vector<std::string>& pointlimits() {
  static const std::vector<std::string> v = {"3 Punkte",   "5 Punkte",   "10 Punkte",  "12 Punkte",
                                             "15 Punkte",  "20 Punkte",  "25 Punkte",  "30 Punkte",
                                             "40 Punkte",  "50 Punkte",  "75 Punkte",  "100 Punkte",
                                             "200 Punkte", "500 Punkte", "1000 Punkte", "Keine Grenze"};
  return v;
}

// An exclusive group (kind 5 at 0, 0) over check boxes: one of them is checked.
int32_t exclusive(TKVXApplication& app, const std::string& caption, std::initializer_list<int32_t> members) {
  const int32_t g = app.addelement(et_radiogroup, 0, 0, caption, -1, -1, 0.0f, 1.0f);
  for (const int32_t m : members) app.attachchild(g, m);
  return g;
}

// The Skat page ranges: 3..5 (the hidden rule-set choice) stay as they are; 6..12 (the rule
// set, the match length and its round choices) and 19..20 (the own number of games) lie on
// the general page.
constexpr int32_t kDkThirdFirst = 22, kDkThirdLast = 34;

bool skatuntouched(int g, int32_t i) { return g == 1 && i >= 3 && i <= 5; }
bool skatgeneral(int g, int32_t i) { return g == 1 && ((i >= 6 && i <= 12) || (i >= 19 && i <= 20)); }

}  // namespace

void Tglapp::makeskatextras() {
  di_kontra = largedialog("Kontra");
  menubuttonat(242, 440, 196, 45, "Zurück");
  app.addelement(et_group, 88, 90, "Kontra", 470, 150, 0.0f, 1.0f);
  const int32_t k1 = check(app, 160, 130, "Mit Kontra", 1);
  const int32_t k2 = check(app, 160, 165, "Mit Kontra und Re", 0);
  const int32_t k3 = check(app, 160, 200, "Mit Kontra, Re, Sup, Hirsch", 0);
  exclusive(app, "Kontra", {k1, k2, k3});
  app.addelement(et_group, 88, 255, "Kontra/Re Ansage", 470, 150, 0.0f, 1.0f);
  const int32_t a1 = check(app, 160, 295, "Nach der Spielansage", 1);
  const int32_t a2 = check(app, 160, 330, "Nach dem ersten Stich", 0);
  exclusive(app, "Kontraansage", {a1, a2});

  di_bockramsch = largedialog("Bock und Ramsch");
  menubuttonat(242, 462, 196, 45, "Zurück");
  app.addelement(et_group, 33, 50, "Bock/Ramschspiele", 575, 228, 0.0f, 1.0f);
  const char* const bock[] = {"Bei eingepasstem Spiel", "Kontra verloren",   "Wenn Grand Hand gewonnen",
                              "Wenn Grand Hand verloren", "Nach 60:60",     "Bei Spiel über 100",
                              "Spieler ist Schneider",  "Bei Spielabschluss"};
  int32_t b[8] = {};
  for (int i = 0; i < 8; ++i) {
    b[i] = check(app, 60, 70 + 27 * i, bock[i], 0);
    app.element(app.seldialog, b[i]).height = 25;
  }
  // The Bock conditions are not exclusive; "Kontra verloren" stands outside the list.
  const int32_t bockwenn = app.addelement(et_radiogroup, 0, 0, "BockWenn", -1, -1, 0.0f, 1.0f);
  for (const int i : {0, 2, 3, 4, 5, 6, 7}) app.addchild(bockwenn, b[i]);
  label(app, 360, 85, "Bockrunden");
  label(app, 360, 165, "Ramschrunden");
  const std::vector<std::string> rounds = {"Keine", "Ein Spiel", "Eine Runde", "Zwei Runden", "Drei Runden"};
  selector(app, 400, 120, 170, rounds);
  selector(app, 400, 200, 170, rounds);
  const char* const allowed[] = {"Buben schieben erlaubt", "Jungfrau ansagen erlaubt", "Grand Hand erlaubt",
                                 "Durchmarsch erlaubt"};
  int32_t al[4] = {};
  for (int i = 0; i < 4; ++i) al[i] = check(app, 335, 312 + 27 * i, allowed[i], 1);
  app.addelement(et_group, 33, 291, "Skat", 285, 119, 0.0f, 1.0f);
  const int32_t s1 = check(app, 50, 345, "Spieler mit meisten Augen", 1);
  const int32_t s2 = check(app, 50, 375, "Gewinner des letzten Stichs", 0);
  exclusive(app, "Skatgehtan", {s1, s2});
  app.addelement(et_group, 323, 290, "Ramsch", 285, 150, 0.0f, 1.0f);
  const int32_t ramsch = check(app, 335, 420, "Ramsch, wenn keiner reizt", 0);
  for (const int32_t e : {al[0], al[1], al[2], al[3], ramsch}) app.element(app.seldialog, e).height = 25;
  label(app, 50, 319, "Beim Ramsch geht der Skat an");

  di_umgeld = largedialog("Um Geld spielen");
  menubuttonat(242, 440, 196, 45, "Zurück");
  app.addelement(et_group, 78, 100, "Geldbetrag pro Punkt", 470, 200, 0.0f, 1.0f);
  const int32_t m1 = check(app, 240, 150, "1/10 Cent", 1);
  const int32_t m2 = check(app, 240, 185, "1/4 Cent", 0);
  const int32_t m3 = check(app, 240, 220, "1/2 Cent", 0);
  const int32_t m4 = check(app, 240, 255, "1 Cent", 0);
  exclusive(app, "Geldbetrag", {m1, m2, m3, m4});
}

void Tglapp::makeoptiondialog(int game) {
  di_spieloptionen[static_cast<size_t>(game)] = largedialog(gamenames[static_cast<size_t>(game)]);
  if (game == 1) makeskatoptions();
  if (game == 5) makedoppelkopfoptions();
  if (game == 6) makeschafkopfoptions();
}

void Tglapp::makeskatoptions() {
  const int g = 1;
  const int32_t d = di_spieloptionen[g];
  menubuttonat(365, 460, 120, 40, "Starten");
  // The rule set: the choice between the official rules and own rules is no longer offered
  // (hidden at once); "Eigene" keeps enabling the own-rule controls it lists.
  const int32_t rulesetlabel = label(app, 4, 35, "REGELWERK");
  const int32_t official = check(app, 30, 75, "Internationale Skatordnung", 0);
  const int32_t own = check(app, 30, 105, "Eigene", 1);
  for (const int32_t e : {rulesetlabel, official, own}) app.element(d, e).visible = 0;
  app.addelement(et_radiogroup, 0, 0, "Regelwerk", -1, -1, 0.0f, 1.0f);
  // The match length: three fixed lengths or an own number of games.
  app.addelement(et_group, 75, 255, "Spieldauer", 490, 172, 0.0f, 1.0f);
  const int32_t r1 = check(app, 225, 287, "1 Runde (3 Spiele)", 0);
  const int32_t r2 = check(app, 225, 317, "12 Runden (36 Spiele)", 1);
  const int32_t r3 = check(app, 225, 347, "24 Runden (72 Spiele)", 0);
  const int32_t rown = app.addelement(et_checkbox, 225, 377, "Eigene:", 125, 30, 0.0f, 1.0f);
  exclusive(app, "Runden", {r1, r2, r3, rown});
  // The dealer of the first game.
  const int32_t firstdealer = app.addelement(et_radiogroup, 0, 0, "xGeber 1. Spiel", -1, -1, 0.0f, 1.0f);
  const char* const dealers[] = {"1. Spieler (Mensch)", "2. Spieler (Computer)", "3. Spieler (Computer)", "Zufällig"};
  int32_t dl[4] = {};
  for (int i = 0; i < 4; ++i) dl[i] = check(app, 320, 250 + 30 * i, dealers[i], i == 3 ? 1 : 0);
  const int32_t dealer = app.addelement(et_radiogroup, 280, 300, "xGeber", -1, -1, 0.0f, 1.0f);
  for (const int32_t m : {dl[0], dl[1], dl[2], dl[3], firstdealer}) app.attachchild(dealer, m);
  app.addelement(et_textfield, 333, 377, "10", 45, 0, 24.0f, 1.0f);
  label(app, 385, 374, "Spiele");
  // The rules page: the rule columns, the sub-dialog buttons, the scoring.
  const char* const left[] = {"Mit Rum", "Mit Spitze", "Grand zählt nur 20"};
  for (int i = 0; i < 3; ++i) check(app, 60, 115 + 30 * i, left[i], 0);
  const char* const right[] = {"Kontra/Re", "Bock/Ramsch", "Um Geld"};
  for (int i = 0; i < 3; ++i) check(app, 280, 115 + 33 * i, right[i], 0);
  for (int i = 0; i < 3; ++i) app.addelement(et_label, 440, 109 + 33 * i, "Optionen", 100, 33, 0.0f, 1.0f);
  const int32_t list = app.addelement(et_radiogroup, 48, 0, "xSpielliste", -1, -1, 0.0f, 1.0f);
  const char* const scoring[] = {"Standardwertung", "Turnierwertung", "Nur Minuspunkte", "Nur Pluspunkte"};
  int32_t sc[4] = {};
  for (int i = 0; i < 4; ++i) sc[i] = check(app, 100, 250 + 30 * i, scoring[i], i == 0 ? 1 : 0);
  const int32_t wertung = exclusive(app, "Wertung", {sc[0], sc[1], sc[2], sc[3]});
  app.addchild(wertung, list);
  const int32_t other = label(app, 308, 40, "#SONSTIGES");
  for (int32_t e = 21; e <= 25; ++e) app.addchild(other, e);
  app.addelement(et_checkbox, 60, 400, "Internationale Skatordnung (ISkO)", 140, 30, 0.0f, 1.0f);
  i_standardregeln[g] = menubuttonat(420, 392, 140, 40, "Zurücksetzen");
  i_standardregeln2[g] = menubuttonat(420, 392, 140, 40, "Zurücksetzen");
  // "Eigene" enables the own round count, the scoring and, through "#SONSTIGES", the rules.
  for (const int32_t e : {rown, wertung, other}) app.addchild(own, e);

  const int32_t tabs = maketabcon(d);
  // Both reset buttons do the same and stand on one place: the second is never shown.
  app.element(d, i_standardregeln2[g]).page = -1;
  app.element(d, i_standardregeln2[g]).visible = 0;
  for (const auto& [x, caption, w] : {std::tuple{300, "Geber (1. Spiel)", 300}, std::tuple{82, "Spielliste", 200}}) {
    const int32_t f = app.addelement(et_group, x, 220, caption, w, 155, 0.0f, 1.0f);
    app.element(d, f).page = 2;
    app.attachchild(tabs, f);
  }
  app.settabpage(d, tabs, 1);
}

void Tglapp::makedoppelkopfoptions() {
  const int g = 5;
  const int32_t d = di_spieloptionen[g];
  menubuttonat(365, 460, 120, 40, "Starten");
  i_standardregeln[g] = app.addstyledelement(et_button, 445, 397, 140, 40, 8, "Zurücksetzen", "", 5, 20, 40, 45, 1.25f);
  i_standardregeln2[g] = app.addstyledelement(et_button, 445, 397, 140, 40, 8, "Zurücksetzen", "", 5, 20, 40, 45, 1.25f);
  label(app, 46, 113, "Kartengeber");
  const int32_t dealer = selector(app, 166, 118, 120, {"Zufall", "Spieler 1", "Spieler 2", "Spieler 3", "Spieler 4"});
  label(app, 310, 130, "Anzahl Spiele");
  const int32_t games = selector(app, 450, 135, 160, gameslimits());
  label(app, 310, 170, "Spielen bis");
  const int32_t points = selector(app, 450, 175, 160, pointlimits());
  check(app, 56, 152, "2. Dulle (Herz Zehn) zählt höher", 1);
  check(app, 56, 181, "Ohne Neunen spielen", 0);
  // The special points, 29 units apart (the third page).
  constexpr int32_t row = 29;
  check(app, 69, 152, "Fuchs fangen", 1);
  check(app, 69, 152 + row, "Karlchen Müller (Letzten Stich mit Kreuz Bube machen)", 1);
  check(app, 69, 152 + 2 * row, "Doppelkopf (Stich mit 40 oder mehr Augen)", 1);
  check(app, 69, 152 + 3 * row, "Letzten Stich mit dem Fuchs machen", 0);
  check(app, 69, 152 + 4 * row, "Karlchen fangen (im letzten Stich)", 0);
  check(app, 49, 344, "Schmeißen..", 1);
  check(app, 49, 373, "Armut erlaubt (bei 3 oder weniger Trümpfen)", 1);
  label(app, 41, 403, "Schweine");
  const int32_t pigs =
      selector(app, 125, 407, 240, {"Ohne Schweine", "Mit (Ansage vor Spiel)", "Mit (Ansage vor Ausspiel)"});
  check(app, 69, 152 + 5 * row, "Dulle fangen", 0);
  const char* const limits[] = {"Re / Kontra", "Keine 90", "Keine 60", "Keine 30", "Schwarz"};
  for (int i = 0; i < 5; ++i) check(app, 425, 149 + 35 * i, limits[i], 1);
  label(app, 51, 357, "Beim Solospiel zieht an");
  const int32_t lead = selector(app, 250, 361, 180, {"Solospieler", "normal", "nicht Solospieler"});
  check(app, 81, 250, "Farbsolo", 1);
  check(app, 81, 281, "Bubensolo", 1);
  check(app, 209, 281, "Damensolo", 1);
  check(app, 81, 312, "Buben-Damensolo", 0);
  check(app, 196, 250, "Fleischloses Solo", 0);
  check(app, 59, 398, "Pflichtsolo", 0);
  label(app, 171, 394, "(alle        Spiele)");
  app.addelement(et_textfield, 225, 398, "4", 40, 0, 24.0f, 1.0f);
  // First values: a random dealer, twelve games, no point limit, pigs announced before the
  // game, the normal lead.
  for (const auto& [e, top] : {std::pair{dealer, 1}, {games, 7}, {points, 16}, {pigs, 2}, {lead, 2}})
    app.settopindex(d, e, top);

  const int32_t tabs = maketabcon(d);
  for (const auto& [x, y, w, h, pg, caption] :
       {std::tuple{400, 109, 190, 230, 2, "Limits"}, std::tuple{52, 116, 538, 215, 3, "Sonderpunkte"},
        std::tuple{61, 213, 327, 133, 2, "Solospiele"}}) {
    const int32_t f = app.addelement(et_group, x, y, caption, w, h, 0.0f, 1.0f);
    app.element(d, f).page = static_cast<int16_t>(pg);
    app.attachchild(tabs, f);
  }
  app.settabpage(d, tabs, 1);
}

void Tglapp::makeanzeige() {
  di_anzeige = largedialog("Anzeige");
  const int32_t d = di_anzeige;
  const auto numbered = [](const std::string& word) {
    std::vector<std::string> out;
    for (int i = 1; i <= 5; ++i) out.push_back(word + " " + std::to_string(i));
    return out;
  };
  menubuttonat(242, 455, 196, 45, "Zurück");
  label(app, 20, 100, "");
  label(app, 20, 100, "");
  i_table = selector(app, 385, 273, 180, numbered("Tisch"));
  app.addelement(et_group, 30, 227, "Spezial", 345, 217, 0.0f, 1.0f);
  label(app, 20, 275, "");
  i_back = selector(app, 385, 140, 180, numbered("Rückseite"));
  i_cardfacelabel = label(app, 37, 181, "Kartenbild");
  i_cardface1 = selector(app, 161, 186, 160, {"Französisch", "Deutsch"});
  label(app, 20, 315, "Ausblenden");
  i_fade = selector(app, 120, 320, 150, {"Nicht", "Dunkel", "Transparent", "Dunkel&Transp."});
  label(app, 37, 299, "Kartengröße");
  i_cardsize = selector(app, 150, 304, 171, {"Klein", "Normal", "Groß"});
  label(app, 37, 334, "Perspektive");
  i_perspective = selector(app, 150, 339, 171, {"Von oben", "Seitlich"});
  app.addelement(et_group, 30, 44, "Karten", 345, 172, 0.0f, 1.0f);
  label(app, 37, 77, "Geschwindigkeit");
  i_speed = selector(app, 178, 82, 143,
                     {"Sehr langsam", "Langsam", "Normal", "Schnell", "Sehr schnell", "Blitzschnell"});
  app.element(d, i_speed).height = 25;
  label(app, 37, 112, "Anzeigedauer");
  i_showtime = selector(app, 161, 116, 160, {"Minimal", "Sehr kurz", "Kurz", "Normal", "Lange", "Sehr lange"});
  label(app, 0, 0, "");
  label(app, 37, 146, "Austeilen");
  i_dealmode = selector(app, 161, 151, 160, {"Einzeln", "Alle auf einmal"});
  label(app, 40, 270, "Richtung");
  i_direction = selector(app, 130, 275, 150, {"Uhrzeigersinn", "Gegen Uhrzeigersinn"});
  label(app, 0, 0, "");
  label(app, 37, 370, "Sprache");
  i_speech = selector(app, 150, 375, 171, {"Ausgeschaltet", "Nur Kommentare", "Eingeschaltet"});
  i_hints = check(app, 45, 266, "Hilfshinweise automatisch zeigen", 1);
  i_room = selector(app, 385, 405, 180, numbered("Raum"));
  i_cardface2 = selector(app, 161, 186, 160, {"Französisch", "Bayerisch", "Deutsch"});
  label(app, 37, 405, "Kommentare");
  i_comments = selector(app, 150, 410, 171, {"Ausgeschaltet", "Selten", "Standard", "Häufig"});

  // First values: table, back and room 1, French faces (Bavarian in the own games), normal
  // size and speeds, the side view, cards dealt one by one, speech and comments on.
  for (const auto& [e, top] : {std::pair{i_table, 1}, {i_back, 1}, {i_cardface1, 1}, {i_fade, 4}, {i_cardsize, 2},
                               {i_perspective, 2}, {i_speed, 3}, {i_showtime, 4}, {i_dealmode, 1},
                               {i_direction, 1}, {i_speech, 3}, {i_room, 1}, {i_cardface2, 2}, {i_comments, 3}})
    app.settopindex(d, e, top);
  // The dimming is fixed in the trick games; the hint switch takes the direction's row (the
  // direction is the rules' own in this edition).
  for (const int32_t e : {i_fade - 1, i_fade, i_direction - 1, i_direction}) showtree(app, d, e, 0);
  showpreviews();
}

void Tglapp::showpreviews() {
  // The table, back and room selectors show their value as a picture of its strip above them
  // (picture height and width factor); the speed selector shows the level pictures of the
  // detail strip below it. A strip that is not loaded leaves its selector a plain one.
  struct Preview {
    int32_t element, texture, height;
    float widthfactor;
  };
  const Preview previews[] = {{i_table, textures.optionpics[0], 90, 0.62f},
                              {i_back, textures.optionpics[2], 80, 0.36f},
                              {i_room, textures.optionpics[1], 90, 0.62f},
                              {i_speed, app.detailtex > 0 ? -int32_t(app.detailtex) : -1, 16, 0.65f}};
  const int32_t d = di_anzeige;
  for (const Preview& p : previews) {
    if (!app.haselement(d, p.element) || p.texture == -1 || p.texture == 0) continue;
    app.settexture(d, p.element, p.texture);
    TKVXElement& el = app.element(d, p.element);
    el.thumb = p.height;
    el.step = p.widthfactor;
  }
}

int Tglapp::getga(int32_t dialog) const {
  for (size_t g = 0; g < di_spieloptionen.size(); ++g)
    if (dialog > 0 && di_spieloptionen[g] == dialog) return static_cast<int>(g);
  return 18;
}

int32_t Tglapp::getRundenElem(int game) const {
  static const char* const captions[18] = {"Rundenzahl", nullptr, "Rundenzahl", "Rundenzahl", "Rundenzahl",
                                           "Anzahl Spiele", "Anzahl Spiele", "Bummerl/Partie", nullptr,
                                           "Rundenzahl", "Bummerl/Partie", "Rundenzahl", "Rundenzahl",
                                           "Rundenzahl", "Rundenzahl", "Rundenzahl", "Rundenzahl", "Rundenzahl"};
  if (game < 0 || game > 17 || !captions[game]) return 0;
  return afterlabel(app, di_spieloptionen[static_cast<size_t>(game)], captions[game]);
}

int32_t Tglapp::getPunkteElem(int game) const {
  static const char* const captions[18] = {"Bis Punktzahl", nullptr, "Spielen bis", "Spielen bis", "Spielen bis",
                                           "Spielen bis", "Spielen bis", "Punkte/Bummerl", nullptr, nullptr,
                                           "Punkte/Bummerl", nullptr, "Spielen bis", "Bis Punktzahl",
                                           "Bis Punktzahl", "Bis Punktzahl", "Bis Punktzahl", "Bis Punktzahl"};
  if (game < 0 || game > 17 || !captions[game]) return 0;
  return afterlabel(app, di_spieloptionen[static_cast<size_t>(game)], captions[game]);
}

int32_t Tglapp::maketabcon(int32_t d) {
  const int g = getga(d);
  const auto gi = static_cast<size_t>(g);
  app.selectdialog(d);
  const int32_t n = app.dialog(d).count;
  const int32_t tabs = app.addelement(et_tabs, 35, 100, "Allgemein/Regeln", 570, 345, 240.0f, 1.0f);
  const int32_t r = getRundenElem(g), p = getPunkteElem(g);
  const int32_t rl = r > 0 ? r - 1 : 0, pl = p > 0 ? p - 1 : 0;
  i_rundenlabel[gi] = rl;
  i_runden[gi] = r;
  i_punktelabel[gi] = pl;
  i_punkte[gi] = p;
  const auto page = [&](int32_t e, int16_t pg) {
    app.element(d, e).page = pg;
    app.attachchild(tabs, e);
  };
  const auto pressable = [](uint8_t type) { return type == et_label || type == et_checkbox; };
  const int dy = g == 4 ? 25 : 0;  // Canasta's general page lies lower
  // Doppelkopf's special points ("Fuchs fangen" .. "Dulle fangen") and its second reset
  // button lie on the third page.
  const auto third = [&](int32_t i) {
    return g == 5 && ((i >= kDkThirdFirst && i <= kDkThirdLast) || (i > 0 && i == i_standardregeln2[gi]));
  };
  for (int32_t i = 3; i <= n; ++i) {
    if (skatuntouched(g, i)) continue;
    TKVXElement& el = app.element(d, i);
    if (skatgeneral(g, i)) {
      if (el.parent > 0) continue;
      if (pressable(el.type)) el.texture = -1;
      page(i, 1);
      continue;
    }
    if (i == rl || i == r || i == pl || i == p) {
      // The match length moves to its fixed place on the general page.
      const int32_t tx = (i == rl || i == pl) ? 120 : 270;
      const int32_t ty = (i == rl ? 340 : i == r ? 350 : i == pl ? 377 : 387) + dy;
      movetree(app, d, i, tx - el.x, ty - el.y);
      page(i, 1);
      continue;
    }
    if (el.parent > 0) {
      // A member of a group is paged through its group; arrows and list texts follow theirs.
      if (pressable(el.type)) page(el.parent, third(el.parent) ? 3 : 2);
      continue;
    }
    if (pressable(el.type)) el.texture = -1;
    page(i, third(i) ? 3 : 2);
  }

  const int32_t first = app.dialog(d).count + 1;
  int32_t x0 = g == 4 ? 110 : 140, y0 = 87;
  label(app, x0 - 20, y0 + 60, "Name");
  i_name[gi] = app.addelement(et_textfield, x0 + 138, y0 + 64, "Name", 163, 0, 24.0f, 1.0f);
  label(app, x0 - 20, y0 + 117, "Schwierigkeit");
  i_schwierigkeit[gi] = selector(app, x0 + 130, y0 + 121, 160, {"Anfänger", "Normal", "Profi"});
  if (g == 15) {
    // War has no strength to choose: the row lies outside the dialog.
    for (const int32_t e : {i_schwierigkeit[gi] - 1, i_schwierigkeit[gi]}) movetree(app, d, e, 0, -1000);
    app.element(d, i_schwierigkeit[gi]).width = 140;
  }
  // This edition's game: the player's own voice and the computer players' page.
  // The own-voice row takes the place of the gender selector's row; the frames keep theirs.
  const int32_t yframes = y0;
  y0 = mitspieler::addownvoice(*this, x0, y0, g);
  mitspieler::buildpage(*this, d, tabs);
  // The player count of the games that have one.
  static const std::vector<std::string> counts26 = {"2 Spieler", "3 Spieler", "4 Spieler", "5 Spieler",
                                                    "6 Spieler"};
  if (g == 9) {
    label(app, x0 - 20, y0 + 156, "Spielerzahl");
    i_spielerzahl[gi] = selector(app, x0 + 130, y0 + 161, 140,
                                 {"1 Spieler", "2 Spieler", "3 Spieler", "4 Spieler", "5 Spieler"});
  } else if (g == 0 || g == 2 || g == 3 || g == 4 || g == 8 || g == 11 || g == 16 || g == 17) {
    label(app, x0 - 20, y0 + 153, "Spielerzahl");
    i_spielerzahl[gi] = selector(app, x0 + 130, y0 + 158, 140, counts26);
  }
  i_geschlecht[gi] = app.addelement(et_selector, x0 + 280, y0 + 85, "HorList3", 56, 20, 0.02f, 1.0f);
  app.addstring(i_geschlecht[gi], std::string(1, '\x07'), 0);
  app.addstring(i_geschlecht[gi], std::string(1, '\x06'), 0);
  app.settopindex(d, i_geschlecht[gi], 2);  // male until the name says otherwise
  if (g == 4) x0 += 30;
  // The frames stand a little higher than the rows' own places, so that the rows' texts lie
  // inside their surfaces.
  app.addelement(et_group, x0 - 65, yframes + 34, "Spieler", 490, g == 1 || g == 15 ? 125 : g == 4 ? 194 : 165, 0.0f,
                 1.0f);
  const int32_t yduration = yframes + 15;
  // Skat's own "Spieldauer" frame (element 7) holds its round choices: no second one.
  if (r > 0 || p > 0)
    app.addelement(et_group, x0 - 65, yduration + (g == 1 ? 161 : g == 4 ? 232 : 217), "Spieldauer", 490,
                   g == 1 ? 172 : g == 4 ? 112 : 120, 0.0f, 1.0f);
  for (int32_t e = first; e <= app.dialog(d).count; ++e)
    if (app.element(d, e).parent == 0) page(e, 1);

  i_zurueck[gi] = menubuttonat(195, 460, 120, 40, "Zurück");
  i_allgemein[gi] = menubuttonat(125, 64, 110, 40, "Allgemein");
  i_regeln[gi] = menubuttonat(281, 64, 100, 40, "Regeln");
  if (g == 4 || g == 5) i_extra[gi] = menubuttonat(426, 64, 132, 40, g == 4 ? "Abrechnung" : "Extra");
  // The game-level strength stays, hidden: the computer seats have their own.
  app.element(d, i_schwierigkeit[gi]).page = -3;
  app.element(d, i_schwierigkeit[gi] - 1).page = -3;
  i_tabs[gi] = tabs;
  return tabs;
}

void Tglapp::makeschafkopfoptions() {
  const int g = 6;
  const int32_t d = di_spieloptionen[g];
  menubuttonat(365, 460, 120, 40, "Starten");
  i_standardregeln[g] = menubuttonat(420, 407, 140, 40, "Zurücksetzen");
  // The rules page: the left column with the dealer, the money and the game value, the
  // doubling frame below it, the solo games in the right column.
  label(app, 60, 125, "Kartengeber");
  const int32_t dealer = selector(app, 230, 130, 140, {"Zufall", "Spieler 1", "Spieler 2", "Spieler 3", "Spieler 4"});
  label(app, 10, 108, "Anzahl Spiele");
  const int32_t games = selector(app, 155, 113, 160, gameslimits());
  label(app, 10, 146, "Spielen bis");
  const int32_t points = selector(app, 155, 151, 160, pointlimits());
  const char* const solos[] = {"Tout", "Farbgeier", "Farbwenz", "Bettel", "Sie"};
  int32_t solo[5] = {};
  for (int i = 0; i < 5; ++i) solo[i] = check(app, 442, 150 + 38 * i, solos[i], i == 0 || i == 4 ? 1 : 0);
  const int32_t kontra = check(app, 80, 300, "Kontra", 1);
  const int32_t re = check(app, 220, 300, "Re", 1);
  label(app, 60, 165, "Um Geld spielen");
  const int32_t money = selector(app, 230, 170, 140,
                                 {"Ohne Geld", "1 Cent / Punkt", "2 Cent / Punkt", "5 Cent / Punkt",
                                  "10 Cent / Punkt", "20 Cent / Punkt", "50 Cent / Punkt"});
  const int32_t ramsch = check(app, 60, 352, "Ramsch, wenn keiner spielen will", 0);
  const int32_t ownace = check(app, 60, 380, "Eigenes As rufen erlauben (Stilles Solo)", 0);
  label(app, 60, 205, "Solo, Wenz und Geier Spielwert");
  const int32_t value = selector(app, 230, 233, 140, {"2 Punkte", "4 Punkte", "5 Punkte"});
  const int32_t laufende = check(app, 442, 352, "Laufende zählen", 1);
  const int32_t shortdeck = check(app, 60, 408, "Kurzes Blatt (Ohne 8er und 7er)", 0);
  // First values: a random dealer, twelve games, no point limit, no money, solo worth 4.
  for (const auto& [e, top] : {std::pair{dealer, 1}, {games, 7}, {points, 16}, {money, 1}, {value, 2}})
    app.settopindex(d, e, top);

  const int32_t tabs = maketabcon(d);
  for (const auto& [x, y, w, h, caption] :
       {std::tuple{427, 110, 165, 230, "Solo"}, std::tuple{57, 265, 350, 75, "Kontra und Re"}}) {
    const int32_t f = app.addelement(et_group, x, y, caption, w, h, 0.0f, 1.0f);
    app.element(d, f).page = 2;
    app.attachchild(tabs, f);
  }
  app.settabpage(d, tabs, 1);
  mitspieler::hidegenderselector(*this);

  // The Schafkopf rules read their options from these elements.
  schafkopf::TOptionElements& o = schafkopf::optionelements();
  o.dealer = dealer;
  o.games = games;
  o.points = points;
  o.money = money;
  o.tout = solo[0];
  o.farbgeier = solo[1];
  o.farbwenz = solo[2];
  o.bettel = solo[3];
  o.sie = solo[4];
  o.kontra = kontra;
  o.re = re;
  o.ramsch = ramsch;
  o.ownace = ownace;
  o.laufende = laufende;
  o.gamevalue = value;
  o.shortdeck = shortdeck;
}

}  // namespace Unit1
