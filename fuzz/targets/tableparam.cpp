// The table folder's "param.txt": any bytes are read to the end without a fault, and every
// value read is a number of at most two digits.
#include "fuzz/fuzzsupport.h"
#include "tableview/tableparam.h"

std::vector<fuzz::Seed> fuzz::seeds() {
  std::vector<fuzz::Seed> out = fuzz::datafiles("bilder", "param.txt");
  out.insert(out.end(), {{"param.txt",
           "rund=05\r\nreflection=18\r\ntbreite=02\r\nthoehe=03\r\nkbreite=12\r\nbbreite=04\r\nbhoehe=06\r\n"
           "blight=07\r\nwbreite=08\r\nwhoehe=09\r\nwlight=10\r\ngray=11\r\ntransparenz=13\r\nref_weg=30\r\n"},
          {"short.txt", "rund=5\ngray=x"}});
  return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TEnvParam e;
  e.rund = e.reflection = e.gray = e.ref_weg = -1;
  std::string problems;
  glu::readparam(fuzz::bytes(data, size), e, problems);
  for (int32_t v : {e.rund, e.reflection, e.gray, e.ref_weg})
    if (v < -1 || v > 99) __builtin_trap();
  if (!e.paramloaded) __builtin_trap();
  return 0;
}
