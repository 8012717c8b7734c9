#pragma once
// The Go Fish block: the game's record in the game state's block region, reached through
// central::gameblock<TGofishBlock>(gs). The Go Fish rules fill it.
namespace central {

struct TGofishBlock {};

}  // namespace central
