# Channel registry: SQLite itself (the free debug query is checked by an
# authorizer on the driver's handle).
find_package(SQLite3 REQUIRED)
target_link_libraries(corvak_common PUBLIC SQLite::SQLite3)

# The shipped channel database and the QML constant table, both generated from
# the human-readable channel set. channels.db lands beside the executable, from
# where start-up seeds the device folder.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(CORVAK_CHANNELSET_SOURCE "${CMAKE_CURRENT_SOURCE_DIR}/data/channelset.json")
set(CORVAK_CHANNELSET_GENERATOR "${CMAKE_CURRENT_SOURCE_DIR}/data/generate_channelset.py")
set(CORVAK_CHANNELS_DB "${VELMORAN_RUNTIME_DIR}/channels.db" CACHE INTERNAL "the generated channel database")
set(CORVAK_IDS_QML "${CMAKE_BINARY_DIR}/generated/registry/CorvakIds.qml")
add_custom_command(
    OUTPUT "${CORVAK_CHANNELS_DB}" "${CORVAK_IDS_QML}"
    COMMAND Python3::Interpreter "${CORVAK_CHANNELSET_GENERATOR}" "${CORVAK_CHANNELSET_SOURCE}"
            --db "${CORVAK_CHANNELS_DB}" --qml "${CORVAK_IDS_QML}"
    DEPENDS "${CORVAK_CHANNELSET_SOURCE}" "${CORVAK_CHANNELSET_GENERATOR}"
    COMMENT "Generating channels.db and CorvakIds.qml from the channel set"
    VERBATIM)
add_custom_target(corvak_channelset ALL DEPENDS "${CORVAK_CHANNELS_DB}" "${CORVAK_IDS_QML}")
add_dependencies(corvak_common corvak_channelset)
corvak_add_generated_qml(FILE "${CORVAK_IDS_QML}" ALIAS UIComponents/CorvakIds.qml DEPENDS corvak_channelset)
