#pragma once
// The rules of a network game as they travel between the programs: the option rows a game
// offers in the network dialog and the record the rule text is read into. The network side
// writes and reads the texts; each game turns the record into its own option block.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace central {

// One option row of the network dialog: its title, its values (at most 9, so that the chosen
// index is one digit of the rule text) and the index it starts at when the dialog is built
// from scratch.
struct TNetOptionRow {
  std::string title;
  std::vector<std::string> values;
  int32_t initial = 1;
};

// The rule rows 1..9, the seat layout and the game name of an offered or running game.
struct tUniRegelStruktur {
  int32_t timelimit = 0;    // rule 2
  int32_t maxplayers = 0;   // the number in front of rule 1's value ("4 Spieler")
  int32_t matchlength = 1;  // the number in front of rule 3's value; 1 when rule 3 is 0
  std::array<int32_t, 10> rules{};  // rules 1..9 (index 0 unused)
  int32_t computers = 0;    // slots of kind computer
  int32_t humans = 0;       // slots held by the host or a connected client
  int32_t openseats = 0;    // open slots
  std::string hostname;     // the offering player's name (the local-network scan sets it)
  std::string gamename;     // at most 32 characters
};

}  // namespace central
