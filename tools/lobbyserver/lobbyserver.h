#pragma once
// Our own test lobby and relay server (built with the project, not shipped): an HTTP lobby
// answering every lobby command with its check id, and a relay server taking the commands as
// records on its port + 1 and carrying the records of internet games on its port. It listens
// on loopback unless told otherwise. Its lists, notices, bans and misbehaviours come from
// switches ("--key=value") or a file of "key=value" lines (--config=FILE).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace lobbyserver {

// How the server misbehaves, for the tests of a hostile lobby.
enum class TMisbehave { none, wrongid, oversized, endless, slow, garbage, redirect };

struct TRoom {
  std::string id, name, description, shorttext;
};
struct TGameOffer {
  std::string room, address, description;
};

struct TSettings {
  std::string address = "127.0.0.1";
  int httpport = 0, relayport = 0;  // 0: the system picks (the relay takes two in a row)
  std::string portfile;             // where the ports are written once listening
  std::vector<std::string> servers; // server-list entries "address|type|interval|port|name|"
  bool plainlist = false;           // the server list as a plain text file, one entry a line
  std::string options;              // option codes added to every server name ("/" + codes)
  std::vector<TRoom> rooms;
  std::vector<TGameOffer> games;
  std::string state = "OK";         // the GET_STATE answer
  std::vector<std::string> banned;  // player names answered "BANNED" (relay commands carry names)
  std::string notice;               // the GET_STATE2 answer
  std::string ownip;                // the GET_IP answer (empty: the peer's address)
  std::string gamenotice;           // a notice the relay sends each program joining a game
  std::string pace;                 // "S,T,D": the pace the relay sets for each program joining
  TMisbehave misbehave = TMisbehave::none;
  int delayms = 0;                  // every lobby answer waits this long first
};

// Reads one "key=value" setting; false with `error` for an unknown key or a bad value.
bool takesetting(TSettings& s, const std::string& line, std::string& error);
// Reads a file of settings (blank lines and lines beginning with "#" skipped).
bool takesettingsfile(TSettings& s, const std::string& path, std::string& error);

// One lobby command as the HTTP lobby and the relay's command port both answer it.
struct TCommand {
  int8_t code = 0;          // the command code of the action word
  std::string param1, idf, name, peer;
};
struct TAnswer {
  int32_t checkid = 0;
  std::string text;         // without the check id: list records end with "#"
  bool known = false;       // an unknown command is refused
};
// The answer to a command; CREATE and CLOSE change the game offers.
TAnswer answer(TSettings& s, const TCommand& c);

// Runs the server until it is killed; false with `error` when it cannot listen.
bool serve(TSettings& s, std::string& error);

}  // namespace lobbyserver
