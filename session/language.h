#pragma once

#include "cards/cardtable.h"

#include <QString>

namespace session {

// The two languages the board speaks.
using Language = cards::Language;

// The language code clangue holds for a board language: "FR" or "EN".
QString languageCode(Language language);

// The service's folder for a language code: "fr", "en", "es", "it" or "ge" for
// "FR", "EN", "ES", "IT" or "GE"; empty for any other code (exact match only:
// "fr" or " FR" is not a known code), which has no pages.
QString languageFolder(const QString &code);

// A word of the card table as text.
inline QString text(std::string_view word)
{
    return QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
}

} // namespace session
