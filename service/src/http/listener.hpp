#pragma once

#include <functional>
#include <string>

namespace tessarine::service {

// A listening socket bound to the address and port (0 for any free one).
// Throws std::runtime_error when it cannot.
int bindListening(const std::string &address, int port);
// Readies a socket that is already listening, such as one systemd hands
// over. Throws std::runtime_error when it is not a listening TCP socket.
void readyHandedOver(int listening);
// The port a listening socket is bound to.
int portOf(int listening);

// Out of descriptors, the library would retry accept() at once, for ever,
// while the client waits: accepting on `listening` keeps a descriptor spare
// instead, through which waiting clients are told 503, and `log` hears of it
// at most every ten seconds.
void guardAccepting(int listening, std::function<void(const std::string &)> log);
void stopGuardingAccepting();

} // namespace tessarine::service
