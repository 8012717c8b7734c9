#include "games/poker/poker.h"

#include "core/gamehooks.h"
#include "core/gtool.h"
#include "core/outside.h"
#include "core/world.h"
#include "games/poker/clusterer.h"
#include "games/poker/pokercounter.h"
#include "games/poker/pokerhand.h"
#include "games/poker/pokermatch.h"
#include "platform/sys/binio.h"
#include "platform/sys/files.h"
#include "platform/sys/log.h"

namespace poker {

void createchipobjects(const std::string& userfolder, const std::string& datafolder) {
  // The first start takes the case base the program ships (learnt by the build); from then
  // on the player's own file learns on, and is never replaced by the shipped one.
  const std::string brain = userfolder + "/brain.txt", shipped = datafolder + "brain.txt";
  if (!sys::file_exists(brain) && !sys::dir_exists(brain) && sys::file_exists(shipped) &&
      !sys::copy_file_atomic(shipped, brain))
    sys::report("ACHTUNG! brain.txt konnte nicht in den Benutzerordner kopiert werden");
  pokerki::clusterer = std::make_unique<pokerki::tClusterer>(brain, true);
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
  // A loaded match's currency decides the chips' look and the money texts from here on.
  if (central::cg().gameid == central::gidpoker) restoreoptions();
  central::view().layouttable(false);
  pokerchips::loadstacks(summary);
}

void setcardvalues() {
  // Rank codes 1..14: 7, 8, 9, jack, queen, king, 10, ace, 2, 3, 4, 5, 6, joker.
  static constexpr int32_t value[15] = {0, 14, 15, 16, 18, 19, 20, 17, 21, 9, 10, 11, 12, 13, 22};
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 14; ++rank) gtool::valuetab()[suit][rank] = value[rank];
}

void moneyslots(central::TGameHooks& h, bool blackjack) {
  h.moneytext = [](int32_t amount, int) { return pokerchips::moneytext(amount); };
  h.centmode = [blackjack] {
    const pokerchips::TChipOptions& o = pokerchips::chipoptions();
    return (blackjack ? o.blackjackcurrency : o.pokercurrency) == 1;
  };
}

}  // namespace poker
