// Doppelkopf options: read from the option dialog by the captions the main window gives its
// elements, the dependent labels and enabled states, and the number helpers of the dialog.
#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "core/central.h"
#include "core/outside.h"
#include "core/netport.h"
#include "framework/korvex.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/doppelkopf/doppelkopf_table.h"

namespace doppelkopf {

namespace {

using table::block;

constexpr const char* nolimit = "Keine Grenze";
constexpr const char* pflichtlabel = "(alle        Spiele)";
constexpr const char* soloplainlabel = "Beim Solospiel zieht an";
constexpr const char* lustsololabel = "Beim Lustsolo zieht an";

// The option dialog of the game; 0 when there is none (or no application).
int optiondialog(korvex::TKVXApplication*& app) {
  app = central::links().app;
  const int d = central::form().optiondialog(central::giddoppelkopf);
  return app && d > 0 && app->diags.valid(d) ? d : 0;
}

// The first element captioned `caption` (a prefix when `prefix`), or with the caption's name
// under the German faces, which the main window gives it while they are chosen; 0 when none.
int captioned(const korvex::TKVXApplication& app, int d, const std::string& caption, bool prefix = false) {
  std::string german;
  for (const auto& [french, name] : styledcaptions())
    if (!prefix && french == caption) german = name;
  const int n = app.dialog(d).count;
  for (int e = 1; e <= n; ++e) {
    const std::string c = app.getcaptionraw(d, e);
    if (prefix ? c.compare(0, caption.size(), caption) == 0 : c == caption || (!german.empty() && c == german)) return e;
  }
  return 0;
}

// The element of `type` right after the label `caption`; 0 when none.
int after(const korvex::TKVXApplication& app, int d, const std::string& caption, int type) {
  const int label = captioned(app, d, caption);
  if (label == 0 || label >= app.dialog(d).count || app.element(d, label + 1).type != type) return 0;
  return label + 1;
}

int sololeadlabel(const korvex::TKVXApplication& app, int d) {
  const int e = captioned(app, d, soloplainlabel);
  return e ? e : captioned(app, d, lustsololabel);
}

// A typed number; anything that is not one keeps `previous`.
int32_t fieldnumber(const std::string& text, int32_t previous) {
  size_t a = text.find_first_not_of(' ');
  size_t b = text.find_last_not_of(' ');
  if (a == std::string::npos) return previous;
  int32_t v = 0;
  const char* first = text.data() + a;
  const char* last = text.data() + b + 1;
  const auto [end, err] = std::from_chars(first, last, v);
  return err == std::errc() && end == last ? v : previous;
}

}  // namespace

bool plainrules() {
  const TRuleOptions& o = block().options;
  return !o.fleischlos && !o.bubensolo && !o.damensolo && !o.bubendamensolo && !o.farbsolo;
}

int32_t leadingnumber(const std::string& text) {
  const size_t blank = text.find(' ');
  if (blank == std::string::npos || blank == 0) return 99999;
  int32_t v = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + blank, v);
  return err == std::errc() && end == text.data() + blank ? v : 99999;
}

std::string percenttext(int64_t a, int64_t b, int n) {
  int64_t whole = 0, rest = 0;
  if (b > 0) {
    whole = 100 * a / b;
    rest = 100 * a - b * whole;
  }
  std::string decimals;
  for (int i = 0; i < n; ++i) {
    rest *= 10;
    const int64_t digit = b > 0 ? rest / b : 0;
    decimals += char('0' + (digit < 0 ? 0 : digit % 10));
    rest -= b > 0 ? digit * b : 0;
  }
  return std::to_string(whole) + (n > 0 ? "." + decimals : std::string()) + "%";
}

const std::vector<std::pair<std::string, std::string>>& styledcaptions() {
  static const std::vector<std::pair<std::string, std::string>> captions = {
      {"Buben-Damensolo", "Unter-Obersolo"},
      {"Bubensolo", "Untersolo"},
      {"Damensolo", "Obersolo"},
      {"Karlchen Müller (Letzten Stich mit Kreuz Bube machen)", "Karlchen Müller (Letzten Stich mit Eichel Unter machen)"}};
  return captions;
}

