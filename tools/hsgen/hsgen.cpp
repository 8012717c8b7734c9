// Writes the default highscore file: every table of every game at its reset values.
//   hsgen <output file> <text of an empty entry, UTF-8>
#include <cstdio>
#include <string>

#include "core/hsfile.h"
#include "platform/sys/files.h"
#include "platform/sys/text.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: hsgen <hs.dat> <empty-entry text>\n");
    return 2;
  }
  static central::THighscores hs;
  central::resetallhighscores(hs, sys::utf8_to_cp1252(argv[2]));
  const std::string out = argv[1];
  const size_t slash = out.find_last_of('/');
  if (slash != std::string::npos) sys::make_dirs(out.substr(0, slash));
  if (!sys::write_file_atomic(out, central::encodehighscores(hs))) {
    std::fprintf(stderr, "hsgen: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
