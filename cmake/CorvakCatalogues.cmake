# Compiles the user interface's message catalogues (i18n/*.ts) with lrelease
# into OUTPUT_DIR as part of target. The .qm files' paths go to QM_FILES_VAR.
function(corvak_add_catalogues target)
    cmake_parse_arguments(arg "" "OUTPUT_DIR;QM_FILES_VAR" "" ${ARGN})
    file(GLOB catalogues CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/i18n/*.ts")
    set_source_files_properties(${catalogues} PROPERTIES OUTPUT_LOCATION "${arg_OUTPUT_DIR}")
    qt_add_lrelease(${target} TS_FILES ${catalogues} NO_GLOBAL_TARGET QM_FILES_OUTPUT_VARIABLE qm_files
        OPTIONS -silent)
    if(arg_QM_FILES_VAR)
        set(${arg_QM_FILES_VAR} ${qm_files} PARENT_SCOPE)
    endif()
endfunction()
