# Team communication: the voice client's sound cues, made in the build from our own generator and
# carried as resources under "/assets".
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(voice_cue_dir "${CMAKE_CURRENT_BINARY_DIR}/assets")
set(voice_cue_generator "${CMAKE_CURRENT_SOURCE_DIR}/assets/make_voice_cues.py")
set(voice_cues
    "${voice_cue_dir}/speak-start.wav"
    "${voice_cue_dir}/speak-stop.wav"
    "${voice_cue_dir}/speak-connected.wav")
add_custom_command(
    OUTPUT ${voice_cues}
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${voice_cue_dir}"
    COMMAND Python3::Interpreter "${voice_cue_generator}" "${voice_cue_dir}"
    DEPENDS "${voice_cue_generator}"
    COMMENT "Generating the voice cues")
set_source_files_properties(${voice_cues} PROPERTIES GENERATED TRUE)
qt_add_resources(velmoran_app velmoran_voice_cues PREFIX "/assets" BASE "${voice_cue_dir}" FILES ${voice_cues})

# The chat window and the service settings panels.
set(comms_view_dir "${CMAKE_CURRENT_SOURCE_DIR}/qml/views")
qt_add_resources(velmoran_app velmoran_comms_views PREFIX "/qml/views" BASE "${comms_view_dir}" FILES
    "${comms_view_dir}/ChatOverlay.qml"
    "${comms_view_dir}/ServiceField.qml"
    "${comms_view_dir}/SettingsView.qml"
    "${comms_view_dir}/TextSettingsView.qml"
    "${comms_view_dir}/VoiceSettingsView.qml")
