/*
 * Turns each Problem into the plain sentence its error page shows, in French or English. The three
 * public overloads all funnel into one switch. Each passes zero or an empty idd for the argument
 * it does not carry. Problems without an argument simply ignore both values. A problem that
 * expects an argument but is given through the wrong overload shows 0 or an empty idd in its
 * sentence.
 */
#include "views/messages.hpp"

namespace tessarine::service {

namespace {

// One place for every problem, so that the sentence of each stays next to
// its counterpart in the other language; `number` and `idd` are read only
// by the problems that carry them.
std::string text(Lang lang, Problem problem, std::uint64_t number, std::string_view idd)
{
    // Copies the chosen sentence into a std::string so that pieces joined with + build one result.
    const auto in = [lang](std::string_view fr, std::string_view en) {
        return std::string(inLanguage(lang, fr, en));
    };
    // Every enumerator has its own case and there is no default, so a compiler's switch warning
    // can point out a Problem added without a sentence.
    switch (problem) {
    case Problem::NoHost:
        return in("La requête ne nomme pas d'hôte.", "The request names no host.");
    case Problem::UnknownHost:
        return in("Ce service ne répond pas sous ce nom.",
                  "This service does not answer under this name.");
    case Problem::MethodNotAllowed:
        return in("Ce service ne répond qu'aux méthodes GET, HEAD et POST.",
                  "This service only answers GET, HEAD and POST.");
    case Problem::BodyTooLarge:
        // The number is the limit that was exceeded, not the size received, as the wording "larger
        // than" shows.
        return in("Le corps de la requête dépasse ", "The request's body is larger than ") +
               std::to_string(number) + in(" octets.", " bytes.");
    case Problem::TargetTooLong:
        return in("L'adresse demandée dépasse ", "The requested address is longer than ") +
               std::to_string(number) + in(" caractères.", " characters.");
    case Problem::HeadersTooLarge:
        return in("Les en-têtes de la requête sont trop nombreux ou trop longs.",
                  "The request's header fields are too many or too large.");
    case Problem::InternalError:
        return in("Une erreur interne empêche de répondre ; rien n'a été "
                  "enregistré à moitié.",
                  "An internal error prevents an answer; nothing was half "
                  "stored.");
    case Problem::TooManyConnections:
        return in("Le service a trop de connexions ouvertes. Réessayez dans quelques "
                  "secondes.",
                  "The service has too many open connections. Try again in a few "
                  "seconds.");
    case Problem::RequestNotHandled:
        return in("Le service n'a pas pu traiter cette requête.",
                  "The service could not handle this request.");
    case Problem::StorageFull:
        return in("Le service a atteint sa capacité de stockage et n'enregistre plus "
                  "rien pour l'instant ; rien n'a été enregistré. Les pages restent "
                  "consultables.",
                  "The service has reached its storage limit and stores nothing more "
                  "for now; nothing was stored. Pages can still be read.");
    case Problem::StorageUnavailable:
        return in("La base de données du service est injoignable pour le moment ; rien "
                  "n'a été enregistré. Réessayez dans un instant.",
                  "The service's database cannot be reached right now; nothing was "
                  "stored. Try again in a moment.");
    case Problem::NotFound:
        return in("Cette adresse n'existe pas sur ce service.",
                  "This address does not exist on this service.");
    case Problem::RateLimited:
        // The wait is in whole seconds; both languages keep "(s)" instead of choosing singular or
        // plural from the number.
        return in("Trop de requêtes de votre part en peu de temps. Réessayez dans ",
                  "Too many requests from you in a short time. Try again in ") +
               std::to_string(number) + in(" seconde(s).", " second(s).");
    case Problem::NoReadingForKey:
        return in("Ce lien privé n'ouvre aucun tirage enregistré.",
                  "This private link opens no stored reading.");
    case Problem::NoReadingForIdd:
        // The idd is inserted exactly as given, between French guillemets or English curly quotes;
        // this text does no escaping of its own.
        return in("Aucun tirage n'est enregistré sous « ", "No reading is stored under “") +
               std::string(idd) + in(" ».", "”.");
    case Problem::NoReadingForBadIdd:
        return in("Aucun tirage n'est enregistré sous cet identifiant.",
                  "No reading is stored under this identifier.");
    case Problem::FormNotAccepted:
        return in("Cette page ne reçoit pas de formulaire.", "This page does not accept forms.");
    case Problem::FormRefused:
        return in("Ce formulaire ne vient pas de ce service, a déjà été envoyé ou "
                  "a expiré. Rechargez la page et envoyez-le de nouveau.",
                  "This form did not come from this service, was already sent or "
                  "has expired. Reload the page and send it again.");
    case Problem::FormMalformed:
        return in("Le formulaire reçu est mal formé.", "The form received is malformed.");
    case Problem::FormAlreadySent:
        return in("Ce formulaire a déjà été envoyé. Rechargez la page.",
                  "This form was already sent. Reload the page.");
    }
    // Reached only for a value outside the enumerators. It falls back to the generic refusal,
    // which the switch does handle, so the recursion goes one level deep.
    return text(lang, Problem::RequestNotHandled, number, idd);
}

} // namespace

// For problems that carry no argument; a problem that expects one would show 0 or an empty idd.
std::string problemText(Lang lang, Problem problem)
{
    return text(lang, problem, 0, {});
}

std::string problemText(Lang lang, Problem problem, std::uint64_t number)
{
    return text(lang, problem, number, {});
}

std::string problemText(Lang lang, Problem problem, std::string_view idd)
{
    return text(lang, problem, 0, idd);
}

} // namespace tessarine::service
