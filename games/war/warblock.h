#pragma once
// The War block: the game's record in the game state's block region, reached through
// central::gameblock<TWarBlock>(gs). The War rules fill it.
namespace central {

struct TWarBlock {};

}  // namespace central
