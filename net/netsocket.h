#pragma once
// The TCP sockets of a network game: POSIX, non-blocking, polled by the network object once a
// frame. A socket is its file descriptor; -1 is none. Nothing here keeps state of its own.
#include <netinet/in.h>

#include <cstdint>
#include <string>
#include <vector>

namespace netsocket {

// What a read found.
enum class TReadState { data, nothing, closed, failed };

// A listening socket on `address` ("" every interface) and `port` (0: the system picks one);
// `boundport` gets the port it listens on. -1 and `error` on failure.
int listenon(const std::string& address, int port, int& boundport, std::string& error);
// A waiting connection of a listening socket, non-blocking; -1 when none waits.
int acceptone(int listener);
// Starts a connection to `host`:`port` ("localhost" when empty); the socket connects in the
// background (see connectstate). -1 and `error` when it cannot even start.
int connectto(const std::string& host, int port, std::string& error);
// A starting connection: 0 still connecting, 1 connected, or minus the failure's errno.
int connectstate(int fd);
// Reads what waits, at most `capacity` bytes, into `buf`; `got` the count.
TReadState readsome(int fd, char* buf, size_t capacity, size_t& got);
// Writes all of `data`, continuing partial writes, waiting for room with poll() at most
// `timeoutms` in all. False (with `error`) on a time-out or a failure.
bool writeall(int fd, const std::string& data, int timeoutms, std::string& error);
// The socket's own address as text ("127.0.0.1"); empty when unknown.
std::string localaddress(int fd);
// The address of the socket's other end as text; empty when unknown.
std::string peeraddress(int fd);
// The machine's own IPv4 addresses of the interfaces that are up, read from the system (no
// traffic): the loopback address last, so that the first one is the one others can reach.
std::vector<std::string> localaddresses();
// The first IPv4 address of a name or a dotted address; false when it has none.
bool resolveipv4(const std::string& host, in_addr& out);
// The machine's host name; empty when unknown.
std::string hostname();
// Closes a socket (nothing for -1).
void closesocket(int fd);

}  // namespace netsocket
