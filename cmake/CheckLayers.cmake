# Folders depend one way: a folder may include its own headers and those of
# the folders before it in its list, never those after it, and never those of
# a folder it must not know at all. Fails with every include that breaks the
# rule, file and line, so that a wrong-way include stops the build at
# configure time rather than passing unnoticed.
#
#   tessarine_check_layers(ROOT dir LAYERS a b c [FORBID x y])
#
# As a script, for the tests:
#   cmake -DROOT=dir "-DLAYERS=a;b;c" "-DFORBID=x;y" -P CheckLayers.cmake

cmake_policy(SET CMP0057 NEW) # IN_LIST, also when run as a script

function(tessarine_check_layers)
    cmake_parse_arguments(ARG "" "ROOT" "LAYERS;FORBID" ${ARGN})
    get_filename_component(ARG_ROOT "${ARG_ROOT}" ABSOLUTE)
    set(faults "")
    list(LENGTH ARG_LAYERS count)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        list(GET ARG_LAYERS ${index} layer)
        file(GLOB_RECURSE sources "${ARG_ROOT}/${layer}/*.cpp" "${ARG_ROOT}/${layer}/*.h"
             "${ARG_ROOT}/${layer}/*.hpp")
        foreach(source IN LISTS sources)
            file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
            foreach(line IN LISTS includes)
                string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+)/.*" "\\1" target
                       "${line}")
                list(FIND ARG_LAYERS "${target}" at)
                if(at GREATER index OR "${target}" IN_LIST ARG_FORBID)
                    file(RELATIVE_PATH shown "${ARG_ROOT}" "${source}")
                    string(APPEND faults "\n  ${shown}: ${line} (${layer} may not use ${target})")
                endif()
            endforeach()
        endforeach()
    endforeach()
    if(faults)
        message(FATAL_ERROR "Includes that go against the folders' order "
                            "(${ARG_LAYERS}):${faults}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    tessarine_check_layers(ROOT "${ROOT}" LAYERS ${LAYERS} FORBID ${FORBID})
endif()
