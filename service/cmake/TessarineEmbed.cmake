# tessarine_embed_files(TARGET target OUTPUT file.cpp [HASHED kName] ENTRIES kName path ...)
# Compiles the files into the target as byte arrays, so that the service
# never reads a file from disk to answer a request and needs no installed
# data folder.
set(TESSARINE_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed.cmake)
function(tessarine_embed_files)
    cmake_parse_arguments(ARG "" "TARGET;OUTPUT;HASHED" "ENTRIES" ${ARGN})
    set(entries "")
    set(inputs "")
    list(LENGTH ARG_ENTRIES count)
    math(EXPR last "${count} - 1")
    foreach(i RANGE 0 ${last} 2)
        math(EXPR j "${i} + 1")
        list(GET ARG_ENTRIES ${i} name)
        list(GET ARG_ENTRIES ${j} path)
        list(APPEND entries "${name}=${path}")
        list(APPEND inputs "${path}")
    endforeach()
    # "|" between entries: a list's ";" would not survive the build tool.
    string(REPLACE ";" "|" entries_arg "${entries}")
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${ARG_OUTPUT})
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} "-DENTRIES=${entries_arg}"
                -DHASHED=${ARG_HASHED} -P ${TESSARINE_EMBED_SCRIPT}
        DEPENDS ${inputs} ${TESSARINE_EMBED_SCRIPT}
        COMMENT "Embedding ${ARG_OUTPUT}"
        VERBATIM)
    target_sources(${ARG_TARGET} PRIVATE ${output})
endfunction()
