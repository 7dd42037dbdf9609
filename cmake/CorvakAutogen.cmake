# With Ninja, a target's moc step does not notice a header that a globbing
# re-configure added (the step's dependency file lists only the old ones), so a
# new Q_OBJECT class links without its meta-object. When a target's source
# list differs from the one of the last configure, the moc step's stamp is
# removed, so the next build reruns it.
function(corvak_autogen_follows_sources target)
    get_target_property(sources ${target} SOURCES)
    list(SORT sources)
    string(REPLACE ";" "\n" content "${sources}")
    set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt")
    set(previous "")
    if(EXISTS "${list_file}")
        file(READ "${list_file}" previous)
    endif()
    if(NOT previous STREQUAL "${content}\n")
        file(WRITE "${list_file}" "${content}\n")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    endif()
endfunction()
