// The end of a Schafkopf game: where the scoring takes over from the trick play.
#include "games/schafkopf/schafkopf.h"

namespace schafkopf {

// The scoring itself (who won, the game's value, the result texts, the hand-over to the
// game object) is not written yet: until it is, a game stops here, idle after its last
// trick.
void scoregame() {}

}  // namespace schafkopf
