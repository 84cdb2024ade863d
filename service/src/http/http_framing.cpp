/*
 * Checks request framing byte by byte as a state machine that resumes across calls, so a request
 * may span many reads. feed walks each byte through states for the request line, header names and
 * values, body bytes and chunk framing. A CR or LF that ends a line goes to endOfLine, which
 * dispatches on afterLine_ to endOfRequestLine, endOfHead or endOfField, or moves between chunk
 * states. endOfHead picks the body's framing from what endOfField kept of Content-Length and
 * Transfer-Encoding, and nextRequest counts a finished request and clears its state. A fault
 * returns at once with where it stopped and how many bytes of whole requests came before it.
 */
#include "http/http_framing.hpp"

#include "base/text.hpp"

#include <algorithm>

namespace tessarine::service {

namespace {

// The bytes of a token (RFC 9110 5.6.2): header names, transfer codings.
bool isTokenByte(unsigned char c)
{
    if (c >= '0' && c <= '9') {
        return true;
    }
    // Setting bit 0x20 folds ASCII upper case to lower, so 'Q' (0x51) becomes 'q' (0x71); no other
    // byte lands in 'a'..'z' this way.
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') {
        return true;
    }
    switch (c) {
    case '!':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\'':
    case '*':
    case '+':
    case '-':
    case '.':
    case '^':
    case '_':
    case '`':
    case '|':
    case '~':
        return true;
    default:
        return false;
    }
}

// A field value's bytes: visible ASCII, space, tab and obs-text; never a
// control byte, a NUL or a lone CR.
bool isValueByte(unsigned char c)
{
    return c == '\t' || (c >= 0x20 && c != 0x7f);
}

// Gives -1 for any byte that is not a hex digit, which ChunkSize takes as the end of the digits;
// 'B' folds to 'b' and gives 11.
int hexValue(unsigned char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c |= 0x20;
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Field names are compared without case; only a few matter here, so only
// that many bytes of a name are kept.
constexpr std::size_t kNameKept = 20;
// Bytes kept of a framing field's value: a longer one is not a length, nor
// a list of codings this server knows.
constexpr std::size_t kValueKept = 256;
// The longest chunk extension taken. The library keeps the whole line in
// the connection's memory, and one that does not fit there was answered
// with a bare 500 of its own.
constexpr std::size_t kMaxChunkExtension = 4096;
// 15 hex digits: a chunk size past 2^60 is no size anyone sends.
constexpr unsigned kMaxChunkDigits = 15;

} // namespace

// In these states a CR or LF ends the line being read; in the others it is
// a fault or a byte of a body.
bool FramingChecker::endsWithLine(State state)
{
    // FieldName is excluded so a line without a colon faults there, LineEnd takes the LF itself,
    // and in the two body states CR and LF are plain data.
    return state != FieldName && state != LineEnd && state != BodyBytes && state != ChunkData;
}

void FramingChecker::nextRequest()
{
    // ended_ tells feed that the next byte starts a new request, so `whole` moves up to it.
    ++requests_;
    ended_ = true;
    reset();
}

void FramingChecker::reset()
{
    state_ = RequestLine;
    afterLine_ = RequestLine;
    inTrailer_ = false;
    chunked_ = false;
    http10_ = false;
    lengthSeen_ = false;
    spaces_ = 0;
    lastWasSpace_ = false;
    hosts_ = 0;
    field_ = Other;
    lineBytes_ = 0;
    length_ = 0;
    remaining_ = 0;
    digits_ = 0;
    name_.clear();
    value_.clear();
    version_.clear();
    codings_.clear();
}

bool FramingChecker::endOfRequestLine(Verdict &v)
{
    if (lineBytes_ == 0) {
        // Empty lines before a request are passed over (RFC 9112 2.2).
        state_ = RequestLine;
        return true;
    }
    // "GET / HTTP/1.1" has two spaces and a version; "GET /" has one space, and "GET / " has two
    // but no version, so both get 400.
    if (spaces_ != 2 || version_.empty()) {
        v = {0, 0, 400, "a malformed request line"};
        return false;
    }
    // Other versions are the library's to refuse (505).
    http10_ = version_ == "HTTP/1.0";
    // lineBytes_ is reused later to measure chunk extensions, so it starts again from zero.
    lineBytes_ = 0;
    state_ = FieldLine;
    return true;
}

bool FramingChecker::endOfField(Verdict &v)
{
    // Trailer fields are checked only for their syntax; they never change how the message is
    // framed.
    state_ = FieldLine;
    if (inTrailer_) {
        return true;
    }
    switch (field_) {
    case ContentLength: {
        const std::string value(trimmed(value_, " \t"));
        // With at most 18 digits the value stays below 10^18, so stoull cannot overflow or throw,
        // and no sign or space can slip through.
        if (value.empty() || value.size() > 18 ||
            !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            v = {0, 0, 400, "a Content-Length that is not a length"};
            return false;
        }
        const std::uint64_t length = std::stoull(value);
        // Repeats are compared as numbers: "007" and "7" agree, while "7" and "8" are refused.
        if (lengthSeen_ && length != length_) {
            v = {0, 0, 400, "two different Content-Lengths"};
            return false;
        }
        lengthSeen_ = true;
        length_ = length;
        break;
    }
    case TransferEncoding:
        // Each Transfer-Encoding line adds a trailing comma, so lines "gzip" and "chunked" become
        // "gzip,chunked," and are judged once, when the head ends.
        codings_ += value_;
        codings_ += ',';
        break;
    case Host:
        if (++hosts_ > 1) {
            v = {0, 0, 400, "more than one Host"};
            return false;
        }
        break;
    case Other:
        break;
    }
    return true;
}

bool FramingChecker::endOfHead(Verdict &v)
{
    // The blank line after a trailer ends a chunked request.
    if (inTrailer_) {
        nextRequest();
        return true;
    }
    if (!http10_ && hosts_ == 0) {
        v = {0, 0, 400, "an HTTP/1.1 request without Host"};
        return false;
    }
    if (!codings_.empty()) {
        if (lengthSeen_) {
            v = {0, 0, 400, "both Content-Length and Transfer-Encoding"};
            return false;
        }
        if (http10_) {
            v = {0, 0, 400, "Transfer-Encoding in an HTTP/1.0 request"};
            return false;
        }
        unsigned chunked = 0;
        std::size_t start = 0;
        // Every element ends with a comma, so the last one is not missed; "gzip,chunked," faults
        // with 501 at gzip, and "chunked,chunked," gives chunked = 2 and a 400.
        for (std::size_t comma; (comma = codings_.find(',', start)) != std::string::npos;
             start = comma + 1) {
            std::string coding(
                trimmed(std::string_view(codings_).substr(start, comma - start), " \t"));
            if (coding.empty()) {
                continue; // an empty list element
            }
            std::transform(coding.begin(), coding.end(), coding.begin(),
                           [](unsigned char c) { return static_cast<char>(c | 0x20); });
            if (coding != "chunked") {
                v = {0, 0, 501, "a transfer coding this server does not know"};
                return false;
            }
            ++chunked;
        }
        if (chunked != 1) {
            v = {0, 0, 400, "a malformed Transfer-Encoding"};
            return false;
        }
        chunked_ = true;
        state_ = ChunkSize;
        digits_ = 0;
        remaining_ = 0;
        lineBytes_ = 0;
        return true;
    }
    // With no Content-Length, or a zero one, and no coding, the request ends with its head.
    if (length_ > 0) {
        state_ = BodyBytes;
        remaining_ = length_;
        return true;
    }
    nextRequest();
    return true;
}

// A line ended, by CRLF or a bare LF (RFC 9112 2.2 allows the latter).
bool FramingChecker::endOfLine(Verdict &v)
{
    switch (afterLine_) {
    case RequestLine:
        return endOfRequestLine(v);
    case FieldLine:
        return endOfHead(v);
    case FieldValue:
        return endOfField(v);
    case ChunkSize:
    case ChunkExtension:
        // A size line with no hex digit, such as a bare CRLF, is refused.
        if (digits_ == 0) {
            v = {0, 0, 400, "a chunk without its size"};
            return false;
        }
        lineBytes_ = 0;
        // A zero size marks the last chunk; the trailer's lines follow and are read as fields with
        // inTrailer_ set.
        if (remaining_ == 0) {
            inTrailer_ = true;
            state_ = FieldLine;
        } else {
            state_ = ChunkData;
        }
        return true;
    // The CRLF after a chunk's data leads to the next chunk's size.
    case ChunkDataEnd:
        state_ = ChunkSize;
        digits_ = 0;
        remaining_ = 0;
        lineBytes_ = 0;
        return true;
    default:
        v = {0, 0, 400, "a malformed request"};
        return false;
    }
}

FramingChecker::Verdict FramingChecker::feed(const char *data, std::size_t size)
{
    Verdict v;
    std::size_t i = 0;
    std::size_t whole = 0;
    // Marks the fault at byte i and stops.
    const auto fault = [&](int status, const char *reason) {
        v = {i, whole, status, reason};
        return v;
    };
    // Ends a line at byte i; a fault found there is placed at it.
    const auto lineEnds = [&](State line) {
        afterLine_ = line;
        Verdict at;
        if (!endOfLine(at)) {
            at.accepted = i;
            at.whole = whole;
            return at;
        }
        return Verdict{};
    };
    // A new call starts at a request boundary or in the middle of one; in either case nothing in
    // it has ended yet.
    ended_ = false;
    while (i < size) {
        if (ended_) {
            whole = i;
            ended_ = false;
        }
        const auto c = static_cast<unsigned char>(data[i]);
        if ((c == '\r' || c == '\n') && endsWithLine(state_)) {
            if (c == '\r') {
                // Records which line the CR ends, so that LineEnd can demand an LF and then close
                // that line.
                afterLine_ = state_;
                state_ = LineEnd;
            } else if (Verdict at = lineEnds(state_); at.status != 0) {
                return at;
            }
            ++i;
            continue;
        }
        switch (state_) {
        case RequestLine: {
            const bool afterSpace = lastWasSpace_;
            lastWasSpace_ = false;
            if (c == ' ') {
                // A leading space, two spaces in a row or a third space is refused, so "GET  /"
                // faults at its second space.
                if (lineBytes_ == 0 || afterSpace || ++spaces_ > 2) {
                    return fault(400, "a malformed request line");
                }
                ++lineBytes_;
                lastWasSpace_ = true;
                break;
            } else if (c < 0x21 || c == 0x7f) {
                return fault(400, "a control byte in the request line");
            } else {
                // Only the bytes after the second space are the version; at most 16 of them are
                // kept, enough to compare with "HTTP/1.0".
                if (spaces_ == 2 && version_.size() < 16) {
                    version_ += static_cast<char>(c);
                }
                ++lineBytes_;
            }
            break;
        }
        case FieldLine:
            if (c == ' ' || c == '\t') {
                return fault(400, "a folded or indented header line");
            } else if (c == ':') {
                return fault(400, "a header without a name");
            } else if (isTokenByte(c)) {
                // A name that runs past kNameKept bytes is cut short, so it cannot equal any of
                // the three names that matter.
                name_.assign(1, static_cast<char>(c | 0x20));
                state_ = FieldName;
            } else {
                return fault(400, "a bad byte in a header name");
            }
            break;
        case FieldName:
            if (c == ':') {
                field_ = name_ == "content-length"      ? ContentLength
                         : name_ == "transfer-encoding" ? TransferEncoding
                         : name_ == "host"              ? Host
                                                        : Other;
                value_.clear();
                state_ = FieldValue;
            } else if (isTokenByte(c)) {
                if (name_.size() < kNameKept) {
                    name_ += static_cast<char>(c | 0x20);
                }
            } else if (c == ' ' || c == '\t') {
                return fault(400, "whitespace in a header name");
            } else if (c == '\r' || c == '\n') {
                return fault(400, "a header line without a colon");
            } else {
                return fault(400, "a bad byte in a header name");
            }
            break;
        case FieldValue:
            if (!isValueByte(c)) {
                return fault(400, "a control byte in a header");
            } else if (field_ != Other) {
                if (value_.size() >= kValueKept) {
                    return fault(field_ == TransferEncoding ? 501 : 400,
                                 "a framing header too long");
                }
                value_ += static_cast<char>(c);
            }
            break;
        case LineEnd:
            // A CR must be followed at once by LF; a bare CR is not a line end.
            if (c != '\n') {
                return fault(400, "a CR without its LF");
            }
            if (Verdict at = lineEnds(afterLine_); at.status != 0) {
                return at;
            }
            break;
        case BodyBytes: {
            // Body bytes are skipped in bulk, up to what remains or the end of the buffer;
            // `continue` skips the single-byte step.
            const std::size_t take =
                static_cast<std::size_t>(std::min<std::uint64_t>(remaining_, size - i));
            remaining_ -= take;
            i += take;
            if (remaining_ == 0) {
                nextRequest();
            }
            continue;
        }
        case ChunkSize:
            // Digits are built up in base 16, so "1a" gives 1 * 16 + 10 = 26; the cap of 15 digits
            // keeps the value below 2^60.
            if (const int h = hexValue(c); h >= 0) {
                if (++digits_ > kMaxChunkDigits) {
                    return fault(400, "a chunk size too large");
                }
                remaining_ = remaining_ * 16 + static_cast<unsigned>(h);
            } else if (c == ';' || c == ' ' || c == '\t') {
                if (digits_ == 0) {
                    return fault(400, "a chunk without its size");
                }
                state_ = ChunkExtension;
            } else {
                return fault(400, "a malformed chunk size");
            }
            break;
        case ChunkExtension:
            if (!isValueByte(c)) {
                return fault(400, "a control byte in a chunk extension");
            } else if (++lineBytes_ > kMaxChunkExtension) {
                return fault(400, "a chunk extension too long");
            }
            break;
        case ChunkData: {
            const std::size_t take =
                static_cast<std::size_t>(std::min<std::uint64_t>(remaining_, size - i));
            remaining_ -= take;
            i += take;
            if (remaining_ == 0) {
                // Once the chunk's data is read, only the CR or LF that ends it may follow; any
                // other byte faults in ChunkDataEnd.
                state_ = ChunkDataEnd;
            }
            continue;
        }
        case ChunkDataEnd:
            return fault(400, "a chunk longer than its size");
        }
        ++i;
    }
    // Without a fault every byte is accepted, and whole is set to the full size even when a
    // request is still open; FramingGuard reads whole only when there is a fault.
    v.accepted = size;
    v.whole = size;
    return v;
}

} // namespace tessarine::service
