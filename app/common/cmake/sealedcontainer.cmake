# The sealed container's two keys are build settings. They are built into every
# copy of the program, so the container guards against accidents and casual
# edits of configuration files, not against anyone who has the program. Builds
# made with the same values read each other's files; change both together.
# The values go into one generated header and are never printed.
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
target_link_libraries(corvak_common PUBLIC OpenSSL::Crypto)

set(corvak_default_cipher_key "Velmoran.sealed-parts/cipher.k01")
set(corvak_default_mac_key "Velmoran.sealed-parts/mac-key.01")
set(VELMORAN_CONTAINER_CIPHER_KEY "${corvak_default_cipher_key}" CACHE STRING
    "Sealed container cipher key: 32 printable ASCII characters, the first 16 are the AES-128 key")
set(VELMORAN_CONTAINER_MAC_KEY "${corvak_default_mac_key}" CACHE STRING
    "Sealed container MAC key: 32 printable ASCII characters, the HMAC-SHA-256 key")
mark_as_advanced(VELMORAN_CONTAINER_CIPHER_KEY VELMORAN_CONTAINER_MAC_KEY)

# Written as byte lists, so that quotes and backslashes in a key need no escaping.
function(corvak_container_key_bytes setting out)
    set(key "${${setting}}")
    if(NOT key MATCHES "^[!-~]+$")
        message(FATAL_ERROR "${setting} must be printable ASCII without blanks")
    endif()
    string(LENGTH "${key}" length)
    if(NOT length EQUAL 32)
        message(FATAL_ERROR "${setting} must be 32 characters long")
    endif()
    string(HEX "${key}" hex)
    string(REGEX REPLACE "(..)" "0x\\1, " bytes "${hex}")
    set(${out} "${bytes}" PARENT_SCOPE)
endfunction()
corvak_container_key_bytes(VELMORAN_CONTAINER_CIPHER_KEY CORVAK_CONTAINER_CIPHER_KEY_BYTES)
corvak_container_key_bytes(VELMORAN_CONTAINER_MAC_KEY CORVAK_CONTAINER_MAC_KEY_BYTES)

set(container_keys_dir "${CMAKE_CURRENT_BINARY_DIR}/sealedcontainer")
configure_file("${CMAKE_CURRENT_SOURCE_DIR}/src/service/sealedcontainerkeys.h.in"
    "${container_keys_dir}/sealedcontainerkeys.h" @ONLY)
# Only the container itself sees the keys (and the other sources keep their flags).
set_source_files_properties("${CMAKE_CURRENT_SOURCE_DIR}/src/service/sealedcontainer.cpp"
    PROPERTIES INCLUDE_DIRECTORIES "${container_keys_dir}")

# The known-answer tests hold vectors made with the default keys.
if(VELMORAN_CONTAINER_CIPHER_KEY STREQUAL corvak_default_cipher_key
   AND VELMORAN_CONTAINER_MAC_KEY STREQUAL corvak_default_mac_key)
    set(CORVAK_CONTAINER_DEFAULT_KEYS ON CACHE INTERNAL "")
else()
    set(CORVAK_CONTAINER_DEFAULT_KEYS OFF CACHE INTERNAL "")
endif()
