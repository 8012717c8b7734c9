#pragma once
// The HTTP GET of a lobby request, through libcurl, on the request's thread. Only http and
// https are spoken, redirects are not followed, the body is size-limited and the transfer
// ends within its time-outs or when it is cancelled.
#include <atomic>
#include <cstddef>
#include <string>

namespace HTTPServer {

struct THttpLimits {
  long connecttimeoutms = 10050;  // connecting
  long readtimeoutms = 10050;     // no byte for this long ends the transfer
  long totaltimeoutms = 60000;    // the whole transfer
  size_t maxbody = 256 * 1024;    // a longer body fails the request
};

// GETs `url`; true with `body` when the server answered 200 within the limits. `error` tells
// why not. `cancel`, when set, ends the transfer at its next progress call.
bool httpget(const std::string& url, const THttpLimits& limits, const std::atomic<bool>* cancel, std::string& body,
             std::string& error);

}  // namespace HTTPServer
