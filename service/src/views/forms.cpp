/*
 * Checks what users post in the sign-up and message forms. readFormPost pulls the token and the
 * name, email and text fields out of a posted body, and marks the post malformed when the body
 * fails to parse or repeats a field. checkForm then trims and checks only the fields its form kind
 * uses. It appends one message per failing field to form.errors, in the page's language, and
 * returns the worst status. validEmail holds the address rules that checkForm applies to sign-ups.
 */
#include "views/forms.hpp"

#include "base/text.hpp"
#include "domain/query.hpp"

#include <algorithm>

namespace tessarine::service {

namespace {

// Checks one form field; an error message when it is not acceptable.
struct FieldCheck
{
    // 200 means acceptable; checkForm keeps the largest status it sees, so a 413 outranks a 400.
    int status = 200;
    std::string error;
};

FieldCheck checkText(Lang lang, const std::string &value, std::size_t maxLength,
                     bool allowLineBreaks, std::string_view whatFr, std::string_view whatEn)
{
    // Reports only the first rule that fails: bad encoding or control characters, then emptiness,
    // then length. checkForm trims before calling, so a value of only spaces counts as empty.
    FieldCheck check;
    const std::string what(inLanguage(lang, whatFr, whatEn));
    if (!isValidUtf8(value) || hasControlCharacters(value, allowLineBreaks)) {
        check.status = 400;
        check.error = what + std::string(inLanguage(lang, " contient des caractères invalides.",
                                                    " holds invalid characters."));
    } else if (value.empty()) {
        check.status = 400;
        check.error = what + std::string(inLanguage(lang, " est vide.", " is empty."));
    } else if (utf8Length(value) > maxLength) {
        // A value that is too long answers 413 (content too large) rather than the 400 given by
        // the other two rules.
        check.status = 413;
        check.error = what + std::string(inLanguage(lang, " dépasse ", " is longer than ")) +
                      std::to_string(maxLength) +
                      std::string(inLanguage(lang, " caractères.", " characters."));
    }
    return check;
}

} // namespace

bool validEmail(std::string_view email)
{
    if (email.size() > kMaxEmailLength) {
        return false;
    }
    const auto at = email.find('@');
    if (at == std::string_view::npos || at == 0 ||
        email.find('@', at + 1) != std::string_view::npos) {
        return false;
    }
    const std::string_view local = email.substr(0, at);
    const std::string_view domain = email.substr(at + 1);
    if (local.size() > 64 || domain.size() < 3) {
        return false;
    }
    const std::string_view localChars = "!#$%&'*+/=?^_`{|}~.-";
    for (char c : local) {
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum && localChars.find(c) == std::string_view::npos) {
            return false;
        }
    }
    if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos) {
        return false;
    }
    // Dotted labels of letters, digits and inner hyphens; at least two labels.
    std::size_t start = 0;
    int labels = 0;
    while (true) {
        // When no dot remains, dot - start wraps to a huge value and substr stops at the end, so
        // the last label is the rest of the domain; a trailing dot leaves an empty last label and
        // fails.
        const auto dot = domain.find('.', start);
        const std::string_view label = domain.substr(start, dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
            return false;
        }
        for (char c : label) {
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '-')) {
                return false;
            }
        }
        ++labels;
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    return labels >= 2;
}

// Unknown keys are ignored. A repeated key marks the post malformed, and the last value wins
// because take always overwrites.
FormPost readFormPost(std::string_view body)
{
    FormPost post;
    const FieldsResult fields = parseFields(body, true, 0);
    bool seenToken = false, seenName = false, seenEmail = false, seenText = false;
    for (const Field &f : fields.fields) {
        auto take = [&](bool &seen, std::string &into) {
            post.malformed = post.malformed || seen;
            seen = true;
            into = f.value;
        };
        if (f.key == "token") {
            take(seenToken, post.token);
        } else if (f.key == "name") {
            take(seenName, post.form.name);
        } else if (f.key == "email") {
            take(seenEmail, post.form.email);
        } else if (f.key == "text") {
            take(seenText, post.form.text);
        }
    }
    // A parse error marks the post malformed even when every field was read.
    post.malformed = post.malformed || fields.error != ParseError::None;
    return post;
}

int checkForm(Lang lang, FormKind kind, FormState &form)
{
    // The trimmed values are written back into the form, and errors are appended to form.errors
    // without clearing earlier ones.
    form.name = trim(form.name);
    int status = 200;
    auto note = [&](const FieldCheck &check) {
        if (!check.error.empty()) {
            form.errors.push_back(check.error);
            status = std::max(status, check.status);
        }
    };
    note(checkText(lang, form.name, kMaxNameLength, false, "Le nom", "The name"));
    if (kind == FormKind::SignUp) {
        form.email = trim(form.email);
        // The byte length is checked before validEmail, so an overlong address reports 413 rather
        // than the 400 that validEmail's own length test would lead to.
        if (form.email.size() > kMaxEmailLength) {
            note({413, std::string(inLanguage(lang, "L'adresse électronique est trop longue.",
                                              "The e-mail address is too long."))});
        } else if (!validEmail(form.email)) {
            note({400, std::string(inLanguage(lang, "L'adresse électronique n'est pas valide.",
                                              "The e-mail address is not valid."))});
        }
    } else {
        form.text = trim(form.text);
        note(checkText(lang, form.text, kMaxMessageLength, true, "Le message", "The message"));
    }
    return status;
}

} // namespace tessarine::service
