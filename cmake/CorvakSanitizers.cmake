# VELMORAN_SANITIZE=ON builds every target (the generated code too) with
# AddressSanitizer and UndefinedBehaviorSanitizer. A finding aborts the
# program, so a test that hits one fails. The run-time options and the
# suppressions (each with its reason) are in cmake/sanitizers/.
option(VELMORAN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VELMORAN_SANITIZE)
    set(corvak_sanitize_flags
        -fsanitize=address,undefined
        -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_compile_options(${corvak_sanitize_flags})
    # Line tables are all a finding's stack needs; full debug information made
    # this build's hundred test executables twice the size of the plain build's.
    add_compile_options(-g1)
    add_link_options(-fsanitize=address,undefined)
endif()
