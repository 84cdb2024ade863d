# Folders depend one way at link time too.
#
#   tessarine_check_links(TARGETS lib... [WITHOUT_WIDGETS lib...] [LINK_ALONE])
#
# TARGETS, lowest first: each may link (directly or through the libraries it
# links) only those before it, which the configure step checks.
# WITHOUT_WIDGETS: libraries that must not reach QtWidgets.
#
# With LINK_ALONE, each library also gets a program <lib>_links_alone, built
# with the rest and never run, that links all of the library's objects
# against only what the library links. A call into a library after it, even
# through a declaration of its own that no include shows, is then an
# undefined reference that stops the build, where a program that links every
# library could have found the function further along its link line.

# The targets built in this tree that `target` links, directly or not.
function(tessarine_linked_targets target out)
    set(seen ${${out}})
    get_target_property(type ${target} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(direct ${target} LINK_LIBRARIES)
        if(direct)
            list(APPEND links ${direct})
        endif()
    endif()
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    if(interface)
        list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
        if(link IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${link})
        if(TARGET ${link})
            get_target_property(imported ${link} IMPORTED)
            if(NOT imported)
                tessarine_linked_targets(${link} seen)
            endif()
        endif()
    endforeach()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(tessarine_check_links)
    cmake_parse_arguments(ARG "LINK_ALONE" "" "TARGETS;WITHOUT_WIDGETS" ${ARGN})
    set(faults "")
    set(before "")
    foreach(library IN LISTS ARG_TARGETS)
        set(linked "")
        tessarine_linked_targets(${library} linked)
        foreach(link IN LISTS linked)
            if(link IN_LIST ARG_TARGETS AND NOT link IN_LIST before)
                string(APPEND faults "\n  ${library} links ${link}, which comes after it")
            endif()
            if(library IN_LIST ARG_WITHOUT_WIDGETS AND link MATCHES "^Qt[0-9]*::Widgets$")
                string(APPEND faults "\n  ${library} links ${link}")
            endif()
        endforeach()
        list(APPEND before ${library})
    endforeach()
    if(faults)
        message(FATAL_ERROR "Links that go against the libraries' order "
                            "(${ARG_TARGETS}):${faults}")
    endif()
    if(NOT ARG_LINK_ALONE)
        return()
    endif()

    set(stub ${CMAKE_CURRENT_BINARY_DIR}/links_alone_main.cpp)
    if(NOT EXISTS ${stub})
        file(WRITE ${stub} "int main() { return 0; }\n")
    endif()
    foreach(library IN LISTS ARG_TARGETS)
        # The library's objects themselves, so that none is left out for not
        # being called; linking the library brings what it links in turn.
        set(program ${library}_links_alone)
        add_executable(${program} ${stub} $<TARGET_OBJECTS:${library}>)
        target_link_libraries(${program} PRIVATE ${library})
        set_target_properties(${program} PROPERTIES
            AUTOMOC OFF
            RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/links-alone)
    endforeach()
endfunction()
