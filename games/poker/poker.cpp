#include "games/poker/poker.h"

#include "core/outside.h"
#include "games/poker/clusterer.h"
#include "games/poker/pokercounter.h"
#include "platform/sys/binio.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"

namespace poker {

void createchipobjects(const std::string& userfolder, const std::string& datafolder) {
  pokerki::clusterer = std::make_unique<pokerki::tClusterer>(userfolder + "/brain.txt", true);
  const std::string pfp = userfolder + "/pfp.txt";
  if (!sys::file_exists(pfp) && !sys::copy_file_atomic(datafolder + "pfp.txt", pfp))
    sys::report("ACHTUNG! pfp.txt konnte nicht in den Benutzerordner kopiert werden");
  if (!pokerchips::loadpfp(userfolder))
    sys::report("ACHTUNG! \"" + pfp + "\" ist nicht lesbar oder zu kurz; Vorflop-Tabelle leer");
  pokercounter = std::make_unique<TPokerCounter>();
  pokerchips::animation.reset();
}

void freechipobjects() {
  pokerki::clusterer.reset();
  pokercounter.reset();
}

void savechiptail(sys::ByteWriter& w, size_t off) {
  pokerchips::tChipSummaries summary;
  pokerchips::savestacks(summary);
  pokerchips::writesummary(w, off, summary);
}

void restorestacks(const pokerchips::tChipSummaries& summary) {
  central::view().layouttable(false);
  pokerchips::loadstacks(summary);
}

}  // namespace poker
