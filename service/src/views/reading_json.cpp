/*
 * Serializes a reading's interpretation, and error answers, as compact JSON text, and decides from
 * an Accept header whether a client wants JSON. The text is built by hand: each helper appends a
 * quoted key, a value and a trailing comma, and closeObject later swaps the last comma for the
 * closing bracket. readingJson writes its sections in a fixed order: top-level fields, synthesis,
 * slots, dimensions, remarks, then onde. Every slot object carries the same set of keys, with null
 * where a kind has no value. prefersJson does the content negotiation on its own and shares
 * nothing with the writers.
 */
#include "views/reading_json.hpp"

#include "base/json_text.hpp"
#include "base/text.hpp"
#include "domain/onde.hpp"
#include "domain/vocabulary.hpp"
#include "views/page_layout.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tessarine::service {

namespace {

// Writes only the quoted name and the colon; the caller appends the value and its separating
// comma.
void key(std::string &out, std::string_view name)
{
    appendJsonString(out, name);
    out += ':';
}

// Each field ends in a comma whether or not another follows, so every object or array must be
// finished with closeObject.
void field(std::string &out, std::string_view name, std::string_view value)
{
    key(out, name);
    appendJsonString(out, value);
    out += ',';
}

// std::to_string gives plain decimal digits, with a leading minus for negative values.
void field(std::string &out, std::string_view name, int value)
{
    key(out, name);
    out += std::to_string(value);
    out += ',';
}

// The bands the board may have shown for the slot: one, or two for a code
// that stands at two indices of the card table.
void bandsField(std::string &out, int index)
{
    // A card with no twin gives one band, as in ["x"]; a twin index of zero or more adds its own
    // band as a second entry.
    key(out, "bands");
    out += '[';
    appendJsonString(out, bandKey(bandOf(index)));
    const int twin = cards::twinIndex(index);
    if (twin >= 0) {
        out += ',';
        appendJsonString(out, bandKey(bandOf(twin)));
    }
    out += "],";
}

void nullField(std::string &out, std::string_view name)
{
    key(out, name);
    out += "null,";
}

// Needs a non-empty string, which every caller has because it has already written '{' or '['. A
// trailing comma becomes the bracket, and anything else means the container is empty, so "["
// becomes "[]".
void closeObject(std::string &out, char close)
{
    if (out.back() == ',') {
        out.back() = close;
    } else {
        out += close;
    }
}

// NotDrawn breaks to the shared return, so it and any value outside the three listed become
// "not-drawn".
std::string_view kindName(SlotKind kind)
{
    switch (kind) {
    case SlotKind::Card:
        return "card";
    case SlotKind::Blank:
        return "blank";
    case SlotKind::NotDrawn:
        break;
    }
    return "not-drawn";
}

} // namespace

