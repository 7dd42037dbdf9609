# The shell's own resources (the placeholder root) and its libraries.
qt_add_resources(velmoran_app velmoran_shell PREFIX "/shell" BASE "${CMAKE_CURRENT_SOURCE_DIR}/qml"
    FILES "${CMAKE_CURRENT_SOURCE_DIR}/qml/PlaceholderRoot.qml")
target_link_libraries(velmoran_app PUBLIC corvak_fonts)
