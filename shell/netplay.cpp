// The headless network run: one network object, no window, polled every 10 ms.
#include "shell/netplay.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <thread>

#include "core/outside_net.h"
#include "net/netz.h"
#include "platform/sys/clock.h"
#include "platform/sys/text.h"

namespace netplay {

namespace {

constexpr int framems = 10;

bool number(const std::string& text, int lo, int hi, int& out) {
  const char* end = text.data() + text.size();
  const auto [at, err] = std::from_chars(text.data(), end, out);
  return err == std::errc() && at == end && !text.empty() && out >= lo && out <= hi;
}

// What the network object asks, answered without a window: boxes go to the error output.
class Links : public central::NoNet {
 public:
  int32_t frame = 0;
  std::string text(const std::string& key) override { return key; }
  void messagebox(const std::string& title, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", sys::cp1252_to_utf8(title).c_str(), sys::cp1252_to_utf8(text).c_str());
  }
  int32_t framecounter() override { return frame; }
};

// The players the object knows, one line each.
std::string peers(NetzInterface::TNetz& n) {
  std::string out;
  for (int p = 1; p <= 8; ++p)
    if (!n.slot(p).name.empty()) out += "Spieler " + std::to_string(p) + ": " + n.slot(p).name + "\n";
  return out;
}

int countpeers(NetzInterface::TNetz& n) {
  int k = 0;
  for (int p = 1; p <= 8; ++p) k += !n.slot(p).name.empty();
  return k;
}

bool anyclient(NetzInterface::TNetz& n) {
  for (int p = 1; p <= 8; ++p)
    if (n.slot(p).state == 1) return true;
  return false;
}

}  // namespace

bool parse(const std::vector<std::string>& args, TOptions& out, std::string& error) {
  out = TOptions{};
  size_t i = 0;
  if (i >= args.size() || (args[i] != "host" && args[i] != "join")) {
    error = "--netplay host [ADRESSE] oder --netplay join ADRESSE";
    return false;
  }
  out.host = args[i++] == "host";
  if (i < args.size() && args[i].rfind("--", 0) != 0) out.address = args[i++];
  if (!out.host && out.address.empty()) {
    error = "join braucht die Adresse des Spielleiters";
    return false;
  }
  for (; i < args.size(); i += 2) {
    const std::string& key = args[i];
    if (i + 1 >= args.size()) {
      error = key + " ohne Wert";
      return false;
    }
    const std::string& value = args[i + 1];
    bool ok = true;
    if (key == "--port") ok = number(value, out.host ? 0 : 1, 65535, out.port);
    else if (key == "--peers") ok = number(value, 0, 8, out.peers);
    else if (key == "--seconds") ok = number(value, 1, 86400, out.seconds);
    else if (key == "--name") out.name = sys::utf8_to_cp1252(value).substr(0, 18);
    else ok = false;
    if (!ok) {
      error = "unbekannter Schalter oder Wert: " + key + " " + value;
      return false;
    }
  }
  if (out.name.empty()) out.name = out.host ? "Spielleiter" : "Gast";
  return true;
}

int run(int argc, char** argv) {
  std::vector<std::string> args;
  bool asked = false;
  for (int i = 1; i < argc; ++i) {
    if (asked) args.emplace_back(argv[i]);
    asked = asked || std::string(argv[i]) == "--netplay";
  }
  if (!asked) return -1;
  TOptions o;
  std::string error;
  if (!parse(args, o, error)) {
    std::fprintf(stderr, "netplay: %s\n", sys::cp1252_to_utf8(error).c_str());
    return 2;
  }
  Links links;
  NetzInterface::TNetz net;
  net.setlinks(&links);
  net.gameidf = "schaf";
  net.port = o.port;
  net.bindaddress = o.address;
  if (o.host) {
    net.setownplayer(1, o.name);
    if (!net.starthost(1, false)) return 1;
    std::printf("Port: %d\n", net.boundport());
    std::fflush(stdout);
  } else {
    net.setownplayer(0, o.name);
    if (!net.connectclient(o.port, o.address, false)) return 1;
  }
  const uint64_t end = sys::ticks() + uint64_t(o.seconds) * 1000;
  bool chatted = false, done = false;
  std::string seen;
  uint64_t lingersince = 0;
  while (sys::ticks() < end && (net.hosting() || net.client())) {
    ++links.frame;
    net.perframe();
    if (o.peers > 0 && !chatted && countpeers(net) >= o.peers && (o.host || net.ownplayer() >= 1)) {
      chatted = true;
      net.sendchat("Hallo von " + o.name);
    }
    if (o.peers > 0 && !done && chatted && int(net.chatlines().size()) >= o.peers) {
      done = true;
      seen = peers(net);
      lingersince = sys::ticks();
    }
    // The host stays until its clients have gone (at most 10 s), so that nothing it relays
    // is cut off; a client leaves at once.
    if (done && (!o.host || !anyclient(net) || sys::ticks() - lingersince > 10000)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(framems));
  }
  if (seen.empty()) seen = peers(net);
  std::printf("%s", sys::cp1252_to_utf8(seen).c_str());
  for (const std::string& line : net.chatlines()) std::printf("Chat: %s\n", sys::cp1252_to_utf8(line).c_str());
  std::fflush(stdout);
  return o.peers == 0 || done ? 0 : 1;
}

}  // namespace netplay
