// Schafkopf voice comments of the computer seats on tricks, doublings and poor hands, and
// the spoken call of the ace.
#include "core/netport.h"
#include "core/soundcontainer.h"
#include "core/speechlink.h"
#include "platform/sys/files.h"
#include "games/schafkopf/schafkopf.h"
#include "games/schafkopf/schafkopf_table.h"

namespace schafkopf {

namespace {

struct TRemark {
  int low, high, rating;  // emotion range and the chance (0..100) to say it
};

// What a seat may say about a trick of `points` points: the winner cheers, an opponent
// grumbles; below 30 points nobody remarks.
TRemark trickremark(int kind, int points) {
  const bool winner = kind == 1;
  if (points >= 40) return winner ? TRemark{2, 3, 95} : TRemark{-3, -2, 95};
  if (points >= 36) return winner ? TRemark{2, 3, 90} : TRemark{-3, -2, 90};
  if (points >= 33) return winner ? TRemark{2, 3, 80} : TRemark{-2, -1, 80};
  if (points >= 30) return winner ? TRemark{1, 2, 60} : TRemark{-2, -1, 60};
  return TRemark{0, 0, 0};
}

int doublingrating(int value) {
  if (value >= 4) return 95;
  if (value == 3) return 90;
  if (value == 2) return 80;
  return 60;
}

// A human at another program speaks for himself.
bool remotehuman(int seat) { return central::isnetgame() && central::cg().seat[seat].kind == 2; }

// The ways of calling the ace: the phrase file that must exist, and the spoken key made of
// it and the suit's name (its parts split at "-").
struct TCall {
  double below;  // chosen while the draw lies below this
  const char* phrase;
  const char* keyfirst;  // the key's part before the suit's name
  const char* keyafter;  // the key's part after it
};

constexpr TCall calls[] = {
    {0.18, "ich_rufe_", "ich_rufe-", ""},
    {0.36, "die_sau_ist_", "die_sau_ist-", ""},
    {0.44, "rufspiel_", "rufspiel-", ""},
    {0.62, "_sau", "", "-sau"},
    {0.8, "_ass", "", "-ass"},
};

}  // namespace

void callvoice(std::string& key, const std::string& voicefile, const std::string& suit) {
  const double r = speech::random01();
  for (const TCall& call : calls) {
    if (r >= call.below) continue;
    const size_t slash = voicefile.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : voicefile.substr(0, slash + 1);
    if (sys::file_exists(folder + call.phrase + ".wav")) key = call.keyfirst + suit + call.keyafter;
    return;
  }
  // From 0.8 on the contract's name is spoken as it is.
}

void poorhandcomment(int seat) {
  if (seat < 1 || seat > table::players() || !central::soundcontainer() || remotehuman(seat)) return;
  central::soundcontainer()->comment(seat, 4, 17, 0, 40);
}

void comment(int kind, int seat, int value) {
  if (seat < 1 || seat > table::players() || !central::soundcontainer() || remotehuman(seat)) return;
  central::TSoundContainer& sound = *central::soundcontainer();
  switch (kind) {
    case 1:
    case 2: {
      const TRemark r = trickremark(kind, value);
      if (r.rating > 0) sound.comment(seat, 0, r.low, r.high, r.rating);
      break;
    }
    case 5: sound.comment(seat, 2, 1, 0, doublingrating(value)); break;
    case 6: sound.comment(seat, 2, 2, 0, doublingrating(value)); break;
    default: break;
  }
}

}  // namespace schafkopf
