#pragma once
// Whether the player can start a game: what the main menu and the self-play ask of a game's
// record (core/gamehooks.h).

namespace central {

// The player can start the game of id 0..17 (its menu button is enabled): its record is
// complete and brings computer players (a computer turn, card-AI objects or the random move);
// a variant's record names its base game, which must be playable, and enters the variant.
// False for any other id.
bool playable(int gameid);
// The program plays the game headless (the self-play, the tests): its record is complete and
// brings computer players, whether or not the window offers the game yet.
bool playsheadless(int gameid);

}  // namespace central
