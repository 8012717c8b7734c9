// The lobby's HTTP GET through libcurl's easy interface.
#include "net/lobbyhttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace HTTPServer {

namespace {

// Fetches one URL with a blocking libcurl transfer and gives back either the whole body or an
// error text. The record below lives on httpget's stack and links that call to its two callbacks:
// takebody appends to the caller's string, progress reads the cancel flag. Both run inside
// curl_easy_perform, so the record outlives their use of it.
struct Transfer {
  std::string* body;
  size_t maxbody;
  bool oversized = false;
  const std::atomic<bool>* cancel;
};

size_t takebody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // Tested before the append, so the body stays within maxbody: with 262144 allowed and 262000
  // held, a piece of 144 bytes fits and one of 145 is refused.
  if (t->body->size() + n > t->maxbody) {
    t->oversized = true;
    return 0;  // ends the transfer with a write error
  }
  t->body->append(data, n);
  return n;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* t = static_cast<Transfer*>(user);
  return t->cancel && t->cancel->load() ? 1 : 0;
}

// Blanks, control characters and 8-bit characters of a URL (a player's name in a query)
// percent-encoded; the rest as it is.
std::string escaped(const std::string& url) {
  static const char hex[] = "0123456789ABCDEF";
  std::string t;
  for (const char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    // A blank becomes "%20" and byte 0xE4 "%E4"; "%" passes unchanged, so sequences already
    // encoded are not encoded twice.
    if (c <= 0x20 || c >= 0x7F)
      t += {'%', hex[c >> 4], hex[c & 15]};
    else
      t += ch;
  }
  return t;
}

void globalinit() {
  static std::once_flag once;
  // Requests run on threads of their own; call_once keeps two first requests from initialising
  // libcurl together.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

bool httpget(const std::string& url, const THttpLimits& limits, const std::atomic<bool>* cancel, std::string& body,
             std::string& error) {
  globalinit();
  body.clear();
  CURL* curl = curl_easy_init();
  if (!curl) {
    error = "curl_easy_init";
    return false;
  }
  Transfer t{&body, limits.maxbody, false, cancel};
  const std::string target = escaped(url);
  curl_easy_setopt(curl, CURLOPT_URL, target.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connecttimeoutms);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totaltimeoutms);
  // A server that sends less than one byte a second for the read time-out is given up.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // libcurl counts whole seconds here: 10050 ms gives 10. Below 1000 ms the division gives 0,
  // which would switch the check off, hence the minimum of 1.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, std::max(1L, limits.readtimeoutms / 1000));
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxbody));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, takebody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
  // The progress callback is off by default; without this line the cancel flag would not be read.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  const CURLcode rc = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  // Tested first, because takebody's refusal also arrives as a write error in rc.
  if (t.oversized || rc == CURLE_FILESIZE_EXCEEDED) {
    error = "Antwort zu lang";
  } else if (rc != CURLE_OK) {
    error = curl_easy_strerror(rc);
  } else if (status != 200) {
    error = "HTTP " + std::to_string(status);
  } else {
    return true;
  }
  body.clear();
  return false;
}

}  // namespace HTTPServer
