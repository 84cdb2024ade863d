# Writes a C++ source holding the given files as byte arrays.
# Run with -DOUTPUT=... -DSTYLESHEET=... -DSTEMS=... -DCONCEPTS=...
function(tessarine_embed var path out)
    file(READ "${path}" hex HEX)
    string(LENGTH "${hex}" hex_length)
    math(EXPR size "${hex_length} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
    string(REGEX REPLACE "(([^,]*,){16})" "\\1\n    " bytes "${bytes}")
    set(${out}
        "${${out}}extern const char ${var}[];\nconst char ${var}[] = {\n    ${bytes}'\\0'};\nextern const unsigned long ${var}Size;\nconst unsigned long ${var}Size = ${size};\n\n"
        PARENT_SCOPE)
endfunction()

set(content "// Generated from the service's assets; edit those files instead.\n\nnamespace tessarine::service::embedded {\n\n")
tessarine_embed(kStylesheet "${STYLESHEET}" content)
tessarine_embed(kStemsTable "${STEMS}" content)
tessarine_embed(kConceptsTable "${CONCEPTS}" content)
# Named in the stylesheet's address, so that a changed stylesheet has a new
# address and web views may keep the old one cached without asking again.
file(SHA256 "${STYLESHEET}" stylesheet_sha)
string(SUBSTRING "${stylesheet_sha}" 0 16 stylesheet_hash)
string(APPEND content "extern const char kStylesheetHash[];\nconst char kStylesheetHash[] = \"${stylesheet_hash}\";\n\n")
string(APPEND content "} // namespace tessarine::service::embedded\n")
file(WRITE "${OUTPUT}.tmp" "${content}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
