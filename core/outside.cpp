#include "core/outside.h"

#include "core/central.h"
#include "core/gtool.h"
#include "core/gtool_cardnames.h"

namespace central {

namespace {

IForm* g_form = nullptr;
IView* g_view = nullptr;
IChips* g_chips = nullptr;
IRules* g_rules = nullptr;
ITexts* g_texts = nullptr;
std::function<uint64_t()> g_clock;

class CoreRules final : public IRules {
 public:
  void randommove(bool timeout) override { gtool::randommove(timeout); }
  void situationhelp() override { cg.situationhelp(); }
  bool tutorialgo() override { return true; }
  void tutorialnames() override {}
  void tutorialforce() override {}
  void createcardai() override {}
  void netselection(const typen::THand&) override {}
};

}  // namespace

std::string NoTexts::suitname(int suit) { return gtool::suitname(suit); }

IRules& corerules() {
  static CoreRules rules;
  return rules;
}

IForm& form() {
  static NoForm none;
  return g_form ? *g_form : none;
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
void install(IView* impl) { g_view = impl; }
void install(IChips* impl) { g_chips = impl; }
void install(IRules* impl) { g_rules = impl; }
void install(ITexts* impl) { g_texts = impl; }

template <>
IForm* installed<IForm>() { return g_form; }
template <>
IView* installed<IView>() { return g_view; }
template <>
IChips* installed<IChips>() { return g_chips; }
template <>
IRules* installed<IRules>() { return g_rules; }
template <>
ITexts* installed<ITexts>() { return g_texts; }

std::function<uint64_t()>& clocklink() { return g_clock; }

void resetoutside() {
  g_form = nullptr;
  g_view = nullptr;
  g_chips = nullptr;
  g_rules = nullptr;
  g_texts = nullptr;
  g_clock = nullptr;
}

}  // namespace central
