# The chat window and the service settings panels.
set(comms_view_dir "${CMAKE_CURRENT_SOURCE_DIR}/qml/views")
qt_add_resources(velmoran_app velmoran_comms_views PREFIX "/qml/views" BASE "${comms_view_dir}" FILES
    "${comms_view_dir}/ChatOverlay.qml"
    "${comms_view_dir}/PasswordNote.qml"
    "${comms_view_dir}/SettingsView.qml"
    "${comms_view_dir}/TextSettingsView.qml"
    "${comms_view_dir}/VoiceSettingsView.qml")
