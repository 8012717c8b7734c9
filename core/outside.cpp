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

IForm* g_form = nullptr;
IOptions* g_options = nullptr;
IView* g_view = nullptr;
IChips* g_chips = nullptr;
IRules* g_rules = nullptr;
ITexts* g_texts = nullptr;
INet* g_net = nullptr;
ISound* g_sound = nullptr;
std::function<uint64_t()> g_clock;

class CoreRules final : public IRules {
 public:
  void randommove(bool timeout) override { gtool::randommove(timeout); }
  void situationhelp() override { cg().situationhelp(); }
  bool tutorialgo() override { return true; }
  void tutorialnames() override {}
  void tutorialforce() override {}
  void createcardai() override {}
  void tutorialcards() override {}
  void netselection(const typen::THand&) override {}
};

}  // namespace

uint64_t NoForm::now() { return sys::ticks(); }
float NoForm::framerate() { return links().app ? links().app->appinfo.rate : 0.0f; }

std::string NoOptions::playername(int) { return cg().gs.seatrec[1].name; }

std::string NoTexts::suitname(int suit) { return gtool::suitname(suit); }

IRules& corerules() {
  static CoreRules rules;
  return rules;
}

IForm& form() {
  static NoForm none;
  return g_form ? *g_form : none;
}
IOptions& options() {
  static NoOptions none;
  return g_options ? *g_options : none;
}
IView& view() {
  static NoView none;
  return g_view ? *g_view : none;
}
IChips& chips() {
  static NoChips none;
  return g_chips ? *g_chips : none;
}
IRules& rules() {
  static NoRules none;
  return g_rules ? *g_rules : none;
}
ITexts& texts() {
  static NoTexts none;
  return g_texts ? *g_texts : none;
}

void install(IForm* impl) { g_form = impl; }
void install(IOptions* impl) { g_options = impl; }
void install(IView* impl) { g_view = impl; }
void install(IChips* impl) { g_chips = impl; }
void install(IRules* impl) { g_rules = impl; }
void install(ITexts* impl) { g_texts = impl; }
void install(INet* impl) { g_net = impl; }
void install(ISound* impl) { g_sound = impl; }

template <>
IForm* installed<IForm>() { return g_form; }
template <>
IOptions* installed<IOptions>() { return g_options; }
template <>
IView* installed<IView>() { return g_view; }
template <>
IChips* installed<IChips>() { return g_chips; }
template <>
IRules* installed<IRules>() { return g_rules; }
template <>
ITexts* installed<ITexts>() { return g_texts; }
template <>
INet* installed<INet>() { return g_net; }
template <>
ISound* installed<ISound>() { return g_sound; }

double NoSound::random() { return gtool::cosmeticrandom().real(); }
uint64_t NoSound::now() { return sys::ticks(); }
void NoSound::message(const std::string& text) { sys::report(text); }
void NoSound::playevent(int code, int stack, int slot) {
  if (soundcontainer()) soundcontainer()->playevent(code, stack, slot);
}
bool NoSound::askyesno(const std::string&, const std::string& text) {
  sys::report("ACHTUNG! " + text);
  return true;
}
ISound& sound() {
  static NoSound none;
  return g_sound ? *g_sound : none;
}

int CoreSound::gameid() { return int(cg().gameid); }
int CoreSound::players() { return cg().players; }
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
  return g_net ? *g_net : none;
}

std::function<uint64_t()>& clocklink() { return g_clock; }

void resetoutside() {
  g_form = nullptr;
  g_options = nullptr;
  g_view = nullptr;
  g_chips = nullptr;
  g_rules = nullptr;
  g_texts = nullptr;
  g_net = nullptr;
  g_sound = nullptr;
  g_clock = nullptr;
}

}  // namespace central