std::string readingJson(const Interpretation &in, std::string_view folder)
{
    const Lang l = in.lang;
    std::string out;
    // Only a capacity hint, to spare reallocations on a typical reading; longer output still
    // grows.
    out.reserve(16000);
    out += '{';
    field(out, "idd", in.idd);
    field(out, "language", l == Lang::French ? "fr" : "en");
    field(out, "folder", folder);
    // Written as a bare JSON literal, not through field, which would quote it.
    key(out, "unfinished");
    out += in.unfinished ? "true," : "false,";
    field(out, "drawn", in.drawn);
    field(out, "themeKind", in.themeKind);
    field(out, "theme", in.theme);
    field(out, "advice", in.advice);
    // Indices into "dimensions": the one the synthesis calls the draw's
    // firmest ground, and the one where it says the work lies.
    for (const auto &[name, d] :
         {std::pair{"firmestDimension", in.firmest}, std::pair{"workDimension", in.work}}) {
        // A negative index is written as null, so a client never sees -1 used as an index.
        if (d >= 0) {
            field(out, name, d);
        } else {
            nullField(out, name);
        }
    }

    key(out, "synthesis");
    out += '[';
    for (const std::string &s : in.synthesis) {
        appendJsonString(out, s);
        out += ',';
    }
    closeObject(out, ']');
    // The comma separates the closed array from the next key, as after each later section.
    out += ',';

    key(out, "slots");
    out += '[';
    for (int i = 0; i < kSlotCount; ++i) {
        const SlotReading &s = in.places[static_cast<std::size_t>(i)];
        out += '{';
        field(out, "key", kSlotKeys[static_cast<std::size_t>(i)]);
        field(out, "dimension", dimensionName(s.dimension, l));
        field(out, "aspect", aspectName(s.aspect, l));
        field(out, "kind", kindName(s.kind));
        field(out, "code", s.code);
        // Card-only keys become null for Blank and NotDrawn, so a client can read the same keys
        // from every slot.
        if (s.kind == SlotKind::Card) {
            field(out, "index", s.index);
            field(out, "stem", s.stem);
            field(out, "meaning", stemMeaning(s.stem, l));
            field(out, "mark", markName(s.mark));
            field(out, "band", bandKey(s.band));
            bandsField(out, s.index);
            field(out, "valence", s.valence);
        } else {
            nullField(out, "index");
            nullField(out, "stem");
            nullField(out, "meaning");
            nullField(out, "mark");
            if (s.kind == SlotKind::Blank) {
                field(out, "band", bandKey(Band::Blank));
                // A Blank slot takes its bands from index 0, the same index the page's cell uses
                // for the blank card.
                bandsField(out, 0);
            } else {
                nullField(out, "band");
                nullField(out, "bands");
            }
            nullField(out, "valence");
        }
        // Only NotDrawn has no sentence; a Blank slot keeps its sentence.
        if (s.kind == SlotKind::NotDrawn) {
            nullField(out, "sentence");
        } else {
            field(out, "sentence", s.sentence);
        }
        closeObject(out, '}');
        out += ',';
    }
    closeObject(out, ']');
    out += ',';

    key(out, "dimensions");
    out += '[';
    for (int d = 0; d < kDimensionCount; ++d) {
        const DimensionReading &dim = in.dimensions[static_cast<std::size_t>(d)];
        out += '{';
        field(out, "name", dimensionName(d, l));
        // Integer division places consecutive dimensions in the same group.
        field(out, "group", groupName(d / kDimensionsPerGroup, l));
        field(out, "drawn", dim.drawn);
        if (dim.weight) {
            field(out, "weight", *dim.weight);
        } else {
            nullField(out, "weight");
        }
        field(out, "paragraph", dim.paragraph);
        closeObject(out, '}');
        out += ',';
    }
    closeObject(out, ']');
    out += ',';

    key(out, "remarks");
    out += '[';
    for (const Remark &r : in.remarks) {
        out += '{';
        field(out, "kind", remarkKindName(r.kind));
        field(out, "text", r.text);
        closeObject(out, '}');
        out += ',';
    }
    closeObject(out, ']');
    out += ',';

    key(out, "onde");
    out += '{';
    const OndeReading &o = in.onde;
    if (o.value) {
        field(out, "value", *o.value);
    } else {
        nullField(out, "value");
    }
    key(out, "interpreted");
    out += o.interpreted ? "true," : "false,";
    // The value is written whether or not the onde was interpreted; the band fields are filled
    // only for an interpreted onde.
    if (o.interpreted) {
        field(out, "band", o.band);
        field(out, "bandName", ondeBandName(o.band, l));
        field(out, "percentile", o.percentile);
        field(out, "place", o.place);
        field(out, "text", o.text);
    } else {
        nullField(out, "band");
        nullField(out, "bandName");
        nullField(out, "percentile");
        nullField(out, "place");
        nullField(out, "text");
    }
    field(out, "sentence", o.sentence);
    closeObject(out, '}');
    // closeObject has closed the onde object, and this brace closes the whole document, which ends
    // in a newline.
    out += "}\n";
    return out;
}

std::string errorJson(int status, std::string_view message)
{
    std::string out = "{";
    // For example, 404 with "not found" gives {"status":404,"error":"not found"} followed by a
    // newline.
    field(out, "status", status);
    field(out, "error", message);
    closeObject(out, '}');
    return out + "\n";
}

// Takes the highest q seen for each of the two types. For example,
// "text/html,application/json;q=0.9" gives html 1 and json 0.9, so the answer is false, while
// "application/json" alone gives json 1 and html -1, so it is true.
bool prefersJson(std::string_view accept)
{
    double json = -1.0;
    double html = -1.0;
    while (!accept.empty()) {
        const auto comma = accept.find(',');
        std::string_view item = accept.substr(0, comma);
        accept = comma == std::string_view::npos ? std::string_view() : accept.substr(comma + 1);
        const auto semi = item.find(';');
        std::string type;
        // Spaces and tabs are dropped and ASCII letters lowered, so " Application/JSON " matches.
        for (const char c : item.substr(0, semi)) {
            if (c != ' ' && c != '\t') {
                type += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            }
        }
        double q = 1.0;
        if (semi != std::string_view::npos) {
            const std::string params(item.substr(semi + 1));
            const auto qpos = params.find("q=");
            if (qpos != std::string::npos) {
                // strtod returns 0 when nothing parses, so an unreadable q counts as refusal.
                q = std::strtod(params.c_str() + qpos + 2, nullptr);
            }
        }
        if (type == "application/json") {
            json = std::max(json, q);
        } else if (type == "text/html") {
            html = std::max(html, q);
        }
    }
    // A q of zero, or JSON never being named, keeps json at or below zero. When the qualities are
    // equal, JSON wins.
    return json > 0.0 && json >= html;
}

} // namespace tessarine::service
