#include "net/httpserver.h"

namespace HTTPServer {

namespace {

std::unique_ptr<THTTPServer> theserver;

}  // namespace

std::string THTTPServer::statename() const { return state_ == 0 ? "not connected" : "connected"; }

void THTTPServer::perframe() {
  if (!isactive()) return;
}

THTTPServer* httpserver() { return theserver.get(); }

THTTPServer& makehttpserver() {
  if (!theserver) theserver = std::make_unique<THTTPServer>(3);
  return *theserver;
}

void drophttpserver() { theserver.reset(); }

}  // namespace HTTPServer
