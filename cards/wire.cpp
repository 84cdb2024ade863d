#include "cards/wire.h"

namespace wire {

namespace {

// The addresses the client has always used, folder in the middle.
struct Parts
{
    std::string_view before, after;
};
constexpr Parts kParts[] = {
    {"traitement/", "/orbex.php"},       // Reading
    {"", "/index.php"},                  // Help
    {"pro_expert/", "/pro_expert.php"},  // Expert
    {"reponse/", "/orbex.php"},          // Answers
    {"pro_expert/", "/reference.php"},   // Reference
    {"pro_expert/", "/inscription.php"}, // SignUp
    {"alire/", "/alire.html"},           // ReadMe
    {"achat/achat_pro_", ".php"},        // Purchase
    {"", "/lire.php"},                   // Read
    {"", "/ecriture.php"},               // Write
};

} // namespace

std::string_view pageLead(Page page)
{
    return kParts[static_cast<std::size_t>(page)].before;
}

std::string pagePath(Page page, std::string_view folder)
{
    const Parts &p = kParts[static_cast<std::size_t>(page)];
    std::string out;
    out.reserve(SitePath.size() + p.before.size() + folder.size() + p.after.size());
    out.append(SitePath).append(p.before).append(folder).append(p.after);
    return out;
}

} // namespace wire
