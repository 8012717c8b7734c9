#pragma once
// The dialogs of the application, numbered 1..count (entry 0 exists and is never used).
#include <cstdint>
#include <deque>

#include "framework/kvxdialog.h"
#include "platform/sys/errors.h"

namespace korvex {

struct TKVXDialogList {
  // A deque keeps every dialog at its place while new ones are appended.
  std::deque<TKVXDialog> items = std::deque<TKVXDialog>(1);
  int32_t count = 0;
  int32_t activedialog = 0;  // the dialog keyboard and text input go to

  TKVXDialog& at(int d) {
    sys::checkrange(d, 1, count, "dialog");
    return items[static_cast<size_t>(d)];
  }
  const TKVXDialog& at(int d) const {
    sys::checkrange(d, 1, count, "dialog");
    return items[static_cast<size_t>(d)];
  }
  bool valid(int d) const { return d >= 1 && d <= count; }
};

}  // namespace korvex
