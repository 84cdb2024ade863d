#pragma once

#include "domain/vocabulary.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace tessarine::service {

// Why a request gets an error page instead of what it asked for. The routes
// and their guards name the situation; how it reads, in either language, is
// said here. The text is plain: the error page sets its typography.
enum class Problem
{
    NoHost,             // HTTP/1.1 without a Host field
    UnknownHost,        // a Host that is not one of ours
    MethodNotAllowed,   // neither GET, HEAD nor POST
    BodyTooLarge,       // with the largest body, in bytes
    TargetTooLong,      // with the longest target, in characters
    HeadersTooLarge,    // too many header fields, or too long
    InternalError,      // an answer that failed half-way
    TooManyConnections, // the server is at its connection limit
    RequestNotHandled,  // any other refusal of the server
    StorageFull,        // the database refuses to grow
    StorageUnavailable, // the database cannot be reached
    NotFound,           // no page at this address
    RateLimited,        // with the seconds to wait
    NoReadingForKey,    // a private link that opens nothing
    NoReadingForIdd,    // with the idd asked for
    NoReadingForBadIdd, // an idd no reading can be stored under
    FormNotAccepted,    // a POST to a page without a form
    FormRefused,        // a form not ours, already used or expired
    FormMalformed,      // a form whose fields cannot be read
    FormAlreadySent,    // a valid form sent a second time
};

// The explanation of an error page. BodyTooLarge, TargetTooLong and
// RateLimited take their number, NoReadingForIdd the idd asked for.
std::string problemText(Lang lang, Problem problem);
std::string problemText(Lang lang, Problem problem, std::uint64_t number);
std::string problemText(Lang lang, Problem problem, std::string_view idd);

} // namespace tessarine::service
