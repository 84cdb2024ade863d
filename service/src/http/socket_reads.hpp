#pragma once

#include <sys/types.h>

#include <cstddef>

namespace tessarine::service {

// The HTTP library reads its sockets with recv(), which this program
// provides: the sockets of the server's connections are read by a function
// of the server's, which counts their bytes and checks their framing before
// the library sees them; every other socket is read as the C library would.
using CheckedReceive = ssize_t (*)(void *connection, int fd, void *buffer, std::size_t length);

// Makes the table of watched sockets, once per process, and sets the
// function that reads them.
void watchSockets(CheckedReceive receive);
// Reads `fd` through the checked function, for `connection`, until it is
// unwatched. False when the descriptor is past the table: it is then read
// unchecked.
bool watchSocket(int fd, void *connection);
void unwatchSocket(int fd, void *connection);

// recv() itself, whatever the socket.
ssize_t receiveRaw(int fd, void *buffer, std::size_t length, int flags);

} // namespace tessarine::service
