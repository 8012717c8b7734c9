// Program entry of the Schafkopf edition.
#include "platform/sys/appshare.h"
#include "shell/entry.h"

int main(int argc, char** argv) {
  appshare::edition = 6;  // this build is the Schafkopf edition from its first instruction
  return Unit1::programentry(argc, argv);
}
