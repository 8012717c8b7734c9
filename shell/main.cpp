// Program entry of the Schafkopf edition.
#include "platform/sys/appshare.h"
#include "shell/entry.h"
#include "shell/selfplay.h"

int main(int argc, char** argv) {
  appshare::edition = 6;  // this build is the Schafkopf edition from its first instruction
  // "--selfplay" plays computer seats against each other with no window and ends.
  if (const int rc = selfplay::run(argc, argv); rc >= 0) return rc;
  return Unit1::programentry(argc, argv);
}