void readoptions() {
  glu::playercount() = 4;
  central::cg().players = 4;
  if (central::isnetgame()) return;
  korvex::TKVXApplication* app = nullptr;
  const int d = optiondialog(app);
  if (d == 0) return;
  TRuleOptions& o = block().options;
  auto check = [&](const std::string& caption, uint8_t& field, bool prefix = false) {
    if (const int e = captioned(*app, d, caption, prefix)) field = app->ischecked(d, e) ? 1 : 0;
  };
  auto choice = [&](const std::string& label, int32_t& field) {
    if (const int e = after(*app, d, label, korvex::et_selector)) field = app->gettopindex(d, e);
  };

  choice("Kartengeber", o.dealeroption);
  const int games = after(*app, d, "Anzahl Spiele", korvex::et_selector);
  const int points = after(*app, d, "Spielen bis", korvex::et_selector);
  if (games) {
    const std::string chosen = app->getitemtext(d, games);
    o.gamelimit = chosen == nolimit ? 99999 : leadingnumber(chosen);
  }
  if (points) {
    const std::string chosen = app->getitemtext(d, points);
    o.pointlimit = chosen == nolimit ? 0 : leadingnumber(chosen);
  }
  // A check box the dialog hangs the game list on chooses which of the two limits counts.
  if (games && app->element(d, games).parent > 0 &&
      app->element(d, app->element(d, games).parent).type == korvex::et_checkbox)
    central::cg().readlimitoption(o.gamelimit, o.pointlimit, games, central::giddoppelkopf);

  check("Doppelkopf (Stich mit 40 oder mehr Augen)", o.doppelkopf);
  check("Fuchs fangen", o.fox);
  check("Karlchen Müller (Letzten Stich mit Kreuz Bube machen)", o.karlchen);
  check("Letzten Stich mit dem Fuchs machen", o.foxlast);
  check("Karlchen fangen (im letzten Stich)", o.karlchencaught);
  check("Dulle fangen", o.dullecaught);
  check("Buben-Damensolo", o.bubendamencopy);
  check("2. Dulle (Herz Zehn) zählt höher", o.seconddulle);
  if (const int lead = sololeadlabel(*app, d); lead && app->element(d, lead + 1).type == korvex::et_selector)
    o.sololead = app->gettopindex(d, lead + 1);
  const char* const levels[] = {"Re / Kontra", "Keine 90", "Keine 60", "Keine 30", "Schwarz"};
  for (int level = 1; level <= 5; ++level) check(levels[level - 1], o.announce[level]);
  check("Ohne Neunen spielen", o.withoutnines);
  check("Pflichtsolo", o.pflichtsolo);
  if (const int field = after(*app, d, pflichtlabel, korvex::et_textfield))
    o.pflichtn = fieldnumber(app->getcaptionraw(d, field), o.pflichtn);
  check("Fleischloses Solo", o.fleischlos);
  check("Bubensolo", o.bubensolo);
  check("Damensolo", o.damensolo);
  check("Farbsolo", o.farbsolo);
  o.bubendamensolo = o.bubendamencopy;
  if (plainrules()) {
    o.pflichtsolo = 0;
    o.pflichtn = 0;
  }
  check("Schmei", o.schmeissen, true);
  check("Armut erlaubt (bei 3 oder weniger Trümpfen)", o.armut);
  choice("Schweine", o.schweinerule);
}

int presetnumber(const std::array<TPresetSlot, 4>& slots) {
  int sum = 0;
  for (int i = 1; i <= 4; ++i) {
    const TPresetSlot& s = slots[size_t(i - 1)];
    if (s.free) {
      sum += 7 * i;
      continue;
    }
    const auto code = [&](size_t n) { return int(static_cast<unsigned char>(s.name[n])); };
    if (!s.name.empty()) sum += code(0) * 2 * i;
    if (s.name.size() > 2) sum += code(2) * 17 * i;
  }
  return sum % 4 + 1;
}

int netpresetnumber() {
  std::array<TPresetSlot, 4> slots;
  if (central::netport()) {
    for (int i = 1; i <= 4; ++i) {
      const central::TNetSlot p = central::netport()->playerslot(i);
      // Free (3) and computer (0) slots count alike; a player who dropped out keeps the name.
      slots[size_t(i - 1)] = {p.state == 0 || p.state == 3, p.name.substr(0, 20)};
    }
  }
  return presetnumber(slots);
}

void writeoptions() {
  // The network rules dialog is the main window's; without it there is nothing to write.
  glu::playercount() = 4;
  central::cg().players = 4;
  updateoptiondialog();
}

namespace {

// The dependent labels and enabled states of one copy of the option dialog.
void relabel(korvex::TKVXApplication& app, int d) {
  TRuleOptions& o = block().options;
  if (const int e = captioned(app, d, "Schmei", true))
    app.setcaption(d, e,
                   o.withoutnines ? "Schmeißen erlaubt (bei 5 Königen oder ohne Trumpf)"
                                  : "Schmeißen erlaubt (bei 5 Neunen oder ohne Trumpf)");
  const int lead = sololeadlabel(app, d);
  if (lead) app.setcaption(d, lead, o.pflichtsolo ? lustsololabel : soloplainlabel);
  const bool solos = !plainrules();
  const int field = after(app, d, pflichtlabel, korvex::et_textfield);
  const bool client = central::isnetgame() && central::netport() && !central::netport()->isactinghost();
  if (!client) {
    if (field) app.setenabled(d, field, o.pflichtsolo && solos ? 1 : 0);
    if (lead) {
      app.setenabled(d, lead, solos ? 1 : 0);
      if (lead < app.dialog(d).count) app.setenabledtree(d, lead + 1, solos ? 1 : 0);
    }
    if (const int e = captioned(app, d, "Pflichtsolo")) {
      app.setenabled(d, e, solos ? 1 : 0);
      if (e < app.dialog(d).count) app.setenabled(d, e + 1, solos ? 1 : 0);
    }
  }
  if (o.pflichtsolo && o.pflichtn <= 4) {
    o.pflichtn = 4;
    if (field) app.setcaption(d, field, "4");
  }
}

}  // namespace

void updateoptiondialog() {
  readoptions();
  korvex::TKVXApplication* app = nullptr;
  const int d = optiondialog(app);
  if (d == 0) return;
  relabel(*app, d);
  // The rules copy of network games has the same elements and gets the same labels.
  const int copy = central::form().rulescopy(central::giddoppelkopf);
  if (copy > 0 && copy != d && app->diags.valid(copy)) relabel(*app, copy);
}

}  // namespace doppelkopf
