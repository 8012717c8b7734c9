// Help topics ("help/<topic>.txt" in the data folder), read as the help window reads them: a
// broken topic is logged and leaves the container empty. The first line of the input is a
// search word as the player types it into the help window (at most 28 characters), searched
// in the topic that the rest of the input holds.
#include <algorithm>
#include <string>

#include "core/helpcontainer.h"
#include "fuzz/fuzzsupport.h"
#include "platform/sys/files.h"

std::vector<fuzz::Seed> fuzz::seeds() { return datafiles("help", ".txt", 64u << 10); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = fuzz::bytes(data, size);
  const size_t eol = input.find('\n');
  const std::string word = eol == std::string::npos ? std::string() : input.substr(0, std::min<size_t>(eol, 28));
  fuzz::write(sys::data_folder() + "help/fuzz.txt", eol == std::string::npos ? input : input.substr(eol + 1));
  central::THelpContainer help;
  if (central::loadhelpsafely(help, "fuzz")) {
    help.search(word);
    for (int i = 1; i <= help.hits.count; ++i) (void)help.getchapter(help.chapters[help.hits.items[i].chapter].number);
  }
  return 0;
}
