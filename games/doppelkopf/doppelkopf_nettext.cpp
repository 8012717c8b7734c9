// Doppelkopf's rule text of a network game: the options beyond the rows of the network dialog
// in 13 characters, each an int value or up to three flags (flag1 + 2 x flag2 + 4 x flag3).
#include <string>
#include <type_traits>
#include <vector>

#include "games/doppelkopf/doppelkopf.h"

namespace doppelkopf {

namespace {

// One entry of the rule text: an int value with its range, or two or three flags.
template <class Options, class Int, class Flag>
struct Entry {
  Int* value = nullptr;
  int32_t lo = 0, hi = 0;
  Flag* flags[3] = {};
  int flagcount() const { return flags[2] ? 3 : flags[1] ? 2 : 1; }
  int highest() const { return value ? hi : (1 << flagcount()) - 1; }
  int code() const {
    if (value) return *value & 0xFF;
    int c = 0;
    for (int i = 0; i < flagcount(); ++i) c |= (*flags[i] ? 1 : 0) << i;
    return c;
  }
};

template <class Options, class Int = std::conditional_t<std::is_const_v<Options>, const int32_t, int32_t>,
          class Flag = std::conditional_t<std::is_const_v<Options>, const uint8_t, uint8_t>>
std::vector<Entry<Options, Int, Flag>> entries(Options& o) {
  return {
      {&o.dealeroption, 1, 5, {}},
      {nullptr, 0, 0, {&o.fox, &o.doppelkopf, &o.karlchen}},
      {nullptr, 0, 0, {&o.foxlast, &o.karlchencaught, &o.dullecaught}},
      {&o.sololead, 1, 3, {}},
      {nullptr, 0, 0, {&o.bubendamencopy, &o.pflichtsolo}},
      {nullptr, 0, 0, {&o.fleischlos, &o.bubensolo, &o.damensolo}},
      {nullptr, 0, 0, {&o.bubendamensolo, &o.farbsolo}},
      {nullptr, 0, 0, {&o.schmeissen, &o.armut}},
      {&o.pflichtn, 0, 99, {}},
      {nullptr, 0, 0, {&o.seconddulle, &o.withoutnines, &o.announce[1]}},
      {nullptr, 0, 0, {&o.announce[2], &o.announce[3]}},
      {nullptr, 0, 0, {&o.announce[4], &o.announce[5]}},
      {&o.schweinerule, 1, 3, {}},
  };
}

}  // namespace

std::string rulestextof(const TRuleOptions& o) {
  std::string t;
  for (const auto& e : entries(o)) t += static_cast<char>(e.code());
  return t;
}

bool readrulestext(const std::string& text, TRuleOptions& out, std::string& why) {
  if (text.size() != rulestextlength) {
    why = "Doppelkopf-Regeltext mit " + std::to_string(text.size()) + " Zeichen";
    return false;
  }
  // Checked whole before anything is taken, so that a bad text leaves the options as they are.
  TRuleOptions o = out;
  const auto list = entries(o);
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& e = list[i];
    const int code = static_cast<unsigned char>(text[i]);
    if (code < e.lo || code > e.highest()) {
      why = "Doppelkopf-Regel " + std::to_string(i + 1) + " außerhalb ihrer Werte";
      return false;
    }
    if (e.value) *e.value = code;
    else
      for (int f = 0; f < e.flagcount(); ++f) *e.flags[f] = (code >> f) & 1;
  }
  out = o;
  return true;
}

}  // namespace doppelkopf
