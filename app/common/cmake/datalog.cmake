# The recorded data log's Cap'n Proto schema, compiled with the system's capnp tool.
find_program(CAPNP_EXECUTABLE capnp REQUIRED)
find_program(CAPNPC_CXX_EXECUTABLE capnpc-c++ REQUIRED)

set(datalog_schema "${CMAKE_CURRENT_SOURCE_DIR}/src/service/recordedlog.capnp")
set(datalog_out "${CMAKE_CURRENT_BINARY_DIR}/datalog")
add_custom_command(
    OUTPUT "${datalog_out}/recordedlog.capnp.h" "${datalog_out}/recordedlog.capnp.c++"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${datalog_out}"
    COMMAND "${CAPNP_EXECUTABLE}" compile "-o${CAPNPC_CXX_EXECUTABLE}:${datalog_out}"
            "--src-prefix=${CMAKE_CURRENT_SOURCE_DIR}/src/service" "${datalog_schema}"
    DEPENDS "${datalog_schema}"
    COMMENT "Compiling the recorded log schema"
    VERBATIM)
set_source_files_properties("${datalog_out}/recordedlog.capnp.c++" PROPERTIES LANGUAGE CXX)
target_sources(corvak_common PRIVATE "${datalog_out}/recordedlog.capnp.h" "${datalog_out}/recordedlog.capnp.c++")
target_include_directories(corvak_common PRIVATE "${datalog_out}")

# Where the tests find the schema and the tool for their independent cross-checks.
set(VELMORAN_RECORDED_LOG_SCHEMA "${datalog_schema}" CACHE INTERNAL "")
set(VELMORAN_CAPNP_TOOL "${CAPNP_EXECUTABLE}" CACHE INTERNAL "")
