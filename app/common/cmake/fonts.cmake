# The common library's font resource set and its icon set (drawn from the icon
# font), libraries of their own so that only the program and the tests that
# need them carry them.
include("${PROJECT_SOURCE_DIR}/fonts/fonts.cmake")
include("${PROJECT_SOURCE_DIR}/assets/assets.cmake")
