# Writes a C++ source holding the given files as byte arrays.
# Run with -DOUTPUT=... "-DENTRIES=kName=path|..." [-DHASHED=kName]: each
# entry becomes kName[] and kNameSize; HASHED also gets kNameHash, the first
# 16 hex digits of its SHA-256.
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
string(REPLACE "|" ";" ENTRIES "${ENTRIES}")
foreach(entry IN LISTS ENTRIES)
    string(REGEX REPLACE "=.*" "" name "${entry}")
    string(REGEX REPLACE "^[^=]*=" "" path "${entry}")
    tessarine_embed(${name} "${path}" content)
    if(name STREQUAL HASHED)
        # Named in the file's address, so that a changed file has a new
        # address and web views may keep the old one cached without asking.
        file(SHA256 "${path}" sha)
        string(SUBSTRING "${sha}" 0 16 hash)
        string(APPEND content "extern const char ${name}Hash[];\nconst char ${name}Hash[] = \"${hash}\";\n\n")
    endif()
endforeach()
string(APPEND content "} // namespace tessarine::service::embedded\n")
file(WRITE "${OUTPUT}.tmp" "${content}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
