#pragma once
// The lobby client THTTPServer: one for the whole run, made by the main form's application
// hook with three request channels. It finds internet games on the lobby servers; until the
// player opens the internet dialog it is idle: not active, and its per-frame step does
// nothing. The lobby requests and states are added by the lobby code.
#include <cstdint>
#include <memory>
#include <string>

namespace HTTPServer {

class THTTPServer {
 public:
  explicit THTTPServer(int channels) : channels_(channels) {}

  int channels() const { return channels_; }
  // A lobby connection is open (the internet dialog is in use).
  bool isactive() const { return state_ != 0; }
  // The lobby state (0 not connected) and its name for the diagnostics overlay.
  int32_t state() const { return state_; }
  std::string statename() const;
  // The lobby's step, every frame: nothing while no lobby connection is open.
  void perframe();

 private:
  int channels_;
  int32_t state_ = 0;
};

// The one lobby client (null until made). `makehttpserver` again leaves the one there.
THTTPServer* httpserver();
THTTPServer& makehttpserver();
void drophttpserver();

}  // namespace HTTPServer
