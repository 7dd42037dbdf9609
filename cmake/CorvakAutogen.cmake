# With Ninja, a target's moc step does not notice a header that a globbing
# re-configure added (the step's dependency file lists only the old ones), so a
# new Q_OBJECT class links without its meta-object. Writing the source list
# to a file that changes only with the list, and making the moc step depend on
# it, reruns moc whenever a source comes or goes.
function(corvak_autogen_follows_sources target)
    get_target_property(sources ${target} SOURCES)
    list(SORT sources)
    string(REPLACE ";" "\n" content "${sources}")
    set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt")
    file(CONFIGURE OUTPUT "${list_file}" CONTENT "${content}\n" @ONLY)
    set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS "${list_file}")
endfunction()
