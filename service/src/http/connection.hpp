#pragma once

#include "http/http_framing.hpp"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace tessarine::service {

class FramingGuard;

// What a connection is waiting for, each with its own deadline. The time
// allowed is the same for every connection in a phase, so each phase's
// connections, queued in the order they entered it, are also in the order
// of their deadlines: the reaper looks only at the front.
enum class Phase
{
    FirstHead, // the first request head
    NextHead,  // a kept-alive connection's next head, after its pause
    Body,      // head read, reading its body
    OverLimit, // past a cap, waiting to be told 503
    Busy,      // a handler runs, the answer waits on storage or is sent
};
constexpr std::size_t kPhaseCount = 5;

// One client connection, from the moment the library announces it until it
// closes it. The library's socket slot owns it (see http_server.cpp); the
// caps' queues only point at it.
struct Connection
{
    FramingGuard *framingGuard = nullptr; // its server's
    // Touched only while the connection is in a phase list, under the caps'
    // lock: the library closes the socket only after it has said so.
    int socket = -1;
    bool watched = false; // its slot in the table of watched sockets is its own
    std::string peer;
    std::string capKey; // the peer, or its /64: what the per-client cap counts
    bool trusted = false;
    bool overLimit = false;
    bool counted = false; // holds a place under the caps
    bool cutOff = false;  // closed by the server, on its way out
    Phase phase = Phase::FirstHead;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    std::chrono::steady_clock::time_point phaseStart;
    // Bytes read from the socket: counted on the connection's thread, read
    // by the reaper.
    std::atomic<std::uint64_t> received{0};
    std::uint64_t receivedAtPhaseStart = 0;
    std::list<Connection *>::iterator place;               // in its phase's queue
    std::size_t peerIndex = 0;                             // in its peer's `counted` list
    const std::vector<Connection *> *peerPlaces = nullptr; // that list
    // Only on the connection's own thread, in recv().
    FramingChecker framing;
    int framingFault = 0; // the status to refuse with once the requests before are answered
    bool framingRefused = false;
    std::uint64_t answered = 0; // requests the library is done with
};

} // namespace tessarine::service
