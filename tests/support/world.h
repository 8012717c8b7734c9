#pragma once
// One reset for the tests of the core, the rules and the network side: every program-wide
// object of the core back to its start (the game object zeroed with no links, no registered
// game records or state blocks, empty stacks and queue, fixed random seeds, no card-AI
// objects, no counters, the sound units' links cleared, no reports). Fixtures call it in
// their set-up and tear-down instead of picking single units' resets, so a unit that keeps
// state from one test into the next shows when each test program runs as one process.
// Only test programs that link the core include it.
#include <string>
#include <utility>

#include "core/bubbles.h"
#include "core/central.h"
#include "core/envparam.h"
#include "core/glu.h"
#include "core/helpcontainer.h"
#include "core/gtool.h"
#include "core/gtool_cardnames.h"
#include "core/icardai.h"
#include "core/k12container.h"
#include "core/skat_1.h"
#include "core/speechlink.h"
#include "core/statunit.h"
#include "core/world.h"
#include "platform/sys/log.h"

namespace testsupport {

// The card-name tables as the program's start fills them from its text tables (the card words
// of texts/fragments/cards.txt).
inline void fillcardnames() {
  static const std::pair<const char*, const char*> words[] = {
      {"f_franz_farbname_kreuz", "Kreuz"}, {"f_franz_farbname_pik", "Pik"},   {"f_franz_farbname_herz", "Herz"},
      {"f_franz_farbname_karo", "Karo"},   {"f_franz_bube", "Bube"},          {"f_franz_dame", "Dame"},
      {"f_franz_könig", "König"},          {"f_franz_as", "Ass"},             {"f_franz_joker", "Joker"},
      {"f_de_farbname_kreuz", "Eichel"},   {"f_de_farbname_pik", "Gras"},     {"f_de_farbname_herz", "Herz"},
      {"f_de_farbname_karo", "Schellen"},  {"f_de_bube", "Unter"},            {"f_de_dame", "Ober"},
      {"f_de_könig", "König"},             {"f_de_as", "Sau"},                {"f_de_joker", "Joker"},
      {"f_en_joker", "Joker"}};
  gtool::fillnametables([](const std::string& key) {
    for (const auto& [k, w] : words)
      if (key == k) return std::string(w);
    return key.rfind("f_plural_", 0) == 0 ? key.substr(9) : key;
  });
}

inline void resetworld() {
  central::resetworld();
  // Fixed seeds: a test's deals do not follow the clock.
  gtool::gamerandom().seed(1);
  gtool::cosmeticrandom().seed(2);
  envparam() = TEnvParam{};
  gtool::deckstylelink() = nullptr;
  fillcardnames();
  sys::clear_reports();
}

// The speech side alone back to its start: attended, no bubbles; the rest of the world stays.
inline void clearspeech() {
  speech::setunattended(false);
  speech::board() = speech::BubbleBoard{};
}

// The help alone back to its start: no view links, empty containers.
inline void clearhelp() {
  central::helpview() = central::HelpView{};
  central::rulehelp() = central::THelpContainer{};
  central::situationhelpcontainer() = central::THelpContainer{};
}

// The table alone back to its start: empty stacks and mirrors, an empty queue, no pick,
// table state 0; the rest of the world stays.
inline void cleartable() {
  for (int i = 1; i <= typen::maxstacks; ++i) {
    glu::stacks()[i] = typen::TSpieler{};
    glu::startstacks()[i] = typen::TSpieler{};
  }
  glu::playercount() = 0;
  for (int k = 1; k <= typen::maxslots; ++k) glu::movequeue()[k] = typen::TMoveEntry{};
  glu::movecount() = 0;
  glu::aStatus() = glu::asNone;
  glu::bjdealing() = 0;
  glu::pickedstack() = glu::pickedslot() = glu::hovercard() = 0;
}

// The card tables alone back to their start: both value tables and the card-set library's
// tables empty, the generators on fixed seeds.
inline void clearcardtables() {
  gtool::valuetab() = {};
  gtool::valuetab0() = {};
  skat_1::cardvalues() = {};
  skat_1::rankweights() = {};
  gtool::gamerandom().unpin();
  gtool::cosmeticrandom().unpin();
  gtool::gamerandom().seed(1);
  gtool::cosmeticrandom().seed(2);
}

// An empty meld table; the rest of the world stays.
inline void clearmeldtable() { central::k12() = central::Tk12Container{}; }

}  // namespace testsupport
