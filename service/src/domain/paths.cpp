/*
 * Builds the stylesheet address from the site path and assets lead, inserting the hash before
 * "css" when given.
 */
#include "domain/paths.hpp"

namespace tessarine::service {

std::string stylesheetAddress(std::string_view hash)
{
    std::string out(kSitePath);
    out += wire::AssetsLead;
    out += "tessarine.";
    if (!hash.empty()) {
        out.append(hash).append(".");
    }
    return out + "css";
}

} // namespace tessarine::service
