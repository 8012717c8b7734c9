#pragma once
// The headless network run: the program started with
//   --netplay host [ADDRESS] [--port P] [--name N] [--peers K] [--seconds S]
//   --netplay join ADDRESS [--port P] [--name N] [--peers K] [--seconds S]
// runs the network object without a window: it hosts (listening on ADDRESS, every address
// when none is given; "Port: P" is printed once it listens, with the port it got for port 0)
// or joins the host at ADDRESS. With --peers K it sends one chat line once it knows K players
// and ends when it has K chat lines (the host once its clients have gone as well); without,
// it ends after S seconds (30 when not given). At the end it prints the players it knows
// ("Spieler N: name") and the chat lines it got ("Chat: name: text").
// Exit code: 0 done, 1 the time ran out or the connection failed, 2 bad arguments.
#include <string>
#include <vector>

namespace netplay {

struct TOptions {
  bool host = false;
  std::string address;
  int port = 1234;
  std::string name;
  int peers = 0;
  int seconds = 30;
};

// Reads the arguments after "--netplay". False with `error` on a missing or bad value.
bool parse(const std::vector<std::string>& args, TOptions& out, std::string& error);

// The program's switch: -1 when the arguments do not ask for it, else the exit code.
int run(int argc, char** argv);

}  // namespace netplay
