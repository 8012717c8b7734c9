#include "core/missinglinks.h"

#include "core/outside.h"

namespace central {

std::vector<std::string> missinglinks() {
  // Each interface must be installed; its implementation answers every question (the
  // compiler sees to that).
  std::vector<std::string> out;
  if (!installed<IForm>()) out.push_back("central::IForm");
  if (!installed<IOptions>()) out.push_back("central::IOptions");
  if (!installed<IView>()) out.push_back("central::IView");
  if (!installed<IChips>()) out.push_back("central::IChips");
  if (!installed<IRules>()) out.push_back("central::IRules");
  if (!installed<ITexts>()) out.push_back("central::ITexts");
  if (!installed<INet>()) out.push_back("central::INet");
  if (!installed<ISound>()) out.push_back("central::ISound");
  return out;
}

}  // namespace central
