// Help topics ("help/<topic>.txt" in the data folder), read as the help window reads them: a
// broken topic is logged and leaves the container empty.
#include "core/helpcontainer.h"
#include "fuzz/fuzzsupport.h"
#include "platform/sys/files.h"

std::vector<fuzz::Seed> fuzz::seeds() { return datafiles("help", ".txt", 64u << 10); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::write(sys::data_folder() + "help/fuzz.txt", fuzz::bytes(data, size));
  central::THelpContainer help;
  central::loadhelpsafely(help, "fuzz");
  return 0;
}
