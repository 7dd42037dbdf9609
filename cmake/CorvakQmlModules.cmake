# The QML module tree "/modules/Corvak" embedded as Qt resources. Hand-written
# files come from modules/Corvak/ in the source tree; generated ones (the Enums
# and CorvakIds singletons) are registered with corvak_add_generated_qml() and
# placed beside them under their alias. QML imports them as "Corvak.<Folder>"
# through the import path "qrc:/modules".

# corvak_add_generated_qml(FILE <absolute path in the build tree> ALIAS <path under modules/Corvak>
#                          DEPENDS <target>)
function(corvak_add_generated_qml)
    cmake_parse_arguments(G "" "FILE;ALIAS;DEPENDS" "" ${ARGN})
    set_property(GLOBAL APPEND PROPERTY CORVAK_GENERATED_QML_FILES "${G_FILE}")
    set_property(GLOBAL APPEND PROPERTY CORVAK_GENERATED_QML_ALIASES "${G_ALIAS}")
    if(G_DEPENDS)
        set_property(GLOBAL APPEND PROPERTY CORVAK_GENERATED_QML_TARGETS "${G_DEPENDS}")
    endif()
endfunction()

# Builds the static library corvak_qml_modules holding the module tree. Called
# once from the top-level CMakeLists after every subdirectory has registered.
function(corvak_finish_qml_modules)
    set(src_root "${PROJECT_SOURCE_DIR}/modules/Corvak")
    file(GLOB_RECURSE module_files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}"
        "${src_root}/*.qml" "${src_root}/*.js" "${src_root}/qmldir" "${src_root}/*.svg" "${src_root}/*.png")
    set(files)
    foreach(f IN LISTS module_files)
        set(abs "${PROJECT_SOURCE_DIR}/${f}")
        set_source_files_properties("${abs}" PROPERTIES QT_RESOURCE_ALIAS "${f}")
        list(APPEND files "${abs}")
    endforeach()
    get_property(gen_files GLOBAL PROPERTY CORVAK_GENERATED_QML_FILES)
    get_property(gen_aliases GLOBAL PROPERTY CORVAK_GENERATED_QML_ALIASES)
    get_property(gen_targets GLOBAL PROPERTY CORVAK_GENERATED_QML_TARGETS)
    list(LENGTH gen_files n)
    if(n GREATER 0)
        math(EXPR last "${n} - 1")
        foreach(i RANGE ${last})
            list(GET gen_files ${i} f)
            list(GET gen_aliases ${i} a)
            set_source_files_properties("${f}" PROPERTIES QT_RESOURCE_ALIAS "modules/Corvak/${a}" GENERATED TRUE)
            list(APPEND files "${f}")
        endforeach()
    endif()
    add_library(corvak_qml_modules STATIC "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
    set_target_properties(corvak_qml_modules PROPERTIES AUTOMOC OFF)
    if(files)
        qt_add_resources(corvak_qml_modules corvak_qml_modules PREFIX "/" FILES ${files})
    endif()
    if(gen_targets)
        add_dependencies(corvak_qml_modules ${gen_targets})
    endif()
    target_link_libraries(corvak_qml_modules PUBLIC Qt6::Core)
endfunction()
