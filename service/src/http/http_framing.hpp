#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tessarine::service {

// Follows the bytes of one connection as they arrive and tells where a
// request stops being one that every reader of HTTP/1.1 (RFC 9112) would
// frame the same way. The HTTP library is lenient where a proxy in front
// may not be: it takes both Content-Length and Transfer-Encoding, a second
// Content-Length, folded or broken lines; a proxy and this server could
// then disagree on where a request ends, and the rest would be answered as
// a request the proxy never saw. So the bytes are checked before the
// library reads them, and at the first doubt the connection is refused.
//
// The checker reads request heads, the body's length and chunk framing, and
// trailers; it keeps a few bytes of state, never a request.
class FramingChecker
{
public:
    struct Verdict
    {
        std::size_t accepted = 0; // bytes before the fault, or all of them
        std::size_t whole = 0;    // bytes of the requests ended before the fault
        int status = 0;           // 0: no fault; else 400 or 501
        const char *reason = "";  // for the log
    };

    Verdict feed(const char *data, std::size_t size);

    // Requests read in full so far.
    std::uint64_t requests() const { return requests_; }

private:
    enum State : std::uint8_t
    {
        RequestLine,
        FieldLine, // at the start of a header (or trailer) line
        FieldName,
        FieldValue,
        LineEnd, // a CR was seen; only LF may follow
        BodyBytes,
        ChunkSize,
        ChunkExtension,
        ChunkData,
        ChunkDataEnd,
    };
    enum Field : std::uint8_t
    {
        Other,
        ContentLength,
        TransferEncoding,
        Host,
    };

    static bool endsWithLine(State state);
    bool endOfLine(Verdict &v);
    bool endOfField(Verdict &v);
    bool endOfHead(Verdict &v);
    bool endOfRequestLine(Verdict &v);
    void nextRequest();
    void reset();

    std::uint64_t requests_ = 0;
    bool ended_ = false; // a request ended at the byte just read
    State state_ = RequestLine;
    State afterLine_ = RequestLine; // the line a CR ends
    bool inTrailer_ = false;
    bool chunked_ = false;
    bool http10_ = false;
    bool lengthSeen_ = false;
    std::uint8_t spaces_ = 0; // in the request line
    bool lastWasSpace_ = false;
    std::uint8_t hosts_ = 0;
    Field field_ = Other;
    std::size_t lineBytes_ = 0;
    std::uint64_t length_ = 0;    // of the body, from Content-Length
    std::uint64_t remaining_ = 0; // of the body or the chunk
    unsigned digits_ = 0;
    std::string name_;  // of the field, as far as it matters
    std::string value_; // of a field that frames the message
    std::string version_;
    std::string codings_; // Transfer-Encoding, all lines together
};

} // namespace tessarine::service
