// Program entry of the Schafkopf edition.
#include "platform/sys/appshare.h"
#include "shell/entry.h"
#include "shell/netplay.h"
#include "shell/selfplay.h"
#include "shell/usage.h"

#include <cstdio>

#include <string>
#include <vector>

int main(int argc, char** argv) {
  appshare::edition = 6;  // this build is the Schafkopf edition from its first instruction
  // "--edition 18" (or the settings' "edition=18") starts the edition of all games; the
  // switch is taken out before the other switches are read.
  std::vector<std::string> args(argv + 1, argv + argc);
  if (usage::asked(args)) {
    std::fputs(usage::text().c_str(), stdout);
    return 0;
  }
  Unit1::startedition(args);
  args = Unit1::withoutedition(args);
  std::vector<char*> rest{argv[0]};
  for (std::string& a : args) rest.push_back(a.data());
  rest.push_back(nullptr);
  const int n = static_cast<int>(rest.size()) - 1;
  // "--selfplay" plays computer seats against each other with no window and ends.
  if (const int rc = selfplay::run(n, rest.data()); rc >= 0) return rc;
  // "--netplay host|join ADDRESS" runs the network object with no window and ends.
  if (const int rc = netplay::run(n, rest.data()); rc >= 0) return rc;
  return Unit1::programentry(n, rest.data());
}
