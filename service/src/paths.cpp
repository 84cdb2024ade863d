#include "paths.hpp"

namespace tessarine::service {

std::string pagePath(Page page, std::string_view folder)
{
    // The addresses the client has always used, folder in the middle.
    struct Parts
    {
        std::string_view before, after;
    };
    static constexpr Parts kParts[] = {
        {"/vorelane/traitement/", "/orbex.php"},       // Reading
        {"/vorelane/", "/index.php"},                  // Help
        {"/vorelane/pro_expert/", "/pro_expert.php"},  // Expert
        {"/vorelane/reponse/", "/orbex.php"},          // Answers
        {"/vorelane/pro_expert/", "/reference.php"},   // Reference
        {"/vorelane/pro_expert/", "/inscription.php"}, // SignUp
        {"/vorelane/alire/", "/alire.html"},           // ReadMe
        {"/vorelane/achat/achat_pro_", ".php"},        // Purchase
        {"/vorelane/", "/lire.php"},                   // Read
        {"/vorelane/", "/ecriture.php"},               // Write
    };
    const Parts &p = kParts[static_cast<std::size_t>(page)];
    std::string out;
    out.reserve(p.before.size() + folder.size() + p.after.size());
    out.append(p.before).append(folder).append(p.after);
    return out;
}

} // namespace tessarine::service
