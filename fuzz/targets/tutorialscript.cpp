// The tutorial's scripts ("help/<game>t.txt" in the data folder): read as the tutorial reads
// them; a script that is read stays within the step table, and its labels, card codes and
// substituted texts are asked of every step.
#include "core/tutorialscript.h"
#include "fuzz/fuzzsupport.h"

std::vector<fuzz::Seed> fuzz::seeds() { return datafiles("help", "t.txt", 256u << 10); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tutorial::TScript script;
  std::string error;
  if (!tutorial::readscript(fuzz::bytes(data, size), script, error)) {
    if (error.empty() || script.count() != 0) __builtin_trap();
    return 0;
  }
  if (script.count() > tutorial::kMaxSteps) __builtin_trap();
  for (const char* label : tutorial::kLabels) (void)tutorial::labeltext(script, label);
  if (tutorial::chaptercount(script) < 1 || tutorial::chaptercount(script) > 5) __builtin_trap();
  tutorial::TSubstitution sub;
  sub.name = [](int seat) { return std::to_string(seat); };
  sub.pronoun = [](int, char which) { return std::string(1, which); };
  std::vector<tutorial::TCardCode> cards;
  for (const tutorial::TTutAbschnitt& s : script.steps) {
    if (s.kind > 9 || s.a == 0 || s.b == 0 || s.a > 9 || s.b > 9) __builtin_trap();
    sub.a = s.a;
    (void)tutorial::substitute(s.text, sub);
    (void)tutorial::cardcodes(s.text, cards);
  }
  return 0;
}
