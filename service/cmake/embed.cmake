# Writes a C++ source holding the given files as byte arrays.
# Run with -DOUTPUT=... -DSTYLESHEET=... -DSTEMS=...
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
string(APPEND content "} // namespace tessarine::service::embedded\n")
file(WRITE "${OUTPUT}.tmp" "${content}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
