/*
 * Header names are compared ignoring case. SetHeader erases every match before appending, so at
 * most one header of that name remains; addHeader appends even when the name already exists.
 */
#include "http/response.hpp"

#include "base/text.hpp"

#include <algorithm>

namespace tessarine::service {

void Response::setHeader(std::string_view name, std::string value)
{
    headers.erase(
        std::remove_if(headers.begin(), headers.end(),
                       [name](const Header &h) { return equalsIgnoringCase(h.name, name); }),
        headers.end());
    addHeader(name, std::move(value));
}

void Response::addHeader(std::string_view name, std::string value)
{
    headers.push_back({std::string(name), std::move(value)});
}

// Returns the first match, so among repeated headers only the earliest added is seen.
const std::string *Response::header(std::string_view name) const
{
    for (const Header &h : headers) {
        if (equalsIgnoringCase(h.name, name)) {
            return &h.value;
        }
    }
    return nullptr;
}

} // namespace tessarine::service
