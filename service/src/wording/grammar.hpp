#pragma once

// How a language puts a concept into a sentence: its article after a
// preposition, the pronouns that stand for it, the endings that agree with
// it, and the last touches a finished sentence needs (elision, spacing).
// The wording engine knows none of this; it asks the page's grammar.

#include "wording/phrases.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

namespace tessarine::service {

class Grammar
{
public:
    virtual ~Grammar() = default;

    // Appends the concept in the given form ("" for the noun phrase itself;
    // "de", "à", "e", "il", "le", "lui" in French; "it", "him", "its",
    // "itself" in English; "pro" in both, the subject pronoun that stands for
    // a meaning just named). Returns false for a form the language does not
    // have, so that the tests catch a pattern that asks for it.
    virtual bool appendNoun(std::string &out, std::string_view form, const Concept &c) const = 0;

    // Appends a text with its article after a preposition ("de" + "le
    // domaine" = "du domaine"). Returns false for a form it does not know.
    virtual bool appendText(std::string &out, std::string_view form,
                            std::string_view text) const = 0;

    // Elision and typography of a whole filled sentence.
    virtual void finish(std::string &text) const = 0;

    // The word joining the last two items of a list: "et", "and".
    virtual std::string_view lastJoin() const = 0;
};

const Grammar &grammarOf(Lang lang);

// Keeps, of each \x01name\x02pronoun\x03 in a filled sentence, the pronoun
// after a \x04 and the name before one, and drops the marks.
void chooseNamedForms(std::string &text);

// The name past the first of `articles` it starts with, or the whole name
// where it starts with none of them: "la patience" -> "patience".
std::string_view withoutArticle(std::string_view name,
                                std::initializer_list<std::string_view> articles);

// Upper-cases the first letter, accented or not ("l'échec" -> "L'échec",
// "à" -> "À").
void capitaliseFirst(std::string &text, std::size_t from = 0);

} // namespace tessarine::service
