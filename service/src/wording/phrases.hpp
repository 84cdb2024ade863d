#pragma once

// How a card's noun behaves in a sentence, and the typography every
// sentence goes through. The sentences are in wording.hpp; what each
// meaning is, in domain/meanings.hpp.

#include "domain/meanings.hpp"

#include <string>
#include <string_view>

namespace tessarine::service {

// The noun phrase as it stands in a sentence, optionally with a capital.
std::string nounPhrase(const Concept &c, Lang lang, bool capital = false);

// A text rebuilt where a few of its spans change, left as it is (and not
// copied) where none does: every sentence of a page goes through one.
class Splice
{
public:
    explicit Splice(std::string &text) : text_(text) {}
    // Puts `with` in place of [from, to), which start after the last span
    // replaced.
    void replace(std::size_t from, std::size_t to, std::string_view with)
    {
        if (!changed_) {
            out_.reserve(text_.size() + 16);
            changed_ = true;
        }
        out_.append(text_, done_, from - done_);
        out_ += with;
        done_ = to;
    }
    // Writes the result back into the text.
    void finish()
    {
        if (changed_) {
            out_.append(text_, done_, std::string::npos);
            text_ = std::move(out_);
            changed_ = false;
        }
    }

private:
    std::string &text_;
    std::string out_;
    std::size_t done_ = 0;
    bool changed_ = false;
};

// Replaces the spaces before French high punctuation and inside guillemets
// by the non-breaking spaces French typography wants.
void applyFrenchSpacing(std::string &text);
// The space that French typography wants at `at`, a plain space in
// `text`, or nothing where the plain one is right.
std::string_view frenchSpaceAt(std::string_view text, std::size_t at);

} // namespace tessarine::service
