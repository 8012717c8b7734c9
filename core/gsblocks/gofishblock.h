#pragma once
// The Go Fish block of the game state (gs.gofish); the Go Fish rules fill it.
namespace central {

struct TGofishBlock {};

}  // namespace central
