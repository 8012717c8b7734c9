// Type 4 of glu::amove (amtAnlegen): laying the selection off onto a meld of the table. It
// works with the meld table, which brings the body of this move with it.
#include <string>

#include "core/glu.h"
#include "core/gtool.h"

namespace glu {

void anlegen(int s, int /*i*/, int t, int j, int /*n*/) {
  gtool::warn("ACHTUNG! glu.amove: amtAnlegen(" + std::to_string(s) + "->" + std::to_string(t) + "." +
              std::to_string(j) + ") ist ohne Meldetabelle nicht ausführbar");
}

}  // namespace glu
