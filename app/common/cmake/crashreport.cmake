# Where crash reports relayed from a device are uploaded, and the access token
# sent with them. Build settings: no real token is committed; a build that
# relays reports sets both.
set(CORVAK_CRASH_UPLOAD_URL "https://crash-reports.corvak.invalid/upload" CACHE STRING
    "Crash-report upload endpoint (HTTPS, path /upload)")
set(CORVAK_CRASH_UPLOAD_TOKEN "" CACHE STRING "Crash-report upload access token (64 hex digits)")
set(crash_settings_dir "${CMAKE_CURRENT_BINARY_DIR}/crashreport")
configure_file("${CMAKE_CURRENT_SOURCE_DIR}/cmake/crashreportsettings.h.in"
    "${crash_settings_dir}/crashreportsettings.h" @ONLY)
target_include_directories(corvak_common PRIVATE "${crash_settings_dir}")
