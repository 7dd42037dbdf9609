# The program's own resource sets: the window's QML under ":/qml/" (every file
# below the repository's qml/ folder) and its assets (program icon, voice cues).
file(GLOB_RECURSE velmoran_qml_files CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/qml/*.qml" "${PROJECT_SOURCE_DIR}/qml/*.js")
qt_add_resources(velmoran_app velmoran_qml PREFIX "/qml" BASE "${PROJECT_SOURCE_DIR}/qml"
    FILES ${velmoran_qml_files})
target_link_libraries(velmoran_app PUBLIC corvak_program_assets corvak_icons)
