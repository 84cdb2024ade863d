#pragma once

#include "views/pages.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace tessarine::service {

constexpr std::size_t kMaxNameLength = 80;      // code points
constexpr std::size_t kMaxEmailLength = 254;    // bytes, as mail systems count
constexpr std::size_t kMaxMessageLength = 1000; // code points

// The fields of a posted sign-up or message form, as sent.
struct FormPost
{
    std::string token;
    FormState form;
    // A malformed body or a field given twice.
    bool malformed = false;
};

FormPost readFormPost(std::string_view body);

enum class FormKind
{
    SignUp, // name and e-mail
    Message // name and text
};

// Trims the fields the form kind uses and checks them. Returns 200 when they
// may be stored, else 400 or 413 with the reasons, in the page's language,
// added to form.errors.
int checkForm(Lang lang, FormKind kind, FormState &form);

bool validEmail(std::string_view email);

} // namespace tessarine::service
