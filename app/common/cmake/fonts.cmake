# The common library's font resource set, a library of its own so that only
# the program and the tests that need the fonts carry them.
include("${PROJECT_SOURCE_DIR}/fonts/fonts.cmake")
