/*
 * Keeps one record of pointers to the installed implementations and answers through them. Each
 * accessor, such as form() or sound(), looks at its pointer on every call and falls back to a
 * neutral object when it is null. install changes a pointer, installed reads it raw, and
 * resetoutside clears the whole record. The neutral forms' larger answers also live here, drawing
 * on the game state, the clock and the log.
 */
#include "core/outside.h"

#include "core/central.h"
#include "core/gtool.h"
#include "core/gtool_cardnames.h"
#include "core/soundcontainer.h"
#include "framework/korvex.h"
#include "platform/sys/clock.h"
#include "platform/sys/log.h"

namespace central {

namespace {

// The program's installed answers (none: the neutral ones) and its clock, in one record.
struct TInstalled {
  IForm* form = nullptr;
  IOptions* options = nullptr;
  IView* view = nullptr;
  IChips* chips = nullptr;
  IRules* rules = nullptr;
  ITexts* texts = nullptr;
  INet* net = nullptr;
  ISound* sound = nullptr;
  std::function<uint64_t()> clock;
};
TInstalled outside;

class CoreRules final : public IRules {
 public:
  void randommove(bool timeout) override { gtool::randommove(timeout); }
  void situationhelp() override { cg().situationhelp(); }
  bool tutorialgo() override { return true; }
  void tutorialnames() override {}
  void tutorialforce() override {}
  void createcardai() override { createai(); }
  void tutorialcards() override {}
  void netselection(const typen::THand&) override {}
};

}  // namespace

uint64_t NoForm::now() { return sys::ticks(); }
// Without an application there is no measured rate, so 0 is returned and a caller must not divide
// by it unchecked.
float NoForm::framerate() { return links().app ? links().app->appinfo.rate : 0.0f; }

std::string NoOptions::playername(int) { return cg().gs.seatrec[1].name; }

std::string NoTexts::suitname(int suit) { return gtool::suitname(suit); }

// Only hands out the object; rules() keeps answering with NoRules until this one is passed to
// install.
IRules& corerules() {
  static CoreRules rules;
  return rules;
}

// The neutral object is created on first use and then kept. A reference held across an install
// still points at the earlier choice, so ask again after each change.
IForm& form() {
  static NoForm none;
  return outside.form ? *outside.form : none;
}
IOptions& options() {
  static NoOptions none;
  return outside.options ? *outside.options : none;
}
IView& view() {
  static NoView none;
  return outside.view ? *outside.view : none;
}
IChips& chips() {
  static NoChips none;
  return outside.chips ? *outside.chips : none;
}
IRules& rules() {
  static NoRules none;
  return outside.rules ? *outside.rules : none;
}
ITexts& texts() {
  static NoTexts none;
  return outside.texts ? *outside.texts : none;
}

// The overload is chosen by the pointer's type, so a bare nullptr is ambiguous; clearing needs a
// typed null pointer such as the one Installed may hold in before_.
void install(IForm* impl) { outside.form = impl; }
void install(IOptions* impl) { outside.options = impl; }
void install(IView* impl) { outside.view = impl; }
void install(IChips* impl) { outside.chips = impl; }
void install(IRules* impl) { outside.rules = impl; }
void install(ITexts* impl) { outside.texts = impl; }
void install(INet* impl) { outside.net = impl; }
void install(ISound* impl) { outside.sound = impl; }

// These return the raw pointer, null included, so that Installed can put back "nothing installed"
// exactly. Nested guards must therefore end in reverse order of their creation.
template <>
IForm* installed<IForm>() { return outside.form; }
template <>
IOptions* installed<IOptions>() { return outside.options; }
template <>
IView* installed<IView>() { return outside.view; }
template <>
IChips* installed<IChips>() { return outside.chips; }
template <>
IRules* installed<IRules>() { return outside.rules; }
template <>
ITexts* installed<ITexts>() { return outside.texts; }
template <>
INet* installed<INet>() { return outside.net; }
template <>
ISound* installed<ISound>() { return outside.sound; }

double NoSound::random() { return gtool::cosmeticrandom().real(); }
uint64_t NoSound::now() { return sys::ticks(); }
void NoSound::message(const std::string& text) { sys::report(text); }
// Without a sound container the event is dropped silently.
void NoSound::playevent(int code, int stack, int slot) {
  if (soundcontainer()) soundcontainer()->playevent(code, stack, slot);
}
// Nobody can be asked here, so the question goes to the log and counts as answered with yes; the
// first argument is ignored.
bool NoSound::askyesno(const std::string&, const std::string& text) {
  sys::report("ACHTUNG! " + text);
  return true;
}
ISound& sound() {
  static NoSound none;
  return outside.sound ? *outside.sound : none;
}

int CoreSound::gameid() { return int(cg().gameid); }
int CoreSound::players() { return cg().players; }
// Seats outside 1..8 get voice 0 instead of reading past the seats' entries.
int CoreSound::voice(int seat) { return seat >= 1 && seat <= 8 ? cg().voice[seat] : 0; }
int CoreSound::akspieler() { return cg().gs.akspieler; }
int CoreSound::roundvalue() { return cg().gs.roundval[3]; }
bool CoreSound::tutorial() { return cg().gs.tutorial != 0; }
bool CoreSound::narrating() { return false; }
double CoreSound::random() { return gtool::cosmeticrandom().real(); }
uint64_t CoreSound::now() { return sys::ticks(); }

uint64_t NoNet::now() { return sys::ticks(); }
INet& net() {
  static NoNet none;
  return outside.net ? *outside.net : none;
}

// Hands out the stored function itself, so assigning to the result sets the clock. It may be
// empty, and calling an empty std::function throws, so readers must test it first.
std::function<uint64_t()>& clocklink() { return outside.clock; }

void resetoutside() {
  // A fresh record clears all pointers and the clock in one step, including members added later
  // with a default. An Installed guard still alive will write its saved pointer back when it ends.
  outside = TInstalled{};
}

}  // namespace central
