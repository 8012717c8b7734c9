#pragma once
// Our lobby and relay server: an HTTP lobby answering every lobby command with its check id,
// and a relay server taking the commands as records on its port + 1 and carrying the records
// of internet games on its port. A club runs it on its network, a community on a public
// server (docs/lobbyserver.md). It listens on loopback unless told otherwise. Its addresses,
// ports, server list, rooms and limits come from a settings file of "key=value" lines in
// UTF-8 (--config=FILE) or from switches ("--key=value"); every text of them goes out in the
// wire's code page, cp1252. The tests of a hostile lobby also give it misbehaviours.
//
// It holds an open network: a request must be complete within its time, a game connection
// must ask to join at once and then keep talking, answers and relayed records that nobody
// takes up close their connection, connections are capped per address and in all, requests
// and backlogs have their sizes, rooms and games are only those it knows. Whatever it turns
// away it writes to its log.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace lobbyserver {

// How the server misbehaves, for the tests of a hostile lobby.
enum class TMisbehave { none, wrongid, oversized, endless, slow, garbage, redirect };

struct TRoom {
  std::string id, name, description, shorttext;  // the id a whole number from 1
};
struct TGameOffer {
  std::string room, address, description;
  std::string owner;  // the address that offered it (empty for the settings' offers)
};

// What one peer may take of the server. Times in ms.
struct TLimits {
  int maxconnections = 512;  // connections in all
  int maxperaddress = 32;    // connections from one address
  int requestms = 5000;      // a lobby request (an HTTP head, a command record) is complete within this
  int joinms = 10000;        // a game connection asks to join within this
  int idlems = 60000;        // a game connection silent this long is closed (a program speaks every 5 s)
  int sendms = 20000;        // bytes waiting for a peer that takes none of them this long close it
  int maxrequest = 4096;     // bytes of an HTTP request head
  int maxbacklog = 262144;   // bytes waiting to be sent to one connection
  int maxgames = 200;        // relay games at once
  int maxoffers = 200;       // offers a room lists (the program reads at most 201 records)
};

struct TSettings {
  std::string address = "127.0.0.1";
  int httpport = 0, relayport = 0;  // 0: the system picks (the relay takes two in a row)
  std::string portfile;             // where the ports are written once listening
  std::string logfile;              // where refusals are written (empty: the error output)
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
  TLimits limits;
  TMisbehave misbehave = TMisbehave::none;
  int delayms = 0;                  // every lobby answer waits this long first
};

// Reads one "key=value" setting, its text in UTF-8; false with `error` for an unknown key or
// a bad value.
bool takesetting(TSettings& s, const std::string& line, std::string& error);
// Reads a file of settings (blank lines and lines beginning with "#" skipped); the error
// names the line.
bool takesettingsfile(TSettings& s, const std::string& path, std::string& error);

// True when `id` is a room of the room list.
bool isroom(const TSettings& s, const std::string& id);

// One lobby command as the HTTP lobby and the relay's command port both answer it.
struct TCommand {
  int8_t code = 0;          // the command code of the action word
  std::string param1, idf, name, peer;
  std::string target;       // an HTTP request's target
};
struct TAnswer {
  int32_t checkid = 0;
  std::string text;         // without the check id: list records end with "#"
  bool known = false;       // an unknown or refused command: `refusal` says why
  std::string refusal;
};
// The answer to a command; CREATE and CLOSE change the game offers.
TAnswer answer(TSettings& s, const TCommand& c);

// What a reader made of the bytes a connection sent so far.
enum class TRead { incomplete, bad, ok };
// An HTTP lobby request: a GET whose query holds at most six pairs, its head within
// `maxhead` bytes. `why` names what was wrong with a bad one.
TRead readhttprequest(const std::string& in, size_t maxhead, TCommand& cmd, std::string& why);
// A command record of the relay's command port (kind 10): the payload is the game identifier
// followed by the command's parameter, the tag the player's name.
TRead readcommandrecord(const std::string& in, TCommand& cmd, std::string& why);

// Runs the server until it is killed; false with `error` when it cannot listen.
bool serve(TSettings& s, std::string& error);

}  // namespace lobbyserver
