#pragma once
// The text-table targets: the bytes become the player's copy of a table in the user folder,
// which the program reads with both language columns.
#include <memory>
#include <string>

#include "framework/korvex.h"
#include "framework/kvxfiles.h"
#include "fuzz/fuzzsupport.h"
#include "platform/sys/files.h"
#include "platform/sys/appshare.h"

namespace fuzz {

inline korvex::TKVXApplication& app() {
  static auto a = std::make_unique<korvex::TKVXApplication>();
  return *a;
}

inline void usertable(const std::string& name, const uint8_t* data, size_t size) {
  const std::string folder = appshare::getappdatafolder();
  write(folder + "/" + name, bytes(data, size));
}

}  // namespace fuzz
