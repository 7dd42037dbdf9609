# The window's QML (root folder qml/, embedded as "/qml") and the shell's libraries.
file(GLOB_RECURSE velmoran_window_qml CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/qml"
    "${PROJECT_SOURCE_DIR}/qml/*.qml" "${PROJECT_SOURCE_DIR}/qml/*.js")
list(TRANSFORM velmoran_window_qml PREPEND "${PROJECT_SOURCE_DIR}/qml/")
qt_add_resources(velmoran_app velmoran_qml PREFIX "/qml" BASE "${PROJECT_SOURCE_DIR}/qml"
    FILES ${velmoran_window_qml})
target_link_libraries(velmoran_app PUBLIC corvak_fonts)
